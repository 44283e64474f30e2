// The wear plate placer on the template slider: the rows its picks make, the screws and
// plates it prepares and names, the plates it assembles and the quilts it merges.
#include <gtest/gtest.h>

#include "addin/slider/accessory_fixture.h"

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;

enum : int { kSpecTree = 2800, kPointList = 2805, kThickness = 2399, kScrewDia = 3032, kCap = 3027, kFlat = 3028 };

class WearPlates : public AccessoryTest {};

TEST_F(WearPlates, APickBecomesARowAndOkAssemblesThePlateThere) {
  OpenSlider();
  PickBottom(12.6, -3.4);
  EndPicks();
  ASSERT_TRUE(OpenWearPlates());
  EXPECT_EQ(Rows(wear_, kPointList), (std::vector<std::vector<std::string>>{{"0", "-13", "-3"}}));
  Select(kSpecTree, "W40L120");
  Click(kOk);
  Work();
  EXPECT_EQ(wear_.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(InSession("SLD_SCREW_M6X12", host::ModelType::Part));
  EXPECT_TRUE(InSession("SLD_wear_plate_0_01", host::ModelType::Part));
  host::Model* plate_asm = session().FindModel("SLD_Wearplt_0_01", host::ModelType::Assembly);
  ASSERT_NE(plate_asm, nullptr);
  auto placed = ComponentsOf(slider_, "SLD_Wearplt_0_01");
  ASSERT_EQ(placed.size(), 1u);
  const auto& c = placed[0]->component->constraints;
  ASSERT_EQ(c.size(), 3u);
  EXPECT_DOUBLE_EQ(c[1].offset, 13);
  EXPECT_DOUBLE_EQ(c[2].offset, -3);
  EXPECT_DOUBLE_EQ(Dim(slider_, "d32"), 0.5);
  EXPECT_EQ(Groups(slider_, "surface_copy_merge"), 1);
  for (const char* generic : {"screw", "wear_plate"})
    EXPECT_FALSE(InSession(generic, host::ModelType::Part)) << generic;
}

}  // namespace
