/*
 * Checks how members are put into an assembly through named datums, picked references or the
 * default placement, and what the caller gets back when that fails. The fixture writes small JSON
 * models to the session, retrieves the slider templates, and turns names into selections where a
 * function wants picks. A test then calls an assembling function and reads the host's stored model
 * behind the toolkit handle: the constraint list, the placed flag and the resulting origin.
 * Members pile up in the same slider or frame within a test, so checks go by the returned id or by
 * component counts taken before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/wide_text.h"
#include "placement/assembly.h"
#include "support/session_fixture.h"
#include "host/files/model_file.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"

namespace placement_assembly_test {

namespace {

// Parts of a slider that the tests make themselves: the rails, the angular pin and its holder
// (each with the datums its function names), and defective members.
const char* kRailRight = R"({"format": "tarnis-model 1", "name": "rail_r", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "FRONT", "origin": [0, 0, 0], "direction": [0, -1, 0]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "TOP", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 5, "type": "datum_plane", "items": [{"id": 6, "type": "surface", "name": "SIDE", "origin": [0, 0, 0], "direction": [-1, 0, 0]}]}]})";
// FRONT and SIDE change roles against the right rail: here SIDE faces along y and meets the body's
// side surface, while FRONT faces along -x and meets the slider's FRONT. A right rail whose names
// were used for the left one would be turned by a quarter.
const char* kRailLeft = R"({"format": "tarnis-model 1", "name": "rail_l", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "SIDE", "origin": [0, 0, 0], "direction": [0, 1, 0]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "TOP", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 5, "type": "datum_plane", "items": [{"id": 6, "type": "surface", "name": "FRONT", "origin": [0, 0, 0], "direction": [-1, 0, 0]}]}]})";
// The tilted axis runs through the origin, which also lies on TOP and FRONT. The solved origin of
// the pin is therefore the slider point that its axis is put on, and can be read straight off the
// expected values.
const char* kPin = R"({"format": "tarnis-model 1", "name": "agp_pin", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "TOP", "origin": [0, 0, 0], "direction": [0, 1, 0]}]},
  {"id": 3, "type": "datum_axis", "items": [{"id": 4, "type": "axis", "name": "A_1", "origin": [0, 0, 0], "direction": [0, 0.8, -0.6]}]},
  {"id": 5, "type": "datum_plane", "items": [{"id": 6, "type": "surface", "name": "FRONT", "origin": [0, 0, 0], "direction": [0, 0, 1]}]}]})";
// Has the planes of the pin but a point in place of the axis: the holder puts its point on an axis
// of the body, where the pin puts its axis through a point of the body.
const char* kHolder = R"({"format": "tarnis-model 1", "name": "agp_holder", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "TOP", "origin": [0, 0, 0], "direction": [0, 1, 0]}]},
  {"id": 3, "type": "datum_point", "items": [{"id": 4, "type": "point", "name": "APNT0", "origin": [0, 0, 0]}]},
  {"id": 5, "type": "datum_plane", "items": [{"id": 6, "type": "surface", "name": "FRONT", "origin": [0, 0, 0], "direction": [0, 0, 1]}]}]})";
// A lock block without its point, a wear plate without FRONT, a slider without its body.
const char* kBlockWithoutPoint = R"({"format": "tarnis-model 1", "name": "block_nopnt", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "TOP", "origin": [0, 30, 0], "direction": [0, 1, 0]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "SIDE", "origin": [0, 0, 0], "direction": [0, 0, -1]}]}]})";
// FRONT is what the third constraint of a wear plate refers to, so the first two can still be made
// in full.
const char* kPlateWithoutFront = R"({"format": "tarnis-model 1", "name": "wp_nofront", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "TOP", "origin": [0, 5, 0], "direction": [0, 1, 0]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "SIDE", "origin": [0, 0, 0], "direction": [1, 0, 0]}]}]})";
// SIDE and ADTM3 are there, so a refusal comes from the missing body alone. The one component has
// id 47, while the body is looked up as component 48.
const char* kSliderWithoutBody = R"({"format": "tarnis-model 1", "name": "slider_nobody", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "SIDE", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "ADTM3", "origin": [0, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 47, "type": "component", "component": {"model": "agp_pin.prt"}}]})";

// A frame of its own datums with an empty sub-assembly at height 100, and a bush to place in it.
const char* kFrame = R"({"format": "tarnis-model 1", "name": "frame", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "items": [{"id": 2, "type": "surface", "name": "TOP", "origin": [0, 0, 30], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_axis", "items": [{"id": 4, "type": "axis", "name": "AX", "origin": [10, 20, 0], "direction": [0, 0, 1]}]},
  {"id": 5, "type": "csys", "items": [{"id": 6, "type": "csys", "name": "CS", "origin": [100, 0, 0], "x": [0, 1, 0], "y": [-1, 0, 0]}]},
  {"id": 7, "type": "datum_plane", "items": [{"id": 8, "type": "surface", "name": "FRONT", "origin": [0, -40, 0], "direction": [0, -1, 0]}]},
  {"id": 9, "type": "datum_plane", "items": [{"id": 10, "type": "surface", "name": "SIDE", "origin": [50, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 60, "type": "component", "component": {"model": "sub.asm",
   "placement": {"origin": [0, 0, 100], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})";
// Has no datums of its own, so a component in it can be constrained only to references reached
// from the frame above it.
const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly"})";
// The datums lie off the origin by different amounts (BF at y -5, BT at z 10, BE at x 5), so that
// mixed-up references would show in the solved origin.
const char* kBush = R"({"format": "tarnis-model 1", "name": "bush", "type": "part", "features": [
  {"id": 1, "type": "datum_axis", "items": [{"id": 2, "type": "axis", "name": "BA", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "items": [{"id": 4, "type": "surface", "name": "BP", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 5, "type": "csys", "items": [{"id": 6, "type": "csys", "name": "BCS", "origin": [0, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0]}]},
  {"id": 7, "type": "datum_plane", "items": [{"id": 8, "type": "surface", "name": "BF", "origin": [0, -5, 0], "direction": [0, -1, 0]}]},
  {"id": 9, "type": "datum_plane", "items": [{"id": 10, "type": "surface", "name": "BT", "origin": [0, 0, 10], "direction": [0, 0, 1]}]},
  {"id": 11, "type": "protrusion", "items": [{"id": 12, "type": "edge", "name": "BE", "origin": [5, -5, 0], "direction": [5, -5, 10]}]}]})";

// One constraint as the host stores it. A reference is the item's name, with "48:" in front when
// the item belongs to component 48 of the assembly, and empty when that side is missing. The
// tables fill this by position, so the field order must stay as it is.
struct Expected {
  std::string type;
  std::string asm_ref;
  std::string comp_ref;
  int asm_side;
  int comp_side;
  // Tells a stored offset of 0.0 from no offset at all; the offset value alone would be 0.0 in
  // both cases.
  bool offset_set;
  double offset;
};

// Solved placements come out of floating-point arithmetic and get a tolerance per coordinate;
// offsets, which are passed through as given, are compared exactly in ExpectConstraints.
bool Near(const host::Vec3& a, const host::Vec3& b) {
  return std::fabs(a[0] - b[0]) < 1e-9 && std::fabs(a[1] - b[1]) < 1e-9 && std::fabs(a[2] - b[2]) < 1e-9;
}

// Gives every test its own slider, lock block and wear plate, and owns the selections made by
// Pick. The host-side readers below go around the toolkit calls, so that a wrong result cannot be
// confirmed by the same interface that produced it.
class Assembling : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The files must be written before the tests retrieve models by bare name. Two of the
    // assemblies name other files of this list as components: slider_nobody.asm needs agp_pin.prt,
    // and frame.asm needs sub.asm.
    for (auto [file, text] : std::vector<std::pair<const char*, const char*>>{
             {"rail_r.prt", kRailRight}, {"rail_l.prt", kRailLeft}, {"agp_pin.prt", kPin},
             {"agp_holder.prt", kHolder}, {"block_nopnt.prt", kBlockWithoutPoint},
             {"wp_nofront.prt", kPlateWithoutFront}, {"slider_nobody.asm", kSliderWithoutBody},
             {"frame.asm", kFrame}, {"sub.asm", kSub}, {"bush.prt", kBush}})
      WriteModel(file, text);
    slider_ = Template("slider_typ_a.asm", PRO_MDL_ASSEMBLY);
    lock_block_ = Template("lockblock.asm", PRO_MDL_ASSEMBLY);
    // The wear plate assembly brings the screw the wear plate placer prepares first.
    ProMdl screw = nullptr;
    ASSERT_EQ(ProMdlRetrieve(ToWide(testing_support::InstallDir() + "/component_model/screw/screw.prt").c_str(),
                             PRO_MDL_PART, &screw),
              PRO_TK_NO_ERROR);
    wear_plate_ = Template("wear_plate.asm", PRO_MDL_ASSEMBLY);
  }
  void TearDown() override {
    // The selections are given back before the base class takes the session down, because they
    // refer to models of that session.
    for (ProSelection& s : selections_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }

  // A template of the slider's folder in the installation.
  ProMdl Template(const std::string& name, ProMdlType type) {
    std::wstring path = ToWide(testing_support::InstallDir() + "\\component_model\\slider_type_A\\" + name);
    ProMdl model = nullptr;
    // A fatal assertion cannot be used in a function that returns a value, so a failed retrieval
    // is recorded here and the caller goes on with a null model.
    EXPECT_EQ(ProMdlRetrieve(path.c_str(), type, &model), PRO_TK_NO_ERROR) << name;
    return model;
  }
  // Takes a bare name, unlike Template, and so relies on the models that SetUp wrote. The type
  // must agree with the extension in the name.
  ProMdl Retrieve(const wchar_t* name, ProMdlType type) {
    ProMdl model = nullptr;
    EXPECT_EQ(ProMdlRetrieve(name, type, &model), PRO_TK_NO_ERROR);
    return model;
  }
  // Stands in for a pick by the designer. An item of the assembly comes with the path it is seen
  // through; an item of the part still to be assembled has no path yet and gets a null one. The
  // fixture frees the selection, so a test must not.
  ProSelection Pick(ProMdl owner, ProType type, const wchar_t* name, ProAsmcomppath* path) {
    ProModelitem item;
    EXPECT_EQ(ProModelitemByNameInit(owner, type, name, &item), PRO_TK_NO_ERROR);
    ProSelection selection = nullptr;
    EXPECT_EQ(ProSelectionAlloc(path, &item, &selection), PRO_TK_NO_ERROR);
    selections_.push_back(selection);
    return selection;
  }
  // A path of depth 0 names no component and stands for the assembly itself, as needed for picks
  // of the frame's own datums.
  ProAsmcomppath Root(ProMdl assembly) {
    ProIdTable ids{-1};
    ProAsmcomppath path;
    EXPECT_EQ(ProAsmcomppathInit(assembly, ids, 0, &path), PRO_TK_NO_ERROR);
    return path;
  }

  // Looks among the features of this one assembly, so a component inside a sub-assembly has to be
  // asked for with the sub-assembly as owner.
  const host::Feature* Component(ProMdl assembly, int id) { return toolkit::ModelOf(assembly)->FindFeature(id); }
  // Datum features have no component and are left out: the frame with its five datum features and
  // one sub-assembly counts as 1.
  size_t ComponentCount(ProMdl assembly) {
    size_t n = 0;
    for (const auto& f : toolkit::ModelOf(assembly)->features()) n += f->component ? 1 : 0;
    return n;
  }

  // The order counts: the i-th stored constraint is compared with the i-th expected one. The size
  // is asserted first so that the loop stays inside both lists. An ASSERT that fails here ends
  // this helper, not the calling test.
  void ExpectConstraints(ProMdl assembly, int id, const std::vector<Expected>& expected, const std::string& what) {
    const host::Feature* f = Component(assembly, id);
    ASSERT_TRUE(f && f->component) << what;
    const auto& got = f->component->constraints;
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(what + " constraint " + std::to_string(i + 1));
      EXPECT_EQ(got[i].type, expected[i].type);
      EXPECT_EQ(got[i].asm_ref, expected[i].asm_ref);
      EXPECT_EQ(got[i].comp_ref, expected[i].comp_ref);
      EXPECT_EQ(got[i].asm_side, expected[i].asm_side);
      EXPECT_EQ(got[i].comp_side, expected[i].comp_side);
      EXPECT_EQ(got[i].offset_set, expected[i].offset_set);
      EXPECT_EQ(got[i].offset, expected[i].offset);
    }
  }

  ProMdl slider_ = nullptr, lock_block_ = nullptr, wear_plate_ = nullptr;
  std::vector<ProSelection> selections_;
};

// Every row assembles into the same slider, so the members stand side by side and each is found
// again by its own id. Besides the stored constraints, the solved position is checked, which shows
// that the references really fix the member.
TEST_F(Assembling, SliderMembersAreConstrainedToTheBodyAndTheSlider) {
  ProMdl rail_r = Retrieve(L"rail_r.prt", PRO_MDL_PART), rail_l = Retrieve(L"rail_l.prt", PRO_MDL_PART);
  ProMdl pin = Retrieve(L"agp_pin.prt", PRO_MDL_PART), holder = Retrieve(L"agp_holder.prt", PRO_MDL_PART);
  struct Case {
    const char* what;
    std::function<int(int*)> call;
    std::vector<Expected> constraints;
    host::Vec3 origin;  // where the member stands in the slider
  };
  // The rail offsets add to a slider TOP at z -30: -30 + 2.5 = -27.5 on the right and -30 - 1.5 =
  // -31.5 on the left. The side argument picks the body's datum: the pin at side 1 and the holder
  // at side 2 both end at y 0, the pin at side 0 and the holder at side -1 both at y -20. The side
  // values 2 and -1 show that the argument need not be 0 or 1.
  const std::vector<Case> cases = {
      {"lock block", [&](int* id) { return AssembleSliderLockBlock(slider_, lock_block_, id); },
       {{"align_offset", "48:TOP_SURFACE", "TOP", 1, 1, true, 0.0},
        {"align_offset", "SIDE", "SIDE", 1, 1, true, 0.0},
        {"point_on_surface", "ADTM3", "APNT0", 0, 0, false, 0.0}},
       {-25, 0, 0}},
      {"right rail", [&](int* id) { return AssembleSliderGuideRailRight(slider_, rail_r, 2.5, id); },
       {{"align", "48:RIGHT_SIDE_SURFACE", "FRONT", 1, 1, false, 0.0},
        {"align_offset", "TOP", "TOP", 1, 1, true, 2.5},
        {"align_offset", "FRONT", "SIDE", 1, 1, true, 0.0}},
       {-105, -30, -27.5}},
      {"left rail", [&](int* id) { return AssembleSliderGuideRailLeft(slider_, rail_l, -1.5, id); },
       {{"align", "48:LEFT_SIDE_SURFACE", "SIDE", 1, 1, false, 0.0},
        {"align_offset", "TOP", "TOP", 1, 1, true, -1.5},
        {"align_offset", "FRONT", "FRONT", 1, 1, true, 0.0}},
       {-105, 30, -31.5}},
      {"angular pin, side 1", [&](int* id) { return AssembleSliderAngularPin(slider_, pin, 1, id); },
       {{"align", "48:DTM2", "TOP", 1, 1, false, 0.0},
        {"point_on_line", "48:PNT4", "A_1", 0, 0, false, 0.0},
        {"orient", "SIDE", "FRONT", 1, -1, true, 0.0}},
       {-75, 0, 0}},
      {"angular pin, side 0", [&](int* id) { return AssembleSliderAngularPin(slider_, pin, 0, id); },
       {{"align", "48:DTM2", "TOP", 1, 1, false, 0.0},
        {"point_on_line", "48:PNT3", "A_1", 0, 0, false, 0.0},
        {"orient", "SIDE", "FRONT", 1, -1, true, 0.0}},
       {-75, -20, 0}},
      {"holder, side 2", [&](int* id) { return AssembleSliderAngularPinHolder(slider_, holder, 2, id); },
       {{"align", "48:DTM2", "TOP", 1, 1, false, 0.0},
        {"point_on_line", "48:A_3", "APNT0", 0, 0, false, 0.0},
        {"orient", "SIDE", "FRONT", 1, -1, true, 0.0}},
       {-75, 0, 0}},
      {"holder, side -1", [&](int* id) { return AssembleSliderAngularPinHolder(slider_, holder, -1, id); },
       {{"align", "48:DTM2", "TOP", 1, 1, false, 0.0},
        {"point_on_line", "48:A_2", "APNT0", 0, 0, false, 0.0},
        {"orient", "SIDE", "FRONT", 1, -1, true, 0.0}},
       {-75, -20, 0}},
  };
  for (const auto& c : cases) {
    int id = -1;
    ASSERT_EQ(c.call(&id), 0) << c.what;
    ASSERT_GT(id, 0) << c.what;
    ExpectConstraints(slider_, id, c.constraints, c.what);
    const host::Component& placed = *Component(slider_, id)->component;
    EXPECT_TRUE(placed.placed) << c.what;
    EXPECT_TRUE(Near(placed.placement.origin, c.origin)) << c.what;
    // An unchanged x direction means that the member was not turned about y or z.
    EXPECT_TRUE(Near(placed.placement.x, {1, 0, 0})) << c.what;
  }
}

// Datums are looked up before anything is assembled, so a refusal must leave no half-placed member
// behind. The component counts taken first are the proof.
TEST_F(Assembling, AMissingDatumOrBodyAssemblesNothing) {
  ProMdl block = Retrieve(L"block_nopnt.prt", PRO_MDL_PART);
  ProMdl nobody = Retrieve(L"slider_nobody.asm", PRO_MDL_ASSEMBLY);
  ProMdl pin = Retrieve(L"agp_pin.prt", PRO_MDL_PART);
  size_t in_slider = ComponentCount(slider_), in_nobody = ComponentCount(nobody);

  // 77 is a mark that tells an id set to 0 by the call from one that was not touched. The slider
  // functions clear the id on refusal; AssembleByAxisAndPlane leaves it.
  int id = 77;
  EXPECT_EQ(AssembleSliderLockBlock(slider_, block, &id), -4);  // the block has no APNT0
  EXPECT_EQ(id, 0);
  EXPECT_EQ(AssembleSliderAngularPinHolder(slider_, pin, 1, &id), -4);  // a pin has no APNT0 either
  // No component 48: every slider function refuses with the id at 0.
  const std::vector<std::function<int(int*)>> calls = {
      [&](int* out) { return AssembleSliderLockBlock(nobody, lock_block_, out); },
      [&](int* out) { return AssembleSliderGuideRailRight(nobody, pin, 1.0, out); },
      [&](int* out) { return AssembleSliderGuideRailLeft(nobody, pin, 1.0, out); },
      [&](int* out) { return AssembleSliderAngularPin(nobody, pin, 1, out); },
      [&](int* out) { return AssembleSliderAngularPinHolder(nobody, pin, 1, out); },
  };
  for (const auto& call : calls) {
    // Set again for each call, or the 0 left by the previous one would pass for this one's.
    id = 77;
    EXPECT_EQ(call(&id), -4);
    EXPECT_EQ(id, 0);
  }
  EXPECT_EQ(ComponentCount(slider_), in_slider);
  EXPECT_EQ(ComponentCount(nobody), in_nobody);

  // By axis and plane: a missing name leaves the caller's id alone.
  ProMdl frame = Retrieve(L"frame.asm", PRO_MDL_ASSEMBLY), bush = Retrieve(L"bush.prt", PRO_MDL_PART);
  id = 77;
  EXPECT_EQ(AssembleByAxisAndPlane(frame, bush, "AX", "BA", "TOP", "NO_SUCH_PLANE", 0.0, 0, &id), -4);
  EXPECT_EQ(AssembleByAxisAndPlane(frame, bush, "NO_AXIS", "BA", "TOP", "BP", 0.0, 0, &id), -4);
  // A name longer than the host's name size is not cut to another name.
  std::string long_name(40, 'A');
  EXPECT_EQ(AssembleByAxisAndPlane(frame, bush, long_name.c_str(), "BA", "TOP", "BP", 0.0, 0, &id), -4);
  EXPECT_EQ(id, 77);
  // The one component is the sub-assembly that the frame is written with.
  EXPECT_EQ(ComponentCount(frame), 1u);
}

// AssembleByAxisAndPlane makes an align of the two axes and then a plane constraint, whose kind
// depends on the align flag and on the size of the offset.
TEST_F(Assembling, TheOffsetBandDecidesThePlaneConstraint) {
  ProMdl frame = Retrieve(L"frame.asm", PRO_MDL_ASSEMBLY), bush = Retrieve(L"bush.prt", PRO_MDL_PART);
  struct Case {
    double offset;
    int align;
    const char* type;
    bool offset_set;
  };
  // The band has three zones, the same for both signs. Below 0.01 in size the offset is dropped
  // and a plain mate or align is made (0.005, -0.0099). At exactly 0.01 the type is already the
  // offset one, but no offset value is set. Above it, as with 0.0101 or -0.02, the value is set
  // too. The edge rows would show a change of either comparison.
  const Case cases[] = {
      {0.005, 0, "mate", false},          {-0.02, 1, "align_offset", true}, {0.0, 1, "align", false},
      {-0.0099, 0, "mate", false},        {0.01, 0, "mate_offset", false},  {-0.01, 1, "align_offset", false},
      {0.0101, 0, "mate_offset", true},   {5.0, 0, "mate_offset", true},    {-3.0, 1, "align_offset", true},
  };
  for (const auto& c : cases) {
    std::string what = std::to_string(c.offset) + " align " + std::to_string(c.align);
    int id = 0;
    ASSERT_EQ(AssembleByAxisAndPlane(frame, bush, "AX", "BA", "TOP", "BP", c.offset, c.align, &id), 0) << what;
    ExpectConstraints(frame, id,
                      {{"align", "AX", "BA", 0, 0, false, 0.0},
                       {c.type, "TOP", "BP", 1, 1, c.offset_set, c.offset_set ? c.offset : 0.0}},
                      what);
  }
  // Mated at 5: the bush stands on the axis, 5 above the plane; aligned, it is turned over.
  int mated = 0, aligned = 0;
  // TOP lies at z 30 facing up and BP faces down. A mate wants the faces opposed, which they are,
  // so the bush stays upright at z 30 + 5 = 35. An align wants them to face the same way, so the
  // bush is turned over and its z becomes (0, 0, -1). The axes give x 10 and y 20 in both.
  ASSERT_EQ(AssembleByAxisAndPlane(frame, bush, "AX", "BA", "TOP", "BP", 5.0, 0, &mated), 0);
  ASSERT_EQ(AssembleByAxisAndPlane(frame, bush, "AX", "BA", "TOP", "BP", 0.0, 1, &aligned), 0);
  EXPECT_TRUE(Near(Component(frame, mated)->component->placement.origin, {10, 20, 35}));
  EXPECT_TRUE(Near(Component(frame, aligned)->component->placement.origin, {10, 20, 30}));
  EXPECT_TRUE(Near(Component(frame, aligned)->component->placement.z, {0, 0, -1}));
}

// Goes through the three ways a wear plate can end: placed from its datums without asking, left
// unplaced when the designer quits, and placed after the designer completes it.
TEST_F(Assembling, TheWearPlateIsPlacedOrHandedToTheDesigner) {
  ProAsmcomp out{};
  ASSERT_EQ(AssembleWearPlateByDatums(slider_, wear_plate_, 12.0, 7.0, &out), 0);
  ExpectConstraints(slider_, out.id,
                    {{"mate", "BOTTOM", "TOP", 1, 1, false, 0.0},
                     {"align_offset", "ADTM2", "SIDE", 1, 1, true, 12.0},
                     {"mate_offset", "SIDE", "FRONT", 1, 1, true, 7.0}},
                    "complete plate");
  EXPECT_TRUE(Component(slider_, out.id)->component->placed);
  // The first distance, 12, is measured from ADTM2 and shows as x; the second, 7, from SIDE and
  // shows as y; the mate with BOTTOM fixes z.
  EXPECT_TRUE(Near(Component(slider_, out.id)->component->placement.origin, {12, 7, -40}));
  EXPECT_TRUE(host::TheJournal().TextsOf(host::JournalKind::Selection).empty());  // no redefinition

  // Without FRONT: assembled, three constraints (the third lacking its plate side), and the
  // designer is asked; quitting leaves the plate unplaced and says so.
  ProMdl plate = Retrieve(L"wp_nofront.prt", PRO_MDL_PART);
  // No designer step was given, so the question ends as a quit. Unlike the slider functions, this
  // one keeps the component in the assembly and fills in its id even though it returns an error.
  ProAsmcomp quit{};
  EXPECT_EQ(AssembleWearPlateByDatums(slider_, plate, 12.0, 7.0, &quit), PRO_TK_USER_ABORT);
  ExpectConstraints(slider_, quit.id,
                    {{"mate", "BOTTOM", "TOP", 1, 1, false, 0.0},
                     {"align_offset", "ADTM2", "SIDE", 1, 1, true, 12.0},
                     {"mate_offset", "SIDE", "", 1, 0, true, 7.0}},
                    "plate without FRONT");
  EXPECT_FALSE(Component(slider_, quit.id)->component->placed);

  // The answer has to stand ready before the call, because the redefinition is asked for inside
  // it.
  Designer(host::StepKind::Redefine, "done");
  ProAsmcomp done{};
  EXPECT_EQ(AssembleWearPlateByDatums(slider_, plate, 12.0, 7.0, &done), 0);
  EXPECT_TRUE(Component(slider_, done.id)->component->placed);
  // Index 2 is the constraint that lacked its plate side; the attribute shows that the designer's
  // step completed it.
  EXPECT_EQ(Component(slider_, done.id)->component->constraints[2].attributes, "designer");
  auto texts = host::TheJournal().TextsOf(host::JournalKind::Selection);
  // One text from the quit and one from the finished redefinition; the complete plate added none.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[1].find("done"), std::string::npos);
}

// The same model handle is assembled three times, which must give three components with their own
// ids and positions rather than move the first one.
TEST_F(Assembling, OneWearPlateAssemblyStandsAtSeveralPointsOfOneSlider) {
  const double offsets[][2] = {{-20, 10}, {0, 10}, {20, 35}};
  std::vector<int> ids;
  for (const auto& o : offsets) {
    ProAsmcomp out{};
    ASSERT_EQ(AssembleWearPlateByDatums(slider_, wear_plate_, o[0], o[1], &out), 0);
    ids.push_back(out.id);
  }
  // Run after assembling and again after regenerating, with the same expectations; the text passed
  // in tells the two apart in a failure.
  auto check = [&](const char* when) {
    for (size_t i = 0; i < ids.size(); ++i) {
      const host::Feature* f = Component(slider_, ids[i]);
      ASSERT_NE(f, nullptr) << when;
      // Compares the model object itself: the instances share the one wear plate and are not
      // copies of it.
      EXPECT_EQ(f->component->model, toolkit::ModelOf(wear_plate_)) << when;
      EXPECT_TRUE(f->component->placed) << when;
      EXPECT_TRUE(Near(f->component->placement.origin, {offsets[i][0], offsets[i][1], -40})) << when << " " << i;
    }
  };
  check("assembled");
  // Each instance keeps its own constraints when the slider is regenerated.
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(slider_), 0), PRO_TK_NO_ERROR);
  // The regeneration solves the constraints again. If the instances shared one set of offsets,
  // they would now stand together at one point instead of at their three.
  check("regenerated");
  // Saved and read again, the slider holds the one model three times.
  ASSERT_EQ(ProMdlSave(slider_), PRO_TK_NO_ERROR);
  // The file is read into a separate model, so that what is counted is what was written and not
  // the slider still held in the session.
  std::unique_ptr<host::Model> copy;
  std::string error;
  ASSERT_TRUE(host::LoadModelFile(work().Path("slider_typ_a.asm"), &copy, &error)) << error;
  int instances = 0;
  for (const auto& f : copy->features())
    if (f->component && win32::EqualsNoCase(f->component->model_name, "wear_plate.asm")) ++instances;
  EXPECT_EQ(instances, 3);
}

TEST_F(Assembling, PickedReferencesAndTheDefaultPlacement) {
  ProMdl frame = Retrieve(L"frame.asm", PRO_MDL_ASSEMBLY), bush = Retrieve(L"bush.prt", PRO_MDL_PART);
  ProMdl sub = nullptr;
  // The sub-assembly came into the session as a component of the frame, so the frame has to be
  // retrieved before this handle can be had.
  ASSERT_EQ(ProMdlInit(L"sub", PRO_MDL_ASSEMBLY, &sub), PRO_TK_NO_ERROR);
  ProAsmcomppath root = Root(frame);
  // 60 is the component id of the sub-assembly in the frame, and one level of ids leads to it.
  ProIdTable ids{60};
  ProAsmcomppath sub_path;
  ASSERT_EQ(ProAsmcomppathInit(frame, ids, 1, &sub_path), PRO_TK_NO_ERROR);

  // Coordinate systems, in the frame and, through its path, in the sub-assembly.
  ProAsmcomp by_csys{}, in_path{};
  ASSERT_EQ(AssembleByCsys(frame, bush, Pick(frame, PRO_CSYS, L"CS", &root), Pick(bush, PRO_CSYS, L"BCS", nullptr),
                           &by_csys),
            0);
  ExpectConstraints(frame, by_csys.id, {{"csys", "CS", "BCS", 0, 0, false, 0.0}}, "csys");
  // The bush takes over the system it is matched with: the origin of CS at x 100 and its x
  // direction, which points along the frame's y.
  EXPECT_TRUE(Near(Component(frame, by_csys.id)->component->placement.origin, {100, 0, 0}));
  EXPECT_TRUE(Near(Component(frame, by_csys.id)->component->placement.x, {0, 1, 0}));
  // The bush goes into the sub-assembly while its reference lies in the frame, so the path is
  // needed to convert between them. The sub-assembly stands 100 up with the same axes, which turns
  // (100, 0, 0) in the frame into (100, 0, -100) in the sub-assembly.
  ASSERT_EQ(AssembleByCsysInPath(sub, bush, Pick(frame, PRO_CSYS, L"CS", &root),
                                 Pick(bush, PRO_CSYS, L"BCS", nullptr), &in_path, sub_path),
            0);
  EXPECT_EQ(in_path.owner, sub);
  EXPECT_TRUE(Near(Component(sub, in_path.id)->component->placement.origin, {100, 0, -100}));

  // Align and orient: the caller gets no component back; it is the frame's newest.
  ASSERT_EQ(AssembleByAlignOrient(frame, bush, Pick(frame, PRO_AXIS, L"AX", &root), Pick(bush, PRO_AXIS, L"BA", nullptr),
                                  Pick(frame, PRO_SURFACE, L"FRONT", &root), Pick(bush, PRO_SURFACE, L"BF", nullptr),
                                  root),
            0);
  // Must be read straight after the call, since a further component would become the last feature.
  // The orient made here has no sides and no offset set, unlike the one of the slider's pins.
  int newest = toolkit::ModelOf(frame)->features().back()->id;
  ExpectConstraints(frame, newest, {{"align", "AX", "BA", 0, 0, false, 0.0}, {"orient", "FRONT", "BF", 0, 0, false, 0.0}},
                    "align and orient");

  // Two aligned planes and an edge on a plane.
  ProAsmcomp edge{};
  ASSERT_EQ(AssembleByAlignAlignEdge(frame, bush, Pick(frame, PRO_SURFACE, L"FRONT", &root),
                                     Pick(bush, PRO_SURFACE, L"BF", nullptr), Pick(frame, PRO_SURFACE, L"TOP", &root),
                                     Pick(bush, PRO_SURFACE, L"BT", nullptr), Pick(frame, PRO_SURFACE, L"SIDE", &root),
                                     Pick(bush, PRO_EDGE, L"BE", nullptr), &edge, root),
            0);
  ExpectConstraints(frame, edge.id,
                    {{"align", "FRONT", "BF", 1, 1, false, 0.0},
                     {"align", "TOP", "BT", 1, 0, false, 0.0},
                     {"edge_on_surface", "SIDE", "BE", 0, 0, false, 0.0}},
                    "align, align, edge");
  EXPECT_TRUE(Component(frame, edge.id)->component->placed);
  // One reference fixes one coordinate: SIDE at x 50 less the edge's 5 gives 45, FRONT at y -40
  // against BF at -5 gives -35, and TOP at z 30 less BT's 10 gives 20.
  EXPECT_TRUE(Near(Component(frame, edge.id)->component->placement.origin, {45, -35, 20}));

  // The default placement, at the frame's origin.
  int id = -1;
  ASSERT_EQ(AssembleDefault(frame, bush, &id), 0);
  // The default placement is stored as a constraint of its own type without references.
  ExpectConstraints(frame, id, {{"default", "", "", 0, 0, false, 0.0}}, "default");
  EXPECT_TRUE(Component(frame, id)->component->placed);
  EXPECT_TRUE(Component(frame, id)->component->placement.IsIdentity());
}

// The references are in order or not needed, and it is the host that says no. Its own code must
// come through, not the -4 used for a missing datum, and the id follows each function's habit:
// AssembleDefault clears it, AssembleByAxisAndPlane leaves it.
TEST_F(Assembling, AHostRefusalIsReportedNotHidden) {
  ProMdl frame = Retrieve(L"frame.asm", PRO_MDL_ASSEMBLY), bush = Retrieve(L"bush.prt", PRO_MDL_PART);
  ProAsmcomppath root = Root(frame);
  int id = 77;
  EXPECT_EQ(AssembleDefault(frame, frame, &id), PRO_TK_BAD_INPUTS);  // an assembly into itself
  EXPECT_EQ(id, 0);
  // The datums are all there, but the host will not put the frame into itself.
  id = 77;
  EXPECT_EQ(AssembleByAxisAndPlane(frame, frame, "AX", "AX", "TOP", "TOP", 0.0, 0, &id), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(id, 77);
  // A plane picked where a coordinate system belongs: the host's code; the bush stands
  // assembled, unplaced, without constraints.
  ProAsmcomp out{};
  // The bush is assembled before the constraints are given to the host, so a refused reference
  // comes too late to keep it out. The caller still gets its id and can find the component.
  EXPECT_EQ(AssembleByCsys(frame, bush, Pick(frame, PRO_SURFACE, L"TOP", &root), Pick(bush, PRO_CSYS, L"BCS", nullptr),
                           &out),
            PRO_TK_INVALID_TYPE);
  ASSERT_NE(Component(frame, out.id), nullptr);
  EXPECT_FALSE(Component(frame, out.id)->component->placed);
  EXPECT_TRUE(Component(frame, out.id)->component->constraints.empty());
}

}  // namespace

}  // namespace placement_assembly_test
