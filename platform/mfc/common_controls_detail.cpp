/*
 * Gives the common controls their shared text, notification and mouse helpers. Find turns a handle
 * into its Window record, and when it finds none the helper answers 0 or does nothing. Item texts
 * are read by sending messages through WholeText, which retries with a larger buffer until the
 * text surely fits. Messages are sent synchronously, so handlers have already run when a helper
 * returns.
 */
#include "mfc/common_controls_detail.h"

#include <cstring>
#include <vector>

#include "mfc/ui_faults.h"
#include "mfc/designer.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"

namespace mfc::detail {

namespace {
constexpr int kPixelsPerCodePageByte = 6;

// A text of unknown length, copied by `copy` into a buffer of `size` bytes (false: no item).
// The buffer grows until the text fits with room to spare: a copy stops before a UTF-8
// character that would not fit, so a short copy alone does not prove the text ended.
template <typename Copy>
std::string WholeText(Copy copy) {
  for (int size = 256;; size *= 4) {
    std::vector<char> buffer(static_cast<size_t>(size), '\0');
    if (!copy(buffer.data(), size)) return "";
    // With 256 bytes, a 4-byte character that does not fit leaves at least 252 bytes used. So 251
    // or fewer proves the text ended, and 252 retries with 1024.
    if (std::strlen(buffer.data()) < static_cast<size_t>(size - 4)) return buffer.data();
  }
}
}  // namespace

int TextWidth(const std::string& text) { return CodePageLength(text) * kPixelsPerCodePageByte; }

DWORD StyleOf(HWND control) {
  Window* w = Find(control);
  return w ? w->style : 0;
}

void Invalidate(HWND control) {
  if (Window* w = Find(control)) w->invalid = true;
}

std::string ItemTextIn(LPCSTR text, const char* control) {
  // The callback value is a marker, not a readable address, so it is tested before the text is
  // touched.
  if (text == LPSTR_TEXTCALLBACK) {
    RecordFault(std::string(control) + ": text callbacks (LPSTR_TEXTCALLBACK) are not supported; the text is left empty");
    return "";
  }
  return text ? text : "";
}

std::string ListViewItemText(HWND list, int index, int column) {
  return WholeText([&](char* buffer, int size) {
    LVITEM item;
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = size;
    ::SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return true;
  });
}

std::string TreeViewItemText(HWND tree, HTREEITEM item) {
  return WholeText([&](char* buffer, int size) {
    TVITEM tv;
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = size;
    // A zero answer ends WholeText at once with "".
    return ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) != 0;
  });
}

LRESULT SendNotify(HWND control, UINT code, NMHDR* header) {
  Window* w = Find(control);
  if (!w || !w->IsChild() || !header) return 0;
  // The parent gets only this address, so a larger notification structure must begin with its
  // NMHDR.
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(w->id);
  header->code = code;
  return ::SendMessage(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(header));
}

void ClickAt(HWND control, POINT point, bool double_click) {
  SendMouse(control, WM_MOUSEMOVE, 0, point);
  // Handlers run inside SendMouse and may destroy the control, hence a check before each further
  // message.
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONUP, 0, point);
  if (!double_click) return;
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
  if (::IsWindow(control)) SendMouse(control, WM_LBUTTONUP, 0, point);
}

void RegisterCommonControlClasses() {
  RegisterListViewClass();
  RegisterTreeViewClass();
  RegisterTabControlClass();
}

}  // namespace mfc::detail
