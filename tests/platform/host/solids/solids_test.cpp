// A part's solid as its model file describes it: the reader's refusals, a plate's holes and
// pocket worked out from its dimensions, a failed feature, the outline block of a part
// that describes no solid, the cut of a quilt that closes off components' solids, and a
// plate's cuts judged from their tools.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "designer/designer.h"
#include "host/drawings/drawing_sizes.h"
#include "host/model/geometry.h"
#include "host/solids/mass.h"
#include "host/files/model_file.h"
#include "host/solids/part_holes.h"
#include "host/solids/part_soundness.h"
#include "host/solids/solid_plans.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "solid/shape.h"
#include "solid/soundness.h"
#include "support/session_fixture.h"

namespace solids_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string PartWith(const std::string& features, const std::string& dimensions = "[]") {
  return R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
             "box": {"min": [-100, -150, 0], "max": [100, 150, 50]},
             "features": )" +
         features + R"(, "dimensions": )" + dimensions + "}";
}

TEST(PartSolids, TheReaderRefusesADescriptionWithThePlaceAndTheReason) {
  const struct {
    const char* feature;
    const char* reason;
  } cases[] = {
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "sphere"}})", "unknown solid kind \"sphere\""},
      {R"({"id": 1, "type": "protrusion", "solid": {"min": [0, 0, 0]}})", "a solid's \"kind\" is missing"},
      {R"({"id": 1, "type": "protrusion", "solid": [1, 2]})", "a solid is described by an object"},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": 10, "radius": 5}})",
       "features[0].solid: unknown key \"radius\""},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "diameter": 10}})", "a hole needs \"at\""},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0]], "diameter": 10}})",
       "features[0].solid.at: must be three numbers or expressions"},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [], "diameter": 10}})",
       "must be a list of 1 to 2000 points"},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": "d3 +"}})",
       "features[0].solid.diameter: the value \"d3 +\" does not work out"},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": 5, "form": "tapered"}})",
       "must be \"simple\", \"counterbored\" or \"countersunk\""},
      {R"({"id": 1, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": 5,
                                               "thread_diameter": 5, "thread_form": "whitworth"}})",
       "features[0].solid.thread_form: must be \"metric\" or \"pipe\""},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "pocket", "width": 10, "length": 10, "through": "yes!"}})",
       "features[0].solid.through"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "clamp_edge", "side": "+w", "face": "+z", "width": 5, "depth": 5}})",
       "features[0].solid.side: must be a side"},
      {R"({"id": 1, "type": "round", "solid": {"kind": "round", "edges": {"side": "+z", "along": "x"}, "radius": 2}})",
       "{\"side\"} alone"},
      {R"({"id": 1, "type": "round", "solid": {"kind": "round", "edges": {"along": "x", "all": true}, "radius": 2}})",
       "unknown key \"all\""},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "stepped", "steps": [[10, 5, 1]]}})",
       "a list of [diameter, length] steps"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "min": [0, 0, 0], "max": [1, 1, 1],
           "placement": {"origin": ["d0", 0, 0], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}})",
       "\"origin\" must be three numbers"},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "block", "when": [1]}})",
       "features[0].solid.when: must be true, false or an expression"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "min": [0, 0, 0], "max": [1, 1, 1],
           "profile": [[0, 0], [1, 0], [0, 1]]}})",
       "a quilt_cut needs \"min\" and \"max\" (a block), a \"profile\" or \"bodies\", one of them"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "profile": [[0, 0], [1, 0], [0, 1]],
           "bodies": [{"kind": "block", "min": [0, 0, 0], "max": [1, 1, 1]}]}})",
       "one of them"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut",
           "bodies": [{"kind": "hole", "at": [[0, 0, 0]], "diameter": 3}]}})",
       "features[0].solid.bodies[0]: a body is a block, a cylinder, a stepped cylinder or an extrusion"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "bodies": [{"kind": "cylinder", "length": 3}]}})",
       "features[0].solid.bodies[0]: a cylinder needs \"diameter\""},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "bodies": []}})", "a list of 1 to 64 base solids"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "min": [0, 0, 0]}})", "needs \"min\" and \"max\""},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "profile": [[0, 0], [1, 0]]}})",
       "a list of 3 to 200 [radius, along] points"},
      {R"({"id": 1, "type": "cut", "solid": {"kind": "quilt_cut", "profile": [[0, 0], [1, 0], [0]]}})",
       "a list of [radius, along] points"},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "profile": "polygon", "height": 5}})",
       "features[0].solid: a polygon's extrusion needs \"points\""},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "points": [[0, 0], [1, 0], [0, 1]],
           "height": 5}})",
       "features[0].solid: an extrusion's \"points\" go with the profile \"polygon\""},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "profile": "polygon",
           "points": [[0, 0], [1, 0]], "height": 5}})",
       "features[0].solid.points: must be a list of 3 to 400 [x, y] points"},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "profile": "polygon",
           "points": [[0, 0], [1, 0], [0, 1, 2]], "height": 5}})",
       "features[0].solid.points: must be a list of [x, y] points"},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "profile": "polygon",
           "points": [[0, 0], ["d1 *", 0], [0, 1]], "height": 5}})",
       "features[0].solid.points: the value \"d1 *\" does not work out"},
      {R"({"id": 1, "type": "protrusion", "solid": {"kind": "extrusion", "profile": "star", "height": 5}})",
       "must be \"rectangle\", \"circle\" or \"polygon\""},
  };
  for (const auto& c : cases) {
    host::Model m;
    std::string error;
    EXPECT_FALSE(host::ParseModel(PartWith(std::string("[") + c.feature + "]"), &m, &error)) << c.feature;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.feature << "\ngot: " << error;
  }
}

// A plate 200 x 300 x 50 (its box), four guide holes of d3 at +-d1, +-d2, the first two of
// them counterbored, a pocket of d4 x d5, d6 deep with corner radii, and a family of holes
// switched off by d7. A regeneration's new values change the solid.
const char* const kPlateFeatures = R"([
  {"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
  {"id": 2, "type": "hole", "name": "GP_HOLES",
   "solid": {"kind": "hole", "at": [["d1", "d2", 50], ["-d1", "d2", 50], ["-d1", "-d2", 50], ["d1", "-d2", 50]],
             "diameter": "d3"}},
  {"id": 3, "type": "hole", "name": "SCREW_HOLES",
   "solid": {"kind": "hole", "when": "d7", "at": [[0, 120, 50]], "diameter": 10}},
  {"id": 4, "type": "cut", "name": "POCKET",
   "solid": {"kind": "pocket", "origin": [0, 0, 50], "z": [0, 0, -1], "width": "d4", "length": "d5",
             "depth": "d6", "corner_radius": 5}}
])";
const char* const kPlateDimensions = R"([
  {"id": 10, "symbol": "d1", "value": 80, "feature": 2}, {"id": 11, "symbol": "d2", "value": 125, "feature": 2},
  {"id": 12, "symbol": "d3", "value": 20, "feature": 2}, {"id": 13, "symbol": "d4", "value": 100, "feature": 4},
  {"id": 14, "symbol": "d5", "value": 150, "feature": 4}, {"id": 15, "symbol": "d6", "value": 30, "feature": 4},
  {"id": 16, "symbol": "d7", "value": 0, "feature": 3}
])";

double Hole(double d, double depth) { return kPi * d * d / 4 * depth; }
double Pocket(double w, double l, double depth, double r) { return (w * l - (4 - kPi) * r * r) * depth; }

