#include "mfc/designer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "mfc/common_controls_detail.h"
#include "mfc/dialog_window.h"
#include "mfc/inspect.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/wnd.h"
#include "win32/encoding.h"

namespace mfc {
namespace {

using detail::DialogStateOf;
using detail::HasClass;

struct DesignerState {
  std::vector<HWND> modal;  // running modal dialogs, innermost last
  HWND chosen = nullptr;    // the modeless dialog "focus" chose
  // Controls the designer typed into, with the text typed, until they lose the focus: a
  // dialog that changes the text back or replaces it then is told in the journal.
  std::map<HWND, std::string> typed;
};

DesignerState& D() {
  static auto* state = new DesignerState;
  return *state;
}

// Verbs the host adds (SetDialogVerb), by lower-case name.
std::map<std::string, DialogVerbHandler>& Verbs() {
  static auto* verbs = new std::map<std::string, DialogVerbHandler>;
  return *verbs;
}

bool IsOpenModeless(HWND hwnd) {
  detail::DialogState* s = DialogStateOf(hwnd);
  return s && !s->modal && ::IsWindowVisible(hwnd) && !(::GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD);
}

std::string Label(HWND dialog) {
  detail::DialogState* s = DialogStateOf(dialog);
  return "dialog " + std::to_string(s ? s->idd : 0);
}

// A whole decimal number that an int holds; anything else (a number outside int
// included, which must not wrap round to another control or item) is no number.
bool ParseNumber(const std::string& text, int* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

// The list views shown in report view (whose cells `click-cell` clicks) in a dialog and the
// pages shown in it, by id.
void ReportListViews(HWND parent, std::vector<int>* ids) {
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(c)) continue;
    if (HasClass(c, WC_LISTVIEW)) {
      if ((static_cast<DWORD>(::GetWindowLongPtr(c, GWL_STYLE)) & LVS_TYPEMASK) == LVS_REPORT)
        ids->push_back(::GetDlgCtrlID(c));
    } else {
      ReportListViews(c, ids);  // a page, or a tab control that holds one
    }
  }
}

// How a list's cell is edited, for a designer who typed into the list or into the hidden edit
// box a cell opens: "" when the dialog has no list view in report view.
std::string CellEditHint(HWND dialog, int edit_id) {
  std::vector<int> lists;
  ReportListViews(dialog, &lists);
  if (lists.empty()) return "";
  std::string which;
  for (size_t i = 0; i < lists.size(); ++i)
    which += (i == 0 ? "" : i + 1 == lists.size() ? " or " : ", ") + std::to_string(lists[i]);
  const std::string edit = edit_id > 0 ? std::to_string(edit_id) : "EDIT";
  return " (a list's cell is edited in an edit box its click opens: click-cell " +
         (lists.size() == 1 ? which : "LIST") + " ROW COLUMN, then set " + edit + " TEXT" +
         (lists.size() == 1 ? "" : "; LIST is " + which) + ")";
}

// A step being carried out; Fail() reports it once and marks the step failed.
struct Action {
  const host::Step& step;
  HWND dialog = nullptr;
  bool failed = false;

  void Fail(const std::string& message) {
    if (!failed) host::TheScript().Fail(step, message);
    failed = true;
  }

  // The control the step names, when the designer can act on it.
  HWND Control(size_t arg) {
    int id = 0;
    if (!ParseControlId(step.Arg(arg), &id)) {
      Fail("\"" + step.verb + "\" needs a control id, found \"" + step.Arg(arg) + "\"");
      return nullptr;
    }
    HWND control = FindDialogControl(dialog, id);
    const std::string name = "control " + std::to_string(id) + " of " + Label(dialog);
    if (!control) {
      Fail(Label(dialog) + " has no control " + std::to_string(id) + detail::ControlsHint(dialog, id));
    } else if (::IsIconic(dialog)) {
      Fail(Label(dialog) + " is minimised");
    } else if (!::IsWindowVisible(control)) {
      Fail(name + " is hidden" + (HasClass(control, "Edit") ? CellEditHint(dialog, id) : std::string()));
    } else if (!detail::IsReallyEnabled(control)) {
      Fail(name + " is disabled");
    } else {
      return control;
    }
    return nullptr;
  }

