// The sprue system on every base: a locating ring of another size than the template's, set
// before the mold base is rebuilt and again after it, sinks into its seat in the plate under
// it with its screws in tapped holes of their count, pitch and size, and the sprue bushing's
// screws end inside that plate; a catalogue bushing sits in the seat and bores its sizes
// cut. The clash check names none of them and the mold check finds the mold consistent. A
// top clamp plate added again keeps the seat it held; the bushing's length follows the stack to
// its plane until the bushing command writes another, which it keeps past the runner or the
// parting plane: the check names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace sprue_system_session_test {

namespace {

// The LKM ring of 120 x 20 (type D, 4 x M8 on 100) before the rebuild, the HASCO ring of
// 120 x 12 (type D, 6 x M8 on 96) after it.
const char* const kLkmRing = "run DFLocatingRing\nselect 2393 \"120x20(Type_DY)\"\nclick 1\n";
const char* const kHascoRing = "run DFLocatingRing\nselect 2391 HASCO\nselect 2393 \"120x12(Type_D)\"\nclick 1\n";

// A project on the sample base, its assembly open.
const char* const kSampleProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n";

// The mold check's findings of every check-mold step, less those of the bases themselves that no
// part of the sprue system makes and that wait for other work (docs/MOLD_CHECK.md, "What the
// commands keep and the check names"): the B plate's pocket floor of HASCO's types, the dialog's
// pocket on the bases 150 wide, which these sessions keep (the sprue system is what they show),
// the eyebolts' tapped holes in those plates' sides, which open into that pocket, and the ejector
// space of those bases, less than the template's ejection stroke; and the length of the
// bushing's screws, which the command works out and the check names where no supplier stocks it.
// A step left with none is "consistent".
std::vector<std::vector<std::string>> SprueChecks(const std::string& output) {
  std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  const char* const kDialogsPocket = "(POCKET) 160 x 200 at x -80 .. 80, y -100 .. 100";
  for (std::vector<std::string>& check : checks) {
    std::vector<std::string> kept;
    for (const std::string& line : check) {
      const bool base = line.find("(POCKET) 57 deep from the plate's top leaves a floor of 3") != std::string::npos ||
                        line.find(std::string(kDialogsPocket) + " runs out of its plate (150 x 150") !=
                            std::string::npos ||
                        (line.find("(EYEBOLT_HOLES") != std::string::npos &&
                         line.find("10.2 across opens into feature 1") != std::string::npos &&  // M12's drill
                         line.find(kDialogsPocket) != std::string::npos) ||
                        testing_support::ShortEjectionStroke(line) ||
                        // The bushing's screws keep the length the command works out, which the
                        // buyer's check names (stocked_screws_session_test.cpp); their seats are
                        // judged here.
                        line.rfind("T1_SCREW_SPRUE: a cap screw ", 0) == 0;
      if (!base) kept.push_back(line);
    }
    if (kept.empty()) kept.push_back("consistent");
    check = kept;
  }
  return checks;
}

// The clash step of the whole mold at `from` names neither the ring, the bushing nor their screws.
void ExpectNoSprueSystemClash(const std::string& output, size_t from, const std::string& what) {
  ASSERT_NE(from, std::string::npos) << what << "\n" << output;
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output.substr(from), "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"T1_LOCATING_RING", "T1_SCREW_LOC", "T1_SCREW_SPRUE", "T1_SPRUE_BUSH"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << what << ": " << part;
}

TEST(SprueSystemSession, ARingOfAnotherSizeSitsInItsSeatOnEveryBase) {
  const struct {
    const char* base;
    std::string definition;
    // Where the bushing ends under each ring, off its plane: its flange sits under the ring,
    // as deep as the ring sinks (10 for the LKM ring, 8 for the HASCO one, 5 for the template's),
    // and its length follows the stack (the templates' default, which no command here writes):
    // to the runner on a pin-point base, no further than the parting plane where the ring sinks
    // into the A plate of a base without a top clamp plate. Empty: no finding.
    std::vector<const char*> offItsPlane = {};
  } bases[] = {
      {"the sample base", ""},
      {"a base of 150 x 150", "open t1.asm\nrun MoldBaseDF\nselect 2015 150\nselect 2016 150\nclick IDOK\n"},
      {"a pin-point base of 350 x 400",
       "open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\n"
       "click IDOK\n"},
      {"a base without a top clamp plate (the A plate seats the ring)",
       "open t1.asm\nrun MoldBaseDF\nselect 2017 CH型\nclick IDOK\n"},
      // HASCO's plates in HASCO's steps (the sample's 50 and 60 are not among them).
      {"a HASCO hot-runner base",
       "open t1.asm\nrun MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\n"
       "select 2016 400\nselect 2017 HBI型\n" + testing_support::PlateSteps("56", "66") + "click IDOK\n"},
  };
  for (const auto& b : bases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string script =
        std::string(kSampleProject) + kLkmRing + b.definition + "open t1.asm\ncheck-mold t1\nclashes t1\n" + kHascoRing +
        "check-mold t1\nclashes t1\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << b.base << "\n" << output;
    const std::vector<std::vector<std::string>> checks = SprueChecks(output);
    ASSERT_EQ(checks.size(), 2u) << b.base << "\n" << output;
    for (size_t k = 0; k < checks.size(); ++k)
      EXPECT_EQ(checks[k], std::vector<std::string>{b.offItsPlane.empty() ? "consistent" : b.offItsPlane[k]})
          << b.base << "\n" << output;
    // Each clash step, the one after the rebuild with the LKM ring and the one with the HASCO
    // ring, names neither ring, their screws, the bushing's screw nor the bushing: where it
    // reaches past the runner, it stands in the A plate's bore.
    const size_t first = output.find("\nclashes of T1.ASM (");
    ASSERT_NE(first, std::string::npos) << b.base << "\n" << output;
    const size_t second = output.find("\nclashes of T1.ASM (", first + 1);
    ASSERT_NE(second, std::string::npos) << b.base << "\n" << output;
    for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, std::string::npos}}) {
      const std::vector<std::string> pairs = testing_support::ClashPairs(
          output.substr(from, to == std::string::npos ? to : to - from), "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
      for (const char* part : {"T1_LOCATING_RING", "T1_SCREW_LOC", "T1_SCREW_SPRUE", "T1_SPRUE_BUSH"})
        EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << b.base << ": " << part;
    }
  }
}

