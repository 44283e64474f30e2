// The host regenerates as a parametric CAD host: dimensions drive faces, centred sizes,
// datums and turns; relations set dimensions and parameters at any depth in dependency order
// or refuse the whole regeneration; components follow their neighbours' faces through their
// constraints. Small hand-written models, retrieved and regenerated through the toolkit as the
// add-in does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/geometry.h"
#include "host/files/model_file.h"
#include "host/regeneration/regeneration.h"
#include "host/relations/relations.h"
#include "host/model/status.h"
#include "host/solids/solids.h"
#include "host/regeneration/udf.h"
#include "solid/shape.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace regeneration_test {

namespace {

using host::Vec3;

// A plate with its origin on the parting plane: its thickness (d2) measured down from its top,
// its top (d3) put below the parting plane, centred width (d0) and length (d1); the faces TOP
// and BOTTOM lie on the outline's faces, the plane SEAT 5 under the top.
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "parameters": [{"name": "MATERIAL", "type": "string", "value": "P20"},
                 {"name": "WEIGHT", "type": "real", "value": 0},
                 {"name": "HOLES", "type": "integer", "value": 0},
                 {"name": "POCKET", "type": "boolean", "value": false}],
  "features": [
    {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP",
      "origin": [0, 0, 0], "direction": [0, 0, 1], "on": "+z"}]},
    {"id": 3, "type": "datum_plane", "name": "BOTTOM", "items": [{"id": 4, "type": "surface", "name": "BOTTOM",
      "origin": [0, 0, -20], "direction": [0, 0, -1], "on": "-z"}]},
    {"id": 5, "type": "datum_plane", "name": "SEAT", "items": [{"id": 6, "type": "surface", "name": "SEAT",
      "origin": [0, 0, -5], "direction": [0, 0, 1]}]},
    {"id": 7, "type": "datum_point", "name": "PNT", "items": [{"id": 8, "type": "point", "name": "PNT",
      "origin": [10, 10, 0], "on": "+z"}]},
    {"id": 9, "type": "protrusion", "name": "BODY"}],
  "dimensions": [
    {"id": 20, "symbol": "d0", "value": 100, "feature": 9, "drives": "x"},
    {"id": 21, "symbol": "d1", "value": 80, "feature": 9, "drives": "y"},
    {"id": 23, "symbol": "d3", "value": 0, "feature": 9, "drives": {"face": "+z", "along": "-z"}},
    {"id": 22, "symbol": "d2", "value": 20, "feature": 9, "drives": {"face": "-z", "along": "-z", "from": "+z"}},
    {"id": 24, "symbol": "d4", "value": 5, "feature": 5, "drives": {"datum": "SEAT", "along": "-z", "from": "TOP"}}],
  "box": {"min": [-50, -40, -20], "max": [50, 40, 0]}})";

class HostRegeneration : public testing_support::SessionTest {
 protected:
  host::Model* Retrieve(const std::string& file, const std::string& json) {
    WriteModel(file, json);
    const auto dot = file.rfind('.');
    host::ModelType type;
    EXPECT_TRUE(host::ModelTypeFromExtension(file.substr(dot), &type));
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(file, type, &m), host::kOk) << file;
    return m;
  }
  static int Set(host::Model* m, const char* symbol, double value) {
    const host::Dimension* d = m->FindDimensionBySymbol(symbol);
    EXPECT_NE(d, nullptr) << symbol;
    if (!d) return PRO_TK_E_NOT_FOUND;
    ProDimension dimension{PRO_DIMENSION, d->id, toolkit::HandleOf(m)};
    return ProDimensionValueSet(&dimension, value);
  }
  static int Regenerate(host::Model* m) { return ProSolidRegenerate(toolkit::HandleOf(m), 0); }
  static Vec3 At(const host::Model* m, const char* datum) { return host::FindDrivenDatum(*m, datum)->origin; }
  static double Value(host::Model* m, const char* symbol) { return m->FindDimensionBySymbol(symbol)->Signed(); }
};

void ExpectNear(const Vec3& actual, const Vec3& wanted, const std::string& what) {
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], wanted[i], 1e-9) << what << " [" << i << "]";
}

// Each drive form moves what it names; items on a face follow it; a datum measured from a
// face takes it where the dimensions before it left it; regenerating again changes nothing.
TEST_F(HostRegeneration, DimensionsDriveFacesCentredSizesAndDatums) {
  host::Model* plate = Retrieve("plate.prt", kPlate);
  ASSERT_NE(plate, nullptr);
  // A width or a thickness thinner than the modeller's smallest length (0.01 mm) is refused, as
  // 0 is, and the file would refuse it.
  EXPECT_EQ(Set(plate, "d0", 0.005), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Set(plate, "d2", 0.009), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(Set(plate, "d0", 300), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(plate, "d1", 250), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(plate, "d2", 45), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(plate, "d3", 60), PRO_TK_NO_ERROR);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
    ExpectNear(plate->box().min, {-150, -125, -105}, "min");
    ExpectNear(plate->box().max, {150, 125, -60}, "max");
    ExpectNear(At(plate, "TOP"), {0, 0, -60}, "TOP");
    ExpectNear(At(plate, "BOTTOM"), {0, 0, -105}, "BOTTOM");
    ExpectNear(At(plate, "PNT"), {10, 10, -60}, "PNT keeps x and y");
    ExpectNear(At(plate, "SEAT"), {0, 0, -65}, "SEAT under TOP");
  }
  // A seat written negative flips: the plate stands above the parting plane.
  ASSERT_EQ(Set(plate, "d3", -10), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  ExpectNear(plate->box().max, {150, 125, 10}, "flipped seat");
  ExpectNear(plate->box().min, {-150, -125, -35}, "thickness from the moved top");

  // The drives survive the file.
  std::string error;
  host::Model copy;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*plate), &copy, &error)) << error;
  for (size_t i = 0; i < plate->dimensions().size(); ++i)
    EXPECT_EQ(copy.dimensions()[i].drive, plate->dimensions()[i].drive) << plate->dimensions()[i].symbol;
  EXPECT_EQ(copy.FindItem(2)->on, "+z");
}

// An assembly turns a datum and two components about its axis: from where they stand unturned,
// after the linear drives, so turns never pile up; 0 brings them back; the file keeps where
// they stand unturned.
// A component that stands under a condition (a holder's third screw) comes and goes with it at
// every regeneration, as a program's condition suppresses a feature, and is saved so; one the
// designer suppressed stays suppressed; a condition that does not work out fails the
// regeneration and leaves the component as it is; a condition that does not read refuses the
// file.
TEST_F(HostRegeneration, AComponentUnderAConditionComesAndGoesWithIt) {
  Retrieve("screw.prt", R"({"format": "tarnis-model 1", "name": "screw", "type": "part",
    "box": {"min": [-3, -3, -20], "max": [3, 3, 0]}})");
  Retrieve("holder.prt", R"({"format": "tarnis-model 1", "name": "holder", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d1", "value": 0.2, "feature": 1}],
    "box": {"min": [-20, -20, 0], "max": [20, 20, 30]}})");
  // A model of its own that comes with its condition, with a relation of its own.
  host::Model* washer = Retrieve("washer.prt", R"({"format": "tarnis-model 1", "name": "washer", "type": "part",
    "relations": ["d0 = 3"], "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d0", "value": 1, "feature": 1}]})");
  host::Model* holder = Retrieve("holder.asm", R"({"format": "tarnis-model 1", "name": "holder", "type": "assembly",
    "features": [
      {"id": 20, "type": "component", "component": {"model": "holder.prt", "constraints": [{"type": "default"}]}},
      {"id": 21, "type": "component", "component": {"model": "screw.prt"}},
      {"id": 23, "type": "component", "component": {"model": "screw.prt", "when": "d1:20 > 0.25"}},
      {"id": 24, "type": "component", "status": "suppressed", "component": {"model": "screw.prt", "when": "d1:20 > 0.25"}},
      {"id": 25, "type": "component", "component": {"model": "screw.prt", "when": "d9:20 > 0.25"}},
      {"id": 26, "type": "component", "component": {"model": "washer.prt", "when": "d1:20 > 0.25"}}]})");
  ASSERT_NE(holder, nullptr);
  host::Model* part = session().FindModel("holder", host::ModelType::Part);
  ASSERT_NE(part, nullptr);
  auto status = [holder](int id) { return std::string(host::FeatureStatusName(holder->FindFeature(id)->status)); };
  EXPECT_NE(Regenerate(holder), PRO_TK_NO_ERROR);  // component 25's condition reads no d9
  EXPECT_EQ(status(23), "program_suppressed");
  EXPECT_EQ(status(24), "suppressed");
  EXPECT_EQ(status(25), "active");
  EXPECT_EQ(status(26), "program_suppressed");
  testing_support::SetDimensionValue(washer, "d0", 1);
  ASSERT_EQ(Set(part, "d1", 0.4), PRO_TK_NO_ERROR);
  Regenerate(holder);
  EXPECT_EQ(status(21), "active");
  EXPECT_EQ(status(23), "active");
  EXPECT_EQ(status(24), "suppressed");
  // The washer came after the relations were worked out: its own applies from the next
  // regeneration on.
  EXPECT_EQ(washer->FindDimensionBySymbol("d0")->value, 1);
  Regenerate(holder);
  EXPECT_EQ(washer->FindDimensionBySymbol("d0")->value, 3);
  ASSERT_EQ(Set(part, "d1", 0.2), PRO_TK_NO_ERROR);
  Regenerate(holder);
  std::string error;
  host::Model copy;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*holder), &copy, &error)) << error;
  EXPECT_EQ(copy.FindFeature(23)->status, host::FeatureStatus::ProgramSuppressed);
  EXPECT_EQ(copy.FindFeature(23)->component->when, "d1:20 > 0.25");
  EXPECT_FALSE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "a", "type": "assembly", "features": [
    {"id": 21, "type": "component", "component": {"model": "screw.prt", "when": "d1 >"}}]})", &copy, &error));
  EXPECT_NE(error.find("condition"), std::string::npos) << error;
}

