// The wear plate placer on the template slider: the rows its picks make, the screw and the
// plates it prepares and names, the plates it assembles and the quilts it merges, and what
// it leaves when a step cannot be done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "addin/slider/accessory_fixture.h"
#include "common/model_values.h"
#include "common/screw_data.h"
#include "ejection/lifter_common.h"
#include "host/solids/clashes.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "slider/accessory_placements.h"
#include "solid/shape.h"
#include "toolkit/handles.h"
#include "win32/file_system.h"

namespace wear_plate_placer_test {

namespace {

using slider_testing::AccessoryTest;
using slider_testing::kCancel;
using slider_testing::kOk;
using Table = std::vector<std::vector<std::string>>;

enum : int { kSpecTree = 2800, kSpecEdit = 2801, kPointList = 2805, kThickness = 2399, kScrewDia = 3032,
             kCap = 3027, kFlat = 3028, kCorner1 = 2796, kDirection = 2795, kAdd = 2963, kRemove = 2964 };

// A part of the working folder under a project name, its ORD_NUMBER telling it apart.
std::string Part(const std::string& name) {
  return R"({"format": "tarnis-model 1", "type": "part", "name": ")" + name +
         R"(", "parameters": [{"name": "ORD_NUMBER", "type": "string", "value": "kept"}]})";
}

class WearPlates : public AccessoryTest {
 protected:
  // The slider current, picks at the given x (y -3.4 each), the dialog open.
  void OpenWith(std::initializer_list<double> xs) {
    OpenSlider();
    for (double x : xs) PickBottom(x, -3.4);
    EndPicks();
    ASSERT_TRUE(OpenWearPlates());
  }
  // OK on the catalogue's W40L120 (cap screws of 6, 12 long), the work it starts done.
  void OkOnW40L120() {
    Select(kSpecTree, "W40L120");
    Click(kOk);
    Work();
  }
  std::string Ord(const std::string& part) {
    return Param(session().FindModel(part, host::ModelType::Part), "ORD_NUMBER");
  }
};

TEST_F(WearPlates, APickBecomesARowAndOkAssemblesThePlateThere) {
  OpenWith({12.6});
  EXPECT_EQ(Rows(wear_, kPointList), (Table{{"0", "-13", "-3"}}));
  OkOnW40L120();
  EXPECT_EQ(wear_.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Ord("SLD_SCREW_M6X12"), "M6x12");
  EXPECT_TRUE(InSession("SLD_wear_plate_0_01", host::ModelType::Part));
  host::Model* plate = session().FindModel("SLD_wear_plate_0_01", host::ModelType::Part);
  EXPECT_DOUBLE_EQ(Dim(plate, "d3"), 40);
  EXPECT_DOUBLE_EQ(Dim(plate, "d4"), 120);
  EXPECT_DOUBLE_EQ(Dim(plate, "d0"), 0.4);
  auto placed = ComponentsOf(slider_, "SLD_Wearplt_0_01");
  ASSERT_EQ(placed.size(), 1u);
  const auto& c = placed[0]->component->constraints;
  ASSERT_EQ(c.size(), 3u);
  EXPECT_DOUBLE_EQ(c[1].offset, 13);  // ADTM2 / SIDE: the picked x to the nearest whole number
  EXPECT_DOUBLE_EQ(c[2].offset, -3);  // SIDE / FRONT: the picked y
  EXPECT_DOUBLE_EQ(Dim(slider_, "d32"), 0.5);
  EXPECT_EQ(Groups(slider_, "surface_copy_merge"), 1);
  for (const char* generic : {"screw", "wear_plate"}) EXPECT_FALSE(InSession(generic, host::ModelType::Part)) << generic;
  EXPECT_FALSE(InSession("wear_plate", host::ModelType::Assembly));
}

