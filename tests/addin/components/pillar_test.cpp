// The support pillars in the template core: the dialog's opening and its refusals, the
// screw length and the pillar part's dimensions, Apply at the four points of PILLAR_PNTS
// (four groups a point, named after it, on the blanked layer of each model, the parts
// shared and named back whatever way the run ends), and the deletion command.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/pillar_delete.h"
#include "components/pillar_dialog.h"
#include "support/session_fixture.h"

namespace pillar_test {

namespace {

constexpr int kDiameterList = 2537, kDiameterEdit = 2398, kHoleEdit = 2570, kDepthEdit = 2541;
const char* const kPillarPoint = "point SPP2 50";
const std::vector<std::string> kNames = {"P_SPP150", "P_SPP250", "P_SPP350", "P_SPP450"};

class Pillars : public components_testing::ComponentsTest {
 protected:
  bool Open() { return OpenModeless(dialog_); }
  void CloseWindows() override { CloseModeless(dialog_); }
  // Diameter 30 chosen and applied at the template's pillar points.
  void Apply(const char* point = kPillarPoint) {
    Step("select", {std::to_string(kDiameterList), "30"});
    Step("click", {"1"});
    Pick(point);
    Work();
  }
  host::Model* Erp() { return Model("erp"); }
  host::Model* Ep() { return Model("ep"); }
  host::Model* BottomPlate() { return Model("bottom_plate"); }
  std::vector<host::Model*> Receivers() { return {CoreElse(), Erp(), Ep(), BottomPlate()}; }
  static int Named(const host::Model* model, const std::vector<std::string>& names) {
    int n = 0;
    for (const auto& name : names) n += HasFeature(model, name) ? 1 : 0;
    return n;
  }
  std::unique_ptr<CDlgPillar> dialog_;
};

TEST_F(Pillars, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    const char* model;   // "" none
    const char* prefix;
    const char* injector_space_block;  // "" no injector model
    const char* message;               // the message area's text, or the message box's
    bool box;
  };
  const Case cases[] = {
      {"no model", "", "PIL", "", "没找到当前模型", false},
      {"a part", "b_plate.prt", "PIL", "", "当前模型不是装配图", false},
      {"the cavity", "cavity.asm", "PIL", "", "请打开Core.asm来进行加支撑柱操作。", true},
      {"no prefix anywhere", "core.asm", "", "", "没能找到零件或组件的前缀名", false},
      {"no space blocks", "core.asm", "PIL", "NO", "当前的组件不需进行加支撑柱操作。", true},
      {"no SPACEBLOCK at all", "core.asm", "PIL", "-", "当前的组件不需进行加支撑柱操作。", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.injector_space_block == '-')
      WriteInjector("PIL", {{"THICKNESS_SB", "80"}});
    else if (*c.injector_space_block)
      WriteInjector("PIL", {{"SPACEBLOCK", c.injector_space_block}});
    if (*c.model) OpenTemplate(c.model);
    EXPECT_FALSE(Open());
    ExpectLastSaid(c.message, c.box);
    EXPECT_TRUE(Contains(DialogEvents().back(), "destroyed 2222")) << DialogEvents().back();
  }
}

TEST_F(Pillars, TheOpeningListsTheDiametersAsTextAndReadsTheInjectorModel) {
  WriteInjector("PIL", {{"SPACEBLOCK", "YES"}, {"THICKNESS_SB", "80"}, {"THICKNESS_BP", "25"}});
  OpenTemplate("core.asm");
  Probe([](HWND d) {
    EXPECT_EQ(ListItems(d, kDiameterList), (std::vector<std::string>{"25", "30", "35", "40", "50", "60"}));
    EXPECT_EQ(Text(d, kDiameterEdit), "");
    EXPECT_EQ(Text(d, kHoleEdit), "");
    EXPECT_EQ(Text(d, kDepthEdit), "0");
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(dialog_->m_values.space_block_thickness, "80");
  EXPECT_EQ(dialog_->m_values.bottom_plate_thickness, "25");
  CRect frame;
  dialog_->GetWindowRect(&frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.top, 100);
}

TEST(PillarRules, TheScrewLengthFollowsTheDiameterThePlateAndTheDepth) {
  struct Case {
    double screw, plate, depth, required;
  };
  for (const Case c : {Case{8, 30, 0, 36.4}, Case{6, 30, 0, 36.0}, Case{10, 30, 0, 36.0}, Case{8, 30, 5, 31.4},
                       Case{6.5, 30, 0, 36.5}, Case{8.5, 30, 0, 36.8}, Case{12, 25, 2, 30.2}})
    EXPECT_NEAR(RequiredPillarScrewLength(c.screw, c.plate, c.depth), c.required, 1e-9) << c.screw << " " << c.depth;
}

TEST(PillarRules, ThePillarPartsDimensionsAndItsChamferAtFifty) {
  PillarValues v;
  v.screw_diameter = "12";
  v.dimension_a = "14";
  v.dimension_b = "1.5";
  v.space_block_thickness = "80";
  v.screw_values[0] = "12";  // screw data value 2, the nominal diameter
  for (const auto& [diameter, chamfer] : {std::pair{"50", 1.0}, std::pair{"50.1", 1.5}, std::pair{"60", 1.5}}) {
    v.diameter = diameter;
    const PositionRows rows = PillarPartRows(v);
    EXPECT_EQ(rows, (PositionRows{{0, std::atof(diameter)}, {1, 80}, {2, chamfer}, {3, 12}, {5, 1.5}, {6, 0}, {7, 14},
                                  {8, 12}}))
        << diameter;
  }
}

TEST_F(Pillars, ApplyPlacesFourGroupsAtEachPointOfTheFeature) {
  OpenTemplate("core.asm");
  ASSERT_TRUE(Open());
  Step("select", {std::to_string(kDiameterList), "30"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kDiameterEdit), "30");
    EXPECT_EQ(Text(d, kHoleEdit), "31");  // line 2 of 30.txt
  });
  Apply();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(HasMessage("请选择支撑柱的放置点"));
  // The screw: M10 of 30.txt, 10 * 0.6 + 30 (no injector model) = 36: the series gives 35.
  EXPECT_EQ(dialog_->m_values.screw_length, "35");

  const std::vector<std::pair<host::Model*, std::string>> groups = {
      {CoreElse(), "PILLAR"}, {BottomPlate(), "SHD_HOLE"}, {Erp(), "PILLAR_HOLE"}, {Ep(), "PILLAR_HOLE"}};
  int total = 0;
  for (const auto& [model, name] : groups) {
    SCOPED_TRACE(model->name());
    const auto placed = Groups(model, name);
    ASSERT_EQ(placed.size(), 4u);
    total += static_cast<int>(placed.size());
    EXPECT_EQ(Named(model, kNames), 4);
    const host::Layer* layer = model->FindLayer("PILLAR_AXES");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->display, host::LayerDisplay::Blank);
    ASSERT_EQ(layer->item_ids.size(), 4u);
    for (size_t i = 0; i < placed.size(); ++i) {
      // The group's second feature carries the name and stands on the layer; its axis too.
      const host::Feature* second = model->FindFeature(placed[i]->feature_ids[1]);
      EXPECT_EQ(second->name, kNames[i]);
      EXPECT_EQ(layer->item_ids[i], second->id);
      EXPECT_NE(model->FindItemByName(kNames[i], host::ItemType::Axis), nullptr);
    }
  }
  EXPECT_EQ(total, 16);
  // The values: the counterbore of M10 sunk by the depth, the clearance holes, the depth.
  const host::UdfGroup& counterbore = *Groups(BottomPlate(), "SHD_HOLE")[0];
  EXPECT_EQ(Value(counterbore, "d2"), 11);
  EXPECT_EQ(Value(counterbore, "d3"), 17.5);
  EXPECT_EQ(Value(counterbore, "d4"), 10);
  EXPECT_EQ(Value(*Groups(Erp(), "PILLAR_HOLE")[0], "d2"), 31);
  EXPECT_EQ(Value(*Groups(CoreElse(), "PILLAR")[0], "d0"), 0);
  // The point belongs to core_else, not to the bottom plate: the counterbore's location
  // reference is external; the pillar's references all are.
  for (const auto& ref : counterbore.references)
    EXPECT_EQ(ref.external, ref.prompt == "location_point") << ref.prompt;

