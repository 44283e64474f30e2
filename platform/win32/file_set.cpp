#include "win32/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "win32/encoding.h"
#include "win32/file_system.h"
#include "win32/file_system_internal.h"

namespace win32 {

namespace {

using detail::JoinOs;

// The journal of a save: ".tarnis-save-", the writer's process id, "-", a number, ".journal".
// While the files are written it says only that the save is going on:
//   tarnis save journal 1
//   label EJD.ASM
//   writing
// Once they all are (and are synced) it is replaced by the renames still to do, ended by "end":
//   tarnis save journal 1
//   label EJD.ASM
//   rename .tarnis-write-4711-3.tmp<TAB>ejd_plate.prt
//   ...
//   end
using detail::kJournalPrefix;
using detail::kJournalSuffix;
const char* const kJournalHeader = "tarnis save journal 1";

// The process id in a journal's name; 0 for any other name.
pid_t JournalWriterOf(const std::string& name) { return detail::ProcessInName(name, kJournalPrefix, kJournalSuffix); }

// Journals this process left behind, a rename having failed: finished before its next save in
// their folder, and by RecoverInterruptedSaves although their writer still runs.
std::mutex& LeftMutex() {
  static std::mutex mutex;
  return mutex;
}
std::set<std::string>& LeftJournals() {
  static std::set<std::string> journals;
  return journals;
}
bool LeftBehind(const std::string& journal) {
  std::lock_guard<std::mutex> lock(LeftMutex());
  return LeftJournals().count(journal) != 0;
}
void SetLeftBehind(const std::string& journal, bool left) {
  std::lock_guard<std::mutex> lock(LeftMutex());
  if (left) LeftJournals().insert(journal);
  else LeftJournals().erase(journal);
}
bool LeftBehindIn(const std::string& os_folder) {
  std::lock_guard<std::mutex> lock(LeftMutex());
  for (const std::string& journal : LeftJournals())
    if (detail::OsParent(journal) == os_folder) return true;
  return false;
}

// A label on one line.
std::string OneLine(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// A file name a write may take: one component, no tab or line end (a journal lists it).
bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\t\r\n") == std::string::npos;
}

// Whether two operating-system paths name the same folder.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The name of a file of a folder (an operating-system path).
std::string LeafOf(const std::string& os_path) { return os_path.substr(os_path.find_last_of('/') + 1); }

bool ReadWhole(const std::string& os_path, std::string* text) {
  const int fd = open(os_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  text->clear();
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(fd);
      return got == 0;
    }
    text->append(buffer, static_cast<size_t>(got));
  }
}

// Writes a new file (which must not exist) with its content; synced when asked.
bool WriteNew(const std::string& os_path, const std::string& text, bool sync) {
  const int fd = open(os_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = detail::WriteAll(fd, text.data(), text.size()) && (!sync || fsync(fd) == 0);
  const int error = errno;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    unlink(os_path.c_str());
    errno = error;
  }
  return ok;
}

// Syncs a file already written and closed.
bool SyncFile(const std::string& os_path) {
  const int fd = open(os_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return ok;
}

// Removes the temporary files of writes of a process (its writes that were never put in place).
void RemoveWriteFilesOf(const std::string& os_folder, pid_t writer) {
  for (const FolderEntry& entry : ListFolder(os_folder, std::string(detail::kWriteFilePrefix) + "*"))
    if (!entry.is_directory && detail::WriterOf(entry.name) == writer) unlink(JoinOs(os_folder, entry.name).c_str());
  detail::ForgetListing(os_folder);
}

struct Journal {
  std::string label;
  bool decided = false;                                   // the renames are listed, "end" included
  std::vector<std::pair<std::string, std::string>> renames;  // temporary name, target name
};

Journal ParseJournal(const std::string& text) {
  Journal journal;
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty() || lines[0] != kJournalHeader) return journal;
  size_t i = 1;
  if (i < lines.size() && lines[i].rfind("label ", 0) == 0) journal.label = lines[i++].substr(6);
  std::vector<std::pair<std::string, std::string>> renames;
  for (; i < lines.size(); ++i) {
    if (lines[i] == "end" && i + 1 == lines.size()) {
      journal.decided = true;
      journal.renames = std::move(renames);
      return journal;
    }
    const size_t tab = lines[i].find('\t');
    if (lines[i].rfind("rename ", 0) != 0 || tab == std::string::npos) return journal;
    std::string temp = lines[i].substr(7, tab - 7), target = lines[i].substr(tab + 1);
    // Only a write's temporary file of the folder onto a file of the same folder, none of the
    // host's own: a journal found in a folder moves nothing anywhere else.
    if (!PlainFileName(temp) || !PlainFileName(target) || detail::WriterOf(temp) == 0 ||
        target.rfind(".tarnis-", 0) == 0)
      return journal;
    renames.emplace_back(std::move(temp), std::move(target));
  }
  return journal;
}

// Finishes (or rolls back) one journal of a folder; false with the trouble when a rename left
// to do cannot be made (the journal then stays). *worth_saying is false for a save that had put
// every file in place before its host stopped (only its journal was left).
bool Settle(const std::string& os_folder, const std::string& name, InterruptedSave* save, bool* worth_saying) {
  *worth_saying = true;
  const std::string path = JoinOs(os_folder, name);
  std::string text;
  ReadWhole(path, &text);
  const Journal journal = ParseJournal(text);
  save->label = journal.label.empty() ? name : journal.label;
  save->finished = journal.decided;
  if (!journal.decided) {
    // The files were still being written: none was put in place.
    RemoveWriteFilesOf(os_folder, JournalWriterOf(name));
    unlink(path.c_str());
    detail::ForgetListing(os_folder);
    return true;
  }
  *worth_saying = false;
  for (const auto& [temp, target] : journal.renames) {
    const std::string from = JoinOs(os_folder, temp);
    struct stat st;
    if (lstat(from.c_str(), &st) != 0) continue;  // put in place before the host stopped
    *worth_saying = true;
    if (rename(from.c_str(), JoinOs(os_folder, target).c_str()) != 0) {
      save->trouble = "cannot put " + target + " in place (" + std::strerror(errno) + ")";
      detail::ForgetListing(os_folder);
      return false;
    }
  }
  detail::SyncFolder(os_folder);
  unlink(path.c_str());
  detail::ForgetListing(os_folder);
  return true;
}

// Every journal of the folder whose save no process is carrying on, oldest writer first.
std::vector<InterruptedSave> Recover(const std::string& os_folder) {
  std::vector<InterruptedSave> saves;
  std::vector<std::string> journals;
  for (const FolderEntry& entry : ListFolder(os_folder, std::string(kJournalPrefix) + "*")) {
    const pid_t writer = JournalWriterOf(entry.name);
    const std::string path = JoinOs(os_folder, entry.name);
    if (entry.is_directory || writer <= 0 || (detail::IsRunning(writer) && !LeftBehind(path))) continue;
    journals.push_back(entry.name);
  }
  for (const std::string& name : journals) {
    InterruptedSave save;
    const std::string path = JoinOs(os_folder, name);
    bool worth_saying = true;
    const bool settled = Settle(os_folder, name, &save, &worth_saying);
    // A journal this process left behind is its own to say nothing of once it is settled: the
    // save that failed said so when it failed.
    const bool own = LeftBehind(path);
    if (settled) SetLeftBehind(path, false);
    if (!settled || (!own && worth_saying)) saves.push_back(save);
  }
  return saves;
}

}  // namespace

