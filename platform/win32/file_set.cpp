#include "win32/file_set.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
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
// Once they all are written it is replaced by the renames to do, each with the size and the
// check sum of the file's content, ended by "end":
//   tarnis save journal 2
//   label EJD.ASM
//   rename .tarnis-write-4711-3.tmp<TAB>ejd_plate.prt<TAB>2816<TAB>9f3c01d2a47be511
//   ...
//   end
// and the files, the journal and the folder are synced side by side. The save is decided once
// the journal and every file it names are whole on the disk: a later session finishes a save
// whose files all are (each under its temporary name, or under its own once renamed), and
// rolls back one whose journal or files a power cut tore. So a save waits for the disk twice,
// for its files and for its renames, not three times.
// A journal of the first version (a host of before) was put in place once its files were
// synced: its "end" decides it.
using detail::kJournalPrefix;
using detail::kJournalSuffix;
const char* const kJournalHeader = "tarnis save journal 2";
const char* const kFirstJournalHeader = "tarnis save journal 1";

// The check sum of a file's content in a journal: a file whose content a power cut tore (zeros
// where the text was, a part of it) does not have the sum of the whole. Words at a time, so
// that it costs little beside the writing.
std::uint64_t CheckSum(const char* data, size_t size) {
  std::uint64_t sum = 0x9E3779B97F4A7C15ull ^ size;
  auto mix = [&sum](std::uint64_t word) {
    sum ^= word;
    sum *= 0xFF51AFD7ED558CCDull;
    sum ^= sum >> 32;
  };
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    mix(word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, data + i, size - i);
  mix(tail);
  return sum;
}

