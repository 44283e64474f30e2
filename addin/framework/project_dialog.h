// The project definition, for New ProJect and Edit ProJect: a tab control with the project
// page (CDlgProject) and the parameter settings page (CDlgProjectHelp). Its OK stores the
// project page's values in the project settings and, when a project is edited, writes them
// on the project's mold-base assembly. It renames no model: a prefix typed while a project
// is edited waits in NewPartPrefix for the next mold-base build.
#pragma once

#include <memory>

#include "common/ok_cancel_bitmaps.h"
#include "framework/project_help_page.h"
#include "framework/project_page.h"
#include "mfc/mfc.h"
#include "moldbase/builder/build_names.h"  // kMaxPartPrefixLength: every name the build forms must fit

// Message boxes of the OK button; the dialog stays open after each.
extern const char* const kProjectNameMissingMessage;
extern const char* const kPartPrefixCharactersMessage;
extern const char* const kPartPrefixTooLongMessage;


class CDlgProjectDF : public CDialog {
 public:
  enum { IDD = 2332 };
  explicit CDlgProjectDF(CWnd* parent = nullptr);
  ~CDlgProjectDF() override;

  CDlgProject* ProjectPage() const { return m_pProjectPage.get(); }
  CDlgProjectHelp* ParameterPage() const { return m_pParameterPage.get(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg void OnTcnSelchangeTab(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedOk();
  DECLARE_MESSAGE_MAP()

 private:
  // Where the pages stand: the tab control's client area below the tabs.
  CRect PageRect() const;
  void PlacePage(CDialog* page) const;
  void FreePages();

  std::unique_ptr<CDlgProject> m_pProjectPage;
  std::unique_ptr<CDlgProjectHelp> m_pParameterPage;
  CTabCtrl m_tab;
  OkCancelBitmaps bitmaps_;
};
