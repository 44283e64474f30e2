// Files replaced together, all or nothing: until a set is committed its files stay as they
// were, a set that cannot be written leaves nothing behind, and a host killed at any step of a
// commit leaves a folder that the next session brings to the old files or the new ones, never
// a mix. The program stands between the file layer and the C library's renameat to kill a child
// just before one of the renames a commit makes.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/temp_dir.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace file_set_test {

namespace {
// While not negative, the renames still made before this process kills itself.
long renames_before_kill = -1;
}  // namespace

extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  using Real = int (*)(int, const char*, int, const char*);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
  if (renames_before_kill >= 0 && renames_before_kill-- == 0) raise(SIGKILL);
  return real(from_folder, from, to_folder, to);
}

namespace file_set_test {

using Files = std::map<std::string, std::string>;

// The files of a folder and their contents.
Files Contents(const testing_support::TempDir& dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files[entry.path().filename().string()] = dir.ReadFile(entry.path().filename().string());
  return files;
}

const Files kOld = {{"a.prt", "old a"}, {"b.prt", "old b"}, {"top.asm", "old top"}};
const Files kNew = {{"a.prt", "new a"}, {"b.prt", "new b"}, {"top.asm", "new top"}};

void WriteAll(const testing_support::TempDir& dir, const Files& files) {
  for (const auto& [name, text] : files) dir.WriteFile(name, text);
}

// Writes the new files of kNew in a set, in a child that stops as `stop` says: it kills itself
// before the k-th rename of the commit (k >= 0), or ends before the commit (-1, after writing
// all; -2, after writing one). Returns the child's process id, reaped.
pid_t SaveInAChild(const testing_support::TempDir& dir, long stop) {
  const pid_t child = fork();
  if (child == 0) {
    win32::FileSet set(dir.path(), "TOP.ASM");
    int written = 0;
    for (const auto& [name, text] : kNew) {
      if (!set.Write(name, text)) _exit(2);
      if (stop == -2 && ++written == 1) _exit(0);
    }
    if (stop == -1) _exit(0);  // the destructor does not run: as if killed
    renames_before_kill = stop;
    set.Commit();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// The folder settled as the next session settles it: one save, finished or rolled back, that
// could be settled, and the files it leaves.
void ExpectOneSaveSettled(const testing_support::TempDir& dir, bool finished, const Files& files) {
  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].finished, finished);
  EXPECT_EQ(settled[0].trouble, "");
  EXPECT_EQ(Contents(dir), files);
}

TEST(FileSet, TheFilesStayAsTheyWereUntilTheCommitPutsThemAllInPlace) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  {
    win32::FileSet set(dir.path(), "TOP.ASM");
    for (const auto& [name, text] : kNew) ASSERT_TRUE(set.Write(name, text)) << name;
    // Written beside them: the old files are there as they were.
    for (const auto& [name, text] : kOld) EXPECT_EQ(dir.ReadFile(name), text);
    size_t renamed = 0;
    ASSERT_TRUE(set.Commit(&renamed));
    EXPECT_EQ(renamed, kNew.size());
  }
  EXPECT_EQ(Contents(dir), kNew) << "nothing else is left in the folder";
}

TEST(FileSet, ASetThatCannotBeWrittenOrIsDroppedLeavesEveryFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const testing_support::TempDir&)> arrange;
    int error;  // of the write of c.prt; 0: it is written and the set dropped
  };
  const Case cases[] = {
      {"dropped", [](const testing_support::TempDir&) {}, 0},
      {"a folder in its place", [](const testing_support::TempDir& d) { std::filesystem::create_directory(d.Path("c.prt")); },
       EISDIR},
      {"read-only", [](const testing_support::TempDir& d) {
         d.WriteFile("c.prt", "old c");
         chmod(d.Path("c.prt").c_str(), 0444);
       },
       EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.error == EACCES && geteuid() == 0) continue;  // the superuser writes any file
    testing_support::TempDir dir;
    WriteAll(dir, kOld);
    c.arrange(dir);
    const Files before = Contents(dir);
    {
      win32::FileSet set(dir.path(), "TOP.ASM");
      ASSERT_TRUE(set.Write("a.prt", "new a"));
      const bool written = set.Write("c.prt", "new c");
      EXPECT_EQ(written, c.error == 0);
      if (!written) {
        EXPECT_EQ(errno, c.error);
      }
    }
    EXPECT_EQ(Contents(dir), before);
  }
}

