// The cavity pocket dialog ("型腔切口参数"): the pockets cut into the A and B plates for the
// workpiece: their extent from the mold centre on the datum side (X1, Y1) and the other side
// (X2, Y2), the clearances on the other sides (δX, δY), the depths in the A and B plates (TA,
// TB), whether each plate is pocketed, and each pocket's corner relief (none, lug, radius;
// MoldBaseDialogState's PocketCornerStyleA/B) with its radius (PocketCornerRadiusA/B, one of
// the template's entries or typed). While the designer types a depth, the dialog shows what
// remains of the plate under its pocket (the B side through the stripper plate where the
// stripper plate lies between the A and B plates). OK writes everything as typed; Cancel
// writes nothing.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

constexpr int kPocketEdit = 3120;  // X1, X2, Y1, Y2, δX, δY, TA, TB: 3120 to 3127
constexpr int kPocketDepthAEdit = 3126;
constexpr int kPocketDepthBEdit = 3127;
constexpr int kPocketACheck = 3128;
constexpr int kPocketBCheck = 3129;
constexpr int kReliefARadio = 3130;  // none, lug, radius: 3130 to 3132
constexpr int kReliefBRadio = 3136;  // 3136 to 3138
constexpr int kReliefRadiusACombo = 3134;
constexpr int kReliefRadiusBCombo = 3135;
constexpr int kPocketBottomAText = 3139;
constexpr int kPocketBottomBText = 3140;
constexpr int kPocketPreviewFrame = 3141;
constexpr UINT kPocketPreview = 2161;              // A and B plates only
constexpr UINT kPocketWithStripperPreview = 2162;  // a stripper plate between them

// Whether the B-side depth reaches through a stripper plate: STR_PLT "YES" and a gate type
// other than "简化型细水口".
bool PocketThroughStripperPlate();
// "A板框底厚度: " + FormatNumber(THICKNESS_A - TA, 2) + " mm"; "B板框底厚度: " +
// FormatNumber(THICKNESS_B (+ THICKNESS_STR through a stripper plate) - TB, 2) + " mm".
CString PocketBottomTextA(const CString& depthA);
CString PocketBottomTextB(const CString& depthB);

class CDlgCavityPocket : public CDialog {
 public:
  enum { IDD = 2160 };
  explicit CDlgCavityPocket(CWnd* parent = nullptr);
  ~CDlgCavityPocket() override;

  CString m_strPocket[8];  // X1, X2, Y1, Y2, δX, δY, TA, TB
  CString m_strRadiusA, m_strRadiusB;
  CString m_strBottomA, m_strBottomB;
  int m_nStyleA = 0, m_nStyleB = 0;
  CButton m_chkPocketA, m_chkPocketB;
  CEdit m_editDepthA, m_editDepthB;
  CStatic m_picPreview;
  CBitmap m_bmpPreview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint();
  afx_msg void OnEnChangeDepthA();
  afx_msg void OnEnChangeDepthB();
  afx_msg void OnBnClickedNoReliefA() { m_nStyleA = 0; }
  afx_msg void OnBnClickedLugReliefA() { m_nStyleA = 1; }
  afx_msg void OnBnClickedRadiusReliefA() { m_nStyleA = 2; }
  afx_msg void OnBnClickedNoReliefB() { m_nStyleB = 0; }
  afx_msg void OnBnClickedLugReliefB() { m_nStyleB = 1; }
  afx_msg void OnBnClickedRadiusReliefB() { m_nStyleB = 2; }

  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
