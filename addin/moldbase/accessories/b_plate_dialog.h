// The B plate dialog ("B板参数"): the B plate's material, thickness, eyebolt holes, a plate
// added under it (allowed only while the mold base has a support plate, SUPPORT_PLT "YES";
// ab_plate_dialog.h) and the clearance between the A and B plates with where it lies
// (CLEARANCE_TYPE), hidden while a stripper plate carries them (STR_PLT "YES" and a gate type
// other than "简化型细水口"; OK then leaves CLEARANCE as it is). The clearance shows the
// record's text itself, not the first entry beginning with it (the entries "0.5" and "1.0"
// would turn a clearance of "0" or "1" into another one by a mere OK). The clearance type is
// written when it is chosen, and Cancel puts it back; OK writes the rest and, when the thickness or the added plate changed,
// recomputes the B plate's lengths (plate_lengths.h).
#pragma once

#include "moldbase/accessories/ab_plate_dialog.h"

constexpr int kClearanceLabel = 2062;

class CDlgBPlate : public CABPlateDialog {
 public:
  enum { IDD = 2085 };
  explicit CDlgBPlate(CWnd* parent = nullptr);

  CString m_strClearance;
  CComboBox m_cmbClearance, m_cmbClearanceType;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnBnClickedAddPlate();
  afx_msg void OnSelchangeClearanceType();

  DECLARE_MESSAGE_MAP()

 private:
  CString clearanceTypeAtOpening_;
  bool clearanceShown_ = true;  // false while the stripper plate carries the clearance
};

void ShowBPlateDialog();
