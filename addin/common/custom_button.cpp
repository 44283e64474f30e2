#include "common/custom_button.h"

BEGIN_MESSAGE_MAP(CCustomButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_PAINT()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

COLORREF CCustomButton::FillColour(int state) {
  switch (state) {
    case kHover: return RGB(230, 230, 130);
    case kPressed: return RGB(180, 238, 138);
    default: return RGB(238, 238, 238);
  }
}

COLORREF CCustomButton::TextColour(int state) {
  switch (state) {
    case kHover: return RGB(50, 50, 250);
    case kPressed: return RGB(250, 250, 0);
    default: return RGB(0, 0, 0);
  }
}

// Pressing only changes the look: the button never enters its own pushed mode, so the
// click is reported by the release below.
void CCustomButton::OnLButtonDown(UINT, CPoint) {
  m_nState = kPressed;
  Invalidate(TRUE);
}

// The pointer over the button (its window region, set by the first paint) gives the hover
// look and captures the mouse, so that leaving the button is seen too; off the button the
// look is normal again and the capture released.
void CCustomButton::OnMouseMove(UINT, CPoint point) {
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  const bool inside = GetWindowRgn(region) != ERROR && region.PtInRegion(point);
  if (inside) {
    if (m_nState == kPressed) return;
    if (m_nState == kNormal) {
      m_nState = kHover;
      Invalidate(TRUE);
      SetCapture();
    }
    Default();
    return;
  }
  m_nState = kNormal;
  Invalidate(TRUE);
  ::ReleaseCapture();
  Default();
}

void CCustomButton::OnPaint() {
  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  CFont font;
  font.CreateFont(12, 0, 0, 0, 900, FALSE, FALSE, FALSE, 0, OUT_TT_PRECIS, 0, 0, VARIABLE_PITCH | FF_SWISS, "宋体");
  CFont* previousFont = dc.SelectObject(&font);
  CBrush brush;
  brush.CreateSolidBrush(FillColour(m_nState));
  dc.SetTextColor(TextColour(m_nState));
  CBrush* previousBrush = dc.SelectObject(&brush);

  CRect client;
  GetClientRect(&client);
  dc.RoundRect(&client, CPoint(2, 2));

  // The window region is the client rectangle. It is set once (and again only when the
  // button's size changed): setting it repaints the button, and doing so on every paint
  // would keep the button painting for ever.
  CRgn wanted;
  wanted.CreateRectRgnIndirect(&client);
  CRgn current;
  current.CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(current) == ERROR || !current.EqualRgn(&wanted)) {
    if (SetWindowRgn(wanted, TRUE)) wanted.Detach();  // the window owns the region now
  }

  CString text;
  GetWindowText(text);
  dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  dc.SelectObject(previousFont);
  dc.SelectObject(previousBrush);
}

// A release always reports the click to the dialog, as BN_CLICKED of the button's id.
void CCustomButton::OnLButtonUp(UINT, CPoint) {
  if (m_nState != kNormal) {
    m_nState = kNormal;
    ::ReleaseCapture();
    Invalidate(TRUE);
  }
  const HWND self = m_hWnd;
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(self));
}
