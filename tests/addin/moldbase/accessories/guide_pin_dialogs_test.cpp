// The guide pin and bush dialog and the hot-runner guide pin dialog it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/accessories/guide_pin_dialog.h"
#include "moldbase/accessories/hot_runner_guide_pin_dialog.h"
#include "moldbase/record/standard_lengths.h"
#include "pin_dialogs_fixture.h"

namespace guide_pin_dialogs_test {

namespace {

using moldbase_testing::Lines;
using moldbase_testing::PinDialogsTest;
using moldbase_testing::Series;

std::string Id(int id) { return std::to_string(id); }

// A guide pin and bush data file: line 8 the bush wall, 12 the X edge distance, 13 and 14 the
// Y edge distances of the large gate and of the pin-point gates.
std::string GuidePinData(const std::string& diameter, const std::string& wall) {
  std::vector<std::string> lines = {diameter, "6", "25", "12", "1.5", "16", "6", wall, "35", "1.5", "16", "50", "40", "60"};
  return Lines(lines);
}

class GuidePins : public PinDialogsTest {
 protected:
  void Run() {
    CDlgGuidePinBush dialog;
    dialog.DoModal();
  }
};

// A diameter proposes the catalogue's positions (X and Y from the mold base's middle less the
// edge distances, the fourth Y 2 mm nearer but for HASCO), the step for the plate that holds
// the pin and the bush length for the plate the bush sits in; the pin length stays.
TEST_F(GuidePins, ADiameterProposesPositionsStepAndBush) {
  struct Case {
    const char* supplier;
    const char* gate;
    const char* diameter;
    std::vector<std::string> positions;  // X1 X4 Y1 Y3 Y4
    const char* step;                    // GPIN_S2 afterwards
    const char* shownStep;               // the S edit
    const char* bush;
  } cases[] = {
      {"LKM", "大水口", "20", {"150", "150", "185", "185", "183"}, "60", "", "50"},
      {"LKM", "细水口", "20", {"150", "150", "165", "165", "163"}, "60", "", "50"},
      {"HASCO", "大水口", "24", {"150", "150", "185", "185", "185"}, "60", "60", "50"},
  };
  SupplierFile("LKM", "导柱导套/20GuidePinBushData.txt", GuidePinData("20", "5"));
  SupplierFile("HASCO", "导柱导套/24GuidePinBushData.txt", GuidePinData("24", "5"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.supplier) + " " + c.gate);
    R().GPSUPPLIER = c.supplier;
    R().MBTYPE = c.gate;
    R().MBWIDTH = "400";
    R().MBLENGTH = "450";
    R().GPINLENGTH = "100";
    R().GPINLOCATION = "Core_Side";
    R().GBUSHTYPE = "Shoulder";
    Step("select", {Id(kGuidePinDiameterList), c.diameter});
    Probe([&](HWND d) {
      EXPECT_EQ(Texts(d, {kGuidePinXEdit, kGuidePinXEdit + 3, kGuidePinYEdit, kGuidePinYEdit + 2, kGuidePinYEdit + 3}),
                c.positions);
      EXPECT_EQ(R().GPIN_S2, c.step);  // the B plate (60) in the step series
      EXPECT_EQ(Text(d, kGuidePinStepEdit), c.shownStep);
      EXPECT_EQ(Text(d, kGuideBushLengthEdit), c.bush);  // the A plate (50)
      EXPECT_EQ(Text(d, kGuidePinLengthEdit), "100");
      EXPECT_EQ(Visible(d, kGuidePinStepEdit), std::string(c.supplier) == "HASCO");
    });
    Step("click", {"IDCANCEL"});
    Run();
  }
}

// Pins on the cavity side are refused with a stripper plate (even when the support plate
// opens too) and with a support plate that opens with the B plate: the core side's radio is
// ticked again, the record and the picture stay. Otherwise the side goes into the record at
// once with the step for the A plate and the bush for the B plate.
TEST_F(GuidePins, TheCavitySideIsRefusedWithAStripperOrAnOpeningSupportPlate) {
  struct Case {
    const char* stripper;
    const char* openSupport;
    const char* refusal;
  } cases[] = {
      {"YES", "YES", "推板模具导柱不能安装在定模侧。"},
      {"YES", "NO", "推板模具导柱不能安装在定模侧。"},
      {"NO", "YES", "支撑板与B板开模时导柱不能安装在定模侧。"},
      {"NO", "NO", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("STR_PLT ") + c.stripper + " OPEN_SP " + c.openSupport);
    R().STR_PLT = c.stripper;
    R().OPEN_SP = c.openSupport;
    R().SUPPORT_PLT = "YES";
    R().GPINLOCATION = "Core_Side";
    R().GPIN_S2 = "60";
    const size_t boxes = MessageBoxes().size();
    int pictureBefore = 0;
    Probe([&](HWND d) { pictureBefore = PreviewDrawn(d, kGuidePinPreviewFrame); });
    Step("check", {Id(kGuidePinCavitySideRadio)});
    if (c.refusal) Answer();
    Probe([&](HWND d) {
      EXPECT_EQ(Checked(d, kGuidePinCoreSideRadio), c.refusal != nullptr);
      EXPECT_EQ(Checked(d, kGuidePinCavitySideRadio), c.refusal == nullptr);
      if (c.refusal) {
        EXPECT_EQ(R().GPINLOCATION, "Core_Side");
        EXPECT_EQ(PreviewDrawn(d, kGuidePinPreviewFrame), pictureBefore);
      } else {
        EXPECT_EQ(R().GPINLOCATION, "Cavity_Side");
        EXPECT_EQ(R().GPIN_S2, "50");                        // the A plate
        EXPECT_EQ(Text(d, kGuideBushLengthEdit), "60");      // the B plate, shouldered
        EXPECT_EQ(PreviewDrawn(d, kGuidePinPreviewFrame), 2112);
      }
    });
    Step("click", {"IDCANCEL"});
    Run();
    ASSERT_EQ(MessageBoxes().size(), boxes + (c.refusal ? 1 : 0));
    if (c.refusal) {
      EXPECT_EQ(LastBox(), c.refusal);
    }
    EXPECT_EQ(R().GPINLOCATION, "Core_Side");  // Cancel puts the side back
    EXPECT_EQ(R().GPIN_S2, "60");
  }
}

// HASCO has no straight bushes: refused, the shouldered radio ticked again. Another supplier's
// straight bush takes the H series' length for twice the diameter.
TEST_F(GuidePins, StraightBushes) {
  R().GPSUPPLIER = "HASCO";
  R().DIA_GPIN = "24";
  Step("check", {Id(kStraightBushRadio)});
  Answer();
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kShoulderedBushRadio));
    EXPECT_FALSE(Checked(d, kStraightBushRadio));
    EXPECT_EQ(R().GBUSHTYPE, "Shoulder");
  });
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(LastBox(), "HASCO标准无直身导套系列。");

  R().GPSUPPLIER = "LKM";
  R().DIA_GPIN = "20";
  Step("check", {Id(kStraightBushRadio)});
  Probe([](HWND d) {
    EXPECT_EQ(R().GBUSHTYPE, "Straight");
    EXPECT_EQ(Text(d, kGuideBushLengthEdit), "40");  // 2 x 20 in the H series
    EXPECT_EQ(PreviewDrawn(d, kGuidePinPreviewFrame), 2105);
  });
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(R().GBUSHTYPE, "Straight");
  EXPECT_EQ(R().GBUSHLENGTH, "40");
}

