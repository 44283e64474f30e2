#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <ostream>
#include <vector>

#include "host/files/model_file.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"
#include "toolkit/toolkit.h"

namespace toolkit_test {

namespace {

TEST(ToolkitArrays, GrowInsertRemoveAndRefuseForeignBlocks) {
  int* values = nullptr;
  ASSERT_EQ(ProArrayAlloc(0, sizeof(int), 2, reinterpret_cast<ProArray*>(&values)), PRO_TK_NO_ERROR);
  for (int v : {1, 2, 3, 4, 5}) ASSERT_EQ(ProArrayObjectAdd(reinterpret_cast<ProArray*>(&values), -1, 1, &v), 0);
  int zero = 0;
  ASSERT_EQ(ProArrayObjectAdd(reinterpret_cast<ProArray*>(&values), 0, 1, &zero), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProArrayObjectRemove(reinterpret_cast<ProArray*>(&values), 2, 2), PRO_TK_NO_ERROR);
  int size = 0;
  ASSERT_EQ(ProArraySizeGet(values, &size), PRO_TK_NO_ERROR);
  ASSERT_EQ(size, 4);
  EXPECT_EQ(std::vector<int>(values, values + size), (std::vector<int>{0, 1, 4, 5}));
  EXPECT_EQ(ProArrayObjectAdd(reinterpret_cast<ProArray*>(&values), 9, 1, &zero), PRO_TK_BAD_INPUTS);

  int local[4] = {};
  EXPECT_EQ(ProArraySizeGet(local, &size), PRO_TK_BAD_INPUTS);
  ProArray freed = values;
  ASSERT_EQ(ProArrayFree(reinterpret_cast<ProArray*>(&values)), PRO_TK_NO_ERROR);
  EXPECT_EQ(values, nullptr);
  EXPECT_EQ(ProArrayFree(&freed), PRO_TK_BAD_INPUTS);  // freed twice
}

const char* kPlate = R"({
  "format": "tarnis-model 1", "name": "plate", "type": "part",
  "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "CORE"}],
  "features": [
    {"id": 1, "type": "datum_plane", "name": "RIGHT"},
    {"id": 3, "type": "datum_point", "name": "PNT", "status": "suppressed",
     "items": [{"id": 4, "type": "point", "name": "P0"}, {"id": 5, "type": "point", "name": "P1"}]},
    {"id": 7, "type": "csys", "name": "CS",
     "parameters": [{"name": "PARTPREFIX", "type": "string", "value": "P1"},
                    {"name": "QTY", "type": "integer", "value": 2}]},
    {"id": 9, "type": "protrusion", "name": "BODY"}
  ],
  "dimensions": [{"id": 20, "symbol": "d0", "value": 150, "feature": 9},
                 {"id": 21, "symbol": "d1", "value": 25, "feature": 9, "reldriven": true},
                 {"id": 22, "symbol": "d0", "value": 8, "feature": 9, "kind": "diameter"}]
})";

class Toolkit : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("plate.prt", kPlate);
    ASSERT_EQ(ProMdlRetrieve(L"plate.prt", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
  }
  ProMdl plate_ = nullptr;
};

TEST_F(Toolkit, ParametersOnAModelAndOnAFeature) {
  ProModelitem owner;
  ASSERT_EQ(ProModelitemInit(plate_, 7, PRO_FEATURE, &owner), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProModelitemInit(plate_, 8, PRO_FEATURE, &owner), PRO_TK_E_NOT_FOUND);
  ASSERT_EQ(ProModelitemInit(plate_, 7, PRO_FEATURE, &owner), PRO_TK_NO_ERROR);

  ProParameter param;
  ProParamvalue value;
  ASSERT_EQ(ProParameterInit(&owner, L"partprefix", &param), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProParameterValueGet(&param, &value), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.type, PRO_PARAM_STRING);
  EXPECT_EQ(std::wstring(value.value.s_val), L"P1");
  EXPECT_EQ(ProParameterInit(&owner, L"MISSING", &param), PRO_TK_E_NOT_FOUND);

  // A parameter keeps its type.
  ASSERT_EQ(ProParameterInit(&owner, L"QTY", &param), PRO_TK_NO_ERROR);
  value.type = PRO_PARAM_STRING;
  std::wcscpy(value.value.s_val, L"3");
  EXPECT_EQ(ProParameterValueSet(&param, &value), PRO_TK_BAD_INPUTS);
  value.type = PRO_PARAM_INTEGER;
  value.value.i_val = 3;
  EXPECT_EQ(ProParameterValueSet(&param, &value), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProParameterValueGet(&param, &value), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.value.i_val, 3);

  ProModelitem model_item;
  ASSERT_EQ(ProMdlToModelitem(plate_, &model_item), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProParameterInit(&model_item, L"DESCRIPTION", &param), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProParameterInit(&model_item, L"PARTPREFIX", &param), PRO_TK_E_NOT_FOUND);  // only on feature 7
  value.type = PRO_PARAM_STRING;
  std::wcscpy(value.value.s_val, L"x");
  EXPECT_EQ(ProParameterCreate(&model_item, L"DESCRIPTION", &value, &param), PRO_TK_E_FOUND);
  EXPECT_EQ(ProParameterCreate(&model_item, L"BAD NAME", &value, &param), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProParameterCreate(&model_item, L"NEWONE", &value, &param), PRO_TK_NO_ERROR);
}

