// The clash check of an assembly on the parts' solids: an ejector pin through a plate clashes
// until the pin's quilt cuts the plate, a pin in a hole of its own size does not, and a
// designed press fit is reported apart; a reference body is left out; a check asked again
// tells every change made since.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/solids/clashes.h"
#include "host/regeneration/quilt_feature.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "support/session_fixture.h"

namespace clashes_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A B plate 200 x 300 x 60 below the parting plane with a hole of 8 at (50, 0); an ejector
// pin of 8 (its cut quilt a box round it, 10 across) standing at (x, 0); a bush of 30 in a
// bore of 29.9 at (-60, 100), marked a press fit.
class ClashesTest : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("b_plate.prt", R"({"format": "tarnis-model 1", "name": "b_plate", "type": "part",
      "box": {"min": [-100, -150, -60], "max": [100, 150, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}},
        {"id": 2, "type": "hole", "name": "EJ_HOLE", "solid": {"kind": "hole", "at": [[50, 0, 0]], "diameter": 8}},
        {"id": 3, "type": "hole", "name": "BUSH_BORE", "solid": {"kind": "hole", "at": [[-60, 100, 0]], "diameter": 29.9}}]})");
    WriteModel("ejpin.prt", R"({"format": "tarnis-model 1", "name": "ejpin", "type": "part",
      "box": {"min": [-4, -4, -100], "max": [4, 4, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "PIN",
                    "solid": {"kind": "cylinder", "base": [0, 0, -100], "diameter": 8, "length": 100}},
        {"id": 2, "type": "datum_quilt", "name": "CUT_QUILT",
         "items": [{"id": 3, "type": "quilt", "name": "CUT_QUILT", "box": {"min": [-5, -5, -100], "max": [5, 5, 0]}}]}]})");
    WriteModel("bush.prt", R"({"format": "tarnis-model 1", "name": "bush", "type": "part",
      "parameters": [{"name": "PRESS_FIT", "type": "string", "value": "YES"}],
      "box": {"min": [-15, -15, -30], "max": [15, 15, 0]},
      "features": [{"id": 1, "type": "protrusion", "name": "BUSH",
                    "solid": {"kind": "cylinder", "base": [0, 0, -30], "diameter": 30, "length": 30}}]})");
    WriteModel("core.asm", R"({"format": "tarnis-model 1", "name": "core", "type": "assembly",
      "features": [
        {"id": 40, "type": "component", "name": "B_PLATE", "component": {"model": "b_plate.prt"}},
        {"id": 41, "type": "component", "name": "IN_HOLE", "component": {"model": "ejpin.prt",
          "placement": {"origin": [50, 0, 20], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
        {"id": 42, "type": "component", "name": "IN_STEEL", "component": {"model": "ejpin.prt",
          "placement": {"origin": [-20, 0, 20], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
        {"id": 43, "type": "component", "name": "BUSH", "component": {"model": "bush.prt",
          "placement": {"origin": [-60, 100, 0], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})");
    ASSERT_EQ(session().RetrieveModel("core", host::ModelType::Assembly, &core_), host::kOk);
  }

  host::Model* core_ = nullptr;
};

TEST_F(ClashesTest, AnEjectorClashesWithThePlateUntilItsQuiltCutsThePlate) {
  host::ClashReport report = host::FindClashes(core_, 1e-3);
  EXPECT_EQ(report.parts, 4u);
  ASSERT_EQ(report.clashes.size(), 2u);
  // The pin in steel: its 60 mm in the plate.
  const host::Clash& steel = report.clashes[0];
  EXPECT_EQ(steel.first.name, "B_PLATE.PRT (40)");
  EXPECT_EQ(steel.second.name, "EJPIN.PRT (42)");
  EXPECT_FALSE(steel.fit);
  EXPECT_NEAR(steel.volume, kPi * 16 * 60, 1e-3);
  EXPECT_NEAR(steel.where.min[0], -24, 1e-6);
  EXPECT_NEAR(steel.where.max[2], 0, 1e-6);
  EXPECT_NEAR(steel.where.min[2], -60, 1e-6);
  // The bush in its bore: a fit of its interference.
  const host::Clash& fit = report.clashes[1];
  EXPECT_EQ(fit.second.name, "BUSH.PRT (43)");
  EXPECT_TRUE(fit.fit);
  EXPECT_NEAR(fit.volume, kPi / 4 * (30 * 30 - 29.9 * 29.9) * 30, 1e-2);

  // The pin's quilt cuts the plate where the pin stands in steel: no clash is left.
  host::Model* plate = session().FindModel("b_plate", host::ModelType::Part);
  host::Model* pin = session().FindModel("ejpin", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  host::QuiltFeatureRequest cut;
  cut.part = {core_, {40}};
  cut.quilt.owner = pin;
  cut.quilt.item_id = 3;
  cut.quilt.has_path = true;
  cut.quilt.path = {core_, {42}};
  cut.name = "EJ_CUT";
  const host::Feature* created = nullptr;
  ASSERT_EQ(host::CreateQuiltFeature(cut, &created), host::kOk);
  report = host::FindClashes(core_, 1e-3);
  ASSERT_EQ(report.clashes.size(), 1u);
  EXPECT_TRUE(report.clashes[0].fit);
  // The plate lost the quilt's box where it crosses: 10 x 10 x 60.
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate).shape),
              200.0 * 300 * 60 - kPi * 16 * 60 - kPi / 4 * 29.9 * 29.9 * 60 - 10 * 10 * 60, 1e-2);
}

// The check asked again after each change of what it reads (a part moved, a hole cut, a fit
// unmarked, a component suppressed, a part marked a reference body and unmarked, a component's
// model swapped, a model renamed, another tolerance, the kept answers forgotten) gives what the measure
// on the whole solids gives then, which keeps nothing from one check to the next; asked again
// with nothing changed, the same report.
TEST_F(ClashesTest, ARepeatedCheckTellsEveryChange) {
  host::Model* plate = session().FindModel("b_plate", host::ModelType::Part);
  host::Model* bush = session().FindModel("bush", host::ModelType::Part);
  ASSERT_TRUE(plate && bush);
  auto lines = [](const host::ClashReport& report) {
    std::vector<std::string> out;
    for (const host::Clash& c : report.clashes)
      out.push_back(c.first.name + " / " + c.second.name + (c.fit ? " fit " : " ") +
                    std::to_string(std::lround(c.volume * 1000)) + " at " + std::to_string(std::lround(c.where.min[0])));
    out.push_back(std::to_string(report.parts) + " parts, " + std::to_string(report.pairs_measured) + " pairs");
    return out;
  };
  struct Change {
    const char* what;
    std::function<void()> make;
    double tolerance = 1e-3;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      // Each written through the model's writers, which take its revision.
      {"the pin in steel moved",
       [&] { core_->EditFeature(42, [](host::Feature& f) { f.component->placement.origin[0] = -30; }); }},
      {"the pin in its hole moved into steel",
       [&] { core_->EditFeature(41, [](host::Feature& f) { f.component->placement.origin[1] = 3; }); }},
      {"a hole cut round the pin in steel",
       [&] {
         plate->AddFeature(0, "MORE", [](host::Feature* f) {
           f->solid = R"({"kind": "hole", "at": [[-30, 0, 0]], "diameter": 9})";
         });
       }},
      {"the bush's fit unmarked",
       [&] { testing_support::SetParameterText(bush, "PRESS_FIT", "NO"); }},
      {"a larger tolerance", [] {}, 1e5},
      {"the same tolerance again", [] {}},
      {"the pin in its hole suppressed", [&] { core_->SetFeatureStatus(41, host::FeatureStatus::Suppressed); }},
      {"the bush marked a reference body",
       [&] {
         host::Parameter mark;
         mark.name = "REFERENCE_BODY";
         mark.value.text = "YES";
         bush->AddParameter(mark);
       }},
      {"the bush a reference body no more",
       [&] { bush->RemoveParameter("REFERENCE_BODY"); }},
      {"the pin in steel swapped for the bush",
       [&] { core_->EditFeature(42, [bush](host::Feature& f) { f.component->model = bush; }); }},
      {"the plate renamed", [&] { ASSERT_TRUE(session().RenameModel(plate, "b_plate_2")); }},
      {"nothing again", [] {}},
      // As a host started anew: every pair measured again, to the same report.
      {"every kept answer forgotten", [] { host::ForgetKeptClashAnswers(); }},
  };
  for (const Change& change : changes) {
    change.make();
    const host::ClashReport local = host::FindClashes(core_, change.tolerance);
    EXPECT_EQ(lines(local), lines(host::FindClashesOnWholeSolids(core_, change.tolerance))) << change.what;
    EXPECT_EQ(lines(host::FindClashes(core_, change.tolerance)), lines(local)) << change.what << ", asked again";
  }
  const host::ClashReport last = host::FindClashes(core_, 1e-3);
  ASSERT_FALSE(last.clashes.empty());
  EXPECT_EQ(last.clashes.front().first.name, "B_PLATE_2.PRT (40)");
}

// What the check keeps of a part goes with the part's solid: once the part changed and is
// checked again, its former solid is held by nothing.
TEST_F(ClashesTest, TheCheckHoldsNoSolidOfAPartThatChanged) {
  host::Model* plate = session().FindModel("b_plate", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(host::FindClashes(core_, 1e-3).clashes.size(), 2u);
  const std::weak_ptr<const solid::Shape::Impl> before = host::SolidOfPart(plate).shape.impl();
  ASSERT_FALSE(before.expired());
  const double volume = solid::Volume(host::SolidOfPart(plate).shape);
  const host::Feature* more = plate->AddFeature(0, "MORE", [](host::Feature* f) {
    f->solid = R"({"kind": "hole", "at": [[-20, 0, 0]], "diameter": 9})";
  });
  EXPECT_EQ(host::FindClashes(core_, 1e-3).clashes.size(), 1u);
  EXPECT_TRUE(before.expired());
  // Changed back as it was (a rebuild of the mold base to another type and back): the part is
  // what it was before, and its solid is built again, not taken for the one the check let go.
  plate->RemoveFeature(more->id);
  const host::PartSolid& again = host::SolidOfPart(plate);
  ASSERT_FALSE(again.shape.IsNull());
  EXPECT_NEAR(solid::Volume(again.shape), volume, 1e-3);
  EXPECT_EQ(host::FindClashes(core_, 1e-3).clashes.size(), 2u);
}

// A reference body (a workpiece block through the plate and the pins) is no steel of the
// mold: left out of the check and named apart, whether marked YES or true.
TEST_F(ClashesTest, AReferenceBodyIsLeftOut) {
  for (const char* mark : {R"("type": "string", "value": "YES")", R"("type": "boolean", "value": true)"}) {
    session().Reset();
    session().set_working_dir(work().path());
    WriteModel("workpiece.prt", std::string(R"({"format": "tarnis-model 1", "name": "workpiece", "type": "part",
      "parameters": [{"name": "REFERENCE_BODY", )") + mark + R"(}],
      "box": {"min": [-80, -100, -30], "max": [80, 100, 30]},
      "features": [{"id": 1, "type": "protrusion", "name": "BLOCK", "solid": {"kind": "block"}}]})");
    WriteModel("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly",
      "features": [{"id": 50, "type": "component", "name": "CORE", "component": {"model": "core.asm"}},
        {"id": 51, "type": "component", "name": "WORKPIECE", "component": {"model": "workpiece.prt"}}]})");
    host::Model* mold = nullptr;
    ASSERT_EQ(session().RetrieveModel("mold", host::ModelType::Assembly, &mold), host::kOk);
    const host::ClashReport report = host::FindClashes(mold, 1e-3);
    EXPECT_EQ(report.parts, 4u) << mark;
    EXPECT_EQ(report.references, std::vector<std::string>{"WORKPIECE.PRT (51)"}) << mark;
    ASSERT_EQ(report.clashes.size(), 2u) << mark;  // the pin in steel and the bush's fit, as without it
    for (const host::Clash& c : report.clashes) EXPECT_NE(c.second.name, "WORKPIECE.PRT (51)") << mark;
    // Asked for, it is measured like any part: it meets the plate, both pins and the bush.
    const host::ClashReport taken = host::FindClashes(mold, 1e-3, true);
    EXPECT_EQ(taken.parts, 5u) << mark;
    EXPECT_TRUE(taken.references.empty()) << mark;
    size_t with_workpiece = 0;
    for (const host::Clash& c : taken.clashes)
      with_workpiece += c.first.name == "WORKPIECE.PRT (51)" || c.second.name == "WORKPIECE.PRT (51)";
    EXPECT_EQ(with_workpiece, 4u) << mark;
    // The measure on the whole solids takes it in alike.
    const host::ClashReport whole = host::FindClashesOnWholeSolids(mold, 1e-3, true);
    EXPECT_EQ(whole.parts, 5u) << mark;
    EXPECT_TRUE(whole.references.empty()) << mark;
    EXPECT_EQ(whole.clashes.size(), taken.clashes.size()) << mark;
    EXPECT_EQ(host::FindClashesOnWholeSolids(mold, 1e-3).references, report.references) << mark;
  }
}

}  // namespace

}  // namespace clashes_test
