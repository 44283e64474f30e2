// The viewer of the operating instructions.
#pragma once

#include "mfc/mfc.h"

class CDlgOperatingRule : public CDialog {
 public:
  enum { IDD = 2235 };
  explicit CDlgOperatingRule(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
