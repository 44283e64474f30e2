// CWnd's side of the message flow: attaching and subclassing, AfxWndProc, the message
// map dispatch, Default, command and notification routing with the UpdateData lockout,
// reflection, and destruction.
#include "mfc/ddx.h"
#include "mfc/exceptions.h"
#include "mfc/ui_faults.h"
#include "mfc/window_manager.h"
#include "mfc/wnd.h"

using mfc::detail::Find;
using mfc::detail::Window;

// Messages enter at AfxWndProc, which finds the CWnd attached to the handle, stacks the message
// and calls WindowProc. OnWndMsg then tries command routing, notification routing or the message
// map, and whatever stays unhandled goes on to DefWindowProc. Handlers get back to that same path
// through Default, which reads the stacked message. All of this rests on two links kept in step:
// the window record's permanent pointer with m_hWnd, and its procedure with the one saved in
// m_pfnSuper.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::~CWnd() {
  if (!m_hWnd) return;
  Window* w = Find(m_hWnd);
  if (!w || w->permanent != this) return;  // a marker, a temporary wrapper or a stale handle
  // Destroy without routing anything through this object: its derived parts are gone.
  if (m_pfnSuper && w->proc == &AfxWndProc) w->proc = m_pfnSuper;
  // Both links are cut before the destroy call, so a message sent meanwhile finds no object in
  // AfxWndProc and goes to the class procedure.
  w->permanent = nullptr;
  const HWND hwnd = m_hWnd;
  m_hWnd = nullptr;
  mfc::detail::DestroyQuietly(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->permanent : nullptr;
}

// Prefers the attached object, so callers get the derived CWnd where there is one; a wrapper is
// asked for only when the window has none.
CWnd* CWnd::FromHandle(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (w->permanent) return w->permanent;
  return mfc::detail::TemporaryWrapper(hwnd);
}

// Keeps window and object one to one. Both checks come before any write, so a refused call changes
// nothing, and attaching the same pair again succeeds.
BOOL CWnd::Attach(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (w->permanent && w->permanent != this) {
    mfc::RecordFault("a window is attached to two CWnd objects");
    return FALSE;
  }
  if (m_hWnd && m_hWnd != hwnd) {
    mfc::RecordFault("CWnd::Attach on an object that is attached to another window");
    return FALSE;
  }
  w->permanent = this;
  m_hWnd = hwnd;
  return TRUE;
}

// Breaks only the object link: the window's procedure and m_pfnSuper stay as they are.
// UnsubclassWindow restores the procedure first.
HWND CWnd::Detach() {
  const HWND hwnd = m_hWnd;
  if (Window* w = Find(hwnd); w && w->permanent == this) w->permanent = nullptr;
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  Window* w = Find(hwnd);
  // Saving AfxWndProc as its own predecessor would make DefWindowProc call back into it without
  // end.
  if (w->proc != &AfxWndProc) {
    m_pfnSuper = w->proc;
    w->proc = &AfxWndProc;
  }
  // Runs once the handle is attached and the procedure swapped, so an override can already use the
  // window.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND item = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  Window* w = Find(m_hWnd);
  // A procedure that someone else installed since is left in place.
  if (w && w->proc == &AfxWndProc && m_pfnSuper) w->proc = m_pfnSuper;
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  if (m_hWnd) {
    mfc::RecordFault("Create on a CWnd that already has a window");
    return FALSE;
  }
  const HWND hwnd = mfc::detail::NewWindow(className ? className : "", windowName ? windowName : "", style, exStyle,
                                           rect, parent ? parent->m_hWnd : nullptr, static_cast<int>(id));
  if (!hwnd) {
    mfc::RecordFault(std::string("cannot create a window of class \"") + (className ? className : "") + "\"");
    return FALSE;
  }
  // Must precede SendCreate, so that the creation messages reach this object's handlers.
  SubclassWindow(hwnd);
  return mfc::detail::SendCreate(hwnd, param) ? TRUE : FALSE;
}

