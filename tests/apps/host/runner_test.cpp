// The command-line host running whole sessions: the README's own session and the first example
// as the README says, a script error named by its line, steps out of place, an unavailable
// command, the steps of the record, copy and the checks' expectations, an installation folder
// that lacks what the host needs, the leftover of a killed write, and a dialog moved far out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/example_session.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace runner_test {

namespace {

using testing_support::HostRun;

TEST_F(HostRun, TheFirstExampleRunsAsTheReadmeSays) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/first_session.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  ASSERT_EQ(Run(script.str()), 0) << Output();
  EXPECT_TRUE(Printed("add-in started (user_initialize returned 0)"));
  EXPECT_TRUE(Printed("  Tarnis \"")) << Output();
  EXPECT_TRUE(Printed("    NewProJect \"新建项目\"  PushButtonAct1  available  icon project_new.gif")) << Output();
  EXPECT_TRUE(Printed("[dialog] opened 2332")) << Output();
  EXPECT_TRUE(Printed("[message] 已成功清除项目信息"));
}

// The session the README gives for one's own first steps, as it stands there: the mold base
// built and saved, its section drawn and the mold check finding it consistent.
TEST_F(HostRun, TheReadmesOwnSessionBuildsAMoldBase) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/README.md");
  std::string line, script;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line == "## Your first mold") inside = true;
    if (!inside) continue;
    if (line.compare(0, 4, "    ") == 0 && line.size() > 4 && (script.empty() ? line == "    start" : true)) {
      script += line.substr(4) + "\n";
    } else if (!script.empty()) {
      break;
    }
  }
  ASSERT_EQ(script.substr(0, 6), "start\n");
  ASSERT_EQ(Run(script), 0) << script << Output();
  EXPECT_TRUE(Printed("[dialog] closed 2003 \"   模架定义\": IDOK")) << Output();
  EXPECT_TRUE(Printed("[model] saved MY.ASM")) << Output();
  EXPECT_TRUE(work_.Exists("my_a_plate.prt"));
  EXPECT_TRUE(work_.Exists("my.svg")) << Output();
  EXPECT_TRUE(Printed("\ncheck-mold:\n  consistent\n")) << Output();
}

TEST_F(HostRun, AScriptErrorNamesItsLineAndFails) {
  EXPECT_EQ(Run("start\n\nrun NoSuchCommand\nmenu\n"), 1);
  EXPECT_TRUE(Printed("script error: line 3: no command \"NoSuchCommand\" in the menu")) << Output();
  EXPECT_FALSE(Printed("menu bar:"));  // nothing after the error runs
}

TEST_F(HostRun, StepsOutOfPlaceAreErrors) {
  EXPECT_EQ(Run("start\nanswer ok\n"), 1);
  EXPECT_TRUE(Printed("line 2:")) << Output();
  out_.str("");
  EXPECT_EQ(Run("click 1\n"), 1);
  EXPECT_TRUE(Printed("line 1:")) << Output();
}

// The error line quotes what the script says, with its control bytes written out, so
// that a stray byte neither hides nor breaks the line.
TEST_F(HostRun, AnErrorLineShowsControlBytesEscaped) {
  EXPECT_EQ(Run("start\nfly\x01\x1b[2J\x7f\n"), 1);
  EXPECT_TRUE(Printed("script error: line 2: unknown step \"fly\\x01\\x1b[2J\\x7f\"; the steps are")) << Output();
  out_.str("");
  EXPECT_EQ(Run("start\nrun NewProJect\nselect 3010 \"a\tb\"\n"), 1);
  EXPECT_TRUE(Printed("script error: line 3: list 3010 of dialog 2332 has no item \"a\\tb\"; it holds \"common\", "
                      "\"export\" and \"QMV\"\n"))
      << Output();
}

// A number outside int wraps round to no other control: "click 4294967297" is not OK; nor is a
// negative id the one of the dialog's static texts (-1), which no designer clicks.
TEST_F(HostRun, ANumberOutsideIntIsAScriptErrorWithItsLine) {
  for (const char* id : {"4294967297", "-1", "-2"}) {
    SCOPED_TRACE(id);
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nrun NewProJect\nclick ") + id + "\n"), 1);
    EXPECT_TRUE(Printed(std::string("script error: line 3: \"click\" needs a control id, found \"") + id + "\""))
        << Output();
    EXPECT_FALSE(Printed("项目定义\": IDOK")) << Output();  // OK was not pressed
  }
  out_.str("");
  EXPECT_EQ(Run("start\nrun NewProJect\ntext IDOK 4294967297\n"), 1);
  EXPECT_TRUE(Printed("script error: line 3: \"text\" needs control ids, found \"4294967297\"")) << Output();
}

