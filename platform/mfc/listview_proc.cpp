// The list view class (SysListView32): items with sub-items, columns, the four views, the
// layout of common_controls.h, and the Win32 notification rules:
//   - every change of an item's state, by code (LVM_SETITEMSTATE, LVM_SETITEM) or by the
//     mouse, sends LVN_ITEMCHANGING (a non-zero answer keeps the old state) and then
//     LVN_ITEMCHANGED; so does a change of an item's own text, image or data
//     (sub-items send nothing); LVM_SETITEMSTATE on item -1 sends one pair for all items;
//   - only one item has the focus, and with LVS_SINGLESEL only one is selected: taking
//     them from another item is a change of that item too;
//   - a click selects the item under the point and takes the focus (WM_LBUTTONDOWN's
//     default processing), then NM_CLICK goes to the parent, as the mouse loop of the real
//     control does before the button is released; a double click also sends NM_DBLCLK,
//     a click on the header LVN_COLUMNCLICK; the selection mark follows clicks and keys,
//     not LVM_SETITEMSTATE;
//   - items are deleted with LVN_DELETEITEM (LVM_DELETEALLITEMS: LVN_DELETEALLITEMS first,
//     LVN_DELETEITEM per item unless the parent answers non-zero), also when the control
//     is destroyed.
// Sub-item i is column i: cells move with their columns when columns are inserted or
// deleted. Label editing, owner data and text callbacks are not supported.
#include <algorithm>
#include <cstring>
#include <vector>

#include "mfc/common_controls_detail.h"
#include "mfc/image_list.h"
#include "mfc/item_list.h"
#include "mfc/ui_faults.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "win32/encoding.h"

namespace mfc::detail {
namespace {

constexpr int kHeaderHeight = 20;
// The least height of a row. LayoutOf takes the small image list's icon height when that is
// larger, so 16-pixel icons leave rows of 17 and 32-pixel icons give rows of 32.
constexpr int kRowHeight = 17;
// The starting value of list_column_width, which sets the cell width in both the list and the
// small-icon view until LVM_SETCOLUMNWIDTH changes it in list view.
constexpr int kListColumnWidth = 150;
// Added, with kIconExtraY, to the normal icon's size to get a cell of the icon view: a 32 by 32
// icon gives a cell of 75 by 70. LVM_GETITEMSPACING answers with the same sums.
constexpr int kIconExtraX = 43;
constexpr int kIconExtraY = 38;
// Stands in for the normal icon's width and height while the image list's size comes back as 0 by
// 0.
constexpr int kDefaultIcon = 32;
constexpr int kIconLabelHeight = 14;
constexpr int kAutoSizePadding = 12;
constexpr WPARAM kKeyEnd = 0x23;   // VK_END
constexpr WPARAM kKeyHome = 0x24;  // VK_HOME

// A column's place in ListViewState::columns decides where it is drawn and which cell of an item
// it shows. The subitem and order fields are kept for LVM_GETCOLUMN to hand back; the layout and
// the cell lookup do not read them.
struct LvColumn {
  std::string text;
  int fmt = LVCFMT_LEFT;
  int width = 0;
  int subitem = 0;
  int image = 0;
  int order = 0;
};

// One row of the list. The struct is copied freely: notifications are filled from a copy, because
// the parent's handler may change the items vector while the message is being sent.
struct LvItem {
  // Names the item for its whole life, while its index shifts with every insertion, deletion or
  // sort around it. Code that sends a notification keeps the id and looks the index up again
  // afterwards. Numbers start at 1, so 0 matches no item.
  unsigned long long id = 0;
  std::vector<std::string> cells;  // cells[0]: the item's own text
  int image = 0;
  LPARAM param = 0;
  UINT state = 0;
  int indent = 0;

