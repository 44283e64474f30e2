/*
 * Turns whole files into single strings with "^" after each line, and reads lines, fields, counts
 * and id paths out of strings. The two file readers differ only in how they decode the bytes, then
 * share CatalogueTextOf. GetItem and CountItems both go through LineOf, so they agree on which
 * line a number means. Each lookup scans from the start of the text; no position is kept between
 * calls.
 */
#include "common/catalogue_text.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "toolkit/types.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace {

// This set is wider than the field separator: a tab at a field's end is trimmed, while one inside,
// as in "a\tb", stays part of the field.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && IsWhite(s[i])) ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && IsWhite(s[n - 1])) --n;
  return s.substr(0, n);
}

// The line of a catalogue text that GetItem reads for a line number.
std::string LineOf(const std::string& text, int line) {
  if (text.find('^') == std::string::npos) return text;
  size_t start = 0;
  for (int i = 1; i < line; ++i) {
    size_t mark = text.find('^', start);
    if (mark == std::string::npos) break;
    start = mark + 1;
  }
  size_t end = text.find('^', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// atoi's reading (white space, a sign, leading digits) without its undefined overflow: a
// number past the range of int stops at the nearest bound.
int ReadInteger(const std::string& field) {
  // strtol stops at the bounds of long by itself; the two tests matter where long is wider than
  // int.
  long value = std::strtol(field.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

namespace {

CString CatalogueTextOf(const std::string& content) {
  std::string text;
  text.reserve(content.size() + 16);
  for (const std::string& line : win32::SplitLines(content)) {
    text += line;
    text += '^';
  }
  return CString(std::move(text));
}

}  // namespace

CString ReadFileAll(const CString& path) {
  std::string content;
  if (!win32::ReadTextFile(path.str(), content)) return CString();
  return CatalogueTextOf(content);
}

CString ReadGbkFileAll(const CString& path) {
  std::string bytes;
  if (!win32::ReadFileBytes(path.str(), bytes)) return CString();
  return CatalogueTextOf(win32::DecodeGbkText(bytes));
}

CString GetItem(const CString& text, int line, int field) {
  std::string rest = TrimLeft(LineOf(text.str(), line));
  // Each turn drops one leading field with all the blanks behind it, so a run of blanks makes no
  // empty field: "A  B C" becomes "B C", then "C".
  for (int i = 1; i < field; ++i) {
    size_t blank = rest.find(' ');
    if (blank == std::string::npos) break;
    rest = TrimLeft(rest.substr(blank + 1));
  }
  return CString(TrimRight(rest.substr(0, rest.find(' '))));
}

int CountItems(const CString& text, int line) {
  std::string rest = TrimLeft(LineOf(text.str(), line));
  int count = 0;
  // Trailing blanks add nothing: after the "B" of "A B " the trimmed rest is empty and the loop
  // ends at 2.
  while (!rest.empty()) {
    ++count;
    size_t blank = rest.find(' ');
    if (blank == std::string::npos) break;
    rest = TrimLeft(rest.substr(blank + 1));
  }
  return count;
}

int CountSubString(const CString& text, const CString& sub) {
  const std::string& t = text.str();
  const std::string& s = sub.str();
  // An empty sub-string would match without moving the search forward, and the loop below would
  // not end.
  if (s.empty()) return 0;
  int count = 0;
  // The search goes on behind each match, so "aa" is counted twice in "aaaa", not three times.
  for (size_t at = t.find(s); at != std::string::npos; at = t.find(s, at + s.size())) ++count;
  return count;
}

CString GetSubstring(const CString& text, int start, int count) {
  const std::string& t = text.str();
  if (start < 0) start = 0;
  if (count <= 0 || static_cast<size_t>(start) >= t.size()) return CString();
  return CString(t.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

int ParseIdPath(const CString& text, int count, int* values) {
  if (count <= 0) return PRO_TK_NO_ERROR;
  if (!values) return PRO_TK_BAD_INPUTS;
  std::string rest = text.str();
  // Once no "_" is left, the rest is no longer shortened and is read again: "12_7" with a count of
  // 4 gives 12, 7, 7, 7.
  for (int i = 0; i < count; ++i) {
    size_t mark = rest.find('_');
    std::string field = rest.substr(0, mark);
    if (mark != std::string::npos) rest = rest.substr(mark + 1);
    values[i] = ReadInteger(field);
  }
  return PRO_TK_NO_ERROR;
}
