/*
 * Translates between loose arguments and the structures of the tree view's messages. The text,
 * state and data setters go through the long SetItem, whose mask names the fields that count, so
 * the zeros passed for the rest have no effect. The getters built on GetItem set hItem and mask
 * first and return 0 or FALSE when the call fails. The structures live on the stack and last for
 * one SendMessage.
 */
#include "mfc/tree_ctrl.h"

#include <cstring>

#include "mfc/common_controls_detail.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace mfc::detail {
CWnd* NewTreeCtrlWrapper() { return new CTreeCtrl; }
}  // namespace mfc::detail

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM param, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT insert;
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = mask;
  // The cast is needed because the same structure also serves for reading text into a caller's
  // buffer.
  insert.item.pszText = const_cast<LPTSTR>(text);
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  insert.item.state = state;
  insert.item.stateMask = stateMask;
  insert.item.lParam = param;
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

BOOL CTreeCtrl::SetItem(HTREEITEM item, UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                        UINT stateMask, LPARAM param) {
  TVITEM tv;
  tv.hItem = item;
  tv.mask = mask;
  tv.pszText = const_cast<LPTSTR>(text);
  tv.iImage = image;
  tv.iSelectedImage = selectedImage;
  tv.state = state;
  tv.stateMask = stateMask;
  tv.lParam = param;
  return SetItem(&tv);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  return CString(mfc::detail::TreeViewItemText(m_hWnd, item));
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) { return SetItem(item, TVIF_TEXT, text, 0, 0, 0, 0, 0); }

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM tv;
  tv.hItem = item;
  tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  // On failure both references keep the values the caller gave them.
  if (!GetItem(&tv)) return FALSE;
  image = tv.iImage;
  selectedImage = tv.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  return SetItem(item, TVIF_STATE, nullptr, 0, 0, state, mask, 0);
}

// A result of 0 can mean a failed call or an item whose data is 0.
DWORD_PTR_T CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM tv;
  tv.hItem = item;
  tv.mask = TVIF_PARAM;
  if (!GetItem(&tv)) return 0;
  return static_cast<DWORD_PTR_T>(tv.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR_T data) {
  return SetItem(item, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(data));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  TVITEM tv;
  tv.hItem = item;
  tv.mask = TVIF_CHILDREN;
  if (!GetItem(&tv)) return FALSE;
  return tv.cChildren;
}

// The state image number sits in bits 12 to 15: 0x2000 gives 2 - 1 = 1, 0x1000 gives 0. The -1 for
// no state image is non-zero, so a plain truth test takes it as checked.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
  // State image 1 is "unchecked", 2 "checked"; no state image gives -1, as in MFC.
  return static_cast<BOOL>(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) - 1;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  // The full mask clears the old number before the new one is set; otherwise 1 and 2 would merge
  // into 3.
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!rect) return FALSE;
  // The message expects the item handle in the first bytes of the rectangle it will fill. The
  // caller's contents are therefore lost even when the call fails. memcpy avoids writing through a
  // pointer of the wrong type.
  std::memcpy(static_cast<void*>(rect), &item, sizeof(item));
  return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO info;
  info.pt = point;
  const HTREEITEM item = HitTest(&info);
  if (flags) *flags = info.flags;
  return item;
}

CImageList* CTreeCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(which))));
}

// which picks the list to replace, normal or state images; the result wraps the previous one.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int which) {
  const LRESULT old = SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(which),
                                  reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr));
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}
