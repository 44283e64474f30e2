// The exception classes of MFC code. They are thrown as pointers (throw new ...) and
// caught as pointers, and the catcher calls Delete(), as MFC code does:
//   try { ... } catch (CFileException* e) { e->Delete(); }
#pragma once

#include <string>

#include "mfc/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  CException() = default;
  // Deletes the exception (every exception here is allocated with new).
  void Delete() { delete this; }
  // Copies the text of the error into the buffer (cut to fit); FALSE when there is none.
  virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const;
  // Shows the text in a message box (as MFC does) and returns the answer.
  virtual int ReportError(UINT type = 0x00000030u /* MB_ICONEXCLAMATION */, UINT messageId = 0) const;
  virtual std::string What() const { return "未知错误。"; }
};

// Thrown by CDataExchange::Fail after the user was told what is wrong: the exchange stops.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
 public:
  std::string What() const override { return ""; }
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  explicit CInvalidArgException(std::string what = "参数无效。") : what_(std::move(what)) {}
  std::string What() const override { return what_; }

 private:
  std::string what_;
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  explicit CNotSupportedException(std::string what = "不支持该操作。") : what_(std::move(what)) {}
  std::string What() const override { return what_; }

 private:
  std::string what_;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  std::string What() const override { return "内存不足。"; }
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowInvalidArgException();
