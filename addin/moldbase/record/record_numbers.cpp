/*
 * Converts record texts to bounded numbers and back, keeping non-finite values out in both
 * directions.
 */
#include "moldbase/record/record_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double RecordNumber(const CString& text) {
  const double value = std::atof(text);
  // This test must come before the clamp, which would pass nan through unchanged.
  if (!std::isfinite(value)) return 0.0;
  return std::clamp(value, -kRecordNumberLimit, kRecordNumberLimit);
}

int RecordWholeNumber(const CString& text) {
  const long long value = std::strtoll(text, nullptr, 10);  // saturates instead of overflowing
  return static_cast<int>(std::clamp<long long>(value, -static_cast<long long>(kRecordNumberLimit),
                                                static_cast<long long>(kRecordNumberLimit)));
}

CString FormatWhole(double value) {
  CString text;
  text.Format("%0.0f", std::isfinite(value) ? value : 0.0);
  return text;
}

CString FormatOneDecimal(double value) {
  CString text;
  text.Format("%0.1f", std::isfinite(value) ? value : 0.0);
  return text;
}

CString NegatePosition(const CString& text) {
  // An empty text has no first character to look at and becomes "-", which reads as 0.
  if (!text.IsEmpty() && text[0] == '-') return text.Mid(1);
  return "-" + text;
}
