/*
 * Puts a dialog into words: a line for each control, the items a control holds, and hints for a
 * name or id that was not found. Everything is read from the windows through messages and styles
 * at the time of the call, and nothing is cached. ControlLines walks the child windows recursively
 * and joins kind, text, item count and state into one line, with the items below it. DescribeItems
 * uses the same item writers for a single control, but with every column. The functions in detail
 * supply item texts to the writers and build the hints.
 */
#include "mfc/inspect.h"

#include <algorithm>
#include <cstdlib>

#include "designer/script.h"
#include "mfc/common_controls_detail.h"
#include "mfc/dialog_window.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"

namespace mfc {
namespace {

using detail::HasClass;

// Quotation marks inside the text are not escaped: the result is for reading, not for parsing.
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string TextOf(HWND hwnd) {
  const int n = ::GetWindowTextLength(hwnd);
  // One character more than the text, for the closing zero that GetWindowText writes; the resize
  // then cuts to the number of characters really copied.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  text.resize(static_cast<size_t>(::GetWindowText(hwnd, text.data(), n + 1)));
  return text;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(::GetWindowLongPtr(hwnd, GWL_STYLE)); }

// A dialog window that is a child of another window, as opposed to a dialog standing on its own.
bool IsPage(HWND hwnd) { return detail::IsDialogWindow(hwnd) && (StyleOf(hwnd) & WS_CHILD); }

const char* ListViewMode(HWND list) {
  // The view is a number within the style, not a set of flags: LVS_LIST is 3, which has the bits
  // of both LVS_REPORT (1) and LVS_SMALLICON (2). It has to be masked and compared whole. LVS_ICON
  // is 0 and falls to the default.
  switch (StyleOf(list) & LVS_TYPEMASK) {
    case LVS_REPORT: return "report";
    case LVS_SMALLICON: return "small icons";
    case LVS_LIST: return "list";
    default: return "icons";
  }
}

// ItemLines, ItemCount and detail::ItemNames go through these same classes. A class added here
// alone would be said to hold items but show none.
bool HasItems(HWND control) {
  return HasClass(control, "ListBox") || HasClass(control, "ComboBox") || HasClass(control, WC_LISTVIEW) ||
         HasClass(control, WC_TREEVIEW) || HasClass(control, WC_TABCONTROL);
}

// The state worth saying: "" for an enabled, visible control in its usual state.
std::string StateOf(HWND control) {
  std::string state;
  // Joins the words with commas, giving for example "read-only, disabled".
  auto add = [&state](const char* word) { state += std::string(state.empty() ? "" : ", ") + word; };
  const DWORD style = StyleOf(control);
  if (HasClass(control, "Button")) {
    // The button type is a number in the low bits of the style, so it is masked out and compared,
    // not tested bit by bit.
    const UINT type = style & BS_TYPEMASK;
    const bool checkable = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                           type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    if (checkable) {
      const LRESULT check = ::SendMessage(control, BM_GETCHECK);
      add(check == BST_CHECKED ? "checked" : check == BST_INDETERMINATE ? "indeterminate" : "not checked");
    }
  }
  if (HasClass(control, "Edit") && (style & ES_READONLY)) add("read-only");
  if (HasClass(control, "Edit") && (style & ES_NUMBER)) add("digits only");
  if (!::IsWindowEnabled(control)) add("disabled");
  // Looks at the control's own style bit, not at its parents, so a control on a hidden page is not
  // called hidden for that reason.
  if (!(style & WS_VISIBLE)) add("hidden");
  return state;
}

// `checked` has three values: 1 and 0 for a ticked and an unticked box, -1 for items without a
// box, which get no mark.
std::string Marks(bool selected, int checked) {
  std::string marks;
  if (selected) marks += "  selected";
  if (checked == 1) marks += "  checked";
  if (checked == 0) marks += "  not checked";
  return marks;
}

// Items of a list box or a combo box: "#N text", the chosen one marked.
void ListLines(HWND control, const std::string& indent, std::vector<std::string>* lines) {
  const bool combo = HasClass(control, "ComboBox");
  const int count = static_cast<int>(::SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT));
  // With multiple selection the current index cannot tell which items are chosen, so each item is
  // asked. LB_GETSEL answers -1 on error, hence the test for more than 0 instead of non-zero. In
  // the single case, -1 for no selection matches no index.
  const bool multiple = !combo && (StyleOf(control) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
  const int current = static_cast<int>(::SendMessage(control, combo ? CB_GETCURSEL : LB_GETCURSEL));
  for (int i = 0; i < count; ++i) {
    const bool selected = multiple ? ::SendMessage(control, LB_GETSEL, static_cast<WPARAM>(i)) > 0 : i == current;
    lines->push_back(indent + "#" + std::to_string(i) + " " + Quote(detail::ListItemText(control, combo, i)) +
                     Marks(selected, -1));
  }
}

// Rows of a list view: "#N first column" or, with every column, "#N a | b | c".
void ListViewLines(HWND list, bool all_columns, const std::string& indent, std::vector<std::string>* lines) {
  const int count = static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT));
  // At least one column, because an item has its own text even when the list view has no columns
  // set up.
  const int columns = std::max(1, all_columns ? detail::ListViewColumnCount(list) : 1);
  const bool checks = (ListView_GetExtendedListViewStyle(list) & LVS_EX_CHECKBOXES) != 0;
  for (int i = 0; i < count; ++i) {
    std::string row = indent + "#" + std::to_string(i) + " ";
    for (int c = 0; c < columns; ++c) {
      const std::string cell = detail::ListViewItemText(list, i, c);
      row += (c ? " | " : "") + (all_columns ? cell : Quote(cell));
    }
    const UINT state = static_cast<UINT>(
        ::SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED | LVIS_STATEIMAGEMASK));
    // The state image number sits from bit 12 up; with check boxes, 1 is unticked and 2 is ticked.
    // A state of 0x2000 shifts down to 2 and gives 1, while 0x1000 gives 0.
    const int checked = checks ? (((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 0) : -1;
    lines->push_back(row + Marks((state & LVIS_SELECTED) != 0, checked));
  }
}

// The items of a tree, each under its parent, one step further in; an item with children
// the tree has not filled in yet says so.
void TreeLines(HWND tree, HTREEITEM parent, const std::string& indent, std::vector<std::string>* lines) {
  // A null parent stands for the top level, which is where ItemLines starts.
  const std::vector<HTREEITEM> children = detail::TreeChildren(tree, parent);
  // The numbers start again at 0 under each parent, so a number names an item only together with
  // its parents.
  for (size_t i = 0; i < children.size(); ++i) {
    const HTREEITEM item = children[i];
    const UINT state = static_cast<UINT>(
        ::SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_SELECTED | TVIS_EXPANDED));
    TVITEM tv;
    tv.mask = TVIF_CHILDREN;
    tv.hItem = item;
    // The item's own claim to have children, which can be true before any are inserted. Compared
    // with the children really there, it shows which items are filled in on expansion.
    const bool has_children = ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) && tv.cChildren != 0;
    const bool filled = !detail::TreeChildren(tree, item).empty();
    std::string line = indent + "#" + std::to_string(i) + " " + Quote(detail::TreeViewItemText(tree, item)) +
                       Marks((state & TVIS_SELECTED) != 0, -1);
    if (has_children && !filled) line += "  (its items come when it is expanded)";
    lines->push_back(line);
    // Follows right after the item's own line, so a whole branch is listed before the next
    // sibling.
    TreeLines(tree, item, indent + "  ", lines);
  }
}

