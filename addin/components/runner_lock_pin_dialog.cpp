#include "components/runner_lock_pin_dialog.h"

BEGIN_MESSAGE_MAP(CDlgRunnerLockPin, CModelessDialog)
END_MESSAGE_MAP()

CDlgRunnerLockPin::CDlgRunnerLockPin(CWnd* parent) : CModelessDialog(IDD, parent) {}
