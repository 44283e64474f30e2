// Controls driven by code and by the scripted designer: the Win32 notification rules,
// sorted lists, radio groups, focus, subclassed controls and the designer's refusals.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace controls_test {

namespace {

// ControlsTest opens dialog 9201 for each test, shows it and empties the log. The dialog's
// handlers, and those of a subclassed button, append one line per notification to the shared
// Log(), so comparing the whole log checks which notifications came, how often and in what order.
// Do plays the designer and runs a step at once, while direct calls on the controls stand for
// program code; much of the file contrasts the two. DesignerRefusals reuses the same dialog for a
// table of steps that must fail.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9201 "控件" 0 0 300 200
BEGIN
  2001 LISTBOX          ""     10 10 100 80 LBS_SORT
  2002 LISTBOX          ""     120 10 100 80
  2003 COMBOBOX         ""     10 100 100 80 CBS_DROPDOWN
  2004 COMBOBOX         ""     120 100 100 80 CBS_DROPDOWNLIST CBS_SORT
  2005 EDITTEXT         ""     10 120 100 12
  2006 EDITTEXT         ""     120 120 100 12 ES_NUMBER
  2007 EDITTEXT         "只读" 230 120 60 12 ES_READONLY
  2010 AUTORADIOBUTTON  "甲"   10 140 40 10 WS_GROUP WS_TABSTOP
  2011 AUTORADIOBUTTON  "乙"   60 140 40 10
  2012 AUTORADIOBUTTON  "丙"   110 140 40 10
  2013 AUTOCHECKBOX     "选中" 160 140 40 10 WS_GROUP
  2014 AUTORADIOBUTTON  "丁"   210 140 40 10 WS_GROUP
  2020 PUSHBUTTON       "按钮" 10 160 50 14
  2021 PUSHBUTTON       "禁用" 70 160 50 14 WS_DISABLED
  2022 PUSHBUTTON       "隐藏" 130 160 50 14 NOT WS_VISIBLE
  -1   LTEXT            "说明" 190 160 40 8
  1    DEFPUSHBUTTON    "确定" 190 180 50 14
  2    PUSHBUTTON       "取消" 245 180 50 14
END
)", "controls_test");

// One log for the dialog and the button, so their lines interleave in the order of arrival. It
// outlives a test, which is why SetUp clears it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class CControlsDlg : public CDialog {
 public:
  CControlsDlg() : CDialog(9201) {}
  // Set by a test that wants the list of combo 2004 to stay empty until it is dropped down.
  bool fill_on_dropdown = false;

 protected:
  afx_msg void OnSelSorted() { Log().push_back("selchange 2001"); }
  afx_msg void OnSelPlain() { Log().push_back("selchange 2002"); }
  afx_msg void OnDblClk() { Log().push_back("dblclk 2002"); }
  afx_msg void OnComboSel() { Log().push_back("selchange 2004"); }
  afx_msg void OnComboOk() { Log().push_back("selendok 2004"); }
  afx_msg void OnComboCloseUp() { Log().push_back("closeup 2004"); }
  afx_msg void OnComboDrop() {
    Log().push_back("dropdown 2004");
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(2004));
    // The count is checked so that dropping the list down again does not add the two items twice.
    if (fill_on_dropdown && combo->GetCount() == 0) {
      combo->AddString("螺钉");
      combo->AddString("顶针");
    }
  }
  afx_msg void OnEditChangeCombo() { Log().push_back("editchange 2003"); }
  // Reads the combo's text while the notification is still running, so the log shows what a
  // handler finds at that moment and not what the edit holds later.
  afx_msg void OnSelEditCombo() {
    CString text;
    GetDlgItemText(2003, text);
    Log().push_back("selchange 2003 reads " + text.str());
  }
  afx_msg void OnUpdate2005() { Log().push_back("update 2005"); }
  afx_msg void OnChange2005() { Log().push_back("change 2005"); }
  // Logs who has the focus during the notification, which shows that it has already moved on; 0
  // stands for no window of this program.
  afx_msg void OnKill2005() {
    CWnd* focus = GetFocus();
    Log().push_back("killfocus 2005, focus on " + std::to_string(focus ? focus->GetDlgCtrlID() : 0));
  }
  afx_msg void OnSet2006() { Log().push_back("setfocus 2006"); }
  // Serves the ids 2010 to 2014 through one range entry, check box 2013 included; the id tells
  // them apart.
  afx_msg void OnRadio(UINT id) { Log().push_back("clicked " + std::to_string(id)); }
  afx_msg void OnButton() { Log().push_back("clicked 2020"); }
  DECLARE_MESSAGE_MAP()
};

