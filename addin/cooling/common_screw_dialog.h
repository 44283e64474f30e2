// Cap or flat screws at picked points.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCommonScrewDF : public CModelessDialog {
 public:
  enum { IDD = 2217 };
  explicit CDlgCommonScrewDF(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
