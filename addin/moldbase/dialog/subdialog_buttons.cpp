#include "moldbase/dialog/subdialog_buttons.h"

#include "common/messages.h"
#include "moldbase/accessories/cavity_pocket_dialog.h"
#include "moldbase/accessories/injector_machine_dialog.h"
#include "moldbase/accessories/plate_list_dialog.h"
#include "moldbase/accessories/subdialog.h"
#include "moldbase/dialog/moldbase_dialog.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/save_mb_data_dialog.h"
#include "moldbase/record/standard_lengths.h"

const std::vector<SubDialogButton>& SubDialogButtons() {
  static const std::vector<SubDialogButton> buttons = {
      {2024, RunSubDialog<CDlgPlateParam>, SubDialogSequence::PlateList, 0},
      {2034, RunSubDialog<CDlgCavityPocket>, SubDialogSequence::Other, 0},
      {2035, RunSubDialog<CDlgInjectorMachine>, SubDialogSequence::Other, 0},
      {2036, RunSubDialog<CDlgSaveMBData>, SubDialogSequence::Save, 0},
  };
  return buttons;
}

const SubDialogButton* FindSubDialogButton(int id) {
  for (const SubDialogButton& button : SubDialogButtons())
    if (button.id == id) return &button;
  return nullptr;
}

void CDlgMoldbase::OnBnClickedSubDialog(UINT id) {
  if (const SubDialogButton* button = FindSubDialogButton(static_cast<int>(id))) RunSubDialogButton(*button);
}

void CDlgMoldbase::RunSubDialogButton(const SubDialogButton& button) {
  bool* accepted = button.sequence == SubDialogSequence::PositionedKind ? AcceptedFlagOfSection(button.section)
                                                                        : nullptr;
  if (accepted) *accepted = true;
  WriteComponentLocations();
  button.run();
  switch (button.sequence) {
    case SubDialogSequence::PlateList:
      ReadComponentLocations(0);
      ComputeDerivedHeights();
      MoldBaseRecord.EGP_S2 = GetEgpStepLength(MoldBaseRecord.DIA_EGP);
      ActivateCurrentWindow();
      ComputeWeightAndCentroid();
      OnPaint();
      UpdateData(FALSE);
      break;
    case SubDialogSequence::PositionedKind:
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
