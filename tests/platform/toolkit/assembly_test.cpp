#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/files/model_file.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace assembly_test {
namespace {

// top.asm: its own datums, a base plate at height 50 (component 40) and an empty
// sub-assembly at height 100 (component 60). pin.prt: the part to be placed.
const char* kTop = R"({"format": "tarnis-model 1", "name": "top", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "ASM_TOP",
   "items": [{"id": 2, "type": "surface", "name": "ASM_TOP", "surface": "plane", "origin": [0, 0, 30], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_axis", "name": "ASM_AXIS",
   "items": [{"id": 4, "type": "axis", "name": "ASM_AXIS", "origin": [10, 20, 0], "direction": [0, 0, 1]}]},
  {"id": 5, "type": "csys", "name": "ASM_CS",
   "items": [{"id": 6, "type": "csys", "name": "ASM_CS", "origin": [100, 0, 0], "x": [0, 1, 0], "y": [-1, 0, 0]}]},
  {"id": 7, "type": "datum_plane", "name": "ASM_FRONT",
   "items": [{"id": 8, "type": "surface", "name": "ASM_FRONT", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 1, 0]}]},
  {"id": 9, "type": "datum_point", "name": "ASM_PNT", "items": [{"id": 10, "type": "point", "name": "ASM_PNT", "origin": [5, 6, 7]}]},
  {"id": 40, "type": "component", "component": {"model": "base.prt",
   "placement": {"origin": [0, 0, 50], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
  {"id": 60, "type": "component", "component": {"model": "sub.asm",
   "placement": {"origin": [0, 0, 100], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})";

const char* kBase = R"({"format": "tarnis-model 1", "name": "base", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "name": "BASE_TOP",
   "items": [{"id": 2, "type": "surface", "name": "BASE_TOP", "surface": "plane", "origin": [0, 0, 10], "direction": [0, 0, 1]}]}]})";

const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly"})";

const char* kPin = R"({"format": "tarnis-model 1", "name": "pin", "type": "part", "features": [
  {"id": 1, "type": "datum_axis", "name": "A_1",
   "items": [{"id": 2, "type": "axis", "name": "A_1", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "PIN_BOTTOM",
   "items": [{"id": 4, "type": "surface", "name": "PIN_BOTTOM", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 5, "type": "csys", "name": "PIN_CS",
   "items": [{"id": 6, "type": "csys", "name": "PIN_CS", "origin": [1, 2, 3], "x": [1, 0, 0], "y": [0, 0, 1]}]},
  {"id": 7, "type": "datum_plane", "name": "PIN_SIDE",
   "items": [{"id": 8, "type": "surface", "name": "PIN_SIDE", "surface": "plane", "origin": [0, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 9, "type": "datum_point", "name": "PIN_PNT", "items": [{"id": 10, "type": "point", "name": "PIN_PNT", "origin": [0, 0, 5]}]},
  {"id": 11, "type": "protrusion", "name": "BODY",
   "items": [{"id": 12, "type": "edge", "name": "TIP", "origin": [0, 0, 0], "direction": [0, 0, -40]}]}]})";

bool Near(const host::Vec3& a, const host::Vec3& b) {
  return std::fabs(a[0] - b[0]) < 1e-9 && std::fabs(a[1] - b[1]) < 1e-9 && std::fabs(a[2] - b[2]) < 1e-9;
}
std::string Show(const host::Vec3& v) {
  return "(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ")";
}

class AssemblyConstraints : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("top.asm", kTop);
    WriteModel("base.prt", kBase);
    WriteModel("sub.asm", kSub);
    WriteModel("pin.prt", kPin);
    ASSERT_EQ(ProMdlRetrieve(L"top.asm", PRO_MDL_ASSEMBLY, &top_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlRetrieve(L"pin.prt", PRO_MDL_PART, &pin_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"base", PRO_MDL_PART, &base_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"sub", PRO_MDL_ASSEMBLY, &sub_), PRO_TK_NO_ERROR);
    ProIdTable ids{-1};
    ASSERT_EQ(ProAsmcomppathInit(top_, ids, 0, &root_), PRO_TK_NO_ERROR);
    ids[0] = 40;
    ASSERT_EQ(ProAsmcomppathInit(top_, ids, 1, &base_path_), PRO_TK_NO_ERROR);
    ids[0] = 60;
    ASSERT_EQ(ProAsmcomppathInit(top_, ids, 1, &sub_path_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    for (ProSelection& s : selections_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }

  ProSelection Select(ProMdl owner, ProType type, const wchar_t* name, ProAsmcomppath* path) {
    ProModelitem item;
    EXPECT_EQ(ProModelitemByNameInit(owner, type, name, &item), PRO_TK_NO_ERROR);
    ProSelection selection = nullptr;
    EXPECT_EQ(ProSelectionAlloc(path, &item, &selection), PRO_TK_NO_ERROR);
    selections_.push_back(selection);
    return selection;
  }

  ProAsmcomp Assemble(ProMdl into) {
    ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ProAsmcomp component{};
    EXPECT_EQ(ProAsmcompAssemble(into, pin_, identity, &component), PRO_TK_NO_ERROR);
    return component;
  }

  struct ConstraintPick {
    ProAsmcompConstrType type;
    ProSelection asm_ref;
    int asm_side;
    ProSelection comp_ref;
    int comp_side;
    bool has_offset;
    double offset;
  };

  ProError Constrain(ProAsmcomppath* path, ProAsmcomp* component, const std::vector<ConstraintPick>& picks) {
    ProAsmcompconstraint* array = nullptr;
    EXPECT_EQ(ProArrayAlloc(0, sizeof(ProAsmcompconstraint), 1, reinterpret_cast<ProArray*>(&array)), 0);
    std::vector<ProAsmcompconstraint> made;
    for (const ConstraintPick& s : picks) {
      ProAsmcompconstraint c = nullptr;
      EXPECT_EQ(ProAsmcompconstraintAlloc(&c), PRO_TK_NO_ERROR);
      made.push_back(c);
      EXPECT_EQ(ProAsmcompconstraintTypeSet(c, s.type), PRO_TK_NO_ERROR);
      if (s.asm_ref) {
        EXPECT_EQ(ProAsmcompconstraintAsmreferenceSet(c, s.asm_ref, static_cast<ProDatumside>(s.asm_side)), 0);
      }
      if (s.comp_ref) {
        EXPECT_EQ(ProAsmcompconstraintCompreferenceSet(c, s.comp_ref, static_cast<ProDatumside>(s.comp_side)), 0);
      }
      if (s.has_offset) {
        EXPECT_EQ(ProAsmcompconstraintOffsetSet(c, s.offset), PRO_TK_NO_ERROR);
      }
      ProArrayObjectAdd(reinterpret_cast<ProArray*>(&array), PRO_VALUE_UNUSED, 1, &c);
    }
    ProError status = ProAsmcompConstraintsSet(path, component, array);
    ProArrayFree(reinterpret_cast<ProArray*>(&array));
    for (ProAsmcompconstraint c : made) EXPECT_EQ(ProAsmcompconstraintFree(c), PRO_TK_NO_ERROR);
    return status;
  }

  const host::Component& ComponentOf(const ProAsmcomp& c) {
    return *toolkit::ModelOf(c.owner)->FindFeature(c.id)->component;
  }

  // The component `id` of the top raised to z.
  void RaiseComponent(int id, double z) {
    toolkit::ModelOf(top_)->EditFeature(id, [z](host::Feature& f) { f.component->placement.origin[2] = z; });
  }

  // A pin of the sub-assembly on the axis of a second pin there (*held, picked through the
  // top) and on the base plate's face, outside the sub-assembly (picked through the top).
  ProAsmcomp PinOnHeldAxisAndBase(ProAsmcomp* held) {
    ProMdl part = nullptr;
    *held = Assemble(sub_);  // standing where it came
    EXPECT_EQ(ProMdlInit(L"pin", PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
    ProIdTable held_ids{60, held->id};
    ProAsmcomppath held_path;
    EXPECT_EQ(ProAsmcomppathInit(top_, held_ids, 2, &held_path), PRO_TK_NO_ERROR);
    ProAsmcomp in_sub = Assemble(sub_);
    EXPECT_EQ(Constrain(&sub_path_, &in_sub,
                        {{PRO_ASM_ALIGN, Select(part, PRO_AXIS, L"A_1", &held_path), 0,
                          Select(pin_, PRO_AXIS, L"A_1", nullptr), 0, false, 0},
                         {PRO_ASM_MATE, Select(base_, PRO_SURFACE, L"BASE_TOP", &base_path_), 1,
                          Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr), 1, false, 0}}),
              PRO_TK_NO_ERROR);
    return in_sub;
  }

  ProMdl top_ = nullptr, pin_ = nullptr, base_ = nullptr, sub_ = nullptr;
  ProAsmcomppath root_{}, base_path_{}, sub_path_{};
  std::vector<ProSelection> selections_;
};

TEST_F(AssemblyConstraints, AComponentStandsWhereItsConstraintsPutIt) {
  ProSelection axis = Select(top_, PRO_AXIS, L"ASM_AXIS", &root_);
  ProSelection top_plane = Select(top_, PRO_SURFACE, L"ASM_TOP", &root_);
  ProSelection base_top = Select(base_, PRO_SURFACE, L"BASE_TOP", &base_path_);
  ProSelection pin_axis = Select(pin_, PRO_AXIS, L"A_1", nullptr);
  ProSelection pin_bottom = Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr);
  ProSelection pin_point = Select(pin_, PRO_POINT, L"PIN_PNT", nullptr);
  ProSelection pin_side = Select(pin_, PRO_SURFACE, L"PIN_SIDE", nullptr);
  ProSelection front = Select(top_, PRO_SURFACE, L"ASM_FRONT", &root_);
  ProSelection asm_cs = Select(top_, PRO_CSYS, L"ASM_CS", &root_);
  ProSelection pin_cs = Select(pin_, PRO_CSYS, L"PIN_CS", nullptr);
  ProSelection asm_point = Select(top_, PRO_POINT, L"ASM_PNT", &root_);

  struct Case {
    const char* what;
    std::vector<ConstraintPick> picks;
    bool placed;
    host::Vec3 origin;
    host::Vec3 z;
  };
  const host::Vec3 up{0, 0, 1};
  const std::vector<Case> cases = {
      {"axis and mated plane",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_MATE, top_plane, 1, pin_bottom, 1, false, 0}},
       true, {10, 20, 30}, up},
      {"axis and mated plane at an offset",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_MATE_OFF, top_plane, 1, pin_bottom, 1, true, 5}},
       true, {10, 20, 35}, up},
      {"a plane turned round by its datum side aligns as it mates",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_ALIGN, top_plane, 1, pin_bottom, -1, false, 0}},
       true, {10, 20, 30}, up},
      {"aligned planes turn the pin over",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_ALIGN, top_plane, 1, pin_bottom, 1, false, 0}},
       true, {10, 20, 30}, {0, 0, -1}},
      {"a point on a plane of a member, through its path",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_PNT_ON_SRF, base_top, 0, pin_point, 0, false, 0}},
       true, {10, 20, 55}, up},
      {"a plane alone leaves it unplaced", {{PRO_ASM_MATE, top_plane, 1, pin_bottom, 1, false, 0}}, false, {}, {}},
      {"a point on a point, turned about the oriented plane's normal",
       {{PRO_ASM_ALIGN, asm_point, 0, pin_point, 0, false, 0}, {PRO_ASM_ORIENT, top_plane, 1, pin_bottom, 1, false, 0}},
       true, {5, 6, 12}, {0, 0, -1}},
      {"a point alone leaves it unplaced", {{PRO_ASM_ALIGN, asm_point, 0, pin_point, 0, false, 0}}, false, {}, {}},
      {"planes that contradict the axis",
       {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0}, {PRO_ASM_MATE, top_plane, 1, pin_bottom, 1, false, 0},
        {PRO_ASM_MATE, front, 1, pin_side, 1, false, 0}},
       false, {}, {}},
      {"default placement", {{PRO_ASM_DEF_PLACEMENT, nullptr, 0, nullptr, 0, false, 0}}, true, {0, 0, 0}, up},
  };
  for (const auto& c : cases) {
    ProAsmcomp component = Assemble(top_);
    EXPECT_FALSE(ComponentOf(component).placed) << c.what;
    ASSERT_EQ(Constrain(nullptr, &component, c.picks), PRO_TK_NO_ERROR) << c.what;
    const host::Component& placed = ComponentOf(component);
    EXPECT_EQ(placed.constraints.size(), c.picks.size()) << c.what;
    EXPECT_EQ(placed.placed, c.placed) << c.what;
    if (!c.placed) {
      EXPECT_TRUE(placed.placement.IsIdentity()) << c.what;  // left where it was assembled
      continue;
    }
    EXPECT_TRUE(Near(placed.placement.origin, c.origin)) << c.what << ": " << Show(placed.placement.origin);
    EXPECT_TRUE(Near(placed.placement.z, c.z)) << c.what << ": " << Show(placed.placement.z);
  }

  // Coordinate systems made to coincide, the pin's turned one included.
  ProAsmcomp component = Assemble(top_);
  ASSERT_EQ(Constrain(nullptr, &component, {{PRO_ASM_CSYS, asm_cs, 0, pin_cs, 0, false, 0}}), PRO_TK_NO_ERROR);
  const host::Transform& t = ComponentOf(component).placement;
  EXPECT_TRUE(Near(t.Apply({1, 2, 3}), {100, 0, 0})) << Show(t.Apply({1, 2, 3}));
  EXPECT_TRUE(Near(t.ApplyVector({1, 0, 0}), {0, 1, 0}));
  EXPECT_TRUE(Near(t.ApplyVector({0, 0, 1}), {-1, 0, 0}));
  ProMatrix position;
  ASSERT_EQ(ProAsmcompPositionGet(&component, position), PRO_TK_NO_ERROR);
  EXPECT_NEAR(position[3][0], t.origin[0], 1e-12);
  EXPECT_NEAR(position[0][1], t.x[1], 1e-12);
  EXPECT_EQ(position[3][3], 1.0);
}

