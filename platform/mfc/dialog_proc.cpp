// The dialog window class: DefDlgProc, EndDialog, IsDialogMessage and the journal of
// modeless dialogs being shown, hidden and destroyed.
#include <algorithm>

#include "designer/designer.h"
#include "mfc/dialog_window.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/wnd.h"
#include "win32/encoding.h"

namespace mfc::detail {

// The class name Win32 gives its dialogs. CreateDialogWindow passes it to NewWindow, so
// RegisterDialogClass must have run before a dialog is created.
const char kDialogClass[] = "#32770";

// DialogDefProc, EndDialog and IsDialogMessageA take a null result to mean "not a dialog" and back
// out, so a handle that Find does not know ends there too.
DialogState* DialogStateOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->StateAs<DialogState>() : nullptr;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ResultName(INT_PTR result) {
  switch (result) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDABORT: return "IDABORT";
    case IDRETRY: return "IDRETRY";
    case IDIGNORE: return "IDIGNORE";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
    default: return std::to_string(result);
  }
}

std::string DialogLabel(HWND dialog) {
  Window* w = Find(dialog);
  DialogState* s = DialogStateOf(dialog);
  if (!w || !s) return "?";
  return std::to_string(s->idd) + " " + Quoted(w->text);
}

void JournalDialog(const std::string& text) { host::TheJournal().Add(host::JournalKind::Dialog, text); }

namespace {

// Only modeless dialogs are journaled here. A modal one is skipped, and nothing is written while
// Quiet() holds.
void OnDialogShow(Window& w, bool shown) {
  DialogState* s = w.StateAs<DialogState>();
  if (!s || s->modal || Quiet()) return;
  JournalDialog((shown ? "shown " : "hidden ") + DialogLabel(w.hwnd));
}

// Whether to stay silent comes in as an argument here, not from Quiet(). Child windows are skipped
// as well, so a page inside another dialog leaves no "destroyed" entry.
void OnDialogDestroy(Window& w, bool quiet) {
  DialogState* s = w.StateAs<DialogState>();
  if (!s || s->modal || quiet || w.IsChild()) return;
  JournalDialog("destroyed " + DialogLabel(w.hwnd));
}

std::unique_ptr<WindowState> MakeDialogState() { return std::make_unique<DialogState>(); }

}  // namespace

// Ties the class name to its procedure, its state factory and the two journal hooks. The factory
// is what gives a new dialog window the DialogState that DialogStateOf looks for.
void RegisterDialogClass() {
  WindowClass cls;
  cls.name = kDialogClass;
  cls.proc = &DialogDefProc;
  cls.make_state = &MakeDialogState;
  cls.on_show = &OnDialogShow;
  cls.on_destroy = &OnDialogDestroy;
  RegisterWindowClass(cls);
}

