// What each writer of a model's dimensions, outline, name, type and mark of a change takes of
// its revision: what is kept of a model (its solid's plan, the rows of its features, the names
// its relations found) stands on those revisions, so a writer that took too little would leave
// a stale answer, and one that took too much would throw away what a regeneration keeps. The
// writers of its features do the same, and a feature is found by its id whatever the ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/model/model.h"
#include "host/files/model_file.h"

namespace model_writers_test {

const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "features": [
    {"id": 1, "type": "protrusion", "name": "BODY"},
    {"id": 2, "type": "hole", "name": "HOLE"}],
  "dimensions": [{"id": 10, "symbol": "d0", "value": 100, "feature": 1, "drives": "x"},
                 {"id": 11, "symbol": "d1", "value": 8, "feature": 2, "kind": "diameter"}],
  "box": {"min": [-50, -40, -20], "max": [50, 40, 0]}})";

// What a write took: a revision, one that keeps the names, one that keeps the features, the
// mark to save.
struct Took {
  bool revision;
  bool names;
  bool features_kept;
  bool modified;
};

TEST(ModelWriters, EachWriteTakesTheRevisionItCallsFor) {
  struct Case {
    const char* write;
    std::function<void(host::Model&)> make;
    Took took;
  };
  const Case cases[] = {
      {"a dimension's value and side",
       [](host::Model& m) { m.SetDimensionValue(*m.FindDimensionBySymbol("d0"), 120, true); },
       {true, false, false, true}},
      {"a dimension added",
       [](host::Model& m) {
         host::Dimension d;
         d.id = m.NewId();
         d.symbol = "d2";
         d.feature_id = 2;
         m.AddDimension(d);
       },
       {true, true, true, true}},
      {"a dimension's symbol",
       [](host::Model& m) { m.EditDimensions([](std::vector<host::Dimension>& list) { list[1].symbol = "d9"; }); },
       {true, true, false, true}},
      {"a dimension a relation drives", [](host::Model& m) { m.MarkRelationTarget(m.dimensions()[0]); },
       {false, false, true, false}},
      {"the outline given", [](host::Model& m) { m.SetBox({true, {-60, -40, -20}, {60, 40, 0}}); },
       {true, true, true, true}},
      {"the outline moved by a regeneration", [](host::Model& m) { m.MoveBox({true, {-60, -40, -20}, {60, 40, 0}}); },
       {true, true, false, false}},
      {"the outline moved where it stands", [](host::Model& m) { m.MoveBox(m.box()); }, {false, false, true, false}},
      {"the name", [](host::Model& m) { m.SetName("PLATE2"); }, {true, true, false, true}},
      {"the type", [](host::Model& m) { m.SetType(host::ModelType::Assembly); }, {true, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    host::Model m;
    std::string error;
    ASSERT_TRUE(host::ParseModel(kPlate, &m, &error)) << error;
    ASSERT_FALSE(m.modified());
    const unsigned long long revision = m.revision(), names = m.names_revision();
    c.make(m);
    EXPECT_EQ(m.revision() != revision, c.took.revision);
    EXPECT_EQ(m.names_revision() != names, c.took.names);
    EXPECT_EQ(m.FeaturesKeptSince(revision) >= m.features().size(), c.took.features_kept);
    EXPECT_EQ(m.modified(), c.took.modified);
  }
}

TEST(ModelWriters, ASaveClearsTheMarkAloneAndAWriteOfADimensionNotHeldStops) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(kPlate, &m, &error)) << error;
  m.SetDimensionValue(*m.FindDimension(11), 10, false);
  EXPECT_EQ(m.FindDimension(11)->value, 10);
  ASSERT_TRUE(m.modified());
  const unsigned long long revision = m.revision();
  m.MarkSaved();
  EXPECT_FALSE(m.modified());
  EXPECT_EQ(m.revision(), revision);
  // A copy of the record is not the model's: writing it would write elsewhere.
  const host::Dimension copy = *m.FindDimension(11);
  EXPECT_DEATH(m.SetDimensionValue(copy, 12, false), "PLATE.PRT was asked to write a dimension it does not hold");
}

