// A save is durable once it is reported: the new content is synced before the rename, and
// the folder after it, since until then a power cut may bring back the old entry. The test
// program stands between the file layer and the C library's fsync to see what is synced.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace {
// The paths synced while a test watches, in order.
std::vector<std::string>* watched = nullptr;
}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  if (watched) {
    char target[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    watched->push_back(n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("?"));
  }
  return real(fd);
}

namespace {

class DurableSave : public testing::Test {
 protected:
  void SetUp() override {
    char* real = realpath(dir_.path().c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    folder_ = real;
    free(real);
    watched = &synced_;
  }
  void TearDown() override { watched = nullptr; }

  testing_support::TempDir dir_;
  std::string folder_;
  std::vector<std::string> synced_;
};

TEST_F(DurableSave, EveryWriteSyncsTheFileThenTheFolderAfterTheRename) {
  dir_.WriteFile("old.txt", "old");
  const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
      {"new file", [&] { return win32::WriteFileBytes(dir_.Path("a.txt"), "a"); }},
      {"replaced file", [&] { return win32::WriteFileBytes(dir_.Path("old.txt"), "new"); }},
      {"append", [&] { return win32::AppendFileBytes(dir_.Path("old.txt"), "+"); }},
      {"copy", [&] { return win32::CopyFilePath(dir_.Path("old.txt"), dir_.Path("copy.txt"), false); }},
  };
  for (const auto& [what, write] : writes) {
    synced_.clear();
    ASSERT_TRUE(write()) << what;
    ASSERT_EQ(synced_.size(), 2u) << what;
    // The temporary file (renamed since) first, then the folder that holds the new entry.
    EXPECT_EQ(synced_[0].rfind(folder_ + "/.tarnis-write-", 0), 0u) << synced_[0];
    EXPECT_EQ(synced_[1], folder_) << what;
  }
  EXPECT_EQ(dir_.ReadFile("old.txt"), "new+");
}

// A write that fails leaves the old file, and there is no rename to make durable.
TEST_F(DurableSave, AFailedWriteSyncsNoFolder) {
  EXPECT_FALSE(win32::WriteFileBytes(dir_.Path("missing/a.txt"), "a"));
  EXPECT_TRUE(synced_.empty());
}

}  // namespace