  // A step of the common controls reports "" when it was carried out.
  void Report(const std::string& failure) {
    if (!failure.empty()) Fail(failure);
  }
  std::string Name(const char* kind, HWND control) const {
    return std::string(kind) + " " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(dialog);
  }

  void WrongKind(HWND control, const char* expected) {
    Fail("control " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(dialog) + " is not " + expected);
  }
};

void Focus(HWND control) {
  if (::GetFocus() != control) ::SetFocus(control);
}

// The index of the item the step names (its exact text, or #n); -1 when it is not there.
int FindItem(HWND control, bool combo, const std::string& item) {
  const int count = static_cast<int>(::SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT));
  if (item.size() > 1 && item[0] == '#') {
    int index = -1;
    if (ParseNumber(item.substr(1), &index) && index >= 0 && index < count) return index;
    return -1;
  }
  for (int i = 0; i < count; ++i)
    if (detail::ListItemText(control, combo, i) == item) return i;
  return -1;
}

// A key pressed in the dialog: offered to PreTranslateMessage from the focused control up
// to the dialog (as MFC's message loop does), then handled by the dialog manager.
void PressKey(HWND dialog, UINT key) {
  MSG msg;
  const HWND focus = ::GetFocus();
  msg.hwnd = (focus == dialog || ::IsChild(dialog, focus)) ? focus : dialog;
  msg.message = WM_KEYDOWN;
  msg.wParam = key;
  bool any_cwnd = false;
  for (HWND hwnd = msg.hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd)) {
      any_cwnd = true;
      if (wnd->PreTranslateMessage(&msg)) return;
    }
    if (hwnd == dialog) break;
  }
  if (!::IsWindow(msg.hwnd)) return;
  if (!any_cwnd && ::IsDialogMessage(dialog, &msg)) return;
  ::SendMessage(msg.hwnd, WM_KEYDOWN, key, 0);
}

// What the list holds, for a step that named an item it lacks.
std::string ItemsHint(HWND control, const std::string& item) {
  return detail::ItemsHint(item, detail::ItemNames(control), "list " + std::to_string(::GetDlgCtrlID(control)));
}

void SelectListItem(Action& a, HWND control, bool double_click) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(control, GWL_STYLE));
  if (style & LBS_NOSEL) return a.Fail("list " + std::to_string(::GetDlgCtrlID(control)) + " allows no selection");
  const int index = FindItem(control, false, a.step.Arg(1));
  if (index < 0)
    return a.Fail("list " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog) + " has no item \"" +
                  a.step.Arg(1) + "\"" + ItemsHint(control, a.step.Arg(1)));
  Focus(control);
  if (!::IsWindow(control)) return;
  if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
    ::SendMessage(control, LB_SETSEL, FALSE, -1);
    ::SendMessage(control, LB_SETSEL, TRUE, index);
  } else {
    ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index));
  }
  if (style & LBS_NOTIFY) detail::NotifyParent(control, LBN_SELCHANGE);
  if (double_click && ::IsWindow(control) && (style & LBS_NOTIFY)) detail::NotifyParent(control, LBN_DBLCLK);
}

