// Pieces of the mold-base build on small fixtures and on built projects: the prefix renames
// of the template's own models, the eyebolt and pillar updates from the catalogue, the plate
// patterns with their stored ids, and the plate drawings.
#include <filesystem>
#include <memory>

#include "build_fixture.h"
#include "common/project_settings.h"
#include "host/files/model_file.h"
#include "moldbase/builder/model_updates.h"
#include "moldbase/builder/prefix_rename.h"
#include "moldbase/record/moldbase_record.h"

namespace moldbase_testing {

namespace build_parts_test {
namespace {

using host::ModelType;

// ---- prefix renames ----

class PrefixRenames : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    WriteModel("slider.asm", R"({"format": "tarnis-model 1", "name": "slider", "type": "assembly",
        "features": [{"id": 7, "type": "csys", "name": "CS",
                      "parameters": [{"name": "PARTPREFIX", "type": "string", "value": ""}]}]})");
    WriteModel("lifter.asm", R"({"format": "tarnis-model 1", "name": "lifter", "type": "assembly"})");
    WriteModel("locating_ring.prt", R"({"format": "tarnis-model 1", "name": "locating_ring", "type": "part"})");
    ProjectSettings.PartPrefix = "P1";
    ProjectSettings.NewPartPrefix.Empty();
  }
  MoldBaseBuildResult result_;
  BuildLog log_{&result_};
};

TEST_F(PrefixRenames, ANewProjectGivesTheTemplatesModelsThePrefix) {
  EXPECT_EQ(ApplyPrefixToAssembly("slider", false, log_), PRO_TK_NO_ERROR);
  EXPECT_EQ(ApplyPrefixToPart("locating_ring", false, log_), PRO_TK_NO_ERROR);
  const host::Model* slider = session().FindModel("P1_SLIDER", ModelType::Assembly);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->FindFeature(7)->FindParameter("PARTPREFIX")->value.text, "P1");
  EXPECT_NE(session().FindModel("P1_LOCATING_RING", ModelType::Part), nullptr);
  // An assembly without the parameter is renamed all the same.
  EXPECT_EQ(ApplyPrefixToAssembly("lifter", false, log_), PRO_TK_NO_ERROR);
  EXPECT_NE(session().FindModel("P1_LIFTER", ModelType::Assembly), nullptr);
  // A name the host cannot find changes nothing and is no failure.
  EXPECT_EQ(ApplyPrefixToPart("spring_gp", false, log_), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ApplyPrefixToAssembly("locating_ring", false, log_), PRO_TK_E_NOT_FOUND);  // a part, not an assembly
  EXPECT_TRUE(result_.Failures.empty());
  ASSERT_EQ(result_.Renamed.size(), 3u);
  EXPECT_EQ(result_.Renamed[0].from, "SLIDER.ASM");
  EXPECT_EQ(result_.Renamed[0].to, "P1_SLIDER.ASM");

  // A prefix change: found under the old prefix, the new one written and given.
  ProjectSettings.NewPartPrefix = "P2";
  EXPECT_EQ(ApplyPrefixToAssembly("slider", true, log_), PRO_TK_NO_ERROR);
  EXPECT_EQ(ApplyPrefixToPart("locating_ring", true, log_), PRO_TK_NO_ERROR);
  slider = session().FindModel("P2_SLIDER", ModelType::Assembly);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->FindFeature(7)->FindParameter("PARTPREFIX")->value.text, "P2");
  EXPECT_NE(session().FindModel("P2_LOCATING_RING", ModelType::Part), nullptr);
  EXPECT_EQ(ProjectSettings.PartPrefix, "P1");  // the build's end adopts the new prefix
}

