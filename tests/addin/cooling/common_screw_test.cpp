// The common screw dialog driven by the scripted designer in the template mold's cavity: its
// opening, the reference pick with its refusals and the proposed length, and OK, which places
// a screw at every point of a datum-point feature (the holes, thread holes and screws named
// after their points, on the blanked layer SCREW_AXES), reuses an existing screw part as it
// is, and whose screws the screw deletion command finds and removes again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/cooling/cooling_fixture.h"
#include "cooling/common_screw_dialog.h"
#include "host/solids/clashes.h"
#include "host/solids/solids.h"
#include "placement/screw_tools.h"
#include "solid/shape.h"

namespace common_screw_test {

namespace {

constexpr int kDiameterList = 2547, kLengthList = 2549, kLengthEdit = 2550, kDepthEdit = 2541;
constexpr int kL1Text = 2542, kL2Text = 2544, kRatioText = 2545, kReferences = 2551;
constexpr int kCapHead = 3027, kFlatHead = 3028, kCounterbore = 2521, kWasher = 3004, kThreadOnly = 3104;

// The screws of the example: from the insert's bottom face (the mounting face, z 30) into the
// sub-insert (its bottom face at z 12), at the three points of SUB_SCREW_PNTS.
const char* const kMountingFace = "surface INSERT_BOTTOM 100/100";
const char* const kThreadedFace = "surface SUB_BOTTOM 100/101";
const char* const kPoint = "point SS2 100/101";
const std::vector<std::string> kAxisNames = {"S_SS1100101", "S_SS2100101", "S_SS3100101"};

class CommonScrew : public cooling_testing::CoolingTest {
 protected:
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgCommonScrewDF>();
    const bool created = dialog_->Create(CDlgCommonScrewDF::IDD) != FALSE;
    if (created) dialog_->ShowWindow(SW_SHOW);
    Work();
    return created && dialog_->GetSafeHwnd();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
    CommonScrewReferences.Free();
  }
  HWND Hwnd() const { return dialog_->GetSafeHwnd(); }
  // The references picked, the diameter chosen first.
  void PickReferences(const char* mounting = kMountingFace, const char* threaded = kThreadedFace) {
    Step("select", {std::to_string(kDiameterList), "10"});
    Step("click", {std::to_string(kReferences)});
    Pick(mounting);
    Pick(threaded);
  }
  // The features named after the example's three points in a model.
  static int NamedScrewFeatures(const host::Model* model) {
    int n = 0;
    for (const auto& name : kAxisNames) n += HasFeature(model, name) ? 1 : 0;
    return n;
  }
  std::unique_ptr<CDlgCommonScrewDF> dialog_;
};

TEST_F(CommonScrew, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    const char* model;  // "" none
    const char* prefix;
    const char* message;
  };
  const Case cases[] = {
      {"no model", "", "SCD", "没找到当前模型"},
      {"a part", "a_plate.prt", "SCD", "当前模型不是装配图"},
      {"no prefix anywhere", "cavity.asm", "", "没能找到零件或组件的前缀名"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.model) OpenCavity(c.model);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_TRUE(Contains(DialogEvents().back(), "destroyed 2217")) << DialogEvents().back();
  }
}

TEST_F(CommonScrew, TheOpeningOffersCapScrewsOfTenAndItsOptions) {
  OpenCavity();
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kCapHead));
    EXPECT_FALSE(Checked(d, kFlatHead));
    EXPECT_TRUE(Checked(d, kCounterbore));
    EXPECT_FALSE(Checked(d, kWasher));
    EXPECT_FALSE(Checked(d, kThreadOnly));
    EXPECT_EQ(Text(d, 2548), "10");
    EXPECT_EQ(Text(d, kDepthEdit), "0");
    EXPECT_EQ(Text(d, kLengthEdit), "");
    EXPECT_EQ(Text(d, kL1Text), "l1=    mm");
    EXPECT_EQ(Text(d, kRatioText), "长径比");
    auto diameters = ListItems(d, kDiameterList);
    EXPECT_EQ(diameters.front(), "3");
    EXPECT_EQ(diameters.back(), "30");
    EXPECT_EQ(ListItems(d, kLengthList).front(), "16");  // the lengths of M10
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(dialog_->m_bIsCavity);
  EXPECT_EQ(dialog_->m_nPreview, 2216u);
  CRect frame;
  dialog_->GetWindowRect(&frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.top, 100);
}

