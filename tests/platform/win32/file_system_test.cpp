/*
 * Exercises the win32 file functions on a real folder tree of a POSIX system. The fixture tests
 * prepare the tree through TempDir and plain POSIX calls, hand the win32 functions "\" paths whose
 * letter case often differs from the disk, and then look at the outcome with TempDir, stat or
 * ListFolder. Failures are checked together with what must not have changed: the output string,
 * the target file, the list of names in the folder. errno belongs to the call just made, so it is
 * compared or saved before the next call. The later tests on patterns, lines and path text are
 * tables that touch no disk.
 */
#include "win32/file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace file_system_test {

namespace {

using testing_support::TempDir;

// A temporary tree addressed the way the system writes its paths: "\"-separated below
// the temporary folder.
class Win32FileSystem : public testing::Test {
 protected:
  // The system path of `relative` ("a\b") below the temporary folder.
  std::string Sys(const std::string& relative) const { return dir_.path() + "\\" + relative; }
  // Takes "/" separators and the exact spelling on disk. It gives the expected answers of ToOsPath
  // and the arguments of the POSIX calls, which do no case matching of their own.
  std::string Os(const std::string& relative) const { return dir_.Path(relative); }

  // Goes through ListFolder, so the expected vectors must be written in ListFolder's own order.
  // Files and folders both count, which is why a leftover temporary file or a second folder in
  // other letter case shows up as an extra name.
  std::vector<std::string> Names(const std::string& relative, const std::string& pattern = "*") const {
    std::vector<std::string> names;
    for (const win32::FolderEntry& entry : win32::ListFolder(Sys(relative), pattern)) names.push_back(entry.name);
    return names;
  }