void SelectComboItem(Action& a, HWND control) {
  const bool drops = (::GetWindowLongPtr(control, GWL_STYLE) & CBS_TYPEMASK) != CBS_SIMPLE;
  Focus(control);
  if (!::IsWindow(control)) return;
  int index = FindItem(control, true, a.step.Arg(1));
  if (drops) {
    // The designer opens the list first; a handler may fill it on CBN_DROPDOWN.
    ::SendMessage(control, CB_SHOWDROPDOWN, TRUE);
    if (!::IsWindow(control)) return;
    index = FindItem(control, true, a.step.Arg(1));
  }
  if (index < 0) {
    if (drops) ::SendMessage(control, CB_SHOWDROPDOWN, FALSE);
    return a.Fail("combo box " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog) +
                  " has no item \"" + a.step.Arg(1) + "\"" + ItemsHint(control, a.step.Arg(1)));
  }
  ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index));
  detail::NotifyParent(control, CBN_SELCHANGE);
  if (::IsWindow(control)) detail::NotifyParent(control, CBN_SELENDOK);
  if (drops && ::IsWindow(control)) ::SendMessage(control, CB_SHOWDROPDOWN, FALSE);
}

// The pointer moves onto the middle of the control, then the left button goes down and up.
void Click(HWND control) {
  RECT client;
  ::GetClientRect(control, &client);
  const POINT at{client.right / 2, client.bottom / 2};
  SendMouse(control, WM_MOUSEMOVE, 0, at);
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONUP, 0, at);
}

// A modal dialog whose OK the designer pressed and that is still running refused it (a value
// it checks, a pick it wants first): the designer is told, or the next step of another kind
// would cancel the dialog with nothing said. `said` is whether the click showed a message
// (in the message area or in a box), which says why.
void NoteRefusedOk(HWND dialog, bool said) {
  detail::PumpMessages();
  const detail::DialogState* s = ::IsWindow(dialog) ? detail::DialogStateOf(dialog) : nullptr;
  if (!s || !s->modal || s->ended) return;
  host::TheJournal().Add(host::JournalKind::Note, std::string("OK was refused, the dialog is still open") +
                                                      (said ? " (the message said why)" : ""));
}

// What the journal holds of messages and message boxes: their count before a step, to know
// whether the step showed one.
size_t MessagesShown() {
  const host::Journal& j = host::TheJournal();
  return j.CountOf(host::JournalKind::Message) + j.CountOf(host::JournalKind::MessageBox);
}

std::string WindowTextOf(HWND hwnd) {
  const int n = ::GetWindowTextLength(hwnd);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  text.resize(static_cast<size_t>(::GetWindowText(hwnd, text.data(), n + 1)));
  return text;
}

// The designer typed `text` into the control: a handler that heard the keys may have made
// it something else already; otherwise it is watched until the control loses the focus.
void WatchTyped(HWND control, const std::string& text) {
  if (!::IsWindow(control)) return;
  D().typed[control] = text;
  CheckTypedText(control, false);
}

void DoSet(Action& a) {
  HWND control = a.Control(0);
  if (!control) return;
  std::string text = a.step.Arg(1);
  if (HasClass(control, "ComboBox")) {
    if (!detail::ComboBoxHasEdit(control))
      return a.Fail("combo box " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog) +
                    " is a drop-down list: choose an item with select");
    Focus(control);
    if (!::IsWindow(control)) return;
    detail::TypeIntoComboBox(control, text);
    return WatchTyped(control, text);
  }
  if (HasClass(control, WC_LISTVIEW))
    return a.Fail("control " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog) +
                  " is a list view, not an edit box" + CellEditHint(a.dialog, 0));
  if (!HasClass(control, "Edit")) return a.WrongKind(control, "an edit box");
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(control, GWL_STYLE));
  const std::string name = "edit " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog);
  if (style & ES_READONLY) return a.Fail(name + " is read-only");
  if ((style & ES_NUMBER) && text.find_first_not_of("0123456789") != std::string::npos)
    return a.Fail(name + " takes digits only");
  const int limit = static_cast<int>(::SendMessage(control, EM_GETLIMITTEXT));
  if (detail::CodePageLength(text) > limit)
    return a.Fail(name + " takes at most " + std::to_string(limit) + " characters");
  if (style & ES_UPPERCASE) text = win32::AsciiUpper(text);
  if (style & ES_LOWERCASE) text = win32::AsciiLower(text);
  Focus(control);
  if (!::IsWindow(control)) return;
  // Key by key, as the designer types: the whole text selected, then each character
  // replaces the selection (the first one replaces the old text), each reported by
  // EN_CHANGE; an empty text is the old one deleted.
  ::SendMessage(control, EM_SETSEL, 0, -1);
  if (text.empty()) {
    if (::GetWindowTextLength(control) > 0) ::SendMessage(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
    return WatchTyped(control, text);
  }
  for (size_t at = 0; at < text.size() && ::IsWindow(control);) {
    size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const std::string key = text.substr(at, next - at);
    ::SendMessage(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(key.c_str()));
    at = next;
  }
  WatchTyped(control, text);
}

