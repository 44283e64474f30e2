// The hydraulic cylinder: the forces and the rod check at their edges, the connection codes
// by text and the template's rows; the dialog defining cylinders (numbered, saved, shown),
// redefining the current or a picked one (renamed for another bore, nothing saved), and its
// refusals, among them a spec that is not the chosen bore's and a type without a template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/command_modes.h"
#include "components/cylinder_dialog.h"

namespace cylinder_test {

namespace {

// The underlying type is int, so an id passes straight to std::to_string, which gives Step its
// text argument, and to the helpers that read the dialog.
enum : int {
  kSupplierTree = 2411, kTypeTree = 2893, kDiameterTree = 2458, kType = 2041, kDiameter = 2398, kStroke = 2682,
  kExtension = 2931, kConnection = 2932, kPressure = 2933, kPush = 2934, kPull = 2935, kRetracted = 2936
};
// This text is the supplier field's content, a folder name in the catalogue and model paths, and
// part of the refusal message for bore 70.
const char* const kSupplier = "国产油缸";

// The expected values fit the bore area A and rod area a with a pressure of 1 acting on the
// opposite side: push = p·A - (A - a), pull = p·(A - a) - A. For 63 and 35, A is 3117.2 and a is
// 962.1, so at 6.0 push is 18703.5 - 2155.1 = 16548 and pull is 12930.9 - 3117.2 = 9814. Low
// pressures therefore give negative forces, which are shown with their sign.
TEST(CylinderRules, ForcesAndTheRodCheckAtTheirEdges) {
  struct Case {
    double pressure, bore, rod;
    const char* push;
    const char* pull;
  };
  for (const Case c : {Case{6.0, 63, 35, "油缸推力：16548 (N)", "油缸拉力: 9814 (N)"},
                       Case{1.0, 63, 35, "油缸推力：962 (N)", "油缸拉力: -962 (N)"},
                       Case{6.0, 63, 0, "油缸推力：15586 (N)", "油缸拉力: 15586 (N)"},
                       Case{0.0, 63, 35, "油缸推力：-2155 (N)", "油缸拉力: -3117 (N)"}}) {
    EXPECT_EQ(CylinderPushText(CylinderPushForce(c.pressure, c.bore, c.rod)), c.push) << c.pressure << " " << c.rod;
    EXPECT_EQ(CylinderPullText(CylinderPullForce(c.pressure, c.bore, c.rod)), c.pull) << c.pressure << " " << c.rod;
  }
  // Against a retracted length of 25 the limit itself, 30, is accepted and 29.9 is not.
  EXPECT_FALSE(RodExtensionTooShort(30, 25));
  EXPECT_TRUE(RodExtensionTooShort(29.9, 25));
  EXPECT_EQ(CylinderRetractedText("25"), "缸杆缩回的伸出长度:25mm");
}

TEST(CylinderRules, ConnectionCodesByTextAndTheTemplatesRows) {
  EXPECT_STREQ(CylinderConnectionCode("外螺纹连接"), "0");
  EXPECT_STREQ(CylinderConnectionCode("内螺纹连接"), "1");
  EXPECT_STREQ(CylinderConnectionCode("凹槽连接"), "2");
  // An unknown text gives a null pointer and not some default code, so callers must test the
  // result before using it as a string.
  EXPECT_EQ(CylinderConnectionCode("螺纹"), nullptr);
  EXPECT_EQ(CylinderConnectionText("2"), "凹槽连接");
  CylinderSpec spec;
  // The array starts at number 2: number n sits at index n - 2, so 7 is lines[5] and 16 is
  // lines[14].
  spec.lines[7 - 2] = "25";
  spec.lines[16 - 2] = "12";
  const PositionRows rows = CylinderSpecRows(spec, 60, 70);
  // Returns the first row's value for a position; -1.0 stands for no row, so it would also hide a
  // row that really held -1.
  auto at = [&rows](int position) {
    for (const auto& r : rows)
      if (r.first == position) return r.second;
    return -1.0;
  };
  EXPECT_EQ(at(13), 25);
  // The visible rod length is the extension less the retracted length: 70 - 25 = 45.
  EXPECT_EQ(at(14), 45);
  EXPECT_EQ(at(9), 60);
  EXPECT_EQ(at(23), 12);
  EXPECT_EQ(at(26), 12);
  EXPECT_EQ(at(25), 18);
  // These positions must get no row, so that the spec leaves those template dimensions alone; 0,
  // for one, takes the connection code by another way.
  for (int kept : {0, 1, 7, 11, 16, 19, 30, 33, 34, 37}) EXPECT_EQ(at(kept), -1.0) << kept;
}

class Cylinders : public components_testing::ComponentsTest {
 protected:
  void TearDown() override {
    // This global outlives a test; left set, it would carry one test's model into the next.
    CylinderRedefineModel = nullptr;
    ComponentsTest::TearDown();
  }
  bool Open(bool define) {
    // The mode has to be set before the dialog opens, since it decides whether opening starts a
    // new cylinder or looks for one to redefine.
    CommandModes.CylinderDefineMode = define;
    return OpenModeless(dialog_);
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  // A root of the test's own: the shipped catalogue and template, a bore whose spec file is
  // empty, and a type without spec folder or template.
  void OwnRoot() {
    const std::string spec = "component_info/cylinder/" + std::string(kSupplier) + "/HOB-FA/";
    for (const char* bore : {"63", "80"})
      work().WriteFile("root/" + spec + bore + ".txt", ReadInstall(spec + bore + ".txt"));
    work().WriteFile("root/" + spec + "70.txt", "");
    work().WriteFile("root/component_info/cylinder/" + std::string(kSupplier) + "/MOB/63.txt", "63\r\n");
    const std::string model = "component_model/cylinder/" + std::string(kSupplier) + "/HOB-FA/cylinder.prt";
    work().WriteFile("root/" + model, ReadInstall(model));
    AddInRootFolder = (work().path() + "/root\\").c_str();
  }
  std::unique_ptr<CDlgCylinder> dialog_;
};

TEST_F(Cylinders, DefiningNumbersSavesAndShowsEachNewCylinder) {
  // Set up before Open because it reads the form as first shown; the count of probes run then
  // proves that these expectations were really checked.
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2338), kSupplier);
    EXPECT_EQ(Text(d, kType), "HOB-FA");
    EXPECT_EQ(Text(d, kDiameter), "63");
    EXPECT_EQ(Text(d, kStroke), "60");
    EXPECT_EQ(Text(d, kExtension), "70");
    EXPECT_EQ(Text(d, kConnection), "外螺纹连接");
    EXPECT_EQ(Text(d, kPressure), "6.0");
    EXPECT_EQ(Text(d, kPush), "油缸推力：16548 (N)");
    EXPECT_EQ(Text(d, kPull), "油缸拉力: 9814 (N)");
    EXPECT_EQ(Text(d, kRetracted), "缸杆缩回的伸出长度:25mm");
    // The entries stand in the order of codes 2, 1, 0, so a list index must not be taken for the
    // code.
    EXPECT_EQ(ComboItems(d, kConnection), (std::vector<std::string>{"凹槽连接", "内螺纹连接", "外螺纹连接"}));
    // Bores are ordered as text, which puts 100 before 40.
    EXPECT_EQ(TreeItems(d, kDiameterTree), (std::vector<std::string>{"100", "40", "50", "63", "80"}));
  });
  ASSERT_TRUE(Open(true));
  EXPECT_EQ(ProbesRun(), 1);
  Step("select", {std::to_string(kConnection), "内螺纹连接"});
  Step("set", {std::to_string(kPressure), "1"});
  // At pressure 1 the bore area cancels out of the pull, leaving minus the rod area, -962.
  Probe([](HWND d) { EXPECT_EQ(Text(d, kPull), "油缸拉力: -962 (N)"); });
  Ok();
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  host::Model* first = Model("PIL_Cylinder63_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Param(first, "CONNECTION_TYPE"), "1");
  EXPECT_EQ(Param(first, "DIAMETER_ROD"), "35");
  // Dimension 0 holds the connection code divided by ten: code 1 gives 0.1, code 2 gives 0.2.
  EXPECT_DOUBLE_EQ(first->dimensions()[0].value, 0.1);
  EXPECT_EQ(first->dimensions()[14].value, 45);
  EXPECT_TRUE(work().Exists("pil_cylinder63_1.prt"));
  EXPECT_EQ(session().CurrentWindow()->model, first);
  // The next one takes the next number; the groove connection writes 2.
  ASSERT_TRUE(Open(true));
  Step("select", {std::to_string(kConnection), "凹槽连接"});
  Ok();
  host::Model* second = Model("PIL_Cylinder63_2");
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(second->dimensions()[0].value, 0.2);
  EXPECT_EQ(Param(second, "CONNECTION_TYPE"), "2");
}

