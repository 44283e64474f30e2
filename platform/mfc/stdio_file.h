// CStdioFile: a CFile read and written by lines.
//
// In text mode (the default; typeBinary turns it off) the file is decoded when it is
// opened (win32::DecodeText: UTF-8 as it is, anything else read as GBK) and "\r\n" becomes
// "\n"; writing turns every "\n" into "\r\n" and the file is written as UTF-8. Positions
// and lengths count the decoded text. In binary mode lines end at "\n" and nothing is
// translated.
#pragma once

#include "mfc/file.h"

class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR path, UINT openFlags);
  ~CStdioFile() override { CloseOnDestruction(); }

  BOOL Open(LPCTSTR path, UINT openFlags, CFileException* error = nullptr) override;
  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  // As fgets: at most maxCount - 1 bytes, up to and with the "\n"; null at the end.
  virtual LPTSTR ReadString(LPTSTR buffer, UINT maxCount);
  virtual void WriteString(LPCTSTR text);

 protected:
  std::string DecodeContents(const std::string& bytes) const override;
  std::string EncodeContents(const std::string& contents) const override;

 private:
  bool text_mode_ = true;
};
