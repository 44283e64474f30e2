// The mold check in the command-line host, as a designer runs it after building a mold base
// on the shipped templates: the step "check-mold" on the project's top assembly and on its
// mold-base assembly, the stack as built the build prints, and what the step refuses.
//
// The sample base, a pin-point base of another size and a HASCO hot-runner base, each built
// by the definition dialog, are found consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/example_session.h"

namespace mold_check_session_test {
namespace {

const char* const kNewProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";

// The lines a step printed, its n-th time (from 0): those indented under its name.
std::vector<std::string> StepLines(const std::string& output, const std::string& step, int n = 0) {
  size_t at = std::string::npos;
  for (int i = 0; i <= n; ++i) {
    at = output.find("\n" + step + ":\n", at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return {};
  }
  std::vector<std::string> lines;
  for (size_t line = output.find('\n', at + 1) + 1;
       line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
    const size_t end = output.find('\n', line);
    if (output[line] != '[') lines.push_back(output.substr(line + 2, end - line - 2));  // not a journal line
    line = end + 1;
  }
  return lines;
}

// The findings on the mold base: the lines of the first check-mold step.
std::vector<std::string> MoldBaseFindings(const std::string& output) {
  std::vector<std::string> lines = StepLines(output, "check-mold");
  if (lines.empty()) lines.push_back("consistent");
  return lines;
}

std::string Session(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The sample base's plates stand as the record says today: the build's stack as built is the
// record's, the check names no plate, and it gives one answer whichever assembly it reads.
TEST(MoldCheckSession, TheSampleBasesPlatesStandAsTheRecordSaysAndBothAssembliesGiveOneAnswer) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) + "check-mold t1\ncheck-mold T1_MOLDBASE.ASM\n", work);
  EXPECT_NE(output.find("  plate stack as built (thickness, from .. to along Z):\n    T1_A_PLATE  50.0  0.0 .. 50.0\n"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("  the stack as built is the record's\n"), std::string::npos) << output;
  const std::vector<std::string> top = StepLines(output, "check-mold"), moldBase = StepLines(output, "check-mold", 1);
  ASSERT_FALSE(top.empty()) << output;
  EXPECT_EQ(top, moldBase);
  for (const std::string& line : top)
    for (const char* plate : {"T1_A_PLATE", "T1_TOP_PLATE", "T1_B_PLATE", "T1_SPACE_BLOCK_R", "T1_SPACE_BLOCK_L",
                              "T1_EP:", "T1_ERP", "T1_BOTTOM_PLATE", "total height"})
      EXPECT_NE(line.rfind(plate, 0), 0u) << line;
}

TEST(MoldCheckSession, TheStepRefusesWhatItCannotTake) {
  testing_support::TempDir work;
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"start\ncheck-mold nothing\n", "script error: line 2: there is no assembly nothing"},
      {"start\ncheck-mold\n", "script error: line 2"},
      {"start\ncheck-mold a b\n", "script error: line 2"},
  };
  for (const auto& c : cases) {
    int status = 0;
    const std::string output = testing_support::RunSession(c.script, work, &status);
    EXPECT_EQ(status, 1) << c.script;
    EXPECT_NE(output.find(c.error), std::string::npos) << output;
  }
}

TEST(MoldCheckSession, TheSampleBaseIsConsistent) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) + "check-mold t1\n", work);
  EXPECT_EQ(MoldBaseFindings(output), std::vector<std::string>{"consistent"}) << output;
}

