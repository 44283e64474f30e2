#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solid/part.h"
#include "solid/shape.h"

namespace queries_test {

namespace {

using solid::Frame;
using solid::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance = 1e-9) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tolerance) << "coordinate " << k;
}

TEST(SolidFrame, ComposesInvertsAndTurns) {
  const Frame turned = solid::Rotation(solid::Axis::Z, 90, {10, 0, 0});
  EXPECT_TRUE(turned.IsRigid());
  ExpectNear(turned.PointToParent({10, 0, 0}), {10, 0, 0});  // the point it turns about stays
  ExpectNear(turned.PointToParent({11, 0, 0}), {10, 1, 0});
  const Frame placed = solid::Compose(solid::Translation({0, 0, 5}), turned);
  ExpectNear(placed.PointToParent({11, 0, 0}), {10, 1, 5});
  const Vec3 p{3, -4, 7};
  ExpectNear(placed.PointFromParent(placed.PointToParent(p)), p);
  const Frame identity = solid::Compose(placed, placed.Inverse());
  ExpectNear(identity.origin, {0, 0, 0});
  ExpectNear(identity.x, {1, 0, 0});
  ExpectNear(identity.z, {0, 0, 1});
  const Frame down = solid::FrameFromAxes({0, 0, 50}, {0, 0, -2}, {1, 0, 1});
  EXPECT_TRUE(down.IsRigid());
  ExpectNear(down.x, {1, 0, 0});
  ExpectNear(down.y, {0, -1, 0});
  Frame skew;
  skew.x = {1, 0.1, 0};
  EXPECT_FALSE(skew.IsRigid());
  Frame left_handed;
  left_handed.z = {0, 0, -1};
  EXPECT_FALSE(left_handed.IsRigid());
}

// A plate with a bore of 20 and a pin of 20: standing in the bore they only touch; standing
// beside it, in the steel, they share the pin's length through the plate.
class SolidClash : public testing::Test {
 protected:
  void SetUp() override {
    solid::Hole bore;
    bore.at = {{50, 60, 50}};
    bore.diameter = 20;
    const solid::BuiltPart plate = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {200, 150, 50}}}, {"BORE", bore}});
    ASSERT_EQ(plate.FailedCount(), 0);
    plate_ = plate.solid;
    pin_ = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{26, 6}, {20, 74}}}}}).solid;
    ASSERT_FALSE(pin_.IsNull());
  }
  // The pin's head below the plate (z = -16 to -10), its shank up through z = 0..50 at (x, y).
  solid::Placed PinAt(double x, double y) const { return {pin_, solid::Compose(assembly_, solid::Translation({x, y, -16}))}; }
  solid::Placed Plate() const { return {plate_, assembly_}; }

  // Everything stands in a turned and moved assembly: the answers must not depend on it.
  const Frame assembly_ = solid::Compose(solid::Translation({-300, 40, 7}), solid::Rotation(solid::Axis::X, 30));
  solid::Shape plate_, pin_;
};

TEST_F(SolidClash, PinInItsHoleSharesNoVolumeAndInSteelItsShank) {
  const solid::Overlap in_hole = solid::CommonVolume(Plate(), PinAt(50, 60));
  EXPECT_TRUE(in_hole.failure.empty()) << in_hole.failure;
  EXPECT_TRUE(in_hole.boxes_meet);
  EXPECT_LT(in_hole.volume, solid::kClashVolume);

  const solid::Overlap in_steel = solid::CommonVolume(Plate(), PinAt(120, 60));
  EXPECT_NEAR(in_steel.volume, M_PI * 100 * 50, 1e-6 * M_PI * 100 * 50);
  // Where: the shank's stretch through the plate, in the assembly's parent.
  const solid::Box where = solid::BoundingBox(solid::MakeBox({{110, 50, 0}, {130, 70, 50}, false}), assembly_);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(in_steel.where.min[k], where.min[k], 1e-6);
    EXPECT_NEAR(in_steel.where.max[k], where.max[k], 1e-6);
  }

  const solid::Overlap apart = solid::CommonVolume(Plate(), PinAt(500, 60));
  EXPECT_FALSE(apart.boxes_meet);
  EXPECT_EQ(apart.volume, 0);
}

TEST_F(SolidClash, DistancesAndRefusals) {
  EXPECT_NEAR(solid::DistanceBetween(Plate(), PinAt(50, 60)).distance, 0, 1e-7);  // touching in the bore
  EXPECT_NEAR(solid::DistanceBetween(Plate(), PinAt(120, 60)).distance, 0, 1e-7);  // through the steel
  EXPECT_NEAR(solid::DistanceBetween(Plate(), PinAt(215, 60)).distance, 5, 1e-7);  // 5 beside the +x face

  Frame skew;
  skew.x = {2, 0, 0};
  EXPECT_FALSE(solid::CommonVolume(Plate(), {pin_, skew}).failure.empty());
  EXPECT_FALSE(solid::DistanceBetween(Plate(), {solid::Shape(), Frame()}).failure.empty());
}

TEST_F(SolidClash, VolumeCentroidAndBoxes) {
  EXPECT_NEAR(solid::Volume(pin_), M_PI * (169 * 6 + 100 * 74), 1e-6);
  // The bore at (50, 60) moves the block's centre away from it.
  const double block = 200.0 * 150 * 50, bore = M_PI * 100 * 50;
  ExpectNear(solid::Centroid(plate_), {(block * 100 - bore * 50) / (block - bore), (block * 75 - bore * 60) / (block - bore), 25},
             1e-6);
  const solid::Box own = solid::BoundingBox(pin_);
  ExpectNear(own.min, {-13, -13, 0}, 1e-6);
  ExpectNear(own.max, {13, 13, 80}, 1e-6);
  const solid::Box turned = solid::BoundingBox(plate_, solid::Rotation(solid::Axis::Z, 90));
  ExpectNear(turned.min, {-150, 0, 0}, 1e-6);
  ExpectNear(turned.max, {0, 200, 50}, 1e-6);
  EXPECT_TRUE(solid::BoundingBox(solid::Shape()).empty);
  EXPECT_EQ(solid::Volume(solid::Shape()), 0);
  EXPECT_TRUE(solid::MakeCylinder({0, 0, 0}, {0, 0, 0}, 10, 10).IsNull());
  EXPECT_TRUE(solid::MakeBox({{0, 0, 0}, {10, 10, 0}, false}).IsNull());
}

TEST_F(SolidClash, ABlockIsKnownByItsFacesAndVolume) {
  solid::Box box;
  const solid::Shape block = solid::MakeBox({{-5, 0, 2}, {20, 30, 12}, false});
  ASSERT_TRUE(solid::IsBlock(block, &box));
  ExpectNear(box.min, {-5, 0, 2}, 1e-9);
  ExpectNear(box.max, {20, 30, 12}, 1e-9);
  EXPECT_FALSE(solid::IsBlock(plate_, &box));  // its bore
  EXPECT_FALSE(solid::IsBlock(pin_, &box));
  EXPECT_FALSE(solid::IsBlock(solid::Moved(block, solid::Rotation(solid::Axis::Z, 30)), &box));
  EXPECT_TRUE(solid::IsBlock(solid::Moved(block, solid::Translation({7, 0, 0})), &box));
  ExpectNear(box.min, {2, 0, 2}, 1e-9);
  EXPECT_FALSE(solid::IsBlock(solid::Shape(), &box));
}

}  // namespace

}  // namespace queries_test