TEST_F(Toolkit, DimensionsVisitInFileOrderAndRefuseWhatARelationDrives) {
  struct Seen {
    std::vector<std::wstring> symbols;
    std::vector<int> ids;
  } seen;
  auto action = [](ProDimension* d, ProError, ProAppData data) -> ProError {
    ProName symbol;
    ProDimensionSymbolGet(d, symbol);
    static_cast<Seen*>(data)->symbols.push_back(symbol);
    static_cast<Seen*>(data)->ids.push_back(d->id);
    return PRO_TK_NO_ERROR;
  };
  ASSERT_EQ(ProSolidDimensionVisit(plate_, PRO_B_FALSE, action, nullptr, &seen), PRO_TK_NO_ERROR);
  EXPECT_EQ(seen.symbols, (std::vector<std::wstring>{L"d0", L"d1", L"d0"}));

  ProDimension d0{PRO_DIMENSION, 20, plate_}, d1{PRO_DIMENSION, 21, plate_}, dia{PRO_DIMENSION, 22, plate_};
  ProBoolean driven = PRO_B_FALSE;
  ASSERT_EQ(ProDimensionIsReldriven(&d1, &driven), PRO_TK_NO_ERROR);
  EXPECT_TRUE(driven);
  EXPECT_EQ(ProDimensionValueSet(&d1, 30), PRO_TK_BAD_CONTEXT);
  // A negative length flips the direction and keeps the size.
  ASSERT_EQ(ProDimensionValueSet(&d0, -120), PRO_TK_NO_ERROR);
  double value = 0;
  ProDimensionValueGet(&d0, &value);
  EXPECT_DOUBLE_EQ(value, 120);
  EXPECT_EQ(ProDimensionValueSet(&dia, -3), PRO_TK_BAD_INPUTS);
  // Nor is a diameter thinner than the modeller's smallest length, 0.01 mm, one it can build.
  EXPECT_EQ(ProDimensionValueSet(&dia, 0.005), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProDimensionValueSet(&dia, 0.01), PRO_TK_NO_ERROR);
}

