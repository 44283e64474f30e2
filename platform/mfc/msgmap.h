// CCmdTarget and the message maps.
//
// A message map is a static table per class. Each entry holds the message, the
// notification code, the range of control ids and a small function (a captureless lambda
// written by the macro) that casts the target to the class of the map and calls the member
// with the message's arguments unpacked. A class's map links to its base class's map;
// lookup walks from the most derived class to the base, so a derived class overrides a
// handler of its base by naming the same message.
//
// WM_COMMAND entries match by (control id, notification code), WM_NOTIFY entries by
// (idFrom, code); other entries by the message alone. Menu and accelerator commands and
// BN_CLICKED both have code 0, so ON_COMMAND and ON_BN_CLICKED are interchangeable.
//
//   BEGIN_MESSAGE_MAP(CDlgX, CDialog)
//     ON_BN_CLICKED(IDOK, &CDlgX::OnBnClickedOk)
//     ON_WM_CLOSE()
//   END_MESSAGE_MAP()
#pragma once

#include "mfc/geometry.h"
#include "mfc/handles.h"
#include "mfc/messages.h"
#include "mfc/object.h"

class CCmdTarget;
// Only declared here. A source file that expands the focus macros, which call CWnd::FromHandle,
// needs the full class first.
class CWnd;

// Reflected notifications arrive at the child control as WM_REFLECT_BASE + message.
#define WM_REFLECT_BASE 0xBC00u

using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// The macros below fill this by position, so the order of the fields must not change without
// changing each of them.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the table
  // Ignored by the lookup for other messages, whose entries hold 0 here.
  UINT nCode;     // notification code (WM_COMMAND, WM_NOTIFY and their reflections)
  UINT nID;       // first control id
  // Inclusive. An entry for a single control repeats nID, so 100 to 100 matches just 100, and the
  // lookup needs no separate case for ranges.
  UINT nLastID;   // last control id
  // Null only in the entry that ends a table; OnCmdMsg calls it without a test.
  AFX_PMSG pfn;
};

// One class's table and the way to its base. Lookup follows these links until pfnGetBaseMap is
// null, which is the case in the map of CCmdTarget.
struct AFX_MSGMAP {
  // A function rather than a pointer to the map: the base's table is a static inside that
  // function, so linking the two does not depend on the order in which source files are
  // initialised.
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// What OnCmdMsg is routing: the message (WM_COMMAND or WM_NOTIFY), its parameters, and
// where the handler's result goes.
struct AFX_CMD_CONTEXT {
  // The default lets OnCmdMsg route a plain command with a context of its own when the caller
  // passes none.
  UINT message = WM_COMMAND;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // Written only when a handler has run. A caller that passes no context cannot see the value.
  LRESULT result = 0;
};
// Passing one of these to OnCmdMsg turns the call into a question: the handler is not run, and
// pTarget is set to the object that has one. Without a match the base implementation leaves
// pTarget as it was.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
};

// Base of the objects that can receive mapped messages. The lookup starts at the virtual
// GetMessageMap, so code in this class reaches the table of the most derived class that declares
// one; a class without a map of its own uses the one it inherits.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;

  // Routes a command (pExtra null or an AFX_CMD_CONTEXT with WM_COMMAND) or a notification
  // (an AFX_CMD_CONTEXT with WM_NOTIFY) through the message map. TRUE when a handler ran.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The first entry of this object's maps (derived first) that takes the message.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

 protected:
  // The map of exactly this class, without virtual dispatch. A derived class's map stores its
  // address as the base link; going through the virtual function instead would lead back to the
  // most derived map, and the walk would never end.
  static const AFX_MSGMAP* GetThisMessageMap();
  // The map where the lookup begins for this object.
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Goes into the class body and pairs with BEGIN_MESSAGE_MAP in one source file. It leaves the
// access level at protected, so members declared after it are protected unless a new label
// follows.
#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

