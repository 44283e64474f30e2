// The project definition: name, part prefix, designer, customer.
#pragma once

#include "mfc/mfc.h"

class CDlgProjectDF : public CDialog {
 public:
  enum { IDD = 2332 };
  explicit CDlgProjectDF(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
