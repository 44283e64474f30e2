// The mold-base definition dialog opening: what it fills on a new and on an existing
// project, its refusals, and how it closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "definition_fixture.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "win32/drawing.h"

namespace definition_startup_test {

namespace {

// A mold-base data file of every line, the gate type given and every other value empty.
std::string WholeDataFile(const std::string& gate) {
  std::string text = gate + "  " + MoldBaseField(1).description + "\r\n";
  for (int line = 2; line <= kMoldBaseFieldCount; ++line) text += "  " + std::string(MoldBaseField(line).description) + "\r\n";
  return text;
}

using moldbase_testing::DefinitionTest;
using moldbase_testing::PartWithDimensions;
using moldbase_testing::ProjectAssembly;

// The shipped default mold base: LKM, large gate, 250 x 300, type CI.
TEST_F(DefinitionTest, ANewProjectOpensOnTheDefaultMoldBase) {
  Probe([&](HWND dialog) {
    CDlgMoldbase& d = Dialog(dialog);
    EXPECT_EQ(Text(dialog, 2012), "大水口");
    EXPECT_EQ(ComboItems(dialog, 2012), (std::vector<std::string>{"大水口", "简化型细水口", "热流道", "细水口"}));
    EXPECT_EQ(ComboItems(dialog, 2013), (std::vector<std::string>{"HASCO", "LKM"}));
    EXPECT_EQ(ComboItems(dialog, 2014), (std::vector<std::string>{"HASCO", "LKM"}));
    EXPECT_EQ(Text(dialog, 2013), "LKM");
    EXPECT_EQ(Text(dialog, 2015), "250");
    EXPECT_EQ(Text(dialog, 2016), "300");
    EXPECT_EQ(ComboItems(dialog, 2015).front(), "150");
    EXPECT_EQ(ComboItems(dialog, 2016).front(), "250");
    EXPECT_EQ(TypeLabels(dialog).size(), 16u);  // LKM offers AH to DH
    EXPECT_EQ(d.m_listType.GetSelectionMark(), -1);
    EXPECT_TRUE(d.m_bHasTopPlate);
    EXPECT_FALSE(d.m_bPrefixChanged);
    EXPECT_EQ(d.m_nSelectedRegion, -1);
    EXPECT_TRUE(StartsWith(Text(dialog, 2018), "模架总重：")) << Text(dialog, 2018);
    EXPECT_TRUE(StartsWith(Text(dialog, 2023), "动模重心：-")) << Text(dialog, 2023);
    // Buttons of a large gate with a top clamp plate.
    for (int id : {2024, 2025, 2026, 2027, 2028, 2029, 2030, 2031, 2034, 2035, 2036, 2037})
      EXPECT_TRUE(Enabled(dialog, id)) << id;
    EXPECT_FALSE(Enabled(dialog, 2032));
    EXPECT_FALSE(Enabled(dialog, 2033));
    EXPECT_FALSE(Visible(dialog, 3062));
    // The type pictures: the icons in the table's order (picture 58 is icon 5).
    ASSERT_EQ(d.m_imageList.GetImageCount(), 60);
    for (const MoldBaseTypeRow& row : MoldBaseTypeTable()) {
      mfc::ImageSource source;
      ASSERT_TRUE(mfc::GetImageSource(d.m_imageList, row.image, &source));
      EXPECT_EQ(win32::gdi::IconResourceId(source.icon), row.icon) << row.code;
      win32::gdi::Image colour;
      ASSERT_TRUE(win32::gdi::IconImages(source.icon, &colour, nullptr));
      EXPECT_EQ(colour.width, 64);
    }
    EXPECT_EQ(d.m_listType.GetImageList(LVSIL_NORMAL)->GetSafeHandle(), d.m_imageList.GetSafeHandle());
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  const MoldBaseRecordType& r = MoldBaseRecord;
  EXPECT_EQ(r.MBTYPE, "大水口");
  EXPECT_EQ(r.MOLDBASETYPE, "CI");
  // The pocket of the customer's workpiece, the eyebolts of a length below 490.
  EXPECT_EQ(r.POCKETY1, "90.0");
  EXPECT_EQ(r.POCKETX1, "70.0");
  EXPECT_EQ(r.POCKETX2, "75.0");
  EXPECT_EQ(r.POCKETDPB, "25.0");
  EXPECT_EQ(r.POCKETDPA, "30.0");
  EXPECT_EQ(r.POCKETY2, "95.0");
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  EXPECT_EQ(s.EyeboltCountA, "2");
  EXPECT_EQ(s.EyeboltCountB, "2");
  EXPECT_EQ(s.StartGateType, "大水口");
  EXPECT_EQ(s.StartWidth, "250");
  EXPECT_EQ(s.StartClampWidthX1, r.CLAMPW_X1);
  EXPECT_FALSE(s.InsulatingPlate);
  EXPECT_EQ(s.StandardWidth, "250");
  EXPECT_EQ(s.StandardLength, "300");
  EXPECT_TRUE(s.GuidePinAccepted);
  EXPECT_EQ(s.PocketCornerRadiusB, "10");
  EXPECT_GT(s.PreviewScaleX, 0);
  EXPECT_GT(s.PreviewScaleY, 0);
  // The configuration files were read.
  EXPECT_EQ(ModelNameTable.Name(PlateKind::BPlate), "b_plate");
  EXPECT_EQ(ConfigOptions.PlateConfigDim, "20");
  EXPECT_TRUE(ConfigOptions.AssemblyDrawing);
  // The catalogue values of the chosen diameters, and the parting template in memory.
  EXPECT_EQ(ComponentCatalogueData.GPDATA_8, ReadCatalogue("LKM/导柱导套/" + r.DIA_GPIN.str() + "GuidePinBushData.txt", 8));
  EXPECT_FALSE(ComponentCatalogueData.CVSCREWDATA_5.IsEmpty());
  EXPECT_NE(session().FindModelByName("0_mold"), nullptr);
  EXPECT_TRUE(MessageAreaTexts().empty());
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(ProbesRun(), 1);
}

// A length of 489 gives two eyebolt holes, 490 four; a single-cavity layout off loads the
// second parting template; a workpiece without one of its symbols leaves that value.
TEST_F(DefinitionTest, TheOpeningReadsTheTemplatesOfTheNewProject) {
  for (const auto& [length, count] : {std::pair<const char*, const char*>{"489", "2"}, {"490", "4"}}) {
    SCOPED_TRACE(length);
    LoadMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt"));
    MoldBaseRecord.MBLENGTH = length;
    ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt")), 0);
    RunDialog();
    EXPECT_EQ(MoldBaseDialogState.EyeboltCountA, count);
    EXPECT_EQ(MoldBaseDialogState.EyeboltCountB, count);
  }
  session().Reset();
  ProjectSettings.SingleCavityLayout = false;
  File("mold_1/0_mold.asm", "not a model");
  File("mold_model/common/workpiece.prt", PartWithDimensions("workpiece", {{"d0", 11}, {"d1", 12}}));
  MoldBaseRecord.POCKETY2 = "keep";
  RunDialog();
  EXPECT_NE(session().FindModelByName("0_mold"), nullptr);  // from mold_2
  EXPECT_EQ(MoldBaseRecord.POCKETY1, "11.0");
  EXPECT_EQ(MoldBaseRecord.POCKETX1, "12.0");
  EXPECT_EQ(MoldBaseRecord.POCKETY2, "25");  // the default data file's, not a value of another symbol
}

class ExistingProject : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    ProjectSettings.IsNewProject = false;
    LoadMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt"));
    MoldBaseRecord.MOLDBASETYPE = "AH";
    MoldBaseRecord.THICKNESS_A = "65";
    project_ = MoldBaseRecord;
    MoldBaseRecord.Clear();
    WriteModel("t1_moldbase.asm", ProjectAssembly("t1_moldbase", "MoldBase", "T1", project_));
    WriteModel("t1_top.asm", ProjectAssembly("t1_top", "Top_Assembly", "T1", MoldBaseRecordType()));
    WriteModel("t1_a_plate.prt", PartWithDimensions("t1_a_plate", {{"d5", 0.4}}));
    WriteModel("t1_b_plate.prt", PartWithDimensions("t1_b_plate", {{"d10", 0.2}}));
    WriteModel("t1_workpiece.prt", PartWithDimensions("t1_workpiece", {{"d0", 120}, {"d1", 80}, {"d2", 80},
                                                                      {"d3", 20}, {"d4", 25}, {"d5", 120}}));
  }
  void Open(const char* model) { ASSERT_NE(session().OpenModel(Path(model), host::ModelType::Assembly), nullptr); }
  std::string Path(const char* model) const { return work().path() + "/" + model; }
  MoldBaseRecordType project_;
};

// Opened on the mold-base assembly or on the top assembly of the project, the dialog reads
// the record from the mold-base assembly's parameters, the eyebolt counts from the plates
// and the pocket from the project's workpiece.
TEST_F(ExistingProject, TheRecordComesFromTheMoldBaseAssembly) {
  for (const char* current : {"t1_moldbase.asm", "t1_top.asm"}) {
    SCOPED_TRACE(current);
    session().Reset();
    MoldBaseRecord.Clear();
    ProjectSettings.PartPrefix.Empty();
    MoldBaseDialogState.EyeboltCountB = "keep";
    Open(current);
    Probe([&](HWND dialog) {
      EXPECT_FALSE(Dialog(dialog).m_bHasTopPlate);  // type AH
      EXPECT_FALSE(Enabled(dialog, 2028));
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(MoldBaseRecord.THICKNESS_A, "65");
    EXPECT_EQ(MoldBaseRecord.MBWIDTH, project_.MBWIDTH);
    EXPECT_EQ(ProjectSettings.PartPrefix, "T1");
    EXPECT_EQ(ProjectSettings.Designer, "张工");
    EXPECT_EQ(MoldBaseDialogState.EyeboltCountA, "4");
    EXPECT_EQ(MoldBaseDialogState.EyeboltCountB, "keep");  // the B plate has no d11
    EXPECT_EQ(MoldBaseRecord.POCKETY1, "120.0");
    EXPECT_EQ(session().FindModelByName("0_mold"), nullptr);  // no parting template
  }
  // An edited project whose new prefix is not applied yet.
  ProjectSettings.NewPartPrefix = "T2";
  Probe([&](HWND dialog) { EXPECT_TRUE(Dialog(dialog).m_bPrefixChanged); });
  RunDialog();
  EXPECT_EQ(ProbesRun(), 3);
}

struct Refusal {
  const char* name;
  std::function<void()> setUp;
  std::string messageBox;   // "" for none
  std::vector<std::string> messageArea;
  bool recordFilled;
};

// Each refusal says why in its channel and ends the dialog with IDCANCEL before the designer
// can act: nothing after it runs (no lists, no catalogue, no start copies).
TEST_F(ExistingProject, TheOpeningRefusesWhatIsNoMoldBase) {
  const std::string names = root().ReadFile("text/model_name_config.txt");
  const std::string defaults = root().ReadFile("moldbase/moldbase_info/moldbase_info.txt");
  const std::string defaultFile = SystemPath("moldbase/moldbase_info/moldbase_info.txt").str();
  auto newProjectWithDefaults = [this](const std::string& text) {
    return [this, text] {
      ProjectSettings.IsNewProject = true;
      if (text == "(none)")
        std::filesystem::remove(std::filesystem::u8path(root().Path("moldbase/moldbase_info/moldbase_info.txt")));
      else
        File("moldbase/moldbase_info/moldbase_info.txt", text);
    };
  };
  const Refusal refusals[] = {
      // A new project's default mold base that is missing, empty or of no gate type: the
      // designer is told which file, and nothing opens to be built on an empty record.
      {"no default mold base", newProjectWithDefaults("(none)"),
       "\"默认模架数据文件不存在或为空，不能定义模架：" + defaultFile + "\" [OK] -> OK", {}, false},
      {"an empty default mold base", newProjectWithDefaults(""),
       "\"默认模架数据文件不存在或为空，不能定义模架：" + defaultFile + "\" [OK] -> OK", {}, false},
      {"a default mold base of no gate type", newProjectWithDefaults(WholeDataFile("水口")),
       "\"默认模架数据文件中的浇口类型无效，不能定义模架：" + defaultFile + "\" [OK] -> OK", {}, false},
      // One cut short (or holding a size that is no finite number) names its first bad field.
      {"a default mold base cut short", newProjectWithDefaults("大水口  Mold Gates type\r\n"),
       "\"模架数据文件不完整或含有无效的数值，没有读入：" + defaultFile + "\\n第 2 行 MBSUPPLIER：文件中没有这一行\" [OK] -> OK",
       {}, false},
      {"no model-name file", [this] { File("text/model_name_config.txt", ""); },
       "\"没找到模型名称配置文件\" [OK] -> OK", {}, false},
      {"no current model", [] {}, "", {"没找到当前模型"}, false},
      {"a part", [this] {
         ASSERT_NE(session().OpenModel(Path("t1_a_plate.prt"), host::ModelType::Part), nullptr);
       }, "", {"当前模型不是装配图"}, false},
      {"no prefix anywhere", [this] {
         WriteModel("x_top.asm", ProjectAssembly("x_top", "Top_Assembly", "", MoldBaseRecordType()));
         Open("x_top.asm");
         ProjectSettings.PartPrefix.Empty();
       }, "", {"没能找到零件或组件的前缀名"}, false},
      {"no mold-base assembly", [this] {
         Open("t1_top.asm");
         ProjectSettings.PartPrefix = "T9";
       }, "", {"没找到相关的3D文件"}, false},
      // The host says which file it could not read and why, just before the add-in's message.
      {"a damaged mold-base assembly", [this] {
         Open("t1_top.asm");
         WriteModel("t8_moldbase.asm", "{\"format\": ");
         ProjectSettings.PartPrefix = "T8";
       }, "", {"cannot retrieve " + Path("t8_moldbase.asm") +
                   ": model file: not a JSON document: line 1, column 12: syntax error while parsing value - unexpected "
                   "end of input; expected '[', '{', or a literal",
              "没找到相关的3D文件"}, false},
      {"a mold base without prefix", [this] {
         WriteModel("t3_moldbase.asm", ProjectAssembly("t3_moldbase", "MoldBase", "", project_));
         Open("t3_moldbase.asm");
         ProjectSettings.PartPrefix.Empty();
       }, "\"请定义新项目\" [OK] -> OK", {}, true},
      {"a new project without prefix", [] {
         ProjectSettings.IsNewProject = true;
         ProjectSettings.PartPrefix.Empty();
       }, "\"请定义新项目\" [OK] -> OK", {}, true},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    session().Reset();
    File("text/model_name_config.txt", names);
    File("moldbase/moldbase_info/moldbase_info.txt", defaults);
    ProjectSettings.IsNewProject = false;
    ProjectSettings.PartPrefix = "T1";
    MoldBaseRecord.Clear();
    MoldBaseDialogState.StartGateType = "before";
    refusal.setUp();
    Probe([](HWND) { ADD_FAILURE() << "the designer got the dialog"; });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    const std::vector<std::string> boxes = MessageBoxes();
    EXPECT_EQ(boxes, refusal.messageBox.empty() ? std::vector<std::string>{} : std::vector<std::string>{refusal.messageBox});
    const std::vector<std::string> area = MessageAreaTexts();
    EXPECT_EQ(area, refusal.messageArea);
    EXPECT_EQ(MoldBaseRecord.MBTYPE.IsEmpty(), !refusal.recordFilled);
    EXPECT_EQ(MoldBaseDialogState.StartGateType, "before");
    EXPECT_TRUE(ComponentCatalogueData.GPDATA_2.IsEmpty());
    host::TheScript().Clear();  // the probe that was not taken
  }
}

// Cancel, Esc and the close box discard the component-location snapshot a sub-dialog took;
// OK hands the choices to the build, which stops at once here (the test's customer folder
// has no mold-base assembly): it says so, and the dialog ends as cancelled, keeping the
// snapshot.
TEST_F(DefinitionTest, EveryWayOutDiscardsTheSnapshotButABuildThatDidNotComplete) {
  const std::pair<const char*, std::vector<std::string>> ways[] = {
      {"click", {"IDCANCEL"}}, {"key", {"escape"}}, {"close", {}}};
  for (const auto& [verb, args] : ways) {
    SCOPED_TRACE(verb);
    Probe([](HWND) { ASSERT_EQ(WriteComponentLocations(), 0); });
    Step(verb, args);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(ReadComponentLocations(0), PRO_TK_E_NOT_FOUND);
  }
  Probe([](HWND) { ASSERT_EQ(WriteComponentLocations(), 0); });
  Step("click", {"IDOK"});
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(MessageAreaTexts(), std::vector<std::string>{kMoldBaseAssemblyMissingMessage});
  EXPECT_EQ(ReadComponentLocations(0), PRO_TK_NO_ERROR);
}

}  // namespace

}  // namespace definition_startup_test
