#include "ejection/ejector_redefine_dialog.h"

BEGIN_MESSAGE_MAP(CDlgEjPinRedefine, CModelessDialog)
END_MESSAGE_MAP()

CDlgEjPinRedefine::CDlgEjPinRedefine(CWnd* parent) : CModelessDialog(IDD, parent) {}
