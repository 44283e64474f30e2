// The tab control with two child pages, as the project dialog has them: tabs inserted by
// code, a silent SetCurSel, the designer's choice with TCN_SELCHANGING and TCN_SELCHANGE,
// a handler that shows one page and hides the other, the pages' controls within the
// designer's reach, and the fixed layout of tabs and display area.
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace tabctrl_test {
namespace {

// Drives a dialog whose tab control holds two child dialogs as pages, and checks selection,
// notifications and geometry. The dialog creates both pages as children of the tab control while
// it initialises. The control only reports a change of tab; the dialog's handlers show one page
// and hide the other. The handlers write to one static log, which the tests compare with the
// expected order of notifications. The fixture empties that log after creating the dialog, so a
// test starts at tab 0 with nothing logged.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9821 "   项目定义" 0 0 240 160
FONT 11 "宋体"
BEGIN
  3052 TABCONTROL    ""     7 7 226 130
  1    DEFPUSHBUTTON "确定" 120 140 50 14
  2    PUSHBUTTON    "取消" 180 140 50 14
END

DIALOG 9822 "" 0 0 200 90
STYLE WS_CHILD DS_CONTROL
BEGIN
  2000 EDITTEXT      ""             60 7 100 12 ES_AUTOHSCROLL
  3111 AUTOCHECKBOX  "加载分模模板" 7 30 80 10
END

DIALOG 9823 "" 0 0 200 90
STYLE WS_CHILD DS_CONTROL
BEGIN
  3115 LISTVIEW      ""     7 7 180 60 LVS_REPORT
  2000 EDITTEXT      ""     7 70 60 12
END
)",
                                        "tabctrl_test");

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class CProjectDlg : public CDialog {
 public:
  CProjectDlg() : CDialog(9821) {}
  CTabCtrl m_tab;
  std::unique_ptr<CDialog> project_page;
  std::unique_ptr<CDialog> parameter_page;
  // Becomes the result of OnSelChanging: true keeps the current tab, and no TCN_SELCHANGE follows.
  bool refuse = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3052, m_tab); }
  BOOL OnInitDialog() override {
    // The base call runs DoDataExchange, which attaches m_tab to control 3052. It has to come
    // first, because the tabs and the pages' parent below need that window.
    CDialog::OnInitDialog();
    m_tab.InsertItem(TCIF_TEXT | TCIF_IMAGE, 0, "项目定义", 0, 0);
    m_tab.InsertItem(TCIF_TEXT | TCIF_IMAGE, 1, "参数设置", 1, 0);
    project_page = std::make_unique<CDialog>(9822);
    parameter_page = std::make_unique<CDialog>(9823);
    project_page->Create(9822, &m_tab);
    parameter_page->Create(9823, &m_tab);
    Place(*project_page);
    Place(*parameter_page);
    // The page templates have no WS_VISIBLE, so both pages start hidden. Only the page of tab 0 is
    // shown here, to match the tab selected at the start.
    project_page->ShowWindow(SW_SHOW);
    return TRUE;
  }
  void Place(CDialog& page) {
    CRect r;
    m_tab.GetClientRect(&r);
    // MoveWindow takes a width and a height; r.right and r.bottom serve as these because a client
    // rectangle starts at 0, 0. The page keeps the full client height and so ends 25 pixels below
    // the control: 25 + 212 = 237.
    page.MoveWindow(r.left, r.top + 25, r.right, r.bottom);
  }
  void OnSelChanging(NMHDR*, LRESULT* result) {
    // The old tab is still the current one here, while in OnSelChange the same call returns the
    // new one.
    Log().push_back("selchanging " + std::to_string(m_tab.GetCurSel()));
    *result = refuse;
  }
  void OnSelChange(NMHDR*, LRESULT* result) {
    const int tab = m_tab.GetCurSel();
    Log().push_back("selchange " + std::to_string(tab));
    if (tab == 0) {
      project_page->ShowWindow(SW_SHOW);
      parameter_page->ShowWindow(SW_HIDE);
    } else if (tab == 1) {
      project_page->ShowWindow(SW_HIDE);
      parameter_page->ShowWindow(SW_SHOW);
    }
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProjectDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGING, 3052, &CProjectDlg::OnSelChanging)
ON_NOTIFY(TCN_SELCHANGE, 3052, &CProjectDlg::OnSelChange)
END_MESSAGE_MAP()

class TabCtrlTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(9821));
    dlg_.ShowWindow(SW_SHOW);
    Log().clear();
  }
  bool Shows(CDialog& page) { return page.IsWindowVisible() != FALSE; }
  CProjectDlg dlg_;
};

TEST_F(TabCtrlTest, TheFirstTabIsSelectedAndCodeChangesTheSelectionSilently) {
  CTabCtrl& tab = dlg_.m_tab;
  EXPECT_EQ(tab.GetItemCount(), 2);
  EXPECT_EQ(tab.GetCurSel(), 0);
  char text[32] = {0};
  TCITEM item;
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  ASSERT_TRUE(tab.GetItem(1, &item));
  EXPECT_STREQ(text, "参数设置");
  EXPECT_EQ(item.iImage, 1);

  EXPECT_EQ(tab.SetCurSel(1), 0);
  // An index without a tab returns -1 and leaves the selection where it was.
  EXPECT_EQ(tab.SetCurSel(5), -1);
  EXPECT_EQ(tab.GetCurSel(), 1);
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(Shows(*dlg_.project_page));  // nobody told the dialog

  EXPECT_EQ(tab.InsertItem(0, "前"), 0);  // the selection moves with its tab
  EXPECT_EQ(tab.GetCurSel(), 2);
  EXPECT_TRUE(tab.DeleteItem(2));
  // No neighbour takes over when the selected tab is deleted: the control is left without a
  // selection.
  EXPECT_EQ(tab.GetCurSel(), -1);
  EXPECT_TRUE(tab.DeleteAllItems());
  EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST_F(TabCtrlTest, TheDesignersChoiceNotifiesAndTheHandlerSwapsThePages) {
  ASSERT_TRUE(Do("select", {"3052", "参数设置"})) << ScriptError();
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 0", "selchange 1"}));
  EXPECT_FALSE(Shows(*dlg_.project_page));
  EXPECT_TRUE(Shows(*dlg_.parameter_page));

  Log().clear();
  ASSERT_TRUE(Do("select", {"3052", "#1"})) << ScriptError();  // already chosen
  EXPECT_TRUE(Log().empty());

  dlg_.refuse = true;
  // The action itself succeeds although the handler refuses the change; only the log and the
  // selection show the refusal.
  ASSERT_TRUE(Do("select", {"3052", "项目定义"})) << ScriptError();
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 1"}));
  EXPECT_EQ(dlg_.m_tab.GetCurSel(), 1);

  host::TheScript().ClearError();
  EXPECT_FALSE(Do("select", {"3052", "其他"}));
  EXPECT_NE(ScriptError().find("tab control 3052 of dialog 9821 has no tab \"其他\""), std::string::npos)
      << ScriptError();
  host::TheScript().ClearError();
  // Tab #0 exists, so it is the double click that fails and not the search for the tab.
  EXPECT_FALSE(Do("dblclick", {"3052", "#0"}));
  host::TheScript().ClearError();
}

TEST_F(TabCtrlTest, TheKeysMoveBetweenTabsAsAClickDoes) {
  dlg_.m_tab.SendMessage(WM_KEYDOWN, VK_RIGHT);
  dlg_.m_tab.SendMessage(WM_KEYDOWN, VK_RIGHT);  // no tab further right
  EXPECT_EQ(Log(), (std::vector<std::string>{"selchanging 0", "selchange 1"}));
}

TEST_F(TabCtrlTest, ThePagesControlsAreWithinTheDesignersReachWhileTheirPageShows) {
  // Dialog 9821 has no control 2000 of its own; the id is found on the page that shows.
  ASSERT_TRUE(Do("set", {"2000", "模具一"})) << ScriptError();
  CString text;
  dlg_.project_page->GetDlgItemText(2000, text);
  EXPECT_EQ(text, "模具一");

  ASSERT_TRUE(Do("select", {"3052", "参数设置"})) << ScriptError();
  // Both pages have an edit 2000: the one on the page that shows is meant.
  ASSERT_TRUE(Do("set", {"2000", "参数"})) << ScriptError();
  dlg_.parameter_page->GetDlgItemText(2000, text);
  EXPECT_EQ(text, "参数");
  dlg_.project_page->GetDlgItemText(2000, text);
  EXPECT_EQ(text, "模具一");

  host::TheScript().ClearError();
  // Control 3111 is on the project page, which the change of tab has just hidden.
  EXPECT_FALSE(Do("check", {"3111", "on"}));
  EXPECT_NE(ScriptError().find("is hidden"), std::string::npos) << ScriptError();
  host::TheScript().ClearError();
}

TEST_F(TabCtrlTest, TabsAndTheDisplayAreaFollowTheLayout) {
  CTabCtrl& tab = dlg_.m_tab;
  CRect client;
  tab.GetClientRect(&client);
  // Edges are converted and rounded, not sizes: the bottom (7 + 130) * 13 / 8 = 222.6 gives 223,
  // the top 7 * 13 / 8 = 11.4 gives 11, and the height is 212. Converting 130 alone would give
  // 211.
  EXPECT_EQ(client, CRect(0, 0, 339, 212));
  CRect page;
  dlg_.project_page->GetWindowRect(&page);
  tab.ScreenToClient(&page);
  EXPECT_EQ(page, CRect(0, 25, 339, 237));  // placed by the dialog as its template says

  CRect r;
  ASSERT_TRUE(tab.GetItemRect(0, &r));
  EXPECT_EQ(r, CRect(2, 2, 62, 22));  // 8 code-page bytes of text: 48 + 12
  ASSERT_TRUE(tab.GetItemRect(1, &r));
  EXPECT_EQ(r, CRect(62, 2, 122, 22));
  EXPECT_FALSE(tab.GetItemRect(2, &r));

  CRect display = client;
  tab.AdjustRect(FALSE, &display);
  // The display area starts 2 pixels below the tabs (22 + 2) and stays 4 away from the other
  // sides, as in 339 - 4 and 212 - 4. AdjustRect with TRUE reverses this exactly.
  EXPECT_EQ(display, CRect(4, 24, 335, 208));
  tab.AdjustRect(TRUE, &display);
  EXPECT_EQ(display, client);

  TCHITTESTINFO hit;
  hit.pt.x = 70;
  hit.pt.y = 10;
  EXPECT_EQ(tab.HitTest(&hit), 1);
  EXPECT_EQ(hit.flags, TCHT_ONITEMLABEL);
  hit.pt.x = 130;
  EXPECT_EQ(tab.HitTest(&hit), -1);
  EXPECT_EQ(hit.flags, TCHT_NOWHERE);

  // With an image list the tabs make room for their images.
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0));
  EXPECT_EQ(tab.SetImageList(&images), nullptr);
  EXPECT_EQ(tab.GetImageList()->GetSafeHandle(), images.GetSafeHandle());
  ASSERT_TRUE(tab.GetItemRect(1, &r));
  // Each tab is now 82 wide instead of 60 and 22 high instead of 20, so tab 1 starts at 2 + 82 =
  // 84.
  EXPECT_EQ(r, CRect(84, 2, 166, 24));
  // The image list is a local and is destroyed before the dialog in the fixture, so the control
  // must let go of it first.
  tab.SetImageList(nullptr);
}

}  // namespace
}  // namespace tabctrl_test
