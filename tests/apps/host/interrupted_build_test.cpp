// A host killed at any file event of a project's saves (the killed process, or a power cut
// then, which loses what was written and not yet synced) leaves a working folder that the next
// session brings to a state the project was saved in: the one before the save it interrupted or
// the one after it, never a mix, and it says which; and a disk that fills, or a file-size limit
// that a file meets, at any write of a command's saves leaves the project as it was before the
// command, saying why. The commands that save are each swept: a new project's build (its build
// saves eight times in one command), a rebuild to a pin-point base of another size (its saves
// and what it changed with them one save) then saved the README's way (`save
// DEMO_MOLDBASE.ASM`, then `save DEMO.ASM`: nothing left to write), a rebuild to a large gate
// again (in the kill sweep on a disk that fills at the rebuild's save) saved the examples' way
// (`save demo`, then `save demo_moldbase`), a placing (balance plates on the core's parting
// face, saved with the project), a deletion (one of them, and what it cut, saved with the
// project) and the save on exit (ejector pins placed and left to it): all in a child host.
// This program stands between the file layer and the C library: before each event in the
// working folder (a file made, renamed or removed there) the child keeps a copy of the folder
// as it stands, which is what a host killed just then would have left, and a second copy where
// the files written since their last sync are empty, as a power cut then would leave them. Once
// the child is gone, each copy is opened as the next session opens it (settling what the kill
// interrupted), and must hold the state the folder held at rest before that event or the one
// after it, as the session's words say. Every assembly of the build's states opens; the mold
// check, clashes among its findings, finds every state of the other commands consistent, so
// every kill of them. For the full disk and the file-size limit, the child forks a host of its
// own before each command that saves, which meets the full disk (or the limit) at its N-th file
// made or journal written and finishes the command: the folder is as before the command, and
// the session says which models are not saved and why.
// It prints the sweeps' figures: the file events, and what the next session said at each.
// Another program that writes a file of the project while the host saves it keeps its write,
// and the save fails, saying so.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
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
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/session/session.h"
#include "host/model/status.h"
#include "apps/placed_findings.h"
#include "apps/session_steps.h"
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
// Whether a copy of the folder is kept at each event (the kill and power-cut sweep).
bool copy_at_events = true;
// While set, the disk is full: no file's content can be synced.
std::atomic<bool> disk_full{false};
// While set, the disk is full for writes too: no file of the watched folder grows.
std::atomic<bool> writes_fail{false};
// While set, called instead of a copy of the folder when a file is made in it: another program
// at work there (its own writes unwatched).
std::function<void(const std::string& name)> on_made;
// The versions of the folder's files copied so far: each copied once, linked into every copy
// of the folder that holds it. A model file of the folder is never written in place (every
// write puts a new file there), so a version is known by its file's identity and times; a
// journal is rewritten in place, and is copied each time.
std::map<std::tuple<dev_t, ino_t, off_t, long, long, long, long>, std::string> kept;

// The files of the watched folder open in this process, and those written since their last
// sync (by device and inode): what a power cut would lose. Kept while `tracking` is set.
using FileKey = std::pair<dev_t, ino_t>;
std::atomic<bool> tracking{false};
std::mutex tracked_lock;
std::unordered_map<int, FileKey> open_files;
std::set<FileKey> unsynced;

// The failure a host forked for the full-disk and file-size sweeps meets: at its `fail_at`-th
// file made or journal written in the watched folder, the disk fills (writes and syncs there
// fail with ENOSPC) or the file-size limit becomes one byte (a write past it stops short, the
// next fails with EFBIG, the signal ignored as the host ignores it).
enum class Failure { kFullDisk, kFileSize };
long fail_at = 0, fail_points = 0;
Failure failure = Failure::kFullDisk;
bool failing = false;
rlimit file_size_limit{};

void StartFailing() {
  failing = true;
  if (failure == Failure::kFullDisk) {
    writes_fail = true;
    disk_full = true;
    return;
  }
  signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &file_size_limit);
  rlimit one = file_size_limit;
  one.rlim_cur = 1;
  setrlimit(RLIMIT_FSIZE, &one);
}