void DoSelect(Action& a, bool double_click) {
  HWND control = a.Control(0);
  if (!control) return;
  if (HasClass(control, "ListBox")) return SelectListItem(a, control, double_click);
  if (HasClass(control, "ComboBox") && !double_click) return SelectComboItem(a, control);
  const std::string item = a.step.Arg(1);
  if (HasClass(control, WC_LISTVIEW))
    return a.Report(detail::DesignerSelectInListView(control, item, double_click, a.Name("list view", control)));
  if (HasClass(control, WC_TREEVIEW))
    return a.Report(detail::DesignerSelectInTree(control, item, double_click, a.Name("tree view", control)));
  if (HasClass(control, WC_TABCONTROL) && !double_click)
    return a.Report(detail::DesignerSelectTab(control, item, a.Name("tab control", control)));
  a.WrongKind(control, double_click ? "a list box, a list view or a tree view"
                                    : "a list box, a combo box, a list view, a tree view or a tab control");
}

void DoClickCell(Action& a) {
  HWND control = a.Control(0);
  if (!control) return;
  if (!HasClass(control, WC_LISTVIEW)) return a.WrongKind(control, "a list view");
  a.Report(detail::DesignerClickListViewCell(control, a.step.Arg(1), a.step.Arg(2), a.Name("list view", control)));
}

void DoExpand(Action& a) {
  HWND control = a.Control(0);
  if (!control) return;
  if (!HasClass(control, WC_TREEVIEW)) return a.WrongKind(control, "a tree view");
  a.Report(detail::DesignerExpandInTree(control, a.step.Arg(1), a.Name("tree view", control)));
}

void DoCheck(Action& a) {
  HWND control = a.Control(0);
  if (!control) return;
  const UINT type = static_cast<UINT>(::GetWindowLongPtr(control, GWL_STYLE)) & BS_TYPEMASK;
  const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  const bool check_box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
  if (!HasClass(control, "Button") || (!radio && !check_box))
    return a.WrongKind(control, "a check box or a radio button");
  const std::string want = a.step.Arg(1).empty() ? "on" : win32::AsciiLower(a.step.Arg(1));
  if (want != "on" && want != "off") return a.Fail("check takes on or off, found \"" + a.step.Arg(1) + "\"");
  const LRESULT target = want == "on" ? BST_CHECKED : BST_UNCHECKED;
  if (::SendMessage(control, BM_GETCHECK) == target) return;
  if (radio && target == BST_UNCHECKED)
    return a.Fail("radio button " + std::to_string(::GetDlgCtrlID(control)) + " of " + Label(a.dialog) +
                  " cannot be cleared by clicking it: check another one of its group");
  // A three-state box may need two clicks to come round to the state asked for.
  for (int clicks = 0; clicks < (type == BS_AUTO3STATE ? 2 : 1); ++clicks) {
    Click(control);
    if (!::IsWindow(control) || ::SendMessage(control, BM_GETCHECK) == target) break;
  }
}

