// The mold check of placed ejectors and lifters, as a designer runs it: ejectors of each kind
// placed in the core of a built mold base (the sample base, a pin-point base of 350 x 400 and a
// HASCO hot-runner base), then the check of the top assembly; a mold base rebuilt under
// ejectors and pillars placed before, which they follow; and the
// lifters example, a type A lifter and ejectors in a pin-point base of 350 x 400.
//
// The check's findings on the mold base itself (its plates and standard parts) are the mold
// base's own: these tests judge the placed families' findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "apps/example_session.h"

namespace placed_ejection_check_session_test {
namespace {

const char* const kNewProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";
const char* const kPinPoint350By400 =
    "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n";
// The sample base rebuilt at 350 x 400, of its own type and gate.
const char* const kSample350By400 = "run MoldBaseDF\nselect 2015 350\nselect 2016 400\nclick IDOK\n";
const char* const kHasco =
    "run MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\nselect 2016 400\n"
    "select 2017 HBI型\nclick IDOK\n";

// Round pins at the four points of EJ_PNT1, shoulder pins at EJ_PNT2, flat pins at EJ_PNT3 and
// sleeves with their core pins at EJ_PNT4, one part a point, in the core's window.
const char* const kEjectors =
    "run NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\n"
    "check 3126 off\nclick 1\n"
    "click 2965\npick point PNT5\npick cancel\nselect 2456 LKM\ncheck 2461\nselect 2458 2.5x4\nclick 1\n"
    "click 2965\npick point PNT7\npick cancel\nselect 2456 HASCO\ncheck 2462\nselect 2458 6x1.5\nclick 1\n"
    "click 2965\npick point PNT9\npick cancel\ncheck 2463\nselect 2458 5x2.5\nclick 1\nclick 2\n"
    "check-mold t1\n";
// A type A lifter (α 8) at the lifter insert's forming quilt, cut into the plates. Its
// T-block, standing on the ejector plate up through the retainer plate, and its guide blocks
// of 25 fit the room of each base up to the plate over the space blocks.
const char* const kLifter =
    "run NewLifterA\nset 2846 8\nset 2847 95\ncheck 3008\ncheck 3009\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\n";

// The lifter with guide blocks 15 high, the designer's choice for a low ejector space: its
// T-block's slot is no deeper than the T-block screw's end allows.
const char* const kLifterWithLowGuideBlocks =
    "run NewLifterA\ncheck 3008\ncheck 3009\nset 2846 8\nset 2847 95\nset 2852 15\nset 2859 15\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\n";

// The lines the check printed.
std::vector<std::string> CheckLines(const std::string& output) {
  std::vector<std::string> lines;
  const size_t at = output.rfind("\ncheck-mold:\n");
  if (at == std::string::npos) return lines;
  for (size_t line = output.find('\n', at + 1) + 1;
       line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
    const size_t end = output.find('\n', line);
    if (output[line] != '[') lines.push_back(output.substr(line + 2, end - line - 2));  // not a journal line
    line = end + 1;
  }
  return lines;
}

// The lines of the clash list that begins at `at` (a "clashes of ..." heading).
std::vector<std::string> ClashLines(const std::string& output, size_t at) {
  std::vector<std::string> lines;
  for (size_t line = output.find('\n', at) + 1; line != 0 && output.compare(line, 2, "  ") == 0;
       line = output.find('\n', line) + 1)
    lines.push_back(output.substr(line + 2, output.find('\n', line) - line - 2));
  return lines;
}

// The clashes that name one of the parts whose model names begin with `prefix` followed by one
// of the given names: a lifter's members and screws, the support pillar and its screw, the limit
// pin and its screw, and the spring guide rod against the ejector plates it has no hole in.
std::vector<std::string> ClashesOfThePlacedParts(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  const auto names = [&](const std::string& line, const std::string& part) {
    return line.find(prefix + part) != std::string::npos;
  };
  for (const std::string& line : lines) {
    bool named = names(line, "_SPRING_GP.PRT") && (names(line, "_EP.PRT") || names(line, "_ERP.PRT"));
    for (const char* part : {"_LIFTER_", "_SCREW_TB", "_SCREW_GB", "_SCREW_SLB", "_SRB", "_SCREW_M10X30.PRT",
                             "_LIMITED_PIN.PRT", "_SCREW_LIMPIN.PRT"})
      named = named || names(line, part);
    if (named) found.push_back(line);
  }
  return found;
}

// The findings on ejectors (those naming a part of an ejector kind), and with them on lifters.
std::vector<std::string> EjectorFindings(const std::vector<std::string>& lines, bool lifters = false) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    for (const char* kind : {"ejector pin)", "ejector sleeve)", "sleeve core pin)", "(lifter "})
      if (line.find(kind) != std::string::npos && (lifters || std::string(kind) != "(lifter ")) {
        found.push_back(line);
        break;
      }
  return found;
}

TEST(PlacedEjectionCheck, EjectorsOfEveryKindAndALifterStandRightOnEachBase) {
  const struct {
    const char* base;
    const char* rebuild;
    // The clashes the designer resolves: the T-block up through the retainer plate where the
    // plates' screw stands beside the lifter.
    std::vector<std::string> clashes;
  } cases[] = {{"the sample base",
                "",
                {"T1_SCREW_EP.PRT (48/402) and T1_LIFTER_TB_01.PRT (54/102/101): 78.616 mm3 at (58.0 -33.5 -115.0) "
                 ".. (60.0 -26.5 -107.0)"}},
               {"a pin-point base of 350 x 400", kPinPoint350By400, {}},
               {"a HASCO base", kHasco, {}}};
  for (const auto& c : cases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string script =
        std::string(kNewProject) + c.rebuild + "open t1_core.asm\n" + kLifter + kEjectors + "clashes T1_CORE\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << c.base << "\n" << output;
    for (const char* part : {"T1_EJP4_4.PRT", "T1_EJPSH2_5_1.PRT", "T1_FLATEJP8_1.PRT", "T1_SLPIN2_5_1.PRT"})
      EXPECT_NE(output.find(std::string("to ") + part), std::string::npos) << c.base << ": " << part << "\n" << output;
    const std::vector<std::string> lines = CheckLines(output);
    ASSERT_FALSE(lines.empty()) << c.base << "\n" << output;
    EXPECT_NE(output.find("[model] assembled T1_LIFTER_01.ASM into T1_LIFTER.ASM"), std::string::npos) << c.base;
    const size_t clashes = output.rfind("clashes of T1_CORE.ASM");
    ASSERT_NE(clashes, std::string::npos) << c.base << "\n" << output;
    EXPECT_EQ(ClashesOfThePlacedParts(ClashLines(output, clashes), "T1"), c.clashes) << c.base;
    EXPECT_EQ(EjectorFindings(lines, true), std::vector<std::string>{}) << c.base;
  }
}

// A type B lifter (α 6, its slide-block screw M 10) at the lifter insert's forming quilt, cut
// into the plates, on the sample base and on a pin-point base of 350 x 400: the check finds
// nothing wrong with it, and no member or screw of it clashes with anything of the core.
TEST(PlacedEjectionCheck, ATypeBLifterStandsRightOnEachBase) {
  for (const auto& [base, rebuild] : {std::pair<const char*, const char*>{"the sample base", ""},
                                      {"a pin-point base of 350 x 400", kPinPoint350By400}}) {
    testing_support::TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        std::string(kNewProject) + rebuild +
            "open t1_core.asm\nrun NewLifterB\nset 2871 6\nselect 2407 10\ncheck 3008\ncheck 3200\nclick 1\n"
            "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\ncheck-mold t1\nclashes T1_CORE\n",
        work, &status);
    ASSERT_EQ(status, 0) << base << "\n" << output;
    EXPECT_NE(output.find("[model] assembled T1_LIFTER_01.ASM into T1_LIFTER.ASM"), std::string::npos) << base;
    EXPECT_EQ(output.find("the quilt cut misses the solid"), std::string::npos) << base << "\n" << output;
    const std::vector<std::string> lines = CheckLines(output);
    ASSERT_FALSE(lines.empty()) << base << "\n" << output;
    EXPECT_EQ(EjectorFindings(lines, true), std::vector<std::string>{}) << base;
    const size_t clashes = output.rfind("clashes of T1_CORE.ASM");
    ASSERT_NE(clashes, std::string::npos) << base << "\n" << output;
    EXPECT_EQ(ClashesOfThePlacedParts(ClashLines(output, clashes), "T1"), std::vector<std::string>{})
        << base << "\n" << output.substr(clashes);
  }
}

