#include "components/sprue_bushing_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgSprueBushing, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgSprueBushing::CDlgSprueBushing(CWnd* parent) : CDialog(IDD, parent) {}
