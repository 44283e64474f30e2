// The datum point tool: a point free in space, or dropped onto a plane or a cylinder of the
// model, and the refusals that leave the model as it was; the datum axis tool: an axis
// normal to a plane through the foot of a point on it; a point moved; the coordinate system
// tool: on a point or an edge, along two directions. A point on a face and a coordinate system
// are kept on what they were made on: a regeneration finds them again, and so does a file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "host/regeneration/datum_point.h"
#include "host/model/geometry.h"
#include "host/regeneration/driven_geometry.h"
#include "host/files/model_file.h"
#include "host/model/status.h"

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


// A plate 200 wide (d0 drives its width about x = 0), its right side face and its top on the
// faces of its outline, a left side face, a bore, an axis along y, and the designer's point
// P_SIDE on the right side face.
const char* const kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "features": [
    {"id": 1, "type": "first", "name": "BODY", "items": [
      {"id": 2, "type": "surface", "name": "SIDE_FACE_R", "surface": "plane", "origin": [100, 0, -20],
       "direction": [1, 0, 0], "on": "+x"},
      {"id": 3, "type": "surface", "name": "TOP", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 0, 1],
       "on": "+z"},
      {"id": 4, "type": "surface", "name": "SIDE_FACE_L", "surface": "plane", "origin": [-100, 0, -20],
       "direction": [-1, 0, 0], "on": "-x"},
      {"id": 5, "type": "surface", "name": "BORE", "surface": "cylinder", "origin": [0, 0, 0],
       "direction": [0, 0, 1], "diameter": 20}]},
    {"id": 6, "type": "datum_axis", "name": "A_Y", "items": [{"id": 7, "type": "axis", "name": "A_Y",
      "origin": [0, 0, 0], "direction": [0, 1, 0]}]}],
  "dimensions": [{"id": 8, "symbol": "d0", "value": 200, "feature": 1, "drives": "x"}],
  "box": {"min": [-100, -150, -40], "max": [100, 150, 0]}})";

std::unique_ptr<host::Model> Plate() {
  auto plate = std::make_unique<host::Model>();
  std::string error;
  EXPECT_TRUE(host::ParseModel(kPlate, plate.get(), &error)) << error;
  return plate;
}

// The plate made wider (or narrower) and regenerated.
void Widen(host::Model* plate, double width) {
  plate->SetDimensionValue(*plate->FindDimensionBySymbol("d0"), width, false);
  host::RegenerateGeometry(plate);
}

void ExpectNear(const host::Vec3& got, const host::Vec3& expected, const std::string& what) {
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << what << " " << i;
}

// The file the model writes, read again.
std::unique_ptr<host::Model> Reopened(const host::Model& model) {
  std::string text, error;
  EXPECT_TRUE(host::SerializeModel(model, &text, &error)) << error;
  auto read = std::make_unique<host::Model>();
  EXPECT_TRUE(host::ParseModel(text, read.get(), &error)) << error << "\n" << text;
  return read;
}

// A point moved goes where the datum point tool would put it, and is kept on the surface it
// was moved onto; what the tool refuses, moving refuses, and the point stays.
TEST(DatumPoint, AMoveTakesTheToolsBoundsAndRefusals) {
  struct Case {
    host::DatumPointRequest request;
    int status;
    const char* why;
  };
  const Case cases[] = {
      {{"P_SIDE", {1e308, 0, 0}, ""}, host::kBadInputs,
       "a datum point stands within 100000 mm of the model's origin on each axis, not at (1e+308 0 0)"},
      {{"P_SIDE", {100001, 0, 0}, ""}, host::kBadInputs,
       "a datum point stands within 100000 mm of the model's origin on each axis, not at (100001 0 0)"},
      {{"P_SIDE", {0, -100001, 0}, "SIDE_FACE_R"}, host::kBadInputs,
       "a datum point stands within 100000 mm of the model's origin on each axis, not at (0 -100001 0)"},
      {{"P_SIDE", {0, INFINITY, 0}, ""}, host::kBadInputs, "a datum point needs finite coordinates"},
      {{"P_SIDE", {0, 0, 0}, "NOSURF"}, host::kNotFound, "PLATE.PRT has no surface NOSURF"},
      {{"P_SIDE", {0, 0, 0}, "BORE"}, host::kBadInputs,
       "a point on the axis of the cylinder BORE has no nearest point on it"},
      {{"NOPOINT", {0, 0, 0}, ""}, host::kNotFound, "PLATE.PRT has no datum point NOPOINT"},
  };
  for (const Case& c : cases) {
    auto plate = Plate();
    ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_SIDE", {0, 60, -10}, "SIDE_FACE_R"}, nullptr), host::kOk);
    std::string why;
    EXPECT_EQ(host::MoveDatumPoint(plate.get(), c.request, &why), c.status) << c.why;
    EXPECT_EQ(why, c.why);
    ExpectNear(plate->FindItemByName("P_SIDE", host::ItemType::Point)->origin, {100, 60, -10}, c.why);
  }
  // Moved free, it no longer follows the face; moved onto the other face, it follows that one.
  auto plate = Plate();
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_SIDE", {0, 60, -10}, "SIDE_FACE_R"}, nullptr), host::kOk);
  ASSERT_EQ(host::MoveDatumPoint(plate.get(), {"P_SIDE", {90, 60, -10}, ""}), host::kOk);
  Widen(plate.get(), 300);
  ExpectNear(plate->FindItemByName("P_SIDE", host::ItemType::Point)->origin, {90, 60, -10}, "free");
  ASSERT_EQ(host::MoveDatumPoint(plate.get(), {"P_SIDE", {0, 50, -5}, "side_face_l"}), host::kOk);
  Widen(plate.get(), 260);
  ExpectNear(plate->FindItemByName("P_SIDE", host::ItemType::Point)->origin, {-130, 50, -5}, "on the left face");
  EXPECT_EQ(plate->FindItemByName("P_SIDE", host::ItemType::Point, nullptr)->made_on->surface, 4);
}

