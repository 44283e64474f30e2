// Parts sorted into the insert assemblies.
#pragma once

#include "common/modeless_dialog.h"

class CDlgInsertClassify : public CModelessDialog {
 public:
  enum { IDD = 2302 };
  explicit CDlgInsertClassify(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