// The fifteen pictures, one a case of supplier, side, bush, stripper plate and opening support
// plate.
TEST_F(GuidePins, EachArrangementHasItsPicture) {
  struct Case {
    const char* supplier;
    const char* side;
    const char* bush;
    const char* stripper;
    const char* open;
    int bitmap;
  } cases[] = {
      {"HASCO", "Core_Side", "Shoulder", "NO", "NO", 2099},        {"HASCO", "Core_Side", "Shoulder", "YES", "NO", 2100},
      {"HASCO", "Core_Side", "Straight", "NO", "YES", 2101},       {"HASCO", "Core_Side", "Shoulder", "YES", "YES", 2102},
      {"HASCO", "Cavity_Side", "Straight", "YES", "YES", 2103},    {"LKM", "Core_Side", "Shoulder", "NO", "NO", 2104},
      {"LKM", "Core_Side", "Straight", "NO", "NO", 2105},          {"LKM", "Core_Side", "Shoulder", "YES", "NO", 2106},
      {"LKM", "Core_Side", "Straight", "YES", "NO", 2107},         {"LKM", "Core_Side", "Shoulder", "NO", "YES", 2108},
      {"LKM", "Core_Side", "Straight", "NO", "YES", 2109},         {"LKM", "Core_Side", "Shoulder", "YES", "YES", 2110},
      {"LKM", "Core_Side", "Straight", "YES", "YES", 2111},        {"LKM", "Cavity_Side", "Shoulder", "YES", "YES", 2112},
      {"LKM", "Cavity_Side", "Straight", "NO", "NO", 2113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitmap);
    R().GPSUPPLIER = c.supplier;
    R().GPINLOCATION = c.side;
    R().GBUSHTYPE = c.bush;
    R().STR_PLT = c.stripper;
    R().OPEN_SP = c.open;
    R().SUPPORT_PLT = "NO";  // "open" is OPEN_SP alone
    Probe([&](HWND d) { EXPECT_EQ(PreviewDrawn(d, kGuidePinPreviewFrame), c.bitmap); });
    Step("click", {"IDCANCEL"});
    Run();
  }
}

