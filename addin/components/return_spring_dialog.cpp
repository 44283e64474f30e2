#include "components/return_spring_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgReturnSpring, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgReturnSpring::CDlgReturnSpring(CWnd* parent) : CDialog(IDD, parent) {}