TEST(PartSolids, APlatesHolesAndPocketFollowItsDimensions) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &m, &error)) << error;
  const double block = 200.0 * 300 * 50;
  const host::PartSolid& first = host::SolidOfPart(&m);
  ASSERT_FALSE(first.shape.IsNull());
  EXPECT_TRUE(first.failures.empty());
  EXPECT_NEAR(solid::Volume(first.shape), block - 4 * Hole(20, 50) - Pocket(100, 150, 30, 5), 1e-3);

  // New values: wider holes, a deeper pocket, the screw hole switched on.
  testing_support::SetDimensionValue(&m, "d3", 25);
  testing_support::SetDimensionValue(&m, "d6", 40);
  testing_support::SetDimensionValue(&m, "d7", 1);
  const solid::Shape second = host::SolidOfPart(&m).shape;
  EXPECT_NEAR(solid::Volume(second),
              block - 4 * Hole(25, 50) - Pocket(100, 150, 40, 5) - Hole(10, 50), 1e-3);
  // Asked again with nothing changed, the same solid.
  EXPECT_TRUE(host::SolidOfPart(&m).shape.SameAs(second));
}

// A part's outline, kept with its plan while the part's revision stays (a search asks it of every
// component it passes), follows every write between two questions as a fresh copy's would.
TEST(PartSolids, APartsKeptOutlineFollowsEveryWriteAsAFreshCopys) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &m, &error)) << error;
  const auto grown = [&m](double top) {
    host::Box box = m.box();
    box.max[2] = top;
    m.SetBox(box);
  };
  const struct {
    const char* write;
    std::function<void()> make;
    double top;
  } writes[] = {
      {"none", [] {}, 50},
      {"the plate made thicker", [&] { grown(70); }, 70},
      {"a hole widened", [&] { testing_support::SetDimensionValue(&m, "d3", 25); }, 70},
      {"the plate made thinner", [&] { grown(40); }, 40},
      {"the plate's body suppressed", [&] { m.SetFeatureStatus(1, host::FeatureStatus::Suppressed); }, 40},
      {"its body resumed", [&] { m.SetFeatureStatus(1, host::FeatureStatus::Active); }, 40},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.write);
    w.make();
    const host::Box kept = host::SolidBox(m);
    const host::Box fresh = host::SolidBox(*host::CopyModel(m));
    ASSERT_TRUE(kept.valid);
    EXPECT_EQ(kept.min, fresh.min);
    EXPECT_EQ(kept.max, fresh.max);
    EXPECT_DOUBLE_EQ(kept.max[2], w.top);
  }
}

// A part's solid is kept by its descriptions' stamps, not their texts: a text written anew
// makes the solid anew (also a text written back as it was before), the same text written
// again keeps the stamp and the solid, and a copy of the model takes the stamps with the texts.
TEST(PartSolids, ThePartsSolidFollowsEveryTextItsDescriptionsAreGiven) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block",
                                             "min": [-100, -150, 0], "max": [100, 150, 50]}},
                                            {"id": 2, "type": "hole"}])"),
                               &m, &error))
      << error;
  const host::Feature* hole = m.FindFeature(2);
  ASSERT_NE(hole, nullptr);
  const double block = 200.0 * 300 * 50;
  auto drilled = [](int diameter) {
    return R"({"kind": "hole", "at": [[0, 0, 50]], "diameter": )" + std::to_string(diameter) + "}";
  };
  const struct {
    int diameter;  // 0: no description
    double volume;
  } steps[] = {{0, block}, {10, block - Hole(10, 50)}, {20, block - Hole(20, 50)}, {10, block - Hole(10, 50)},
               {0, block}};
  for (const auto& step : steps) {
    m.EditFeature(hole->id, [&](host::Feature& f) { f.solid = step.diameter ? drilled(step.diameter) : std::string(); });
    EXPECT_EQ(hole->solid.stamp() == 0, step.diameter == 0) << step.diameter;
    EXPECT_NEAR(solid::Volume(host::SolidOfPart(&m).shape), step.volume, 1e-3) << step.diameter;
  }
  m.EditFeature(hole->id, [&](host::Feature& f) { f.solid = drilled(20); });
  const solid::Shape drilled20 = host::SolidOfPart(&m).shape;
  const unsigned long long stamp = hole->solid.stamp();
  m.EditFeature(hole->id, [&](host::Feature& f) { f.solid = drilled(20); });  // the same text again: nothing changed
  EXPECT_EQ(hole->solid.stamp(), stamp);
  EXPECT_TRUE(host::SolidOfPart(&m).shape.SameAs(drilled20));
  const std::unique_ptr<host::Model> copy = host::CopyModel(m);
  EXPECT_EQ(copy->FindFeature(2)->solid.stamp(), stamp);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(copy.get()).shape), block - Hole(20, 50), 1e-3);
}

// A locking block's section, a polygon in the xz plane extruded across y: its inclined face
// runs from the inner face at z = 0 down and out by d7 degrees over the block's reach d6 below
// it; the section follows the dimensions, and one that crosses itself fails the feature.
TEST(PartSolids, APolygonsPointsFollowTheDimensions) {
  const std::string features = R"json([{"id": 1, "type": "protrusion", "name": "BLOCK", "solid": {
      "kind": "extrusion", "origin": [0, "d3 / 2", 0], "z": [0, -1, 0], "x": [1, 0, 0], "profile": "polygon",
      "points": [[0, "d5 - d6"], [0, 0], ["d6 * tan(d7)", "-d6"], ["d4", "-d6"], ["d4", "d5 - d6"]],
      "height": "d3"}}])json";
  const std::string dimensions = R"([
    {"id": 10, "symbol": "d3", "value": 60, "feature": 1}, {"id": 11, "symbol": "d4", "value": 40, "feature": 1},
    {"id": 12, "symbol": "d5", "value": 45, "feature": 1}, {"id": 13, "symbol": "d6", "value": 10, "feature": 1},
    {"id": 14, "symbol": "d7", "value": 17, "feature": 1}])";
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(features, dimensions), &m, &error)) << error;
  auto wedge = [](double reach, double degrees) { return reach * reach * std::tan(degrees * kPi / 180) / 2; };
  const host::PartSolid& first = host::SolidOfPart(&m);
  for (const std::string& failure : first.failures) ADD_FAILURE() << failure;
  EXPECT_NEAR(solid::Volume(first.shape), 60 * (40.0 * 45 - wedge(10, 17)), 1e-3);
  solid::Box box = solid::BoundingBox(first.shape);
  EXPECT_NEAR(box.min[1], -30, 1e-6);
  EXPECT_NEAR(box.max[1], 30, 1e-6);
  EXPECT_NEAR(box.min[2], -10, 1e-6);
  EXPECT_NEAR(box.max[2], 35, 1e-6);

  testing_support::SetDimensionValue(&m, "d6", 20);
  testing_support::SetDimensionValue(&m, "d7", 25);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&m).shape), 60 * (40.0 * 45 - wedge(20, 25)), 1e-3);

  // An angle that takes the inclined face past the block's outer face folds the section over.
  testing_support::SetDimensionValue(&m, "d7", 70);
  const host::PartSolid& folded = host::SolidOfPart(&m);
  EXPECT_TRUE(folded.shape.IsNull());
  ASSERT_EQ(folded.failures.size(), 1u);
  EXPECT_NE(folded.failures[0].find("BLOCK"), std::string::npos) << folded.failures[0];
  EXPECT_NE(folded.failures[0].find("the polygon crosses itself"), std::string::npos) << folded.failures[0];
}