TEST_F(HostRun, AnUnavailableCommandIsReportedAndNotRun) {
  ASSERT_EQ(Run("start\nrun NewProJect\nrun EditProJect\n"), 0) << Output();
  EXPECT_TRUE(Printed("[command] EditProJect is unavailable: not run"));
}

}  // namespace

namespace {

// "record" prints fields of the add-in's mold-base record, between commands and while a
// dialog waits for the designer; before any record was read (MoldBase Define opened, a base
// built) it says so rather than print empty values; a name the record lacks, or no add-in, is
// a script error.
TEST_F(HostRun, TheRecordStepPrintsNamedFields) {
  ASSERT_EQ(Run("start\nrecord MBTYPE MBWIDTH\nrun NewProJect\nrecord THICKNESS_A\nclick IDCANCEL\n"), 0) << Output();
  const std::string none = "record:\n  no mold-base record in memory yet: MoldBase Define reads the project's when it "
                           "opens, a build the one it builds\n";
  EXPECT_TRUE(Printed("add-in started (user_initialize returned 0)\n" + none)) << Output();
  const size_t opened = Output().find("[dialog] opened 2332");
  const size_t inside = Output().find(none, opened == std::string::npos ? 0 : opened);
  ASSERT_NE(opened, std::string::npos);
  ASSERT_NE(inside, std::string::npos);
  EXPECT_LT(opened, inside);

  out_.str("");
  EXPECT_EQ(Run("start\nrecord NO_SUCH_FIELD\n"), 1);
  EXPECT_TRUE(Printed("script error: line 2: the mold-base record has no field \"NO_SUCH_FIELD\"")) << Output();
  out_.str("");
  EXPECT_EQ(Run("record MBTYPE\n"), 1);
  EXPECT_TRUE(Printed("script error: line 1: the add-in is not started")) << Output();
}

}  // namespace

namespace {

TEST_F(HostRun, CopyTakesAFileIntoTheWorkingFolderUnderAPlainName) {
  ASSERT_EQ(Run("copy $install/text/KeyWord.txt keywords.txt\n"), 0) << Output();
  EXPECT_EQ(work_.ReadFile("keywords.txt").substr(0, 3), "cav");
  EXPECT_EQ(Run("copy keywords.txt ../escaped.txt\n"), 1);
  EXPECT_TRUE(Printed("copy needs a file name of the working folder, not ../escaped.txt")) << Output();
  EXPECT_EQ(Run("copy missing.txt any.txt\n"), 1);
  EXPECT_TRUE(Printed("cannot read " + work_.path() + "/missing.txt")) << Output();
}

}  // namespace

namespace {

// What the checks found stops a session unless the script declares it: the tool commands'
// fixture is no mold (no record) and its inserts stand in its plate before the quilt cut.
TEST_F(HostRun, TheChecksExpectationsStopOnAFindingNoLineDeclares) {
  const std::string fixture = "start\nopen $install/examples/toolbox/cavity.asm\n";
  const struct {
    const char* steps;
    int status;
    const char* printed;
  } cases[] = {
      {"check-mold cavity\nexpect consistent\n", 1,
       "script error: line 4: the mold check of line 3 found 1 finding(s) that no expect finding declares: "
       "CAVITY.ASM: no mold-base assembly with its record (moldbase.asm)\n"},
      {"check-mold cavity\nexpect finding \"no mold-base assembly\" because \"a fixture, not a mold\"\n"
       "expect consistent\n",
       0, "  CAVITY.ASM: no mold-base assembly with its record"},
      {"clashes cavity\nexpect no clashes\n", 1, "script error: line 4: the clash check of line 3 found 8 clash(es)"},
      {"clashes cavity\nexpect finding CV_INSERT because \"no pocket yet\"\nexpect no clashes\n", 1,
       "script error: line 5: the clash check of line 3 found 5 clash(es) that no expect finding declares: "
       "CV_PLATE.PRT (44) and SCREW_M8.PRT (60): 4225.000 mm3 at (63.5 63.5 15.0) .. (76.5 76.5 40.0); CV_PLATE.PRT"},
      {"clashes cavity\nexpect finding CV_ because \"the fixture\"\nexpect no clashes\n", 0, "clashes of CAVITY.ASM"},
      // A declaration holds a line of the check run last, or the finding is gone.
      {"check-mold cavity\nclashes cavity\nexpect finding \"no mold-base\" because \"r\"\n", 1,
       "script error: line 5: the check of line 4 found nothing holding \"no mold-base\": the declared finding is "
       "gone"},
      {"expect consistent\n", 1, "script error: line 3: expect consistent follows a check-mold step"},
      {"expect no clashes\n", 1, "script error: line 3: expect no clashes follows a clashes step"},
      {"expect finding x because y\n", 1, "script error: line 3: expect finding follows a check-mold or clashes step"},
      {"check-mold cavity\nexpect finding CAVITY\n", 1,
       "script error: line 4: a declared finding is written expect finding TEXT because REASON"},
      {"check-mold cavity\nexpect finding CAVITY since x\n", 1, "a declared finding is written expect finding"},
      {"check-mold cavity\nexpect finding CAVITY because \"\"\n", 1, "a declared finding is written expect finding"},
      {"expect consistently\n", 1, "script error: line 3: unknown expectation \"consistently\""},
      {"expect no clashes at all\n", 1, "unknown expectation \"no\""},
      {"expect message\n", 1, "script error: line 3: expect message takes one word after it"},
  };
  for (const auto& c : cases) {
    out_.str("");
    EXPECT_EQ(Run(fixture + c.steps), c.status) << c.steps << Output();
    EXPECT_TRUE(Printed(c.printed)) << c.steps << Output();
  }
}

}  // namespace