TEST_F(AssemblyConstraints, ConstraintsAreRecordedAsGiven) {
  ProAsmcomp component = Assemble(top_);
  ASSERT_EQ(Constrain(nullptr, &component,
                      {{PRO_ASM_ALIGN_OFF, Select(base_, PRO_SURFACE, L"BASE_TOP", &base_path_), 1,
                        Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr), -1, true, 0.0},
                       {PRO_ASM_PNT_ON_LINE, Select(top_, PRO_AXIS, L"ASM_AXIS", &root_), 0,
                        Select(pin_, PRO_POINT, L"PIN_PNT", nullptr), 0, false, 0.0}}),
            PRO_TK_NO_ERROR);
  const auto& constraints = ComponentOf(component).constraints;
  ASSERT_EQ(constraints.size(), 2u);
  EXPECT_EQ(constraints[0].type, "align_offset");
  EXPECT_EQ(constraints[0].asm_ref, "40:BASE_TOP");
  EXPECT_EQ(constraints[0].comp_ref, "PIN_BOTTOM");
  EXPECT_EQ(constraints[0].asm_side, 1);
  EXPECT_EQ(constraints[0].comp_side, -1);
  EXPECT_TRUE(constraints[0].offset_set);
  EXPECT_EQ(constraints[1].type, "point_on_line");
  EXPECT_EQ(constraints[1].asm_ref, "ASM_AXIS");
  EXPECT_FALSE(constraints[1].offset_set);

  // The details survive the model file.
  host::Model copy;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*toolkit::ModelOf(top_)), &copy, &error)) << error;
  const auto& read = copy.FindFeature(component.id)->component->constraints;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].comp_side, -1);
  EXPECT_TRUE(read[0].offset_set);
  EXPECT_EQ(read[0].offset, 0.0);
  EXPECT_FALSE(read[1].offset_set);
  EXPECT_EQ(read[1].asm_ref, "ASM_AXIS");
}

