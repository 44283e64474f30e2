/*
 * Opens a tool window on the mold's assembly and leads every way of closing it into one handler. A
 * derived dialog calls OpenOnMoldAssembly from its OnInitDialog and must stop there on false,
 * because the window has been destroyed by then.
 */
#include "bom/mold_tool_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/project_params.h"
#include "common/project_settings.h"

BEGIN_MESSAGE_MAP(CMoldToolDialog, CModelessDialog)
  ON_WM_CLOSE()
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(2, &CMoldToolDialog::OnBnClickedCancel)
END_MESSAGE_MAP()

CMoldToolDialog::CMoldToolDialog(UINT idd, CWnd* parent) : CModelessDialog(idd, parent) {}

bool CMoldToolDialog::OpenOnMoldAssembly(ProMdl* assembly, bool* manufacturing) {
  ProMdl current = nullptr;
  if (!GetCurrentModel(&current)) {
    DestroyWindow();
    return false;
  }
  if (!MoldAssemblyOf(current, assembly, manufacturing)) {
    OnBnClickedCancel();
    return false;
  }
  // A prefix the project already has is kept, and a manufacturing model never supplies one.
  if (!*manufacturing && ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(*assembly);
  return true;
}

void CMoldToolDialog::OnBnClickedCancel() { CloseModelessAndActivate(this); }

void CMoldToolDialog::OnCancel() { OnBnClickedCancel(); }

void CMoldToolDialog::OnClose() { OnBnClickedCancel(); }
