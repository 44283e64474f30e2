#include "components/cylinder_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCylinder, CModelessDialog)
END_MESSAGE_MAP()

CDlgCylinder::CDlgCylinder(CWnd* parent) : CModelessDialog(IDD, parent) {}