TEST_F(AssemblyConstraints, AComponentOfASubAssemblyIsPlacedThroughItsPath) {
  // The references are selected in the top; the pin goes into the sub-assembly at height 100.
  ProSelection axis = Select(top_, PRO_AXIS, L"ASM_AXIS", &root_);
  ProSelection plane = Select(top_, PRO_SURFACE, L"ASM_TOP", &root_);
  ProSelection pin_axis = Select(pin_, PRO_AXIS, L"A_1", nullptr);
  ProSelection pin_bottom = Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr);
  std::vector<ConstraintPick> picks = {{PRO_ASM_ALIGN, axis, 0, pin_axis, 0, false, 0},
                             {PRO_ASM_MATE, plane, 1, pin_bottom, 1, false, 0}};
  ProAsmcomp in_sub = Assemble(sub_);
  ASSERT_EQ(Constrain(&sub_path_, &in_sub, picks), PRO_TK_NO_ERROR);
  EXPECT_TRUE(ComponentOf(in_sub).placed);
  EXPECT_TRUE(Near(ComponentOf(in_sub).placement.origin, {10, 20, -70}));

  // The path may also lead to the component itself.
  ProAsmcomp again = Assemble(sub_);
  ProIdTable ids{60, again.id};
  ProAsmcomppath to_component;
  ASSERT_EQ(ProAsmcomppathInit(top_, ids, 2, &to_component), PRO_TK_NO_ERROR);
  ASSERT_EQ(Constrain(&to_component, &again, picks), PRO_TK_NO_ERROR);
  EXPECT_TRUE(Near(ComponentOf(again).placement.origin, {10, 20, -70}));

  // Without the path the top's datums cannot be seen from the sub-assembly.
  ProAsmcomp lost = Assemble(sub_);
  EXPECT_EQ(Constrain(nullptr, &lost, picks), PRO_TK_BAD_CONTEXT);
  // Nor through a path that leads elsewhere.
  EXPECT_EQ(Constrain(&base_path_, &lost, picks), PRO_TK_BAD_CONTEXT);
  EXPECT_TRUE(ComponentOf(lost).constraints.empty());
}

