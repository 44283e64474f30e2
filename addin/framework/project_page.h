// The project page of the project definition (the tab "项目定义"): project name, part
// prefix, designer and customer, and for a new project whether it starts from the parting
// template and with which cavity layout.
#pragma once

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

class CDlgProject : public CDialog {
 public:
  enum { IDD = 5 };
  explicit CDlgProject(CWnd* parent = nullptr);

  CString m_strProjectName;
  CString m_strPartPrefix;
  CString m_strDesigner;
  CString m_strCustomer;
  CListBox m_listCustomer;
  CButton m_checkLoadTemplate;
  CStatic m_labelCavityCount;
  CButton m_radioOneByN;
  CButton m_radioOneByOne;
  // The cavity layout chosen: true = "1x1 or 1+1", false = "1xn".
  bool m_bSingleCavityLayout = true;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnLbnSelchangeCustomerList();
  afx_msg void OnBnClickedLoadTemplate();
  afx_msg void OnBnClickedCavityLayout(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // Brings the project settings up to date from the models when a project is edited;
  // false when there is no project to be found (no current assembly, no part prefix).
  bool ReadEditedProject();
  void ShowLayoutChoice(bool show);
  void CheckLayout(bool singleCavity);
};
