// The adjustment plate placer on the template slider (B 25 at the body's position 11, A 15
// degrees at its position 13, C 6 at the slider's position 8): the rows its formula makes,
// the models it sizes and names, a plate assembly in each pocket, the side of the plate, and
// its refusals.
#include <gtest/gtest.h>

#include "addin/slider/accessory_fixture.h"

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;
using Table = std::vector<std::vector<std::string>>;

enum : int { kSpecTree = 2830, kPointList = 2834, kCornerStyle = 2832, kCornerR = 2833, kDirection = 2795,
             kSide = 3040 };

class AdjustmentPlates : public AccessoryTest {
 protected:
  void OpenWith(double x, double y) {
    OpenSlider();
    PickFace("SLIDER_BACK_FACE", x, y, 0);
    EndPicks();
    ASSERT_TRUE(OpenAdjustmentPlates());
  }
  host::Model* Body() { return session().FindModel("slider_typ_a", host::ModelType::Part); }
  const host::UdfGroup* Pocket(int n) {
    int seen = 0;
    for (const auto& g : slider_->groups)
      if ((g.name == "SAP_V" || g.name == "SAP_H") && seen++ == n) return &g;
    return nullptr;
  }
};

TEST_F(AdjustmentPlates, ThePointFormulaThePlateItsNamesAndThePocket) {
  OpenWith(10, 20);
  // 横向 y; 纵向 (x + B) / sin(A) - C = 35 / sin 15 - 6 = 129.2.
  EXPECT_EQ(Rows(sap_, kPointList), (Table{{"0", "20", "129"}}));
  Select(kSpecTree, "40x80");  // cap screws of 6
  Select(kCornerStyle, "R位");
  Click(kOk);
  Work();
  EXPECT_EQ(sap_.GetSafeHwnd(), nullptr);
  // The pocket brought the plate assembly, sized and named: on the back (x 80) at the
  // picked y, at the back's middle height, its face outwards and its length up the back.
  const auto placed = ComponentsOf(slider_, "SLD_SAP40x80c");
  ASSERT_EQ(placed.size(), 1u);
  const host::Transform& at = placed[0]->component->placement;
  EXPECT_EQ(at.origin, (host::Vec3{80, 20, -20}));
  EXPECT_EQ(at.z, (host::Vec3{1, 0, 0}));
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at.x[i], (host::Vec3{0, 0, 1})[i], 1e-9) << i;
  host::Model* plate = session().FindModel("SLD_sap40x80c", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  EXPECT_DOUBLE_EQ(Dim(plate, "d3"), 40);
  EXPECT_DOUBLE_EQ(Dim(plate, "d5"), 0.1);
  EXPECT_DOUBLE_EQ(Dim(plate, "d9"), 6);
  EXPECT_TRUE(InSession("SLD_SCREW_M6X16", host::ModelType::Part));
  EXPECT_DOUBLE_EQ(Dim(Body(), "d15"), 0.5);  // the recess on the slider's side
  const host::UdfGroup* pocket = Pocket(0);
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->name, "SAP_V");
  ASSERT_EQ(pocket->values.size(), 2u);
  EXPECT_DOUBLE_EQ(pocket->values[0].value, 129 - 40);  // 纵向 less half the length
  EXPECT_DOUBLE_EQ(pocket->values[1].value, 20);
  // Its pocket goes into the part of the face picked first: the body.
  ASSERT_EQ(pocket->intersections.size(), 1u);
  EXPECT_EQ(pocket->intersections[0].path.ids, std::vector<int>{48});
  for (const char* generic : {"sap", "screw"}) EXPECT_FALSE(InSession(generic, host::ModelType::Part)) << generic;
}

TEST_F(AdjustmentPlates, TheSideTurnsThePlateAtOnceAndOkCutsTheSeat) {
  OpenWith(0, 0);
  Select(kSide, "NO");
  Work();
  EXPECT_DOUBLE_EQ(Dim(slider_, "d13"), 180);  // at once
  Select(kSide, "YES");  // no plate on the slider yet: either side
  Work();
  EXPECT_DOUBLE_EQ(Dim(slider_, "d13"), 0);
  Select(kSide, "NO");
  Work();
  Select(kDirection, "横向");
  Select(kSpecTree, "30x80");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(Dim(Body(), "d15"), 0);
  EXPECT_DOUBLE_EQ(Dim(session().FindModel("sap_seat", host::ModelType::Part), "d8"), 0.5);
  const host::UdfGroup* pocket = Pocket(0);
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->name, "SAP_H");
  // 纵向 (0 + 25) / sin 15 - 6 = 90.6: "91"; crosswise, less half the width.
  EXPECT_DOUBLE_EQ(pocket->values[0].value, 91 - 15);
  // With plates on the seat's side, the slider's side is refused: they would turn with the
  // plane and leave their pockets in the seat.
  OpenWith(0, 0);
  Select(kSide, "YES");
  Work();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), kSapSideTakenMessage);
  EXPECT_DOUBLE_EQ(Dim(slider_, "d13"), 180);
  Click(kCancel);
  Work();
}