TEST(PartSolids, AFailedFeatureIsMarkedAndSaysWhyAndTheRestIsBuilt) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &m, &error)) << error;
  // Guide holes beyond the plate's sides; a pocket deeper than the plate, which cuts through.
  testing_support::SetDimensionValue(&m, "d1", 120);
  testing_support::SetDimensionValue(&m, "d6", 80);
  host::TheJournal().Clear();
  const host::PartSolid& s = host::SolidOfPart(&m);
  ASSERT_FALSE(s.shape.IsNull());
  ASSERT_FALSE(s.failures.empty());
  EXPECT_EQ(s.failures[0].rfind("feature 2 (GP_HOLES): ", 0), 0u) << s.failures[0];
  EXPECT_EQ(m.FindFeature(2)->status, host::FeatureStatus::Failed);
  EXPECT_EQ(m.FindFeature(4)->status, host::FeatureStatus::Active);
  bool journalled = false;
  for (const std::string& line : host::TheJournal().TextsOf(host::JournalKind::Model))
    journalled = journalled || line.find("solid of PLATE.PRT: feature 2 (GP_HOLES)") != std::string::npos;
  EXPECT_TRUE(journalled);
  // The pocket went through: 100 x 150 with its corners, all 50 of the plate.
  EXPECT_NEAR(solid::Volume(s.shape), 200.0 * 300 * 50 - Pocket(100, 150, 50, 5), 1e-3);

  // Back in the plate, the holes build again and the feature is active.
  testing_support::SetDimensionValue(&m, "d1", 80);
  EXPECT_TRUE(host::SolidOfPart(&m).failures.empty());
  EXPECT_EQ(m.FindFeature(2)->status, host::FeatureStatus::Active);

  // A name the part does not have fails the feature that reads it.
  host::Model unknown;
  ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
      {"id": 2, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": "d99"}}])"),
                               &unknown, &error))
      << error;
  const host::PartSolid& u = host::SolidOfPart(&unknown);
  ASSERT_EQ(u.failures.size(), 1u);
  EXPECT_NE(u.failures[0].find("d99"), std::string::npos) << u.failures[0];
  EXPECT_NEAR(solid::Volume(u.shape), 200.0 * 300 * 50, 1e-3);
}

TEST(PartSolids, APartThatDescribesNoSolidIsItsOutline) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"}])"), &m, &error)) << error;
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&m).shape), 200.0 * 300 * 50, 1e-6);
}

// A part whose features describe only the cuts placed in it is its outline less those cuts:
// here a channel of 8 drilled 60 deep from the +x face with its drill point of 118, and an
// O-ring's groove (12 to 18 across, 1.5 deep) round it on that face, given as profiles turned
// about the placement's z axis.
TEST(PartSolids, APartWithOnlyCutsIsItsOutlineLessTheProfilesTheyTurn) {
  const std::string at_face = R"("placement": {"origin": [100, 20, 25], "x": [0, 1, 0], "y": [0, 0, -1], "z": [-1, 0, 0]})";
  const double tip = 4 / std::tan(59 * kPi / 180);
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(
      PartWith(std::string(R"j([{"id": 1, "type": "protrusion", "name": "BODY"},
        {"id": 2, "type": "hole", "name": "WATERLINE", "solid": {"kind": "quilt_cut",
          "profile": [[0, 0], [4, 0], [4, 60], [0, "60 + 4 / tan(59)"]], )j") + at_face + R"j(}},
        {"id": 3, "type": "cut", "name": "WL_O_RING_GROOVE", "solid": {"kind": "quilt_cut",
          "profile": [[6, 0], [9, 0], [9, 1.5], [6, 1.5]], )j" + at_face + "}}]"),
      &m, &error))
      << error;
  const host::PartSolid& s = host::SolidOfPart(&m);
  for (const std::string& failure : s.failures) ADD_FAILURE() << failure;
  const double channel = kPi * 16 * 60 + kPi / 3 * 16 * tip;
  const double groove = kPi * (81 - 36) * 1.5;
  EXPECT_NEAR(solid::Volume(s.shape), 200.0 * 300 * 50 - channel - groove, 1e-3);
  const solid::Box box = solid::BoundingBox(s.shape);
  EXPECT_NEAR(box.max[0], 100, 1e-6);  // the outline stands whole round the cuts
  EXPECT_EQ(s.removed.size(), 2u);
}

// A quilt that names components of its assembly closes off their solids where they stand,
// each grown by the quilt's clearance: an inclined block (a lifter's body) and a pin with its
// head, cut from a plate, take away exactly their grown outlines, the block inclined.
// A quilt that closes off the solids of the components of those ids, grown by the clearance.
host::GeomItem OutlineQuilt(std::vector<int> components, double clearance) {
  host::GeomItem quilt;
  quilt.type = host::ItemType::Quilt;
  quilt.outline = std::move(components);
  quilt.clearance = clearance;
  return quilt;
}

// A model read from its file's text, or the reader's refusal as the test's failure.
bool Parsed(const std::string& text, host::Model* model) {
  std::string error;
  const bool read = host::ParseModel(text, model, &error);
  EXPECT_TRUE(read) << error;
  return read;
}

// The plate's solid once the assembly's quilt cuts it.
const host::PartSolid& CutByQuilt(host::Model* assembly, const host::GeomItem& quilt, host::Model* plate) {
  std::string bodies;
  EXPECT_TRUE(host::QuiltBodies(assembly, quilt, &bodies));
  plate->AddFeature(host::feature_type::kCut, "CUT",
                    [&](host::Feature* f) { f->solid = host::QuiltCutDescription(bodies, host::Transform()); });
  const host::PartSolid& s = host::SolidOfPart(plate);
  for (const std::string& failure : s.failures) ADD_FAILURE() << failure;
  return s;
}

TEST(PartSolids, AQuiltOfComponentsCutsTheirSolidsAsTheyStandWithTheirClearance) {
  host::Model block, pin, plate, assembly;
  ASSERT_TRUE(Parsed(R"({"format": "tarnis-model 1", "name": "block", "type": "part",
    "box": {"min": [-5, -5, 0], "max": [5, 5, 40]}, "features": [{"id": 1, "type": "protrusion", "name": "BODY"}]})",
                     &block));
  ASSERT_TRUE(Parsed(R"({"format": "tarnis-model 1", "name": "pin", "type": "part", "features": [
    {"id": 1, "type": "protrusion", "name": "BODY",
     "solid": {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, 1], "steps": [[8, 4], [4, 36]]}}]})",
                     &pin));
  ASSERT_TRUE(Parsed(PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"}])"), &plate));
  plate.SetBox({true, {-100, -100, -40}, {100, 100, 60}});
  assembly.SetType(host::ModelType::Assembly);
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  const host::Feature* inclined = assembly.AddFeature(host::feature_type::kComponent, "BODY", [&](host::Feature* made) {
    made->component = std::make_unique<host::Component>();
    made->component->model = &block;
    made->component->placement.x = {c30, 0, -s30};
    made->component->placement.z = {s30, 0, c30};
  });
  const host::Feature* standing = assembly.AddFeature(host::feature_type::kComponent, "PIN", [&](host::Feature* made) {
    made->component = std::make_unique<host::Component>();
    made->component->model = &pin;
    made->component->placement.origin = {50, 0, -20};
  });
  host::GeomItem quilt = OutlineQuilt({inclined->id, standing->id}, 1);
  const host::PartSolid& s = CutByQuilt(&assembly, quilt, &plate);
  std::string bodies;
  const double grown_block = 12.0 * 12 * 42, grown_pin = kPi * 25 * 5 + kPi * 9 * 37;
  EXPECT_NEAR(solid::Volume(s.shape), 200.0 * 200 * 100 - grown_block - grown_pin, 1e-3);
  ASSERT_EQ(s.removed.size(), 1u);
  const solid::Box removed = solid::BoundingBox(s.removed[0].second);
  EXPECT_NEAR(removed.min[0], -6 * c30 - 1 * s30, 1e-3);  // the inclined block's lower corner
  EXPECT_NEAR(removed.max[2], 6 * s30 + 41 * c30, 1e-3);  // and its upper one
  EXPECT_NEAR(removed.min[2], -21, 1e-3);                  // the pin's head, 1 below its foot
  // The pin taken tight, at its own size (a screw in its tapped hole), the block still grown.
  quilt.tight = {standing->id};
  ASSERT_TRUE(host::QuiltBodies(&assembly, quilt, &bodies));
  plate.EditFeature(plate.features().back()->id,
                    [&](host::Feature& f) { f.solid = host::QuiltCutDescription(bodies, host::Transform()); });
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&plate).shape),
              200.0 * 200 * 100 - grown_block - (kPi * 16 * 4 + kPi * 4 * 36), 1e-3);
  quilt.tight.clear();
  // Components that are not there, or a quilt that names none and has a box, close off nothing.
  quilt.outline = {999};
  EXPECT_FALSE(host::QuiltBodies(&assembly, quilt, &bodies));
  quilt.outline.clear();
  quilt.extent = {true, {0, 0, 0}, {1, 1, 1}};
  EXPECT_FALSE(host::QuiltBodies(&assembly, quilt, &bodies));
}

