// The insert screw dialog driven by the scripted designer in the template mold's cavity: its
// opening and refusals, its title, the insert face pick with the proposed length, and Apply,
// which places counterbored holes in the A plate, thread holes in the insert and screws in
// component 44 at every point of a datum-point feature, named and layered so that the insert
// screw deletion finds and removes them again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/cooling/cooling_fixture.h"
#include "cooling/insert_screw_dialog.h"
#include "placement/screw_tools.h"
#include "mfc/paint.h"

namespace insert_screw_test {

namespace {

constexpr int kDiameterList = 2537, kLengthList = 2539, kLengthEdit = 2540, kDepthEdit = 2541;
constexpr int kL1Text = 2542, kL2Text = 2544, kRatioText = 2545, kFaceButton = 2546, kWasher = 3004;
const std::vector<std::string> kAxisNames = {"S_SP1100100", "S_SP2100100", "S_SP3100100", "S_SP4100100"};

class InsertScrew : public cooling_testing::CoolingTest {
 protected:
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgCvCrScrewDF>();
    const bool created = dialog_->Create(CDlgCvCrScrewDF::IDD) != FALSE;
    if (created) dialog_->ShowWindow(SW_SHOW);
    Work();
    return created && dialog_->GetSafeHwnd();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) {
      Step("click", {"2"});
      Work();
    }
  }
  HWND Hwnd() const { return dialog_->GetSafeHwnd(); }
  void PickInsertFace(const char* face = "surface INSERT_BOTTOM 100/100") {
    Step("click", {std::to_string(kFaceButton)});
    Pick(face);
  }
  std::unique_ptr<CDlgCvCrScrewDF> dialog_;
};

TEST_F(InsertScrew, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    const char* model;
    const char* prefix;
    const char* message;
    const char* box;
  };
  const Case cases[] = {
      {"no model", "", "SCD", "没找到当前模型", ""},
      {"a part", "a_plate.prt", "SCD", "当前模型不是装配图", ""},
      {"the top assembly", "aaa.asm", "SCD", "", "请打开Cavity.asm或Core.asm来进行操作。"},
      {"no prefix", "cavity.asm", "", "没能找到零件或组件的前缀名", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.model) OpenCavity(c.model);
    EXPECT_FALSE(Open());
    if (*c.message) {
      EXPECT_EQ(Messages().back(), c.message);
    }
    const auto boxes = Boxes();
    EXPECT_EQ(boxes.empty() ? "" : boxes.back(), c.box);
    EXPECT_TRUE(Contains(DialogEvents().back(), "destroyed 2215")) << DialogEvents().back();
  }
  EXPECT_EQ(MountingFaceSelection, nullptr);
}

// The opening: the lists of M10, the defaults, the mounting face "BOTTOM" of the A plate, the
// title of the fixed half in the caption (after a move as well), the window at the right.
TEST_F(InsertScrew, TheOpeningFindsTheMountingFaceAndNamesTheHalf) {
  OpenCavity();
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2398), "10");
    EXPECT_EQ(Text(d, kDepthEdit), "0");
    EXPECT_EQ(Text(d, kL1Text), "l1=    mm");
    EXPECT_EQ(ListItems(d, kDiameterList).size(), 12u);
    EXPECT_EQ(ListItems(d, kLengthList).back(), "150");  // M10 is stocked up to 150
    EXPECT_FALSE(Checked(d, kWasher));
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(dialog_->m_bIsCavity);
  ASSERT_NE(MountingFaceSelection, nullptr);
  ProModelitem face;
  ASSERT_EQ(ProSelectionModelitemGet(MountingFaceSelection, &face), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(face.owner), APlate());
  CRect frame;
  dialog_->GetWindowRect(&frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.top, 100);
  // The title is painted into the caption, and again when the window moves.
  const std::string svg = mfc::WindowSvg(Hwnd());
  EXPECT_NE(svg.find(kCavityInsertScrewTitle), std::string::npos);
  Step("move", {"300", "300"});
  Work();
  EXPECT_NE(mfc::WindowSvg(Hwnd()).find(kCavityInsertScrewTitle), std::string::npos);
}

TEST_F(InsertScrew, TheInsertFaceGivesL1AndTheProposal) {
  OpenCavity();
  ASSERT_TRUE(Open());
  PickInsertFace();
  Probe([](HWND d) {
    // From BOTTOM (the A plate's outer face, 50 above the parting face) to the insert's
    // bottom face (30 above it): 20; M10: 6 + 20 = 26 needs 25.
    EXPECT_EQ(Text(d, kL1Text), "l1=20 mm");
    EXPECT_EQ(Text(d, kLengthEdit), "25");
    EXPECT_EQ(Text(d, kL2Text), "l2=15 mm");
    EXPECT_EQ(Text(d, kRatioText), "长径比=1.50");
  });
  Step("select", {std::to_string(kDiameterList), "8"});  // k 0.8: 6.4 + 20 = 26.4
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kLengthEdit), "25");
    EXPECT_EQ(Text(d, kL2Text), "l2=13 mm");  // the head of M8 is 8 high
  });
  Step("set", {std::to_string(kDepthEdit), "8"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kLengthEdit), "16"); });  // 18.4
  Step("click", {std::to_string(kFaceButton)});                 // picked already: no pick
  Work();
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_FALSE(host::TheScript().FrontIs(host::StepKind::Pick));
}

