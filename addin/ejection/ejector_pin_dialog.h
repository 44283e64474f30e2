// Ejector pins and sleeves at picked points.
#pragma once

#include "common/modeless_dialog.h"

class CDlgEjectorPin : public CModelessDialog {
 public:
  enum { IDD = 2188 };
  explicit CDlgEjectorPin(CWnd* parent = nullptr);

 protected:
  // Closing gives the focus back to the host's window, where the designer picks the
  // next points.
  void OnCancel() override;
  DECLARE_MESSAGE_MAP()
};
