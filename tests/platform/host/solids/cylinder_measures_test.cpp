// The steel within a cylinder, as the mold check asks for it round a screw or a pin, worked out
// from the parts' round bodies, boxes and round tools where they tell, must be what the
// modeller's Boolean of the cylinder and the whole solid gives: a table of cylinders in a ring
// with a bore and counterbored screw holes off its axis, in a bush whose turned sprue is no
// round tool, across the sides of a plate and of its pockets, round screws whose holes cross a
// seat's counterbore or stand beside a tapped hole drilled in from the plate's side, by an
// eyebolt's shank and eye, and in a sprue bushing of a head, a flange and a shank whose screws'
// counterbores cross its nozzle seat or keep clear of it; and a round part judged sound by its
// profile is judged as its built solid is.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/part_soundness.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "solid/shape.h"
#include "solid/soundness.h"
#include "support/session_fixture.h"

namespace cylinder_measures_test {

namespace {

class CylinderMeasures : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A ring of 100, 20 high below its top, with a bore of 36 and four counterbored holes of
    // 6.6 (counterbores of 11, 6 deep) on a circle of 42.5 about its axis.
    WriteModel("ring.prt", R"({"format": "tarnis-model 1", "name": "ring", "type": "part",
      "box": {"min": [-50, -50, -20], "max": [50, 50, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "RING",
                    "solid": {"kind": "cylinder", "base": [0, 0, -20], "axis": [0, 0, 1], "diameter": 100, "length": 20}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 36}},
        {"id": 3, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole",
          "at": [[42.5, 0, 0], [0, 42.5, 0], [-42.5, 0, 0], [0, -42.5, 0]], "direction": [0, 0, -1], "diameter": 6.6,
          "form": "counterbored", "counterbore_diameter": 11, "counterbore_depth": 6}}]})");
    // A bush of 40 and a flange of 60, with a sprue turned from a profile down its axis (wide
    // at its top) and two counterbored screw holes through the flange at 22 off its axis.
    WriteModel("bush.prt", R"({"format": "tarnis-model 1", "name": "bush", "type": "part",
      "box": {"min": [-30, -30, -60], "max": [30, 30, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped", "base": [0, 0, 0],
          "axis": [0, 0, -1], "steps": [[60, 10], [40, 50]]}},
        {"id": 2, "type": "cut", "name": "SPRUE", "solid": {"kind": "quilt_cut",
          "profile": [[0, 1], [8, 1], [8, 0], [5, -3], [2, -6], [2, -61], [0, -61]]}},
        {"id": 3, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[0, 22, 0], [0, -22, 0]],
          "direction": [0, 0, -1], "diameter": 5.5, "form": "counterbored", "counterbore_diameter": 9.5,
          "counterbore_depth": 4}}]})");
    // A plate 200 x 300 x 60 below its top, a pocket 80 x 60 (30 deep) about (0, 80), another
    // 40 x 40 about (-60, -100) and a hole of 8 at (50, 0).
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
      "box": {"min": [-100, -150, -60], "max": [100, 150, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
        {"id": 2, "type": "cut", "name": "POCKET", "solid": {"kind": "pocket", "origin": [0, 80, 0],
          "z": [0, 0, -1], "width": 80, "length": 60, "depth": 30}},
        {"id": 3, "type": "cut", "name": "CORNER", "solid": {"kind": "pocket", "origin": [-60, -100, 0],
          "z": [0, 0, -1], "width": 40, "length": 40, "depth": 20}},
        {"id": 4, "type": "hole", "name": "HOLE", "solid": {"kind": "hole", "at": [[50, 0, 0]], "diameter": 8}}]})");
    // A plate like the sprue bushing's seat: a seat of 36, counterbored 60 and 10 deep, and
    // the bushing's screws' tapped holes of 6.8 on a circle of 30, each crossing the
    // counterbore's rim; a tapped hole of 8, 60 deep, drilled in from its side at x 100, and a
    // screw's hole of 12 beside it.
    WriteModel("seat.prt", R"({"format": "tarnis-model 1", "name": "seat", "type": "part",
      "box": {"min": [-100, -150, -60], "max": [100, 150, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
        {"id": 2, "type": "hole", "name": "SEAT", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 36, "form": "counterbored", "counterbore_diameter": 60, "counterbore_depth": 10}},
        {"id": 3, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[0, 30, -10], [0, -30, -10]],
          "direction": [0, 0, -1], "diameter": 6.8, "through": false, "depth": 16}},
        {"id": 4, "type": "hole", "name": "EYEBOLT", "solid": {"kind": "hole", "at": [[100, 0, -30]],
          "direction": [-1, 0, 0], "diameter": 8, "through": false, "depth": 60}},
        {"id": 5, "type": "hole", "name": "SCREW", "solid": {"kind": "hole", "at": [[76, 20, 0]], "direction": [0, 0, -1],
          "diameter": 12, "through": false, "depth": 40}}]})");
    // A flange of 100 with a bore of 36 counterbored 60, 6 deep, and screw holes of 6.6 on a
    // circle of 28 crossing the counterbore's rim.
    WriteModel("flange.prt", R"({"format": "tarnis-model 1", "name": "flange", "type": "part",
      "box": {"min": [-50, -50, -20], "max": [50, 50, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "FLANGE",
                    "solid": {"kind": "cylinder", "base": [0, 0, -20], "axis": [0, 0, 1], "diameter": 100, "length": 20}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 36, "form": "counterbored", "counterbore_diameter": 60, "counterbore_depth": 6}},
        {"id": 3, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[28, 0, 0], [-28, 0, 0]],
          "direction": [0, 0, -1], "diameter": 6.6}}]})");
    // An eyebolt: a collar of 30 and a thread of 16 along x, and an eye of 36 (10 thick, bored
    // 20) standing on z at the thread's end.
    WriteModel("eyebolt.prt", R"({"format": "tarnis-model 1", "name": "eyebolt", "type": "part",
      "box": {"min": [-8, -18, -15], "max": [58, 18, 15]},
      "features": [{"id": 1, "type": "protrusion", "name": "SHANK", "solid": {"kind": "stepped", "base": [-8, 0, 0],
          "axis": [1, 0, 0], "steps": [[30, 8], [16, 24]]}},
        {"id": 2, "type": "protrusion", "name": "EYE", "solid": {"kind": "extrusion", "origin": [40, 0, -5],
          "z": [0, 0, 1], "x": [1, 0, 0], "profile": "circle", "diameter": 36, "height": 10}},
        {"id": 3, "type": "hole", "name": "EYE_BORE", "solid": {"kind": "hole", "at": [[40, 0, -5]],
          "direction": [0, 0, 1], "diameter": 20}}]})");
    // A sprue bushing of three bodies before its cuts: a head of 35 with its shank of 16, and a
    // flange of 44 over the head's top; a nozzle's spherical seat turned with the sprue, and two
    // screws' holes of 6.6 whose counterbores of 10 on a circle of 12 cross the seat.
    const std::string bodies = R"({"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped",
        "base": [0, 0, 0], "axis": [0, 0, -1], "steps": [[35, 10], [16, 50]]}},
      {"id": 2, "type": "protrusion", "name": "FLANGE", "solid": {"kind": "cylinder", "base": [0, 0, 0],
        "axis": [0, 0, -1], "diameter": 44, "length": 6}},
      {"id": 3, "type": "cut", "name": "SPRUE", "solid": {"kind": "quilt_cut", "profile": [[0, 1], [9.75, 1],
        [9.75, 0], [8.714, -1.25], [7.331, -2.5], [5.333, -3.75], [1.75, -5], [3.2166, -61], [0, -61]]}},)";
    WriteModel("bushing.prt", R"({"format": "tarnis-model 1", "name": "bushing", "type": "part",
      "box": {"min": [-22, -22, -60], "max": [22, 22, 0]}, "features": [)" + bodies + R"(
        {"id": 4, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[0, 12, 0], [0, -12, 0]],
          "direction": [0, 0, -1], "diameter": 6.6, "form": "counterbored", "counterbore_diameter": 10,
          "counterbore_depth": 6}}]})");
    // The same bushing with counterbores of 8 on a circle of 14, clear of the seat.
    WriteModel("bushing_clear.prt", R"({"format": "tarnis-model 1", "name": "bushing_clear", "type": "part",
      "box": {"min": [-22, -22, -60], "max": [22, 22, 0]}, "features": [)" + bodies + R"(
        {"id": 4, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[0, 14, 0], [0, -14, 0]],
          "direction": [0, 0, -1], "diameter": 5.5, "form": "counterbored", "counterbore_diameter": 8,
          "counterbore_depth": 5}}]})");
    for (const char* name : {"ring", "bush", "plate", "seat", "flange", "eyebolt", "bushing", "bushing_clear"}) {
      host::Model* model = nullptr;
      ASSERT_EQ(session().RetrieveModel(name, host::ModelType::Part, &model), host::kOk) << name;
      models_[name] = model;
    }
  }

  std::map<std::string, host::Model*> models_;
};

