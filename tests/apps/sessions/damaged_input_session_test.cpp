// A mold base that input the host cannot build reached, on the sample base built once: a
// mold-base assembly whose plate assemblies were replaced by the top assembly (which holds
// them too) is not called consistent; a width typed far beyond any mold is refused before the
// build touches anything, instead of a build whose plates keep their sizes under a record of the
// new width.
#include <gtest/gtest.h>

#include <string>

#include "apps/example_session.h"

namespace damaged_input_session_test {

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(DamagedInputSession, AMoldBaseHoldingItsTopAndAWidthBeyondTheHostAreNamed) {
  testing_support::TempDir work;
  int status = 0;
  const std::string built = testing_support::RunSession(testing_support::SampleBase(), work, &status);
  ASSERT_EQ(status, 0) << built;

  // The mold base's plate assemblies replaced by the top assembly, which holds them as well.
  const std::string base = work.ReadFile("t1_moldbase.asm");
  ASSERT_NE(base.find("\"t1_cavity_plate.asm\""), std::string::npos);
  work.WriteFile("t1_moldbase.asm", Replaced(Replaced(base, "\"t1_cavity_plate.asm\"", "\"t1.asm\""),
                                             "\"t1_core_plate.asm\"", "\"t1.asm\""));
  const std::string checked = testing_support::RunSession("start\ncheck-mold t1_moldbase\n", work, &status);
  EXPECT_EQ(status, 0) << checked;
  EXPECT_EQ(checked.find("  consistent\n"), std::string::npos) << checked;
  for (const char* plates : {"T1_CAVITY_PLATE.ASM", "T1_CORE_PLATE.ASM"})
    EXPECT_NE(checked.find("  " + std::string(plates) + ": not in T1_MOLDBASE.ASM (the record: its plates)\n"),
              std::string::npos)
        << plates << "\n" << checked;

  // A width of 1e308 typed into the definition: no plate can have it (the host refuses every
  // size beyond its solids' reach), so the build is refused before it starts, and the mold is
  // as it was.
  work.WriteFile("t1_moldbase.asm", base);
  const std::string wide = testing_support::RunSession(
      "start\nopen t1.asm\nrun MoldBaseDF\nset 2015 1e308\nclick IDOK\nanswer ok\ncheck-mold t1\n", work,
      &status);
  ASSERT_EQ(status, 0) << wide;
  auto printed = [&wide](const std::string& text) { return wide.find(text) != std::string::npos; };
  EXPECT_TRUE(printed("模架宽度“1e308”不是大于 0、不超过 100000 mm 的尺寸，模架未生成。")) << wide;
  EXPECT_FALSE(printed("模架已生成")) << wide;
  EXPECT_TRUE(printed("  consistent\n")) << wide;
}

}  // namespace

}  // namespace damaged_input_session_test
