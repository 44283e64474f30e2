// The center rail placer on the template slider: the rows of its picks, the rail, its screw
// and the rail assembly under their names, the UDF that brings the rail at each point, the
// merged quilts, and the second run that reuses what the first made.
#include <gtest/gtest.h>

#include "addin/slider/accessory_fixture.h"
#include "win32/file_system.h"

namespace center_rail_placer_test {

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;
using Table = std::vector<std::vector<std::string>>;

enum : int { kSpecTree = 2837, kPointList = 2839, kFront = 2796, kBack = 2797 };

class CenterRails : public AccessoryTest {
 protected:
  void OpenWith(double x, double y) {
    if (!slider_) OpenSlider();
    PickBottom(x, y);
    EndPicks();
    ASSERT_TRUE(OpenCenterRails());
  }
  std::vector<const host::UdfGroup*> RailGroups() {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : slider_->groups())
      if (g.name == "CENTER_RAIL") found.push_back(&g);
    return found;
  }
};

TEST_F(CenterRails, TheWorkedExampleFromThePickToTheRail) {
  OpenWith(30, 12);
  EXPECT_EQ(Rows(rail_, kPointList), (Table{{"0", "12", "-30"}}));
  Select(kSpecTree, "20x100");  // 100 long, screws M8 x 16, a stock part
  Click(kOk);
  Work();
  EXPECT_EQ(rail_.GetSafeHwnd(), nullptr);
  auto groups = RailGroups();
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0]->values.size(), 2u);
  EXPECT_DOUBLE_EQ(groups[0]->values[0].value, -80);  // -30 less half the length
  EXPECT_DOUBLE_EQ(groups[0]->values[1].value, 12);
  // The group's second feature is the rail assembly, prepared and then named.
  const host::Feature* component = slider_->FindFeature(groups[0]->feature_ids[1]);
  ASSERT_TRUE(component && component->component);
  EXPECT_EQ(component->component->model->name(), host::NormalizeName("SLD_center_rail20x100C"));
  host::Model* rail = session().FindModel("SLD_center_rail20x100C", host::ModelType::Part);
  ASSERT_NE(rail, nullptr);
  EXPECT_EQ(Value(rail, "STORE"), "V");
  EXPECT_EQ(Value(rail, "DRW"), "no");
  EXPECT_DOUBLE_EQ(DimAt(rail, 3), 100);
  EXPECT_EQ(Value(session().FindModel("SLD_Screw_M8x16", host::ModelType::Part), "ORD_NUMBER"), "M8x16");
  EXPECT_EQ(Groups(slider_, "surface_copy_merge"), 1);
  EXPECT_FALSE(InSession("center_rail", host::ModelType::Assembly));
  EXPECT_FALSE(InSession("screw", host::ModelType::Part));
}

TEST_F(CenterRails, TheCornersNameTheRailAndAStockSwitchOfNoDrawsIt) {
  OpenWith(0, 0);
  Select(kFront, "R位");
  Select(kBack, "凸耳");
  Select(kSpecTree, "20x120");  // not a stock part
  Click(kOk);
  Work();
  host::Model* rail = session().FindModel("SLD_center_rail20x120G", host::ModelType::Part);
  ASSERT_NE(rail, nullptr);
  EXPECT_TRUE(InSession("SLD_center_rail20x120G", host::ModelType::Assembly));
  EXPECT_EQ(Value(rail, "STORE"), " ");  // one blank
  EXPECT_EQ(Value(rail, "DRW"), "2");
  EXPECT_DOUBLE_EQ(DimAt(rail, 5), 0.1);  // the front's R relief
  EXPECT_DOUBLE_EQ(DimAt(rail, 6), 3);
  EXPECT_DOUBLE_EQ(DimAt(rail, 4), 0.2);  // the back's lug
}

TEST_F(CenterRails, ASecondRunReusesTheFirstRunsModelsUnchanged) {
  OpenWith(0, 0);
  Select(kSpecTree, "20x100");
  Click(kOk);
  Work();
  host::Model* rail = session().FindModel("SLD_center_rail20x100C", host::ModelType::Part);
  ASSERT_NE(rail, nullptr);
  testing_support::SetDimensionValue(rail, rail->dimensions()[0].symbol, 77);
  OpenWith(40, 5);
  Select(kSpecTree, "20x100");
  Click(kOk);
  Work();
  EXPECT_EQ(session().FindModel("SLD_center_rail20x100C", host::ModelType::Part), rail);
  EXPECT_DOUBLE_EQ(DimAt(rail, 0), 77);
  EXPECT_EQ(RailGroups().size(), 2u);
  EXPECT_EQ(ComponentsOf(slider_, "SLD_center_rail20x100C").size(), 2u);
}

TEST_F(CenterRails, OkWithoutASpecClosesAndBuildsNothing) {
  OpenWith(0, 0);
  Click(kOk);
  Work();
  EXPECT_EQ(rail_.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(RailGroups().empty());
  EXPECT_FALSE(InSession("center_rail", host::ModelType::Part));
}

TEST_F(CenterRails, ARefusedPlacementIsNoRailAndTheOthersArePlaced) {
  // The UDF template lost: every placement is refused, and no refusal is read as a feature.
  CopyAccessoryInstallation();
  win32::DeleteFilePath(own().path() + "/udf/udf_for_system/center_rail.udf");
  OpenWith(0, 0);
  Select(kSpecTree, "20x100");
  Click(kOk);
  Work();
  EXPECT_EQ(rail_.m_LastResult.placed, 0);
  EXPECT_EQ(rail_.m_LastResult.merged, 0);
  EXPECT_TRUE(RailGroups().empty());
  EXPECT_TRUE(InSession("SLD_center_rail20x100C", host::ModelType::Assembly));  // prepared and named all the same
}

}  // namespace

}  // namespace center_rail_placer_test
