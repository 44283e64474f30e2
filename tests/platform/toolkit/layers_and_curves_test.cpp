// Layers of a model, datum curves and their kinds, datum points and their coordinates, and
// distances between faces of two components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace layers_and_curves_test {
namespace {

// The tests address these entries by id, and each id appears once across the features and items.
// Curve 8 has no "curve" entry, and the tests expect it to read as a line. The layer OLD arrives
// hidden, so it counts in layer totals and shows up again in the saved file.
const char* kInsert = R"({"format": "tarnis-model 1", "name": "insert", "type": "part", "features": [
  {"id": 1, "type": "datum_axis", "name": "A_1", "items": [{"id": 2, "type": "axis", "name": "A_1"}]},
  {"id": 3, "type": "protrusion", "name": "BODY", "items": [
    {"id": 4, "type": "surface", "name": "BOTTOM_FACE", "surface": "plane", "origin": [0, 0, 30], "direction": [0, 0, 1]}]},
  {"id": 5, "type": "datum_point", "name": "PNTS", "items": [{"id": 6, "type": "point", "name": "P0", "origin": [4, 5, 6]}]},
  {"id": 7, "type": "datum_curve", "name": "CURVES", "items": [
    {"id": 8, "type": "curve", "name": "STRAIGHT", "origin": [0, 0, 0], "direction": [10, 0, 0]},
    {"id": 9, "type": "curve", "name": "BENT", "curve": "arc"},
    {"id": 10, "type": "curve", "name": "FREE", "curve": "spline"}]}],
  "layers": [{"name": "OLD", "items": [1], "display": "hidden"}]})";

// Ids start again at 1 here, so id 2 is a surface in this model but an axis in the insert. An id
// means something only together with its owner.
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
  {"id": 1, "type": "protrusion", "name": "BODY", "items": [
    {"id": 2, "type": "surface", "name": "PLATE_TOP", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 0, -1]},
    {"id": 3, "type": "surface", "name": "PLATE_SIDE", "surface": "plane", "origin": [50, 0, 0], "direction": [1, 0, 0]}]}]})";

// The insert inside a sub-assembly, 10 up; the plate turned upside down at z 60.
const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly", "features": [
  {"id": 20, "type": "component", "component": {"model": "insert.prt", "placement": {"origin": [0, 0, 10]}}}]})";
// Component ids 41, 20 and 50 are the steps of the paths used below. The plate keeps x and
// reverses y and z: its side origin (50, 0, 0) lands at (50, 0, 60), and the top face's direction
// (0, 0, -1) becomes (0, 0, 1).
const char* kTop = R"({"format": "tarnis-model 1", "name": "top", "type": "assembly", "features": [
  {"id": 41, "type": "component", "component": {"model": "sub.asm"}},
  {"id": 50, "type": "component", "component": {"model": "plate.prt",
   "placement": {"origin": [0, 0, 60], "x": [1, 0, 0], "y": [0, -1, 0], "z": [0, 0, -1]}}}]})";