TEST_F(Cylinders, TheRodExtensionIsCheckedWhileTypingAndAtOk) {
  ASSERT_TRUE(Open(true));
  Step("set", {std::to_string(kExtension), "29.9"});
  Ok();
  EXPECT_TRUE(HasMessage("缸杆伸出长度小于缸杆完全缩回来的长度"));
  EXPECT_EQ(Boxes().back(), "缸杆伸出长度小于缸杆完全缩回来的长度！请重新输入缸杆伸出长度值。");
  // The refusal keeps the window open, so the value can be corrected and OK pressed again in the
  // same dialog.
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  Step("set", {std::to_string(kExtension), "30"});
  Ok();
  EXPECT_NE(Model("PIL_Cylinder63_1"), nullptr);
}

TEST_F(Cylinders, RedefiningChangesTheCylinderAndItsNameOnlyWithItsBore) {
  ASSERT_TRUE(Open(true));
  Ok();
  host::Model* cylinder = Model("PIL_Cylinder63_1");
  ASSERT_NE(cylinder, nullptr);
  // Defining saved the part; clearing the journal here keeps that entry out of the check below
  // that redefining saves nothing.
  session().journal().Clear();
  // The cylinder is the current model: a redefinition keeping the bore keeps the name.
  ASSERT_TRUE(Open(false));
  Step("set", {std::to_string(kStroke), "80"});
  Ok();
  // Comparing pointers shows that the same model was changed, not a second one built under the
  // name.
  EXPECT_EQ(Model("PIL_Cylinder63_1"), cylinder);
  EXPECT_EQ(cylinder->dimensions()[9].value, 80);
  // Another bore: its spec, and the name of the new bore.
  ASSERT_TRUE(Open(false));
  Step("select", {std::to_string(kDiameterTree), "80"});
  Ok();
  EXPECT_EQ(Model("PIL_Cylinder80_1"), cylinder);
  EXPECT_EQ(Param(cylinder, "DIAMETER_ROD"), "45");
  EXPECT_EQ(cylinder->dimensions()[13].value, 30);
  // rfind with position 0 matches only at the start of the text, so this fails for an entry
  // beginning with "saved".
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model)) EXPECT_EQ(e.rfind("saved", 0), std::string::npos) << e;
  // A cylinder of another type: its parameters and its connection only.
  testing_support::SetParameterText(cylinder, "TYPE", "MOB");
  const double before = cylinder->dimensions()[13].value;
  ASSERT_TRUE(Open(false));
  Step("set", {std::to_string(kStroke), "99"});
  Step("select", {std::to_string(kConnection), "凹槽连接"});
  Ok();
  EXPECT_EQ(Param(cylinder, "STROKE"), "99");
  // The STROKE parameter is now 99 while the dimension stays at 80: for this type the spec rows
  // are not written, but the connection dimension still is.
  EXPECT_EQ(cylinder->dimensions()[9].value, 80);
  EXPECT_EQ(cylinder->dimensions()[13].value, before);
  EXPECT_DOUBLE_EQ(cylinder->dimensions()[0].value, 0.2);
}