// One wear plate assembly stands at every point: its screws go up from its lower face into the
// slider body, which takes their threaded holes at its next regeneration (an assembly cut of
// the slider's template), so that no screw shares steel with the body; redefined holes move
// the screws of every plate of the assembly, and the body's holes follow them.
TEST_F(WearPlates, OneAssemblyAtEveryPointAndTheBodyTakesItsScrewsHoles) {
  OpenSlider();
  PickBottom(-60, -15);  // W20L60 on flat screws, side by side under the 80 x 60 body (x -105 .. -16)
  PickBottom(-60, 15);
  EndPicks();
  ASSERT_TRUE(OpenWearPlates());
  Select(kSpecTree, "W20L60");
  Click(kOk);
  Work();
  EXPECT_EQ(ComponentsOf(slider_, "SLD_Wearplt_0_01").size(), 2u);
  EXPECT_FALSE(InSession("SLD_Wearplt_0_02", host::ModelType::Assembly));
  EXPECT_FALSE(InSession("SLD_wear_plate_0_02", host::ModelType::Part));
  host::Model* body = nullptr;
  for (const auto& f : slider_->features())
    if (f->id == 48 && f->component) body = f->component->model;
  ASSERT_NE(body, nullptr);
  auto screw_clashes = [this] {
    std::string found;
    for (const host::Clash& c : host::FindClashes(slider_, 1e-3).clashes)
      if (c.second.name.find("_F_M5X12") != std::string::npos || c.first.name.find("_F_M5X12") != std::string::npos)
        found += c.first.name + " and " + c.second.name + "\n";
    return found;
  };
  ProSolidRegenerate(static_cast<ProSolid>(toolkit::HandleOf(slider_)), 0);
  EXPECT_NE(body->FindFeatureByName("WEAR_PLATE_SCREW_HOLES"), nullptr);
  EXPECT_EQ(screw_clashes(), "");
  // The plate's holes move 10 along, as a redefinition moves them: the screws of both plates
  // follow, and the body's holes with them.
  host::Model* plate = session().FindModel("SLD_wear_plate_0_01", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  SetDimensionsBySymbol(toolkit::HandleOf(plate), {{"d17", Dim(plate, "d17") + 10}});
  ProSolidRegenerate(static_cast<ProSolid>(toolkit::HandleOf(plate)), 0);
  ProSolidRegenerate(static_cast<ProSolid>(toolkit::HandleOf(slider_)), 1);
  EXPECT_EQ(screw_clashes(), "");
}

// Every wear plate of the catalogue, placed under the slider as it comes, holds as many
// screws as its file says, their head recesses (a cap screw's counterbore, a flat screw's
// countersink) at least 1 apart and 1 inside the plate's sides, and no screw meets its plate
// or another screw of it.
TEST_F(WearPlates, EveryCatalogueSizeKeepsItsScrewsHeadsApartAndInsideThePlate) {
  OpenSlider();
  std::vector<std::string> sizes;
  for (const auto& entry :
       std::filesystem::directory_iterator(testing_support::InstallDir() + "/component_info/slider/wear_plate"))
    if (entry.path().extension() == ".txt") sizes.push_back(entry.path().stem().string());
  std::sort(sizes.begin(), sizes.end());
  ASSERT_GE(sizes.size(), 10u);
  std::map<int, std::string> placed;  // the plate assembly's component id: its size
  for (size_t n = 0; n < sizes.size(); ++n) {
    const std::string& size = sizes[n];
    PickBottom(40, 0);
    EndPicks();
    ASSERT_TRUE(OpenWearPlates()) << size;
    Select(kSpecTree, size);
    Click(kOk);
    Work();
    char number[8];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(n + 1));
    auto component = ComponentsOf(slider_, std::string("SLD_Wearplt_0_") + number);
    ASSERT_EQ(component.size(), 1u) << size;
    placed[component[0]->id] = size;
    std::string file;
    ASSERT_TRUE(win32::ReadFileBytes(
        testing_support::InstallDir() + "/component_info/slider/wear_plate/" + size + ".txt", file));
    std::istringstream lines(file);
    std::string line;
    int screws_written = 0;
    for (int k = 1; k <= 4 && std::getline(lines, line); ++k) screws_written = std::atoi(line.c_str());

    solid::Box plate_box;
    host::Model* plate = nullptr;
    std::vector<std::pair<std::string, solid::Box>> screws;
    for (const host::PartOccurrence& o : host::PartsBelow(slider_)) {
      solid::Placed p;
      if (o.path.ids.empty() || o.path.ids.front() != component[0]->id || !host::PlacedSolidOf(o.path, &p)) continue;
      const solid::Box box = solid::BoundingBox(p.shape, p.frame);
      if (o.name.find("WEAR_PLATE") != std::string::npos) plate_box = box, plate = o.part;
      else screws.emplace_back(o.name, box);
    }
    ASSERT_NE(plate, nullptr) << size;
    EXPECT_EQ(static_cast<int>(screws.size()), screws_written) << size;
    const bool flat = screws.empty() || screws[0].first.find("_F_M") != std::string::npos;
    const double recess = Dim(plate, flat ? "d20" : "d15");
    auto centre = [](const solid::Box& b, int axis) { return (b.min[axis] + b.max[axis]) / 2; };
    for (size_t i = 0; i < screws.size(); ++i) {
      for (int axis = 0; axis < 2; ++axis) {
        EXPECT_GE(centre(screws[i].second, axis) - recess / 2, plate_box.min[axis] + 1) << size << " " << i;
        EXPECT_LE(centre(screws[i].second, axis) + recess / 2, plate_box.max[axis] - 1) << size << " " << i;
      }
      for (size_t j = i + 1; j < screws.size(); ++j)
        EXPECT_GE(std::hypot(centre(screws[i].second, 0) - centre(screws[j].second, 0),
                             centre(screws[i].second, 1) - centre(screws[j].second, 1)),
                  recess + 1)
            << size << " screws " << i << " and " << j;
    }
  }
  // The plates stand on one spot, so they meet each other; within one plate's assembly
  // nothing meets.
  for (const host::Clash& c : host::FindClashes(slider_, solid::kClashVolume).clashes) {
    if (c.first.path.ids.empty() || c.second.path.ids.empty()) continue;
    const int first = c.first.path.ids.front();
    if (first == c.second.path.ids.front() && placed.count(first))
      ADD_FAILURE() << placed[first] << ": " << c.first.name << " and " << c.second.name << " share " << c.volume
                    << " mm3";
  }
}

