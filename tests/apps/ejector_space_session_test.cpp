// The parts of the ejector space on the bases of the catalogue, as a designer builds them: the
// project's mold base rebuilt to another size (and gate), support pillars placed at the points
// core_else offers for them, then the mold check and the clashes of the whole mold. The build
// places the limit pin with its screw, the guide rod with its spring and the pillars' points
// where the base leaves them room, clear of the space blocks, the return pins with their stop
// pin and spring, the ejector guide bushes' heads, the ejector plates' screws and each other;
// the spring on the return pins is one that clears its pin and the space block beside it. The
// pin-point bases' return pins stand further in along the length than the other gates'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_session.h"
#include "placed_findings.h"

namespace {

TEST(EjectorSpaceSession, ThePartsOfTheEjectorSpaceStandClearOnNarrowBases) {
  const char* const kSpring25 = "  d2 = 25\n  d3 = 4.2\n  d4 = 6.25\n";
  const struct {
    const char* gate;  // the gate type chosen in the dialog, null for the sample's
    const char *width, *length;
    const char* pillar;  // the pillars' diameter, null for none
    const char* spring;  // the spring the build puts round the return pins (outer diameter and
                         // section), null for none
  } bases[] = {
      {nullptr, "150", "150", "30", kSpring25},
      {nullptr, "150", "200", "25", kSpring25},
      {nullptr, "200", "250", "30", kSpring25},
      {nullptr, "200", "200", "30", kSpring25},
      // The pin-point bases: on 150 x 150 only the pillars of 25 have room beside the bushes.
      {"细水口", "150", "150", "25", nullptr},
      {"细水口", "180", "180", "30", nullptr},
      {"细水口", "250", "250", "30", nullptr},
      {"细水口", "300", "300", "30", nullptr},
  };
  for (const auto& b : bases) {
    const std::string base = std::string(b.gate ? b.gate : "") + " " + b.width + " x " + b.length;
    testing_support::TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        testing_support::SampleBase(b.width, b.length, b.gate ? b.gate : "") +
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
    if (b.spring) {
      EXPECT_NE(output.find(b.spring, output.find("dimensions of T1_SPRING_RT1.PRT")), std::string::npos)
          << base << "\n" << output;
    }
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
