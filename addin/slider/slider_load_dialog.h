// The choice of a saved slider design to load: the folders below
// "component_info\slider\UserDFSlider" at every depth, the designs of the chosen folder, and
// on OK the design's path in SliderLoadPath (empty after a Cancel). The slider dialog reads
// the file. A design belongs to the folder it was listed from: choosing another folder
// leaves no design chosen.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kChooseDesignMessage;  // "请选择行位的型号。"

// AddInRootFolder + "component_info\slider\UserDFSlider".
CString SliderDesignRoot();

class CDlgLoadSLData : public CDialog {
 public:
  enum { IDD = 2245 };
  explicit CDlgLoadSLData(CWnd* parent = nullptr);

  CString m_strFolderName;  // shown
  CString m_strDesignName;  // shown
  CString m_strFolderPath;  // the chosen folder, from the real names of the tree

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnTvnSelchangedFolderTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTvnSelchangedDesignTree(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  CTreeCtrl m_treeFolders, m_treeDesigns;
  OkCancelBitmaps buttons_;
  CString design_file_;  // the chosen design's file name on disk
  bool filling_ = false;
};
