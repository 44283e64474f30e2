// A whole mold placed as a designer places it, on the sample mold base, on a pin-point base of
// 350 x 400 (type DAI) and on a HASCO base: ejector pins of every kind and a type A lifter in
// the core, a slider with its wear plates, center rail and adjustment plate, a waterline with
// its nipple, common and insert screws and wedges in the cavity, interlocks and the sprue
// bushing in the top assembly. The mold check then finds nothing it did not find on the bare
// mold base but the clashes of the design (each with why) and, on the wider bases, the standard
// parts that stand where the design's parts were placed for the sample base.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/example_session.h"
#include "host/files/model_file.h"
#include "host/solids/part_holes.h"
#include "apps/placed_findings.h"

namespace placed_mold_session_test {

namespace {

// The project with the screws-and-cooling example's cavity insert (its waterline curves, end
// faces and screw points), built as the sample mold base.
const char* const kProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
    "open $install/examples/screws_and_cooling/cavity_insert.asm\nmoldbase-build 示例/LKM_CI2530.txt\n";

// A type A lifter whose T-block and guide blocks (15 high) fit the ejector space of every
// base (the HASCO base's is 22; the sizes typed after the switches, whose clicks show the
// dialog's values again), and ejectors of each kind.
const char* const kCore =
    "open t1_core.asm\n"
    "run NewLifterA\ncheck 3008\ncheck 3009\nset 2846 8\nset 2847 95\nset 2852 15\nset 2859 15\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\n"
    "run NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\n"
    "check 3126 off\nclick 1\n"
    "click 2965\npick point PNT5\npick cancel\nselect 2456 LKM\ncheck 2461\nselect 2458 2.5x4\nclick 1\n"
    "click 2965\npick point PNT7\npick cancel\nselect 2456 HASCO\ncheck 2462\nselect 2458 6x1.5\nclick 1\n"
    "click 2965\npick point PNT9\npick cancel\ncheck 2463\nselect 2458 5x2.5\nclick 1\nclick 2\n";

const std::string kSlider =
    std::string(testing_support::kSliderWithWearPlatesAndACenterRail) +
    "run AddSAP\npick surface SLIDER_BACK_FACE at 80 0 -20\npick cancel\nclick 1\n";

// A waterline drilled as the screws-and-cooling example drills it: from the A plate's right
// side face, at a datum point made on that face 60 to the -Y side of its middle and 12 under
// the plate's outer face, through the steel over the insert, its nipple screwed into the face
// (its spot face of 20 keeps 2 mm of steel to the outer face).
// On the sample base only: on the wider bases that line meets a puller bolt (pin-point 350 x
// 400) or a cavity screw (HASCO), and the check names it.
const char* const kWaterline =
    "datum-point t1_a_plate WA2 0 -60 38 on SIDE_FACE_R\n"
    "run CoolingDF\nselect 2391 Z81\nselect 2512 G1.4\nselect 2513 9\ncheck 3138\nclick-cell 3016 #1 1\n"
    "set 1001 185\nclick 1\npick point WA2 41/50\npick surface SIDE_FACE_R 41/50\nclick 2\n";

const char* const kCavity =
    "run PtScrew\nselect 2547 10\nclick 2551\npick surface INSERT_BOTTOM 100/100\npick surface SUB_BOTTOM 100/101\n"
    "click 1\npick point SS2 100/101\nclick 2\n"
    "run CavScrew\ncheck 3004 on\nclick 2546\npick surface INSERT_BOTTOM 100/100\nclick 1\npick point SP1 100/100\n"
    "click 2\n"
    "run Wedge_H\npick surface PARTING_FACE at -60 0 0\npick surface PARTING_FACE at 60 0 0\npick done\n"
    "select 2553 20x25\nselect 2555 50\nclick 1\n";

const char* const kTop =
    "open t1.asm\n"
    "run TaperedLock\nselect 2966 顶锁\nselect 2411 LKM\nselect 2563 TPL38\nset 2976 80\nclick 2968\nclick 1\n"
    "select 2966 定位柱\nselect 2411 HASCO\nselect 2563 Z083_16\nset 2975 20\nset 2976 90\nclick 2971\nclick 1\n"
    "set 2979 2\nselect 2982 25\nselect 2238 35\nclick 1\nclick 2\n"
    "run DFSprueBushing\nselect 2410 B型\nselect 2411 LKM\nselect 2413 16\nclick 1\n";

using testing_support::CheckMoldSteps;

// The clashes the check names on every base, by their parts' models: what the commands leave
// where this design puts its parts.
const std::vector<std::string> kClashesOfTheDesign = {
    // The slider stands where the design's cavity insert and sub-insert are: its cut quilt cuts
    // the plates the designer ticks (the A and B plates), not the designer's inserts, so its
    // angular pins, their holder and the holder's screws stand in them, and the common screw at
    // the sub-insert's point SS2 in the holder.
    "T1_CV_INSERT.PRT and T1_AGP_PIN_01.PRT", "T1_CV_INSERT.PRT and T1_AGP_HOLDER_01.PRT",
    "T1_CV_INSERT.PRT and T1_SCREW_AGPH_01.PRT", "T1_CV_SUB_INSERT.PRT and T1_AGP_HOLDER_01.PRT",
    "T1_SCREW_M10X20.PRT and T1_AGP_HOLDER_01.PRT",
    // The slider placed over ejector pins placed before it: the pins run through its body and
    // its center rail.
    "T1_EJP4_1.PRT and T1_SLIDER_01.PRT", "T1_EJP4_2.PRT and T1_SLIDER_01.PRT",
    "T1_EJPSH2_5_1.PRT and T1_SLIDER_01.PRT", "T1_EJPSH2_5_1.PRT and T1_CENTER_RAIL16X80C.PRT",
    "T1_EJPSH2_5_1.PRT and T1_SCREW_M6X16.PRT"};

TEST(PlacedMoldSession, EveryPlacedFamilyStandsRightOnEachBase) {
  const struct {
    const char* base;
    const char* definition;
    bool waterline;
    // What the check finds of the placed parts: on the pin-point base the LKM bushing B 16,
    // its flange sunk 5 under the ring and as long as the command writes (the template's 55),
    // ends at the runner: nothing.
    std::vector<std::string> findings = {};
    // The clashes it names besides those of the design on every base (kClashesOfTheDesign).
    std::vector<std::string> clashes = {};
  } bases[] = {
      // The placed lifter's cut in the ejector retainer plate comes within 0.75 of the plate's
      // tapped eyebolt hole (drilled at its tap drill), less than the wall the check asks for
      // such a hole, and the flat pins at the core's points (+-60, 0) go down through the
      // plate's eyebolt holes. The common screw (M8) at the insert's point SP1 stands in the
      // mold base's cavity screw beside it, its cut opening into that screw's hole and its tip
      // in that screw's M12 thread, and the lifter's T-block, up through the retainer plate,
      // meets a screw of the ejector plates (README): standard parts that share steel with
      // placed ones.
      {"the sample base", "", true,
       {"T1_A_PLATE: feature 9001 (CV_SCREW_HOLES) opens into feature 10036 (QUILT_CUT) with no wall between them "
        "at (-103, 95, 16.7), where T1_SCREW_M8X25 at (-105, 96, 0) stands",
        "T1_ERP: feature 9900 (EYEBOLT_HOLES) keeps 0.75 of steel to feature 9907 (QUILT_CUT), less than an eyebolt "
        "hole's wall of 3",
        "T1_ERP: feature 9900 (EYEBOLT_HOLES) opens into feature 9914 (ASM_QUILT_CUT) with no wall between them at "
        "(60, 0, -108.75), where T1_FLATEJP8_1 at (60, 0, -4) stands",
        "T1_ERP: feature 9901 (EYEBOLT_HOLES_XN) opens into feature 9915 (ASM_QUILT_CUT) with no wall between them "
        "at (-60, 0, -108.75), where T1_FLATEJP8_2 at (-60, 0, -4) stands",
        "T1_SCREW_M8X25 at (-105, 96, 0) (M8): its thread stands in T1_A_PLATE in a hole tapped M12, not M8",
        "T1_SCREW_CV (component 258 of T1_CAVITY_COMP.ASM) at (-101, 94): shares steel with T1_SCREW_M8X25 at "
        "(-105, 96, 0) around (-104, 95.79, 30.5) (167.6 mm3)",
        "T1_SCREW_EP (component 402 of T1_CORE_COMP.ASM) at (62, -30): shares steel with T1_LIFTER_TB_01 at "
        "(30, -20, -115) around (59, -30, -111) (78.6 mm3)"}},
      // The interlocks and the screw placed where they stand clear on the sample base stand in
      // the guide pins and bushes of this wider base: the check names each standard part that
      // shares steel with them, and the plates' holes their cuts open into.
      {"a pin-point base of 350 x 400",
       "open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\n"
       "click IDOK\n",
       false,
       {"T1_A_PLATE: feature 9000 (GP_HOLES) opens into feature 10016 (QUILT_CUT) with no wall between them at "
        "(-151, 105, 0.5)",
        "T1_B_PLATE: feature 9006 (CR_SCREW_HOLES_L) opens into feature 9987 (QUILT_CUT) with no wall between them "
        "at (-149, 82.5, -23.4), where T1_SCREW_M8X35 at (-155, 84, 0) stands",
        "T1_GUIDE_BUSH01 (component 253 of T1_CAVITY_COMP.ASM) at (147, 114): shares steel with T1_TPL38F at "
        "(175, 80, 0) around (162.92, 100.4, 12.75) (2348.9 mm3)",
        "T1_GUIDE_BUSH01 (component 254 of T1_CAVITY_COMP.ASM) at (-147, 114): shares steel with T1_Z083_16F at "
        "(-155, 90, 0) around (-155, 96.25, 12.75) (1199.7 mm3)",
        "T1_GUIDE_BUSH01 (component 254 of T1_CAVITY_COMP.ASM) at (-147, 114): shares steel with T1_SCREW_M8X25 at "
        "(-155, 96, 0) around (-155, 96.59, 16.75) (1626.4 mm3)",
        "T1_GUIDE_PIN01 (component 368 of T1_CORE_COMP.ASM) at (147, 114): shares steel with T1_TPL38M at "
        "(175, 80, 0) around (158.48, 105.25, -12.5) (480.2 mm3)",
        "T1_GUIDE_PIN01 (component 368 of T1_CORE_COMP.ASM) at (147, 114): shares steel with T1_TPL38F at "
        "(175, 80, 0) around (158.48, 105.25, 12.5) (480.2 mm3)",
        "T1_GUIDE_PIN01 (component 369 of T1_CORE_COMP.ASM) at (-147, 114): shares steel with T1_Z083_16M at "
        "(-155, 90, 0) around (-151.5, 100.5, -12.5) (459.8 mm3)",
        "T1_GUIDE_PIN01 (component 369 of T1_CORE_COMP.ASM) at (-147, 114): shares steel with T1_Z083_16F at "
        "(-155, 90, 0) around (-151.5, 100.5, 12.5) (395.2 mm3)",
        "T1_GUIDE_PIN01 (component 369 of T1_CORE_COMP.ASM) at (-147, 114): shares steel with T1_SCREW_M8X25 at "
        "(-155, 96, 0) around (-152.88, 100.84, 4) (76.0 mm3)"}},
      // The hot runner's type HBI has a stripper plate over the B plate: the slider's cut quilt
      // cuts the A and B plates the designer ticks, not the stripper plate, so the slider, its
      // rails with their screws and dowel pins, its angular pins and its locking block stand in
      // it, and so do the interlocks placed through the parting face and their screws; the
      // rails' screws reach down into the slider's seat in the B plate, their threads in air.
      {"a HASCO base",
       "open t1.asm\nrun MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\n"
       "select 2016 400\nselect 2017 HBI型\nclick IDOK\n",
       false,
       {"T1_SCREW_GRR01 at (63, 35, -32): its thread of 6 at z -46.67 .. -44 holds in nothing: no steel of another "
        "part round it",
        "T1_SCREW_GRL01 at (-63, 35, -32): its thread of 6 at z -46.67 .. -44 holds in nothing: no steel of another "
        "part round it"},
       {"T1_STRIPPER_PLATE.PRT and T1_SLIDER_01.PRT", "T1_STRIPPER_PLATE.PRT and T1_GUIDERAIL_L_01.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_GUIDERAIL_R_01.PRT", "T1_STRIPPER_PLATE.PRT and T1_SCREW_GRL01.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_SCREW_GRR01.PRT", "T1_STRIPPER_PLATE.PRT and T1_DOWELPIN_GRL01.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_DOWELPIN_GRR01.PRT", "T1_STRIPPER_PLATE.PRT and T1_AGP_PIN_01.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_LOCKBLOCK_01.PRT", "T1_STRIPPER_PLATE.PRT and T1_TPL38M.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_SCREW_M8X25.PRT", "T1_STRIPPER_PLATE.PRT and T1_Z083_16M.PRT",
        "T1_STRIPPER_PLATE.PRT and T1_SCREW_M8X35.PRT"}},
  };
  for (const auto& b : bases) {
    testing_support::TempDir work;
    int status = 0;
    // The mold regenerated before its last check, so that the plates' cuts take the slider's
    // accessories placed in its own window into its seat.
    const std::string script = std::string(kProject) + b.definition + "check-mold t1\n" + kCore + kSlider +
                               "open t1_cavity.asm\n" + (b.waterline ? kWaterline : "") + kCavity + kTop +
                               "open t1.asm\nregenerate t1\ncheck-mold t1\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << b.base << "\n" << output;
    for (const char* placed : {"[model] assembled T1_LIFTER_01.ASM into", "to T1_EJP4_4.PRT",
                               "[model] assembled T1_SLIDER_01.ASM into", "UDF CENTER_RAIL placed in T1_SLIDER_01.ASM",
                               "TPL38", "T1_WEDGE20X25X50"})
      EXPECT_NE(output.find(placed), std::string::npos) << b.base << ": " << placed << "\n" << output;
    EXPECT_EQ(output.find("T1_NIPPLE_Z81_9_G14") != std::string::npos, b.waterline) << b.base << "\n" << output;
    const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 2u) << b.base << "\n" << output;
    const std::vector<std::string>& bare = checks[0];
    std::vector<std::string> placed;
    std::set<std::string> clashed;
    for (const std::string& line : checks[1]) {
      if (line == "consistent" || std::find(bare.begin(), bare.end(), line) != bare.end()) continue;
      const std::string pair = testing_support::ClashedModels(line);
      if (pair.empty())
        placed.push_back(line);
      else
        clashed.insert(pair);
    }
    EXPECT_EQ(placed, b.findings) << b.base << "\n" << output;
    std::set<std::string> clashes(kClashesOfTheDesign.begin(), kClashesOfTheDesign.end());
    clashes.insert(b.clashes.begin(), b.clashes.end());
    EXPECT_EQ(clashed, clashes) << b.base << "\n" << output;
  }
}

// The check sees where these parts stand: the safety strap moved off the mold's side into the
// plates (as a host keeps a component whose constraints were dropped) is named, with where it
// stands.
TEST(PlacedMoldSession, TheCheckFindsASafetyStrapInsideThePlates) {
  testing_support::TempDir work;
  int status = 0;
  const std::string built = testing_support::RunSession(testing_support::SampleBase() + "save t1\n", work, &status);
  ASSERT_EQ(status, 0) << built;
  nlohmann::json top = nlohmann::json::parse(work.ReadFile("t1.asm"));
  bool moved = false;
  for (auto& feature : top["features"]) {
    if (!feature.contains("component") || feature["component"]["model"] != "t1_safety_strap.asm") continue;
    feature["component"].erase("constraints");
    feature["component"]["placement"] = {{"origin", {100.0, 0.0, 0.0}},
                                         {"x", {1.0, 0.0, 0.0}},
                                         {"y", {0.0, 1.0, 0.0}},
                                         {"z", {0.0, 0.0, 1.0}}};
    moved = true;
  }
  ASSERT_TRUE(moved) << top.dump(2);
  work.WriteFile("t1.asm", top.dump(2));
  const std::string output = testing_support::RunSession("start\nopen t1.asm\ncheck-mold t1\n", work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  for (const char* expected : {"T1_SAFETY_STRAP at (100, 0, 0) (safety strap): stands in T1_A_PLATE",
                               "T1_SAFETY_STRAP at (100, 0, 0) (safety strap): stands in T1_B_PLATE",
                               "T1_SAFETY_STRAP at (100, 0, 0) (safety strap): stands at X 100 .. 110, Y -40 .. 40, "
                               "not against the mold's side"})
    EXPECT_NE(std::find(checks[0].begin(), checks[0].end(), expected), checks[0].end())
        << expected << "\n" << output;
}

// The sample base built as project t1 and saved in `work`, its check consistent.
void SaveTheSampleBase(const testing_support::TempDir& work) {
  int status = 0;
  const std::string built =
      testing_support::RunSession(testing_support::SampleBase() + "save t1\ncheck-mold t1\n", work, &status);
  ASSERT_EQ(status, 0) << built;
  ASSERT_EQ(CheckMoldSteps(built), std::vector<std::vector<std::string>>{{"consistent"}}) << built;
}

// A screw in a hole too large shares no volume with its part: the check measures the steel
// round it. The sample base's screws stand in holes of their size (the check finds nothing);
// then the A plate's threaded hole for the strap's upper screw is drilled out to a clearance of
// 6.6, the strap's own holes opened to 9 and one row of the B plate's tapped holes for the core
// screws to 14: each screw in a hole too large is named, with the part and the diameters, and
// the screws that still stand right are not.
TEST(PlacedMoldSession, TheCheckFindsAScrewInAHoleTooLarge) {
  testing_support::TempDir work;
  ASSERT_NO_FATAL_FAILURE(SaveTheSampleBase(work));
  int status = 0;
  const auto widen = [&work](const char* model, const char* feature, const nlohmann::json& diameter) {
    nlohmann::json part = nlohmann::json::parse(work.ReadFile(model));
    bool found = false;
    for (auto& f : part["features"]) {
      if (!f.contains("name") || f["name"] != feature) continue;
      f["solid"]["diameter"] = diameter;
      f["solid"].erase("thread_diameter");
      f["solid"].erase("thread_depth");
      found = true;
    }
    ASSERT_TRUE(found) << model << ": " << feature;
    work.WriteFile(model, part.dump(2));
  };
  widen("t1_a_plate.prt", "STRAP_SCREW_HOLE", 6.6);
  widen("t1_safety_strap.prt", "SCREW_HOLES", 9);
  widen("t1_b_plate.prt", "CR_SCREW_HOLES_R", "d96 + 2");
  const std::string output = testing_support::RunSession("start\nopen t1.asm\ncheck-mold t1\n", work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  std::vector<std::string> expected = {
      "T1_SCREW_SMP at (41.67, -160, 25) (M5): its thread stands in T1_A_PLATE in a hole of 6.6 across, not one "
      "tapped at 5",
      "T1_SCREW_SMP at (41.67, -160, 25) (M5): passes through T1_SAFETY_STRAP in a hole of 9 across, larger than the "
      "screw data's clearance hole of 5.5",
      "T1_SCREW_SMP at (41.67, -160, -25) (M5): passes through T1_SAFETY_STRAP in a hole of 9 across, larger than the "
      "screw data's clearance hole of 5.5"};
  // The strap's holes of 9 are wider than the screws' heads (8.5): each head falls through.
  for (const char* z : {"25", "-25"})
    expected.push_back(std::string("T1_SCREW_SMP at (41.67, -160, ") + z +
                       "): its head of 8.5 bears on no face: its face at y -160, no steel of T1_SAFETY_STRAP at "
                       "(41.67, -150, 0) under it");
  for (const char* y : {"-94", "-23", "23", "94"})
    expected.push_back(std::string("T1_SCREW_CR at (101, ") + y +
                       ", -165) (M12): its thread stands in T1_B_PLATE in a hole of 14 across, not one tapped at 12");
  std::vector<std::string> found = checks[0];
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected) << output;
}

// A tapped hole carries its thread: the sample base's B plate, saved, has its core screws'
// holes (CR_SCREW_HOLES_R, M12) as one feature each row tapped M12, its solid drilled at ISO
// 2306's 10.2; the reopened project's check finds the screws in them. Then the row is tapped
// M16 (drilled 14): each M12 screw is named standing in a thread of another size (and in a
// hole wider than its own).
TEST(PlacedMoldSession, AClampingScrewsHoleIsDrilledAtItsTapDrillAndTheCheckReadsItsThread) {
  testing_support::TempDir work;
  ASSERT_NO_FATAL_FAILURE(SaveTheSampleBase(work));
  int status = 0;
  host::Model plate;
  std::string error;
  ASSERT_TRUE(host::ParseModel(work.ReadFile("t1_b_plate.prt"), &plate, &error)) << error;
  bool found = false;
  for (const host::PartHole& h : host::HolesOfPart(&plate)) {
    if (h.name != "CR_SCREW_HOLES_R") continue;
    found = true;
    solid::HoleThread thread;
    ASSERT_TRUE(solid::ThreadOfHole(h.hole, &thread));
    EXPECT_EQ(thread.designation, "M12");
    EXPECT_DOUBLE_EQ(thread.pitch, 1.75);
    EXPECT_DOUBLE_EQ(thread.drill_diameter, 10.2);
    EXPECT_FALSE(thread.through);
    EXPECT_GT(thread.drill_depth, 0);
  }
  EXPECT_TRUE(found);
  nlohmann::json part = nlohmann::json::parse(work.ReadFile("t1_b_plate.prt"));
  for (auto& f : part["features"])
    if (f.contains("name") && f["name"] == "CR_SCREW_HOLES_R") f["solid"]["thread_diameter"] = 16;
  work.WriteFile("t1_b_plate.prt", part.dump(2));
  const std::string output = testing_support::RunSession("start\nopen t1.asm\ncheck-mold t1\n", work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  std::vector<std::string> expected;
  for (const char* y : {"-94", "-23", "23", "94"}) {
    const std::string screw = std::string("T1_SCREW_CR at (101, ") + y + ", -165) (M12): its thread stands in ";
    expected.push_back(screw + "T1_B_PLATE in a hole tapped M16, not M12");
    expected.push_back(screw + "T1_B_PLATE in a hole of 14 across, not one tapped at 12");
  }
  std::vector<std::string> findings = checks[0];
  std::sort(findings.begin(), findings.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(findings, expected) << output;
}

// The pry slots and the safety strap follow the plates on every base: with a cavity pocket that
// fits the plates (the sample bases type one) the strap's threaded holes go into the plates' end
// walls half way through their thickness on the bases 150 wide too (a section at the end wall
// shows the screws in steel, the pocket behind them); its screws stand where the holes are, a
// sixth of the width from the middle of the end, but on the bases 150 wide nearer the middle, between the return pins' bores and the ejector guide
// pins' holes (HASCO's return pins stand 32 from the middle, where a sixth put the B plate's
// thread in the bore). No feature of these misses
// its plate, the check finds nothing (the steel round the strap's screws too), the strap and
// its screws clash with nothing.
TEST(PlacedMoldSession, ThePrySlotsAndTheSafetyStrapFollowThePlatesOnEveryBase) {
  const struct {
    const char *supplier, *width, *length;
    const char* strap;              // where the strap stands in the top assembly
    const char *a_screw, *b_screw;  // where the strap's screws stand in its assembly
  } bases[] = {
      {"", "150", "150", "at (21.5 -75 0)", "at (10 0 25)", "at (10 0 -25)"},
      {"HASCO", "150", "250", "at (21.5 -125 0)", "at (10 0 25)", "at (10 0 -25)"},
      {"", "200", "250", "at (33.3333 -125 0)", "at (10 0 25)", "at (10 0 -25)"},
      {"", "250", "300", "at (41.6667 -150 0)", "at (10 0 25)", "at (10 0 -25)"},
      {"", "400", "450", "at (66.6667 -225 0)", "at (10 0 25)", "at (10 0 -25)"},
  };
  for (const auto& b : bases) {
    const std::string base = std::string(b.supplier) + " " + b.width + " x " + b.length;
    testing_support::TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        testing_support::SampleBase(b.width, b.length, "", b.supplier) +
            "components t1\ncomponents t1_safety_strap\ncheck-mold t1\nclashes t1\n",
        work, &status);
    ASSERT_EQ(status, 0) << base << "\n" << output;
    for (const char* feature : {"(PRY_SLOT_", "(STRAP_SCREW_"})
      EXPECT_EQ(output.find(feature), std::string::npos) << base << ": " << feature << "\n" << output;
    EXPECT_NE(output.find(std::string("  101 T1_SAFETY_STRAP.ASM  placed  ") + b.strap), std::string::npos)
        << base << "\n" << output;
    const size_t strap = output.find("components of T1_SAFETY_STRAP.ASM:");
    ASSERT_NE(strap, std::string::npos) << base << "\n" << output;
    for (const std::string& screw : {std::string("101 T1_SCREW_SMP.PRT  placed  ") + b.a_screw,
                                    std::string("102 T1_SCREW_SMP.PRT  placed  ") + b.b_screw})
      EXPECT_NE(output.find(screw, strap), std::string::npos) << base << ": " << screw << "\n" << output;
    const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 1u) << base << "\n" << output;
    // (The ejector space of the bases 150 wide is less than the template's ejection stroke.)
    EXPECT_EQ(testing_support::BesidesShortEjectionStroke(checks[0]), std::vector<std::string>{"consistent"})
        << base << "\n" << output;
    const std::vector<std::string> pairs =
        testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
    for (const char* part : {"T1_SAFETY_STRAP", "T1_SCREW_SMP"})
      EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << base << ": " << part;
    // Nothing else meets either: the A and B plates' eyebolts stand one over the other near
    // the parting plane, and the eyes of the large bases' sizes met across it when upright.
    EXPECT_EQ(pairs, std::vector<std::string>{}) << base << "\n" << output;
  }
}

}  // namespace

}  // namespace placed_mold_session_test
