// The return springs as a designer gives them to a mold base: the return-spring dialog driven
// on a built project, the mold regenerated, then the mold check: it names a spring that stands
// in a space block, and one the designer ticked that the mold leaves out (not the templates'
// own, which core_else leaves out round return pins its bore does not clear).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_session.h"
#include "placed_findings.h"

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

// The findings of the session's only mold check that name a return spring or its guide rod.
std::vector<std::string> SpringFindings(const std::string& output) {
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  EXPECT_EQ(checks.size(), 1u) << output;
  std::vector<std::string> found;
  for (const std::string& f : checks.empty() ? std::vector<std::string>{} : checks.back())
    if (f.find("_SPRING_RT") != std::string::npos || f.find("_SPRING_GP") != std::string::npos) found.push_back(f);
  return found;
}

TEST(ReturnSpringsSession, TheCheckNamesASpringThatStandsInASpaceBlock) {
  // DME's LD 32 round the return pins of the base 200 x 250, which stand 14 from the space
  // blocks and 14 from the plates' ends: each spring stands 2 into a space block and 2 out of
  // the mold at its end.
  const std::string output = Session(testing_support::SampleBase("200", "250") +
                                     ReturnSprings("DME", "LD", "32", "60", "6", "15") + "check-mold t1\n");
  int blocks = 0, outline = 0;
  for (const std::string& f : SpringFindings(output)) {
    ASSERT_EQ(f.rfind("T1_SPRING_RT1 at (", 0), 0u) << f;
    if (f.find("(return spring): stands 2 into T1_SPACE_BLOCK_") != std::string::npos &&
        f.find("a spring 32 across has no room there") != std::string::npos)
      ++blocks;
    else if (f.find(": stands 2 past the mold's outline on its ") != std::string::npos)
      ++outline;
    else
      ADD_FAILURE() << f;
  }
  EXPECT_EQ(blocks, 4) << output;
  EXPECT_EQ(outline, 4) << output;
}

TEST(ReturnSpringsSession, TheCheckNamesATickedSpringTheReturnPinsLeaveOut) {
  // The sample base's return pins are 15 across: the templates' own spring, whose bore of 12.5
  // does not clear them, is left out and not named. A spring the designer ticks is named where
  // the pins leave it out: SWM 30 there (its bore of 15 clears no pin of 15 by the half
  // millimetre), or SWM 25 x 70 ticked on the base 200 x 250, whose pins of 12 it clears, after
  // a rebuild to the sample's base.
  const struct {
    const char* what;
    std::string script;
    std::string found;
  } cases[] = {
      {"SWM 30 on pins of 15", testing_support::SampleBase() + "check-mold t1\n" +
                                   ReturnSprings("MISUMI", "SWM", "30", "80", "5", "15"),
       "T1_SPRING_RT1 (return spring): SWM30x80 left out of T1_CORE_ELSE: its bore of 15 does not clear the return "
       "pins of 15"},
      {"SWM 25 x 70, then a rebuild to pins of 15",
       testing_support::SampleBase("200", "250") + "check-mold t1\n" +
           ReturnSprings("MISUMI", "SWM", "25", "70", "5", "15") +
           "run MoldBaseDF\nselect 2015 250\nselect 2016 300\nclick IDOK\nopen t1.asm\nregenerate\n",
       "T1_SPRING_RT1 (return spring): SWM25x70 left out of T1_CORE_ELSE: its bore of 12.5 does not clear the "
       "return pins of 15"},
  };
  for (const auto& c : cases) {
    const std::string output = Session(c.script + "check-mold t1\n");
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 2u) << c.what << "\n" << output;
    EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << c.what << "\n" << output;
    EXPECT_EQ(checks[1], std::vector<std::string>{c.found}) << c.what << "\n" << output;
  }
}

}  // namespace
