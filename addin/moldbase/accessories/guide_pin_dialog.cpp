/*
 * Edits the guide pins and bushes of the shared mold base record. Edit texts wait in members until
 * OK, while the side, the bush type and the step go into the record at once, because the helpers
 * that choose the picture, the bush series, the plates and L1 read them from there. A handler
 * therefore takes the controls in with UpdateData(TRUE), changes the record, calls the helpers,
 * and shows the results with UpdateData(FALSE). Paths to the diameter's series use the diameter in
 * the dialog, so the lists follow a new diameter before it is accepted.
 */
#include "moldbase/accessories/guide_pin_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/accessories/hot_runner_guide_pin_dialog.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
bool On(const CString& text) { return text == "YES"; }
bool Hasco() { return R().GPSUPPLIER == "HASCO"; }
bool CoreSide() { return R().GPINLOCATION == "Core_Side"; }
bool Shouldered() { return R().GBUSHTYPE == "Shoulder"; }
bool SupportPlateOpen() { return On(R().SUPPORT_PLT) && On(R().OPEN_SP); }

// Index i of each list matches m_strX[i] and m_strY[i], so the same table serves reading at
// opening and writing on OK; the order must stay 1 to 4 in both rows.
const PinPositionFields kPins{{&MoldBaseRecordType::GPX1, &MoldBaseRecordType::GPX2, &MoldBaseRecordType::GPX3,
                               &MoldBaseRecordType::GPX4},
                              {&MoldBaseRecordType::GPY1, &MoldBaseRecordType::GPY2, &MoldBaseRecordType::GPY3,
                               &MoldBaseRecordType::GPY4}};

const char* const kNoStraightBush = "HASCO标准无直身导套系列。";
const char* const kNoCavitySideWithStripper = "推板模具导柱不能安装在定模侧。";
const char* const kNoCavitySideWithOpenSupport = "支撑板与B板开模时导柱不能安装在定模侧。";

// The plate that holds the pin: the A plate on the cavity side; on the core side the support
// plate when it opens with the B plate, else the B plate.
double HoldingPlate() {
  if (!CoreSide()) return RecordNumber(R().THICKNESS_A);
  return RecordNumber(SupportPlateOpen() ? R().THICKNESS_SP : R().THICKNESS_B);
}

// The plate the bush sits in: the other half's.
double BushPlate() { return RecordNumber(CoreSide() ? R().THICKNESS_A : R().THICKNESS_B); }

}  // namespace

// The flags count as 0 or 1 in the sum, so the order of the picture resources is part of the
// logic. A straight bush on the core side with a stripper plate and a closed support plate gives
// 2099 + 5 + 1 + 2 = 2107. HASCO returns first, since its pictures do not depend on the bush type.
UINT GuidePinPreview() {
  const bool stripper = On(R().STR_PLT);
  const bool open = On(R().OPEN_SP);
  if (Hasco()) return CoreSide() ? kGuidePinPreviewFirst + stripper + 2 * open : kGuidePinPreviewFirst + 4;
  const UINT straight = Shouldered() ? 0 : 1;
  if (!CoreSide()) return kGuidePinPreviewFirst + 13 + straight;
  return kGuidePinPreviewFirst + 5 + straight + 2 * stripper + 4 * open;
}

