// Runner lock pins at picked points.
#pragma once

#include "common/modeless_dialog.h"

class CDlgRunnerLockPin : public CModelessDialog {
 public:
  enum { IDD = 2182 };
  explicit CDlgRunnerLockPin(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
