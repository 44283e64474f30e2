// The DME VectorForm JS lifter.
#pragma once

#include "mfc/mfc.h"

class CDlgVF_JS : public CDialog {
 public:
  enum { IDD = 2292 };
  explicit CDlgVF_JS(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
