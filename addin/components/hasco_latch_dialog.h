// The HASCO latch lock between two plates.
#pragma once

#include "mfc/mfc.h"

class CDlgHASCOLatch : public CDialog {
 public:
  enum { IDD = 2299 };
  explicit CDlgHASCOLatch(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
