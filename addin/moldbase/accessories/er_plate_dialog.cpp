/*
 * Adds the ejector clearance to the shared ejector plate dialog, loading it at opening and storing
 * it through the FinishOK callback on OK.
 */
#include "moldbase/accessories/er_plate_dialog.h"

#include "common/modal_dialog.h"

namespace {
const PlateModelSource kRetainerPlate{"erp.prt", PlateKind::EjectorRetainerPlate, true};
const EjectorPlateFields kFields{&MoldBaseRecordType::THICKNESS_ERP, 2};
}  // namespace

CDlgERPlate::CDlgERPlate(CWnd* /*parent*/) : CEjectorPlatesDialog(IDD, kRetainerPlate, kFields) {}

void CDlgERPlate::DoDataExchange(CDataExchange* pDX) {
  CEjectorPlatesDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kEjectorClearanceCombo, m_strClearance);
}

BOOL CDlgERPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  // Set after UpdateData(TRUE), which would replace it with the combo's text, and shown by the
  // final UpdateData(FALSE).
  m_strClearance = MoldBaseRecord.CLEARANCE_EP;
  if (!OpenEjectorPlate()) return FALSE;
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgERPlate::OnOK() {
  // Nothing is written before OK, so this class needs no RestoreOwnSwitch of its own.
  FinishOK([](CEjectorPlatesDialog& d) {
    MoldBaseRecord.CLEARANCE_EP = static_cast<CDlgERPlate&>(d).m_strClearance;
  });
}

void ShowERPlateDialog() { RunModalDialog<CDlgERPlate>(); }
