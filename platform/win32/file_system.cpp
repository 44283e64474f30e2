#include "win32/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "win32/encoding.h"
#include "win32/file_system_internal.h"

namespace win32 {

namespace detail {

const char* const kWriteFilePrefix = ".tarnis-write-";
const char* const kWriteFileSuffix = ".tmp";
const char* const kJournalPrefix = ".tarnis-save-";
const char* const kJournalSuffix = ".journal";

std::string JoinOs(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string OsParent(const std::string& os_path) {
  size_t slash = os_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return os_path.substr(0, slash);
}

}  // namespace detail

namespace {

using detail::JoinOs;
using detail::OsParent;
using detail::kWriteFilePrefix;
using detail::kWriteFileSuffix;
using detail::WriteAll;

bool Fail(int error) {
  errno = error;
  return false;
}

// Keeps errno across cleanup calls that may change it.
class ErrnoKeeper {
 public:
  ErrnoKeeper() : saved_(errno) {}
  ~ErrnoKeeper() { errno = saved_; }
  ErrnoKeeper(const ErrnoKeeper&) = delete;
  ErrnoKeeper& operator=(const ErrnoKeeper&) = delete;

 private:
  int saved_;
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Listing order: case-insensitive; names equal but for case order by their bytes so that
// a listing (and so the choice among case variants) never depends on the folder's
// on-disk order.
bool ListingLess(const std::string& a, const std::string& b) {
  int c = CompareGbkNoCase(a, b);
  if (c != 0) return c < 0;
  return CompareGbk(a, b) < 0;
}

// The names in a folder, without "." and ".."; false when it cannot be read.
bool ReadFolderNames(const std::string& os_folder, std::vector<std::string>& names) {
  DIR* dir = opendir(os_folder.empty() ? "." : os_folder.c_str());
  if (!dir) return false;
  errno = 0;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
    errno = 0;
  }
  bool ok = errno == 0;
  ErrnoKeeper keep;
  closedir(dir);
  return ok;
}

// Folder listings kept between look-ups, so that a path resolved without regard to letter
// case, or a folder listed again, costs one look at the folder instead of reading it whole.
// A listing stays right as long as the folder keeps the stamp it had when it was read: every
// entry made, renamed or removed gives the folder a new change time. Changes this process
// makes through the file layer forget the folder's listing at once (ForgetListing), however
// close together they come; a change of another process shows in the stamp. The system's
// clock ticks coarsely, so that a change in the same tick as the listing could leave the stamp
// as it was: a folder changed within the last moments is read again at every look-up until
// its stamp is older than that.
struct Listing {
  long long modified_ns = 0, changed_ns = 0;
  std::vector<std::string> names;  // as read
  // Each name in lower case (ASCII letters) to the first name in listing order that matches it.
  std::unordered_map<std::string, size_t> by_lower;
};

class ListingCache {
 public:
  // The folder's listing now; null when it cannot be read.
  std::shared_ptr<const Listing> Get(const std::string& os_folder) {
    const std::string folder = os_folder.empty() ? "." : os_folder;
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
    const long long modified = Nanoseconds(st.st_mtim), changed = Nanoseconds(st.st_ctim);
    const Key key{st.st_dev, st.st_ino};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = folders_.find(key);
      if (it != folders_.end() && it->second->modified_ns == modified && it->second->changed_ns == changed)
        return it->second;
    }
    auto listing = std::make_shared<Listing>();
    listing->modified_ns = modified;
    listing->changed_ns = changed;
    if (!ReadFolderNames(folder, listing->names)) return nullptr;
    for (size_t i = 0; i < listing->names.size(); ++i) {
      auto [it, added] = listing->by_lower.emplace(AsciiLower(listing->names[i]), i);
      if (!added && ListingLess(listing->names[i], listing->names[it->second])) it->second = i;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const long long settled = Nanoseconds(now) - kSettleNs;
    std::lock_guard<std::mutex> lock(mutex_);
    if (modified < settled && changed < settled) folders_[key] = listing;
    else folders_.erase(key);
    return listing;
  }

  void Forget(const std::string& os_folder) {
    struct stat st;
    if (stat(os_folder.empty() ? "." : os_folder.c_str(), &st) != 0) return;
    Forget(st.st_dev, st.st_ino);
  }
  void Forget(dev_t device, ino_t inode) {
    std::lock_guard<std::mutex> lock(mutex_);
    folders_.erase(Key{device, inode});
  }

