/*
 * Implements a byte string over one std::string, s_, whose content is treated as UTF-8. Lengths,
 * indexes and counts are in bytes, while the methods that take a set of characters step with
 * CharLengthAt and compare whole characters. Slicing and inserting clamp their positions; GetAt
 * and SetAt throw instead. Changing methods work on s_ itself and return a count, the new length
 * or *this for chaining. GetBuffer and GetBufferSetLength hand out the storage of s_, and
 * ReleaseBuffer then settles the length.
 */
#include "mfc/cstring.h"

#include <locale.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "mfc/exceptions.h"
#include "win32/encoding.h"

namespace {

// Bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
size_t CharLength(unsigned char lead) {
  // The high bits of the lead byte tell the length: 0xE4 & 0xF0 is 0xE0, so a character starting
  // with 0xE4 has 3 bytes. A continuation byte such as 0x80 matches no pattern and counts as 1.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Cuts the length to the bytes that remain, so a character broken off at the end does not reach
// past the string. For pos below the size the result is at least 1, which is what lets every
// walking loop end. pos must not be at or past the end.
size_t CharLengthAt(const std::string& s, size_t pos) {
  return std::min(CharLength(static_cast<unsigned char>(s[pos])), s.size() - pos);
}

// The characters of a set, each as its UTF-8 sequence.
std::vector<std::string> CharsOf(const char* set) {
  std::vector<std::string> chars;
  // A null set behaves as an empty one, which no character matches.
  if (!set) return chars;
  const std::string s(set);
  for (size_t i = 0; i < s.size();) {
    const size_t n = CharLengthAt(s, i);
    chars.push_back(s.substr(i, n));
    i += n;
  }
  return chars;
}

// The n bytes at pos must be one whole character as measured by CharLengthAt; comparing sizes
// first keeps one character from matching a part of another.
bool InSet(const std::string& s, size_t pos, size_t n, const std::vector<std::string>& set) {
  for (const auto& c : set)
    if (c.size() == n && s.compare(pos, n, c) == 0) return true;
  return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

locale_t CLocale() {
  // Created on first use and kept for the life of the process, so FormatRaw does not build a
  // locale on each call.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

CString::CString(const char* text, int length) {
  // Takes exactly length bytes, so the text needs no terminator and may contain NULs. Null text or
  // a length of 0 or less gives an empty string.
  if (text && length > 0) s_.assign(text, static_cast<size_t>(length));
}

CString::CString(const wchar_t* wide) {
  if (wide) s_ = win32::WideToUtf8(wide);
}

CString::CString(char ch, int repeat) {
  if (repeat > 0) s_.assign(static_cast<size_t>(repeat), ch);
}

char CString::GetAt(int index) const {
  // The index equal to the length is refused too, so the terminator cannot be read here. The
  // exception is thrown as a pointer, and handlers must catch it as one.
  if (index < 0 || index >= GetLength()) throw new CInvalidArgException("CString 下标越界。");
  return s_[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch) {
  if (index < 0 || index >= GetLength()) throw new CInvalidArgException("CString 下标越界。");
  s_[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const {
  count = Clamp(count, 0, GetLength());
  return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  // Clamping first keeps the subtraction below from wrapping: Right(10) of "abc" becomes 3 and
  // returns the whole string.
  count = Clamp(count, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = Clamp(first, 0, GetLength());
  // Depends on first being clamped already. For "abcdef", Mid(4, 5) keeps first at 4 and cuts
  // count to 2, giving "ef"; a first past the end leaves room for 0 bytes and gives "".
  count = Clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

// Returns the leading run of characters found in the set; "" when the first one is not in it or
// the set is null.
CString CString::SpanIncluding(LPCTSTR charSet) const {
  const auto set = CharsOf(charSet);
  size_t i = 0;
  while (i < s_.size()) {
    const size_t n = CharLengthAt(s_, i);
    if (!InSet(s_, i, n, set)) break;
    i += n;
  }
  return CString(s_.substr(0, i));
}

// Returns everything before the first character found in the set, so a null or empty set gives the
// whole string.
CString CString::SpanExcluding(LPCTSTR charSet) const {
  const auto set = CharsOf(charSet);
  size_t i = 0;
  while (i < s_.size()) {
    const size_t n = CharLengthAt(s_, i);
    if (InSet(s_, i, n, set)) break;
    i += n;
  }
  return CString(s_.substr(0, i));
}

// Returns the next token and moves start past it. Loop until start is -1: that is the end signal,
// and a further call with -1 leaves it so. Runs of delimiters count as one: in "a,,b" split at
// ",", start 0 gives "a" and start 2, then "b" and start 4, then "" and -1.
CString CString::Tokenize(LPCTSTR tokens, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  const auto set = CharsOf(tokens);
  size_t i = static_cast<size_t>(start);
  while (i < s_.size()) {  // skip leading delimiters
    const size_t n = CharLengthAt(s_, i);
    if (!InSet(s_, i, n, set)) break;
    i += n;
  }
  // Only delimiters were left, so there is no token, and the search ends as it does past the end
  // of the string.
  if (i >= s_.size()) {
    start = -1;
    return CString();
  }
  size_t end = i;
  while (end < s_.size()) {
    const size_t n = CharLengthAt(s_, end);
    if (InSet(s_, end, n, set)) break;
    end += n;
  }
  // The next search starts after the delimiter that ended this token.
  start = static_cast<int>(end < s_.size() ? end + CharLengthAt(s_, end) : end);
  return CString(s_.substr(i, end - i));
}

int CString::Find(char ch, int start) const {
  // A start equal to the length is refused here, since no byte is left to match. The text overload
  // accepts it, because an empty text matches there.
  if (start < 0 || start >= GetLength()) return -1;
  const size_t pos = s_.find(ch, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCTSTR sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t pos = s_.find(sub, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  const size_t pos = s_.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// Returns the byte index of the first character in the set. Stepping by whole characters keeps a
// set's multibyte character from matching in the middle of another.
int CString::FindOneOf(LPCTSTR charSet) const {
  const auto set = CharsOf(charSet);
  for (size_t i = 0; i < s_.size();) {
    const size_t n = CharLengthAt(s_, i);
    if (InSet(s_, i, n, set)) return static_cast<int>(i);
    i += n;
  }
  return -1;
}

int CString::Replace(char oldCh, char newCh) {
  int count = 0;
  for (auto& c : s_) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
  // An empty search text would match at every position without advancing, so it replaces nothing.
  if (!oldText || !*oldText) return 0;
  const std::string from(oldText), to(newText ? newText : "");
  std::string out;
  int count = 0;
  size_t pos = 0;
  // Searches only the old text, after each hit, so a replacement is not scanned again. Replacing
  // "aa" with "b" in "aaa" hits once at 0, goes on from 2 and gives "ba".
  for (size_t hit; (hit = s_.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(s_, pos, hit - pos);
    out += to;
    ++count;
  }
  if (count == 0) return 0;
  // Appends what follows the last hit. s_ stays unchanged until the result is complete.
  out.append(s_, pos, std::string::npos);
  s_ = std::move(out);
  return count;
}

int CString::Remove(char ch) {
  const size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

int CString::Insert(int index, LPCTSTR text) {
  // A negative index inserts at the front, one past the end appends. The new length is returned
  // even when null text inserts nothing.
  index = Clamp(index, 0, GetLength());
  if (text) s_.insert(static_cast<size_t>(index), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // erase cuts a count that runs past the end, but an index past the end would make it throw,
  // hence the test.
  if (count > 0 && index < GetLength()) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

// Trimming the right end first leaves fewer bytes for the left erase to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(LPCTSTR targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char target) {
  size_t i = 0;
  while (i < s_.size() && s_[i] == target) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(LPCTSTR targets) {
  const auto set = CharsOf(targets);
  size_t i = 0;
  while (i < s_.size()) {
    const size_t n = CharLengthAt(s_, i);
    if (!InSet(s_, i, n, set)) break;
    i += n;
  }
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && IsSpace(s_.back())) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(char target) {
  while (!s_.empty() && s_.back() == target) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(LPCTSTR targets) {
  // Walk forward so that a multibyte character is always compared whole.
  const auto set = CharsOf(targets);
  // keep is the end of the last character outside the set. For "ab--" and "-" it goes 1, 2 and
  // stays at 2, so resize drops both dashes; if all characters are in the set it stays 0 and the
  // string becomes empty.
  size_t keep = 0;
  for (size_t i = 0; i < s_.size();) {
    const size_t n = CharLengthAt(s_, i);
    if (!InSet(s_, i, n, set)) keep = i + n;
    i += n;
  }
  s_.resize(keep);
  return *this;
}

CString& CString::MakeUpper() {
  s_ = win32::AsciiUpper(s_);
  return *this;
}

CString& CString::MakeLower() {
  s_ = win32::AsciiLower(s_);
  return *this;
}

CString& CString::MakeReverse() {
  std::string out;
  out.reserve(s_.size());
  for (size_t i = 0; i < s_.size();) {
    const size_t n = CharLengthAt(s_, i);
    // Puts each whole character in front of the ones before it, so the bytes inside a multibyte
    // character keep their order.
    out.insert(0, s_, i, n);
    i += n;
  }
  s_ = std::move(out);
  return *this;
}

// Orders by byte value up to the first NUL and reduces the answer to -1, 0 or 1; null compares as
// "".
int CString::Compare(LPCTSTR other) const {
  const int r = std::strcmp(s_.c_str(), other ? other : "");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR other) const {
  // Both sides are folded into copies, so the string itself keeps its case.
  const std::string a = win32::AsciiLower(s_), b = win32::AsciiLower(other ? other : "");
  const int r = std::strcmp(a.c_str(), b.c_str());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void CString::FormatRaw(bool append, LPCTSTR format, ...) {
  if (!format) format = "";
  va_list args;
  va_start(args, format);
  va_list again;
  // Measuring uses up args, so the second pass needs its own copy, made before the first.
  va_copy(again, args);
  // Formats under the C locale so that numbers keep "." as the decimal point whatever locale is
  // set. uselocale changes only the calling thread, and the previous locale is put back below.
  const locale_t previous = uselocale(CLocale());
  const int n = std::vsnprintf(nullptr, 0, format, args);
  std::string out;
  if (n > 0) {
    // vsnprintf also writes a NUL, so one byte more than n is reserved and then cut off again. If
    // measuring fails or yields 0, out stays empty: an append changes nothing, a plain format
    // clears the string.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  uselocale(previous);
  va_end(again);
  va_end(args);
  // s_ changes only after formatting, so an argument may point into this very string.
  if (append)
    s_ += out;
  else
    s_ = std::move(out);
}

// Grows the string when needed but never shortens it. Added bytes are NULs and count in the length
// until ReleaseBuffer is called. The pointer goes stale once the string is resized or assigned.
LPTSTR CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
  return s_.data();
}

// Unlike GetBuffer, makes the length exactly the one asked for, cutting a longer string; a
// negative length counts as 0.
LPTSTR CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(std::max(length, 0)));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means to measure up to the first NUL: after GetBuffer(100) and writing "abc"
  // with its NUL, the length becomes 3.
  if (newLength < 0) {
    s_.resize(std::strlen(s_.c_str()));
  } else {
    // Can only shorten, so a length beyond the buffer does not add bytes.
    s_.resize(static_cast<size_t>(std::min(newLength, GetLength())));
  }
}

void CString::Truncate(int newLength) {
  if (newLength >= 0 && newLength < GetLength()) s_.resize(static_cast<size_t>(newLength));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(a + b.str()); }

namespace {
// Null is ordered as "", and the comparison stops at the first NUL. CString operands arrive here
// through their conversion to a character pointer.
int Cmp(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }
}  // namespace

// Compares the full contents, bytes after an embedded NUL included, where the overloads built on
// Cmp stop at the NUL.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return Cmp(a, b) == 0; }
bool operator==(const char* a, const CString& b) { return Cmp(a, b) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return Cmp(a, b) < 0; }
bool operator<(const CString& a, const char* b) { return Cmp(a, b) < 0; }
bool operator<(const char* a, const CString& b) { return Cmp(a, b) < 0; }
bool operator>(const CString& a, const CString& b) { return Cmp(a, b) > 0; }
bool operator>(const CString& a, const char* b) { return Cmp(a, b) > 0; }
bool operator>(const char* a, const CString& b) { return Cmp(a, b) > 0; }
bool operator<=(const CString& a, const CString& b) { return Cmp(a, b) <= 0; }
bool operator<=(const CString& a, const char* b) { return Cmp(a, b) <= 0; }
bool operator<=(const char* a, const CString& b) { return Cmp(a, b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return Cmp(a, b) >= 0; }
bool operator>=(const CString& a, const char* b) { return Cmp(a, b) >= 0; }
bool operator>=(const char* a, const CString& b) { return Cmp(a, b) >= 0; }