// The X and Y edits share one handler per axis through id ranges, which needs four consecutive ids
// each. The diameter edit has no entry, so only a pick from the list starts the proposals.
BEGIN_MESSAGE_MAP(CDlgGuidePinBush, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kGuidePinDiameterList, &CDlgGuidePinBush::OnSelchangeDiameterList)
  ON_LBN_SELCHANGE(kGuidePinLengthList, &CDlgGuidePinBush::OnSelchangeLengthList)
  ON_EN_CHANGE(kGuidePinLengthEdit, &CDlgGuidePinBush::OnChangeLength)
  ON_LBN_SELCHANGE(kGuideBushLengthList, &CDlgGuidePinBush::OnSelchangeBushLengthList)
  ON_BN_CLICKED(kGuidePinCavitySideRadio, &CDlgGuidePinBush::OnBnClickedCavitySide)
  ON_BN_CLICKED(kGuidePinCoreSideRadio, &CDlgGuidePinBush::OnBnClickedCoreSide)
  ON_BN_CLICKED(kShoulderedBushRadio, &CDlgGuidePinBush::OnBnClickedShoulderedBush)
  ON_BN_CLICKED(kStraightBushRadio, &CDlgGuidePinBush::OnBnClickedStraightBush)
  ON_BN_CLICKED(kHotRunnerGuidePinCheck, &CDlgGuidePinBush::OnBnClickedHotRunnerCheck)
  ON_BN_CLICKED(kHotRunnerGuidePinButton, &CDlgGuidePinBush::OnBnClickedHotRunnerParams)
  ON_CONTROL_RANGE(EN_CHANGE, kGuidePinXEdit, kGuidePinXEdit + 3, &CDlgGuidePinBush::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kGuidePinYEdit, kGuidePinYEdit + 3, &CDlgGuidePinBush::OnChangeY)
END_MESSAGE_MAP()

CDlgGuidePinBush::CDlgGuidePinBush(CWnd* parent) : CDialog(IDD, parent) {}

CDlgGuidePinBush::~CDlgGuidePinBush() = default;

void CDlgGuidePinBush::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kGuidePinDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kGuidePinLengthEdit, m_strLength);
  DDX_Text(pDX, kGuideBushLengthEdit, m_strBushLength);
  DDX_Text(pDX, kGuidePinStepEdit, m_strStep);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kGuidePinXEdit + i, m_strX[i]);
    DDX_Text(pDX, kGuidePinYEdit + i, m_strY[i]);
  }
  DDX_Text(pDX, kPlateAThicknessText, m_strThicknessA);
  DDX_Text(pDX, kPlateBThicknessText, m_strThicknessB);
  DDX_Text(pDX, kGuidePinReachText, m_strReach);
  DDX_Control(pDX, kGuidePinDiameterList, m_listDiameter);
  DDX_Control(pDX, kGuidePinLengthList, m_listLength);
  DDX_Control(pDX, kGuideBushLengthList, m_listBushLength);
  DDX_Control(pDX, kGuidePinLengthEdit, m_editLength);
  DDX_Control(pDX, kGuidePinCoupleCheck, m_chkCouple);
  DDX_Control(pDX, kHotRunnerGuidePinCheck, m_chkHotRunner);
  DDX_Control(pDX, kHotRunnerGuidePinButton, m_btnHotRunner);
  DDX_Control(pDX, kGuidePinPreviewFrame, m_preview.frame);
}

// Uses the dialog's diameter, not DIA_GPIN, so m_strDiameter must be up to date before a list is
// filled from this path.
CString CDlgGuidePinBush::SeriesPath(const char* name) const {
  return SupplierCatalogueFile(R().GPSUPPLIER, kGuidePinFolder, m_strDiameter, name);
}

// The type comes from the record: a handler that changes GBUSHTYPE must write it before calling
// this, or the old type's lengths are listed.
CString CDlgGuidePinBush::BushSeries() const {
  return SeriesPath(Shouldered() ? "GBushTLengthSeries.txt" : "GBushHLengthSeries.txt");
}

// The step adds to the length for HASCO only. On the core side, a 100 pin through a 50 B plate and
// a 20 stripper plate gives "L1:30 mm"; a pin shorter than its plates gives a negative figure,
// which is not clipped.
CString CDlgGuidePinBush::ReachText(const CString& length, const CString& step) const {
  double reach = RecordNumber(length) + (Hasco() ? RecordNumber(step) : 0.0);
  if (CoreSide()) {
    reach -= RecordNumber(R().THICKNESS_B);
    if (On(R().STR_PLT)) reach -= RecordNumber(R().THICKNESS_STR);
    if (SupportPlateOpen()) reach -= RecordNumber(R().THICKNESS_SP);
  } else {
    reach -= RecordNumber(R().THICKNESS_A);
  }
  return "L1:" + FormatWhole(reach) + " mm";
}

