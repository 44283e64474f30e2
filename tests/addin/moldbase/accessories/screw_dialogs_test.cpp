// The screw dialogs of the mold base: the ejector-plate and cavity-side screws with their
// position tables, the core-side screws with the detail dialogs of each side, and the
// space-block screws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/custom_button.h"
#include "moldbase/accessories/cavity_screw_dialog.h"
#include "moldbase/accessories/core_screw_dialog.h"
#include "moldbase/accessories/ejector_plate_screw_dialog.h"
#include "moldbase/accessories/space_block_screw_dialog.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/standard_lengths.h"
#include "pin_dialogs_fixture.h"

namespace screw_dialogs_test {
namespace {

using moldbase_testing::PinDialogsTest;
using moldbase_testing::Series;

std::string Id(int id) { return std::to_string(id); }

template <class Dialog>
void Run() {
  Dialog dialog;
  dialog.DoModal();
}

// Rows "X Y" from the X and Y texts of each row.
std::vector<std::string> Rows(const std::vector<std::pair<const char*, const char*>>& rows) {
  std::vector<std::string> texts;
  for (const auto& [x, y] : rows) texts.push_back(std::string(x) + " " + y);
  return texts;
}

// A series of every whole number from 1 to 300: the pick is the requirement rounded down.
std::string Fine() {
  std::vector<std::string> values;
  for (int v = 1; v <= 300; ++v) values.push_back(std::to_string(v));
  return Series(values);
}

class ScrewDialogs : public PinDialogsTest {
 protected:
  // Types X, Y and the quantity into a pattern dialog, each taken when its edit loses the
  // focus (the last one when X takes the focus again).
  void TypePattern(const char* x, const char* y, const char* quantity) {
    Step("set", {Id(kScrewXEdit), x});
    Step("set", {Id(kScrewYEdit), y});
    Step("set", {Id(kScrewQuantityEdit), quantity});
    Step("set", {Id(kScrewXEdit), x});
  }
};

// The pattern: the corners from X and Y as typed, then pairs of rows on the lines at X and
// -X spaced from Y down to -Y. An odd quantity: the ejector-plate screws drop the remainder
// (7 screws: 3 a line, so that the rows meet at 0), the cavity-side screws keep the half (3.5).
// Mirrored texts are the typed ones negated, never with two minus signs.
TEST_F(ScrewDialogs, TheLayoutRuleOfEachDialog) {
  struct Case {
    const char* x;
    const char* y;
    const char* quantity;
    std::vector<std::string> ejectorPlate;
    std::vector<std::string> cavity;  // empty: as the ejector plate
  };
  const std::vector<std::string> corners = Rows({{"80", "120"}, {"-80", "120"}, {"-80", "-120"}, {"80", "-120"}});
  auto with = [&](const std::vector<std::pair<const char*, const char*>>& more) {
    std::vector<std::string> rows = corners;
    for (const std::string& r : Rows(more)) rows.push_back(r);
    return rows;
  };
  const Case cases[] = {
      {"80", "120", "4", corners, {}},
      {"80", "120", "6", with({{"80", "0"}, {"-80", "0"}}), {}},
      {"80", "120", "10", with({{"80", "60"}, {"-80", "60"}, {"80", "-60"}, {"-80", "-60"}, {"80", "0"}, {"-80", "0"}}),
       {}},
      {"80", "90", "7",
       Rows({{"80", "90"}, {"-80", "90"}, {"-80", "-90"}, {"80", "-90"}, {"80", "0"}, {"-80", "0"}, {"80", "-0"}}),
       Rows({{"80", "90"}, {"-80", "90"}, {"-80", "-90"}, {"80", "-90"}, {"80", "18"}, {"-80", "18"}, {"80", "-18"}})},
      {"80", "100", "16",
       Rows({{"80", "100"}, {"-80", "100"}, {"-80", "-100"}, {"80", "-100"}, {"80", "71"}, {"-80", "71"}, {"80", "-71"},
             {"-80", "-71"}, {"80", "43"}, {"-80", "43"}, {"80", "-43"}, {"-80", "-43"}, {"80", "14"}, {"-80", "14"},
             {"80", "-14"}, {"-80", "-14"}}),
       {}},
      {"80", "90", "20",
       Rows({{"80", "90"}, {"-80", "90"}, {"-80", "-90"}, {"80", "-90"}, {"80", "70"}, {"-80", "70"}, {"80", "-70"},
             {"-80", "-70"}, {"80", "50"}, {"-80", "50"}, {"80", "-50"}, {"-80", "-50"}, {"80", "30"}, {"-80", "30"},
             {"80", "-30"}, {"-80", "-30"}, {"80", "10"}, {"-80", "10"}, {"80", "-10"}, {"-80", "-10"}}),
       {}},
      {"80", "120.0", "4", Rows({{"80", "120.0"}, {"-80", "120.0"}, {"-80", "-120.0"}, {"80", "-120.0"}}), {}},
      {"-80", "-90", "6", Rows({{"-80", "-90"}, {"80", "-90"}, {"80", "90"}, {"-80", "90"}, {"-80", "0"}, {"80", "0"}}),
       {}},
  };
  R().MBTYPE = "大水口";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y + " Q " + c.quantity);
    TypePattern(c.x, c.y, c.quantity);
    Probe([&](HWND d) { EXPECT_EQ(TableRows(d, kScrewTable), c.ejectorPlate); });
    Step("click", {"IDOK"});
    Run<CDlgEjetorPltScrew>();
    const int q = std::stoi(c.quantity);
    EXPECT_EQ(Field("EPSCREWY" + std::to_string(q)), c.ejectorPlate.back().substr(c.ejectorPlate.back().find(' ') + 1));

