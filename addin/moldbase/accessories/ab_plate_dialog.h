// What the A and B plate dialogs share beyond the plate pattern (plate_dialog.h): the
// thickness list of the plate folder's "ABPlateTSeries.txt" and the A/B steels, the eyebolt
// holes (diameter from "component_info\eyebolt\eyeblotDiaSeries.txt", count "2" or "4", centred
// in the thickness: a box that opens off every time), and a plate added under the plate with
// its thickness, whose edit is writable only while its box is ticked.
#pragma once

#include "moldbase/accessories/plate_dialog.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"

constexpr int kEyeboltDiameterCombo = 2054;
constexpr int kEyeboltCountCombo = 2056;

extern const char* const kEyeboltDiameterSeries;  // "component_info\eyebolt\eyeblotDiaSeries.txt"

// The plate's fields: its thickness, eyebolts and added plate.
struct ABPlateFields {
  CString MoldBaseRecordType::*thickness;
  CString MoldBaseRecordType::*eyeboltDiameter;
  CString MoldBaseDialogStateType::*eyeboltCount;
  CString MoldBaseDialogStateType::*eyeboltCentred;
  CString MoldBaseRecordType::*added;
  CString MoldBaseRecordType::*addedThickness;
  int centredCheck;  // the id of the "吊模孔厚度方向居中" box
};

class CABPlateDialog : public CPlateDialog {
 public:
  CABPlateDialog(UINT idd, const PlateModelSource& plate, const ABPlateFields& fields);

  CString m_strEyeboltDiameter, m_strEyeboltCount, m_strAddThickness;
  CComboBox m_cmbEyeboltDiameter;
  CButton m_chkCentred, m_chkAddPlate;
  CEdit m_editAddThickness;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The lists, the model and its material, the plate's values and their copies; false when
  // the dialog ended because the model is missing. addAllowed: the added-plate box may open
  // ticked.
  bool OpenABPlate(bool addAllowed);
  // OK's writes of the shared values (thickness, added plate, material, eyebolts); true when
  // the thickness or the added plate differs from the copies taken at opening.
  bool WriteABPlate();
  // The edit of the added plate's thickness follows the box.
  void FollowAddPlateBox() { m_editAddThickness.SetReadOnly(m_chkAddPlate.GetCheck() != BST_CHECKED); }

  afx_msg void OnBnClickedAddPlate();

  DECLARE_MESSAGE_MAP()

  const ABPlateFields fields_;
  CString thicknessAtOpening_, addedAtOpening_, addedThicknessAtOpening_;
};
