// The user library's browser driven as a designer drives it, on the shipped library: the
// refusals at opening, the folder tree, paging through a group of 13 thumbnails, choosing a
// component by a click at the mouse pointer, the instance and dimension pages, and OK
// placing the pin and the guide set into the template mold by their references.
#include <string>
#include <vector>

#include "addin/userlib/userlib_fixture.h"
#include "common/messages.h"
#include "userlib/user_lib_dialog.h"

namespace user_lib_dialog_test {

namespace {

using userlib_test::UserLibTest;

class UserLibDialog : public UserLibTest {
 protected:
  void TearDown() override {
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    UserLibTest::TearDown();
  }
  // Opens the dialog as its command does; true when it stays open.
  bool Open() {
    dialog_.Create(CDlgUserLib::IDD, nullptr);
    if (dialog_.GetSafeHwnd()) dialog_.ShowWindow(SW_SHOW);
    return dialog_.GetSafeHwnd() != nullptr;
  }
  CDlgUserLibView& View() { return *dialog_.ViewPage(); }
  static std::string Painted(HWND hwnd) {
    std::string text;
    for (const auto& line : mfc::PaintLines(hwnd)) text += line + "\n";
    return text;
  }
  HWND Frame(int k) { return View().m_picThumb[k].GetSafeHwnd(); }
  std::vector<std::string> ListRows(CListCtrl& list) {
    std::vector<std::string> rows;
    int columns = 0;
    for (LVCOLUMN c; c.mask = LVCF_WIDTH, list.GetColumn(columns, &c);) ++columns;
    for (int r = 0; r < list.GetItemCount(); ++r) {
      std::string row;
      for (int c = 0; c < columns; ++c) row += (c ? "|" : "") + list.GetItemText(r, c).str();
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Headers(CListCtrl& list) {
    std::vector<std::string> headers;
    for (int c = 0;; ++c) {
      char text[64] = {0};
      LVCOLUMN column;
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.pszText = text;
      column.cchTextMax = sizeof text;
      if (!list.GetColumn(c, &column)) return headers;
      headers.push_back(std::string(text) + "/" + std::to_string(column.cx));
    }
  }

  CDlgUserLib dialog_;
};

TEST_F(UserLibDialog, OpensOnlyOnAnAssemblyWithAPartPrefix) {
  EXPECT_FALSE(Open());
  session().OpenModel(testing_support::InstallDir() + "/mold_model/common/a_plate.prt", host::ModelType::Part);
  EXPECT_FALSE(Open());
  OpenMold();
  ProjectSettings.PartPrefix.Empty();  // the template mold carries no prefix either
  EXPECT_FALSE(Open());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"没找到当前模型", "当前模型不是装配图", "没能找到零件或组件的前缀名"}));
  ProjectSettings.PartPrefix = "T27";
  ASSERT_TRUE(Open());
  EXPECT_EQ(View().m_treeLib.GetCount(), 5u);  // Library, Ejectors, Pins, Long, Sets
  // Docked at the right edge of the screen, 100 pixels down.
  CRect r;
  dialog_.GetWindowRect(&r);
  EXPECT_EQ(r.right, 1920);
  EXPECT_EQ(r.top, 100);
}

TEST_F(UserLibDialog, ThirteenThumbnailsShowInThreeGroupsAndAClickChoosesTheOneUnderThePointer) {
  OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Ejectors"})) << host::TheScript().Error();
  EXPECT_EQ(View().FileCount(), 13);
  EXPECT_NE(View().m_strFolder.Find("component_model\\Library\\Ejectors"), -1);
  EXPECT_EQ(View().m_nGroup, 0);
  // Every frame got its thumbnail stretched over it.
  for (int k = 0; k < 6; ++k) EXPECT_NE(Painted(Frame(k)).find("StretchBlt"), std::string::npos) << k;
  ASSERT_TRUE(Do("click", {"3070"}));
  ASSERT_TRUE(Do("click", {"3070"}));
  EXPECT_EQ(View().m_nGroup, 2);  // files 12 alone
  ASSERT_TRUE(Do("click", {"3070"}));
  EXPECT_EQ(View().m_nGroup, 2);
  // A frame past the last file chooses nothing.
  ASSERT_TRUE(MouseOn(Frame(1)));
  EXPECT_EQ(View().m_strCompPath, "");
  ASSERT_TRUE(MouseOn(Frame(0)));
  EXPECT_EQ(View().m_strCompName, "ejpin_d25");
  ASSERT_TRUE(Do("click", {"3071"}));
  EXPECT_EQ(View().m_nGroup, 1);
  EXPECT_NE(View().m_strCompPath.Find("ejpin_d25"), -1);  // moving on keeps the chosen one

  // The fourth frame (middle right) of group 1 is entry 9 of the sorted list; its outline
  // turns red.
  ASSERT_TRUE(MouseOn(Frame(3)));
  EXPECT_EQ(View().m_strCompName, "ejpin_d16");
  EXPECT_EQ(View().m_strCompPath, View().m_strFolder + "\\ejpin_d16");
  const CRect outline = View().OutlineRect(3);
  EXPECT_NE(Painted(View().GetSafeHwnd()).rfind("SelectObject pen PS_SOLID 2 RGB(255,0,0)\nMoveTo " +
                                                 std::to_string(outline.left) + " " + std::to_string(outline.top)),
            std::string::npos);
  // Between the frames: nothing chosen, the name stays.
  CRect left, right;
  ::GetWindowRect(Frame(2), &left);
  ::GetWindowRect(Frame(3), &right);
  ASSERT_TRUE(Do("mouse", {"left", std::to_string((left.right + right.left) / 2), std::to_string(left.top + 5)}));
  EXPECT_EQ(View().m_strCompPath, "");
  EXPECT_EQ(View().m_strCompName, "ejpin_d16");

  ASSERT_TRUE(Do("click", {"3071"}));
  ASSERT_TRUE(Do("click", {"3071"}));
  EXPECT_EQ(View().m_nGroup, 0);
}

// The browser minimised and restored shows again what it showed: its six thumbnails and
// the red mark round the chosen one, in its frames' records and in its picture, though the
// page draws them only when they change.
TEST_F(UserLibDialog, ThumbnailsAndTheMarkShowAgainAfterTheDialogWasMinimised) {
  OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Ejectors"})) << host::TheScript().Error();
  ASSERT_TRUE(MouseOn(Frame(2)));
  mfc::PumpMessages();
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::string before = mfc::WindowSvg(dialog_.GetSafeHwnd());
  const int thumbnails = count(before, "<use"), marks = count(before, "stroke=\"#FF0000\"");
  EXPECT_GE(thumbnails, 6);
  EXPECT_GT(marks, 0);
  const int passes = mfc::PaintPasses(Frame(0));
  ASSERT_TRUE(Do("minimize"));
  mfc::PumpMessages();
  ASSERT_TRUE(Do("restore"));
  mfc::PumpMessages();
  EXPECT_GT(mfc::PaintPasses(Frame(0)), passes);  // painted again on being shown
  for (int k = 0; k < 6; ++k) EXPECT_NE(Painted(Frame(k)).find("StretchBlt"), std::string::npos) << k;
  const std::string after = mfc::WindowSvg(dialog_.GetSafeHwnd());
  EXPECT_EQ(count(after, "<use"), thumbnails);
  EXPECT_EQ(count(after, "stroke=\"#FF0000\""), marks);
}

TEST_F(UserLibDialog, AFolderWithADotIsFoundByItsRealName) {
  OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Pins/Long"})) << host::TheScript().Error();
  EXPECT_EQ(View().FileCount(), 1);
  EXPECT_NE(View().m_strFolder.Find("Pins\\Long.series"), -1);
}

TEST_F(UserLibDialog, TheDataPagesShowTheChosenComponentAndForgetAnother) {
  OpenMold();
  ASSERT_TRUE(Open());
  // Before any component: the headers alone.
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  CDlgUserLibComp& comp = *dialog_.CompPage();
  EXPECT_EQ(Headers(comp.m_lstInstances), (std::vector<std::string>{"实例名称/95", "订单编号/88"}));
  EXPECT_EQ(comp.m_lstInstances.GetItemCount(), 0);

  ASSERT_TRUE(Do("select", {"3063", "浏览器"}));
  ASSERT_TRUE(Do("select", {"3064", "Library/Pins"}));
  ASSERT_TRUE(MouseOn(Frame(0)));
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  EXPECT_EQ(Headers(comp.m_lstInstances), (std::vector<std::string>{"实例名称/95", "订单编号/88", "d3/45"}));
  EXPECT_EQ(ListRows(comp.m_lstInstances), (std::vector<std::string>{"A10|A10-STD|10", "A12|A12-STD|12"}));
  EXPECT_EQ(ListRows(comp.m_lstRefs), (std::vector<std::string>{"PRO_ASM_MATE|面", "PRO_ASM_ALIGN|基准轴"}));
  EXPECT_NE(Painted(comp.m_picPreview.GetSafeHwnd()).find("StretchBlt"), std::string::npos);

  // No instance chosen: no values; then the values of the clicked instance.
  ASSERT_TRUE(Do("select", {"3063", "尺寸编辑"}));
  CDlgUserLibEditDim& dims = *dialog_.EditDimPage();
  EXPECT_EQ(ListRows(dims.m_gridDims), (std::vector<std::string>{"d7||_"}));
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  ASSERT_TRUE(Do("select", {"3091", "A12"}));
  EXPECT_EQ(comp.m_nSelInstance, 1);
  ASSERT_TRUE(Do("select", {"3063", "尺寸编辑"}));
  EXPECT_EQ(ListRows(dims.m_gridDims), (std::vector<std::string>{"d7|45|_"}));

  // Another component: the instance chosen for the pin chooses nothing here, and a component
  // whose data file is missing leaves no rows of the pin behind.
  ASSERT_TRUE(Do("select", {"3063", "浏览器"}));
  ASSERT_TRUE(Do("select", {"3064", "Library/Ejectors"}));
  ASSERT_TRUE(MouseOn(Frame(1)));
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  EXPECT_EQ(comp.m_nSelInstance, -1);
  EXPECT_EQ(comp.m_lstInstances.GetItemCount(), 0);
  ASSERT_TRUE(Do("select", {"3063", "尺寸编辑"}));
  EXPECT_EQ(ListRows(dims.m_gridDims), (std::vector<std::string>{"d1|150|长度"}));  // no instances: line 3

  View().m_strCompPath = View().m_strFolder + "\\no_such_component";
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  EXPECT_EQ(comp.m_lstRefs.GetItemCount(), 0);
  EXPECT_EQ(Painted(comp.m_picPreview.GetSafeHwnd()).find("StretchBlt"), std::string::npos);
}

TEST_F(UserLibDialog, OkWithoutAChosenComponentSaysSoAndCancelFreesThePagesOnce) {
  OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("click", {"1"}));
  EXPECT_EQ(Messages().back(), "请先在浏览器中选择元件");
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  const int before = session().CurrentWindow()->activations;
  ASSERT_TRUE(Do("click", {"2"}));
  EXPECT_FALSE(dialog_.GetSafeHwnd());
  EXPECT_EQ(dialog_.ViewPage(), nullptr);
  EXPECT_EQ(session().CurrentWindow()->activations, before + 1);
  // Opened again and closed with the close box: the same, once.
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("close"));
  EXPECT_FALSE(dialog_.GetSafeHwnd());
  EXPECT_EQ(dialog_.CompPage(), nullptr);
  EXPECT_TRUE(mfc::UiFaults().empty()) << mfc::UiFaults().front();
}

