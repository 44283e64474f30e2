// The return springs as the templates give a mold base and as a designer gives them: the mold
// built and rebuilt, the return-spring dialog driven on a built project, the mold regenerated,
// then the mold check and the clash check. The springs stand on the retainer plate as long as
// their free length less their preload, up into their bores in the plate over the space
// blocks, and the guide rod stops the plates at the stroke; the check names a spring the
// plates' travel compresses past its limit, and one the designer ticked that the mold leaves
// out where it has no room, with why (not the templates' own, which core_else leaves out
// likewise).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace return_springs_session_test {

namespace {

// The dialog's steps: a spring of the catalogue on the return pins and on the guide rod, its
// preload and the ejection stroke, OK.
std::string ReturnSprings(const std::string& supplier, const std::string& series, const std::string& diameter,
                          const std::string& length, const std::string& preload, const std::string& stroke) {
  return "open t1_core.asm\nrun NewRTSpring\nselect 2572 " + supplier + "\nselect 2574 " + series + "\nselect 2458 " +
         diameter + "\nselect 2539 " + length + "\nset 2582 " + preload + "\nset 2584 " + stroke +
         "\ncheck 2591 on\ncheck 2592 on\nclick 1\nopen t1.asm\nregenerate\n";
}

std::string Session(const std::string& script) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("OK was refused"), std::string::npos) << output;
  return output;
}

// The component lines of each `components T1_CORE_ELSE` step, in the session's order.
std::vector<std::vector<std::string>> CoreElseComponents(const std::string& output) {
  std::vector<std::vector<std::string>> steps;
  const std::string heading = "\ncomponents of T1_CORE_ELSE.ASM:\n";
  for (size_t at = output.find(heading); at != std::string::npos; at = output.find(heading, at + 1)) {
    steps.emplace_back();
    for (size_t line = at + heading.size(); line < output.size() && output.compare(line, 2, "  ") == 0;) {
      const size_t end = output.find('\n', line);
      const std::string text = output.substr(line, end - line);
      if (text.compare(0, 4, "    ") != 0) steps.back().push_back(text.substr(2));  // not a constraint
      line = end == std::string::npos ? output.size() : end + 1;
    }
  }
  return steps;
}

// How many lines of the components step name that model placed with this text after it
// ("placed  at (48 106 -43)"), and how many suppressed.
int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// The base 200 x 250 of the sample with a B plate of 70: its return pins of 12, 48 across and
// 106 along from the middle, take the templates' spring, whose bore keeps 5.5 to the plates'
// ends and 3.25 to the guide pins' seats; the ejector space is 30 (the retainer plate's upper
// face at -100, the B plate's lower face at -70).
std::string Base200(const std::string& first) {
  const std::string b70 = testing_support::PlateSteps("", "70");
  if (!first.empty()) return testing_support::SampleBase("200", "250", "", "", b70);
  return "run MoldBaseDF\nselect 2015 200\nselect 2016 250\n" +
         testing_support::DesignerSteps(*testing_support::DesignedBaseFor("", "", "200", "250")) + b70 +
         "click IDOK\n";
}

