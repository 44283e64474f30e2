/*
 * Destroys the dialog's window on cancel and on close, where CDialog's own OnCancel would only
 * hide a modeless one.
 */
#include "common/modeless_dialog.h"

#include "common/dialog_handlers.h"

BEGIN_MESSAGE_MAP(CModelessDialog, CDialog)
  ON_WM_CLOSE()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
END_MESSAGE_MAP()

CModelessDialog::CModelessDialog(UINT idd, CWnd* parent) : CDialog(idd, parent) {}

void CModelessDialog::OnCancel() { DestroyWindow(); }

void CModelessDialog::OnClose() { DestroyWindow(); }
