/*
 * Works on a file as a string in memory. Open loads contents_, then Read, Write, Seek and
 * SetLength touch only contents_ and position_, and dirty_ records that the disk is behind. Flush
 * and Close pass through WriteBack, which encodes and saves the whole string when dirty_ is set,
 * while Abort drops it. Operations on a file that is not open throw through CheckOpen, but Flush
 * and Close just return.
 */
#include "mfc/file.h"

#include <cstring>

#include "designer/designer.h"
#include "win32/file_system.h"

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

std::string CFileException::What() const {
  // Without a file name the message falls back to a general word for a file, so it still reads as
  // a sentence.
  const std::string name = m_strFileName.IsEmpty() ? std::string("文件") : "文件 " + m_strFileName.str() + " ";
  switch (m_cause) {
    case none: return "";
    case fileNotFound: return name + "不存在。";
    case badPath: return name + "的路径无效。";
    case accessDenied: return name + "拒绝访问。";
    case badSeek: return name + "定位出错。";
    case diskFull: return name + "无法写入：磁盘已满。";
    case endOfFile: return name + "已到末尾。";
    case invalidFile: return name + "没有打开。";
    default: return name + "出错。";
  }
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}

// During construction virtual calls reach CFile's own versions, so this path uses CFile::Open and
// the plain DecodeContents even when a derived object is being built.
CFile::CFile(LPCTSTR path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() { CloseOnDestruction(); }

// An exception leaving a destructor would end the program, so a failed write is caught here and
// the exception deleted. A derived destructor may call this first: Close has cleared open_ by
// then, and the call from ~CFile returns at once.
void CFile::CloseOnDestruction() {
  if (!open_) return;
  try {
    Close();
  } catch (CFileException* e) {
    host::TheJournal().Add(host::JournalKind::Note, "the file " + path_ + " could not be written");
    e->Delete();
  }
}

BOOL CFile::Open(LPCTSTR path, UINT openFlags, CFileException* error) {
  // Each refusal goes through here. The caller's exception object is filled in when there is one,
  // and nothing is thrown.
  auto refuse = [&](int cause) {
    if (error) {
      error->m_cause = cause;
      error->m_lOsError = -1;
      error->m_strFileName = path ? path : "";
    }
    return FALSE;
  };
  // Reopening drops the previous file without writing it, so changes not yet flushed are lost,
  // even if this Open is then refused.
  if (open_) Abort();
  if (!path || !*path) return refuse(CFileException::badPath);
  const std::string p = path;
  if (win32::DirectoryExists(p)) return refuse(CFileException::accessDenied);
  const std::string parent = win32::PathParent(p);
  // A bare name such as "a.txt" has no parent part and skips the folder check.
  if (!parent.empty() && !win32::DirectoryExists(parent)) return refuse(CFileException::badPath);
  const bool exists = win32::FileExists(p);
  const bool create = (openFlags & modeCreate) != 0;
  std::string contents;
  // Old bytes are loaded unless the file is to be truncated: modeCreate alone starts with empty
  // contents, modeCreate | modeNoTruncate keeps what is there. The position starts at 0 in both
  // cases.
  if (exists && !(create && !(openFlags & modeNoTruncate))) {
    std::string bytes;
    if (!win32::ReadFileBytes(p, bytes)) return refuse(CFileException::accessDenied);
    contents = DecodeContents(bytes);
  } else if (!exists && !create) {
    return refuse(CFileException::fileNotFound);
  }
  // A file opened with modeCreate exists from now on, truncated unless modeNoTruncate: MFC
  // empties it at open, and callers may rely on that (a file opened to be rewritten and
  // closed without a write is empty). The emptying and every later write back go through
  // the file layer's one atomic-save path (WriteFileBytes), as every saver of ours does, so
  // the file is always either as it was or as written, never half-written.
  if (create && (!exists || !(openFlags & modeNoTruncate)))
    if (!win32::WriteFileBytes(p, "")) return refuse(CFileException::accessDenied);
  // The members are set only after every check has passed, so a refused Open leaves the object
  // closed.
  contents_ = std::move(contents);
  position_ = 0;
  dirty_ = false;
  open_ = true;
  flags_ = openFlags;
  path_ = p;
  // Not a system handle, just a value other than INVALID_HANDLE_VALUE while the file is open. The
  // disk is reached through path_.
  m_hFile = reinterpret_cast<HANDLE>(this);
  return TRUE;
}

void CFile::CheckOpen(const char*) const {
  if (!open_) AfxThrowFileException(CFileException::invalidFile, -1, path_.c_str());
}

// Reading at or past the end returns 0 instead of throwing. With 10 bytes, position 8 and count 5,
// it copies 2 bytes and moves to 10.
UINT CFile::Read(void* buffer, UINT count) {
  CheckOpen("Read");
  if (!CanRead()) AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  if (position_ >= contents_.size() || count == 0) return 0;
  const size_t n = std::min<size_t>(count, contents_.size() - position_);
  std::memcpy(buffer, contents_.data() + position_, n);
  position_ += n;
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
  CheckOpen("Write");
  if (!CanWrite()) AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  if (count == 0) return;
  // Seek may have gone past the end, so the gap is filled with zero bytes first. This also keeps
  // the subtraction below from wrapping around.
  if (position_ > contents_.size()) contents_.resize(position_, '\0');
  // Bytes under the position are overwritten and the rest is appended: with 10 bytes, position 8
  // and count 5, 2 bytes are replaced by 5 and the length becomes 13.
  const size_t overlap = std::min<size_t>(count, contents_.size() - position_);
  contents_.replace(position_, overlap, static_cast<const char*>(buffer), count);
  position_ += count;
  dirty_ = true;
}

// Any origin other than current or end counts from the beginning. With 10 bytes, Seek(-3, end)
// gives 7. A target past the end is accepted and does not lengthen the file until something is
// written there.
ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  CheckOpen("Seek");
  LONGLONG base = 0;
  if (from == current) base = static_cast<LONGLONG>(position_);
  if (from == end) base = static_cast<LONGLONG>(contents_.size());
  // Tested while still signed, as a negative value would turn into a huge size_t.
  if (base + offset < 0) AfxThrowFileException(CFileException::badSeek, -1, path_.c_str());
  position_ = static_cast<size_t>(base + offset);
  return position_;
}

