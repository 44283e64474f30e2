// The screws of a taper pin: the modal dialog that the interlock placement opens for the
// first taper pin of a tapered-lock dialog's opening. It shows the base lengths L1 (fixed
// side) and L2 (moving side) less the head depths Dp1 and Dp2, offers the standard lengths
// of the screws' diameter ("component_info\screw\<diameter>ScrewLSeries.txt") for each side,
// warns when a picked length is shorter than its base length or reaches into the pin, and
// on OK hands both lengths and depths to the interlock values (InterlockValues), which
// mark the screws chosen; Cancel leaves them not chosen.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

extern const char* const kScrewTooLongMessage;   // "你选择的螺丝长度太长将与定位柱相干涉，请确认"
extern const char* const kScrewTooShortMessage;  // "你选择的螺丝长度太短，请确认"
extern const char* const kChooseScrewLengthMessage;  // "请选择螺丝的长度"

// The warning of a picked length against a base length, the reach beyond it and the depth
// (texts read as atof reads them): too short below base - depth, too long above base +
// reach - depth; null between them, both ends included.
const char* TaperPinScrewWarning(const CString& length, const CString& base, const CString& reach,
                                 const CString& depth);

class CDlgTaperPinScrew : public CDialog {
 public:
  enum { IDD = 2314 };
  explicit CDlgTaperPinScrew(CWnd* parent = nullptr);

  CString m_strFixedSideDepth, m_strMovingSideDepth;    // Dp1, Dp2 (edits 2979, 2980)
  CString m_strFixedSideLength, m_strMovingSideLength;  // L1 - Dp1 and L2 - Dp2 with " mm"
  CString m_strScrewDiameter;                           // "螺丝直径: M" + the diameter
  CString m_strFixedSideScrewLength, m_strMovingSideScrewLength;  // edits 2984, 2985

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeFixedSideList();
  afx_msg void OnSelchangeMovingSideList();
  afx_msg void OnEnChangeFixedSideDepth();
  afx_msg void OnEnChangeMovingSideDepth();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox m_listFixedSide, m_listMovingSide;
  CStatic m_stcPreview;
  CBitmap m_bmpPreview;
  OkCancelBitmaps buttons_;
};
