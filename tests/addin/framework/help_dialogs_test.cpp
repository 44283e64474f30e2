// The help menu's dialogs: the operating-instructions viewer and its line rules, the about
// box and what it paints, and the caption logo the viewer shares with other dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "framework/about_dialog.h"
#include "framework/operating_rule_dialog.h"

namespace help_dialogs_test {

namespace {

TEST(GetCaretField, GivesLineNOfACatalogueText) {
  struct Case {
    const char* text;
    int n;
    const char* line;
  };
  const Case cases[] = {
      {"one^two^^four^", 1, "one"}, {"one^two^^four^", 2, "two"}, {"one^two^^four^", 3, ""},
      {"one^two^^four^", 4, "four"}, {"one^two^^four^", 5, ""},   {"one^two^^four^", 9, ""},
      {"no caret", 1, "no caret"},   {"no caret", 7, "no caret"}, {"last^tail", 2, "tail"},
      {"", 1, ""},                   {"^", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCaretField(c.text, c.n), c.line) << c.text << " " << c.n;
}

class HelpDialogs : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The path is a global that outlives a test, so it is emptied on both sides of each one.
    HelpFilePath.Empty();
  }
  void TearDown() override {
    HelpFilePath.Empty();
    DialogTest::TearDown();
  }
  // Every call writes the same file name, so a second call replaces the text behind a path handed
  // out earlier.
  CString HelpFile(const std::string& text) {
    files_.WriteFile("OperatingInstruction.txt", text);
    CString path(files_.Path("OperatingInstruction.txt"));
    path.Replace('/', '\\');
    return path;
  }
  // Opens the viewer as its command does and returns the text it showed.
  std::string View(const CString& path) {
    HelpFilePath = path;
    // Differs from "", so a viewer whose probe never ran fails even where an empty text is
    // expected.
    std::string shown = "(not probed)";
    // The text has to be read while the dialog is open. Both steps are queued first because
    // DoModal returns only after the click has closed the window.
    Probe([&shown](HWND d) { shown = Text(d, 2640); });
    Step("click", {"1"});
    CDlgOperatingRule viewer;
    EXPECT_EQ(viewer.DoModal(), IDOK);
    EXPECT_TRUE(HelpFilePath.IsEmpty());  // used for this showing only
    return shown;
  }
  static std::vector<std::string> Painted(HWND hwnd) { return mfc::PaintLines(hwnd); }
  // A paint pass of the dialog now.
  static void Repaint(HWND dialog) {
    // UpdateWindow paints before it returns, so a count raised by exactly one shows that the lines
    // read next come from this pass and not from an earlier one.
    const int passes = mfc::PaintPasses(dialog);
    ::InvalidateRect(dialog, nullptr, TRUE);
    ::UpdateWindow(dialog);
    EXPECT_EQ(mfc::PaintPasses(dialog), passes + 1);
  }
  // Gives the index of the first line at or after "from" that begins with "start", or -1. Passing
  // the index of an earlier hit as "from" lets a test check the order of drawing.
  static int Find(const std::vector<std::string>& lines, const std::string& start, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // The logo's size follows the system caption height and the casts cut off the fraction: a height
  // of 30 gives 25 by 22.
  static std::string LogoBlit() {
    const int h = GetSystemMetrics(SM_CYCAPTION);
    return "StretchBlt 6 6 " + std::to_string(static_cast<int>(h * 0.85)) + " " +
           std::to_string(static_cast<int>(h * 0.75)) + " bitmap 20x18x8 0 0 20 18 SRCCOPY";
  }

  testing_support::TempDir files_;
};

TEST_F(HelpDialogs, TheViewerShowsTheFileLineByLine) {
  struct Case {
    const char* file;
    const char* shown;
  };
  // Every line shown ends in CR LF, also the last one of a file that has none: "a^b\r\nc" becomes
  // three ended lines. An empty file gives no line at all.
  const Case cases[] = {
      {"第一行\r\n\r\n第三行\r\n", "第一行\r\n\r\n第三行\r\n"},  // an empty line stays
      {"a^b\r\nc", "a\r\nb\r\nc\r\n"},                           // "^" breaks the line there
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(View(HelpFile(c.file)), c.shown) << c.file;
  // A missing file and an empty path still open the viewer, which shows nothing and closes
  // normally.
  EXPECT_EQ(View(CString(files_.Path("missing.txt").c_str())), "");
  EXPECT_EQ(View(CString()), "");
}

TEST_F(HelpDialogs, EachShowingReadsTheFileAfresh) {
  const CString path = HelpFile("旧的说明\r\n");
  EXPECT_EQ(View(path), "旧的说明\r\n");
  // The path stays the same and only the content changes, so a text kept from the first showing
  // would be noticed.
  HelpFile("新的说明\r\n");
  EXPECT_EQ(View(path), "新的说明\r\n");
}

TEST_F(HelpDialogs, TheViewerClosesWithItsOwnButtonOrEnterAndPaintsTheLogo) {
  HelpFilePath = HelpFile("x\r\n");
  Probe([](HWND d) {
    const auto lines = Painted(d);
    EXPECT_GE(Find(lines, LogoBlit()), 0) << ::testing::PrintToString(lines);
    // FromHandlePermanent finds only an object really attached to the window, so the cast succeeds
    // only if the dialog has put its own button class on control 1.
    CWnd* close = CWnd::FromHandlePermanent(Control(d, 1));
    ASSERT_NE(dynamic_cast<CCustomButton*>(close), nullptr);
    EXPECT_GE(Find(Painted(close->GetSafeHwnd()), "RoundRect"), 0);
  });
  Step("minimize");
  Probe([](HWND d) {
    Repaint(d);
    EXPECT_LT(Find(Painted(d), "StretchBlt"), 0);  // a minimised dialog gets no logo
  });
  Step("restore");
  // View closes with a click on the button, so this test sets the path itself and covers the Enter
  // key.
  Step("key", {"enter"});
  CDlgOperatingRule viewer;
  EXPECT_EQ(viewer.DoModal(), IDOK);
  // Checks inside a probe count only if the script reached it, hence the number of probes run.
  EXPECT_EQ(ProbesRun(), 2);
}

TEST_F(HelpDialogs, TheAboutBoxPaintsItsCaptionAndWelcomeLine) {
  Probe([](HWND d) {
    EXPECT_FALSE(Text(d, 3165).empty());
    EXPECT_FALSE(Text(d, 3166).empty());
    EXPECT_FALSE(Text(d, 3167).empty());
    const auto lines = Painted(d);
    // Each index serves as a lower bound for the next search, which proves the order logo,
    // caption, welcome line.
    const int logo = Find(lines, LogoBlit());
    const int caption = Find(lines, "TextOut 38 8 \"关于Tarnis\"");
    const int welcome = Find(lines, "TextOut 80 190 \"欢迎使用Tarnis模具设计系统\"");
    ASSERT_GE(logo, 0) << ::testing::PrintToString(lines);
    ASSERT_GT(caption, logo);
    ASSERT_GT(welcome, caption);
    // The font must be selected after the logo and before the caption text, or the caption would
    // be drawn in another font.
    const int caption_font = Find(lines, "SelectObject font 20 10 0 0 400 0 0 0 1 0 0 0 0x10 \"宋体\"", logo);
    EXPECT_GT(caption_font, logo);
    EXPECT_LT(caption_font, caption);
    EXPECT_GE(Find(lines, "SetTextColor RGB(255,255,255)", caption_font), 0);
    const int welcome_font = Find(lines, "SelectObject font 20 13 0 0 400 0 0 0 1 0 0 0 0x10 \"黑体\"", caption);
    EXPECT_GT(welcome_font, caption);
    EXPECT_LT(welcome_font, welcome);
    EXPECT_GE(Find(lines, "SetTextColor RGB(255,18,18)", welcome_font), 0);
    // A paint pass must leave no GDI object or device context behind, since each repaint would add
    // to them.
    const auto leaks = mfc::LastPassLeaks(d);
    EXPECT_EQ(leaks.objects, 0u);
    EXPECT_EQ(leaks.dcs, 0u);
  });
  Step("minimize");
  Probe([](HWND d) {
    // Without a fresh pass the lines of the normal-sized dialog could still be the ones read.
    Repaint(d);
    const auto lines = Painted(d);
    EXPECT_LT(Find(lines, "StretchBlt"), 0);
    EXPECT_LT(Find(lines, "TextOut"), 0);
  });
  Step("restore");
  Step("click", {"1"});
  CDlgAboutHalvik about;
  EXPECT_EQ(about.DoModal(), IDOK);
  EXPECT_EQ(ProbesRun(), 2);
}

}  // namespace

}  // namespace help_dialogs_test
