// Placing a UDF in a part or an assembly as the host does (host/regeneration/udf.cpp): the group and its
// record, the symbols of its new dimensions, its relations joined with the target's, the items
// it makes where its references stand, its components, quilts, profiles and tapped holes, a
// misfit refused with nothing changed, and the record through the model file. Reading a
// template: udf_template_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/files/model_file.h"
#include "host/solids/part_holes.h"
#include "host/solids/solids.h"
#include "host/regeneration/udf.h"
#include "host/regeneration/udf_template.h"
#include "solid/shape.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"
#include "win32/file_system.h"

namespace udf_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// What a blind hole of diameter d removes to `depth`, with its drill point of 118 degrees.
double DrilledVolume(double d, double depth) {
  const double r = d / 2;
  return kPi * r * r * depth + kPi / 3 * r * r * (r / std::tan(59 * kPi / 180));
}

// A plate (twice in a mold, at heights 100 and 200) and the mold's own datums.
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "name": "TOP",
   "items": [{"id": 2, "type": "surface", "name": "TOP", "surface": "plane", "origin": [0, 0, 20], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "BOTTOM",
   "items": [{"id": 4, "type": "surface", "name": "BOTTOM", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 5, "type": "datum_point", "name": "P", "items": [{"id": 6, "type": "point", "name": "P1", "origin": [5, 5, 20]}]},
  {"id": 7, "type": "datum_quilt", "name": "Q", "items": [{"id": 8, "type": "quilt", "name": "PQ"}]},
  {"id": 9, "type": "protrusion", "name": "BODY",
   "items": [{"id": 10, "type": "edge", "name": "E1", "origin": [0, 0, 0], "direction": [10, 0, 0]}]}],
  "dimensions": [{"id": 11, "symbol": "d0", "value": 20, "feature": 9}]})";

const char* kMold = R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "MOLD_TOP",
   "items": [{"id": 2, "type": "surface", "name": "MOLD_TOP", "surface": "plane", "origin": [0, 0, 50], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "MOLD_FRONT",
   "items": [{"id": 4, "type": "surface", "name": "MOLD_FRONT", "surface": "plane", "origin": [0, -30, 0], "direction": [0, -1, 0]}]},
  {"id": 5, "type": "datum_plane", "name": "MOLD_SIDE",
   "items": [{"id": 6, "type": "surface", "name": "MOLD_SIDE", "surface": "plane", "origin": [40, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 7, "type": "datum_point", "name": "MOLD_PNT", "items": [{"id": 8, "type": "point", "name": "MOLD_PNT", "origin": [10, 20, 130]}]},
  {"id": 40, "type": "component", "component": {"model": "plate.prt",
   "placement": {"origin": [0, 0, 100], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
  {"id": 41, "type": "component", "component": {"model": "plate.prt",
   "placement": {"origin": [0, 0, 200], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})";

const char* kProbe = R"({"format": "tarnis-udf 1", "name": "probe",
  "references": [{"prompt": "loc_point", "kind": "point"}, {"prompt": "face", "kind": "surface"},
                 {"prompt": "other", "kind": ["surface", "quilt"]}],
  "dimensions": [{"symbol": "d0", "value": 5}, {"symbol": "d1", "value": 8, "kind": "diameter"},
                 {"symbol": "d2", "value": 30, "kind": "angular"}],
  "features": [
    {"type": "datum_axis", "name": "AX_{loc_point}",
     "items": [{"type": "axis", "name": "AX_{loc_point}", "at": "loc_point", "along": "face"}]},
    {"type": "hole", "name": "PROBE_HOLE", "dimensions": ["d0", "D1"],
     "items": [{"type": "surface", "surface": "cylinder", "at": "loc_point", "diameter": "d1"}]},
    {"type": "cut", "name": "PROBE_CUT", "dimensions": ["d2"]}]})";

// A component placed where three planes meet.
const char* kBrings = R"({"format": "tarnis-udf 1", "name": "brings",
  "references": [{"prompt": "top", "kind": "surface"}, {"prompt": "front", "kind": "surface"},
                 {"prompt": "side", "kind": "surface"}],
  "features": [{"type": "csys", "name": "BRINGS_CSYS"},
               {"type": "component", "name": "INSERT", "model": "insert.prt", "at": ["top", "front", "side"]}]})";

// The same component moved off two of the planes by the values handed over.
const char* kBringsAt = R"({"format": "tarnis-udf 1", "name": "brings_at",
  "references": [{"prompt": "top", "kind": "surface"}, {"prompt": "front", "kind": "surface"},
                 {"prompt": "side", "kind": "surface"}],
  "dimensions": [{"symbol": "d0", "value": 0}, {"symbol": "d1", "value": 0}],
  "features": [{"type": "csys", "name": "BRINGS_CSYS", "dimensions": ["d0", "d1"]},
               {"type": "component", "name": "INSERT", "model": "insert.prt", "at": ["top", "front", "side"],
                "offsets": {"side": "d0", "front": "d1"}}]})";

// The same, sunk below the top plane by d0 (a screw head below the face it goes in from).
const char* kSinksAt = R"({"format": "tarnis-udf 1", "name": "sinks_at",
  "references": [{"prompt": "top", "kind": "surface"}, {"prompt": "front", "kind": "surface"},
                 {"prompt": "side", "kind": "surface"}],
  "dimensions": [{"symbol": "d0", "value": 0}],
  "features": [{"type": "csys", "name": "SINKS_CSYS", "dimensions": ["d0"]},
               {"type": "component", "name": "INSERT", "model": "insert.prt", "at": ["top", "front", "side"],
                "offsets": {"top": "-d0"}}]})";

// The same, the component standing on its plane UNDER_HEAD (6 below its origin) instead of
// its origin.
const char* kSeatedAt = R"({"format": "tarnis-udf 1", "name": "seated_at",
  "references": [{"prompt": "top", "kind": "surface"}, {"prompt": "front", "kind": "surface"},
                 {"prompt": "side", "kind": "surface"}],
  "features": [{"type": "csys", "name": "SEATED_CSYS"},
               {"type": "component", "name": "CAP", "model": "cap.prt", "at": ["top", "front", "side"],
                "seat": "UNDER_HEAD"}]})";

// The same, standing on its origin and turned a quarter about its z axis.
const char* kTurnedAt = R"({"format": "tarnis-udf 1", "name": "turned_at",
  "references": [{"prompt": "top", "kind": "surface"}, {"prompt": "front", "kind": "surface"},
                 {"prompt": "side", "kind": "surface"}],
  "features": [{"type": "csys", "name": "TURNED_CSYS"},
               {"type": "component", "name": "CAP", "model": "cap.prt", "at": ["top", "front", "side"],
                "turn": 90}]})";

// A datum point where a line meets a face, or square below a point on it (a fitting's point
// on a waterline's end face).
const char* kOntoFace = R"({"format": "tarnis-udf 1", "name": "onto_face",
  "references": [{"prompt": "line", "kind": ["axis", "edge", "curve", "point"]}, {"prompt": "face", "kind": "surface"}],
  "features": [{"type": "datum_axis", "name": "ONTO_AXIS"},
               {"type": "datum_point", "name": "ONTO_PNT", "items": [{"type": "point", "at": ["line", "face"]}]}]})";