// A point made on a face stays on it when a regeneration moves the face, a point on a bore
// on the bore, in the session and in the file it is saved in.
TEST(DatumPoint, APointOnAFaceFollowsTheFaceAndItsFileKeepsItThere) {
  auto plate = Plate();
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_SIDE", {0, 60, -10}, "SIDE_FACE_R"}, nullptr), host::kOk);
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_BORE", {30, 0, -5}, "BORE"}, nullptr), host::kOk);
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_FREE", {100, 0, -5}, ""}, nullptr), host::kOk);
  Widen(plate.get(), 300);
  const auto at = [](const host::Model& m, const char* name) { return m.FindItemByName(name, host::ItemType::Point)->origin; };
  ExpectNear(at(*plate, "P_SIDE"), {150, 60, -10}, "wider");
  ExpectNear(at(*plate, "P_BORE"), {10, 0, -5}, "bore");
  ExpectNear(at(*plate, "P_FREE"), {100, 0, -5}, "free");
  // Saved and read again, it keeps following the face.
  auto read = Reopened(*plate);
  EXPECT_EQ(read->FindItemByName("P_SIDE", host::ItemType::Point)->made_on->surface, 2);
  Widen(read.get(), 180);
  ExpectNear(at(*read, "P_SIDE"), {90, 60, -10}, "read and narrower");
  ExpectNear(at(*read, "P_FREE"), {100, 0, -5}, "read, free");
  // A regeneration that moves nothing moves no point.
  host::RegenerateGeometry(read.get());
  ExpectNear(at(*read, "P_SIDE"), {90, 60, -10}, "again");
}

// A coordinate system on a point of a face, or on the edge where two faces meet, its axes
// along the model's axes, planes and axes: where the tool puts it, and where it follows them.
TEST(DatumCsys, StandsOnAPointOrAnEdgeAlongTwoDirectionsAndFollowsThem) {
  auto plate = Plate();
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_SIDE", {0, 60, -10}, "SIDE_FACE_R"}, nullptr), host::kOk);
  const host::Feature* made = nullptr;
  host::DatumCsysRequest at_point{"CS_POINT", "P_SIDE", {}, {{{'x', "SIDE_FACE_R"}, {'z', "+z"}}}};
  ASSERT_EQ(host::CreateDatumCsys(plate.get(), at_point, &made), host::kOk);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->type, host::feature_type::kCsys);
  EXPECT_EQ(made->parents, (std::vector<int>{9, 1}));  // the point's feature, the face's
  host::DatumCsysRequest on_edge{"CS_EDGE", "", {"SIDE_FACE_R", "TOP"}, {{{'x', "side_face_r"}, {'y', "-A_Y"}}}};
  ASSERT_EQ(host::CreateDatumCsys(plate.get(), on_edge, nullptr), host::kOk);
  const auto csys = [](const host::Model& m, const char* name) { return m.FindItemByName(name, host::ItemType::Csys); };
  const auto expect = [&](const host::Model& m, const char* name, const host::Vec3& origin, const host::Vec3& x,
                          const host::Vec3& y, const std::string& when) {
    const host::GeomItem* c = csys(m, name);
    ASSERT_NE(c, nullptr) << name;
    ExpectNear(c->origin, origin, when + " origin of " + name);
    ExpectNear(c->x_axis, x, when + " x of " + name);
    ExpectNear(c->y_axis, y, when + " y of " + name);
  };
  expect(*plate, "CS_POINT", {100, 60, -10}, {1, 0, 0}, {0, 1, 0}, "made");
  expect(*plate, "CS_EDGE", {100, 0, 0}, {1, 0, 0}, {0, -1, 0}, "made");
  Widen(plate.get(), 300);
  expect(*plate, "CS_POINT", {150, 60, -10}, {1, 0, 0}, {0, 1, 0}, "wider");
  expect(*plate, "CS_EDGE", {150, 0, 0}, {1, 0, 0}, {0, -1, 0}, "wider");
  // Saved and read again, they keep following.
  auto read = Reopened(*plate);
  Widen(read.get(), 240);
  expect(*read, "CS_POINT", {120, 60, -10}, {1, 0, 0}, {0, 1, 0}, "read");
  expect(*read, "CS_EDGE", {120, 0, 0}, {1, 0, 0}, {0, -1, 0}, "read");
  // A move of its point takes the system along.
  ASSERT_EQ(host::MoveDatumPoint(read.get(), {"P_SIDE", {0, -40, -30}, "SIDE_FACE_R"}), host::kOk);
  host::RegenerateGeometry(read.get());
  expect(*read, "CS_POINT", {120, -40, -30}, {1, 0, 0}, {0, 1, 0}, "moved");
}

