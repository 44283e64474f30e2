/*
 * Checks how the project settings travel between the global ProjectSettings record and the
 * parameters on a model's feature 7, in both directions. The fixture saves the record, writes and
 * loads four models that carry different sets of these parameters, and fills the record with
 * values the models do not hold, so that a copy that did not happen is seen. Writes are checked on
 * the stored parameters of feature 7, reads on the record. The record is shared by the whole test
 * program, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "host/session/session.h"
#include "support/session_fixture.h"

namespace project_params_test {

namespace {

// The mold-base assembly carries all four project parameters on feature 7; a plate carries
// PARTPREFIX alone (one blank); a part without CUSTOMER; a part without feature 7.
class ProjectParams : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Taken before the first change to the record; TearDown puts this copy back, or the values set
    // below would leak into later tests.
    saved_ = ProjectSettings;
    // The model has a PARTPREFIX of its own as a decoy: reading or writing "MODEL_LEVEL" would
    // mean the wrong owner was used.
    WriteModel("abc_moldbase.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "abc_moldbase",
      "parameters": [{"name": "PARTPREFIX", "type": "string", "value": "MODEL_LEVEL"}],
      "features": [{"id": 1, "type": "datum_plane", "name": "ASM_RIGHT"},
        {"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "parameters": [
          {"name": "PROJECT", "type": "string", "value": "P-100"},
          {"name": "PARTPREFIX", "type": "string", "value": "ABC"},
          {"name": "DESIGNER", "type": "string", "value": "Li"},
          {"name": "CUSTOMER", "type": "string", "value": "QMV"}]}]})");
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "plate",
      "features": [{"id": 7, "type": "csys", "name": "CS", "parameters": [
          {"name": "PARTPREFIX", "type": "string", "value": " "}]}]})");
    // DESIGNER is absent here as well as CUSTOMER, so a write meets two missing parameters and two
    // present ones.
    WriteModel("pin.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "pin",
      "features": [{"id": 7, "type": "csys", "name": "CS", "parameters": [
          {"name": "PROJECT", "type": "string", "value": "P-7"},
          {"name": "PARTPREFIX", "type": "string", "value": "PIN"}]}]})");
    // With the decoy on the model and no feature 7, falling back to the model's own parameters
    // would be caught.
    WriteModel("bare.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "bare",
      "parameters": [{"name": "PARTPREFIX", "type": "string", "value": "MODEL_LEVEL"}],
      "features": [{"id": 1, "type": "first", "name": "F1"}]})");
    moldbase_ = Load("abc_moldbase.asm", PRO_MDL_ASSEMBLY);
    plate_ = Load("plate.prt", PRO_MDL_PART);
    pin_ = Load("pin.prt", PRO_MDL_PART);
    bare_ = Load("bare.prt", PRO_MDL_PART);
    ProjectSettings.ProjectName = "P-200";
    ProjectSettings.PartPrefix = "XYZ";
    ProjectSettings.Designer = "Wang";
    ProjectSettings.Customer = "common";
    ProjectSettings.NewPartPrefix = "NEW";
  }
  void TearDown() override {
    ProjectSettings = saved_;
    SessionTest::TearDown();
  }
  // An ASSERT cannot be used in a function that returns a value, so a failed retrieve is recorded
  // here and the test goes on.
  ProMdl Load(const char* file, ProMdlType type) {
    ProMdl model = nullptr;
    // Widens character by character, which is right for ASCII file names only.
    std::wstring wide(file, file + std::char_traits<char>::length(file));
    EXPECT_EQ(ProMdlRetrieve(wide.c_str(), type, &model), PRO_TK_NO_ERROR) << file;
    return model;
  }
  // Gives "<missing>" where the parameter does not exist, which keeps that apart from an empty
  // value. A model that is found must have a feature 7, so this is not for BARE.
  std::string OnFeature7(const char* model, const char* name) {
    host::Model* m = session().FindModelByName(model);
    const host::Parameter* p = m ? m->FindFeature(7)->FindParameter(name) : nullptr;
    return p ? p->value.text : "<missing>";
  }

  ProjectSettingsRecord saved_;
  ProMdl moldbase_ = nullptr, plate_ = nullptr, pin_ = nullptr, bare_ = nullptr;
};

TEST_F(ProjectParams, WritesTheFourSettingsOnFeature7) {
  // The flag picks the source of PARTPREFIX: false writes PartPrefix, true writes NewPartPrefix.
  EXPECT_EQ(WriteProjectParams(moldbase_, false), 0);
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "PROJECT"), "P-200");
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "PARTPREFIX"), "XYZ");
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "DESIGNER"), "Wang");
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "CUSTOMER"), "common");
  // The model's own parameter of the same name is not the project's.
  EXPECT_EQ(session().FindModelByName("ABC_MOLDBASE")->FindParameter("PARTPREFIX")->value.text, "MODEL_LEVEL");

  EXPECT_EQ(WriteProjectParams(moldbase_, true), 0);
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "PARTPREFIX"), "NEW");
  ProjectSettings.NewPartPrefix.Empty();  // handed over even when empty
  EXPECT_EQ(WriteProjectParams(moldbase_, true), 0);
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "PARTPREFIX"), "");
}

// The write is not all or nothing. PRO_TK_E_NOT_FOUND tells that something was missing, while
// PROJECT and PARTPREFIX have been changed all the same.
TEST_F(ProjectParams, SkipsWhatFeature7LacksAndCreatesNothing) {
  EXPECT_EQ(WriteProjectParams(pin_, false), PRO_TK_E_NOT_FOUND);  // DESIGNER and CUSTOMER are missing
  EXPECT_EQ(OnFeature7("PIN", "PROJECT"), "P-200");
  EXPECT_EQ(OnFeature7("PIN", "PARTPREFIX"), "XYZ");
  EXPECT_EQ(OnFeature7("PIN", "DESIGNER"), "<missing>");
  EXPECT_EQ(OnFeature7("PIN", "CUSTOMER"), "<missing>");
}

TEST_F(ProjectParams, AModelWithoutFeature7IsLeftAsItIs) {
  EXPECT_EQ(WriteProjectParams(bare_, false), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(WritePartPrefix(bare_, false), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(session().FindModelByName("BARE")->FindParameter("PARTPREFIX")->value.text, "MODEL_LEVEL");
  EXPECT_EQ(ReadProjectParams(bare_), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ReadPartPrefix(bare_), PRO_TK_E_NOT_FOUND);
  // A failed read must leave the record alone. Emptying it first would lose the settings of the
  // project in work.
  EXPECT_EQ(ProjectSettings.ProjectName, "P-200");
  EXPECT_EQ(ProjectSettings.PartPrefix, "XYZ");
  EXPECT_EQ(ProjectSettings.Customer, "common");
  EXPECT_EQ(ReadPartPrefix(nullptr), PRO_TK_E_NOT_FOUND);
}

TEST_F(ProjectParams, ReadsTheFourSettingsBack) {
  // Matches the PARTPREFIX of the mold base, so the read sees the same project and keeps
  // NewPartPrefix. With the "XYZ" from SetUp it would count as a switch.
  ProjectSettings.PartPrefix = "ABC";  // this project's models, edited with the new prefix NEW
  EXPECT_EQ(ReadProjectParams(moldbase_), 0);
  EXPECT_EQ(ProjectSettings.ProjectName, "P-100");
  EXPECT_EQ(ProjectSettings.PartPrefix, "ABC");
  EXPECT_EQ(ProjectSettings.Designer, "Li");
  EXPECT_EQ(ProjectSettings.Customer, "QMV");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "NEW");  // not a parameter
  // Another project's models: the prefix typed for ABC must not rename them. A missing
  // CUSTOMER empties the customer; it does not fall back to "common".
  EXPECT_EQ(ReadProjectParams(pin_), 0);
  // The prefix goes from "ABC" to "PIN", which is the switch that empties NewPartPrefix. Missing
  // parameters do not fail a read as they fail a write: the result is 0 and their settings become
  // empty.
  EXPECT_EQ(ProjectSettings.ProjectName, "P-7");
  EXPECT_EQ(ProjectSettings.PartPrefix, "PIN");
  EXPECT_EQ(ProjectSettings.Designer, "");
  EXPECT_EQ(ProjectSettings.Customer, "");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "");
}

TEST_F(ProjectParams, ThePartPrefixFollowsTheModel) {
  // Set to the prefix the pin already has, so the first read is no switch; the plate's empty
  // prefix then is one.
  ProjectSettings.PartPrefix = "PIN";
  EXPECT_EQ(ReadPartPrefix(pin_), 0);
  EXPECT_EQ(ProjectSettings.PartPrefix, "PIN");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "NEW");  // the same project
  EXPECT_EQ(ReadPartPrefix(plate_), 0);  // one blank reads as empty
  EXPECT_EQ(ProjectSettings.PartPrefix, "");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "");  // a switch of project drops it
  // The read above emptied both prefixes, so they are filled again, with different values to show
  // which one the flag selects.
  ProjectSettings.PartPrefix = "ABC";
  ProjectSettings.NewPartPrefix = "NEW";
  // The plate lacks the other three parameters, yet the result is 0, because this call deals with
  // the prefix alone.
  EXPECT_EQ(WritePartPrefix(plate_, false), 0);
  EXPECT_EQ(OnFeature7("PLATE", "PARTPREFIX"), "ABC");
  EXPECT_EQ(WritePartPrefix(plate_, true), 0);
  EXPECT_EQ(OnFeature7("PLATE", "PARTPREFIX"), "NEW");
  EXPECT_EQ(OnFeature7("PLATE", "PROJECT"), "<missing>");
}

// The "&" makes the designer's value forbidden. The other values are still written, the old
// designer stays, and the refusal is what the call returns.
TEST_F(ProjectParams, AForbiddenSymbolStopsOnlyItsOwnValue) {
  ProjectSettings.Designer = "Li & Wang";
  EXPECT_EQ(WriteProjectParams(moldbase_, false), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "PROJECT"), "P-200");
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "DESIGNER"), "Li");
  EXPECT_EQ(OnFeature7("ABC_MOLDBASE", "CUSTOMER"), "common");
  // An ASSERT, because the next check takes the first entry of the list, which must exist.
  ASSERT_EQ(session().journal().CountOf(host::JournalKind::MessageBox), 1u);
  EXPECT_NE(session().journal().TextsOf(host::JournalKind::MessageBox)[0].find(kForbiddenSymbolMessage),
            std::string::npos);
}

}  // namespace

}  // namespace project_params_test
