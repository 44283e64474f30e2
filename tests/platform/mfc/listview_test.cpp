// The list view in report view: columns, items and sub-items, the fixed layout behind hit
// tests and item rectangles, the Win32 notification rules for state changes by code and
// by the designer, and a subclassed list whose click handler calls the default first and
// hit-tests after (the in-place cell editor of the add-in's tables).
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace listview_test {

namespace {

// 3001: 300 x 163 pixels (its client area), 3002 a single-selection list.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9801 "列表" 0 0 320 200
BEGIN
  3001 LISTVIEW      ""     10 10 200 100 LVS_REPORT LVS_SHOWSELALWAYS
  3002 LISTVIEW      ""     10 120 200 60 LVS_REPORT LVS_SINGLESEL
  3003 EDITTEXT      ""     220 10 80 12
  1    DEFPUSHBUTTON "确定" 240 180 50 14
  2    PUSHBUTTON    "取消" 180 180 50 14
END

// 3201: the mold-base type list of the definition dialog, icons of 64 x 64 pixels.
DIALOG 9803 "类型" 0 0 513 120
BEGIN
  3201 LISTVIEW      ""     7 25 497 74 LVS_ICON LVS_SHOWSELALWAYS LVS_AUTOARRANGE LVS_ALIGNLEFT
  3202 EDITTEXT      ""     7 7 80 12
END

DIALOG 9802 "参数设置" 0 0 240 160
BEGIN
  3115 LISTVIEW      ""     7 7 200 100 LVS_EDITLABELS
  3116 PUSHBUTTON    "设置" 7 120 50 14
  1    DEFPUSHBUTTON "确定" 120 140 50 14
END
)",
                                        "listview_test");

// The one record that the dialog's handlers write and the tests read. It is static and outlives
// each test, so the fixture empties it before a test looks at it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Turns a notification into a line such as "changed 2 0->3": item 2 went from no state to focused
// (1) and selected (2). The flags in uChanged choose what is appended, so a notification with none
// of these flags gives the item number alone. The cast requires a header that begins an
// NMLISTVIEW.
std::string Describe(const char* what, const NMHDR* header) {
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
  std::string text = std::string(what) + " " + std::to_string(nm->iItem);
  if (nm->uChanged & LVIF_STATE) text += " " + std::to_string(nm->uOldState) + "->" + std::to_string(nm->uNewState);
  if (nm->uChanged & LVIF_TEXT) text += " text";
  if (nm->uChanged & LVIF_PARAM) text += " data";
  return text;
}

// Writes down the notifications of lists 3001 and 3002 in the order they arrive. Both lists share
// the handlers and a line does not say which list sent it, so a test has to know that from the
// order or from the list it uses.
class CListDlg : public CDialog {
 public:
  CListDlg() : CDialog(9801) {}
  // The default must match no item, and it cannot be -1, because a change to all the items at once
  // is announced with that number.
  int veto_item = -100;  // LVN_ITEMCHANGING of this item is refused
  // The answer to LVN_DELETEALLITEMS; TRUE asks the list not to send LVN_DELETEITEM for the single
  // items.
  BOOL keep_quiet_on_delete_all = FALSE;

