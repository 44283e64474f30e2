// A slider with its accessories placed into a built mold, as a designer does it, and the mold
// check of the result: on the sample mold base, on a pin-point base of 350 x 400 and on a
// HASCO hot-runner base, the slider stands on the core side with its locking block outwards
// and its pins through the A plate at their angle, the wear plates and the center rail under
// it where they were picked; and a slider turned the wrong way round is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/example_session.h"
#include "apps/placed_findings.h"
#include "host/model/geometry.h"
#include "host/session/session.h"
#include "host/solids/clashes.h"
#include "host/solids/interference.h"

namespace placed_slider_session_test {

namespace {

const char* const kProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";

// A slider of the defaults (80 long, 100 wide, 40 high) placed in the mold, then two wear
// plates, a center rail and an adjustment plate (30 x 30 on two cap screws) on it in its own
// window, picked 15 below the top edge of its back, which is inclined by 17 degrees from
// x -25; then the mold regenerated, so that the plates' cuts take the accessories into the
// slider's seat, and checked.
const std::string kSlider =
    std::string(testing_support::kSliderWithWearPlatesAndACenterRail) +
    "run AddSAP\npick surface SLIDER_BACK_FACE at -20.414 0 -15\npick cancel\nselect 2830 30x60\nset 2419 30\n"
    "click 3027\nclick 1\n"
    "open t1.asm\nregenerate t1\ncheck-mold t1\n";

// The lines the check printed: those indented under its step.
std::vector<std::string> CheckLines(const std::string& output) {
  std::vector<std::string> lines;
  const size_t at = output.find("\ncheck-mold:\n");
  if (at == std::string::npos) return lines;
  // The host's own notes (a model it retrieved) may come between them.
  for (size_t line = output.find('\n', at + 1) + 1;
       line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
    const size_t end = output.find('\n', line);
    if (output[line] != '[') lines.push_back(output.substr(line + 2, end - line - 2));
    line = end + 1;
  }
  return lines;
}

// The findings about the slider's parts (the mold base's own are judged by its own tests).
std::vector<std::string> SliderFindings(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    for (const char* word : {"slider", "locking block", "angular pin", "wear plate", "center rail", "adjustment plate"})
      if (line.find(word) != std::string::npos) {
        found.push_back(line);
        break;
      }
  return found;
}

std::string Session(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// After a rebuild to DAI 350 x 400: the slider stands where it was picked on SLIDER_CSYS, and
// the mold check finds nothing on it.
void ExpectTheSliderOnItsCsysAndRight(const std::string& output) {
  EXPECT_NE(output.find("T1_SLIDER_01.ASM  placed  at (0 125 0) x (0 1 0) y (-1 0 0) z (0 0 1)\n"
                        "      csys SLIDER_CSYS / ASM_DEF_CSYS"),
            std::string::npos)
      << output;
  const std::vector<std::string> lines = CheckLines(output);
  ASSERT_FALSE(lines.empty()) << output;
  EXPECT_EQ(SliderFindings(lines), std::vector<std::string>{}) << output;
}

TEST(PlacedSliderSession, TheSliderAndItsAccessoriesStandInTheMoldOnEveryBase) {
  const struct {
    const char* base;
    const char* definition;
  } bases[] = {
      {"the sample base", ""},
      {"a pin-point base of 350 x 400",
       "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"},
      {"a HASCO hot-runner base",
       "run MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\n"
       "select 2016 400\nselect 2017 HBI型\nclick IDOK\n"},
  };
  for (const auto& b : bases) {
    testing_support::TempDir work;
    const std::string output = Session(std::string(kProject) + b.definition + kSlider, work);
    const std::vector<std::string> lines = CheckLines(output);
    ASSERT_FALSE(lines.empty()) << b.base << "\n" << output;
    EXPECT_EQ(SliderFindings(lines), std::vector<std::string>{}) << b.base << "\n" << output;
    for (const char* placed : {"[model] assembled T1_SLIDER_01.ASM into", "UDF CENTER_RAIL placed in T1_SLIDER_01.ASM",
                               "UDF SAP_V placed in T1_SLIDER_01.ASM",
                               "[model] assembled T1_WEARPLT_01_01.ASM into T1_SLIDER_01.ASM"})
      EXPECT_NE(output.find(placed), std::string::npos) << b.base << ": " << placed << "\n" << output;
  }
}

// The lines of the check that say a part cannot be put in or a screw cannot be driven.
std::vector<std::string> WaysIn(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(": cannot be put into its seat in ") != std::string::npos ||
        line.find(": cannot be driven: ") != std::string::npos)
      found.push_back(line);
  return found;
}

// The steel of the B plate over each of the slider's rails and over the heads of the rails'
// screws, up to the plate's upper face, measured on the plate's solid (the outline of each
// part, a tenth of a millimetre in at its sides): by part, its name and where it stands.
std::vector<std::pair<std::string, double>> SteelOverTheRails() {
  host::Model* top = host::TheSession().FindModel("T1", host::ModelType::Assembly);
  EXPECT_NE(top, nullptr);
  if (!top) return {};
  const std::vector<host::PartOccurrence> parts = host::PartsBelow(top);
  const host::PartOccurrence* plate = nullptr;
  for (const host::PartOccurrence& p : parts)
    if (p.part->name() == "T1_B_PLATE") plate = &p;
  EXPECT_NE(plate, nullptr);
  if (!plate) return {};
  const double face = host::BoxSeenFrom(host::SolidBox(*plate->part), plate->placement).max[2];
  std::vector<std::pair<std::string, double>> over;
  std::vector<host::BoxMeasure> asked;
  for (const host::PartOccurrence& p : parts) {
    if (p.part->name().rfind("T1_GUIDERAIL_", 0) != 0 && p.part->name().rfind("T1_SCREW_GR", 0) != 0) continue;
    host::BoxMeasure m;
    m.part = plate->part;
    m.part_at = plate->placement;
    m.box = host::BoxSeenFrom(host::SolidBox(*p.part), p.placement);
    for (int k = 0; k < 2; ++k) m.box.min[k] += 0.1, m.box.max[k] -= 0.1;
    m.box.min[2] = m.box.max[2];
    m.box.max[2] = face;
    asked.push_back(m);
    over.push_back({p.name, 0});
  }
  const std::vector<double> measured = host::MeasureBoxes(asked);
  for (size_t k = 0; k < over.size(); ++k) over[k].second = measured[k];
  return over;
}

// The slider of docs/SESSIONS.md (the defaults, cutting the A and B plates, on the top
// assembly's slider coordinate system): its rails are put into the B plate from the parting
// face and screwed onto the floor of their seat from there. The seat the slider's quilt cuts is
// open over each rail up to the plate's upper face: no steel of the B plate stands over a rail
// or a rail's screw, and the check names nothing of them. A rail whose seat is closed over it
// (the rail part of a project saved without its SEAT, as a template without it builds the
// seat), regenerated, stands in a closed undercut of the plate with its dowel pins and screws:
// steel over them, and the check names the rail, its dowel pins and the screws under the steel.
TEST(PlacedSliderSession, TheRailsGoInFromThePartingFaceAndTheirScrewsAreDrivenFromThere) {
  testing_support::TempDir work;
  // The first mold's base: the catalogue's default with a pocket of 140 x 120.
  const std::string base =
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nrun MoldBaseDF\nclick 2034\nset 3120 70\n"
      "set 3121 70\nset 3122 60\nset 3123 60\nclick IDOK\nclick 1\n";
  const std::string slider = "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n";
  std::string output = Session(base + slider + "regenerate t1\ncheck-mold t1\nsave t1\n", work);
  EXPECT_EQ(WaysIn(CheckLines(output)), std::vector<std::string>{}) << output;
  const std::vector<std::pair<std::string, double>> open = SteelOverTheRails();
  EXPECT_EQ(open.size(), 2u + 4u);  // two rails, two screws each
  for (const auto& [part, steel] : open) EXPECT_EQ(steel, 0) << part;

  const std::string rail = work.ReadFile("t1_guiderail_r_01.prt");
  nlohmann::json model = nlohmann::json::parse(rail);
  auto& features = model["features"];
  const size_t before = features.size();
  features.erase(std::remove_if(features.begin(), features.end(), [](const nlohmann::json& f) { return f["name"] == "SEAT"; }),
                 features.end());
  ASSERT_EQ(features.size(), before - 1) << rail;
  work.WriteFile("t1_guiderail_r_01.prt", model.dump(2));
  output = Session("start\nopen t1.asm\nregenerate t1\ncheck-mold t1\n", work);
  double closed = 0;
  for (const auto& [part, steel] : SteelOverTheRails())
    if (part.find("_R_01") != std::string::npos || part.find("GRR") != std::string::npos) closed += steel;
  EXPECT_GT(closed, 20000) << output;
  const std::vector<std::string> found = WaysIn(CheckLines(output));
  for (const char* expected : {"T1_GUIDERAIL_R_01 at (", "T1_DOWELPIN_GRR01 at (", "T1_SCREW_GRR01 at ("}) {
    bool seen = false;
    for (const std::string& line : found) seen = seen || line.rfind(expected, 0) == 0;
    EXPECT_TRUE(seen) << expected << "\n" << testing::PrintToString(found);
  }
  for (const std::string& line : found) EXPECT_EQ(line.find("_L_01"), std::string::npos) << line;
  EXPECT_NE(output.find(": cannot be put into its seat in T1_B_PLATE: brought in from T1_B_PLATE's face at z 0, it "
                        "meets "),
            std::string::npos)
      << output;
}

// A slider placed on the sample base stays on its coordinate system when the stack under it is
// rebuilt (pin-point DAI 350 x 400) and the mold and the slider are regenerated: its
// placement finds its reference in the slider host, the slider stands where it was placed and
// the check finds it right.
TEST(PlacedSliderSession, ThePlacedSliderFollowsARebuildOfTheStack) {
  testing_support::TempDir work;
  const std::string output = Session(
      std::string(kProject) +
          "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n"
          "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"
          "open t1.asm\nregenerate t1\nopen t1_slider.asm\nregenerate t1_slider\ncomponents t1_slider.asm\n"
          "open t1.asm\ncheck-mold t1\n",
      work);
  EXPECT_EQ(output.find("regeneration:"), std::string::npos) << output;
  ExpectTheSliderOnItsCsysAndRight(output);
}

// A project saved while a slider's placement recorded its coordinate system by its path from
// the top assembly, where it was picked ("48:SLIDER_CSYS"), not from the slider host it
// stands in. A later session rebuilds the stack to pin-point DAI 350 x 400: the regeneration
// writes the reference from the slider host (the top assembly alone leads to it), the slider
// follows, the check finds it right, and the saved project keeps the new form.
TEST(PlacedSliderSession, AnOldProjectsSliderFollowsARebuildOfTheStack) {
  testing_support::TempDir work;
  Session(std::string(kProject) + "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\n"
                                  "pick csys SLIDER_CSYS\nsave t1\n",
          work);
  const char* const now = "\"asm_ref\": \"SLIDER_CSYS\"";
  const char* const before = "\"asm_ref\": \"48:SLIDER_CSYS\"";
  std::string host = work.ReadFile("t1_slider.asm");
  const size_t at = host.find(now);
  ASSERT_NE(at, std::string::npos) << host;
  host.replace(at, std::string(now).size(), before);
  work.WriteFile("t1_slider.asm", host);

  const std::string output = Session(
      "start\nopen t1.asm\n"
      "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"
      "open t1.asm\nregenerate t1\nopen t1_slider.asm\nregenerate t1_slider\ncomponents t1_slider.asm\n"
      "open t1.asm\ncheck-mold t1\nsave t1\n",
      work);
  // The rewrite is the regeneration's only word: no component failed.
  const size_t rewritten = output.find(
      "regeneration: the reference \"48:SLIDER_CSYS\" of a constraint of T1_SLIDER_01.ASM in T1_SLIDER.ASM was "
      "recorded from T1.ASM; it is now \"SLIDER_CSYS\"");
  EXPECT_NE(rewritten, std::string::npos) << output;
  EXPECT_EQ(output.find("regeneration:"), rewritten) << output;
  EXPECT_EQ(output.find("regeneration:", rewritten + 1), std::string::npos) << output;
  ExpectTheSliderOnItsCsysAndRight(output);
  host = work.ReadFile("t1_slider.asm");
  EXPECT_NE(host.find(now), std::string::npos) << host;
  EXPECT_EQ(host.find(before), std::string::npos) << host;
}

// The sample base rebuilt as a pin-point base of 350 x 400 (DAI), and a slider 100 long on
// both rails of section 2515 (125 long) placed in it.
const char* const kSliderOnBothRails =
    "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"
    "open t1.asm\nrun NewSlider\nclick-cell 3041 #0 1\nset 1001 100\nclick-cell 3041 #0 0\n"
    "click 2689\nselect 2553 2515\nselect 2711 125\nclick 1\nclick 2690\nselect 2553 2515\nselect 2711 125\n"
    "click 1\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n";

// That slider on that base, then the base rebuilt as type DCI, whose ejector guide pins stand under the
// slider: each pin runs through a rail's screw. The mold check names the two standard parts
// that share steel with the slider's parts, as the clash check names the pairs; rebuilt back
// to DAI, saved and opened again, it finds nothing.
TEST(PlacedSliderSession, StandardPartsATypeChangeRunsThroughTheSliderAreNamed) {
  testing_support::TempDir work;
  const std::string rebuild = "run MoldBaseDF\nselect 2017 %s\nclick IDOK\nopen t1.asm\nregenerate t1\n";
  const auto to = [&rebuild](const char* type) {
    std::string script = rebuild;
    script.replace(script.find("%s"), 2, type);
    return script;
  };
  const std::string output = Session(
      std::string(kProject) + kSliderOnBothRails + to("DCI型") + "check-mold t1\nclashes t1\n" + to("DAI型") +
          "save t1\nsave t1_moldbase.asm\n",
      work);
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  EXPECT_EQ(pairs.size(), 2u) << output;
  EXPECT_NE(testing_support::ClashesNaming(pairs, "T1_EGP.PRT (47/48/376) and T1_SCREW_GRR01.PRT"), "") << output;
  EXPECT_NE(testing_support::ClashesNaming(pairs, "T1_EGP.PRT (47/48/378) and T1_SCREW_GRL01.PRT"), "") << output;
  const std::vector<std::string> lines = CheckLines(output);
  // (The slider's seat in the B plate opens into the ejector guide pins' holes there too, over
  // the left rail's screw's outline above its tapped hole.)
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "T1_B_PLATE: feature 9004 (EGP_HOLES) opens into feature 9965 (QUILT_CUT) with no wall between "
                       "them at (-62.25, 125, -40), where T1_SCREW_GRL01 at (-66.5, 125, -34) stands",
                       "T1_EGP (component 376 of T1_CORE_COMP.ASM) at (58, 125): shares steel with T1_SCREW_GRR01 at "
                       "(66.5, 125, -34) around (66.5, 125, -47.25) (678.6 mm3)",
                       "T1_EGP (component 378 of T1_CORE_COMP.ASM) at (-58, 125): shares steel with T1_SCREW_GRL01 at "
                       "(-66.5, 125, -34) around (-66.5, 125, -47.25) (678.6 mm3)"}))
      << output;
  const std::string reopened = Session("start\nopen t1.asm\nregenerate t1\ncheck-mold t1\nclashes t1\n", work);
  EXPECT_EQ(CheckLines(reopened), std::vector<std::string>{"consistent"}) << reopened;
  EXPECT_EQ(testing_support::ClashPairs(reopened, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
            std::vector<std::string>{})
      << reopened;
}