// A lifter whose T-block (typed 50 high) is taller than the room from the ejector plate up to
// the plate over the space blocks (44 on the HASCO base), its guide blocks (typed 60 high)
// over it reaching out of that plate: the check names the block and both guide blocks.
TEST(PlacedEjectionCheck, LifterBlocksTallerThanTheirRoomAreNamed) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kNewProject) + kHasco +
          "open t1_core.asm\nrun NewLifterA\nset 2846 8\nset 2847 95\ncheck 3008\ncheck 3009\nset 2852 50\n"
          "set 2859 60\nclick 1\npick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\ncheck-mold t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::string> found = EjectorFindings(CheckLines(output), true);
  ASSERT_EQ(found.size(), 3u) << output;
  for (const char* part : {"T1_LIFTER_GB1_01 at (", "T1_LIFTER_GB2_01 at (", "T1_LIFTER_TB_01 at ("}) {
    bool named = false;
    for (const std::string& line : found) named = named || line.rfind(part, 0) == 0;
    EXPECT_TRUE(named) << part << "\n" << output;
  }
}

// A mold base rebuilt to other sizes under ejectors and support pillars placed before: the
// stack moves and the parts follow it. Each ejector's head stays on the ejector retainer plate
// and its length grows with the distance from its point down to it; the holes it cut follow it
// through the plates, and the pillars' screws their counterbores in the thicker bottom clamp
// plate. The models are saved and the check judges the mold as saved.
TEST(PlacedEjectionCheck, EjectorsAndPillarsFollowARebuildOfTheStack) {
  const char* const kPillars = "run NewPillar\nselect 2537 30\nclick 1\npick point SPP1 50\nclick 2\n";
  const struct {
    const char* size;
    double growth;  // how much further ADTM1 lies from the core's points
  } cases[] = {{"300 350", 5}, {"350 400", 15}};
  for (const auto& c : cases) {
    const std::string size(c.size);
    testing_support::TempDir work;
    int status = 0;
    const std::string script = std::string(kNewProject) + "open t1_core.asm\n" + kPillars + kEjectors +
                               "dimensions T1_EJP4_1\nopen t1.asm\nrun MoldBaseDF\nselect 2015 " +
                               size.substr(0, 3) + "\nselect 2016 " + size.substr(4) +
                               "\nclick IDOK\nsave\ndimensions T1_EJP4_1\ncheck-mold t1\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << size << "\n" << output;
    // The round pin's length before and after the rebuild.
    std::vector<double> lengths;
    for (size_t at = output.find("dimensions of T1_EJP4_1.PRT"); at != std::string::npos;
         at = output.find("dimensions of T1_EJP4_1.PRT", at + 1)) {
      const size_t d4 = output.find("\n  d4 = ", at);
      ASSERT_NE(d4, std::string::npos) << output;
      lengths.push_back(std::stod(output.substr(d4 + 8)));
    }
    ASSERT_EQ(lengths.size(), 2u) << output;
    EXPECT_DOUBLE_EQ(lengths[1], lengths[0] + c.growth) << size;
    EXPECT_EQ(output.find("regeneration: component"), std::string::npos) << size << "\n" << output;
    const std::vector<std::string> lines = CheckLines(output);
    ASSERT_FALSE(lines.empty()) << size << "\n" << output;
    std::vector<std::string> found = EjectorFindings(lines);
    for (const std::string& line : lines)
      if (line.find("support pillar") != std::string::npos ||
          (line.find("T1_SCREW_M10X30") != std::string::npos && line.find("T1_BOTTOM_PLATE") != std::string::npos))
        found.push_back(line);
    EXPECT_EQ(found, std::vector<std::string>{}) << size << "\n" << output;
  }
}

