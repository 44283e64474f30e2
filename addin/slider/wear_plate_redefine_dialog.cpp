#include "slider/wear_plate_redefine_dialog.h"

BEGIN_MESSAGE_MAP(CDlgWearPltReDF, CModelessDialog)
END_MESSAGE_MAP()

CDlgWearPltReDF::CDlgWearPltReDF(CWnd* parent) : CModelessDialog(IDD, parent) {}
