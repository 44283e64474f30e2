#include "userlib/user_lib_define_dialog.h"

BEGIN_MESSAGE_MAP(CDlgUserLibDefine, CModelessDialog)
END_MESSAGE_MAP()

CDlgUserLibDefine::CDlgUserLibDefine(CWnd* parent) : CModelessDialog(IDD, parent) {}
