// What the ejector retainer plate and ejector plate dialogs share beyond the plate pattern
// (plate_dialog.h): one default thickness, the plate steels, whether the mold base has
// ejector plates (EJPLATE, written by its radios at once and put back by Cancel), the four
// offsets f1 to f4 by which both plates are set in from their outline between the space
// blocks (OFFSETEP_X1, OFFSETEP_X2, OFFSETEP_Y1, OFFSETEP_Y2), and a picture of the plate
// between the space blocks of the layout (SBLAYOUT "纵向": blocks left and right).
//
// OK writes the values, takes the ejector-plate screws' base position from the component
// parameter file, moves the pins and screws that stand in the ejector plates when an offset
// changed (PlaceForEjectorPlates), picks a new ejector-plate screw length after a new
// thickness, and writes the component-location snapshot again, so that the definition
// dialog, which restores every position from it after a plate dialog, keeps them.
#pragma once

#include "moldbase/accessories/plate_dialog.h"
#include "moldbase/record/moldbase_record.h"

constexpr int kEjectorOffsetEdit = 2074;  // f1 to f4: 2074 to 2077
constexpr int kWithEjectorPlatesRadio = 2105;
constexpr int kWithoutEjectorPlatesRadio = 2106;
constexpr UINT kEjectorPlatesLengthwisePreview = 2092;
constexpr UINT kEjectorPlatesCrosswisePreview = 2093;

// After OK wrote the offsets: EPSCREWX and EPSCREWY from the component parameter file of the
// standard size (lines 21, 22; both kept without the file), then, when the offsets changed,
// return pins and ejector guide pins 1 to 6 (X of 5 and 6, Y of 1 to 4: insets of lines 6,
// 7, 10 and 11, 0 without the file) and the ejector-plate screws' X and rows 1 to 4.
void PlaceForEjectorPlates(bool offsetsChanged);

struct EjectorPlateFields {
  CString MoldBaseRecordType::*thickness;
  int defaultLine;  // of the plate default thickness file
};

class CEjectorPlatesDialog : public CPlateDialog {
 public:
  CEjectorPlatesDialog(UINT idd, const PlateModelSource& plate, const EjectorPlateFields& fields);

  CString m_strOffset[4];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The shared part of the opening, the dialog's own values between the lists and the model;
  // false when the dialog ended because the model is missing.
  bool OpenEjectorPlate();
  // OK's shared steps around the dialog's own value (written after the offsets).
  void FinishOK(void (*writeOwnValue)(CEjectorPlatesDialog&));
  void OnCancel() override;
  // The dialog's own switch put back by Cancel (EJPLATE always).
  virtual void RestoreOwnSwitch() {}

  afx_msg void OnBnClickedEjectorPlatesYes();
  afx_msg void OnBnClickedEjectorPlatesNo();

  DECLARE_MESSAGE_MAP()

 private:
  const EjectorPlateFields fields_;
  CString ejectorPlatesAtOpening_;
};
