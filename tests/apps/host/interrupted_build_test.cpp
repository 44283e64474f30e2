// A host killed at any file event of a project's saves (the killed process, the power cut
// after it) leaves a working folder that the next session brings to a state the project was
// saved in: the one before the save it interrupted or the one after it, never a mix, and it
// says which. A new project is built (its build saves eight times in one command), then rebuilt
// to a pin-point base of another size (its saves and what it changed with them one save) and
// saved the README's way (`save DEMO_MOLDBASE.ASM`, then `save DEMO.ASM`: nothing left to
// write); then rebuilt to a large gate again on a disk that fills at the rebuild's save, and
// saved the examples' way (`save demo`, then `save demo_moldbase`): all in a child host.
// This program stands between the file layer and the C library: before each event in the
// working folder (a file made, renamed or removed there) the child keeps a copy of the folder
// as it stands, which is what a host killed just then would have left. Once the child is gone,
// each copy is opened as the next session opens it (settling what the kill interrupted), and
// must hold the state the folder held at rest before that event or the one after it, as the
// session's words say. Every assembly of the build's states opens; the mold check, clashes
// among its findings, finds every state of the rebuilds consistent, so every kill of them.
// It prints the sweep's figures: the file events, and what the next session said at each.
// Another program that writes a file of the project while the host saves it keeps its write,
// and the save fails, saying so.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/session/session.h"
#include "host/model/status.h"
#include "apps/placed_findings.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace interrupted_build_test {

namespace {
// The working folder watched (as given and as the system resolves it; "" while none is), where
// its copies go, the phase of the session and the events seen in it.
std::string watched, watched_real, copies;
char phase = 'a';
int events_seen = 0;
bool copying = false;
// While set, the disk is full: no file's content can be synced.
std::atomic<bool> disk_full{false};
// While set, called instead of a copy of the folder when a file is made in it: another program
// at work there (its own writes unwatched).
std::function<void(const std::string& name)> on_made;
// The versions of the folder's files copied so far: each copied once, linked into every copy
// of the folder that holds it. A model file of the folder is never written in place (every
// write puts a new file there), so a version is known by its file's identity and times; a
// journal is rewritten in place, and is copied each time.
std::map<std::tuple<dev_t, ino_t, off_t, long, long, long, long>, std::string> kept;

bool InWatched(const std::string& path) {
  return !watched.empty() && !copying &&
         (path.rfind(watched + "/", 0) == 0 || path.rfind(watched_real + "/", 0) == 0);
}

// Whether a name in a folder (an open one, or AT_FDCWD) lies in the watched folder.
bool Watched(int folder, const char* name) {
  if (watched.empty() || copying || !name) return false;
  if (name[0] == '/' || folder == AT_FDCWD) return InWatched(name);
  char target[PATH_MAX];
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), target, sizeof target - 1);
  return n > 0 && InWatched(std::string(target, static_cast<size_t>(n)) + "/" + name);
}