// The host keeps which way a length points: a negative value turns it, a second one turns it
// back, a positive one leaves the side alone; the side is saved with the model.
TEST_F(Toolkit, TheSideOfALengthIsKeptAndSaved) {
  ProDimension d0{PRO_DIMENSION, 20, plate_}, dia{PRO_DIMENSION, 22, plate_};
  auto flipped = [](ProDimension* d) {
    ProBoolean value = PRO_B_FALSE;
    EXPECT_EQ(ProDimensionFlippedGet(d, &value), PRO_TK_NO_ERROR);
    return value == PRO_B_TRUE;
  };
  EXPECT_FALSE(flipped(&d0));
  ASSERT_EQ(ProDimensionValueSet(&d0, -40), PRO_TK_NO_ERROR);
  EXPECT_TRUE(flipped(&d0));
  ASSERT_EQ(ProDimensionValueSet(&d0, 40), PRO_TK_NO_ERROR);
  EXPECT_TRUE(flipped(&d0));
  ASSERT_EQ(ProDimensionValueSet(&d0, -40), PRO_TK_NO_ERROR);
  EXPECT_FALSE(flipped(&d0));
  ASSERT_EQ(ProDimensionValueSet(&d0, -40), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlSave(plate_), PRO_TK_NO_ERROR);
  session().Reset();
  ASSERT_EQ(ProMdlRetrieve(L"plate.prt", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
  d0.owner = dia.owner = plate_;
  EXPECT_TRUE(flipped(&d0));
  EXPECT_FALSE(flipped(&dia));
  ProDimension missing{PRO_DIMENSION, 99, plate_};
  ProBoolean value = PRO_B_FALSE;
  EXPECT_EQ(ProDimensionFlippedGet(&missing, &value), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProDimensionFlippedGet(&d0, nullptr), PRO_TK_BAD_INPUTS);
}

TEST_F(Toolkit, FeatureVisitsFilterAndEndOnAnActionStatus) {
  std::vector<int> ids;
  auto collect = [](ProFeature* f, ProError, ProAppData data) -> ProError {
    static_cast<std::vector<int>*>(data)->push_back(f->id);
    return f->id == 7 ? PRO_TK_E_FOUND : PRO_TK_NO_ERROR;
  };
  auto active = [](ProFeature* f, ProAppData) -> ProError {
    ProFeatStatus status;
    ProFeatureStatusGet(f, &status);
    return status == PRO_FEAT_ACTIVE ? PRO_TK_NO_ERROR : PRO_TK_CONTINUE;
  };
  EXPECT_EQ(ProSolidFeatVisit(plate_, collect, active, &ids), PRO_TK_E_FOUND);
  EXPECT_EQ(ids, (std::vector<int>{1, 7}));

  ProFeature points{PRO_FEATURE, 3, plate_};
  std::vector<int> items;
  auto add = [](ProGeomitem* item, ProError, ProAppData data) -> ProError {
    static_cast<std::vector<int>*>(data)->push_back(item->id);
    return PRO_TK_NO_ERROR;
  };
  EXPECT_EQ(ProFeatureGeomitemVisit(&points, PRO_POINT, add, nullptr, &items), PRO_TK_NO_ERROR);
  EXPECT_EQ(items, (std::vector<int>{4, 5}));
  EXPECT_EQ(ProFeatureGeomitemVisit(&points, PRO_QUILT, add, nullptr, &items), PRO_TK_E_NOT_FOUND);
}

// An action that deletes the feature it is handed and asks about it, and about the feature
// that now stands where it stood, gets the answers of the list as it is then; one that visits
// the model again before asking about its own feature gets that feature's.
std::pair<ProError, ProFeattype> FeatureTypeOf(ProMdl owner, int id) {
  ProFeature feature{PRO_FEATURE, id, owner};
  ProFeattype type = -1;
  const ProError status = ProFeatureTypeGet(&feature, &type);
  return {status, type};
}

TEST_F(Toolkit, AFeatureVisitsQuestionsFollowWhatItsActionDeletes) {
  struct Asked {
    std::vector<int> visited;
    std::vector<std::pair<ProError, ProFeattype>> answers;
  } asked;
  auto act = [](ProFeature* f, ProError, ProAppData data) -> ProError {
    auto* asked = static_cast<Asked*>(data);
    asked->visited.push_back(f->id);
    if (f->id == 1) {
      int id = 1;
      EXPECT_EQ(ProFeatureDelete(static_cast<ProSolid>(f->owner), &id, 1, nullptr, 0), PRO_TK_NO_ERROR);
      asked->answers.push_back(FeatureTypeOf(f->owner, 1));
      asked->answers.push_back(FeatureTypeOf(f->owner, 3));
    } else if (f->id == 7) {
      auto none = [](ProFeature*, ProError, ProAppData) -> ProError { return PRO_TK_NO_ERROR; };
      EXPECT_EQ(ProSolidFeatVisit(static_cast<ProSolid>(f->owner), none, nullptr, nullptr), PRO_TK_NO_ERROR);
      asked->answers.push_back(FeatureTypeOf(f->owner, 7));
    }
    return PRO_TK_NO_ERROR;
  };
  const auto point = FeatureTypeOf(plate_, 3), csys = FeatureTypeOf(plate_, 7);
  ASSERT_EQ(point.first, PRO_TK_NO_ERROR);
  ASSERT_EQ(csys.first, PRO_TK_NO_ERROR);
  ASSERT_NE(point.second, csys.second);
  EXPECT_EQ(ProSolidFeatVisit(static_cast<ProSolid>(plate_), act, nullptr, &asked), PRO_TK_NO_ERROR);
  EXPECT_EQ(asked.visited, (std::vector<int>{1, 3, 7, 9}));
  ASSERT_EQ(asked.answers.size(), 3u);
  EXPECT_EQ(asked.answers[0].first, PRO_TK_BAD_INPUTS);  // deleted
  EXPECT_EQ(asked.answers[1], point);
  EXPECT_EQ(asked.answers[2], csys);
}

// What a visit answers of each feature (kept by the model while its revision stays) against
// the features themselves, after each write in turn; and while a visit runs, after its action
// writes a feature still to come.
struct SeenFeature {
  int id, type, status;
  bool operator==(const SeenFeature& o) const { return id == o.id && type == o.type && status == o.status; }
};
std::ostream& operator<<(std::ostream& out, const SeenFeature& f) {
  return out << "{" << f.id << ", " << f.type << ", " << f.status << "}";
}
struct FeatureVisit {
  std::vector<SeenFeature> seen;
  std::function<void(int)> during;  // called with each feature's id before it is asked about
};
std::vector<SeenFeature> FeaturesVisited(ProMdl model, const std::function<void(int)>& during = {}) {
  FeatureVisit visit{{}, during};
  auto act = [](ProFeature* f, ProError, ProAppData data) -> ProError {
    auto* visit = static_cast<FeatureVisit*>(data);
    if (visit->during) visit->during(f->id);
    ProFeattype type = -1;
    ProFeatStatus status = PRO_FEAT_UNREGENERATED;
    EXPECT_EQ(ProFeatureTypeGet(f, &type), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProFeatureStatusGet(f, &status), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProFeatureStatusGet(f, nullptr), PRO_TK_BAD_INPUTS);
    visit->seen.push_back({f->id, type, static_cast<int>(status)});
    return PRO_TK_NO_ERROR;
  };
  EXPECT_EQ(ProSolidFeatVisit(static_cast<ProSolid>(model), act, nullptr, &visit), PRO_TK_NO_ERROR);
  return visit.seen;
}
std::vector<SeenFeature> FeaturesAsTheyAre(const host::Model& model) {
  std::vector<SeenFeature> features;
  for (const auto& f : model.features()) features.push_back({f->id, f->type, static_cast<int>(f->status)});
  return features;
}

TEST_F(Toolkit, AFeatureVisitAnswersAsTheFeaturesAreAfterEveryWrite) {
  host::Model& plate = *reinterpret_cast<host::Model*>(plate_);
  auto status_of = [&](int id, host::FeatureStatus status) {
    plate.SetFeatureStatus(id, status);
  };
  struct Step {
    const char* write;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"none", [] {}},
      {"a status", [&] { status_of(3, host::FeatureStatus::Active); }},
      {"a feature added at the end", [&] { plate.AddFeature(host::feature_type::kCut, "CUT"); }},
      {"a feature deleted", [&] { int id = 7; ASSERT_EQ(ProFeatureDelete(static_cast<ProSolid>(plate_), &id, 1, nullptr, 0), PRO_TK_NO_ERROR); }},
      {"a value alone", [&] { plate.SetDimensionValue(plate.dimensions()[0], 160, plate.dimensions()[0].flipped); }},
      {"a regeneration", [&] { ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(plate_), 0), PRO_TK_NO_ERROR); }},
      {"features reordered", [&] { plate.MoveFeature(plate.features()[1]->id, 0); }},
      {"a status while a visit runs",
       [&] { FeaturesVisited(plate_, [&](int id) { if (id == plate.features().front()->id) status_of(9, host::FeatureStatus::Suppressed); }); }},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(FeaturesVisited(plate_), FeaturesAsTheyAre(plate)) << "after " << step.write;
    EXPECT_EQ(FeaturesVisited(plate_), FeaturesAsTheyAre(plate)) << "asked again after " << step.write;
  }
  // An action that writes a feature the visit has still to hand over: that feature is asked about
  // as it is then.
  std::vector<SeenFeature> expected = FeaturesAsTheyAre(plate);
  for (SeenFeature& f : expected)
    if (f.id == 9) f.status = static_cast<int>(host::FeatureStatus::Active);
  EXPECT_EQ(FeaturesVisited(plate_, [&](int id) { if (id == plate.features().front()->id) status_of(9, host::FeatureStatus::Active); }),
            expected);
  // And one that writes the feature it is handed, before it asks about it.
  for (SeenFeature& f : expected)
    if (f.id == 9) f.status = static_cast<int>(host::FeatureStatus::Suppressed);
  EXPECT_EQ(FeaturesVisited(plate_, [&](int id) { if (id == 9) status_of(9, host::FeatureStatus::Suppressed); }), expected);
  // And one that visits the model again at every feature before it asks (as a search enters each
  // component): the visit inside leaves the one around it at the feature it stood at.
  EXPECT_EQ(FeaturesVisited(plate_, [&](int) { EXPECT_EQ(FeaturesVisited(plate_), expected); }), expected);
}

