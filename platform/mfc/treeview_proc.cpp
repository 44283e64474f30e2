// The tree view class (SysTreeView32): items in a hierarchy, the layout of
// common_controls.h, and the Win32 notification rules:
//   - the selection (the caret) changes with TVN_SELCHANGING (a non-zero answer keeps the
//     old one) and TVN_SELCHANGED, whatever changes it: TVM_SELECTITEM (action
//     TVC_UNKNOWN), a click (TVC_BYMOUSE, after NM_CLICK, whose non-zero answer stops the
//     click), the arrow keys (TVC_BYKEYBOARD), the deletion of the selected item (the
//     selection moves to the next sibling, else the previous one, else the parent, else
//     to no item; TVC_UNKNOWN, and no refusal is possible) and the collapse of an item
//     above it (the collapsed item is selected); selecting the selected item sends nothing;
//   - TVM_EXPAND sends TVN_ITEMEXPANDING and TVN_ITEMEXPANDED only the first time an item
//     is expanded (until TVE_COLLAPSERESET); a click on an item's button and a double
//     click on an item toggle it with both notifications every time;
//   - every deleted item is announced with TVN_DELETEITEM (children before their parent),
//     also when the control is destroyed.
// Item handles are never reused; a handle of a deleted item (or of another tree) is
// refused and recorded as a UI fault. A null handle is refused quietly: its text is "".
// Label editing and text callbacks are not supported.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "mfc/common_controls_detail.h"
#include "mfc/ui_faults.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "win32/encoding.h"

namespace mfc::detail {
namespace {

constexpr int kDefaultItemHeight = 16;
constexpr int kDefaultIndent = 19;
constexpr int kImageGap = 3;
constexpr int kLabelPadding = 6;
// Kept apart from 0 and 1, the usual TVIF_CHILDREN values, so HasChildren can tell "never set"
// from "set to no children".
constexpr int kChildrenAuto = -2;
constexpr WPARAM kKeyEnd = 0x23;   // VK_END
constexpr WPARAM kKeyHome = 0x24;  // VK_HOME

// A node is owned by TreeViewState::nodes alone. The parent, children, roots, caret and drop
// pointers are plain references to it, so Erase has to unlink a node from all of them before it
// frees it.
struct TreeNode {
  // The number behind the HTREEITEM. It is a map key and not an address, so a stale handle can be
  // looked up without touching freed memory.
  std::uintptr_t key = 0;
  std::string text;
  int image = 0;
  int selected_image = 0;
  UINT state = 0;
  LPARAM param = 0;
  int children_flag = kChildrenAuto;  // what TVIF_CHILDREN set, or kChildrenAuto
  TreeNode* parent = nullptr;
  std::vector<TreeNode*> children;

  HTREEITEM Handle() const { return reinterpret_cast<HTREEITEM>(key); }
  // A non-zero children_flag counts as having children even while the list is empty. Expand then
  // goes ahead, and a TVN_ITEMEXPANDING handler can insert the children on demand.
  bool HasChildren() const {
    if (children_flag == kChildrenAuto) return !children.empty();
    return children_flag != 0;
  }
};

struct TreeViewState : WindowState {
  // Owns every node. The nodes sit behind unique_ptr, so a rehash on insertion does not move them
  // and the raw pointers held elsewhere stay valid.
  std::unordered_map<std::uintptr_t, std::unique_ptr<TreeNode>> nodes;
  std::vector<TreeNode*> roots;
  TreeNode* caret = nullptr;
  TreeNode* drop = nullptr;
  // An index into VisibleRows, not a node, so it must be clamped again with ClampTop whenever rows
  // disappear or the row height grows.
  int top = 0;          // the first visible row
  int item_height = 0;  // 0: the default
  int indent = kDefaultIndent;
  HIMAGELIST normal_images = nullptr;
  HIMAGELIST state_images = nullptr;
  COLORREF bk_color = CLR_NONE;
  COLORREF text_color = CLR_NONE;
  COLORREF line_color = CLR_DEFAULT;

