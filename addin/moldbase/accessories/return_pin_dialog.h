// The return pin dialogs. CDlgReturnPin ("回针参数"): the diameter of return pins 1 to 4
// (from the guide supplier's list), the quantity (4 or 6, QTY_RP written at once and put back
// by Cancel), the positions of pins 1 to 4 (distances from the centre lines), the clearance δ
// of the pin holes (CLEARANCE_RP), the clearance T under the pin's shoulder (RP_T) and the
// short length E (SHORT_RP). Choosing a diameter, any diameter, lays the four pins out anew
// between the space blocks from the component parameter file's insets. "6支" opens
// CDlgReturnPin5_6 ("回针参数 (5-6支)") for pins 5 and 6, whose OK writes their diameter,
// positions and side-change flags at once. On OK a new diameter reloads the return pins'
// catalogue, their screws' values and the screws' standard length.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/preview_picture.h"

constexpr int kReturnPinDiameterList = 3300;
constexpr int kReturnPinDiameterEdit = 3301;
constexpr int kReturnPinQuantity4Radio = 3302;  // "4支"
constexpr int kReturnPinQuantity6Radio = 3303;  // "6支"
constexpr int kReturnPinXEdit = 3304;           // X1 to X4: 3304 to 3307
constexpr int kReturnPinYEdit = 3308;           // Y1 to Y4: 3308 to 3311
constexpr int kReturnPinClearanceEdit = 3312;   // δ
constexpr int kReturnPinShoulderEdit = 3313;    // T
constexpr int kReturnPinShortEdit = 3314;       // E
constexpr int kReturnPinCoupleCheck = 3315;
constexpr int kReturnPinPreviewFrame = 3316;
constexpr int kReturnPin56DiameterList = 3320;
constexpr int kReturnPin56DiameterEdit = 3321;
constexpr int kReturnPin56Edit = 3322;  // X5, Y5, X6, Y6: 3322 to 3325
constexpr int kReturnPin56PreviewFrame = 3326;

// The four pictures from 2131: a pin screwed into the stripper plate (+ 0) or a plain pin
// (+ 2), the plan upright (+ 0) or turned with crosswise space blocks (+ 1).
constexpr UINT kReturnPinPreviewFirst = 2131;
UINT ReturnPinPreview();
// Pins 5 and 6: 2136 upright, 2137 turned.
constexpr UINT kReturnPin56PreviewFirst = 2136;

class CDlgReturnPin : public CDialog {
 public:
  enum { IDD = 2130 };
  explicit CDlgReturnPin(CWnd* parent = nullptr);
  ~CDlgReturnPin() override;

  CString m_strDiameter, m_strClearance, m_strShoulder, m_strShort;
  CString m_strX[4], m_strY[4];
  CListBox m_listDiameter;
  CButton m_chkCouple;
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnBnClickedQty4();
  afx_msg void OnBnClickedQty6();
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CString quantityAtOpening_;
  bool coupling_ = false;
  OkCancelBitmaps bitmaps_;
};

class CDlgReturnPin5_6 : public CDialog {
 public:
  enum { IDD = 2135 };
  explicit CDlgReturnPin5_6(CWnd* parent = nullptr);
  ~CDlgReturnPin5_6() override;

  CString m_strDiameter;
  CString m_strPosition[4];  // X5, Y5, X6, Y6
  CListBox m_listDiameter;
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  afx_msg void OnSelchangeDiameterList();
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
