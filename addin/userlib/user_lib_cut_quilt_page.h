// The definer's cut-quilt page, "剪切面组": the named features that begin the component's
// cutting quilts, each with the path of the member that holds it.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kLibraryUnnamedFeatureMessage;  // "您所选择的特征还没命名。"

class CDlgUserLibCutQuilt : public CDialog {
 public:
  enum { IDD = 2354 };
  explicit CDlgUserLibCutQuilt(CWnd* parent = nullptr);

  CListCtrl m_lstQuilts;  // 3097: CutQuiltSymbol, CutQuiltFeatureName

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedAddQuilt();
  afx_msg void OnBnClickedRemoveQuilt();
  DECLARE_MESSAGE_MAP()

 private:
  PlusMinusBitmaps bitmaps_;
};
