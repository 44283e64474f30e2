// The example session of the mold-base build (its mold checks and the hot runner's clash
// check find only what the example declares), and the development step and the component tree of the command-line host, run with the built module on the shipped installation
// folder (which they only read).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"
#include "example_session.h"
#include "placed_findings.h"
#include "support/temp_dir.h"

namespace {

struct Session {
  int status = 0;
  std::string output;
  bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

Session RunScript(const std::string& script, const testing_support::TempDir& work) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  Session s;
  s.status = tarnis_host::SessionRunner(options, out).Run(script);
  s.output = out.str();
  return s;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example builds two projects, one after the other: "demo" (built, rebuilt to other
// sizes and types, renamed) and "hot" (a hot-runner base). Each half runs in a session of
// its own, so that the two run side by side: the hot runner's half starts where the
// example's second project does.
const char kSecondProject[] = "# A second project, \"hot\"";

std::string ExampleHalf(bool second) {
  const std::string text = FileText(std::string(TARNIS_SOURCE_DIR) + "/examples/moldbase_build.tarnis");
  const size_t at = text.find(kSecondProject);
  EXPECT_NE(at, std::string::npos) << "the example no longer starts its second project with " << kSecondProject;
  if (at == std::string::npos) return "";
  return second ? "start\n" + text.substr(at) : text.substr(0, at);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(MoldBaseBuildSession, TheExampleBuildsRebuildsAndRenamesAProject) {
  testing_support::TempDir work;
  const Session s = RunScript(ExampleHalf(false), work);
  ASSERT_EQ(s.status, 0) << s.output;
  const char* const shown[] = {
      // The new project: what it saved, what failed, the stack, the formats.
      "  outcome: built (new project)\n",
      "  saved: 6\n    DEMO_0_MOLD.ASM\n    DEMO.ASM\n    DEMO_MOLDBASE.DRW\n",
      "  failed: 0\n",
      "    DEMO_A_PLATE  50.0  0.0 .. 50.0\n",
      "    DEMO_BOTTOM_PLATE  25.0  -165.0 .. -140.0\n",
      "[model] backed up BOM.FRM in ",
      // The component tree: placed components at their places, with their models.
      "components of DEMO.ASM:\n  46 DEMO_CAVITY.ASM  placed  at (0 0 0)",
      "      67 DEMO_SPACE_BLOCK_R.PRT  placed  at (0 0 0)",
      // The standard parts on their datums where the data file puts them.
      ("      253 DEMO_GUIDE_BUSH01.PRT  placed  at (103 127 0) x (-1 0 0) y (0 1 0) z (0 0 -1)\n"
       "          align GP_1 / A_2\n          mate ADTM5 / TOP\n"),
      "      258 DEMO_SCREW_CV.PRT  placed  at (-101 94 75)",
      " DEMO_RETURN_PIN1.PRT  placed  at (62 136 -115)",
      // The rebuild after another width, then the new prefix.
      "[model] saved DEMO_MOLD_COMP.ASM\n",
      "[window] window 2 opened on DEMO_MOLDBASE.ASM\n",
      // The pin-point mold base adds its runner stripper plate, the large gate removes it,
      // the type AH its top clamp plate; a picture of the stack after each build.
      "[model] assembled DEMO_RUNNER_STR_PLATE.PRT into DEMO_CAVITY_PLATE.ASM as component 52\n",
      "[model] deleted feature 52 (DEMO_RUNNER_STR_PLATE) of DEMO_CAVITY_PLATE.ASM\n",
      "[model] deleted feature 51 (TOP_PLATE) of DEMO_CAVITY_PLATE.ASM\n",
      "components of DEMO_CAVITY_PLATE.ASM:\n  50 DEMO_A_PLATE.PRT  placed",
      "picture of the plate stack saved: ",
      // Pictures of the sample base, its drawings (the BOM's table with the plates' values)
      // and its STEP file.
      "picture of DEMO_MOLDBASE.ASM saved: moldbase_build_CI_section.svg (view front, ",
      "drawing DEMO_MOLDBASE.DRW rendered: moldbase_build_CI_drawing.svg (sheet A2, scale 1:5)\n",
      " | A板 | A Plate | 250x300x50 | P20 |  | 1 | 20.361 | DEMO_A_PLATE\n",
      "STEP file of DEMO_MOLDBASE.ASM written: demo_moldbase.step (",
      "[model] renamed DEMO_MOLDBASE.ASM to DEMO2_MOLDBASE.ASM\n",
      "[model] saved DEMO2.ASM\n",
  };
  for (const char* text : shown) EXPECT_TRUE(s.Printed(text)) << text << "\n" << s.output;
  EXPECT_EQ(Count(s.output, "  failed: 0\n"), 1u);
  // The mold check of the renamed project.
  EXPECT_EQ(Count(s.output, "check-mold:\n  consistent\n"), 1u) << s.output;
  EXPECT_FALSE(s.Printed("DEMO22")) << s.output;
  for (const char* file : {"demo_moldbase.asm", "demo_mold_comp.asm", "demo2_moldbase.asm", "demo2.asm"})
    EXPECT_TRUE(std::ifstream(work.path() + "/" + file).good()) << file;
  const struct {
    const char* file;
    const char* shows;
  } pictures[] = {{"moldbase_build_large_gate_CI.svg", "DEMO_TOP_PLATE  25  (50 .. 75)  kept"},
                  {"moldbase_build_pin_point_DAI.svg", "DEMO_RUNNER_STR_PLATE  25  (50"},
                  {"moldbase_build_large_gate_AI.svg", "DEMO_RUNNER_STR_PLATE  removed"},
                  {"moldbase_build_large_gate_AH.svg", "DEMO_TOP_PLATE  removed"}};
  for (const auto& p : pictures)
    EXPECT_NE(FileText(work.path() + "/" + p.file).find(p.shows), std::string::npos) << p.file;
}

TEST(MoldBaseBuildSession, TheExampleBuildsAHotRunner) {
  testing_support::TempDir work;
  const Session s = RunScript(ExampleHalf(true), work);
  ASSERT_EQ(s.status, 0) << s.output;
  const char* const shown[] = {
      // Pictures of the hot-runner base and its STEP file.
      "picture of HOT_MOLDBASE.ASM saved: moldbase_build_HCI_iso.svg (view iso, ",
      "STEP file of HOT_MOLDBASE.ASM written: hot_moldbase.step (",
      // The hot runner: its plates, and its hot-runner guide pins on the top clamp plate's
      // face and their bushes on the A plate's.
      "    HOT_HOT_RUNNER_PLATE  30.0  125.0 .. 155.0\n",
      "components of HOT_CAVITY_COMP.ASM:\n  253 HOT_GUIDE_BUSH01.PRT  placed  at (103 127 0)",
      "  265 HOT_GUIDE_PIN_HR.PRT  placed  at (73 87 180)",
      "  272 HOT_GUIDE_BUSH_HR.PRT  placed  at (73 -85 50)",
      "  257 HOT_SCREW_CV.PRT  placed  at (101 94 180)",
      " HOT_GUIDE_PIN01.PRT  placed  at (103 127 0)",
      // The plates the stack adds are steel: the BOM weighs the hot-runner plate in kilograms.
      "| 1 | 16.418 | HOT_HOT_RUNNER_PLATE\n",
  };
  for (const char* text : shown) EXPECT_TRUE(s.Printed(text)) << text << "\n" << s.output;
  EXPECT_EQ(Count(s.output, "  failed: 0\n"), 1u);
  // The hot runner's mold check, and its clash check of the whole mold: every part stands in
  // its holes; the cavity screws pass from the top clamp plate through the hot-runner plate and
  // the spacer plate into the A plate's tapped holes (the check measures the steel round each).
  // What the example declares stays: the return pins' springs past the plates' side, the
  // hot-runner guide pins short of their bushes, the sprue bushing in the hot-runner plate.
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(s.output);
  ASSERT_FALSE(checks.empty()) << s.output;
  for (const std::string& line : checks.back())
    EXPECT_TRUE(line.rfind("HOT_SPRING_RT1 at", 0) == 0 || line.rfind("HOT_GUIDE_PIN_HR (component", 0) == 0)
        << line;
  EXPECT_EQ(testing_support::ClashPairs(s.output, "HOT.ASM", {"HOT_SPRUE_BUSH.PRT", "reference body"}), std::vector<std::string>{})
      << s.output;
  EXPECT_NE(FileText(work.path() + "/moldbase_build_hot_runner_HCI.svg").find("HOT_HR_SPACER_PLATE  "),
            std::string::npos);
}

// The component tree: each component's model, where it stands in the top assembly's frame,
// placed or not, its constraints; the tree of an assembly in session named with its type.
TEST(MoldBaseBuildSession, TheComponentTreeShowsPlacesAndConstraints) {
  testing_support::TempDir work;
  work.WriteFile("top.asm", R"({"format": "tarnis-model 1", "name": "top", "type": "assembly", "features": [
      {"id": 40, "type": "component", "component": {"model": "sub.asm",
        "placement": {"origin": [0, 0, 10], "x": [0, 1, 0], "y": [-1, 0, 0], "z": [0, 0, 1]}}}]})");
  work.WriteFile("sub.asm", R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly", "features": [
      {"id": 41, "type": "component", "component": {"model": "sub.prt",
        "placement": {"origin": [5, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]},
        "constraints": [{"type": "default"}]}},
      {"id": 42, "type": "component", "component": {"model": "pin.prt", "placed": false,
        "constraints": [{"type": "mate_offset", "asm_ref": "TOP", "comp_ref": "BOTTOM", "offset": -2.5}]}}]})");
  work.WriteFile("sub.prt", R"({"format": "tarnis-model 1", "name": "sub", "type": "part"})");
  work.WriteFile("pin.prt", R"({"format": "tarnis-model 1", "name": "pin", "type": "part"})");
  const Session s = RunScript("start\nopen top.asm\ncomponents\ncomponents sub.asm\n", work);
  ASSERT_EQ(s.status, 0) << s.output;
  EXPECT_TRUE(s.Printed("components of TOP.ASM:\n"
                        "  40 SUB.ASM  placed  at (0 0 10) x (0 1 0) y (-1 0 0) z (0 0 1)\n"
                        "    41 SUB.PRT  placed  at (0 5 10) x (0 1 0) y (-1 0 0) z (0 0 1)\n"
                        "        default\n"
                        "    42 PIN.PRT  unplaced  at (0 0 10) x (0 1 0) y (-1 0 0) z (0 0 1)\n"
                        "        mate_offset TOP / BOTTOM offset -2.5\n"))
      << s.output;
  EXPECT_TRUE(s.Printed("components of SUB.ASM:\n  41 SUB.PRT  placed  at (5 0 0)")) << s.output;
}

