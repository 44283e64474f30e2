/*
 * Binds the shared A/B plate dialog to the A plate by handing CABPlateDialog a model source and
 * pointers to the record and state fields it loads and stores.
 */
#include "moldbase/accessories/a_plate_dialog.h"

#include "common/dialog_handlers.h"
#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"

namespace {
const PlateModelSource kAPlate{"a_plate.prt", PlateKind::APlate, false};
const ABPlateFields kFields{&MoldBaseRecordType::THICKNESS_A,        &MoldBaseRecordType::DIA_EYEBOLTA,
                            &MoldBaseDialogStateType::EyeboltCountA, &MoldBaseDialogStateType::EyeboltCentredA,
                            &MoldBaseRecordType::CAV_ADDITION_PLT1,  &MoldBaseRecordType::CAV_ADDPLT1_THICK,
                            2057};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgAPlate, CABPlateDialog)
  ON_SHARED_MESSAGE(WM_MOVING, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgAPlate::CDlgAPlate(CWnd* /*parent*/) : CABPlateDialog(IDD, kAPlate, kFields) {}

BOOL CDlgAPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  // On false the dialog has already ended, so the controls are not filled. The added-plate box may
  // always open ticked here, unlike for the B plate.
  if (!OpenABPlate(true)) return FALSE;
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAPlate::OnOK() {
  UpdateData(TRUE);
  // The record is written first; the lengths are recomputed only when that write reports a change.
  if (WriteABPlate()) RecomputeAfterAPlate();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void ShowAPlateDialog() { RunModalDialog<CDlgAPlate>(); }
