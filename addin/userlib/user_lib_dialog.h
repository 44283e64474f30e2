// A component of the user library placed into an assembly.
#pragma once

#include "common/modeless_dialog.h"

class CDlgUserLib : public CModelessDialog {
 public:
  enum { IDD = 2335 };
  explicit CDlgUserLib(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