// A feature is found by its id whatever the ids: a model's own, given one after the other, and
// a file's, up to the largest a file may hold; after features come and go through the model,
// and after the file reader appended some whole. A second feature of one id is refused.
TEST(FeatureIds, AFeatureIsFoundByItsIdWhateverTheIds) {
  host::Model model;
  std::vector<const host::Feature*> made;
  for (int k = 0; k < 300; ++k) made.push_back(model.AddFeature(host::feature_type::kDatumPlane, "P"));
  const auto append = [&model](int id) {
    auto f = std::make_unique<host::Feature>();
    f->id = id;
    return model.AppendFeature(std::move(f)) ? model.features().back() : nullptr;
  };
  const host::Feature* far = append(host::kMaxId);
  const host::Feature* negative = append(-7);
  const host::Feature* zero = append(0);
  const host::Feature* beyond = append(static_cast<int>(model.next_id()) + 5000);
  EXPECT_EQ(append(made[10]->id), nullptr);  // the first of the id stays the one found
  struct Case {
    int id;
    const host::Feature* found;
  };
  const std::vector<Case> cases = {{made[0]->id, made[0]},     {made[299]->id, made[299]}, {made[10]->id, made[10]},
                                   {host::kMaxId, far},   {-7, negative},             {0, zero},
                                   {static_cast<int>(model.next_id()) + 5000, beyond}, {static_cast<int>(model.next_id()) + 4999, nullptr}, {-8, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(model.FindFeature(c.id), c.found) << c.id;
  ASSERT_TRUE(model.RemoveFeature(made[5]->id));
  const int after = model.AddFeature(host::feature_type::kCut, "CUT")->id;
  ASSERT_TRUE(model.RemoveFeature(host::kMaxId));
  EXPECT_EQ(model.FindFeature(made[4]->id), made[4]);
  EXPECT_EQ(model.FindFeature(made[6]->id), made[6]);
  EXPECT_EQ(model.FindFeature(host::kMaxId), nullptr);
  EXPECT_EQ(model.FindFeature(after), model.features().back());
  EXPECT_EQ(model.FindFeature(made[10]->id), made[10]);

  // An id far above the few before it, and then many ids below it.
  host::Model read;
  std::vector<int> ids{1, 200};
  for (int id = 2; id < 200; ++id) ids.push_back(id);
  for (int id : ids) {
    auto f = std::make_unique<host::Feature>();
    f->id = id;
    ASSERT_TRUE(read.AppendFeature(std::move(f)));
  }
  for (size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(read.FindFeature(ids[k]), read.features()[k]) << ids[k];
  ASSERT_TRUE(read.RemoveFeature(200));
  EXPECT_EQ(read.FindFeature(200), nullptr);
  EXPECT_EQ(read.FindFeature(199), read.features().back());
}

// Each writer of a feature takes the revision its write calls for: in full and to be saved, a
// status the host worked out without a save, a value alone with the names standing, a write that
// leaves the features before it as they were; a write of nothing, or of a feature or parameter
// the model lacks, takes none. The rows a walk reads follow every write (the debug builds compare
// them with the features).
TEST(FeatureWriters, EachTakesTheRevisionItsWriteCallsFor) {
  const std::string part = R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
    {"id": 1, "type": "protrusion", "name": "BODY"},
    {"id": 2, "type": "hole", "name": "H1", "parameters": [{"name": "PIN", "type": "real", "value": 4}]},
    {"id": 3, "type": "hole", "name": "H2"}]})";
  host::ParamValue eight;
  eight.type = host::ParamType::Real;
  eight.real = 8;
  struct Case {
    const char* write;
    std::function<bool(host::Model&)> make;
    bool done, revised, saved, names_stand;
    size_t kept;  // the features before the write that stand as they were
  };
  const Case cases[] = {
      {"a feature renamed", [](host::Model& m) { return m.EditFeature(2, [](host::Feature& f) { f.name = "H0"; }); },
       true, true, true, false, 0},
      {"the last feature written from itself on",
       [](host::Model& m) { return m.EditFeatureFromHere(3, [](host::Feature& f) { f.name = "H3"; }); }, true, true,
       true, false, 2},
      {"a status set", [](host::Model& m) { return m.SetFeatureStatus(2, host::FeatureStatus::Suppressed); }, true,
       true, true, false, 0},
      {"the status it has", [](host::Model& m) { return m.SetFeatureStatus(2, host::FeatureStatus::Active); }, true,
       false, false, true, 3},
      {"a status the build found", [](host::Model& m) { return m.SetBuiltStatus(3, host::FeatureStatus::Failed); },
       true, true, false, false, 0},
      {"a parameter's value", [&eight](host::Model& m) { return m.SetFeatureParameterValue(2, "pin", eight); }, true,
       true, true, true, 0},
      {"a parameter the feature lacks", [&eight](host::Model& m) { return m.SetFeatureParameterValue(3, "PIN", eight); },
       false, false, false, true, 3},
      {"a feature the model lacks", [](host::Model& m) { return m.EditFeature(9, [](host::Feature&) {}); }, false,
       false, false, true, 3},
      {"a feature moved first", [](host::Model& m) { return m.MoveFeature(3, 0); }, true, true, true, false, 0},
      {"a feature moved past the end", [](host::Model& m) { return m.MoveFeature(3, 3); }, false, false, false, true,
       3},
      {"a feature appended", [](host::Model& m) { return m.AddFeature(host::feature_type::kCut, "CUT") != nullptr; },
       true, true, true, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    host::Model m;
    std::string error;
    ASSERT_TRUE(host::ParseModel(part, &m, &error)) << error;
    m.FeatureRowsOf();
    const unsigned long long before = m.revision(), names = m.names_revision();
    EXPECT_EQ(c.make(m), c.done);
    EXPECT_EQ(m.revision() != before, c.revised);
    EXPECT_EQ(m.modified(), c.saved);
    EXPECT_EQ(m.names_revision() == names, c.names_stand);
    EXPECT_EQ(std::min<size_t>(m.FeaturesKeptSince(before), 3), c.kept);
    const auto rows = m.FeatureRowsOf();
    ASSERT_EQ(rows->rows.size(), m.features().size());
    for (size_t i = 0; i < rows->rows.size(); ++i) EXPECT_EQ(rows->rows[i].id, m.features()[i]->id);
  }
}

}  // namespace model_writers_test

