// Redefinition of placed ejector pins.
#pragma once

#include "common/modeless_dialog.h"

class CDlgEjPinRedefine : public CModelessDialog {
 public:
  enum { IDD = 2200 };
  explicit CDlgEjPinRedefine(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
