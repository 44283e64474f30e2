// Balance plates beside a slider.
#pragma once

#include "common/modeless_dialog.h"

class CDlgBalancePlt : public CModelessDialog {
 public:
  enum { IDD = 2221 };
  explicit CDlgBalancePlt(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
