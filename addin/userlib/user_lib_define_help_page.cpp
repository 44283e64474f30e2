/*
 * Binds the dialog template to a class that handles no messages itself.
 */
#include "userlib/user_lib_define_help_page.h"

BEGIN_MESSAGE_MAP(CDlgUserLibDefineHelp, CDialog)
END_MESSAGE_MAP()

CDlgUserLibDefineHelp::CDlgUserLibDefineHelp(CWnd* parent) : CDialog(IDD, parent) {}
