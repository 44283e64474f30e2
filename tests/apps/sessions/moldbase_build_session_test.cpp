// The example session of the mold-base build (its mold checks and the hot runner's clash
// check find only what the example declares, its bills of materials list what the BOM list
// lists, weighed in kilograms, and the whole mold is pictured with the machine's platen on its
// clamping face), and the development step and the component tree of the command-line host,
// run with the built module on the shipped installation folder (which they only read).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/bom_rows.h"
#include "runner.h"
#include "apps/example_session.h"
#include "apps/placed_findings.h"
#include "support/temp_dir.h"

namespace moldbase_build_session_test {

namespace {

struct SessionRun {
  int status = 0;
  std::string output;
  bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

SessionRun RunScript(const std::string& script, const testing_support::TempDir& work) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  SessionRun s;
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
  const SessionRun s = RunScript(ExampleHalf(false), work);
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
      "[window] window 5 opened on DEMO_MOLDBASE.ASM\n",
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
      "drawing DEMO_MOLDBASE.DRW rendered: moldbase_build_CI_drawing.svg (sheet A2, scale 1:2.5)\n",
      // Every part with the values its template gives it, the A plate's heat treatment the
      // designer's and its supplier the record's plate supplier, a guide pin's heat treatment
      // its steel's and its supplier the standard parts' (the guide pins of both sizes ordered
      // alike one row); weighed in kilograms.
      " | A板 | A Plate | 250x300x50 | P20 | 调质 | LKM | 1 | 20.440 | DEMO_A_PLATE\n",
      " | 导柱 | Guide Pin | 20x100 | SUJ2 | 淬火 HRC58-62 | LKM | 4 | 0.255 | DEMO_GUIDE_PIN01, DEMO_GUIDE_PIN02\n",
      "STEP file of DEMO_MOLDBASE.ASM written: demo_moldbase.step (",
      "[model] renamed DEMO_MOLDBASE.ASM to DEMO2_MOLDBASE.ASM\n",
      "[model] saved DEMO2.ASM\n",
  };
  for (const char* text : shown) EXPECT_TRUE(s.Printed(text)) << text << "\n" << s.output;
  EXPECT_EQ(Count(s.output, "  failed: 0\n"), 1u);
  // The BOM drawing lists the models the BOM list lists (a row for the models ordered alike,
  // their names after one another).
  const size_t table = s.output.find("drawing DEMO_BOM1.DRW rendered:");
  ASSERT_NE(table, std::string::npos);
  std::vector<std::string> drawn;
  std::istringstream rows(s.output.substr(s.output.find("  table: ", table)));
  std::string row;
  std::getline(rows, row);
  while (std::getline(rows, row) && row.rfind("    | ", 0) == 0) {
    const std::string models = row.substr(row.rfind(" | ") + 3);
    for (size_t from = 0; from <= models.size();) {
      const size_t comma = std::min(models.find(", ", from), models.size());
      drawn.push_back(models.substr(from, comma - from));
      from = comma + 2;
    }
  }
  std::vector<std::string> listed = testing_support::LastBomList(s.output.substr(0, table));
  std::sort(drawn.begin(), drawn.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(drawn, listed);
  // (The templates' return springs and guide rod, which have no room on this base, are not
  // among them.)
  EXPECT_GT(drawn.size(), 28u);
  // The mold check of the renamed project, of type AH: without a top clamp plate its ring and
  // bushing sink into the A plate, and the bushing's length follows the stack no further than the
  // parting plane (the template's 55 would reach past it).
  EXPECT_EQ(Count(s.output, "check-mold:\n  consistent\nsession ended"), 1u) << s.output;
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
  const SessionRun s = RunScript(ExampleHalf(true), work);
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
      "| 1 | 17.062 | HOT_HOT_RUNNER_PLATE\n",
  };
  for (const char* text : shown) EXPECT_TRUE(s.Printed(text)) << text << "\n" << s.output;
  EXPECT_EQ(Count(s.output, "  failed: 0\n"), 1u);
  // The hot runner's mold check, and its clash check of the whole mold: every part stands in
  // its holes; the cavity screws pass from the top clamp plate through the hot-runner plate and
  // the spacer plate into the A plate's tapped holes (the check measures the steel round each).
  // The hot-runner guide pins reach through the hot-runner and spacer plates into their bushes
  // (they stopped 70 short); the sprue bushing passes through both plates in their bores.
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(s.output);
  ASSERT_FALSE(checks.empty()) << s.output;
  EXPECT_EQ(checks.back(), std::vector<std::string>{"consistent"}) << s.output;
  EXPECT_EQ(testing_support::ClashPairs(s.output, "HOT.ASM", {"reference body"}), std::vector<std::string>{})
      << s.output;
  EXPECT_NE(FileText(work.path() + "/moldbase_build_hot_runner_HCI.svg").find("HOT_HR_SPACER_PLATE  "),
            std::string::npos);

