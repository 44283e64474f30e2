/*
 * Moves values between dialog controls and variables, in the direction that m_bSaveAndValidate
 * gives. Each DDX function first has the CDataExchange look up its control, which also remembers
 * it as the last control; the DDV checks and Fail then act on that remembered control, so a DDV
 * call must directly follow the DDX call it belongs to. Input that does not parse or breaks a
 * limit shows a message, returns focus to the control and leaves through an exception, so the
 * exchanges after it do not run.
 */
#include "mfc/ddx.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mfc/exceptions.h"
#include "mfc/message_box.h"
#include "mfc/ui_faults.h"
#include "mfc/window_classes.h"
#include "mfc/wnd.h"

namespace mfc {
// FailNumber uses this one by default, for the floating-point fields; the integer exchanges pass
// the other.
const char kEnterNumberMessage[] = "请输入一个数字。";
const char kEnterIntegerMessage[] = "请输入一个整数。";
}  // namespace mfc

namespace {

locale_t CLocale() {
  // Created once on first use and kept for the life of the process, since ParseReal and Format
  // select it on each call.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Works on a copy because CString::Trim changes the string in place.
std::string Trimmed(const CString& text) {
  CString t = text;
  t.Trim();
  return t.str();
}

std::string WindowText(HWND hwnd) {
  CString text;
  // A window without a wrapper reads as empty text.
  if (CWnd* w = CWnd::FromHandle(hwnd)) w->GetWindowText(text);
  return text.str();
}

// Whole-number parsing as MFC's: blanks around the number allowed, nothing else.
bool ParseSigned(const std::string& text, long long min, long long max, long long* out) {
  const std::string t = Trimmed(text.c_str());
  if (t.empty()) return false;
  // strtoll reports overflow only through errno and does not clear it on success, so a stale
  // ERANGE would reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  // The end test rejects trailing text: "12a" stops at 'a', and "abc" stops at its first
  // character. *out is written only on success.
  if (*end != '\0' || errno == ERANGE || v < min || v > max) return false;
  *out = v;
  return true;
}

bool ParseUnsigned(const std::string& text, unsigned long long max, unsigned long long* out) {
  const std::string t = Trimmed(text.c_str());
  // strtoull accepts a minus sign and wraps the result, so "-1" would become the largest value;
  // the sign is refused beforehand.
  if (t.empty() || t[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(t.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v > max) return false;
  *out = v;
  return true;
}

bool ParseReal(const std::string& text, double* out) {
  const std::string t = Trimmed(text.c_str());
  if (t.empty()) return false;
  // Makes the decimal separator a point whatever the user's locale is. uselocale affects this
  // thread only, and the previous locale is restored before returning.
  const locale_t previous = uselocale(CLocale());
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  // Evaluated before the locale is switched back, while errno still belongs to strtod. isfinite
  // turns away "inf" and "nan", which strtod itself accepts.
  const bool ok = *end == '\0' && errno != ERANGE && std::isfinite(v);
  uselocale(previous);
  if (ok) *out = v;
  return ok;
}

std::string Format(const char* format, double value) {
  const locale_t previous = uselocale(CLocale());
  // Large enough for the formats used here: %.15g needs at most a sign, 15 digits, a point and an
  // exponent such as e-300.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  uselocale(previous);
  return buffer;
}

// A value shown in a control, as MFC's AfxSetWindowText shows it: only when the text
// differs, so that an unchanged edit keeps its caret and selection and notifies nothing.
void SetChangedText(HWND hwnd, const char* text) {
  if (WindowText(hwnd) != text) ::SetWindowText(hwnd, text);
}

// Does not return: Fail ends in an exception. The message comes first, so that focus is set after
// the box has closed.
[[noreturn]] void FailNumber(CDataExchange* pDX, const char* message = mfc::kEnterNumberMessage) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}

// The limits are those of T, checked while the number is still a long long, so the cast below
// cannot cut it. For a short, "40000" exceeds 32767 and is refused instead of wrapping. On failure
// value keeps its old content.
template <typename T>
void ExchangeSigned(CDataExchange* pDX, int id, T& value, long long min, long long max) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    if (!ParseSigned(WindowText(hwnd), min, max, &v)) FailNumber(pDX, mfc::kEnterIntegerMessage);
    value = static_cast<T>(v);
  } else {
    SetChangedText(hwnd, std::to_string(static_cast<long long>(value)).c_str());
  }
}

// Same scheme for unsigned types, where only an upper limit is needed: for a BYTE, "255" passes
// and "256" is refused.
template <typename T>
void ExchangeUnsigned(CDataExchange* pDX, int id, T& value, unsigned long long max) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    unsigned long long v = 0;
    if (!ParseUnsigned(WindowText(hwnd), max, &v)) FailNumber(pDX, mfc::kEnterIntegerMessage);
    value = static_cast<T>(v);
  } else {
    SetChangedText(hwnd, std::to_string(static_cast<unsigned long long>(value)).c_str());
  }
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

