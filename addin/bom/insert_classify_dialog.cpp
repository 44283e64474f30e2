#include "bom/insert_classify_dialog.h"

BEGIN_MESSAGE_MAP(CDlgInsertClassify, CModelessDialog)
END_MESSAGE_MAP()

CDlgInsertClassify::CDlgInsertClassify(CWnd* parent) : CModelessDialog(IDD, parent) {}
