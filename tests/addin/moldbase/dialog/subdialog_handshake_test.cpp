// The definition dialog around its sub-dialogs: the component-location handshake of its
// buttons (a table row a button), the plate list with the plate dialogs it opens, and plate
// picking in the preview with the designer's left and right clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/moldbase/accessories/accessories_fixture.h"
#include "moldbase/accessories/a_plate_dialog.h"
#include "moldbase/accessories/b_plate_dialog.h"
#include "moldbase/accessories/bottom_plate_dialog.h"
#include "moldbase/accessories/cavity_pocket_dialog.h"
#include "moldbase/accessories/ejector_plate_dialog.h"
#include "moldbase/accessories/er_plate_dialog.h"
#include "moldbase/accessories/plate_list_dialog.h"
#include "moldbase/accessories/rs_plate_dialog.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/accessories/stripper_plate_dialog.h"
#include "moldbase/accessories/support_plate_dialog.h"
#include "moldbase/accessories/top_plate_dialog.h"
#include "moldbase/dialog/plate_picking.h"
#include "moldbase/dialog/subdialog_buttons.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/standard_lengths.h"

namespace subdialog_handshake_test {
namespace {

using moldbase_testing::AccessoriesTest;

MoldBaseRecordType& R() { return MoldBaseRecord; }

class Handshake : public AccessoriesTest {
 protected:
  // Pushes steps as the script goes on: from a probe, after what the script holds.
  void Then(const std::string& verb, std::vector<std::string> args = {}) { Step(verb, std::move(args)); }
  static std::string Id(int id) { return std::to_string(id); }
};

// A dialog of a kind that owns a section: it moves its own guide pin and a return pin, and its
// OK leaves the accepted flag set (Cancel clears it).
bool acceptFakeDialog = true;
void RunFakeGuidePinDialog() {
  R().GPX1 = "111";
  R().RPX1 = "222";
  MoldBaseDialogState.GuidePinAccepted = acceptFakeDialog;
}

// Accepted, the dialog keeps the positions of its own section and no other; cancelled, it
// keeps none. The flag is set before the dialog runs, and the snapshot is written again.
TEST_F(Handshake, AnAcceptedDialogKeepsItsOwnSectionOnly) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "cancelled");
    acceptFakeDialog = accept;
    Probe([&](HWND d) {
      const CString gpx1 = R().GPX1, rpx1 = R().RPX1;
      MoldBaseDialogState.GuidePinAccepted = false;
      Definition(d).RunSubDialogButton({2025, RunFakeGuidePinDialog, SubDialogSequence::PositionedKind, 1});
      EXPECT_EQ(R().GPX1, accept ? "111" : gpx1.str());
      EXPECT_EQ(R().RPX1, rpx1);
      R().GPX1 = "999";
      ASSERT_EQ(ReadComponentLocations(0), 0);  // the snapshot holds what stands now
      EXPECT_EQ(R().GPX1, accept ? "111" : gpx1.str());
    });
    RunDefinition();
  }
}

// The pocket ("other"): whatever the dialog did to the positions is undone, after OK as after
// Cancel.
TEST_F(Handshake, AnyOtherDialogLeavesEveryPositionAsItWas) {
  CString gpx1;
  Probe([&](HWND) { gpx1 = R().GPX1; });
  Step("click", {"2034"});
  Probe([](HWND) { R().GPX1 = "1"; });  // inside the pocket dialog
  Step("set", {Id(kPocketEdit), "66"});
  Step("click", {"IDOK"});
  Probe([&](HWND) {
    EXPECT_EQ(R().GPX1, gpx1);
    EXPECT_EQ(R().POCKETX1, "66");
  });
  RunDefinition();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2003", "2160"}));
}

// Save: the save dialog of the mold-base data file between the write and the full restore.
TEST_F(Handshake, SaveRunsTheSaveDialogInsideTheHandshake) {
  CString gpx1;
  Probe([&](HWND) { gpx1 = R().GPX1; });
  Step("click", {"2036"});
  Probe([](HWND) { R().GPX1 = "1"; });  // inside the save dialog
  Step("click", {"IDCANCEL"});
  Probe([&](HWND) { EXPECT_EQ(R().GPX1, gpx1); });
  RunDefinition();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2003", "2165"}));
}

// The plate list: a double click on the B plate opens its dialog above the list; its new
// thickness shows in the list as soon as it closes; after the list the derived heights and
// EGP_S2 follow the plates, even when the list itself is cancelled.
TEST_F(Handshake, ThePlateListOpensThePlateDialogsAndTheHeightsFollow) {
  CString heightBefore;
  Probe([&](HWND) { heightBefore = R().H_SB; });
  Step("click", {"2024"});
  Probe([&](HWND d) {
    EXPECT_EQ(Text(d, kPrySlotWidthEdit), R().W_PRY_SLOT.str());
    EXPECT_TRUE(Visible(d, kPlateDrawingsCheck));  // a new project
  });
  Step("dblclick", {Id(kPlateList), "B板"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kPlateThicknessEdit), R().THICKNESS_B.str()); });
  Step("set", {Id(kPlateThicknessEdit), "90"});
  Step("click", {"IDOK"});
  Probe([](HWND d) {
    CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(d, kPlateList)));
    EXPECT_EQ(list->GetItemText(1, 0), "B板");
    EXPECT_EQ(list->GetItemText(1, 1), "90");
    EXPECT_EQ(list->GetItemText(1, 2), "P20");
    R().THICKNESS_BP = "40";  // as a bottom clamp plate dialog would
  });
  Step("click", {"IDCANCEL"});
  Probe([&](HWND) {
    EXPECT_EQ(R().THICKNESS_B, "90");
    EXPECT_NE(R().H_SB, heightBefore);
    EXPECT_EQ(R().EGP_S2, GetEgpStepLength(R().DIA_EGP));
  });
  RunDefinition();
  EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2003", "2087", "2085"}));
}

