// The wedge and runner lock pin section of the second standard components example, run in
// the command-line host with the built module on the shipped installation folder.
#include <gtest/gtest.h>

#include <string>

#include "example_session.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(WedgesAndLockPinsSession, WedgesOnBothSidesAndLockPinsBetweenTheStackedPlates) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("standard_components_b", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {
           // Horizontal wedges in the cavity: the part, its assembly and the M8 screw named.
           "[model] renamed WEDGE.PRT to WDG_WEDGE20X25X50.PRT", "[model] renamed WEDGE.ASM to WDG_WEDGE20X25X50.ASM",
           "[model] renamed SCREW.PRT to WDG_SCREW_M8X25.PRT",
           // Vertical wedges in the core with spring washers.
           "[model] renamed WEDGE_W.ASM to WDG_WEDGE_W16X20X40.ASM",
           "[model] renamed SPRING_WASHER.PRT to WDG_SPRING_WASHER6.PRT",
           // The lock pin's catalogue values and D after the picks; the pin in the 25 of the
           // runner stripper plate stacked between the A plate and the top clamp plate, and its
           // set screw; then the HASCO values of the pin 8.
           "  2441 = m16x14", "highlighted point G2 of WDG_GATE_INSERT.PRT", "  2454 = 6.17 mm",
           "[model] renamed RLP.PRT to WDG_RLP8X4.PRT", "[model] renamed SETSCREW.PRT to WDG_SETSCREW_M16X14.PRT",
           "  2441 = m16x16"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // One set at each of the two gate points: the set screw's hole in the top clamp plate, the
  // pin's hole in the runner stripper plate, the gate and the sprue hole.
  for (const char* udf : {"UDF RLP_SCREWHOLE placed in WDG_TOP_PLATE.PRT", "UDF RLP_SETSCREW placed in WDG_SPRUE_SYS.ASM",
                          "UDF RLP_HOLE1_RSP placed in WDG_RUNNER_STR_PLATE.PRT",
                          "UDF POINT_GATE placed in WDG_GATE_INSERT.PRT", "UDF SPRUE_HOLE placed in WDG_A_PLATE.PRT"})
    EXPECT_EQ(Count(output, udf), 2u) << udf << "\n" << output;
  EXPECT_FALSE(printed("不是正数")) << output;
  // Three rows after Add and Reduce: three pockets in the cavity; two in the core.
  EXPECT_EQ(Count(output, "UDF WEDGE_CV_X placed in WDG_CAVITY.ASM"), 3u) << output;
  EXPECT_EQ(Count(output, "UDF WEDGE_WCR_Y placed in WDG_CORE.ASM"), 2u) << output;
  EXPECT_TRUE(work.Exists("wedge_preview.svg"));
  const std::string svg = work.ReadFile("wedge_preview.svg");
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);  // the dash-dot centre lines
  EXPECT_NE(svg.find("Datum"), std::string::npos);
}

}  // namespace
