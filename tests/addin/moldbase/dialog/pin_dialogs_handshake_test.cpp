// The pin and screw dialogs behind the definition dialog's buttons 2025 to 2033: each button's
// row of the handshake, and a Cancel of each dialog after edits of every kind, which leaves
// the record and the catalogue values as they were, but for what a nested dialog's own OK
// wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "addin/moldbase/accessories/pin_dialogs_fixture.h"
#include "moldbase/accessories/core_screw_dialog.h"
#include "moldbase/accessories/egp_dialog.h"
#include "moldbase/accessories/guide_pin_dialog.h"
#include "moldbase/accessories/return_pin_dialog.h"
#include "moldbase/accessories/screw_pattern_dialog.h"
#include "moldbase/accessories/shoulder_bolt_dialog.h"
#include "moldbase/accessories/space_block_screw_dialog.h"
#include "moldbase/accessories/support_pin_dialog.h"
#include "moldbase/dialog/subdialog_buttons.h"

namespace pin_dialogs_handshake_test {

namespace {

using moldbase_testing::PinDialogsTest;

std::string Id(int id) { return std::to_string(id); }

// Every catalogue value, in member order (the type holds texts only).
std::vector<std::string> CatalogueValues() {
  static_assert(sizeof(ComponentCatalogueDataType) % sizeof(CString) == 0, "texts only");
  constexpr size_t count = sizeof(ComponentCatalogueDataType) / sizeof(CString);
  const ComponentCatalogueDataType copy = ComponentCatalogueData;
  std::vector<std::string> values;
  const CString* first = &copy.GPDATA_2;
  for (size_t i = 0; i < count; ++i) values.push_back(first[i].str());
  return values;
}

class PinHandshake : public PinDialogsTest {};

// Each button's dialog and what follows it: the positioned kinds keep their section when
// accepted; the space-block screws and the shoulder bolts own none.
TEST_F(PinHandshake, EachButtonHasItsRow) {
  struct Case {
    int button;
    SubDialogSequence sequence;
    int section;
  } cases[] = {
      {2025, SubDialogSequence::PositionedKind, 1}, {2026, SubDialogSequence::PositionedKind, 4},
      {2027, SubDialogSequence::PositionedKind, 3}, {2028, SubDialogSequence::PositionedKind, 7},
      {2029, SubDialogSequence::PositionedKind, 6}, {2030, SubDialogSequence::PositionedKind, 5},
      {2031, SubDialogSequence::Other, 0},          {2032, SubDialogSequence::PositionedKind, 2},
      {2033, SubDialogSequence::Other, 0},
  };
  for (const Case& c : cases) {
    const SubDialogButton* row = FindSubDialogButton(c.button);
    ASSERT_NE(row, nullptr) << c.button;
    EXPECT_EQ(row->sequence, c.sequence) << c.button;
    EXPECT_EQ(row->section, c.section) << c.button;
  }
  for (int id = kFirstSubDialogButton; id <= kLastSubDialogButton; ++id) EXPECT_NE(FindSubDialogButton(id), nullptr);
}

// Each dialog opened from its button, edited and cancelled: the record and the catalogue
// values are what they were, apart from what a nested dialog's own OK wrote (the return pins
// 5 and 6, the shoulder bolts' positions).
TEST_F(PinHandshake, CancelLeavesTheRecordAsItWas) {
  struct Case {
    const char* gate;  // chosen in the definition dialog first ("" keeps the large gate)
    int button;
    std::vector<std::vector<std::string>> steps;  // verb and arguments
    std::vector<std::string> survivors;
  };
  const Case cases[] = {
      {"", 2025,
       {{"select", Id(kGuidePinDiameterList), "30"}, {"check", Id(kGuidePinCavitySideRadio)},
        {"check", Id(kStraightBushRadio)}, {"set", Id(kGuidePinXEdit), "1"}},
       {}},
      {"", 2026,
       {{"select", Id(kEgpDiameterList), "16"}, {"check", Id(kEgpQuantityRadio)}, {"check", Id(kWithoutEgpRadio)},
        {"check", Id(kEgpQuantityRadio + 2)}, {"set", Id(kEgp6XEdit + 1), "-5"}, {"click", "IDOK"},
        {"set", Id(kEgpXEdit), "2"}},
       {}},
      {"", 2027,
       {{"select", Id(kReturnPinDiameterList), "20"}, {"set", Id(kReturnPinXEdit), "3"},
        {"check", Id(kReturnPinQuantity6Radio)}, {"select", Id(kReturnPin56DiameterList), "12"},
        {"set", Id(kReturnPin56Edit + 1), "-9"}, {"click", "IDOK"}},
       {"DIA_RP2", "LENGTH_RPSCREW2"}},
      {"", 2028,
       {{"select", Id(kScrewDiameterList), "16"}, {"set", Id(kScrewQuantityEdit), "12"},
        {"set", Id(kScrewYEdit), "70"}, {"set", Id(kScrewXEdit), "60"}},
       {}},
      {"", 2029,
       {{"select", Id(kCoreScrewDiameterList), "16"}, {"set", Id(kCoreScrewQuantityEdit), "6"},
        {"set", Id(kCoreScrewYEdit), "80"}, {"click", Id(kLeftDetailButton)}, {"set", Id(kSideQuantityEdit), "3"},
        {"click", "IDOK"}},
       {}},
      {"", 2030,
       {{"select", Id(kScrewDiameterList), "10"}, {"set", Id(kScrewQuantityEdit), "6"}, {"set", Id(kScrewXEdit), "5"}},
       {}},
      {"", 2031, {{"select", Id(kSpaceBlockScrewDiameterList), "16"}, {"set", Id(kSpaceBlockScrewXEdit), "4"}}, {}},
      {"细水口", 2032,
       {{"select", Id(kSupportPinDiameterList), "20"}, {"set", Id(kStrokeAEdit), "130"},
        {"set", Id(kSupportPinXEdit), "1"}},
       {}},
      {"细水口", 2033,
       {{"select", Id(kShoulderBoltTypeCombo), "同轴式"}, {"select", Id(kShoulderBoltSupplierCombo), "HASCO"},
        {"select", Id(kShoulderBoltDiameterList), "16"}, {"set", Id(kBoltStrokeAEdit), "130"},
        {"set", Id(kBoltHoleDepthEdit), "15"}, {"click", Id(kBoltPositionsButton)}, {"set", Id(kCoaxialXEdit), "77"},
        {"click", "IDOK"}},
       {"SHDBOLTAX1", "SHDBOLTAY1", "SHDBOLTAX2", "SHDBOLTAY2", "SHDBOLTAX3", "SHDBOLTAY3", "SHDBOLTAX4",
        "SHDBOLTAY4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    if (*c.gate) Step("select", {"2012", c.gate});
    std::vector<std::string> record, catalogue;
    Probe([&](HWND) {
      record = WholeRecord();
      catalogue = CatalogueValues();
    });
    Step("click", {Id(c.button)});
    for (const std::vector<std::string>& step : c.steps)
      Step(step[0], std::vector<std::string>(step.begin() + 1, step.end()));
    Step("click", {"IDCANCEL"});
    Probe([&](HWND) {
      std::vector<std::string> changed = Changed(record, WholeRecord());
      for (const std::string& name : c.survivors) {
        auto at = std::find(changed.begin(), changed.end(), name);
        if (at != changed.end()) changed.erase(at);
      }
      EXPECT_EQ(changed, std::vector<std::string>());
      if (c.button != 2027) {
        EXPECT_EQ(CatalogueValues(), catalogue);
      }
    });
    Step("click", {"IDCANCEL"});
    RunDefinition();
  }
}

// Accepted, a dialog keeps its own positions: the guide pins moved by OK stay after the
// handshake, while the return pins, which the guide pin dialog does not own, are the
// snapshot's.
TEST_F(PinHandshake, AnAcceptedDialogKeepsItsPositions) {
  Step("click", {"2025"});
  Step("set", {Id(kGuidePinXEdit), "91"});
  Probe([](HWND) { R().RPX1 = "stray"; });
  Step("click", {"IDOK"});
  Probe([](HWND) {
    EXPECT_EQ(R().GPX1, "91");
    EXPECT_EQ(R().RPX1, "62");
    EXPECT_TRUE(S().GuidePinAccepted);
  });
  Step("click", {"IDCANCEL"});
  RunDefinition();
}

}  // namespace

}  // namespace pin_dialogs_handshake_test
