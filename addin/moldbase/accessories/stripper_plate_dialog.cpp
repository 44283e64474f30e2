/*
 * Edits the stripper plate's thickness, material and clearance for mold bases that have such a
 * plate. Thickness and clearance wait in members until OnOK, whereas a chosen clearance type goes
 * straight into the record and is restored by OnCancel. OnOK recomputes dependent lengths when the
 * thickness changed.
 */
#include "moldbase/accessories/stripper_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/record/moldbase_record.h"

const char* const kNoStripperPlateMessage = "当前的模架型式不需定义推板参数。";

namespace {
const PlateModelSource kStripperPlate{"stripper_plate.prt", PlateKind::StripperPlate, true};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgStripperPlt, CPlateDialog)
  ON_CBN_SELCHANGE(kClearanceTypeCombo, &CDlgStripperPlt::OnSelchangeClearanceType)
END_MESSAGE_MAP()

CDlgStripperPlt::CDlgStripperPlt(CWnd* /*parent*/) : CPlateDialog(IDD, kStripperPlate) {}

void CDlgStripperPlt::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  DDX_CBStringExact(pDX, kClearanceCombo, m_strClearance);
  DDX_Control(pDX, kClearanceTypeCombo, m_cmbClearanceType);
}

BOOL CDlgStripperPlt::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = MoldBaseRecord;
  // Both conditions are needed: the simplified gate is refused even if STR_PLT says "YES".
  if (r.MBTYPE == "简化型细水口" || r.STR_PLT != "YES") {
    AfxMessageBox(kNoStripperPlateMessage, MB_OK);
    // Ending the dialog inside OnInitDialog closes it before it is displayed, and neither OnOK nor
    // OnCancel runs.
    EndDialog(IDOK);
    return FALSE;
  }
  FillDefaultThickness(11);
  FillMaterialList(false);
  m_strThickness = r.THICKNESS_STR;
  if (!OpenPlateModel()) return FALSE;
  // Kept because the combo handler overwrites the record's value as soon as a type is picked.
  clearanceTypeAtOpening_ = r.CLEARANCE_TYPE;
  m_strClearance = r.CLEARANCE;
  // The record's value is turned into the display text used for this plate; -1 searches the list
  // from its start.
  m_cmbClearanceType.SelectString(-1, ClearanceTypeText(r.CLEARANCE_TYPE, kClearanceAtStripperPlate));
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgStripperPlt::OnSelchangeClearanceType() {
  const int index = m_cmbClearanceType.GetCurSel();
  // GetCurSel is negative when nothing is selected, and there is then no text to fetch.
  if (index < 0) return;
  CString text;
  m_cmbClearanceType.GetLBText(index, text);
  MoldBaseRecord.CLEARANCE_TYPE = ClearanceTypeOfText(text);
}

// A changed material whose model is not in session is noted in the message area and OK goes
// on (plate_model.h), so that a second OK never meets a thickness already written.
void CDlgStripperPlt::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = MoldBaseRecord;
  // Taken before the record is overwritten, as the test for recomputing needs the old thickness.
  const bool thicknessChanged = m_strThickness != r.THICKNESS_STR;
  r.THICKNESS_STR = m_strThickness;
  r.CLEARANCE = m_strClearance;
  WriteMaterialIfChanged();
  // The recomputation takes no arguments, so the new thickness has to be in the record by now.
  if (thicknessChanged) RecomputeAfterStripperPlate();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgStripperPlt::OnCancel() {
  MoldBaseRecord.CLEARANCE_TYPE = clearanceTypeAtOpening_;
  CDialog::OnCancel();
}

void ShowStripperPlateDialog() { RunModalDialog<CDlgStripperPlt>(); }