void TabLines(HWND tab, const std::string& indent, std::vector<std::string>* lines) {
  const std::vector<std::string> names = detail::ItemNames(tab);
  const int current = static_cast<int>(::SendMessage(tab, TCM_GETCURSEL));
  for (size_t i = 0; i < names.size(); ++i)
    lines->push_back(indent + "#" + std::to_string(i) + " " + Quote(names[i]) +
                     Marks(static_cast<int>(i) == current, -1));
}

// The items of a control below its line (a list view's first column only).
void ItemLines(HWND control, bool all_columns, const std::string& indent, std::vector<std::string>* lines) {
  if (HasClass(control, "ListBox") || HasClass(control, "ComboBox")) return ListLines(control, indent, lines);
  if (HasClass(control, WC_LISTVIEW)) return ListViewLines(control, all_columns, indent, lines);
  if (HasClass(control, WC_TREEVIEW)) return TreeLines(control, nullptr, indent, lines);
  if (HasClass(control, WC_TABCONTROL)) return TabLines(control, indent, lines);
}

// How many items: "3 items", "12 rows, 4 columns".
std::string ItemCount(HWND control) {
  // Only exactly 1 takes the singular: "0 items", "1 item", "2 items".
  auto count = [](long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  if (HasClass(control, "ListBox"))
    return count(static_cast<long>(::SendMessage(control, LB_GETCOUNT)), "item", "items");
  if (HasClass(control, "ComboBox"))
    return count(static_cast<long>(::SendMessage(control, CB_GETCOUNT)), "item", "items");
  if (HasClass(control, WC_LISTVIEW)) {
    std::string text = count(static_cast<long>(::SendMessage(control, LVM_GETITEMCOUNT)), "row", "rows");
    // Columns are shown in report view only, so the other views give just the rows.
    if ((StyleOf(control) & LVS_TYPEMASK) == LVS_REPORT)
      text += ", " + count(detail::ListViewColumnCount(control), "column", "columns");
    return text;
  }
  if (HasClass(control, WC_TREEVIEW))
    return count(static_cast<long>(::SendMessage(control, TVM_GETCOUNT)), "item", "items");
  if (HasClass(control, WC_TABCONTROL))
    return count(static_cast<long>(::SendMessage(control, TCM_GETITEMCOUNT)), "tab", "tabs");
  return "";
}

// Writes one line per child window, then goes into that child with a deeper indent, so the
// controls of a page appear below the page.
void ControlLines(HWND parent, const std::string& indent, std::vector<std::string>* lines) {
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    std::string id = std::to_string(::GetDlgCtrlID(c));
    // Pads the id to six characters to line up the kinds. Taking the larger size matters, as a
    // plain resize to 6 would cut a longer id.
    id.resize(std::max<size_t>(id.size(), 6), ' ');
    std::string kind = ControlKind(c);
    if (HasClass(c, WC_LISTVIEW)) kind += " (" + std::string(ListViewMode(c)) + ")";
    if (IsPage(c)) {
      detail::DialogState* s = detail::DialogStateOf(c);
      kind += " " + std::to_string(s ? s->idd : 0);
    }
    std::string line = indent + id + " " + kind;
    const std::string text = TextOf(c);
    // An empty text is still shown as \"\" for an ordinary control, but dropped for one with
    // items, where the count says more.
    if (!text.empty() || !HasItems(c)) line += "  " + Quote(text);
    if (HasItems(c)) line += "  " + ItemCount(c);
    if (const std::string state = StateOf(c); !state.empty()) line += "  (" + state + ")";
    lines->push_back(line);
    // Nine spaces: six for the id, one for the gap and two to set the items in from the kind.
    if (HasItems(c)) ItemLines(c, false, indent + "         ", lines);
    // The pages a tab control shows, and anything else inside a control, below it.
    ControlLines(c, indent + "  ", lines);
  }
}

