// The runner lock pins on the template cavity: the opening's refusals (the stored plate ids
// among them), the catalogue's values, the picks of the insert face and the gate points,
// OK's parts, names and groups at every point of the picked points' features, and the
// length, name and order number rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/runner_lock_pin_dialog.h"
#include "components/runner_lock_pin_placement.h"
#include "host/regeneration/regeneration.h"
#include "support/session_fixture.h"

namespace runner_lock_pin_test {

namespace {

enum : int { kDiameterList = 3024, kStandardCombo = 2438, kSetScrewCheck = 2439, kSetScrewTree = 2440,
             kGateInPlateCheck = 2442, kFormCombo = 2716, kSelect = 2455, kTipLabel = 3046 };

class RunnerLockPins : public components_testing::ComponentsTest {
 protected:
  void CloseWindows() override { CloseModeless(dialog_); }
  bool Open() { return OpenModeless(dialog_); }
  host::Model* Cavity() { return Model("cavity", host::ModelType::Assembly); }
  // The template cavity of a pin-point gated mold base. The template's cavity plates have no
  // runner stripper plate (RSP_ID "0"); `rsp_id` stores another id, the top clamp plate's 51
  // standing in for it. The A plate gets two gate points, G1 and G2, of one feature.
  void OpenCavity(const char* rsp_id = "51", const char* gate_type = "细水口") {
    WriteInjector("PIL", {{"EJPLATE", "YES"}}, gate_type);
    OpenTemplate("cavity.asm");
    host::Model* plates = Model("cavity_plate", host::ModelType::Assembly);
    ASSERT_NE(plates, nullptr);
    testing_support::SetFeatureParameterText(plates, 7, "RSP_ID", rsp_id);
    // The top clamp plate sits on the A plate in the template; its height raised by 70, as the
    // build raises it by the runner stripper plate's thickness, it leaves room for the pin.
    host::Model* top = Model("top_plate");
    testing_support::SetDimensionValue(top, "d12", 50 + 70);
    host::RegenerateSolid(plates);
    ASSERT_DOUBLE_EQ(top->box().min[2], 50 + 70);
    AddPoints(Model("a_plate"), "GATE_PNTS", {{"G1", {0, 20, 0}}, {"G2", {0, -20, 0}}});
  }
  // The references: the insert face (unless the gate is in the plate) and the gate point G1.
  void SelectReferences(bool insert_face = true) {
    Step("click", {std::to_string(kSelect)});
    if (insert_face) Pick("surface POCKET_BOTTOM_SUR");
    Pick("point G1");
    Pick("done");
    Work();
  }
  // Every group of the template in the model, dissolved (ungrouped) or not.
  static int Placed(const host::Model* model, const std::string& name) {
    int n = 0;
    for (const auto& g : model->groups()) n += g.name == name ? 1 : 0;
    return n;
  }
  // The components of the sprue system that are the model.
  int Assembled(const host::Model* model) {
    int n = 0;
    for (const auto& f : Model("sprue_sys", host::ModelType::Assembly)->features())
      n += f->component && f->component->model == model ? 1 : 0;
    return n;
  }
  std::unique_ptr<CDlgRunnerLockPin> dialog_;
};

TEST_F(RunnerLockPins, AnOpeningThatRefusesClosesTheWindowWithItsText) {
  struct Case {
    const char* what;
    const char* model;
    const char* prefix;
    const char* gate_type;
    const char* rsp_id;
    const char* text;
    bool box;
  };
  const Case cases[] = {
      {"no model", "", "PIL", "细水口", "51", "没找到当前模型", false},
      {"a part", "b_plate.prt", "PIL", "细水口", "51", "当前模型不是装配图", false},
      {"the core", "core.asm", "PIL", "细水口", "51", "请打开定模装配图来进行加水口钩针的操作。", true},
      {"no prefix", "cavity.asm", "", "细水口", "51", "没能找到零件或组件的前缀名", false},
      {"a large gate", "cavity.asm", "PIL", "大水口", "51", "当前的模具类型不需进行加水口钩针的操作。", true},
      {"no gate type", "cavity.asm", "PIL", "", "51", "当前的模具类型不需进行加水口钩针的操作。", true},
      {"no runner stripper plate id", "cavity.asm", "PIL", "细水口", "0", kNoPlateIdsMessage, false},
      {"a stored id of no plate", "cavity.asm", "PIL", "细水口", "77", "找不到模板的基准面，不能加水口钩针：水口推板",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    WriteInjector("PIL", {}, c.gate_type);
    if (*c.model) OpenTemplate(c.model);
    if (std::string(c.model) == "cavity.asm")
      testing_support::SetFeatureParameterText(Model("cavity_plate", host::ModelType::Assembly), 7, "RSP_ID", c.rsp_id);
    EXPECT_FALSE(Open());
    if (c.box)
      EXPECT_EQ(Boxes().back(), c.text);
    else
      EXPECT_EQ(Messages().back(), c.text);
  }
}

TEST_F(RunnerLockPins, TheOpeningReadsThePinAndItsSetScrewAndMeasuresThePlates) {
  OpenCavity();
  ASSERT_TRUE(Open());
  const LockPinValues& v = dialog_->m_values;
  EXPECT_EQ(v.head_standard, "正钢");
  EXPECT_EQ(v.diameter, "8");
  EXPECT_EQ(v.head_diameter, "13");
  EXPECT_EQ(v.set_screw_spec, "m16x14");
  EXPECT_EQ(v.screw_value2, "14");  // line 2 of m16x14.txt
  EXPECT_EQ(v.tip, "5.5");          // d7 in form 1
  EXPECT_EQ(dialog_->m_strSprueHole, "     mm");
  EXPECT_EQ(dialog_->PreviewBitmapId(), 2183u);
  EXPECT_EQ(ComboItems(dialog_->GetSafeHwnd(), kStandardCombo), (std::vector<std::string>{"HASCO", "正钢"}));
  // The A plate's thickness, and the room from its parting face up to the mold's top face
  // (the top clamp plate's BOTTOM, its upper face: raised to 120, 25 thick), through which the
  // pin and its set screw reach.
  EXPECT_DOUBLE_EQ(dialog_->m_refs.plate_thickness, 50);
  EXPECT_DOUBLE_EQ(dialog_->m_refs.top_plate_distance, 120 + 25);
  // Another diameter names its own set screw; form 2 takes R1.
  Step("select", {std::to_string(kDiameterList), "10"});
  Step("select", {std::to_string(kFormCombo), "形式2"});
  Work();
  EXPECT_EQ(v.set_screw_spec, "m16x16");
  EXPECT_EQ(v.screw_length, "16");
  EXPECT_EQ(v.tip, "2.5");
  CString label;
  dialog_->GetDlgItemText(kTipLabel, label);
  EXPECT_EQ(label, "R1");
  // The HASCO head standard keeps the diameter and reads its file.
  Step("select", {std::to_string(kStandardCombo), "HASCO"});
  Work();
  EXPECT_EQ(v.diameter, "10");
  EXPECT_EQ(v.set_screw_spec, "m20x16");
}

TEST_F(RunnerLockPins, OkWithoutPicksSaysWhatIsMissing) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Ok();
  EXPECT_EQ(Messages().back(), "未选点浇口的放置点");
  Step("click", {std::to_string(kSelect)});
  Pick("cancel");  // no insert face
  Work();
  Ok();
  EXPECT_EQ(Messages().back(), "未选点浇口的放置点");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(RunnerLockPins, OkPlacesTheSetAtEveryPointOfThePickedPointsFeature) {
  OpenCavity();
  ASSERT_TRUE(Open());
  SelectReferences();
  EXPECT_TRUE(dialog_->m_gatePointsPicked);
  EXPECT_TRUE(dialog_->m_bottomFacePicked);
  ASSERT_EQ(dialog_->m_picks.size(), 1u);
  EXPECT_EQ(dialog_->m_picks[0].name, "G1");
  EXPECT_DOUBLE_EQ(dialog_->m_gateZ, 0);  // in the A plate's own frame: on its parting face
  EXPECT_NE(dialog_->m_strSprueHole, "     mm");
  const double length = LockPinLength(dialog_->m_values, dialog_->m_refs.top_plate_distance,
                                      dialog_->m_refs.plate_thickness, true);
  const std::string name = "PIL_RLP8X" + LockPinLengthText(length).str();
  Ok();
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // the window stays for the next points
  EXPECT_FALSE(dialog_->m_gatePointsPicked);
  EXPECT_TRUE(dialog_->m_picks.empty());
  host::Model* top = Model("top_plate");
  host::Model* sprue = Model("sprue_sys", host::ModelType::Assembly);
  host::Model* a_plate = Model("a_plate");
  EXPECT_EQ(Placed(top, "RLP_SCREWHOLE"), 2);
  EXPECT_EQ(Placed(sprue, "RLP_SETSCREW"), 2);
  EXPECT_EQ(Placed(top, "RLP_HOLE1_RSP"), 2);  // the top plate stands in for the runner stripper plate
  EXPECT_EQ(Placed(a_plate, "POINT_GATE"), 2);  // the insert face is the A plate's pocket here
  EXPECT_EQ(Placed(a_plate, "SPRUE_HOLE"), 2);
  host::Model* pin = Model(name);
  ASSERT_NE(pin, nullptr) << name;
  EXPECT_EQ(Dim(pin, "d1"), 8);
  EXPECT_EQ(Dim(pin, "d2"), 13);
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "φ8x" + std::to_string(static_cast<int>(std::lround(length + 3))));
  EXPECT_NE(Model("PIL_SETSCREW_M16X14"), nullptr);
  EXPECT_EQ(Model("rlp"), nullptr);
  EXPECT_EQ(Model("setscrew"), nullptr);
  // The pin and its set screw stand in the sprue system at each point, under their project names.
  EXPECT_EQ(Assembled(pin), 2);
  EXPECT_EQ(Assembled(Model("PIL_SETSCREW_M16X14")), 2);
}

TEST_F(RunnerLockPins, TwoPicksOfOneFeaturePlaceTheSetTwiceAtEachPoint) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Step("check", {std::to_string(kGateInPlateCheck), "on"});
  Step("check", {std::to_string(kSetScrewCheck), "off"});
  Step("click", {std::to_string(kSelect)});
  Pick("point G1");
  Pick("point G2");
  Pick("done");
  Work();
  EXPECT_EQ(dialog_->PreviewBitmapId(), 2186u);
  Ok();
  host::Model* top = Model("top_plate");
  EXPECT_EQ(Placed(top, "RLP_HOLE"), 4);
  EXPECT_EQ(Placed(Model("sprue_sys", host::ModelType::Assembly), "LOCKPIN"), 4);
  // A pin at each placement, no set screw.
  const double length = LockPinLength(dialog_->m_values, dialog_->m_refs.top_plate_distance,
                                      dialog_->m_refs.plate_thickness, false);
  host::Model* pin = Model("PIL_RLP8X" + LockPinLengthText(length).str());
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Assembled(pin), 4);
  EXPECT_EQ(Model("PIL_SETSCREW_M16X14"), nullptr);
  EXPECT_EQ(Placed(Model("a_plate"), "POINT_GATE"), 4);
  EXPECT_EQ(Placed(Model("a_plate"), "SPRUE_HOLE"), 0);  // the gate lies in the plate
}