TEST_F(HostRegeneration, AnAngleTurnsDatumsAndComponentsAboutAnAxis) {
  Retrieve("block.prt", R"({"format": "tarnis-model 1", "name": "block", "type": "part",
    "box": {"min": [-5, -5, 0], "max": [5, 5, 10]}})");
  host::Model* layout = Retrieve("layout.asm", R"({"format": "tarnis-model 1", "name": "layout", "type": "assembly",
    "features": [
      {"id": 1, "type": "datum_axis", "name": "MOLD_AXIS", "items": [{"id": 2, "type": "axis", "name": "MOLD_AXIS",
        "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
      {"id": 3, "type": "datum_axis", "name": "GP_1", "items": [{"id": 4, "type": "axis", "name": "GP_1",
        "origin": [100, 0, 0], "direction": [0, 0, 1]}]},
      {"id": 5, "type": "csys", "name": "LAYOUT_CSYS", "items": [{"id": 6, "type": "csys", "name": "LAYOUT_CSYS",
        "origin": [0, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0]}]},
      {"id": 10, "type": "component", "component": {"model": "block.prt",
        "placement": {"origin": [80, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
      {"id": 11, "type": "component", "component": {"model": "block.prt",
        "constraints": [{"type": "align", "asm_ref": "GP_1", "comp_ref": "#0"}]}}],
    "dimensions": [
      {"id": 20, "symbol": "d0", "value": 100, "feature": 3, "drives": {"datum": "GP_1", "along": "+x"}},
      {"id": 21, "symbol": "d1", "value": 0, "feature": 5, "kind": "angular",
       "drives": {"turn": ["GP_1", "LAYOUT_CSYS"], "components": [10], "about": "MOLD_AXIS"}}]})");
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(Set(layout, "d1", 90), PRO_TK_NO_ERROR);
  for (int pass = 0; pass < 2; ++pass) {
    // The component placed on its own keeps its failure apart: only the turns are checked here.
    Regenerate(layout);
    ExpectNear(At(layout, "GP_1"), {0, 100, 0}, "GP_1 turned");
    ExpectNear(host::FindDrivenDatum(*layout, "LAYOUT_CSYS")->x_axis, {0, 1, 0}, "the layout's x");
    ExpectNear(layout->FindFeature(10)->component->placement.origin, {0, 80, 0}, "the block turned");
    ExpectNear(layout->FindFeature(10)->component->placement.x, {0, 1, 0}, "the block's x");
  }
  // A linear drive acts where the axis stands unturned.
  ASSERT_EQ(Set(layout, "d0", 50), PRO_TK_NO_ERROR);
  Regenerate(layout);
  ExpectNear(At(layout, "GP_1"), {0, 50, 0}, "moved, then turned");
  ASSERT_EQ(Set(layout, "d1", 0), PRO_TK_NO_ERROR);
  Regenerate(layout);
  ExpectNear(At(layout, "GP_1"), {50, 0, 0}, "back");
  ExpectNear(layout->FindFeature(10)->component->placement.origin, {80, 0, 0}, "the block back");

  ASSERT_EQ(Set(layout, "d1", 30), PRO_TK_NO_ERROR);
  Regenerate(layout);
  std::string error;
  host::Model copy;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*layout), &copy, &error)) << error;
  EXPECT_TRUE(copy.FindItem(4)->turned);
  ExpectNear(copy.FindItem(4)->rest->origin, {50, 0, 0}, "GP_1 unturned in the file");
  ExpectNear(copy.FindFeature(10)->component->rest.origin, {80, 0, 0}, "the block unturned in the file");
}

// A stack: the A plate sits on the parting plane, the top clamp plate is mated to the A plate's
// outer face, a pin is inserted into a hole axis of the A plate with its head on the clamp
// plate's face at an offset a dimension gives. Each follows its neighbour's thickness.
class Stack : public HostRegeneration {
 protected:
  void SetUp() override {
    HostRegeneration::SetUp();
    Retrieve("a_plate.prt", R"({"format": "tarnis-model 1", "name": "a_plate", "type": "part",
      "features": [
        {"id": 1, "type": "datum_plane", "name": "PARTING", "items": [{"id": 2, "type": "surface", "name": "PARTING",
          "origin": [0, 0, 0], "direction": [0, 0, -1], "on": "-z"}]},
        {"id": 3, "type": "datum_plane", "name": "OUTER", "items": [{"id": 4, "type": "surface", "name": "OUTER",
          "origin": [0, 0, 50], "direction": [0, 0, 1], "on": "+z"}]},
        {"id": 5, "type": "hole", "name": "HOLE", "items": [{"id": 6, "type": "surface", "name": "HOLE_SURF",
          "surface": "cylinder", "origin": [60, 40, 0], "direction": [0, 0, 1], "diameter": 12}]}],
      "dimensions": [{"id": 10, "symbol": "d0", "value": 50, "feature": 5,
                      "drives": {"face": "+z", "along": "+z", "from": "-z"}}],
      "box": {"min": [-100, -100, 0], "max": [100, 100, 50]}})");
    Retrieve("clamp.prt", R"({"format": "tarnis-model 1", "name": "clamp", "type": "part",
      "features": [
        {"id": 1, "type": "datum_plane", "name": "BOTTOM", "items": [{"id": 2, "type": "surface", "name": "BOTTOM",
          "origin": [0, 0, 0], "direction": [0, 0, -1], "on": "-z"}]},
        {"id": 3, "type": "datum_plane", "name": "TOP", "items": [{"id": 4, "type": "surface", "name": "TOP",
          "origin": [0, 0, 25], "direction": [0, 0, 1], "on": "+z"}]},
        {"id": 5, "type": "datum_plane", "name": "RIGHT", "items": [{"id": 6, "type": "surface", "name": "RIGHT",
          "origin": [0, 0, 0], "direction": [1, 0, 0]}]},
        {"id": 7, "type": "datum_plane", "name": "FRONT", "items": [{"id": 8, "type": "surface", "name": "FRONT",
          "origin": [0, 0, 0], "direction": [0, 1, 0]}]}],
      "dimensions": [{"id": 10, "symbol": "d0", "value": 25, "feature": 3,
                      "drives": {"face": "+z", "along": "+z", "from": "-z"}}],
      "box": {"min": [-100, -100, 0], "max": [100, 100, 25]}})");
    Retrieve("pin.prt", R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
      "features": [
        {"id": 1, "type": "datum_axis", "name": "A_1", "items": [{"id": 2, "type": "axis", "name": "A_1",
          "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
        {"id": 3, "type": "datum_plane", "name": "HEAD", "items": [{"id": 4, "type": "surface", "name": "HEAD",
          "origin": [0, 0, 0], "direction": [0, 0, 1]}]}],
      "box": {"min": [-6, -6, -60], "max": [6, 6, 0]}})");
    stack_ = Retrieve("stack.asm", R"({"format": "tarnis-model 1", "name": "stack", "type": "assembly",
      "features": [
        {"id": 1, "type": "datum_plane", "name": "ASM_TOP", "items": [{"id": 2, "type": "surface", "name": "ASM_TOP",
          "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
        {"id": 3, "type": "datum_plane", "name": "ASM_RIGHT", "items": [{"id": 4, "type": "surface",
          "name": "ASM_RIGHT", "origin": [0, 0, 0], "direction": [1, 0, 0]}]},
        {"id": 5, "type": "datum_plane", "name": "ASM_FRONT", "items": [{"id": 6, "type": "surface",
          "name": "ASM_FRONT", "origin": [0, 0, 0], "direction": [0, 1, 0]}]},
        {"id": 40, "type": "component", "component": {"model": "a_plate.prt", "constraints": [{"type": "default"}]}},
        {"id": 41, "type": "component", "component": {"model": "clamp.prt", "constraints": [
          {"type": "mate", "asm_ref": "40:OUTER", "comp_ref": "BOTTOM"},
          {"type": "align", "asm_ref": "ASM_RIGHT", "comp_ref": "RIGHT"},
          {"type": "align", "asm_ref": "ASM_FRONT", "comp_ref": "FRONT"}]}},
        {"id": 42, "type": "component", "component": {"model": "pin.prt", "constraints": [
          {"type": "insert", "asm_ref": "40:HOLE_SURF", "comp_ref": "A_1"},
          {"type": "align_offset", "asm_ref": "41:TOP", "comp_ref": "HEAD", "offset_dimension": "d0"}]}}],
      "dimensions": [{"id": 50, "symbol": "d0", "value": 0, "feature": 42}]})");
    ASSERT_NE(stack_, nullptr);
  }
  host::Model* Model(const char* name) { return session().FindModel(name, host::ModelType::Part); }
  const host::Transform& Placement(int id) { return stack_->FindFeature(id)->component->placement; }
  // String parameters of the stack that hold components' ids, as a build stores them.
  void AddIdParameters(const std::vector<std::pair<std::string, std::string>>& ids) {
    for (const auto& [name, id] : ids) stack_->AddParameter({name, {host::ParamType::String, 0, 0, false, id}});
  }
  host::Model* stack_ = nullptr;
};

TEST_F(Stack, APlateMatedToItsNeighbourFollowsItsThickness) {
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 50}, "clamp on the A plate");
  ExpectNear(Placement(42).origin, {60, 40, 75}, "pin head on the clamp plate's top");

  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 70), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(Model("CLAMP"), "d0", 30), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(stack_, "d0", -5), PRO_TK_NO_ERROR);  // the head sunk 5 into the clamp plate
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 70}, "clamp on the thicker A plate");
  ExpectNear(Placement(42).origin, {60, 40, 95}, "pin head 5 under the clamp plate's top");
  ExpectNear(Placement(42).z, {0, 0, 1}, "the pin upright");

  // The reference gone: the clamp plate stays where it stood and the regeneration fails.
  Model("A_PLATE")->RemoveFeature(3);
  ASSERT_EQ(Set(Model("CLAMP"), "d0", 40), PRO_TK_NO_ERROR);
  std::vector<std::string> failures;
  EXPECT_EQ(host::RegenerateSolid(stack_, &failures), host::kGeneralError);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("component 41 (CLAMP.PRT)"), std::string::npos) << failures[0];
  ExpectNear(Placement(41).origin, {0, 0, 70}, "clamp stays");
  ExpectNear(Placement(42).origin, {60, 40, 105}, "the pin still follows the clamp plate's top");
}

