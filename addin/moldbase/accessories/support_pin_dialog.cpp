/*
 * Edits the support pins of pin-point gate mold bases and keeps pin length, strokes and shoulder
 * bolt length consistent while the designer types. Strokes, bush offset or protect length lead to
 * a pin length, and for the plain pin-point gate a pin length leads back to stroke A. The shared
 * busy_ flag keeps these coupled handlers from setting each other off. All edits stay in members
 * until OnOK stores them, so OnCancel has no record values to restore.
 */
#include "moldbase/accessories/support_pin_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

const char* const kNoSupportPinsMessage = "当前的模架型式不需定义大拉杆参数。";

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
// Matches the plain type only; the simplified one is a different text, so at most one of these two
// tests is true.
bool PinPointGate() { return R().MBTYPE == "细水口"; }
bool SimplifiedGate() { return R().MBTYPE == "简化型细水口"; }

const PinPositionFields kPins{{&MoldBaseRecordType::SPINX1, &MoldBaseRecordType::SPINX2, &MoldBaseRecordType::SPINX3,
                               &MoldBaseRecordType::SPINX4},
                              {&MoldBaseRecordType::SPINY1, &MoldBaseRecordType::SPINY2, &MoldBaseRecordType::SPINY3,
                               &MoldBaseRecordType::SPINY4}};

}  // namespace

// Four consecutive bitmaps: the gate chooses the pair and the bolt type the picture within it. A
// simplified gate with "同轴式" gives first + 2, with another bolt type first + 3.
UINT SupportPinPreview() {
  return kSupportPinPreviewFirst + (SimplifiedGate() ? 2 : 0) + (R().SHDBOLTTYPE == "同轴式" ? 0 : 1);
}

BEGIN_MESSAGE_MAP(CDlgSupportPin, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kSupportPinDiameterList, &CDlgSupportPin::OnSelchangeDiameterList)
  ON_LBN_SELCHANGE(kSupportPinLengthList, &CDlgSupportPin::OnSelchangeLengthList)
  ON_EN_CHANGE(kSupportPinLengthEdit, &CDlgSupportPin::OnChangeLength)
  ON_CONTROL_RANGE(EN_CHANGE, kSupportPinXEdit, kSupportPinXEdit + 3, &CDlgSupportPin::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kSupportPinYEdit, kSupportPinYEdit + 3, &CDlgSupportPin::OnChangeY)
  ON_EN_KILLFOCUS(kStrokeAEdit, &CDlgSupportPin::OnKillfocusS1)
  ON_EN_KILLFOCUS(kStrokeRspEdit, &CDlgSupportPin::OnKillfocusS2)
  ON_EN_CHANGE(kBushOffsetEdit, &CDlgSupportPin::OnChangeE)
  ON_EN_CHANGE(kProtectLengthEdit, &CDlgSupportPin::OnChangeL)
  ON_EN_KILLFOCUS(kHoleDepthEdit, &CDlgSupportPin::OnKillfocusF)
END_MESSAGE_MAP()

CDlgSupportPin::CDlgSupportPin(CWnd* parent) : CDialog(IDD, parent) {}

CDlgSupportPin::~CDlgSupportPin() = default;

void CDlgSupportPin::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSupportPinDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kSupportPinLengthEdit, m_strLength);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kSupportPinXEdit + i, m_strX[i]);
    DDX_Text(pDX, kSupportPinYEdit + i, m_strY[i]);
  }
  DDX_Text(pDX, kStrokeAEdit, m_strStrokeA);
  DDX_Text(pDX, kStrokeRspEdit, m_strStrokeRsp);
  DDX_Text(pDX, kBushOffsetEdit, m_strBushOffset);
  DDX_Text(pDX, kHoleDepthEdit, m_strHoleDepth);
  DDX_Text(pDX, kProtectLengthEdit, m_strProtectLength);
  DDX_Text(pDX, kShoulderBoltLengthText, m_strBoltLengthText);
  DDX_Text(pDX, kDeflectionText, m_strDeflection);
  DDX_Control(pDX, kSupportPinDiameterList, m_listDiameter);
  DDX_Control(pDX, kSupportPinLengthList, m_listLength);
  DDX_Control(pDX, kSupportPinLengthEdit, m_editLength);
  DDX_Control(pDX, kBushOffsetEdit, m_editBushOffset);
  DDX_Control(pDX, kProtectLengthEdit, m_editProtectLength);
  DDX_Control(pDX, kSupportPinCoupleCheck, m_chkCouple);
  DDX_Control(pDX, kSupportPinPreviewFrame, m_preview.frame);
}

