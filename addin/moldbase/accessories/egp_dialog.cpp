/*
 * Lets the user choose the ejector guide pins and stores the choice in the global MoldBaseRecord.
 * Opening copies the record into dialog members and keeps the values that handlers overwrite at
 * once. Supplier, diameter, length and positions stay in members until OnOK, while the quantity,
 * the yes/no switch, the clearance and the step length go straight into the record and OnCancel
 * puts them back. Handlers that change members read the controls first and show the members last,
 * so text typed in other edits survives. The six-pin button opens a second dialog that stores its
 * own four values.
 */
#include "moldbase/accessories/egp_dialog.h"

#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
// The layout is compared as text, so any text other than this one counts as crosswise.
bool Lengthwise() { return R().SBLAYOUT == "纵向"; }

// Index i stands for pin i + 1, the same order as m_strX, m_strY and the edit ids, so one loop
// index serves record, members and controls.
const PinPositionFields kPins{{&MoldBaseRecordType::EGPX1, &MoldBaseRecordType::EGPX2, &MoldBaseRecordType::EGPX3,
                               &MoldBaseRecordType::EGPX4},
                              {&MoldBaseRecordType::EGPY1, &MoldBaseRecordType::EGPY2, &MoldBaseRecordType::EGPY3,
                               &MoldBaseRecordType::EGPY4}};

}  // namespace

UINT EgpPreview(const CString& quantity, const CString& supplier) {
  UINT first;
  if (quantity == "2")
    first = kEgpPreviewFirst;
  else if (quantity == "4")
    first = kEgpPreviewFirst + 4;
  else if (quantity == "6")
    first = kEgpPreviewFirst + 8;
  else
    return 0;
  // Four pins, crosswise blocks and LKM give 2115 + 4 + 2 + 1 = 2122; the same pins lengthwise
  // from HASCO give 2119.
  return first + (Lengthwise() ? 0 : 2) + (supplier == "HASCO" ? 0 : 1);
}

// ---- CDlgEGP ----

BEGIN_MESSAGE_MAP(CDlgEGP, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kEgpSupplierList, &CDlgEGP::OnSelchangeSupplierList)
  ON_LBN_SELCHANGE(kEgpDiameterList, &CDlgEGP::OnSelchangeDiameterList)
  ON_LBN_SELCHANGE(kEgpLengthList, &CDlgEGP::OnSelchangeLengthList)
  ON_BN_CLICKED(kWithEgpRadio, &CDlgEGP::OnBnClickedWithEgp)
  ON_BN_CLICKED(kWithoutEgpRadio, &CDlgEGP::OnBnClickedWithoutEgp)
  ON_BN_CLICKED(kEgpQuantityRadio, &CDlgEGP::OnBnClickedQty2)
  ON_BN_CLICKED(kEgpQuantityRadio + 1, &CDlgEGP::OnBnClickedQty4)
  ON_BN_CLICKED(kEgpQuantityRadio + 2, &CDlgEGP::OnBnClickedQty6)
  ON_CONTROL_RANGE(EN_CHANGE, kEgpXEdit, kEgpXEdit + 3, &CDlgEGP::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kEgpYEdit, kEgpYEdit + 3, &CDlgEGP::OnChangeY)
END_MESSAGE_MAP()

CDlgEGP::CDlgEGP(CWnd* parent) : CDialog(IDD, parent) {}

CDlgEGP::~CDlgEGP() = default;

void CDlgEGP::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kEgpSupplierEdit, m_strSupplier);
  DDX_Text(pDX, kEgpDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kEgpLengthEdit, m_strLength);
  DDX_Text(pDX, kEgpReachText, m_strReach);
  // Relies on the four X ids and the four Y ids each being consecutive; renumbering one edit alone
  // would bind a coordinate to the wrong control.
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kEgpXEdit + i, m_strX[i]);
    DDX_Text(pDX, kEgpYEdit + i, m_strY[i]);
  }
  DDX_Control(pDX, kEgpSupplierList, m_listSupplier);
  DDX_Control(pDX, kEgpDiameterList, m_listDiameter);
  DDX_Control(pDX, kEgpLengthList, m_listLength);
  DDX_Control(pDX, kEgpCoupleCheck, m_chkCouple);
  DDX_Control(pDX, kEgpPreviewFrame, m_preview.frame);
}