  // The permission bits with setuid, setgid and sticky (07777), the file type masked off. A failed
  // stat gives -1, which no real mode can equal, so a missing file fails the comparison.
  static int Mode(const std::string& os_path) {
    struct stat st;
    return stat(os_path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  }

  // gtest builds a new fixture object for each test, so every test gets its own TempDir.
  TempDir dir_;
};

TEST_F(Win32FileSystem, ResolvesEachComponentWithoutRegardToCase) {
  dir_.WriteFile("Screw/ScrewData.txt", "M8");
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\ScrewData.txt")), Os("Screw/ScrewData.txt"));
  EXPECT_EQ(win32::ToOsPath(Sys("SCREW\\screwdata.TXT")), Os("Screw/ScrewData.txt"));
  // "/" and doubled separators are accepted as well.
  EXPECT_EQ(win32::ToOsPath(Sys("screw/SCREWDATA.txt")), Os("Screw/ScrewData.txt"));
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\\\ScrewData.txt")), Os("Screw/ScrewData.txt"));
  // A trailing separator survives the mapping and comes out as "/".
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\")), Os("Screw/"));
  std::string text;
  ASSERT_TRUE(win32::ReadTextFile(Sys("screw\\screwdata.txt"), text));
  EXPECT_EQ(text, "M8");
  EXPECT_TRUE(win32::FileExists(Sys("SCREW\\ScrewData.txt")));
  EXPECT_TRUE(win32::DirectoryExists(Sys("sCrEw")));
  // Both predicates ask for the kind as well as the presence: the name exists in both of these
  // checks, but as the other kind.
  EXPECT_FALSE(win32::FileExists(Sys("screw")));
  EXPECT_FALSE(win32::DirectoryExists(Sys("screw\\ScrewData.txt")));
}

// Needs a file system that tells letter case apart, since "data" and "Data" have to exist side by
// side.
TEST_F(Win32FileSystem, ExactNamePreferredThenFirstCaseVariantInListingOrder) {
  dir_.WriteFile("data/f.txt", "lower");
  dir_.WriteFile("Data/f.txt", "capital");
  EXPECT_EQ(win32::ToOsPath(Sys("data\\f.txt")), Os("data/f.txt"));
  EXPECT_EQ(win32::ToOsPath(Sys("Data\\f.txt")), Os("Data/f.txt"));
  // No exact match: the first of the variants as ListFolder orders them.
  EXPECT_EQ(Names(""), (std::vector<std::string>{"Data", "data"}));
  // "DATA" equals neither folder exactly, so the first listed one, "Data", is taken. The search
  // then goes on inside it, where "F.TXT" finds "f.txt".
  EXPECT_EQ(win32::ToOsPath(Sys("DATA\\F.TXT")), Os("Data/f.txt"));
}

TEST_F(Win32FileSystem, MissingComponentsAreKeptAsWritten) {
  dir_.WriteFile("Screw/ScrewData.txt", "");
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\New.txt")), Os("Screw/New.txt"));
  // After "NewDir" is not found there is no folder left to match "Sub" or "x.TXT" in, so only
  // their separators change.
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\NewDir\\Sub\\x.TXT")), Os("Screw/NewDir/Sub/x.TXT"));
  // Beneath a file nothing can exist; the rest is kept as written.
  EXPECT_EQ(win32::ToOsPath(Sys("screw\\screwdata.txt\\x")), Os("Screw/ScrewData.txt/x"));

  // A new file lands in the existing folder under the spelling asked for.
  ASSERT_TRUE(win32::WriteFileBytes(Sys("screw\\New.txt"), "n"));
  EXPECT_EQ(dir_.ReadFile("Screw/New.txt"), "n");
  // One folder only: the write went through the existing "Screw" and made no "screw" beside it.
  EXPECT_EQ(Names(""), (std::vector<std::string>{"Screw"}));
  EXPECT_EQ(Names("screw"), (std::vector<std::string>{"New.txt", "ScrewData.txt"}));
}

// Relative system paths start from the process's current folder.
class Win32FileSystemRelative : public Win32FileSystem {
 protected:
  // The current folder belongs to the whole process, so the old one is noted before the change and
  // TearDown goes back to it. Otherwise later tests in the same process would start from this
  // test's folder.
  void SetUp() override {
    char buffer[PATH_MAX];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    saved_ = buffer;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  // TearDown runs before the fixture's members are destroyed, so the process has left the
  // temporary folder by the time dir_ goes.
  void TearDown() override { EXPECT_EQ(chdir(saved_.c_str()), 0); }
  std::string saved_;
};

TEST_F(Win32FileSystemRelative, RelativePathsResolveAgainstTheCurrentFolder) {
  dir_.WriteFile("Screw/ScrewData.txt", "rel");
  EXPECT_EQ(win32::ToOsPath("screw\\screwdata.txt"), "Screw/ScrewData.txt");
  // "." and ".." stay in the path and are not folded away, while the named components on both
  // sides of them are still matched to the disk.
  EXPECT_EQ(win32::ToOsPath(".\\SCREW\\..\\screw"), "./Screw/../Screw");
  EXPECT_TRUE(win32::FileExists("SCREW\\ScrewData.txt"));
  ASSERT_TRUE(win32::WriteFileBytes("screw\\out.txt", "x"));
  EXPECT_EQ(dir_.ReadFile("Screw/out.txt"), "x");
  std::vector<std::string> names;
  // An empty path lists the current folder. out.txt is not among the names because it was written
  // one level down, in "Screw".
  for (const auto& entry : win32::ListFolder("", "*")) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Screw"}));
}

// The order compares lower-case forms: "_" (0x5F) comes before "a" (0x61) but would come after "A"
// (0x41). Chinese names follow the ASCII ones by their GBK bytes, which puts 简 before 热; by
// Unicode code point 热 (U+70ED) would come before 简 (U+7B80).
TEST_F(Win32FileSystem, ListingIsSortedCaseInsensitivelyWithChineseInGbkOrder) {
  for (const char* name : {"细水口", "b.txt", "热流道", "A.txt", "大水口", "_x", "简化型细水口", "a.TXT.bak", "C.prt"}) {
    dir_.WriteFile(name, "12345");
  }
  ASSERT_TRUE(win32::CreateFolder(Sys("sub")));
  EXPECT_EQ(Names(""), (std::vector<std::string>{"_x", "A.txt", "a.TXT.bak", "b.txt", "C.prt", "sub", "大水口",
                                                 "简化型细水口", "热流道", "细水口"}));
  // "a.TXT.bak" is left out, because the text after the "*" has to reach the end of the name.
  EXPECT_EQ(Names("", "*.txt"), (std::vector<std::string>{"A.txt", "b.txt"}));
  EXPECT_EQ(Names("", "*水口"), (std::vector<std::string>{"大水口", "简化型细水口", "细水口"}));

  std::vector<win32::FolderEntry> entries = win32::ListFolder(Sys(""), "s*");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].is_directory);
  // A pattern without wildcards works as a lookup of one name. The entry carries the spelling on
  // disk, not the one asked for, and its size is that of the five bytes "12345".
  entries = win32::ListFolder(Sys(""), "c.PRT");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "C.prt");
  EXPECT_FALSE(entries[0].is_directory);
  EXPECT_EQ(entries[0].size, 5u);

