// The working folder is the host's alone and holds what the host writes: a second host on it is
// refused with who holds it, and nothing the first saves is lost; no write of the host leaves it
// through a link; what lies there under a journal's name or as a script that never ends a line
// holds up no host; and a session whose saves failed, or that cannot work at all, ends so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/example_session.h"
#include "runner.h"
#include "signals.h"
#include "support/temp_dir.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace working_folder_test {

using testing_support::TempDir;

// A part of one block, and a drawing showing it: small models a session pictures and exports at
// once.
const char* const kPart =
    R"({"format": "tarnis-model 1", "name": "p", "type": "part", "box": {"min": [0, 0, 0], "max": [40, 30, 10]},
        "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}}]})";
const char* const kDrawing =
    R"({"format": "tarnis-model 1", "name": "d", "type": "drawing", "models": ["p.prt"],
        "sheet": {"size": "A4", "width": 297, "height": 210,
                  "views": [{"name": "TOP", "projection": "top", "x": 100, "y": 100, "width": 120, "height": 90}]}})";

struct HostRun {
  int status = -1;  // the exit status; -1 when the host did not end by itself
  std::string output;
};

// The host program run on a script file with the words given, stopped when it has not ended
// within the seconds given (what it printed, and -1); under a file-size limit (ulimit -f) of
// `most_file_bytes` when one is given (what it prints stays far below it).
HostRun RunHostProgram(const std::vector<std::string>& words, int seconds = 120, rlim_t most_file_bytes = RLIM_INFINITY) {
  TempDir out;
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(out.Path("output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    const rlimit limit{most_file_bytes, most_file_bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(TARNIS_HOST_PATH)};
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(TARNIS_HOST_PATH, argv.data());
    _exit(127);
  }
  HostRun run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  pid_t done = 0;
  while ((done = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  } else if (WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  } else {
    run.status = 128 + WTERMSIG(status);
  }
  run.output = out.ReadFile("output");
  return run;
}

// The session of the host in this process on a working folder, on an installation folder.
HostRun RunIn(const std::string& script, const std::string& work, const std::string& install = TARNIS_INSTALL_DIR,
          bool save_on_exit = false) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, install, work};
  options.save_on_exit = save_on_exit;
  HostRun run;
  run.status = tarnis_host::SessionRunner(options, out).Run(script);
  run.output = out.str();
  return run;
}

// A copy of the installation folder made of links to its entries, the files named replaced by
// the texts given.
void LinkedInstallation(const TempDir& copy, const std::vector<std::pair<std::string, std::string>>& replaced) {
  namespace fs = std::filesystem;
  std::function<void(const fs::path&, const fs::path&)> link = [&](const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string relative = fs::relative(entry.path(), TARNIS_INSTALL_DIR).generic_string();
      bool inside = false;
      for (const auto& [name, text] : replaced) inside = inside || name.rfind(relative + "/", 0) == 0;
      if (inside) link(entry.path(), to / entry.path().filename());
      else if (std::none_of(replaced.begin(), replaced.end(), [&](const auto& r) { return r.first == relative; }))
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  };
  link(TARNIS_INSTALL_DIR, copy.path());
  for (const auto& [name, text] : replaced) copy.WriteFile(name, text);
}

// Two hosts started on one folder: the second is refused, saying who holds the folder, and runs
// nothing; the first goes on and saves, and its save is there. Once the first has ended, a host
// works there again.
TEST(WorkingFolder, ASecondHostIsRefusedWithWhoHoldsTheFolderAndNothingIsLost) {
  TempDir work;
  work.WriteFile("p.prt", kPart);
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    std::ostringstream out;
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
    tarnis_host::SessionRunner runner(options, out);  // holds the folder from here
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
    _exit(runner.Run("open p.prt\ndatum-point p FIRST 1 2 3\nsave\n"));
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const HostRun second = RunIn("open p.prt\ndatum-point p SECOND 1 2 3\nsave\n", work.path());
  EXPECT_EQ(second.status, 2) << second.output;
  EXPECT_NE(second.output.find("is not this host's: another host holds it: the host of process " +
                               std::to_string(first)),
            std::string::npos)
      << second.output;
  EXPECT_EQ(second.output.find("[model] saved"), std::string::npos) << second.output;
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string saved = work.ReadFile("p.prt");
  EXPECT_NE(saved.find("FIRST"), std::string::npos) << "the first host's save is there";
  EXPECT_EQ(saved.find("SECOND"), std::string::npos);
  const HostRun after = RunIn("open p.prt\n", work.path());
  EXPECT_EQ(after.status, 0) << after.output;
  for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
}

