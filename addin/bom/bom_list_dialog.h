// The bill of materials of the current assembly.
#pragma once

#include "mfc/mfc.h"

class CDlgBOMList : public CDialog {
 public:
  enum { IDD = 2230 };
  explicit CDlgBOMList(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
