// Quilt copy in the example split of the mold "demo": the assembly's own quilts listed by a
// keyword or picked (a quilt of a component refused at the pick), the chosen one highlighted
// alone, and OK copying each into the picked part by the system UDF, with its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/quilt_classify_dialog.h"
#include "toolkit/handles.h"

namespace quilt_copy_test {

namespace {

constexpr int kQuilts = 2990, kPickPart = 2621, kByKeyword = 2991, kKeyword = 2987, kAdd = 2992;

class QuiltCopy : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    ProjectSettings.PartPrefix = "demo";
    split_ = session().OpenModel(testing_support::InstallDir() + "/examples/bom_and_toolbox/demo_split.asm",
                                 host::ModelType::Assembly);
    ASSERT_NE(split_, nullptr);
  }
  bool OpenDialog() {
    if (!dialog_) dialog_ = std::make_unique<CDlgQuiltClassify>();
    if (dialog_->Create(CDlgQuiltClassify::IDD) && dialog_->GetSafeHwnd()) dialog_->ShowWindow(SW_SHOW);
    Work();
    return dialog_->GetSafeHwnd() != nullptr;
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  // The quilts copied into a part, by the names of the quilts they copy.
  static std::vector<std::string> Copies(const host::Model* part) {
    std::vector<std::string> quilts;
    for (const auto& g : part->groups())
      if (g.name == "QUILT_COPY")
        for (const auto& r : g.references) quilts.push_back(r.item_name + " of " + r.model);
    return quilts;
  }
  host::Model* split_ = nullptr;
  std::unique_ptr<CDlgQuiltClassify> dialog_;
};

TEST_F(QuiltCopy, TheAssemblysOwnQuiltsByKeywordCopiedIntoThePickedPart) {
  ASSERT_TRUE(OpenDialog());
  Step("click", {std::to_string(kAdd)});  // no keyword yet: nothing
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kByKeyword));
    EXPECT_TRUE(ListItems(d, kQuilts).empty());
  });
  Step("set", {std::to_string(kKeyword), "surf"});  // upper-cased; CORE_SURF is a component's
  Step("click", {std::to_string(kAdd)});
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kQuilts), (std::vector<std::string>{"PARTING_SURF_1", "PARTING_SURF_2", "SHUTOFF_SURF"}));
  });
  // OK before a part is picked in this run: said, and the list stays.
  Step("click", {"1"});
  Probe([](HWND d) { EXPECT_EQ(ListItems(d, kQuilts).size(), 3u); });
  Step("click", {std::to_string(kPickPart)});
  Pick("part demo_core_insert");
  Step("click", {"1"});
  Work();
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_TRUE(HasMessage("请选择零件"));
  EXPECT_EQ(Copies(Part("demo_core_insert")),
            (std::vector<std::string>{"PARTING_SURF_1 of DEMO_SPLIT.ASM", "PARTING_SURF_2 of DEMO_SPLIT.ASM",
                                      "SHUTOFF_SURF of DEMO_SPLIT.ASM"}));
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(QuiltCopy, PickedQuiltsOfAComponentAreRefusedAndTheChosenOneIsHighlightedAlone) {
  ASSERT_TRUE(OpenDialog());
  Step("check", {std::to_string(kByKeyword), "off"});
  Step("click", {std::to_string(kAdd)});
  Pick("quilt SHUTOFF_SURF");
  Pick("quilt CORE_SURF");
  Pick("quilt PARTING_SURF_2");
  Pick("done");
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kQuilts), (std::vector<std::string>{"SHUTOFF_SURF", "PARTING_SURF_2"}));
  });
  Step("select", {std::to_string(kQuilts), "SHUTOFF_SURF"});
  Step("select", {std::to_string(kQuilts), "PARTING_SURF_2"});
  Work();
  EXPECT_TRUE(HasMessage("CORE_SURF 不是装配本身的面组"));
  EXPECT_EQ(session().CurrentWindow()->highlights,
            std::vector<std::string>{"quilt PARTING_SURF_2 of DEMO_SPLIT.ASM in colour 5"});
  // Remove takes the chosen entry; OK copies what is left.
  Step("click", {"2964"});
  Step("click", {std::to_string(kPickPart)});
  Pick("part demo_cav_insert");
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Copies(Part("demo_cav_insert")), std::vector<std::string>{"SHUTOFF_SURF of DEMO_SPLIT.ASM"});
}

TEST_F(QuiltCopy, ACopyTheHostRefusesIsSaid) {
  UseOwnInstallation();  // no UDF library: the host cannot place the copy
  ASSERT_TRUE(OpenDialog());
  Step("set", {std::to_string(kKeyword), "parting"});
  Step("click", {std::to_string(kAdd)});
  Step("click", {std::to_string(kPickPart)});
  Pick("part demo_core_insert");
  Step("click", {"1"});
  Answer();
  Work();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Contains(Boxes()[0], "面组 PARTING_SURF_1 没能复制到零件 DEMO_CORE_INSERT 中")) << Boxes()[0];
  EXPECT_TRUE(Copies(Part("demo_core_insert")).empty());
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(QuiltCopy, OnlyAnAssemblyOrAManufacturingModelOpensIt) {
  session().OpenModel(testing_support::InstallDir() + "/examples/bom_and_toolbox/demo_cav_insert.prt",
                      host::ModelType::Part);
  EXPECT_FALSE(OpenDialog());
  session().OpenModel(testing_support::InstallDir() + "/examples/bom_and_toolbox/demo_split.mfg",
                      host::ModelType::Manufacturing);
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(QuiltClassifyAssembly, toolkit::HandleOf(split_));
  // In the manufacturing model's window the picks are made in its assembly.
  Step("click", {std::to_string(kPickPart)});
  Pick("part demo_slider_head");
  Work();
  EXPECT_EQ(QuiltCopyTargetPath.owner, toolkit::HandleOf(split_));
  EXPECT_EQ(QuiltCopyTargetPath.table_num, 1);
}

}  // namespace

}  // namespace quilt_copy_test
