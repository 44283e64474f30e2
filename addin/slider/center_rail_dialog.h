// A center rail under a slider.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCenterRail : public CModelessDialog {
 public:
  enum { IDD = 2281 };
  explicit CDlgCenterRail(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
