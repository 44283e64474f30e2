#include "ejection/lifter_a_dialog.h"

BEGIN_MESSAGE_MAP(CDlgLifterA, CModelessDialog)
END_MESSAGE_MAP()

CDlgLifterA::CDlgLifterA(CWnd* parent) : CModelessDialog(IDD, parent) {}