class UdfPlacement : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("plate.prt", kPlate);
    WriteModel("mold.asm", kMold);
    WriteModel("insert.prt", R"({"format": "tarnis-model 1", "name": "insert", "type": "part"})");
    WriteModel("udf/probe.udf", kProbe);
    WriteModel("udf/brings.udf", kBrings);
    WriteModel("udf/brings_at.udf", kBringsAt);
    WriteModel("udf/sinks_at.udf", kSinksAt);
    WriteModel("udf/seated_at.udf", kSeatedAt);
    WriteModel("udf/turned_at.udf", kTurnedAt);
    WriteModel("udf/onto_face.udf", kOntoFace);
    WriteModel("udf/broken.udf", "{\"format\": \"tarnis-udf 1\", ");
    WriteModel("udf/renamed.udf", kProbe);  // holds the template "probe"
    ASSERT_EQ(ProMdlRetrieve(L"mold.asm", PRO_MDL_ASSEMBLY, &mold_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"plate", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
    ProIdTable ids{40};
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 1, &plate_path_), PRO_TK_NO_ERROR);
    ids[0] = 41;
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 1, &other_plate_path_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 0, &mold_root_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    for (ProSelection& s : selections_) ProSelectionFree(&s);
    SessionTest::TearDown();
  }

  ProSelection Select(ProMdl owner, ProType type, const wchar_t* name, ProAsmcomppath* path) {
    ProModelitem item;
    EXPECT_EQ(ProModelitemByNameInit(owner, type, name, &item), PRO_TK_NO_ERROR) << toolkit_name(name);
    ProSelection selection = nullptr;
    EXPECT_EQ(ProSelectionAlloc(path, &item, &selection), PRO_TK_NO_ERROR);
    selections_.push_back(selection);
    return selection;
  }
  static std::string toolkit_name(const wchar_t* name) { return std::string(name, name + wcslen(name)); }

  std::wstring TemplatePath(const std::string& name) {
    std::string path = work().Path("udf/" + name);
    return std::wstring(path.begin(), path.end());
  }

  host::Model* Plate() { return host::TheSession().FindModel("plate", host::ModelType::Part); }
  host::Model* Mold() { return host::TheSession().FindModel("mold", host::ModelType::Assembly); }

  // One placement request, built with the toolkit's calls.
  struct Request {
    std::wstring path;
    ProSolid target = nullptr;
    struct Ref {
      std::wstring prompt;
      ProSelection selection;
      bool external;
    };
    std::vector<Ref> refs;
    std::vector<std::pair<std::wstring, double>> dims;
    std::vector<ProAsmcomppath> cuts;
    ProAsmcomppath* context = nullptr;
  };

  // A placement of the template into the mold on its planes MOLD_TOP, MOLD_FRONT, MOLD_SIDE.
  Request OnMoldPlanes(const std::string& name) {
    Request r;
    r.path = TemplatePath(name);
    r.target = mold_;
    r.refs = {{L"top", Select(mold_, PRO_SURFACE, L"MOLD_TOP", &mold_root_), false},
              {L"front", Select(mold_, PRO_SURFACE, L"MOLD_FRONT", &mold_root_), false},
              {L"side", Select(mold_, PRO_SURFACE, L"MOLD_SIDE", &mold_root_), false}};
    r.context = &mold_root_;
    return r;
  }

  ProError Create(const Request& r, ProGroup* group) {
    ProUdfdata data = nullptr;
    EXPECT_EQ(ProUdfdataAlloc(&data), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProUdfdataPathSet(data, r.path.c_str()), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProUdfdataDimdisplaySet(data, PRO_UDF_DIMDISPLAY_OFF), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProUdfdataScaleSet(data, PRO_UDF_SCALE_SAME_DIMS, 0.0), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProUdfdataDependencySet(data, PRO_UDF_INDEPENDENT), PRO_TK_NO_ERROR);
    for (const auto& ref : r.refs) {
      ProUdfreference reference = nullptr;
      EXPECT_EQ(ProUdfreferenceAlloc(ref.prompt.c_str(), ref.selection, ref.external, &reference), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfdataReferenceAdd(data, reference), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfreferenceFree(reference), PRO_TK_NO_ERROR);
    }
    for (const auto& [symbol, value] : r.dims) {
      ProUdfvardim vardim = nullptr;
      EXPECT_EQ(ProUdfvardimAlloc(symbol.c_str(), value, PRO_UDFVARTYPE_DIM, &vardim), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfdataUdfvardimAdd(data, vardim), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfvardimFree(vardim), PRO_TK_NO_ERROR);
    }
    for (ProAsmcomppath path : r.cuts) {
      ProUdfintersection intersection = nullptr;
      EXPECT_EQ(ProUdfintersectionAlloc(&path, path.table_num, PRO_B_FALSE, &intersection), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfdataIntersectionAdd(data, intersection), PRO_TK_NO_ERROR);
      EXPECT_EQ(ProUdfintersectionFree(intersection), PRO_TK_NO_ERROR);
    }
    ProError status = ProUdfCreate(r.target, data, r.context, nullptr, 0, group);
    EXPECT_EQ(ProUdfdataFree(data), PRO_TK_NO_ERROR);
    return status;
  }

  // The probe placed in the plate in the mold's context: the mold's point (external), the
  // plate's top and quilt.
  Request ProbeInPlate() {
    Request r;
    r.path = TemplatePath("probe");
    r.target = plate_;
    r.refs = {{L"loc_point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true},
              {L"face", Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), false},
              {L"other", Select(plate_, PRO_QUILT, L"PQ", &plate_path_), false}};
    r.dims = {{L"d0", -7.0}, {L"d1", 12.0}};
    r.context = &plate_path_;
    return r;
  }

  ProMdl mold_ = nullptr;
  ProMdl plate_ = nullptr;
  ProAsmcomppath plate_path_{}, other_plate_path_{}, mold_root_{};
  std::vector<ProSelection> selections_;
};

