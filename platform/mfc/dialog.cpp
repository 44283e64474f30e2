/*
 * Takes a dialog object from template look-up to its result. Both ways of opening find the
 * template, create the window, run WM_INITDIALOG through the message map and only then show it;
 * the modal way goes on into the designer's loop and destroys the window afterwards. Handlers may
 * end or destroy the dialog on the way, so the handle is kept in a local and tested again before
 * later steps use it.
 */
#include "mfc/dialog.h"

#include <cstdlib>

#include "mfc/designer.h"
#include "mfc/dialog_template.h"
#include "mfc/dialog_window.h"
#include "mfc/ui_faults.h"
#include "mfc/window_classes.h"

using mfc::detail::DialogLabel;
using mfc::detail::DialogStateOf;
using mfc::detail::JournalDialog;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

namespace {
// A template named by a number ("#2332" or "2332"), the only names templates have here.
UINT IdFromName(LPCTSTR name) {
  // "#2332" and "2332" both give 2332; null, or text with no leading number, gives 0.
  if (!name) return 0;
  if (*name == '#') ++name;
  return static_cast<UINT>(std::strtoul(name, nullptr, 10));
}
}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT idd, CWnd* parent) : m_nIDHelp(idd), m_pParentWnd(parent), m_nIDTemplate(idd) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent), m_nIDTemplate(IdFromName(templateName)) {}

void CDialog::InitDialogWindow() {
  // The handler may destroy the window, so the handle is saved first and the state looked up only
  // after the message. A nonzero answer from OnInitDialog asks for the default focus; FALSE leaves
  // the focus where the handler put it.
  const HWND hwnd = m_hWnd;
  const LRESULT focus = ::SendMessage(hwnd, WM_INITDIALOG, 0, 0);
  mfc::detail::DialogState* s = DialogStateOf(hwnd);
  if (focus && s && !s->ended) mfc::detail::FocusFirstControl(hwnd);
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) {
    mfc::RecordFault("DoModal on dialog " + std::to_string(m_nIDTemplate) + ", which is open already");
    return -1;
  }
  const mfc::DialogTemplate* tmpl = mfc::FindDialogTemplate(static_cast<int>(m_nIDTemplate));
  if (!tmpl) {
    JournalDialog("no template " + std::to_string(m_nIDTemplate));
    return -1;
  }
  const HWND previous_focus = ::GetFocus();
  // Without a parent object the innermost running modal dialog becomes the owner, so nested
  // dialogs stack.
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : mfc::detail::InnermostModal();
  std::string error;
  const HWND hwnd = mfc::detail::CreateDialogWindow(*tmpl, owner, this, true, &error);
  if (!hwnd) {
    JournalDialog("cannot open " + std::to_string(m_nIDTemplate) + ": " + error);
    mfc::RecordFault(error);
    return -1;
  }
  JournalDialog("opened " + DialogLabel(hwnd) + " (modal)");
  InitDialogWindow();
  // A dialog that OnInitDialog already ended is not shown, but still passes through the loop,
  // which supplies its result.
  if (mfc::detail::DialogState* s = DialogStateOf(hwnd); s && !s->ended) ::ShowWindow(hwnd, SW_SHOWNORMAL);
  const mfc::detail::ModalOutcome outcome = mfc::detail::RunModalLoop(hwnd);
  if (::IsWindow(hwnd)) {
    JournalDialog("closed " + DialogLabel(hwnd) + ": " + mfc::detail::ResultName(outcome.result) +
                  (outcome.forced ? " (forced)" : ""));
    ::ShowWindow(hwnd, SW_HIDE);
    ::DestroyWindow(hwnd);
  } else {
    // The window is gone here, so the journal names the dialog by its template number instead of
    // its label.
    JournalDialog("closed " + std::to_string(m_nIDTemplate) + ": destroyed by the dialog");
  }
  if (previous_focus && ::IsWindow(previous_focus)) ::SetFocus(previous_focus);
  return outcome.result;
}

BOOL CDialog::Create(UINT idd, CWnd* parent) {
  if (m_hWnd) {
    mfc::RecordFault("Create on dialog " + std::to_string(idd) + ", which is open already");
    return FALSE;
  }
  m_nIDTemplate = idd;
  // A help id set earlier is kept, and a null parent leaves the one given to the constructor in
  // force.
  if (m_nIDHelp == 0) m_nIDHelp = idd;
  if (parent) m_pParentWnd = parent;
  const mfc::DialogTemplate* tmpl = mfc::FindDialogTemplate(static_cast<int>(idd));
  if (!tmpl) {
    JournalDialog("no template " + std::to_string(idd));
    return FALSE;
  }
  std::string error;
  const HWND hwnd = mfc::detail::CreateDialogWindow(*tmpl, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, this,
                                                    false, &error);
  if (!hwnd) {
    JournalDialog("cannot create " + std::to_string(idd) + ": " + error);
    mfc::RecordFault(error);
    return FALSE;
  }
  // Child dialogs (pages) are left out of the journal.
  const bool page = (::GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) != 0;
  if (!page) JournalDialog("created " + DialogLabel(hwnd) + " (modeless)");
  InitDialogWindow();
  if (::IsWindow(hwnd) && (tmpl->style & WS_VISIBLE)) ::ShowWindow(hwnd, SW_SHOWNORMAL);
  // FALSE also when OnInitDialog destroyed the window, although creation itself succeeded.
  return ::IsWindow(hwnd);
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  return Create(IdFromName(templateName), parent);
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  // The template's initial list items first, then the members into the controls.
  if (mfc::detail::DialogState* s = DialogStateOf(m_hWnd); s && s->source) {
    for (const auto& item : s->source->items) {
      HWND control = ::GetDlgItem(m_hWnd, item.id);
      const UINT message = mfc::detail::HasClass(control, "ComboBox") ? CB_ADDSTRING : LB_ADDSTRING;
      ::SendMessage(control, message, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    }
  }
  // Runs after the items are added, so a member that selects a list entry finds it there.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange or validation leaves the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (!pMsg || !m_hWnd) return FALSE;
  // Lets through only WM_KEYDOWN, WM_KEYUP and WM_CHAR; mouse and system key messages go on to
  // normal dispatch.
  if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_CHAR) return FALSE;
  return ::IsDialogMessage(m_hWnd, pMsg);
}

void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }
