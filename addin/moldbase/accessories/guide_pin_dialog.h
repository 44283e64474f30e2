// The guide pin and bush dialog ("导柱导套参数"): the four guide pins of the mold base and
// their bushes. The diameter comes from the guide supplier's list (GPSUPPLIER); choosing one
// proposes the catalogue's positions, the step length S (GPIN_S2) and the bush length for the
// plate the bush sits in. The pin length L and bush length l come from the diameter's series
// or are typed; the side the pins stand on (GPINLOCATION) and the bush type (GBUSHTYPE) are
// written into the record at once, with GPIN_S2, and Cancel puts those three back; the rest
// reaches the record on OK, which with a new diameter reloads the guide pin catalogue and
// derives the centre sleeves. The static L1 shows how far a pin reaches past the plates that
// hold it. "热流道安装导柱" (hot-runner guide pins, for the gate type "热流道" only) enables
// "导柱参数", which opens the hot-runner guide pin dialog.
//
// The pins are numbered 1 top right, 2 top left, 3 bottom left, 4 bottom right; their
// positions are distances from the centre lines. While "坐标值同时改变" is ticked, a typed X
// goes to all four X, and a typed Y to the other pins, the fourth 2 mm nearer the centre
// (not for HASCO).
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/preview_picture.h"

constexpr int kGuidePinDiameterList = 3200;
constexpr int kGuidePinDiameterEdit = 3201;
constexpr int kGuidePinLengthList = 3202;
constexpr int kGuidePinLengthEdit = 3203;
constexpr int kGuideBushLengthList = 3204;
constexpr int kGuideBushLengthEdit = 3205;
constexpr int kGuidePinCavitySideRadio = 3206;  // "导柱在定模"
constexpr int kGuidePinCoreSideRadio = 3207;    // "导柱在动模"
constexpr int kShoulderedBushRadio = 3208;      // "有托导套"
constexpr int kStraightBushRadio = 3209;        // "直身导套"
constexpr int kGuidePinXEdit = 3210;            // X1 to X4: 3210 to 3213
constexpr int kGuidePinYEdit = 3214;            // Y1 to Y4: 3214 to 3217
constexpr int kGuidePinStepLabel = 3218;        // "S", HASCO only
constexpr int kGuidePinStepEdit = 3219;
constexpr int kGuidePinCoupleCheck = 3220;      // "坐标值同时改变"
constexpr int kPlateAThicknessText = 3221;      // "A板厚度:"
constexpr int kPlateBThicknessText = 3222;      // "B板厚度:"
constexpr int kGuidePinReachText = 3223;        // "L1:"
constexpr int kHotRunnerGuidePinCheck = 3224;   // "热流道安装导柱"
constexpr int kHotRunnerGuidePinButton = 3225;  // "导柱参数"
constexpr int kGuidePinPreviewFrame = 3226;

// The fifteen pictures: HASCO pins on the core side (2099 to 2102: + 1 through a stripper
// plate, + 2 through an opened support plate) and on the cavity side (2103); other suppliers'
// pins on the core side (2104 to 2111: + 1 straight bush, + 2 stripper plate, + 4 opened
// support plate) and on the cavity side (2112 shouldered, 2113 straight).
constexpr UINT kGuidePinPreviewFirst = 2099;
// The picture for the record's supplier, side, bush type and plates.
UINT GuidePinPreview();

class CDlgGuidePinBush : public CDialog {
 public:
  enum { IDD = 2098 };
  explicit CDlgGuidePinBush(CWnd* parent = nullptr);
  ~CDlgGuidePinBush() override;

  CString m_strDiameter, m_strLength, m_strBushLength, m_strStep;
  CString m_strX[4], m_strY[4];
  CString m_strThicknessA, m_strThicknessB, m_strReach;
  CListBox m_listDiameter, m_listLength, m_listBushLength;
  CEdit m_editLength;
  CButton m_chkCouple, m_chkHotRunner, m_btnHotRunner;
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnSelchangeLengthList();
  afx_msg void OnChangeLength();
  afx_msg void OnSelchangeBushLengthList();
  afx_msg void OnBnClickedCavitySide();
  afx_msg void OnBnClickedCoreSide();
  afx_msg void OnBnClickedShoulderedBush();
  afx_msg void OnBnClickedStraightBush();
  afx_msg void OnBnClickedHotRunnerCheck();
  afx_msg void OnBnClickedHotRunnerParams();
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CString SeriesPath(const char* name) const;
  CString BushSeries() const;
  // "L1:" and L + s - the plates holding the pin, for the side in the record.
  CString ReachText(const CString& length, const CString& step) const;
  // GPIN_S2 for a plate: the step series' pick, or the plate "%0.0f"; the S edit of a HASCO
  // pin takes a pick.
  void PickStep(double plate);
  void ProposeBushLength(double required);
  void ShowPreview(bool drawNow) { m_preview.Show(GuidePinPreview(), drawNow); }

  CString sideAtOpening_, bushAtOpening_, stepAtOpening_;
  bool coupling_ = false;
  OkCancelBitmaps bitmaps_;
};