  // One pillar part and one screw part, under their project names, sized from the catalogue.
  host::Model* pillar = Model("PIL_SRB30");
  host::Model* screw = Model("PIL_Screw_M10x35");
  ASSERT_NE(pillar, nullptr);
  ASSERT_NE(screw, nullptr);
  EXPECT_EQ(Dim(pillar, "d0"), 30);
  EXPECT_EQ(Dim(pillar, "d1"), 90);  // the default space-block thickness
  EXPECT_EQ(Dim(pillar, "d2"), 1);
  EXPECT_EQ(Dim(pillar, "d8"), 10);
  EXPECT_EQ(Dim(screw, "d2"), 10);
  EXPECT_EQ(Dim(screw, "d3"), 35);
  EXPECT_EQ(Param(screw, "ORD_NUMBER"), "M10x35");
  EXPECT_EQ(Model("sp_pillar"), nullptr);
  EXPECT_EQ(Model("screw"), nullptr);
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // it stays open
}

TEST_F(Pillars, ASecondApplyUsesTheExistingPartsAsTheyAre) {
  OpenTemplate("core.asm");
  ASSERT_TRUE(Open());
  Apply();
  host::Model* pillar = Model("PIL_SRB30");
  ASSERT_NE(pillar, nullptr);
  testing_support::SetDimensionValue(pillar, pillar->dimensions()[2].symbol, 7);  // changed by hand
  const int regenerations = pillar->regenerations();
  Apply();
  EXPECT_EQ(Model("PIL_SRB30"), pillar);
  EXPECT_EQ(pillar->dimensions()[2].value, 7);
  EXPECT_EQ(pillar->regenerations(), regenerations);
  EXPECT_EQ(Groups(CoreElse(), "PILLAR").size(), 8u);
  // A deeper screw head wants a shorter screw: a second screw part, the first one stays.
  Step("set", {std::to_string(kDepthEdit), "5"});
  Probe([this](HWND) { EXPECT_EQ(dialog_->m_values.screw_length, "30"); });
  Step("click", {"1"});
  Pick(kPillarPoint);
  Work();
  EXPECT_NE(Model("PIL_Screw_M10x30"), nullptr);
  EXPECT_NE(Model("PIL_Screw_M10x35"), nullptr);
}

