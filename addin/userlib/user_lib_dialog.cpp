#include "userlib/user_lib_dialog.h"

BEGIN_MESSAGE_MAP(CDlgUserLib, CModelessDialog)
END_MESSAGE_MAP()

CDlgUserLib::CDlgUserLib(CWnd* parent) : CModelessDialog(IDD, parent) {}