// The examples' base turned into a pin-point base (type DAI, the size and the offered pocket of
// 160 x 200 kept), with the parting locks at their points: puller bolt A stands at the
// catalogue's place beside the pocket, its 19 hole (the head's seat in the A plate, the hole as
// wide as the head in the B plate) keeping 5 mm of steel to the pocket's side, and the locks'
// holes keep their walls to the pocket, the bolts and the core screws: the check and the clash
// check name nothing (the templates' bushing follows the stack to the runner).
TEST(MoldCheckSession, TheExamplesPinPointBaseKeepsBoltAAndTheLocksBesideTheOfferedPocket) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) +
                                         "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\n"
                                         "record SHDBOLTAX1 SHDBOLTAY1 POCKETX1 POCKETY1 CRSCREWRX1 CRSCREWRY1 "
                                         "CRSCREWRY3\nclick IDOK\n"
                                         "open t1.asm\nrun PartingLock\npick point PLP1 47/50\nclick 1\n"
                                         "points t1_core_else\ncheck-mold t1\nclashes t1\nsave\n",
                                     work);
  const auto value = [&output](const std::string& name) {
    const size_t at = output.find("  " + name + " = ");
    return at == std::string::npos ? -1.0 : std::stod(output.substr(at + name.size() + 5));
  };
  const double px = value("POCKETX1"), py = value("POCKETY1");
  EXPECT_EQ(px, 80) << output;
  EXPECT_EQ(py, 100) << output;
  // The steel between a circle (x, y, radius) and the pocket's side.
  const auto wall = [px, py](double x, double y, double r) {
    return std::hypot(std::max(std::fabs(x) - px, 0.0), std::max(std::fabs(y) - py, 0.0)) - r;
  };
  const double ax = value("SHDBOLTAX1"), ay = value("SHDBOLTAY1");
  EXPECT_GE(wall(ax, ay, 19 / 2.0), 5) << ax << ", " << ay;
  // The locks' holes (16 across) at their points, against the pocket, bolt A's hole and the
  // core screws' tapped holes of 12 in the B plate (rows at CRSCREWRY1 and 3).
  const double sx = value("CRSCREWRX1");
  for (const char* point : {"PLP1", "PLP2", "PLP3"}) {
    const size_t at = output.find("point " + std::string(point) + " at (");
    ASSERT_NE(at, std::string::npos) << point << "\n" << output;
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + at + 15, "%lf %lf", &x, &y), 2) << point;
    EXPECT_GE(wall(x, y, 8), 5) << point;
    EXPECT_GE(std::hypot(std::fabs(x) - ax, std::fabs(y) - ay) - 8 - 19 / 2.0, 3) << point;
    for (double row : {value("CRSCREWRY1"), value("CRSCREWRY3")})
      EXPECT_GE(std::hypot(std::fabs(x) - sx, std::fabs(y) - row) - 8 - 6, 3) << point << " " << row;
  }
  for (const char* plate : {"T1_A_PLATE", "T1_B_PLATE"}) {
    size_t holes = 0;
    for (size_t at = output.find(std::string(plate) + ".PRT as group"); at != std::string::npos;
         at = output.find(std::string(plate) + ".PRT as group", at + 1))
      ++holes;
    EXPECT_EQ(holes, 3u) << plate << "\n" << output;
  }
  EXPECT_EQ(MoldBaseFindings(output), std::vector<std::string>{"consistent"}) << output;
  EXPECT_EQ(testing_support::ClashPairs(output, "T1.ASM", {"T1_SPRUE_BUSH", "reference body"}), std::vector<std::string>{}) << output;
  // Each lock's hole in the B plate is one tapped hole: the lock's bore 16 across and 19 deep
  // before its screw's M10 thread, drilled 17 past it.
  const nlohmann::json b_plate = nlohmann::json::parse(work.ReadFile("t1_b_plate.prt"));
  std::vector<std::vector<double>> tapped;
  for (const auto& f : b_plate["features"])
    if (f.value("name", "") == "PL_SCREW_HOLE" && f.contains("solid"))
      tapped.push_back({f["solid"]["thread_diameter"], f["solid"]["counterbore_diameter"],
                        f["solid"]["counterbore_depth"], f["solid"]["depth"]});
  EXPECT_EQ(tapped, std::vector<std::vector<double>>(3, {10, 16, 19, 36}));
}

