// A host killed at any write of a project's saves (the power cut, the killed process) leaves a
// working folder that the next session brings to a state the project was saved in: the old
// one or the new one of the save it interrupted, never a mix. The project is built, then
// rebuilt to a pin-point base of another size, as examples/ejector_pins does, in a child host.
// This program stands between the file layer and the C library: before each write into the
// working folder (a file made, renamed or removed there) the child keeps a copy of the folder
// as it stands, which is what a host killed just then would have left. Once the child is gone,
// each copy is opened as the next session opens it (settling what the kill interrupted), and
// must be one of the states the folder held between writes: the project as it was before a
// save or after it. Every assembly of the first build's states opens; the mold check finds
// the rebuild's states consistent.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/session.h"
#include "host/status.h"
#include "placed_findings.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace {
// The working folder watched (as given and as the system resolves it; "" while none is), where
// its copies go, the phase of the session ('a' the build, 'b' the rebuild) and the writes seen.
std::string watched, watched_real, copies;
char phase = 'a';
int writes_seen = 0;
bool copying = false;
// The versions of the folder's files copied so far: each copied once, linked into every copy
// of the folder that holds it. A file of the folder is never written in place (every write
// puts a new file there), so a version is known by its file's identity and times.
std::map<std::tuple<dev_t, ino_t, off_t, long, long, long, long>, std::string> kept;

bool Watched(const char* path) {
  if (watched.empty() || copying || !path) return false;
  const std::string p = path;
  return p.rfind(watched + "/", 0) == 0 || p.rfind(watched_real + "/", 0) == 0;
}

// The folder as it stands now, into copies/<phase><number>.
void CopyFolder() {
  namespace fs = std::filesystem;
  copying = true;
  char name[32];
  std::snprintf(name, sizeof name, "%c%05d", phase, writes_seen++);
  const fs::path copy = fs::path(copies) / name;
  fs::create_directory(copy);
  for (const auto& entry : fs::directory_iterator(watched)) {
    struct stat st;
    if (lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const auto key = std::make_tuple(st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec,
                                     st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    auto found = kept.find(key);
    if (found == kept.end()) {
      const std::string version = copies + "/versions/" + std::to_string(kept.size());
      fs::copy_file(entry.path(), version);
      found = kept.emplace(key, version).first;
    }
    fs::create_hard_link(found->second, copy / entry.path().filename());
  }
  copying = false;
}

template <class Real>
Real Next(const char* name) {
  return reinterpret_cast<Real>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (Watched(from) || Watched(to)) CopyFolder();
  return real(from, to);
}

extern "C" int unlink(const char* path) {
  static const auto real = Next<int (*)(const char*)>("unlink");
  if (Watched(path)) CopyFolder();
  return real(path);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const bool made = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = made ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  if ((flags & O_CREAT) && Watched(path)) CopyFolder();
  return real(path, flags, mode);
}

namespace {

// Under the sanitizers a session costs several times as much: there every third copy is opened,
// and the mold check judges the project before the rebuild and after it only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSampled = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSampled = true;
#else
constexpr bool kSampled = false;
#endif
#else
constexpr bool kSampled = false;
#endif

// A new project built from the shipped example mold base, as MoldBase Define builds it.
const char* const kBuild =
    "start\n"
    "run NewProJect\n"
    "set 2000 demo\n"
    "set 2001 demo\n"
    "click 1\n"
    "moldbase-build 示例/LKM_CI2530.txt\n";
// Then rebuilt in MoldBase Define to a pin-point base of type DAI, 350 x 400, and saved.
const char* const kRebuild =
    "run MoldBaseDF\n"
    "select 2012 细水口\n"
    "select 2017 DAI型\n"
    "select 2015 350\n"
    "select 2016 400\n"
    "click IDOK\n";

std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  std::string result = real ? real : path;
  free(real);
  return result;
}

bool IsWriteFile(const std::string& name) { return name.rfind(".tarnis-", 0) == 0; }

// A folder's files and their contents (a file's bytes stand for themselves: the folder holds
// some hundred small files).
using State = std::map<std::string, std::string>;
State StateOf(const std::string& folder) {
  State state;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    state[entry.path().filename().string()] = bytes.str();
  }
  return state;
}

std::vector<std::string> Names(const State& state, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : state)
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      names.push_back(name);
  return names;
}

// What the mold check of the project's top assembly prints in a folder.
std::string CheckMold(const std::string& folder) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, folder};
  const int status = tarnis_host::SessionRunner(options, out).Run("start\ncheck-mold demo\n");
  return status == 0 ? out.str() : "failed: " + out.str();
}

