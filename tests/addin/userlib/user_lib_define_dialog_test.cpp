// The component definer driven as a designer drives it: the example file written byte for
// byte from the designer's picks, the reference page's choices and refusals, the dimension
// page on a part and on an assembly, the instance grid edited in place, replacing an existing
// file only when the designer says so, and the pages freed once however the editor closes.
#include <string>
#include <vector>

#include "addin/userlib/userlib_fixture.h"
#include "userlib/user_lib_define_dialog.h"
#include "win32/file_system.h"

namespace user_lib_define_dialog_test {

namespace {

using userlib_test::UserLibTest;

std::string Golden(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/tests/addin/userlib/golden/" + name, bytes));
  return bytes;
}

class Definer : public UserLibTest {
 protected:
  void TearDown() override {
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    UserLibTest::TearDown();
  }
  host::Model* OpenLibraryModel(const std::string& relative, host::ModelType type) {
    return session().OpenModel(testing_support::InstallDir() + "/component_model/Library/" + relative, type);
  }
  void Open() {
    ASSERT_TRUE(dialog_.Create(CDlgUserLibDefine::IDD, nullptr));
    dialog_.ShowWindow(SW_SHOW);
  }
  // Steps that fail fail the test where they stand.
  static void Step(const std::string& verb, std::vector<std::string> args) {
    ASSERT_TRUE(Do(verb, args)) << verb << ": " << host::TheScript().Error();
  }
  // The pin's reference, dimensions, instances and quilt, as the example file has them.
  void DefineExamplePin() {
    Step("select", {"3073", "匹配"});
    Pick("surface BOTTOM");
    Step("click", {"3076"});
    Step("select", {"3072", "元件尺寸"});
    Step("click", {"3084"});
    Step("set", {"3085", "外径"});
    Pick("dimension d3");
    Step("click", {"3082"});
    Step("set", {"3085", "_"});
    Step("check", {"3106", "on"});
    Pick("dimension d7");
    Step("click", {"3082"});
    Step("select", {"3072", "实例"});
    for (const auto& row : std::vector<std::vector<std::string>>{{"A10", "pin_a10", "A10-STD"},
                                                                 {"A12", "pin_a12", "A12-STD"}}) {
      Step("set", {"3087", row[0]});
      Step("set", {"3088", row[1]});
      Step("set", {"3090", row[2]});
      Step("click", {"2963"});
    }
    Step("select", {"3072", "剪切面组"});
    Pick("feature CUT_QUILT");
    Step("click", {"3098"});
  }
  std::vector<std::vector<CString>> Refs() { return Rows(dialog_.RefPage()->m_lstAsmRefs, 7); }
  static std::vector<std::vector<CString>> Rows(CListCtrl& list, int columns) {
    std::vector<std::vector<CString>> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
      std::vector<CString> row;
      for (int c = 0; c < columns; ++c) row.push_back(list.GetItemText(r, c));
      rows.push_back(row);
    }
    return rows;
  }

