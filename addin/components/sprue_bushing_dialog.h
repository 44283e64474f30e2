// The sprue bushing of a built mold base ("<prefix>_sprue_bush.prt" in
// "<prefix>_sprue_sys.asm"): the dialog opens with the bushing's values, lets the designer
// choose a supplier, a type (A, B or C) and a diameter whose spec file fills most of them
// (components/sprue_bushing_spec.h), and edit each by hand. OK writes them back to the
// bushing, sizes the bushing's screw (its size and length LL), brings the anti-rotation pin
// "<prefix>_dowel_pin5x12" into the session when it is asked for, and regenerates the sprue
// system and the cavity; nothing is saved or created. Modal, run by its command.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "components/sprue_bushing_spec.h"
#include "mfc/mfc.h"

class CDlgSprueBushing : public CDialog {
 public:
  enum { IDD = 2177 };
  explicit CDlgSprueBushing(CWnd* parent = nullptr);

  CBitmap m_bmpPreview;
  CImageList m_imageList;
  CString m_strTypeLetter, m_strTenthD0;
  CString m_strD, m_strBigD, m_strL, m_strH, m_strSR, m_strT, m_strA, m_strD1, m_strE, m_strBeta, m_strBigD1,
      m_strH1, m_strP, m_strF, m_strN, m_strM, m_strR, m_strPin;
  CString m_strTypeText, m_strDiameter, m_strSupplier;

  CListCtrl m_listType;
  CTreeCtrl m_treeDiameter, m_treeSupplier;
  CStatic m_stcPreview;

  int ReadSprueBushingData();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPaint();
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnNMClickTypeList(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedSupplierTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedDiameterTree(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Stop();
  // The member a bushing symbol's value shows in.
  CString* FieldOfSymbol(const CString& symbol);
  // The letter's preview and the fields its type shows; another letter shows every field.
  void ApplyTypeLayout(const CString& letter);
  void FillDiameters();
  CString ProjectName(const char* ending) const;

  OkCancelBitmaps ok_cancel_;
};
