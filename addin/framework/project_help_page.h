// The parameter settings page of the project definition (the tab "参数设置"): the part
// parameters of the parameter settings file as a table of names and values, the values
// edited in place, and the button "设置" that writes the table back to the file.
#pragma once

#include "common/grid_list.h"
#include "mfc/mfc.h"

// Message-area texts of the writer.
extern const char* const kParameterSavedMessage;
extern const char* const kParameterNotSavedMessage;
// The message box that refuses a table the file cannot hold; the row's problem follows it.
extern const char* const kParameterNotSavableMessage;

class CDlgProjectHelp : public CDialog {
 public:
  enum { IDD = 2334 };
  explicit CDlgProjectHelp(CWnd* parent = nullptr);

  CGridList m_listParams;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedSet();
  DECLARE_MESSAGE_MAP()
};
