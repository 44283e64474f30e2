/*
 * Extends the shared A/B plate dialog with the B plate's clearance and its type, and ties the
 * added plate to the support plate. The type goes into the record as soon as it is selected, while
 * the other values wait for OK, so Cancel has to put the old type back.
 */
#include "moldbase/accessories/b_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"

namespace {
const PlateModelSource kBPlate{"b_plate.prt", PlateKind::BPlate, false};
const ABPlateFields kFields{&MoldBaseRecordType::THICKNESS_B,        &MoldBaseRecordType::DIA_EYEBOLTB,
                            &MoldBaseDialogStateType::EyeboltCountB, &MoldBaseDialogStateType::EyeboltCentredB,
                            &MoldBaseRecordType::CORE_ADDITION_PLT1, &MoldBaseRecordType::CORE_ADDPLT1_THICK,
                            2065};

bool SupportPlate() { return MoldBaseRecord.SUPPORT_PLT == "YES"; }
}  // namespace

BEGIN_MESSAGE_MAP(CDlgBPlate, CABPlateDialog)
  ON_BN_CLICKED(kAddPlateCheck, &CDlgBPlate::OnBnClickedAddPlate)
  ON_CBN_SELCHANGE(kClearanceTypeCombo, &CDlgBPlate::OnSelchangeClearanceType)
END_MESSAGE_MAP()

CDlgBPlate::CDlgBPlate(CWnd* /*parent*/) : CABPlateDialog(IDD, kBPlate, kFields) {}

void CDlgBPlate::DoDataExchange(CDataExchange* pDX) {
  CABPlateDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kClearanceCombo, m_cmbClearance);
  DDX_CBStringExact(pDX, kClearanceCombo, m_strClearance);
  DDX_Control(pDX, kClearanceTypeCombo, m_cmbClearanceType);
}

BOOL CDlgBPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  if (!OpenABPlate(SupportPlate())) return FALSE;
  const MoldBaseRecordType& r = MoldBaseRecord;
  m_strClearance = r.CLEARANCE;
  clearanceTypeAtOpening_ = r.CLEARANCE_TYPE;
  // The clearance is hidden only when STR_PLT is "YES" and MBTYPE is something other than
  // "简化型细水口"; with that type, or with STR_PLT "NO", it is shown.
  clearanceShown_ = !(r.STR_PLT == "YES" && r.MBTYPE != "简化型细水口");
  for (int id : {kClearanceLabel, kClearanceCombo, kClearanceTypeCombo})
    GetDlgItem(id)->ShowWindow(clearanceShown_ ? SW_SHOW : SW_HIDE);
  m_cmbClearanceType.SelectString(-1, ClearanceTypeText(r.CLEARANCE_TYPE, kClearanceAtBPlate));
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgBPlate::OnBnClickedAddPlate() {
  // Without a support plate a tick is taken back at once, and the thickness edit then turns
  // read-only again.
  if (!SupportPlate()) m_chkAddPlate.SetCheck(BST_UNCHECKED);
  FollowAddPlateBox();
}

void CDlgBPlate::OnSelchangeClearanceType() {
  const int index = m_cmbClearanceType.GetCurSel();
  // No selection gives a negative index, and the record keeps its type.
  if (index < 0) return;
  CString text;
  m_cmbClearanceType.GetLBText(index, text);
  MoldBaseRecord.CLEARANCE_TYPE = ClearanceTypeOfText(text);
}

void CDlgBPlate::OnOK() {
  UpdateData(TRUE);
  // A hidden clearance is not written, so the record keeps its value.
  if (clearanceShown_) MoldBaseRecord.CLEARANCE = m_strClearance;
  if (WriteABPlate()) RecomputeAfterBPlate();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgBPlate::OnCancel() {
  // Undoes what OnSelchangeClearanceType wrote while the dialog was open.
  MoldBaseRecord.CLEARANCE_TYPE = clearanceTypeAtOpening_;
  CDialog::OnCancel();
}

void ShowBPlateDialog() { RunModalDialog<CDlgBPlate>(); }
