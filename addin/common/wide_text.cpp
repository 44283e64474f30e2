/*
 * Converts between UTF-8 and wide text, cutting what a fixed buffer cannot hold.
 */
#include "common/wide_text.h"

#include <cwchar>

#include "win32/encoding.h"

bool ToWideBuffer(const std::string& text, wchar_t* buffer, size_t size) {
  if (!buffer || size == 0) return false;
  std::wstring wide = win32::Utf8ToWide(text);
  bool fits = wide.size() < size;
  // One place stays free for the terminator: with size 4, "abc" fits, while "abcd" is cut to "abc"
  // and gives false.
  size_t count = fits ? wide.size() : size - 1;
  std::wmemcpy(buffer, wide.c_str(), count);
  buffer[count] = L'\0';
  return fits;
}

std::wstring ToWide(const std::string& text) { return win32::Utf8ToWide(text); }

std::string FromWide(const wchar_t* text) { return text ? win32::WideToUtf8(text) : std::string(); }
