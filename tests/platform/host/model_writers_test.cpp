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