// Reads the supplier from the member and not from the record, so m_strSupplier must be current
// before a series is listed.
CString CDlgEGP::SeriesPath(const CString& key, const char* name) const {
  return SupplierCatalogueFile(m_strSupplier, kEgpFolder, key, name);
}

// Length 120 with a space block of 80 and a clamp plate of 25 leaves 15. For HASCO the step length
// is added, so an EGP_S2 of 9 makes it 24. The length and supplier come from members, the rest
// from the record, so EGP_S2 has to be written before this is called.
CString CDlgEGP::ReachText() const {
  double reach = RecordNumber(m_strLength) - RecordNumber(R().THICKNESS_SB) - RecordNumber(R().THICKNESS_BP);
  if (m_strSupplier == "HASCO") reach += RecordNumber(R().EGP_S2);
  return "配合长度L1:" + FormatWhole(reach) + " mm";
}

// The quantity is taken from the record, so a quantity handler must store QTY_EGP before it calls
// this; the supplier is the one chosen in the dialog, even before OK.
void CDlgEGP::ShowPreview(bool drawNow) { m_preview.Show(EgpPreview(R().QTY_EGP, m_strSupplier), drawNow); }

BOOL CDlgEGP::OnInitDialog() {
  CDialog::OnInitDialog();
  // Has to come before the assignments below: it fills the members from the controls and would
  // overwrite what the record supplies.
  UpdateData(TRUE);
  const MoldBaseRecordType& r = R();
  m_strDiameter = r.DIA_EGP;
  m_strLength = r.EGPLENGTH;
  m_strSupplier = r.EGPSUPPLIER;
  ReadPinPositions(kPins, m_strX, m_strY);
  // These copies are what OnCancel writes back, so they are taken before a handler can change the
  // record or the catalogue data. The clearance copy also serves OnBnClickedWithEgp.
  clearanceAtOpening_ = r.CLEARANCE_RP;
  stepAtOpening_ = r.EGP_S2;
  quantityAtOpening_ = r.QTY_EGP;
  egpAtOpening_ = r.EGP;
  catalogueAtOpening_ = ComponentCatalogueData;
  m_strReach = ReachText();
  FillListWithSeries(&m_listDiameter, SeriesPath("", "Dia_EGPSeries.txt"));
  FillListWithSeries(&m_listLength, SeriesPath(r.DIA_EGP, "EGPLengthSeries.txt"));
  m_listSupplier.ResetContent();
  m_listSupplier.InsertString(0, "LKM");
  m_listSupplier.InsertString(1, "HASCO");
  ShowPreview(false);
  // Maps \"2\", \"4\" and \"6\" to the three consecutive radios; with any other quantity text this
  // loop checks none.
  for (int i = 0; i < 3; ++i)
    if (r.QTY_EGP == (i == 0 ? "2" : i == 1 ? "4" : "6"))
      CheckRadioButton(kEgpQuantityRadio, kEgpQuantityRadio + 2, kEgpQuantityRadio + i);
  CheckRadioButton(kWithEgpRadio, kWithoutEgpRadio, r.EGP == "YES" ? kWithEgpRadio : kWithoutEgpRadio);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Another supplier empties the diameter and lists its diameters; the length list is the
// supplier's series without a diameter, which no catalogue has.
void CDlgEGP::OnSelchangeSupplierList() {
  UpdateData(TRUE);
  // Without a selection the handler stops before the lists, the picture or the controls are
  // touched.
  if (!TakeSelection(m_listSupplier, m_strSupplier)) return;
  m_strDiameter.Empty();
  FillListWithSeries(&m_listDiameter, SeriesPath("", "Dia_EGPSeries.txt"));
  FillListWithSeries(&m_listLength, SeriesPath(m_strDiameter, "EGPLengthSeries.txt"));
  ShowPreview(true);
  UpdateData(FALSE);
}

// A diameter loads its catalogue values and sets EGP_S2 at once, and takes the standard
// length the plates need unless it falls short by more than half the diameter.
void CDlgEGP::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  LoadEgpBushData(m_strSupplier, m_strDiameter);
  FillListWithSeries(&m_listLength, SeriesPath(m_strDiameter, "EGPLengthSeries.txt"));
  // The step length goes into the record before the length is picked and the reach is worked out,
  // since both read it from there for HASCO. Moved below them, they would use the step of the
  // previous diameter.
  R().EGP_S2 = GetEgpStepLength(m_strDiameter);
  PickEgpLength(m_strSupplier, m_strDiameter, m_strSupplier == "HASCO" ? RecordNumber(R().EGP_S2) : 0.0, m_strLength);
  m_strReach = ReachText();
  UpdateData(FALSE);
}

