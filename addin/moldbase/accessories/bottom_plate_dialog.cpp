/*
 * Hands the shared clamp plate dialog two constant tables, the plate's model source and its record
 * fields, while OK and Cancel run in the base class.
 */
#include "moldbase/accessories/bottom_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"

namespace {
const PlateModelSource kBottomPlate{"bottom_plate.prt", PlateKind::BottomClampPlate, false};
// CLAMPT_CR is this plate's own edge thickness; CLAMPT_CV is written only when the copy box is
// checked.
const ClampPlateFields kFields{&MoldBaseRecordType::THICKNESS_BP, &MoldBaseRecordType::CLAMPT_CR,
                               &MoldBaseRecordType::CLAMPT_CV, kBottomPlatePreview, RecomputeAfterBottomPlate};
}  // namespace

CDlgBottomPlate::CDlgBottomPlate(CWnd* /*parent*/) : CClampPlateDialog(IDD, kBottomPlate, kFields) {}

void ShowBottomPlateDialog() { RunModalDialog<CDlgBottomPlate>(); }
