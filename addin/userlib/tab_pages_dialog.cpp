/*
 * Cancel and the close box both end in Close, whose DestroyWindow brings on WM_DESTROY, and that
 * is where the derived dialog's FreePages runs.
 */
#include "userlib/tab_pages_dialog.h"

#include "common/dialog_handlers.h"
#include "common/messages.h"

namespace {
constexpr int kPageTop = 25;
constexpr int kDockTop = 100;
}  // namespace

BEGIN_MESSAGE_MAP(CTabPagesDialog, CModelessDialog)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
END_MESSAGE_MAP()

CTabPagesDialog::CTabPagesDialog(UINT idd, CWnd* parent) : CModelessDialog(idd, parent) {}

void CTabPagesDialog::Close() {
  DestroyWindow();
  ActivateCurrentWindow();
}

void CTabPagesDialog::PlacePage(const CTabCtrl& tab, CDialog* page) {
  CRect client;
  tab.GetClientRect(&client);
  page->MoveWindow(client.left, client.top + kPageTop, client.Width(), client.Height());
}

void CTabPagesDialog::DockAtRightEdge() {
  CRect window;
  GetWindowRect(&window);
  // A 400-pixel window on a 1920-pixel screen gets its left edge at 1520.
  SetWindowPos(nullptr, GetSystemMetrics(SM_CXSCREEN) - window.Width(), kDockTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CTabPagesDialog::OnCancel() { Close(); }

void CTabPagesDialog::OnClose() { Close(); }

void CTabPagesDialog::OnDestroy() {
  // WM_DESTROY arrives before the child windows go, so the pages are still whole when FreePages
  // takes them down.
  FreePages();
  CModelessDialog::OnDestroy();
}