// Every control of the dialog and of the windows inside it (the pages of a tab control ...),
// in tab order.
void CollectControls(HWND parent, std::vector<HWND>* controls) {
  // Each window is followed by everything inside it before its next sibling, the same order in
  // which ControlLines prints them.
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    controls->push_back(c);
    CollectControls(c, controls);
  }
}

}  // namespace

std::string ControlKind(HWND control) {
  const DWORD style = StyleOf(control);
  if (HasClass(control, "Button")) {
    // Types not named here, such as owner-drawn buttons, count as push buttons.
    switch (style & BS_TYPEMASK) {
      case BS_DEFPUSHBUTTON: return "default button";
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: return "check box";
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return "radio button";
      case BS_GROUPBOX: return "group box";
      default: return "push button";
    }
  }
  if (HasClass(control, "Edit")) return "edit";
  if (HasClass(control, "Static")) {
    // The static type is a number, too. SS_BLACKRECT to SS_WHITEFRAME is an unbroken run of
    // rectangles and frames, and the etched kinds start at SS_ETCHEDHORZ, so ranges are enough;
    // what is left is text.
    const UINT type = style & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE || type == SS_OWNERDRAW) return "picture";
    if ((type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || type >= SS_ETCHEDHORZ) return "frame";
    return "label";
  }
  if (HasClass(control, "ListBox")) return "list box";
  if (HasClass(control, "ComboBox")) return (style & CBS_TYPEMASK) == CBS_DROPDOWNLIST ? "drop-down list" : "combo box";
  if (HasClass(control, WC_LISTVIEW)) return "list view";
  if (HasClass(control, WC_TREEVIEW)) return "tree view";
  if (HasClass(control, WC_TABCONTROL)) return "tab control";
  if (IsPage(control)) return "page";
  // For other classes the registered class name is the best description; "window" remains for a
  // handle without a known window or class.
  const detail::Window* w = detail::Find(control);
  return w && w->cls ? w->cls->name : "window";
}

