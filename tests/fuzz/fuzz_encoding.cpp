// Text encodings (platform/win32/encoding.h): whatever the bytes, a file's text comes out
// as UTF-8; UTF-8 goes to wide text and back unchanged; the GBK orders are orders.
#include "fuzz_support.h"
#include "win32/encoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  FUZZ_CHECK(win32::IsValidUtf8(win32::DecodeText(bytes)), "a file's text is UTF-8");
  const std::string from_gbk = win32::GbkToUtf8(bytes);
  FUZZ_CHECK(win32::IsValidUtf8(from_gbk), "GBK converts to UTF-8");
  // Back to GBK and again to UTF-8, the text is the same but for a "?" in place of each
  // character GBK lacks (GB18030's four-byte forms among them).
  const std::wstring before = win32::Utf8ToWide(from_gbk);
  const std::wstring after = win32::Utf8ToWide(win32::GbkToUtf8(win32::Utf8ToGbk(from_gbk)));
  FUZZ_CHECK(after.size() == before.size(), "GBK and back keeps every character's place");
  for (size_t i = 0; i < before.size(); ++i)
    FUZZ_CHECK(after[i] == before[i] || after[i] == L'?',
               "GBK and back changes U+" + std::to_string(static_cast<unsigned long>(before[i])) + " into U+" +
                   std::to_string(static_cast<unsigned long>(after[i])));
  if (win32::IsValidUtf8(bytes))
    FUZZ_CHECK(win32::WideToUtf8(win32::Utf8ToWide(bytes)) == bytes, "UTF-8 goes to wide text and back");
  FUZZ_CHECK(win32::IsValidUtf8(win32::WideToUtf8(win32::Utf8ToWide(bytes))), "wide text converts to UTF-8");

  // The input split in two: the comparisons answer as orders do.
  const std::string a = bytes.substr(0, size / 2), b = bytes.substr(size / 2);
  const int ab = win32::CompareGbk(a, b);
  FUZZ_CHECK(ab == -win32::CompareGbk(b, a), "CompareGbk is antisymmetric");
  FUZZ_CHECK((ab == 0) == (a == b), "CompareGbk is 0 for equal texts only");
  const int nocase = win32::CompareGbkNoCase(a, b);
  FUZZ_CHECK(nocase == -win32::CompareGbkNoCase(b, a), "CompareGbkNoCase is antisymmetric");
  FUZZ_CHECK((nocase == 0) == win32::EqualsNoCase(a, b), "CompareGbkNoCase is 0 exactly when EqualsNoCase");
  FUZZ_CHECK(win32::EqualsNoCase(win32::AsciiUpper(a), win32::AsciiLower(a)), "case folding keeps a text equal");
  return 0;
}