    TypePattern(c.x, c.y, c.quantity);
    Probe([&](HWND d) { EXPECT_EQ(TableRows(d, kScrewTable), c.cavity.empty() ? c.ejectorPlate : c.cavity); });
    Step("click", {"IDOK"});
    Run<CDlgCavSideScrew>();
    EXPECT_EQ(R().QTY_CVSCREW, c.quantity);
  }
}

// A quantity outside 4 to 20 is refused when its edit loses the focus: the quantity last
// accepted comes back and the table stays as it was.
TEST_F(ScrewDialogs, AQuantityOutsideFourToTwentyIsRefused) {
  R().MBTYPE = "大水口";
  for (const char* refused : {"3", "21", "", "x"}) {
    SCOPED_TRACE(refused);
    TypePattern("80", "120", "10");
    Step("set", {Id(kScrewQuantityEdit), refused});
    Step("set", {Id(kScrewXEdit), "80"});
    Probe([this](HWND d) {
      EXPECT_EQ(LastBox(), kScrewQuantityRefusal);
      EXPECT_EQ(Text(d, kScrewQuantityEdit), "10");
      EXPECT_EQ(TableRows(d, kScrewTable).size(), 10u);
    });
    Step("click", {"IDOK"});
    Run<CDlgEjetorPltScrew>();
    EXPECT_EQ(R().QTY_EPSCREW, "10");
  }
}

// A cell edited in place is stored on OK; a later rebuild loses it. Rows past a lowered
// quantity keep their fields.
TEST_F(ScrewDialogs, HandEditedCellsAndLoweredQuantities) {
  R().MBTYPE = "大水口";
  TypePattern("80", "120", "8");
  Step("click-cell", {Id(kScrewTable), "#1", "纵向坐标"});
  Step("set", {"1001", "111"});
  Step("click", {"IDOK"});
  Run<CDlgCavSideScrew>();
  EXPECT_EQ(R().CVSCREWY2, "111");
  EXPECT_EQ(R().CVSCREWY1, "120");

  Step("click-cell", {Id(kScrewTable), "#1", "纵向坐标"});
  Step("set", {"1001", "99"});
  Step("set", {Id(kScrewXEdit), "70"});
  Step("set", {Id(kScrewYEdit), "120"});  // X taken: the table is rebuilt
  Step("click", {"IDOK"});
  Run<CDlgCavSideScrew>();
  EXPECT_EQ(R().CVSCREWY2, "120");
  EXPECT_EQ(R().CVSCREWX2, "-70");

  R().CVSCREWX7 = "kept";
  TypePattern("70", "120", "4");
  Step("click", {"IDOK"});
  Run<CDlgCavSideScrew>();
  EXPECT_EQ(R().QTY_CVSCREW, "4");
  EXPECT_EQ(R().CVSCREWX7, "kept");
}