// That slider on that base, then redefined in its own window without its right rail: the redefinition regenerates the slider, not the mold, so the
// plates keep the cuts its quilt made with the rail, the rail's screw holes in the B plate
// among them. The mold check names both plates' cuts as older than their tool and the B
// plate's holes that hold no part; once the designer regenerates the mold the cuts follow the
// slider and the check finds nothing, nor after the project is saved and opened again.
TEST(PlacedSliderSession, ACutOlderThanItsToolIsNamedUntilTheMoldIsRegenerated) {
  testing_support::TempDir work;
  const std::string output = Session(
      std::string(kProject) + kSliderOnBothRails +
          "open t1.asm\ncheck-mold t1\n"
          "open t1_slider_01.asm\nrun NewSlider\nselect 2686 NO\nclick 1\n"
          "open t1.asm\ncheck-mold t1\nregenerate t1\ncheck-mold t1\nsave t1\nsave t1_moldbase.asm\n",
      work);
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 3u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  const auto holding = [](const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  };
  const std::vector<std::string> older = holding(checks[1], " is older than its tool, CUT_QUILT of T1_SLIDER_01.ASM");
  ASSERT_EQ(older.size(), 2u) << output;
  EXPECT_EQ(older[0].rfind("T1_A_PLATE: feature ", 0), 0u) << older[0];
  EXPECT_EQ(older[1].rfind("T1_B_PLATE: feature ", 0), 0u) << older[1];
  EXPECT_NE(older[1].find("which has changed since: a regeneration of T1.ASM cuts it again"), std::string::npos)
      << older[1];
  // The right rail's fasteners' holes, 8 across, in the B plate's cut of the slider's seat:
  // its dowel's, and its screws' (each screw's outline in the seat and its tapped hole below).
  const std::vector<std::string> empty = holding(checks[1], "T1_B_PLATE: feature ");
  ASSERT_EQ(empty.size(), 2u) << output;
  EXPECT_NE(empty[1].find("(QUILT_CUT): 8 holes of 8 across hold no part, at x 66.5, y "), std::string::npos)
      << empty[1];
  EXPECT_EQ(checks[1].size(), 3u) << output;
  EXPECT_EQ(checks[2], std::vector<std::string>{"consistent"}) << output;
  const std::string reopened = Session("start\nopen t1.asm\ncheck-mold t1\nregenerate t1\ncheck-mold t1\n", work);
  EXPECT_EQ(testing_support::CheckMoldSteps(reopened),
            (std::vector<std::vector<std::string>>{{"consistent"}, {"consistent"}}))
      << reopened;
}

