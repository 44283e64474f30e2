// Insert classification in the example split of the mold "demo" (a manufacturing model made on
// demo_split.asm with the inserts DEMO_CAV_INSERT, DEMO_CAV_SUB, DEMO_CORE_INSERT, ...): parts
// listed by keyword (prefix, "_" and the keyword, matched in upper case) or by picks, assembled
// into the target at the default position or by a coordinate system copied into each part,
// and the refusals (no prefix, no target coordinate system, a part that cannot be retrieved).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/insert_classify_dialog.h"
#include "toolkit/handles.h"

namespace insert_classify_test {

namespace {

constexpr int kParts = 2958, kCavity = 2959, kCore = 2960, kReference = 3117, kDefault = 3118, kCsysMode = 3119;
constexpr int kByKeyword = 2986, kKeyword = 2987, kAdd = 2963, kRemove = 2964, kPaths = 3120;

// A target assembly of the project whose coordinate system is feature `csys_feature` (0: none).
std::string TargetJson(const std::string& name, int csys_feature) {
  std::string features = R"({"id": 3, "type": "datum_plane", "name": "ASM_TOP"})";
  if (csys_feature)
    features += R"(, {"id": )" + std::to_string(csys_feature) +
                R"(, "type": "csys", "name": "TARGET_CSYS", "items": [{"id": 20, "type": "csys",
                     "name": "TARGET_CSYS", "origin": [0, 0, 100]}]})";
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "assembly", "features": [)" + features +
         "]}";
}

class InsertClassify : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    ProjectSettings.PartPrefix = "demo";
    WriteModel("demo_cavity_insert.asm", TargetJson("demo_cavity_insert", 7));
    WriteModel("demo_core_insert.asm", TargetJson("demo_core_insert", 7));
    WriteModel("demo_reference_part.asm", TargetJson("demo_reference_part", 1));
    WriteModel("demo_slider_insert.asm", TargetJson("demo_slider_insert", 0));
  }
  host::Model* OpenSplit() {
    host::Model* mfg = session().OpenModel(testing_support::InstallDir() + "/examples/bom_and_toolbox/demo_split.mfg",
                                           host::ModelType::Manufacturing);
    EXPECT_NE(mfg, nullptr);
    return mfg;
  }
  bool OpenDialog() {
    if (!dialog_) dialog_ = std::make_unique<CDlgInsertClassify>();
    if (dialog_->Create(CDlgInsertClassify::IDD) && dialog_->GetSafeHwnd()) dialog_->ShowWindow(SW_SHOW);
    Work();
    return dialog_->GetSafeHwnd() != nullptr;
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  // The models the components of an assembly stand for, in order.
  static std::vector<std::string> ComponentModels(const host::Model* assembly) {
    std::vector<std::string> names;
    for (const auto& f : assembly->features())
      if (f->component) names.push_back(f->component->model ? f->component->model->DisplayName() : "?");
    return names;
  }
  static int CsysCopies(const host::Model* part) {
    int copies = 0;
    for (const auto& g : part->groups()) copies += g.name == "CSYS_COPY" ? 1 : 0;
    return copies;
  }
  std::unique_ptr<CDlgInsertClassify> dialog_;
};

TEST_F(InsertClassify, ByKeywordAtTheDefaultPosition) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(InsertClassifyAssembly, toolkit::HandleOf(Assembly("demo_split")));
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kKeyword), "demo_cav");
    EXPECT_TRUE(Checked(d, kCavity));
    EXPECT_TRUE(Checked(d, kDefault));
    EXPECT_TRUE(Checked(d, kByKeyword));
    EXPECT_FALSE(Visible(d, kPaths));
  });
  Step("click", {std::to_string(kAdd)});
  Step("click", {std::to_string(kAdd)});  // every match again
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kParts), (std::vector<std::string>{"DEMO_CAV_INSERT.prt", "DEMO_CAV_INSERT.prt",
                                                              "DEMO_CAV_SUB.prt", "DEMO_CAV_SUB.prt"}));
  });
  Step("click", {"1"});
  Work();
  EXPECT_EQ(ProbesRun(), 2);
  host::Model* target = Assembly("demo_cavity_insert");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(ComponentModels(target), (std::vector<std::string>{"DEMO_CAV_INSERT.PRT", "DEMO_CAV_INSERT.PRT",
                                                               "DEMO_CAV_SUB.PRT", "DEMO_CAV_SUB.PRT"}));
  EXPECT_EQ(session().CurrentModel(), target);  // shown in a window of its own
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(ComponentModels(Assembly("demo_split")).size(), 5u);  // the mold keeps its parts
}