// The path depends on the diameter in the dialog, not the one in the record, so m_strDiameter must
// be set before a series is read.
CString CDlgSupportPin::SeriesPath(const char* name) const {
  return SupplierCatalogueFile(R().GPSUPPLIER, kSupportPinFolder, m_strDiameter, name);
}

// Sets the member only; the caller shows it with UpdateData(FALSE). The text depends on length,
// diameter and protect length, so it has to be renewed after a change to any of them.
void CDlgSupportPin::ShowDeflection() {
  m_strDeflection = SupportPinDeflectionText(m_strLength, m_strDiameter, m_strProtectLength);
}

// Works back from a given length to stroke A. With the simplified gate stroke A stays as typed.
void CDlgSupportPin::StrokeFromLength() {
  if (PinPointGate()) m_strStrokeA = StrokeAForSupportPinLength(m_strLength, m_strStrokeRsp, m_strBushOffset);
}

void CDlgSupportPin::LengthChanged() {
  ShowDeflection();
  StrokeFromLength();
}

// The opposite direction to StrokeFromLength. A new length goes through LengthChanged, so with the
// plain gate stroke A is itself recalculated from the length found; if the length stays the same,
// stroke A keeps the typed value.
void CDlgSupportPin::LengthFromStrokes() {
  const CString length = SupportPinLengthFor(m_strStrokeA, m_strStrokeRsp, m_strBushOffset, m_strProtectLength);
  if (length == m_strLength) return;  // an unchanged text tells nobody
  m_strLength = length;
  LengthChanged();
}

// The bare number is kept apart from the text with its unit because OnOK stores the number: "80"
// goes to the record while "80 mm" is shown.
void CDlgSupportPin::BoltFromStrokeAndDepth() {
  m_strBoltLength = ShoulderBoltALength(m_strHoleDepth, m_strStrokeA);
  m_strBoltLengthText = m_strBoltLength + " mm";
}

BOOL CDlgSupportPin::OnInitDialog() {
  CDialog::OnInitDialog();
  const MoldBaseRecordType& r = R();
  // Admits the gate types that have support pins; others get the message and the dialog closes
  // without running OnOK, leaving SupportPinAccepted as it was.
  if (!IsPinPointGate(r.MBTYPE)) {
    AfxMessageBox(kNoSupportPinsMessage);
    EndDialog(IDOK);
    return FALSE;
  }
  UpdateData(TRUE);
  // Has to precede the length list below, whose path contains this diameter.
  m_strDiameter = r.DIA_SUPPORTPIN;
  m_strLength = r.LENGTH_SPIN;
  ReadPinPositions(kPins, m_strX, m_strY);
  m_strStrokeA = r.STROKE_A;
  m_strStrokeRsp = r.STROKE_RSP;
  m_strBushOffset = r.SPINBUSH_OFFSET;
  m_strHoleDepth = r.SPHOLEDP;
  m_strProtectLength = r.SP_L;
  // Bolt length and stroke A are shown as recorded; opening the dialog recalculates neither.
  m_strBoltLength = r.LENGTH_SHDBOLTA;
  m_strBoltLengthText = m_strBoltLength + " mm";
  // The empty diameter leads to the list of diameters itself, which does not belong to a single
  // one.
  FillListWithSeries(&m_listDiameter, SupplierCatalogueFile(r.GPSUPPLIER, kSupportPinFolder, "", "Dia_SPinSeries.txt"));
  FillListWithSeries(&m_listLength, SeriesPath("SPLengthSeries.txt"));
  ShowDeflection();
  m_preview.Show(SupportPinPreview(), false);
  const bool pinPoint = PinPointGate();
  // Bush offset and protect length are alternatives: the plain gate shows the first, the
  // simplified gate the second.
  for (int id : {kBushOffsetLabel, kBushOffsetEdit}) GetDlgItem(id)->ShowWindow(pinPoint ? SW_SHOW : SW_HIDE);
  for (int id : {kProtectLengthLabel, kProtectLengthEdit}) GetDlgItem(id)->ShowWindow(pinPoint ? SW_HIDE : SW_SHOW);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// A diameter lists its lengths and proposes the catalogue's positions: all four X alike,
// the fourth Y off the others by the fourth-pin offset.
void CDlgSupportPin::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  // Without a selection nothing is changed, neither the lists nor the positions.
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  ShowDeflection();
  // Only the choice of lengths is renewed; the length already entered stays until the designer
  // picks or types another.
  FillListWithSeries(&m_listLength, SeriesPath("SPLengthSeries.txt"));
  const CString data = ReadFileAll(SeriesPath("SPinBushData.txt"));
  // A missing bush data file makes both values 0, and positions are still proposed from the mold
  // base size.
  const double p9 = data.IsEmpty() ? 0.0 : RecordNumber(GetItem(data, 9, 1));
  const double p10 = data.IsEmpty() ? 0.0 : RecordNumber(GetItem(data, 10, 1));
  const CornerPinPositions at = CornerPins(RecordNumber(R().MBWIDTH), RecordNumber(R().MBLENGTH), p9, p10);
  for (int i = 0; i < 4; ++i) m_strX[i] = at.x;
  for (int i = 0; i < 3; ++i) m_strY[i] = at.y;
  m_strY[3] = at.y4;
  UpdateData(FALSE);
}