// A screw's outline carries its thread: a quilt that closes off a plate held down by a screw at
// their own sizes cuts, in the part below, the screw's tapped hole (its thread from where the
// shank leaves the plate to its tip, drilled at the tap drill two pitches past it), and nothing
// of the head and shank that the held plate's pocket takes anyway; a tip inside the held plate
// cuts no thread, nor one past the part's far face (the screw passes through it), and a screw
// grown by a clearance makes a plain hole of its grown size. The hole is the part's, read back from its file,
// and the clash check's piece of the part near it holds what the whole solid holds there.
TEST(PartSolids, AQuiltCutOfAScrewDrillsItsTappedHoleWhereItsThreadStandsInThePart) {
  const struct {
    const char* name;
    double length, clearance;
    bool tapped;
    double thread_depth;
    double plain;  // without a thread: the volume of the screw's outline the part loses
  } cases[] = {
      {"into the part", 30, 0, true, 18, 0},
      {"its tip in the held plate", 10, 0, false, 0, 0},
      {"through the part", 120, 0, false, 0, kPi * 16 * 80},
      {"grown by a clearance", 30, 1, false, 0, kPi * 25 * 19 + kPi * 7.5 * 7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::Model held, screw, plate, assembly;
    std::string error;
    ASSERT_TRUE(Parsed(R"({"format": "tarnis-model 1", "name": "held", "type": "part",
      "box": {"min": [-10, -10, 0], "max": [10, 10, 20]}, "features": [{"id": 1, "type": "protrusion", "name": "BODY"}]})",
                       &held));
    ASSERT_TRUE(Parsed(R"({"format": "tarnis-model 1", "name": "screw", "type": "part", "features": [
      {"id": 1, "type": "protrusion", "name": "SCREW", "solid": {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, -1],
       "steps": [[13, 8], [8, )" + std::to_string(c.length) + R"(]], "thread": {"diameter": 8, "tip": "end"}}}]})",
                       &screw));
    ASSERT_TRUE(Parsed(PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"}])"), &plate));
    plate.SetBox({true, {-100, -100, -40}, {100, 100, 60}});
    assembly.SetType(host::ModelType::Assembly);
    std::vector<int> ids;
    for (host::Model* member : {&held, &screw})
      ids.push_back(assembly.AddFeature(host::feature_type::kComponent, member->name(), [&](host::Feature* made) {
        made->component = std::make_unique<host::Component>();
        made->component->model = member;
        made->component->placement.origin = {0, 0, member == &held ? 40.0 : 60.0};
      })->id);
    host::GeomItem quilt = OutlineQuilt(ids, c.clearance);
    quilt.tight = {ids[1]};
    if (c.clearance > 0) quilt.tight.clear();
    const host::PartSolid& s = CutByQuilt(&assembly, quilt, &plate);
    const double plate_volume = 200.0 * 200 * 100, held_volume = (20 + 2 * c.clearance) * (20 + 2 * c.clearance) *
                                                                  (20 + c.clearance);
    const double drill = 6.8, point = drill / 2 / std::tan(59 * kPi / 180);
    for (host::Model* part : {&plate, static_cast<host::Model*>(nullptr)}) {
      host::Model reread;
      if (!part) {
        ASSERT_TRUE(host::ParseModel(host::SerializeModel(plate), &reread, &error)) << error;
        part = &reread;
      }
      const std::vector<host::PartHole> holes = host::HolesOfPart(part);
      const std::vector<host::ThreadRoom> rooms = host::ThreadRoomsOfPart(part);
      if (!c.tapped) {
        EXPECT_TRUE(holes.empty());
        EXPECT_TRUE(rooms.empty());
        if (c.clearance == 0) EXPECT_NEAR(solid::Volume(s.shape), plate_volume - held_volume - c.plain, 1e-2);
        continue;
      }
      ASSERT_EQ(holes.size(), 1u);
      EXPECT_EQ(holes[0].name, "CUT");
      ASSERT_EQ(holes[0].hole.at.size(), 1u);
      EXPECT_NEAR(holes[0].hole.at[0][2], 40, 1e-3);  // where the shank leaves the held plate
      EXPECT_NEAR(holes[0].hole.direction[2], -1, 1e-9);
      solid::HoleThread thread;
      ASSERT_TRUE(solid::ThreadOfHole(holes[0].hole, &thread));
      EXPECT_EQ(thread.designation, "M8");
      EXPECT_DOUBLE_EQ(thread.drill_diameter, drill);
      EXPECT_FALSE(holes[0].hole.through);
      ASSERT_EQ(rooms.size(), 1u);
      EXPECT_NEAR(thread.depth, c.thread_depth, 1e-3);
      EXPECT_NEAR(thread.drill_depth, c.thread_depth + 2 * 1.25, 1e-3);
      EXPECT_NEAR(rooms[0].depth, c.thread_depth, 1e-3);
      // The plate less the held plate's pocket and the drilled hole with its point.
      EXPECT_NEAR(solid::Volume(host::SolidOfPart(part).shape),
                  plate_volume - held_volume - kPi * drill * drill / 4 * (c.thread_depth + 2.5) -
                      kPi * drill * drill / 12 * point,
                  1e-2);
      // The plate read near the hole, as the clash check reads it, holds what its whole solid
      // holds there: the tapped hole is cut from it too, not taken for the quilt's cut.
      solid::Box near;
      near.empty = false;
      near.min = {-20, -20, 10};
      near.max = {20, 20, 50};
      solid::Shape piece;
      ASSERT_TRUE(host::SolidNear(part, near, &piece));
      const solid::Overlap whole_near =
          solid::CommonVolume({host::SolidOfPart(part).shape, solid::Frame()}, {solid::MakeBox(near), solid::Frame()});
      ASSERT_TRUE(whole_near.failure.empty()) << whole_near.failure;
      EXPECT_NEAR(solid::Volume(piece), whole_near.volume, 1e-2);
    }
  }
}

