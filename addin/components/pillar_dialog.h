// Support pillars under the moving plate: the designer chooses a diameter of the support
// pillar catalogue, may change the clearance hole and how deep the screw head sinks, and
// presses Apply ("应用") to place pillars at the points of a picked datum point's feature of
// the core assembly (components/pillar_placement.h). The dialog stays open for further
// diameters and points; "关闭" closes it.
#pragma once

#include "common/custom_button.h"
#include "common/modeless_dialog.h"
#include "components/pillar_placement.h"

class CDlgPillar : public CModelessDialog {
 public:
  enum { IDD = 2222 };
  explicit CDlgPillar(CWnd* parent = nullptr);

  // The fields; they keep their values from one opening to the next. The diameter, hole
  // diameter and screw depth are the three edits.
  PillarValues m_values;
  CString m_strSpaceBlock;  // SPACEBLOCK of the injector model ("YES" when it has space blocks)

  CListBox m_listDiameter;
  CEdit m_editScrewDepth;
  CCustomButton m_btnApply, m_btnClose;

  // The screw length of the current screw diameter, bottom plate and depth.
  void ComputeScrewLength();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnClose();
  afx_msg void OnLbnSelchangeDiameterList();
  afx_msg void OnEnChangeScrewDepth();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
};