TEST_F(Toolkit, ModelsAreFoundRenamedAndReportedAsTheHostDoes) {
  ProMdl found = nullptr;
  EXPECT_EQ(ProMdlInit(L"PLATE", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(found, plate_);
  EXPECT_EQ(ProMdlInit(L"plate.prt", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlInit(L"plate", PRO_MDL_ASSEMBLY, &found), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProMdlCurrentGet(&found), PRO_TK_BAD_CONTEXT);  // nothing shown yet
  ASSERT_EQ(ProMdlDisplay(plate_), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlCurrentGet(&found), PRO_TK_NO_ERROR);
  ProName name;
  ASSERT_EQ(ProMdlRename(plate_, L"p1_plate"), PRO_TK_NO_ERROR);
  ProMdlNameGet(plate_, name);
  EXPECT_EQ(std::wstring(name), L"P1_PLATE");
  EXPECT_EQ(ProMdlRename(plate_, L"a_name_that_is_longer_than_31_chars"), PRO_TK_BAD_INPUTS);
  ProModelitem item;
  ASSERT_EQ(ProModelitemByNameInit(plate_, PRO_POINT, L"p1", &item), PRO_TK_NO_ERROR);
  EXPECT_EQ(item.id, 5);
  EXPECT_EQ(ProMdlTypeGet(reinterpret_cast<ProMdl>(&item), nullptr), PRO_TK_BAD_INPUTS);
}

// A template retrieved by its full system path, written with "\\" as the add-in writes
// paths: the assembly and its components come from its own folder; a second template of
// the same name from another folder is the model already in session.
TEST_F(Toolkit, ATemplateIsRetrievedByItsFullPathWithItsComponents) {
  WriteModel("install/mold_1/0_mold.asm", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "assembly",
      "features": [{"id": 10, "type": "component", "component": {"model": "0_ref.prt"}}]})");
  WriteModel("install/mold_1/0_ref.prt", R"({"format": "tarnis-model 1", "name": "0_ref", "type": "part"})");
  WriteModel("install/mold_2/0_mold.asm", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "assembly"})");
  std::string root = work().path() + "/install";
  for (char& c : root)
    if (c == '/') c = '\\';
  ProMdl first = nullptr, second = nullptr, current = nullptr;
  EXPECT_EQ(ProMdlCurrentGet(&current), PRO_TK_BAD_CONTEXT);  // a new project: nothing shown
  ASSERT_EQ(ProMdlRetrieve(win32::Utf8ToWide(root + "\\mold_1\\0_mold.asm").c_str(), PRO_MDL_ASSEMBLY, &first),
            PRO_TK_NO_ERROR);
  EXPECT_NE(session().FindModelByName("0_ref"), nullptr);
  ASSERT_EQ(ProMdlRetrieve(win32::Utf8ToWide(root + "\\mold_2\\0_mold.asm").c_str(), PRO_MDL_ASSEMBLY, &second),
            PRO_TK_NO_ERROR);
  EXPECT_EQ(second, first);
  EXPECT_EQ(ProMdlRetrieve(win32::Utf8ToWide(root + "\\mold_3\\1_mold.asm").c_str(), PRO_MDL_ASSEMBLY, &second),
            PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProMdlCurrentGet(&current), PRO_TK_BAD_CONTEXT);  // retrieving shows nothing
}

// A part retrieved by its full path is known to the session by its bare name afterwards:
// ProMdlInit finds it as "name.prt" or "name", not by its path; its dimensions are set by
// symbol and every regeneration is counted.
TEST_F(Toolkit, APartRetrievedByPathIsFoundByItsBareNameAndRegenerated) {
  WriteModel("install/mold_model/common/b_plate.prt", R"({"format": "tarnis-model 1", "name": "b_plate",
      "type": "part", "features": [{"id": 9, "type": "protrusion", "name": "PLATE"}],
      "dimensions": [{"id": 20, "symbol": "d0", "value": 60, "feature": 9},
                     {"id": 21, "symbol": "d3", "value": 0, "feature": 9}]})");
  std::string path = work().path() + "/install/mold_model/common/b_plate.prt";
  for (char& c : path)
    if (c == '/') c = '\\';
  ProMdl retrieved = nullptr, found = nullptr;
  EXPECT_EQ(ProMdlInit(L"b_plate.prt", PRO_MDL_PART, &found), PRO_TK_E_NOT_FOUND);  // not in session yet
  ASSERT_EQ(ProMdlRetrieve(win32::Utf8ToWide(path).c_str(), PRO_MDL_PART, &retrieved), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"b_plate.prt", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(found, retrieved);
  EXPECT_EQ(ProMdlInit(L"B_PLATE", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlInit(win32::Utf8ToWide(path).c_str(), PRO_MDL_PART, &found), PRO_TK_BAD_INPUTS);  // a path
  ProDimension* dims = nullptr;
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProDimension), 1, reinterpret_cast<ProArray*>(&dims)), PRO_TK_NO_ERROR);
  auto add = [](ProDimension* d, ProError, ProAppData data) -> ProError {
    return ProArrayObjectAdd(reinterpret_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, d);
  };
  ASSERT_EQ(ProSolidDimensionVisit(static_cast<ProSolid>(retrieved), PRO_B_FALSE, add, nullptr, &dims),
            PRO_TK_NO_ERROR);
  ASSERT_EQ(ProDimensionValueSet(&dims[1], 90), PRO_TK_NO_ERROR);
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  const host::Model* model = session().FindModelByName("b_plate");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->dimensions()[1].symbol, "d3");
  EXPECT_DOUBLE_EQ(model->dimensions()[1].value, 90);
  EXPECT_EQ(model->regenerations(), 0);
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(retrieved), 0), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(retrieved), 0), PRO_TK_NO_ERROR);
  EXPECT_EQ(model->regenerations(), 2);
}

