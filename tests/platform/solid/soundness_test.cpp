// The soundness of a part's solid: a counterbore whose rim touches the outside of the head it
// is cut in leaves a wall of no thickness, one a millimetre inside leaves a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solid/part.h"
#include "solid/soundness.h"
#include "support/sample.h"

namespace soundness_test {
namespace {

// A head of 35 across and 10 high over a shank of 20, with two counterbores of 11 from its
// top, their axes `pitch` from the part's axis.
solid::BuiltPart HeadWithCounterbores(double pitch) {
  std::vector<solid::Feature> features;
  solid::SteppedCylinder body;
  body.base = {0, 0, 10};
  body.axis = {0, 0, -1};
  body.steps = {{35, 10}, {20, 40}};
  features.push_back({"BODY", body});
  solid::Hole bores;
  bores.at = {{0, pitch, 10}, {0, -pitch, 10}};
  bores.diameter = 6.6;
  bores.form = solid::HoleForm::Counterbored;
  bores.counterbore_diameter = 11;
  bores.counterbore_depth = 6;
  features.push_back({"SCREW_BORES", bores});
  return solid::BuildPart(features);
}

TEST(SolidSoundness, ACounterboreTangentToTheRimLeavesAWallOfNoThickness) {
  struct Case {
    double pitch;
    bool knife;
  };
  for (const Case& c : {Case{12, true}, Case{11, false}, Case{10, false}}) {
    const solid::BuiltPart part = HeadWithCounterbores(c.pitch);
    ASSERT_FALSE(part.solid.IsNull()) << c.pitch;
    const solid::Soundness sound = solid::CheckSoundness(part.solid);
    EXPECT_EQ(sound.knife_edges > 0, c.knife) << "pitch " << c.pitch;
    if (c.knife) {
      // On the rim, at the top or along the tangent line.
      EXPECT_NEAR(std::hypot(sound.where[0], sound.where[1]), 17.5, 0.01) << c.pitch;
    }
  }
  EXPECT_TRUE(solid::CheckSoundness(solid::Shape()).valid);
}

}  // namespace
}  // namespace soundness_test

