/*
 * Runs the feature-visit helpers, the selection and component-path helpers and the message
 * functions against a session with small models written as JSON. The visit tests share one
 * assembly, retrieved in the set-up, whose mix of active, suppressed, nested and repeated features
 * decides what each filter and collector may return. Results come back in ProArrays that the
 * caller frees, so each test releases what it received. The message tests need no model and read
 * the session's message area and window counters instead.
 */
#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "support/session_fixture.h"

namespace visits_test {

namespace {

// top.asm: a part placed twice, an active sub-assembly (one part active, one suppressed),
// a suppressed sub-assembly, an active and a suppressed datum, two quilt features.
class Visits : public testing_support::SessionTest {
 protected:
  // The parts and sub-assemblies are written before top.asm is retrieved, so the files its
  // components name already exist in the working folder.
  void SetUp() override {
    SessionTest::SetUp();
    auto part = [&](const char* name) {
      WriteModel(std::string(name) + ".prt",
                 R"({"format": "tarnis-model 1", "type": "part", "name": ")" + std::string(name) + "\"}");
    };
    part("pin");
    part("plate");
    part("bush");
    part("hidden");
    WriteModel("sub.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "sub", "features": [
      {"id": 1, "type": "component", "component": {"model": "plate.prt"}},
      {"id": 2, "type": "component", "status": "suppressed", "component": {"model": "bush.prt"}}]})");
    WriteModel("off.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "off", "features": [
      {"id": 1, "type": "component", "component": {"model": "hidden.prt"}}]})");
    WriteModel("top.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "top", "features": [
      {"id": 1, "type": "datum_plane", "name": "ACTIVE_DTM"},
      {"id": 2, "type": "datum_plane", "name": "OFF_DTM", "status": "suppressed"},
      {"id": 10, "type": "component", "component": {"model": "pin.prt"}},
      {"id": 11, "type": "component", "component": {"model": "sub.asm"}},
      {"id": 12, "type": "component", "status": "suppressed", "component": {"model": "off.asm"}},
      {"id": 13, "type": "component", "component": {"model": "pin.prt"}},
      {"id": 20, "type": "datum_quilt", "name": "CUT_QUILT", "items": [{"id": 21, "type": "quilt"}]},
      {"id": 22, "type": "datum_quilt", "name": "CUT_QUILT", "items": [{"id": 23, "type": "quilt"}, {"id": 24, "type": "quilt"}]},
      {"id": 25, "type": "datum_point", "name": "PNTS", "items": [{"id": 26, "type": "point"}, {"id": 27, "type": "point"}]}
    ]})");
    ASSERT_EQ(ProMdlRetrieve(L"top.asm", PRO_MDL_ASSEMBLY, &top_), PRO_TK_NO_ERROR);
  }

  // Reads the names through the toolkit, which gives them in upper case: "pin.prt" is expected as
  // "PIN". A size query that fails leaves n at 0 and the list empty.
  std::vector<std::string> Names(ProMdl* models) {
    int n = 0;
    ProArraySizeGet(models, &n);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      ProName name;
      ProMdlNameGet(models[i], name);
      names.push_back(FromWide(name));
    }
    return names;
  }

  ProMdl top_ = nullptr;
};

TEST_F(Visits, PartsAreCollectedBelowActiveComponentsOnly) {
  ProMdl* parts = nullptr;
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProMdl), 1, reinterpret_cast<ProArray*>(&parts)), PRO_TK_NO_ERROR);
  // The address of the array variable is passed, not the array, because adding an element may move
  // a ProArray and the visit has to store the new pointer. Feature 10 gives PIN, 11 leads into
  // sub.asm and gives PLATE, 12 is filtered out before hidden.prt is reached, and 13 gives PIN
  // again, so repeats are kept in feature order.
  ProSolidFeatVisit(top_, AddPartsRecursive, FilterActiveCompFeat, &parts);
  // The pin twice; the suppressed bush and everything under the suppressed assembly left out.
  EXPECT_EQ(Names(parts), (std::vector<std::string>{"PIN", "PLATE", "PIN"}));
  ProArrayFree(reinterpret_cast<ProArray*>(&parts));

  ProMdl* subs = nullptr;
  ProArrayAlloc(0, sizeof(ProMdl), 1, reinterpret_cast<ProArray*>(&subs));
  ProSolidFeatVisit(top_, AddSubassembliesRecursive, FilterActiveCompFeat, &subs);
  EXPECT_EQ(Names(subs), (std::vector<std::string>{"SUB"}));
  ProArrayFree(reinterpret_cast<ProArray*>(&subs));
}

// Feature 2 drops out as suppressed, 10, 11 and 13 as components, and 12 on both counts, which
// leaves 1, 20, 22 and 25.
TEST_F(Visits, NonComponentFilterVisitsOnlyActiveFeatures) {
  ProFeature* features = nullptr;
  ProArrayAlloc(0, sizeof(ProFeature), 1, reinterpret_cast<ProArray*>(&features));
  ProSolidFeatVisit(top_, AppendVisitedFeature, FilterActiveNonCompFeat, &features);
  int n = 0;
  ProArraySizeGet(features, &n);
  std::vector<int> ids;
  for (int i = 0; i < n; ++i) ids.push_back(features[i].id);
  EXPECT_EQ(ids, (std::vector<int>{1, 20, 22, 25}));
  ProArrayFree(reinterpret_cast<ProArray*>(&features));
}

