// What the user library's two dialogs share: a modeless dialog whose pages stand on a tab
// control. The pages are made when the window opens and freed once when it goes, whichever
// way it closes (OK, Cancel, the close box); closing gives the host's window the focus back.
// The window opens docked at the right edge of the screen, 100 pixels down.
#pragma once

#include "common/modeless_dialog.h"

class CTabPagesDialog : public CModelessDialog {
 protected:
  CTabPagesDialog(UINT idd, CWnd* parent);

  // Destroys the pages' windows and frees them; nothing when they are gone already.
  virtual void FreePages() = 0;
  // Destroys the window (which frees the pages) and activates the host's window.
  void Close();
  // Every page stands 25 pixels down in the tab control's client area, as wide and as high
  // as that area (the tab control clips what reaches below it).
  static void PlacePage(const CTabCtrl& tab, CDialog* page);
  void DockAtRightEdge();

  void OnCancel() override;
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
