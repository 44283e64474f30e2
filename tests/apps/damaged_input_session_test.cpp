// A mold base that input the host cannot build reached: a width typed far beyond any mold is
// refused by the host dimension by dimension, and the build says so instead of saving plates
// without solids; a saved project whose mold base was made to hold its own top assembly is
// refused when it is opened, naming the cycle, and the mold check does not call it consistent.
#include <gtest/gtest.h>

#include <string>

#include "apps/example_session.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(DamagedInputSession, AWidthBeyondTheHostIsReportedAndAMoldBaseHoldingItsTopIsRefused) {
  testing_support::TempDir work;
  int status = 0;
  const std::string built = testing_support::RunSession(
      testing_support::SampleBase() + "run MoldBaseDF\nset 2015 1e308\nclick IDOK\ncheck-mold t1\nsave\n", work, &status);
  ASSERT_EQ(status, 0) << built;
  auto printed = [&built](const std::string& text) { return built.find(text) != std::string::npos; };
  // The host refuses the plates' sizes, the build names them, and the plates keep the sizes
  // they had: the check names each plate whose footprint is not the record's.
  EXPECT_TRUE(printed("模架已生成，但以下操作未成功：")) << built;
  EXPECT_TRUE(printed("尺寸未能设置：A_PLATE.PRT d14 = 1000000000.0")) << built;
  EXPECT_TRUE(printed("  T1_A_PLATE: footprint 250 x 300 at x -125 .. 125")) << built;
  EXPECT_FALSE(printed("  consistent\n")) << built;

  // The mold base's plate assemblies replaced by the top assembly: the project holds itself.
  const std::string base = work.ReadFile("t1_moldbase.asm");
  ASSERT_NE(base.find("\"t1_cavity_plate.asm\""), std::string::npos);
  work.WriteFile("t1_moldbase.asm", Replaced(Replaced(base, "\"t1_cavity_plate.asm\"", "\"t1.asm\""),
                                             "\"t1_core_plate.asm\"", "\"t1.asm\""));
  const std::string checked = testing_support::RunSession("start\ncheck-mold t1\n", work, &status);
  EXPECT_EQ(status, 1) << checked;
  EXPECT_NE(checked.find("[message] cannot retrieve T1_MOLDBASE.ASM: its component T1.ASM holds T1_MOLDBASE.ASM in its "
                         "turn (T1.ASM -> T1_MOLDBASE.ASM -> T1.ASM): a model cannot hold itself"),
            std::string::npos)
      << checked;
  EXPECT_EQ(checked.find("consistent"), std::string::npos) << checked;
}

}  // namespace
