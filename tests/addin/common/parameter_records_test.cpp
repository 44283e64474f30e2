// The parameter settings file's reader and writer: what is written reads back the same,
// what could not read back is refused with nothing written, and a write that fails says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/parameter_file.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "support/session_fixture.h"

namespace parameter_records_test {

namespace {

using Records = std::vector<ParameterRecord>;

// The order of the records counts too, since the file is a list of lines and has to come back in
// the same sequence.
bool Same(const Records& a, const Records& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].value != b[i].value) return false;
  return true;
}

// Puts names and values in brackets for failure messages, so that empty values and stray blanks
// can be seen.
std::string Describe(const Records& records) {
  std::string text;
  for (const auto& r : records) text += "[" + r.name.str() + "=" + r.value.str() + "]";
  return text;
}

class ParameterRecords : public testing_support::SessionTest {
 protected:
  // Gives the path with backslashes, the form the tested code is handed, while the temporary
  // folder's own calls use forward slashes.
  CString Path(const std::string& relative = "Parameter.txt") const {
    CString path(dir_.Path(relative));
    path.Replace('/', '\\');
    return path;
  }
  testing_support::TempDir dir_;
};

TEST_F(ParameterRecords, TheWriterWritesOneLinePerRecordAndAnEmptyValueAsADash) {
  // The empty value and the literal "-" give the same text, so the two cannot be told apart once
  // written.
  const Records records = {{"MATERIAL", "P20"}, {"HARDNESS", ""}, {"模具标准", "GB/T12555"}, {"SUPPLIER", "-"}};
  EXPECT_EQ(FormatParameterRecords(records),
            "# MATERIAL P20\r\n# HARDNESS -\r\n# 模具标准 GB/T12555\r\n# SUPPLIER -\r\n");
  EXPECT_EQ(FormatParameterRecords({}), "");
}

TEST_F(ParameterRecords, WhatIsWrittenReadsBackTheSame) {
  // All three tables go to the same file, so each write must replace the one before completely;
  // the empty table comes last to show that nothing of the earlier ones is left.
  const Records tables[] = {
      {{"MATERIAL", "P20"}, {"HEAT_TREATMENT", "淬火"}, {"MOLD_STANDARD", "GB/T12555-2006"}},
      {{"HARDNESS", ""}, {"X", "1.5"}},
      {},
  };
  for (const Records& table : tables) {
    ASSERT_TRUE(WriteParameterFile(Path(), table)) << Describe(table);
    Records expected = table;
    // An empty value is written as a dash and read back as that dash, so the expected table is
    // changed before comparing.
    for (auto& r : expected)
      if (r.value.IsEmpty()) r.value = kNoParameterValue;
    const Records read = ParseParameterRecords(ReadFileAll(Path()));
    EXPECT_TRUE(Same(read, expected)) << Describe(table) << " read back as " << Describe(read);
  }
  EXPECT_EQ(dir_.ReadFile("Parameter.txt"), "");  // the last table had no rows
}

TEST_F(ParameterRecords, ARecordThatWouldNotReadBackIsRefusedAndNothingIsWritten) {
  const ParameterRecord bad[] = {
      {"MATERIAL", "P20 steel"}, {"MATERIAL", "#1"},     {"MATERIAL", "a^b"}, {"MATERIAL", "a\tb"},
      {"MATERIAL", "a\r\nb"},    {"MAT ERIAL", "P20"},   {"MAT#", "P20"},     {"", "P20"},
  };
  // Known content that has to survive every refused write.
  dir_.WriteFile("Parameter.txt", "# OLD -\r\n");
  for (const ParameterRecord& record : bad) {
    EXPECT_FALSE(ParameterRecordProblem(record).IsEmpty()) << record.name.str() << "=" << record.value.str();
    // A good record stands in front of the bad one, so a writer that checked records only as it
    // wrote them would already have replaced the old file.
    EXPECT_FALSE(WriteParameterFile(Path(), {{"GOOD", "1"}, record}));
    EXPECT_EQ(dir_.ReadFile("Parameter.txt"), "# OLD -\r\n");
  }
  EXPECT_TRUE(ParameterRecordProblem({"GOOD", ""}).IsEmpty());
  EXPECT_TRUE(ParameterRecordProblem({"GOOD", "-"}).IsEmpty());
}

TEST_F(ParameterRecords, AFileThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(WriteParameterFile(Path("no/such/folder/Parameter.txt"), {{"A", "1"}}));
  // Writing a file inside it creates the folder "taken", whose name then cannot be opened as a
  // file.
  dir_.WriteFile("taken/.keep", "");
  EXPECT_FALSE(WriteParameterFile(Path("taken"), {{"A", "1"}}));  // a folder of that name
}

TEST_F(ParameterRecords, TheReaderTakesOneRecordPerHashFromTheTop) {
  // An empty path yields no text, and no text yields no records instead of an error.
  const Records read = ParseParameterRecords(ReadFileAll(CString()));
  EXPECT_TRUE(read.empty());
  // Several blanks between name and value count as one gap. Two "#" give two records, the second
  // repeating its name as the value, and the line of notes is not read.
  dir_.WriteFile("Parameter.txt", "# A   1\r\n# B\r\nnotes\r\n");
  EXPECT_TRUE(Same(ParseParameterRecords(ReadFileAll(Path())), {{"A", "1"}, {"B", "B"}}));
}

// The table a designer saves is what every part then receives.
TEST_F(ParameterRecords, ASavedTableIsAppliedToAPart) {
  CString saved_root = AddInRootFolder;
  AddInRootFolder = CString(dir_.path() + "/");
  AddInRootFolder.Replace('/', '\\');
  // Creates the text folder beforehand, because the writer fails when the folder of its file does
  // not exist.
  dir_.WriteFile("text/.keep", "");
  WriteModel("insert.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "insert",
    "parameters": [{"name": "MATERIAL", "type": "string", "value": "NAK80"},
                   {"name": "HARDNESS", "type": "real", "value": 1.0}]})");
  ProMdl part = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"insert.prt", PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
  // One record for each way a value can arrive: the empty one is saved as "-" and changes nothing,
  // "52" meets a parameter of type real, and SUPPLIER does not exist on the part yet.
  ASSERT_TRUE(WriteParameterFile(AddInRootFolder + kParameterFileName,
                                 {{"MATERIAL", ""}, {"HARDNESS", "52"}, {"SUPPLIER", "龙记"}}));
  EXPECT_EQ(ApplyParameterFile(part), 0);
  ProModelitem item;
  ProMdlToModelitem(part, &item);
  EXPECT_EQ(GetParamValue("MATERIAL", &item), "NAK80");  // "-": the part's value stays
  EXPECT_EQ(GetParamValue("HARDNESS", &item), "52.00");  // converted to the parameter's type
  EXPECT_EQ(GetParamValue("SUPPLIER", &item), "龙记");
  AddInRootFolder = saved_root;
}

}  // namespace

}  // namespace parameter_records_test
