// Balance plates on the core side: the designer picks the installation points on faces of
// the current core assembly (DESCRIPTION "CORE") when the dialog opens (and more with
// "Add"), chooses a plate from the catalogue and its orientation; OK sizes and names the
// plate, its screw and the plate assembly and places a balance plate UDF at every point,
// which brings the plate assembly and cuts its pocket into the B plate
// (accessory_placements.h).
#pragma once

#include <vector>

#include "slider/accessory_placements.h"
#include "slider/accessory_placer_dialog.h"
#include "slider/accessory_screw.h"

extern const char* const kOpenCoreMessage;  // "请打开动模装配图来进行加平衡板的操作。"

class CDlgBalancePlt : public CAccessoryPlacerDialog {
 public:
  enum { IDD = 2221 };
  explicit CDlgBalancePlt(CWnd* parent = nullptr);

  CString m_PlateName;  // field 1 of line 25 of the model-name configuration file
  int m_IsHorizontal = 0;
  std::vector<CString> m_Spec;  // lines 1 to 7 of the chosen spec file
  PlacementResult m_LastResult;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  PointCells FormatPoint(const ProPoint3d point) const override { return BalancePlatePointCells(point); }

  afx_msg void OnBnClickedOk();
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnBnClickedHorizontal();
  afx_msg void OnBnClickedVertical();
  DECLARE_MESSAGE_MAP()
};
