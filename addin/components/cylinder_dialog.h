// A hydraulic cylinder, defined new or redefined.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCylinder : public CModelessDialog {
 public:
  enum { IDD = 2296 };
  explicit CDlgCylinder(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