// The ring changed while the base has no top clamp plate, then the plate added again by a
// rebuild under an id of its own: the cavity's relations that keep the plates' seats in step
// with the sprue system reach the plate through the id the build stores for it, so that it
// takes the seat of the ring the base has now (the HASCO ring's 6 screws on 96), not the one
// it came with (4 on 100); while the base has no top clamp plate they wait for it without a
// note. The check finds the mold consistent and no part of the sprue system stands in steel.
TEST(SprueSystemSession, ATopClampPlateAddedAgainTakesTheSprueSystemsSeat) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kSampleProject) + kLkmRing +
          "open t1.asm\nrun MoldBaseDF\nselect 2017 CH型\nclick IDOK\nopen t1.asm\n" + kHascoRing +
          "open t1.asm\nrun MoldBaseDF\nselect 2017 CI型\nclick IDOK\nopen t1.asm\ncheck-mold t1\nclashes t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("[note] relation "), std::string::npos) << output;
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"T1_SCREW_LOC", "T1_LOCATING_RING", "T1_SCREW_SPRUE", "T1_SPRUE_BUSH"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << part;
}

// A catalogue bushing other than the template's, chosen by the bushing command on a base:
// its shank, its head (with the flange of a stepped head) and its screws on their pitch
// circle stand in the seats, bores and tapped holes the plates cut from the bushing's sizes,
// its head flush with the mold's top face, under the LKM ring of 120 x 20 (bore 40, sunk 10)
// or the template's ring (bore 36, sunk 5); a head wider than the ring's bore sits under the
// ring, as deep as the ring sinks, the sprue ending where it did; the screws of a tall head
// in a thin plate stay in it. Every seat cuts steel. A runner stripper plate, which the build
// adds to a pin-point base, takes the bushing's shank for its bore, before or after the bushing
// command. The bushing's length follows the stack (the templates' default) until the command
// writes one, the length it holds too: the check names a bushing written 55 that reaches past
// the runner (typed, or confirmed as the sample base gave it before a rebuild to a pin-point
// base), and one that reaches past the parting plane; the plates past the runner are bored as
// far as it reaches.
TEST(SprueSystemSession, ACatalogueBushingSitsInItsSeatOnEveryBase) {
  const char* const k150 = "open t1.asm\nrun MoldBaseDF\nselect 2015 150\nselect 2016 150\nclick IDOK\n";
  const char* const kPinPoint350 =
      "open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\n"
      "click IDOK\n";
  const struct {
    const char* base;
    const char* ring;
    const char* bushing;
    const char* after = "";  // a rebuild after the bushing command
    // What the check finds; the bushing's clashes (with the plates past the runner).
    std::vector<std::string> findings = {"consistent"};
    const char* bushingClashes = "";
  } cases[] = {
      // Type C: 32 x 16, shank 18, 2 x M6 on 26, their heads out of the head, in the ring's recess.
      {"", kLkmRing, "select 2410 C型\nselect 2411 HASCO\nselect 2413 18\n"},
      // The same under the template's ring, sunk 5: the plate makes room for the screws' heads.
      {"", "", "select 2410 C型\nselect 2411 HASCO\nselect 2413 18\n"},
      // Type B: 30 x 10 under a flange of 40 x 8, shank 12, 2 x M5 on 24.
      {"open t1.asm\nrun MoldBaseDF\nselect 2015 150\nselect 2016 150\nclick IDOK\n", kLkmRing,
       "select 2410 B型\nselect 2411 LKM\nselect 2413 12\n"},
      // Type A: 48 x 10, shank 12, 2 x M5 on 34, through a runner stripper plate bored 12: its
      // head wider than the ring's bore of 40, under the ring, 10 down; written 55 long (the
      // stack gives it 50), it reaches 5 past the runner, into the A plate's bore as far.
      {"open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\n"
       "click IDOK\n",
       kLkmRing, "select 2410 A型\nselect 2411 LKM\nselect 2413 12\nset 2419 55\n", "",
       {"T1_SPRUE_BUSH at (0, 0, 100.5): ends at Z 45.5, not at the runner, T1_RUNNER_STR_PLATE's lower face at 50.5"}},
      // Type A: 36 x 8, shank 12, 2 x M6 on 28, in the A plate of a base without a top clamp plate:
      // sunk with the ring into the A plate, the bushing written 55 long reaches past the parting
      // plane (the stack gives it 40.5).
      {"open t1.asm\nrun MoldBaseDF\nselect 2017 CH型\nclick IDOK\n", kLkmRing,
       "select 2410 A型\nselect 2411 HASCO\nselect 2413 12\nset 2419 55\n", "",
       {"T1_SPRUE_BUSH at (0, 0, 40.5): ends at Z -14.5, past the parting plane at Z 0: it stands across it and the "
        "mold cannot open"}},
      // Type A: 50 x 15, wider than the ring's bore of 40: under the ring, 10 down.
      {"", kLkmRing, "select 2410 A型\nselect 2411 LKM\nselect 2413 20\n"},
      // The same through the runner stripper plate the rebuild adds, bored 20 for it: the
      // command wrote the length the bushing had (55 on the sample base, which the stack gave
      // it), the command's length from then on: it stays 55, 5 past the runner, as written.
      {"", kLkmRing, "select 2410 A型\nselect 2411 LKM\nselect 2413 20\n", kPinPoint350,
       {"T1_SPRUE_BUSH at (0, 0, 100.5): ends at Z 45.5, not at the runner, T1_RUNNER_STR_PLATE's lower face at 50.5"}},
      // Sunk 5 under the template's ring, then 10 under the LKM ring of 120 x 20 chosen
      // after it, the bushing 5 shorter.
      {"", "", "select 2410 A型\nselect 2411 LKM\nselect 2413 20\n", kLkmRing},
      // Type B: its flange of 42 is wider than the bore, its head of 32 is not.
      {"", kLkmRing, "select 2410 B型\nselect 2411 HASCO\nselect 2413 12\n"},
      // The same under the ring in the 20 mm top clamp plate of a 150 base: its screws 4 long.
      {k150, kLkmRing, "select 2410 B型\nselect 2411 HASCO\nselect 2413 12\n"},
      // Type C: H 16 in the 20 mm plate of a 150 base: its screws (M6) 13 long, not 19.
      {k150, kLkmRing, "select 2410 C型\nselect 2411 HASCO\nselect 2413 18\n"},
      // The same with the base made 150 after the bushing command.
      {"", kLkmRing, "select 2410 C型\nselect 2411 HASCO\nselect 2413 18\n", k150},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string script =
        std::string(kSampleProject) + c.ring + c.base + "open t1.asm\nrun DFSprueBushing\n" + c.bushing +
        "click 1\n" + c.after + "open t1.asm\ncheck-mold t1\nclashes t1\n";
    const std::string output = testing_support::RunSession(script, work, &status);
    const std::string what = std::string(c.bushing) + (*c.ring ? "" : " under the template's ring") + " on " +
                             (*c.base ? c.base : "the sample base") + (*c.after ? " then " : "") + c.after;
    ASSERT_EQ(status, 0) << what << "\n" << output;
    EXPECT_EQ(SprueChecks(output), std::vector<std::vector<std::string>>{c.findings})
        << what << "\n" << output;
    // The relations about the plates a base does not hold wait for them without a note.
    EXPECT_EQ(output.find("[note] relation "), std::string::npos) << what << "\n" << output;
    for (size_t line = output.find("[model] solid of"); line != std::string::npos;
         line = output.find("[model] solid of", line + 1)) {
      const std::string text = output.substr(line, output.find('\n', line) - line);
      EXPECT_EQ(text.find("SPRUE"), std::string::npos) << what << ": " << text;
    }
    const std::vector<std::string> pairs =
        testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
    for (const char* part : {"T1_LOCATING_RING", "T1_SCREW_LOC", "T1_SCREW_SPRUE"})
      EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << what << ": " << part;
    EXPECT_EQ(testing_support::ClashesNaming(pairs, "T1_SPRUE_BUSH"), c.bushingClashes) << what;
  }
}