 protected:
  void OnChanging(UINT, NMHDR* h, LRESULT* result) {
    // Logged before the veto is decided, so a refused change still leaves its "changing" line,
    // with no "changed" after it.
    Log().push_back(Describe("changing", h));
    if (reinterpret_cast<NMLISTVIEW*>(h)->iItem == veto_item) *result = TRUE;
  }
  void OnChanged(UINT, NMHDR* h, LRESULT*) { Log().push_back(Describe("changed", h)); }
  void OnInsert(UINT, NMHDR* h, LRESULT*) { Log().push_back(Describe("insert", h)); }
  void OnDelete(UINT, NMHDR* h, LRESULT*) { Log().push_back(Describe("delete", h)); }
  void OnDeleteAll(UINT, NMHDR* h, LRESULT* result) {
    Log().push_back(Describe("delete all", h));
    *result = keep_quiet_on_delete_all;
  }
  void OnColumn(UINT, NMHDR* h, LRESULT*) {
    // A header click carries the column in iSubItem, so Describe, which prints iItem, would not
    // show it.
    Log().push_back("column " + std::to_string(reinterpret_cast<NMLISTVIEW*>(h)->iSubItem));
  }
  void OnClick(UINT, NMHDR* h, LRESULT*) { Log().push_back(Activation("click", h)); }
  void OnDblClk(UINT, NMHDR* h, LRESULT*) { Log().push_back(Activation("dblclk", h)); }
  void OnActivate(UINT, NMHDR* h, LRESULT*) { Log().push_back(Activation("activate", h)); }
  // Clicks, double clicks and activations come with an NMITEMACTIVATE, and the line gives the cell
  // as "item,sub-item", for example "click 1,0".
  static std::string Activation(const char* what, const NMHDR* h) {
    const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(h);
    return std::string(what) + " " + std::to_string(nm->iItem) + "," + std::to_string(nm->iSubItem);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListDlg, CDialog)
ON_NOTIFY_RANGE(LVN_ITEMCHANGING, 3001, 3002, &CListDlg::OnChanging)
ON_NOTIFY_RANGE(LVN_ITEMCHANGED, 3001, 3002, &CListDlg::OnChanged)
ON_NOTIFY_RANGE(LVN_INSERTITEM, 3001, 3002, &CListDlg::OnInsert)
ON_NOTIFY_RANGE(LVN_DELETEITEM, 3001, 3002, &CListDlg::OnDelete)
ON_NOTIFY_RANGE(LVN_DELETEALLITEMS, 3001, 3002, &CListDlg::OnDeleteAll)
ON_NOTIFY_RANGE(LVN_COLUMNCLICK, 3001, 3002, &CListDlg::OnColumn)
ON_NOTIFY_RANGE(NM_CLICK, 3001, 3002, &CListDlg::OnClick)
ON_NOTIFY_RANGE(NM_DBLCLK, 3001, 3002, &CListDlg::OnDblClk)
ON_NOTIFY_RANGE(LVN_ITEMACTIVATE, 3001, 3002, &CListDlg::OnActivate)
END_MESSAGE_MAP()

class ListViewTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9801));
    dlg_.ShowWindow(SW_SHOW);
    // Cleared last, so that anything announced while the dialog was created and shown does not
    // reach the test.
    Log().clear();
  }
  // The cast is unchecked, so the id has to be that of a list view in dialog 9801: 3001 or 3002.
  CListCtrl& List(int id = 3001) { return *static_cast<CListCtrl*>(dlg_.GetDlgItem(id)); }
  // Columns 名称 (80 pixels), 值 (100), 单位 (60); rows "A0".. with cells "v<row>", "u<row>".
  void Fill(int rows, int id = 3001) {
    // The columns go in first because a sub-item's text is refused while its column does not
    // exist. The call is meant for an empty list: the row number then equals the item index, and
    // row 2 reads "A2", "v2", "u2".
    CListCtrl& list = List(id);
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "值", LVCFMT_LEFT, 100);
    list.InsertColumn(2, "单位", LVCFMT_LEFT, 60);
    for (int r = 0; r < rows; ++r) {
      const std::string n = std::to_string(r);
      list.InsertItem(r, ("A" + n).c_str());
      list.SetItemText(r, 1, ("v" + n).c_str());
      list.SetItemText(r, 2, ("u" + n).c_str());
    }
    // The insertions have filled the log; a test that calls this starts from an empty one.
    Log().clear();
  }
  static CRect Rect(int l, int t, int r, int b) { return CRect(l, t, r, b); }
  CListDlg dlg_;
};

TEST_F(ListViewTest, ColumnsItemsAndSubItemsKeepTheirTextsAndData) {
  CListCtrl& list = List();
  EXPECT_EQ(list.InsertColumn(0, "名称", LVCFMT_LEFT, 80), 0);
  EXPECT_EQ(list.InsertColumn(5, "单位", LVCFMT_LEFT, 60), 1);  // past the end: appended
  EXPECT_EQ(list.InsertColumn(1, "值"), 1);                     // no width given: none
  // The column put in at 1 pushed the 60-pixel one to 2, so the widths now read 80, 0, 60.
  EXPECT_EQ(list.GetColumnWidth(0), 80);
  EXPECT_EQ(list.GetColumnWidth(1), 0);
  EXPECT_EQ(list.GetColumnWidth(2), 60);
  EXPECT_TRUE(list.SetColumnWidth(1, 100));

  EXPECT_EQ(list.InsertItem(0, "甲"), 0);
  // An index past the end appends, here at 1. The next insertion at 1 pushes this item to 2, where
  // the data 42 is stored later.
  EXPECT_EQ(list.InsertItem(99, "丙"), 1);
  EXPECT_EQ(list.InsertItem(1, "乙"), 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"insert 0", "insert 1", "insert 1"}));
  EXPECT_TRUE(list.SetItemText(1, 1, "12.5"));
  EXPECT_TRUE(list.SetItemText(1, 2, "mm"));
  EXPECT_FALSE(list.SetItemText(1, 3, "no such column"));
  EXPECT_FALSE(list.SetItemText(7, 1, "no such row"));
  EXPECT_TRUE(list.SetItemData(2, 42));
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 0), "乙");
  EXPECT_EQ(list.GetItemText(1, 1), "12.5");
  // A cell that was given no text reads as empty, with no error.
  EXPECT_EQ(list.GetItemText(0, 1), "");
  EXPECT_EQ(list.GetItemData(2), 42u);

  // Cells move with their columns.
  EXPECT_TRUE(list.DeleteColumn(1));
  // With column 1 gone, the text of column 2 is found at 1. The column inserted next starts with
  // empty cells and pushes that text back to 2.
  EXPECT_EQ(list.GetItemText(1, 1), "mm");
  EXPECT_EQ(list.InsertColumn(1, "新", LVCFMT_LEFT, 50), 1);
  EXPECT_EQ(list.GetItemText(1, 1), "");
  EXPECT_EQ(list.GetItemText(1, 2), "mm");

  Log().clear();
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(list.GetItemText(0, 0), "乙");
  EXPECT_FALSE(list.DeleteItem(5));
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
  // The refused deletion of item 5 leaves no line. Clearing the list announces the whole with item
  // -1 first, then the two remaining items under the indexes they had before any was removed.
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete 0", "delete all -1", "delete 0", "delete 1"}));
}

