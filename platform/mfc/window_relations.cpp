// The Win32 functions of window relations, focus, capture, painting and timers.
#include <algorithm>
#include <string>
#include <vector>

#include "mfc/designer.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"

using mfc::detail::Find;
using mfc::detail::Window;

// ---- relations and focus ----

HWND GetParent(HWND hwnd) {
  // An unknown handle answers null, the same as a window that has no parent or owner.
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  // The WS_CHILD style alone decides which field answers, so a top-level dialog reports its owner
  // here.
  return w->IsChild() ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
  // Siblings include the window itself and stand in creation order. With children A, B and C and
  // hwnd B, GW_HWNDNEXT gives C and GW_HWNDPREV gives A; next from C is null.
  const std::vector<HWND> siblings = w->IsChild() ? Find(w->parent)->children : mfc::detail::TopLevelWindows();
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return it + 1 < siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV: return it != siblings.begin() ? *(it - 1) : nullptr;
    default: return nullptr;
  }
}

// Climbs from hwnd through its parents, so a grandchild counts too but a window is not its own
// child. The climb ends at the first window without WS_CHILD, so owners never match.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = Find(hwnd);
  while (w && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

HWND SetFocus(HWND hwnd) {
  const HWND old = mfc::detail::FocusWindow();
  if (hwnd == old) return old;
  if (hwnd && !Find(hwnd)) return nullptr;
  // The focus moves first, so a WM_KILLFOCUS handler that asks GetFocus learns where it went.
  mfc::detail::SetFocusWindow(hwnd);
  // The old holder is looked up again because its record may be gone by now.
  if (old && Find(old)) {
    SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    mfc::CheckTypedText(old, true);
  }
  // The WM_KILLFOCUS handler may have moved the focus on or destroyed hwnd. If it called
  // SetFocus(C), that inner call already told C, and hwnd must not be told it has a focus it lost.
  if (hwnd && mfc::detail::FocusWindow() == hwnd && Find(hwnd))
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return mfc::detail::FocusWindow(); }

// The active window is not stored but derived: the top-level window around the focus or, failing
// that, the visible top-level window created last.
HWND GetActiveWindow() {
  HWND focus = GetFocus();
  Window* w = Find(focus);
  while (w && w->IsChild()) w = Find(w->parent);
  if (w) return w->hwnd;
  const auto tops = mfc::detail::TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (IsWindowVisible(*it)) return *it;
  return nullptr;
}

HWND SetActiveWindow(HWND hwnd) { return Find(hwnd) ? GetActiveWindow() : nullptr; }
BOOL SetForegroundWindow(HWND hwnd) { return Find(hwnd) != nullptr; }
BOOL BringWindowToTop(HWND hwnd) { return Find(hwnd) != nullptr; }

// The window losing the capture hears of it (WM_CAPTURECHANGED, lParam the new holder).
HWND SetCapture(HWND hwnd) {
  const HWND old = mfc::detail::CaptureWindow();
  // An unknown handle clears the capture instead of leaving it with the old holder.
  const HWND holder = Find(hwnd) ? hwnd : nullptr;
  // Stored before the message goes out, so a WM_CAPTURECHANGED handler calling GetCapture sees the
  // new holder.
  mfc::detail::SetCaptureWindow(holder);
  if (old && old != holder && Find(old)) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(holder));
  return old;
}
BOOL ReleaseCapture() {
  const HWND old = mfc::detail::CaptureWindow();
  mfc::detail::SetCaptureWindow(nullptr);
  if (old && Find(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}
HWND GetCapture() { return mfc::detail::CaptureWindow(); }

// ---- painting ----

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The flag covers the whole window. Painting waits for UpdateWindow or PumpMessages.
  w->invalid = true;
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  w->invalid = false;
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // A hidden window stays invalid, so it can still be painted once shown.
  if (w->invalid && IsWindowVisible(hwnd)) mfc::detail::SendPaint(hwnd);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT*, void*, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // Collects handles level by level: A with children B and C, and D under B, gives A, B, C, D. The
  // loop uses an index because inserting may reallocate the vector.
  const std::vector<HWND> targets = [&] {
    std::vector<HWND> all{hwnd};
    if (flags & RDW_ALLCHILDREN)
      for (size_t i = 0; i < all.size(); ++i)
        if (Window* x = Find(all[i])) all.insert(all.end(), x->children.begin(), x->children.end());
    return all;
  }();
  for (HWND h : targets) {
    if (flags & RDW_INVALIDATE) InvalidateRect(h, nullptr, TRUE);
    if (flags & RDW_VALIDATE) ValidateRect(h, nullptr);
  }
  // Painting starts after every target is marked. Handlers may destroy windows, so UpdateWindow
  // looks each handle up again.
  if (flags & RDW_UPDATENOW)
    for (HWND h : targets) UpdateWindow(h);
  return TRUE;
}

// ---- timers ----

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Setting an id again only changes its interval, so a window holds one entry per id.
  for (auto& t : w->timers)
    if (t.id == id) {
      t.elapse = elapse;
      return id;
    }
  w->timers.push_back({id, elapse});
  return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  auto& timers = w->timers;
  const auto before = timers.size();
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const auto& t) { return t.id == id; }), timers.end());
  // TRUE only when a timer was removed.
  return timers.size() != before;
}

BOOL MessageBeep(UINT) { return TRUE; }