// The ejector-plate screw's length is written when a diameter is chosen (the ejector plate and
// half the diameter, or both plates less the diameter when the retainer plate is thin), and
// Cancel puts it back; the cavity-side length is proposed in the dialog: the diameter (up to
// M14; three quarters above) and the top clamp plate, with the hot runner's plate.
TEST_F(ScrewDialogs, LengthsFollowTheDiameter) {
  R().THICKNESS_EP = "25";
  R().LENGTH_EPSCREW = "old";
  for (const auto& [retainer, length] : {std::pair<const char*, const char*>{"22", "25"}, {"15", "30"}}) {
    R().THICKNESS_ERP = retainer;  // 29, or 15 + 25 - 8 = 32: 25 and 30 of 12, 16, 20, 25, 30 ...
    Step("select", {Id(kScrewDiameterList), "8"});
    const char* expected = length;  // a lambda may not capture a structured binding (C++17)
    Probe([&](HWND) { EXPECT_EQ(R().LENGTH_EPSCREW, expected); });
    Step("click", {"IDCANCEL"});
    Run<CDlgEjetorPltScrew>();
    EXPECT_EQ(R().LENGTH_EPSCREW, "old");
  }

  CopyComponentInfo();
  for (const char* d : {"14", "16"}) File("component_info/screw/" + std::string(d) + "ScrewLSeries.txt", Fine());
  struct Case {
    const char* gate;
    const char* diameter;
    const char* length;
  } cases[] = {{"大水口", "14", "39"}, {"大水口", "16", "37"}, {"热流道", "14", "69"}, {"热流道", "16", "67"}};
  R().THICKNESS_TP = "25";
  R().THICKNESS_RSP = "30";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gate) + " M" + c.diameter);
    R().MBTYPE = c.gate;
    Step("select", {Id(kScrewDiameterList), c.diameter});
    Probe([&](HWND d) { EXPECT_EQ(Text(d, kScrewLengthEdit), c.length); });
    Step("click", {"IDOK"});
    Run<CDlgCavSideScrew>();
    EXPECT_EQ(R().LENGTH_CVSCREW, c.length);
  }
  // A typed length is the one stored.
  Step("set", {Id(kScrewLengthEdit), "44"});
  Step("click", {"IDOK"});
  Run<CDlgCavSideScrew>();
  EXPECT_EQ(R().LENGTH_CVSCREW, "44");
}

// The pin-point gates have no cavity-side screws: the dialog says so and ends before it shows.
TEST_F(ScrewDialogs, TheCavitySideScrewsRefusePinPointGates) {
  for (const char* gate : {"细水口", "简化型细水口"}) {
    R().MBTYPE = gate;
    S().CavityScrewAccepted = true;
    const std::vector<std::string> before = WholeRecord();
    CDlgCavSideScrew dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(LastBox(), kNoCavityScrewsMessage);
    EXPECT_EQ(WholeRecord(), before);
    EXPECT_TRUE(S().CavityScrewAccepted);
  }
}

// The screw folder is spelt "screw" and "Screw": both find it.
TEST_F(ScrewDialogs, BothSpellingsOfTheScrewFolderFindIt) {
  const CString lower = ReadFileAll(ScrewLengthSeriesPath("8"));
  ASSERT_FALSE(lower.IsEmpty());
  EXPECT_EQ(ReadFileAll(AddInRootFolder + "component_info\\Screw\\8ScrewLSeries.txt"), lower);
}

// The space-block screws: OK writes the positions and, with a new diameter, the catalogue
// values and the length for three quarters of the diameter and the bottom clamp plate.
TEST_F(ScrewDialogs, SpaceBlockScrews) {
  R().DIA_SBSCREW = "12";
  R().THICKNESS_BP = "25";
  R().LENGTH_SBSCREW = "old";
  Step("select", {Id(kSpaceBlockScrewDiameterList), "8"});
  Step("select", {Id(kSpaceBlockScrewDiameterList), "12"});
  Step("set", {Id(kSpaceBlockScrewXEdit), "88"});
  Step("click", {"IDOK"});
  Run<CDlgSBScrew>();
  EXPECT_EQ(R().SBSCREWX1, "88");
  EXPECT_EQ(R().LENGTH_SBSCREW, "old");  // the same diameter again: nothing reloaded

  Step("select", {Id(kSpaceBlockScrewDiameterList), "16"});
  Step("click", {"IDOK"});
  Run<CDlgSBScrew>();
  EXPECT_EQ(R().DIA_SBSCREW, "16");
  EXPECT_EQ(R().LENGTH_SBSCREW, "35");  // 12 + 25 = 37 in the series of M16
  EXPECT_EQ(ComponentCatalogueData.SBSCREWDATA_3, "16");

  const std::vector<std::string> before = WholeRecord();
  Step("set", {Id(kSpaceBlockScrewYEdit), "1"});
  Step("click", {"IDCANCEL"});
  Run<CDlgSBScrew>();
  EXPECT_EQ(WholeRecord(), before);
}

