#include "win32/encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace encoding_test {

namespace {

using win32::CompareGbk;
using win32::CompareGbkNoCase;

// GBK bytes written out by hand, so the expectations do not come from the converter
// under test.
struct GbkPair {
  std::string utf8;
  std::string gbk;
};

const std::vector<GbkPair> kGbkPairs = {
    {"", ""},
    {"plain ASCII 123", "plain ASCII 123"},
    {"模架", "\xC4\xA3\xBC\xDC"},
    {"模架1", "\xC4\xA3\xBC\xDC" "1"},
    {"大水口", "\xB4\xF3\xCB\xAE\xBF\xDA"},
    {"简化型细水口", "\xBC\xF2\xBB\xAF\xD0\xCD\xCF\xB8\xCB\xAE\xBF\xDA"},
    {"ā", "\xA8\xA1"},          // pinyin letters are in GBK
    {"丂", "\x81\x40"},          // the first GBK extension character
    {"a模b", "a\xC4\xA3" "b"},
};

TEST(Win32Encoding, GbkAndUtf8ConvertBothWays) {
  for (const GbkPair& pair : kGbkPairs) {
    EXPECT_EQ(win32::GbkToUtf8(pair.gbk), pair.utf8) << pair.utf8;
    EXPECT_EQ(win32::Utf8ToGbk(pair.utf8), pair.gbk) << pair.utf8;
  }
}

TEST(Win32Encoding, WhatHasNoCounterpartBecomesAQuestionMark) {
  struct Case {
    const char* what;
    std::string input;
    std::string expected;
  };
  const std::vector<Case> to_gbk = {
      {"emoji (four-byte GB18030 only)", "a😀b", "a?b"},
      {"A with macron (four-byte GB18030 only)", "Ā", "?"},
      {"malformed UTF-8 byte", "a\xFF" "b", "a?b"},
      {"cut-off UTF-8 at the end", "a\xE6\xA8", "a?"},
      {"cut-off UTF-8 before more text", "\xE6\xA8" "z", "?z"},
  };
  for (const Case& c : to_gbk) EXPECT_EQ(win32::Utf8ToGbk(c.input), c.expected) << c.what;

  const std::vector<Case> from_gbk = {
      {"byte that starts nothing", "a\xFF" "b", "a?b"},
      {"lead byte cut off at the end", "ab\xC4", "ab?"},
      {"lead byte with a bad second byte keeps the text after it", "\xC4 a", "? a"},
      {"euro sign of the Windows code page", "\x80" "5", "€5"},
  };
  for (const Case& c : from_gbk) EXPECT_EQ(win32::GbkToUtf8(c.input), c.expected) << c.what;
}

TEST(Win32Encoding, IsValidUtf8) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"", true},
      {"ascii", true},
      {"模架1", true},
      {"😀", true},
      {"\xC4\xA3\xBC\xDC", false},     // GBK
      {"\xC0\xAF", false},             // overlong "/"
      {"\xE0\x80\xAF", false},         // overlong, three bytes
      {"\xED\xA0\x80", false},         // surrogate
      {"\xF4\x90\x80\x80", false},     // past U+10FFFF
      {"\xE6\xA8", false},             // cut off
      {"\x80", false},                 // lone continuation byte
      {"\xFE", false},
  };
  for (const Case& c : cases) EXPECT_EQ(win32::IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(Win32Encoding, DecodeText) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"UTF-8", "模架\r\nA", "模架\r\nA"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF模架", "模架"},
      {"byte-order mark alone", "\xEF\xBB\xBF", ""},
      {"GBK", "\xC4\xA3\xBC\xDC=1\r\n", "模架=1\r\n"},
      {"ASCII", "x=1", "x=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(win32::DecodeText(c.bytes), c.text) << c.what;
}

TEST(Win32Encoding, WideTextIsUtf32) {
  EXPECT_EQ(win32::Utf8ToWide("模架1"), std::wstring({L'\x6A21', L'\x67B6', L'1'}));
  EXPECT_EQ(win32::Utf8ToWide("😀"), std::wstring(1, static_cast<wchar_t>(0x1F600)));
  for (const std::string& text : {std::string(""), std::string("abc"), std::string("大水口 😀 ā")}) {
    EXPECT_EQ(win32::WideToUtf8(win32::Utf8ToWide(text)), text);
  }
  EXPECT_EQ(win32::Utf8ToWide("a\xFF" "b"), std::wstring({L'a', static_cast<wchar_t>(0xFFFD), L'b'}));
  EXPECT_EQ(win32::WideToUtf8(std::wstring({L'a', static_cast<wchar_t>(0xD800)})), "a\xEF\xBF\xBD");
  EXPECT_EQ(win32::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(Win32Encoding, CompareGbkOrdersChineseByGbkBytes) {
  // 大 B4F3, 简 BCF2, 热 C8C8, 细 CFB8: pinyin order da, jian, re, xi.
  std::vector<std::string> names = {"细水口", "热流道", "大水口", "简化型细水口"};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareGbk(a, b) < 0; });
  EXPECT_EQ(names, (std::vector<std::string>{"大水口", "简化型细水口", "热流道", "细水口"}));

  struct Case {
    std::string a, b;
    int sign;
  };
  const std::vector<Case> cases = {
      {"模架", "模架", 0},
      {"模架", "模架1", -1},       // a prefix first
      {"Z", "模架", -1},          // ASCII before Chinese, bytes compared unsigned
      {"B", "a", -1},             // case matters here
      {"大", "口", -1},            // da (B4F3) before kou (BFDA), though U+5927 > U+53E3
      {"丂", "大", -1},            // extension characters (lead 0x81) before first-level ones
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareGbk(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(CompareGbk(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(Win32Encoding, CompareGbkNoCaseFoldsAsciiLettersToLowerCase) {
  struct Case {
    std::string a, b;
    int sign;
  };
  const std::vector<Case> cases = {
      {"ABC", "abc", 0},
      {"模架A", "模架a", 0},
      {"abc", "ABD", -1},
      {"Z", "a", 1},        // compared as "z" and "a"
      {"_a", "A", -1},      // "_" sorts before letters once they are lower case
      {"a", "A1", -1},
      {"大水口", "细水口", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareGbkNoCase(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(CompareGbkNoCase(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(Win32Encoding, CharactersWithoutGbkCounterpartStillOrderDeterministically) {
  // All of these become "?" (or "a?") in GBK; only identical texts may compare equal.
  std::vector<std::string> texts = {"😁", "?", "😀", "Ā", "a😀", "a?", "a\xFF", "😀"};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      int ab = CompareGbk(a, b);
      EXPECT_EQ(ab == 0, a == b) << testing::PrintToString(a) << " vs " << testing::PrintToString(b);
      EXPECT_EQ(Sign(ab), -Sign(CompareGbk(b, a)));
    }
  }
  // "?" itself sorts by its GBK byte, just as the characters that become it.
  EXPECT_LT(CompareGbk("😀", "A"), 0);
  EXPECT_GT(CompareGbk("😀", "!"), 0);
  // The tie-break is the UTF-8 bytes: "?" (3F) < "Ā" (C4 80) < "😀" (F0 9F 98 80) < "😁".
  std::vector<std::string> sorted = {"😁", "😀", "Ā", "?"};
  std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return CompareGbk(a, b) < 0; });
  EXPECT_EQ(sorted, (std::vector<std::string>{"?", "Ā", "😀", "😁"}));
}

TEST(Win32Encoding, AsciiCaseHelpersLeaveOtherCharactersAlone) {
  EXPECT_EQ(win32::AsciiUpper("abc模z_1"), "ABC模Z_1");
  EXPECT_EQ(win32::AsciiLower("ABC模Z_1"), "abc模z_1");
  EXPECT_EQ(win32::AsciiUpper("ā"), "ā");
  EXPECT_TRUE(win32::EqualsNoCase("ScrewData.TXT", "screwdata.txt"));
  EXPECT_TRUE(win32::EqualsNoCase("模架A", "模架a"));
  EXPECT_FALSE(win32::EqualsNoCase("a", "ab"));
  EXPECT_FALSE(win32::EqualsNoCase("[", "{"));  // 0x5B and 0x7B are not letters
  EXPECT_FALSE(win32::EqualsNoCase("ā", "Ā"));
}

}  // namespace

}  // namespace encoding_test