  // An item may hold fewer cells than there are columns, since cells are added when text is set. A
  // column past the end, or a negative one, reads as empty text. The result is a reference, so it
  // must not be kept across a change of the cells.
  const std::string& Cell(int column) const {
    static const std::string kEmpty;
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : kEmpty;
  }
  // The column must not be negative; SetItem checks that before it calls. Missing cells in between
  // are created empty: with one cell, setting column 3 leaves four cells, of which 1 and 2 are
  // empty.
  void SetCell(int column, const std::string& text) {
    if (column >= static_cast<int>(cells.size())) cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
  }
};

struct ListViewState : WindowState {
  std::vector<LvColumn> columns;
  std::vector<LvItem> items;
  // The id the next inserted item gets. It is only ever raised, so a deleted item's id is not
  // given to a later one.
  unsigned long long next_id = 1;
  DWORD ex_style = 0;
  // Indexed by LVSIL_NORMAL, LVSIL_SMALL and LVSIL_STATE. Unless the window has
  // LVS_SHAREIMAGELISTS, the lists still held here when the control is destroyed are destroyed
  // with it.
  HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
  int top = 0;       // the first visible row (report, small-icon and icon views) or column (list view)
  int scroll_x = 0;  // report view: pixels scrolled to the right
  // The selection mark, from which a Shift click extends; -1 means none. It is an index and not an
  // id, so InsertItem and DeleteItem must shift it along with the items.
  int mark = -1;
  int list_column_width = kListColumnWidth;
  COLORREF bk_color = RGB(255, 255, 255);
  COLORREF text_color = RGB(0, 0, 0);
  COLORREF text_bk_color = CLR_DEFAULT;
  UINT callback_mask = 0;

  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  // A linear search, -1 when the item is gone. Callers use it after a notification to find out
  // both whether the item still exists and where it now stands.
  int IndexOf(unsigned long long id) const {
    for (int i = 0; i < Count(); ++i)
      if (items[static_cast<size_t>(i)].id == id) return i;
    return -1;
  }
  // Does no range check: the index must have passed Valid or come from IndexOf.
  LvItem& At(int index) { return items[static_cast<size_t>(index)]; }
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<ListViewState>(); }

// Null when the window can't be found. Sending a notification runs the parent's code, which may
// destroy the control, so a pointer obtained before a notification must be fetched again through
// here before it is used after it.
ListViewState* StateOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->StateAs<ListViewState>() : nullptr;
}

// The view is kept in the window's style bits and not in ListViewState; LVM_SETVIEW rewrites those
// bits, and the next call here sees the new view.
UINT ViewOf(HWND hwnd) { return StyleOf(hwnd) & LVS_TYPEMASK; }

CRect Client(HWND hwnd) {
  RECT r;
  ::GetClientRect(hwnd, &r);
  return CRect(r);
}

// ---- layout ----

struct Layout {
  UINT view = LVS_ICON;
  CRect client;
  int header = 0;
  int row_height = kRowHeight;
  CSize cell;        // icon, small-icon and list views
  int per_line = 1;  // cells per row (icon, small icon) or per column (list)
  CSize icon;        // normal icons (icon view) or small icons
  CSize state_icon;
};

// Works out the measures afresh from the style, the client area and the image lists, so no cached
// layout has to be kept in step with them. A Layout held across a notification may be out of date.
Layout LayoutOf(HWND hwnd, const ListViewState& s) {
  Layout l;
  l.view = ViewOf(hwnd);
  l.client = Client(hwnd);
  l.state_icon = ImageListSize(s.images[LVSIL_STATE]);
  const CSize small = ImageListSize(s.images[LVSIL_SMALL]);
  l.row_height = std::max(kRowHeight, static_cast<int>(small.cy));
  switch (l.view) {
    case LVS_REPORT:
      // Without a header the height is 0: rows then start at the top of the client area, and the
      // header test in MouseButton can match no point.
      l.header = (StyleOf(hwnd) & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
      l.icon = small;
      break;
    case LVS_ICON: {
      CSize normal = ImageListSize(s.images[LVSIL_NORMAL]);
      if (normal.cx == 0 && normal.cy == 0) normal = CSize(kDefaultIcon, kDefaultIcon);
      l.icon = normal;
      l.cell = CSize(normal.cx + kIconExtraX, normal.cy + kIconExtraY);
      // At least 1, because LineOf, LineCount and ItemCell divide by it. A client area 300 wide
      // with cells of 75 holds 4 per row; one only 50 wide still counts as 1.
      l.per_line = std::max(1, l.client.Width() / l.cell.cx);
      break;
    }
    case LVS_SMALLICON:
      l.icon = small;
      l.cell = CSize(s.list_column_width, l.row_height);
      l.per_line = std::max(1, l.client.Width() / std::max(1, l.cell.cx));
      break;
    default:  // LVS_LIST
      l.icon = small;
      l.cell = CSize(s.list_column_width, l.row_height);
      l.per_line = std::max(1, l.client.Height() / l.row_height);
      break;
  }
  return l;
}

// The x of the column's left edge after scrolling. Passing the number of columns gives the right
// edge of the last one: with widths 100 and 50 and scroll_x 30, column 2 would start at 120.
int ColumnLeft(const ListViewState& s, int column) {
  int x = -s.scroll_x;
  for (int c = 0; c < column && c < static_cast<int>(s.columns.size()); ++c)
    x += s.columns[static_cast<size_t>(c)].width;
  return x;
}

int TotalWidth(const ListViewState& s) {
  int total = 0;
  for (const auto& c : s.columns) total += c.width;
  return total;
}

// The rectangle of the item's cell (icon, small-icon, list) or row (report).
CRect ItemCell(const Layout& l, const ListViewState& s, int index) {
  switch (l.view) {
    case LVS_REPORT: {
      // Rows before the first visible one get a y above the header's lower edge. With a header of
      // 20, rows of 17 and top 3, item 5 starts at 20 + 2 * 17 = 54 and item 2 at 3.
      const int y = l.header + (index - s.top) * l.row_height;
      const int x = -s.scroll_x;
      return CRect(x, y, x + TotalWidth(s), y + l.row_height);
    }
    case LVS_LIST: {
      // The list view fills downwards, so per_line counts the rows of one column. With 10 per
      // column, item 23 is in column 2, row 3; with top 1 and cells of 150 by 17 it stands at x
      // 150, y 51.
      const int column = index / l.per_line, row = index % l.per_line;
      const int x = (column - s.top) * l.cell.cx, y = row * l.cell.cy;
      return CRect(x, y, x + l.cell.cx, y + l.cell.cy);
    }
    default: {  // icon and small-icon views, row by row
      // These views fill from left to right, and top counts rows. With 4 per row, item 9 is in row
      // 2, column 1; with top 1 and cells of 75 by 70 it stands at x 75, y 70.
      const int row = index / l.per_line, column = index % l.per_line;
      const int x = column * l.cell.cx, y = (row - s.top) * l.cell.cy;
      return CRect(x, y, x + l.cell.cx, y + l.cell.cy);
    }
  }
}

struct ItemParts {
  CRect bounds, state_icon, icon, label;
};

// Splits an item's cell into state icon, icon and label, for both the rectangle messages and the
// hit test, so the two agree on where a part lies. The index is not checked here.
ItemParts PartsOf(const Layout& l, const ListViewState& s, int index) {
  ItemParts p;
  const CRect cell = ItemCell(l, s, index);
  if (l.view == LVS_ICON) {
    // Centres the icon in its cell: a 32-pixel icon in a cell of 75 starts 21 pixels from the
    // left. The state icon then goes to the left of it and the label below.
    const int left = cell.left + (cell.Width() - l.icon.cx) / 2;
    p.icon = CRect(left, cell.top + 2, left + l.icon.cx, cell.top + 2 + l.icon.cy);
    p.state_icon = CRect(p.icon.left - l.state_icon.cx, p.icon.top, p.icon.left, p.icon.top + l.state_icon.cy);
    p.label = CRect(cell.left + 2, p.icon.bottom + 2, cell.right - 2, p.icon.bottom + 2 + kIconLabelHeight);
    // In the icon view the bounds run from the icon's top to the label's bottom and are as wide as
    // the label, a little smaller than the cell. The other views use the whole cell or row.
    p.bounds = CRect(p.label.left, p.icon.top, p.label.right, p.label.bottom);
    return p;
  }
  CRect first = cell;  // the part of the row that shows the item itself
  // A report row spans all columns, but the state icon, the icon and the label of the item share
  // column 0. With no columns that part has no width, and so the three are empty.
  if (l.view == LVS_REPORT) {
    const int left = ColumnLeft(s, 0);
    const int width = s.columns.empty() ? 0 : s.columns[0].width;
    first = CRect(left, cell.top, left + width, cell.bottom);
  }
  // Each right edge is held within the column, so a narrow column cuts off the later parts first.
  // With 16-pixel state and item icons in a column 20 wide, the state icon takes 0 to 16, the icon
  // 16 to 20, and the label is empty.
  const int state_right = std::min(first.left + static_cast<int>(l.state_icon.cx), static_cast<int>(first.right));
  const int icon_right = std::min(state_right + static_cast<int>(l.icon.cx), static_cast<int>(first.right));
  p.state_icon = CRect(first.left, cell.top, state_right, cell.bottom);
  p.icon = CRect(state_right, cell.top, icon_right, cell.bottom);
  p.label = CRect(icon_right, cell.top, first.right, cell.bottom);
  p.bounds = cell;
  return p;
}

// False for an invalid index or an unknown code, with *out left as it was.
bool ItemRect(HWND hwnd, const ListViewState& s, int index, int code, CRect* out) {
  if (!s.Valid(index)) return false;
  const Layout l = LayoutOf(hwnd, s);
  const ItemParts p = PartsOf(l, s, index);
  switch (code) {
    case LVIR_BOUNDS:
      *out = p.bounds;
      return true;
    case LVIR_ICON:
      *out = p.icon;
      return true;
    case LVIR_LABEL:
      *out = p.label;
      return true;
    case LVIR_SELECTBOUNDS:
      if (l.view == LVS_REPORT && (s.ex_style & LVS_EX_FULLROWSELECT)) {
        *out = p.bounds;
      } else {
        // Without full-row selection the selected area covers the icon and the label but not the
        // state icon.
        out->UnionRect(&p.icon, &p.label);
      }
      return true;
    default:
      return false;
  }
}

// Answers in the report view only. A column that does not exist or an unknown code gives false and
// leaves *out alone.
bool SubItemRect(HWND hwnd, const ListViewState& s, int index, int column, int code, CRect* out) {
  if (!s.Valid(index) || ViewOf(hwnd) != LVS_REPORT) return false;
  // Column 0 is the item itself: its bounds are the whole row, as in Win32.
  if (column == 0) return ItemRect(hwnd, s, index, code, out);
  if (column < 0 || column >= static_cast<int>(s.columns.size())) return false;
  const Layout l = LayoutOf(hwnd, s);
  const CRect row = ItemCell(l, s, index);
  const int left = ColumnLeft(s, column);
  const CRect cell(left, row.top, left + s.columns[static_cast<size_t>(column)].width, row.bottom);
  // The width set aside for an icon in the sub-item. Without LVS_EX_SUBITEMIMAGES it is 0, so
  // LVIR_ICON yields an empty rectangle and the label fills the cell; otherwise it is cut to the
  // column's width.
  const int icon = (s.ex_style & LVS_EX_SUBITEMIMAGES) ? std::min(static_cast<int>(l.icon.cx), cell.Width()) : 0;
  switch (code) {
    case LVIR_BOUNDS:
    case LVIR_SELECTBOUNDS:
      *out = cell;
      return true;
    case LVIR_ICON:
      *out = CRect(cell.left, cell.top, cell.left + icon, cell.bottom);
      return true;
    case LVIR_LABEL:
      *out = CRect(cell.left + icon, cell.top, cell.right, cell.bottom);
      return true;
    default:
      return false;
  }
}

// The column under x (report view), -1 outside every column.
int ColumnAt(const ListViewState& s, int x) {
  int left = -s.scroll_x;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    const int right = left + s.columns[c].width;
    // The left edge belongs to the column and the right edge to the next one: with widths 100 and
    // 50 and no scrolling, x 100 is in column 1. A column of width 0 can't be hit.
    if (x >= left && x < right) return static_cast<int>(c);
    left = right;
  }
  return -1;
}

// LVM_HITTEST (sub_items false) and LVM_SUBITEMHITTEST (true).
int HitTest(HWND hwnd, const ListViewState& s, POINT pt, UINT* flags, int* sub_item, bool sub_items) {
  const Layout l = LayoutOf(hwnd, s);
  *flags = 0;
  *sub_item = -1;
  // A point outside the client area may set two flags, such as LVHT_ABOVE with LVHT_TOLEFT. It
  // returns before any item is tried, so items scrolled out of view can't be hit.
  if (pt.y < l.client.top) *flags |= LVHT_ABOVE;
  if (pt.y >= l.client.bottom) *flags |= LVHT_BELOW;
  if (pt.x < l.client.left) *flags |= LVHT_TOLEFT;
  if (pt.x >= l.client.right) *flags |= LVHT_TORIGHT;
  if (*flags) return -1;
  *flags = LVHT_NOWHERE;
  if (l.view == LVS_REPORT) {
    if (pt.y < l.header) return -1;
    // The inverse of the report case in ItemCell. With a header of 20, rows of 17 and top 3, y 54
    // gives 3 + 34 / 17 = row 5. The header band was rejected above, so the division is not made
    // on a negative number.
    const int row = s.top + (pt.y - l.header) / l.row_height;
    if (row < 0 || row >= s.Count()) return -1;
    const int column = ColumnAt(s, pt.x);
    const ItemParts p = PartsOf(l, s, row);
    UINT on = 0;
    // Column 0 is tested part by part. A point right of the last column may also enter here, but
    // it lies outside all three parts, so the answer stays -1 with LVHT_NOWHERE.
    if (column == 0 || (column < 0 && !sub_items)) {
      if (p.state_icon.PtInRect(pt)) {
        on = LVHT_ONITEMSTATEICON;
      } else if (p.icon.PtInRect(pt)) {
        on = LVHT_ONITEMICON;
      } else if (p.label.PtInRect(pt)) {
        on = LVHT_ONITEMLABEL;
      }
    } else if (column > 0 && (sub_items || (s.ex_style & LVS_EX_FULLROWSELECT))) {
      on = LVHT_ONITEMLABEL;
    }
    if (!on) return -1;
    *flags = on;
    *sub_item = column;
    return row;
  }
  // Tries every item in turn and takes the first whose part contains the point, so the cost grows
  // with the length of the list. The gaps inside a cell belong to no item.
  for (int i = 0; i < s.Count(); ++i) {
    const ItemParts p = PartsOf(l, s, i);
    UINT on = 0;
    if (p.state_icon.PtInRect(pt)) {
      on = LVHT_ONITEMSTATEICON;
    } else if (p.icon.PtInRect(pt)) {
      on = LVHT_ONITEMICON;
    } else if (p.label.PtInRect(pt)) {
      on = LVHT_ONITEMLABEL;
    }
    if (on) {
      *flags = on;
      *sub_item = 0;
      return i;
    }
  }
  return -1;
}

// How many whole rows (report, icon, small icon) or columns (list) the client area shows.
int LinesPerPage(const Layout& l) {
  switch (l.view) {
    case LVS_REPORT:
      // Partly visible rows are not counted, and the result may be 0. A client height of 100 less
      // a header of 20 holds 4 rows of 17.
      return std::max(0, (l.client.Height() - l.header) / l.row_height);
    case LVS_LIST:
      return std::max(0, l.client.Width() / std::max(1, static_cast<int>(l.cell.cx)));
    default:
      return std::max(0, l.client.Height() / std::max(1, static_cast<int>(l.cell.cy)));
  }
}

int LineOf(const Layout& l, int index) { return l.view == LVS_REPORT ? index : index / l.per_line; }

int LineCount(const Layout& l, const ListViewState& s) {
  if (l.view == LVS_REPORT) return s.Count();
  // Rounds up, so a last line that is not full still counts: 10 items at 4 per line make 3 lines.
  return (s.Count() + l.per_line - 1) / l.per_line;
}

void ClampTop(const Layout& l, ListViewState& s) {
  // The last page stays filled: 10 lines with 4 per page allow top to reach 6. A page of 0 is
  // taken as 1, so that a very small window can still scroll to its last line, here 9. An empty
  // list gives 0.
  const int max_top = std::max(0, LineCount(l, s) - std::max(1, LinesPerPage(l)));
  s.top = std::clamp(s.top, 0, max_top);
}

// Scrolls by as little as needed and leaves top alone when the line is already shown. partial_ok
// accepts a line that is cut off at the end of the page. An invalid index gives FALSE.
BOOL EnsureVisible(HWND hwnd, ListViewState& s, int index, bool partial_ok) {
  if (!s.Valid(index)) return FALSE;
  const Layout l = LayoutOf(hwnd, s);
  const int line = LineOf(l, index);
  const int page = LinesPerPage(l);
  if (line < s.top) {
    s.top = line;
  } else if (page == 0) {
    // Not one whole line fits, so the wanted line goes to the top, which shows as much of it as
    // there is room for.
    if (!partial_ok || line != s.top) s.top = line;
  } else if (line >= s.top + page) {
    const bool partly_shown = line == s.top + page;
    if (!(partial_ok && partly_shown)) s.top = line - page + 1;
  }
  Invalidate(hwnd);
  return TRUE;
}

// ---- notifications ----

LRESULT NotifyItem(HWND hwnd, UINT code, int index, const LvItem* item, UINT changed = 0, UINT old_state = 0,
                   UINT new_state = 0) {
  // A null item goes with index -1, for a notification about the whole list; lParam is then not
  // filled in here. The return value is the parent's answer, which the LVN_ITEMCHANGING and
  // LVN_DELETEALLITEMS callers act on.
  NMLISTVIEW nm;
  nm.iItem = index;
  nm.uChanged = changed;
  nm.uOldState = old_state;
  nm.uNewState = new_state;
  if (item) nm.lParam = item->param;
  return SendNotify(hwnd, code, &nm.hdr);
}

// Changes the state bits of one item with LVN_ITEMCHANGING and LVN_ITEMCHANGED. False
// when the parent refused or the item went away meanwhile.
bool ChangeState(HWND hwnd, unsigned long long id, UINT state, UINT mask) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return false;
  int index = s->IndexOf(id);
  if (index < 0) return false;
  const UINT old_state = s->At(index).state;
  // Bits outside the mask keep their value. An item both focused and selected (1 | 2), changed
  // with state 0 and mask LVIS_SELECTED, ends up with just the focus.
  const UINT new_state = (old_state & ~mask) | (state & mask);
  // Nothing to change counts as success and sends nothing, so callers may ask for a state the item
  // already has.
  if (new_state == old_state) return true;
  LvItem copy = s->At(index);
  if (NotifyItem(hwnd, LVN_ITEMCHANGING, index, &copy, LVIF_STATE, old_state, new_state) != 0) return false;
  // The parent's handler may have destroyed the control, deleted the item or moved it, so the
  // state and the index are both looked up again before anything is written.
  if (!(s = StateOf(hwnd)) || (index = s->IndexOf(id)) < 0) return false;
  // The masked bits are applied to the item's present state and not to the one read earlier, so
  // bits outside the mask that the handler changed meanwhile are kept.
  s->At(index).state = (s->At(index).state & ~mask) | (state & mask);
  copy = s->At(index);
  Invalidate(hwnd);
  NotifyItem(hwnd, LVN_ITEMCHANGED, index, &copy, LVIF_STATE, old_state, copy.state);
  return true;
}

