// How a modal dialog is run, by a menu command, by a button of another dialog or by a
// placement tool: constructed without a parent window on the caller's stack, in the
// module's resource state (so that its template and bitmaps are the module's), run, and
// destroyed when it closes. The result is not examined: a dialog does its work itself on OK
// (the mold base's dialogs write the record, and put back on Cancel what they wrote before).
#pragma once

#include "mfc/mfc.h"

template <class Dialog>
void RunModalDialog() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  Dialog dialog;
  dialog.DoModal();
}