  // A null parent stands for the top level, which lets insertion, deletion, sorting and sibling
  // search treat roots and children alike. The reference is to the live list, so changes made
  // through it change the tree.
  std::vector<TreeNode*>& SiblingsOf(TreeNode* parent) { return parent ? parent->children : roots; }
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<TreeViewState>(); }

TreeViewState* StateOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->StateAs<TreeViewState>() : nullptr;
}

// The counter is shared by all tree views in the process, which is why a handle of one tree is not
// found in another. The first key is 0x400010, the next 0x400020; zero stays free to mean "no
// item".
std::uintptr_t NextKey() {
  static std::uintptr_t serial = 0;
  return 0x400000u + (++serial) * 16u;
}

bool IsSpecial(HTREEITEM item) { return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT; }

// The node of a handle; null (and a fault recorded) for a handle that is not an item of
// this tree; null quietly for a null handle or one of the TVI_ markers.
TreeNode* Lookup(HWND hwnd, HTREEITEM item) {
  TreeViewState* s = StateOf(hwnd);
  if (!s || !item || IsSpecial(item)) return nullptr;
  auto it = s->nodes.find(reinterpret_cast<std::uintptr_t>(item));
  if (it != s->nodes.end()) return it->second.get();
  char handle[32];
  std::snprintf(handle, sizeof(handle), "%#lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(item)));
  RecordFault("tree view " + std::to_string(::GetDlgCtrlID(hwnd)) + ": item handle " + handle +
              " is not an item of this tree (deleted, or of another tree)");
  return nullptr;
}

// The lookup to use after a notification. A handler may delete items or destroy the window, so the
// callers save the key first, send, and then turn the key back into a pointer; null here means the
// item is gone, which is no fault of the application.
TreeNode* Quietly(HWND hwnd, std::uintptr_t key) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return nullptr;
  auto it = s->nodes.find(key);
  return it == s->nodes.end() ? nullptr : it->second.get();
}

int Depth(const TreeNode* node) {
  int depth = 0;
  for (const TreeNode* p = node->parent; p; p = p->parent) ++depth;
  return depth;
}

// A node counts as inside itself, so callers that mean strictly below must compare the two nodes
// as well.
bool IsInside(const TreeNode* node, const TreeNode* ancestor) {
  for (const TreeNode* p = node; p; p = p->parent)
    if (p == ancestor) return true;
  return false;
}

// Goes down in display order, parent before children. A collapsed node hides its whole subtree,
// even descendants that are themselves marked expanded.
void AddVisible(const std::vector<TreeNode*>& level, std::vector<TreeNode*>* rows) {
  for (TreeNode* node : level) {
    rows->push_back(node);
    if (node->state & TVIS_EXPANDED) AddVisible(node->children, rows);
  }
}

// "Visible" means that no ancestor is collapsed, not that the row is scrolled into the window. The
// list is built afresh on each call and holds raw pointers, so it is out of date after any
// expansion, deletion or notification.
std::vector<TreeNode*> VisibleRows(const TreeViewState& s) {
  std::vector<TreeNode*> rows;
  AddVisible(s.roots, &rows);
  return rows;
}

// Returns -1 for a null node and for one hidden under a collapsed ancestor; callers test for it
// before using the result as an index.
int RowOf(const std::vector<TreeNode*>& rows, const TreeNode* node) {
  auto it = std::find(rows.begin(), rows.end(), node);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

// Without a set height the rows grow to fit the normal images: images 32 high give rows of 32,
// images 10 high still give 16. The result is at least 1, and PageRows and HitTest rely on that
// when they divide by it.
int ItemHeight(const TreeViewState& s) {
  if (s.item_height > 0) return s.item_height;
  return std::max(kDefaultItemHeight, static_cast<int>(ImageListSize(s.normal_images).cy));
}

CRect Client(HWND hwnd) {
  RECT r;
  ::GetClientRect(hwnd, &r);
  return CRect(r);
}

// Counts whole rows only: a client height of 100 with rows of 16 gives 6. It is 0 when the window
// is lower than one row, so callers have to allow for that.
int PageRows(HWND hwnd, const TreeViewState& s) { return Client(hwnd).Height() / ItemHeight(s); }

void ClampTop(HWND hwnd, TreeViewState& s) {
  const int rows = static_cast<int>(VisibleRows(s).size());
  // The last page stays full: 20 rows with a page of 6 allow a top of at most 14. Counting a page
  // as at least 1 keeps top on an existing row in a very low window (at most 19 here), and an
  // empty tree gives 0.
  s.top = std::clamp(s.top, 0, std::max(0, rows - std::max(1, PageRows(hwnd, s))));
}

struct RowParts {
  CRect row, button, state_icon, icon, label;
};

// Lays out one row from left to right: button, state icon, icon, label. HitTest and
// TVM_GETITEMRECT both use it, so what is clicked and what is reported agree. A row scrolled off
// above the window gets a negative y.
RowParts PartsOf(HWND hwnd, const TreeViewState& s, const TreeNode* node, int row) {
  const DWORD style = StyleOf(hwnd);
  const int h = ItemHeight(s);
  const int y = (row - s.top) * h;
  // The extra column in front of the roots exists only if there are lines or buttons to put in it.
  // With it and an indent of 19, a root starts at x = 19 with its button in 0 to 19, and its child
  // starts at 38.
  const bool root_lines = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
  const int level = Depth(node) + (root_lines ? 1 : 0);
  const int x = level * s.indent;
  RowParts p;
  p.row = CRect(0, y, Client(hwnd).Width(), y + h);
  // At level 0 there is no column to the left for a button, so the rectangle stays empty; HitTest
  // checks for that.
  if ((style & TVS_HASBUTTONS) && level > 0 && node->HasChildren()) p.button = CRect(x - s.indent, y, x, y + h);
  const CSize state_size = ImageListSize(s.state_images);
  const CSize image_size = ImageListSize(s.normal_images);
  p.state_icon = CRect(x, y, x + state_size.cx, y + h);
  const int image_width = s.normal_images && image_size.cx ? image_size.cx + kImageGap : 0;
  p.icon = CRect(p.state_icon.right, y, p.state_icon.right + image_width, y + h);
  p.label = CRect(p.icon.right, y, p.icon.right + TextWidth(node->text) + kLabelPadding, y + h);
  return p;
}

// Copies the node's values for a notification, so the structure stays usable if a handler deletes
// the node. The text is not part of it, and the mask says so. A null node fills in only the mask.
TVITEM Info(const TreeNode* node) {
  TVITEM item;
  item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  if (node) {
    item.hItem = node->Handle();
    item.state = node->state;
    item.stateMask = 0xFFFFu;
    item.lParam = node->param;
    item.iImage = node->image;
    item.iSelectedImage = node->selected_image;
  }
  return item;
}

std::uintptr_t KeyOf(const TreeNode* node) { return node ? node->key : 0; }

// Declared early because the calls form a circle: EnsureVisible expands parents, Expand may move
// the selection, and Select makes its target visible.
bool Expand(HWND hwnd, TreeNode* node, UINT code, bool by_user);

// Makes the item visible: its parents expanded (as TVM_EXPAND does), the rows scrolled.
void EnsureVisible(HWND hwnd, TreeNode* node) {
  if (!node) return;
  // Keys are collected before anything is expanded, since each Expand may send notifications whose
  // handlers delete items on this path.
  const std::uintptr_t key = node->key;
  std::vector<std::uintptr_t> ancestors;
  for (TreeNode* p = node->parent; p; p = p->parent) ancestors.push_back(p->key);
  // The ancestors were collected from the inside out, so the reverse walk opens the outermost one
  // first.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
    TreeNode* p = Quietly(hwnd, *it);
    if (p && !(p->state & TVIS_EXPANDED)) Expand(hwnd, p, TVE_EXPAND, false);
  }
  TreeViewState* s = StateOf(hwnd);
  if (!s || !(node = Quietly(hwnd, key))) return;
  const std::vector<TreeNode*> rows = VisibleRows(*s);
  const int row = RowOf(rows, node);
  // Still hidden, for instance because a handler refused to expand one of the parents; the scroll
  // position is left alone.
  if (row < 0) return;
  const int page = PageRows(hwnd, *s);
  // Scrolls no further than needed. With top 0 and a page of 6, row 9 gives top 4, so rows 4 to 9
  // show and the item is the last of them. A row above the window becomes the first.
  if (row < s->top || page <= 0) {
    s->top = row;
  } else if (row >= s->top + page) {
    s->top = row - page + 1;
  }
  Invalidate(hwnd);
}

// Moves the caret to target (null: no item). False when a handler refused (unless the
// refusal cannot be honoured) or the item went away meanwhile.
bool Select(HWND hwnd, TreeNode* target, UINT action, bool forced = false) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return false;
  // Selecting the current item again only scrolls to it. This also ends the recursion when a
  // handler selects the same item once more.
  if (s->caret == target) {
    if (target) EnsureVisible(hwnd, target);
    return true;
  }
  // From here on the two items are known by key, because the handlers of both notifications may
  // delete either of them.
  const std::uintptr_t old_key = KeyOf(s->caret), new_key = KeyOf(target);
  NMTREEVIEW nm;
  nm.action = action;
  nm.itemOld = Info(s->caret);
  nm.itemNew = Info(target);
  // A forced change still sends the notification but ignores a refusal: DeleteSubtree cannot leave
  // the caret on an item that is about to vanish.
  if (SendNotify(hwnd, TVN_SELCHANGING, &nm.hdr) != 0 && !forced) return false;
  if (!(s = StateOf(hwnd))) return false;
  target = new_key ? Quietly(hwnd, new_key) : nullptr;
  if (new_key && !target) return false;
  // A TVN_SELCHANGING handler may itself have moved the caret, so the mark is taken from the item
  // that was selected at the start and also from the present caret. This keeps TVIS_SELECTED on
  // one item at most.
  if (TreeNode* old = old_key ? Quietly(hwnd, old_key) : nullptr) old->state &= ~TVIS_SELECTED;
  if (s->caret) s->caret->state &= ~TVIS_SELECTED;
  s->caret = target;
  if (target) {
    target->state |= TVIS_SELECTED;
    EnsureVisible(hwnd, target);
  }
  Invalidate(hwnd);
  NMTREEVIEW changed;
  changed.action = action;
  changed.itemOld = Info(old_key ? Quietly(hwnd, old_key) : nullptr);
  // If the old item was deleted in the meantime, its handle is still reported so that the handler
  // can recognise it, but its other values are no longer available.
  if (old_key && !changed.itemOld.hItem) changed.itemOld.hItem = reinterpret_cast<HTREEITEM>(old_key);
  changed.itemNew = Info(new_key ? Quietly(hwnd, new_key) : nullptr);
  SendNotify(hwnd, TVN_SELCHANGED, &changed.hdr);
  return true;
}

