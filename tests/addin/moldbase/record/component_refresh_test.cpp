// The component data refresh of the definition dialog: the component parameter file's
// lines into record values and positions, the screw patterns, the row spacing of a typed
// length, the centre sleeves and the plate default thicknesses, on small catalogue files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"
#include "moldbase_fixture.h"

namespace component_refresh_test {

namespace {

using moldbase_testing::Lines;
using moldbase_testing::RecordTest;
using moldbase_testing::Series;

MoldBaseRecordType& R() { return MoldBaseRecord; }

// A component parameter file: line n holds the value n * 10 ("10", "20" ...), except the
// lines given.
std::vector<std::string> ParamFile(std::vector<std::pair<int, std::string>> changes = {}) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 34; ++n) lines.push_back(std::to_string(n * 10));
  for (const auto& [line, value] : changes) lines[static_cast<size_t>(line - 1)] = value;
  return lines;
}

class Refresh : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    MoldBaseDialogState.StandardWidth = "300";
    MoldBaseDialogState.StandardLength = "400";
    R().SBLAYOUT = "纵向";
    R().GPSUPPLIER = "LKM";
  }
  void WriteParams(const std::vector<std::string>& lines, const char* gate = "大水口") {
    File(std::string("moldbase/moldbase_info/LKM/") + gate + "/模架配件参数/300400ComponentParam.txt", Lines(lines));
  }
  static EdgeDistances Store(ParamLines lines, const char* gate, const char* width = "300", const char* length = "400") {
    return StoreComponentParams(ComponentParams::Read("LKM", gate), lines, gate, SizesOf(width, length));
  }
};

TEST_F(Refresh, TheFileOfTheStandardSizeGivesValuesAndEdgeDistances) {
  EXPECT_TRUE(ComponentParams::Read("LKM", "大水口").Empty());
  WriteParams(ParamFile({{12, "7"}}));
  const EdgeDistances e = Store(ParamLines::All, "大水口");
  EXPECT_EQ(R().DIA_GPIN, "10");
  EXPECT_EQ(e.gx, 20);
  EXPECT_EQ(e.gy, 30);  // line 3 for a large gate
  EXPECT_EQ(R().QTY_CVSCREW, "7");
  EXPECT_EQ(R().QTY_CRSCREW, "3");
  EXPECT_EQ(R().QTY_CRSCREWL, "3");
  EXPECT_EQ(R().QTY_CRSCREWR, "3");
  EXPECT_EQ(R().DIA_CRSCREW, "130");
  EXPECT_EQ(R().DIA_CVSCREW, "130");
  EXPECT_EQ(R().EPSCREWY7, "-250");  // line 25, vertical layout, mirrored
  EXPECT_EQ(R().DIA_EYEBOLTB, "270");
  EXPECT_EQ(R().DEPTH_PRY_SLOT, "310");
  EXPECT_EQ(R().DIA_SUPPORTPIN, "");  // lines 32-34: pin-point gates only
  EXPECT_EQ(e.sx, 0);

  R().DIA_SUPPORTPIN = "keep";
  const EdgeDistances pin = Store(ParamLines::All, "大水口");
  EXPECT_EQ(R().DIA_SUPPORTPIN, "keep");
  WriteParams(ParamFile(), "简化型细水口");
  const EdgeDistances simplified = Store(ParamLines::All, "简化型细水口");
  EXPECT_EQ(simplified.gy, 40);  // line 4
  EXPECT_EQ(R().DIA_SUPPORTPIN, "320");
  EXPECT_EQ(simplified.sx, 330);
  EXPECT_EQ(simplified.sy, 340);
  EXPECT_EQ(pin.gy, 30);

  // A line the file lacks gives an empty value, and an edge distance of 0.
  WriteParams({"16", "25"});
  const EdgeDistances shortFile = Store(ParamLines::All, "大水口");
  EXPECT_EQ(R().DIA_RP, "");
  EXPECT_EQ(shortFile.gy, 0);
  EXPECT_EQ(R().CRSCREWX, "150");  // half the size less 0
}