// References outside the sub-assembly, given through the path from the top, are kept with that
// path: a regeneration of the top finds them again where they stand then and places the pin
// on them, after the top's own components stand. A reference below the sub-assembly is kept
// by its path from the sub-assembly.
TEST_F(AssemblyConstraints, ReferencesGivenThroughAHigherAssemblyAreFollowed) {
  ProAsmcomp held{};
  ProAsmcomp in_sub = PinOnHeldAxisAndBase(&held);
  ASSERT_FALSE(HasFailure());
  const auto& k = ComponentOf(in_sub).constraints;
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0].asm_ref, std::to_string(held.id) + ":A_1");
  EXPECT_FALSE(k[0].has_context);
  EXPECT_EQ(k[1].asm_ref, "40:BASE_TOP");
  EXPECT_TRUE(k[1].has_context);
  EXPECT_EQ(k[1].context.owner, "TOP.ASM");
  EXPECT_EQ(k[1].context.ids, std::vector<int>{60});
  EXPECT_TRUE(Near(ComponentOf(in_sub).placement.origin, {0, 0, -40})) << Show(ComponentOf(in_sub).placement.origin);

  // The context survives the model file.
  host::Model copy;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*toolkit::ModelOf(sub_)), &copy, &error)) << error;
  const auto& read = copy.FindFeature(in_sub.id)->component->constraints;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_FALSE(read[0].has_context);
  EXPECT_TRUE(read[1].has_context);
  EXPECT_EQ(read[1].context.owner, "TOP.ASM");
  EXPECT_EQ(read[1].context.ids, std::vector<int>{60});

  // The base plate rises by 30 and the sub-assembly by 20: the pin stays on the plate's face.
  RaiseComponent(40, 80);
  RaiseComponent(60, 120);
  ASSERT_EQ(ProSolidRegenerate(top_, 0), PRO_TK_NO_ERROR);
  EXPECT_TRUE(Near(ComponentOf(in_sub).placement.origin, {0, 0, -30})) << Show(ComponentOf(in_sub).placement.origin);
  // Regenerated on its own, the sub-assembly sees the top as it stands.
  RaiseComponent(40, 90);
  ASSERT_EQ(ProSolidRegenerate(sub_, 0), PRO_TK_NO_ERROR);
  EXPECT_TRUE(Near(ComponentOf(in_sub).placement.origin, {0, 0, -20}));
}

// A sub-assembly's constraints as the host wrote them before it kept contexts: each reference
// with its whole path from the top it was picked in, and no context. Then the base plate rises
// by 30 and the top is regenerated.
class OldReferences : public AssemblyConstraints {
 protected:
  // The pin of the sub-assembly on the held pin's axis and the base plate's face, its records
  // put back in the old form; with `twice`, the sub-assembly a second time in the top.
  void Prepare(bool twice) {
    ProAsmcomp held{};
    in_sub_ = PinOnHeldAxisAndBase(&held);
    ASSERT_FALSE(HasFailure());
    if (twice) {
      ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
      ProAsmcomp second{};
      ASSERT_EQ(ProAsmcompAssemble(top_, static_cast<ProSolid>(sub_), identity, &second), PRO_TK_NO_ERROR);
    }
    const auto& k = Records();
    ASSERT_EQ(k.size(), 2u);
    below_ = k[0].asm_ref;
    old_form_ = {"60/" + below_, "40:BASE_TOP"};
    toolkit::ModelOf(sub_)->EditFeature(in_sub_.id, [this](host::Feature& f) {
      std::vector<host::Constraint>& written = f.component->constraints;
      written[0].asm_ref = old_form_[0];
      written[1].has_context = false;
      written[1].context = {};
    });
    before_ = ComponentOf(in_sub_).placement.origin;
    RaiseComponent(40, ComponentOf({PRO_FEATURE, 40, top_}).placement.origin[2] + 30);
  }
  const std::vector<host::Constraint>& Records() {
    return toolkit::ModelOf(sub_)->FindFeature(in_sub_.id)->component->constraints;
  }

  ProAsmcomp in_sub_{};
  std::string below_;
  std::vector<std::string> old_form_;
  host::Vec3 before_{0, 0, 0};
};

