/*
 * Both dialogs copy the record into their members at opening and write it in OnOK, where a changed
 * diameter also reloads the pin's catalogue, then its screw, then the screw length. The quantity
 * is the exception: the radio buttons write QTY_RP straight away, so the first dialog keeps the
 * opening value for its Cancel. Choosing 6 runs the second dialog on top of the first, and what
 * that one confirms stays in the record even when the first is cancelled afterwards.
 */
#include "moldbase/accessories/return_pin_dialog.h"

#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
// Any layout text other than "纵向" counts as crosswise and leads to the turned pictures.
bool Lengthwise() { return R().SBLAYOUT == "纵向"; }

CString DiameterSeries() { return SupplierCatalogueFile(R().GPSUPPLIER, kReturnPinFolder, "", "Dia_RPSeries.txt"); }

// Entry i of each list belongs to m_strX[i] and m_strY[i]. Reading and writing the positions share
// this table, so a pin comes back from the fields it was stored in.
const PinPositionFields kPins{{&MoldBaseRecordType::RPX1, &MoldBaseRecordType::RPX2, &MoldBaseRecordType::RPX3,
                               &MoldBaseRecordType::RPX4},
                              {&MoldBaseRecordType::RPY1, &MoldBaseRecordType::RPY2, &MoldBaseRecordType::RPY3,
                               &MoldBaseRecordType::RPY4}};

}  // namespace

UINT ReturnPinPreview() {
  // For example, STR_PLT "YES" with lengthwise blocks gives 2131 + 0 + 0 = 2131, and no stripper
  // plate with crosswise blocks gives 2131 + 2 + 1 = 2134.
  return kReturnPinPreviewFirst + (R().STR_PLT == "YES" ? 0 : 2) + (Lengthwise() ? 0 : 1);
}

// ---- CDlgReturnPin ----

BEGIN_MESSAGE_MAP(CDlgReturnPin, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kReturnPinDiameterList, &CDlgReturnPin::OnSelchangeDiameterList)
  ON_BN_CLICKED(kReturnPinQuantity4Radio, &CDlgReturnPin::OnBnClickedQty4)
  ON_BN_CLICKED(kReturnPinQuantity6Radio, &CDlgReturnPin::OnBnClickedQty6)
  ON_CONTROL_RANGE(EN_CHANGE, kReturnPinXEdit, kReturnPinXEdit + 3, &CDlgReturnPin::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kReturnPinYEdit, kReturnPinYEdit + 3, &CDlgReturnPin::OnChangeY)
END_MESSAGE_MAP()

CDlgReturnPin::CDlgReturnPin(CWnd* parent) : CDialog(IDD, parent) {}

CDlgReturnPin::~CDlgReturnPin() = default;

void CDlgReturnPin::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kReturnPinDiameterEdit, m_strDiameter);
  // The control ids must stay consecutive: i = 3 reaches 3307 and 3311, and the ranges in the
  // message map count on the same run.
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kReturnPinXEdit + i, m_strX[i]);
    DDX_Text(pDX, kReturnPinYEdit + i, m_strY[i]);
  }
  DDX_Text(pDX, kReturnPinClearanceEdit, m_strClearance);
  DDX_Text(pDX, kReturnPinShoulderEdit, m_strShoulder);
  DDX_Text(pDX, kReturnPinShortEdit, m_strShort);
  DDX_Control(pDX, kReturnPinDiameterList, m_listDiameter);
  DDX_Control(pDX, kReturnPinCoupleCheck, m_chkCouple);
  DDX_Control(pDX, kReturnPinPreviewFrame, m_preview.frame);
}