  CDlgUserLibDefine dialog_;
};

TEST_F(Definer, ThePinsPicksWriteTheExampleFileByteForByte) {
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  Open();
  CRect r;
  dialog_.GetWindowRect(&r);
  EXPECT_EQ(r.right, 1920);
  EXPECT_EQ(r.top, 100);
  DefineExamplePin();
  // Showing the part's dimensions asked nothing and showed them by their symbols.
  EXPECT_TRUE(session().CurrentWindow()->symbolic_dimensions);
  EXPECT_EQ(session().CurrentWindow()->shown_dimensions, (std::vector<std::string>{"d3 of PIN.PRT", "d7 of PIN.PRT"}));
  Step("click", {"1"});
  EXPECT_EQ(work().ReadFile("PIN.dat"), Golden("example.dat"));
  EXPECT_FALSE(dialog_.GetSafeHwnd());
  EXPECT_EQ(dialog_.RefPage(), nullptr);
  EXPECT_TRUE(host::TheScript().Empty());
}

TEST_F(Definer, AnExistingFileIsReplacedOnlyWhenTheDesignerSaysSo) {
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  work().WriteFile("PIN.dat", "filled in by hand");
  Open();
  DefineExamplePin();
  Designer(host::StepKind::Answer, "no");
  Step("click", {"1"});
  EXPECT_EQ(work().ReadFile("PIN.dat"), "filled in by hand");
  ASSERT_TRUE(dialog_.GetSafeHwnd());  // still open, the rows kept
  Designer(host::StepKind::Answer, "yes");
  Step("click", {"1"});
  EXPECT_EQ(work().ReadFile("PIN.dat"), Golden("example.dat"));
}

TEST_F(Definer, OkWithoutAReferenceOrAModelWritesNothingAndStaysOpen) {
  Open();  // no model: the dimension page still has its lists
  EXPECT_FALSE(dialog_.DimPage()->m_bAssembly);
  EXPECT_EQ(dialog_.DimPage()->m_lstDims.GetItemCount(), 0);
  Step("click", {"1"});
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  Step("click", {"1"});
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  EXPECT_FALSE(work().Exists("PIN.dat"));
  Step("click", {"2"});
  EXPECT_FALSE(dialog_.GetSafeHwnd());
  EXPECT_EQ(dialog_.HelpPage(), nullptr);
  // Opened again, the pages start empty; the close box frees them once.
  Open();
  EXPECT_EQ(dialog_.RefPage()->m_lstAsmRefs.GetItemCount(), 0);
  Step("close", {});
  EXPECT_EQ(dialog_.CutQuiltPage(), nullptr);
  EXPECT_TRUE(mfc::UiFaults().empty()) << mfc::UiFaults().front();
}

TEST_F(Definer, TheReferencePageSetsKindsAndPromptsAndRefusesWhatTheFileCannotHold) {
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  Open();
  CDlgUserLibDfAsmRef& page = *dialog_.RefPage();
  // A point on a surface picked in the assembly takes a point of the component.
  Step("select", {"3073", "面上点"});
  EXPECT_EQ(page.m_strCompRefType, "");
  Step("click", {"3076"});  // no kind chosen yet
  EXPECT_EQ(MessageBoxes().size(), 1u);
  Step("select", {"3074", "面"});
  EXPECT_EQ(page.m_strCompRefType, "基准点");
  EXPECT_EQ(page.m_strPrompt, "请选择面");
  Step("select", {"3074", "基准点"});
  EXPECT_EQ(page.m_strCompRefType, "面");
  EXPECT_EQ(page.m_strPrompt, "请选择基准点");
  // An unnamed face, and a prompt the file cannot hold, are refused with a message.
  Step("select", {"3073", "对齐"});
  Step("select", {"3074", "基准轴"});
  Step("set", {"3080", "选 轴"});
  Step("click", {"3076"});
  EXPECT_EQ(MessageBoxes().size(), 2u);
  EXPECT_EQ(page.m_lstAsmRefs.GetItemCount(), 0);
  Step("set", {"3080", "请选择基准轴"});
  Pick("axis A_1");
  Step("click", {"3076"});
  ASSERT_EQ(page.m_lstAsmRefs.GetItemCount(), 1);
  EXPECT_EQ(Refs()[0], (std::vector<CString>{"0", "1_2_1_0", "A_1", "PRO_ASM_ALIGN", "基准轴", "基准轴", "请选择基准轴"}));
  // A face without a name is refused; the designer names it and adds it. Then the same
  // reference up to five times, no more.
  Step("select", {"3073", "匹配"});
  Pick("surface #15");
  Step("click", {"3076"});
  EXPECT_EQ(MessageBoxes().size(), 3u);
  EXPECT_NE(MessageBoxes()[2].find("您所选择的参照面还没命名。"), std::string::npos);
  Step("set", {"3079", "FLOOR"});
  Pick("surface #15");
  Step("click", {"3078"});
  Pick("surface FLOOR");
  Step("click", {"3076"});
  EXPECT_EQ(Refs()[1][2], "FLOOR");
  for (int i = 0; i < 4; ++i) {
    Pick("surface BOTTOM");
    Step("click", {"3076"});
  }
  EXPECT_EQ(page.m_lstAsmRefs.GetItemCount(), 5);
  host::TheScript().Clear();  // the sixth pick was never asked for
  // Removing row 1 of them numbers the rest from 0 again.
  Step("select", {"3075", "1"});
  Step("click", {"3077"});
  EXPECT_EQ(page.m_lstAsmRefs.GetItemCount(), 4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(Refs()[r][0], CString(std::to_string(r)));
  EXPECT_EQ(Refs()[1][2], "BOTTOM");
}

TEST_F(Definer, OnAnAssemblyDimensionsAndReferencesCarryTheMembersPath) {
  OpenLibraryModel("Sets/guide_set.asm", host::ModelType::Assembly);
  Open();
  EXPECT_TRUE(dialog_.DimPage()->m_bAssembly);
  Step("select", {"3073", "匹配"});
  Pick("surface BOTTOM 100");
  Step("click", {"3076"});
  EXPECT_EQ(Refs()[0][1], "0_1_4_1_100");
  Step("select", {"3072", "元件尺寸"});
  Pick("part g_pin 101");
  Step("click", {"3084"});
  EXPECT_EQ(dialog_.DimPage()->m_strDimSymbol, "1_101");
  EXPECT_EQ(session().CurrentWindow()->shown_dimensions,
            (std::vector<std::string>{"d1 of G_PIN.PRT in 101", "d2 of G_PIN.PRT in 101"}));
  Pick("dimension d2 101");
  Step("click", {"3082"});
  EXPECT_EQ(Rows(dialog_.DimPage()->m_lstDims, 4)[0], (std::vector<CString>{"0", "1_101", "d2", "_"}));
  // A row selected only in the lower list is not removed by the minus button.
  Step("check", {"3106", "on"});
  Pick("dimension d1 100");
  Step("click", {"3082"});
  Step("select", {"3105", "0"});
  Step("click", {"3083"});
  EXPECT_EQ(dialog_.DimPage()->m_lstEditDims.GetItemCount(), 1);
  Step("select", {"3081", "0"});
  Step("click", {"3083"});
  EXPECT_EQ(dialog_.DimPage()->m_lstDims.GetItemCount(), 0);
  EXPECT_EQ(dialog_.DimPage()->m_lstEditDims.GetItemCount(), 0);
}

TEST_F(Definer, AFileThatCannotBeWrittenKeepsTheEditorOpenWithAMessage) {
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  Open();
  DefineExamplePin();
  // A cell edited in place to a text the file cannot hold.
  Step("select", {"3072", "实例"});
  Step("click-cell", {"3086", "0", "3"});
  Step("set", {"1001", "A10 STD"});
  Step("click", {"1"});
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find("OrderNumber"), std::string::npos) << MessageBoxes()[0];
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  EXPECT_FALSE(work().Exists("PIN.dat"));
  // A working folder that is not there.
  Step("click-cell", {"3086", "0", "3"});
  Step("set", {"1001", "A10-STD"});
  session().set_working_dir(work().Path("gone"));
  Step("click", {"1"});
  ASSERT_EQ(MessageBoxes().size(), 2u);
  EXPECT_NE(MessageBoxes()[1].find("数据文件没能写入"), std::string::npos);
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  session().set_working_dir(work().path());
  Step("click", {"1"});
  EXPECT_EQ(work().ReadFile("PIN.dat"), Golden("example.dat"));
}

TEST_F(Definer, AnInstanceEditedInPlaceIsWrittenAsEdited) {
  OpenLibraryModel("Pins/pin.prt", host::ModelType::Part);
  Open();
  Step("select", {"3073", "匹配"});
  Pick("surface BOTTOM");
  Step("click", {"3076"});
  Step("select", {"3072", "实例"});
  Step("click", {"2963"});  // "-" three times: accepted
  Step("click-cell", {"3086", "0", "2"});
  Step("set", {"1001", "pin_b"});
  Step("click", {"1"});
  const std::string written = work().ReadFile("PIN.dat");
  EXPECT_NE(written.find("# - pin_b -\r\n"), std::string::npos) << written;
}

}  // namespace

}  // namespace user_lib_define_dialog_test
