// Parts of the mold sorted into an insert assembly of the project (cavity, core, slider or
// lifter inserts) or the reference part: listed by picking or by a keyword of their names,
// then assembled into the target at the default position or by a coordinate system copied
// into each part. The parts stay where they are; the target gets another occurrence.
#pragma once

#include "common/custom_button.h"
#include "bom/mold_tool_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

// The mold's assembly whose parts are classified (picked paths start there).
extern ProMdl InsertClassifyAssembly;

// The insert keyword file: field 1 of lines 1 to 4, the cavity, core, slider and lifter
// insert keywords.
extern const char* const kInsertKeywordFile;

class CDlgInsertClassify : public CMoldToolDialog {
 public:
  enum { IDD = 2302 };
  explicit CDlgInsertClassify(CWnd* parent = nullptr);
  ~CDlgInsertClassify() override;

  CString m_strTargetName;  // the target assembly's file name
  CString m_strCavityKey, m_strCoreKey, m_strSliderKey, m_strLifterKey;
  int m_nSelected = -1;
  bool m_bDefaultPlacement = true;
  bool m_bReferencePart = false;
  CListBox m_listParts;     // 2958: "<model name>.prt" per entry
  CString m_strKeyword;     // 2987
  CButton m_chkKeyword;     // 2986
  CCustomButton m_btnAdd, m_btnRemove;  // 2963, 2964
  CListBox m_listPaths;     // 3120 (hidden): the component path text of each entry

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCavityInsert();
  afx_msg void OnBnClickedCoreInsert();
  afx_msg void OnBnClickedSliderInsert();
  afx_msg void OnBnClickedLifterInsert();
  afx_msg void OnBnClickedReferencePart();
  afx_msg void OnBnClickedDefaultAssembly();
  afx_msg void OnBnClickedCsysAssembly();
  afx_msg void OnBnClickedByKeyword();
  afx_msg void OnLbnSelchangePartList();
  afx_msg void OnBnClickedAdd();
  afx_msg void OnBnClickedRemove();
  DECLARE_MESSAGE_MAP()

 private:
  void ChooseTarget(const char* suffix, const CString& keyword);
  // The target's own coordinate system (feature 1 of the reference part, else 7) as a
  // selection in the target; false when it has none.
  bool TargetCsys(ProMdl target, ProSelection* csys);
  // Assembles one entry; false (said) when the command must stop there.
  bool AssembleEntry(int index, ProMdl target, ProSelection picked_csys, ProSelection target_csys);

  OkCancelBitmaps bitmaps_;
};