// The head and counterbore choices: previews, emptied diameter, the flat screws' series.
TEST_F(CommonScrew, TheHeadAndCounterboreChooseThePreviewAndTheSeries) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Step("check", {std::to_string(kCounterbore), "off"});
  Probe([this](HWND) { EXPECT_EQ(dialog_->m_nPreview, 2356u); });
  Step("check", {std::to_string(kWasher), "on"});
  Step("check", {std::to_string(kFlatHead)});
  Probe([this](HWND d) {
    EXPECT_EQ(dialog_->m_nPreview, 2330u);
    EXPECT_FALSE(Checked(d, kWasher));  // a flat screw takes no washer
    EXPECT_EQ(Text(d, 2548), "");
    EXPECT_EQ(ListItems(d, kDiameterList).back(), "20");
  });
  Step("check", {std::to_string(kCounterbore), "on"});
  Probe([this](HWND) { EXPECT_EQ(dialog_->m_nPreview, 2330u); });  // flat screws keep theirs
  Step("check", {std::to_string(kCapHead)});
  Probe([this](HWND) { EXPECT_EQ(dialog_->m_nPreview, 2216u); });
  Work();
  EXPECT_EQ(ProbesRun(), 4);
}

TEST_F(CommonScrew, TheReferencePickMeasuresTheFacesAndProposesALength) {
  OpenCavity();
  ASSERT_TRUE(Open());
  PickReferences();
  Probe([](HWND d) {
    // l1 = 30 - 12; cap screw M10 sunk by 0: 10 x 0.6 + 18 = 24 needs 20, its thread reaches
    // 10 + 20 - 18 = 12 into the sub-insert.
    EXPECT_EQ(Text(d, kL1Text), "l1=18 mm");
    EXPECT_EQ(Text(d, kLengthEdit), "20");
    EXPECT_EQ(Text(d, kL2Text), "l2=12 mm");
    EXPECT_EQ(Text(d, kRatioText), "长径比=1.20");
  });
  // A second press picks nothing; a chosen length recomputes l2, a depth the proposal.
  Step("click", {std::to_string(kReferences)});
  Step("select", {std::to_string(kLengthList), "30"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kL2Text), "l2=22 mm"); });
  Step("set", {std::to_string(kDepthEdit), "5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kLengthEdit), "16");  // 6 + 18 - 5 = 19: the first length, 16
    EXPECT_EQ(Text(d, kL2Text), "l2=13 mm");
  });
  Work();
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_TRUE(dialog_->m_bReferencesPicked);
  EXPECT_DOUBLE_EQ(dialog_->m_dL1, 18.0);
  EXPECT_FALSE(host::TheScript().FrontIs(host::StepKind::Pick));
}