// Defines both map functions and leaves the second one open inside its table, so only entry macros
// may follow until END_MESSAGE_MAP closes it. ThisClass is what AFX_THIS_ casts to; it is marked
// maybe_unused because an empty map never names it. The cast is unchecked and holds because an
// object's lookup only reaches maps of its own class and bases. baseClass must be a real base with
// a map, its own or inherited, or handlers further down the chain are lost.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                             \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                       \
    using ThisClass [[maybe_unused]] = theClass;                                                         \
    using TheBaseClass = baseClass;                                                       \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the zero entry that stops the lookup, then links to the base class's map. Both statics live
// as long as the program, so the returned pointer stays valid.
#define END_MESSAGE_MAP()                                                                  \
  {0u, 0u, 0u, 0u, nullptr}};                                                              \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                      \
  }

// The handler's object, as the class of the map.
#define AFX_THIS_ (static_cast<ThisClass*>(t_))

// ---- commands and control notifications (WM_COMMAND) ----
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0u, id, memberFxn)

// The handler takes the id as its argument, read from the low word of wParam. With a range of 100
// to 109, command 104 calls the handler with 104. The code is fixed at 0, so other notifications
// from those controls do not match.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                              \
  {WM_COMMAND, 0u, static_cast<UINT>(id), static_cast<UINT>(idLast),                         \
   [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {                                        \
     (AFX_THIS_->*(memberFxn))(static_cast<UINT>(LOWORD(w_)));                               \
     return 0;                                                                               \
   }},

// The base of the single-control macros below. The handler takes no arguments and its result is
// dropped, so the sender gets 0. memberFxn is used inside a captureless lambda and therefore has
// to be a constant such as &CDlgX::OnOk, not a local variable.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                               \
  {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t_, WPARAM, LPARAM) -> LRESULT {                                           \
     (AFX_THIS_->*(memberFxn))();                                                            \
     return 0;                                                                               \
   }},

// As ON_COMMAND_RANGE, but for a notification code of the caller's choice. One handler can serve a
// row of controls and tell them apart by the id it is given.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                     \
  {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), \
   [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {                                            \
     (AFX_THIS_->*(memberFxn))(static_cast<UINT>(LOWORD(w_)));                                   \
     return 0;                                                                                   \
   }},

// These wrappers only fill in the code. The kind of control is not checked, so the prefix has to
// suit the control behind the id.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// The edit codes start at 0x0100, so they do not coincide with the small codes of buttons,
// statics, lists and combo boxes.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
// List box and combo box wrappers are not interchangeable although some codes agree. SELCHANGE is
// 1 and DBLCLK is 2 for both, but ON_LBN_SETFOCUS stands for 4, which a combo box sends when it
// loses the focus.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
// ON_CBN_SETFOCUS stands for 3, the number a list box uses for LBN_SELCANCEL.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)

// ---- WM_NOTIFY: void handler(NMHDR*, LRESULT*) ----
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                               \
  {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t_, WPARAM, LPARAM l_) -> LRESULT {                                       \
     LRESULT r_ = 0;                                                                        \
     (AFX_THIS_->*(memberFxn))(reinterpret_cast<NMHDR*>(l_), &r_);                          \
     return r_;                                                                             \
   }},

// The id handed to the handler comes from the NMHDR and not from wParam, so lParam must point to a
// valid header. As with ON_NOTIFY, the result starts at 0 and the handler changes it only when the
// sender expects an answer.
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                     \
  {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), \
   [](CCmdTarget* t_, WPARAM, LPARAM l_) -> LRESULT {                                           \
     LRESULT r_ = 0;                                                                            \
     NMHDR* h_ = reinterpret_cast<NMHDR*>(l_);                                                  \
     (AFX_THIS_->*(memberFxn))(static_cast<UINT>(h_->idFrom), h_, &r_);                         \
     return r_;                                                                                 \
   }},

// ---- reflected notifications, handled by the control's own class ----
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                               \
  {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(wNotifyCode), 0u, 0u,         \
   [](CCmdTarget* t_, WPARAM, LPARAM) -> LRESULT {                               \
     (AFX_THIS_->*(memberFxn))();                                                \
     return 0;                                                                   \
   }},

