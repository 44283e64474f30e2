#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solid/part.h"
#include "solid/soundness.h"
#include "support/sample.h"

namespace part_test {
namespace {

using solid::Feature;
using solid::Frame;
using solid::Vec3;

constexpr double kPi = M_PI;

solid::Block Plate() { return solid::Block{{-125, -150, 0}, {125, 150, 50}}; }
constexpr double kPlateVolume = 250.0 * 300.0 * 50.0;

// A frame on the plate's top face at (x, y) whose z points down into the plate.
Frame Down(double x, double y, double z = 50) { return solid::FrameFromAxes({x, y, z}, {0, 0, -1}, {1, 0, 0}); }

solid::Hole Through(std::vector<Vec3> at, double diameter) {
  solid::Hole h;
  h.at = std::move(at);
  h.diameter = diameter;
  return h;
}

void ExpectVolume(const solid::BuiltPart& part, double expected) {
  ASSERT_FALSE(part.solid.IsNull());
  EXPECT_NEAR(solid::Volume(part.solid), expected, 1e-6 * expected);
  EXPECT_EQ(solid::SolidCount(part.solid), 1);
}

std::string Failures(const solid::BuiltPart& part) {
  std::string text;
  for (const auto& f : part.features)
    if (!f.applied) text += f.name + ": " + f.reason + "\n";
  return text;
}

// An A plate as a mold base has it: guide bush bores, screw holes, a tapped hole, a
// countersunk hole, a pocket with round corners, one with corner reliefs, a slot and a
// clamp edge, none crossing another; its volume against the block's less what each removes,
// computed by hand.
TEST(SolidPart, PlateVolumeIsItsBlockLessItsHolesAndPockets) {
  std::vector<Feature> features;
  features.push_back({"BODY", Plate()});
  // Four counterbored through bores: 30 wide, a 38 wide head 8 deep.
  solid::Hole bush = Through({{-90, -120, 50}, {90, -120, 50}, {90, 120, 50}, {-90, 120, 50}}, 30);
  bush.form = solid::HoleForm::Counterbored;
  bush.counterbore_diameter = 38;
  bush.counterbore_depth = 8;
  features.push_back({"BUSH_BORES", bush});
  // Blind 12 wide, 20 deep with a 118 degree drill point.
  solid::Hole blind = Through({{-100, 0, 50}}, 12);
  blind.through = false;
  blind.depth = 20;
  blind.tip_angle = 118;
  features.push_back({"BLIND", blind});
  // Tapped M10 from below, 25 deep, thread 18: cut at the tap drill, 8.5.
  solid::Hole tapped;
  tapped.at = {{100, 0, 0}};
  tapped.direction = {0, 0, 1};
  tapped.thread_diameter = 10;
  tapped.thread_depth = 18;
  tapped.through = false;
  tapped.depth = 25;
  features.push_back({"TAPPED", tapped});
  // Countersunk through: 9 wide, 18 at the face, 90 degrees.
  solid::Hole sunk = Through({{0, -135, 50}}, 9);
  sunk.form = solid::HoleForm::Countersunk;
  sunk.countersink_diameter = 18;
  features.push_back({"SUNK", sunk});
  // A pocket 100 x 120, 20 deep, corners rounded 10.
  solid::Pocket rounded;
  rounded.frame = Down(-40, 20);
  rounded.width = 60;
  rounded.length = 120;
  rounded.depth = 20;
  rounded.corner_radius = 10;
  features.push_back({"POCKET", rounded});
  // A pocket 50 x 40, 15 deep, with corner reliefs 8 wide.
  solid::Pocket relieved;
  relieved.frame = Down(50, 40);
  relieved.width = 50;
  relieved.length = 40;
  relieved.depth = 15;
  relieved.relief_diameter = 8;
  features.push_back({"INSERT_POCKET", relieved});
  // A slot 40 end to end, 10 wide, through.
  solid::Slot slot;
  slot.frame = Down(50, -60);
  slot.length = 40;
  slot.width = 10;
  slot.through = true;
  features.push_back({"SLOT", slot});
  // A clamp edge along the -x side: 12 in, 10 down from the top.
  features.push_back({"CLAMP", solid::ClampEdge{solid::Side::MinusX, solid::Side::PlusZ, 12, 10}});

  const solid::BuiltPart part = solid::BuildPart(features);
  EXPECT_EQ(part.FailedCount(), 0) << Failures(part);

  double removed = 0;
  removed += 4 * kPi * (19.0 * 19.0 * 8 + 15.0 * 15.0 * 42);
  removed += kPi * 36 * 20 + kPi * 36 * (6 / std::tan(59 * kPi / 180)) / 3;
  const double drill = 8.5 / 2;
  removed += kPi * drill * drill * 25;  // the tapped hole has a flat bottom
  const double e = (9.0 - 4.5);         // a 90 degree countersink goes as deep as it narrows
  removed += kPi * e / 3 * (81 + 9 * 4.5 + 4.5 * 4.5) + kPi * 4.5 * 4.5 * (50 - e);
  removed += 20 * (60.0 * 120 - (4 - kPi) * 100);
  removed += 15 * (50.0 * 40 + 4 * 16 * (kPi / 2 - 1));  // each relief bulges past two sides
  removed += 50 * (30.0 * 10 + kPi * 25);
  removed += 12.0 * 10 * 300;
  ExpectVolume(part, kPlateVolume - removed);

  ASSERT_EQ(part.threads.size(), 1u);
  EXPECT_EQ(part.threads[0].feature, "TAPPED");
  EXPECT_DOUBLE_EQ(part.threads[0].diameter, 10);
  EXPECT_DOUBLE_EQ(part.threads[0].depth, 18);
  EXPECT_DOUBLE_EQ(part.threads[0].drill_diameter, 8.5);

  const solid::Box box = solid::BoundingBox(part.solid);
  EXPECT_NEAR(box.min[0], -125, 1e-6);
  EXPECT_NEAR(box.max[2], 50, 1e-6);
}

TEST(SolidPart, BaseFeaturesAndTheirJoins) {
  // A guide pin: head 20 wide 5 long, shank 16 wide 60 long, along -y.
  solid::SteppedCylinder pin{{0, 0, 0}, {0, -1, 0}, {{20, 5}, {16, 30}, {16, 30}}};
  ExpectVolume(solid::BuildPart({{"PIN", pin}}), kPi * (100 * 5 + 64 * 60));

  solid::Extrusion rounded;
  rounded.frame = solid::Translation({10, 0, 0});
  rounded.width = 80;
  rounded.length = 60;
  rounded.corner_radii = {5, 10, 0, 30};
  rounded.height = 12;
  ExpectVolume(solid::BuildPart({{"SPACER", rounded}}),
               12 * (80.0 * 60 - (1 - kPi / 4) * (25 + 100 + 900)));

  // An L section (a gib): 30 x 20 less a 10 x 8 step, with a repeated point and one on a
  // straight side between its neighbours that both drop out; laid along x, 100 long.
  solid::Extrusion gib;
  gib.frame = solid::FrameFromAxes({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  gib.profile = solid::Profile::Polygon;
  gib.points = {{0, 0}, {30, 0}, {30, 0}, {30, 20}, {10, 20}, {10, 8}, {0, 8}, {0, 4}};
  gib.height = 100;
  const solid::BuiltPart gib_part = solid::BuildPart({{"GIB", gib}});
  ExpectVolume(gib_part, 100 * (30.0 * 20 - 10 * 12));
  const solid::Box gib_box = solid::BoundingBox(gib_part.solid);
  EXPECT_NEAR(gib_box.max[0], 100, 1e-6);
  EXPECT_NEAR(gib_box.max[1], 30, 1e-6);
  EXPECT_NEAR(gib_box.max[2], 20, 1e-6);

  solid::Extrusion ring;
  ring.profile = solid::Profile::Circle;
  ring.frame = solid::Rotation(solid::Axis::X, 90);
  ring.diameter = 100;
  ring.height = 15;
  ExpectVolume(solid::BuildPart({{"RING", ring}}), kPi * 2500 * 15);

  // A star of 12 points from one sector's two points turned round 6 times, and the same
  // star narrowing to a third of itself at its top: a frustum of it, whose volume is the
  // area times the height times (1 + k + k²) / 3. A square's frustum and a cone's likewise.
  solid::Extrusion star;
  star.profile = solid::Profile::Polygon;
  star.points = {{20, 0}, {8 * std::cos(kPi / 6), 8 * std::sin(kPi / 6)}};
  star.turns = 6;
  star.height = 30;
  const double star_area = 12 * 20 * 8 * std::sin(kPi / 6) / 2;
  ExpectVolume(solid::BuildPart({{"STAR", star}}), star_area * 30);
  star.top_scale = 1.0 / 3;
  const solid::BuiltPart tapered = solid::BuildPart({{"STAR", star}});
  ExpectVolume(tapered, star_area * 30 * (1 + 1.0 / 3 + 1.0 / 9) / 3);
  const solid::Box star_box = solid::BoundingBox(tapered.solid);
  EXPECT_NEAR(star_box.max[0], 20, 1e-6);  // the large end at the bottom
  EXPECT_NEAR(star_box.max[2], 30, 1e-6);
  solid::Extrusion square = rounded;
  square.corner_radii = {0, 0, 0, 0};
  square.top_scale = 0.5;
  ExpectVolume(solid::BuildPart({{"SQUARE", square}}), 80.0 * 60 * 12 * (1 + 0.5 + 0.25) / 3);
  solid::Extrusion cone;
  cone.profile = solid::Profile::Circle;
  cone.diameter = 40;
  cone.height = 10;
  cone.top_scale = 2;
  ExpectVolume(solid::BuildPart({{"CONE", cone}}), kPi * 400 * 10 * (1 + 2 + 4) / 3);

  // A block with a cylinder standing on it and one sunk into it: joined, one solid.
  const solid::BuiltPart joined = solid::BuildPart({{"BASE", solid::Block{{0, 0, 0}, {40, 40, 10}}},
                                                    {"BOSS", solid::Cylinder{{20, 20, 10}, {0, 0, 1}, 10, 5, ""}},
                                                    {"SUNK", solid::Cylinder{{20, 20, 5}, {0, 0, -1}, 10, 20, ""}}});
  EXPECT_EQ(joined.FailedCount(), 0) << Failures(joined);
  ExpectVolume(joined, 16000 + kPi * 25 * 5 + kPi * 25 * 15);

  // Rounds of the plate's four corners, and a chamfer of its top edges.
  ExpectVolume(solid::BuildPart({{"BODY", Plate()}, {"CORNERS", solid::Round{solid::EdgesAlong{solid::Axis::Z, true}, 15}}}),
               kPlateVolume - (4 - kPi) * 225 * 50);
  const double d = 2;
  ExpectVolume(solid::BuildPart({{"BODY", Plate()}, {"BREAK", solid::Chamfer{solid::EdgesOnSide{solid::Side::PlusZ}, d}}}),
               kPlateVolume - d * d / 2 * (2 * 250 + 2 * 300) + 4 * d * d * d / 3);
}

// A feature that cannot apply fails with its reason; the rest of the part still builds.
TEST(SolidPart, FailedFeaturesSayWhyAndTheRestBuilds) {
  solid::Hole wide_splits = Through({{0, 0, 50}}, 280);  // wider than the plate's 250: two pieces are left
  solid::Hole wide_all = Through({{0, 0, 50}}, 400);     // wider than its diagonal: nothing is left
  solid::Hole missing = Through({{1000, 0, 50}}, 10);
  solid::Hole negative = Through({{0, 0, 50}}, -5);
  solid::Hole not_a_number = Through({{0, std::nan(""), 50}}, 5);
  solid::Hole deep_bore = Through({{0, 0, 50}}, 10);
  deep_bore.through = false;
  deep_bore.depth = 10;
  deep_bore.form = solid::HoleForm::Counterbored;
  deep_bore.counterbore_diameter = 16;
  deep_bore.counterbore_depth = 12;
  solid::Hole in_the_air = Through({{0, 0, 50}}, 10);  // inside the window cut before it
  solid::Pocket window;
  window.frame = Down(0, 0);
  window.width = window.length = 60;
  window.through = true;
  solid::Frame skew = Down(0, 0);
  skew.x = {1, 1, 0};

  struct Case {
    const char* name;
    solid::FeatureKind kind;
    const char* reason;
  };
  solid::Pocket skewed;
  skewed.frame = skew;
  skewed.width = skewed.length = skewed.depth = 10;
  auto polygon = [](std::vector<std::pair<double, double>> points) {
    solid::Extrusion e;
    e.frame = solid::Translation({0, 0, 50});
    e.profile = solid::Profile::Polygon;
    e.points = std::move(points);
    e.height = 10;
    return e;
  };
  auto turned = [&polygon](std::vector<std::pair<double, double>> points, int turns, double top_scale = 1) {
    solid::Extrusion e = polygon(std::move(points));
    e.turns = turns;
    e.top_scale = top_scale;
    return e;
  };
  solid::Extrusion turned_rectangle;
  turned_rectangle.frame = solid::Translation({0, 0, 50});
  turned_rectangle.width = turned_rectangle.length = turned_rectangle.height = 10;
  turned_rectangle.turns = 2;
  const std::vector<std::pair<double, double>> tooth = {{40, -1}, {45, -0.5}, {45, 0.5}, {40, 1}};
  std::vector<std::pair<double, double>> too_many(solid::kMostPolygonPoints + 1);
  for (size_t k = 0; k < too_many.size(); ++k)
    too_many[k] = {50 * std::cos(2 * kPi * k / too_many.size()), 50 * std::sin(2 * kPi * k / too_many.size())};
  const std::vector<Case> cases = {
      {"FLAT", solid::Block{{0, 0, 0}, {10, 10, 0}}, "the block's size along z must be above 0 (it is 0)"},
      {"BOW_TIE", polygon({{0, 0}, {20, 20}, {20, 0}, {0, 20}}), "the polygon crosses itself: side 1 meets side 3"},
      {"BACK", polygon({{0, 0}, {20, 0}, {10, 0}, {10, 10}}), "the polygon turns back on itself at (20, 0)"},
      {"LINE", polygon({{0, 0}, {10, 0}, {20, 0}}), "the polygon's points lie on one line"},
      {"TWO", polygon({{0, 0}, {10, 0}}), "the polygon has fewer than 3 points"},
      {"MANY", polygon(too_many), "the polygon has more than 400 points"},
      {"FAR", polygon({{0, 0}, {1e6, 0}, {0, 10}}), "point 2 of the polygon lies beyond 100000 mm"},
      {"TOUCH", polygon({{0, 0}, {20, 0}, {20, 20}, {10, 0.0}, {0, 20}}), "the polygon crosses itself"},
      {"NO_TURN", turned(tooth, 0), "a polygon's points are turned round 1 to 1000 times (it asks 0)"},
      {"TOO_MANY_TURNS", turned(tooth, 1001), "a polygon's points are turned round 1 to 1000 times (it asks 1001)"},
      {"TURNED_TOO_MANY", turned({{40, -1}, {45, -0.5}, {45, 0}, {45, 0.5}, {40, 1}}, 801),
       "the polygon turned round 801 times has more than 4000 points"},
      // Teeth wider than their pitch overlap the next ones.
      {"OVERLAP", turned({{40, -10}, {45, -8}, {45, 8}, {40, 10}}, 20), "the polygon crosses itself"},
      {"TURNED_RECTANGLE", turned_rectangle, "only a polygon's points are turned round"},
      {"FLAT_TOP", turned(tooth, 50, 0), "the extrusion's top scale must lie between 0.01 and 100 (it is 0)"},
      {"HUGE_TOP", turned(tooth, 50, 101), "the extrusion's top scale must lie between 0.01 and 100 (it is 101)"},
      {"WIDE", wide_splits, "the hole splits the solid into 2 pieces"},
      {"WIDER", wide_all, "the hole leaves nothing"},
      {"MISSING", missing, "the hole at (1000, 0, 50) misses the solid"},
      {"NEGATIVE", negative, "the hole's diameter must be above 0 (it is -5)"},
      {"NAN", not_a_number, "the hole at (0, nan, 50) is not a number"},
      {"DEEP_BORE", deep_bore, "the counterbore is as deep as the hole or deeper"},
      {"SKEWED", skewed, "the pocket's frame is not a rigid placement"},
      {"CLAMP", solid::ClampEdge{solid::Side::PlusZ, solid::Side::MinusZ, 5, 5}, "a clamp edge needs a side and a face across it"},
      {"CLAMP_ALL", solid::ClampEdge{solid::Side::PlusX, solid::Side::PlusZ, 250, 5}, "as wide as the solid or wider"},
      {"APART", solid::Cylinder{{500, 0, 0}, {0, 0, 1}, 10, 10, ""}, "the cylinder does not touch the solid"},
      {"BIG_ROUND", solid::Round{solid::EdgesOnSide{solid::Side::PlusZ}, 60}, "a round of 60 does not fit the edges on the +z side"},
      {"NO_STEPS", solid::SteppedCylinder{}, "the stepped cylinder has no step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const solid::BuiltPart part = solid::BuildPart({{"BODY", Plate()}, {c.name, c.kind}, {"HOLE", Through({{60, 60, 50}}, 10)}});
    ASSERT_EQ(part.features.size(), 3u);
    EXPECT_TRUE(part.features[0].applied);
    EXPECT_FALSE(part.features[1].applied);
    EXPECT_NE(part.features[1].reason.find(c.reason), std::string::npos) << part.features[1].reason;
    EXPECT_TRUE(part.features[2].applied) << part.features[2].reason;
    ExpectVolume(part, kPlateVolume - kPi * 25 * 50);
  }

  // A hole in the air of a window cut before it, in a later cut group.
  const solid::BuiltPart air = solid::BuildPart(
      {{"BODY", Plate()}, {"WINDOW", window}, {"ROUND", solid::Round{solid::EdgesAlong{solid::Axis::Z, true}, 5}},
       {"AIR", in_the_air}});
  EXPECT_EQ(air.features[3].reason, "the hole at (0, 0, 50) misses the solid: there is no material to cut there");

  // Cuts before any base feature have nothing to cut; a failed base leaves no solid.
  const solid::BuiltPart none = solid::BuildPart({{"HOLE", Through({{0, 0, 0}}, 5)}, {"FLAT", solid::Block{}}});
  EXPECT_EQ(none.features[0].reason, "there is no solid to cut");
  EXPECT_FALSE(none.features[1].applied);
  EXPECT_TRUE(none.solid.IsNull());
  EXPECT_EQ(none.FailedCount(), 2);
}

// Each position of a hole cuts as deep as its own place asks (a through hole entering higher
// reaches further), counterbores side by side at their diameter, rim to rim, still make one
// solid: each layout's volume against the block's less what each hole removes, by hand, and
// its solid valid.
TEST(SolidPart, HolePositionsEachCutTheirWholeDepth) {
  const auto counterbored = [](std::vector<Vec3> at, double z) {
    solid::Hole h = Through(std::move(at), 13.5);
    for (Vec3& p : h.at) p[2] = z;
    h.direction = {0, 0, z == 0 ? 1.0 : -1.0};
    h.form = solid::HoleForm::Counterbored;
    h.counterbore_diameter = 20;
    h.counterbore_depth = 13;
    return h;
  };
  const double counterbore = kPi * (100 * 13 + 6.75 * 6.75 * 37);
  solid::Hole tapped = Through({{-60, 60, 50}, {-30, 60, 50}, {0, 60, 50}}, 0);
  tapped.thread_diameter = 10;
  tapped.through = false;
  tapped.depth = 25;
  tapped.tip_angle = 118;
  const double drill = 8.5 / 2;
  const double tapped_one = kPi * drill * drill * (25 + (drill / std::tan(59 * kPi / 180)) / 3);
  // A slot from the top face across the whole plate, which cuts that face in two.
  solid::Slot across;
  across.frame = solid::FrameFromAxes({0, 0, 50}, {0, 0, -1}, {0, 1, 0});
  across.length = 340;
  across.width = 20;
  across.depth = 8;
  struct Layout {
    const char* name;
    solid::Hole hole;
    double removed;
  };
  const Layout layouts[] = {
      {"rim to rim from below", counterbored({{-50, 0, 0}, {-30, 0, 0}, {-10, 0, 0}, {10, 0, 0}, {30, 0, 0}}, 0),
       5 * counterbore},
      {"apart from the top", counterbored({{-100, -100, 0}, {100, -100, 0}, {0, 100, 0}}, 50), 3 * counterbore},
      // Entering 20 above the plate, the second position's tool is 20 longer: it must still go through.
      {"through from two heights", Through({{-40, -40, 50}, {40, -40, 70}, {0, 40, 50}}, 10), 3 * kPi * 25 * 50},
      {"blind with drill points", tapped, 3 * tapped_one},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const solid::BuiltPart part = solid::BuildPart({{"BODY", Plate()}, {"HOLES", layout.hole}});
    EXPECT_EQ(part.FailedCount(), 0) << Failures(part);
    ExpectVolume(part, kPlateVolume - layout.removed);
    EXPECT_TRUE(solid::CheckSoundness(part.solid).valid);
  }
}

// A block whose cuts are holes square to it, plain pockets and quilt cuts of round bodies on
// one line, their footprints apart (or a hole within a pocket's), is built face by face, the
// cuts on another axis or near them by the Boolean after: the solid must be the general
// Boolean's, face for face (the same faces by area, the same volume, every feature applied
// alike), valid; layouts the face-by-face build does not take (a hole across a pocket's wall,
// holes tangent to each other, counterbores that overlap) go to the Boolean whole.
TEST(SolidPart, ABlocksCleanCutsBuiltFaceByFaceAreTheBooleansSolid) {
  auto from_top = [](std::vector<Vec3> at, double diameter) {
    for (Vec3& p : at) p[2] = 50;
    return Through(std::move(at), diameter);
  };
  auto from_below = [](std::vector<Vec3> at, double diameter) {
    solid::Hole h = Through(std::move(at), diameter);
    for (Vec3& p : h.at) p[2] = 0;
    h.direction = {0, 0, 1};
    return h;
  };
  auto counterbored = [](solid::Hole h, double diameter, double depth) {
    h.form = solid::HoleForm::Counterbored;
    h.counterbore_diameter = diameter;
    h.counterbore_depth = depth;
    return h;
  };
  auto blind = [](solid::Hole h, double depth, double tip_angle) {
    h.through = false;
    h.depth = depth;
    h.tip_angle = tip_angle;
    return h;
  };
  auto pocket = [](double x, double y, double width, double length, double depth, double relief, bool below) {
    solid::Pocket p;
    p.frame = below ? solid::FrameFromAxes({x, y, 0}, {0, 0, 1}, {1, 0, 0}) : Down(x, y);
    p.width = width;
    p.length = length;
    p.depth = depth;
    p.relief_diameter = relief;
    return p;
  };
  solid::Hole sunk = from_top({{100, 0, 0}, {-100, 0, 0}}, 9);
  sunk.form = solid::HoleForm::Countersunk;
  sunk.countersink_diameter = 18;
  solid::Hole tapped = blind(from_top({{-88, -60, 0}, {-88, 60, 0}, {88, -60, 0}, {88, 60, 0}}, 0), 25, 118);
  tapped.thread_diameter = 10;
  solid::Hole sideways = Through({{125, -100, 25}, {125, 0, 25}, {125, 100, 25}}, 10);
  sideways.direction = {-1, 0, 0};
  solid::Hole sideways_clear = sideways;
  sideways_clear.at = {{125, -100, 25}, {125, 100, 25}};
  std::vector<Vec3> screws;
  for (int i = 0; i < 6; ++i)
    for (const double y : {-136.0, 136.0}) screws.push_back({-67.5 + 27 * i, y, 0});
  for (const double x : {-35.0, 35.0})
    for (const double y : {-45.0, 0.0, 45.0}) screws.push_back({x, y, 0});
  // Ejector holes of 5 in rows under their heads' counterbores of 9, `pitch` apart: seven by
  // seven, or in a sample run (the sanitizer build's) three by three, whose middle hole still
  // has neighbours on every side. Under the sanitizers the test took 20 s with the squares of
  // 49, 8 s with those of 9.
  const int half = testing_support::SampleRun() ? 1 : 3;
  auto ejector_rows = [&](double pitch) {
    std::vector<Vec3> at;
    for (int i = -half; i <= half; ++i)
      for (int j = -half; j <= half; ++j) at.push_back({i * pitch, j * pitch, 0});
    return counterbored(from_below(at, 5), 9, 3);
  };
  // Ejector pins' quilt cuts, a feature a pin, as a placement cuts them: the head's
  // counterbore of 9 from below the plate, the pin's clearance of 5 in two bodies end to end
  // inside the plate, its fit of 4 above it, `pitch` apart.
  auto ejector_pins = [&](double pitch) {
    std::vector<solid::FeatureKind> pins;
    for (int i = -half; i <= half; ++i)
      for (int j = -half; j <= half; ++j) {
        solid::QuiltCut q;
        q.frame = solid::FrameFromAxes({i * pitch, j * pitch, 0}, {0, 0, 1}, {1, 0, 0});
        q.volume = solid::Bodies{{solid::Cylinder{{0, 0, -5}, {0, 0, 1}, 9, 8, ""}, solid::Cylinder{{0, 0, 3}, {0, 0, 1}, 5, 27, ""},
                                  solid::Cylinder{{0, 0, 30}, {0, 0, 1}, 5, 50, ""},
                                  solid::Cylinder{{0, 0, 80}, {0, 0, 1}, 4, 20, ""}}};
        pins.push_back(q);
      }
    return pins;
  };
  auto with = [](std::vector<solid::FeatureKind> cuts, const std::vector<solid::FeatureKind>& more) {
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
  };
  // Ejector holes under counterbores that overlap, `across` by `along` of them 8.5 apart.
  auto ejector_block = [&](int across, int along) {
    std::vector<Vec3> at;
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < along; ++j) at.push_back({(i - across / 2) * 8.5, (j - along / 2) * 8.5, 0});
    return counterbored(from_below(at, 5), 9, 3);
  };
  // A slot from the top face across the whole plate, which cuts that face in two.
  solid::Slot across;
  across.frame = solid::FrameFromAxes({0, 0, 50}, {0, 0, -1}, {0, 1, 0});
  across.length = 340;
  across.width = 20;
  across.depth = 8;
  struct Layout {
    const char* name;
    std::vector<solid::FeatureKind> cuts;
    bool face_by_face;
    // The most holes one small Boolean may cut (0: not judged): a long run of holes that meet
    // is built a few at a time.
    size_t most_in_one_boolean = 0;
  };
  const std::vector<Layout> layouts = {
      {"counterbores from both faces, plain holes",
       {counterbored(from_top({{-95, -120, 0}, {95, 120, 0}}, 30), 38, 6),
        counterbored(from_below({{0, -60, 0}, {0, 60, 0}}, 13.5), 20, 13), from_top({{-70, 95, 0}}, 25)},
       true},
      {"a pocket with corner reliefs, holes through its floor counterbored from below, tapped holes beside it",
       {counterbored(from_below(screws, 13.5), 20, 13), tapped, pocket(0, 0, 120, 150, 25, 12, false)},
       true},
      {"a hole through a plain pocket's floor", {pocket(0, 0, 40, 40, 10, 0, false), from_top({{10, 0, 0}}, 10)}, true},
      {"pockets from both faces, blind holes with flat and pointed bottoms",
       {pocket(-60, 0, 80, 100, 20, 8, true), pocket(60, 0, 70, 90, 15, 0, false),
        blind(from_below({{-60, 0, 0}}, 12), 40, 0), blind(from_top({{60, 30, 0}, {60, -30, 0}}, 8), 20, 118),
        blind(counterbored(from_top({{-110, 120, 0}}, 6.6), 11, 6.5), 30, 0)},
       true},
      {"holes entering above the face", {Through({{-40, -40, 50}, {40, -40, 70}, {0, 40, 50}}, 10)}, true},
      {"holes through the plate's side", {sideways}, true},
      {"a notch in the plate's side by the Boolean after the holes beside it, built face by face",
       {pocket(0, 150, 25, 25, 8, 0, false), from_top({{-70, 95, 0}}, 25),
        counterbored(from_below({{0, -60, 0}, {0, 60, 0}}, 13.5), 20, 13)},
       true},
      // The slot first, by the Boolean; the holes then find the top face in two, and go to the
      // Boolean too.
      {"a slot across the whole plate, holes beside it", {across, from_top({{-70, 95, 0}, {70, -95, 0}}, 25)}, false},
      {"a hole across a pocket's wall", {pocket(0, 0, 40, 40, 10, 0, false), from_top({{20, 0, 0}}, 10)}, false},
      {"holes tangent to each other", {from_top({{0, 0, 0}, {10, 0, 0}}, 10)}, false},
      // The holes along the axis most cuts run along face by face, the others by the Boolean after.
      {"holes on two axes", {from_top({{60, 50, 0}}, 10), sideways}, true},
      {"a hole that meets a hole through the side, both by the Boolean",
       {sideways, from_top({{0, 0, 0}, {60, 50, 0}}, 10), from_top({{-60, 50, 0}}, 12)}, true},
      {"ejector pins' quilt cuts of round bodies end to end", ejector_pins(12), true},
      {"ejector pins' quilt cuts and holes through the plate's side", with(ejector_pins(12), {sideways}), true},
      // Counterbores that overlap: each row's holes built together, by a Boolean of a small
      // block round them alone.
      {"ejector pins' quilt cuts whose counterbores overlap", ejector_pins(8.5), true},
      {"ejector pins' quilt cuts whose counterbores overlap, holes through the plate's side beside them",
       with(ejector_pins(8.5), {sideways_clear}), true},
      // A hole through the side that meets one of them: every pin whose tools meet another's
      // goes to the Boolean with it.
      {"ejector pins' quilt cuts whose counterbores overlap, a hole through the plate's side among them",
       with(ejector_pins(8.5), {sideways}), false},
      {"ejector holes whose counterbores keep 0.02 apart", {ejector_rows(9.02)}, true},
      {"ejector holes whose counterbores overlap", {ejector_rows(8.5)}, true},
      // A column of 19 in a chain, each meeting the next, and a square of 3 by 3 whose holes
      // meet across and along, each four round an island of the plate's face.
      {"a column of ejector holes whose counterbores overlap in a chain", {ejector_block(1, 19)}, true, 6},
      {"a square of ejector holes whose counterbores overlap", {ejector_block(3, 3)}, true},
      {"ejector holes whose counterbores overlap through a pocket's floor",
       {pocket(0, 0, 100, 100, 10, 0, false), ejector_rows(8.5)}, false},
      {"ejector holes whose counterbores meet rim to rim", {ejector_rows(9)}, false},
      // The countersink's wide end lies in the face: judged as possibly touching it.
      {"countersunk holes", {sunk, from_top({{-70, 95, 0}}, 25)}, false},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    std::vector<Feature> features{{"BODY", Plate()}};
    for (const solid::FeatureKind& cut : layout.cuts) features.push_back({"CUT", cut});
    const solid::BuiltPart built = solid::BuildPart(features);
    const solid::BuiltPart boolean = solid::BuildPartByBooleans(features);
    EXPECT_EQ(built.FailedCount(), 0) << Failures(built);
    EXPECT_EQ(built.cut_directly, layout.face_by_face);
    if (layout.most_in_one_boolean > 0) {
      EXPECT_LE(built.most_holes_in_one_boolean, layout.most_in_one_boolean);
    }
    EXPECT_FALSE(boolean.cut_directly);
    ASSERT_FALSE(built.solid.IsNull());
    ASSERT_FALSE(boolean.solid.IsNull());
    EXPECT_NEAR(solid::Volume(built.solid), solid::Volume(boolean.solid), 1e-9 * kPlateVolume);
    const std::vector<double> areas = solid::FaceAreas(built.solid), expected = solid::FaceAreas(boolean.solid);
    ASSERT_EQ(areas.size(), expected.size());
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], expected[i], 1e-6 * expected[i]) << "face " << i;
    const solid::Soundness sound = solid::CheckSoundness(built.solid);
    EXPECT_TRUE(sound.valid);
    EXPECT_EQ(sound.knife_edges, solid::CheckSoundness(boolean.solid).knife_edges);
    EXPECT_EQ(solid::SolidCount(built.solid), 1);
    EXPECT_EQ(built.threads.size(), boolean.threads.size());
    for (size_t i = 0; i < features.size(); ++i) {
      EXPECT_EQ(built.features[i].applied, boolean.features[i].applied) << features[i].name;
      EXPECT_EQ(built.removed[i].IsNull(), boolean.removed[i].IsNull()) << features[i].name;
    }
    const solid::Box box = solid::BoundingBox(built.solid), expected_box = solid::BoundingBox(boolean.solid);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(box.min[k], expected_box.min[k], 1e-6);
      EXPECT_NEAR(box.max[k], expected_box.max[k], 1e-6);
    }
  }
}

// A block built face by face is taken only when its faces close round the volume its tools
// leave: a face turned the wrong way (a plane, or a hole's wall standing along the plate's
// thickness or across it), left out or doubled is refused, and the Boolean cuts the block.
TEST(SolidPart, AFacedBlockWhoseFacesDoNotCloseIsLeftToTheBoolean) {
  solid::Hole counterbored = Through({{-60, -60, 0}, {60, 60, 0}}, 13.5);
  for (Vec3& p : counterbored.at) p[2] = 0;
  counterbored.direction = {0, 0, 1};
  counterbored.form = solid::HoleForm::Counterbored;
  counterbored.counterbore_diameter = 20;
  counterbored.counterbore_depth = 13;
  solid::Hole sideways = Through({{125, -100, 25}, {125, 100, 25}}, 10);
  sideways.direction = {-1, 0, 0};
  // Ejector holes under counterbores that overlap: their faces from small Booleans.
  solid::Hole overlapping = Through({{0, -8.5, 0}, {0, 0, 0}, {0, 8.5, 0}}, 5);
  for (Vec3& p : overlapping.at) p[2] = 0;
  overlapping.direction = {0, 0, 1};
  overlapping.form = solid::HoleForm::Counterbored;
  overlapping.counterbore_diameter = 9;
  overlapping.counterbore_depth = 3;
  struct Guard {
    ~Guard() { solid::SetFacedFault(solid::FacedFault::None); }
  } guard;
  for (const auto& [name, hole] : {std::pair{"counterbores along the thickness", counterbored},
                                   std::pair{"holes through the side", sideways},
                                   std::pair{"counterbores that overlap", overlapping}}) {
    SCOPED_TRACE(name);
    const std::vector<Feature> features{{"BODY", Plate()}, {"HOLES", hole}};
    const solid::BuiltPart boolean = solid::BuildPartByBooleans(features);
    ASSERT_FALSE(boolean.solid.IsNull());
    for (const solid::FacedFault fault :
         {solid::FacedFault::None, solid::FacedFault::ReversedPlane, solid::FacedFault::ReversedRound,
          solid::FacedFault::LeftOutPlane, solid::FacedFault::LeftOutRound, solid::FacedFault::DoubledPlane,
          solid::FacedFault::DoubledRound}) {
      SCOPED_TRACE(static_cast<int>(fault));
      solid::SetFacedFault(fault);
      const solid::BuiltPart built = solid::BuildPart(features);
      solid::SetFacedFault(solid::FacedFault::None);
      EXPECT_EQ(built.cut_directly, fault == solid::FacedFault::None);
      EXPECT_EQ(built.FailedCount(), 0) << Failures(built);
      ExpectVolume(built, solid::Volume(boolean.solid));
      EXPECT_EQ(solid::FaceAreas(built.solid).size(), solid::FaceAreas(boolean.solid).size());
    }
  }
}

// Cuts given together are made in one Boolean; one faulty cut among them fails alone.
TEST(SolidPart, OneFaultyCutAmongManyFailsAlone) {
  std::vector<Feature> features{{"BODY", Plate()}};
  std::vector<Vec3> at;
  for (int i = 0; i < 40; ++i) at.push_back({-105.0 + 30 * (i % 8), -120.0 + 60 * (i / 8), 50});
  features.push_back({"HOLES", Through(at, 10)});
  solid::Pocket splits;  // a window across the whole width
  splits.frame = Down(0, 30);
  splits.width = 260;
  splits.length = 10;
  splits.through = true;
  features.push_back({"SPLITS", splits});
  solid::Hole pattern_missing_one = Through({{0, 0, 50}, {0, 400, 50}}, 10);
  features.push_back({"HALF_MISSING", pattern_missing_one});
  solid::Pocket pocket;
  pocket.frame = Down(0, 0);
  pocket.width = 20;
  pocket.length = 20;
  pocket.depth = 5;
  features.push_back({"POCKET", pocket});
  const solid::BuiltPart part = solid::BuildPart(features);
  EXPECT_TRUE(part.features[1].applied);
  EXPECT_EQ(part.features[2].reason, "the pocket splits the solid into 2 pieces");
  EXPECT_EQ(part.features[3].reason, "hole 2 of 2 at (0, 400, 50) misses the solid");
  EXPECT_TRUE(part.features[4].applied);
  ExpectVolume(part, kPlateVolume - 40 * kPi * 25 * 50 - 20 * 20 * 5);
}

// A tapped hole's drill and its thread, both up through a block from its lower face, take the
// same material: each is a cut that stands, built together as when each is cut on the solid
// the other left (a lifter's T-block, its body's slot across its top).
TEST(SolidPart, TwoHolesThroughTheSameMaterialBothStand) {
  std::vector<Feature> features{{"BODY", solid::Block{{-30, -15, 0}, {30, 15, 15}}}};
  solid::Pocket slot;
  slot.frame = solid::FrameFromAxes({0, 0, 15}, {0, 0, -1}, {1, 0, 0});
  slot.width = 62;
  slot.length = 16;
  slot.depth = 1.18;
  features.push_back({"BODY_SLOT", slot});
  solid::Hole drill = Through({{0, 0, 0}}, 8);
  drill.direction = {0, 0, 1};
  drill.through = false;
  drill.depth = 20.5;
  drill.thread_diameter = 8;
  drill.thread_depth = 16.5;
  solid::Hole thread = drill;
  thread.depth = 16.5;
  thread.thread_diameter = 0;
  thread.thread_depth = 0;
  features.push_back({"SCREW_DRILL", drill});
  features.push_back({"SCREW_THREAD", thread});
  const solid::BuiltPart part = solid::BuildPart(features);
  EXPECT_EQ(Failures(part), "");
  // The slot is cut across the block's whole 60; the hole up to the slot's floor.
  ExpectVolume(part, 60 * 30 * 15 - 60 * 16 * 1.18 - kPi * 4 * 4 * (15 - 1.18));
}

// A block known without building the part: the box BlockBuilds gives is, to the last bit, the
// tight box of the solid the part builds, and a block the build refuses is refused by both.
TEST(SolidPart, ABlocksBoxIsKnownWithoutBuildingIt) {
  const solid::Block builds[] = {Plate(),
                                 {{-175, -200, -96}, {175, 200, -70}},
                                 {{0.1, -0.3, 12.345678901}, {150.7, 0.2, 98.76543}},
                                 {{-1e-3, 1e4, -333.333333333}, {0.00999, 10000.01, 1e-9}},
                                 {{-49999, -5, -5}, {49999, 5, 5}}};
  for (const solid::Block& block : builds) {
    solid::Box known;
    ASSERT_TRUE(solid::BlockBuilds({"PLATE", block}, &known));
    const solid::BuiltPart built = solid::BuildPart({{"PLATE", block}});
    ASSERT_EQ(built.FailedCount(), 0) << Failures(built);
    const solid::Box tight = solid::BoundingBox(built.solid);
    EXPECT_FALSE(known.empty);
    EXPECT_EQ(known.min, tight.min);
    EXPECT_EQ(known.max, tight.max);
  }
  const solid::Block refused[] = {{{0, 0, 0}, {10, 10, 0}},
                                  {{10, 0, 0}, {0, 10, 10}},
                                  {{0, 0, 0}, {0.005, 10, 10}},
                                  {{0, 0, NAN}, {10, 10, 10}},
                                  {{-100001, 0, 0}, {10, 10, 10}},
                                  {{-60000, 0, 0}, {60000, 10, 10}}};
  for (const solid::Block& block : refused) {
    solid::Box known;
    EXPECT_FALSE(solid::BlockBuilds({"PLATE", block}, &known));
    EXPECT_EQ(solid::BuildPart({{"PLATE", block}}).FailedCount(), 1);
  }
  solid::Box known;
  EXPECT_FALSE(solid::BlockBuilds({"PIN", solid::Cylinder{{0, 0, 0}, {0, 0, 1}, 8, 100, ""}}, &known));
}

// A base solid's box known without building the part: the tight box of the solid it builds
// on its own, for round bodies on any axis (their end discs), blocks and extrusions; a body
// the build refuses, and anything that is no base solid, has none.
TEST(SolidPart, ABaseSolidsBoxIsThatOfTheSolidItBuilds) {
  solid::Extrusion cone;
  cone.profile = solid::Profile::Circle;
  cone.frame = solid::Rotation(solid::Axis::X, 30);
  cone.diameter = 40;
  cone.height = 10;
  cone.top_scale = 1.5;
  solid::Extrusion gib;
  gib.frame = solid::FrameFromAxes({5, 0, 0}, {1, 0, 0}, {0, 1, 0});
  gib.profile = solid::Profile::Polygon;
  gib.points = {{0, 0}, {30, 0}, {30, 20}, {10, 20}, {10, 8}, {0, 8}};
  gib.height = 100;
  const solid::Feature builds[] = {
      {"PLATE", solid::Block{{-175, -200, -96}, {175, 200, -70}}},
      {"PIN", solid::Cylinder{{1, 2, 3}, {0, 0, -1}, 16, 80, ""}},
      {"SLANTED", solid::Cylinder{{0, 0, 0}, {1, 2, 3}, 10, 40, ""}},
      {"GUIDE PIN", solid::SteppedCylinder{{0, 0, -50}, {0, 0, 1}, {{30, 6}, {20, 44}, {20, 105}}}},
      {"SIDEWAYS", solid::SteppedCylinder{{10, 0, 0}, {-1, 1, 0}, {{18, 8}, {12, 100}}}},
      {"CONE", cone},
      {"GIB", gib}};
  for (const solid::Feature& f : builds) {
    solid::Box known;
    ASSERT_TRUE(solid::BodyBox(f, &known)) << f.name;
    const solid::BuiltPart built = solid::BuildPart({f});
    ASSERT_EQ(built.FailedCount(), 0) << Failures(built);
    const solid::Box tight = solid::BoundingBox(built.solid);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(known.min[k], tight.min[k], 1e-6) << f.name << " axis " << k;
      EXPECT_NEAR(known.max[k], tight.max[k], 1e-6) << f.name << " axis " << k;
    }
  }
  solid::Extrusion flat = gib;
  flat.height = 0;
  const solid::Feature refused[] = {{"FLAT", solid::Block{{0, 0, 0}, {10, 10, 0}}},
                                    {"NO AXIS", solid::Cylinder{{0, 0, 0}, {0, 0, 0}, 10, 40, ""}},
                                    {"THIN", solid::Cylinder{{0, 0, 0}, {0, 0, 1}, 0, 40, ""}},
                                    {"NO STEPS", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {}}},
                                    {"FLAT", flat},
                                    {"HOLE", solid::Hole{}}};
  for (const solid::Feature& f : refused) {
    solid::Box known;
    EXPECT_FALSE(solid::BodyBox(f, &known)) << f.name;
    EXPECT_TRUE(known.empty) << f.name;
  }
}