void DoFocus(Action& a) {
  if (!D().modal.empty()) return a.Fail("a modal dialog is open: " + Label(D().modal.back()) + " comes first");
  int idd = 0;
  if (!ParseNumber(a.step.Arg(0), &idd)) return a.Fail("focus needs a dialog id, found \"" + a.step.Arg(0) + "\"");
  const auto tops = detail::TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    detail::DialogState* s = DialogStateOf(*it);
    if (s && s->idd == idd && IsOpenModeless(*it)) {
      D().chosen = *it;
      return;
    }
  }
  a.Fail("no modeless dialog " + std::to_string(idd) + " is open");
}

// The pointer moves onto the window at the point (its client co-ordinates), then the button
// goes down and up there.
void PressAt(HWND under, POINT point, bool left) {
  SendMouse(under, WM_MOUSEMOVE, 0, point);
  if (::IsWindow(under)) SendMouse(under, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, point);
  if (::IsWindow(under)) SendMouse(under, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, point);
}

// "mouse left|right X Y": the pointer moves to that point of the screen and the button goes
// down and up there, on the window under it (WindowFromPoint), which must be the dialog the
// step acts on or a window inside it (a page, a control).
void DoMouse(Action& a) {
  const std::string button = win32::AsciiLower(a.step.Arg(0));
  if (button != "left" && button != "right") return a.Fail("mouse takes left or right, found \"" + a.step.Arg(0) + "\"");
  int x = 0, y = 0;
  if (!ParseNumber(a.step.Arg(1), &x) || !ParseNumber(a.step.Arg(2), &y))
    return a.Fail("mouse needs a point of the screen: left|right X Y");
  if (::IsIconic(a.dialog)) return a.Fail(Label(a.dialog) + " is minimised");
  const POINT at{x, y};
  const HWND under = ::WindowFromPoint(at);
  if (!under || (under != a.dialog && !::IsChild(a.dialog, under)))
    return a.Fail("the point " + std::to_string(x) + ", " + std::to_string(y) + " of the screen is not on " +
                  Label(a.dialog));
  POINT local = at;
  ::ScreenToClient(under, &local);
  PressAt(under, local, button == "left");
}

// The control of the dialog under a point of its client area that takes the mouse, or the
// dialog itself: hidden and disabled controls are passed over, and a static without
// SS_NOTIFY or a group box lets the mouse through to what lies beneath, as in Windows.
HWND ControlUnderPoint(HWND dialog, POINT point) {
  for (HWND c = ::GetWindow(dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(c) || !::IsWindowEnabled(c)) continue;
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(c, GWL_STYLE));
    if (HasClass(c, "Static") && !(style & SS_NOTIFY)) continue;
    if (HasClass(c, "Button") && (style & BS_TYPEMASK) == BS_GROUPBOX) continue;
    RECT r;
    ::GetWindowRect(c, &r);
    ::ScreenToClient(dialog, reinterpret_cast<LPPOINT>(&r.left));
    ::ScreenToClient(dialog, reinterpret_cast<LPPOINT>(&r.right));
    if (::PtInRect(&r, point)) return c;
  }
  return dialog;
}

// "click-at left|right X Y": the pointer moves to the point X, Y of the dialog's client area
// (pixels from its top-left corner) and the button goes down and up there, on the window
// under it (ControlUnderPoint).
void DoClickAt(Action& a) {
  const std::string button = win32::AsciiLower(a.step.Arg(0));
  if (button != "left" && button != "right")
    return a.Fail("click-at takes left or right, found \"" + a.step.Arg(0) + "\"");
  int x = 0, y = 0;
  if (!ParseNumber(a.step.Arg(1), &x) || !ParseNumber(a.step.Arg(2), &y))
    return a.Fail("click-at needs a point of the dialog's client area: left|right X Y");
  if (::IsIconic(a.dialog)) return a.Fail(Label(a.dialog) + " is minimised");
  RECT client;
  ::GetClientRect(a.dialog, &client);
  POINT at{x, y};
  if (!::PtInRect(&client, at))
    return a.Fail("the point " + std::to_string(x) + ", " + std::to_string(y) + " lies outside the client area of " +
                  Label(a.dialog));
  const HWND under = ControlUnderPoint(a.dialog, at);
  if (under != a.dialog) ::MapWindowPoints(a.dialog, under, &at, 1);
  PressAt(under, at, button == "left");
}

