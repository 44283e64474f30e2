// The tree view: a folder tree three levels deep, the path from the selected item up to
// the root as the add-in's load dialogs build it, the selection notifications and their
// actions (code, mouse, deletion), expansion, item heights and the fixed layout, the
// insertion orders, and the designer's paths.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace treeview_test {
namespace {

// Runs two tree views in one dialog and checks what they store, report and lay out. The fixture
// fills tree 2038 with eight items and keeps their handles, while 2039 stays empty for tests that
// need their own items or a tree without lines at the root. Notifications from both trees reach
// the same handlers, which turn them into short texts in a static log. Tests compare the log as a
// whole, so they clear it after any preparation that notifies. Changes come either from code
// through CTreeCtrl or from the designer through Do, and the two notify differently.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9811 "载入模架" 0 0 300 200
BEGIN
  2038 TREEVIEW      ""     7 7 120 150 TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT TVS_SHOWSELALWAYS
  2039 TREEVIEW      ""     140 7 120 150 TVS_HASBUTTONS TVS_HASLINES
  1    DEFPUSHBUTTON "确定" 240 180 50 14
END
)",
                                        "treeview_test");

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The cast relies on the message map, which passes on notifications from ids 2038 to 2039 only,
// and both are tree views in the template.
CTreeCtrl& TreeOf(const NMHDR* h) { return *static_cast<CTreeCtrl*>(CWnd::FromHandle(h->hwndFrom)); }

// A null item gives an empty text, so a selection that starts from nothing is logged as "->2525".
std::string TextOf(const NMHDR* h, HTREEITEM item) { return TreeOf(h).GetItemText(item).str(); }

class CTreeDlg : public CDialog {
 public:
  CTreeDlg() : CDialog(9811) {}
  // Both flags become the result of a handler, where a nonzero value stops what the control was
  // about to do: the change of selection, or the handling of the click.
  bool refuse_selection = false;
  bool swallow_clicks = false;

