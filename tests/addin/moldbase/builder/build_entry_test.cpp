// The mold-base build as the definition dialog's OK runs it: a new project end to end, the
// missing mold-base assembly, the refusals before any model is touched, and the dialog's
// ending on each outcome.
#include <filesystem>

#include "build_fixture.h"
#include "common/project_settings.h"
#include "host/model/status.h"
#include "moldbase/builder/build_names.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/toolkit.h"

namespace moldbase_testing {

namespace build_entry_test {
namespace {

using host::ModelType;

TEST_F(BuildTest, ANewProjectNamesSavesAndShowsEveryModelOfTheProject) {
  // The manufacturing model of the parting template, where the host finds it by its name.
  WriteModel("0_mold.mfg", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "manufacturing"})");
  const MoldBaseBuildResult result = Build();
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(result.Mode, MoldBaseBuildMode::NewProject);
  EXPECT_TRUE(result.Failures.empty()) << Texts(result.Failures).front();

  // Every model of the session is the project's, the parting set's too; the drawing formats
  // keep their names.
  for (host::Model* m : session().Models()) {
    if (m->type() == ModelType::Format) continue;
    EXPECT_EQ(m->name().rfind("T1", 0), 0u) << m->DisplayName();
  }
  host::Model* moldBase = Asm("T1_MOLDBASE");
  ASSERT_NE(moldBase, nullptr);
  for (const char* name : {"T1", "T1_DRW", "T1_CAVITY", "T1_CORE", "T1_CORE_ELSE", "T1_CAVITY_PLATE",
                           "T1_CORE_PLATE", "T1_MOLD_COMP", "T1_SAFETY_STRAP", "T1_SLIDER", "T1_0_MOLD"})
    EXPECT_NE(Asm(name), nullptr) << name;
  for (const char* name : {"T1_A_PLATE", "T1_B_PLATE", "T1_BOTTOM_PLATE", "T1_TOP_PLATE", "T1_ERP", "T1_EP",
                           "T1_SPACE_BLOCK_R", "T1_SPACE_BLOCK_L", "T1_INJECTOR_MACHINE", "T1_WORKPIECE",
                           "T1_EYEBLOT_CV", "T1_EYEBLOT_CR", "T1_SAFETY_STRAP", "T1_LOCATING_RING"})
    EXPECT_NE(Prt(name), nullptr) << name;
  for (const char* name : {"T1", "T1_MOLDBASE", "T1_BOM1", "T1_BOM2"})
    EXPECT_NE(Find(name, ModelType::Drawing), nullptr) << name;
  EXPECT_NE(Find("T1_0_MOLD", ModelType::Manufacturing), nullptr);  // beside the assembly of that name

  // PARTPREFIX on feature 7 of every assembly the build hands it to: all but the parting
  // template's assembly, the drawing assembly and the safety strap, which never get it, and
  // the component assemblies, which get it with their standard parts.
  const std::vector<std::string> without = {"T1_0_MOLD", "T1_DRW", "T1_SAFETY_STRAP", "T1_CAVITY_COMP",
                                            "T1_CORE_COMP"};
  for (host::Model* m : session().Models()) {
    if (m->type() != ModelType::Assembly || !m->FindFeature(7)) continue;
    const bool given = std::find(without.begin(), without.end(), m->name()) == without.end();
    EXPECT_EQ(Param(m, 7, "PARTPREFIX"), given ? "T1" : "") << m->DisplayName();
  }

  // The 335 values of the record on the mold-base assembly, with the project settings.
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_EQ(Param(moldBase, line <= 114 ? 1 : line <= 236 ? 3 : 5, MoldBaseField(line).name),
              MoldBaseRecord.Field(line).str())
        << MoldBaseField(line).name;
  EXPECT_EQ(Param(moldBase, 7, "PROJECT"), "项目一");
  EXPECT_EQ(Param(moldBase, 7, "DESIGNER"), "张工");
  EXPECT_EQ(Param(moldBase, 7, "CUSTOMER"), "common");

