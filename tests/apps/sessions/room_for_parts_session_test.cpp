// Parts that need room in the steel get it, as a designer judges a mold in the command-line
// host by the solids: die springs stand in pockets of their hole diameter as deep as they
// stand under preload; the slider's seat in the B plate lets the body slide out over its
// stroke and no further; wear plates and a center rail placed in the slider's window lie in
// that seat once the mold is regenerated; the angular pins stand in their holes in the slider
// body and in their holders; and the insulating plate, where the project has one, lies on the
// top clamp plate after a rebuild to a taller pin-point base and back, the locating ring
// standing in its hole; the guide bushes stand flush in the A plate wherever the clearance
// lifts it, the sprue bushing passes the plates under its head in bores of its shank, and
// HASCO's centre sleeves keep steel to the space blocks' inner side on the narrowest base.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "apps/example_session.h"
#include "host/solids/clashes.h"
#include "host/session/session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "apps/placed_findings.h"
#include "solid/shape.h"

namespace room_for_parts_session_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

const char* const kNewProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";

std::string Session(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

host::Model* Assembly(const char* name) { return host::TheSession().FindModel(name, host::ModelType::Assembly); }

// The clashes below an assembly in session (fits aside) between a part whose name holds
// `part` and one whose name holds `other`, a line each.
std::string Clashes(const char* assembly, const std::string& part, const std::string& other = "") {
  host::Model* top = Assembly(assembly);
  if (!top) return std::string("there is no assembly ") + assembly;
  std::string lines;
  const host::ClashReport report = host::FindClashes(top, solid::kClashVolume);
  for (const host::Clash& c : report.clashes) {
    const std::string& a = c.first.name;
    const std::string& b = c.second.name;
    const bool named = (a.find(part) != std::string::npos && b.find(other) != std::string::npos) ||
                       (b.find(part) != std::string::npos && a.find(other) != std::string::npos);
    if (!c.fit && named) lines += a + " and " + b + ": " + std::to_string(c.volume) + " mm3\n";
  }
  for (const std::string& line : report.unmeasured) lines += "not measured: " + line + "\n";
  return lines;
}

// The first part below an assembly whose name holds `part`, placed where it stands.
bool PlacedPart(const char* assembly, const std::string& part, solid::Placed* placed, host::Model** model = nullptr) {
  host::Model* top = Assembly(assembly);
  if (!top) return false;
  for (const host::PartOccurrence& o : host::PartsBelow(top))
    if (o.name.find(part) != std::string::npos && host::PlacedSolidOf(o.path, placed)) {
      if (model) *model = o.part;
      return true;
    }
  return false;
}

// The boxes of the parts below an assembly in session whose names hold `part`, where they stand.
std::vector<solid::Box> PartBoxes(const char* assembly, const std::string& part) {
  std::vector<solid::Box> boxes;
  host::Model* top = Assembly(assembly);
  if (!top) return boxes;
  for (const host::PartOccurrence& o : host::PartsBelow(top)) {
    solid::Placed placed;
    if (o.name.find(part) != std::string::npos && host::PlacedSolidOf(o.path, &placed))
      boxes.push_back(solid::BoundingBox(placed.shape, placed.frame));
  }
  return boxes;
}

double Shared(const solid::Placed& a, const solid::Placed& b) {
  const solid::Overlap o = solid::CommonVolume(a, b);
  EXPECT_TRUE(o.failure.empty()) << o.failure;
  return o.volume;
}

// Two die springs MISUMI SWM 16 x 30 with 6 of preload, by point and face on the B plate's
// pocket bottom at two of the core's points, their hole diameter typed as 18: each stands in a
// pocket 18 across and 24 deep (its length under preload) in the 30 of steel under the pocket,
// its upper end flush with the face the core insert lies on.
TEST(RoomForPartsSession, DieSpringsStandInPocketsOfTheirHoleDiameterAsDeepAsTheyStandUnderPreload) {
  const std::string define =
      std::string(kNewProject) +
      "open t1_core.asm\nrun NewSpring\nselect 2595 SWM\nselect 2597 16\nselect 2539 30\nset 2582 6\n"
      "set 3048 18\ncheck 3043 on\nclick 1\n"
      "pick surface POCKET_BOTTOM_SUR 46/64\npick point PNT1 -\npick surface POCKET_BOTTOM_SUR 46/64\n"
      "pick point PNT2 -\npick cancel\n";
  // The pockets the springs' groups cut in the B plate: how many, and their volume together.
  auto pockets = [](host::Model* plate, int* cuts) {
    const host::PartSolid& s = host::SolidOfPart(plate);
    EXPECT_FALSE(s.shape.IsNull());
    for (const std::string& failure : s.failures) ADD_FAILURE() << failure;
    double volume = 0;
    *cuts = 0;
    for (const auto& [id, removed] : s.removed)
      if (const host::Feature* f = plate->FindFeature(id); f && f->name == "SPRING_HOLE") {
        ++*cuts;
        volume += solid::Volume(removed);
      }
    return volume;
  };
  testing_support::TempDir work;
  const std::string output = Session(define, work);
  host::Model* plate = host::TheSession().FindModel("T1_B_PLATE", host::ModelType::Part);
  ASSERT_NE(plate, nullptr) << output;
  int cuts = 0;
  EXPECT_NEAR(pockets(plate, &cuts), 2 * kPi / 4 * 18 * 18 * 24, 1e-3);
  EXPECT_EQ(cuts, 2) << output;
  // Both springs stand in their pockets: nothing of them in the B plate or the insert.
  EXPECT_EQ(Clashes("T1_CORE", "_SPRING_SWM"), "");
  solid::Placed spring, bplate;
  ASSERT_TRUE(PlacedPart("T1_CORE", "_SPRING_SWM", &spring));
  ASSERT_TRUE(PlacedPart("T1_CORE", "T1_B_PLATE", &bplate));
  const solid::Box box = solid::BoundingBox(spring.shape, spring.frame);
  const solid::Box b = solid::BoundingBox(bplate.shape, bplate.frame);
  EXPECT_NEAR(box.max[2] - box.min[2], 24, 1e-6);
  EXPECT_GT(box.min[2], b.min[2]);
  // Moved 1 further down, a spring meets the pocket's bottom.
  solid::Placed lower = spring;
  lower.frame.origin[2] -= 1;
  EXPECT_GT(Shared(lower, bplate), 1.0);

  // Redefined to a free length of 25 in the core (the dialog shows the catalogue's hole
  // diameter of 17 again), both springs (one part) stand 19 under their preload, and their
  // pockets follow.
  testing_support::TempDir again;
  const std::string redefined =
      Session(define + "run DFSpring\npick part T1_Spring_SWM16x30_1 106\nselect 2539 25\nclick 1\n", again);
  ASSERT_NE(redefined.find("renamed T1_SPRING_SWM16X30_1.PRT to T1_SPRING_SWM16X25_1.PRT"), std::string::npos)
      << redefined;
  plate = host::TheSession().FindModel("T1_B_PLATE", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  EXPECT_NEAR(pockets(plate, &cuts), 2 * kPi / 4 * 17 * 17 * 19, 1e-3);
  EXPECT_EQ(Clashes("T1_CORE", "_SPRING_SWM"), "");
}

// A slider of the defaults placed in the sample mold, then two wear plates and a center rail
// under it in its own window, and the mold regenerated.
const std::string kSlider =
    std::string(testing_support::kSliderWithWearPlatesAndACenterRail) + "open t1.asm\nregenerate t1\n";

TEST(RoomForPartsSession, TheSliderSlidesOutOverItsStrokeInItsSeatWithItsAccessoriesAndPinsInTheirHoles) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) + kSlider, work);
  host::Model* slider = Assembly("T1_SLIDER_01");
  ASSERT_NE(slider, nullptr) << output;
  const host::Dimension* stroke = slider->FindDimensionBySymbol("STROKE");
  ASSERT_NE(stroke, nullptr);
  ASSERT_GT(stroke->value, 0);

  // The body slides outwards along its own x: over the whole stroke it meets no steel of the B
  // plate; 3 further, it meets the seat's end.
  solid::Placed body, bplate;
  ASSERT_TRUE(PlacedPart("T1", "T1_SLIDER_01.PRT", &body)) << output;
  ASSERT_TRUE(PlacedPart("T1", "T1_B_PLATE", &bplate));
  auto moved = [&body](double by) {
    solid::Placed p = body;
    for (size_t i = 0; i < 3; ++i) p.frame.origin[i] += by * body.frame.x[i];
    return p;
  };
  for (double by : {0.0, stroke->value / 2, stroke->value})
    EXPECT_LT(Shared(moved(by), bplate), solid::kClashVolume) << "slid out by " << by;
  EXPECT_GT(Shared(moved(stroke->value + 3), bplate), 1.0);
  // The center rail and the two wear plates, hanging from the body into the B plate, travel
  // with it, each in its groove: over the whole stroke they meet no steel, 3 further they meet
  // the groove's end.
  std::vector<std::pair<std::string, solid::Placed>> hanging;
  for (const host::PartOccurrence& o : host::PartsBelow(Assembly("T1"))) {
    solid::Placed p;
    if ((o.name.find("_CENTER_RAIL") != std::string::npos || o.name.find("_WEAR_PLATE") != std::string::npos) &&
        host::PlacedSolidOf(o.path, &p))
      hanging.emplace_back(o.name, p);
  }
  ASSERT_EQ(hanging.size(), 3u) << output;
  for (const auto& [name, placed] : hanging)
    for (double by : {0.0, stroke->value / 2, stroke->value}) {
      solid::Placed p = placed;
      for (size_t i = 0; i < 3; ++i) p.frame.origin[i] += by * body.frame.x[i];
      EXPECT_LT(Shared(p, bplate), solid::kClashVolume) << name << " slid out by " << by;
      for (size_t i = 0; i < 3; ++i) p.frame.origin[i] += 3 * body.frame.x[i];
      if (by == stroke->value) {
        EXPECT_GT(Shared(p, bplate), 1.0) << name;
      }
    }

  // The wear plates and the center rail lie in the seat.
  EXPECT_NE(output.find("[model] assembled T1_WEARPLT_01_01.ASM into T1_SLIDER_01.ASM"), std::string::npos) << output;
  EXPECT_NE(output.find("UDF CENTER_RAIL placed in T1_SLIDER_01.ASM"), std::string::npos) << output;
  EXPECT_EQ(Clashes("T1", "WEAR_PLATE", "_B_PLATE") + Clashes("T1", "CENTER_RAIL", "_B_PLATE"), "");

  // Each angular pin stands in its hole through the body and in its holder's bore (the holder
  // stands where the pin crosses the parting plane).
  EXPECT_EQ(Clashes("T1_SLIDER_01", "AGP_PIN", "T1_SLIDER_01.PRT"), "");
  // Each rail's screw and dowel pin stand in the rail's holes.
  for (const char* part : {"GUIDERAIL", "SCREW_GR", "DOWELPIN_GR"}) EXPECT_EQ(Clashes("T1_SLIDER_01", part), "") << part;
  std::vector<solid::Placed> pins, holders;
  for (const host::PartOccurrence& o : host::PartsBelow(slider)) {
    solid::Placed p;
    if (!host::PlacedSolidOf(o.path, &p)) continue;
    if (o.name.find("AGP_PIN") != std::string::npos) pins.push_back(p);
    if (o.name.find("AGP_HOLDER") != std::string::npos) holders.push_back(p);
  }
  ASSERT_EQ(pins.size(), 2u);
  ASSERT_EQ(holders.size(), 2u);
  int held = 0;
  for (const solid::Placed& pin : pins)
    for (const solid::Placed& holder : holders) {
      double apart = 0;
      for (size_t i = 0; i < 3; ++i) apart += std::fabs(pin.frame.origin[i] - holder.frame.origin[i]);
      if (apart > 1e-6) continue;
      ++held;
      EXPECT_LT(Shared(pin, holder), solid::kClashVolume);
    }
  EXPECT_EQ(held, 2);
}