TEST(ReturnSpringsSession, TheSpringsStandAtTheirLengthInTheirBoresThroughARebuildAndBack) {
  const std::string look = "open t1.asm\nregenerate\ncheck-mold t1\nclashes t1\ncomponents T1_CORE_ELSE\n";
  const std::string output =
      Session(Base200("first") + look + "dimensions T1_SPRING_RT1\ndimensions T1_SPRING_GP\n" +
              // The sample's own base, whose return pins of 15 the spring's bore does not clear.
              "run MoldBaseDF\nselect 2015 250\nselect 2016 300\nclick 2034\nset 3120 80\nset 3121 80\nset 3122 100\n"
              "set 3123 100\nclick IDOK\nclick IDOK\n" +
              look + Base200("") + look +
              // The designer takes the plates' stop away: the limit pin.
              "suppress T1_CORE_ELSE #101\ncheck-mold t1\n");
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 4u) << output;
  for (size_t n = 0; n < 3; ++n) EXPECT_EQ(checks[n], std::vector<std::string>{"consistent"}) << n << "\n" << output;
  // No spring stands in steel: each has its bore.
  size_t clean = 0;
  for (size_t at = output.find("\nclashes of T1.ASM ("); at != std::string::npos;
       at = output.find("\nclashes of T1.ASM (", at + 1))
    clean += output.compare(output.find('\n', at + 1) + 1, 13, "  no clashes\n") == 0;
  EXPECT_EQ(clean, 3u) << output;

  // Free 60, preload 3: 57 long from the retainer plate's upper face (-100) up to -43, 27 into
  // the B plate; the guide rod would hang from there down to the stroke of 20 over the plate,
  // but it stands in the middle of the ejector space, under the B plate's pocket, where the
  // mold leaves it out with its spring.
  EXPECT_NE(output.find("dimensions of T1_SPRING_RT1.PRT (regenerations: 0):\n  d0 = 60\n  d1 = 3\n  d2 = 25\n  d3 = "
                        "4\n  d4 = 6.25\n  d5 = 27\n  d6 = 57\n"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("dimensions of T1_SPRING_GP.PRT (regenerations: 0):\n  d0 = 11.5\n  d1 = 37\n"),
            std::string::npos)
      << output;
  const std::vector<std::vector<std::string>> parts = CoreElseComponents(output);
  ASSERT_EQ(parts.size(), 3u) << output;
  for (const char* at : {"(48 106 -43)", "(-48 106 -43)", "(-48 -106 -43)", "(48 -106 -43)"})
    EXPECT_EQ(Count(parts[0], std::string("T1_SPRING_RT1.PRT  placed  at ") + at), 1) << at << "\n" << output;
  EXPECT_EQ(Count(parts[0], "T1_SPRING_RT2.PRT (program_suppressed)"), 1) << output;
  EXPECT_EQ(Count(parts[0], "T1_SPRING_GP.PRT (program_suppressed)"), 1) << output;
  // On return pins of 15 the springs round them are left out.
  EXPECT_EQ(Count(parts[1], "T1_SPRING_RT1.PRT (program_suppressed)"), 4) << output;
  // Back on the base 200 x 250, every spring stands where it stood.
  EXPECT_EQ(parts[2], parts[0]) << output;

  // Without the limit pin the plates travel the whole space of 30: 57 less 30 is past the
  // light series' limit of 36 (0.40 of 60) and the spring's solid length; and the pin's screw,
  // left standing, has its thread in air.
  int compressed = 0;
  for (const std::string& f : checks[3]) {
    if (f.find("(return spring): SWL25x60 stands 57 long and 27 at the ejector plates' travel of 30, shorter than "
               "its limit length of 36 (60 free, less 40 %) and its solid length of 31.17") != std::string::npos)
      ++compressed;
    else if (f != "T1_SCREW_LIMPIN at (21.6, 25, -107): its thread of 8 at z -98 .. -96 holds in nothing: no steel "
                  "of another part round it")
      ADD_FAILURE() << f;
  }
  EXPECT_EQ(compressed, 4) << output;
}

// Why the mold leaves out a spring of a bore that size on the guide rod: no place in the return
// pins' rows at the plates' ends has room for it.
std::string Rod(const std::string& bore) {
  return "its bore of " + bore +
         " on the guide rod would find no place in the return pins' rows clear of the B plate's pocket, the plates' "
         "sides, the return pins' bores, the puller bolts, the eyebolts' holes and the ejector space's parts";
}