TEST_F(UdfPlacement, CreatesTheGroupAndRecordsWhatItWasGiven) {
  ProGroup group{};
  ASSERT_EQ(Create(ProbeInPlate(), &group), PRO_TK_NO_ERROR);
  EXPECT_EQ(group.type, PRO_GROUP);
  EXPECT_EQ(group.owner, plate_);

  host::Model* plate = Plate();
  const host::UdfGroup* record = plate->FindGroup(group.id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, "PROBE");
  ASSERT_EQ(record->feature_ids.size(), 3u);
  std::vector<std::string> names;
  for (int id : record->feature_ids) {
    const host::Feature* f = plate->FindFeature(id);
    names.push_back(f->name);
    EXPECT_EQ(f->group_id, group.id);
    EXPECT_EQ(f->group_name, "PROBE");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"AX_MOLD_PNT", "PROBE_HOLE", "PROBE_CUT"}));

  // References in the order handed over, with the paths they were selected in.
  ASSERT_EQ(record->references.size(), 3u);
  EXPECT_EQ(record->references[0].prompt, "loc_point");
  EXPECT_EQ(record->references[0].model, "MOLD.ASM");
  EXPECT_EQ(record->references[0].item_name, "MOLD_PNT");
  EXPECT_EQ(record->references[0].item_type, host::ItemType::Point);
  EXPECT_TRUE(record->references[0].external);
  EXPECT_TRUE(record->references[0].has_path);
  EXPECT_TRUE(record->references[0].path.ids.empty());
  EXPECT_EQ(record->references[1].prompt, "face");
  EXPECT_EQ(record->references[1].model, "PLATE.PRT");
  EXPECT_EQ(record->references[1].path.ids, std::vector<int>{40});
  EXPECT_FALSE(record->references[1].external);
  EXPECT_EQ(record->references[2].item_type, host::ItemType::Quilt);
  ASSERT_TRUE(record->has_context);
  EXPECT_EQ(record->context.owner, "MOLD.ASM");
  EXPECT_EQ(record->context.ids, std::vector<int>{40});
  EXPECT_TRUE(record->intersections.empty());

  // Values: the ones handed over; the dimension symbols are the plate's next ones (it had
  // d0); a negative length flips; a value not handed over keeps the template's.
  ASSERT_EQ(record->values.size(), 2u);
  EXPECT_EQ(record->values[0].symbol, "d0");
  EXPECT_EQ(record->values[0].value, -7.0);
  const host::Dimension* d0 = plate->FindDimension(record->values[0].dimension_id);
  ASSERT_NE(d0, nullptr);
  EXPECT_EQ(d0->symbol, "d1");
  EXPECT_EQ(d0->value, 7.0);
  EXPECT_TRUE(d0->flipped);
  EXPECT_EQ(d0->feature_id, record->feature_ids[1]);
  const host::Dimension* d1 = plate->FindDimension(record->values[1].dimension_id);
  EXPECT_EQ(d1->symbol, "d2");
  EXPECT_EQ(d1->kind, host::DimensionKind::Diameter);
  const host::Dimension* angle = plate->FindDimensionBySymbol("d3");
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->value, 30.0);
  EXPECT_EQ(angle->feature_id, record->feature_ids[2]);

  // The axis stands at the mold's point, seen from the plate (which sits 100 higher), square
  // to the plate's top; the hole takes the diameter d1.
  const host::GeomItem& axis = plate->FindFeature(record->feature_ids[0])->items.at(0);
  EXPECT_EQ(axis.name, "AX_MOLD_PNT");
  EXPECT_EQ(axis.origin, (host::Vec3{10, 20, 30}));
  EXPECT_EQ(axis.direction, (host::Vec3{0, 0, 1}));
  EXPECT_EQ(plate->FindFeature(record->feature_ids[1])->items.at(0).diameter, 12.0);

  ProFeature* features = nullptr;
  ASSERT_EQ(ProGroupFeaturesCollect(&group, &features), PRO_TK_NO_ERROR);
  int count = 0;
  ProArraySizeGet(features, &count);
  ASSERT_EQ(count, 3);
  for (int i = 0; i < count; ++i) EXPECT_EQ(features[i].id, record->feature_ids[static_cast<size_t>(i)]);
  ProArrayFree(reinterpret_cast<ProArray*>(&features));
  EXPECT_TRUE(plate->modified());
}

// A model file may carry any symbol: the next ones count on past the range of int.
TEST_F(UdfPlacement, NewSymbolsFollowEvenTheLargestOfTheModel) {
  Plate()->EditDimensions([](std::vector<host::Dimension>& dimensions) { dimensions.at(0).symbol = "d2147483647"; });
  ProGroup group{};
  ASSERT_EQ(Create(ProbeInPlate(), &group), PRO_TK_NO_ERROR);
  std::vector<std::string> symbols;
  for (const auto& d : Plate()->dimensions()) symbols.push_back(d.symbol);
  EXPECT_EQ(symbols, (std::vector<std::string>{"d2147483647", "d2147483648", "d2147483649", "d2147483650"}));
}

// The next symbol follows the dimensions the model holds now, whatever was written since it
// was last asked: a dimension added, removed with its feature, the model copied or read back.
TEST(NextSymbol, FollowsTheDimensionsAfterEveryWrite) {
  host::Model model;
  model.SetName("M");
  auto add = [&model](const char* symbol) {
    const host::Feature* f = model.AddFeature(host::feature_type::kProtrusion, symbol);
    host::Dimension d;
    d.id = model.NewId();
    d.symbol = symbol;
    d.feature_id = f->id;
    model.AddDimension(d);
    return f->id;
  };
  std::map<std::string, int> owner;  // symbol -> its feature
  std::unique_ptr<host::Model> copy;
  host::Model read;
  enum Asked { kModel, kCopy, kRead };
  struct Step {
    const char* write;
    std::function<void()> act;
    Asked asked;
    long long next;
  };
  const Step steps[] = {
      {"none there", [] {}, kModel, 0},
      {"d0, d5, d2 added", [&] { for (const char* s : {"d0", "d5", "d2"}) owner[s] = add(s); }, kModel, 6},
      {"D7 and a symbol of another kind added", [&] { owner["D7"] = add("D7"); add("len"); }, kModel, 8},
      {"the feature of the highest removed", [&] { ASSERT_TRUE(model.RemoveFeature(owner["D7"])); }, kModel, 6},
      {"the feature of d0 removed", [&] { ASSERT_TRUE(model.RemoveFeature(owner["d0"])); }, kModel, 6},
      {"the dimensions grown past their room", [&] {
         for (int i = 0; i < 100; ++i) add(("d" + std::to_string(10 + i)).c_str()); }, kModel, 110},
      {"the model copied", [&] { copy = host::CopyModel(model); }, kCopy, 110},
      {"the copy's highest removed", [&] { copy->RemoveFeature(copy->features().back()->id); }, kCopy, 109},
      {"the original unchanged by it", [] {}, kModel, 110},
      {"the model read back from its file", [&] {
         std::string error;
         ASSERT_TRUE(host::ParseModel(host::SerializeModel(model), &read, &error)) << error; }, kRead, 110},
      {"one beyond the 64-bit range added", [&] { add("d99999999999999999999"); }, kModel, 110},
  };
  for (const Step& step : steps) {
    step.act();
    const host::Model& asked = step.asked == kModel ? model : step.asked == kCopy ? *copy : read;
    EXPECT_EQ(host::NextSymbolNumber(asked), step.next) << "after " << step.write;
  }
}

// A group's features are its record's while they stand: one removed is no longer listed nor
// ungrouped, the others are, in the model's order; a model file without records has its
// groups in the features that carry their ids.
TEST_F(UdfPlacement, AGroupsFeaturesFollowRemovalsAndFilesWithoutRecords) {
  ProGroup group{}, second{};
  ASSERT_EQ(Create(ProbeInPlate(), &group), PRO_TK_NO_ERROR);
  ASSERT_EQ(Create(ProbeInPlate(), &second), PRO_TK_NO_ERROR);
  host::Model* plate = Plate();
  const std::vector<int> ids = plate->FindGroup(group.id)->feature_ids;
  ASSERT_EQ(ids.size(), 3u);
  auto collected = [](ProGroup* g) {
    ProFeature* features = nullptr;
    std::vector<int> list;
    if (ProGroupFeaturesCollect(g, &features) != PRO_TK_NO_ERROR) return list;
    int count = 0;
    ProArraySizeGet(features, &count);
    for (int i = 0; i < count; ++i) list.push_back(features[i].id);
    ProArrayFree(reinterpret_cast<ProArray*>(&features));
    return list;
  };
  EXPECT_EQ(collected(&group), ids);
  ASSERT_TRUE(plate->RemoveFeature(ids[1]));
  EXPECT_EQ(collected(&group), (std::vector<int>{ids[0], ids[2]}));
  ASSERT_EQ(ProGroupUngroup(&group), PRO_TK_NO_ERROR);
  for (int id : {ids[0], ids[2]}) EXPECT_EQ(plate->FindFeature(id)->group_id, 0);
  // The other group keeps its own.
  EXPECT_EQ(collected(&second), plate->FindGroup(second.id)->feature_ids);
  for (int id : plate->FindGroup(second.id)->feature_ids) EXPECT_EQ(plate->FindFeature(id)->group_id, second.id);

  // Without records, a group is the features that carry its id, in the model's order.
  plate->EditGroups([](std::vector<host::UdfGroup>& groups) { groups.clear(); });
  const std::vector<int> carried = collected(&second);
  ASSERT_EQ(carried.size(), 3u);
  for (int id : carried) EXPECT_EQ(plate->FindFeature(id)->group_id, second.id);
  ASSERT_EQ(ProGroupUngroup(&second), PRO_TK_NO_ERROR);
  for (int id : carried) EXPECT_EQ(plate->FindFeature(id)->group_id, 0);
  EXPECT_TRUE(collected(&second).empty());
}

