// The adjustment plate placer on the template slider (B 25 at the body's position 11, A 17
// degrees at its position 13, C 0 at the slider's position 8: the back inclined by 17 degrees
// from its top edge at x = -25 down to the flat 10 above its bottom): the rows its formula
// makes, the models it sizes and names, a plate assembly in each pocket on the inclined back
// (or on the locking block's heel), the side of the plate, and its refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "addin/slider/accessory_fixture.h"
#include "common/model_values.h"
#include "toolkit/handles.h"

namespace adjustment_plate_placer_test {

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;
using Table = std::vector<std::vector<std::string>>;

enum : int { kSpecTree = 2830, kPointList = 2834, kCornerStyle = 2832, kCornerR = 2833, kDirection = 2795,
             kSide = 3040 };

constexpr double kA = 17 * 3.14159265358979323846 / 180;  // the back's taper

// Where the point `depth` below the back's top edge stands on the template's inclined back.
double BackX(double depth) { return -25 + depth * std::tan(kA); }

class AdjustmentPlates : public AccessoryTest {
 protected:
  // The template slider current, a pick `depth` below the top edge on the back (or, with
  // `face`, on that face, as the locking block's heel), the dialog open.
  void OpenWith(double depth, double y, const std::string& face = "SLIDER_BACK_FACE") {
    OpenSlider();
    PickFace(face, BackX(depth), y, -depth);
    EndPicks();
    ASSERT_TRUE(OpenAdjustmentPlates());
  }
  host::Model* Body() { return session().FindModel("slider_typ_a", host::ModelType::Part); }
  const host::UdfGroup* Pocket(int n) {
    int seen = 0;
    for (const auto& g : slider_->groups())
      if ((g.name == "SAP_V" || g.name == "SAP_H") && seen++ == n) return &g;
    return nullptr;
  }
};

TEST_F(AdjustmentPlates, ThePointFormulaThePlateItsNamesAndThePocket) {
  OpenWith(20, 20);
  // 横向 y; 纵向 (x + B) / sin(A) - C = 20 tan 17 / sin 17 = 20 / cos 17 = 20.9: the distance
  // down the back from its top edge.
  EXPECT_EQ(Rows(sap_, kPointList), (Table{{"0", "20", "21"}}));
  Select(kSpecTree, "40x80");  // cap screws of 6
  Select(kCornerStyle, "R位");
  Click(kOk);
  Work();
  EXPECT_EQ(sap_.GetSafeHwnd(), nullptr);
  // The pocket brought the plate assembly, sized and named: on the inclined back at the picked
  // y, its middle 21 down the back from its top edge, its face outwards, its length up the back.
  const auto placed = ComponentsOf(slider_, "SLD_SAP40x80c");
  ASSERT_EQ(placed.size(), 1u);
  const host::Transform& at = placed[0]->component->placement;
  const host::Vec3 origin{-25 + 21 * std::sin(kA), 20, -21 * std::cos(kA)};
  const host::Vec3 normal{std::cos(kA), 0, std::sin(kA)}, up{-std::sin(kA), 0, std::cos(kA)};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(at.origin[i], origin[i], 1e-9) << i;
    EXPECT_NEAR(at.z[i], normal[i], 1e-9) << i;
    EXPECT_NEAR(at.x[i], up[i], 1e-9) << i;
  }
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
  EXPECT_DOUBLE_EQ(pocket->values[0].value, 21 - 40);  // 纵向 less half the length
  EXPECT_DOUBLE_EQ(pocket->values[1].value, 20);
  // Its pocket goes into the part of the face picked first: the body.
  ASSERT_EQ(pocket->intersections.size(), 1u);
  EXPECT_EQ(pocket->intersections[0].path.ids, std::vector<int>{48});
  for (const char* generic : {"sap", "screw"}) EXPECT_FALSE(InSession(generic, host::ModelType::Part)) << generic;
  // Built to another size, the body's back moves (its taper 10 further back, its body 30
  // higher, the pins at 22): the plate stays on it, 21 down from its top edge.
  for (const auto& [symbol, value] : std::vector<std::pair<const char*, double>>{{"d11", 35}, {"d4", 70}, {"d14", 22}})
    SetDimensionsBySymbol(toolkit::HandleOf(Body()), {{symbol, value}});
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(toolkit::HandleOf(slider_)), 0), PRO_TK_NO_ERROR);
  const double a = 22 * 3.14159265358979323846 / 180;
  const host::Transform& moved = ComponentsOf(slider_, "SLD_SAP40x80c")[0]->component->placement;
  const host::Vec3 there{-35 + 21 * std::sin(a), 20, -21 * std::cos(a)};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moved.origin[i], there[i], 1e-9) << i;
  EXPECT_NEAR(moved.z[0], std::cos(a), 1e-9);
}

