// Screws of the cavity or core inserts.
#pragma once

#include "common/modeless_dialog.h"

class CDlgCvCrScrewDF : public CModelessDialog {
 public:
  enum { IDD = 2215 };
  explicit CDlgCvCrScrewDF(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
