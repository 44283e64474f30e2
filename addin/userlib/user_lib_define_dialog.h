// The component definer: a designer turns the current model (a part or an assembly) into a
// component of the user library. Five pages collect the rows of its library data file: the
// assembly references, the dimensions, the instances, the cutting quilts, and the operating
// guide. OK writes "<model name>.dat" into the host's working folder (asking first before an
// existing file is replaced) and closes; the designer then fills in the dimension values by
// hand. The pages are created with the window and destroyed once with it, however it closes.
#pragma once

#include <memory>

#include "common/ok_cancel_bitmaps.h"
#include "userlib/library_data_file.h"
#include "userlib/tab_pages_dialog.h"
#include "userlib/user_lib_cut_quilt_page.h"
#include "userlib/user_lib_define_help_page.h"
#include "userlib/user_lib_dim_page.h"
#include "userlib/user_lib_instance_page.h"
#include "userlib/user_lib_ref_page.h"

extern const char* const kLibraryReplaceDataFileQuestion;  // asked before an existing file is replaced
extern const char* const kLibraryDataFileNotWrittenMessage;

class CDlgUserLibDefine : public CTabPagesDialog {
 public:
  enum { IDD = 2346 };
  explicit CDlgUserLibDefine(CWnd* parent = nullptr);
  ~CDlgUserLibDefine() override;

  CDlgUserLibDfAsmRef* RefPage() const { return m_pAsmRefPage.get(); }
  CDlgUserLibDim* DimPage() const { return m_pDimPage.get(); }
  CDlgUserLibCutQuilt* CutQuiltPage() const { return m_pCutQuiltPage.get(); }
  CDlgUserLibDefineHelp* HelpPage() const { return m_pHelpPage.get(); }

  // The file the pages' rows make ("-" for every dimension value).
  LibraryDataFile Collect();

  CTabCtrl m_tabPages;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void FreePages() override;
  afx_msg void OnSelchangeTab(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<CDialog*> Pages() const;

  std::unique_ptr<CDlgUserLibDfAsmRef> m_pAsmRefPage;
  std::unique_ptr<CDlgUserLibDim> m_pDimPage;
  std::unique_ptr<CDlgLibInstance> m_pInstancePage;
  std::unique_ptr<CDlgUserLibCutQuilt> m_pCutQuiltPage;
  std::unique_ptr<CDlgUserLibDefineHelp> m_pHelpPage;
  OkCancelBitmaps bitmaps_;
};
