// The rules of the slider accessory placers that need no dialog: the rows a picked point
// makes, the screw lengths and values, the corner letters, the names, the plates' and
// rails' dimension rows, the spec files, and the redefinition's readings of a plate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "common/screw_data.h"
#include "slider/accessory_placements.h"
#include "slider/accessory_points.h"
#include "slider/accessory_screw.h"
#include "slider/accessory_spec.h"
#include "slider/wear_plate_redefine_dialog.h"

namespace accessory_rules_test {

namespace {

using ejection_testing::EjectionTest;

// Feeds picked points, filled-in order structs and small data files straight to the placers' rule
// functions and compares the texts, names and numbers that come back. An order carries the user's
// entries and the screw's loaded values; the name functions join its texts, and the row functions
// turn it into pairs of a dimension and its value. Pairs are found by symbol for the wear and
// adjustment plates and by position for the rail and balance plate. A dimension without a pair
// keeps the template's value, so several tests check that a pair is absent as well as what others
// hold.
std::string Cells(const PointCells& c) { return c.first.str() + " " + c.second.str(); }

TEST(AccessoryPoints, EachAccessoryTurnsAPickedPointIntoItsTwoTexts) {
  // Each coordinate is rounded to a whole number, and z never shows: -12.6 becomes -13 and -3.4
  // becomes -3.
  const ProPoint3d worked{12.6, -3.4, 7};
  EXPECT_EQ(Cells(WearPlatePointCells(worked)), "-13 -3");   // -x, y
  EXPECT_EQ(Cells(BalancePlatePointCells(worked)), "13 -3");  // x, y
  const ProPoint3d near_zero{0.4, -0.2, 0};  // no "-0"
  EXPECT_EQ(Cells(WearPlatePointCells(near_zero)), "0 0");
  EXPECT_EQ(Cells(CenterRailPointCells(near_zero)), "0 0");
  const ProPoint3d rail{30, 12, 0};
  EXPECT_EQ(Cells(CenterRailPointCells(rail)), "12 -30");     // y, -x
  // The adjustment plate: y, then (x + B) / sin(A) - C.
  const double pi = 3.14159265359;
  struct Case {
    double x, y, b, a_degrees, c;
    const char* cells;
  };
  const Case cases[] = {
      {10, 20, 25, 15, 6, "20 129"},   // 35 / sin 15 = 135.23, less 6
      {0, -7.6, 0, 90, 0, "-8 0"},     // a right angle: the x itself
      {-25, 3, 25, 30, 10, "3 -10"},   // x + B = 0
      {5, 0, 15, 30, 0, "0 40"},       // 20 / 0.5
  };
  for (const Case& c : cases) {
    // The function takes the angle in radians. Since the result is rounded to a whole number, the
    // shortened pi cannot change a text here: 20 / sin 30 still gives 40.
    const ProPoint3d p{c.x, c.y, 0};
    EXPECT_EQ(Cells(AdjustmentPlatePointCells(p, c.b, c.a_degrees * pi / 180, c.c)), c.cells) << c.x << " " << c.b;
  }
}

// A cap screw needs the thickness plus a share of its diameter, and the share drops as the screw
// grows: 1 for 6 and 6.5, 0.8 for 8 and 8.5, 0.6 for 10. Thus 8 in 10 gives 10 + 6.4 = 16.4. A
// flat screw needs the diameter less 1 on top of that: 16.4 + 7 = 23.4.
TEST(AccessoryScrews, TheRequiredLengthFollowsTheKindTheDiameterAndTheThickness) {
  struct Case {
    AccessoryScrewKind kind;
    double d, t, required;
  };
  const auto cap = AccessoryScrewKind::Cap, flat = AccessoryScrewKind::Flat;
  const Case cases[] = {
      {cap, 6, 10, 16},   {flat, 6, 10, 21},   {cap, 8, 10, 16.4}, {flat, 8, 10, 23.4}, {cap, 6.5, 10, 16.5},
      {flat, 6.5, 10, 22}, {cap, 8.5, 10, 16.8}, {flat, 8.5, 10, 24.3}, {cap, 10, 10, 16}, {flat, 10, 10, 25},
      {cap, 5, 0, 5},     // an empty thickness counts as 0
  };
  // The tolerance is needed because products such as 0.8 * 8 have no exact binary value.
  for (const Case& c : cases)
    EXPECT_NEAR(RequiredAccessoryScrewLength(c.kind, c.d, c.t), c.required, 1e-9) << c.d << " " << c.t;
}

class AccessoryScrewFiles : public EjectionTest {};

// Diameter and thickness come in as texts, and the answer is a text of the series. It is empty
// when the diameter has no series, so a caller must be ready for no proposal.
TEST_F(AccessoryScrewFiles, TheProposedLengthIsTheSeriesEntryNotAboveTheRequiredOne) {
  // Cap screws of 6: 10 12 16 20 25 ...; flat screws of 5: 8 10 12 16 20 ...
  struct Case {
    AccessoryScrewKind kind;
    const char* d;
    const char* t;
    const char* length;
  };
  const Case cases[] = {
      {AccessoryScrewKind::Cap, "6", "10", "16"},   // 16 exactly
      {AccessoryScrewKind::Cap, "6", "12", "16"},   // 18: the entry below
      {AccessoryScrewKind::Cap, "6", "1", "10"},    // 7, below the first entry: the first
      {AccessoryScrewKind::Flat, "5", "6", "12"},   // 6 + 10 - 1 = 15
      {AccessoryScrewKind::Cap, "7", "10", ""},     // no series of 7
  };
  for (const Case& c : cases) EXPECT_EQ(PickAccessoryScrewLength(c.kind, c.d, c.t), c.length) << c.d << " " << c.t;
}

TEST_F(AccessoryScrewFiles, TheValuesOfADiameterAreKeptAsThePlacersNumberThem) {
  // ScrewData.txt, size 6: values 2 to 8 are 6 5 10 3 6.6 11 6 (lines 3 to 9).
  AccessoryScrewValues cap;
  ASSERT_TRUE(LoadAccessoryScrewValues(AccessoryScrewKind::Cap, "6", &cap));
  // The placers count values from 1 while the array counts from 0, so value[0] is their value 1. A
  // cap screw fills seven of the eight places and the last stays empty.
  const char* const cap_values[] = {"6", "5", "10", "3", "6.6", "11", "6", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cap.value[i], cap_values[i]) << i;
  EXPECT_TRUE(cap.LoadedFor(AccessoryScrewKind::Cap, "6"));
  // Loaded values belong to a kind as well as a diameter: the same 6 has to be loaded again when
  // the kind changes.
  EXPECT_FALSE(cap.LoadedFor(AccessoryScrewKind::Flat, "6"));
  // flatscrew_Data.txt, size 6: values 2 to 6 as 1 to 5, 7 and 8 as 7 and 8; the sixth stays
  // as it was (the cap screw's 11).
  AccessoryScrewValues flat = cap;
  // Loading over a copy of the cap values shows which places the flat screw's data write; a fresh
  // struct could not show that the sixth is left alone.
  ASSERT_TRUE(LoadAccessoryScrewValues(AccessoryScrewKind::Flat, "6", &flat));
  const char* const flat_values[] = {"6", "13.44", "4", "2.2", "6.6", "11", "14", "3.72"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(flat.value[i], flat_values[i]) << i;
  // A diameter the data lack changes nothing and says so.
  AccessoryScrewValues kept = cap;
  EXPECT_FALSE(LoadAccessoryScrewValues(AccessoryScrewKind::Cap, "7", &kept));
  // The old diameter must survive along with its values, or the struct would claim to be loaded
  // for a size it does not hold.
  EXPECT_EQ(kept.diameter, "6");
  EXPECT_EQ(session().messages().Texts().back(), NoScrewDataMessage("7").str());
}

TEST_F(AccessoryScrewFiles, ASpecFileGivesItsFirstWordsAndMissingLinesAreEmpty) {
  File("spec/full.txt", "40  W\r\n120  L\r\n8 thick\r\n");
  File("spec/empty.txt", "");
  UseOwnInstallation();
  std::vector<CString> values{"kept"};
  // An empty file and an absent one are treated alike: the call returns false and the caller's
  // earlier values stay.
  EXPECT_FALSE(ReadSpecValues(AddInRootFolder + "spec\\empty.txt", 4, &values));
  EXPECT_FALSE(ReadSpecValues(AddInRootFolder + "spec\\none.txt", 4, &values));
  EXPECT_EQ(values, std::vector<CString>{"kept"});
  // Five lines are asked for and the file has three, so the result is padded to five. It replaces
  // the old content instead of adding to it.
  ASSERT_TRUE(ReadSpecValues(AddInRootFolder + "spec\\full.txt", 5, &values));
  EXPECT_EQ(values, (std::vector<CString>{"40", "120", "8", "", ""}));
}

// The letters run through the back styles first and then the front ones, so the letter is A plus 3
// * front + back. The two lists are in different orders: front R位 is 2 and back 凸耳 is 0, which
// gives 6, the letter G, while 尖角 at both ends gives C and not A.
TEST(CenterRailNames, TheCornerCodeLetterOfTheFrontAndBackReliefs) {
  const char* const styles[] = {"尖角", "凸耳", "R位"};
  const char* const back[] = {"凸耳", "R位", "尖角"};
  const char* const letters[3][3] = {{"A", "B", "C"}, {"D", "E", "F"}, {"G", "H", "I"}};
  for (int f = 0; f < 3; ++f)
    for (int b = 0; b < 3; ++b) EXPECT_EQ(CornerCodeLetter(styles[f], back[b]), letters[f][b]) << f << b;
  EXPECT_EQ(CornerCodeLetter("R位", "凸耳"), "G");
  EXPECT_EQ(CornerCodeLetter("尖角", "尖角"), "C");
  EXPECT_EQ(CornerCodeLetter("圆角", "尖角"), "");  // typed: no letter
}

TEST(AccessoryNames, EachModelIsNamedFromThePrefixAndItsSizes) {
  AdjustmentPlateOrder sap;
  sap.prefix = "SLD";
  sap.plate_name = "sap";
  sap.width = "30";
  sap.length = "60";
  sap.screw.diameter = "5";
  sap.screw.length = "12";
  for (const char* corner : {"尖角", "R位", "圆角"}) {
    sap.corner_style = corner;
    // Only 尖角 goes without the final c; a typed style gets it just as R位 does.
    const bool sharp = std::string(corner) == "尖角";
    const AdjustmentPlateNames names = AdjustmentPlateNamesOf(sap);
    EXPECT_EQ(names.plate, sharp ? "SLD_sap30x60" : "SLD_sap30x60c") << corner;
    EXPECT_EQ(names.assembly, sharp ? "SLD_SAP30x60" : "SLD_SAP30x60c") << corner;
    EXPECT_EQ(names.screw, "SLD_SCREW_M5X12");
  }
  sap.screw.kind = AccessoryScrewKind::Flat;
  EXPECT_EQ(AdjustmentPlateNamesOf(sap).screw, "SLD_F_M5X12");

  WearPlateOrder wear;
  wear.prefix = "SLD";
  wear.plate_name = "wear_plate";
  wear.slider_index = "1";
  wear.screw.diameter = "6";
  wear.screw.length = "20";
  EXPECT_EQ(WearPlateScrewName(wear), "SLD_SCREW_M6X20");
  // The order's plate name goes into the first name only; the slider index and the plate's number
  // end both, which keeps the plates of one slider apart.
  EXPECT_EQ(WearPlateNames(wear, "03"), (std::pair<CString, CString>{"SLD_wear_plate_1_03", "SLD_Wearplt_1_03"}));

  CenterRailOrder rail;
  rail.prefix = "SLD";
  rail.rail_name = "center_rail";
  rail.spec = {"20", "100"};
  rail.front_corner = "R位";
  rail.back_corner = "凸耳";
  rail.screw.diameter = "8";
  rail.screw.length = "16";
  // The size comes from the first two spec lines, and the G is the corner letter for R位 in front
  // and 凸耳 at the back. The letter keeps rails of one size with different corners from sharing a
  // model name.
  EXPECT_EQ(CenterRailNames(rail), (std::pair<CString, CString>{"SLD_center_rail20x100G", "SLD_Screw_M8x16"}));

  BalancePlateOrder balance;
  balance.prefix = "SLD";
  balance.plate_name = "balance_plate";
  balance.spec_name = "30x60";
  balance.screw.diameter = "6";
  balance.screw.length = "25";
  // The size here is taken from spec_name, as the spec lines are left empty.
  EXPECT_EQ(BalancePlateNames(balance),
            (std::pair<CString, CString>{"SLD_balance_plate30x60", "SLD_screw_m6x25"}));
}

// A row of a symbol table; -1 when the table lacks the symbol.
double Row(const std::vector<std::pair<const char*, double>>& rows, const std::string& symbol) {
  // No dimension expected in these tests is negative, so -1 cannot be mistaken for a row, whereas
  // 0 is a real value of d2 and of the corner codes. If a symbol occurred twice, the last row
  // would win.
  double value = -1;
  for (const auto& [s, v] : rows)
    if (symbol == s) value = v;
  return value;
}
// The counterpart of Row for tables keyed by position, with the same -1 for a position that has no
// row.
double At(const std::vector<std::pair<int, double>>& rows, int position) {
  double value = -1;
  for (const auto& [p, v] : rows)
    if (p == position) value = v;
  return value;
}

// A complete order that a test then alters. Each screw value equals its own number counted from 1,
// so the value found in a dimension tells which one was used.
WearPlateOrder AWearPlate() {
  WearPlateOrder o;
  o.width = "40";
  o.length = "120";
  o.thickness = "8";
  o.r1 = "6";
  o.r2 = "8";
  o.direction = "纵向";
  for (CString& c : o.corners) c = "尖角";
  o.line4 = "15";
  o.line5 = "10";
  o.line6 = "12";
  for (int i = 0; i < 8; ++i) o.screw.values.value[i].Format("%d", i + 1);
  return o;
}

// Corner i has its style code in d5 + i and its size in d9 + i. The codes are 0 for 尖角, 0.1 for R位
// and 0.2 for 凸耳; only R位 takes the radius r1, here 6, and the other two take 1.
TEST(WearPlateRows, TheCornersDirectionAndScrewHolesOfThePlate) {
  WearPlateOrder o = AWearPlate();
  o.corners[1] = "R位";
  o.corners[2] = "凸耳";
  o.corners[3] = "圆角";  // typed: both of its dimensions as the template has them
  auto rows = WearPlateRows(o);
  EXPECT_DOUBLE_EQ(Row(rows, "d0"), 1.5);
  EXPECT_DOUBLE_EQ(Row(rows, "d2"), 90);
  EXPECT_DOUBLE_EQ(Row(rows, "d3"), 40);
  EXPECT_DOUBLE_EQ(Row(rows, "d37"), 6);
  EXPECT_DOUBLE_EQ(Row(rows, "d42"), 8);
  const double corners[4][2] = {{0, 1}, {0.1, 6}, {0.2, 1}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(Row(rows, "d" + std::to_string(5 + i)), corners[i][0]) << i;
    EXPECT_DOUBLE_EQ(Row(rows, "d" + std::to_string(9 + i)), corners[i][1]) << i;
  }
  for (const char* a : {"d17", "d22", "d27", "d33"}) EXPECT_DOUBLE_EQ(Row(rows, a), 10) << a;
  for (const char* b : {"d16", "d23", "d28", "d32"}) EXPECT_DOUBLE_EQ(Row(rows, b), 12) << b;
  // Cap screws: d14, d15, d19 from values 7, 6, 5.
  EXPECT_DOUBLE_EQ(Row(rows, "d14"), 7);
  EXPECT_DOUBLE_EQ(Row(rows, "d15"), 6);
  EXPECT_DOUBLE_EQ(Row(rows, "d19"), 5);
  // A cap screw writes no countersink dimension, just as the flat screw below writes no d14.
  EXPECT_DOUBLE_EQ(Row(rows, "d20"), -1);
  // Crosswise, flat screws: d2 0; d15 from value 5, the countersinks from value 7.
  o.direction = "横向";
  o.screw.kind = AccessoryScrewKind::Flat;
  rows = WearPlateRows(o);
  EXPECT_DOUBLE_EQ(Row(rows, "d2"), 0);
  EXPECT_DOUBLE_EQ(Row(rows, "d15"), 5);
  EXPECT_DOUBLE_EQ(Row(rows, "d14"), -1);
  for (const char* c : {"d20", "d25", "d30", "d35"}) EXPECT_DOUBLE_EQ(Row(rows, c), 7) << c;
}

// A typed style counts as R位 here and gives 0.1 and the radius 8. This differs from the wear
// plate, where a typed corner writes no row.
TEST(AdjustmentPlateRows, EveryCornerTakesTheOneStyle) {
  AdjustmentPlateOrder o;
  o.thickness = "10";
  o.width = "30";
  o.length = "60";
  o.corner_r = "8";
  o.line4 = "2";
  for (const char* style : {"尖角", "R位", "圆角"}) {
    o.corner_style = style;
    const bool sharp = std::string(style) == "尖角";
    const auto rows = AdjustmentPlateRows(o);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(Row(rows, "d" + std::to_string(5 + i)), sharp ? 0 : 0.1) << style;
      EXPECT_DOUBLE_EQ(Row(rows, "d" + std::to_string(9 + i)), sharp ? 1 : 8) << style;
    }
    // The radius goes to d37 for every style, the sharp one included.
    EXPECT_DOUBLE_EQ(Row(rows, "d37"), 8);
    EXPECT_DOUBLE_EQ(Row(rows, "d0"), 0.2);
  }
}

// The front corner is at positions 5 and 6 and the back one at 4 and 7, code first and size
// second. The front's R位 gives 0.1 with the radius 3 from the twelfth spec line; the back's 凸耳
// gives 0.2 with 1.
TEST(CenterRailRows, TheCornersOfBothEndsByPosition) {
  CenterRailOrder o;
  o.spec = {"20", "100", "12", "4", "15", "10", "8", "16", "15", "50", "85", "3", "4", "YES"};
  o.front_corner = "R位";
  o.back_corner = "凸耳";
  auto rows = CenterRailRows(o);
  const std::pair<int, double> expected[] = {{0, 20}, {1, 12}, {2, 4}, {3, 100}, {4, 0.2}, {7, 1}, {5, 0.1}, {6, 3},
                                             {9, 10}, {10, 15}, {11, 50}, {12, 85}, {15, 15}, {17, 3}, {18, 3},
                                             {19, 4}, {21, 4}};
  for (const auto& [position, value] : expected) EXPECT_DOUBLE_EQ(At(rows, position), value) << position;
  for (int kept : {8, 13, 14, 16, 20}) EXPECT_DOUBLE_EQ(At(rows, kept), -1) << kept;
  o.front_corner = "圆角";  // typed: its positions keep the template's values
  rows = CenterRailRows(o);
  EXPECT_DOUBLE_EQ(At(rows, 5), -1);
  EXPECT_DOUBLE_EQ(At(rows, 6), -1);
}

TEST(BalancePlateRows, SpecLinesAndScrewValuesByPosition) {
  BalancePlateOrder o;
  o.spec = {"30", "60", "20", "30", "15", "0.5", "15"};
  // Value n is 10 * n, so positions 5, 6 and 7 show that they take values 6, 5 and 7, which is not
  // the order of the positions.
  for (int i = 0; i < 8; ++i) o.screw.values.value[i].Format("%d", 10 * (i + 1));
  const auto rows = BalancePlateRows(o);
  const std::pair<int, double> expected[] = {{0, 30}, {1, 60}, {2, 20}, {3, 30}, {4, 15}, {5, 60}, {6, 50},
                                             {7, 70}, {9, 0.5}, {10, 15}};
  for (const auto& [position, value] : expected) EXPECT_DOUBLE_EQ(At(rows, position), value) << position;
  EXPECT_DOUBLE_EQ(At(rows, 8), -1);
}

// Reads back what the row functions write. The limits 0.05 and 0.15 lie halfway between the codes
// 0, 0.1 and 0.2 and belong to the lower style, so a slightly inexact code still finds its own.
TEST(WearPlateRedefinition, TheCodesAndDirectionThresholds) {
  struct Case {
    double code;
    const char* style;
  };
  const Case cases[] = {{0, "尖角"}, {0.05, "尖角"}, {0.0501, "R位"}, {0.1, "R位"}, {0.15, "R位"},
                        {0.1501, "凸耳"}, {0.2, "凸耳"}, {-1, "尖角"}};
  for (const Case& c : cases) EXPECT_EQ(CornerStyleOfCode(c.code), c.style) << c.code;
  // The plate rows write 0 for 横向 and 90 for 纵向; an angle of exactly 1 still counts as 横向.
  EXPECT_EQ(DirectionOfAngle(1.0), "横向");
  EXPECT_EQ(DirectionOfAngle(1.0001), "纵向");
  EXPECT_EQ(DirectionOfAngle(90), "纵向");
  EXPECT_EQ(DirectionOfAngle(0), "横向");
  // The whole text must be one finite number. Spaces around it are allowed, but trailing letters
  // are not, and 1e999 fails because it is too large for a double.
  for (const char* good : {"40", " 12.5 ", "-3", "1e2"}) EXPECT_TRUE(IsNumberText(good)) << good;
  for (const char* bad : {"", "  ", "abc", "12x", "nan", "inf", "1e999"}) EXPECT_FALSE(IsNumberText(bad)) << bad;
}

}  // namespace

}  // namespace accessory_rules_test
