// Message handlers shared by the dialogs of every subsystem: one body each, bound into
// the message maps of all their users.
#pragma once

#include "mfc/mfc.h"

// WM_MOVE: the dialog moves as usual, then the host's window is refreshed so that the
// moved dialog leaves no trace on the model view.
void OnMoveRefreshWindow(CWnd* dialog);

// WM_PAINT of 39 dialogs: the caption-bar logo (bitmap 2002), then the usual painting of
// the client area; a minimised dialog gets no logo.
void PaintCaptionLogo(CWnd* dialog);

// The logo itself: bitmap 2002 stretched into the caption bar at window position 6, 6, its
// size taken from the caption height h (int(h * 0.85) by int(h * 0.75)). For dialogs that
// paint more into their caption (the about box).
void DrawCaptionLogo(CWnd* dialog);

// WM_PAINT of a dialog with a preview: the caption logo, the preview stretched over its frame
// (DrawBitmapStretched), the usual painting; a minimised dialog only erases its icon's
// background.
void PaintWithPreview(CWnd* dialog, CWnd* frame, CBitmap* preview);

// The resource id of the caption logo.
constexpr UINT kCaptionLogoBitmap = 2002;

// The window's right edge on the screen's, its top 100 pixels down, above the others, its
// size kept: where the catalogue dialogs open.
void PlaceAtRightOfScreen(CWnd* dialog);

// BN_CLICKED of a "关闭" (close) button with id 1: the dialog's OK, which takes the data
// and ends a modal dialog.
void OnBnClickedClose(CWnd* dialog);

// Cancel, Escape and the close box of a modeless tool dialog: its window is destroyed (the
// module-wide object stays for the next run), then the host's window gets the focus back.
void CloseModelessAndActivate(CWnd* dialog);
