/*
 * Implements the Win32 window calls on the in-memory windows that mfc::detail::Find looks up by
 * handle. Text calls and state changes go through SendMessage to the window's current procedure,
 * and DefWindowProcA supplies the default handling, so a subclassed window sees them first. A
 * handler may destroy the window it is called for, so after sending a message the code looks the
 * handle up again before it touches the Window. Geometry is kept in each window's rect and turned
 * into screen coordinates through ClientOrigin. Changes mark windows invalid, and the painting
 * itself is left to a later paint pass.
 */
#include "mfc/window_api.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mfc/paint.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"
#include "win32/encoding.h"

using mfc::detail::Find;
using mfc::detail::Window;

namespace mfc::detail {

// Continuation bytes of UTF-8 have the form 10xxxxxx, so stepping back over them ends on the first
// byte of a character. A pos at or past the end gives the text's length.
size_t Utf8Boundary(const std::string& text, size_t pos) {
  if (pos >= text.size()) return text.size();
  while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  return pos;
}

// One byte of maxCount is kept for the NUL. With the five bytes of "ab中" and maxCount 5, four
// bytes would fit, but byte 4 is inside the last character, so the cut moves back to 2: "ab" is
// copied and 2 returned. With maxCount 6 the whole text fits.
int CopyTextOut(const std::string& text, LPSTR buffer, int maxCount) {
  if (!buffer || maxCount == 0) return 0;
  size_t n = text.size();
  if (maxCount > 0 && n > static_cast<size_t>(maxCount - 1)) n = Utf8Boundary(text, static_cast<size_t>(maxCount - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// "a中" is four bytes in UTF-8 but counts as 3 here, one for the letter and two for the Chinese
// character.
int CodePageLength(const std::string& text) { return static_cast<int>(win32::Utf8ToGbk(text).size()); }

bool HasClass(HWND hwnd, const char* class_name) {
  Window* w = Find(hwnd);
  return w && win32::EqualsNoCase(w->cls->name, class_name);
}

bool IsDialogWindow(HWND hwnd) { return HasClass(hwnd, kDialogClass); }

}  // namespace mfc::detail

namespace {

// The reference w is good only until the first message is sent, which is why the handle is copied
// at the start. WM_MOVE carries the client area's corner: relative to the parent for a child, on
// the screen for a top-level window.
void SendMoveAndSize(Window& w, bool moved, bool sized) {
  const HWND hwnd = w.hwnd;
  if (moved) {
    CPoint origin = w.rect.TopLeft();
    if (!w.IsChild()) origin = mfc::detail::ClientOrigin(w);
    ::SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  }
  // The WM_MOVE handler may have destroyed or minimised the window, so WM_SIZE is built from its
  // state now.
  Window* again = Find(hwnd);
  if (sized && again) {
    RECT client;
    ::GetClientRect(hwnd, &client);
    ::SendMessage(hwnd, WM_SIZE, again->iconic ? SIZE_MINIMIZED : SIZE_RESTORED,
                  MAKELPARAM(client.right, client.bottom));
  }
}

// Hidden children are marked too; PaintTree passes over them, and the mark waits until they are
// shown.
void InvalidateTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  w->invalid = true;
  for (HWND child : w->children) InvalidateTree(child);
}

// A window tree shown again after it was out of sight: each window not already due for a
// paint gets an expose pass, which keeps what it showed (mfc/window_manager.h).
void ExposeTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  // Must be tested before the next statement sets invalid, or no window would ever get the expose
  // pass.
  if (!w->invalid) w->exposed = true;
  w->invalid = true;
  for (HWND child : w->children) ExposeTree(child);
}

// Does nothing when the state is already right, so the saved rectangle and picture are not
// overwritten by those of a window that is already minimised. It sends messages at the end, so
// callers must look the window up again.
void SetIconic(Window& w, bool iconic) {
  if (w.iconic == iconic) return;
  const HWND hwnd = w.hwnd;
  if (iconic) {
    // A copy, not a shared pointer to the live surface: painting done while minimised must not
    // alter the picture that is put back on restore.
    w.shown_before_minimised = w.surface ? std::make_shared<win32::gdi::Surface>(*w.surface) : nullptr;
    w.normal_rect = w.rect;
    w.iconic = true;
    w.style |= WS_MINIMIZE;
    w.rect = CRect(-32000, -32000, -32000 + 160, -32000 + 28);  // where Windows parks a minimised window
  } else {
    w.iconic = false;
    w.style &= ~WS_MINIMIZE;
    // normal_rect may have changed since minimising, because MoveWindow writes to it while the
    // window is iconic.
    w.rect = w.normal_rect;
    if (w.shown_before_minimised) w.surface = std::move(w.shown_before_minimised);
    w.shown_before_minimised.reset();
    ExposeTree(hwnd);
  }
  SendMoveAndSize(w, true, true);
}

}  // namespace

// ---- creation ----

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU hMenu, HINSTANCE, LPVOID param) {
  // For a window without WS_CHILD the hMenu argument is ignored and the id is 0.
  const int id = (style & WS_CHILD) ? static_cast<int>(reinterpret_cast<std::intptr_t>(hMenu)) : 0;
  // The model stores edges, not sizes: x 10 with width 100 gives a right edge of 110.
  const HWND hwnd = mfc::detail::NewWindow(className ? className : "", windowName ? windowName : "", style, exStyle,
                                           CRect(x, y, x + width, y + height), parent, id);
  if (!hwnd) return nullptr;
  // When a handler refuses creation, SendCreate has already destroyed the window, so the caller
  // has nothing to clean up.
  return mfc::detail::SendCreate(hwnd, param) ? hwnd : nullptr;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU hMenu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent, hMenu, instance, param);
}

