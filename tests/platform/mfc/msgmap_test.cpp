// Message maps: lookup from the derived class to its base, the kinds of entries, the
// fall-back to the default procedure, reflection, and shared handlers.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace msgmap_test {
namespace {

// Drives dialogs built from one template with real window messages and checks which handlers run,
// in which order and with what result. Handlers append a line to a shared log, which the tests
// compare as a whole, so both a missing and an extra call show up. The message map fixture empties
// the log and then creates a derived dialog whose map chains to its base's map. Painting is
// counted in a separate dialog class, because it depends on visibility and on pumping the queue.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9101 "消息" 10 10 200 100
BEGIN
  1    DEFPUSHBUTTON "确定" 10 80 50 14
  2    PUSHBUTTON    "取消" 70 80 50 14
  1001 PUSHBUTTON    "A"    10 10 50 14
  1002 PUSHBUTTON    "B"    70 10 50 14
  1003 PUSHBUTTON    "C"    130 10 50 14
  1004 PUSHBUTTON    "D"    130 30 50 14
  1010 EDITTEXT      ""     10 40 100 12
  1020 PUSHBUTTON    "R"    10 60 50 14
END
)", "msgmap_test");

// One log serves every test in the program, so its content outlives a test and the fixture has to
// clear it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A free handler shared by many maps.
void RecordMove(CWnd* wnd) { Log().push_back("shared move " + std::to_string(wnd->GetDlgCtrlID())); }

class CBaseDlg : public CDialog {
 public:
  CBaseDlg() : CDialog(9101) {}

 protected:
  afx_msg void OnA() { Log().push_back("base A"); }
  afx_msg void OnB() { Log().push_back("base B"); }
  // Passing the call on matters: the default close handling posts the Cancel that later hides the
  // dialog.
  afx_msg void OnClose() {
    Log().push_back("base close");
    CDialog::OnClose();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseDlg, CDialog)
  ON_BN_CLICKED(1001, &CBaseDlg::OnA)
  ON_BN_CLICKED(1002, &CBaseDlg::OnB)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

class CDerivedDlg : public CBaseDlg {
 protected:
  // A virtual override, not a map entry. It runs during Create, so "init" is the first line in the
  // log after SetUp.
  BOOL OnInitDialog() override {
    Log().push_back("init");
    return CBaseDlg::OnInitDialog();
  }
  afx_msg void OnDerivedB() { Log().push_back("derived B"); }
  afx_msg void OnRange(UINT id) { Log().push_back("range " + std::to_string(id)); }
  // The sum shows that both parameters arrive unchanged and that the handler's value comes back
  // from SendMessage: 40 and 2 give 42.
  afx_msg LRESULT OnApp(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w) + l; }
  // A notification handler answers through result, not a return value; the 42 stored there is what
  // SendMessage returns for WM_NOTIFY.
  afx_msg void OnEditClick(NMHDR* header, LRESULT* result) {
    Log().push_back("notify " + std::to_string(header->idFrom));
    *result = 42;
  }
  afx_msg void OnSize(UINT type, int cx, int cy) {
    Log().push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  DECLARE_MESSAGE_MAP()
};

// Button 1002 has an entry here and in the base map, and this one wins. Button 1001 has none here,
// so the search goes on to CBaseDlg. The command range includes both ends, 1003 and 1004.
BEGIN_MESSAGE_MAP(CDerivedDlg, CBaseDlg)
  ON_BN_CLICKED(1002, &CDerivedDlg::OnDerivedB)
  ON_COMMAND_RANGE(1003, 1004, &CDerivedDlg::OnRange)
  ON_MESSAGE(WM_APP + 1, &CDerivedDlg::OnApp)
  ON_NOTIFY(NM_CLICK, 1010, &CDerivedDlg::OnEditClick)
  ON_SHARED_MESSAGE(WM_MOVE, RecordMove)
  ON_WM_SIZE()
END_MESSAGE_MAP()

// A button that handles its own clicks (reflection): the dialog never hears of them.
class CSelfButton : public CButton {
 protected:
  afx_msg void OnReflectedClick() { Log().push_back("button handled its click"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, &CSelfButton::OnReflectedClick)
END_MESSAGE_MAP()

// Counts its paints: the pump paints an invalid visible window after each step.
class CPaintingDlg : public CDialog {
 public:
  CPaintingDlg() : CDialog(9101) {}
  int paints = 0;

 protected:
  // The base call validates the window. Without it the window would stay invalid and be painted
  // again at the next pump, and the counts would no longer hold.
  afx_msg void OnPaint() {
    ++paints;
    CDialog::OnPaint();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintingDlg, CDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class MessageMapTest : public mfc_test::UiTest {
 protected:
  // The log is cleared before Create, not after, so that the "init" line written during creation
  // is kept for the tests.
  void SetUp() override {
    UiTest::SetUp();
    Log().clear();
    ASSERT_TRUE(dlg_.Create(9101));
  }
  // Builds the message a clicked button sends its parent: id in the low word, BN_CLICKED in the
  // high word, the control's handle in LPARAM. The id must exist in the template, since the result
  // of GetDlgItem is dereferenced.
  LRESULT Command(int id) {
    return dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg_.GetDlgItem(id)->m_hWnd));
  }
  CDerivedDlg dlg_;
};

TEST_F(MessageMapTest, DerivedEntriesComeFirstAndBaseEntriesStillWork) {
  EXPECT_EQ(Log(), std::vector<std::string>{"init"});
  Log().clear();
  Command(1001);
  Command(1002);
  Command(1003);
  Command(1004);
  EXPECT_EQ(Log(), (std::vector<std::string>{"base A", "derived B", "range 1003", "range 1004"}));
}

TEST_F(MessageMapTest, MessagesNotificationsAndUnpackedArguments) {
  EXPECT_EQ(dlg_.SendMessage(WM_APP + 1, 40, 2), 42);
  NMHDR header;
  header.hwndFrom = dlg_.GetDlgItem(1010)->m_hWnd;
  header.idFrom = 1010;
  header.code = NM_CLICK;
  EXPECT_EQ(dlg_.SendMessage(WM_NOTIFY, 1010, reinterpret_cast<LPARAM>(&header)), 42);
  header.code = NM_DBLCLK;  // no entry: not handled
  EXPECT_EQ(dlg_.SendMessage(WM_NOTIFY, 1010, reinterpret_cast<LPARAM>(&header)), 0);
  // The move is reported before the size, and the dialog itself has control id 0. WM_SIZE carries
  // the client area: 300 less two 3-pixel frames is 294, and 200 less those frames and the
  // 23-pixel caption is 171.
  dlg_.MoveWindow(100, 100, 300, 200);
  EXPECT_EQ(Log(), (std::vector<std::string>{"init", "notify 1010", "shared move 0", "size 0 294x171"}));
}

TEST_F(MessageMapTest, UnhandledMessagesReachTheDefaultProcedure) {
  dlg_.SetWindowText("新标题");  // WM_SETTEXT has no entry: the dialog's default procedure keeps the text
  CString caption;
  dlg_.GetWindowText(caption);
  EXPECT_EQ(caption, "新标题");
  Log().clear();
  dlg_.SendMessage(WM_CLOSE);  // the base's OnClose, then the default: Cancel posted, OnCancel hides
  // Cancel was only posted by the close handling, so the dialog is not hidden until the queue is
  // pumped.
  mfc::PumpMessages();
  EXPECT_EQ(Log(), std::vector<std::string>{"base close"});
  EXPECT_FALSE(dlg_.IsWindowVisible());
  EXPECT_TRUE(::IsWindow(dlg_.m_hWnd));  // a modeless dialog is only hidden
}

TEST_F(MessageMapTest, AControlCanHandleItsOwnNotification) {
  CSelfButton button;
  // Subclassing attaches the C++ object to the existing control; only then can the map of
  // CSelfButton see its messages.
  ASSERT_TRUE(button.SubclassDlgItem(1020, &dlg_));
  Log().clear();
  button.Click();
  EXPECT_EQ(Log(), std::vector<std::string>{"button handled its click"});
}

TEST_F(MessageMapTest, FromHandleGivesTheControlClassForCasts) {
  CWnd* item = dlg_.GetDlgItem(1010);
  ASSERT_NE(item, nullptr);
  // No CEdit was bound to this control, so the wrapper's class is chosen from the kind of window.
  EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CEdit)));
  EXPECT_TRUE(dlg_.GetDlgItem(1001)->IsKindOf(RUNTIME_CLASS(CButton)));
  EXPECT_EQ(dlg_.GetDlgItem(1001), dlg_.GetDlgItem(1001));  // one wrapper per window
  EXPECT_EQ(dlg_.GetDlgItem(4242), nullptr);
  EXPECT_EQ(CWnd::FromHandle(dlg_.m_hWnd), &dlg_);
}