// A template's relations join the target's, with the symbols of the dimensions the placement
// made, and set the target's parameter at its next regeneration; a relation that does not
// parse refuses the template.
TEST_F(UdfPlacement, ATemplatesRelationsJoinTheTargetsWithItsNewSymbols) {
  std::string relates = kProbe;
  relates.replace(relates.find("\"name\": \"probe\""), 15, "\"name\": \"relates\"");
  relates.insert(relates.rfind('}'), ", \"relations\": [\"HOLE_SIZE = d1 / 2 + D0\"]");
  WriteModel("udf/relates.udf", relates);
  Plate()->AddParameter({"HOLE_SIZE", {host::ParamType::Real, 0, 0, false, ""}});
  Request r = ProbeInPlate();
  r.path = TemplatePath("relates");
  ProGroup group{};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  // The plate had d0; the group made d1 (for d0), d2 (for D1) and d3 (for d2).
  EXPECT_EQ(Plate()->relations(), (std::vector<std::string>{"HOLE_SIZE = d2 / 2 + d1"}));
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(plate_), 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(Plate()->FindParameter("HOLE_SIZE")->value.real, 12.0 / 2 - 7);  // d0 was handed over as -7

  host::UdfTemplate udf;
  std::string error;
  relates.replace(relates.find("HOLE_SIZE = d1 / 2 + D0"), 23, "HOLE_SIZE = d1 /");
  EXPECT_FALSE(host::ParseUdfTemplate(relates, &udf, &error));
  EXPECT_NE(error.find("relations"), std::string::npos) << error;
}

TEST_F(UdfPlacement, RefusesAMisfitAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(Request&)> change;
    ProError expected;
  };
  ProSelection plate_point = Select(plate_, PRO_POINT, L"P1", &plate_path_);
  const std::vector<Case> cases = {
      {"no template", [&](Request& r) { r.path = TemplatePath("none"); }, PRO_TK_E_NOT_FOUND},
      {"malformed template", [&](Request& r) { r.path = TemplatePath("broken"); }, PRO_TK_INVALID_FILE},
      {"template under another name", [&](Request& r) { r.path = TemplatePath("renamed"); }, PRO_TK_INVALID_FILE},
      {"unknown prompt", [&](Request& r) { r.refs.push_back({L"location_point", plate_point, true}); },
       PRO_TK_INVALID_NAME},
      {"prompt twice", [&](Request& r) { r.refs.push_back(r.refs[1]); }, PRO_TK_E_AMBIGUOUS},
      {"prompt in another case", [&](Request& r) { r.refs[1].prompt = L"Face"; }, PRO_TK_INVALID_NAME},
      {"missing reference", [&](Request& r) { r.refs.pop_back(); }, PRO_TK_NOT_VALID},
      {"wrong kind", [&](Request& r) { r.refs[1].selection = plate_point; }, PRO_TK_INVALID_TYPE},
      {"internal reference in another model", [&](Request& r) { r.refs[0].external = false; }, PRO_TK_BAD_CONTEXT},
      {"unknown symbol", [&](Request& r) { r.dims.push_back({L"d9", 1.0}); }, PRO_TK_INVALID_NAME},
      {"symbol twice", [&](Request& r) { r.dims.push_back({L"D0", 1.0}); }, PRO_TK_E_AMBIGUOUS},
      {"diameter of 0", [&](Request& r) { r.dims[1].second = 0.0; }, PRO_TK_BAD_INPUTS},
      {"context that does not lead to the target", [&](Request& r) { r.context = &mold_root_; }, PRO_TK_BAD_CONTEXT},
      {"intersection beside the target", [&](Request& r) { r.cuts.push_back(other_plate_path_); },
       PRO_TK_BAD_CONTEXT},
      {"no target", [&](Request& r) { r.target = nullptr; }, PRO_TK_BAD_INPUTS},
  };
  host::Model* plate = Plate();
  size_t features = plate->features().size(), dimensions = plate->dimensions().size();
  for (const auto& c : cases) {
    Request r = ProbeInPlate();
    c.change(r);
    ProGroup group{};
    EXPECT_EQ(Create(r, &group), c.expected) << c.what;
    EXPECT_EQ(plate->features().size(), features) << c.what;
    EXPECT_EQ(plate->dimensions().size(), dimensions) << c.what;
    EXPECT_TRUE(plate->groups().empty()) << c.what;
  }
  // Each refusal says why in the journal.
  EXPECT_EQ(host::TheJournal().TextsOf(host::JournalKind::Note).size(), cases.size() - 1);
}

TEST_F(UdfPlacement, ASelectionWhoseItemIsGoneIsRefused) {
  Request r = ProbeInPlate();
  r.refs[2].selection = Select(plate_, PRO_QUILT, L"PQ", &plate_path_);
  ASSERT_TRUE(Plate()->RemoveFeature(7));
  ProGroup group{};
  EXPECT_EQ(Create(r, &group), PRO_TK_INVALID_ITEM);
}

TEST_F(UdfPlacement, RequestHandlesRefuseBadInput) {
  ProUdfdata data = nullptr;
  ASSERT_EQ(ProUdfdataAlloc(&data), PRO_TK_NO_ERROR);
  ProUdfreference reference = nullptr;
  EXPECT_EQ(ProUdfreferenceAlloc(L"face", nullptr, PRO_B_FALSE, &reference), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProUdfdataReferenceAdd(data, reference), PRO_TK_BAD_INPUTS);
  ProUdfvardim vardim = nullptr;
  EXPECT_EQ(ProUdfvardimAlloc(L"", 1.0, PRO_UDFVARTYPE_DIM, &vardim), PRO_TK_BAD_INPUTS);
  ProUdfintersection intersection = nullptr;
  EXPECT_EQ(ProUdfintersectionAlloc(&plate_path_, 2, PRO_B_FALSE, &intersection), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProUdfintersectionAlloc(&plate_path_, 1, PRO_B_TRUE, &intersection), PRO_TK_NOT_IMPLEMENTED);
  EXPECT_EQ(ProUdfdataScaleSet(data, PRO_UDF_SCALE_CUSTOM, 2.0), PRO_TK_NOT_IMPLEMENTED);
  std::wstring too_long(PRO_PATH_SIZE, L'a');
  EXPECT_EQ(ProUdfdataPathSet(data, too_long.c_str()), PRO_TK_BAD_INPUTS);
  ProGroup group{};
  ProUdfCreateOption option = 0;
  EXPECT_EQ(ProUdfCreate(plate_, data, nullptr, &option, 1, &group), PRO_TK_NOT_IMPLEMENTED);
  EXPECT_EQ(ProUdfdataFree(data), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProUdfdataFree(data), PRO_TK_BAD_INPUTS);  // freed twice
  EXPECT_EQ(ProUdfCreate(plate_, data, nullptr, nullptr, 0, &group), PRO_TK_BAD_INPUTS);
}

