// The choices of the definition dialog: gate type, plate supplier, sizes from the lists,
// guide supplier and typed sizes, driven by the designer on a catalogue of the test's own
// (the supplier "TEST": widths 400, 450 and 500, each file's values known here) beside the
// shipped suppliers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "definition_fixture.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"

namespace definition_choices_test {

namespace {

using moldbase_testing::DefinitionTest;
using moldbase_testing::Lines;
using moldbase_testing::Series;

MoldBaseRecordType& R() { return MoldBaseRecord; }
const MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

// Line n of the component parameter file of 450 x 400.
const std::vector<std::string> k450x400 = {
    "30", "30", "35", "80", "20", "15", "30", "4", "25", "35", "70", "8", "16", "25", "60", "12", "24",
    "24", "8", "10", "10", "100", "90", "30", "120", "60", "24", "20", "12", "20", "6", "35", "32", "32"};

class Choices : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    File("moldbase/moldbase_info/moldbase_supplier.txt", Series({"HASCO", "LKM", "TEST"}));
    File("moldbase/moldbase_info/moldbase_supplier1.txt", Series({"LKM", "TEST"}));
    for (const char* gate : {"大水口", "细水口", "简化型细水口", "热流道"}) {
      const std::string folder = std::string("moldbase/moldbase_info/TEST/") + gate + "/";
      File(folder + "WidthSeries.txt", Series({"400", "450", "500"}));
      File(folder + "400LSeries.txt", Series({"400", "500"}));
      File(folder + "450LSeries.txt", Series({"400", "450"}));
      File(folder + "500LSeries.txt", Series({"500"}));
      File(folder + "模架配件参数/450400ComponentParam.txt", Lines(k450x400));
      std::vector<std::string> wider = k450x400;
      wider[1] = "32";  // gx
      File(folder + "模架配件参数/450450ComponentParam.txt", Lines(wider));
    }
    // Columns 400 and 450 of the standard width 450; every line a value of its own.
    File("moldbase/moldbase_info/TEST/模板参数/450PlateDefaultTSeries.txt",
         "400 450  lengths\r\n21 22\r\n31 32\r\n41 42\r\n51 52\r\n61 62\r\n71 72\r\n81 82\r\n91 92\r\n3 4\r\n"
         "111 112\r\n121 122\r\n131 132\r\n");
    File("moldbase/moldbase_info/TEST/导柱导套/30GuidePinBushData.txt",
         Lines({"30", "8", "35", "18", "2", "24", "8", "6", "47", "1.5", "24"}));
  }
  // Takes the plate and guide supplier TEST: the shipped default mold base on the test's
  // catalogue.
  void UseTest() {
    Step("select", {"2013", "TEST"});
    Step("select", {"2014", "TEST"});
  }
};