std::string HexOf(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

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

// Syncs a file already written and closed, or a folder.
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

struct Rename {
  std::string temp, target;
  bool summed = false;  // the size and the check sum of its content are known
  std::uint64_t size = 0, sum = 0;
};

struct Journal {
  std::string label;
  bool decided = false;  // the renames are listed, "end" included
  std::vector<Rename> renames;
};

// A whole number of the journal ("2816", hexadecimal "9f3c01d2a47be511").
bool JournalNumber(const std::string& text, int base, std::uint64_t* value) {
  if (text.empty() || text.size() > 20) return false;
  const char* const digits = base == 16 ? "0123456789abcdef" : "0123456789";
  if (text.find_first_not_of(digits) != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  *value = std::strtoull(text.c_str(), &end, base);
  return errno == 0 && end == text.c_str() + text.size();
}

Journal ParseJournal(const std::string& text) {
  Journal journal;
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty() || (lines[0] != kJournalHeader && lines[0] != kFirstJournalHeader)) return journal;
  const bool summed = lines[0] == kJournalHeader;
  size_t i = 1;
  if (i < lines.size() && lines[i].rfind("label ", 0) == 0) journal.label = OneLine(lines[i++].substr(6));
  std::vector<Rename> renames;
  for (; i < lines.size(); ++i) {
    if (lines[i] == "end" && i + 1 == lines.size()) {
      journal.decided = true;
      journal.renames = std::move(renames);
      return journal;
    }
    if (lines[i].rfind("rename ", 0) != 0) return journal;
    std::vector<std::string> fields;
    for (size_t from = 7;;) {
      const size_t tab = lines[i].find('\t', from);
      fields.push_back(lines[i].substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (fields.size() != (summed ? 4u : 2u)) return journal;
    Rename rename{fields[0], fields[1]};
    if (summed && (!JournalNumber(fields[2], 10, &rename.size) || !JournalNumber(fields[3], 16, &rename.sum)))
      return journal;
    rename.summed = summed;
    // Only a write's temporary file of the folder onto a file of the same folder, none of the
    // host's own: a journal found in a folder moves nothing anywhere else.
    if (!PlainFileName(rename.temp) || !PlainFileName(rename.target) || detail::WriterOf(rename.temp) == 0 ||
        rename.target.rfind(".tarnis-", 0) == 0)
      return journal;
    renames.push_back(std::move(rename));
  }
  return journal;
}

// Whether a file holds the content a journal names (its size and check sum).
bool Holds(const std::string& os_path, const Rename& rename) {
  struct stat st;
  if (lstat(os_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) != rename.size)
    return false;
  std::string bytes;
  return ReadWhole(os_path, &bytes) && bytes.size() == rename.size && CheckSum(bytes.data(), bytes.size()) == rename.sum;
}

// Whether every file of a decided journal is whole: under its temporary name, or under its own
// once it was put there (a journal of the first version was decided with its files synced).
bool FilesWhole(const std::string& os_folder, const Journal& journal) {
  for (const Rename& rename : journal.renames)
    if (rename.summed && !Holds(JoinOs(os_folder, rename.temp), rename) &&
        !Holds(JoinOs(os_folder, rename.target), rename))
      return false;
  return true;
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
  // A journal whose files a power cut tore did not decide its save: none was put in place yet.
  save->finished = journal.decided && FilesWhole(os_folder, journal);
  if (!save->finished) {
    // The files were still being written: none was put in place.
    RemoveWriteFilesOf(os_folder, JournalWriterOf(name));
    unlink(path.c_str());
    detail::ForgetListing(os_folder);
    return true;
  }
  *worth_saying = false;
  for (const Rename& entry : journal.renames) {
    const std::string& target = entry.target;
    const std::string from = JoinOs(os_folder, entry.temp);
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
  const bool there = lstat(resolved.c_str(), &st) == 0;
  bool spelled_otherwise = false;
  if (!there) {
    if (!spelled_) {
      spellings_ = detail::SpellingsIn(folder_);
      spelled_ = true;
    }
    if (const auto other = spellings_.find(AsciiLower(name)); other != spellings_.end()) {
      resolved = JoinOs(folder_, other->second);
      spelled_otherwise = true;
    }
  }
  std::string target;
  int mode = -1;
  if (there && S_ISREG(st.st_mode)) {
    // A file of the folder itself: replaced when it may be written, keeping its permissions.
    if (access(resolved.c_str(), W_OK) != 0) return false;
    target = resolved;
    mode = static_cast<int>(st.st_mode & 07777);
  } else if (!there && !spelled_otherwise && folder_checked_) {
    target = resolved;  // a new file of the folder, already found to be one that may hold it
  } else {
    if (!detail::CheckTarget(resolved, &target, &mode)) return false;
    folder_checked_ = folder_checked_ || detail::OsParent(target) == folder_;
  }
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
  sizes_.push_back(bytes.size());
  sums_.push_back(CheckSum(bytes.data(), bytes.size()));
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

// Whether a folder lies on a file system in memory, where a sync costs nothing.
bool InMemory(const std::string& os_folder) {
  struct statfs fs;
  return statfs(os_folder.c_str(), &fs) == 0 &&
         (fs.f_type == static_cast<decltype(fs.f_type)>(TMPFS_MAGIC) ||
          fs.f_type == static_cast<decltype(fs.f_type)>(RAMFS_MAGIC));
}

// Syncs files already written and closed (and folders). On a disk they go side by side, a few
// at a time: the file system commits the syncs that wait together at once, where one after the
// other each would wait for its own (many more at once wait for one another instead). In memory
// they follow one another. False, with *failed the first that could not be synced and errno why.
bool SyncFiles(const std::vector<std::string>& files, bool in_memory, size_t* failed) {
  constexpr size_t kMostLanes = 8;
  std::vector<int> errors(files.size(), 0);
  const size_t lanes = in_memory ? 1 : std::min(files.size(), kMostLanes);
  std::atomic<size_t> next{0};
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
  // The journal with the renames to do and what each file holds, put in place of the one that
  // said the save was going on; then the files, the journal and the folder (the new files'
  // entries and the journal's) synced all at once: from then on the save is decided.
  std::string text = std::string(kJournalHeader) + "\nlabel " + label_ + "\n";
  for (size_t i = 0; i < temps_.size(); ++i)
    text += "rename " + LeafOf(temps_[i]) + "\t" + LeafOf(targets_[i]) + "\t" + std::to_string(sizes_[i]) + "\t" +
            HexOf(sums_[i]) + "\n";
  text += "end\n";
  std::string decided;
  const int fd = detail::CreateWriteFile(folder_, &decided);
  if (fd < 0) return false;
  bool ok = detail::WriteAll(fd, text.data(), text.size());
  int error = errno;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(decided.c_str(), journal_.c_str()) != 0) {
    error = ok ? errno : error;
    unlink(decided.c_str());
    detail::ForgetListing(folder_);
    errno = error;
    return false;
  }
  std::vector<std::string> files = temps_;
  files.push_back(journal_);
  files.push_back(folder_);
  size_t failed = files.size();
  if (!SyncFiles(files, InMemory(folder_), &failed)) {
    // Not decided for sure: the journal goes first, and the files with it (Abandon). Should the
    // host stop before that is on the disk, the next session finds every file whole or not, and
    // finishes the save or rolls it back.
    error = errno;
    if (failed < names_.size()) failed_ = names_[failed];
    unlink(journal_.c_str());
    Abandon();
    errno = error;
    return false;
  }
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