// What lines 14, 15 and 21 set follows the layout: the core-plate screws and the ejector
// plate turn with the space blocks, the cavity-plate screws never.
TEST_F(Refresh, ScrewPositionsFollowTheLayout) {
  WriteParams(ParamFile({{14, "20"}, {15, "30"}, {21, "10"}, {22, "25"}}));
  R().WIDTH_SB = "58";
  R().CLEARANCE_SB = "2";
  R().OFFSETEP_X1 = "3";
  R().OFFSETEP_X2 = "5";
  R().OFFSETEP_Y1 = "0";
  R().OFFSETEP_Y2 = "1";
  Store(ParamLines::All, "大水口");
  SetEjectorPlateScrews();
  EXPECT_EQ(R().EPSCREWX, "80");
  for (const char* plus : {"EPSCREWX1", "EPSCREWX4", "EPSCREWX11", "EPSCREWX19"})
    EXPECT_EQ(R().Field(FindMoldBaseField(plus)), "77") << plus;
  for (const char* minus : {"EPSCREWX2", "EPSCREWX3", "EPSCREWX20"})
    EXPECT_EQ(R().Field(FindMoldBaseField(minus)), "-75") << minus;
  EXPECT_EQ(R().EPSCREWY1, "175");
  EXPECT_EQ(R().EPSCREWY4, "-174");

  R().SBLAYOUT = "横向";
  Store(ParamLines::All, "大水口");
  EXPECT_EQ(R().CRSCREWX, "180");  // from the length
  EXPECT_EQ(R().CVSCREWX, "130");  // from the width
  EXPECT_EQ(R().CRSCREWY, "120");
  EXPECT_EQ(R().CVSCREWY, "170");
}

// Rows 3 and 5 of the core plate come from lines 23 and 24 in the vertical layout; across
// the width the refresh leaves them as they stand (the space-block dialog places them), and
// their mirrors are renewed from them.
TEST_F(Refresh, TheMiddleRowsOfTheCoreScrewsFollowTheLayout) {
  WriteParams(ParamFile({{23, "40"}, {24, "15"}}));
  R().SBLAYOUT = "横向";
  R().CRSCREWLY3 = R().CRSCREWRY3 = "66";
  R().CRSCREWLY5 = "-12";
  Store(ParamLines::All, "大水口");
  SetCoreScrewColumns();
  SetCoreScrewFirstRows();
  MirrorCoreScrewRows();
  SetCavityScrewRows();
  EXPECT_EQ(R().CVSCREWY5, "40");
  EXPECT_EQ(R().CVSCREWY6, "40");
  EXPECT_EQ(R().CVSCREWY7, "-40");
  EXPECT_EQ(R().CVSCREWY8, "-40");
  EXPECT_EQ(R().CVSCREWY11, "-15");
  EXPECT_EQ(R().CRSCREWLY3, "66");
  EXPECT_EQ(R().CRSCREWRY3, "66");
  EXPECT_EQ(R().CRSCREWLY4, "-66");
  EXPECT_EQ(R().CRSCREWLY5, "-12");
  R().CRSCREWLY5 = "-12";
  MirrorCoreScrewRows();
  EXPECT_EQ(R().CRSCREWLY6, "12");  // the mirror of a negative row is positive, never "--12"
  EXPECT_EQ(R().CRSCREWRX10, R().CRSCREWX);
  EXPECT_EQ(R().CRSCREWLY2, "-" + R().CRSCREWY);

  R().SBLAYOUT = "纵向";
  Store(ParamLines::All, "大水口");
  EXPECT_EQ(R().CRSCREWLY3, "40");
  EXPECT_EQ(R().CRSCREWRY5, "15");
}

TEST_F(Refresh, PinsSitAtTheEdgeDistancesTheFourthNearerTheCentre) {
  EdgeDistances e;
  e.gx = 30;
  e.gy = 40;
  e.sx = 20;
  e.sy = 25;
  const RefreshSizes s = SizesOf("350", "350");
  PlaceGuidePins(e, s, true, true);
  PlaceSupportPins(e, s, true, false);
  EXPECT_EQ(R().GPX, "145");
  EXPECT_EQ(R().GPX4, "145");
  EXPECT_EQ(R().GPY1, "135");
  EXPECT_EQ(R().GPY3, "135");
  EXPECT_EQ(R().GPY4, "133");
  EXPECT_EQ(R().SPINX2, "155");
  EXPECT_EQ(R().SPINY1, "");  // not along the length
  R().GPSUPPLIER = "HASCO";
  PlaceGuidePins(e, s, false, true);
  EXPECT_EQ(R().GPY4, "135");
  R().GPSUPPLIER = "hasco";  // exactly "HASCO" only
  PlaceGuidePins(e, s, false, true);
  EXPECT_EQ(R().GPY4, "133");
}

