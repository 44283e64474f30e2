/*
 * Edits the second set of guide pins, those of a hot-runner mold, in the HRG fields of the shared
 * record. The mounting plate and the bush type are written as soon as they are clicked, and the
 * helpers read them from the record. The values form a chain: the mounting plate gives the depth,
 * the depth gives the step, and length, step and depth give the reach shown. A handler that
 * changes an early link must run the later ones in that order. Edit texts stay in the dialog's
 * members until OK.
 */
#include "moldbase/accessories/hot_runner_guide_pin_dialog.h"

#include "common/dialog_handlers.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

// These short helpers repeat names used by the guide pin dialog but look at the HRG fields; the
// unnamed namespace keeps the two sets apart at link time.
MoldBaseRecordType& R() { return MoldBaseRecord; }
bool On(const CString& text) { return text == "YES"; }
// The supplier is the one chosen for the ordinary guide pins, so both sets draw on the same
// catalogue.
bool Hasco() { return R().GPSUPPLIER == "HASCO"; }
bool OnTopPlate() { return R().HRGPINLOCATION == "Top_Plate"; }
bool Shouldered() { return R().HRGBUSHTYPE == "Shoulder"; }

// The order gives the index shared with m_strX and m_strY, for reading and for writing.
const PinPositionFields kPins{{&MoldBaseRecordType::HRGPX1, &MoldBaseRecordType::HRGPX2, &MoldBaseRecordType::HRGPX3,
                               &MoldBaseRecordType::HRGPX4},
                              {&MoldBaseRecordType::HRGPY1, &MoldBaseRecordType::HRGPY2, &MoldBaseRecordType::HRGPY3,
                               &MoldBaseRecordType::HRGPY4}};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHotRunnerGP, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_LBN_SELCHANGE(kHotRunnerPinDiameterList, &CDlgHotRunnerGP::OnSelchangeDiameterList)
  ON_LBN_SELCHANGE(kHotRunnerPinLengthList, &CDlgHotRunnerGP::OnSelchangeLengthList)
  ON_LBN_SELCHANGE(kHotRunnerBushLengthList, &CDlgHotRunnerGP::OnSelchangeBushLengthList)
  ON_BN_CLICKED(kOnTopPlateRadio, &CDlgHotRunnerGP::OnBnClickedOnTopPlate)
  ON_BN_CLICKED(kOnHotRunnerPlateRadio, &CDlgHotRunnerGP::OnBnClickedOnHotRunnerPlate)
  ON_BN_CLICKED(kHotRunnerShoulderedRadio, &CDlgHotRunnerGP::OnBnClickedShoulderedBush)
  ON_BN_CLICKED(kHotRunnerStraightRadio, &CDlgHotRunnerGP::OnBnClickedStraightBush)
  ON_CONTROL_RANGE(EN_CHANGE, kHotRunnerPinXEdit, kHotRunnerPinXEdit + 3, &CDlgHotRunnerGP::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kHotRunnerPinYEdit, kHotRunnerPinYEdit + 3, &CDlgHotRunnerGP::OnChangeY)
END_MESSAGE_MAP()

CDlgHotRunnerGP::CDlgHotRunnerGP(CWnd* parent) : CDialog(IDD, parent) {}

CDlgHotRunnerGP::~CDlgHotRunnerGP() = default;

void CDlgHotRunnerGP::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kHotRunnerPinDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kHotRunnerPinLengthEdit, m_strLength);
  DDX_Text(pDX, kHotRunnerBushLengthEdit, m_strBushLength);
  DDX_Text(pDX, kHotRunnerReachText, m_strReach);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kHotRunnerPinXEdit + i, m_strX[i]);
    DDX_Text(pDX, kHotRunnerPinYEdit + i, m_strY[i]);
  }
  DDX_Control(pDX, kHotRunnerPinDiameterList, m_listDiameter);
  DDX_Control(pDX, kHotRunnerPinLengthList, m_listLength);
  DDX_Control(pDX, kHotRunnerBushLengthList, m_listBushLength);
  DDX_Control(pDX, kHotRunnerCoupleCheck, m_chkCouple);
}

