// Wear plates on a slider.
#pragma once

#include "common/modeless_dialog.h"

class CDlgAddWearPlt : public CModelessDialog {
 public:
  enum { IDD = 2275 };
  explicit CDlgAddWearPlt(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