void DeleteSubtree(HWND hwnd, TreeNode* node);

bool Expand(HWND hwnd, TreeNode* node, UINT code, bool by_user) {
  if (!node) return false;
  const std::uintptr_t key = node->key;
  // TVE_TOGGLE has the bits of both TVE_COLLAPSE and TVE_EXPAND, so it serves as the mask that
  // strips modifiers such as TVE_COLLAPSERESET. A code made of modifiers alone leaves 0 and is
  // refused below.
  const UINT what = code & TVE_TOGGLE;
  const bool expanded = (node->state & TVIS_EXPANDED) != 0;
  bool want = expanded;
  if (what == TVE_EXPAND) want = true;
  if (what == TVE_COLLAPSE) want = false;
  if (what == TVE_TOGGLE) want = !expanded;
  if (what == 0) return false;
  if (want && !node->HasChildren()) return false;
  if (want == expanded) {
    // A reset also works on an item that is already collapsed: its children go and its next
    // expansion notifies again, but no expand notification is sent for the reset itself.
    if (!want && (code & TVE_COLLAPSERESET)) {
      node->state &= ~TVIS_EXPANDEDONCE;
      const std::vector<TreeNode*> children = node->children;
      for (TreeNode* child : children)
        if (TreeNode* c = Quietly(hwnd, child->key)) DeleteSubtree(hwnd, c);
    }
    return true;
  }
  // Decided once, before TVIS_EXPANDEDONCE changes below. Testing the flag again at the end would
  // lose the TVN_ITEMEXPANDED that belongs to a first expansion.
  const bool notify = by_user || !(node->state & TVIS_EXPANDEDONCE);
  const UINT action = want ? TVE_EXPAND : TVE_COLLAPSE;
  if (notify) {
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemNew = Info(node);
    if (SendNotify(hwnd, TVN_ITEMEXPANDING, &nm.hdr) != 0) return false;
    // The handler may have filled the item with children, which is fine, or deleted it, in which
    // case there is nothing left to expand.
    if (!(node = Quietly(hwnd, key))) return false;
  }
  if (want) {
    node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  } else {
    node->state &= ~TVIS_EXPANDED;
    if (code & TVE_COLLAPSERESET) node->state &= ~TVIS_EXPANDEDONCE;
  }
  Invalidate(hwnd);
  // Collapsing must not leave the caret on a hidden row, so it moves up to the collapsed item.
  // IsInside also accepts the item itself, hence the separate comparison.
  TreeViewState* s = StateOf(hwnd);
  if (!want && s && s->caret && s->caret != node && IsInside(s->caret, node))
    Select(hwnd, node, by_user ? TVC_BYMOUSE : TVC_UNKNOWN);
  if ((node = Quietly(hwnd, key)) != nullptr && !want && (code & TVE_COLLAPSERESET)) {
    const std::vector<TreeNode*> children = node->children;
    for (TreeNode* child : children)
      if (TreeNode* c = Quietly(hwnd, child->key)) DeleteSubtree(hwnd, c);
  }
  // A collapse removes rows, so the old top may now lie beyond the last page.
  if ((s = StateOf(hwnd)) != nullptr) ClampTop(hwnd, *s);
  if (notify && (node = Quietly(hwnd, key)) != nullptr) {
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemNew = Info(node);
    SendNotify(hwnd, TVN_ITEMEXPANDED, &nm.hdr);
  }
  return true;
}

