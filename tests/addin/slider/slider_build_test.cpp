// The slider build through the dialog's OK in the template mold's top assembly: the tables
// of its steps (screw factors and lengths, clearance codes, switches in tenths), a new
// slider named, sized, saved and opened or placed on a picked coordinate system with both
// plates cut, the refusals that change nothing, redefinitions switching a rail off and on
// and going from two pins to one and back, and a second slider from fresh templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "addin/slider/slider_fixture.h"
#include "common/model_naming.h"
#include "host/solids/clashes.h"
#include "host/solids/solids.h"
#include "slider/slider_build.h"
#include "solid/shape.h"
#include "toolkit/handles.h"

namespace slider_build_test {

namespace {

using slider_testing::kOk;
using slider_testing::SliderTest;

TEST(SliderBuildTables, ScrewFactorsLengthsAndClearanceCodes) {
  for (auto [size, factor] : {std::pair{6.0, 2.2}, {6.5, 2.2}, {6.6, 2.0}, {8.5, 2.0}, {8.6, 1.75}, {10.0, 1.75}})
    EXPECT_DOUBLE_EQ(LockBlockScrewFactor(size), factor) << size;
  const struct {
    const char *type, *m, *h, *h1, *h2;
    double engaged, required;
    bool typ;
  } kBlocks[] = {{"1", "6", "25", "40", "0", 15, 28.2, true},  {"5", "8", "30", "0", "10", 20, 36, false},
                 {"2", "10", "25", "30", "10", 15, 32.5, true}, {"10", "8", "25", "30", "10", 15, 31, true},
                 {"8", "8", "25", "40", "0", 15, 31, true},     {"9", "8", "30", "0", "12", 18, 34, false}};
  for (const auto& b : kBlocks) {
    SliderAccessoryValues a;
    a.LB_TYPE = b.type, a.LB_M = b.m, a.LB_H = b.h, a.LB_H1 = b.h1, a.LB_H2 = b.h2;
    bool typ = !b.typ;
    EXPECT_DOUBLE_EQ(LockBlockEngagedHeight(a, &typ), b.engaged) << b.type;
    EXPECT_EQ(typ, b.typ) << b.type;
    EXPECT_NEAR(std::atof(b.m) * LockBlockScrewFactor(std::atof(b.m)) + b.engaged, b.required, 1e-9) << b.type;
  }
  EXPECT_DOUBLE_EQ(HolderScrewLength(6, 20), 26.2);
  EXPECT_DOUBLE_EQ(HolderScrewLength(8, 20), 27);
  EXPECT_DOUBLE_EQ(HolderScrewLength(10, 20), 26.5);
  EXPECT_DOUBLE_EQ(SecondHolderScrewLength(8, 20, 10, true), 35);
  EXPECT_DOUBLE_EQ(SecondHolderScrewLength(10, 20, 10, false), 25);
  double code = -1;
  for (auto [style, value] : {std::pair{"尖角", 0.0}, {"R位", 0.1}, {"凸耳", 0.2}}) {
    ASSERT_TRUE(RailClearanceCode(style, &code)) << style;
    EXPECT_DOUBLE_EQ(code, value) << style;
  }
  EXPECT_FALSE(RailClearanceCode("R", &code));
}

class SliderBuild : public SliderTest {
 protected:
  void SetUp() override {
    SliderTest::SetUp();
    OpenTop();
  }
  // The slider dialog opened on the defaults, nothing queued yet.
  void OpenDialog() { ASSERT_TRUE(Open()); }
  // The OK of the open dialog, with picks (or none) answered after it.
  void Ok(std::vector<std::vector<std::string>> picks = {}) {
    Click(kOk);
    for (auto& p : picks) Pick(std::move(p));
    Work();
  }
  const host::Feature* Feature(host::Model* m, int id) { return m ? m->FindFeature(id) : nullptr; }
  int Id(host::Model* slider, const char* name) { return std::atoi(Value(slider, name, 7).c_str()); }
  std::string ComponentModel(host::Model* assembly, int id) {
    const host::Feature* f = Feature(assembly, id);
    return f && f->component && f->component->model ? f->component->model->DisplayName() : "<none>";
  }
  int Cuts(const std::string& plate) {
    int cuts = 0;
    for (const auto& g : Prt(plate)->groups()) cuts += g.name == "CUT_QUILT" ? 1 : 0;
    return cuts;
  }
  // The defaults with a few values of the test's own: a left rail of type T with R位 ends,
  // screws at other X and Y, a 20 pin.
  void Customise() {
    SliderAccessoryValues& a = SliderAccessoryRecord;
    a.GRL_TYPE = "T", a.GRL_H = "-20", a.GRL_H1 = "3", a.GRLBIKONGQ = "R位", a.GRL_R1 = "4";
    a.GRR_A1 = "20", a.GRR_B1 = "8", a.GRL_A1 = "20", a.GRL_B1 = "8", a.GRR_DRW = "YES", a.GRR_N = "3";
    a.LB_TYPE = "10", a.LB_N = "3", a.LB_L = "100", a.LB_A = "15";
    dialog_->m_fields.DIA_AGP = "20";
    dialog_->UpdateData(FALSE);
  }
};

TEST_F(SliderBuild, ANewSliderIsNamedSizedSavedAndOpenedInItsOwnWindow) {
  OpenDialog();
  Customise();
  Ok();
  host::Model* slider = Asm("SLD_SLIDER_01");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(session().CurrentModel(), slider);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  // Every member under its project name, saved with the slider; no template name is left.
  for (const char* file :
       {"sld_slider_01.asm", "sld_slider_01.prt", "sld_lockblock01.asm", "sld_lockblock_01.prt", "sld_screw_lb01.prt",
        "sld_guiderail_r01.asm", "sld_guiderail_r_01.prt", "sld_screw_grr01.prt", "sld_dowelpin_grr01.prt",
        "sld_guiderail_l01.asm", "sld_guiderail_l_01.prt", "sld_screw_grl01.prt", "sld_dowelpin_grl01.prt",
        "sld_agp_pin_01.prt", "sld_agp_holder01.asm", "sld_agp_holder_01.prt", "sld_screw_agph_01.prt",
        "sld_screw_agph1_01.prt"})
    EXPECT_TRUE(FileInWork(file)) << file;
  CString template_name;
  EXPECT_FALSE(HasSliderTemplateName(toolkit::HandleOf(slider), &template_name)) << template_name.str();
  // The slider assembly: its parameters, dimensions and the ids of its members.
  EXPECT_EQ(Value(slider, "SL_INDEX"), "01");
  EXPECT_EQ(Value(slider, "DIA_AGP"), "20");
  EXPECT_EQ(Value(slider, "GR_H"), "5");
  EXPECT_EQ(Value(slider, "PARTPREFIX", 7), "SLD");
  EXPECT_EQ(Value(slider, "SCREWL_GRR", 1), "16");
  EXPECT_EQ(Value(slider, "GRLBIKONGQ", 3), "R位");
  EXPECT_EQ(Value(slider, "LB_TYPE", 3), "10");
  EXPECT_EQ(Dim(slider, "STROKE"), 15);
  EXPECT_EQ(Dim(slider, "d11"), 5);
  EXPECT_EQ(ComponentModel(slider, Id(slider, "LOCKBLOCK_ID")), "SLD_LOCKBLOCK01.ASM");
  EXPECT_EQ(ComponentModel(slider, Id(slider, "GRR_ID")), "SLD_GUIDERAIL_R01.ASM");
  EXPECT_EQ(ComponentModel(slider, Id(slider, "AGPIN2_ID")), "SLD_AGP_PIN_01.PRT");
  EXPECT_EQ(ComponentModel(slider, Id(slider, "AGPHOLDER1_ID")), "SLD_AGP_HOLDER01.ASM");
  EXPECT_EQ(ComponentModel(slider, Id(slider, "AGPHOLDER2_ID")), "SLD_AGP_HOLDER01.ASM");
  EXPECT_EQ(Id(slider, "AGPQUILTA1_ID"), 0);  // a holder: no first quilts
  ASSERT_GT(Id(slider, "AGPQUILTB2_ID"), 0);  // the body's d47 - 2 > d46: the second ones
  EXPECT_EQ(Feature(slider, Id(slider, "AGPQUILTB2_ID"))->name, "SURFACE_MERGE");
  // The members' values by the build's tables.
  const struct {
    const char* part;
    const char* symbol;
    double value;
  } kDims[] = {
      {"SLD_SLIDER_01", "d0", 0.2},        {"SLD_SLIDER_01", "d28", 21},       {"SLD_SLIDER_01", "d45", 20},
      {"SLD_SLIDER_01", "d10", 22},        {"SLD_SLIDER_01", "d8", 17},        {"SLD_SLIDER_01", "d14", 17},
      {"SLD_SLIDER_01", "d42", 15},        {"SLD_SLIDER_01", "p23", 2},        {"SLD_LOCKBLOCK_01", "d0", 1},
      {"SLD_LOCKBLOCK_01", "d33", 75},     {"SLD_LOCKBLOCK_01", "d17", 35},    {"SLD_LOCKBLOCK_01", "d7", 17},
      {"SLD_LOCKBLOCK_01", "d42", 30 - 8 - 1}, {"SLD_GUIDERAIL_R_01", "d15", 20}, {"SLD_GUIDERAIL_R_01", "d13", 8},
      {"SLD_GUIDERAIL_L_01", "d13", 20},   {"SLD_GUIDERAIL_L_01", "d15", 8},   {"SLD_GUIDERAIL_L_01", "d6", 0.1},
      {"SLD_GUIDERAIL_L_01", "d8", 4},     {"SLD_GUIDERAIL_L_01", "d9", 4},    {"SLD_GUIDERAIL_R_01", "d7", 0.1},
      {"SLD_GUIDERAIL_R_01", "d0", 0.3},   {"SLD_GUIDERAIL_R_01", "d1", 0.2},  {"SLD_GUIDERAIL_R_01", "d5", 90},
      {"SLD_AGP_PIN_01", "Dia", 20},       {"SLD_AGP_PIN_01", "d4", 32},       {"SLD_AGP_PIN_01", "d7", 14.5},
      {"SLD_AGP_PIN_01", "d0", 0.1},       {"SLD_AGP_HOLDER_01", "d12", 20},   {"SLD_AGP_HOLDER_01", "d5", 11},
      {"SLD_AGP_HOLDER_01", "d17", 0},     {"SLD_AGP_HOLDER_01", "d1", 0.2},
  };
  for (const auto& d : kDims) EXPECT_NEAR(Dim(Prt(d.part), d.symbol), d.value, 1e-9) << d.part << " " << d.symbol;
  EXPECT_EQ(Value(Prt("SLD_GUIDERAIL_R_01"), "DRW"), "3");
  EXPECT_EQ(Value(Prt("SLD_GUIDERAIL_L_01"), "DRW"), "no");
  EXPECT_EQ(Value(Prt("SLD_GUIDERAIL_L_01"), "TYPE"), "T");
  EXPECT_EQ(Value(Prt("SLD_AGP_PIN_01"), "SHOULDER"), "YES");
  EXPECT_EQ(Value(Prt("SLD_AGP_HOLDER_01"), "AGP_TYPE"), "Z");
  EXPECT_EQ(Value(Asm("SLD_LOCKBLOCK01"), "TYP"), "YES");
  // Screws by position: size, length, the screw data of the size (its values 2, 3, 4, 5 and
  // 8, lines 3, 4, 5, 6 and 9 of its column, at 6, 5, 4, 11 and 0; the block's screw also
  // 6, 7, 9 and 10 at 14, 15, 18 and 19). The block's required length is 8 x 2.0 + 26 = 42.
  EXPECT_EQ(Value(Prt("SLD_SCREW_GRR01"), "ORD_NUMBER"), "M6x16");
  EXPECT_EQ(Value(Prt("SLD_SCREW_AGPH_01"), "ORD_NUMBER"), "M8x35");  // 8 + 32 - 1 = 39: 35
  const struct {
    const char* part;
    size_t position;
    double value;
  } kPositions[] = {{"SLD_SCREW_GRR01", 2, 6},  {"SLD_SCREW_GRR01", 3, 16}, {"SLD_SCREW_GRR01", 6, 6},
                    {"SLD_SCREW_GRR01", 5, 5},  {"SLD_SCREW_GRR01", 4, 10}, {"SLD_SCREW_GRR01", 0, 6},
                    {"SLD_SCREW_LB01", 2, 8},   {"SLD_SCREW_LB01", 3, 40},  {"SLD_SCREW_LB01", 6, 8},
                    {"SLD_SCREW_LB01", 14, 9},  {"SLD_SCREW_LB01", 19, 4},  {"SLD_SCREW_AGPH_01", 11, 4},
                    {"SLD_DOWELPIN_GRR01", 0, 6}, {"SLD_DOWELPIN_GRR01", 1, 20}};
  for (const auto& p : kPositions)
    EXPECT_DOUBLE_EQ(DimAt(Prt(p.part), p.position), p.value) << p.part << " " << p.position;
  // The second holder screw stands in the holder for two screws: renamed, not sized.
  EXPECT_EQ(Value(Prt("SLD_SCREW_AGPH1_01"), "ORD_NUMBER"), "M8x25");
}

// Placed on the coordinate system picked in the top assembly's slider host, the slider's
// cut quilt cuts the A and the B plate; a cancelled pick leaves it saved and unplaced.
TEST_F(SliderBuild, ANewSliderPlacedInTheTopAssemblyCutsBothPlates) {
  OpenDialog();
  Check(kSliderAssembleCheck);
  Check(kSliderCutCheck);
  Ok({{"csys", "SLIDER_CSYS"}});
  host::Model* host_asm = Asm("SLIDER");
  ASSERT_NE(host_asm, nullptr);
  const auto placed = std::find_if(host_asm->features().begin(), host_asm->features().end(), [](const auto& f) {
    return f->component && f->component->model && f->component->model->name() == "SLD_SLIDER_01";
  });
  ASSERT_NE(placed, host_asm->features().end());
  ASSERT_EQ((*placed)->component->constraints.size(), 1u);
  EXPECT_EQ((*placed)->component->constraints[0].type, "csys");
  EXPECT_TRUE((*placed)->component->placed);
  EXPECT_EQ(Cuts("A_PLATE"), 1);
  EXPECT_EQ(Cuts("B_PLATE"), 1);
  EXPECT_TRUE(FileInWork("sld_slider_01.asm"));
  EXPECT_TRUE(HasMessage(kPickCsysMessage));
  EXPECT_EQ(session().CurrentModel(), top_);  // no window of its own

  OpenDialog();
  EXPECT_EQ(dialog_->m_strSliderNumber, "02");
  Check(kSliderAssembleCheck);
  Ok({{"cancel"}});
  EXPECT_TRUE(FileInWork("sld_slider_02.asm"));
  EXPECT_EQ(Cuts("A_PLATE"), 1);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
}

// Each refusal comes before anything is renamed: the dialog stays open, and no model of the
// project was made.
TEST_F(SliderBuild, RefusalsBeforeTheFirstRenameChangeNothing) {
  WriteModel("sld_guiderail_r05.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "SLD_guiderail_r05"})");
  const struct {
    const char* what;
    std::function<void(CDlgSliderA*)> change;
    const char* box;
  } kCases[] = {
      {"three pins", [](CDlgSliderA* d) { d->m_fields.QTY_AGP = "3"; }, kPinQuantityMessage},
      {"a rail screw without data", [](CDlgSliderA*) { SliderAccessoryRecord.GRR_M = "7"; }, kSliderScrewDataMessage},
      {"a holder screw without data", [](CDlgSliderA*) { SliderAccessoryRecord.AGPH_M = "9"; }, kSliderScrewDataMessage},
      {"a taken rail name", [](CDlgSliderA* d) { d->m_strSliderNumber = "05"; }, kSliderNameTakenMessage},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    OpenDialog();
    c.change(dialog_.get());
    dialog_->UpdateData(FALSE);
    session().journal().Clear();
    Ok();
    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Contains(boxes[0], c.box)) << boxes[0];
    EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
    for (const host::Model* m : session().Models())
      EXPECT_TRUE(m->name() == "SLD_GUIDERAIL_R05" || m->name().rfind("SLD_", 0) != 0) << m->name();
    CloseWindows();
  }
}

// The defaults' two pins stand 50 apart on the 100 wide body, each in a holder 44 wide of its
// own: the build asks nothing, and no holder meets the other or a pin not its own.
TEST_F(SliderBuild, TheDefaultsHoldersStandClearOfEachOther) {
  OpenDialog();
  session().journal().Clear();
  Click(kOk);
  Work();
  EXPECT_EQ(MessageBoxes().size(), 0u);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  host::Model* slider = Asm("SLD_SLIDER_01");
  ASSERT_NE(slider, nullptr);
  int holders = 0;
  for (const host::PartOccurrence& o : host::PartsBelow(slider)) holders += o.name.find("AGP_HOLDER") != std::string::npos;
  EXPECT_EQ(holders, 2);
  for (const host::Clash& c : host::FindClashes(slider, solid::kClashVolume).clashes)
    if (c.first.name.find("AGP_HOLDER") != std::string::npos || c.second.name.find("AGP_HOLDER") != std::string::npos)
      ADD_FAILURE() << c.first.name << " and " << c.second.name << ": " << c.volume << " mm3";
}

// Two pins closer together than their holders are wide (typed 20 apart, holders 44 wide): the
// build asks nothing and builds the slider as written; the clash check of the slider names the
// two holders in each other.
TEST_F(SliderBuild, HoldersTooCloseAreBuiltAsWrittenAndTheClashCheckNamesThem) {
  OpenDialog();
  Cell(10, "20");
  session().journal().Clear();
  Click(kOk);
  Work();
  EXPECT_EQ(MessageBoxes().size(), 0u);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  host::Model* slider = Asm("SLD_SLIDER_01");
  ASSERT_NE(slider, nullptr);
  bool holders_meet = false;
  for (const host::Clash& c : host::FindClashes(slider, solid::kClashVolume).clashes)
    holders_meet = holders_meet || (c.first.name.find("AGP_HOLDER") != std::string::npos &&
                                    c.second.name.find("AGP_HOLDER") != std::string::npos);
  EXPECT_TRUE(holders_meet);
}

// Without the slider's template the dialog says so in the message area and stays open.
TEST_F(SliderBuild, WithoutTheTemplateTheDialogStaysOpen) {
  OpenDialog();
  for (const char* file : {"ScrewData.txt", "Screw_DiaSeries.txt"}) {
    std::string bytes;
    ASSERT_TRUE(win32::ReadFileBytes(testing_support::InstallDir() + "/component_info/screw/" + file, bytes));
    File(std::string("component_info/screw/") + file, bytes);
  }
  UseOwnInstallation();
  Ok();
  EXPECT_TRUE(HasMessage(kNoSliderModelMessage));
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
}

// The members' outlines follow the values the build writes: the locking block's heel face
// inclined by the pins' angle and 2 over its reach H2 below the parting plane, each rail's step
// K wide under its lip over half its height, where the body's wing runs, the holder's corners chamfered by C1 to C4. Each
// solid is the block of its outline less what its section takes off (its holes keep clear of
// those places), worked out here from the written dimensions.
TEST_F(SliderBuild, TheMembersOutlinesFollowTheWrittenSizes) {
  OpenDialog();
  SliderAccessoryValues& a = SliderAccessoryRecord;
  a.LB_H2 = "14", a.GRR_K = "2", a.GRL_K = "2.5", a.AGPH_C1 = "2", a.AGPH_C2 = "0", a.AGPH_C3 = "3.5";
  a.AGPH_C4 = "1";
  Ok();
  constexpr double kPi = 3.14159265358979323846;
  // The part's volume, and what it would be with the block of its outline as its base.
  auto volumes = [](host::Model* part, const char* base) {
    const host::Feature* f = part ? part->FindFeatureByName(base) : nullptr;
    if (!f) {
      ADD_FAILURE() << base;
      return std::pair{0.0, 0.0};
    }
    const host::PartSolid& built = host::SolidOfPart(part);
    for (const std::string& failure : built.failures) ADD_FAILURE() << failure;
    const double own = solid::Volume(built.shape);
    const std::string description = f->solid;
    part->EditFeature(f->id, [](host::Feature& written) { written.solid = R"({"kind": "block"})"; });
    const double block = solid::Volume(host::SolidOfPart(part).shape);
    part->EditFeature(f->id, [&description](host::Feature& written) { written.solid = description; });
    EXPECT_NEAR(solid::Volume(host::SolidOfPart(part).shape), own, 1e-6);
    return std::pair{own, block};
  };

  host::Model* slider = Asm("SLD_SLIDER_01");
  ASSERT_NE(slider, nullptr);
  // The slider's member part of a description.
  auto member = [slider](const std::string& description) -> host::Model* {
    for (const host::PartOccurrence& o : host::PartsBelow(slider))
      if (Param(o.part, "DESCRIPTION") == description) return o.part;
    return nullptr;
  };
  host::Model* block = member("Lock_Block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Dim(block, "d6"), 14);
  const double lean = Dim(block, "d7") * kPi / 180;
  auto [block_own, block_box] = volumes(block, "LOCK_BLOCK");
  EXPECT_NEAR(block_box - block_own, Dim(block, "d3") * 14 * 14 * std::tan(lean) / 2, 1e-3);

  std::vector<host::Model*> rails;
  for (const host::PartOccurrence& o : host::PartsBelow(slider))
    if (Param(o.part, "DESCRIPTION") == "Guide_Rail") rails.push_back(o.part);
  ASSERT_EQ(rails.size(), 2u);
  for (host::Model* rail : rails) {
    SCOPED_TRACE(rail->DisplayName());
    const double step = std::atof(Param(rail, "K").c_str());
    EXPECT_TRUE(step == 2 || step == 2.5) << step;
    auto [own, box] = volumes(rail, "GUIDE_RAIL");
    EXPECT_NEAR(box - own, Dim(rail, "d3") * step * Dim(rail, "d4") / 2, 1e-3);
  }

  host::Model* holder = member("AGP_Holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(Dim(holder, "d21"), 2);
  EXPECT_EQ(Dim(holder, "d23"), 3.5);
  auto [holder_own, holder_box] = volumes(holder, "AGP_HOLDER");
  EXPECT_NEAR(holder_box - holder_own, Dim(holder, "d4") * (4 + 0 + 12.25 + 1) / 2, 1e-3);

  // Nothing of the slider meets anything else of it.
  for (const host::Clash& c : host::FindClashes(slider, solid::kClashVolume).clashes)
    if (!c.fit) ADD_FAILURE() << c.first.name << " and " << c.second.name << ": " << c.volume << " mm3";
}

// Every rail section of the catalogue (its longest rail), on both sides of a slider of the
// defaults: the rail's step under its lip is as wide as the body's wing that runs in it; the
// rail's screws and dowel pins stand beside the step, clear of the wing, each in its holes (no
// part of the slider meets another), and a rail of three screws has its third in its middle,
// moved along by as much as a3 differs from a1.
TEST_F(SliderBuild, EveryRailSectionKeepsItsFastenersBesideTheStepOfTheWing) {
  const std::string folder = testing_support::InstallDir() + "/component_info/slider/guide_rail";
  std::vector<std::string> sections;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) sections.push_back(entry.path().filename());
  std::sort(sections.begin(), sections.end());
  ASSERT_GE(sections.size(), 5u);
  int number = 0;
  for (const std::string& section : sections) {
    SCOPED_TRACE(section);
    std::vector<int> lengths;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/" + section))
      lengths.push_back(std::atoi(entry.path().stem().c_str()));
    const int length = *std::max_element(lengths.begin(), lengths.end());
    std::string text;
    ASSERT_TRUE(win32::ReadFileBytes(folder + "/" + section + "/" + std::to_string(length) + ".txt", text));
    std::istringstream lines(text);
    std::vector<std::string> v;
    for (std::string line; std::getline(lines, line);) v.push_back(line.substr(0, line.find(' ')));
    ASSERT_GE(v.size(), 16u);
    if (number > 0) OpenTop();
    OpenDialog();
    // Both rails as the rail dialog takes the file: line 7 to a1, a2, a3, e1 and e2, line 8 to
    // b1 and b2, line 9 to f1 and f2; b3 the slider's own; the right rail's a3 10 more.
    SliderAccessoryValues& a = SliderAccessoryRecord;
    a.GRR_W = a.GRL_W = v[0].c_str(), a.GRR_H = a.GRL_H = v[1].c_str(), a.GRR_L = a.GRL_L = v[2].c_str();
    a.GRR_N = a.GRL_N = v[3].c_str(), a.GRR_M = a.GRL_M = v[4].c_str();
    a.SCREWL_GRR = a.SCREWL_GRL = v[5].c_str();
    a.GRR_A1 = a.GRR_A2 = a.GRR_E1 = a.GRR_E2 = a.GRL_A1 = a.GRL_A2 = a.GRL_A3 = a.GRL_E1 = a.GRL_E2 = v[6].c_str();
    a.GRR_A3 = std::to_string(std::atoi(v[6].c_str()) + 10).c_str();
    a.GRR_B1 = a.GRR_B2 = a.GRL_B1 = a.GRL_B2 = v[7].c_str(), a.GRR_F1 = a.GRR_F2 = a.GRL_F1 = a.GRL_F2 = v[8].c_str();
    a.GRR_D = a.GRL_D = v[9].c_str(), a.GRR_L2 = a.GRL_L2 = v[10].c_str(), a.GRR_K = a.GRL_K = v[13].c_str();
    a.GRR_TYPE = a.GRL_TYPE = v[14].c_str(), a.GRR_H1 = a.GRL_H1 = v[15].c_str();
    Ok();
    char name[32];
    std::snprintf(name, sizeof name, "SLD_SLIDER_%02d", ++number);
    host::Model* slider = Asm(name);
    ASSERT_NE(slider, nullptr);
    for (const host::Clash& c : host::FindClashes(slider, solid::kClashVolume).clashes)
      if (!c.fit) ADD_FAILURE() << c.first.name << " and " << c.second.name << ": " << c.volume << " mm3";
    host::Model* body = nullptr;
    for (const host::PartOccurrence& o : host::PartsBelow(slider))
      if (Param(o.part, "DESCRIPTION") == "Slider_Body") body = o.part;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Dim(body, "d7"), std::atof(v[13].c_str()));  // the wing as wide as the step
    std::snprintf(name, sizeof name, "SLD_GUIDERAIL_R%02d", number);
    host::Model* rail = Asm(name);
    ASSERT_NE(rail, nullptr);
    if (v[3] != "3") continue;
    const host::Feature* third = rail->FindFeature(24);
    ASSERT_TRUE(third && third->component);
    EXPECT_EQ(third->status, host::FeatureStatus::Active);
    EXPECT_NEAR(third->component->placement.origin[0], length / 2.0 + 10, 1e-9);
  }
}

// A screw row of one screw has no spacing: the template keeps its own.
TEST_F(SliderBuild, ALockingBlockOfOneScrewKeepsItsSpacing) {
  OpenDialog();
  SliderAccessoryRecord.LB_N = "1";
  Ok();
  EXPECT_EQ(Dim(Prt("SLD_LOCKBLOCK_01"), "d17"), 36);
  EXPECT_EQ(Dim(Prt("SLD_LOCKBLOCK_01"), "p18"), 1);
}

// Redefinitions in the slider's own window: a rail switched off goes with its id, and comes
// back as a new component with a new id and its quilt merged; pin 2 goes with its quilt copy
// and its holder, and comes back with new ones. Nothing is saved, no member is renamed.
TEST_F(SliderBuild, RedefinitionsSwitchARailAndThePinCount) {
  OpenDialog();
  Ok();
  host::Model* slider = Asm("SLD_SLIDER_01");
  ASSERT_EQ(session().CurrentModel(), slider);
  const int rail = Id(slider, "GRR_ID"), pin2 = Id(slider, "AGPIN2_ID"), quilt2 = Id(slider, "AGPQUILTB2_ID");
  const int holder2 = Id(slider, "AGPHOLDER2_ID");
  ASSERT_GT(rail * pin2 * quilt2 * holder2, 0);
  const std::string saved = work().ReadFile("sld_slider_01.asm");

  OpenDialog();
  EXPECT_EQ(SliderDesign.IsNewSlider, 0);
  Select(kRightRailCombo, "NO");
  Select(kPinCountCombo, "1");
  Ok();
  for (int gone : {rail, pin2, quilt2, holder2}) EXPECT_EQ(Feature(slider, gone), nullptr) << gone;
  for (const char* id : {"GRR_ID", "AGPIN2_ID", "AGPQUILTB2_ID", "AGPHOLDER2_ID"}) EXPECT_EQ(Id(slider, id), 0) << id;
  EXPECT_GT(Id(slider, "AGPIN1_ID"), 0);
  EXPECT_NE(Feature(slider, Id(slider, "AGPQUILTB1_ID")), nullptr);
  EXPECT_EQ(Value(slider, "GUIDERAIL_R"), "NO");
  EXPECT_EQ(Value(slider, "QTY_AGP"), "1");

  OpenDialog();
  EXPECT_EQ(dialog_->m_strPinCountAtOpen, "1");
  Select(kRightRailCombo, "YES");
  Select(kPinCountCombo, "2");
  Ok();
  EXPECT_EQ(ComponentModel(slider, Id(slider, "GRR_ID")), "SLD_GUIDERAIL_R01.ASM");
  EXPECT_NE(Id(slider, "GRR_ID"), rail);
  EXPECT_EQ(ComponentModel(slider, Id(slider, "AGPIN2_ID")), "SLD_AGP_PIN_01.PRT");
  EXPECT_EQ(Feature(slider, Id(slider, "AGPQUILTB2_ID"))->name, "SURFACE_MERGE");
  EXPECT_EQ(ComponentModel(slider, Id(slider, "AGPHOLDER2_ID")), "SLD_AGP_HOLDER01.ASM");
  EXPECT_GT(Id(slider, "AGPHOLDER1_ID"), 0);
  // The right rail's quilt merged into the slider's once more (its first merge went with
  // nothing: the copies stand on the slider's quilt, not on the rail).
  int merges = 0;
  for (const auto& g : slider->groups()) merges += g.name == "SURFACE_COPY_MERGE" ? 1 : 0;
  // Pin 1's second quilt and holder 1 (pin 2's and holder 2's records went with their
  // features), then the rail, pin 2's quilt and holder 2.
  EXPECT_EQ(merges, 5);
  EXPECT_EQ(work().ReadFile("sld_slider_01.asm"), saved);  // a redefinition saves nothing
  for (const char* name : {"SLD_GUIDERAIL_R01", "SLD_LOCKBLOCK01", "SLD_AGP_HOLDER01"}) EXPECT_NE(Asm(name), nullptr);
}

// A redefinition under another number renames the slider and every member it keeps.
TEST_F(SliderBuild, ARedefinitionUnderAnotherNumberRenamesTheMembers) {
  OpenDialog();
  Ok();
  SliderBuildInput input = MakeSliderBuildInput();
  input.values = dialog_->m_fields;
  input.is_new_slider = 0;
  input.redefined_index = "01";
  input.redefined = toolkit::HandleOf(Asm("SLD_SLIDER_01"));
  input.slider_number = "03";
  input.pin_quantity_at_open = "2";
  input.pin_holder_at_open = "YES";
  ASSERT_TRUE(BuildSlider(input).built);
  for (const char* name : {"SLD_SLIDER_03", "SLD_LOCKBLOCK03", "SLD_GUIDERAIL_L03", "SLD_AGP_HOLDER03"})
    EXPECT_NE(Asm(name), nullptr) << name;
  for (const char* name : {"SLD_SLIDER_03", "SLD_AGP_PIN_03", "SLD_SCREW_GRR03", "SLD_SCREW_AGPH1_03"})
    EXPECT_NE(Prt(name), nullptr) << name;
  EXPECT_EQ(Asm("SLD_SLIDER_01"), nullptr);
  EXPECT_EQ(Value(Asm("SLD_SLIDER_03"), "SL_INDEX"), "03");
}

// The template slider retrieved again after a first slider took its models' names comes
// back fresh, with fresh members: the first slider's values stay as it was built.
TEST_F(SliderBuild, ASecondSliderComesFromFreshTemplates) {
  OpenDialog();
  Cell(0, "90");
  Ok();
  OpenTop();
  OpenDialog();
  EXPECT_EQ(dialog_->m_strSliderNumber, "02");
  Cell(0, "70");
  Ok();
  EXPECT_EQ(Dim(Prt("SLD_SLIDER_01"), "d3"), 90);
  EXPECT_EQ(Dim(Prt("SLD_SLIDER_02"), "d3"), 70);
  EXPECT_NE(Prt("SLD_AGP_PIN_01"), Prt("SLD_AGP_PIN_02"));
  EXPECT_EQ(ComponentModel(Asm("SLD_SLIDER_02"), Id(Asm("SLD_SLIDER_02"), "GRR_ID")), "SLD_GUIDERAIL_R02.ASM");
  EXPECT_EQ(ComponentModel(Asm("SLD_SLIDER_01"), Id(Asm("SLD_SLIDER_01"), "GRR_ID")), "SLD_GUIDERAIL_R01.ASM");
}

}  // namespace

}  // namespace slider_build_test