TEST_F(Cylinders, ACylinderPickedInAnAssemblyIsRedefined) {
  ASSERT_TRUE(Open(true));
  Ok();
  WriteModel("rig.asm", R"({"format": "tarnis-model 1", "name": "rig", "type": "assembly",
    "features": [{"id": 100, "type": "component", "component": {"model": "pil_cylinder63_1.prt"}}]})");
  session().OpenModel(work().path() + "/rig.asm", host::ModelType::Assembly);
  // The pick is prepared before Open, because the dialog asks for the part while it is opening;
  // 100 is the component feature's id in the assembly.
  Pick("part PIL_Cylinder63_1 100");
  ASSERT_TRUE(Open(false));
  EXPECT_TRUE(HasMessage("请选择需要重定义的油缸零件"));
  EXPECT_EQ(toolkit::ModelOf(CylinderRedefineModel), Model("PIL_Cylinder63_1"));
  Step("set", {std::to_string(kExtension), "90"});
  Ok();
  // 90 - 25 = 65, the same rule as when defining.
  EXPECT_EQ(Model("PIL_Cylinder63_1")->dimensions()[14].value, 65);
}

TEST_F(Cylinders, OpeningRefusals) {
  struct Case {
    const char* what;
    bool define;
    const char* model;  // "" none
    const char* pick;   // the designer's pick in an assembly
    const char* prefix;
    const char* message;
    bool box;
  };
  const Case cases[] = {
      {"define without a prefix", true, "b_plate.prt", nullptr, "", "没能找到零件或组件的前缀名", false},
      {"redefine a part that is no cylinder", false, "b_plate.prt", nullptr, "PIL", "当前的模型不是油缸。", true},
      {"redefine a picked part that is no cylinder", false, "core.asm", "part b_plate 46/64", "PIL",
       "您所选的模型不是油缸。", true},
      {"redefine with the pick cancelled", false, "core.asm", "cancel", "PIL", "请选择需要重定义的油缸零件", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Models and journal are emptied for each case, so the last text said can only come from this
    // opening.
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.model) OpenTemplate(c.model);
    if (c.pick) Pick(c.pick);
    EXPECT_FALSE(Open(c.define));
    ExpectLastSaid(c.message, c.box);
  }
}

