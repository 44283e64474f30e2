// The about box.
#pragma once

#include "mfc/mfc.h"

class CDlgAboutHalvik : public CDialog {
 public:
  enum { IDD = 2233 };
  explicit CDlgAboutHalvik(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