// Fixture that loads the assembly for each test and keeps handles to the top and both parts.
// Selections built through In() are collected in made_, so a test can pass them straight into a
// call and leave their release to TearDown.
class LayersAndCurves : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("insert.prt", kInsert);
    WriteModel("plate.prt", kPlate);
    WriteModel("sub.asm", kSub);
    WriteModel("top.asm", kTop);
    ASSERT_EQ(ProMdlRetrieve(L"top.asm", PRO_MDL_ASSEMBLY, &top_), PRO_TK_NO_ERROR);
    // ProMdlInit gives a handle to a model already in session, so this has to come after the
    // retrieval of top, which brings its components in.
    ASSERT_EQ(ProMdlInit(L"insert", PRO_MDL_PART, &insert_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"plate", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    // Freed before the base fixture takes down what it set up.
    for (ProSelection& s : made_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }
  // Reaches the host's own model, so a test can check layers without relying on the calls it is
  // testing.
  host::Model* Insert() { return toolkit::ModelOf(insert_); }
  // Builds a selection of one item as seen from top. The ids are the component ids from top down
  // to the owner, so {41, 20} leads through sub to the insert. The checks are EXPECT because
  // ASSERT can't be used in a function that returns a value. The fixture keeps ownership of the
  // result.
  ProSelection In(ProMdl owner, ProType type, int id, std::vector<int> ids) {
    ProIdTable table;
    for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
    ProAsmcomppath path{};
    EXPECT_EQ(ProAsmcomppathInit(top_, table, static_cast<int>(ids.size()), &path), PRO_TK_NO_ERROR);
    ProModelitem item{type, id, owner};
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(&path, &item, &s), PRO_TK_NO_ERROR);
    made_.push_back(s);
    return s;
  }

  ProMdl top_ = nullptr, insert_ = nullptr, plate_ = nullptr;
  std::vector<ProSelection> made_;
};

TEST_F(LayersAndCurves, ALayerIsCreatedOnceAndCollectsItemsOfItsModel) {
  ProLayer layer;
  ASSERT_EQ(ProLayerCreate(insert_, L"screw_axes", &layer), PRO_TK_NO_ERROR);
  EXPECT_EQ(layer.type, PRO_LAYER);
  EXPECT_EQ(layer.owner, insert_);
  // Created in lower case and found in upper case: the layer stores its name in capitals.
  ASSERT_NE(Insert()->FindLayer("SCREW_AXES"), nullptr);
  EXPECT_EQ(Insert()->FindLayer("SCREW_AXES")->name, "SCREW_AXES");

  ProLayerItem feature, axis, point;
  ASSERT_EQ(ProLayerItemInit(PRO_LAYER_FEAT, 3, insert_, &feature), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProLayerItemInit(PRO_LAYER_AXIS, 2, insert_, &axis), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProLayerItemInit(PRO_LAYER_POINT, 6, insert_, &point), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProLayerItemAdd(&layer, &feature), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProLayerItemAdd(&layer, &axis), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProLayerItemAdd(&layer, &feature), PRO_TK_E_FOUND);  // once only

  // A second creation of the same name (any letter case) is that layer: the host's "found",
  // with the layer ready for further items, never a second layer.
  ProLayer again;
  ASSERT_EQ(ProLayerCreate(insert_, L"Screw_Axes", &again), PRO_TK_E_FOUND);
  EXPECT_EQ(again.id, layer.id);
  EXPECT_EQ(ProLayerItemAdd(&again, &point), PRO_TK_NO_ERROR);
  EXPECT_EQ(Insert()->layers().size(), 2u);  // OLD and SCREW_AXES
  // Entries keep the order in which they were added. The 6 came in through the second handle,
  // which shows that both handles lead to the same layer.
  EXPECT_EQ(Insert()->FindLayer("SCREW_AXES")->item_ids, (std::vector<int>{3, 2, 6}));

  // Items of another model, items that are not there, kinds a layer does not hold.
  ProLayerItem of_plate;
  // The insert has a feature 1 too, so the refusal below has to come from the owner and not from
  // an id that can't be found.
  ASSERT_EQ(ProLayerItemInit(PRO_LAYER_FEAT, 1, plate_, &of_plate), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProLayerItemAdd(&layer, &of_plate), PRO_TK_BAD_CONTEXT);
  ProLayerItem none;
  EXPECT_EQ(ProLayerItemInit(PRO_LAYER_FEAT, 99, insert_, &none), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProLayerItemInit(PRO_LAYER_AXIS, 6, insert_, &none), PRO_TK_E_NOT_FOUND);  // a point
  // Feature 3 exists, so only the kind can be at fault, and that gives a different error from a
  // missing id.
  EXPECT_EQ(ProLayerItemInit(static_cast<ProLayerType>(5), 3, insert_, &none), PRO_TK_BAD_INPUTS);
  // Filled in by hand, bypassing ProLayerItemInit, so the add itself has to notice that feature 99
  // does not exist.
  ProLayerItem forged{PRO_LAYER_FEAT, 99, insert_};
  EXPECT_EQ(ProLayerItemAdd(&layer, &forged), PRO_TK_BAD_INPUTS);

  ProLayer refused;
  EXPECT_EQ(ProLayerCreate(insert_, L"", &refused), PRO_TK_BAD_INPUTS);
  // A ProName has 32 places including the terminator, so 31 characters is the longest name that
  // fits and this one is one too long.
  EXPECT_EQ(ProLayerCreate(insert_, L"A_NAME_OF_THIRTY_TWO_CHARACTERS_", &refused), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProLayerCreate(insert_, L"TWO\nLINES", &refused), PRO_TK_BAD_INPUTS);  // no file could read it back
  EXPECT_EQ(ProLayerCreate(nullptr, L"X", &refused), PRO_TK_BAD_INPUTS);
  ProLayer gone{PRO_LAYER, 999, insert_};
  EXPECT_EQ(ProLayerItemAdd(&gone, &axis), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProLayerDisplaystatusSet(&gone, PRO_LAYER_TYPE_BLANK), PRO_TK_BAD_INPUTS);

  // A feature that goes takes its entries with it.
  int id = 3;
  ProFeatureDeleteOptions clip[] = {PRO_FEAT_DELETE_CLIP};
  ASSERT_EQ(ProFeatureDelete(insert_, &id, 1, clip, 1), PRO_TK_NO_ERROR);
  // Only entry 3 goes. Axis 2 and point 6 belong to other features and stay, in their old order.
  EXPECT_EQ(Insert()->FindLayer("SCREW_AXES")->item_ids, (std::vector<int>{2, 6}));
}