// A first host holding the folder, in a child that waits for a word to run its session: the
// first host's pid, and a function that lets it run and reaps it (its exit status).
struct FirstHost {
  pid_t pid = -1;
  int ready[2] = {-1, -1}, go[2] = {-1, -1};
  FirstHost(const std::string& work, const std::string& script) {
    if (pipe(ready) != 0 || pipe(go) != 0) return;
    pid = fork();
    if (pid == 0) {
      std::ostringstream out;
      tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work};
      tarnis_host::SessionRunner runner(options, out);  // holds the folder from here
      char byte = 1;
      if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
      _exit(runner.Run(script));
    }
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) pid = -1;
  }
  int Finish() {
    char byte = 1;
    int status = 0;
    if (write(go[1], &byte, 1) != 1 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  ~FirstHost() {
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
  }
};

// The folder is held whatever becomes of its lock file: removed (a clean-up script) or replaced
// (a designer after a crash, or a copy of the folder put back, its lock file naming the host
// that held the folder copied) while the first host works, a second host is refused all the
// same, naming no host the lock file names that is not the holder, and the first host's save is
// there. The lock file names the first host again once it saves.
TEST(WorkingFolder, TheFolderStaysHeldWhenItsLockFileIsRemovedOrReplaced) {
  namespace fs = std::filesystem;
  const std::vector<std::pair<const char*, std::function<void(const TempDir&)>>> cases = {
      {"removed", [](const TempDir& work) { fs::remove(work.Path(win32::kFolderLockName)); }},
      {"replaced", [](const TempDir& work) {
         work.WriteFile("new lock", "the host of process 1 on a machine long gone, there since 2020-01-01 00:00:00 UTC\n");
         fs::rename(work.Path("new lock"), work.Path(win32::kFolderLockName));
       }},
  };
  for (const auto& [what, happen] : cases) {
    SCOPED_TRACE(what);
    TempDir work;
    work.WriteFile("p.prt", kPart);
    FirstHost first(work.path(), "open p.prt\ndatum-point p FIRST 1 2 3\nsave\n");
    ASSERT_GT(first.pid, 0);
    happen(work);
    const HostRun second = RunIn("open p.prt\ndatum-point p SECOND 1 2 3\nsave\n", work.path());
    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_NE(second.output.find("is not this host's: another host holds it; nothing was run\n"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("the host of process"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[model] saved"), std::string::npos) << second.output;
    EXPECT_EQ(first.Finish(), 0);
    const std::string saved = work.ReadFile("p.prt");
    EXPECT_NE(saved.find("FIRST"), std::string::npos) << "the first host's save is there";
    EXPECT_EQ(saved.find("SECOND"), std::string::npos);
    EXPECT_EQ(work.ReadFile(win32::kFolderLockName).rfind("the host of process " + std::to_string(first.pid), 0), 0u)
        << "the first host's save wrote the lock file anew";
  }
}

// The lock file is written anew, never through: one that is a hard link or a symbolic link to a
// file elsewhere leaves that file as it was, and the host works.
TEST(WorkingFolder, TheLockFileIsNeverWrittenThroughALink) {
  const std::vector<std::pair<const char*, int (*)(const char*, const char*)>> links = {{"hard", link}, {"symbolic", symlink}};
  for (const auto& [what, make] : links) {
    SCOPED_TRACE(what);
    TempDir work, elsewhere;
    elsewhere.WriteFile("kept", "kept");
    ASSERT_EQ(make(elsewhere.Path("kept").c_str(), work.Path(win32::kFolderLockName).c_str()), 0);
    const HostRun run = RunIn("models\n", work.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(elsewhere.ReadFile("kept"), "kept");
    struct stat st;
    ASSERT_EQ(lstat(work.Path(win32::kFolderLockName).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << "a lock file of its own";
  }
}

// Every writer of the host (a picture, a dialog's picture, a copy, a STEP file, a drawing, a
// save) refuses a file of the working folder reached through a link, to a file or a folder
// elsewhere, and says why; what the link leads to stays as it was.
TEST(WorkingFolder, NoWriteLeavesTheWorkingFolderThroughALink) {
  TempDir work, elsewhere;
  work.WriteFile("p.prt", kPart);
  work.WriteFile("d.drw", kDrawing);
  elsewhere.WriteFile("kept", "kept");
  ASSERT_EQ(symlink(elsewhere.Path("kept").c_str(), work.Path("linked").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.Path("kept").c_str(), work.Path("linked.svg").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.path().c_str(), work.Path("out").c_str()), 0);
  const std::vector<std::pair<const char*, std::string>> writes = {
      {"picture, a file", "open p.prt\npicture p linked.svg\n"},
      {"picture, a folder", "open p.prt\npicture p out/p.svg\n"},
      {"a dialog's picture", "start\nrun NewProJect\nsvg out/dialog.svg\n"},
      {"copy", "copy $install/text/Tarnis.txt linked\n"},
      {"STEP", "open p.prt\nexport-step p out/p.step\n"},
      {"drawing", "open d.drw\ndrawing d out/d.svg\n"},
  };
  for (const auto& [what, script] : writes) {
    SCOPED_TRACE(what);
    const HostRun run = RunIn(script, work.path());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("a symbolic link on the way"), std::string::npos) << run.output;
  }
  // A model whose file is a link is not saved through it.
  std::filesystem::remove(work.Path("linked"));
  std::filesystem::remove(work.Path("linked.svg"));
  std::filesystem::rename(work.Path("p.prt"), elsewhere.Path("p.prt"));
  ASSERT_EQ(symlink(elsewhere.Path("p.prt").c_str(), work.Path("p.prt").c_str()), 0);
  const HostRun save = RunIn("open p.prt\ndatum-point p MOVED 1 2 3\nsave\n", work.path());
  EXPECT_EQ(save.status, 1) << save.output;
  EXPECT_NE(save.output.find("cannot save P.PRT: " + work.path() + "/p.prt: cannot be written (a symbolic link on the way"),
            std::string::npos)
      << save.output;
  EXPECT_EQ(elsewhere.ReadFile("kept"), "kept");
  EXPECT_EQ(elsewhere.ReadFile("p.prt"), kPart);
  std::vector<std::string> there;
  for (const auto& entry : std::filesystem::directory_iterator(elsewhere.path()))
    there.push_back(entry.path().filename().string());
  std::sort(there.begin(), there.end());
  EXPECT_EQ(there, (std::vector<std::string>{"kept", "p.prt"}));
}

// A path that reaches the working folder by another way than its name (climbing back with ".."
// from a folder in it, a link to the folder) is below it all the same: a write there follows no
// link either, and what the link leads to stays as it was. A path that climbs out of the folder
// writes where it leads.
TEST(WorkingFolder, APathThatReachesTheWorkingFolderAnotherWayFollowsNoLinkEither) {
  TempDir place, elsewhere;
  const std::string work = place.Path("w");
  std::filesystem::create_directories(work + "/sub");
  std::filesystem::create_directories(elsewhere.Path("deeper"));
  place.WriteFile("w/p.prt", kPart);
  elsewhere.WriteFile("kept.svg", "kept");
  ASSERT_EQ(symlink(elsewhere.Path("kept.svg").c_str(), (work + "/pic.svg").c_str()), 0);
  ASSERT_EQ(symlink(work.c_str(), place.Path("wl").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.Path("deeper").c_str(), (work + "/out").c_str()), 0);
  for (const std::string& path : {work + "/sub/../pic.svg", place.Path("wl") + "/pic.svg",
                                  place.Path("wl") + "/sub/../pic.svg", work + "/out/../kept.svg"}) {
    SCOPED_TRACE(path);
    const HostRun run = RunIn("open p.prt\npicture p " + path + "\n", work);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("a symbolic link on the way"), std::string::npos) << run.output;
    EXPECT_EQ(elsewhere.ReadFile("kept.svg"), "kept");
  }
  const HostRun out = RunIn("open p.prt\npicture p " + work + "/sub/../../outside.svg\n", work);
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(place.Path("outside.svg")));
}

// What the host is given that never ends, or that names nothing, holds it up at no point: an
// empty word for a folder is refused (not an exception that aborts), a script that is no regular
// file or never ends a line is refused, so is a file `show` or `copy` reads that is no regular
// file, and what lies in the working folder under a journal's name (a FIFO, a link to an endless
// device) is passed over as the session starts.
TEST(WorkingFolder, NothingTheHostIsGivenHoldsItUp) {
  TempDir work;
  work.WriteFile("s.tarnis", "models\n");
  for (const char* option : {"--install", "--work"}) {
    SCOPED_TRACE(option);
    const HostRun run = RunHostProgram({option, "", work.Path("s.tarnis")});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(std::string("tarnis-host: ") + option + " needs a folder, not an empty word"),
              std::string::npos)
        << run.output;
  }
  // A script that is no regular file (an endless device, a FIFO no one writes into) is refused
  // at once; a file whose line never ends is refused at its first line.
  ASSERT_EQ(mkfifo(work.Path("fifo.tarnis").c_str(), 0600), 0);
  for (const std::string& script : {std::string("/dev/zero"), work.Path("fifo.tarnis")}) {
    SCOPED_TRACE(script);
    const HostRun run = RunHostProgram({"--work", work.path(), script}, 30);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("tarnis-host: cannot read " + script + ": it is no regular file"), std::string::npos)
        << run.output;
  }
  work.WriteFile("long.tarnis", std::string(5000, 'x'));
  const HostRun longer = RunHostProgram({"--work", work.path(), work.Path("long.tarnis")});
  EXPECT_EQ(longer.status, 2) << longer.output;
  EXPECT_NE(longer.output.find("long.tarnis: line 1: longer than 4096 bytes"), std::string::npos) << longer.output;

  // A file a step reads that is no regular file (an endless device, a FIFO no one writes into, a
  // link to a device) is refused at once, saying what it is; nothing is copied.
  ASSERT_EQ(symlink("/dev/zero", work.Path("zero.txt").c_str()), 0);
  const std::pair<std::string, std::string> reads[] = {
      {"show /dev/zero", "cannot read /dev/zero: it is no regular file but a character device"},
      {"copy /dev/zero x", "cannot read /dev/zero: it is no regular file but a character device"},
      {"show fifo.tarnis", "fifo.tarnis: it is no regular file but a FIFO: only regular files are read"},
      {"copy fifo.tarnis x", "fifo.tarnis: it is no regular file but a FIFO: only regular files are read"},
      {"show zero.txt", "zero.txt: it is no regular file but a character device: only regular files are read"},
  };
  for (const auto& [step, said] : reads) {
    SCOPED_TRACE(step);
    work.WriteFile("read.tarnis", step + "\n");
    const HostRun run = RunHostProgram({"--work", work.path(), work.Path("read.tarnis")}, 60);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    EXPECT_FALSE(work.Exists("x"));
  }

  ASSERT_EQ(mkfifo(work.Path(".tarnis-save-00c0ffee00000001-0.journal").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", work.Path(".tarnis-save-00c0ffee00000002-0.journal").c_str()), 0);
  const HostRun start = RunHostProgram({"--work", work.path(), work.Path("s.tarnis")});
  EXPECT_EQ(start.status, 0) << start.output;
}

// A session whose saves failed ends with a failure: a save at the session's end (a folder
// stands in a changed model's place), and the saves a command made (a new project's build, a
// folder in its top assembly's place), which the command itself reports and goes on from.
TEST(WorkingFolder, ASessionWhoseSavesFailedEndsWithAFailure) {
  TempDir work;
  work.WriteFile("tpl/p.prt", kPart);
  std::filesystem::create_directory(work.Path("p.prt"));
  const HostRun on_exit = RunIn("open tpl/p.prt\ndatum-point p ADDED 1 2 3\n", work.path(), TARNIS_INSTALL_DIR, true);
  EXPECT_EQ(on_exit.status, 1) << on_exit.output;
  EXPECT_NE(on_exit.output.find("cannot save on exit: the save failed"), std::string::npos) << on_exit.output;

  TempDir project;
  std::filesystem::create_directory(project.Path("demo.asm"));
  const HostRun build = RunIn("start\nrun NewProJect\nset 2000 demo\nset 2001 demo\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n",
                          project.path());
  EXPECT_EQ(build.status, 1) << build.output;
  EXPECT_NE(build.output.find("cannot save DEMO.ASM"), std::string::npos) << build.output;
  EXPECT_NE(build.output.find("the session ends with"), std::string::npos) << build.output;
}

// An installation whose menu file is empty, garbled or no regular file (a FIFO, a device) gives
// the add-in no command: the start fails, naming the file, rather than a session on an empty
// menu, a host waiting on the file or one reading it without end.
TEST(WorkingFolder, AnInstallationWhoseMenuFileHoldsNoCommandIsNoSessionsStart) {
  const std::vector<std::pair<std::string, std::string>> menus = {
      {"", ""}, {"\x01\x02garbled\xff\xfe\n# #\n", ""},
      // No regular file: refused at once, said with what it is, never waited on nor read without end.
      {"FIFO", "it is no regular file but a FIFO"}, {"/dev/zero", "it is no regular file but a character device"}};
  for (const auto& [menu, said] : menus) {
    SCOPED_TRACE(menu);
    TempDir install, work;
    LinkedInstallation(install, {{"text/Tarnis.txt", menu}});
    if (!said.empty()) std::filesystem::remove(install.Path("text/Tarnis.txt"));
    if (menu == "FIFO") ASSERT_EQ(mkfifo(install.Path("text/Tarnis.txt").c_str(), 0600), 0);
    if (menu == "/dev/zero") ASSERT_EQ(symlink("/dev/zero", install.Path("text/Tarnis.txt").c_str()), 0);
    const HostRun run = RunIn("start\nmenu\n", work.path(), install.path());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the add-in started with no command in its menu: its menu file " + install.path() +
                              "/text/Tarnis.txt"),
              std::string::npos)
        << run.output;
    if (!said.empty()) {
      EXPECT_NE(run.output.find("the installation file text/Tarnis.txt cannot be read (" + said), std::string::npos)
          << run.output;
    }
  }
}

// Values no mold can have are refused before anything is saved: a datum point beyond the
// solids' reach, a mold base of a width no plate can take (it would be saved with plates of the
// old width under a record of the new one).
TEST(WorkingFolder, ValuesNoMoldCanHaveAreRefusedBeforeAnythingIsSaved) {
  TempDir work;
  work.WriteFile("p.prt", kPart);
  const HostRun far = RunIn("open p.prt\ndatum-point p FAR 200000 0 0\n", work.path());
  EXPECT_EQ(far.status, 1) << far.output;
  EXPECT_NE(far.output.find("a datum point stands within 100000 mm of the model's origin on each axis"),
            std::string::npos)
      << far.output;

  TempDir project;
  const HostRun wide = RunIn("start\nrun NewProJect\nset 2000 demo\nset 2001 demo\nclick 1\nrun MoldBaseDF\nset 2015 1e308\n"
                         "click 1\nanswer ok\n",
                         project.path());
  EXPECT_EQ(wide.status, 0) << wide.output;
  EXPECT_NE(wide.output.find("模架宽度“1e308”不是大于 0、不超过 100000 mm 的尺寸，模架未生成。"), std::string::npos)
      << wide.output;
  for (const auto& entry : std::filesystem::directory_iterator(project.path()))
    EXPECT_EQ(entry.path().extension().string().find(".asm"), std::string::npos) << entry.path();
  EXPECT_EQ(wide.output.find("[model] saved"), std::string::npos) << wide.output;
}

// A template the build finds and cannot read (two that hold each other) is a failure of the
// build, named in what it reports, not a build that failed at nothing and left its top assembly
// unsaved; and the session fails with it, not one that ends with status 0.
TEST(WorkingFolder, ABuildSaysSoWhenATemplateItFindsCannotBeRead) {
  TempDir install, work;
  std::ifstream in(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/slider.asm");
  std::string slider((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string back = R"({"id": 99990, "type": "component", "name": "BACK", "component": {"model": "aaa.asm"}})";
  const size_t features = slider.find("\"features\": [");
  ASSERT_NE(features, std::string::npos);
  slider.insert(features + 13, back + ",");
  LinkedInstallation(install, {{"mold_model/common/slider.asm", slider}});
  const HostRun run = RunIn("start\nrun NewProJect\nset 2000 demo\nset 2001 demo\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n",
                        work.path(), install.path());
  EXPECT_NE(run.output.find("a model cannot hold itself"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("  failed: 0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("读取失败："), std::string::npos) << run.output;
  // A build that failed is a step not carried out: the session fails with it.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("script error: line 6: the build of 示例/LKM_CI2530.txt was not carried out whole: "),
            std::string::npos)
      << run.output;
}

// The files of a folder that a save leaves while it goes on (its journal, its temporary files).
std::vector<std::string> SaveFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".tarnis-save-", 0) == 0 || name.rfind(".tarnis-write-", 0) == 0) found.push_back(name);
  }
  return found;
}

// A model file another program changes after this host read it (opened it, by any spelling of
// its path) or wrote it (saved it), before the host saves it: the save fails before it writes a
// file, naming the file and how to take this session's version, and keeps it as the other program
// left it; the session fails. It stays kept at every later save: of the assembly above it, and
// the save on exit. A save of the model by itself writes this session's version over it.
TEST(WorkingFolder, AModelFileAnotherProgramChangedSinceTheHostReadOrWroteItIsKept) {
  const std::string others = std::string(kPart).replace(std::string(kPart).find("BODY"), 4, "THE_OTHERS");
  const std::string assembly = R"({"format": "tarnis-model 1", "name": "a", "type": "assembly",
      "features": [{"id": 1, "type": "component", "name": "P", "component": {"model": "p.prt"}}]})";
  const std::string kept =
      "another program wrote p.prt since this host read or wrote it: kept as it is (and at every later save, the save "
      "on exit too, until P.PRT is saved by itself: that writes this session's version over it); saved: none; not "
      "saved: P.PRT";
  // The file known by any spelling of its path ("./a.asm" brings the file the save writes as p.prt).
  for (const char* before : {"open a.asm\n", "open ./a.asm\n", "open a.asm\ndatum-point p SAVED 1 2 3\nsave a\n"}) {
    SCOPED_TRACE(before);
    TempDir work;
    work.WriteFile("p.prt", kPart);
    work.WriteFile("a.asm", assembly);
    std::ostringstream out;
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
    options.save_on_exit = true;
    tarnis_host::SessionRunner runner(options, out);
    ASSERT_EQ(runner.Run(before), 0) << out.str();
    work.WriteFile("p.prt", others);  // another program writes it in place
    int edit = 0;
    for (const char* save : {"save a\n", "save a\n", "models\n"}) {
      SCOPED_TRACE(save);
      out.str("");
      EXPECT_EQ(runner.Run("datum-point p MINE" + std::to_string(++edit) + " 1 2 3\n" + save), 1) << out.str();
      EXPECT_NE(out.str().find(std::string(save) == "models\n" ? "cannot save P.PRT: " + kept : "cannot save A.ASM: " + kept),
                std::string::npos)
          << out.str();
      if (std::string(save) == "models\n") {
        EXPECT_NE(out.str().find("cannot save on exit: the save failed"), std::string::npos) << out.str();
      }
      EXPECT_EQ(out.str().find("[model] saved"), std::string::npos) << out.str();
      EXPECT_EQ(work.ReadFile("p.prt"), others);
      EXPECT_EQ(SaveFilesIn(work.path()), std::vector<std::string>{});
    }
    out.str("");
    EXPECT_EQ(runner.Run("save p\n"), 0) << out.str();
    EXPECT_NE(work.ReadFile("p.prt").find("MINE"), std::string::npos);
  }
}

// The working folder moved away under a host and another put in its place, where another host
// saved: the first host's save fails before it writes anything, naming the folder, and the other
// host's save stays as it was, as does the folder moved away. The next save writes into the
// folder there now.
TEST(WorkingFolder, AWorkingFolderReplacedUnderTheHostFailsItsSave) {
  TempDir place;
  const std::string work = place.Path("w");
  place.WriteFile("w/p.prt", kPart);
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work};
  tarnis_host::SessionRunner runner(options, out);
  ASSERT_EQ(runner.Run("open p.prt\ndatum-point p MINE 1 2 3\n"), 0) << out.str();
  std::filesystem::rename(work, place.Path("moved"));
  place.WriteFile("w/p.prt", kPart);
  place.WriteFile("other.tarnis", "open p.prt\ndatum-point p THEIRS 1 2 3\nsave\n");
  const HostRun other = RunHostProgram({"--work", work, place.Path("other.tarnis")});
  ASSERT_EQ(other.status, 0) << other.output;
  const std::string theirs = place.ReadFile("w/p.prt");
  ASSERT_NE(theirs.find("THEIRS"), std::string::npos);
  out.str("");
  EXPECT_EQ(runner.Run("save\n"), 1) << out.str();
  EXPECT_NE(out.str().find("cannot save P.PRT: the working folder " + work +
                           " is no longer the folder this host opened: it was moved away or replaced since; nothing "
                           "is saved (the next save writes into the folder there now)"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(place.ReadFile("w/p.prt"), theirs);
  EXPECT_EQ(place.ReadFile("moved/p.prt"), kPart);
  out.str("");
  EXPECT_EQ(runner.Run("save\n"), 0) << out.str();
  EXPECT_NE(place.ReadFile("w/p.prt").find("MINE"), std::string::npos);
}

// A file-size limit (ulimit -f) that a save meets fails that save whole: the host says which file
// it could not write and why, keeps the old file and leaves nothing for the next session to
// settle. A signal that ends the host while a save goes on is said before the host goes, naming
// the save; the next session rolls it back. Outside a save it ends the host as ever.
TEST(WorkingFolder, AFileSizeLimitOrASignalThatEndsASaveIsSaid) {
  TempDir work;
  std::string big = R"({"format": "tarnis-model 1", "name": "big", "type": "part", "parameters": [)";
  for (int i = 0; i < 800; ++i) big += (i ? ", " : "") + ("{\"name\": \"P" + std::to_string(i) + "\", \"type\": \"real\", \"value\": 1}");
  big += "]}";
  work.WriteFile("big.prt", big);
  work.WriteFile("s.tarnis", "open big.prt\ndatum-point big MINE 1 2 3\nsave\n");
  const HostRun limited = RunHostProgram({"--work", work.path(), work.Path("s.tarnis")}, 120, 16384);
  EXPECT_EQ(limited.status, 1) << limited.output;
  EXPECT_NE(limited.output.find("cannot save BIG.PRT: " + work.path() +
                                "/big.prt: cannot be written (the file would be larger than the file-size limit the "
                                "host runs under (ulimit -f) or the file system allows); saved: none; not saved: BIG.PRT"),
            std::string::npos)
      << limited.output;
  EXPECT_EQ(work.ReadFile("big.prt"), big);
  EXPECT_EQ(SaveFilesIn(work.path()), std::vector<std::string>{});
  const HostRun next = RunHostProgram({"--work", work.path(), work.Path("s.tarnis")});
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(next.output.find("was interrupted"), std::string::npos) << next.output;

  for (const bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "while a save goes on" : "outside a save");
    TempDir folder, out;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int fd = open(out.Path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 2);
      tarnis_host::TakeSignals();
      win32::FileSet files(folder.path(), "P.PRT");
      if (saving && !files.Write("p.prt", kPart)) _exit(3);
      raise(SIGTERM);
      _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(out.ReadFile("stderr"),
              saving ? "tarnis-host: ended by SIGTERM during the save of P.PRT in " + folder.path() +
                           ": its files are not all in place; the next session in the folder finishes the save or "
                           "rolls it back, and says which\n"
                     : "");
    const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(folder.path());
    ASSERT_EQ(settled.size(), saving ? 1u : 0u);
    if (saving) {
      EXPECT_EQ(settled[0].label, "P.PRT");
      EXPECT_FALSE(settled[0].finished);
    }
    EXPECT_FALSE(folder.Exists("p.prt"));
  }
}

}  // namespace working_folder_test
