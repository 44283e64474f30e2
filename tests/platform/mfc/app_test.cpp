// The application object, module state and module start and end.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace app_test {

namespace {

// Counts its start and end calls so a test can tell a repeated call from a single one.
class CTestApp : public CWinApp {
 public:
  CTestApp() : CWinApp("测试") {}
  int inits = 0;
  int exits = 0;
  int depth_in_init = 0;
  BOOL InitInstance() override {
    ++inits;
    // Sampled here because the depth can differ once InitInstance has returned.
    depth_in_init = mfc::ModuleStateDepth();
    return TRUE;
  }
  int ExitInstance() override {
    ++exits;
    return 0;
  }
};

class ModuleTest : public mfc_test::UiTest {};

TEST_F(ModuleTest, ManageStateEntersTheModuleForItsScope) {
  const long entries = mfc::ModuleStateEntries();
  const int depth = mfc::ModuleStateDepth();
  {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(mfc::ModuleStateDepth(), depth + 1);
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
  }
  // Depth falls back when the inner block closes, while the entry count is cumulative and stays
  // one higher.
  EXPECT_EQ(mfc::ModuleStateDepth(), depth);
  EXPECT_EQ(mfc::ModuleStateEntries(), entries + 1);
}

TEST_F(ModuleTest, InitModuleRunsInitInstanceOnceAndTermModuleClosesWindows) {
  mfc::TermModule();  // whatever an earlier test left
  CTestApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_STREQ(AfxGetAppName(), "测试");
  EXPECT_TRUE(mfc::InitModule());
  // The second call also reports success, yet inits stays at 1.
  EXPECT_TRUE(mfc::InitModule());
  EXPECT_EQ(app.inits, 1);
  EXPECT_EQ(app.depth_in_init, 1);

  mfc::TemplateRegistrar reg("DIALOG 9701 \"留下\" 0 0 50 50\nBEGIN\nEND");
  CDialog left_open;
  // Must be fatal: without a window, m_hWnd would already be null and the last check would prove
  // nothing.
  ASSERT_TRUE(left_open.Create(9701));
  mfc::TermModule();
  EXPECT_EQ(app.exits, 1);
  EXPECT_EQ(left_open.m_hWnd, nullptr);
}

}  // namespace

}  // namespace app_test