// Return pins and ejector guide pins inside the space blocks, with the ejector plate's offsets.
TEST_F(Refresh, EjectorSidePinsKeepTheirFifthAndSixthUnlessAsked) {
  R().WIDTH_SB = "50";
  R().CLEARANCE_SB = "2";
  R().OFFSETEP_X1 = "3";
  R().OFFSETEP_X2 = "5";
  R().OFFSETEP_Y1 = "1";
  R().OFFSETEP_Y2 = "2";
  R().RPX5 = R().RPX6 = "keep";
  EdgeDistances e;
  e.rx = 10;
  e.ry = 20;
  e.ex = 30;
  e.ey = 40;
  const RefreshSizes s = SizesOf("300", "400");
  PlaceReturnPins(e, s, false);
  EXPECT_EQ(R().RPX1, "85");
  EXPECT_EQ(R().RPX4, "85");
  EXPECT_EQ(R().RPX2, "83");
  EXPECT_EQ(R().RPY1, "179");
  EXPECT_EQ(R().RPY3, "178");
  EXPECT_EQ(R().RPX5, "keep");
  PlaceReturnPins(e, s, true);
  EXPECT_EQ(R().RPX5, "85");
  EXPECT_EQ(R().RPX6, "83");
  PlaceEjectorGuidePins(e, s, true);
  EXPECT_EQ(R().EGPX1, "65");
  EXPECT_EQ(R().EGPX6, "63");
  EXPECT_EQ(R().EGPY4, "158");
}

struct SpacingCase {
  const char* name;
  const char* y;
  const char* count;
  std::vector<std::string> rows;  // rows 3 to 10 of the core side
};

// The core rows 3 to 10 of a typed length: evenly spaced from y down to -y, a row past the
// centre line at 0, and every row 0 (its mirror -0) when the divisor is 0.
TEST_F(Refresh, CoreRowsOfATypedLength) {
  const SpacingCase cases[] = {
      {"four screws", "150", "4", {"50", "-50", "0", "-0", "0", "-0", "0", "-0"}},
      {"ten screws", "180", "10", {"140", "-140", "100", "-100", "60", "-60", "20", "-20"}},
      {"one screw", "150", "1", {"0", "-0", "0", "-0", "0", "-0", "0", "-0"}},
      {"one screw at the centre", "-10", "1", {"0", "-0", "0", "-0", "0", "-0", "0", "-0"}},
      {"no count", "150", "", {"450", "-450", "750", "-750", "1050", "-1050", "1350", "-1350"}},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    R().CRSCREWY = c.y;
    R().QTY_CRSCREW = c.count;
    SpaceCoreScrewRows();
    std::vector<std::string> rows;
    for (int i = 3; i <= 10; ++i) {
      EXPECT_EQ(R().Field(FindMoldBaseField(("CRSCREWLY" + std::to_string(i)).c_str())),
                R().Field(FindMoldBaseField(("CRSCREWRY" + std::to_string(i)).c_str())));
      rows.push_back(R().Field(FindMoldBaseField(("CRSCREWLY" + std::to_string(i)).c_str())).str());
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(Refresh, CavityRowsOfATypedLength) {
  R().CVSCREWY = "200";
  R().QTY_CVSCREW = "8";
  SpaceCavityScrewRows();
  std::vector<std::string> rows;
  for (int i = 1; i <= 20; ++i) rows.push_back(R().Field(FindMoldBaseField(("CVSCREWY" + std::to_string(i)).c_str())).str());
  EXPECT_EQ(rows, (std::vector<std::string>{"200", "200", "-200", "-200", "67", "67", "-67", "-67", "0", "0", "-0", "-0",
                                            "0", "0", "-0", "-0", "0", "0", "-0", "-0"}));
  R().QTY_CVSCREW = "2";  // a divisor of 0
  SpaceCavityScrewRows();
  EXPECT_EQ(R().CVSCREWY5, "0");
  EXPECT_EQ(R().CVSCREWY8, "-0");
  EXPECT_EQ(R().CVSCREWY3, "-200");
}

// The centre sleeves fit over the guide bush (the pin and twice the bush wall); the core
// side is at most 54 unless the support plate closes under the B plate. Larger sleeves read
// the catalogue file of 54.
TEST_F(Refresh, CentreSleevesTakeTheGuideBushDiameter) {
  File("moldbase/moldbase_info/HASCO/定位套/54CenterSleeveData.txt", Lines({"54", "42", "62", "6"}));
  R().DIA_GPIN = "50";
  ComponentCatalogueData.GPDATA_8 = "5";
  for (const auto& [support, open, core] :
       {std::tuple<const char*, const char*, const char*>{"NO", "NO", "54"}, {"YES", "YES", "54"}, {"YES", "NO", "60"}}) {
    R().SUPPORT_PLT = support;
    R().OPEN_SP = open;
    SetCenterSleeveDiameters();
    EXPECT_EQ(R().DIA_CENTERSLEEVE1, core) << support << open;
    EXPECT_EQ(R().DIA_CENTERSLEEVE2, "60");
    ComponentCatalogueData.CENTERSLEEVE1DATA_3 = ComponentCatalogueData.CENTERSLEEVE2DATA_3 = "";
    LoadCenterSleevesData();
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE1DATA_3, "62");
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE2DATA_3, "62");
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE2DATA_2, "48");  // 60 - 12
  }
}