TEST_F(UdfPlacement, UngroupingDissolvesTheGroupAndKeepsItsFeatures) {
  ProGroup group{};
  ASSERT_EQ(Create(ProbeInPlate(), &group), PRO_TK_NO_ERROR);
  host::Model* plate = Plate();
  std::vector<int> ids = plate->FindGroup(group.id)->feature_ids;

  ProFeature feature{PRO_FEATURE, ids[1], plate_};
  ProGroup found{};
  ASSERT_EQ(ProFeatureGroupGet(&feature, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(found.id, group.id);

  ASSERT_EQ(ProGroupUngroup(&group), PRO_TK_NO_ERROR);
  for (int id : ids) {
    ASSERT_NE(plate->FindFeature(id), nullptr);
    EXPECT_EQ(plate->FindFeature(id)->group_id, 0);
  }
  EXPECT_TRUE(plate->FindGroup(group.id)->dissolved);
  ProFeature* features = nullptr;
  EXPECT_EQ(ProGroupFeaturesCollect(&group, &features), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProGroupUngroup(&group), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProFeatureGroupGet(&feature, &found), PRO_TK_E_NOT_FOUND);
  ProGroup wrong_type = group;
  wrong_type.type = PRO_FEATURE;
  EXPECT_EQ(ProGroupUngroup(&wrong_type), PRO_TK_BAD_INPUTS);
}

TEST_F(UdfPlacement, IntersectionsAreRecordedWithTheirParts) {
  // In the mold, acting on both plates; the face is then the mold's own.
  Request r;
  r.path = TemplatePath("probe");
  r.target = mold_;
  r.refs = {{L"loc_point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), false},
            {L"face", Select(mold_, PRO_SURFACE, L"MOLD_TOP", nullptr), false},
            {L"other", Select(plate_, PRO_SURFACE, L"TOP", &other_plate_path_), true}};
  r.cuts = {plate_path_, other_plate_path_};
  ProGroup group{};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Mold()->FindGroup(group.id);
  ASSERT_EQ(record->intersections.size(), 2u);
  EXPECT_EQ(record->intersections[0].path.ids, std::vector<int>{40});
  EXPECT_EQ(record->intersections[1].path.ids, std::vector<int>{41});
  EXPECT_EQ(record->intersections[1].part, "PLATE.PRT");
  EXPECT_EQ(record->intersections[1].visibility, 1);
  EXPECT_FALSE(record->has_context);
  EXPECT_FALSE(record->references[1].has_path);
  // The group lives in the mold; the plates are left as they were.
  EXPECT_EQ(Mold()->FindFeature(record->feature_ids[0])->name, "AX_MOLD_PNT");
  EXPECT_TRUE(Plate()->groups().empty());
}

TEST_F(UdfPlacement, AnEdgeEndStandsForAPoint) {
  Request r = ProbeInPlate();
  ProModelitem edge_end{PRO_EDGE_END, 10, plate_};
  ProSelection end = nullptr;
  ASSERT_EQ(ProSelectionAlloc(&plate_path_, &edge_end, &end), PRO_TK_NO_ERROR);
  selections_.push_back(end);
  r.refs[0] = {L"loc_point", end, false};
  ProGroup group{};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Plate()->FindGroup(group.id);
  EXPECT_EQ(record->references[0].item_type, host::ItemType::Point);
  EXPECT_EQ(Plate()->FindFeature(record->feature_ids[0])->items.at(0).origin, (host::Vec3{10, 0, 0}));
}

TEST_F(UdfPlacement, AnItemStandsWhereALineMeetsAFaceOrSquareBelowAPoint) {
  struct Case {
    const char* what;
    ProSelection line;
    bool external;
    ProSelection face;
    host::Vec3 expected;  // in the plate's frame
  };
  const Case cases[] = {
      {"an edge through the mold's side", Select(plate_, PRO_EDGE, L"E1", &plate_path_), false,
       Select(mold_, PRO_SURFACE, L"MOLD_SIDE", &mold_root_), {40, 0, 0}},
      {"the mold's point onto the plate's top", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true,
       Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), {10, 20, 20}},
      {"an edge along the face: its own start", Select(plate_, PRO_EDGE, L"E1", &plate_path_), false,
       Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request r;
    r.path = TemplatePath("onto_face");
    r.target = plate_;
    r.refs = {{L"line", c.line, c.external}, {L"face", c.face, true}};
    r.context = &plate_path_;
    ProGroup group{};
    ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
    const host::UdfGroup* record = Plate()->FindGroup(group.id);
    EXPECT_EQ(Plate()->FindFeature(record->feature_ids[1])->items.at(0).origin, c.expected);
  }
}

TEST_F(UdfPlacement, AComponentFeatureBringsInAModelInSession) {
  Request r;
  r.path = TemplatePath("brings");
  r.target = mold_;
  r.refs = {{L"top", Select(mold_, PRO_SURFACE, L"MOLD_TOP", &mold_root_), false},
            {L"front", Select(mold_, PRO_SURFACE, L"MOLD_FRONT", &mold_root_), false},
            {L"side", Select(mold_, PRO_SURFACE, L"MOLD_SIDE", &mold_root_), false}};
  r.context = &mold_root_;
  ProGroup group{};
  EXPECT_EQ(Create(r, &group), PRO_TK_E_NOT_FOUND);  // insert.prt is not in session yet

  ProMdl insert = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"insert.prt", PRO_MDL_PART, &insert), PRO_TK_NO_ERROR);
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Mold()->FindGroup(group.id);
  const host::Feature* component = Mold()->FindFeature(record->feature_ids[1]);
  ASSERT_TRUE(component->component);
  EXPECT_EQ(component->component->model, toolkit::ModelOf(insert));
  EXPECT_TRUE(component->component->placed);
  EXPECT_EQ(component->component->placement.origin, (host::Vec3{40, -30, 50}));

  // A part takes no components.
  r.target = plate_;
  r.context = &plate_path_;
  r.refs[0].external = r.refs[1].external = r.refs[2].external = true;
  EXPECT_EQ(Create(r, &group), PRO_TK_BAD_CONTEXT);
}

TEST_F(UdfPlacement, OffsetsMoveThePlanesAComponentStandsAt) {
  ProMdl insert = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"insert.prt", PRO_MDL_PART, &insert), PRO_TK_NO_ERROR);
  Request r;
  r.path = TemplatePath("brings_at");
  r.target = mold_;
  r.refs = {{L"top", Select(mold_, PRO_SURFACE, L"MOLD_TOP", &mold_root_), false},
            {L"front", Select(mold_, PRO_SURFACE, L"MOLD_FRONT", &mold_root_), false},
            {L"side", Select(mold_, PRO_SURFACE, L"MOLD_SIDE", &mold_root_), false}};
  r.context = &mold_root_;
  // SIDE (x 40, normal +x) moved by 15, FRONT (y -30, normal -y) moved by -12: x 55, y -18.
  r.dims = {{L"d0", 15}, {L"d1", -12}};
  ProGroup group{};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Mold()->FindGroup(group.id);
  const host::Feature* component = Mold()->FindFeature(record->feature_ids[1]);
  EXPECT_EQ(component->component->placement.origin, (host::Vec3{55, -18, 50}));
  // Without values the template's own (0) leave the planes where they are.
  r.dims.clear();
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  record = Mold()->FindGroup(group.id);
  EXPECT_EQ(Mold()->FindFeature(record->feature_ids[1])->component->placement.origin, (host::Vec3{40, -30, 50}));

  // A template whose offset of SIDE is written "-d0" measures it against the normal: x 25.
  std::string against = kBringsAt;
  const std::string along = "\"side\": \"d0\"";
  against.replace(against.find(along), along.size(), "\"side\": \"-d0\"");
  against.replace(against.find("brings_at"), 9, "brings_against");
  WriteModel("udf/brings_against.udf", against);
  r.path = TemplatePath("brings_against");
  r.dims = {{L"d0", 15}, {L"d1", -12}};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  record = Mold()->FindGroup(group.id);
  EXPECT_EQ(Mold()->FindFeature(record->feature_ids[1])->component->placement.origin, (host::Vec3{25, -18, 50}));

  // An offset written "-d0" moves its plane against the normal: TOP (z 50, normal +z) by 8
  // puts the part at z 42; a negative value lifts it.
  r.path = TemplatePath("sinks_at");
  for (const auto& [depth, z] : {std::pair{8.0, 42.0}, std::pair{-5.0, 55.0}}) {
    r.dims = {{L"d0", depth}};
    ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
    record = Mold()->FindGroup(group.id);
    EXPECT_EQ(Mold()->FindFeature(record->feature_ids[1])->component->placement.origin, (host::Vec3{40, -30, z}));
  }
}

