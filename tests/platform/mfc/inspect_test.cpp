// What a dialog holds, written out for a script writer: the controls with their kinds, texts,
// states and items, every row and column of a list, the errors that name what does exist,
// and the note when a dialog changes back a value the designer typed.
#include "mfc/inspect.h"

#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace inspect_test {
namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9371 "查看" 0 0 400 260
BEGIN
  -1   LTEXT            "宽度"   10 10 30 8
  2005 EDITTEXT         ""       45 10 60 12
  2006 EDITTEXT         "只读"   110 10 60 12 ES_READONLY
  2007 AUTOCHECKBOX     "选中"   180 10 40 10
  2008 PUSHBUTTON       "禁用"   230 10 40 14 WS_DISABLED
  2009 COMBOBOX         ""       10 30 100 80 CBS_DROPDOWNLIST
  2010 LISTVIEW         ""       10 50 300 80 LVS_REPORT
  2011 TREEVIEW         ""       10 140 150 80
  2012 EDITTEXT         ""       170 140 60 12
  1    DEFPUSHBUTTON    "确定"   290 230 50 14
  2    PUSHBUTTON       "取消"   345 230 50 14
END
)",
                                        "inspect_test");

// A dialog that puts back the width when the typed one is not a positive number, as the
// mold-base definition does, and cuts what is typed into 2012 to two characters at once.
class CInspectDlg : public CDialog {
 public:
  CInspectDlg() : CDialog(9371) {}

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(2005, "250");
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(2009));
    for (const char* item : {"大水口", "细水口", "热流道"}) combo->AddString(item);
    combo->SetCurSel(1);
    CListCtrl* list = static_cast<CListCtrl*>(GetDlgItem(2010));
    list->SetExtendedStyle(LVS_EX_CHECKBOXES);
    list->InsertColumn(0, "模型名称", LVCFMT_LEFT, 120);
    list->InsertColumn(1, "材质", LVCFMT_LEFT, 60);
    list->InsertItem(0, "A_PLATE");
    list->SetItemText(0, 1, "P20");
    list->InsertItem(1, "B_PLATE");
    list->SetItemState(1, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    CTreeCtrl* tree = static_cast<CTreeCtrl*>(GetDlgItem(2011));
    HTREEITEM hasco = tree->InsertItem("HASCO");
    tree->InsertItem("大水口", hasco);
    TVINSERTSTRUCT later{};
    later.hParent = TVI_ROOT;
    later.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    later.item.pszText = const_cast<char*>("LKM");
    later.item.cChildren = 1;
    tree->InsertItem(&later);
    return TRUE;
  }
  afx_msg void OnKillWidth() {
    CString text;
    GetDlgItemText(2005, text);
    if (atof(text.str().c_str()) <= 0) SetDlgItemText(2005, "250");
  }
  afx_msg void OnChangeShort() {
    CString text;
    GetDlgItemText(2012, text);
    if (text.GetLength() > 2) SetDlgItemText(2012, text.Left(2));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CInspectDlg, CDialog)
ON_EN_KILLFOCUS(2005, &CInspectDlg::OnKillWidth)
ON_EN_CHANGE(2012, &CInspectDlg::OnChangeShort)
END_MESSAGE_MAP()

class InspectTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9371));
    dlg_.ShowWindow(SW_SHOW);
    host::TheJournal().Clear();
  }
  HWND Control(int id) { return dlg_.GetDlgItem(id)->GetSafeHwnd(); }
  CInspectDlg dlg_;
};

TEST_F(InspectTest, ControlsAreListedWithKindTextStateAndItems) {
  EXPECT_EQ(mfc::DescribeDialog(dlg_.GetSafeHwnd()), "dialog 9371 \"查看\"");
  const std::vector<std::string> expected = {
      "-1     label  \"宽度\"",
      "2005   edit  \"250\"",
      "2006   edit  \"只读\"  (read-only)",
      "2007   check box  \"选中\"  (not checked)",
      "2008   push button  \"禁用\"  (disabled)",
      "2009   drop-down list  \"细水口\"  3 items",
      "         #0 \"大水口\"",
      "         #1 \"细水口\"  selected",
      "         #2 \"热流道\"",
      "2010   list view (report)  2 rows, 2 columns",
      "         #0 \"A_PLATE\"  not checked",
      "         #1 \"B_PLATE\"  selected  checked",
      "2011   tree view  3 items",
      "         #0 \"HASCO\"",
      "           #0 \"大水口\"",
      "         #1 \"LKM\"  (its items come when it is expanded)",
      "2012   edit  \"\"",
      "1      default button  \"确定\"",
      "2      push button  \"取消\"",
  };
  EXPECT_EQ(mfc::DescribeControls(dlg_.GetSafeHwnd()), expected);
}