// The check sees where a slider stands: the same slider turned upside down on its
// coordinate system (as a host keeps a component whose constraints were dropped) stands on
// the cavity side, its pins leaning the wrong way.
TEST(PlacedSliderSession, TheCheckFindsASliderTurnedUpsideDown) {
  testing_support::TempDir work;
  Session(std::string(kProject) + "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\n"
                                  "pick csys SLIDER_CSYS\nsave t1\n",
          work);
  nlohmann::json host = nlohmann::json::parse(work.ReadFile("t1_slider.asm"));
  bool turned = false;
  for (auto& feature : host["features"]) {
    if (!feature.contains("component") || feature["component"]["model"] != "t1_slider_01.asm") continue;
    feature["component"].erase("constraints");
    feature["component"]["placement"]["y"] = {1.0, 0.0, 0.0};
    feature["component"]["placement"]["z"] = {0.0, 0.0, -1.0};
    turned = true;
  }
  ASSERT_TRUE(turned) << host.dump(2);
  work.WriteFile("t1_slider.asm", host.dump(2));
  const std::vector<std::string> lines = CheckLines(Session("start\nopen t1.asm\ncheck-mold t1\n", work));
  const std::vector<std::string> found = SliderFindings(lines);
  ASSERT_FALSE(lines.empty());
  for (const char* expected :
       {"T1_SLIDER_01 at (0, 125, 0): the slider's slide runs off the parting plane",
        "T1_SLIDER_01 at (0, 125, 0): the slider's body stands 0 .. 40 along z, above the parting plane",
        "the angular pin leans outwards going up", "T1_LOCKBLOCK_01 at (0, 100, 0): the locking block stands -32 .. 12 along z"}) {
    bool seen = false;
    for (const std::string& line : found) seen = seen || line.find(expected) != std::string::npos;
    EXPECT_TRUE(seen) << expected << "\n" << testing::PrintToString(found);
  }
}

