#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/standard_lengths.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"

namespace standard_lengths_test {

namespace {

using moldbase_testing::RecordTest;
using moldbase_testing::Series;

// Every whole number from 1 to n: the pick is the requirement rounded down, so that a test
// reads the requirement itself off the result.
std::string Fine(int n) {
  std::vector<std::string> values;
  for (int v = 1; v <= n; ++v) values.push_back(std::to_string(v));
  return Series(values);
}

class Lengths : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    const std::string info = "moldbase/moldbase_info/";
    for (const char* supplier : {"HASCO", "LKM"}) {
      File(info + supplier + "/导柱导套/20GPLengthSeries.txt", Fine(300));
      File(info + supplier + "/导柱导套/20GBushTLengthSeries.txt", Series({"20", "30", "40", "50", "60"}));
      File(info + supplier + "/导柱导套/20GBushHLengthSeries.txt", Series({"25", "35", "45"}));
      File(info + supplier + "/中托边中托司/20EGPLengthSeries.txt", Series({"80", "100", "120", "140"}));
    }
    File(info + "HASCO/定位套/30CenterSleeveLengthSeries.txt", Fine(300));
    File(info + "HASCO/定位套/30.5CenterSleeveLengthSeries.txt", Fine(300));
    File(info + "HASCO/定位套/20CenterSleeveLengthSeries.txt", Fine(300));
    File(info + "HASCO/定位套/26CenterSleeveLengthSeries.txt", Fine(300));
    File(info + "HASCO/定位套/54CenterSleeveLengthSeries.txt", Fine(300));
    File("component_info/screw/16ScrewLSeries.txt", Series({"40", "60", "80", "100", "120"}));
    File("component_info/screw/14ScrewLSeries.txt", Fine(300));
    File("component_info/screw/10ScrewLSeries.txt", Fine(300));
  }
  MoldBaseRecordType& R() { return MoldBaseRecord; }
};