// L1 is what the pin reaches beyond the plates holding it; a supplier other than HASCO has its
// step set to the holding plate at once (the support plate that opens here), which Cancel
// puts back.
TEST_F(GuidePins, ReachAndTheStepOfOtherSuppliers) {
  R().GPSUPPLIER = "LKM";
  R().GPINLOCATION = "Core_Side";
  R().SUPPORT_PLT = "YES";
  R().OPEN_SP = "YES";
  R().STR_PLT = "YES";
  R().THICKNESS_SP = "30";
  R().THICKNESS_STR = "20";
  R().GPINLENGTH = "150";
  R().GPIN_S2 = "kept";
  Probe([](HWND d) {
    EXPECT_EQ(R().GPIN_S2, "30");
    EXPECT_EQ(Text(d, kGuidePinReachText), "L1:40 mm");  // 150 - 60 - 20 - 30
    EXPECT_EQ(Text(d, kPlateAThicknessText), "A板厚度:50 mm");
    EXPECT_FALSE(Visible(d, kGuidePinStepLabel));
  });
  Step("set", {Id(kGuidePinLengthEdit), "160"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kGuidePinReachText), "L1:50 mm"); });
  Step("click", {"IDCANCEL"});
  Run();
  EXPECT_EQ(R().GPIN_S2, "kept");
  EXPECT_EQ(R().GPINLENGTH, "150");
}

// With the box ticked a typed X goes to all four X, a Y of pins 1 to 3 to the others with the
// fourth 2 mm nearer the centre (the same text for HASCO); without it only the edit changes.
TEST_F(GuidePins, CoupledCoordinates) {
  for (const char* supplier : {"LKM", "HASCO"}) {
    SCOPED_TRACE(supplier);
    const bool hasco = std::string(supplier) == "HASCO";
    R().GPSUPPLIER = supplier;
    Step("set", {Id(kGuidePinYEdit + 1), "90"});  // not coupled yet
    Probe([](HWND d) {
      EXPECT_EQ(TextsFrom(d, kGuidePinYEdit, 4), (std::vector<std::string>{"127", "90", "127", "125"}));
    });
    Step("check", {Id(kGuidePinCoupleCheck), "on"});
    Step("set", {Id(kGuidePinYEdit + 1), "100"});
    Probe([&](HWND d) {
      EXPECT_EQ(TextsFrom(d, kGuidePinYEdit, 4),
                (std::vector<std::string>{"100", "100", "100", hasco ? "100" : "98"}));
    });
    Step("set", {Id(kGuidePinYEdit + 3), "98"});
    Step("set", {Id(kGuidePinXEdit + 2), "80"});
    Probe([&](HWND d) {
      EXPECT_EQ(TextsFrom(d, kGuidePinYEdit, 4),
                (std::vector<std::string>{hasco ? "98" : "100", hasco ? "98" : "100", hasco ? "98" : "100", "98"}));
      EXPECT_EQ(TextsFrom(d, kGuidePinXEdit, 4), (std::vector<std::string>(4, "80")));
    });
    Step("click", {"IDOK"});
    Run();
    EXPECT_EQ(Fields("GPX", 1, 4), (std::vector<std::string>(4, "80")));
    EXPECT_EQ(R().GPY4, "98");
    R().GPY1 = R().GPY2 = R().GPY3 = "127";
    R().GPY4 = "125";
  }
}

