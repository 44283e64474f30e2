// The first mold (examples/first_mold.tarnis), run as a newcomer runs it: every part it names
// placed, the pocket's faces where the typed pocket puts them, the mold check consistent, no
// clashes, the project saved; and a second session in the same folder opens it with every
// placed part. docs/SESSIONS.md walks through the example's steps as they stand in it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"

namespace first_mold_session_test {

namespace {

TEST(FirstMoldSession, TheReadmesMoldIsConsistentWithoutClashesAndOpensAgainWhole) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("first_mold", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  // The faces of the 140 x 120 pocket stand at +-70 and +-60, as the solid's pocket does.
  for (const char* face :
       {"surface POCKET_RIGHT_SUR (plane) through (70 0 0)", "surface POCKET_LEFT_SUR (plane) through (-70 0 0)",
        "surface POCKET_UP_SUR (plane) through (0 60 0)", "surface POCKET_BELOW_SUR (plane) through (0 -60 0)"})
    EXPECT_TRUE(printed(face)) << face << "\n" << output;
  // Each command names the models it changed, those of a modeless dialog when it closes.
  for (const char* change :
       {"[model] NewEjPin changed: FM_B_PLATE.PRT, FM_ERP.PRT, FM_CORE.ASM; new in session: FM_EJP4_1.PRT",
        "[model] DFLocatingRing changed: FM_A_PLATE.PRT, FM_TOP_PLATE.PRT, FM_SCREW_LOC.PRT",
        "[model] CoolingDF changed: FM_A_PLATE.PRT, FM.ASM, FM_MOLD_COMP.ASM; new in session: FM_NIPPLE_Z81_9_G14.PRT"})
    EXPECT_TRUE(printed(change)) << change << "\n" << output;
  // The length typed into the cooling line's list waits in its edit box until it loses the focus.
  EXPECT_TRUE(printed("  (edit 1001 over the list holds \"185\", not yet in the list")) << output;
  // The checks take the current top assembly and say so.
  EXPECT_TRUE(printed("check-mold of the current assembly, FM.ASM:\ncheck-mold:\n  consistent\n")) << output;
  EXPECT_TRUE(printed("clashes of the current assembly, FM.ASM:\n")) << output;
  EXPECT_TRUE(testing_support::ClashPairs(output, "FM.ASM").empty()) << output;
  // The top assembly's save writes its project: the mold-base assembly with its record too.
  const size_t saved = output.find("[model] saved FM.ASM, with ");
  ASSERT_NE(saved, std::string::npos) << output;
  const std::string line = output.substr(saved, output.find('\n', saved) - saved);
  EXPECT_NE(line.find("FM_MOLDBASE.ASM"), std::string::npos) << line;
  EXPECT_TRUE(printed(line + "\ncheck-mold of the current assembly, FM.ASM:\n")) << output;

  // A second session opens the saved project: every part the first placed is there, and the
  // mold is as consistent and as free of clashes as it was.
  int status = 0;
  const std::string again =
      testing_support::RunSession("start\nopen fm.asm\nmodels\ncheck-mold\nclashes\n", work, &status);
  ASSERT_EQ(status, 0) << again;
  for (const char* part : {"FM_EJP4_1.PRT", "FM_LOCATING_RING.PRT", "FM_SPRUE_BUSH.PRT", "FM_SLIDER_01.ASM",
                           "FM_SLIDER_01.PRT", "FM_GUIDERAIL_R01.ASM", "FM_LOCKBLOCK_01.PRT", "FM_NIPPLE_Z81_9_G14.PRT"})
    EXPECT_NE(again.find("  " + std::string(part) + "\n"), std::string::npos) << part << "\n" << again;
  EXPECT_NE(again.find("\n  consistent\nclashes of the current assembly, FM.ASM:\n"), std::string::npos) << again;
  EXPECT_TRUE(testing_support::ClashPairs(again, "FM.ASM").empty()) << again;
}

// The walk through the first mold (docs/SESSIONS.md) shows every step of the example, in its
// order, and no other: the indented lines of its section, whatever prose stands between them.
TEST(FirstMoldSession, TheWalkThroughShowsTheExamplesSteps) {
  std::ifstream document(std::string(TARNIS_SOURCE_DIR) + "/docs/SESSIONS.md");
  std::ifstream example(std::string(TARNIS_SOURCE_DIR) + "/examples/first_mold.tarnis");
  ASSERT_TRUE(document) << "docs/SESSIONS.md";
  std::vector<std::string> steps;
  for (std::string line; std::getline(example, line);)
    if (!line.empty() && line[0] != '#') steps.push_back(line);
  std::vector<std::string> shown;
  bool inside = false;
  for (std::string line; std::getline(document, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == "## The first mold, step by step";
    if (inside && line.rfind("    ", 0) == 0) shown.push_back(line.substr(4));
  }
  ASSERT_GT(steps.size(), 10u);
  EXPECT_EQ(shown, steps);
}

}  // namespace

}  // namespace first_mold_session_test
