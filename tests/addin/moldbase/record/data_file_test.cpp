#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace data_file_test {

namespace {

using moldbase_testing::RecordTest;

std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, at - start));
    start = at + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last CR LF";
  return lines;
}

class DataFile : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    File("moldbase/UserDFMoldBase/客户A/.keep", "");
  }
  CString Root() const { return SavedMoldBaseRoot(); }
  std::string Saved(const std::string& relative) const { return root().ReadFile("moldbase/UserDFMoldBase/" + relative); }
  bool IsSaved(const std::string& relative) const { return root().Exists("moldbase/UserDFMoldBase/" + relative); }
  std::vector<win32::FolderEntry> Listing(const std::string& relative) const {
    return win32::ListFolder(root().Path(relative), "*");
  }
};

TEST_F(DataFile, WritesOneLinePerFieldWithItsDescription) {
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.MBTYPE = "大水口";
  MoldBaseRecord.GPSUPPLIER.Empty();
  ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("out.txt")), PRO_TK_NO_ERROR);
  const std::vector<std::string> lines = SplitCrLf(root().ReadFile("out.txt"));
  ASSERT_EQ(lines.size(), 335u);
  EXPECT_EQ(lines[0], "大水口  Mold Gates type");
  EXPECT_EQ(lines[2], "  Guide component supplier");  // an empty value: the separator and the description
  EXPECT_EQ(lines[166], "v167 Location of No14 Cavity Screw in Y direction");
  EXPECT_EQ(lines[311], "v312 Moldbase Type");
  EXPECT_EQ(lines[334], "v335  Location of the No.4 Hot Runner Guide Pin in Y direction");
}

// Saving and loading gives every field its value back: empty values, values with blanks
// inside (read up to their description, not to the first blank), leading blanks dropped.
TEST_F(DataFile, RoundTripKeepsEveryValue) {
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.MBTYPE = "简化型细水口";
  MoldBaseRecord.MBSUPPLIER.Empty();
  MoldBaseRecord.MOLDBASETYPE = "HAI 2";            // line 312, one-blank separator
  MoldBaseRecord.CVSCREWY14 = "-40";                // line 167
  MoldBaseRecord.SBLAYOUT = "纵向 布置";
  MoldBaseRecord.HRGPY4 = "  12";
  MoldBaseRecordType written = MoldBaseRecord;
  ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("rt.txt")), PRO_TK_NO_ERROR);

  MoldBaseRecord.Clear();
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) MoldBaseRecord.Field(line) = "stale";
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("rt.txt")), PRO_TK_NO_ERROR);
  written.HRGPY4 = "12";
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_EQ(MoldBaseRecord.Field(line), written.Field(line)) << MoldBaseField(line).name;
}

TEST_F(DataFile, ReadsFilesOfOtherLengthsAndSeparators) {
  // Two blanks on every line (lines 167 and 312 included) load the same values.
  std::string text;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    text += "w" + std::to_string(line) + "  " + MoldBaseField(line).description + "\r\n";
  text += "extra  line 336\r\n";  // lines after 335 are ignored
  File("long.txt", text);
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("long.txt")), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.CVSCREWY14, "w167");
  EXPECT_EQ(MoldBaseRecord.MOLDBASETYPE, "w312");
  EXPECT_EQ(MoldBaseRecord.HRGPY4, "w335");

  // A line that does not end with its description gives its first word; a line of blanks
  // and the description an empty value.
  text = "大水口  Mold Gates type\r\nLKM  something else\r\n   Guide component supplier\r\n";
  for (int line = 4; line <= kMoldBaseFieldCount; ++line) text += "  " + std::string(MoldBaseField(line).description) + "\r\n";
  File("odd.txt", text);
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("odd.txt")), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.MBTYPE, "大水口");
  EXPECT_EQ(MoldBaseRecord.MBSUPPLIER, "LKM");
  EXPECT_EQ(MoldBaseRecord.GPSUPPLIER, "");
  for (int line = 4; line <= kMoldBaseFieldCount; ++line) EXPECT_TRUE(MoldBaseRecord.Field(line).IsEmpty()) << line;
}

