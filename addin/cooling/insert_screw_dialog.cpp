#include "cooling/insert_screw_dialog.h"

BEGIN_MESSAGE_MAP(CDlgCvCrScrewDF, CModelessDialog)
END_MESSAGE_MAP()

CDlgCvCrScrewDF::CDlgCvCrScrewDF(CWnd* parent) : CModelessDialog(IDD, parent) {}