// The return-spring dialog's OK regenerates the springs and core_else alone: a spring of another
// length stands in the bore cut for the spring before, and the check names it as such (and, among
// the clashes it names, the spring in the plate's steel), until the designer regenerates the top
// assembly, which bores the plates for it; a rebuild to another base and back keeps it there.
TEST(ReturnSpringsSession, TheDialogsOKLeavesTheBoresToTheTopsRegeneration) {
  const std::string dialog =
      "open t1_core.asm\nrun NewRTSpring\nselect 2572 MISUMI\nselect 2574 SWL\nselect 2458 25\nselect 2539 65\n"
      "set 2582 3\nset 2584 20\ncheck 2591 on\ncheck 2592 on\nclick 1\n";
  const std::string look = "check-mold t1\ncomponents T1_CORE_ELSE\n";
  const std::string output =
      Session(Base200("first") + "check-mold t1\n" + dialog + look + "open t1.asm\nregenerate\n" + look +
              "run MoldBaseDF\nselect 2015 250\nselect 2016 300\nclick 2034\nset 3120 80\nset 3121 80\n"
              "set 3122 100\nset 3123 100\nclick IDOK\nclick IDOK\n" +
              Base200("") + "open t1.asm\nregenerate\n" + look);
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 4u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  // Free 65, preload 3: 62 long from the retainer plate's upper face at -100, 5 past the floor
  // of the bore cut for the spring of 60.
  const std::string rod = "T1_SPRING_RT2 (return spring): SWL25x65 left out of T1_CORE_ELSE: " + Rod("27");
  std::vector<std::string> older;
  for (const char* at : {"(48, 106, -38)", "(-48, 106, -38)", "(-48, -106, -38)", "(48, -106, -38)"})
    older.push_back(std::string("T1_SPRING_RT1 at ") + at +
                    " (return spring): SWL25x65 stands up to -38, its hole diameter 27, in a bore of 27 up to -43, "
                    "longer than its bore's floor: a bore older than its spring (the return-spring dialog "
                    "regenerates only the models it changed; the plates' bores and the springs' room follow at the "
                    "top assembly's regeneration)");
  older.push_back(rod);
  std::vector<std::string> named;
  size_t inSteel = 0;
  for (const std::string& line : checks[1])
    if (line.rfind("clash: T1_B_PLATE.PRT (47/46/64) and T1_SPRING_RT1.PRT", 0) == 0)
      ++inSteel;
    else
      named.push_back(line);
  EXPECT_EQ(named, older) << output;
  EXPECT_EQ(inSteel, 4u) << output;
  // The top regenerated, and again after a rebuild and back: the bores reach the springs' ends,
  // and no part clashes.
  EXPECT_EQ(checks[2], std::vector<std::string>{rod}) << output;
  EXPECT_EQ(checks[3], std::vector<std::string>{rod}) << output;
  const std::vector<std::vector<std::string>> parts = CoreElseComponents(output);
  ASSERT_EQ(parts.size(), 3u) << output;
  for (const char* at : {"(48 106 -38)", "(-48 106 -38)", "(-48 -106 -38)", "(48 -106 -38)"})
    EXPECT_EQ(Count(parts[1], std::string("T1_SPRING_RT1.PRT  placed  at ") + at), 1) << at << "\n" << output;
  EXPECT_EQ(parts[2], parts[1]) << output;
}

