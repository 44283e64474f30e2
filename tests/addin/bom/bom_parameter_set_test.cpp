// The part BOM parameter dialog beside the host's window: the current part or a part picked
// in the current assembly, Apply and its refusals (no part picked in this run, the loaded
// part gone), the sizes in the default or a picked coordinate system, Close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/bom_parameter_set_dialog.h"

namespace bom_parameter_set_test {

namespace {

using bom_testing::PartJson;
using bom_testing::StringParam;

constexpr int kModelName = 2622, kWeight = 2616, kPartName = 2603, kSize = 2605, kAutoSize = 2606, kCsys = 2607;
constexpr int kYl1 = 2618, kRough = 2617, kSelectPart = 2621;


class BomParameterSet : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    WriteInjectorModel("P1", "示例项目", "张工");
    ProjectSettings.PartPrefix = "P1";
    // blk: 120 x 80 x 30 with a coordinate system TURNED turned 90 degrees about z.
    for (const char* name : {"blk", "blk2"})
      WriteModel(std::string(name) + ".prt",
                 R"({"format": "tarnis-model 1", "name": ")" + std::string(name) + R"(", "type": "part",
                     "features": [{"id": 7, "type": "csys", "name": "PRT_CSYS_DEF",
                                   "items": [{"id": 8, "type": "csys", "name": "PRT_CSYS_DEF"}]},
                                  {"id": 9, "type": "csys", "name": "TURNED",
                                   "items": [{"id": 10, "type": "csys", "name": "TURNED", "origin": [5, 5, 0],
                                              "x": [0, 1, 0], "y": [-1, 0, 0]}]},
                                  {"id": 11, "type": "csys", "name": "FLAT",
                                   "items": [{"id": 12, "type": "csys", "name": "FLAT", "x": [0, 0, 0],
                                              "y": [0, 1, 0]}]}],
                     "box": {"min": [0, 0, 0], "max": [120, 80, 30]}})");
    WriteModel("holder.asm", R"({"format": "tarnis-model 1", "name": "holder", "type": "assembly",
        "features": [{"id": 100, "type": "component", "name": "B", "component": {"model": "blk.prt"}},
                     {"id": 101, "type": "component", "name": "B2", "component": {"model": "blk2.prt"}}]})");
  }
  bool OpenDialog() {
    if (!dialog_) dialog_ = std::make_unique<CDlgBOMParameterSet>();
    const bool created = dialog_->Create(CDlgBOMParameterSet::IDD) != FALSE;
    if (created && dialog_->GetSafeHwnd()) dialog_->ShowWindow(SW_SHOW);
    Work();
    return dialog_->GetSafeHwnd() != nullptr;
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  std::unique_ptr<CDlgBOMParameterSet> dialog_;
};

TEST_F(BomParameterSet, TheCurrentPartIsEditedAndApplyWritesAMarkV) {
  host::Model* blk = Open("blk.prt");
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(ParamNames(blk), (std::vector<std::string>{"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER",
                                                      "MATERIAL", "COMMENT", "BUY", "STORE", "SUPPLIER", "ERP_NO",
                                                      "ROUGH_MAT", "DRW", "YL1", "YL2"}));
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kModelName), "BLK.prt");
    EXPECT_EQ(Text(d, kWeight), " 2.261kg");  // 120 x 80 x 30 of steel, no blank before the unit
    EXPECT_EQ(Text(d, kCsys), "默认坐标系");
    EXPECT_EQ(Text(d, kSize), "");  // this dialog proposes no size
    EXPECT_EQ(ComboItems(d, kPartName)[0], "A板");
  });
  Step("click", {std::to_string(kSelectPart)});  // the current part is edited: no pick is asked
  Step("click", {std::to_string(kAutoSize)});
  Step("set", {std::to_string(kYl1), "0.05"});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(Messages().back(), "BOM参数已经保存");
  EXPECT_EQ(Param(blk, "ORD_NUMBER"), "120x80x30");
  EXPECT_EQ(Param(blk, "ROUGH_MAT"), "V");
  EXPECT_EQ(Param(blk, "MOLD_NO"), "示例项目");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // Apply leaves it open

  Step("click", {"2"});
  Work();
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(BomParameterSet, SizesInAPickedCoordinateSystem) {
  Open("blk.prt");
  ASSERT_TRUE(OpenDialog());
  Step("select", {std::to_string(kCsys), "自选坐标系"});
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys TURNED");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "80x120x30"); });  // x and y change places
  Step("click", {std::to_string(kAutoSize)});
  Pick("cancel");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "80x120x30"); });  // asked each time; no pick, no change
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys FLAT");  // an x axis of no length: no outline
  Step("set", {std::to_string(kYl1), "1"});
  Step("click", {std::to_string(kRough)});
  Pick("csys TURNED");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "82x122x32"); });
  Step("select", {std::to_string(kCsys), "默认坐标系"});
  Step("click", {std::to_string(kAutoSize)});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "120x80x30"); });
  Work();
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_EQ(Messages().back(), "请选择坐标系");
}

