/*
 * Holds handler bodies that take the dialog as an argument, so that dialogs of different classes
 * can share them. The paint handlers draw into the caption first and then pass the message on
 * through Default, which paints the client area.
 */
#include "common/dialog_handlers.h"

#include "common/folder_lists.h"
#include "common/messages.h"

void OnMoveRefreshWindow(CWnd* dialog) {
  dialog->Default();
  RefreshCurrentWindow();
}

void OnBnClickedClose(CWnd* dialog) {
  if (auto* d = dynamic_cast<CDialog*>(dialog)) d->OnOK();
}

void DrawCaptionLogo(CWnd* dialog) {
  // A window DC reaches the caption, which a client DC does not; it has to be released at the end.
  CDC* window = dialog->GetWindowDC();
  if (!window) return;
  CBitmap logo;
  if (logo.LoadBitmap(kCaptionLogoBitmap)) {
    int width = 0, height = 0;
    GetBitmapSize(logo, &width, &height);
    CDC memory;
    memory.CreateCompatibleDC(window);
    CBitmap* previous = memory.SelectObject(&logo);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The casts cut off fractions: a caption height of 30 gives a logo of 25 by 22.
    window->StretchBlt(6, 6, static_cast<int>(caption * 0.85), static_cast<int>(caption * 0.75), &memory, 0, 0,
                       width, height, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
    // first.
    memory.SelectObject(previous);
    memory.DeleteDC();
    logo.DeleteObject();
  }
  dialog->ReleaseDC(window);
}

void PaintCaptionLogo(CWnd* dialog) {
  if (dialog->IsIconic()) {
    // Constructing the CPaintDC validates the update region; otherwise WM_PAINT would keep coming.
    CPaintDC paint(dialog);
    dialog->SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.GetSafeHdc()));
    return;
  }
  DrawCaptionLogo(dialog);
  // No CPaintDC is opened on this path, because the default painting needs the update region still
  // pending.
  dialog->Default();
}

void PlaceAtRightOfScreen(CWnd* dialog) {
  CRect frame;
  dialog->GetWindowRect(&frame);
  dialog->SetWindowPos(&CWnd::wndTop, GetSystemMetrics(SM_CXSCREEN) - frame.Width(), 100, 0, 0, SWP_NOSIZE);
}

void PaintWithPreview(CWnd* dialog, CWnd* frame, CBitmap* preview) {
  if (dialog->IsIconic()) {
    PaintCaptionLogo(dialog);
    return;
  }
  DrawCaptionLogo(dialog);
  DrawBitmapStretched(frame, *preview);
  dialog->Default();
}

void CloseModelessAndActivate(CWnd* dialog) {
  dialog->DestroyWindow();
  ActivateCurrentWindow();
}
