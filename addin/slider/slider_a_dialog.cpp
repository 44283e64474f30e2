#include "slider/slider_a_dialog.h"

BEGIN_MESSAGE_MAP(CDlgSliderA, CModelessDialog)
END_MESSAGE_MAP()

CDlgSliderA::CDlgSliderA(CWnd* parent) : CModelessDialog(IDD, parent) {}