// Components are placed in the assembly's order, each on its neighbours' models as they are
// now: the pin listed before the clamp plate it stands on takes the clamp plate's new thickness
// at once, from where the clamp plate stood, and the clamp plate's new place one regeneration
// later; the pin's hole, in the A plate listed before it, is where it is now.
TEST_F(Stack, AComponentOnOneListedAfterItTakesThatOnesModelNowAndItsPlaceAsItStood) {
  ASSERT_EQ(stack_->features()[4]->id, 41);
  ASSERT_TRUE(stack_->MoveFeature(stack_->features()[5]->id, 4));  // the pin, then the clamp plate
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 50}, "clamp on the A plate");
  ExpectNear(Placement(42).origin, {60, 40, 75}, "pin head on the clamp plate's top");

  ASSERT_EQ(Set(Model("CLAMP"), "d0", 30), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(42).origin, {60, 40, 80}, "the clamp plate's new top, where it stood");

  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 70), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 70}, "clamp on the thicker A plate");
  ExpectNear(Placement(42).origin, {60, 40, 80}, "the pin a regeneration behind the clamp plate");
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(42).origin, {60, 40, 100}, "the pin on the clamp plate's top again");
}

// A name that several items carry (a name is unique only within its type) finds every one, in
// the order of the features, through the index as without it; a constraint takes the one whose
// type fits, however many come before it.
TEST_F(Stack, AReferenceFindsEveryItemOfItsNameAndAConstraintTheOneThatFits) {
  host::Model* clamp = Model("CLAMP");
  const host::ItemType kinds[] = {host::ItemType::Point, host::ItemType::Axis, host::ItemType::Csys};
  for (host::ItemType kind : kinds) {
    const host::Feature* f = clamp->AddFeature(host::feature_type::kDatumPoint, "DECOY", [&](host::Feature* made) {
      host::GeomItem item;
      item.id = clamp->NewId();
      item.type = kind;
      item.name = "bottom";
      item.origin = {1, 2, 3};
      made->items.push_back(item);
    });
    clamp->MoveFeature(f->id, 0);  // listed first
  }
  host::ItemNameIndex index;
  const std::vector<host::GeomItem> indexed = host::ItemsOfReference(clamp, "BOTTOM", &index);
  const std::vector<host::GeomItem> plain = host::ItemsOfReference(clamp, "BOTTOM");
  ASSERT_EQ(indexed.size(), 4u);
  ASSERT_EQ(plain.size(), 4u);
  for (size_t k = 0; k < plain.size(); ++k) {
    EXPECT_EQ(indexed[k].id, plain[k].id) << k;
    EXPECT_EQ(indexed[k].type, plain[k].type) << k;
  }
  EXPECT_EQ(indexed.back().type, host::ItemType::Surface);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 50}, "the clamp plate's bottom face on the A plate");
}

// A constraint keeps the item it was made on, by its id, whatever other items of its model
// carry the same name (two waterlines' fitting points in one plate): the A plate gets a second
// face named OUTER, 30 higher and listed first. The clamp plate mated to OUTER by the face's id
// stays on it, also written and read again; a record that keeps the name alone (a file written
// before the ids were kept) takes the first item of the name that fits, as it always did, and
// keeps that item's id from then on, also when a third face of the name comes first later.
TEST_F(Stack, AConstraintKeepsTheItemItWasMadeOnWhateverSharesItsName) {
  host::Model* plate = Model("A_PLATE");
  const auto add_outer = [plate](double z) {
    host::GeomItem item;
    const host::Feature* f = plate->AddFeature(host::feature_type::kDatumPlane, "OUTER", [&](host::Feature* made) {
      item.id = plate->NewId();
      item.type = host::ItemType::Surface;
      item.name = "OUTER";
      item.origin = {0, 0, z};
      item.direction = {0, 0, 1};
      made->items.push_back(item);
    });
    plate->MoveFeature(f->id, 0);  // listed first
    return item.id;
  };
  const int higher = add_outer(80);
  const host::Constraint& mate = stack_->FindFeature(41)->component->constraints[0];
  const auto mate_on = [this](int item) {
    stack_->EditFeature(41, [item](host::Feature& clamp) { clamp.component->constraints[0].asm_item = item; });
  };
  ASSERT_EQ(mate.asm_ref, "40:OUTER");

  mate_on(4);  // the plate's own outer face
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 50}, "the clamp plate on the face it was mated to");
  host::Model read;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*stack_), &read, &error)) << error;
  EXPECT_EQ(read.FindFeature(41)->component->constraints[0].asm_item, 4);

  mate_on(0);  // the name alone: its first item that fits, kept by its id
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 80}, "the clamp plate on the first face of the name");
  EXPECT_EQ(mate.asm_item, higher);
  add_outer(120);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(Placement(41).origin, {0, 0, 80}, "the clamp plate on the face it took");
}

// A reference's path is the ids before its colon when only digits and slashes stand there: the
// first one tells which component a regeneration needs first; an empty or over-long id is no
// reference at all, a colon after other characters belongs to the name.
TEST(ReferencePaths, TheFirstIdOfAPathOrNoneForAName) {
  struct Case {
    const char* text;
    bool read;
    int first;
  };
  const Case cases[] = {{"TOP", true, -1},          {"40:OUTER", true, 40},     {"40/48:TOP@end", true, 40},
                        {"PLANE:A", true, -1},      {"4a:B", true, -1},         {"12:", true, 12},
                        {":X", false, 0},           {"12/:X", false, 0},        {"/12:X", false, 0},
                        {"1234567890:X", false, 0}, {"123456789:X", true, 123456789}};
  for (const Case& c : cases) {
    int first = 0;
    EXPECT_EQ(host::FirstPathId(c.text, &first), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(first, c.first) << c.text;
    }
  }
}

// A constraint whose attributes hold the word "ignore", wherever it stands among them, places
// nothing; a word that only begins with it does not make it ignored.
TEST_F(Stack, AConstraintMarkedIgnorePlacesNothing) {
  struct Case {
    const char* attributes;
    bool ignored;
  };
  const Case cases[] = {{"ignore", true},    {" force\tignore ", true}, {"ignore force", true},
                        {"ignored", false},  {"force", false},          {"", false}};
  host::Constraint stray;
  stray.type = "mate";
  stray.asm_ref = "NOSUCH";
  stray.comp_ref = "BOTTOM";
  stack_->EditFeature(41, [&stray](host::Feature& clamp) { clamp.component->constraints.push_back(stray); });
  for (const Case& c : cases) {
    stack_->EditFeature(41, [&c](host::Feature& clamp) { clamp.component->constraints.back().attributes = c.attributes; });
    std::vector<std::string> failures;
    EXPECT_EQ(host::RegenerateSolid(stack_, &failures) == host::kOk, c.ignored) << "\"" << c.attributes << "\"";
    if (c.ignored) ExpectNear(Placement(41).origin, {0, 0, 50}, c.attributes);
    else EXPECT_EQ(failures.size(), 1u) << "\"" << c.attributes << "\"";
  }
}

