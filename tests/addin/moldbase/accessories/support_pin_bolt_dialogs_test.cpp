// The support pin dialog and the shoulder bolt dialogs of the pin-point gate mold bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/accessories/shoulder_bolt_dialog.h"
#include "moldbase/accessories/support_pin_dialog.h"
#include "moldbase/record/moldbase_config.h"
#include "pin_dialogs_fixture.h"

namespace support_pin_bolt_dialogs_test {

namespace {

using moldbase_testing::Lines;
using moldbase_testing::PinDialogsTest;

std::string Id(int id) { return std::to_string(id); }

template <class Dialog>
void Run() {
  Dialog dialog;
  dialog.DoModal();
}

// The plates of the worked examples: the top clamp plate 25, the A plate 60 with nothing added
// under it, the runner stripper plate opening (so that it does not count), E 5, S1 100, S2 10.
class PinPointBase : public PinDialogsTest {
 protected:
  void SetUp() override {
    PinDialogsTest::SetUp();
    R().MBTYPE = "细水口";
    R().THICKNESS_TP = "25";
    R().THICKNESS_A = "60";
    R().CAV_ADDITION_PLT1 = R().CAV_ADDITION_PLT2 = "NO";
    R().RSP_OPEN = "YES";
    R().SPINBUSH_OFFSET = "5";
    R().STROKE_A = "100";
    R().STROKE_RSP = "10";
    R().SPHOLEDP = "20";
    R().SP_L = "10";
    ConfigOptions.PullerBoltAExtended = "NO";
  }
};

class SupportPins : public PinPointBase {};

// Only the pin-point gates have support pins: any other gate type is told so, and nothing
// changes.
TEST_F(SupportPins, OtherGateTypesAreRefused) {
  for (const char* gate : {"大水口", "热流道"}) {
    R().MBTYPE = gate;
    S().SupportPinAccepted = true;
    const std::vector<std::string> before = WholeRecord();
    CDlgSupportPin dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(LastBox(), kNoSupportPinsMessage);
    EXPECT_EQ(WholeRecord(), before);
    EXPECT_TRUE(S().SupportPinAccepted);
  }
}

// A length gives the pin-point gate's stroke S1, and S1 the length again: the rules are each
// other's inverse, so a length read off and entered again comes back. S1 also gives the
// length of shoulder bolt A (A - F + S1, extended by the configured length).
TEST_F(SupportPins, StrokeAndLengthRoundTrip) {
  ConfigOptions.PullerBoltAExtended = "YES";
  ConfigOptions.PullerBoltAExtension = "5";
  Step("set", {Id(kSupportPinLengthEdit), "208"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kStrokeAEdit), "120"); });  // 208 - 25 - 60 + 5 - 10 + 2
  Step("set", {Id(kStrokeAEdit), "100"});
  Step("set", {Id(kHoleDepthEdit), "20"});  // S1 loses the focus
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSupportPinLengthEdit), "188");  // 25 + 100 + 60 - 5 + 10 - 2
    EXPECT_EQ(Text(d, kStrokeAEdit), "100");
    EXPECT_EQ(Text(d, kShoulderBoltLengthText), "145 mm");  // 60 - 20 + 100 + 5
  });
  Step("set", {Id(kStrokeRspEdit), "14"});
  Step("set", {Id(kStrokeAEdit), "100"});  // S2 loses the focus
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSupportPinLengthEdit), "192"); });
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(R().LENGTH_SPIN, "192");
  EXPECT_EQ(R().STROKE_A, "100");
  EXPECT_EQ(R().STROKE_RSP, "14");
  EXPECT_EQ(R().LENGTH_SHDBOLTA, "145");
  EXPECT_TRUE(S().SupportPinAccepted);
}