TEST_F(ListViewTest, AParentThatAnswersDeleteAllHearsOfNoSingleItemAndDestructionAnnouncesTheRest) {
  Fill(2);
  dlg_.keep_quiet_on_delete_all = TRUE;
  List().DeleteAllItems();
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete all -1"}));
  dlg_.keep_quiet_on_delete_all = FALSE;
  List().InsertItem(0, "留下");
  Log().clear();
  dlg_.DestroyWindow();
  // List 3001 still holds one item, so its "delete all" is followed by "delete 0". List 3002 is
  // empty and yet announces its own "delete all", with no item after it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete all -1", "delete 0", "delete all -1"}));  // 3001, then 3002
}

TEST_F(ListViewTest, SortedListsInsertInTheOrderOfTheCodePage) {
  // With this style the position follows from the text: each item is inserted at index 0 below,
  // and the index has no effect.
  List().ModifyStyle(0, LVS_SORTASCENDING);
  for (const char* text : {"张三", "阿大", "李四", "Zeta"}) List().InsertItem(0, text);
  std::vector<std::string> order;
  for (int i = 0; i < List().GetItemCount(); ++i) order.push_back(List().GetItemText(i, 0).str());
  // The code page puts ASCII first and these Chinese names by their pronunciation: a, li, zhang.
  // Sorting by Unicode value would reverse the three Chinese names, so a plain comparison of UTF-8
  // bytes fails here.
  EXPECT_EQ(order, (std::vector<std::string>{"Zeta", "阿大", "李四", "张三"}));
}

// Rows start below the 20-pixel header and are 17 pixels high; columns at x 0, 80, 180, 240.
TEST_F(ListViewTest, SubItemHitTestsFindTheCellUnderThePoint) {
  Fill(3);
  struct Case {
    int x, y;
    int item, sub_item;
    UINT flags;
  };
  // Rows and columns include their first pixel and exclude the one after their last. Row = (y -
  // 20) / 17 rounded down, so y 36 gives 0 and y 37 gives 1; three rows end before y 71. A miss
  // inside the client area is LVHT_NOWHERE, while a point outside it names the side: y 200 lies
  // below the height of 163.
  const Case cases[] = {
      {10, 20, 0, 0, LVHT_ONITEMLABEL},   // first pixel of the first row, column 0
      {85, 36, 0, 1, LVHT_ONITEMLABEL},   // last pixel of row 0
      {85, 37, 1, 1, LVHT_ONITEMLABEL},   // between rows: the lower one
      {79, 37, 1, 0, LVHT_ONITEMLABEL},   // last pixel of column 0
      {80, 37, 1, 1, LVHT_ONITEMLABEL},   // first pixel of column 1
      {239, 70, 2, 2, LVHT_ONITEMLABEL},  // last cell
      {240, 50, -1, -1, LVHT_NOWHERE},    // right of every column
      {10, 71, -1, -1, LVHT_NOWHERE},     // below the last row
      {10, 19, -1, -1, LVHT_NOWHERE},     // on the header
      {-1, 30, -1, -1, LVHT_TOLEFT},      // outside the control
      {10, 200, -1, -1, LVHT_BELOW},
  };
  for (const Case& c : cases) {
    LVHITTESTINFO info;
    info.pt.x = c.x;
    info.pt.y = c.y;
    // The item comes back twice, as the result and in the structure, and both must agree. A miss
    // sets item and sub-item to -1.
    EXPECT_EQ(List().SubItemHitTest(&info), c.item) << c.x << "," << c.y;
    EXPECT_EQ(info.iItem, c.item) << c.x << "," << c.y;
    EXPECT_EQ(info.iSubItem, c.sub_item) << c.x << "," << c.y;
    EXPECT_EQ(info.flags, c.flags) << c.x << "," << c.y;
  }
}

