// The nylon parting locks in the template top assembly of a pin-point gate mold: the
// opening's refusals and its pick, OK at the three points of PL_PNTS (three locks sharing
// one part, nine placements), the values of the holes, and the refused diameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/parting_lock_dialog.h"

namespace parting_lock_test {

namespace {

constexpr int kDiameterCombo = 2560;
const char* const kLockPoint = "point PLP2 47/50";

class PartingLocks : public components_testing::ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    WriteInjector("PIL", {}, "细水口");
  }
  bool Open(const char* point = kLockPoint) {
    if (point) Pick(point);
    return OpenModeless(dialog_);
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  host::Model* APlate() { return Model("a_plate"); }
  host::Model* BPlate() { return Model("b_plate"); }
  // Every group of a template in a model, dissolved ones too.
  static std::vector<const host::UdfGroup*> Placed(const host::Model* model, const std::string& name) {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : model->groups())
      if (g.name == name) found.push_back(&g);
    return found;
  }
  std::unique_ptr<CDlgPartingLock> dialog_;
};

TEST_F(PartingLocks, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    const char* model;  // "" none
    const char* prefix;
    const char* gate;   // "-": no injector model
    const char* point;  // null: the pick is cancelled
    const char* message;
    bool box;
  };
  const Case cases[] = {
      {"no model", "", "PIL", "细水口", kLockPoint, "没找到当前模型", false},
      {"a part", "a_plate.prt", "PIL", "细水口", kLockPoint, "当前模型不是装配图", false},
      {"the core", "core.asm", "PIL", "细水口", kLockPoint, "请打开模具总装图来进行加尼龙锁模器的操作。", true},
      {"no prefix", "aaa.asm", "", "细水口", kLockPoint, "没能找到零件或组件的前缀名", false},
      {"a large gate", "aaa.asm", "PIL", "大水口", kLockPoint, "当前的模具类型不需进行加尼龙锁模器的操作。", true},
      {"a hot runner", "aaa.asm", "PIL", "热流道", kLockPoint, "当前的模具类型不需进行加尼龙锁模器的操作。", true},
      {"no injector model", "aaa.asm", "PIL", "-", kLockPoint, "当前的模具类型不需进行加尼龙锁模器的操作。", true},
      {"the pick cancelled", "aaa.asm", "PIL", "简化型细水口", nullptr, "未选择尼龙锁模器的放置点", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    // Without an injector model the prefix names a project that has none.
    if (*c.gate != '-') {
      WriteInjector("PIL", {}, c.gate);
    } else {
      ProjectSettings.PartPrefix = "NOINJ";
    }
    if (*c.model) OpenTemplate(c.model);
    EXPECT_FALSE(Open(c.point ? c.point : "cancel"));
    ExpectLastSaid(c.message, c.box);
    EXPECT_TRUE(Contains(DialogEvents().back(), "destroyed 2219")) << DialogEvents().back();
    EXPECT_EQ(dialog_->m_pickedPoint, nullptr);
  }
}

TEST_F(PartingLocks, TheOpeningTakesThePointAndOffersTheSeries) {
  WriteInjector("PIL", {}, "简化型细水口");
  OpenTemplate("aaa.asm");
  Pick(kLockPoint);  // the pick comes while the window opens, before the designer sees it
  Probe([](HWND d) {
    EXPECT_EQ(ComboItems(d, kDiameterCombo), (std::vector<std::string>{"10", "13", "16", "20", "25"}));
    EXPECT_EQ(Text(d, kDiameterCombo), "16");
  });
  ASSERT_TRUE(Open(nullptr));
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(HasMessage("请选择尼龙锁模器的放置点"));
  EXPECT_NE(dialog_->m_pickedPoint, nullptr);
}

