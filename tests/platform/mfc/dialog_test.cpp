// Modal and modeless dialogs under the scripted designer: how they open, take steps, end,
// nest and are cancelled when the script has nothing for them; the journal they leave.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace dialog_test {

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9301 "   项目定义" 0 0 240 120
BEGIN
  -1   LTEXT         "项目名称:" 7 9 40 8
  2000 EDITTEXT      ""          50 7 120 12
  2001 EDITTEXT      ""          50 25 120 12
  3000 PUSHBUTTON    "子对话框"  7 50 60 14
  1    DEFPUSHBUTTON "确定"      120 100 50 14
  2    PUSHBUTTON    "取消"      180 100 50 14
END

DIALOG 9302 "子对话框" 0 0 150 80
BEGIN
  2100 EDITTEXT      ""     10 10 100 12
  1    DEFPUSHBUTTON "确定" 40 60 50 14
  2    PUSHBUTTON    "取消" 95 60 50 14
END

DIALOG 9303 "工具" 20 20 150 80
BEGIN
  2200 EDITTEXT   ""     10 10 100 12
  2201 PUSHBUTTON "应用" 10 30 50 14
  2    PUSHBUTTON "关闭" 95 60 50 14
END

DIALOG 9305 "页" 5 30 140 40
STYLE WS_CHILD DS_CONTROL
BEGIN
  2300 EDITTEXT "" 5 5 100 12
  2301 AUTOCHECKBOX "页面选项" 5 20 80 10
END

DIALOG 9304 "关不掉" 0 0 100 50
BEGIN
  1 DEFPUSHBUTTON "确定" 10 30 40 14
END
)", "dialog_test");

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class CChildDlg : public CDialog {
 public:
  CChildDlg() : CDialog(9302) {}
  CString m_text;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 2100, m_text); }
};

class CProjectDlg : public CDialog {
 public:
  explicit CProjectDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  enum { IDD = 9301 };
  CString m_name;
  CString m_prefix;
  INT_PTR child_result = 0;
  CString child_text;
  bool eat_enter = false;
  int end_in_init = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 2000, m_name);
    DDX_Text(pDX, 2001, m_prefix);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (end_in_init) EndDialog(end_in_init);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (eat_enter && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
  }
  afx_msg void OnBnClickedOk() {
    UpdateData(TRUE);
    if (m_name.IsEmpty() || m_prefix.IsEmpty()) {
      AfxMessageBox("请输入项目名称和零件前缀。");
      return;
    }
    CDialog::OnOK();
  }
  afx_msg void OnChild() {
    CChildDlg child;
    child_result = child.DoModal();
    child_text = child.m_text;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProjectDlg, CDialog)
  ON_BN_CLICKED(IDOK, &CProjectDlg::OnBnClickedOk)
  ON_BN_CLICKED(3000, &CProjectDlg::OnChild)
END_MESSAGE_MAP()

// Refuses every way out: only the designer's forced end closes it.
class CStubbornDlg : public CDialog {
 public:
  CStubbornDlg() : CDialog(9304) {}

 protected:
  void OnCancel() override { Log().push_back("cancel refused"); }
  afx_msg void OnClose() { Log().push_back("close refused"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStubbornDlg, CDialog)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

// A modeless tool dialog kept in one module-wide object, as the add-in's commands do.
class CToolDlg : public CDialog {
 public:
  CToolDlg() : CDialog(IDD) {}
  enum { IDD = 9303 };
  CString m_value;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 2200, m_value); }
  afx_msg void OnApply() {
    UpdateData(TRUE);
    Log().push_back("apply " + m_value.str());
    PostMessage(WM_APP + 7);
    Log().push_back("posted");
  }
  afx_msg LRESULT OnPosted(WPARAM, LPARAM) {
    Log().push_back("delivered");
    return 0;
  }
  void OnCancel() override { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CToolDlg, CDialog)
  ON_BN_CLICKED(2201, &CToolDlg::OnApply)
  ON_MESSAGE(WM_APP + 7, &CToolDlg::OnPosted)
END_MESSAGE_MAP()

CToolDlg g_tool;

class CMovingDlg : public CDialog {
 public:
  CMovingDlg() : CDialog(9303) {}
  std::vector<std::string> moves;
  std::vector<std::string> sizes;

