// The scripted designer on list views, tree views and tab controls. The designer acts as
// a person does: it scrolls an item into view (as with the scroll bar), expands the tree
// items on the way to one (as with their buttons), then clicks the middle of the item's
// label with the mouse, so that the control's own message map (a subclass) sees the click
// and the control notifies its parent as it does for a person's click.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "designer/script.h"
#include "mfc/common_controls_detail.h"
#include "mfc/inspect.h"
#include "mfc/window_api.h"

namespace mfc::detail {
namespace {

// A whole number from 0 that an int holds; a larger one is no number (it must not wrap
// round to another item).
bool ParseNumber(const std::string& text, int* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || n < 0 || n > INT_MAX) return false;
  *value = static_cast<int>(n);
  return true;
}

// "#n" (n from 0): true with n.
bool ParseIndex(const std::string& text, int* index) {
  return text.size() >= 2 && text[0] == '#' && ParseNumber(text.substr(1), index);
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

CRect ClientOf(HWND control) {
  RECT r;
  ::GetClientRect(control, &r);
  return CRect(r);
}

// Clicks the middle of a rectangle of the control's client area.
std::string ClickRect(HWND control, const CRect& r, bool double_click, const std::string& what,
                      const std::string& name) {
  if (r.IsRectEmpty()) return name + ": " + what + " has no room on the screen to be clicked";
  const CPoint middle = r.CenterPoint();
  if (!ClientOf(control).PtInRect(middle)) return name + ": " + what + " cannot be scrolled into view";
  ClickAt(control, middle, double_click);
  return "";
}

}  // namespace

// ---- reading the controls ----

int ListViewColumnCount(HWND list) {
  int n = 0;
  for (;; ++n) {
    LVCOLUMN column;
    column.mask = LVCF_WIDTH;
    if (!::SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&column))) return n;
  }
}

std::string ListViewColumnTitle(HWND list, int column) {
  char buffer[512] = {0};
  LVCOLUMN lvc;
  lvc.mask = LVCF_TEXT;
  lvc.pszText = buffer;
  lvc.cchTextMax = sizeof(buffer);
  if (!::SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc))) return "";
  return buffer;
}

std::vector<HTREEITEM> TreeChildren(HWND tree, HTREEITEM parent) {
  std::vector<HTREEITEM> children;
  for (HTREEITEM c = TreeView_GetNextItem(tree, parent ? parent : TVI_ROOT, TVGN_CHILD); c;
       c = TreeView_GetNextItem(tree, c, TVGN_NEXT))
    children.push_back(c);
  return children;
}

namespace {

// ---- list views ----

// What a list view or a tab control holds, for a step that named an item it lacks.
std::string ListHint(HWND control, const std::string& item) {
  return ItemsHint(item, ItemNames(control), "list " + std::to_string(::GetDlgCtrlID(control)));
}

int FindListItem(HWND list, const std::string& item) {
  const int count = static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT));
  int index = -1;
  if (ParseIndex(item, &index)) return index < count ? index : -1;
  for (int i = 0; i < count; ++i)
    if (ListViewItemText(list, i, 0) == item) return i;
  return -1;
}

int FindColumn(HWND list, const std::string& text) {
  const int count = ListViewColumnCount(list);
  int index = -1;
  if (ParseIndex(text, &index) || ParseNumber(text, &index)) return index < count ? index : -1;
  for (int i = 0; i < count; ++i)
    if (text == ListViewColumnTitle(list, i)) return i;
  return -1;
}

