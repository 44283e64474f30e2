// Files replaced together, all or nothing: until a set is committed its files stay as they
// were, a set that cannot be written leaves nothing behind, and a host killed at any step of a
// commit leaves a folder that the next session brings to the old files or the new ones, never
// a mix. The program stands between the file layer and the C library's renameat to kill a child
// just before one of the renames a commit makes.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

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
