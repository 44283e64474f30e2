// The viewer of the operating instructions: the text file HelpFilePath names, shown line
// by line in a text box. The file is only read; what is typed into the box is not saved.
#pragma once

#include "common/custom_button.h"
#include "mfc/mfc.h"

// Line n (from 1) of a text read by ReadFileAll, without its "^": the whole text when it
// holds no "^"; "" past the last line.
CString GetCaretField(const CString& text, int n);

// What the viewer shows of a help file's text (as ReadFileAll gives it): each line followed
// by CR LF.
CString HelpViewerText(const CString& text);

class CDlgOperatingRule : public CDialog {
 public:
  enum { IDD = 2235 };
  explicit CDlgOperatingRule(CWnd* parent = nullptr);

  CEdit m_editText;
  CCustomButton m_buttonClose;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()
};
