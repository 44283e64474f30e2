// CFileFind over FindFirstFileA / FindNextFileA (win32/file_api.h): entries in the file
// layer's sorted order, "." and ".." first for a folder other than a root.
//
//   CFileFind finder;
//   BOOL more = finder.FindFile(folder + "\\*.txt");
//   while (more) {
//     more = finder.FindNextFile();   // first call before the first entry; FALSE on the last
//     if (finder.IsDots()) continue;
//     ... finder.GetFilePath() ...
//   }
#pragma once

#include "mfc/cstring.h"
#include "mfc/file.h"
#include "win32/file_api.h"

class CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
 public:
  CFileFind() = default;
  ~CFileFind() override;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // TRUE when the pattern ("folder\*.*" by default "*.*") matches anything.
  virtual BOOL FindFile(LPCTSTR pattern = nullptr, DWORD flags = 0);
  // Moves to the next entry; FALSE when that entry is the last one (it is still there to
  // read) or when there is none.
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return CString(root_); }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsDots() const;
  BOOL MatchesMask(DWORD mask) const;

 private:
  HANDLE find_ = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA next_;
  WIN32_FIND_DATAA found_;
  bool has_next_ = false;
  bool has_found_ = false;
  std::string root_;
  char separator_ = '\\';
};