class CoreScrews : public PinDialogsTest {};

// Every keystroke of the quantity goes into the record: typing 10 passes through 1, which is
// accepted (screws 3 to 10 at 0 for that moment); the sides are spaced from the Y shown.
// Screws 1 and 2 stay with a new quantity and follow a new Y.
TEST_F(CoreScrews, TheQuantityIsTakenKeyByKey) {
  R().CRSCREWY = "94";
  Step("set", {Id(kCoreScrewYEdit), "150"});
  Step("set", {Id(kCoreScrewQuantityEdit), "4"});
  Probe([](HWND) {
    EXPECT_EQ(Fields("CRSCREWLY", 1, 6), (std::vector<std::string>{"150", "-150", "50", "-50", "0", "-0"}));
    EXPECT_EQ(Fields("CRSCREWRY", 1, 4), Fields("CRSCREWLY", 1, 4));
  });
  Step("set", {Id(kCoreScrewQuantityEdit), "1"});
  Probe([](HWND) {  // one screw a side: no spacing, the rows at 0
    EXPECT_EQ(Fields("CRSCREWLY", 1, 6), (std::vector<std::string>{"150", "-150", "0", "-0", "0", "-0"}));
  });
  Step("set", {Id(kCoreScrewYEdit), "90"});
  Step("set", {Id(kCoreScrewQuantityEdit), "10"});
  Probe([this](HWND) {
    EXPECT_EQ(Fields("CRSCREWLY", 1, 10),
              (std::vector<std::string>{"90", "-90", "70", "-70", "50", "-50", "30", "-30", "10", "-10"}));
    EXPECT_EQ(R().QTY_CRSCREWL, "10");
    EXPECT_EQ(R().QTY_CRSCREWR, "10");
    EXPECT_TRUE(MessageBoxes().empty());  // "1" on the way was accepted
  });
  Step("set", {Id(kCoreScrewXEdit), "105"});
  Step("click", {"IDOK"});
  Run<CDlgCoreSideScrew>();
  EXPECT_EQ(R().QTY_CRSCREW, "10");
  EXPECT_EQ(R().CRSCREWY, "90");
  EXPECT_EQ(Fields("CRSCREWLX", 1, 10), (std::vector<std::string>(10, "105")));
  EXPECT_EQ(Fields("CRSCREWRX", 1, 10), (std::vector<std::string>(10, "105")));
  EXPECT_TRUE(S().CoreScrewAccepted);
}

// A quantity outside 1 to 10 shows the message at once and the edit shows QTY_CRSCREW again.
TEST_F(CoreScrews, AQuantityOutsideOneToTenIsRefused) {
  R().QTY_CRSCREW = R().QTY_CRSCREWL = R().QTY_CRSCREWR = "4";
  for (const char* refused : {"0", "", "-2"}) {
    SCOPED_TRACE(refused);
    Step("set", {Id(kCoreScrewQuantityEdit), refused});
    Probe([this](HWND d) {
      EXPECT_EQ(LastBox(), kCoreScrewQuantityRefusal);
      EXPECT_EQ(Text(d, kCoreScrewQuantityEdit), "4");
      EXPECT_EQ(R().QTY_CRSCREWL, "4");
    });
    Step("click", {"IDCANCEL"});
    Run<CDlgCoreSideScrew>();
  }
}

