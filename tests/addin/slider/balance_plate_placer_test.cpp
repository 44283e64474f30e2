// The balance plate placer on the template core: its rows through Add and Remove, the
// orientation of its UDF, the plate, screw and assembly it prepares and reuses, and the
// screw it shares with the slider accessories.
#include <gtest/gtest.h>

#include "addin/slider/accessory_fixture.h"
#include "common/dimensions.h"
#include "common/model_renames.h"

namespace balance_plate_placer_test {

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kOk;
using Table = std::vector<std::vector<std::string>>;

enum : int { kHorizontal = 2561, kVertical = 2562, kSpecTree = 2563, kPointList = 2565, kAdd = 2963, kRemove = 2964 };

class BalancePlates : public AccessoryTest {
 protected:
  void OpenWith(std::initializer_list<std::pair<double, double>> points) {
    if (!core_) OpenTemplateCore();
    for (const auto& [x, y] : points) PickFace("POCKET_BOTTOM_SUR", x, y, -30);
    EndPicks();
    ASSERT_TRUE(OpenBalancePlates());
  }
  int Placed(const char* name) { return Groups(core_, name); }
};

TEST_F(BalancePlates, RowsFollowThePicksAddAndRemove) {
  OpenWith({{10, 20}, {-30.4, 5.6}, {0, -40}});
  EXPECT_EQ(Rows(balance_, kPointList), (Table{{"0", "10", "20"}, {"1", "-30", "6"}, {"2", "0", "-40"}}));
  Click(kAdd);
  PickFace("POCKET_BOTTOM_SUR", 50, 50, -30);
  PickFace("POCKET_BOTTOM_SUR", 60, 60, -30);
  EndPicks();
  Select(kPointList, "#1");
  Click(kRemove);
  Work();
  EXPECT_EQ(Rows(balance_, kPointList),
            (Table{{"0", "10", "20"}, {"1", "0", "-40"}, {"2", "50", "50"}, {"3", "60", "60"}}));
}

TEST_F(BalancePlates, OkPlacesTheUdfOfTheOrientationAtEveryRow) {
  OpenWith({{10, 20}, {-40, 30}});
  Select(kSpecTree, "30x60");  // screws M6 x 25
  Click(kOk);
  Work();
  EXPECT_EQ(balance_.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Placed("balanceplt_v"), 2);  // the default
  EXPECT_EQ(Placed("balanceplt_h"), 0);
  const host::UdfGroup& g = core_->groups()[0];
  EXPECT_DOUBLE_EQ(g.values[0].value, 10);
  EXPECT_DOUBLE_EQ(g.values[1].value, 20);
  ASSERT_EQ(g.intersections.size(), 1u);
  EXPECT_EQ(g.intersections[0].part, "B_PLATE.PRT");
  // Each group brings the plate assembly, standing at its point.
  auto placed = ComponentsOf(core_, "SLD_balance_plate30x60");
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0]->component->placement.origin, (host::Vec3{10, 20, 0}));
  host::Model* plate = session().FindModel("SLD_balance_plate30x60", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  EXPECT_DOUBLE_EQ(DimAt(plate, 0), 30);
  EXPECT_DOUBLE_EQ(DimAt(plate, 5), 11);   // screw value 7: the counterbore of M6
  EXPECT_EQ(Value(session().FindModel("SLD_screw_m6x25", host::ModelType::Part), "ORD_NUMBER"), "M6x25");
  for (const char* generic : {"balance_plate", "screw_balance"})
    EXPECT_FALSE(InSession(generic, host::ModelType::Part)) << generic;

  // Horizontal, the same spec: the models of the first run, unchanged.
  testing_support::SetDimensionValue(plate, plate->dimensions()[0].symbol, 31);
  OpenWith({{0, 0}});
  Check(kHorizontal);
  Select(kSpecTree, "30x60");
  Click(kOk);
  Work();
  EXPECT_EQ(Placed("balanceplt_h"), 1);
  EXPECT_DOUBLE_EQ(DimAt(plate, 0), 31);
  EXPECT_EQ(session().FindModel("SLD_balance_plate30x60", host::ModelType::Part), plate);
}

TEST_F(BalancePlates, AnEmptyPointListPreparesTheModelsAndPlacesNoUdf) {
  OpenWith({{0, 0}});
  Select(kPointList, "#0");
  Click(kRemove);
  Select(kSpecTree, "40x80");
  Click(kOk);
  Work();
  EXPECT_EQ(Placed("balanceplt_v"), 0);
  EXPECT_TRUE(InSession("SLD_balance_plate40x80", host::ModelType::Part));
  EXPECT_TRUE(InSession("SLD_balance_plate40x80", host::ModelType::Assembly));
  EXPECT_TRUE(InSession("SLD_screw_m8x25", host::ModelType::Part));
}

// The balance plate's screw template gives, sized by position, the screw the slider
// accessories size by symbol from screw.prt: a screw of one size and length is one model
// whichever placer makes it first.
TEST_F(BalancePlates, ItsScrewIsTheSlidersScrewOfTheSameSize) {
  AccessoryScrew screw;
  screw.diameter = "8";
  screw.length = "25";
  ASSERT_TRUE(LoadAccessoryScrewValues(AccessoryScrewKind::Cap, "8", &screw.values));
  ProMdl balance = RetrieveModel("component_model\\balance_plt\\screw_balance.prt", PRO_MDL_PART, true);
  ProMdl slider = RetrieveModel("component_model\\screw\\screw.prt", PRO_MDL_PART, true);
  ASSERT_TRUE(balance && slider);
  for (auto [model, by_position] : {std::pair<ProMdl, bool>{balance, true}, {slider, false}}) {
    ProDimension* dims = nullptr;
    ASSERT_EQ(CollectDimensions(static_cast<ProSolid>(model), &dims), PRO_TK_NO_ERROR);
    EXPECT_TRUE(SizeAccessoryScrew(model, dims, screw, by_position));
    ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  }
  const host::Model* a = session().FindModel("screw_balance", host::ModelType::Part);
  const host::Model* b = session().FindModel("screw", host::ModelType::Part);
  ASSERT_EQ(a->dimensions().size(), b->dimensions().size());
  for (size_t i = 0; i < a->dimensions().size(); ++i) {
    EXPECT_EQ(a->dimensions()[i].symbol, b->dimensions()[i].symbol);
    EXPECT_DOUBLE_EQ(a->dimensions()[i].value, b->dimensions()[i].value) << a->dimensions()[i].symbol;
  }
  EXPECT_EQ(Value(a, "ORD_NUMBER"), Value(b, "ORD_NUMBER"));
  EXPECT_EQ(Value(a, "DESCRIPTION"), Value(b, "DESCRIPTION"));
}

}  // namespace

}  // namespace balance_plate_placer_test
