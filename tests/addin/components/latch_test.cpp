// The latch lock: the dialog's opening in new and edit mode with its information lines, the
// choice of a spec with the check of an existing latch of that size, and OK: a new latch from
// the template (only the bars and the assembly sized for the template's spec, every model
// renamed, saved and shown) or with another spec (every part sized), an edit in place
// (names kept, or renamed for a new size; nothing saved), and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/hasco_latch_dialog.h"
#include "host/solids/clashes.h"
#include "solid/shape.h"

namespace latch_test {

namespace {

enum : int { kTree = 2893, kSpecName = 2041, kStroke = 2682, kL1 = 2881, kL2 = 2951, kForce = 2590 };

// The twelve models of a latch of size 2 for the prefix PIL (the template's spec Z171_2:
// dowel pin 6 x 24, first screw M6 x 16), and of size 3.
const std::vector<std::string> kSize2Parts = {
    "PIL_housing_2",  "PIL_latch01_2",    "PIL_latch02_2",    "PIL_cover_2",
    "PIL_slide_latch_2", "PIL_block01_2", "PIL_block02_2",    "PIL_dowelpin_d6x24",
    "PIL_dowelpin_d6x30", "PIL_screw_latch_m6x16", "PIL_screw_latch_m6x25"};
const std::vector<std::string> kSize3Parts = {
    "PIL_housing_3",  "PIL_latch01_3",    "PIL_latch02_3",    "PIL_cover_3",
    "PIL_slide_latch_3", "PIL_block01_3", "PIL_block02_3",    "PIL_dowelpin_d8x30",
    "PIL_dowelpin_d8x40", "PIL_screw_latch_m8x20", "PIL_screw_latch_m6x35"};

class Latch : public components_testing::ComponentsTest {
 protected:
  int Run() {
    CDlgHASCOLatch dialog;
    const int result = static_cast<int>(dialog.DoModal());
    is_new_ = dialog.m_isNew;
    return result;
  }
  // A new latch of the template's spec with the designer's lengths, as the first test builds it.
  void BuildNew(const char* spec = nullptr) {
    if (spec) Step("select", {std::to_string(kTree), spec});
    Step("set", {std::to_string(kStroke), "50"});
    Step("set", {std::to_string(kL1), "150"});
    Step("set", {std::to_string(kL2), "190"});
    Step("click", {"1"});
    Run();
  }
  std::vector<std::string> Saved() {
    std::vector<std::string> saved;
    for (const auto& e : session().journal().TextsOf(host::JournalKind::Model))
      if (e.rfind("saved ", 0) == 0) saved.push_back(e.substr(6));
    return saved;
  }
  host::Model* Part(const std::string& name) { return Model(name); }
  host::Model* Assembly(const std::string& name) { return Model(name, host::ModelType::Assembly); }
  int is_new_ = -1;
};

TEST_F(Latch, TheOpeningShowsTheTemplatesSpecInNewMode) {
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSpecName), "Z171_2");
    EXPECT_EQ(Text(d, kStroke), "40");
    EXPECT_EQ(Text(d, kL1), "160");
    EXPECT_EQ(Text(d, kL2), "200");
    EXPECT_EQ(Text(d, kForce), "扣力F=1500 N");
    EXPECT_EQ(Text(d, 2952), "行程最小值: 15 mm");
    EXPECT_EQ(Text(d, 2953), "行程最大值: 80 mm");
    EXPECT_EQ(Text(d, 2954), "L1最大值: 160 mm");
    EXPECT_EQ(Text(d, 2955), "L2最大值: 200 mm");
  });
  OpenTemplate("core.asm");  // an assembly of another role
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(is_new_, 1);
}

TEST_F(Latch, AnOpeningWithoutAPrefixOrATemplateEnds) {
  ProjectSettings.PartPrefix = "";
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");
  ProjectSettings.PartPrefix = "PIL";
  AddInRootFolder = (work().path() + "\\").c_str();  // a root without the template
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
}

TEST_F(Latch, ANewLatchOfTheTemplatesSpecSizesTheBarsAndIsSavedUnderItsNames) {
  BuildNew();
  host::Model* assembly = Assembly("PIL_z171_2");
  ASSERT_NE(assembly, nullptr);
  for (const auto& name : kSize2Parts) EXPECT_NE(Part(name), nullptr) << name;
  EXPECT_EQ(Assembly("z171"), nullptr);
  // The bars and the assembly follow the dialog; the other parts keep the template's values.
  EXPECT_EQ(Dim(Part("PIL_latch01_2"), "d5"), 150);
  EXPECT_EQ(Dim(Part("PIL_latch02_2"), "d9"), 190);
  EXPECT_EQ(Dim(Part("PIL_latch02_2"), "Stroke"), 50);
  EXPECT_EQ(Dim(assembly, "d0"), 50);
  EXPECT_EQ(Param(Part("PIL_housing_2"), "ORD_NUMBER"), "Z171/2");
  EXPECT_EQ(Param(assembly, "LATCH_L1"), "150");
  EXPECT_EQ(Param(assembly, "LATCH_L2"), "190");
  EXPECT_EQ(Param(assembly, "STROKE"), "50");
  EXPECT_EQ(Param(assembly, "TYPE"), "Z171_2");
  EXPECT_EQ(assembly->FindFeature(7)->FindParameter("PARTPREFIX")->value.text, "PIL");
  // Saved with its parts into the working folder, shown in a window of its own.
  const auto saved = Saved();
  EXPECT_NE(std::find(saved.begin(), saved.end(), "PIL_Z171_2.ASM"), saved.end());
  EXPECT_TRUE(work().Exists("pil_z171_2.asm"));
  EXPECT_TRUE(work().Exists("pil_housing_2.prt"));
  EXPECT_FALSE(work().Exists("z171.asm"));
  EXPECT_EQ(session().CurrentWindow()->model, assembly);
}