  // A missing folder, and a file given in place of a folder, both yield an empty list.
  EXPECT_TRUE(win32::ListFolder(Sys("missing")).empty());
  EXPECT_TRUE(win32::ListFolder(Sys("A.txt")).empty());
}

// A pattern must cover the whole name, without regard to letter case. "abcbc" against "a*bc" needs
// the "*" to try again: stopping at the first "bc" would leave "bc" over, so it has to take in
// "bc" and match the second one. Brackets are plain characters here, not a set as in POSIX
// patterns.
TEST(Win32FilePattern, WindowsWildcards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"a.txt", "*", true},
      {"a.txt", "*.*", true},
      {"README", "*.*", true},  // "*.*" matches names without a dot too
      {".hidden", "*.*", true},
      {"A.TXT", "*.txt", true},
      {"a.txt", "*.TXT", true},
      {"a.txt.bak", "*.txt", false},
      {"a.txt", "?.txt", true},
      {"ab.txt", "?.txt", false},
      {".txt", "?.txt", false},
      {"模.txt", "?.txt", true},  // "?" is one character, not one byte
      {"模架1.prt", "模架?.PRT", true},
      {"模架12.prt", "模架?.prt", false},
      {"abc", "a*.*", true},
      {"abc", "a*", true},
      {"abc", "b*", false},
      {"abc", "a*c", true},
      {"abcbc", "a*bc", true},
      {"abd", "a*c", false},
      {"a.b.c", "*.c", true},
      {"abc", "*.", true},  // a final "." stands for "no extension"
      {"a.c", "*.", false},
      {"abc", "", false},
      {"a", "a?", false},
      {"ScrewData.txt", "screwdata.txt", true},
      {"ScrewData.txt", "screwdata.tx", false},
      {"[x]", "[X]", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST_F(Win32FileSystem, ReadsGbkAndUtf8TextAsUtf8) {
  // The three files hold one text in three encodings: GBK, plain UTF-8, and UTF-8 behind a byte
  // order mark. One expected string therefore serves them all, and the mark must not appear in it.
  // The CR LF is kept as it is.
  dir_.WriteFile("gbk.txt", "\xC4\xA3\xBC\xDC=\xB4\xF3\xCB\xAE\xBF\xDA\r\n");
  dir_.WriteFile("utf8.txt", "模架=大水口\r\n");
  dir_.WriteFile("bom.txt", "\xEF\xBB\xBF模架=大水口\r\n");
  for (const char* name : {"gbk.txt", "UTF8.txt", "Bom.TXT"}) {
    // Starts non-empty, so a read that appended to the string instead of replacing its content
    // would fail.
    std::string text = "stale";
    ASSERT_TRUE(win32::ReadTextFile(Sys(name), text)) << name;
    EXPECT_EQ(text, "模架=大水口\r\n") << name;
  }
  // ReadFileBytes does no decoding: the GBK bytes come back as they were written.
  std::string bytes;
  ASSERT_TRUE(win32::ReadFileBytes(Sys("gbk.txt"), bytes));
  EXPECT_EQ(bytes, "\xC4\xA3\xBC\xDC=\xB4\xF3\xCB\xAE\xBF\xDA\r\n");

  // A failed read must leave the caller's string alone, here for a missing file and for a folder.
  std::string untouched = "untouched";
  EXPECT_FALSE(win32::ReadTextFile(Sys("missing.txt"), untouched));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(win32::ReadFileBytes(Sys(""), untouched));  // a folder is not a file
  EXPECT_EQ(untouched, "untouched");
}

// A whole file is read only when it is a regular file within the bound: a device, a FIFO no one
// writes into, a socket, one of them behind a link, a folder and a file larger than the bound are
// refused at once by what they are (never waited on, nor read without end) and said in words; a
// copy refuses them the same way.
TEST_F(Win32FileSystem, OnlyRegularFilesWithinTheBoundAreRead) {
  // Opening a FIFO for reading normally waits for a writer, and there is none here. A reader that
  // opened it first and asked questions later would hang the test rather than fail it.
  ASSERT_EQ(mkfifo(Os("fifo.txt").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", Os("zero.txt").c_str()), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a small fixed array, so the length is checked before the strcpy below. "Less than"
  // leaves room for the closing NUL.
  ASSERT_LT(Os("socket.txt").size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, Os("socket.txt").c_str());
  // For a Unix socket bind creates the file system entry, which is all this test needs; nobody
  // listens or connects.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  dir_.WriteFile("huge.txt", "");
  // truncate sets the size to one byte over the bound, 268435457, without writing that much data.
  ASSERT_EQ(truncate(Os("huge.txt").c_str(), static_cast<off_t>(win32::kMostReadBytes) + 1), 0);  // sparse
  dir_.WriteFile("plain.txt", "plain");
  ASSERT_EQ(symlink(Os("plain.txt").c_str(), Os("linked.txt").c_str()), 0);
  struct Case {
    std::string path;
    int error;
    std::string reason;
  };
  // Each row gives the path, the errno and the words made from it. The folder uses the system's
  // own text for EISDIR; the other reasons are worded by win32.
  const Case cases[] = {
      {"/dev/zero", EINVAL, "it is no regular file but a character device: only regular files are read"},
      {Sys("zero.txt"), EINVAL, "it is no regular file but a character device: only regular files are read"},
      {Sys("fifo.txt"), EINVAL, "it is no regular file but a FIFO: only regular files are read"},
      {Sys("socket.txt"), EINVAL, "it is no regular file but a socket: only regular files are read"},
      {Sys(""), EISDIR, std::strerror(EISDIR)},
      {Sys("huge.txt"), EFBIG, "larger than 268435456 bytes, the most a file is read whole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string bytes = "untouched";
    EXPECT_FALSE(win32::ReadFileBytes(c.path, bytes));
    EXPECT_EQ(errno, c.error);
    // The reason is asked for directly after the failed call, while errno still holds that call's
    // value.
    EXPECT_EQ(win32::ReadFailureReason(errno), c.reason);
    EXPECT_EQ(bytes, "untouched");
    EXPECT_FALSE(win32::ReadTextFile(c.path, bytes));
    EXPECT_EQ(win32::ReadFailureReason(errno), c.reason);
    // The file over the bound is left out: copying is checked here only for what is refused by its
    // kind.
    if (c.error != EFBIG) {
      EXPECT_FALSE(win32::CopyFilePath(c.path, Sys("copy.txt"), false));
      EXPECT_EQ(win32::ReadFailureReason(errno), c.reason);
    }
  }
  close(listener);
  EXPECT_FALSE(dir_.Exists("copy.txt"));
  // Within a bound of the caller's own, a larger file is the caller's to name: its size is told.
  std::string bytes;
  // With a bound of 4 the five bytes of "plain" are too many. The call fails and reports the
  // actual size, 5, through the last argument.
  std::uint64_t larger = 0;
  EXPECT_FALSE(win32::ReadFileBytes(Sys("plain.txt"), bytes, 4, &larger));
  EXPECT_EQ(larger, 5u);
  // A regular file behind a link is read.
  ASSERT_TRUE(win32::ReadFileBytes(Sys("linked.txt"), bytes));
  EXPECT_EQ(bytes, "plain");
}

TEST_F(Win32FileSystem, WritesReplaceWholeFilesAndNeverLeaveHalfDoneWork) {
  dir_.WriteFile("keep/old.txt", "old content");
  // 0640 is set on purpose, so that a replacement made with some default mode can be told from one
  // that took over the old file's bits.
  ASSERT_EQ(chmod(Os("keep/old.txt").c_str(), 0640), 0);

  // The path finds keep/old.txt in spite of its letter case, so the content is replaced and no
  // second file "OLD.TXT" appears; the listing below shows both.
  ASSERT_TRUE(win32::WriteFileBytes(Sys("KEEP\\OLD.TXT"), "new"));
  EXPECT_EQ(dir_.ReadFile("keep/old.txt"), "new");
  EXPECT_EQ(Mode(Os("keep/old.txt")), 0640);  // the replaced file keeps its permissions
  EXPECT_EQ(Names("keep"), (std::vector<std::string>{"old.txt"}));  // no temporary file left

  // A folder that does not exist is not created, and nothing is written.
  EXPECT_FALSE(win32::WriteFileBytes(Sys("nowhere\\deeper\\f.txt"), "x"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(win32::AppendFileBytes(Sys("nowhere\\f.txt"), "x"));
  EXPECT_EQ(Names(""), (std::vector<std::string>{"keep"}));

  // A folder in the way is not replaced.
  EXPECT_FALSE(win32::WriteFileBytes(Sys("keep"), "x"));
  EXPECT_TRUE(win32::DirectoryExists(Sys("keep")));
  EXPECT_EQ(Names("keep"), (std::vector<std::string>{"old.txt"}));

  // Empty content is a real, empty file.
  ASSERT_TRUE(win32::WriteFileBytes(Sys("keep\\empty.txt"), ""));
  EXPECT_TRUE(dir_.Exists("keep/empty.txt"));
  EXPECT_EQ(dir_.ReadFile("keep/empty.txt"), "");
}

// A write that fails half-way (here: the file-size limit stops it) leaves the old
// content in place and no temporary file behind.
TEST_F(Win32FileSystem, AWriteFailingHalfWayKeepsTheOldFile) {
  dir_.WriteFile("f.txt", "old");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with EFBIG instead, and that is the case wanted here.
  void (*saved_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise the
  // soft one again afterwards. Of the 5000 bytes at most 1000 fit, so the failure comes part of
  // the way through.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The results go into locals and are checked after the limit and the handler are back, because
  // the limit covers every file the process writes, a test report included. errno is saved before
  // the append can change it.
  bool written = win32::WriteFileBytes(Sys("f.txt"), std::string(5000, 'n'));
  int error = errno;
  // Three bytes are there already, so up to 997 more could go in before the limit stops the
  // append. The file must still read "old" afterwards, so a partial append has to be undone.
  bool appended = win32::AppendFileBytes(Sys("F.TXT"), std::string(5000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, saved_handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_FALSE(appended);
  EXPECT_EQ(dir_.ReadFile("f.txt"), "old");
  EXPECT_EQ(Names(""), (std::vector<std::string>{"f.txt"}));
}

TEST_F(Win32FileSystem, WritesGoThroughLinksToTheirFile) {
  dir_.WriteFile("real/target.txt", "old");
  ASSERT_EQ(symlink(Os("real/target.txt").c_str(), Os("link.txt").c_str()), 0);
  ASSERT_TRUE(win32::WriteFileBytes(Sys("LINK.txt"), "new"));
  EXPECT_EQ(dir_.ReadFile("real/target.txt"), "new");
  struct stat st;
  // lstat looks at the link itself, where stat would follow it to the target. Had the write put a
  // new file in the link's place, this would show a regular file.
  ASSERT_EQ(lstat(Os("link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// The first append finds no file and creates it. The second one finds it under another letter
// case, so one file holds both lines.
TEST_F(Win32FileSystem, AppendAddsToTheEndOrStartsTheFile) {
  ASSERT_TRUE(win32::AppendFileBytes(Sys("log.txt"), "one\n"));
  ASSERT_TRUE(win32::AppendFileBytes(Sys("LOG.txt"), "two\n"));
  EXPECT_EQ(dir_.ReadFile("log.txt"), "one\ntwo\n");
  EXPECT_EQ(Names(""), (std::vector<std::string>{"log.txt"}));
}

TEST_F(Win32FileSystem, FoldersAreCreatedAndRemovedAsAsked) {
  EXPECT_TRUE(win32::CreateFolder(Sys("one")));
  EXPECT_FALSE(win32::CreateFolder(Sys("ONE")));  // exists, whatever the case
  EXPECT_EQ(errno, EEXIST);
  EXPECT_FALSE(win32::CreateFolder(Sys("missing\\two")));  // one level only
  EXPECT_FALSE(dir_.Exists("missing"));

  // "One" is matched to the existing "one", and the levels missing below it are created there.
  EXPECT_TRUE(win32::CreateFolders(Sys("One\\a\\b\\c")));
  EXPECT_TRUE(dir_.Exists("one/a/b/c"));
  EXPECT_EQ(Names(""), (std::vector<std::string>{"one"}));
  EXPECT_TRUE(win32::CreateFolders(Sys("one\\a")));  // already there
  dir_.WriteFile("file", "");
  // A file can stand neither in the middle nor at the end of the path: nothing can be created
  // below it, and it does not count as the folder asked for.
  EXPECT_FALSE(win32::CreateFolders(Sys("file\\x")));
  EXPECT_FALSE(win32::CreateFolders(Sys("file")));

  EXPECT_FALSE(win32::RemoveFolder(Sys("one\\a")));  // not empty
  EXPECT_TRUE(dir_.Exists("one/a/b/c"));
  // Removes the last component only; "a" and "b" above it stay.
  EXPECT_TRUE(win32::RemoveFolder(Sys("ONE\\A\\B\\C")));
  EXPECT_FALSE(dir_.Exists("one/a/b/c"));
  EXPECT_FALSE(win32::RemoveFolder(Sys("file")));
  EXPECT_TRUE(dir_.Exists("file"));

  EXPECT_FALSE(win32::DeleteFilePath(Sys("one")));  // a folder is not deleted as a file
  EXPECT_TRUE(dir_.Exists("one"));
  EXPECT_TRUE(win32::DeleteFilePath(Sys("FILE")));
  EXPECT_FALSE(dir_.Exists("file"));
  EXPECT_FALSE(win32::DeleteFilePath(Sys("file")));
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(Win32FileSystem, CopyKeepsOrReplacesTheTargetAsAsked) {
  dir_.WriteFile("src.txt", "source");
  ASSERT_EQ(chmod(Os("src.txt").c_str(), 0750), 0);
  dir_.WriteFile("dst.txt", "target");

  // The last argument true means that an existing target is kept: the copy fails with EEXIST,
  // though the target is named in other letter case.
  EXPECT_FALSE(win32::CopyFilePath(Sys("SRC.txt"), Sys("DST.txt"), true));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(dir_.ReadFile("dst.txt"), "target");

  EXPECT_TRUE(win32::CopyFilePath(Sys("SRC.txt"), Sys("DST.txt"), false));
  EXPECT_EQ(dir_.ReadFile("dst.txt"), "source");
  // The copy takes the permissions of its source, unlike WriteFileBytes, which keeps those of the
  // file it replaces.
  EXPECT_EQ(Mode(Os("dst.txt")), 0750);

  EXPECT_TRUE(win32::CopyFilePath(Sys("src.txt"), Sys("New.txt"), true));
  EXPECT_EQ(dir_.ReadFile("New.txt"), "source");

  EXPECT_FALSE(win32::CopyFilePath(Sys("missing.txt"), Sys("x.txt"), false));
  EXPECT_FALSE(win32::CopyFilePath(Sys("src.txt"), Sys("no\\x.txt"), false));
  ASSERT_TRUE(win32::CreateFolder(Sys("folder")));
  EXPECT_FALSE(win32::CopyFilePath(Sys("folder"), Sys("y"), false));
  EXPECT_FALSE(win32::CopyFilePath(Sys("src.txt"), Sys("folder"), false));
  EXPECT_TRUE(win32::DirectoryExists(Sys("folder")));
  // None of the four failed copies left a name behind: neither "x.txt" nor "y" is in the list.
  EXPECT_EQ(Names(""), (std::vector<std::string>{"dst.txt", "folder", "New.txt", "src.txt"}));
}

TEST_F(Win32FileSystem, MoveNeverReplacesButMayChangeLetterCase) {
  dir_.WriteFile("a.txt", "a");
  dir_.WriteFile("b.txt", "b");
  dir_.WriteFile("screw/x.txt", "x");

  // "B.TXT" finds b.txt, which is another entry than the source, so the move is refused and both
  // files keep their content.
  EXPECT_FALSE(win32::MoveFilePath(Sys("a.txt"), Sys("B.TXT")));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(dir_.ReadFile("a.txt"), "a");
  EXPECT_EQ(dir_.ReadFile("b.txt"), "b");

  EXPECT_TRUE(win32::MoveFilePath(Sys("A.TXT"), Sys("screw\\moved.txt")));
  EXPECT_FALSE(dir_.Exists("a.txt"));
  EXPECT_EQ(dir_.ReadFile("screw/moved.txt"), "a");

  // The same entry in other letter case: the entry takes the new spelling.
  EXPECT_TRUE(win32::MoveFilePath(Sys("screw"), Sys("Screw")));
  EXPECT_EQ(Names(""), (std::vector<std::string>{"b.txt", "Screw"}));
  EXPECT_TRUE(win32::MoveFilePath(Sys("screw"), Sys("Screw")));  // already so: nothing to do
  // Source and target are the same text, but the entry on disk is still "x.txt". The source finds
  // it by ignoring case, and the target then gives it the new spelling, as the listing below
  // shows.
  EXPECT_TRUE(win32::MoveFilePath(Sys("screw\\X.txt"), Sys("screw\\X.txt")));
  EXPECT_EQ(Names("screw"), (std::vector<std::string>{"moved.txt", "X.txt"}));

  EXPECT_FALSE(win32::MoveFilePath(Sys("missing"), Sys("m")));
  // The target folder is missing, so the move fails and the source must still be where it was.
  EXPECT_FALSE(win32::MoveFilePath(Sys("b.txt"), Sys("no\\b.txt")));
  EXPECT_TRUE(dir_.Exists("b.txt"));
  EXPECT_EQ(Names(""), (std::vector<std::string>{"b.txt", "Screw"}));
}

// A line end closes a line and does not separate two: "a\n" is one line and "\n" is one empty
// line, while empty text has none. Text after the last line end still counts as a line.
TEST(Win32TextLines, SplitLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\r\n", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},  // a bare CR does not end a line
      {"模架\r\n1", {"模架", "1"}},
  };
  // PrintToString writes CR and LF as escapes, so a failing row can be told from the others in the
  // message.
  for (const Case& c : cases) EXPECT_EQ(win32::SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

// Works on the text alone. Trailing and doubled separators are skipped ("a\b\" gives leaf "b" and
// parent "a"), the remaining ones keep the form they were written in, and a leading separator is
// itself the parent: "\x" gives "\".
TEST(Win32PathText, LeafAndParent) {
  struct Case {
    std::string path, leaf, parent;
  };
  const std::vector<Case> cases = {
      {"a\\b\\c.txt", "c.txt", "a\\b"},
      {"a/b/c.txt", "c.txt", "a/b"},
      {"c.txt", "c.txt", ""},
      {"a\\b\\", "b", "a"},
      {"a\\\\b", "b", "a"},
      {"\\x", "x", "\\"},
      {"/tmp/x\\模架1.prt", "模架1.prt", "/tmp/x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::PathLeaf(c.path), c.leaf) << c.path;
    EXPECT_EQ(win32::PathParent(c.path), c.parent) << c.path;
  }
}

// Dots matter only when they are the whole name or its end, so "a..b" and ".hidden" pass. Refused
// are separators, ":" and wildcards, quotes, angle brackets and "|", control characters with 0x7F,
// a space at the end, and bytes that are not UTF-8. The row with a NUL gives its length, since the
// literal alone would stop at "a".
TEST(Win32PathText, IsSafePathComponent) {
  struct Case {
    std::string name;
    bool safe;
  };
  const std::vector<Case> cases = {
      {"a", true},
      {"模架1", true},
      {"mold base 2.prt", true},
      {".hidden", true},
      {"a..b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a\\b", false},
      {"a/b", false},
      {"c:x", false},
      {"a*", false},
      {"a?", false},
      {"a\"b", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
      {"a\tb", false},
      {"a\nb", false},
      {std::string("a\0b", 3), false},
      {"a\x7F", false},
      {"name.", false},
      {"name ", false},
      {"\xC4\xA3\xBC\xDC", false},  // GBK bytes, not UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(win32::IsSafePathComponent(c.name), c.safe) << testing::PrintToString(c.name);
}

}  // namespace

}  // namespace file_system_test
