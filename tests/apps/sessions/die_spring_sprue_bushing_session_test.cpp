// The die spring and sprue bushing section of the standard components example, run in the
// command-line host with the built module on the shipped installation folder (which it only
// reads): the section between its two marker lines, after the session's start.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace die_spring_sprue_bushing_session_test {

namespace {

TEST(DieSpringSprueBushingSession, TheSectionPlacesASpringAndChangesTheSprueBushing) {
  std::string script;
  ASSERT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/examples/standard_components_b.tarnis", script));
  const size_t begin = script.find("# ---- Die springs and the sprue bushing");
  const size_t end = script.find("# ---- end of die springs and the sprue bushing");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::string section = "start\n" + script.substr(begin, end - begin);
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(section), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {
           // The spring's texts, two spring UDFs at the picked points, the part named, not saved.
           "  2590 = 弹簧的推力：205 (N)", "  2586 = 压缩率: 20.0%", "  2587 = 额定压缩率: 32%",
           "[note] UDF SPRING_PNT placed in SPB_CORE.ASM as group",
           "[model] renamed SPRING.PRT to SPB_SPRING_SWM16X30_1.PRT",
           "dimensions of SPB_SPRING_SWM16X30_1.PRT (regenerations: 1):\n  d0 = 30\n  d1 = 6\n  d2 = 16",
           // The bushing of type B 16 with its pin, and its screw.
           "  2423 = 45", "  2434 = YES", "[model] renamed DOWEL_PIN5X12.PRT to SPB_DOWEL_PIN5X12.PRT",
           "  d1 = 0\n", "  d4 = 16\n", "  d16 = 45\n", "dimensions of SPB_SCREW_SPRUE.PRT (regenerations: 1):"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  size_t placed = 0;
  for (size_t at = output.find("UDF SPRING_PNT placed"); at != std::string::npos;
       at = output.find("UDF SPRING_PNT placed", at + 1))
    ++placed;
  EXPECT_EQ(placed, 2u);
  EXPECT_FALSE(printed("refused")) << output;
  // The springs stand in their pockets.
  const size_t clashes = output.find("\nclashes of SPB_CORE.ASM");
  ASSERT_NE(clashes, std::string::npos) << output;
  const std::string clash_lines = output.substr(clashes, output.find("\ncheck-mold", clashes) - clashes);
  EXPECT_EQ(clash_lines.find("SPRING_SWM"), std::string::npos) << clash_lines;
  EXPECT_FALSE(printed("saved SPB_SPRING")) << output;
  EXPECT_FALSE(work.Exists("spb_spring_swm16x30_1.prt"));
  // The dialog's picture with the type B preview.
  ASSERT_TRUE(work.Exists("sprue_bushing.svg"));
  EXPECT_NE(work.ReadFile("sprue_bushing.svg").find("<image"), std::string::npos);
}

}  // namespace

}  // namespace die_spring_sprue_bushing_session_test