// The caller passes the plate, since the side decides which one holds the pin. With no pick for a
// plate of 46 the record gets "46" and the S edit keeps its text. The record changes before OK,
// which is why OnCancel needs stepAtOpening_.
void CDlgGuidePinBush::PickStep(double plate) {
  const CString pick = PickSeriesValue(GuidePinStepSeries(m_strDiameter), plate);
  R().GPIN_S2 = pick.IsEmpty() ? FormatWhole(plate) : pick;
  if (Hasco() && !pick.IsEmpty()) m_strStep = pick;
}

// The proposal lands in the member only; the caller's UpdateData(FALSE) puts it on screen.
void CDlgGuidePinBush::ProposeBushLength(double required) { PickStandardLength(BushSeries(), required, m_strBushLength); }

BOOL CDlgGuidePinBush::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // The record is copied in after UpdateData(TRUE), which would otherwise overwrite these members
  // with the controls' text. The diameter must also be set before the length lists are filled, as
  // their paths contain it.
  m_strDiameter = r.DIA_GPIN;
  m_strLength = r.GPINLENGTH;
  m_strBushLength = r.GBUSHLENGTH;
  ReadPinPositions(kPins, m_strX, m_strY);
  // With any other gate type the check stays clear even if HRGP holds "YES", and OK then writes
  // "NO".
  const bool hotRunner = r.MBTYPE == "热流道";
  m_chkHotRunner.EnableWindow(hotRunner);
  m_chkHotRunner.SetCheck(hotRunner && On(r.HRGP) ? BST_CHECKED : BST_UNCHECKED);
  m_btnHotRunner.EnableWindow(m_chkHotRunner.GetCheck() == BST_CHECKED);
  m_strThicknessA = "A板厚度:" + r.THICKNESS_A + " mm";
  m_strThicknessB = "B板厚度:" + r.THICKNESS_B + " mm";
  // Taken before the step is rewritten below, so that Cancel also undoes what opening the dialog
  // does to GPIN_S2.
  sideAtOpening_ = r.GPINLOCATION;
  bushAtOpening_ = r.GBUSHTYPE;
  stepAtOpening_ = r.GPIN_S2;
  GetDlgItem(kGuidePinStepLabel)->ShowWindow(Hasco() ? SW_SHOW : SW_HIDE);
  GetDlgItem(kGuidePinStepEdit)->ShowWindow(Hasco() ? SW_SHOW : SW_HIDE);
  if (Hasco()) {
    m_strStep = r.GPIN_S2;
  } else {
    m_strStep.Empty();
    // Other suppliers have no S edit; their step is set to the present thickness of the holding
    // plate at each opening, replacing an earlier pick.
    r.GPIN_S2 = FormatWhole(HoldingPlate());
  }
  m_strReach = ReachText(r.GPINLENGTH, r.GPIN_S2);
  FillListWithSeries(&m_listDiameter, SupplierCatalogueFile(r.GPSUPPLIER, kGuidePinFolder, "", "Dia_GuidePinSeries.txt"));
  FillListWithSeries(&m_listLength, SeriesPath("GPLengthSeries.txt"));
  CheckRadioButton(kGuidePinCavitySideRadio, kGuidePinCoreSideRadio,
                   CoreSide() ? kGuidePinCoreSideRadio : kGuidePinCavitySideRadio);
  CheckRadioButton(kShoulderedBushRadio, kStraightBushRadio, Shouldered() ? kShoulderedBushRadio : kStraightBushRadio);
  FillListWithSeries(&m_listBushLength, BushSeries());
  // The dialog is not on screen yet; its first WM_PAINT reaches the picture through OnPaint.
  ShowPreview(false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// A diameter proposes the catalogue's positions, a step length and a bush length; the pin
// length and L1 stay.
void CDlgGuidePinBush::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  // Read after the new diameter is taken, so the path leads to that diameter's data. If the file
  // gives nothing, both offsets stay 0 and the positions are still computed from the mold base's
  // width and length.
  const CString data = ReadFileAll(SeriesPath("GuidePinBushData.txt"));
  double xo = 0.0, yo = 0.0;
  if (!data.IsEmpty()) {
    xo = RecordNumber(GetItem(data, 12, 1));
    // Pin-point gate types take their Y offset from a different item than the others; X is the
    // same for both.
    yo = RecordNumber(GetItem(data, IsPinPointGate(R().MBTYPE) ? 14 : 13, 1));
  }
  const CornerPinPositions at = CornerPins(RecordNumber(R().MBWIDTH), RecordNumber(R().MBLENGTH), xo, yo);
  for (int i = 0; i < 4; ++i) m_strX[i] = at.x;
  // Three pins share one Y and the fourth has its own, while all four share X.
  for (int i = 0; i < 3; ++i) m_strY[i] = at.y;
  m_strY[3] = at.y4;
  FillListWithSeries(&m_listLength, SeriesPath("GPLengthSeries.txt"));
  FillListWithSeries(&m_listBushLength, BushSeries());
  // The two proposals look at different plates. On the core side with a closed support plate, A 60
  // and B 50, the step is picked for 50 and the bush length for 60.
  PickStep(HoldingPlate());
  ProposeBushLength(BushPlate());
  UpdateData(FALSE);
}

