// The soundness of a part's solid: a counterbore whose rim touches the outside of the head it
// is cut in leaves a wall of no thickness, one a millimetre inside leaves a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solid/part.h"
#include "solid/soundness.h"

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
  for (const solid::FeatureKind& kind : cuts) {
    const solid::Feature cut{"CUT", kind};
    features.push_back(cut);
    std::vector<solid::RoundTool> round;
    if (solid::RoundCutTools(cut, block, &round)) {
      rounds.insert(rounds.end(), round.begin(), round.end());
      continue;
    }
    for (const auto& [shape, loose] : solid::MakeCutTool(cut, block).shapes) boxes.push_back(solid::BoundingBox(shape));
  }
  return {solid::JudgeCutsInABlock(block, boxes, rounds), solid::BuildPart(features)};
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

}  // namespace
}  // namespace judged_cuts_test