// Built from the diameter in the dialog, so a newly picked one leads to its own series before OK.
CString CDlgHotRunnerGP::SeriesPath(const char* name) const {
  return SupplierCatalogueFile(R().GPSUPPLIER, kGuidePinFolder, m_strDiameter, name);
}

CString CDlgHotRunnerGP::BushSeries() const {
  return SeriesPath(Shouldered() ? "GBushTLengthSeries.txt" : "GBushHLengthSeries.txt");
}

// With a top clamp plate of 30 and a plate depth of 85, pins on the top plate are mounted at 115
// and pins on the hot-runner plate at 85.
double CDlgHotRunnerGP::MountingDepth() const {
  return OnTopPlate() ? RecordNumber(R().THICKNESS_TP) + plateDepth_ : plateDepth_;
}

// HRGPINLOCATION must be written before the caller works out the depth. If the series offers
// nothing for 115, the step becomes "115".
void CDlgHotRunnerGP::PickStep(double depth) {
  const CString pick = PickSeriesValue(GuidePinStepSeries(m_strDiameter), depth);
  R().HRGPIN_S2 = pick.IsEmpty() ? FormatWhole(depth) : pick;
}

// Reads the length member and the step in the record, so both must be current. A 150 pin at depth
// 115 gives "35 mm"; for HASCO a step of 20 is added, giving "55 mm". A pin shorter than the depth
// gives a negative figure.
CString CDlgHotRunnerGP::ReachText() const {
  const double reach = RecordNumber(m_strLength) + (Hasco() ? RecordNumber(R().HRGPIN_S2) : 0.0) - MountingDepth();
  return FormatWhole(reach) + " mm";
}

