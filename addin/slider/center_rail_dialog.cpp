#include "slider/center_rail_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCenterRail, CModelessDialog)
END_MESSAGE_MAP()

CDlgCenterRail::CDlgCenterRail(CWnd* parent) : CModelessDialog(IDD, parent) {}