void CDlgGuidePinBush::OnSelchangeLengthList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listLength, m_strLength)) return;
  // The step is taken from the S edit here and counts for HASCO only; for other suppliers that
  // text is empty and unused.
  m_strReach = ReachText(m_strLength, m_strStep);
  UpdateData(FALSE);
}

void CDlgGuidePinBush::OnChangeLength() {
  UpdateData(TRUE);
  m_editLength.GetWindowText(m_strLength);
  m_strReach = ReachText(m_strLength, R().GPIN_S2);
  // Writing back does not call this handler again: MFC holds back control notifications during
  // UpdateData, and DDX_Text leaves an edit alone if its text is unchanged, so the caret stays
  // while the user types.
  UpdateData(FALSE);
}

void CDlgGuidePinBush::OnSelchangeBushLengthList() {
  UpdateData(TRUE);
  TakeSelection(m_listBushLength, m_strBushLength);
  UpdateData(FALSE);
}

// Pins on the cavity side are refused with a stripper plate, or with a support plate that
// opens with the B plate: the core side's radio is ticked again and nothing changes.
void CDlgGuidePinBush::OnBnClickedCavitySide() {
  UpdateData(TRUE);
  // The stripper plate is tested first, so with both plates present its message is the one shown.
  const char* refusal = On(R().STR_PLT)  ? kNoCavitySideWithStripper
                        : On(R().OPEN_SP) ? kNoCavitySideWithOpenSupport
                                          : nullptr;
  if (refusal) {
    AfxMessageBox(refusal);
    CheckRadioButton(kGuidePinCavitySideRadio, kGuidePinCoreSideRadio, kGuidePinCoreSideRadio);
    return;
  }
  // The side goes in before the calls below, which read it to choose the plates and the picture.
  R().GPINLOCATION = "Cavity_Side";
  m_strReach = ReachText(m_strLength, R().GPIN_S2);
  ShowPreview(true);
  // A shouldered bush is matched to the plate it sits in, B for pins on the cavity side; a
  // straight one to twice the pin diameter, so 30 asks for 60.
  if (Shouldered())
    ProposeBushLength(RecordNumber(R().THICKNESS_B));
  else
    ProposeBushLength(2.0 * RecordNumber(m_strDiameter));
  PickStep(RecordNumber(R().THICKNESS_A));
  UpdateData(FALSE);
}

void CDlgGuidePinBush::OnBnClickedCoreSide() {
  UpdateData(TRUE);
  R().GPINLOCATION = "Core_Side";
  m_strReach = ReachText(m_strLength, R().GPIN_S2);
  ShowPreview(true);
  if (Shouldered())
    ProposeBushLength(RecordNumber(R().THICKNESS_A));
  else
    ProposeBushLength(2.0 * RecordNumber(m_strDiameter));
  // HoldingPlate also covers a support plate that opens: with B 50 and an opened support plate of
  // 40, the step is picked for 40.
  PickStep(HoldingPlate());
  UpdateData(FALSE);
}