// A pin-point base of another size, its A plate's stroke and the depth of the bolts' seats
// typed in the shoulder bolts' dialog (which works out bolt A's length again: 50 - 20 + 100).
// Its puller bolts A are shoulder bolts screwed into the runner stripper plate: the end of the
// shoulder on that plate's lower face, the thread in its tapped hole, the A plate sliding on the
// shoulder, and the head hanging in the core side's plates the stroke below the floor of its
// seat in the A plate's lower face. The check finds every fastener holding and no hole without
// its part, and nothing clashes. Its A plate stands half a millimetre above the parting plane,
// and the guide bushes with it, their flanges on its lower face.
// Then the support pins typed 8 longer in their dialog (218 to 226), whose stroke rule gives the
// A plate a stroke of 108, while bolt A keeps its length (the bolt's rule runs when the stroke
// is typed): each bolt still opens the A plate by 100, and the check names it with both strokes.
TEST(MoldCheckSession, APinPointBasesPullerBoltsAAreScrewedIntoTheRunnerStripperPlate) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) +
                                         "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\n"
                                         "select 2016 400\nclick 2033\nset 3434 100\nset 3436 20\nclick IDOK\n"
                                         "click IDOK\ncheck-mold t1\nclashes t1\ncomponents t1_cavity_comp.asm\n"
                                         "record LENGTH_SHDBOLTA STROKE_A SPHOLEDP LENGTH_SPIN\nrun MoldBaseDF\n"
                                         "click 2032\nset 3403 226\nclick IDOK\nclick IDOK\ncheck-mold t1\n"
                                         "record LENGTH_SHDBOLTA STROKE_A\n",
                                     work);
  for (const char* bush : {"T1_GUIDE_BUSH01.PRT  placed  at (147 114 0.5)", "T1_GUIDE_BUSH01.PRT  placed  at (-147 114 0.5)",
                           "T1_GUIDE_BUSH01.PRT  placed  at (-147 -114 0.5)", "T1_GUIDE_BUSH02.PRT  placed  at (147 -112 0.5)"})
    EXPECT_NE(output.find(bush), std::string::npos) << bush << "\n" << output;
  EXPECT_EQ(MoldBaseFindings(output), std::vector<std::string>{"consistent"}) << output;
  EXPECT_NE(output.find("clashes of T1.ASM ("), std::string::npos) << output;
  EXPECT_NE(output.find(" pairs whose boxes meet):\n  no clashes\n"), std::string::npos) << output;
  for (const char* record : {"LENGTH_SHDBOLTA = 130", "STROKE_A = 100", "SPHOLEDP = 20", "LENGTH_SPIN = 218",
                             "LENGTH_SHDBOLTA = 130\n  STROKE_A = 108\n"})
    EXPECT_NE(output.find(record), std::string::npos) << record << "\n" << output;
  std::vector<std::string> strokes;
  for (const char* at : {"(97, 38)", "(-97, 38)", "(-97, -38)", "(97, -38)"})
    strokes.push_back(std::string("T1_PULLERBOLT_A (component ") + "@ of T1_CAVITY_COMP.ASM) at " + at +
                      ": its length of 130 opens the A plate by 100 (its head's face that far under the steel of "
                      "T1_A_PLATE over it), the record's stroke of the A plate is 108");
  std::vector<std::string> found = StepLines(output, "check-mold", 1);
  for (std::string& line : found)
    if (line.rfind("T1_PULLERBOLT_A (component ", 0) == 0) line.replace(27, line.find(' ', 27) - 27, "@");
  EXPECT_EQ(found, strokes) << output;
  // Each bolt by the end of its shoulder on the runner stripper plate's lower face (the A plate's
  // top, 50.5): its head's face 130 lower at -79.5, 100 (the stroke) under its seat's floor at
  // 0.5 + 20.
  for (const char* bolt : {"T1_PULLERBOLT_A.PRT  placed  at (97 38 50.5)", "T1_PULLERBOLT_A.PRT  placed  at (-97 38 50.5)",
                           "T1_PULLERBOLT_A.PRT  placed  at (-97 -38 50.5)", "T1_PULLERBOLT_A.PRT  placed  at (97 -38 50.5)"})
    EXPECT_NE(output.find(bolt), std::string::npos) << bolt << "\n" << output;
}

// The same base with the runner stripper plate's tapped holes drilled out to the bolts'
// shoulders: the shoulder's end bears on nothing and the thread stands free, so the check
// names each bolt's head and thread (a puller bolt holds by being screwed home, not by its
// head, which hangs the stroke below its seat).
TEST(MoldCheckSession, APullerBoltAInAHoleDrilledOutHoldsNothing) {
  testing_support::TempDir work;
  const std::string built = Session(std::string(kNewProject) +
                                        "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\n"
                                        "select 2016 400\nclick IDOK\ncheck-mold t1\nsave t1\n",
                                    work);
  std::string plate = work.ReadFile("t1_runner_str_plate.prt");
  const std::string tapped = "\"diameter\":\"d111\"";
  const size_t at = plate.find(tapped);
  ASSERT_NE(at, std::string::npos) << plate;
  plate.replace(at, tapped.size(), "\"diameter\":\"d111 + 2\"");
  // No longer tapped: the hole is its diameter.
  const std::string thread = "\"thread_diameter\":\"d111\"";
  const size_t threaded = plate.find(thread);
  ASSERT_NE(threaded, std::string::npos) << plate;
  plate.replace(threaded, thread.size(), "\"thread_diameter\":0");
  work.WriteFile("t1_runner_str_plate.prt", plate);
  // (A new session reads the record the project was begun with: the plates' own findings
  // against it are not this test's.)
  const std::vector<std::string> findings = MoldBaseFindings(Session("start\nopen t1.asm\ncheck-mold t1\n", work));
  size_t heads = 0, threads = 0;
  for (const std::string& line : findings) {
    if (line.rfind("T1_PULLERBOLT_A", 0) != 0) continue;
    heads += line.find("its head of 18 bears on no face") != std::string::npos;
    threads += line.find("its thread of 10 at z 50.5 .. 66.5 engages no tapped hole: it stands free in "
                         "T1_RUNNER_STR_PLATE") != std::string::npos;
  }
  EXPECT_EQ(heads, 4u) << testing::PrintToString(findings);
  EXPECT_EQ(threads, 4u) << testing::PrintToString(findings);
  // As built, the bolt length the base keeps from the sample base (90) opens its A plate of 50 by
  // the sample's stroke of 60: the mold is consistent.
  EXPECT_EQ(MoldBaseFindings(built), std::vector<std::string>{"consistent"}) << built;
}

