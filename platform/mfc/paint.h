// Painting windows: the Win32 functions that give a window's device contexts (GetDC,
// GetWindowDC, BeginPaint ...), window regions, and what each window painted.
//
// Every window has a paint record (win32/drawing.h): what was drawn on it, in order. The
// window manager starts it afresh for each paint pass (WM_PAINT sent by UpdateWindow or by
// the message pump to an invalid window), so it holds the window's last pass and whatever
// was drawn on the window after it (through GetDC) - what the window shows now. A window
// shown again after it was out of sight (restored from minimised) keeps what it showed, as a
// composing desktop keeps a window's surface: its expose pass draws over it. Drawing that
// paints an area over completely takes off the record what it hides (win32/drawing.h), so a
// preview redrawn through GetDC outside a paint pass replaces the one before it.
//
// Device contexts of a window, in the window's own co-ordinates:
// - GetWindowDC: the whole window, frame and caption included, origin at its top-left corner.
// - GetDC and BeginPaint: the client area, origin at the client area's corner (inside the
//   frame: 3 pixels and the 23-pixel caption of a dialog).
// - GetDC(nullptr): the screen; what is drawn there is not kept.
// BeginPaint marks the window valid; EndPaint and ReleaseDC free the DC. A DC never released
// stays alive: the paint pass counts it (PaintLeaks).
//
// Window regions (SetWindowRgn) are in window co-ordinates; the window owns the region from
// then on (DeleteObject refuses it) and frees it when it gets another one or is destroyed.
// The region is kept and answered (GetWindowRgn); it does not clip drawing or mouse input.
#pragma once

#include <string>
#include <vector>

#include "mfc/handles.h"
#include "win32/drawing.h"

HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// 1 when the DC was a window or client DC of this window and is freed now, else 0.
int ReleaseDC(HWND hwnd, HDC dc);
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// 0 when the window or the region is not valid (or the region belongs to a window already);
// a null region removes the window's region. redraw: the window is invalidated.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
// Copies the window's region into region; ERROR when the window has none.
int GetWindowRgn(HWND hwnd, HRGN region);

namespace mfc {

// What the window painted (see above); empty for a window that is not there.
std::vector<win32::gdi::Call> PaintCalls(HWND hwnd);
// The same, one line each (win32::gdi::Call::Text).
std::vector<std::string> PaintLines(HWND hwnd);
// How many paint passes the window had.
int PaintPasses(HWND hwnd);
// GDI objects and DCs made during the window's last paint pass and still alive after it.
struct PaintLeaks {
  size_t objects = 0;
  size_t dcs = 0;
};
PaintLeaks LastPassLeaks(HWND hwnd);

// An SVG picture of the window as it shows now: each visible window of it (the window and
// its descendants) in its standard look (frame and caption, push buttons, edits, lists ...
// drawn from their state), with what the window painted drawn over it. With show_ids, a red
// tag at the top left corner of each control names its id.
std::string WindowSvg(HWND hwnd, bool show_ids = false);

// Draws the standard look of a window class's windows for WindowSvg (the DC is a window
// DC of the window); a window of a class without one is a bordered box with its text.
using StandardLook = void (*)(HWND hwnd, HDC dc);

}  // namespace mfc

namespace mfc::detail {
struct Window;
// A paint pass of a window (the window manager's WM_PAINT): the record starts afresh.
void BeginPaintPass(Window& window);
void EndPaintPass(Window& window);
// The window's region is freed with it.
void ReleaseWindowPaint(Window& window);
}  // namespace mfc::detail
