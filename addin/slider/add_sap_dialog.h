// Adjustment plates on a slider: the designer picks the installation points on faces of
// the current slider assembly when the dialog opens (and more with "Add"), chooses a plate
// from the catalogue, its direction, corner relief, screws and the side it stands on; OK
// sizes and names the screw, the plate and its assembly and cuts a pocket at every point,
// which brings a plate assembly (accessory_placements.h). The side combo turns the plate
// over at once (the slider assembly's d13), and Cancel keeps it so.
//
// The points' vertical coordinate comes from the slider's own dimensions, read at the
// opening: B (the body's dimension at position 11), A (the body's angle at position 13) and
// C (the slider assembly's dimension at position 8); a slider without them, or with an angle
// whose sine is 0, is refused at the opening.
#pragma once

#include "slider/accessory_placements.h"
#include "slider/accessory_spec.h"
#include "slider/plate_placer_dialog.h"

extern const char* const kSliderDimensionsMessage;  // the slider lacks a dimension position the points need
extern const char* const kSliderAngleMessage;       // its angle A has a sine of 0
// The side chosen is not the side of the plates the slider holds already: the choice is taken back.
extern const char* const kSapSideTakenMessage;

class CDlgAddSap : public CPlatePlacerDialog {
 public:
  enum { IDD = 2279 };
  explicit CDlgAddSap(CWnd* parent = nullptr);
  ~CDlgAddSap() override;

  CString m_PlateName;  // field 1 of line 23 of the model-name configuration file
  double m_BodyOffset = 0.0;  // B
  double m_BodyAngle = 0.0;   // A, in radians
  double m_AsmOffset = 0.0;   // C
  CString m_Direction, m_CornerStyle, m_CornerR, m_PlateOnSlider;
  CComboBox m_SideCombo;
  PlacementResult m_LastResult;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  PointCells FormatPoint(const ProPoint3d point) const override {
    return AdjustmentPlatePointCells(point, m_BodyOffset, m_BodyAngle, m_AsmOffset);
  }

  afx_msg void OnDestroy();
  afx_msg void OnBnClickedOk();
  afx_msg void OnCbnSelchangeSide();
  DECLARE_MESSAGE_MAP()

 private:
  // The references of the pockets, made at the opening: ADTMSAP and ADTM4 of the slider
  // assembly and the body's point pnt2; freed when the window goes.
  void FreeReferences();
  ProSelection bottom_ = nullptr;
  ProSelection loc_plane_ = nullptr;
  ProSelection loc_point_ = nullptr;
};