TEST_F(Pillars, ApplyRefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* box;      // the message box, or null
    const char* message;  // the message area's last text, or null
  };
  const Case cases[] = {
      {"no diameter chosen", [this] { Step("click", {"1"}); }, "请选择支撑柱的直径和孔径", nullptr},
      {"the hole cleared",
       [this] {
         Step("select", {std::to_string(kDiameterList), "30"});
         Step("set", {std::to_string(kHoleEdit), ""});
         Step("click", {"1"});
       },
       "请选择支撑柱的直径和孔径", nullptr},
      {"a screw without a length (its series file lacks every entry)",
       [this] {
         Step("select", {std::to_string(kDiameterList), "30"});
         Probe([this](HWND) { dialog_->m_values.screw_length.Empty(); });
         Step("click", {"1"});
       },
       "没有合适的螺丝长度，请检查螺丝的直径和长度系列", nullptr},
      {"a part already named sp_pillar",
       [this] {
         WriteModel("sp_pillar.prt", R"({"format": "tarnis-model 1", "name": "sp_pillar", "type": "part"})");
         ProMdl part = nullptr;
         ProMdlRetrieve(L"sp_pillar.prt", PRO_MDL_PART, &part);
         Step("select", {std::to_string(kDiameterList), "30"});
         Step("click", {"1"});
       },
       nullptr, "内存中已有名为 sp_pillar 的零件，请先将它改名或拭除"},
      {"an ejector plate id that names no component",
       [this] {
         testing_support::SetFeatureParameterText(CorePlates(), 7, "EP_ID", "99");
         Step("select", {std::to_string(kDiameterList), "30"});
         Step("click", {"1"});
       },
       nullptr, "找不到顶针板，支撑柱未能放置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseWindows();
    session().Reset();
    session().journal().Clear();
    OpenTemplate("core.asm");
    ASSERT_TRUE(Open());
    c.arrange();
    Work();
    if (c.box) {
      ASSERT_FALSE(Boxes().empty());
      EXPECT_EQ(Boxes().back(), c.box);
    }
    if (c.message) {
      EXPECT_EQ(Messages().back(), c.message);
    }
    EXPECT_FALSE(HasMessage("请选择支撑柱的放置点"));
    EXPECT_TRUE(Groups(CoreElse(), "PILLAR").empty());
    EXPECT_EQ(Model("PIL_SRB30"), nullptr);
    EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  }
}

