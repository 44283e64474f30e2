/*
 * Packs loose arguments into the control's structures and turns image-list handles back into
 * wrappers. The text overloads of InsertItem narrow down to the mask version, which hands a stack
 * TCITEM to the inline sender.
 */
#include "mfc/tab_ctrl.h"

#include "mfc/common_controls_detail.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace mfc::detail {
// Called through the make_wrapper field that RegisterTabControlClass fills in.
CWnd* NewTabCtrlWrapper() { return new CTabCtrl; }
}  // namespace mfc::detail

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(TCIF_TEXT, index, text, 0, 0); }

LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int image) {
  return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0);
}

LONG CTabCtrl::InsertItem(UINT mask, int index, LPCTSTR text, int image, LPARAM param) {
  TCITEM item;
  item.mask = mask;
  item.pszText = const_cast<LPTSTR>(text);
  item.iImage = image;
  item.lParam = param;
  return InsertItem(index, &item);
}

CImageList* CTabCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}

// A null list sends a null handle. The result wraps the list that was set before.
CImageList* CTabCtrl::SetImageList(CImageList* list) {
  const LRESULT old =
      SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr));
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}
