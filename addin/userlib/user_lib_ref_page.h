// The definer's first page, "装配参考": the constraints by which a library component will be
// placed. For each the designer chooses the constraint and the kind of reference the operator
// will pick in the target assembly, types the operator's prompt and picks the matching
// reference in the component now. A reference must have a name; the page can give a surface
// one. At most five references.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kLibraryUnnamedReferenceMessage;   // "您所选择的参照面还没命名。"
extern const char* const kLibraryChooseConstraintMessage;   // Add before the constraint and kinds are chosen
extern const char* const kLibraryPathTooDeepMessage;        // a reference more than 9 levels down

class CDlgUserLibDfAsmRef : public CDialog {
 public:
  enum { IDD = 2347 };
  static constexpr int kMaxReferences = 5;
  explicit CDlgUserLibDfAsmRef(CWnd* parent = nullptr);

  CString m_strConstraintType;  // ConstraintType of the chosen constraint
  CString m_strCompRefType;     // the kind of the component's reference
  CString m_strRefKind;         // the kind digit of the reference picked last
  int m_nConstraint = -1;       // the constraint's index, -1 for none
  int m_nAsmRefType = 0;
  CString m_strConstraintItem;  // combo 3073
  CComboBox m_cboConstraint;
  CString m_strAsmRefType;      // combo 3074: the kind the operator picks in the assembly
  CComboBox m_cboAsmRefType;
  CListCtrl m_lstAsmRefs;       // 3075: RefSymbol, RefName, ConstraintType, CompSelType, AsmSelType, SelPrompting
  CString m_strRefName;         // 3079: a name to give a surface
  CString m_strPrompt;          // 3080: the prompt of the next reference

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSelchangeConstraint();
  afx_msg void OnSelchangeAsmRefType();
  afx_msg void OnBnClickedAddRef();
  afx_msg void OnBnClickedReduceRef();
  afx_msg void OnBnClickedSetRefName();
  DECLARE_MESSAGE_MAP()

 private:
  PlusMinusBitmaps bitmaps_;
};