TEST_F(CylinderMeasures, CylindersMeasuredWithoutTheModellerHoldWhatTheWholeSolidsHold) {
  // The parts stand turned and moved in the frame the cylinders are given in.
  host::Transform at;
  at.origin = {10, 20, 5};
  at.x = {0, 1, 0};
  at.y = {-1, 0, 0};
  at.z = {0, 0, 1};
  // A point of the part's frame in that frame.
  auto seen = [&](const host::Vec3& p) { return at.Apply(p); };
  const struct {
    const char* what;
    const char* part;
    host::Vec3 base;  // in the part's frame
    double dz;        // the cylinder's axis: up (1) or down (-1)
    double diameter, length;
    // Where the rims of the cylinder and a hole cross at an angle, the modeller's solid follows
    // their curve of intersection only closely: its volume within 1e-4.
    double within = 1e-6;
  } cases[] = {
      {"coaxial with the ring, within its bore", "ring", {0, 0, -25}, 1, 30, 30},
      {"coaxial with the ring, wider than its bore", "ring", {0, 0, -25}, 1, 60, 30},
      {"in a screw hole, within it", "ring", {42.5, 0, 5}, -1, 6, 30},
      {"in a screw hole, under the counterbore", "ring", {42.5, 0, -2}, -1, 10, 8},
      {"round a screw's head, from its counterbore down", "ring", {0, 42.5, -3}, -1, 14, 10},
      {"tangent to a screw hole's counterbore", "ring", {-42.5, 0, 0}, -1, 11, 6},
      {"offset in the ring's wall, clear of the holes", "ring", {0, 30, -25}, 1, 8, 30},
      {"offset across the bore's rim and a screw hole", "ring", {28, 5, -25}, 1, 24, 30},
      {"across the ring's rim", "ring", {-48, 0, -10}, 1, 10, 30},
      {"in the bush's screw hole, clear of the sprue", "bush", {0, 22, 2}, -1, 5, 12},
      {"round a screw's head in the bush, clear of the sprue", "bush", {0, -22, -2}, -1, 12, 8},
      {"round a screw's head in the bush, into the sprue's top", "bush", {0, 15, 1}, -1, 16, 5},
      {"down the bush's sprue", "bush", {0, 0, 5}, -1, 8, 40},
      {"in the bush, between the sprue's cone and a counterbore", "bush", {0, 12, 1}, -1, 12, 5, 1e-4},
      {"along the bush's sprue, off its axis", "bush", {1.5, 1, -2}, -1, 6, 30},
      {"in the plate, round the hole", "plate", {50, 0, 5}, -1, 14, 40},
      {"across the plate's side", "plate", {-95, 0, -5}, -1, 20, 30},
      {"across the plate's corner, past its bottom", "plate", {95, 145, -40}, -1, 30, 40},
      {"across a pocket's wall", "plate", {38, 80, -10}, -1, 12, 30},
      {"across two pockets' walls and the side", "plate", {-80, -118, -5}, -1, 36, 20},
      {"across a pocket's corner with the hole beside", "plate", {40, 50, -20}, -1, 10, 20},
      {"lying across the plate, through the hole", "plate", {-120, 0, -30}, 0, 6, 240, 1e-4},
      {"round a seat screw's head, across the seat's counterbore", "seat", {0, 30, 2}, -1, 14, 20},
      {"round a seat screw, the seat's bore and counterbore beside", "seat", {3, -27, -4}, -1, 20, 30},
      {"round a flange screw, across the counterbore", "flange", {28, 0, 3}, -1, 12, 26},
      {"both flange screws and the bore", "flange", {0, 0, -25}, 1, 64, 30},
      {"across the plate's side, round the side's tapped hole", "seat", {95, 0, -15}, -1, 20, 30, 1e-4},
      {"across the plate's side, off the tapped hole's axis", "seat", {92, 8, -22}, -1, 24, 20, 1e-4},
      {"round a screw's hole, the side's tapped hole crossing beside it", "seat", {76, 20, -28}, 1, 36, 2},
      {"round a screw's hole, the side's tapped hole past its end", "seat", {76, 14, -36}, 1, 30, 12, 1e-4},
      {"across the eyebolt's collar and thread", "eyebolt", {-20, 12, 3}, 1, 30, 4, 1e-4},
      {"along the eyebolt's thread and collar", "eyebolt", {-20, 3, 2}, 0, 10, 30},
      {"beside the eyebolt's eye, on an axis of its own", "eyebolt", {40, 30, -10}, 1, 20, 20},
      {"in a bushing's screw hole, its counterbore across the seat", "bushing", {0, 12, 2}, -1, 6, 14},
      {"round a bushing screw's head, across the seat", "bushing", {0, 12, 1}, -1, 12, 8, 1e-4},
      {"round a bushing screw, through the flange and the head", "bushing", {0, -12, -1}, -1, 9, 12, 1e-4},
      {"down the bushing's sprue, past the flange", "bushing", {0, 0, 2}, -1, 12, 20, 1e-4},
      {"across the bushing's flange and head, beside the screws", "bushing", {14, 0, 2}, -1, 10, 14},
      {"round a screw's head in the bushing, clear of the seat", "bushing_clear", {0, 14, 1}, -1, 10, 8},
      {"across the bushing's flange rim", "bushing_clear", {20, 0, 2}, -1, 8, 14},
      {"across the bushing's shank, under the head", "bushing_clear", {8, 3, -8}, -1, 6, 20},
  };
  std::vector<host::CylinderMeasure> asked;
  for (const auto& c : cases) {
    host::CylinderMeasure m;
    m.part = models_[c.part];
    ASSERT_NE(m.part, nullptr) << c.part;
    m.part_at = at;
    m.base = seen(c.base);
    m.axis = at.ApplyVector(c.dz == 0 ? host::Vec3{1, 0, 0} : host::Vec3{0, 0, c.dz});
    m.diameter = c.diameter;
    m.length = c.length;
    asked.push_back(m);
  }
  const std::vector<double> measured = host::MeasureCylinders(asked);
  ASSERT_EQ(measured.size(), asked.size());
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const host::CylinderMeasure& c = asked[i];
    const solid::Shape& whole = host::SolidOfPart(c.part).shape;
    ASSERT_FALSE(whole.IsNull());
    const solid::Overlap exact = solid::CommonVolume({solid::MakeCylinder(c.base, c.axis, c.diameter, c.length), {}},
                                                     {whole, host::FrameOf(at)});
    ASSERT_TRUE(exact.failure.empty()) << exact.failure;
    EXPECT_NEAR(measured[i], exact.volume, cases[i].within * exact.volume + 1e-6);
  }
  // Asked again: the same volumes.
  EXPECT_EQ(host::MeasureCylinders(asked), measured);
}

