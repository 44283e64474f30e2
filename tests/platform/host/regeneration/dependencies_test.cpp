/*
 * Exercises the parent links between features: finding what depends on a feature, deleting with or
 * without those dependants, and carrying the links through the model file. The fixture parses a
 * fresh plate before each test, so a test may delete features without affecting another. Two tests
 * write a model to text and parse it again to see what survives, and the UDF group test works on a
 * plate retrieved through the session instead of the fixture's own. Parents are feature ids, while
 * layers and UDF references hold item ids, and the expected values depend on keeping the two
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/regeneration/dependencies.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "host/model/status.h"
#include "host/regeneration/udf.h"
#include "support/session_fixture.h"

namespace dependencies_test {

namespace {

// A hole on its axis with a chamfer on the hole, a round built on the body, and a feature
// nothing depends on. The file lists a child before its parent once (the round).
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
  {"id": 1, "type": "protrusion", "name": "BODY",
   "items": [{"id": 2, "type": "surface", "name": "TOP", "surface": "plane", "origin": [0, 0, 10], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_axis", "name": "S_PNT0125", "items": [{"id": 4, "type": "axis", "name": "S_PNT0125"}]},
  {"id": 5, "type": "hole", "name": "HOLE", "parents": [3]},
  {"id": 6, "type": "chamfer", "name": "EDGE_BREAK", "parents": [5]},
  {"id": 7, "type": "round", "name": "ROUND", "parents": [8]},
  {"id": 8, "type": "cut", "name": "POCKET", "parents": [1]},
  {"id": 9, "type": "datum_point", "name": "LONE", "items": [{"id": 10, "type": "point", "name": "P"}]}],
  "layers": [{"name": "AXES", "items": [4, 10]}]})";

class Dependencies : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The base SetUp runs first. A fatal failure here makes gtest skip the test body, so no test
    // works on a half-read plate.
    ASSERT_TRUE(host::ParseModel(kPlate, &plate_, &error_)) << error_;
  }
  // Gives the ids in the model's own feature order, not sorted or parents first, so comparisons
  // with it also catch a feature that moved.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& f : plate_.features()) ids.push_back(f->id);
    return ids;
  }
  host::Model plate_;
  std::string error_;
};

TEST_F(Dependencies, ClipTakesEveryDependantAlongAndPlainRefusesThem) {
  // The chamfer 6 names only the hole 5 as parent and is reached through it: 3 leads to 5, 5 leads
  // to 6. The feature asked about is not in the answer.
  EXPECT_EQ(host::Dependants(plate_, {3}), (std::vector<int>{5, 6}));
  // Round 7 stands before its parent 8 in the list, so one forward pass would miss it: when 7 is
  // met, 8 is not yet known to depend on 1.
  EXPECT_EQ(host::Dependants(plate_, {1}), (std::vector<int>{7, 8}));  // through a later parent
  EXPECT_TRUE(host::Dependants(plate_, {9}).empty());

  // Plain mode refuses here because 5 and 6 depend on 3 and were not named in the request.
  EXPECT_EQ(host::DeleteFeatures(&plate_, {3}, host::DeleteMode::Plain), host::kBadContext);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 5, 6, 7, 8, 9}));  // nothing changed
  std::vector<int> deleted;
  ASSERT_EQ(host::DeleteFeatures(&plate_, {3}, host::DeleteMode::Clip, &deleted), host::kOk);
  // Unlike the answer of Dependants, the deleted list includes the requested feature itself.
  EXPECT_EQ(deleted, (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(Ids(), (std::vector<int>{1, 7, 8, 9}));
  // The layer held items 4 and 10. Item 4 belonged to the deleted axis feature 3 and leaves the
  // layer with it; item 10 belongs to feature 9, which is still there.
  EXPECT_EQ(plate_.layers()[0].item_ids, (std::vector<int>{10}));
  auto notes = session().journal().TextsOf(host::JournalKind::Model);
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), "deleted feature 3 (S_PNT0125) of PLATE.PRT with the features depending on it: 5, 6");

  // Nothing has feature 9 as a parent, so Plain mode is enough to delete it.
  ASSERT_EQ(host::DeleteFeatures(&plate_, {9}, host::DeleteMode::Plain), host::kOk);
  // An unknown id and an empty request are both bad inputs, even in Clip mode. The id check below
  // shows that neither call removed anything: only 9 is gone since the last one.
  EXPECT_EQ(host::DeleteFeatures(&plate_, {42}, host::DeleteMode::Clip), host::kBadInputs);
  EXPECT_EQ(host::DeleteFeatures(&plate_, {}, host::DeleteMode::Clip), host::kBadInputs);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 7, 8}));
}

TEST_F(Dependencies, AFeatureGoneByHandLeavesNoLinkBehind) {
  // RemoveFeature acts on the model directly and takes feature 8 alone, without refusing or
  // clipping. Round 7 stays and loses its link; it is not handed on to 1, the parent of 8, so 1
  // ends up with no dependants.
  ASSERT_TRUE(plate_.RemoveFeature(8));
  EXPECT_TRUE(plate_.FindFeature(7)->parents.empty());
  EXPECT_TRUE(host::Dependants(plate_, {1}).empty());
}

// A dimension the body owns that drives the floor of a pocket, or measures from it, or turns
// it: the pocket gone by hand, the dimension stays with its value and drives only what is
// left, so that the model's file reads back.
TEST_F(Dependencies, ADimensionKeepsOnlyTheDrivesOfWhatIsLeft) {
  host::Model plate;
  ASSERT_TRUE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
    {"id": 1, "type": "protrusion", "name": "BODY", "items": [
      {"id": 2, "type": "axis", "name": "MID", "origin": [0, 0, 0], "direction": [0, 0, 1]},
      {"id": 3, "type": "point", "name": "MARK", "origin": [5, 0, 0]}]},
    {"id": 4, "type": "cut", "name": "POCKET", "items": [
      {"id": 5, "type": "surface", "name": "FLOOR", "surface": "plane", "origin": [0, 0, 30], "direction": [0, 0, -1]}]}],
    "dimensions": [
      {"id": 10, "symbol": "d0", "value": 30, "feature": 1, "drives": {"datum": "FLOOR", "along": "+z", "from": "-z"}},
      {"id": 11, "symbol": "d1", "value": 5, "feature": 1, "drives": {"datum": "MARK", "along": "+z", "from": "FLOOR"}},
      {"id": 12, "symbol": "d2", "value": 12, "feature": 1, "drives": {"face": "+z", "along": "+z", "from": "FLOOR"}},
      {"id": 13, "symbol": "d3", "value": 20, "feature": 1, "drives": {"datum": "MARK", "along": "+x", "from": "MID"}},
      {"id": 14, "symbol": "d4", "value": 15, "feature": 1, "kind": "angular",
       "drives": {"turn": ["FLOOR", "MARK"], "about": "MID"}},
      {"id": 15, "symbol": "d5", "value": 8, "feature": 4}],
    "box": {"min": [-50, -50, 0], "max": [50, 50, 60]}})",
                               &plate, &error_))
      << error_;
  // Takes the surface FLOOR away along with the pocket that owns it, while the dimensions d0 to d4
  // belong to the body.
  ASSERT_TRUE(plate.RemoveFeature(4));
  std::vector<std::string> symbols;
  for (const host::Dimension& d : plate.dimensions()) symbols.push_back(d.symbol);
  EXPECT_EQ(symbols, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4"}));  // the pocket's own d5 went
  EXPECT_EQ(plate.FindDimensionBySymbol("d0")->value, 30);
  // FLOOR is the driven datum of d0 and the face d1 and d2 measure from. A linear drive that loses
  // either end is dropped whole, even though MARK, which d1 moves, still exists.
  for (const char* lost : {"d0", "d1", "d2"})
    EXPECT_EQ(plate.FindDimensionBySymbol(lost)->drive.kind, host::DriveKind::None) << lost;
  EXPECT_EQ(plate.FindDimensionBySymbol("d3")->drive.datum, "MARK");
  // A turn holds a list, so only FLOOR leaves it and the drive goes on turning MARK about MID.
  EXPECT_EQ(plate.FindDimensionBySymbol("d4")->drive.turned, (std::vector<std::string>{"MARK"}));
  host::Model again;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(plate), &again, &error_)) << error_;
  // Comparing the two texts covers the whole model, so a field that changes between reading and
  // writing fails here without a check of its own.
  EXPECT_EQ(host::SerializeModel(again), host::SerializeModel(plate));
}

TEST_F(Dependencies, ParentsAndReferencesSurviveTheModelFile) {
  host::FeatureReference ref;
  ref.role = "quilt";
  ref.model = "CUTTER.PRT";
  ref.item_type = host::ItemType::Quilt;
  ref.item_id = 2;
  ref.item_name = "CUT_QUILT";
  ref.has_path = true;
  ref.path = {"MOLD.ASM", {70}};
  // The callback fills in the new feature's reference and parent; its id comes from the model,
  // which is why the lookup after reading uses cut->id and not a fixed number.
  const host::Feature* cut = plate_.AddFeature(host::feature_type::kCut, "QUILT_CUT", [&ref](host::Feature* f) {
    f->references.push_back(ref);
    f->parents = {1};
  });
  host::Model again;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(plate_), &again, &error_)) << error_;
  const host::Feature* f = again.FindFeature(cut->id);
  ASSERT_NE(f, nullptr);
  // The type is compared with a literal number, so a changed value of kCut would fail here instead
  // of passing unnoticed.
  EXPECT_EQ(f->type, 916);  // a cut
  EXPECT_EQ(f->parents, (std::vector<int>{1}));
  ASSERT_EQ(f->references.size(), 1u);
  EXPECT_EQ(f->references[0].role, "quilt");
  EXPECT_EQ(f->references[0].item_name, "CUT_QUILT");
  EXPECT_EQ(f->references[0].path.ids, (std::vector<int>{70}));
  // A link that came from the original text must survive the second reading too, not only the one
  // added above.
  EXPECT_EQ(again.FindFeature(6)->parents, (std::vector<int>{5}));

  // Each entry pairs a feature with a piece of the expected error. It becomes the only feature of
  // its part, so parent 2 names nothing and parent 1 names the feature itself.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"id": 1, "type": "hole", "parents": [2]})", "parent 2 is not another feature"},
      {R"({"id": 1, "type": "hole", "parents": [1]})", "parent 1 is not another feature"},
      {R"({"id": 1, "type": "hole", "parents": "2"})", "\"parents\" must be a list of feature ids"},
      {R"({"id": 1, "type": "cut", "references": [{"role": "quilt", "model": "A.PRT", "item_type": "lump", "item_id": 2}]})",
       "unknown item type \"lump\""},
  };
  for (const auto& [feature, reason] : bad) {
    host::Model model;
    std::string text = std::string(R"({"format": "tarnis-model 1", "name": "p", "type": "part", "features": [)") +
                       feature + "]}";
    EXPECT_FALSE(host::ParseModel(text, &model, &error_)) << feature;
    EXPECT_NE(error_.find(reason), std::string::npos) << error_;
  }
}

// A UDF group stands on the features that own its internal references and on its own
// earlier features: its first feature cannot go alone, and takes the group with it, record and
// all.
TEST_F(Dependencies, AGroupStandsOnItsReferencesAndItsEarlierFeatures) {
  WriteModel("plate.prt", kPlate);
  host::Model* plate = nullptr;
  // The session hands out this pointer, and the test neither creates nor frees the model.
  ASSERT_EQ(session().RetrieveModel("plate.prt", host::ModelType::Part, &plate), host::kOk);
  host::UdfRequest request;
  request.template_path = testing_support::InstallDir() + "/udf/udf_for_system/thread_hole";
  host::UdfRequestReference point{"location_point", {}, false};
  point.item.owner = plate;
  // Item 10 is the point of feature 9 and item 2 below is the top surface of feature 1; those
  // owners, not the items, become the parents of the placed features.
  point.item.item_id = 10;
  host::UdfRequestReference surface{"surface", {}, false};
  surface.item.owner = plate;
  surface.item.item_id = 2;
  request.references = {point, surface};
  int group = 0;
  ASSERT_EQ(host::PlaceUdf(plate, request, &group), host::kOk);
  std::vector<int> ids;
  ASSERT_EQ(host::GroupFeatureIds(plate, group, &ids), host::kOk);
  // Must be a fatal check, because the lines below index ids up to 3.
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(plate->FindFeature(ids[0])->parents, (std::vector<int>{9, 1}));
  // The fourth feature has the two reference owners first, then the three group features made
  // before it. The order is part of the comparison.
  EXPECT_EQ(plate->FindFeature(ids[3])->parents, (std::vector<int>{9, 1, ids[0], ids[1], ids[2]}));

  EXPECT_EQ(host::DeleteFeatures(plate, {9}, host::DeleteMode::Plain), host::kBadContext);
  std::vector<int> deleted;
  ASSERT_EQ(host::DeleteFeatures(plate, {ids[0]}, host::DeleteMode::Clip, &deleted), host::kOk);
  // Asking for the first feature alone removes all four, in group order. This has to be compared
  // before ids is passed to GroupFeatureIds again.
  EXPECT_EQ(deleted, ids);
  // The group left without features goes with them: no record points at what is gone.
  EXPECT_EQ(host::GroupFeatureIds(plate, group, &ids), host::kNotFound);
  // The group is held as a number, not a pointer, so it can still be looked up after the record is
  // gone.
  EXPECT_EQ(plate->FindGroup(group), nullptr);
}

}  // namespace

}  // namespace dependencies_test
