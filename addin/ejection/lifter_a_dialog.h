// Lifters of type A.
#pragma once

#include "common/modeless_dialog.h"

class CDlgLifterA : public CModelessDialog {
 public:
  enum { IDD = 2283 };
  explicit CDlgLifterA(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
