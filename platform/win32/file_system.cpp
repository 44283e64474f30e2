#include "win32/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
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
    std::lock_guard<std::mutex> lock(mutex_);
    folders_.erase(Key{st.st_dev, st.st_ino});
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

// The whole of an open file; `expected`, the size the file reports, is read straight into
// the result (a file that grew meanwhile is read on to its end).
bool ReadAll(int fd, std::string& bytes, size_t expected) {
  std::string result;
  if (expected > 0) {
    result.resize(expected);
    size_t have = 0;
    while (have < expected) {
      const ssize_t got = read(fd, result.data() + have, expected - have);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) break;
      have += static_cast<size_t>(got);
    }
    result.resize(have);
    if (have < expected) {
      bytes.swap(result);
      return true;
    }
  }
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    result.append(buffer, static_cast<size_t>(got));
  }
  bytes.swap(result);
  return true;
}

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
// the hosts). `fill` writes the content into a temporary file beside the target, which
// is synced, then replaces the target in one rename; the folder is synced after it. On
// any failure the target is as it was and the temporary file is gone. `mode` < 0 keeps
// the target's permissions (or the defaults for a new file).
bool ReplaceFile(const std::string& os_path, const std::function<bool(int, const std::string&)>& fill, int mode = -1) {
  std::string os_target;
  if (!detail::CheckTarget(os_path, &os_target, &mode)) return false;
  const std::string folder = OsParent(os_target);
  std::string temp;
  const int fd = detail::CreateWriteFile(folder, &temp);
  if (fd < 0) return false;
  bool ok = fill(fd, temp) && (mode < 0 || fchmod(fd, static_cast<mode_t>(mode)) == 0) && fsync(fd) == 0;
  if (!ok) {
    ErrnoKeeper keep;
    close(fd);
    unlink(temp.c_str());
    detail::ForgetListing(folder);
    return false;
  }
  if (close(fd) != 0 || rename(temp.c_str(), os_target.c_str()) != 0) {
    ErrnoKeeper keep;
    unlink(temp.c_str());
    detail::ForgetListing(folder);
    return false;
  }
  detail::ForgetListing(folder);
  detail::SyncFolder(folder);
  return true;
}

bool WriteResolved(const std::string& os_target, const std::string& bytes) {
  return ReplaceFile(os_target, [&](int fd, const std::string&) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

// Copies one regular file's content; the copy gets the source's permissions.
bool CopyResolved(const std::string& os_from, const std::string& os_to) {
  int source = open(os_from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  struct stat st;
  int error = fstat(source, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? 0 : EACCES;
  if (error != 0) {
    close(source);
    return Fail(error);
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

pid_t ProcessInName(const std::string& name, const std::string& prefix, const std::string& suffix) {
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == middle.size() ||
      middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos)
    return 0;
  return static_cast<pid_t>(std::stol(middle.substr(0, dash)));
}

pid_t WriterOf(const std::string& name) { return ProcessInName(name, kWriteFilePrefix, kWriteFileSuffix); }

bool IsRunning(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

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

int CreateWriteFile(const std::string& os_folder, std::string* os_temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    *os_temp = JoinOs(os_folder, kWriteFilePrefix + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                                     kWriteFileSuffix);
    const int fd = open(os_temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Until the folder itself is synced, a power cut may bring back an entry as it was before a
// rename (the old file, or none). Best effort: the new file is in place whatever the sync
// answers (some file systems cannot sync a folder at all), so a save is not reported as
// failed for it.
void SyncFolder(const std::string& os_folder) {
  int fd = open(os_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ErrnoKeeper keep;
  fsync(fd);
  close(fd);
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

bool CheckTarget(const std::string& os_path, std::string* os_target, int* mode) {
  if (os_path.empty()) return Fail(ENOENT);
  if (os_path.back() == '/') return Fail(EISDIR);
  *os_target = os_path;
  struct stat st;
  if (lstat(os_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Write through a link to the file it names, as opening the file would.
    if (char* real = realpath(os_path.c_str(), nullptr)) {
      *os_target = real;
      free(real);
    }
  }
  if (stat(os_target->c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return Fail(EACCES);
    if (access(os_target->c_str(), W_OK) != 0) return false;  // read-only stays read-only
    if (*mode < 0) *mode = static_cast<int>(st.st_mode & 07777);
  }
  struct stat folder_st;
  if (stat(OsParent(*os_target).c_str(), &folder_st) != 0) return false;
  if (!S_ISDIR(folder_st.st_mode)) return Fail(ENOTDIR);
  return true;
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
bool ReadOsFile(const std::string& os, std::string& bytes, std::uint64_t most = UINT64_MAX,
                std::uint64_t* larger = nullptr) {
  if (os.empty()) return Fail(ENOENT);
  int fd = open(os.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  const bool regular = ok && S_ISREG(st.st_mode) && st.st_size > 0;
  if (ok && regular && static_cast<std::uint64_t>(st.st_size) > most) {
    if (larger) *larger = static_cast<std::uint64_t>(st.st_size);
    ok = Fail(EFBIG);
  } else if (ok) {
    ok = S_ISDIR(st.st_mode) ? Fail(EISDIR) : ReadAll(fd, bytes, regular ? static_cast<size_t>(st.st_size) : 0);
  }
  ErrnoKeeper keep;
  close(fd);
  return ok;
}

}  // namespace

bool ReadFileBytes(const std::string& system_path, std::string& bytes) {
  return ReadFileBytes(system_path, bytes, UINT64_MAX, nullptr);
}

bool ReadFileBytes(const std::string& system_path, std::string& bytes, std::uint64_t most_bytes,
                   std::uint64_t* larger) {
  std::uint64_t size = 0;
  const bool ok = ReadOsFile(ToOsPath(system_path), bytes, most_bytes, &size);
  if (size > 0) {
    if (larger) *larger = size;
    return false;  // refused unread: no trouble of the file's
  }
  if (const ReadObserver& observer = TheReadObserver(); observer && (!ok || bytes.empty())) {
    ErrnoKeeper keep;
    const ReadTrouble trouble = ok ? ReadTrouble::kEmpty
                                : errno == ENOENT || errno == ENOTDIR ? ReadTrouble::kMissing
                                                                      : ReadTrouble::kUnreadable;
    observer(system_path, trouble, ok ? std::string() : std::strerror(errno));
  }
  return ok;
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
    if (!ReadOsFile(os, content)) return false;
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
  std::sort(names.begin(), names.end());
  // A save whose journal is still there (its renames could not all be made) needs its files.
  std::vector<pid_t> journalled;
  for (const std::string& name : names)
    if (const pid_t writer = detail::ProcessInName(name, detail::kJournalPrefix, detail::kJournalSuffix))
      journalled.push_back(writer);
  for (const std::string& name : names) {
    const pid_t writer = detail::WriterOf(name);
    if (writer <= 0 || detail::IsRunning(writer) ||
        std::find(journalled.begin(), journalled.end(), writer) != journalled.end())
      continue;
    struct stat st;
    const std::string path = JoinOs(os, name);
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0) removed.push_back(name);
  }
  if (!removed.empty()) detail::ForgetListing(os);
  return removed;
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
  const bool made = mkdir(os.c_str(), 0777) == 0;
  detail::ForgetListing(OsParent(os));
  return made;
}

bool CreateFolders(const std::string& system_path) {
  std::string os = ToOsPath(system_path);
  if (os.empty()) return Fail(ENOENT);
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