// m_hWnd is not cleared here but in AfxWndProc after WM_NCDESTROY. PostNcDestroy may delete the
// object there, so touch no member after the call.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  CWnd* wnd = w ? w->permanent : nullptr;
  if (!wnd) return w ? CallWindowProc(w->cls->proc, hwnd, message, wParam, lParam) : 0;
  // Messages sent from within a handler stack on top, so Default sees the innermost one and the
  // outer one returns after the pop.
  mfc::detail::PushCurrentMessage({hwnd, message, wParam, lParam});
  LRESULT result = 0;
  try {
    result = wnd->WindowProc(message, wParam, lParam);
  } catch (...) {
    // Without this pop, a later Default could pick up a message whose dispatch has ended.
    mfc::detail::PopCurrentMessage();
    throw;
  }
  mfc::detail::PopCurrentMessage();
  if (message == WM_NCDESTROY) {
    // Looked up afresh because the handler may have detached or deleted the object. The pointer is
    // compared before it is dereferenced, and the destructor clears the record's link, so a
    // deleted object fails the test.
    w = Find(hwnd);
    if (w && w->permanent == wnd) {
      if (w->proc == &AfxWndProc && wnd->m_pfnSuper) w->proc = wnd->m_pfnSuper;
      wnd->Detach();
      wnd->PostNcDestroy();  // may delete the object
    }
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  BOOL handled = FALSE;
  if (message == WM_COMMAND) {
    handled = OnCommand(wParam, lParam);
    result = handled ? 1 : 0;
  } else if (message == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header) handled = OnNotify(wParam, lParam, &result);
  } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0)) {
    result = entry->pfn(this, wParam, lParam);
    handled = TRUE;
  }
  if (pResult) *pResult = result;
  return handled;
}

// Takes the saved procedure first, then the window's current one, then its class's. AfxWndProc is
// skipped to avoid recursion.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  Window* w = Find(m_hWnd);
  if (w && w->proc != &AfxWndProc) return CallWindowProc(w->proc, m_hWnd, message, wParam, lParam);
  return w ? CallWindowProc(w->cls->proc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  const mfc::detail::CurrentMessage* current = mfc::detail::TopCurrentMessage();
  // A handler called directly, outside a dispatch to this window, gets 0 rather than another
  // window's message.
  if (!current || current->hwnd != m_hWnd) return 0;
  return DefWindowProc(current->message, current->wParam, current->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // With wParam 0x030003E9, the id is 0x03E9 (1001) and the code 0x0300 (768).
  const UINT id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  const HWND control = reinterpret_cast<HWND>(lParam);
  // Menu and accelerator commands carry no control handle, so they skip both the lockout and
  // reflection.
  if (control) {
    if (mfc::detail::LockoutWindow() == m_hWnd) return TRUE;  // UpdateData is running: ignored
    if (CWnd* child = FromHandlePermanent(control); child && child != this)
      if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  }
  AFX_CMD_CONTEXT context;
  context.message = WM_COMMAND;
  context.wParam = wParam;
  context.lParam = lParam;
  return OnCmdMsg(id, code, &context, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  // Reports the notification as handled; OnWndMsg's result stays 0.
  if (mfc::detail::LockoutWindow() == m_hWnd) return TRUE;
  if (CWnd* child = FromHandlePermanent(header->hwndFrom); child && child != this)
    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  AFX_CMD_CONTEXT context;
  context.message = WM_NOTIFY;
  context.wParam = wParam;
  context.lParam = lParam;
  // The cast restores the sign of negative codes: 0xFFFFFFFE becomes -2.
  if (!OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(header->code), &context, nullptr)) return FALSE;
  if (pResult) *pResult = context.result;
  return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  UINT code = 0;
  if (message == WM_COMMAND) {
    code = HIWORD(wParam);
  } else if (message == WM_NOTIFY) {
    code = reinterpret_cast<const NMHDR*>(lParam)->code;
  } else {
    return FALSE;
  }
  // The offset keeps reflected entries apart from those for messages the control receives itself.
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + message, code, 0);
  if (!entry) return FALSE;
  const LRESULT result = entry->pfn(this, wParam, lParam);
  // OnCommand passes null here, so a reflected command's return value is dropped.
  if (pResult) *pResult = result;
  return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
void CWnd::PreSubclassWindow() {}
// Called last, after Detach, so an override may delete the object.
void CWnd::PostNcDestroy() {}
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (!m_hWnd) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  // The previous lockout is put back on every way out, so nested calls unwind properly.
  const HWND previous = mfc::detail::SetLockoutWindow(m_hWnd);
  BOOL ok = FALSE;
  try {
    DoDataExchange(&dx);
    ok = TRUE;
  } catch (CUserException* e) {
    e->Delete();  // the designer was told already
  } catch (...) {
    // Otherwise this window's control notifications would stay ignored after the exception.
    mfc::detail::SetLockoutWindow(previous);
    throw;
  }
  mfc::detail::SetLockoutWindow(previous);
  return ok;
}

// ---- default handlers: each passes its message on ----
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
// Arguments are unused here: Default resends the original message, so changed values passed by an
// override have no effect.
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