// Children come before their parent, the order TVN_DELETEITEM promises. Keys are stored rather
// than pointers because nodes disappear while the list is being worked through.
void CollectPostOrder(TreeNode* node, std::vector<std::uintptr_t>* keys) {
  for (TreeNode* child : node->children) CollectPostOrder(child, keys);
  keys->push_back(node->key);
}

// Removes a node and whatever is still below it, without notifications.
void Erase(TreeViewState& s, TreeNode* node) {
  // A copy, because each recursive Erase takes its child out of node->children and would upset a
  // loop over the original.
  const std::vector<TreeNode*> children = node->children;
  for (TreeNode* child : children) Erase(s, child);
  auto& siblings = s.SiblingsOf(node->parent);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
  if (s.caret == node) s.caret = nullptr;
  if (s.drop == node) s.drop = nullptr;
  // Frees the node, so it has to come last, after the sibling list, caret and drop have let go of
  // it.
  s.nodes.erase(node->key);
}

// Works in three steps: move the caret out while the tree is still whole, list the subtree by key,
// then announce and erase the items one at a time. Any notification may change the tree, so state
// and nodes are looked up again after each.
void DeleteSubtree(HWND hwnd, TreeNode* node) {
  TreeViewState* s = StateOf(hwnd);
  if (!s || !node) return;
  const std::uintptr_t key = node->key;
  if (s->caret && IsInside(s->caret, node)) {
    const auto& siblings = s->SiblingsOf(node->parent);
    const auto at = std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
    // With siblings A, B, C, deleting B selects C, and deleting C selects B. An only child hands
    // over to its parent, and an only root to null, which clears the selection.
    TreeNode* replacement = node->parent;
    if (at + 1 < static_cast<long>(siblings.size())) {
      replacement = siblings[static_cast<size_t>(at + 1)];
    } else if (at > 0) {
      replacement = siblings[static_cast<size_t>(at - 1)];
    }
    Select(hwnd, replacement, TVC_UNKNOWN, true);
    if (!(node = Quietly(hwnd, key))) return;
  }
  std::vector<std::uintptr_t> keys;
  CollectPostOrder(node, &keys);
  for (std::uintptr_t k : keys) {
    TreeNode* n = Quietly(hwnd, k);
    // Already deleted by a handler, and so already announced; sending again would make the
    // application release its data twice.
    if (!n) continue;
    NMTREEVIEW nm;
    nm.itemOld = Info(n);
    // The item is still in the tree during this call, so the handler can query it by its handle.
    // It is erased right afterwards.
    SendNotify(hwnd, TVN_DELETEITEM, &nm.hdr);
    if ((s = StateOf(hwnd)) == nullptr) return;
    if ((n = Quietly(hwnd, k)) != nullptr) Erase(*s, n);
  }
  if ((s = StateOf(hwnd)) != nullptr) ClampTop(hwnd, *s);
  Invalidate(hwnd);
}

// Roots go from first to last, each through DeleteSubtree, so the caret may wander on the way.
// With roots A, B, C and A selected, it moves to B, then to C, then to no item, notifying each
// time.
void DeleteAll(HWND hwnd) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return;
  std::vector<std::uintptr_t> roots;
  for (TreeNode* root : s->roots) roots.push_back(root->key);
  for (std::uintptr_t key : roots)
    if (TreeNode* root = Quietly(hwnd, key)) DeleteSubtree(hwnd, root);
  if ((s = StateOf(hwnd)) != nullptr) s->top = 0;
}

std::string TextIn(LPCSTR text) { return ItemTextIn(text, "tree view"); }