BOOL DestroyWindow(HWND hwnd) { return mfc::detail::Destroy(hwnd); }
BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

// ---- messages ----

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The procedure is read from the window at each call, so one installed with GWLP_WNDPROC gets
  // the very next message. An unknown handle yields 0, which a caller can't tell from a handler's
  // own 0.
  Window* w = Find(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, message, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(hwnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Checked again at delivery, since the window may be gone by then. Only the raw wParam and
  // lParam are queued, so anything they point to must live until the pump runs.
  if (!Find(hwnd)) return FALSE;
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  mfc::detail::Post(msg);
  return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(hwnd, message, wParam, lParam);
}

// Used by a subclass procedure to pass a message on; a null proc means the default handling.
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(proc, hwnd, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    // SendCreate takes 0 here as a refusal and destroys the window, so the default must be TRUE.
    // WM_CREATE falls to the 0 at the end, which is acceptance, as only -1 refuses there.
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      // The characters are copied into the window, so the caller's buffer may be reused at once.
      // Null sets an empty text.
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      w->invalid = true;
      return TRUE;
    case WM_GETTEXT:
      return mfc::detail::CopyTextOut(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      // w is dangling after this call, so nothing may use it before the return.
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT: {  // nothing of its own to draw: the update region is validated
      PAINTSTRUCT paint;
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_SETFONT:
      w->font = wParam;
      // The low word of lParam is the sender's redraw flag; without it the new font shows only at
      // the next paint.
      if (LOWORD(lParam)) w->invalid = true;
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(w->font);
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// ---- text ----

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!Find(hwnd)) return FALSE;
  // Null is sent as an empty string, so window procedures get a valid pointer.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}
BOOL SetWindowText(HWND hwnd, LPCSTR text) { return SetWindowTextA(hwnd, text); }

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  // Terminated before anything can fail, so the caller has a valid string even for an unknown
  // handle.
  if (buffer && maxCount > 0) buffer[0] = '\0';
  // CopyTextOut reads a negative count as "no limit", so zero and negative counts must be stopped
  // here.
  if (!Find(hwnd) || maxCount <= 0) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) { return GetWindowTextA(hwnd, buffer, maxCount); }

// Counts bytes without the NUL under the default handling; a buffer for GetWindowTextA needs one
// byte more.
int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }
int GetWindowTextLength(HWND hwnd) { return GetWindowTextLengthA(hwnd); }

// ---- state ----

BOOL ShowWindow(HWND hwnd, int command) {
  // The result is whether the window had WS_VISIBLE before the call, not whether the call worked.
  // Only its own bit counts, not its ancestors'.
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const BOOL was_visible = (w->style & WS_VISIBLE) != 0;
  bool show = true;
  switch (command) {
    case SW_HIDE:
      show = false;
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      SetIconic(*w, true);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      SetIconic(*w, false);
      break;
    // Commands not listed, SW_SHOW and SW_SHOWNA among them, show the window but leave a minimised
    // one minimised.
    default:
      break;
  }
  // SetIconic sends WM_MOVE and WM_SIZE, whose handlers may have destroyed the window.
  w = Find(hwnd);
  if (!w) return was_visible;
  if (show && !was_visible) {
    // Sent before WS_VISIBLE changes, so the handler still finds the old state; hiding keeps the
    // same order.
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if ((w = Find(hwnd)) == nullptr) return was_visible;
    w->style |= WS_VISIBLE;
    InvalidateTree(hwnd);
    // The class hook runs for top-level windows only, and only when visibility really changes.
    if (!w->IsChild() && w->cls->on_show) w->cls->on_show(*w, true);
  } else if (!show && was_visible) {
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if ((w = Find(hwnd)) == nullptr) return was_visible;
    w->style &= ~WS_VISIBLE;
    if (!w->IsChild() && w->cls->on_show) w->cls->on_show(*w, false);
  }
  return was_visible;
}

// A child with WS_VISIBLE in a hidden dialog gives FALSE, since its ancestors must be visible too.
BOOL IsWindowVisible(HWND hwnd) { return mfc::detail::IsReallyVisible(hwnd); }

// Returns whether the window was disabled before. Asking for the state it already has sends no
// message and causes no repaint.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const BOOL was_disabled = (w->style & WS_DISABLED) != 0;
  if (enable && was_disabled) {
    w->style &= ~WS_DISABLED;
    w->invalid = true;
    SendMessage(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !was_disabled) {
    // Sent while the window is still enabled, so that it can drop a capture or a drag first; the
    // handler may destroy it, hence the new look-up.
    SendMessage(hwnd, WM_CANCELMODE, 0, 0);
    if ((w = Find(hwnd)) == nullptr) return was_disabled;
    w->style |= WS_DISABLED;
    w->invalid = true;
    SendMessage(hwnd, WM_ENABLE, FALSE, 0);
  }
  return was_disabled;
}

// Looks at the window's own bit only. IsReallyEnabled also takes a disabled parent into account.
BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w->iconic;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->ex_style);
    case GWL_ID: return w->id;
    case GWLP_USERDATA: return w->user_data;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    default: return 0;
  }
}
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) { return GetWindowLongPtrA(hwnd, index); }