// An installation without the set screw's template: the pin comes alone into the sprue
// system, in the plain pin's group as deep as the set would have gone, at each point.
TEST_F(RunnerLockPins, WithoutTheSetScrewTemplateThePinComesAlone) {
  namespace fs = std::filesystem;
  testing_support::TempDir root;
  const fs::path shipped = fs::u8path(testing_support::InstallDir()), own = fs::u8path(root.path());
  // The shipped folders by links, component_model/screw without setscrew.prt.
  auto link_all_but = [](const fs::path& from, const fs::path& to, const std::string& skip) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
      if (entry.path().filename() != skip) fs::create_symlink(entry.path(), to / entry.path().filename());
  };
  link_all_but(shipped, own, "component_model");
  link_all_but(shipped / "component_model", own / "component_model", "screw");
  link_all_but(shipped / "component_model" / "screw", own / "component_model" / "screw", "setscrew.prt");
  AddInRootFolder = ejection_testing::RootOf(root.path());
  OpenCavity();
  ASSERT_TRUE(Open());
  SelectReferences();
  const double length = LockPinLength(dialog_->m_values, dialog_->m_refs.top_plate_distance,
                                      dialog_->m_refs.plate_thickness, true);
  Ok();
  host::Model* sprue = Model("sprue_sys", host::ModelType::Assembly);
  EXPECT_EQ(Placed(sprue, "RLP_SETSCREW"), 0);
  EXPECT_EQ(Placed(sprue, "LOCKPIN"), 2);
  const double depth = std::atof(dialog_->m_values.h) + std::atof(dialog_->m_values.screw_length);
  for (const auto& g : sprue->groups()) {
    if (g.name != "LOCKPIN") continue;
    ASSERT_EQ(g.values.size(), 1u);
    EXPECT_EQ(g.values[0].value, depth) << "H and the set screw's length";
  }
  host::Model* pin = Model("PIL_RLP8X" + LockPinLengthText(length).str());
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Assembled(pin), 2);
  EXPECT_EQ(Model("PIL_SETSCREW_M16X14"), nullptr);
  EXPECT_EQ(Model("setscrew"), nullptr);
}

