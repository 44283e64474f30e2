// CListCtrl: the MFC wrapper of a list view (SysListView32). Each member sends the list
// view's message to m_hWnd, so a class derived from CListCtrl and bound with DDX_Control
// sees the messages (and the mouse) first through its own message map. The list view's
// behaviour and layout are described in common_controls.h and listview_proc.cpp.
#pragma once

#include "mfc/common_controls.h"
#include "mfc/image_list.h"
#include "mfc/wnd.h"

// Adds no data of its own: items, columns and selection live in the control's window, which must
// exist before these members are of use. Members that only cast their arguments and result are
// inline; those that fill a structure are in list_ctrl.cpp.
class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // ---- items ----
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  // Returns the index where the item landed, or -1. In a sorted list this can differ from iItem,
  // so later calls should use the result.
  int InsertItem(const LVITEM* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  int InsertItem(int index, LPCTSTR text);
  int InsertItem(int index, LPCTSTR text, int image);
  int InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param);
  // Later items move down by one. To delete items 2 and 5, delete 5 first; after deleting 2 the
  // other would be at 4.
  BOOL DeleteItem(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  // The caller sets mask, iItem and iSubItem first, and for text also a buffer in pszText with its
  // size in cchTextMax.
  BOOL GetItem(LVITEM* item) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(const LVITEM* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(int index, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask, LPARAM param);
  CString GetItemText(int index, int subItem) const;
  int GetItemText(int index, int subItem, LPTSTR buffer, int length) const;
  BOOL SetItemText(int index, int subItem, LPCTSTR text);
  DWORD_PTR_T GetItemData(int index) const;
  BOOL SetItemData(int index, DWORD_PTR_T data);
  // Only bits in mask are returned, so with LVIS_SELECTED the result is nonzero exactly when the
  // item is selected.
  UINT GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
  }
  BOOL SetItemState(int index, UINT state, UINT mask);
  // The index argument picks the item, and only state and stateMask are read from the structure.
  BOOL SetItemState(int index, LVITEM* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  // The search begins after start, so the default -1 takes in item 0.
  int FindItem(LVFINDINFO* info, int start = -1) const {
    return static_cast<int>(SendMessage(LVM_FINDITEM, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(info)));
  }
  // The callback receives the two items' lParam values, not their indices, so the items need
  // telling data before sorting. The data argument is passed through as its third parameter.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR_T data) {
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(data), reinterpret_cast<LPARAM>(compare)));
  }

  // ---- selection ----
  int GetNextItem(int start, int flags) const {
    // The start item is left out of the search: begin with -1 and feed each result back in until
    // -1 is returned.
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), static_cast<LPARAM>(flags)));
  }
  UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  // The item a range selection starts from, which need not itself be selected.
  int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
  // Null when nothing is selected; GetNextSelectedItem returns the index and moves on.
  POSITION GetFirstSelectedItemPosition() const;
  // Call only while the position is non-null; it becomes null once the last selected item has been
  // returned.
  int GetNextSelectedItem(POSITION& position) const;

  // ---- columns ----
  int InsertColumn(int index, const LVCOLUMN* column) {
    // Returns the new column's index, or -1 on failure.
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(column)));
  }
  // A width of -1 or a sub-item of -1 leave that field out, as in MFC.
  int InsertColumn(int index, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(index))); }
  // The mask in the structure must name the wanted fields before the call.
  BOOL GetColumn(int index, LVCOLUMN* column) const {
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(column)));
  }
  int GetColumnWidth(int index) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index)));
  }
  BOOL SetColumnWidth(int index, int width) {
    // The width travels in the low 16 bits, so LVSCW_AUTOSIZE (-1) arrives as 0xFFFF and 70000
    // would arrive as 4464.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0)));
  }

  // ---- styles, images, colours ----
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  // Replaces all extended styles; returns the old ones.
  DWORD SetExtendedStyle(DWORD styles) {
    // The 0 in wParam is the mask of styles to change, where zero means all. To add one style,
    // combine it with GetExtendedStyle() first.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)));
  }
  CImageList* GetImageList(int which) const;
  CImageList* SetImageList(CImageList* list, int which);
  COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
  BOOL SetBkColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
  }
  COLORREF GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
  BOOL SetTextColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
  }

  // ---- geometry ----
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int index, int subItem, int code, CRect& rect) const;
  int HitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  // Besides returning the row, or -1, it writes the column into the structure's iSubItem, which
  // HitTest does not report.
  int SubItemHitTest(LPLVHITTESTINFO info) {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  BOOL EnsureVisible(int index, BOOL partialOK) {
    // With partialOK true, an item that is already partly in view causes no scrolling.
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOK));
  }
  BOOL Scroll(CSize size) {
    // Widening cx through LONG_PTR keeps its sign, so -10 still scrolls left after the cast to the
    // unsigned WPARAM.
    return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<LONG_PTR>(size.cx)), size.cy));
  }
  // In report view this and GetCountPerPage bound the rows in sight: top 20 with 10 per page means
  // rows 20 to 29.
  int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
  BOOL Update(int index) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, static_cast<WPARAM>(index))); }
  BOOL Arrange(UINT code) { return static_cast<BOOL>(SendMessage(LVM_ARRANGE, code)); }
};
