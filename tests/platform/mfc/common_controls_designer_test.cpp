// The common controls in templates and under the scripted designer: the kinds and style
// words of the template format, an icon-view list with pictures chosen by a click whose
// handler reads the selection mark (as the mold-base type list does), scrolling to an
// item out of view, and the designer's refusals.
#include <iterator>
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace common_controls_designer_test {

namespace {

// The constant registers the template of dialog 9841, and the tests open it by number, either as
// CMoldBaseDlg, which fills its own icon list, or as a plain CDialog whose lists the test fills.
// Steps reach it in two ways: Step queues them for the modal loop of DoModal, while Do carries one
// out at once on a modeless dialog already created and shown. The first test stands apart: it
// parses template text of its own and compares class names and styles without opening a window.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9841 "模架定义" 0 0 520 160
BEGIN
  2017 LISTVIEW      ""     7 25 497 74 LVS_ICON LVS_SHOWSELALWAYS LVS_AUTOARRANGE LVS_ALIGNLEFT
  2018 LISTVIEW      ""     7 105 200 40 LVS_REPORT LVS_SINGLESEL
  2019 TREEVIEW      ""     220 105 100 40
  1    DEFPUSHBUTTON "确定" 400 140 50 14
  2    PUSHBUTTON    "取消" 460 140 50 14
END
)",
                                        "common_controls_designer_test");

TEST(CommonControlTemplates, KindsAndStyleWordsMakeTheControls) {
  std::vector<std::string> errors;
  const auto dialogs = mfc::ParseDialogTemplates(R"(
DIALOG 1 "" 0 0 100 100
BEGIN
  10 LISTVIEW        "" 0 0 10 10 LVS_REPORT LVS_NOSORTHEADER
  11 SysListView32   "" 0 0 10 10 LVS_SMALLICON NOT WS_VISIBLE
  12 LISTVIEW        "" 0 0 10 10 LVS_LIST LVS_REPORT
  13 TREEVIEW        "" 0 0 10 10 TVS_HASBUTTONS TVS_LINESATROOT
  14 TABCONTROL      "" 0 0 10 10 TCS_BUTTONS TCS_MULTILINE TCS_TABS
END
)",
                                                 "kinds.rc", &errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(dialogs.size(), 1u);
  const auto& c = dialogs[0].controls;
  struct Expected {
    const char* class_name;
    DWORD style;
  };
  // The LISTVIEW keyword brings a border and a tab stop, the plain class name does not, and NOT
  // takes away the visibility a control has by default. Views are values, not flags: LVS_LIST is 3
  // and LVS_REPORT is 1, so joining them with OR would leave a list view. TCS_TABS is 0 and works
  // by clearing TCS_BUTTONS.
  const Expected expected[] = {
      {"SysListView32", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER},
      {"SysListView32", WS_CHILD | LVS_SMALLICON},
      {"SysListView32", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT},  // a view replaces the view
      {"SysTreeView32", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_LINESATROOT},
      {"SysTabControl32", WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_MULTILINE},
  };
  // Stops the test on a wrong count, since the loop indexes both arrays together.
  ASSERT_EQ(c.size(), std::size(expected));
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(c[i].class_name, expected[i].class_name) << i;
    EXPECT_EQ(c[i].style, expected[i].style) << i;
  }
  // Extended list view styles are set by code, never by a template.
  errors.clear();
  mfc::ParseDialogTemplates("DIALOG 2 \"\" 0 0 9 9\nBEGIN\n 10 LISTVIEW \"\" 0 0 9 9 LVS_EX_GRIDLINES\nEND\n", "ex.rc",
                            &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unknown style word \"LVS_EX_GRIDLINES\""), std::string::npos) << errors[0];
}

// Makes a distinct non-null handle out of a number; no real icon stands behind it, so it serves
// only to be stored and counted.
HICON FakeIcon(int n) { return reinterpret_cast<HICON>(static_cast<std::intptr_t>(0x9000 + n)); }