// With the gate plate's TOP as far from the top clamp plate's BOTTOM as the plate is thick
// (the template's cavity plates have no runner stripper plate between them), the pin would
// have no length: OK refuses and prepares nothing.
TEST_F(RunnerLockPins, APinOfNoLengthIsRefused) {
  OpenCavity();
  ASSERT_TRUE(Open());
  dialog_->m_refs.top_plate_distance = dialog_->m_refs.plate_thickness;
  SelectReferences();
  Ok();
  EXPECT_EQ(Messages().back(), "钩针长度 -21.00 不是正数，请检查面板、水口推板和A板的位置与尺寸");
  EXPECT_EQ(Model("rlp"), nullptr);
  EXPECT_EQ(Placed(Model("top_plate"), "RLP_SCREWHOLE"), 0);
  EXPECT_TRUE(dialog_->m_gatePointsPicked);  // the picks stay for another try
}

TEST(LockPinRules, TheLengthAndItsTextAndName) {
  LockPinValues v;
  v.h = "1";
  v.d5 = "10";
  v.d6 = "4";
  v.screw_length = "14";
  EXPECT_DOUBLE_EQ(LockPinLength(v, 120, 50, false), 63);
  EXPECT_DOUBLE_EQ(LockPinLength(v, 120, 50, true), 49);
  EXPECT_EQ(LockPinLengthText(45.68), "45_68");
  EXPECT_EQ(LockPinLengthText(49), "49");
  EXPECT_EQ(LockPinPartName("PIL", "8", "45_68"), "PIL_rlp8x45_68");
  EXPECT_EQ(SetScrewPartName("PIL", "m16x14"), "PIL_setscrew_m16x14");
}

