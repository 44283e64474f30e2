// The ComboBox class: a list (sorted with CBS_SORT, as a list box) and, unless it is a
// drop-down list, an edit part. A selection set by code (CB_SETCURSEL, CB_SELECTSTRING)
// shows the item's text and sends no notification. WM_SETTEXT sets the edit part's text
// (a drop-down list selects the item of exactly that text instead, or refuses).
#include <algorithm>

#include "mfc/item_list.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"

namespace mfc::detail {
namespace {

constexpr int kItemHeight = 13;

// The selection and the edit text are separate: typing or WM_SETTEXT can leave text that matches
// no item. The value of cursel is -1 for no selection or a valid index into items, so each
// insertion and deletion has to adjust it.
struct ComboBoxState : WindowState {
  ListItems items;
  int cursel = -1;
  std::string edit;  // the edit part's text
  size_t sel_start = 0, sel_end = 0;
  int limit = 0x7FFFFFFE;
  bool dropped = false;
  int dropped_width = 0;
  int item_height = kItemHeight;
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<ComboBoxState>(); }

bool HasEdit(const Window& w) { return (w.style & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }
// An owner-drawn combo box without CBS_HASSTRINGS stores just the caller's value for each item.
// Adding, reading and searching all branch on this.
bool HasStrings(const Window& w) {
  return !(w.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (w.style & CBS_HASSTRINGS);
}
int Index(WPARAM w) { return static_cast<int>(w); }

// A drop-down list has no edit part, so its text comes from the selected item and is empty when
// nothing is selected.
std::string Shown(const Window& w, const ComboBoxState& s) {
  if (HasEdit(w)) return s.edit;
  return s.cursel >= 0 ? s.items.At(s.cursel).text : std::string();
}

// The index must be valid or -1, which clears the text; callers check it first. The new text is
// fully selected: "Red" gives the range 0 to 3. No notification is sent, which keeps selections
// made by code silent.
void Select(Window& w, ComboBoxState& s, int index) {
  s.cursel = index;
  s.edit = index >= 0 ? s.items.At(index).text : std::string();
  s.sel_start = 0;
  s.sel_end = s.edit.size();
  w.invalid = true;
}

ComboBoxState* StateOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->StateAs<ComboBoxState>() : nullptr;
}

}  // namespace

bool ComboBoxHasEdit(HWND combo) {
  Window* w = Find(combo);
  return w && StateOf(combo) && HasEdit(*w);
}

// Acts as the user typing: it replaces the whole text, puts the caret at the end and notifies the
// parent, unlike WM_SETTEXT. A drop-down list is left alone. Both notifications come after the
// last use of w and s, since a handler may destroy the control.
void TypeIntoComboBox(HWND combo, const std::string& text) {
  Window* w = Find(combo);
  ComboBoxState* s = StateOf(combo);
  if (!w || !s || !HasEdit(*w)) return;
  s->edit = text;
  s->sel_start = s->sel_end = text.size();
  s->cursel = -1;
  // Selects the first item that equals the text exactly, including case. With items "A", "B", "B",
  // typing "B" selects index 1; text that matches no item leaves -1.
  for (int i = 0; i < s->items.Count(); ++i)
    if (s->items.At(i).text == text) {
      s->cursel = i;
      break;
    }
  w->invalid = true;
  NotifyParent(combo, CBN_EDITUPDATE);
  NotifyParent(combo, CBN_EDITCHANGE);
}

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  ComboBoxState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  ListItems& items = s->items;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETTEXT: {
      const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      // With an edit part, only the text and caret change. The current selection stays as it was,
      // even if the text differs from that item.
      if (HasEdit(*w)) {
        s->edit = text;
        s->sel_start = s->sel_end = 0;
        w->invalid = true;
        return TRUE;
      }
      const int found = items.FindExact(-1, text);
      if (found < 0) return CB_ERR;
      Select(*w, *s, found);
      return TRUE;
    }
    case WM_GETTEXT:
      return CopyTextOut(Shown(*w, *s), reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(Shown(*w, *s).size());
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      ListItem item;
      if (HasStrings(*w)) {
        item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      } else {
        item.data = lParam;
      }
      int index = message == CB_ADDSTRING ? -1 : Index(wParam);
      // CBS_SORT affects CB_ADDSTRING only. CB_INSERTSTRING keeps the caller's index even in a
      // sorted list, and items without strings have no text to sort by.
      if (message == CB_ADDSTRING && (w->style & CBS_SORT) && HasStrings(*w)) index = items.SortedPosition(item.text);
      const int at = items.Insert(index, std::move(item));
      if (at < 0) return CB_ERR;
      // Keeps the same item selected when one is inserted at or before it: with cursel 2,
      // inserting at 1 makes it 3, while inserting at 4 leaves it at 2. No selection (-1) is never
      // below a valid position, so it stays -1.
      if (s->cursel >= at) ++s->cursel;
      return at;
    }
    case CB_DELETESTRING: {
      if (!items.Valid(wParam)) return CB_ERR;
      const int index = Index(wParam);
      items.Erase(index);
      if (s->cursel == index) {
        s->cursel = -1;
      } else if (s->cursel > index) {
        // Items after the erased one move down by one, so with cursel 3, deleting item 1 makes it
        // 2.
        --s->cursel;
      }
      w->invalid = true;
      return items.Count();
    }
    case CB_RESETCONTENT:
      items.Clear();
      s->cursel = -1;
      s->edit.clear();
      s->sel_start = s->sel_end = 0;
      w->invalid = true;
      return CB_OKAY;
    case CB_GETCOUNT:
      return items.Count();
    case CB_GETLBTEXT:
      if (!items.Valid(wParam)) return CB_ERR;
      if (!HasStrings(*w)) {
        // Without strings, the caller's buffer receives the stored value itself, and the result is
        // its size in bytes.
        if (lParam) *reinterpret_cast<LPARAM*>(lParam) = items.At(Index(wParam)).data;
        return sizeof(LPARAM);
      }
      // The message carries no buffer size, so the caller must provide room for the text and its
      // terminator, using CB_GETLBTEXTLEN to find the length.
      return CopyTextOut(items.At(Index(wParam)).text, reinterpret_cast<LPSTR>(lParam), -1);
    case CB_GETLBTEXTLEN:
      if (!items.Valid(wParam)) return CB_ERR;
      return HasStrings(*w) ? static_cast<LRESULT>(items.At(Index(wParam)).text.size()) : sizeof(LPARAM);
    case CB_SETCURSEL:
      if (!items.Valid(wParam)) {
        // An invalid index, usually -1, is the way to clear the selection and the shown text.
        // CB_ERR is returned although the clearing was done.
        Select(*w, *s, -1);
        return CB_ERR;
      }
      Select(*w, *s, Index(wParam));
      return s->cursel;
    case CB_GETCURSEL:
      return s->cursel;
    case CB_SETITEMDATA:
      if (!items.Valid(wParam)) return CB_ERR;
      items.At(Index(wParam)).data = lParam;
      return TRUE;
    case CB_GETITEMDATA:
      if (!items.Valid(wParam)) return CB_ERR;
      return items.At(Index(wParam)).data;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
      const int found = items.FindKey(Index(wParam), lParam, HasStrings(*w), message == CB_FINDSTRINGEXACT);
      if (found < 0) return CB_ERR;
      // The three searches share one lookup; only CB_SELECTSTRING changes the selection, and a
      // failed search leaves it untouched.
      if (message == CB_SELECTSTRING) Select(*w, *s, found);
      return found;
    }
    case CB_LIMITTEXT:
      if (!HasEdit(*w)) return FALSE;
      // Zero means the maximum. The clamp is applied before the cast to int, so 0xFFFFFFFF becomes
      // 0x7FFFFFFE and not a negative number.
      s->limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
      return TRUE;
    case CB_SETEDITSEL: {
      if (!HasEdit(*w)) return CB_ERR;
      // The casts to short restore the sign of a packed -1, which stands for the end of the text.
      // For "Blue", a start of 0 and an end of -1 select 0 to 4. Larger positions are cut to the
      // text length.
      const int a = static_cast<short>(LOWORD(lParam)), b = static_cast<short>(HIWORD(lParam));
      const size_t n = s->edit.size();
      s->sel_start = a < 0 ? n : std::min<size_t>(static_cast<size_t>(a), n);
      s->sel_end = b < 0 ? n : std::min<size_t>(static_cast<size_t>(b), n);
      return TRUE;
    }
    case CB_GETEDITSEL:
      if (!HasEdit(*w)) return CB_ERR;
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s->sel_start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s->sel_end);
      // The packed result has 16 bits for each position, so longer texts need the pointer
      // arguments, which may each be null.
      return MAKELONG(static_cast<WORD>(s->sel_start), static_cast<WORD>(s->sel_end));
    case CB_SHOWDROPDOWN:
      if ((w->style & CBS_TYPEMASK) == CBS_SIMPLE) return TRUE;
      // A notification goes out only when the state really changes, so repeated requests are
      // silent. The flag is set first so that a handler asking for CB_GETDROPPEDSTATE gets the new
      // state.
      if (wParam && !s->dropped) {
        s->dropped = true;
        NotifyParent(hwnd, CBN_DROPDOWN);
      } else if (!wParam && s->dropped) {
        s->dropped = false;
        NotifyParent(hwnd, CBN_CLOSEUP);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s->dropped;
    case CB_SETDROPPEDWIDTH:
      s->dropped_width = static_cast<int>(wParam);
      return s->dropped_width;
    case CB_GETDROPPEDWIDTH: {
      RECT r;
      GetClientRect(hwnd, &r);
      // The list is never reported narrower than the control: a set width of 80 on a 120-pixel
      // client area gives 120.
      return std::max<LRESULT>(s->dropped_width, r.right);
    }
    case CB_SETITEMHEIGHT:
      s->item_height = std::max(1, static_cast<int>(lParam));
      return 0;
    case CB_GETITEMHEIGHT:
      return s->item_height;
    case CB_GETDROPPEDCONTROLRECT:
      if (lParam) GetWindowRect(hwnd, reinterpret_cast<RECT*>(lParam));
      return TRUE;
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // Focus handlers may have destroyed the control, so its state is read only after Find
      // succeeds. A click toggles the list.
      if (Find(hwnd)) SendMessage(hwnd, CB_SHOWDROPDOWN, s->dropped ? FALSE : TRUE, 0);
      return 0;
    case WM_SETFOCUS:
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // An open list is closed before the focus notification, so the parent receives CBN_CLOSEUP
      // and then CBN_KILLFOCUS.
      if (s->dropped) SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The state hook must match what StateOf expects; without a ComboBoxState the procedure passes
// everything to DefWindowProc.
void RegisterComboBoxClass() {
  WindowClass cls;
  cls.name = "ComboBox";
  cls.proc = &ComboBoxProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewComboBoxWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
