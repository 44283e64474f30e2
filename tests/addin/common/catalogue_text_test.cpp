#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "support/temp_dir.h"

namespace catalogue_text_test {

namespace {

using testing_support::TempDir;

// A file as the designer's installation holds it, read through the file layer's "\" paths.
class CatalogueFile : public ::testing::Test {
 protected:
  CString Read(const std::string& bytes) {
    folder_.WriteFile("data/cat.txt", bytes);
    return ReadFileAll(CString(folder_.path() + "\\data\\cat.txt"));
  }
  TempDir folder_;
};

TEST_F(CatalogueFile, EveryLineIsFollowedByACaret) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"a b\nc d", "a b^c d^"},
      {"x\n\ny z\n", "x^^y z^"},
      {"a b\r\nc d\r\n", "a b^c d^"},
      {"abc", "abc^"},
      {"\n", "^"},
      {"", ""},
      {"12 \xe5\xa4\xa7\xe6\xb0\xb4\xe5\x8f\xa3\r\n", "12 大水口^"},
      // A file of the original installation in GBK reads as UTF-8.
      {"12 \xb4\xf3\xcb\xae\xbf\xda\r\n", "12 大水口^"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes), c.text) << c.bytes;
}

TEST_F(CatalogueFile, AMissingFileReadsAsAnEmptyText) {
  EXPECT_EQ(ReadFileAll(CString(folder_.path() + "\\missing.txt")), "");
  EXPECT_EQ(ReadFileAll(CString(folder_.path())), "");  // a folder is not a file
}

TEST_F(CatalogueFile, FoldersAreFoundWithoutRegardToLetterCase) {
  folder_.WriteFile("Screw/data.txt", "1 2\n");
  EXPECT_EQ(ReadFileAll(CString(folder_.path() + "\\screw\\DATA.txt")), "1 2^");
}

TEST(GetItem, PicksAFieldOfALine) {
  struct Case {
    const char* text;
    int line;
    int field;
    const char* item;
  } cases[] = {
      {"a b^c d^", 2, 2, "d"},
      {"a b^c d^", 3, 1, ""},   // past the last line: the empty rest after the final "^"
      {"a b^c d^", 9, 1, ""},
      {"a b^c d^", 1, 5, "b"},  // past the last field: the last field again
      {"x^^y z^", 2, 1, ""},
      {"x^^y z^", 3, 2, "z"},
      {"p q", 7, 2, "q"},       // no "^": one line for every line number
      {"  12.5   M8\t ^", 1, 1, "12.5"},
      {"  12.5   M8\t ^", 1, 2, "M8"},
      {"  12.5   M8\t ^", 1, 3, ""},
      {"a\tb c^", 1, 1, "a\tb"},  // a tab does not separate
      {"a\tb c^", 1, 2, "c"},
      {"a b^c d^", 0, 0, "a"},  // 0 acts as 1
      {"a b^c d^", -3, -1, "a"},
      {"a b ^", 1, 3, ""},       // a line ending in a blank: nothing past its last field
      {"", 1, 1, ""},
      {"大水口 细水口^热流道^", 1, 2, "细水口"},
      {"a \tb^", 1, 2, "b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetItem(c.text, c.line, c.field), c.item) << c.text << " line " << c.line << " field " << c.field;
}

TEST(GetItem, ReadsAnEmptyValueOfAPerLineFileAsTheFirstWordOfItsDescription) {
  CString text = "1  First value^2  Second^  Location of the No.1 Hot Runner Guide Pin in X direction^";
  EXPECT_EQ(GetItem(text, 2, 1), "2");
  EXPECT_EQ(GetItem(text, 3, 1), "Location");
}

TEST(CountItems, CountsTheFieldsALineReallyHolds) {
  CString text = "M4 M5 M6 M8^1 2^^ a  b   c ^p^";
  EXPECT_EQ(CountItems(text, 1), 4);
  EXPECT_EQ(CountItems(text, 2), 2);
  EXPECT_EQ(CountItems(text, 3), 0);
  EXPECT_EQ(CountItems(text, 4), 3);
  EXPECT_EQ(CountItems(text, 5), 1);
  EXPECT_EQ(CountItems(text, 6), 0);  // past the last line
  EXPECT_EQ(CountItems("a\tb c", 3), 2);
}

TEST(CountSubString, CountsNonOverlappingOccurrences) {
  EXPECT_EQ(CountSubString("#1^#2^#3^", "#"), 3);
  EXPECT_EQ(CountSubString("aaaa", "aa"), 2);
  EXPECT_EQ(CountSubString("aaa", "aa"), 1);
  EXPECT_EQ(CountSubString("", "#"), 0);
  EXPECT_EQ(CountSubString("abc", ""), 0);
  EXPECT_EQ(CountSubString("a b  c", " "), 3);
}

TEST(GetSubstring, CutsByBytePosition) {
  EXPECT_EQ(GetSubstring("ab12cd", 2, 2), "12");
  EXPECT_EQ(GetSubstring("abc", 5, 1), "");
  EXPECT_EQ(GetSubstring("abc", 3, 1), "");
  EXPECT_EQ(GetSubstring("abc", -2, 2), "ab");
  EXPECT_EQ(GetSubstring("abc", 1, 0), "");
  EXPECT_EQ(GetSubstring("abc", 1, -4), "");
  EXPECT_EQ(GetSubstring("abc", 1, 99), "bc");
  EXPECT_EQ(GetSubstring("大x", 3, 1), "x");  // a Chinese character is three UTF-8 bytes
}

TEST(ParseIdPath, FillsTheArrayWithTheFieldsAndRepeatsTheLast) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> values;
  } cases[] = {
      {"12_40", 3, {12, 40, 40}},
      {"7", 1, {7}},
      {"12_40_7", 2, {12, 40}},
      {"3__9", 3, {3, 0, 9}},
      {"x_5y", 2, {0, 5}},
      {"12_", 3, {12, 0, 0}},
      {"99999999999_-4", 2, {2147483647, -4}},
  };
  for (const Case& c : cases) {
    std::vector<int> values(static_cast<size_t>(c.count), -1);
    EXPECT_EQ(ParseIdPath(c.text, c.count, values.data()), 0);
    EXPECT_EQ(values, c.values) << c.text;
  }
  // The callers' form "3_12_40_7": the count first, then the rest.
  CString entry = "3_12_40_7";
  int ids[3] = {};
  ParseIdPath(GetSubstring(entry, 2, entry.GetLength()), atoi(GetSubstring(entry, 0, 1)), ids);
  EXPECT_EQ(ids[0], 12);
  EXPECT_EQ(ids[2], 7);
  EXPECT_NE(ParseIdPath("1_2", 2, nullptr), 0);
}

}  // namespace

}  // namespace catalogue_text_test
