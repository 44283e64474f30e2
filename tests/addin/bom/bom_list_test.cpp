// The BOM list of an assembly and the BOM completion: one row per part at its first place
// in depth-first order, sub-assemblies and suppressed sub-trees giving none, BUY "no" and "mb"
// (exactly so) left out; a click edits a row's part and lists again; the completion offers
// each part without a name or a size, a cancelled one again at its next place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/bom_list_dialog.h"
#include "bom/bom_setup_command.h"
#include "framework/commands.h"
#include "toolkit/handles.h"

namespace bom_list_test {

namespace {

using bom_testing::PartJson;
using bom_testing::StringParam;

constexpr int kList = 2623, kModelName = 2622, kPartName = 2603, kBuy = 2611;

std::string Component(int id, const std::string& model, const char* status = "active") {
  return R"({"id": )" + std::to_string(id) + R"(, "type": "component", "name": "C)" + std::to_string(id) +
         R"(", "status": ")" + status + R"(", "component": {"model": ")" + model + R"("}})";
}

std::string AssemblyJson(const std::string& name, const std::vector<std::string>& components) {
  std::string features;
  for (const auto& c : components) features += (features.empty() ? "" : ", ") + c;
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "assembly", "features": [)" + features +
         "]}";
}

// mold.asm: 100 part_a, 101 sub.asm (100 part_a again, 101 part_b), 102 part_c (BUY "no"),
// 103 part_d (BUY "mb"), 104 part_e (BUY "NO"), 105 sup.asm suppressed (100 part_f),
// 106 part_b again.
class BomList : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    WriteModel("part_a.prt", PartJson("part_a", "[0, 0, 0], [10, 10, 10]",
                                      StringParam("PART_NAME", "A板") + ", " + StringParam("ORD_NUMBER", "10x10x10") +
                                          ", " + StringParam("MATERIAL", "P20") + ", " + StringParam("SUPPLIER", "LKM") +
                                          ", " + StringParam("BUY", "02") + ", " + StringParam("DRW", "1")));
    WriteModel("part_b.prt", PartJson("part_b", "[0, 0, 0], [20, 30, 40]"));
    WriteModel("part_c.prt", PartJson("part_c", "[0, 0, 0], [1, 1, 1]", StringParam("BUY", "no")));
    WriteModel("part_d.prt", PartJson("part_d", "[0, 0, 0], [1, 1, 1]", StringParam("BUY", "mb")));
    WriteModel("part_e.prt", PartJson("part_e", "[0, 0, 0], [5, 5, 5]", StringParam("BUY", "NO")));
    WriteModel("part_f.prt", PartJson("part_f", "[0, 0, 0], [1, 1, 1]"));
    WriteModel("sub.asm", AssemblyJson("sub", {Component(100, "part_a.prt"), Component(101, "part_b.prt")}));
    WriteModel("sup.asm", AssemblyJson("sup", {Component(100, "part_f.prt")}));
    WriteModel("mold.asm", AssemblyJson("mold", {Component(100, "part_a.prt"), Component(101, "sub.asm"),
                                                 Component(102, "part_c.prt"), Component(103, "part_d.prt"),
                                                 Component(104, "part_e.prt"), Component(105, "sup.asm", "suppressed"),
                                                 Component(106, "part_b.prt")}));
  }
  static std::vector<std::vector<std::string>> Rows(HWND dialog) {
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog, kList)));
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < 8; ++c) row.push_back(list->GetItemText(r, c).str());
      rows.push_back(row);
    }
    return rows;
  }
  static std::vector<std::string> Names(HWND dialog) {
    std::vector<std::string> names;
    for (const auto& row : Rows(dialog)) names.push_back(row[0]);
    return names;
  }
};