  // Its bill of materials: every row of the BOM drawing weighed as its part's solid at its
  // density, the mold base's plates, pins, bushes and screws, the ring and the bushing among
  // them, and nothing that is no part to make or buy; the same models as the BOM list.
  // (The BOM list a row a model; the drawing's table a row for the models ordered alike.)
  std::vector<std::string> names = testing_support::WeighedBomTable("HOT_BOM1", 8);
  for (const char* part : {"HOT_A_PLATE", "HOT_HOT_RUNNER_PLATE", "HOT_GUIDE_PIN01", "HOT_GUIDE_BUSH01",
                           "HOT_RETURN_PIN1", "HOT_SCREW_CV", "HOT_LOCATING_RING", "HOT_SPRUE_BUSH"})
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
  for (const std::string& name : names)
    for (const char* left_out : {"INJECTOR_MACHINE", "WORKPIECE", "QUILT", "COOL_CURVE"})
      EXPECT_EQ(name.find(left_out), std::string::npos) << name;
  std::vector<std::string> listed = testing_support::LastBomList(s.output);
  std::sort(names.begin(), names.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(names, listed);
  for (const auto& row : testing_support::BomListRows(s.output)) EXPECT_FALSE(row.size.empty()) << row.model;

  // The platen against the clamping face, on the mold's axis, clashing with nothing.
  host::Model* top = host::TheSession().FindModel("HOT", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  std::map<std::string, solid::Box> boxes;  // of every part with a solid, by model
  for (const host::PartOccurrence& o : host::PartsBelow(top)) {
    solid::Placed placed;
    if (!host::PlacedSolidOf(o.path, &placed)) continue;
    const solid::Box box = solid::BoundingBox(placed.shape, placed.frame);
    if (!box.empty) boxes[o.part->name()] = solid::Union(boxes[o.part->name()], box);
  }
  // The project has no insulating plate (the plate list of a build from a saved base left it
  // off): the platen is clamped on the top clamp plate.
  EXPECT_EQ(boxes.count("HOT_INSULATED_PLT"), 0u);
  const solid::Box platen = boxes["HOT_INJECTOR_MACHINE"], clamp = boxes["HOT_TOP_PLATE"];
  EXPECT_NEAR(platen.min[2], clamp.max[2], 1e-6);
  EXPECT_NEAR(platen.min[0] + platen.max[0], 0, 1e-6);
  EXPECT_NEAR(platen.min[1] + platen.max[1], 0, 1e-6);
  // The workpiece, the inserts' stock, stands in the plates' pockets as the record gives them.
  const host::Model* machine = host::TheSession().FindModel("HOT_INJECTOR_MACHINE", host::ModelType::Part);
  ASSERT_NE(machine, nullptr);
  auto pocket = [&](const char* name) {
    return std::atof(machine->FindFeature(1)->FindParameter(name)->value.text.c_str());
  };
  const solid::Box workpiece = boxes["HOT_WORKPIECE"];
  EXPECT_NEAR(workpiece.max[0], pocket("POCKETX1"), 1e-6);
  EXPECT_NEAR(workpiece.min[0], -pocket("POCKETX2"), 1e-6);
  EXPECT_NEAR(workpiece.max[1], pocket("POCKETY1"), 1e-6);
  EXPECT_NEAR(workpiece.min[1], -pocket("POCKETY2"), 1e-6);
  EXPECT_LT(workpiece.min[2], 0);
  EXPECT_GT(workpiece.max[2], 0);
  const size_t with_references = s.output.find("clashes of HOT.ASM (");
  ASSERT_NE(with_references, std::string::npos);
  std::string of_the_mold;
  std::istringstream report(s.output.substr(s.output.find('\n', with_references) + 1));
  for (std::string line; std::getline(report, line) && line.rfind("  ", 0) == 0;) of_the_mold += line + "\n";
  EXPECT_EQ(of_the_mold.find("INJECTOR_MACHINE"), std::string::npos) << of_the_mold;
  EXPECT_EQ(of_the_mold.find("reference body, left out"), std::string::npos) << of_the_mold;

  // The picture of the whole mold from the front: the mold's outline (its parts but the
  // reference bodies) sets the scale, the largest at which it fits the A4 sheet's view area
  // (277 x 182), and fills the view; the platen, wider than the sheet holds at that scale, is
  // drawn beside it, cut off at the frame.
  solid::Box mold;
  for (const auto& [name, box] : boxes)
    if (!host::IsReferenceBody(*host::TheSession().FindModel(name, host::ModelType::Part)))
      mold = solid::Union(mold, box);
  const double width = mold.max[0] - mold.min[0], height = mold.max[2] - mold.min[2];
  const double scale = solid::FittingScale(width, height, 277, 182);
  EXPECT_TRUE(s.Printed("picture of HOT.ASM saved: moldbase_build_HCI_mold.svg (view front, ")) << s.output;
  EXPECT_TRUE(s.Printed("hatched faces, scale " + solid::ScaleText(scale) + ")")) << s.output;
  EXPECT_LT(solid::FittingScale(width, platen.max[2] - mold.min[2], 277, 182), scale);
  // What the mold's solids draw spans its outline at that scale, in the middle of the view.
  const std::string svg = FileText(work.path() + "/moldbase_build_HCI_mold.svg");
  double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
  for (size_t g = svg.find("<g id=\"solid"); g != std::string::npos; g = svg.find("<g id=\"solid", g + 1)) {
    const size_t end = svg.find("</g>", g);
    const std::string group = svg.substr(g, end - g);
    if (group.find("INJECTOR_MACHINE") != std::string::npos || group.find("WORKPIECE") != std::string::npos) continue;
    for (size_t d = group.find(" d=\""); d != std::string::npos; d = group.find(" d=\"", d + 1)) {
      std::istringstream data(group.substr(d + 4, group.find('"', d + 4) - d - 4));
      for (std::string word; data >> word;) {
        if (word[0] == 'M' || word[0] == 'L') word = word.substr(1);
        if (word.empty() || word == "Z") continue;
        const double x = std::atof(word.c_str());
        std::string second;
        data >> second;
        const double y = std::atof(second.c_str());
        lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x), lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
      }
    }
  }
  EXPECT_NEAR(hi_x - lo_x, width * scale, 0.05);
  EXPECT_NEAR(hi_y - lo_y, height * scale, 0.05);
  EXPECT_NEAR((lo_x + hi_x) / 2, 297.0 / 2, 0.05);
  EXPECT_NEAR((lo_y + hi_y) / 2, 10 + 182.0 / 2, 0.05);
  EXPECT_NE(svg.find("<title>HOT_INJECTOR_MACHINE.PRT</title>"), std::string::npos);
}

// The component tree: each component's model, where it stands in the top assembly's frame,
// placed or not, its constraints; the tree of an assembly in session named with its type.
// A mold base without space blocks, built so in a new project and rebuilt so from one with
// them: the top assembly regenerates whole (the core's relations find core_else's switches in
// its spare variant too), so that the sprue system's screws stand once each on their pitch
// circles, and core_else's stop pins, limit pin and springs stand only where the mold has space
// blocks and ejector plates: the mold check and the clash check find nothing.
TEST(MoldBaseBuildSession, AMoldBaseWithoutSpaceBlocksStandsWhole) {
  const std::string project = "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n";
  const std::string withoutBlocks =
      "run MoldBaseDF\nclick 2024\ndblclick 3100 方铁\ncheck 2101\nclick IDOK\nclick IDOK\nclick IDOK\n"
      "regenerate t1\ncheck-mold t1\nclashes t1\ncomponents t1_core_else\n";
  const std::pair<const char*, std::string> cases[] = {
      {"a new project", project + withoutBlocks},
      {"a rebuild of the sample base", project + "moldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n" + withoutBlocks},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    testing_support::TempDir work;
    const SessionRun s = RunScript(script, work);
    ASSERT_EQ(s.status, 0) << s.output;
    EXPECT_FALSE(s.Printed("refused")) << s.output;
    EXPECT_TRUE(s.Printed("check-mold:\n  consistent\n")) << s.output;
    EXPECT_TRUE(s.Printed("clashes of T1.ASM (") && s.Printed(" pairs whose boxes meet):\n  no clashes\n")) << s.output;
    const std::string parts = s.output.substr(s.output.find("components of T1_CORE_ELSE.ASM:"));
    for (const char* part : {"T1_STOP_PIN.PRT  placed", "T1_LIMITED_PIN.PRT  placed", "T1_SPRING_RT1.PRT  placed"})
      EXPECT_EQ(parts.find(part), std::string::npos) << part << "\n" << parts;
  }
}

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
  const SessionRun s = RunScript("start\nopen top.asm\ncomponents\ncomponents sub.asm\n", work);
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
    const SessionRun s = RunScript(c.script, work);
    EXPECT_EQ(s.status, 1) << c.script;
    EXPECT_TRUE(s.Printed(std::string("script error: ") + c.error)) << s.output;
  }
}

}  // namespace

}  // namespace moldbase_build_session_test