// Support pillars placed on one base and the base rebuilt to another whose bottom clamp plate is
// thinner or thicker: each pillar's screw keeps the standard length its name and size say (no
// stretch), and the check names it where the rebuild leaves it reaching past the pillar's
// threaded hole (its bottom clamp plate 35 thick on 400 x 450, 25 on the sample's 250 x 300) or
// short of the thread it needs (25 to 35); `clashes` names the long ones in their pillars.
TEST(PlacedEjectionCheck, APillarScrewKeepsItsStandardLengthAndTheCheckNamesItLongOrShortAfterARebuild) {
  struct Case {
    const char* placed_on;  // width and length
    const char* rebuilt_to;
    const char* screw;
    const char* finding;
    bool clashes;
  };
  const Case cases[] = {
      {"400 450", "250 300", "T1_SCREW_M10X40", "reaches 25 into T1_SRB30, past its threaded hole (20 deep)", true},
      {"250 300", "400 450", "T1_SCREW_M10X30", "reaches 5 into T1_SRB30, short of the 6 its thread needs", false},
  };
  const auto base = [](const std::string& size) {
    return "open t1.asm\nrun MoldBaseDF\nselect 2015 " + size.substr(0, 3) + "\nselect 2016 " + size.substr(4) +
           "\nclick IDOK\n";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placed_on);
    testing_support::TempDir work;
    int status = 0;
    const std::string dimensions = std::string("dimensions ") + c.screw + "\n";
    const std::string script = std::string(kNewProject) + (c.placed_on == std::string("250 300") ? "" : base(c.placed_on)) +
                               "open t1_core.asm\nrun NewPillar\nselect 2537 30\nclick 1\npick point SPP1 50\nclick 2\n" +
                               dimensions + base(c.rebuilt_to) + dimensions + "check-mold t1\nclashes t1\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << output;
    const std::string heading = std::string("dimensions of ") + c.screw + ".PRT";
    const size_t placed = output.find(heading);
    const size_t rebuilt = output.find(heading, placed + 1);
    ASSERT_NE(rebuilt, std::string::npos) << output;
    const std::string length = std::string("\n  d3 = ") + (std::string(c.screw).substr(13)) + "\n";
    EXPECT_NE(output.find(length, placed), std::string::npos) << output;
    EXPECT_NE(output.find(length, rebuilt), std::string::npos) << output.substr(rebuilt);
    const std::vector<std::string> lines = CheckLines(output);
    int named = 0;
    for (const std::string& line : lines)
      named += line.find(std::string(c.screw) + " at (") == 0 && line.find(c.finding) != std::string::npos;
    EXPECT_EQ(named, 4) << output;
    EXPECT_EQ(testing_support::ClashesNaming(testing_support::ClashPairs(output, "T1.ASM"), "_SRB30.PRT").empty(),
              !c.clashes)
        << output;
  }
}

