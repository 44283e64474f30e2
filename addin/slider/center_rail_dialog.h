// Center rails under a slider: the designer picks the installation points on faces of the
// current slider assembly when the dialog opens, chooses a rail from the catalogue and the
// relief of its front and back corners; OK sizes and names the rail, its screw and the rail
// assembly and places a center rail UDF at every point, merging each rail's cut quilt into
// the slider's (accessory_placements.h). The dialog has no "Add" or "Remove".
#pragma once

#include <vector>

#include "slider/accessory_placements.h"
#include "slider/accessory_placer_dialog.h"
#include "slider/accessory_screw.h"

class CDlgCenterRail : public CAccessoryPlacerDialog {
 public:
  enum { IDD = 2281 };
  explicit CDlgCenterRail(CWnd* parent = nullptr);
  ~CDlgCenterRail() override;

  CString m_RailName;           // field 1 of line 21 of the model-name configuration file
  std::vector<CString> m_Spec;  // lines 1 to 14 of the chosen spec file
  CString m_FrontCorner, m_BackCorner;
  PlacementResult m_LastResult;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  PointCells FormatPoint(const ProPoint3d point) const override { return CenterRailPointCells(point); }

  afx_msg void OnDestroy();
  afx_msg void OnBnClickedOk();
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  // The UDFs' references, made at the opening: ADTM2 ("front") and SIDE of the slider
  // assembly, BOTTOM of the slider body in the path {48}; freed when the window goes.
  void FreeReferences();
  ProSelection front_ = nullptr;
  ProSelection side_ = nullptr;
  ProSelection bottom_ = nullptr;
  ProAsmcomppath body_path_{};
};