// Edit 2005 reports losing the focus and edit 2006 gaining it, but not the reverse, and combo 2003
// has no entry for dropping down or closing. The expected logs depend on these gaps: a new entry
// here adds lines to them.
BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
  ON_LBN_SELCHANGE(2001, &CControlsDlg::OnSelSorted)
  ON_LBN_SELCHANGE(2002, &CControlsDlg::OnSelPlain)
  ON_LBN_DBLCLK(2002, &CControlsDlg::OnDblClk)
  ON_CBN_SELCHANGE(2004, &CControlsDlg::OnComboSel)
  ON_CBN_SELENDOK(2004, &CControlsDlg::OnComboOk)
  ON_CBN_CLOSEUP(2004, &CControlsDlg::OnComboCloseUp)
  ON_CBN_DROPDOWN(2004, &CControlsDlg::OnComboDrop)
  ON_CBN_EDITCHANGE(2003, &CControlsDlg::OnEditChangeCombo)
  ON_CBN_SELCHANGE(2003, &CControlsDlg::OnSelEditCombo)
  ON_EN_UPDATE(2005, &CControlsDlg::OnUpdate2005)
  ON_EN_CHANGE(2005, &CControlsDlg::OnChange2005)
  ON_EN_KILLFOCUS(2005, &CControlsDlg::OnKill2005)
  ON_EN_SETFOCUS(2006, &CControlsDlg::OnSet2006)
  ON_CONTROL_RANGE(BN_CLICKED, 2010, 2014, &CControlsDlg::OnRadio)
  ON_BN_CLICKED(2020, &CControlsDlg::OnButton)
END_MESSAGE_MAP()

// A button that sees its mouse messages first; it passes the release on only when asked to.
class CLoggingButton : public CButton {
 public:
  // When false, the release stops at this class and the base class never turns it into a click.
  bool pass_on = true;