// Changes only the member and the reach text; EGPLENGTH in the record waits for OnOK.
void CDlgEGP::OnSelchangeLengthList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listLength, m_strLength)) return;
  m_strReach = ReachText();
  UpdateData(FALSE);
}

void CDlgEGP::OnBnClickedWithEgp() {
  CheckRadioButton(kWithEgpRadio, kWithoutEgpRadio, kWithEgpRadio);
  R().EGP = "YES";
  // OnBnClickedWithoutEgp overwrites the record's clearance with 0, so the text held since the
  // opening is used here.
  R().CLEARANCE_RP = clearanceAtOpening_;
}

void CDlgEGP::OnBnClickedWithoutEgp() {
  CheckRadioButton(kWithEgpRadio, kWithoutEgpRadio, kWithoutEgpRadio);
  R().EGP = "NO";
  R().CLEARANCE_RP = "0";
}

// Two pins stand at positions 1 and 3: 2 and 4 are 0.
void CDlgEGP::OnBnClickedQty2() {
  UpdateData(TRUE);
  R().QTY_EGP = "2";
  CheckRadioButton(kEgpQuantityRadio, kEgpQuantityRadio + 2, kEgpQuantityRadio);
  // The zeros go straight into the members, and UpdateData(FALSE) sends no change notification, so
  // a ticked coupling box does not spread them to pins 1 and 3.
  m_strX[1] = m_strY[1] = m_strX[3] = m_strY[3] = "0";
  ShowPreview(true);
  UpdateData(FALSE);
}

// Four pins: 2 and 4 take the record's positions again (those of the opening).
void CDlgEGP::OnBnClickedQty4() {
  UpdateData(TRUE);
  R().QTY_EGP = "4";
  // OnBnClickedQty2 zeroes only the members, which is why the record can still supply pins 2 and
  // 4. Pins 1 and 3 keep what the edits show, read by the UpdateData above.
  m_strX[1] = R().EGPX2;
  m_strY[1] = R().EGPY2;
  m_strX[3] = R().EGPX4;
  m_strY[3] = R().EGPY4;
  CheckRadioButton(kEgpQuantityRadio, kEgpQuantityRadio + 2, kEgpQuantityRadio + 1);
  ShowPreview(true);
  UpdateData(FALSE);
}

void CDlgEGP::OnBnClickedQty6() {
  R().QTY_EGP = "6";
  ShowPreview(true);
  CheckRadioButton(kEgpQuantityRadio, kEgpQuantityRadio + 2, kEgpQuantityRadio + 2);
  // CDlgEGP6 stores pins 5 and 6 in the record itself, so nothing is copied back here and the
  // members of this dialog stay as they are.
  RunModalDialog<CDlgEGP6>();
  ActivateCurrentWindow();
}

void CDlgEGP::OnChangeX(UINT id) {
  // The distance from the first id is the array index: id 3263 gives 2, which is X3.
  CoupleChangedEdit(this, coupling_, kEgpCoupleCheck, m_strX, static_cast<int>(id) - kEgpXEdit);
}

