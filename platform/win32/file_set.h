// Files of one folder replaced together, all or nothing: a save of several models.
//
// Each file is written under a temporary name beside its target first (the target stays as it
// is). Commit records the renames to do in the folder's save journal, with the size and check
// sum of each file's content, and syncs the files, the journal and the folder at once: from the
// moment they all are on the disk the save is decided. Then the renames are made, in the order
// the files were written, the folder is synced and the journal removed. A host killed (or a
// power cut) before the journal and its files are whole on the disk leaves every target as it
// was; after it, the next session in the folder makes the renames left to do
// (RecoverInterruptedSaves). Either way the folder holds the old files or the new ones, never a
// mix.
#pragma once

#include <cstddef>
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
  // folder, resolved without regard to letter case as every path is; a link is written
  // through to the file it names, which must be in the folder too). False, with errno, when it
  // cannot be written: a folder or a file that may not be written in its place, a full disk,
  // a name that is no file name, a link to another folder (EXDEV). What was written before
  // stays, for Commit or Abandon.
  bool Write(const std::string& name, const std::string& bytes);
  // The files written so far, in order (their names as Write was given them).
  const std::vector<std::string>& Names() const { return names_; }

  // Puts every file written in place, together. False with errno when the save could not be
  // decided (every target then stays as it was, *renamed is 0) or a rename failed (*renamed
  // counts the files in place, in the order written; the journal stays, and the renames left
  // are made before the next save of this process in the folder, or by the next session).
  bool Commit(size_t* renamed = nullptr);
  // The file (its name as Write was given it) whose new content could not be made durable when
  // Commit failed for it (a full disk shows then); "" otherwise.
  const std::string& failed() const { return failed_; }

  // Drops what was written: every target stays as it was.
  void Abandon();

 private:
  std::string folder_;   // operating-system path
  std::string label_;
  std::string journal_;  // the journal's path, once the first file is written
  std::vector<std::string> names_;
  std::vector<std::string> temps_;    // operating-system paths, one a file
  std::vector<unsigned long long> sizes_;  // of each file's content, and its check sum
  std::vector<unsigned long long> sums_;
  std::vector<std::string> targets_;  // operating-system paths, one a file
  std::string failed_;
  bool done_ = false;
  // The folder's names by their spelling in lower case, once a name not there as written
  // asked for them.
  bool spelled_ = false;
  bool folder_checked_ = false;  // the folder is one, found so by a write's checks
  std::unordered_map<std::string, std::string> spellings_;
};

// A save that a host no longer running left in a folder, as RecoverInterruptedSaves found it.
struct InterruptedSave {
  std::string label;
  // Its journal was in place: the renames left were made (the new files are in place); else it
  // was rolled back (its temporary files removed, the old files stay).
  bool finished = false;
  std::string trouble;  // why a rename could not be made ("" when none): the journal stays
};

// Finishes or rolls back the saves that hosts no longer running (and saves of this process
// whose renames failed) left in a folder: to be run before anything else reads it. Saves of a
// host still running are left alone.
std::vector<InterruptedSave> RecoverInterruptedSaves(const std::string& system_folder);

}  // namespace win32
