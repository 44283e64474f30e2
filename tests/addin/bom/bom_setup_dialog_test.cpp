// The BOM setup dialog on the part named by BomSetupTarget: what its opening creates, reads
// and proposes, the pick lists, the size buttons, what OK writes and Cancel does not, and the
// refusals (a part not in session, a value the host's string parameter cannot hold, a
// forbidden symbol).
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/bom_setup_dialog.h"
#include "common/parameters.h"
#include "framework/commands.h"
#include "toolkit/handles.h"

namespace bom_setup_dialog_test {

namespace {

using bom_testing::PartJson;
using bom_testing::StringParam;

constexpr int kModelName = 2622, kWeight = 2616, kPartName = 2603, kNameEn = 2604, kSize = 2605, kAutoSize = 2606;
constexpr int kBuy = 2611, kErpPick = 2614, kErpCode = 2615, kRough = 2617, kYl1 = 2618, kHeat = 2619, kYl2 = 2620;
constexpr int kComment = 2609, kStore = 2612, kDrw = 2613;

class BomSetup : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    WriteInjectorModel("P1", "示例项目", "张工");
    ProjectSettings.PartPrefix = "P1";
  }
  // A part brought into session, the dialog's target.
  host::Model* Load(const std::string& name, const std::string& params = "") {
    WriteModel(name + ".prt", PartJson(name, "[0, 0, 0], [120, 80.5, 35.25]", params));
    ProMdl part = nullptr;
    const std::wstring wide(name.begin(), name.end());
    EXPECT_EQ(ProMdlRetrieve(wide.c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
    std::wcsncpy(BomSetupTarget, wide.c_str(), PRO_NAME_SIZE - 1);
    return Part(name);
  }
};

TEST_F(BomSetup, OpeningCreatesTheParametersAndProposesTheSizeCancelWritesNothing) {
  host::Model* part = Load("p1_core", StringParam("MOLD_NO", "旧项目"));
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kModelName), "p1_core.prt");
    EXPECT_EQ(Text(d, kSize), "120x80.5x35.25");  // ORD_NUMBER was empty
    EXPECT_EQ(Text(d, kWeight), " 2.673 kg");
    EXPECT_EQ(ComboItems(d, kBuy), (std::vector<std::string>{"01", "02", "03", "mb", "no"}));
    EXPECT_EQ(ComboItems(d, kDrw), (std::vector<std::string>{"1", "2", "3", "no", "φ"}));
    EXPECT_EQ(ComboItems(d, kStore), std::vector<std::string>{"V"});
    const auto names = ComboItems(d, kPartName);  // file order, although the box sorts
    ASSERT_GE(names.size(), 12u);
    EXPECT_EQ(names[0], "A板");
    EXPECT_EQ(names[10], "型腔");
    EXPECT_EQ(ComboItems(d, kErpPick)[0], "模仁");
    CRect frame;
    ::GetWindowRect(d, &frame);
    EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(frame.top, 100);
  });
  Step("click", {"2"});
  ShowBomSetupDialog();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(ParamNames(part),
            (std::vector<std::string>{"DESCRIPTION", "MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER",
                                      "MATERIAL", "COMMENT", "BUY", "STORE", "SUPPLIER", "DRW", "ERP_NO", "ROUGH_MAT",
                                      "YL1", "YL2"}));
  EXPECT_EQ(Param(part, "ORD_NUMBER"), "");
  EXPECT_EQ(Param(part, "MOLD_NO"), "旧项目");
  EXPECT_EQ(toolkit::ModelOf(BomSetupModel), part);

  // OK writes the proposed size and the injector model's project and designer.
  Step("click", {"1"});
  ShowBomSetupDialog();
  EXPECT_EQ(Param(part, "ORD_NUMBER"), "120x80.5x35.25");
  EXPECT_EQ(Param(part, "MOLD_NO"), "示例项目");
  EXPECT_EQ(Param(part, "MODELED_BY"), "张工");
  EXPECT_EQ(Param(part, "ROUGH_MAT"), " ");
}

