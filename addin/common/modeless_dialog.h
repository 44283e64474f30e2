// A modeless dialog of a module-wide object: its cancel button (id 2) and its title-bar
// close destroy the window, so that its command can create the window again on the same
// object.
#pragma once

#include "mfc/mfc.h"

class CModelessDialog : public CDialog {
 public:
  CModelessDialog(UINT idd, CWnd* parent);

 protected:
  void OnCancel() override;
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};
