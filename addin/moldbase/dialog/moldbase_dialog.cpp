#include "moldbase/dialog/moldbase_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgMoldbase, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgMoldbase::CDlgMoldbase(CWnd* parent) : CDialog(IDD, parent) {}
