/*
 * Sets up the shared clamp plate dialog for the top clamp plate, handing it the model, the record
 * fields and the recompute step, and picks the default thickness by gate type.
 */
#include "moldbase/accessories/top_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"

namespace {
const PlateModelSource kTopPlate{"top_plate.prt", PlateKind::TopClampPlate, true};
const ClampPlateFields kFields{&MoldBaseRecordType::THICKNESS_TP, &MoldBaseRecordType::CLAMPT_CV,
                               &MoldBaseRecordType::CLAMPT_CR, kTopPlatePreview, RecomputeAfterTopPlate};
}  // namespace

CDlgTopPlate::CDlgTopPlate(CWnd* /*parent*/) : CClampPlateDialog(IDD, kTopPlate, kFields) {}

BOOL CDlgTopPlate::OnInitDialog() {
  const CString& gate = MoldBaseRecord.MBTYPE;
  return OpenClampPlate(gate == "大水口" || gate == "热流道" ? 5 : 6);
}

void ShowTopPlateDialog() { RunModalDialog<CDlgTopPlate>(); }
