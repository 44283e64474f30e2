/*
 * Checks how the parameter settings file of the installation folder is applied to a part: missing
 * parameters are created, given values are written, and "-" leaves an existing value alone. The
 * fixture loads one part and one assembly and points the root folder global at a temporary folder,
 * restoring it afterwards. A test writes the file's text, applies it, and then reads the part both
 * through the toolkit calls and directly from the session, where the stored type can be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/parameter_file.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "host/session/session.h"
#include "support/session_fixture.h"

namespace parameter_file_test {

namespace {

// A part that already has MATERIAL (string) and WEIGHT (real), and an installation folder
// whose parameter settings file each test writes.
class ParameterFile : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    saved_root_ = AddInRootFolder;
    AddInRootFolder = CString(install_.path() + "\\");
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "plate",
      "parameters": [{"name": "MATERIAL", "type": "string", "value": "P20"},
                     {"name": "WEIGHT", "type": "real", "value": 1.5}]})");
    WriteModel("mold.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "mold"})");
    // A failed load ends the setup at once, as the tests use these handles without checking them.
    ASSERT_EQ(ProMdlRetrieve(L"plate.prt", PRO_MDL_PART, &part_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlRetrieve(L"mold.asm", PRO_MDL_ASSEMBLY, &assembly_), PRO_TK_NO_ERROR);
    ProMdlToModelitem(part_, &item_);
  }
  void TearDown() override {
    AddInRootFolder = saved_root_;
    SessionTest::TearDown();
  }
  void File(const std::string& bytes) { install_.WriteFile("text/Parameter.txt", bytes); }
  // Goes past the toolkit to the stored parameter and gives null when there is none, so a missing
  // parameter can be told from one with an empty value.
  const host::Parameter* Stored(const char* name) {
    return session().FindModel("PLATE", host::ModelType::Part)->FindParameter(name);
  }
  size_t ParameterCount() { return session().FindModel("PLATE", host::ModelType::Part)->parameters().size(); }

  testing_support::TempDir install_;
  CString saved_root_;
  ProMdl part_ = nullptr;
  ProMdl assembly_ = nullptr;
  ProModelitem item_{};
};

TEST_F(ParameterFile, CreatesMissingParametersAndWritesTheValuesGiven) {
  // One record for each case: "-" on an existing parameter, a value for a missing one, "-" for a
  // missing one, and a number for a parameter of type real.
  File("# MATERIAL -\r\n# MODELED_BY Li\r\n# MOLD_NO -\r\n# WEIGHT 2.75\r\n");
  EXPECT_EQ(ApplyParameterFile(part_), 0);
  EXPECT_EQ(GetParamValue("MATERIAL", &item_), "P20");  // "-": an existing value stays
  EXPECT_EQ(GetParamValue("MODELED_BY", &item_), "Li");
  ASSERT_NE(Stored("MOLD_NO"), nullptr);  // created empty
  EXPECT_EQ(Stored("MOLD_NO")->value.type, host::ParamType::String);
  EXPECT_EQ(GetParamValue("MOLD_NO", &item_), "");
  EXPECT_EQ(Stored("WEIGHT")->value.type, host::ParamType::Real);  // converted, type kept
  EXPECT_EQ(GetParamValue("WEIGHT", &item_), "2.75");
}

TEST_F(ParameterFile, RefusesWhatIsNotAPartAndAMissingOrEmptyFile) {
  EXPECT_EQ(ApplyParameterFile(part_), PRO_TK_BAD_INPUTS);  // no file yet
  File("");
  EXPECT_EQ(ApplyParameterFile(part_), PRO_TK_BAD_INPUTS);
  File("# MODELED_BY Li\r\n");
  EXPECT_EQ(ApplyParameterFile(assembly_), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ApplyParameterFile(nullptr), PRO_TK_BAD_INPUTS);
  // Still just MATERIAL and WEIGHT from the setup: none of the refused calls created anything, on
  // the assembly either.
  EXPECT_EQ(ParameterCount(), 2u);
  EXPECT_TRUE(session().FindModel("MOLD", host::ModelType::Assembly)->parameters().empty());
}

TEST_F(ParameterFile, ReadsOnlyTheRecordsAtTheTopOfTheFile) {
  // Lines after the records without "#" are not records; a blank line before the last
  // record shifts it out of reach.
  File("# A_ONE 1\r\n\r\n# B_TWO 2\r\nnotes about the file\r\n");
  EXPECT_EQ(ApplyParameterFile(part_), 0);
  EXPECT_EQ(GetParamValue("A_ONE", &item_), "1");
  EXPECT_EQ(Stored("B_TWO"), nullptr);
  // The two parameters the part came with, plus A_ONE.
  EXPECT_EQ(ParameterCount(), 3u);
}

TEST_F(ParameterFile, ARefusedValueDoesNotStopTheNextRecord) {
  // The percent sign is a forbidden symbol: MATERIAL keeps P20 and one message box appears, yet
  // the call still returns 0 and goes on to the next record.
  File("# MATERIAL 50%\r\n# MODELED_BY Wang\r\n");
  EXPECT_EQ(ApplyParameterFile(part_), 0);
  EXPECT_EQ(GetParamValue("MATERIAL", &item_), "P20");
  EXPECT_EQ(GetParamValue("MODELED_BY", &item_), "Wang");
  ASSERT_EQ(session().journal().CountOf(host::JournalKind::MessageBox), 1u);
  EXPECT_NE(session().journal().TextsOf(host::JournalKind::MessageBox)[0].find(kForbiddenSymbolMessage),
            std::string::npos);
}

TEST_F(ParameterFile, AValueWithABlankIsReadUpToTheBlank) {
  // The value ends at the first blank, so "Ming" is dropped and does not become a name or a value
  // of its own.
  File("# MODELED_BY Li Ming\r\n# ALONE\r\n");
  EXPECT_EQ(ApplyParameterFile(part_), 0);
  EXPECT_EQ(GetParamValue("MODELED_BY", &item_), "Li");
  // A record without a value reads its name as the value: that is why "-" is written.
  EXPECT_EQ(GetParamValue("ALONE", &item_), "ALONE");
}

}  // namespace

}  // namespace parameter_file_test
