#include "ejection/vf_js_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgVF_JS, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgVF_JS::CDlgVF_JS(CWnd* parent) : CDialog(IDD, parent) {}
