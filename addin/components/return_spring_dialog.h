// The return springs around the return pins.
#pragma once

#include "mfc/mfc.h"

class CDlgReturnSpring : public CDialog {
 public:
  enum { IDD = 2223 };
  explicit CDlgReturnSpring(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