// A screw's outline of any length in a quilt cut is worked out at once: the search for where its
// shank enters the part runs along the part's box alone, never along the length the file gives,
// so that a shank of 1e12 or 1e300 mm (which the modeller refuses) fails the cut with the
// modeller's reason, and one of a mold's length still drills its thread. Every step that builds
// the part's solid or reads its holes (the solid, the hole tables, the threads' room) ends.
TEST(PartSolids, AScrewOutlineOfAnyLengthIsWorkedOutAlongThePartsBoxAlone) {
  const struct {
    const char* shank;
    const char* tip;
    bool fails;  // the cut fails, the modeller refusing the screw's length
    size_t tapped;
  } cases[] = {
      {"1e12", "end", true, 0},     {"1e300", "end", true, 0}, {"1e300", "base", true, 0},
      {"100001", "end", true, 0},   {"30", "end", false, 1},   {"99000", "base", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shank) + " at the " + c.tip);
    const std::string screw = std::string(R"({"kind": "stepped", "base": [0, 0, 60], "axis": [0, 0, -1],
        "steps": [[13, 8], [8, )") + c.shank + R"(]], "thread": {"diameter": 8, "tip": ")" + c.tip + R"("}})";
    host::Model plate;
    ASSERT_TRUE(Parsed(R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
        "box": {"min": [-100, -100, -40], "max": [100, 100, 60]},
        "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}},
                     {"id": 2, "type": "cut", "name": "CUT", "solid": {"kind": "quilt_cut", "bodies": [
                       {"kind": "block", "min": [-10, -10, 40], "max": [10, 10, 60]}, )" + screw + "]}}]}",
                       &plate));
    const host::PartSolid& s = host::SolidOfPart(&plate);
    ASSERT_FALSE(s.shape.IsNull());
    EXPECT_EQ(s.failures.size(), c.fails ? 1u : 0u) << testing::PrintToString(s.failures);
    if (c.fails) EXPECT_NE(s.failures[0].find("above the largest length"), std::string::npos) << s.failures[0];
    EXPECT_EQ(host::HolesOfPart(&plate).size(), c.tapped);
    EXPECT_EQ(host::ThreadRoomsOfPart(&plate).size(), c.tapped);
    host::RoundCutsOfPart(&plate, solid::BoundingBox(s.shape));
  }
}

// A blind hole whose drill runs out into a pocket on its far side goes through the part's
// material: the hole table reads 通 for it, plain or tapped; one whose end lies in material, or
// breaks into the pocket with part of its end only, reads its depth.
TEST(PartSolids, AHoleThatRunsOutIntoAPocketReadsThroughInTheHoleTable) {
  host::Model plate;
  ASSERT_TRUE(Parsed(PartWith(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
      {"id": 2, "type": "cut", "name": "POCKET", "solid": {"kind": "pocket", "origin": [0, 0, 0], "z": [0, 0, 1],
                                                          "width": 60, "length": 60, "depth": 20}},
      {"id": 3, "type": "hole", "name": "INTO_POCKET", "solid": {"kind": "hole", "at": [[0, 0, 50]], "diameter": 10,
                                                                "through": false, "depth": 35}},
      {"id": 4, "type": "hole", "name": "IN_STEEL", "solid": {"kind": "hole", "at": [[60, 60, 50], [30, 0, 50]],
                                                             "diameter": 10, "through": false, "depth": 35}},
      {"id": 5, "type": "hole", "name": "TAPPED", "solid": {"kind": "hole", "at": [[0, 20, 50]], "diameter": 8,
                                                           "thread_diameter": 8, "thread_depth": 30,
                                                           "through": false, "depth": 40}}])"),
                     &plate));
  std::map<std::string, size_t> callouts;
  for (const host::HoleKind& kind : host::SizesOfPart(&plate).kinds) callouts[kind.callout] = kind.holes.size();
  const std::map<std::string, size_t> expected{{"Ø10 通", 1}, {"Ø10 深35", 2}, {"M8 通 / 钻Ø6.8 通", 1}};
  EXPECT_EQ(callouts, expected);
}

// A quilt that closes off a part whose base is a polygon's extrusion (a locking block with its
// inclined heel, standing turned) takes the rectangle round the polygon, grown by the clearance.
TEST(PartSolids, AQuiltTakesAPolygonsBaseAsTheRectangleRoundIt) {
  host::Model block, plate, assembly;
  std::string error;
  ASSERT_TRUE(host::ParseModel(R"json({"format": "tarnis-model 1", "name": "block", "type": "part",
    "box": {"min": [0, -30, -10], "max": [40, 30, 35]}, "features": [{"id": 1, "type": "protrusion", "name": "BODY",
    "solid": {"kind": "extrusion", "origin": [0, 30, 0], "z": [0, -1, 0], "x": [1, 0, 0], "profile": "polygon",
              "points": [[0, 35], [0, 0], [5, -10], [40, -10], [40, 35]], "height": 60}}]})json",
                               &block, &error))
      << error;
  ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"}])"), &plate, &error))
      << error;
  assembly.SetType(host::ModelType::Assembly);
  const host::Feature* turned = assembly.AddFeature(host::feature_type::kComponent, "BLOCK", [&](host::Feature* made) {
    made->component = std::make_unique<host::Component>();
    made->component->model = &block;
    made->component->placement.origin = {-20, 0, 10};
    made->component->placement.x = {0, 1, 0};
    made->component->placement.y = {-1, 0, 0};
  });
  const host::PartSolid& s = CutByQuilt(&assembly, OutlineQuilt({turned->id}, 1), &plate);
  EXPECT_NEAR(solid::Volume(s.shape), 200.0 * 300 * 50 - 62.0 * 42 * 46, 1e-3);
  ASSERT_EQ(s.removed.size(), 1u);
  const solid::Box removed = solid::BoundingBox(s.removed[0].second);
  EXPECT_NEAR(removed.min[0], -20 - 31, 1e-6);  // turned: the block's y runs along -x
  EXPECT_NEAR(removed.max[0], -20 + 31, 1e-6);
  EXPECT_NEAR(removed.min[1], -1, 1e-6);
  EXPECT_NEAR(removed.max[1], 41, 1e-6);
  EXPECT_NEAR(removed.min[2], -1, 1e-6);
  EXPECT_NEAR(removed.max[2], 46, 1e-6);
}

