/*
 * Binds device context handles to CDC objects and passes drawing calls on to GDI. Attach and
 * Detach keep m_hDC in step with a record of which wrapper owns which handle, and FromHandle
 * consults that record before it falls back to a temporary wrapper. The window kinds acquire their
 * DC in the constructor and must give it back and detach in the destructor, because the base
 * destructor runs afterwards and calls DeleteDC on a handle that is still held. The CWnd methods
 * at the end hand out their wrappers through the same FromHandle.
 */
#include "mfc/dc.h"

#include "mfc/paint.h"
#include "mfc/ui_faults.h"
#include "mfc/wnd.h"

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace mfc::detail {
CDC* AttachedDc(HDC dc);
void SetAttachedDc(HDC dc, CDC* wrapper);
CDC* TemporaryDc(HDC dc);
}  // namespace mfc::detail

CDC::~CDC() {
  // Detach is evaluated first, so the handle's entry is gone before the handle itself dies and a
  // reused handle value cannot lead back to this object.
  if (m_hDC) ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC dc) {
  if (!dc) return nullptr;
  // An attached object wins over a temporary one, so callers get back the very object, derived
  // type included, that owns the handle.
  if (CDC* attached = mfc::detail::AttachedDc(dc)) return attached;
  return mfc::detail::TemporaryDc(dc);
}

BOOL CDC::Attach(HDC dc) {
  if (!dc) return FALSE;
  if (m_hDC) {
    mfc::RecordFault("CDC::Attach on an object that holds a DC already");
    return FALSE;
  }
  // One handle may have one attached wrapper; with two, both destructors would try to free the
  // same DC.
  if (CDC* other = mfc::detail::AttachedDc(dc); other && other != this) {
    mfc::RecordFault("a device context is attached to two CDC objects");
    return FALSE;
  }
  m_hDC = m_hAttribDC = dc;
  mfc::detail::SetAttachedDc(dc, this);
  return TRUE;
}

HDC CDC::Detach() {
  const HDC dc = m_hDC;
  // Only the registered wrapper may clear the entry; a wrapper that merely carries the handle must
  // leave the owner's entry alone.
  if (dc && mfc::detail::AttachedDc(dc) == this) mfc::detail::SetAttachedDc(dc, nullptr);
  m_hDC = m_hAttribDC = nullptr;
  return dc;
}

// When creation fails the handle is null and Attach turns that into FALSE.
BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr)); }

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

namespace {
template <typename T>
T* Selected(HGDIOBJ previous) {
  // The cast is unchecked. It relies on GDI handing back the replaced object of the same kind:
  // selecting a pen returns the previous pen.
  return static_cast<T*>(CGdiObject::FromHandle(previous));
}
}  // namespace

CPen* CDC::SelectObject(CPen* pen) {
  return Selected<CPen>(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return Selected<CBrush>(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr));
}
CFont* CDC::SelectObject(CFont* font) {
  return Selected<CFont>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return Selected<CBitmap>(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr));
}
CGdiObject* CDC::SelectObject(CGdiObject* object) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object ? object->m_hObject : nullptr));
}
CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPoint CDC::SetViewportOrg(int x, int y) {
  // Zeroed first, so a failed call answers (0, 0) rather than stack garbage.
  POINT previous{};
  ::SetViewportOrgEx(m_hDC, x, y, &previous);
  return previous;
}
CPoint CDC::SetWindowOrg(int x, int y) {
  POINT previous{};
  ::SetWindowOrgEx(m_hDC, x, y, &previous);
  return previous;
}
CSize CDC::SetViewportExt(int x, int y) {
  SIZE previous{};
  ::SetViewportExtEx(m_hDC, x, y, &previous);
  return previous;
}
CSize CDC::SetWindowExt(int x, int y) {
  SIZE previous{};
  ::SetWindowExtEx(m_hDC, x, y, &previous);
  return previous;
}

CPoint CDC::MoveTo(int x, int y) {
  POINT previous{};
  ::MoveToEx(m_hDC, x, y, &previous);
  return previous;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
  ::SetBkColor(m_hDC, colour);
  ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  const RECT rect{x, y, x + cx, y + cy};
  FillSolidRect(&rect, colour);
}
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}
// The four strips are one unit thick. For x=10, y=10, cx=20, cy=10 the top strip spans x 10 to 29
// and the left one y 10 to 19; the right strip runs from x=30 back to 29 and the bottom one from
// y=20 back to 19, through the negative sizes. The background colour is left at bottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const {
  SIZE size{};
  ::GetTextExtentPoint32(m_hDC, text, length, &size);
  return size;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
  // EndPaint needs the m_ps that BeginPaint filled, and Detach must follow so that ~CDC finds no
  // handle to delete.
  if (m_hDC) {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
  }
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() {
  // A DC from GetDC is released, not deleted; detaching here keeps ~CDC from calling DeleteDC on
  // it.
  if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() {
  if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

// ---- CWnd's device contexts, region and font ----

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
CDC* CWnd::BeginPaint(LPPAINTSTRUCT paint) { return CDC::FromHandle(::BeginPaint(m_hWnd, paint)); }
void CWnd::EndPaint(const PAINTSTRUCT* paint) { ::EndPaint(m_hWnd, paint); }
int CWnd::SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
int CWnd::GetWindowRgn(HRGN region) const { return ::GetWindowRgn(m_hWnd, region); }