namespace judged_cuts_test {
namespace {

// A plate of 100 x 100 x 30 cut by `cuts`, built, and judged from the cuts' tools alone.
struct Judged {
  solid::CutsInABlock judged;
  solid::BuiltPart built;
  solid::BuiltPart by_booleans;  // every cut by the modeller's Boolean, none face by face
};

Judged PlateWithCuts(const std::vector<solid::FeatureKind>& cuts) {
  solid::Block plate;
  plate.min = {-50, -50, 0};
  plate.max = {50, 50, 30};
  solid::Box block;
  block.min = plate.min;
  block.max = plate.max;
  block.empty = false;
  std::vector<solid::Feature> features{{"PLATE", plate}};
  std::vector<solid::Box> boxes;
  std::vector<solid::RoundTool> rounds;
  std::vector<int> positions;  // a quilt cut's bodies one position, each hole's its own
  for (const solid::FeatureKind& kind : cuts) {
    const solid::Feature cut{"CUT", kind};
    features.push_back(cut);
    std::vector<solid::RoundTool> round;
    if (solid::RoundCutTools(cut, block, &round)) {
      const int first = static_cast<int>(rounds.size());
      for (size_t k = 0; k < round.size(); ++k)
        positions.push_back(std::holds_alternative<solid::QuiltCut>(kind) ? first : first + static_cast<int>(k));
      rounds.insert(rounds.end(), round.begin(), round.end());
      continue;
    }
    for (const auto& [shape, loose] : solid::MakeCutTool(cut, block).shapes) boxes.push_back(solid::BoundingBox(shape));
  }
  return {solid::JudgeCutsInABlock(block, boxes, rounds, &positions), solid::BuildPart(features),
          solid::BuildPartByBooleans(features)};
}

solid::Hole Through(std::vector<solid::Vec3> at, double diameter) {
  solid::Hole h;
  h.at = std::move(at);
  h.diameter = diameter;
  return h;
}

// A pocket from the plate's top, centred at (x, y).
solid::Pocket FromTheTop(double x, double y, double width, double length, double depth) {
  solid::Pocket p;
  p.frame.origin = {x, y, 30};
  p.frame.x = {1, 0, 0};
  p.frame.y = {0, -1, 0};
  p.frame.z = {0, 0, -1};
  p.width = width;
  p.length = length;
  p.depth = depth;
  return p;
}

TEST(JudgedCuts, ToolsThatTouchWithoutCrossingAreFoundAsTheSolidsCheckFindsThem) {
  solid::Hole counterbored = Through({{40, 0, 30}}, 10);
  counterbored.form = solid::HoleForm::Counterbored;
  counterbored.counterbore_diameter = 20;
  counterbored.counterbore_depth = 5;
  solid::Hole blind = Through({{0, 0, 30}}, 4);  // wholly in the pocket's space
  blind.through = false;
  blind.depth = 5;
  solid::Pocket across = FromTheTop(0, 0, 100, 20, 30);
  across.through = true;
  // An ejector's cut as the plate under its insert takes it: the pin's fit in the insert
  // stands in the plate's pocket, its clearance goes on through the pocket's floor.
  auto body = [](double from, double to, double diameter) {
    solid::Cylinder c;
    c.base = {20, 0, from};
    c.axis = {0, 0, 1};
    c.diameter = diameter;
    c.length = to - from;
    return solid::Body(c);
  };
  solid::QuiltCut ejector;
  ejector.volume = solid::Bodies{{body(21, 32, 4), body(-5, 21, 6)}};
  solid::QuiltCut fit_alone;
  fit_alone.volume = solid::Bodies{{body(21, 32, 4)}};
  struct Case {
    const char* what;
    std::vector<solid::FeatureKind> cuts;
    bool tangent, all_cut;
  };
  const std::vector<Case> cases = {
      {"a hole with steel round it", {Through({{20, 20, 30}}, 10)}, false, true},
      {"a hole tangent to the plate's side", {Through({{45, 0, 30}}, 10)}, true, true},
      {"two holes tangent to each other", {Through({{0, 0, 30}, {10, 0, 30}}, 10)}, true, true},
      {"two holes that cross", {Through({{0, 0, 30}, {9, 0, 30}}, 10)}, false, true},
      {"a counterbore whose rim touches the side", {counterbored}, true, true},
      {"a hole through a pocket's floor, tangent to its wall",
       {FromTheTop(0, 0, 40, 40, 10), Through({{25, 0, 30}}, 10)},
       true,
       true},
      {"a hole through a pocket's floor", {FromTheTop(0, 0, 40, 40, 10), Through({{10, 0, 30}}, 10)}, false, true},
      {"a hole wholly in a pocket's space", {FromTheTop(0, 0, 40, 40, 10), blind}, false, false},
      {"a quilt cut with a body wholly in a pocket's space", {FromTheTop(0, 0, 60, 60, 10), ejector}, false, true},
      {"a quilt cut wholly in a pocket's space", {FromTheTop(0, 0, 60, 60, 10), fit_alone}, false, false},
      {"two pockets that meet at a face", {FromTheTop(-10, 0, 20, 20, 10), FromTheTop(10, 0, 20, 20, 10)}, true, true},
      {"a pocket that cuts the plate apart", {across}, false, false},
  };
  for (const Case& c : cases) {
    const Judged j = PlateWithCuts(c.cuts);
    EXPECT_EQ(j.judged.tangent, c.tangent) << c.what;
    EXPECT_EQ(j.judged.all_cut, c.all_cut) << c.what;
    ASSERT_FALSE(j.built.solid.IsNull()) << c.what;
    const solid::Soundness sound = solid::CheckSoundness(j.built.solid);
    // What the judgement promises, the build and the check keep.
    if (!j.judged.tangent && j.judged.all_cut) {
      EXPECT_TRUE(sound.valid && sound.knife_edges == 0) << c.what;
      EXPECT_EQ(j.built.FailedCount(), 0) << c.what;
    }
    if (!j.judged.all_cut) {
      EXPECT_GT(j.built.FailedCount(), 0) << c.what;
    }
  }
}


// Holes at each point of a grid of `columns` by `rows` about the plate's middle, `across` and
// `along` apart, from the top (the plate is 30 thick).
std::vector<solid::Vec3> Grid(int columns, int rows, double across, double along) {
  std::vector<solid::Vec3> at;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) at.push_back({(i - (columns - 1) / 2.0) * across, (j - (rows - 1) / 2.0) * along, 30});
  return at;
}

solid::Hole CounterboredGrid(std::vector<solid::Vec3> at, double diameter, double bore, double depth) {
  solid::Hole h = Through(std::move(at), diameter);
  h.form = solid::HoleForm::Counterbored;
  h.counterbore_diameter = bore;
  h.counterbore_depth = depth;
  return h;
}

// An ejector pin's cut as its assembly makes it through every plate it crosses: coaxial
// cylinders one after the other up from `z` (each a diameter and a length), its axis at (x,
// y); each cylinder is a round tool of its own.
solid::QuiltCut PinCut(double x, double y, double z, const std::vector<std::pair<double, double>>& steps) {
  solid::QuiltCut q;
  q.frame.origin = {x, y, z};
  q.frame.x = {1, 0, 0};
  q.frame.y = {0, 1, 0};
  q.frame.z = {0, 0, 1};
  solid::Bodies bodies;
  double at = 0;
  for (const auto& [diameter, length] : steps) {
    solid::Cylinder c;
    c.base = {0, 0, at};
    c.diameter = diameter;
    c.length = length;
    bodies.bodies.push_back(c);
    at += length;
  }
  q.volume = bodies;
  return q;
}

// Pins on a grid (as Grid) whose cuts start at `z`: a head's counterbore of 9 and 3 deep, a
// clearance of 5 up to 40 over it, then the pin's own 4.
std::vector<solid::FeatureKind> PinCuts(int columns, int rows, double across, double along, double z) {
  std::vector<solid::FeatureKind> cuts;
  for (const solid::Vec3& p : Grid(columns, rows, across, along))
    cuts.push_back(PinCut(p[0], p[1], z, {{9, 3}, {5, 37}, {4, 30}}));
  return cuts;
}

// Dense rows of ejector holes and counterbores, judged from their tools and held against the
// modeller's Boolean: counterbores that overlap (each keeping only arcs of its side between
// its neighbours) or keep 0.02 of steel are clean; rim to rim they touch. A stepped pin cut's
// bodies outside the plate (its head's counterbore in the plate below) touch nothing here,
// however they stand to each other there.
TEST(JudgedCuts, DenseRowsOfEjectorHolesAreJudgedAsTheBooleanBuildsThem) {
  struct Case {
    const char* what;
    std::vector<solid::FeatureKind> cuts;
    bool tangent, all_cut;
    bool knife;  // the Boolean's solid has a wall of no thickness
  };
  // Five by five, a hole with neighbours on every side in each row and column; a sample run
  // (the sanitizer build's) takes three by three, which still holds one such hole. Under the
  // sanitizers the test took 32 s with the squares of 25, 10 s with those of 9.
  const int n = testing_support::SampleRun() ? 3 : 5;
  std::vector<Case> cases = {
      {"counterbores overlapping in rows and columns", {CounterboredGrid(Grid(n, n, 8.5, 8.5), 5, 9, 3)}, false, true, false},
      {"counterbores 0.02 apart", {CounterboredGrid(Grid(n, n, 9.02, 9.02), 5, 9, 3)}, false, true, false},
      {"counterbores rim to rim in columns", {CounterboredGrid(Grid(n, n, 9, 8.5), 5, 9, 3)}, true, true, true},
      {"counterbores 0.005 apart, within the margin", {CounterboredGrid(Grid(3, 3, 9.005, 10), 5, 9, 3)}, true, true, false},
      {"holes rim to rim", {Through(Grid(5, 1, 5, 10), 5)}, true, true, true},
  };
  // The ejector retainer plate: the heads' counterbores from the bottom face (z 0).
  cases.push_back({"pin cuts whose counterbores overlap on every side", PinCuts(n, n, 8.5, 8.5, 0), false, true, false});
  cases.push_back({"pin cuts, their counterbores overlapping in rows", PinCuts(n, n, 9.5, 8.5, 0), false, true, false});
  cases.push_back({"pin cuts, their counterbores rim to rim in columns", PinCuts(n, n, 9, 8.5, 0), true, true, true});
  // The plate above it: the counterbores 20 below, the clearances through.
  cases.push_back({"pin cuts whose counterbores lie below, rim to rim", PinCuts(n, n, 9, 8.5, -20), false, true, false});
  cases.push_back({"pin cuts whose clearances are rim to rim", PinCuts(5, 1, 5, 10, -20), true, true, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Judged j = PlateWithCuts(c.cuts);
    EXPECT_EQ(j.judged.tangent, c.tangent);
    EXPECT_EQ(j.judged.all_cut, c.all_cut);
    ASSERT_FALSE(j.by_booleans.solid.IsNull());
    ASSERT_FALSE(j.built.solid.IsNull());
    EXPECT_NEAR(solid::Volume(j.built.solid), solid::Volume(j.by_booleans.solid), 1e-6);
    const solid::Soundness sound = solid::CheckSoundness(j.by_booleans.solid);
    if (!j.judged.tangent && j.judged.all_cut) {
      EXPECT_TRUE(sound.valid);
      EXPECT_EQ(sound.knife_edges, 0);
      EXPECT_EQ(j.by_booleans.FailedCount(), 0);
    }
    EXPECT_EQ(sound.knife_edges > 0, c.knife) << sound.knife_edges;
  }
}

}  // namespace
}  // namespace judged_cuts_test

