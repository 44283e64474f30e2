// The user library: the designer chooses a component of the library on the browser page,
// one of its instances on the instance page and the values of its editable dimensions on
// the dimension page; OK places it into the current assembly (library_placement.h).
//
// The dialog opens only on an assembly whose project has a part prefix. Its three pages are
// created with its window and destroyed once with it, however it closes (OK, Cancel, the
// close box).
#pragma once

#include <memory>

#include "common/ok_cancel_bitmaps.h"
#include "userlib/user_lib_comp_page.h"
#include "userlib/tab_pages_dialog.h"
#include "userlib/user_lib_view_page.h"

extern const char* const kLibraryNoPartPrefixMessage;  // "没能找到零件或组件的前缀名"

class CDlgUserLib : public CTabPagesDialog {
 public:
  enum { IDD = 2335 };
  explicit CDlgUserLib(CWnd* parent = nullptr);
  ~CDlgUserLib() override;

  CDlgUserLibView* ViewPage() const { return m_pViewPage.get(); }
  CDlgUserLibComp* CompPage() const { return m_pCompPage.get(); }
  CDlgUserLibEditDim* EditDimPage() const { return m_pEditDimPage.get(); }

  CTabCtrl m_tabPages;
  CButton m_chkCut;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void FreePages() override;
  afx_msg void OnSelchangeTab(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(int index);

  std::unique_ptr<CDlgUserLibView> m_pViewPage;
  std::unique_ptr<CDlgUserLibComp> m_pCompPage;
  std::unique_ptr<CDlgUserLibEditDim> m_pEditDimPage;
  OkCancelBitmaps bitmaps_;
};