HWND CDataExchange::PrepareCtrl(int id) {
  // An exchange without a dialog window takes the same path as a missing control.
  HWND hwnd = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!hwnd) {
    mfc::RecordFault("DDX: the dialog has no control " + std::to_string(id));
    // Forgets the previous control, so that nothing later acts on one that does not belong to this
    // id.
    m_bEditLastControl = FALSE;
    m_hWndLastControl = nullptr;
    // Nothing was shown to the designer; the exchange stops as MFC's would.
    AfxThrowUserException();
  }
  m_hWndLastControl = hwnd;
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND hwnd = PrepareCtrl(id);
  // Must come after PrepareCtrl, which resets the flag to FALSE. Fail uses it to decide whether
  // there is text to select.
  m_bEditLastControl = TRUE;
  return hwnd;
}

void CDataExchange::Fail() {
  // The window is tested again because it may have been destroyed since it was prepared, for
  // instance while a message box was open. When loading, focus stays where it is and only the
  // exception is raised.
  if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
    ::SetFocus(m_hWndLastControl);
    // The range 0 to -1 selects the whole text, so typing replaces the bad entry.
    if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, static_cast<LPARAM>(-1));
  }
  AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    value = WindowText(hwnd);
  } else {
    SetChangedText(hwnd, value);
  }
}

void DDX_Text(CDataExchange* pDX, int id, LPTSTR value, int maxLength) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  // Checked after the control is prepared, so a following DDV call still finds this control as the
  // last one.
  if (!value || maxLength <= 0) return;
  if (pDX->m_bSaveAndValidate) {
    ::GetWindowText(hwnd, value, maxLength);
  } else {
    SetChangedText(hwnd, value);
  }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) { ExchangeSigned(pDX, id, value, -2147483647LL - 1, 2147483647LL); }
void DDX_Text(CDataExchange* pDX, int id, long& value) {
  // The limits span the whole long long range, so the comparison never rejects anything here;
  // overflow is caught by ERANGE in ParseSigned. The minimum is written as a subtraction because
  // its positive counterpart does not fit a long long.
  ExchangeSigned(pDX, id, value, static_cast<long long>(-0x7FFFFFFFFFFFFFFFLL - 1), 0x7FFFFFFFFFFFFFFFLL);
}
void DDX_Text(CDataExchange* pDX, int id, short& value) { ExchangeSigned(pDX, id, value, -32768, 32767); }
void DDX_Text(CDataExchange* pDX, int id, UINT& value) { ExchangeUnsigned(pDX, id, value, 0xFFFFFFFFULL); }
void DDX_Text(CDataExchange* pDX, int id, unsigned long& value) { ExchangeUnsigned(pDX, id, value, ~0ULL); }
void DDX_Text(CDataExchange* pDX, int id, BYTE& value) { ExchangeUnsigned(pDX, id, value, 255); }

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    if (!ParseReal(WindowText(hwnd), &v)) FailNumber(pDX);
    value = v;
  } else {
    // Fifteen significant digits show 0.1 as "0.1" and not with the binary remainder that 17
    // digits would reveal.
    SetChangedText(hwnd, Format("%.15g", value).c_str());
  }
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
  HWND hwnd = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    // Parsing is done in double, so a number can be valid there and still too large for a float:
    // "1e39" is refused before the cast. fabs covers the negative side too.
    if (!ParseReal(WindowText(hwnd), &v) || std::fabs(v) > 3.402823466e38) FailNumber(pDX);
    value = static_cast<float>(v);
  } else {
    SetChangedText(hwnd, Format("%.6g", static_cast<double>(value)).c_str());
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // Returning here leaves the last control as it was, since PrepareCtrl is not reached.
  if (control.m_hWnd) return;  // bound already (a second UpdateData)
  HWND hwnd = pDX->PrepareCtrl(id);
  if (!control.SubclassWindow(hwnd)) {
    mfc::RecordFault("DDX_Control: control " + std::to_string(id) + " could not be subclassed");
    AfxThrowUserException();
  }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  HWND hwnd = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessage(hwnd, BM_GETCHECK));
  } else {
    // This also changes the caller's variable, not just what is shown. The valid states are 0
    // unchecked, 1 checked and 2 indeterminate.
    if (value < 0 || value > 2) value = 0;  // as MFC: an impossible value is shown unchecked
    ::SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value));
  }
}