// A cavity insert the bushing passes through (the screws and cooling example's, loaded before
// the build) is bored for the template's bushing, its shank of 16: the bushing the build
// places stands in that bore. The insert is the designer's own part: a bushing of another
// shank chosen later (20) does not bore it anew, and the clash check names the two.
TEST(SprueSystemSession, TheInsertKeepsTheBoreItWasMadeWith) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
      "open $install/examples/screws_and_cooling/cavity_insert.asm\nmoldbase-build 示例/LKM_CI2530.txt\n"
      "open t1.asm\nclashes t1\nrun DFSprueBushing\nselect 2410 A型\nselect 2411 LKM\nselect 2413 20\nclick 1\n"
      "open t1.asm\nclashes t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  const size_t first = output.find("\nclashes of T1.ASM (");
  ASSERT_NE(first, std::string::npos) << output;
  const size_t second = output.find("\nclashes of T1.ASM (", first + 1);
  ASSERT_NE(second, std::string::npos) << output;
  const auto insert = [](const std::string& step) {
    return testing_support::ClashesNaming(testing_support::ClashPairs(step, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
                                          "T1_CV_INSERT");
  };
  EXPECT_EQ(insert(output.substr(first, second - first)), "") << output;
  const std::string named = insert(output.substr(second));
  EXPECT_NE(named.find("T1_SPRUE_BUSH.PRT"), std::string::npos) << output.substr(second);
}

// The bushing command writes its screw's length LL (0.65 M + H - 1: 14 for the LKM bushing of
// 16, M5 under a head of 12; 17 for the LKM bushing C 12, H 15, M5; 18 for the LKM bushing A
// 20, M6) and its size: the screw is that long (the types B and C hold no screw: their
// screw part is sized, not placed). The bushing keeps the length L the command writes (the
// template's, 55), counted from where its head sits (under the ring where the head is wider
// than its bore), whichever ring comes before or after it. No clash names the screws.
TEST(SprueSystemSession, TheBushingAndItsScrewAreAsLongAsTheCommandWrites) {
  const struct {
    const char *before, *bushing, *after, *size, *length;
  } cases[] = {
      {"", "select 2410 B型\nselect 2411 LKM\nselect 2413 16\n", "", "5", "14"},
      {"open t1.asm\nrun MoldBaseDF\nselect 2015 150\nselect 2016 150\nclick IDOK\nopen t1.asm\n",
       "select 2410 C型\nselect 2411 LKM\nselect 2413 12\n", "", "5", "17"},
      {"", "select 2410 A型\nselect 2411 LKM\nselect 2413 20\n", kLkmRing, "6", "18"},
      {kLkmRing, "select 2410 A型\nselect 2411 LKM\nselect 2413 20\n", "", "6", "18"},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        std::string(kSampleProject) + c.before + "run DFSprueBushing\n" + c.bushing + "click 1\n" + c.after +
            "dimensions t1_screw_sprue\ndimensions t1_sprue_bush\nopen t1.asm\nclashes t1\n",
        work, &status);
    ASSERT_EQ(status, 0) << c.bushing << "\n" << output;
    auto dims = [&output](const std::string& model) {
      const size_t at = output.find("dimensions of " + model);
      return at == std::string::npos ? std::string() : output.substr(at, output.find("\n\n", at) - at);
    };
    const std::string screw = dims("T1_SCREW_SPRUE.PRT"), bushing = dims("T1_SPRUE_BUSH.PRT");
    EXPECT_NE(screw.find(std::string("  d1 = ") + c.size + "\n"), std::string::npos) << c.bushing << screw;
    EXPECT_NE(screw.find(std::string("  d2 = ") + c.length + "\n"), std::string::npos) << c.bushing << screw;
    EXPECT_NE(bushing.find("  d6 = 55\n"), std::string::npos) << c.bushing << bushing;
    const std::vector<std::string> pairs =
        testing_support::ClashPairs(output, "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
    EXPECT_EQ(testing_support::ClashesNaming(pairs, "T1_SCREW_SPRUE"), "") << c.bushing;
  }
}

// LKM's bushing of type A, 12, its pitch circle typed 24: its nozzle's seat (SR 12, 5 deep)
// runs into its screws' counterbores. The clash check reads the bushing near each screw as
// its solid less its sprue and its holes, and finds each screw in its counterbore and hole, as
// the whole solids do (cut with both at once, the piece kept steel round the screws).
TEST(SprueSystemSession, ABushingWhoseSeatMeetsItsCounterboresHoldsItsScrewsInThem) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kSampleProject) + "run DFSprueBushing\nselect 2410 A型\nselect 2411 LKM\nselect 2413 12\n"
                                    "set 2424 24\nclick 1\nopen t1.asm\nclashes t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  ExpectNoSprueSystemClash(output, output.find("\nclashes of T1.ASM ("), "type A, 12 on 24");
}

