// The session script's "svg" step: the picture of the dialog the designer acts on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/win32/xml_check.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/gdi.h"
#include "win32/resources.h"

namespace svg_step_test {

namespace {

// Runs short session scripts through the host's runner and checks the exit status, the printed
// text and the files left in a temporary folder. Output from each run collects in one shared
// stream, so a test that runs several scripts empties it between them; otherwise a message from an
// earlier case could satisfy a later check. The bitmap test makes its own runner, because it has
// to look at the module after the script ends but before the runner is destroyed.
class SvgStep : public ::testing::Test {
 protected:
  // The runner is local, so every call starts a fresh session that ends on return; an empty `work`
  // selects the fixture's own folder.
  int Run(const std::string& script, const std::string& work = "") {
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.empty() ? work_.path() : work};
    tarnis_host::SessionRunner runner(options, out_);
    return runner.Run(script);
  }
  bool Printed(const std::string& text) const { return out_.str().find(text) != std::string::npos; }

  testing_support::TempDir work_;
  std::ostringstream out_;
};

TEST_F(SvgStep, SavesThePictureOfTheWaitingDialogIntoTheWorkingFolder) {
  ASSERT_EQ(Run("start\nrun NewProJect\nsvg project.svg\nclick 2\n"), 0) << out_.str();
  EXPECT_TRUE(Printed("picture of the dialog saved: " + work_.Path("project.svg"))) << out_.str();
  ASSERT_TRUE(work_.Exists("project.svg"));
  const std::string svg = work_.ReadFile("project.svg");
  xml_check::Parser parser(svg);
  auto root = parser.Parse();
  // Stops the test here, since the checks below dereference the root.
  ASSERT_TRUE(root) << parser.error() << "\n" << svg;
  EXPECT_EQ(root->name, "svg");
  ASSERT_EQ(root->All("title").size(), 1u);
  EXPECT_EQ(root->All("title")[0]->text, "   项目定义");
  // The project page's labels are drawn; the OK button shows its bitmap instead of its text.
  bool label = false;
  for (const auto* text : root->All("text")) label |= text->text == "项目名称";
  EXPECT_TRUE(label);
  EXPECT_FALSE(root->All("image").empty());
  EXPECT_TRUE(Printed("[dialog] closed 2332"));  // the dialog went on after the picture
}

TEST_F(SvgStep, AStepThatCannotSaveIsAScriptErrorWithItsLine) {
  // The first script has no `start`, so no dialog can be waiting; the line in each message counts
  // from 1.
  const std::pair<const char*, const char*> cases[] = {
      {"svg alone.svg\n", "script error: line 1: no dialog is open for \"svg\""},
      {"start\nrun NewProJect\nsvg /no/such/folder/p.svg\n", "script error: line 3: cannot write /no/such/folder/p.svg"},
      {"start\nsvg\n", "script error: line 2: \"svg\" takes 1 to 2 word(s)"},
  };
  for (const auto& [script, error] : cases) {
    out_.str("");
    EXPECT_EQ(Run(script), 1) << script;
    EXPECT_TRUE(Printed(error)) << out_.str();
  }
  EXPECT_FALSE(work_.Exists("alone.svg"));
}

// A relative name may name a folder below the working folder, never one above it.
TEST_F(SvgStep, ARelativeNameStaysInsideTheWorkingFolder) {
  // The working folder sits one level inside the temporary one, so a picture that escaped by one
  // level would land where the check for above.svg looks.
  const std::string work = work_.Path("work");
  ASSERT_TRUE(std::filesystem::create_directories(work + "/pictures"));
  // The second path goes down one folder and up two, ending one above the working folder, and
  // shows that backslashes separate folders too.
  const std::pair<const char*, const char*> refused[] = {
      {"../above.svg", "script error: line 3: a picture goes into the working folder: \"../above.svg\" leads out of it"},
      {"\"pictures\\..\\..\\above.svg\"",
       "script error: line 3: a picture goes into the working folder: \"pictures\\..\\..\\above.svg\" leads out of it"},
  };
  for (const auto& [file, error] : refused) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nrun NewProJect\nsvg ") + file + "\n", work), 1) << file;
    EXPECT_TRUE(Printed(error)) << out_.str();
  }
  EXPECT_FALSE(work_.Exists("above.svg"));
  out_.str("");
  // Two dots inside a file name are not a step upwards, so p..svg must be accepted; a plain search
  // for ".." would refuse it.
  ASSERT_EQ(Run("start\nrun NewProJect\nsvg pictures/p..svg\nclick 2\n", work), 0) << out_.str();
  EXPECT_TRUE(work_.Exists("work/pictures/p..svg"));
}

// The bitmaps the module carries are there while it is loaded, with their sizes and depths.
TEST_F(SvgStep, TheModulesBitmapsComeAndGoWithIt) {
  struct Expected {
    int id, width, height, bits;
  };
  const Expected bitmaps[] = {{2002, 20, 18, 8}, {2324, 17, 13, 24}, {2326, 16, 14, 24}};
  {
    // The inner block bounds the runner's life: the bitmaps are read while it exists, and the last
    // check runs after its destruction.
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work_.path()};
    tarnis_host::SessionRunner runner(options, out_);
    ASSERT_EQ(runner.Run("start\n"), 0) << out_.str();
    EXPECT_TRUE(win32::ResourceErrors().empty());
    for (const auto& b : bitmaps) {
      HBITMAP bitmap = LoadBitmap(win32::ModuleInstance(), MAKEINTRESOURCE(b.id));
      ASSERT_NE(bitmap, nullptr) << b.id;
      BITMAP bm;
      GetObject(bitmap, sizeof bm, &bm);
      EXPECT_EQ(bm.bmWidth, b.width) << b.id;
      EXPECT_EQ(bm.bmHeight, b.height) << b.id;
      EXPECT_EQ(bm.bmBitsPixel, b.bits) << b.id;
      // LoadBitmap hands the caller a handle to free, so each turn releases its own.
      DeleteObject(bitmap);
    }
  }
  EXPECT_EQ(LoadBitmap(win32::ModuleInstance(), MAKEINTRESOURCE(2002)), nullptr);  // unloaded with the module
}

}  // namespace

}  // namespace svg_step_test
