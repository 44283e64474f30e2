#include "cooling/common_screw_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCommonScrewDF, CModelessDialog)
END_MESSAGE_MAP()

CDlgCommonScrewDF::CDlgCommonScrewDF(CWnd* parent) : CModelessDialog(IDD, parent) {}