// The findings of the check printed at `at` ("check-mold:" heading) on ejectors and lifters.
std::vector<std::string> LifterFindingsAt(const std::string& output, size_t at) {
  std::vector<std::string> found;
  for (size_t line = output.find('\n', at) + 1; line != 0 && output.compare(line, 2, "  ") == 0;
       line = output.find('\n', line) + 1) {
    const std::string text = output.substr(line + 2, output.find('\n', line) - line - 2);
    if (text.find("(lifter ") != std::string::npos || text.find("support pillar") != std::string::npos)
      found.push_back(text);
  }
  return found;
}

// A lifter and a support pillar placed on the sample base, then the base rebuilt to 350 x 400:
// its plates thicker and its space blocks higher (80 to 100). The lifter stands where its
// references put it, on the ejector plate at the faces picked on the lifter insert (its
// constraints name them below the core's lifter host), and keeps the heights the lifter
// command wrote: the check names its guide blocks, which no longer hang from the plate over
// the higher space blocks. Built again from its own window (the command reads the new stack),
// its guide blocks hang from that plate, its body reaches the pocket's floor, its screw holds
// its T-block from the thicker ejector plate and its cuts follow it once the mold is
// regenerated; the pillar reaches up to
// the plate over the space blocks through its clearance holes. The core is saved, its lifter
// host with it.
TEST(PlacedEjectionCheck, ALifterKeepsItsHeightsThroughARebuildUntilItIsBuiltAgain) {
  testing_support::TempDir work;
  int status = 0;
  const std::string script = std::string(kNewProject) + "open t1_core.asm\n" + kLifter +
                             "run NewPillar\nselect 2537 30\nclick 1\npick point SPP1 50\nclick 2\nclashes T1_CORE\n"
                             "dimensions T1_LIFTER_01.ASM\nopen t1.asm\n" + kSample350By400 +
                             "save T1_CORE\ndimensions T1_LIFTER_01.ASM\ndimensions T1_SRB30\ncheck-mold t1\n"
                             "open t1_lifter_01.asm\nrun NewLifterA\nclick 1\nopen t1.asm\nregenerate\n"
                             "dimensions T1_LIFTER_01.ASM\ndimensions T1_SCREW_TB01\ncheck-mold t1\nclashes T1_CORE\n";
  const std::string output = testing_support::RunSession(script, work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("regeneration: component"), std::string::npos) << output;
  // The lifter's height from the ejector plate up to the plate over the space blocks: 55 on the
  // sample base, kept through the rebuild, 70 once it is built again on 350 x 400.
  const size_t first = output.find("dimensions of T1_LIFTER_01.ASM");
  const size_t kept = output.find("dimensions of T1_LIFTER_01.ASM", first + 1);
  const size_t again = output.find("dimensions of T1_LIFTER_01.ASM", kept + 1);
  ASSERT_NE(again, std::string::npos) << output;
  const auto d0 = [&](size_t at) { return std::stod(output.substr(output.find("\n  d0 = ", at) + 8)); };
  EXPECT_DOUBLE_EQ(d0(first), 55) << output;
  EXPECT_DOUBLE_EQ(d0(kept), 55) << output;
  EXPECT_DOUBLE_EQ(d0(again), 70) << output;
  EXPECT_NE(output.find("\n  d1 = 100\n", output.find("dimensions of T1_SRB30.PRT")), std::string::npos) << output;
  // The ejector plate grows from 20 to 25: the T-block screw, from under it into the T-block,
  // grows from 25 to 30 long (its d31 follows its length LL) and stands in its threaded hole.
  EXPECT_NE(output.find("\n  d31 = 30\n", output.find("dimensions of T1_SCREW_TB01.PRT")), std::string::npos)
      << output;
  // Its constraints name the host's plane and the insert's faces below the host.
  std::ifstream file(work.path() + "/t1_lifter.asm");
  const std::string host((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const char* reference : {"\"ADTM2\"", "\"101:LIFTER_RIGHT_FACE\"", "\"101:LIFTER_FRONT_EDGE\""})
    EXPECT_NE(host.find(reference), std::string::npos) << reference;
  // After the rebuild the check names the guide blocks and the body, whose head its kept length
  // leaves 15 short of the pocket's floor on the ejector plate lowered by the taller stack (the
  // space blocks 100 for 80, less the thicker ejector plate), and nothing else of the lifter or
  // the pillar; once the lifter is built again, nothing.
  const size_t rebuilt = output.find("\ncheck-mold:\n");
  const size_t built = output.find("\ncheck-mold:\n", rebuilt + 1);
  ASSERT_NE(built, std::string::npos) << output;
  const std::vector<std::string> named = LifterFindingsAt(output, rebuilt + 1);
  const std::string head = "T1_LIFTER_01 at (30, -20, -111.66) (lifter body): its head at -45, 15 short of the pocket "
                           "floor at -30 (POCKETDPB) where its lifter insert stands";
  EXPECT_NE(std::find(named.begin(), named.end(), head), named.end()) << output;
  for (const std::string& line : named)
    if (line != head) { EXPECT_NE(line.find("(lifter guide block)"), std::string::npos) << line; }
  EXPECT_EQ(LifterFindingsAt(output, built + 1), std::vector<std::string>{}) << output;
  // Before the rebuild and once the lifter is built again, every member of the lifter stands in
  // the material removed for it: the body in the T-block's slot and between the guide blocks,
  // the guide blocks clear of the T-block (up in the plate over the space blocks where the
  // ejector space is too low for both), the guide-block screw in its counterbored hole, the
  // T-block screw in its threaded hole. The round pillars, at the template's four pillar points,
  // pass the ejector plates in their clearance holes, each with its screw in the threaded hole
  // of its foot; the limit pin's screw stands in the retainer plate's counterbore and the pin's
  // thread, and the spring guide rod reaches into no ejector plate. On the sample base the
  // T-block, up through the retainer plate, meets the plates' screw beside it, which the
  // designer moves (the screws of 350 x 400 stand further out).
  const size_t before_rebuild = output.find("clashes of T1_CORE.ASM");
  const size_t clashes = output.find("clashes of T1_CORE.ASM", before_rebuild + 1);
  ASSERT_NE(clashes, std::string::npos) << output;
  EXPECT_EQ(ClashesOfThePlacedParts(ClashLines(output, before_rebuild), "T1"),
            std::vector<std::string>{"T1_SCREW_EP.PRT (48/402) and T1_LIFTER_TB_01.PRT (54/102/101): 78.616 mm3 at "
                                     "(58.0 -33.5 -115.0) .. (60.0 -26.5 -107.0)"})
      << output.substr(before_rebuild);
  EXPECT_EQ(ClashesOfThePlacedParts(ClashLines(output, clashes), "T1"), std::vector<std::string>{})
      << output.substr(clashes);
}

// A project saved before the host kept an outside reference's context: its lifter's
// constraints name the plane and faces by their whole path from the core's window, where they
// were picked ("54/101:LIFTER_RIGHT_FACE"), not from the lifter host the lifter stands in. A
// later session rebuilds the base at 350 x 400: the regeneration writes those references from
// the lifter host (the core leads to it alone), so the lifter stands where they put it, and the
// saved project keeps the new form.
TEST(PlacedEjectionCheck, AnOldProjectsLifterStandsOnItsReferencesAfterARebuild) {
  testing_support::TempDir work;
  int status = 0;
  std::string output = testing_support::RunSession(std::string(kNewProject) + "open t1_core.asm\n" + kLifter +
                                                       "save t1\n",
                                                   work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::string file = work.path() + "/t1_lifter.asm";
  const auto read = [&file] {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::string host = read();
  const std::pair<const char*, const char*> old_form[] = {{"\"ADTM2\"", "\"54:ADTM2\""},
                                                          {"\"101:LIFTER_RIGHT_FACE\"", "\"54/101:LIFTER_RIGHT_FACE\""},
                                                          {"\"101:LIFTER_FRONT_EDGE\"", "\"54/101:LIFTER_FRONT_EDGE\""}};
  for (const auto& [now, before] : old_form) {
    const size_t at = host.find(std::string("\"asm_ref\": ") + now);
    ASSERT_NE(at, std::string::npos) << now << "\n" << host;
    host.replace(at + 11, std::string(now).size(), before);
  }
  std::ofstream(file) << host;

  output = testing_support::RunSession("start\nopen t1.asm\n" + std::string(kSample350By400) +
                                           "save T1_CORE\ndimensions T1_LIFTER_01.ASM\ncheck-mold t1\n",
                                       work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("regeneration: component"), std::string::npos) << output;
  for (const auto& [now, before] : old_form)
    EXPECT_NE(output.find(std::string("the reference ") + before + " of a constraint of T1_LIFTER_01.ASM in "
                          "T1_LIFTER.ASM was recorded from T1_CORE.ASM; it is now " + now),
              std::string::npos)
        << now << "\n" << output;
  // The lifter stands where its references put it, its block on the ejector plate: the check
  // names nothing of it but the guide blocks its kept heights leave short of the plate over
  // the higher space blocks, and its body's head short of the pocket's floor.
  const std::vector<std::string> lines = CheckLines(output);
  ASSERT_FALSE(lines.empty()) << output;
  for (const std::string& line : EjectorFindings(lines, true))
    EXPECT_TRUE(line.find("(lifter guide block)") != std::string::npos ||
                line.find("(lifter body): its head at -45, 15 short of the pocket floor") != std::string::npos)
        << line;
  host = read();
  for (const auto& [now, before] : old_form) {
    EXPECT_NE(host.find(std::string("\"asm_ref\": ") + now), std::string::npos) << now << "\n" << host;
    EXPECT_EQ(host.find(before), std::string::npos) << before << "\n" << host;
  }
}

// Ejectors of every kind placed on the sample base, then the base rebuilt to type BI, which adds
// a support plate under the B plate and a stripper plate over it: both now lie in the ejectors'
// way, and the ejectors' cuts are made in them as in the plates they cut before.
TEST(PlacedEjectionCheck, APlateTheRebuildAddsGetsTheEjectorsHoles) {
  testing_support::TempDir work;
  int status = 0;
  const std::string script = std::string(kNewProject) + "open t1_core.asm\n" + kEjectors +
                             "open t1.asm\nrun MoldBaseDF\nselect 2017 BI型\nclick IDOK\ncheck-mold t1\n";
  const std::string output = testing_support::RunSession(script, work, &status);
  ASSERT_EQ(status, 0) << output;
  for (const char* plate : {"now cuts T1_SUPPORT_PLATE.PRT", "now cuts T1_STRIPPER_PLATE.PRT"})
    EXPECT_NE(output.find(plate), std::string::npos) << plate << "\n" << output;
  const std::vector<std::string> lines = CheckLines(output);
  ASSERT_FALSE(lines.empty()) << output;
  EXPECT_EQ(EjectorFindings(lines), std::vector<std::string>{}) << output;
}

// A support plate that a change of type (CI to AI) adds under the B plate is cut where the parts
// placed before cross it, as it would have been had it stood there when they were placed: the
// ejectors, a type A lifter (its body, guide blocks and their screw, by the quilt its group
// handed to the B plate) and a guide set of the user library on the A plate's parting face,
// whose pin reaches down through the B plate (by its quilt cut). A project changed to that type
// and back, saved and opened again in another session, gets the same cuts when it is changed
// again: the plate added again is read afresh from its template, its features with ids the
// cuts made in the plate added before had.
TEST(PlacedEjectionCheck, APlateAChangeOfTypeAddsIsCutForEveryPartPlacedBefore) {
  const std::string library =
      "open t1.asm\ndatum-axis t1_a_plate GS_AXIS 0 -120 0 on TOP\n"
      "run UserLibComp\nselect 3064 Library/Sets\nmouse left 1749 254\nselect 3063 实例\nselect 3091 S20\n"
      "check 3009 on\nclick 1\npick surface TOP 46/41/50\npick axis GS_AXIS 46/41/50\n";
  const std::string to_ai = "open t1.asm\nrun MoldBaseDF\nselect 2017 AI型\nclick IDOK\ncheck-mold t1\nclashes t1\n";
  const std::string placed = std::string(kNewProject) + "open t1_core.asm\n" + kEjectors + kLifterWithLowGuideBlocks +
                             library;
  for (const bool reopened : {false, true}) {
    testing_support::TempDir work;
    int status = 0;
    std::string output;
    if (reopened) {
      output = testing_support::RunSession(placed + "open t1.asm\nrun MoldBaseDF\nselect 2017 AI型\nclick IDOK\n"
                                           "open t1.asm\nrun MoldBaseDF\nselect 2017 CI型\nclick IDOK\n"
                                           "save t1\nsave t1_moldbase\n",
                                           work, &status);
      ASSERT_EQ(status, 0) << output;
      output = testing_support::RunSession("start\nopen t1_moldbase.asm\nopen t1.asm\n" + to_ai, work, &status);
    } else {
      output = testing_support::RunSession(placed + to_ai, work, &status);
    }
    ASSERT_EQ(status, 0) << output;
    const size_t rebuilt = output.rfind("\ncheck-mold:\n");
    ASSERT_NE(rebuilt, std::string::npos) << output;
    for (const char* cut : {"now cuts T1_SUPPORT_PLATE.PRT", "is placed in T1_SUPPORT_PLATE.PRT too"})
      EXPECT_NE(output.find(cut), std::string::npos) << reopened << ": " << cut << "\n" << output;
    std::vector<std::string> named;
    for (const std::string& line : CheckLines(output))
      if (line.find("T1_SUPPORT_PLATE") != std::string::npos) named.push_back(line);
    EXPECT_EQ(named, std::vector<std::string>{}) << reopened << "\n" << output.substr(rebuilt);
    EXPECT_EQ(testing_support::ClashesNaming(testing_support::ClashPairs(output, "T1.ASM"), "_SUPPORT_PLATE.PRT"), "")
        << reopened << "\n" << output.substr(rebuilt);
  }
}

// The lifter with guide blocks 15 high on the sample base: its body's foot stands in the
// T-block's slot clear of the T-block screw's end under it.
TEST(PlacedEjectionCheck, ALiftersBodyStandsClearOfItsTBlockScrew) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kNewProject) + "open t1_core.asm\n" + kLifterWithLowGuideBlocks + "clashes t1\n", work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(testing_support::ClashesNaming(testing_support::ClashPairs(output, "T1.ASM"), "_SCREW_TB01.PRT"), "")
      << output;
}

// The lifters example: the T-block on the retainer plate, the inclined body through the B
// plate, the guide blocks apart under the plate over the space blocks, the T-block's screw out
// of the ejector plate, and the ejectors beside the lifter. The clashes of the whole mold name no
// member of the lifter, no screw of its, nor the limit pin with its screw.
TEST(PlacedEjectionCheck, TheLiftersExampleLeavesItsLifterAndEjectorsInTheirPlates) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("lifters", work);
  EXPECT_NE(output.find("[model] assembled EJD_LIFTER_01.ASM into EJD_LIFTER.ASM"), std::string::npos) << output;
  // Every cut of the lifter removes material from the plate it is asked of.
  EXPECT_EQ(output.find("the quilt cut misses the solid"), std::string::npos) << output;
  const std::vector<std::string> lines = CheckLines(output);
  ASSERT_FALSE(lines.empty()) << output;
  EXPECT_EQ(EjectorFindings(lines, true), std::vector<std::string>{}) << output;
  const size_t clashes = output.rfind("clashes of EJD.ASM");
  ASSERT_NE(clashes, std::string::npos) << output;
  EXPECT_EQ(ClashesOfThePlacedParts(ClashLines(output, clashes), "EJD"), std::vector<std::string>{})
      << output.substr(clashes);
  EXPECT_TRUE(work.Exists("lifter_a.svg"));
  // The eyebolts in their holes of the 350-wide plates and the safety strap clear of them
  // clash with nothing of the mold (the reference bodies aside).
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output, "EJD.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"EYEBLOT", "SAFETY_STRAP", "SCREW_SMP"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << part;
}

}  // namespace
}  // namespace placed_ejection_check_session_test
