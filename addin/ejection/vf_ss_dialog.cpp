#include "ejection/vf_ss_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgVF_SS, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgVF_SS::CDlgVF_SS(CWnd* parent) : CDialog(IDD, parent) {}
