// Fixed-width record files: a field by record, offset and width, ended by a NUL, without
// trailing white space, and what a file that ends early holds of it.
#include <gtest/gtest.h>

#include <string>

#include "common/record_file.h"

namespace {

std::string Record(const std::string& value, const std::string& rest = "") {
  std::string r = value;
  r.resize(20, ' ');
  r += rest;
  r.resize(50, ' ');
  return r;
}

TEST(RecordFile, FieldsByRecordOffsetAndWidth) {
  FixedWidthRecords file;
  const std::string text = Record("header") + Record("12.5", "guide bush") + Record("  7") +
                           Record(std::string("8\0junk", 6)) + Record("123456789012345678901") +
                           Record("a\t \r\n") + std::string("99  ", 4);
  file.Take(text);
  struct Case {
    int record, offset, width;
    const char* text;
    bool held;
  };
  const Case cases[] = {
      {1, 0, 20, "12.5", true},          // blanks after the value are not part of it
      {1, 20, 30, "guide bush", true},   // a field at an offset of the record
      {2, 0, 20, "  7", true},           // leading blanks stay
      {3, 0, 20, "8", true},             // a NUL ends the text
      {4, 0, 20, "12345678901234567890", true},  // the field's width, never more
      {5, 0, 20, "a", true},             // tabs and line ends are trailing white space too
      {6, 0, 20, "99", false},           // a record the file holds only part of
      {7, 0, 20, "", false},             // past the end
      {1, 40, 20, "", false},            // a field that leaves its record
      {-1, 0, 20, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(file.Field(c.record, c.offset, c.width).str(), c.text);
    EXPECT_EQ(file.Holds(c.record, c.offset, c.width), c.held);
  }
}

TEST(RecordFile, RecordsOfOtherSizesAndAMissingFile) {
  FixedWidthRecords file(100);
  file.Take(std::string(150, ' ') + "value");
  EXPECT_EQ(file.Field(1, 50, 20), "value");
  EXPECT_FALSE(file.Holds(1, 50, 20));
  EXPECT_FALSE(file.Read("/no/such/folder/file.txt"));
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_EQ(file.Field(1, 50, 20), "");
}

}  // namespace
