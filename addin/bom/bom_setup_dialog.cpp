#include "bom/bom_setup_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgBOMSetup, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgBOMSetup::CDlgBOMSetup(CWnd* parent) : CDialog(IDD, parent) {}
