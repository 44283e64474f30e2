#include "framework/operating_rule_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgOperatingRule, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_COMMAND(1, OnBnClickedClose)
END_MESSAGE_MAP()

CDlgOperatingRule::CDlgOperatingRule(CWnd* parent) : CDialog(IDD, parent) {}