TEST_F(WearPlates, RowsAreNumberedOnByAddAndAgainByRemove) {
  OpenWith({-20, 5});
  Click(kAdd);  // the picks the button asks for follow it
  PickBottom(10, 1);
  PickBottom(20, 2);
  PickBottom(30, 3);
  EndPicks();
  Work();
  EXPECT_EQ(Rows(wear_, kPointList), (Table{{"0", "20", "-3"}, {"1", "-5", "-3"}, {"2", "-10", "1"}, {"3", "-20", "2"},
                                         {"4", "-30", "3"}}));
  Click(kRemove);  // nothing selected: nothing goes
  Select(kPointList, "#1");
  Click(kRemove);
  Work();
  EXPECT_EQ(Rows(wear_, kPointList), (Table{{"0", "20", "-3"}, {"1", "-10", "1"}, {"2", "-20", "2"}, {"3", "-30", "3"}}));
  Click(kAdd);  // nothing picked: the rows stay
  EndPicks();
  Work();
  EXPECT_EQ(Rows(wear_, kPointList).size(), 4u);
}

TEST_F(WearPlates, ACellEditedInPlaceIsWhatOkPlaces) {
  OpenWith({12.6, -5});
  Step("click-cell", {std::to_string(kPointList), "#0", "1"});
  Set(CGridList::kEditorId, "-20");
  Step("click-cell", {std::to_string(kPointList), "#0", "0"});
  OkOnW40L120();
  // One plate and one assembly, placed at each row in the rows' order.
  auto placed = ComponentsOf(slider_, "SLD_Wearplt_0_01");
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_DOUBLE_EQ(placed[0]->component->constraints[1].offset, 20);
  EXPECT_DOUBLE_EQ(placed[1]->component->constraints[1].offset, -5);
  host::Model* plate = session().FindModel("SLD_wear_plate_0_01", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  EXPECT_DOUBLE_EQ(Dim(plate, "d4"), 120);
  EXPECT_FALSE(InSession("SLD_wear_plate_0_02", host::ModelType::Part));
  EXPECT_EQ(Groups(slider_, "surface_copy_merge"), 2);
}

TEST_F(WearPlates, TheSpecChoosesTheScrewKindAndTheHandlersTheLength) {
  OpenWith({0});
  Select(kSpecTree, "W20L60");  // flat screws of 5, 12 long
  Probe([](HWND h) {
    EXPECT_TRUE(Checked(h, kFlat));
    EXPECT_FALSE(Checked(h, kCap));
    EXPECT_EQ(Text(h, kSpecEdit), "W20L60");
    EXPECT_EQ(Text(h, kThickness), "6");
  });
  Work();
  EXPECT_EQ(wear_.m_ScrewLength, "12");
  Select(kSpecTree, "W40L120");  // "NO": cap screws
  Probe([](HWND h) { EXPECT_TRUE(Checked(h, kCap)); });
  Set(kThickness, "10");  // 10 + 6 = 16
  Work();
  EXPECT_EQ(wear_.m_ScrewLength, "16");
  Check(kFlat);  // 10 + 12 - 1 = 21: 20
  Work();
  EXPECT_EQ(wear_.m_ScrewLength, "20");
  Select(kScrewDia, "5");  // 10 + 10 - 1 = 19: 16
  Work();
  EXPECT_EQ(wear_.m_ScrewLength, "16");
  Click(kOk);
  Work();
  EXPECT_EQ(Ord("SLD_F_M5X16"), "M5x16");
  EXPECT_EQ(ComponentsOf(slider_, "SLD_Wearplt_0_01").size(), 1u);
}

TEST_F(WearPlates, ThePlateAndItsAssemblyTakeOneFreeNumber) {
  struct Case {
    std::vector<std::string> taken;
    const char* number;
  };
  const Case cases[] = {
      {{"sld_wear_plate_0_01.prt", "sld_wear_plate_0_02.prt"}, "03"},
      {{"sld_wear_plate_0_01.prt", "sld_wear_plate_0_02.prt", "sld_wear_plate_0_03.prt", "sld_wear_plate_0_04.prt",
        "sld_wear_plate_0_05.prt", "sld_wear_plate_0_06.prt", "sld_wear_plate_0_07.prt", "sld_wear_plate_0_08.prt",
        "sld_wear_plate_0_09.prt"},
       "10"},
      // An assembly of a number whose part is free: neither name is taken twice.
      {{"sld_wear_plate_0_01.prt", "sld_wearplt_0_02.asm"}, "03"},
  };
  for (const Case& c : cases) {
    session().Reset();
    session().set_working_dir(work().path());
    for (const std::string& file : c.taken) {
      const std::string name = file.substr(0, file.size() - 4);
      WriteModel(file, file.back() == 'm' ? R"({"format": "tarnis-model 1", "type": "assembly", "name": ")" + name + "\"}"
                                          : Part(name));
    }
    OpenWith({0});
    OkOnW40L120();
    EXPECT_TRUE(InSession(std::string("SLD_wear_plate_0_") + c.number, host::ModelType::Part)) << c.number;
    EXPECT_TRUE(InSession(std::string("SLD_Wearplt_0_") + c.number, host::ModelType::Assembly)) << c.number;
    for (const std::string& file : c.taken) win32::DeleteFilePath(work().path() + "/" + file);
  }
}