TEST_F(ListViewTest, APlainHitTestFindsARowOnlyOnItsLabelUnlessTheWholeRowSelects) {
  Fill(3);
  EXPECT_EQ(List().HitTest(CPoint(10, 40)), 1);
  UINT flags = 0;
  // The point lies in row 1 (y 37 to 53) but in column 1 (x 80 to 179), so it is off the label of
  // the item itself. Full-row selection below makes the same point a hit.
  EXPECT_EQ(List().HitTest(CPoint(100, 40), &flags), -1);
  EXPECT_EQ(flags, LVHT_NOWHERE);
  // The call returns the style before the change, here none.
  EXPECT_EQ(List().SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), 0u);
  EXPECT_EQ(List().HitTest(CPoint(100, 40)), 1);
  // A mask changes only its own bits.
  EXPECT_EQ(ListView_SetExtendedListViewStyleEx(List(), LVS_EX_GRIDLINES, 0), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  EXPECT_EQ(List().GetExtendedStyle(), LVS_EX_FULLROWSELECT);
}

TEST_F(ListViewTest, ItemAndCellRectanglesFollowTheLayout) {
  Fill(3);
  CRect r;
  ASSERT_TRUE(List().GetSubItemRect(1, 1, LVIR_LABEL, r));
  // Row 1 starts at 20 + 17 = 37, and column 1 spans x 80 to 180; right and bottom are exclusive.
  EXPECT_EQ(r, Rect(80, 37, 180, 54));
  ASSERT_TRUE(List().GetSubItemRect(1, 0, LVIR_LABEL, r));
  EXPECT_EQ(r, Rect(0, 37, 80, 54));
  ASSERT_TRUE(List().GetSubItemRect(1, 0, LVIR_BOUNDS, r));  // column 0's bounds are the whole row
  EXPECT_EQ(r, Rect(0, 37, 240, 54));
  ASSERT_TRUE(List().GetItemRect(2, r, LVIR_BOUNDS));
  EXPECT_EQ(r, Rect(0, 54, 240, 71));
  // Three rows and three columns end at index 2, so index 3 fails in either direction.
  EXPECT_FALSE(List().GetItemRect(3, r, LVIR_BOUNDS));
  EXPECT_FALSE(List().GetSubItemRect(1, 3, LVIR_LABEL, r));

  // A small image list puts the icon before the label; a taller one makes the rows taller.
  CImageList small;
  ASSERT_TRUE(small.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0));
  List().SetImageList(&small, LVSIL_SMALL);
  ASSERT_TRUE(List().GetSubItemRect(1, 0, LVIR_LABEL, r));
  // The 16-pixel icon fits into a row of 17, so the height stays and the label moves right by the
  // icon's width.
  EXPECT_EQ(r, Rect(16, 37, 80, 54));
  ASSERT_TRUE(List().GetItemRect(1, r, LVIR_ICON));
  EXPECT_EQ(r, Rect(0, 37, 16, 54));
  CImageList tall;
  ASSERT_TRUE(tall.Create(24, 24, ILC_COLOR24, 1, 0));
  List().SetImageList(&tall, LVSIL_SMALL);
  ASSERT_TRUE(List().GetSubItemRect(1, 2, LVIR_LABEL, r));
  // Rows are now 24 pixels high, so row 1 spans 20 + 24 = 44 to 68. The icon belongs to column 0,
  // and column 2 keeps its left edge at 180.
  EXPECT_EQ(r, Rect(180, 44, 240, 68));
  // The local image lists end with this test body while the dialog, a member of the fixture, lives
  // on. Detaching here keeps the control from holding the handle of a list that is gone.
  List().SetImageList(nullptr, LVSIL_SMALL);
}

