// The definer's dimension page, "元件尺寸": the dimensions that change from instance to
// instance (the upper list) and those the operator may edit at placement (the lower list,
// when "尺寸可编辑" is ticked). The designer shows the dimensions of the part, or of a member
// picked in an assembly, by their symbols and picks them one by one; each row keeps the path
// of the member shown last.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kLibraryRelationDrivenMessage;  // "您所选择的尺寸为关系驱动，请重选"

class CDlgUserLibDim : public CDialog {
 public:
  enum { IDD = 2348 };
  explicit CDlgUserLibDim(CWnd* parent = nullptr);

  bool m_bAssembly = false;  // the current model was an assembly when the page opened
  CString m_strDimSymbol;    // path text of the member shown last ("0": the model itself)
  CListCtrl m_lstDims;       // 3081: DimSymbol, DimName, DimPrompting
  CString m_strDimPrompt;    // 3085
  CListCtrl m_lstEditDims;   // 3105
  CButton m_chkEditable;     // 3106

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedAddDim();
  afx_msg void OnBnClickedRemoveDim();
  afx_msg void OnBnClickedShowDims();
  DECLARE_MESSAGE_MAP()

 private:
  PlusMinusBitmaps bitmaps_;
};
