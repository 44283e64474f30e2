// A slider with its locking block, rails, angular pin and holder.
#pragma once

#include "common/modeless_dialog.h"

class CDlgSliderA : public CModelessDialog {
 public:
  enum { IDD = 2237 };
  explicit CDlgSliderA(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
