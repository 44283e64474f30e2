// The user library's example session in the command-line host: the definer's data file
// printed by the "show" step, the browser clicked at points of the screen, its picture, and
// the two components placed into the project's built mold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/encoding.h"

namespace user_library_session_test {

namespace {

using UserLibrarySession = testing_support::HostRun;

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
  // The guide set, placed with its cut at the datum axis the designer made on the A plate's
  // parting face at (0, 120), out of the pocket's area and between the space blocks: the bush
  // (30 across, Y 105 .. 135) cuts its seat in the A plate, the pin (20 across, 55 out of its
  // bush) its hole in the B plate of 60, 5 of floor under it, and the pin runs in the bush's
  // bore.
  EXPECT_TRUE(Printed("[model] datum_axis 9963 GS_AXIS made in T27_A_PLATE.PRT through (0 120 0) normal to TOP"));
  EXPECT_TRUE(Printed("[selection] picked axis GS_AXIS of T27_A_PLATE.PRT in 46/41/50 at (0, 120, 0)"));
  EXPECT_TRUE(Printed("interference of T27_A_PLATE.PRT and T27_GUIDE_SET_20_G_BUSH.PRT shown in colour 1: "
                      "(-15, 105, 0) to (15, 135, 35)"));
  EXPECT_TRUE(Printed("interference of T27_B_PLATE.PRT and T27_GUIDE_SET_20_G_PIN.PRT shown in colour 1: "
                      "(-10, 110, -55) to (10, 130, 0)"));
  EXPECT_TRUE(Printed(" made in T27_A_PLATE.PRT (46/41/50) from the quilt CUT_QUILT of T27_GUIDE_SET_20_G_BUSH.PRT"));
  EXPECT_TRUE(Printed(" made in T27_B_PLATE.PRT (47/46/64) from the quilt CUT_QUILT of T27_GUIDE_SET_20_G_PIN.PRT"));
  EXPECT_FALSE(Printed("made in T27_SPACE_BLOCK")) << out_.str();
  // Nor the workpiece, which fills the pocket's area.
  EXPECT_FALSE(Printed("made in T27_WORKPIECE.PRT (103) from the quilt CUT_QUILT of T27_GUIDE_SET")) << out_.str();
  // The injection machine's platen stands on the mold's clamping face, out of the quilts'
  // reach, and is left whole.
  EXPECT_FALSE(Printed("interference of T27_INJECTOR_MACHINE.PRT")) << out_.str();
  EXPECT_FALSE(Printed("made in T27_INJECTOR_MACHINE.PRT")) << out_.str();
  // Nothing of the mold clashes, the library's components, the eyebolts and the safety strap
  // with the rest (the reference bodies aside).
  EXPECT_EQ(testing_support::ClashPairs(out_.str(), "T27.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
            std::vector<std::string>{})
      << out_.str();
  const std::string svg = work_.ReadFile("user_library_browser.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("下一组"), std::string::npos);
  // The mold check at the end finds the mold with its library components consistent.
  EXPECT_TRUE(Printed("\ncheck-mold:\n  consistent\n")) << out_.str();
}

// A guide set placed on the A plate's parting face, then the mold base rebuilt to a type with a
// support plate (CI to AI): the cuts its bush and pin made follow their quilts where they stand
// now, the bush's seat as deep as the bush and the pin's hole as deep as the pin in the B plate,
// and nothing of the set clashes.
TEST_F(UserLibrarySession, AGuideSetKeepsItsSeatsThroughAChangeOfType) {
  ASSERT_EQ(Run("start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
                "open t1.asm\ndatum-axis t1_a_plate GS_AXIS 0 -120 0 on TOP\n"
                "run UserLibComp\nselect 3064 Library/Sets\nmouse left 1749 254\nselect 3063 实例\nselect 3091 S20\n"
                "check 3009 on\nclick 1\npick surface TOP 46/41/50\npick axis GS_AXIS 46/41/50\n"
                "open t1.asm\nrun MoldBaseDF\nselect 2017 AI型\nclick IDOK\nclashes t1\n"),
            0)
      << out_.str();
  EXPECT_TRUE(Printed("[model] assembled T1_GUIDE_SET_20.ASM into T1.ASM")) << out_.str();
  EXPECT_EQ(testing_support::ClashesNaming(testing_support::ClashPairs(out_.str(), "T1.ASM"), "_GUIDE_SET_20_"), "")
      << out_.str();
}

TEST_F(UserLibrarySession, ShowPrintsAFileOrStopsWithTheLine) {
  work_.WriteFile("notes.txt", win32::Utf8ToGbk("第一行\r\nsecond\r\n"));
  ASSERT_EQ(Run("show notes.txt\n"), 0);
  EXPECT_TRUE(Printed("file notes.txt:\n  第一行\n  second\n"));
  EXPECT_EQ(Run("show missing.txt\n"), 1);
  EXPECT_TRUE(Printed("script error: line 1: cannot read " + work_.path() + "/missing.txt: No such file or directory"));
}

}  // namespace

}  // namespace user_library_session_test