// A format and a manufacturing model are retrieved by name like any model; the model data
// names where a model came from, and a backup whose path is one blank goes to the working
// folder, leaving the session as it was.
TEST_F(Toolkit, FormatsAndManufacturingModelsAreRetrievedAndBackedUp) {
  WriteModel("install/bom.frm", R"({"format": "tarnis-model 1", "name": "bom", "type": "format"})");
  WriteModel("0_mold.mfg", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "manufacturing"})");
  ProMdl format = nullptr, mfg = nullptr;
  ASSERT_EQ(ProMdlRetrieve(win32::Utf8ToWide(work().path() + "/install/bom.frm").c_str(), PRO_MDL_DWGFORM, &format),
            PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlRetrieve(L"0_mold.MFG", PRO_MDL_MFG, &mfg), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlRetrieve(L"bom.frm", PRO_MDL_DRAWING, &mfg), PRO_TK_E_NOT_FOUND);
  ProMdldata data;
  ASSERT_EQ(ProMdlDataGet(format, &data), PRO_TK_NO_ERROR);
  EXPECT_EQ(std::wstring(data.name), L"BOM");
  EXPECT_EQ(std::wstring(data.type), L"FRM");
  EXPECT_EQ(win32::WideToUtf8(data.path), work().path() + "/install");
  std::wcscpy(data.path, L" ");
  ASSERT_EQ(ProMdlBackup(format, &data), PRO_TK_NO_ERROR);
  EXPECT_TRUE(work().Exists("bom.frm"));
  EXPECT_EQ(session().FindModel("bom", host::ModelType::Format)->source_folder, work().path() + "/install");
  std::wcscpy(data.path, L"no_such_folder");
  EXPECT_EQ(ProMdlBackup(format, &data), PRO_TK_INVALID_DIR);
  ASSERT_EQ(ProMdlRename(mfg, L"p1_0_mold"), PRO_TK_NO_ERROR);
  EXPECT_NE(session().FindModel("P1_0_MOLD", host::ModelType::Manufacturing), nullptr);
}