BOOL CDlgHotRunnerGP::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = R();
  // Loaded after UpdateData(TRUE), which would overwrite them, and before the lists, whose paths
  // need the diameter.
  m_strDiameter = r.DIA_HRGPIN;
  m_strLength = r.HRGPINLENGTH;
  m_strBushLength = r.HRGBUSHLENGTH;
  ReadPinPositions(kPins, m_strX, m_strY);
  // Kept for Cancel. Opening this dialog changes nothing in the record; the first write comes from
  // a click or a pick.
  locationAtOpening_ = r.HRGPINLOCATION;
  bushAtOpening_ = r.HRGBUSHTYPE;
  stepAtOpening_ = r.HRGPIN_S2;
  FillListWithSeries(&m_listDiameter, SupplierCatalogueFile(r.GPSUPPLIER, kGuidePinFolder, "", "Dia_GuidePinSeries.txt"));
  FillListWithSeries(&m_listLength, SeriesPath("GPLengthSeries.txt"));
  CheckRadioButton(kHotRunnerShoulderedRadio, kHotRunnerStraightRadio,
                   Shouldered() ? kHotRunnerShoulderedRadio : kHotRunnerStraightRadio);
  FillListWithSeries(&m_listBushLength, BushSeries());
  // An added cavity plate counts only while its flag is "YES", so a thickness left in the record
  // for an unused plate is ignored: 40 with added plates of 25 and 20 gives 85. This must come
  // before ReachText, which would otherwise work with a depth of 0.
  plateDepth_ = RecordNumber(r.THICKNESS_RSP) + (On(r.CAV_ADDITION_PLT1) ? RecordNumber(r.CAV_ADDPLT1_THICK) : 0.0) +
                (On(r.CAV_ADDITION_PLT2) ? RecordNumber(r.CAV_ADDPLT2_THICK) : 0.0);
  CheckRadioButton(kOnTopPlateRadio, kOnHotRunnerPlateRadio, OnTopPlate() ? kOnTopPlateRadio : kOnHotRunnerPlateRadio);
  m_strReach = ReachText();
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// A diameter changes the lists, the step and the bush length; positions, pin length and the
// reach shown stay.
void CDlgHotRunnerGP::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  FillListWithSeries(&m_listLength, SeriesPath("GPLengthSeries.txt"));
  FillListWithSeries(&m_listBushLength, BushSeries());
  // The depth has not changed, but the step series belongs to the diameter, so the step is picked
  // again.
  PickStep(MountingDepth());
  // A shouldered bush is matched to the A plate, a straight one to twice the new diameter: 25 asks
  // for 50.
  PickStandardLength(BushSeries(), Shouldered() ? RecordNumber(R().THICKNESS_A) : 2.0 * RecordNumber(m_strDiameter),
                     m_strBushLength);
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnSelchangeLengthList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listLength, m_strLength)) return;
  // The length does not affect the step, so only the reach is worked out again.
  m_strReach = ReachText();
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnSelchangeBushLengthList() {
  UpdateData(TRUE);
  TakeSelection(m_listBushLength, m_strBushLength);
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnBnClickedOnTopPlate() {
  UpdateData(TRUE);
  // The order matters: the location decides the depth, the step is picked for that depth, and the
  // reach uses both. In the example above, coming from the hot-runner plate raises the depth from
  // 85 to 115.
  R().HRGPINLOCATION = "Top_Plate";
  PickStep(MountingDepth());
  m_strReach = ReachText();
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnBnClickedOnHotRunnerPlate() {
  UpdateData(TRUE);
  // Same chain as for the top plate, with the top clamp plate's thickness left out of the depth.
  R().HRGPINLOCATION = "Hot_Runner_Plate";
  PickStep(MountingDepth());
  m_strReach = ReachText();
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnBnClickedShoulderedBush() {
  UpdateData(TRUE);
  // Written first because BushSeries chooses its file by it. The pins' mounting is untouched, so
  // step and reach stay.
  R().HRGBUSHTYPE = "Shoulder";
  FillListWithSeries(&m_listBushLength, BushSeries());
  PickStandardLength(BushSeries(), RecordNumber(R().THICKNESS_A), m_strBushLength);
  UpdateData(FALSE);
}

// HASCO has no straight bushes: the shouldered bush's radio is ticked again.
void CDlgHotRunnerGP::OnBnClickedStraightBush() {
  UpdateData(TRUE);
  // Refused before anything is written, so the type, the list and the proposed length stay as they
  // were.
  if (Hasco()) {
    AfxMessageBox("HASCO标准无直身导套系列。");
    CheckRadioButton(kHotRunnerShoulderedRadio, kHotRunnerStraightRadio, kHotRunnerShoulderedRadio);
    return;
  }
  R().HRGBUSHTYPE = "Straight";
  FillListWithSeries(&m_listBushLength, BushSeries());
  PickStandardLength(BushSeries(), 2.0 * RecordNumber(m_strDiameter), m_strBushLength);
  UpdateData(FALSE);
}

void CDlgHotRunnerGP::OnChangeX(UINT id) {
  CoupleChangedEdit(this, coupling_, kHotRunnerCoupleCheck, m_strX, static_cast<int>(id) - kHotRunnerPinXEdit);
}

// Unlike the guide pin dialog's Y handler, no corner rule is passed, so Y is coupled the same way
// as X.
void CDlgHotRunnerGP::OnChangeY(UINT id) {
  CoupleChangedEdit(this, coupling_, kHotRunnerCoupleCheck, m_strY, static_cast<int>(id) - kHotRunnerPinYEdit);
}

void CDlgHotRunnerGP::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // Must be compared before DIA_HRGPIN is overwritten, as it decides whether the catalogue data is
  // loaded again.
  const bool diameterChanged = m_strDiameter != r.DIA_HRGPIN;
  r.DIA_HRGPIN = m_strDiameter;
  r.HRGPINLENGTH = m_strLength;
  r.HRGBUSHLENGTH = m_strBushLength;
  // The location, bush type and step are not written here: the handlers have already put them in
  // the record.
  WritePinPositions(kPins, m_strX, m_strY);
  if (diameterChanged) LoadHotRunnerGuidePinData(r.GPSUPPLIER, r.DIA_HRGPIN);
  EndDialog(IDOK);
}

// Undoes the writes made by clicks and picks; the edits were never stored.
void CDlgHotRunnerGP::OnCancel() {
  R().HRGPINLOCATION = locationAtOpening_;
  R().HRGBUSHTYPE = bushAtOpening_;
  R().HRGPIN_S2 = stepAtOpening_;
  CDialog::OnCancel();
}
