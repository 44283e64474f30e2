#include "components/hasco_latch_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgHASCOLatch, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgHASCOLatch::CDlgHASCOLatch(CWnd* parent) : CDialog(IDD, parent) {}