ULONGLONG CFile::GetPosition() const {
  CheckOpen("GetPosition");
  return position_;
}

ULONGLONG CFile::GetLength() const {
  CheckOpen("GetLength");
  return contents_.size();
}

// Growth is filled with zero bytes. The position stays where it was, so after a cut it may lie
// past the end, where Read returns 0.
void CFile::SetLength(ULONGLONG length) {
  CheckOpen("SetLength");
  if (!CanWrite()) AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  contents_.resize(static_cast<size_t>(length), '\0');
  dirty_ = true;
}

void CFile::WriteBack() {
  if (!dirty_) return;
  if (!win32::WriteFileBytes(path_, EncodeContents(contents_)))
    AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  // Cleared only after a successful save, so a Flush that threw can be tried again.
  dirty_ = false;
}

void CFile::Flush() {
  if (!open_) return;
  WriteBack();
}

void CFile::Close() {
  if (!open_) return;
  // Marked closed before the write, so that a throwing WriteBack is not repeated by the
  // destructor.
  open_ = false;
  m_hFile = INVALID_HANDLE_VALUE;
  WriteBack();  // may throw; the file is closed either way
  contents_.clear();
}

void CFile::Abort() {
  open_ = false;
  dirty_ = false;
  m_hFile = INVALID_HANDLE_VALUE;
  contents_.clear();
}

CString CFile::GetFileName() const { return CString(win32::PathLeaf(path_)); }

CString CFile::GetFileTitle() const {
  std::string leaf = win32::PathLeaf(path_);
  const size_t dot = leaf.rfind('.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar". A name whose only dot comes first is
  // kept whole.
  if (dot != std::string::npos && dot > 0) leaf.resize(dot);
  return CString(leaf);
}

BOOL CFile::GetStatus(LPCTSTR path, CFileStatus& status) {
  status = CFileStatus();
  if (!path || !win32::PathExists(path)) return FALSE;
  const std::string p = path;
  // Size and kind come from listing the parent folder with the leaf as the pattern and taking the
  // first entry; "." stands in when the path has no parent. The attribute is either directory or
  // normal.
  for (const auto& entry : win32::ListFolder(win32::PathParent(p).empty() ? "." : win32::PathParent(p),
                                             win32::PathLeaf(p))) {
    status.m_size = entry.size;
    status.m_attribute = entry.is_directory ? directory : normal;
    break;
  }
  // The name is stored as the caller gave it, cut to leave room for the terminator.
  const size_t n = std::min<size_t>(p.size(), MAX_PATH - 1);
  std::memcpy(status.m_szFullName, p.data(), n);
  status.m_szFullName[n] = '\0';
  return TRUE;
}

void CFile::Remove(LPCTSTR path) {
  if (!path || !win32::FileExists(path)) AfxThrowFileException(CFileException::fileNotFound, -1, path);
  if (!win32::DeleteFilePath(path)) AfxThrowFileException(CFileException::accessDenied, -1, path);
}

void CFile::Rename(LPCTSTR oldPath, LPCTSTR newPath) {
  if (!oldPath || !win32::PathExists(oldPath)) AfxThrowFileException(CFileException::fileNotFound, -1, oldPath);
  // A missing new name and a refused move are both reported as accessDenied against the old path.
  if (!newPath || !win32::MoveFilePath(oldPath, newPath))
    AfxThrowFileException(CFileException::accessDenied, -1, oldPath);
}