HTREEITEM Insert(HWND hwnd, const TVINSERTSTRUCT* in) {
  TreeViewState* s = StateOf(hwnd);
  if (!s || !in) return nullptr;
  TreeNode* parent = nullptr;
  // A null parent and TVI_ROOT both mean the top level. An unknown handle fails the insertion
  // instead of falling back to the top level.
  if (in->hParent && in->hParent != TVI_ROOT) {
    parent = Lookup(hwnd, in->hParent);
    if (!parent) return nullptr;
  }
  auto node = std::make_unique<TreeNode>();
  node->key = NextKey();
  node->parent = parent;
  const TVITEM& item = in->item;
  if (item.mask & TVIF_TEXT) node->text = TextIn(item.pszText);
  if (item.mask & TVIF_IMAGE) node->image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE) node->selected_image = item.iSelectedImage;
  if (item.mask & TVIF_PARAM) node->param = item.lParam;
  // The selected bit is dropped because only Select may set it; otherwise an item could look
  // selected without being the caret.
  if (item.mask & TVIF_STATE) node->state = item.state & item.stateMask & ~TVIS_SELECTED;
  if (item.mask & TVIF_CHILDREN) node->children_flag = item.cChildren;
  auto& siblings = s->SiblingsOf(parent);
  // The default place is the end; it also serves a null hInsertAfter, TVI_LAST and TVI_ROOT.
  size_t at = siblings.size();
  const HTREEITEM after = in->hInsertAfter;
  if (after == TVI_FIRST) {
    at = 0;
  } else if (after == TVI_SORT) {
    // Stops at the first sibling that sorts after the new text, so equal texts keep the order of
    // insertion. Inserting "b" between "a" and "c" passes "a" and stops at index 1. The place is
    // only right if the siblings are already sorted.
    at = 0;
    while (at < siblings.size() && win32::CompareGbkNoCase(siblings[at]->text, node->text) <= 0) ++at;
  } else if (after && after != TVI_LAST && after != TVI_ROOT) {
    TreeNode* previous = Lookup(hwnd, after);
    // Nothing has been linked into the tree yet, so an early return here simply frees the new
    // node.
    if (!previous) return nullptr;
    auto it = std::find(siblings.begin(), siblings.end(), previous);
    if (it == siblings.end()) {
      RecordFault("tree view " + std::to_string(::GetDlgCtrlID(hwnd)) +
                  ": the item to insert after is not a child of the parent given");
      return nullptr;
    }
    at = static_cast<size_t>(it - siblings.begin()) + 1;
  }
  // The plain pointer is taken first because the unique_ptr is empty once it has been moved into
  // the map.
  TreeNode* raw = node.get();
  siblings.insert(siblings.begin() + static_cast<long>(at), raw);
  s->nodes.emplace(raw->key, std::move(node));
  Invalidate(hwnd);
  return raw->Handle();
}

bool GetItem(HWND hwnd, TVITEM* out) {
  if (!out) return false;
  TreeNode* node = Lookup(hwnd, out->hItem);
  if (!node) {
    // A failed query still empties the caller's buffer, so code that ignores the result reads ""
    // and not leftover text.
    if (out->pszText && out->cchTextMax > 0 && (out->mask & TVIF_TEXT)) out->pszText[0] = '\0';
    return false;
  }
  if (out->mask & TVIF_TEXT) CopyTextOut(node->text, out->pszText, out->cchTextMax);
  if (out->mask & TVIF_IMAGE) out->iImage = node->image;
  if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = node->selected_image;
  // A stateMask of 0 is taken as "not filled in" and returns the low 16 bits of the state instead
  // of nothing.
  if (out->mask & TVIF_STATE) out->state = node->state & (out->stateMask ? out->stateMask : 0xFFFFu);
  if (out->mask & TVIF_PARAM) out->lParam = node->param;
  if (out->mask & TVIF_CHILDREN)
    out->cChildren = node->children_flag == kChildrenAuto ? (node->children.empty() ? 0 : 1) : node->children_flag;
  return true;
}

bool SetItem(HWND hwnd, const TVITEM* in) {
  if (!in) return false;
  TreeNode* node = Lookup(hwnd, in->hItem);
  if (!node) return false;
  if (in->mask & TVIF_TEXT) node->text = TextIn(in->pszText);
  if (in->mask & TVIF_IMAGE) node->image = in->iImage;
  if (in->mask & TVIF_SELECTEDIMAGE) node->selected_image = in->iSelectedImage;
  if (in->mask & TVIF_PARAM) node->param = in->lParam;
  if (in->mask & TVIF_CHILDREN) node->children_flag = in->cChildren;
  if (in->mask & TVIF_STATE) {
    // The selection is the caret's: TVIS_SELECTED is not set this way.
    const UINT mask = in->stateMask & ~TVIS_SELECTED;
    // Only the bits in the mask change. TVIS_EXPANDED may be among them, which shows or hides rows
    // without any expand notification, so the top row is clamped next.
    node->state = (node->state & ~mask) | (in->state & mask);
    if (TreeViewState* s = StateOf(hwnd)) ClampTop(hwnd, *s);
  }
  Invalidate(hwnd);
  return true;
}

HTREEITEM NextItem(HWND hwnd, UINT code, HTREEITEM item) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return nullptr;
  auto handle = [](const TreeNode* n) { return n ? n->Handle() : nullptr; };
  // The codes here need no valid item; TVGN_CHILD takes null or TVI_ROOT as a request for the
  // first root. The others fall through to the second switch, which needs a real handle.
  switch (code) {
    case TVGN_ROOT:
      return s->roots.empty() ? nullptr : s->roots.front()->Handle();
    case TVGN_CARET:
      return handle(s->caret);
    case TVGN_DROPHILITE:
      return handle(s->drop);
    case TVGN_FIRSTVISIBLE:
    case TVGN_LASTVISIBLE: {
      const auto rows = VisibleRows(*s);
      if (rows.empty()) return nullptr;
      // This is the last row of the whole expanded tree, even if it lies below the window.
      if (code == TVGN_LASTVISIBLE) return rows.back()->Handle();
      return rows[static_cast<size_t>(std::min(s->top, static_cast<int>(rows.size()) - 1))]->Handle();
    }
    case TVGN_CHILD: {
      if (!item || item == TVI_ROOT) return s->roots.empty() ? nullptr : s->roots.front()->Handle();
      TreeNode* node = Lookup(hwnd, item);
      return node && !node->children.empty() ? node->children.front()->Handle() : nullptr;
    }
    default:
      break;
  }
  TreeNode* node = Lookup(hwnd, item);
  if (!node) return nullptr;
  switch (code) {
    case TVGN_PARENT:
      return handle(node->parent);
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      const auto& siblings = s->SiblingsOf(node->parent);
      auto it = std::find(siblings.begin(), siblings.end(), node);
      if (code == TVGN_NEXT) return it + 1 < siblings.end() ? (*(it + 1))->Handle() : nullptr;
      return it != siblings.begin() ? (*(it - 1))->Handle() : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      const auto rows = VisibleRows(*s);
      const int row = RowOf(rows, node);
      if (row < 0) return nullptr;
      const int next = code == TVGN_NEXTVISIBLE ? row + 1 : row - 1;
      return next >= 0 && next < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(next)]->Handle() : nullptr;
    }
    default:
      return nullptr;
  }
}

