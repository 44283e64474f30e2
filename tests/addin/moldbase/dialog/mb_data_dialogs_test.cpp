// The save and load dialogs of the mold-base data file, driven by the scripted designer on
// a temporary installation folder with a few saved folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/moldbase/record/moldbase_fixture.h"
#include "moldbase/dialog/load_mb_data_dialog.h"
#include "moldbase/dialog/save_mb_data_dialog.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "win32/drawing.h"
#include "win32/file_system.h"

namespace mb_data_dialogs_test {

namespace {

using moldbase_testing::RecordTest;

class MoldBaseDataDialogs : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // Saved folders: 客户A with a sub-folder, 客户B, and "LKM.2024" whose tree text is its
    // title "LKM" (the part after the last "." is dropped), holding "1_5".
    File("moldbase/UserDFMoldBase/客户A/2024/.keep", "");
    File("moldbase/UserDFMoldBase/客户B/.keep", "");
    File("moldbase/UserDFMoldBase/LKM.2024/1_5/.keep", "");
    FillDistinct(MoldBaseRecord);
  }

  void Step(const std::string& verb, std::vector<std::string> args = {}) {
    Designer(host::StepKind::Dialog, verb, std::move(args));
  }
  void ExpectScriptDone() {
    EXPECT_FALSE(session().script().Failed()) << session().script().Error();
    EXPECT_TRUE(session().script().Empty());
  }

  CString Root() const { return SavedMoldBaseRoot(); }
  std::string SavedPath(const std::string& relative) const { return "moldbase/UserDFMoldBase/" + relative; }
  bool IsSaved(const std::string& relative) const { return root().Exists(SavedPath(relative)); }
  // Every file and folder below the installation folder, as relative paths.
  std::vector<std::string> Tree() const {
    std::vector<std::string> found;
    Walk("", &found);
    return found;
  }

 private:
  void Walk(const std::string& relative, std::vector<std::string>* found) const {
    for (const win32::FolderEntry& e : win32::ListFolder(root().Path(relative), "*")) {
      const std::string path = relative.empty() ? e.name : relative + "/" + e.name;
      found->push_back(path);
      if (e.is_directory) Walk(path, found);
    }
  }
};

// ---- save ----

TEST_F(MoldBaseDataDialogs, SavesIntoAFolderMadeInTheDialog) {
  Step("select", {"2386", "客户A"});
  Step("set", {"2389", "新客户"});
  Step("click", {"2388"});
  Step("select", {"2386", "客户A/新客户"});  // the refilled tree lists the new folder
  Step("set", {"2390", "CI2530"});
  Step("click", {"IDOK"});
  CDlgSaveMBData dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ExpectScriptDone();
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(root().ReadFile(SavedPath("客户A/新客户/CI2530.txt")), MoldBaseDataFileText(MoldBaseRecord).str());
}

// Refilling the tree after a new folder deletes its items, which moves the tree's selection
// item by item; the file still goes to the folder the designer chose.
TEST_F(MoldBaseDataDialogs, ANewFolderLeavesTheChosenFolderAsItWas) {
  for (const char* chosen : {"客户A", "客户A/2024", "客户B"}) {
    SCOPED_TRACE(chosen);
    Step("select", {"2386", chosen});
    Step("set", {"2389", "made"});
    Step("click", {"2388"});
    Step("set", {"2390", "X"});
    Step("click", {"IDOK"});
    CDlgSaveMBData dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ExpectScriptDone();
    EXPECT_TRUE(IsSaved(std::string(chosen) + "/made"));
    EXPECT_TRUE(IsSaved(std::string(chosen) + "/X.txt"));
    EXPECT_EQ(dialog.m_FolderName, win32::PathLeaf(chosen).c_str());
  }
  EXPECT_FALSE(IsSaved("X.txt"));
  EXPECT_TRUE(MessageBoxes().empty());
}

// The folder path is rebuilt from the names on disk, not from the texts the tree shows; with
// no folder chosen the file goes into the saved-files root itself.
TEST_F(MoldBaseDataDialogs, SavesWhereTheChosenFolderIsOnDisk) {
  Step("select", {"2386", "LKM/1_5"});
  Step("set", {"2390", "CI"});
  Step("click", {"IDOK"});
  CDlgSaveMBData chosen;
  EXPECT_EQ(chosen.DoModal(), IDOK);
  EXPECT_EQ(chosen.m_FolderName, "1_5");
  EXPECT_EQ(chosen.m_FolderPath, Root() + "\\LKM.2024\\1_5");
  EXPECT_TRUE(IsSaved("LKM.2024/1_5/CI.txt"));

  Step("set", {"2390", "TOP"});
  Step("click", {"IDOK"});
  CDlgSaveMBData none;
  EXPECT_EQ(none.DoModal(), IDOK);
  ExpectScriptDone();
  EXPECT_TRUE(IsSaved("TOP.txt"));
}