// The folder as it stands now, into copies/<phase><number>.
void CopyFolder() {
  namespace fs = std::filesystem;
  if (copies.empty()) return;  // watched for another program's writes alone
  copying = true;
  char name[32];
  std::snprintf(name, sizeof name, "%c%05d", phase, events_seen++);
  const fs::path copy = fs::path(copies) / name;
  fs::create_directory(copy);
  for (const auto& entry : fs::directory_iterator(watched)) {
    struct stat st;
    if (lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (entry.path().filename().string().rfind(".tarnis-save-", 0) == 0) {
      fs::copy_file(entry.path(), copy / entry.path().filename());
      continue;
    }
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

// A file is about to be made in the watched folder.
void Made(const char* path) {
  if (!on_made) return CopyFolder();
  copying = true;
  const std::string name = path;
  on_made(name.substr(name.find_last_of('/') + 1));
  copying = false;
}

template <class Real>
Real Next(const char* name) {
  return reinterpret_cast<Real>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  static const auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  if (Watched(from_folder, from) || Watched(to_folder, to)) CopyFolder();
  return real(from_folder, from, to_folder, to);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (Watched(AT_FDCWD, from) || Watched(AT_FDCWD, to)) CopyFolder();
  return real(from, to);
}

extern "C" int unlinkat(int folder, const char* path, int flags) {
  static const auto real = Next<int (*)(int, const char*, int)>("unlinkat");
  if (Watched(folder, path)) CopyFolder();
  return real(folder, path, flags);
}

extern "C" int unlink(const char* path) {
  static const auto real = Next<int (*)(const char*)>("unlink");
  if (Watched(AT_FDCWD, path)) CopyFolder();
  return real(path);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
  static const auto real = Next<int (*)(int, const char*, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const bool made = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = made ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  if ((flags & O_CREAT) && Watched(folder, path)) Made(path);
  return real(folder, path, flags, mode);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const bool made = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = made ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  if ((flags & O_CREAT) && Watched(AT_FDCWD, path)) Made(path);
  return real(path, flags, mode);
}

extern "C" int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  struct stat st;
  if (disk_full && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd);
}

namespace {

// The suite opens a sample of the kill points: every third (a seventh under the sanitizers,
// where a session costs several times as much), every state at rest and the last point;
// scripts/run-kill-sweep.sh opens every one (TARNIS_KILL_SWEEP=all).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A new project built from the shipped example mold base, as MoldBase Define builds it: its
// every save in one command.
const char* const kBuild =
    "start\n"
    "run NewProJect\n"
    "set 2000 demo\n"
    "set 2001 demo\n"
    "click 1\n"
    "moldbase-build 示例/LKM_CI2530.txt\n";
// Then rebuilt in MoldBase Define to a pin-point base of type DAI, 350 x 400.
const char* const kRebuild =
    "run MoldBaseDF\n"
    "select 2012 细水口\n"
    "select 2017 DAI型\n"
    "select 2015 350\n"
    "select 2016 400\n"
    "click IDOK\n";
// Saved the README's way: the mold-base assembly, then the top assembly.
const char* const kReadmeSaves = "save demo_moldbase.asm\nsave demo.asm\n";
// Then rebuilt to a large gate of type AI, 300 wide, and saved the examples' way.
const char* const kSecondRebuild =
    "run MoldBaseDF\n"
    "select 2012 大水口\n"
    "select 2017 AI型\n"
    "select 2015 300\n"
    "click IDOK\n";
const char* const kExampleSaves = "save demo\nsave demo_moldbase\n";

std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  std::string result = real ? real : path;
  free(real);
  return result;
}

bool IsSaveFile(const std::string& name) { return name.rfind(".tarnis-", 0) == 0 && name != win32::kFolderLockName; }

// A folder's files and their contents (a file's bytes stand for themselves: the folder holds
// some hundred small files), the host's lock file aside.
using State = std::map<std::string, std::string>;
State StateOf(const std::string& folder) {
  State state;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() == win32::kFolderLockName) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    state[entry.path().filename().string()] = bytes.str();
  }
  return state;
}

bool AtRest(const State& state) {
  return std::none_of(state.begin(), state.end(), [](const auto& file) { return IsSaveFile(file.first); });
}

std::vector<std::string> Names(const State& state, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : state)
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      names.push_back(name);
  return names;
}

// What the mold check of the project's top assembly finds in a folder.
std::vector<std::string> CheckMold(const std::string& folder) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, folder};
  const int status = tarnis_host::SessionRunner(options, out).Run("start\ncheck-mold demo\n");
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(out.str());
  if (status != 0 || checks.size() != 1) return {"no single check in: " + out.str()};
  return checks[0];
}

// The child's sessions: each run's status and output, into a report beside the copies.
int RunSessions(const std::string& work, const std::string& report) {
  std::ofstream log(report);
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work};
  tarnis_host::SessionRunner runner(options, out);
  auto run = [&](const char* what, const std::string& script, int wanted) {
    out.str("");
    const int status = runner.Run(script);
    log << "== " << what << ": " << status << "\n" << out.str();
    return status == wanted;
  };
  bool ok = run("build", kBuild, 0);
  CopyFolder();  // the state the build ends in
  phase = 'b';
  events_seen = 0;
  // Either tree's save writes the whole project: the second save finds nothing left to write.
  auto saves = [&](const char* what, const char* script) {
    const std::string first = std::string(script).substr(0, std::string(script).find('\n') + 1);
    if (!run(what, first, 0)) return false;
    const int events = events_seen;
    const bool second = run(what, std::string(script).substr(first.size()), 0);
    log << "the second save's file events: " << events_seen - events << "\n";
    return second && events_seen == events;
  };
  // The rebuild's saves (the eyebolts it resized, the mold component assembly) are one save
  // with what it changed of their project (the plates, the assemblies it moved the eyebolts
  // in): the designer's save after it finds nothing left to write.
  ok = ok && run("rebuild", kRebuild, 0);
  const int rebuilt_events = events_seen;
  ok = ok && saves("the README's saves", kReadmeSaves) && events_seen == rebuilt_events;
  CopyFolder();
  phase = 'c';
  events_seen = 0;
  // A disk that fills at the rebuild's save: nothing of it is saved, and the session says so
  // and fails; the designer's save then writes the project as the rebuild left it in session.
  disk_full = true;
  ok = ok && run("second rebuild on a full disk", kSecondRebuild, 1);
  disk_full = false;
  ok = ok && out.str().find("cannot save ") != std::string::npos;
  ok = ok && saves("the examples' saves", kExampleSaves);
  CopyFolder();
  return ok ? 0 : 3;
}