 protected:
  // Writes the name, the action's number and the old and new item, as in "selchanging 1
  // 2525->大水口". The action is 0 when code selects and 1 for the mouse. The cast is valid because
  // an NMTREEVIEW begins with its NMHDR.
  std::string Change(const char* what, NMHDR* h) {
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(h);
    return std::string(what) + " " + std::to_string(nm->action) + " " + TextOf(h, nm->itemOld.hItem) + "->" +
           TextOf(h, nm->itemNew.hItem);
  }
  void OnSelChanging(UINT, NMHDR* h, LRESULT* result) {
    Log().push_back(Change("selchanging", h));
    *result = refuse_selection;
  }
  void OnSelChanged(UINT, NMHDR* h, LRESULT*) { Log().push_back(Change("selchanged", h)); }
  void OnExpanding(UINT, NMHDR* h, LRESULT*) { Log().push_back(Expansion("expanding", h)); }
  void OnExpanded(UINT, NMHDR* h, LRESULT*) { Log().push_back(Expansion("expanded", h)); }
  // The item concerned is in itemNew; "+" stands for expanding and "-" for collapsing.
  static std::string Expansion(const char* what, NMHDR* h) {
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(h);
    return std::string(what) + (nm->action == TVE_EXPAND ? " + " : " - ") + TextOf(h, nm->itemNew.hItem);
  }
  // A deletion names its item in itemOld. The item can still be read while the notification runs;
  // afterwards its handle gives an empty text.
  void OnDelete(UINT, NMHDR* h, LRESULT*) {
    Log().push_back("delete " + TextOf(h, reinterpret_cast<const NMTREEVIEW*>(h)->itemOld.hItem));
  }
  void OnClick(UINT, NMHDR* h, LRESULT* result) {
    // Logs the selection at the moment of the click, which shows whether the click is reported
    // before or after the selection moves.
    Log().push_back("click, selected " + TreeOf(h).GetItemText(TreeOf(h).GetSelectedItem()).str());
    *result = swallow_clicks;
  }
  void OnDblClk(UINT, NMHDR*, LRESULT*) { Log().push_back("dblclk"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeDlg, CDialog)
ON_NOTIFY_RANGE(TVN_SELCHANGING, 2038, 2039, &CTreeDlg::OnSelChanging)
ON_NOTIFY_RANGE(TVN_SELCHANGED, 2038, 2039, &CTreeDlg::OnSelChanged)
ON_NOTIFY_RANGE(TVN_ITEMEXPANDING, 2038, 2039, &CTreeDlg::OnExpanding)
ON_NOTIFY_RANGE(TVN_ITEMEXPANDED, 2038, 2039, &CTreeDlg::OnExpanded)
ON_NOTIFY_RANGE(TVN_DELETEITEM, 2038, 2039, &CTreeDlg::OnDelete)
ON_NOTIFY_RANGE(NM_CLICK, 2038, 2039, &CTreeDlg::OnClick)
ON_NOTIFY_RANGE(NM_DBLCLK, 2038, 2039, &CTreeDlg::OnDblClk)
END_MESSAGE_MAP()

// The folder path of the selected item as the add-in's load and save dialogs build it:
// "\" and the text in front, up through the parents until an empty text (above the top
// item there is none), the first "\" dropped and the base in front.
std::string FolderPath(CTreeCtrl& tree, const std::string& base) {
  std::string path;
  HTREEITEM item = tree.GetSelectedItem();
  while (true) {
    // Reading a null item is what ends the loop: above a top item, or with nothing selected, the
    // text is empty. An item whose own text is empty would end the path early too.
    const std::string text = tree.GetItemText(item).str();
    // The text goes in front of what is there: for 2525 the path grows from "\2525" to "\大水口\2525"
    // and "\HASCO\大水口\2525", and the last round adds one more "\".
    path = "\\" + text + path;
    if (text.empty()) break;
    item = tree.GetNextItem(item, TVGN_PARENT);
  }
  // The loop body runs at least once, so path holds at least one "\" and substr(1) is within
  // range. With no selection, path is just "\" and the result is the base alone.
  return base + path.substr(1);
}

class TreeViewTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9811));
    dlg_.ShowWindow(SW_SHOW);
    CTreeCtrl& tree = Tree();
    // Builds HASCO with 大水口 (2020, 2525) and 细水口 (3030), then LKM with a 大水口 of its own. The
    // repeated text means that an item can be told apart only by its handle or its full path.
    hasco_ = tree.InsertItem("HASCO", 2, 2);
    hasco_gate_ = tree.InsertItem("大水口", 2, 2, hasco_);
    s2020_ = tree.InsertItem("2020", 2, 2, hasco_gate_);
    s2525_ = tree.InsertItem("2525", 2, 2, hasco_gate_);
    pin_gate_ = tree.InsertItem("细水口", 2, 2, hasco_);
    s3030_ = tree.InsertItem("3030", 2, 2, pin_gate_);
    lkm_ = tree.InsertItem("LKM", 2, 2);
    lkm_gate_ = tree.InsertItem("大水口", 2, 2, lkm_);
    tree.SetItemData(hasco_, 11);
    Log().clear();
  }
  CTreeCtrl& Tree(int id = 2038) { return *static_cast<CTreeCtrl*>(dlg_.GetDlgItem(id)); }
  std::string Text(HTREEITEM item) { return Tree().GetItemText(item).str(); }
  // A null parent lists the top items. The id must name the tree the parent belongs to, because a
  // handle is valid only in its own tree.
  std::vector<std::string> Children(HTREEITEM parent, int id = 2038) {
    std::vector<std::string> texts;
    for (HTREEITEM c = Tree(id).GetChildItem(parent); c; c = Tree(id).GetNextSiblingItem(c))
      texts.push_back(Tree(id).GetItemText(c).str());
    return texts;
  }
  CTreeDlg dlg_;
  HTREEITEM hasco_ = nullptr, hasco_gate_ = nullptr, s2020_ = nullptr, s2525_ = nullptr, pin_gate_ = nullptr,
            s3030_ = nullptr, lkm_ = nullptr, lkm_gate_ = nullptr;
};