TEST_F(UdfPlacement, AComponentStandsOnItsSeatPlane) {
  Request r = OnMoldPlanes("seated_at");
  ProGroup group{};
  // A model without the plane is refused before anything changes.
  WriteModel("cap.prt", R"({"format": "tarnis-model 1", "name": "cap", "type": "part"})");
  ProMdl cap = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"cap.prt", PRO_MDL_PART, &cap), PRO_TK_NO_ERROR);
  const size_t features = Mold()->features().size();
  EXPECT_EQ(Create(r, &group), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(Mold()->features().size(), features);
  ProMdlErase(cap);
  WriteModel("cap.prt", R"({"format": "tarnis-model 1", "name": "cap", "type": "part", "features": [
    {"id": 1, "type": "datum_plane", "name": "UNDER_HEAD",
     "items": [{"id": 2, "type": "surface", "name": "UNDER_HEAD", "surface": "plane", "origin": [0, 0, -6],
                "direction": [0, 0, 1]}]}]})");
  ASSERT_EQ(ProMdlRetrieve(L"cap.prt", PRO_MDL_PART, &cap), PRO_TK_NO_ERROR);
  // Its head stands above the top plane (z 50), the face under it on the plane.
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Mold()->FindGroup(group.id);
  EXPECT_EQ(Mold()->FindFeature(record->feature_ids[1])->component->placement.origin, (host::Vec3{40, -30, 56}));
  // Turned a quarter counter-clockwise about its z axis: its x along y, its y along -x.
  r.path = TemplatePath("turned_at");
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::Transform& turned =
      Mold()->FindFeature(Mold()->FindGroup(group.id)->feature_ids[1])->component->placement;
  EXPECT_EQ(turned.origin, (host::Vec3{40, -30, 50}));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(turned.x[i], (host::Vec3{0, 1, 0})[i], 1e-12);
    EXPECT_NEAR(turned.y[i], (host::Vec3{-1, 0, 0})[i], 1e-12);
    EXPECT_NEAR(turned.z[i], (host::Vec3{0, 0, 1})[i], 1e-12);
  }
}

TEST_F(UdfPlacement, TheGroupRecordSurvivesTheModelFile) {
  ProGroup group{};
  ASSERT_EQ(Create(ProbeInPlate(), &group), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProGroupUngroup(&group), PRO_TK_NO_ERROR);
  host::Model* plate = Plate();
  host::Model copy;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*plate), &copy, &error)) << error;
  ASSERT_EQ(copy.groups().size(), 1u);
  const host::UdfGroup& a = plate->groups()[0];
  const host::UdfGroup& b = copy.groups()[0];
  EXPECT_EQ(b.id, a.id);
  EXPECT_EQ(b.name, a.name);
  EXPECT_EQ(b.template_path, a.template_path);
  EXPECT_TRUE(b.dissolved);
  EXPECT_EQ(b.feature_ids, a.feature_ids);
  ASSERT_EQ(b.references.size(), a.references.size());
  for (size_t i = 0; i < a.references.size(); ++i) {
    EXPECT_EQ(b.references[i].prompt, a.references[i].prompt);
    EXPECT_EQ(b.references[i].item_id, a.references[i].item_id);
    EXPECT_EQ(b.references[i].item_type, a.references[i].item_type);
    EXPECT_EQ(b.references[i].has_path, a.references[i].has_path);
    EXPECT_EQ(b.references[i].path.ids, a.references[i].path.ids);
    EXPECT_EQ(b.references[i].external, a.references[i].external);
  }
  ASSERT_EQ(b.values.size(), 2u);
  EXPECT_EQ(b.values[0].value, -7.0);
  EXPECT_EQ(b.values[0].dimension_id, a.values[0].dimension_id);
  EXPECT_EQ(b.context.ids, std::vector<int>{40});
  EXPECT_GT(copy.next_id(), a.id);

  // A group that lists a feature the model does not have is refused.
  plate->EditGroup(plate->groups()[0], [](host::UdfGroup& g) { g.feature_ids.push_back(999); });
  host::Model bad;
  EXPECT_FALSE(host::ParseModel(host::SerializeModel(*plate), &bad, &error));
  EXPECT_NE(error.find("no feature 999"), std::string::npos) << error;
}

}  // namespace