TEST(PartingLockValues, TheHolesAndThePartFollowTheDataFile) {
  PartingLockSpec spec;
  const char* values[] = {"16", "30", "3", "22", "6", "10", "6", "5", "2", "25"};
  for (int i = 0; i < 10; ++i) spec.values[i] = values[i];
  EXPECT_EQ(PartingLockScrewHoleValues(16, spec), (std::vector<double>{16, 3.5, 10, 19, 3, 17, 16}));
  EXPECT_EQ(PartingLockStraightHoleValues(16, spec), (std::vector<double>{16, 3, 25}));
  EXPECT_EQ(PartingLockPartRows(16, spec),
            (PositionRows{{0, 16}, {2, 30}, {3, 3}, {5, 22}, {6, 6}, {10, 10}, {11, 6}, {12, 5}, {20, 16}, {21, 2}}));
}

TEST_F(PartingLocks, OkPlacesThreeLocksWithTheirHolesAndOnePart) {
  OpenTemplate("aaa.asm");
  ASSERT_TRUE(Open());
  Step("click", {"1"});
  Work();
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);  // it closed
  EXPECT_EQ(dialog_->m_pickedPoint, nullptr);
  const auto locks = Placed(CoreElse(), "PARTINGLOCK");
  const auto straight = Placed(APlate(), "PL_STR_HOLE");
  const auto screw = Placed(BPlate(), "PL_SCREW_HOLE");
  ASSERT_EQ(locks.size(), 3u);
  ASSERT_EQ(straight.size(), 3u);
  ASSERT_EQ(screw.size(), 3u);
  EXPECT_TRUE(locks[0]->dissolved);
  EXPECT_EQ(Value(*screw[0], "d9"), 3.0);
  EXPECT_EQ(Value(*screw[0], "d6"), 3.5);
  EXPECT_EQ(Value(*screw[0], "d8"), 19.0);
  EXPECT_EQ(Value(*screw[0], "d11"), 17.0);
  EXPECT_EQ(Value(*straight[0], "d7"), 25.0);
  // The points are core_else's: the holes' location references are outside their plates.
  for (const auto& ref : straight[0]->references)
    EXPECT_EQ(ref.external, ref.prompt == "location_piont") << ref.prompt;
  // One part for the three locks, under its project name, sized from 16PLData.txt.
  host::Model* part = Model("PIL_PartingLock16");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(Dim(part, "d20"), 16);
  EXPECT_EQ(Dim(part, "d2"), 30);
  EXPECT_EQ(Model("parting_lock"), nullptr);
  int brought = 0;
  for (const auto& f : CoreElse()->features())
    if (f->component && f->component->model == part) ++brought;
  EXPECT_EQ(brought, 3);

  // A second opening with the same diameter takes the part as it is.
  testing_support::SetDimensionValue(part, part->dimensions()[0].symbol, 99);
  ASSERT_TRUE(Open("point PLP1 47/50"));
  Step("click", {"1"});
  Work();
  EXPECT_EQ(Placed(CoreElse(), "PARTINGLOCK").size(), 6u);
  EXPECT_EQ(part->dimensions()[0].value, 99);
}

TEST_F(PartingLocks, RefusedDiametersKeepTheWindowAndThePoint) {
  struct Case {
    const char* typed;
    const char* box;
  };
  const Case cases[] = {{"", "请选择尼龙锁模器的规格"},
                        {"17", "没有直径为 17 的尼龙锁模器数据，请选择系列中的直径"},
                        {"../16", "没有直径为 ../16 的尼龙锁模器数据，请选择系列中的直径"}};
  OpenTemplate("aaa.asm");
  ASSERT_TRUE(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Step("set", {std::to_string(kDiameterCombo), c.typed});
    Step("click", {"1"});
    Work();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), c.box);
    EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
    EXPECT_NE(dialog_->m_pickedPoint, nullptr);
    EXPECT_TRUE(Placed(CoreElse(), "PARTINGLOCK").empty());
  }
  // Cancel lets the point go.
  Step("click", {"2"});
  Work();
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(dialog_->m_pickedPoint, nullptr);
}

}  // namespace

}  // namespace parting_lock_test
