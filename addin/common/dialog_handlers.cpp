#include "common/dialog_handlers.h"

#include "common/messages.h"

void OnMoveRefreshWindow(CWnd* dialog) {
  dialog->Default();
  RefreshCurrentWindow();
}

void OnBnClickedClose(CWnd* dialog) {
  if (auto* d = dynamic_cast<CDialog*>(dialog)) d->OnOK();
}
