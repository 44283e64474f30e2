// Wedges that press an insert into its pocket, horizontal or vertical.
#pragma once

#include "common/modeless_dialog.h"

class CDlgWedge : public CModelessDialog {
 public:
  enum { IDD = 2218 };
  explicit CDlgWedge(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