TEST_F(UserLibDialog, OkPlacesThePinSizedByItsInstanceAndTheTypedLengthAndCutsThePlate) {
  host::Model* mold = OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Pins"}));
  ASSERT_TRUE(MouseOn(Frame(0)));
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  ASSERT_TRUE(Do("select", {"3091", "A12"}));
  ASSERT_TRUE(Do("select", {"3063", "尺寸编辑"}));
  ASSERT_TRUE(Do("click-cell", {"3105", "d7", "1"}));
  ASSERT_TRUE(Do("set", {"1001", "50"}));
  ASSERT_TRUE(Do("check", {"3009", "on"}));
  // On a support pin's axis, in the A plate's steel (a large-gate plate has no support-pin
  // holes; on a guide pin's axis the pin would stand in the guide bush's hole and cut nothing).
  Pick("surface TOP 46/41/50");
  Pick("axis SP_1 46/42");
  ASSERT_TRUE(Do("click", {"1"})) << host::TheScript().Error();

  host::Model* pin = Find("T27_PIN_A12");
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Dim(pin, "d3"), 12);  // the instance's
  EXPECT_EQ(Dim(pin, "d7"), 50);  // typed over the file's 45
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "A12-STD");
  const host::Feature* placed = Components(mold).back();
  EXPECT_EQ(placed->component->model, pin);
  ASSERT_EQ(placed->component->constraints.size(), 2u);
  EXPECT_EQ(placed->component->constraints[0].type, "mate");
  EXPECT_EQ(placed->component->constraints[1].type, "align");
  EXPECT_TRUE(placed->component->placed);
  // The pin's quilt cut the A plate it stands in.
  bool cut = false;
  for (const auto& f : Find("A_PLATE")->features())
    for (const auto& ref : f->references) cut = cut || ref.item_name == "CUT_QUILT";
  EXPECT_TRUE(cut);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择面", "请选择基准轴"}));
  EXPECT_FALSE(dialog_.GetSafeHwnd());
  EXPECT_EQ(dialog_.ViewPage(), nullptr);
  EXPECT_TRUE(host::TheScript().Empty());
}

