// The Win32 file functions the add-in calls, over the file layer (file_system.h).
#pragma once

#include "win32/types.h"

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define ERROR_SUCCESS 0u
#define ERROR_FILE_NOT_FOUND 2u
#define ERROR_PATH_NOT_FOUND 3u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_NO_MORE_FILES 18u
#define ERROR_FILE_EXISTS 80u
#define ERROR_DIR_NOT_EMPTY 145u
#define ERROR_ALREADY_EXISTS 183u
#define ERROR_INVALID_HANDLE 6u
#define ERROR_NOT_SAME_DEVICE 17u
#define ERROR_GEN_FAILURE 31u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_DISK_FULL 112u
#define ERROR_FILENAME_EXCED_RANGE 206u
#define ERROR_DIRECTORY 267u

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes = 0;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  char cFileName[MAX_PATH] = {};
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

// FindFirstFileA takes "folder\pattern" (a bare pattern lists the current folder); as on
// Windows, a listing of a folder other than a root starts with "." and ".." (both
// FILE_ATTRIBUTE_DIRECTORY) when the pattern matches them, as "*" and "*.*" do, then the
// entries of ListFolder in its order. A name that does not fit cFileName is skipped rather
// than cut. Nothing matching: INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND; a missing
// folder: ERROR_PATH_NOT_FOUND. The listing is taken when the search starts. A handle is a
// registered number: FindNextFileA and FindClose refuse one that is closed or was never
// issued (ERROR_INVALID_HANDLE).
HANDLE FindFirstFileA(LPCSTR file_name, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE find);

// Each call sets the thread's last error: ERROR_SUCCESS when it succeeds, otherwise the
// code Windows gives (a missing file: ERROR_FILE_NOT_FOUND, a missing folder on the way:
// ERROR_PATH_NOT_FOUND; CreateDirectoryA on anything existing and MoveFileA onto an
// existing target: ERROR_ALREADY_EXISTS; CopyFileA with fail_if_exists: ERROR_FILE_EXISTS;
// DeleteFileA on a folder: ERROR_ACCESS_DENIED; RemoveDirectoryA on a file:
// ERROR_DIRECTORY, on a folder with entries: ERROR_DIR_NOT_EMPTY). Attributes are
// FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY (a file its owner may not write) or
// FILE_ATTRIBUTE_NORMAL.
DWORD GetFileAttributesA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, void* security_attributes);
BOOL RemoveDirectoryA(LPCSTR path);
BOOL CopyFileA(LPCSTR existing, LPCSTR new_file, BOOL fail_if_exists);
BOOL MoveFileA(LPCSTR existing, LPCSTR new_file);

DWORD GetLastError();
void SetLastError(DWORD error);
