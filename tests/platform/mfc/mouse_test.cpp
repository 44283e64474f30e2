// The designer's mouse at a point of the screen: the window under the point (picture frames
// let the click through to the page beneath), the pointer's position that GetCursorPos
// answers, and the refusals of the "mouse" step.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace mouse_test {
namespace {

// A dialog with a page (a child dialog) that holds a black picture frame and a button.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9871 "鼠标" 100 100 200 150
BEGIN
  1    DEFPUSHBUTTON "确定" 160 130 30 14
END

DIALOG 9872 "" 0 0 150 120
STYLE WS_CHILD
BEGIN
  3065 Static        ""     20 20 40 40 SS_BLACKFRAME
  3066 PUSHBUTTON    "按钮" 80 20 40 14
  3067 GROUPBOX      "组"   10 80 100 30
END
)",
                                        "mouse_test");

std::vector<std::string>& Clicks() {
  static std::vector<std::string> clicks;
  return clicks;
}

class CPage : public CDialog {
 public:
  CPage() : CDialog(9872) {}

 protected:
  void OnLButtonDown(UINT, CPoint point) {
    POINT cursor;
    ::GetCursorPos(&cursor);
    Clicks().push_back("page " + std::to_string(point.x) + "," + std::to_string(point.y) + " cursor " +
                       std::to_string(cursor.x) + "," + std::to_string(cursor.y));
  }
  void OnRButtonUp(UINT, CPoint) { Clicks().push_back("page right"); }
  void OnButton() { Clicks().push_back("button"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPage, CDialog)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_BN_CLICKED(3066, &CPage::OnButton)
END_MESSAGE_MAP()

class MouseTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Clicks().clear();
    ASSERT_TRUE(dlg_.Create(9871));
    ASSERT_TRUE(page_.Create(9872, &dlg_));
    page_.MoveWindow(0, 0, 225, 195);
    page_.ShowWindow(SW_SHOW);
    dlg_.ShowWindow(SW_SHOW);
  }
  // A point of the page's client area on the screen.
  CPoint OnScreen(int x, int y) {
    CPoint p(x, y);
    page_.ClientToScreen(&p);
    return p;
  }
  CDialog dlg_{9871};
  CPage page_;
};

TEST_F(MouseTest, AClickOnAPictureFrameReachesThePageWithThePointerWhereItWas) {
  const CPoint frame = OnScreen(40, 40);  // the frame spans 30..90 x 32..97 pixels
  EXPECT_EQ(::WindowFromPoint(frame), page_.GetSafeHwnd());
  ASSERT_TRUE(Do("mouse", {"left", std::to_string(frame.x), std::to_string(frame.y)})) << ScriptError();
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"page 40,40 cursor " + std::to_string(frame.x) + "," +
                                                std::to_string(frame.y)}));
  POINT cursor;
  ASSERT_TRUE(::GetCursorPos(&cursor));
  EXPECT_EQ(CPoint(cursor), frame);

  // A group box lets the click through as well; a button takes it itself.
  Clicks().clear();
  const CPoint group = OnScreen(30, 150);
  ASSERT_TRUE(Do("mouse", {"right", std::to_string(group.x), std::to_string(group.y)}));
  const CPoint button = OnScreen(150, 40);
  EXPECT_EQ(::GetDlgCtrlID(::WindowFromPoint(button)), 3066);
  ASSERT_TRUE(Do("mouse", {"left", std::to_string(button.x), std::to_string(button.y)}));
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"page right", "button"}));

  // The designer's other clicks move the pointer too.
  ASSERT_TRUE(Do("click", {"3066"}));
  ::GetCursorPos(&cursor);
  EXPECT_EQ(::GetDlgCtrlID(::WindowFromPoint(cursor)), 3066);
}

TEST_F(MouseTest, APointOffTheDialogOrAWrongStepIsRefused) {
  EXPECT_EQ(::WindowFromPoint(POINT{5, 5}), nullptr);
  EXPECT_FALSE(Do("mouse", {"left", "5", "5"}));
  EXPECT_NE(ScriptError().find("is not on dialog 9871"), std::string::npos) << ScriptError();
  Reset();
  ASSERT_TRUE(dlg_.Create(9871));
  dlg_.ShowWindow(SW_SHOW);
  EXPECT_FALSE(Do("mouse", {"middle", "300", "300"}));
  EXPECT_NE(ScriptError().find("left or right"), std::string::npos);
  host::TheScript().ClearError();
  EXPECT_FALSE(Do("mouse", {"left", "x", "3"}));
  host::TheScript().ClearError();
  EXPECT_TRUE(Clicks().empty());
  // The pointer stays on the screen.
  ASSERT_TRUE(::SetCursorPos(5000, -3));
  POINT cursor;
  ::GetCursorPos(&cursor);
  EXPECT_EQ(CPoint(cursor), CPoint(1919, 0));
}

}  // namespace
}  // namespace mouse_test