// A component a UDF group brought stands on the group's references: a rod placed at a point of
// the assembly, standing on the clamp plate's top and reaching down to the A plate's parting
// face, follows the plates when they grow; its length keeps its difference to the distance
// between the two faces, and the model file keeps how it stands. A reference that is gone is
// refused with the toolkit's code, and the rod stays as it was.
TEST_F(Stack, AComponentOfAGroupFollowsItsReferencesAndKeepsItsLengthInStep) {
  Retrieve("rod.prt", R"({"format": "tarnis-model 1", "name": "rod", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 10, "symbol": "d0", "value": 30, "feature": 1,
                    "drives": {"face": "-z", "along": "-z", "from": "+z"}}],
    "box": {"min": [-4, -4, -30], "max": [4, 4, 0]}})");
  work().WriteFile("rod_on_plate.udf", R"({"format": "tarnis-udf 1", "name": "rod_on_plate",
    "references": [{"prompt": "point", "kind": "point"}, {"prompt": "top", "kind": "surface"},
                   {"prompt": "parting", "kind": "surface"}],
    "features": [{"type": "component", "name": "ROD", "model": "rod.prt", "at": ["point", "top"], "along": "top",
                  "stretch": {"dimension": "d0", "from": "top", "to": "parting"}}]})");
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  host::GeomItem p;
  stack_->AddFeature(host::feature_type::kDatumPoint, "PNT", [&](host::Feature* made) {
    p.id = stack_->NewId();
    p.name = "PNT";
    p.origin = {-30, 20, 10};
    made->items.push_back(p);
  });
  host::Model* rod = Model("ROD");
  ASSERT_EQ(Set(rod, "d0", 75), PRO_TK_NO_ERROR);  // as the placing command writes it: from the top down to 0

  auto reference = [&](const char* prompt, host::Model* owner, int item, std::vector<int> ids) {
    host::UdfRequestReference r{prompt, {}, true};
    r.item.owner = owner;
    r.item.item_id = item;
    r.item.has_path = true;
    r.item.path = {stack_, std::move(ids)};
    return r;
  };
  host::UdfRequest request;
  request.template_path = work().Path("rod_on_plate");
  request.references = {reference("point", stack_, p.id, {}), reference("top", Model("CLAMP"), 4, {41}),
                        reference("parting", Model("A_PLATE"), 2, {40})};
  int group = 0;
  ASSERT_EQ(host::PlaceUdf(stack_, request, &group), host::kOk);
  const host::Feature* placed = stack_->features().back();
  ASSERT_TRUE(placed->component);
  ExpectNear(placed->component->placement.origin, {-30, 20, 75}, "the rod on the clamp plate's top");
  EXPECT_DOUBLE_EQ(Value(rod, "d0"), 75);  // placing writes nothing
  ASSERT_EQ(host::UngroupUdf(stack_, group), host::kOk);  // the features stay on their references

  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 70), PRO_TK_NO_ERROR);
  ASSERT_EQ(Set(Model("CLAMP"), "d0", 30), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ExpectNear(placed->component->placement.origin, {-30, 20, 100}, "the rod on the raised top");
  ExpectNear(placed->component->placement.z, {0, 0, 1}, "the rod along the top's normal");
  EXPECT_DOUBLE_EQ(Value(rod, "d0"), 100);
  EXPECT_DOUBLE_EQ(host::SolidBox(*rod).min[2], -100);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);  // nothing more to follow
  EXPECT_DOUBLE_EQ(Value(rod, "d0"), 100);
  ASSERT_EQ(Set(rod, "d0", 90), PRO_TK_NO_ERROR);  // a length written later is kept
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(Value(rod, "d0"), 90);

  // The model file keeps the rule, and a model read again follows as this one does.
  host::Model read;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*stack_), &read, &error)) << error;
  const host::GroupPlacing& kept = *read.FindFeature(placed->id)->component->by_group;
  EXPECT_EQ(kept.group, group);
  EXPECT_EQ(kept.at, (std::vector<std::string>{"point", "top"}));
  EXPECT_EQ(kept.along, "top");
  EXPECT_EQ(kept.stretch, "d0");
  EXPECT_DOUBLE_EQ(kept.measured, 100);
  EXPECT_EQ(host::SerializeModel(read), host::SerializeModel(*stack_));

  // The clamp plate's top gone: refused, the rod where it stood and as long as it was.
  Model("CLAMP")->RemoveFeature(3);
  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 80), PRO_TK_NO_ERROR);
  std::vector<std::string> failures;
  EXPECT_EQ(host::RegenerateSolid(stack_, &failures), host::kGeneralError);
  bool named = false;
  for (const std::string& failure : failures)
    named = named || (failure.find("(ROD.PRT)") != std::string::npos &&
                      failure.find("\"top\" (TOP of CLAMP.PRT) is gone (-27)") != std::string::npos);
  EXPECT_TRUE(named) << testing::PrintToString(failures);
  ExpectNear(placed->component->placement.origin, {-30, 20, 100}, "the rod stays");
  EXPECT_DOUBLE_EQ(Value(rod, "d0"), 90);
}

// Relations of the top set dimensions and parameters of its components at any depth, from
// the record kept as texts, in dependency order whatever the order written; the value is
// kept in the model it sets, and such a dimension refuses a direct write.
TEST_F(Stack, RelationsSetValuesBelowInDependencyOrder) {
  host::Model* top = Retrieve("top.asm", R"m({"format": "tarnis-model 1", "name": "top", "type": "assembly",
    "features": [
      {"id": 1, "type": "datum_plane", "name": "RECORD", "parameters": [
        {"name": "THICKNESS_A", "type": "string", "value": "60"},
        {"name": "MBTYPE", "type": "string", "value": "DAI"},
        {"name": "NOTE", "type": "string", "value": ""}],
        "items": [{"id": 2, "type": "surface", "name": "RECORD", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
      {"id": 7, "type": "component", "component": {"model": "stack.asm"}}],
    "relations": [
      "d0:7:41 = if(MBTYPE == \"DAI\", d0:7:40 / 2, 25)",
      "d0:7:40 = num(THICKNESS_A) + 5",
      "NOTE = MBTYPE + \"-\" + THICKNESS_A"]})m");
  ASSERT_NE(top, nullptr);
  // Marked as soon as the top is in session.
  EXPECT_EQ(Set(Model("A_PLATE"), "d0", 80), PRO_TK_BAD_CONTEXT);
  ASSERT_EQ(Regenerate(top), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("A_PLATE"), "d0"), 65);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 32.5);
  EXPECT_EQ(top->features()[0]->FindParameter("NOTE")->value.text, "DAI-60");
  ExpectNear(Placement(42).origin, {60, 40, 97.5}, "the stack follows the relations");
  EXPECT_TRUE(Model("CLAMP")->modified());
  EXPECT_EQ(Set(Model("CLAMP"), "d0", 40), PRO_TK_BAD_CONTEXT);
  ProBoolean driven = PRO_B_FALSE;
  ProDimension d{PRO_DIMENSION, Model("CLAMP")->FindDimensionBySymbol("d0")->id, toolkit::HandleOf(Model("CLAMP"))};
  ASSERT_EQ(ProDimensionIsReldriven(&d, &driven), PRO_TK_NO_ERROR);
  EXPECT_EQ(driven, PRO_B_TRUE);

  // Saved and read again without the top, the plate keeps the value the relation gave it.
  std::string error;
  host::Model copy;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*Model("A_PLATE")), &copy, &error)) << error;
  EXPECT_EQ(copy.FindDimensionBySymbol("d0")->value, 65);
  EXPECT_FALSE(copy.FindDimensionBySymbol("d0")->IsRelationDriven());
}