// OK with a new diameter reloads the guide pin catalogue and derives the centre sleeves from
// the bush's outer diameter: 40 + 2 x 10 = 60 on the cavity side, at most 54 on the core side
// unless the support plate stays closed; both sleeves read the catalogue of 54.
TEST_F(GuidePins, ANewDiameterGivesTheCentreSleeves) {
  SupplierFile("LKM", "导柱导套/Dia_GuidePinSeries.txt", Series({"20", "40"}));
  SupplierFile("LKM", "导柱导套/40GuidePinBushData.txt", GuidePinData("40", "10"));
  for (const char* closedSupport : {"NO", "YES"}) {
    SCOPED_TRACE(closedSupport);
    R().SUPPORT_PLT = closedSupport;
    R().OPEN_SP = "NO";
    R().DIA_GPIN = "20";
    Step("select", {Id(kGuidePinDiameterList), "40"});
    Step("click", {"IDOK"});
    Run();
    EXPECT_EQ(R().DIA_GPIN, "40");
    EXPECT_EQ(ComponentCatalogueData.GPDATA_8, "10");
    EXPECT_EQ(R().DIA_CENTERSLEEVE2, "60");
    EXPECT_EQ(R().DIA_CENTERSLEEVE1, std::string(closedSupport) == "YES" ? "60" : "54");
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE2DATA_2, "48");  // 60 - 12, from the file of 54
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE2DATA_3, "62");
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE1DATA_3, "62");
    EXPECT_TRUE(S().GuidePinAccepted);
  }
  // The same diameter again: nothing is reloaded.
  ComponentCatalogueData.GPDATA_8 = "untouched";
  R().DIA_CENTERSLEEVE2 = "untouched";
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(ComponentCatalogueData.GPDATA_8, "untouched");
  EXPECT_EQ(R().DIA_CENTERSLEEVE2, "untouched");
}

// The hot-runner guide pins belong to the hot runner: elsewhere the box is disabled and clear
// and OK writes HRGP "NO". For a hot runner "导柱参数" follows the box and opens their dialog,
// whose OK stays even when the guide pin dialog is cancelled.
TEST_F(GuidePins, HotRunnerGuidePinsOnlyForTheHotRunner) {
  R().HRGP = "YES";
  R().MBTYPE = "大水口";
  Probe([](HWND d) {
    EXPECT_FALSE(::IsWindowEnabled(Control(d, kHotRunnerGuidePinCheck)));
    EXPECT_FALSE(Checked(d, kHotRunnerGuidePinCheck));
    EXPECT_FALSE(::IsWindowEnabled(Control(d, kHotRunnerGuidePinButton)));
  });
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(R().HRGP, "NO");

  R().MBTYPE = "热流道";
  Step("check", {Id(kHotRunnerGuidePinCheck), "on"});
  Step("click", {Id(kHotRunnerGuidePinButton)});
  Step("set", {Id(kHotRunnerPinXEdit), "140"});
  Step("click", {"IDOK"});
  Step("click", {"IDCANCEL"});
  Run();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2098", "2098", "2097"}));
  EXPECT_EQ(R().HRGPX1, "140");
  EXPECT_EQ(R().HRGP, "NO");  // the guide pin dialog's own box counts only on its OK
}