 private:
  // Far more than the system's clock tick.
  static constexpr long long kSettleNs = 50'000'000;
  using Key = std::pair<dev_t, ino_t>;
  static long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }
  std::mutex mutex_;
  std::map<Key, std::shared_ptr<const Listing>> folders_;
};

ListingCache& Listings() {
  static ListingCache cache;
  return cache;
}

bool Exists(const std::string& os_path) {
  struct stat st;
  return !os_path.empty() && lstat(os_path.c_str(), &st) == 0;
}

// One UTF-8 character's length at `i`, or 1 for a byte that does not start one.
size_t CharLength(const std::string& text, size_t i) {
  auto lead = static_cast<unsigned char>(text[i]);
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (i + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

std::vector<std::string> SplitChars(const std::string& text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t length = CharLength(text, i);
    chars.push_back(text.substr(i, length));
    i += length;
  }
  return chars;
}

// "*" is any run of characters, "?" exactly one character; ASCII letters match either case.
bool Glob(const std::string& name, const std::string& pattern) {
  std::vector<std::string> n = SplitChars(name);
  std::vector<std::string> p = SplitChars(pattern);
  size_t i = 0, j = 0;
  size_t star = std::string::npos, resume = 0;
  while (i < n.size()) {
    if (j < p.size() && p[j] == "*") {
      star = j++;
      resume = i;
    } else if (j < p.size() && (p[j] == "?" || EqualsNoCase(p[j], n[i]))) {
      ++i;
      ++j;
    } else if (star != std::string::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == "*") ++j;
  return j == p.size();
}

// What the last file this thread judged was, when it was refused for being no regular file
// (ReadFailureReason); every judgement sets it, so no reader need clear it.
thread_local const char* refused_kind = nullptr;

// Refuses what is no regular file by what it is: false with errno EISDIR for a folder, EINVAL
// for a device, a FIFO or a socket.
bool RegularOnly(const struct stat& st) {
  refused_kind = nullptr;
  if (S_ISREG(st.st_mode)) return true;
  if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
  refused_kind = S_ISCHR(st.st_mode)    ? "a character device"
                 : S_ISBLK(st.st_mode)  ? "a block device"
                 : S_ISFIFO(st.st_mode) ? "a FIFO"
                 : S_ISSOCK(st.st_mode) ? "a socket"
                                        : "another kind of file";
  return Fail(EINVAL);
}

}  // namespace

namespace detail {

bool ReadOpenFile(int fd, std::uint64_t most, std::string* bytes, std::uint64_t* larger) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !RegularOnly(st)) return false;
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  if (size > most) {
    if (larger) *larger = size;
    return Fail(EFBIG);
  }
  // Read to the size it had, then on to its end (a file that grew meanwhile, or one that
  // tells no size, as the system's own files do), never far beyond the bound.
  std::string result(static_cast<size_t>(size), '\0');
  size_t have = 0;
  while (have < result.size()) {
    const ssize_t got = read(fd, result.data() + have, result.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  result.resize(have);
  char buffer[65536];
  for (bool more = have == size; more;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    more = got > 0;
    result.append(buffer, static_cast<size_t>(got));
    if (result.size() > most) {
      if (larger) *larger = result.size();
      return Fail(EFBIG);
    }
  }
  bytes->swap(result);
  return true;
}

}  // namespace detail

namespace {

using detail::ReadOpenFile;

ReadObserver& TheReadObserver() {
  static ReadObserver observer;
  return observer;
}

// Renames without replacing an existing entry where the file system can do that
// atomically, and checks first where it cannot.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  const auto renamed = [&] {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    if (Exists(to)) return Fail(EEXIST);
    return rename(from.c_str(), to.c_str()) == 0;
  }();
  detail::ForgetListing(OsParent(from));
  detail::ForgetListing(OsParent(to));
  return renamed;
}

// The one atomic-save path: every file this system writes comes here (WriteFileBytes,
// AppendFileBytes, CopyFilePath, and through them CFile and every saver of the add-in and
// the hosts). `fill` writes the content into a temporary file beside the target (it is given
// the descriptor and a path to the file), which is synced, then replaces the target in one
// rename; the folder is synced after it. The folder is opened once and every step is taken in
// it, so that nothing on the way is looked up again (below the working folder nothing on the
// way is a link: detail::OpenPlace). The temporary file is locked while it is written, so
// that a host starting meanwhile does not take it for an abandoned one. On any failure the
// target is as it was and the temporary file is gone. `mode` < 0 keeps the target's
// permissions (or the defaults for a new file).
bool ReplaceFile(const std::string& os_path, const std::function<bool(int, const std::string&)>& fill, int mode = -1) {
  detail::Place place;
  if (!detail::OpenPlace(os_path, &place, &mode)) return false;
  std::string temp;
  const int fd = detail::CreateWriteFile(place.folder_fd, "", true, &temp);
  if (fd < 0) return false;
  bool ok = fill(fd, detail::PathIn(place.folder_fd, place.os_folder, temp)) &&
            (mode < 0 || fchmod(fd, static_cast<mode_t>(mode)) == 0) && fsync(fd) == 0 &&
            renameat(place.folder_fd, temp.c_str(), place.folder_fd, place.leaf.c_str()) == 0;
  if (!ok) {
    ErrnoKeeper keep;
    unlinkat(place.folder_fd, temp.c_str(), 0);
    close(fd);
    detail::ForgetListing(place.os_folder);
    return false;
  }
  close(fd);  // the lock goes with it, once the file has its own name
  detail::ForgetListing(place.os_folder);
  detail::SyncFolder(place.folder_fd);
  return true;
}

bool WriteResolved(const std::string& os_target, const std::string& bytes) {
  return ReplaceFile(os_target, [&](int fd, const std::string&) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

// Copies one regular file's content; the copy gets the source's permissions.
bool CopyResolved(const std::string& os_from, const std::string& os_to) {
  // A regular file only, judged as ReadFileBytes judges it, before and after an open that waits
  // on nothing.
  struct stat st;
  if (stat(os_from.c_str(), &st) != 0 || !RegularOnly(st)) return false;
  int source = open(os_from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) return false;
  if (fstat(source, &st) != 0 || !RegularOnly(st)) {
    ErrnoKeeper keep;
    close(source);
    return false;
  }
  bool ok = ReplaceFile(
      os_to,
      [&](int fd, const std::string&) {
        char buffer[65536];
        for (;;) {
          ssize_t got = read(source, buffer, sizeof buffer);
          if (got < 0) {
            if (errno == EINTR) continue;
            return false;
          }
          if (got == 0) return true;
          if (!WriteAll(fd, buffer, static_cast<size_t>(got))) return false;
        }
      },
      static_cast<int>(st.st_mode & 07777));
  ErrnoKeeper keep;
  close(source);
  return ok;
}

}  // namespace

namespace detail {

std::string KeyInName(const std::string& name, const std::string& prefix, const std::string& suffix) {
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return "";
  const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 40 || dash + 1 == middle.size() || middle.size() - dash > 10 ||
      middle.find_first_not_of("0123456789abcdef") != dash ||
      middle.find_first_not_of("0123456789", dash + 1) != std::string::npos)
    return "";
  return middle.substr(0, dash);
}

std::string WriterKeyOf(const std::string& name) { return KeyInName(name, kWriteFilePrefix, kWriteFileSuffix); }

namespace {

// This process's key: its id and a random number, both in hexadecimal (a child made by fork
// has another id). Hosts in other process namespaces may run under the same id.
std::string ProcessKey() {
  static std::uint32_t random = [] {
    std::uint32_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      value = static_cast<std::uint32_t>(now.tv_nsec) ^ static_cast<std::uint32_t>(now.tv_sec);
    }
    return value;
  }();
  char key[24];
  std::snprintf(key, sizeof key, "%08x%08x", static_cast<unsigned>(getpid()), random);
  return key;
}

}  // namespace

std::string NewWriterKey() {
  static std::atomic<unsigned> counter{0};
  char count[8];
  std::snprintf(count, sizeof count, "%04x", counter++ & 0xFFFFu);
  return ProcessKey() + count;
}

int TakeAbandoned(int folder_fd, const std::string& name) {
  const int fd = openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st, now;
  // Still the file of that name once it is locked: not removed and made again meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      fstatat(folder_fd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != st.st_dev ||
      now.st_ino != st.st_ino) {
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

int CreateWriteFile(int folder_fd, const std::string& key, bool lock, std::string* name) {
  static std::atomic<unsigned> counter{0};
  const std::string writer = key.empty() ? ProcessKey() : key;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = kWriteFilePrefix + writer + "-" + std::to_string(counter++) + kWriteFileSuffix;
    const int fd = openat(folder_fd, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (!lock) return fd;
    // A file system without locks leaves the file unlocked: no one can take it as abandoned then.
    if (flock(fd, LOCK_EX) != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
      ErrnoKeeper keep;
      unlinkat(folder_fd, name->c_str(), 0);
      close(fd);
      return -1;
    }
    // A host starting in the folder may have taken the new file, not yet locked, for an
    // abandoned one and removed it: then another is made.
    struct stat st, now;
    if (fstat(fd, &st) == 0 && st.st_nlink > 0 && fstatat(folder_fd, name->c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == st.st_dev && now.st_ino == st.st_ino)
      return fd;
    close(fd);
  }
  errno = EEXIST;
  return -1;
}

std::string PathIn(int folder_fd, const std::string& os_folder, const std::string& name) {
  static const bool proc = [] {
    struct stat st;
    return stat("/proc/self/fd", &st) == 0 && S_ISDIR(st.st_mode);
  }();
  return proc ? "/proc/self/fd/" + std::to_string(folder_fd) + "/" + name : JoinOs(os_folder, name);
}

// Until the folder itself is synced, a power cut may bring back an entry as it was before a
// rename (the old file, or none). Best effort: the new file is in place whatever the sync
// answers (some file systems cannot sync a folder at all), so a save is not reported as
// failed for it.
void SyncFolder(int folder_fd) {
  ErrnoKeeper keep;
  fsync(folder_fd);
}

std::unordered_map<std::string, std::string> SpellingsIn(const std::string& os_folder) {
  std::unordered_map<std::string, std::string> spellings;
  std::vector<std::string> names;
  if (!ReadFolderNames(os_folder.empty() ? "." : os_folder, names)) return spellings;
  for (std::string& name : names) {
    auto [it, added] = spellings.emplace(AsciiLower(name), name);
    if (!added && ListingLess(name, it->second)) it->second = std::move(name);
  }
  return spellings;
}

void ForgetListing(const std::string& os_folder) {
  ErrnoKeeper keep;
  Listings().Forget(os_folder);
}

Place::~Place() {
  if (folder_fd >= 0) {
    ErrnoKeeper keep;
    close(folder_fd);
  }
}

namespace {

// The working folder as it was given and as the system resolves it (absolute paths, "" for
// none).
struct WorkingFolder {
  std::mutex mutex;
  std::string given, real;
};
WorkingFolder& TheWorkingFolder() {
  static WorkingFolder folder;
  return folder;
}

std::string Absolute(const std::string& os_path) {
  if (!os_path.empty() && os_path[0] == '/') return os_path;
  char* here = getcwd(nullptr, 0);
  const std::string folder = here ? here : "/";
  free(here);
  return os_path.empty() || os_path == "." ? folder : JoinOs(folder, os_path);
}

// Where an operating-system path leads with respect to the working folder.
enum class Where {
  kElsewhere,    // outside it
  kBelow,        // in it (or to it): the folder and the components below it
  kThroughLink,  // through a link on the way below it (a folder that is a link, climbed out of)
};

std::vector<std::string> SplitOs(const std::string& path) {
  std::vector<std::string> components;
  for (size_t start = 0; start < path.size();) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) components.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return components;
}

std::string RealPathOf(const std::string& os_path) {
  char* resolved = realpath(os_path.c_str(), nullptr);
  if (!resolved) return "";
  std::string real = resolved;
  free(resolved);
  return real;
}

// Whether an operating-system path lies in the working folder (or is it), with the folder and
// the components below it (none for the folder itself). Decided by where the path leads, not by
// its text: a path written below the folder that climbs back with ".." stays below it as long as
// it does not climb out, and a path that reaches the folder through a link to it, or through
// ".." from elsewhere, is below it from there on. Once below it, a folder on the way that is a
// link (even one the path then climbs back out of) is a link a write would follow: kThroughLink.
Where BelowWorkingFolder(const std::string& os_path, std::string* base, std::vector<std::string>* components) {
  const std::string path = Absolute(os_path);
  std::string given, real;
  {
    WorkingFolder& folder = TheWorkingFolder();
    std::lock_guard<std::mutex> lock(folder.mutex);
    given = folder.given;
    real = folder.real;
  }
  // A path written plainly below the folder, as most are: its text says it.
  for (const std::string& folder : {given, real}) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) continue;
    if (path.size() > folder.size() && path[folder.size()] != '/' && folder != "/") continue;
    const std::vector<std::string> below = SplitOs(path.substr(folder.size()));
    if (std::any_of(below.begin(), below.end(), [](const std::string& c) { return c == "." || c == ".."; })) break;
    *base = folder;
    *components = below;
    return Where::kBelow;
  }
  if (real.empty()) return Where::kElsewhere;
  // Else the path is followed component by component as the system follows it, each folder
  // reached resolved, until it reaches the folder (then the rest is below it) or its leaf.
  const std::vector<std::string> parts = SplitOs(path);
  std::string at = "/";
  bool inside = real == "/";
  std::vector<std::string> below;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool leaf = i + 1 == parts.size();
    if (part == ".") continue;
    if (inside) {
      if (part == "..") {
        if (below.empty()) {
          inside = false;  // climbed out of it
          at = OsParent(real);
        } else {
          below.pop_back();
        }
        continue;
      }
      // A folder on the way (not the leaf, which its writer opens itself without following it).
      std::string on_the_way = real;
      for (const std::string& c : below) on_the_way = JoinOs(on_the_way, c);
      struct stat st;
      if (!leaf && lstat(JoinOs(on_the_way, part).c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return Where::kThroughLink;
      below.push_back(part);
      continue;
    }
    if (leaf) break;
    at = RealPathOf(JoinOs(at, part));
    if (at.empty()) return Where::kElsewhere;  // nothing there: nothing to write into either
    if (at == real || (at.compare(0, real.size(), real) == 0 && at.size() > real.size() && at[real.size()] == '/')) {
      inside = true;
      below = SplitOs(at.substr(real.size()));
    }
  }
  if (!inside) return Where::kElsewhere;
  *base = real;
  *components = below;
  return Where::kBelow;
}

// Opens the folders below an open folder one after the other, following no link; -1 with errno
// (ELOOP for a link) when one cannot be opened. The folder given is closed.
int OpenDown(int fd, const std::vector<std::string>& components, size_t count) {
  for (size_t i = 0; i < count && fd >= 0; ++i) {
    const int next = openat(fd, components[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int error = errno;
    struct stat st;
    if (next < 0 && fstatat(fd, components[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      error = ELOOP;
    close(fd);
    fd = next;
    errno = error;
  }
  return fd;
}

}  // namespace

int OpenFolder(const std::string& os_folder) {
  std::string base;
  std::vector<std::string> components;
  const Where where = BelowWorkingFolder(os_folder, &base, &components);
  if (where == Where::kThroughLink) {
    errno = ELOOP;
    return -1;
  }
  if (where == Where::kElsewhere)
    return open(os_folder.empty() ? "." : os_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return OpenDown(open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), components, components.size());
}

bool LeavesThroughLink(const std::string& os_path) {
  std::string base;
  std::vector<std::string> components;
  const Where where = BelowWorkingFolder(os_path, &base, &components);
  if (where == Where::kThroughLink) {
    errno = ELOOP;
    return true;
  }
  if (where == Where::kElsewhere) return false;
  std::string path = base;
  for (const std::string& component : components) {
    path = JoinOs(path, component);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return false;  // nothing below a missing entry
    if (S_ISLNK(st.st_mode)) {
      errno = ELOOP;
      return true;
    }
  }
  return false;
}

bool OpenPlace(const std::string& os_path, Place* place, int* mode) {
  if (os_path.empty()) return Fail(ENOENT);
  if (os_path.back() == '/') return Fail(EISDIR);
  std::string base;
  std::vector<std::string> components;
  struct stat st;
  const Where where = BelowWorkingFolder(os_path, &base, &components);
  if (where == Where::kThroughLink) return Fail(ELOOP);
  if (where == Where::kBelow && !components.empty()) {
    place->leaf = components.back();
    place->os_folder = base;
    for (size_t i = 0; i + 1 < components.size(); ++i) place->os_folder = JoinOs(place->os_folder, components[i]);
    place->folder_fd =
        OpenDown(open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), components, components.size() - 1);
    if (place->folder_fd < 0) return false;
    if (fstatat(place->folder_fd, place->leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(st.st_mode)) return Fail(ELOOP);
      if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
      if (!S_ISREG(st.st_mode)) return Fail(EACCES);
      if (faccessat(place->folder_fd, place->leaf.c_str(), W_OK, 0) != 0) return false;  // read-only stays so
      if (*mode < 0) *mode = static_cast<int>(st.st_mode & 07777);
    } else if (errno != ENOENT) {
      return false;
    }
    return true;
  }
  // Elsewhere a write goes through a link to the file it names, as opening the file would.
  std::string target = os_path;
  if (lstat(os_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(os_path.c_str(), nullptr)) {
      target = real;
      free(real);
    }
  }
  if (stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return Fail(EACCES);
    if (access(target.c_str(), W_OK) != 0) return false;
    if (*mode < 0) *mode = static_cast<int>(st.st_mode & 07777);
  }
  place->os_folder = OsParent(target);
  place->leaf = target.substr(target.find_last_of('/') + 1);
  place->folder_fd = open(place->os_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return place->folder_fd >= 0;
}

bool ReadRegularFile(int folder_fd, const std::string& name, std::uint64_t most, std::string* bytes) {
  const int fd = openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bytes->clear();
  const bool ok = ReadOpenFile(fd, most, bytes, nullptr);
  ErrnoKeeper keep;
  close(fd);
  return ok;
}

}  // namespace detail

namespace {

// Whether a path (its separators "/") is written plainly: no empty, "." or ".." component.
bool Plain(const std::string& path) {
  if (path.find("//") != std::string::npos) return false;
  for (size_t start = 0; start < path.size();) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const size_t length = slash - start;
    if (path[start] == '.' && (length == 1 || (length == 2 && path[start + 1] == '.'))) return false;
    start = slash + 1;
  }
  return true;
}

// The status of what a path names. A path written plainly that is there under these very
// names is looked up once, as it stands: ToOsPath would look it up to find it there, and the
// caller again for its status.
bool StatusOf(const std::string& system_path, struct stat* st) {
  std::string path = system_path;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty() && Plain(path) && stat(path.c_str(), st) == 0) return true;
  const std::string os = ToOsPath(system_path);
  return !os.empty() && stat(os.c_str(), st) == 0;
}

}  // namespace

std::string ToOsPath(const std::string& system_path) {
  std::string path = system_path;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty()) return path;

  bool absolute = path.front() == '/';
  bool trailing = path.back() == '/';
  std::vector<std::string> components;
  for (size_t start = 0; start <= path.size();) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) components.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }

