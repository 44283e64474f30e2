#include "components/pillar_dialog.h"

BEGIN_MESSAGE_MAP(CDlgPillar, CModelessDialog)
END_MESSAGE_MAP()

CDlgPillar::CDlgPillar(CWnd* parent) : CModelessDialog(IDD, parent) {}
