/*
 * Answers a file dialog from the designer's script. The constructor points m_ofn at buffers the
 * object owns, and the caller may still set the title or flags there before DoModal. DoModal takes
 * one step, completes the path, checks it against the flags and only then stores it in path_,
 * which the name getters read. A cancelled run leaves path_ and the file buffer as they were.
 */
#include "mfc/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "designer/designer.h"
#include "mfc/dialog_window.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CDialog(0u, parent), open_(openFileDialog != FALSE), default_ext_(defExt ? defExt : ""),
      file_(4 * MAX_PATH, '\0') {
  if (filter) {
    filter_ = filter;
    // "Text|*.txt|" becomes two NUL-terminated strings, and the terminator of c_str() adds the
    // second NUL that ends the list.
    std::replace(filter_.begin(), filter_.end(), '|', '\0');
  }
  if (fileName) {
    // The buffer starts zeroed and its last byte is never written, so a long name is cut but stays
    // terminated.
    const size_t n = std::min(std::strlen(fileName), file_.size() - 1);
    std::memcpy(file_.data(), fileName, n);
  }
  m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
  // m_ofn holds bare pointers into filter_, file_ and default_ext_, so these must not be
  // reallocated while it is in use.
  m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
  m_ofn.lpstrFile = file_.data();
  m_ofn.nMaxFile = static_cast<DWORD>(file_.size());
  m_ofn.Flags = flags | OFN_EXPLORER;
  m_ofn.lpstrDefExt = defExt ? default_ext_.c_str() : nullptr;
}

INT_PTR CFileDialog::DoModal() {
  std::string entry = std::string("file dialog ") + (open_ ? "open" : "save");
  if (m_ofn.lpstrTitle && *m_ofn.lpstrTitle) entry += " " + mfc::detail::Quoted(m_ofn.lpstrTitle);
  auto cancelled = [&] {
    mfc::detail::JournalDialog(entry + " -> cancelled");
    return static_cast<INT_PTR>(IDCANCEL);
  };
  host::Script& script = host::TheScript();
  auto step = script.TakeIf(host::StepKind::FilePath);
  if (!step) return cancelled();
  if (win32::EqualsNoCase(step->verb, "cancel")) return cancelled();
  if (!win32::EqualsNoCase(step->verb, "path")) {
    script.Fail(*step, "a file dialog takes \"path <path>\" or \"cancel\", found \"" + step->verb + "\"");
    return cancelled();
  }
  std::string path = step->Arg(0);
  if (path.empty()) {
    script.Fail(*step, "\"path\" needs the path of a file");
    return cancelled();
  }
  const std::string leaf = win32::PathLeaf(path);
  // Done before the checks, so they see the final name. Only the leaf is searched: with "txt",
  // "D:\a.b\report" becomes "D:\a.b\report.txt", while "notes.v2" counts as having an extension.
  if (!default_ext_.empty() && leaf.find('.') == std::string::npos) path += "." + default_ext_;
  const std::string folder = win32::PathParent(path);
  if ((m_ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder.empty() && !win32::DirectoryExists(folder)) {
    script.Fail(*step, "the folder of " + path + " does not exist");
    return cancelled();
  }
  if (open_ && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !win32::FileExists(path)) {
    script.Fail(*step, "the file " + path + " does not exist");
    return cancelled();
  }
  path_ = path;
  // Cleared first, so a shorter path leaves no tail of a longer one. path_ keeps the full path
  // even where the buffer cuts it.
  std::fill(file_.begin(), file_.end(), '\0');
  std::memcpy(file_.data(), path_.data(), std::min(path_.size(), file_.size() - 1));
  mfc::detail::JournalDialog(entry + " -> " + path_);
  return IDOK;
}

CString CFileDialog::GetFileName() const { return CString(win32::PathLeaf(path_)); }

CString CFileDialog::GetFileExt() const {
  const std::string leaf = win32::PathLeaf(path_);
  const size_t dot = leaf.rfind('.');
  return dot == std::string::npos ? CString() : CString(leaf.substr(dot + 1));
}

CString CFileDialog::GetFileTitle() const {
  std::string leaf = win32::PathLeaf(path_);
  const size_t dot = leaf.rfind('.');
  // A leading dot counts here too, so ".cfg" gives an empty title, unlike CFile::GetFileTitle.
  if (dot != std::string::npos) leaf.resize(dot);
  return CString(leaf);
}