// A diameter the screw table has no row for keeps the screw's values and says so; the
// caller goes on.
TEST_F(Refresh, AScrewWithoutARowKeepsItsValuesAndSaysWhichDiameter) {
  File("component_info/screw/Screw_DiaSeries.txt", Series({"8", "10"}));
  File("component_info/screw/ScrewData.txt", "8 10\r\n1.25 1.5\r\n8 10\r\n6 8\r\n13 16\r\n5 6\r\n9 11\r\n14 17\r\n"
                                             "8 10\r\n3 3\r\n5 5\r\n");
  R().DIA_CRSCREW = "10";
  R().DIA_CVSCREW = "7";
  R().DIA_SBSCREW = "8";
  R().DIA_EPSCREW = "";
  ComponentCatalogueData.CVSCREWDATA_5 = "kept";
  LoadScrewsData();
  EXPECT_EQ(ComponentCatalogueData.CRSCREWDATA_5, "16");
  EXPECT_EQ(ComponentCatalogueData.CVSCREWDATA_5, "kept");
  EXPECT_EQ(ComponentCatalogueData.SBSCREWDATA_5, "13");
  EXPECT_EQ(MessageAreaTexts(), (std::vector<std::string>{std::string(kNoScrewRowMessage) + "7", kNoScrewRowMessage}));
}

// Lines 2 to 13 of the plate default thickness file, in the column of a standard length.
TEST_F(Refresh, PlateDefaultsComeFromTheColumnOfTheLength) {
  R().MBW = "300";
  File("moldbase/moldbase_info/LKM/模板参数/300PlateDefaultTSeries.txt",
       "300 350 400  lengths\r\n20 21 22\r\n25 26 27\r\n30 31 32\r\n35 36 37\r\n40 41 42\r\n70 71 72\r\n"
       "90 91 92\r\n58 59 60\r\n2 3 4\r\n25 26\r\n35 36 37\r\n30 31 32\r\n");
  const CString text = ReadPlateDefaults("LKM");
  ASSERT_FALSE(text.IsEmpty());
  EXPECT_TRUE(ReadPlateDefaults("NOSUCH").IsEmpty());
  R().THICKNESS_RSP = "keep";
  R().CLAMPW_X1 = "25";
  R().CLAMPW_X2 = "0";  // a type without clamp edges: the widths stay
  ApplyPlateDefaults(text, 2, "大水口");
  EXPECT_EQ(R().THICKNESS_ERP, "21");
  EXPECT_EQ(R().THICKNESS_BP, "31");
  EXPECT_EQ(R().THICKNESS_TP, "36");  // line 5
  EXPECT_EQ(R().THICKNESS_RSP, "keep");
  EXPECT_EQ(R().THICKNESS_SB, "91");
  EXPECT_EQ(R().CLAMPW_X1, "25");
  ApplyPlateDefaults(text, 3, "热流道");
  EXPECT_EQ(R().THICKNESS_RSP, "72");  // line 7, hot runner only
  EXPECT_EQ(R().THICKNESS_STR, "26");  // a line with fewer fields gives its last
  ApplyPlateDefaults(text, 1, "细水口");
  EXPECT_EQ(R().THICKNESS_TP, "40");  // line 6
  R().CLAMPW_X2 = "25";
  ApplyPlateDefaults(text, 3, "细水口");
  EXPECT_EQ(R().CLAMPW_X1, "32");
  EXPECT_EQ(R().CLAMPW_X2, "32");
}

// The standard lengths the refresh adds: an ejector-plate screw that would reach out of a
// thin retainer plate is shortened; exactly at the limit it is not.
TEST_F(Refresh, EjectorPlateScrewLength) {
  File("component_info/screw/8ScrewLSeries.txt", Series({"10", "12", "16", "20", "25", "30"}));
  R().DIA_EPSCREW = "8";
  R().THICKNESS_EP = "20";
  R().THICKNESS_ERP = "15";  // e = 24: 15 is exactly e - 8 - 1
  ASSERT_EQ(ComputeEjectorPlateScrewLength(), 0);
  EXPECT_EQ(R().LENGTH_EPSCREW, "20");
  R().THICKNESS_ERP = "14";  // 14 + 20 - 8 = 26
  ASSERT_EQ(ComputeEjectorPlateScrewLength(), 0);
  EXPECT_EQ(R().LENGTH_EPSCREW, "25");
  R().DIA_EPSCREW = "9";  // no series: the length stays
  EXPECT_NE(ComputeEjectorPlateScrewLength(), 0);
  EXPECT_EQ(R().LENGTH_EPSCREW, "25");
}

}  // namespace

}  // namespace component_refresh_test
