// Data exchange: the notification lockout, the combo box prefix rule, number failures,
// validation, radio groups and subclassing through DDX_Control.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace ddx_test {

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9501 "数据交换" 0 0 300 200
BEGIN
  5000 EDITTEXT        ""  10 10 100 12
  5001 EDITTEXT        ""  10 30 100 12
  5002 EDITTEXT        ""  10 50 100 12
  5003 EDITTEXT        ""  10 70 100 12
  5010 COMBOBOX        ""  150 10 100 80 CBS_DROPDOWNLIST
  5011 COMBOBOX        ""  150 30 100 80 CBS_DROPDOWN
  5020 AUTORADIOBUTTON "甲" 150 60 30 10 WS_GROUP
  5021 AUTORADIOBUTTON "乙" 185 60 30 10
  5022 AUTORADIOBUTTON "丙" 220 60 30 10
  5023 AUTOCHECKBOX    "选" 150 75 30 10 WS_GROUP
  5030 LISTBOX         ""  150 90 100 60
  5040 PUSHBUTTON      "绑定" 10 90 50 14
  ITEM 5010 "M12 螺钉"
  ITEM 5010 "m8 螺钉"
  ITEM 5010 "顶针"
  ITEM 5011 "顶针板"
  ITEM 5011 "推板"
  ITEM 5030 "一"
  ITEM 5030 "二"
END
)", "ddx_test");

class CBoundButton : public CButton {
 public:
  int presubclassed = 0;
  int clicks_seen = 0;

 protected:
  void PreSubclassWindow() override { ++presubclassed; }
  afx_msg void OnLButtonUp(UINT flags, CPoint point) {
    ++clicks_seen;
    CButton::OnLButtonUp(flags, point);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoundButton, CButton)
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CDdxDlg : public CDialog {
 public:
  CDdxDlg() : CDialog(9501) {}
  CString m_name = "初始";
  int m_count = 3;
  double m_size = 1.5;
  CString m_after = "后面";
  CString m_kind = "M8";
  CString m_kind2 = "顶";
  int m_radio = 1;
  int m_check = 1;
  CString m_item = "二";
  CBoundButton m_button;
  int changes = 0;
  bool with_missing_control = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5040, m_button);
    DDX_Text(pDX, 5000, m_name);
    DDV_MaxChars(pDX, m_name, 10);
    DDX_Text(pDX, 5001, m_count);
    DDX_Text(pDX, 5002, m_size);
    DDV_MinMaxDouble(pDX, m_size, 0.0, 100.0);
    DDX_Text(pDX, 5003, m_after);
    DDX_CBString(pDX, 5010, m_kind);
    DDX_CBString(pDX, 5011, m_kind2);
    DDX_Radio(pDX, 5020, m_radio);
    DDX_Check(pDX, 5023, m_check);
    DDX_LBString(pDX, 5030, m_item);
    if (with_missing_control) DDX_Text(pDX, 5999, m_after);
  }
  afx_msg void OnNameChange() { ++changes; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDdxDlg, CDialog)
  ON_EN_CHANGE(5000, &CDdxDlg::OnNameChange)
END_MESSAGE_MAP()

class DdxTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9501));
    dlg_.ShowWindow(SW_SHOW);
  }
  CString Text(int id) {
    CString text;
    dlg_.GetDlgItemText(id, text);
    return text;
  }
  CComboBox& Combo(int id) { return *static_cast<CComboBox*>(dlg_.GetDlgItem(id)); }
  CDdxDlg dlg_;
};

TEST_F(DdxTest, NotificationsAreLockedOutWhileDataIsExchanged) {
  EXPECT_EQ(Text(5000), "初始");  // loaded by OnInitDialog
  EXPECT_EQ(dlg_.changes, 0);
  dlg_.SetDlgItemText(5000, "由程序");
  EXPECT_EQ(dlg_.changes, 1);
  dlg_.m_name = "再载入";
  EXPECT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(dlg_.changes, 1);
  ASSERT_TRUE(Do("set", {"5000", "设计者"}));
  EXPECT_EQ(dlg_.changes, 4);  // one a keystroke
}

// Loading a text the control shows already sets nothing: the caret stays where the designer
// left it (a handler that loads the members at every keystroke does not move it). A text
// that differs is set, the caret at its start.
TEST_F(DdxTest, LoadingAnUnchangedTextLeavesTheEditAsItIs) {
  ASSERT_TRUE(Do("set", {"5000", "设计者"}));
  auto caret = [this] {
    DWORD start = 0, end = 0;
    dlg_.GetDlgItem(5000)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(start, end);
  };
  const auto typed = caret();
  EXPECT_EQ(typed.first, std::string("设计者").size());
  dlg_.m_name = "设计者";
  ASSERT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(caret(), typed);
  dlg_.m_name = "设计";
  ASSERT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(caret(), std::make_pair(DWORD{0}, DWORD{0}));
}

