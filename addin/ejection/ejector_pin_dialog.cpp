#include "ejection/ejector_pin_dialog.h"

#include "common/messages.h"

BEGIN_MESSAGE_MAP(CDlgEjectorPin, CModelessDialog)
END_MESSAGE_MAP()

CDlgEjectorPin::CDlgEjectorPin(CWnd* parent) : CModelessDialog(IDD, parent) {}

void CDlgEjectorPin::OnCancel() {
  DestroyWindow();
  ActivateCurrentWindow();
}