// What the relations name is found once and kept from one regeneration to the next: a value
// written in between is read as it stands now, and what changed since in the models the
// relations name (a dimension added to a model they set, a relation written again) is
// followed by the next regeneration.
TEST_F(Stack, RelationsFollowWhatChangedSinceTheLastRegeneration) {
  stack_->SetRelations({"d0:41 = d0:40 / 2"});
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 25);
  for (const double plate : {60.0, 60.0, 70.0}) {
    ASSERT_EQ(Set(Model("A_PLATE"), "d0", plate), PRO_TK_NO_ERROR);
    ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
    EXPECT_EQ(Value(Model("CLAMP"), "d0"), plate / 2);
  }
  // Dimensions added to the clamp move its list in memory: the relation sets the clamp's d0
  // where it stands now, and reads the plate's.
  host::Model* clamp = Model("CLAMP");
  for (int k = 1; k <= 20; ++k) {
    host::Dimension d;
    d.id = clamp->NewId();
    d.symbol = "d" + std::to_string(k);
    d.value = k;
    clamp->AddDimension(d);
  }
  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 80), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 40);
  EXPECT_EQ(Value(Model("CLAMP"), "d20"), 20);
  stack_->SetRelations({"d20:41 = d0:40 / 8"});
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 40);
  EXPECT_EQ(Value(Model("CLAMP"), "d20"), 10);
  // A relation that cannot be worked out any more refuses, and once mended applies again.
  stack_->SetRelations({"d20:41 = d0:40 / d1:41", "d1:41 = d0:40 - 80"});
  EXPECT_EQ(Regenerate(stack_), PRO_TK_GENERAL_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d20"), 10);
  ASSERT_EQ(Set(Model("A_PLATE"), "d0", 96), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d1"), 16);
  EXPECT_EQ(Value(Model("CLAMP"), "d20"), 6);
}

// The relations' order is kept from one regeneration to the next while no model of the tree
// was written; a component added, suppressed or given another model is a write of its
// assembly, and the next regeneration finds the tree again: a part's own relation applies
// once its component stands, and no more once it is suppressed.
TEST_F(Stack, RelationsFollowComponentsAddedSuppressedAndReplaced) {
  // A plate like the clamp, with a relation of its own.
  std::unique_ptr<host::Model> copy = host::CopyModel(*Model("CLAMP"));
  copy->SetName("SPACER");
  copy->SetRelations({"d0 = 12"});
  host::Model* spacer = session().AddModel(std::move(copy));
  ASSERT_NE(spacer, nullptr);
  stack_->SetRelations({"d0:41 = 30"});
  for (int k = 0; k < 2; ++k) ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(spacer, "d0"), 25) << "not below the stack yet";

  const host::Feature* f = stack_->AddFeature(host::feature_type::kComponent, "SPACER", [&](host::Feature* made) {
    made->component = std::make_unique<host::Component>();
    made->component->model = spacer;
    made->component->model_name = spacer->FileName();
    made->component->constraints = {host::Constraint{}};
    made->component->constraints[0].type = "default";
  });
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(spacer, "d0"), 12) << "the spacer's relation applies once it stands";

  testing_support::SetDimensionValue(spacer, "d0", 7);  // as a designer's edit of a driven value
  stack_->SetFeatureStatus(f->id, host::FeatureStatus::Suppressed);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(spacer, "d0"), 7) << "suppressed, the spacer is below the stack no more";

  // The clamp's component given the spacer's model: the spacer's relation applies again.
  stack_->RemoveFeature(f->id);
  stack_->SetRelations({});
  stack_->EditFeature(41, [spacer](host::Feature& clamp) { clamp.component->model = spacer; });
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(spacer, "d0"), 12);
  ExpectNear(Placement(42).origin, {60, 40, 62}, "the pin's head on the spacer's top");
}

// Parameters take the value in their own kind; a relation's sign is the dimension's side.
TEST_F(HostRegeneration, RelationValuesTakeTheKindOfWhatTheySet) {
  host::Model* plate = Retrieve("plate.prt", kPlate);
  ASSERT_NE(plate, nullptr);
  plate->SetRelations({"WEIGHT = d0 * d1 * d2 / 1000", "HOLES = 7.6", "POCKET = d2 > 10", "MATERIAL = d2 / 4",
                       "d3 = -(d2 - 15)"});
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  EXPECT_EQ(plate->FindParameter("WEIGHT")->value.real, 160);
  EXPECT_EQ(plate->FindParameter("HOLES")->value.integer, 8);
  EXPECT_TRUE(plate->FindParameter("POCKET")->value.boolean);
  EXPECT_EQ(plate->FindParameter("MATERIAL")->value.text, "5");
  EXPECT_TRUE(plate->FindDimensionBySymbol("d3")->flipped);
  EXPECT_EQ(plate->box().max[2], 5);  // the top 5 above the parting plane
  // A number in a string parameter as short as it reads back, a whole number in its digits.
  for (const auto& [relation, text] : {std::pair<const char*, const char*>{"MATERIAL = d2 * 6", "120"},
                                       {"MATERIAL = d2 / 2", "10"}, {"MATERIAL = d2 / 8", "2.5"},
                                       {"MATERIAL = d2 / 3", "6.666666666666667"}, {"MATERIAL = -d2", "-20"}}) {
    plate->SetRelations({relation});
    ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR) << relation;
    EXPECT_EQ(plate->FindParameter("MATERIAL")->value.text, text) << relation;
  }
  plate->SetRelations({"d3 = d2 - 15"});
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  EXPECT_FALSE(plate->FindDimensionBySymbol("d3")->flipped);
  EXPECT_EQ(plate->box().max[2], -5);
}

// A size written from dimensions: str() writes a number as a catalogue prints it (three
// decimals at most, no trailing zeros), and "+" joins it to the texts around it; two numbers
// written as texts still add up where no text stands between them; a number set into a text
// reads as it is written.
TEST_F(HostRegeneration, ASizeIsWrittenFromTheDimensions) {
  host::Model* plate = Retrieve("plate.prt", kPlate);
  ASSERT_NE(plate, nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"MATERIAL = str(d0) + \"x\" + str(d1) + \"x\" + str(d2)", "100x80x20"},
      {"MATERIAL = \"M\" + str(d2 / 8) + \"x\" + str(d0 + d4)", "M2.5x105"},
      {"MATERIAL = str(d0 / 3)", "33.333"},
      {"MATERIAL = str(d2 - 20.0001)", "0"},
      {"MATERIAL = str(-d4 / 2)", "-2.5"},
      {"MATERIAL = if(d3 == 0, \"Ø\" + str(d1), \"-\")", "Ø80"},
      {"MATERIAL = str(d0) + str(d1)", "180"},
      // A number written into a text is written in decimals, not as 1e+02.
      {"MATERIAL = d0", "100"},
      {"MATERIAL = d0 / 800", "0.125"},
  };
  for (const auto& [relation, text] : cases) {
    plate->SetRelations({relation});
    ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR) << relation;
    EXPECT_EQ(plate->FindParameter("MATERIAL")->value.text, text) << relation;
  }
  plate->SetRelations({"MATERIAL = str(\"abc\")"});
  EXPECT_NE(Regenerate(plate), PRO_TK_NO_ERROR);
}

// A default relation gives its target's value until a command writes another (through the
// toolkit, as the add-in's commands and the designer's dialogs do): its dimension takes a direct
// write, which marks it written whatever its value; a write of the value it gave a parameter
// changes nothing, and once another value is written the relation yields to it at every
// regeneration, in the session and from the model's file (which marks the value written). Its neighbours keep following the dimensions; a relation that is no
// default still refuses a direct write.
TEST_F(HostRegeneration, ADefaultRelationYieldsToAValueACommandWrites) {
  host::Model* plate = Retrieve("plate.prt", kPlate);
  ASSERT_NE(plate, nullptr);
  plate->SetRelations({"DEFAULT MATERIAL = str(d0) + \"x\" + str(d1)", "DEFAULT d4 = d2 / 4",
                       "DEFAULT WEIGHT = d0", "d3 = 0"});
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  EXPECT_EQ(plate->FindParameter("MATERIAL")->value.text, "100x80");
  EXPECT_EQ(Value(plate, "d4"), 5);
  EXPECT_EQ(Set(plate, "d3", 2), PRO_TK_BAD_CONTEXT);  // a relation that gives no default
  ProModelitem item;
  ASSERT_EQ(ProMdlToModelitem(toolkit::HandleOf(plate), &item), PRO_TK_NO_ERROR);
  const auto write_text = [&item](const wchar_t* name, const wchar_t* text) {
    ProParameter p;
    ASSERT_EQ(ProParameterInit(&item, name, &p), PRO_TK_NO_ERROR);
    ProParamvalue v{};
    v.type = PRO_PARAM_STRING;
    std::wcsncpy(v.value.s_val, text, PRO_LINE_SIZE - 1);
    EXPECT_EQ(ProParameterValueSet(&p, &v), PRO_TK_NO_ERROR);
  };
  // The value the relation gave, written again: still the relation's for a parameter (a dialog
  // writes back the text it shows, typed or not); a dimension's, the command's length from then on.
  write_text(L"MATERIAL", L"100x80");
  EXPECT_FALSE(plate->FindParameter("MATERIAL")->written);
  EXPECT_EQ(Set(plate, "d4", 5), PRO_TK_NO_ERROR);
  EXPECT_TRUE(plate->FindDimensionBySymbol("d4")->written);
  EXPECT_EQ(Set(plate, "d2", 40), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(plate, "d4"), 5);
  EXPECT_EQ(Set(plate, "d0", 120), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(plate), PRO_TK_NO_ERROR);
  EXPECT_EQ(plate->FindParameter("MATERIAL")->value.text, "120x80");
  // Another value written: the relations yield to it; WEIGHT, not written, follows d0.
  write_text(L"MATERIAL", L"MY-OWN-SIZE");
  EXPECT_EQ(Set(plate, "d4", 7), PRO_TK_NO_ERROR);
  EXPECT_TRUE(plate->FindParameter("MATERIAL")->written);
  EXPECT_TRUE(plate->FindDimensionBySymbol("d4")->written);
  const auto expect_yielded = [&](host::Model* m, double d0) {
    EXPECT_EQ(Set(m, "d0", d0), PRO_TK_NO_ERROR);
    ASSERT_EQ(Regenerate(m), PRO_TK_NO_ERROR);
    EXPECT_EQ(m->FindParameter("MATERIAL")->value.text, "MY-OWN-SIZE");
    EXPECT_EQ(Value(m, "d4"), 7);
    EXPECT_EQ(m->FindParameter("WEIGHT")->value.real, d0);
  };
  expect_yielded(plate, 140);
  // The file keeps the written values; a model read from it yields to them as well.
  ASSERT_EQ(session().SaveModel(plate), host::kOk);
  session().EraseModel(plate);
  host::Model* read = nullptr;
  ASSERT_EQ(session().RetrieveModel("plate.prt", host::ModelType::Part, &read), host::kOk);
  EXPECT_TRUE(read->FindParameter("MATERIAL")->written);
  EXPECT_FALSE(read->FindParameter("WEIGHT")->written);
  expect_yielded(read, 160);
  // "DEFAULT" alone is a name like any other.
  host::ParsedRelation parsed;
  std::string why;
  ASSERT_TRUE(host::ParseRelation("DEFAULT = 2", &parsed, &why)) << why;
  EXPECT_FALSE(parsed.yields);
  EXPECT_EQ(parsed.target.name, "DEFAULT");
  ASSERT_TRUE(host::ParseRelation("default  d4 = 1", &parsed, &why)) << why;
  EXPECT_TRUE(parsed.yields);
  EXPECT_EQ(parsed.target.name, "d4");
}