// A point outside the client area gives no item, and its flags may combine, as in above and to the
// left. Inside, exactly one flag is set, and a row is hit over the full width of the window.
TreeNode* HitTest(HWND hwnd, const TreeViewState& s, POINT pt, UINT* flags) {
  const CRect client = Client(hwnd);
  *flags = 0;
  if (pt.y < client.top) *flags |= TVHT_ABOVE;
  if (pt.y >= client.bottom) *flags |= TVHT_BELOW;
  if (pt.x < client.left) *flags |= TVHT_TOLEFT;
  if (pt.x >= client.right) *flags |= TVHT_TORIGHT;
  if (*flags) return nullptr;
  const auto rows = VisibleRows(s);
  // With top 4 and rows of 16, y = 40 falls in row 4 + 2 = 6.
  const int row = s.top + pt.y / ItemHeight(s);
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    *flags = TVHT_NOWHERE;
    return nullptr;
  }
  TreeNode* node = rows[static_cast<size_t>(row)];
  const RowParts p = PartsOf(hwnd, s, node, row);
  // The button lies within the indent area, so it must be tested before the indent or it would
  // never be reported.
  if (!p.button.IsRectEmpty() && p.button.PtInRect(pt)) {
    *flags = TVHT_ONITEMBUTTON;
  } else if (pt.x < p.state_icon.left) {
    *flags = TVHT_ONITEMINDENT;
  } else if (p.state_icon.PtInRect(pt)) {
    *flags = TVHT_ONITEMSTATEICON;
  } else if (p.icon.PtInRect(pt)) {
    *flags = TVHT_ONITEMICON;
  } else if (p.label.PtInRect(pt)) {
    *flags = TVHT_ONITEMLABEL;
  } else {
    *flags = TVHT_ONITEMRIGHT;
  }
  return node;
}

bool SortChildren(HWND hwnd, HTREEITEM parent_item, bool recurse, PFNTVCOMPARE compare, LPARAM sort_param) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return false;
  TreeNode* parent = nullptr;
  if (parent_item && parent_item != TVI_ROOT) {
    parent = Lookup(hwnd, parent_item);
    if (!parent) return false;
  }
  // A null entry stands for the top level. With recurse, each sorted list adds its members, and
  // the loop works down the tree without recursion.
  std::vector<TreeNode*> pending{parent};
  while (!pending.empty()) {
    TreeNode* p = pending.back();
    pending.pop_back();
    auto& children = s->SiblingsOf(p);
    // Only the order within the sibling list changes; handles and parents stay as they are. The
    // sort is stable, so items that compare equal keep their order.
    std::stable_sort(children.begin(), children.end(), [&](const TreeNode* a, const TreeNode* b) {
      if (compare) return compare(a->param, b->param, sort_param) < 0;
      return win32::CompareGbkNoCase(a->text, b->text) < 0;
    });
    if (recurse) pending.insert(pending.end(), children.begin(), children.end());
  }
  Invalidate(hwnd);
  return true;
}

void Mouse(HWND hwnd, UINT message, LPARAM lParam) {
  // Changing the focus sends messages whose handlers may alter the tree or destroy the window, so
  // the state is fetched only afterwards.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  TreeViewState* s = StateOf(hwnd);
  if (!s) return;
  POINT pt;
  pt.x = GET_X_LPARAM(lParam);
  pt.y = GET_Y_LPARAM(lParam);
  UINT flags = 0;
  TreeNode* node = HitTest(hwnd, *s, pt, &flags);
  const std::uintptr_t key = KeyOf(node);
  // TVHT_ONITEM covers icon, label and state icon. With TVS_FULLROWSELECT the indent and the space
  // to the right count too, but the button does not.
  const bool on_item = node && ((flags & TVHT_ONITEM) || ((StyleOf(hwnd) & TVS_FULLROWSELECT) &&
                                                          (flags & (TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT))));
  NMHDR nm;
  switch (message) {
    case WM_LBUTTONDOWN:
      // A click on the button only toggles the item: it sends no NM_CLICK and does not move the
      // selection, unless the collapse hides the selected item.
      if (node && (flags & TVHT_ONITEMBUTTON)) {
        Expand(hwnd, node, TVE_TOGGLE, true);
        return;
      }
      if (SendNotify(hwnd, NM_CLICK, &nm) != 0) return;
      if (on_item)
        if (TreeNode* again = Quietly(hwnd, key)) Select(hwnd, again, TVC_BYMOUSE);
      return;
    case WM_LBUTTONDBLCLK:
      if (SendNotify(hwnd, NM_DBLCLK, &nm) != 0) return;
      if (on_item)
        if (TreeNode* again = Quietly(hwnd, key)) Expand(hwnd, again, TVE_TOGGLE, true);
      return;
    default:
      // The right button, the one other message TreeViewProc passes on. It notifies but leaves the
      // selection where it is.
      SendNotify(hwnd, NM_RCLICK, &nm);
      return;
  }
}