// The rectangle (LVM_GETSUBITEMRECT, or LVM_GETITEMRECT for column -1) of a row scrolled
// into view, vertically and, in report view, sideways.
CRect ShownListRect(HWND list, int index, int column, int code) {
  ::SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
  auto get = [&] {
    RECT r;
    r.left = code;
    r.top = column;
    ::SendMessage(list, column < 0 ? LVM_GETITEMRECT : LVM_GETSUBITEMRECT, static_cast<WPARAM>(index),
                  reinterpret_cast<LPARAM>(&r));
    return CRect(r);
  };
  CRect r = get();
  const CRect client = ClientOf(list);
  int dx = 0;
  if (r.left < client.left) {
    dx = r.left - client.left;
  } else if (r.right > client.right) {
    dx = std::min(r.left - client.left, r.right - client.right);
  }
  if (dx != 0 && (::GetWindowLongPtr(list, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT) {
    ::SendMessage(list, LVM_SCROLL, static_cast<WPARAM>(static_cast<LONG_PTR>(dx)), 0);
    r = get();
  }
  return r;
}

// ---- tree views ----

UINT TreeState(HWND tree, HTREEITEM item, UINT mask) {
  return static_cast<UINT>(
      ::SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

bool HasChildren(HWND tree, HTREEITEM item) {
  TVITEM tv;
  tv.mask = TVIF_CHILDREN;
  tv.hItem = item;
  return ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) && tv.cChildren != 0;
}

// The children of an item, which a tree that fills itself on expansion only has once the
// item has been opened: the designer opens it then.
std::vector<HTREEITEM> ChildrenAsShown(HWND tree, HTREEITEM parent) {
  std::vector<HTREEITEM> children = TreeChildren(tree, parent);
  if (children.empty() && parent && HasChildren(tree, parent) && !(TreeState(tree, parent, TVIS_EXPANDED))) {
    ExpandTreeItemAsDesigner(tree, parent, TVE_EXPAND);
    if (::IsWindow(tree)) children = TreeChildren(tree, parent);
  }
  return children;
}

std::string Join(const std::vector<std::string>& steps, size_t from, size_t count) {
  std::string out;
  for (size_t i = from; i < from + count; ++i) out += (i > from ? "/" : "") + steps[i];
  return out;
}

// Finds the items along the path below parent; an item whose text holds "/" takes as many
// steps as its text has parts.
bool MatchPath(HWND tree, HTREEITEM parent, const std::vector<std::string>& steps, size_t from,
               std::vector<HTREEITEM>* chain) {
  if (!::IsWindow(tree)) return false;
  const std::vector<HTREEITEM> children = ChildrenAsShown(tree, parent);
  int index = -1;
  if (ParseIndex(steps[from], &index)) {
    if (index >= static_cast<int>(children.size())) return false;
    chain->push_back(children[static_cast<size_t>(index)]);
    if (from + 1 == steps.size() || MatchPath(tree, chain->back(), steps, from + 1, chain)) return true;
    chain->pop_back();
    return false;
  }
  for (HTREEITEM child : children) {
    const std::string text = TreeViewItemText(tree, child);
    for (size_t count = 1; from + count <= steps.size(); ++count) {
      if (text != Join(steps, from, count)) continue;
      chain->push_back(child);
      if (from + count == steps.size() || MatchPath(tree, child, steps, from + count, chain)) return true;
      chain->pop_back();
    }
  }
  return false;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> steps;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return steps;
}

// What the tree holds where a path leaves it: the items at the first step that names none.
std::string TreeHint(HWND tree, const std::vector<std::string>& steps) {
  HTREEITEM parent = nullptr;
  std::string reached;
  for (const std::string& step : steps) {
    const std::vector<HTREEITEM> children = TreeChildren(tree, parent);
    HTREEITEM next = nullptr;
    int index = -1;
    if (ParseIndex(step, &index)) {
      if (index < static_cast<int>(children.size())) next = children[static_cast<size_t>(index)];
    } else {
      for (HTREEITEM child : children)
        if (TreeViewItemText(tree, child) == step) next = child;
    }
    if (!next) {
      std::string hint = ItemsHint(step, ItemNames(tree, parent), "list " + std::to_string(::GetDlgCtrlID(tree)));
      return reached.empty() ? hint : "; under " + Quote(reached) + hint.substr(1);
    }
    reached += (reached.empty() ? "" : "/") + TreeViewItemText(tree, next);
    parent = next;
  }
  return "";
}

// The item at the path with the items above it expanded as the designer does; null with
// the reason when there is none.
HTREEITEM ReachTreeItem(HWND tree, const std::string& path, const std::string& name, std::string* error) {
  if (path.empty()) {
    *error = name + ": a tree item is named by its path from a top item, as \"A/B\"";
    return nullptr;
  }
  std::vector<HTREEITEM> chain;
  if (!MatchPath(tree, nullptr, SplitPath(path), 0, &chain) || chain.empty()) {
    *error = name + " has no item " + Quote(path) + TreeHint(tree, SplitPath(path));
    return nullptr;
  }
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    if (!::IsWindow(tree)) return nullptr;
    if (!(TreeState(tree, chain[i], TVIS_EXPANDED))) ExpandTreeItemAsDesigner(tree, chain[i], TVE_EXPAND);
  }
  if (!::IsWindow(tree)) return nullptr;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    if (!(TreeState(tree, chain[i], TVIS_EXPANDED))) {
      *error = name + ": item " + Quote(TreeViewItemText(tree, chain[i])) + " did not open, so " + Quote(path) +
               " cannot be reached";
      return nullptr;
    }
  }
  return chain.back();
}

}  // namespace

