// Drawings created from templates.
#pragma once

#include "mfc/mfc.h"

class CDlgCreaceDrawing : public CDialog {
 public:
  enum { IDD = 2301 };
  explicit CDlgCreaceDrawing(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