TEST_F(ListViewTest, EnsureVisibleScrollsWholeRowsAndHitTestsFollow) {
  Fill(12);
  EXPECT_EQ(List().GetCountPerPage(), 8);  // (163 - 20) / 17
  EXPECT_TRUE(List().EnsureVisible(10, FALSE));
  // The list scrolls no further than needed: row 10 becomes the last of the eight visible rows, so
  // the top is 10 - 8 + 1 = 3.
  EXPECT_EQ(List().GetTopIndex(), 3);
  CRect r;
  ASSERT_TRUE(List().GetItemRect(10, r, LVIR_BOUNDS));
  // Row 10 stands seven rows below the top row 3, so its rectangle is measured from the scrolled
  // position.
  EXPECT_EQ(r.top, 20 + 7 * 17);
  EXPECT_EQ(List().HitTest(CPoint(10, 21)), 3);
  EXPECT_TRUE(List().EnsureVisible(1, FALSE));
  // Row 1 was above the top, so it becomes the top row itself. The scroll by -17 pixels that
  // follows is one row upwards.
  EXPECT_EQ(List().GetTopIndex(), 1);
  EXPECT_TRUE(List().Scroll(CSize(0, -17)));
  EXPECT_EQ(List().GetTopIndex(), 0);
}

TEST_F(ListViewTest, StateChangesByCodeNotifyAsWin32Does) {
  Fill(4);
  CListCtrl& list = List();
  EXPECT_TRUE(list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_TRUE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));  // no change: no notification
  EXPECT_TRUE(list.SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED));    // the focus leaves item 2
  // One item at most has the focus: item 2 loses it (3->2, still selected) before item 3 gets it
  // (0->1). The repeated selection in between leaves no line.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 2 0->3", "changed 2 0->3", "changing 2 3->2", "changed 2 3->2",
                                             "changing 3 0->1", "changed 3 0->1"}));
  EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectionMark(), -1);  // code leaves the selection mark alone

  Log().clear();
  dlg_.veto_item = 0;
  // The refusal reaches the caller as FALSE, the state stays as it was, and no "changed" follows.
  EXPECT_FALSE(list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 0 0->2"}));

  // Item -1: one pair of notifications for all the items.
  dlg_.veto_item = -100;
  Log().clear();
  EXPECT_TRUE(list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED));
  // The pair reports 0->2 for all the items together, although item 2 was selected and item 3
  // focused before.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing -1 0->2", "changed -1 0->2"}));
  EXPECT_EQ(list.GetSelectedCount(), 4u);
  std::vector<int> selected;
  // GetNextSelectedItem returns the item at the position and moves the position on; it becomes
  // null after the last one, which ends the loop.
  for (POSITION p = list.GetFirstSelectedItemPosition(); p;) selected.push_back(list.GetNextSelectedItem(p));
  EXPECT_EQ(selected, (std::vector<int>{0, 1, 2, 3}));
  // Selecting everything used a mask of LVIS_SELECTED alone, so the focus stays on item 3.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
  // The search starts after the given item, so 1 finds 2 and the last item finds nothing; -1
  // starts at the first item.
  EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), 2);
  EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), -1);
}

TEST_F(ListViewTest, ASingleSelectionListMovesItsSelection) {
  Fill(3, 3002);
  CListCtrl& list = List(3002);
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  // The old selection is taken away before the new one is set, so a handler does not see two
  // selected items on the way.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 0 0->2", "changed 0 0->2", "changing 0 2->0", "changed 0 2->0",
                                             "changing 2 0->2", "changed 2 0->2"}));
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  Log().clear();
  list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);  // all of them cannot be selected
  EXPECT_TRUE(Log().empty());
}

TEST_F(ListViewTest, TheItemsOwnTextAndDataAreNotifiedButSubItemsAreNot) {
  Fill(2);
  // A change to a sub-item is silent, so a parent that wants to follow edits in other columns
  // cannot rely on these notifications.
  List().SetItemText(0, 1, "新值");
  EXPECT_TRUE(Log().empty());
  List().SetItemText(0, 0, "A0");  // the same text
  EXPECT_TRUE(Log().empty());
  List().SetItemText(0, 0, "甲");
  List().SetItemData(1, 7);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"changing 0 text", "changed 0 text", "changing 1 data", "changed 1 data"}));
}

TEST_F(ListViewTest, TheDesignersClickSelectsTheRowTakesTheFocusAndNotifies) {
  Fill(3);
  ASSERT_TRUE(Do("select", {"3001", "A1"})) << ScriptError();
  // A click selects and focuses in one change, 0->3, and NM_CLICK comes after it, so a click
  // handler already finds the new selection.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 1 0->3", "changed 1 0->3", "click 1,0"}));
  EXPECT_EQ(CWnd::GetFocus(), &List());
  EXPECT_EQ(List().GetSelectionMark(), 1);

  Log().clear();
  ASSERT_TRUE(Do("dblclick", {"3001", "#2"})) << ScriptError();
  // Row 1 loses both states in one step before row 2 gains them. The double click then sends its
  // click first, next the double click and last the activation.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 1 3->0", "changed 1 3->0", "changing 2 0->3", "changed 2 0->3",
                                             "click 2,0", "dblclk 2,0", "activate 2,0"}));
  EXPECT_EQ(List().GetSelectionMark(), 2);
}

