// One guide rail of a slider design: the modal sub-dialog that edits the left rail
// (GuideRailSide 1) or the right one (0). It offers the rail catalogue
// "component_info\slider\guide_rail\" in two levels, the section series (a folder per width
// and height, "2012") and the lengths of a section (a file per length, "100.txt"), fills the
// rail values from the chosen file, and on OK writes the 27 values into that side of the
// accessory record; the other side is never touched. "保存当前规格" saves the values shown as
// the catalogue file of their width, height and length (whole numbers, digits only). The
// caption text, left or right, is painted into the frame.
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

// The rail's preview: left "直身" 2248, left "T脚" 2249, right "直身" 2250, right "T脚" 2251.
UINT RailPreviewBitmap(bool left, const CString& shown_type);
// The painted caption of a side.
const char* RailCaption(bool left);

class CDlgGuideRail : public CDialog {
 public:
  enum { IDD = 2247 };
  explicit CDlgGuideRail(CWnd* parent = nullptr);

  CString m_strW, m_strH, m_strL, m_strType, m_strFront, m_strBack, m_strR1, m_strR2, m_strK;
  CString m_strN, m_strM, m_strL1, m_strA1, m_strA2, m_strA3, m_strB1, m_strB2, m_strB3;
  CString m_strDowel, m_strD, m_strL2, m_strE1, m_strE2, m_strF1, m_strF2, m_strDrawing, m_strH1;
  CString m_strSection;  // shown: the chosen section series
  CString m_strLength;   // shown: the chosen length
  CBitmap m_bmpPreview;

  // Fills the values shown from a rail spec file's text (as ReadFileAll gives it). False,
  // changing nothing, for an empty text.
  bool ReadSpecText(const CString& text);
  // Writes the rail spec file of the values shown (16 lines).
  bool WriteSpecFile(const CString& path);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnTvnSelchangedSectionTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTvnSelchangedLengthTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnCbnSelchangeRailType();
  afx_msg void OnBnClickedSaveSpec();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  bool Left() const;
  void FillSections();
  void FillLengths();
  void LoadPreview();

  CTreeCtrl m_treeSections, m_treeLengths;
  CStatic m_stcPreview;
  CComboBox m_comboType;
  CCustomButton m_btnSave;
  OkCancelBitmaps buttons_;
  // The section folder's name on disk (the tree shows "_" as ".").
  CString section_folder_;
  bool filling_ = false;
};