namespace runner_test_limits {

using testing_support::HostRun;

// An installation folder the add-in would start on and show an empty menu is refused, with
// what the host looked for.
TEST(InstallFolder, OneWithoutTheMenusFileIsRefusedWithWhatWasLookedFor) {
  testing_support::TempDir root;
  root.WriteFile("empty/.keep", "");
  std::filesystem::remove(root.Path("empty/.keep"));
  root.WriteFile("plain.txt", "x");
  root.WriteFile("other/readme.txt", "x");
  const struct {
    std::string folder;
    std::string why;
  } cases[] = {
      {root.Path("missing"), " is missing (No such file or directory); give --install the folder that holds text/Tarnis.txt"},
      {root.Path("plain.txt"), " is not a folder; give --install the folder that holds text/Tarnis.txt"},
      {root.Path("empty"), " is empty; give --install the folder that holds text/Tarnis.txt"},
      {root.Path("other"), " holds no menu file: looked for " + root.Path("other") +
                               "/text/Tarnis.txt (No such file or directory); give --install the folder that holds it"},
      {root.Path("bad\xFF"), " is named by a path that is not UTF-8; give --install the folder by a UTF-8 path"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_TRUE(tarnis_host::RefusedInstallFolder(c.folder, &why)) << c.folder;
    EXPECT_EQ(why, "the installation folder " + c.folder + c.why);
  }
  std::string why;
  EXPECT_FALSE(tarnis_host::RefusedInstallFolder(TARNIS_INSTALL_DIR, &why)) << why;
}

// A host killed while the add-in wrote its file in the system's temporary folder left the
// write's temporary file there: the next host removes it, as it does in the working folder,
// and keeps those of a write going on (its writer holds the file's lock), whatever process ids
// their names carry (hosts in other process namespaces share the temporary folder).
TEST_F(HostRun, TheLeftoverOfAKilledWriteInTheTemporaryFolderIsRemoved) {
  testing_support::TempDir temporary;
  const std::string abandoned = ".tarnis-write-" + std::to_string(getpid()) + "-0.tmp";
  const std::string running = ".tarnis-write-00c0ffee87654321-7.tmp";
  temporary.WriteFile(abandoned, "half");
  temporary.WriteFile(running, "going on");
  const int writer = open(temporary.Path(running).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  const char* held = std::getenv("TMPDIR");
  const std::string before = held ? held : "";
  setenv("TMPDIR", temporary.path().c_str(), 1);
  const int status = Run("models\n");
  if (held) setenv("TMPDIR", before.c_str(), 1);
  else unsetenv("TMPDIR");
  close(writer);
  ASSERT_EQ(status, 0) << Output();
  EXPECT_FALSE(temporary.Exists(abandoned));
  EXPECT_TRUE(temporary.Exists(running));
  EXPECT_TRUE(Printed("[model] removed " + abandoned + ", left in the temporary folder " + temporary.path() +
                      " by an interrupted write"))
      << Output();
}

// Moving a dialog to the far corners of an int neither overflows nor leaves the 16-bit
// words a window's place travels in.
TEST_F(HostRun, ADialogMovedFarOutStaysWithinAWindowsCoordinates) {
  ASSERT_EQ(Run("start\nrun NewProJect\nmove -2147483648 -2147483648\nmove 2147483647 2147483647\nclick 2\n"), 0)
      << Output();
}

}  // namespace runner_test_limits

}  // namespace runner_test
