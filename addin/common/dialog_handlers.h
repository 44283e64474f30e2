// Message handlers shared by the dialogs of every subsystem: one body each, bound into
// the message maps of all their users.
#pragma once

#include "mfc/mfc.h"

// WM_MOVE: the dialog moves as usual, then the host's window is refreshed so that the
// moved dialog leaves no trace on the model view.
void OnMoveRefreshWindow(CWnd* dialog);

// BN_CLICKED of a "关闭" (close) button with id 1: the dialog's OK, which takes the data
// and ends a modal dialog.
void OnBnClickedClose(CWnd* dialog);
