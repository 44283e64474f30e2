// Runner lock pins at picked gate points of a pin-point gated mold: the designer chooses
// the pin (head standard and diameter of the lock-pin catalogue), whether a set screw holds
// it and which, the undercut form of its tip and the gate sizes, picks the insert's bottom
// face (unless the gate lies in the gate plate itself) and the gate points, and presses OK
// to place the sets (components/runner_lock_pin_placement.h). The dialog stays open for the
// next points; "取消" closes it.
#pragma once

#include <vector>

#include "common/custom_button.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "components/runner_lock_pin_placement.h"

// Why an opening refused, for the plate references it could not read.
extern const char* const kNoPlateIdsMessage;       // TOP_PLT_ID or RSP_ID "0" or missing
extern const char* const kNoPlateDatumMessage;     // a plate's datum plane missing (the plate follows)

class CDlgRunnerLockPin : public CModelessDialog {
 public:
  enum { IDD = 2182 };
  explicit CDlgRunnerLockPin(CWnd* parent = nullptr);
  ~CDlgRunnerLockPin() override;

  // The texts and sizes; they keep their values from one opening to the next.
  LockPinValues m_values;
  CString m_strForm, m_strSprueHole;
  bool m_bottomFacePicked = false, m_gatePointsPicked = false;
  int m_topPlateId = 0, m_rspId = 0;
  double m_gateZ = 0;
  LockPinReferences m_refs;
  std::vector<GatePointPick> m_picks;

  CListBox m_listDiameter;
  CComboBox m_comboStandard, m_comboForm;
  CTreeCtrl m_treeSetScrew;
  CButton m_checkSetScrew, m_checkGateInPlate;
  CStatic m_framePreview;
  CCustomButton m_btnSelect;

  // The lock-pin data file of the head standard and diameter, and the set-screw data file
  // the set-screw edit names, into the values; a name that is no single path component, a
  // missing or an empty file changes nothing.
  void ReadLockPinData();
  void ReadSetScrewData();
  // D, the sprue hole's top diameter, from the gate sizes, the plate and the gate point's Z.
  void UpdateSprueHoleDiameter();
  UINT PreviewBitmapId() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnPaint();
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnBnClickedSelectRefs();
  afx_msg void OnLbnSelchangeDiameterList();
  afx_msg void OnCbnSelchangeHeadStandard();
  afx_msg void OnTvnSelchangedSetScrewTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnCbnSelchangeUndercutForm();
  afx_msg void OnBnClickedCheckBox();
  afx_msg void OnEnChangeAlpha();
  afx_msg void OnEnChangeSR();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse(const char* message = nullptr);
  bool ReadPlateReferences(ProMdl cavity);
  void ShowFormLabels();
  void LoadPreview();

  CBitmap m_preview;
  OkCancelBitmaps m_okCancel;
};