// Faces a screw cannot join: round, of one part, not parallel, in one plane.
TEST_F(CommonScrew, TheReferencePickRefusesFacesAScrewCannotJoin) {
  struct Case {
    const char* what;
    const char* mounting;
    const char* threaded;
    const char* box;
  };
  const Case cases[] = {
      {"a round mounting face", "surface CORE_ROUND 100/100", nullptr, "您选择的螺丝安装面不是平面，请重新选择参考"},
      {"faces of one part", kMountingFace, "surface END_FACE_R 100/100", "您两次选择的表面是属于同一个零件的，请重新选择参考"},
      {"not parallel", "surface END_FACE_R 100/100", kThreadedFace, "您选择的镶件底面与螺丝的安装面不平行，请重新选择参考"},
      {"in one plane", kMountingFace, "surface POCKET_BOTTOM_SUR 41/50", "您选择的镶件底面与螺丝的安装面不平行，请重新选择参考"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ProjectSettings.PartPrefix = "SCD";
    OpenCavity();
    ASSERT_TRUE(Open());
    Step("select", {std::to_string(kDiameterList), "10"});
    Step("click", {std::to_string(kReferences)});
    Pick(c.mounting);
    if (c.threaded) Pick(c.threaded);
    Work();
    EXPECT_EQ(Boxes().back(), c.box);
    EXPECT_FALSE(dialog_->m_bReferencesPicked);
    EXPECT_EQ(Text(Hwnd(), kL1Text), "l1=    mm");
    dialog_->DestroyWindow();
  }
}

TEST_F(CommonScrew, OkPlacesAScrewAtEveryPointNamedAndLayeredAndTheDeletionRemovesThem) {
  OpenCavity();
  const size_t host_features = ScrewHost()->features().size();
  const size_t insert_features = Insert()->features().size();
  const size_t sub_features = SubInsert()->features().size();
  ASSERT_TRUE(Open());
  PickReferences();
  Step("click", {"1"});
  Pick(kPoint);  // any point of the feature stands for its three
  Work();
  EXPECT_EQ(Messages().back(), "请选择螺丝的放置点");
  EXPECT_FALSE(dialog_->m_bReferencesPicked);
  EXPECT_EQ(CommonScrewReferences.mounting_face, nullptr);

  // Counterbores in the insert, thread holes in the sub-insert, screws in component 44.
  auto holes = Groups(Insert(), "SHD_HOLE");
  auto threads = Groups(SubInsert(), "THREAD_HOLE");
  auto screws = Groups(ScrewHost(), "SCREW");
  ASSERT_EQ(holes.size(), 3u);
  ASSERT_EQ(threads.size(), 3u);
  ASSERT_EQ(screws.size(), 3u);
  // M10: counterbore 11 by 17.5, as deep as the head (10) and the depth (0); thread M10, its
  // depth the engaged 12 with the tapping (3) and drilling (5) beyond; the screw sunk by 0.
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d2"), 11);
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d3"), 17.5);
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d4"), 10);
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d2"), 10);
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d3"), 10);
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d4"), 5 + 3 + 12);
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d6"), 3 + 12);
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d7"), 10);
  EXPECT_DOUBLE_EQ(Value(*screws[0], "d0"), 0);
  EXPECT_EQ(holes[0]->references[0].prompt, "location_point");
  EXPECT_TRUE(holes[0]->references[0].external);  // the point is the sub-insert's
  EXPECT_EQ(holes[0]->context.ids, (std::vector<int>{100, 100}));
  EXPECT_EQ(screws[0]->context.ids, (std::vector<int>{44}));

  // Each group's second feature and its axis carry the point's screw name, on the blanked
  // layer of its model; one layer each.
  for (host::Model* model : {Insert(), SubInsert(), ScrewHost()}) {
    SCOPED_TRACE(model->DisplayName());
    EXPECT_EQ(NamedScrewFeatures(model), 3);
    for (const auto& name : kAxisNames) EXPECT_NE(model->FindItemByName(name, host::ItemType::Axis), nullptr) << name;
    const host::Layer* layer = ScrewLayer(model);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->display, host::LayerDisplay::Blank);
    EXPECT_EQ(layer->saved_display, host::LayerDisplay::Blank);
    ASSERT_EQ(layer->item_ids.size(), 3u);
    for (int id : layer->item_ids) EXPECT_EQ(model->FindFeature(id)->name.rfind("S_SS", 0), 0u);
  }
  // The screw part under its project name, sized; nothing left under "screw".
  host::Model* screw = Model("scd_screw_m10x20");
  ASSERT_NE(screw, nullptr);
  EXPECT_EQ(Model("screw"), nullptr);
  EXPECT_DOUBLE_EQ(screw->FindDimensionBySymbol("d3")->value, 20);
  EXPECT_DOUBLE_EQ(screw->FindDimensionBySymbol("d4")->value, 16);
  EXPECT_DOUBLE_EQ(screw->FindDimensionBySymbol("d17")->value, 5);
  EXPECT_EQ(screw->FindParameter("ORD_NUMBER")->value.text, "M10x20");
  EXPECT_EQ(host::TheSession().FindModel("scd_screw_m10x20", host::ModelType::Part),
            ScrewHost()->FindFeature(screws[0]->feature_ids[2])->component->model);

  // The deletion command finds the screws by their axes and takes the groups away.
  Pick("part cv_insert");
  Pick("part cv_sub_insert");
  Pick(kPoint);
  DeleteCommonScrew(0, nullptr, nullptr);
  EXPECT_FALSE(host::TheScript().Failed()) << host::TheScript().Error();
  EXPECT_EQ(ScrewHost()->features().size(), host_features);
  EXPECT_EQ(Insert()->features().size(), insert_features);
  EXPECT_EQ(SubInsert()->features().size(), sub_features);
  EXPECT_TRUE(ScrewLayer(Insert())->item_ids.empty());
}

