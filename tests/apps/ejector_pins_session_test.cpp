// The example session of the ejector pins, run in the command-line host with the built
// module on the shipped installation folder (which it only reads): the ejectors placed in the
// core of a pin-point mold base of 350 x 400, and the mold check of the mold with them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"

namespace {

TEST(EjectorPinsSession, TheExampleBuildsEachKindAndRedefinesAPin) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/ejector_pins.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script.str()), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {"[model] renamed EJPIN.PRT to EJD_EJP4_4.PRT", "[model] renamed EJPSHD.PRT to EJD_EJPSH2_5_1.PRT",
                           "[model] renamed FLAT_EJP.PRT to EJD_FLATEJP6_1.PRT",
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
  EXPECT_TRUE(work.Exists("ejector_pins.svg"));
  EXPECT_NE(work.ReadFile("ejector_pins.svg").find("<image"), std::string::npos);  // the preview
}

}  // namespace