// Collects the items that have at least one of the bits. The ids are gathered up front because
// callers send notifications while they loop, and the items vector may change under them. An
// except of 0 leaves nobody out.
std::vector<unsigned long long> IdsWith(const ListViewState& s, UINT bits, unsigned long long except) {
  std::vector<unsigned long long> ids;
  for (const auto& item : s.items)
    if ((item.state & bits) && item.id != except) ids.push_back(item.id);
  return ids;
}

// LVM_SETITEMSTATE of one item, with the focus and the single selection taken from the
// items that had them.
bool SetItemState(HWND hwnd, int index, UINT state, UINT mask) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !s->Valid(index)) return false;
  const unsigned long long id = s->At(index).id;
  // The other items give up the focus first, so the parent hears of the loss before the gain. The
  // value returned at the end is that of the change to the item itself.
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
    for (unsigned long long other : IdsWith(*s, LVIS_FOCUSED, id)) ChangeState(hwnd, other, 0, LVIS_FOCUSED);
  if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (StyleOf(hwnd) & LVS_SINGLESEL))
    if ((s = StateOf(hwnd)) != nullptr)
      for (unsigned long long other : IdsWith(*s, LVIS_SELECTED, id)) ChangeState(hwnd, other, 0, LVIS_SELECTED);
  return ChangeState(hwnd, id, state, mask);
}

