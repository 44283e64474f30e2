// Lifters of type B.
#pragma once

#include "common/modeless_dialog.h"

class CDlgLifterB : public CModelessDialog {
 public:
  enum { IDD = 2290 };
  explicit CDlgLifterB(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
