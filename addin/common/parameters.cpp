#include "common/parameters.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/wide_text.h"
#include "mfc/mfc.h"
#include "win32/encoding.h"

const char* const kForbiddenSymbolMessage = "存在不支持的符号，参数更新不成功！";

namespace {

// The forbidden set as the system stores it: ">" and the single quote stand twice, "<" and
// the double quote are not in it; the blank, ".", "-", "_" and "/" are allowed.
const char kForbiddenSymbols[] = "*&^%$#@!~()=+\\|[]{}'';:?>,>※￥＃◎！～……（）——§＋『』【】“‘：；？、÷，。《》";

int ReadInteger(const CString& text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The parameter behind a name, or the reason there is none. A name the host's name
// buffer cannot hold is refused rather than cut, so that no other parameter is touched.
ProError InitParameter(const CString& name, ProModelitem* owner, ProParameter* param) {
  ProName wide_name;
  if (!owner || !ToWideBuffer(name.str(), wide_name, PRO_NAME_SIZE)) return PRO_TK_BAD_INPUTS;
  return ProParameterInit(owner, wide_name, param);
}

}  // namespace

bool HasForbiddenSymbol(const CString& value) {
  static const std::wstring symbols = win32::Utf8ToWide(kForbiddenSymbols);
  for (wchar_t c : win32::Utf8ToWide(value.str()))
    if (symbols.find(c) != std::wstring::npos) return true;
  return false;
}

CString GetParamValue(const CString& name, ProModelitem* owner) {
  ProParameter param;
  if (InitParameter(name, owner, &param) != PRO_TK_NO_ERROR) return CString();
  ProParamvalue value;
  if (ProParameterValueGet(&param, &value) != PRO_TK_NO_ERROR) return CString();
  CString text;
  switch (value.type) {
    case PRO_PARAM_DOUBLE: text.Format("%0.2f", value.value.d_val); break;
    case PRO_PARAM_STRING: text = FromWide(value.value.s_val); break;
    case PRO_PARAM_INTEGER: text.Format("%d", value.value.i_val); break;
    case PRO_PARAM_BOOLEAN: text = value.value.l_val ? "YES" : "NO"; break;
    default: break;
  }
  if (text == " ") text.Empty();
  return text;
}

ProError SetParamValue(const CString& name, const CString& value, ProModelitem* owner) {
  if (HasForbiddenSymbol(value)) {
    AfxMessageBox(kForbiddenSymbolMessage, MB_OK);
    return PRO_TK_BAD_INPUTS;
  }
  ProParameter param;
  if (ProError status = InitParameter(name, owner, &param); status != PRO_TK_NO_ERROR) return status;
  ProParamvalue current;
  if (ProError status = ProParameterValueGet(&param, &current); status != PRO_TK_NO_ERROR) return status;
  switch (current.type) {
    case PRO_PARAM_DOUBLE: current.value.d_val = std::atof(value); break;
    case PRO_PARAM_STRING:
      // A text past the host's line is refused whole, with the refusal's message box: a cut text
      // would be another value, and one refused unsaid left the field empty while the command
      // went on as if it was written.
      if (!ToWideBuffer(value.str(), current.value.s_val, PRO_LINE_SIZE)) {
        AfxMessageBox(kForbiddenSymbolMessage, MB_OK);
        return PRO_TK_LINE_TOO_LONG;
      }
      break;
    case PRO_PARAM_INTEGER: current.value.i_val = ReadInteger(value); break;
    case PRO_PARAM_BOOLEAN: {
      CString upper = value;
      upper.MakeUpper();
      current.value.l_val = upper == "YES" ? 1 : 0;
      break;
    }
    default: break;  // a type of its own: written back as it was
  }
  return ProParameterValueSet(&param, &current);
}

ProError EnsureStringParam(const CString& name, ProModelitem* owner) {
  ProParameter param;
  ProError status = InitParameter(name, owner, &param);
  if (status != PRO_TK_E_NOT_FOUND) return status;
  ProParamvalue value;
  value.type = PRO_PARAM_STRING;
  value.value.s_val[0] = L'\0';
  ProName wide_name;
  ToWideBuffer(name.str(), wide_name, PRO_NAME_SIZE);  // fits: InitParameter checked it
  return ProParameterCreate(owner, wide_name, &value, &param);
}

namespace {

// Removes trailing zeros after the decimal point (up to an exponent); the point stays.
std::string StripZeros(const std::string& text) {
  size_t point = text.find('.');
  if (point == std::string::npos) return text;
  size_t exponent = text.find('e');
  std::string mantissa = text.substr(0, exponent);
  std::string tail = exponent == std::string::npos ? std::string() : text.substr(exponent);
  while (mantissa.size() > point + 1 && mantissa.back() == '0') mantissa.pop_back();
  return mantissa + tail;
}

// printf in the C locale (CString::Format), so that the point is always ".".
std::string Printf(const char* format, int precision, double value) {
  CString out;
  out.Format(format, precision, value);
  return out.str();
}

// The decimal exponent of the first significant digit of v, from its exact value.
int ExponentOf(double v) {
  if (v == 0) return 0;
  std::string text = Printf("%.*e", 30, v);
  return std::atoi(text.c_str() + text.find('e') + 1);
}

// v with k significant digits, in fixed notation for exponents -1 to k-1 and in the
// three-digit exponential form otherwise, trailing zeros removed.
std::string SignificantDigits(double v, int k) {
  if (k < 1) k = 1;
  int e = ExponentOf(v);
  if (e >= -1 && e <= k - 1) return StripZeros(Printf("%#.*f", k - 1 - e, v));
  std::string text = Printf("%#.*e", k - 1, v);
  size_t at = text.find('e');
  int exponent = std::atoi(text.c_str() + at + 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return StripZeros(text.substr(0, at) + tail);
}

}  // namespace

CString FormatNumber(double value, int n) {
  if (!std::isfinite(value)) return CString(Printf("%.*f", 0, value));
  double a = std::fabs(value);
  if (a < 1) return CString(SignificantDigits(value, n));
  double whole = std::floor(a);
  if (a - whole <= 2e-6) return CString(Printf("%.*f", 0, std::copysign(whole, value)));
  int digits = static_cast<int>(Printf("%.*f", 0, whole).size());
  return CString(SignificantDigits(value, digits + n));
}