// LVM_SETITEMSTATE of item -1: one pair of notifications for all items. A single-selection
// list selects none of them that way, and no list gives all of them the focus.
bool SetAllItemsState(HWND hwnd, UINT state, UINT mask) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return false;
  // The bit is dropped from the mask only when it would be set. State 0 with mask LVIS_SELECTED
  // therefore still clears the selection of a single-selection list, while state LVIS_SELECTED
  // leaves an empty mask and changes nothing.
  if (StyleOf(hwnd) & LVS_SINGLESEL) mask &= ~(state & LVIS_SELECTED);
  mask &= ~(state & LVIS_FOCUSED);
  bool any = false;
  // Finds out first whether any item would change; if none would, the parent is not told.
  for (const auto& item : s->items) any = any || ((item.state & ~mask) | (state & mask)) != item.state;
  if (!any) return true;
  if (NotifyItem(hwnd, LVN_ITEMCHANGING, -1, nullptr, LVIF_STATE, 0, state & mask) != 0) return false;
  if (!(s = StateOf(hwnd))) return false;
  // Runs over the items as they are after the parent's answer, including those its handler may
  // have added.
  for (auto& item : s->items) item.state = (item.state & ~mask) | (state & mask);
  Invalidate(hwnd);
  NotifyItem(hwnd, LVN_ITEMCHANGED, -1, nullptr, LVIF_STATE, 0, state & mask);
  return true;
}

// What a click (or a key) does to the selection: the item becomes the focused, selected
// one and the selection mark. With the Control key a multiple-selection list toggles the
// item; with Shift it selects from the mark to the item.
void SelectByUser(HWND hwnd, int index, UINT keys) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !s->Valid(index)) return;
  const unsigned long long id = s->At(index).id;
  const bool multi = !(StyleOf(hwnd) & LVS_SINGLESEL);
  if (multi && (keys & MK_CONTROL)) {
    // Read before the focus is taken from the others, since those notifications may alter the
    // item. A selected item loses its selection here but still gets the focus and the mark.
    const bool selected = (s->At(index).state & LVIS_SELECTED) != 0;
    for (unsigned long long other : IdsWith(*s, LVIS_FOCUSED, id)) ChangeState(hwnd, other, 0, LVIS_FOCUSED);
    ChangeState(hwnd, id, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if ((s = StateOf(hwnd)) != nullptr) s->mark = s->IndexOf(id);
    return;
  }
  // Needs a valid mark; without one a Shift click falls through to the plain click below. This
  // branch does not move the mark, so ranges keep their anchor: with mark 2, a Shift click on 5
  // selects 2 to 5, and one on 0 then selects 0 to 2.
  if (multi && (keys & MK_SHIFT) && s->Valid(s->mark)) {
    const int from = std::min(s->mark, index), to = std::max(s->mark, index);
    // Who belongs to the range is settled here by id, because the notifications sent below may
    // shift the indexes.
    std::vector<std::pair<unsigned long long, bool>> wanted;
    for (int i = 0; i < s->Count(); ++i) wanted.emplace_back(s->At(i).id, i >= from && i <= to);
    // Items in the range gain the selection and keep the focus for the moment; those outside lose
    // both in one change, so the parent gets one pair for each. The clicked item is left for last.
    for (const auto& [other, on] : wanted)
      if (other != id) ChangeState(hwnd, other, on ? LVIS_SELECTED : 0, LVIS_SELECTED | (on ? 0 : LVIS_FOCUSED));
    if ((s = StateOf(hwnd)) == nullptr) return;
    // An item inside the range may still have the focus from before, and it is taken away here.
    for (unsigned long long other : IdsWith(*s, LVIS_FOCUSED, id)) ChangeState(hwnd, other, 0, LVIS_FOCUSED);
    ChangeState(hwnd, id, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
  // Every other item loses its selection and the focus, each in one change.
  for (unsigned long long other : IdsWith(*s, LVIS_SELECTED | LVIS_FOCUSED, id))
    ChangeState(hwnd, other, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ChangeState(hwnd, id, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // The index is looked up again after the notifications, so the mark becomes -1 if a handler
  // deleted the item.
  if ((s = StateOf(hwnd)) != nullptr) s->mark = s->IndexOf(id);
}

void DeselectAll(HWND hwnd) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return;
  // No item has the id 0, so none is spared. The focus stays where it is.
  for (unsigned long long id : IdsWith(*s, LVIS_SELECTED, 0)) ChangeState(hwnd, id, 0, LVIS_SELECTED);
}

// ---- items ----

std::string TextIn(LPCSTR text) { return ItemTextIn(text, "list view"); }

int InsertItem(HWND hwnd, const LVITEM* in) {
  ListViewState* s = StateOf(hwnd);
  // Only a whole item can be inserted; sub-item text is set afterwards with LVM_SETITEM or
  // LVM_SETITEMTEXT.
  if (!s || !in || in->iSubItem != 0 || in->iItem < 0) return -1;
  LvItem item;
  item.id = s->next_id++;
  item.cells.push_back((in->mask & LVIF_TEXT) ? TextIn(in->pszText) : std::string());
  if (in->mask & LVIF_IMAGE) item.image = in->iImage;
  if (in->mask & LVIF_PARAM) item.param = in->lParam;
  if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
  if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  // A position past the end appends: 100 in a list of 3 items becomes 3. With a sorting style the
  // position asked for is replaced by the one that the item's text calls for.
  int at = std::min(in->iItem, s->Count());
  const DWORD style = StyleOf(hwnd);
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
    at = SortedInsertPosition(
        s->Count(), item.Cell(0), [s](int i) -> const std::string& { return s->At(i).Cell(0); },
        (style & LVS_SORTDESCENDING) != 0);
  // Copied before the move below leaves item without its contents; the notification reads from
  // this copy.
  const LvItem copy = item;
  s->items.insert(s->items.begin() + at, std::move(item));
  // Keeps the mark on the same item: with the mark at 3, inserting at 1 or at 3 moves it to 4, and
  // inserting at 4 leaves it. Without a mark, -1 is below every position.
  if (s->mark >= at) ++s->mark;
  Invalidate(hwnd);
  NotifyItem(hwnd, LVN_INSERTITEM, at, &copy);
  return at;
}

bool DeleteItem(HWND hwnd, int index) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !s->Valid(index)) return false;
  const LvItem copy = s->At(index);
  // Sent while the item is still in the list, so the parent can read it and release what its
  // lParam refers to.
  NotifyItem(hwnd, LVN_DELETEITEM, index, &copy);
  // If the handler destroyed the control or deleted the item itself, there is nothing left to
  // erase, and the deletion counts as done.
  if (!(s = StateOf(hwnd)) || (index = s->IndexOf(copy.id)) < 0) return true;
  s->items.erase(s->items.begin() + index);
  // The mark is lost with its own item and moves down by one when an earlier item goes.
  if (s->mark == index) {
    s->mark = -1;
  } else if (s->mark > index) {
    --s->mark;
  }
  // Fewer items may leave top past the last allowed line, so it is brought back into range.
  ClampTop(LayoutOf(hwnd, *s), *s);
  Invalidate(hwnd);
  return true;
}

void DeleteAllItems(HWND hwnd, bool notify) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return;
  if (notify && NotifyItem(hwnd, LVN_DELETEALLITEMS, -1, nullptr) == 0) {
    if (!(s = StateOf(hwnd))) return;
    // The loop runs over a snapshot because handlers may change the list. The items stay in place
    // until the loop ends, so the indexes sent are the positions in this snapshot.
    const std::vector<LvItem> items = s->items;
    for (size_t i = 0; i < items.size(); ++i) NotifyItem(hwnd, LVN_DELETEITEM, static_cast<int>(i), &items[i]);
  }
  if (!(s = StateOf(hwnd))) return;
  // Clears whatever the list holds by now, also when the parent answered non-zero and no item was
  // announced. The columns stay, and so does scroll_x.
  s->items.clear();
  s->mark = -1;
  s->top = 0;
  Invalidate(hwnd);
}

