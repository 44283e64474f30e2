// Files of one folder replaced together, all or nothing: a save of several models.
//
// Each file is written under a temporary name beside its target first (the target stays as it
// is), and what stands under the target's name is recorded as the save begins (Expect, or the
// file's first Write): a file another program writes there before the save is decided fails
// the save, which puts nothing in place, keeps that file and names it. Commit records the renames to do in the folder's save journal, with the size and check
// sum of each file's content and of the file each replaces, and syncs the files, the journal
// and the folder at once: from the moment they all are on the disk the save is decided. Then
// the renames are made, the folder is synced and the journal removed. A host killed (or a
// power cut) before the journal and its files are whole on the disk leaves every target as it
// was; after it, the next session in the folder makes the renames left to do
// (RecoverInterruptedSaves). Either way the folder holds the old files or the new ones, never
// a mix. A target that is no longer the file the journal found there (another program wrote
// it since) is never overwritten: it is kept and named.
//
// The writer of a journal is known by the advisory lock it holds on it as long as the set
// lives: the system releases it when the process ends, however it ends, so that a later
// session tells a save going on (in any process, on any machine sharing the folder) from one
// whose host is gone, whatever process ids the two had.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace win32 {

class FileSet {
 public:
  // The files of a folder (a system path); the label names the save in what a later session
  // says of it ("EJD.ASM").
  FileSet(const std::string& system_folder, std::string label);
  // What was not committed is dropped.
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // Writes a file's new content under its temporary name (`name` is the file's name in the
  // folder, resolved without regard to letter case as every path is). A file written again
  // replaces what the set held for it. False, with errno, when it cannot be written: a folder
  // or a file that may not be written in its place, a link (ELOOP: a save writes only files of
  // its folder, never through a link), a full disk, a name that is no file name. What was
  // written before stays, for Commit or Abandon.
  bool Write(const std::string& name, const std::string& bytes);
  // Records what stands under a file's name now (resolved as Write resolves it), as the save of
  // that file begins: Commit puts the set's content for it in place only over that very file
  // (or none, where none stood). A file's first Write records it when no Expect did.
  void Expect(const std::string& name);
  // The files written so far, each once, in the order first written (their names as Write was
  // given them).
  const std::vector<std::string>& Names() const { return names_; }

  // A point of the set to come back to, and the way back: the files written since are dropped
  // (a save that failed halfway leaves the set as it was before it).
  size_t Mark() const { return entries_.size(); }
  void DropSince(size_t mark);
  // The content the set holds for a file of the folder (its name, letter case aside); false
  // when it holds none (or it cannot be read back).
  bool PendingBytes(const std::string& name, std::string* bytes) const;
  // Names the save anew (what a later session says of it).
  void SetLabel(std::string label);

  // Puts every file written in place, together. False with errno when the save could not be
  // decided (every target then stays as it was, *renamed is 0; kept() names the files another
  // program wrote since the save began, when that is why) or a rename failed (*renamed
  // counts the files in place, in the order written; the journal stays, and the renames left
  // are made before the next save of this process in the folder, or by the next session).
  bool Commit(size_t* renamed = nullptr);
  // The file (its name as Write was given it) whose new content could not be made durable when
  // Commit failed for it (a full disk shows then); "" otherwise.
  const std::string& failed() const { return failed_; }
  // The files (their names as Write was given them) another program wrote since the save began,
  // kept as they are: before the save was decided (Commit then fails, and puts nothing in
  // place), or in the moment between its decision and its renames (the others are put in place).
  const std::vector<std::string>& kept() const { return kept_; }

  // Drops what was written: every target stays as it was.
  void Abandon();

 private:
  struct Entry {
    std::string name;    // as Write was given it
    std::string target;  // the name in the folder
    std::string temp;    // the temporary file's name in the folder
    std::uint64_t size = 0, sum = 0;
  };
  // What stood under a target's name: the file's identity and times, or nothing.
  struct Found {
    bool there = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modified_ns = 0, changed_ns = 0;
    bool operator==(const Found& other) const;
  };
  static Found FoundNow(int folder_fd, const std::string& name);
  bool StartJournal();
  void EndJournal();
  // The name a file of the folder has there (the name itself, else another spelling the folder
  // or the set holds), and its status when it is there.
  std::string Resolve(const std::string& name, struct stat* st, bool* there);
  // Finishes the saves this process left in the folder, once, before the set's first file.
  void FinishLeftBehind();
  std::string folder_;  // operating-system path
  int folder_fd_ = -1;
  int open_error_ = 0;  // why the folder could not be opened
  std::string label_;
  std::string key_;      // the writer's key the journal and the temporary files carry
  std::string journal_;  // the journal's name, once the first file is written
  int journal_fd_ = -1;  // held, with the journal's lock, while the set lives
  std::vector<Entry> entries_;
  std::vector<std::string> names_;
  std::vector<std::string> kept_;
  std::string failed_;
  bool done_ = false;
  bool began_ = false;  // the set's first file was expected or written
  // What stood under each target's name when its save began.
  std::unordered_map<std::string, Found> found_;
  // The folder's names by their spelling in lower case, with the set's own new files, once a
  // name not there as written asked for them.
  bool spelled_ = false;
  std::unordered_map<std::string, std::string> spellings_;
};

// A save that a host no longer running left in a folder, as RecoverInterruptedSaves found it.
struct InterruptedSave {
  std::string label;  // one line of printable text, bounded
  // Its journal was in place: the renames left were made (the new files are in place); else it
  // was rolled back (its temporary files removed, the old files stay).
  bool finished = false;
  std::string trouble;  // why a rename could not be made ("" when none): the journal stays
  // Files another program wrote after the save was decided: kept as they are, the save's
  // content for them dropped.
  std::vector<std::string> kept;
};

// What a process ended by a signal says of the saves it has going on (a set whose journal is
// begun and not yet ended, in whichever folder): "the save of EJD.ASM in /work/w" (the last
// begun, "and N more" after it), copied into `text` (at most `size` bytes, ended by a NUL);
// 0 when none goes on. It allocates nothing and takes no lock, so that a signal's handler may
// call it.
size_t SavesGoingOn(char* text, size_t size);

// Finishes or rolls back the saves that hosts no longer running (and saves of this process
// whose renames failed) left in a folder: to be run before anything else reads it. Saves going
// on are left alone, and so is anything that bears a journal's name and is no regular file.
std::vector<InterruptedSave> RecoverInterruptedSaves(const std::string& system_folder);

}  // namespace win32
