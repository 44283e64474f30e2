// The Button class: push buttons, check boxes, radio buttons and group boxes.
//
// A click is WM_LBUTTONDOWN (the button takes the focus and is pushed) then WM_LBUTTONUP
// inside it (released, then BN_CLICKED to the parent). An automatic check box toggles
// (an automatic three-state box cycles) and an automatic radio button checks itself and
// clears the other automatic radio buttons of its group before BN_CLICKED is sent.
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/wnd.h"

namespace mfc::detail {
namespace {

// Per-window state that outlives a single message: WM_LBUTTONDOWN sets pushed, and WM_LBUTTONUP
// counts as a click only while it is still set. Check stays BST_UNCHECKED for types that are not
// checkable, because BM_SETCHECK ignores them.
struct ButtonState : WindowState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  LPARAM image = 0;
  WPARAM image_type = 0;
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<ButtonState>(); }

UINT TypeOf(const Window& w) { return w.style & BS_TYPEMASK; }

bool IsCheckable(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
         type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// The group runs from the nearest sibling at or before hwnd with WS_GROUP up to, but not
// including, the next one with it. With WS_GROUP on children 1 and 4 and a click on child 2, begin
// is 1 and end is 4, so children 1 and 3 are candidates for clearing.
void ClearGroupRadios(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->IsChild()) return;
  Window* parent = Find(w->parent);
  if (!parent) return;
  // Works on a copy because the messages sent below run window procedures, which may change the
  // parent's child list during the loop.
  const std::vector<HWND> kids = parent->children;
  size_t at = 0;
  while (at < kids.size() && kids[at] != hwnd) ++at;
  size_t begin = at;
  while (begin > 0 && !(Find(kids[begin])->style & WS_GROUP)) --begin;
  size_t end = at + 1;
  while (end < kids.size() && !(Find(kids[end])->style & WS_GROUP)) ++end;
  for (size_t i = begin; i < end; ++i) {
    if (i == at) continue;
    Window* other = Find(kids[i]);
    // Only automatic radio buttons are cleared. Check boxes, push buttons and plain BS_RADIOBUTTON
    // siblings inside the same range keep their state.
    if (other && HasClass(kids[i], "Button") && TypeOf(*other) == BS_AUTORADIOBUTTON)
      SendMessage(kids[i], BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// Updates the check state before BN_CLICKED goes out, so a parent handler that reads BM_GETCHECK
// gets the new value. Types without the automatic behaviour change nothing here; their parent sets
// the check itself. The notification comes last because its handler may destroy the button, after
// which w and s must not be used.
void Clicked(HWND hwnd) {
  Window* w = Find(hwnd);
  ButtonState* s = w ? w->StateAs<ButtonState>() : nullptr;
  if (!s) return;
  switch (TypeOf(*w)) {
    case BS_AUTOCHECKBOX:
      SendMessage(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked (0), checked (1), indeterminate (2) and back: from 2, (2 + 1) % 3 gives
      // 0.
      SendMessage(hwnd, BM_SETCHECK, (s->check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      ClearGroupRadios(hwnd);
      break;
    default:
      break;
  }
  NotifyParent(hwnd, BN_CLICKED);
}

}  // namespace

// State is looked up again for each message, and a window without ButtonState gets default
// handling. A case that sends messages to other code should check Find again before it touches w
// or s.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  ButtonState* s = w ? w->StateAs<ButtonState>() : nullptr;
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  const UINT type = TypeOf(*w);
  switch (message) {
    case WM_GETDLGCODE:
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case BM_GETCHECK:
      return IsCheckable(type) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK:
      if (IsCheckable(type)) {
        UINT check = static_cast<UINT>(wParam) & 3u;
        // Two-state types have no indeterminate look, so that value is stored as checked.
        if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) check = BST_CHECKED;
        if (check != s->check) w->invalid = true;
        s->check = check;
      }
      return 0;
    case BM_GETSTATE:
      // Combines the parts as bit flags: a checked button that is pushed and has the focus returns
      // 1 | 4 | 8 = 13.
      return s->check | (s->pushed ? BST_PUSHED : 0u) | (GetFocus() == hwnd ? BST_FOCUS : 0u);
    case BM_SETSTATE:
      s->pushed = wParam != 0;
      w->invalid = true;
      return 0;
    case BM_SETSTYLE:
      // Replaces only the low 16 bits, which hold the BS_ styles. The WS_ bits above them,
      // including the WS_GROUP that bounds radio groups, are kept.
      w->style = (w->style & 0xFFFF0000u) | LOWORD(wParam);
      if (LOWORD(lParam)) w->invalid = true;
      return 0;
    // Replays a press and a release at the centre, so focus, check changes and BN_CLICKED follow
    // the same path as a mouse click. A 75 x 23 client area gives the point (37, 11). With an
    // empty client area the point is not inside, so no click is reported.
    case BM_CLICK: {
      RECT client;
      GetClientRect(hwnd, &client);
      const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
      SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessage(hwnd, WM_LBUTTONUP, 0, at);
      return 0;
    }
    case BM_SETIMAGE: {
      const LPARAM old = s->image;
      s->image = lParam;
      s->image_type = wParam;
      w->invalid = true;
      return old;
    }
    case BM_GETIMAGE:
      return s->image;
    case WM_LBUTTONDBLCLK:
      // These buttons report the double click and are not pushed again, so the release that
      // follows is ignored. Other types treat the second press as an ordinary one, so two fast
      // clicks count twice.
      if (IsRadio(type) || type == BS_OWNERDRAW || (w->style & BS_NOTIFY)) {
        NotifyParent(hwnd, BN_DOUBLECLICKED);
        return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // SetFocus runs focus handlers that may destroy this button, so w and s are used again only
      // if the window still exists.
      if (!Find(hwnd)) return 0;
      SetCapture(hwnd);
      s->pushed = true;
      w->invalid = true;
      return 0;
    case WM_LBUTTONUP: {
      // Ignores a release with no press behind it, including one whose press was cancelled by
      // WM_CANCELMODE or a loss of focus.
      if (!s->pushed) return 0;
      s->pushed = false;
      w->invalid = true;
      if (GetCapture() == hwnd) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd, &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A release outside the client area cancels the click. The right and bottom edges count as
      // outside.
      if (CRect(client).PtInRect(at)) Clicked(hwnd);
      return 0;
    }
    case WM_CANCELMODE:
      s->pushed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_SETFOCUS:
      if (w->style & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->pushed = false;
      if (w->style & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The make_state hook must create a ButtonState, since ButtonProc reads the window's state as that
// type.
void RegisterButtonClass() {
  WindowClass cls;
  cls.name = "Button";
  cls.proc = &ButtonProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewButtonWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
