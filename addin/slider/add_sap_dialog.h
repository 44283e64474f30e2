// Adjustment plates on a slider.
#pragma once

#include "common/modeless_dialog.h"

class CDlgAddSap : public CModelessDialog {
 public:
  enum { IDD = 2279 };
  explicit CDlgAddSap(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