 protected:
  // Logs before passing the message on, so its line precedes the "clicked 2020" that the base
  // handler brings about in the parent dialog.
  afx_msg void OnLButtonUp(UINT flags, CPoint point) {
    Log().push_back("button saw the release");
    if (pass_on) CButton::OnLButtonUp(flags, point);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLoggingButton, CButton)
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class ControlsTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9201));
    dlg_.ShowWindow(SW_SHOW);
    // Comes last, so that whatever creating and showing the dialog logs does not count in a test.
    Log().clear();
  }
  // The cast is unchecked and the pointer is dereferenced at once, so the id must be that of a
  // list box in the template; the same holds for Combo.
  CListBox& List(int id) { return *static_cast<CListBox*>(dlg_.GetDlgItem(id)); }
  CComboBox& Combo(int id) { return *static_cast<CComboBox*>(dlg_.GetDlgItem(id)); }
  // Copies the texts out in display order, so a test can compare the sorting as a whole.
  std::vector<std::string> Items(int id) {
    std::vector<std::string> items;
    for (int i = 0; i < List(id).GetCount(); ++i) {
      CString text;
      List(id).GetText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
  CControlsDlg dlg_;
};

// Item "丙" is named by its text and item 0 by its index. The double-click moves the selection from
// 2 to 0, which gives the second "selchange" ahead of the "dblclk".
TEST_F(ControlsTest, SelectionByCodeIsSilentButTheDesignersChoiceNotifies) {
  for (const char* item : {"甲", "乙", "丙"}) List(2002).AddString(item);
  EXPECT_EQ(List(2002).SetCurSel(1), 1);
  EXPECT_TRUE(Log().empty());
  ASSERT_TRUE(Do("select", {"2002", "丙"}));
  EXPECT_EQ(List(2002).GetCurSel(), 2);
  ASSERT_TRUE(Do("dblclick", {"2002", "#0"}));
  EXPECT_EQ(List(2002).GetCurSel(), 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchange 2002", "selchange 2002", "dblclk 2002"}));
}

TEST_F(ControlsTest, SortedListOrdersAsTheGbkCodePageAndInsertKeepsItsPlace) {
  for (const char* item : {"张三", "李四", "Zeta", "王五", "赵六", "阿大", "alpha"}) List(2001).AddString(item);
  // GBK places these surnames by their pinyin: a, li, wang, zhang, zhao. Plain UTF-8 bytes would
  // put 张 first and 阿 last. Case is ignored among the Latin items, or "Zeta" would come before
  // "alpha".
  EXPECT_EQ(Items(2001), (std::vector<std::string>{"alpha", "Zeta", "阿大", "李四", "王五", "张三", "赵六"}));
  List(2001).SetCurSel(3);
  EXPECT_EQ(List(2001).InsertString(0, "末尾"), 0);  // inserted where asked, even in a sorted list
  EXPECT_EQ(Items(2001).front(), "末尾");
  EXPECT_EQ(List(2001).GetCurSel(), 4);  // the selection moves with its item
  // The search starts at the top for -1, matches a prefix and ignores case: "ZE" finds "Zeta",
  // moved from 1 to 2 by the insertion.
  EXPECT_EQ(List(2001).FindString(-1, "ZE"), 2);
  EXPECT_EQ(List(2001).FindStringExact(-1, "李四"), 4);
  // Returns the number of items left, 7 of 8. The deleted item was the selected one, so no
  // selection remains.
  EXPECT_EQ(List(2001).DeleteString(4), 7);
  EXPECT_EQ(List(2001).GetCurSel(), -1);
}

TEST_F(ControlsTest, ComboSelectionDropsTheListDownFirst) {
  dlg_.fill_on_dropdown = true;
  // The combo is empty at this point, so the step can succeed only if the drop-down handler runs
  // before the item is looked up.
  ASSERT_TRUE(Do("select", {"2004", "顶针"}));
  CString text;
  Combo(2004).GetWindowText(text);
  EXPECT_EQ(text, "顶针");
  EXPECT_EQ(Log(), (std::vector<std::string>{"dropdown 2004", "selchange 2004", "selendok 2004", "closeup 2004"}));
  Log().clear();
  EXPECT_EQ(Combo(2004).SetCurSel(0), 0);  // by code: no notification
  EXPECT_TRUE(Log().empty());
}

// Our one departure from Win32, which copies the chosen item into a drop-down combo's edit only
// after the notification: its selection-change handler reads the item already, as the
// handlers expect.
TEST_F(ControlsTest, ADropDownCombosSelectionChangeReadsTheChosenItem) {
  for (const char* item : {"螺钉", "顶针"}) Combo(2003).AddString(item);
  // Puts another text into the edit first; otherwise the handler's reading would not prove that
  // the selection replaced it.
  ASSERT_TRUE(Do("set", {"2003", "自定义"}));
  Log().clear();
  ASSERT_TRUE(Do("select", {"2003", "顶针"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchange 2003 reads 顶针"}));
}

// Three characters in the edit give three pairs of update and change, while the three in the combo
// are reported by a single "editchange". The focus leaves 2005 before the combo's text changes,
// hence the "killfocus" between them.
TEST_F(ControlsTest, TypingSendsChangeNotifications) {
  ASSERT_TRUE(Do("set", {"2005", "项目一"}));
  ASSERT_TRUE(Do("set", {"2003", "自定义"}));
  CString text;
  dlg_.GetDlgItemText(2005, text);
  EXPECT_EQ(text, "项目一");
  dlg_.GetDlgItemText(2003, text);
  EXPECT_EQ(text, "自定义");
  // The edit hears of each of the three keystrokes.
  EXPECT_EQ(Log(), (std::vector<std::string>{"update 2005", "change 2005", "update 2005", "change 2005", "update 2005",
                                             "change 2005", "killfocus 2005, focus on 2003", "editchange 2003"}));
  Log().clear();
  dlg_.SetDlgItemText(2005, "由程序设置");  // WM_SETTEXT from code notifies too
  EXPECT_EQ(Log(), (std::vector<std::string>{"update 2005", "change 2005"}));
}

// The first step only brings the focus to 2005. In the second the loser is told before the winner,
// and by then GetFocus already names 2006.
TEST_F(ControlsTest, FocusMovesWithKillAndSetNotifications) {
  ASSERT_TRUE(Do("set", {"2005", "a"}));
  Log().clear();
  ASSERT_TRUE(Do("set", {"2006", "12"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"killfocus 2005, focus on 2006", "setfocus 2006"}));
  EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 2006);
}

// WS_GROUP starts a group at 2010, 2013 and 2014, so clicking 2011 clears 2010 and leaves 2014
// checked. The five lines of the log are three radio clicks and two on the check box, since the
// repeated "on" adds none.
TEST_F(ControlsTest, AutoRadioButtonsClearTheirGroupBeforeTheClick) {
  ASSERT_TRUE(Do("click", {"2010"}));
  ASSERT_TRUE(Do("check", {"2014"}));
  ASSERT_TRUE(Do("click", {"2011"}));
  EXPECT_EQ(dlg_.IsDlgButtonChecked(2010), BST_UNCHECKED);
  EXPECT_EQ(dlg_.IsDlgButtonChecked(2011), BST_CHECKED);
  EXPECT_EQ(dlg_.IsDlgButtonChecked(2014), BST_CHECKED);  // a group of its own
  ASSERT_TRUE(Do("check", {"2013", "on"}));
  ASSERT_TRUE(Do("check", {"2013", "on"}));  // already on: not clicked again
  EXPECT_EQ(dlg_.IsDlgButtonChecked(2013), BST_CHECKED);
  ASSERT_TRUE(Do("check", {"2013", "off"}));
  EXPECT_EQ(dlg_.IsDlgButtonChecked(2013), BST_UNCHECKED);
  EXPECT_EQ(Log(), (std::vector<std::string>{"clicked 2010", "clicked 2014", "clicked 2011", "clicked 2013",
                                             "clicked 2013"}));
  EXPECT_EQ(dlg_.GetCheckedRadioButton(2010, 2012), 2011);
  dlg_.CheckRadioButton(2010, 2012, 2012);  // by code: no notification
  EXPECT_EQ(dlg_.GetCheckedRadioButton(2010, 2012), 2012);
  // Still the five lines from the designer's steps, so CheckRadioButton moved the mark without a
  // notification.
  EXPECT_EQ(Log().size(), 5u);
}

TEST_F(ControlsTest, ASubclassedButtonSeesTheReleaseBeforeTheDefaultProcedure) {
  CLoggingButton button;
  ASSERT_TRUE(button.SubclassDlgItem(2020, &dlg_));
  ASSERT_TRUE(Do("click", {"2020"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"button saw the release", "clicked 2020"}));
  Log().clear();
  button.pass_on = false;  // kept from the default procedure: no click
  // The step succeeds although no click reaches the dialog: it answers for delivering the mouse
  // input, not for what the button makes of it.
  ASSERT_TRUE(Do("click", {"2020"}));
  EXPECT_EQ(Log(), std::vector<std::string>{"button saw the release"});
}

struct Refusal {
  const char* verb;
  std::vector<std::string> args;
  // The complete message, compared for equality, so a change of wording in the designer must be
  // repeated in the table.
  const char* error;
};

class DesignerRefusals : public ControlsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DesignerRefusals, FailTheScriptAndDoNothing) {
  List(2002).AddString("甲");
  // Puts the radio button on without a notification, so that the attempt to turn 2010 off meets
  // one that is checked and the log stays empty.
  dlg_.CheckDlgButton(2010, BST_CHECKED);
  Step("click", {"2020"});  // still queued: a failure empties the queue
  EXPECT_FALSE(Do(GetParam().verb, GetParam().args));
  EXPECT_EQ(ScriptError(), GetParam().error);
  EXPECT_TRUE(host::TheScript().Empty());
  // Empty because neither the refused step nor the click queued before it reached a handler.
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(List(2002).GetCurSel(), -1);
}

// The count of 17 leaves out the static text with id -1. The large numbers are picked for what 32
// bits would make of them: 4294967297 and -4294967295 would both become 1, the OK button, and
// "#4294967296" would become item 0, which exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerRefusals,
    ::testing::Values(Refusal{"click", {"2099"},
                              "dialog 9201 has no control 2099; of its 17 controls the nearest are 2013 (check box "
                              "\"选中\"), 2014 (radio button \"丁\"), 2020 (push button \"按钮\"), 2021 (push button "
                              "\"禁用\"), 2022 (push button \"隐藏\") (`controls` lists them all)"},
                      Refusal{"click", {"2021"}, "control 2021 of dialog 9201 is disabled"},
                      Refusal{"click", {"2022"}, "control 2022 of dialog 9201 is hidden"},
                      Refusal{"click", {"ok"}, "\"click\" needs a control id, found \"ok\""},
                      Refusal{"select", {"2002", "乙"}, "list 2002 of dialog 9201 has no item \"乙\"; it holds \"甲\""},
                      Refusal{"select", {"2002", "#1"}, "list 2002 of dialog 9201 has no item \"#1\"; it holds \"甲\""},
                      // Numbers outside int do not wrap round to another control or item.
                      Refusal{"click", {"4294967297"}, "\"click\" needs a control id, found \"4294967297\""},
                      Refusal{"click", {"-4294967295"}, "\"click\" needs a control id, found \"-4294967295\""},
                      Refusal{"select", {"2002", "#4294967296"},
                              "list 2002 of dialog 9201 has no item \"#4294967296\"; it holds \"甲\""},
                      Refusal{"move", {"4294967296", "0"}, "move needs two numbers: x y"},
                      Refusal{"select", {"2005", "甲"},
                              "control 2005 of dialog 9201 is not a list box, a combo box, a list view, a tree view "
                              "or a tab control"},
                      Refusal{"set", {"2002", "甲"}, "control 2002 of dialog 9201 is not an edit box"},
                      Refusal{"set", {"2004", "甲"}, "combo box 2004 of dialog 9201 is a drop-down list: choose an item with select"},
                      Refusal{"set", {"2006", "12a"}, "edit 2006 of dialog 9201 takes digits only"},
                      Refusal{"set", {"2007", "x"}, "edit 2007 of dialog 9201 is read-only"},
                      Refusal{"check", {"2020"}, "control 2020 of dialog 9201 is not a check box or a radio button"},
                      Refusal{"check", {"2010", "off"}, "radio button 2010 of dialog 9201 cannot be cleared by clicking it: check another one of its group"},
                      Refusal{"key", {"tab"}, "key takes enter or escape, found \"tab\""},
                      Refusal{"wave", {}, "unknown dialog verb \"wave\""}));

// A failed conversion returns 0, so only the flag tells it from a real zero. Surrounding blanks
// are allowed, but a sign in an unsigned reading, trailing letters or an empty text are not;
// 2147483648 is one more than a signed int holds.
TEST_F(ControlsTest, DialogItemNumbers) {
  struct Case {
    const char* text;
    BOOL is_signed;
    BOOL translated;
    UINT value;
  };
  const Case cases[] = {{"42", TRUE, TRUE, 42},      {" -7 ", TRUE, TRUE, static_cast<UINT>(-7)},
                        {"-7", FALSE, FALSE, 0},     {"4x", TRUE, FALSE, 0},
                        {"", TRUE, FALSE, 0},        {"4294967295", FALSE, TRUE, 4294967295u},
                        {"2147483648", TRUE, FALSE, 0}};
  for (const Case& c : cases) {
    dlg_.SetDlgItemText(2005, c.text);
    // Neither TRUE nor FALSE, so a call that leaves the flag untouched fails the comparison.
    BOOL translated = -1;
    EXPECT_EQ(dlg_.GetDlgItemInt(2005, &translated, c.is_signed), c.value) << c.text;
    EXPECT_EQ(translated, c.translated) << c.text;
  }
  dlg_.SetDlgItemInt(2005, static_cast<UINT>(-12));
  EXPECT_EQ(dlg_.GetDlgItemInt(2005), static_cast<UINT>(-12));
}

TEST_F(ControlsTest, AMinimisedDialogCannotBeActedOnUntilRestored) {
  ASSERT_TRUE(Do("minimize"));
  EXPECT_TRUE(dlg_.IsIconic());
  EXPECT_FALSE(Do("click", {"2020"}));
  EXPECT_EQ(ScriptError(), "dialog 9201 is minimised");
  // Removes the expected refusal, so that the steps after it start without a recorded error.
  host::TheScript().ClearError();
  ASSERT_TRUE(Do("restore"));
  EXPECT_FALSE(dlg_.IsIconic());
  EXPECT_TRUE(Do("click", {"2020"}));
}

}  // namespace

}  // namespace controls_test
