/*
 * Fills the list view's structures from plain arguments and sends them, mostly through the
 * structure-taking overloads declared in the class. Where a mask is set, it names the fields that
 * carry a value. Results come back as the control gives them, except that item data and selection
 * positions are translated on the way.
 */
#include "mfc/list_ctrl.h"

#include "mfc/common_controls_detail.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace mfc::detail {
CWnd* NewListCtrlWrapper() { return new CListCtrl; }
}  // namespace mfc::detail

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
}

BOOL CListCtrl::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // WS_CHILD is added here, so the caller may leave it out; Create passes its style on as given.
  return CWnd::CreateEx(exStyle, WC_LISTVIEW, nullptr, style | WS_CHILD, rect, parent, id);
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
  LVITEM item;
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<LPTSTR>(text);
  return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = const_cast<LPTSTR>(text);
  item.iImage = image;
  return InsertItem(&item);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param) {
  LVITEM item;
  // The caller's mask decides which arguments count: with LVIF_TEXT alone, the state, image and
  // param are carried along but ignored.
  item.mask = mask;
  item.iItem = index;
  item.pszText = const_cast<LPTSTR>(text);
  item.state = state;
  item.stateMask = stateMask;
  item.iImage = image;
  item.lParam = param;
  return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                        LPARAM param) {
  LVITEM item;
  item.mask = mask;
  item.iItem = index;
  item.iSubItem = subItem;
  item.pszText = const_cast<LPTSTR>(text);
  item.iImage = image;
  item.state = state;
  item.stateMask = stateMask;
  item.lParam = param;
  return SetItem(&item);
}

// The row travels in wParam and only the column in the structure, so no mask or iItem is set. The
// buffer must hold length characters, terminator included.
int CListCtrl::GetItemText(int index, int subItem, LPTSTR buffer, int length) const {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = buffer;
  item.cchTextMax = length;
  return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

// Spares the caller choosing a buffer length, which the other overload needs.
CString CListCtrl::GetItemText(int index, int subItem) const {
  return CString(mfc::detail::ListViewItemText(m_hWnd, index, subItem));
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = const_cast<LPTSTR>(text);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR_T CListCtrl::GetItemData(int index) const {
  LVITEM item;
  item.mask = LVIF_PARAM;
  item.iItem = index;
  // A failed read gives 0, which looks the same as an item whose stored data is 0.
  if (!GetItem(&item)) return 0;
  return static_cast<DWORD_PTR_T>(item.lParam);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR_T data) {
  LVITEM item;
  item.mask = LVIF_PARAM;
  item.iItem = index;
  item.lParam = static_cast<LPARAM>(data);
  return SetItem(&item);
}

// Changes only the state bits named in mask: LVIS_SELECTED in both arguments selects the item,
// while state 0 with mask LVIS_SELECTED deselects it and leaves its focus alone.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item;
  item.state = state;
  item.stateMask = mask;
  return SetItemState(index, &item);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  // A position is the index plus one, so that item 0 becomes 1 and does not read as the null that
  // ends the loop.
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first) + 1);
}

// Needs a non-null position, since null would decode to index -1. The following selected item is
// looked up before returning: position 3 returns index 2 and, if item 5 is selected next, becomes
// 6. Deleting items inside such a loop therefore leaves the position pointing at a shifted index.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int index = static_cast<int>(reinterpret_cast<std::intptr_t>(position) - 1);
  const int next = GetNextItem(index, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next) + 1);
  return index;
}

int CListCtrl::InsertColumn(int index, LPCTSTR heading, int format, int width, int subItem) {
  LVCOLUMN column;
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = const_cast<LPTSTR>(heading);
  column.fmt = format;
  if (width != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = width;
  }
  if (subItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = subItem;
  }
  return InsertColumn(index, &column);
}

CImageList* CListCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(which))));
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  // A null list sends a null handle, which takes the images away. The previous list is returned,
  // so a caller can put it back.
  const LRESULT old = SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(which),
                                  reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr));
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  // The message reads the wanted part of the item (an LVIR_ code) from left before it writes the
  // rectangle there, so this must precede the send.
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) const {
  // Here the rectangle carries two inputs: the column in top and the wanted part in left. Both are
  // overwritten by the answer.
  rect.top = subItem;
  rect.left = code;
  return static_cast<BOOL>(
      SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info;
  info.pt = point;
  const int index = HitTest(&info);
  // The flags are handed over even when no item was hit, as they then tell where the point fell.
  if (flags) *flags = info.flags;
  return index;
}
