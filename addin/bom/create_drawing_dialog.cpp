#include "bom/create_drawing_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CDlgCreaceDrawing, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CDlgCreaceDrawing::CDlgCreaceDrawing(CWnd* parent) : CDialog(IDD, parent) {}
