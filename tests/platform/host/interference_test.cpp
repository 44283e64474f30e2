// The interference of two placed parts reads a plate whose features end in cuts only near the
// pin it is measured against. What it finds must be what the whole solids share: a table of
// pins around a plate with a pocket, a drilled hole and an ejector's cut (the base solids of a
// pin, the last feature), the plate turned and moved in the assembly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/interference.h"
#include "host/solids.h"
#include "host/status.h"
#include "solid/shape.h"
#include "support/session_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The area two circles of radius r share, their centres d apart.
double Lens(double r, double d) { return 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d); }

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
    host::Feature* f = mold_->AddFeature(host::feature_type::kComponent, "PIN");
    f->component = std::make_unique<host::Component>();
    f->component->model = pin_;
    f->component->model_name = pin_->FileName();
    f->component->placement.origin = {10 - y, 20 + x, z};  // the plate's placement
    f->component->placed = true;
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
  plate_->AddFeature(host::feature_type::kCut, "ASM_QUILT_CUT")->solid = host::QuiltCutDescription(bodies, at);
  ASSERT_EQ(host::ComputeInterference(plate, pin, &found), host::kOk);
  EXPECT_TRUE(found.empty());
  // The whole plate lost the pin's volume.
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate_).shape),
              200 * 300 * 60 - 80 * 60 * 30 - kPi * 16 * 60 * 3 - kPi * 25 * 60 * 4, 1e-3);
}

}  // namespace
