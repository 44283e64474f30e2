// The locating ring, chosen from the catalogue and placed on the top clamping plate.
#pragma once

#include "mfc/mfc.h"

class CDlgLocatingRing : public CDialog {
 public:
  enum { IDD = 2167 };
  explicit CDlgLocatingRing(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