// A pin stands at a point along a plane's normal; its length dimension drives the bottom of
// its outline on regeneration; the group's quilt closes off the pin's outline as placed,
// and the interference of that quilt is judged by that space alone, not by the whole
// assembly that owns it. Both survive the model file.
TEST_F(UdfPlacement, APinStandsAtItsPointAndItsQuiltClosesOffItsOutline) {
  WriteModel("pin.prt", R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d4", "value": 100, "feature": 1, "drives": "-z"}],
    "box": {"min": [-2, -2, -100], "max": [2, 2, 0]}})");
  WriteModel("udf/stands.udf", R"({"format": "tarnis-udf 1", "name": "stands",
    "references": [{"prompt": "point", "kind": "point"}, {"prompt": "bottom", "kind": "surface"}],
    "features": [{"type": "datum_axis", "name": "AX"},
                 {"type": "component", "name": "PIN", "model": "pin.prt", "at": "point", "along": "bottom"},
                 {"type": "datum_quilt", "name": "PIN_QUILT", "items": [{"type": "quilt", "name": "PQ", "outline": "PIN"}]}]})");
  ProMdl pin = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"pin.prt", PRO_MDL_PART, &pin), PRO_TK_NO_ERROR);
  ProDimension d4{PRO_DIMENSION, 2, pin};
  ASSERT_EQ(ProDimensionValueSet(&d4, 80), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(pin)->box().min[2], -100);  // until it regenerates
  ASSERT_EQ(ProSolidRegenerate(pin, 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(pin)->box().min[2], -80);

  Request r;
  r.path = TemplatePath("stands");
  r.target = mold_;
  r.refs = {{L"point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true},
            {L"bottom", Select(mold_, PRO_SURFACE, L"MOLD_TOP", &mold_root_), false}};
  ProGroup group{};
  ASSERT_EQ(Create(r, &group), PRO_TK_NO_ERROR);
  const host::UdfGroup* record = Mold()->FindGroup(group.id);
  const host::Feature* component = Mold()->FindFeature(record->feature_ids[1]);
  EXPECT_EQ(component->component->placement.origin, (host::Vec3{10, 20, 130}));
  EXPECT_EQ(component->component->placement.z, (host::Vec3{0, 0, 1}));
  EXPECT_EQ(component->component->placement.x, (host::Vec3{1, 0, 0}));
  const host::GeomItem& quilt = Mold()->FindFeature(record->feature_ids[2])->items[0];
  ASSERT_TRUE(quilt.extent.valid);
  EXPECT_EQ(quilt.extent.min, (host::Vec3{8, 18, 50}));
  EXPECT_EQ(quilt.extent.max, (host::Vec3{12, 22, 130}));

  // The quilt against the plates: the lower plate (100 .. 120 high, as its box says) lies
  // inside the pin's reach, the upper one (200 ..) does not.
  toolkit::ModelOf(plate_)->SetBox({true, {-50, -50, 0}, {50, 50, 20}});
  auto record_of = [&](ProMdl solid, std::vector<int> ids, int code, int id) {
    ProLegacySelection w{};
    w.word[0] = reinterpret_cast<ProLegacyWord>(solid);
    w.word[1] = reinterpret_cast<ProLegacyWord>(mold_);
    for (size_t i = 0; i < ids.size(); ++i) w.word[2 + i] = ids[i];
    w.word[2 + ids.size()] = -1;
    w.word[35] = static_cast<ProLegacyWord>(ids.size());
    w.word[36] = code;
    w.word[37] = id;
    return w;
  };
  for (const auto& [plate, crossed] : std::vector<std::pair<int, int>>{{40, 1}, {41, 0}}) {
    ProLegacySelection pair[2] = {record_of(plate_, {plate}, 0, 0), record_of(mold_, {}, PRO_LEGACY_QUILT, quilt.id)};
    ProInterference* found = nullptr;
    int count = -1;
    ASSERT_EQ(pro_compute_interference(pair, 1, &found, &count), 0);
    EXPECT_EQ(count, crossed) << plate;
    if (found) pro_interference_volume_release(found, count);
  }

  host::Model copy;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*Mold()), &copy, &error)) << error;
  EXPECT_EQ(copy.FindItem(quilt.id)->extent.max, quilt.extent.max);
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*toolkit::ModelOf(pin)), &copy, &error)) << error;
  EXPECT_EQ(copy.dimensions()[0].drive, toolkit::ModelOf(pin)->dimensions()[0].drive);
  EXPECT_EQ(copy.dimensions()[0].drive.kind, host::DriveKind::Face);
  EXPECT_FALSE(copy.dimensions()[0].drive.face_max);
}

// A drilled hole: its wall closes off a channel of d0 across, d1 deep from the face it enters
// by, with a drill point whose flanks stand at d2 to its axis.
const char* kDrills = R"j({"format": "tarnis-udf 1", "name": "drills",
  "references": [{"prompt": "point", "kind": "point"}, {"prompt": "face", "kind": "surface"}],
  "dimensions": [{"symbol": "d0", "value": 8, "kind": "diameter"}, {"symbol": "d1", "value": 12},
                 {"symbol": "d2", "value": 59, "kind": "angular"}],
  "features": [{"type": "datum_axis", "name": "DRILL_AXIS"},
    {"type": "hole", "name": "DRILLED", "dimensions": ["d0", "d1", "d2"],
     "items": [{"type": "surface", "surface": "cylinder", "name": "DRILLED", "at": ["point", "face"], "along": "face",
                "reverse": true, "diameter": "d0",
                "profile": [[0, 0], ["d0 / 2", 0], ["d0 / 2", "d1"], [0, "d1 + d0 / 2 / tan(d2)"]]}]}]})j";

// The hole placed in the plate (100 x 100 x 20 here) from its top and from its bottom: each
// takes its channel away from where the axis meets the face it enters by, into the plate,
// whichever way the face's normal points; the plate's steel between the two channels is what
// the clearance query measures.
TEST_F(UdfPlacement, AHoleWallsProfileTakesItsChannelFromThePartItIsPlacedIn) {
  WriteModel("udf/drills.udf", kDrills);
  WriteModel("mark.prt", R"({"format": "tarnis-model 1", "name": "mark", "type": "part", "features": [
    {"id": 1, "type": "datum_point", "name": "M", "items": [{"id": 2, "type": "point", "name": "M1", "origin": [-2, 20, 70]}]}]})");
  host::Model* plate = Plate();
  plate->SetBox({true, {-50, -50, 0}, {50, 50, 20}});
  const double block = 100.0 * 100 * 20;
  Request from_top = ProbeInPlate();
  from_top.path = TemplatePath("drills");
  from_top.refs = {{L"point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true},
                   {L"face", Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), false}};
  from_top.dims = {};
  ProGroup top{};
  ASSERT_EQ(Create(from_top, &top), PRO_TK_NO_ERROR);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate).shape), block - DrilledVolume(8, 12), 1e-3);
  const int top_hole = plate->FindGroup(top.id)->feature_ids[1];
  const solid::Box taken = solid::BoundingBox(host::SolidOfPart(plate).removed.at(0).second);
  EXPECT_NEAR(taken.max[2], 20, 1e-6);  // from the top face (the point stands 10 above it)
  EXPECT_NEAR(taken.min[0], 6, 1e-6);   // round the point (10, 20)

  // From the bottom, at (-2, 20): 12 between the axes, 4 of steel between the walls.
  ProMdl mark = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"mark.prt", PRO_MDL_PART, &mark), PRO_TK_NO_ERROR);
  ProAsmcomppath mark_path;
  ASSERT_EQ(ProAsmcomppathInit(mark, nullptr, 0, &mark_path), PRO_TK_NO_ERROR);
  Request from_bottom = from_top;
  from_bottom.refs = {{L"point", Select(mark, PRO_POINT, L"M1", &mark_path), true},
                      {L"face", Select(plate_, PRO_SURFACE, L"BOTTOM", &plate_path_), false}};
  from_bottom.dims = {{L"d1", 10.0}};
  ProGroup bottom{};
  ASSERT_EQ(Create(from_bottom, &bottom), PRO_TK_NO_ERROR);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate).shape), block - DrilledVolume(8, 12) - DrilledVolume(8, 10), 1e-3);
  const int bottom_hole = plate->FindGroup(bottom.id)->feature_ids[1];

  ProFeature hole{PRO_FEATURE, top_hole, plate_};
  int* ids = nullptr;
  double* distances = nullptr;
  ASSERT_EQ(ProFeatureCutClearancesGet(&hole, 5, &ids, &distances), PRO_TK_NO_ERROR);
  int n = 0;
  ProArraySizeGet(ids, &n);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(ids[0], bottom_hole);
  EXPECT_NEAR(distances[0], 4, 1e-6);
  ProArrayFree(reinterpret_cast<ProArray*>(&ids));
  ProArrayFree(reinterpret_cast<ProArray*>(&distances));
  ASSERT_EQ(ProFeatureCutClearancesGet(&hole, 3, &ids, &distances), PRO_TK_NO_ERROR);  // none as near as 3
  ProArraySizeGet(ids, &n);
  EXPECT_EQ(n, 0);
  ProArrayFree(reinterpret_cast<ProArray*>(&ids));
  ProArrayFree(reinterpret_cast<ProArray*>(&distances));
  ProFeature axis{PRO_FEATURE, plate->FindGroup(top.id)->feature_ids[0], plate_};
  EXPECT_EQ(ProFeatureCutClearancesGet(&axis, 5, &ids, &distances), PRO_TK_E_NOT_FOUND);  // no cut
  EXPECT_EQ(ProFeatureCutClearancesGet(&hole, -1, &ids, &distances), PRO_TK_BAD_INPUTS);

  // Where the top channel runs, carried into a frame 100 higher; and what it shares with the
  // plate: nothing where it was cut, the whole channel with a copy of the plate 50 along x
  // (steel there).
  ProMatrix up = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 100, 1}};
  ProPoint3d box[2];
  ASSERT_EQ(ProFeatureCutOutlineCompute(&hole, up, box), PRO_TK_NO_ERROR);
  EXPECT_NEAR(box[0][0], 6, 1e-6);
  EXPECT_NEAR(box[1][0], 14, 1e-6);
  EXPECT_NEAR(box[1][2], 120, 1e-6);
  ProMatrix same = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ProMatrix beside = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {50, 0, 0, 1}};
  double shared = -1;
  ASSERT_EQ(ProFeatureCutPartVolumeGet(&hole, same, plate_, same, &shared), PRO_TK_NO_ERROR);
  EXPECT_NEAR(shared, 0, 1e-3);
  ASSERT_EQ(ProFeatureCutPartVolumeGet(&hole, same, plate_, beside, &shared), PRO_TK_NO_ERROR);
  EXPECT_NEAR(shared, DrilledVolume(8, 12), 1e-3);
  EXPECT_EQ(ProFeatureCutOutlineCompute(&axis, same, box), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProFeatureCutPartVolumeGet(&axis, same, plate_, same, &shared), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProFeatureCutPartVolumeGet(&hole, same, mold_, same, &shared), PRO_TK_BAD_INPUTS);  // no part
  same[3][0] = std::nan("");
  EXPECT_EQ(ProFeatureCutOutlineCompute(&hole, same, box), PRO_TK_BAD_INPUTS);
}