void KeyDown(HWND hwnd, WPARAM key) {
  NMTVKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  // Sent for every key, including those the tree does not handle, and before the state is read,
  // since the handler may change it. The answer is not used.
  SendNotify(hwnd, TVN_KEYDOWN, &nm.hdr);
  TreeViewState* s = StateOf(hwnd);
  if (!s) return;
  const auto rows = VisibleRows(*s);
  if (rows.empty()) return;
  TreeNode* caret = s->caret;
  // Is -1 when there is no caret or it is hidden; Up and Down then both start at the first row.
  const int row = RowOf(rows, caret);
  TreeNode* target = nullptr;
  switch (key) {
    case VK_UP:
      target = row > 0 ? rows[static_cast<size_t>(row - 1)] : (row < 0 ? rows.front() : nullptr);
      break;
    case VK_DOWN:
      target = row < 0 ? rows.front()
                       : (row + 1 < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row + 1)] : nullptr);
      break;
    case kKeyHome:
      target = rows.front();
      break;
    case kKeyEnd:
      target = rows.back();
      break;
    case VK_LEFT:
      if (!caret) return;
      // The first Left collapses an open item and the next one moves to its parent. On a collapsed
      // root the parent is null and nothing happens.
      if (caret->state & TVIS_EXPANDED) {
        Expand(hwnd, caret, TVE_COLLAPSE, true);
        return;
      }
      target = caret->parent;
      break;
    case VK_RIGHT:
      if (!caret || !caret->HasChildren()) return;
      if (!(caret->state & TVIS_EXPANDED)) {
        Expand(hwnd, caret, TVE_EXPAND, true);
        return;
      }
      // An item can be expanded and claim children through children_flag while its list is empty;
      // there is then nowhere to go.
      target = caret->children.empty() ? nullptr : caret->children.front();
      break;
    default:
      return;
  }
  if (target) Select(hwnd, target, TVC_BYKEYBOARD);
}

// Sends the deletion notices without removing items or moving the selection, so a closing window
// sends no selection changes of its own accord. Items that a handler deletes on the way are
// skipped, as DeleteSubtree has announced them.
void AnnounceAllDeleted(HWND hwnd) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return;
  std::vector<std::uintptr_t> keys;
  for (TreeNode* root : s->roots) CollectPostOrder(root, &keys);
  for (std::uintptr_t k : keys)
    if (TreeNode* n = Quietly(hwnd, k)) {
      NMTREEVIEW nm;
      nm.itemOld = Info(n);
      SendNotify(hwnd, TVN_DELETEITEM, &nm.hdr);
    }
}

}  // namespace

// Expands as a user's click would: by_user is true, so both notifications go out every time, not
// just on the first expansion.
bool ExpandTreeItemAsDesigner(HWND tree, HTREEITEM item, UINT code) {
  TreeNode* node = Lookup(tree, item);
  return node && Expand(tree, node, code, true);
}

LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TreeViewState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      // Without this a dialog would use the arrow keys to move between its controls and KeyDown
      // would not see them.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TVM_INSERTITEM:
      return reinterpret_cast<LRESULT>(Insert(hwnd, reinterpret_cast<const TVINSERTSTRUCT*>(lParam)));
    case TVM_DELETEITEM: {
      const HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
      if (!item || item == TVI_ROOT) {
        DeleteAll(hwnd);
        return TRUE;
      }
      TreeNode* node = Lookup(hwnd, item);
      if (!node) return FALSE;
      DeleteSubtree(hwnd, node);
      return TRUE;
    }
    case TVM_EXPAND:
      return Expand(hwnd, Lookup(hwnd, reinterpret_cast<HTREEITEM>(lParam)), static_cast<UINT>(wParam), false) ? TRUE
                                                                                                               : FALSE;
    case TVM_GETITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return FALSE;
      HTREEITEM item = nullptr;
      // By the Win32 convention the caller stores the item handle in the first bytes of the RECT
      // that receives the result. It must be read before the rectangle is overwritten; memcpy
      // avoids reading a RECT through a pointer of another type.
      std::memcpy(&item, r, sizeof(item));
      TreeNode* node = Lookup(hwnd, item);
      if (!node) return FALSE;
      const int row = RowOf(VisibleRows(*s), node);
      // Fails for an item under a collapsed parent. An item that is merely scrolled out still gets
      // a rectangle, outside the client area.
      if (row < 0) return FALSE;
      const RowParts p = PartsOf(hwnd, *s, node, row);
      *r = wParam ? p.label : p.row;
      return TRUE;
    }
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(s->nodes.size());
    case TVM_GETINDENT:
      return s->indent;
    case TVM_SETINDENT:
      s->indent = std::max(0, static_cast<int>(wParam));
      Invalidate(hwnd);
      return 0;
    case TVM_GETIMAGELIST:
      if (wParam == TVSIL_NORMAL) return reinterpret_cast<LRESULT>(s->normal_images);
      if (wParam == TVSIL_STATE) return reinterpret_cast<LRESULT>(s->state_images);
      return 0;
    case TVM_SETIMAGELIST: {
      HIMAGELIST* slot = wParam == TVSIL_NORMAL  ? &s->normal_images
                         : wParam == TVSIL_STATE ? &s->state_images
                                                 : nullptr;
      if (!slot) return 0;
      // The previous list goes back to the caller and is not destroyed here. The top row is
      // clamped because the default row height follows the normal images.
      const HIMAGELIST old = *slot;
      *slot = reinterpret_cast<HIMAGELIST>(lParam);
      ClampTop(hwnd, *s);
      Invalidate(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM:
      return reinterpret_cast<LRESULT>(NextItem(hwnd, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM: {
      const HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
      TreeNode* node = item ? Lookup(hwnd, item) : nullptr;
      // A null item is a valid request to clear the caret or the drop highlight; a bad handle
      // changes nothing.
      if (item && !node) return FALSE;
      switch (wParam) {
        case TVGN_CARET:
          return Select(hwnd, node, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE:
          // The old highlight loses its mark before the pointer moves on, so at most one item is
          // marked here. No notification is sent.
          if (s->drop) s->drop->state &= ~TVIS_DROPHILITED;
          s->drop = node;
          if (node) node->state |= TVIS_DROPHILITED;
          Invalidate(hwnd);
          return TRUE;
        case TVGN_FIRSTVISIBLE: {
          if (!node) return FALSE;
          EnsureVisible(hwnd, node);
          // Expanding the parents may have run handlers, so both the state and the item are looked
          // up again.
          if (!(s = StateOf(hwnd)) || !(node = Lookup(hwnd, item))) return FALSE;
          s->top = std::max(0, RowOf(VisibleRows(*s), node));
          // Near the end the item cannot become the first row: with 20 rows and a page of 6, row
          // 18 still gives top 14.
          ClampTop(hwnd, *s);
          return TRUE;
        }
        default:
          return FALSE;
      }
    }
    case TVM_GETITEM:
      return GetItem(hwnd, reinterpret_cast<TVITEM*>(lParam)) ? TRUE : FALSE;
    case TVM_SETITEM:
      return SetItem(hwnd, reinterpret_cast<const TVITEM*>(lParam)) ? TRUE : FALSE;
    case TVM_GETITEMSTATE: {
      TreeNode* node = Lookup(hwnd, reinterpret_cast<HTREEITEM>(wParam));
      return node ? static_cast<LRESULT>(node->state & static_cast<UINT>(lParam)) : 0;
    }
    case TVM_GETVISIBLECOUNT:
      return PageRows(hwnd, *s);
    case TVM_HITTEST: {
      TVHITTESTINFO* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
      if (!info) return 0;
      TreeNode* node = HitTest(hwnd, *s, info->pt, &info->flags);
      info->hItem = node ? node->Handle() : nullptr;
      return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_SORTCHILDREN:
      return SortChildren(hwnd, reinterpret_cast<HTREEITEM>(lParam), wParam != 0, nullptr, 0) ? TRUE : FALSE;
    case TVM_SORTCHILDRENCB: {
      const TVSORTCB* sort = reinterpret_cast<const TVSORTCB*>(lParam);
      if (!sort || !sort->lpfnCompare) return FALSE;
      return SortChildren(hwnd, sort->hParent, wParam != 0, sort->lpfnCompare, sort->lParam) ? TRUE : FALSE;
    }
    case TVM_ENSUREVISIBLE: {
      TreeNode* node = Lookup(hwnd, reinterpret_cast<HTREEITEM>(lParam));
      if (!node) return FALSE;
      EnsureVisible(hwnd, node);
      return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
      const int old = ItemHeight(*s);
      // The height is the signed low word: -1 restores the default, while 0 and other negative
      // values change nothing.
      int height = static_cast<int>(static_cast<short>(LOWORD(wParam)));
      if (height == -1) {
        s->item_height = 0;
      } else if (height >= 1) {
        // Odd heights are rounded down to even ones unless the style allows them: 21 becomes 20,
        // and 1 becomes 2 rather than 0.
        if (!(StyleOf(hwnd) & TVS_NONEVENHEIGHT) && height % 2 != 0) height = std::max(2, height - 1);
        s->item_height = height;
      }
      ClampTop(hwnd, *s);
      Invalidate(hwnd);
      return old;
    }
    case TVM_GETITEMHEIGHT:
      return ItemHeight(*s);
    case TVM_SETBKCOLOR: {
      // Like the other colour setters, it returns the previous value; before the first call that
      // is CLR_NONE, the initial value of the field.
      const COLORREF old = s->bk_color;
      s->bk_color = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case TVM_GETBKCOLOR:
      return static_cast<LRESULT>(s->bk_color);
    case TVM_SETTEXTCOLOR: {
      const COLORREF old = s->text_color;
      s->text_color = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case TVM_GETTEXTCOLOR:
      return static_cast<LRESULT>(s->text_color);
    case TVM_SETLINECOLOR: {
      const COLORREF old = s->line_color;
      s->line_color = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case TVM_GETLINECOLOR:
      return static_cast<LRESULT>(s->line_color);
    case TVM_EDITLABEL:
    case TVM_GETEDITCONTROL:
    case TVM_ENDEDITLABELNOW:
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      Mouse(hwnd, message, lParam);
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
      // The notices go out while the items still exist, so handlers can read them. Quiet()
      // suppresses only the notices; the tree is emptied either way.
      if (!Quiet()) AnnounceAllDeleted(hwnd);
      if ((s = StateOf(hwnd)) != nullptr) {
        // Cleared together with the nodes, so a message that arrives later finds an empty tree and
        // not dangling pointers.
        s->caret = s->drop = nullptr;
        s->roots.clear();
        s->nodes.clear();
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void RegisterTreeViewClass() {
  WindowClass cls;
  cls.name = WC_TREEVIEW;
  cls.proc = &TreeViewProc;
  // Gives each window of this class its own TreeViewState, which StateOf hands to every function
  // above.
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewTreeCtrlWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
