#include "components/locating_ring_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgLocatingRing, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgLocatingRing::CDlgLocatingRing(CWnd* parent) : CDialog(IDD, parent) {}