// A commit that cannot be made durable says why, the cause kept where it came: here the
// file-size limit stops the journal (its renames, one a file, are longer than any file), which
// a write that stops short would otherwise leave to an older errno (a file not found) to word.
TEST(FileSet, ACommitThatMeetsTheFileSizeLimitSaysSoAndPutsNothingInPlace) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  const Files before = Contents(dir);
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*saved_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  bool written = true, committed = true;
  int error = 0;
  {
    win32::FileSet set(dir.path(), "TOP.ASM");
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 40; ++i) written = set.Write("p" + std::to_string(i) + ".prt", "new p") && written;
    committed = set.Commit();
    error = errno;
    setrlimit(RLIMIT_FSIZE, &saved);
  }
  signal(SIGXFSZ, saved_handler);
  EXPECT_TRUE(written);
  EXPECT_FALSE(committed);
  EXPECT_EQ(error, EFBIG) << std::strerror(error);
  EXPECT_EQ(Contents(dir), before);
}

TEST(FileSet, ANameThatIsNoFileOfTheFolderIsRefused) {
  testing_support::TempDir dir;
  win32::FileSet set(dir.path(), "TOP.ASM");
  for (const char* name : {"", ".", "..", "sub/a.prt", "a\tb.prt", "a\nb.prt"}) {
    EXPECT_FALSE(set.Write(name, "x")) << name;
    EXPECT_EQ(errno, EINVAL) << name;
  }
}

// A host killed at any step of a save: before its files are all written, before the journal
// decides it, or before any of the renames after it. The next session says what became of it,
// and the folder holds the old files or the new ones.
TEST(FileSet, AHostKilledAtAnyStepLeavesTheOldFilesOrTheNewOnceTheNextSessionSettlesIt) {
  // The commit's renames: one a file, once the journal has decided the save.
  const long renames = static_cast<long>(kNew.size());
  for (long stop = -2; stop <= renames; ++stop) {
    SCOPED_TRACE("stop " + std::to_string(stop));
    testing_support::TempDir dir;
    WriteAll(dir, kOld);
    SaveInAChild(dir, stop);
    const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
    const bool decided = stop >= 0;  // the journal listed the renames
    if (stop == renames) {
      // Not killed: nothing to settle.
      EXPECT_TRUE(settled.empty());
    } else {
      ASSERT_EQ(settled.size(), 1u);
      EXPECT_EQ(settled[0].label, "TOP.ASM");
      EXPECT_EQ(settled[0].finished, decided);
      EXPECT_EQ(settled[0].trouble, "");
    }
    win32::RemoveAbandonedWriteFiles(dir.path());
    EXPECT_EQ(Contents(dir), decided ? kNew : kOld);
    // Settled once: a second look finds nothing.
    EXPECT_TRUE(win32::RecoverInterruptedSaves(dir.path()).empty());
  }
}

