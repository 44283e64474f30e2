// The in-memory window model behind the Win32 functions of window_api.h. Internal to the
// headless UI: add-in code never includes it.
//
// Every window (a dialog or a control) is a record: its class, id, text, style, rectangle,
// parent and children (in creation order, which is also the tab order), the CWnd attached
// to it (or none), the procedure that receives its messages and the class's own state
// (check state, list items, edit selection ...). Everything a control does goes through
// SendMessage to its procedure; the class procedure (the "default procedure") does the
// work, so a CWnd subclassing the window sees each message first through its message map.
//
// Geometry: pixels. A top-level window has a frame: 3 pixels on each side when it has a
// caption or a dialog frame (1 for a plain border) and a 23-pixel caption bar under
// WS_CAPTION; its client area is inside that frame. Child windows have no frame. The
// screen is 1920 x 1080 pixels.
//
// New window classes (list view, tree view, tab control ...) are added with
// RegisterWindowClass: a procedure, a factory for the class's state and a factory for the
// temporary CWnd-derived wrapper that CWnd::FromHandle hands out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mfc/geometry.h"
#include "mfc/handles.h"

class CWnd;
namespace win32::gdi {
struct Surface;
}

namespace mfc::detail {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kCaptionHeight = 23;
constexpr int kDialogFrame = 3;

// The state a window class keeps per window.
struct WindowState {
  virtual ~WindowState() = default;
};

struct Window;

struct WindowClass {
  std::string name;                               // "Button", "Edit", "#32770" ...
  WNDPROC proc = nullptr;                         // the class's default procedure
  std::unique_ptr<WindowState> (*make_state)() = nullptr;
  CWnd* (*make_wrapper)() = nullptr;              // null: a plain CWnd
  // Called when a top-level window of the class is shown or hidden, and before it is
  // destroyed (quiet: the destruction is a clean-up nobody asked for in a dialog).
  void (*on_show)(Window& window, bool shown) = nullptr;
  void (*on_destroy)(Window& window, bool quiet) = nullptr;
};

// Registers (or replaces) a class; names compare without regard to case.
void RegisterWindowClass(const WindowClass& cls);
const WindowClass* FindWindowClass(const std::string& name);

struct Timer {
  UINT_PTR id = 0;
  UINT elapse = 0;
};

struct Window {
  Window();
  ~Window();
  HWND hwnd = nullptr;
  const WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  int id = 0;
  std::string text;
  DWORD style = 0;
  DWORD ex_style = 0;
  CRect rect;             // child: in the parent's client area; top-level: on the screen
  CRect normal_rect;      // where a minimised window returns to
  HWND parent = nullptr;  // child windows
  HWND owner = nullptr;   // top-level windows
  std::vector<HWND> children;
  CWnd* permanent = nullptr;          // the CWnd attached to the window
  std::unique_ptr<CWnd> temporary;    // the wrapper FromHandle handed out, if any
  std::unique_ptr<WindowState> state;
  bool iconic = false;
  bool invalid = false;
  bool destroying = false;
  LONG_PTR user_data = 0;
  WPARAM font = 0;
  std::vector<Timer> timers;
  // Painting (mfc/paint.h): what the window shows, its region (owned), its paint passes
  // and what the last pass left alive.
  std::shared_ptr<win32::gdi::Surface> surface;
  // A window shown again after it was out of sight (restored from minimised) keeps what it
  // showed, as a composing desktop keeps a window's surface: `exposed` marks a window made
  // invalid only by that, whose next paint pass draws over what it shows instead of starting
  // afresh; a top-level window keeps what it showed when it was minimised (its own passes
  // while minimised erase only its icon).
  bool exposed = false;
  std::shared_ptr<win32::gdi::Surface> shown_before_minimised;
  HRGN region = nullptr;
  int paint_passes = 0;
  std::uint64_t paint_mark = 0;
  size_t leaked_objects = 0;
  size_t leaked_dcs = 0;

  bool IsChild() const { return (style & 0x40000000u) != 0; }  // WS_CHILD
  template <typename T>
  T* StateAs() const {
    return dynamic_cast<T*>(state.get());
  }
};

Window* Find(HWND hwnd);
// Top-level windows in creation order.
std::vector<HWND> TopLevelWindows();

// Makes a window record with the class procedure and state, without any message. The
// caller subclasses it if it wants to, then calls SendCreate. Null when the class is not
// registered.
HWND NewWindow(const std::string& class_name, const std::string& text, DWORD style, DWORD ex_style,
               const CRect& rect, HWND parent_or_owner, int id);
// WM_NCCREATE and WM_CREATE; false (and the window destroyed) when the window refuses.
bool SendCreate(HWND hwnd, LPVOID param);

// Destroys the window and its children: WM_DESTROY to the window, its children
// destroyed (each with WM_DESTROY ... WM_NCDESTROY), then WM_NCDESTROY; a CWnd still
// attached is detached. Focus inside the window is lost first (WM_KILLFOCUS).
BOOL Destroy(HWND hwnd);
// The same without journal entries or focus notifications: clean-up by destructors, by a
// reset and at shutdown, when the objects that would hear about it may be going away.
BOOL DestroyQuietly(HWND hwnd);
bool Quiet();

// The client area's origin on the screen, and the frame widths of a top-level window.
CPoint ClientOrigin(const Window& window);
CRect FrameInsets(const Window& window);

// Visible: the window and all its parents have WS_VISIBLE. Enabled: none of them has
// WS_DISABLED.
bool IsReallyVisible(HWND hwnd);
bool IsReallyEnabled(HWND hwnd);

// Sends a notification to the parent of a control: WM_COMMAND (id, code) from the control.
void NotifyParent(HWND control, UINT code);

// The window whose UpdateData is exchanging data: its control notifications are ignored.
HWND LockoutWindow();
HWND SetLockoutWindow(HWND hwnd);  // returns the previous one

// The message being dispatched to a CWnd (for CWnd::Default), innermost last.
struct CurrentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
void PushCurrentMessage(const CurrentMessage& message);
void PopCurrentMessage();
const CurrentMessage* TopCurrentMessage();

HWND FocusWindow();
void SetFocusWindow(HWND hwnd);
HWND CaptureWindow();
void SetCaptureWindow(HWND hwnd);
// Where the mouse pointer stands on the screen (GetCursorPos); the designer's mouse input
// moves it.
CPoint CursorPosition();
void SetCursorPosition(const CPoint& point);
void Post(const MSG& msg);

// Posted messages and paints: delivers what was posted (also what is posted meanwhile,
// up to a limit against endless re-posting), then sends WM_PAINT to every invalid visible
// window, parents before children.
void PumpMessages();
// A paint pass: the window is marked valid and gets WM_PAINT, its paint record started afresh.
void SendPaint(HWND hwnd);

// The wrapper FromHandle hands out for a window that no CWnd is attached to.
CWnd* TemporaryWrapper(HWND hwnd);

// Destroys every window and clears focus, posted messages and lockout: a fresh UI.
void DestroyAllWindows();

// Integer scaling with rounding, as MulDiv does.
int MulDiv(int number, int numerator, int denominator);

}  // namespace mfc::detail
