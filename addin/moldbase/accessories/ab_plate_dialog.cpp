/*
 * Moves the values shared by the A and B plate dialogs between the controls and the global record
 * and state, reaching them through the member pointers in fields_. OpenABPlate loads them and
 * keeps copies; WriteABPlate stores them and compares with those copies. The caller transfers the
 * controls with UpdateData: FALSE after opening, TRUE before writing.
 */
#include "moldbase/accessories/ab_plate_dialog.h"

#include "common/project_settings.h"
#include "common/series.h"

const char* const kEyeboltDiameterSeries = "component_info\\eyebolt\\eyeblotDiaSeries.txt";

BEGIN_MESSAGE_MAP(CABPlateDialog, CPlateDialog)
  ON_BN_CLICKED(kAddPlateCheck, &CABPlateDialog::OnBnClickedAddPlate)
END_MESSAGE_MAP()

CABPlateDialog::CABPlateDialog(UINT idd, const PlateModelSource& plate, const ABPlateFields& fields)
    : CPlateDialog(idd, plate), fields_(fields) {}

void CABPlateDialog::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kEyeboltDiameterCombo, m_cmbEyeboltDiameter);
  DDX_CBString(pDX, kEyeboltDiameterCombo, m_strEyeboltDiameter);
  DDX_CBString(pDX, kEyeboltCountCombo, m_strEyeboltCount);
  DDX_Control(pDX, fields_.centredCheck, m_chkCentred);
  DDX_Control(pDX, kAddPlateCheck, m_chkAddPlate);
  DDX_Control(pDX, kAddPlateThicknessEdit, m_editAddThickness);
  DDX_Text(pDX, kAddPlateThicknessEdit, m_strAddThickness);
}

bool CABPlateDialog::OpenABPlate(bool addAllowed) {
  MoldBaseRecordType& r = MoldBaseRecord;
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  FillThicknessSeries("ABPlateTSeries.txt");
  FillMaterialList(true);
  FillComboWithSeries(&m_cmbEyeboltDiameter, AddInRootFolder + kEyeboltDiameterSeries);
  m_strThickness = thicknessAtOpening_ = r.*fields_.thickness;
  if (!OpenPlateModel()) return false;
  m_strEyeboltDiameter = r.*fields_.eyeboltDiameter;
  m_strEyeboltCount = s.*fields_.eyeboltCount;
  m_chkCentred.SetCheck(BST_UNCHECKED);
  // If the record says "YES" but the plate is not allowed, the box opens clear while the copy
  // below keeps "YES". OK then writes "NO" and reports a change.
  m_chkAddPlate.SetCheck(addAllowed && r.*fields_.added == "YES" ? BST_CHECKED : BST_UNCHECKED);
  FollowAddPlateBox();
  m_strAddThickness = addedThicknessAtOpening_ = r.*fields_.addedThickness;
  addedAtOpening_ = r.*fields_.added;
  return true;
}

bool CABPlateDialog::WriteABPlate() {
  MoldBaseRecordType& r = MoldBaseRecord;
  MoldBaseDialogStateType& s = MoldBaseDialogState;
  // The comparison is of text, so "50" and "50.0" count as different.
  const bool thicknessChanged = m_strThickness != thicknessAtOpening_;
  r.*fields_.thickness = m_strThickness;
  if (m_chkAddPlate.GetCheck() == BST_CHECKED) {
    r.*fields_.added = "YES";
    r.*fields_.addedThickness = m_strAddThickness;
  } else {
    // The stored thickness of the added plate is left alone, so an edit made before the box was
    // cleared is dropped and does not count as a change.
    r.*fields_.added = "NO";
  }
  WriteMaterialIfChanged();
  s.*fields_.eyeboltCentred = m_chkCentred.GetCheck() == BST_CHECKED ? "YES" : "NO";
  r.*fields_.eyeboltDiameter = m_strEyeboltDiameter;
  s.*fields_.eyeboltCount = m_strEyeboltCount;
  return thicknessChanged || r.*fields_.added != addedAtOpening_ ||
         r.*fields_.addedThickness != addedThicknessAtOpening_;
}

void CABPlateDialog::OnBnClickedAddPlate() { FollowAddPlateBox(); }