// A damaged file is no mold base: one cut short (the default file cut in half, a copy
// stopped by a full disk) lacks its last fields, and a size that is a number but no finite
// one would be read as 0. Either is refused, naming the first bad field, and the record
// keeps every value it had; names that only begin like such a number are texts.
TEST_F(DataFile, ADamagedFileIsRefusedByItsFirstBadFieldAndChangesNothing) {
  std::string whole;
  ASSERT_TRUE(win32::ReadFileBytes(testing_support::InstallDir() + "/moldbase/moldbase_info/moldbase_info.txt", whole));
  ASSERT_FALSE(whole.empty());
  auto with = [&](int line, const std::string& value) {
    std::vector<std::string> lines = SplitCrLf(whole);
    lines[line - 1] = value + "  " + MoldBaseField(line).description;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  };
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {whole.substr(0, whole.size() / 2), "第 173 行 CVSCREWY17：文件中没有这一行"},
      {whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2), "第 335 行 HRGPY4：文件中没有这一行"},
      {with(4, "nan"), "第 4 行 MBWIDTH：“nan”不是有限的数值"},
      {with(5, "inf"), "第 5 行 MBLENGTH：“inf”不是有限的数值"},
      {with(6, "-1e999"), "第 6 行 THICKNESS_A：“-1e999”不是有限的数值"},
  };
  for (const auto& c : cases) {
    FillDistinct(MoldBaseRecord);
    const MoldBaseRecordType before = MoldBaseRecord;
    File("damaged.txt", c.text);
    CString fault;
    EXPECT_EQ(LoadMoldBaseDataFile(SystemPath("damaged.txt"), &fault), PRO_TK_BAD_INPUTS) << c.fault;
    EXPECT_EQ(fault, c.fault);
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) EXPECT_EQ(MoldBaseRecord.Field(line), before.Field(line));
  }
  File("named.txt", with(2, "infrared"));
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("named.txt")), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.MBSUPPLIER, "infrared");
}

TEST_F(DataFile, AMissingOrEmptyFileChangesNothing) {
  FillDistinct(MoldBaseRecord);
  const MoldBaseRecordType before = MoldBaseRecord;
  File("empty.txt", "");
  EXPECT_EQ(LoadMoldBaseDataFile(SystemPath("empty.txt")), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(LoadMoldBaseDataFile(SystemPath("missing.txt")), PRO_TK_E_NOT_FOUND);
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) EXPECT_EQ(MoldBaseRecord.Field(line), before.Field(line));
}

// A value holding a line end or "^" would move every later value to another field; a first
// value that begins with a byte-order mark would be taken for the file's own mark and lost
// on the next load; a byte that is not UTF-8 would make the whole file read as GBK.
TEST_F(DataFile, AValueTheFormatCannotHoldIsNotWritten) {
  for (const char* value : {"a^b", "a\r\nb", "a\nb", "\xEF\xBB\xBF", "\xEF\xBB\xBF大水口", "a\xFF" "b"}) {
    MoldBaseRecord.Clear();
    MoldBaseRecord.Field(1) = value;
    EXPECT_EQ(WriteMoldBaseDataFile(SystemPath("bad.txt")), PRO_TK_BAD_INPUTS) << value;
    EXPECT_FALSE(root().Exists("bad.txt"));
    MoldBaseRecord.Clear();
    MoldBaseRecord.POCKETX1 = value;
    EXPECT_EQ(WriteMoldBaseDataFile(SystemPath("bad.txt")), PRO_TK_BAD_INPUTS) << value;
    EXPECT_FALSE(root().Exists("bad.txt"));
  }
  // The file that showed it: a first line of a vertical tab and the mark, read as the value
  // U+FEFF, which must not be saved only to vanish.
  std::string bom = "\x0b\xEF\xBB\xBF\r\n";
  for (int line = 2; line <= kMoldBaseFieldCount; ++line) bom += "  " + std::string(MoldBaseField(line).description) + "\r\n";
  File("bom.txt", bom);
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("bom.txt")), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.Field(1), "\xEF\xBB\xBF");
  EXPECT_EQ(WriteMoldBaseDataFile(SystemPath("bad.txt")), PRO_TK_BAD_INPUTS);
  // The mark inside a value, not at its start, is kept as any character is.
  MoldBaseRecord.Clear();
  MoldBaseRecord.Field(1) = "a\xEF\xBB\xBF";
  ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("inside.txt")), PRO_TK_NO_ERROR);
  MoldBaseRecord.Clear();
  ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("inside.txt")), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.Field(1), "a\xEF\xBB\xBF");
  MoldBaseRecord.Clear();
  EXPECT_EQ(WriteMoldBaseDataFile(SystemPath("no_such_folder/x.txt")), PRO_TK_CANT_WRITE);
  EXPECT_FALSE(root().Exists("no_such_folder"));
}

TEST_F(DataFile, SaveWritesTheNamedFileInTheChosenFolder) {
  FillDistinct(MoldBaseRecord);
  EXPECT_TRUE(SaveMoldBaseData(Root(), "CI2530"));
  EXPECT_TRUE(SaveMoldBaseData(Root() + "\\客户A", "AI2025"));
  EXPECT_EQ(Saved("CI2530.txt"), MoldBaseDataFileText(MoldBaseRecord).str());
  EXPECT_TRUE(IsSaved("客户A/AI2025.txt"));
  MoldBaseRecord.MBTYPE = "热流道";  // saving again replaces the file
  EXPECT_TRUE(SaveMoldBaseData(Root(), "CI2530"));
  EXPECT_EQ(Saved("CI2530.txt").substr(0, 9), "热流道");
  EXPECT_TRUE(MessageBoxes().empty());
}

