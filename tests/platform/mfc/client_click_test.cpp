// The designer's click at a point of a dialog's client area ("click-at"), the mouse pointer
// that follows it, and the rectangle functions a dialog hit-tests with.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace client_click_test {

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9861 "点击" 40 30 200 120
BEGIN
  -1   GROUPBOX      "预览"     5 5 120 80
  3062 LTEXT         ""         10 15 110 65 SS_BLACKFRAME
  2001 PUSHBUTTON    "按钮"     140 10 50 14
  2002 PUSHBUTTON    "禁用"     140 30 50 14 WS_DISABLED
  2003 LTEXT         "可点"     140 50 50 10 SS_NOTIFY
  1    DEFPUSHBUTTON "确定"     140 100 50 14
END
)", "client_click_test");

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class CClickDlg : public CDialog {
 public:
  CClickDlg() : CDialog(9861) {}
  CPoint cursor;  // GetCursorPos in the last mouse handler, in client co-ordinates

 protected:
  void Note(const char* what, CPoint point) {
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    Log().push_back(std::string(what) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
  }
  afx_msg void OnLButtonDown(UINT, CPoint point) { Note("left", point); }
  afx_msg void OnRButtonDown(UINT, CPoint point) { Note("right", point); }
  afx_msg void OnButton() { Log().push_back("button 2001"); }
  afx_msg void OnStatic() { Log().push_back("static 2003"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickDlg, CDialog)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_BN_CLICKED(2001, &CClickDlg::OnButton)
  ON_STN_CLICKED(2003, &CClickDlg::OnStatic)
END_MESSAGE_MAP()

class ClientClickTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Log().clear();
    ASSERT_TRUE(dlg_.Create(9861));
    dlg_.ShowWindow(SW_SHOW);
  }
  // The client point of a control's middle.
  CPoint Middle(int id) {
    CRect r;
    dlg_.GetDlgItem(id)->GetWindowRect(&r);
    dlg_.ScreenToClient(&r);
    return r.CenterPoint();
  }
  CClickDlg dlg_;
};

// A click on the picture frame or the group box reaches the dialog itself, with the point of
// its client area; the pointer stands there afterwards, so GetCursorPos and ScreenToClient
// give the same point back.
TEST_F(ClientClickTest, AClickThroughAFrameReachesTheDialogAtItsPoint) {
  ASSERT_TRUE(Do("click-at", {"left", "40", "50"}));
  ASSERT_TRUE(Do("click-at", {"right", "12", "12"}));  // on the group box's frame
  EXPECT_EQ(Log(), (std::vector<std::string>{"left 40,50", "right 12,12"}));
  EXPECT_EQ(dlg_.cursor, CPoint(12, 12));
  POINT screen{};
  ASSERT_TRUE(GetCursorPos(&screen));
  CPoint corner(0, 0);
  dlg_.ClientToScreen(&corner);
  EXPECT_EQ(CPoint(screen), corner + CPoint(12, 12));
}

// A control under the point takes the click (a static with SS_NOTIFY among them); a disabled
// one lets it through to the dialog.
TEST_F(ClientClickTest, AControlUnderThePointTakesTheClick) {
  const CPoint button = Middle(2001), disabled = Middle(2002), notifying = Middle(2003);
  ASSERT_TRUE(Do("click-at", {"left", std::to_string(button.x), std::to_string(button.y)}));
  ASSERT_TRUE(Do("click-at", {"left", std::to_string(notifying.x), std::to_string(notifying.y)}));
  ASSERT_TRUE(Do("click-at", {"left", std::to_string(disabled.x), std::to_string(disabled.y)}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"button 2001", "static 2003",
                                             "left " + std::to_string(disabled.x) + "," + std::to_string(disabled.y)}));
}

TEST_F(ClientClickTest, ABadClickIsAScriptError) {
  CRect client;
  dlg_.GetClientRect(&client);
  const std::vector<std::vector<std::string>> bad = {{"middle", "10", "10"},
                                                     {"left", "ten", "10"},
                                                     {"left", "-1", "10"},
                                                     {"left", std::to_string(client.right), "10"},
                                                     {"right", "10", std::to_string(client.bottom)}};
  for (const auto& args : bad) {
    EXPECT_FALSE(Do("click-at", args)) << args[0] << " " << args[1] << " " << args[2];
    host::TheScript().ClearError();
  }
  EXPECT_TRUE(Log().empty());
}

// A rectangle holds its left and top edges, not its right and bottom ones.
TEST(RectangleFunctions, PtInRectAndSetRect) {
  RECT r;
  ASSERT_TRUE(SetRect(&r, 10, 20, 30, 40));
  EXPECT_EQ(CRect(r), CRect(10, 20, 30, 40));
  EXPECT_TRUE(PtInRect(&r, POINT{10, 20}));
  EXPECT_TRUE(PtInRect(&r, POINT{29, 39}));
  EXPECT_FALSE(PtInRect(&r, POINT{30, 25}));
  EXPECT_FALSE(PtInRect(&r, POINT{15, 40}));
  EXPECT_FALSE(PtInRect(nullptr, POINT{15, 25}));
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
  SetRect(&r, 5, 5, 5, 9);  // no width: holds no point
  EXPECT_FALSE(PtInRect(&r, POINT{5, 6}));
}

}  // namespace

}  // namespace client_click_test
