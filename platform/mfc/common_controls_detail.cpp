#include "mfc/common_controls_detail.h"

#include "mfc/designer.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"

namespace mfc::detail {

namespace {
constexpr int kPixelsPerCodePageByte = 6;
}  // namespace

int TextWidth(const std::string& text) { return CodePageLength(text) * kPixelsPerCodePageByte; }

LRESULT SendNotify(HWND control, UINT code, NMHDR* header) {
  Window* w = Find(control);
  if (!w || !w->IsChild() || !header) return 0;
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(w->id);
  header->code = code;
  return ::SendMessage(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(header));
}

void ClickAt(HWND control, POINT point, bool double_click) {
  SendMouse(control, WM_MOUSEMOVE, 0, point);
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
