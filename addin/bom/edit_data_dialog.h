// An editor of data record files.
#pragma once

#include "mfc/mfc.h"

class CDlgEditData : public CDialog {
 public:
  enum { IDD = 2078 };
  explicit CDlgEditData(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
