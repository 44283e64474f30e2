// The example session of the second share of standard components, run in the command-line
// host with the built module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"
#include "support/temp_dir.h"

namespace standard_components_b_session_test {

namespace {

TEST(StandardComponentsBSession, InterlocksOfTwoTypesArePlacedWithTheirPockets) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("standard_components_b", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {
           // The top lock: its models under their project names, its pocket in both plates.
           "UDF TAPERLOCK_A placed in STB_MOLD_COMP.ASM", "[model] renamed TOP_LOCK_M.PRT to STB_TPL38M.PRT",
           "[model] renamed TAPERED_LOCK.ASM to STB_TPL38.ASM", "[model] renamed SCREW1.PRT to STB_SCREW_M8X30.PRT",
           "UDF CUT_QUILT placed in STB_A_PLATE.PRT", "UDF CUT_QUILT placed in STB_B_PLATE.PRT",
           "  d0 = 0.1\n",  // chamfered
           // The taper pin after its screw dialog, its screws sunk and sized.
           "[dialog] closed 2314 \"   定位柱螺丝\": IDOK", "UDF TAPERLOCK_C placed in STB_MOLD_COMP.ASM",
           "[model] renamed TAPER_PIN_M.PRT to STB_Z083_16M.PRT", "[model] renamed SCREW.PRT to STB_SCREW_M8X35.PRT",
           "  d5 = 48\n"})  // the A plate's 50 less the head's depth 2
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // The second interlock took the project's M8 x 25 screw as it was.
  EXPECT_TRUE(printed("[model] renamed STB_SCREW_M8X25.PRT to SCREW1.PRT")) << output;
  EXPECT_FALSE(printed("refused")) << output;
  ASSERT_TRUE(work.Exists("tapered_lock.svg"));
  ASSERT_TRUE(work.Exists("taper_pin_screws.svg"));
  EXPECT_NE(work.ReadFile("tapered_lock.svg").find("<image"), std::string::npos);  // the type icons
  // The mold check after each project's placements: the interlocks' and the sprue system's
  // molds consistent; on the pin-point base of the wedges and runner lock pins nothing of
  // those parts, their screws or the sprue system (the base's own standard parts aside).
  const size_t stb = output.find("\ncheck-mold:\n"), spb = output.find("\ncheck-mold:\n", stb + 1);
  ASSERT_NE(spb, std::string::npos) << output;
  EXPECT_EQ(output.compare(stb, 26, "\ncheck-mold:\n  consistent\n"), 0) << output;
  // The interlocks' mold clashes nowhere: the halves' screws stand in the holes the locks cut
  // in the halves and the plates (the screws stood in solid steel of both), the taper pin's
  // clear of the cavity screw beside it.
  const size_t clashes = output.find("\nclashes of STB.ASM (", stb);
  ASSERT_LT(clashes, spb) << output;
  EXPECT_EQ(output.compare(output.find('\n', clashes + 1), 14, "\n  no clashes\n"), 0) << output.substr(clashes);
  EXPECT_EQ(output.compare(spb, 26, "\ncheck-mold:\n  consistent\n"), 0) << output;
  EXPECT_EQ(testing_support::PlacedFindings(output, spb + 1), std::vector<std::string>{}) << output;
  // The runner lock pins hang from the top clamp plate down to the runner on the A plate, each
  // set screw on its pin's head, and each stands in the holes its groups cut: the head and the
  // screw in the top clamp plate's bore, the shank through the runner stripper plate.
  const size_t wdg = output.find("\ncheck-mold:\n", spb + 1);
  ASSERT_NE(wdg, std::string::npos) << output;
  for (const char* part : {"(runner lock pin)", "(set screw)", "WDG_RLP8X29 at", "WDG_SETSCREW_M16X14 at"})
    EXPECT_EQ(output.find(part, wdg), std::string::npos) << part << "\n" << output.substr(wdg);
}

}  // namespace

}  // namespace standard_components_b_session_test
