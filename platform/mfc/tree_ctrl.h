// CTreeCtrl: the MFC wrapper of a tree view (SysTreeView32). Each member sends the tree
// view's message to m_hWnd. The tree view's behaviour and layout are described in
// common_controls.h and treeview_proc.cpp; a handle of a deleted item is no item (and a
// fault is recorded), a null handle is no item quietly (GetItemText(nullptr) is "").
#pragma once

#include "mfc/common_controls.h"
#include "mfc/image_list.h"
#include "mfc/wnd.h"

// Keeps no items of its own, so the window must exist before any member that sends a message is
// used.
class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // ---- items ----
  HTREEITEM InsertItem(LPTVINSERTSTRUCT insert) {
    // The returned handle identifies the item in later calls, and null means that nothing was
    // inserted.
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
  }
  // Arguments whose flag is not in mask are ignored, and of state only the bits in stateMask
  // count.
  HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask, LPARAM param,
                       HTREEITEM parent, HTREEITEM after);
  // The defaults append at the top level, so repeated calls keep their order. Pass an earlier
  // result as parent to build a branch.
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  // selectedImage is drawn while the item is selected; pass the same index twice for an icon that
  // does not change.
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  // Takes the whole branch below the item with it, so handles kept for its descendants become
  // stale too.
  BOOL DeleteItem(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  // TVI_ROOT in place of an item stands for the entire tree.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
  // Set hItem and mask before the call, and for text also pszText and cchTextMax.
  BOOL GetItem(TVITEM* item) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(TVITEM* item) { return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(HTREEITEM item, UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
               LPARAM param);
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  UINT GetItemState(HTREEITEM item, UINT mask) const {
    // The handle travels in wParam here and the mask in lParam, unlike the messages that carry the
    // item in lParam.
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
  }
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  DWORD_PTR_T GetItemData(HTREEITEM item) const;
  // The tree keeps just the number. If it is a pointer, the caller must free the memory when the
  // item goes.
  BOOL SetItemData(HTREEITEM item, DWORD_PTR_T data);
  BOOL ItemHasChildren(HTREEITEM item) const;
  // TVS_CHECKBOXES: state image 2 is "checked", 1 "unchecked".
  BOOL GetCheck(HTREEITEM item) const;
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);

  // ---- navigation ----
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    // The navigation getters below all come through here. Null marks the end, so a walk takes
    // GetChildItem and then GetNextSiblingItem until null. When deleting during a walk, fetch the
    // next sibling first.
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  // Gives the first top-level item; the other top-level items are its next siblings.
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  // Null for a top-level item, which ends a climb towards the root.
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

  // ---- selection, expansion, scrolling ----
  BOOL Select(HTREEITEM item, UINT code) {
    // code decides what happens: TVGN_CARET selects, TVGN_FIRSTVISIBLE scrolls the item to the top
    // and TVGN_DROPHILITE marks it as a drop target.
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  // A null item clears the selection.
  BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
  // code is a TVE_ value such as TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
  BOOL Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
  }
  // Expands collapsed parents where needed, so it can change more than the scroll position.
  BOOL EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
  }
  // Sorts one level; the branches below the children keep their order.
  BOOL SortChildren(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item)));
  }

  // ---- layout, images, colours ----
  short GetItemHeight() const { return static_cast<short>(SendMessage(TVM_GETITEMHEIGHT)); }
  // Returns the height before; an odd height is rounded down unless TVS_NONEVENHEIGHT.
  short SetItemHeight(short height) {
    // The cast through WORD stops sign extension: -1 is sent as 65535 and not as a WPARAM with all
    // its bits set.
    return static_cast<short>(SendMessage(TVM_SETITEMHEIGHT, static_cast<WPARAM>(static_cast<WORD>(height))));
  }
  // textOnly TRUE asks for the label alone, FALSE for the whole line of the item.
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // The caller fills in info->pt in client coordinates. The call writes the flags and the item
  // back into info, which the CPoint overload relies on.
  HTREEITEM HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  CImageList* GetImageList(int which) const;
  CImageList* SetImageList(CImageList* list, int which);
  COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR)); }
  COLORREF SetBkColor(COLORREF color) {
    // Like the other colour setters, returns the previous colour, which a caller can keep to
    // restore later.
    return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
  }
  COLORREF GetTextColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETTEXTCOLOR)); }
  // The colour of the lines between items (kept; CLR_DEFAULT until set).
  COLORREF SetLineColor(COLORREF color = CLR_DEFAULT) {
    return static_cast<COLORREF>(SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(color)));
  }
  COLORREF SetTextColor(COLORREF color) {
    return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
  }
};