void CDlgSupportPin::OnSelchangeLengthList() {
  // If another coupled handler is at work the call ends here, so a field written by one rule does
  // not start the next.
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  if (!TakeSelection(m_listLength, m_strLength)) return;
  ShowDeflection();
  StrokeFromLength();
  UpdateData(FALSE);
}

void CDlgSupportPin::OnChangeLength() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  // The text is read straight from the edit, so the stroke and the deflection follow what is being
  // typed.
  m_editLength.GetWindowText(m_strLength);
  StrokeFromLength();
  ShowDeflection();
  UpdateData(FALSE);
}

void CDlgSupportPin::OnChangeX(UINT id) {
  // The control id gives the pin: kSupportPinXEdit + 2 is index 2, the third pin.
  CoupleChangedEdit(this, busy_, kSupportPinCoupleCheck, m_strX, static_cast<int>(id) - kSupportPinXEdit);
}

void CDlgSupportPin::OnChangeY(UINT id) {
  // Y needs a coupling rule of its own, since the fourth pin's Y is offset from the other three.
  CoupleChangedEdit(this, busy_, kSupportPinCoupleCheck, m_strY, static_cast<int>(id) - kSupportPinYEdit,
                    CoupleCornerPinYs);
}

// Strokes are evaluated when their field loses the focus, so a half-typed number does not move the
// pin length.
void CDlgSupportPin::OnKillfocusS1() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  LengthFromStrokes();
  ShowDeflection();
  // Comes after LengthFromStrokes, which may have replaced stroke A; the bolt is then calculated
  // from the final value.
  BoltFromStrokeAndDepth();
  UpdateData(FALSE);
}

void CDlgSupportPin::OnKillfocusS2() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  LengthFromStrokes();
  ShowDeflection();
  UpdateData(FALSE);
}

// Unlike the strokes, the bush offset acts on each change of its text.
void CDlgSupportPin::OnChangeE() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  m_editBushOffset.GetWindowText(m_strBushOffset);
  LengthFromStrokes();
  ShowDeflection();
  UpdateData(FALSE);
}

// l counts for the simplified pin-point gate only.
void CDlgSupportPin::OnChangeL() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  m_editProtectLength.GetWindowText(m_strProtectLength);
  // With the plain gate the value is merely kept in its member and the length stays.
  if (SimplifiedGate()) LengthFromStrokes();
  UpdateData(FALSE);
}

void CDlgSupportPin::OnKillfocusF() {
  CouplingGuard rule(busy_);
  if (!rule.Entered()) return;
  UpdateData(TRUE);
  // The hole depth enters the bolt length but not the pin length, so the pin fields are left
  // alone.
  BoltFromStrokeAndDepth();
  UpdateData(FALSE);
}

void CDlgSupportPin::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // The old diameter is still in the record here; after the next line the change could no longer
  // be seen.
  const bool diameterChanged = m_strDiameter != r.DIA_SUPPORTPIN;
  r.DIA_SUPPORTPIN = m_strDiameter;
  r.LENGTH_SPIN = m_strLength;
  WritePinPositions(kPins, m_strX, m_strY);
  r.STROKE_A = m_strStrokeA;
  r.STROKE_RSP = m_strStrokeRsp;
  r.SPINBUSH_OFFSET = m_strBushOffset;
  r.SPHOLEDP = m_strHoleDepth;
  // The plain gate hides this field, so its recorded value is left untouched.
  if (SimplifiedGate()) r.SP_L = m_strProtectLength;
  // Bush lengths and catalogue data depend on the diameter and are renewed only for a new one,
  // after it has been stored.
  if (diameterChanged) {
    ComputeSupportPinBushLengths(PinPointGate());
    LoadSupportPinBushData(r.GPSUPPLIER, r.DIA_SUPPORTPIN);
  }
  r.LENGTH_SHDBOLTA = m_strBoltLength;
  m_preview.Release();
  MoldBaseDialogState.SupportPinAccepted = true;
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgSupportPin::OnCancel() {
  // Reports the outcome to the code that opened the dialog: false here, true after OnOK. The
  // preview is released on both ways out.
  MoldBaseDialogState.SupportPinAccepted = false;
  m_preview.Release();
  CDialog::OnCancel();
}