class CMoldBaseDlg : public CDialog {
 public:
  CMoldBaseDlg() : CDialog(9841) {}
  CListCtrl m_listType;
  CImageList m_imageList;
  // Item data of the last item clicked; 0 means that no click has chosen one, as the item data
  // start at 101.
  DWORD_PTR_T chosen = 0;
  int clicks = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 2017, m_listType); }
  BOOL OnInitDialog() override {
    // Must come first: the base class runs DoDataExchange, which attaches m_listType to control
    // 2017, and the calls below need that window.
    CDialog::OnInitDialog();
    m_imageList.Create(64, 64, ILC_COLOR24 | ILC_MASK, 1, 0);
    // Pictures go in by the same index as the items, so InsertItem can pass i for both.
    for (int i = 0; i < 8; ++i) m_imageList.Add(FakeIcon(i));
    m_listType.SetImageList(&m_imageList, LVSIL_NORMAL);
    const char* types[] = {"AI型", "BI型", "CI型", "DI型", "AH型", "BH型", "CH型", "DH型"};
    for (int i = 0; i < 8; ++i) {
      m_listType.InsertItem(i, types[i], i);
      // The data differ from the index, so a test can tell which of the two the handler read: item
      // 1, "BI型", carries 102.
      m_listType.SetItemData(i, static_cast<DWORD_PTR_T>(101 + i));
    }
    return TRUE;
  }
  // Counts the click before looking at the mark, so a click that hits no item still shows in
  // clicks while chosen keeps its value.
  void OnClickTypeList(NMHDR*, LRESULT* result) {
    ++clicks;
    const int mark = m_listType.GetSelectionMark();
    if (mark < 0) return;
    chosen = m_listType.GetItemData(mark);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMoldBaseDlg, CDialog)
ON_NOTIFY(NM_CLICK, 2017, &CMoldBaseDlg::OnClickTypeList)
END_MESSAGE_MAP()

using CommonControlDesignerTest = mfc_test::UiTest;

// Both steps are queued before DoModal, because that call returns only when the dialog ends; the
// click on button 1 ends it with IDOK.
TEST_F(CommonControlDesignerTest, AClickOnAnIconChoosesTheItemAtTheSelectionMark) {
  CMoldBaseDlg dlg;
  Step("select", {"2017", "BI型"});
  Step("click", {"1"});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.chosen, 102u);
  EXPECT_EQ(dlg.clicks, 1);
}

TEST_F(CommonControlDesignerTest, IconsLieInCellsRowByRowAndTheDesignerScrollsToThem) {
  CMoldBaseDlg dlg;
  ASSERT_TRUE(dlg.Create(9841));
  dlg.ShowWindow(SW_SHOW);
  CListCtrl& list = dlg.m_listType;
  // 745 x 120 pixels: six cells of 107 x 102 in a row for 64-pixel icons.
  CRect r;
  // Item 1 has the cell from x = 107 to 214. The 64-pixel icon is centred in it, 107 + (107 - 64)
  // / 2 = 128, and the label keeps 2 pixels free on either side, 109 to 212.
  ASSERT_TRUE(list.GetItemRect(1, r, LVIR_ICON));
  EXPECT_EQ(r, CRect(128, 2, 192, 66));
  ASSERT_TRUE(list.GetItemRect(1, r, LVIR_LABEL));
  EXPECT_EQ(r, CRect(109, 68, 212, 82));
  EXPECT_EQ(list.HitTest(CPoint(150, 30)), 1);
  EXPECT_EQ(list.HitTest(CPoint(150, 90)), -1);  // below the label, in the cell's margin

  ASSERT_TRUE(Do("select", {"2017", "BH型"})) << ScriptError();  // item 5, still in the first row
  EXPECT_EQ(dlg.chosen, 106u);
  // A number after "#" is a zero-based index, while a plain argument is matched with the item's
  // text.
  ASSERT_TRUE(Do("select", {"2017", "#7"})) << ScriptError();  // the second row, scrolled into view
  EXPECT_EQ(dlg.chosen, 108u);
  // Row two starts at y = 102, so its icons lie at 104 until the list scrolls by a whole row,
  // which puts them at 2.
  ASSERT_TRUE(list.GetItemRect(7, r, LVIR_ICON));
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
}

