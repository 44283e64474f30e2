#include "components/wedge_dialog.h"

BEGIN_MESSAGE_MAP(CDlgWedge, CModelessDialog)
END_MESSAGE_MAP()

CDlgWedge::CDlgWedge(CWnd* parent) : CModelessDialog(IDD, parent) {}
