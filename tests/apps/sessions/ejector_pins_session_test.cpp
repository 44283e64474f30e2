// The example session of the ejector pins, run in the command-line host with the built
// module on the shipped installation folder (which it only reads): the ejectors placed in the
// core of a pin-point mold base of 350 x 400, and the mold check of the mold with them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace ejector_pins_session_test {

namespace {

TEST(EjectorPinsSession, TheExampleBuildsEachKindAndRedefinesAPin) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/ejector_pins.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  // Where the eyebolts and the safety strap stand once the example is done.
  script << "components ejd\n";
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script.str()), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {"[model] renamed EJPIN.PRT to EJD_EJP4_4.PRT", "[model] renamed EJPSHD.PRT to EJD_EJPSH2_5_1.PRT",
                           "[model] renamed FLAT_EJP.PRT to EJD_FLATEJP8_1.PRT",
                           "[model] renamed EJSL.PRT to EJD_EJSLEEVE5X2_5_1.PRT",
                           "[model] renamed PINSL.PRT to EJD_SLPIN2_5_1.PRT",
                           "[selection] picked part EJD_EJP4_1.PRT", "[model] renamed EJD_EJP4_1.PRT to EJP5_1.PRT",
                           "[dialog] destroyed 2200", " datum_quilt EJSLEEVE_CUT_QUILT\n"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // Every ejector cut what it crosses; nothing was refused, no template stayed in session.
  EXPECT_FALSE(printed("refused")) << output;
  EXPECT_FALSE(printed("  EJPIN.PRT\n")) << output;
  // Every ejector stands from its point to the ejector retainer plate of this base: the check
  // names none (what it finds on the mold base itself is the mold base's).
  const size_t check = output.rfind("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  for (const char* kind : {"ejector pin)", "ejector sleeve)", "sleeve core pin)"})
    EXPECT_EQ(output.find(kind, check), std::string::npos) << kind << "\n" << output.substr(check);
  // The eyebolts follow the 350-wide plates: each stands with its seat on its plate's +x side
  // face, its thread in the plate's eyebolt hole at the hole's height; the safety strap lies on
  // the -y end a sixth of the 350 width from the middle, to the half millimetre (58.5), clear of
  // them, its screws in the A and
  // the B plate's threaded holes, 25 from each plate's parting face (the plates stand 0.5 off
  // the parting plane on this base). None of them clashes with anything of the mold.
  for (const char* line : {"103 EJD_EYEBLOT_CV.PRT  placed  at (175 0 25.5) x (1 0 0)",
                           "102 EJD_EYEBLOT_CR.PRT  placed  at (175 0 -30.5) x (1 0 0)",
                           "101 EJD_SAFETY_STRAP.ASM  placed  at (58.5 -200 0) x (0 -1 0)",
                           "101 EJD_SCREW_SMP.PRT  placed  at (58.5 -210 25.5)",
                           "102 EJD_SCREW_SMP.PRT  placed  at (58.5 -210 -25.5)"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // (The reference bodies INJECTOR_MACHINE and WORKPIECE stand in the mold as references.)
  const std::vector<std::string> pairs =
      testing_support::ClashPairs(output, "EJD.ASM", {"INJECTOR_MACHINE", "WORKPIECE"});
  for (const char* part : {"EYEBLOT", "SAFETY_STRAP", "SCREW_SMP"})
    EXPECT_EQ(testing_support::ClashesNaming(pairs, part), "") << part;
  EXPECT_TRUE(work.Exists("ejector_pins.svg"));
  EXPECT_NE(work.ReadFile("ejector_pins.svg").find("<image"), std::string::npos);  // the preview
  // The example ends by saving: a session that opens the folder again finds the mold it
  // built, the 350-wide plates with the ejectors, and the mold check finds on it what it
  // found at the end of the example.
  std::ostringstream again;
  ASSERT_EQ(tarnis_host::SessionRunner(options, again).Run("start\nopen ejd.asm\ncheck-mold ejd\ncomponents ejd\n"), 0)
      << again.str();
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  const std::vector<std::vector<std::string>> reopened = testing_support::CheckMoldSteps(again.str());
  ASSERT_FALSE(checks.empty());
  ASSERT_EQ(reopened.size(), 1u) << again.str();
  EXPECT_EQ(reopened[0], checks.back()) << again.str();
  for (const char* line : {"103 EJD_EYEBLOT_CV.PRT  placed  at (175 0 25.5) x (1 0 0)", "EJP5_1.PRT  placed"})
    EXPECT_NE(again.str().find(line), std::string::npos) << line << "\n" << again.str();
}

}  // namespace

}  // namespace ejector_pins_session_test