namespace model_writers_test {

// A point feature of its own, its item named `name`.
const host::Feature* Point(host::Model& m, const std::string& name) {
  return m.AddFeature(host::feature_type::kDatumPoint, name, [&](host::Feature* f) {
    host::GeomItem item;
    item.id = m.NewId();
    item.type = host::ItemType::Point;
    item.name = name;
    f->items.push_back(item);
  });
}

// The model's parameters, layers and items are found by name (without regard to letter case),
// and its items by id, through indexes its writers and look-ups keep, and each look-up finds
// what a search in the list's order (the features' order) finds, the first of two that share a
// name, after every kind of write: appended, renamed, removed, moved, an item added to a
// feature, the whole list written.
TEST(ModelIndexes, ALookUpByNameOrIdFindsTheFirstAfterEveryWrite) {
  host::Model m;
  m.SetType(host::ModelType::Part);
  m.SetParameters({{"THICK", {}}, {"Width", {}}, {"thick", {}}});
  EXPECT_EQ(m.FindParameter("thick"), &m.parameters()[0]);
  EXPECT_EQ(m.FindParameter("WIDTH"), &m.parameters()[1]);
  ASSERT_TRUE(m.RemoveParameter("Thick"));
  EXPECT_EQ(m.FindParameter("THICK"), &m.parameters()[1]);  // the second of the name, moved up
  m.AddParameter({"LENGTH", {}});
  EXPECT_EQ(m.FindParameter("length"), &m.parameters()[2]);
  host::ParamValue real;
  real.type = host::ParamType::Real;
  real.real = 4.5;
  ASSERT_TRUE(m.SetParameterValue("length", real));
  EXPECT_EQ(m.FindParameter("LENGTH")->value.real, 4.5);
  EXPECT_EQ(m.FindParameter("HEIGHT"), nullptr);

  m.AddLayer({7, "SCREW", {}});
  m.AddLayer({9, "screw", {}});
  m.AddLayer({0, "DATUM", {}});  // a file's layer written without an id
  EXPECT_EQ(m.FindLayer("Screw"), &m.layers()[0]);
  EXPECT_EQ(m.FindLayerById(9), &m.layers()[1]);
  ASSERT_TRUE(m.FixNextId());
  EXPECT_EQ(m.FindLayerById(m.layers()[2].id), &m.layers()[2]);
  EXPECT_TRUE(m.AddLayerItem(9, 3));
  EXPECT_EQ(m.layers()[1].item_ids, std::vector<int>{3});

  const host::Feature* a = Point(m, "PNT");
  const host::Feature* b = Point(m, "pnt");
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &a->items[0]);
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Axis), nullptr);  // a name is of its type
  EXPECT_EQ(m.FindItem(b->items[0].id), &b->items[0]);
  const host::Feature* c = Point(m, "OTHER");  // appended after a look-up
  EXPECT_EQ(m.FindItemByName("other", host::ItemType::Point), &c->items[0]);
  EXPECT_EQ(m.FindItem(c->items[0].id), &c->items[0]);
  const int c_item = c->items[0].id;
  m.EditFeature(a->id, [](host::Feature& f) { f.items[0].name = "RENAMED"; });
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  EXPECT_EQ(m.FindItemByName("renamed", host::ItemType::Point), &a->items[0]);
  m.EditFeatureFromHere(c->id, [](host::Feature& f) { f.items[0].name = "PNT"; });
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  ASSERT_TRUE(m.MoveFeature(c->id, 0));
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &c->items[0]);
  const host::Feature* owner = nullptr;
  EXPECT_EQ(m.FindItem(c_item, &owner), &c->items[0]);
  EXPECT_EQ(owner, c);
  EXPECT_EQ(m.FindItem(b->items[0].id, &owner), &b->items[0]);
  EXPECT_EQ(owner, b);
  ASSERT_TRUE(m.RemoveFeature(c->id));
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  EXPECT_EQ(m.FindItemByName("OTHER", host::ItemType::Point), nullptr);
  EXPECT_EQ(m.FindItem(c_item), nullptr);
  EXPECT_EQ(m.FindItem(a->items[0].id), &a->items[0]);
  EXPECT_EQ(m.FindItemByName("renamed", host::ItemType::Point, &owner), &a->items[0]);
  EXPECT_EQ(owner, a);
  const int added = m.NewId();
  m.EditFeature(a->id, [added](host::Feature& f) {
    host::GeomItem item = f.items[0];
    item.id = added;
    f.items.push_back(item);
  });
  EXPECT_EQ(m.FindItem(added, &owner), &a->items[1]);
  EXPECT_EQ(owner, a);
  EXPECT_EQ(m.FindItem(b->items[0].id), &b->items[0]);
  EXPECT_EQ(m.FindItem(-1), nullptr);
}

