// A drawing of the current part or assembly made from one of the drawing templates of the
// installation folder ("Template\"), opened in a window of its own.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The template of the sheet chosen last: the installation folder, "Template\", the sheet
// name and ".drw" (the host takes the highest version it keeps). Empty until a sheet is
// chosen, and when the path would not fit the host's path.
extern ProPath DrawingTemplatePath;

// Makes the drawing of a part or assembly, named like it, from the template. The host's
// status: PRO_TK_INVALID_TYPE for a model of another type, nothing made.
ProError CreateDrawingFromTemplate(ProMdl model, const wchar_t* template_path);

// The sheet names of the templates in a folder: each file name up to its first ".drw"
// (letter case aside), once each, in the order the folder lists them.
std::vector<CString> DrawingSheetNames(const CString& folder);

class CDlgCreaceDrawing : public CDialog {
 public:
  enum { IDD = 2301 };
  explicit CDlgCreaceDrawing(CWnd* parent = nullptr);
  ~CDlgCreaceDrawing() override;

  CListBox m_listSheets;  // 3002
  CString m_strSheet;     // 3003

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedOk();
  afx_msg void OnLbnSelchangeSheetList();
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
