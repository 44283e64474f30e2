// Text encodings. Inside this system all text is UTF-8; files from an existing
// installation may be GBK, and sorted lists order their items as the GBK code page does.
#pragma once

#include <string>

namespace win32 {

bool IsValidUtf8(const std::string& bytes);

// GBK (read as GB18030, its superset) to UTF-8 and back. A character that has no
// counterpart becomes "?"; nothing is dropped silently.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

// The text of a file as UTF-8: a UTF-8 byte-order mark is dropped, valid UTF-8 is kept as
// it is, anything else is read as GBK and converted.
std::string DecodeText(const std::string& bytes);

// Whether the bytes are GBK text, as GB18030 extends it: ASCII, two-byte characters of a lead
// byte 0x81 to 0xFE and a trail byte 0x40 to 0xFE other than 0x7F, and four-byte characters
// (0x81-0xFE, 0x30-0x39, 0x81-0xFE, 0x30-0x39).
bool IsValidGbk(const std::string& bytes);
// The text of a file that is written in GBK, as UTF-8: read as GBK unless it starts with a
// UTF-8 byte-order mark (dropped) or is not GBK but is UTF-8. Many GBK texts are also valid
// UTF-8 byte for byte, so DecodeText would misread them.
std::string DecodeGbkText(const std::string& bytes);

// Wide text is UTF-32 in wchar_t on this machine. Malformed UTF-8, and a wchar_t that is
// no character (a surrogate, past U+10FFFF), become U+FFFD.
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);

// Orders two UTF-8 texts as their GBK bytes compare, unsigned (Chinese in pinyin order of
// the first-level characters), as the original code page's sorted lists did. A character
// GBK lacks compares as "?"; texts equal that way order by their UTF-8 bytes, so only
// equal texts compare 0. Results are -1, 0 or 1.
int CompareGbk(const std::string& a, const std::string& b);
// The same with ASCII letters compared without regard to case (folded to lower case, so
// "_" comes before letters); 0 exactly when EqualsNoCase.
int CompareGbkNoCase(const std::string& a, const std::string& b);

// ASCII-only case folding and comparison (multibyte characters stay as they are).
std::string AsciiUpper(std::string text);
std::string AsciiLower(std::string text);
bool EqualsNoCase(const std::string& a, const std::string& b);

}  // namespace win32
