// The Static class: texts, frames and (later) pictures. With SS_NOTIFY a click sends
// STN_CLICKED and a double click STN_DBLCLK.
#include "mfc/window_api.h"
#include "mfc/window_classes.h"

namespace mfc::detail {
namespace {

// Kept per window and fetched by StaticProc through StateAs.
struct StaticState : WindowState {
  // The handle last set, 0 until then, held as a plain number; the window procedure never frees
  // it.
  LPARAM image = 0;
  WPARAM image_type = 0;
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<StaticState>(); }

}  // namespace

// A window without a StaticState leaves every message to DefWindowProc, so the cases below can use
// w and s unchecked.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  StaticState* s = w ? w->StateAs<StaticState>() : nullptr;
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_LBUTTONDOWN:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
      const LPARAM old = s->image;
      // The two messages carry the handle differently: STM_SETICON in wParam, STM_SETIMAGE in
      // lParam with the image type in wParam. The 1 stored for an icon is IMAGE_ICON.
      s->image = message == STM_SETICON ? static_cast<LPARAM>(wParam) : lParam;
      s->image_type = message == STM_SETICON ? 1 : wParam;
      w->invalid = true;
      // The replaced handle goes back to the sender, 0 the first time.
      return old;
    }
    case STM_GETIMAGE:
    case STM_GETICON:
      return s->image;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void RegisterStaticClass() {
  WindowClass cls;
  cls.name = "Static";
  cls.proc = &StaticProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewStaticWrapper;
  RegisterWindowClass(cls);
}

void RegisterBuiltinWindowClasses() {
  RegisterDialogClass();
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterListBoxClass();
  RegisterComboBoxClass();
  RegisterCommonControlClasses();
}

}  // namespace mfc::detail
