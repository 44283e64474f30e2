// The waterline dialog's Apply in the template mold's cavity: the values checked, the
// references asked for by mode, the UDF placed in the part of the end face, the fitting found
// by its project name or copied from the library (an O-ring sized on its first copy) and
// assembled in the cavity's component 44; and the value array each kind hands its placer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addin/cooling/cooling_fixture.h"
#include "cooling/cooling_dialog.h"

namespace waterline_apply_test {
namespace {

constexpr int kNipple = 2501, kPlug = 2502, kORing = 2503, kBlind = 2505;
constexpr int kModes[] = {3136, 3137, 3138, 3139, 3140};
constexpr int kStandardTree = 2391, kDiameterTree = 2512, kSpecTree = 2513;
constexpr int kHoleOnly = 2536, kStep = 2524, kCounterbore = 2521, kList = 3016;

class WaterlineApply : public cooling_testing::CoolingTest {
 protected:
  void SetUp() override {
    CoolingTest::SetUp();
    OpenCavity();
  }
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgCoolingDF>();
    const bool created = dialog_->Create(CDlgCoolingDF::IDD) != FALSE;
    if (created) dialog_->ShowWindow(SW_SHOW);
    Work();
    return created && dialog_->GetSafeHwnd();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  void Choose(int tree, const std::string& item) { Step("select", {std::to_string(tree), item}); }
  // The nipple HASCO Z81 G1/4 for a hose of 9.
  void ChooseNipple() {
    Choose(kStandardTree, "Z81");
    Choose(kDiameterTree, "G1.4");
    Choose(kSpecTree, "9");
  }
  void ChooseORing(const char* inner) {
    Click(kORing);
    Choose(kStandardTree, "Z98");
    Choose(kDiameterTree, "2");
    Choose(kSpecTree, inner);
  }
  // Types a value into a row of the list.
  void SetRow(int row, const std::string& value) {
    Step("click-cell", {std::to_string(kList), "#" + std::to_string(row), "1"});
    Step("set", {"1001", value});
  }
  host::Model* Cavity() { return Model("cavity", host::ModelType::Assembly); }
  // The components of the fitting host that place a model.
  std::vector<const host::Feature*> Fittings(const std::string& model) {
    std::vector<const host::Feature*> found;
    for (const auto& f : ScrewHost()->features())
      if (f->component && f->component->model && f->component->model->name() == host::NormalizeName(model))
        found.push_back(f);
    return found;
  }
  int Activations() {
    int n = 0;
    for (const auto& text : session().journal().TextsOf(host::JournalKind::Window))
      n += text.find("activated") != std::string::npos ? 1 : 0;
    return n;
  }
  std::unique_ptr<CDlgCoolingDF> dialog_;
};

TEST_F(WaterlineApply, ANippleAtACurveAndItsFittingInTheCavitysHost) {
  ASSERT_TRUE(Open());
  ChooseNipple();
  Click(1);
  Pick("curve WL1 100/100");
  Pick("surface END_FACE_R 100/100");
  Work();
  EXPECT_FALSE(host::TheScript().Failed()) << host::TheScript().Error();
  auto groups = Groups(Insert(), "WL_THREAD");
  ASSERT_EQ(groups.size(), 1u);
  const host::UdfGroup& g = *groups[0];
  EXPECT_EQ(g.context.ids, (std::vector<int>{100, 100}));
  ASSERT_EQ(g.references.size(), 2u);
  EXPECT_EQ(g.references[0].prompt, "Curve");
  EXPECT_FALSE(g.references[0].external);  // the curve is the insert's own
  EXPECT_EQ(g.references[1].item_name, "END_FACE_R");
  // φd, K, φd1, L1, the counterbore's depth and diameter, the thread's pitch and diameter, β.
  const std::pair<const char*, double> values[] = {{"d3", 9},   {"d4", 0},       {"d6", 11.8},     {"d7", 11}, {"d8", 2},
                                                   {"d9", 20}, {"d11", 1.337}, {"d12", 13.157}, {"d5", 59}};
  for (const auto& [symbol, value] : values) EXPECT_DOUBLE_EQ(Value(g, symbol), value) << symbol;
  EXPECT_EQ(Cavity()->FindParameter("SUPPLIER_COOLING")->value.text, "HASCO");

  // The nipple: copied from the library, named with the prefix, on the channel's point on the
  // end face, its plane oriented as the face.
  auto nipples = Fittings("scd_nipple_z81_9_g14");
  ASSERT_EQ(nipples.size(), 1u);
  const host::Component& c = *nipples[0]->component;
  EXPECT_TRUE(c.placed);
  EXPECT_EQ(c.placement.origin, (host::Vec3{80, 60, 15}));
  EXPECT_EQ(c.placement.z, (host::Vec3{1, 0, 0}));
  ASSERT_EQ(c.constraints.size(), 2u);
  EXPECT_EQ(c.constraints[0].type, "align");
  EXPECT_EQ(c.constraints[0].comp_ref, "PLACEMENT_POINT");
  EXPECT_EQ(c.constraints[1].type, "orient");
  EXPECT_EQ(c.constraints[1].asm_ref, "100/100:END_FACE_R");
  EXPECT_EQ(Model("_nipple_z81_9_g14"), nullptr);
  EXPECT_EQ(Activations(), 1);
  EXPECT_FALSE(dialog_->m_bExternalRef1);

  // A second channel of the same nipple: the model in session serves again, unchanged.
  Click(1);
  Pick("curve WL2 100/100");
  Pick("surface END_FACE_R 100/100");
  Work();
  EXPECT_EQ(Groups(Insert(), "WL_THREAD").size(), 2u);
  nipples = Fittings("scd_nipple_z81_9_g14");
  ASSERT_EQ(nipples.size(), 2u);
  EXPECT_EQ(nipples[1]->component->placement.origin, (host::Vec3{80, -60, 15}));
  EXPECT_EQ(Model("_nipple_z81_9_g14"), nullptr);
}

// The O-ring of a specification is sized on its first copy and then used as it is; another
// specification takes a fresh copy of the supplier's O-ring.
TEST_F(WaterlineApply, AnORingIsSizedOnItsFirstCopyAndReusedUnchanged) {
  ASSERT_TRUE(Open());
  ChooseORing("12");
  Click(kModes[2]);
  Click(1);
  Pick("point WP1 100/100");
  Pick("surface END_FACE_F 100/100");
  Work();
  EXPECT_EQ(Groups(Insert(), "WL_RING_P").size(), 1u);
  host::Model* ring = Model("scd_o_ring_or12x2");
  ASSERT_NE(ring, nullptr);
  EXPECT_DOUBLE_EQ(ring->dimensions()[2].value, 2);   // the cord
  EXPECT_DOUBLE_EQ(ring->dimensions()[3].value, 12);  // the inner diameter
  EXPECT_EQ(Fittings("scd_o_ring_or12x2").size(), 1u);
  testing_support::SetDimensionValue(ring, ring->dimensions()[3].symbol, 99);

  Click(1);
  Pick("point WP1 100/100");
  Pick("surface END_FACE_F 100/100");
  Work();
  EXPECT_EQ(Fittings("scd_o_ring_or12x2").size(), 2u);
  EXPECT_DOUBLE_EQ(ring->dimensions()[3].value, 99);

  Choose(kSpecTree, "14");
  Click(1);
  Pick("point WP1 100/100");
  Pick("surface END_FACE_F 100/100");
  Work();
  host::Model* other = Model("scd_o_ring_or14x2");
  ASSERT_NE(other, nullptr);
  EXPECT_DOUBLE_EQ(other->dimensions()[3].value, 14);
  EXPECT_DOUBLE_EQ(ring->dimensions()[3].value, 99);
  EXPECT_EQ(Model("_o_ring"), nullptr);
}

// The reference-face mode: an axis makes it RefAxis, an edge's end RefEndPoint under the
// prompt "curve_end"; a reference in another model is external for that click only.
TEST_F(WaterlineApply, TheReferenceFaceModeTakesAnAxisOrAnEndPoint) {
  ASSERT_TRUE(Open());
  ChooseNipple();
  Click(kModes[4]);
  Click(1);
  Pick("surface front -");  // the cavity's own datum plane
  Pick("axis WL_AXIS1 100/100");
  Pick("surface END_FACE_R 100/100");
  Click(1);
  Pick("surface END_FACE_F 100/100");
  Pick("edge_end EDGE_R 100/100");
  Pick("surface END_FACE_R 100/100");
  Work();
  auto by_axis = Groups(Insert(), "WL_THREAD_SUR");
  auto by_end = Groups(Insert(), "WL_THREAD_SCE");
  ASSERT_EQ(by_axis.size(), 1u);
  ASSERT_EQ(by_end.size(), 1u);
  EXPECT_EQ(by_axis[0]->references[0].prompt, "ref_surface");
  EXPECT_TRUE(by_axis[0]->references[0].external);
  EXPECT_EQ(by_axis[0]->references[2].prompt, "axis");
  EXPECT_FALSE(by_axis[0]->references[2].external);
  EXPECT_EQ(by_end[0]->references[2].prompt, "curve_end");
  EXPECT_EQ(by_end[0]->references[2].item_name, "EDGE_R");
  EXPECT_FALSE(by_end[0]->references[0].external);
  EXPECT_DOUBLE_EQ(Value(*by_axis[0], "d2"), 18);  // a
  EXPECT_DOUBLE_EQ(Value(*by_axis[0], "d3"), 0);   // b
  EXPECT_FALSE(dialog_->m_bExternalRef1);
  EXPECT_EQ(Fittings("scd_nipple_z81_9_g14").size(), 2u);
}

// What ends a click before the channel: no specification, a value check, a cancelled or
// refused pick. The list's values are taken over all the same, and the supplier written once
// the values hold.
TEST_F(WaterlineApply, WhatEndsAClickBeforeTheChannel) {
  ASSERT_TRUE(Open());
  Click(1);  // no specification
  Answer();
  Work();
  EXPECT_EQ(Boxes().back(), "请选择规格");
  EXPECT_EQ(Cavity()->FindParameter("SUPPLIER_COOLING")->value.text, "");

  ChooseNipple();
  Click(kModes[2]);
  SetRow(1, "12");  // L below L1 + Dp (11 + 2)
  Click(1);
  Answer();
  Work();
  EXPECT_EQ(Boxes().back(), "输入的运水孔深不正确");
  EXPECT_EQ(dialog_->m_strWaterLen, "12");  // taken over, and shown again
  EXPECT_EQ(dialog_->m_listParams.GetItemText(1, 1), "12");
  EXPECT_EQ(Cavity()->FindParameter("SUPPLIER_COOLING")->value.text, "");

  struct Case {
    int mode;
    std::vector<std::string> picks;
    const char* message;  // the message area's last text
  };
  const Case cases[] = {
      {0, {"curve WL_BENT 100/100"}, "您选择的曲线不是直线，请重新选择"},
      {2, {"point WP1 100/100", "surface CORE_ROUND 100/100"}, "您选择的曲面不是平面，请重新选择"},
      {4, {"surface CORE_ROUND 100/100"}, "您选择的曲面不是平面，请重新选择"},
      {3, {"cancel"}, "请选择轴线"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Click(kModes[c.mode]);
    SetRow(1, "50");
    Click(1);
    for (const auto& pick : c.picks) Pick(pick);
    Work();
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_TRUE(Groups(Insert(), "WL_THREAD").empty());
  }
  EXPECT_EQ(Cavity()->FindParameter("SUPPLIER_COOLING")->value.text, "HASCO");
  EXPECT_EQ(Activations(), 0);
}

// Hole only: the channel without a fitting, and no library looked into; a blind hole never
// has one.
TEST_F(WaterlineApply, HoleOnlyAndBlindHolesTakeNoFitting) {
  ASSERT_TRUE(Open());
  ChooseNipple();
  Step("check", {std::to_string(kHoleOnly), "on"});
  Click(1);
  Pick("curve WL1 100/100");
  Pick("surface END_FACE_R 100/100");
  Click(kBlind);
  Choose(kSpecTree, "8");
  Step("check", {std::to_string(kStep), "on"});
  Click(kModes[3]);
  Click(1);
  Pick("axis WL_AXIS1 100/100");
  Pick("surface END_FACE_R 100/100");
  Work();
  EXPECT_EQ(Groups(Insert(), "WL_THREAD").size(), 1u);
  auto blind = Groups(Insert(), "WL_ST_A");
  ASSERT_EQ(blind.size(), 1u);
  // φd 8, L 50, φd2 5, L2 28, β 59.
  const std::pair<const char*, double> values[] = {{"d2", 8}, {"d3", 50}, {"d4", 5}, {"d5", 28}, {"d6", 59}};
  for (const auto& [symbol, value] : values) EXPECT_DOUBLE_EQ(Value(*blind[0], symbol), value) << symbol;
  for (const auto& f : ScrewHost()->features()) EXPECT_FALSE(f->component) << f->name;
  EXPECT_FALSE(HasMessage("没找到相关的3D文件"));
  EXPECT_EQ(Activations(), 2);
}

// A fitting the library lacks: said, the channel stays.
TEST_F(WaterlineApply, AFittingTheLibraryLacksIsSaidAndTheChannelStays) {
  namespace fs = std::filesystem;
  const fs::path own = work().Path("own");
  for (const char* folder : {"component_info/Cooling", "udf/udf_for_system"}) {
    fs::create_directories(own / folder);
    fs::copy(fs::path(testing_support::InstallDir()) / folder, own / folder, fs::copy_options::recursive);
  }
  AddInRootFolder = ejection_testing::RootOf(own.string());
  ASSERT_TRUE(Open());
  ChooseNipple();
  Click(1);
  Pick("curve WL1 100/100");
  Pick("surface END_FACE_R 100/100");
  Work();
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
  EXPECT_EQ(Groups(Insert(), "WL_THREAD").size(), 1u);
  EXPECT_TRUE(Fittings("scd_nipple_z81_9_g14").empty());
  EXPECT_EQ(Activations(), 0);
}

// The value checks and arrays, kind by kind.
TEST(WaterlineValues, TheChecksHoldAtTheirBoundsAndEachKindHandsItsArray) {
  auto nipple = [] {
    WaterlineRequest r;
    r.kind = CoolingKind::Nipple;
    r.mode = WaterlineMode::Point;
    r.counterbore = true;
    r.hole_dia = "9";
    r.extend_len = "7";
    r.water_len = "13";
    r.bottom_dia = "11.8";
    r.bottom_depth = "11";
    r.counterbore_depth = "2";
    r.counterbore_dia = "20";
    r.step_dia = "5";
    r.step_depth = "28";
    r.end_angle = "59";
    r.edge_dist = "18";
    r.offset = "3";
    r.spec_line6 = "1.3";
    r.spec_line3 = "13.2";
    r.groove_outer_dia = "17";
    r.groove_depth = "1.5";
    r.groove_inner_dia = "12";
    return r;
  };
  struct Check {
    const char* what;
    void (*change)(WaterlineRequest*);
    const char* message;
  };
  const Check checks[] = {
      {"L equal to L1 + Dp", [](WaterlineRequest*) {}, ""},
      {"L below it", [](WaterlineRequest* r) { r->water_len = "12.9"; }, "输入的运水孔深不正确"},
      {"L of 0", [](WaterlineRequest* r) { r->water_len = "0"; r->bottom_depth = "-5"; }, "输入的运水孔深不正确"},
      {"no counterbore: L1 alone", [](WaterlineRequest* r) { r->counterbore = false; r->water_len = "11"; }, ""},
      {"K is not checked", [](WaterlineRequest* r) { r->mode = WaterlineMode::Curve; r->water_len = "0"; }, ""},
      {"step as wide as the hole", [](WaterlineRequest* r) { r->step = true; r->step_dia = "9"; r->water_len = "28"; },
       ""},
      {"step of 0", [](WaterlineRequest* r) { r->step = true; r->step_dia = "0"; }, "输入的台阶孔径不正确"},
      {"step wider than the hole", [](WaterlineRequest* r) { r->step = true; r->step_dia = "9.5"; },
       "输入的台阶孔径不正确"},
      {"step as deep as the seat", [](WaterlineRequest* r) { r->step = true; r->step_depth = "13"; }, ""},
      {"step shallower than the seat", [](WaterlineRequest* r) { r->step = true; r->step_depth = "12"; },
       "输入的台阶孔深不正确"},
      {"water run short of the step", [](WaterlineRequest* r) { r->step = true; r->water_len = "27"; },
       "输入的运水孔深不正确"},
      {"a blind hole has no seat",
       [](WaterlineRequest* r) { r->kind = CoolingKind::BlindHole; r->water_len = "5"; }, ""},
      {"nor with a step", [](WaterlineRequest* r) { r->kind = CoolingKind::BlindHole; r->step = true; r->step_depth = "1"; r->water_len = "1"; }, ""},
  };
  for (const Check& c : checks) {
    WaterlineRequest r = nipple();
    c.change(&r);
    EXPECT_EQ(CheckWaterlineValues(r), c.message) << c.what;
  }

  struct Array {
    const char* what;
    void (*change)(WaterlineRequest*);
    std::vector<double> values;
    WaterlineFamily family;
  };
  const Array arrays[] = {
      {"nipple, no counterbore: its depth 0, its diameter still",
       [](WaterlineRequest* r) { r->counterbore = false; r->mode = WaterlineMode::Curve; },
       {9, 7, 11.8, 11, 0, 20, 1.3, 13.2, 59}, WaterlineFamily::Thread},
      {"plug with a step at a reference face",
       [](WaterlineRequest* r) { r->kind = CoolingKind::Plug; r->step = true; r->mode = WaterlineMode::ReferenceFace; },
       {9, 7, 11.8, 11, 2, 20, 5, 28, 1.3, 13.2, 59, 18, 3}, WaterlineFamily::ThreadStep},
      {"O-ring seat at a point", [](WaterlineRequest* r) { r->kind = CoolingKind::ORing; r->counterbore = false; },
       {17, 1.5, 12, 9, 13, 59}, WaterlineFamily::Ring},
      {"O-ring seat with a step", [](WaterlineRequest* r) { r->kind = CoolingKind::ORing; r->counterbore = false; r->step = true; },
       {17, 1.5, 12, 9, 13, 5, 28, 59}, WaterlineFamily::RingStep},
      {"groove only", [](WaterlineRequest* r) { r->kind = CoolingKind::ORing; }, {17, 1.5, 12}, WaterlineFamily::Groove},
      {"groove only at a reference face: a and b place it",
       [](WaterlineRequest* r) { r->kind = CoolingKind::ORing; r->mode = WaterlineMode::ReferenceFace; },
       {17, 1.5, 12, 18, 3}, WaterlineFamily::Groove},
      {"blind hole with a step", [](WaterlineRequest* r) { r->kind = CoolingKind::BlindHole; r->step = true; },
       {9, 13, 5, 28, 59}, WaterlineFamily::BlindStep},
  };
  for (const Array& a : arrays) {
    WaterlineRequest r = nipple();
    a.change(&r);
    EXPECT_EQ(WaterlineValues(r), a.values) << a.what;
    EXPECT_EQ(WaterlineFamilyOf(r), a.family) << a.what;
  }
}

}  // namespace
}  // namespace waterline_apply_test
