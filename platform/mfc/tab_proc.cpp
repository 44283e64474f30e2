// The tab control class (SysTabControl32): tabs in one row (the layout of
// common_controls.h) and the Win32 rules of its selection:
//   - the first tab inserted into an empty control becomes the selected one, silently;
//   - TCM_SETCURSEL changes the selection without a notification;
//   - a click on another tab (WM_LBUTTONDOWN's default processing), the arrow keys and
//     TCM_SETCURFOCUS (without TCS_BUTTONS) send TCN_SELCHANGING (a non-zero answer keeps
//     the selection), select the tab, then send TCN_SELCHANGE; the release of the button
//     sends NM_CLICK;
//   - deleting the selected tab leaves no tab selected.
// The pages the tabs stand for are ordinary windows (usually child dialogs) that the
// parent shows and hides in its TCN_SELCHANGE handler; the control does not touch them.
#include <algorithm>
#include <vector>

#include "mfc/common_controls_detail.h"
#include "mfc/image_list.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"

namespace mfc::detail {
namespace {

constexpr int kMargin = 2;
constexpr int kTabHeight = 20;
constexpr int kImageExtra = 6;
constexpr int kFixedWidth = 96;
// Inset on the three sides of the display area that do not carry the tab row.
constexpr int kFrame = 4;

// An image of -1 means the tab has no image, so TabWidth reserves no room for one.
struct TabItem {
  std::string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

// One per window. cursel and focus are each -1 or a valid index into items, so code that adds or
// removes tabs must adjust both. images is a bare handle that nothing here destroys.
struct TabState : WindowState {
  std::vector<TabItem> items;
  int cursel = -1;
  int focus = -1;
  HIMAGELIST images = nullptr;
  int fixed_width = kFixedWidth;
  int fixed_height = 0;  // 0: from the font and the images
  // A negative value means no minimum.
  int min_width = -1;
  int padding_x = 6;
  int padding_y = 3;

  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<TabState>(); }

// Looks the state up afresh from the handle. Code that has sent a notification calls it again,
// because a handler may have destroyed the window and an old pointer would dangle.
TabState* StateOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->StateAs<TabState>() : nullptr;
}

// A height that was set wins. Otherwise images can only raise the default: 16-pixel images give
// max(20, 16 + 6) = 22, and without images the result is 20.
int TabHeight(const TabState& s) {
  if (s.fixed_height > 0) return s.fixed_height;
  const CSize images = ImageListSize(s.images);
  return std::max(kTabHeight, images.cy > 0 ? static_cast<int>(images.cy) + kImageExtra : 0);
}

// With TCS_FIXEDWIDTH the text, image and minimum are ignored. Otherwise a 40-pixel text with
// padding 6 and a 16-pixel image gives 40 + 12 + 16 + 6 = 74, then raised to min_width if that is
// larger.
int TabWidth(HWND hwnd, const TabState& s, const TabItem& item) {
  if (StyleOf(hwnd) & TCS_FIXEDWIDTH) return s.fixed_width;
  const CSize images = ImageListSize(s.images);
  int width = TextWidth(item.text) + 2 * s.padding_x;
  if (images.cx > 0 && item.image >= 0) width += images.cx + kImageExtra;
  return s.min_width >= 0 ? std::max(width, s.min_width) : width;
}

CRect ClientOf(HWND hwnd) {
  RECT r;
  ::GetClientRect(hwnd, &r);
  return CRect(r);
}

// Positions are not stored but summed from the widths of the tabs before, so the index must be
// valid. With fixed widths of 96, tab 2 starts at 2 + 2 * 96 = 194 and ends at 290.
CRect TabRect(HWND hwnd, const TabState& s, int index) {
  int x = kMargin;
  for (int i = 0; i < index; ++i) x += TabWidth(hwnd, s, s.items[static_cast<size_t>(i)]);
  const int h = TabHeight(s);
  // A bottom row is measured up from the client area's lower edge, so it moves when the window is
  // resized.
  const int y = (StyleOf(hwnd) & TCS_BOTTOM) ? ClientOf(hwnd).bottom - kMargin - h : kMargin;
  return CRect(x, y, x + TabWidth(hwnd, s, s.items[static_cast<size_t>(index)]), y + h);
}

// Returns the index of the tab under the point, or -1. It uses the same TabRect as
// TCM_GETITEMRECT, so clicks and reported rectangles agree. flags may be null.
int HitTest(HWND hwnd, const TabState& s, POINT pt, UINT* flags) {
  for (int i = 0; i < s.Count(); ++i) {
    const CRect r = TabRect(hwnd, s, i);
    if (!r.PtInRect(pt)) continue;
    const CSize images = ImageListSize(s.images);
    // The icon zone includes the padding to its left: with a tab at x = 2, padding 6 and a
    // 16-pixel image, every x below 24 counts as the icon.
    const bool on_image =
        images.cx > 0 && s.items[static_cast<size_t>(i)].image >= 0 && pt.x < r.left + s.padding_x + images.cx;
    if (flags) *flags = on_image ? TCHT_ONITEMICON : TCHT_ONITEMLABEL;
    return i;
  }
  if (flags) *flags = TCHT_NOWHERE;
  return -1;
}

// Window rectangle <-> display area (TCM_ADJUSTRECT).
void AdjustRect(HWND hwnd, const TabState& s, bool larger, RECT* r) {
  const int row = kMargin + TabHeight(s) + kMargin;
  const bool bottom = (StyleOf(hwnd) & TCS_BOTTOM) != 0;
  // Both directions use the same insets with opposite signs, so one undoes the other. With a top
  // row 24 high, (0, 0, 200, 100) becomes (4, 24, 196, 96), and larger turns it back.
  const int sign = larger ? -1 : 1;
  r->left += sign * kFrame;
  r->right -= sign * kFrame;
  r->top += sign * (bottom ? kFrame : row);
  r->bottom -= sign * (bottom ? row : kFrame);
}

// The user's choice of a tab: TCN_SELCHANGING, the selection, TCN_SELCHANGE.
bool ChooseTab(HWND hwnd, int index) {
  TabState* s = StateOf(hwnd);
  // Choosing the tab that is already selected ends here, so the parent gets no notification for
  // it.
  if (!s || !s->Valid(index) || index == s->cursel) return false;
  NMHDR nm;
  if (SendNotify(hwnd, TCN_SELCHANGING, &nm) != 0) return false;
  // The TCN_SELCHANGING handler may have destroyed the window or deleted tabs, so both the state
  // and the index are checked again before the write.
  if (!(s = StateOf(hwnd)) || !s->Valid(index)) return false;
  s->cursel = s->focus = index;
  Invalidate(hwnd);
  // Sent after cursel is stored, so a handler that asks for TCM_GETCURSEL gets the new tab. The
  // state is not touched afterwards, as this handler may destroy the window too.
  SendNotify(hwnd, TCN_SELCHANGE, &nm);
  return true;
}

// Returns the index really used, or -1 for a null item or a negative index. An index past the end
// appends: with 3 tabs, 10 becomes 3.
int InsertItem(HWND hwnd, TabState& s, int index, const TCITEM* in) {
  if (!in || index < 0) return -1;
  index = std::min(index, s.Count());
  TabItem item;
  if (in->mask & TCIF_TEXT) item.text = in->pszText ? in->pszText : "";
  if (in->mask & TCIF_IMAGE) item.image = in->iImage;
  if (in->mask & TCIF_PARAM) item.param = in->lParam;
  if (in->mask & TCIF_STATE) item.state = in->dwState & in->dwStateMask;
  // Must be read before the insert, after which the list is never empty.
  const bool first = s.items.empty();
  s.items.insert(s.items.begin() + index, std::move(item));
  if (first) {
    s.cursel = s.focus = 0;
  } else {
    // Keeps the same tab selected when it moves right: with cursel 1, an insert at 1 makes it 2. A
    // cursel of -1 stays, since index is at least 0.
    if (s.cursel >= index) ++s.cursel;
    if (s.focus >= index) ++s.focus;
  }
  Invalidate(hwnd);
  return index;
}

// The mask is input: the caller sets it, and for text also the buffer and its size, and fields it
// does not name are left as they were.
bool GetItem(const TabState& s, int index, TCITEM* out) {
  if (!out || !s.Valid(index)) return false;
  const TabItem& item = s.items[static_cast<size_t>(index)];
  if (out->mask & TCIF_TEXT) CopyTextOut(item.text, out->pszText, out->cchTextMax);
  if (out->mask & TCIF_IMAGE) out->iImage = item.image;
  if (out->mask & TCIF_PARAM) out->lParam = item.param;
  if (out->mask & TCIF_STATE) out->dwState = item.state & out->dwStateMask;
  return true;
}

bool SetItem(HWND hwnd, TabState& s, int index, const TCITEM* in) {
  if (!in || !s.Valid(index)) return false;
  TabItem& item = s.items[static_cast<size_t>(index)];
  if (in->mask & TCIF_TEXT) item.text = in->pszText ? in->pszText : "";
  if (in->mask & TCIF_IMAGE) item.image = in->iImage;
  if (in->mask & TCIF_PARAM) item.param = in->lParam;
  // Replaces only the bits in dwStateMask: state 3 with mask 2 and new value 0 becomes 1.
  if (in->mask & TCIF_STATE) item.state = (item.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
  Invalidate(hwnd);
  return true;
}

}  // namespace

// Runs default processing while the window has no TabState. The pointer s is good only until a
// call that can reach other handlers, such as SetFocus or SendNotify; the cases that go on after
// one fetch it again.
LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TabState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  // Decoded once for all cases, but it means a tab only in messages that carry an index in wParam;
  // TCM_REMOVEIMAGE uses it as an image index.
  const int index = static_cast<int>(wParam);
  switch (message) {
    case WM_GETDLGCODE:
      // Makes a dialog pass the arrow keys on to the control instead of moving the focus, so that
      // WM_KEYDOWN can change the tab.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TCM_GETITEMCOUNT:
      return s->Count();
    case TCM_INSERTITEM:
      return InsertItem(hwnd, *s, index, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM:
      if (!s->Valid(index)) return FALSE;
      s->items.erase(s->items.begin() + index);
      // Tabs to the right move down by one. With cursel 2, deleting tab 0 makes it 1, while
      // deleting tab 2 makes it -1.
      if (s->cursel == index) {
        s->cursel = -1;
      } else if (s->cursel > index) {
        --s->cursel;
      }
      // Adjusted separately because TCM_SETCURFOCUS can move the focus away from cursel under
      // TCS_BUTTONS.
      if (s->focus == index) {
        s->focus = -1;
      } else if (s->focus > index) {
        --s->focus;
      }
      Invalidate(hwnd);
      return TRUE;
    case TCM_DELETEALLITEMS:
      s->items.clear();
      s->cursel = s->focus = -1;
      Invalidate(hwnd);
      return TRUE;
    case TCM_GETITEM:
      return GetItem(*s, index, reinterpret_cast<TCITEM*>(lParam)) ? TRUE : FALSE;
    case TCM_SETITEM:
      return SetItem(hwnd, *s, index, reinterpret_cast<const TCITEM*>(lParam)) ? TRUE : FALSE;
    case TCM_GETITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r || !s->Valid(index)) return FALSE;
      *r = TabRect(hwnd, *s, index);
      return TRUE;
    }
    case TCM_GETCURSEL:
      return s->cursel;
    case TCM_SETCURSEL: {
      // A bad index leaves the selection alone. The -1 is ambiguous, as a successful call also
      // returns it when no tab was selected before.
      if (!s->Valid(index)) return -1;
      const int old = s->cursel;
      s->cursel = s->focus = index;
      Invalidate(hwnd);
      return old;
    }
    case TCM_GETCURFOCUS:
      return s->focus;
    case TCM_SETCURFOCUS:
      if (!s->Valid(index)) return 0;
      if (StyleOf(hwnd) & TCS_BUTTONS) {
        s->focus = index;
      } else {
        ChooseTab(hwnd, index);
      }
      return 0;
    case TCM_HITTEST: {
      TCHITTESTINFO* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!info) return -1;
      return HitTest(hwnd, *s, info->pt, &info->flags);
    }
    case TCM_ADJUSTRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (r) AdjustRect(hwnd, *s, wParam != 0, r);
      return 0;
    }
    case TCM_SETITEMSIZE: {
      // Reports the height in force, through TabHeight, even when none was set: 96 by 20 for a new
      // control without images.
      const LRESULT old = MAKELONG(static_cast<WORD>(s->fixed_width), static_cast<WORD>(TabHeight(*s)));
      s->fixed_width = LOWORD(lParam);
      // A height of 0 keeps the present one, while the width is always replaced.
      if (HIWORD(lParam) > 0) s->fixed_height = HIWORD(lParam);
      Invalidate(hwnd);
      return old;
    }
    case TCM_SETPADDING:
      s->padding_x = LOWORD(lParam);
      s->padding_y = HIWORD(lParam);
      Invalidate(hwnd);
      return 0;
    case TCM_SETMINTABWIDTH: {
      const int old = s->min_width;
      s->min_width = static_cast<int>(lParam);
      Invalidate(hwnd);
      return old;
    }
    case TCM_GETROWCOUNT:
      return 1;
    case TCM_SETIMAGELIST: {
      const HIMAGELIST old = s->images;
      s->images = reinterpret_cast<HIMAGELIST>(lParam);
      Invalidate(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(s->images);
    case TCM_REMOVEIMAGE:
      // Removing an image moves the later ones down, so the tabs must follow: after removing 2, a
      // tab with 2 gets -1 and a tab with 3 gets 2.
      if (s->images) ImageList_Remove(s->images, index);
      for (TabItem& item : s->items) {
        if (item.image == index) {
          item.image = -1;
        } else if (item.image > index) {
          --item.image;
        }
      }
      Invalidate(hwnd);
      return 0;
    case TCM_DESELECTALL:
      // A non-zero wParam spares the selected tab; the others lose their pressed bit.
      for (TabItem& item : s->items)
        if (!(wParam && s->Valid(s->cursel) && &item == &s->items[static_cast<size_t>(s->cursel)]))
          item.state &= ~TCIS_BUTTONPRESSED;
      Invalidate(hwnd);
      return 0;
    case TCM_HIGHLIGHTITEM:
      if (!s->Valid(index)) return FALSE;
      if (LOWORD(lParam)) {
        s->items[static_cast<size_t>(index)].state |= TCIS_HIGHLIGHTED;
      } else {
        s->items[static_cast<size_t>(index)].state &= ~TCIS_HIGHLIGHTED;
      }
      Invalidate(hwnd);
      return TRUE;
    case TCM_SETITEMEXTRA:
      return TRUE;
    case WM_LBUTTONDOWN: {
      if (!(StyleOf(hwnd) & TCS_FOCUSNEVER) && GetFocus() != hwnd) SetFocus(hwnd);
      // Taking the focus runs other handlers, which may have destroyed the window.
      if (!(s = StateOf(hwnd))) return 0;
      POINT pt;
      // The signed macros keep negative coordinates negative; LOWORD would turn -1 into 65535.
      pt.x = GET_X_LPARAM(lParam);
      pt.y = GET_Y_LPARAM(lParam);
      const int hit = HitTest(hwnd, *s, pt, nullptr);
      if (hit >= 0) ChooseTab(hwnd, hit);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      NMHDR nm;
      // Sent for a release anywhere in the control, without a hit test.
      SendNotify(hwnd, message == WM_LBUTTONUP ? NM_CLICK : NM_RCLICK, &nm);
      return 0;
    }
    case WM_KEYDOWN: {
      NMTCKEYDOWN nm;
      nm.wVKey = static_cast<WORD>(wParam);
      SendNotify(hwnd, TCN_KEYDOWN, &nm.hdr);
      // The TCN_KEYDOWN handler runs first and may have destroyed the window or emptied the
      // control.
      if (!(s = StateOf(hwnd)) || s->Count() == 0) return 0;
      if (wParam == VK_LEFT && s->cursel > 0) ChooseTab(hwnd, s->cursel - 1);
      // With no tab selected, cursel is -1 and Right chooses tab 0, while Left does nothing.
      // wParam is tested first, so s is not read again after Left has run ChooseTab.
      if (wParam == VK_RIGHT && s->cursel + 1 < s->Count()) ChooseTab(hwnd, s->cursel + 1);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void RegisterTabControlClass() {
  WindowClass cls;
  cls.name = WC_TABCONTROL;
  cls.proc = &TabControlProc;
  // Must create a TabState, because StateOf casts the window's state to that type.
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewTabCtrlWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