// A screw above the series' longest entry takes a non-standard length, rounded down to 5.
TEST_F(Lengths, CoreScrewWorkedExample) {
  R().DIA_CRSCREW = "16";
  R().THICKNESS_BP = "25";
  R().SPACEBLOCK = "YES";
  R().THICKNESS_SB = "80";
  R().SUPPORT_PLT = "YES";
  R().OPEN_SP = "NO";
  R().THICKNESS_SP = "30";
  ASSERT_EQ(ComputeCoreScrewLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(R().LENGTH_CRSCREW, "145");  // R = 0.75 x 16 + 25 + 80 + 30 = 147
  R().OPEN_SP = "YES";                   // an open support plate does not enter: R = 117
  ASSERT_EQ(ComputeCoreScrewLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(R().LENGTH_CRSCREW, "100");
  R().DIA_CRSCREW = "14";  // up to M14 the whole diameter counts: R = 14 + 25 + 80
  ASSERT_EQ(ComputeCoreScrewLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(R().LENGTH_CRSCREW, "119");
}

TEST_F(Lengths, CavityScrewTakesTheHotRunnerAndAddedPlates) {
  R().DIA_CVSCREW = "10";
  R().THICKNESS_TP = "25";
  R().THICKNESS_RSP = "30";
  R().CAV_ADDITION_PLT1 = "YES";
  R().CAV_ADDPLT1_THICK = "20";
  R().CAV_ADDITION_PLT2 = "yes";  // a switch is on only as "YES"
  R().CAV_ADDPLT2_THICK = "15";
  struct Case {
    const char* gate;
    const char* length;
  } cases[] = {{"热流道", "85"}, {"大水口", "55"}};
  for (const Case& c : cases) {
    R().MBTYPE = c.gate;
    ASSERT_EQ(ComputeCavityScrewLength(), PRO_TK_NO_ERROR);
    EXPECT_EQ(R().LENGTH_CVSCREW, c.length) << c.gate;
  }
}

TEST_F(Lengths, GuidePinPassesThePlatesOfItsSide) {
  R().DIA_GPIN = "20";
  R().THICKNESS_A = "50";
  R().THICKNESS_B = "60";
  R().STR_PLT = "YES";
  R().THICKNESS_STR = "25";
  R().SUPPORT_PLT = "YES";
  R().OPEN_SP = "YES";
  R().THICKNESS_SP = "30";
  R().CORE_ADDITION_PLT1 = "YES";
  R().CORE_ADDPLT1_THICK = "10";
  R().GPIN_S2 = "20";
  struct Case {
    const char* supplier;
    const char* location;
    const char* length;
  } cases[] = {
      {"HASCO", "Core_Side", "150"},   // 50 + 60 + 25 + 30 + 10 - 20 - 5
      {"LKM", "Core_Side", "170"},     // the step length is HASCO's only
      {"HASCO", "Cavity_Side", "85"},  // the A and B plates alone, less S2 and 5
      {"LKM", "", "105"},
  };
  for (const Case& c : cases) {
    R().GPSUPPLIER = c.supplier;
    R().GPINLOCATION = c.location;
    ASSERT_EQ(ComputeGuidePinLength(), PRO_TK_NO_ERROR);
    EXPECT_EQ(R().GPINLENGTH, c.length) << c.supplier << " " << c.location;
  }
}

TEST_F(Lengths, GuideBushSeriesByBushType) {
  R().GPSUPPLIER = "LKM";
  R().DIA_GPIN = "20";
  R().THICKNESS_A = "45";
  R().THICKNESS_B = "62";
  struct Case {
    const char* type;
    const char* location;
    const char* length;
  } cases[] = {
      {"Shoulder", "Core_Side", "40"},    // "T" series for the A plate
      {"Shoulder", "Cavity_Side", "60"},  // "T" series for the B plate
      {"Straight", "Core_Side", "35"},    // "H" series for twice the diameter
      {"", "Core_Side", "35"},
  };
  for (const Case& c : cases) {
    R().GBUSHTYPE = c.type;
    R().GPINLOCATION = c.location;
    ASSERT_EQ(ComputeGuideBushLength(), PRO_TK_NO_ERROR);
    EXPECT_EQ(R().GBUSHLENGTH, c.length) << c.type << " " << c.location;
  }
}

// The share of the diameter at the band edges; above 54 the "54" series, with the sleeve's
// own diameter in the requirement.
TEST_F(Lengths, CentreSleeveBands) {
  R().THICKNESS_BP = "0";
  R().THICKNESS_TP = "0";
  struct Case {
    const char* diameter;
    const char* length;
  } cases[] = {{"20", "30"}, {"26", "31"}, {"30", "30"}, {"30.5", "22"}, {"60", "45"}};
  for (const Case& c : cases) {
    R().DIA_CENTERSLEEVE1 = c.diameter;
    R().DIA_CENTERSLEEVE2 = c.diameter;
    ASSERT_EQ(ComputeCoreCenterSleeveLength(), PRO_TK_NO_ERROR) << c.diameter;
    ASSERT_EQ(ComputeCavityCenterSleeveLength(), PRO_TK_NO_ERROR) << c.diameter;
    EXPECT_EQ(R().LENGTH_CENTERSLEEVE1, c.length) << c.diameter;
    EXPECT_EQ(R().LENGTH_CENTERSLEEVE2, c.length) << c.diameter;
  }
}

TEST_F(Lengths, CentreSleevePlates) {
  R().DIA_CENTERSLEEVE1 = "30";
  R().DIA_CENTERSLEEVE2 = "30";
  R().THICKNESS_BP = "25";
  R().THICKNESS_TP = "20";
  R().THICKNESS_SB = "80";
  R().SUPPORT_PLT = "YES";
  struct Case {
    const char* open;
    const char* core;
  } cases[] = {{"NO", "135"}, {"YES", "55"}, {"", "55"}};  // only a closed support plate adds the block
  for (const Case& c : cases) {
    R().OPEN_SP = c.open;
    ASSERT_EQ(ComputeCoreCenterSleeveLength(), PRO_TK_NO_ERROR);
    ASSERT_EQ(ComputeCavityCenterSleeveLength(), PRO_TK_NO_ERROR);
    EXPECT_EQ(R().LENGTH_CENTERSLEEVE1, c.core) << c.open;
    EXPECT_EQ(R().LENGTH_CENTERSLEEVE2, "50");
  }
}

// The pick is taken only when it reaches the requirement less half the diameter; the
// message comes when the pin reaches 3 mm or less beyond the plates.
TEST_F(Lengths, EjectorGuidePin) {
  R().DIA_EGP = "20";
  R().EGPSUPPLIER = "LKM";
  R().THICKNESS_BP = "25";
  R().THICKNESS_SB = "80";
  R().EGPLENGTH = "old";
  ASSERT_EQ(ComputeEgpLength(), PRO_TK_NO_ERROR);  // R = 125: pick 120 >= 115
  EXPECT_EQ(R().EGPLENGTH, "120");
  EXPECT_TRUE(MessageAreaTexts().empty());

  R().EGPSUPPLIER = "HASCO";
  R().EGP_S2 = "15";  // R = 110: pick 100 >= 100; reach 100 + 15 - 105 = 10
  ASSERT_EQ(ComputeEgpLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(R().EGPLENGTH, "100");
  EXPECT_TRUE(MessageAreaTexts().empty());

  R().THICKNESS_SB = "130";  // R = 160: the longest, 140, is below 150: EGPLENGTH stays
  EXPECT_EQ(ComputeEgpLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(R().EGPLENGTH, "100");
  ASSERT_EQ(MessageAreaTexts().size(), 1u);  // 100 + 15 - 130 - 25 < 3
  EXPECT_EQ(MessageAreaTexts()[0], kEgpTooLongMessage);

  R().EGPSUPPLIER = "LKM";
  R().THICKNESS_SB = "108";  // R = 153, pick 140 >= 143? no: stays 100; reach -33
  R().EGPLENGTH = "136";     // reach 136 - 108 - 25 = 3: still shown
  EXPECT_EQ(ComputeEgpLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(MessageAreaTexts().size(), 2u);
}

// Without a series there is no standard length: the field keeps its value and the message
// area names the series that is missing (nothing after the text when no path could be
// built). The ejector guide pin still checks the length it kept.
TEST_F(Lengths, AMissingSeriesLeavesTheLengthAlone) {
  R().GPSUPPLIER = "LKM";
  R().EGPSUPPLIER = "LKM";
  R().DIA_GPIN = "25";
  R().DIA_CRSCREW = "12";
  R().DIA_CVSCREW = "..\\..\\x";
  R().DIA_EGP = "16";
  R().DIA_CENTERSLEEVE1 = "42";
  R().DIA_CENTERSLEEVE2 = "";
  R().THICKNESS_BP = "30";
  for (CString* field : {&R().GPINLENGTH, &R().GBUSHLENGTH, &R().LENGTH_CRSCREW, &R().LENGTH_CVSCREW,
                         &R().LENGTH_CENTERSLEEVE1, &R().LENGTH_CENTERSLEEVE2, &R().EGPLENGTH})
    *field = "kept";
  EXPECT_EQ(ComputeGuidePinLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeGuideBushLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeCoreScrewLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeCavityScrewLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeCoreCenterSleeveLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeCavityCenterSleeveLength(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ComputeEgpLength(), PRO_TK_E_NOT_FOUND);
  for (CString* field : {&R().GPINLENGTH, &R().GBUSHLENGTH, &R().LENGTH_CRSCREW, &R().LENGTH_CVSCREW,
                         &R().LENGTH_CENTERSLEEVE1, &R().LENGTH_CENTERSLEEVE2, &R().EGPLENGTH})
    EXPECT_EQ(*field, "kept");
  const std::string missing = kMissingSeriesMessage;
  EXPECT_EQ(MessageAreaTexts(),
            (std::vector<std::string>{missing + "25GPLengthSeries.txt",
                                      missing + "25GBushHLengthSeries.txt",
                                      missing + "12ScrewLSeries.txt", missing,
                                      missing + "42CenterSleeveLengthSeries.txt",
                                      missing + "CenterSleeveLengthSeries.txt",
                                      missing + "16EGPLengthSeries.txt", kEgpTooLongMessage}));
}

}  // namespace

}  // namespace standard_lengths_test