// A power cut before the files of a save are all on the disk may leave its journal whole and a
// file torn (its size there, its content not, or a part of it): the next session finds the file
// is not what the journal names and rolls the save back.
TEST(FileSet, ASaveWhoseFileAPowerCutToreIsRolledBack) {
  struct Tear {
    const char* what;
    std::function<std::string(const std::string&)> torn;
  };
  const Tear tears[] = {
      {"zeros", [](const std::string& text) { return std::string(text.size(), '\0'); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"a part", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
      {"another content", [](const std::string& text) { return std::string(text.rbegin(), text.rend()); }},
  };
  for (const Tear& tear : tears) {
    SCOPED_TRACE(tear.what);
    testing_support::TempDir dir;
    WriteAll(dir, kOld);
    SaveInAChild(dir, 0);  // killed once the journal has decided, before any file is in place
    std::vector<std::string> temps;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind(".tarnis-write-", 0) == 0) temps.push_back(entry.path().filename());
    ASSERT_EQ(temps.size(), kNew.size());
    dir.WriteFile(temps[1], tear.torn(dir.ReadFile(temps[1])));
    ExpectOneSaveSettled(dir, false, kOld);
  }
}

// The journal a host of before left (its files were on the disk before it was put in place,
// and it names no sizes or sums) is finished as it was.
TEST(FileSet, AJournalOfTheFirstVersionIsFinished) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  const pid_t gone = SaveInAChild(dir, -1);  // its temporary files are those of a process no longer running
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".journal" || entry.path().extension() == ".tmp") std::filesystem::remove(entry.path());
  std::string journal = "tarnis save journal 1\nlabel TOP.ASM\n";
  int k = 0;
  for (const auto& [name, text] : kNew) {
    const std::string temp = ".tarnis-write-" + std::to_string(gone) + "-" + std::to_string(k++) + ".tmp";
    dir.WriteFile(temp, text);
    journal += "rename " + temp + "\t" + name + "\n";
  }
  dir.WriteFile(".tarnis-save-" + std::to_string(gone) + "-0.journal", journal + "end\n");
  ExpectOneSaveSettled(dir, true, kNew);
}

// A save whose renames cannot all be made now (a folder stands in a file's place) keeps its
// journal and its files, says why, and is finished once it can be.
TEST(FileSet, ASaveThatCannotBeFinishedNowIsFinishedLater) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  SaveInAChild(dir, 0);  // killed once the journal has decided, before any file is in place
  std::filesystem::remove(dir.Path("b.prt"));
  std::filesystem::create_directories(dir.Path("b.prt/in the way"));
  std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].trouble.rfind("cannot put b.prt in place (", 0), 0u) << settled[0].trouble;
  EXPECT_TRUE(win32::RemoveAbandonedWriteFiles(dir.path()).empty()) << "the save's files stay";
  std::filesystem::remove_all(dir.Path("b.prt"));
  ExpectOneSaveSettled(dir, true, kNew);
}

// A journal is read from a folder that anyone may have handed over: it moves only write files
// of its own folder onto files of that folder, and one it cannot read is rolled back.
TEST(FileSet, AJournalMovesNothingOutsideItsFolder) {
  testing_support::TempDir dir;
  const pid_t gone = SaveInAChild(dir, -1);  // a process no longer running: its journal is settled
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".journal") std::filesystem::remove(entry.path());
  const std::string temp = ".tarnis-write-" + std::to_string(gone) + "-90.tmp";
  dir.WriteFile(temp, "planted");
  dir.WriteFile("outside/keep.txt", "kept");
  const std::string journal = ".tarnis-save-" + std::to_string(gone) + "-7.journal";
  for (const std::string& target : {std::string("../outside/keep.txt"), dir.Path("outside/keep.txt"), std::string("..")}) {
    SCOPED_TRACE(target);
    dir.WriteFile(journal, "tarnis save journal 1\nlabel X\nrename " + temp + "\t" + target + "\nend\n");
    const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_FALSE(settled[0].finished) << "rolled back";
    EXPECT_EQ(dir.ReadFile("outside/keep.txt"), "kept");
    EXPECT_FALSE(dir.Exists(journal));
    EXPECT_FALSE(dir.Exists(temp));
    dir.WriteFile(temp, "planted");
  }
}

}  // namespace file_set_test

namespace file_set_test {

// The temporary files and the journal a killed save left: their names.
std::vector<std::string> SaveFiles(const testing_support::TempDir& dir, const std::string& ending) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ending) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The journal a save of a.prt and b.prt from the temporary files `temps` would write, in the
// current version: each file's size and check sum, what its target held ("-" for none), the
// text's own check sum on "end".
std::string Journal(const std::string& label, const std::vector<std::string>& temps,
                    const std::vector<std::string>& targets, const std::vector<std::string>& contents,
                    const std::vector<std::string>& replaced) {
  auto sum = [](const std::string& bytes) {
    std::uint64_t s = 0x9E3779B97F4A7C15ull ^ bytes.size();
    auto mix = [&s](std::uint64_t word) {
      s ^= word;
      s *= 0xFF51AFD7ED558CCDull;
      s ^= s >> 32;
    };
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + i, 8);
      mix(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    mix(tail);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(s));
    return std::string(hex);
  };
  std::string text = "tarnis save journal 3\nlabel " + label + "\n";
  for (size_t i = 0; i < temps.size(); ++i)
    text += "rename " + temps[i] + "\t" + targets[i] + "\t" + std::to_string(contents[i].size()) + "\t" + sum(contents[i]) +
            "\t" + (replaced[i] == "-" ? "-" : std::to_string(replaced[i].size()) + ":" + sum(replaced[i])) + "\n";
  return text + "end " + sum(text) + "\n";
}

