// The plate dialogs that move positions: the space blocks (their width or layout places the
// pins and screws between and beside them anew) and the two ejector plates (their offsets
// move the pins and screws that stand in them), on a component parameter file of the test's
// own; and what the space block dialog shows while the thickness is typed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accessories_fixture.h"
#include "moldbase/accessories/ejector_plate_dialog.h"
#include "moldbase/accessories/er_plate_dialog.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/record/component_locations.h"

namespace plate_positions_test {

namespace {

using moldbase_testing::AccessoriesTest;
using moldbase_testing::Lines;

MoldBaseRecordType& R() { return MoldBaseRecord; }

// Lines 1 to 34 of a component parameter file, the insets the dialogs read set apart.
std::vector<std::string> ComponentParamLines(const std::map<int, std::string>& set) {
  std::vector<std::string> lines(34, "1");
  for (const auto& [line, value] : set) lines[static_cast<size_t>(line - 1)] = value;
  return lines;
}

class PlatePositions : public AccessoriesTest {
 protected:
  void SetUp() override {
    AccessoriesTest::SetUp();
    LoadDefaultMoldBase();
    // The guide supplier TEST: its parameter files of 250 x 300 (the standard length) and of
    // 250 x 350 (standing in for a length that is not the standard one).
    const std::string folder = "moldbase/moldbase_info/TEST/大水口/模架配件参数/";
    File(folder + "250300ComponentParam.txt",
         Lines(ComponentParamLines({{6, "15"}, {7, "30"}, {10, "35"}, {11, "70"}, {15, "60"}, {18, "24"},
                                    {21, "10"}, {22, "100"}, {23, "90"}, {24, "30"}})));
    File(folder + "250350ComponentParam.txt",
         Lines(ComponentParamLines({{6, "15"}, {7, "30"}, {10, "35"}, {11, "70"}, {15, "30"}, {18, "24"},
                                    {21, "10"}, {22, "100"}, {23, "90"}, {24, "30"}})));
    R().GPSUPPLIER = "TEST";
    R().MBTYPE = "大水口";
    R().MBWIDTH = "250";
    R().MBLENGTH = "300";
    R().SBLAYOUT = "纵向";
    R().WIDTH_SB = "47";
    R().CLEARANCE_SB = "2";
    R().OFFSETEP_X1 = R().OFFSETEP_X2 = R().OFFSETEP_Y1 = R().OFFSETEP_Y2 = "0";
    R().QTY_CRSCREW = "4";
    MoldBaseDialogState.StandardWidth = "250";
    MoldBaseDialogState.StandardLength = "300";
  }
  // Every field named, with the value it has now.
  static std::map<std::string, std::string> Fields(const std::vector<std::string>& names) {
    std::map<std::string, std::string> values;
    for (const std::string& n : names) values[n] = R().Field(FindMoldBaseField(n.c_str())).str();
    return values;
  }
};

// The stroke the block thickness leaves: less both ejector plates and the stop pins.
TEST_F(PlatePositions, TheSpaceBlockStrokeText) {
  R().THICKNESS_ERP = "15";
  R().THICKNESS_EP = "20";
  R().THICKNESS_STOPPIN = "5";
  struct Case {
    const char* spaceBlock;
    const char* ejectorPlates;
    const char* stopPin;
    const char* text;
  };
  const Case cases[] = {{"YES", "YES", "YES", "最大顶出距离: 50 mm"},
                        {"YES", "YES", "NO", "最大顶出距离: 55 mm"},
                        {"YES", "NO", "YES", ""},
                        {"NO", "YES", "YES", ""}};
  for (const Case& c : cases) {
    R().SPACEBLOCK = c.spaceBlock;
    R().EJPLATE = c.ejectorPlates;
    R().STOP_PIN = c.stopPin;
    EXPECT_EQ(SpaceBlockStrokeText("90"), c.text) << c.spaceBlock << c.ejectorPlates << c.stopPin;
  }
}

// The text follows every keystroke of the thickness; "无方铁" does not refresh it, the next
// keystroke does; Cancel puts both radio pairs' values back.
TEST_F(PlatePositions, TheSpaceBlockDialogShowsTheStrokeAsTheThicknessIsTyped) {
  R().SPACEBLOCK = R().EJPLATE = R().STOP_PIN = "YES";
  R().THICKNESS_ERP = "15";
  R().THICKNESS_EP = "20";
  R().THICKNESS_STOPPIN = "5";
  R().THICKNESS_SB = "80";
  std::vector<std::string> shown;
  Probe([&](HWND d) { EXPECT_EQ(Text(d, kStrokeText), "最大顶出距离: 40 mm"); });
  Step("set", {std::to_string(kPlateThicknessEdit), "95"});  // "9", then "95"
  Probe([&](HWND d) { EXPECT_EQ(Text(d, kStrokeText), "最大顶出距离: 55 mm"); });
  Step("check", {std::to_string(kWithoutSpaceBlockRadio)});
  Step("check", {std::to_string(kCrosswiseRadio)});
  Probe([&](HWND d) {
    EXPECT_EQ(Text(d, kStrokeText), "最大顶出距离: 55 mm");
    EXPECT_EQ(R().SPACEBLOCK, "NO");
    EXPECT_EQ(R().SBLAYOUT, "横向");
  });
  Step("set", {std::to_string(kPlateThicknessEdit), "96"});
  Probe([&](HWND d) { EXPECT_EQ(Text(d, kStrokeText), ""); });
  Step("click", {"IDCANCEL"});
  EXPECT_EQ(Run<CDlgSpaceBlock>(), IDCANCEL);
  EXPECT_EQ(R().SPACEBLOCK, "YES");
  EXPECT_EQ(R().SBLAYOUT, "纵向");
  EXPECT_EQ(R().THICKNESS_SB, "80");
}

// A new width in both layouts, with the standard length and another: the positions of the
// pins and screws between and beside the blocks, from the width, the offsets and the insets.
TEST_F(PlatePositions, ANewSpaceBlockWidthPlacesThePinsAndScrewsAnew) {
  struct Case {
    const char* what;
    bool crosswise;
    const char* standardLength;
    std::map<std::string, std::string> expected;
  };
  const Case cases[] = {
      {"lengthwise, standard length",
       false,
       "300",
       {{"EPSCREWX", "63"},    {"EPSCREWY", "50"},     {"CVSCREWX", "100"},    {"CVSCREWX1", "100"},
        {"CVSCREWX2", "-100"}, {"RPX1", "58"},         {"RPX2", "58"},         {"RPY1", "120"},
        {"EGPX1", "38"},       {"EGPY3", "80"},        {"EPSCREWX1", "63"},    {"EPSCREWX2", "-63"},
        {"EPSCREWY1", "50"},   {"EPSCREWY3", "-50"},   {"CRSCREWX", "100"},    {"CRSCREWLX7", "100"},
        {"SBSCREWX2", "-100"}, {"CRSCREWY", "90"},     {"CRSCREWLY2", "-90"},  {"SBSCREWY1", "126"},
        {"SBSCREWY3", "-126"}, {"CRSCREWLY3", "90"},   {"CRSCREWRY4", "-90"},  {"CRSCREWLY5", "30"},
        {"CRSCREWRY6", "-30"}, {"CRSCREWLY7", "keep"}, {"EPSCREWY5", "keep"}}},
      {"lengthwise, another length",
       false,
       "350",
       {{"CRSCREWY", "120"},
        {"CRSCREWLY3", "40"},
        {"CRSCREWRY4", "-40"},
        {"CRSCREWLY5", "0"},
        {"CRSCREWLY6", "-0"},
        {"CRSCREWRY9", "0"},
        {"CRSCREWRY10", "-0"}}},
      {"crosswise", true, "300",
       {{"EPSCREWX", "88"}, {"EPSCREWY", "25"}, {"CVSCREWX", "keep"}, {"CVSCREWX1", "keep"}, {"RPX1", "83"},
        {"RPY1", "95"}, {"CRSCREWX", "125"}, {"CRSCREWY", "65"}, {"SBSCREWY1", "101"},
        // The file's rows 3 and 5 of the standard length, in either layout; the ejector-plate
        // screws' rows 5 to 20 keep theirs.
        {"CRSCREWLY3", "90"}, {"CRSCREWRY4", "-90"}, {"CRSCREWLY5", "30"}, {"EPSCREWY5", "keep"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoldBaseDialogState.StandardLength = c.standardLength;
    R().SBLAYOUT = "纵向";
    R().CVSCREWX = R().CVSCREWX1 = R().CRSCREWLY7 = "keep";
    R().CRSCREWLY8 = "keep";
    R().EPSCREWY5 = "keep";
    R().QTY_EPSCREW = "8";
    Step("set", {std::to_string(kSpaceBlockWidthEdit), "50"});
    if (c.crosswise) Step("check", {std::to_string(kCrosswiseRadio)});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgSpaceBlock>(), IDOK);
    EXPECT_EQ(R().WIDTH_SB, "50");
    for (const auto& [name, value] : c.expected)
      EXPECT_EQ(R().Field(FindMoldBaseField(name.c_str())), value) << name;
    R().WIDTH_SB = "47";
  }
}

// A new thickness alone recomputes lengths and moves nothing; OK always writes the snapshot
// again.
TEST_F(PlatePositions, ASpaceBlockThicknessMovesNothingButTheSnapshotIsWritten) {
  ASSERT_EQ(WriteComponentLocations(), 0);
  R().RPX1 = "keep";  // not yet in the snapshot
  Step("set", {std::to_string(kPlateThicknessEdit), "100"});
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgSpaceBlock>(), IDOK);
  EXPECT_EQ(R().RPX1, "keep");
  R().RPX1 = "other";
  ASSERT_EQ(ReadComponentLocations(0), 0);
  EXPECT_EQ(R().RPX1, "keep");  // the snapshot holds what OK left
}

// The offsets of the ejector plates: every pin and screw standing in them moves (pins 5 and 6
// too, across; their Y stays), and a text that differs only in form counts as a change; with
// no offset changed only the screws' base moves.
TEST_F(PlatePositions, TheEjectorPlateOffsetsMoveThePinsAndScrewsInThem) {
  struct Case {
    const char* what;
    bool retainer;
    bool crosswise;
    std::vector<std::string> offsets;
    std::map<std::string, std::string> expected;
  };
  const std::map<std::string, std::string> unmoved = {{"EPSCREWX", "66"},  {"EPSCREWY", "50"}, {"RPX1", "keep"},
                                                      {"EGPX5", "keep"},   {"EPSCREWX1", "keep"}};
  const Case cases[] = {
      {"retainer plate, lengthwise",
       true,
       false,
       {"5", "8", "3", "6"},
       {{"RPX1", "56"},      {"RPX2", "53"},      {"RPX3", "53"},      {"RPX4", "56"},      {"RPY1", "117"},
        {"RPY2", "117"},     {"RPY3", "114"},     {"RPY4", "114"},     {"RPX5", "56"},      {"RPX6", "53"},
        {"EGPX1", "36"},     {"EGPX2", "33"},     {"EGPY1", "77"},     {"EGPY4", "74"},     {"EGPX5", "36"},
        {"EGPX6", "33"},     {"EPSCREWX", "66"},  {"EPSCREWY", "50"},  {"EPSCREWX1", "61"},  {"EPSCREWX2", "-58"},
        {"EPSCREWX19", "61"}, {"EPSCREWX20", "-58"}, {"EPSCREWY1", "47"}, {"EPSCREWY3", "-44"}, {"RPY5", "keep"},
        {"EGPY6", "keep"},   {"EPSCREWY5", "keep"}}},
      {"ejector plate, crosswise", false, true, {"5", "8", "3", "6"},
       {{"RPX1", "81"}, {"RPY1", "92"}, {"EPSCREWX", "91"}, {"EPSCREWY", "25"}, {"EPSCREWY3", "-19"}}},
      {"no change", true, false, {"0", "0", "0", "0"}, unmoved},
      {"form only", false, false, {"0.0", "0", "0", "0"},
       {{"RPX1", "61"}, {"EGPX5", "41"}, {"EPSCREWX1", "66"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R().SBLAYOUT = c.crosswise ? "横向" : "纵向";
    R().OFFSETEP_X1 = R().OFFSETEP_X2 = R().OFFSETEP_Y1 = R().OFFSETEP_Y2 = "0";
    for (const char* name : {"RPX1", "EGPX5", "EPSCREWX1", "RPY5", "EGPY6", "EPSCREWY5"})
      R().Field(FindMoldBaseField(name)) = "keep";
    for (int i = 0; i < 4; ++i) Step("set", {std::to_string(kEjectorOffsetEdit + i), c.offsets[static_cast<size_t>(i)]});
    Step("click", {"IDOK"});
    if (c.retainer) {
      ASSERT_EQ(Run<CDlgERPlate>(), IDOK);
    } else {
      ASSERT_EQ(Run<CDlgEjectorPlate>(), IDOK);
    }
    for (const auto& [name, value] : c.expected) EXPECT_EQ(R().Field(FindMoldBaseField(name.c_str())), value) << name;
  }
}

// The ejector plates' switches are written at once and put back by Cancel; the ejector
// plate's stop-pin thickness and the retainer plate's clearance only by OK.
TEST_F(PlatePositions, CancelPutsTheEjectorPlateSwitchesBack) {
  R().EJPLATE = R().STOP_PIN = "YES";
  R().THICKNESS_STOPPIN = "5";
  Step("check", {std::to_string(kWithoutEjectorPlatesRadio)});
  Step("check", {std::to_string(kWithoutStopPinsRadio)});
  Step("set", {std::to_string(kStopPinThicknessEdit), "8"});
  Probe([](HWND) {
    EXPECT_EQ(R().EJPLATE, "NO");
    EXPECT_EQ(R().STOP_PIN, "NO");
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgEjectorPlate>();
  EXPECT_EQ(R().EJPLATE, "YES");
  EXPECT_EQ(R().STOP_PIN, "YES");
  EXPECT_EQ(R().THICKNESS_STOPPIN, "5");

  R().CLEARANCE_EP = "1";
  Probe([](HWND d) { EXPECT_EQ(Text(d, kEjectorClearanceCombo), "1"); });  // no entry begins with it
  Step("check", {std::to_string(kWithoutEjectorPlatesRadio)});
  Step("select", {std::to_string(kEjectorClearanceCombo), "4"});
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgERPlate>(), IDOK);
  EXPECT_EQ(R().EJPLATE, "NO");
  EXPECT_EQ(R().CLEARANCE_EP, "4");
}

}  // namespace

}  // namespace plate_positions_test