// The top leads to the sub-assembly one way: the reference below it is written from there,
// the one outside it with the top's path down as its context, and the pin follows the face.
TEST_F(OldReferences, AreRewrittenWhereTheyReadOneWay) {
  Prepare(false);
  ASSERT_EQ(ProSolidRegenerate(top_, 0), PRO_TK_NO_ERROR);
  const auto& k = Records();
  EXPECT_EQ(k[0].asm_ref, below_);
  EXPECT_FALSE(k[0].has_context);
  EXPECT_EQ(k[1].asm_ref, "40:BASE_TOP");
  ASSERT_TRUE(k[1].has_context);
  EXPECT_EQ(k[1].context.owner, "TOP.ASM");
  EXPECT_EQ(k[1].context.ids, std::vector<int>{60});
  EXPECT_TRUE(Near(ComponentOf(in_sub_).placement.origin, {before_[0], before_[1], before_[2] + 30}))
      << Show(ComponentOf(in_sub_).placement.origin);
  EXPECT_TRUE(toolkit::ModelOf(sub_)->modified());
}

// The sub-assembly twice in the top: each reference reads two ways, so both are left as they
// were and the pin stays where it stands (the regeneration says so).
TEST_F(OldReferences, AreLeftWhereTheyReadTwoWays) {
  Prepare(true);
  EXPECT_NE(ProSolidRegenerate(top_, 0), PRO_TK_NO_ERROR);
  const auto& k = Records();
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(k[i].asm_ref, old_form_[i]);
    EXPECT_FALSE(k[i].has_context);
  }
  EXPECT_TRUE(Near(ComponentOf(in_sub_).placement.origin, before_)) << Show(ComponentOf(in_sub_).placement.origin);
}

TEST_F(AssemblyConstraints, RefusesWhatCannotBeAssembledOrConstrained) {
  ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ProMatrix stretched = {{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ProAsmcomp out{};
  EXPECT_EQ(ProAsmcompAssemble(top_, pin_, stretched, &out), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProAsmcompAssemble(top_, top_, identity, &out), PRO_TK_BAD_INPUTS);   // itself
  EXPECT_EQ(ProAsmcompAssemble(sub_, top_, identity, &out), PRO_TK_BAD_INPUTS);   // a cycle
  EXPECT_EQ(ProAsmcompAssemble(pin_, base_, identity, &out), PRO_TK_BAD_INPUTS);  // not an assembly
  // Set down beyond the solids' reach, where no solid can be built or measured.
  for (double far : {1e308, -100000.5}) {
    ProMatrix away = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, far, 0, 1}};
    EXPECT_EQ(ProAsmcompAssemble(top_, pin_, away, &out), PRO_TK_BAD_INPUTS) << far;
  }
  ProMatrix edge = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {100000, 0, 0, 1}};
  EXPECT_EQ(ProAsmcompAssemble(top_, pin_, edge, &out), PRO_TK_NO_ERROR);

  ProAsmcomp component = Assemble(top_);
  ProSelection plane = Select(top_, PRO_SURFACE, L"ASM_TOP", &root_);
  ProSelection pin_bottom = Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr);
  ProSelection pin_cs = Select(pin_, PRO_CSYS, L"PIN_CS", nullptr);
  ProIdTable ids{component.id};
  ProAsmcomppath own_path;
  ASSERT_EQ(ProAsmcomppathInit(top_, ids, 1, &own_path), PRO_TK_NO_ERROR);
  ProSelection own_bottom = Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", &own_path);
  struct Case {
    const char* what;
    std::vector<ConstraintPick> picks;
    ProError expected;
  };
  const std::vector<Case> cases = {
      {"component reference in the assembly", {{PRO_ASM_MATE, plane, 1, plane, 1, false, 0}}, PRO_TK_BAD_CONTEXT},
      {"assembly reference in the component itself", {{PRO_ASM_MATE, own_bottom, 1, pin_bottom, 1, false, 0}},
       PRO_TK_BAD_CONTEXT},
      {"a coordinate system against a plane", {{PRO_ASM_CSYS, plane, 0, pin_cs, 0, false, 0}}, PRO_TK_INVALID_TYPE},
  };
  for (const auto& c : cases) EXPECT_EQ(Constrain(nullptr, &component, c.picks), c.expected) << c.what;
  EXPECT_TRUE(ComponentOf(component).constraints.empty());

  ProAsmcompconstraint untyped = nullptr;
  ASSERT_EQ(ProAsmcompconstraintAlloc(&untyped), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProAsmcompconstraintTypeSet(untyped, static_cast<ProAsmcompConstrType>(7)), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProAsmcompconstraintAsmreferenceSet(untyped, plane, static_cast<ProDatumside>(2)), PRO_TK_BAD_INPUTS);
  ProAsmcompconstraint* array = nullptr;
  ProArrayAlloc(0, sizeof(ProAsmcompconstraint), 1, reinterpret_cast<ProArray*>(&array));
  ProArrayObjectAdd(reinterpret_cast<ProArray*>(&array), PRO_VALUE_UNUSED, 1, &untyped);
  EXPECT_EQ(ProAsmcompConstraintsSet(nullptr, &component, array), PRO_TK_BAD_INPUTS);
  ProArrayFree(reinterpret_cast<ProArray*>(&array));
  ProAsmcompconstraint local[1] = {untyped};
  EXPECT_EQ(ProAsmcompConstraintsSet(nullptr, &component, local), PRO_TK_BAD_INPUTS);  // not a toolkit array
  EXPECT_EQ(ProAsmcompconstraintFree(untyped), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProAsmcompconstraintFree(untyped), PRO_TK_BAD_INPUTS);
}

