// The bill-of-materials values of one model.
#pragma once

#include "mfc/mfc.h"

class CDlgBOMSetup : public CDialog {
 public:
  enum { IDD = 2231 };
  explicit CDlgBOMSetup(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
