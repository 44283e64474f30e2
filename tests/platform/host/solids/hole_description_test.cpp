// The one description of a part's holes, made from its features: each hole from the face it is
// machined from, its steps in order from there with their depths, the pieces of a cut that
// stand in another cut's opening with no steel round them left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "host/drawings/drawing_sizes.h"
#include "host/files/model_file.h"
#include "host/solids/hole_description.h"
#include "host/solids/solids.h"

namespace hole_description_test {

// A 200 x 300 x 50 plate: a 100 x 100 pocket 20 deep in its top face at its middle; a guide
// bush's hole counterbored from the back; a tapped hole from the pocket's floor, drilled past its
// thread; an ejector's cut of its fitted length and clearance through the pocket and the plate;
// an inclined hole through the plate; a bore wider at both faces than between them.
const char kPlate[] = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "box": {"min": [-100, -150, 0], "max": [100, 150, 50]},
  "features": [{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
    {"id": 2, "type": "cut", "name": "POCKET", "solid": {"kind": "pocket", "origin": [0, 0, 50], "z": [0, 0, -1],
                                                      "width": 100, "length": 100, "depth": 20, "fit": "H7"}},
    {"id": 3, "type": "hole", "name": "GP_HOLES", "solid": {"kind": "hole", "at": [[-80, -120, 0]], "direction": [0, 0, 1],
      "diameter": 20, "form": "counterbored", "counterbore_diameter": 30, "counterbore_depth": 6, "fit": "H7"}},
    {"id": 4, "type": "hole", "name": "TAPPED", "solid": {"kind": "hole", "at": [[30, 30, 30]], "diameter": 8,
      "thread_diameter": 8, "thread_depth": 12, "through": false, "depth": 15}},
    {"id": 5, "type": "cut", "name": "EJECTOR", "solid": {"kind": "quilt_cut", "bodies": [
      {"kind": "cylinder", "base": [0, -30, 35], "axis": [0, 0, 1], "diameter": 4, "length": 15, "fit": "H7"},
      {"kind": "cylinder", "base": [0, -30, -5], "axis": [0, 0, 1], "diameter": 5, "length": 40}]}},
    {"id": 6, "type": "hole", "name": "INCLINED", "solid": {"kind": "hole", "at": [[70, 0, 50]],
      "direction": [0, 0.25881904510252074, -0.9659258262890683], "diameter": 10}},
    {"id": 7, "type": "hole", "name": "BOTH", "solid": {"kind": "hole", "at": [[-80, 100, 50]],
      "direction": [0, 0, -1], "diameter": 10}},
    {"id": 8, "type": "hole", "name": "TOP_SEAT", "solid": {"kind": "hole", "at": [[-80, 100, 50]],
      "diameter": 20, "through": false, "depth": 5}},
    {"id": 9, "type": "hole", "name": "BACK_SEAT", "solid": {"kind": "hole", "at": [[-80, 100, 0]], "direction": [0, 0, 1],
      "diameter": 20, "through": false, "depth": 5}}]})";

struct Expected {
  solid::Vec3 entry;
  host::HoleFace face;
  double floor;
  std::vector<std::pair<double, double>> steps;  // diameter, depth (0: through)
};

const host::HoleDescription* At(const std::vector<host::HoleDescription>& holes, const solid::Vec3& entry) {
  for (const host::HoleDescription& h : holes)
    if (solid::Length(solid::Subtract(h.entry, entry)) < 0.01) return &h;
  return nullptr;
}

