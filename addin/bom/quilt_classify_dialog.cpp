#include "bom/quilt_classify_dialog.h"

BEGIN_MESSAGE_MAP(CDlgQuiltClassify, CModelessDialog)
END_MESSAGE_MAP()

CDlgQuiltClassify::CDlgQuiltClassify(CWnd* parent) : CModelessDialog(IDD, parent) {}