void CDlgGuidePinBush::OnBnClickedShoulderedBush() {
  UpdateData(TRUE);
  R().GBUSHTYPE = "Shoulder";
  // Each bush type has its own series file, so the list is refilled once the type is in the
  // record.
  FillListWithSeries(&m_listBushLength, BushSeries());
  ShowPreview(true);
  ProposeBushLength(BushPlate());
  UpdateData(FALSE);
}

// HASCO has no straight bushes: the shouldered bush's radio is ticked again.
void CDlgGuidePinBush::OnBnClickedStraightBush() {
  UpdateData(TRUE);
  // Tested before GBUSHTYPE is written, so a refusal leaves the record, the list and the picture
  // alone.
  if (Hasco()) {
    AfxMessageBox(kNoStraightBush);
    CheckRadioButton(kShoulderedBushRadio, kStraightBushRadio, kShoulderedBushRadio);
    return;
  }
  R().GBUSHTYPE = "Straight";
  FillListWithSeries(&m_listBushLength, BushSeries());
  ShowPreview(true);
  ProposeBushLength(2.0 * RecordNumber(m_strDiameter));
  UpdateData(FALSE);
}

// Only the button follows the check here; HRGP is written by OK.
void CDlgGuidePinBush::OnBnClickedHotRunnerCheck() {
  m_btnHotRunner.EnableWindow(m_chkHotRunner.GetCheck() == BST_CHECKED);
}

void CDlgGuidePinBush::OnBnClickedHotRunnerParams() { RunModalDialog<CDlgHotRunnerGP>(); }

// The id less the first id is the pin's index: 3212 gives 2, the edit of X3.
void CDlgGuidePinBush::OnChangeX(UINT id) {
  CoupleChangedEdit(this, coupling_, kGuidePinCoupleCheck, m_strX, static_cast<int>(id) - kGuidePinXEdit);
}

// Passes CoupleCornerPinYs as the rule for the other edits, because the fourth pin's Y is not a
// plain copy.
void CDlgGuidePinBush::OnChangeY(UINT id) {
  CoupleChangedEdit(this, coupling_, kGuidePinCoupleCheck, m_strY, static_cast<int>(id) - kGuidePinYEdit, CoupleCornerPinYs);
}

void CDlgGuidePinBush::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // Compared before the record takes the new diameter; afterwards the two would always be equal.
  const bool diameterChanged = m_strDiameter != r.DIA_GPIN;
  r.DIA_GPIN = m_strDiameter;
  r.GPINLENGTH = m_strLength;
  r.GBUSHLENGTH = m_strBushLength;
  WritePinPositions(kPins, m_strX, m_strY);
  // For other suppliers GPIN_S2 already holds the step set at opening or by PickStep.
  if (Hasco()) r.GPIN_S2 = m_strStep;
  r.HRGP = m_chkHotRunner.GetCheck() == BST_CHECKED ? "YES" : "NO";
  // These run after the fields above are stored: the centre sleeve functions take no arguments and
  // work from shared data. An unchanged diameter skips them, even if lengths or positions were
  // edited.
  if (diameterChanged) {
    LoadGuidePinBushData(r.GPSUPPLIER, r.DIA_GPIN);
    SetCenterSleeveDiameters();
    ComputeCoreCenterSleeveLength();
    ComputeCavityCenterSleeveLength();
    LoadCenterSleevesData();
  }
  MoldBaseDialogState.GuidePinAccepted = true;
  m_preview.Release();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

// Edit texts never reached the record, so only the three values written at once need restoring.
void CDlgGuidePinBush::OnCancel() {
  MoldBaseDialogState.GuidePinAccepted = false;
  R().GPINLOCATION = sideAtOpening_;
  R().GBUSHTYPE = bushAtOpening_;
  R().GPIN_S2 = stepAtOpening_;
  m_preview.Release();
  CDialog::OnCancel();
}
