// CWnd's thin wrappers over the Win32 window functions.
#include "mfc/message_box.h"
#include "mfc/window_manager.h"
#include "mfc/wnd.h"

// Gives CWnd its members by handing m_hWnd to the global Win32 function of the same name; the
// leading :: keeps a call from finding the member itself. Where the result is another window,
// FromHandle turns the handle into a CWnd, possibly a temporary wrapper that is deleted with its
// window, so such a pointer must not be kept longer than that. Text, style and geometry are not
// cached in the object: reads ask the window each time. The object therefore has to be attached
// before its window calls can reach anything. A few members add null checks, conversions or small
// loops of their own.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}
// Returns before the message is handled; PumpMessages delivers it later.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

// ---- dialog items ----
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
// Yields the bare handle, so no temporary wrapper is made for the control. A null phWnd is
// ignored.
void CWnd::GetDlgItem(int id, HWND* phWnd) const {
  if (phWnd) *phWnd = ::GetDlgItem(m_hWnd, id);
}
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemText(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing control leaves an empty string and a length of 0 instead of the
  // caller's old text.
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
  return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, maxCount));
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, id, value, bSigned); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL bSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, bSigned);
}
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}
// Asks the controls in id order and returns the first checked one: for ids 10 to 12 with 11
// checked, 11. Ids without a control are skipped, and a state other than BST_CHECKED does not
// count. 0 means none was found, also when firstId is above lastId.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (HWND item = ::GetDlgItem(m_hWnd, id); item && ::SendMessage(item, BM_GETCHECK) == BST_CHECKED) return id;
  return 0;
}
// A null control goes on as a null handle, which leaves the starting point to the Win32 function.
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

// ---- text ----
void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const { return ::GetWindowText(m_hWnd, buffer, maxCount); }
void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLength(m_hWnd);
  // GetBuffer(length) leaves room for the terminator as well, hence the count of length + 1. For
  // "Save" the length is 4 and the count 5.
  const int copied = ::GetWindowText(m_hWnd, text.GetBuffer(length), length + 1);
  // Sets the string's length from what was really copied, which may differ from the length asked
  // for earlier. The string must not be used between GetBuffer and this call.
  text.ReleaseBuffer(copied);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

// ---- state ----
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
// FALSE means either that the window does not exist or that its style already was as wanted; TRUE
// means the style was changed.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  if (!::IsWindow(m_hWnd)) return FALSE;
  // Bits are removed before others are added, so a bit named in both ends up set. Style 5 with
  // remove 1 and add 2 becomes 6.
  const DWORD style = GetStyle(), updated = (style & ~remove) | add;
  if (style == updated) return FALSE;
  ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
  // The zero position and size are ignored thanks to the SWP_NO... flags, so the call only brings
  // the caller's own flags, such as SWP_FRAMECHANGED, into effect.
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | flags);
  return TRUE;
}

// ---- geometry ----
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  // Turns edges into a size: left 10, top 20, right 110, bottom 50 becomes 100 wide and 30 high. A
  // null rectangle moves nothing.
  if (rect) ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
// Markers such as wndTop are CWnd objects too, with the marker value in m_hWnd, so they pass
// through here like a real window.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
// Converts the two corners separately. This relies on RECT laying out left, top and right, bottom
// as two consecutive POINTs.
void CWnd::ClientToScreen(LPRECT rect) const {
  if (!rect) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
// The reverse conversion, using the same view of a RECT as two POINTs.
void CWnd::ScreenToClient(LPRECT rect) const {
  if (!rect) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
// A rectangle counts as 2 points, its top-left and bottom-right corners. In Win32 a null target
// stands for the screen.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
  ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

// ---- relations and focus ----
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
// This window is the possible ancestor and wnd the possible descendant, at any depth.
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE; }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
// Returns the previous holder of the capture, not this window.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// ---- painting ----
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
// The rectangle is passed on, but the global function marks the whole window invalid.
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// The default flags invalidate and paint at once, and leave the children out, since
// RDW_ALLCHILDREN is not among them.
BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }

// Calling this again with the same id changes the interval of the running timer instead of adding
// a second one.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return ::MessageBox(m_hWnd, text, caption, type); }
