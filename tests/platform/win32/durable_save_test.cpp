// A save is durable once it is reported: the new content is synced before the rename, and
// the folder after it, since until then a power cut may bring back the old entry. The test
// program stands between the file layer and the C library's fsync to see what is synced, and
// to fill the disk.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/session/session.h"
#include "host/model/status.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace durable_save_test {

namespace {
// The paths synced while a test watches, in order (a save syncs its files side by side).
std::mutex watching;
std::vector<std::string>* watched = nullptr;
// While set, the disk is full: no file's content can be synced.
std::atomic<bool> disk_full{false};
}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  {
    std::lock_guard<std::mutex> lock(watching);
    if (watched) {
      char target[PATH_MAX];
      const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
      watched->push_back(n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("?"));
    }
  }
  struct stat st;
  if (disk_full && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    errno = ENOSPC;
    return -1;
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

// A save of several files syncs them together: every new file, the journal that decides the
// save (in place, naming what each file holds) and the folder (their entries) at once, side by
// side on a disk; then the folder again, after the renames.
TEST_F(DurableSave, ASetOfFilesIsSyncedTogetherBeforeItsRenames) {
  dir_.WriteFile("b.prt", "old");
  win32::FileSet set(dir_.path(), "TOP.ASM");
  for (const char* name : {"a.prt", "b.prt", "top.asm"}) ASSERT_TRUE(set.Write(name, name));
  EXPECT_TRUE(synced_.empty()) << "nothing is synced while the files are written";
  ASSERT_TRUE(set.Commit());
  ASSERT_EQ(synced_.size(), 6u);
  std::multiset<std::string> together;
  for (size_t i = 0; i < 5; ++i) {
    const std::string& path = synced_[i];
    together.insert(path == folder_                                          ? "folder"
                    : path.rfind(folder_ + "/.tarnis-write-", 0) == 0        ? "file"
                    : path.rfind(folder_ + "/.tarnis-save-", 0) == 0 &&
                            path.size() > 8 && path.substr(path.size() - 8) == ".journal"
                        ? "journal"
                        : path);
  }
  EXPECT_EQ(together, (std::multiset<std::string>{"file", "file", "file", "journal", "folder"}));
  EXPECT_EQ(synced_[5], folder_) << "after the renames";
  EXPECT_EQ(dir_.ReadFile("b.prt"), "b.prt");
}

// The disk is full when a project's save syncs its files: nothing is saved, the note says why
// and which models are not, and nothing of the save is left; once there is room, all are.
class FullDisk : public testing_support::SessionTest {
 protected:
  void TearDown() override {
    disk_full = false;
    SessionTest::TearDown();
  }
};

TEST_F(FullDisk, ASaveThatDoesNotFitSavesNothingAndSaysWhy) {
  auto model = [](const std::string& name, const std::string& type, const std::string& components) {
    return R"({"format": "tarnis-model 1", "type": ")" + type + R"(", "name": ")" + name + R"(", "features": [)" +
           components + "]}";
  };
  auto component = [](int id, const std::string& file) {
    return R"({"id": )" + std::to_string(id) + R"(, "type": "component", "component": {"model": ")" + file + "\"}}";
  };
  WriteModel("tpl/demo.asm", model("demo", "assembly", component(10, "demo_core.asm") + "," + component(11, "pin.prt")));
  WriteModel("tpl/demo_core.asm", model("demo_core", "assembly", component(10, "plate.prt")));
  WriteModel("tpl/plate.prt", model("plate", "part", ""));
  WriteModel("tpl/pin.prt", model("pin", "part", ""));
  host::Model* top = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\demo.asm", host::ModelType::Assembly, &top), host::kOk);
  disk_full = true;
  EXPECT_EQ(session().SaveModel(top), host::kCantWrite);
  disk_full = false;
  EXPECT_EQ(session().messages().Last(), "cannot save DEMO.ASM: " + work().path() +
                                             "/plate.prt: cannot be written (No space left on device); saved: none; "
                                             "not saved: PLATE.PRT, DEMO_CORE.ASM, PIN.PRT, DEMO.ASM");
  for (const auto& entry : std::filesystem::directory_iterator(work().path()))
    if (entry.path().filename() != win32::kFolderLockName) {
      EXPECT_EQ(entry.path().filename(), "tpl") << entry.path();
    }
  ASSERT_EQ(session().SaveModel(top), host::kOk);
  session().Reset();
  session().set_working_dir(work().path());
  EXPECT_NE(session().OpenModel("demo.asm", host::ModelType::Assembly), nullptr);
}

}  // namespace

}  // namespace durable_save_test
