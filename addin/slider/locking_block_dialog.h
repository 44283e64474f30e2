// The locking block of a slider design: the modal sub-dialog in which the designer clicks
// one of ten block types A to J in an icon list, then a width of the type's catalogue
// ("component_info\slider\locking_block\Type_<X>\<W>.txt"); the block values are filled
// from the chosen file and, on OK, written into the accessory record. A type click writes
// LB_TYPE at once (the OK is refused until a width is chosen after it); Cancel puts back
// the type of its opening, since the build makes the block of LB_TYPE. "保存当前规格" saves
// the values shown as the catalogue file of the type and width (digits only).
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kChooseWidthMessage;  // "请选择宽度系列"

// A type code "1" to "10": its list item and name ("A型"), folder ("Type_A"), preview
// bitmap and list icon. False for another text.
struct LockBlockType {
  const char* name;
  const char* folder;
  UINT preview;
  UINT icon;
};
bool LockBlockTypeOf(const CString& code, LockBlockType* type);

class CDlgLockingBlock : public CDialog {
 public:
  enum { IDD = 2253 };
  explicit CDlgLockingBlock(CWnd* parent = nullptr);

  CString m_strL, m_strW, m_strH1, m_strH2, m_strA, m_strB, m_strW1, m_strE, m_strN, m_strM;
  CString m_strAlpha, m_strBeta, m_strF, m_strJ, m_strK, m_strC1, m_strC2, m_strC3, m_strC4;
  CString m_strWidth;     // shown: the chosen width
  CString m_strTypeName;  // shown: "A型" ...
  CString m_strTypeFolder;
  CString m_strTypeAtOpen;
  bool m_bWidthRequired = false;
  CBitmap m_bmpPreview;

  // Reads the width file of the type into the values (W, W1, H1, H2, a, b, E, M, F, J, K).
  void ReadSpecFile();
  // The same values from a width file's text (as ReadFileAll gives it). False, changing
  // nothing, for an empty text.
  bool ReadSpecText(const CString& text);
  // Writes the locking block spec file of the values shown (12 lines).
  bool WriteSpecFile(const CString& path);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnNMClickTypeList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTvnSelchangedWidthTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedSaveSpec();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CString TypeFolderPath() const;
  void FillWidths();

  CListCtrl m_listTypes;
  CImageList m_imageList;
  CTreeCtrl m_treeWidths;
  CStatic m_stcPreview;
  CCustomButton m_btnSave;
  OkCancelBitmaps buttons_;
  CString width_file_;  // the chosen width's file name on disk
  bool filling_ = false;
};