 protected:
  afx_msg void OnMove(int x, int y) { moves.push_back(std::to_string(x) + "," + std::to_string(y)); }
  // While dragged: where the window would go; it is kept 10 pixels below the screen's top.
  afx_msg LRESULT OnMoving(WPARAM, LPARAM l) {
    RECT* drag = reinterpret_cast<RECT*>(l);
    moves.push_back("moving " + std::to_string(drag->left) + "," + std::to_string(drag->top));
    if (drag->top < 10) ::OffsetRect(drag, 0, 10 - drag->top);
    return TRUE;
  }
  afx_msg void OnSize(UINT type, int cx, int cy) {
    sizes.push_back(std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMovingDlg, CDialog)
  ON_WM_MOVE()
  ON_MESSAGE(WM_MOVING, &CMovingDlg::OnMoving)
  ON_WM_SIZE()
END_MESSAGE_MAP()

// A page inside another dialog, as the pages of a tab control are.
class CPageDlg : public CDialog {
 public:
  CPageDlg() : CDialog(9305) {}

 protected:
  afx_msg void OnPageEdit() { Log().push_back("page edit changed"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageDlg, CDialog)
  ON_EN_CHANGE(2300, &CPageDlg::OnPageEdit)
END_MESSAGE_MAP()

class CHostDlg : public CDialog {
 public:
  CHostDlg() : CDialog(9303) {}
  CPageDlg page;
  CString page_text;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.Create(9305, this);
    page.ShowWindow(SW_SHOW);
    return TRUE;
  }
  void OnOK() override {}
  void OnCancel() override {
    page.GetDlgItemText(2300, page_text);
    CDialog::OnCancel();
  }
};

class DialogTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Log().clear();
  }
};

TEST_F(DialogTest, ModalDialogEndsWhenTheScriptClicksOk) {
  Step("set", {"2000", "模具A"});
  Step("set", {"2001", "MA"});
  Step("click", {"1"});
  CProjectDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_name, "模具A");
  EXPECT_EQ(dlg.m_prefix, "MA");
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(DialogJournal(), (std::vector<std::string>{"opened 9301 \"   项目定义\" (modal)",
                                                       "closed 9301 \"   项目定义\": IDOK"}));
  EXPECT_TRUE(host::TheScript().Empty());
}

TEST_F(DialogTest, AnEmptyScriptCancelsWithTheEscapeKey) {
  CProjectDlg dlg;
  dlg.m_name = "原值";
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_name, "原值");
  EXPECT_EQ(DialogJournal().back(), "closed 9301 \"   项目定义\": IDCANCEL");
}

TEST_F(DialogTest, AHandlerThatRefusesKeepsTheDialogOpenForTheNextStep) {
  Step("click", {"IDOK"});  // fields empty: the handler complains and stays
  Step("set", {"2000", "模具A"});
  Step("set", {"2001", "MA"});
  Step("key", {"enter"});
  CProjectDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\"请输入项目名称和零件前缀。\" [OK] -> OK"});
}

TEST_F(DialogTest, ADialogThatRefusesToCloseIsForced) {
  CStubbornDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Log(), (std::vector<std::string>{"cancel refused", "close refused"}));
  EXPECT_EQ(DialogJournal().back(), "closed 9304 \"关不掉\": IDCANCEL (forced)");
}

TEST_F(DialogTest, NestedModalDialogsTakeTheFollowingSteps) {
  Step("click", {"3000"});
  Step("set", {"2100", "子项"});
  Step("click", {"1"});
  Step("set", {"2000", "模具B"});
  Step("set", {"2001", "MB"});
  Step("click", {"1"});
  CProjectDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.child_result, IDOK);
  EXPECT_EQ(dlg.child_text, "子项");
  EXPECT_EQ(DialogJournal(),
            (std::vector<std::string>{"opened 9301 \"   项目定义\" (modal)", "opened 9302 \"子对话框\" (modal)",
                                      "closed 9302 \"子对话框\": IDOK", "closed 9301 \"   项目定义\": IDOK"}));
}

TEST_F(DialogTest, WhenTheScriptRunsOutEveryOpenDialogIsCancelledInnermostFirst) {
  Step("click", {"3000"});
  CProjectDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.child_result, IDCANCEL);
  EXPECT_EQ(DialogJournal(),
            (std::vector<std::string>{"opened 9301 \"   项目定义\" (modal)", "opened 9302 \"子对话框\" (modal)",
                                      "closed 9302 \"子对话框\": IDCANCEL", "closed 9301 \"   项目定义\": IDCANCEL"}));
}

TEST_F(DialogTest, AStepThatFailsCancelsTheRest) {
  Step("set", {"2999", "x"});
  Step("click", {"1"});
  CProjectDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(ScriptError(), "dialog 9301 has no control 2999; its controls are 2000 (edit), 2001 (edit), 3000 (push "
                           "button \"子对话框\"), 1 (default button \"确定\"), 2 (push button \"取消\")");
}

TEST_F(DialogTest, PreTranslateMessageCanKeepTheEnterKey) {
  Step("set", {"2000", "模具A"});
  Step("set", {"2001", "MA"});
  Step("key", {"enter"});  // eaten by the dialog
  CProjectDlg dlg;
  dlg.eat_enter = true;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DialogTest, EndDialogDuringInitialisationEndsAtOnce) {
  Step("click", {"1"});
  CProjectDlg dlg;
  dlg.end_in_init = IDABORT;
  EXPECT_EQ(dlg.DoModal(), IDABORT);
  EXPECT_EQ(host::TheScript().Size(), 1u);  // the step is left for whoever comes next
}

TEST_F(DialogTest, AMissingTemplateIsReportedAndNothingOpens) {
  CDialog modal(9399);
  EXPECT_EQ(modal.DoModal(), -1);
  CDialog modeless;
  EXPECT_FALSE(modeless.Create(9399));
  EXPECT_EQ(DialogJournal(), (std::vector<std::string>{"no template 9399", "no template 9399"}));
}