// A save's writer is known by the lock it holds on its journal, not by a process id: a journal
// named with the id of a process that runs now (a host started anew under the id of the one
// killed, as in a container) is settled; one whose writer holds it (in another process, whose
// id another process namespace may give to anyone) is left alone with its files.
TEST(FileSet, AJournalIsItsWritersWhileTheWriterHoldsItsLockWhateverTheProcessIds) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  const std::string key = std::to_string(getpid());  // this process's id: a reused one
  const std::string temp = ".tarnis-write-" + key + "-1.tmp";
  dir.WriteFile(temp, "new a");
  dir.WriteFile(".tarnis-save-" + key + "-0.journal",
                Journal("TOP.ASM", {temp}, {"a.prt"}, {"new a"}, {"old a"}));
  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_TRUE(settled[0].finished);
  EXPECT_EQ(dir.ReadFile("a.prt"), "new a");

  // A save going on in another process, stopped halfway through writing its files.
  int go[2], ready[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(ready), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    win32::FileSet set(dir.path(), "TOP.ASM");
    const bool written = set.Write("a.prt", "newer a") && set.Write("b.prt", "newer b");
    char byte = written ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    if (read(go[0], &byte, 1) != 1) _exit(2);
    _exit(set.Commit() ? 0 : 3);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 1);
  const Files going_on = Contents(dir);
  EXPECT_TRUE(win32::RecoverInterruptedSaves(dir.path()).empty());
  EXPECT_TRUE(win32::RemoveAbandonedWriteFiles(dir.path()).empty());
  EXPECT_EQ(Contents(dir), going_on) << "the save going on keeps its journal and its files";
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(dir.ReadFile("a.prt"), "newer a");
  EXPECT_EQ(dir.ReadFile("b.prt"), "newer b");
  for (int fd : {go[0], go[1], ready[0], ready[1]}) close(fd);
}

// A save decided and stopped before its renames: a file another program wrote since (the
// designer saving in another session, an editor) is kept as it is and named; one removed since
// takes the save's content, as nothing is overwritten then.
TEST(FileSet, AFileWrittenSinceTheSaveWasDecidedIsKeptAndNamed) {
  const std::vector<std::tuple<const char*, std::function<void(const testing_support::TempDir&)>, Files, std::vector<std::string>>>
      cases = {
          {"written since", [](const testing_support::TempDir& d) { d.WriteFile("b.prt", "the designer's b"); },
           {{"a.prt", "new a"}, {"b.prt", "the designer's b"}, {"top.asm", "new top"}}, {"b.prt"}},
          {"removed since", [](const testing_support::TempDir& d) { std::filesystem::remove(d.Path("b.prt")); }, kNew, {}},
      };
  for (const auto& [what, happen, after, kept] : cases) {
    SCOPED_TRACE(what);
    testing_support::TempDir dir;
    WriteAll(dir, kOld);
    SaveInAChild(dir, 0);  // killed once the journal has decided, before any file is in place
    happen(dir);
    const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_TRUE(settled[0].finished);
    EXPECT_EQ(settled[0].kept, kept);
    EXPECT_EQ(Contents(dir), after);
  }
}