// A quilt's travelling components take the space of their way over the assembly's dimension:
// the one it names by id, those a UDF group of a name it lists brought later (a slider's
// adjustment plate on its back) and those whose model's description it lists (a wear plate
// under the body); a component of another group or description stays where it stands.
TEST(PartSolids, AQuiltsTravellingComponentsTakeTheirWayIncludingThoseOfNamedGroupsAndDescriptions) {
  host::Model body, plate, other, wear, steel, assembly;
  std::string error;
  for (auto [model, name, lo, hi] : {std::tuple{&body, "body", "[0, -10, -10]", "[20, 10, 0]"},
                                     std::tuple{&plate, "plate", "[20, -5, -8]", "[24, 5, -2]"},
                                     std::tuple{&other, "other", "[0, -5, -14]", "[10, 5, -10]"},
                                     std::tuple{&wear, "wear", "[0, -5, -20]", "[10, 5, -16]"}})
    ASSERT_TRUE(host::ParseModel(std::string(R"({"format": "tarnis-model 1", "type": "part", "name": ")") + name +
                                     R"(", "box": {"min": )" + lo + R"(, "max": )" + hi +
                                     R"(}, "features": [{"id": 1, "type": "protrusion", "name": "BODY"}]})",
                                 model, &error))
        << error;
  ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"}])"), &steel, &error))
      << error;
  steel.SetBox({true, {-50, -50, -50}, {100, 50, 50}});
  assembly.SetType(host::ModelType::Assembly);
  auto add = [&assembly](host::Model* model, int group) {
    const host::Feature* f = assembly.AddFeature(host::feature_type::kComponent, model->name(), [&](host::Feature* made) {
      made->component = std::make_unique<host::Component>();
      made->component->model = model;
      made->group_id = group;
    });
    return f->id;
  };
  for (auto [id, name] : {std::pair{501, "SAP_V"}, {502, "WEAR_PLATE"}}) {
    host::UdfGroup group;
    group.id = id;
    group.name = name;
    assembly.AddGroup(group);
  }
  host::GeomItem quilt;
  quilt.type = host::ItemType::Quilt;
  auto described = [](host::Model* model, const char* text) {
    host::Parameter description;
    description.name = "DESCRIPTION";
    description.value.text = text;
    model->AddParameter(description);
  };
  described(&other, "Balance Plate");
  described(&wear, "Wear Plate");
  quilt.outline = {add(&body, 0), add(&plate, 501), add(&other, 502), add(&wear, 0)};
  quilt.travel = {quilt.outline[0]};
  quilt.travel_groups = {"SAP_V"};
  quilt.travel_descriptions = {"Wear Plate"};
  quilt.travel_dimension = "STROKE";
  host::Dimension stroke;
  stroke.symbol = "STROKE";
  stroke.value = 15;
  assembly.AddDimension(stroke);
  std::string bodies;
  ASSERT_TRUE(host::QuiltBodies(&assembly, quilt, &bodies));
  steel.AddFeature(host::feature_type::kCut, "CUT",
                   [&](host::Feature* f) { f->solid = host::QuiltCutDescription(bodies, host::Transform()); });
  const host::PartSolid& s = host::SolidOfPart(&steel);
  for (const std::string& failure : s.failures) ADD_FAILURE() << failure;
  // The body's way (20 + 15 long) and the plate's (4 + 15, its start inside the body's way
  // from x 20 to 35 over 6 of its 10 high), the wear plate's (10 + 15), the other as it stands.
  const double way = 35.0 * 20 * 10, plate_way = 19.0 * 10 * 6 - 15.0 * 10 * 6, still = 10.0 * 10 * 4;
  const double wear_way = 25.0 * 10 * 4;
  EXPECT_NEAR(solid::Volume(s.shape), 150.0 * 100 * 100 - way - plate_way - still - wear_way, 1e-3);
  ASSERT_EQ(s.removed.size(), 1u);
  EXPECT_NEAR(solid::BoundingBox(s.removed[0].second).max[0], 39, 1e-3);  // the plate's far end
}

}  // namespace

