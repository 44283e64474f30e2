// The runner stripper plate dialog ("水口板/热流道板"): the plate between the top clamp plate and
// the A plate, a pin-point gate's runner stripper plate or, under the same fields, a hot
// runner's plate. The plate pattern (plate_dialog.h) with the model named by the gate type at
// the definition dialog's opening (RunnerStripperPlateKind), one default thickness (line 7),
// and for the hot runner alone a plate added under it (CAV_ADDITION_PLT2, CAV_ADDPLT2_THICK).
// A large-gate mold base, or one whose runner stripper plate is open to the A plate
// (RSP_OPEN "YES"), has none: the dialog says so and does not open. OK writes the values and,
// when the thickness or the added plate changed, recomputes the cavity screws and the
// support pin (plate_lengths.h); Cancel changes nothing.
#pragma once

#include "moldbase/accessories/plate_dialog.h"

extern const char* const kNoRunnerStripperPlateMessage;  // "当前的模架型式不需水口推板参数。"

class CDlgRSPlate : public CPlateDialog {
 public:
  enum { IDD = 2086 };
  explicit CDlgRSPlate(CWnd* parent = nullptr);

  CString m_strAddThickness;
  CButton m_chkAddPlate;
  CEdit m_editAddThickness;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnBnClickedAddPlate();

  DECLARE_MESSAGE_MAP()

 private:
  void FollowAddPlateBox() { m_editAddThickness.SetReadOnly(m_chkAddPlate.GetCheck() != BST_CHECKED); }
  CString thicknessAtOpening_, addedAtOpening_, addedThicknessAtOpening_;
};

void ShowRSPlateDialog();