// A second OK for the same screw finds the part by its project name and uses it as it is;
// the layer of the first stays the only one.
// The holes the screw groups cut are the screws' own: each screw stands in its counterbore
// and clearance hole in the insert and in its thread hole in the sub-insert, sharing no
// volume with either; the insert lost its three counterbored holes.
TEST_F(CommonScrew, EveryScrewStandsInTheHolesItsGroupsCutWithoutClash) {
  OpenCavity();
  const double before = solid::Volume(host::SolidOfPart(Insert()).shape);
  ASSERT_TRUE(Open());
  PickReferences();
  Step("click", {"1"});
  Pick(kPoint);
  Work();
  ASSERT_EQ(Groups(Insert(), "SHD_HOLE").size(), 3u);
  const host::ClashReport report = host::FindClashes(Model("cavity", host::ModelType::Assembly), solid::kClashVolume);
  int screws = 0;
  for (const host::PartOccurrence& o : host::PartsBelow(Model("cavity", host::ModelType::Assembly)))
    screws += o.part->name().find("SCREW_M10") != std::string::npos ? 1 : 0;
  EXPECT_EQ(screws, 3);
  for (const host::Clash& c : report.clashes)
    EXPECT_TRUE(c.first.name.find("SCREW_M10") == std::string::npos &&
                c.second.name.find("SCREW_M10") == std::string::npos)
        << c.first.name << " and " << c.second.name << " share " << c.volume << " in (" << c.where.min[0] << ", "
        << c.where.min[1] << ", " << c.where.min[2] << ") .. (" << c.where.max[0] << ", " << c.where.max[1] << ", "
        << c.where.max[2] << ")";
  // A counterbore of 17.5 by 10 from the insert's face at z 30, then the clearance hole of 11
  // through the 20 left, of which the lower 12 open into the sub-insert's pocket.
  constexpr double kPi = 3.14159265358979323846;
  const double hole = kPi / 4 * (17.5 * 17.5 * 10 + 11 * 11 * 8);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(Insert()).shape), before - 3 * hole, 1e-3);
}

TEST_F(CommonScrew, ASecondOkReusesTheScrewPartUnchanged) {
  OpenCavity();
  ASSERT_TRUE(Open());
  PickReferences();
  Step("click", {"1"});
  Pick(kPoint);
  Work();
  host::Model* screw = Model("scd_screw_m10x20");
  ASSERT_NE(screw, nullptr);
  testing_support::SetDimensionValue(screw, "d4", 99);  // the designer changed the part
  PickReferences();
  Step("click", {"1"});
  Pick("point SP1 100/100");  // the insert's own points this time (four)
  Work();
  EXPECT_EQ(Model("scd_screw_m10x20"), screw);
  EXPECT_DOUBLE_EQ(screw->FindDimensionBySymbol("d4")->value, 99);
  EXPECT_EQ(Groups(ScrewHost(), "SCREW").size(), 7u);
  EXPECT_EQ(ScrewHost()->layers().size(), 1u);
  EXPECT_EQ(ScrewLayer(ScrewHost())->item_ids.size(), 7u);
}

