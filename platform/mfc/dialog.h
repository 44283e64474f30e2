// CDialog: a dialog bound to its template by IDD.
//
// DoModal creates the dialog and its controls from the registered template, sends
// WM_INITDIALOG (OnInitDialog), shows it and lets the scripted designer act on it step
// by step until a handler ends it (EndDialog); it returns what EndDialog was given, or -1
// when the template is missing or the dialog cannot be created. When the script has no
// dialog step for it, the designer cancels: the Escape key, then WM_CLOSE, then a forced
// end with IDCANCEL (journalled as forced).
//
// Create makes a modeless dialog; it stays until DestroyWindow (EndDialog only hides it),
// after which the same object can Create again.
#pragma once

#include "mfc/wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT idd, CWnd* parent = nullptr);
  explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

  virtual INT_PTR DoModal();
  using CWnd::Create;
  virtual BOOL Create(UINT idd, CWnd* parent = nullptr);
  BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void MapDialogRect(LPRECT rect) const;

  UINT m_nIDHelp = 0;
  LPCTSTR m_lpszTemplateName = nullptr;
  CWnd* m_pParentWnd = nullptr;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  UINT m_nIDTemplate = 0;

  DECLARE_MESSAGE_MAP()

 private:
  // Sends WM_INITDIALOG and puts the focus on the first control when asked to.
  void InitDialogWindow();
};