// A file another program writes (or makes, or removes) after the save began and before it is
// decided fails the save: nothing is put in place, that file is kept as the other program left
// it and named, and nothing of the save is left. Where the save began is where it first saw the
// file: Expect, or its first Write.
TEST(FileSet, AFileAnotherProgramWritesBeforeTheSaveIsDecidedFailsTheSaveAndIsKept) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool expect;  // the file's state taken by Expect before any Write
    std::function<void(const testing_support::TempDir&)> other;
    Files after;
  };
  Files rewritten = kOld, removed = kOld, made = kOld;
  rewritten["b.prt"] = "the designer's b";
  removed.erase("b.prt");
  made["c.prt"] = "the designer's c";
  const Case cases[] = {
      {"rewritten in place", false,
       [](const testing_support::TempDir& d) { d.WriteFile("b.prt", "the designer's b"); }, rewritten},
      {"rewritten in place, the same size", false,
       [](const testing_support::TempDir& d) { d.WriteFile("b.prt", "OLD B"); }, [] {
         Files f = kOld;
         f["b.prt"] = "OLD B";
         return f;
       }()},
      {"replaced", false,
       [](const testing_support::TempDir& d) {
         d.WriteFile("b.new", "the designer's b");
         fs::rename(d.Path("b.new"), d.Path("b.prt"));
       },
       rewritten},
      {"removed", false, [](const testing_support::TempDir& d) { fs::remove(d.Path("b.prt")); }, removed},
      {"made", false, [](const testing_support::TempDir& d) { d.WriteFile("c.prt", "the designer's c"); }, made},
      {"rewritten before its first write, after the save began", true,
       [](const testing_support::TempDir& d) { d.WriteFile("b.prt", "the designer's b"); }, rewritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    WriteAll(dir, kOld);
    // The old files were written long before the save.
    for (const auto& [name, text] : kOld) {
      const timespec long_ago[2] = {{1000000000, 0}, {1000000000, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, dir.Path(name).c_str(), long_ago, 0), 0);
    }
    win32::FileSet set(dir.path(), "TOP.ASM");
    Files written = kNew;
    written["c.prt"] = "new c";
    if (c.expect) {
      for (const auto& [name, text] : written) set.Expect(name);
      c.other(dir);
    }
    for (const auto& [name, text] : written) ASSERT_TRUE(set.Write(name, text)) << name;
    if (!c.expect) c.other(dir);
    size_t renamed = 7;
    EXPECT_FALSE(set.Commit(&renamed));
    EXPECT_EQ(renamed, 0u);
    EXPECT_EQ(set.kept(), std::vector<std::string>{c.after.count("c.prt") ? "c.prt" : "b.prt"});
    EXPECT_EQ(Contents(dir), c.after) << "nothing put in place, nothing of the save left";
  }
}

// A journal of a host of before names no file the save replaced: a target changed since the
// journal decided its save (a later save's, another program's) is kept and named all the same,
// and the others are put in place, as the current format does.
TEST(FileSet, AJournalOfTheSecondVersionKeepsAFileWrittenSinceItsSaveWasDecided) {
  testing_support::TempDir dir;
  WriteAll(dir, kOld);
  usleep(20000);  // the old files were there before the save: their times come before its journal's
  SaveInAChild(dir, 0);  // killed once the journal has decided, before any file is in place
  std::string name;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".journal") name = entry.path().filename();
  ASSERT_FALSE(name.empty());
  // The journal as the second version wrote it: no file replaced, no check sum of its text.
  std::string journal = "tarnis save journal 2\n";
  for (const std::string& line : win32::SplitLines(dir.ReadFile(name))) {
    if (line.rfind("label ", 0) == 0) journal += line + "\n";
    if (line.rfind("rename ", 0) == 0) journal += line.substr(0, line.rfind('\t')) + "\n";
  }
  dir.WriteFile(name, journal + "end\n");
  // Then the designer saved b.prt in another session (a later save's file), and a.prt was
  // removed.
  dir.WriteFile("b.new", "the designer's b");
  std::filesystem::rename(dir.Path("b.new"), dir.Path("b.prt"));
  std::filesystem::remove(dir.Path("a.prt"));
  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_TRUE(settled[0].finished);
  EXPECT_EQ(settled[0].trouble, "");
  EXPECT_EQ(settled[0].kept, std::vector<std::string>{"b.prt"});
  EXPECT_EQ(Contents(dir), (Files{{"a.prt", "new a"}, {"b.prt", "the designer's b"}, {"top.asm", "new top"}}));
}

