// What the file layer's own parts share (file_system.cpp, file_set.cpp): the temporary files
// of writes, the syncs, and the folder listings kept between look-ups. Internal to
// platform/win32.
#pragma once

#include <sys/types.h>

#include <string>
#include <unordered_map>

namespace win32::detail {

// The temporary file of a write: ".tarnis-write-", the writer's process id, "-", a number,
// ".tmp". The process id lets a later session tell a write that was interrupted (its writer no
// longer runs) from one that is going on.
extern const char* const kWriteFilePrefix;
extern const char* const kWriteFileSuffix;
// The journal of a save of several files (win32::FileSet): ".tarnis-save-", the writer's
// process id, "-", a number, ".journal".
extern const char* const kJournalPrefix;
extern const char* const kJournalSuffix;
// The process id in a name of a write's temporary file; 0 for any other name.
pid_t WriterOf(const std::string& name);
// The process id in a name made of the prefix, the id, "-", a number and the suffix; 0 for any
// other name.
pid_t ProcessInName(const std::string& name, const std::string& prefix, const std::string& suffix);
bool IsRunning(pid_t pid);

// Creates a new temporary file of a write in a folder (an operating-system path) and opens it
// for writing; -1 with errno on failure. *os_temp is its path.
int CreateWriteFile(const std::string& os_folder, std::string* os_temp);

bool WriteAll(int fd, const char* data, size_t size);

// Whether a file (an operating-system path) may be replaced by a write: not a folder or
// anything but a regular file, not read-only, in a folder that is there. *os_target is the
// file a link names (a write goes through a link), and *mode, when it is negative, takes the
// target's permissions. False with errno otherwise.
bool CheckTarget(const std::string& os_path, std::string* os_target, int* mode);

// Makes the entries of a folder durable (best effort: some file systems cannot sync a folder).
void SyncFolder(const std::string& os_folder);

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

}  // namespace win32::detail
