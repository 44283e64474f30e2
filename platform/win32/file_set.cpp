#include "win32/file_set.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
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

// The journal of a save: ".tarnis-save-", the writer's key, "-", a number, ".journal"; the
// save's temporary files carry the same key. While the files are written it says only that the
// save is going on:
//   tarnis save journal 3
//   label EJD.ASM
//   writing
// Once they all are written it is rewritten with the renames to do, each with the size and the
// check sum of the file's content and of the file it replaces ("-" for none), ended by "end"
// and the check sum of the text before it:
//   tarnis save journal 3
//   label EJD.ASM
//   rename .tarnis-write-KEY-3.tmp<TAB>ejd_plate.prt<TAB>2816<TAB>9f3c01d2a47be511<TAB>2790:03aa41c2de5b7790
//   ...
//   end 5c0e2a61f3b4d819
// and the files, the journal and the folder are synced side by side. The save is decided once
// the journal and every file it names are whole on the disk: a later session finishes a save
// whose files all are (each under its temporary name, or under its own once renamed), and
// rolls back one whose journal or files a power cut tore. So a save waits for the disk twice,
// for its files and for its renames, not three times.
// Journals of hosts of before are settled too: the second version (no check sum of the text,
// no file replaced) the same way, the first (no sizes and sums) by its "end" alone. Neither
// says what its targets held when the save was decided: a target whose change time is not
// before the journal's (a later save's file, another program's) is kept and named,
// as the current format keeps a target whose content is no longer the one it replaced.
using detail::kJournalPrefix;
using detail::kJournalSuffix;
const char* const kJournalHeader = "tarnis save journal 3";
const char* const kSecondJournalHeader = "tarnis save journal 2";
const char* const kFirstJournalHeader = "tarnis save journal 1";
// A journal larger than this is none a host wrote (a project of 10,000 models lists some 1.5 MB).
constexpr std::uint64_t kMostJournalBytes = 16u << 20;
// What a later session quotes of a label.
constexpr size_t kMostLabelBytes = 200;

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
  if (size > i) std::memcpy(&tail, data + i, size - i);
  mix(tail);
  return sum;
}

std::string HexOf(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// Journals this process left behind, a rename having failed: finished before its next save in
// their folder, and said nothing of then (the save that failed said so when it failed).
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

// A label as a later session quotes it: one line of printable text, cut (at a character's
// start) after kMostLabelBytes bytes.
std::string ShownLabel(std::string text) {
  if (!IsValidUtf8(text)) text = "?";
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (shown.size() >= kMostLabelBytes && (c & 0xC0) != 0x80) {
      shown += "...";
      break;
    }
    shown += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  return shown;
}

// A file name a journal may name: one component of printable characters (a journal lists it
// between tabs, on a line; a NUL would cut it short where the system reads it).
bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == '/' || c == '\\';
  });
}

// Reads an open file whole from its start, when it holds at most `most` bytes.
bool ReadBounded(int fd, std::uint64_t most, std::string* text) {
  return lseek(fd, 0, SEEK_SET) == 0 && detail::ReadOpenFile(fd, most, text, nullptr);
}

// Syncs a file of an open folder already written and closed ("." the folder itself).
bool SyncFile(int folder_fd, const std::string& name) {
  const int fd = openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return ok;
}

// Removes the temporary files of a writer's key from an open folder (the files of a save that
// were never put in place).
void RemoveWriteFilesOf(int folder_fd, const std::string& os_folder, const std::string& key) {
  for (const FolderEntry& entry : ListFolder(os_folder, std::string(detail::kWriteFilePrefix) + "*"))
    if (!entry.is_directory && detail::WriterKeyOf(entry.name) == key) unlinkat(folder_fd, entry.name.c_str(), 0);
  detail::ForgetListing(os_folder);
}

// What a file held: its size and check sum, or nothing.
struct Content {
  bool there = false;
  std::uint64_t size = 0, sum = 0;
};

std::string ContentText(const Content& content) {
  return content.there ? std::to_string(content.size) + ":" + HexOf(content.sum) : "-";
}