// A collector allocates the array itself, so the caller passes only a pointer variable and frees
// it after success. When the feature has no item of the wanted type the answer is
// PRO_TK_E_NOT_FOUND and the variable is null, so there is nothing to free. A null output address
// is refused as bad input.
TEST_F(Visits, CollectorsFillNewArraysOrLeaveTheVariableCleared) {
  ProFeature points{PRO_FEATURE, 25, top_}, datum{PRO_FEATURE, 1, top_};
  ProGeomitem* items = nullptr;
  ASSERT_EQ(CollectFeaturePoints(&points, &items), PRO_TK_NO_ERROR);
  int n = 0;
  ProArraySizeGet(items, &n);
  EXPECT_EQ(n, 2);
  ProArrayFree(reinterpret_cast<ProArray*>(&items));

  EXPECT_EQ(CollectFeatureQuilts(&datum, &items), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(CollectFeatureCsys(&datum, &items), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(CollectFeaturePoints(&points, nullptr), PRO_TK_BAD_INPUTS);
}

// Features 20 and 22 share the name CUT_QUILT. Two quilts starting with id 23 can only come from
// feature 22; feature 20 would give the single quilt 21. The name is compared with its letter
// case, and a feature that exists but holds no quilt, like OFF_DTM, counts as not found.
TEST_F(Visits, FeatureQuiltsAreFoundByTheExactNameAndTheLastMatchWins) {
  ProGeomitem* quilts = nullptr;
  ASSERT_EQ(FindFeatureQuilts(top_, "CUT_QUILT", &quilts), PRO_TK_NO_ERROR);
  int n = 0;
  ProArraySizeGet(quilts, &n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(quilts[0].id, 23);
  ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
  EXPECT_EQ(FindFeatureQuilts(top_, "cut_quilt", &quilts), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(FindFeatureQuilts(top_, "OFF_DTM", &quilts), PRO_TK_E_NOT_FOUND);
}

TEST_F(Visits, SelectionArraysAreFreedWhole) {
  ProSelection* selections = nullptr;
  ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&selections));
  ProModelitem item{PRO_FEATURE, 1, top_};
  ProSelection picked = nullptr;
  ProSelectionAlloc(nullptr, &item, &picked);
  std::vector<ProSelection> copies(3);
  // Each copy is a selection of its own, and the array stores the same handles as the vector. That
  // lets the test ask afterwards whether every element was released and not just the array around
  // them. The original in picked never enters the array, so the test frees it itself.
  for (auto& copy : copies) {
    ProSelectionCopy(picked, &copy);
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&selections), PRO_VALUE_UNUSED, 1, &copy);
  }
  EXPECT_EQ(FreeSelectionArray(&selections), PRO_TK_NO_ERROR);
  EXPECT_EQ(selections, nullptr);
  for (auto& copy : copies) EXPECT_EQ(ProSelectionFree(&copy), PRO_TK_BAD_INPUTS);  // already freed
  ProSelectionFree(&picked);
}

// A path with a table length of 0 names no component below its owner, so resolving it leads back
// to the owner.
TEST_F(Visits, TheEmptyPathIsTheTopAssemblyItself) {
  ProAsmcomppath path;
  InitEmptyCompPath(top_, &path);
  EXPECT_EQ(path.owner, top_);
  EXPECT_EQ(path.table_num, 0);
  ProMdl reached = nullptr;
  ASSERT_EQ(ProAsmcomppathMdlGet(&path, &reached), PRO_TK_NO_ERROR);
  EXPECT_EQ(reached, top_);
}

class Messages : public testing_support::SessionTest {};

// The 20-character text must arrive whole, while 60 letters are cut to the first 41 and the call
// still reports success.
TEST_F(Messages, ShowThroughTheUserKeyAndNeverPastTheHostBuffer) {
  std::string twenty = "请选择需要删除的支撑柱的放置点点点点点点";  // 20 characters
  ASSERT_EQ(ShowMessage(twenty.c_str()), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().messages().Last(), twenty);
  std::string long_text(60, 'x');
  ASSERT_EQ(ShowMessageStr(CString(long_text.c_str())), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().messages().Last(), std::string(41, 'x'));
  EXPECT_EQ(ActivateCurrentWindow(), PRO_TK_NO_ERROR);
  EXPECT_EQ(RefreshCurrentWindow(), PRO_TK_NO_ERROR);
  // A count of 1 each shows that the two wrappers reached window 0 once and that showing the
  // messages before them neither activated nor refreshed it.
  EXPECT_EQ(session().FindWindow(0)->activations, 1);
  EXPECT_EQ(session().FindWindow(0)->refreshes, 1);
}

}  // namespace

}  // namespace visits_test
