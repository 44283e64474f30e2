// A spur or bevel gear, defined new or redefined.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCylinderGear : public CModelessDialog {
 public:
  enum { IDD = 2298 };
  explicit CDlgCylinderGear(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
