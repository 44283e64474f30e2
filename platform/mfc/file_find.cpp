/*
 * Searches one entry ahead: FindFile fetches the first match into next_, and each FindNextFile
 * moves next_ to found_ and fetches the one after. The getters read found_, so they answer empty,
 * 0 or FALSE until FindNextFile has been called.
 */
#include "mfc/file_find.h"


IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::~CFileFind() { Close(); }

// May be called repeatedly; FindFile uses it to drop an earlier search.
void CFileFind::Close() {
  if (find_ != INVALID_HANDLE_VALUE) FindClose(find_);
  find_ = INVALID_HANDLE_VALUE;
  has_next_ = has_found_ = false;
}

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD) {
  Close();
  const std::string p = pattern && *pattern ? pattern : "*.*";
  // "D:\work\*.txt" gives the root "D:\work" and remembers which slash the caller used.
  const size_t cut = p.find_last_of("\\/");
  root_ = cut == std::string::npos ? std::string() : p.substr(0, cut);
  separator_ = cut == std::string::npos ? '\\' : p[cut];
  find_ = FindFirstFileA(p.c_str(), &next_);
  if (find_ == INVALID_HANDLE_VALUE) return FALSE;
  has_next_ = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!has_next_) return FALSE;
  found_ = next_;
  has_found_ = true;
  // With two matches the calls return TRUE, then FALSE with the second entry readable.
  has_next_ = FindNextFileA(find_, &next_) != FALSE;
  return has_next_;
}

CString CFileFind::GetFileName() const { return has_found_ ? CString(found_.cFileName) : CString(); }

CString CFileFind::GetFilePath() const {
  if (!has_found_) return CString();
  if (root_.empty()) return GetFileName();
  std::string path = root_;
  if (path.back() != '\\' && path.back() != '/') path += separator_;
  return CString(path + found_.cFileName);
}

CString CFileFind::GetFileTitle() const {
  std::string name = GetFileName().str();
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return CString(name);
}

ULONGLONG CFileFind::GetLength() const {
  if (!has_found_) return 0;
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return (static_cast<ULONGLONG>(found_.nFileSizeHigh) << 32) | found_.nFileSizeLow;
}

BOOL CFileFind::IsDots() const {
  if (!has_found_ || !IsDirectory()) return FALSE;
  const std::string name = found_.cFileName;
  return name == "." || name == "..";
}

BOOL CFileFind::MatchesMask(DWORD mask) const { return has_found_ && (found_.dwFileAttributes & mask) != 0; }
