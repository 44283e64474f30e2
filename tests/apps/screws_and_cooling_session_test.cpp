// The example session of waterlines and screws, run in the command-line host with the built
// module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/example_session.h"

namespace {

TEST(ScrewsAndCoolingSession, TheExampleBuildsAMoldPlacesWaterlinesAndScrewsAndTakesTheScrewsAwayAgain) {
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
  EXPECT_TRUE(printed("[model] deleted feature 159 (THREAD_PNT) of SCD_CV_INSERT.PRT")) << output;
  // After the deletions the trees printed last hold no screw, only the waterlines.
  const std::string after = output.substr(output.rfind("[command] DelScrew"));
  EXPECT_EQ(after.find("S_S"), std::string::npos) << after;
  EXPECT_NE(after.find("86 datum_point WL_FITTING_PNT"), std::string::npos) << after;
  EXPECT_FALSE(printed("refused")) << output;
  EXPECT_TRUE(work.Exists("cooling.svg"));
  EXPECT_TRUE(work.Exists("common_screw.svg"));
  EXPECT_NE(work.ReadFile("cooling.svg").find("<image"), std::string::npos);  // the preview
  // The mold check at the end: every screw left bears on the part it fastens and holds
  // another, every nipple stands out of the mold.
  EXPECT_NE(output.find("\ncheck-mold:\n  consistent\n"), std::string::npos) << output;
  // The insert has the sub-insert's pocket and the sprue bushing's bore; the nipples are round,
  // their threads in their seats; the O-ring lies pressed into its groove; the eyebolt of the B
  // plate in its hole and the safety strap on the other side with its screws clash with nothing
  // (the reference bodies aside).
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output, "SCD.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"CV_SUB_INSERT", "O_RING", "EYEBLOT_CR", "SAFETY_STRAP", "SCREW_SMP"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << part;
  for (const auto& [a, b] : {std::pair<const char*, const char*>{"NIPPLE", "CV_INSERT"}, {"SPRUE_BUSH", "CV_INSERT"},
                              {"A_PLATE", "EYEBLOT_CV"}})
    EXPECT_EQ(testing_support::ClashesNaming({testing_support::ClashesNaming(pairs, a)}, b), "") << a << " " << b;
}

}  // namespace
