// How the mold base's plate and accessory dialogs are run: each opener, the definition
// dialog's buttons and the dialogs that open another one construct the dialog without a
// parent window on their own stack, in the module's resource state (so that its template
// and bitmaps are the module's), run it modally and destroy it when it closes. The result
// is not examined: a dialog writes the record itself on OK and puts back on Cancel what it
// wrote before.
#pragma once

#include "mfc/mfc.h"

template <class Dialog>
void RunSubDialog() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  Dialog dialog;
  dialog.DoModal();
}
