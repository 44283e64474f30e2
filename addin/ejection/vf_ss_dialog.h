// The DME VectorForm SS lifter.
#pragma once

#include "mfc/mfc.h"

class CDlgVF_SS : public CDialog {
 public:
  enum { IDD = 2293 };
  explicit CDlgVF_SS(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