// A customer whose templates lack a model of the rename lists: the build passes it over.
TEST_F(BuildTest, AModelTheTemplateLacksIsPassedOverByTheRenames) {
  namespace fs = std::filesystem;
  std::unique_ptr<host::Model> cavity;
  std::string error;
  ASSERT_TRUE(host::LoadModelFile(CustomerFile("cavity.asm").u8string(), &cavity, &error)) << error;
  for (const auto& f : cavity->features())
    if (f->component && f->component->model_name == "cav_cool_curve.prt") {
      cavity->RemoveFeature(f->id);
      break;
    }
  ASSERT_TRUE(host::SaveModelFile(*cavity, CustomerFile("").u8string(), &error)) << error;
  fs::remove(CustomerFile("cav_cool_curve.prt"));
  const MoldBaseBuildResult result = Build();
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_TRUE(result.Failures.empty());
  EXPECT_EQ(Prt("T1_CAV_COOL_CURVE"), nullptr);
  EXPECT_NE(Prt("T1_CORE_COOL_CURVE"), nullptr);
}

// ---- eyebolts and pillars ----

class ModelUpdates : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    std::vector<std::pair<std::string, double>> dims;
    for (int n = 0; n < 12; ++n) dims.push_back({"d" + std::to_string(n), 1000.0 + n});
    WriteModel("eyebolt.prt", PartWithDimensions("eyebolt", dims));
    dims.resize(8);
    WriteModel("short_eyebolt.prt", PartWithDimensions("short_eyebolt", dims));
    ProjectSettings.PartPrefix = "P1";
  }
  ProMdl Load(const char* name) {
    ProMdl model = nullptr;
    EXPECT_EQ(ProMdlRetrieve(ToWide(name).c_str(), PRO_MDL_PART, &model), PRO_TK_NO_ERROR) << name;
    return model;
  }
  std::vector<double> Sizes(const char* name) {
    std::vector<double> sizes;
    for (const auto& d : session().FindModel(name, ModelType::Part)->dimensions()) sizes.push_back(d.value);
    return sizes;
  }
  void EyeboltData(const char* diameter, const std::vector<std::string>& lines) {
    File(std::string("component_info/eyebolt/eyeblot") + diameter + "Data.txt", Lines(lines));
  }
  MoldBaseBuildResult result_;
  BuildLog log_{&result_};
};