TEST(InterruptedBuild, AHostKilledAtAnyFileEventLeavesTheProjectAsItWasBeforeOrAfterTheSaveAndSaysWhich) {
  testing_support::TempDir work, kept_copies;
  std::filesystem::create_directory(kept_copies.Path("versions"));
  const std::string report = kept_copies.Path("report.txt");

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    watched = work.path();
    watched_real = RealPath(work.path());
    copies = kept_copies.path();
    _exit(RunSessions(work.path(), report));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ifstream log(report);
  const std::string sessions((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << sessions;

  // The kill points in order, and the states the folder held at rest (no save going on).
  std::vector<std::pair<std::string, std::string>> points;  // name, folder
  for (const auto& entry : std::filesystem::directory_iterator(kept_copies.path()))
    if (entry.is_directory() && entry.path().filename() != "versions")
      points.emplace_back(entry.path().filename().string(), entry.path().string());
  std::sort(points.begin(), points.end());
  std::vector<State> states(points.size());
  for (size_t i = 0; i < points.size(); ++i) states[i] = StateOf(points[i].second);
  // For each point, the states at rest before it and after it.
  std::vector<size_t> before(points.size()), after(points.size());
  for (size_t i = 0, last = 0; i < points.size(); ++i) {
    if (AtRest(states[i])) last = i;
    before[i] = last;
  }
  for (size_t i = points.size(), next = points.size() - 1; i-- > 0;) {
    if (AtRest(states[i])) next = i;
    after[i] = next;
  }
  std::map<char, std::set<State>> at_rest;
  for (size_t i = 0; i < points.size(); ++i)
    if (AtRest(states[i])) at_rest[points[i].first[0]].insert(states[i]);
  ASSERT_GT(points.size(), 100u) << "the build and the rebuilds write the project's models";
  // The project before a rebuild and after it: after the rebuild's own save in one phase, after
  // the designer's save of what a full disk refused the rebuild in the other.
  ASSERT_EQ(at_rest['b'].size(), 2u);
  ASSERT_EQ(at_rest['c'].size(), 2u);

  // Each copy opened as the next session opens it: what the kill interrupted is settled, and
  // the folder holds the state before the event or after it, as the session says.
  const char* const sweep = std::getenv("TARNIS_KILL_SWEEP");
  const size_t step = sweep && std::string(sweep) == "all" ? 1 : kSanitized ? 7 : 3;
  host::Session& session = host::TheSession();
  std::map<char, std::map<State, std::string>> reached;  // a state and a folder that holds it
  std::map<char, std::map<std::string, int>> outcomes;    // per phase: "finished", "rolled back", "nothing"
  std::map<char, std::map<std::string, int>> words;       // per phase: what the next sessions said
  size_t opened = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i % step != 0 && i + 1 != points.size() && !AtRest(states[i])) continue;
    const auto& [name, folder] = points[i];
    SCOPED_TRACE("killed before event " + name);
    ++opened;
    session.Reset();
    session.set_text_path(TARNIS_INSTALL_DIR);
    ASSERT_TRUE(session.set_working_dir(folder)) << session.working_dir_refused();
    const State settled = StateOf(folder);
    EXPECT_TRUE(AtRest(settled)) << "nothing of the interrupted save is left";
    const State& old_state = states[before[i]];
    const State& new_state = states[after[i]];
    const bool is_old = settled == old_state, is_new = settled == new_state;
    EXPECT_TRUE(is_old || is_new) << "the state before the event's save or after it";
    std::vector<std::string> said;
    for (const std::string& text : session.messages().Texts())
      if (text.rfind("the save of ", 0) == 0) said.push_back(text);
    ASSERT_LE(said.size(), 1u) << testing::PrintToString(said);
    std::string outcome = "nothing";
    if (!said.empty()) {
      // The project is named, from the save's first file on (a new project's build first backs
      // up its drawing formats, before any model of the project is written).
      EXPECT_NE(said[0].find("DEMO"), std::string::npos) << "the project is named: " << said[0];
      const bool finished = said[0].find(" was interrupted: finished") != std::string::npos;
      const bool rolled_back = said[0].find(" was interrupted: rolled back") != std::string::npos;
      EXPECT_TRUE(finished || rolled_back) << said[0];
      if (finished) { EXPECT_TRUE(is_new) << said[0]; }
      if (rolled_back) { EXPECT_TRUE(is_old) << said[0]; }
      outcome = finished ? "finished" : "rolled back";
      ++words[name[0]][said[0]];
    } else {
      // Without a word, the folder is as the last save left it: a journal whose every file was
      // in place is all that was left of a save (or a write's temporary file, of a write not
      // yet in place).
      const bool journal = std::any_of(states[i].begin(), states[i].end(),
                                       [](const auto& file) { return file.first.rfind(".tarnis-save-", 0) == 0; });
      EXPECT_TRUE(journal ? is_new : is_old) << "a save finished or undone without a word";
    }
    ++outcomes[name[0]][outcome];
    reached[name[0]].emplace(settled, folder);
  }
  session.Reset();
  std::printf("kill sweep: %zu file events, %zu of them opened\n", points.size(), opened);
  for (const auto& [phase_name, counts] : outcomes)
    for (const auto& [outcome, count] : counts) std::printf("  phase %c: %s %d\n", phase_name, outcome.c_str(), count);
  for (const auto& [phase_name, texts] : words)
    for (const auto& [text, count] : texts) std::printf("  phase %c, %d x: %s\n", phase_name, count, text.c_str());

  // Every assembly of a state of the build opens there.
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
  // The build leaves no project or the whole one: its mold-base assembly with the record beside
  // the plates and the top assembly, a mold the mold check finds nothing in.
  const std::vector<std::string> consistent{"consistent"};
  EXPECT_EQ(at_rest['a'].size(), 2u) << "the folder before the build and after it";
  for (const auto& [state, folder] : reached['a']) {
    const bool project = state.count("demo.asm") > 0;
    EXPECT_EQ(state.count("demo_moldbase.asm") > 0, project) << folder;
    if (project) { EXPECT_EQ(CheckMold(folder), consistent) << folder; }
  }
  // Every state of the rebuilds is a mold, the old one or the new one: the mold check finds
  // nothing in the project before a rebuild nor after it, clashes among them. The rebuild to the
  // wider pin-point base saves the plates' new sizes, and with them the cavity and core
  // assemblies whose eyebolts it moved out to the new plates' sides: no kill leaves the old
  // eyebolts inside the wider A and B plates.
  for (const char rebuilt : {'b', 'c'}) {
    EXPECT_EQ(reached[rebuilt].size(), at_rest[rebuilt].size()) << "every state of phase " << rebuilt << " reached";
    for (const auto& [state, folder] : reached[rebuilt]) { EXPECT_EQ(CheckMold(folder), consistent) << folder; }
  }
}

