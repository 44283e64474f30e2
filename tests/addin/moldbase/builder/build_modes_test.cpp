// The three modes of the mold-base build on a project built before: which set-up steps run
// and what is saved by mode and by what changed since the dialog opened; a prefix change;
// the side of the mold base's offset on the machine from build to build.
#include <filesystem>

#include "build_fixture.h"
#include "common/project_settings.h"
#include "moldbase/record/moldbase_record.h"

namespace moldbase_testing {

namespace build_modes_test {
namespace {

using host::ModelType;

class BuildModes : public BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    AddPillarPart();
  }
  // The project's support pillar of diameter 30, as the pillar command leaves it.
  void AddPillarPart() const {
    WriteModel("t1_srb30.prt", PartWithDimensions("t1_srb30", {{"d0", 30}, {"d1", 80}, {"d2", 1}}));
  }
  // The project T1 as its new-project build saved it, opened again in a fresh session (as a
  // designer takes it up another day): the first call builds it and keeps its files.
  void FreshProject() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::u8path(work().path());
    const fs::path kept = fs::u8path(saved_.path());
    if (fs::is_empty(kept)) {
      BuildNewProject();
      fs::copy(folder, kept, fs::copy_options::recursive);
    }
    session().Reset();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    fs::copy(kept, folder, fs::copy_options::recursive);
    ProjectSettings.IsNewProject = false;
    ProjectSettings.PartPrefix = "T1";
    ProjectSettings.NewPartPrefix.Empty();
    ASSERT_NE(session().OpenModel(work().path() + "/t1.asm", ModelType::Assembly), nullptr);
    session().journal().Clear();
  }

  testing_support::TempDir saved_;
};