// Writes the value straight into the model: no message is sent and nothing is invalidated.
// Changing WS_VISIBLE this way therefore bypasses WM_SHOWWINDOW and the class's on_show hook,
// which ShowWindow runs.
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Read before the write. For GWLP_WNDPROC this is the procedure a subclass must keep and hand to
  // CallWindowProcA.
  const LONG_PTR old = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->ex_style = static_cast<DWORD>(value); break;
    case GWL_ID: w->id = static_cast<int>(value); break;
    case GWLP_USERDATA: w->user_data = value; break;
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    default: return 0;
  }
  return old;
}
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrA(hwnd, index, value); }

// ---- geometry ----

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const CRect target(x, y, x + width, y + height);
  if (w->iconic) {  // a minimised window moves where it will be restored
    w->normal_rect = target;
    return TRUE;
  }
  // Only the part that changed is reported: going from (10, 10) to (20, 10) at the same size sends
  // WM_MOVE but no WM_SIZE.
  const bool moved = target.TopLeft() != w->rect.TopLeft();
  const bool sized = target.Size() != w->rect.Size();
  w->rect = target;
  w->normal_rect = target;
  // Done before the messages, because w may not be used once they have been sent.
  if (repaint && (moved || sized)) InvalidateTree(hwnd);
  SendMoveAndSize(*w, moved, sized);
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The children list is the z-order, topmost first. Top-level windows are kept in creation order,
  // and this call does not restack them.
  if (!(flags & SWP_NOZORDER) && w->IsChild()) {
    if (Window* parent = Find(w->parent)) {
      auto& kids = parent->children;
      kids.erase(std::remove(kids.begin(), kids.end(), hwnd), kids.end());
      if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        kids.insert(kids.begin(), hwnd);
      } else if (insertAfter == HWND_BOTTOM) {
        kids.push_back(hwnd);
      } else {
        auto it = std::find(kids.begin(), kids.end(), insertAfter);
        // The window goes directly below insertAfter: in [A, B, C], placing C after A gives [A, C,
        // B]. If insertAfter is not a sibling the window goes to the bottom.
        kids.insert(it == kids.end() ? kids.end() : it + 1, hwnd);
      }
    }
  }
  // For a minimised window MoveWindow changes normal_rect, so the parts the flags keep must come
  // from there and not from the parked position.
  const CRect current = w->iconic ? w->normal_rect : w->rect;
  const int nx = (flags & SWP_NOMOVE) ? current.left : x;
  const int ny = (flags & SWP_NOMOVE) ? current.top : y;
  const int nw = (flags & SWP_NOSIZE) ? current.Width() : cx;
  const int nh = (flags & SWP_NOSIZE) ? current.Height() : cy;
  if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) MoveWindow(hwnd, nx, ny, nw, nh, !(flags & SWP_NOREDRAW));
  // Both calls look the handle up afresh, so it does not matter if a handler destroyed the window
  // during the move.
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  // A child's rect is relative to its parent's client area, so the parent's client origin is added
  // to reach the screen.
  CRect r = w->rect;
  if (w->IsChild())
    if (Window* parent = Find(w->parent)) r.OffsetRect(mfc::detail::ClientOrigin(*parent));
  *rect = r;
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  // A window smaller than its own frame gets an empty client area, never a negative one.
  const CRect insets = mfc::detail::FrameInsets(*w);
  *rect = CRect(0, 0, std::max(0, w->rect.Width() - insets.left - insets.right),
                std::max(0, w->rect.Height() - insets.top - insets.bottom));
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const CPoint origin = mfc::detail::ClientOrigin(*w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const CPoint origin = mfc::detail::ClientOrigin(*w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  CPoint a, b;
  if (Window* w = Find(from)) a = mfc::detail::ClientOrigin(*w);
  if (Window* w = Find(to)) b = mfc::detail::ClientOrigin(*w);
  // Both origins are on the screen, so their difference is the shift: from a client origin of
  // (111, 121) to one of (101, 101), each point moves by +10 and +20.
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The shift is packed as signed 16-bit halves, dx low and dy high; a dx of -5 is stored as
  // 0xFFFB.
  return MAKELONG(static_cast<WORD>(static_cast<short>(dx)), static_cast<WORD>(static_cast<short>(dy)));
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  const CPoint at = mfc::detail::CursorPosition();
  point->x = at.x;
  point->y = at.y;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  using namespace mfc::detail;
  // Coordinates start at 0, so the last valid one is the size less 1.
  mfc::detail::SetCursorPosition(CPoint(std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1)));
  return TRUE;
}