// Every refusal names the model, the relation and the reason, and changes nothing, not even
// what the relations before the failing one would have set.
TEST_F(Stack, ARelationThatCannotBeEvaluatedRefusesTheRegenerationAndChangesNothing) {
  struct Case {
    std::vector<std::string> relations;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {{"d0:41 = 30", "d0:40 = NOPE + 1"}, "unknown name NOPE"},
      {{"d0:41 = 30", "d0:40 = 10 / (d0:41 - 30)"}, "division by zero"},
      {{"d0:41 = d0:40 + 1", "d0:40 = d0 * 2", "d0 = d0:41"}, "the relations form a cycle"},
      {{"d0:41 = 30", "d0:41 = 31"}, "is set by another relation as well"},
      {{"d0:41 = \"thick\""}, "the text \"thick\" is not a number"},
      {{"d0:41 = sqrt(-1)"}, "sqrt of a negative number"},
      {{"d0:41 = 1e308 * 10"}, "not a finite number"},
      {{"IF d0:40 > 0", "d0:41 = 30", "d0:41 = 31", "ENDIF"}, "is set by another relation as well"},
      {{"d0:41 = 30", "IF d0:40 > 0", "d0:40 = 2"}, "IF without its ENDIF"},
      {{"d0:41 = 30", "ENDIF"}, "ENDIF without its IF"},
      {{"d0:41 = 30", "IF 1", "ELSE", "ELSE", "ENDIF"}, "ELSE without its IF"},
      {{"d0:41 = 30", "IF \"yes\"", "d0:40 = 2", "ENDIF"}, "the text \"yes\" is not true or false"},
      {{"IF exists(d0:40)", "d0:41 = 2", "ENDIF"}, "exists takes a name in double quotes"},
      // A block that applies a relation whose name is unknown refuses, as outside a block.
      {{"d0:41 = 30", "IF 1", "d0:40 = NOPE", "ENDIF"}, "unknown name NOPE"},
      // A component path through a parameter that is not there or holds no component id.
      {{"d0:41 = 30", "d0:40 = d0:NOPE_ID"}, "d0:NOPE_ID reads a parameter NOPE_ID that STACK.ASM does not have"},
      {{"d0:BAD_ID = 2"}, "reads BAD_ID of STACK.ASM, the text \"4x\", which is not a component id"},
      {{"d0:HALF_ID = 2"}, "reads HALF_ID of STACK.ASM, the text \"40.5\", which is not a component id"},
      {{"d0:NEGATIVE_ID = 2"}, "reads NEGATIVE_ID of STACK.ASM, -40, which is not a component id"},
      {{"d0:FLAG = 2"}, "reads FLAG of STACK.ASM, true, which is not a component id"},
      {{"IF exists(\"d0:BAD_ID\")", "d0:41 = 2", "ENDIF"}, "which is not a component id"},
      {{"d0:41 = 30", "IF 1", "d0:NOPE_ID = 2", "ENDIF"}, "that STACK.ASM does not have"},
      // The id is the one the build stored: a relation may not work it out.
      {{"CLAMP_ID = \"40\"", "d0:CLAMP_ID = 2"}, "its component path reads CLAMP_ID of STACK.ASM, which a relation sets"},
      {{"CLAMP_ID = \"40\"", "IF exists(\"d0:CLAMP_ID\")", "d0:41 = 2", "ENDIF"}, "which a relation sets"},
  };
  AddIdParameters({{"BAD_ID", "4x"}, {"HALF_ID", "40.5"}, {"CLAMP_ID", "41"}});
  stack_->AddParameter({"NEGATIVE_ID", {host::ParamType::Integer, 0, -40, false, ""}});
  stack_->AddParameter({"FLAG", {host::ParamType::Boolean, 0, 0, true, ""}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    stack_->SetRelations(c.relations);
    std::vector<std::string> failures;
    EXPECT_EQ(host::RegenerateSolid(stack_, &failures), host::kGeneralError);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("regeneration of STACK.ASM refused: relation \""), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
    EXPECT_EQ(Value(Model("CLAMP"), "d0"), 25);
    EXPECT_EQ(Value(Model("A_PLATE"), "d0"), 50);
    ExpectNear(Placement(41).origin, {0, 0, 0}, "nothing placed");  // never regenerated so far
  }
}

// A relation about a component the assembly does not hold (an optional plate a build took
// away) is left out, and the journal says so once; the others apply, and it applies again once
// the component is there.
TEST_F(Stack, ARelationAboutAComponentThatIsNotThereIsLeftOut) {
  stack_->SetRelations({"d0:41 = 30", "d0:40 = d0:99 + 1", "d0:99 = 12"});
  session().journal().Clear();
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 30);
  EXPECT_EQ(Value(Model("A_PLATE"), "d0"), 50);
  const std::vector<std::string> notes = session().journal().TextsOf(host::JournalKind::Note);
  ASSERT_EQ(std::count_if(notes.begin(), notes.end(),
                          [](const std::string& n) { return n.find("left out: no component path :99") != n.npos; }),
            2)
      << testing::PrintToString(notes);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Note).size(), notes.size());
  // A new session in the same process is told again.
  session().Reset();
  host::Model* again = nullptr;
  ASSERT_EQ(session().RetrieveModel("stack.asm", host::ModelType::Assembly, &again), host::kOk);
  again->SetRelations({"d0:40 = d0:99 + 1"});
  ASSERT_EQ(Regenerate(again), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Note),
            std::vector<std::string>{"relation \"d0:40 = d0:99 + 1\" of STACK.ASM left out: no component path :99 below "
                                     "STACK.ASM for d0:99"});
}

