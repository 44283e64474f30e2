/*
 * Turns a click on a sub-dialog button into a fixed routine around one modal dialog. The click
 * handler looks the id up in a static table, and the row found decides which dialog runs and what
 * follows it. The row's function takes no arguments and returns nothing, so results come back
 * through shared state: the record, the position snapshot and the accepted flags. Each run saves
 * the positions first and restores them afterwards, whatever the sequence.
 */
#include "moldbase/dialog/subdialog_buttons.h"

#include "common/messages.h"
#include "common/modal_dialog.h"
#include "moldbase/accessories/cavity_pocket_dialog.h"
#include "moldbase/accessories/cavity_screw_dialog.h"
#include "moldbase/accessories/core_screw_dialog.h"
#include "moldbase/accessories/egp_dialog.h"
#include "moldbase/accessories/ejector_plate_screw_dialog.h"
#include "moldbase/accessories/guide_pin_dialog.h"
#include "moldbase/accessories/injector_machine_dialog.h"
#include "moldbase/accessories/plate_list_dialog.h"
#include "moldbase/accessories/return_pin_dialog.h"
#include "moldbase/accessories/shoulder_bolt_dialog.h"
#include "moldbase/accessories/space_block_screw_dialog.h"
#include "moldbase/accessories/support_pin_dialog.h"
#include "moldbase/dialog/moldbase_dialog.h"
#include "moldbase/dialog/save_mb_data_dialog.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/standard_lengths.h"

// Built on the first call and const from then on, so pointers to its rows stay valid. Section
// numbers do not follow the button order (2026 has 4, 2027 has 3), and the 0 in rows of other
// sequences is never read.
const std::vector<SubDialogButton>& SubDialogButtons() {
  static const std::vector<SubDialogButton> buttons = {
      {2024, RunModalDialog<CDlgPlateParam>, SubDialogSequence::PlateList, 0},
      {2025, RunModalDialog<CDlgGuidePinBush>, SubDialogSequence::PositionedKind, 1},
      {2026, RunModalDialog<CDlgEGP>, SubDialogSequence::PositionedKind, 4},
      {2027, RunModalDialog<CDlgReturnPin>, SubDialogSequence::PositionedKind, 3},
      {2028, RunModalDialog<CDlgCavSideScrew>, SubDialogSequence::PositionedKind, 7},
      {2029, RunModalDialog<CDlgCoreSideScrew>, SubDialogSequence::PositionedKind, 6},
      {2030, RunModalDialog<CDlgEjetorPltScrew>, SubDialogSequence::PositionedKind, 5},
      {2031, RunModalDialog<CDlgSBScrew>, SubDialogSequence::Other, 0},
      {2032, RunModalDialog<CDlgSupportPin>, SubDialogSequence::PositionedKind, 2},
      {2033, RunModalDialog<CDlgShoulderBolt>, SubDialogSequence::Other, 0},
      {2034, RunModalDialog<CDlgCavityPocket>, SubDialogSequence::Other, 0},
      {2035, RunModalDialog<CDlgInjectorMachine>, SubDialogSequence::Other, 0},
      {2036, RunModalDialog<CDlgSaveMBData>, SubDialogSequence::Save, 0},
  };
  return buttons;
}

const SubDialogButton* FindSubDialogButton(int id) {
  for (const SubDialogButton& button : SubDialogButtons())
    if (button.id == id) return &button;
  return nullptr;
}

// An id without a row does nothing.
void CDlgMoldbase::OnBnClickedSubDialog(UINT id) {
  if (const SubDialogButton* button = FindSubDialogButton(static_cast<int>(id))) RunSubDialogButton(*button);
}

void CDlgMoldbase::RunSubDialogButton(const SubDialogButton& button) {
  // Null for the other sequences, so later uses test the pointer before the flag.
  bool* accepted = button.sequence == SubDialogSequence::PositionedKind ? AcceptedFlagOfSection(button.section)
                                                                        : nullptr;
  if (accepted) *accepted = true;
  // Must come right before the dialog: an older snapshot would overwrite current positions in the
  // restore below.
  WriteComponentLocations();
  button.run();
  switch (button.sequence) {
    case SubDialogSequence::PlateList:
      // The preview and the controls come last, so they show the recomputed record.
      ReadComponentLocations(0);
      ComputeDerivedHeights();
      MoldBaseRecord.EGP_S2 = GetEgpStepLength(MoldBaseRecord.DIA_EGP);
      ActivateCurrentWindow();
      ComputeWeightAndCentroid();
      OnPaint();
      UpdateData(FALSE);
      break;
    case SubDialogSequence::PositionedKind:
      // For return pins (button 2027), a flag still set gives 3 and keeps that section's new
      // positions; a cleared flag gives 0 and restores everything. The write that follows brings
      // accepted positions into the snapshot, which still holds the earlier ones.
      ReadComponentLocations(accepted && *accepted ? button.section : 0);
      WriteComponentLocations();
      OnPaint();
      UpdateData(FALSE);
      ActivateCurrentWindow();
      break;
    case SubDialogSequence::Other:
      ReadComponentLocations(0);
      OnPaint();
      UpdateData(FALSE);
      ActivateCurrentWindow();
      break;
    case SubDialogSequence::Save:
      ReadComponentLocations(0);
      UpdateData(FALSE);
      ActivateCurrentWindow();
      break;
  }
}
