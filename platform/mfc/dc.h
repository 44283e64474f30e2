// CDC and its window kinds (CPaintDC, CClientDC, CWindowDC): thin wrappers over a device
// context handle (win32/gdi.h, mfc/paint.h), as in MFC.
//
// A CDC that made its DC (CreateCompatibleDC) deletes it with DeleteDC or its destructor.
// CPaintDC calls BeginPaint and EndPaint, CClientDC GetDC and ReleaseDC, CWindowDC
// GetWindowDC and ReleaseDC. FromHandle (and CWnd::GetDC, GetWindowDC, BeginPaint) hands out
// temporary wrappers, deleted at the next idle moment; the DC itself must still be released.
//
// What is drawn is recorded (win32/drawing.h); mfc::PaintCalls shows it for a window.
#pragma once

#include "mfc/cstring.h"
#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"
#include "mfc/handles.h"

class CWnd;

// Holds at most one DC at a time. Most methods forward straight to the GDI function of the same
// name with m_hDC, so their results and failure values are GDI's own.
class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  // Copying is disabled because two objects with the same handle would each delete it on
  // destruction.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  // Attach sets this to the same handle as m_hDC and Detach clears both. The attribute calls below
  // go through m_hDC, so changing this field alone does not redirect them.
  HDC m_hAttribDC = nullptr;
  operator HDC() const { return m_hDC; }  // NOLINT: as in MFC
  HDC GetSafeHdc() const { return m_hDC; }

  // Null in gives null out. Do not keep the result when it may be a temporary wrapper.
  static CDC* FromHandle(HDC dc);
  // Fails for a null handle, when this object already holds a DC, or when another CDC has the
  // handle attached; the last two also record a fault. Detach first to reuse an object.
  BOOL Attach(HDC dc);
  // Hands ownership to the caller: the destructor no longer frees the DC, so whoever takes the
  // returned handle must.
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* dc);
  // Answers FALSE when no DC is held. The object is detached before the DC is deleted, so it can
  // be attached again afterwards.
  BOOL DeleteDC();
  int SaveDC() { return ::SaveDC(m_hDC); }
  // Takes the value SaveDC returned, or a negative number counted back from the latest save, so -1
  // undoes the most recent one.
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

  // ---- objects: each answers what it replaced (null when the selection failed) ----
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  // Works on raw handles and skips the wrapper lookup, so the previous object comes back as a
  // handle that can be passed in again to restore it.
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  // Stock objects belong to the system, so the selected one needs no deletion; keep the returned
  // object if the old selection has to be restored.
  CGdiObject* SelectStockObject(int index);

  // ---- attributes ----
  COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  UINT GetTextAlign() const { return ::GetTextAlign(m_hDC); }
  int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
  int GetMapMode() const { return ::GetMapMode(m_hDC); }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CSize SetViewportExt(int x, int y);
  CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
  CSize SetWindowExt(int x, int y);
  CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
  void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hDC, points, count); }
  // Treats the RECT as two consecutive POINTs, left/top and right/bottom, hence the count of 2. An
  // axis that the mapping flips can leave top greater than bottom.
  void LPtoDP(LPRECT rect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
  void DPtoLP(LPRECT rect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }

  // ---- lines and shapes ----
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT rect) { return ::Rectangle(m_hDC, rect->left, rect->top, rect->right, rect->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
  // The corner point is a size, not a position: x is the width and y the height of the ellipse
  // that rounds the corners.
  BOOL RoundRect(LPCRECT rect, POINT corner) {
    return ::RoundRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
  }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(LPCRECT rect) { return ::Ellipse(m_hDC, rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Arc(m_hDC, l, t, r, b, x1, y1, x2, y2);
  }
  // The rectangle bounds the whole ellipse; start and end need not lie on the curve, since they
  // only fix the radial lines where the arc begins and ends.
  BOOL Arc(LPCRECT rect, POINT start, POINT end) {
    return ::Arc(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
  }
  BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Pie(m_hDC, l, t, r, b, x1, y1, x2, y2);
  }
  BOOL Pie(LPCRECT rect, POINT start, POINT end) {
    return ::Pie(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
  }
  BOOL Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Chord(m_hDC, l, t, r, b, x1, y1, x2, y2);
  }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  // A null brush object is passed on as a null handle instead of being dereferenced; rect gets no
  // such check.
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? HBRUSH(*brush) : nullptr); }
  void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, brush ? HBRUSH(*brush) : nullptr); }
  // As in MFC: the background colour becomes the colour, and an opaque ExtTextOut fills.
  void FillSolidRect(LPCRECT rect, COLORREF colour);
  // Takes a size rather than a corner: x=5, cx=10 fills up to x=15. Negative sizes put the right
  // or bottom edge before the left or top one, which Draw3dRect uses.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  COLORREF SetPixel(int x, int y, COLORREF colour) { return ::SetPixel(m_hDC, x, y, colour); }
  COLORREF SetPixel(POINT point, COLORREF colour) { return ::SetPixel(m_hDC, point.x, point.y, colour); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

  // ---- text ----
  BOOL TextOut(int x, int y, LPCTSTR text, int length) { return ::TextOut(m_hDC, x, y, text, length); }
  // The length is in bytes, as GetLength counts them, so a three-byte UTF-8 character adds 3.
  BOOL TextOut(int x, int y, const CString& text) { return ::TextOut(m_hDC, x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT length, const int* dx) {
    return ::ExtTextOut(m_hDC, x, y, options, rect, text, length, dx);
  }
  int DrawText(LPCTSTR text, int length, LPRECT rect, UINT format) {
    return ::DrawText(m_hDC, text, length, rect, format);
  }
  // The explicit length means the text is not measured up to its first NUL. With DT_CALCRECT in
  // the format the call changes rect, which is why rect is not const.
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return ::DrawText(m_hDC, text, text.GetLength(), rect, format);
  }
  CSize GetTextExtent(LPCTSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

  // ---- bitmaps ----
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    // source may be null for raster operations that read no source, such as PATBLT.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
  }
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
  }
};

// Meant to live on the stack for the length of one WM_PAINT handler: construction begins the paint
// and destruction ends it.
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  // Filled by BeginPaint in the constructor and handed to EndPaint unchanged; rcPaint in it tells
  // which area needs drawing.
  PAINTSTRUCT m_ps;

 protected:
  // Kept as a handle, so that the destructor can end the paint without touching the CWnd again.
  HWND m_hWnd = nullptr;
};

// A null wnd becomes a null window handle, for which GetDC gives the DC of the whole screen.
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd = nullptr;
};

// Differs from CClientDC in the call that obtains the DC: this one covers the whole window, frame
// and caption included, with its origin at the window's top left corner.
class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd = nullptr;
};