// A typed name is one path component: anything else is refused with a message, nothing is
// written or made anywhere, and the dialog stays open with the text as typed.
TEST_F(MoldBaseDataDialogs, RefusesTypedNamesThatAreNotOneComponent) {
  struct Case {
    const char* edit;
    const char* button;
    const char* text;
    const char* message;
  } cases[] = {
      {"2390", "IDOK", "", kNoModelNameMessage},
      {"2390", "IDOK", "..\\..\\escape", kBadModelNameMessage},
      {"2390", "IDOK", "../escape", kBadModelNameMessage},
      {"2390", "IDOK", "..", kBadModelNameMessage},
      {"2390", "IDOK", "客户A\\x", kBadModelNameMessage},
      {"2389", "2388", "", kNoFolderNameMessage},
      {"2389", "2388", "..", kBadFolderNameMessage},
      {"2389", "2388", "..\\..\\escape", kBadFolderNameMessage},
      {"2389", "2388", "a/b", kBadFolderNameMessage},
  };
  const std::vector<std::string> before = Tree();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    session().journal().Clear();
    Step("select", {"2386", "客户A"});
    Step("set", {c.edit, c.text});
    Step("click", {c.button});
    CDlgSaveMBData dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // still open until the designer cancelled
    ExpectScriptDone();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
    EXPECT_EQ(std::string(c.edit) == "2390" ? dialog.m_ModelName : dialog.m_NewFolderName, c.text);
  }
  EXPECT_EQ(Tree(), before);
}

TEST_F(MoldBaseDataDialogs, AFailedSaveSaysSoAndKeepsTheDialogOpen) {
  File(SavedPath("客户B/CI2530.txt/.keep"), "");  // a folder where the file would go
  Step("select", {"2386", "客户B"});
  Step("set", {"2390", "CI2530"});
  Step("click", {"IDOK"});
  Step("set", {"2390", "CI2531"});
  Step("click", {"IDOK"});
  CDlgSaveMBData dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ExpectScriptDone();
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find(kSaveFailedMessage), std::string::npos) << MessageBoxes()[0];
  EXPECT_TRUE(IsSaved("客户B/CI2531.txt"));
}

// ---- load ----

// Saved through the one dialog, loaded through the other, as the definition dialog does it.
TEST_F(MoldBaseDataDialogs, LoadsWhatTheSaveDialogSaved) {
  const MoldBaseRecordType saved = MoldBaseRecord;
  Step("select", {"2386", "客户A/2024"});
  Step("set", {"2390", "CI2530"});
  Step("click", {"IDOK"});
  CDlgSaveMBData save;
  ASSERT_EQ(save.DoModal(), IDOK);

  MoldBaseRecord.Clear();
  MoldBaseLoadPath = "stale";
  Step("select", {"2038", "客户A/2024"});
  Step("select", {"2039", "CI2530"});
  Step("click", {"IDOK"});
  CDlgLoadMBData load;
  ASSERT_EQ(load.DoModal(), IDOK);
  ExpectScriptDone();
  EXPECT_EQ(load.m_FolderName, "2024");
  EXPECT_EQ(load.m_ModelName, "CI2530");
  EXPECT_EQ(MoldBaseLoadPath, Root() + "\\客户A\\2024\\CI2530.txt");
  ASSERT_EQ(LoadMoldBaseDataFile(MoldBaseLoadPath), 0);
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_EQ(MoldBaseRecord.Field(line), saved.Field(line)) << MoldBaseField(line).name;
  EXPECT_TRUE(MessageBoxes().empty());
}

