// Quilts copied into parts.
#pragma once

#include "common/modeless_dialog.h"

class CDlgQuiltClassify : public CModelessDialog {
 public:
  enum { IDD = 2320 };
  explicit CDlgQuiltClassify(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
