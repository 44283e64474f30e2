/*
 * Guards and parses the text of line-based files: a value is checked before it is written, a
 * catalogue text is cut at its "^" marks, and a value is recovered from its line by removing the
 * known description from the end.
 */
#include "moldbase/record/value_lines.h"

#include <cstring>

#include "common/catalogue_text.h"
#include "win32/encoding.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimBlanks(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

}  // namespace

bool IsLineValue(const CString& value) {
  static const char kByteOrderMark[] = "\xEF\xBB\xBF";
  const std::string& v = value.str();
  return value.FindOneOf("\r\n^") < 0 && v.compare(0, 3, kByteOrderMark) != 0 && win32::IsValidUtf8(v);
}

std::vector<std::string> CatalogueLines(const CString& text) {
  std::vector<std::string> lines;
  const std::string& t = text.str();
  size_t start = 0;
  for (size_t mark = t.find('^'); mark != std::string::npos; mark = t.find('^', start)) {
    lines.push_back(t.substr(start, mark - start));
    start = mark + 1;
  }
  // Text after the last mark is a line only when it is not empty: "a^b^" gives two lines, "a^^b"
  // three with an empty one between.
  if (start < t.size()) lines.push_back(t.substr(start));
  return lines;
}

CString ValueBeforeDescription(const std::string* line, const char* description) {
  if (!line) return CString();
  const size_t n = std::strlen(description);
  if (line->size() >= n && line->compare(line->size() - n, n, description) == 0) {
    std::string before = line->substr(0, line->size() - n);
    // Without the blank test a longer last word would be split: for the description "LEN", "12
    // XLEN" goes on to GetItem instead of giving "12 X".
    if (before.empty() || IsBlank(before.back())) return CString(TrimBlanks(before));
  }
  return GetItem(CString(*line), 1, 1);
}