// The rows a walk reads hold the component of each feature up to the last that is one, and none
// past it (a part's hold none at all), after a component is added and after it is taken away.
TEST(ModelIndexes, AWalksComponentRowsEndWithTheLastComponent) {
  host::Model m, part;
  m.SetType(host::ModelType::Assembly);
  Point(m, "A");
  EXPECT_TRUE(m.FeatureRowsOf()->components.empty());
  const host::Feature* c = m.AddFeature(host::feature_type::kComponent, "C", [&](host::Feature* f) {
    f->component = std::make_unique<host::Component>();
    f->component->model = &part;
  });
  Point(m, "B");
  const std::shared_ptr<const host::FeatureRows> rows = m.FeatureRowsOf();
  ASSERT_EQ(rows->rows.size(), 3u);
  ASSERT_EQ(rows->components.size(), 2u);
  EXPECT_EQ(rows->ComponentAt(1).component, c->component.get());
  EXPECT_EQ(rows->ComponentAt(1).model, &part);
  for (size_t i : {0, 2, 7}) {
    EXPECT_EQ(rows->ComponentAt(i).component, nullptr) << i;
    EXPECT_EQ(rows->ComponentAt(i).model, nullptr) << i;
  }
  ASSERT_TRUE(m.RemoveFeature(c->id));
  EXPECT_EQ(m.FeatureRowsOf()->rows.size(), 2u);
  EXPECT_TRUE(m.FeatureRowsOf()->components.empty());
}

}  // namespace model_writers_test