TEST_F(InspectTest, AListShowsEveryRowAndColumnAndOtherControlsHoldNone) {
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(mfc::DescribeItems(Control(2010), &lines, &error)) << error;
  EXPECT_EQ(lines, (std::vector<std::string>{"columns: 模型名称 | 材质", "#0 A_PLATE | P20  not checked",
                                             "#1 B_PLATE |   selected  checked"}));
  ASSERT_TRUE(mfc::DescribeItems(Control(2011), &lines, &error)) << error;
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_FALSE(mfc::DescribeItems(Control(2005), &lines, &error));
  EXPECT_EQ(error,
            "control 2005 (edit) holds no items: a list box, combo box, list view, tree view or tab control "
            "does");
  // Reading changed nothing: the tree was not expanded, nothing was chosen.
  EXPECT_TRUE(DialogJournal().empty());
}

// A step that names what is not there says what is.
TEST_F(InspectTest, ErrorsNameTheControlsAndItemsThatExist) {
  struct Case {
    const char* verb;
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {"click",
       {"2051"},
       "dialog 9371 has no control 2051; its controls are 2005 (edit \"250\"), 2006 (edit \"只读\"), "
       "2007 (check box \"选中\"), 2008 (push button \"禁用\"), 2009 (drop-down list \"细水口\"), "
       "2010 (list view), 2011 (tree view), 2012 (edit), 1 (default button \"确定\"), 2 (push button "
       "\"取消\")"},
      {"select",
       {"2009", "细水"},
       "combo box 2009 of dialog 9371 has no item \"细水\"; it holds \"大水口\", \"细水口\" and "
       "\"热流道\""},
      {"select",
       {"2010", "C_PLATE"},
       "list view 2010 of dialog 9371 has no item \"C_PLATE\"; it holds \"A_PLATE\" and "
       "\"B_PLATE\""},
      {"click-cell",
       {"2010", "#0", "供应商"},
       "list view 2010 of dialog 9371 has no column \"供应商\"; its columns are "
       "\"模型名称\" and \"材质\""},
      {"select",
       {"2011", "HASCO/细水口"},
       "tree view 2011 of dialog 9371 has no item \"HASCO/细水口\"; under \"HASCO\" "
       "it holds \"大水口\""},
      {"select", {"2011", "DME"}, "tree view 2011 of dialog 9371 has no item \"DME\"; it holds \"HASCO\" and \"LKM\""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Do(c.verb, c.args)) << c.error;
    EXPECT_EQ(ScriptError(), c.error);
    host::TheScript().ClearError();
  }
  // Many items: the nearest ones, and the step that prints them all.
  CComboBox* combo = static_cast<CComboBox*>(dlg_.GetDlgItem(2009));
  for (int i = 0; i < 20; ++i) combo->AddString(("M" + std::to_string(i)).c_str());
  EXPECT_FALSE(Do("select", {"2009", "M21"}));
  EXPECT_EQ(ScriptError(),
            "combo box 2009 of dialog 9371 has no item \"M21\"; it holds 23 items, the nearest \"M1\", "
            "\"M2\" or \"M11\" (`list 2009` prints them all)");
}

// The designer types a width the dialog does not take: when the edit loses the focus the
// dialog puts its own back, and the journal says so once; a width it takes is no news.
TEST_F(InspectTest, AValueTheDialogPutsBackIsNoted) {
  auto notes = [] { return Journal(host::JournalKind::Note); };
  for (const char* typed : {"abc", "0", "-50"}) {
    ASSERT_TRUE(Do("set", {"2005", typed}));
    EXPECT_TRUE(notes().empty()) << "the edit has the focus still";
    ASSERT_TRUE(Do("check", {"2007"}));
    EXPECT_EQ(notes(), (std::vector<std::string>{std::string("2005 holds \"250\", not the typed \"") + typed + "\""}));
    host::TheJournal().Clear();
    ASSERT_TRUE(Do("check", {"2007", "off"}));
    EXPECT_TRUE(notes().empty()) << "noted once";
  }
  ASSERT_TRUE(Do("set", {"2005", "230"}));
  ASSERT_TRUE(Do("click", {"2"}));
  EXPECT_TRUE(notes().empty());
  // A text changed while it is typed is noted as soon as the typing ends.
  CInspectDlg other;
  ASSERT_TRUE(other.Create(9371));
  other.ShowWindow(SW_SHOW);
  ASSERT_TRUE(Do("set", {"2012", "abc"}));
  EXPECT_EQ(notes(), (std::vector<std::string>{"2012 holds \"ab\", not the typed \"abc\""}));
}

}  // namespace
}  // namespace inspect_test