// Relations inside IF ... ELSE ... ENDIF apply while their condition holds: a relation about
// an optional component, guarded by exists(), is left out without a note while the component
// is not there and applies once it is; one whose block lets it apply but whose component is
// gone is noted as before. A condition reads what other relations set, whatever their order;
// one value may be set in each part of a block, not twice in one.
TEST_F(Stack, ARelationInABlockAppliesWhileItsConditionHolds) {
  struct Case {
    const char* what;
    std::vector<std::string> relations;
    double clamp;   // d0 of the clamp (component 41) afterwards; 25 untouched
    double plate;   // d0 of the A plate (component 40); 50 untouched
    const char* note = nullptr;  // the one note, or none
  };
  const std::vector<Case> cases = {
      {"an optional component that is not there",
       {"d0:41 = 30", "IF exists(\"d0:99\")", "d0:99 = 12", "d0:40 = d0:99 + 1", "ENDIF"}, 30, 50},
      {"the component there",
       {"IF exists(\"d0:41\") & !exists(\"THICKNESS:41\")", "d0:41 = 31", "ENDIF"}, 31, 50},
      {"the condition reads what a later relation sets",
       {"IF d0:40 > 60", "d0:41 = 40", "ELSE", "d0:41 = 20", "ENDIF", "d0:40 = 70"}, 40, 70},
      {"the ELSE part", {"if d0:40 > 60", "d0:41 = 40", "else", "d0:41 = 20", "endif"}, 20, 50},
      {"nested blocks",
       {"IF d0:40 > 10", "IF exists(\"d0:99\")", "d0:41 = 1", "ELSE", "d0:41 = 2", "ENDIF", "ENDIF", "d0:40 = 60"}, 2,
       60},
      {"a block that lets a relation about a missing component apply",
       {"d0:41 = 30", "IF d0:40 > 10", "d0:40 = d0:99 + 1", "ENDIF"}, 30, 50,
       "relation \"d0:40 = d0:99 + 1\" of STACK.ASM left out: no component path :99 below STACK.ASM for d0:99"},
      {"a condition about a missing component",
       {"d0:41 = 30", "IF d0:99 > 10", "d0:40 = 1", "ENDIF"}, 30, 50,
       "relation \"IF d0:99 > 10\" of STACK.ASM left out: no component path :99 below STACK.ASM for d0:99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stack_->SetRelations(c.relations);
    testing_support::SetDimensionValue(Model("CLAMP"), "d0", 25);
    testing_support::SetDimensionValue(Model("A_PLATE"), "d0", 50);
    host::ForgetLeftOutRelations();  // as a new session does
    session().journal().Clear();
    std::vector<std::string> failures;
    ASSERT_EQ(host::RegenerateSolid(stack_, &failures), host::kOk) << testing::PrintToString(failures);
    EXPECT_EQ(Value(Model("CLAMP"), "d0"), c.clamp);
    EXPECT_EQ(Value(Model("A_PLATE"), "d0"), c.plate);
    const std::vector<std::string> notes = session().journal().TextsOf(host::JournalKind::Note);
    std::vector<std::string> left;
    for (const std::string& n : notes)
      if (n.find("left out") != n.npos) left.push_back(n);
    if (c.note)
      EXPECT_EQ(left, std::vector<std::string>{c.note});
    else
      EXPECT_EQ(left, std::vector<std::string>{});
  }
}

// The relations' plan, kept from one regeneration to the next, answers exists() as the tree
// stands at each: a name that comes to a component, or goes from it, turns the block its way at
// the next regeneration (names are found without regard to case).
TEST_F(Stack, ExistsAnswersAsTheTreeStandsAtEachRegeneration) {
  stack_->SetRelations({"IF exists(\"THICKNESS:41\")", "d0:40 = 61", "ELSE", "d0:40 = 62", "ENDIF",
                        "IF exists(\"d0:41\") & exists(\"D0:41\")", "d0:41 = 31", "ENDIF"});
  host::Model* clamp = Model("CLAMP");
  for (const bool named : {false, true, false}) {
    SCOPED_TRACE(named ? "the clamp has THICKNESS" : "the clamp has no THICKNESS");
    if (named)
      clamp->AddParameter({"THICKNESS", {host::ParamType::Real, 25, 0, false, ""}});
    else
      clamp->RemoveParameter("THICKNESS");
    for (int again = 0; again < 2; ++again) {
      std::vector<std::string> failures;
      ASSERT_EQ(host::RegenerateSolid(stack_, &failures), host::kOk) << testing::PrintToString(failures);
      EXPECT_EQ(Value(Model("A_PLATE"), "d0"), named ? 61 : 62);
      EXPECT_EQ(Value(clamp, "d0"), 31);
    }
  }
}

// To exists() a component the designer suppressed is not there (what a relation gives while it
// stands goes with it, and comes back when he resumes it); one a condition suppressed is, as
// its values are to the relations that read them.
TEST_F(Stack, ExistsSeesNoComponentTheDesignerSuppressed) {
  stack_->SetRelations({"IF exists(\"d0:41\")", "d0:40 = 61", "ELSE", "d0:40 = 62", "ENDIF"});
  const struct {
    host::FeatureStatus status;
    double plate;
  } cases[] = {{host::FeatureStatus::Suppressed, 62},
               {host::FeatureStatus::Active, 61},
               {host::FeatureStatus::ProgramSuppressed, 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(host::FeatureStatusName(c.status));
    stack_->SetFeatureStatus(41, c.status);
    std::vector<std::string> failures;
    ASSERT_EQ(host::RegenerateSolid(stack_, &failures), host::kOk) << testing::PrintToString(failures);
    EXPECT_EQ(Value(Model("A_PLATE"), "d0"), c.plate);
  }
}

// A component path may read a component's id from a parameter of the model it has reached,
// where a build stores the id of a plate it may add again under a new one: the relation follows
// the id the parameter holds, a parameter that holds none ("0", an empty text) leads to no
// component as a gone id does (left out, noted unless a block expects it), and a new id written
// to the parameter takes the relation to that component at the next regeneration.
TEST_F(Stack, AComponentPathReadsTheComponentsIdFromAParameter) {
  AddIdParameters({{"CLAMP_ID", "41"}});
  stack_->AddParameter({"PLATE_NO", {host::ParamType::Integer, 0, 40, false, ""}});
  struct Case {
    const char* what;
    const char* id;  // CLAMP_ID
    std::vector<std::string> relations;
    double clamp;
    double plate;
    const char* note = nullptr;
  };
  const char* kGuarded[] = {"d0:40 = 40", "IF exists(\"d0:CLAMP_ID\")", "d0:CLAMP_ID = 31", "ENDIF"};
  const std::vector<std::string> guarded(std::begin(kGuarded), std::end(kGuarded));
  const std::vector<Case> cases = {
      {"the id in a text", "41", {"d0:CLAMP_ID = 30"}, 30, 50},
      {"blanks round it", " 41 ", {"d0:CLAMP_ID = 30"}, 30, 50},
      {"an integer parameter, and a read through a parameter", "41", {"d0:PLATE_NO = d0:CLAMP_ID + 2"}, 25, 27},
      {"the id names the other plate", "40", {"d0:CLAMP_ID = 31"}, 25, 31},
      {"guarded, the component there", "41", guarded, 31, 40},
      {"guarded, no component (0)", "0", guarded, 25, 40},
      {"guarded, no component (empty)", "", guarded, 25, 40},
      {"unguarded, no component", "0", {"d0:40 = 40", "d0:CLAMP_ID = 31"}, 25, 40,
       "relation \"d0:CLAMP_ID = 31\" of STACK.ASM left out: no component path :0 below STACK.ASM for d0:CLAMP_ID"},
      {"an id no component has", "99", {"d0:CLAMP_ID = 31"}, 25, 50,
       "relation \"d0:CLAMP_ID = 31\" of STACK.ASM left out: no component path :99 below STACK.ASM for d0:CLAMP_ID"},
      {"guarded, the id's parameter unknown", "41",
       {"d0:40 = 40", "IF exists(\"d0:NOPE_ID\")", "d0:NOPE_ID = 31", "ENDIF"}, 25, 40},
      {"a condition reads through it", "0", {"IF d0:CLAMP_ID > 10", "d0:40 = 1", "ENDIF"}, 25, 50,
       "relation \"IF d0:CLAMP_ID > 10\" of STACK.ASM left out: no component path :0 below STACK.ASM for d0:CLAMP_ID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stack_->SetRelations(c.relations);
    testing_support::SetParameterText(stack_, "CLAMP_ID", c.id);
    testing_support::SetDimensionValue(Model("CLAMP"), "d0", 25);
    testing_support::SetDimensionValue(Model("A_PLATE"), "d0", 50);
    host::ForgetLeftOutRelations();
    session().journal().Clear();
    std::vector<std::string> failures;
    ASSERT_EQ(host::RegenerateSolid(stack_, &failures), host::kOk) << testing::PrintToString(failures);
    EXPECT_EQ(Value(Model("CLAMP"), "d0"), c.clamp);
    EXPECT_EQ(Value(Model("A_PLATE"), "d0"), c.plate);
    std::vector<std::string> left;
    for (const std::string& n : session().journal().TextsOf(host::JournalKind::Note))
      if (n.find("left out") != n.npos) left.push_back(n);
    EXPECT_EQ(left, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
  }

  // The build writes another id through the toolkit: the next regeneration follows it.
  stack_->SetRelations({"d0:CLAMP_ID = 33"});
  testing_support::SetParameterText(stack_, "CLAMP_ID", "41");
  testing_support::SetDimensionValue(Model("CLAMP"), "d0", 25);
  testing_support::SetDimensionValue(Model("A_PLATE"), "d0", 50);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("CLAMP"), "d0"), 33);
  ProModelitem item;
  ASSERT_EQ(ProMdlToModelitem(toolkit::HandleOf(stack_), &item), PRO_TK_NO_ERROR);
  ProParameter parameter;
  ASSERT_EQ(ProParameterInit(&item, L"CLAMP_ID", &parameter), PRO_TK_NO_ERROR);
  ProParamvalue value{};
  value.type = PRO_PARAM_STRING;
  std::wcscpy(value.value.s_val, L"40");
  ASSERT_EQ(ProParameterValueSet(&parameter, &value), PRO_TK_NO_ERROR);
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  EXPECT_EQ(Value(Model("A_PLATE"), "d0"), 33);
}

// A designer's write of a parameter's value through the toolkit keeps the relations' plan (the
// names found and their order), the values it reads following the write; a write of a
// parameter that a component path reads an id from, or of the names themselves, makes it
// again, and the relations follow the new id. The writes come one after the other.
TEST_F(Stack, AValueWrittenKeepsTheRelationsPlanButAnIdAPathReads) {
  AddIdParameters({{"CLAMP_ID", "41"}, {"SPARE_ID", "0"}});
  stack_->AddParameter({"T", {host::ParamType::Real, 30, 0, false, ""}});
  stack_->AddParameter({"OTHER", {host::ParamType::Real, 0, 0, false, ""}});
  Model("CLAMP")->AddParameter({"GAP", {host::ParamType::Real, 1, 0, false, ""}});
  stack_->SetRelations({"d0:CLAMP_ID = T + GAP:41", "IF exists(\"d0:SPARE_ID\")", "d0:SPARE_ID = T + 2", "ENDIF"});
  ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
  ASSERT_EQ(Value(Model("CLAMP"), "d0"), 31);
  const auto param_value = [](ProParamvalueType type, double number, const wchar_t* text) {
    ProParamvalue v{};
    v.type = type;
    if (type == PRO_PARAM_DOUBLE) v.value.d_val = number;
    if (type == PRO_PARAM_STRING) std::wcscpy(v.value.s_val, text);
    return v;
  };
  const ProParamvalue spare_40 = param_value(PRO_PARAM_STRING, 0, L"40");
  const ProParamvalue clamp_41 = param_value(PRO_PARAM_STRING, 0, L"41");
  struct Case {
    const char* what;
    const char* model;  // whose parameter is written
    const wchar_t* parameter;
    ProParamvalue value;
    bool create;  // created through the toolkit rather than written
    bool plan_made;
    double clamp, plate;  // their d0 after the regeneration
  };
  const std::vector<Case> cases = {
      {"a value the relations read", "STACK", L"T", param_value(PRO_PARAM_DOUBLE, 40, nullptr), false, false, 41, 50},
      {"a value nothing reads", "STACK", L"OTHER", param_value(PRO_PARAM_DOUBLE, 5, nullptr), false, false, 41, 50},
      {"a value read below", "CLAMP", L"GAP", param_value(PRO_PARAM_DOUBLE, 3, nullptr), false, false, 43, 50},
      {"a path's id written as it was", "STACK", L"CLAMP_ID", clamp_41, false, false, 43, 50},
      {"the id of a block's path", "STACK", L"SPARE_ID", spare_40, false, true, 43, 42},
      {"a value again, the block applying", "STACK", L"T", param_value(PRO_PARAM_DOUBLE, 50, nullptr), false, false,
       53, 52},
      {"a path's id leading to no component", "STACK", L"CLAMP_ID", param_value(PRO_PARAM_STRING, 0, L"0"), false,
       true, 53, 52},
      {"a value, the relation left out", "STACK", L"T", param_value(PRO_PARAM_DOUBLE, 60, nullptr), false, false,
       53, 62},
      {"the path's id back", "STACK", L"CLAMP_ID", clamp_41, false, true, 63, 62},
      {"a parameter created", "STACK", L"NEW", param_value(PRO_PARAM_DOUBLE, 1, nullptr), true, true, 63, 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProModelitem owner;
    host::Model* written = c.model == std::string("STACK") ? stack_ : Model(c.model);
    ASSERT_EQ(ProMdlToModelitem(toolkit::HandleOf(written), &owner), PRO_TK_NO_ERROR);
    ProParameter parameter;
    ProParamvalue value = c.value;
    if (c.create) {
      ASSERT_EQ(ProParameterCreate(&owner, c.parameter, &value, &parameter), PRO_TK_NO_ERROR);
    } else {
      ASSERT_EQ(ProParameterInit(&owner, c.parameter, &parameter), PRO_TK_NO_ERROR);
      ASSERT_EQ(ProParameterValueSet(&parameter, &value), PRO_TK_NO_ERROR);
    }
    const unsigned long long made = host::RelationPlansMade();
    ASSERT_EQ(Regenerate(stack_), PRO_TK_NO_ERROR);
    EXPECT_EQ(host::RelationPlansMade() - made, c.plan_made ? 1u : 0u);
    EXPECT_EQ(Value(Model("CLAMP"), "d0"), c.clamp);
    EXPECT_EQ(Value(Model("A_PLATE"), "d0"), c.plate);
  }
}


}  // namespace

namespace regeneration_test_cuts {

// A block 100 x 60 x 40 hanging below the assembly's xy plane, and a pin assembly: a round pin
// 6 across and 30 long, standing up from its origin, described as the assembly's cut names it.
const char* kBlock = R"({"format": "tarnis-model 1", "name": "block", "type": "part",
  "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}}],
  "box": {"min": [0, -30, -40], "max": [100, 30, 0]}})";
const char* kPin = R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
  "features": [{"id": 1, "type": "protrusion", "name": "BODY",
                "solid": {"kind": "cylinder", "base": [0, 0, 0], "diameter": 6, "length": 30}}],
  "box": {"min": [-3, -3, 0], "max": [3, 3, 30]}})";