// An insert screw's counterbore in the A plate with no screw in it holds no part: the insert
// the screw would hold, standing at the hole's end in the plate's pocket, does not fill it.
// (The host's own edits take the counterbore with the screw; a project whose screw and washer
// were suppressed outside them keeps it.)
TEST(MoldCheckSession, AnInsertScrewsCounterboreWithoutItsScrewHoldsNoPart) {
  testing_support::TempDir work;
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  Session(example.str() + "save scd\n", work);
  nlohmann::json screws = nlohmann::json::parse(work.ReadFile("scd_cav_screw.asm"));
  size_t suppressed = 0;
  for (nlohmann::json& feature : screws["features"])
    if (feature.contains("component") && suppressed < 2 &&
        (feature["component"]["model"] == "scd_screw_m10x25.prt" || suppressed == 1)) {
      feature["status"] = "suppressed";  // the first insert screw and its spring washer
      ++suppressed;
    }
  ASSERT_EQ(suppressed, 2u);
  work.WriteFile("scd_cav_screw.asm", screws.dump(1));
  std::vector<std::string> findings = StepLines(Session("start\nopen scd.asm\ncheck-mold scd\n", work), "check-mold");
  // (The three washers left lie in their counterbores, narrower than them: no clash.)
  // The counterbore in the A plate and the tapped hole in the insert, both the screw's.
  ASSERT_EQ(findings.size(), 2u) << testing::PrintToString(findings);
  EXPECT_NE(findings[0].find("SCD_A_PLATE: feature "), std::string::npos) << findings[0];
  EXPECT_NE(findings[0].find(" (SHD_HOLE): a hole of 11 across holds no part, at x 60, y 80 along z 0 .. 50"),
            std::string::npos)
      << findings[0];
  EXPECT_EQ(findings[1],
            "SCD_CV_INSERT at (0, 0, 0): feature 170 (THREAD_HOLE): a hole of 8.5 across holds no part, at x 60, y 80 "
            "along z 4.45 .. 30");
}

// A HASCO hot-runner base: the B plate's pocket floor that the record's depth leaves on HASCO's
// types (the A plate has no sprue bore on a hot runner's base, where the bushing ends in the
// hot-runner plate), and the A and B plates of the LKM sample's 50 and 60, which the dialog keeps
// when the supplier changes and HASCO does not make.
TEST(MoldCheckSession, AHascoHotRunnerBaseShowsOnlyThePocketFloorOfItsType) {
  testing_support::TempDir work;
  const std::string output = Session(std::string(kNewProject) +
                                         "run MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\n"
                                         "select 2015 350\nselect 2016 400\nselect 2017 HBI型\nclick IDOK\n"
                                         "check-mold t1\n",
                                     work);
  const char* const hasco = "which HASCO does not make for the width 350 (its thicknesses: 17, 22, 27, 36, 46, 56, 66, "
                            "76, 96, 116, 136, 156)";
  EXPECT_EQ(MoldBaseFindings(output),
            (std::vector<std::string>{
                "T1_B_PLATE: feature 13 (POCKET) 57 deep from the plate's top leaves a floor of 3, less than 5",
                std::string("T1_A_PLATE: 50 thick, ") + hasco, std::string("T1_B_PLATE: 60 thick, ") + hasco}))
      << output;
}

}  // namespace
}  // namespace mold_check_session_test