BOOL CDlgReturnPin::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = R();
  m_strDiameter = r.DIA_RP;
  // A quantity other than "4", an empty one included, is shown as 6, but the record keeps its text
  // until a button is clicked.
  CheckRadioButton(kReturnPinQuantity4Radio, kReturnPinQuantity6Radio,
                   r.QTY_RP == "4" ? kReturnPinQuantity4Radio : kReturnPinQuantity6Radio);
  ReadPinPositions(kPins, m_strX, m_strY);
  m_strShoulder = r.RP_T;
  m_strClearance = r.CLEARANCE_RP;
  m_strShort = r.SHORT_RP;
  // Must be saved before a radio button can overwrite QTY_RP, as OnCancel has no other source for
  // the old value.
  quantityAtOpening_ = r.QTY_RP;
  FillListWithSeries(&m_listDiameter, DiameterSeries());
  // Only loads the picture; OnPaint draws it once the dialog is painted.
  m_preview.Show(ReturnPinPreview(), false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Every choice, the same diameter again included, lays the four pins out anew between the
// space blocks; the diameter plays no part in it.
void CDlgReturnPin::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  // Without a selection to take, the positions stay as they are.
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  const ComponentParams params = ComponentParams::Read(R().GPSUPPLIER, R().MBTYPE);
  const RefreshSizes sizes = SizesOf(R().MBWIDTH, R().MBLENGTH);
  const EjectorSidePinPositions at = EjectorSidePins(sizes.X(), sizes.Y(), params.Number(6), params.Number(7));
  // The pins form a rectangle, so two X and two Y values place all four: pins 1 and 4 share an X,
  // as do 2 and 3, while pins 1 and 2 share a Y, as do 3 and 4.
  m_strX[0] = m_strX[3] = at.x14;
  m_strX[1] = m_strX[2] = at.x23;
  m_strY[0] = m_strY[1] = at.y12;
  m_strY[2] = m_strY[3] = at.y34;
  UpdateData(FALSE);
}

void CDlgReturnPin::OnBnClickedQty4() {
  R().QTY_RP = "4";
  CheckRadioButton(kReturnPinQuantity4Radio, kReturnPinQuantity6Radio, kReturnPinQuantity4Radio);
}

// The result of the dialog for pins 5 and 6 is not looked at, so cancelling that dialog leaves the
// quantity at 6.
void CDlgReturnPin::OnBnClickedQty6() {
  R().QTY_RP = "6";
  CheckRadioButton(kReturnPinQuantity4Radio, kReturnPinQuantity6Radio, kReturnPinQuantity6Radio);
  RunModalDialog<CDlgReturnPin5_6>();
  ActivateCurrentWindow();
}

void CDlgReturnPin::OnChangeX(UINT id) {
  // The distance from the first id is the array index: edit 3306 gives 3306 - 3304 = 2, the X of
  // pin 3. The same coupling_ flag is handed over for X and Y edits.
  CoupleChangedEdit(this, coupling_, kReturnPinCoupleCheck, m_strX, static_cast<int>(id) - kReturnPinXEdit);
}

void CDlgReturnPin::OnChangeY(UINT id) {
  CoupleChangedEdit(this, coupling_, kReturnPinCoupleCheck, m_strY, static_cast<int>(id) - kReturnPinYEdit);
}

// A new diameter reloads the pins' catalogue, then the values and the standard length of the
// screw whose diameter that catalogue gives (a screw the table lacks is named in the message
// area and keeps its values).
void CDlgReturnPin::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // Has to be compared before the next line overwrites DIA_RP, or no change would ever be seen.
  const bool diameterChanged = m_strDiameter != r.DIA_RP;
  r.DIA_RP = m_strDiameter;
  WritePinPositions(kPins, m_strX, m_strY);
  r.RP_T = m_strShoulder;
  r.CLEARANCE_RP = m_strClearance;
  r.SHORT_RP = m_strShort;
  if (diameterChanged) {
    // The order matters: RPDATA_4 must come from the new diameter's catalogue before it is passed
    // on to load the screw.
    LoadReturnPinData(r.GPSUPPLIER, r.DIA_RP);
    LoadScrewDataOrSay(LoadReturnPinScrewData, ComponentCatalogueData.RPDATA_4);
    ComputeReturnPinScrewLength();
  }
  MoldBaseDialogState.ReturnPinAccepted = true;
  m_preview.Release();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgReturnPin::OnCancel() {
  // Clears the flag even when an earlier opening of the dialog ended with OK.
  MoldBaseDialogState.ReturnPinAccepted = false;
  // Of this dialog's own fields only the quantity needs putting back, since the others are written
  // in OnOK alone.
  R().QTY_RP = quantityAtOpening_;
  m_preview.Release();
  CDialog::OnCancel();
}