// With a mold's top assembly current, a new latch is built as an assembly of its own, saved
// and shown in its own window; it goes into no other assembly. At every size of the catalogue
// its parts have the outlines their dimensions give them (the housing as wide as line 16 and
// as deep as line 4 less the cover's line 5, the bars as high as line 3 and as long as L1 and
// L2), laid out by the template's relations beside each other (each bar half the housing's
// width, half its own height and 2 from the middle), and no two of them share steel: each
// screw and dowel pin stands in the hole it makes in its bar.
TEST_F(Latch, EverySizeIsAnAssemblyOfItsOwnWhosePartsStandClearOfEachOther) {
  const struct {
    const char* spec;
    int size;
    double housing_width, housing_depth, bar_height, bar_middle;
  } kSizes[] = {{"Z171_1", 1, 46, 22, 20, 35}, {"Z171_2", 2, 60, 28, 25, 44.5}, {"Z171_3", 3, 76, 34, 30, 55}};
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.spec);
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* mold = OpenTemplate("aaa.asm");
    ASSERT_NE(mold, nullptr);
    BuildNew(c.spec);
    const std::string n = std::to_string(c.size);
    host::Model* latch = Assembly("PIL_z171_" + n);
    ASSERT_NE(latch, nullptr);
    EXPECT_EQ(session().CurrentWindow()->model, latch);
    for (const host::PartOccurrence& o : host::PartsBelow(mold))
      EXPECT_EQ(o.name.find("Z171"), std::string::npos) << o.name;
    host::Model* housing = Part("PIL_housing_" + n);
    ASSERT_NE(housing, nullptr);
    EXPECT_DOUBLE_EQ(housing->box().max[1] - housing->box().min[1], c.housing_width);
    EXPECT_DOUBLE_EQ(housing->box().max[0] - housing->box().min[0], c.housing_depth);
    host::Model* bar = Part("PIL_latch01_" + n);
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->box().max[0] - bar->box().min[0], c.bar_height);
    EXPECT_DOUBLE_EQ(bar->box().max[2] - bar->box().min[2], 150);  // L1 as typed
    for (const auto& f : latch->features()) {
      if (f->component && f->component->model == bar) {
        EXPECT_DOUBLE_EQ(f->component->placement.origin[1], c.bar_middle);
      }
    }
    const host::ClashReport report = host::FindClashes(latch, solid::kClashVolume);
    for (const host::Clash& clash : report.clashes)
      ADD_FAILURE() << clash.first.name << " and " << clash.second.name << ": " << clash.volume << " mm3";
  }
}

TEST_F(Latch, ANewLatchOfAnotherSpecSizesEveryPart) {
  BuildNew("Z171_3");
  host::Model* assembly = Assembly("PIL_z171_3");
  ASSERT_NE(assembly, nullptr);
  for (const auto& name : kSize3Parts) EXPECT_NE(Part(name), nullptr) << name;
  host::Model* housing = Part("PIL_housing_3");
  EXPECT_EQ(Dim(housing, "d0"), 135);           // line 17
  EXPECT_EQ(Dim(housing, "d11"), 9);            // line 8 is 8: the larger clearance
  EXPECT_EQ(Dim(housing, "d19"), 14);
  EXPECT_EQ(Dim(housing, "d25"), 25);           // a size constant
  EXPECT_EQ(Param(housing, "ORD_NUMBER"), "Z171/3");
  EXPECT_EQ(Dim(Part("PIL_cover_3"), "d4"), 9);
  EXPECT_EQ(Dim(Part("PIL_slide_latch_3"), "d8"), 16.5);
  // The dowel pins and screws by position: the second dowel pin 40 long, the second screw M6 x 35.
  EXPECT_EQ(Part("PIL_dowelpin_d8x40")->dimensions()[1].value, 40);
  EXPECT_EQ(Part("PIL_screw_latch_m6x35")->dimensions()[3].value, 35);
  EXPECT_EQ(Part("PIL_screw_latch_m6x35")->dimensions()[0].value, 7);
  // L1 and L2 as chosen in the tree were typed over: the build takes the texts as entered.
  EXPECT_EQ(Dim(Part("PIL_latch01_3"), "d5"), 150);
  EXPECT_EQ(Param(assembly, "TYPE"), "Z171_3");
}