TEST_F(UserLibDialog, OkPlacesTheGuideSetWithItsMembersNamedAndGivenTheOrderNumber) {
  host::Model* mold = OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Sets"}));
  ASSERT_TRUE(MouseOn(Frame(0)));
  ASSERT_TRUE(Do("select", {"3063", "实例"}));
  ASSERT_TRUE(Do("select", {"3091", "S20"}));
  Pick("surface TOP 46/41/50");
  Pick("axis GP_2 46/42");
  // The dimension tab was never shown: OK reads the values the file gives the instance.
  ASSERT_TRUE(Do("click", {"1"})) << host::TheScript().Error();
  host::Model* set = Find("T27_GUIDE_SET_20");
  host::Model* bush = Find("T27_GUIDE_SET_20_G_BUSH");
  host::Model* pin = Find("T27_GUIDE_SET_20_G_PIN");
  ASSERT_NE(set, nullptr);
  ASSERT_NE(bush, nullptr);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Dim(bush, "d1"), 30);
  EXPECT_EQ(Dim(bush, "d2"), 35);
  EXPECT_EQ(Dim(pin, "d1"), 20);
  EXPECT_EQ(Dim(pin, "d2"), 55);
  EXPECT_EQ(Param(bush, "ORD_NUMBER"), "GS-20");
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "GS-20");
  EXPECT_EQ(Param(set, "ORD_NUMBER"), "");
  EXPECT_EQ(Components(mold).back()->component->model, set);
  EXPECT_EQ(Components(mold).back()->component->constraints[0].comp_ref, "100:BOTTOM");
  EXPECT_FALSE(dialog_.GetSafeHwnd());
}

TEST_F(UserLibDialog, AnEndedPlacementKeepsTheDialogOpenAndALaterOkUsesTheModelAgain) {
  host::Model* mold = OpenMold();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Do("select", {"3064", "Library/Pins"}));
  ASSERT_TRUE(MouseOn(Frame(0)));
  Pick("cancel");
  ASSERT_TRUE(Do("click", {"1"}));
  EXPECT_TRUE(dialog_.GetSafeHwnd());
  const size_t components = Components(mold).size();
  // No instance: the model is the component's own name with the prefix, kept in session.
  host::Model* pin = Find("T27_PIN");
  ASSERT_NE(pin, nullptr);
  Pick("surface TOP 46/41/50");
  Pick("axis GP_1 46/42");
  ASSERT_TRUE(Do("click", {"1"}));
  EXPECT_EQ(Components(mold).size(), components + 1);
  EXPECT_EQ(Components(mold).back()->component->model, pin);
  EXPECT_FALSE(dialog_.GetSafeHwnd());
}

}  // namespace

}  // namespace user_lib_dialog_test
