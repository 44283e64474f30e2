// CFile and CFileException over the file layer (win32/file_system.h).
//
// A file is read whole when it is opened and written back whole (WriteFileBytes, which
// never leaves a half-written file) by Flush and Close, so a failed write is reported and
// never half-done. Errors are thrown as CFileException* (Open reports them instead), as
// MFC does. Paths are the system's own ("\"-separated); the file layer maps them.
#pragma once

#include <string>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"

using LONGLONG = long long;
using ULONGLONG = unsigned long long;

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };
  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);
  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
  std::string What() const override;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

struct CFileStatus {
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;
  char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08,
                          directory = 0x10, archive = 0x20 };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens or throws CFileException*.
  CFile(LPCTSTR path, UINT openFlags);
  // An open file is closed; a write that fails here is journalled, as nobody can hear it.
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(LPCTSTR path, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual void Flush();
  virtual void Close();
  // Closes without writing and without throwing.
  virtual void Abort();

  virtual CString GetFilePath() const { return CString(path_); }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  BOOL GetStatus(CFileStatus& status) const { return GetStatus(path_.c_str(), status); }
  bool IsOpen() const { return open_; }

  static BOOL GetStatus(LPCTSTR path, CFileStatus& status);
  // Both throw CFileException* when the file system refuses.
  static void Remove(LPCTSTR path);
  static void Rename(LPCTSTR oldPath, LPCTSTR newPath);

  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 protected:
  // How the bytes on disk become the contents the file works on, and back: CStdioFile's
  // text mode decodes the text and turns line ends into "\n".
  virtual std::string DecodeContents(const std::string& bytes) const { return bytes; }
  virtual std::string EncodeContents(const std::string& contents) const { return contents; }
  void CheckOpen(const char* operation) const;
  bool CanRead() const { return open_ && (flags_ & 3u) != modeWrite; }
  bool CanWrite() const { return open_ && (flags_ & 3u) != modeRead; }
  void WriteBack();
  // For destructors: a class that changes how contents are encoded closes the file in its
  // own destructor, while its encoding is still there.
  void CloseOnDestruction();

  std::string contents_;
  size_t position_ = 0;
  bool dirty_ = false;
  bool open_ = false;
  UINT flags_ = 0;
  std::string path_;
};