// A typed name is one path component; a folder is the saved-files root or below it.
TEST_F(DataFile, SaveRefusesNamesAndFoldersThatLeaveTheRoot) {
  struct Case {
    CString folder;
    const char* name;
    const char* message;
  } cases[] = {
      {Root(), "", kNoModelNameMessage},
      {Root(), "..\\..\\escape", kBadModelNameMessage},
      {Root(), "a/b", kBadModelNameMessage},
      {Root(), "..", kBadModelNameMessage},
      {Root(), "c:x", kBadModelNameMessage},
      {Root() + "\\..", "escape", kFolderOutsideMessage},
      {Root() + "\\客户A\\..\\..", "escape", kFolderOutsideMessage},
      {AddInRootFolder + "moldbase", "escape", kFolderOutsideMessage},
      {Root() + "x", "escape", kFolderOutsideMessage},
      {CString(), "escape", kFolderOutsideMessage},
  };
  FillDistinct(MoldBaseRecord);
  const size_t installed = Listing("moldbase").size();
  for (const Case& c : cases) {
    session().journal().Clear();
    EXPECT_FALSE(SaveMoldBaseData(c.folder, c.name)) << c.folder.str() << " " << c.name;
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.name;
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
  }
  EXPECT_EQ(Listing("moldbase").size(), installed);
  EXPECT_EQ(Listing("moldbase/UserDFMoldBase").size(), 1u);  // only 客户A
  EXPECT_FALSE(root().Exists("escape.txt"));
}

TEST_F(DataFile, AFailedSaveSaysSoAndAnUnsavableValueIsNamed) {
  FillDistinct(MoldBaseRecord);
  EXPECT_FALSE(SaveMoldBaseData(Root() + "\\不存在", "CI2530"));  // a folder that is not there
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find(kSaveFailedMessage), std::string::npos);

  session().journal().Clear();
  MoldBaseRecord.DIA_GPIN = "20^";
  EXPECT_FALSE(SaveMoldBaseData(Root(), "CI2530"));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find("DIA_GPIN"), std::string::npos);
  EXPECT_FALSE(IsSaved("CI2530.txt"));
}

TEST_F(DataFile, NewFoldersAreMadeBelowTheChosenFolderOnly) {
  EXPECT_TRUE(CreateMoldBaseFolder(Root(), "客户B"));
  EXPECT_TRUE(CreateMoldBaseFolder(Root() + "\\客户B", "2024"));
  EXPECT_TRUE(win32::DirectoryExists(root().Path("moldbase/UserDFMoldBase/客户B/2024")));
  EXPECT_TRUE(MessageBoxes().empty());

  struct Case {
    CString parent;
    const char* name;
    const char* message;
  } cases[] = {
      {Root(), "", kNoFolderNameMessage},
      {Root(), "..", kBadFolderNameMessage},
      {Root(), "a\\b", kBadFolderNameMessage},
      {Root() + "\\..", "x", kFolderOutsideMessage},
      {Root(), "客户B", kFolderNotCreatedMessage},  // exists already
  };
  for (const Case& c : cases) {
    session().journal().Clear();
    EXPECT_FALSE(CreateMoldBaseFolder(c.parent, c.name)) << c.name;
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
  }
  EXPECT_FALSE(root().Exists("moldbase/x"));
}

// The load choice names the file as it is on disk (the tree keeps that name beside the
// text it shows), and only a file that is there inside the saved-files root.
TEST_F(DataFile, TheLoadChoiceTakesAnExistingFileOfTheRoot) {
  File("moldbase/UserDFMoldBase/客户A/CI~2530.txt", "x");
  File("moldbase/UserDFMoldBase/客户A/folder.txt/.keep", "");
  File("moldbase/outside.txt", "x");
  struct Case {
    CString folder;
    const char* file;
    const char* message;
  } cases[] = {
      {Root(), "", kNoModelChosenMessage},
      {Root(), "..\\outside.txt", kBadModelNameMessage},
      {Root(), "客户A/CI~2530.txt", kBadModelNameMessage},
      {Root() + "\\..", "outside.txt", kFolderOutsideMessage},
      {Root() + "\\客户A", "CI~2531.txt", kModelFileMissingMessage},
      {Root() + "\\客户A", "folder.txt", kModelFileMissingMessage},  // a folder is no data file
  };
  for (const Case& c : cases) {
    session().journal().Clear();
    MoldBaseLoadPath = "before";
    EXPECT_FALSE(ChooseMoldBaseToLoad(c.folder, c.file)) << c.file;
    EXPECT_EQ(MoldBaseLoadPath, "before");
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.file;
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
  }

  session().journal().Clear();
  EXPECT_TRUE(ChooseMoldBaseToLoad(Root() + "\\客户A", "CI~2530.txt"));
  EXPECT_EQ(MoldBaseLoadPath, Root() + "\\客户A\\CI~2530.txt");
  EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace

}  // namespace data_file_test
