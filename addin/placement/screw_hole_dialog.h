// The diameter choice of Add Screw Hole, for a screw whose model does not carry its
// diameter: a list of the standard screw diameters; the chosen one is left in
// ScrewHoleDiameterChoice.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

// The diameter chosen in the dialog, as the text of its series entry; empty when nothing was
// chosen or the dialog was cancelled. Read only by Add Screw Hole.
extern CString ScrewHoleDiameterChoice;

class CDlgScrewHoleDia : public CDialog {
 public:
  enum { IDD = 2329 };
  explicit CDlgScrewHoleDia(CWnd* parent = nullptr);
  ~CDlgScrewHoleDia() override;

  CListBox m_DiameterList;  // 3026: the diameter series, in file order
  CString m_Diameter;       // 2398: the chosen diameter (read-only edit)

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnBnClickedOk();
  void OnBnClickedCancel();
  void OnLbnSelchangeDiameterList();

  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};

// Runs the dialog modally in the module's state; the answer is ScrewHoleDiameterChoice.
void RunScrewHoleDiaDialog();