// The steel within a box, as the mold check asks for it over a part on its way into its seat:
// from the plate's boxes where the box stands square to the plate (in a pocket, across its wall
// and floor, across the plate's side, beside a hole, whose round tool the boxes do not tell),
// and from the modeller on the piece of the part near the box where the plate stands turned off
// the box's axes, each what the Boolean of the box and the whole solid gives; a box of no volume
// holds none, a part with no solid is said to have none, and the answers are kept.
TEST_F(CylinderMeasures, BoxesHoldWhatTheWholeSolidsHold) {
  host::Transform square;  // the plate turned a quarter and moved
  square.origin = {10, 20, 5};
  square.x = {0, 1, 0};
  square.y = {-1, 0, 0};
  square.z = {0, 0, 1};
  host::Transform askew = square;  // turned by 30 degrees about z instead
  askew.x = {std::sqrt(3.0) / 2, 0.5, 0};
  askew.y = {-0.5, std::sqrt(3.0) / 2, 0};
  const struct {
    const char* what;
    host::Vec3 min, max;  // in the plate's frame
  } cases[] = {
      {"within the pocket", {-30, 60, -25}, {30, 100, 0}},
      {"over the pocket, out of the plate", {-30, 60, 0}, {30, 100, 20}},
      {"in steel beside the pocket", {-90, -40, -50}, {-60, 0, -10}},
      {"across the pocket's wall and floor", {20, 60, -40}, {60, 120, -5}},
      {"across the plate's side", {80, -20, -30}, {120, 20, 0}},
      {"round the hole", {40, -10, -60}, {60, 10, 0}},
      {"across both pockets and the plate", {-90, -140, -60}, {90, 140, 10}},
  };
  std::vector<host::BoxMeasure> asked;
  for (const host::Transform* at : {&square, &askew})
    for (const auto& c : cases) {
      host::BoxMeasure m;
      m.part = models_["plate"];
      m.part_at = *at;
      host::Box box;
      box.valid = true;
      box.min = c.min;
      box.max = c.max;
      m.box = host::BoxSeenFrom(box, *at);  // square to the frame the plate stands in
      asked.push_back(m);
    }
  const std::vector<double> measured = host::MeasureBoxes(asked);
  ASSERT_EQ(measured.size(), asked.size());
  const solid::Shape& whole = host::SolidOfPart(models_["plate"]).shape;
  ASSERT_FALSE(whole.IsNull());
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i % std::size(cases)].what) + (i < std::size(cases) ? ", square" : ", askew"));
    solid::Box b;
    b.min = asked[i].box.min;
    b.max = asked[i].box.max;
    b.empty = false;
    const solid::Overlap exact = solid::CommonVolume({solid::MakeBox(b), {}}, {whole, host::FrameOf(asked[i].part_at)});
    ASSERT_TRUE(exact.failure.empty()) << exact.failure;
    EXPECT_NEAR(measured[i], exact.volume, 1e-6 * exact.volume + 1e-6);
  }
  EXPECT_EQ(measured[0], 0);  // an open pocket
  EXPECT_GT(measured[2], 0);
  // Asked again: the same volumes.
  EXPECT_EQ(host::MeasureBoxes(asked), measured);
  // A box of no volume holds nothing; a part with no solid has none to hold.
  host::BoxMeasure flat = asked[2];
  flat.box.max[2] = flat.box.min[2];
  host::BoxMeasure none = asked[2];
  none.part = nullptr;
  EXPECT_EQ(host::MeasureBoxes({flat, none}), (std::vector<double>{0, host::kNoSolid}));
}

