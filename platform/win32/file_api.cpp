/*
 * Implements Win32-style file calls on top of the win32 file layer and POSIX stat calls. The path
 * functions check their arguments, let the layer do the work, then turn the errno it leaves into a
 * Win32 code, and each outcome is recorded in a per-thread last error that GetLastError reads. A
 * search works differently: FindFirstFileA takes the whole listing at once and stores it in a
 * process-wide registry under a numeric handle. FindNextFileA then steps through that snapshot
 * until FindClose drops it, with a mutex guarding the registry.
 */
#include "win32/file_api.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win32/file_system.h"

namespace {

// Thread-local, so a failure in one thread cannot overwrite the code another thread is about to
// read.
thread_local DWORD last_error = ERROR_SUCCESS;

BOOL Succeed() {
  last_error = ERROR_SUCCESS;
  return TRUE;
}

BOOL FailWith(DWORD error) {
  last_error = error;
  return FALSE;
}

// The Win32 code for an operating-system error that has no more specific meaning at
// the call site.
DWORD FromErrno(int error) {
  // Callers handle the errno values whose meaning depends on the operation first: EEXIST becomes
  // ERROR_ALREADY_EXISTS here, but CopyFileA and RemoveDirectoryA answer it with codes of their
  // own.
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
      return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV:
      return ERROR_NOT_SAME_DEVICE;
    default:
      return ERROR_GEN_FAILURE;
  }
}

// An empty parent leaves no folder to check and counts as existing, so a missing bare name is
// reported as a missing file.
bool ParentExists(const std::string& path) {
  std::string parent = win32::PathParent(path);
  return parent.empty() || win32::DirectoryExists(parent);
}