TEST_F(ListViewTest, ControlClicksAddToTheSelectionAndAClickOnNothingClearsIt) {
  Fill(3);
  const HWND list = List().GetSafeHwnd();
  ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 25));
  ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(10, 60));
  // In the three-row layout y 25 is row 0 and y 60 is row 2, since (60 - 20) / 17 rounds down to
  // 2. The control key keeps row 0 selected.
  EXPECT_EQ(List().GetSelectedCount(), 2u);
  EXPECT_EQ(List().GetSelectionMark(), 2);
  Log().clear();
  ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 150));
  EXPECT_EQ(List().GetSelectedCount(), 0u);
  // The click at y 150 is below the three rows. Row 2 goes from 3 to 1: it loses the selection but
  // keeps the focus, which is why row 0 shows 2->0. The click is still reported, with item -1 and
  // sub-item 0.
  EXPECT_EQ(Log(), (std::vector<std::string>{"changing 0 2->0", "changed 0 2->0", "changing 2 3->1", "changed 2 3->1",
                                             "click -1,0"}));
}

TEST_F(ListViewTest, AClickOnTheHeaderIsAColumnClick) {
  Fill(1);
  ::SendMessage(List().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 5));
  // At y 5 the point is on the header, and x 100 falls into column 1, which spans 80 to 179. The
  // log has no item change and no NM_CLICK.
  EXPECT_EQ(Log(), (std::vector<std::string>{"column 1"}));
  // Without a sorting header the same click is silent, so the log stays at one line.
  List().ModifyStyle(0, LVS_NOSORTHEADER);
  ::SendMessage(List().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 5));
  EXPECT_EQ(Log().size(), 1u);
}

// ---- a list of pictures in icon view ----

class CIconListDlg : public CDialog {
 public:
  CIconListDlg() : CDialog(9803) {}
  CListCtrl list;
  // A member, since a local variable of OnInitDialog would destroy the list of pictures on return,
  // while the control still shows it.
  CImageList images;
  std::vector<int> clicked;  // the selection mark at each NM_CLICK

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3201, list); }
  BOOL OnInitDialog() override {
    // The base class runs the data exchange that binds the member list to control 3201; before
    // this call the member has no window.
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    images.Create(64, 64, ILC_COLOR24 | ILC_MASK, 1, 0);
    for (int i = 0; i < 16; ++i) images.Add(reinterpret_cast<HICON>(static_cast<std::intptr_t>(0x7100 + i)));
    list.SetImageList(&images, LVSIL_NORMAL);
    for (int i = 0; i < 16; ++i) {
      // The last argument is the image index, so item i shows picture i. The data 101 + i is what
      // the test reads back: item 14 carries 115.
      list.InsertItem(i, ("T" + std::to_string(i) + "型").c_str(), i);
      list.SetItemData(i, 101 + i);
    }
    return TRUE;
  }
  void OnClick(NMHDR*, LRESULT* result) {
    // Reads the selection mark and not the notification's item. This works because the list moves
    // the mark before it sends NM_CLICK.
    clicked.push_back(list.GetSelectionMark());
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIconListDlg, CDialog)
ON_NOTIFY(NM_CLICK, 3201, &CIconListDlg::OnClick)
END_MESSAGE_MAP()

using IconListTest = mfc_test::UiTest;

// The designer clicks a picture by its label, also one outside the visible rows (the list
// scrolls it into view first); the click handler finds it at the selection mark. A click on
// the empty part keeps the mark on the item selected last.
TEST_F(IconListTest, TheDesignerClicksAPictureByItsLabel) {
  CIconListDlg dlg;
  ASSERT_TRUE(dlg.Create(9803));
  dlg.ShowWindow(SW_SHOW);
  // No item is marked until the first click.
  EXPECT_EQ(dlg.list.GetSelectionMark(), -1);
  ASSERT_TRUE(Do("select", {"3201", "T1型"})) << ScriptError();
  ASSERT_TRUE(Do("select", {"3201", "T14型"})) << ScriptError();
  EXPECT_EQ(dlg.clicked, (std::vector<int>{1, 14}));
  EXPECT_EQ(dlg.list.GetItemData(dlg.list.GetSelectionMark()), 115u);
  EXPECT_EQ(dlg.list.GetSelectedCount(), 1u);
  EXPECT_EQ(CWnd::GetFocus(), &dlg.list);

  CRect client;
  dlg.list.GetClientRect(&client);
  ::SendMessage(dlg.list.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 2, client.bottom - 2));
  // The click two pixels inside the bottom right corner meets no picture: it drops the selection
  // but the mark stays at 14. A handler that trusts the mark acts on that picture again.
  EXPECT_EQ(dlg.clicked.back(), 14);
  EXPECT_EQ(dlg.list.GetSelectedCount(), 0u);
  ASSERT_TRUE(Do("select", {"3201", "#3"})) << ScriptError();
  EXPECT_EQ(dlg.clicked.back(), 3);
  // A label that no item has makes the step fail; the script error it leaves is expected here and
  // cleared.
  EXPECT_FALSE(Do("select", {"3201", "没有型"}));
  host::TheScript().ClearError();
}