TEST(SolidPart, TapDrillDiameters) {
  // ISO 2306's drills of the coarse sizes, ISO 228-1's of the pipe threads; a fine pitch and
  // a size the table leaves out take the nominal diameter less the pitch.
  const struct {
    double diameter, pitch;
    solid::ThreadForm form;
    double drill;
  } cases[] = {{5, 0, solid::ThreadForm::Metric, 4.2},        {6, 0, solid::ThreadForm::Metric, 5.0},
               {8, 0, solid::ThreadForm::Metric, 6.8},        {10, 0, solid::ThreadForm::Metric, 8.5},
               {12, 0, solid::ThreadForm::Metric, 10.2},      {12, 1.75, solid::ThreadForm::Metric, 10.2},
               {16, 0, solid::ThreadForm::Metric, 14.0},      {20, 0, solid::ThreadForm::Metric, 17.5},
               {24, 0, solid::ThreadForm::Metric, 21.0},      {30, 0, solid::ThreadForm::Metric, 26.5},
               {12, 1.25, solid::ThreadForm::Metric, 10.75},  {64, 0, solid::ThreadForm::Metric, 58},
               {100, 0, solid::ThreadForm::Metric, 85},       {9.728, 0, solid::ThreadForm::Pipe, 8.8},
               {13.157, 0, solid::ThreadForm::Pipe, 11.8},    {13.16, 0, solid::ThreadForm::Pipe, 11.8},
               {16.662, 0, solid::ThreadForm::Pipe, 15.25},   {20.955, 0, solid::ThreadForm::Pipe, 19.0},
               {25, 0, solid::ThreadForm::Pipe, 0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(solid::TapDrillDiameter(c.diameter, c.pitch, c.form), c.drill)
        << c.diameter << " pitch " << c.pitch << (c.form == solid::ThreadForm::Pipe ? " pipe" : "");
}

// A threaded hole is one feature: its solid is the drill to the drill depth (the volume
// says so), its thread is read from the hole and recorded by the build as a shop calls it
// out.
TEST(SolidPart, ThreadedHoleIsCutAtItsDrillAndCarriesItsThread) {
  const struct {
    const char* name;
    double thread, pitch;
    solid::ThreadForm form;
    double drill_given, thread_depth, depth;
    const char* designation;
    double pitch_read, drill;
  } cases[] = {
      {"M12", 12, 0, solid::ThreadForm::Metric, 0, 24, 30, "M12", 1.75, 10.2},
      {"M5 strap", 5, 0, solid::ThreadForm::Metric, 0, 12, 15, "M5", 0.8, 4.2},
      {"M12 fine", 12, 1.25, solid::ThreadForm::Metric, 0, 20, 26, "M12x1.25", 1.25, 10.75},
      {"G1/4", 13.157, 0, solid::ThreadForm::Pipe, 0, 11, 13, "G1/4", 25.4 / 19, 11.8},
      {"G1/4 data's drill", 13.157, 0, solid::ThreadForm::Pipe, 11.5, 11, 13, "G1/4", 25.4 / 19, 11.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    solid::Hole h = Through({{0, 0, 50}}, c.thread);
    h.through = false;
    h.depth = c.depth;
    h.thread_diameter = c.thread;
    h.thread_pitch = c.pitch;
    h.thread_form = c.form;
    h.drill_diameter = c.drill_given;
    h.thread_depth = c.thread_depth;
    solid::HoleThread t;
    ASSERT_TRUE(solid::ThreadOfHole(h, &t));
    EXPECT_EQ(t.designation, c.designation);
    EXPECT_DOUBLE_EQ(t.pitch, c.pitch_read);
    EXPECT_DOUBLE_EQ(t.depth, c.thread_depth);
    EXPECT_DOUBLE_EQ(t.drill_diameter, c.drill);
    EXPECT_DOUBLE_EQ(t.drill_depth, c.depth);
    EXPECT_FALSE(t.through);
    const solid::BuiltPart part = solid::BuildPart({{"PLATE", Plate()}, {"TAPPED", h}});
    ASSERT_EQ(part.FailedCount(), 0) << part.features[1].reason;
    ExpectVolume(part, kPlateVolume - kPi * c.drill * c.drill / 4 * c.depth);
    ASSERT_EQ(part.threads.size(), 1u);
    EXPECT_EQ(part.threads[0].designation, c.designation);
    EXPECT_DOUBLE_EQ(part.threads[0].drill_diameter, c.drill);
    EXPECT_DOUBLE_EQ(part.threads[0].drill_depth, c.depth);
    EXPECT_DOUBLE_EQ(part.threads[0].depth, c.thread_depth);
  }
  // A through hole: its depths are where the thread runs, through the plate.
  solid::Hole through = Through({{0, 0, 50}}, 12);
  through.thread_diameter = 12;
  solid::HoleThread t;
  ASSERT_TRUE(solid::ThreadOfHole(through, &t));
  EXPECT_TRUE(t.through);
  EXPECT_DOUBLE_EQ(t.depth, 0);
  const solid::BuiltPart part = solid::BuildPart({{"PLATE", Plate()}, {"TAPPED", through}});
  ASSERT_EQ(part.threads.size(), 1u);
  EXPECT_NEAR(part.threads[0].drill_depth, 50, 1e-6);
  EXPECT_NEAR(part.threads[0].depth, 50, 1e-6);
  // A hole that is no thread, a pipe thread of no ISO 228-1 size: no thread to read, and the
  // latter is refused with its reason.
  EXPECT_FALSE(solid::ThreadOfHole(Through({{0, 0, 50}}, 12), &t));
  solid::Hole odd = through;
  odd.thread_form = solid::ThreadForm::Pipe;
  EXPECT_FALSE(solid::ThreadOfHole(odd, &t));
  const solid::BuiltPart refused = solid::BuildPart({{"PLATE", Plate()}, {"ODD", odd}});
  ASSERT_EQ(refused.FailedCount(), 1);
  EXPECT_NE(refused.features[1].reason.find("no ISO 228-1 size"), std::string::npos) << refused.features[1].reason;
}

// The piece of a part near a box, cut from the part's solid before its cuts less the tools
// that reach the box, holds what the whole part holds there: whether the tools keep apart,
// meet, share a face, or are more than a few with some meeting, and whichever of them the
// modeller cuts together.
TEST(SolidPiece, APieceHoldsWhatTheWholePartHoldsNearItsBox) {
  auto quilt = [](solid::Body body) { return solid::QuiltCut{Frame(), solid::Bodies{{std::move(body)}}}; };
  solid::Hole counterbored = Through({{0, 0, 50}}, 14);
  counterbored.form = solid::HoleForm::Counterbored;
  counterbored.counterbore_diameter = 24;
  counterbored.counterbore_depth = 15;
  std::vector<Vec3> grid;  // 12 positions, each meeting its neighbours along x
  for (double x = -50; x <= 50; x += 20)
    for (double y : {-20.0, 20.0}) grid.push_back({x, y, 50});
  struct Case {
    const char* what;
    std::vector<Feature> cuts;
  };
  const Case cases[] = {
      {"tools apart", {{"HOLES", Through({{-40, -40, 50}, {40, -40, 50}, {0, 40, 50}}, 16)}}},
      {"a seat running into a counterbore",
       {{"SCREW", counterbored}, {"SEAT", quilt(solid::Cylinder{{-70, 0, 40}, {1, 0, 0}, 20, 140, ""})}}},
      {"blocks sharing a face",
       {{"LEFT", quilt(solid::Block{{-50, -30, 30}, {0, 30, 50}})},
        {"RIGHT", quilt(solid::Block{{0, -30, 20}, {50, 30, 50}})}}},
      {"more than eight, some meeting",
       {{"GRID", Through(grid, 24)}, {"SLOT", quilt(solid::Block{{-20, -45, 35}, {20, 45, 50}})}}},
  };
  const solid::Box near{{-60, -60, 10}, {60, 60, 60}, false};
  const solid::Placed probe{solid::MakeBox({{-45, -45, 20}, {45, 45, 45}, false}), Frame()};
  // The plate before its cuts: a block, whose piece is a block too, and a block with a boss.
  const std::vector<std::vector<Feature>> befores{
      {{"PLATE", Plate()}}, {{"PLATE", Plate()}, {"BOSS", solid::Block{{-100, 70, 50}, {-80, 90, 58}}}}};
  for (const Case& c : cases)
    for (const std::vector<Feature>& plate : befores) {
      SCOPED_TRACE(std::string(c.what) + (plate.size() > 1 ? ", with a boss" : ""));
      const solid::Shape before = solid::BuildPart(plate).solid;
      ASSERT_FALSE(before.IsNull());
      const solid::Box plate_box = solid::BoundingBox(before);
      std::vector<Feature> features = plate;
      features.insert(features.end(), c.cuts.begin(), c.cuts.end());
      const solid::BuiltPart whole = solid::BuildPart(features);
      ASSERT_EQ(whole.FailedCount(), 0) << Failures(whole);
      std::vector<solid::Shape> tools;
      for (const Feature& cut : c.cuts) {
        const solid::CutTool tool = solid::MakeCutTool(cut, plate_box);
        ASSERT_TRUE(tool.failure.empty()) << tool.failure;
        for (const auto& [shape, box] : tool.shapes)
          if (solid::BoxesMeet(box, near)) tools.push_back(shape);
      }
      // A tool named twice (two cuts of one shape) takes nothing more.
      if (!tools.empty()) tools.push_back(tools.front());
      const solid::Shape piece = solid::PieceWithin(before, near, tools);
      ASSERT_FALSE(piece.IsNull());
      const double held = solid::CommonVolume({whole.solid, Frame()}, {solid::MakeBox(near), Frame()}).volume;
      EXPECT_NEAR(solid::Volume(piece), held, 1e-6 * held);
      const double shared = solid::CommonVolume({whole.solid, Frame()}, probe).volume;
      EXPECT_NEAR(solid::CommonVolume({piece, Frame()}, probe).volume, shared, 1e-6 * shared);
      const solid::Box box = solid::BoundingBox(piece);
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(box.min[k], near.min[k] - 1e-6);
        EXPECT_LE(box.max[k], near.max[k] + 1e-6);
      }
    }
}

}  // namespace
}  // namespace part_test
