// The definer's instance page, "实例": the component's instances, each a name, the name of
// its model and its order number; the cells are edited in place.
#pragma once

#include "common/grid_list.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

class CDlgLibInstance : public CDialog {
 public:
  enum { IDD = 2353 };
  explicit CDlgLibInstance(CWnd* parent = nullptr);

  CGridList m_gridInstances;  // 3086: InstanceName, ModelName, OrderNumber
  CString m_strInstanceName;  // 3087
  CString m_strModelName;     // 3088
  CString m_strOrderNumber;   // 3090

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedAddRow();
  afx_msg void OnBnClickedRemoveRow();
  DECLARE_MESSAGE_MAP()

 private:
  PlusMinusBitmaps bitmaps_;
};
