// What the two tool dialogs that work in the mold's assembly share (insert classification and
// quilt copy): their opening on the current assembly or manufacturing model, and their
// closing (Cancel, Escape and the close box destroy the window and give the host its focus).
#pragma once

#include "common/modeless_dialog.h"
#include "toolkit/toolkit.h"

class CMoldToolDialog : public CModelessDialog {
 protected:
  CMoldToolDialog(UINT idd, CWnd* parent);

  // The mold's assembly for the opening: the current assembly (whose PARTPREFIX becomes the
  // project's when the project has none) or the assembly of the current manufacturing model
  // (*manufacturing set). When there is none the window is closed, after "没找到当前模型"
  // without a current model, silently (and the host given the focus) for another model.
  bool OpenOnMoldAssembly(ProMdl* assembly, bool* manufacturing);

  void OnCancel() override;
  afx_msg void OnClose();
  afx_msg void OnBnClickedCancel();
  DECLARE_MESSAGE_MAP()
};