TEST_F(InsertClassify, TargetsPlacementModesAndTheLists) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  Step("check", {std::to_string(kCore)});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kKeyword), "demo_core"); });
  Step("check", {std::to_string(kReference)});  // the keyword stays
  Step("click", {std::to_string(kAdd)});
  Probe([this](HWND d) {
    EXPECT_EQ(Text(d, kKeyword), "demo_core");
    EXPECT_EQ(ListItems(d, kParts), std::vector<std::string>{"DEMO_CORE_INSERT.prt"});
    EXPECT_EQ(dialog_->m_strTargetName.str(), "demo_reference_part.asm");
  });
  // By coordinate system: the keyword box is cleared, the lists emptied; the box stays clear.
  Step("check", {std::to_string(kCsysMode)});
  Step("check", {std::to_string(kByKeyword), "on"});
  Probe([](HWND d) {
    EXPECT_FALSE(Checked(d, kByKeyword));
    EXPECT_TRUE(ListItems(d, kParts).empty());
  });
  // Picks go before the entries already listed, in their order, with their paths.
  Step("click", {std::to_string(kAdd)});
  Pick("part demo_slider_head");
  Pick("done");
  Step("click", {std::to_string(kAdd)});
  Pick("part demo_core_insert");
  Pick("part demo_lifter_head");
  Pick("done");
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kParts), (std::vector<std::string>{"DEMO_CORE_INSERT.prt", "DEMO_LIFTER_HEAD.prt",
                                                              "DEMO_SLIDER_HEAD.prt"}));
    EXPECT_EQ(ListItems(d, kPaths), (std::vector<std::string>{"1_102", "1_104", "1_103"}));
  });
  // Remove without a choice does nothing; after one choice twice removes two neighbours.
  Step("click", {std::to_string(kRemove)});
  Step("select", {std::to_string(kParts), "DEMO_LIFTER_HEAD.prt"});
  Step("click", {std::to_string(kRemove)});
  Step("click", {std::to_string(kRemove)});
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kParts), std::vector<std::string>{"DEMO_CORE_INSERT.prt"});
    EXPECT_EQ(ListItems(d, kPaths), std::vector<std::string>{"1_102"});
  });
  Work();
  EXPECT_EQ(ProbesRun(), 5);
}

TEST_F(InsertClassify, ByACoordinateSystemCopiedIntoEachPart) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  Step("check", {std::to_string(kCore)});
  Step("check", {std::to_string(kCsysMode)});
  Step("click", {std::to_string(kAdd)});
  Pick("part demo_core_insert");
  Pick("part demo_lifter_head");
  Pick("done");
  Step("click", {"1"});
  Pick("csys SPLIT_CSYS");
  Work();
  host::Model* target = Assembly("demo_core_insert");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(ComponentModels(target), (std::vector<std::string>{"DEMO_CORE_INSERT.PRT", "DEMO_LIFTER_HEAD.PRT"}));
  for (const auto& f : target->features())
    if (f->component) {
      ASSERT_EQ(f->component->constraints.size(), 1u);
      EXPECT_EQ(f->component->constraints[0].type, "csys");
      EXPECT_TRUE(f->component->placed);
    }
  EXPECT_EQ(CsysCopies(Part("demo_core_insert")), 1);
  EXPECT_EQ(CsysCopies(Part("demo_lifter_head")), 1);
  EXPECT_EQ(CsysCopies(Part("demo_cav_insert")), 0);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(InsertClassify, TheReferencePartUsesItsFirstFeature) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  Step("check", {std::to_string(kReference)});
  Step("check", {std::to_string(kCsysMode)});
  Step("click", {std::to_string(kAdd)});
  Pick("part demo_cav_insert");
  Pick("done");
  Step("click", {"1"});
  Pick("csys SPLIT_CSYS");
  Work();
  host::Model* target = Assembly("demo_reference_part");
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(ComponentModels(target), std::vector<std::string>{"DEMO_CAV_INSERT.PRT"});
  EXPECT_EQ(target->features().back()->component->constraints[0].asm_ref, "TARGET_CSYS");
}

TEST_F(InsertClassify, AMissingTargetCoordinateSystemStopsBeforeAnyCopy) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  Step("check", {"2961"});  // slider inserts: its target has no coordinate system at 7
  Step("check", {std::to_string(kCsysMode)});
  Step("click", {std::to_string(kAdd)});
  Pick("part demo_slider_head");
  Pick("done");
  Step("click", {"1"});
  Pick("csys SPLIT_CSYS");
  Answer();
  Work();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"组件 demo_slider_insert.asm 的第7个特征不是坐标系，没有装配零件。"});
  EXPECT_EQ(CsysCopies(Part("demo_slider_head")), 0);
  EXPECT_TRUE(ComponentModels(Assembly("demo_slider_insert")).empty());
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // the dialog stays open
}

TEST_F(InsertClassify, APartThatCannotBeRetrievedIsNamed) {
  OpenSplit();
  ASSERT_TRUE(OpenDialog());
  Step("click", {std::to_string(kAdd)});
  Work();
  // The sub-insert leaves the session (and it is no file of the working folder).
  session().EraseModel(Part("demo_cav_sub"));
  Step("click", {"1"});
  Answer();
  Work();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"没能找到零件 DEMO_CAV_SUB.prt，后面的零件没有装配。"});
  EXPECT_EQ(ComponentModels(Assembly("demo_cavity_insert")), std::vector<std::string>{"DEMO_CAV_INSERT.PRT"});
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(InsertClassify, OpeningsThatRefuse) {
  EXPECT_FALSE(OpenDialog());
  EXPECT_EQ(Messages().back(), "没找到当前模型");
  // A manufacturing model does not give the prefix.
  ProjectSettings.PartPrefix.Empty();
  OpenSplit();
  EXPECT_FALSE(OpenDialog());
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");
  // A part is no mold: closed without a word.
  const size_t said = Messages().size();
  session().OpenModel(testing_support::InstallDir() + "/examples/bom_and_toolbox/demo_cav_insert.prt",
                      host::ModelType::Part);
  EXPECT_FALSE(OpenDialog());
  EXPECT_EQ(Messages().size(), said);
}

}  // namespace

}  // namespace insert_classify_test
