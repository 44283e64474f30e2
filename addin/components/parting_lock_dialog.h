// Nylon parting locks in a mold with pin-point gates: the designer picks a datum point as
// the dialog opens, chooses a diameter of the parting lock series, and OK places a parting
// lock at every point of the picked point's feature: the lock itself with its pocket in
// core_else (top assembly 47/50, its planes "top" and "front"), the straight hole in the A
// plate (46/41/50, "top_plane") and the screw hole in the B plate (47/46/64, "top"). All
// locks of one diameter share the part prefix + "_PartingLock" + the diameter, made from the
// template "component_model\parting_lock\parting_lock.prt" the first time.
#pragma once

#include <vector>

#include "common/dimensions.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"

// The ten values of a parting lock data file (lines 1 to 10).
struct PartingLockSpec {
  CString values[10];
  double Value(int n) const;  // n from 1 to 10
};

// The data file of a diameter below the add-in's root folder; false (the spec unchanged)
// when the diameter names no file of the catalogue or the file is empty.
bool ReadPartingLockData(const CString& diameter, PartingLockSpec* spec);
// The part's dimensions by position: 0, 2, 3, 5, 6, 10, 11, 12 and 21 from lines 1-9, 20 the
// diameter.
PositionRows PartingLockPartRows(double diameter, const PartingLockSpec& spec);
// The values of the straight hole (d5, d6, d7) and the screw hole (d5, d6, d7, d8, d9, d11,
// d12) at each point.
std::vector<double> PartingLockStraightHoleValues(double diameter, const PartingLockSpec& spec);
std::vector<double> PartingLockScrewHoleValues(double diameter, const PartingLockSpec& spec);

class CDlgPartingLock : public CModelessDialog {
 public:
  enum { IDD = 2219 };
  explicit CDlgPartingLock(CWnd* parent = nullptr);
  ~CDlgPartingLock() override;

  CString m_strDiameter;   // the combo's text
  PartingLockSpec m_spec;  // the data file read last
  CComboBox m_comboDiameter;
  // The datum point picked when the dialog opened (a copy), until OK or Cancel closes it.
  ProSelection m_pickedPoint = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void FreePoint();
  // The placement; false when it ended early (said), the window staying open.
  bool PlaceLocks();

  OkCancelBitmaps ok_cancel_;
};