TEST(MoldBaseBuildSession, TheStepsRefuseWhatTheyCannotTake) {
  testing_support::TempDir work;
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"start\nmoldbase-build 示例/LKM_CI2530.txt\n", "line 2: there is no project"},
      {"start\nrun NewProJect\nset 2000 p\nset 2001 p\nclick 1\nmoldbase-build 示例/none.txt\n",
       "line 6: the saved mold base \"示例/none.txt\" cannot be loaded"},
      {"start\nrun NewProJect\nset 2000 p\nset 2001 p\nclick 1\nmoldbase-build ../moldbase_info/moldbase_info.txt\n",
       "line 6: the saved mold base"},
      {"start\ncomponents\n", "line 2: components needs an assembly in session as the current model"},
      {"start\ncomponents nothing.asm\n", "line 2: components needs an assembly in session: nothing.asm"},
      {"start\nmoldbase-stack stack.svg\n", "line 2: no mold base has been built in this session"},
      {"start\nmoldbase-stack\n", "line 2"},
  };
  for (const Case& c : cases) {
    const Session s = RunScript(c.script, work);
    EXPECT_EQ(s.status, 1) << c.script;
    EXPECT_TRUE(s.Printed(std::string("script error: ") + c.error)) << s.output;
  }
}

}  // namespace
