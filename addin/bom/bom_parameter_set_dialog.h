// The bill-of-materials parameters of a part.
#pragma once

#include "common/modeless_dialog.h"

class CDlgBOMParameterSet : public CModelessDialog {
 public:
  enum { IDD = 2227 };
  explicit CDlgBOMParameterSet(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
