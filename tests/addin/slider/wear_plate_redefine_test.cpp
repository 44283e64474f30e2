// The wear plate redefinition on a wear plate the placer put on the template slider: what
// it shows of the picked plate (the catalogue's values where its size has a file), what its
// OK writes, what it refuses, and that a refused or cancelled pick changes no plate.
#include <gtest/gtest.h>

#include "addin/slider/accessory_fixture.h"

namespace wear_plate_redefine_test {

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;

enum : int { kTree = 2812, kW = 2791, kL = 2419, kDirection = 2795, kR1 = 2793, kR2 = 2794, kCorner1 = 2796,
             kA1 = 2821, kB1 = 2825 };

class Redefinition : public AccessoryTest {
 protected:
  // A wear plate W40L120 placed on the template slider: SLD_wear_plate_0_01.
  void SetUp() override {
    AccessoryTest::SetUp();
    OpenSlider();
    PickBottom(0, 0);
    EndPicks();
    ASSERT_TRUE(OpenWearPlates());
    Select(2800, "W40L120");
    Click(kOk);
    Work();
    plate_ = session().FindModel("SLD_wear_plate_0_01", host::ModelType::Part);
    ASSERT_NE(plate_, nullptr);
  }
  bool OpenOnPlate() {
    Pick("part SLD_wear_plate_0_01");
    return OpenRedefinition();
  }
  double D(const char* symbol) { return Dim(plate_, symbol); }
  host::Model* plate_ = nullptr;
};

TEST_F(Redefinition, ThePlateIsShownWithItsCataloguesValuesAndOkWritesTheFields) {
  testing_support::SetDimensionValue(plate_, "d22", 11);  // hole 2's a: the catalogue's 10 is shown
  const int regenerations = plate_->regenerations();
  ASSERT_TRUE(OpenOnPlate());
  Probe([](HWND h) {
    EXPECT_EQ(Text(h, kW), "40");
    EXPECT_EQ(Text(h, kL), "120");
    EXPECT_EQ(Text(h, kDirection), "纵向");
    EXPECT_EQ(Text(h, kCorner1), "尖角");
    EXPECT_EQ(Text(h, kA1 + 1), "10");
    EXPECT_EQ(Text(h, kB1 + 3), "15");
  });
  // Another size from the tree: W, L and the holes; the corners and radii stay.
  Select(kCorner1 + 1, "R位");
  Set(kR1, "8");
  Select(kTree, "W50L150");
  Probe([](HWND h) {
    EXPECT_EQ(Text(h, kW), "50");
    EXPECT_EQ(Text(h, kL), "150");
    EXPECT_EQ(Text(h, kCorner1 + 1), "R位");
    EXPECT_EQ(Text(h, kR1), "8");
  });
  Select(kDirection, "横向");
  Click(kOk);
  Work();
  EXPECT_EQ(redefine_.GetSafeHwnd(), nullptr);
  EXPECT_DOUBLE_EQ(D("d3"), 50);
  EXPECT_DOUBLE_EQ(D("d4"), 150);
  EXPECT_DOUBLE_EQ(D("d1"), 8);    // the thickness is never written (the spec's is 10)
  EXPECT_DOUBLE_EQ(D("d0"), 0.4);  // line 4 / 10
  EXPECT_DOUBLE_EQ(D("d2"), 0);
  EXPECT_DOUBLE_EQ(D("d6"), 0.1);  // corner 2: R relief of R1
  EXPECT_DOUBLE_EQ(D("d10"), 8);
  EXPECT_DOUBLE_EQ(D("d37"), 8);
  EXPECT_DOUBLE_EQ(D("d22"), 10);
  EXPECT_EQ(plate_->regenerations(), regenerations + 1);
}

TEST_F(Redefinition, ASizeWithoutAFileShowsThePlatesOwnValues) {
  testing_support::SetDimensionValue(plate_, "d3", 33);
  testing_support::SetDimensionValue(plate_, "d22", 11);
  testing_support::SetDimensionValue(plate_, "d7", 0.15);  // corner 3 still an R relief
  testing_support::SetDimensionValue(plate_, "d8", 0.2);   // corner 4 a lug
  testing_support::SetDimensionValue(plate_, "d2", 1.0);   // not above 1: crosswise
  ASSERT_TRUE(OpenOnPlate());
  Probe([](HWND h) {
    EXPECT_EQ(Text(h, kW), "33");
    EXPECT_EQ(Text(h, kA1 + 1), "11");
    EXPECT_EQ(Text(h, kCorner1 + 2), "R位");
    EXPECT_EQ(Text(h, kCorner1 + 3), "凸耳");
    EXPECT_EQ(Text(h, kDirection), "横向");
  });
  Work();
}

TEST_F(Redefinition, FieldsThatAreNoNumbersAreRefused) {
  ASSERT_TRUE(OpenOnPlate());
  Set(kW, "");
  Click(kOk);
  Work();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), std::string(kNotANumberMessage) + "W");
  EXPECT_NE(redefine_.GetSafeHwnd(), nullptr);
  Set(kW, "45");
  Set(kR2, "x");  // no lug corner: R2 is written as the host takes it... only where used
  Select(kCorner1, "R位");
  Set(kR1, "abc");
  Click(kOk);
  Work();
  EXPECT_EQ(Boxes().back(), std::string(kNotANumberMessage) + "R1");
  EXPECT_DOUBLE_EQ(D("d3"), 40);  // nothing written yet
  Set(kR1, "7");
  Click(kOk);
  Work();
  EXPECT_EQ(redefine_.GetSafeHwnd(), nullptr);
  EXPECT_DOUBLE_EQ(D("d3"), 45);
  EXPECT_DOUBLE_EQ(D("d9"), 7);
}

TEST_F(Redefinition, ARefusedOrCancelledPickChangesNoPlate) {
  // The first opening takes the plate and is cancelled; the second picks the slider body.
  ASSERT_TRUE(OpenOnPlate());
  Click(kCancel);
  Work();
  Pick("part slider_typ_a");
  ASSERT_TRUE(OpenRedefinition());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), kPickWearPlateMessage);
  Set(kW, "60");
  Set(kL, "60");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(D("d3"), 40);
  // A cancelled pick: the dialog stays, empty, and OK changes nothing either.
  redefine_.DestroyWindow();
  Pick("cancel");
  ASSERT_TRUE(OpenRedefinition());
  EXPECT_EQ(redefine_.m_PickedPlate, nullptr);
  Set(kW, "60");
  Set(kL, "60");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(D("d3"), 40);
}

TEST_F(Redefinition, AReopeningAfterOkStartsWithoutAPlate) {
  ASSERT_TRUE(OpenOnPlate());
  Set(kW, "42");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(D("d3"), 42);
  Pick("cancel");
  ASSERT_TRUE(OpenRedefinition());
  Probe([](HWND h) { EXPECT_EQ(Text(h, kW), ""); });
  Set(kW, "55");
  Set(kL, "55");
  Click(kOk);
  Work();
  EXPECT_DOUBLE_EQ(D("d3"), 42);
}

}  // namespace

}  // namespace wear_plate_redefine_test