  // A path written plainly whose file (or at least folder) is there under these very names
  // resolves to itself up to there: one look-up instead of one for each component.
  size_t known = 0;  // leading components there as written
  const bool plain = Plain(path);
  if (plain && !components.empty()) {
    if (Exists(path)) return path;
    const size_t last = path.rfind('/', trailing ? path.size() - 2 : std::string::npos);
    if (components.size() > 1 && last != std::string::npos && last > 0 && Exists(path.substr(0, last)))
      known = components.size() - 1;
  }
  std::string result = absolute ? "/" : "";
  bool resolving = true;  // false once a component is missing: nothing exists below it
  for (size_t i = 0; i < components.size(); ++i) {
    const std::string& component = components[i];
    std::string chosen = component;
    if (resolving && i >= known && component != "." && component != ".." && !Exists(JoinOs(result, component))) {
      const std::shared_ptr<const Listing> listing = Listings().Get(result);
      const auto found = listing ? listing->by_lower.find(AsciiLower(component)) : decltype(listing->by_lower.end())();
      if (listing && found != listing->by_lower.end()) {
        chosen = listing->names[found->second];
      } else {
        resolving = false;
      }
    }
    result = JoinOs(result, chosen);
  }
  if (trailing && !result.empty() && result.back() != '/') result += '/';
  return result;
}

bool PathExists(const std::string& system_path) {
  struct stat st;
  return StatusOf(system_path, &st);
}

bool FileExists(const std::string& system_path) {
  struct stat st;
  return StatusOf(system_path, &st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& system_path) {
  struct stat st;
  return StatusOf(system_path, &st) && S_ISDIR(st.st_mode);
}

std::vector<FolderEntry> ListFolder(const std::string& system_folder, const std::string& pattern) {
  std::string os = ToOsPath(system_folder);
  if (os.empty()) os = ".";
  std::vector<FolderEntry> entries;
  const std::shared_ptr<const Listing> listing = Listings().Get(os);
  if (!listing) return entries;
  for (const std::string& name : listing->names) {
    if (!MatchesPattern(name, pattern)) continue;
    FolderEntry entry;
    entry.name = name;
    struct stat st;
    if (stat(JoinOs(os, name).c_str(), &st) == 0) {
      entry.is_directory = S_ISDIR(st.st_mode);
      if (S_ISREG(st.st_mode)) entry.size = static_cast<std::uint64_t>(st.st_size);
    }
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return ListingLess(a.name, b.name); });
  return entries;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (Glob(name, pattern)) return true;
  // As on Windows, a final ".*" also matches the end of a name without an extension
  // ("*.*" matches "README", "a*.*" matches "abc"), and a final "." matches the end of a
  // name that has no dot ("*." lists the names without an extension).
  size_t n = pattern.size();
  if (n >= 2 && pattern.compare(n - 2, 2, ".*") == 0 && Glob(name, pattern.substr(0, n - 2))) return true;
  if (n >= 1 && pattern.back() == '.' && name.find('.') == std::string::npos &&
      Glob(name, pattern.substr(0, n - 1))) {
    return true;
  }
  return false;
}

namespace {

// A regular file larger than `most` bytes is not read: false, with its size in *larger.
bool ReadOsFile(const std::string& os, std::string& bytes, std::uint64_t most, std::uint64_t* larger) {
  if (os.empty()) return Fail(ENOENT);
  // Judged before it is opened (opening a device may do something of its own), and again once
  // open, without waiting at the open: a FIFO put in the file's place meanwhile holds up nothing.
  struct stat st;
  if (stat(os.c_str(), &st) != 0 || !RegularOnly(st)) return false;
  const int fd = open(os.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ReadOpenFile(fd, most, &bytes, larger);
  ErrnoKeeper keep;
  close(fd);
  return ok;
}

}  // namespace

bool ReadFileBytes(const std::string& system_path, std::string& bytes) {
  return ReadFileBytes(system_path, bytes, kMostReadBytes, nullptr);
}

bool ReadFileBytes(const std::string& system_path, std::string& bytes, std::uint64_t most_bytes,
                   std::uint64_t* larger) {
  std::uint64_t size = 0;
  const bool ok = ReadOsFile(ToOsPath(system_path), bytes, most_bytes, &size);
  if (size > 0 && larger) {
    *larger = size;
    return false;  // refused unread by the caller's own bound, which the caller names
  }
  if (const ReadObserver& observer = TheReadObserver(); observer && (!ok || bytes.empty())) {
    ErrnoKeeper keep;
    const ReadTrouble trouble = ok ? ReadTrouble::kEmpty
                                : errno == ENOENT || errno == ENOTDIR ? ReadTrouble::kMissing
                                                                      : ReadTrouble::kUnreadable;
    observer(system_path, trouble, ok ? std::string() : ReadFailureReason(errno));
  }
  return ok;
}

std::string ReadFailureReason(int error) {
  if (error == EINVAL && refused_kind)
    return std::string("it is no regular file but ") + refused_kind + ": only regular files are read";
  if (error == EFBIG)
    return "larger than " + std::to_string(kMostReadBytes) + " bytes, the most a file is read whole";
  return std::strerror(error);
}

bool WriteFileBytes(const std::string& system_path, const std::string& bytes) {
  return WriteResolved(ToOsPath(system_path), bytes);
}

bool WriteFileThrough(const std::string& system_path, const std::function<bool(const std::string&)>& write) {
  return ReplaceFile(ToOsPath(system_path), [&](int, const std::string& os_temp) {
    errno = 0;
    if (write(os_temp)) return true;
    if (errno == 0) errno = EIO;
    return false;
  });
}

bool AppendFileBytes(const std::string& system_path, const std::string& bytes) {
  std::string os = ToOsPath(system_path);
  std::string content;
  if (Exists(os)) {
    if (!ReadOsFile(os, content, kMostReadBytes, nullptr)) return false;
  }
  content += bytes;
  return WriteResolved(os, content);
}

bool ReadTextFile(const std::string& system_path, std::string& utf8) {
  std::string bytes;
  if (!ReadFileBytes(system_path, bytes)) return false;
  utf8 = DecodeText(bytes);
  return true;
}

void SetReadObserver(ReadObserver observer) { TheReadObserver() = std::move(observer); }

std::vector<std::string> RemoveAbandonedWriteFiles(const std::string& system_folder) {
  std::vector<std::string> removed;
  const std::string os = ToOsPath(system_folder);
  std::vector<std::string> names;
  if (os.empty() || !ReadFolderNames(os, names)) return removed;
  const int folder_fd = open(os.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return removed;
  std::sort(names.begin(), names.end());
  // A save whose journal is still there (going on, or its renames could not all be made)
  // needs its files: they carry its key.
  std::set<std::string> journalled;
  for (const std::string& name : names)
    if (std::string key = detail::KeyInName(name, detail::kJournalPrefix, detail::kJournalSuffix); !key.empty())
      journalled.insert(std::move(key));
  for (const std::string& name : names) {
    const std::string key = detail::WriterKeyOf(name);
    if (key.empty() || journalled.count(key) != 0) continue;
    const int fd = detail::TakeAbandoned(folder_fd, name);
    if (fd < 0) continue;  // its writer still holds it
    if (unlinkat(folder_fd, name.c_str(), 0) == 0) removed.push_back(name);
    close(fd);
  }
  close(folder_fd);
  if (!removed.empty()) detail::ForgetListing(os);
  return removed;
}

const char* const kFolderLockName = ".tarnis-host.lock";

namespace {

// Who holds a folder, as its lock file says: one line of printable text, bounded.
std::string HolderOf(int fd) {
  char text[256];
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string who;
  for (ssize_t i = 0; i < got; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\r') break;
    who += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  return IsValidUtf8(who) ? who : std::string();
}

// The lock file of an open folder, opened to be read and locked: without following a link or
// waiting on it (a FIFO); -1 for none, or for anything but a regular file.
int OpenLockFile(int folder_fd) {
  const int fd = openat(folder_fd, kFolderLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    return -1;
  }
  return fd;
}

// Why a host is refused a folder another holds: who holds it, as the lock file says, where the
// lock file is the holder's own. A host keeps the lock file it wrote locked while it lives, so
// that one no process holds (a copy that came with the folder, one another program put there, or
// one left by a host whose own could not be written) names a host long gone: then none is named.
std::string HeldBy(int lock_file_fd) {
  bool living = false;
  if (lock_file_fd >= 0) {
    if (flock(lock_file_fd, LOCK_SH | LOCK_NB) == 0) flock(lock_file_fd, LOCK_UN);
    else living = errno == EWOULDBLOCK;
  }
  const std::string holder = living ? HolderOf(lock_file_fd) : std::string();
  return "another host holds it" + (holder.empty() ? std::string() : ": " + holder);
}

}  // namespace

bool FolderHold::Take(const std::string& system_folder, const std::string& who, std::string* why) {
  std::string os = ToOsPath(system_folder);
  if (os.empty()) os = ".";
  struct stat folder;
  const int error = stat(os.c_str(), &folder) != 0 ? errno : S_ISDIR(folder.st_mode) ? 0 : ENOTDIR;
  if (error == ENOENT) {
    Release();
    return true;  // nothing there to hold, nor for anyone else: whatever works there fails
  }
  if (error != 0) {
    *why = std::string("it cannot be opened (") + std::strerror(error) + ")";
    return false;
  }
  if (folder_fd_ >= 0 && device_ == folder.st_dev && inode_ == folder.st_ino) return true;
  Release();
  const int folder_fd = detail::OpenFolder(os);
  if (folder_fd < 0) {
    *why = std::string("it cannot be opened (") + WriteFailureReason(errno) + ")";
    return false;
  }
  struct stat opened;
  if (fstat(folder_fd, &opened) != 0) {
    *why = std::string("it cannot be opened (") + std::strerror(errno) + ")";
    close(folder_fd);
    return false;
  }
  // The folder itself is what is held: a lock needs no write access, so a folder this host may
  // not write in may still be held by one that may.
  if (flock(folder_fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    if (held) {
      const int lock_file = OpenLockFile(folder_fd);
      *why = HeldBy(lock_file);
      if (lock_file >= 0) close(lock_file);
    }
    close(folder_fd);
    // A file system without locks: the folder cannot be held, nor by anyone else.
    return !held;
  }
  // A host of before held the folder by its lock file's lock alone.
  if (const int lock_file = OpenLockFile(folder_fd); lock_file >= 0) {
    const bool held = flock(lock_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (held) *why = HeldBy(lock_file);
    close(lock_file);
    if (held) {
      close(folder_fd);
      return false;
    }
  }
  folder_fd_ = folder_fd;
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
  who_ = who;
  WriteLockFile();
  return true;
}

void FolderHold::WriteLockFile() {
  // A new file, locked from before it has the name, put in the name's place: whatever stood
  // there (a file another host wrote, a hard link to a file elsewhere, a link) is replaced, never
  // written through. A folder this host may not write in keeps what it has: the folder's own
  // lock holds it all the same.
  std::string temp;
  const int fd = detail::CreateWriteFile(folder_fd_, "", true, &temp);
  if (fd < 0) return;
  const std::string line = who_ + "\n";
  if (!WriteAll(fd, line.data(), line.size()) || renameat(folder_fd_, temp.c_str(), folder_fd_, kFolderLockName) != 0) {
    unlinkat(folder_fd_, temp.c_str(), 0);
    close(fd);
  } else {
    if (file_fd_ >= 0) close(file_fd_);
    file_fd_ = fd;
  }
  struct stat st;
  if (fstat(folder_fd_, &st) == 0) Listings().Forget(st.st_dev, st.st_ino);
}

bool FolderHold::Keep(const std::string& system_folder, std::string* why) {
  if (!Holds(system_folder)) return Take(system_folder, who_, why);
  struct stat named, ours;
  if (file_fd_ < 0 || fstatat(folder_fd_, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      fstat(file_fd_, &ours) != 0 || named.st_dev != ours.st_dev || named.st_ino != ours.st_ino)
    WriteLockFile();
  return true;
}

void FolderHold::Release() {
  // Only these descriptors go: a child made by fork shares the locks and keeps them.
  if (file_fd_ >= 0) close(file_fd_);
  if (folder_fd_ >= 0) close(folder_fd_);
  file_fd_ = folder_fd_ = -1;
  device_ = inode_ = 0;
}

bool FolderHold::Holds(const std::string& system_folder) const {
  struct stat folder;
  const std::string os = ToOsPath(system_folder);
  return folder_fd_ >= 0 && stat(os.empty() ? "." : os.c_str(), &folder) == 0 && folder.st_dev == device_ &&
         folder.st_ino == inode_;
}

void SetWorkingFolder(const std::string& system_folder) {
  std::string given = system_folder.empty() ? std::string() : detail::Absolute(ToOsPath(system_folder));
  while (given.size() > 1 && given.back() == '/') given.pop_back();
  std::string real;
  if (!given.empty())
    if (char* resolved = realpath(given.c_str(), nullptr)) {
      real = resolved;
      free(resolved);
    }
  detail::WorkingFolder& folder = detail::TheWorkingFolder();
  std::lock_guard<std::mutex> lock(folder.mutex);
  folder.given = std::move(given);
  folder.real = std::move(real);
}

std::string WriteFailureReason(int error) {
  if (error == ELOOP)
    return "a symbolic link on the way: a write into the working folder follows none, so that nothing outside it is "
           "written";
  if (error == EFBIG)
    return "the file would be larger than the file-size limit the host runs under (ulimit -f) or the file system "
           "allows";
  return std::strerror(error);
}

bool DeleteFilePath(const std::string& system_path) {
  std::string os = ToOsPath(system_path);
  struct stat st;
  if (os.empty()) return Fail(ENOENT);
  if (lstat(os.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
  const bool removed = unlink(os.c_str()) == 0;
  detail::ForgetListing(OsParent(os));
  return removed;
}

bool CreateFolder(const std::string& system_path) {
  std::string os = ToOsPath(system_path);
  if (os.empty()) return Fail(ENOENT);
  if (detail::LeavesThroughLink(os)) return false;
  const bool made = mkdir(os.c_str(), 0777) == 0;
  detail::ForgetListing(OsParent(os));
  return made;
}

bool CreateFolders(const std::string& system_path) {
  std::string os = ToOsPath(system_path);
  if (os.empty()) return Fail(ENOENT);
  if (detail::LeavesThroughLink(os)) return false;
  for (size_t slash = os.find('/', 1); slash != std::string::npos; slash = os.find('/', slash + 1)) {
    std::string prefix = os.substr(0, slash);
    const bool made = mkdir(prefix.c_str(), 0777) == 0;
    if (made) detail::ForgetListing(OsParent(prefix));
    if (!made && errno != EEXIST) return false;
  }
  const bool made = mkdir(os.c_str(), 0777) == 0;
  if (made) detail::ForgetListing(OsParent(os));
  if (!made && errno != EEXIST) return false;
  struct stat st;
  if (stat(os.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) ? true : Fail(ENOTDIR);
}

bool RemoveFolder(const std::string& system_path) {
  std::string os = ToOsPath(system_path);
  if (os.empty()) return Fail(ENOENT);
  const bool removed = rmdir(os.c_str()) == 0;
  detail::ForgetListing(OsParent(os));
  return removed;
}

bool CopyFilePath(const std::string& from, const std::string& to, bool fail_if_exists) {
  std::string os_from = ToOsPath(from);
  std::string os_to = ToOsPath(to);
  if (os_from.empty() || os_to.empty()) return Fail(ENOENT);
  if (fail_if_exists && Exists(os_to)) return Fail(EEXIST);
  return CopyResolved(os_from, os_to);
}

bool MoveFilePath(const std::string& from, const std::string& to) {
  std::string os_from = ToOsPath(from);
  std::string os_to = ToOsPath(to);
  if (os_from.empty() || os_to.empty()) return Fail(ENOENT);
  if (detail::LeavesThroughLink(os_to)) return false;
  struct stat st;
  if (lstat(os_from.c_str(), &st) != 0) return false;
  if (os_to == os_from) {
    // The target named the source itself, in other letter case: a rename of its case.
    std::string renamed = JoinOs(OsParent(os_from), PathLeaf(to));
    if (renamed == os_from) return true;
    return RenameNoReplace(os_from, renamed);
  }
  if (RenameNoReplace(os_from, os_to)) return true;
  if (errno != EXDEV || S_ISDIR(st.st_mode)) return false;
  // Another file system: copy, then remove the source only once the copy is complete.
  if (Exists(os_to)) return Fail(EEXIST);
  if (!CopyResolved(os_from, os_to)) return false;
  const bool removed = unlink(os_from.c_str()) == 0;
  detail::ForgetListing(OsParent(os_from));
  return removed;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

namespace {
// The length of a path without its trailing separators (a lone root separator stays).
size_t TrimmedLength(const std::string& path) {
  size_t length = path.size();
  while (length > 1 && IsSeparator(path[length - 1])) --length;
  return length;
}
}  // namespace

std::string PathLeaf(const std::string& system_path) {
  size_t length = TrimmedLength(system_path);
  if (length == 1 && IsSeparator(system_path[0])) return "";
  size_t start = length;
  while (start > 0 && !IsSeparator(system_path[start - 1])) --start;
  return system_path.substr(start, length - start);
}

std::string PathParent(const std::string& system_path) {
  size_t length = TrimmedLength(system_path);
  size_t start = length;
  while (start > 0 && !IsSeparator(system_path[start - 1])) --start;
  if (start == 0) return "";
  size_t end = start;
  while (end > 1 && IsSeparator(system_path[end - 1])) --end;
  return system_path.substr(0, end);
}

bool IsSafePathComponent(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (!IsValidUtf8(name)) return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
      default:
        break;
    }
  }
  // Windows drops trailing dots and spaces from names, so such a name would not come back
  // as written.
  return name.back() != '.' && name.back() != ' ';
}

}  // namespace win32