// A tapped hole: its wall is one hole carrying its thread, M d0 d1 deep, drilled at its tap
// drill d2 deep with a drill point of 118 degrees.
const char* kTapped = R"j({"format": "tarnis-udf 1", "name": "tapped",
  "references": [{"prompt": "point", "kind": "point"}, {"prompt": "face", "kind": "surface"}],
  "dimensions": [{"symbol": "d0", "value": 12, "kind": "diameter"}, {"symbol": "d1", "value": 12},
                 {"symbol": "d2", "value": 16}],
  "features": [{"type": "datum_axis", "name": "TAPPED_AXIS"},
    {"type": "hole", "name": "TAPPED", "dimensions": ["d0", "d1", "d2"],
     "items": [{"type": "surface", "surface": "cylinder", "name": "TAPPED", "at": ["point", "face"], "along": "face",
                "reverse": true, "diameter": "d0",
                "thread": {"diameter": "d0", "depth": "d1", "drill_depth": "max(d1, d2)", "tip_angle": 118}}]}]})j";

// Placed in the plate from its top, the tapped hole is a hole of the part that carries its
// thread as the values of the placement make it (M10 from the caller's d0), its solid the tap
// drill's; the part's file keeps it.
TEST_F(UdfPlacement, ATappedHoleIsOneHoleOfThePartCarryingItsThread) {
  WriteModel("udf/tapped.udf", kTapped);
  host::Model* plate = Plate();
  plate->SetBox({true, {-50, -50, 0}, {50, 50, 20}});
  const double block = 100.0 * 100 * 20;
  Request request = ProbeInPlate();
  request.path = TemplatePath("tapped");
  request.refs = {{L"point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true},
                  {L"face", Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), false}};
  request.dims = {{L"d0", 10.0}};
  ProGroup group{};
  ASSERT_EQ(Create(request, &group), PRO_TK_NO_ERROR);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate).shape), block - DrilledVolume(8.5, 16), 1e-3);
  auto thread_of = [](host::Model* part, solid::HoleThread* thread) {
    const std::vector<host::PartHole> holes = host::HolesOfPart(part);
    return holes.size() == 1 && solid::ThreadOfHole(holes[0].hole, thread);
  };
  solid::HoleThread thread;
  ASSERT_TRUE(thread_of(plate, &thread));
  EXPECT_EQ(thread.designation, "M10");
  EXPECT_DOUBLE_EQ(thread.pitch, 1.5);
  EXPECT_DOUBLE_EQ(thread.depth, 12);
  EXPECT_DOUBLE_EQ(thread.drill_diameter, 8.5);
  EXPECT_DOUBLE_EQ(thread.drill_depth, 16);
  host::Model reread;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*plate), &reread, &error)) << error;
  ASSERT_TRUE(thread_of(&reread, &thread));
  EXPECT_EQ(thread.designation, "M10");
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(&reread).shape), block - DrilledVolume(8.5, 16), 1e-3);
}

// A tapped hole run along a plane: REACH is how far in from the face the hole's axis meets that
// plane (a screw's end face), the thread 5 short of it and the drill 2 short.
TEST_F(UdfPlacement, ATappedHoleAlongAPlaneReachesAsFarAsThePlaneLiesIn) {
  WriteModel("udf/tapped_to.udf", R"j({"format": "tarnis-udf 1", "name": "tapped_to",
    "references": [{"prompt": "point", "kind": "point"}, {"prompt": "face", "kind": "surface"},
                   {"prompt": "end", "kind": "surface"}],
    "dimensions": [{"symbol": "d0", "value": 12, "kind": "diameter"}],
    "features": [{"type": "hole", "name": "TAPPED", "dimensions": ["d0"],
      "items": [{"type": "surface", "surface": "cylinder", "name": "TAPPED", "at": ["point", "face"], "along": "end",
                 "thread": {"diameter": "d0", "depth": "REACH - 5", "drill_depth": "REACH - 2"}}]}]})j");
  host::Model* plate = Plate();
  plate->SetBox({true, {-50, -50, 0}, {50, 50, 20}});
  Request request = ProbeInPlate();
  request.path = TemplatePath("tapped_to");
  request.refs = {{L"point", Select(mold_, PRO_POINT, L"MOLD_PNT", &mold_root_), true},
                  {L"face", Select(plate_, PRO_SURFACE, L"TOP", &plate_path_), false},
                  {L"end", Select(plate_, PRO_SURFACE, L"BOTTOM", &plate_path_), false}};
  request.dims = {{L"d0", 10.0}};
  ProGroup group{};
  ASSERT_EQ(Create(request, &group), PRO_TK_NO_ERROR);
  const std::vector<host::PartHole> holes = host::HolesOfPart(plate);
  ASSERT_EQ(holes.size(), 1u);
  solid::HoleThread thread;
  ASSERT_TRUE(solid::ThreadOfHole(holes[0].hole, &thread));
  EXPECT_EQ(thread.designation, "M10");
  EXPECT_DOUBLE_EQ(thread.depth, 15);
  EXPECT_DOUBLE_EQ(thread.drill_depth, 18);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate).shape), 100.0 * 100 * 20 - kPi * 4.25 * 4.25 * 18, 1e-3);
}

}  // namespace udf_test