namespace {

// What a model keeps of its features (their rows, a part's plan) is extended past the features a
// write told it it left as they were (appends, the last features written) and made again by every
// other write: after each write of the table, the kept rows are the features' and the part's
// solid is a fresh copy's. Rows a walk holds stay as they were. The debug builds name a write
// that changed a feature before the first it told.
TEST(PartSolids, WhatIsKeptOfAPartsFeaturesFollowsEveryWriteAsAFreshCopyWould) {
  using host::Model;
  auto hole = [](double x, double diameter) {
    return R"({"kind": "hole", "at": [[)" + std::to_string(x) + R"(, 0, 50]], "diameter": )" +
           std::to_string(diameter) + "}";
  };
  auto append = [&hole](Model* m, double x, const std::function<void(host::Feature*)>& fill = nullptr) {
    return m->AddFeature(host::feature_type::kHole, "DRILL", [&](host::Feature* made) {
      made->solid = hole(x, 6);
      if (fill) fill(made);
    });
  };
  struct Case {
    const char* write;
    std::function<void(Model*)> make;
  };
  const Case cases[] = {
      {"a hole appended",
       [&](Model* m) {
         append(m, 60);
       }},
      {"two holes appended",
       [&](Model* m) {
         append(m, 60);
         append(m, -60);
       }},
      {"a hole appended suppressed",
       [&](Model* m) {
         append(m, 60, [](host::Feature* f) { f->status = host::FeatureStatus::Suppressed; });
       }},
      {"a hole appended with a parameter, the outline grown with it",
       [&](Model* m) {
         host::Parameter p;
         p.name = "PIN";
         p.value.type = host::ParamType::Real;
         p.value.real = 4;
         append(m, 60, [&p](host::Feature* f) { f->parameters.push_back(p); });
         host::Box grown = m->box();
         grown.max[2] = 60;
         m->SetBox(grown);
       }},
      {"nine holes appended one by one",
       [&](Model* m) {
         for (int k = 0; k < 9; ++k) {
           append(m, -80 + 10 * k);
         }
       }},
      {"the last hole widened as written from it, then nine appended",
       [&](Model* m) {
         m->EditFeatureFromHere(m->features()[3]->id, [&](host::Feature& f) { f.solid = hole(40, 16); });
         for (int k = 0; k < 9; ++k) {
           append(m, -80 + 10 * k);
         }
       }},
      {"a hole before widened", [&](Model* m) {
         m->EditFeature(m->features()[2]->id, [&](host::Feature& f) { f.solid = hole(-40, 16); });
       }},
      {"a hole before suppressed, then one appended",
       [&](Model* m) {
         m->SetFeatureStatus(m->features()[1]->id, host::FeatureStatus::Suppressed);
         append(m, 60);
       }},
      {"a hole before removed", [](Model* m) { m->RemoveFeature(m->features()[1]->id); }},
      {"a parameter of a hole before set by value",
       [](Model* m) {
         host::Parameter p;
         p.name = "PIN";
         p.value.type = host::ParamType::Real;
         const int id = m->features()[3]->id;
         m->EditFeature(id, [&p](host::Feature& f) { f.parameters.push_back(p); });
         host::SolidOfPart(m);
         p.value.real = 8;
         m->SetFeatureParameterValue(id, "PIN", p.value);
       }},
  };
  const std::string part = PartWith(R"([{"id": 1, "type": "protrusion", "name": "BODY"},
      {"id": 2, "type": "hole", "solid": )" + hole(0, 10) + R"(},
      {"id": 3, "type": "hole", "solid": )" + hole(-40, 10) + R"(},
      {"id": 4, "type": "hole", "solid": )" + hole(40, 10) + "}]");
  auto rows_are_features = [](const Model& m, const host::FeatureRows& rows) {
    bool same = rows.revision == m.revision() && rows.rows.size() == m.features().size();
    for (size_t i = 0; same && i < m.features().size(); ++i)
      same = rows.rows[i].id == m.features()[i]->id && rows.rows[i].type == m.features()[i]->type &&
             rows.rows[i].status == m.features()[i]->status;
    return same;
  };
  for (const Case& c : cases) {
    for (bool held : {false, true}) {
      SCOPED_TRACE(std::string(c.write) + (held ? ", the rows held by a walk" : ""));
      Model m;
      std::string error;
      ASSERT_TRUE(host::ParseModel(part, &m, &error)) << error;
      ASSERT_FALSE(host::SolidOfPart(&m).shape.IsNull());
      std::shared_ptr<const host::FeatureRows> walk = m.FeatureRowsOf();
      const std::vector<host::FeatureRow> before = walk->rows;
      if (!held) walk.reset();
      c.make(&m);
      EXPECT_TRUE(rows_are_features(m, *m.FeatureRowsOf()));
      if (held) {
        ASSERT_EQ(walk->rows.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(walk->rows[i].id, before[i].id);
      }
      const std::unique_ptr<Model> fresh = host::CopyModel(m);
      const host::PartSolid& kept = host::SolidOfPart(&m);
      const host::PartSolid& made = host::SolidOfPart(fresh.get());
      EXPECT_EQ(kept.failures, made.failures);
      EXPECT_NEAR(solid::Volume(kept.shape), solid::Volume(made.shape), 1e-6);
      // And once more, a hole appended after the write.
      append(&m, 80);
      EXPECT_TRUE(rows_are_features(m, *m.FeatureRowsOf()));
      const std::unique_ptr<Model> fresh_again = host::CopyModel(m);
      const double volume = solid::Volume(host::SolidOfPart(&m).shape);
      EXPECT_NEAR(volume, solid::Volume(host::SolidOfPart(fresh_again.get()).shape), 1e-6);
      EXPECT_LT(volume, solid::Volume(made.shape) - 1);
    }
  }
#ifndef NDEBUG
  // Writes past the model's writers that changed a feature before the first they told: one the
  // rows show, one only the plan reads.
  const auto written_past = [](Model* m, size_t i) { return const_cast<host::Feature*>(m->features()[i]); };
  auto told_wrongly = [&](std::function<void(Model*)> write, bool ask_rows) {
    Model m;
    std::string error;
    if (!host::ParseModel(part, &m, &error)) std::abort();
    host::SolidOfPart(&m);
    m.FeatureRowsOf();
    write(&m);
    if (ask_rows) m.FeatureRowsOf();
    else host::SolidOfPart(&m);
  };
  EXPECT_DEATH(told_wrongly(
                   [&](Model* m) {
                     written_past(m, 1)->status = host::FeatureStatus::Suppressed;
                     m->SetBox(m->box());  // a writer that leaves every feature as it was
                   },
                   true),
               "revised as written from a feature on while one before it changed: its feature rows");
  EXPECT_DEATH(told_wrongly(
                   [&](Model* m) {
                     written_past(m, 2)->solid = hole(-40, 16);
                     m->SetBox(m->box());
                   },
                   false),
               "revised as written from a feature on while one before it changed: its solid");
#endif
}

// A plate's last cuts judged from their tools: what a cut removed, and whether the plate is
// sound, known before its solid is built as the built solid gives them; a hole tangent to the
// plate's side is judged on the solid, which has the wall of no thickness.
TEST(PartSolids, APlatesCutsAreJudgedFromTheirToolsAsItsSolidJudgesThem) {
  struct Case {
    double x;
    bool clean;
  };
  for (const Case& c : {Case{50, true}, Case{90, false}}) {
    host::Model m;
    std::string error;
    ASSERT_TRUE(host::ParseModel(PartWith(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
        {"id": 2, "type": "hole", "solid": {"kind": "hole", "at": [[)" + std::to_string(c.x) +
                                              R"(, 0, 50]], "diameter": 20}},
        {"id": 3, "type": "hole", "solid": {"kind": "hole", "at": [[0, 100, 50]], "diameter": 10,
                                            "through": false, "depth": 20}}])"),
                                 &m, &error))
        << error;
    EXPECT_EQ(host::CutsJudgedClean(&m), c.clean) << c.x;
    solid::Box hole, blind;
    ASSERT_TRUE(host::CutOutline(&m, 2, &hole)) << c.x;
    ASSERT_TRUE(host::CutOutline(&m, 3, &blind)) << c.x;
    solid::Box none;
    EXPECT_FALSE(host::CutOutline(&m, 1, &none)) << "the block is no cut";
    solid::Soundness sound;
    ASSERT_TRUE(host::SoundnessOfPart(&m, &sound));
    EXPECT_TRUE(sound.valid) << c.x;
    EXPECT_EQ(sound.knife_edges > 0, !c.clean) << c.x;
    // Built, the part gives the same boxes from what its build removed.
    ASSERT_FALSE(host::SolidOfPart(&m).shape.IsNull());
    EXPECT_EQ(solid::CheckSoundness(host::SolidOfPart(&m).shape).knife_edges, sound.knife_edges) << c.x;
    for (const auto& [id, judged] : {std::make_pair(2, hole), std::make_pair(3, blind)}) {
      solid::Box built;
      ASSERT_TRUE(host::CutOutline(&m, id, &built));
      for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(judged.min[k], built.min[k]) << c.x << " feature " << id;
        EXPECT_DOUBLE_EQ(judged.max[k], built.max[k]) << c.x << " feature " << id;
      }
    }
  }
}

// The steel a cut leaves to the part's other cuts, asked before the part's solid is built (from
// the cuts' tools where the plate's cuts are judged clean: a hole through a pocket, whose tool
// is partly in the pocket's space, and a tapped hole in the plate's side; the built solid for a
// hole tangent to the plate's side) and asked of a copy whose solid is built: the same cuts,
// the same distances to the last digit.
TEST(PartSolids, ACutsClearancesFromItsToolsAreThoseOfTheBuiltSolid) {
  struct Case {
    double x;  // of the far hole: at 90 its wall is tangent to the plate's side
    bool clean;
  };
  for (const Case& c : {Case{50, true}, Case{90, false}}) {
    const std::string part = PartWith(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
        {"id": 2, "type": "cut", "solid": {"kind": "pocket", "origin": [0, 0, 50], "z": [0, 0, -1],
                                           "width": 60, "length": 40, "depth": 20}},
        {"id": 3, "type": "hole", "solid": {"kind": "hole", "at": [[0, 0, 50], [10, 5, 50]], "diameter": 6}},
        {"id": 4, "type": "hole", "solid": {"kind": "hole", "at": [[100, 0, 20]], "direction": [-1, 0, 0],
                                            "diameter": 10.2, "through": false, "depth": 75,
                                            "thread_diameter": 12, "thread_depth": 20}},
        {"id": 5, "type": "hole", "solid": {"kind": "hole", "at": [[85, 12.5, 50]], "diameter": 8}},
        {"id": 6, "type": "hole", "solid": {"kind": "hole", "at": [[)" +
                                          std::to_string(c.x) + R"(, -100, 50]], "diameter": 20}},
        {"id": 7, "type": "hole", "solid": {"kind": "hole", "at": [[-60, -100, 50]], "diameter": 10,
                                            "through": false, "depth": 30, "tip_angle": 118}},
        {"id": 8, "type": "hole", "solid": {"kind": "hole", "at": [[-60, -84, 50], [-45, -115, 50]], "diameter": 8}},
        {"id": 9, "type": "hole", "solid": {"kind": "hole", "at": [[-60, -100, 0]], "direction": [0, 0, 1],
                                            "diameter": 10, "through": false, "depth": 8, "tip_angle": 118}}])");
    host::Model asked, built;
    std::string error;
    ASSERT_TRUE(host::ParseModel(part, &asked, &error)) << error;
    ASSERT_TRUE(host::ParseModel(part, &built, &error)) << error;
    ASSERT_EQ(host::CutsJudgedClean(&asked), c.clean) << c.x;
    ASSERT_FALSE(host::SolidOfPart(&built).shape.IsNull());
    ASSERT_TRUE(host::SolidOfPart(&built).failures.empty()) << host::SolidOfPart(&built).failures[0];
    size_t near = 0;
    for (int id = 1; id <= 9; ++id)
      for (double reach : {0.0, 1.0, 2.5, 3.0, 7.5, 60.0}) {
        std::vector<std::pair<int, double>> from_tools, from_solid;
        const bool cut = host::CutClearances(&asked, id, reach, &from_tools);
        EXPECT_EQ(cut, host::CutClearances(&built, id, reach, &from_solid)) << c.x << " feature " << id;
        EXPECT_EQ(cut, id != 1) << c.x << " feature " << id;
        EXPECT_EQ(from_tools, from_solid) << c.x << " feature " << id << " within " << reach;
        near += from_tools.size();
      }
    EXPECT_GT(near, 10u) << c.x;
    // The clean plate answered without its solid.
    std::shared_ptr<const host::PlanMemo> holder;
    EXPECT_EQ(host::Current(&asked, host::SearchPlanFor(&asked, &holder).plan), !c.clean) << c.x;
  }
}

// A tapped hole as its model file describes it: one feature carrying its thread, its solid and
// mass those of the drill to the drill depth, its thread read from the part's holes as a shop's
// call-out needs it; written and read back it keeps every value; a file written before the
// thread's pitch, form and drill were kept reads as a metric thread of the coarse pitch.
TEST(PartSolids, ATappedHoleIsCutAtItsDrillAndKeepsItsThreadThroughItsFile) {
  const struct {
    const char* name;
    const char* hole;
    const char* designation;
    double pitch, drill, drill_depth, thread_depth;
  } cases[] = {
      {"M12 of a file before the thread's keys", R"("diameter": 12, "thread_diameter": 12, "thread_depth": 24)",
       "M12", 1.75, 10.2, 30, 24},
      {"M12 fine", R"("diameter": 12, "thread_diameter": "d1", "thread_pitch": 1.25, "thread_depth": 24)",
       "M12x1.25", 1.25, 10.75, 30, 24},
      {"G1/4 drilled at the data's drill", R"("diameter": 13.157, "thread_diameter": 13.157, "thread_form": "pipe",
         "drill_diameter": 11.8, "thread_pitch": 1.337)",
       "G1/4", 1.337, 11.8, 30, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = PartWith(std::string(R"([{"id": 1, "type": "protrusion", "solid": {"kind": "block"}},
        {"id": 2, "type": "hole", "name": "TAPPED", "solid": {"kind": "hole", "at": [[0, 0, 50]], "through": false,
                                                              "depth": 30, )") + c.hole + "}}]",
                                      R"([{"id": 10, "symbol": "d1", "value": 12, "feature": 2}])");
    host::Model m;
    std::string error;
    ASSERT_TRUE(host::ParseModel(text, &m, &error)) << error;
    const double removed = kPi * c.drill * c.drill / 4 * c.drill_depth;
    ASSERT_FALSE(host::SolidOfPart(&m).shape.IsNull());
    EXPECT_NEAR(solid::Volume(host::SolidOfPart(&m).shape), 200.0 * 300 * 50 - removed, 1e-3);
    host::MassProperties mass;
    ASSERT_TRUE(host::MassOf(&m, &mass));
    EXPECT_NEAR(mass.volume, 200.0 * 300 * 50 - removed, 1e-3);
    for (host::Model* part : {&m, static_cast<host::Model*>(nullptr)}) {
      host::Model reread;
      if (!part) {
        ASSERT_TRUE(host::ParseModel(host::SerializeModel(m), &reread, &error)) << error;
        part = &reread;
      }
      const std::vector<host::PartHole> holes = host::HolesOfPart(part);
      ASSERT_EQ(holes.size(), 1u);
      EXPECT_EQ(holes[0].name, "TAPPED");
      solid::HoleThread thread;
      ASSERT_TRUE(solid::ThreadOfHole(holes[0].hole, &thread));
      EXPECT_EQ(thread.designation, c.designation);
      EXPECT_NEAR(thread.pitch, c.pitch, 1e-3);
      EXPECT_DOUBLE_EQ(thread.drill_diameter, c.drill);
      EXPECT_DOUBLE_EQ(thread.drill_depth, c.drill_depth);
      EXPECT_DOUBLE_EQ(thread.depth, c.thread_depth);
      EXPECT_NEAR(solid::Volume(host::SolidOfPart(part).shape), 200.0 * 300 * 50 - removed, 1e-3);
    }
  }
}

// A cut's clearances asked again of the unchanged part are the answer kept; a write of the part
// (its holes' diameter) measures them again, as a copy read afresh and written so measures them.
TEST(PartSolids, ACutsClearancesAreKeptWhileThePartStaysAndFollowItsWrites) {
  host::Model plate, copy;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &plate, &error)) << error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &copy, &error)) << error;
  std::vector<std::pair<int, double>> first, again, written, fresh;
  ASSERT_TRUE(host::CutClearances(&plate, 2, 60, &first));
  ASSERT_EQ(first.size(), 1u);  // the pocket; the screw holes are switched off
  EXPECT_EQ(first[0].first, 4);
  ASSERT_TRUE(host::CutClearances(&plate, 2, 60, &again));
  EXPECT_EQ(again, first);
  testing_support::SetDimensionValue(&plate, "d3", 25);
  testing_support::SetDimensionValue(&copy, "d3", 25);
  ASSERT_TRUE(host::CutClearances(&plate, 2, 60, &written));
  ASSERT_TRUE(host::CutClearances(&copy, 2, 60, &fresh));
  EXPECT_EQ(written, fresh);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_NEAR(written[0].second, first[0].second - 2.5, 1e-6);
}