TEST_F(InsertScrew, TheInsertFaceMustBeAPlaneParallelToTheMountingFace) {
  const std::pair<const char*, const char*> cases[] = {
      {"surface CORE_ROUND 100/100", "您选择的曲面不是平面，请重新选择参考"},
      {"surface END_FACE_R 100/100", "您选择的曲面与螺丝的安装面不平行，请重新选择参考"},
      {"surface OUTER_FACE 100/100", "您选择的曲面与螺丝的安装面不平行，请重新选择参考"},  // in its plane
  };
  for (const auto& [face, box] : cases) {
    SCOPED_TRACE(face);
    session().Reset();
    ProjectSettings.PartPrefix = "SCD";
    OpenCavity();
    // A face of the insert's own in the plane of the A plate's outer face.
    host::GeomItem outer;
    outer.id = Insert()->NewId();
    outer.type = host::ItemType::Surface;
    outer.surface = host::SurfaceKind::Plane;
    outer.name = "OUTER_FACE";
    outer.origin = {0, 0, 50};
    Insert()->AddFeature(host::feature_type::kProtrusion, "OUTER",
                         [&outer](host::Feature* f) { f->items.push_back(outer); });
    ASSERT_TRUE(Open());
    PickInsertFace(face);
    Step("click", {"1"});  // Apply wants a face
    Answer();
    Work();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{box, "请选择镶件的底面"}));
    EXPECT_FALSE(dialog_->m_bBottomFacePicked);
    Step("click", {"2"});
    Work();
  }
}

TEST_F(InsertScrew, ApplyPlacesTheScrewsAndTheDeletionRemovesThemAgain) {
  OpenCavity();
  const size_t plate_features = APlate()->features().size();
  const size_t insert_features = Insert()->features().size();
  const size_t host_features = ScrewHost()->features().size();
  ASSERT_TRUE(Open());
  Step("check", {std::to_string(kWasher), "on"});
  PickInsertFace();
  Step("click", {"1"});
  Pick("point SP3 100/100");
  Work();
  EXPECT_FALSE(dialog_->m_bBottomFacePicked);
  EXPECT_EQ(InsertBottomFaceSelection, nullptr);

  auto holes = Groups(APlate(), "SHD_HOLE");
  auto threads = Groups(Insert(), "THREAD_HOLE");
  auto screws = Groups(ScrewHost(), "SCREW_WASHER");
  ASSERT_EQ(holes.size(), 4u);
  ASSERT_EQ(threads.size(), 4u);
  ASSERT_EQ(screws.size(), 4u);
  // The counterbore as deep as the washer (DIN 7980, 2.5), the head (10) and the depth (0).
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d4"), 12.5);
  EXPECT_TRUE(holes[0]->references[0].external);  // the insert's point, in the A plate
  EXPECT_EQ(holes[0]->context.ids, (std::vector<int>{41, 50}));
  EXPECT_DOUBLE_EQ(Value(*threads[0], "d4"), 5 + 3 + 15);
  EXPECT_EQ(screws[0]->context.ids, (std::vector<int>{44}));
  for (host::Model* model : {APlate(), Insert(), ScrewHost()}) {
    SCOPED_TRACE(model->DisplayName());
    for (const auto& name : kAxisNames) {
      EXPECT_TRUE(HasFeature(model, name)) << name;
      EXPECT_NE(model->FindItemByName(name, host::ItemType::Axis), nullptr) << name;
    }
    EXPECT_EQ(ScrewLayer(model)->display, host::LayerDisplay::Blank);
    EXPECT_EQ(ScrewLayer(model)->item_ids.size(), 4u);
  }
  EXPECT_NE(Model("scd_screw_m10x25"), nullptr);
  host::Model* washer = Model("scd_spring_washer10");
  ASSERT_NE(washer, nullptr);
  EXPECT_DOUBLE_EQ(washer->dimensions()[1].value, 10);   // by position: the screw's size
  EXPECT_DOUBLE_EQ(washer->dimensions()[4].value, 2.5);  // the thickness
  EXPECT_DOUBLE_EQ(washer->dimensions()[0].value, 0.5);  // kept
  for (const char* placement : {"screw", "spring_washer"}) EXPECT_EQ(Model(placement), nullptr);

  // The insert screw deletion finds them in the host, the A plate and the insert.
  Pick("part cv_insert");
  Pick("point SP1 100/100");
  DeleteInsertScrew(0, nullptr, nullptr);
  EXPECT_FALSE(host::TheScript().Failed()) << host::TheScript().Error();
  EXPECT_EQ(APlate()->features().size(), plate_features);
  EXPECT_EQ(Insert()->features().size(), insert_features);
  EXPECT_EQ(ScrewHost()->features().size(), host_features);
}

// The current model may change while the dialog waits: Apply checks the half again.
TEST_F(InsertScrew, ApplyChecksTheAssemblyAgain) {
  OpenCavity();
  ASSERT_TRUE(Open());
  PickInsertFace();
  Work();
  ASSERT_TRUE(dialog_->m_bBottomFacePicked);
  OpenCavity("core.asm");
  Step("click", {"1"});
  Answer();
  Pick("point SP1 100/100");  // never asked for
  Work();
  EXPECT_EQ(Boxes().back(), "请打开Cavity.asm或Core.asm来进行操作。");
  EXPECT_TRUE(dialog_->m_bBottomFacePicked);
  EXPECT_TRUE(host::TheScript().FrontIs(host::StepKind::Pick));
  host::TheScript().Clear();
  EXPECT_TRUE(Groups(APlate(), "SHD_HOLE").empty());
}

}  // namespace

}  // namespace insert_screw_test