// The path names the file as it is on disk: a "~" the tree shows as "/", a folder shown by
// its title; files saved in the root itself are listed before any folder is chosen.
TEST_F(MoldBaseDataDialogs, LoadsFilesAsTheyAreNamedOnDisk) {
  File(SavedPath("LKM.2024/CI~2530.txt"), "x");
  File(SavedPath("TOP.txt"), "x");
  struct Case {
    std::vector<std::vector<std::string>> steps;
    const char* shown;
    const char* file;
  } cases[] = {
      {{{"select", "2038", "LKM"}, {"select", "2039", "#0"}}, "CI/2530", "LKM.2024\\CI~2530.txt"},
      {{{"select", "2039", "TOP"}}, "TOP", "TOP.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const auto& s : c.steps) Step(s[0], {s[1], s[2]});
    Step("click", {"IDOK"});
    CDlgLoadMBData dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ExpectScriptDone();
    EXPECT_EQ(dialog.m_ModelName, c.shown);
    EXPECT_EQ(MoldBaseLoadPath, Root() + "\\" + c.file);
  }
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(MoldBaseDataDialogs, ACancelledLoadLeavesNoFileToLoad) {
  File(SavedPath("客户A/CI2530.txt"), "x");
  const std::vector<std::vector<std::string>> cancels = {{"click", "IDCANCEL"}, {"key", "escape"}, {"close"}};
  for (const auto& cancel : cancels) {
    SCOPED_TRACE(cancel[0]);
    MoldBaseLoadPath = "stale";
    Step("select", {"2038", "客户A"});
    Step("select", {"2039", "CI2530"});
    Step(cancel[0], std::vector<std::string>(cancel.begin() + 1, cancel.end()));
    CDlgLoadMBData dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectScriptDone();
    EXPECT_TRUE(MoldBaseLoadPath.IsEmpty());
  }
}

// OK needs a model of the folder shown: none chosen, or one chosen in a folder the designer
// has left since, is refused with a message and the dialog stays open.
TEST_F(MoldBaseDataDialogs, LoadNeedsAModelOfTheChosenFolder) {
  File(SavedPath("客户A/CI2530.txt"), "x");
  File(SavedPath("客户B/CI2530.txt"), "x");
  Step("click", {"IDOK"});
  Step("select", {"2038", "客户A"});
  Step("select", {"2039", "CI2530"});
  Step("select", {"2038", "客户B"});
  Step("click", {"IDOK"});
  Step("select", {"2039", "CI2530"});
  Step("click", {"IDOK"});
  CDlgLoadMBData dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ExpectScriptDone();
  ASSERT_EQ(MessageBoxes().size(), 2u);
  for (const std::string& text : MessageBoxes()) EXPECT_NE(text.find(kNoModelChosenMessage), std::string::npos);
  EXPECT_EQ(MoldBaseLoadPath, Root() + "\\客户B\\CI2530.txt");
}

// ---- what both dialogs show when they open ----

template <typename Dialog>
class Opened : public Dialog {
 public:
  UINT folders = 0;
  CString firstFolder;
  short itemHeight = 0;
  LPARAM okImage = 0, cancelImage = 0;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = Dialog::OnInitDialog();
    folders = this->m_FolderTree.GetCount();
    firstFolder = this->m_FolderTree.GetItemText(this->m_FolderTree.GetRootItem());
    itemHeight = this->m_FolderTree.GetItemHeight();
    okImage = this->SendDlgItemMessage(IDOK, BM_GETIMAGE, IMAGE_BITMAP);
    cancelImage = this->SendDlgItemMessage(IDCANCEL, BM_GETIMAGE, IMAGE_BITMAP);
    return result;
  }
};

template <typename Dialog>
void ExpectOpened(const Opened<Dialog>& dialog, short itemHeight) {
  EXPECT_EQ(dialog.folders, 5u);  // LKM, 1_5, 客户A, 2024, 客户B
  EXPECT_EQ(dialog.firstFolder, "LKM");
  EXPECT_EQ(dialog.itemHeight, itemHeight);
  EXPECT_NE(dialog.okImage, 0);
  EXPECT_NE(dialog.cancelImage, 0);
  EXPECT_NE(dialog.okImage, dialog.cancelImage);
}

// The button pictures are loaded again each time a dialog opens and freed with the dialog.
TEST_F(MoldBaseDataDialogs, BothOpenWithTheSavedFoldersAndTheirButtonPictures) {
  const size_t gdiObjects = win32::gdi::LiveObjectCount();
  {
    MoldBaseLoadPath = "stale";
    Opened<CDlgSaveMBData> save;
    Opened<CDlgLoadMBData> load;
    for (int open = 0; open < 2; ++open) {
      EXPECT_EQ(save.DoModal(), IDCANCEL);
      EXPECT_EQ(load.DoModal(), IDCANCEL);
      ExpectOpened(save, 20);
      ExpectOpened(load, 18);
    }
    EXPECT_EQ(save.m_FolderPath, Root());
    EXPECT_TRUE(MoldBaseLoadPath.IsEmpty());
  }
  EXPECT_EQ(win32::gdi::LiveObjectCount(), gdiObjects);
}

}  // namespace

}  // namespace mb_data_dialogs_test