// The options choose the hole and the screw's template: a flat screw is countersunk and takes
// no washer, a cap screw on the face gets a clearance hole, thread holes only no hole at all.
TEST_F(CommonScrew, TheOptionsChooseTheHoleAndTheScrew) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> checks;  // box, on
    bool flat;
    const char* hole;  // "" none
    const char* body;
    double d0;
    const char* part;
  };
  const Case cases[] = {
      {"cap on the face", {{kCounterbore, false}}, false, "STR_HOLE", "SCREW_F", 0, "scd_screw_m10x35"},
      {"cap on the face with a washer", {{kCounterbore, false}, {kWasher, true}}, false, "STR_HOLE", "SCREW_F_WASHER",
       2.5, "scd_screw_m10x35"},
      {"cap sunk with a washer", {{kWasher, true}}, false, "SHD_HOLE", "SCREW_WASHER", 0, "scd_screw_m10x20"},
      {"thread holes only", {{kThreadOnly, true}}, false, "", "SCREW", 0, "scd_screw_m10x20"},
      {"flat", {{kWasher, true}}, true, "FLATSCREW_HOLE", "FLAT_SCREW", 0, "scd_f_m10x30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ProjectSettings.PartPrefix = "SCD";
    OpenCavity();
    ASSERT_TRUE(Open());
    if (c.flat) Step("check", {std::to_string(kFlatHead)});
    for (const auto& [box, on] : c.checks) Step("check", {std::to_string(box), on ? "on" : "off"});
    PickReferences();
    Step("click", {"1"});
    Pick(kPoint);
    Work();
    EXPECT_FALSE(host::TheScript().Failed()) << host::TheScript().Error();
    auto bodies = Groups(ScrewHost(), c.body);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_DOUBLE_EQ(Value(*bodies[0], "d0"), c.d0);
    for (const char* hole : {"SHD_HOLE", "STR_HOLE", "FLATSCREW_HOLE"})
      EXPECT_EQ(Groups(Insert(), hole).size(), std::string(hole) == c.hole ? 3u : 0u) << hole;
    EXPECT_EQ(Groups(SubInsert(), "THREAD_HOLE").size(), 3u);
    EXPECT_NE(Model(c.part), nullptr);
    const bool washer = std::string(c.body).find("WASHER") != std::string::npos;
    EXPECT_EQ(Model("scd_spring_washer10") != nullptr, washer);
    for (const char* placement : {"screw", "flat_screw", "spring_washer"}) EXPECT_EQ(Model(placement), nullptr);
    dialog_->DestroyWindow();
  }
}

// OK refuses before anything changes: no diameter or length, no references; a cancelled
// point pick leaves the references picked.
TEST_F(CommonScrew, OkRefusesWhatItCannotPlaceAndKeepsTheReferences) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Step("click", {"1"});
  Answer();
  Step("select", {std::to_string(kDiameterList), "10"});
  Step("click", {"1"});  // no length yet
  Answer();
  Step("set", {std::to_string(kLengthEdit), "25"});
  Step("click", {"1"});  // no references
  Answer();
  Step("click", {std::to_string(kReferences)});
  Pick(kMountingFace);
  Pick(kThreadedFace);
  Step("click", {"1"});
  Pick("cancel");
  Work();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"请选择螺丝的直径和长度", "请选择螺丝的直径和长度",
                                               "请选择安装螺丝的参考面"}));
  EXPECT_TRUE(dialog_->m_bReferencesPicked);
  EXPECT_TRUE(ScrewHost()->groups().empty());
  EXPECT_EQ(ScrewLayer(Insert()), nullptr);  // nothing changed
}

}  // namespace

}  // namespace common_screw_test