// The insulating plate stands where the project asks for it, by the plate list's "隔热板" of the
// new project's build (the large gate leaves it off): with it off, no plate lies on the top
// clamp plate and the machine's platen is clamped on that plate's face; ticked, the plate lies
// on the top clamp plate's face, clear of the locating ring in its hole, and the platen on it.
// So it stays through a rebuild to a taller pin-point base (DAI 350 x 400) and back, a
// regeneration, a save and a second session that opens and regenerates the project.
TEST(RoomForPartsSession, TheInsulatingPlateStandsWhereTheProjectAsksForIt) {
  const std::string rebuilds =
      "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"
      "run MoldBaseDF\nselect 2012 大水口\nselect 2017 CI型\nselect 2015 250\nselect 2016 300\nclick IDOK\n"
      "open t1.asm\nregenerate t1\nsave t1\nsave t1_moldbase.asm\n";
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "left off");
    testing_support::TempDir work;
    Session(std::string("start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nrun MoldBaseDF\nclick 2024\n") +
                (ticked ? "check 3104\n" : "") + "click IDOK\nclick IDOK\nopen t1.asm\n" + rebuilds,
            work);
    const std::string output = Session("start\nopen t1.asm\nregenerate t1\ncomponents t1_cavity.asm\n", work);
    EXPECT_EQ(output.find("regeneration:"), std::string::npos) << output;
    solid::Placed insulating, top, platen;
    ASSERT_TRUE(PlacedPart("T1", "_TOP_PLATE", &top)) << output;
    ASSERT_TRUE(PlacedPart("T1", "_INJECTOR_MACHINE", &platen)) << output;
    const double face = solid::BoundingBox(top.shape, top.frame).max[2];
    const double clamped = solid::BoundingBox(platen.shape, platen.frame).min[2];
    EXPECT_EQ(PlacedPart("T1", "_INSULATED_PLT", &insulating), ticked) << output;
    if (ticked) {
      const solid::Box plate = solid::BoundingBox(insulating.shape, insulating.frame);
      EXPECT_NEAR(plate.min[2], face, 1e-6);
      EXPECT_NEAR(clamped, plate.max[2], 1e-6);
      EXPECT_EQ(Clashes("T1", "_INSULATED_PLT"), "");
    } else {
      EXPECT_NE(output.find("102 T1_INSULATED_PLT.PRT (program_suppressed)"), std::string::npos) << output;
      EXPECT_NEAR(clamped, face, 1e-6);
    }
  }
}