// The detail dialogs give each side a quantity and positions of its own: rows 1 and 2 keep
// their Y, the others are spaced from the Y of the last OK (CRSCREWY); a cell edited in place
// in this dialog above the other is stored on its OK. Cancel of the core-side screws puts the
// three quantities back.
TEST_F(CoreScrews, EachSideHasItsDetails) {
  R().CRSCREWY = "100";
  R().QTY_CRSCREW = R().QTY_CRSCREWL = R().QTY_CRSCREWR = "4";
  R().CRSCREWLY2 = "-100";
  Step("click", {Id(kLeftDetailButton)});
  Step("set", {Id(kSideQuantityEdit), "3"});
  Probe([](HWND d) {
    EXPECT_EQ(TableRows(d, kSideTable).size(), 3u);
    EXPECT_EQ(Text(d, kSideQuantityEdit), "3");
  });
  Step("click-cell", {Id(kSideTable), "#2", "纵向坐标"});
  Step("set", {"1001", "-7"});
  Step("click", {"IDOK"});
  Step("click", {Id(kRightDetailButton)});
  Step("set", {Id(kSideQuantityEdit), "5"});
  Probe([](HWND d) {
    EXPECT_EQ(TableRows(d, kSideTable),
              (std::vector<std::string>{"101 94", "101 -94", "101 50", "101 -50", "101 0"}));
  });
  Step("click", {"IDOK"});
  Probe([](HWND) {
    EXPECT_EQ(R().QTY_CRSCREWL, "3");
    EXPECT_EQ(R().QTY_CRSCREWR, "5");
    EXPECT_EQ(R().CRSCREWLY3, "-7");
    EXPECT_EQ(R().CRSCREWLY2, "-100");
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgCoreSideScrew>();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2139", "2140", "2141"}));
  EXPECT_EQ(R().QTY_CRSCREWL, "4");
  EXPECT_EQ(R().QTY_CRSCREWR, "4");
}

// Typing 10 into a side's quantity passes through 1: row 2 keeps its Y all the same.
TEST_F(CoreScrews, ASideTypedTenKeepsItsSecondScrew) {
  R().QTY_CRSCREWL = "4";
  R().CRSCREWY = "90";
  R().CRSCREWLY2 = "-94";
  Step("set", {Id(kSideQuantityEdit), "10"});
  Probe([](HWND d) {
    const std::vector<std::string> rows = TableRows(d, kSideTable);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[1], "101 -94");
    EXPECT_EQ(rows[2], "101 70");
  });
  Step("click", {"IDOK"});
  Run<CDlgCrScrewL>();
  EXPECT_EQ(R().CRSCREWLY2, "-94");
  EXPECT_EQ(R().CRSCREWLY10, "-10");
}

// The length: the diameter (up to M14, three quarters above), the space block, the bottom
// clamp plate, and the support plate unless it opens.
TEST_F(CoreScrews, TheLengthFactorChangesAbove14) {
  CopyComponentInfo();
  for (const char* d : {"14", "16"}) File("component_info/screw/" + std::string(d) + "ScrewLSeries.txt", Fine());
  struct Case {
    const char* diameter;
    const char* openSupport;
    const char* length;
  } cases[] = {{"14", "NO", "149"}, {"16", "NO", "147"}, {"16", "YES", "117"}};
  R().THICKNESS_SB = "80";
  R().THICKNESS_BP = "25";
  R().THICKNESS_SP = "30";
  R().SUPPORT_PLT = "YES";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.diameter) + " OPEN_SP " + c.openSupport);
    R().OPEN_SP = c.openSupport;
    Step("select", {Id(kCoreScrewDiameterList), c.diameter});
    Probe([&](HWND d) { EXPECT_EQ(Text(d, kCoreScrewLengthEdit), c.length); });
    Step("click", {"IDOK"});
    Run<CDlgCoreSideScrew>();
    EXPECT_EQ(R().LENGTH_CRSCREW, c.length);
    EXPECT_EQ(ComponentCatalogueData.CRSCREWDATA_3, c.diameter);
  }
}

// The detail buttons paint themselves (the owner-drawn look of their state).
TEST_F(CoreScrews, TheDetailButtonsAreOwnerDrawn) {
  Probe([](HWND d) {
    for (int id : {kLeftDetailButton, kRightDetailButton}) {
      bool rounded = false;
      for (const win32::gdi::Call& call : mfc::PaintCalls(Control(d, id)))
        rounded |= call.op == "RoundRect" && call.state.brush.colour == CCustomButton::FillColour(CCustomButton::kNormal);
      EXPECT_TRUE(rounded) << id;
    }
  });
  Step("click", {"IDCANCEL"});
  Run<CDlgCoreSideScrew>();
}

}  // namespace
}  // namespace screw_dialogs_test
