/*
 * Checks Win32-style file calls, such as FindFirstFileA, CopyFileA and GetLastError, against a
 * real folder tree on a POSIX system. Tests build the tree through the temporary folder's own
 * helpers, using forward slashes and exact names, then call the API with backslashes and often
 * different letter case. Results are read back through the helpers, so both sides must agree on
 * which file was meant. The last-error value is state shared by successive calls on a thread, so
 * tests seed it before a call and read it before another call can replace it.
 */
#include "win32/file_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace file_api_test {

namespace {

using testing_support::TempDir;

// One search result reduced to what the tests compare, so that a whole listing can be checked,
// order included, with a single vector comparison.
struct Found {
  std::string name;
  DWORD attributes;
  unsigned long long size;
  bool operator==(const Found& other) const {
    return name == other.name && attributes == other.attributes && size == other.size;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Found.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Found& found, std::ostream* out) {
  *out << "{" << found.name << ", " << found.attributes << ", " << found.size << "}";
}

class Win32FileApi : public testing::Test {
 protected:
  // Only the joint is a backslash: the temporary folder's path keeps its own separators, so the
  // calls under test receive mixed paths.
  std::string Sys(const std::string& relative) const { return dir_.path() + "\\" + relative; }

  // Everything a FindFirstFileA / FindNextFileA loop reports; the handle is closed.
  std::vector<Found> FindAll(const std::string& request) {
    std::vector<Found> found;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(request.c_str(), &data);
    // A failed search gives an empty list and leaves no handle to close. A successful one holds at
    // least one entry, so empty means that the first call failed.
    if (find == INVALID_HANDLE_VALUE) return found;
    // The first call has already filled in an entry, so it is stored before the next one is asked
    // for.
    do {
      // The size arrives as two 32-bit halves. The high one is widened before the shift, since
      // shifting a 32-bit value by 32 is undefined; high 1 and low 5 give 4294967301.
      found.push_back({data.cFileName, data.dwFileAttributes,
                       (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow});
    } while (FindNextFileA(find, &data));
    // Read before FindClose, which may set the error itself. It tells a finished listing from one
    // that broke off.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return found;
  }

  TempDir dir_;
};

constexpr DWORD kDir = FILE_ATTRIBUTE_DIRECTORY;
constexpr DWORD kFile = FILE_ATTRIBUTE_NORMAL;

TEST_F(Win32FileApi, FindListsDotEntriesThenTheSortedFolder) {
  dir_.WriteFile("Screw/ScrewData.txt", "12345");
  dir_.WriteFile("Screw/b.TXT", "");
  dir_.WriteFile("Screw/细水口.prt", "1");
  dir_.WriteFile("Screw/大水口.prt", "22");
  dir_.WriteFile("Screw/Sub/inner.txt", "");

  // Letter case is ignored in the order: by plain bytes "ScrewData.txt" (S is 0x53) would come
  // before "b.TXT" (b is 0x62). Names keep their spelling on disk, whatever case the request uses.
  const std::vector<Found> all = {{".", kDir, 0},         {"..", kDir, 0},          {"b.TXT", kFile, 0},
                                  {"ScrewData.txt", kFile, 5}, {"Sub", kDir, 0}, {"大水口.prt", kFile, 2},
                                  {"细水口.prt", kFile, 1}};
  EXPECT_EQ(FindAll(Sys("screw\\*.*")), all);
  EXPECT_EQ(FindAll(Sys("SCREW\\*")), all);
  EXPECT_EQ(FindAll(Sys("screw\\*.txt")), (std::vector<Found>{{"b.TXT", kFile, 0}, {"ScrewData.txt", kFile, 5}}));
  EXPECT_EQ(FindAll(Sys("screw\\screwdata.TXT")), (std::vector<Found>{{"ScrewData.txt", kFile, 5}}));
  EXPECT_EQ(FindAll(Sys("screw/*.PRT")), (std::vector<Found>{{"大水口.prt", kFile, 2}, {"细水口.prt", kFile, 1}}));
  EXPECT_EQ(FindAll(Sys("screw\\sub\\*.*")),
            (std::vector<Found>{{".", kDir, 0}, {"..", kDir, 0}, {"inner.txt", kFile, 0}}));
  // An empty folder still has its two dot entries.
  ASSERT_EQ(mkdir(dir_.Path("Empty").c_str(), 0777), 0);
  EXPECT_EQ(FindAll(Sys("empty\\*.*")), (std::vector<Found>{{".", kDir, 0}, {"..", kDir, 0}}));
}

TEST_F(Win32FileApi, RootHasNoDotEntries) {
  // A POSIX directory listing has both dot entries even for the root, while a Windows drive root
  // reports neither.
  for (const Found& found : FindAll("/*")) {
    EXPECT_NE(found.name, ".");
    EXPECT_NE(found.name, "..");
  }
}

TEST_F(Win32FileApi, FindFailuresAndHandles) {
  dir_.WriteFile("folder/a.txt", "");
  WIN32_FIND_DATAA data;

  SetLastError(ERROR_SUCCESS);
  // The folder exists but nothing matches, hence "file not found". A missing folder, or a file
  // used as a folder, gives "path not found" below.
  EXPECT_EQ(FindFirstFileA(Sys("folder\\*.prt").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirstFileA(Sys("missing\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(FindFirstFileA(Sys("folder\\a.txt\\*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  // Two searches at once are independent; a closed handle is refused afterwards.
  HANDLE first = FindFirstFileA(Sys("folder\\*.txt").c_str(), &data);
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "a.txt");
  // Both searches write into the same data, so each name is checked before the next call
  // overwrites it. The position of a search has to belong to its handle.
  HANDLE second = FindFirstFileA(Sys("folder\\*").c_str(), &data);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  EXPECT_NE(first, second);
  EXPECT_STREQ(data.cFileName, ".");
  EXPECT_FALSE(FindNextFileA(first, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindNextFileA(second, &data));
  EXPECT_STREQ(data.cFileName, "..");
  EXPECT_TRUE(FindClose(first));
  EXPECT_FALSE(FindClose(first));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindNextFileA(first, &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // Closing the first search must not disturb the second, which goes on to its third entry after
  // "." and "..".
  EXPECT_TRUE(FindNextFileA(second, &data));
  EXPECT_STREQ(data.cFileName, "a.txt");
  EXPECT_TRUE(FindClose(second));

  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(nullptr));
  // A non-null pointer that no search returned has to be refused too.
  int not_a_handle = 0;
  EXPECT_FALSE(FindClose(&not_a_handle));
}

TEST_F(Win32FileApi, Attributes) {
  dir_.WriteFile("Folder/file.txt", "x");
  dir_.WriteFile("Folder/readonly.txt", "x");
  // Mode 0444 has no write bit, which is reported as READONLY in place of NORMAL, not combined
  // with it.
  ASSERT_EQ(chmod(dir_.Path("Folder/readonly.txt").c_str(), 0444), 0);

  // Seeded with a failure so that the check after the next call proves that success resets the
  // error.
  SetLastError(ERROR_GEN_FAILURE);
  EXPECT_EQ(GetFileAttributesA(Sys("folder").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(GetFileAttributesA(Sys("folder\\FILE.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesA(Sys("folder\\readonly.txt").c_str()), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(GetFileAttributesA(Sys("folder\\missing.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributesA(Sys("missing\\file.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  std::vector<Found> found = FindAll(Sys("folder\\r*"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].attributes, FILE_ATTRIBUTE_READONLY);
}

// Each call's outcome and the error code it leaves, on one small tree.
TEST_F(Win32FileApi, ErrorCodes) {
  dir_.WriteFile("Full/file.txt", "content");
  dir_.WriteFile("other.txt", "other");
  ASSERT_TRUE(CreateDirectoryA(Sys("Empty").c_str(), nullptr));

  struct Case {
    const char* what;
    // Deferred, so that the loop can reset the error just before the call runs.
    std::function<BOOL()> call;
    BOOL result;
    DWORD error;
  };
  auto s = [this](const char* relative) { return Sys(relative); };
  // Every case is a refusal, so the tree stays the same and no case depends on an earlier one. An
  // existing target gives ERROR_FILE_EXISTS for a copy but ERROR_ALREADY_EXISTS for a move.
  const std::vector<Case> cases = {
      {"create existing folder", [&] { return CreateDirectoryA(s("FULL").c_str(), nullptr); }, FALSE,
       ERROR_ALREADY_EXISTS},
      {"create over a file", [&] { return CreateDirectoryA(s("other.txt").c_str(), nullptr); }, FALSE,
       ERROR_ALREADY_EXISTS},
      {"create below a missing folder", [&] { return CreateDirectoryA(s("no\\new").c_str(), nullptr); }, FALSE,
       ERROR_PATH_NOT_FOUND},
      {"remove a folder with entries", [&] { return RemoveDirectoryA(s("full").c_str()); }, FALSE,
       ERROR_DIR_NOT_EMPTY},
      {"remove a file as a folder", [&] { return RemoveDirectoryA(s("other.txt").c_str()); }, FALSE,
       ERROR_DIRECTORY},
      {"remove a missing folder", [&] { return RemoveDirectoryA(s("nothing").c_str()); }, FALSE,
       ERROR_FILE_NOT_FOUND},
      {"delete a folder as a file", [&] { return DeleteFileA(s("empty").c_str()); }, FALSE, ERROR_ACCESS_DENIED},
      {"delete a missing file", [&] { return DeleteFileA(s("full\\gone.txt").c_str()); }, FALSE,
       ERROR_FILE_NOT_FOUND},
      {"delete in a missing folder", [&] { return DeleteFileA(s("no\\gone.txt").c_str()); }, FALSE,
       ERROR_PATH_NOT_FOUND},
      {"copy onto an existing file, refused",
       [&] { return CopyFileA(s("other.txt").c_str(), s("full\\FILE.TXT").c_str(), TRUE); }, FALSE,
       ERROR_FILE_EXISTS},
      {"copy a missing file", [&] { return CopyFileA(s("none.txt").c_str(), s("x.txt").c_str(), FALSE); }, FALSE,
       ERROR_FILE_NOT_FOUND},
      {"copy into a missing folder",
       [&] { return CopyFileA(s("other.txt").c_str(), s("no\\x.txt").c_str(), FALSE); }, FALSE,
       ERROR_PATH_NOT_FOUND},
      {"copy a folder", [&] { return CopyFileA(s("full").c_str(), s("x").c_str(), FALSE); }, FALSE,
       ERROR_ACCESS_DENIED},
      {"move onto an existing file", [&] { return MoveFileA(s("other.txt").c_str(), s("full\\file.txt").c_str()); },
       FALSE, ERROR_ALREADY_EXISTS},
      {"move onto an existing folder", [&] { return MoveFileA(s("full").c_str(), s("empty").c_str()); }, FALSE,
       ERROR_ALREADY_EXISTS},
      {"move a missing file", [&] { return MoveFileA(s("none.txt").c_str(), s("x.txt").c_str()); }, FALSE,
       ERROR_FILE_NOT_FOUND},
      {"move into a missing folder", [&] { return MoveFileA(s("other.txt").c_str(), s("no\\x.txt").c_str()); },
       FALSE, ERROR_PATH_NOT_FOUND},
      {"null path", [&] { return DeleteFileA(nullptr); }, FALSE, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    // Neighbouring cases can expect the same code, so one left over from the case before could
    // hide a call that sets none.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(c.call(), c.result) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  // None of the refusals changed anything.
  EXPECT_EQ(dir_.ReadFile("Full/file.txt"), "content");
  EXPECT_EQ(dir_.ReadFile("other.txt"), "other");
  EXPECT_TRUE(dir_.Exists("Empty"));
  EXPECT_FALSE(dir_.Exists("x.txt"));
  EXPECT_FALSE(dir_.Exists("x"));
  EXPECT_FALSE(dir_.Exists("no"));
}

TEST_F(Win32FileApi, SuccessfulCallsDoTheWorkAndClearTheError) {
  dir_.WriteFile("Screw/data.txt", "M8");
  // The call runs as the argument, before this body. The failure code set at the end makes the
  // next call prove that it clears the error.
  auto ok = [](BOOL result) {
    EXPECT_TRUE(result);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    SetLastError(ERROR_GEN_FAILURE);
  };
  SetLastError(ERROR_GEN_FAILURE);
  ok(CreateDirectoryA(Sys("screw\\Copies").c_str(), nullptr));
  EXPECT_TRUE(dir_.Exists("Screw/Copies"));
  ok(CopyFileA(Sys("SCREW\\DATA.TXT").c_str(), Sys("screw\\copies\\Data2.txt").c_str(), TRUE));
  EXPECT_EQ(dir_.ReadFile("Screw/Copies/Data2.txt"), "M8");
  // Overwrites Data2.txt under another case. Had it made a second file instead, the folder would
  // not be empty after the move and RemoveDirectoryA would fail.
  ok(CopyFileA(Sys("screw\\data.txt").c_str(), Sys("screw\\copies\\data2.TXT").c_str(), FALSE));
  ok(MoveFileA(Sys("screw\\copies\\data2.txt").c_str(), Sys("screw\\Moved.txt").c_str()));
  EXPECT_EQ(dir_.ReadFile("Screw/Moved.txt"), "M8");
  EXPECT_FALSE(dir_.Exists("Screw/Copies/Data2.txt"));
  ok(RemoveDirectoryA(Sys("screw\\COPIES").c_str()));
  EXPECT_FALSE(dir_.Exists("Screw/Copies"));
  ok(DeleteFileA(Sys("screw\\moved.TXT").c_str()));
  EXPECT_FALSE(dir_.Exists("Screw/Moved.txt"));
  ok(MoveFileA(Sys("screw").c_str(), Sys("Renamed").c_str()));
  EXPECT_EQ(dir_.ReadFile("Renamed/data.txt"), "M8");
}

TEST(Win32LastError, IsPerThread) {
  SetLastError(ERROR_FILE_EXISTS);
  // A value that no call here sets, so a match shows that the thread really stored its own, still
  // clear, error.
  DWORD seen = 12345;
  std::thread other([&] { seen = GetLastError(); SetLastError(ERROR_ACCESS_DENIED); });
  other.join();
  EXPECT_EQ(seen, ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
}

}  // namespace

}  // namespace file_api_test