// HASCO's centre sleeves stand in the space blocks on the guide pins' axes, as wide as the
// guide bushes. On the narrowest base with HASCO's guides (LKM's plates 150 x 150, blocks 29
// wide) each keeps steel to its block's inner side (the sleeve of the 14 pin met it, a wall of
// no thickness) and ends in the support plate, under the guide pin; the mold check and the
// clash check find nothing.
TEST(RoomForPartsSession, HascosCentreSleevesKeepAWallToTheSpaceBlocksOnTheNarrowestBase) {
  testing_support::TempDir work;
  const std::string output = Session(
      std::string(kNewProject) +
          "open t1.asm\nrun MoldBaseDF\nselect 2014 HASCO\nselect 2015 150\nselect 2016 150\nselect 2017 AI型\n" +
          testing_support::PocketSteps(*testing_support::DesignedBaseFor("", "", "150", "150")) +
          "click IDOK\ncheck-mold t1\nclashes t1\n",
      work);
  const std::vector<solid::Box> sleeves = PartBoxes("T1", "_CENTER_SLEEVE1");
  const std::vector<solid::Box> blocks = PartBoxes("T1", "_SPACE_BLOCK_");
  ASSERT_EQ(sleeves.size(), 4u) << output;
  ASSERT_EQ(blocks.size(), 2u) << output;
  for (const solid::Box& sleeve : sleeves) {
    const double x = (sleeve.min[0] + sleeve.max[0]) / 2;
    int in = 0;
    for (const solid::Box& block : blocks) {
      if (x < block.min[0] || x > block.max[0]) continue;
      ++in;
      // The block's inner side is the one towards the mold's middle.
      const double wall = x > 0 ? sleeve.min[0] - block.min[0] : block.max[0] - sleeve.max[0];
      EXPECT_GE(wall, 2.0) << "the sleeve at x " << x << " keeps " << wall << " to its block's inner side";
    }
    EXPECT_EQ(in, 1) << "the sleeve at x " << x << " stands in one space block";
  }
  // (The ejector space of this base, 18, is less than the template's ejection stroke.)
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(testing_support::BesidesShortEjectionStroke(checks[0]), std::vector<std::string>{"consistent"}) << output;
  EXPECT_EQ(testing_support::ClashPairs(output, "T1.ASM"), std::vector<std::string>{}) << output;
}