TEST_F(DdxTest, ComboStringSelectsTheFirstItemBeginningWithTheTextIgnoringCase) {
  EXPECT_EQ(Combo(5010).GetCurSel(), 1);
  EXPECT_EQ(Text(5010), "m8 螺钉");
  EXPECT_EQ(Combo(5011).GetCurSel(), 0);
  EXPECT_EQ(Text(5011), "顶针板");  // the edit part shows the matched item's text
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(dlg_.m_kind, "m8 螺钉");
  EXPECT_EQ(dlg_.m_kind2, "顶针板");  // the next exchange reads the longer text

  dlg_.m_kind = "没有这项";
  dlg_.m_kind2 = "推";
  ASSERT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(Combo(5010).GetCurSel(), 1);  // nothing begins so: the selection stays
  EXPECT_EQ(Combo(5011).GetCurSel(), 1);
  EXPECT_EQ(Text(5011), "推板");

  // Without a match the edit part shows the value itself, and the selection stays.
  dlg_.m_kind2 = "滑块";
  ASSERT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(Combo(5011).GetCurSel(), 1);
  EXPECT_EQ(Text(5011), "滑块");
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(dlg_.m_kind2, "滑块");
}

TEST_F(DdxTest, ANumberThatDoesNotParseStopsTheExchange) {
  dlg_.SetDlgItemText(5000, "新名");
  dlg_.SetDlgItemText(5001, "12x");
  dlg_.SetDlgItemText(5002, "42");
  dlg_.SetDlgItemText(5003, "新的后面");
  EXPECT_FALSE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\"请输入一个整数。\" [OK] -> OK"});
  EXPECT_EQ(dlg_.m_name, "新名");  // exchanged before the failure
  EXPECT_EQ(dlg_.m_count, 3);
  EXPECT_EQ(dlg_.m_size, 1.5);
  EXPECT_EQ(dlg_.m_after, "后面");
  EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 5001);
  int start = 0, end = 0;
  static_cast<CEdit*>(dlg_.GetDlgItem(5001))->GetSel(start, end);
  EXPECT_EQ(end - start, 3);

  dlg_.SetDlgItemText(5001, "  -7 ");
  dlg_.SetDlgItemText(5002, "2.25");
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(dlg_.m_count, -7);
  EXPECT_EQ(dlg_.m_size, 2.25);
  EXPECT_EQ(dlg_.m_after, "新的后面");

  // A real number that does not parse asks for a number, not for an integer.
  dlg_.SetDlgItemText(5002, "2,5");
  EXPECT_FALSE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(MessageBoxes().back(), "\"请输入一个数字。\" [OK] -> OK");
}

struct NumberCase {
  const char* text;
  bool ok;
};

class DdxNumbers : public DdxTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DdxNumbers, ParseAsTheOriginalDid) {
  dlg_.SetDlgItemText(5001, GetParam().text);
  EXPECT_EQ(dlg_.UpdateData(TRUE) != FALSE, GetParam().ok) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DdxNumbers,
                         ::testing::Values(NumberCase{"12", true}, NumberCase{" 12 ", true}, NumberCase{"-3", true},
                                           NumberCase{"", false}, NumberCase{"1.5", false},
                                           NumberCase{"99999999999", false}, NumberCase{"一", false}));

TEST_F(DdxTest, ValidationFailuresSayWhyAndStop) {
  EXPECT_EQ(static_cast<CEdit*>(dlg_.GetDlgItem(5000))->GetLimitText(), 10u);
  dlg_.SetDlgItemText(5000, "项目名称五");  // ten bytes in the original code page
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  dlg_.SetDlgItemText(5000, "项目名称五六");
  EXPECT_FALSE(dlg_.UpdateData(TRUE));
  dlg_.SetDlgItemText(5000, "短");
  dlg_.SetDlgItemText(5002, "100.5");
  EXPECT_FALSE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"\"请输入不超过 10 个字符。\" [OK] -> OK",
                                                      "\"请输入一个介于 0 和 100 之间的数字。\" [OK] -> OK"}));
}

TEST_F(DdxTest, RadioCheckAndListRoundTrip) {
  EXPECT_EQ(dlg_.GetCheckedRadioButton(5020, 5022), 5021);
  EXPECT_EQ(dlg_.IsDlgButtonChecked(5023), BST_CHECKED);
  EXPECT_EQ(static_cast<CListBox*>(dlg_.GetDlgItem(5030))->GetCurSel(), 1);
  ASSERT_TRUE(Do("click", {"5022"}));
  ASSERT_TRUE(Do("check", {"5023", "off"}));
  ASSERT_TRUE(Do("select", {"5030", "一"}));
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(dlg_.m_radio, 2);
  EXPECT_EQ(dlg_.m_check, 0);
  EXPECT_EQ(dlg_.m_item, "一");
  dlg_.m_radio = -1;
  ASSERT_TRUE(dlg_.UpdateData(FALSE));
  EXPECT_EQ(dlg_.GetCheckedRadioButton(5020, 5022), 0);
}

TEST_F(DdxTest, ControlMembersAreSubclassedOnce) {
  EXPECT_EQ(dlg_.GetDlgItem(5040), &dlg_.m_button);
  ASSERT_TRUE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(dlg_.m_button.presubclassed, 1);
  ASSERT_TRUE(Do("click", {"5040"}));
  EXPECT_EQ(dlg_.m_button.clicks_seen, 1);
}

TEST_F(DdxTest, AControlTheTemplateDoesNotHaveIsAFault) {
  dlg_.with_missing_control = true;
  EXPECT_FALSE(dlg_.UpdateData(TRUE));
  EXPECT_EQ(mfc::UiFaults(), std::vector<std::string>{"DDX: the dialog has no control 5999"});
  mfc::ClearUiFaults();
}

}  // namespace

}  // namespace ddx_test