TEST_F(Pillars, ACancelledPickLeavesTheCoreAndTheNamesAsTheyWere) {
  OpenTemplate("core.asm");
  ASSERT_TRUE(Open());
  Step("select", {std::to_string(kDiameterList), "30"});
  Step("click", {"1"});
  Pick("cancel");
  Work();
  for (host::Model* m : Receivers()) {
    EXPECT_TRUE(m->groups().empty()) << m->name();
    EXPECT_EQ(m->FindLayer("PILLAR_AXES"), nullptr) << m->name();
  }
  EXPECT_NE(Model("PIL_SRB30"), nullptr);
  EXPECT_NE(Model("PIL_Screw_M10x35"), nullptr);
  EXPECT_EQ(Model("sp_pillar"), nullptr);
  EXPECT_EQ(Model("screw"), nullptr);
}

TEST_F(Pillars, TheStoredPlateIdsChooseThePlates) {
  // The core plates name their ejector plates by the ids on feature 7; an id that reads as
  // none is where the templates put the plate (an id that names nothing is refused above).
  OpenTemplate("core.asm");
  testing_support::SetFeatureParameterText(CorePlates(), 7, "ERP_ID", "0");  // unreadable: where the template puts it
  ASSERT_TRUE(Open());
  Apply();
  EXPECT_EQ(Groups(Erp(), "PILLAR_HOLE").size(), 4u);
  EXPECT_EQ(Groups(Ep(), "PILLAR_HOLE").size(), 4u);
}

TEST_F(Pillars, DeletionTakesThePillarsOfThePickedFeatureOnlyAndASecondRunNothing) {
  OpenTemplate("core.asm");
  // The same point names in the bottom plate: pillars there carry its path's ids.
  AddPoints(BottomPlate(), "OWN_PNTS", {{"SPP1", {60, 60, 0}}, {"SPP2", {-60, 60, 0}}});
  ASSERT_TRUE(Open());
  Apply();
  Apply("point SPP1 46/71");
  EXPECT_EQ(Named(BottomPlate(), {"P_SPP14671", "P_SPP24671"}), 2);
  CloseWindows();
  auto count = [this] {
    size_t n = 0;
    for (host::Model* m : Receivers()) n += m->features().size();
    return n;
  };
  const size_t before = count();

  Pick("point SPP3 50");
  DeletePillars(0, nullptr, nullptr);
  EXPECT_EQ(Messages().back(), "请选择需要删除的支撑柱的放置点");
  for (host::Model* m : Receivers()) {
    EXPECT_EQ(Named(m, kNames), 0) << m->name();
    // The two pillars of the bottom plate's points stay in each model.
    EXPECT_EQ(Groups(m, "PILLAR").size() + Groups(m, "SHD_HOLE").size() + Groups(m, "PILLAR_HOLE").size(), 2u)
        << m->name();
  }
  EXPECT_EQ(Named(BottomPlate(), {"P_SPP14671", "P_SPP24671"}), 2);  // the other path's pillars stay
  // Each deleted placement went whole, its locating point with it.
  EXPECT_EQ(std::count_if(CoreElse()->features().begin(), CoreElse()->features().end(),
                          [](const auto& f) { return f->name == "PILLAR_PNT"; }),
            2);
  const size_t after = count();
  EXPECT_LT(after, before);
  // The parts stay.
  EXPECT_NE(Model("PIL_SRB30"), nullptr);

  const size_t messages = Messages().size();
  Pick("point SPP1 50");
  DeletePillars(0, nullptr, nullptr);
  EXPECT_EQ(count(), after);
  EXPECT_EQ(Messages().size(), messages + 1);  // the prompt, nothing more
}

TEST_F(Pillars, DeletionRefusesOtherModels) {
  DeletePillars(0, nullptr, nullptr);
  EXPECT_EQ(Messages().back(), "没找到当前模型");
  OpenTemplate("cavity.asm");
  DeletePillars(0, nullptr, nullptr);
  EXPECT_EQ(Boxes().back(), "请打开Core.asm来进行加支撑柱操作。");
}

}  // namespace

}  // namespace pillar_test
