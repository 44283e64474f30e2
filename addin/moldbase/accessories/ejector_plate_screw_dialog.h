// The ejector plate screw dialog ("针板螺丝参数"): the screws that join the ejector retainer
// plate and the ejector plate, their diameter from the fixed list 6 to 16, their quantity (4
// to 20) and positions (screw_pattern_dialog.h). A diameter sets the screw length
// LENGTH_EPSCREW at once, the standard length the two plates need, and Cancel puts it back;
// the rest reaches the record on OK. With an odd quantity each line holds the whole half of
// the screws (7 screws: 3 a line), the remainder dropped.
#pragma once

#include "moldbase/accessories/screw_pattern_dialog.h"

class CDlgEjetorPltScrew : public CScrewPatternDialog {
 public:
  enum { IDD = 2142 };
  explicit CDlgEjetorPltScrew(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeDiameterList();
  DECLARE_MESSAGE_MAP()

 private:
  CString lengthAtOpening_;
};