TEST_F(TreeViewTest, ItemsKnowTheirParentsChildrenSiblingsAndData) {
  CTreeCtrl& tree = Tree();
  EXPECT_EQ(tree.GetCount(), 8u);
  EXPECT_EQ(tree.GetRootItem(), hasco_);
  EXPECT_EQ(Children(nullptr), (std::vector<std::string>{"HASCO", "LKM"}));
  EXPECT_EQ(Children(hasco_), (std::vector<std::string>{"大水口", "细水口"}));
  EXPECT_EQ(tree.GetParentItem(s2525_), hasco_gate_);
  EXPECT_EQ(tree.GetParentItem(hasco_), nullptr);
  EXPECT_EQ(tree.GetPrevSiblingItem(pin_gate_), hasco_gate_);
  EXPECT_EQ(tree.GetNextSiblingItem(lkm_), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(pin_gate_));
  EXPECT_FALSE(tree.ItemHasChildren(s3030_));
  EXPECT_EQ(tree.GetItemData(hasco_), 11u);
  int image = 0, selected = 0;
  ASSERT_TRUE(tree.GetItemImage(s2020_, image, selected));
  EXPECT_EQ(image, 2);
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(tree.SetItemText(s3030_, "3035"));
  EXPECT_EQ(Text(s3030_), "3035");
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(Text(nullptr), "");  // no item, no fault
}

TEST_F(TreeViewTest, InsertionGoesFirstLastSortedOrAfterAnItem) {
  CTreeCtrl& tree = Tree(2039);
  HTREEITEM top = tree.InsertItem("规格");
  for (const char* text : {"张三", "阿大", "李四"}) tree.InsertItem(text, top, TVI_SORT);
  // The three go in unsorted and come out in the order of their pronunciation (a, li, zhang).
  // Comparing Unicode code points would put 张三 first and 阿大 last.
  EXPECT_EQ(Children(top, 2039), (std::vector<std::string>{"阿大", "李四", "张三"}));
  HTREEITEM first = tree.InsertItem("首", top, TVI_FIRST);
  tree.InsertItem("次", top, first);
  tree.InsertItem("末", top);
  // TVI_SORT affected only the items inserted with it: 次 follows the item given, and 末, inserted
  // without a position, goes to the end.
  EXPECT_EQ(Children(top, 2039), (std::vector<std::string>{"首", "次", "阿大", "李四", "张三", "末"}));
  EXPECT_EQ(tree.InsertItem("错", hasco_, first), nullptr);  // an item of another tree
  EXPECT_EQ(mfc::UiFaults().size(), 1u);
  mfc::ClearUiFaults();
}

TEST_F(TreeViewTest, ThePathOfTheSelectedItemRunsUpToTheRoot) {
  // Nothing is selected yet, so the base comes back without a trailing "\".
  EXPECT_EQ(FolderPath(Tree(), "D:\\lib\\moldbase"), "D:\\lib\\moldbase");
  ASSERT_TRUE(Tree().SelectItem(s2525_));
  EXPECT_EQ(FolderPath(Tree(), "D:\\lib\\moldbase"), "D:\\lib\\moldbase\\HASCO\\大水口\\2525");
  ASSERT_TRUE(Tree().SelectItem(lkm_));
  EXPECT_EQ(FolderPath(Tree(), "D:\\lib\\moldbase"), "D:\\lib\\moldbase\\LKM");
}