// The check sees where an adjustment plate and its screws stand: a plate assembly moved 5 out
// of its pocket, off the slider's back, and a screw of the plate assembly pulled out of the
// body.
TEST(PlacedSliderSession, TheCheckFindsAnAdjustmentPlateOutOfItsPocketAndAScrewOutOfTheBody) {
  testing_support::TempDir work;
  const std::string two_plates =
      "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n"
      "open t1_slider_01.asm\nrun AddSAP\npick surface SLIDER_BACK_FACE at -20.414 -15 -15\n"
      "pick surface SLIDER_BACK_FACE at -20.414 15 -15\npick cancel\nselect 2830 30x60\nset 2419 30\nclick 3027\n"
      "click 1\nopen t1.asm\nsave t1\n";
  const std::string output = Session(std::string(kProject) + two_plates, work);
  EXPECT_EQ(SliderFindings(CheckLines(Session("start\nopen t1.asm\ncheck-mold t1\n", work))),
            std::vector<std::string>{}) << output;
  nlohmann::json slider = nlohmann::json::parse(work.ReadFile("t1_slider_01.asm"));
  int plates = 0;
  for (auto& feature : slider["features"]) {
    if (!feature.contains("component") || feature["component"]["model"] != "t1_sap30x30.asm") continue;
    if (plates++ == 0) feature["component"]["placement"]["origin"][0] = feature["component"]["placement"]["origin"][0].get<double>() + 5;
  }
  ASSERT_EQ(plates, 2) << slider.dump(2);
  work.WriteFile("t1_slider_01.asm", slider.dump(2));
  nlohmann::json plate = nlohmann::json::parse(work.ReadFile("t1_sap30x30.asm"));
  bool pulled = false;
  for (auto& feature : plate["features"]) {
    if (!feature.contains("component") || feature["id"] != 21) continue;
    feature["component"].erase("constraints");
    feature["component"]["placement"]["origin"][2] = 20.0;  // along the plate's normal, out of the body
    pulled = true;
  }
  ASSERT_TRUE(pulled) << plate.dump(2);
  work.WriteFile("t1_sap30x30.asm", plate.dump(2));
  const std::vector<std::string> found =
      SliderFindings(CheckLines(Session("start\nopen t1.asm\ncheck-mold t1\n", work)));
  for (const char* expected : {"it wants to lie in the recess of the slider's back or of the locking block's heel",
                               "the tip of the adjustment plate's screw"}) {
    bool seen = false;
    for (const std::string& line : found) seen = seen || line.find(expected) != std::string::npos;
    EXPECT_TRUE(seen) << expected << "\n" << testing::PrintToString(found);
  }
}

