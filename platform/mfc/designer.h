// The scripted designer acting on dialogs.
//
// Steps of kind host::StepKind::Dialog are carried out on the target dialog: the
// innermost running modal dialog, else the open modeless dialog chosen last by "focus",
// else the most recently created open modeless dialog. Verbs (arguments as written):
//   set <id> <text>         focus the edit (or combo box with an edit part) and type the text
//   select <id> <item>      choose an item of a list or combo box: its exact text or #n;
//                           of a list view (the text of its first column, or #n) or a
//                           tab control (the tab's text, or #n) by a click on it; of a
//                           tree view by its path from a top item, "A/B/C" (a step may
//                           be #n), the items above it expanded first
//   dblclick <id> <item>    double-click an item of a list box, list view or tree view
//   click-cell <id> <row> <column>
//                           click the middle of a cell of a list view in report view:
//                           row as the item of select, column its header text, #n or n
//   expand <id> <path>      expand a tree view item (and the items above it) as its
//                           button does
//   click <id>              move the pointer onto the control, press and release the
//                           mouse there (through the capture, see SendMouse)
//   check <id> [on|off]     click a check box or radio button when its state differs
//   close                   WM_CLOSE to the dialog
//   key enter | key escape  the Enter and Escape keys, offered to PreTranslateMessage first;
//                           Enter presses the focused push button, else the default one
//                           (IDOK unless the template names another); Escape is Cancel
//   move <x> <y>            move the dialog on the screen
//   minimize | restore      the dialog's minimised state
//   focus <idd>             choose the open modeless dialog the next steps act on
//   mouse left|right <x> <y>
//                           move the pointer to that point of the screen and press and
//                           release the button there, on the window under the point
//                           (WindowFromPoint, window_api.h), which must be the dialog or a
//                           window inside it (a page, a control)
//   click-at left|right <x> <y>
//                           move the pointer to that point of the dialog's client area
//                           (pixels) and press and release the button there, on the
//                           control under it or on the dialog where no control takes the
//                           mouse (statics without SS_NOTIFY and group boxes let it through)
// and the verbs the host adds (SetDialogVerb). A control id may also be written IDOK or IDCANCEL. A step that cannot be carried out
// (no dialog, no such control, a disabled or hidden control, an item not in the list, a
// control of the wrong kind, an unknown verb) is a script failure (Script::Fail) and does
// nothing else. Posted messages are delivered after each step.
#pragma once

#include <functional>
#include <string>

#include "designer/script.h"
#include "mfc/handles.h"

namespace mfc {

// Mouse input as the designer gives it: the pointer is over the window `over`, at `point`
// in its client co-ordinates, and GetCursorPos answers that point of the screen. While a
// window holds the capture (SetCapture) the message goes to that window instead, the point in
// its client co-ordinates; otherwise to `over`.
void SendMouse(HWND over, UINT message, WPARAM keys, POINT point);

// A dialog verb the host adds (the command-line host's "svg"): called with the dialog the
// step acts on; false with a reason fails the step. A null handler removes the verb.
using DialogVerbHandler = std::function<bool(HWND dialog, const host::Step& step, std::string* error)>;
void SetDialogVerb(const std::string& verb, DialogVerbHandler handler);

// A control id as a step writes it: a whole decimal number from 0 that an int holds, or IDOK
// or IDCANCEL (any letter case). False for anything else, a number outside int included,
// which must not wrap round to another control, and a negative one (the id of the static
// texts that need none).
bool ParseControlId(const std::string& text, int* id);

// For the command-line host: a dialog step between commands, on an open modeless dialog.
// False when it failed (the script holds the error).
bool PerformDialogStep(const host::Step& step);

// Delivers posted messages and paints invalid windows; the host calls it after each
// command, as a message loop would run.
void PumpMessages();

// A control the designer typed into (`set`) is watched until it loses the focus: when its
// text is then not what was typed (its dialog changed it back or replaced it), the journal
// notes once "ID holds "shown", not the typed "typed"". Called when a control loses the
// focus or is destroyed (done: the watch ends) and when a step reads it (not done).
void CheckTypedText(HWND control, bool done);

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