TEST_F(LayersAndCurves, TheDisplayStatusIsTheModelsOnceSaved) {
  ProLayer layer;
  ASSERT_EQ(ProLayerCreate(insert_, L"SCREW_AXES", &layer), PRO_TK_NO_ERROR);
  // Starts at a value other than the expected one, so a call that succeeded without writing would
  // be caught.
  ProLayerDisplay status = PRO_LAYER_TYPE_HIDDEN;
  ASSERT_EQ(ProLayerDisplaystatusGet(&layer, &status), PRO_TK_NO_ERROR);
  EXPECT_EQ(status, PRO_LAYER_TYPE_NORMAL);
  ASSERT_EQ(ProLayerDisplaystatusSet(&layer, PRO_LAYER_TYPE_BLANK), PRO_TK_NO_ERROR);
  // The refused value must leave the status alone, as the next read shows by still finding it
  // blank.
  EXPECT_EQ(ProLayerDisplaystatusSet(&layer, static_cast<ProLayerDisplay>(0)), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(ProLayerDisplaystatusGet(&layer, &status), PRO_TK_NO_ERROR);
  EXPECT_EQ(status, PRO_LAYER_TYPE_BLANK);

  // Saved without the layer display saved: the file keeps the layer, shown normally.
  ASSERT_EQ(ProMdlSave(insert_), PRO_TK_NO_ERROR);
  std::string text = work().ReadFile("insert.prt");
  EXPECT_NE(text.find("\"SCREW_AXES\""), std::string::npos);
  EXPECT_EQ(text.find("\"blank\""), std::string::npos);
  // This call takes the whole model, not one layer. The file is read only after another
  // ProMdlSave, so the order is set the status, save the display, then save the model.
  ASSERT_EQ(ProLayerDisplaystatusSave(insert_), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlSave(insert_), PRO_TK_NO_ERROR);
  text = work().ReadFile("insert.prt");
  EXPECT_NE(text.find("\"blank\""), std::string::npos);
  EXPECT_NE(text.find("\"hidden\""), std::string::npos);  // the layer OLD as it came
  EXPECT_EQ(ProLayerDisplaystatusSave(nullptr), PRO_TK_BAD_INPUTS);
}

TEST_F(LayersAndCurves, CurvesTellTheirShapeAndPointsTheirCoordinates) {
  const std::pair<int, ProEnttype> kinds[] = {{8, PRO_ENT_LINE}, {9, PRO_ENT_ARC}, {10, PRO_ENT_SPLINE}};
  for (const auto& [id, kind] : kinds) {
    ProCurve curve;
    ASSERT_EQ(ProCurveInit(insert_, id, &curve), PRO_TK_NO_ERROR) << id;
    ProEnttype type = PRO_ENT_ARC;
    ASSERT_EQ(ProCurveTypeGet(curve, &type), PRO_TK_NO_ERROR);
    EXPECT_EQ(type, kind) << id;
  }
  ProCurve curve;
  EXPECT_EQ(ProCurveInit(insert_, 2, &curve), PRO_TK_E_NOT_FOUND);  // an axis
  EXPECT_EQ(ProCurveInit(insert_, 8, nullptr), PRO_TK_BAD_INPUTS);
  ProEnttype type;
  // The handle is built by hand around the axis's id, so ProCurveTypeGet has to check the item
  // itself and can't count on ProCurveInit having done so.
  EXPECT_EQ(ProCurveTypeGet(ProCurve{PRO_CURVE, 2, insert_}, &type), PRO_TK_BAD_INPUTS);

  ProPoint point;
  ASSERT_EQ(ProPointInit(insert_, 6, &point), PRO_TK_NO_ERROR);
  ProVector at{0, 0, 0};
  ASSERT_EQ(ProPointCoordGet(point, at), PRO_TK_NO_ERROR);
  EXPECT_EQ((std::vector<double>{at[0], at[1], at[2]}), (std::vector<double>{4, 5, 6}));  // in the part's frame
  EXPECT_EQ(ProPointInit(insert_, 8, &point), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProPointCoordGet(ProPoint{PRO_POINT, 8, insert_}, at), PRO_TK_BAD_INPUTS);
}

// Faces of two components in different levels of the assembly, measured in the top's frame:
// the insert's face at 30 + 10, the plate's upper face turned down at 60.
TEST_F(LayersAndCurves, FacesOfTwoComponentsAreMeasuredAcrossTheirPaths) {
  double d = -1;
  ASSERT_EQ(ProGeomitemDistanceEval(In(insert_, PRO_SURFACE, 4, {41, 20}), In(plate_, PRO_SURFACE, 2, {50}), &d),
            PRO_TK_NO_ERROR);
  // Both faces look along z in the top's frame, one at 40 and the other at 60, so the gap is 60 -
  // 40.
  EXPECT_DOUBLE_EQ(d, 20.0);
  ASSERT_EQ(ProGeomitemDistanceEval(In(insert_, PRO_SURFACE, 4, {41, 20}), In(plate_, PRO_SURFACE, 3, {50}), &d),
            PRO_TK_NO_ERROR);
  // The insert's face looks along z and the plate's side along x. The call still succeeds, and
  // since d held 20 before, the zero must have been written by it.
  EXPECT_DOUBLE_EQ(d, 0.0);  // faces that are not parallel
  // A curve's end is a point: 10 along the curve, seen from the top.
  ASSERT_EQ(ProGeomitemDistanceEval(In(insert_, PRO_CRV_END, 8, {41, 20}), In(plate_, PRO_SURFACE, 3, {50}), &d),
            PRO_TK_NO_ERROR);
  // The curve ends at (10, 0, 0) in the insert, which is (10, 0, 10) in top. The plate's side lies
  // at x 50, so the distance is 50 - 10; the heights play no part.
  EXPECT_DOUBLE_EQ(d, 40.0);
}

}  // namespace
}  // namespace layers_and_curves_test