TEST_F(BomList, OneRowPerPartAtItsFirstPlace) {
  Open("mold.asm");
  Probe([](HWND d) {
    const auto rows = Rows(d);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"PART_A", "A板", "10x10x10", "P20", "LKM", "", "02", "1"}));
    EXPECT_EQ(rows[1][0], "PART_B");  // in the sub-assembly before its second place
    EXPECT_EQ(rows[2], (std::vector<std::string>{"PART_E", "", "", "", "", "", "NO", ""}));
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(d, kList)));
    EXPECT_EQ(list->GetColumnWidth(0), 180);
    EXPECT_EQ(list->GetColumnWidth(7), 60);
  });
  RunBillOfMaterial(0, nullptr, nullptr);
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(Messages().back(), "双击列表中的行以对相关的模型进行编辑");
  EXPECT_EQ(BomListAssembly, toolkit::HandleOf(Assembly("mold")));
}

TEST_F(BomList, AClickedRowIsEditedAndTheListRefilled) {
  Open("mold.asm");
  // A click on empty space edits nothing.
  Step("click-at", {"left", "300", "300"});
  Step("select", {std::to_string(kList), "PART_B"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), "PART_B.prt"); });  // the setup dialog, nested
  Step("set", {std::to_string(kPartName), "导套"});
  Step("set", {std::to_string(kBuy), "mb"});
  Step("click", {"1"});
  Probe([](HWND d) { EXPECT_EQ(Names(d), (std::vector<std::string>{"PART_A", "PART_E"})); });
  // PART_E's stored "NO" is shown as the list's entry "no" and OK writes that: the row goes.
  Step("select", {std::to_string(kList), "PART_E"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kBuy), "no"); });
  Step("set", {std::to_string(kPartName), "顶针"});
  Step("click", {"1"});
  Probe([](HWND d) { EXPECT_EQ(Names(d), std::vector<std::string>{"PART_A"}); });
  Step("click", {"1"});
  RunBillOfMaterial(0, nullptr, nullptr);
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_EQ(Param(Part("part_b"), "BUY"), "mb");
  EXPECT_EQ(Param(Part("part_b"), "ORD_NUMBER"), "20x30x40");
  EXPECT_EQ(Param(Part("part_e"), "PART_NAME"), "顶针");
  EXPECT_EQ(Param(Part("part_e"), "BUY"), "no");
}

TEST_F(BomList, TheCommandsNeedAnAssembly) {
  Open("part_a.prt");
  RunBillOfMaterial(0, nullptr, nullptr);
  EXPECT_EQ(Messages().back(), "当前模型不是装配图");
  EXPECT_TRUE(Contains(DialogEvents().back(), "closed 2230"));
  RunBomParametersSetup(0, nullptr, nullptr);
  EXPECT_EQ(Messages().back(), "当前模型不是装配图");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BomList, TheCompletionOffersEachIncompletePartACancelledOneAgain) {
  Open("mold.asm");
  // part_b in the sub-assembly: cancelled; part_e (BUY "NO", which does not count as "no"):
  // its size written, its name not; part_b at its second place: completed.
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), "PART_B.prt"); });
  Step("click", {"2"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), "PART_E.prt"); });
  Step("click", {"1"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kModelName), "PART_B.prt"); });
  Step("select", {std::to_string(kPartName), "导套"});
  Step("click", {"1"});
  RunBomParametersSetup(0, nullptr, nullptr);
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_EQ(Param(Part("part_b"), "PART_NAME"), "导套");
  EXPECT_EQ(Param(Part("part_e"), "ORD_NUMBER"), "5x5x5");
  EXPECT_EQ(Param(Part("part_e"), "PART_NAME"), "");
  EXPECT_EQ(Param(Part("part_c"), "PART_NAME"), "<none>");  // "no": never offered
  EXPECT_EQ(Param(Part("part_f"), "PART_NAME"), "<none>");  // below a suppressed component
  EXPECT_TRUE(Boxes().empty());

  // part_e's OK wrote the entry its "NO" began, "no": nothing is offered any more.
  EXPECT_EQ(Param(Part("part_e"), "BUY"), "no");
  RunBomParametersSetup(0, nullptr, nullptr);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"当前装配中没找到未定义BOM参数的零件。"});
}

}  // namespace

}  // namespace bom_list_test
