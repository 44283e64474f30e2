// The ejector plate dialog ("顶针底板参数", ejector_plates_dialog.h): its thickness
// (THICKNESS_EP, default line 3) and its stop pins: whether it has them (STOP_PIN, written by
// its radios at once and put back by Cancel) and their thickness (THICKNESS_STOPPIN, by OK).
#pragma once

#include "moldbase/accessories/ejector_plates_dialog.h"

constexpr int kWithStopPinsRadio = 2107;
constexpr int kWithoutStopPinsRadio = 2108;
constexpr int kStopPinThicknessEdit = 2109;

class CDlgEjectorPlate : public CEjectorPlatesDialog {
 public:
  enum { IDD = 2094 };
  explicit CDlgEjectorPlate(CWnd* parent = nullptr);

  CString m_strStopPinThickness;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void RestoreOwnSwitch() override { MoldBaseRecord.STOP_PIN = stopPinAtOpening_; }
  afx_msg void OnBnClickedStopPinsYes();
  afx_msg void OnBnClickedStopPinsNo();

  DECLARE_MESSAGE_MAP()

 private:
  CString stopPinAtOpening_;
};

void ShowEjectorPlateDialog();