// LVM_SETITEM and LVM_SETITEMTEXT. A change of the item itself (sub-item 0: its text, image,
// data or state) is notified; sub-items are not.
bool SetItem(HWND hwnd, const LVITEM* in) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !in || !s->Valid(in->iItem)) return false;
  const int index = in->iItem;
  if (in->iSubItem != 0) {
    // The sub-item must be an existing column. With no columns the limit is 1, which refuses every
    // sub-item above 0. Of the fields in the mask, only the text is used for a sub-item.
    if (in->iSubItem < 0 || in->iSubItem >= std::max<int>(1, static_cast<int>(s->columns.size()))) return false;
    if (in->mask & LVIF_TEXT) s->At(index).SetCell(in->iSubItem, TextIn(in->pszText));
    Invalidate(hwnd);
    return true;
  }
  const unsigned long long id = s->At(index).id;
  // The new values are gathered in a copy, and the list gets them after the parent has agreed. The
  // copy also gives LVN_ITEMCHANGING its lParam, so the parent sees the new data value there.
  LvItem updated = s->At(index);
  UINT changed = 0;
  if (in->mask & LVIF_TEXT) {
    const std::string text = TextIn(in->pszText);
    // Text equal to the old one is not a change; the same holds for the image and the data below.
    // A call that alters none of them sends no notification for them.
    if (text != updated.Cell(0)) changed |= LVIF_TEXT;
    updated.SetCell(0, text);
  }
  if ((in->mask & LVIF_IMAGE) && in->iImage != updated.image) {
    changed |= LVIF_IMAGE;
    updated.image = in->iImage;
  }
  if ((in->mask & LVIF_PARAM) && in->lParam != updated.param) {
    changed |= LVIF_PARAM;
    updated.param = in->lParam;
  }
  // The indent is written directly and takes no part in the notifications.
  if (in->mask & LVIF_INDENT) s->At(index).indent = in->iIndent;
  if (changed) {
    if (NotifyItem(hwnd, LVN_ITEMCHANGING, index, &updated, changed) != 0) return false;
    if (!(s = StateOf(hwnd))) return false;
    const int now = s->IndexOf(id);
    if (now < 0) return false;
    LvItem& item = s->At(now);
    // Only the changed fields are copied, so what the handler wrote to the item's other fields is
    // not overwritten.
    if (changed & LVIF_TEXT) item.SetCell(0, updated.Cell(0));
    if (changed & LVIF_IMAGE) item.image = updated.image;
    if (changed & LVIF_PARAM) item.param = updated.param;
    Invalidate(hwnd);
    const LvItem copy = item;
    NotifyItem(hwnd, LVN_ITEMCHANGED, now, &copy, changed);
  }
  // The state comes last, with its own pair of notifications and the rules for focus and single
  // selection. The item is found again by id because the pair sent above may have moved or removed
  // it.
  if (in->mask & LVIF_STATE) {
    if (!(s = StateOf(hwnd))) return false;
    const int now = s->IndexOf(id);
    if (now < 0) return false;
    return SetItemState(hwnd, now, in->state, in->stateMask);
  }
  return true;
}

bool GetItem(const ListViewState& s, LVITEM* out) {
  if (!out || !s.Valid(out->iItem)) return false;
  const LvItem& item = s.items[static_cast<size_t>(out->iItem)];
  if (out->mask & LVIF_TEXT) {
    // Checked for text only: the image, data, state and indent belong to the item whatever
    // sub-item is named.
    if (out->iSubItem < 0 || out->iSubItem >= std::max<int>(1, static_cast<int>(s.columns.size()))) return false;
    CopyTextOut(item.Cell(out->iSubItem), out->pszText, out->cchTextMax);
  }
  if (out->mask & LVIF_IMAGE) out->iImage = item.image;
  if (out->mask & LVIF_PARAM) out->lParam = item.param;
  if (out->mask & LVIF_STATE) out->state = item.state & out->stateMask;
  if (out->mask & LVIF_INDENT) out->iIndent = item.indent;
  return true;
}

int NextItem(HWND hwnd, const ListViewState& s, int start, UINT flags) {
  // An item must have all the wanted bits to match. With none wanted, the first item the search
  // reaches is the answer.
  const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
  const UINT direction = flags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT);
  int step = 1;
  if (direction) {
    if (!s.Valid(start)) return -1;
    const Layout l = LayoutOf(hwnd, s);
    const bool row_major = l.view == LVS_ICON || l.view == LVS_SMALLICON;
    if (l.view == LVS_REPORT && (direction & (LVNI_TOLEFT | LVNI_TORIGHT))) return -1;
    // The step is the index distance to the neighbour. In an icon view with 4 per row, above item
    // 5 is 1, below it 9, left 4 and right 6. In a list view with 10 per column, right of item 12
    // is 22 and below it 13.
    if (direction & LVNI_ABOVE) step = row_major ? -l.per_line : -1;
    if (direction & LVNI_BELOW) step = row_major ? l.per_line : 1;
    if (direction & LVNI_TOLEFT) step = row_major ? -1 : -l.per_line;
    if (direction & LVNI_TORIGHT) step = row_major ? 1 : l.per_line;
  }
  // The start item itself is not tested. A negative start begins at item 0; a search with a
  // direction has already refused it above. The step is not 0, since per_line is at least 1.
  for (int i = start < 0 ? 0 : start + step; i >= 0 && i < s.Count(); i += step)
    if ((s.items[static_cast<size_t>(i)].state & wanted) == wanted) return i;
  return -1;
}

int FindItem(const ListViewState& s, int start, const LVFINDINFO* info) {
  if (!info || s.Count() == 0) return -1;
  const int n = s.Count();
  const int first = start < 0 ? 0 : start + 1;
  // With LVFI_WRAP every item is tried once, the start item last: 5 items from start 2 are tried
  // as 3, 4, 0, 1, 2. Without it the search stops after 3 and 4.
  const int tries = (info->flags & LVFI_WRAP) ? n : std::max(0, n - first);
  const std::string text = (info->flags & (LVFI_STRING | LVFI_PARTIAL | LVFI_SUBSTRING)) && info->psz ? info->psz : "";
  for (int k = 0; k < tries; ++k) {
    const int i = (first + k) % n;
    const LvItem& item = s.items[static_cast<size_t>(i)];
    // The data value takes precedence: when LVFI_PARAM is given, the text is not looked at,
    // whatever other flags are set.
    if (info->flags & LVFI_PARAM) {
      if (item.param == info->lParam) return i;
    } else if (info->flags & (LVFI_PARTIAL | LVFI_SUBSTRING)) {
      // Both flags mean a match at the beginning of the text, regardless of case.
      if (StartsWithNoCase(item.Cell(0), text)) return i;
    } else if (info->flags & LVFI_STRING) {
      if (win32::EqualsNoCase(item.Cell(0), text)) return i;
    }
  }
  return -1;
}

// ---- columns ----

void ReadColumn(const LVCOLUMN* in, LvColumn* column) {
  // Fields not named in the mask keep what the column already holds: the defaults prepared by
  // InsertColumn, or the present values for LVM_SETCOLUMN.
  if (in->mask & LVCF_FMT) column->fmt = in->fmt;
  if (in->mask & LVCF_WIDTH) column->width = std::max(0, in->cx);
  if (in->mask & LVCF_TEXT) column->text = in->pszText ? in->pszText : "";
  if (in->mask & LVCF_SUBITEM) column->subitem = in->iSubItem;
  if (in->mask & LVCF_IMAGE) column->image = in->iImage;
  if (in->mask & LVCF_ORDER) column->order = in->iOrder;
}

int InsertColumn(HWND hwnd, int index, const LVCOLUMN* in) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !in || index < 0) return -1;
  index = std::min(index, static_cast<int>(s->columns.size()));
  LvColumn column;
  column.subitem = index;
  column.order = index;
  ReadColumn(in, &column);
  s->columns.insert(s->columns.begin() + index, column);
  // Moves the later cells along with their columns: cells a, b, c become a, empty, b, c for an
  // insertion at 1. Items with too few cells need nothing, since Cell reads a missing one as
  // empty.
  for (auto& item : s->items)
    if (static_cast<int>(item.cells.size()) > index) item.cells.insert(item.cells.begin() + index, std::string());
  Invalidate(hwnd);
  return index;
}

bool DeleteColumn(HWND hwnd, int index) {
  ListViewState* s = StateOf(hwnd);
  if (!s || index < 0 || index >= static_cast<int>(s->columns.size())) return false;
  s->columns.erase(s->columns.begin() + index);
  for (auto& item : s->items)
    if (static_cast<int>(item.cells.size()) > index) item.cells.erase(item.cells.begin() + index);
  // An item keeps at least one cell, because cells[0] is its own text.
  for (auto& item : s->items)
    if (item.cells.empty()) item.cells.emplace_back();
  // The columns may have become too narrow for the present scroll position. With a total of 500, a
  // client width of 300 and scroll_x 200, deleting a column of 150 brings scroll_x back to 50.
  s->scroll_x = std::clamp(s->scroll_x, 0, std::max(0, TotalWidth(*s) - Client(hwnd).Width()));
  Invalidate(hwnd);
  return true;
}

