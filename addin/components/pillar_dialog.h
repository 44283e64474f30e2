// Support pillars under the moving plate.
#pragma once

#include "common/modeless_dialog.h"

class CDlgPillar : public CModelessDialog {
 public:
  enum { IDD = 2222 };
  explicit CDlgPillar(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
