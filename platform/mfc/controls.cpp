/*
 * Creates the standard controls under their window class names and holds the wrapper methods that
 * need more than a single plain message. The text getters ask for the length first, size the
 * CString to it, then let the control write straight into that storage.
 */
#include "mfc/controls.h"

#include <algorithm>

#include "mfc/window_classes.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace mfc::detail {
// These factories keep no reference; the new object belongs to the caller.
CWnd* NewButtonWrapper() { return new CButton; }
CWnd* NewEditWrapper() { return new CEdit; }
CWnd* NewStaticWrapper() { return new CStatic; }
CWnd* NewListBoxWrapper() { return new CListBox; }
CWnd* NewComboBoxWrapper() { return new CComboBox; }
}  // namespace mfc::detail

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("Static", text, style, rect, parent, id);
}

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("Button", text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("Edit", nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0, b = 0;
  // Both ends come back as full DWORDs through the pointers, so positions above 65535 survive.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  start = static_cast<int>(a);
  end = static_cast<int>(b);
}

void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }

void CEdit::SetSel(DWORD selection, BOOL noScroll) {
  // The casts to short keep the sign: 0xFFFF0000 gives start 0 and end -1, which selects the whole
  // text.
  SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("ListBox", nullptr, style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const {
  const int length = GetTextLen(index);
  // A negative length is the error answer for a bad index; the caller then gets an empty string.
  if (length < 0) {
    text.Empty();
    return;
  }
  GetText(index, text.GetBufferSetLength(length));
  text.ReleaseBuffer(length);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("ComboBox", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  // The copied NUL lands on the string's own terminator, just past the length bytes.
  GetLBText(index, text.GetBufferSetLength(length));
  text.ReleaseBuffer(length);
}
