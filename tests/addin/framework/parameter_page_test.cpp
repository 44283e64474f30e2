// The parameter settings page of the project dialog: the file shown as a table, values
// edited in place and written back with "设置", and what it refuses or reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "common/parameter_file.h"
#include "common/project_settings.h"
#include "framework/project_dialog.h"

namespace parameter_page_test {

namespace {

// Each test works on an add-in root of its own. The helpers only queue steps, apart from File,
// which writes at once; nothing happens in the dialog until RunAndCancel opens it, so the file and
// all steps must be ready before that call.
class ParameterPage : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The root folder is a global shared with other tests; TearDown puts it back before it resets
    // the project settings.
    saved_root_ = AddInRootFolder;
    install_.WriteFile("mold_model/common/.keep", "");
    AddInRootFolder = CString(install_.path() + "/");
    AddInRootFolder.Replace('/', '\\');
    ResetProjectSettings();
    ProjectSettings.IsNewProject = true;
  }
  void TearDown() override {
    AddInRootFolder = saved_root_;
    ResetProjectSettings();
    DialogTest::TearDown();
  }
  void File(const std::string& text) { install_.WriteFile("text/Parameter.txt", text); }
  std::string FileText() { return install_.ReadFile("text/Parameter.txt"); }

  // The table as the designer sees it: each row's name and value.
  static std::vector<std::string> TableRows(HWND dialog) {
    // An unset value shows as nothing after the sign, as in "MATERIAL=".
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog, 3115)));
    std::vector<std::string> rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
      rows.push_back(list->GetItemText(r, 0).str() + "=" + list->GetItemText(r, 1).str());
    return rows;
  }
  void OpenPage() { Step("select", {"3052", "参数设置"}); }
  // Clicking the value cell opens the edit control 1001 over it. The typed text is still in that
  // control when this returns, and reaches the table once the focus moves on.
  void Edit(const std::string& row, const std::string& text) {
    Step("click-cell", {"3115", row, "设置值"});
    Step("set", {"1001", text});
  }
  // The dialog is always cancelled, so whatever a test finds written to the file came from the
  // page's own button and not from closing with OK.
  void RunAndCancel() {
    Step("click", {"2"});
    CDlgProjectDF dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  std::vector<std::string> Messages() { return session().messages().Texts(); }

  testing_support::TempDir install_;
  CString saved_root_;
};

using Rows = std::vector<std::string>;

TEST_F(ParameterPage, ShowsTheRecordsWithUnsetValuesEmpty) {
  File("# MATERIAL -\r\n# HARDNESS 52\r\n# MOLD_STANDARD GB/T12555\r\nnotes without a record\r\n");
  OpenPage();
  Probe([](HWND d) {
    // The "-" of the file is shown as an empty value, and the line that does not start a record
    // gets no row.
    EXPECT_EQ(TableRows(d), (Rows{"MATERIAL=", "HARDNESS=52", "MOLD_STANDARD=GB/T12555"}));
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(d, 3115)));
    EXPECT_EQ(list->GetExtendedStyle(), static_cast<DWORD>(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list->GetColumnWidth(0), 138);
    EXPECT_EQ(list->GetColumnWidth(1), 138);
  });
  RunAndCancel();
  EXPECT_EQ(ProbesRun(), 1);
}

TEST_F(ParameterPage, SetWritesTheTableBackAndSaysSo) {
  File("# MATERIAL -\r\n# HARDNESS 52\r\n# SUPPLIER 龙记\r\n");
  OpenPage();
  Edit("MATERIAL", "P20");
  Edit("HARDNESS", "");  // emptied: written as "-"
  Step("click", {"3116"});  // the button takes the focus: the running edit is stored first
  RunAndCancel();
  // The whole table is written, so the untouched SUPPLIER record must come through unchanged, and
  // an emptied value turns back into the "-" that reads as unset.
  EXPECT_EQ(FileText(), "# MATERIAL P20\r\n# HARDNESS -\r\n# SUPPLIER 龙记\r\n");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"数据已经保存在相应的文件中"}));
}

TEST_F(ParameterPage, ARowThatCouldNotBeReadBackIsRefusedAndTheFileKept) {
  struct Case {
    const char* file;
    const char* edit_row;
    const char* typed;
    const char* problem;
  };
  // A blank, a "#" or a "^" inside a value would break the record when it is read again. The
  // message names the row counted from 1, so HARDNESS, the second record, is reported as "第 2 行".
  const Case cases[] = {
      {"# MATERIAL -\r\n# HARDNESS 52\r\n", "MATERIAL", "P20 steel", "第 1 行"},
      {"# MATERIAL -\r\n# HARDNESS 52\r\n", "HARDNESS", "#52", "第 2 行"},
      {"# MATERIAL -\r\n# HARDNESS 52\r\n", "HARDNESS", "48^52", "第 2 行"},
      // A blank line before the last record reads as a record without a name.
      {"# MATERIAL -\r\n\r\n# HARDNESS 52\r\n", nullptr, nullptr, "参数名称为空"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, so that the single message box and the absence of
    // messages below belong to this case alone.
    session().Reset();
    File(c.file);
    OpenPage();
    // The last case types nothing: the table as loaded is already refused.
    if (c.edit_row) Edit(c.edit_row, c.typed);
    Step("click", {"3116"});
    RunAndCancel();
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.file;
    EXPECT_TRUE(Contains(MessageBoxes()[0], "数据没有保存")) << MessageBoxes()[0];
    EXPECT_TRUE(Contains(MessageBoxes()[0], c.problem)) << MessageBoxes()[0];
    EXPECT_EQ(FileText(), c.file);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(ParameterPage, AFileThatCannotBeWrittenIsReportedNotClaimedSaved) {
  File("# MATERIAL -\r\n");
  OpenPage();
  Edit("MATERIAL", "P20");
  // The folder of the file goes away while the dialog is open.
  Probe([this](HWND) { std::filesystem::remove_all(install_.Path("text")); });
  Step("click", {"3116"});
  RunAndCancel();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"参数设置文件无法写入，数据没有保存"}));
  // The page does not create the folder again in order to save.
  EXPECT_FALSE(install_.Exists("text/Parameter.txt"));
}

TEST_F(ParameterPage, AMissingFileShowsNoRowsAndAnEmptyTableSavesAnEmptyFile) {
  // Creates the folder without the parameter file, so reading finds nothing while saving can still
  // succeed.
  install_.WriteFile("text/.keep", "");
  OpenPage();
  Probe([](HWND d) { EXPECT_TRUE(TableRows(d).empty()); });
  Step("click", {"3116"});
  RunAndCancel();
  EXPECT_TRUE(install_.Exists("text/Parameter.txt"));
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"数据已经保存在相应的文件中"}));
}

TEST_F(ParameterPage, TheNameColumnIsNotEdited) {
  File("# MATERIAL P20\r\n");
  OpenPage();
  Step("click-cell", {"3115", "MATERIAL", "参数名称"});
  // Visible is also false when the control does not exist, so the check holds whether the edit
  // control is hidden or was never created.
  Probe([](HWND d) { EXPECT_FALSE(Visible(d, 1001)); });
  Step("click", {"3116"});
  RunAndCancel();
  // Saving afterwards writes the same record back, so the click on the name changed nothing.
  EXPECT_EQ(FileText(), "# MATERIAL P20\r\n");
}

}  // namespace

}  // namespace parameter_page_test