// On a pin-point base the sprue bushing ends at the runner, the runner stripper plate's lower
// face: the template's bushing does on 350 x 400. The LKM bushing A 20 the command writes 60
// long sits under the ring that holds its head down and reaches 5 past the runner: it keeps
// the length as written and the check names where it ends; the runner stripper plate the
// build added takes its shank for its bore.
TEST(SprueSystemSession, APinPointBushingPastTheRunnerIsNamed) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kSampleProject) +
          "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n"
          "open t1.asm\ncheck-mold t1\nrun DFSprueBushing\nselect 2410 A型\nselect 2411 LKM\nselect 2413 20\n"
          "set 2419 60\nclick 1\nopen t1.asm\ncheck-mold t1\ndimensions t1_sprue_bush\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = SprueChecks(output);
  ASSERT_EQ(checks.size(), 2u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  EXPECT_EQ(checks[1], (std::vector<std::string>{"T1_SPRUE_BUSH at (0, 0, 105.5): ends at Z 45.5, not at the runner, "
                                                 "T1_RUNNER_STR_PLATE's lower face at 50.5"}))
      << output;
  EXPECT_NE(output.find("  d6 = 60\n", output.find("dimensions of T1_SPRUE_BUSH.PRT")), std::string::npos) << output;
}

}  // namespace

