// Cooling channels with their fittings.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCoolingDF : public CModelessDialog {
 public:
  enum { IDD = 2201 };
  explicit CDlgCoolingDF(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