int AutoWidth(HWND hwnd, const ListViewState& s, int column, bool use_header) {
  int width = 0;
  for (const auto& item : s.items) width = std::max(width, TextWidth(item.Cell(column)));
  // The item's icons share the first column with its text, so they need room there and in no other
  // column.
  if (column == 0) width += ImageListSize(s.images[LVSIL_SMALL]).cx + ImageListSize(s.images[LVSIL_STATE]).cx;
  if (use_header) width = std::max(width, TextWidth(s.columns[static_cast<size_t>(column)].text));
  width += kAutoSizePadding;
  // Measured from the column's position before scrolling. If the widest text is 80 and the column
  // starts at 200 in a client area of 400, the width becomes 200 and not 80 + 12 = 92.
  if (use_header && column == static_cast<int>(s.columns.size()) - 1) {
    // The last column fills what is left of the client area.
    const int left = ColumnLeft(s, column) + s.scroll_x;
    width = std::max(width, Client(hwnd).Width() - left);
  }
  return width;
}

bool SetColumnWidth(HWND hwnd, int index, int width) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return false;
  const UINT view = ViewOf(hwnd);
  if (view == LVS_LIST) {
    if (width < 0) return false;
    // One width serves all columns of the list view, so the index is ignored there. LayoutOf reads
    // it at the next call.
    s->list_column_width = width;
  } else if (view == LVS_REPORT) {
    if (index < 0 || index >= static_cast<int>(s->columns.size())) return false;
    // Both constants are negative, so they must be handled before the width is held at 0 or more
    // below.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
      width = AutoWidth(hwnd, *s, index, width == LVSCW_AUTOSIZE_USEHEADER);
    s->columns[static_cast<size_t>(index)].width = std::max(0, width);
  } else {
    return false;
  }
  Invalidate(hwnd);
  return true;
}

bool GetColumn(const ListViewState& s, int index, LVCOLUMN* out) {
  if (!out || index < 0 || index >= static_cast<int>(s.columns.size())) return false;
  const LvColumn& c = s.columns[static_cast<size_t>(index)];
  if (out->mask & LVCF_FMT) out->fmt = c.fmt;
  if (out->mask & LVCF_WIDTH) out->cx = c.width;
  if (out->mask & LVCF_TEXT) CopyTextOut(c.text, out->pszText, out->cchTextMax);
  if (out->mask & LVCF_SUBITEM) out->iSubItem = c.subitem;
  if (out->mask & LVCF_IMAGE) out->iImage = c.image;
  if (out->mask & LVCF_ORDER) out->iOrder = c.order;
  return true;
}

bool SortItems(HWND hwnd, LPARAM sort_param, PFNLVCOMPARE compare) {
  ListViewState* s = StateOf(hwnd);
  if (!s || !compare) return false;
  // The comparison function is the caller's code and may send messages to this control, so a copy
  // is sorted and put back afterwards. States and ids travel with their items.
  std::vector<LvItem> items = s->items;
  // Stable, so items that compare as equal keep their order. The function is given the items' data
  // values, not their indexes or texts.
  std::stable_sort(items.begin(), items.end(),
                   [&](const LvItem& a, const LvItem& b) { return compare(a.param, b.param, sort_param) < 0; });
  if (!(s = StateOf(hwnd))) return false;
  s->items = std::move(items);
  Invalidate(hwnd);
  return true;
}

void Scroll(HWND hwnd, ListViewState& s, int dx, int dy) {
  const Layout l = LayoutOf(hwnd, s);
  switch (l.view) {
    case LVS_REPORT:
      s.scroll_x = std::clamp(s.scroll_x + dx, 0, std::max(0, TotalWidth(s) - l.client.Width()));
      // dx and dy are in pixels, but top moves by whole lines and the remainder is dropped: with
      // rows of 17, a dy of 40 moves 2 rows and a dy of 16 none. Sideways, the report view scrolls
      // by the pixel.
      s.top += dy / l.row_height;
      break;
    case LVS_LIST:
      s.top += dx / std::max(1, static_cast<int>(l.cell.cx));
      break;
    default:
      s.top += dy / std::max(1, static_cast<int>(l.cell.cy));
      break;
  }
  ClampTop(l, s);
  Invalidate(hwnd);
}

void DestroyImageLists(HWND hwnd, ListViewState& s) {
  // With this style the lists belong to the application and must outlive the control.
  if (StyleOf(hwnd) & LVS_SHAREIMAGELISTS) return;
  for (HIMAGELIST& list : s.images) {
    if (list) ImageList_Destroy(list);
    // The slot is emptied so that a second call can't destroy the same list again.
    list = nullptr;
  }
}

UINT KeyFlags(UINT keys) {
  UINT flags = 0;
  if (keys & MK_CONTROL) flags |= LVKF_CONTROL;
  if (keys & MK_SHIFT) flags |= LVKF_SHIFT;
  return flags;
}

void MouseButton(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Changing the focus sends notifications, so the state is fetched after it.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  ListViewState* s = StateOf(hwnd);
  if (!s) return;
  POINT pt;
  pt.x = GET_X_LPARAM(lParam);
  pt.y = GET_Y_LPARAM(lParam);
  const UINT keys = static_cast<UINT>(wParam);
  const Layout l = LayoutOf(hwnd, *s);
  // A press on the header ends here and leaves the items' selection alone. Only WM_LBUTTONDOWN
  // over a column is reported, not a double click or the right button.
  if (l.view == LVS_REPORT && pt.y >= 0 && pt.y < l.header && l.client.PtInRect(pt)) {
    const int column = ColumnAt(*s, pt.x);
    if (message == WM_LBUTTONDOWN && column >= 0 && !(StyleOf(hwnd) & LVS_NOSORTHEADER)) {
      NMLISTVIEW nm;
      nm.iItem = -1;
      nm.iSubItem = column;
      nm.ptAction = pt;
      SendNotify(hwnd, LVN_COLUMNCLICK, &nm.hdr);
    }
    return;
  }
  UINT flags = 0;
  int sub = -1;
  // This first test decides what is selected and the second which cell is reported. In a report
  // view without full-row selection, a click in column 2 gives hit -1 but a valid cell_row. Both
  // run before the selection changes.
  const int hit = HitTest(hwnd, *s, pt, &flags, &sub, false);
  UINT cell_flags = 0;
  int cell_column = -1;
  const int cell_row = HitTest(hwnd, *s, pt, &cell_flags, &cell_column, true);
  if (hit >= 0) {
    // A right click on an item that is already selected leaves the selection as it is, so several
    // selected items stay selected. On another item it acts as a plain click, whatever modifier
    // keys are down.
    const bool keep = message == WM_RBUTTONDOWN && (s->At(hit).state & LVIS_SELECTED);
    if (!keep) SelectByUser(hwnd, hit, message == WM_RBUTTONDOWN ? 0 : keys);
  } else if (!(keys & (MK_CONTROL | MK_SHIFT))) {
    DeselectAll(hwnd);
  }
  if (!(s = StateOf(hwnd))) return;
  NMITEMACTIVATE nm;
  nm.iItem = cell_row;
  nm.iSubItem = cell_row >= 0 ? cell_column : 0;
  nm.ptAction = pt;
  nm.uKeyFlags = KeyFlags(keys);
  if (cell_row >= 0) nm.lParam = s->At(cell_row).param;
  // Copied out before the sends below, after which s may no longer point to anything.
  const DWORD ex = s->ex_style;
  switch (message) {
    case WM_LBUTTONDOWN:
      SendNotify(hwnd, NM_CLICK, &nm.hdr);
      // Whether a single or a double click activates an item depends on LVS_EX_ONECLICKACTIVATE.
      // The handler of the first notification may have destroyed the control, so the window is
      // looked up before the second is sent.
      if (hit >= 0 && (ex & LVS_EX_ONECLICKACTIVATE) && Find(hwnd)) {
        NMITEMACTIVATE activate = nm;
        SendNotify(hwnd, LVN_ITEMACTIVATE, &activate.hdr);
      }
      break;
    case WM_LBUTTONDBLCLK:
      SendNotify(hwnd, NM_DBLCLK, &nm.hdr);
      if (hit >= 0 && !(ex & LVS_EX_ONECLICKACTIVATE) && Find(hwnd)) {
        NMITEMACTIVATE activate = nm;
        SendNotify(hwnd, LVN_ITEMACTIVATE, &activate.hdr);
      }
      break;
    default:
      SendNotify(hwnd, NM_RCLICK, &nm.hdr);
      break;
  }
}

