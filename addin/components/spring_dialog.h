// Springs, defined new or redefined on a picked spring.
#pragma once

#include "common/modeless_dialog.h"

class CDlgSpring : public CModelessDialog {
 public:
  enum { IDD = 2225 };
  explicit CDlgSpring(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