  // What a new project saves; the mold base goes with its drawing, the formats are backed up.
  EXPECT_EQ(Texts(result.Saved),
            (std::vector<std::string>{"T1_0_MOLD.ASM", "T1.ASM", "T1_MOLDBASE.DRW", "T1.DRW", "T1_BOM1.DRW",
                                      "T1_BOM2.DRW"}));
  for (const char* file : {"t1_moldbase.asm", "t1_cavity_plate.asm", "t1_a_plate.prt", "t1.asm", "t1_core.asm",
                           "t1_injector_machine.prt", "bom.frm", "moldbase.frm"})
    EXPECT_TRUE(work().Exists(file)) << file;

  // The top assembly is shown in a window of its own; the project is no longer new.
  ProMdl current = nullptr;
  ASSERT_EQ(ProMdlCurrentGet(&current), PRO_TK_NO_ERROR);
  ProName name;
  ProMdlNameGet(current, name);
  EXPECT_EQ(FromWide(name), "T1");
  EXPECT_FALSE(ProjectSettings.IsNewProject);
  EXPECT_EQ(ProjectSettings.PartPrefix, "T1");

  // The stack of the default mold base: 250 x 300, A 50, B 60, space blocks 80 ...
  ASSERT_EQ(result.Stack.size(), 8u);
  EXPECT_EQ(result.Stack.front().model, "T1_A_PLATE");
  EXPECT_EQ(result.Stack.front().bottom, 0);
  EXPECT_EQ(result.Stack.front().top, 50);
  EXPECT_EQ(result.Stack.back().model, "T1_BOTTOM_PLATE");
  EXPECT_EQ(result.Stack.back().bottom, -165);
}

// Without the mold-base drawing the mold base saves itself; without the parting template the
// spare reference part comes first and the parting set stays as it is; without space blocks
// the spare core_else comes first and takes the project's name.
TEST_F(BuildTest, ANewProjectWithoutTheDrawingsThePartingTemplateAndTheSpaceBlocks) {
  ProjectSettings.LoadPartingTemplate = false;
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    in.Config.MoldBaseDrawing = in.Config.AssemblyDrawing = false;
    MoldBaseRecord.SPACEBLOCK = "NO";
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(Texts(result.Saved), (std::vector<std::string>{"T1.ASM", "T1_MOLDBASE.ASM", "T1_BOM1.DRW", "T1_BOM2.DRW"}));
  EXPECT_EQ(Find("T1", ModelType::Drawing), nullptr);
  EXPECT_EQ(Find("MOLDBASE", ModelType::Drawing), nullptr);
  EXPECT_FALSE(Has(result.Retrieved, "MOLDBASE.FRM"));
  host::Model* reference = Asm("T1_REFERENCE_PART");
  ASSERT_NE(reference, nullptr);
  EXPECT_NE(reference->source_folder.find("spare_model"), std::string::npos);
  EXPECT_EQ(Asm("T1_0_MOLD"), nullptr);
  EXPECT_EQ(Asm("T1_PARTING_SURFACE"), nullptr);
  const host::Model* coreElse = Asm("T1_CORE_ELSE");
  ASSERT_NE(coreElse, nullptr);
  EXPECT_NE(coreElse->source_folder.find("spare_model"), std::string::npos);
  EXPECT_EQ(Param(coreElse, 0, "SPACE_BLOCK"), "NO");
  EXPECT_EQ(Param(coreElse, 7, "PARTPREFIX"), "T1");
  EXPECT_EQ(Prt("T1_SPRING_RT1"), nullptr);  // the template's springs never came
}

// A customer folder without the mold-base assembly (or no such folder at all) stops the
// build at once: the message, nothing saved, the project still new, the snapshot kept.
TEST_F(BuildTest, AMissingMoldBaseAssemblyStopsTheBuild) {
  std::filesystem::remove(CustomerFile("moldbase.asm"));
  for (const char* customer : {"common", "nobody"}) {
    SCOPED_TRACE(customer);
    ProjectSettings.Customer = customer;
    std::string error;
    ASSERT_TRUE(OpenMoldBaseAsTheDialogDoes(&error)) << error;
    ASSERT_EQ(WriteComponentLocations(), 0);
    session().journal().Clear();
    session().messages().Clear();
    const MoldBaseBuildResult result = BuildMoldBase(MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord()));
    EXPECT_EQ(result.Outcome, MoldBaseBuildOutcome::Stopped);
    EXPECT_EQ(result.Reason, kMoldBaseAssemblyMissingMessage);
    EXPECT_EQ(MessageAreaTexts(), std::vector<std::string>{kMoldBaseAssemblyMissingMessage});
    EXPECT_TRUE(result.Saved.empty() && result.Renamed.empty());
    EXPECT_TRUE(session().journal().TextsOf(host::JournalKind::Model).empty());
    EXPECT_TRUE(ProjectSettings.IsNewProject);
    EXPECT_EQ(ReadComponentLocations(0), PRO_TK_NO_ERROR);
  }
}

// What the build refuses before it touches any model, each with its message.
TEST_F(BuildTest, RefusalsComeBeforeAnyModelIsTouched) {
  struct Case {
    const char* what;
    std::function<void(MoldBaseBuildInput&)> change;
    const char* says;
  };
  const std::string longest(kMaxPartPrefixLength, 'P');
  const Case cases[] = {
      {"a gate type of none of the four", [](MoldBaseBuildInput& in) { in.Choices.GateType = "大浇口"; }, "大浇口"},
      {"a customer with a separator", [](MoldBaseBuildInput&) { ProjectSettings.Customer = "a\\b"; }, "a\\b"},
      {"a customer going up", [](MoldBaseBuildInput&) { ProjectSettings.Customer = ".."; }, "“..”"},
      {"a customer with a drive", [](MoldBaseBuildInput&) { ProjectSettings.Customer = "c:x"; }, "c:x"},
      {"a prefix of a blank", [](MoldBaseBuildInput&) { ProjectSettings.PartPrefix = "T 1"; }, "“T 1”"},
      {"a new prefix too long",
       [&](MoldBaseBuildInput& in) {
         ProjectSettings.IsNewProject = false;
         ProjectSettings.NewPartPrefix = longest + "X";
         in.PrefixChanged = true;
       },
       "_slider_cool_curve"},
      {"a configured name too long for the prefix",
       [&](MoldBaseBuildInput& in) {
         ProjectSettings.PartPrefix = longest.c_str();
         in.ModelNames.Set(PlateKind::PalletPlate, "pallet_plate_of_this_mold");
       },
       "pallet_plate_of_this_mold"},
      {"a configured name missing", [](MoldBaseBuildInput& in) { in.ModelNames.Set(PlateKind::EjectorPlate, ""); },
       "ep.prt"},
      {"no part prefix", [](MoldBaseBuildInput&) { ProjectSettings.PartPrefix.Empty(); }, "没有零件前缀"},
      {"a new project without a customer", [](MoldBaseBuildInput&) { ProjectSettings.Customer.Empty(); },
       "没有客户目录"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProjectSettingsRecord settings = ProjectSettings;
    std::string error;
    ASSERT_TRUE(OpenMoldBaseAsTheDialogDoes(&error)) << error;
    MoldBaseBuildInput input = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
    c.change(input);
    session().journal().Clear();
    const size_t models = session().Models().size();
    const MoldBaseBuildResult result = BuildMoldBase(input);
    EXPECT_EQ(result.Outcome, MoldBaseBuildOutcome::Refused);
    EXPECT_NE(result.Reason.str().find(c.says), std::string::npos) << result.Reason.str();
    const std::vector<std::string> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(result.Reason.str()), std::string::npos) << boxes[0];
    EXPECT_TRUE(session().journal().TextsOf(host::JournalKind::Model).empty());
    EXPECT_EQ(session().Models().size(), models);
    ProjectSettings = settings;
  }
  // The longest prefix the project dialog takes builds.
  ProjectSettings.PartPrefix = longest.c_str();
  EXPECT_EQ(Build().Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_NE(Prt(longest + "_SLIDER_COOL_CURVE"), nullptr);
}

// The dialog's OK: a completed build ends the dialog with IDOK and discards the snapshot.
class BuildDialogTest : public dialog_test::DialogTestOn<BuildTest> {};

TEST_F(BuildDialogTest, TheDialogsOkEndsItOnACompletedBuild) {
  Probe([](HWND) { ASSERT_EQ(WriteComponentLocations(), 0); });
  Step("click", {"IDOK"});
  CDlgMoldbase dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NE(Asm("T1_MOLDBASE"), nullptr);
  EXPECT_FALSE(ProjectSettings.IsNewProject);
  EXPECT_EQ(ReadComponentLocations(0), PRO_TK_E_NOT_FOUND);
}

}  // namespace
}  // namespace build_entry_test

}  // namespace moldbase_testing
