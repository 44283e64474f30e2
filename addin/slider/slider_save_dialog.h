// The choice of where a slider design is saved: a folder below
// "component_info\slider\UserDFSlider" (the folder itself when none is chosen), a new
// folder made there, and the design's name; OK puts folder + "\" + name + ".txt" into
// SliderSavePath (empty after a Cancel), and the slider dialog writes the file. The names
// typed must each be one file or folder name, so the file stays in the designs' folder.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kEnterDesignNameMessage;  // "请填写行位型号。"
extern const char* const kBadDesignNameMessage;    // a design name that is not one file name
// A new folder's messages are the saved mold bases' (moldbase/record/moldbase_data_file.h):
// kNoFolderNameMessage, kBadFolderNameMessage, kFolderNotCreatedMessage.

class CDlgSaveSliderInfo : public CDialog {
 public:
  enum { IDD = 2246 };
  explicit CDlgSaveSliderInfo(CWnd* parent = nullptr);

  CString m_strFolderName;     // shown
  CString m_strNewFolderName;  // typed
  CString m_strDesignName;     // typed
  CString m_strFolderPath;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnTvnSelchangedFolderTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedNewFolder();
  DECLARE_MESSAGE_MAP()

 private:
  void FillFolders();

  CTreeCtrl m_treeFolders;
  OkCancelBitmaps buttons_;
  bool filling_ = false;
};
