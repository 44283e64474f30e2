#include "framework/project_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgProjectDF, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgProjectDF::CDlgProjectDF(CWnd* parent) : CDialog(IDD, parent) {}