// A bushing whose screws' counterbores break into its nozzle's seat: the template's head of 42
// given two M6 on a pitch circle of 24 (the counterbores 11 across, 6.5 to 17.5 from the axis,
// the seat 19.5 across the face). The check names the two cuts of the bushing that meet; the
// template's bushing as it ships, held by the ring with no screws, leaves the check quiet.
TEST(SprueSystemSession, ABushingsCounterboresIntoItsSeatAreNamed) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kSampleProject) + "check-mold t1\nrun DFSprueBushing\nselect 2410 A型\nset 2414 16\n"
                                    "select 2406 2\nset 2424 24\nclick 1\nopen t1.asm\ncheck-mold t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = SprueChecks(output);
  ASSERT_EQ(checks.size(), 2u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  ASSERT_EQ(checks[1].size(), 1u) << output;
  EXPECT_EQ(checks[1][0].rfind("T1_SPRUE_BUSH: feature ", 0), 0u) << checks[1][0];
  EXPECT_NE(checks[1][0].find("(SPRUE) opens into feature "), std::string::npos) << checks[1][0];
  EXPECT_NE(checks[1][0].find("(SCREW_HOLES) with no wall between them, T1_SPRUE_BUSH at (0, 0, "),
            std::string::npos)
      << checks[1][0];
}