// A feature removed on its own (not deleted with what depends on it) leaves the datums made on
// its items where they stand, made on nothing: the model's file still reads back.
TEST(DatumCsys, AFeatureRemovedAloneLeavesTheDatumsMadeOnItStandingOnNothing) {
  auto plate = Plate();
  ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P_SIDE", {0, 60, -10}, "SIDE_FACE_R"}, nullptr), host::kOk);
  ASSERT_EQ(host::CreateDatumCsys(plate.get(), {"CS", "P_SIDE", {}, {{{'x', "A_Y"}, {'z', "+z"}}}}, nullptr), host::kOk);
  ASSERT_TRUE(plate->RemoveFeature(1));  // the body with the side face
  const host::GeomItem* point = plate->FindItemByName("P_SIDE", host::ItemType::Point);
  EXPECT_TRUE(point->made_on->empty());
  ExpectNear(point->origin, {100, 60, -10}, "the point stays");
  EXPECT_FALSE(plate->FindItemByName("CS", host::ItemType::Csys)->made_on->empty()) << "its point is there";
  auto read = Reopened(*plate);
  ASSERT_TRUE(read->RemoveFeature(6));  // the axis its x follows
  EXPECT_TRUE(read->FindItemByName("CS", host::ItemType::Csys)->made_on->empty());
  Reopened(*read);
}

TEST(DatumCsys, RefusalsChangeNothingAndSayWhy) {
  struct Case {
    host::DatumCsysRequest request;
    int status;
    const char* why;
  };
  const std::array<host::CsysAxisRequest, 2> xz{{{'x', "+x"}, {'z', "+z"}}};
  const Case cases[] = {
      {{"CS", "NOPE", {}, xz}, host::kNotFound, "PLATE.PRT has no datum point NOPE"},
      {{"CS", "", {"SIDE_FACE_R", "ROOF"}, xz}, host::kNotFound, "PLATE.PRT has no surface ROOF"},
      {{"CS", "", {"SIDE_FACE_R", "BORE"}, xz}, host::kInvalidType, "the surface BORE is no plane"},
      {{"CS", "", {"SIDE_FACE_R", "SIDE_FACE_L"}, xz}, host::kBadInputs,
       "no coordinate system CS on the edge of SIDE_FACE_R and SIDE_FACE_L, x along +x, z along +z: the planes do "
       "not meet"},
      {{"CS", "P", {}, {{{'x', "+x"}, {'x', "+y"}}}}, host::kBadInputs, "the axis x is given twice"},
      {{"CS", "P", {}, {{{'x', "+x"}, {'z', "-SIDE_FACE_L"}}}}, host::kBadInputs,
       "no coordinate system CS on the point P, x along +x, z along -SIDE_FACE_L: its two directions lie along one "
       "line"},
      {{"CS", "P", {}, {{{'x', "up"}, {'z', "+z"}}}}, host::kNotFound,
       "PLATE.PRT has no plane or axis \"up\" (a direction is +x ... -z, or a plane's or an axis' name, -NAME "
       "turned round)"},
      {{"CS", "P", {}, {{{'x', "BORE"}, {'z', "+z"}}}}, host::kInvalidType, "the surface BORE is no plane"},
      {{"CS", "P", {}, {{{'w', "+x"}, {'z', "+z"}}}}, host::kBadInputs, "a coordinate system's axis is x, y or z, not w"},
      {{"CS-", "P", {}, xz}, host::kOk, ""},
      {{"-CS", "P", {}, xz}, host::kBadInputs,
       "\"-CS\" is no datum name: 1 to 31 letters, digits, \"_\" or \"-\", not starting with \"-\""},
  };
  for (const Case& c : cases) {
    auto plate = Plate();
    ASSERT_EQ(host::CreateDatumPoint(plate.get(), {"P", {0, 60, -10}, ""}, nullptr), host::kOk);
    const size_t features = plate->features().size();
    std::string why;
    EXPECT_EQ(host::CreateDatumCsys(plate.get(), c.request, nullptr, &why), c.status) << c.why;
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(plate->features().size(), features + (c.status == host::kOk ? 1 : 0)) << c.why;
    if (c.status == host::kOk) {
      EXPECT_EQ(host::CreateDatumCsys(plate.get(), c.request, nullptr, &why), host::kFound);
      EXPECT_EQ(why, "PLATE.PRT has a coordinate system CS- already");
    }
  }
}