struct Rename {
  std::string temp, target;
  bool summed = false;  // the size and the check sum of its content are known
  std::uint64_t size = 0, sum = 0;
  bool replaced_known = false;  // what the target held when the save was decided is known
  Content replaced;
};

struct Journal {
  std::string label;
  bool decided = false;  // the renames are listed, "end" included
  std::vector<Rename> renames;
};

// A whole number of the journal ("2816", hexadecimal "9f3c01d2a47be511").
bool JournalNumber(const std::string& text, int base, std::uint64_t* value) {
  if (text.empty() || text.size() > (base == 16 ? 16u : 20u)) return false;
  const char* const digits = base == 16 ? "0123456789abcdef" : "0123456789";
  if (text.find_first_not_of(digits) != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  *value = std::strtoull(text.c_str(), &end, base);
  return errno == 0 && end == text.c_str() + text.size();
}

std::vector<std::string> Fields(const std::string& line, size_t from) {
  std::vector<std::string> fields;
  for (;;) {
    const size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return fields;
    from = tab + 1;
  }
}

// A journal's text, as its name's key allows: a journal moves only the temporary files of its
// own key (of its own writer) of the folder onto files of the same folder, none of the host's own.
Journal ParseJournal(const std::string& text, const std::string& key) {
  Journal journal;
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return journal;
  const int version = lines[0] == kJournalHeader         ? 3
                      : lines[0] == kSecondJournalHeader ? 2
                      : lines[0] == kFirstJournalHeader  ? 1
                                                         : 0;
  if (version == 0) return journal;
  size_t i = 1;
  if (i < lines.size() && lines[i].rfind("label ", 0) == 0) journal.label = ShownLabel(lines[i++].substr(6));
  std::vector<Rename> renames;
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i + 1 == lines.size() && (version == 3 ? line.rfind("end ", 0) == 0 : line == "end")) {
      if (version == 3) {
        // The text before "end" must be whole: its check sum follows it.
        std::uint64_t sum = 0;
        const size_t before = text.rfind("\nend ");
        if (before == std::string::npos || !JournalNumber(line.substr(4), 16, &sum) ||
            CheckSum(text.data(), before + 1) != sum)
          return journal;
      }
      journal.decided = true;
      journal.renames = std::move(renames);
      return journal;
    }
    if (line.rfind("rename ", 0) != 0) return journal;
    const std::vector<std::string> fields = Fields(line, 7);
    if (fields.size() != (version == 3 ? 5u : version == 2 ? 4u : 2u)) return journal;
    Rename rename;
    rename.temp = fields[0];
    rename.target = fields[1];
    if (version >= 2 && (!JournalNumber(fields[2], 10, &rename.size) || !JournalNumber(fields[3], 16, &rename.sum)))
      return journal;
    rename.summed = version >= 2;
    if (version == 3) {
      rename.replaced_known = true;
      if (fields[4] != "-") {
        const size_t colon = fields[4].find(':');
        if (colon == std::string::npos || !JournalNumber(fields[4].substr(0, colon), 10, &rename.replaced.size) ||
            !JournalNumber(fields[4].substr(colon + 1), 16, &rename.replaced.sum))
          return journal;
        rename.replaced.there = true;
      }
    }
    const std::string temp_key = detail::WriterKeyOf(rename.temp);
    if (!PlainFileName(rename.temp) || !PlainFileName(rename.target) || temp_key.empty() ||
        (version == 3 && temp_key != key) || rename.target.rfind(".tarnis-", 0) == 0)
      return journal;
    renames.push_back(std::move(rename));
  }
  return journal;
}

// What a file of an open folder holds now (nothing for a missing one); false when it cannot
// be told (it is no regular file, or cannot be read).
bool ContentOf(int folder_fd, const std::string& name, Content* content) {
  *content = Content();
  std::string bytes;
  if (detail::ReadRegularFile(folder_fd, name, UINT64_MAX, &bytes)) {
    content->there = true;
    content->size = bytes.size();
    content->sum = CheckSum(bytes.data(), bytes.size());
    return true;
  }
  return errno == ENOENT;
}

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// Whether a file holds the content a journal names (its size and check sum).
bool Holds(int folder_fd, const std::string& name, std::uint64_t size, std::uint64_t sum) {
  std::string bytes;
  return detail::ReadRegularFile(folder_fd, name, size, &bytes) && bytes.size() == size &&
         CheckSum(bytes.data(), bytes.size()) == sum;
}

