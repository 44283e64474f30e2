// The shoulder bolt dialogs of the pin-point gate mold bases ("细水口", "简化型细水口"; any
// other gate type is refused before the dialog shows). CDlgShoulderBolt ("山打螺丝参数"): the
// bolt supplier (the folders of "component_info\shoulder_bolt"), the type ("同轴式": bolts B
// on the axes of bolts A; "独立式": bolts B placed on their own) and the diameter (the
// supplier's catalogue files); the strokes S1 and S2 and the puller-bolt hole depth F, which
// the support pin dialog edits as well; the support pin's length, the length of bolt A and
// the support pins' sag. Written at once: the type and the B positions that follow it, the
// bolt's catalogue values with DIA_SHDBOLT when a diameter is chosen, and LENGTH_SPIN when S1
// or S2 loses the focus. Cancel puts all of these back (the B positions from
// SavedShoulderBoltBPositions, taken when the dialog opened), so that the record never holds a
// diameter of a supplier SHDBOLTSUPPLIER does not name; what a position dialog's OK wrote
// stays. "山打螺丝坐标值" opens CDlgShdBoltLoc1 (coaxial: four X and four Y for A and B alike)
// or CDlgShdBoltLoc2 (independent: A and B apart, the B edits shown only while the runner
// stripper plate stays closed), both captioned "山打螺丝位置参数".
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/preview_picture.h"
#include "moldbase/record/component_catalogue.h"

constexpr int kShoulderBoltDiameterList = 3430;
constexpr int kShoulderBoltDiameterEdit = 3431;
constexpr int kShoulderBoltSupplierCombo = 3432;
constexpr int kShoulderBoltTypeCombo = 3433;
constexpr int kBoltStrokeAEdit = 3434;     // S1
constexpr int kBoltStrokeRspEdit = 3435;   // S2
constexpr int kBoltHoleDepthEdit = 3436;   // F
constexpr int kBoltPositionsButton = 3437;  // "山打螺丝坐标值"
constexpr int kBoltSupportPinLengthText = 3438;  // after "大拉杆长度:"
constexpr int kBoltLengthText = 3439;            // after "山打螺丝长度:"
constexpr int kBoltDeflectionText = 3440;        // after "大拉杆前端变形量："
constexpr int kShoulderBoltPreviewFrame = 3441;
constexpr int kCoaxialXEdit = 3450;  // X1 to X4: 3450 to 3453; Y1 to Y4: 3454 to 3457
constexpr int kCoaxialYEdit = 3454;
constexpr int kCoaxialCoupleCheck = 3458;
constexpr int kCoaxialPreviewFrame = 3459;
constexpr int kBoltAXEdit = 3460;  // AX1-AX4 3460, AY1-AY4 3464, BX1-BX4 3468, BY1-BY4 3472
constexpr int kBoltAYEdit = 3464;
constexpr int kBoltBXEdit = 3468;
constexpr int kBoltBYEdit = 3472;
constexpr int kBoltBLabel = 3476;  // the eight labels of the B edits: 3476 to 3483
constexpr int kIndependentCoupleCheck = 3484;
constexpr int kIndependentPreviewFrame = 3485;

extern const char* const kNoShoulderBoltsMessage;  // "当前的模架型式不需定义山打螺丝参数。"
extern const char* const kCoaxialBolts;            // "同轴式"
extern const char* const kIndependentBolts;        // "独立式"

// The four pictures from 2150: the pin-point gate (+ 0) or the simplified one (+ 2), with
// coaxial (+ 0) or independent (+ 1) bolts; 2155 the coaxial positions, 2157 the independent.
constexpr UINT kShoulderBoltPreviewFirst = 2150;
constexpr UINT kCoaxialPositionsPreview = 2155;
constexpr UINT kIndependentPositionsPreview = 2157;
UINT ShoulderBoltPreview(const CString& type);

// The B bolts' positions when the shoulder bolt dialog last opened (bolt 1 to 4), put back
// by its Cancel, by the choice of independent bolts and by the position dialogs' Cancel.
struct ShoulderBoltBPositions {
  CString x[4];
  CString y[4];
};
extern ShoulderBoltBPositions SavedShoulderBoltBPositions;

class CDlgShoulderBolt : public CDialog {
 public:
  enum { IDD = 2149 };
  explicit CDlgShoulderBolt(CWnd* parent = nullptr);
  ~CDlgShoulderBolt() override;

  CString m_strDiameter, m_strSupplier, m_strType, m_strStrokeA, m_strStrokeRsp, m_strHoleDepth;
  CString m_strBoltLength, m_strSupportPinText, m_strBoltText, m_strDeflection;
  CListBox m_listDiameter;
  CComboBox m_comboSupplier, m_comboType;
  PreviewPicture m_preview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnSelchangeSupplier();
  afx_msg void OnSelchangeBoltType();
  afx_msg void OnBnClickedBoltPositions();
  afx_msg void OnKillfocusS1();
  afx_msg void OnKillfocusS2();
  afx_msg void OnKillfocusF();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowSupportPin();
  void ShowBoltLength();

  CString typeAtOpening_, diameterAtOpening_, supportPinLengthAtOpening_;
  ComponentCatalogueDataType catalogueAtOpening_;
  OkCancelBitmaps bitmaps_;
};

// The position dialogs share their Cancel: A back to the copies of their opening, B back to
// SavedShoulderBoltBPositions.
class CShoulderBoltPositionsDialog : public CDialog {
 public:
  PreviewPicture m_preview;

 protected:
  explicit CShoulderBoltPositionsDialog(UINT idd);
  void OnCancel() override;
  afx_msg void OnPaint() { m_preview.Paint(this); }
  // The A positions into the edits' members and their copies.
  void TakeA(CString (&x)[4], CString (&y)[4]);
  DECLARE_MESSAGE_MAP()

  CString copyX_[4], copyY_[4];
  bool coupling_ = false;
  OkCancelBitmaps bitmaps_;
};

class CDlgShdBoltLoc1 : public CShoulderBoltPositionsDialog {
 public:
  enum { IDD = 2154 };
  explicit CDlgShdBoltLoc1(CWnd* parent = nullptr);

  CString m_strX[4], m_strY[4];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnChangeX(UINT id);
  afx_msg void OnChangeY(UINT id);
  DECLARE_MESSAGE_MAP()
};

class CDlgShdBoltLoc2 : public CShoulderBoltPositionsDialog {
 public:
  enum { IDD = 2156 };
  explicit CDlgShdBoltLoc2(CWnd* parent = nullptr);

  CString m_strAX[4], m_strAY[4], m_strBX[4], m_strBY[4];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnChangePosition(UINT id);
  DECLARE_MESSAGE_MAP()
};