// ---- a table whose cells are edited in place, as the add-in's grid list does ----

class CGridEdit : public CEdit {
 protected:
  // Declared here and defined after CGrid, because the body needs the complete grid class for its
  // cast and for EndEdit.
  afx_msg void OnKillFocus(CWnd* newWnd);
  DECLARE_MESSAGE_MAP()
};

class CGrid : public CListCtrl {
 public:
  CGridEdit editor;
  // The cell hit last, which is also where EndEdit stores the text. A click that misses leaves
  // both values alone; they are -1 until the first hit.
  int row = -1;
  int column = -1;

  // Runs when the editor loses the focus. The row and column must still be those of the edited
  // cell, so a click handler may change them only after the focus has moved.
  void EndEdit() {
    CString text;
    editor.GetWindowText(text);
    SetItemText(row, column, text);
    editor.ShowWindow(SW_HIDE);
  }

 protected:
  // Runs while DDX_Control attaches the window, before the dialog inserts columns, so the list is
  // in report view when its table is filled.
  void PreSubclassWindow() override {
    ModifyStyle(LVS_EDITLABELS, 0);
    // The template names no view type, which means icon view with the value 0, so adding this one
    // bit is enough to reach report view.
    ModifyStyle(0, LVS_REPORT);
    ModifyStyle(0, LVS_SHOWSELALWAYS);
    // A mask of 0 applies the whole value and not selected bits of it.
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, 0x171);
    // The editor is a child of the grid and needs its window, so it cannot be created in the
    // constructor. It has no WS_VISIBLE and stays hidden; the rectangle is provisional, since each
    // edit moves it over the cell.
    editor.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 40, 10, 50), this, 1001);
    CListCtrl::PreSubclassWindow();
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    // Must come first: the default selects the row and takes the focus from an open editor, whose
    // text is then stored in the old cell. Were row and column set before this call, that text
    // would land in the newly clicked cell.
    CListCtrl::OnLButtonDown(flags, point);
    LVHITTESTINFO info;
    info.pt = point;
    if (SubItemHitTest(&info) < 0) return;
    row = info.iItem;
    column = info.iSubItem;
    // Column 0 is recorded as the current cell but is not edited.
    if (column < 1) return;
    CRect cell;
    GetSubItemRect(row, column, LVIR_LABEL, cell);
    editor.MoveWindow(&cell);
    editor.SetWindowText(GetItemText(row, column));
    // Placed, filled and shown before it gets the focus; from then on, losing the focus stores its
    // text. SetSel marks up to 100 characters, so typing replaces the old value.
    editor.ShowWindow(SW_SHOW);
    editor.SetSel(0, 100);
    editor.SetFocus();
  }
  DECLARE_MESSAGE_MAP()
};

void CGridEdit::OnKillFocus(CWnd*) {
  // The cast gives null under any parent that is not a CGrid, and then nothing is stored.
  if (CGrid* grid = dynamic_cast<CGrid*>(GetParent())) grid->EndEdit();
}

BEGIN_MESSAGE_MAP(CGridEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CGrid, CListCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CGridDlg : public CDialog {
 public:
  CGridDlg() : CDialog(9802) {}
  CGrid grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3115, grid); }
  BOOL OnInitDialog() override {
    // This call binds the grid to control 3115 and so sets its styles and creates its editor; the
    // insertions below need that window.
    CDialog::OnInitDialog();
    grid.InsertColumn(0, "参数", LVCFMT_LEFT, 90);
    grid.InsertColumn(1, "数值", LVCFMT_LEFT, 90);
    grid.InsertColumn(2, "说明", LVCFMT_LEFT, 90);
    const char* names[] = {"PARTPREFIX", "MATERIAL", "DENSITY"};
    for (int r = 0; r < 3; ++r) {
      grid.InsertItem(r, names[r]);
      // Column 2 gets no text in any row, so its cells start empty.
      grid.SetItemText(r, 1, ("值" + std::to_string(r)).c_str());
    }
    return TRUE;
  }
};

class GridTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9802));
    dlg_.ShowWindow(SW_SHOW);
  }
  CGridDlg dlg_;
};

TEST_F(GridTest, TheSubclassSetsItsStylesBeforeTheDialogFillsIt) {
  // LVS_EDITLABELS is in the mask but not in the expected value, which proves that the style given
  // by the template was removed.
  EXPECT_EQ(dlg_.grid.GetStyle() & (LVS_TYPEMASK | LVS_EDITLABELS | LVS_SHOWSELALWAYS), LVS_REPORT | LVS_SHOWSELALWAYS);
  EXPECT_EQ(dlg_.grid.GetExtendedStyle(), 0x171u);
  EXPECT_EQ(dlg_.grid.editor.GetDlgCtrlID(), 1001);
  EXPECT_FALSE(dlg_.grid.editor.IsWindowVisible());
}

TEST_F(GridTest, AClickOnACellOpensTheEditorOverItAndTheNextClickStoresTheText) {
  ASSERT_TRUE(Do("click-cell", {"3115", "MATERIAL", "数值"})) << ScriptError();
  EXPECT_EQ(dlg_.grid.row, 1);
  EXPECT_EQ(dlg_.grid.column, 1);
  EXPECT_EQ(dlg_.grid.GetNextItem(-1, LVNI_SELECTED), 1);  // the default processing ran first
  ASSERT_TRUE(dlg_.grid.editor.IsWindowVisible());
  CRect cell, editor;
  dlg_.grid.GetSubItemRect(1, 1, LVIR_LABEL, cell);
  dlg_.grid.editor.GetWindowRect(&editor);
  // The editor's rectangle comes in screen coordinates and the cell's in those of the grid, so one
  // is converted before they are compared.
  dlg_.grid.ScreenToClient(&editor);
  EXPECT_EQ(editor, cell);
  CString text;
  dlg_.grid.editor.GetWindowText(text);
  EXPECT_EQ(text, "值1");
  EXPECT_EQ(CWnd::GetFocus(), &dlg_.grid.editor);

  ASSERT_TRUE(Do("set", {"1001", "45#"})) << ScriptError();
  // This click takes the focus from the editor, so "45#" goes into cell 1,1 before the current
  // cell becomes 2,2. Row and column are given by index this time, not by text.
  ASSERT_TRUE(Do("click-cell", {"3115", "#2", "2"})) << ScriptError();
  EXPECT_EQ(dlg_.grid.GetItemText(1, 1), "45#");
  EXPECT_EQ(dlg_.grid.row, 2);
  EXPECT_EQ(dlg_.grid.column, 2);

  // Column 0 selects the row and starts no edit; below the last row nothing is stored.
  ASSERT_TRUE(Do("select", {"3115", "PARTPREFIX"})) << ScriptError();
  EXPECT_FALSE(dlg_.grid.editor.IsWindowVisible());
  EXPECT_EQ(dlg_.grid.row, 0);
  EXPECT_EQ(dlg_.grid.column, 0);
  // With three rows of 17 pixels below the header, y 150 meets none. The default still clears the
  // selection, but the handler returns before it touches row and column.
  dlg_.grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 150));
  EXPECT_EQ(dlg_.grid.row, 0);
  EXPECT_EQ(dlg_.grid.GetSelectedCount(), 0u);
}

}  // namespace

namespace {

// The picture of a report view shows the column titles and every visible cell's text, the
// selected row highlighted across its cells with full-row selection.
TEST_F(ListViewTest, ThePictureShowsTheHeaderAndTheCells) {
  Fill(3);
  List().SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  const std::string svg = mfc::WindowSvg(dlg_.m_hWnd);
  // The search includes the closing and opening brackets around a text, so it must be the whole
  // content of an element; a match inside an attribute or a longer text does not count.
  for (const char* text : {"名称", "值", "单位", "A0", "v1", "u2"})
    EXPECT_NE(svg.find(std::string(">") + text + "<"), std::string::npos) << text;
  // Row 1 (y 20 + 17) is highlighted in each of its three cells.
  for (const char* cell : {"x=\"0\" y=\"37\" width=\"80\"", "x=\"80\" y=\"37\" width=\"100\"",
                           "x=\"180\" y=\"37\" width=\"60\""})
    EXPECT_NE(svg.find(std::string(cell) + " height=\"17\" fill=\"#0078D7\""), std::string::npos) << cell;
}

}  // namespace

}  // namespace listview_test
