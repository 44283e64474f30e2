// The ejector guide pin dialogs and the return pin dialogs, each with the dialog of pins 5
// and 6 it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/accessories/a_plate_dialog.h"
#include "moldbase/accessories/egp_dialog.h"
#include "moldbase/accessories/return_pin_dialog.h"
#include "moldbase/record/standard_lengths.h"
#include "pin_dialogs_fixture.h"

namespace egp_return_pin_dialogs_test {

namespace {

using moldbase_testing::Lines;
using moldbase_testing::PinDialogsTest;
using moldbase_testing::Series;

std::string Id(int id) { return std::to_string(id); }

template <class Dialog>
void Run() {
  Dialog dialog;
  dialog.DoModal();
}

class EjectorGuidePins : public PinDialogsTest {};

// A diameter takes the standard length the plates need (the space block and the bottom clamp
// plate, less the HASCO step) unless it is short of it by more than half the diameter; the
// step EGP_S2 for the bottom clamp plate and the pin's catalogue values change at once, and
// Cancel puts both back.
TEST_F(EjectorGuidePins, ADiameterPicksTheLengthThePlatesNeed) {
  struct Case {
    const char* supplier;
    std::vector<std::string> series;
    const char* length;
    const char* reach;
  } cases[] = {
      {"HASCO", {"100", "110", "125"}, "110", "配合长度L1:10 mm"},  // N = 20 + 100 + 30 - 30 = 120
      {"HASCO", {"80", "90"}, "95", "配合长度L1:-5 mm"},           // 90 < 120 - 10: kept
      {"LKM", {"100", "140", "160"}, "140", "配合长度L1:10 mm"},    // N = 150
  };
  SupplierFile("HASCO", "导柱导套/20GPinS2LengthSeries.txt", Series({"10", "15", "20", "25", "30", "35"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.supplier) + " " + c.length);
    SupplierFile(c.supplier, "中托边中托司/20EGPLengthSeries.txt", Series(c.series));
    R().EGPSUPPLIER = c.supplier;
    R().THICKNESS_SB = "100";
    R().THICKNESS_BP = "30";
    R().EGPLENGTH = "95";
    R().EGP_S2 = "s2";
    R().DIA_EGP = "16";
    ComponentCatalogueData.EGPDATA_2 = "kept";
    Step("select", {Id(kEgpDiameterList), "20"});
    Probe([&](HWND d) {
      EXPECT_EQ(Text(d, kEgpLengthEdit), c.length);
      EXPECT_EQ(Text(d, kEgpReachText), c.reach);
      EXPECT_EQ(R().EGP_S2, "30");                        // for every supplier
      EXPECT_EQ(ComponentCatalogueData.EGPDATA_2, "6");   // the pin's head
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgEGP>();
    EXPECT_EQ(R().EGP_S2, "s2");
    EXPECT_EQ(ComponentCatalogueData.EGPDATA_2, "kept");
    EXPECT_EQ(R().EGPLENGTH, "95");
  }
  // OK keeps them, with the diameter, the length and the supplier.
  Step("select", {Id(kEgpDiameterList), "20"});
  Step("click", {"IDOK"});
  Run<CDlgEGP>();
  EXPECT_EQ(R().DIA_EGP, "20");
  EXPECT_EQ(R().EGPLENGTH, "140");
  EXPECT_EQ(ComponentCatalogueData.EGPDATA_2, "6");
  EXPECT_TRUE(S().EgpAccepted);
}

// Two pins stand at 1 and 3 (2 and 4 become 0), four bring back the record's 2 and 4, six open
// the dialog of pins 5 and 6; the quantity, EGP and CLEARANCE_RP are written at once and put
// back by Cancel.
TEST_F(EjectorGuidePins, QuantityAndPresenceAreWrittenAtOnceAndPutBack) {
  R().QTY_EGP = "4";
  R().EGP = "YES";
  R().CLEARANCE_RP = "0.5";
  Step("check", {Id(kEgpQuantityRadio)});
  Probe([](HWND d) {
    EXPECT_EQ(R().QTY_EGP, "2");
    EXPECT_EQ(Texts(d, {kEgpXEdit + 1, kEgpYEdit + 1, kEgpXEdit + 3, kEgpYEdit + 3}),
              (std::vector<std::string>(4, "0")));
    EXPECT_EQ(PreviewDrawn(d, kEgpPreviewFrame), 2116);
  });
  Step("check", {Id(kEgpQuantityRadio + 1)});
  Probe([](HWND d) {
    EXPECT_EQ(Texts(d, {kEgpXEdit + 1, kEgpYEdit + 1}), (std::vector<std::string>{"32", "130"}));
  });
  Step("check", {Id(kWithoutEgpRadio)});
  Probe([](HWND) {
    EXPECT_EQ(R().EGP, "NO");
    EXPECT_EQ(R().CLEARANCE_RP, "0");
  });
  Step("check", {Id(kWithEgpRadio)});
  Probe([](HWND) { EXPECT_EQ(R().CLEARANCE_RP, "0.5"); });
  Step("check", {Id(kWithoutEgpRadio)});
  Step("check", {Id(kEgpQuantityRadio + 2)});
  Step("click", {"IDCANCEL"});  // in the dialog of pins 5 and 6
  Probe([](HWND) { EXPECT_EQ(R().QTY_EGP, "6"); });
  Step("click", {"IDCANCEL"});
  Run<CDlgEGP>();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2114", "2127"}));
  EXPECT_EQ(R().QTY_EGP, "4");
  EXPECT_EQ(R().EGP, "YES");
  EXPECT_EQ(R().CLEARANCE_RP, "0.5");
}

// Another supplier empties the diameter, and OK asks for one and stays open.
TEST_F(EjectorGuidePins, OkNeedsADiameter) {
  Step("select", {Id(kEgpSupplierList), "HASCO"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kEgpDiameterEdit), "");
    EXPECT_EQ(ListItems(d, kEgpDiameterList), (std::vector<std::string>{"12", "16", "20", "24", "30"}));
    EXPECT_TRUE(ListItems(d, kEgpLengthList).empty());
  });
  Step("click", {"IDOK"});
  Probe([this](HWND) { EXPECT_EQ(LastBox(), "请选择中托边的直径"); });
  Step("click", {"IDCANCEL"});
  Run<CDlgEGP>();
  EXPECT_EQ(R().EGPSUPPLIER, "LKM");
}

// The twelve pictures: by quantity, the space blocks' layout and the supplier; none for a
// quantity the radios do not offer.
TEST_F(EjectorGuidePins, EachQuantityLayoutAndSupplierHasItsPicture) {
  struct Case {
    const char* quantity;
    const char* layout;
    const char* supplier;
    int bitmap;
  } cases[] = {
      {"2", "纵向", "HASCO", 2115}, {"2", "纵向", "LKM", 2116}, {"2", "横向", "HASCO", 2117}, {"2", "横向", "LKM", 2118},
      {"4", "纵向", "HASCO", 2119}, {"4", "纵向", "LKM", 2120}, {"4", "横向", "HASCO", 2121}, {"4", "横向", "LKM", 2122},
      {"6", "纵向", "HASCO", 2123}, {"6", "纵向", "LKM", 2124}, {"6", "横向", "HASCO", 2125}, {"6", "横向", "LKM", 2126},
      {"", "纵向", "LKM", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitmap);
    R().QTY_EGP = c.quantity;
    R().SBLAYOUT = c.layout;
    R().EGPSUPPLIER = c.supplier;
    Probe([&](HWND d) {
      EXPECT_EQ(PreviewDrawn(d, kEgpPreviewFrame), c.bitmap);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Checked(d, kEgpQuantityRadio + i), std::string(c.quantity) == std::string(1, "246"[i]));
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgEGP>();
  }
}

// With the box ticked a typed X goes to the other three X, a typed Y to the other three Y.
TEST_F(EjectorGuidePins, CoupledCoordinates) {
  Step("check", {Id(kEgpCoupleCheck), "on"});
  Step("set", {Id(kEgpXEdit + 2), "80"});
  Probe([](HWND d) {
    EXPECT_EQ(TextsFrom(d, kEgpXEdit, 4), (std::vector<std::string>(4, "80")));
    EXPECT_EQ(TextsFrom(d, kEgpYEdit, 4), (std::vector<std::string>(4, "130")));
  });
  Step("click", {"IDOK"});
  Run<CDlgEGP>();
  EXPECT_EQ(Fields("EGPX", 1, 4), (std::vector<std::string>(4, "80")));
}

// Pins 5 and 6: OK writes their positions and says whether Y went to the other side of the
// centre line (one of the old and new Y below 0, the other not); Cancel writes nothing.
TEST_F(EjectorGuidePins, PinsFiveAndSixTellWhetherTheySwitchedSides) {
  struct Case {
    const char* before;
    const char* after;
    const char* changed;
  } cases[] = {{"20", "-20", "YES"}, {"0", "15", "NO"}, {"-5", "0", "YES"}, {"30", "-30", "YES"}, {"-30", "-40", "NO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    R().EGPY5 = R().RPY6 = c.before;
    Step("set", {Id(kEgp6XEdit + 1), c.after});
    Step("click", {"IDOK"});
    Run<CDlgEGP6>();
    EXPECT_EQ(R().EGPY5, c.after);
    EXPECT_EQ(S().Egp5SideChanged, c.changed);
    EXPECT_EQ(S().Egp6SideChanged, "NO");
    Step("set", {Id(kReturnPin56Edit + 3), c.after});
    Step("click", {"IDOK"});
    Run<CDlgReturnPin5_6>();
    EXPECT_EQ(R().RPY6, c.after);
    EXPECT_EQ(S().ReturnPin6SideChanged, c.changed);
  }
  for (const auto& [layout, bitmap] : {std::pair<const char*, int>{"纵向", 2128}, {"横向", 2129}}) {
    R().SBLAYOUT = layout;
    Probe([bitmap = bitmap](HWND d) { EXPECT_EQ(PreviewDrawn(d, kEgp6PreviewFrame), bitmap); });
    Step("click", {"IDCANCEL"});
    Run<CDlgEGP6>();
  }
  R().EGPY6 = "7";
  Step("set", {Id(kEgp6XEdit + 3), "-7"});
  Step("click", {"IDCANCEL"});
  Run<CDlgEGP6>();
  EXPECT_EQ(R().EGPY6, "7");
  EXPECT_EQ(S().Egp6SideChanged, "NO");
}

class ReturnPins : public PinDialogsTest {};

// Any diameter lays the four pins out anew between the space blocks: across them from the
// block's inner face less the ejector plate's offset and the edge distance of line 6, along
// them from the middle less the offset and line 7; the plan turns with the blocks.
TEST_F(ReturnPins, ADiameterLaysThePinsOut) {
  std::vector<std::string> params(34, "0");
  params[5] = "20";
  params[6] = "30";
  SupplierFile("LKM", "大水口/模架配件参数/350400ComponentParam.txt", Lines(params));
  S().StandardWidth = "350";
  S().StandardLength = "400";
  struct Case {
    const char* layout;
    std::vector<std::string> positions;  // X1 .. X4, Y1 .. Y4
  } cases[] = {
      {"纵向", {"90", "90", "90", "90", "160", "160", "160", "160"}},
      {"横向", {"115", "115", "115", "115", "135", "135", "135", "135"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    R().MBWIDTH = "350";
    R().MBLENGTH = "400";
    R().SBLAYOUT = c.layout;
    R().WIDTH_SB = "60";
    R().CLEARANCE_SB = "5";
    R().OFFSETEP_X1 = R().OFFSETEP_X2 = "0";
    R().OFFSETEP_Y1 = R().OFFSETEP_Y2 = "10";
    Step("set", {Id(kReturnPinXEdit), "77"});
    Step("select", {Id(kReturnPinDiameterList), "15"});  // the diameter the record holds
    Probe([&](HWND d) { EXPECT_EQ(TextsFrom(d, kReturnPinXEdit, 8), c.positions); });
    Step("click", {"IDCANCEL"});
    Run<CDlgReturnPin>();
  }
  EXPECT_EQ(R().RPX1, "62");  // nothing reaches the record before OK
}

// OK with a new diameter reloads the pin's catalogue and its screw's (the diameter of line 4):
// 8 for the 15 mm pin, its length the largest standard one not above the stripper plate and
// three quarters of the screw (20 + 6: 25). A screw the table lacks is named in the message
// area and keeps its values; the dialog closes all the same.
TEST_F(ReturnPins, ANewDiameterBringsItsScrew) {
  R().DIA_RP = "12";
  R().THICKNESS_STR = "20";
  Step("select", {Id(kReturnPinDiameterList), "15"});
  Step("set", {Id(kReturnPinClearanceEdit), "0.3"});
  Step("click", {"IDOK"});
  Run<CDlgReturnPin>();
  EXPECT_EQ(R().DIA_RP, "15");
  EXPECT_EQ(R().CLEARANCE_RP, "0.3");
  EXPECT_EQ(ComponentCatalogueData.RPDATA_4, "8");
  EXPECT_EQ(ComponentCatalogueData.RPSCREWDATA_3, "8");
  EXPECT_EQ(R().LENGTH_RPSCREW, "25");
  EXPECT_TRUE(S().ReturnPinAccepted);

  SupplierFile("LKM", "回针/20ReturnPin.txt", Lines({"20", "8", "25", "7", "10", "1", "0.5"}));
  Step("select", {Id(kReturnPinDiameterList), "20"});
  Step("click", {"IDOK"});
  Run<CDlgReturnPin>();
  EXPECT_EQ(OpenedDialogs().size(), 2u);  // closed both times
  EXPECT_EQ(ComponentCatalogueData.RPDATA_4, "7");
  EXPECT_EQ(ComponentCatalogueData.RPSCREWDATA_3, "8");
  EXPECT_TRUE(MessageAreaHas(std::string(kNoScrewRowMessage) + "7"));
}

// "4" ticks "4支", anything else "6支"; "6支" opens the dialog of pins 5 and 6, whose OK writes
// their diameter and positions at once; Cancel of the return pins puts the quantity back.
TEST_F(ReturnPins, QuantityAndPinsFiveAndSix) {
  for (const char* quantity : {"4", "6", "", "x"}) {
    R().QTY_RP = quantity;
    Probe([&](HWND d) {
      EXPECT_EQ(Checked(d, kReturnPinQuantity4Radio), std::string(quantity) == "4");
      EXPECT_EQ(Checked(d, kReturnPinQuantity6Radio), std::string(quantity) != "4");
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgReturnPin>();
  }
  R().QTY_RP = "4";
  R().DIA_RP2 = "15";
  Step("check", {Id(kReturnPinQuantity6Radio)});
  Step("select", {Id(kReturnPin56DiameterList), "12"});
  Step("set", {Id(kReturnPin56Edit), "44"});
  Step("click", {"IDOK"});
  Probe([](HWND) {
    EXPECT_EQ(R().QTY_RP, "6");
    EXPECT_EQ(R().DIA_RP2, "12");
    EXPECT_EQ(R().RPX5, "44");
    EXPECT_EQ(ComponentCatalogueData.RP2DATA_4, "6");
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgReturnPin>();
  EXPECT_EQ(R().QTY_RP, "4");
  EXPECT_EQ(R().DIA_RP2, "12");  // the dialog of pins 5 and 6 wrote it on its own OK
  EXPECT_FALSE(S().ReturnPinAccepted);
}

// The dialog of pins 5 and 6 refreshes the host's window already while it is dragged, as the A
// plate dialog does; the others once it has moved.
TEST_F(ReturnPins, SomeDialogsRefreshTheHostWhileDragged) {
  auto refreshes = [this] { return session().FindWindow(0)->refreshes; };
  struct Case {
    int dialog;
    int refreshes;
  } cases[] = {{CDlgReturnPin5_6::IDD, 2}, {CDlgReturnPin::IDD, 1}, {2084, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const int before = refreshes();
    Step("move", {"120", "80"});
    Step("click", {"IDCANCEL"});
    if (c.dialog == CDlgReturnPin5_6::IDD) {
      Run<CDlgReturnPin5_6>();
    } else if (c.dialog == CDlgReturnPin::IDD) {
      Run<CDlgReturnPin>();
    } else {
      ShowAPlateDialog();
    }
    EXPECT_EQ(refreshes() - before, c.refreshes);
  }
}

// The pictures: a pin screwed into the stripper plate or a plain one, the plan upright or
// turned; pins 5 and 6 upright or turned.
TEST_F(ReturnPins, EachCaseHasItsPicture) {
  struct Case {
    const char* stripper;
    const char* layout;
    int bitmap;
    int bitmap56;
  } cases[] = {{"YES", "纵向", 2131, 2136}, {"YES", "横向", 2132, 2137}, {"NO", "纵向", 2133, 2136}, {"NO", "横向", 2134, 2137}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitmap);
    R().STR_PLT = c.stripper;
    R().SBLAYOUT = c.layout;
    R().QTY_RP = "4";
    Probe([&](HWND d) { EXPECT_EQ(PreviewDrawn(d, kReturnPinPreviewFrame), c.bitmap); });
    Step("check", {Id(kReturnPinQuantity6Radio)});
    Probe([&](HWND d) { EXPECT_EQ(PreviewDrawn(d, kReturnPin56PreviewFrame), c.bitmap56); });
    Step("click", {"IDCANCEL"});
    Step("click", {"IDCANCEL"});
    Run<CDlgReturnPin>();
  }
}

}  // namespace

}  // namespace egp_return_pin_dialogs_test
