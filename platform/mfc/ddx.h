// Dialog data exchange and validation (DDX_ / DDV_), as MFC dialog code writes them in
// DoDataExchange. Loading (m_bSaveAndValidate FALSE) puts members into controls (a text only
// where it differs, as MFC's AfxSetWindowText: an unchanged edit keeps its caret and sends
// no EN_CHANGE); saving
// reads and validates them. A value that does not do (a number that does not parse, a
// number out of range, a text too long) is reported in a message box and Fail() stops the
// exchange: UpdateData returns FALSE and the remaining members keep their values.
#pragma once

#include "mfc/cstring.h"
#include "mfc/handles.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;
  int m_idLastControl = 0;

  // The control's window; a control the dialog does not have is a UI fault that fails
  // the exchange.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Stops the exchange; when saving, the focus goes back to the control that failed (an
  // edit's text selected). Throws CUserException*, which UpdateData catches.
  [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, unsigned long& value);
void DDX_Text(CDataExchange* pDX, int id, short& value);
void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, LPTSTR value, int maxLength);

// Subclasses the template's control to the member object (once): attached, its messages
// routed through the object's message map, PreSubclassWindow called.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

void DDX_Check(CDataExchange* pDX, int id, int& value);
// id is the first radio button of a group: the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);
// Load: selects the first item that begins with the text, letter case ignored, and the
// edit part shows that item's text; when no item begins with it, a combo box with an edit
// part shows the text as given (the selection is left as it was). Save: the window text.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);

// Validation of the value the last DDX exchanged (when saving); DDV_MaxChars also limits
// the control's text when loading. Lengths count as the original code page did.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);

namespace mfc {
// The messages of a number that does not parse: a real number ("请输入一个数字。") and a
// whole number of any integer type ("请输入一个整数。").
extern const char kEnterNumberMessage[];
extern const char kEnterIntegerMessage[];
}  // namespace mfc
