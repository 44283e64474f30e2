#include "components/cylinder_gear_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCylinderGear, CModelessDialog)
END_MESSAGE_MAP()

CDlgCylinderGear::CDlgCylinderGear(CWnd* parent) : CModelessDialog(IDD, parent) {}
