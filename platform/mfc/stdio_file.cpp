/*
 * Reads and writes a file by lines on top of CFile, whose contents_ and position_ both ReadString
 * forms walk directly. Open fixes the mode; in text mode DecodeContents reduces line ends to "\n"
 * and EncodeContents puts "\r\n" back. WriteString goes through CFile's Write.
 */
#include "mfc/stdio_file.h"

#include <cstring>

#include "win32/encoding.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR path, UINT openFlags, CFileException* error) {
  // Set before CFile::Open, since decoding at opening depends on it.
  text_mode_ = (openFlags & typeBinary) == 0;
  return CFile::Open(path, openFlags, error);
}

std::string CStdioFile::DecodeContents(const std::string& bytes) const {
  if (!text_mode_) return bytes;
  const std::string text = win32::DecodeText(bytes);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a '\r' right before '\n' is dropped; a lone one stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string CStdioFile::EncodeContents(const std::string& contents) const {
  if (!text_mode_) return contents;
  std::string out;
  out.reserve(contents.size() + contents.size() / 16);
  for (char c : contents) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

BOOL CStdioFile::ReadString(CString& line) {
  CheckOpen("ReadString");
  if (!CanRead()) AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  line.Empty();
  if (position_ >= contents_.size()) return FALSE;
  size_t end = contents_.find('\n', position_);
  // A last line without '\n' still counts: "a\nb" gives "a", then "b", then FALSE.
  const bool has_end = end != std::string::npos;
  if (!has_end) end = contents_.size();
  line = contents_.substr(position_, end - position_);
  position_ = has_end ? end + 1 : end;
  return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxCount) {
  CheckOpen("ReadString");
  if (!CanRead()) AfxThrowFileException(CFileException::accessDenied, -1, path_.c_str());
  if (!buffer || maxCount == 0 || position_ >= contents_.size()) return nullptr;
  size_t n = 0;
  // One byte is kept for the terminator: maxCount 4 over "abcdef" gives "abc", and the next call
  // "def".
  while (n + 1 < maxCount && position_ < contents_.size()) {
    const char c = contents_[position_++];
    buffer[n++] = c;
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return buffer;
}

void CStdioFile::WriteString(LPCTSTR text) {
  if (!text) AfxThrowInvalidArgException();
  Write(text, static_cast<UINT>(std::strlen(text)));
}
