#include "components/spring_dialog.h"

BEGIN_MESSAGE_MAP(CDlgSpring, CModelessDialog)
END_MESSAGE_MAP()

CDlgSpring::CDlgSpring(CWnd* parent) : CModelessDialog(IDD, parent) {}
