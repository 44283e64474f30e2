// The datum point tool: a point free in space, or dropped onto a plane or a cylinder of the
// model, and the refusals that leave the model as it was; the datum axis tool: an axis
// normal to a plane through the foot of a point on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "designer/designer.h"
#include "host/datum_point.h"
#include "host/status.h"

namespace datum_point_test {

namespace {

// A part with a datum plane FLOOR (z = 10, normal up), a round face BORE (diameter 20, axis
// along y through (5, 0, 0)) and a point P already there.
host::Model Part() {
  host::Model part;
  part.SetName("PLATE");
  host::GeomItem floor;
  part.AddFeature(host::feature_type::kDatumPlane, "FLOOR", [&](host::Feature* plane) {
    floor.id = part.NewId();
    floor.type = host::ItemType::Surface;
    floor.name = "FLOOR";
    floor.surface = host::SurfaceKind::Plane;
    floor.origin = {0, 0, 10};
    floor.direction = {0, 0, 2};
    plane->items.push_back(floor);
  });
  part.AddFeature(host::feature_type::kProtrusion, "BODY", [&](host::Feature* body) {
    host::GeomItem bore = floor;
    bore.id = part.NewId();
    bore.name = "BORE";
    bore.surface = host::SurfaceKind::Cylinder;
    bore.origin = {5, 0, 0};
    bore.direction = {0, 1, 0};
    bore.diameter = 20;
    body->items.push_back(bore);
    host::GeomItem cone = bore;
    cone.id = part.NewId();
    cone.name = "CONE";
    cone.surface = host::SurfaceKind::Cone;
    body->items.push_back(cone);
  });
  part.AddFeature(host::feature_type::kDatumPoint, "P", [&](host::Feature* point) {
    host::GeomItem p;
    p.id = part.NewId();
    p.type = host::ItemType::Point;
    p.name = "P";
    point->items.push_back(p);
  });
  return part;
}

TEST(DatumPoint, GoesWhereItIsAskedOrOntoTheSurface) {
  struct Case {
    const char* surface;
    host::Vec3 at;
    host::Vec3 expected;
    int parent;  // the feature it is built on, 0 for none
  };
  const Case cases[] = {
      {"", {1, 2, 3}, {1, 2, 3}, 0},
      {"floor", {1, 2, 3}, {1, 2, 10}, 1},  // the foot of the perpendicular; names without regard to case
      {"BORE", {5, 7, 30}, {5, 7, 10}, 3},  // the nearest point of the side, at its height along the axis
      {"BORE", {-10, 1, 0}, {-5, 1, 0}, 3},
  };
  for (const Case& c : cases) {
    host::Model part = Part();
    const host::Feature* made = nullptr;
    ASSERT_EQ(host::CreateDatumPoint(&part, {"NEW", c.at, c.surface}, &made), host::kOk) << c.surface;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type, host::feature_type::kDatumPoint);
    EXPECT_EQ(made->name, "NEW");
    const host::GeomItem* point = part.FindItemByName("NEW", host::ItemType::Point);
    ASSERT_NE(point, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(point->origin[i], c.expected[i], 1e-9) << c.surface << " " << i;
    EXPECT_EQ(made->parents, c.parent ? std::vector<int>{c.parent} : std::vector<int>{}) << c.surface;
    EXPECT_TRUE(part.modified());
  }
}

TEST(DatumPoint, RefusalsChangeNothingAndSayWhy) {
  struct Case {
    host::DatumPointRequest request;
    int status;
    const char* why;
    bool axis;  // the datum axis tool's
  };
  const Case cases[] = {
      {{"P", {0, 0, 0}, ""}, host::kFound, "PLATE.PRT has a datum point P already", false},
      {{"p", {0, 0, 0}, ""}, host::kFound, "PLATE.PRT has a datum point p already", false},
      {{"Q", {0, 0, 0}, "ROOF"}, host::kNotFound, "PLATE.PRT has no surface ROOF", false},
      {{"Q", {0, 0, 0}, "CONE"}, host::kInvalidType, "the surface CONE is neither a plane nor a cylinder", false},
      {{"Q", {5, 3, 0}, "BORE"}, host::kBadInputs,
       "a point on the axis of the cylinder BORE has no nearest point on it", false},
      {{"Q", {0, NAN, 0}, ""}, host::kBadInputs, "a datum point needs finite coordinates", false},
      {{"", {0, 0, 0}, ""}, host::kBadInputs,
       "\"\" is no datum name: 1 to 31 letters, digits, \"_\" or \"-\", not starting with \"-\"", false},
      {{"B", {0, 0, 0}, ""}, host::kBadInputs, "a datum axis needs the plane it stands normal to", true},
      {{"B", {0, 0, 0}, "BORE"}, host::kInvalidType, "the surface BORE is no plane", true},
      {{"B", {0, 0, 0}, "ROOF"}, host::kNotFound, "PLATE.PRT has no surface ROOF", true},
  };
  for (const Case& c : cases) {
    host::Model part = Part();
    const size_t features = part.features().size();
    host::TheJournal().Clear();
    std::string why;
    EXPECT_EQ(c.axis ? host::CreateDatumAxis(&part, c.request, nullptr, &why)
                     : host::CreateDatumPoint(&part, c.request, nullptr, &why),
              c.status)
        << c.why;
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(part.features().size(), features);
    EXPECT_EQ(host::TheJournal().TextsOf(host::JournalKind::Note).size(), 1u) << c.why;
  }
  host::Model drawing;
  drawing.SetName("SHEET");
  drawing.SetType(host::ModelType::Drawing);
  EXPECT_EQ(host::CreateDatumPoint(&drawing, {"Q", {0, 0, 0}, ""}, nullptr), host::kBadInputs);
}

// The axis stands normal to the plane through the foot of the perpendicular, pointing as the
// plane's normal, on the plane's feature; a second of its name is refused (the other refusals
// are the point's, in the table above).
TEST(DatumAxis, StandsNormalToItsPlaneThroughThePointsFoot) {
  host::Model part = Part();
  const host::Feature* made = nullptr;
  ASSERT_EQ(host::CreateDatumAxis(&part, {"A_NEW", {1, 2, 3}, "FLOOR"}, &made), host::kOk);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->type, host::feature_type::kDatumAxis);
  EXPECT_EQ(made->parents, std::vector<int>{1});
  const host::GeomItem* axis = part.FindItemByName("A_NEW", host::ItemType::Axis);
  ASSERT_NE(axis, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(axis->origin[i], (host::Vec3{1, 2, 10})[i], 1e-9) << i;
    EXPECT_NEAR(axis->direction[i], (host::Vec3{0, 0, 1})[i], 1e-9) << i;
  }
  std::string why;
  EXPECT_EQ(host::CreateDatumAxis(&part, {"a_new", {0, 0, 0}, "FLOOR"}, nullptr, &why), host::kFound);
  EXPECT_EQ(why, "PLATE.PRT has a datum axis a_new already");
}

}  // namespace

}  // namespace datum_point_test
