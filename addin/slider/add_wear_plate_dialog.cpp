#include "slider/add_wear_plate_dialog.h"

BEGIN_MESSAGE_MAP(CDlgAddWearPlt, CModelessDialog)
END_MESSAGE_MAP()

CDlgAddWearPlt::CDlgAddWearPlt(CWnd* parent) : CModelessDialog(IDD, parent) {}