namespace {

// Whether the mouse passes through the window to the one beneath (HTTRANSPARENT).
bool TransparentToMouse(const Window& w) {
  const std::string& name = w.cls ? w.cls->name : std::string();
  if (win32::EqualsNoCase(name, "Static")) return !(w.style & SS_NOTIFY);
  // The button type is a number in the low bits, not a set of flags, so it is masked out and
  // compared whole; testing single bits would match other types as well.
  if (win32::EqualsNoCase(name, "Button")) return (w.style & BS_TYPEMASK) == BS_GROUPBOX;
  return false;
}

// Right and bottom edges are outside: a window from 10 to 20 holds 10 but not 20, so two windows
// side by side never both claim a point.
bool HoldsScreenPoint(HWND hwnd, POINT point) {
  RECT r;
  return ::GetWindowRect(hwnd, &r) && point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}

}  // namespace

HWND WindowFromPoint(POINT point) {
  HWND found = nullptr;
  // There is no break: a later window replaces an earlier match, so the last one created wins.
  for (HWND top : mfc::detail::TopLevelWindows())
    if (::IsWindowVisible(top) && !::IsIconic(top) && HoldsScreenPoint(top, point)) found = top;
  for (HWND level = found; level;) {
    Window* w = Find(level);
    HWND next = nullptr;
    for (HWND child : w ? w->children : std::vector<HWND>{}) {
      Window* c = Find(child);
      // Testing the child's own bits is enough, since its ancestors were checked on the way down.
      // A skipped child lets the search go on to the siblings it overlaps, then to the parent.
      if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED) || TransparentToMouse(*c)) continue;
      if (HoldsScreenPoint(child, point)) {
        next = child;
        break;
      }
    }
    // When no child holds the point, level becomes null and the last match stands.
    if (next) found = next;
    level = next;
  }
  return found;
}

BOOL PtInRect(const RECT* rect, POINT point) { return rect && CRect(*rect).PtInRect(point); }

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = RECT{rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
  return TRUE;
}

int GetSystemMetrics(int index) {
  using namespace mfc::detail;
  // Frame and caption sizes come from the constants FrameInsets uses, so a window size computed
  // from these metrics agrees with GetClientRect. An unknown index gives 0.
  switch (index) {
    case SM_CXSCREEN: return kScreenWidth;
    case SM_CYSCREEN: return kScreenHeight;
    case SM_CXFULLSCREEN: return kScreenWidth;
    case SM_CYFULLSCREEN: return kScreenHeight - kCaptionHeight - 40;  // less a caption and a task bar
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionHeight;  // caption buttons are as high as the caption
    case SM_CYSMCAPTION: return 19;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXVIRTUALSCREEN: return kScreenWidth;
    case SM_CYVIRTUALSCREEN: return kScreenHeight;
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}
