// The angular pin holder of a slider design: the modal sub-dialog that lists the holder
// specifications of the angular pin diameter (AngularPinDiameter) from
// "component_info\slider\angular_pin_holder\<d>\", fills the holder values from the chosen
// one, and on OK writes the 22 values into the accessory record. A choice writes the
// holder's type and locking-surface switch at once; Cancel puts back the two of its
// opening. "保存当前规格" saves the values shown as the specification "Type_<type>.txt" of
// the diameter; the type must be one of A to D.
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kHolderTypeMessage;  // the holder type is not one of A to D

// The holder's preview of a type letter ("A" 2266 ... "D" 2269; 0 for another text).
UINT HolderPreviewBitmap(const CString& type);
// AddInRootFolder + "component_info\slider\angular_pin_holder\" + the diameter: "" when the
// diameter is not one path component.
CString HolderCatalogueFolder(const CString& diameter);

class CDlgAGPHolder : public CDialog {
 public:
  enum { IDD = 2265 };
  explicit CDlgAGPHolder(CWnd* parent = nullptr);

  CString m_strL, m_strW, m_strH, m_strH1, m_strE, m_strF, m_strN, m_strM;
  CString m_strA1, m_strA2, m_strA3, m_strA4, m_strB1, m_strB2, m_strB3, m_strB4;
  CString m_strC1, m_strC2, m_strC3, m_strC4, m_strAng1, m_strAng2;
  CString m_strSpecName;
  CString m_strTypeAtOpen, m_strTypAtOpen;
  CBitmap m_bmpPreview;

  // Fills the values from a holder spec file's text (as ReadFileAll gives it): the type
  // and the locking-surface switch into the accessory record, the rest into the values
  // shown. False, changing nothing, for an empty text.
  bool ReadSpecText(const CString& text);
  // Writes the holder spec file of the values shown (15 lines).
  bool WriteSpecFile(const CString& path);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedSaveSpec();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadPreview(const CString& type);

  CTreeCtrl m_treeSpecs;
  CStatic m_stcPreview;
  CCustomButton m_btnSave;
  OkCancelBitmaps buttons_;
};
