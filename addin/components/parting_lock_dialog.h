// Nylon parting locks between the mold plates.
#pragma once

#include "common/modeless_dialog.h"

class CDlgPartingLock : public CModelessDialog {
 public:
  enum { IDD = 2219 };
  explicit CDlgPartingLock(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
