// The cavity-side screw dialog ("定模螺丝参数"): the screws of the cavity plate, their
// diameter from "component_info\screw\ABPltScrew_DiaSeries.txt", their length, quantity (4
// to 20) and positions (screw_pattern_dialog.h). A diameter proposes the standard length for
// the plates it passes, which can be overtyped; the record changes only on OK. With an odd
// quantity each line holds half of the screws, a half number (7 screws: 3.5 a line), which
// spaces the rows as for an even quantity. The pin-point gate types have no cavity-side
// screws: the dialog then refuses to open.
#pragma once

#include "moldbase/accessories/screw_pattern_dialog.h"

extern const char* const kNoCavityScrewsMessage;  // "当前的模架型式不需定义定模螺丝参数。"

class CDlgCavSideScrew : public CScrewPatternDialog {
 public:
  enum { IDD = 2138 };
  explicit CDlgCavSideScrew(CWnd* parent = nullptr);

  CString m_strLength;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeDiameterList();
  DECLARE_MESSAGE_MAP()
};
