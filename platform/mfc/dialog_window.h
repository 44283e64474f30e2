// The dialog window class ("#32770"): its state, its default procedure's rules, and the
// building of a dialog window from its template. Internal to the headless UI.
//
// Journal entries (host::JournalKind::Dialog) written here and by CDialog:
//   opened 2332 "caption" (modal)        created 2188 "caption" (modeless)
//   closed 2332 "caption": IDOK          closed 2332 "caption": IDCANCEL (forced)
//   shown 2188 "caption"                 hidden 2188 "caption"
//   destroyed 2188 "caption"             no template 2332
#pragma once

#include <string>

#include "mfc/dialog_template.h"
#include "mfc/window_manager.h"

namespace mfc::detail {

struct DialogState : WindowState {
  int idd = 0;
  bool modal = false;
  bool ended = false;    // EndDialog was called
  INT_PTR result = 0;    // what EndDialog was given
  int def_id = 1;        // the default push button (IDOK when the template names none)
  const DialogTemplate* source = nullptr;
};

DialogState* DialogStateOf(HWND hwnd);

// Creates the dialog window from the template (its position, size and frame from the
// template's dialog units), routes it through dlg (when not null) and creates the
// controls in template order. WM_INITDIALOG is left to the caller. Null, with the reason
// in error, when a control's class is not registered.
HWND CreateDialogWindow(const DialogTemplate& tmpl, HWND owner, CWnd* dlg, bool modal, std::string* error);

// After WM_INITDIALOG: the focus goes to the first tab stop when the dialog asked for it.
void FocusFirstControl(HWND dialog);

// "2332 \"caption\"", for journal entries.
std::string DialogLabel(HWND dialog);
// A text in double quotes, with line ends and tabs written as \n, \r and \t.
std::string Quoted(const std::string& text);
// IDOK, IDCANCEL ... or the number.
std::string ResultName(INT_PTR result);
void JournalDialog(const std::string& text);

}  // namespace mfc::detail
