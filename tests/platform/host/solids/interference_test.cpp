// The interference of two placed parts reads a plate whose features end in cuts only near the
// pin it is measured against. What it finds must be what the whole solids share: a table of
// pins around a plate with a pocket, a drilled hole and an ejector's cut (the base solids of a
// pin, the last feature), the plate turned and moved in the assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/part_holes.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "solid/shape.h"
#include "support/session_fixture.h"

namespace interference_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The area two circles of radius r share, their centres d apart.
double Lens(double r, double d) { return 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d); }

// An outline placed in an assembly (the first thing every interference question asks) is the
// box of its eight corners placed, to the last bit, however the placement turns, mirrors or moves it.
TEST(PlacedOutlines, AreTheBoxOfTheirPlacedCorners) {
  host::Box box;
  box.valid = true;
  box.min = {-12.5, 3.25, -60};
  box.max = {40, 17.75, 0.1};
  host::Transform moved, quarter, mirrored;
  moved.origin = {10.1, -20.3, 5.7};
  quarter.x = {0, 1, 0};
  quarter.y = {-1, 0, 0};
  quarter.origin = {100, 0, -3};
  mirrored.x = {-1, 0, 0};
  const host::Transform tilted = host::TurnAbout({1, 2, 3}, {0.3, -0.4, 0.866}, 37.5);
  const struct {
    const char* what;
    host::Transform placement;
  } cases[] = {
      {"in place", host::Transform()}, {"moved", moved},    {"a quarter turn", quarter},
      {"mirrored", mirrored},           {"tilted", tilted}, {"tilted, then moved and turned", tilted.Then(quarter).Then(moved)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::Box corners;
    for (int corner = 0; corner < 8; ++corner) {
      const host::Vec3 p = c.placement.Apply({(corner & 1) ? box.max[0] : box.min[0],
                                              (corner & 2) ? box.max[1] : box.min[1],
                                              (corner & 4) ? box.max[2] : box.min[2]});
      for (size_t i = 0; i < 3; ++i) {
        corners.min[i] = corner == 0 ? p[i] : std::min(corners.min[i], p[i]);
        corners.max[i] = corner == 0 ? p[i] : std::max(corners.max[i], p[i]);
      }
    }
    const host::Box seen = host::BoxSeenFrom(box, c.placement);
    ASSERT_TRUE(seen.valid);
    EXPECT_EQ(seen.min, corners.min);
    EXPECT_EQ(seen.max, corners.max);
  }
  EXPECT_FALSE(host::BoxSeenFrom(host::Box(), moved).valid);
}

class LocalInterference : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A plate 200 x 300 x 60 below its top face; a pocket 80 x 60, 30 deep, about (0, 80);
    // a hole of 8 at (50, 0) and a row of holes of 10 far off; then the cut an ejector of 8
    // standing at (-50, -50) made: the base solid of its pin, as the host writes it.
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
      "box": {"min": [-100, -150, -60], "max": [100, 150, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
        {"id": 2, "type": "cut", "name": "POCKET", "solid": {"kind": "pocket", "origin": [0, 80, 0],
          "z": [0, 0, -1], "width": 80, "length": 60, "depth": 30}},
        {"id": 3, "type": "hole", "name": "EJ_HOLE", "solid": {"kind": "hole", "at": [[50, 0, 0]], "diameter": 8}},
        {"id": 4, "type": "hole", "name": "ROW", "solid": {"kind": "hole",
          "at": [[-80, -130, 0], [-60, -130, 0], [-40, -130, 0], [-20, -130, 0]], "diameter": 10}},
        {"id": 5, "type": "cut", "name": "ASM_QUILT_CUT", "solid": {"kind": "quilt_cut",
          "bodies": [{"kind": "cylinder", "base": [0, 0, -100], "axis": [0, 0, 1], "diameter": 8, "length": 100}],
          "placement": {"origin": [-50, -50, 20], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})");
    WriteModel("pin.prt", R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
      "box": {"min": [-4, -4, -100], "max": [4, 4, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PIN",
                    "solid": {"kind": "cylinder", "base": [0, 0, -100], "diameter": 8, "length": 100}}]})");
    WriteModel("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly",
      "features": [{"id": 40, "type": "component", "name": "PLATE", "component": {"model": "plate.prt",
        "placement": {"origin": [10, 20, 0], "x": [0, 1, 0], "y": [-1, 0, 0], "z": [0, 0, 1]}}}]})");
    ASSERT_EQ(session().RetrieveModel("mold", host::ModelType::Assembly, &mold_), host::kOk);
    plate_ = session().FindModel("plate", host::ModelType::Part);
    ASSERT_EQ(session().RetrieveModel("pin", host::ModelType::Part, &pin_), host::kOk);
    ASSERT_NE(plate_, nullptr);
    ASSERT_NE(pin_, nullptr);
  }

  // A pin whose top stands at (x, y, z) of the plate's frame, placed in the mold.
  host::ModelPath PinAt(double x, double y, double z) {
    const host::Feature* f = mold_->AddFeature(host::feature_type::kComponent, "PIN", [&](host::Feature* made) {
      made->component = std::make_unique<host::Component>();
      made->component->model = pin_;
      made->component->model_name = pin_->FileName();
      made->component->placement.origin = {10 - y, 20 + x, z};  // the plate's placement
      made->component->placed = true;
    });
    return {mold_, {f->id}};
  }

  host::Model* mold_ = nullptr;
  host::Model* plate_ = nullptr;
  host::Model* pin_ = nullptr;
};

TEST_F(LocalInterference, APinSharesWithThePlatePieceWhatItSharesWithTheWholePlate) {
  const double disc = kPi * 16;
  const struct {
    const char* what;
    double x, y, z;
    double volume;  // what the pin shares with the plate
  } cases[] = {
      {"a pin in its hole", 50, 0, 20, 0},
      {"a pin in steel", -20, 0, 20, disc * 60},
      {"a pin half over the hole's edge", 54, 0, 20, (disc - Lens(4, 4)) * 60},
      {"a pin on the pocket's floor, touching its wall", -36, 80, 70, 0},
      {"a pin across the pocket's wall", -40, 80, 70, disc / 2 * 30},
      {"a pin in the ejector's cut", -50, -50, 20, 0},
      {"a pin half in the ejector's cut", -46, -50, 20, (disc - Lens(4, 4)) * 60},
      {"a pin touching the plate's side", 104, 0, 20, 0},
      {"a pin between two holes of the row, clear of both", -50, -130, 20, disc * 60},
  };
  const host::Occurrence plate{{mold_, {40}}, nullptr};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const host::Occurrence pin{PinAt(c.x, c.y, c.z), nullptr};
    std::vector<host::Interference> found;
    ASSERT_EQ(host::ComputeInterference(plate, pin, &found), host::kOk);
    // The whole solids, as a clash check reads them.
    solid::Placed whole_plate, whole_pin;
    ASSERT_TRUE(host::PlacedSolidOf(plate.path, &whole_plate));
    ASSERT_TRUE(host::PlacedSolidOf(pin.path, &whole_pin));
    const solid::Overlap whole = solid::CommonVolume(whole_plate, whole_pin);
    ASSERT_TRUE(whole.failure.empty()) << whole.failure;
    if (c.volume == 0) {
      EXPECT_TRUE(found.empty()) << found[0].volume;
      EXPECT_LE(whole.volume, solid::kClashVolume);
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].volume, c.volume, 1e-6 * c.volume);
    EXPECT_NEAR(found[0].volume, whole.volume, 1e-6 * c.volume);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(found[0].overlap.min[k], whole.where.min[k], 1e-6) << k;
      EXPECT_NEAR(found[0].overlap.max[k], whole.where.max[k], 1e-6) << k;
    }
  }
}

