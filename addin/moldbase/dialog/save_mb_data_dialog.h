// The save dialog of the mold-base data file: the designer picks a folder of the saved
// mold bases ("moldbase\UserDFMoldBase" and the folders below it), may make a new folder
// there, types the model name and saves the whole mold-base record as
// folder + "\" + model name + ".txt". Opened modally by the mold-base definition dialog's
// button "保存模架"; the dialog writes the file itself.
#pragma once

#include "mfc/mfc.h"
#include "common/ok_cancel_bitmaps.h"

class CDlgSaveMBData : public CDialog {
 public:
  enum { IDD = 2165 };
  explicit CDlgSaveMBData(CWnd* parent = nullptr);
  ~CDlgSaveMBData() override;

  CTreeCtrl m_FolderTree;   // 2386: every folder below the saved-files root
  CString m_FolderName;     // 2387: the shown name of the chosen folder (read-only)
  CString m_NewFolderName;  // 2389: the name of a folder to make
  CString m_ModelName;      // 2390: the file name without ".txt"
  // The full path of the folder the file goes to: the saved-files root until a folder is
  // chosen, rebuilt from the real folder names kept beside the tree items.
  CString m_FolderPath;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangedFolderTree(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBnClickedNewFolder();

  DECLARE_MESSAGE_MAP()

 private:
  // Empties the folder tree and lists the saved-files root into it again. The tree moves
  // its selection while its items are deleted; those changes are not the designer's choice
  // and leave the chosen folder as it is.
  void FillFolderTree();

  bool filling_ = false;
  OkCancelBitmaps bitmaps_;
};