TEST_F(TreeViewTest, CodeSelectsWithTheUnknownActionAndTheDesignerByMouse) {
  ASSERT_TRUE(Tree().SelectItem(s2525_));
  // The parents open (TVM_EXPAND's first time: notified) so that the item shows.
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 0 ->2525", "expanding + HASCO", "expanded + HASCO",
                                             "expanding + 大水口", "expanded + 大水口", "selchanged 0 ->2525"}));
  Log().clear();
  ASSERT_TRUE(Tree().SelectItem(s2525_));  // the selected item again: nothing
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Tree().GetItemState(s2525_, TVIS_SELECTED), TVIS_SELECTED);

  // The path picks the 大水口 under LKM and not the one under HASCO. LKM is opened first, as an item
  // has to show before it can be clicked.
  ASSERT_TRUE(Do("select", {"2038", "LKM/大水口"})) << ScriptError();
  // NM_CLICK comes before the selection moves, as in Win32.
  EXPECT_EQ(Log(), (std::vector<std::string>{"expanding + LKM", "expanded + LKM", "click, selected 2525",
                                             "selchanging 1 2525->大水口", "selchanged 1 2525->大水口"}));
  EXPECT_EQ(Tree().GetSelectedItem(), lkm_gate_);
  EXPECT_EQ(Tree().GetItemState(s2525_, TVIS_SELECTED), 0u);
  // The click also moves the focus to the tree.
  EXPECT_EQ(CWnd::GetFocus(), &Tree());
}

TEST_F(TreeViewTest, AHandlerMayRefuseTheSelectionOrTheClick) {
  dlg_.refuse_selection = true;
  EXPECT_FALSE(Tree().SelectItem(lkm_));
  // The designer's action counts as done even when the handler refuses, so the refusal shows only
  // in the selection.
  ASSERT_TRUE(Do("select", {"2038", "HASCO"})) << ScriptError();
  EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
  dlg_.refuse_selection = false;
  dlg_.swallow_clicks = true;
  Log().clear();
  ASSERT_TRUE(Do("select", {"2038", "HASCO"})) << ScriptError();
  // With the click swallowed, the selection is not even attempted: no selchanging follows.
  EXPECT_EQ(Log(), (std::vector<std::string>{"click, selected "}));
  EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
}