// What the search measures without the modeller (a round part's sections against a plate made
// of boxes near it, two round parts on parallel axes with the bores their last cuts make, a
// quilt's space against boxes) is what the whole solids share, and where; a case it cannot
// tell (a box's side or a round tool across a section, rims crossing on a leaning axis) goes to
// the modeller and still gives the whole solids' answer.
class MeasuredOnSections : public LocalInterference {
 protected:
  void SetUp() override {
    LocalInterference::SetUp();
    // A bush of 20 around the z axis, 100 long below its top; a tube of 30 with a bore of 16.
    WriteModel("bush.prt", R"({"format": "tarnis-model 1", "name": "bush", "type": "part",
      "box": {"min": [-10, -10, -100], "max": [10, 10, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "BUSH",
                    "solid": {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": 20, "length": 100}}]})");
    WriteModel("tube.prt", R"({"format": "tarnis-model 1", "name": "tube", "type": "part",
      "box": {"min": [-15, -15, -50], "max": [15, 15, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "TUBE",
                    "solid": {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": 30, "length": 50}},
        {"id": 2, "type": "hole", "name": "BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
          "diameter": 16}}]})");
    // A pin of 12 and 8 from 50 below its top, with a shank of 6 on it, 20 long; and the same
    // shank standing 5 above it, which its build cannot join (the part is the pin alone).
    for (const auto& [name, start] : {std::pair{"jointed", 0}, std::pair{"parted", 5}})
      WriteModel(std::string(name) + ".prt", R"({"format": "tarnis-model 1", "name": ")" + std::string(name) +
                                                 R"(", "type": "part",
        "box": {"min": [-6, -6, -50], "max": [6, 6, 25]},
        "features": [{"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped", "base": [0, 0, -50],
          "axis": [0, 0, 1], "steps": [[12, 20], [8, 30]]}},
          {"id": 2, "type": "protrusion", "name": "SHANK", "solid": {"kind": "cylinder", "base": [0, 0, )" +
                                                 std::to_string(start) + R"(], "diameter": 6, "length": 20}}]})");
    for (const char* name : {"bush", "tube", "jointed", "parted"}) {
      host::Model* model = nullptr;
      ASSERT_EQ(session().RetrieveModel(name, host::ModelType::Part, &model), host::kOk);
      models_[name] = model;
    }
  }

  // A component of `model` whose frame stands at `at` of the mold, its z axis along `z` (its x
  // axis along the mold's x, or along the mold's z for a part lying down).
  host::ModelPath Place(host::Model* model, const host::Vec3& at, const host::Vec3& z = {0, 0, 1}) {
    const auto fill = [&](host::Feature* made) {
      made->component = std::make_unique<host::Component>();
      made->component->model = model;
      made->component->model_name = model->FileName();
      made->component->placement.origin = at;
      const host::Vec3 x = z[2] == 0 ? host::Vec3{0, 0, 1} : host::Vec3{1, 0, 0};
      made->component->placement.x = x;
      made->component->placement.y = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
      made->component->placement.z = z;
      made->component->placed = true;
    };
    const host::Feature* f = mold_->AddFeature(host::feature_type::kComponent, model->DisplayName(), fill);
    return {mold_, {f->id}};
  }

  // The answer of the search against that of the whole solids (the space of a quilt as its box).
  // Where the rims of two cylinders cross at an angle, the modeller's solid follows their curve
  // of intersection only closely: given the `exact` volume, the search must find it and the
  // whole solids come within 1e-4 of it.
  void ExpectTheWholeAnswer(const host::Occurrence& first, const host::Occurrence& second, bool shares,
                            double exact = 0) {
    std::vector<host::Interference> found;
    ASSERT_EQ(host::ComputeInterference(first, second, &found), host::kOk);
    solid::Placed whole[2];
    const host::Occurrence* sides[2] = {&first, &second};
    for (int k = 0; k < 2; ++k) {
      if (sides[k]->extent) {
        solid::Box space;
        space.min = sides[k]->extent->min;
        space.max = sides[k]->extent->max;
        space.empty = false;
        host::Transform at;
        ASSERT_TRUE(host::FollowPath(sides[k]->path, nullptr, &at));
        whole[k] = {solid::MakeBox(space), host::FrameOf(at)};
      } else {
        ASSERT_TRUE(host::PlacedSolidOf(sides[k]->path, &whole[k]));
      }
    }
    const solid::Overlap overlap = solid::CommonVolume(whole[0], whole[1]);
    ASSERT_TRUE(overlap.failure.empty()) << overlap.failure;
    if (!shares) {
      EXPECT_TRUE(found.empty()) << found[0].volume;
      EXPECT_LE(overlap.volume, solid::kClashVolume);
      return;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].volume, overlap.volume, (exact > 0 ? 1e-4 : 1e-6) * overlap.volume);
    if (exact > 0) {
      EXPECT_NEAR(found[0].volume, exact, 1e-9 * exact);
    }
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(found[0].overlap.min[k], overlap.where.min[k], 1e-6) << k;
      EXPECT_NEAR(found[0].overlap.max[k], overlap.where.max[k], 1e-6) << k;
    }
  }

  std::map<std::string, host::Model*> models_;
};

TEST_F(MeasuredOnSections, RoundPartsAndPlatesShareWhatTheWholeSolidsShare) {
  const host::Occurrence plate{{mold_, {40}}, nullptr};
  // The mold's frame: the plate's (x, y) stands at (10 - y, 20 + x).
  const struct {
    const char* what;
    const char* model;
    host::Vec3 at, z;
    bool shares;
  } cases[] = {
      {"a bush in steel, its top above the plate", "bush", {10, 20, 30}, {0, 0, 1}, true},
      {"a bush reaching into the pocket from below", "bush", {10 - 80, 20, -20}, {0, 0, 1}, true},
      {"a bush standing in the pocket, its foot on the floor", "bush", {10 - 80, 20, 70}, {0, 0, 1}, false},
      {"a bush across the plate's side", "bush", {10 - 150, 20, 30}, {0, 0, 1}, true},
      {"a bush beside the plate, touching its side", "bush", {10 - 160, 20, 30}, {0, 0, 1}, false},
      {"a bush around the hole of 8", "bush", {10, 20 + 50, 30}, {0, 0, 1}, true},
      {"a bush across the pocket's wall", "bush", {10 - 110, 20, 30}, {0, 0, 1}, true},
      {"a bush lying along the plate's x, in steel", "bush", {10 + 20, 20 - 40, -30}, {0, -1, 0}, true},
      {"a tube in steel", "tube", {10 + 60, 20 - 60, 10}, {0, 0, 1}, true},
      {"a pin with its shank, in steel", "jointed", {10, 20, -10}, {0, 0, 1}, true},
      {"a pin with its shank, turned down into the hole of 8", "jointed", {10, 20 + 50, -25}, {0, 0, -1}, false},
      {"a pin whose shank stands apart, in steel", "parted", {10, 20, -10}, {0, 0, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheWholeAnswer(plate, {Place(models_[c.model], c.at, c.z), nullptr}, c.shares);
  }
}

TEST_F(MeasuredOnSections, RoundPartsOnParallelAxesShareWhatTheirSolidsShare) {
  const host::Occurrence bush{Place(models_["bush"], {0, 0, 0}), nullptr};
  const host::Occurrence tube{Place(models_["tube"], {300, 0, 0}), nullptr};
  const host::Vec3 leaning{0, 0.6, 0.8};
  const host::Occurrence leaning_bush{Place(models_["bush"], {-300, 0, 0}, leaning), nullptr};
  const struct {
    const char* what;
    const host::Occurrence* around;
    host::Vec3 at, z;
    bool shares;
  } cases[] = {
      {"a pin inside the bush, higher", &bush, {3, -2, 40}, {0, 0, 1}, true},
      {"a pin inside the bush, turned the other way", &bush, {3, -2, -90}, {0, 0, -1}, true},
      {"a pin touching the bush from outside", &bush, {14, 0, 20}, {0, 0, 1}, false},
      {"a pin across the bush's side", &bush, {12, 0, 20}, {0, 0, 1}, true},
      {"a pin across the side of a leaning bush, leaning alike", &leaning_bush, {-300 + 12, 0, 0}, leaning, true},
      {"a pin in the tube's bore", &tube, {302, 0, 20}, {0, 0, 1}, false},
      {"a pin in the tube's wall", &tube, {300 + 11.5, 0, 20}, {0, 0, 1}, true},
      {"a pin across the tube's outer rim", &tube, {300, 13, 20}, {0, 0, 1}, true},
      {"a pin across the rim of the tube's bore", &tube, {300 - 6, 0, 20}, {0, 0, 1}, true},
      {"a pin turned the other way, its end across the tube's rims", &tube, {300, -11.5, -30}, {0, 0, -1}, true},
      {"a pin clear of the tube", &tube, {300 + 19, 0, 20}, {0, 0, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheWholeAnswer(*c.around, {Place(pin_, c.at, c.z), nullptr}, c.shares);
  }
}

// A part of round bodies on axes of their own (a shank of 24 along x and an eye of 90 across
// it, as an eyebolt) and a pin standing up beside it, within its box: apart, the bodies tell it
// without the modeller; through the shank, the modeller measures.
TEST_F(MeasuredOnSections, RoundBodiesOnCrossingAxesShareWhatTheirSolidsShare) {
  WriteModel("eye.prt", R"({"format": "tarnis-model 1", "name": "eye", "type": "part",
    "box": {"min": [0, -45, -12], "max": [115, 45, 12]},
    "features": [{"id": 1, "type": "protrusion", "name": "SHANK",
                  "solid": {"kind": "cylinder", "base": [0, 0, 0], "axis": [1, 0, 0], "diameter": 24, "length": 36}},
      {"id": 2, "type": "protrusion", "name": "EYE",
       "solid": {"kind": "cylinder", "base": [70, 0, -9], "axis": [0, 0, 1], "diameter": 90, "length": 18}}]})");
  host::Model* eye = nullptr;
  ASSERT_EQ(session().RetrieveModel("eye", host::ModelType::Part, &eye), host::kOk);
  const host::Occurrence bolt{Place(eye, {500, 0, 0}), nullptr};
  const struct {
    const char* what;
    host::Vec3 at;
    bool shares;
  } cases[] = {
      {"a pin beside the shank, clear of the eye", {510, 30, -20}, false},
      {"a pin through the shank", {510, 10, -20}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheWholeAnswer(bolt, {Place(models_["jointed"], c.at), nullptr}, c.shares);
  }
}

TEST_F(MeasuredOnSections, AQuiltsSpaceSharesWithAPlateWhatItsBoxShares) {
  const host::Occurrence plate{{mold_, {40}}, nullptr};
  const struct {
    const char* what;
    host::Box space;  // in the pin's frame, which stands at the mold's origin
    bool shares;
  } cases[] = {
      {"a space in steel", {true, {-20, -20, -50}, {-10, -10, 10}}, true},
      {"a space across the pocket's floor", {true, {-80, 0, -40}, {-60, 40, -10}}, true},
      {"a space inside the pocket", {true, {-90 + 5, -10, -25}, {-90 + 25, 10, -5}}, false},
      {"a space across the hole of 8", {true, {10 - 6, 20 + 44, -50}, {10 + 6, 20 + 56, -10}}, true},
      {"a space above the plate", {true, {-20, -20, 0}, {20, 20, 30}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheWholeAnswer(plate, {Place(pin_, {0, 0, 0}), &c.space}, c.shares);
  }
}

// A quilt whose feature describes a space of round bodies on one axis (an ejector's holes with
// their clearances) is measured on its sections against a plate of boxes and round cuts and
// against a round part: each answer, volume and box, is the one the modeller gives for the
// same space solid, and the space's solid is one for every part of the same bodies.
TEST_F(MeasuredOnSections, AQuiltsSpaceOfRoundSectionsSharesWhatItsSolidShares) {
  // A clearance of 6 for the shank from 50 below the top, a head's of 12 below it.
  const std::string space = R"({"kind": "space", "bodies": [
      {"kind": "cylinder", "base": [0, 0, -55], "axis": [0, 0, 1], "diameter": 12, "length": 5},
      {"kind": "cylinder", "base": [0, 0, -50], "axis": [0, 0, 1], "diameter": 6, "length": 50}]})";
  for (const char* name : {"spaced", "spaced2"})
    WriteModel(std::string(name) + ".prt", R"({"format": "tarnis-model 1", "name": ")" + std::string(name) +
                                               R"(", "type": "part", "box": {"min": [-2, -2, -55], "max": [2, 2, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "cylinder",
        "base": [0, 0, -55], "diameter": 4, "length": 55}},
        {"id": 12, "type": "datum_quilt", "name": "CUT_QUILT", "items": [{"id": 13, "type": "quilt",
          "name": "CUT_QUILT"}], "solid": )" + space + "}]}");
  host::Model* spaced[2] = {nullptr, nullptr};
  ASSERT_EQ(session().RetrieveModel("spaced", host::ModelType::Part, &spaced[0]), host::kOk);
  ASSERT_EQ(session().RetrieveModel("spaced2", host::ModelType::Part, &spaced[1]), host::kOk);
  // The space as the host's interference reads it: its solid, its box and its sections.
  auto occurrence = [&](host::Model* part, const host::ModelPath& path) {
    host::Occurrence o{path, nullptr};
    const host::GeomItem* quilt = part->FindItem(13);
    EXPECT_TRUE(quilt && host::QuiltSpaceSolid(part, *quilt, &o.space, &o.extent, &o.rounds));
    return o;
  };
  {
    const host::Occurrence one = occurrence(spaced[0], {mold_, {}}), two = occurrence(spaced[1], {mold_, {}});
    ASSERT_TRUE(one.rounds);
    EXPECT_TRUE(one.space.SameAs(two.space));
    EXPECT_EQ(one.rounds->sections.size(), 2u);
  }
  // A plate 40 thick below its top face with a blind hole of 10, 10 deep, at (70, 9) and a
  // blind hole of 12 along x from its side at (100, 0), 30 below the face, 60 deep; it stands
  // at (0, 400, 0) of the mold.
  WriteModel("crossed.prt", R"({"format": "tarnis-model 1", "name": "crossed", "type": "part",
    "box": {"min": [-100, -100, -40], "max": [100, 100, 0]},
    "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
      {"id": 2, "type": "hole", "name": "BLIND", "solid": {"kind": "hole", "at": [[70, 9, 0]], "diameter": 10,
        "through": false, "depth": 10}},
      {"id": 3, "type": "hole", "name": "SIDE", "solid": {"kind": "hole", "at": [[100, 0, -30]],
        "direction": [-1, 0, 0], "diameter": 12, "through": false, "depth": 60}}]})");
  host::Model* crossed_model = nullptr;
  ASSERT_EQ(session().RetrieveModel("crossed", host::ModelType::Part, &crossed_model), host::kOk);
  const host::Occurrence crossed{Place(crossed_model, {0, 400, 0}), nullptr};
  const host::Occurrence plate{{mold_, {40}}, nullptr};
  const host::Occurrence tube{Place(models_["tube"], {300, 0, 0}), nullptr};
  // The plate's (x, y) stands at (10 - y, 20 + x) of the mold.
  const struct {
    const char* what;
    const host::Occurrence* other;
    host::Vec3 at;
    bool shares;
    double exact = 0;  // where the modeller follows a curve where rims cross only closely (ExpectTheWholeAnswer)
  } cases[] = {
      {"a space in steel", &plate, {10, 20, 0}, true},
      {"a space around the hole of 8 on its axis", &plate, {10, 20 + 50, 0}, true},
      {"a space taking the rim of the hole of 8", &plate, {10, 20 + 54, 0}, true},
      {"a space around an ejector's cut", &plate, {10 + 50, 20 - 50, 0}, true},
      {"a space above the plate", &plate, {10, 20, 100}, false},
      {"a space within the tube's wall, touching its outer rim", &tube, {312, 0, 0}, true},
      {"a space in the tube's bore", &tube, {302, 0, 0}, false},
      {"a space across the tube's outer rim", &tube, {300, 14, 0}, true},
      // The space's 6 along the plate's 40, 360 pi, less the lens of the blind hole's disc over
      // its 10 (the discs' centres 7 apart), less what the hole from the side crosses of it: the
      // integral from -1 to 5 of 4 sqrt(9 - (y - 2)^2) sqrt(36 - y^2) dy, 306.35015022588556.
      {"a space the blind hole takes the rim of, the hole from the side across it", &crossed, {70, 402, 0}, true,
       799.4390429555426},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const host::Occurrence on_sections = occurrence(spaced[0], Place(spaced[0], c.at));
    host::Occurrence by_the_modeller = on_sections;
    by_the_modeller.rounds.reset();
    std::vector<host::Interference> found, measured;
    bool known = false;
    ASSERT_EQ(host::ComputeInterferenceWithoutTheModeller(*c.other, on_sections, &found, &known), host::kOk);
    EXPECT_TRUE(known);  // told on the sections
    ASSERT_EQ(host::ComputeInterference(*c.other, by_the_modeller, &measured), host::kOk);
    ASSERT_EQ(found.size(), c.shares ? 1u : 0u);
    ASSERT_EQ(measured.size(), found.size());
    if (!c.shares) continue;
    EXPECT_NEAR(found[0].volume, measured[0].volume, (c.exact > 0 ? 1e-4 : 1e-6) * measured[0].volume);
    if (c.exact > 0) {
      EXPECT_NEAR(found[0].volume, c.exact, 1e-9 * c.exact);
    }
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(found[0].overlap.min[k], measured[0].overlap.min[k], 1e-6) << k;
      EXPECT_NEAR(found[0].overlap.max[k], measured[0].overlap.max[k], 1e-6) << k;
    }
  }
}