TEST_F(AdjustmentPlates, ASliderWhoseDimensionsCannotPlaceThePointsIsRefused) {
  OpenSlider();
  host::Model* body = Body();
  body->FindDimensionBySymbol("d13")->value = 0;  // A = 0: sin A = 0
  EXPECT_FALSE(OpenAdjustmentPlates());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), kSliderAngleMessage);
  body->FindDimensionBySymbol("d13")->value = 180;
  EXPECT_FALSE(OpenAdjustmentPlates());
  EXPECT_EQ(Boxes().back(), kSliderAngleMessage);
  // A body of fewer than 14 dimensions (positions 0 to 13).
  body->dimensions.resize(12);
  EXPECT_FALSE(OpenAdjustmentPlates());
  EXPECT_EQ(Boxes().back(), kSliderDimensionsMessage);
}

TEST_F(AdjustmentPlates, AMissingDatumEndsTheOpeningWithAMessage) {
  OpenSlider();
  for (auto& f : slider_->features)
    for (auto& item : f->items)
      if (item.name == "ADTMSAP") item.name = "ADTMSAP_GONE";
  EXPECT_TRUE(OpenAdjustmentPlates());  // the window stays, empty: nothing was picked
  EXPECT_EQ(Messages().back(), std::string(kMissingReferenceMessage) + "ADTMSAP");
  EXPECT_TRUE(Rows(sap_, kPointList).empty());
}

TEST_F(AdjustmentPlates, AModelFoundByItsNameIsReusedAsItIs) {
  OpenWith(0, 0);
  Select(kSpecTree, "40x80");
  Click(kOk);
  Work();
  host::Model* plate = session().FindModel("SLD_sap40x80", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  plate->FindDimensionBySymbol("d1")->value = 99;  // another thickness: still reused by its name
  OpenWith(5, 5);
  Select(kSpecTree, "40x80");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(Dim(plate, "d1"), 99);
  EXPECT_EQ(session().FindModel("SLD_sap40x80", host::ModelType::Part), plate);
  EXPECT_EQ(Groups(slider_, "sap_v"), 2);
}

TEST_F(AdjustmentPlates, AStepThatCannotBeDoneGivesTheModelsTheirNamesBack) {
  // A plate of the project while another model holds the generic name "sap": the plate
  // cannot take it. The build stops before anything is cut, and the screw, which took its
  // generic name first, has its project name again.
  WriteModel("sld_sap40x80.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "SLD_sap40x80"})");
  WriteModel("sld_screw_m6x16.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "SLD_SCREW_M6X16"})");
  auto other = std::make_unique<host::Model>();
  other->name = "SAP";
  other->type = host::ModelType::Part;
  session().AddModel(std::move(other));
  OpenWith(0, 0);
  Select(kSpecTree, "40x80");
  Click(kOk);
  Work();
  EXPECT_NE(sap_.GetSafeHwnd(), nullptr);  // the dialog stays open
  EXPECT_EQ(Messages().back(), "不能将零件改名为 sap");
  EXPECT_TRUE(InSession("SLD_SCREW_M6X16", host::ModelType::Part));
  EXPECT_TRUE(InSession("SLD_sap40x80", host::ModelType::Part));
  EXPECT_FALSE(InSession("screw", host::ModelType::Part));
  EXPECT_EQ(Groups(slider_, "sap_v"), 0);
  EXPECT_DOUBLE_EQ(Dim(Body(), "d15"), 0);
}

TEST_F(AdjustmentPlates, AnEmptyPointListStillPreparesAndNamesTheModels) {
  OpenWith(0, 0);
  Select(kPointList, "#0");
  Click(2964);
  Select(kSpecTree, "40x80");
  Click(kOk);
  Work();
  EXPECT_EQ(sap_.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(InSession("SLD_SAP40x80", host::ModelType::Assembly));
  EXPECT_EQ(ComponentsOf(slider_, "SLD_SAP40x80").size(), 0u);  // no pocket, no plate
  EXPECT_EQ(Groups(slider_, "sap_v"), 0);
  EXPECT_DOUBLE_EQ(Dim(Body(), "d15"), 0.5);
}

}  // namespace