// A width from the list: its lengths, the plates of the length in use (its column of the
// plate file), the standard width of the component parameter file, and the components of
// the standard size. A length from the list: the plates of its column, the standard length.
// The focus leaving a combo after a choice repeats the same values.
TEST_F(Choices, SizesFromTheListsReloadTheStandardSize) {
  UseTest();
  Step("set", {"2016", "400"});  // typed: MBLENGTH, not MBL
  Step("select", {"2015", "450"});
  Probe([&](HWND dialog) {
    EXPECT_EQ(ComboItems(dialog, 2016), (std::vector<std::string>{"400", "450"}));
    EXPECT_EQ(Text(dialog, 2015), "450");
    EXPECT_EQ(Text(dialog, 2016), "400");
    EXPECT_EQ(R().MBW, "450");
    EXPECT_EQ(R().MBWIDTH, "450");
    EXPECT_EQ(R().MBL, "300");
    EXPECT_EQ(R().MBLENGTH, "400");
    EXPECT_EQ(R().THICKNESS_ERP, "15");  // MBL 300 is no length of 450: no plate changed
    EXPECT_EQ(S().StandardWidth, "450");
    EXPECT_EQ(S().StandardLength, "400");  // as the guide supplier chose it for 300
    // The components of 450 x 400 for the size 450 x 400 (vertical layout).
    EXPECT_EQ(R().DIA_GPIN, "30");
    EXPECT_EQ(R().GPX1, "195");
    EXPECT_EQ(R().GPY1, "165");
    EXPECT_EQ(R().GPY4, "163");
    EXPECT_EQ(R().QTY_CRSCREW, "4");
    EXPECT_EQ(R().CRSCREWX, "200");
    EXPECT_EQ(R().CVSCREWY, "140");
    EXPECT_EQ(R().CVSCREWY8, "-90");
    EXPECT_EQ(R().RPX1, "161");
    EXPECT_EQ(R().RPY3, "170");
    EXPECT_EQ(R().RPX5, "161");
    EXPECT_EQ(R().EPSCREWX, "166");
    EXPECT_EQ(R().EPSCREWY11, "-60");
    EXPECT_EQ(ComponentCatalogueData.GPDATA_8, "6");
    EXPECT_EQ(R().DIA_CENTERSLEEVE1, "42");
  });
  Step("select", {"2016", "450"});
  Probe([&](HWND) {
    EXPECT_EQ(R().MBL, "450");
    EXPECT_EQ(R().MBLENGTH, "450");
    EXPECT_EQ(R().MBW, "450");
    EXPECT_EQ(S().StandardLength, "450");
    EXPECT_EQ(S().EyeboltCountA, "2");
    // Column 2 of the plate file: the top clamp plate of a large gate from line 5.
    EXPECT_EQ(R().THICKNESS_ERP, "22");
    EXPECT_EQ(R().THICKNESS_BP, "42");
    EXPECT_EQ(R().THICKNESS_TP, "52");
    EXPECT_EQ(R().THICKNESS_RSP, "25");  // line 7 is the hot runner's
    EXPECT_EQ(R().THICKNESS_SB, "82");
    EXPECT_EQ(R().CLAMPW_X1, "132");
    EXPECT_EQ(R().CLAMPW_X2, "132");
    EXPECT_EQ(R().H_SB, "60.0");  // the heights follow the new plates
    EXPECT_EQ(R().GPX1, "193");   // the file of 450 x 450
    EXPECT_EQ(R().CRSCREWLY3, "90");  // line 23
    EXPECT_EQ(R().CVSCREWY5, "90");
  });
  // The focus leaves the length combo: the typed-length handler runs on the same text, the
  // same positions, but the middle screw rows spaced evenly anew (vertical layout).
  Step("click", {"2017"});
  Probe([&](HWND) {
    EXPECT_EQ(R().MBLENGTH, "450");
    EXPECT_EQ(R().GPX1, "193");
    EXPECT_EQ(R().GPY1, "190");
    EXPECT_EQ(R().CRSCREWY, "165");
    EXPECT_EQ(R().CRSCREWLY3, "55");
    EXPECT_EQ(R().CRSCREWRY6, "-0");
    EXPECT_EQ(R().CVSCREWY5, "55");
    EXPECT_EQ(R().CVSCREWY8, "-55");
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
}

struct GateCase {
  const char* name;
  std::function<void()> before;  // steps before the gate types are chosen
  std::vector<std::string> gates;
  std::function<void(HWND)> check;
};

// A new gate type: its lists, plate options, buttons, top clamp plate thickness (column 1 of
// the plate file), runner plate, guide-supplier list, guide and support pins; no type is
// chosen afterwards and the return pins do not move.
TEST_F(Choices, TheGateTypeSetsItsOptionsAndPins) {
  auto record = [this](std::function<void()> change) {
    return [this, change] { Probe([change](HWND) { change(); }); };
  };
  const GateCase cases[] = {
      {"simplified pin-point", [] {}, {"简化型细水口"}, [](HWND d) {
         EXPECT_EQ(R().STR_PLT, "NO");
         EXPECT_EQ(R().CLEARANCE, "0");
         EXPECT_FALSE(Enabled(d, 2025));
         EXPECT_FALSE(Enabled(d, 2028));
         EXPECT_TRUE(Enabled(d, 2032));
         EXPECT_TRUE(Enabled(d, 2033));
         EXPECT_EQ(ComboItems(d, 2014), (std::vector<std::string>{"LKM", "TEST"}));
         EXPECT_EQ(R().THICKNESS_TP, "61");
         EXPECT_EQ(R().THICKNESS_RSP, "25");
         EXPECT_EQ(TypeLabels(d).size(), 8u);
         EXPECT_EQ(R().GPY1, "120");  // line 4
         EXPECT_EQ(R().SPINX, "193");
         EXPECT_EQ(R().SPINY4, "166");
         EXPECT_EQ(R().DIA_SUPPORTPIN, "35");
       }},
      {"pin-point with an opening runner plate", record([] { R().RSP_OPEN = "YES"; }), {"细水口"}, [](HWND d) {
         EXPECT_EQ(R().CLEARANCE, "1");
         EXPECT_EQ(R().STR_PLT, "NO");  // kept
         EXPECT_TRUE(Enabled(d, 2025));
         EXPECT_TRUE(Enabled(d, 2032));
         EXPECT_FALSE(Enabled(d, 2033));
         EXPECT_FALSE(Enabled(d, 2028));
         EXPECT_EQ(R().THICKNESS_TP, "61");
         EXPECT_EQ(TypeLabels(d).size(), 24u);
       }},
      {"hot runner", record([] { R().CAV_ADDITION_PLT2 = "YES"; }), {"热流道"}, [](HWND d) {
         EXPECT_EQ(R().THICKNESS_RSP, "70");  // 25 is below 68
         EXPECT_EQ(R().CAV_ADDITION_PLT2, "YES");
         EXPECT_EQ(R().THICKNESS_TP, "51");
         EXPECT_TRUE(Enabled(d, 2028));
         EXPECT_FALSE(Enabled(d, 2032));
         EXPECT_FALSE(Enabled(d, 2033));
         EXPECT_EQ(ComboItems(d, 2014), (std::vector<std::string>{"HASCO", "LKM", "TEST"}));
         EXPECT_EQ(TypeLabels(d).front(), "HAI型");
       }},
      {"hot runner again", [] {}, {"热流道", "热流道"}, [](HWND) {
         EXPECT_EQ(R().THICKNESS_RSP, "25");  // 70 and more: the value at opening
       }},
      {"large gate after hot runner", record([] { R().CAV_ADDITION_PLT2 = "YES"; }), {"热流道", "大水口"},
       [](HWND d) {
         EXPECT_EQ(R().CAV_ADDITION_PLT2, "NO");
         EXPECT_EQ(R().THICKNESS_RSP, "25");
         EXPECT_EQ(R().THICKNESS_TP, "51");
         EXPECT_EQ(TypeLabels(d).size(), 16u);
       }},
      {"hot runner from a type without top clamp plate", [this] { Step("select", {"2017", "AH型"}); }, {"热流道"},
       [](HWND d) {
         EXPECT_FALSE(Enabled(d, 2028));  // decided before the flag is set again
         EXPECT_TRUE(Dialog(d).m_bHasTopPlate);
       }},
      {"pin-point with HASCO", [this] { Step("select", {"2014", "HASCO"}); }, {"细水口"}, [](HWND d) {
         EXPECT_EQ(R().GPSUPPLIER, "HASCO");
         EXPECT_EQ(Text(d, 2014), "HASCO");  // not in the list, still shown
         EXPECT_TRUE(TypeLabels(d).empty());
       }},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseTest();
    Step("select", {"2015", "450"});
    Step("select", {"2016", "400"});
    Probe([](HWND) { EXPECT_EQ(R().RPX1, "116"); });
    c.before();
    std::string returnPin;
    Probe([&returnPin](HWND) { returnPin = R().RPX1.str(); });
    for (const std::string& gate : c.gates) Step("select", {"2012", gate});
    Probe([&c, &returnPin](HWND d) {
      c.check(d);
      EXPECT_EQ(R().MOLDBASETYPE, "");
      EXPECT_TRUE(Dialog(d).m_bHasTopPlate);
      EXPECT_EQ(Dialog(d).m_listType.GetSelectionMark(), -1);
      EXPECT_EQ(R().MBTYPE, Text(d, 2012));
      EXPECT_EQ(R().RPX1, returnPin);  // the return pins do not move
      EXPECT_EQ(R().MBWIDTH, "450");
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
  }
  EXPECT_EQ(ProbesRun(), 7 * 3 + 3);
}

// The plate supplier's size lists; the sizes shown stay, nothing else changes.
TEST_F(Choices, ThePlateSupplierRefillsTheSizeLists) {
  MoldBaseRecordType before;
  Probe([&before](HWND) { before = R(); });
  Step("select", {"2013", "TEST"});
  Probe([&before](HWND d) {
    EXPECT_EQ(ComboItems(d, 2015), (std::vector<std::string>{"400", "450", "500"}));
    EXPECT_TRUE(ComboItems(d, 2016).empty());  // TEST has no lengths of 250
    EXPECT_EQ(Text(d, 2015), "250");
    EXPECT_EQ(Text(d, 2016), "300");
    MoldBaseRecordType expected = before;
    expected.MBSUPPLIER = "TEST";
    for (int line = 1; line <= kMoldBaseFieldCount; ++line)
      EXPECT_EQ(R().Field(line), expected.Field(line)) << MoldBaseField(line).name;
    EXPECT_EQ(S().StandardWidth, "250");
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
}

// The guide supplier supplies the ejector guide pins too and gives every component anew; a
// HASCO guide bush is shouldered (said once); without a component parameter file the
// supplier's catalogue is loaded but no position moves.
TEST_F(Choices, TheGuideSupplierReloadsEveryComponent) {
  Probe([](HWND) {
    R().GBUSHTYPE = "Straight";
    R().EGPSUPPLIER = "TEST";
  });
  Step("select", {"2014", "LKM"});
  Probe([](HWND d) {
    EXPECT_EQ(R().GBUSHTYPE, "Straight");
    EXPECT_EQ(R().EGPSUPPLIER, "LKM");
    EXPECT_EQ(TypeLabels(d).size(), 16u);
    R().DIA_GPIN = "99";  // as a sub-dialog could have set it
  });
  Step("select", {"2014", "HASCO"});
  Probe([this](HWND d) {
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\"HASCO标准无直身导套系列。\" [OK] -> OK"});
    EXPECT_EQ(R().GBUSHTYPE, "Shoulder");
    EXPECT_EQ(R().GPSUPPLIER, "HASCO");
    EXPECT_EQ(R().EGPSUPPLIER, "HASCO");
    EXPECT_EQ(TypeLabels(d).size(), 12u);
    EXPECT_EQ(R().DIA_GPIN, ReadCatalogue("HASCO/大水口/模架配件参数/250300ComponentParam.txt", 1));
    EXPECT_EQ(R().GPY4, R().GPY1);
    EXPECT_EQ(S().StandardWidth, "250");
    EXPECT_EQ(S().StandardLength, "300");
  });
  Step("select", {"2014", "TEST"});  // no file of the standard size 400 x 400
  Probe([](HWND) {
    EXPECT_EQ(S().StandardWidth, "400");
    EXPECT_EQ(S().StandardLength, "400");
    EXPECT_EQ(R().DIA_GPIN, ReadCatalogue("HASCO/大水口/模架配件参数/250300ComponentParam.txt", 1));
  });
  MoldBaseRecordType atHasco;
  Probe([&atHasco](HWND) { atHasco = R(); });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(R().GPX1, atHasco.GPX1);
  EXPECT_EQ(R().GPY4, atHasco.GPY4);
}

// Typed sizes are taken as typed and place the pins and screws anew with the edge distances
// of the standard size in use, which they never change.
TEST_F(Choices, ATypedSizeKeepsTheStandardSize) {
  UseTest();
  Step("select", {"2015", "450"});
  Step("select", {"2016", "400"});
  Step("set", {"2015", "456"});
  Step("click", {"2017"});
  Probe([](HWND) {
    EXPECT_EQ(R().MBWIDTH, "456");
    EXPECT_EQ(R().MBW, "450");
    EXPECT_EQ(S().StandardWidth, "450");
    EXPECT_EQ(S().StandardLength, "400");
    for (const CString* x : {&R().GPX, &R().GPX1, &R().GPX4}) EXPECT_EQ(*x, "198");
    EXPECT_EQ(R().CVSCREWX, "203");
    EXPECT_EQ(R().CVSCREWX2, "-203");
  });
  Step("set", {"2015", "455mm"});
  Step("click", {"2017"});
  Probe([](HWND d) {
    EXPECT_EQ(R().MBWIDTH, "455mm");
    EXPECT_EQ(R().GPX1, "198");  // 227.5 - 30, rounded to even
    EXPECT_EQ(Text(d, 2015), "455mm");
  });
  // Texts that are no size above 0 bring back the width of the record; nothing else changes.
  MoldBaseRecordType before;
  Probe([&before](HWND) { before = R(); });
  for (const char* typed : {"", "abc", "0", "-20", "inf"}) {
    Step("set", {"2015", typed});
    Step("click", {"2017"});
    Probe([&before, typed](HWND d) {
      EXPECT_EQ(Text(d, 2015), "455mm") << typed;
      for (int line = 1; line <= kMoldBaseFieldCount; ++line)
        EXPECT_EQ(R().Field(line), before.Field(line)) << typed << " " << MoldBaseField(line).name;
    });
  }
  // A typed length: the eyebolts of 490, and the screw rows spaced anew (vertical layout).
  Step("set", {"2016", "490"});
  Step("click", {"2017"});
  Probe([](HWND) {
    EXPECT_EQ(S().EyeboltCountA, "4");
    EXPECT_EQ(R().CRSCREWY, "185");
    EXPECT_EQ(R().CRSCREWLY3, "62");
    EXPECT_EQ(R().CRSCREWRY4, "-62");
    EXPECT_EQ(R().CRSCREWLY5, "0");
    EXPECT_EQ(R().CRSCREWLY6, "-0");
    EXPECT_EQ(R().CVSCREWY5, "62");
    EXPECT_EQ(R().CVSCREWY8, "-62");
    EXPECT_EQ(R().CVSCREWY12, "-0");
    EXPECT_EQ(R().GPY1, "210");
    EXPECT_EQ(R().GPX1, "198");  // the width's positions stay
  });
  Step("set", {"2016", "489"});
  Step("click", {"2017"});
  Probe([](HWND) { EXPECT_EQ(S().EyeboltCountB, "2"); });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 10);
}

// A typed size that is the beginning of a longer entry: the data exchange shows the entry,
// the record keeps the typed size until the next handler reads the combo again.
TEST_F(Choices, ATypedPrefixOfAnEntryIsShownAsTheEntry) {
  UseTest();
  Step("set", {"2015", "45"});
  Step("click", {"2017"});
  Probe([](HWND d) {
    EXPECT_EQ(R().MBWIDTH, "45");
    EXPECT_EQ(Text(d, 2015), "450");
    EXPECT_EQ(Dialog(d).m_strWidth, "45");
  });
  Step("click", {"2015"});  // the focus comes and goes without typing
  Step("click", {"2017"});
  Probe([](HWND d) {
    EXPECT_EQ(R().MBWIDTH, "450");
    EXPECT_EQ(Dialog(d).m_strWidth, "450");
  });
  // The length 35 against the list of 250 of LKM, which holds 350.
  Step("select", {"2013", "LKM"});
  Step("select", {"2015", "250"});
  Step("set", {"2016", "35"});
  Step("click", {"2017"});
  Probe([](HWND d) {
    EXPECT_EQ(R().MBLENGTH, "35");
    EXPECT_EQ(Text(d, 2016), "350");
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
}

}  // namespace

}  // namespace definition_choices_test