TEST(InterruptedBuild, AHostKilledAtAnyWriteLeavesAProjectAsItWasBeforeOrAfterTheSave) {
  testing_support::TempDir work, kept_copies;
  std::filesystem::create_directory(kept_copies.Path("versions"));

  // The build and the rebuild in a child host, keeping a copy of the folder before each write.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    watched = work.path();
    watched_real = RealPath(work.path());
    copies = kept_copies.path();
    std::ostringstream out;
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
    // Each session's end saves what the build left unsaved in one save.
    options.save_on_exit = true;
    tarnis_host::SessionRunner runner(options, out);
    int status = runner.Run(kBuild);
    CopyFolder();  // the state the build ends in
    phase = 'b';
    writes_seen = 0;
    status = status != 0 ? status : runner.Run(kRebuild);
    CopyFolder();  // the state it ends in
    _exit(status == 0 ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  // The states the folder held between writes, in each phase.
  std::map<std::string, std::string> copies_by_name;  // name -> folder
  for (const auto& entry : std::filesystem::directory_iterator(kept_copies.path()))
    if (entry.path().filename() != "versions") copies_by_name[entry.path().filename().string()] = entry.path().string();
  std::map<char, std::set<State>> between_writes;
  std::map<char, std::vector<State>> in_turn;  // the same, in the order the folder held them
  for (const auto& [name, folder] : copies_by_name) {
    State state = StateOf(folder);
    if (std::any_of(state.begin(), state.end(), [](const auto& file) { return IsWriteFile(file.first); })) continue;
    if (between_writes[name[0]].insert(state).second) in_turn[name[0]].push_back(std::move(state));
  }
  ASSERT_GT(copies_by_name.size(), 100u) << "the build and the rebuild write the project's models";
  ASSERT_GE(between_writes['b'].size(), 2u) << "the project before the rebuild and after it";

  // Each copy opened as the next session opens it: what the kill interrupted is settled, and
  // the folder is one of those states.
  host::Session& session = host::TheSession();
  std::map<char, std::map<State, std::string>> reached;  // a state and a folder that holds it
  size_t index = 0;
  for (const auto& [name, folder] : copies_by_name) {
    if (kSampled && index++ % 3 != 0 && name != copies_by_name.rbegin()->first) continue;
    SCOPED_TRACE("killed before write " + name);
    const State before = StateOf(folder);
    bool interrupted = false;
    for (const auto& [file, bytes] : before)
      if (file.rfind(".tarnis-save-", 0) == 0)
        // A save that had put every file in place before it was killed has nothing left to say.
        interrupted = interrupted || bytes.find("\nend\n") == std::string::npos ||
                      std::any_of(before.begin(), before.end(),
                                  [](const auto& f) { return f.first.rfind(".tarnis-write-", 0) == 0; });
    session.Reset();
    session.set_text_path(TARNIS_INSTALL_DIR);
    session.set_working_dir(folder);
    const State after = StateOf(folder);
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const auto& file) { return IsWriteFile(file.first); }))
        << "nothing of the interrupted save is left";
    EXPECT_EQ(between_writes[name[0]].count(after), 1u) << "a state the project was saved in";
    const std::vector<std::string> said = session.messages().Texts();
    const bool told = std::any_of(said.begin(), said.end(), [](const std::string& text) {
      return text.rfind("the save of ", 0) == 0 && text.find(" was interrupted: ") != std::string::npos;
    });
    EXPECT_EQ(told, interrupted);
    reached[name[0]].emplace(after, folder);
  }
  session.Reset();

  // Every assembly of a state of the first build opens there.
  for (const auto& [state, folder] : reached['a']) {
    for (const std::string& assembly : Names(state, ".asm")) {
      session.Reset();
      session.set_text_path(TARNIS_INSTALL_DIR);
      session.set_working_dir(folder);
      host::Model* model = nullptr;
      EXPECT_EQ(session.RetrieveModel(assembly, host::ModelType::Assembly, &model), host::kOk)
          << assembly << " in " << folder << ": " << session.retrieve_error();
    }
  }
  session.Reset();
  // Every state of the rebuild is a mold, the old one or the new one: the mold check finds
  // nothing in the project before the rebuild nor after it.
  auto findings = [](const std::string& folder) {
    const std::string output = CheckMold(folder);
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    return checks.size() == 1 ? checks[0] : std::vector<std::string>{"no single check in: " + output};
  };
  const auto rebuilt = reached['b'].find(in_turn['b'].back());
  ASSERT_NE(rebuilt, reached['b'].end()) << "the last copy holds the rebuilt project";
  const std::vector<std::string> old_findings{"consistent"};
  const std::vector<std::string> new_findings = findings(rebuilt->second);
  EXPECT_EQ(new_findings, old_findings) << rebuilt->second;
  for (const auto& [state, folder] : reached['b']) {
    if (kSampled && state != in_turn['b'].front() && state != in_turn['b'].back()) continue;
    const std::vector<std::string> found = findings(folder);
    if (state == in_turn['b'].front()) {
      EXPECT_EQ(found, old_findings) << folder;
    }
    EXPECT_TRUE(found == old_findings || found == new_findings) << folder << ":\n" << testing::PrintToString(found);
  }
}

}  // namespace