TEST_F(CommonControlDesignerTest, AReportListScrollsToTheRowTheDesignerChooses) {
  CDialog dlg(9841);
  ASSERT_TRUE(dlg.Create(9841));
  dlg.ShowWindow(SW_SHOW);
  auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(2018));
  list->InsertColumn(0, "序号", LVCFMT_LEFT, 60);
  list->InsertColumn(1, "X", LVCFMT_LEFT, 60);
  // The text is one more than the index, which keeps the two ways of naming a row apart: "25" is
  // row 24, "#3" is the row that reads "4".
  for (int i = 0; i < 30; ++i) list->InsertItem(i, std::to_string(i + 1).c_str());
  ASSERT_TRUE(Do("select", {"2018", "25"})) << ScriptError();
  EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 24);
  EXPECT_GT(list->GetTopIndex(), 0);
  ASSERT_TRUE(Do("click-cell", {"2018", "#3", "X"})) << ScriptError();
  EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);  // no full-row selection: a sub-item selects nothing
  // Row 3 lay above the visible part, so the list scrolls up just far enough to make it the top
  // row.
  EXPECT_EQ(list->GetTopIndex(), 3);
}

TEST_F(CommonControlDesignerTest, StepsThatCannotBeCarriedOutAreScriptFailures) {
  CDialog dlg(9841);
  ASSERT_TRUE(dlg.Create(9841));
  dlg.ShowWindow(SW_SHOW);
  auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(2018));
  list->InsertColumn(0, "序号", LVCFMT_LEFT, 60);
  list->InsertItem(0, "1");
  static_cast<CListCtrl*>(dlg.GetDlgItem(2017))->InsertItem(0, "AI型");
  struct Case {
    std::string verb;
    std::vector<std::string> args;
    std::string error;
  };
  // List 2018 holds one item, "1" at index 0, and one column, so "#1" and column "3" lie past the
  // end. The icon list is refused for its view even though it has no columns either: that check
  // comes before the search for the column.
  const Case cases[] = {
      {"select", {"2018", "2"}, "list view 2018 of dialog 9841 has no item \"2\""},
      {"select", {"2018", "#1"}, "list view 2018 of dialog 9841 has no item \"#1\""},
      {"click-cell", {"2018", "1", "单位"}, "list view 2018 of dialog 9841 has no column \"单位\""},
      {"click-cell", {"2018", "1", "3"}, "list view 2018 of dialog 9841 has no column \"3\""},
      {"click-cell", {"2017", "AI型", "0"}, "list view 2017 of dialog 9841 shows no cells: it is not in report view"},
      {"click-cell", {"2019", "1", "0"}, "control 2019 of dialog 9841 is not a list view"},
      {"expand", {"2018", "1"}, "control 2018 of dialog 9841 is not a tree view"},
  };
  for (const Case& c : cases) {
    // Drops the error of the case before, so that the text compared below belongs to this one.
    host::TheScript().ClearError();
    EXPECT_FALSE(Do(c.verb, c.args)) << c.verb;
    EXPECT_NE(ScriptError().find(c.error), std::string::npos) << ScriptError();
  }
  host::TheScript().ClearError();
  // A column of no width leaves nothing to click.
  list->SetColumnWidth(0, 0);
  // The item exists, but its rectangle is empty and offers no point to click; the refusal leaves
  // the selection as it was.
  EXPECT_FALSE(Do("select", {"2018", "1"}));
  EXPECT_NE(ScriptError().find("has no room on the screen"), std::string::npos) << ScriptError();
  host::TheScript().ClearError();
  EXPECT_EQ(list->GetSelectedCount(), 0u);
}

}  // namespace

}  // namespace common_controls_designer_test
