// CFileDialog: the open and save dialogs, answered by the scripted designer.
//
// DoModal takes a step of kind host::StepKind::FilePath: "path <path>" chooses the file
// (IDOK), "cancel" cancels (IDCANCEL); with no such step at the front of the queue the
// designer cancels. A path without an extension gets the default one. An open dialog with
// OFN_FILEMUSTEXIST refuses a file that is not there, and OFN_PATHMUSTEXIST a folder that
// is not there: a script failure, and the dialog is cancelled. Journalled (kind Dialog) as
//   file dialog open "title" -> D:\work\a.txt        file dialog save -> cancelled
#pragma once

#include <vector>

#include "mfc/dialog.h"

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_EXPLORER 0x00080000u
#define OFN_ENABLESIZING 0x00800000u

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  LPCSTR lpstrFilter = nullptr;
  DWORD nFilterIndex = 1;
  LPSTR lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  LPCSTR lpstrDefExt = nullptr;
};

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

  INT_PTR DoModal() override;

  CString GetPathName() const { return CString(path_); }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;

  OPENFILENAME m_ofn;

 private:
  bool open_;
  std::string default_ext_;
  std::string filter_;  // "a|b|" turned into the NUL-separated form m_ofn points at
  std::vector<char> file_;
  std::string path_;
};