TEST_F(WearPlates, AScrewFoundByItsNameIsReusedAsItIs) {
  WriteModel("sld_screw_m6x12.prt", Part("SLD_SCREW_M6X12"));
  OpenWith({0});
  OkOnW40L120();
  EXPECT_EQ(Ord("SLD_SCREW_M6X12"), "kept");  // neither sized nor given another order number
  host::Model* assembly = session().FindModel("SLD_Wearplt_0_01", host::ModelType::Assembly);
  // The template's four "screw" members, one in each of the plate's four holes.
  ASSERT_EQ(ComponentsOf(assembly, "SLD_SCREW_M6X12").size(), 4u);
  EXPECT_FALSE(InSession("screw", host::ModelType::Part));
}

TEST_F(WearPlates, AStepThatStopsGivesTheScrewItsNameBack) {
  CopyAccessoryInstallation();
  win32::DeleteFilePath(own().path() + "/component_model/slider_type_A/wear_plate.asm");
  WriteModel("sld_screw_m6x12.prt", Part("SLD_SCREW_M6X12"));
  OpenWith({0});
  OkOnW40L120();
  EXPECT_EQ(wear_.GetSafeHwnd(), nullptr);  // a failure closes the dialog
  EXPECT_TRUE(HasMessage(kNoModelFileMessage));
  EXPECT_EQ(Ord("SLD_SCREW_M6X12"), "kept");
  EXPECT_FALSE(InSession("screw", host::ModelType::Part));
  EXPECT_DOUBLE_EQ(Dim(slider_, "d32"), 0);  // the slider untouched
  // The next run takes the screw by its name again.
  win32::CopyFilePath(testing_support::InstallDir() + "/component_model/slider_type_A/wear_plate.asm",
                      own().path() + "/component_model/slider_type_A/wear_plate.asm", false);
  PickBottom(0, 0);
  EndPicks();
  ASSERT_TRUE(OpenWearPlates());
  OkOnW40L120();
  EXPECT_EQ(Ord("SLD_SCREW_M6X12"), "kept");
  EXPECT_EQ(ComponentsOf(slider_, "SLD_Wearplt_0_01").size(), 1u);
}

