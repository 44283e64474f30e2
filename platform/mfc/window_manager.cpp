/*
 * Owns the windows of the headless UI and the state they share: focus, capture, cursor, posted
 * messages and registered classes. NewWindow enters a window in the model without sending
 * anything, and SendCreate must follow to run its creation messages. DestroyTree takes a window
 * and its children out again. PumpMessages delivers what was posted and then paints the windows
 * that are invalid. Handlers can change the model at any moment, so code here copies lists before
 * walking them and finds windows again after a message.
 */
#include "mfc/window_manager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>

#include "mfc/designer.h"
#include "mfc/gdi_objects.h"
#include "mfc/messages.h"
#include "mfc/paint.h"
#include "mfc/styles.h"
#include "mfc/ui_faults.h"
#include "mfc/window_classes.h"
#include "mfc/wnd.h"
#include "win32/encoding.h"

namespace mfc::detail {
namespace {

// The whole window model. Never destroyed: CWnd objects with static storage in the add-in
// may still detach from it while the process ends.
struct Manager {
  // Each Window is allocated separately, so a Window* survives the insertion of others and ends
  // only when its own entry is erased.
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::vector<HWND> order;  // creation order
  std::uintptr_t next_serial = 1;
  std::map<std::string, WindowClass> classes;  // by lower-case name
  HWND focus = nullptr;
  HWND capture = nullptr;
  CPoint cursor{0, 0};
  HWND lockout = nullptr;
  std::deque<MSG> posted;
  // The messages being handled, innermost last; PumpMessages takes an empty stack to mean that no
  // handler is running.
  std::vector<CurrentMessage> current;
  // A count rather than a flag, so that a quiet destruction nested in another does not end the
  // outer one's quietness.
  int quiet_depth = 0;
  bool builtins_registered = false;
};

Manager& M() {
  static Manager* manager = new Manager;
  return *manager;
}

std::uintptr_t Key(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

// Handles are never reused, and never take the values of HWND_TOP and its kin.
HWND MakeHandle(std::uintptr_t serial) { return reinterpret_cast<HWND>(0x10000u + serial * 16u); }

void EnsureBuiltins() {
  Manager& m = M();
  if (m.builtins_registered) return;
  // Set before registering, so that a class look-up made during registration returns at once
  // instead of starting it again.
  m.builtins_registered = true;
  RegisterBuiltinWindowClasses();
}

void DestroyTree(HWND hwnd, bool quiet);

}  // namespace

Window::Window() = default;
Window::~Window() {
  if (temporary) temporary->m_hWnd = nullptr;  // a temporary wrapper never destroys
  ReleaseWindowPaint(*this);
}

// Names are compared without case. Registering a name again replaces the hooks for its existing
// windows too, but those keep the procedure they copied when they were created.
void RegisterWindowClass(const WindowClass& cls) {
  Manager& m = M();
  const std::string key = win32::AsciiLower(cls.name);
  auto it = m.classes.find(key);
  if (it == m.classes.end()) {
    m.classes.emplace(key, cls);
  } else {
    it->second = cls;  // windows keep a pointer to the entry, which stays in place
  }
}

const WindowClass* FindWindowClass(const std::string& name) {
  EnsureBuiltins();
  Manager& m = M();
  auto it = m.classes.find(win32::AsciiLower(name));
  return it == m.classes.end() ? nullptr : &it->second;
}

// Null for a null, unknown or destroyed handle. As handles are not reused, an old one can't lead
// to a different window.
Window* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  Manager& m = M();
  auto it = m.windows.find(Key(hwnd));
  return it == m.windows.end() ? nullptr : it->second.get();
}

// Returns a copy, so callers may create or destroy windows while they walk it.
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> out;
  for (HWND h : M().order)
    if (Window* w = Find(h); w && !w->IsChild()) out.push_back(h);
  return out;
}

HWND NewWindow(const std::string& class_name, const std::string& text, DWORD style, DWORD ex_style,
               const CRect& rect, HWND parent_or_owner, int id) {
  const WindowClass* cls = FindWindowClass(class_name);
  if (!cls) return nullptr;
  Manager& m = M();
  auto window = std::make_unique<Window>();
  // The first serial, 1, gives the handle 0x10010, the next 0x10020.
  window->hwnd = MakeHandle(m.next_serial++);
  window->cls = cls;
  window->proc = cls->proc;
  window->id = id;
  window->text = text;
  window->style = style;
  window->ex_style = ex_style;
  window->rect = rect;
  window->normal_rect = rect;
  if (cls->make_state) window->state = cls->make_state();
  if (window->IsChild()) {
    Window* parent = Find(parent_or_owner);
    // Nothing has been entered in the model yet, so the unfinished window is simply freed; only
    // its serial is used up.
    if (!parent) return nullptr;
    window->parent = parent->hwnd;
    parent->children.push_back(window->hwnd);
  } else {
    // Unlike a child's parent, an unknown owner is not an error.
    window->owner = Find(parent_or_owner) ? parent_or_owner : nullptr;
  }
  // A window created visible is due for a paint; a hidden one becomes so when ShowWindow shows it.
  window->invalid = (style & WS_VISIBLE) != 0;
  const HWND hwnd = window->hwnd;
  m.windows.emplace(Key(hwnd), std::move(window));
  m.order.push_back(hwnd);
  return hwnd;
}