// The id names the first button of a group and value is the zero-based position of the checked
// one, with -1 for none. Loading sends every radio button in the group its state, so -1 clears
// them all.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  HWND first = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND hwnd = first; hwnd; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
    // The next control with WS_GROUP starts another group. The first control is exempt because it
    // normally carries that style itself.
    if (hwnd != first && (::GetWindowLongPtr(hwnd, GWL_STYLE) & WS_GROUP)) break;
    // Other controls between the buttons are passed over without counting: for radio, label, radio
    // the two buttons get positions 0 and 1.
    if (!mfc::detail::HasClass(hwnd, "Button")) continue;
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared as a whole.
    const UINT type = static_cast<UINT>(::GetWindowLongPtr(hwnd, GWL_STYLE)) & BS_TYPEMASK;
    if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessage(hwnd, BM_GETCHECK) == BST_CHECKED) value = index;
    } else {
      ::SendMessage(hwnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
    }
    ++index;
  }
}

namespace {
std::string ListText(HWND hwnd, UINT lenMessage, UINT textMessage, int index) {
  const LRESULT n = ::SendMessage(hwnd, lenMessage, static_cast<WPARAM>(index));
  // A negative length is the list's error answer, for example for an index that does not exist.
  if (n < 0) return "";
  // One byte more than the length, for the NUL the control writes; the resize below drops it
  // again.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  ::SendMessage(hwnd, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}
}  // namespace

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
  HWND hwnd = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    const int index = static_cast<int>(::SendMessage(hwnd, LB_GETCURSEL));
    // No selection gives a negative index and so an empty value.
    value = index >= 0 ? ListText(hwnd, LB_GETTEXTLEN, LB_GETTEXT, index) : std::string();
  } else {
    ::SendMessage(hwnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  }
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  HWND hwnd = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    value = WindowText(hwnd);
    return;
  }
  // A match shows the item's own text in the edit part (CB_SELECTSTRING does that); the
  // value itself is written only when no item begins with it.
  const LRESULT found =
      ::SendMessage(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  // Matching is by prefix: with an item "Normal", the value "No" selects it and a later save reads
  // back "Normal". Without an edit part there is nowhere to write an unmatched value.
  if (found == CB_ERR && mfc::detail::ComboBoxHasEdit(hwnd)) SetChangedText(hwnd, value);
}

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) {
  HWND hwnd = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    value = WindowText(hwnd);
    return;
  }
  // The whole text has to match here, so "No" does not select "Normal"; the search starts at the
  // top and ignores case.
  const LRESULT index =
      ::SendMessage(hwnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (index >= 0) {
    ::SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index));
  } else if (mfc::detail::ComboBoxHasEdit(hwnd)) {
    SetChangedText(hwnd, value);
  }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (pDX->m_bSaveAndValidate) {
    // The limit applies to the length CodePageLength gives, not to the UTF-8 bytes that GetLength
    // would count.
    if (mfc::detail::CodePageLength(value.str()) > maxChars) {
      CString message;
      message.Format("请输入不超过 %d 个字符。", maxChars);
      AfxMessageBox(message, MB_ICONEXCLAMATION);
      pDX->Fail();
    }
  } else if (pDX->m_hWndLastControl) {
    // When loading, the limit is set on the control itself, so typing stops there; combo boxes and
    // edit controls use different messages for it.
    const UINT message = mfc::detail::HasClass(pDX->m_hWndLastControl, "ComboBox") ? CB_LIMITTEXT : EM_LIMITTEXT;
    ::SendMessage(pDX->m_hWndLastControl, message, static_cast<WPARAM>(maxChars));
  }
}

namespace {
template <typename T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format) {
  // Both limits are inclusive, and nothing is checked when loading. With limits 0 and 10, the
  // value 10 passes and 10.5 is refused.
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString message;
  // The format receives the minimum and then the maximum, so it needs two specifiers, in that
  // order, that fit T.
  message.Format(format, minVal, maxVal);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}
}  // namespace

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "请输入一个介于 %g 和 %g 之间的数字。");
}