// Round parts standing in round cuts on their own axis (a screw in its counterbored hole, a pin
// in a tapped hole, in a countersunk hole, in an ejector's cut of a headed pin) are measured on
// their sections too, and so are those crossing a hole square to their axis within its length
// (a tapped hole from a plate's side); whatever crosses a round cut's rim, a tapered span or a
// hole's end across the axis still goes to the modeller. Every answer is the whole solids'.
class RoundPartsInRoundCuts : public MeasuredOnSections {
 protected:
  void SetUp() override {
    MeasuredOnSections::SetUp();
    // A plate 200 x 200 x 40 below its top face with: a counterbored hole of 13 (20, 13 deep)
    // at (0, 0); a tapped blind hole of M12 (its drill 10.25) 30 deep with a drill point at
    // (50, 0); a countersunk hole of 10 (20 at the face) at (-50, 0); the cut of a headed pin
    // of 4 (its head of 8 and 4 long at the plate's foot) at (0, 50); a blind hole of 12 along
    // x from the side at (100, -50), 20 below the face.
    WriteModel("holed.prt", R"({"format": "tarnis-model 1", "name": "holed", "type": "part",
      "box": {"min": [-100, -100, -40], "max": [100, 100, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
        {"id": 2, "type": "hole", "name": "SCREW_HOLE", "solid": {"kind": "hole", "at": [[0, 0, 0]],
          "diameter": 13, "form": "counterbored", "counterbore_diameter": 20, "counterbore_depth": 13}},
        {"id": 3, "type": "hole", "name": "TAPPED", "solid": {"kind": "hole", "at": [[50, 0, 0]], "diameter": 12,
          "thread_diameter": 12, "through": false, "depth": 30, "tip_angle": 118}},
        {"id": 4, "type": "hole", "name": "SUNK", "solid": {"kind": "hole", "at": [[-50, 0, 0]], "diameter": 10,
          "form": "countersunk", "countersink_diameter": 20, "countersink_angle": 90}},
        {"id": 5, "type": "cut", "name": "ASM_QUILT_CUT", "solid": {"kind": "quilt_cut",
          "bodies": [{"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, 1], "steps": [[8, 4], [4, 60]]}],
          "placement": {"origin": [0, 50, -40], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
        {"id": 6, "type": "hole", "name": "SIDE", "solid": {"kind": "hole", "at": [[100, -50, -20]],
          "direction": [-1, 0, 0], "diameter": 12, "through": false, "depth": 40}}]})");
    // A screw: its head of 18, 12 high, then its shank of 12, 60 long, below its top.
    WriteModel("screw.prt", R"({"format": "tarnis-model 1", "name": "screw", "type": "part",
      "box": {"min": [-9, -9, -72], "max": [9, 9, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "SCREW", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[18, 12], [12, 60]]}}]})");
    // A pin of 4 with a head of 8, 20 long, at its foot.
    WriteModel("headed.prt", R"({"format": "tarnis-model 1", "name": "headed", "type": "part",
      "box": {"min": [-4, -4, -100], "max": [4, 4, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "stepped", "base": [0, 0, 0],
        "axis": [0, 0, -1], "steps": [[4, 80], [8, 20]]}}]})");
    WriteModel("pin4.prt", R"({"format": "tarnis-model 1", "name": "pin4", "type": "part",
      "box": {"min": [-2, -2, -100], "max": [2, 2, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PIN",
                    "solid": {"kind": "cylinder", "base": [0, 0, -100], "diameter": 4, "length": 100}}]})");
    for (const char* name : {"holed", "screw", "pin4", "headed"}) {
      host::Model* model = nullptr;
      ASSERT_EQ(session().RetrieveModel(name, host::ModelType::Part, &model), host::kOk);
      models_[name] = model;
    }
    models_["pin"] = pin_;  // of 8
  }
};