LRESULT DialogDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* s = DialogStateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE: {
      // As the Escape key: the Cancel command, unless a Cancel button is there but disabled.
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
      }
      // Posted, not sent, so WM_CLOSE returns before the Cancel handler runs. Without a Cancel
      // button the lParam is 0 and the command still goes out.
      PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID:
      // The id travels in the low word and DC_HASDEFID in the high word; IsDialogMessageA takes
      // them apart again when Enter is pressed.
      return MAKELONG(static_cast<WORD>(s->def_id), static_cast<WORD>(DC_HASDEFID));
    case DM_SETDEFID:
      s->def_id = static_cast<int>(wParam);
      return TRUE;
    case WM_INITDIALOG:
      return TRUE;
    case WM_SETFOCUS:
      if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
      return 0;
    case WM_NEXTDLGCTL: {
      // A non-zero low word of lParam means wParam is the window to focus. Otherwise wParam is a
      // direction: zero for the next tab stop, non-zero for the previous one, counted from the
      // current focus.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0 ? TRUE : FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Builds in a fixed order: check the classes, work out the rectangle, create the frame, fill its
// state, attach dlg, send WM_CREATE, then create the controls. The state is filled before any
// message is sent, so handlers already find the id, the modal flag and the default button.
HWND CreateDialogWindow(const DialogTemplate& tmpl, HWND owner, CWnd* dlg, bool modal, std::string* error) {
  // Check every class first, so that nothing is created for a template that cannot be.
  for (const auto& control : tmpl.controls) {
    if (!FindWindowClass(control.class_name)) {
      if (error) *error = "control " + std::to_string(control.id) + " of dialog " + std::to_string(tmpl.id) +
                          " has the unknown window class \"" + control.class_name + "\"";
      return nullptr;
    }
  }
  // A template with WS_CHILD makes a child dialog (a page inside another dialog) when it
  // is created modeless with a parent; everything else is a top-level popup.
  const bool child = !modal && (tmpl.style & WS_CHILD) && Find(owner);
  // With the base units 6 and 13, a template of 240 by 160 units gives a client area of 240 * 6 /
  // 4 = 360 by 160 * 13 / 8 = 260 pixels.
  CRect client(0, 0, tmpl.cx, tmpl.cy);
  MapDialogRect(nullptr, &client);
  CRect position(tmpl.x, tmpl.y, tmpl.x, tmpl.y);
  MapDialogRect(nullptr, &position);
  // WS_VISIBLE is taken out either way, so the window starts hidden and showing it is a separate
  // step. WS_CHILD and WS_POPUP exclude each other, so setting one clears the other.
  const DWORD style = child ? (tmpl.style & ~(WS_VISIBLE | WS_POPUP)) | WS_CHILD
                            : (tmpl.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
  // The window rectangle: the client area inside the frame.
  Window probe;
  // The frame size is needed before the real window exists, so a temporary Window carries just the
  // two styles to FrameInsets.
  probe.style = style;
  probe.ex_style = tmpl.ex_style;
  const CRect insets = FrameInsets(probe);
  const int width = client.Width() + insets.left + insets.right;
  const int height = client.Height() + insets.top + insets.bottom;
  int x = position.left, y = position.top;
  // DS_CENTER wins over a position in the template. A child dialog is never centred; it keeps its
  // mapped position.
  if (!child && ((tmpl.style & DS_CENTER) || (tmpl.x == 0 && tmpl.y == 0))) {  // MFC centres a dialog at 0, 0
    x = (kScreenWidth - width) / 2;
    y = (kScreenHeight - height) / 2;
  }
  const HWND hwnd = NewWindow(kDialogClass, tmpl.caption, style, tmpl.ex_style, CRect(x, y, x + width, y + height),
                              owner, 0);
  if (!hwnd) {
    if (error) *error = "the dialog window class is not registered";
    return nullptr;
  }
  DialogState* s = DialogStateOf(hwnd);
  s->idd = tmpl.id;
  s->modal = modal;
  // Only the address is kept, so the template has to outlive every use of source;
  // UnregisterDialogTemplate would leave it dangling.
  s->source = &tmpl;
  // The first DEFPUSHBUTTON in template order wins. The type is compared under BS_TYPEMASK because
  // button types are numbers, not separate bits. With no match def_id keeps its initial 1, IDOK.
  for (const auto& control : tmpl.controls)
    if (win32::EqualsNoCase(control.class_name, "Button") && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      s->def_id = control.id;
      break;
    }
  // Attached before SendCreate, so that dlg already receives WM_CREATE and whatever the controls
  // send while they are created.
  if (dlg && !dlg->SubclassWindow(hwnd)) {
    DestroyQuietly(hwnd);
    if (error) *error = "the dialog object is attached to another window";
    return nullptr;
  }
  if (!SendCreate(hwnd, nullptr)) {
    if (error) *error = "the dialog refused to be created (WM_CREATE)";
    return nullptr;
  }
  for (const auto& control : tmpl.controls) {
    CRect r(control.x, control.y, control.x + control.cx, control.y + control.cy);
    MapDialogRect(hwnd, &r);
    const HWND child = NewWindow(control.class_name, control.text, control.style, control.ex_style, r, hwnd,
                                 control.id);
    if (!child || !SendCreate(child, nullptr)) {
      DestroyQuietly(hwnd);
      if (error) *error = "control " + std::to_string(control.id) + " of dialog " + std::to_string(tmpl.id) +
                          " could not be created";
      return nullptr;
    }
  }
  SendMessage(hwnd, WM_SETFONT, 0, 0);
  return hwnd;
}

void FocusFirstControl(HWND dialog) {
  Window* w = Find(dialog);
  if (!w || w->IsChild()) return;  // a page inside another dialog leaves the focus where it is
  if (HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE)) SetFocus(first);
}

}  // namespace mfc::detail

using mfc::detail::DialogStateOf;
using mfc::detail::Find;

// Records the outcome and destroys nothing: a modal dialog stays as it is with ended set, and a
// second call replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  mfc::detail::DialogState* s = DialogStateOf(dialog);
  if (!s) return FALSE;
  s->ended = true;
  s->result = result;
  if (!s->modal) ShowWindow(dialog, SW_HIDE);  // a modeless dialog is only hidden
  return TRUE;
}

// TRUE means the key was used up and the caller must not dispatch the message. Only WM_KEYDOWN for
// the dialog or a window inside it is looked at; everything else is left to the caller.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!msg || !DialogStateOf(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message != WM_KEYDOWN) return FALSE;
  HWND focus = GetFocus();
  // A focus outside this dialog counts as none, so Enter goes straight to the default button.
  if (focus != dialog && !IsChild(dialog, focus)) focus = nullptr;
  switch (msg->wParam) {
    case VK_RETURN: {
      if (focus) {
        // The focused control is asked first. EditProc, for one, answers DLGC_WANTALLKEYS for a
        // multiline edit with ES_WANTRETURN.
        const UINT code = static_cast<UINT>(SendMessage(focus, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(msg)));
        if (code & DLGC_WANTALLKEYS) {
          // The key press is consumed here, so the character is delivered by hand; EditProc turns
          // it into a line break.
          SendMessage(focus, WM_CHAR, '\r', 0);
          return TRUE;
        }
        // A focused push button takes Enter itself, whether or not it is the default. A disabled
        // one swallows the key.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
          if (IsWindowEnabled(focus))
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), reinterpret_cast<LPARAM>(focus));
          return TRUE;
        }
      }
      const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
      // The cast to short restores the sign lost in the 16-bit word: id -1 comes back as 0xFFFF
      // and becomes -1 again, not 65535.
      const int id = HIWORD(def) == DC_HASDEFID ? static_cast<short>(LOWORD(def)) : IDOK;
      HWND button = GetDlgItem(dialog, id);
      if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return TRUE;
      }
      // Sent even when the dialog has no control with this id; the button handle is then null.
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    case VK_ESCAPE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return TRUE;
      }
      // The same rule as for WM_CLOSE in DialogDefProc, but sent, so the handler has finished when
      // this function returns.
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return TRUE;
    }
    case VK_TAB: {
      if (HWND next = GetNextDlgTabItem(dialog, focus, FALSE)) SetFocus(next);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) { return IsDialogMessageA(dialog, msg); }
