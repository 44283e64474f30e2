// The file layer: the system's own paths ("\"-separated, as the add-in writes them) are
// mapped onto this machine's file system here, and nowhere else.
//
// - "\" becomes "/". Empty components ("a\\b") are harmless: the OS treats "//" as "/".
// - Each component is resolved as Windows would: the exact name when it exists, otherwise
//   the first entry of the folder (in listing order) whose name matches without regard to
//   ASCII letter case. A component that matches nothing is kept as written, so that new
//   files and folders are created under the spelling the system asked for.
// - Listings come back sorted by name, case-insensitively (CompareGbkNoCase).
// - Text files are read as UTF-8, with a GBK fallback (DecodeText).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win32 {

// The operating-system path for a system path (absolute "/..." or relative to the
// process's current folder), resolved component by component as described above.
std::string ToOsPath(const std::string& system_path);

bool PathExists(const std::string& system_path);
bool FileExists(const std::string& system_path);
bool DirectoryExists(const std::string& system_path);

struct FolderEntry {
  std::string name;       // as on disk (UTF-8)
  bool is_directory = false;
  std::uint64_t size = 0;
};

// Entries of a folder whose names match the pattern ("*" and "?" wildcards, letter case
// ignored; "*.*" and "*" match every name), sorted case-insensitively. "." and ".." are
// never listed; names that differ only in letter case follow each other in byte order
// (upper case first), so the order never depends on the disk. "?" is one character (not
// one byte); a final ".*" also matches a name without an extension, a final "." a name
// without a dot. An empty result for a missing folder; an empty folder means the current one.
std::vector<FolderEntry> ListFolder(const std::string& system_folder, const std::string& pattern = "*");
bool MatchesPattern(const std::string& name, const std::string& pattern);

// On failure, the functions below return false and leave errno telling why.
//
// Whole-file access. False when the file cannot be opened; nothing is half-written: a
// write goes to a temporary file beside the target, synced, and is renamed over it, and
// the folder is synced after the rename, so that a power cut leaves the old file or the
// new one, never a mix and never the old one back after the new was reported (an append
// rewrites the whole file the same way). A write never creates a missing folder, and
// never replaces a folder or a file that may not be written.
//
// ReadFileBytes is the one reader of whole files from outside (and ReadTextFile, CFile, the
// model files, the templates, the installation's data files and the host's steps read
// through it). It reads a regular file only, of at most kMostReadBytes: a folder is refused
// with EISDIR, a device, a FIFO or a socket (what a path leads to, through links) with
// EINVAL, unopened where it is seen first and never waited on (opened without blocking, told
// by what the open file is), and a larger file with EFBIG, unread (ReadFailureReason says
// each in words).
constexpr std::uint64_t kMostReadBytes = 256u << 20;
bool ReadFileBytes(const std::string& system_path, std::string& bytes);
// The same for a file that may not be larger than `most_bytes`: a larger one is not read
// (false, errno EFBIG, its size in *larger).
bool ReadFileBytes(const std::string& system_path, std::string& bytes, std::uint64_t most_bytes,
                   std::uint64_t* larger);
// What the system says of a read that failed with `error`; a file that is no regular file, or
// larger than kMostReadBytes, in words of its own ("it is a FIFO, not a regular file").
std::string ReadFailureReason(int error);
bool WriteFileBytes(const std::string& system_path, const std::string& bytes);
bool AppendFileBytes(const std::string& system_path, const std::string& bytes);
// The same for a writer that can only name the file it writes (an exchange library):
// `write` writes the temporary file at the operating-system path it is given (opening it
// again itself) and returns whether it succeeded; then the file is synced and renamed over
// the target. A writer that fails leaves the target as it was (errno EIO when it set none).
bool WriteFileThrough(const std::string& system_path, const std::function<bool(const std::string& os_temp)>& write);
// The file's text as UTF-8 (see DecodeText); false when it cannot be opened.
bool ReadTextFile(const std::string& system_path, std::string& utf8);

// What went wrong with a whole-file read (ReadFileBytes, and so ReadTextFile, CFile ...):
// the file is not there, holds no byte, or cannot be read (the system's reason given).
enum class ReadTrouble { kMissing, kEmpty, kUnreadable };
// One observer, told of every such read with the path as the caller gave it (the host uses
// it to name the installation files the add-in found missing). Null for none.
using ReadObserver = std::function<void(const std::string& system_path, ReadTrouble trouble, const std::string& reason)>;
void SetReadObserver(ReadObserver observer);