// The space blocks move positions and write the snapshot again, so the full restore after
// the plate list keeps them; the A plate dialog changes no position.
TEST_F(Handshake, PositionsTheSpaceBlocksMoveSurviveThePlateList) {
  CString rpx1, gpx1;
  Probe([&](HWND) {
    rpx1 = R().RPX1;
    gpx1 = R().GPX1;
  });
  Step("click", {"2024"});
  Step("dblclick", {Id(kPlateList), "方铁"});
  Step("set", {Id(kSpaceBlockWidthEdit), "57"});
  Step("click", {"IDOK"});
  Step("dblclick", {Id(kPlateList), "A板"});
  Step("set", {Id(kPlateThicknessEdit), "65"});
  Step("click", {"IDOK"});
  Step("click", {"IDOK"});
  Probe([&](HWND) {
    EXPECT_EQ(R().WIDTH_SB, "57");
    EXPECT_NE(R().RPX1, rpx1);  // the space blocks moved the return pins
    EXPECT_EQ(R().GPX1, gpx1);
    EXPECT_EQ(R().THICKNESS_A, "65");
  });
  RunDefinition();
}

// The plate whose rectangle of the preview holds the point the designer clicks, its left and
// top edges included: a left click selects it, a right click opens its dialog inside the
// handshake and uses the selection up, so that a second right click opens nothing.
TEST_F(Handshake, PickingAPlateInThePreviewOpensItsDialog) {
  Probe([this](HWND d) {
    CDlgMoldbase& m = Definition(d);
    const CRect a = m.m_rcRegion[0];  // the A plate; the top clamp plate's rectangle starts where it ends
    const CRect top = m.m_rcRegion[4];
    ASSERT_GT(a.Width(), 0);
    ASSERT_EQ(top.left, a.right);
    const std::string y = std::to_string(a.CenterPoint().y);
    Then("click-at", {"left", std::to_string(a.right), y});  // the shared face
    Then("probe", {"1"});
    Then("click-at", {"left", std::to_string(a.right - 1), y});
    Then("probe", {"2"});
    Then("click-at", {"right", std::to_string(a.left), y});
    Then("click", {"IDCANCEL"});  // the A plate dialog
    Then("probe", {"3"});
    Then("click-at", {"right", std::to_string(a.left), y});
    Then("probe", {"4"});
  });
  // The probes 1 to 4, pushed above by the first one.
  auto region = [](int expected) {
    return [expected](HWND d) { EXPECT_EQ(Definition(d).m_nSelectedRegion, expected); };
  };
  AddProbe(region(0));
  AddProbe([](HWND d) {
    EXPECT_EQ(Definition(d).m_nSelectedRegion, 2);
    // The A plate drawn again in red, two pixels wide, over the preview.
    bool red = false;
    for (const std::string& line : mfc::PaintLines(d)) red |= Contains(line, "pen PS_SOLID 2 RGB(255,0,0)");
    EXPECT_TRUE(red);
  });
  AddProbe(region(-1));
  AddProbe([this](HWND) { EXPECT_EQ(OpenedDialogs(), (std::vector<std::string>{"2003", "2084"})); });
  RunDefinition();
  EXPECT_EQ(ProbesRun(), 5);
}

// Where two rectangles overlap, the one tested first wins; a click beside every plate clears
// the selection, and a right click without one does nothing.
TEST_F(Handshake, OverlappingRectanglesGoToTheOneTestedFirst) {
  Probe([](HWND d) {
    CDlgMoldbase& m = Definition(d);
    // The stripper plate's rectangle (tested fourth) laid over the A plate's (third).
    m.m_rcRegion[7] = m.m_rcRegion[0];
    const CPoint a = m.m_rcRegion[0].CenterPoint();
    ::SendMessage(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.x, a.y));
    EXPECT_EQ(m.m_nSelectedRegion, 2);
    ::SendMessage(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(m.m_nSelectedRegion, -1);
    ::SendMessage(d, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(a.x, a.y));
  });
  RunDefinition();
  EXPECT_EQ(OpenedDialogs(), std::vector<std::string>{"2003"});
}

// Every region opens the dialog of its plate; the added plates open the dialogs that carry
// their options.
TEST_F(Handshake, EachRegionOpensItsPlatesDialog) {
  const PlateDialogOpener expected[] = {
      ShowTopPlateDialog,     ShowRSPlateDialog,    ShowAPlateDialog,  ShowStripperPlateDialog, ShowBPlateDialog,
      ShowSupportPlateDialog, ShowSpaceBlockDialog, ShowERPlateDialog, ShowEjectorPlateDialog,  ShowBottomPlateDialog,
      ShowAPlateDialog,       ShowRSPlateDialog,    ShowBPlateDialog};
  for (int region = 0; region < 13; ++region) EXPECT_EQ(PlateDialogOfRegion(region), expected[region]) << region;
  EXPECT_EQ(PlateDialogOfRegion(13), nullptr);
  EXPECT_EQ(PlateDialogOfRegion(-1), nullptr);
}

}  // namespace
}  // namespace subdialog_handshake_test
