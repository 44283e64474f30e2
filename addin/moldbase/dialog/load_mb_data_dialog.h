// The load dialog of the mold-base data file: the designer picks a folder of the saved
// mold bases and one of its data files; OK hands the file's full path to the opener in
// MoldBaseLoadPath (moldbase_data_file.h), which loads it. The dialog itself reads and
// writes no file. Opened modally by the mold-base definition dialog's button "载入模架".
#pragma once

#include "mfc/mfc.h"
#include "common/ok_cancel_bitmaps.h"

class CDlgLoadMBData : public CDialog {
 public:
  enum { IDD = 2005 };
  explicit CDlgLoadMBData(CWnd* parent = nullptr);
  ~CDlgLoadMBData() override;

  CTreeCtrl m_FolderTree;  // 2038: every folder below the saved-files root
  CTreeCtrl m_ModelTree;   // 2039: the data files of the chosen folder
  CString m_FolderName;    // 2040: the shown name of the chosen folder (read-only)
  CString m_ModelName;     // 2041: the shown name of the chosen model (read-only)
  // The full path of the folder whose files the model tree lists: the saved-files root
  // (files saved there directly) until a folder is chosen; rebuilt from real names.
  CString m_FolderPath;
  // The chosen model's file name on disk (the model tree shows a "~" of it as "/").
  CString m_ModelFile;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangedFolderTree(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangedModelTree(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  // Lists the data files of m_FolderPath into the emptied model tree; no model is chosen
  // afterwards (the selection moving while the old items go is not the designer's choice).
  void ListModels();

  bool filling_ = false;
  OkCancelBitmaps bitmaps_;
};