const char* kPinSet = R"({"format": "tarnis-model 1", "name": "pinset", "type": "assembly",
  "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Pin Set"}],
  "features": [{"id": 10, "type": "component", "component": {"model": "pin.prt"}}]})";

// An assembly's cut intersects its block: at every regeneration the block is cut by the pins
// of the components described "Pin Set" where they stand (a pin 20 into it takes a hole of its
// size), not by others; the cut follows a moved pin; without such a component it makes
// nothing; the file keeps the cut and refuses one that intersects no part.
TEST_F(HostRegeneration, AnAssemblyCutTakesTheSolidsOfTheComponentsItNamesOutOfItsParts) {
  Retrieve("block.prt", kBlock);
  Retrieve("pin.prt", kPin);
  Retrieve("pinset.asm", kPinSet);
  host::Model* holder = Retrieve("holder.asm", R"({"format": "tarnis-model 1", "name": "holder", "type": "assembly",
    "features": [
      {"id": 10, "type": "component", "component": {"model": "block.prt"}},
      {"id": 11, "type": "cut", "name": "PIN_HOLES", "intersect": {"parts": [10], "descriptions": ["Pin Set"]}},
      {"id": 12, "type": "component", "component": {"model": "pinset.asm",
        "placement": {"origin": [30, 0, -20], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
      {"id": 13, "type": "component", "component": {"model": "pin.prt",
        "placement": {"origin": [70, 0, -20], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})");
  ASSERT_NE(holder, nullptr);
  host::Model* block = session().FindModel("BLOCK", host::ModelType::Part);
  const double whole = 100.0 * 60 * 40;
  const double pin_in = 3.14159265358979 * 9 * 20;
  ASSERT_EQ(Regenerate(holder), PRO_TK_NO_ERROR);
  const host::Feature* cut = block->FindFeatureByName("PIN_HOLES");
  ASSERT_NE(cut, nullptr);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(block).shape), whole - pin_in, 1e-3);  // not the bare pin's

  // Moved 10 deeper, the described pin takes its hole with it.
  holder->EditFeature(12, [](host::Feature& pin) { pin.component->placement.origin = {30, 0, -30}; });
  ASSERT_EQ(Regenerate(holder), PRO_TK_NO_ERROR);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(block).shape), whole - 3.14159265358979 * 9 * 30, 1e-3);

  // The file keeps the cut.
  std::string error;
  host::Model copy;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*holder), &copy, &error)) << error;
  EXPECT_EQ(copy.FindFeature(11)->intersect_parts, std::vector<int>{10});
  EXPECT_EQ(copy.FindFeature(11)->intersect_descriptions, std::vector<std::string>{"Pin Set"});

  // Suppressed, the described component leaves the block whole.
  holder->SetFeatureStatus(12, host::FeatureStatus::Suppressed);
  ASSERT_EQ(Regenerate(holder), PRO_TK_NO_ERROR);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(block).shape), whole, 1e-3);

  for (const char* bad : {R"({"parts": [99], "descriptions": ["Pin Set"]})", R"({"parts": [10]})",
                          R"({"parts": [], "descriptions": ["Pin Set"]})"}) {
    const std::string json = std::string(R"({"format": "tarnis-model 1", "name": "h", "type": "assembly",
      "features": [{"id": 10, "type": "component", "component": {"model": "block.prt"}},
                   {"id": 11, "type": "cut", "name": "X", "intersect": )") + bad + "}]}";
    host::Model refused;
    EXPECT_FALSE(host::ParseModel(json, &refused, &error)) << bad;
  }
}

}  // namespace regeneration_test_cuts

}  // namespace regeneration_test
