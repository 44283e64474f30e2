#include "slider/add_sap_dialog.h"

BEGIN_MESSAGE_MAP(CDlgAddSap, CModelessDialog)
END_MESSAGE_MAP()

CDlgAddSap::CDlgAddSap(CWnd* parent) : CModelessDialog(IDD, parent) {}