// Round parts whose soundness their profile tells (a ring with its counterbored screw holes
// off its axis, a bush with a sprue turned down its axis, a bushing of a head, a flange and a
// shank whose screws' holes run out of the head beside the shank), a part drawn as its outline block,
// and some it does not (a sprue's cone ending in a point at the flange's step, counterbores
// crossing a nozzle's seat, a hole out of a head touching the shank); eyebolts, a shank ending
// in a bored eye, judged by their values (a collar wider than the eye, a thin shank inside it)
// or not (a collar whose side is tangent to the eye's faces, a bore into the collar) (a counterbore whose rim is the next step's outside, a
// hole tangent to the outside, a blind hole whose bottom stands on a step, its drill's point
// within reach of the step's face): the judgement before the solid is built is the modeller's
// check of the built solid.
// A part's extent before its last cuts, known from its body (a block's or a round body's
// values, or round bodies' that join) without building it, is the built solid's box where the
// cuts keep within it.
TEST_F(CylinderMeasures, APartsExtentKnownFromItsBodyIsItsBuiltSolidsBox) {
  // A pin standing askew, a hole drilled along it.
  WriteModel("askew.prt", R"({"format": "tarnis-model 1", "name": "askew", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped", "base": [5, -3, 2],
        "axis": [1, 2, 2], "steps": [[12, 5], [8, 40]]}},
      {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[5, -3, 2]], "direction": [1, 2, 2],
        "diameter": 4, "through": false, "depth": 20}}]})");
  ASSERT_EQ(session().RetrieveModel("askew", host::ModelType::Part, &models_["askew"]), host::kOk);
  // An eye standing apart from its shank: no union of the two, the extent the built solid's.
  WriteModel("eye_apart.prt", R"({"format": "tarnis-model 1", "name": "eye_apart", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "SHANK", "solid": {"kind": "stepped", "base": [-8, 0, 0],
        "axis": [1, 0, 0], "steps": [[30, 8], [16, 24]]}},
      {"id": 2, "type": "protrusion", "name": "EYE", "solid": {"kind": "extrusion", "origin": [60, 0, -5],
        "z": [0, 0, 1], "x": [1, 0, 0], "profile": "circle", "diameter": 36, "height": 10}},
      {"id": 3, "type": "hole", "name": "EYE_BORE", "solid": {"kind": "hole", "at": [[60, 0, -5]],
        "direction": [0, 0, 1], "diameter": 20}}]})");
  ASSERT_EQ(session().RetrieveModel("eye_apart", host::ModelType::Part, &models_["eye_apart"]), host::kOk);
  for (const char* name : {"ring", "bush", "plate", "seat", "flange", "eyebolt", "askew", "bushing", "eye_apart"}) {
    SCOPED_TRACE(name);
    solid::Box extent;
    ASSERT_TRUE(host::SolidExtent(models_[name], &extent));
    const solid::Shape& built = host::SolidOfPart(models_[name]).shape;
    ASSERT_FALSE(built.IsNull());
    const solid::Box box = solid::BoundingBox(built);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(extent.min[k], box.min[k], 1e-6) << k;
      EXPECT_NEAR(extent.max[k], box.max[k], 1e-6) << k;
    }
  }
}