TEST(ReturnSpringsSession, TheCheckNamesATickedSpringTheMoldLeavesOut) {
  // The sample base's return pins are 15 across: the templates' own spring, whose bore of 12.5
  // does not clear them, is left out and not named. A spring the designer ticks is named where
  // the mold leaves it out, of the templates' own size too (SWL 25 x 60 under its preload of 3,
  // the dialog's own first spring, on the base 400 x 450, whose pins of 20 it does not clear and
  // where no place in their rows has room for it on the guide rod): SWM 30 there (its bore of 15 clears no pin of 15 by the half
  // millimetre), and on the guide rod, in the middle of the ejector space under the pocket, as
  // every spring the designer ticks here; DME's LD 38 there, whose bore of 40 would break out of the plates' ends (the return
  // pins stand 14 from them); SWM 25 x 70 ticked on the base 200 x 250, whose pins of 12 it clears, after a rebuild
  // to the sample's base; SWM 25 x 80 on the base 200 x 250 with a B plate of 70, too long for
  // the steel over its bores.
  const struct {
    const char* what;
    std::string script;
    std::vector<std::string> found;
  } cases[] = {
      {"SWM 30 on pins of 15",
       testing_support::SampleBase() + "check-mold t1\n" + ReturnSprings("MISUMI", "SWM", "30", "80", "5", "15"),
       {"T1_SPRING_RT1 (return spring): SWM30x80 left out of T1_CORE_ELSE: its bore of 15 does not clear the return "
        "pins of 15",
        "T1_SPRING_RT2 (return spring): SWM30x80 left out of T1_CORE_ELSE: " + Rod("32")}},
      {"SWM 25 x 70, then a rebuild to pins of 15",
       testing_support::SampleBase("200", "250") + "check-mold t1\n" +
           ReturnSprings("MISUMI", "SWM", "25", "70", "5", "15") +
           "run MoldBaseDF\nselect 2015 250\nselect 2016 300\nclick IDOK\nopen t1.asm\nregenerate\n",
       {"T1_SPRING_RT1 (return spring): SWM25x70 left out of T1_CORE_ELSE: its bore of 12.5 does not clear the "
        "return pins of 15",
        "T1_SPRING_RT2 (return spring): SWM25x70 left out of T1_CORE_ELSE: " + Rod("27")}},
      {"LD 38 on pins of 15",
       testing_support::SampleBase() + "check-mold t1\n" + ReturnSprings("DME", "LD", "38", "60", "6", "15"),
       {"T1_SPRING_RT1 (return spring): LD38x60 left out of T1_CORE_ELSE: its bore of 40 round the return pins would "
        "meet the guide pins' seats or come within the wall of the plate's end",
        "T1_SPRING_RT2 (return spring): LD38x60 left out of T1_CORE_ELSE: " + Rod("40")}},
      {"SWL 25 x 60, the templates' own size, on pins of 20",
       testing_support::SampleBase("400", "450") + "check-mold t1\n" +
           ReturnSprings("MISUMI", "SWL", "25", "60", "3", "20"),
       {"T1_SPRING_RT1 (return spring): SWL25x60 left out of T1_CORE_ELSE: its bore of 12.5 does not clear the "
        "return pins of 20",
        "T1_SPRING_RT2 (return spring): SWL25x60 left out of T1_CORE_ELSE: " + Rod("27")}},
      {"SWM 25 x 80 on B 70", Base200("first") + "check-mold t1\n" + ReturnSprings("MISUMI", "SWM", "25", "80", "5", "20"),
       {"T1_SPRING_RT1 (return spring): SWM25x80 left out of T1_CORE_ELSE: standing 75 long on T1_ERP's upper face at "
        "-100, it reaches up to -25: its bore would reach above -35, the highest the plates leave it (steel under "
        "T1_B_PLATE's upper face, and a wall under its pocket's floor or the safety strap's screw where it stands "
        "beside them)",
        "T1_SPRING_RT2 (return spring): SWM25x80 left out of T1_CORE_ELSE: " + Rod("27")}},
  };
  for (const auto& c : cases) {
    const std::string output = Session(c.script + "check-mold t1\n");
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 2u) << c.what << "\n" << output;
    EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << c.what << "\n" << output;
    EXPECT_EQ(checks[1], c.found) << c.what << "\n" << output;
  }
}

// A spring the designer gave the guide rod that a rebuild leaves out is named with why, as it is
// after the command: ticked in the return-spring dialog on the pin-point base 300 x 300, where it
// stands, then the rebuild to 250 x 250, where no place in the return pins' rows has room for
// it; the same rebuild after a dialog that gave the guide rod no spring leaves out the
// templates' own, which no command wrote, unnamed (the host names the components it took).
TEST(ReturnSpringsSession, ARebuildThatLeavesOutTheGuideRodsSpringTheDesignerGaveNamesWhy) {
  const auto base = [](const char* side) {
    const testing_support::DesignedBase* designed = testing_support::DesignedBaseFor("", "细水口", side, side);
    EXPECT_NE(designed, nullptr) << side;
    return std::string("run MoldBaseDF\nselect 2012 细水口\nselect 2015 ") + side + "\nselect 2016 " + side + "\n" +
           (designed ? testing_support::DesignerSteps(*designed) : std::string()) + "click IDOK\nopen t1.asm\n" +
           "regenerate\n";
  };
  const std::string rod = "T1_SPRING_RT2 (return spring): SWL25x60 left out of T1_CORE_ELSE: " + Rod("27");
  for (const bool ticked : {true, false}) {
    const std::string dialog = std::string("open t1_core.asm\nrun NewRTSpring\ncheck 2592 ") + (ticked ? "on" : "off") +
                               "\nclick 1\nopen t1.asm\nregenerate\n";
    const std::string output = Session(testing_support::SampleBase() + base("300") + dialog + "check-mold t1\n" +
                                       base("250") + "check-mold t1\n");
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 2u) << output;
    for (const std::vector<std::string>* check : {&checks[0], &checks[1]})
      for (const std::string& line : *check) EXPECT_EQ(line.find("_SPRING_RT1"), std::string::npos) << line;
    EXPECT_EQ(std::count(checks[0].begin(), checks[0].end(), rod), 0) << output;
    EXPECT_EQ(std::count(checks[1].begin(), checks[1].end(), rod), ticked ? 1 : 0) << ticked << "\n" << output;
    EXPECT_NE(output.find("suppressed by their assemblies' conditions: T1_CORE_ELSE.ASM: 104 (T1_SPRING_RT2.PRT)"),
              std::string::npos)
        << output;
  }
}

