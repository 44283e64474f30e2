// Redefinition of a wear plate.
#pragma once

#include "common/modeless_dialog.h"

class CDlgWearPltReDF : public CModelessDialog {
 public:
  enum { IDD = 2277 };
  explicit CDlgWearPltReDF(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