TEST_F(AssemblyConstraints, TheDesignerCompletesOrQuitsTheRedefinition) {
  // The assembly side of the mate is missing: recorded so, and the pin stays unplaced.
  std::vector<ConstraintPick> picks = {{PRO_ASM_ALIGN, Select(top_, PRO_AXIS, L"ASM_AXIS", &root_), 0,
                              Select(pin_, PRO_AXIS, L"A_1", nullptr), 0, false, 0},
                             {PRO_ASM_MATE, nullptr, 1, Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr), 1, false, 0}};
  ProAsmcomp component = Assemble(top_);
  ASSERT_EQ(Constrain(nullptr, &component, picks), PRO_TK_NO_ERROR);
  const host::Component& c = ComponentOf(component);
  ASSERT_EQ(c.constraints.size(), 2u);
  EXPECT_TRUE(c.constraints[1].asm_ref.empty());
  EXPECT_FALSE(c.placed);

  EXPECT_EQ(ProAsmcompConstrRedefUI(&component), PRO_TK_USER_ABORT);  // no one answers
  EXPECT_FALSE(c.placed);
  Designer(host::StepKind::Redefine, "quit");
  EXPECT_EQ(ProAsmcompConstrRedefUI(&component), PRO_TK_USER_ABORT);
  EXPECT_FALSE(c.placed);
  Designer(host::StepKind::Redefine, "done");
  EXPECT_EQ(ProAsmcompConstrRedefUI(&component), PRO_TK_NO_ERROR);
  EXPECT_TRUE(c.placed);
  EXPECT_EQ(c.constraints[1].attributes, "designer");
  EXPECT_TRUE(c.constraints[0].attributes.empty());
  // A regeneration has no reference to place it by: it stays where the designer put it.
  const host::Vec3 where = c.placement.origin;
  ASSERT_EQ(ProSolidRegenerate(top_, 0), PRO_TK_NO_ERROR);
  EXPECT_TRUE(c.placed);
  EXPECT_TRUE(Near(c.placement.origin, where));

  auto texts = host::TheJournal().TextsOf(host::JournalKind::Selection);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find(": quit"), std::string::npos);
  EXPECT_NE(texts[2].find(": done"), std::string::npos);

  Designer(host::StepKind::Redefine, "maybe");
  EXPECT_EQ(ProAsmcompConstrRedefUI(&component), PRO_TK_USER_ABORT);
  EXPECT_TRUE(host::TheScript().Failed());
}

// Dimensions that drive datums, and the regeneration of an assembly: its sub-assemblies
// first, their datums moved, the components placed again by their constraints. comp.asm is
// a component of top.asm at 1000 along x, placed by its position alone.
// comp.asm: a plane DTM_Z (d0 along +z) and the edge plane EDGE_Y (d1 along +y), an axis
// AX_1 placed by d2 (x) and by d3 (y, measured from EDGE_Y towards -y), an axis AX_2 by d4
// along -x; a dimension d5 that drives nothing; a coordinate system CS_1 placed by d6 above
// DTM_Z. Its datums stand where the values put them.
const char* kComp = R"({"format": "tarnis-model 1", "name": "comp", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "DTM_Z",
   "items": [{"id": 2, "type": "surface", "name": "DTM_Z", "surface": "plane", "origin": [0, 0, 20], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "EDGE_Y",
   "items": [{"id": 4, "type": "surface", "name": "EDGE_Y", "surface": "plane", "origin": [0, 150, 0], "direction": [0, 1, 0]}]},
  {"id": 5, "type": "datum_axis", "name": "AX_1",
   "items": [{"id": 6, "type": "axis", "name": "AX_1", "origin": [100, 125, 0], "direction": [0, 0, 1]}]},
  {"id": 7, "type": "datum_axis", "name": "AX_2",
   "items": [{"id": 8, "type": "axis", "name": "AX_2", "origin": [-60, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 17, "type": "csys", "name": "CS_1",
   "items": [{"id": 18, "type": "csys", "name": "CS_1", "origin": [0, 0, 30], "x": [1, 0, 0], "y": [0, 1, 0]}]}],
  "dimensions": [
   {"id": 10, "symbol": "d0", "value": 20, "feature": 1, "drives": {"datum": "DTM_Z", "along": "+z"}},
   {"id": 11, "symbol": "d1", "value": 150, "feature": 3, "drives": {"datum": "EDGE_Y", "along": "+y"}},
   {"id": 12, "symbol": "d2", "value": 100, "feature": 5, "drives": {"datum": "AX_1", "along": "+x"}},
   {"id": 13, "symbol": "d3", "value": 25, "feature": 5, "drives": {"datum": "AX_1", "along": "-y", "from": "EDGE_Y"}},
   {"id": 14, "symbol": "d4", "value": 60, "feature": 7, "drives": {"datum": "AX_2", "along": "-x", "base": 0}},
   {"id": 15, "symbol": "d5", "value": 1, "feature": 7},
   {"id": 19, "symbol": "d6", "value": 10, "feature": 17, "drives": {"datum": "CS_1", "along": "+z", "from": "DTM_Z"}}]})";

class Regeneration : public AssemblyConstraints {
 protected:
  void SetUp() override {
    AssemblyConstraints::SetUp();
    WriteModel("comp.asm", kComp);
    ASSERT_EQ(ProMdlRetrieve(L"comp.asm", PRO_MDL_ASSEMBLY, &comp_), PRO_TK_NO_ERROR);
    ProAsmcomp holder{};
    ProMatrix at = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1000, 0, 0, 1}};
    ASSERT_EQ(ProAsmcompAssemble(top_, comp_, at, &holder), PRO_TK_NO_ERROR);
    holder_ = holder.id;
  }
  host::Model* Comp() { return toolkit::ModelOf(comp_); }
  void Set(const char* symbol, double value) {
    const host::Dimension* d = Comp()->FindDimensionBySymbol(symbol);
    ASSERT_NE(d, nullptr) << symbol;
    ProDimension dimension{PRO_DIMENSION, d->id, comp_};
    ASSERT_EQ(ProDimensionValueSet(&dimension, value), PRO_TK_NO_ERROR) << symbol;
  }
  host::Vec3 Origin(const char* datum) { return host::FindDrivenDatum(*Comp(), datum)->origin; }
  // A pin in comp.asm: its axis A_1 aligned with the axis named, its bottom mated or aligned
  // with DTM_Z (at an offset for the offset kinds).
  int PlacePin(const wchar_t* axis, ProAsmcompConstrType plane_kind, double offset) {
    ProAsmcomp component = Assemble(comp_);
    const bool off = plane_kind == PRO_ASM_MATE_OFF || plane_kind == PRO_ASM_ALIGN_OFF;
    EXPECT_EQ(Constrain(nullptr, &component,
                        {{PRO_ASM_ALIGN, Select(comp_, PRO_AXIS, axis, nullptr), 0,
                          Select(pin_, PRO_AXIS, L"A_1", nullptr), 0, false, 0},
                         {plane_kind, Select(comp_, PRO_SURFACE, L"DTM_Z", nullptr), 1,
                          Select(pin_, PRO_SURFACE, L"PIN_BOTTOM", nullptr), 1, off, offset}}),
              PRO_TK_NO_ERROR);
    return component.id;
  }
  const host::Component& Placed(int id) { return *Comp()->FindFeature(id)->component; }

  ProMdl comp_ = nullptr;
  int holder_ = 0;
};