TEST_F(Cylinders, ASpecOfAnotherBoreOrATypeWithoutTemplateIsNeverBuilt) {
  // The root must be switched before opening, as the dialog fills its trees and finds its template
  // from there.
  OwnRoot();
  ASSERT_TRUE(Open(true));
  Step("select", {std::to_string(kDiameterTree), "70"});  // its spec file is empty: 63's stays in force
  Probe([](HWND d) { EXPECT_EQ(Text(d, kRetracted), "缸杆缩回的伸出长度:25mm"); });
  Ok();
  // back() on an empty vector is undefined, so a missing box has to stop the test here.
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), std::string("没有读到") + kSupplier + " 70 油缸的规格数据，请重新选择油缸直径");
  EXPECT_EQ(Model("PIL_Cylinder70_1"), nullptr);
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  // Another type: choosing its bore reads nothing, and there is no template to build from.
  Step("select", {std::to_string(kTypeTree), "MOB"});
  Step("select", {std::to_string(kDiameterTree), "63"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kType), "MOB");
    EXPECT_EQ(TreeItems(d, kDiameterTree), std::vector<std::string>{"63"});
  });
  Ok();
  EXPECT_EQ(Boxes().back(), "只有HOB-FA类型的油缸有模板，请选择HOB-FA");
  // Bore 63 has a valid spec under the other type, so this shows that no part was built from that
  // type's template instead.
  EXPECT_EQ(Model("PIL_Cylinder63_1"), nullptr);
}

}  // namespace

}  // namespace cylinder_test