void StopFailing() {
  writes_fail = false;
  disk_full = false;
  if (failing && failure == Failure::kFileSize) setrlimit(RLIMIT_FSIZE, &file_size_limit);
}

// A file made, or a journal written, in the watched folder: where a failure may start.
void FailPoint() {
  if (++fail_points == fail_at && !failing) StartFailing();
}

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

// A file of the watched folder opened: its writes and syncs are followed.
void Track(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::lock_guard<std::mutex> lock(tracked_lock);
  open_files[fd] = {st.st_dev, st.st_ino};
}

// Whether the file open as `fd` is one of the watched folder's; its content is then unsynced.
bool TrackedWrite(int fd) {
  if (!tracking) return false;
  std::lock_guard<std::mutex> lock(tracked_lock);
  const auto file = open_files.find(fd);
  if (file == open_files.end()) return false;
  unsynced.insert(file->second);
  return true;
}

// The folder as it stands now, into copies/<phase><number>; and, when files of it were written
// since their last sync, the folder a power cut then leaves, those files empty, into
// copies/<phase><number>-cut.
void CopyFolder() {
  namespace fs = std::filesystem;
  if (copies.empty() || !copy_at_events) return;
  copying = true;
  char name[32];
  std::snprintf(name, sizeof name, "%c%05d", phase, events_seen++);
  const fs::path copy = fs::path(copies) / name;
  fs::create_directory(copy);
  std::set<FileKey> lost;
  {
    std::lock_guard<std::mutex> lock(tracked_lock);
    lost = unsynced;
  }
  std::vector<std::pair<std::string, bool>> files;  // each file's name, and whether a power cut loses it
  for (const auto& entry : fs::directory_iterator(watched)) {
    struct stat st;
    if (lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    files.emplace_back(entry.path().filename().string(), lost.count({st.st_dev, st.st_ino}) != 0);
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
  if (std::any_of(files.begin(), files.end(), [](const auto& file) { return file.second; })) {
    const fs::path cut = fs::path(copies) / (std::string(name) + "-cut");
    fs::create_directory(cut);
    for (const auto& [file, gone] : files) {
      if (gone) std::ofstream(cut / file, std::ios::binary);
      else fs::create_hard_link(copy / file, cut / file);
    }
  }
  copying = false;
}

// A file is about to be made in the watched folder.
void Made(const char* path) {
  if (!on_made) {
    CopyFolder();
  } else {
    copying = true;
    const std::string name = path;
    on_made(name.substr(name.find_last_of('/') + 1));
    copying = false;
  }
  FailPoint();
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
  const bool watched_file = (made || tracking) && Watched(folder, path);
  if ((flags & O_CREAT) && watched_file) Made(path);
  const int fd = real(folder, path, flags, mode);
  if (tracking && watched_file) Track(fd);
  return fd;
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const bool made = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = made ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  const bool watched_file = (made || tracking) && Watched(AT_FDCWD, path);
  if ((flags & O_CREAT) && watched_file) Made(path);
  const int fd = real(path, flags, mode);
  if (tracking && watched_file) Track(fd);
  return fd;
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (TrackedWrite(fd) && writes_fail) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, data, size);
}

// A journal written in place: a point where a failure may start too.
ssize_t WriteAt(ssize_t (*real)(int, const void*, size_t, off_t), int fd, const void* data, size_t size, off_t at) {
  if (TrackedWrite(fd)) {
    FailPoint();
    if (writes_fail) {
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, data, size, at);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return WriteAt(real, fd, data, size, at);
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t at) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  return WriteAt(real, fd, data, size, at);
}

extern "C" int ftruncate(int fd, off_t length) {
  static const auto real = Next<int (*)(int, off_t)>("ftruncate");
  TrackedWrite(fd);
  return real(fd, length);
}

extern "C" int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  struct stat st;
  if (disk_full && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    errno = ENOSPC;
    return -1;
  }
  const int result = real(fd);
  if (result == 0 && tracking && fstat(fd, &st) == 0) {
    std::lock_guard<std::mutex> lock(tracked_lock);
    unsynced.erase({st.st_dev, st.st_ino});
  }
  return result;
}