// What a journal's folder holds under a journal's name may be anything: a FIFO, a link to an
// endless device or to a file elsewhere, a folder, a file larger than any journal. Each is
// passed over at once (no read that waits or never ends), and nothing changes.
TEST(FileSet, WhatIsNoJournalIsPassedOverWithoutWaitingOnIt) {
  testing_support::TempDir dir, elsewhere;
  WriteAll(dir, kOld);
  elsewhere.WriteFile("journal", "tarnis save journal 1\nlabel X\nend\n");
  const std::string name = ".tarnis-save-00c0ffee00000001-0.journal";
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(dir.Path(name).c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { ASSERT_EQ(symlink("/dev/zero", dir.Path(name).c_str()), 0); }},
      {"a link to a file elsewhere", [&] { ASSERT_EQ(symlink(elsewhere.Path("journal").c_str(), dir.Path(name).c_str()), 0); }},
      {"a folder", [&] { std::filesystem::create_directory(dir.Path(name)); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    make();
    EXPECT_TRUE(win32::RecoverInterruptedSaves(dir.path()).empty());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path(name)) || std::filesystem::exists(dir.Path(name)));
    std::filesystem::remove(dir.Path(name));
    EXPECT_EQ(Contents(dir), kOld);
  }
  // A regular file larger than any journal is not read: the save it would name is rolled back.
  dir.WriteFile(name, "tarnis save journal 3\nlabel X\n" + std::string(17u << 20, '#'));
  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_FALSE(settled[0].finished);
  EXPECT_EQ(Contents(dir), kOld);
  EXPECT_EQ(elsewhere.ReadFile("journal"), "tarnis save journal 1\nlabel X\nend\n");
}

// A journal moves only regular files of its own folder onto names of that folder: a temporary
// file that is a link (to a file elsewhere with the very content the journal names) is not
// followed, nor put in place of its target; a name with a NUL (which the system would read up to
// the NUL) or another control byte makes no rename. A label is quoted on one line of printable
// text, of bounded length.
TEST(FileSet, AJournalPutsNoLinkInPlaceTakesNoNameWithAControlByteAndQuotesItsLabelShort) {
  testing_support::TempDir dir, elsewhere;
  const std::string key = "00c0ffee00000002";
  const std::string temp = ".tarnis-write-" + key + "-1.tmp";
  const std::string journal = ".tarnis-save-" + key + "-0.journal";
  // The target already holds the save's content (its rename was made): the link left under the
  // temporary name is not moved over it.
  WriteAll(dir, {{"a.prt", "new a"}});
  elsewhere.WriteFile("kept.txt", "new a");
  ASSERT_EQ(symlink(elsewhere.Path("kept.txt").c_str(), dir.Path(temp).c_str()), 0);
  dir.WriteFile(journal, Journal("TOP.ASM", {temp}, {"a.prt"}, {"new a"}, {"old a"}));
  win32::RecoverInterruptedSaves(dir.path());
  EXPECT_FALSE(std::filesystem::is_symlink(dir.Path("a.prt")));
  EXPECT_EQ(dir.ReadFile("a.prt"), "new a");
  EXPECT_EQ(elsewhere.ReadFile("kept.txt"), "new a");
  EXPECT_EQ(SaveFiles(dir, ".journal"), std::vector<std::string>{});

  for (const std::string& target : {std::string("a\0b.prt", 7), std::string("a\x01.prt")}) {
    dir.WriteFile(temp, "new x");
    dir.WriteFile(journal, Journal("TOP.ASM", {temp}, {target}, {"new x"}, {"-"}));
    const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_FALSE(settled[0].finished) << "rolled back";
    EXPECT_EQ(Contents(dir), (Files{{"a.prt", "new a"}}));
  }

  const std::string label = std::string(10u << 20, 'L') + "\x1b[2J\r\n";
  dir.WriteFile(journal, "tarnis save journal 3\nlabel \x1b[31m" + label + "writing\n");
  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(dir.path());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_LE(settled[0].label.size(), 210u);
  EXPECT_TRUE(std::none_of(settled[0].label.begin(), settled[0].label.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
      << settled[0].label.substr(0, 40);
}

}  // namespace file_set_test

}  // namespace file_set_test