// Whether every file of a decided journal is whole: under its temporary name, or under its own
// once it was put there (a journal of the first version was decided with its files synced).
bool FilesWhole(int folder_fd, const Journal& journal) {
  for (const Rename& rename : journal.renames)
    if (rename.summed && !Holds(folder_fd, rename.temp, rename.size, rename.sum) &&
        !Holds(folder_fd, rename.target, rename.size, rename.sum))
      return false;
  return true;
}

// Finishes (or rolls back) one journal of a folder, its lock held; false with the trouble when
// a rename left to do cannot be made (the journal then stays). *worth_saying is false for a
// save that had put every file in place before its host stopped (only its journal was left).
bool Settle(int folder_fd, const std::string& os_folder, const std::string& name, int journal_fd, InterruptedSave* save,
            bool* worth_saying) {
  *worth_saying = true;
  std::string text;
  const std::string key = detail::KeyInName(name, kJournalPrefix, kJournalSuffix);
  const bool read = ReadBounded(journal_fd, kMostJournalBytes, &text);
  const Journal journal = read ? ParseJournal(text, key) : Journal();
  save->label = journal.label.empty() ? ShownLabel(name) : journal.label;
  // A journal whose files a power cut tore did not decide its save: none was put in place yet.
  save->finished = journal.decided && FilesWhole(folder_fd, journal);
  if (!save->finished) {
    // The files were still being written: none was put in place. An empty journal is one just
    // begun, or one its host emptied as it dropped the save (and said so): nothing to say.
    *worth_saying = !read || !text.empty();
    RemoveWriteFilesOf(folder_fd, os_folder, key);
    unlinkat(folder_fd, name.c_str(), 0);
    detail::ForgetListing(os_folder);
    return true;
  }
  *worth_saying = false;
  // When the save was decided: the journal's last change.
  struct stat decided;
  const bool decided_known = fstat(journal_fd, &decided) == 0;
  for (const Rename& entry : journal.renames) {
    struct stat st;
    if (fstatat(folder_fd, entry.temp.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // put in place before
    *worth_saying = true;
    if (!S_ISREG(st.st_mode)) {
      // Not what the save wrote (its file was put in place, since its target holds it): a file
      // the journal names is never followed anywhere.
      unlinkat(folder_fd, entry.temp.c_str(), 0);
      continue;
    }
    if (entry.replaced_known) {
      // A target another program wrote after the save was decided is its now: never overwritten.
      Content now;
      const bool told = ContentOf(folder_fd, entry.target, &now);
      const bool same = now.there == entry.replaced.there && now.size == entry.replaced.size &&
                        now.sum == entry.replaced.sum;
      const bool saved = now.there && now.size == entry.size && now.sum == entry.sum;
      if (told && now.there && !same && !saved) {
        save->kept.push_back(entry.target);
        unlinkat(folder_fd, entry.temp.c_str(), 0);
        continue;
      }
    } else {
      // A journal of a host of before does not say what its targets held: a target changed
      // since the journal decided the save (its change time not before the journal's) was
      // written by a later save or another program, and is kept as the current format keeps
      // it. One that cannot be told is kept too: nothing is overwritten unseen.
      struct stat target;
      const bool there = fstatat(folder_fd, entry.target.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
      const bool missing = !there && errno == ENOENT;  // removed since: it takes the save's content
      if (!missing && (!there || !decided_known || Nanoseconds(target.st_ctim) >= Nanoseconds(decided.st_ctim))) {
        save->kept.push_back(entry.target);
        unlinkat(folder_fd, entry.temp.c_str(), 0);
        continue;
      }
    }
    if (renameat(folder_fd, entry.temp.c_str(), folder_fd, entry.target.c_str()) != 0) {
      save->trouble = "cannot put " + entry.target + " in place (" + std::strerror(errno) + ")";
      detail::ForgetListing(os_folder);
      return false;
    }
  }
  detail::SyncFolder(folder_fd);
  unlinkat(folder_fd, name.c_str(), 0);
  detail::ForgetListing(os_folder);
  return true;
}

// Every journal of the folder whose save no process is carrying on.
std::vector<InterruptedSave> Recover(const std::string& os_folder) {
  std::vector<InterruptedSave> saves;
  const int folder_fd = detail::OpenFolder(os_folder);
  if (folder_fd < 0) return saves;
  for (const FolderEntry& entry : ListFolder(os_folder, std::string(kJournalPrefix) + "*")) {
    if (entry.is_directory || detail::KeyInName(entry.name, kJournalPrefix, kJournalSuffix).empty()) continue;
    // Its writer's lock, taken while it is settled: a journal whose writer still holds it is
    // going on.
    const int journal_fd = detail::TakeAbandoned(folder_fd, entry.name);
    if (journal_fd < 0) continue;
    const std::string path = JoinOs(os_folder, entry.name);
    InterruptedSave save;
    bool worth_saying = true;
    const bool settled = Settle(folder_fd, os_folder, entry.name, journal_fd, &save, &worth_saying);
    close(journal_fd);
    // A journal this process left behind is its own to say nothing of once it is settled.
    const bool own = LeftBehind(path);
    if (settled) SetLeftBehind(path, false);
    if (!settled || (!own && worth_saying) || !save.kept.empty()) saves.push_back(save);
  }
  close(folder_fd);
  return saves;
}

// The saves of this process whose journal is begun and not ended, and the words of the last
// begun (or renamed), for a signal's handler (SavesGoingOn). The words are written while
// `wording` is set, and a handler that finds it set says only how many saves go on.
std::atomic<int> saves_going_on{0};
std::atomic<bool> wording{false};
char going_on_words[640];

void WordSaveGoingOn(const std::string& label, const std::string& folder) {
  const std::string words = "the save of " + label + " in " + folder;
  // The fences keep the compiler from moving the copy out from between the two stores: a
  // handler runs on this thread, between any two of its instructions.
  wording = true;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const size_t n = std::min(words.size(), sizeof going_on_words - 1);
  std::memcpy(going_on_words, words.data(), n);
  going_on_words[n] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  wording = false;
}

// Whether a folder lies on a file system in memory, where a sync costs nothing.
bool InMemory(int folder_fd) {
  struct statfs fs;
  return fstatfs(folder_fd, &fs) == 0 && (fs.f_type == static_cast<decltype(fs.f_type)>(TMPFS_MAGIC) ||
                                          fs.f_type == static_cast<decltype(fs.f_type)>(RAMFS_MAGIC));
}

// Writes a text over the start of an open file; false with the errno of the write that failed.
// A write that stops short (the disk full, the file-size limit reached) is written on from
// there, so that the next one says why, rather than an older cause left in errno.
bool WriteAt(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t written = pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Syncs files of an open folder already written and closed (and the folder, "."). On a disk
// they go side by side, a few at a time: the file system commits the syncs that wait together
// at once, where one after the other each would wait for its own (many more at once wait for
// one another instead). In memory they follow one another. False, with *failed the first that
// could not be synced and errno why.
bool SyncFiles(int folder_fd, const std::vector<std::string>& files, size_t* failed) {
  constexpr size_t kMostLanes = 8;
  std::vector<int> errors(files.size(), 0);
  const size_t lanes = InMemory(folder_fd) ? 1 : std::min(files.size(), kMostLanes);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++)
      if (!SyncFile(folder_fd, files[i])) errors[i] = errno;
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

bool FileSet::Found::operator==(const Found& other) const {
  return there == other.there && (!there || (device == other.device && inode == other.inode && size == other.size &&
                                             modified_ns == other.modified_ns && changed_ns == other.changed_ns));
}

FileSet::Found FileSet::FoundNow(int folder_fd, const std::string& name) {
  Found found;
  struct stat st;
  if (fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return found;
  found.there = true;
  found.device = st.st_dev;
  found.inode = st.st_ino;
  found.size = st.st_size;
  found.modified_ns = Nanoseconds(st.st_mtim);
  found.changed_ns = Nanoseconds(st.st_ctim);
  return found;
}

FileSet::FileSet(const std::string& system_folder, std::string label)
    : folder_(ToOsPath(system_folder)), label_(ShownLabel(std::move(label))) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  if (folder_.empty()) folder_ = ".";
  folder_fd_ = detail::OpenFolder(folder_);
  open_error_ = folder_fd_ < 0 ? errno : 0;
}

FileSet::~FileSet() {
  if (!done_) Abandon();
  if (!journal_.empty()) --saves_going_on;  // left for the next save or session to finish
  if (journal_fd_ >= 0) close(journal_fd_);
  if (folder_fd_ >= 0) close(folder_fd_);
}

bool FileSet::StartJournal() {
  key_ = detail::NewWriterKey();
  for (int number = 0; number < 100; ++number) {
    const std::string name = kJournalPrefix + key_ + "-" + std::to_string(number) + kJournalSuffix;
    const int fd = openat(folder_fd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Locked before anything else is written; a host starting meanwhile may have taken the new,
    // empty journal for an abandoned one and removed it: then another is made.
    struct stat st, now;
    if ((flock(fd, LOCK_EX) == 0 || errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) && fstat(fd, &st) == 0 &&
        st.st_nlink > 0 && fstatat(folder_fd_, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino) {
      const std::string text = std::string(kJournalHeader) + "\nlabel " + label_ + "\nwriting\n";
      if (!detail::WriteAll(fd, text.data(), text.size())) {
        const int error = errno;
        unlinkat(folder_fd_, name.c_str(), 0);
        close(fd);
        errno = error;
        return false;
      }
      journal_ = name;
      journal_fd_ = fd;
      ++saves_going_on;
      WordSaveGoingOn(label_, folder_);
      detail::ForgetListing(folder_);
      return true;
    }
    close(fd);
  }
  errno = EEXIST;
  return false;
}

void FileSet::EndJournal() {
  if (!journal_.empty()) {
    unlinkat(folder_fd_, journal_.c_str(), 0);
    --saves_going_on;
  }
  journal_.clear();
  if (journal_fd_ >= 0) close(journal_fd_);
  journal_fd_ = -1;
}

std::string FileSet::Resolve(const std::string& name, struct stat* st, bool* there) {
  // The name itself when it is there, else another spelling of it the folder (or the set)
  // holds, that file. The folder's names are read once a set, and the set's own new files added
  // to them.
  std::string target = name;
  *there = fstatat(folder_fd_, name.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!*there) {
    if (!spelled_) {
      spellings_ = detail::SpellingsIn(folder_);
      for (const Entry& entry : entries_) spellings_.emplace(AsciiLower(entry.target), entry.target);
      spelled_ = true;
    }
    if (const auto other = spellings_.find(AsciiLower(name)); other != spellings_.end()) {
      target = other->second;
      *there = fstatat(folder_fd_, target.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
    }
  }
  return target;
}

void FileSet::FinishLeftBehind() {
  if (began_) return;
  began_ = true;
  // A save of this process whose renames failed is finished first: its files are older, and
  // what the set finds in place is then what that save left.
  if (LeftBehindIn(folder_)) Recover(folder_);
}

void FileSet::Expect(const std::string& name) {
  if (done_ || folder_fd_ < 0 || !PlainFileName(name)) return;
  FinishLeftBehind();
  struct stat st;
  bool there = false;
  const std::string target = Resolve(name, &st, &there);
  if (!found_.count(target)) found_[target] = FoundNow(folder_fd_, target);
}

bool FileSet::Write(const std::string& name, const std::string& bytes) {
  if (done_ || !PlainFileName(name)) {
    errno = EINVAL;
    return false;
  }
  if (folder_fd_ < 0) {
    errno = open_error_;
    return false;
  }
  FinishLeftBehind();
  struct stat st;
  bool there = false;
  const std::string target = Resolve(name, &st, &there);
  if (!found_.count(target)) found_[target] = FoundNow(folder_fd_, target);
  int mode = -1;
  if (there) {
    // A file of the folder itself, replaced when it may be written, keeping its permissions; a
    // save writes nothing through a link.
    if (S_ISLNK(st.st_mode)) {
      errno = ELOOP;
      return false;
    }
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      errno = EACCES;
      return false;
    }
    if (faccessat(folder_fd_, target.c_str(), W_OK, 0) != 0) return false;
    mode = static_cast<int>(st.st_mode & 07777);
  }
  if (journal_.empty() && !StartJournal()) return false;
  std::string temp;
  const int fd = detail::CreateWriteFile(folder_fd_, key_, false, &temp);
  if (fd < 0) return false;
  // The cause of a failure is kept where it is set: a later call (the close, the removal of the
  // temporary file) would leave errno saying something else.
  bool ok = detail::WriteAll(fd, bytes.data(), bytes.size()) && (mode < 0 || fchmod(fd, static_cast<mode_t>(mode)) == 0);
  int error = ok ? 0 : errno;
  // The system starts writing it out now; Commit waits for all of them at once.
  if (ok) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;  // a file system that writes out at the close (a full disk shows then)
  }
  detail::ForgetListing(folder_);
  if (!ok) {
    unlinkat(folder_fd_, temp.c_str(), 0);
    errno = error;
    return false;
  }
  entries_.push_back({name, target, temp, bytes.size(), CheckSum(bytes.data(), bytes.size())});
  if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  if (spelled_) spellings_.emplace(AsciiLower(target), target);
  return true;
}

void FileSet::DropSince(size_t mark) {
  if (done_ || mark >= entries_.size()) return;
  const int error = errno;
  for (size_t i = mark; i < entries_.size(); ++i) unlinkat(folder_fd_, entries_[i].temp.c_str(), 0);
  entries_.resize(mark);
  names_.clear();
  for (const Entry& entry : entries_)
    if (std::find(names_.begin(), names_.end(), entry.name) == names_.end()) names_.push_back(entry.name);
  spelled_ = false;  // the dropped files' names go with them
  detail::ForgetListing(folder_);
  errno = error;
}

bool FileSet::PendingBytes(const std::string& name, std::string* bytes) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (EqualsNoCase(it->target, name) || EqualsNoCase(it->name, name))
      return detail::ReadRegularFile(folder_fd_, it->temp, it->size, bytes);
  return false;
}

void FileSet::SetLabel(std::string label) {
  label_ = ShownLabel(std::move(label));
  if (journal_fd_ < 0 || done_) return;
  WordSaveGoingOn(label_, folder_);
  // The journal of the save going on names it too; no sync: it is rewritten before it decides.
  const std::string text = std::string(kJournalHeader) + "\nlabel " + label_ + "\nwriting\n";
  if (WriteAt(journal_fd_, text)) {
    if (ftruncate(journal_fd_, static_cast<off_t>(text.size())) != 0) {
      // A longer label left behind it ends in "writing" too: the save is not decided either way.
    }
  }
}

bool FileSet::Commit(size_t* renamed) {
  if (renamed) *renamed = 0;
  kept_.clear();
  if (done_) {
    errno = EINVAL;
    return false;
  }
  if (entries_.empty()) {
    EndJournal();
    done_ = true;
    return true;
  }
  // A save of this process whose renames failed is finished first: its files are older.
  if (LeftBehindIn(folder_)) {
    for (const InterruptedSave& left : Recover(folder_))
      if (!left.trouble.empty()) {
        Abandon();
        errno = EBUSY;
        return false;
      }
  }
  // The last content written of each file goes; what it replaced is dropped now.
  std::vector<Entry> last;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (std::any_of(last.begin(), last.end(), [&](const Entry& e) { return e.target == it->target; })) {
      unlinkat(folder_fd_, it->temp.c_str(), 0);
      continue;
    }
    last.push_back(*it);
  }
  std::reverse(last.begin(), last.end());
  entries_ = last;
  // A file another program wrote (or made, or removed) since the save began is its now: the
  // save is not decided, nothing is put in place, and the file is named.
  for (const Entry& entry : entries_)
    if (!(FoundNow(folder_fd_, entry.target) == found_[entry.target])) kept_.push_back(entry.name);
  if (!kept_.empty()) {
    Abandon();
    errno = EBUSY;
    return false;
  }
  // The journal with the renames to do, what each file holds and what each replaces, written
  // over the one that said the save was going on; then the files, the journal and the folder
  // (the new files' entries) synced all at once: from then on the save is decided.
  std::string text = std::string(kJournalHeader) + "\nlabel " + label_ + "\n";
  for (const Entry& entry : entries_) {
    Content replaced;
    if (!ContentOf(folder_fd_, entry.target, &replaced)) {
      const int error = errno == EINVAL ? EACCES : errno;  // no regular file stands there now (EISDIR: a folder)
      failed_ = entry.name;
      Abandon();
      errno = error;
      return false;
    }
    text += "rename " + entry.temp + "\t" + entry.target + "\t" + std::to_string(entry.size) + "\t" + HexOf(entry.sum) +
            "\t" + ContentText(replaced) + "\n";
  }
  text += "end " + HexOf(CheckSum(text.data(), text.size())) + "\n";
  if (!WriteAt(journal_fd_, text) || ftruncate(journal_fd_, static_cast<off_t>(text.size())) != 0) {
    const int error = errno;
    Abandon();
    errno = error;
    return false;
  }
  std::vector<std::string> files;
  for (const Entry& entry : entries_) files.push_back(entry.temp);
  files.push_back(journal_);
  files.push_back(".");
  size_t failed = files.size();
  if (!SyncFiles(folder_fd_, files, &failed)) {
    // Not decided for sure: the files go, and the journal with them (Abandon). Should the host
    // stop before that is on the disk, the next session finds every file whole or not, and
    // finishes the save or rolls it back.
    const int error = errno;
    if (failed < entries_.size()) failed_ = entries_[failed].name;
    Abandon();
    errno = error;
    return false;
  }
  const std::string journal_path = JoinOs(folder_, journal_);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    // A file another program wrote since (in the moment the save was decided) is its now.
    if (!(FoundNow(folder_fd_, entry.target) == found_[entry.target])) {
      kept_.push_back(entry.name);
      unlinkat(folder_fd_, entry.temp.c_str(), 0);
    } else if (renameat(folder_fd_, entry.temp.c_str(), folder_fd_, entry.target.c_str()) != 0) {
      const int error = errno;
      done_ = true;
      SetLeftBehind(journal_path, true);
      detail::ForgetListing(folder_);
      errno = error;
      return false;
    }
    if (renamed) *renamed = i + 1;
  }
  detail::SyncFolder(folder_fd_);
  EndJournal();
  detail::ForgetListing(folder_);
  done_ = true;
  return true;
}

void FileSet::Abandon() {
  const int error = errno;
  if (folder_fd_ >= 0) {
    // The journal first, emptied before it goes: one that had decided the save (its sync failed)
    // must not be found and finished, as a save the host said it could not make, nor with some
    // of its files gone.
    if (journal_fd_ >= 0 && ftruncate(journal_fd_, 0) != 0) {
      // Removed the next moment all the same.
    }
    EndJournal();
    for (const Entry& entry : entries_) unlinkat(folder_fd_, entry.temp.c_str(), 0);
    detail::ForgetListing(folder_);
  }
  entries_.clear();
  done_ = true;
  errno = error;
}

size_t SavesGoingOn(char* text, size_t size) {
  const int going = saves_going_on;
  if (going <= 0 || size == 0) return 0;
  size_t n = 0;
  auto add = [&](const char* words) {
    for (; *words && n + 1 < size; ++words) text[n++] = *words;
  };
  add(wording ? "a save" : going_on_words);
  if (going > 1) {
    // The count in digits, without the C library's formatting.
    char digits[12];
    size_t d = sizeof digits;
    digits[--d] = '\0';
    for (int left = going - 1; left > 0 && d > 0; left /= 10) digits[--d] = static_cast<char>('0' + left % 10);
    add(" and ");
    add(digits + d);
    add(" more");
  }
  text[n] = '\0';
  return n;
}

std::vector<InterruptedSave> RecoverInterruptedSaves(const std::string& system_folder) {
  const std::string os = ToOsPath(system_folder);
  return Recover(os.empty() ? "." : os);
}

}  // namespace win32