// ---- CDlgReturnPin5_6 ----

namespace {
// The order is that of m_strPosition and of the edit ids 3322 to 3325, so one index serves all
// three; entries 1 and 3 are the Y values that OnOK compares.
CString MoldBaseRecordType::* const kPins56[4] = {&MoldBaseRecordType::RPX5, &MoldBaseRecordType::RPY5,
                                                  &MoldBaseRecordType::RPX6, &MoldBaseRecordType::RPY6};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgReturnPin5_6, CDialog)
  ON_SHARED_MESSAGE(WM_MOVING, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kReturnPin56DiameterList, &CDlgReturnPin5_6::OnSelchangeDiameterList)
END_MESSAGE_MAP()

CDlgReturnPin5_6::CDlgReturnPin5_6(CWnd* parent) : CDialog(IDD, parent) {}

CDlgReturnPin5_6::~CDlgReturnPin5_6() = default;

void CDlgReturnPin5_6::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kReturnPin56DiameterEdit, m_strDiameter);
  for (int i = 0; i < 4; ++i) DDX_Text(pDX, kReturnPin56Edit + i, m_strPosition[i]);
  DDX_Control(pDX, kReturnPin56DiameterList, m_listDiameter);
  DDX_Control(pDX, kReturnPin56PreviewFrame, m_preview.frame);
}

BOOL CDlgReturnPin5_6::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_strDiameter = R().DIA_RP2;
  for (int i = 0; i < 4; ++i) m_strPosition[i] = R().*kPins56[i];
  FillListWithSeries(&m_listDiameter, DiameterSeries());
  m_preview.Show(kReturnPin56PreviewFirst + (Lengthwise() ? 0 : 1), false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgReturnPin5_6::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  // Unlike in the dialog for pins 1 to 4, a choice here changes the diameter only and moves no
  // pin, so nothing depends on whether a selection was taken.
  TakeSelection(m_listDiameter, m_strDiameter);
  UpdateData(FALSE);
}

// The side flags compare the record's Y before this OK with the new one; everything goes
// into the record at once, with the catalogue of a new diameter and its screw.
void CDlgReturnPin5_6::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  const bool diameterChanged = m_strDiameter != r.DIA_RP2;
  // Both flags must be worked out before the loop below stores the new positions, or each Y would
  // be compared with itself.
  MoldBaseDialogState.ReturnPin5SideChanged = SideChangedFlag(r.RPY5, m_strPosition[1]);
  MoldBaseDialogState.ReturnPin6SideChanged = SideChangedFlag(r.RPY6, m_strPosition[3]);
  r.DIA_RP2 = m_strDiameter;
  for (int i = 0; i < 4; ++i) r.*kPins56[i] = m_strPosition[i];
  if (diameterChanged) {
    // The same sequence as for pins 1 to 4, with separate loaders: RP2DATA_4 has to be reloaded
    // before it selects the screw.
    LoadAdditionalReturnPinData(r.GPSUPPLIER, r.DIA_RP2);
    LoadScrewDataOrSay(LoadAdditionalReturnPinScrewData, ComponentCatalogueData.RP2DATA_4);
    ComputeAdditionalReturnPinScrewLength();
  }
  m_preview.Release();
  EndDialog(IDOK);
}

void CDlgReturnPin5_6::OnCancel() {
  // This dialog writes nothing to the record before OK, so only the picture has to go; QTY_RP is
  // left to the dialog that opened this one.
  m_preview.Release();
  CDialog::OnCancel();
}