// The slider's screws stand in holes of their own size: on the sample base the slider with its
// holder, rails, locking block, wear plates, center rail and adjustment plate leaves the check
// nothing to say. Then the holder's clearance holes are drilled out to 12 and the body's tapped
// holes for the center rail's screws drilled to 9: each screw in a hole too large is named,
// with its part and the diameters, and the screws that still stand right are not. (The
// adjustment plate's screws stand square to the slider's inclined back, off the mold's axes,
// where the sliders' check judges their heads and tips, not their holes' sizes.)
TEST(PlacedSliderSession, TheCheckFindsTheSlidersScrewsInHolesTooLarge) {
  testing_support::TempDir work;
  const std::string built = Session(std::string(kProject) + kSlider + "save t1\n", work);
  EXPECT_EQ(CheckLines(built), std::vector<std::string>{"consistent"}) << built;
  const auto edit = [&work](const char* model, const char* feature, const auto& change) {
    nlohmann::json part = nlohmann::json::parse(work.ReadFile(model));
    bool found = false;
    for (auto& f : part["features"])
      if (f.contains("name") && f["name"] == feature) {
        change(f["solid"]);
        found = true;
      }
    ASSERT_TRUE(found) << model << ": " << feature;
    work.WriteFile(model, part.dump(2));
  };
  edit("t1_agp_holder_01.prt", "SCREW_HOLES", [](nlohmann::json& hole) { hole["diameter"] = 12; });
  edit("t1_slider_01.prt", "CENTER_RAIL_POCKET", [](nlohmann::json& cut) {
    // The shank's step, past the head's, drilled out: a plain hole, no thread of the screw's.
    for (auto& body : cut["bodies"])
      if (body["kind"] == "stepped") {
        body["steps"][1][0] = 9;
        body.erase("thread");
      }
  });
  const std::string output = Session("start\nopen t1.asm\ncheck-mold t1\n", work);
  std::vector<std::string> found = CheckLines(output);
  std::vector<std::string> expected;
  for (const char* at : {"39, 75", "11, 25", "-11, 75", "-39, 25"})
    expected.push_back(std::string("T1_SCREW_AGPH_01 at (") + at +
                       ", 9) (M8): passes through T1_AGP_HOLDER_01 in a hole of 12 across, larger than the screw "
                       "data's clearance hole of 9");
  for (const char* y : {"85", "60", "35"})
    expected.push_back(std::string("T1_SCREW_M6X16 at (0, ") + y +
                       ", -49) (M6): its thread stands in T1_SLIDER_01 in a hole of 9 across, not one tapped at 6");
  // The center rail's group cut, drilled out by hand, is not what the group makes: a
  // regeneration cuts it again.
  expected.push_back("T1_SLIDER_01: feature 9001 (CENTER_RAIL_POCKET) is older than its tool, ADTM2 of "
                     "T1_SLIDER_01.ASM (group CENTER_RAIL), which has changed since: a regeneration of T1.ASM cuts it "
                     "again");
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected) << output;
}

