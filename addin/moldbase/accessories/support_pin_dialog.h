// The support pin dialog ("大拉杆参数") of the pin-point gate mold bases ("细水口",
// "简化型细水口"; any other gate type is refused before the dialog shows): the support pins'
// diameter and length from the guide supplier's lists, the positions of pins 1 to 4, the
// strokes S1 (STROKE_A) and S2 (STROKE_RSP), the bush offset E (SPINBUSH_OFFSET, pin-point
// gate only), the puller-bolt hole depth F (SPHOLEDP) and the protecting length l (SP_L,
// simplified pin-point gate only). The dialog keeps what depends on each other in step: a
// length gives S1 (the pin-point gate's stroke rule), S1, S2, E or l give the length
// (plate_lengths.h), S1 and F give the length of shoulder bolt A, and the sag of the pins'
// front ends is shown. Each rule is applied by the handler as one explicit step, with the
// result the chain of notifications of typing would give: a length that changes refreshes the
// sag and, for the pin-point gate, the stroke S1 again (the same number, written whole);
// nothing runs twice. Nothing reaches the record before OK; Cancel leaves it as it was.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/preview_picture.h"

constexpr int kSupportPinDiameterList = 3400;
constexpr int kSupportPinDiameterEdit = 3401;
constexpr int kSupportPinLengthList = 3402;
constexpr int kSupportPinLengthEdit = 3403;
constexpr int kSupportPinXEdit = 3404;  // X1 to X4: 3404 to 3407
constexpr int kSupportPinYEdit = 3408;  // Y1 to Y4: 3408 to 3411
constexpr int kStrokeAEdit = 3412;      // S1
constexpr int kStrokeRspEdit = 3413;    // S2
constexpr int kBushOffsetLabel = 3414;  // "E", pin-point gate only
constexpr int kBushOffsetEdit = 3415;
constexpr int kHoleDepthEdit = 3416;       // F
constexpr int kProtectLengthLabel = 3417;  // "l", simplified pin-point gate only
constexpr int kProtectLengthEdit = 3418;
constexpr int kSupportPinCoupleCheck = 3419;
constexpr int kShoulderBoltLengthText = 3420;  // after "小拉杆长度："
constexpr int kDeflectionText = 3421;          // after "大拉杆前端变形量:"
constexpr int kSupportPinPreviewFrame = 3422;

extern const char* const kNoSupportPinsMessage;  // "当前的模架型式不需定义大拉杆参数。"

// The four pictures from 2145: the pin-point gate (+ 0) or the simplified one (+ 2), with
// coaxial (+ 0) or independent (+ 1) shoulder bolts.
constexpr UINT kSupportPinPreviewFirst = 2145;
UINT SupportPinPreview();

class CDlgSupportPin : public CDialog {
 public:
  enum { IDD = 2144 };
  explicit CDlgSupportPin(CWnd* parent = nullptr);
  ~CDlgSupportPin() override;

  CString m_strDiameter, m_strLength, m_strStrokeA, m_strStrokeRsp, m_strBushOffset, m_strHoleDepth,
      m_strProtectLength, m_strBoltLength, m_strBoltLengthText, m_strDeflection;
  CString m_strX[4], m_strY[4];
  CListBox m_listDiameter, m_listLength;
  CEdit m_editLength, m_editBushOffset, m_editProtectLength;
  CButton m_chkCouple;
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
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  afx_msg void OnKillfocusS1();
  afx_msg void OnKillfocusS2();
  afx_msg void OnChangeE();
  afx_msg void OnChangeL();
  afx_msg void OnKillfocusF();
  DECLARE_MESSAGE_MAP()

 private:
  CString SeriesPath(const char* name) const;
  void ShowDeflection();
  // The stroke rule (pin-point gate): S1 from the length.
  void StrokeFromLength();
  // The length rule: the length from S1, S2, E or l; a length that changes goes on as the
  // typed one does (LengthChanged).
  void LengthFromStrokes();
  // What a new length brings: the sag and, for the pin-point gate, S1.
  void LengthChanged();
  void BoltFromStrokeAndDepth();

  bool busy_ = false;  // a rule is being applied: the edits it writes start nothing more
  OkCancelBitmaps bitmaps_;
};