// Another program writes a model's file while the host saves it (the host stopped while it
// writes its files, the other program's write landing meanwhile): the save fails, names the
// file, keeps the other program's write, and nothing is said saved; the session fails.
TEST(InterruptedBuild, AFileAnotherProgramWritesDuringTheSaveIsKeptAndTheSaveFails) {
  const char* const part =
      R"({"format": "tarnis-model 1", "name": "p", "type": "part", "box": {"min": [0, 0, 0], "max": [40, 30, 10]},
          "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}}]})";
  const std::string others = std::string(part).replace(std::string(part).find("BODY"), 4, "THE_OTHERS");
  testing_support::TempDir work;
  work.WriteFile("p.prt", part);
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  tarnis_host::SessionRunner runner(options, out);
  watched = work.path();
  watched_real = RealPath(work.path());
  // The other program writes p.prt in place once the save has begun (its journal is made).
  bool written = false;
  on_made = [&](const std::string& name) {
    if (written || name.rfind(".tarnis-save-", 0) != 0) return;
    written = true;
    std::ofstream(work.Path("p.prt"), std::ios::binary | std::ios::trunc) << others;
  };
  const int status = runner.Run("open p.prt\ndatum-point p ADDED 1 2 3\nsave\n");
  on_made = nullptr;
  watched.clear();
  watched_real.clear();
  EXPECT_TRUE(written);
  EXPECT_EQ(status, 1) << out.str();
  EXPECT_NE(out.str().find("cannot save P.PRT: another program wrote p.prt since the save began: kept as it is"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("[model] saved"), std::string::npos) << out.str();
  EXPECT_EQ(work.ReadFile("p.prt"), others);
  for (const auto& entry : std::filesystem::directory_iterator(work.path()))
    EXPECT_FALSE(IsSaveFile(entry.path().filename().string())) << entry.path();
}

}  // namespace

}  // namespace interrupted_build_test