// A part and an assembly of one name are two models: each is found, renamed and saved by
// its type, the other staying as it was.
TEST_F(Toolkit, APartAndAnAssemblyOfOneNameAreKeptApart) {
  WriteModel("strap.asm", R"({"format": "tarnis-model 1", "name": "strap", "type": "assembly",
      "features": [{"id": 10, "type": "component", "component": {"model": "strap.prt"}}]})");
  WriteModel("strap.prt", R"({"format": "tarnis-model 1", "name": "strap", "type": "part"})");
  ProMdl assembly = nullptr, part = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"strap.asm", PRO_MDL_ASSEMBLY, &assembly), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlRetrieve(L"strap.prt", PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
  EXPECT_NE(assembly, part);
  ASSERT_EQ(ProMdlRename(part, L"p1_strap"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlRename(assembly, L"p1_strap"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlSave(assembly), PRO_TK_NO_ERROR);
  EXPECT_TRUE(work().Exists("p1_strap.asm"));
  EXPECT_TRUE(work().Exists("p1_strap.prt"));
  ProMdl found = nullptr;
  ASSERT_EQ(ProMdlInit(L"p1_strap", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_EQ(found, part);
  // The old name is free: retrieving it loads the file again, a model of its own.
  ASSERT_EQ(ProMdlRetrieve(L"strap.prt", PRO_MDL_PART, &found), PRO_TK_NO_ERROR);
  EXPECT_NE(found, part);
}

// A drawing brings the models it shows into session, follows their renames and saves them.
TEST_F(Toolkit, ADrawingShowsItsModelsAndSavesThem) {
  WriteModel("install/base.drw", R"({"format": "tarnis-model 1", "name": "base", "type": "drawing",
      "models": ["base.asm"]})");
  WriteModel("install/base.asm", R"({"format": "tarnis-model 1", "name": "base", "type": "assembly"})");
  ProMdl drawing = nullptr, shown = nullptr;
  ASSERT_EQ(ProMdlRetrieve(win32::Utf8ToWide(work().path() + "/install/base.drw").c_str(), PRO_MDL_DRAWING, &drawing),
            PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlInit(L"base", PRO_MDL_ASSEMBLY, &shown), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlErase(shown), PRO_TK_E_IN_USE);
  ASSERT_EQ(ProMdlRename(shown, L"p1_base"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlRename(drawing, L"p1_base"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlSave(drawing), PRO_TK_NO_ERROR);
  EXPECT_TRUE(work().Exists("p1_base.asm"));
  EXPECT_NE(work().ReadFile("p1_base.drw").find("\"p1_base.asm\""), std::string::npos);
  WriteModel("lost.drw", R"({"format": "tarnis-model 1", "name": "lost", "type": "drawing", "models": ["gone.prt"]})");
  EXPECT_EQ(ProMdlRetrieve(L"lost.drw", PRO_MDL_DRAWING, &drawing), PRO_TK_E_NOT_FOUND);
}

TEST_F(Toolkit, WindowsCountActivations) {
  int window = -1;
  ASSERT_EQ(ProWindowCurrentGet(&window), PRO_TK_NO_ERROR);
  EXPECT_EQ(window, 0);
  EXPECT_EQ(ProWindowActivate(window), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProWindowActivate(42), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(session().CurrentWindow()->activations, 1);

  // A window made for a model is the current one; the current window can be set back.
  int made = -1;
  ASSERT_EQ(ProObjectwindowCreate(L"plate", PRO_PART, &made), PRO_TK_NO_ERROR);
  ProMdl current = nullptr;
  ASSERT_EQ(ProMdlCurrentGet(&current), PRO_TK_NO_ERROR);
  EXPECT_EQ(current, plate_);
  ASSERT_EQ(ProWindowCurrentSet(0), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMdlCurrentGet(&current), PRO_TK_BAD_CONTEXT);
  EXPECT_EQ(ProWindowCurrentSet(42), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(ProWindowCurrentSet(made), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().CurrentWindow()->id, made);
  EXPECT_EQ(ProObjectwindowCreate(L"plate", PRO_ASSEMBLY, &made), PRO_TK_E_NOT_FOUND);
}

}  // namespace

// A template retrieved by its path, prepared and renamed, leaves its name free: retrieving
// the path again gives a fresh copy with the template's own values, and the prepared one
// keeps what was set on it.
TEST_F(Toolkit, ATemplateRetrievedAgainAfterItsCopyWasRenamedIsAFreshCopy) {
  WriteModel("tpl/pin.prt", R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d4", "value": 100, "feature": 1}]})");
  ProMdl first = nullptr, again = nullptr, fresh = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"tpl\\pin.prt", PRO_MDL_PART, &first), PRO_TK_NO_ERROR);
  ProDimension d4{PRO_DIMENSION, 2, first};
  ASSERT_EQ(ProDimensionValueSet(&d4, 181), PRO_TK_NO_ERROR);
  // Before the rename the path gives the prepared copy itself.
  ASSERT_EQ(ProMdlRetrieve(L"tpl\\pin.prt", PRO_MDL_PART, &again), PRO_TK_NO_ERROR);
  EXPECT_EQ(again, first);
  ASSERT_EQ(ProMdlRename(first, L"p1_ejp3_1"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMdlRetrieve(L"tpl\\pin.prt", PRO_MDL_PART, &fresh), PRO_TK_NO_ERROR);
  EXPECT_NE(fresh, first);
  double value = 0;
  ProDimension fresh_d4{PRO_DIMENSION, 2, fresh};
  ASSERT_EQ(ProDimensionValueGet(&fresh_d4, &value), PRO_TK_NO_ERROR);
  EXPECT_EQ(value, 100);
  ASSERT_EQ(ProDimensionValueGet(&d4, &value), PRO_TK_NO_ERROR);
  EXPECT_EQ(value, 181);
  ProName name;
  ProMdlNameGet(fresh, name);
  EXPECT_EQ(std::wstring(name), L"PIN");
}

TEST_F(Toolkit, AFeatureIsFoundByItsId) {
  ProFeature feature;
  ASSERT_EQ(ProFeatureInit(plate_, 7, &feature), PRO_TK_NO_ERROR);
  EXPECT_EQ(feature.type, PRO_FEATURE);
  EXPECT_EQ(feature.id, 7);
  EXPECT_EQ(feature.owner, plate_);
  EXPECT_EQ(ProFeatureInit(plate_, 4, &feature), PRO_TK_E_NOT_FOUND);  // an item, not a feature
  EXPECT_EQ(ProFeatureInit(plate_, 99, &feature), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProFeatureInit(nullptr, 7, &feature), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProFeatureInit(plate_, 7, nullptr), PRO_TK_BAD_INPUTS);
}

// A feature or an item is named anew as the designer types a name; a name no model file could
// read back (a control character in it, too long, empty) is refused and the old name stays.
TEST_F(Toolkit, AnItemIsNamedAnewOnlyByANameItsFileReadsBack) {
  ProModelitem feature, point;
  ASSERT_EQ(ProModelitemInit(plate_, 7, PRO_FEATURE, &feature), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProModelitemInit(plate_, 4, PRO_POINT, &point), PRO_TK_NO_ERROR);
  for (const wchar_t* name : {L"TWO\nLINES", L"TAB\tBED", L"", L"A_NAME_OF_THIRTY_TWO_CHARACTERS_"}) {
    EXPECT_EQ(ProModelitemNameSet(&feature, name), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(ProModelitemNameSet(&point, name), PRO_TK_BAD_INPUTS);
  }
  EXPECT_EQ(ProModelitemNameSet(&feature, L"frame"), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProModelitemNameSet(&point, L"corner"), PRO_TK_NO_ERROR);
  host::Model* model = toolkit::ModelOf(plate_);
  EXPECT_EQ(model->FindFeature(7)->name, "FRAME");
  std::string text, error;
  ASSERT_TRUE(host::SerializeModel(*model, &text, &error)) << error;
  host::Model again;
  ASSERT_TRUE(host::ParseModel(text, &again, &error)) << error;
  EXPECT_EQ(again.FindFeature(3)->items[0].name, "CORNER");
}

}  // namespace toolkit_test