extern "C" int close(int fd) {
  static const auto real = Next<int (*)(int)>("close");
  if (tracking) {
    std::lock_guard<std::mutex> lock(tracked_lock);
    open_files.erase(fd);
  }
  return real(fd);
}

namespace {

// The suite opens a sample of the kill points: every third (a seventh under the sanitizers,
// where a session costs several times as much), every state at rest and the last point;
// scripts/run-kill-sweep.sh opens every one (TARNIS_KILL_SWEEP=all), and makes a host meet the
// full disk and the file-size limit at every point of every command where the suite takes a
// few.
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

bool WholeSweep() {
  const char* sweep = std::getenv("TARNIS_KILL_SWEEP");
  return sweep && std::string(sweep) == "all";
}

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
// Balance plates placed on the core's parting face, four 30 x 60 with their screws (their
// pockets cut into the B plate), and the project saved.
const char* const kPlacing =
    "open demo_core.asm\n"
    "run BalancePlt\n"
    "pick surface PARTING_FACE at 100 60 0\n"
    "pick surface PARTING_FACE at -100 60 0\n"
    "pick cancel\n"
    "click 2963\n"
    "pick surface PARTING_FACE at 100 -60 0\n"
    "pick surface PARTING_FACE at -100 -60 0\n"
    "pick cancel\n"
    "select 2563 30x60\n"
    "check 2561\n"
    "click 1\n"
    "open demo.asm\n"
    "save demo\n";
// The first of them deleted in the host's tree (its group's datum point, and with it the plate,
// its pocket in the core and in the B plate), and the project saved.
const char* const kDeletion = "open demo.asm\ndelete demo_core.asm #104\nsave demo\n";
// Ejector pins placed in a new session that saves on exit (HASCO, 4 across, at the core's
// points PNT1), left to the save on exit.
const std::string kPinsSavedOnExit = std::string("start\nopen demo_core.asm\n") + testing_support::kHascoEjectorPinsAtPnt1;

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

// A copy of a folder's files, its lock file aside, in a new folder.
void CopyFiles(const std::string& from, const std::string& to) {
  copying = true;
  std::filesystem::create_directory(to);
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.is_regular_file() && entry.path().filename() != win32::kFolderLockName)
      std::filesystem::copy_file(entry.path(), to + "/" + entry.path().filename().string());
  copying = false;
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

const char* FailureName(Failure kind) { return kind == Failure::kFullDisk ? "full" : "fsize"; }

// Before a command that saves (one commit, as each of these is): hosts forked from this one,
// each meeting the full disk or the file-size limit at its N-th file made or journal written in
// the working folder (N from 1 on: a few of them, or every one in the whole sweep), finish the
// command as the session would. Each keeps its status, its output and the folder it leaves as
// copies/failed-TAG-KIND-N, beside the folder before the command (copies/before-TAG); the folder
// it leaves this host is the one before it (else copies/changed-TAG-KIND-N says so). A host
// forked first counts the points: it meets a full disk only as it would put its files in place
// (the syncs that decide the save), so that it changes nothing either.
void SweepFailures(tarnis_host::SessionRunner& runner, std::ostringstream& out, const std::string& work,
                   const std::string& script) {
  static int commands = 0;
  const std::string tag = std::string(1, phase) + std::to_string(++commands);
  const std::string before = copies + "/before-" + tag;
  CopyFiles(work, before);
  const State before_state = StateOf(before);
  // Runs the command in a host of its own, `prepare`d, and `keep`s what it left; the exit status.
  const auto forked = [&](const std::string& name, const std::function<void()>& prepare,
                          const std::function<void(int status)>& keep) {
    const pid_t child = fork();
    if (child == 0) {
      fail_points = 0;
      prepare();
      out.str("");
      const int status = runner.Run(script);
      StopFailing();
      keep(status);
      _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::ofstream(copies + "/changed-" + name) << "the host ended by status " << status;
    if (StateOf(work) != before_state) {
      std::ofstream changed(copies + "/changed-" + name);
      changed << "the folder changed:";
      const State now = StateOf(work);
      for (const auto& [file, bytes] : now)
        if (!before_state.count(file) || before_state.at(file) != bytes) changed << " " << file;
      for (const auto& [file, bytes] : before_state)
        if (!now.count(file)) changed << " (gone) " << file;
    }
  };
  const std::string counted = copies + "/points-" + tag;
  forked("points-" + tag, [] { disk_full = true; }, [&](int) { std::ofstream(counted) << fail_points; });
  long points = 0;
  std::ifstream(counted) >> points;
  // The sample: the disk full from the first point on, the limit from the last one back (the
  // journal that decides the save), each every so many points.
  const bool whole = WholeSweep();
  const long step = whole ? 1 : kSanitized ? 97 : 29;
  std::vector<std::pair<Failure, long>> sample;
  for (long at = 1; at <= points; at += step) sample.emplace_back(Failure::kFullDisk, at);
  for (long at = points; at >= 1; at -= step) sample.emplace_back(Failure::kFileSize, at);
  for (const auto& [kind, at] : sample) {
    const std::string name = "failed-" + tag + "-" + FailureName(kind) + "-" + std::to_string(at);
    const auto meet = [kind = kind, at = at] {
      fail_at = at;
      failure = kind;
    };
    forked(name, meet, [&](int status) {
      CopyFiles(work, copies + "/" + name);
      std::ofstream(copies + "/" + name + ".txt") << status << "\n" << (failing ? "" : "no failure met\n") << out.str();
    });
  }
}

// The child's sessions: each run's status and output, into a report beside the copies. With
// `sweep_failures`, hosts forked before each command that saves meet the full disk and the
// file-size limit (SweepFailures); else the second rebuild meets a full disk at its save.
int RunSessions(const std::string& work, const std::string& report, bool sweep_failures) {
  std::ofstream log(report);
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work};
  auto runner = std::make_unique<tarnis_host::SessionRunner>(options, out);
  auto run = [&](const char* what, const std::string& script, int wanted) {
    if (sweep_failures) SweepFailures(*runner, out, work, script);
    out.str("");
    const int status = runner->Run(script);
    log << "== " << what << ": " << status << "\n" << out.str();
    return status == wanted;
  };
  auto next_phase = [&](char next) {
    CopyFolder();  // the state the phase ends in
    phase = next;
    events_seen = 0;
  };
  bool ok = run("build", kBuild, 0);
  next_phase('b');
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
  next_phase('c');
  // A disk that fills at the rebuild's save: nothing of it is saved, and the session says so
  // and fails; the designer's save then writes the project as the rebuild left it in session.
  // (The failure sweep meets the full disk at every write of its own.)
  disk_full = !sweep_failures;
  ok = ok && run("second rebuild", kSecondRebuild, sweep_failures ? 0 : 1);
  disk_full = false;
  ok = ok && (sweep_failures || out.str().find("cannot save ") != std::string::npos);
  ok = ok && saves("the examples' saves", kExampleSaves);
  next_phase('d');
  ok = ok && run("placing", kPlacing, 0);
  next_phase('e');
  ok = ok && run("deletion", kDeletion, 0);
  next_phase('f');
  // A session of its own, which saves what is left changed when it ends.
  runner.reset();
  options.save_on_exit = true;
  runner = std::make_unique<tarnis_host::SessionRunner>(options, out);
  ok = ok && run("the save on exit", kPinsSavedOnExit, 0) &&
       out.str().find("\nsaved on exit, each model after the models below it (") != std::string::npos;
  CopyFolder();
  return ok ? 0 : 3;
}

// Runs the sessions in a child whose working folder is watched, its copies in `kept_copies`;
// false (with the sessions' report) when they did not end as they should.
bool SessionsInAChild(const testing_support::TempDir& work, const testing_support::TempDir& kept_copies,
                      bool sweep_failures, std::string* sessions) {
  std::filesystem::create_directory(kept_copies.Path("versions"));
  const std::string report = kept_copies.Path("report.txt");
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    watched = work.path();
    watched_real = RealPath(work.path());
    copies = kept_copies.path();
    copy_at_events = !sweep_failures;
    tracking = true;
    _exit(RunSessions(work.path(), report, sweep_failures));
  }
  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child;
  std::ifstream log(report);
  *sessions = std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InterruptedBuild, AHostKilledAtAnyFileEventLeavesTheProjectAsItWasBeforeOrAfterTheSaveAndSaysWhich) {
  testing_support::TempDir work, kept_copies;
  std::string sessions;
  ASSERT_TRUE(SessionsInAChild(work, kept_copies, false, &sessions)) << sessions;

  // The kill points in order, and the states the folder held at rest (no save going on); beside
  // a point, the folder a power cut then leaves, where it differs.
  std::vector<std::pair<std::string, std::string>> points;  // name, folder
  for (const auto& entry : std::filesystem::directory_iterator(kept_copies.path())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != "versions" && name.find('-') == std::string::npos)
      points.emplace_back(name, entry.path().string());
  }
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
  // The project before each command and after it: after the rebuild's own save in one phase,
  // after the designer's save of what a full disk refused the rebuild in the other; after the
  // placing's save, the deletion's and the save on exit.
  for (const char command : {'b', 'c', 'd', 'e', 'f'}) ASSERT_EQ(at_rest[command].size(), 2u) << command;

  // Each copy opened as the next session opens it: what the kill (or the power cut) interrupted
  // is settled, and the folder holds the state before the event or after it, as the session
  // says.
  const size_t step = WholeSweep() ? 1 : kSanitized ? 7 : 3;
  host::Session& session = host::TheSession();
  std::map<char, std::map<State, std::string>> reached;  // a state and a folder that holds it
  std::map<std::string, std::map<std::string, int>> outcomes;  // per phase and kind: "finished", "rolled back", "nothing"
  std::map<char, std::map<std::string, int>> words;            // per phase: what the next sessions said
  size_t opened = 0, cuts = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i % step != 0 && i + 1 != points.size() && !AtRest(states[i])) continue;
    for (const bool cut : {false, true}) {
      const std::string name = points[i].first + (cut ? "-cut" : "");
      const std::string folder = points[i].second + (cut ? "-cut" : "");
      if (cut && !std::filesystem::exists(folder)) continue;
      SCOPED_TRACE((cut ? "power cut before event " : "killed before event ") + name);
      ++(cut ? cuts : opened);
      const State left = StateOf(folder);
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
      // A journal the power cut emptied is one that had not decided its save: nothing of it was
      // in place, and it is rolled back without a word.
      const bool journal = std::any_of(left.begin(), left.end(), [](const auto& file) {
        return file.first.rfind(".tarnis-save-", 0) == 0 && !file.second.empty();
      });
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
        EXPECT_TRUE(journal ? is_new : is_old) << "a save finished or undone without a word";
      }
      ++outcomes[std::string(1, name[0]) + (cut ? " after a power cut" : "")][outcome];
      reached[name[0]].emplace(settled, folder);
    }
  }
  session.Reset();
  std::printf("kill sweep: %zu file events, %zu of them opened, and %zu power cuts\n", points.size(), opened, cuts);
  for (const auto& [phase_name, counts] : outcomes)
    for (const auto& [outcome, count] : counts) std::printf("  phase %s: %s %d\n", phase_name.c_str(), outcome.c_str(), count);
  for (const auto& [phase_name, texts] : words)
    for (const auto& [text, count] : texts) std::printf("  phase %c, %d x: %s\n", phase_name, count, text.c_str());
  EXPECT_GT(cuts, 0u) << "a power cut loses what was not yet synced";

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
  // Every state of the other commands is a mold, the old one or the new one: the mold check
  // finds nothing in the project before a command nor after it, clashes among them. The rebuild
  // to the wider pin-point base saves the plates' new sizes, and with them the cavity and core
  // assemblies whose eyebolts it moved out to the new plates' sides: no kill leaves the old
  // eyebolts inside the wider A and B plates; no kill leaves a balance plate's pocket in the B
  // plate without its plate, nor pins without their holes.
  for (const char command : {'b', 'c', 'd', 'e', 'f'}) {
    EXPECT_EQ(reached[command].size(), at_rest[command].size()) << "every state of phase " << command << " reached";
    for (const auto& [state, folder] : reached[command]) { EXPECT_EQ(CheckMold(folder), consistent) << folder; }
  }
}

