// The parts of the ejector space on narrow bases, as a designer builds them: the project's mold
// base rebuilt to 150 x 150, 150 x 200 and 200 x 250, support pillars placed at the points
// core_else offers for them (none on 150 x 150, whose ejector space has no room for four beside
// the ejector guide bushes), then the mold check and the clashes of the whole mold. The stop pin, the
// limit pin with its screw, the return springs with the guide rod and the pillars follow the
// base's return pins, so that they stand in the ejector space, clear of the space blocks, the
// ejector guide pins and their bushes and the return pins; the spring on the return pins is
// one that clears its pin and the space block beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_session.h"
#include "placed_findings.h"

namespace {

TEST(EjectorSpaceSession, ThePartsOfTheEjectorSpaceStandClearOnNarrowBases) {
  const struct {
    const char *width, *length;
    const char* pillar;  // the pillars' diameter, null for none
    const char* spring;  // the spring the build puts round the return pins: its outer diameter and section
  } bases[] = {
      {"150", "150", nullptr, "  d2 = 25\n  d3 = 4.2\n  d4 = 6.25\n"},
      {"150", "200", "25", "  d2 = 25\n  d3 = 4.2\n  d4 = 6.25\n"},
      {"200", "250", "30", "  d2 = 25\n  d3 = 4.2\n  d4 = 6.25\n"},
  };
  for (const auto& b : bases) {
    const std::string base = std::string(b.width) + " x " + b.length;
    testing_support::TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        testing_support::SampleBase(b.width, b.length) +
            (b.pillar ? std::string("open t1_core.asm\nrun NewPillar\nselect 2537 ") + b.pillar +
                            "\nclick 1\npick point SPP1 50\nclick 2\n"
                      : std::string()) +
            "dimensions t1_spring_rt1\ncheck-mold t1\nclashes t1\n",
        work, &status);
    ASSERT_EQ(status, 0) << base << "\n" << output;
    if (b.pillar) {
      EXPECT_NE(output.find(std::string("[model] renamed SP_PILLAR.PRT to T1_SRB") + b.pillar), std::string::npos)
          << base << "\n" << output;
    }
    // The return pins are 10 and 12 across: the build's spring round them is 25 across with a
    // bore of 12.5.
    EXPECT_NE(output.find(b.spring, output.find("dimensions of T1_SPRING_RT1.PRT")), std::string::npos)
        << base << "\n" << output;
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 1u) << base << "\n" << output;
    EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << base << "\n" << output;
    const std::vector<std::string> pairs =
        testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
    for (const char* part : {"T1_STOP_PIN", "T1_LIMITED_PIN", "T1_SCREW_LIMPIN", "T1_SPRING_RT1", "T1_SPRING_RT2",
                             "T1_SPRING_GP", "T1_SRB", "T1_SCREW_M"})
      EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << base << ": " << part;
  }
}

}  // namespace