FileSet::FileSet(const std::string& system_folder, std::string label)
    : folder_(ToOsPath(system_folder)), label_(OneLine(std::move(label))) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  if (folder_.empty()) folder_ = ".";
}

FileSet::~FileSet() {
  if (!done_) Abandon();
}

bool FileSet::Write(const std::string& name, const std::string& bytes) {
  if (done_) {
    errno = EINVAL;
    return false;
  }
  if (!PlainFileName(name)) {
    errno = EINVAL;
    return false;
  }
  // The name resolved in its folder as every path is: the name itself when it is there, else
  // another spelling of it the folder holds, that file. The folder's names are read once a
  // set, and the set's own new files added to them.
  std::string resolved = JoinOs(folder_, name);
  struct stat st;
  if (lstat(resolved.c_str(), &st) != 0) {
    if (!spelled_) {
      spellings_ = detail::SpellingsIn(folder_);
      spelled_ = true;
    }
    if (const auto other = spellings_.find(AsciiLower(name)); other != spellings_.end())
      resolved = JoinOs(folder_, other->second);
  }
  std::string target;
  int mode = -1;
  if (!detail::CheckTarget(resolved, &target, &mode)) return false;
  // A link is written through, to the file it names, when that file is in the folder too: a
  // journal names only files of its own folder.
  if (target != resolved && !SameFolder(detail::OsParent(target), folder_)) {
    errno = EXDEV;
    return false;
  }
  if (journal_.empty()) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && journal_.empty(); ++attempt) {
      const std::string path = JoinOs(folder_, kJournalPrefix + std::to_string(getpid()) + "-" +
                                                   std::to_string(counter++) + kJournalSuffix);
      if (WriteNew(path, std::string(kJournalHeader) + "\nlabel " + label_ + "\nwriting\n", false)) journal_ = path;
      else if (errno != EEXIST) return false;
    }
    detail::ForgetListing(folder_);
    if (journal_.empty()) {
      errno = EEXIST;
      return false;
    }
  }
  std::string temp;
  const int fd = detail::CreateWriteFile(folder_, &temp);
  if (fd < 0) return false;
  temps_.push_back(temp);  // removed by Abandon whatever happens next
  bool ok = detail::WriteAll(fd, bytes.data(), bytes.size()) && (mode < 0 || fchmod(fd, static_cast<mode_t>(mode)) == 0);
  // The system starts writing it out now; Commit waits for all of them at once.
  if (ok) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  const int error = errno;
  ok = close(fd) == 0 && ok;
  detail::ForgetListing(folder_);
  if (!ok) {
    errno = error;
    return false;
  }
  names_.push_back(name);
  targets_.push_back(target);
  if (spelled_) spellings_.emplace(AsciiLower(LeafOf(target)), LeafOf(target));
  return true;
}