// The message stored is 0xBC00 + 0x004E = 0xBC4E, so a control's own handler never matches a plain
// WM_NOTIFY from one of its children. The ids are 0 because the lookup compares only the code for
// reflected messages. The handler's result is passed back.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(wNotifyCode), 0u, 0u,          \
   [](CCmdTarget* t_, WPARAM, LPARAM l_) -> LRESULT {                            \
     LRESULT r_ = 0;                                                             \
     (AFX_THIS_->*(memberFxn))(reinterpret_cast<NMHDR*>(l_), &r_);               \
     return r_;                                                                  \
   }},

// ---- any message: LRESULT handler(WPARAM, LPARAM) ----
#define ON_MESSAGE(message, memberFxn)                                 \
  {static_cast<UINT>(message), 0u, 0u, 0u,                             \
   [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {               \
     return static_cast<LRESULT>((AFX_THIS_->*(memberFxn))(w_, l_));   \
   }},
// The message may be a variable filled at run time. Its value is copied into the table when the
// map is first asked for, so it must be set before the first lookup in this class or one derived
// from it; later changes go unnoticed. A value of 0 would end the table at this entry and hide the
// ones after it.
#define ON_REGISTERED_MESSAGE(message, memberFxn) ON_MESSAGE(message, memberFxn)

// ---- shared handlers: one free function void(CWnd*) bound into many maps ----
#define ON_SHARED_MESSAGE(message, fn)                   \
  {static_cast<UINT>(message), 0u, 0u, 0u,               \
   [](CCmdTarget* t_, WPARAM, LPARAM) -> LRESULT {       \
     fn(static_cast<CWnd*>(AFX_THIS_));                  \
     return 0;                                           \
   }},
// fn receives the target as a CWnd, so the class of the map must derive from CWnd. Neither the id
// nor the parameters are passed on; a function bound to several ids cannot tell from its argument
// which one fired. The code is 0, so a button click with this id matches too.
#define ON_SHARED_COMMAND(id, fn)                                            \
  {WM_COMMAND, 0u, static_cast<UINT>(id), static_cast<UINT>(id),             \
   [](CCmdTarget* t_, WPARAM, LPARAM) -> LRESULT {                           \
     fn(static_cast<CWnd*>(AFX_THIS_));                                      \
     return 0;                                                               \
   }},

// ---- window messages with their arguments unpacked ----
#define AFX_ON_WM_VOID_(message, call)                     \
  {message, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM, LPARAM) -> LRESULT { \
     AFX_THIS_->call();                                    \
     return 0;                                             \
   }},
// wParam becomes the key flags (MK_LBUTTON and the like) and lParam a signed point. An lParam of
// 0x0005FFFE gives x = -2 and y = 5, as happens when a captured mouse is left of the window.
#define AFX_ON_WM_MOUSE_(message, call)                                               \
  {message, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {        \
     AFX_THIS_->call(static_cast<UINT>(w_), CPoint(GET_X_LPARAM(l_), GET_Y_LPARAM(l_))); \
     return 0;                                                                        \
   }},

// The ON_WM_ macros take no arguments: the member name is fixed, and a class that uses one must
// have or inherit a member of that name that accepts the unpacked arguments. The call goes through
// the object, so a virtual member runs its most derived override.
#define ON_WM_PAINT() AFX_ON_WM_VOID_(WM_PAINT, OnPaint)
#define ON_WM_CLOSE() AFX_ON_WM_VOID_(WM_CLOSE, OnClose)
#define ON_WM_DESTROY() AFX_ON_WM_VOID_(WM_DESTROY, OnDestroy)
// In Win32 this is the last message a window gets, after WM_DESTROY, which makes it the place for
// final clean-up of the object.
#define ON_WM_NCDESTROY() AFX_ON_WM_VOID_(WM_NCDESTROY, OnNcDestroy)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM_MOUSE_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM_MOUSE_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM_MOUSE_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM_MOUSE_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM_MOUSE_(WM_RBUTTONUP, OnRButtonUp)
// The flags tell a drag from a plain move: MK_LBUTTON is set while the left button is held.
#define ON_WM_MOUSEMOVE() AFX_ON_WM_MOUSE_(WM_MOUSEMOVE, OnMouseMove)