// Removes the temporary files that stopped writes left in a folder (a write killed before its
// rename: the target itself is whole, old or new), known by the lock their writer no longer
// holds; a write going on (in this process or any other, on this machine or sharing the folder)
// keeps its file, and so does a save whose journal is still there (win32::RecoverInterruptedSaves
// could not finish it). Returns the names removed, in byte order.
std::vector<std::string> RemoveAbandonedWriteFiles(const std::string& system_folder);

// The working folder of the session (a system path; "" for none): a write below it (a file, a
// save, a folder made) never follows a symbolic link, so that no file outside the folder is
// written through one left in it. A path on the way that is a link, or a file that is one, is
// refused with ELOOP (WriteFailureReason says it in words).
void SetWorkingFolder(const std::string& system_folder);
// What the system says of a write that failed with `error`, a link refused below the working
// folder and a file larger than the limit the process runs under (ulimit -f) in words of
// their own.
std::string WriteFailureReason(int error);

// A working folder held by one host at a time: an advisory lock on the folder itself, which the
// system releases when the holder ends, however it ends. Nothing in the folder takes the hold
// away: the lock file ".tarnis-host.lock" removed or replaced (by a clean-up script, a designer
// after a crash) leaves the folder held. The lock file says who holds it; it is written anew
// (a new file put in its name's place, never one written through: a hard link's other names stay
// as they were) and holds a lock too, so that a host of before, which looked only at the
// file's lock, is refused and refuses in turn.
class FolderHold {
 public:
  FolderHold() = default;
  ~FolderHold() { Release(); }
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  // Holds a folder (a system path), letting go of the one held before; `who` is written into
  // the lock file for a host refused later. False, holding nothing, with *why: who holds it
  // ("another host holds it: ..."), or why the folder cannot be held. A folder that is not
  // there is held by nobody: true, holding nothing.
  bool Take(const std::string& system_folder, const std::string& who, std::string* why);
  // Before each save into the folder: true while the folder its path leads to is the one held
  // (its lock file written anew when its name no longer leads to the held one, so that a host
  // refused there says who holds it); else the folder there now is taken as Take takes it.
  bool Keep(const std::string& system_folder, std::string* why);
  void Release();
  bool Holds(const std::string& system_folder) const;
  // Whether a folder is held (by its device and inode, whatever its path leads to now).
  bool holding() const { return folder_fd_ >= 0; }

 private:
  // Writes the lock file anew in the held folder: who holds it, locked.
  void WriteLockFile();
  std::string who_;
  int folder_fd_ = -1;  // the folder held, locked
  int file_fd_ = -1;    // its lock file as this host wrote it, locked (-1: none could be written)
  unsigned long long device_ = 0, inode_ = 0;  // of the folder held
};
// The name of the lock file of a working folder.
extern const char* const kFolderLockName;

bool DeleteFilePath(const std::string& system_path);
bool CreateFolder(const std::string& system_path);        // one level; false when it exists
bool CreateFolders(const std::string& system_path);       // every missing level; true when it exists after
bool RemoveFolder(const std::string& system_path);        // only when empty
// The copy is written like WriteFileBytes and gets the source's permissions.
bool CopyFilePath(const std::string& from, const std::string& to, bool fail_if_exists);
// A file or a folder; fails when the target exists (errno EEXIST), except that a target
// naming the source itself in other letter case renames it to that spelling.
bool MoveFilePath(const std::string& from, const std::string& to);

// Splits "text lines": CR LF and a bare LF end a line; a last line without a line end
// still counts; a final line end does not start another line.
std::vector<std::string> SplitLines(const std::string& text);

// The last component of a system path ("a\b\c.txt" gives "c.txt"; "/" separates too),
// and everything before it (without the separator). Trailing separators are ignored
// ("a\b\" gives "b" and "a"); the parent of "\x" is "\", of a bare name "".
std::string PathLeaf(const std::string& system_path);
std::string PathParent(const std::string& system_path);

// True when a name typed by the designer can stand as one path component: not empty,
// no "\", "/", ":" or control characters, not "." or "..". Also refused, because Windows
// refuses them or would not keep the name as written: the characters * ? " < > |, a
// trailing dot or space, and bytes that are not UTF-8.
bool IsSafePathComponent(const std::string& name);

}  // namespace win32