namespace holes_into_pockets_test {
namespace {

using judged_cuts_test::FromTheTop;
using judged_cuts_test::Through;

// The plate of 100 x 100 x 30 cut by `cuts` in turn, as the modeller builds it.
double CutVolume(const std::vector<solid::FeatureKind>& cuts, solid::Shape* solid = nullptr) {
  solid::Block plate;
  plate.min = {-50, -50, 0};
  plate.max = {50, 50, 30};
  std::vector<solid::Feature> features{{"PLATE", plate}};
  for (const solid::FeatureKind& kind : cuts) features.push_back({"CUT", kind});
  const solid::BuiltPart built = solid::BuildPart(features);
  if (solid) *solid = built.solid;
  return solid::Volume(built.solid);
}

solid::Hole FromTheBottom(double x, double y, double diameter, double depth) {
  solid::Hole h = Through({{x, y, 0}}, diameter);
  h.direction = {0, 0, 1};
  h.through = false;
  h.depth = depth;
  return h;
}

solid::Hole Counterbored(solid::Hole h, double bore, double depth) {
  h.form = solid::HoleForm::Counterbored;
  h.counterbore_diameter = bore;
  h.counterbore_depth = depth;
  return h;
}

// A pocket of 40 x 40, 10 deep from the top of the plate (z 20 .. 30), and one round cut
// beside it, judged from their tools; each judgement but a corner's relief is held against
// the built plates: the hole opens into the pocket when the two share material or touch (a
// wall of no thickness in the built plate), unless the hole lies wholly in the pocket's
// outline (a pocket of that outline through the plate takes all the hole would) or a hole
// through the plate holds that outline (the pocket is a square hole through a seat's floor).
TEST(HolesIntoPockets, ARoundCutThatCrossesAPocketsOutlineWhereBothAreOpenLeavesNoWall) {
  struct Case {
    const char* what;
    solid::Hole hole;
    bool opens;
    double from, to;  // along z, where it opens
    bool relief;
  };
  const std::vector<Case> cases = {
      {"a hole through the pocket's floor", Through({{10, 0, 30}}, 10), false, 0, 0, false},
      {"a hole through the plate across the pocket's side", Through({{20, 0, 30}}, 10), true, 20, 30, false},
      {"a hole through the plate tangent to the pocket's side", Through({{25, 0, 30}}, 10), true, 20, 30, false},
      {"a hole through the plate 2 from the pocket's side", Through({{27, 0, 30}}, 10), false, 0, 0, false},
      {"a hole from the bottom into the pocket partly", FromTheBottom(20, 0, 10, 25), true, 20, 25, false},
      {"a hole from the bottom under the pocket's floor", FromTheBottom(20, 0, 10, 15), false, 0, 0, false},
      {"a counterbore from the top across the pocket's side", Counterbored(Through({{23, 0, 30}}, 6), 14, 5), true,
       25, 30, false},
      {"a counterbored screw hole from the bottom under the pocket's floor",
       Counterbored(FromTheBottom(10, 10, 6, 30), 11, 6), false, 0, 0, false},
      {"a hole across the pocket's corner, its centre outside", Through({{22, 22, 30}}, 10), true, 20, 30, false},
      {"a corner's relief, its centre inside", Through({{17, 17, 30}}, 10), false, 0, 0, true},
      {"a hole round the whole pocket", Through({{0, 0, 30}}, 60), false, 0, 0, false},
      {"a hole round all the pocket but its corners", Through({{0, 0, 30}}, 50), true, 20, 30, false},
  };
  const solid::Pocket pocket = FromTheTop(0, 0, 40, 40, 10);
  solid::Pocket outline = pocket;
  outline.through = true;
  solid::Box block;
  block.min = {-50, -50, 0};
  block.max = {50, 50, 30};
  block.empty = false;
  const double plate = CutVolume({});
  for (const Case& c : cases) {
    std::vector<solid::Box> boxes;
    for (const auto& [shape, loose] : solid::MakeCutTool({"POCKET", pocket}, block).shapes)
      boxes.push_back(solid::BoundingBox(shape));
    std::vector<solid::RoundTool> rounds;
    ASSERT_TRUE(solid::RoundCutTools({"HOLE", c.hole}, block, &rounds)) << c.what;
    const std::vector<solid::RoundIntoBox> found = solid::RoundsOpeningIntoBoxes(boxes, rounds);
    EXPECT_EQ(!found.empty(), c.opens) << c.what;
    if (c.opens && !found.empty()) {
      EXPECT_EQ(found.front().axis, 2) << c.what;
      EXPECT_NEAR(found.front().from, c.from, 1e-6) << c.what;
      EXPECT_NEAR(found.front().to, c.to, 1e-6) << c.what;
    }
    if (c.relief) continue;
    solid::Shape both;
    const double shared =
        (plate - CutVolume({c.hole})) - (CutVolume({pocket}) - CutVolume({pocket, c.hole}, &both));
    const bool touch = shared > 1e-6 || solid::CheckSoundness(both).knife_edges > 0;
    const bool inOutline = CutVolume({outline}) - CutVolume({outline, c.hole}) < 1e-6;
    const bool holdsOutline = c.hole.through && CutVolume({c.hole}) - CutVolume({c.hole, outline}) < 1e-6;
    EXPECT_EQ(touch && !inOutline && !holdsOutline, c.opens) << c.what << ": shared " << shared;
  }
}

// A drilled cut as a UDF makes it: a quilt cut whose profile (radius, depth) turns about its
// frame's z, from the plate's top at (x, y) down.
solid::QuiltCut Drilled(double x, double y, std::vector<std::pair<double, double>> profile) {
  solid::QuiltCut q;
  q.frame.origin = {x, y, 30};
  q.frame.x = {1, 0, 0};
  q.frame.y = {0, -1, 0};
  q.frame.z = {0, 0, -1};
  q.volume = solid::Revolution{std::move(profile)};
  return q;
}

// A drilled profile that runs from the axis out and back to it along one way is round, a
// span for each step, as a hole of those steps is; so a hole beside it is judged against its
// circle, not its box (a support pillar's clearance hole of 26 and a screw's hole of 11 with
// 3.4 of steel between them, the screw's circle inside the pillar hole's box). A groove, or a
// profile that turns back along the axis, is no round tool and stays judged by its box.
TEST(HolesIntoPockets, ADrilledProfileIsJudgedByItsCircle) {
  solid::Box block;
  block.min = {-50, -50, 0};
  block.max = {50, 50, 30};
  block.empty = false;
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> profile;
    std::vector<solid::RoundSpan> spans;  // none: not round
  };
  const std::vector<Case> cases = {
      {"a drilled hole", {{0, 0}, {13, 0}, {13, 40}, {0, 40}}, {{0, 40, 13, false}}},
      {"a stepped hole", {{0, 0}, {8, 0}, {8, 19}, {3, 19}, {3, 36}, {0, 36}}, {{0, 19, 8, false}, {19, 36, 3, false}}},
      {"a hole with a drill point", {{0, 0}, {5, 0}, {5, 10}, {0, 13}}, {{0, 10, 5, false}, {10, 13, 5, true}}},
      {"a groove", {{5, 0}, {8, 0}, {8, 5}, {5, 5}}, {}},
      {"a profile that turns back", {{0, 0}, {8, 0}, {8, 10}, {4, 5}, {0, 5}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<solid::RoundTool> rounds;
    const bool round = solid::RoundCutTools({"DRILLED", Drilled(16, 30, c.profile)}, block, &rounds);
    ASSERT_EQ(round, !c.spans.empty()) << c.what;
    if (!round) continue;
    ASSERT_EQ(rounds.size(), 1u) << c.what;
    EXPECT_NEAR(solid::Length(solid::Subtract(rounds[0].point, solid::Vec3{16, 30, 30})), 0, 1e-9) << c.what;
    EXPECT_NEAR(rounds[0].direction[2], -1, 1e-9) << c.what;
    ASSERT_EQ(rounds[0].spans.size(), c.spans.size()) << c.what;
    for (size_t k = 0; k < c.spans.size(); ++k) {
      EXPECT_EQ(rounds[0].spans[k].start, c.spans[k].start) << c.what << " " << k;
      EXPECT_EQ(rounds[0].spans[k].end, c.spans[k].end) << c.what << " " << k;
      EXPECT_EQ(rounds[0].spans[k].radius, c.spans[k].radius) << c.what << " " << k;
      EXPECT_EQ(rounds[0].spans[k].taper, c.spans[k].taper) << c.what << " " << k;
    }
  }
  // The pillar's hole and the screw's beside it: the box of the drilled cut would take the
  // screw's circle in; its circle leaves 3.4 of steel, which the built plate keeps.
  const solid::QuiltCut pillar = Drilled(16, 30, {{0, 0}, {13, 0}, {13, 40}, {0, 40}});
  const solid::Hole screw = Through({{32, 45, 30}}, 11);
  std::vector<solid::Box> boxes;
  for (const auto& [shape, loose] : solid::MakeCutTool({"PILLAR_HOLE", pillar}, block).shapes)
    boxes.push_back(solid::BoundingBox(shape));
  std::vector<solid::RoundTool> screwTools;
  ASSERT_TRUE(solid::RoundCutTools({"SCREW", screw}, block, &screwTools));
  EXPECT_FALSE(solid::RoundsOpeningIntoBoxes(boxes, screwTools).empty());
  const judged_cuts_test::Judged j = judged_cuts_test::PlateWithCuts({pillar, screw});
  EXPECT_FALSE(j.judged.tangent);
  EXPECT_TRUE(j.judged.all_cut);
  ASSERT_FALSE(j.built.solid.IsNull());
  const solid::Soundness sound = solid::CheckSoundness(j.built.solid);
  EXPECT_TRUE(sound.valid && sound.knife_edges == 0);
  EXPECT_EQ(j.built.FailedCount(), 0);
}

}  // namespace
}  // namespace holes_into_pockets_test
