/*
 * Drives the toolkit's C-style calls against small JSON models written for each test, and checks
 * the returned status, the values filled in and the host model left behind. Two fixtures write the
 * model files, retrieve the top assemblies and keep the handles and selections that the tests
 * share, freeing those selections before the session ends. The tests cover surface kinds,
 * diameters, feature deletion and creation, element ownership, interference volumes, highlights
 * and distances. A second theme is answers kept between questions: a test writes to a model, asks,
 * asks again unchanged, and expects a fresh result both times. Expected numbers are worked out
 * from the box and placement figures in the JSON text, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/solids/clashes.h"
#include "solid/shape.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace geometry_and_features_test {
namespace {

// The tests refer to these items by id, so the ids and parents are part of the expectations. BODY
// (3) names feature 1 as its parent, which is what blocks the deletion of feature 1, while PNTS
// (9) names none and outlives it. PLAIN gives no surface kind and FREEFORM gives "other", to tell
// a missing kind from an unknown one.
const char* kScrew = R"({"format": "tarnis-model 1", "name": "screw", "type": "part", "features": [
  {"id": 1, "type": "datum_axis", "name": "A_1", "items": [{"id": 2, "type": "axis", "name": "A_1", "direction": [0, 0, -1]}]},
  {"id": 3, "type": "protrusion", "name": "BODY", "parents": [1],
   "items": [{"id": 4, "type": "surface", "name": "DIAMETER_SURFACE", "surface": "cylinder", "diameter": 7.98},
             {"id": 5, "type": "surface", "name": "END", "surface": "plane", "origin": [0, 0, -20], "direction": [0, 0, -1]},
             {"id": 6, "type": "surface", "name": "PLAIN"},
             {"id": 7, "type": "surface", "name": "FREEFORM", "surface": "other"},
             {"id": 8, "type": "edge", "name": "RIM", "origin": [4, 0, 0], "direction": [-4, 0, 0], "diameter": 8}]},
  {"id": 9, "type": "datum_point", "name": "PNTS", "items": [{"id": 10, "type": "point", "name": "P0"}]}],
  "box": {"min": [-4, -4, -20], "max": [4, 4, 5]}})";

// Two blocks in an assembly, one of them inside a sub-assembly turned a quarter round; the
// cutter's quilt passes through the first block only.
const char* kBlock = R"({"format": "tarnis-model 1", "name": "block", "type": "part",
  "features": [{"id": 1, "type": "protrusion", "name": "BODY"}], "box": {"min": [0, 0, 0], "max": [10, 20, 10]}})";
// Feature OFF is suppressed and holds quilt 5, so that quilt can be named but is refused as a
// reference for a cut. Surface 3 lies in the same feature as quilt 2, which lets a test offer a
// wrong type from a live feature and lets the removal of feature 1 take the surface away.
const char* kCutter = R"({"format": "tarnis-model 1", "name": "cutter", "type": "part", "features": [
  {"id": 1, "type": "datum_quilt", "name": "Q", "items": [{"id": 2, "type": "quilt", "name": "CUT_QUILT"},
                                                           {"id": 3, "type": "surface", "name": "QS"}]},
  {"id": 4, "type": "datum_quilt", "name": "OFF", "status": "suppressed", "items": [{"id": 5, "type": "quilt", "name": "OLD_QUILT"}]},
  {"id": 6, "type": "csys", "name": "CS", "items": [{"id": 7, "type": "csys", "name": "CS"}]}],
  "box": {"min": [5, 5, 5], "max": [8, 8, 8]}})";
// The placement sends a block point (x, y, z) to (100 - y, x, z). The block's far corner (10, 20,
// 10) therefore lands at (80, 10, 10), and its box covers x 80 to 100 and y 0 to 10.
const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly", "features": [
  {"id": 3, "type": "component", "component": {"model": "block.prt",
   "placement": {"origin": [100, 0, 0], "x": [0, 1, 0], "y": [-1, 0, 0], "z": [0, 0, 1]}}}]})";
// The same block part stands here three times: as component 10 in place, inside sub.asm under
// component 11, and as component 13 shifted to x -10 to 0. A part handle alone therefore doesn't
// tell which block is meant; a path such as {10}, {11, 3} or {13} does.
const char* kMold = R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly", "features": [
  {"id": 10, "type": "component", "component": {"model": "block.prt"}},
  {"id": 11, "type": "component", "component": {"model": "sub.asm"}},
  {"id": 12, "type": "component", "component": {"model": "cutter.prt"}},
  {"id": 13, "type": "component", "component": {"model": "block.prt", "placement": {"origin": [-10, 0, 0]}}}]})";

// Holds one session with all five models in it. Tests get selections through Select or Mold, which
// record them in made_, so a test that builds a selection in another way has to free it itself.
class GeometryAndFeatures : public testing_support::SessionTest {
 protected:
  // The base SetUp comes first because WriteModel and the retrievals need the session. All files
  // are written before the mold is retrieved, since its components name the other files.
  void SetUp() override {
    SessionTest::SetUp();
    for (const auto& [file, text] : std::vector<std::pair<std::string, const char*>>{
             {"screw.prt", kScrew}, {"block.prt", kBlock}, {"cutter.prt", kCutter}, {"sub.asm", kSub}, {"mold.asm", kMold}})
      WriteModel(file, text);
    ASSERT_EQ(ProMdlRetrieve(L"screw.prt", PRO_MDL_PART, &screw_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlRetrieve(L"mold.asm", PRO_MDL_ASSEMBLY, &mold_), PRO_TK_NO_ERROR);
    // The block and cutter are not retrieved by themselves: retrieving the mold has brought them
    // into the session, and ProMdlInit just looks up their handles. Moving these two lines above
    // the mold's retrieval would make them fail.
    ASSERT_EQ(ProMdlInit(L"block", PRO_MDL_PART, &block_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"cutter", PRO_MDL_PART, &cutter_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    // The loop takes references because ProSelectionFree wants the address of the handle. It runs
    // before the base TearDown, while the session that the selections belong to is still there.
    for (ProSelection& s : made_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }
  // Builds a selection of one item. With ids, the path starts at the mold and goes down through
  // those component ids; without ids it is an empty path that starts at the owner itself;
  // with_path false passes no path at all. It uses EXPECT rather than ASSERT because a function
  // that returns a value can't contain gtest's ASSERT macros.
  ProSelection Select(ProMdl owner, ProType type, int id, std::vector<int> ids = {}, bool with_path = true) {
    ProModelitem item{type, id, owner};
    ProAsmcomppath path{};
    ProIdTable table;
    // Only the first ids.size() entries are filled, and the same length goes to
    // ProAsmcomppathInit, so the rest of the table carries no meaning. Callers must keep ids
    // within the size of ProIdTable.
    for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
    EXPECT_EQ(ProAsmcomppathInit(ids.empty() ? owner : mold_, table, static_cast<int>(ids.size()), &path),
              PRO_TK_NO_ERROR);
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(with_path ? &path : nullptr, &item, &s), PRO_TK_NO_ERROR);
    made_.push_back(s);
    return s;
  }
  // An item of a model below the mold, selected in its path from the mold.
  ProSelection Mold(ProMdl owner, ProType type, int id, std::vector<int> ids) { return Select(owner, type, id, ids); }

  ProMdl screw_ = nullptr, mold_ = nullptr, block_ = nullptr, cutter_ = nullptr;
  // Selections owned by the fixture and freed in TearDown. A test must not free one of these
  // itself; where a test needs to free a selection early it works on a ProSelectionCopy.
  std::vector<ProSelection> made_;
};

// Checks reads on the screw by item id. An id has to match both the item and the type asked for:
// id 2 exists but is an axis, so it is not found as a surface, just like id 99, which doesn't
// exist.
TEST_F(GeometryAndFeatures, SurfacesTellTheirKindAndRoundItemsTheirDiameter) {
  // Surface 6 has no kind in its file and is expected to read as a plane, while surface 7 says
  // "other" and has to stay PRO_SRF_OTHER.
  const std::pair<int, ProSrftype> kinds[] = {{4, PRO_SRF_CYL}, {5, PRO_SRF_PLANE}, {6, PRO_SRF_PLANE}, {7, PRO_SRF_OTHER}};
  for (const auto& [id, kind] : kinds) {
    ProSurface surface;
    ASSERT_EQ(ProSurfaceInit(screw_, id, &surface), PRO_TK_NO_ERROR) << id;
    ProSrftype type = PRO_SRF_OTHER;
    ASSERT_EQ(ProSurfaceTypeGet(surface, &type), PRO_TK_NO_ERROR);
    EXPECT_EQ(type, kind) << id;
  }
  ProSurface surface;
  EXPECT_EQ(ProSurfaceInit(screw_, 2, &surface), PRO_TK_E_NOT_FOUND);  // an axis
  EXPECT_EQ(ProSurfaceInit(screw_, 99, &surface), PRO_TK_E_NOT_FOUND);

  double diameter = 0.0;
  ASSERT_EQ(ProGeomitemDiameterEval(Select(screw_, PRO_SURFACE, 4), &diameter), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(diameter, 7.98);
  ASSERT_EQ(ProGeomitemDiameterEval(Select(screw_, PRO_EDGE, 8), &diameter), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(diameter, 8.0);
  // A plane has no diameter, and neither has this axis. Both are valid items, so the answer is a
  // bad context rather than bad inputs.
  EXPECT_EQ(ProGeomitemDiameterEval(Select(screw_, PRO_SURFACE, 5), &diameter), PRO_TK_BAD_CONTEXT);
  EXPECT_EQ(ProGeomitemDiameterEval(Select(screw_, PRO_AXIS, 2), &diameter), PRO_TK_BAD_CONTEXT);  // no size given
  // The end of edge 8 shares the edge's id but is a point, so the edge's diameter of 8 must not be
  // given for it.
  EXPECT_EQ(ProGeomitemDiameterEval(Select(screw_, PRO_EDGE_END, 8), &diameter), PRO_TK_BAD_CONTEXT);

  // Each item is paired with the id of the feature that lists it. An edge's start is looked up
  // through the edge, so PRO_EDGE_START with id 8 leads to feature 3.
  const std::pair<ProModelitem, int> owners[] = {{{PRO_POINT, 10, screw_}, 9},
                                                 {{PRO_EDGE_START, 8, screw_}, 3},
                                                 {{PRO_AXIS, 2, screw_}, 1}};
  // The pair is copied instead of bound by const reference, because the call takes a pointer to a
  // non-const item.
  for (auto [item, feature_id] : owners) {
    ProFeature feature;
    ASSERT_EQ(ProGeomitemFeatureGet(&item, &feature), PRO_TK_NO_ERROR);
    EXPECT_EQ(feature.id, feature_id);
    EXPECT_EQ(feature.owner, screw_);
  }
  ProModelitem wrong{PRO_POINT, 2, screw_};  // id 2 is an axis
  ProFeature feature;
  EXPECT_EQ(ProGeomitemFeatureGet(&wrong, &feature), PRO_TK_BAD_INPUTS);
}

// Feature 3 has feature 1 as parent, so deleting 1 is refused unless clipping is asked for. The
// refusals come first and must leave the model whole, because the last part deletes from the same
// screw.
TEST_F(GeometryAndFeatures, DeletingAFeatureWithDependantsNeedsTheClipOption) {
  int id = 1;
  ProFeatureDeleteOptions none[] = {PRO_FEAT_DELETE_NO_OPTS};
  EXPECT_EQ(ProFeatureDelete(screw_, &id, 1, none, 1), PRO_TK_BAD_CONTEXT);
  // No option array with a count of 0 must behave like PRO_FEAT_DELETE_NO_OPTS.
  EXPECT_EQ(ProFeatureDelete(screw_, &id, 1, nullptr, 0), PRO_TK_BAD_CONTEXT);
  ProFeatureDeleteOptions fix[] = {PRO_FEAT_DELETE_FIX};
  EXPECT_EQ(ProFeatureDelete(screw_, &id, 1, fix, 1), PRO_TK_NOT_IMPLEMENTED);
  ProFeatureDeleteOptions unknown[] = {static_cast<ProFeatureDeleteOptions>(9)};
  EXPECT_EQ(ProFeatureDelete(screw_, &id, 1, unknown, 1), PRO_TK_BAD_INPUTS);
  // After four refused calls the dependant is still there, which shows that a refusal deletes
  // nothing.
  ASSERT_NE(toolkit::ModelOf(screw_)->FindFeature(3), nullptr);

  // Clipping takes the dependants along: with id 1 goes feature 3, while feature 9, which has no
  // parents, stays. The second option in the array shows that the clip is found wherever it stands
  // in the list.
  ProFeatureDeleteOptions clip[] = {PRO_FEAT_DELETE_RELATION_DELETE, PRO_FEAT_DELETE_CLIP};
  ASSERT_EQ(ProFeatureDelete(screw_, &id, 1, clip, 2), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(screw_)->FindFeature(3), nullptr);
  ASSERT_NE(toolkit::ModelOf(screw_)->FindFeature(9), nullptr);
  EXPECT_EQ(ProFeatureDelete(screw_, &id, 1, clip, 2), PRO_TK_BAD_INPUTS);  // gone already
}

// Builds cuts in the block from a quilt of the cutter. One tree is accepted, then the same tree is
// refused under stricter options, and then a table of trees with one thing wrong each is refused
// without adding a feature.
TEST_F(GeometryAndFeatures, TheQuiltFeatureIsBuiltFromItsElementTree) {
  // Makes the tree for one attempt: feature type, form, quilt and patch type with values, then the
  // extra elements with no value. The caller owns the returned tree and frees it with
  // ProElementFree, which takes the elements and their values with it.
  auto tree_for = [&](ProSelection quilt, int patch_type, std::vector<ProElemId> extra) {
    ProElement tree = nullptr;
    EXPECT_EQ(ProElementAlloc(PRO_E_FEATURE_TREE, &tree), PRO_TK_NO_ERROR);
    auto add = [&](ProElemId id, ProValueDataType type, int number, ProSelection selection) {
      ProElement e = nullptr;
      ProValue v = nullptr;
      ProValueData data;
      data.type = type;
      // The value is a union, so the member written has to match data.type: a selection goes into
      // v.r and a number into v.i.
      if (type == PRO_VALUE_TYPE_SELECTION) data.v.r = selection;
      else data.v.i = number;
      ProElementAlloc(id, &e);
      ProValueAlloc(&v);
      // The order hands ownership upwards: the value is filled, then given to its element, then
      // the element to the tree. After that neither v nor e may be freed here.
      EXPECT_EQ(ProValueDataSet(v, &data), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProElementValueSet(e, v), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProElemtreeElementAdd(tree, nullptr, e), PRO_TK_NO_ERROR);
    };
    add(PRO_E_FEATURE_TYPE, PRO_VALUE_TYPE_INT, PRO_FEAT_CUT, nullptr);
    add(PRO_E_FEATURE_FORM, PRO_VALUE_TYPE_INT, PRO_USE_SURFS, nullptr);
    // A null quilt leaves the element out altogether, which is how the "no quilt" case is made.
    if (quilt) add(PRO_E_PATCH_QUILT, PRO_VALUE_TYPE_SELECTION, 0, quilt);
    add(PRO_E_PATCH_TYPE, PRO_VALUE_TYPE_INT, patch_type, nullptr);
    // These elements get no value on purpose. Whether that is acceptable depends on the options
    // later given to ProFeatureCreate.
    for (ProElemId id : extra) {
      ProElement e = nullptr;
      ProElementAlloc(id, &e);
      ProElemtreeElementAdd(tree, nullptr, e);
    }
    return tree;
  };
  // The turned block inside the sub-assembly, as a model item in its path from the mold.
  ProSelection part = Mold(block_, PRO_PART, -1, {11, 3});
  // The path {12} leads from the mold to the cutter. The cut needs it, because the quilt and the
  // cut part meet only through the assembly that holds both.
  ProSelection quilt = Mold(cutter_, PRO_QUILT, 2, {12});

  // The quilt's selection is copied into the tree: the caller may free its own at once.
  ProSelection own = nullptr;
  // Works on a copy because the original is in made_ and is used again in the refusal table.
  // ProSelectionFree below takes just this copy away, before the tree is used.
  ProSelectionCopy(quilt, &own);
  ProElement tree = tree_for(own, PRO_FEAT_CUT, {PRO_E_PATCH_MATERIAL_SIDE, PRO_E_STD_FEATURE_NAME});
  ProSelectionFree(&own);
  ProErrorlist errors;
  ProFeatureCreateOptions define[] = {PRO_FEAT_CR_DEFINE_MISS_ELEMS};
  ProFeature cut{};
  // The two extra elements have no value, and PRO_FEAT_CR_DEFINE_MISS_ELEMS lets the creation go
  // through all the same.
  ASSERT_EQ(ProFeatureCreate(part, tree, define, 1, &cut, &errors), PRO_TK_NO_ERROR);
  EXPECT_EQ(cut.owner, block_);
  const host::Feature* f = toolkit::ModelOf(block_)->FindFeature(cut.id);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->type, PRO_FEAT_CUT);
  // The reference keeps the names of the quilt's model and item as well as the path from the top.
  // The size is asserted first because the lines below index the first entry.
  ASSERT_EQ(f->references.size(), 1u);
  EXPECT_EQ(f->references[0].model, "CUTTER.PRT");
  EXPECT_EQ(f->references[0].item_name, "CUT_QUILT");
  EXPECT_EQ(f->references[0].path.owner, "MOLD.ASM");
  EXPECT_EQ(f->references[0].path.ids, (std::vector<int>{12}));
  EXPECT_TRUE(f->parents.empty());  // the quilt lies in another model

  // Elements left without a value need the option; the tree is refused element by element.
  ProFeatureCreateOptions plain[] = {PRO_FEAT_CR_NO_OPTS};
  // The tree has outlived a successful creation, so it can be tried again. Now each element
  // without a value is reported, in the order they were added: the material side, then the name.
  EXPECT_EQ(ProFeatureCreate(part, tree, plain, 1, &cut, &errors), PRO_TK_GENERAL_ERROR);
  ASSERT_EQ(errors.error_number, 2);
  EXPECT_EQ(errors.error_list[0].err_item_id, PRO_E_PATCH_MATERIAL_SIDE);
  EXPECT_EQ(errors.error_list[1].err_item_id, PRO_E_STD_FEATURE_NAME);
  ASSERT_EQ(ProElementFree(&tree), PRO_TK_NO_ERROR);
  EXPECT_EQ(tree, nullptr);

  // One refused attempt. element is the id that the first error entry must carry, or 0 where the
  // status alone is checked.
  struct Refusal {
    const char* what;
    ProSelection quilt;
    int patch_type;
    std::vector<ProElemId> extra;
    ProError status;
    ProElemId element;
  };
  // Each row departs from the accepted tree in one point. The first three are faults of the tree,
  // so they name an element; the last three are faults of the selected quilt, so they differ in
  // status: wrong type, suppressed feature, or no path to an assembly.
  const Refusal refusals[] = {
      {"no quilt", nullptr, PRO_FEAT_CUT, {}, PRO_TK_GENERAL_ERROR, PRO_E_PATCH_QUILT},
      {"another patch type", quilt, PRO_FEAT_PROTRUSION, {}, PRO_TK_GENERAL_ERROR, PRO_E_PATCH_TYPE},
      {"an unknown element", quilt, PRO_FEAT_CUT, {4711}, PRO_TK_GENERAL_ERROR, 4711},
      {"a surface for the quilt", Mold(cutter_, PRO_SURFACE, 3, {12}), PRO_FEAT_CUT, {}, PRO_TK_INVALID_TYPE, 0},
      {"a suppressed quilt", Mold(cutter_, PRO_QUILT, 5, {12}), PRO_FEAT_CUT, {}, PRO_TK_INVALID_ITEM, 0},
      {"a quilt seen from no assembly", Select(cutter_, PRO_QUILT, 2, {}, false), PRO_FEAT_CUT, {}, PRO_TK_BAD_CONTEXT, 0},
  };
  // Counted after the successful cut above, so the number already includes it. The refusals below
  // must leave it unchanged.
  int features_before = static_cast<int>(toolkit::ModelOf(block_)->features().size());
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.what);
    ProElement t = tree_for(r.quilt, r.patch_type, r.extra);
    // The define option is passed here too, so that a missing value can't be the cause of a
    // refusal. Element 4711 is refused because it is unknown, not because it is empty.
    EXPECT_EQ(ProFeatureCreate(part, t, define, 1, &cut, &errors), r.status);
    if (r.element) {
      ASSERT_GE(errors.error_number, 1);
      EXPECT_EQ(errors.error_list[0].err_item_id, r.element);
    }
    ProElementFree(&t);
  }
  EXPECT_EQ(static_cast<int>(toolkit::ModelOf(block_)->features().size()), features_before);
  ProFeatureCreateOptions incomplete[] = {PRO_FEAT_CR_INCOMPLETE_FEAT};
  // The tree itself is complete and correct here, so the status can come only from the option that
  // asks for an incomplete feature.
  ProElement t = tree_for(quilt, PRO_FEAT_CUT, {});
  EXPECT_EQ(ProFeatureCreate(part, t, incomplete, 1, &cut, &errors), PRO_TK_NOT_IMPLEMENTED);
  ProElementFree(&t);
}

// Follows ownership step by step: a value belongs to the caller until an element takes it, an
// element until a tree takes it, and freeing the tree frees both. A handle whose object has an
// owner can't be freed or added a second time.
TEST_F(GeometryAndFeatures, ElementsOwnTheirValuesAndChildren) {
  ProElement tree = nullptr, child = nullptr;
  ProValue value = nullptr, other = nullptr;
  ProElementAlloc(PRO_E_FEATURE_TREE, &tree);
  ProElementAlloc(PRO_E_FEATURE_TYPE, &child);
  ProValueAlloc(&value);
  ProValueAlloc(&other);
  // The data's string member is a plain pointer to the caller's buffer. Changing the buffer after
  // ProValueDataSet shows that the value doesn't keep that pointer.
  ProValueData data;
  data.type = PRO_VALUE_TYPE_WSTRING;
  wchar_t name[] = L"切割";
  data.v.w = name;
  ASSERT_EQ(ProValueDataSet(value, &data), PRO_TK_NO_ERROR);
  name[0] = L'x';  // the value keeps its own copy
  ProValueData back;
  ASSERT_EQ(ProValueDataGet(value, &back), PRO_TK_NO_ERROR);
  EXPECT_EQ(std::wstring(back.v.w), L"切割");
  // A value that was allocated but not set is a valid handle with nothing in it, hence not found
  // rather than bad inputs.
  EXPECT_EQ(ProValueDataGet(other, &back), PRO_TK_E_NOT_FOUND);
  ASSERT_EQ(ProElementValueSet(child, value), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProValueFree(value), PRO_TK_BAD_INPUTS);  // the element's now
  ASSERT_EQ(ProElemtreeElementAdd(tree, nullptr, child), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProElemtreeElementAdd(tree, nullptr, child), PRO_TK_BAD_INPUTS);  // added twice
  // The child already hangs below the tree, so accepting this would close a circle, and freeing
  // the tree would then have no end.
  EXPECT_EQ(ProElemtreeElementAdd(child, nullptr, tree), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProElemtreeElementAdd(tree, reinterpret_cast<ProElempath>(tree), child), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(ProElementFree(&tree), PRO_TK_NO_ERROR);
  ProElemId id = 0;
  // The local variable still holds the old handle, since ProElementFree clears only the variable
  // passed to it. The toolkit has to recognise the handle as gone.
  EXPECT_EQ(ProElementIdGet(child, &id), PRO_TK_BAD_INPUTS);  // freed with its tree
  // This value was given to no element, so freeing the tree left it alone and the caller still has
  // to free it.
  EXPECT_EQ(ProValueFree(other), PRO_TK_NO_ERROR);
}

// The volume two components of `top` share (0 when none), each named by its part and its
// component's id; the second by its quilt `quilt` when one is given.
double SharedVolume(ProMdl top, std::pair<ProMdl, int> a, std::pair<ProMdl, int> b, int quilt = 0) {
  // Starts from all zero words, so words not set below mean "nothing". Word 0 is the solid, word 1
  // the top, words 2 onwards the path ended by -1, and word 35 the path's length, here 1.
  ProLegacySelection pair[2]{};
  const std::pair<ProMdl, int> ends[] = {a, b};
  for (size_t k = 0; k < 2; ++k) {
    pair[k].word[0] = reinterpret_cast<ProLegacyWord>(ends[k].first);
    pair[k].word[1] = reinterpret_cast<ProLegacyWord>(top);
    pair[k].word[2] = ends[k].second;
    pair[k].word[3] = -1;
    pair[k].word[35] = 1;
  }
  // Words 36 and 37 name an item within the solid by type and id. Left at 0, the record stands for
  // the whole solid.
  if (quilt) {
    pair[1].word[36] = PRO_LEGACY_QUILT;
    pair[1].word[37] = quilt;
  }
  ProInterference* found = nullptr;
  int count = -1;
  EXPECT_EQ(pro_compute_interference(pair, 1, &found, &count), 0);
  // The volume is read before the release, because the array belongs to the toolkit's result and
  // is gone afterwards. One pair was asked about, so the first entry is the whole answer.
  const double v = count > 0 ? found[0].volume : 0.0;
  if (found) pro_interference_volume_release(found, count);
  return v;
}

// A cut's description: a box through the block from x = `from` to `to`, over y 5 to 8.
std::string CutThrough(double from, double to) {
  // The box runs from z -1 to 20, past both faces of a block whose z range is within 0 to 10, so
  // the cut goes right through. std::to_string writes six decimals, which holds steps such as 7.5
  // exactly.
  return R"({"kind": "quilt_cut", "bodies": [{"kind": "block", "min": [)" + std::to_string(from) +
         R"(, 5, -1], "max": [)" + std::to_string(to) + R"(, 8, 20]}]})";
}

// The same question asked again after a write gets the new answer: nothing the host keeps
// between two questions (a pair's interference, an assembly's clash report) may answer for a
// model written since. Every kind of write, in turn, each through the writer a caller uses.
// The block is 0..d0 x 0..W x 0..H (H set by the mold's relation from TALL), the cutter
// 5..8 x 5..8 x 5..d0 (its outline, moved by its dimension at a regeneration).
TEST_F(GeometryAndFeatures, KeptAnswersFollowEveryWrite) {
  // The block's solid is described by d0, W and H, so setting d0 or W shows up without a
  // regeneration. H gets its value from the mold's relation and needs the mold regenerated first.
  WriteModel("wblock.prt", R"({"format": "tarnis-model 1", "name": "wblock", "type": "part",
    "parameters": [{"name": "W", "type": "real", "value": 20}, {"name": "H", "type": "real", "value": 10}],
    "features": [{"id": 1, "type": "protrusion", "name": "BODY",
                  "solid": {"kind": "block", "min": [0, 0, 0], "max": ["d0", "W", "H"]}}],
    "dimensions": [{"id": 2, "symbol": "d0", "value": 10, "feature": 1}],
    "box": {"min": [0, 0, 0], "max": [10, 20, 10]}})");
  // The cutter has no solid description, just a box whose upper z is driven by d0. Setting the
  // dimension alone doesn't move the box; the regeneration does.
  WriteModel("wcutter.prt", R"({"format": "tarnis-model 1", "name": "wcutter", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d0", "value": 8, "feature": 1, "drives": "+z"}],
    "box": {"min": [5, 5, 5], "max": [8, 8, 8]}})");
  // SHOW decides whether the block is placed, TALL feeds the block's H, and d0 turns component 10
  // about the axis. Together they give the mold three ways of changing the answer without touching
  // the block's features.
  WriteModel("wmold.asm", R"({"format": "tarnis-model 1", "name": "wmold", "type": "assembly",
    "parameters": [{"name": "SHOW", "type": "real", "value": 1}, {"name": "TALL", "type": "real", "value": 10}],
    "relations": ["H:10 = TALL"],
    "features": [
      {"id": 1, "type": "datum_axis", "name": "AXIS", "items": [{"id": 2, "type": "axis", "name": "AXIS"}]},
      {"id": 10, "type": "component", "component": {"model": "wblock.prt", "when": "SHOW"}},
      {"id": 12, "type": "component", "component": {"model": "wcutter.prt"}}],
    "dimensions": [{"id": 3, "symbol": "d0", "value": 0, "feature": 1, "kind": "angular",
                    "drives": {"turn": [], "components": [10], "about": "AXIS"}}]})");
  ProMdl mold = nullptr, block = nullptr, cutter = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"wmold.asm", PRO_MDL_ASSEMBLY, &mold), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"wblock", PRO_MDL_PART, &block), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"wcutter", PRO_MDL_PART, &cutter), PRO_TK_NO_ERROR);

  auto set_dimension = [](ProMdl owner, int id, double value) {
    ProDimension d{PRO_DIMENSION, id, owner};
    EXPECT_EQ(ProDimensionValueSet(&d, value), PRO_TK_NO_ERROR);
  };
  // An assembly or part carries its parameters as a model item, so the owner handle is turned into
  // one before the parameter is looked up by name.
  auto set_parameter = [](ProMdl owner, const wchar_t* name, double value) {
    ProModelitem item;
    ASSERT_EQ(ProMdlToModelitem(owner, &item), PRO_TK_NO_ERROR);
    ProParameter p;
    ASSERT_EQ(ProParameterInit(&item, name, &p), PRO_TK_NO_ERROR);
    ProParamvalue v{};
    v.type = PRO_PARAM_DOUBLE;
    v.value.d_val = value;
    EXPECT_EQ(ProParameterValueSet(&p, &v), PRO_TK_NO_ERROR);
  };
  auto regenerate = [](ProMdl solid) { EXPECT_EQ(ProSolidRegenerate(static_cast<ProSolid>(solid), 0), PRO_TK_NO_ERROR); };
  auto interference = [&]() { return SharedVolume(mold, {block, 10}, {cutter, 12}); };
  // Sums the whole report. The mold holds just the block and the cutter, so the sum can be
  // compared directly with the volume of that one pair. The check on unmeasured makes sure a pair
  // isn't left out and mistaken for a clear one.
  auto clashing = [&]() {
    const host::ClashReport report = host::FindClashes(toolkit::ModelOf(mold), solid::kClashVolume);
    EXPECT_TRUE(report.unmeasured.empty());
    double v = 0;
    for (const host::Clash& c : report.clashes) v += c.volume;
    return v;
  };

  // A cut through the block across x from `from` to `to`, over the cutter's y.
  auto add_cut = [&](const char* name, double from, double to) {
    host::Model* part = toolkit::ModelOf(block);
    part->AddFeature(host::feature_type::kCut, name, [&](host::Feature* f) { f->solid = CutThrough(from, to); });
  };

  // Looks the cut up by name because its id is given out when it is added. The name must exist,
  // since the result of the search is used at once.
  auto remove_cut = [&](const char* name) {
    host::Model* part = toolkit::ModelOf(block);
    ASSERT_TRUE(part->RemoveFeature(part->FindFeatureByName(name)->id));
  };

  struct Write {
    const char* what;
    std::function<void()> write;
    double volume;               // the block's and the cutter's shared volume afterwards
    bool block_placed = true;    // the block stands (its interference can be asked)
  };
  // The rows build on each other, so their order can't be changed. The start is 3 x 3 x 3 = 27.
  // With d0 at 6 the shared x shrinks to 5..6, giving 9; W at 7 leaves y 5..7, giving 6; H at 6
  // leaves z 5..6, giving 2. Turning the block by 180 degrees about the z axis puts it on the
  // other side of the origin, so nothing is shared.
  const Write writes[] = {
      {"as read", [] {}, 27.0},
      {"a dimension set", [&] { set_dimension(block, 2, 6); }, 9.0},
      {"a parameter set", [&] { set_parameter(block, L"W", 7); }, 6.0},
      {"a relation's value, at the regeneration", [&] { set_parameter(mold, L"TALL", 6); regenerate(mold); }, 2.0},
      {"an outline moved by a regeneration",
       [&] {
         // The cutter's top goes from z 8 to 5.5, which halves the shared height from 1 to 0.5 and
         // the volume from 2 to 1. Asking before the regeneration also stores an answer that would
         // be wrong afterwards.
         set_dimension(cutter, 2, 5.5);
         EXPECT_NEAR(interference(), 2.0, 1e-9);  // asked between the write and the regeneration
         EXPECT_NEAR(clashing(), 2.0, 1e-9);
         regenerate(cutter);
       },
       1.0},
      {"a description rewritten",
       [&] {
         // Moves the block's lower x from 0 to 5.5. What is left is x 5.5..6, y 5..7 and z 5..5.5,
         // so 0.5 x 2 x 0.5 = 0.5.
         host::Model* part = toolkit::ModelOf(block);
         part->EditFeature(1, [](host::Feature& f) {
           f.solid = R"({"kind": "block", "min": [5.5, 0, 0], "max": ["d0", "W", "H"]})";
         });
       },
       0.5},
      {"a component turned away", [&] { set_dimension(mold, 3, 180); regenerate(mold); }, 0.0},
      {"and back", [&] { set_dimension(mold, 3, 0); regenerate(mold); }, 0.5},
      {"a component suppressed by its condition", [&] { set_parameter(mold, L"SHOW", 0); regenerate(mold); }, 0.0,
       false},
      {"and resumed", [&] { set_parameter(mold, L"SHOW", 1); regenerate(mold); }, 0.5},
      {"a feature added", [&] {
         // The added block covers the whole cutter, whose height is still 0.5, so the volume is 3
         // x 3 x 0.5 = 4.5. From here on the shared volume is 1.5 for each unit of x left uncut.
         host::Model* part = toolkit::ModelOf(block);
         part->AddFeature(host::feature_type::kProtrusion, "MORE", [&](host::Feature* made) {
           made->solid = R"({"kind": "block", "min": [5, 5, 5], "max": [8, 8, 8]})";
         });
       },
       4.5},
      // Cuts added at the end grow the plan worked out before; any other change works it out anew.
      {"a cut added at the end", [&] { add_cut("CUT1", 5, 6); }, 3.0},
      {"another cut at the end", [&] { add_cut("CUT2", 7, 8); }, 1.5},
      {"the last cut rewritten",
       [&] {
         // With CUT1 taking x 5..6 and CUT2 now starting at 7.5, x 6..7.5 remains: 1.5 x 1.5 =
         // 2.25. Removing CUT1 in the next row gives back 5..7.5, so 3.75.
         host::Model* part = toolkit::ModelOf(block);
         part->EditFeature(part->FindFeatureByName("CUT2")->id, [&](host::Feature& f) { f.solid = CutThrough(7.5, 8); });
       },
       2.25},
      {"the first cut removed", [&] { remove_cut("CUT1"); }, 3.75},
      {"a cut added after a dimension set", [&] { set_dimension(block, 2, 7); add_cut("CUT3", 7, 7.5); }, 3.0},
      {"the last cut removed", [&] { remove_cut("CUT3"); }, 3.75},
      {"a cut added again where the last one was", [&] { add_cut("CUT4", 7, 7.5); }, 3.0},
      {"a write that leaves all as it was",
       [&] {
         // An edit that changes nothing still goes through the same writer, so whatever was kept
         // may be dropped, but the answer has to come out as before: x 5..7 and 2 x 1.5 = 3.
         host::Model* part = toolkit::ModelOf(block);
         part->EditFeature(part->features().front()->id, [](host::Feature&) {});
       },
       3.0},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    w.write();
    for (int asked = 0; asked < 2; ++asked) {  // and asked again, unchanged
      // While its condition suppresses the block, the path through component 10 leads to nothing
      // that can be asked about. The clash report can still be asked and must show no volume.
      if (w.block_placed) {
        EXPECT_NEAR(interference(), w.volume, 1e-9);
      }
      EXPECT_NEAR(clashing(), w.volume, 1e-9);
    }
  }
}

// A search asks about one quilt against component after component: the space a pin's quilt
// closes off is answered the same after each write to the pin, and wherever the pin stands.
// The plate is 0..40 x 0..40 x -10..0; the space a cylinder down from the pin's top, through it.
TEST_F(GeometryAndFeatures, AQuiltsSpaceFollowsItsPart) {
  // Makes the quilt's description for a given diameter, so a test row can widen the space by
  // writing the whole text anew.
  auto space = [](double diameter) {
    return R"({"kind": "space", "bodies": [{"kind": "cylinder", "base": [0, 0, -30], "axis": [0, 0, 1],
      "diameter": )" + std::to_string(diameter) + R"(, "length": 30}]})";
  };
  WriteModel("qplate.prt", R"({"format": "tarnis-model 1", "name": "qplate", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}}],
    "box": {"min": [0, 0, -10], "max": [40, 40, 0]}})");
  // Feature 12 carries the description of the space and is what the rows edit. Item 13 is the
  // quilt inside it and is what the interference question names.
  WriteModel("qpin.prt", R"({"format": "tarnis-model 1", "name": "qpin", "type": "part",
    "box": {"min": [-1, -1, -30], "max": [1, 1, 0]},
    "features": [{"id": 1, "type": "protrusion", "name": "PIN", "solid": {"kind": "cylinder",
      "base": [0, 0, -30], "diameter": 2, "length": 30}},
      {"id": 12, "type": "datum_quilt", "name": "CUT_QUILT", "items": [{"id": 13, "type": "quilt",
        "name": "CUT_QUILT"}], "solid": )" + space(4) + "}]}");
  WriteModel("qmold.asm", R"({"format": "tarnis-model 1", "name": "qmold", "type": "assembly", "features": [
    {"id": 10, "type": "component", "component": {"model": "qplate.prt"}},
    {"id": 11, "type": "component", "component": {"model": "qpin.prt", "placement": {"origin": [10, 10, 5]}}},
    {"id": 12, "type": "component", "component": {"model": "qpin.prt", "placement": {"origin": [30, 30, 5]}}}]})");
  ProMdl mold = nullptr, plate = nullptr, pin = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"qmold.asm", PRO_MDL_ASSEMBLY, &mold), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"qplate", PRO_MDL_PART, &plate), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"qpin", PRO_MDL_PART, &pin), PRO_TK_NO_ERROR);
  auto shared = [&](int pin_id) { return SharedVolume(mold, {plate, 10}, {pin, pin_id}, 13); };
  host::Model* part = toolkit::ModelOf(pin);
  const double kPi = 3.14159265358979323846;
  // The pins stand at z 5, so a cylinder 30 long ending at the pin's own z 0 covers z -25 to 5 and
  // crosses the full 10 of the plate. Diameter 4 gives pi x 2 x 2 x 10, about 125.7, and diameter
  // 6 gives pi x 9 x 10. The last row uses radius 1, the pin's own. The rows build on each other:
  // once moved, the first pin stays off the plate.
  const struct {
    const char* what;
    std::function<void()> write;
    double first, second;  // what the space of each pin shares with the plate afterwards
  } writes[] = {
      {"as read", [] {}, kPi * 4 * 10, kPi * 4 * 10},
      {"the space widened",
       [&] {
         part->EditFeature(12, [&](host::Feature& f) { f.solid = space(6); });
       },
       kPi * 9 * 10, kPi * 9 * 10},
      {"the first pin moved off the plate",
       [&] {
         // Moves the first pin to y 60, beyond the plate's edge at 40. This writes to the mold and
         // not to the pin, so the second pin keeps its volume.
         host::Model* top = toolkit::ModelOf(mold);
         top->EditFeature(11, [&](host::Feature& f) { f.component->placement.origin = {10, 60, 5}; });
       },
       0.0, kPi * 9 * 10},
      {"the space no longer described: the pin itself",
       [&] {
         part->EditFeature(12, [&](host::Feature& f) { f.solid = std::string(); });
       },
       0.0, kPi * 1 * 10},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    w.write();
    // Alternating between the two components makes each question follow one with the same quilt in
    // another place, so a kept result can't be reused for the wrong placement.
    for (int asked = 0; asked < 2; ++asked) {  // in turn, as a search asks, and again
      EXPECT_NEAR(shared(11), w.first, 1e-6);
      EXPECT_NEAR(shared(12), w.second, 1e-6);
    }
  }
}

// The block and cutter of this fixture have boxes but no solid descriptions, so the volumes are
// overlaps of boxes, after each box is carried through its path into the top's frame.
TEST_F(GeometryAndFeatures, InterferenceIsJudgedByBoxesInTheTopFrame) {
  static_assert(sizeof(ProLegacyWord) == sizeof(void*), "a legacy word holds a handle");
  // Fills a record with a path of any depth. For ids {11, 3} word 2 is 11, word 3 is 3, word 4 is
  // the closing -1 and word 35 is 2. The path has to end before word 35.
  auto record = [&](ProMdl solid, std::vector<int> ids, int code = 0, int id = 0) {
    ProLegacySelection r{};
    r.word[0] = reinterpret_cast<ProLegacyWord>(solid);
    r.word[1] = reinterpret_cast<ProLegacyWord>(mold_);
    for (size_t i = 0; i < ids.size(); ++i) r.word[2 + i] = ids[i];
    r.word[2 + ids.size()] = -1;
    r.word[35] = static_cast<ProLegacyWord>(ids.size());
    r.word[36] = code;
    r.word[37] = id;
    return r;
  };
  struct Case {
    const char* what;
    ProLegacySelection a;
    int count;
    double volume;
  };
  ProMdl sub = nullptr;
  ASSERT_EQ(ProMdlInit(L"sub", PRO_MDL_ASSEMBLY, &sub), PRO_TK_NO_ERROR);
  // The cutter's box is (5,5,5)-(8,8,8) in the mold: inside block 10, away from the turned
  // block of the sub-assembly (80..100, 0..10 after the quarter turn) and from block 13
  // (-10..0).
  const Case cases[] = {
      {"a block by its path", record(block_, {10}), 1, 27.0},
      {"a block as a component of the top", record(block_, {}, PRO_LEGACY_FEATURE, 10), 1, 27.0},
      {"the turned block", record(block_, {11, 3}), 0, 0.0},
      {"the sub-assembly", record(sub, {}, PRO_LEGACY_FEATURE, 11), 0, 0.0},
      {"the block beside", record(block_, {13}), 0, 0.0},
      {"the whole mold", record(mold_, {}), 1, 27.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProLegacySelection pair[2] = {c.a, record(cutter_, {12})};
    ProInterference* found = nullptr;
    int count = -1;
    ASSERT_EQ(pro_compute_interference(pair, 1, &found, &count), 0);
    EXPECT_EQ(count, c.count);
    // With nothing shared the call gives back no array, so there is nothing to display or release.
    if (c.count == 0) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    EXPECT_DOUBLE_EQ(found[0].volume, c.volume);
    EXPECT_EQ(found[0].second, cutter_);
    EXPECT_EQ(pro_display_interf_volume(found, count, 1), 0);
    EXPECT_EQ(pro_interference_volume_release(found, count), 0);
    // A second release of the same array has to be recognised by its address and refused.
    EXPECT_EQ(pro_interference_volume_release(found, count), PRO_TK_BAD_INPUTS);
  }
  auto shown = session().journal().TextsOf(host::JournalKind::Window);
  ASSERT_FALSE(shown.empty());
  // The first entry comes from the first row, since the rows run in order. The colour is the last
  // argument given to pro_display_interf_volume.
  EXPECT_EQ(shown.front(), "interference of BLOCK.PRT and CUTTER.PRT shown in colour 1: (5, 5, 5) to (8, 8, 8)");

  // Records that name no solid, or solids under different tops, are refused.
  ProLegacySelection wrong[2] = {record(cutter_, {10}), record(cutter_, {12})};
  ProInterference* found = nullptr;
  int count = 0;
  EXPECT_EQ(pro_compute_interference(wrong, 1, &found, &count), PRO_TK_BAD_INPUTS);
  ProLegacySelection apart[2] = {record(block_, {10}), record(cutter_, {12})};
  // Turns the second record into the sub-assembly standing under itself. Setting word 35 to 0
  // makes the path empty, although word 2 still holds the old id.
  apart[1].word[1] = reinterpret_cast<ProLegacyWord>(sub);
  apart[1].word[35] = 0;
  apart[1].word[0] = reinterpret_cast<ProLegacyWord>(sub);
  EXPECT_EQ(pro_compute_interference(apart, 1, &found, &count), PRO_TK_BAD_CONTEXT);
  // Parts whose boxes keep apart are still refused under two tops, and a record that leads
  // nowhere is refused beside a pair that keeps apart.
  ProLegacySelection far_under_two_tops[2] = {record(block_, {13}), record(cutter_, {})};
  far_under_two_tops[1].word[1] = reinterpret_cast<ProLegacyWord>(cutter_);
  EXPECT_EQ(pro_compute_interference(far_under_two_tops, 1, &found, &count), PRO_TK_BAD_CONTEXT);
  // The first pair is in order and apart, and the fault lies in the second. The whole question
  // must be refused, so records have to be checked even where a pair needs no measuring.
  ProLegacySelection far_then_wrong[4] = {record(block_, {13}), record(cutter_, {12}), record(cutter_, {10}),
                                          record(cutter_, {12})};
  EXPECT_EQ(pro_compute_interference(far_then_wrong, 2, &found, &count), PRO_TK_BAD_INPUTS);

  // Several pairs in one question: those apart add nothing, the one that meets is answered.
  ProLegacySelection several[6] = {record(block_, {13}), record(cutter_, {12}), record(block_, {10}),
                                   record(cutter_, {12}), record(block_, {11, 3}), record(cutter_, {12})};
  ASSERT_EQ(pro_compute_interference(several, 3, &found, &count), 0);
  ASSERT_EQ(count, 1);
  EXPECT_DOUBLE_EQ(found[0].volume, 27.0);
  EXPECT_EQ(pro_interference_volume_release(found, count), 0);
  ProLegacySelection all_apart[4] = {record(block_, {13}), record(cutter_, {12}), record(block_, {11, 3}),
                                     record(cutter_, {12})};
  // Set to -1 so that the 0 expected below must have been written by the call.
  count = -1;
  ASSERT_EQ(pro_compute_interference(all_apart, 2, &found, &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(found, nullptr);

  // Element handles: the same for the same item, none for an item that is not there.
  ProLegacyWord owner = reinterpret_cast<ProLegacyWord>(cutter_);
  ProLegacyWord* info = pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 1, -1);
  ASSERT_NE(info, nullptr);
  // The handle is copied out of the record before the next call, so the comparisons below don't
  // depend on what happens to the record itself.
  ProLegacyWord handle = info[2];
  EXPECT_NE(handle, 0);
  EXPECT_EQ(pro_element_info(owner, PRO_LEGACY_CSYS, 7, 1, -1)[2] != handle, true);
  EXPECT_EQ(pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 1, -1)[2], handle);
  // Id 3 is a surface, so asking for it as an axis finds nothing. The line below asks for the
  // right item but with 0 in the fourth argument, and gets nothing either.
  EXPECT_EQ(pro_element_info(owner, PRO_LEGACY_AXIS, 3, 1, -1), nullptr);
  EXPECT_EQ(pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 0, -1), nullptr);
}

// What the toolkit keeps from one question of a search to the next (the placed box of a record
// asked again and again, the last element record, the models found in session, the feature a
// visit hands over) is answered again after every write that changes the answer.
TEST_F(GeometryAndFeatures, AnswersKeptThroughASearchFollowWrites) {
  host::Model* mold = toolkit::ModelOf(mold_);
  host::Model* cutter = toolkit::ModelOf(cutter_);
  auto record = [&](ProMdl solid, int component) {
    ProLegacySelection r{};
    r.word[0] = reinterpret_cast<ProLegacyWord>(solid);
    r.word[1] = reinterpret_cast<ProLegacyWord>(mold_);
    r.word[2] = component;
    r.word[3] = -1;
    r.word[35] = 1;
    return r;
  };
  // Block 13 (-10..0 along x) against the cutter (5..8): the cutter's record stays the same
  // from question to question, as a quilt's does through a search.
  auto meets = [&]() {
    ProLegacySelection pair[2] = {record(block_, 13), record(cutter_, 12)};
    ProInterference* found = nullptr;
    int count = -1;
    EXPECT_EQ(pro_compute_interference(pair, 1, &found, &count), 0);
    if (found) {
      EXPECT_EQ(pro_interference_volume_release(found, count), 0);
    }
    return count;
  };
  struct Case {
    const char* write;
    std::function<void()> apply;
    int count;
  };
  // Moved by -12, the cutter covers x -7 to -4, inside block 13. It is then put back so that the
  // last row tests the box alone: with its lower x at -20 and the placement unchanged, the box
  // covers x -20 to 8 and crosses the block.
  const Case cases[] = {
      {"nothing", [] {}, 0},
      {"the cutter placed in block 13",
       [&] {
         mold->EditFeature(12, [&](host::Feature& f) { f.component->placement.origin = {-12, 0, 0}; });
       },
       1},
      {"the cutter placed back", [&] {
         mold->EditFeature(12, [&](host::Feature& f) { f.component->placement.origin = {0, 0, 0}; });
       },
       0},
      {"the cutter's outline grown into block 13",
       [&] {
         host::Box grown = cutter->box();
         grown.min = {-20, 5, 5};
         cutter->SetBox(grown);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    c.apply();
    EXPECT_EQ(meets(), c.count);
    EXPECT_EQ(meets(), c.count);  // asked again, as the next component of a search asks
  }

  // An element record while its item stands; none once the feature that holds it is gone.
  const ProLegacyWord owner = reinterpret_cast<ProLegacyWord>(cutter_);
  ASSERT_NE(pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 1, -1), nullptr);
  // Asked twice so that the second answer can come from the kept record. Removing feature 1 takes
  // surface 3 with it, and the kept record must not be given out again.
  ASSERT_NE(pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 1, -1), nullptr);
  ASSERT_TRUE(cutter->RemoveFeature(1));
  EXPECT_EQ(pro_element_info(owner, PRO_LEGACY_SURFACE, 3, 1, -1), nullptr);

  // A feature a visit hands over, removed by the visit's action, is no longer answered.
  struct Removed {
    host::Model* model;
    ProError before = PRO_TK_GENERAL_ERROR, after = PRO_TK_NO_ERROR;
  } removed{toolkit::ModelOf(screw_)};
  // The visit takes a plain function pointer, so the lambda captures nothing and gets its model
  // and results through the data argument.
  auto remove_points = [](ProFeature* feature, ProError, ProAppData data) -> ProError {
    auto* r = static_cast<Removed*>(data);
    ProFeattype type = 0;
    if (feature->id != 9) return PRO_TK_NO_ERROR;
    r->before = ProFeatureTypeGet(feature, &type);
    r->model->RemoveFeature(9);
    // Asks with the very handle that was answered a moment before. The feature was removed during
    // its own visit, and the visit must still finish without an error.
    r->after = ProFeatureTypeGet(feature, &type);
    return PRO_TK_NO_ERROR;
  };
  EXPECT_EQ(ProSolidFeatVisit(screw_, remove_points, nullptr, &removed), PRO_TK_NO_ERROR);
  EXPECT_EQ(removed.before, PRO_TK_NO_ERROR);
  EXPECT_EQ(removed.after, PRO_TK_BAD_INPUTS);

  // A model erased is no model, though nothing else was written since it was last found; nor
  // is a selection freed, or a pointer into a live one.
  ProMdlType type;
  // This call comes first so that the model has just been found. Erasing it then has to undo that
  // finding, although no feature or parameter was written in between.
  ASSERT_EQ(ProMdlTypeGet(screw_, &type), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlErase(screw_), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlTypeGet(screw_, &type), PRO_TK_BAD_INPUTS);
  ProModelitem item{PRO_FEATURE, 12, mold_};
  ProSelection live = nullptr, freed = nullptr;
  ASSERT_EQ(ProSelectionAlloc(nullptr, &item, &live), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSelectionAlloc(nullptr, &item, &freed), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSelectionFree(&freed), PRO_TK_NO_ERROR);
  // Freeing through a second variable clears only that variable. live keeps the old address, which
  // is what the two refusals below need.
  ProSelection stale = live;
  ASSERT_EQ(ProSelectionFree(&stale), PRO_TK_NO_ERROR);
  ProModelitem got;
  EXPECT_EQ(ProSelectionModelitemGet(live, &got), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSelectionFree(&live), PRO_TK_BAD_INPUTS);
  // A new selection may get the same address as a freed one, so a handle counts only while a
  // selection stands at it.
  ASSERT_EQ(ProSelectionAlloc(nullptr, &item, &live), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProSelectionModelitemGet(live, &got), PRO_TK_NO_ERROR);
  // An address a few bytes inside a live selection is not its handle, so a handle must match the
  // start exactly and not merely fall within the object.
  ProSelection inside = reinterpret_cast<ProSelection>(reinterpret_cast<char*>(live) + sizeof(int));
  EXPECT_EQ(ProSelectionModelitemGet(inside, &got), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSelectionFree(&live), PRO_TK_NO_ERROR);
}

}  // namespace

// Distances between points, planes and axes, through component paths, in the frame of the
// paths' top, always 0 or above.
class Distances : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A plate turned upside down and raised by 10 in the core: its TOP faces down at z 10,
    // its points lie 2 and 5 above its TOP (so at z 8 and 5 in the core).
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP", "direction": [0, 0, 1]}]},
      {"id": 3, "type": "datum_point", "name": "PNT", "items": [{"id": 4, "type": "point", "name": "P0", "origin": [1, 2, 2]},
                                                             {"id": 5, "type": "point", "name": "P1", "origin": [3, 4, 5]}]},
      {"id": 6, "type": "protrusion", "name": "BODY", "items": [
        {"id": 7, "type": "surface", "name": "FACE", "surface": "plane", "origin": [0, 0, -20], "direction": [0, 0, -1]},
        {"id": 8, "type": "surface", "name": "SIDE", "origin": [30, 0, 0], "direction": [1, 0, 0]},
        {"id": 9, "type": "surface", "name": "ROUND", "surface": "cylinder", "diameter": 6},
        {"id": 10, "type": "edge", "name": "E", "origin": [0, 0, 0], "direction": [0, 0, 7]},
        {"id": 11, "type": "quilt", "name": "Q"}]},
      {"id": 12, "type": "datum_axis", "name": "A_1", "items": [{"id": 13, "type": "axis", "name": "A_1", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
      {"id": 14, "type": "datum_axis", "name": "A_2", "items": [{"id": 15, "type": "axis", "name": "A_2", "origin": [0, 5, 0], "direction": [1, 0, 0]}]},
      {"id": 16, "type": "csys", "name": "CS", "items": [{"id": 17, "type": "csys", "name": "CS", "origin": [0, 0, 3]}]}]})");
    // The placement turns a plate point (x, y, z) into (x, -y, 10 - z) in the core. For example P1
    // at (3, 4, 5) becomes (3, -4, 5), and FACE at z -20 becomes z 30.
    WriteModel("core.asm", R"({"format": "tarnis-model 1", "name": "core", "type": "assembly", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP", "direction": [0, 0, 1]}]},
      {"id": 3, "type": "datum_plane", "name": "ADTM1", "items": [{"id": 4, "type": "surface", "name": "ADTM1", "origin": [0, 0, -115], "direction": [0, 0, 1]}]},
      {"id": 5, "type": "datum_plane", "name": "FRONT", "items": [{"id": 6, "type": "surface", "name": "FRONT", "direction": [0, 1, 0]}]},
      {"id": 7, "type": "datum_plane", "name": "TILT", "items": [{"id": 8, "type": "surface", "name": "TILT", "direction": [0, 1, 1]}]},
      {"id": 9, "type": "datum_point", "name": "OWN", "items": [{"id": 10, "type": "point", "name": "OWN0", "origin": [0, 0, -3]}]},
      {"id": 12, "type": "component", "component": {"model": "plate.prt",
       "placement": {"origin": [0, 0, 10], "x": [1, 0, 0], "y": [0, -1, 0], "z": [0, 0, -1]}}}]})");
    WriteModel("other.asm", R"({"format": "tarnis-model 1", "name": "other", "type": "assembly", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP", "direction": [0, 0, 1]}]}]})");
    ASSERT_EQ(ProMdlRetrieve(L"core.asm", PRO_MDL_ASSEMBLY, &core_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlRetrieve(L"other.asm", PRO_MDL_ASSEMBLY, &other_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"plate", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    for (ProSelection& s : made_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }
  // An item of the core itself (no ids) or of the plate in component 12, in its path from
  // the core; `bare` selects it without a path.
  ProSelection In(ProType type, int id, bool plate, bool bare = false) {
    ProAsmcomppath path{};
    ProIdTable ids{12};
    EXPECT_EQ(ProAsmcomppathInit(core_, ids, plate ? 1 : 0, &path), PRO_TK_NO_ERROR);
    ProModelitem item{type, id, plate ? plate_ : core_};
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(bare ? nullptr : &path, &item, &s), PRO_TK_NO_ERROR);
    made_.push_back(s);
    return s;
  }
  ProMdl core_ = nullptr, other_ = nullptr, plate_ = nullptr;
  std::vector<ProSelection> made_;
};

// Each case compares two items in one common frame, with the plate's items carried into the core
// first. The tolerance allows for rounding in the square roots and the unit directions.
TEST_F(Distances, AreMeasuredInTheTopFrameAndNeverNegative) {
  struct Case {
    const char* what;
    ProSelection a;
    ProSelection b;
    double expected;
  };
  // Some traced: TOP at z 0 and ADTM1 at z -115 are 115 apart; P0 at z 8 is 123 from ADTM1; SIDE
  // at x 30 and P0 at x 1 are 29 apart; the edge's end at z 7 comes to z 3. P1 is sqrt(9 + 16) = 5
  // from the z axis. Planes that aren't parallel meet somewhere, so they give 0, and so does an
  // axis that crosses a plane.
  const Case cases[] = {
      {"parallel planes", In(PRO_SURFACE, 2, false), In(PRO_SURFACE, 4, false), 115},
      {"the same, the other way round", In(PRO_SURFACE, 4, false), In(PRO_SURFACE, 2, false), 115},
      {"planes that meet", In(PRO_SURFACE, 2, false), In(PRO_SURFACE, 8, false), 0},
      {"perpendicular planes", In(PRO_SURFACE, 6, false), In(PRO_SURFACE, 4, false), 0},
      {"a point of the top and a plane", In(PRO_POINT, 10, false), In(PRO_SURFACE, 4, false), 112},
      {"a point below the top and a plane", In(PRO_POINT, 4, true), In(PRO_SURFACE, 4, false), 123},
      {"a plane and a point below the top", In(PRO_SURFACE, 2, false), In(PRO_POINT, 5, true), 5},
      {"a planar face of a component", In(PRO_SURFACE, 7, true), In(PRO_SURFACE, 2, false), 30},
      {"a face whose file gives no kind", In(PRO_SURFACE, 8, true), In(PRO_POINT, 4, true), 29},
      {"a component's datum plane", In(PRO_SURFACE, 2, true), In(PRO_SURFACE, 4, false), 125},
      {"two points", In(PRO_POINT, 4, true), In(PRO_POINT, 5, true), std::sqrt(4.0 + 4.0 + 9.0)},
      {"a coordinate system's origin", In(PRO_CSYS, 17, true), In(PRO_SURFACE, 2, false), 7},
      {"an edge's end", In(PRO_EDGE_END, 10, true), In(PRO_SURFACE, 2, false), 3},
      {"a point and an axis", In(PRO_POINT, 5, true), In(PRO_AXIS, 13, true), 5},
      {"an axis and a plane it crosses", In(PRO_AXIS, 13, true), In(PRO_SURFACE, 4, false), 0},
      {"an axis parallel to a plane", In(PRO_AXIS, 15, true), In(PRO_SURFACE, 6, false), 5},
      {"crossing axes", In(PRO_AXIS, 13, true), In(PRO_AXIS, 15, true), 5},
      {"items of one part on their own", In(PRO_POINT, 5, true, true), In(PRO_SURFACE, 2, true, true), 5},
  };
  for (const Case& c : cases) {
    double d = -1;
    ASSERT_EQ(ProGeomitemDistanceEval(c.a, c.b, &d), PRO_TK_NO_ERROR) << c.what;
    EXPECT_NEAR(d, c.expected, 1e-9) << c.what;
  }
}

TEST_F(Distances, WhatCannotBeMeasuredIsRefused) {
  // Kept through all the refusals and compared at the end: a refused call must leave the caller's
  // number untouched.
  double d = 42;
  // A cylinder, a quilt and a whole edge are real items but not a point, plane or axis, so they
  // are a bad context. An edge's end can be measured, the edge itself cannot.
  EXPECT_EQ(ProGeomitemDistanceEval(In(PRO_SURFACE, 9, true), In(PRO_SURFACE, 2, false), &d), PRO_TK_BAD_CONTEXT);
  EXPECT_EQ(ProGeomitemDistanceEval(In(PRO_QUILT, 11, true), In(PRO_SURFACE, 2, false), &d), PRO_TK_BAD_CONTEXT);
  EXPECT_EQ(ProGeomitemDistanceEval(In(PRO_EDGE, 10, true), In(PRO_SURFACE, 2, false), &d), PRO_TK_BAD_CONTEXT);
  // An item of the plate on its own and one seen from the core: two frames.
  EXPECT_EQ(ProGeomitemDistanceEval(In(PRO_POINT, 5, true, true), In(PRO_SURFACE, 2, false), &d), PRO_TK_BAD_CONTEXT);
  ProModelitem top_of_other{PRO_SURFACE, 2, other_};
  ProSelection other = nullptr;
  ASSERT_EQ(ProSelectionAlloc(nullptr, &top_of_other, &other), PRO_TK_NO_ERROR);
  made_.push_back(other);
  // Both planes are the TOP of an assembly, with equal origin and direction, but under different
  // tops. The numbers must not be compared across frames, where they would give 0.
  EXPECT_EQ(ProGeomitemDistanceEval(other, In(PRO_SURFACE, 2, false), &d), PRO_TK_BAD_CONTEXT);
  EXPECT_EQ(ProGeomitemDistanceEval(In(PRO_SURFACE, 2, false), In(PRO_SURFACE, 4, false), nullptr), PRO_TK_BAD_INPUTS);
  ProSelection adtm1 = In(PRO_SURFACE, 4, false);
  ProSelection freed = nullptr;
  ASSERT_EQ(ProSelectionCopy(In(PRO_SURFACE, 2, false), &freed), PRO_TK_NO_ERROR);
  // Keeps the address before ProSelectionFree clears the variable, so that the call below gets a
  // freed handle and not a null one.
  ProSelection dead = freed;
  ProSelectionFree(&freed);
  EXPECT_EQ(ProGeomitemDistanceEval(dead, adtm1, &d), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(d, 42);
}

// Compares the whole list of window entries, so the two refused highlights must leave no entry
// behind. The plate's point is written with its component path "in 12", while the core's own
// surface has no path to show.
TEST_F(Distances, AHighlightIsRecordedWithItsColour) {
  EXPECT_EQ(ProSelectionHighlight(In(PRO_POINT, 5, true), PRO_COLOR_HIGHLITE), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProSelectionHighlight(In(PRO_SURFACE, 4, false), PRO_COLOR_WARNING), PRO_TK_NO_ERROR);
  // PRO_COLOR_MAX is the bound after the last colour and not a colour, so it is refused even
  // though the selection is good.
  EXPECT_EQ(ProSelectionHighlight(In(PRO_POINT, 5, true), PRO_COLOR_MAX), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSelectionHighlight(nullptr, PRO_COLOR_HIGHLITE), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Window),
            (std::vector<std::string>{"highlighted point P1 of PLATE.PRT in 12 in colour 1",
                                      "highlighted surface ADTM1 of CORE.ASM in colour 8"}));
}
}  // namespace geometry_and_features_test