// Both co-ordinates are signed, so a window placed left of or above its origin reports negative
// values.
#define ON_WM_MOVE()                                                                 \
  {WM_MOVE, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM, LPARAM l_) -> LRESULT {          \
     AFX_THIS_->OnMove(GET_X_LPARAM(l_), GET_Y_LPARAM(l_));                          \
     return 0;                                                                       \
   }},
// wParam is one of the SIZE_ kinds; lParam holds the width in the low word and the height in the
// high word. Both pass through a signed 16-bit value, so the largest size that arrives intact is
// 32767.
#define ON_WM_SIZE()                                                                 \
  {WM_SIZE, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {       \
     AFX_THIS_->OnSize(static_cast<UINT>(w_), GET_X_LPARAM(l_), GET_Y_LPARAM(l_));   \
     return 0;                                                                       \
   }},
// wParam says whether the window is being shown or hidden; lParam gives the cause and is 0 when
// the change comes from a ShowWindow call.
#define ON_WM_SHOWWINDOW()                                                               \
  {WM_SHOWWINDOW, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {     \
     AFX_THIS_->OnShowWindow(static_cast<BOOL>(w_), static_cast<UINT>(l_));              \
     return 0;                                                                           \
   }},
// wParam is the handle of the window that loses the focus, turned into a CWnd for the handler.
#define ON_WM_SETFOCUS()                                                                 \
  {WM_SETFOCUS, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {          \
     AFX_THIS_->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w_)));                \
     return 0;                                                                           \
   }},
// The mirror image of ON_WM_SETFOCUS: here the window is the one that receives the focus.
#define ON_WM_KILLFOCUS()                                                                \
  {WM_KILLFOCUS, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {         \
     AFX_THIS_->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w_)));               \
     return 0;                                                                           \
   }},
// The timer id keeps its full pointer width, so an id made from an address is not cut short.
#define ON_WM_TIMER()                                                                    \
  {WM_TIMER, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {             \
     AFX_THIS_->OnTimer(static_cast<UINT_PTR>(w_));                                      \
     return 0;                                                                           \
   }},
// The only macro of this group that passes the handler's own return value back. In Win32 that
// value decides whether creation goes on: 0 continues and -1 destroys the window.
#define ON_WM_CREATE()                                                                   \
  {WM_CREATE, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM, LPARAM l_) -> LRESULT {            \
     return AFX_THIS_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l_));                   \
   }},
// The argument is the new state, non-zero for enabled.
#define ON_WM_ENABLE()                                                                   \
  {WM_ENABLE, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM) -> LRESULT {            \
     AFX_THIS_->OnEnable(static_cast<BOOL>(w_));                                         \
     return 0;                                                                           \
   }},
// lParam splits into a repeat count in the low 16 bits and the key flags in the next 16. For
// 0xC01E0001 the handler gets count 1 and flags 0xC01E. The mask after the shift removes any
// higher or sign-extended bits when LPARAM is wider than 32 bits.
#define ON_WM_KEYDOWN()                                                                  \
  {WM_KEYDOWN, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {        \
     AFX_THIS_->OnKeyDown(static_cast<UINT>(w_), static_cast<UINT>(l_ & 0xFFFF),         \
                          static_cast<UINT>((l_ >> 16) & 0xFFFF));                       \
     return 0;                                                                           \
   }},
// Same split of lParam as ON_WM_KEYDOWN, but wParam is a character code and not a virtual key, so
// it already reflects Shift and the keyboard layout.
#define ON_WM_CHAR()                                                                     \
  {WM_CHAR, 0u, 0u, 0u, [](CCmdTarget* t_, WPARAM w_, LPARAM l_) -> LRESULT {           \
     AFX_THIS_->OnChar(static_cast<UINT>(w_), static_cast<UINT>(l_ & 0xFFFF),            \
                       static_cast<UINT>((l_ >> 16) & 0xFFFF));                          \
     return 0;                                                                           \
   }},