const char* const kPinPoint350 =
    "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n";

// The guide bushes stand in the A plate wherever the cavity side's share of the A-B clearance
// lifts it off the parting plane: each bush's end flush with the plate's parting face, its
// flange at the plate's upper face, under the plate over it; the mold check and the clash
// check name none of them. On the sample base with the clearance split between the plates (half
// a millimetre each), and on a pin-point base DAI 350 x 400, whose catalogue splits it.
TEST(RoomForPartsSession, TheGuideBushesStandFlushInTheAPlateWhereverTheClearanceLiftsIt) {
  const struct {
    const char* base;
    const char* define;
  } cases[] = {
      {"the sample base, the clearance split",
       "run MoldBaseDF\nclick 2024\ndblclick 3100 B板\nselect 2060 1.0\nselect 2061 间隙平分\nclick IDOK\nclick IDOK\n"
       "click IDOK\n"},
      {"a pin-point base DAI 350 x 400", kPinPoint350},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    const std::string output =
        Session(std::string(kNewProject) + c.define + "open t1.asm\ncheck-mold t1\nclashes t1\n", work);
    solid::Placed plate;
    ASSERT_TRUE(PlacedPart("T1", "_A_PLATE", &plate)) << c.base << "\n" << output;
    const solid::Box a = solid::BoundingBox(plate.shape, plate.frame);
    EXPECT_NEAR(a.min[2], 0.5, 1e-6) << c.base << ": the A plate stands on its share of the clearance";
    const std::vector<solid::Box> bushes = PartBoxes("T1", "_GUIDE_BUSH0");
    EXPECT_EQ(bushes.size(), 4u) << c.base;
    for (const solid::Box& bush : bushes) {
      EXPECT_NEAR(bush.min[2], a.min[2], 1e-6) << c.base << ": a bush's end at the parting face";
      EXPECT_NEAR(bush.max[2], a.max[2], 1e-6) << c.base << ": a bush's flange at the plate's upper face";
    }
    for (const std::vector<std::string>& check : testing_support::CheckMoldSteps(output))
      for (const std::string& line : check) EXPECT_EQ(line.find("GUIDE_BUSH"), std::string::npos) << c.base << ": " << line;
    EXPECT_EQ(Clashes("T1", "_GUIDE_BUSH"), "") << c.base;
  }
}

