// Wear plates on a slider: the designer picks the installation points on faces of the
// current slider assembly when the dialog opens (and more with "Add"), chooses a wear plate
// from the catalogue, its direction, corner reliefs and radii and its screws; OK prepares
// the screw and one wear plate assembly (its part numbered for the slider) and assembles it
// at every point, merging its cut quilt into the slider's (accessory_placements.h).
#pragma once

#include "slider/accessory_placements.h"
#include "slider/accessory_spec.h"
#include "slider/plate_placer_dialog.h"

class CDlgAddWearPlt : public CPlatePlacerDialog {
 public:
  enum { IDD = 2275 };
  explicit CDlgAddWearPlt(CWnd* parent = nullptr);

  CString m_R1, m_R2, m_Direction;
  CString m_CornerStyle[4];
  CString m_PlateName;    // field 1 of line 22 of the model-name configuration file
  CString m_SliderIndex;  // SL_INDEX of the slider assembly
  CBitmap m_PreviewBitmap;
  CStatic m_Preview;
  // What the last OK did.
  PlacementResult m_LastResult;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  PointCells FormatPoint(const ProPoint3d point) const override { return WearPlatePointCells(point); }

  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg void OnBnClickedOk();
  DECLARE_MESSAGE_MAP()
};
