// Fixed-width record files: a field by record, offset and width, ended by a NUL, without
// trailing white space, and what a file that ends early holds of it.
#include <gtest/gtest.h>

#include <string>

#include "common/record_file.h"
#include "support/temp_dir.h"
#include "win32/encoding.h"

namespace record_file_test {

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

namespace {

std::string Gbk(const std::string& utf8) { return win32::Utf8ToGbk(utf8); }

TEST(RecordFileWriter, FieldsAreWrittenInTheFilesOwnEncoding) {
  FixedWidthRecords utf8;
  utf8.Take(Record("25.5", " 注释"));
  EXPECT_EQ(utf8.Encoding(), RecordEncoding::Utf8);
  FixedWidthRecords gbk;
  gbk.Take(Record("25.5", " " + Gbk("注释")));
  EXPECT_EQ(gbk.Encoding(), RecordEncoding::Gbk);
  EXPECT_EQ(gbk.Field(0, 21, 29).str(), "注释");
  // The file's encoding decides, field by field: GBK "示" is 0xCA 0xBE, which also makes
  // one UTF-8 character, and a GBK file's field of those bytes is "示" all the same.
  FixedWidthRecords mixed;
  mixed.Take(Record(Gbk("示"), " " + Gbk("注释")));
  ASSERT_EQ(mixed.Encoding(), RecordEncoding::Gbk);
  EXPECT_EQ(mixed.Field(0, 0, 20).str(), "示");

  struct Case {
    FixedWidthRecords* file;
    const char* text;
    int width;
    FieldWrite result;
    std::string bytes;  // the field afterwards
  };
  const std::string seven = "模具数据文件甲";  // 21 bytes of UTF-8, 14 of GBK
  const Case cases[] = {
      {&utf8, "30", 21, FieldWrite::Written, "30" + std::string(19, ' ')},
      {&utf8, seven.c_str(), 21, FieldWrite::Written, seven},
      {&utf8, "模具数据文件甲乙", 21, FieldWrite::TooLong, seven},  // 24 bytes: the field stays as it was
      {&gbk, "模具数据文件甲乙", 21, FieldWrite::Written, Gbk("模具数据文件甲乙") + std::string(5, ' ')},
      {&gbk, "模具数据文件甲乙丙丁戊", 21, FieldWrite::TooLong, Gbk("模具数据文件甲乙") + std::string(5, ' ')},
      {&gbk, "😀", 21, FieldWrite::NotEncodable, Gbk("模具数据文件甲乙") + std::string(5, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.file->SetField(0, 0, c.width, c.text), c.result);
    EXPECT_EQ(c.file->Bytes().substr(0, 21), c.bytes);
    EXPECT_EQ(c.file->Bytes().size(), 50u);
  }
  EXPECT_EQ(gbk.Field(0, 0, 21).str(), "模具数据文件甲乙");
  EXPECT_EQ(gbk.Encoding(), RecordEncoding::Gbk);
}

TEST(RecordFileWriter, WritingPastTheEndAndTheLargestFile) {
  FixedWidthRecords file;
  file.Take(Record("a") + Record("b") + "tail");
  EXPECT_EQ(file.RecordCount(), 2u);
  ASSERT_EQ(file.SetField(4, 0, 21, "x"), FieldWrite::Written);
  EXPECT_EQ(file.Bytes().size(), 221u);
  EXPECT_EQ(file.Bytes().substr(100, 4), "tail");                // a partial record stays
  EXPECT_EQ(file.Bytes().substr(104, 96), std::string(96, '\0'));  // the gap is NUL bytes
  EXPECT_EQ(file.Field(3, 0, 21).str(), "");
  EXPECT_EQ(file.SetField(0, 40, 20, "x"), FieldWrite::NotInRecord);
  EXPECT_EQ(file.SetField(-1, 0, 21, "x"), FieldWrite::NotInRecord);
  // The last record below 2 GiB, and the next one, refused before anything is allocated.
  EXPECT_TRUE(file.RecordFits(42949671));
  EXPECT_FALSE(file.RecordFits(42949672));
  EXPECT_EQ(file.SetField(42949672, 21, 28, "x"), FieldWrite::FileTooLarge);
  EXPECT_EQ(file.Bytes().size(), 221u);
}

TEST(RecordFileWriter, AWholeRecordOrNothing) {
  FixedWidthRecords file;
  file.Take(Record("a") + Record("b"));
  size_t refused = 9;
  EXPECT_EQ(file.SetFields(1, {{0, 21, "2"}, {21, 28, std::string(29, 'c').c_str()}, {49, 1, ""}}, &refused),
            FieldWrite::TooLong);
  EXPECT_EQ(refused, 1u);
  EXPECT_EQ(file.Bytes(), Record("a") + Record("b"));  // the data was not written either
  ASSERT_EQ(file.SetFields(1, {{0, 21, "2"}, {21, 28, "注"}, {49, 1, ""}}), FieldWrite::Written);
  EXPECT_EQ(file.Field(1, 21, 29).str(), "注");

  // A UTF-8 file whose character runs from record 0 into record 1 (a file written by hand):
  // record 1 would leave the first bytes of it behind, and record 0 the last ones.
  std::string across = Record("x");
  across.resize(49);
  across += "\xE6\xB3\xA8" + Record("y").substr(2);
  ASSERT_EQ(across.size(), 100u);
  file.Take(across);
  ASSERT_EQ(file.Encoding(), RecordEncoding::Utf8);
  EXPECT_EQ(file.SetFields(1, {{0, 21, "2"}, {21, 28, ""}, {49, 1, ""}}), FieldWrite::SplitsCharacter);
  EXPECT_EQ(file.SetFields(0, {{0, 21, "1"}, {21, 28, ""}, {49, 1, ""}}), FieldWrite::SplitsCharacter);
  EXPECT_EQ(file.Bytes(), across);
  // Inside the record a character across a field's edge is simply written over.
  file.Take(Record("ab") + Record("c"));
  std::string inner = Record("x");
  inner.replace(20, 3, "\xE6\xB3\xA8");
  file.Take(inner);
  EXPECT_EQ(file.SetFields(0, {{0, 21, "1"}, {21, 28, ""}, {49, 1, ""}}), FieldWrite::Written);
  EXPECT_TRUE(win32::IsValidUtf8(file.Bytes()));
}

TEST(RecordFileWriter, WriteReplacesTheWholeFile) {
  testing_support::TempDir dir;
  dir.WriteFile("r.txt", Record("1"));
  FixedWidthRecords file;
  ASSERT_TRUE(file.Read(dir.Path("r.txt").c_str()));
  ASSERT_EQ(file.SetField(1, 0, 21, "2"), FieldWrite::Written);
  ASSERT_TRUE(file.Write(dir.Path("r.txt").c_str()));
  EXPECT_EQ(dir.ReadFile("r.txt"), Record("1") + "2" + std::string(20, ' '));
  EXPECT_FALSE(file.Write(dir.Path("missing/r.txt").c_str()));
}

}  // namespace

}  // namespace record_file_test