TEST_F(ModelUpdates, AnEyeboltTakesItsElevenSizesAndKeepsItsFifthDimension) {
  EyeboltData("16", {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110"});
  UpdateEyeboltModel(Load("eyebolt.prt"), "16", log_);
  EXPECT_EQ(Sizes("EYEBOLT"), (std::vector<double>{10, 20, 30, 40, 1004, 50, 60, 70, 80, 90, 100, 110}));
  EXPECT_EQ(session().FindModel("EYEBOLT", ModelType::Part)->regenerations(), 1);
  EXPECT_TRUE(result_.Failures.empty());
}

// A line that is missing or no number leaves its dimension (a zero would break the part)
// and is named; a part of fewer dimensions is never written past.
TEST_F(ModelUpdates, AnEyeboltKeepsWhatItsDataCannotGive) {
  EyeboltData("20", {"10", "20", "3x", "40", "50", "60", "70", "80", "90"});
  UpdateEyeboltModel(Load("eyebolt.prt"), "20", log_);
  EXPECT_EQ(Sizes("EYEBOLT"), (std::vector<double>{10, 20, 1002, 40, 1004, 50, 60, 70, 80, 90, 1010, 1011}));
  ASSERT_EQ(result_.Failures.size(), 3u);
  for (const char* line : {"第3行", "第10行", "第11行"}) {
    EXPECT_TRUE(std::any_of(result_.Failures.begin(), result_.Failures.end(),
                            [&](const CString& f) { return f.str().find(line) != std::string::npos; }))
        << line;
  }
  result_.Failures.clear();
  EyeboltData("24", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  UpdateEyeboltModel(Load("short_eyebolt.prt"), "24", log_);
  EXPECT_EQ(Sizes("SHORT_EYEBOLT"), (std::vector<double>{1, 2, 3, 4, 1004, 5, 6, 7}));
  EXPECT_EQ(result_.Failures.size(), 1u);
}

TEST_F(ModelUpdates, AnEyeboltWithoutItsDataFileStaysAsItIs) {
  for (const char* diameter : {"99", "..\\16", ""}) {
    SCOPED_TRACE(diameter);
    result_.Failures.clear();
    UpdateEyeboltModel(Load("eyebolt.prt"), diameter, log_);
    EXPECT_EQ(Sizes("EYEBOLT")[0], 1000);
    EXPECT_EQ(session().FindModel("EYEBOLT", ModelType::Part)->regenerations(), 0);
    EXPECT_EQ(result_.Failures.size(), 1u);
  }
}

// Every pillar diameter of the catalogue folder: the project's pillar part takes the
// thickness as its second dimension and is saved; a title that makes no model name and a
// pillar the project lacks are passed over.
TEST_F(ModelUpdates, ThePillarsTakeTheSpaceBlockThickness) {
  for (const char* diameter : {"20", "25", "30", "M8~M10"})
    File(std::string("component_info/support_pillar/") + diameter + ".txt", Lines({diameter}));
  WriteModel("p1_srb20.prt", PartWithDimensions("p1_srb20", {{"d0", 20}, {"d1", 80}, {"d2", 1}}));
  WriteModel("p1_srb30.prt", PartWithDimensions("p1_srb30", {{"d0", 30}}));
  UpdatePillarModel("P1", "90", log_);
  EXPECT_EQ(Sizes("P1_SRB20"), (std::vector<double>{20, 90, 1}));
  EXPECT_EQ(session().FindModel("P1_SRB20", ModelType::Part)->regenerations(), 1);
  EXPECT_EQ(Texts(result_.Saved), std::vector<std::string>{"P1_SRB20.PRT"});
  EXPECT_EQ(Sizes("P1_SRB30"), std::vector<double>{30});
  ASSERT_EQ(result_.Failures.size(), 1u);
  EXPECT_NE(result_.Failures[0].str().find("P1_SRB30"), std::string::npos);
}

// ---- plates ----

std::string StoredId(const host::Model* m, const char* name) { return m->FindFeature(7)->FindParameter(name)->value.text; }

// An optional plate no longer wanted is deleted by its stored id, once; wanted again, its
// project model comes back under its name; a plate the project never had is copied from the
// customer's template, named, given the parameter file, assembled and its id stored.
TEST_F(BuildTest, OptionalPlatesComeAndGoByTheirStoredIds) {
  BuildNewProject();
  const host::Model* corePlates = Asm("T1_CORE_PLATE");
  ASSERT_EQ(StoredId(corePlates, "SBR_ID"), "67");
  MoldBaseRecordType& r = MoldBaseRecord;
  auto withoutBlocks = [&](MoldBaseBuildInput&) { r.SPACEBLOCK = "NO"; };
  ASSERT_EQ(Build(withoutBlocks).Outcome, MoldBaseBuildOutcome::Built);
  for (int id : {65, 66, 67, 68}) EXPECT_EQ(corePlates->FindFeature(id), nullptr) << id;
  for (const char* stored : {"ERP_ID", "EP_ID", "SBR_ID", "SBL_ID"}) EXPECT_EQ(StoredId(corePlates, stored), "0");
  const size_t features = corePlates->features().size();
  ASSERT_EQ(Build(withoutBlocks).Outcome, MoldBaseBuildOutcome::Built);  // nothing left to delete
  EXPECT_EQ(corePlates->features().size(), features);

  // Wanted again: the project's plate, found under its name, is assembled anew.
  const MoldBaseBuildResult back = Build([&](MoldBaseBuildInput&) { r.SPACEBLOCK = "YES"; });
  EXPECT_TRUE(Has(back.Retrieved, "T1_SPACE_BLOCK_R.PRT"));
  EXPECT_TRUE(std::none_of(back.Renamed.begin(), back.Renamed.end(),
                           [](const RenamedModel& m) { return m.to == "T1_SPACE_BLOCK_R.PRT"; }));
  const int id = std::atoi(StoredId(corePlates, "SBR_ID").c_str());
  ASSERT_GE(id, 1);
  ASSERT_NE(corePlates->FindFeature(id), nullptr);
  EXPECT_EQ(corePlates->FindFeature(id)->component->model, Prt("T1_SPACE_BLOCK_R"));

  // A runner stripper plate the project never had: the template, by its full path.
  const MoldBaseBuildResult added = Build([&](MoldBaseBuildInput& in) {
    r.MBTYPE = "细水口";
    r.RSP_OPEN = "NO";
    TakeChoices(in);
  });
  EXPECT_TRUE(Has(added.Retrieved, "RUNNER_STR_PLATE.PRT"));
  const host::Model* rsp = Prt("T1_RUNNER_STR_PLATE");
  ASSERT_NE(rsp, nullptr);
  EXPECT_NE(rsp->FindParameter("MOLD_STANDARD"), nullptr);  // the parameter settings file
  EXPECT_EQ(rsp->FindParameter("MOLD_NO")->value.text, "项目一");
  const host::Model* cavityPlates = Asm("T1_CAVITY_PLATE");
  const int rspId = std::atoi(StoredId(cavityPlates, "RSP_ID").c_str());
  ASSERT_NE(cavityPlates->FindFeature(rspId), nullptr);
  EXPECT_EQ(cavityPlates->FindFeature(rspId)->component->model, rsp);

  // To the hot runner: found under the pin-point name, renamed to the hot runner's.
  const MoldBaseBuildResult hot = Build([&](MoldBaseBuildInput& in) {
    r.MBTYPE = "热流道";
    TakeChoices(in);
  });
  EXPECT_TRUE(Has(hot.Retrieved, "T1_RUNNER_STR_PLATE.PRT"));
  EXPECT_NE(Prt("T1_HR_SPACER_PLATE"), nullptr);
  EXPECT_EQ(StoredId(cavityPlates, "RSP_ID"), std::to_string(rspId));
  EXPECT_TRUE(hot.Failures.empty());
}

// A rebuild that needs a template the project's customer folder cannot give names it.
TEST_F(BuildTest, AMissingCustomerFolderIsNamedWhenATemplateIsNeeded) {
  BuildNewProject();
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    ProjectSettings.Customer = "gone";  // as the project's mold base now names it
    MoldBaseRecord.STR_PLT = "YES";
    TakeChoices(in);
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{"客户模板目录不存在：mold_model\\gone（stripper_plate.prt）"});
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Prt("T1_STRIPPER_PLATE"), nullptr);
}

// The plate drawings of a new project, in their order, named as their plates; the runner
// stripper plate of a hot runner by its own line of the model-name file; none of the plates
// the mold base does not have.
TEST_F(BuildTest, ANewProjectNamesAndSavesThePlateDrawings) {
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBTYPE = "热流道";
    MoldBaseRecord.RSP_OPEN = "NO";
    MoldBaseRecord.SPACEBLOCK = "NO";
    TakeChoices(in);
    in.State.PlateDrawings = true;
    in.Config.MoldBaseDrawing = false;
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  std::vector<std::string> drawings;
  for (const CString& saved : result.Saved)
    if (saved.str().find("_PLATE.DRW") != std::string::npos || saved.str().find("_BLOCK") != std::string::npos ||
        saved.str().find("_ERP") != std::string::npos || saved.str().find("_EP.") != std::string::npos)
      drawings.push_back(saved.str());
  EXPECT_EQ(drawings, (std::vector<std::string>{"T1_A_PLATE.DRW", "T1_TOP_PLATE.DRW", "T1_HR_SPACER_PLATE.DRW",
                                                "T1_B_PLATE.DRW", "T1_BOTTOM_PLATE.DRW"}));
  EXPECT_TRUE(work().Exists("t1_hr_spacer_plate.prt"));  // saved with its drawing
}

}  // namespace
}  // namespace build_parts_test

}  // namespace moldbase_testing
