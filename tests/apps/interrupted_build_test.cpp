// A host killed in the middle of a mold-base build (the power cut, the killed process)
// leaves a working folder whose saved project opens: each assembly on disk finds its
// components there. The build runs in a child host; this program stands between the file
// layer and the C library's fsync to count the files written into the working folder and
// to kill the child just before one of them is in place. The next session in that folder
// removes the half-written file the kill left.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/session.h"
#include "host/status.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace {
// The folder whose files are counted ("" for none), and the count at which the process is
// killed (-1: never).
std::string counted_folder;
long files_written = 0;
long kill_at = -1;
}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  struct stat st;
  if (!counted_folder.empty() && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char target[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    const std::string path = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    if (path.rfind(counted_folder + "/", 0) == 0 && files_written++ == kill_at) raise(SIGKILL);
  }
  return real(fd);
}

namespace {

// A new project built from the shipped example mold base, as MoldBase Define builds it.
const char* const kBuild =
    "start\n"
    "run NewProJect\n"
    "set 2000 demo\n"
    "set 2001 demo\n"
    "click 1\n"
    "moldbase-build 示例/LKM_CI2530.txt\n";

std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  std::string result = real ? real : path;
  free(real);
  return result;
}

int RunBuild(const std::string& work) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work};
  return tarnis_host::SessionRunner(options, out).Run(kBuild);
}

std::vector<std::string> FilesOf(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  return names;
}

TEST(InterruptedBuild, AHostKilledWhileItSavesLeavesAProjectThatOpens) {
  // The whole build once, counting the files it writes into the working folder.
  testing_support::TempDir whole;
  counted_folder = RealPath(whole.path());
  files_written = 0;
  ASSERT_EQ(RunBuild(whole.path()), 0);
  counted_folder.clear();
  const long total = files_written;
  ASSERT_GT(total, 20) << "the build writes the project's models";
  ASSERT_FALSE(FilesOf(whole.path(), ".asm").empty());

  // Killed before the k-th file is in place: early, in the middle, and at the last file.
  for (const long k : {total / 5, total / 2, total - 1}) {
    SCOPED_TRACE("killed before file " + std::to_string(k) + " of " + std::to_string(total));
    testing_support::TempDir work;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      counted_folder = RealPath(work.path());
      files_written = 0;
      kill_at = k;
      RunBuild(work.path());
      _exit(3);  // not killed: the count was wrong
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    const std::string leftover = ".tarnis-write-" + std::to_string(child) + "-";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(work.path()))
      if (entry.path().filename().string().rfind(leftover, 0) == 0) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left.size(), 1u) << "the write the kill interrupted";

    // Every assembly on disk opens in a new session there, which removes the leftover.
    host::Session& session = host::TheSession();
    for (const std::string& assembly : FilesOf(work.path(), ".asm")) {
      session.Reset();
      session.set_text_path(TARNIS_INSTALL_DIR);
      session.set_working_dir(work.path());
      host::Model* model = nullptr;
      EXPECT_EQ(session.RetrieveModel(assembly, host::ModelType::Assembly, &model), host::kOk)
          << assembly << ": " << session.retrieve_error();
    }
    for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(work.path() + "/" + name)) << name;
    session.Reset();
  }
}

}  // namespace
