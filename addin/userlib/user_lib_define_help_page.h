// The definer's last page, "操作指引": the operating guide, fourteen lines of its template.
#pragma once

#include "mfc/mfc.h"

class CDlgUserLibDefineHelp : public CDialog {
 public:
  enum { IDD = 2355 };
  explicit CDlgUserLibDefineHelp(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