// On a slider of another size (its taper 35 behind the origin, at 22 degrees, 70 high) the
// coordinate along the taper is still the distance down its back: a plate picked 20 below the
// top edge stands there, on the face.
TEST_F(AdjustmentPlates, OnASliderOfAnotherSizeThePlateStandsWhereItWasPicked) {
  OpenSlider();
  for (const auto& [symbol, value] : std::vector<std::pair<const char*, double>>{{"d11", 35}, {"d4", 70}, {"d14", 22}})
    SetDimensionsBySymbol(toolkit::HandleOf(Body()), {{symbol, value}});
  ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(toolkit::HandleOf(slider_)), 0), PRO_TK_NO_ERROR);
  const double a = 22 * 3.14159265358979323846 / 180;
  PickFace("SLIDER_BACK_FACE", -35 + 20 * std::tan(a), 0, -20);
  EndPicks();
  ASSERT_TRUE(OpenAdjustmentPlates());
  EXPECT_EQ(Rows(sap_, kPointList), (Table{{"0", "0", "22"}}));  // 20 / cos 22 = 21.6
  Select(kSpecTree, "30x60");
  Select(kDirection, "横向");
  Click(kOk);
  Work();
  const auto placed = ComponentsOf(slider_, "SLD_SAP30x60");
  ASSERT_EQ(placed.size(), 1u);
  const host::Transform& at = placed[0]->component->placement;
  const host::Vec3 origin{-35 + 22 * std::sin(a), 0, -22 * std::cos(a)};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at.origin[i], origin[i], 1e-9) << i;
  EXPECT_NEAR(at.z[0], std::cos(a), 1e-9);
  EXPECT_NEAR(at.z[2], std::sin(a), 1e-9);
}

// The side combo turns the plates' plane round at once (d13); plates on the locking block's
// side stand in its heel, their pockets in the part of the first face picked: the block.
TEST_F(AdjustmentPlates, TheSideTurnsThePlateAtOnceAndOkCutsTheLockingBlock) {
  OpenWith(5, 0, "HEEL_FACE");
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
  EXPECT_DOUBLE_EQ(Dim(session().FindModel("lockblock", host::ModelType::Part), "d8"), 0.5);
  const host::UdfGroup* pocket = Pocket(0);
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->name, "SAP_H");
  // 纵向 5 / cos 17 = 5.2: "5"; crosswise, less half the width.
  EXPECT_DOUBLE_EQ(pocket->values[0].value, 5 - 15);
  ASSERT_EQ(pocket->intersections.size(), 1u);
  EXPECT_EQ(pocket->intersections[0].path.ids, (std::vector<int>{144, 41}));
  // The plate faces the slider from the heel.
  const host::Transform& at = ComponentsOf(slider_, "SLD_SAP30x80")[0]->component->placement;
  EXPECT_NEAR(at.z[0], -std::cos(kA), 1e-9);
  EXPECT_NEAR(at.z[2], -std::sin(kA), 1e-9);
  // With plates on the locking block's side, the slider's side is refused: they would turn
  // with the plane and leave their pockets in the block.
  OpenWith(5, 0);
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
  testing_support::SetDimensionValue(body, "d14", 0);  // A = 0: sin A = 0
  EXPECT_FALSE(OpenAdjustmentPlates());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), kSliderAngleMessage);
  testing_support::SetDimensionValue(body, "d14", 180);
  EXPECT_FALSE(OpenAdjustmentPlates());
  EXPECT_EQ(Boxes().back(), kSliderAngleMessage);
  // A body of fewer than 14 dimensions (positions 0 to 13).
  body->EditDimensions([](std::vector<host::Dimension>& dimensions) { dimensions.resize(12); });
  EXPECT_FALSE(OpenAdjustmentPlates());
  EXPECT_EQ(Boxes().back(), kSliderDimensionsMessage);
}

TEST_F(AdjustmentPlates, AMissingDatumEndsTheOpeningWithAMessage) {
  OpenSlider();
  for (const host::Feature* f : slider_->features())
    for (size_t k = 0; k < f->items.size(); ++k)
      if (f->items[k].name == "ADTMSAP")
        slider_->EditFeature(f->id, [k](host::Feature& written) { written.items[k].name = "ADTMSAP_GONE"; });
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
  testing_support::SetDimensionValue(plate, "d1", 99);  // another thickness: still reused by its name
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
  other->SetName("SAP");
  other->SetType(host::ModelType::Part);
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

}  // namespace adjustment_plate_placer_test