// Every bushing of the shipped catalogue, placed one after the other on the sample base in one
// session: the check finds each in its seat, its cuts apart from one another (its screws'
// counterbores clear of its nozzle's seat and its rim), the mold consistent.
TEST(SprueSystemSession, EveryCatalogueBushingKeepsItsCutsApart) {
  const struct {
    const char* supplier;
    const char* type;
    std::vector<const char*> diameters;
  } rows[] = {{"LKM", "A型", {"12", "16", "20", "25"}}, {"LKM", "B型", {"12", "16", "20"}},
              {"LKM", "C型", {"12", "16", "20"}},       {"HASCO", "A型", {"12", "18", "24"}},
              {"HASCO", "B型", {"12", "18"}},           {"HASCO", "C型", {"12", "18"}}};
  std::string script = kSampleProject;
  std::vector<std::string> placed;
  for (const auto& row : rows)
    for (const char* d : row.diameters) {
      script += std::string("run DFSprueBushing\nselect 2410 ") + row.type + "\nselect 2411 " + row.supplier +
                "\nselect 2413 " + d + "\nclick 1\nopen t1.asm\ncheck-mold t1\n";
      placed.push_back(std::string(row.supplier) + " " + row.type + " " + d);
    }
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = SprueChecks(output);
  ASSERT_EQ(checks.size(), placed.size()) << output;
  for (size_t k = 0; k < placed.size(); ++k)
    EXPECT_EQ(checks[k], std::vector<std::string>{"consistent"}) << placed[k];
}

}  // namespace sprue_system_session_test