TEST(HoleDescriptions, EachHoleFromTheFaceItIsMachinedFromItsStepsWhereTheyHaveSteel) {
  host::Model plate;
  std::string error;
  ASSERT_TRUE(host::ParseModel(kPlate, &plate, &error)) << error;
  const solid::Shape& shape = host::SolidOfPart(&plate).shape;
  ASSERT_FALSE(shape.IsNull());
  const solid::Box box = solid::BoundingBox(shape);
  const host::SolidSteel steel(shape);
  const std::vector<host::HoleDescription> holes = host::DescribeHoles(&plate, box, &steel);
  const Expected expected[] = {
      // The counterbore from the back, where it is, the bush's bore through.
      {{-80, -120, 0}, host::HoleFace::Back, 0, {{30, 6}, {20, 0}}},
      // From the pocket's floor, 20 below the top face: the thread 12 deep, its drill 15.
      {{30, 30, 30}, host::HoleFace::Top, 20, {{8, 12}, {6.8, 15}}},
      // The ejector's fitted length stands in the pocket's air: only its clearance has steel,
      // from the pocket's floor through.
      {{0, -30, 30}, host::HoleFace::Top, 0 + 20, {{5, 0}}},
      {{70, 0, 50}, host::HoleFace::Top, 0, {{10, 0}}},
      // Wider at both faces: a hole from each, meeting at the narrowest.
      {{-80, 100, 50}, host::HoleFace::Top, 0, {{20, 5}, {10, 0}}},
      {{-80, 100, 0}, host::HoleFace::Back, 0, {{20, 5}}},
  };
  EXPECT_EQ(holes.size(), std::size(expected));
  for (const Expected& e : expected) {
    SCOPED_TRACE(std::to_string(e.entry[0]) + " " + std::to_string(e.entry[1]) + " " + std::to_string(e.entry[2]));
    const host::HoleDescription* h = At(holes, e.entry);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->face, e.face);
    EXPECT_NEAR(h->floor_depth, e.floor, 1e-6);
    std::string steps;
    for (const host::HoleStep& st : h->steps) steps += " " + std::to_string(st.diameter) + "/" + std::to_string(st.depth);
    ASSERT_EQ(h->steps.size(), e.steps.size()) << steps;
    for (size_t k = 0; k < e.steps.size(); ++k) {
      EXPECT_NEAR(h->steps[k].diameter, e.steps[k].first, 1e-6) << k;
      if (e.steps[k].second > 0) EXPECT_NEAR(h->steps[k].depth, e.steps[k].second, 1e-6) << k;
      EXPECT_EQ(h->steps[k].through, e.steps[k].second == 0) << k;
    }
  }
  const host::HoleDescription* tapped = At(holes, {30, 30, 30});
  ASSERT_NE(tapped, nullptr);
  EXPECT_EQ(tapped->steps[0].kind, host::HoleStepKind::Thread);
  EXPECT_EQ(tapped->steps[0].thread, "M8");
  EXPECT_NEAR(tapped->steps[0].drill, 6.8, 1e-9);
  EXPECT_EQ(host::HoleStepsText(tapped->steps, nullptr), "M8 深12 / 钻Ø6.8 深15");
  const host::HoleDescription* inclined = At(holes, {70, 0, 50});
  ASSERT_NE(inclined, nullptr);
  EXPECT_NEAR(inclined->Inclination(), 15, 1e-6);
  // The fits: the bush's bore, not its counterbore.
  const host::HoleDescription* bush = At(holes, {-80, -120, 0});
  ASSERT_NE(bush, nullptr);
  EXPECT_EQ(bush->steps[0].kind, host::HoleStepKind::Counterbore);
  EXPECT_EQ(bush->steps[0].fit, "");
  EXPECT_EQ(bush->steps[1].fit, "H7");

  // Without the solid, a piece inside another cut's opening is taken for air all the same.
  const std::vector<host::HoleDescription> by_features = host::DescribeHoles(&plate, box);
  EXPECT_EQ(by_features.size(), holes.size());
  const host::HoleDescription* ejector = At(by_features, {0, -30, 30});
  ASSERT_NE(ejector, nullptr);
  EXPECT_EQ(ejector->steps.size(), 1u);

  // The sheet's callouts of them: the face, the floor's depth, the lean, each step.
  std::vector<std::string> callouts;
  for (const host::HoleKind& kind : host::SizesOfPart(&plate).kinds) callouts.push_back(kind.callout);
  std::sort(callouts.begin(), callouts.end());
  EXPECT_EQ(callouts, (std::vector<std::string>{"Ø20 深5 / Ø10 通; 背面 Ø20 深5", "斜15° 倾向+Y Ø10 通",
                                                 "槽底(深20) M8 深12 / 钻Ø6.8 深15", "槽底(深20) Ø5 通",
                                                 "背面 沉孔Ø30 深6 / Ø20H7 通"}));
}

}  // namespace hole_description_test
