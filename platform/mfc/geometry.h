// CPoint, CSize and CRect: the MFC value types over POINT, SIZE and RECT.
#pragma once

#include <algorithm>

#include "win32/types.h"

// Adds no fields to SIZE, and its operators take a plain SIZE, so sizes from Win32-style calls and
// CSize objects mix freely. The arithmetic works on each axis alone, and negative extents are kept
// as they are.
class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(int x, int y) { cx = x; cy = y; }
  CSize(const SIZE& s) : SIZE(s) {}  // NOLINT: implicit as in MFC

  bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
  bool operator!=(const SIZE& s) const { return !(*this == s); }
  CSize operator+(const SIZE& s) const { return CSize(cx + s.cx, cy + s.cy); }
  CSize operator-(const SIZE& s) const { return CSize(cx - s.cx, cy - s.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  void operator+=(const SIZE& s) { cx += s.cx; cy += s.cy; }
  void operator-=(const SIZE& s) { cx -= s.cx; cy -= s.cy; }
};

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(int initX, int initY) { x = initX; y = initY; }
  CPoint(const POINT& p) : POINT(p) {}  // NOLINT: implicit as in MFC
  // Explicit, so a size becomes a point only where the caller writes the conversion.
  explicit CPoint(const SIZE& s) { x = s.cx; y = s.cy; }

  void Offset(int dx, int dy) { x += dx; y += dy; }
  void Offset(const POINT& p) { Offset(p.x, p.y); }
  void Offset(const SIZE& s) { Offset(s.cx, s.cy); }

  bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  bool operator!=(const POINT& p) const { return !(*this == p); }
  void operator+=(const SIZE& s) { Offset(s); }
  void operator-=(const SIZE& s) { Offset(-s.cx, -s.cy); }
  void operator+=(const POINT& p) { Offset(p); }
  void operator-=(const POINT& p) { Offset(-p.x, -p.y); }
  CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
  // Two points differ by a size, while a point less a size is again a point: (10, 8) - (4, 3)
  // gives CSize(6, 5).
  CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
};

// The right and bottom edges lie just outside the rectangle, so a width is simply right - left.
// Nothing here puts swapped edges in order: such a rectangle keeps its negative width and counts
// as empty.
class CRect : public RECT {
 public:
  CRect() = default;
  CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) : RECT(r) {}  // NOLINT: implicit as in MFC
  // A null pointer gives a value-initialised RECT instead of being read; UnionRect relies on this
  // for its inputs.
  CRect(const RECT* r) : RECT(r ? *r : RECT{}) {}  // NOLINT
  CRect(POINT p, SIZE s) : CRect(p.x, p.y, p.x + s.cx, p.y + s.cy) {}
  CRect(POINT topLeft, POINT bottomRight) : CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  // Integer division rounds toward zero: edges 1 and 4 give 2, edges -3 and 0 give -1. The sum of
  // two edges has to fit in an int.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  operator RECT*() { return this; }             // NOLINT: as in MFC (LPRECT)
  operator const RECT*() const { return this; }  // NOLINT: as in MFC (LPCRECT)

  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Left and top count as inside, right and bottom do not: with edges 0 and 10, x = 9 is in and x
  // = 10 is out. Rectangles that share an edge therefore never both claim a point.
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool EqualRect(const RECT& r) const {
    return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
  }

  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }

  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  // The right edge must be set first, because Width() still needs the old left. From 10..30,
  // MoveToX(5) sets right to 25 and then left to 5; the other order would change the width.
  void MoveToX(int x) { right = x + Width(); left = x; }
  void MoveToY(int y) { bottom = y + Height(); top = y; }
  void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }

  // Both sides move, so the width changes by twice dx. Negative values shrink, and may go past
  // empty: a width of 10 with dx = -6 becomes -2.
  void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
  void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
  // The fields of r are amounts for each side, not a position.
  void InflateRect(const RECT& r) { left -= r.left; top -= r.top; right += r.right; bottom += r.bottom; }
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }

  // Both false (and an empty result) when the rectangles do not overlap, as in Win32.
  BOOL IntersectRect(const RECT* a, const RECT* b) {
    // Built in a local first, so a or b may point at this object. Spans 0..10 and 5..20 give
    // 5..10; 0..10 and 10..20 only touch, give 10..10 and count as empty.
    CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom));
    if (r.IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    *this = r;
    return TRUE;
  }
  BOOL UnionRect(const RECT* a, const RECT* b) {
    // Copies are taken before anything is written, since operator|= passes this object as an
    // input.
    const CRect ra(a), rb(b);
    // An empty input is left out instead of stretching the result toward its coordinates. If both
    // are empty, b is copied as it stands and the result is FALSE.
    if (ra.IsRectEmpty()) {
      *this = rb;
    } else if (rb.IsRectEmpty()) {
      *this = ra;
    } else {
      SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
              std::max(ra.bottom, rb.bottom));
    }
    return !IsRectEmpty();
  }

  bool operator==(const RECT& r) const { return EqualRect(r); }
  bool operator!=(const RECT& r) const { return !EqualRect(r); }
  void operator+=(POINT p) { OffsetRect(p); }
  void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
  void operator|=(const RECT& r) { UnionRect(this, &r); }
  CRect operator+(POINT p) const { CRect r(*this); r.OffsetRect(p); return r; }
  CRect operator-(POINT p) const { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
  CRect operator|(const RECT& r2) const { CRect r; r.UnionRect(this, &r2); return r; }
};
