/*
 * Loads the support plate's thickness from MoldBaseRecord into the shared plate dialog and, on OK,
 * stores thickness and material before the dependent values are recomputed.
 */
#include "moldbase/accessories/support_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/record/moldbase_record.h"

namespace {
const PlateModelSource kSupportPlate{"support_plate.prt", PlateKind::SupportPlate, true};
}  // namespace

CDlgSupportPlate::CDlgSupportPlate(CWnd* /*parent*/) : CPlateDialog(IDD, kSupportPlate) {}

BOOL CDlgSupportPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  FillDefaultThickness(12);
  FillMaterialList(false);
  m_strThickness = MoldBaseRecord.THICKNESS_SP;
  if (!OpenPlateModel()) return FALSE;
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

// A changed material whose model is not in session is noted and OK goes on (plate_model.h).
void CDlgSupportPlate::OnOK() {
  UpdateData(TRUE);
  // Compared before the next line overwrites the recorded value, or no change would ever show. The
  // texts are compared, so 30 retyped as 30.0 counts as new and recomputes.
  const bool thicknessChanged = m_strThickness != MoldBaseRecord.THICKNESS_SP;
  MoldBaseRecord.THICKNESS_SP = m_strThickness;
  WriteMaterialIfChanged();
  if (thicknessChanged) RecomputeAfterSupportPlate();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void ShowSupportPlateDialog() { RunModalDialog<CDlgSupportPlate>(); }
