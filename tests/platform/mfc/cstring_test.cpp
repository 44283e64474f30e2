/*
 * A table of small functions covers most of CString: a case runs one operation, turns the outcome
 * into a std::string and is compared with the expected text by the parameterised test
 * CStringTable. What does not fit that form has tests of its own: the Tokenize loop, the
 * comparison operators, and the exceptions for a bad index. CStringArray is followed through one
 * long sequence in which a step builds on the contents left by the one before, so its checks
 * cannot be reordered.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/string_array.h"

namespace cstring_test {

namespace {

struct Case {
  // Also becomes part of the test's name, so it must stay unique after its blanks have turned into
  // underscores.
  const char* name;
  // Builds its own strings and captures nothing, so the cases do not affect one another and may
  // run in any order.
  std::function<std::string()> run;
  // Where an operation changes the text and returns a number too, both are joined: replacing "-"
  // by "--" in "a-b-c" gives "a--b--c" and 2, hence "a--b--c2".
  std::string expected;
};

std::string S(const CString& s) { return s.str(); }
// Lengths and positions count bytes of UTF-8, three for a Chinese character here: "项目" has length
// 6, and "前缀" after two such characters is found at 6.
std::string N(int n) { return std::to_string(n); }

// Each case computes a text from one CString operation; the table shows the rule.
const Case kCases[] = {
    {"repeat", [] { return S(CString('x', 3)); }, "xxx"},
    {"from null", [] { return S(CString(static_cast<const char*>(nullptr))); }, ""},
    {"with length", [] { return S(CString("abcdef", 3)); }, "abc"},
    {"concatenation", [] { return S(CString("a") + "b" + 'c' + CString("d")); }, "abcd"},
    {"char first", [] { return S('x' + CString("y")); }, "xy"},
    {"append", [] { CString s("项目"); s += "名称"; s += '!'; return S(s); }, "项目名称!"},
    {"length counts bytes", [] { return N(CString("项目").GetLength()); }, "6"},
    {"left", [] { return S(CString("abcdef").Left(2)); }, "ab"},
    {"left past end", [] { return S(CString("ab").Left(9)); }, "ab"},
    {"left negative", [] { return S(CString("ab").Left(-1)); }, ""},
    {"right", [] { return S(CString("abcdef").Right(2)); }, "ef"},
    {"mid", [] { return S(CString("abcdef").Mid(2, 3)); }, "cde"},
    {"mid to end", [] { return S(CString("abcdef").Mid(4)); }, "ef"},
    {"mid past end", [] { return S(CString("abc").Mid(5, 2)); }, ""},
    {"mid negative start", [] { return S(CString("abc").Mid(-2, 2)); }, "ab"},
    {"find char", [] { return N(CString("a.b.c").Find('.')); }, "1"},
    {"find char from", [] { return N(CString("a.b.c").Find('.', 2)); }, "3"},
    {"find missing", [] { return N(CString("abc").Find('x')); }, "-1"},
    {"find string", [] { return N(CString("零件前缀零件").Find("前缀")); }, "6"},
    {"find string from", [] { return N(CString("abcabc").Find("bc", 2)); }, "4"},
    {"find start out of range", [] { return N(CString("abc").Find('a', 7)); }, "-1"},
    {"reverse find", [] { return N(CString("a\\b\\c.txt").ReverseFind('\\')); }, "3"},
    {"find one of ascii", [] { return N(CString("name=value").FindOneOf("=:")); }, "4"},
    {"find one of multibyte", [] { return N(CString("a，b").FindOneOf("，")); }, "1"},
    {"find one of no partial match", [] { return N(CString("项目").FindOneOf("\xe9")); }, "-1"},
    {"replace string", [] { CString s("a-b-c"); int n = s.Replace("-", "--"); return S(s) + N(n); }, "a--b--c2"},
    {"replace char", [] { CString s("a/b/c"); s.Replace('/', '\\'); return S(s); }, "a\\b\\c"},
    {"replace nothing", [] { CString s("abc"); return N(s.Replace("x", "y")) + S(s); }, "0abc"},
    {"replace empty pattern", [] { CString s("abc"); return N(s.Replace("", "y")) + S(s); }, "0abc"},
    {"remove", [] { CString s("a b c"); int n = s.Remove(' '); return S(s) + N(n); }, "abc2"},
    {"insert", [] { CString s("ac"); s.Insert(1, 'b'); s.Insert(99, "d"); return S(s); }, "abcd"},
    {"delete", [] { CString s("abcdef"); s.Delete(1, 2); return S(s); }, "adef"},
    {"delete past end", [] { CString s("abc"); s.Delete(2, 9); return S(s); }, "ab"},
    {"trim spaces", [] { CString s(" \t a b \r\n"); return S(s.Trim()); }, "a b"},
    {"trim left", [] { CString s("  ab  "); return S(s.TrimLeft()); }, "ab  "},
    {"trim right char", [] { CString s("1.500"); return S(s.TrimRight('0')); }, "1.5"},
    {"trim set", [] { CString s("--ab+-"); return S(s.Trim("+-")); }, "ab"},
    {"trim multibyte set", [] { CString s("　项目　"); return S(s.Trim("　")); }, "项目"},
    {"upper leaves chinese", [] { CString s("abc项目xyz"); return S(s.MakeUpper()); }, "ABC项目XYZ"},
    {"lower", [] { CString s("ABC"); return S(s.MakeLower()); }, "abc"},
    {"reverse keeps characters", [] { CString s("ab项"); return S(s.MakeReverse()); }, "项ba"},
    {"compare", [] { return N(CString("abc").Compare("abd")); }, "-1"},
    {"compare no case", [] { return N(CString("ABC").CompareNoCase("abc")); }, "0"},
    {"format", [] { CString s; s.Format("%s=%d (%.2f)", "n", 5, 1.005); return S(s); }, "n=5 (1.00)"},
    {"format cstring argument", [] { CString s, v("项目"); s.Format("[%s]", v); return S(s); }, "[项目]"},
    {"format char array", [] { char b[8] = "abc"; CString s; s.Format("%s", b); return S(s); }, "abc"},
    {"append format", [] { CString s("x"); s.AppendFormat("%03d", 7); return S(s); }, "x007"},
    {"format long text", [] { CString s; s.Format("%s", std::string(300, 'a').c_str()); return N(s.GetLength()); }, "300"},
    {"span including", [] { return S(CString("123abc").SpanIncluding("0123456789")); }, "123"},
    {"span excluding", [] { return S(CString("key=value").SpanExcluding("=")); }, "key"},
    {"buffer", [] { CString s; char* p = s.GetBuffer(10); std::strcpy(p, "hi"); s.ReleaseBuffer(); return S(s) + N(s.GetLength()); }, "hi2"},
    {"buffer keeps text", [] { CString s("abc"); s.GetBuffer(20); s.ReleaseBuffer(); return S(s); }, "abc"},
    {"buffer set length", [] { CString s; char* p = s.GetBufferSetLength(3); p[0] = 'x'; p[1] = 'y'; p[2] = 'z'; s.ReleaseBuffer(2); return S(s); }, "xy"},
    {"index", [] { CString s("abc"); return std::string(1, s[1]) + s.GetAt(2); }, "bc"},
    {"set at", [] { CString s("abc"); s.SetAt(0, 'x'); return S(s); }, "xbc"},
};

class CStringTable : public ::testing::TestWithParam<Case> {};

// The name is printed on failure because the compared values alone, such as "ab", occur in several
// cases.
TEST_P(CStringTable, GivesTheExpectedText) { EXPECT_EQ(GetParam().run(), GetParam().expected) << GetParam().name; }

// The last argument names the tests. GoogleTest accepts only letters, digits and underscores
// there, so "find char from" becomes "find_char_from".
INSTANTIATE_TEST_SUITE_P(Cases, CStringTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(CString, TokenizeWalksTokensAndEndsWithMinusOne) {
  const CString text(",a,,b，c,");
  std::vector<std::string> tokens;
  int pos = 0;
  // The end shows in pos, not in the token, so pos is tested after each call and before the token
  // is stored. Runs of separators give no empty tokens, and the three-byte "，" counts as one
  // separator.
  for (CString t = text.Tokenize(",，", pos); pos != -1; t = text.Tokenize(",，", pos)) tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CString, ComparisonsAndConversion) {
  const CString a("abc");
  EXPECT_TRUE(a == "abc");
  // With the literal on the left a member operator of CString cannot serve, so this checks the
  // free one.
  EXPECT_TRUE("abc" == a);
  EXPECT_TRUE(a != CString("abd"));
  EXPECT_TRUE(a < "abd");
  EXPECT_TRUE(CString("b") > a);
  EXPECT_STREQ(static_cast<LPCTSTR>(a), "abc");
  EXPECT_TRUE(CString().IsEmpty());
}

TEST(CString, IndexOutOfRangeIsRefused) {
  CString s("ab");
  try {
    // Two characters have the indexes 0 and 1; the position just behind the last one is already
    // refused.
    s.GetAt(2);
    FAIL() << "no exception";
  } catch (CInvalidArgException* e) {
    // The exception is thrown as a pointer, and whoever catches it must release it through Delete.
    e->Delete();
  }
}

TEST(CStringArray, GrowsInsertsAndRemoves) {
  CStringArray a;
  EXPECT_EQ(a.Add("b"), 0);
  EXPECT_EQ(a.Add(CString("d")), 1);
  a.InsertAt(0, "a");
  // Inserts two copies, which makes the array a, b, c, c, d; removing two from index 2 below
  // leaves a, b, d.
  a.InsertAt(2, "c", 2);
  ASSERT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[0], "a");
  EXPECT_EQ(a[2], "c");
  EXPECT_EQ(a[4], "d");
  a.RemoveAt(2, 2);
  EXPECT_EQ(a.GetCount(), 3);
  EXPECT_EQ(a.GetAt(2), "d");
  a.SetAt(1, "B");
  a[2] = "D";
  CStringArray b;
  b.Add("x");
  // Append returns the index of the first element it added, here 1 behind "x", and b becomes x, a,
  // B, D.
  EXPECT_EQ(b.Append(a), 1);
  EXPECT_EQ(b.GetSize(), 4);
  EXPECT_EQ(b[3], "D");
  a.Copy(b);
  EXPECT_EQ(a.GetSize(), 4);
  a.SetSize(6);
  EXPECT_EQ(a[5], "");
  // Writes past the end of six elements: the array grows to eight, so the last index is 7.
  a.SetAtGrow(7, "z");
  EXPECT_EQ(a.GetUpperBound(), 7);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}

TEST(CStringArray, OutOfRangeIsRefusedAndLosesNothing) {
  CStringArray a;
  a.Add("only");
  // The lambdas have three different types, so they are wrapped in std::function to share one
  // list. They try an index equal to the size, a count that runs past the end, and a negative
  // index.
  for (auto attempt : {std::function<void()>([&] { a.GetAt(1); }), std::function<void()>([&] { a.RemoveAt(0, 2); }),
                       std::function<void()>([&] { a.SetAt(-1, "x"); })}) {
    try {
      attempt();
      ADD_FAILURE() << "no exception";
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
  // RemoveAt(0, 2) had one element within its range and must not have removed even that before
  // refusing.
  ASSERT_EQ(a.GetSize(), 1);
  EXPECT_EQ(a[0], "only");
}

}  // namespace

}  // namespace cstring_test