TEST_F(WearPlates, AnEmptyPointListStillPreparesTheModels) {
  OpenWith({0});
  Select(kPointList, "#0");
  Click(kRemove);
  OkOnW40L120();
  EXPECT_TRUE(InSession("SLD_SCREW_M6X12", host::ModelType::Part));
  EXPECT_TRUE(InSession("SLD_wear_plate_0_01", host::ModelType::Part));
  EXPECT_TRUE(InSession("SLD_Wearplt_0_01", host::ModelType::Assembly));
  EXPECT_TRUE(ComponentsOf(slider_, "SLD_Wearplt_0_01").empty());
  EXPECT_DOUBLE_EQ(Dim(slider_, "d32"), 0.5);
}

TEST_F(WearPlates, QuiltsMergeOnlyWhenBothCutQuiltsAreThere) {
  // The slider's cut quilt suppressed, or the wear plate assembly's template without one.
  for (const bool slider_has_it : {false, true}) {
    session().Reset();
    session().set_working_dir(work().path());
    if (slider_has_it) {
      CopyAccessoryInstallation();
      const std::string file = "component_model/slider_type_A/wear_plate.asm";
      std::string text = Bytes(own().path() + "/" + file);
      for (size_t at; (at = text.find("\"CUT_QUILT\"")) != std::string::npos;) text.replace(at, 11, "\"NO_QUILT\"");
      own().WriteFile(file, text);
    }
    OpenSlider();
    const host::Feature* quilt = slider_->FindFeatureByName("CUT_QUILT");
    ASSERT_NE(quilt, nullptr);
    if (!slider_has_it) slider_->SetFeatureStatus(quilt->id, host::FeatureStatus::Suppressed);
    PickBottom(0, 0);
    EndPicks();
    ASSERT_TRUE(OpenWearPlates());
    OkOnW40L120();
    EXPECT_EQ(ComponentsOf(slider_, "SLD_Wearplt_0_01").size(), 1u) << slider_has_it;  // assembled all the same
    EXPECT_EQ(Groups(slider_, "surface_copy_merge"), 0) << slider_has_it;
    EXPECT_EQ(wear_.m_LastResult.merged, 0) << slider_has_it;
  }
}

TEST_F(WearPlates, AScrewWithoutDataOrLengthIsRefusedAndChangesNothing) {
  CopyAccessoryInstallation();
  File("component_info/slider/wear_plate/W30L70.txt", "30\r\n70\r\n8\r\n2\r\n10\r\n12\r\nNO\r\n7\r\n12\r\n");
  File("component_info/slider/wear_plate/W35L70.txt", "35\r\n70\r\n8\r\n2\r\n10\r\n12\r\nNO\r\n6\r\n");
  OpenWith({0});
  Select(kSpecTree, "W30L70");  // no screw data of 7: nothing taken
  Probe([](HWND h) {
    EXPECT_EQ(Text(h, kSpecEdit), "");
    EXPECT_EQ(Text(h, 2791), "");
  });
  Work();
  EXPECT_EQ(Messages().back(), NoScrewDataMessage("7").str());
  Select(kSpecTree, "W35L70");  // no length
  Click(kOk);
  Work();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), kNoScrewLengthMessage);
  EXPECT_NE(wear_.GetSafeHwnd(), nullptr);  // refused: still open
  EXPECT_FALSE(InSession("SLD_wear_plate_0_01", host::ModelType::Part));
  EXPECT_DOUBLE_EQ(Dim(slider_, "d32"), 0);
}

TEST_F(WearPlates, OkWithoutASpecDoesNothingAndCancelChangesNothing) {
  OpenWith({0});
  Click(kOk);
  Work();
  EXPECT_NE(wear_.GetSafeHwnd(), nullptr);
  Select(kSpecTree, "W40L120");
  Click(kCancel);
  Work();
  EXPECT_EQ(wear_.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(InSession("SLD_wear_plate_0_01", host::ModelType::Part));
  EXPECT_TRUE(ComponentsOf(slider_, "wear_plate").empty());
}

}  // namespace

}  // namespace wear_plate_placer_test
