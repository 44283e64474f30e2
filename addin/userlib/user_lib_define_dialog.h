// The editor of user-library components.
#pragma once

#include "common/modeless_dialog.h"

class CDlgUserLibDefine : public CModelessDialog {
 public:
  enum { IDD = 2346 };
  explicit CDlgUserLibDefine(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