TEST_F(TreeViewTest, CodeExpandsWithNotificationsOnlyTheFirstTimeButTheDesignerEveryTime) {
  CTreeCtrl& tree = Tree();
  EXPECT_TRUE(tree.Expand(hasco_, TVE_EXPAND));
  EXPECT_TRUE(tree.Expand(hasco_, TVE_COLLAPSE));
  EXPECT_TRUE(tree.Expand(hasco_, TVE_TOGGLE));
  EXPECT_FALSE(tree.Expand(s2020_, TVE_EXPAND));  // nothing to expand
  // Only the first expansion is logged. The collapse and the toggle after it are silent because
  // the item then carries TVIS_EXPANDEDONCE.
  EXPECT_EQ(Log(), (std::vector<std::string>{"expanding + HASCO", "expanded + HASCO"}));
  EXPECT_EQ(tree.GetItemState(hasco_, TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);

  tree.Expand(hasco_, TVE_COLLAPSE);
  Log().clear();
  ASSERT_TRUE(Do("expand", {"2038", "HASCO"})) << ScriptError();
  // The expansion just before left HASCO open, so this toggle closes it. The log shows the parts
  // of a double click: a click that selects, then the double click, then the collapse.
  ASSERT_TRUE(Do("dblclick", {"2038", "HASCO"})) << ScriptError();  // a double click toggles it
  EXPECT_EQ(Log(), (std::vector<std::string>{"expanding + HASCO", "expanded + HASCO", "click, selected ",
                                             "selchanging 1 ->HASCO", "selchanged 1 ->HASCO", "dblclk",
                                             "expanding - HASCO", "expanded - HASCO"}));
  EXPECT_EQ(tree.GetItemState(hasco_, TVIS_EXPANDED), 0u);
}

TEST_F(TreeViewTest, CollapsingAnItemAboveTheSelectionSelectsIt) {
  // Selecting 3030 opens HASCO and 细水口, so the collapse below has something to close and is itself
  // silent.
  Tree().SelectItem(s3030_);
  Log().clear();
  Tree().Expand(hasco_, TVE_COLLAPSE);
  // The selection may not stay on an item that no longer shows, so it moves up to the collapsed
  // one.
  EXPECT_EQ(Tree().GetSelectedItem(), hasco_);
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 0 3030->HASCO", "selchanged 0 3030->HASCO"}));
}

TEST_F(TreeViewTest, DeletingTheSelectionMovesItAndDeletedHandlesAreNoItems) {
  CTreeCtrl& tree = Tree();
  tree.SelectItem(s2020_);
  Log().clear();
  EXPECT_TRUE(tree.DeleteItem(s2020_));
  // The selection moves to the next sibling before the item is deleted, so both items can still be
  // named in the notifications.
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 0 2020->2525", "selchanged 0 2020->2525", "delete 2020"}));
  EXPECT_EQ(tree.GetCount(), 7u);

  EXPECT_EQ(Text(s2020_), "");
  EXPECT_EQ(tree.GetParentItem(s2020_), nullptr);
  EXPECT_FALSE(tree.SelectItem(s2020_));
  // One fault each for reading the text, asking for the parent and selecting with the dead handle.
  EXPECT_EQ(mfc::UiFaults().size(), 3u);
  mfc::ClearUiFaults();

  Log().clear();
  EXPECT_TRUE(tree.DeleteAllItems());
  // The top items go one after the other, each with its children before itself. The selection
  // leaves the whole HASCO branch at once, from 2525 to LKM, and becomes empty when LKM goes as
  // well.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"selchanging 0 2525->LKM", "selchanged 0 2525->LKM", "delete 2525",
                                      "delete 大水口", "delete 3030", "delete 细水口", "delete HASCO",
                                      "selchanging 0 LKM->", "selchanged 0 LKM->", "delete 大水口", "delete LKM"}));
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeViewTest, ItemHeightsAndTheLayoutOfRows) {
  CTreeCtrl& tree = Tree();
  EXPECT_EQ(tree.GetItemHeight(), 16);
  // SetItemHeight returns the height that was in force before.
  EXPECT_EQ(tree.SetItemHeight(20), 16);
  EXPECT_EQ(tree.GetItemHeight(), 20);
  tree.SetItemHeight(19);
  EXPECT_EQ(tree.GetItemHeight(), 18);  // rounded down to an even height
  tree.ModifyStyle(0, TVS_NONEVENHEIGHT);
  tree.SetItemHeight(19);
  EXPECT_EQ(tree.GetItemHeight(), 19);
  // The rectangles and points below count on rows of 18 pixels: row 0 from 0 to 18, row 1 from 18
  // to 36.
  tree.SetItemHeight(18);

  // Collapsed, the roots are rows 0 and 1; with lines at the root they are one indent (19) in.
  CRect r;
  ASSERT_TRUE(tree.GetItemRect(lkm_, r, TRUE));
  // The label is as wide as its text, three characters of 6 pixels, plus 6: it runs from 19 to 43.
  EXPECT_EQ(r, CRect(19, 18, 19 + 3 * 6 + 6, 36));
  ASSERT_TRUE(tree.GetItemRect(lkm_, r, FALSE));
  // With FALSE the rectangle is the whole row across the client area, 120 * 6 / 4 = 180 pixels
  // wide.
  EXPECT_EQ(r, CRect(0, 18, 180, 36));
  EXPECT_FALSE(tree.GetItemRect(s2020_, r, TRUE));  // its parents are collapsed

  UINT flags = 0;
  // y = 20 is in row 1, LKM. Along it, x = 5 is in the indent with the button, 25 is within the
  // label (19 to 43) and 100 is right of it. y = 40 is below the last row.
  EXPECT_EQ(tree.HitTest(CPoint(5, 20), &flags), lkm_);
  EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
  EXPECT_EQ(tree.HitTest(CPoint(25, 20), &flags), lkm_);
  EXPECT_EQ(flags, TVHT_ONITEMLABEL);
  EXPECT_EQ(tree.HitTest(CPoint(100, 20), &flags), lkm_);
  EXPECT_EQ(flags, TVHT_ONITEMRIGHT);
  EXPECT_EQ(tree.HitTest(CPoint(25, 40), &flags), nullptr);
  EXPECT_EQ(flags, TVHT_NOWHERE);

  // An image list puts the image (and a 3-pixel gap) before the label.
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0));
  tree.SetImageList(&images, TVSIL_NORMAL);
  ASSERT_TRUE(tree.GetItemRect(lkm_, r, TRUE));
  EXPECT_EQ(r.left, 19 + 16 + 3);
  EXPECT_EQ(tree.HitTest(CPoint(25, 20), &flags), lkm_);
  // The same point that hit the label before now hits the image, which takes 19 to 35.
  EXPECT_EQ(flags, TVHT_ONITEMICON);
  // The local image list is destroyed at the end of the test, before the tree, so it is detached
  // here.
  tree.SetImageList(nullptr, TVSIL_NORMAL);

  // Without lines at the root, the roots start at the left edge and have no button.
  HTREEITEM top = Tree(2039).InsertItem("规格");
  // The child matters: an item with children would have a button if the tree had lines at its
  // root.
  Tree(2039).InsertItem("M8", top);
  ASSERT_TRUE(Tree(2039).GetItemRect(top, r, TRUE));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(Tree(2039).HitTest(CPoint(2, 5), &flags), top);
  EXPECT_EQ(flags, TVHT_ONITEMLABEL);
}