// Uses the default rule CopyToGroup, so all four Y values become equal, with no separate value for
// the fourth pin.
void CDlgEGP::OnChangeY(UINT id) {
  CoupleChangedEdit(this, coupling_, kEgpCoupleCheck, m_strY, static_cast<int>(id) - kEgpYEdit);
}

void CDlgEGP::OnOK() {
  UpdateData(TRUE);
  // Returning before EndDialog keeps the dialog open with the record's diameter, length, supplier
  // and positions untouched. A change of supplier leads here, because it empties the diameter.
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox("请选择中托边的直径");
    return;
  }
  MoldBaseRecordType& r = R();
  // Only the values still held in members are stored; QTY_EGP, EGP, CLEARANCE_RP and EGP_S2 were
  // written by their handlers.
  r.DIA_EGP = m_strDiameter;
  r.EGPLENGTH = m_strLength;
  r.EGPSUPPLIER = m_strSupplier;
  WritePinPositions(kPins, m_strX, m_strY);
  MoldBaseDialogState.EgpAccepted = true;
  UpdateData(FALSE);
  m_preview.Release();
  EndDialog(IDOK);
}

// A handler that writes a further record field at once needs a copy taken in OnInitDialog and a
// line here, or Cancel would leave the new value behind.
void CDlgEGP::OnCancel() {
  MoldBaseDialogState.EgpAccepted = false;
  MoldBaseRecordType& r = R();
  r.QTY_EGP = quantityAtOpening_;
  r.EGP = egpAtOpening_;
  r.CLEARANCE_RP = clearanceAtOpening_;
  r.EGP_S2 = stepAtOpening_;
  ComponentCatalogueData = catalogueAtOpening_;
  m_preview.Release();
  CDialog::OnCancel();
}

// ---- CDlgEGP6 ----

namespace {
// X and Y alternate, unlike the separate X and Y tables of kPins. The order must match
// m_strPosition and the edit ids from kEgp6XEdit on.
CString MoldBaseRecordType::* const kPins56[4] = {&MoldBaseRecordType::EGPX5, &MoldBaseRecordType::EGPY5,
                                                  &MoldBaseRecordType::EGPX6, &MoldBaseRecordType::EGPY6};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgEGP6, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgEGP6::CDlgEGP6(CWnd* parent) : CDialog(IDD, parent) {}

CDlgEGP6::~CDlgEGP6() = default;

void CDlgEGP6::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) DDX_Text(pDX, kEgp6XEdit + i, m_strPosition[i]);
  DDX_Control(pDX, kEgp6PreviewFrame, m_preview.frame);
}

BOOL CDlgEGP6::OnInitDialog() {
  CDialog::OnInitDialog();
  // Loaded after the base class call and shown by the UpdateData(FALSE) below; without that call
  // the edits would not show the record's values.
  for (int i = 0; i < 4; ++i) m_strPosition[i] = R().*kPins56[i];
  m_preview.Show(Lengthwise() ? kEgp6PreviewLengthwise : kEgp6PreviewCrosswise, false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// The side flags compare the record's Y before this OK with the new one; then the four
// positions go into the record at once.
void CDlgEGP6::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // Indexes 1 and 3 are Y5 and Y6. Both flags must be set before the loop below, which overwrites
  // the old Y values they are compared with.
  MoldBaseDialogState.Egp5SideChanged = SideChangedFlag(r.EGPY5, m_strPosition[1]);
  MoldBaseDialogState.Egp6SideChanged = SideChangedFlag(r.EGPY6, m_strPosition[3]);
  for (int i = 0; i < 4; ++i) r.*kPins56[i] = m_strPosition[i];
  m_preview.Release();
  EndDialog(IDOK);
}

// Nothing needs putting back, since this dialog writes to the record only in OnOK.
void CDlgEGP6::OnCancel() {
  m_preview.Release();
  CDialog::OnCancel();
}
