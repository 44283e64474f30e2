#include <gtest/gtest.h>

#include <string>

#include "common/parameters.h"
#include "moldbase/record/moldbase_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase_fixture.h"

namespace params_test {

namespace {

using moldbase_testing::RecordTest;

class ParameterSet : public RecordTest {
 protected:
  ProMdl Retrieve(const std::string& path, ProMdlType type) {
    ProMdl model = nullptr;
    std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(ProMdlRetrieve(wide.c_str(), type, &model), PRO_TK_NO_ERROR) << path;
    return model;
  }
  // The shipped template of the mold-base assembly.
  ProMdl Template() { return Retrieve(testing_support::InstallDir() + "/mold_model/common/moldbase.asm", PRO_MDL_ASSEMBLY); }
  // Gives null when the model, the feature or the parameter is missing, so a caller that follows
  // the pointer at once relies on all three being there.
  const host::Parameter* OnFeature(const char* model, int feature, const char* name) {
    host::Model* m = session().FindModelByName(model);
    const host::Feature* f = m ? m->FindFeature(feature) : nullptr;
    return f ? f->FindParameter(name) : nullptr;
  }
  static int WriteAll(ProMdl m) {
    // All three runs are carried out before any status is looked at, so a failure in the first
    // does not hold back the others. The result is the first nonzero status in run order.
    int a = WriteMoldBaseParamsMain(m), b = WriteMoldBaseParamsScrews(m), c = WriteMoldBaseParamsAccessories(m);
    return a != 0 ? a : b != 0 ? b : c;
  }
  static int ReadAll(ProMdl m) {
    int a = ReadMoldBaseParamsMain(m), b = ReadMoldBaseParamsScrews(m), c = ReadMoldBaseParamsAccessories(m);
    return a != 0 ? a : b != 0 ? b : c;
  }
};

// The template's string parameters keep every text; parameter N lives on the feature of
// its run under the field's name.
TEST_F(ParameterSet, TheTemplateCarriesTheWholeRecord) {
  ProMdl assembly = Template();
  ASSERT_NE(assembly, nullptr);
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.MBTYPE = "细水口";
  MoldBaseRecord.DIA_GPIN = "20";
  MoldBaseRecord.SBLAYOUT = " ";  // one blank reads back as ""
  MoldBaseRecord.POCKETX1.Empty();
  // The copy is the reference for both comparisons below, since the global record is cleared and
  // refilled in between.
  MoldBaseRecordType written = MoldBaseRecord;
  ASSERT_EQ(WriteAll(assembly), PRO_TK_NO_ERROR);

  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    const int feature = line <= 114 ? 1 : line <= 236 ? 3 : 5;
    const host::Parameter* p = OnFeature("MOLDBASE", feature, MoldBaseField(line).name);
    ASSERT_NE(p, nullptr) << MoldBaseField(line).name;
    EXPECT_EQ(p->value.text, written.Field(line).str()) << MoldBaseField(line).name;
  }

  // With the record emptied, each value compared below has to come from the assembly.
  MoldBaseRecord.Clear();
  ASSERT_EQ(ReadAll(assembly), PRO_TK_NO_ERROR);
  written.SBLAYOUT.Empty();
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_EQ(MoldBaseRecord.Field(line), written.Field(line)) << MoldBaseField(line).name;
  EXPECT_EQ(MoldBaseRecord.DIA_GPIN, "20");  // not "20.00": catalogue names are built from it

