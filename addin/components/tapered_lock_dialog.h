// Tapered locks (interlocks) on the parting faces.
#pragma once

#include "common/modeless_dialog.h"

class CDlgTaperedLock : public CModelessDialog {
 public:
  enum { IDD = 2303 };
  explicit CDlgTaperedLock(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
