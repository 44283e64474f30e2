// The ListBox class. A sorted list (LBS_SORT) inserts LB_ADDSTRING items in GBK order;
// LB_INSERTSTRING inserts where it is told. A selection set by code (LB_SETCURSEL,
// LB_SETSEL ...) sends no notification; a click does (LBN_SELCHANGE, LBN_DBLCLK), and only
// when the list has LBS_NOTIFY, as in Win32.
#include <algorithm>
#include <cstring>

#include "mfc/item_list.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"

namespace mfc::detail {
namespace {

// The row height until LB_SETITEMHEIGHT replaces it.
constexpr int kItemHeight = 13;

// Selection is held in two ways: cursel serves single-selection lists, while multiple-selection
// lists use each item's selected flag. The caret is the item last acted on, and top is the first
// row shown, from which clicks and item rectangles are measured.
struct ListBoxState : WindowState {
  ListItems items;
  int cursel = -1;  // single-selection lists
  int caret = 0;
  int top = 0;
  int item_height = kItemHeight;
  int horizontal_extent = 0;
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<ListBoxState>(); }

// An owner-drawn list without LBS_HASSTRINGS keeps only the caller's LPARAM for each item. This
// decides how lParam is read on insertion, reading and searching.
bool HasStrings(const Window& w) {
  return !(w.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (w.style & LBS_HASSTRINGS);
}
bool IsMulti(const Window& w) { return (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
int Index(WPARAM w) { return static_cast<int>(w); }

// In a list with strings, lParam is the text and the item's data stays 0 until LB_SETITEMDATA;
// otherwise lParam is the data itself.
int InsertItem(Window& w, ListBoxState& s, int index, LPARAM lParam, bool sorted) {
  ListItem item;
  if (HasStrings(w)) {
    item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  } else {
    item.data = lParam;
  }
  // Items without text have nothing to sort by, so LB_ADDSTRING appends them even under LBS_SORT.
  if (sorted && HasStrings(w)) index = s.items.SortedPosition(item.text);
  const int at = s.items.Insert(index, std::move(item));
  if (at < 0) return LB_ERR;
  // Keeps the same item selected: with item 3 selected, inserting at 2 or 3 moves the selection to
  // 4. A cursel of -1 stays as it is.
  if (s.cursel >= at) ++s.cursel;
  w.invalid = true;
  return at;
}

void SelectOnly(ListBoxState& s, int index) {
  for (int i = 0; i < s.items.Count(); ++i) s.items.At(i).selected = i == index;
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  ListBoxState* s = w ? w->StateAs<ListBoxState>() : nullptr;
  // Without a window or its list state there is nothing to act on, so default handling takes the
  // message.
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  ListItems& items = s->items;
  const bool multi = IsMulti(*w);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
      return InsertItem(*w, *s, -1, lParam, (w->style & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      return InsertItem(*w, *s, Index(wParam), lParam, false);
    case LB_DELETESTRING: {
      const int index = Index(wParam);
      if (!items.Valid(wParam)) return LB_ERR;
      items.Erase(index);
      // Deleting the selected item leaves no selection; deleting an earlier one shifts it, so 3
      // becomes 2 when item 1 goes. The flags of a multiple selection move with their items.
      if (s->cursel == index) {
        s->cursel = -1;
      } else if (s->cursel > index) {
        --s->cursel;
      }
      w->invalid = true;
      return items.Count();
    }
    case LB_RESETCONTENT:
      items.Clear();
      s->cursel = -1;
      s->top = s->caret = 0;
      w->invalid = true;
      return 0;
    case LB_GETCOUNT:
      return items.Count();
    case LB_GETTEXT: {
      if (!items.Valid(wParam)) return LB_ERR;
      const ListItem& item = items.At(Index(wParam));
      if (!HasStrings(*w)) {
        // Writes a whole LPARAM, not text, so the caller's buffer must have room for one.
        if (lParam) std::memcpy(reinterpret_cast<void*>(lParam), &item.data, sizeof(item.data));
        return sizeof(item.data);
      }
      // The message carries no buffer size: the caller must provide LB_GETTEXTLEN characters plus
      // the terminator.
      return CopyTextOut(item.text, reinterpret_cast<LPSTR>(lParam), -1);
    }
    case LB_GETTEXTLEN:
      if (!items.Valid(wParam)) return LB_ERR;
      return HasStrings(*w) ? static_cast<LRESULT>(items.At(Index(wParam)).text.size()) : sizeof(LPARAM);
    case LB_SETCURSEL:
      if (multi) return LB_ERR;
      w->invalid = true;
      // Passing -1 is the way to clear the selection, and it returns LB_ERR although it has
      // worked.
      if (!items.Valid(wParam)) {
        s->cursel = -1;
        return LB_ERR;
      }
      s->cursel = s->caret = Index(wParam);
      return s->cursel;
    case LB_GETCURSEL:
      // A multiple-selection list answers with its caret, which may be on an item that is not
      // selected.
      if (multi) return items.Count() ? s->caret : LB_ERR;
      return s->cursel;
    case LB_SETSEL: {
      if (!multi) return LB_ERR;
      // Here the index is in lParam and the on/off flag in wParam, the reverse of most list
      // messages. Index -1 applies the flag to every item and leaves the caret.
      const int index = static_cast<int>(lParam);
      if (index == -1) {
        for (int i = 0; i < items.Count(); ++i) items.At(i).selected = wParam != 0;
      } else if (items.Valid(static_cast<WPARAM>(lParam))) {
        items.At(index).selected = wParam != 0;
        s->caret = index;
      } else {
        return LB_ERR;
      }
      w->invalid = true;
      return 0;
    }
    case LB_GETSEL:
      if (!items.Valid(wParam)) return LB_ERR;
      return multi ? (items.At(Index(wParam)).selected ? 1 : 0) : (Index(wParam) == s->cursel ? 1 : 0);
    case LB_GETSELCOUNT: {
      if (!multi) return LB_ERR;
      int n = 0;
      for (int i = 0; i < items.Count(); ++i) n += items.At(i).selected ? 1 : 0;
      return n;
    }
    case LB_GETSELITEMS: {
      if (!multi) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      // wParam is the capacity of the caller's array, so the copy stops there even if more items
      // are selected.
      for (int i = 0; i < items.Count() && n < static_cast<int>(wParam); ++i)
        if (items.At(i).selected) out[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!multi) return LB_ERR;
      int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : Index(wParam);
      int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
      // LB_SELITEMRANGE packs two 16-bit ends in lParam and takes the flag from wParam. The EX
      // form has full-width ends and tells the flag by their order: 2 to 5 selects those items, 5
      // to 2 deselects them. The flag must be worked out before the swap.
      bool select = message == LB_SELITEMRANGE ? wParam != 0 : first <= last;
      if (first > last) std::swap(first, last);
      for (int i = std::max(first, 0); i <= last && i < items.Count(); ++i) items.At(i).selected = select;
      w->invalid = true;
      return 0;
    }
    case LB_SETITEMDATA:
      if (Index(wParam) == -1) {
        for (int i = 0; i < items.Count(); ++i) items.At(i).data = lParam;
        return TRUE;
      }
      if (!items.Valid(wParam)) return LB_ERR;
      items.At(Index(wParam)).data = lParam;
      return TRUE;
    case LB_GETITEMDATA:
      if (!items.Valid(wParam)) return LB_ERR;
      // Stored data of -1 cannot be told from LB_ERR.
      return items.At(Index(wParam)).data;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      // wParam is the item to search after. LB_SELECTSTRING matches by beginning, as LB_FINDSTRING
      // does.
      const int found = items.FindKey(Index(wParam), lParam, HasStrings(*w), message == LB_FINDSTRINGEXACT);
      if (found < 0) return LB_ERR;
      if (message == LB_SELECTSTRING) {
        if (multi) return LB_ERR;
        s->cursel = s->caret = found;
        w->invalid = true;
      }
      return found;
    }
    case LB_SETTOPINDEX:
      // An empty list still accepts 0, its resting position.
      if (!items.Valid(wParam) && !(items.Count() == 0 && wParam == 0)) return LB_ERR;
      s->top = Index(wParam);
      return 0;
    case LB_GETTOPINDEX:
      return s->top;
    case LB_SETCARETINDEX:
      if (!items.Valid(wParam)) return LB_ERR;
      s->caret = Index(wParam);
      return 0;
    case LB_GETCARETINDEX:
      return s->caret;
    case LB_SETITEMHEIGHT:
      // At least 1, because a click divides by this height.
      s->item_height = std::max(1, static_cast<int>(LOWORD(lParam)));
      return 0;
    case LB_GETITEMHEIGHT:
      return s->item_height;
    case LB_SETHORIZONTALEXTENT:
      s->horizontal_extent = static_cast<int>(wParam);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return s->horizontal_extent;
    case LB_GETITEMRECT: {
      if (!items.Valid(wParam) || !lParam) return LB_ERR;
      RECT client;
      GetClientRect(hwnd, &client);
      // Measured from the top row: with top 10 and height 13, item 12 spans 26 to 39, and items
      // above the top get negative positions.
      const int y = (Index(wParam) - s->top) * s->item_height;
      *reinterpret_cast<RECT*>(lParam) = CRect(0, y, client.right, y + s->item_height);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // Taking the focus runs other handlers, which may destroy this window. The check must come
      // before w, s or items is used again.
      if (!Find(hwnd)) return 0;
      // With top 10 and height 13, a click at y 30 falls in the third row shown, item 12.
      const int index = s->top + GET_Y_LPARAM(lParam) / s->item_height;
      if (index < 0 || index >= items.Count() || (w->style & LBS_NOSEL)) return 0;
      if (message == WM_LBUTTONDOWN) {
        // A click toggles one item under LBS_MULTIPLESEL, replaces the whole selection under
        // LBS_EXTENDEDSEL, and otherwise moves cursel.
        if (w->style & LBS_MULTIPLESEL) {
          items.At(index).selected = !items.At(index).selected;
        } else if (w->style & LBS_EXTENDEDSEL) {
          SelectOnly(*s, index);
        } else {
          s->cursel = index;
        }
        s->caret = index;
        w->invalid = true;
        // Sent after the selection is stored, so the parent reads the new one. Nothing of the
        // window is touched afterwards, as the parent's handler may close it.
        if (w->style & LBS_NOTIFY) NotifyParent(hwnd, LBN_SELCHANGE);
      } else if (w->style & LBS_NOTIFY) {
        NotifyParent(hwnd, LBN_DBLCLK);
      }
      return 0;
    }
    case WM_SETFOCUS:
      if (w->style & LBS_NOTIFY) NotifyParent(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (w->style & LBS_NOTIFY) NotifyParent(hwnd, LBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The state made here must be a ListBoxState, since ListBoxProc reads the window's state as that
// type.
void RegisterListBoxClass() {
  WindowClass cls;
  cls.name = "ListBox";
  cls.proc = &ListBoxProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewListBoxWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