TEST_F(DialogTest, AModelessDialogIsDrivenBetweenCommandsAndCreatedAgainAfterItCloses) {
  ASSERT_TRUE(g_tool.Create(CToolDlg::IDD, nullptr));
  EXPECT_EQ(mfc::DesignerTarget(), nullptr);  // not shown yet: the designer cannot see it
  g_tool.ShowWindow(SW_SHOW);
  EXPECT_EQ(mfc::DesignerTarget(), g_tool.m_hWnd);
  ASSERT_TRUE(Do("set", {"2200", "12.5"}));
  ASSERT_TRUE(Do("click", {"2201"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"apply 12.5", "posted", "delivered"}));
  ASSERT_TRUE(Do("click", {"2"}));
  EXPECT_EQ(g_tool.m_hWnd, nullptr);
  EXPECT_EQ(mfc::DesignerTarget(), nullptr);
  EXPECT_FALSE(Do("click", {"2"}));
  EXPECT_EQ(ScriptError(), "no dialog is open for \"click\"");
  host::TheScript().ClearError();

  ASSERT_TRUE(g_tool.Create(CToolDlg::IDD, nullptr));
  g_tool.ShowWindow(SW_SHOW);
  EXPECT_TRUE(Do("set", {"2200", "again"}));
  EXPECT_EQ(DialogJournal(),
            (std::vector<std::string>{"created 9303 \"工具\" (modeless)", "shown 9303 \"工具\"",
                                      "destroyed 9303 \"工具\"", "created 9303 \"工具\" (modeless)",
                                      "shown 9303 \"工具\""}));
  g_tool.DestroyWindow();
}

TEST_F(DialogTest, StepsGoToTheModalDialogFirstThenTheChosenModelessOne) {
  CToolDlg first, second;
  ASSERT_TRUE(first.Create(CToolDlg::IDD));
  first.ShowWindow(SW_SHOW);
  CDialog other;
  ASSERT_TRUE(other.Create(9302));
  other.ShowWindow(SW_SHOW);
  EXPECT_EQ(mfc::DesignerTarget(), other.m_hWnd);  // the most recent one
  ASSERT_TRUE(Do("focus", {"9303"}));
  EXPECT_EQ(mfc::DesignerTarget(), first.m_hWnd);
  ASSERT_TRUE(Do("set", {"2200", "选中的"}));
  CString text;
  first.GetDlgItemText(2200, text);
  EXPECT_EQ(text, "选中的");
  EXPECT_FALSE(Do("focus", {"9399"}));
  EXPECT_EQ(ScriptError(), "no modeless dialog 9399 is open");
  host::TheScript().ClearError();

  // While a modal dialog runs, it takes the steps.
  Step("set", {"2000", "模态"});
  CProjectDlg modal;
  modal.DoModal();
  EXPECT_EQ(modal.m_name, "");  // cancelled: nothing saved
  first.GetDlgItemText(2200, text);
  EXPECT_EQ(text, "选中的");
}

TEST_F(DialogTest, ControlsOnAPageAreReachedThroughTheDialogAndNotifyThePage) {
  Step("set", {"2300", "页面文字"});
  Step("check", {"2301"});
  CHostDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.page_text, "页面文字");
  EXPECT_EQ(dlg.page.m_hWnd, nullptr);  // destroyed with its dialog
  EXPECT_EQ(Log(), std::vector<std::string>(4, "page edit changed"));  // a keystroke each
  EXPECT_EQ(DialogJournal(), (std::vector<std::string>{"opened 9303 \"工具\" (modal)",
                                                       "closed 9303 \"工具\": IDCANCEL"}));
}

TEST_F(DialogTest, MovingAndMinimisingTellTheDialog) {
  CMovingDlg dlg;
  ASSERT_TRUE(dlg.Create(9303));
  dlg.ShowWindow(SW_SHOW);
  CRect before;
  dlg.GetWindowRect(&before);
  ASSERT_TRUE(Do("move", {"100", "50"}));
  CRect after;
  dlg.GetWindowRect(&after);
  EXPECT_EQ(after.TopLeft(), CPoint(100, 50));
  EXPECT_EQ(after.Size(), before.Size());
  ASSERT_TRUE(Do("minimize"));
  EXPECT_TRUE(dlg.IsIconic());
  ASSERT_TRUE(Do("restore"));
  // The client area's origin: 3 pixels of frame and a 23-pixel caption inside the window.
  EXPECT_EQ(dlg.moves, (std::vector<std::string>{"moving 100,50", "103,76", "-31997,-31974", "103,76"}));
  // The dialog may change where a drag takes it.
  dlg.moves.clear();
  ASSERT_TRUE(Do("move", {"40", "0"}));
  dlg.GetWindowRect(&after);
  EXPECT_EQ(after.TopLeft(), CPoint(40, 10));
  EXPECT_EQ(dlg.moves, (std::vector<std::string>{"moving 40,0", "43,36"}));
  EXPECT_EQ(dlg.sizes, (std::vector<std::string>{"1 154x0", "0 225x130"}));
}

}  // namespace

}  // namespace dialog_test
