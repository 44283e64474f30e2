// The hot-runner guide pin dialog ("热流道安装导柱"), opened from the guide pin dialog's
// "导柱参数": four pins standing in the top clamp plate or in the hot-runner plate and
// reaching down into the A plate. The diameter, pin length and bush length come from the
// guide supplier's lists (or are typed); the mounting plate (HRGPINLOCATION) and the bush
// type (HRGBUSHTYPE) are written at once, with the step HRGPIN_S2 that follows the mounting
// depth, and Cancel puts those three back. OK writes the rest, with a new diameter reloading
// the hot-runner guide pin catalogue; what it writes stays, whatever the guide pin dialog
// does afterwards. The static shows how far a pin reaches into the A plate.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

constexpr int kHotRunnerPinDiameterList = 3230;
constexpr int kHotRunnerPinDiameterEdit = 3231;
constexpr int kHotRunnerPinLengthList = 3232;
constexpr int kHotRunnerPinLengthEdit = 3233;
constexpr int kHotRunnerBushLengthList = 3234;
constexpr int kHotRunnerBushLengthEdit = 3235;
constexpr int kOnTopPlateRadio = 3236;        // "在面板顶"
constexpr int kOnHotRunnerPlateRadio = 3237;  // "在热流道板顶"
constexpr int kHotRunnerShoulderedRadio = 3238;
constexpr int kHotRunnerStraightRadio = 3239;
constexpr int kHotRunnerPinXEdit = 3240;  // X1 to X4: 3240 to 3243
constexpr int kHotRunnerPinYEdit = 3244;  // Y1 to Y4: 3244 to 3247
constexpr int kHotRunnerCoupleCheck = 3248;
constexpr int kHotRunnerReachText = 3249;  // after "导柱伸入A板长度:"

class CDlgHotRunnerGP : public CDialog {
 public:
  enum { IDD = 2097 };
  explicit CDlgHotRunnerGP(CWnd* parent = nullptr);
  ~CDlgHotRunnerGP() override;

  CString m_strDiameter, m_strLength, m_strBushLength, m_strReach;
  CString m_strX[4], m_strY[4];
  CListBox m_listDiameter, m_listLength, m_listBushLength;
  CButton m_chkCouple;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnSelchangeLengthList();
  afx_msg void OnSelchangeBushLengthList();
  afx_msg void OnBnClickedOnTopPlate();
  afx_msg void OnBnClickedOnHotRunnerPlate();
  afx_msg void OnBnClickedShoulderedBush();
  afx_msg void OnBnClickedStraightBush();
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CString SeriesPath(const char* name) const;
  CString BushSeries() const;
  // The depth the pins are mounted at: the top clamp plate and the plate depth, or the plate
  // depth alone on the hot-runner plate.
  double MountingDepth() const;
  // HRGPIN_S2 for a depth: the step series' pick, or the depth "%0.0f".
  void PickStep(double depth);
  CString ReachText() const;

  double plateDepth_ = 0;  // the hot-runner plate with the cavity plates added, fixed at opening
  CString locationAtOpening_, bushAtOpening_, stepAtOpening_;
  bool coupling_ = false;
  OkCancelBitmaps bitmaps_;
};
