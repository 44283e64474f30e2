// The example session of waterlines and screws, run in the command-line host with the built
// module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace {

TEST(ScrewsAndCoolingSession, TheExampleBuildsAMoldPlacesWaterlinesAndScrewsTakesTheScrewsAwayAndPlacesThemAgain) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("screws_and_cooling", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line :
       {"[model] renamed CV_INSERT.PRT to SCD_CV_INSERT.PRT", "[model] renamed _NIPPLE_Z81_9_G14.PRT to SCD_NIPPLE_Z81_9_G14.PRT",
        "[model] assembled SCD_NIPPLE_Z81_9_G14.PRT into SCD_CAV_SCREW.ASM as component 10",
        "[model] renamed _O_RING.PRT to SCD_O_RING_OR12X2.PRT", "[model] renamed SCREW.PRT to SCD_SCREW_M10X20.PRT",
        "[model] renamed SPRING_WASHER.PRT to SCD_SPRING_WASHER10.PRT",
        "[model] renamed SCREW.PRT to SCD_SCREW_M10X25.PRT", "  2550 = 20\n", "  2540 = 25\n"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // The screws' second features were named after their points before the deletion found them.
  EXPECT_TRUE(printed("datum_axis S_SS2100101")) << output;
  EXPECT_TRUE(printed("[model] deleted feature 14 (SCREW_PNT) of SCD_CAV_SCREW.ASM")) << output;
  EXPECT_TRUE(printed("[model] deleted feature 84 (THREAD_PNT) of SCD_CV_INSERT.PRT")) << output;
  // After the deletions the trees printed hold no screw, only the O-ring's waterline; then
  // the screws are placed again and kept through the checks.
  const size_t deleted = output.rfind("[command] DelScrew");
  ASSERT_NE(deleted, std::string::npos) << output;
  const std::string after = output.substr(deleted, output.find("[command] PtScrew", deleted) - deleted);
  EXPECT_EQ(after.find("S_S"), std::string::npos) << after;
  EXPECT_NE(after.find("50 datum_point WL_FITTING_PNT"), std::string::npos) << after;
  // The nipples' channels are drilled into the A plate from its right side face, at the
  // designer's points 10 under its outer face, and the nipples stand on that face, pointing
  // out of the mold; the O-ring's seat is the insert's.
  for (const char* line :
       {"[model] datum_point 9962 WA1 made in SCD_A_PLATE.PRT at (125 60 38) on SIDE_FACE_R",
        "[selection] picked surface SIDE_FACE_R of SCD_A_PLATE.PRT in 41/50",
        "[note] UDF WL_THREAD_P placed in SCD_A_PLATE.PRT as group 9966",
        "[note] UDF WL_THREAD_P placed in SCD_A_PLATE.PRT as group 9984",
        "[note] UDF WL_RING_ST_P placed in SCD_CV_INSERT.PRT"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  EXPECT_FALSE(printed("UDF WL_THREAD_P placed in SCD_CV_INSERT")) << output;
  EXPECT_FALSE(printed("refused")) << output;
  EXPECT_TRUE(work.Exists("cooling.svg"));
  EXPECT_TRUE(work.Exists("common_screw.svg"));
  EXPECT_NE(work.ReadFile("cooling.svg").find("<image"), std::string::npos);  // the preview
  // The mold check at the end, of the mold regenerated: every screw bears on the part it
  // fastens and holds another, every nipple stands out of the mold; the insert screws' heads
  // hang over their counterbores by their spring washers (declared in the example).
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0].size(), 4u) << output;
  for (const std::string& line : checks[0])
    EXPECT_NE(line.find("SCD_SCREW_M10X25 at ("), std::string::npos) << line;
  // The whole mold clashes nowhere (the reference bodies aside): the insert fills the A
  // plate's pocket with the sub-insert in its pocket and the sprue bushing in its bore, the
  // nipples' threads stand in their seats in the plate's side face, the O-ring lies pressed
  // into its groove, the screws, eyebolts and safety strap stand in their holes.
  // The spring washers and the nipples of the two lines in the A plate aside, which the example
  // declares.
  EXPECT_EQ(testing_support::ClashPairs(output, "SCD.ASM", {"INJECTOR_MACHINE", "WORKPIECE", "SPRING_WASHER"}),
            std::vector<std::string>{"  SCD_NIPPLE_Z81_9_G14.PRT (46/44/9) and SCD_NIPPLE_Z81_9_G14.PRT (46/44/10): "
                                     "9587.250 mm3 at (114.0 51.4 29.4) .. (160.0 68.6 46.6)"})
      << output;
}

}  // namespace
