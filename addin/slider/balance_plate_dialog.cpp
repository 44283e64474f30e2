#include "slider/balance_plate_dialog.h"

BEGIN_MESSAGE_MAP(CDlgBalancePlt, CModelessDialog)
END_MESSAGE_MAP()

CDlgBalancePlt::CDlgBalancePlt(CWnd* parent) : CModelessDialog(IDD, parent) {}
