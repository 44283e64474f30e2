#include "components/tapered_lock_dialog.h"

BEGIN_MESSAGE_MAP(CDlgTaperedLock, CModelessDialog)
END_MESSAGE_MAP()

CDlgTaperedLock::CDlgTaperedLock(CWnd* parent) : CModelessDialog(IDD, parent) {}