std::string DesignerSelectInListView(HWND list, const std::string& item, bool double_click, const std::string& name) {
  const int index = FindListItem(list, item);
  if (index < 0) return name + " has no item " + Quote(item) + ListHint(list, item);
  const CRect label = ShownListRect(list, index, -1, LVIR_LABEL);
  return ClickRect(list, label, double_click, "item " + Quote(item), name);
}

std::string DesignerClickListViewCell(HWND list, const std::string& row, const std::string& column,
                                      const std::string& name) {
  if ((::GetWindowLongPtr(list, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT)
    return name + " shows no cells: it is not in report view";
  const int index = FindListItem(list, row);
  if (index < 0) return name + " has no item " + Quote(row) + ListHint(list, row);
  const int col = FindColumn(list, column);
  if (col < 0) {
    std::vector<std::string> titles;
    for (int c = 0; c < ListViewColumnCount(list); ++c) titles.push_back(ListViewColumnTitle(list, c));
    return name + " has no column " + Quote(column) +
           (titles.empty() ? "; it has no columns" : "; its columns are " + host::QuotedChoices(titles, "and"));
  }
  const CRect cell = ShownListRect(list, index, col, LVIR_LABEL);
  return ClickRect(list, cell, false, "cell " + Quote(row) + ", " + Quote(column), name);
}

std::string DesignerSelectTab(HWND tab, const std::string& item, const std::string& name) {
  const std::vector<std::string> tabs = ItemNames(tab);
  const int count = static_cast<int>(tabs.size());
  int index = -1;
  if (ParseIndex(item, &index)) {
    if (index >= count) index = -1;
  } else {
    for (int i = 0; i < count && index < 0; ++i)
      if (item == tabs[static_cast<size_t>(i)]) index = i;
  }
  if (index < 0) return name + " has no tab " + Quote(item) + ListHint(tab, item);
  RECT r;
  ::SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  return ClickRect(tab, CRect(r), false, "tab " + Quote(item), name);
}

std::string DesignerSelectInTree(HWND tree, const std::string& path, bool double_click, const std::string& name) {
  std::string error;
  const HTREEITEM item = ReachTreeItem(tree, path, name, &error);
  if (!item) return error;
  ::SendMessage(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  RECT r;
  std::memcpy(static_cast<void*>(&r), &item, sizeof(item));
  if (!::SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)))
    return name + ": item " + Quote(path) + " is not shown";
  return ClickRect(tree, CRect(r), double_click, "item " + Quote(path), name);
}

std::string DesignerExpandInTree(HWND tree, const std::string& path, const std::string& name) {
  std::string error;
  const HTREEITEM item = ReachTreeItem(tree, path, name, &error);
  if (!item) return error;
  if (TreeState(tree, item, TVIS_EXPANDED)) return "";
  if (!HasChildren(tree, item)) return name + ": item " + Quote(path) + " has nothing to expand";
  ExpandTreeItemAsDesigner(tree, item, TVE_EXPAND);
  return "";
}

}  // namespace mfc::detail