// A rebuild that takes the guide rod and its spring out of the mold says so: on the pin-point
// base 300 x 300 they stand (core_else's rule finds their place in the return pins' rows), on
// 250 x 250 no place there has room for them and the rule leaves them out. The rebuild from the
// one to the other names the two components it suppressed, after the return-spring dialog, in
// the session that built the project and in one that reopened it; the rebuild back brings them
// again, unsaid.
TEST(ReturnSpringsSession, ARebuildNamesTheGuideRodAndItsSpringWhereItLeavesThemOut) {
  const auto base = [](const char* side) {
    const testing_support::DesignedBase* designed = testing_support::DesignedBaseFor("", "细水口", side, side);
    EXPECT_NE(designed, nullptr) << side;
    return std::string("run MoldBaseDF\nselect 2012 细水口\nselect 2015 ") + side + "\nselect 2016 " + side + "\n" +
           (designed ? testing_support::DesignerSteps(*designed) : std::string()) + "click IDOK\n";
  };
  const std::string rod = "components T1_CORE_ELSE\n";
  const std::string said =
      "[model] MoldBaseDF suppressed by their assemblies' conditions: T1_CORE_ELSE.ASM: 104 (T1_SPRING_RT2.PRT), 105 "
      "(T1_SPRING_GP.PRT)\n";
  testing_support::TempDir work;
  int status = 0;
  const std::string fresh = testing_support::RunSession(
      testing_support::SampleBase() + base("300") + rod + "open t1_core.asm\nrun NewRTSpring\nclick 1\nopen t1.asm\n" +
          "regenerate\n" + base("250") + rod + "save t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << fresh;
  const std::string reopened =
      testing_support::RunSession("start\nopen t1.asm\n" + base("300") + rod + base("250") + rod, work, &status);
  ASSERT_EQ(status, 0) << reopened;
  for (const std::string* output : {&fresh, &reopened}) {
    const std::vector<std::vector<std::string>> parts = CoreElseComponents(*output);
    ASSERT_EQ(parts.size(), 2u) << *output;
    EXPECT_EQ(Count(parts[0], "T1_SPRING_GP.PRT  placed"), 1) << *output;
    EXPECT_EQ(Count(parts[0], "T1_SPRING_RT2.PRT  placed"), 1) << *output;
    EXPECT_EQ(Count(parts[1], "T1_SPRING_GP.PRT (program_suppressed)"), 1) << *output;
    EXPECT_EQ(Count(parts[1], "T1_SPRING_RT2.PRT (program_suppressed)"), 1) << *output;
    // Said once: by the rebuild that left them out.
    const size_t at = output->find(said);
    EXPECT_NE(at, std::string::npos) << *output;
    const std::string named = "suppressed by their assemblies' conditions";
    EXPECT_EQ(output->find(named), output->find(named, at)) << *output;
    EXPECT_EQ(output->find(named, at + said.size()), std::string::npos) << *output;
    EXPECT_GT(at, output->find("components of T1_CORE_ELSE.ASM:")) << *output;
  }
}

}  // namespace

}  // namespace return_springs_session_test
