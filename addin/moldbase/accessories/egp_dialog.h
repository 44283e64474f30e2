// The ejector guide pin dialogs. CDlgEGP ("中托边参数"): whether the mold base has ejector
// guide pins (EGP, with the return pins' clearance CLEARANCE_RP "0" without them), their
// supplier (LKM or HASCO), diameter, length, quantity (2, 4 or 6) and the positions of pins 1
// to 4 (1 top right, 2 top left, 3 bottom left, 4 bottom right: distances from the centre
// lines). A diameter loads its catalogue values at once, sets the step length EGP_S2 for the
// bottom clamp plate and proposes the standard length the plates need; "6支" opens CDlgEGP6
// ("中托边位置(5-6支)") for pins 5 and 6, whose OK writes them and the side-change flags at
// once. The quantity, EGP, CLEARANCE_RP and EGP_S2 are written by their handlers and put back
// by Cancel, and so are the catalogue values a diameter loaded, so that a cancelled dialog
// leaves no catalogue of a diameter the record does not name; the positions come back through
// the definition dialog's snapshot.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/preview_picture.h"
#include "moldbase/record/component_catalogue.h"

constexpr int kEgpSupplierList = 3250;
constexpr int kEgpSupplierEdit = 3251;
constexpr int kEgpDiameterList = 3252;
constexpr int kEgpDiameterEdit = 3253;
constexpr int kEgpLengthList = 3254;
constexpr int kEgpLengthEdit = 3255;
constexpr int kWithEgpRadio = 3256;     // "有中托边"
constexpr int kWithoutEgpRadio = 3257;  // "无中托边"
constexpr int kEgpQuantityRadio = 3258; // "2支", "4支", "6支": 3258 to 3260
constexpr int kEgpXEdit = 3261;         // X1 to X4: 3261 to 3264
constexpr int kEgpYEdit = 3265;         // Y1 to Y4: 3265 to 3268
constexpr int kEgpCoupleCheck = 3269;
constexpr int kEgpReachText = 3270;     // "配合长度L1:"
constexpr int kEgpPreviewFrame = 3271;
constexpr int kEgp6XEdit = 3280;        // X5, Y5, X6, Y6: 3280 to 3283
constexpr int kEgp6PreviewFrame = 3284;

// The twelve pictures, from 2115: by quantity (2, 4, 6: + 0, 4, 8), crosswise space blocks
// (+ 2) and a supplier other than HASCO (+ 1). 0 for any other quantity text.
constexpr UINT kEgpPreviewFirst = 2115;
UINT EgpPreview(const CString& quantity, const CString& supplier);
// Pins 5 and 6: 2128 lengthwise, 2129 crosswise.
constexpr UINT kEgp6PreviewLengthwise = 2128;
constexpr UINT kEgp6PreviewCrosswise = 2129;

class CDlgEGP : public CDialog {
 public:
  enum { IDD = 2114 };
  explicit CDlgEGP(CWnd* parent = nullptr);
  ~CDlgEGP() override;

  CString m_strSupplier, m_strDiameter, m_strLength, m_strReach;
  CString m_strX[4], m_strY[4];
  CListBox m_listSupplier, m_listDiameter, m_listLength;
  CButton m_chkCouple;
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  afx_msg void OnSelchangeSupplierList();
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnSelchangeLengthList();
  afx_msg void OnBnClickedWithEgp();
  afx_msg void OnBnClickedWithoutEgp();
  afx_msg void OnBnClickedQty2();
  afx_msg void OnBnClickedQty4();
  afx_msg void OnBnClickedQty6();
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CString SeriesPath(const CString& key, const char* name) const;
  // "配合长度L1:" and what the pin reaches beyond the space block and the bottom clamp plate.
  CString ReachText() const;
  // The picture of QTY_EGP, SBLAYOUT and the dialog's supplier.
  void ShowPreview(bool drawNow);

  CString quantityAtOpening_, egpAtOpening_, clearanceAtOpening_, stepAtOpening_;
  ComponentCatalogueDataType catalogueAtOpening_;
  bool coupling_ = false;
  OkCancelBitmaps bitmaps_;
};

class CDlgEGP6 : public CDialog {
 public:
  enum { IDD = 2127 };
  explicit CDlgEGP6(CWnd* parent = nullptr);
  ~CDlgEGP6() override;

  CString m_strPosition[4];  // X5, Y5, X6, Y6
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
