#include "components/parting_lock_dialog.h"

BEGIN_MESSAGE_MAP(CDlgPartingLock, CModelessDialog)
END_MESSAGE_MAP()

CDlgPartingLock::CDlgPartingLock(CWnd* parent) : CModelessDialog(IDD, parent) {}