// The reader takes a designer's datum as the tools make it, and refuses one they would not:
// a datum point beyond the solids' reach (a group's points stand where their references put
// them, and are not judged so), and references to items that are not there or of another kind.
TEST(DatumFile, TheReaderRefusesWhatTheDatumToolsRefuse) {
  const auto file = [](const std::string& features) {
    return std::string(R"({"format": "tarnis-model 1", "name": "p", "type": "part", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP",
        "surface": "plane", "direction": [0, 0, 1]}]},
      {"id": 3, "type": "datum_axis", "name": "AX", "items": [{"id": 4, "type": "axis", "name": "AX"}]},)") +
           features + "]}";
  };
  struct Case {
    const char* features;
    const char* refusal;  // empty: read
  };
  const Case cases[] = {
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "origin": [1e308, 0, 0]}]})",
       "feature 5: item 6: a datum point stands within 100000 mm of the model's origin on each axis, not at (1e+308 0 0)"},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "origin": [0, 0, -100001]}]})",
       "not at (0 0 -100001)"},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "origin": [0, 0, -100000]}]})", ""},
      {R"({"id": 5, "type": "datum_point", "group": 9, "group_name": "G", "items": [{"id": 6, "type": "point",
          "origin": [0, 0, -100001]}]})",
       ""},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "made_on": {"surface": 2}}]})", ""},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "made_on": {"surface": 4}}]})",
       "feature 5: item 6: made on 4, which is no plane or cylinder of the model"},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "made_on": {"surface": 77}}]})",
       "made on 77, which is no plane or cylinder of the model"},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point", "made_on": {"origin": [2]}}]})",
       "unknown key \"origin\""},
      {R"({"id": 5, "type": "datum_axis", "items": [{"id": 6, "type": "axis", "made_on": {"surface": 2}}]})",
       "only a point or a coordinate system is made on other items"},
      {R"({"id": 5, "type": "datum_point", "items": [{"id": 6, "type": "point"}]},
          {"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [6],
            "x": {"item": 4}, "z": {"along": [0, 0, 1], "reverse": true}}}]})",
       ""},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2],
            "x": {"item": 4}, "z": {"item": 2}}}]})",
       "feature 7: item 8: made on 2, which is no point of the model"},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2, 2],
            "x": {"item": 4}, "y": {"item": 6}}}]})",
       "made on 6, which is no plane or axis of the model"},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2, 2],
            "x": {"item": 4}}}]})",
       "a coordinate system is made on two of its axes"},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2, 2],
            "x": {"item": 4}, "y": {"along": [0, 0, 0]}}}]})",
       "an axis goes along a direction of some length"},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2, 2],
            "x": {"item": 4, "along": [1, 0, 0]}, "y": {"item": 2}}}]})",
       "an axis goes along an \"item\" or a fixed direction (\"along\")"},
      {R"({"id": 7, "type": "csys", "items": [{"id": 8, "type": "csys", "made_on": {"origin": [2, 2, 2],
            "x": {"item": 4}, "y": {"item": 2}}}]})",
       "\"origin\" is a point's id or two planes' ids"},
  };
  for (const Case& c : cases) {
    host::Model model;
    std::string error;
    const bool read = host::ParseModel(file(c.features), &model, &error);
    EXPECT_EQ(read, !*c.refusal) << c.features << "\n" << error;
    if (*c.refusal) EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    if (read) {
      // What is read is written back the same.
      std::string text;
      ASSERT_TRUE(host::SerializeModel(model, &text, &error));
      host::Model again;
      ASSERT_TRUE(host::ParseModel(text, &again, &error)) << error;
      std::string twice;
      ASSERT_TRUE(host::SerializeModel(again, &twice, &error));
      EXPECT_EQ(text, twice);
    }
  }
}

}  // namespace

}  // namespace datum_point_test