// A coordinate system of another model of the assembly measures the picked part where it
// stands: the assembly's own (the part turned a quarter about z in it), one of a part turned
// 30 degrees whose coordinate system turns a quarter more (the part stands turned -30 degrees
// in it: the tight outline of its solid there), and, for the same part picked where it stands
// unturned, the assembly's again. The part's own coordinate system measures it as ever.
TEST_F(BomParameterSet, SizesInAForeignCoordinateSystem) {
  WriteModel("turned.asm", R"({"format": "tarnis-model 1", "name": "turned", "type": "assembly",
      "features": [{"id": 7, "type": "csys", "name": "ASM_DEF_CSYS",
                    "items": [{"id": 8, "type": "csys", "name": "ASM_DEF_CSYS"}]},
                   {"id": 100, "type": "component", "name": "B", "component": {"model": "blk.prt",
                    "placement": {"origin": [200, 0, 0], "x": [0, 1, 0], "y": [-1, 0, 0], "z": [0, 0, 1]}}},
                   {"id": 101, "type": "component", "name": "B2", "component": {"model": "blk2.prt",
                    "placement": {"origin": [0, 300, 0], "x": [0.8660254037844387, 0.5, 0],
                                  "y": [-0.5, 0.8660254037844387, 0], "z": [0, 0, 1]}}},
                   {"id": 102, "type": "component", "name": "B_AGAIN", "component": {"model": "blk.prt"}}]})");
  Open("turned.asm");
  Pick("part blk 100");
  ASSERT_TRUE(OpenDialog());
  Step("select", {std::to_string(kCsys), "自选坐标系"});
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys ASM_DEF_CSYS -");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "80x120x30"); });
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys TURNED 101");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "143.92x129.28x30"); });
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys TURNED 100");  // the part's own
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "80x120x30"); });
  Step("click", {std::to_string(kSelectPart)});
  Pick("part blk 102");
  Step("click", {std::to_string(kAutoSize)});
  Pick("csys ASM_DEF_CSYS -");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "120x80x30"); });
  Work();
  EXPECT_EQ(ProbesRun(), 4);
}

TEST_F(BomParameterSet, InAnAssemblyThePartIsPicked) {
  host::Model* holder = Open("holder.asm");
  Pick("part blk");
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Messages().front(), "请选择零件");
  EXPECT_EQ(dialog_->m_bCurrentPart, 0);
  EXPECT_EQ(Param(Part("blk"), "MOLD_NO"), "");  // the opening's order: MOLD_NO and MODELED_BY too
  EXPECT_EQ(BomPickedPartPath.table_num, 1);
  // "选择零件" loads another part, creating its parameters without MOLD_NO and MODELED_BY.
  Step("click", {std::to_string(kSelectPart)});
  Pick("part blk2");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), "BLK2.prt"); });
  Step("set", {std::to_string(kPartName), "型芯"});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Param(Part("blk2"), "PART_NAME"), "型芯");
  EXPECT_EQ(Param(Part("blk"), "PART_NAME"), "");
  EXPECT_EQ(ParamNames(Part("blk2")).front(), "PART_NAME");
  EXPECT_EQ(Param(Part("blk2"), "MOLD_NO"), "<none>");  // not created, so not written
  EXPECT_EQ(Param(holder, "PART_NAME"), "<none>");
}

TEST_F(BomParameterSet, ApplyRefusesWithoutAPartOfThisRun) {
  Open("holder.asm");
  Pick("cancel");
  ASSERT_TRUE(OpenDialog());  // open, without a part
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), ""); });
  Step("set", {std::to_string(kPartName), "型芯"});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Messages().back(), "请选择零件");
  for (const char* name : {"blk", "blk2"}) EXPECT_EQ(Param(Part(name), "PART_NAME"), "<none>") << name;
  // A pick loads the part with the file's lists and the default coordinate system.
  Step("click", {std::to_string(kSelectPart)});
  Pick("part blk2");
  Probe([](HWND d) {
    EXPECT_EQ(ComboItems(d, kPartName)[0], "A板");
    EXPECT_EQ(Text(d, kCsys), "默认坐标系");
  });
  Step("click", {std::to_string(kAutoSize)});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_EQ(Param(Part("blk2"), "ORD_NUMBER"), "120x80x30");
}

TEST_F(BomParameterSet, ThePartLoadedIsTheOneWrittenAndAPartThatIsGoneIsRefused) {
  host::Model* blk = Open("blk.prt");
  ASSERT_TRUE(OpenDialog());
  host::Model* other = Open("blk2.prt");  // the designer turns to another part's window
  ASSERT_EQ(session().CurrentModel(), other);
  Step("set", {std::to_string(kPartName), "型腔"});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Param(blk, "PART_NAME"), "型腔");
  EXPECT_EQ(Param(other, "PART_NAME"), "<none>");
  session().EraseModel(blk);
  Step("click", {std::to_string(kAutoSize)});
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Messages().back(), "编辑中的零件已不在会话中");
  EXPECT_EQ(Param(other, "PART_NAME"), "<none>");
}

TEST_F(BomParameterSet, WithoutAModelTheDialogDoesNotOpen) {
  EXPECT_FALSE(OpenDialog());
  EXPECT_EQ(Messages().back(), "没找到当前模型");
}

}  // namespace

}  // namespace bom_parameter_set_test