class HotRunnerGuidePins : public PinDialogsTest {
 protected:
  void SetUp() override {
    PinDialogsTest::SetUp();
    R().MBTYPE = "热流道";
    R().GPSUPPLIER = "LKM";
    R().THICKNESS_RSP = "30";
    R().CAV_ADDITION_PLT1 = "NO";
    R().CAV_ADDITION_PLT2 = "YES";
    R().CAV_ADDPLT2_THICK = "20";
    R().THICKNESS_TP = "25";
    R().HRGPINLENGTH = "120";
    R().HRGPINLOCATION = "Top_Plate";
    R().HRGBUSHTYPE = "Shoulder";
    R().HRGPIN_S2 = "s2";
  }
  void Run() {
    CDlgHotRunnerGP dialog;
    dialog.DoModal();
  }
};

// The reach into the A plate: the pin length less the mounting depth (the top clamp plate and
// the hot-runner plate with its added plates, or those alone); the mounting plate and the
// step that follows it are written at once, and Cancel puts them back.
TEST_F(HotRunnerGuidePins, TheReachFollowsTheMountingPlate) {
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kOnTopPlateRadio));
    EXPECT_EQ(Text(d, kHotRunnerReachText), "45 mm");  // 120 - (25 + 30 + 20)
  });
  Step("check", {Id(kOnHotRunnerPlateRadio)});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kHotRunnerReachText), "70 mm");
    EXPECT_EQ(R().HRGPINLOCATION, "Hot_Runner_Plate");
    EXPECT_EQ(R().HRGPIN_S2, "50");  // the step series of 16 for 50
  });
  Step("select", {Id(kHotRunnerPinDiameterList), "20"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kHotRunnerReachText), "70 mm");  // a diameter changes neither reach nor positions
    EXPECT_EQ(Text(d, kHotRunnerPinXEdit), "103");
    EXPECT_EQ(Text(d, kHotRunnerBushLengthEdit), "50");  // the A plate in the T series
  });
  Step("click", {"IDCANCEL"});
  Run();
  EXPECT_EQ(R().HRGPINLOCATION, "Top_Plate");
  EXPECT_EQ(R().HRGPIN_S2, "s2");
}

// HASCO: the step counts in the reach, and the straight bush is refused; elsewhere a straight
// bush takes the H series' length for twice the diameter. Coupling has no offset.
TEST_F(HotRunnerGuidePins, BushesStepsAndCoupling) {
  R().GPSUPPLIER = "HASCO";
  R().DIA_HRGPIN = "18";
  R().HRGPIN_S2 = "10";
  Probe([](HWND d) { EXPECT_EQ(Text(d, kHotRunnerReachText), "55 mm"); });
  Step("check", {Id(kHotRunnerStraightRadio)});
  Answer();
  Probe([](HWND d) { EXPECT_TRUE(Checked(d, kHotRunnerShoulderedRadio)); });
  Step("check", {Id(kHotRunnerCoupleCheck), "on"});
  Step("set", {Id(kHotRunnerPinYEdit + 3), "110"});
  Probe([](HWND d) { EXPECT_EQ(TextsFrom(d, kHotRunnerPinYEdit, 4), (std::vector<std::string>(4, "110"))); });
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(LastBox(), "HASCO标准无直身导套系列。");
  EXPECT_EQ(R().HRGBUSHTYPE, "Shoulder");
  EXPECT_EQ(Fields("HRGPY", 1, 4), (std::vector<std::string>(4, "110")));

  R().GPSUPPLIER = "LKM";
  R().DIA_HRGPIN = "20";
  Step("check", {Id(kHotRunnerStraightRadio)});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kHotRunnerBushLengthEdit), "40"); });
  Step("click", {"IDOK"});
  Run();
  EXPECT_EQ(R().HRGBUSHTYPE, "Straight");
  EXPECT_EQ(R().HRGBUSHLENGTH, "40");
}

}  // namespace

}  // namespace guide_pin_dialogs_test
