// The sprue bushing, chosen from the catalogue and placed under the locating ring.
#pragma once

#include "mfc/mfc.h"

class CDlgSprueBushing : public CDialog {
 public:
  enum { IDD = 2177 };
  explicit CDlgSprueBushing(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
