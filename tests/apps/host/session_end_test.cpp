// The end of a session, as a CAD host closes: the models changed since they were last saved or
// opened are named, with how to save them; with --save-on-exit they are saved, all in one save,
// so that the next session in the folder opens the project as it was left. The session builds
// a project, rebuilds its mold base to another size (the rebuild's own saves put the rebuilt
// base in place, with what the rebuild changed of the project) and places ejector pins in the
// core: the pins and the cuts they made live in memory until they are saved.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/session_steps.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace session_end_test {

const std::string kBuildRebuildPlace =
    std::string("start\n"
                "run NewProJect\n"
                "set 2000 unsaved\n"
                "set 2001 UNS\n"
                "click 1\n"
                "moldbase-build 示例/LKM_CI2530.txt\n"
                "run MoldBaseDF\n"
                "select 2015 300\n"
                "select 2016 350\n"
                "click IDOK\n"
                "open uns_core.asm\n") +
    testing_support::kHascoEjectorPinsAtPnt1;

// The next session in the folder: the core's components, the mold check, the mold base's size.
const char* const kReopen = "start\nopen uns.asm\ncomponents uns_core.asm\ncheck-mold uns\n";

std::string RunHost(const std::string& script, const testing_support::TempDir& work, bool save_on_exit, int* status) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  options.save_on_exit = save_on_exit;
  *status = tarnis_host::SessionRunner(options, out).Run(script);
  return out.str();
}

std::string SizeOfTheSavedMoldBase(const testing_support::TempDir& work) {
  const std::string file = work.ReadFile("uns_moldbase.asm");
  std::string size;
  for (const char* name : {"MBWIDTH", "MBLENGTH"}) {
    const std::string key = std::string("\"name\": \"") + name + "\", \"type\": \"string\", \"value\": \"";
    const size_t at = file.find(key);
    if (at == std::string::npos) return "no " + std::string(name);
    size += (size.empty() ? "" : " x ") + file.substr(at + key.size(), file.find('"', at + key.size()) - at - key.size());
  }
  return size;
}

TEST(SessionEnd, TheModelsChangedSinceSavedAreNamedOrWithTheFlagSavedForTheNextSession) {
  // Without the flag: named, and the folder keeps the project as the rebuild saved it: the
  // rebuilt base, no pins.
  {
    testing_support::TempDir work;
    int status = 0;
    const std::string output = RunHost(kBuildRebuildPlace, work, false, &status);
    ASSERT_EQ(status, 0) << output;
    const size_t warning = output.find("\nnot saved: ");
    ASSERT_NE(warning, std::string::npos) << output;
    const std::string named = output.substr(warning, output.find('\n', warning + 1) - warning);
    for (const char* model : {"UNS_B_PLATE.PRT", "UNS_CORE.ASM", "UNS_EJP4_1.PRT", "UNS_EJP4_4.PRT"})
      EXPECT_NE(named.find(model), std::string::npos) << model << " in " << named;
    for (const char* model : {"UNS_MOLDBASE.ASM", "UNS_A_PLATE.PRT"})
      EXPECT_EQ(named.find(model), std::string::npos) << model << " in " << named;
    EXPECT_NE(output.find("`save MODEL`"), std::string::npos) << output;
    EXPECT_NE(output.find("--save-on-exit"), std::string::npos) << output;
    EXPECT_EQ(SizeOfTheSavedMoldBase(work), "300 x 350");
    EXPECT_FALSE(work.Exists("uns_ejp4_1.prt"));
  }
  // With it: saved at `quit` (the steps after it are not run), and the next session finds the
  // rebuilt base and the pins, and nothing changed since it opened them.
  testing_support::TempDir work;
  int status = 0;
  const std::string output = RunHost(kBuildRebuildPlace + "quit\nrun NoSuchCommand\n", work, true, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("\nnot saved: "), std::string::npos) << output;
  EXPECT_NE(output.find("\nsaved on exit, each model after the models below it ("), std::string::npos) << output;
  EXPECT_EQ(SizeOfTheSavedMoldBase(work), "300 x 350");
  const std::string reopened = RunHost(kReopen, work, false, &status);
  ASSERT_EQ(status, 0) << reopened;
  for (const char* pin : {"UNS_EJP4_1.PRT", "UNS_EJP4_2.PRT", "UNS_EJP4_3.PRT", "UNS_EJP4_4.PRT"})
    EXPECT_NE(reopened.find(std::string(" ") + pin + "  placed"), std::string::npos) << pin << "\n" << reopened;
  EXPECT_NE(reopened.find("\ncheck-mold:\n"), std::string::npos) << reopened;
  EXPECT_NE(reopened.find("\n  consistent\n"), std::string::npos) << reopened;
  EXPECT_EQ(reopened.find("\nnot saved: "), std::string::npos) << reopened;
}

// A rebuild changes two trees: the mold-base assembly, which carries the record and which no
// other assembly holds (the build shows it in its window), and the project's top assembly,
// which holds the plates and the models later commands read the mold base from. The two share
// the plates, so that the save of either writes both, in one save: the next session reads the
// rebuilt record beside the rebuilt plates and finds the mold consistent, whichever tree was
// saved, and the session's end names nothing.
TEST(SessionEnd, ARebuiltProjectIsWholeOnDiskWhicheverOfItsTreesIsSaved) {
  const std::string rebuild =
      "start\nrun NewProJect\nset 2000 unsaved\nset 2001 UNS\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
      "open uns.asm\nrun MoldBaseDF\nselect 2015 300\nselect 2016 350\nclick IDOK\n";
  const std::string reopen = "start\nopen uns.asm\ncheck-mold uns\nrun MoldBaseDF\nclick 2\nrecord MBWIDTH MBLENGTH\n";
  for (const char* saves : {"open uns.asm\nsave\n", "save uns_moldbase.asm\n"}) {
    SCOPED_TRACE(saves);
    testing_support::TempDir work;
    int status = 0;
    const std::string output = RunHost(rebuild + saves, work, false, &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("\nnot saved: "), std::string::npos) << output;
    const std::string reopened = RunHost(reopen, work, false, &status);
    ASSERT_EQ(status, 0) << reopened;
    EXPECT_NE(reopened.find("  MBWIDTH = 300\n  MBLENGTH = 350\n"), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("\n  consistent\n"), std::string::npos) << reopened;
  }
}

}  // namespace session_end_test