TEST_F(BomSetup, PickListsSizeButtonsAndTheRoughStockMark) {
  host::Model* part = Load("p1_cav", StringParam("ORD_NUMBER", "100x100x100"));
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "100x100x100"); });  // a stored size is kept
  Step("select", {std::to_string(kPartName), "型腔"});
  Step("select", {std::to_string(kErpPick), "模仁"});
  Step("click", {std::to_string(kRough)});  // no allowance: nothing changes
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kNameEn), "Cavity Insert");
    EXPECT_EQ(Text(d, kErpCode), "12-0034");
    EXPECT_EQ(Text(d, kSize), "100x100x100");
  });
  Step("set", {std::to_string(kYl1), "0.05"});
  Step("click", {std::to_string(kRough)});
  Step("click", {std::to_string(kRough)});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "120x81x35"); });  // twice: the same text
  Step("set", {std::to_string(kYl2), "1"});
  Step("click", {std::to_string(kHeat)});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSize), "122x82.5x37.3"); });  // only the heat-treatment size
  Step("click", {std::to_string(kAutoSize)});
  Step("click", {std::to_string(kHeat)});
  Step("click", {"1"});
  ShowBomSetupDialog();
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_EQ(Param(part, "PART_NAME"), "型腔");
  EXPECT_EQ(Param(part, "NAME_EN"), "Cavity Insert");
  EXPECT_EQ(Param(part, "ERP_NO"), "12-0034");
  EXPECT_EQ(Param(part, "ORD_NUMBER"), "122x82.5x37.3");
  EXPECT_EQ(Param(part, "YL1"), "0.05");
  EXPECT_EQ(Param(part, "ROUGH_MAT"), "v");
}

TEST_F(BomSetup, AStoredValueThatBeginsAnEntryShowsThatEntryAndOkWritesIt) {
  host::Model* part = Load("p1_plate", StringParam("BUY", "0") + ", " + StringParam("DRW", "NO"));
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kBuy), "01");
    EXPECT_EQ(Text(d, kDrw), "no");  // the list's entry: letter case is ignored
  });
  Step("set", {std::to_string(kComment), "外购件"});
  Step("click", {"1"});
  ShowBomSetupDialog();
  EXPECT_EQ(Param(part, "BUY"), "01");
  EXPECT_EQ(Param(part, "DRW"), "no");
  EXPECT_EQ(Param(part, "COMMENT"), "外购件");
}

TEST_F(BomSetup, APartNotInSessionShowsNoValuesAndOkWritesNowhere) {
  host::Model* earlier = Load("p1_first");
  Step("click", {"1"});
  ShowBomSetupDialog();
  ASSERT_EQ(Param(earlier, "PART_NAME"), "");
  std::wcscpy(BomSetupTarget, L"p1_gone");
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kModelName), "");  // the exchange of the dialog's opening, nothing of a part
    EXPECT_EQ(Text(d, kWeight), "");
    EXPECT_TRUE(ComboItems(d, kPartName).empty());
  });
  Step("set", {std::to_string(kNameEn), "Stray"});
  Step("click", {"1"});
  ShowBomSetupDialog();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(BomSetupModel, nullptr);
  EXPECT_EQ(Param(earlier, "NAME_EN"), "");  // the part of the earlier run is left alone
}

TEST_F(BomSetup, TooLongAndForbiddenValuesAreRefused) {
  host::Model* part = Load("p1_long");
  // 81 characters: refused at the edit, the dialog stays open and writes nothing.
  Step("set", {std::to_string(kNameEn), std::string(81, 'x')});
  Step("click", {"1"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kNameEn).size(), 81u); });
  Step("set", {std::to_string(kNameEn), std::string(80, 'y')});
  Step("set", {std::to_string(kComment), "淬火(HRC52)"});
  Step("click", {"1"});
  ShowBomSetupDialog();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"请输入不超过 80 个字符。", kForbiddenSymbolMessage}));
  EXPECT_EQ(Param(part, "NAME_EN"), std::string(80, 'y'));
  EXPECT_EQ(Param(part, "COMMENT"), "");
  EXPECT_EQ(Param(part, "ORD_NUMBER"), "120x80.5x35.25");
  EXPECT_TRUE(HasMessage("BOM参数没有全部保存"));
}

}  // namespace

}  // namespace bom_setup_dialog_test