// Steps 8 to 16 and 25 as the models only they retrieve show them (step 7 is a new
// project's), and the models saved, after one change each since the dialog opened.
TEST_F(BuildModes, WhatARebuildRedoesAndSavesFollowsWhatChanged) {
  using Change = std::function<void(MoldBaseBuildInput&)>;
  MoldBaseRecordType& r = MoldBaseRecord;
  struct Row {
    const char* what;
    Change change;
    std::vector<int> steps;
    std::vector<std::string> saved;
  };
  const Row rows[] = {
      {"nothing changed", [](MoldBaseBuildInput&) {}, {15}, {}},
      {"the width",
       [&](MoldBaseBuildInput& in) {
         r.MBWIDTH = "270";
         TakeChoices(in);
       },
       {9, 13, 15},
       {"T1_MOLD_COMP.ASM"}},
      {"the length",
       [&](MoldBaseBuildInput& in) {
         r.MBLENGTH = "350";
         TakeChoices(in);
       },
       {9, 15},
       {"T1_MOLD_COMP.ASM"}},
      {"the width typed as 250.0", [](MoldBaseBuildInput& in) { in.Choices.Width = "250.0"; }, {9, 13, 15},
       {"T1_MOLD_COMP.ASM"}},
      {"to the hot runner",
       [&](MoldBaseBuildInput& in) {
         r.MBTYPE = "热流道";
         TakeChoices(in);
       },
       {15},
       {"T1_MOLDBASE.ASM"}},
      {"from the hot runner",
       [](MoldBaseBuildInput& in) { in.State.StartGateType = "热流道"; },
       {15},
       {"T1_MOLDBASE.ASM"}},
      {"from a pin-point gate to the large gate",
       [](MoldBaseBuildInput& in) { in.State.StartGateType = "细水口"; },
       {15},
       {}},
      {"the space blocks as 80.0",
       [&](MoldBaseBuildInput&) { r.THICKNESS_SB = "80.0"; },
       {15, 25},
       {"T1_SRB30.PRT"}},
      {"the stop pins", [&](MoldBaseBuildInput&) { r.STOP_PIN = "NO"; }, {11, 15}, {"T1_CORE_ELSE.ASM"}},
      {"the B plate's eyebolt", [&](MoldBaseBuildInput&) { r.DIA_EYEBOLTB = "20"; }, {14, 15},
       {"T1_EYEBLOT_CR.PRT"}},
      {"the prefix",
       [](MoldBaseBuildInput& in) {
         ProjectSettings.NewPartPrefix = "T2";
         in.PrefixChanged = true;
       },
       {8, 9, 10, 11, 12, 13, 14, 15, 16},
       {"T1_CORE_ELSE.ASM", "T2_0_MOLD.ASM", "T2_MOLD_COMP.ASM", "T2.ASM", "T2_MOLDBASE.DRW", "T2.DRW",
        "T2_BOM1.DRW", "T2_BOM2.DRW"}},
  };
  const std::map<int, const char*> only = {
      {8, "T1.ASM"},         {9, "T1_MOLD_COMP.ASM"},  {10, "T1_CAVITY.ASM"},     {11, "T1_CORE_ELSE.ASM"},
      {12, "T1_SLIDER.ASM"}, {13, "T1_SAFETY_STRAP.ASM"}, {14, "T1_EYEBLOT_CR.PRT"}, {15, "T1_WORKPIECE.PRT"},
      {16, "T1_0_MOLD.ASM"}, {25, "T1_SRB30.PRT"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FreshProject();
    const MoldBaseBuildResult result = Build(row.change);
    ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
    EXPECT_EQ(result.Mode, ProjectSettings.PartPrefix == "T2" ? MoldBaseBuildMode::PrefixChange
                                                               : MoldBaseBuildMode::Rebuild);
    for (const auto& [step, model] : only) {
      const bool ran = std::find(row.steps.begin(), row.steps.end(), step) != row.steps.end();
      EXPECT_EQ(Has(result.Retrieved, model), ran) << "step " << step;
    }
    EXPECT_EQ(Texts(result.Saved), row.saved);
    EXPECT_TRUE(result.Failures.empty());
  }
  // The eyebolt of the A plate kept its size; the pillar took the space blocks' height.
  EXPECT_EQ(Dim(Prt("T2_EYEBLOT_CV"), "d0")->value, 16);
}

// What the rows above only touch: the sizes the redone models take.
TEST_F(BuildModes, TheRedoneModelsTakeTheNewSizes) {
  BuildNewProject();
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBWIDTH = "270";
    MoldBaseRecord.THICKNESS_SB = "90";
    MoldBaseRecord.DIA_EYEBOLTB = "20";
    TakeChoices(in);
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  const host::Model* comp = Asm("T1_MOLD_COMP");
  EXPECT_EQ(Dim(comp, "d0")->value, 135);
  EXPECT_EQ(Dim(comp, "d1")->value, 135);
  EXPECT_EQ(Dim(comp, "d2")->value, 150);
  EXPECT_EQ(Dim(Prt("T1_SRB30"), "d1")->value, 90);
  EXPECT_EQ(Prt("T1_SRB30")->regenerations(), 1);
  const host::Model* eyebolt = Prt("T1_EYEBLOT_CR");
  EXPECT_EQ(eyebolt->dimensions()[0].value, 20);  // the thread of the 20 mm eyebolt
  EXPECT_EQ(eyebolt->dimensions()[4].value, 0);   // the part's own
  EXPECT_EQ(eyebolt->dimensions()[11].value, 2.5);
  EXPECT_EQ(Param(Asm("T1_SAFETY_STRAP"), 0, "TYPE"), "1");
}

// A prefix change finds every model by the old prefix and names it by the new one; the
// mold base carries the new prefix, the project settings take it only at the end. A new
// prefix that holds the old one is put in once. The parting set follows too, although Edit
// ProJect, which gives the new prefix, clears the switch that loads the parting template.
TEST_F(BuildModes, APrefixChangeRetrievesByTheOldPrefixAndNamesByTheNew) {
  for (const char* next : {"T2", "T12"}) {
    SCOPED_TRACE(next);
    FreshProject();
    const MoldBaseBuildResult result = Build([&](MoldBaseBuildInput& in) {
      ProjectSettings.NewPartPrefix = next;
      ProjectSettings.LoadPartingTemplate = false;
      in.PrefixChanged = true;
    });
    ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
    EXPECT_EQ(result.Mode, MoldBaseBuildMode::PrefixChange);
    EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
    for (const CString& retrieved : result.Retrieved)
      EXPECT_EQ(retrieved.str().rfind("T1", 0), 0u) << retrieved.str();
    for (const RenamedModel& renamed : result.Renamed) {
      EXPECT_EQ(renamed.from.str().rfind("T1_", 0) == 0 || renamed.from == "T1.ASM" || renamed.from == "T1.DRW", true)
          << renamed.from.str();
      EXPECT_EQ(renamed.to.str().rfind(next, 0), 0u) << renamed.to.str();
    }
    for (host::Model* m : session().Models()) {
      if (m->type() == ModelType::Format) continue;
      EXPECT_EQ(m->name().rfind(next + std::string("_"), 0) == 0 || m->name() == next, true) << m->DisplayName();
    }
    const host::Model* moldBase = Asm(next + std::string("_MOLDBASE"));
    ASSERT_NE(moldBase, nullptr);
    EXPECT_EQ(Param(moldBase, 7, "PARTPREFIX"), next);
    EXPECT_EQ(Param(Asm(next + std::string("_CAVITY_PLATE")), 7, "PARTPREFIX"), next);
    EXPECT_EQ(ProjectSettings.PartPrefix, next);
    for (const char* suffix : {"_moldbase.asm", "_0_mold.asm", "_parting_surface.asm", "_pl_cav_insert.prt"}) {
      CString file = CString(next) + suffix;
      EXPECT_TRUE(work().Exists(file.MakeLower().str())) << file.str();
    }
    EXPECT_NE(Asm(next + std::string("_REFERENCE_PART")), nullptr);
  }
}

// The mold base's offset on the machine lands on the side its sign gives, whatever the
// side-change flags say: a new project whose offset starts negative, an unchanged rebuild,
// a move across zero in the injection-machine dialog, then a second OK of that dialog (which
// sets the flags back to "NO").
TEST_F(BuildModes, TheOffsetOnTheMachineKeepsItsSideFromBuildToBuild) {
  auto side = [&](double size, bool flipped) {
    for (const auto& [model, symbol] : {std::pair<const char*, const char*>{"T1_MOLDBASE", "d0"},
                                        {"T1_CAVITY_PLATE", "d5"}}) {
      const host::Dimension* d = Dim(Asm(model), symbol);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->value, size) << model;
      EXPECT_EQ(d->flipped, flipped) << model;
    }
  };
  MoldBaseRecordType& r = MoldBaseRecord;
  // A new project whose offset is -40 (the flag is "NO": nothing moved it in the dialog).
  ASSERT_EQ(Build([&](MoldBaseBuildInput&) {
              r.MBOFFSET_X = "-40";
              r.MBOFFSET_Y = "-15";
            }).Outcome,
            MoldBaseBuildOutcome::Built);
  side(40, true);
  EXPECT_TRUE(Dim(Asm("T1_MOLDBASE"), "d1")->flipped);
  EXPECT_TRUE(Dim(Asm("T1_CAVITY_PLATE"), "d6")->flipped);
  // Unchanged: the side stays.
  Build();
  side(40, true);
  // Across zero: the injection-machine dialog sets the flag and the new offset.
  Build([&](MoldBaseBuildInput& in) {
    in.State.OffsetXSideChanged = SideChangedFlag(r.MBOFFSET_X, "30");
    r.MBOFFSET_X = "30";
  });
  side(30, false);
  // Its second OK, on the same side: the flag is "NO" again, the side stays positive.
  Build([&](MoldBaseBuildInput& in) {
    in.State.OffsetXSideChanged = SideChangedFlag(r.MBOFFSET_X, "35");
    EXPECT_EQ(in.State.OffsetXSideChanged, "NO");
    r.MBOFFSET_X = "35";
  });
  side(35, false);
  // A Cancel that restored -40 but left the flag of the crossing: the side follows the value.
  Build([&](MoldBaseBuildInput& in) {
    in.State.OffsetXSideChanged = "YES";
    r.MBOFFSET_X = "-40";
  });
  side(40, true);
}

}  // namespace
}  // namespace build_modes_test

}  // namespace moldbase_testing