bool SendCreate(HWND hwnd, LPVOID param) {
  Window* w = Find(hwnd);
  if (!w) return false;
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hwndParent = w->IsChild() ? w->parent : w->owner;
  cs.x = w->rect.left;
  cs.y = w->rect.top;
  cs.cx = w->rect.Width();
  cs.cy = w->rect.Height();
  cs.style = static_cast<LONG>(w->style);
  cs.dwExStyle = w->ex_style;
  cs.lpszName = w->text.c_str();
  cs.lpszClass = w->cls->name.c_str();
  // A handler refuses by returning 0 to WM_NCCREATE or -1 to WM_CREATE.
  if (!::SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      ::SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyQuietly(hwnd);
    return false;
  }
  // A handler may have accepted and still destroyed the window.
  return IsWindow(hwnd) != FALSE;
}

namespace {

// A window contains itself. The walk follows parents, not owners, so an owned dialog is not part
// of its owner.
bool Contains(HWND ancestor, HWND hwnd) {
  for (Window* w = Find(hwnd); w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (w->hwnd == ancestor) return true;
  return false;
}

// Parents get WM_DESTROY before their children and WM_NCDESTROY after them. With quiet set, the
// window losing the focus gets no WM_KILLFOCUS, and the class hook is told.
void DestroyTree(HWND hwnd, bool quiet) {
  Manager& m = M();
  Window* w = Find(hwnd);
  if (!w || w->destroying) return;
  // Stops a handler that calls DestroyWindow on the same window from starting a second pass.
  w->destroying = true;
  if (w->cls->on_destroy) w->cls->on_destroy(*w, quiet);
  if (m.focus && Contains(hwnd, m.focus)) {
    const HWND old = m.focus;
    // Cleared first, so a WM_KILLFOCUS handler that asks for the focus does not get the dying
    // window.
    m.focus = nullptr;
    if (!quiet) ::SendMessage(old, WM_KILLFOCUS, 0, 0);
  }
  mfc::CheckTypedText(hwnd, true);
  if (m.capture && Contains(hwnd, m.capture)) m.capture = nullptr;
  ::SendMessage(hwnd, WM_DESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  // Copied because each child removes itself from w->children as it goes.
  const std::vector<HWND> children = w->children;
  for (HWND child : children) DestroyTree(child, quiet);
  ::SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  if (w->permanent) {  // attached without subclassing, or its OnNcDestroy did not detach
    w->permanent->m_hWnd = nullptr;
    w->permanent = nullptr;
  }
  if (Window* parent = Find(w->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  // Handlers run since the first check may have given the focus back to this window.
  if (m.focus == hwnd) m.focus = nullptr;
  if (m.lockout == hwnd) m.lockout = nullptr;
  m.order.erase(std::remove(m.order.begin(), m.order.end(), hwnd), m.order.end());
  // Frees the Window, so this has to be the last step.
  m.windows.erase(Key(hwnd));
}

}  // namespace

bool Quiet() { return M().quiet_depth > 0; }

// Takes over the current quietness, so a DestroyWindow called by a handler during a quiet
// destruction is quiet as well.
BOOL Destroy(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  DestroyTree(hwnd, Quiet());
  return TRUE;
}

BOOL DestroyQuietly(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  ++M().quiet_depth;
  DestroyTree(hwnd, true);
  --M().quiet_depth;
  return TRUE;
}

CRect FrameInsets(const Window& w) {
  if (w.IsChild()) return CRect(0, 0, 0, 0);
  int frame = 0;
  if (w.style & (WS_THICKFRAME | WS_DLGFRAME)) {
    frame = kDialogFrame;
  } else if (w.style & WS_BORDER) {
    frame = 1;
  }
  if (w.ex_style & WS_EX_DLGMODALFRAME) frame = kDialogFrame;
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a window with
  // WS_BORDER alone has a frame of 1 and no caption.
  const int caption = (w.style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
  return CRect(frame, frame + caption, frame, frame);
}

// Works up through the parents: a popup at (100, 100) with only WS_BORDER has its client origin at
// (101, 101), and a child at (10, 20) in it starts at (111, 121).
CPoint ClientOrigin(const Window& w) {
  const CRect insets = FrameInsets(w);
  CPoint origin(w.rect.left + insets.left, w.rect.top + insets.top);
  if (w.IsChild())
    if (Window* parent = Find(w.parent)) origin += ClientOrigin(*parent);
  return origin;
}

// Stops at the top-level window: a hidden owner does not hide what it owns.
bool IsReallyVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  for (; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

bool IsReallyEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  for (; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (w->style & WS_DISABLED) return false;
  return true;
}

// The id goes in the low word and the code in the high one: id 1001 with code 2 gives 0x000203E9.
// The parent handles it before this returns and may destroy the control.
void NotifyParent(HWND control, UINT code) {
  Window* w = Find(control);
  if (!w || !w->IsChild()) return;
  ::SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

HWND LockoutWindow() { return M().lockout; }

// Returns the previous window, so that a nested user can put it back.
HWND SetLockoutWindow(HWND hwnd) {
  const HWND old = M().lockout;
  M().lockout = hwnd;
  return old;
}

void PushCurrentMessage(const CurrentMessage& message) { M().current.push_back(message); }
void PopCurrentMessage() {
  if (!M().current.empty()) M().current.pop_back();
}
const CurrentMessage* TopCurrentMessage() { return M().current.empty() ? nullptr : &M().current.back(); }

HWND FocusWindow() { return M().focus; }
void SetFocusWindow(HWND hwnd) { M().focus = hwnd; }
HWND CaptureWindow() { return M().capture; }
void SetCaptureWindow(HWND hwnd) { M().capture = hwnd; }
CPoint CursorPosition() { return M().cursor; }
void SetCursorPosition(const CPoint& point) { M().cursor = point; }
void Post(const MSG& msg) { M().posted.push_back(msg); }

namespace {
void PaintTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return;
  // Parents are painted before their children. Hidden windows are not reached and stay invalid.
  if (w->invalid) SendPaint(hwnd);
  w = Find(hwnd);
  if (!w) return;
  const std::vector<HWND> children = w->children;
  for (HWND child : children) PaintTree(child);
}
}  // namespace

void PumpMessages() {
  // A handler that posts again and again would keep the pump busy for ever; past this
  // many messages in one pump the rest is dropped and the fault recorded.
  constexpr int kMaxPosted = 10000;
  Manager& m = M();
  int delivered = 0;
  while (!m.posted.empty()) {
    if (++delivered > kMaxPosted) {
      m.posted.clear();
      RecordFault("posted messages keep coming: the queue was dropped after 10000 messages");
      break;
    }
    // Copied and removed before delivery, because the handler may post more messages to the queue.
    const MSG msg = m.posted.front();
    m.posted.pop_front();
    if (Find(msg.hwnd)) ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }
  // Painting waits until the queue is empty, so many changes to a window cost one paint. Messages
  // posted while painting stay for the next pump.
  for (HWND top : TopLevelWindows()) PaintTree(top);
  // Idle: the temporary wrappers of DCs and GDI objects go, unless a handler is still running.
  if (m.current.empty()) DeleteTemporaryGdiWrappers();
}

void SendPaint(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  // Cleared before the handler runs, so a window whose handler ignores WM_PAINT is not painted at
  // every pump.
  w->invalid = false;
  BeginPaintPass(*w);
  ::SendMessage(hwnd, WM_PAINT, 0, 0);
  if ((w = Find(hwnd)) != nullptr) EndPaintPass(*w);
}

CWnd* TemporaryWrapper(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  // Made on first use and then kept: the window owns the wrapper, callers get the same pointer
  // each time, and it dies with the window.
  if (!w->temporary) {
    w->temporary.reset(w->cls->make_wrapper ? w->cls->make_wrapper() : new CWnd);
    w->temporary->m_hWnd = hwnd;
  }
  return w->temporary.get();
}

void DestroyAllWindows() {
  Manager& m = M();
  for (HWND top : TopLevelWindows()) DestroyQuietly(top);
  // Windows whose parent went away first (none should be left, but be thorough).
  while (!m.order.empty()) DestroyQuietly(m.order.front());
  // Reset after the windows are gone, as their handlers may have set or posted something. Classes
  // and the serial counter are kept, so handles from before stay invalid.
  m.focus = nullptr;
  m.capture = nullptr;
  m.cursor = CPoint(0, 0);
  m.lockout = nullptr;
  m.posted.clear();
  m.current.clear();
  DeleteTemporaryGdiWrappers();
}

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // Multiplied in 64 bits, so the product can't overflow. Halves round away from zero: 7 * 3 / 2
  // gives 11, and -7 * 3 / 2 gives -11.
  const long long product = static_cast<long long>(number) * numerator;
  const double q = static_cast<double>(product) / denominator;
  return static_cast<int>(std::lround(q));
}

}  // namespace mfc::detail
