// The user library's example session in the command-line host: the definer's data file
// printed by the "show" step, the browser clicked at points of the screen, its picture, and
// the two components placed into the project's built mold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "example_session.h"
#include "host_session.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/encoding.h"

namespace {

using UserLibrarySession = HostSession;

TEST_F(UserLibrarySession, TheExampleDefinesAComponentAndPlacesTwo) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/user_library.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  ASSERT_EQ(Run(script.str()), 0) << out_.str();
  // The data file is GBK on disk and printed as the add-in reads it.
  EXPECT_EQ(work_.ReadFile("PIN.dat").find("面"), std::string::npos);
  EXPECT_TRUE(Printed("  # 1_1_4_0 BOTTOM PRO_ASM_MATE 面 面 请选择面\n"));
  EXPECT_TRUE(Printed(" made in T27_A_PLATE.PRT (46/41/50) from the quilt CUT_QUILT of T27_PIN_A12.PRT"));
  EXPECT_TRUE(Printed("[model] assembled T27_GUIDE_SET_20.ASM into T27.ASM"));
  EXPECT_TRUE(Printed("renamed G_BUSH.PRT to T27_GUIDE_SET_20_G_BUSH.PRT"));
  // The guide set, placed with its cut at a free axis: the bush cuts its seat in the A plate,
  // the pin its hole in the B plate, and the pin runs in the bush's bore. Neither clashes with
  // anything, nor do the eyebolts and the safety strap (the reference bodies aside).
  EXPECT_TRUE(Printed(" made in T27_A_PLATE.PRT (46/41/50) from the quilt CUT_QUILT of T27_GUIDE_SET_20_G_BUSH.PRT"));
  EXPECT_TRUE(Printed(" made in T27_B_PLATE.PRT (47/46/64) from the quilt CUT_QUILT of T27_GUIDE_SET_20_G_PIN.PRT"));
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(out_.str(), "T27.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"GUIDE_SET", "EYEBLOT", "SAFETY_STRAP", "SCREW_SMP"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << part;
  const std::string svg = work_.ReadFile("user_library_browser.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("下一组"), std::string::npos);
  // The mold check at the end finds the mold with its library components consistent.
  EXPECT_TRUE(Printed("\ncheck-mold:\n  consistent\n")) << out_.str();
}

TEST_F(UserLibrarySession, ShowPrintsAFileOrStopsWithTheLine) {
  work_.WriteFile("notes.txt", win32::Utf8ToGbk("第一行\r\nsecond\r\n"));
  ASSERT_EQ(Run("show notes.txt\n"), 0);
  EXPECT_TRUE(Printed("file notes.txt:\n  第一行\n  second\n"));
  EXPECT_EQ(Run("show missing.txt\n"), 1);
  EXPECT_TRUE(Printed("script error: line 1: cannot read " + work_.path() + "/missing.txt: No such file or directory"));
}

}  // namespace