// Several bodies on one axis before a part's last cuts (a bushing's head, flange and shank) are
// read as the sections of their union, the cuts left to the measures as bores; bodies that do
// not join, or stand on another axis, are not read.
TEST_F(CylinderMeasures, BodiesOnOneAxisBeforeTheLastCutsAreReadAsTheirUnionsSections) {
  host::Vec3 point, direction;
  std::vector<host::RoundSection> sections;
  bool whole = true;
  ASSERT_TRUE(host::RoundBodiesOf(models_["bushing"], &point, &direction, &sections, &whole));
  EXPECT_FALSE(whole);
  EXPECT_EQ(point, (host::Vec3{0, 0, 0}));
  EXPECT_EQ(direction, (host::Vec3{0, 0, -1}));
  ASSERT_EQ(sections.size(), 3u);
  const host::RoundSection expected[] = {{0, 6, 22}, {6, 10, 17.5}, {10, 60, 8}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(sections[k].start, expected[k].start) << k;
    EXPECT_EQ(sections[k].end, expected[k].end) << k;
    EXPECT_EQ(sections[k].radius, expected[k].radius) << k;
  }
  const struct {
    const char* name;
    const char* flange;
  } refused[] = {
      {"flange_apart", R"("base": [0, 0, 5], "axis": [0, 0, 1], "diameter": 44, "length": 6)"},
      {"flange_off_axis", R"("base": [1, 0, 0], "axis": [0, 0, -1], "diameter": 44, "length": 6)"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    WriteModel(std::string(r.name) + ".prt", R"({"format": "tarnis-model 1", "name": ")" + std::string(r.name) +
                                                  R"(", "type": "part", "features": [
      {"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[35, 10], [16, 50]]}},
      {"id": 2, "type": "protrusion", "name": "FLANGE", "solid": {"kind": "cylinder", )" + r.flange + R"(}},
      {"id": 3, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]],
        "direction": [0, 0, -1], "diameter": 4}}]})");
    host::Model* part = nullptr;
    ASSERT_EQ(session().RetrieveModel(r.name, host::ModelType::Part, &part), host::kOk);
    EXPECT_FALSE(host::RoundBodiesOf(part, &point, &direction, &sections, &whole));
  }
}

