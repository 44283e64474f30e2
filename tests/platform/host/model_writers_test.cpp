// What each writer of a model's dimensions, outline, name, type and mark of a change takes of
// its revision: what is kept of a model (its solid's plan, the rows of its features, the names
// its relations found) stands on those revisions, so a writer that took too little would leave
// a stale answer, and one that took too much would throw away what a regeneration keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/model.h"
#include "host/model_file.h"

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

// The model's parameters, layers and items are found by name (without regard to letter case)
// through indexes its writers and look-ups keep, and each look-up finds what a search in the
// list's order (the features' order) finds, the first of two that share a name, after every
// kind of write: appended, renamed, removed, moved, the whole list written.
TEST(ModelIndexes, ALookUpByNameFindsTheFirstOfTheNameAfterEveryWrite) {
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
  const host::Feature* c = Point(m, "OTHER");  // appended after a look-up
  EXPECT_EQ(m.FindItemByName("other", host::ItemType::Point), &c->items[0]);
  m.EditFeature(a->id, [](host::Feature& f) { f.items[0].name = "RENAMED"; });
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  EXPECT_EQ(m.FindItemByName("renamed", host::ItemType::Point), &a->items[0]);
  m.EditFeatureFromHere(c->id, [](host::Feature& f) { f.items[0].name = "PNT"; });
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  ASSERT_TRUE(m.MoveFeature(c->id, 0));
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &c->items[0]);
  ASSERT_TRUE(m.RemoveFeature(c->id));
  EXPECT_EQ(m.FindItemByName("PNT", host::ItemType::Point), &b->items[0]);
  EXPECT_EQ(m.FindItemByName("OTHER", host::ItemType::Point), nullptr);
  const host::Feature* owner = nullptr;
  EXPECT_EQ(m.FindItemByName("renamed", host::ItemType::Point, &owner), &a->items[0]);
  EXPECT_EQ(owner, a);
}

}  // namespace model_writers_test
