// What the top and bottom clamp plate dialogs share beyond the plate pattern
// (plate_dialog.h): one default thickness from the plate default thickness file, the plate
// steels, the thickness T of the plate's clamping edge with a box that also gives it to the
// other clamp plate, the four clamping-edge widths f1 (right) to f4 (bottom) that both plates
// share (CLAMPW_X1, CLAMPW_X2, CLAMPW_Y1, CLAMPW_Y2), and a preview of the plate with its
// edges. OK writes them and, when the thickness changed, recomputes the plate's lengths;
// Cancel writes nothing.
#pragma once

#include "moldbase/accessories/plate_dialog.h"
#include "moldbase/record/moldbase_record.h"

constexpr int kClampThicknessEdit = 2066;  // T
constexpr int kClampWidthEdit = 2067;      // f1 to f4: 2067 to 2070
constexpr int kClampCopyCheck = 2071;      // T for the other clamp plate as well

struct ClampPlateFields {
  CString MoldBaseRecordType::*thickness;
  CString MoldBaseRecordType::*edge;       // this plate's T
  CString MoldBaseRecordType::*otherEdge;  // the other plate's T
  UINT preview;                            // the preview bitmap
  void (*recompute)();                     // the plate's lengths after a new thickness
};

class CClampPlateDialog : public CPlateDialog {
 public:
  CClampPlateDialog(UINT idd, const PlateModelSource& plate, const ClampPlateFields& fields);

  CString m_strEdgeThickness;
  CString m_strWidth[4];
  CButton m_chkCopyEdge;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The opening with the default thickness of that line of the default thickness file.
  BOOL OpenClampPlate(int defaultLine);
  void OnOK() override;
  void OnCancel() override;

 private:
  const ClampPlateFields fields_;
  CString thicknessAtOpening_;
};