TEST_F(RunnerLockPins, TheOrderNumberFollowsTheHeadStandardsEjectorSeries) {
  struct Case {
    const char* standard;
    double length;
    const char* order;
  };
  for (const Case& c : {Case{"HASCO", 45, "Z40/8x125"}, Case{"HASCO", 197, "Z40/8x250"},
                        Case{"HASCO", 597, "Z40/8x600"}, Case{"正钢", 45, "φ8x48"}})
    EXPECT_EQ(LockPinOrderNumber(c.standard, "8", c.length), c.order) << c.standard << " " << c.length;
}

TEST(LockPinRules, DimensionsByPosition) {
  LockPinValues v;
  v.diameter = "8";
  v.head_diameter = "13";
  v.head_thickness = "5";
  v.d3 = "6";
  v.d4 = "2.5";
  v.d5 = "10";
  v.d6 = "4";
  EXPECT_EQ(LockPinRows(v, 49), (PositionRows{{1, 8}, {2, 13}, {3, 5}, {4, 55}, {5, 10}, {6, 4}, {7, 6}, {8, 2.5}}));
  v.screw_dia = "16";
  v.screw_value2 = "14";
  v.screw_length = "14";
  v.screw_value4 = "8";
  v.screw_value5 = "6";
  EXPECT_EQ(SetScrewRows(v), (PositionRows{{1, 16}, {2, 14}, {3, 8}, {4, 14}, {5, 6}}));
}

}  // namespace

}  // namespace runner_lock_pin_test
