// The mold check judging the solids as a toolmaker does, in the command-line host on bases of
// the catalogue: a pocket that runs out of its plate, a part standing out of the mold's
// outline, a pin short of its bush; and the insulating plate that covers the top clamp plate
// on every size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace mold_check_on_solids_session_test {
namespace {

using testing_support::CheckMoldSteps;
using testing_support::SampleBase;

std::string Session(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The lines of a check that hold `text`, one text.
std::string Holding(const std::vector<std::string>& lines, const std::string& text) {
  std::string found;
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) found += line + "\n";
  return found;
}

// On the large gate's base of 150 x 150 the sample base's pocket (160 x 200, which the dialog
// keeps through the change of size) stays as the designer leaves it, and the check names it in
// both plates, with the
// eyebolts' tapped holes in the plates' sides (M12, 26.4 deep from x +-75) that open into it;
// the pocket the designer types to fit (80 x 80) leaves each plate its walls and every hole
// its steel. The insulating plate is as large as the plates of that size.
TEST(SolidFamiliesSession, ThePocketOfTheDialogRunsOutOfThePlatesOf150AndOneTypedToFitDoesNot) {
  testing_support::TempDir work;
  const std::string output =
      Session(SampleBase() + "run MoldBaseDF\nselect 2015 150\nselect 2016 150\nclick IDOK\n"
                             "check-mold t1\ndimensions t1_insulated_plt\nrun MoldBaseDF\n" +
                  testing_support::PocketSteps(*testing_support::DesignedBaseFor("", "", "150", "150")) +
                  "click IDOK\ncheck-mold t1 wall 8\ncheck-mold t1 wall 36\n",
              work);
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 3u) << output;
  EXPECT_EQ(Holding(checks[0], "(POCKET)"),
            "T1_A_PLATE: feature 24 (EYEBOLT_HOLES) 10.2 across opens into feature 14 (POCKET) 160 x 200 at x -80 .. 80, "
            "y -100 .. 100, z 0 .. 30 with no wall between them, along its axis (48.6, 0, 25) .. (75, 0, 25)\n"
            "T1_A_PLATE: feature 9901 (EYEBOLT_HOLES_XN) 10.2 across opens into feature 14 (POCKET) 160 x 200 at x -80 .. "
            "80, y -100 .. 100, z 0 .. 30 with no wall between them, along its axis (-75, 0, 25) .. (-48.6, 0, 25)\n"
            "T1_A_PLATE: feature 14 (POCKET) 160 x 200 at x -80 .. 80, y -100 .. 100 runs out of its plate "
            "(150 x 150 at x -75 .. 75, y -75 .. 75)\n"
            "T1_B_PLATE: feature 23 (EYEBOLT_HOLES) 10.2 across opens into feature 13 (POCKET) 160 x 200 at x -80 .. 80, "
            "y -100 .. 100, z -30 .. 0 with no wall between them, along its axis (48.6, 0, -30) .. (75, 0, -30)\n"
            "T1_B_PLATE: feature 9901 (EYEBOLT_HOLES_XN) 10.2 across opens into feature 13 (POCKET) 160 x 200 at x -80 .. "
            "80, y -100 .. 100, z -30 .. 0 with no wall between them, along its axis (-75, 0, -30) .. (-48.6, 0, -30)\n"
            "T1_B_PLATE: feature 13 (POCKET) 160 x 200 at x -80 .. 80, y -100 .. 100 runs out of its plate "
            "(150 x 150 at x -75 .. 75, y -75 .. 75)\n")
      << output;
  EXPECT_EQ(Holding(checks[0], "T1_INSULATED_PLT:"), "") << output;
  EXPECT_NE(output.find("  d2 = 150\n  d4 = 150\n"), std::string::npos) << output;
  EXPECT_EQ(Holding(checks[1], "(POCKET)"), "") << output;
  // The pocket typed leaves 35 mm to each side and 30 under it in the B plate (the A plate's
  // opens into the sprue's bore): a least wall of 36 finds them thin.
  EXPECT_EQ(Holding(checks[2], "(POCKET)"),
            "T1_A_PLATE: feature 14 (POCKET) 80 x 80 at x -40 .. 40, y -40 .. 40 leaves a wall of 35 to the plate's -x "
            "side, less than 36\n"
            "T1_B_PLATE: feature 13 (POCKET) 80 x 80 at x -40 .. 40, y -40 .. 40 leaves a wall of 35 to the plate's -x "
            "side, less than 36\n"
            "T1_B_PLATE: feature 13 (POCKET) 30 deep from the plate's top leaves a floor of 30, less than 36\n")
      << output;
}

// The hot-runner sample: its guide pins stand in the top clamp plate over the hot-runner
// plate and reach through it and the spacer plate into their bushes in the A plate (they were
// 60 long, stopping 70 short of the bushes).
TEST(SolidFamiliesSession, TheHotRunnerSamplesGuidePinsReachTheirBushes) {
  testing_support::TempDir work;
  const std::string output = Session(
      "start\nrun NewProJect\nset 2000 p\nset 2001 hot\nclick 1\nmoldbase-build 示例/LKM_HCI2530.txt\ncheck-mold hot\n",
      work);
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(Holding(checks[0], "HOT_GUIDE_PIN_HR"), "") << output;
  EXPECT_EQ(Holding(checks[0], "short of its"), "") << output;
}

// The sample base's return-pin springs stand within the plates' footprint (they stood 2 past
// its side); the eyebolts screwed into the plates' sides and the clamp plates' clamp edges are
// no finding.
TEST(SolidFamiliesSession, TheSpringsStandWithinThePlatesAndPartsOnTheSidesAreNoFinding) {
  testing_support::TempDir work;
  const std::string output = Session(SampleBase() + "check-mold t1\n", work);
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(Holding(checks[0], "SPRING_RT1"), "") << output;
  EXPECT_EQ(Holding(checks[0], "EYEBLOT"), "") << output;
  EXPECT_EQ(Holding(checks[0], "CLAMP_EDGE"), "") << output;
}

}  // namespace
}  // namespace mold_check_on_solids_session_test