// Parts made of the same (the copies of a model, ejector pins of one size and length) built
// together are built once and share the solid; a part of other values has its own.
TEST(PartSolids, PartsMadeOfTheSameBuiltTogetherShareOneSolid) {
  host::Model a, b, wider;
  std::string error;
  for (host::Model* m : {&a, &b, &wider})
    ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), m, &error)) << error;
  testing_support::SetDimensionValue(&wider, "d3", 25);
  host::BuildSolids({&a, &b, &wider});
  const double block = 200.0 * 300 * 50;
  EXPECT_TRUE(host::SolidOfPart(&a).shape.SameAs(host::SolidOfPart(&b).shape));
  EXPECT_FALSE(host::SolidOfPart(&a).shape.SameAs(host::SolidOfPart(&wider).shape));
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&b).shape), block - 4 * Hole(20, 50) - Pocket(100, 150, 30, 5), 1e-3);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&wider).shape), block - 4 * Hole(25, 50) - Pocket(100, 150, 30, 5),
              1e-3);
}

// The parts read apart from files of the same features (the copies of a catalogue part a mold
// places, read back) keep one description of each text, which every one of them builds from; a
// text of its own is read on its own.
TEST(PartSolids, PartsReadApartKeepOneDescriptionOfEachText) {
  std::string other = kPlateFeatures;
  const std::string radius = "\"corner_radius\": 5";
  other.replace(other.find(radius), radius.size(), "\"corner_radius\": 6");
  host::Model a, b, c;
  std::string error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &a, &error)) << error;
  ASSERT_TRUE(host::ParseModel(PartWith(kPlateFeatures, kPlateDimensions), &b, &error)) << error;
  ASSERT_TRUE(host::ParseModel(PartWith(other, kPlateDimensions), &c, &error)) << error;
  ASSERT_TRUE(a.solid_cache && b.solid_cache && c.solid_cache);
  ASSERT_EQ(a.solid_cache->parsed.size(), 4u);
  for (const auto& [id, read] : a.solid_cache->parsed) {
    SCOPED_TRACE(id);
    EXPECT_NE(read.first, b.solid_cache->parsed.at(id).first);  // each text its own stamp
    EXPECT_EQ(read.second, b.solid_cache->parsed.at(id).second);
    EXPECT_EQ(read.second == c.solid_cache->parsed.at(id).second, id != 4);
  }
  EXPECT_EQ(c.solid_cache->parsed.at(4).second->at("corner_radius"), 6);
  const double block = 200.0 * 300 * 50;
  for (host::Model* m : {&a, &b})
    EXPECT_NEAR(solid::Volume(host::SolidOfPart(m).shape), block - 4 * Hole(20, 50) - Pocket(100, 150, 30, 5), 1e-3);
}

}  // namespace

}  // namespace solids_test