// The sprue bushing passes through the plates under its head in bores as wide as its shank,
// whatever shank the bushing command writes (20 where the template's is 16): the runner
// stripper plate a rebuild to a pin-point base adds, before or after the bushing command, and
// the hot runner's spacer plate and hot-runner plate. The mold check finds each plate's bore
// the bushing's, and the clash check names none of these plates with the bushing.
TEST(RoomForPartsSession, TheSprueBushingPassesThePlatesUnderItsHeadInBoresOfItsShank) {
  const char* const bushing20 =
      "open t1.asm\nrun DFSprueBushing\nselect 2410 A型\nselect 2411 LKM\nselect 2413 20\nclick 1\n";
  const char* const hotRunner =
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_HCI2530.txt\n";
  const struct {
    const char* what;
    std::string script;
    std::vector<const char*> plates;
  } cases[] = {
      {"a pin-point base, then a bushing of 20", std::string(kNewProject) + kPinPoint350 + bushing20,
       {"_RUNNER_STR_PLATE"}},
      {"a bushing of 20, then a pin-point base", std::string(kNewProject) + bushing20 + kPinPoint350,
       {"_RUNNER_STR_PLATE"}},
      {"a hot runner", hotRunner, {"_HR_SPACER_PLATE", "_HOT_RUNNER_PLATE"}},
      {"a hot runner, then a bushing of 20", std::string(hotRunner) + bushing20,
       {"_HR_SPACER_PLATE", "_HOT_RUNNER_PLATE"}},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    const std::string output = Session(c.script + "open t1.asm\ncheck-mold t1\n", work);
    EXPECT_EQ(output.find("its seat for the sprue system is not the sprue system's"), std::string::npos)
        << c.what << "\n" << output;
    for (const char* plate : c.plates) {
      solid::Placed placed;
      EXPECT_TRUE(PlacedPart("T1", plate, &placed)) << c.what << ": " << plate;
      EXPECT_EQ(Clashes("T1", "_SPRUE_BUSH", plate), "") << c.what;
    }
  }
}

}  // namespace

}  // namespace room_for_parts_session_test