// A dimension moves its datum only when the model regenerates: to its base plus the value,
// along its direction, measured from another datum where it names one, on the side the
// dimension points now.
TEST_F(Regeneration, ADimensionMovesItsDatumAlongItsDirection) {
  Set("d2", 80);
  Set("d1", 200);
  Set("d3", 30);
  Set("d4", -45);  // flipped: +45 along -x, that is x = 45
  Set("d0", 35);
  EXPECT_EQ(Origin("AX_1"), (host::Vec3{100, 125, 0}));  // until it regenerates
  ASSERT_EQ(ProSolidRegenerate(comp_, 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(Origin("AX_1"), (host::Vec3{80, 170, 0}));
  EXPECT_EQ(Origin("EDGE_Y"), (host::Vec3{0, 200, 0}));
  EXPECT_EQ(Origin("AX_2"), (host::Vec3{45, 0, 0}));
  EXPECT_EQ(Origin("DTM_Z"), (host::Vec3{0, 0, 35}));
  EXPECT_EQ(Origin("CS_1"), (host::Vec3{0, 0, 45}));  // a coordinate system too
  // Written the other way round, the side comes back; regenerating again changes nothing.
  Set("d4", -45);
  ASSERT_EQ(ProSolidRegenerate(comp_, 0), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSolidRegenerate(comp_, 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(Origin("AX_2"), (host::Vec3{-45, 0, 0}));

  // The drives survive the model file.
  Set("d4", -45);
  std::string error;
  ASSERT_TRUE(host::SaveModelFile(*Comp(), work().path(), &error)) << error;
  std::unique_ptr<host::Model> copy;
  ASSERT_TRUE(host::LoadModelFile(work().path() + "/comp.asm", &copy, &error)) << error;
  const host::Drive& drive = copy->FindDimensionBySymbol("d3")->drive;
  EXPECT_EQ(drive.kind, host::DriveKind::Datum);
  EXPECT_EQ(drive.datum, "AX_1");
  EXPECT_EQ(drive.axis, 1);
  EXPECT_FALSE(drive.positive);
  EXPECT_EQ(drive.from, "EDGE_Y");
  EXPECT_TRUE(copy->FindDimensionBySymbol("d4")->flipped);
  EXPECT_EQ(copy->FindDimensionBySymbol("d5")->drive.kind, host::DriveKind::None);
}

TEST_F(Regeneration, AModelFileWhoseDimensionDrivesWhatIsNotThereIsRefused) {
  const std::string head = R"({"format": "tarnis-model 1", "name": "bad", "type": "part", "features": [
    {"id": 1, "type": "datum_axis", "name": "AX", "items": [{"id": 2, "type": "axis", "name": "AX"}]},
    {"id": 3, "type": "protrusion", "name": "BODY", "items": [{"id": 4, "type": "surface", "name": "FACE"},
      {"id": 6, "type": "surface", "name": "ROUND", "surface": "cylinder"}]}],
    "dimensions": [{"id": 5, "symbol": "d0", "value": 1, "feature": 1, )";
  for (const char* drives : {R"("drives": {"datum": "NONE", "along": "+x"})",
                             R"("drives": {"datum": "AX", "along": "x"})",
                             R"("drives": {"datum": "AX", "along": "+x", "from": "NONE"})",
                             R"("drives": {"datum": "ROUND", "along": "+x"})",  // a round face, not a plane
                             R"("drives": {"face": "+z", "along": "+x"})",      // a face moves along its own axis
                             R"("drives": {"face": "+z", "along": "+z", "from": "-x"})",
                             R"("drives": {"face": "z", "along": "+z"})",
                             R"("drives": "xx")",
                             R"("drives": "w")",
                             R"("drives": {"turn": ["AX"], "about": "AX"})",       // a length turns nothing
                             R"("kind": "angular", "drives": {"turn": ["AX"], "about": "AX"})",  // not about itself
                             R"("kind": "angular", "drives": {"turn": ["FACE"], "about": "NONE"})",
                             R"("kind": "angular", "drives": {"components": [1], "about": "AX"})",  // no component
                             R"("kind": "angular", "drives": "+z")",
                             R"("drives": {"datum": "AX"})",
                             R"("drives": {"datum": "AX", "along": "+x", "by": 1})",
                             R"("kind": "angular", "drives": {"datum": "AX", "along": "+x"})",
                             R"("drives": 3)"}) {
    host::Model model;
    std::string error;
    EXPECT_FALSE(host::ParseModel(head + drives + "}]}", &model, &error)) << drives;
    EXPECT_FALSE(error.empty()) << drives;
  }
}

// The top assembly's regeneration regenerates comp.asm first: its datums move and the pins
// placed on them follow, mated or aligned, with or without an offset, each on its own axis.
// A component placed by its position alone stays; so does one whose reference is gone.
TEST_F(Regeneration, ComponentsFollowTheDatumsTheirConstraintsName) {
  const int mated = PlacePin(L"AX_1", PRO_ASM_MATE, 0);
  const int aligned = PlacePin(L"AX_2", PRO_ASM_ALIGN_OFF, 5);
  EXPECT_EQ(Placed(mated).placement.origin, (host::Vec3{100, 125, 20}));
  EXPECT_EQ(Placed(aligned).placement.origin, (host::Vec3{-60, 0, 25}));
  EXPECT_EQ(Placed(aligned).placement.z, (host::Vec3{0, 0, -1}));

  Set("d2", -70);
  Set("d3", 40);
  Set("d0", 50);
  Set("d4", 30);
  ASSERT_EQ(ProSolidRegenerate(top_, 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(Placed(mated).placement.origin, (host::Vec3{-70, 110, 50}));
  EXPECT_EQ(Placed(mated).placement.z, (host::Vec3{0, 0, 1}));
  EXPECT_TRUE(Placed(mated).placed);
  EXPECT_EQ(Placed(aligned).placement.origin, (host::Vec3{-30, 0, 55}));
  EXPECT_EQ(Placed(aligned).placement.z, (host::Vec3{0, 0, -1}));
  host::Model* top = toolkit::ModelOf(top_);
  EXPECT_EQ(top->FindFeature(holder_)->component->placement.origin, (host::Vec3{1000, 0, 0}));
  EXPECT_EQ(top->FindFeature(40)->component->placement.origin, (host::Vec3{0, 0, 50}));
  EXPECT_EQ(top->regenerations(), 1);
  EXPECT_EQ(Comp()->regenerations(), 0);  // regenerated as a part of the top, not on its own

  // The axis AX_2 taken away: the pin aligned with it stays where it stood, and the
  // regeneration says it failed; the rest is regenerated.
  Comp()->RemoveFeature(7);
  Set("d0", 10);
  ASSERT_EQ(ProSolidRegenerate(top_, 0), PRO_TK_GENERAL_ERROR);
  EXPECT_EQ(Placed(aligned).placement.origin, (host::Vec3{-30, 0, 55}));
  EXPECT_EQ(Placed(mated).placement.origin, (host::Vec3{-70, 110, 10}));
}

// The records are read again from the file: a component the file places by constraints
// follows its datum after the assembly was saved and retrieved in a fresh session; an edge's
// end stands for a point there too.
TEST_F(Regeneration, RecordedConstraintsAreReadAgainFromTheFile) {
  const int pin = PlacePin(L"AX_1", PRO_ASM_MATE, 0);
  std::string error;
  ASSERT_TRUE(host::SaveModelFile(*Comp(), work().path(), &error)) << error;
  session().Reset();
  ASSERT_EQ(ProMdlRetrieve(L"comp.asm", PRO_MDL_ASSEMBLY, &comp_), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"pin", PRO_MDL_PART, &pin_), PRO_TK_NO_ERROR);
  Set("d2", 10);
  ASSERT_EQ(ProSolidRegenerate(comp_, 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(Placed(pin).placement.origin, (host::Vec3{10, 125, 20}));

  // The tip of the pin (the end of its edge TIP) on the plane DTM_Z, its axis on AX_1: the
  // record names the edge's end, and the regeneration takes it as that point again.
  ProModelitem tip{PRO_EDGE_END, 12, pin_};
  ProSelection tip_end = nullptr;
  ASSERT_EQ(ProSelectionAlloc(nullptr, &tip, &tip_end), PRO_TK_NO_ERROR);
  selections_.push_back(tip_end);
  ProAsmcomp component = Assemble(comp_);
  ASSERT_EQ(Constrain(nullptr, &component,
                      {{PRO_ASM_PNT_ON_SRF, Select(comp_, PRO_SURFACE, L"DTM_Z", nullptr), 0, tip_end, 0, false, 0},
                       {PRO_ASM_ALIGN, Select(comp_, PRO_AXIS, L"AX_1", nullptr), 0,
                        Select(pin_, PRO_AXIS, L"A_1", nullptr), 0, false, 0}}),
            PRO_TK_NO_ERROR);
  const host::Component& c = Placed(component.id);
  EXPECT_EQ(c.constraints[0].comp_ref, "TIP@end");
  EXPECT_EQ(c.placement.origin, (host::Vec3{10, 125, 60}));  // the tip, 40 below, on DTM_Z at 20
  Set("d0", 0);
  ASSERT_EQ(ProSolidRegenerate(comp_, 0), PRO_TK_NO_ERROR);
  EXPECT_TRUE(c.placed);
  EXPECT_EQ(c.placement.origin, (host::Vec3{10, 125, 40}));
}

}  // namespace
}  // namespace assembly_test
