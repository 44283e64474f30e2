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
