// The example session of a small mold built as a newcomer builds it, looking at what the host
// holds on the way, run in the command-line host on the shipped installation folder.
#include <gtest/gtest.h>

#include <string>

#include "apps/bom_rows.h"
#include "apps/example_session.h"

namespace small_mold_session_test {

namespace {

TEST(SmallMoldSession, TheExampleBuildsABaseAndPinsAtPointsOfItsOwnAndReadsTheWholeBom) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("small_mold", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {"  2017   list view (icons)  16 rows\n", "[model] saved SM.ASM",
                           " EJ_A made in SM_CORE.ASM at (30 40 0) on TOP\n", "    point EJ_B at (-30 40 0)\n",
                           "[selection] picked point EJ_B of SM_CORE.ASM in - at (-30, 40, 0)",
                           // Every part with the name, size and material of its template; the
                           // ejector pin, one part for both points, is in the bill of materials
                           // (the templates' springs are left out: round the return pins their bore
                           // does not pass them, round the guide rod it would stand under the pocket).
                           "  #0 SM_B_PLATE | B板 | 230x270x60 | P20 |", "  #20 SM_LIMITED_PIN |",
                           "  #23 SM_EJP4_1 | 顶针 | Z40/4x200 | SKD61 | HASCO |"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  EXPECT_NE(work.ReadFile("small_mold_define.svg").find("<g id=\"control-ids\""), std::string::npos);
  EXPECT_TRUE(printed("[model] renamed EJPIN.PRT to SM_EJP4_1.PRT\n")) << output;
  for (const auto& row : testing_support::BomListRows(output)) EXPECT_FALSE(row.size.empty()) << row.model;
}

}  // namespace

}  // namespace small_mold_session_test
