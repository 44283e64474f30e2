#include "ejection/lifter_b_dialog.h"

BEGIN_MESSAGE_MAP(CDlgLifterB, CModelessDialog)
END_MESSAGE_MAP()

CDlgLifterB::CDlgLifterB(CWnd* parent) : CModelessDialog(IDD, parent) {}