void KeyDown(HWND hwnd, WPARAM key) {
  NMLVKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  // The parent hears of every key first, including those ignored below, and may change the list in
  // reply. The state, the layout and the focus are read after that.
  SendNotify(hwnd, LVN_KEYDOWN, &nm.hdr);
  ListViewState* s = StateOf(hwnd);
  if (!s || s->Count() == 0) return;
  const Layout l = LayoutOf(hwnd, *s);
  int focus = NextItem(hwnd, *s, -1, LVNI_FOCUSED);
  // How far Up and Down move: a whole row of cells in the icon views, a single item in the report
  // and list views.
  const int line = (l.view == LVS_ICON || l.view == LVS_SMALLICON) ? l.per_line : 1;
  int target = -1;
  switch (key) {
    case VK_UP:
      // Without a focused item the arrow keys start at item 0. A move past either end gives an
      // invalid target and is dropped below: with 4 per row, Up from item 2 gives -2.
      target = focus < 0 ? 0 : focus - line;
      break;
    case VK_DOWN:
      target = focus < 0 ? 0 : focus + line;
      break;
    case VK_LEFT:
      // Left and right do nothing in the report view, where target stays -1. In the list view they
      // jump a whole column.
      if (l.view != LVS_REPORT) target = focus < 0 ? 0 : focus - (l.view == LVS_LIST ? l.per_line : 1);
      break;
    case VK_RIGHT:
      if (l.view != LVS_REPORT) target = focus < 0 ? 0 : focus + (l.view == LVS_LIST ? l.per_line : 1);
      break;
    case kKeyHome:
      target = 0;
      break;
    case kKeyEnd:
      target = s->Count() - 1;
      break;
    default:
      return;
  }
  if (!s->Valid(target)) return;
  SelectByUser(hwnd, target, 0);
  // SelectByUser has set the mark to the item's index as it is after the notifications, so it is
  // preferred to target, which may be out of date.
  if ((s = StateOf(hwnd)) != nullptr) EnsureVisible(hwnd, *s, s->mark >= 0 ? s->mark : target, false);
}

// A message's answer, for the families of messages below.
bool Answer(LRESULT* result, LRESULT value) {
  *result = value;
  return true;
}

// A message about the items (inserted, deleted, set and read, their states, the selection, a
// search, a sort): true with its answer in *result, false for a message of another kind.
bool ItemMessage(HWND hwnd, ListViewState* s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Cases that may notify the parent go through functions that take hwnd and fetch the state
  // themselves. The others use s directly, as nothing they do runs the parent's code.
  const int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_GETITEMCOUNT:
      return Answer(result, s->Count());
    case LVM_INSERTITEM:
      return Answer(result, InsertItem(hwnd, reinterpret_cast<const LVITEM*>(lParam)));
    case LVM_DELETEITEM:
      return Answer(result, DeleteItem(hwnd, index) ? TRUE : FALSE);
    case LVM_DELETEALLITEMS:
      DeleteAllItems(hwnd, true);
      return Answer(result, TRUE);
    case LVM_SETITEM:
      return Answer(result, SetItem(hwnd, reinterpret_cast<const LVITEM*>(lParam)) ? TRUE : FALSE);
    case LVM_GETITEM:
      return Answer(result, GetItem(*s, reinterpret_cast<LVITEM*>(lParam)) ? TRUE : FALSE);
    case LVM_SETITEMTEXT: {
      const LVITEM* in = reinterpret_cast<const LVITEM*>(lParam);
      if (!in) return Answer(result, FALSE);
      // Builds an item with the text alone and the index from wParam, since the message uses just
      // iSubItem and pszText of the caller's structure. SetItem then applies its usual rules for
      // notifications.
      LVITEM item;
      item.mask = LVIF_TEXT;
      item.iItem = index;
      item.iSubItem = in->iSubItem;
      item.pszText = in->pszText;
      return Answer(result, SetItem(hwnd, &item) ? TRUE : FALSE);
    }
    case LVM_GETITEMTEXT: {
      LVITEM* out = reinterpret_cast<LVITEM*>(lParam);
      if (!out) return Answer(result, 0);
      // Emptied first, so that an invalid index leaves an empty string in the buffer and not its
      // former contents.
      if (out->pszText && out->cchTextMax > 0) out->pszText[0] = '\0';
      if (!s->Valid(index) || out->iSubItem < 0) return Answer(result, 0);
      return Answer(result, CopyTextOut(s->At(index).Cell(out->iSubItem), out->pszText, out->cchTextMax));
    }
    case LVM_SETITEMSTATE: {
      const LVITEM* in = reinterpret_cast<const LVITEM*>(lParam);
      if (!in) return Answer(result, FALSE);
      if (index == -1) return Answer(result, SetAllItemsState(hwnd, in->state, in->stateMask) ? TRUE : FALSE);
      return Answer(result, SetItemState(hwnd, index, in->state, in->stateMask) ? TRUE : FALSE);
    }
    case LVM_GETITEMSTATE:
      return Answer(result, s->Valid(index) ? static_cast<LRESULT>(s->At(index).state & static_cast<UINT>(lParam)) : 0);
    case LVM_GETNEXTITEM:
      return Answer(result, NextItem(hwnd, *s, index, static_cast<UINT>(lParam)));
    case LVM_GETSELECTEDCOUNT:
      return Answer(result, static_cast<LRESULT>(std::count_if(s->items.begin(), s->items.end(), [](const LvItem& i) {
                      return (i.state & LVIS_SELECTED) != 0;
                    })));
    case LVM_GETSELECTIONMARK:
      return Answer(result, s->mark);
    case LVM_SETSELECTIONMARK: {
      const int old = s->mark;
      // An invalid index clears the mark, and the former one is the answer.
      s->mark = s->Valid(static_cast<int>(lParam)) ? static_cast<int>(lParam) : -1;
      return Answer(result, old);
    }
    case LVM_FINDITEM:
      return Answer(result, FindItem(*s, index, reinterpret_cast<const LVFINDINFO*>(lParam)));
    case LVM_SORTITEMS:
      return Answer(result, SortItems(hwnd, static_cast<LPARAM>(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam)) ? TRUE : FALSE);
    default:
      return false;
  }
}