// E counts for the pin-point gate, l for the simplified one: each gate shows its own, and a
// change of the other one's (hidden) edit changes no length; E for the simplified gate resets
// the length to that gate's rule, in which E plays no part.
TEST_F(SupportPins, EachGateHasItsOwnOffset) {
  Probe([](HWND d) {
    EXPECT_TRUE(Visible(d, kBushOffsetEdit));
    EXPECT_FALSE(Visible(d, kProtectLengthEdit));
    EXPECT_FALSE(Visible(d, kProtectLengthLabel));
    ::SetWindowText(Control(d, kProtectLengthEdit), "30");
    EXPECT_EQ(Text(d, kSupportPinLengthEdit), "200");
  });
  Step("set", {Id(kBushOffsetEdit), "7"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSupportPinLengthEdit), "186"); });
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(R().SP_L, "10");  // the simplified gate's value is not written

  R().MBTYPE = "简化型细水口";
  R().LENGTH_SPIN = "500";
  Probe([](HWND d) {
    EXPECT_FALSE(Visible(d, kBushOffsetEdit));
    EXPECT_TRUE(Visible(d, kProtectLengthEdit));
    ::SetWindowText(Control(d, kBushOffsetEdit), "9");
    EXPECT_EQ(Text(d, kSupportPinLengthEdit), "205");  // 25 + 100 + 60 + 10 + 10
  });
  Step("set", {Id(kProtectLengthEdit), "15"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSupportPinLengthEdit), "210"); });
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(R().SP_L, "15");
  EXPECT_EQ(R().LENGTH_SPIN, "210");
}

