// The stripper plate dialog ("推板参数"): the plate between the A and B plates that strips the
// part, with the clearance to the A plate (CLEARANCE) and where it lies (CLEARANCE_TYPE,
// ClearanceTypeOfText). The plate pattern (plate_dialog.h) with one default thickness (line
// 11). A mold base without a stripper plate (STR_PLT not "YES") or of the simplified pin-point
// gate has none: the dialog says so and does not open. The clearance type is written when it
// is chosen and put back by Cancel; OK writes the thickness and the clearance as typed and,
// for a new thickness, recomputes the return-pin screws and the guide pin (plate_lengths.h).
#pragma once

#include "moldbase/accessories/plate_dialog.h"

extern const char* const kNoStripperPlateMessage;  // "当前的模架型式不需定义推板参数。"

class CDlgStripperPlt : public CPlateDialog {
 public:
  enum { IDD = 2095 };
  explicit CDlgStripperPlt(CWnd* parent = nullptr);

  CString m_strClearance;
  CComboBox m_cmbClearanceType;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeClearanceType();

  DECLARE_MESSAGE_MAP()

 private:
  CString clearanceTypeAtOpening_;
};

void ShowStripperPlateDialog();
