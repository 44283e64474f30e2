// CString: the multibyte string of MFC dialog code, holding UTF-8 bytes.
//
// Lengths and positions count bytes, as a multibyte build does. Searches for a single
// ASCII character are safe on UTF-8 (no multibyte character contains an ASCII byte); the
// functions that take a set of characters (FindOneOf, Trim with a set, SpanIncluding,
// SpanExcluding, Tokenize) and MakeReverse treat a UTF-8 sequence as one character.
// MakeUpper/MakeLower/CompareNoCase change or fold ASCII letters only. Format follows the
// printf rules in the C locale whatever the process locale is; a CString argument may be
// passed to Format directly.
//
// An index out of range (GetAt, SetAt, operator[]) throws CInvalidArgException*, as the
// original string class does; Left/Mid/Right clamp their arguments.
#pragma once

#include <string>
#include <type_traits>

#include "mfc/afx_basics.h"

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(const char* text) : s_(text ? text : "") {}  // NOLINT: implicit as in MFC
  CString(const char* text, int length);
  CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}  // NOLINT
  CString(const wchar_t* wide);  // NOLINT: converts to UTF-8
  explicit CString(char ch, int repeat = 1);
  CString(const std::string& text) : s_(text) {}  // NOLINT
  CString(std::string&& text) : s_(std::move(text)) {}  // NOLINT

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* text) { s_ = text ? text : ""; return *this; }
  CString& operator=(char ch) { s_.assign(1, ch); return *this; }
  CString& operator=(const wchar_t* wide) { return *this = CString(wide); }
  CString& operator=(const std::string& text) { s_ = text; return *this; }

  CString& operator+=(const CString& s) { s_ += s.s_; return *this; }
  CString& operator+=(const char* text) { if (text) s_ += text; return *this; }
  CString& operator+=(char ch) { s_ += ch; return *this; }
  CString& operator+=(const std::string& text) { s_ += text; return *this; }

  operator LPCTSTR() const { return s_.c_str(); }  // NOLINT: implicit as in MFC
  LPCTSTR GetString() const { return s_.c_str(); }
  const std::string& str() const { return s_; }

  int GetLength() const { return static_cast<int>(s_.size()); }
  BOOL IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }

  char GetAt(int index) const;
  void SetAt(int index, char ch);
  template <typename I, typename = std::enable_if_t<std::is_integral_v<I>>>
  char operator[](I index) const {
    return GetAt(static_cast<int>(index));
  }

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(LPCTSTR charSet) const;
  CString SpanExcluding(LPCTSTR charSet) const;
  CString Tokenize(LPCTSTR tokens, int& start) const;

  int Find(char ch, int start = 0) const;
  int Find(LPCTSTR sub, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCTSTR charSet) const;

  int Replace(char oldCh, char newCh);
  int Replace(LPCTSTR oldText, LPCTSTR newText);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, LPCTSTR text);
  int Delete(int index, int count = 1);

  CString& Trim();
  CString& Trim(char target);
  CString& Trim(LPCTSTR targets);
  CString& TrimLeft();
  CString& TrimLeft(char target);
  CString& TrimLeft(LPCTSTR targets);
  CString& TrimRight();
  CString& TrimRight(char target);
  CString& TrimRight(LPCTSTR targets);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  int Compare(LPCTSTR other) const;
  int CompareNoCase(LPCTSTR other) const;

  template <typename... Args>
  void Format(LPCTSTR format, const Args&... args) {
    FormatRaw(false, format, FormatArg(args)...);
  }
  template <typename... Args>
  void AppendFormat(LPCTSTR format, const Args&... args) {
    FormatRaw(true, format, FormatArg(args)...);
  }
  void Append(LPCTSTR text) { *this += text; }
  void Append(const CString& s) { *this += s; }

  // A writable buffer of at least minLength bytes plus the terminating NUL; the text keeps
  // its bytes. ReleaseBuffer(-1) takes the length up to the first NUL.
  LPTSTR GetBuffer(int minLength);
  LPTSTR GetBuffer() { return s_.data(); }
  LPTSTR GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void Truncate(int newLength);

 private:
  static const char* FormatArg(const CString& s) { return s.GetString(); }
  static const char* FormatArg(const std::string& s) { return s.c_str(); }
  template <typename T>
  static const T& FormatArg(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> || std::is_array_v<T>,
                  "only numbers, pointers and strings can be formatted");
    return value;
  }
  void FormatRaw(bool append, LPCTSTR format, ...);

  std::string s_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);

using CStringA = CString;