TEST_F(CylinderMeasures, RoundPartsJudgedByTheirProfileAreJudgedAsTheirSolidsAre) {
  // An eyebolt: a shank of `steps` along x from `base`, ending in an eye of diameter `eye`,
  // `height` thick about z 0, its centre at x `at`, bored `bore` through.
  auto eyebolt = [](const std::string& steps, double base, double at, double eye, double height, double bore) {
    const std::string centre = std::to_string(at) + ", 0, " + std::to_string(-height / 2);
    return R"({"id": 1, "type": "protrusion", "name": "SHANK", "solid": {"kind": "stepped", "base": [)" +
           std::to_string(base) + R"(, 0, 0], "axis": [1, 0, 0], "steps": )" + steps + R"(}},
      {"id": 2, "type": "protrusion", "name": "EYE", "solid": {"kind": "extrusion", "origin": [)" + centre +
           R"(], "z": [0, 0, 1], "x": [1, 0, 0], "profile": "circle", "diameter": )" + std::to_string(eye) +
           R"(, "height": )" + std::to_string(height) + R"(}},
      {"id": 3, "type": "hole", "name": "EYE_BORE", "solid": {"kind": "hole", "at": [[)" + centre +
           R"(]], "direction": [0, 0, 1], "diameter": )" + std::to_string(bore) + "}}";
  };
  const std::string eyebolts[] = {
      eyebolt("[[12, 20.5], [30, 12]]", -20.5, 31.5, 41, 10, 21),  // the collar wider than the eye is thick
      eyebolt("[[10, 10], [6, 20]]", -10, 35, 36, 10, 16),        // a thin shank ending inside the eye
      eyebolt("[[12, 20.5], [10, 12]]", -20.5, 31.5, 41, 10, 21),  // the collar's side on the eye's faces
      eyebolt("[[12, 20.5], [30, 12]]", -20.5, 31.5, 41, 10, 40),  // the bore into the collar
  };
  const struct {
    const char* name;
    const char* features;
    const char* box = nullptr;  // the part's outline
  } parts[] = {
      {"stop", R"({"id": 1, "type": "protrusion", "name": "BODY"})", R"({"min": [-10, -10, 0], "max": [10, 10, 5]})"},
      {"pin", R"({"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, 1], "steps": [[12, 5], [8, 40]]}})"},
      {"bored_pin", R"({"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, 1], "steps": [[12, 5], [8, 40]]}},
        {"id": 2, "type": "hole", "name": "TAP", "solid": {"kind": "hole", "at": [[0, 0, 45]], "direction": [0, 0, -1],
          "diameter": 5, "through": false, "depth": 12}})"},
      {"stepped_bush", R"({"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[30, 6], [20, 40]]}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 12, "form": "counterbored", "counterbore_diameter": 16, "counterbore_depth": 6}})"},
      {"thin_bush", R"({"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[30, 6], [20, 40]]}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 12, "form": "counterbored", "counterbore_diameter": 20, "counterbore_depth": 6}})"},
      {"ring", nullptr},
      {"bush", nullptr},
      {"bushing", nullptr},
      {"bushing_clear", nullptr},
      {"eyebolt", nullptr},
      {"eyebolt_wide_collar", eyebolts[0].c_str()},
      {"eyebolt_thin_shank", eyebolts[1].c_str()},
      {"eyebolt_collar_on_faces", eyebolts[2].c_str()},
      {"eyebolt_bore_in_collar", eyebolts[3].c_str()},
      {"head_hole_touching_shank", R"({"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped",
        "base": [0, 0, 0], "axis": [0, 0, -1], "steps": [[40, 10], [20, 30]]}},
        {"id": 2, "type": "hole", "name": "SCREW", "solid": {"kind": "hole", "at": [[14, 0, 0]], "direction": [0, 0, -1],
          "diameter": 8}})"},
      {"sprue_bush", R"({"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[60, 10], [40, 50]]}},
        {"id": 2, "type": "cut", "name": "SPRUE", "solid": {"kind": "quilt_cut",
          "profile": [[0, 1], [8, 1], [8, 0], [5, -3], [2, -6], [2.5, -61], [0, -61]]}})"},
      {"sprue_to_a_point", R"({"id": 1, "type": "protrusion", "name": "BUSH", "solid": {"kind": "stepped",
        "base": [0, 0, 0], "axis": [0, 0, -1], "steps": [[60, 10], [40, 50]]}},
        {"id": 2, "type": "cut", "name": "SPRUE", "solid": {"kind": "quilt_cut",
          "profile": [[0, 1], [8, 1], [8, 0], [0, -10]]}})"},
      {"ring_tangent_hole", R"({"id": 1, "type": "protrusion", "name": "RING", "solid": {"kind": "cylinder",
        "base": [0, 0, -20], "axis": [0, 0, 1], "diameter": 100, "length": 20}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 36}},
        {"id": 3, "type": "hole", "name": "EDGE", "solid": {"kind": "hole", "at": [[44, 0, 0]], "direction": [0, 0, -1],
          "diameter": 12}})"},
      {"ring_hole_on_step", R"({"id": 1, "type": "protrusion", "name": "RING", "solid": {"kind": "stepped",
        "base": [0, 0, 0], "axis": [0, 0, -1], "steps": [[100, 10], [80, 20]]}},
        {"id": 2, "type": "hole", "name": "SCREWS", "solid": {"kind": "hole", "at": [[35, 0, 0]], "direction": [0, 0, -1],
          "diameter": 10, "through": false, "depth": 10}})"},
  };
  int by_profile = 0;
  for (const auto& p : parts) {
    SCOPED_TRACE(p.name);
    if (p.features)
      WriteModel(std::string(p.name) + ".prt", R"({"format": "tarnis-model 1", "name": ")" + std::string(p.name) +
                                                   R"(", "type": "part", )" +
                                                   (p.box ? "\"box\": " + std::string(p.box) + ", " : std::string()) +
                                                   R"("features": [)" + p.features + "]}");
    host::Model* part = nullptr;
    ASSERT_EQ(session().RetrieveModel(p.name, host::ModelType::Part, &part), host::kOk);
    solid::Soundness judged;
    ASSERT_TRUE(host::SoundnessOfPart(part, &judged));
    if (host::SolidOfPart(part).shape.IsNull()) continue;
    const solid::Soundness checked = solid::CheckSoundness(host::SolidOfPart(part).shape);
    EXPECT_EQ(judged.valid, checked.valid);
    EXPECT_EQ(judged.knife_edges, checked.knife_edges);
    by_profile += judged.valid && judged.knife_edges == 0;
  }
  EXPECT_GE(by_profile, 6);
}

}  // namespace

}  // namespace cylinder_measures_test
