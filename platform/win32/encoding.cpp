#include "win32/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace win32 {
namespace {

// One iconv descriptor per direction and thread: a descriptor carries shift state and
// must not be shared between threads, and opening one for every call of a comparison
// inside a sort would cost more than the comparison.
class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("text conversion from ") + from + " to " + to +
                               " is not available (glibc gconv modules missing?)");
    }
  }
  ~Converter() { iconv_close(descriptor_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input. A sequence that cannot be converted becomes one "?"; `skip`
  // tells how many input bytes that sequence spans.
  template <typename SkipInvalid>
  std::string Convert(const std::string& input, SkipInvalid skip) {
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
    std::string result;
    result.reserve(input.size() + input.size() / 2);
    char* in = const_cast<char*>(input.data());  // iconv does not write through it
    size_t in_left = input.size();
    char buffer[4096];
    while (in_left > 0) {
      char* out = buffer;
      size_t out_left = sizeof buffer;
      size_t converted = iconv(descriptor_, &in, &in_left, &out, &out_left);
      int error = errno;
      result.append(buffer, static_cast<size_t>(out - buffer));
      if (converted != static_cast<size_t>(-1)) continue;
      if (error == E2BIG) continue;
      // EILSEQ (no counterpart or malformed) or EINVAL (cut off at the end).
      const auto* bytes = reinterpret_cast<const unsigned char*>(in);
      size_t count;
      if (error == EINVAL) {
        result += '?';
        count = in_left;
      } else {
        count = skip(bytes, in_left, result);
      }
      if (count == 0 || count > in_left) count = in_left;
      in += count;
      in_left -= count;
      iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    }
    return result;
  }

 private:
  iconv_t descriptor_;
};

bool IsGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsGbkTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }
bool IsDigit(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

// The bytes of one undecodable GBK/GB18030 character, so that its trail byte is not read
// again as a character of its own.
size_t SkipGbk(const unsigned char* bytes, size_t left, std::string& out) {
  if (bytes[0] == 0x80) {
    out += "\xE2\x82\xAC";  // the euro sign of the Windows code page, unknown to GB18030
    return 1;
  }
  out += '?';
  if (IsGbkLead(bytes[0]) && left >= 4 && IsDigit(bytes[1]) && IsGbkLead(bytes[2]) && IsDigit(bytes[3])) return 4;
  if (IsGbkLead(bytes[0]) && left >= 2 && IsGbkTrail(bytes[1])) return 2;
  return 1;
}

// One malformed UTF-8 sequence: its first byte and the continuation bytes after it.
size_t SkipUtf8(const unsigned char* bytes, size_t left, std::string& out) {
  out += '?';
  size_t count = 1;
  while (count < left && count < 4 && (bytes[count] & 0xC0) == 0x80) ++count;
  return count;
}

bool IsAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

int CompareBytes(const std::string& a, const std::string& b) {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  int c = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes there are
// not a well-formed character (overlong forms, surrogates and values past U+10FFFF
// included).
size_t DecodeUtf8(const std::string& text, size_t i, char32_t& code) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char first = byte(i);
  size_t length;
  char32_t min;
  if (first < 0x80) {
    code = first;
    return 1;
  } else if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
    min = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
    min = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

bool IsValidUtf8(const std::string& bytes) {
  char32_t code;
  for (size_t i = 0; i < bytes.size();) {
    size_t length = DecodeUtf8(bytes, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string GbkToUtf8(const std::string& gbk) {
  if (IsAscii(gbk)) return gbk;
  thread_local Converter converter("UTF-8", "GB18030");
  return converter.Convert(gbk, SkipGbk);
}

std::string Utf8ToGbk(const std::string& utf8) {
  if (IsAscii(utf8)) return utf8;
  thread_local Converter converter("GB18030", "UTF-8");
  std::string wide = converter.Convert(utf8, SkipUtf8);
  // GB18030 reaches every character with its four-byte forms; GBK has only the one- and
  // two-byte ones, so a four-byte form is a character without a GBK counterpart.
  std::string gbk;
  gbk.reserve(wide.size());
  for (size_t i = 0; i < wide.size();) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(wide[k]); };
    if (!IsGbkLead(byte(i))) {
      gbk += wide[i];
      i += 1;
    } else if (i + 1 < wide.size() && IsDigit(byte(i + 1))) {
      gbk += '?';
      i += 4;
    } else {
      gbk.append(wide, i, 2);
      i += 2;
    }
  }
  return gbk;
}

namespace {
const std::string kUtf8Bom = "\xEF\xBB\xBF";
}  // namespace

std::string DecodeText(const std::string& bytes) {
  std::string text = bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0 ? bytes.substr(kUtf8Bom.size()) : bytes;
  if (IsValidUtf8(text)) return text;
  return GbkToUtf8(text);
}

bool IsValidGbk(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) continue;
    if (lead == 0x80 || lead == 0xFF || i + 1 == bytes.size()) return false;
    const auto trail = static_cast<unsigned char>(bytes[++i]);
    if (trail >= 0x30 && trail <= 0x39 && i + 2 < bytes.size()) {  // a four-byte character
      const auto third = static_cast<unsigned char>(bytes[i + 1]), fourth = static_cast<unsigned char>(bytes[i + 2]);
      if (third < 0x81 || third == 0xFF || fourth < 0x30 || fourth > 0x39) return false;
      i += 2;
      continue;
    }
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
  }
  return true;
}

std::string DecodeGbkText(const std::string& bytes) {
  if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) return DecodeText(bytes);
  if (!IsValidGbk(bytes) && IsValidUtf8(bytes)) return bytes;
  return GbkToUtf8(bytes);
}

std::wstring Utf8ToWide(const std::string& utf8) {
  static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 on this machine");
  std::wstring wide;
  wide.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t code;
    size_t length = DecodeUtf8(utf8, i, code);
    if (length == 0) {
      wide += static_cast<wchar_t>(kReplacement);
      i += 1;
      while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    } else {
      wide += static_cast<wchar_t>(code);
      i += length;
    }
  }
  return wide;
}

std::string WideToUtf8(const std::wstring& wide) {
  std::string utf8;
  utf8.reserve(wide.size());
  for (wchar_t w : wide) {
    auto code = static_cast<char32_t>(w);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    AppendUtf8(utf8, code);
  }
  return utf8;
}

int CompareGbk(const std::string& a, const std::string& b) {
  if (a == b) return 0;
  if (IsAscii(a) && IsAscii(b)) return CompareBytes(a, b);
  int c = CompareBytes(Utf8ToGbk(a), Utf8ToGbk(b));
  // Texts that differ only in characters GBK lacks (each became "?") still order one way.
  return c != 0 ? c : CompareBytes(a, b);
}

int CompareGbkNoCase(const std::string& a, const std::string& b) {
  // Letters fold to lower case, as the C runtime's case-blind comparison does, so that
  // "_" (between "Z" and "a") sorts before letters.
  return CompareGbk(AsciiLower(a), AsciiLower(b));
}

std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace win32
