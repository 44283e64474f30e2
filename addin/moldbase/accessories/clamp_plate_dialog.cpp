/*
 * Runs the dialog for whichever clamp plate its derived class describes: fields_ holds member
 * pointers into the record, so one piece of code loads and stores either plate. OpenClampPlate has
 * to run at opening, as it keeps the thickness that OK later compares with.
 */
#include "moldbase/accessories/clamp_plate_dialog.h"

namespace {
CString MoldBaseRecordType::* const kWidths[4] = {&MoldBaseRecordType::CLAMPW_X1, &MoldBaseRecordType::CLAMPW_X2,
                                                  &MoldBaseRecordType::CLAMPW_Y1, &MoldBaseRecordType::CLAMPW_Y2};
}  // namespace

CClampPlateDialog::CClampPlateDialog(UINT idd, const PlateModelSource& plate, const ClampPlateFields& fields)
    : CPlateDialog(idd, plate), fields_(fields) {}

void CClampPlateDialog::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kClampThicknessEdit, m_strEdgeThickness);
  for (int i = 0; i < 4; ++i) DDX_Text(pDX, kClampWidthEdit + i, m_strWidth[i]);
  DDX_Control(pDX, kClampCopyCheck, m_chkCopyEdge);
  DDX_Control(pDX, kPlatePreviewFrame, m_picPreview);
}

BOOL CClampPlateDialog::OpenClampPlate(int defaultLine) {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = MoldBaseRecord;
  FillDefaultThickness(defaultLine);
  FillMaterialList(false);
  m_strThickness = thicknessAtOpening_ = r.*fields_.thickness;
  m_strEdgeThickness = r.*fields_.edge;
  for (int i = 0; i < 4; ++i) m_strWidth[i] = r.*kWidths[i];
  // If this fails, the preview is not loaded and the values are not shown.
  if (!OpenPlateModel()) return FALSE;
  LoadPreview(fields_.preview);
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CClampPlateDialog::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = MoldBaseRecord;
  // The comparison is of text, so "25" retyped as "25.0" counts as a change.
  const bool thicknessChanged = m_strThickness != thicknessAtOpening_;
  r.*fields_.thickness = m_strThickness;
  r.*fields_.edge = m_strEdgeThickness;
  for (int i = 0; i < 4; ++i) r.*kWidths[i] = m_strWidth[i];
  if (m_chkCopyEdge.GetCheck() == BST_CHECKED) r.*fields_.otherEdge = m_strEdgeThickness;
  WriteMaterialIfChanged();
  // Has to follow the writes above: recompute takes no arguments, so the new thickness must
  // already be in the record.
  if (thicknessChanged) fields_.recompute();
  ReleasePreview();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CClampPlateDialog::OnCancel() {
  ReleasePreview();
  CDialog::OnCancel();
}
