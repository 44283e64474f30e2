// The scripted designer acting on dialogs.
//
// Steps of kind host::StepKind::Dialog are carried out on the target dialog: the
// innermost running modal dialog, else the open modeless dialog chosen last by "focus",
// else the most recently created open modeless dialog. Verbs (arguments as written):
//   set <id> <text>         focus the edit (or combo box with an edit part) and type the text
//   select <id> <item>      choose an item of a list or combo box: its exact text or #n
//   dblclick <id> <item>    choose a list box item and double-click it
//   click <id>              press and release the mouse on the control
//   check <id> [on|off]     click a check box or radio button when its state differs
//   close                   WM_CLOSE to the dialog
//   key enter | key escape  the Enter and Escape keys, offered to PreTranslateMessage first;
//                           Enter presses the focused push button, else the default one
//                           (IDOK unless the template names another); Escape is Cancel
//   move <x> <y>            move the dialog on the screen
//   minimize | restore      the dialog's minimised state
//   focus <idd>             choose the open modeless dialog the next steps act on
// A control id may also be written IDOK or IDCANCEL. A step that cannot be carried out
// (no dialog, no such control, a disabled or hidden control, an item not in the list, a
// control of the wrong kind, an unknown verb) is a script failure (Script::Fail) and does
// nothing else. Posted messages are delivered after each step.
#pragma once

#include "host/script.h"
#include "mfc/handles.h"

namespace mfc {

// For the command-line host: a dialog step between commands, on an open modeless dialog.
// False when it failed (the script holds the error).
bool PerformDialogStep(const host::Step& step);

// Delivers posted messages and paints invalid windows; the host calls it after each
// command, as a message loop would run.
void PumpMessages();

// The dialog the next dialog step acts on, or null.
HWND DesignerTarget();

// A fresh UI: every window destroyed quietly (their objects detached), posted messages,
// focus, lockout and the designer's "focus" choice cleared.
void ResetUi();

}  // namespace mfc

namespace mfc::detail {

struct ModalOutcome {
  INT_PTR result = -1;
  bool forced = false;
};

// The modal loop of a dialog that is created, initialised and shown: steps until it ends.
ModalOutcome RunModalLoop(HWND dialog);
HWND InnermostModal();

}  // namespace mfc::detail