TEST_F(RoundPartsInRoundCuts, ShareWhatTheWholeSolidsShare) {
  // The plate stands upside down at (500, 0, 0): its point (x, y, z) is the mold's
  // (500 + x, -y, -z); each round part stands turned the same way, its top at (x, y, z) of the plate.
  const host::Vec3 down{0, 0, -1};
  const host::Occurrence plate{Place(models_["holed"], {500, 0, 0}, down), nullptr};
  const struct {
    const char* what;
    const char* model;
    double x, y, z;
    bool shares;
    double exact = 0;  // where the whole solids only come close (ExpectTheWholeAnswer)
  } cases[] = {
      {"a screw in its counterbored hole, its head on the floor", "screw", 0, 0, -1, false},
      {"a screw standing higher in its hole", "screw", 0, 0, 5, false},
      {"a screw sunk below the counterbore's floor", "screw", 0, 0, -3, true},
      {"a screw 2 off its hole's axis", "screw", 2, 0, -1, true},
      {"a screw in steel", "screw", 0, -40, 0, true},
      {"a pin of 4 in the tapped hole, reaching into its drill point", "pin4", 50, 0, 0, true},
      {"a pin of 4 beside the tapped hole, clear of it", "pin4", 58, 0, 0, true},
      {"a pin of 4 below the countersink", "pin4", -50, 0, -6, false},
      {"a pin of 4 reaching into the countersink", "pin4", -50, 0, 0, false},
      {"a pin of 4 in the headed pin's cut", "pin4", 0, 50, 24, false},
      {"a pin of 8 in the headed pin's cut", "pin", 0, 50, 24, true},
      {"a pin of 4 across the hole along x", "pin4", 90, -50, 0, true},
      {"a pin of 8 across the hole along x", "pin", 80, -50, 0, true},
      // The pin's 40 mm in the plate, 160 pi, less what the hole takes: the integral from 3 to 6
      // of 4 sqrt(4 - (t - 5)^2) sqrt(36 - t^2) dt, 71.12073989744269.
      {"a pin of 4 half across the hole along x", "pin4", 90, -50 + 5, 0, true, 431.53408467692422},
      {"a pin of 4 beside the hole along x, clear of it", "pin4", 90, -50 + 9, 0, true},
      {"a pin of 4 beyond the bottom of the hole along x", "pin4", 57, -50, 0, true},
      {"a pin of 4 across the edge of the bottom of the hole along x", "pin4", 61, -50, 0, true},
      {"a pin of 4 ending in the hole along x", "pin4", 90, -50, 80, true},
      {"a headed pin across the hole along x, its head's step in the hole", "headed", 80, -50, 63, true},
      {"a pin of 4 in steel beside the counterbore", "pin4", 0, 15, 0, true},
      {"a pin of 8 in the counterbore, its foot on the floor", "pin", 0, 5, 87, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheWholeAnswer(plate, {Place(models_[c.model], {500 + c.x, -c.y, -c.z}, down), nullptr}, c.shares,
                         c.exact);
  }
}

// An eyebolt (a shank of 12, 18 long, and its collar of 20 along x; an eye of 30 lying flat
// beside the collar, 8 thick, with its bore of 14) screwed into a plate's side: its bodies are
// measured one by one on their sections where one alone shares steel with the plate and its
// eye's bore keeps clear of that; an eye reaching into the plate goes to the modeller. Each
// answer, and whether it is told without the modeller, is checked against the whole solids.
TEST_F(RoundPartsInRoundCuts, AnEyeboltInASideHoleSharesWhatTheWholeSolidsShare) {
  // The plate 200 x 200 x 40 below its top face: tapped side holes of M12 (drill 10.25) at y 0
  // and M10 (drill 8.5) at y 50, 30 deep, 20 below the face, into the side at x = 100.
  WriteModel("sided.prt", R"({"format": "tarnis-model 1", "name": "sided", "type": "part",
    "box": {"min": [-100, -100, -40], "max": [100, 100, 0]},
    "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
      {"id": 2, "type": "hole", "name": "M12", "solid": {"kind": "hole", "at": [[100, 0, -20]], "direction": [-1, 0, 0],
        "diameter": 12, "thread_diameter": 12, "through": false, "depth": 30, "tip_angle": 118}},
      {"id": 3, "type": "hole", "name": "M10", "solid": {"kind": "hole", "at": [[100, 50, -20]],
        "direction": [-1, 0, 0], "diameter": 10, "thread_diameter": 10, "through": false, "depth": 30,
        "tip_angle": 118}}]})");
  WriteModel("eyebolt.prt", R"({"format": "tarnis-model 1", "name": "eyebolt", "type": "part",
    "box": {"min": [-18, -15, -10], "max": [30, 15, 10]},
    "features": [{"id": 1, "type": "protrusion", "name": "EYEBOLT", "solid": {"kind": "stepped", "base": [-18, 0, 0],
      "axis": [1, 0, 0], "steps": [[12, 18], [20, 6]]}},
      {"id": 2, "type": "protrusion", "name": "EYE", "solid": {"kind": "extrusion", "origin": [15, 0, -4],
        "z": [0, 0, 1], "x": [1, 0, 0], "profile": "circle", "diameter": 30, "height": 8}},
      {"id": 3, "type": "hole", "name": "EYE_BORE", "solid": {"kind": "hole", "at": [[15, 0, -4]],
        "direction": [0, 0, 1], "diameter": 14}}]})");
  host::Model* plate_model = nullptr;
  host::Model* eyebolt = nullptr;
  ASSERT_EQ(session().RetrieveModel("sided", host::ModelType::Part, &plate_model), host::kOk);
  ASSERT_EQ(session().RetrieveModel("eyebolt", host::ModelType::Part, &eyebolt), host::kOk);
  const host::Occurrence plate{Place(plate_model, {-1000, 0, 0}), nullptr};
  const struct {
    const char* what;
    double x, y, z;  // where the eyebolt's seat stands in the plate's frame
    bool shares, told, beyond_the_thread;
  } cases[] = {
      {"in the tapped hole of its size, its eye touching the side", 100, 0, -20, true, true, false},
      {"in a tapped hole a size smaller", 100, 50, -20, true, true, true},
      {"in steel beside the holes", 100, -50, -20, true, true, true},
      {"standing off the side, its eye clear", 103, 0, -20, true, true, false},
      {"pushed 2 into the side, its eye in the steel too", 98, 0, -20, true, false, true},
      {"clear of the plate", 140, 0, -20, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const host::Occurrence bolt{Place(eyebolt, {-1000 + c.x, c.y, c.z}), nullptr};
    solid::Placed whole[2];
    ASSERT_TRUE(host::PlacedSolidOf(plate.path, &whole[0]));
    ASSERT_TRUE(host::PlacedSolidOf(bolt.path, &whole[1]));
    const solid::Overlap overlap = solid::CommonVolume(whole[0], whole[1]);
    ASSERT_TRUE(overlap.failure.empty()) << overlap.failure;
    EXPECT_EQ(overlap.volume > solid::kClashVolume, c.shares) << overlap.volume;
    // What the bodies tell, before a thread's room is left out, is what the whole solids share.
    std::vector<host::Interference> found;
    bool known = false;
    ASSERT_EQ(host::ComputeInterferenceWithoutTheModeller(plate, bolt, &found, &known), host::kOk);
    EXPECT_EQ(known, c.told);
    if (known && c.shares) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NEAR(found[0].volume, overlap.volume, 1e-6 * overlap.volume);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(found[0].overlap.min[k], overlap.where.min[k], 1e-6) << k;
        EXPECT_NEAR(found[0].overlap.max[k], overlap.where.max[k], 1e-6) << k;
      }
    } else if (known) {
      EXPECT_TRUE(found.empty());
    }
    // The interference, the thread's room left out, is the whole solids' so judged: a shank in
    // the tapped hole of its size shares nothing beyond it, one in a smaller hole does.
    host::Box where;
    where.valid = overlap.volume > solid::kClashVolume;
    where.min = overlap.where.min;
    where.max = overlap.where.max;
    host::Transform plate_at, bolt_at;
    ASSERT_TRUE(host::FollowPath(plate.path, nullptr, &plate_at));
    ASSERT_TRUE(host::FollowPath(bolt.path, nullptr, &bolt_at));
    const bool beyond_the_thread = where.valid && !host::InAThreadRoom(plate_model, plate_at, where) &&
                                   !host::InAThreadRoom(eyebolt, bolt_at, where);
    EXPECT_EQ(beyond_the_thread, c.beyond_the_thread);
    ASSERT_EQ(host::ComputeInterference(plate, bolt, &found), host::kOk);
    EXPECT_EQ(found.size(), beyond_the_thread ? 1u : 0u);
  }
}

// A ring (of 100, 15 thick, with its bore of 40 and two counterbored holes of 13, 20 for 12,
// off its axis, as a locating ring) and a screw on the axis of one of its holes or of its bore:
// one standing in them wherever the ring may have steel is told apart from the cuts' spans; one
// sunk past the counterbore's floor, off the axis, or in a hole too small goes to the modeller.
TEST_F(RoundPartsInRoundCuts, AScrewInARingsHolesSharesWhatTheWholeSolidsShare) {
  WriteModel("ring.prt", R"({"format": "tarnis-model 1", "name": "ring", "type": "part",
    "box": {"min": [-50, -50, -15], "max": [50, 50, 0]},
    "features": [{"id": 1, "type": "protrusion", "name": "RING", "solid": {"kind": "cylinder", "base": [0, 0, -15],
      "axis": [0, 0, 1], "diameter": 100, "length": 15}},
      {"id": 2, "type": "hole", "name": "RING_BORE", "solid": {"kind": "hole", "at": [[0, 0, 0]], "diameter": 40}},
      {"id": 3, "type": "hole", "name": "SCREW_HOLES", "solid": {"kind": "hole", "at": [[35, 0, 0], [-35, 0, 0]],
        "diameter": 13, "form": "counterbored", "counterbore_diameter": 20, "counterbore_depth": 12}}]})");
  host::Model* ring = nullptr;
  ASSERT_EQ(session().RetrieveModel("ring", host::ModelType::Part, &ring), host::kOk);
  const host::Occurrence around{Place(ring, {0, 0, -500}), nullptr};
  const struct {
    const char* what;
    const char* model;
    double x, y, z;  // the screw's top in the ring's frame
    bool shares, told;
  } cases[] = {
      {"a screw in its counterbored hole, its head flush", "screw", 35, 0, 0, false, true},
      {"a screw in the other hole, standing higher", "screw", -35, 0, 4, false, true},
      {"a screw in the ring's bore", "screw", 0, 0, 0, false, true},
      {"a pin of 12 in the counterbore, its foot on the floor", "jointed", 35, 0, -12 + 50, false, true},
      {"a screw sunk 1 below the counterbore's floor", "screw", 35, 0, -1, true, false},
      {"a screw 2 off its hole's axis", "screw", 37, 0, 0, true, false},
      {"a bush of 20 down the counterbore and into the hole of 13", "bush", 35, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const host::Occurrence screw{Place(models_[c.model], {c.x, c.y, -500 + c.z}), nullptr};
    std::vector<host::Interference> found;
    bool known = false;
    ASSERT_EQ(host::ComputeInterferenceWithoutTheModeller(around, screw, &found, &known), host::kOk);
    EXPECT_EQ(known, c.told);
    ExpectTheWholeAnswer(around, screw, c.shares);
  }
}