// A message about where the items stand (their rectangles, a hit test, scrolling, the page):
// true with its answer in *result, false for a message of another kind.
bool PlaceMessage(HWND hwnd, ListViewState* s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_GETITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return Answer(result, FALSE);
      CRect out;
      // The caller passes the wanted LVIR code in the rectangle's left field, so it has to be read
      // before the result overwrites it. On failure the caller's rectangle is unchanged.
      if (!ItemRect(hwnd, *s, index, r->left, &out)) return Answer(result, FALSE);
      *r = out;
      return Answer(result, TRUE);
    }
    case LVM_GETSUBITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return Answer(result, FALSE);
      CRect out;
      // Here top carries the column and left the LVIR code on the way in.
      if (!SubItemRect(hwnd, *s, index, r->top, r->left, &out)) return Answer(result, FALSE);
      *r = out;
      return Answer(result, TRUE);
    }
    case LVM_GETITEMPOSITION: {
      POINT* p = reinterpret_cast<POINT*>(lParam);
      CRect bounds;
      if (!p || !ItemRect(hwnd, *s, index, LVIR_BOUNDS, &bounds)) return Answer(result, FALSE);
      *p = bounds.TopLeft();
      return Answer(result, TRUE);
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      LVHITTESTINFO* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!info) return Answer(result, -1);
      int sub = -1;
      info->iItem = HitTest(hwnd, *s, info->pt, &info->flags, &sub, message == LVM_SUBITEMHITTEST);
      // Plain LVM_HITTEST leaves the caller's iSubItem untouched.
      if (message == LVM_SUBITEMHITTEST) info->iSubItem = sub;
      return Answer(result, info->iItem);
    }
    case LVM_ENSUREVISIBLE:
      return Answer(result, EnsureVisible(hwnd, *s, index, lParam != 0));
    case LVM_SCROLL:
      Scroll(hwnd, *s, static_cast<int>(static_cast<LONG_PTR>(wParam)), static_cast<int>(lParam));
      return Answer(result, TRUE);
    case LVM_GETTOPINDEX: {
      const Layout l = LayoutOf(hwnd, *s);
      if (l.view == LVS_REPORT) return Answer(result, s->top);
      // top counts columns in the list view: with 10 items per column and top 2, the first visible
      // item is 20.
      if (l.view == LVS_LIST) return Answer(result, s->top * l.per_line);
      return Answer(result, 0);
    }
    case LVM_GETCOUNTPERPAGE: {
      const Layout l = LayoutOf(hwnd, *s);
      if (l.view == LVS_REPORT) return Answer(result, LinesPerPage(l));
      if (l.view == LVS_LIST) return Answer(result, LinesPerPage(l) * l.per_line);
      return Answer(result, s->Count());
    }
    case LVM_GETSTRINGWIDTH:
      return Answer(result, lParam ? TextWidth(reinterpret_cast<LPCSTR>(lParam)) : 0);
    case LVM_GETITEMSPACING: {
      Layout l = LayoutOf(hwnd, *s);
      CSize normal = ImageListSize(s->images[LVSIL_NORMAL]);
      if (normal.cx == 0 && normal.cy == 0) normal = CSize(kDefaultIcon, kDefaultIcon);
      // A non-zero wParam asks for the small-icon spacing. The normal size is worked out
      // separately above because Layout::icon holds the small icon unless the icon view is on. The
      // width goes in the low word and the height in the high word.
      if (wParam) return Answer(result, MAKELONG(s->list_column_width, l.row_height));
      return Answer(result, MAKELONG(normal.cx + kIconExtraX, normal.cy + kIconExtraY));
    }
    default:
      return false;
  }
}

// A message about the report view's columns: true with its answer in *result, false for a
// message of another kind.
bool ColumnMessage(HWND hwnd, ListViewState* s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_INSERTCOLUMN:
      return Answer(result, InsertColumn(hwnd, index, reinterpret_cast<const LVCOLUMN*>(lParam)));
    case LVM_DELETECOLUMN:
      return Answer(result, DeleteColumn(hwnd, index) ? TRUE : FALSE);
    case LVM_GETCOLUMN:
      return Answer(result, GetColumn(*s, index, reinterpret_cast<LVCOLUMN*>(lParam)) ? TRUE : FALSE);
    case LVM_SETCOLUMN: {
      const LVCOLUMN* in = reinterpret_cast<const LVCOLUMN*>(lParam);
      if (!in || index < 0 || index >= static_cast<int>(s->columns.size())) return Answer(result, FALSE);
      // Changes the column in place, so fields that the mask does not name keep their values.
      ReadColumn(in, &s->columns[static_cast<size_t>(index)]);
      Invalidate(hwnd);
      return Answer(result, TRUE);
    }
    case LVM_GETCOLUMNWIDTH: {
      const UINT view = ViewOf(hwnd);
      if (view == LVS_LIST) return Answer(result, s->list_column_width);
      if (view != LVS_REPORT || index < 0 || index >= static_cast<int>(s->columns.size())) return Answer(result, 0);
      return Answer(result, s->columns[static_cast<size_t>(index)].width);
    }
    case LVM_SETCOLUMNWIDTH:
      // The width is the low word read as a signed number, which lets the negative autosize codes
      // through: 0xFFFF becomes -1, LVSCW_AUTOSIZE.
      return Answer(result, SetColumnWidth(hwnd, index, static_cast<short>(LOWORD(lParam))) ? TRUE : FALSE);
    default:
      return false;
  }
}

// A message about how the list looks (its image lists, styles, view and colours): true with
// its answer in *result, false for a message of another kind.
bool LookMessage(HWND hwnd, ListViewState* s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_GETHEADER:
    case LVM_GETEDITCONTROL:
    case LVM_EDITLABEL:
      return Answer(result, 0);
    case LVM_SETIMAGELIST: {
      // Guards the three-element array; an unknown kind answers 0.
      if (index < LVSIL_NORMAL || index > LVSIL_STATE) return Answer(result, 0);
      const HIMAGELIST old = s->images[index];
      // The old list is handed back and not destroyed, so from here on it is the caller's to
      // release.
      s->images[index] = reinterpret_cast<HIMAGELIST>(lParam);
      Invalidate(hwnd);
      return Answer(result, reinterpret_cast<LRESULT>(old));
    }
    case LVM_GETIMAGELIST:
      if (index < LVSIL_NORMAL || index > LVSIL_STATE) return Answer(result, 0);
      return Answer(result, reinterpret_cast<LRESULT>(s->images[index]));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD old = s->ex_style;
      // A mask of 0 means that all bits are replaced. Otherwise only the masked ones change: old
      // 0x21 with mask 0x20 and value 0 leaves 0x01.
      const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
      s->ex_style = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
      Invalidate(hwnd);
      return Answer(result, old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return Answer(result, s->ex_style);
    case LVM_SETVIEW: {
      Window* w = Find(hwnd);
      if (wParam > LV_VIEW_LIST) return Answer(result, -1);
      // The LV_VIEW numbers accepted here equal the LVS style values of the same views, so wParam
      // goes into the type bits without translation.
      w->style = (w->style & ~LVS_TYPEMASK) | static_cast<DWORD>(wParam);
      w->invalid = true;
      return Answer(result, 1);
    }
    case LVM_GETVIEW:
      return Answer(result, ViewOf(hwnd));
    case LVM_GETBKCOLOR:
      return Answer(result, s->bk_color);
    case LVM_SETBKCOLOR:
      s->bk_color = static_cast<COLORREF>(lParam);
      return Answer(result, TRUE);
    case LVM_GETTEXTCOLOR:
      return Answer(result, s->text_color);
    case LVM_SETTEXTCOLOR:
      s->text_color = static_cast<COLORREF>(lParam);
      return Answer(result, TRUE);
    case LVM_GETTEXTBKCOLOR:
      return Answer(result, s->text_bk_color);
    case LVM_SETTEXTBKCOLOR:
      s->text_bk_color = static_cast<COLORREF>(lParam);
      return Answer(result, TRUE);
    case LVM_GETCALLBACKMASK:
      return Answer(result, s->callback_mask);
    case LVM_SETCALLBACKMASK:
      s->callback_mask = static_cast<UINT>(wParam);
      return Answer(result, TRUE);
    default:
      return false;
  }
}

}  // namespace

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  // The families are asked in turn until one claims the message. One that returns false has done
  // nothing with it, so s is still valid for the next.
  if (ItemMessage(hwnd, s, message, wParam, lParam, &result) || PlaceMessage(hwnd, s, message, wParam, lParam, &result) ||
      ColumnMessage(hwnd, s, message, wParam, lParam, &result) || LookMessage(hwnd, s, message, wParam, lParam, &result))
    return result;
  switch (message) {
    case WM_GETDLGCODE:
      // Inside a dialog, the arrow keys would otherwise move between controls and not reach
      // KeyDown.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LVM_SETITEMCOUNT:
    case LVM_ARRANGE:
    case LVM_UPDATE:
    case LVM_REDRAWITEMS:
      // These messages just cause a repaint; the item count or range they carry is not used.
      Invalidate(hwnd);
      return TRUE;
    case LVM_GETORIGIN:
    case LVM_GETVIEWRECT:
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      MouseButton(hwnd, message, wParam, lParam);
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, wParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      Invalidate(hwnd);
      NMHDR nm;
      SendNotify(hwnd, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &nm);
      return 0;
    }
    case WM_DESTROY:
      // The items go first, while the parent can still be told about each. That runs its code, so
      // the state is fetched again before the image lists are released.
      if (!Quiet()) DeleteAllItems(hwnd, true);
      if ((s = StateOf(hwnd)) != nullptr) DestroyImageLists(hwnd, *s);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Ties the class name to its window procedure, the factory for its state and the one for its
// wrapper. StateOf depends on make_state being MakeState, since it reads the window's state as a
// ListViewState.
void RegisterListViewClass() {
  WindowClass cls;
  cls.name = WC_LISTVIEW;
  cls.proc = &ListViewProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewListCtrlWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