namespace {

// Syncs files already written and closed. Where a sync waits on a disk they go side by side:
// the file system commits the syncs that wait together at once, where one after the other each
// would wait for its own. Where the first takes no time (a file system in memory), the rest
// follow it in turn. False, with *failed the first that could not be synced and errno why.
bool SyncFiles(const std::vector<std::string>& files, size_t* failed) {
  std::vector<int> errors(files.size(), 0);
  const auto start = std::chrono::steady_clock::now();
  if (!files.empty() && !SyncFile(files[0])) errors[0] = errno;
  const bool waited = std::chrono::steady_clock::now() - start > std::chrono::microseconds(200);
  const size_t lanes = waited ? std::min<size_t>(files.size() - 1, 8) : 1;
  std::atomic<size_t> next{1};
  auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++)
      if (!SyncFile(files[i])) errors[i] = errno;
  };
  std::vector<std::thread> threads;
  for (size_t k = 1; k < lanes; ++k) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < files.size(); ++i)
    if (errors[i] != 0) {
      *failed = i;
      errno = errors[i];
      return false;
    }
  return true;
}

}  // namespace

bool FileSet::Commit(size_t* renamed) {
  if (renamed) *renamed = 0;
  if (done_) {
    errno = EINVAL;
    return false;
  }
  if (temps_.empty()) {
    done_ = true;
    return true;
  }
  // A save of this process whose renames failed is finished first: its files are older.
  if (LeftBehindIn(folder_)) {
    for (const InterruptedSave& left : Recover(folder_))
      if (!left.trouble.empty()) {
        errno = EBUSY;
        return false;
      }
  }
  // The journal that decides the save, beside the new files; then all of them synced at once,
  // then put in the journal's place, and the folder synced (it holds the new files' entries and
  // the journal's): from then on the save is decided.
  std::string text = std::string(kJournalHeader) + "\nlabel " + label_ + "\n";
  for (size_t i = 0; i < temps_.size(); ++i)
    text += "rename " + LeafOf(temps_[i]) + "\t" + LeafOf(targets_[i]) + "\n";
  text += "end\n";
  std::string decided;
  const int fd = detail::CreateWriteFile(folder_, &decided);
  if (fd < 0) return false;
  bool ok = detail::WriteAll(fd, text.data(), text.size());
  int error = errno;
  ok = close(fd) == 0 && ok;
  std::vector<std::string> files = temps_;
  files.push_back(decided);
  size_t failed = files.size();
  if (ok && !SyncFiles(files, &failed)) {
    ok = false;
    error = errno;
    if (failed < names_.size()) failed_ = names_[failed];
  }
  if (!ok || rename(decided.c_str(), journal_.c_str()) != 0) {
    error = ok ? errno : error;
    unlink(decided.c_str());
    detail::ForgetListing(folder_);
    errno = error;
    return false;
  }
  detail::SyncFolder(folder_);
  for (size_t i = 0; i < temps_.size(); ++i) {
    if (rename(temps_[i].c_str(), targets_[i].c_str()) != 0) {
      error = errno;
      done_ = true;
      SetLeftBehind(journal_, true);
      detail::ForgetListing(folder_);
      errno = error;
      return false;
    }
    if (renamed) *renamed = i + 1;
  }
  detail::SyncFolder(folder_);
  unlink(journal_.c_str());
  detail::ForgetListing(folder_);
  done_ = true;
  return true;
}

void FileSet::Abandon() {
  const int error = errno;
  for (const std::string& temp : temps_) unlink(temp.c_str());
  if (!journal_.empty()) unlink(journal_.c_str());
  detail::ForgetListing(folder_);
  temps_.clear();
  done_ = true;
  errno = error;
}

std::vector<InterruptedSave> RecoverInterruptedSaves(const std::string& system_folder) {
  const std::string os = ToOsPath(system_folder);
  return Recover(os.empty() ? "." : os);
}

}  // namespace win32
