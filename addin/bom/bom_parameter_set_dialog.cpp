#include "bom/bom_parameter_set_dialog.h"

BEGIN_MESSAGE_MAP(CDlgBOMParameterSet, CModelessDialog)
END_MESSAGE_MAP()

CDlgBOMParameterSet::CDlgBOMParameterSet(CWnd* parent) : CModelessDialog(IDD, parent) {}
