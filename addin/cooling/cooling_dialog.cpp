#include "cooling/cooling_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCoolingDF, CModelessDialog)
END_MESSAGE_MAP()

CDlgCoolingDF::CDlgCoolingDF(CWnd* parent) : CModelessDialog(IDD, parent) {}