// Adjustment plates on the locking block's side, as a designer places them: a slider 70 long
// and 60 high, its locking block 65 high reaching 32 down behind its back (its heel, as deep
// along the back's taper, holds a 30 mm plate), two 30 x 30 plates crosswise on flat screws,
// "plate on slider" NO: one picked on the back when the dialog opens, one with "Add" on the
// block's heel, so that both pockets go into the block (the part of the first face of the
// latest picks). Each plate lies in the heel, its face on the back, its screws going outwards
// into the block; the check finds the mold right and no clash names the plates, their screws,
// the block or the body. Asked for the slider's side again, the dialog refuses: the plates
// stay where they are.
TEST(PlacedSliderSession, AdjustmentPlatesOnTheLockingBlocksSideLieInItsHeelScrewedIntoIt) {
  testing_support::TempDir work;
  const std::string output = Session(
      std::string(kProject) +
          "open t1.asm\nrun NewSlider\nclick-cell 3041 #2 1\nset 1001 60\nclick-cell 3041 #0 1\nset 1001 70\n"
          "click-cell 3041 #0 0\nclick 2691\nset 2748 65\nset 2749 32\nclick 1\n"
          "check 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\nopen t1_slider_01.asm\n"
          "run AddSAP\npick surface SLIDER_BACK_FACE at -20.108 -15 -16\npick cancel\nselect 3040 NO\nclick 2963\n"
          "pick surface HEEL_FACE at -20.108 15 -16\npick cancel\nselect 2830 30x60\nselect 2795 横向\nset 2419 30\n"
          "click 1\n"
          "run AddSAP\npick surface SLIDER_BACK_FACE at -20.108 0 -16\npick cancel\nselect 3040 YES\ntext 3040\n"
          "click 2\n"
          "components t1_slider_01.asm\nopen t1.asm\nregenerate t1\ncheck-mold t1\nclashes t1_slider_01.asm\n"
          "clashes t1\n",
      work);
  for (const char* placed :
       {// Each plate's outer face on the back's taper, 17 down it from its top edge, its z
        // towards the slider: the plate in the heel.
        "T1_SAP30X30.ASM  placed  at (-20.0297 -15 -16.2572) x (0 1 0)",
        "T1_SAP30X30.ASM  placed  at (-20.0297 15 -16.2572) x (0 1 0)",
        "[message box] \"行位上已有调整板，不能换到另一侧：一个行位的调整板都装在同一侧。\" [OK] -> OK\n"
        "texts of the dialog:\n  3040 = NO\n"})
    EXPECT_NE(output.find(placed), std::string::npos) << placed << "\n" << output;
  EXPECT_EQ(output.find("UDF SAP_V"), std::string::npos) << output;
  EXPECT_NE(output.find("UDF SAP_H placed in T1_SLIDER_01.ASM"), std::string::npos) << output;
  const std::vector<std::string> lines = CheckLines(output);
  ASSERT_FALSE(lines.empty()) << output;
  EXPECT_EQ(SliderFindings(lines), std::vector<std::string>{}) << output;
  for (const char* top : {"T1_SLIDER_01.ASM", "T1.ASM"}) {
    const std::vector<std::string> pairs = testing_support::ClashPairs(output, top);
    for (const char* part : {"SAP30X30", "F_M5X16", "LOCKBLOCK", "SLIDER_01.PRT", "AGP_HOLDER"})
      EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << top << ": " << part;
  }
}

}  // namespace

}  // namespace placed_slider_session_test
