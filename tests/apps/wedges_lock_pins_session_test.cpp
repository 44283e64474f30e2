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

TEST(WedgesAndLockPinsSession, WedgesOnBothSidesAndTheLockPinsRefusalWithoutRoom) {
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
           // The lock pin's catalogue values and D after the picks; no room for a pin.
           "  2441 = m16x14", "highlighted point G2 of WDG_GATE_INSERT.PRT",
           "钩针长度 -21.00 不是正数，请检查面板、水口推板和A板的位置与尺寸"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // Three rows after Add and Reduce: three pockets in the cavity; two in the core.
  EXPECT_EQ(Count(output, "UDF WEDGE_CV_X placed in WDG_CAVITY.ASM"), 3u) << output;
  EXPECT_EQ(Count(output, "UDF WEDGE_WCR_Y placed in WDG_CORE.ASM"), 2u) << output;
  EXPECT_FALSE(printed("renamed RLP.PRT")) << output;  // no lock pin part was made
  EXPECT_TRUE(work.Exists("wedge_preview.svg"));
  const std::string svg = work.ReadFile("wedge_preview.svg");
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);  // the dash-dot centre lines
  EXPECT_NE(svg.find("Datum"), std::string::npos);
}

}  // namespace