void Perform(Action& a) {
  const std::string verb = win32::AsciiLower(a.step.verb);
  if (verb == "focus") return DoFocus(a);
  a.dialog = DesignerTarget();
  if (!a.dialog) return a.Fail("no dialog is open for \"" + a.step.verb + "\"");
  if (verb == "set") return DoSet(a);
  if (verb == "select") return DoSelect(a, false);
  if (verb == "dblclick") return DoSelect(a, true);
  if (verb == "check") return DoCheck(a);
  if (verb == "click-cell") return DoClickCell(a);
  if (verb == "mouse") return DoMouse(a);
  if (verb == "click-at") return DoClickAt(a);
  if (verb == "expand") return DoExpand(a);
  if (verb == "click") {
    HWND control = a.Control(0);
    if (!control) return;
    const size_t shown = MessagesShown();
    Click(control);
    if (::GetDlgCtrlID(control) == IDOK) NoteRefusedOk(a.dialog, MessagesShown() != shown);
    return;
  }
  if (verb == "close") {
    ::SendMessage(a.dialog, WM_CLOSE);
    return;
  }
  if (verb == "key") {
    const std::string key = win32::AsciiLower(a.step.Arg(0));
    if (::IsIconic(a.dialog)) return a.Fail(Label(a.dialog) + " is minimised");
    if (key == "enter" || key == "return") {
      // Enter presses the default button, OK in the dialogs that have one.
      const size_t shown = MessagesShown();
      const bool ok = LOWORD(::SendMessage(a.dialog, DM_GETDEFID, 0, 0)) == IDOK;
      PressKey(a.dialog, VK_RETURN);
      if (ok) NoteRefusedOk(a.dialog, MessagesShown() != shown);
      return;
    }
    if (key == "escape" || key == "esc") return PressKey(a.dialog, VK_ESCAPE);
    return a.Fail("key takes enter or escape, found \"" + a.step.Arg(0) + "\"");
  }
  if (verb == "move") {
    int x = 0, y = 0;
    if (!ParseNumber(a.step.Arg(0), &x) || !ParseNumber(a.step.Arg(1), &y))
      return a.Fail("move needs two numbers: x y");
    // The designer drags the dialog there: while it is dragged the dialog is told where it
    // would go (and may change that), then it is moved.
    // A window's place travels in 16-bit words (WM_MOVE): a drag ends within them, and the
    // arithmetic stays within an int whatever the numbers typed.
    x = std::clamp(x, -32768, 32767);
    y = std::clamp(y, -32768, 32767);
    RECT drag;
    ::GetWindowRect(a.dialog, &drag);
    ::OffsetRect(&drag, x - drag.left, y - drag.top);
    ::SendMessage(a.dialog, WM_MOVING, 0, reinterpret_cast<LPARAM>(&drag));
    if (!::IsWindow(a.dialog)) return;
    ::SetWindowPos(a.dialog, nullptr, drag.left, drag.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  if (verb == "minimize" || verb == "minimise") {
    ::ShowWindow(a.dialog, SW_MINIMIZE);
    return;
  }
  if (verb == "restore") {
    ::ShowWindow(a.dialog, SW_RESTORE);
    return;
  }
  if (auto it = Verbs().find(verb); it != Verbs().end() && it->second) {
    std::string error;
    if (!it->second(a.dialog, a.step, &error)) a.Fail(error);
    return;
  }
  a.Fail("unknown dialog verb \"" + a.step.verb + "\"");
}

}  // namespace

bool ParseControlId(const std::string& text, int* id) {
  if (win32::EqualsNoCase(text, "IDOK")) {
    *id = IDOK;
    return true;
  }
  if (win32::EqualsNoCase(text, "IDCANCEL")) {
    *id = IDCANCEL;
    return true;
  }
  // A control's id is a whole number from 0: a negative one (the -1 of a static text that
  // needs no id) names no control a designer can act on.
  return ParseNumber(text, id) && *id >= 0;
}

void SendMouse(HWND over, UINT message, WPARAM keys, POINT point) {
  POINT screen = point;
  if (!::ClientToScreen(over, &screen)) return;
  ::SetCursorPos(screen.x, screen.y);
  HWND target = ::GetCapture();
  if (!target || !::IsWindow(target)) target = over;
  POINT local = screen;
  ::ScreenToClient(target, &local);
  ::SendMessage(target, message, keys, MAKELPARAM(local.x, local.y));
}

void SetDialogVerb(const std::string& verb, DialogVerbHandler handler) {
  if (handler) {
    Verbs()[win32::AsciiLower(verb)] = std::move(handler);
  } else {
    Verbs().erase(win32::AsciiLower(verb));
  }
}

HWND DesignerTarget() {
  DesignerState& d = D();
  for (auto it = d.modal.rbegin(); it != d.modal.rend(); ++it)
    if (::IsWindow(*it)) return *it;
  if (d.chosen && IsOpenModeless(d.chosen)) return d.chosen;
  const auto tops = detail::TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (IsOpenModeless(*it)) return *it;
  return nullptr;
}

bool PerformDialogStep(const host::Step& step) {
  Action action{step};
  Perform(action);
  detail::PumpMessages();
  return !action.failed;
}

void PumpMessages() { detail::PumpMessages(); }

void CheckTypedText(HWND control, bool done) {
  auto& typed = D().typed;
  const auto it = typed.find(control);
  if (it == typed.end()) return;
  if (detail::Quiet()) {  // a clean-up nobody asked for
    typed.erase(it);
    return;
  }
  const std::string shown = ::IsWindow(control) ? WindowTextOf(control) : it->second;
  if (shown != it->second)
    host::TheJournal().Add(host::JournalKind::Note, std::to_string(::GetDlgCtrlID(control)) + " holds \"" + shown +
                                                        "\", not the typed \"" + it->second + "\"");
  if (done || shown != it->second) typed.erase(it);
}

void ResetUi() {
  detail::DestroyAllWindows();
  D().modal.clear();
  D().chosen = nullptr;
  D().typed.clear();
}

namespace detail {

HWND InnermostModal() {
  const auto& modal = D().modal;
  for (auto it = modal.rbegin(); it != modal.rend(); ++it)
    if (::IsWindow(*it)) return *it;
  return nullptr;
}

ModalOutcome RunModalLoop(HWND dialog) {
  DesignerState& d = D();
  d.modal.push_back(dialog);
  ModalOutcome outcome;
  auto running = [dialog] {
    DialogState* s = DialogStateOf(dialog);
    return s && !s->ended;
  };
  PumpMessages();
  while (running()) {
    if (auto step = host::TheScript().TakeIf(host::StepKind::Dialog)) {
      PerformDialogStep(*step);
      continue;
    }
    // No step for this dialog: the designer cancels it.
    PressKey(dialog, VK_ESCAPE);
    PumpMessages();
    if (!running()) break;
    ::SendMessage(dialog, WM_CLOSE);
    PumpMessages();
    if (!running()) break;
    if (DialogState* s = DialogStateOf(dialog)) {
      s->ended = true;
      s->result = IDCANCEL;
      outcome.forced = true;
    }
  }
  if (DialogState* s = DialogStateOf(dialog)) outcome.result = s->result;
  d.modal.erase(std::remove(d.modal.begin(), d.modal.end(), dialog), d.modal.end());
  return outcome;
}

}  // namespace detail
}  // namespace mfc

namespace {
// A fresh host session starts with no windows of the UI either.
const bool kResetWithSession = [] {
  host::AddResetHook(mfc::ResetUi);
  return true;
}();
}  // namespace