// A diameter proposes the catalogue's positions (the fourth Y 2 mm nearer but for HASCO) and
// the sag follows it; a diameter of 0 shows no sag at all.
TEST_F(SupportPins, ADiameterProposesPositionsAndTheSag) {
  std::vector<std::string> data(18, "1");
  data[8] = "35";
  data[9] = "45";
  SupplierFile("LKM", "大拉杆/25SPinBushData.txt", Lines(data));
  SupplierFile("HASCO", "大拉杆/25SPinBushData.txt", Lines(data));
  R().MBWIDTH = "300";
  R().MBLENGTH = "350";
  R().LENGTH_SPIN = "200";
  R().DIA_SUPPORTPIN = "0";
  for (const char* supplier : {"LKM", "HASCO"}) {
    SCOPED_TRACE(supplier);
    R().GPSUPPLIER = supplier;
    Probe([](HWND d) { EXPECT_EQ(Text(d, kDeflectionText), ""); });
    Step("select", {Id(kSupportPinDiameterList), "25"});
    Probe([&](HWND d) {
      EXPECT_EQ(TextsFrom(d, kSupportPinXEdit, 4), (std::vector<std::string>(4, "115")));
      EXPECT_EQ(TextsFrom(d, kSupportPinYEdit, 4),
                (std::vector<std::string>{"130", "130", "130", std::string(supplier) == "HASCO" ? "130" : "128"}));
      EXPECT_EQ(Text(d, kDeflectionText), "0.02mm");
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgSupportPin>();
  }
}

// With the box ticked Y2 gives Y1 and Y3 its text and Y4 2 mm less; Y4 gives the others 2 mm
// more.
TEST_F(SupportPins, CoupledCoordinates) {
  Step("check", {Id(kSupportPinCoupleCheck), "on"});
  Step("set", {Id(kSupportPinYEdit + 1), "100"});
  Probe([](HWND d) {
    EXPECT_EQ(TextsFrom(d, kSupportPinYEdit, 4), (std::vector<std::string>{"100", "100", "100", "98"}));
  });
  Step("set", {Id(kSupportPinYEdit + 3), "96"});
  Probe([](HWND d) {
    EXPECT_EQ(TextsFrom(d, kSupportPinYEdit, 4), (std::vector<std::string>{"98", "98", "98", "96"}));
  });
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(Fields("SPINY", 1, 4), (std::vector<std::string>{"98", "98", "98", "96"}));
}

// OK with a new diameter picks the bushes (the A plate less E, the B plate) and reloads the
// catalogue; without one it leaves them. Cancel leaves the record as it was.
TEST_F(SupportPins, OkAndCancel) {
  R().DIA_SUPPORTPIN = "25";
  R().SPINBUSH_LENGTH = R().SPINBUSH_LENGTH1 = "old";
  ComponentCatalogueData.SPINDATA_15 = "old";
  R().THICKNESS_B = "60";
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(R().SPINBUSH_LENGTH, "old");

  Step("select", {Id(kSupportPinDiameterList), "30"});
  Step("click", {"IDOK"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(R().SPINBUSH_LENGTH, "55");   // 60 - 5
  EXPECT_EQ(R().SPINBUSH_LENGTH1, "60");
  EXPECT_EQ(ComponentCatalogueData.SPINDATA_15, "31");  // the collar of the 30 mm pin

  const std::vector<std::string> before = WholeRecord();
  Step("select", {Id(kSupportPinDiameterList), "20"});
  Step("set", {Id(kStrokeAEdit), "130"});
  Step("set", {Id(kSupportPinXEdit), "1"});
  Step("click", {"IDCANCEL"});
  Run<CDlgSupportPin>();
  EXPECT_EQ(Changed(before, WholeRecord()), std::vector<std::string>());
  EXPECT_FALSE(S().SupportPinAccepted);
}

TEST_F(SupportPins, EachGateAndBoltTypeHasItsPicture) {
  struct Case {
    const char* gate;
    const char* bolts;
    int bitmap;
  } cases[] = {{"细水口", "同轴式", 2145}, {"细水口", "独立式", 2146}, {"简化型细水口", "同轴式", 2147}, {"简化型细水口", "", 2148}};
  for (const Case& c : cases) {
    R().MBTYPE = c.gate;
    R().SHDBOLTTYPE = c.bolts;
    Probe([&](HWND d) { EXPECT_EQ(PreviewDrawn(d, kSupportPinPreviewFrame), c.bitmap); });
    Step("click", {"IDCANCEL"});
    Run<CDlgSupportPin>();
  }
}

class ShoulderBolts : public PinPointBase {
 protected:
  void SetUp() override {
    PinPointBase::SetUp();
    R().SHDBOLTSUPPLIER = "LKM";
    R().SHDBOLTTYPE = "独立式";
    for (int i = 1; i <= 4; ++i) {
      Set("SHDBOLTAX", i, "a" + std::to_string(i));
      Set("SHDBOLTAY", i, "ay" + std::to_string(i));
      Set("SHDBOLTBX", i, "b" + std::to_string(i));
      Set("SHDBOLTBY", i, "by" + std::to_string(i));
    }
  }
  static void Set(const std::string& stem, int i, const std::string& text) {
    R().Field(FindMoldBaseField((stem + std::to_string(i)).c_str())) = text.c_str();
  }
};

// The pictures: the gate and the bolt type (anything but "同轴式" counts as independent); the
// type box takes the record's text by its beginning, as a drop-down list does ("独" shows and
// selects "独立式").
TEST_F(ShoulderBolts, EachGateAndBoltTypeHasItsPicture) {
  struct Case {
    const char* gate;
    const char* bolts;
    const char* shown;
    int bitmap;
  } cases[] = {{"细水口", "同轴式", "同轴式", 2150},
               {"细水口", "独立式", "独立式", 2151},
               {"简化型细水口", "同轴式", "同轴式", 2152},
               {"简化型细水口", "独", "独立式", 2153}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitmap);
    R().MBTYPE = c.gate;
    R().SHDBOLTTYPE = c.bolts;
    Probe([&](HWND d) {
      EXPECT_EQ(PreviewDrawn(d, kShoulderBoltPreviewFrame), c.bitmap);
      EXPECT_EQ(Text(d, kShoulderBoltTypeCombo), c.shown);
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgShoulderBolt>();
  }
}

TEST_F(ShoulderBolts, OtherGateTypesAreRefused) {
  R().MBTYPE = "大水口";
  SavedShoulderBoltBPositions.x[0] = "saved";
  const std::vector<std::string> before = WholeRecord();
  CDlgShoulderBolt dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(LastBox(), kNoShoulderBoltsMessage);
  EXPECT_EQ(WholeRecord(), before);
  EXPECT_EQ(SavedShoulderBoltBPositions.x[0], "saved");
}

// The drop-down lists show the record's texts with their entries selected. Coaxial bolts put
// the bolts B on the bolts A at once; independent ones bring back the B positions of the
// dialog's opening; the picture follows, and the position button opens the dialog of the type
// chosen. Cancel puts the type and the B positions back.
TEST_F(ShoulderBolts, TheTypeDecidesWhereTheBoltsBStand) {
  Probe([](HWND d) {
    auto* supplier = static_cast<CComboBox*>(CWnd::FromHandle(Control(d, kShoulderBoltSupplierCombo)));
    auto* type = static_cast<CComboBox*>(CWnd::FromHandle(Control(d, kShoulderBoltTypeCombo)));
    EXPECT_EQ(Text(d, kShoulderBoltSupplierCombo), "LKM");
    ASSERT_GE(supplier->GetCurSel(), 0);
    EXPECT_EQ(Text(d, kShoulderBoltTypeCombo), "独立式");
    EXPECT_EQ(type->GetCurSel(), type->FindStringExact(-1, "独立式"));
    EXPECT_EQ(PreviewDrawn(d, kShoulderBoltPreviewFrame), 2151);
  });
  Step("select", {Id(kShoulderBoltTypeCombo), "同轴式"});
  Probe([](HWND d) {
    EXPECT_EQ(R().SHDBOLTTYPE, "同轴式");
    EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(PreviewDrawn(d, kShoulderBoltPreviewFrame), 2150);
  });
  Step("click", {Id(kBoltPositionsButton)});
  Step("click", {"IDCANCEL"});
  Step("select", {Id(kShoulderBoltTypeCombo), "独立式"});
  Probe([](HWND) { EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>{"b1", "b2", "b3", "b4"})); });
  Step("click", {Id(kBoltPositionsButton)});
  Step("click", {"IDCANCEL"});
  Step("select", {Id(kShoulderBoltTypeCombo), "同轴式"});
  Step("click", {"IDCANCEL"});
  Run<CDlgShoulderBolt>();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2149", "2154", "2156"}));
  EXPECT_EQ(R().SHDBOLTTYPE, "独立式");
  EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>{"b1", "b2", "b3", "b4"}));
}

// A diameter loads the file of the supplier the box shows (SHDBOLTSUPPLIER changes only on
// OK) by its name on disk, also when the list shows "~" as "/": DIA_SHDBOLT and the catalogue
// values at once. Cancel puts them back with the support pin's length that S1 set at once, so
// that the record names no diameter of another supplier; OK keeps them and derives bolt B.
TEST_F(ShoulderBolts, ADiameterLoadsTheShownSuppliersFile) {
  CopyComponentInfo();
  std::vector<std::string> values(17, "h");
  values[0] = "16.5";
  values[10] = "8";
  File("component_info/shoulder_bolt/HASCO/M16~M20.txt", Lines(values));
  R().DIA_SHDBOLT = "12";
  ComponentCatalogueData.SHDBOLTDATA_11 = "kept";
  R().LENGTH_SPIN = "200";
  Step("select", {Id(kShoulderBoltSupplierCombo), "HASCO"});
  Step("select", {Id(kShoulderBoltDiameterList), "M16/M20"});
  Step("set", {Id(kBoltStrokeAEdit), "100"});
  Step("set", {Id(kBoltHoleDepthEdit), "20"});  // S1 loses the focus
  Probe([](HWND d) {
    EXPECT_EQ(R().DIA_SHDBOLT, "16.5");
    EXPECT_EQ(ComponentCatalogueData.SHDBOLTDATA_11, "8");
    EXPECT_EQ(R().SHDBOLTSUPPLIER, "LKM");
    EXPECT_EQ(R().LENGTH_SPIN, "188");
    EXPECT_EQ(Text(d, kBoltSupportPinLengthText), "188 mm");
    EXPECT_EQ(Text(d, kShoulderBoltDiameterEdit), "M16/M20");
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgShoulderBolt>();
  EXPECT_EQ(R().DIA_SHDBOLT, "12");
  EXPECT_EQ(ComponentCatalogueData.SHDBOLTDATA_11, "kept");
  EXPECT_EQ(R().LENGTH_SPIN, "200");

  ConfigOptions.PullerBoltAExtended = "YES";
  ConfigOptions.PullerBoltAExtension = "5";
  Step("select", {Id(kShoulderBoltSupplierCombo), "HASCO"});
  Step("select", {Id(kShoulderBoltDiameterList), "M16/M20"});
  Step("set", {Id(kBoltStrokeAEdit), "100"});
  Step("set", {Id(kBoltHoleDepthEdit), "20"});
  Step("set", {Id(kBoltStrokeAEdit), "100"});  // F loses the focus
  Probe([](HWND d) { EXPECT_EQ(Text(d, kBoltLengthText), "145 mm"); });
  Step("click", {"IDOK"});
  Run<CDlgShoulderBolt>();
  EXPECT_EQ(R().SHDBOLTSUPPLIER, "HASCO");
  EXPECT_EQ(R().DIA_SHDBOLT, "16.5");
  EXPECT_EQ(R().LENGTH_SHDBOLTA, "145");
  EXPECT_EQ(R().LENGTH_SHDBOLTB, "16.0");  // 25 - 8 - 1
  EXPECT_EQ(R().LENGTH_SPIN, "188");
}

// The coaxial position dialog writes A and B alike; Cancel of the shoulder bolt dialog
// afterwards keeps the new A and puts the B of its opening back.
TEST_F(ShoulderBolts, CoaxialPositions) {
  R().SHDBOLTTYPE = "同轴式";
  Step("click", {Id(kBoltPositionsButton)});
  Probe([](HWND d) { EXPECT_EQ(PreviewDrawn(d, kCoaxialPreviewFrame), 2155); });
  Step("check", {Id(kCoaxialCoupleCheck), "on"});
  Step("set", {Id(kCoaxialXEdit + 1), "90"});
  Step("click", {"IDOK"});
  Probe([](HWND) {
    EXPECT_EQ(Fields("SHDBOLTAX", 1, 4), (std::vector<std::string>(4, "90")));
    EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>(4, "90")));
    EXPECT_EQ(Fields("SHDBOLTBY", 1, 4), (std::vector<std::string>{"ay1", "ay2", "ay3", "ay4"}));
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgShoulderBolt>();
  EXPECT_EQ(Fields("SHDBOLTAX", 1, 4), (std::vector<std::string>(4, "90")));
  EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>{"b1", "b2", "b3", "b4"}));
  EXPECT_EQ(R().SHDBOLTTYPE, "同轴式");
}

// The independent position dialog: the B edits show only while the runner stripper plate
// stays closed (hidden, OK writes them back unchanged); each group of four couples within
// itself; its Cancel puts A back to its own opening and B to the shoulder bolt dialog's.
TEST_F(ShoulderBolts, IndependentPositions) {
  R().RSP_OPEN = "YES";
  Step("click", {Id(kBoltPositionsButton)});
  Probe([](HWND d) {
    EXPECT_FALSE(Visible(d, kBoltBXEdit));
    EXPECT_FALSE(Visible(d, kBoltBLabel + 7));
    EXPECT_EQ(PreviewDrawn(d, kIndependentPreviewFrame), 2157);
  });
  Step("set", {Id(kBoltAXEdit), "50"});
  Step("click", {"IDOK"});
  Step("click", {"IDOK"});
  Run<CDlgShoulderBolt>();
  EXPECT_EQ(R().SHDBOLTAX1, "50");
  EXPECT_EQ(Fields("SHDBOLTBX", 1, 4), (std::vector<std::string>{"b1", "b2", "b3", "b4"}));

  R().RSP_OPEN = "NO";
  R().SHDBOLTBY1 = "first";
  Step("click", {Id(kBoltPositionsButton)});
  Step("check", {Id(kIndependentCoupleCheck), "on"});
  Step("set", {Id(kBoltBYEdit + 3), "66"});
  Probe([](HWND d) {
    EXPECT_EQ(TextsFrom(d, kBoltBYEdit, 4), (std::vector<std::string>(4, "66")));
    EXPECT_EQ(Text(d, kBoltAYEdit), "ay1");
    EXPECT_EQ(Text(d, kBoltBXEdit), "b1");
  });
  Step("set", {Id(kBoltAXEdit), "60"});
  Step("click", {"IDOK"});
  Probe([](HWND) { EXPECT_EQ(R().SHDBOLTBY1, "66"); });
  Step("click", {Id(kBoltPositionsButton)});
  Step("set", {Id(kBoltAXEdit), "70"});
  Step("set", {Id(kBoltBXEdit), "71"});
  Step("click", {"IDCANCEL"});
  Probe([](HWND) {
    EXPECT_EQ(Fields("SHDBOLTAX", 1, 4), (std::vector<std::string>(4, "60")));  // the second opening's
    EXPECT_EQ(R().SHDBOLTBY1, "first");                                       // the shoulder bolt dialog's
  });
  Step("click", {"IDOK"});
  Run<CDlgShoulderBolt>();
}

}  // namespace

}  // namespace support_pin_bolt_dialogs_test