  ProModelitem model_item;
  // DESCRIPTION belongs to the model as a whole, not to one of the three features.
  ASSERT_EQ(ProMdlToModelitem(assembly, &model_item), PRO_TK_NO_ERROR);
  EXPECT_EQ(GetParamValue("DESCRIPTION", &model_item), "MoldBase");
}

// Other parameter types convert as SetParamValue and GetParamValue do; a missing feature
// leaves its run alone; a missing parameter is skipped and reads as "".
TEST_F(ParameterSet, TypesMissingFeaturesAndParameters) {
  // Feature 5 is left out, and the other two carry only a few parameters of their runs. SPACEBLOCK
  // starts as true and THICKNESS_A as 9, so the conversions below have to change them.
  WriteModel("typed.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "typed",
    "features": [
      {"id": 1, "type": "datum_plane", "name": "ASM_RIGHT", "parameters": [
        {"name": "MBWIDTH", "type": "real", "value": 0}, {"name": "MBLENGTH", "type": "integer", "value": 0},
        {"name": "EJPLATE", "type": "boolean", "value": true}, {"name": "SPACEBLOCK", "type": "boolean", "value": true},
        {"name": "THICKNESS_A", "type": "real", "value": 9}, {"name": "MBTYPE", "type": "string", "value": ""}]},
      {"id": 3, "type": "datum_plane", "name": "ASM_TOP", "parameters": [
        {"name": "CRSCREWRX1", "type": "string", "value": "old"}]}]})");
  ProMdl assembly = Retrieve("typed.asm", PRO_MDL_ASSEMBLY);
  MoldBaseRecord.MBWIDTH = "350";
  MoldBaseRecord.MBLENGTH = "350";
  MoldBaseRecord.EJPLATE = "yes";
  MoldBaseRecord.SPACEBLOCK = "Y";
  MoldBaseRecord.THICKNESS_A.Empty();
  MoldBaseRecord.MBTYPE = "大水口";
  EXPECT_EQ(WriteMoldBaseParamsMain(assembly), PRO_TK_E_NOT_FOUND);  // most parameters are missing
  EXPECT_EQ(WriteMoldBaseParamsAccessories(assembly), PRO_TK_E_NOT_FOUND);  // no feature 5
  EXPECT_EQ(OnFeature("TYPED", 1, "MBTYPE")->value.text, "大水口");

  // Fresh texts separate the two outcomes that follow: a missing parameter empties its field, a
  // missing feature leaves the "v" text standing.
  FillDistinct(MoldBaseRecord);
  // Unlike the write, a read over missing parameters still succeeds; only a missing feature is an
  // error.
  EXPECT_EQ(ReadMoldBaseParamsMain(assembly), PRO_TK_NO_ERROR);
  EXPECT_EQ(ReadMoldBaseParamsScrews(assembly), PRO_TK_NO_ERROR);
  EXPECT_EQ(ReadMoldBaseParamsAccessories(assembly), PRO_TK_E_NOT_FOUND);
  // The type decides the text that comes back: "350" returns as "350.00" from a real and as "350"
  // from an integer.
  EXPECT_EQ(MoldBaseRecord.MBWIDTH, "350.00");
  EXPECT_EQ(MoldBaseRecord.MBLENGTH, "350");
  EXPECT_EQ(MoldBaseRecord.EJPLATE, "YES");
  // "Y" does not count as true for a boolean parameter, while the "yes" above does.
  EXPECT_EQ(MoldBaseRecord.SPACEBLOCK, "NO");
  // The empty text was written to the real parameter as zero, replacing its 9.
  EXPECT_EQ(MoldBaseRecord.THICKNESS_A, "0.00");
  EXPECT_EQ(MoldBaseRecord.MBSUPPLIER, "");          // missing parameter: emptied
  EXPECT_EQ(MoldBaseRecord.CRSCREWRX1, "old");
  EXPECT_EQ(MoldBaseRecord.EPSCREWY20, "");
  for (int line = 237; line <= kMoldBaseFieldCount; ++line)  // run 3 untouched
    EXPECT_EQ(MoldBaseRecord.Field(line), CString("v") + std::to_string(line).c_str());
}

TEST_F(ParameterSet, AForbiddenSymbolIsRefusedAndTheOthersAreWritten) {
  ProMdl assembly = Template();
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.GPX1 = "12#";
  EXPECT_EQ(WriteMoldBaseParamsMain(assembly), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find(kForbiddenSymbolMessage), std::string::npos);
  EXPECT_EQ(OnFeature("MOLDBASE", 1, "GPX1")->value.text, "");
  EXPECT_EQ(OnFeature("MOLDBASE", 1, "GPY1")->value.text, "v47");
}

}  // namespace

}  // namespace params_test