// What Windows answers for a path that is not there: the file is missing, or already
// the folder it should be in.
DWORD MissingError(const std::string& path) {
  return ParentExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Uses lstat, so a symbolic link counts as an entry even when its target is gone.
bool EntryExists(const std::string& path) {
  std::string os = win32::ToOsPath(path);
  struct stat st;
  return !os.empty() && lstat(os.c_str(), &st) == 0;
}

// The folder test comes first, so a write-protected folder is still plain
// FILE_ATTRIBUTE_DIRECTORY. For the rest only the owner's write bit counts: mode 0444 gives
// READONLY, 0644 gives NORMAL.
DWORD AttributesOf(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  if ((st.st_mode & S_IWUSR) == 0) return FILE_ATTRIBUTE_READONLY;
  return FILE_ATTRIBUTE_NORMAL;
}

// A find handle is a number registered here, never a pointer to memory: a handle used
// after FindClose, or one never issued, is recognised and refused.
struct FindState {
  std::vector<WIN32_FIND_DATAA> items;
  size_t next = 0;
};

// The mutex guards both the map and next_id. Handles run 0x1000, 0x1008, 0x1010 and so on; a
// closed number is not handed out again, so a stale handle cannot reach a newer search.
struct FindRegistry {
  std::mutex mutex;
  std::map<std::uintptr_t, FindState> open;
  std::uintptr_t next_id = 0x1000;
};

FindRegistry& Finds() {
  static FindRegistry registry;
  return registry;
}

// Returns false for a name that leaves no room for its terminating NUL. The size is split into two
// 32-bit halves: 0x100000005 gives high 1 and low 5.
bool MakeFindData(const std::string& name, DWORD attributes, std::uint64_t size, WIN32_FIND_DATAA& data) {
  if (name.size() >= MAX_PATH) return false;
  data = WIN32_FIND_DATAA{};
  data.dwFileAttributes = attributes;
  data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
  return true;
}

// Compares device and inode rather than text, so any spelling of the root is recognised.
bool IsRoot(const struct stat& folder) {
  struct stat root;
  return stat("/", &root) == 0 && root.st_dev == folder.st_dev && root.st_ino == folder.st_ino;
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR file_name, LPWIN32_FIND_DATAA data) {
  if (!file_name || !data) {
    last_error = ERROR_INVALID_PARAMETER;
    return INVALID_HANDLE_VALUE;
  }
  std::string request = file_name;
  // The separator stays with the folder: "docs\*.txt" splits into "docs\" and "*.txt", and
  // "\*.txt" keeps "\" instead of an empty folder, which would mean the current one.
  size_t separator = request.find_last_of("\\/");
  std::string folder = separator == std::string::npos ? "" : request.substr(0, separator + 1);
  std::string pattern = separator == std::string::npos ? request : request.substr(separator + 1);

  std::string os_folder = win32::ToOsPath(folder);
  if (os_folder.empty()) os_folder = ".";
  struct stat folder_stat;
  if (stat(os_folder.c_str(), &folder_stat) != 0 || !S_ISDIR(folder_stat.st_mode)) {
    last_error = ERROR_PATH_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }

  FindState state;
  WIN32_FIND_DATAA item;
  if (!IsRoot(folder_stat)) {
    for (const char* dot : {".", ".."}) {
      if (win32::MatchesPattern(dot, pattern) && MakeFindData(dot, FILE_ATTRIBUTE_DIRECTORY, 0, item)) {
        state.items.push_back(item);
      }
    }
  }
  if (os_folder.back() != '/') os_folder += '/';
  for (const win32::FolderEntry& entry : win32::ListFolder(folder, pattern)) {
    struct stat st;
    DWORD attributes = entry.is_directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    // stat follows links, so a link to a folder is reported as a folder. If it fails, as for a
    // dangling link, the attributes derived from the listing stand.
    if (stat((os_folder + entry.name).c_str(), &st) == 0) attributes = AttributesOf(st);
    if (MakeFindData(entry.name, attributes, entry.size, item)) state.items.push_back(item);
  }
  // Also reached when every match was skipped for its length; items[0] below relies on this check.
  if (state.items.empty()) {
    last_error = ERROR_FILE_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }

  *data = state.items[0];
  // This call delivers item 0 itself, so FindNextFileA continues from item 1.
  state.next = 1;
  FindRegistry& finds = Finds();
  // Locked only now, so reading a slow folder does not hold up other searches.
  std::lock_guard<std::mutex> lock(finds.mutex);
  std::uintptr_t id = finds.next_id;
  finds.next_id += 8;
  finds.open.emplace(id, std::move(state));
  last_error = ERROR_SUCCESS;
  return reinterpret_cast<HANDLE>(id);
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) {
  FindRegistry& finds = Finds();
  // Held until return, so a FindClose in another thread cannot erase the state while an item is
  // copied out.
  std::lock_guard<std::mutex> lock(finds.mutex);
  auto it = finds.open.find(reinterpret_cast<std::uintptr_t>(find));
  if (it == finds.open.end()) return FailWith(ERROR_INVALID_HANDLE);
  if (!data) return FailWith(ERROR_INVALID_PARAMETER);
  FindState& state = it->second;
  // An exhausted search stays registered until FindClose. With three items, two calls succeed and
  // each later one ends here.
  if (state.next >= state.items.size()) return FailWith(ERROR_NO_MORE_FILES);
  *data = state.items[state.next++];
  return Succeed();
}

BOOL FindClose(HANDLE find) {
  FindRegistry& finds = Finds();
  std::lock_guard<std::mutex> lock(finds.mutex);
  if (finds.open.erase(reinterpret_cast<std::uintptr_t>(find)) == 0) return FailWith(ERROR_INVALID_HANDLE);
  return Succeed();
}

DWORD GetFileAttributesA(LPCSTR path) {
  if (!path) {
    last_error = ERROR_INVALID_PARAMETER;
    return INVALID_FILE_ATTRIBUTES;
  }
  std::string os = win32::ToOsPath(path);
  struct stat st;
  if (os.empty() || stat(os.c_str(), &st) != 0) {
    // errno means something only if stat ran, so an empty OS path is treated as ENOENT. The value
    // is saved before MissingError, whose own file checks may change errno.
    int error = os.empty() ? ENOENT : errno;
    last_error = error == ENOENT ? MissingError(path) : FromErrno(error);
    return INVALID_FILE_ATTRIBUTES;
  }
  last_error = ERROR_SUCCESS;
  return AttributesOf(st);
}

BOOL DeleteFileA(LPCSTR path) {
  if (!path) return FailWith(ERROR_INVALID_PARAMETER);
  if (win32::DirectoryExists(path)) return FailWith(ERROR_ACCESS_DENIED);
  if (win32::DeleteFilePath(path)) return Succeed();
  int error = errno;
  return FailWith(error == ENOENT ? MissingError(path) : FromErrno(error));
}

BOOL CreateDirectoryA(LPCSTR path, void* /*security_attributes*/) {
  if (!path) return FailWith(ERROR_INVALID_PARAMETER);
  if (win32::CreateFolder(path)) return Succeed();
  int error = errno;
  // The folder to be created is not expected to exist, so ENOENT points to a missing parent.
  return FailWith(error == ENOENT ? ERROR_PATH_NOT_FOUND : FromErrno(error));
}

BOOL RemoveDirectoryA(LPCSTR path) {
  if (!path) return FailWith(ERROR_INVALID_PARAMETER);
  if (win32::FileExists(path)) return FailWith(ERROR_DIRECTORY);
  if (win32::RemoveFolder(path)) return Succeed();
  int error = errno;
  if (error == ENOENT) return FailWith(MissingError(path));
  // POSIX lets rmdir report a non-empty folder as EEXIST as well as ENOTEMPTY; FromErrno would
  // turn the former into ERROR_ALREADY_EXISTS.
  if (error == EEXIST) return FailWith(ERROR_DIR_NOT_EMPTY);
  return FailWith(FromErrno(error));
}

BOOL CopyFileA(LPCSTR existing, LPCSTR new_file, BOOL fail_if_exists) {
  if (!existing || !new_file) return FailWith(ERROR_INVALID_PARAMETER);
  if (!win32::PathExists(existing)) return FailWith(MissingError(existing));
  if (win32::DirectoryExists(existing) || win32::DirectoryExists(new_file)) return FailWith(ERROR_ACCESS_DENIED);
  if (fail_if_exists && EntryExists(new_file)) return FailWith(ERROR_FILE_EXISTS);
  if (!ParentExists(new_file)) return FailWith(ERROR_PATH_NOT_FOUND);
  if (win32::CopyFilePath(existing, new_file, fail_if_exists != FALSE)) return Succeed();
  int error = errno;
  // Covers a target that appears after the EntryExists check above.
  if (error == EEXIST) return FailWith(ERROR_FILE_EXISTS);
  // The source was found above, so ENOENT is put down to the target's folder.
  if (error == ENOENT) return FailWith(ERROR_PATH_NOT_FOUND);
  return FailWith(FromErrno(error));
}

BOOL MoveFileA(LPCSTR existing, LPCSTR new_file) {
  if (!existing || !new_file) return FailWith(ERROR_INVALID_PARAMETER);
  // EntryExists rather than PathExists, so the link itself is looked for, not what it points to.
  if (!EntryExists(existing)) return FailWith(MissingError(existing));
  if (win32::MoveFilePath(existing, new_file)) return Succeed();
  int error = errno;
  // Renaming onto a non-empty folder can give ENOTEMPTY, which FromErrno would report as
  // ERROR_DIR_NOT_EMPTY; for a move it means the target is taken.
  if (error == EEXIST || error == ENOTEMPTY) return FailWith(ERROR_ALREADY_EXISTS);
  if (error == ENOENT) return FailWith(ERROR_PATH_NOT_FOUND);
  return FailWith(FromErrno(error));
}

DWORD GetLastError() { return last_error; }

void SetLastError(DWORD error) { last_error = error; }