// Looks for the id among the dialog's direct children first, visible or not, then level by level
// in the windows inside it. Pages of a tab control may use the same id, so a visible match is
// preferred there and the first hidden one is kept as a fallback. Null when there is no match at
// all.
HWND FindDialogControl(HWND dialog, int id) {
  if (HWND direct = ::GetDlgItem(dialog, id)) return direct;
  HWND hidden = nullptr;
  std::vector<HWND> queue;
  for (HWND c = ::GetWindow(dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) queue.push_back(c);
  // The queue grows while it is being walked, so the loop uses an index and copies the handle:
  // push_back may move the elements.
  for (size_t i = 0; i < queue.size(); ++i) {
    const HWND w = queue[i];
    if (HWND found = ::GetDlgItem(w, id)) {
      if (::IsWindowVisible(found)) return found;
      if (!hidden) hidden = found;
    }
    for (HWND c = ::GetWindow(w, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) queue.push_back(c);
  }
  return hidden;
}

std::string DescribeDialog(HWND dialog) {
  // A window without dialog state is described with the number 0.
  detail::DialogState* s = detail::DialogStateOf(dialog);
  return "dialog " + std::to_string(s ? s->idd : 0) + " " + Quote(TextOf(dialog));
}

std::vector<std::string> DescribeControls(HWND dialog) {
  std::vector<std::string> lines;
  ControlLines(dialog, "", &lines);
  return lines;
}

// The list is cleared even when the call fails, and *error is written only on failure. Both
// pointers are used without a check and must not be null.
bool DescribeItems(HWND control, std::vector<std::string>* lines, std::string* error) {
  lines->clear();
  if (!HasItems(control)) {
    *error = "control " + std::to_string(::GetDlgCtrlID(control)) + " (" + ControlKind(control) +
             ") holds no items: a list box, combo box, list view, tree view or tab control does";
    return false;
  }
  // The titles come first so that the row cells, joined with the same \" | \", can be read against
  // them: "columns: Name | Size".
  if (HasClass(control, WC_LISTVIEW) && (StyleOf(control) & LVS_TYPEMASK) == LVS_REPORT) {
    std::string titles = "columns:";
    for (int c = 0; c < detail::ListViewColumnCount(control); ++c)
      titles += (c ? " | " : " ") + detail::ListViewColumnTitle(control, c);
    lines->push_back(titles);
  }
  ItemLines(control, true, "", lines);
  return true;
}

namespace detail {

std::string ListItemText(HWND control, bool combo, int index) {
  // The length comes first, to size the buffer. It is negative for an index that is not there,
  // which gives an empty text; otherwise the buffer has one extra character for the closing zero,
  // dropped again afterwards.
  const LRESULT n = ::SendMessage(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (n < 0) return "";
  std::string text(static_cast<size_t>(n) + 1, '\0');
  ::SendMessage(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

// Lists the item texts in index order, so position i in the result is item i. `parent` matters
// only for a tree, where it picks whose children are listed and null means the top level. Controls
// of other classes give an empty list.
std::vector<std::string> ItemNames(HWND control, void* parent) {
  std::vector<std::string> names;
  if (HasClass(control, "ListBox") || HasClass(control, "ComboBox")) {
    const bool combo = HasClass(control, "ComboBox");
    const int count = static_cast<int>(::SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT));
    for (int i = 0; i < count; ++i) names.push_back(ListItemText(control, combo, i));
  } else if (HasClass(control, WC_LISTVIEW)) {
    const int count = static_cast<int>(::SendMessage(control, LVM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i) names.push_back(ListViewItemText(control, i, 0));
  } else if (HasClass(control, WC_TREEVIEW)) {
    for (HTREEITEM item : TreeChildren(control, static_cast<HTREEITEM>(parent)))
      names.push_back(TreeViewItemText(control, item));
  } else if (HasClass(control, WC_TABCONTROL)) {
    const int count = static_cast<int>(::SendMessage(control, TCM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i) {
      // Tab texts are read into a fixed buffer, so at most 511 characters and the closing zero
      // fit.
      char buffer[512] = {0};
      TCITEM tc;
      tc.mask = TCIF_TEXT;
      tc.pszText = buffer;
      tc.cchTextMax = sizeof(buffer);
      ::SendMessage(control, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tc));
      names.push_back(buffer);
    }
  }
  return names;
}

std::string ItemsHint(const std::string& wanted, const std::vector<std::string>& items, const std::string& listing) {
  constexpr size_t kFew = 12;
  if (items.empty()) return "; it holds no items";
  // Up to 12 items are all named. From 13 on, the hint gives the count, the names nearest to the
  // wanted one if there are any, and the command that prints the rest.
  if (items.size() <= kFew) return "; it holds " + host::QuotedChoices(items, "and");
  const std::vector<std::string> nearest = host::NearestWords(wanted, items);
  std::string hint = "; it holds " + std::to_string(items.size()) + " items";
  if (!nearest.empty()) hint += ", the nearest " + host::QuotedChoices(nearest);
  return hint + " (`" + listing + "` prints them all)";
}

std::string ControlsHint(HWND dialog, int wanted) {
  std::vector<HWND> controls;
  CollectControls(dialog, &controls);
  // Controls the designer can name: those with an id of their own.
  std::vector<std::pair<int, std::string>> named;
  for (HWND c : controls) {
    const int id = ::GetDlgCtrlID(c);
    // Skips ids that cannot single out a control: 0xFFFF is -1 in 16 bits, the id that static
    // texts commonly share. Pages are skipped as well, but the controls on them are collected
    // separately and still get in.
    if (id <= 0 || id == 0xFFFF || IsPage(c)) continue;
    std::string text = TextOf(c);
    named.emplace_back(id, std::to_string(id) + " (" + ControlKind(c) + (text.empty() ? "" : " " + Quote(text)) + ")");
  }
  if (named.empty()) return "; it has no controls with an id";
  constexpr size_t kFew = 12;
  // Taken before the list is cut down, since the message below gives the full count.
  const size_t total = named.size();
  if (total > kFew) {
    // Orders by distance from the wanted id. The sort is stable, so ties keep their window order:
    // for 1010, the ids 1008 and 1012 are both 2 away, and the one met first stays first.
    std::stable_sort(named.begin(), named.end(), [wanted](const auto& a, const auto& b) {
      return std::abs(static_cast<long>(a.first) - wanted) < std::abs(static_cast<long>(b.first) - wanted);
    });
    // Keeps the five nearest and puts them back in id order for reading. A dialog with 12 or fewer
    // named controls skips this and lists them in window order.
    named.resize(5);
    std::sort(named.begin(), named.end());
  }
  std::string list;
  for (size_t i = 0; i < named.size(); ++i) list += (i ? ", " : "") + named[i].second;
  if (total > kFew)
    return "; of its " + std::to_string(total) + " controls the nearest are " + list + " (`controls` lists them all)";
  return "; its controls are " + list;
}

}  // namespace detail
}  // namespace mfc