// A cut added after the search read the plate is seen by the next search: the pin that stood in
// steel stands in its cut.
TEST_F(LocalInterference, ACutAddedToThePlateIsSeenByTheNextSearch) {
  const host::Occurrence plate{{mold_, {40}}, nullptr};
  const host::Occurrence pin{PinAt(20, 20, 20), nullptr};
  std::vector<host::Interference> found;
  ASSERT_EQ(host::ComputeInterference(plate, pin, &found), host::kOk);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].volume, kPi * 16 * 60, 1e-6);
  std::string bodies;
  ASSERT_TRUE(host::BodiesOfPart(pin_, &bodies));
  host::Transform at;
  at.origin = {20, 20, 20};
  plate_->AddFeature(host::feature_type::kCut, "ASM_QUILT_CUT",
                     [&](host::Feature* f) { f->solid = host::QuiltCutDescription(bodies, at); });
  ASSERT_EQ(host::ComputeInterference(plate, pin, &found), host::kOk);
  EXPECT_TRUE(found.empty());
  // The whole plate lost the pin's volume.
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate_).shape),
              200 * 300 * 60 - 80 * 60 * 30 - kPi * 16 * 60 * 3 - kPi * 25 * 60 * 4, 1e-3);
}

}  // namespace

}  // namespace interference_test