TEST_F(Latch, EditModeKeepsTheNamesOrRenamesForANewSizeAndSavesNothing) {
  BuildNew();
  ASSERT_EQ(session().CurrentWindow()->model, Assembly("PIL_z171_2"));
  session().journal().Clear();
  // Edit in place: another stroke.
  Probe([](HWND d) { EXPECT_EQ(Text(d, kStroke), "50"); });
  Step("set", {std::to_string(kStroke), "60"});
  Step("click", {"1"});
  Run();
  EXPECT_EQ(is_new_, 0);
  EXPECT_EQ(Dim(Part("PIL_latch02_2"), "Stroke"), 60);
  EXPECT_EQ(Dim(Assembly("PIL_z171_2"), "d0"), 60);
  for (const auto& name : kSize2Parts) EXPECT_NE(Part(name), nullptr) << name;
  EXPECT_TRUE(Saved().empty());

  // Another spec: every part found by its size-2 name is resized and renamed for size 3.
  Step("select", {std::to_string(kTree), "Z171_3"});
  Step("click", {"1"});
  Run();
  for (const auto& name : kSize3Parts) EXPECT_NE(Part(name), nullptr) << name;
  EXPECT_NE(Assembly("PIL_z171_3"), nullptr);
  EXPECT_EQ(Dim(Part("PIL_housing_3"), "d0"), 135);
  EXPECT_EQ(Dim(Part("PIL_latch01_3"), "d5"), 200);  // the largest L1 of size 3 came with the choice
  EXPECT_TRUE(Saved().empty());
}

TEST_F(Latch, ChoosingTheSpecOfAnExistingLatchFallsBackToTheOpeningSpec) {
  BuildNew();
  // The project has a latch of size 2: a new one chooses size 2 in the tree.
  session().Reset();
  Step("select", {std::to_string(kTree), "Z171_1"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSpecName), "Z171_1"); });
  Step("select", {std::to_string(kTree), "Z171_2"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSpecName), "Z171_2");  // the opening spec: the template's
    EXPECT_EQ(Text(d, kL1), "160");
  });
  Run();
  EXPECT_TRUE(HasMessage("目前的编号可以使用"));
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), "该规格的定距开模机构在当前目录中已存在，请选择另外的规格");
}

TEST_F(Latch, RefusalsTouchNoModel) {
  // A second new latch of the template's spec: its names are the first one's.
  BuildNew();
  OpenTemplate("core.asm");  // not the latch just built: a new one
  session().journal().Clear();
  BuildNew();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), "该名称已被其它模型使用，定距开模机构未生成：PIL_housing_2");
  EXPECT_NE(Assembly("z171"), nullptr);  // the template stays as it came
  EXPECT_EQ(Dim(Model("latch01"), "d5"), 160);
  EXPECT_TRUE(Saved().empty());

  // A spec whose size is none of 1, 2 and 3.
  LatchBuildInput in;
  in.assembly = LatchAssembly;
  in.spec_name = "Z171_9";
  in.opened_type = "Z171_2";
  in.spec.values[34] = "4";
  EXPECT_EQ(BuildLatch(in), LatchOutcome::Refused);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), "定距开模机构规格 Z171_9 的编号（第35行）不是1、2或3，不能生成");
  EXPECT_EQ(Dim(Model("latch01"), "d5"), 160);
}

TEST(LatchTables, NamesAndSecondPartsFollowTheSize) {
  LatchSpec spec;
  ProjectSettings.PartPrefix = "AB12";
  spec.values[5] = "6";
  spec.values[6] = "24";
  spec.values[7] = "6";
  spec.values[8] = "16";
  spec.values[34] = "2";
  EXPECT_EQ(LatchPartName(LatchPart::Housing, spec), "AB12_housing_2");
  EXPECT_EQ(LatchPartName(LatchPart::Screw2, spec), "AB12_screw_latch_m6x25");
  EXPECT_EQ(LatchAssemblyName(spec), "AB12_z171_2");
  spec.values[34] = "3";
  EXPECT_EQ(LatchPartName(LatchPart::DowelPin2, spec), "AB12_dowelpin_d6x40");
  EXPECT_EQ(LatchPartName(LatchPart::Screw2, spec), "AB12_screw_latch_m6x35");
  // Line 8 just below 8 takes the smaller clearances.
  spec.values[7] = "7.9";
  const auto rows = LatchSymbolRows(LatchPart::Housing, spec, 0, 0, 0);
  EXPECT_EQ(rows[4].first, std::string("d11"));
  EXPECT_DOUBLE_EQ(rows[4].second, 8.4);
  ProjectSettings.PartPrefix = "";
}

}  // namespace

}  // namespace latch_test
