// The bill of materials of the current assembly: one row per part model (first place in the
// tree, depth first) with its model name and seven BOM values; a click on a row edits that
// part in the BOM setup dialog and lists again.
#pragma once

#include <vector>

#include "common/custom_button.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The assembly the list shows; every refill lists it, whatever model is current by then.
extern ProMdl BomListAssembly;

// A row of the list: the part model, its name and the values of columns 1 to 7.
struct BomListRow {
  ProMdl part = nullptr;
  CString name;
  CString values[7];  // PART_NAME ORD_NUMBER MATERIAL SUPPLIER COMMENT BUY DRW
};
// The rows of an assembly's bill of materials: every part below its active components, once,
// at its first place in depth-first order, without the parts whose BUY is "no" or "mb".
std::vector<BomListRow> CollectBomRows(ProSolid assembly);

class CDlgBOMList : public CDialog {
 public:
  enum { IDD = 2230 };
  explicit CDlgBOMList(CWnd* parent = nullptr);
  ~CDlgBOMList() override;

  CListCtrl m_listBom;       // 2623
  CCustomButton m_btnClose;  // 1

  void FillList();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnClickBomList(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
