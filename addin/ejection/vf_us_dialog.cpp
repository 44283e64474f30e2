#include "ejection/vf_us_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgVF_US, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgVF_US::CDlgVF_US(CWnd* parent) : CDialog(IDD, parent) {}
