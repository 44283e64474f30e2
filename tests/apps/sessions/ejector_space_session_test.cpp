// The parts of the ejector space on the bases of the catalogue, as a designer builds them: the
// project's mold base rebuilt to another size (and gate), support pillars placed at the points
// core_else offers for them, then the mold check and the clashes of the whole mold. The
// templates' relations place the limit pin with its screw (as long as the space less the
// ejection stroke, left out where that is less than its screw's hold), the guide rod with its
// spring and the pillars' points where the base leaves them room, clear of the space blocks,
// the return pins with the stop pin under each and the spring round each, the ejector guide
// bushes' heads, the ejector plates' screws and each other; the templates' spring stands round
// return pins whose bore it clears (the narrow bases' pins of 10 and 12), clear of the space
// block beside it and inside the plates' outline, where the plates leave its bore room. The pin-point bases' return pins stand
// further in along the length than the other gates'; on each base the designer types a cavity
// pocket that keeps its walls to the plates' sides and every hole, and places the pin-point
// bases' puller bolts clear of it (designer_pockets.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace ejector_space_session_test {

namespace {


TEST(EjectorSpaceSession, ThePartsOfTheEjectorSpaceStandClearOnNarrowBases) {
  const struct {
    const char* gate;  // the gate type chosen in the dialog, null for the sample's
    const char *width, *length;
    const char* pillar;  // the pillars' diameter, null for none
    bool spring;         // the templates' spring stands round the return pins
    // What the mold check finds. The templates' bushing follows the stack to the runner, and
    // their ejection stroke (20) the ejector space of the bases 150 wide (18): no limit pin
    // stands there, and the plates travel the whole space.
    std::vector<std::string> check = {"consistent"};
  } bases[] = {
      // On the sample's plates (a B plate of 60) the templates' spring, 57 long, would leave its
      // bore less than 35 of steel under the B plate's upper face in these ejector spaces (18
      // to 30), or on the bases 150 wide come within 5 of the plates' ends: it is left out round
      // the return pins (return_springs_session_test.cpp builds one where it stands).
      // The bases 150 x 150 leave the limit pin and the pillars room beside each other for
      // pillars of 25 only.
      {nullptr, "150", "150", "25", false},
      {nullptr, "150", "200", "25", false},
      {nullptr, "200", "250", "30", false},
      {nullptr, "200", "200", "30", false},
      // (On the pin-point base 150 x 150 the puller bolts are coaxial: no place beside bolt A
      // stands clear of the ring's recess for bolt B's head.)
      {"细水口", "150", "150", "25", false},
      // The space of 27 leaves no room for a limit pin of its screw's hold over the stroke: the
      // plates travel 27.
      {"细水口", "180", "180", "30", false},
      // Return pins of 15 and 20: the templates' spring, 12.5 across inside, is left out.
      {"细水口", "250", "250", "30", false},
      {"细水口", "300", "300", "30", false},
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
            "dimensions t1_spring_rt1\ndimensions t1_limited_pin\ndimensions t1_core_else\ncheck-mold t1\nclashes t1\n"
            "tree t1_core_else depth 1\n",
        work, &status);
    ASSERT_EQ(status, 0) << base << "\n" << output;
    if (b.pillar) {
      EXPECT_NE(output.find(std::string("[model] renamed SP_PILLAR.PRT to T1_SRB") + b.pillar), std::string::npos)
          << base << "\n" << output;
    }
    // The templates' spring, 25 across with a bore of 12.5, stands round return pins of 10 and
    // 12 and not round thicker ones.
    EXPECT_NE(output.find("  d2 = 25\n", output.find("dimensions of T1_SPRING_RT1.PRT")), std::string::npos)
        << base << "\n" << output;
    // The limit pin stands as long as the ejector space (core_else's retainer plate's upper face
    // d20 less the plate over the space blocks' lower face d31, both under the parting plane)
    // less the ejection stroke (the template's 20, no longer than the space), and no shorter than its screw's hold of 8 and 1 (the
    // bases 150 wide leave a space of 18, those 180 wide 27): where the space is shorter than
    // that and the stroke together, it is left out with its screw.
    const auto dimension = [&output](const std::string& model, const std::string& symbol) {
      const size_t at = output.find("  " + symbol + " = ", output.find("dimensions of " + model));
      return at == std::string::npos ? -1.0 : std::stod(output.substr(at + symbol.size() + 5));
    };
    const double space = dimension("T1_CORE_ELSE.ASM", "d20") - dimension("T1_CORE_ELSE.ASM", "d31");
    EXPECT_GT(space, 0) << base;
    EXPECT_EQ(dimension("T1_LIMITED_PIN.PRT", "d10"), std::max(space - 20, 9.0)) << base << "\n" << output;
    for (const char* part : {" component LIMITED_PIN ", " component SCREW_LIMPIN "}) {
      const size_t at = output.find(part, output.find("model tree of T1_CORE_ELSE.ASM"));
      ASSERT_NE(at, std::string::npos) << base << "\n" << output;
      EXPECT_EQ(output.substr(at, output.find('\n', at) - at).find("(program_suppressed)") == std::string::npos,
                space - 20 >= 9)
          << base << ": " << part;
    }
    // A stop pin under each of the four return pins, and round each the spring on the return
    // pins, where it stands.
    const std::string tree = output.substr(output.find("model tree of T1_CORE_ELSE.ASM"));
    int stops = 0, springs = 0;
    for (size_t at = tree.find(" component STOP_PIN "); at != std::string::npos;
         at = tree.find(" component STOP_PIN ", at + 1)) {
      ++stops;
      EXPECT_EQ(tree.substr(at, tree.find('\n', at) - at).find("(program_suppressed)"), std::string::npos) << base;
    }
    for (size_t at = tree.find(" component SPRING_RT1 "); at != std::string::npos;
         at = tree.find(" component SPRING_RT1 ", at + 1)) {
      ++springs;
      const std::string line = tree.substr(at, tree.find('\n', at) - at);
      EXPECT_EQ(line.find("(program_suppressed)") == std::string::npos, b.spring) << base << ": " << line;
    }
    EXPECT_EQ(stops, 4) << base << "\n" << tree;
    EXPECT_EQ(springs, 4) << base << "\n" << tree;
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 1u) << base << "\n" << output;
    // The holes of a plate that meet or come within an eyebolt hole's wall (the catalogue's
    // screws and the designer's puller bolts by the eyebolts' holes and the ring's recess on some
    // sizes) are the catalogue walk's to judge.
    std::vector<std::string> found;
    for (const std::string& f : checks[0])
      if (f.find(" with no wall between them") == std::string::npos &&
          f.find(" less than an eyebolt hole's wall of ") == std::string::npos)
        found.push_back(f);
    if (found.empty()) found.push_back("consistent");
    EXPECT_EQ(found, b.check) << base << "\n" << output;
    const std::vector<std::string> pairs =
        testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
    for (const char* part : {"T1_STOP_PIN", "T1_LIMITED_PIN", "T1_SCREW_LIMPIN", "T1_SPRING_RT1", "T1_SPRING_RT2",
                             "T1_SPRING_GP", "T1_SRB", "T1_SCREW_M"})
      EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << base << ": " << part;
  }
}

}  // namespace

}  // namespace ejector_space_session_test
