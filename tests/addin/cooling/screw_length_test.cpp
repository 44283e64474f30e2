// The length a screw is proposed for the distance between the faces it joins, its engaged
// length and the texts the screw dialogs show; the screw templates as both placements use
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "common/dimensions.h"
#include "common/wide_text.h"
#include "cooling/screw_placement.h"

namespace screw_length_test {

namespace {

class ScrewLengths : public ejection_testing::EjectionTest {};

ScrewValues CapValues(double head_height, double washer) {
  ScrewValues v;
  v.screw[9 - 3] = CString(std::to_string(head_height).c_str());
  v.washer[5 - 3] = CString(std::to_string(washer).c_str());
  return v;
}

TEST_F(ScrewLengths, TheEngagementFactorFollowsTheDiameter) {
  const std::pair<double, double> factors[] = {{3, 1.0}, {6.5, 1.0}, {6.6, 0.8}, {8, 0.8}, {8.5, 0.8}, {8.6, 0.6},
                                               {10, 0.6}};
  for (const auto& [d, k] : factors) EXPECT_DOUBLE_EQ(EngagementFactor(d), k) << d;
}

// The four rows of the required length and of the engaged length, for d 10 (k 0.6), l1 30,
// depth 4, head height 10, washer 2.5, length 40.
TEST_F(ScrewLengths, RequiredAndEngagedLengthsByHeadAndOptions) {
  struct Case {
    const char* what;
    ScrewHead head;
    bool counterbore, washer;
    double required, engaged;
  };
  const Case cases[] = {
      {"cap sunk by the depth", ScrewHead::Cap, true, false, 10 * 0.6 + 30 - 4, 10 + 40 + 4 - 30},
      {"cap sunk, with a washer (the washer changes neither)", ScrewHead::Cap, true, true, 32, 24},
      {"cap on the face with a washer", ScrewHead::Cap, false, true, 10 * 1.6 + 30 + 1 + 2.5, 40 - 30 - 2.5},
      {"cap on the face", ScrewHead::Cap, false, false, 10 * 1.6 + 30 + 1, 40 - 30},
      {"flat, whatever the boxes say", ScrewHead::Flat, false, true, 10 * 1.6 + 30 - 4 - 1, 10 + 40 + 4 - 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScrewChoice choice;
    choice.head = c.head;
    choice.counterbore = c.counterbore;
    choice.washer = c.washer;
    choice.diameter = "10";
    choice.depth = "4";
    choice.length = "40";
    const ScrewValues values = CapValues(10, 2.5);
    EXPECT_DOUBLE_EQ(RequiredScrewLength(choice, values, 30), c.required);
    EXPECT_DOUBLE_EQ(EngagedScrewLength(choice, values, 30), c.engaged);
  }
}

// The standard lengths of a series: the longest not above the required length, the first when
// all are above, the required length rounded down to 5 above the last.
TEST_F(ScrewLengths, TheProposalKeepsToTheSeriesAndRoundsDownAboveIt) {
  UseOwnInstallation();
  File("series.txt", "# 30\r\n# 35\r\n# 40\r\n# 100\r\n");
  const CString series = AddInRootFolder + "series.txt";
  const std::pair<double, const char*> cases[] = {
      {36, "35"}, {10, "30"}, {30, "30"}, {99.9, "40"}, {100, "100"}, {102, "100"}, {123.4, "120"}, {104.99, "100"}};
  for (const auto& [required, expected] : cases) EXPECT_EQ(ProposeScrewLength(series, required), expected) << required;
  // Without a series the last entry counts as 0: any length above it is rounded down.
  EXPECT_EQ(ProposeScrewLength(AddInRootFolder + "none.txt", 87.3), "85");
  EXPECT_EQ(ProposeScrewLength(AddInRootFolder + "none.txt", -3), "");
}

// The shipped catalogue: a cap screw M10 sunk by 0 over 30 mm needs 36 and gets 35, its thread
// reaches H + 5 into the insert; an M6 on the face over 20 mm needs 33.
TEST_F(ScrewLengths, TheShippedSeriesGiveTheWorkedExamples) {
  ScrewChoice choice;
  choice.diameter = "10";
  choice.depth = "0";
  CString l2, ratio;
  ProposeScrewLengthTexts(&choice, 30.0, &l2, &ratio);
  EXPECT_EQ(choice.length, "35");
  EXPECT_EQ(l2, "l2=15 mm");  // the head height of M10 is 10
  EXPECT_EQ(ratio, "长径比=1.50");
  choice.diameter = "6";
  choice.counterbore = false;
  ScrewValues values;
  ASSERT_TRUE(LoadScrewValues(choice, &values));
  EXPECT_DOUBLE_EQ(RequiredScrewLength(choice, values, 20), 33);
  EXPECT_EQ(ScrewLengthSeriesFile(ScrewHead::Flat, "8"), AddInRootFolder + "component_info\\screw\\flat_screw\\8ScrewLSeries.txt");
}

TEST_F(ScrewLengths, TextsRoundTheDistancesAndShowNoRatioWithoutADiameter) {
  EXPECT_EQ(L1Text(29.6), "l1=30 mm");
  EXPECT_EQ(L2Text(-2.4), "l2=-2 mm");
  EXPECT_EQ(RatioText(15, 10), "长径比=1.50");
  EXPECT_EQ(RatioText(15, 0), "长径比");
  EXPECT_EQ(RatioText(0, 8), "长径比=0.00");
}

TEST_F(ScrewLengths, ADiameterTheDataLacksLeavesNoValuesAndSaysWhich) {
  ScrewChoice choice;
  choice.diameter = "7";
  ScrewValues values;
  values.screw[0] = "left over";
  EXPECT_FALSE(LoadScrewValues(choice, &values));
  EXPECT_TRUE(values.screw[0].IsEmpty());
  EXPECT_EQ(session().messages().Last(), "螺丝数据中没有直径 7 的数据");
  choice.diameter = "24";
  choice.head = ScrewHead::Flat;  // the flat screws end at 20
  EXPECT_FALSE(LoadScrewValues(choice, &values));
  choice.head = ScrewHead::Cap;
  choice.washer = true;  // the washer data (DIN 7980) ends at M16
  EXPECT_FALSE(LoadScrewValues(choice, &values));
  EXPECT_EQ(session().messages().Last(), "弹簧垫圈数据中没有直径 24 的数据");
  choice.diameter = "16";
  ASSERT_TRUE(LoadScrewValues(choice, &values));
  EXPECT_EQ(values.washer[2], "3.5");  // the thickness of the M16 washer (line 5)
  EXPECT_EQ(values.screw[6], "16");    // the head height (line 9)
}

// The screw template serves two contracts: set by symbol (the common screws) and by position
// (the insert screws, interlocks and wedges). The positions count the dimensions no relation
// drives, in the host's order.
TEST_F(ScrewLengths, TheScrewTemplatesCarryTheirDimensionsWhereBothPlacementsLookForThem) {
  struct Case {
    const char* file;
    const char* placement_name;
    std::vector<std::string> positions;  // the symbols at positions 0, 1, ...
  };
  const Case cases[] = {
      {"screw.prt", "SCREW", {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d17"}},
      {"flat_screw.prt", "FLAT_SCREW", {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"}},
      {"spring_washer.prt", "SPRING_WASHER", {"d0", "d1", "d2", "d3", "d4", "d5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ProMdl part = nullptr;
    const std::string path = testing_support::InstallDir() + "/component_model/screw/" + c.file;
    ASSERT_EQ(ProMdlRetrieve(ToWide(path).c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
    ProName name;
    ProMdlNameGet(part, name);
    EXPECT_EQ(FromWide(name), c.placement_name);  // the template comes in under its placement name
    ProDimension* dims = nullptr;
    ASSERT_EQ(CollectDimensions(part, &dims), PRO_TK_NO_ERROR);
    int count = 0;
    ProArraySizeGet(dims, &count);
    ASSERT_EQ(count, static_cast<int>(c.positions.size()));
    for (int i = 0; i < count; ++i) {
      ProName symbol;
      ProDimensionSymbolGet(&dims[i], symbol);
      EXPECT_EQ(FromWide(symbol), c.positions[static_cast<size_t>(i)]) << i;
    }
    ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  }
}

}  // namespace

}  // namespace screw_length_test
