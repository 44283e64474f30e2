// Quilts of the mold's assembly copied into one of its parts: the designer picks the part,
// lists quilts (picked, or every quilt of the assembly whose name holds a keyword) and OK
// copies each by the system UDF "quilt_copy".
#pragma once

#include "common/custom_button.h"
#include "bom/mold_tool_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

// The mold's assembly whose own quilts are listed and copied.
extern ProMdl QuiltClassifyAssembly;
// The component path of the part that receives the copies, from the window's top model.
extern ProAsmcomppath QuiltCopyTargetPath;

class CDlgQuiltClassify : public CMoldToolDialog {
 public:
  enum { IDD = 2320 };
  explicit CDlgQuiltClassify(CWnd* parent = nullptr);
  ~CDlgQuiltClassify() override;

  int m_nSelected = -1;
  bool m_bPartPicked = false;  // a target part was picked in this run
  CString m_strKeyword;        // 2987
  CButton m_chkKeyword;        // 2991
  CListBox m_listQuilts;       // 2990: quilt names
  CCustomButton m_btnPickPart, m_btnAdd, m_btnRemove;  // 2621, 2992, 2964

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedAdd();
  afx_msg void OnBnClickedRemove();
  afx_msg void OnBnClickedPickPart();
  afx_msg void OnLbnSelchangeQuiltList();
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};

// The names of the first quilts of the assembly's own active features (not those of its
// components) that hold the keyword (compared as it is given), in feature order.
std::vector<CString> QuiltNamesWithKeyword(ProSolid assembly, const CString& keyword);