TEST_F(MessageMapTest, DestroyedWindowsAreNotWindowsAndObjectsAreDetached) {
  // The handles are saved first because destroying the dialog sets m_hWnd to null in the attached
  // objects.
  const HWND dialog = dlg_.m_hWnd;
  const HWND edit = dlg_.GetDlgItem(1010)->m_hWnd;
  CEdit bound;
  ASSERT_TRUE(bound.SubclassWindow(edit));
  ASSERT_TRUE(dlg_.DestroyWindow());
  EXPECT_FALSE(::IsWindow(dialog));
  EXPECT_FALSE(::IsWindow(edit));
  EXPECT_EQ(dlg_.m_hWnd, nullptr);
  EXPECT_EQ(bound.m_hWnd, nullptr);
  // A live dialog would answer 1 + 1 = 2 through OnApp; 0 shows that no handler ran.
  EXPECT_EQ(::SendMessage(dialog, WM_APP + 1, 1, 1), 0);
}

}  // namespace

namespace {

class PaintTest : public mfc_test::UiTest {};

TEST_F(PaintTest, InvalidVisibleWindowsArePaintedOnceWhenTheQueueIsPumped) {
  CPaintingDlg dlg;
  ASSERT_TRUE(dlg.Create(9101));
  mfc::PumpMessages();
  EXPECT_EQ(dlg.paints, 0);  // hidden: nothing to paint
  dlg.ShowWindow(SW_SHOW);
  mfc::PumpMessages();
  // The second pump finds the window valid already, so the count stays at one.
  mfc::PumpMessages();
  EXPECT_EQ(dlg.paints, 1);
  dlg.UpdateWindow();  // valid: no paint
  EXPECT_EQ(dlg.paints, 1);
  // Invalidate only marks the window; UpdateWindow then paints it at once, without the pump.
  // RedrawWindow below does both in one call.
  dlg.Invalidate();
  dlg.UpdateWindow();
  EXPECT_EQ(dlg.paints, 2);
  dlg.RedrawWindow();
  EXPECT_EQ(dlg.paints, 3);
}

}  // namespace
}  // namespace msgmap_test
