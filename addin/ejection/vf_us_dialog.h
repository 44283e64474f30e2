// The DME VectorForm US lifter.
#pragma once

#include "mfc/mfc.h"

class CDlgVF_US : public CDialog {
 public:
  enum { IDD = 2295 };
  explicit CDlgVF_US(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