// A disk that fills, or a file-size limit that a file meets, at any file made or journal written
// by a command that saves (the build, the rebuilds, the placing, the deletion, the save on exit):
// the command puts nothing in place, the folder stays as it was before it (a project the mold
// check finds consistent, or none before the build), nothing of it is left for the next session
// to settle, and the session fails, naming the models not saved and the real cause (the disk
// full, the file-size limit), never saying a model saved.
TEST(InterruptedBuild, AFullDiskOrAFileSizeLimitAtAnyWriteOfACommandLeavesTheProjectAsItWasBeforeIt) {
  testing_support::TempDir work, kept_copies;
  std::string sessions;
  EXPECT_TRUE(SessionsInAChild(work, kept_copies, true, &sessions)) << sessions;
  std::map<std::string, std::string> befores;  // the command's tag, its folder before
  std::vector<std::string> failed, changed;
  for (const auto& entry : std::filesystem::directory_iterator(kept_copies.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("before-", 0) == 0) befores[name.substr(7)] = entry.path().string();
    if (name.rfind("failed-", 0) == 0 && entry.is_directory()) failed.push_back(name);
    if (name.rfind("changed-", 0) == 0) changed.push_back(name);
  }
  for (const std::string& name : changed) {
    std::ifstream in(kept_copies.Path(name));
    ADD_FAILURE() << name << ": a failed command left the folder changed: " << in.rdbuf();
  }
  std::sort(failed.begin(), failed.end());
  host::Session& session = host::TheSession();
  std::map<std::string, int> counts;  // per phase and failure
  for (const std::string& name : failed) {
    SCOPED_TRACE(name);
    const std::string tag = name.substr(7, name.find('-', 7) - 7);
    const bool full = name.find("-full-") != std::string::npos;
    ++counts[std::string(1, tag[0]) + (full ? ", the disk full" : ", the file-size limit")];
    std::ifstream in(kept_copies.Path(name + ".txt"));
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said.substr(0, 2), "1\n") << "the session fails: " << said;
    EXPECT_EQ(said.find("no failure met"), std::string::npos) << said;
    EXPECT_NE(said.find("cannot save "), std::string::npos) << said;
    EXPECT_NE(said.find(full ? "No space left on device" : "the file-size limit"), std::string::npos) << said;
    EXPECT_EQ(said.find("[model] saved"), std::string::npos) << said;
    ASSERT_TRUE(befores.count(tag)) << tag;
    EXPECT_TRUE(StateOf(kept_copies.Path(name)) == StateOf(befores[tag])) << "the folder as before the command";
    // The next session there finds nothing to settle.
    session.Reset();
    session.set_text_path(TARNIS_INSTALL_DIR);
    ASSERT_TRUE(session.set_working_dir(kept_copies.Path(name))) << session.working_dir_refused();
    for (const std::string& text : session.messages().Texts()) EXPECT_NE(text.rfind("the save of ", 0), 0u) << text;
  }
  session.Reset();
  std::string points;
  for (const auto& [tag, folder] : befores) {
    long count = 0;
    std::ifstream(kept_copies.Path("points-" + tag)) >> count;
    points += " " + tag + " " + std::to_string(count);
  }
  std::printf("full-disk and file-size sweep: %zu failed commands; the points of each command:%s\n", failed.size(),
              points.c_str());
  for (const auto& [what, count] : counts) std::printf("  phase %s: %d\n", what.c_str(), count);
  for (const char command : {'a', 'b', 'c', 'd', 'e', 'f'})
    for (const char* kind : {"the disk full", "the file-size limit"})
      EXPECT_GT(counts[std::string(1, command) + ", " + kind], 0) << command << ", " << kind;
  // What the commands left is the project before them: a mold, or nothing before the build.
  const std::vector<std::string> consistent{"consistent"};
  std::set<State> checked;
  for (const auto& [tag, folder] : befores) {
    const State state = StateOf(folder);
    if (!state.count("demo.asm") || !checked.insert(state).second) continue;
    EXPECT_EQ(CheckMold(folder), consistent) << folder;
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