TEST_F(TreeViewTest, TheDesignersPathsMayHoldSlashesAndPositions) {
  CTreeCtrl& tree = Tree(2039);
  HTREEITEM screws = tree.InsertItem("螺钉");
  tree.InsertItem("M6", screws);
  HTREEITEM m8 = tree.InsertItem("M8/M10", screws);
  // The text "M8/M10" contains the separator itself, so the rest of a path must also be tried as
  // one whole text.
  ASSERT_TRUE(Do("select", {"2039", "螺钉/M8/M10"})) << ScriptError();
  EXPECT_EQ(tree.GetSelectedItem(), m8);
  // Steps may be zero-based positions mixed with texts: #0 is HASCO, #1 its second child 细水口.
  ASSERT_TRUE(Do("select", {"2038", "#0/#1/3030"})) << ScriptError();
  EXPECT_EQ(Tree().GetSelectedItem(), s3030_);

  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // 4294967296 is 2 to the power of 32 and would become 0 in 32 bits; the path would then name the
  // existing item 3030, so a wrong conversion would show as a success.
  const Case cases[] = {
      {{"2038", "HASCO/无"}, "tree view 2038 of dialog 9811 has no item \"HASCO/无\""},
      {{"2038", "大水口"}, "tree view 2038 of dialog 9811 has no item \"大水口\""},  // not a top item
      {{"2038", "#5"}, "tree view 2038 of dialog 9811 has no item \"#5\""},
      // Not item 0 by wrapping round: a step outside int names no item.
      {{"2038", "#4294967296/#1/3030"}, "tree view 2038 of dialog 9811 has no item \"#4294967296/#1/3030\""},
      {{"2038", ""}, "tree view 2038 of dialog 9811: a tree item is named by its path from a top item, as \"A/B\""},
  };
  for (const Case& c : cases) {
    // Clears the error of the case before, so that the message checked belongs to this one.
    host::TheScript().ClearError();
    EXPECT_FALSE(Do("select", c.args));
    EXPECT_NE(ScriptError().find(c.error), std::string::npos) << ScriptError();
  }
  host::TheScript().ClearError();
  // The path is right and the item exists; it fails because 2020 has no children.
  EXPECT_FALSE(Do("expand", {"2038", "HASCO/大水口/2020"}));
  EXPECT_NE(ScriptError().find("has nothing to expand"), std::string::npos) << ScriptError();
  host::TheScript().ClearError();
}

}  // namespace
}  // namespace treeview_test
