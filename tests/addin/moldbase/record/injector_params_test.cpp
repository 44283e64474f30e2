/*
 * Follows values from the global record and project settings into the parameters of the injector
 * machine part, and the gate type back out of a saved part. Two writers share the work: the stack
 * run goes to feature 7 and the layout run to feature 1. The results are read from the simulated
 * session's model, so a part has to be retrieved before its parameters can be looked up. The gate
 * type reader instead finds its part by the project's prefix.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "moldbase/record/injector_model_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase_fixture.h"

namespace injector_params_test {

namespace {

using moldbase_testing::RecordTest;

class InjectorParams : public RecordTest {
 protected:
  ProMdl Template() {
    ProMdl part = nullptr;
    // This path leads to the shipped template, not to the temporary folder the base fixture sets
    // as installation root.
    std::string path = testing_support::InstallDir() + "/mold_model/common/injector_machine.prt";
    std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(ProMdlRetrieve(wide.c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
    return part;
  }
  // A missing model, feature or parameter gives "<missing>", which keeps it apart from a parameter
  // that exists with an empty text.
  std::string On(int feature, const char* name) {
    host::Model* m = session().FindModelByName("INJECTOR_MACHINE");
    const host::Parameter* p = m && m->FindFeature(feature) ? m->FindFeature(feature)->FindParameter(name) : nullptr;
    return p ? p->value.text : "<missing>";
  }
};

TEST_F(InjectorParams, TheTemplateCarriesEveryNameOnItsFeature) {
  ASSERT_NE(Template(), nullptr);
  ASSERT_EQ(InjectorStackParamCount(), 14);
  ASSERT_EQ(InjectorLayoutParamCount(), 43);
  std::set<std::string> layout;
  for (int i = 0; i < InjectorStackParamCount(); ++i)
    EXPECT_EQ(On(kInjectorStackFeatureId, InjectorStackParamName(i)), "") << InjectorStackParamName(i);
  for (int i = 0; i < InjectorLayoutParamCount(); ++i) {
    EXPECT_EQ(On(kInjectorLayoutFeatureId, InjectorLayoutParamName(i)), "") << InjectorLayoutParamName(i);
    layout.insert(InjectorLayoutParamName(i));
  }
  // The set drops repeated names, so a size of 43 proves that no layout name occurs twice.
  EXPECT_EQ(layout.size(), 43u);
  EXPECT_EQ(InjectorStackParamName(14), nullptr);
  EXPECT_EQ(On(7, "PARTPREFIX"), "");  // every model the system makes carries it
}

TEST_F(InjectorParams, CopiesTheRecordAndTheProjectAsText) {
  ProMdl part = Template();
  // The fill overwrites every field, so it has to come before the values set by hand.
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.DIA_RP = "20";
  MoldBaseRecord.H_EP = "161.5";
  MoldBaseRecord.MBTYPE = "细水口";
  ProjectSettings.ProjectName = "P-100";
  ProjectSettings.Designer = "Li";
  ProjectSettings.Customer = "QMV";
  EXPECT_EQ(WriteInjectorModelStackParams(part), PRO_TK_NO_ERROR);
  EXPECT_EQ(WriteInjectorModelLayoutParams(part), PRO_TK_NO_ERROR);

  EXPECT_EQ(On(7, "RP_DIA"), "20");  // the return-pin diameter is written twice
  EXPECT_EQ(On(1, "DIA_RP"), "20");
  EXPECT_EQ(On(7, "H_EP"), "161.5");
  EXPECT_EQ(On(7, "CUSTOMER"), "QMV");
  EXPECT_EQ(On(1, "PROJECT"), "P-100");
  EXPECT_EQ(On(1, "DESIGNER"), "Li");
  EXPECT_EQ(On(1, "MBTYPE"), "细水口");
  EXPECT_EQ(On(1, "SPINY4"), "v249");
  EXPECT_EQ(On(1, "POCKETY2"), "v287");
  EXPECT_EQ(On(7, "POCKETDPB"), "v293");
  EXPECT_EQ(On(7, "PROJECT"), "<missing>");  // project name and designer go to feature 1 only
}

TEST_F(InjectorParams, AMissingFeatureWritesNothingOfItsRun) {
  // This part has feature 1 with a single parameter of the layout run, and no feature 7 for the
  // stack run.
  WriteModel("half.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "half",
    "features": [{"id": 1, "type": "datum_plane", "name": "RIGHT", "parameters": [
      {"name": "MBTYPE", "type": "string", "value": ""}]}]})");
  ProMdl part = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"half.prt", PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
  MoldBaseRecord.MBTYPE = "热流道";
  EXPECT_EQ(WriteInjectorModelStackParams(part), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(WriteInjectorModelLayoutParams(part), PRO_TK_E_NOT_FOUND);  // 42 parameters missing
  // The status reports the missing parameters, yet the one that exists has been written.
  EXPECT_EQ(session().FindModelByName("HALF")->FindFeature(1)->FindParameter("MBTYPE")->value.text, "热流道");
}

TEST_F(InjectorParams, TheGateTypeIsReadFromThePrefixedPart) {
  WriteModel("abc_injector_machine.prt", R"({"format": "tarnis-model 1", "type": "part",
    "name": "abc_injector_machine", "features": [{"id": 1, "type": "datum_plane", "name": "RIGHT",
      "parameters": [{"name": "MBTYPE", "type": "string", "value": "简化型细水口"}]}]})");
  // This part exists with a gate type of its own, so the empty result for the "sub" prefixes comes
  // from refusing the prefix and not from a missing file.
  WriteModel("sub/x_injector_machine.prt", R"({"format": "tarnis-model 1", "type": "part",
    "name": "x_injector_machine", "features": [{"id": 1, "type": "datum_plane", "name": "RIGHT",
      "parameters": [{"name": "MBTYPE", "type": "string", "value": "细水口"}]}]})");
  struct Case {
    const char* prefix;
    const char* gate;
  } cases[] = {
      {"ABC", "简化型细水口"}, {"abc", "简化型细水口"},
      {"", ""},              // "_injector_machine.prt" is not there
      {"NONE", ""},
      {"sub\\x", ""},        // a prefix never makes the name a path
      {"sub/x", ""},
  };
  for (const Case& c : cases) {
    // The file name is the prefix followed by "_injector_machine.prt"; "ABC" and "abc" both find
    // the lower-case file.
    ProjectSettings.PartPrefix = c.prefix;
    EXPECT_EQ(ReadMoldBaseGateType(), c.gate) << c.prefix;
  }
}

}  // namespace

}  // namespace injector_params_test
