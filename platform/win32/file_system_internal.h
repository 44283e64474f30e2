// What the file layer's own parts share (file_system.cpp, file_set.cpp): the temporary files
// of writes, the folders writes are put into, the syncs, and the folder listings kept between
// look-ups. Internal to platform/win32.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace win32::detail {

// The temporary file of a write: ".tarnis-write-", its writer's key, "-", a number, ".tmp".
// The journal of a save of several files (win32::FileSet): ".tarnis-save-", its key, "-", a
// number, ".journal"; the temporary files of its save carry the same key. A key is hexadecimal
// digits and letters: this process's id and a random number (hosts in other process namespaces
// on one shared folder may run under the same id), or a process id alone in the names a host
// of before wrote.
// Whether the writer of such a file still works on it is known by an advisory lock (flock) the
// writer holds on it, which the system releases when the process ends however it ends: a
// write holds its temporary file, a save its journal (and so the temporary files of its key).
extern const char* const kWriteFilePrefix;
extern const char* const kWriteFileSuffix;
extern const char* const kJournalPrefix;
extern const char* const kJournalSuffix;
// The key in a name made of the prefix, the key, "-", a number and the suffix; "" for any
// other name.
std::string KeyInName(const std::string& name, const std::string& prefix, const std::string& suffix);
std::string WriterKeyOf(const std::string& write_file_name);
// A key no other writer has: this process's id and a random number, then a count.
std::string NewWriterKey();

// Takes the lock of a file whose writer may have stopped, opened (without following a link)
// in a folder: -1 (the file left alone) when the file is not a regular file or its writer still
// holds it; else its descriptor, locked, which the caller closes once it has removed or settled
// the file.
int TakeAbandoned(int folder_fd, const std::string& name);

// The folder a write puts its file into, opened, with the file's name in it (`leaf`).
// Below the working folder (SetWorkingFolder) every folder on the way is opened without
// following a link, and a file that is a link is refused (ELOOP): a write into the working
// folder never leaves it. Elsewhere a path is taken as the system resolves it, and a write
// goes through a link to the file it names.
struct Place {
  int folder_fd = -1;
  std::string os_folder;  // the folder's path, for messages and the listing cache
  std::string leaf;
  Place() = default;
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place();
};
// Opens the place of a file to be written (an operating-system path), checking that the file
// may be replaced: not a folder or anything but a regular file, not read-only. *mode, when it
// is negative, takes the file's permissions. False with errno otherwise.
bool OpenPlace(const std::string& os_path, Place* place, int* mode);
// Opens a folder (an operating-system path) the way OpenPlace opens the folder of a file:
// without following a link below the working folder. -1 with errno on failure.
int OpenFolder(const std::string& os_folder);
// Whether a path (operating-system) lies below the working folder and passes through a link
// there: the check for writers that make folders (ELOOP in errno when it does).
bool LeavesThroughLink(const std::string& os_path);

// Creates a new temporary file of a write in an open folder, named with the key (this
// process's own when empty), and opens it for writing; -1 with errno on failure. *name is its
// name in the folder. With `lock` the writer holds the file's lock from before anyone can
// see it as abandoned until it closes the descriptor.
int CreateWriteFile(int folder_fd, const std::string& key, bool lock, std::string* name);

// A path by which another program can open a file of an open folder, without resolving the
// folder's path again.
std::string PathIn(int folder_fd, const std::string& os_folder, const std::string& name);

bool WriteAll(int fd, const char* data, size_t size);

// Makes the entries of an open folder durable (best effort: some file systems cannot sync a
// folder).
void SyncFolder(int folder_fd);

// A folder (operating-system path) whose entries this process changed: its listing is read
// again at the next look-up. Keeps errno.
void ForgetListing(const std::string& os_folder);

// The names of a folder (an operating-system path) by their spelling in lower case (ASCII
// letters), each the first in listing order of the names that spell it so: how a path's
// component is resolved without regard to letter case. Empty when the folder cannot be read.
std::unordered_map<std::string, std::string> SpellingsIn(const std::string& os_folder);

std::string JoinOs(const std::string& folder, const std::string& name);
// The folder of an operating-system path ("/" separated, already resolved).
std::string OsParent(const std::string& os_path);

// Reads an open file whole from where it stands, when it is a regular file of at most `most`
// bytes: false with errno otherwise (EFBIG for a larger one, its size in *larger when given;
// EISDIR for a folder, EINVAL for anything else that is no regular file). The one reading of a
// whole file: ReadFileBytes and every reader of the file layer come here.
bool ReadOpenFile(int fd, std::uint64_t most, std::string* bytes, std::uint64_t* larger);
// Reads a regular file of an open folder whole, opened without following a link or waiting on
// it (a FIFO, a device), as ReadOpenFile reads it.
bool ReadRegularFile(int folder_fd, const std::string& name, std::uint64_t most, std::string* bytes);

}  // namespace win32::detail
