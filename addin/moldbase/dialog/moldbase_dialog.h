// The mold-base definition: gate type, suppliers, size and type, with a scaled preview.
#pragma once

#include "mfc/mfc.h"

class CDlgMoldbase : public CDialog {
 public:
  enum { IDD = 2003 };
  explicit CDlgMoldbase(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
