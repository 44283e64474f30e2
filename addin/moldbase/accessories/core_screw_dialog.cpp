/*
 * Edits the screws of both core sides, with the mold base record as the state that the main dialog
 * and the two detail dialogs share. In the main dialog a change of quantity, X or Y goes straight
 * into the fields of each side. A detail dialog reads its side's fields at opening, works on a
 * table of its own and writes back on its OK. The diameter, the length and the base values
 * CRSCREWX and CRSCREWY wait for the main dialog's OK.
 */
#include "moldbase/accessories/core_screw_dialog.h"

#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

const char* const kCoreScrewQuantityRefusal = "螺丝的数量请在2-10之间选择。";

namespace {

constexpr int kSideEntries = 10;

MoldBaseRecordType& R() { return MoldBaseRecord; }

// The position field of screw i (1 to 10) of a side: CRSCREWLX3 ...
CString& SideField(char side, char axis, int i) {
  // Side 'L', axis 'Y' and i = 3 give "CRSCREWLY3". The result refers to the record itself, so an
  // assignment to it takes effect at once, and i must stay within 1 to 10.
  CString name;
  name.Format("CRSCREW%c%c%d", side, axis, i);
  return R().Field(FindMoldBaseField(name));
}

// A side's quantity is taken from 1 to 10.
bool QuantityInRange(int n) { return n >= 1 && n <= kSideEntries; }

// Screws 3 to 10 of both sides by the side rule.
void SetSideRows(const CString& y, int n) {
  // ys[0] is for screw 3 and ys[7] for screw 10, so the rule must return at least eight entries
  // whatever n is.
  const std::vector<CString> ys = CoreScrewSideYs(y, n);
  for (int i = 3; i <= kSideEntries; ++i)
    SideField('L', 'Y', i) = SideField('R', 'Y', i) = ys[static_cast<size_t>(i - 3)];
}

}  // namespace

// ---- CDlgCoreSideScrew ----

BEGIN_MESSAGE_MAP(CDlgCoreSideScrew, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_LBN_SELCHANGE(kCoreScrewDiameterList, &CDlgCoreSideScrew::OnSelchangeDiameterList)
  ON_EN_CHANGE(kCoreScrewQuantityEdit, &CDlgCoreSideScrew::OnChangeQuantity)
  ON_EN_CHANGE(kCoreScrewXEdit, &CDlgCoreSideScrew::OnChangeX)
  ON_EN_CHANGE(kCoreScrewYEdit, &CDlgCoreSideScrew::OnChangeY)
  ON_BN_CLICKED(kLeftDetailButton, &CDlgCoreSideScrew::OnBnClickedLeftDetail)
  ON_BN_CLICKED(kRightDetailButton, &CDlgCoreSideScrew::OnBnClickedRightDetail)
END_MESSAGE_MAP()

CDlgCoreSideScrew::CDlgCoreSideScrew(CWnd* parent) : CDialog(IDD, parent) {}

CDlgCoreSideScrew::~CDlgCoreSideScrew() = default;

void CDlgCoreSideScrew::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kCoreScrewDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kCoreScrewQuantityEdit, m_strQuantity);
  DDX_Text(pDX, kCoreScrewXEdit, m_strX);
  DDX_Text(pDX, kCoreScrewYEdit, m_strY);
  DDX_Text(pDX, kCoreScrewLengthEdit, m_strLength);
  DDX_Control(pDX, kCoreScrewDiameterList, m_listDiameter);
  DDX_Control(pDX, kCoreScrewQuantityEdit, m_editQuantity);
  DDX_Control(pDX, kCoreScrewXEdit, m_editX);
  DDX_Control(pDX, kCoreScrewYEdit, m_editY);
  DDX_Control(pDX, kLeftDetailButton, m_btnLeft);
  DDX_Control(pDX, kRightDetailButton, m_btnRight);
}

BOOL CDlgCoreSideScrew::OnInitDialog() {
  CDialog::OnInitDialog();
  const MoldBaseRecordType& r = R();
  m_strDiameter = r.DIA_CRSCREW;
  m_strX = r.CRSCREWX;
  m_strY = r.CRSCREWY;
  m_strQuantity = r.QTY_CRSCREW;
  m_strLength = r.LENGTH_CRSCREW;
  // Cancel needs these, since the quantities change in the record with each keystroke. Left and
  // right are kept apart because the detail dialogs can give the sides different quantities.
  quantityAtOpening_ = r.QTY_CRSCREW;
  leftQuantityAtOpening_ = r.QTY_CRSCREWL;
  rightQuantityAtOpening_ = r.QTY_CRSCREWR;
  FillListWithSeries(&m_listDiameter, AddInRootFolder + kScrewFolder + "ABPltScrew_DiaSeries.txt");
  bitmaps_.Apply(this);
  // MFC holds back control notifications while UpdateData runs, so filling the edits does not
  // start the change handlers, and opening the dialog leaves the record's positions alone.
  UpdateData(FALSE);
  return TRUE;
}

// The length the plates under the screw head need; the record is not touched.
void CDlgCoreSideScrew::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  if (!TakeSelection(m_listDiameter, m_strDiameter)) return;
  const MoldBaseRecordType& r = R();
  double required =
      ScrewEngagement(RecordNumber(m_strDiameter)) + RecordNumber(r.THICKNESS_SB) + RecordNumber(r.THICKNESS_BP);
  // The support plate counts only if there is one and OPEN_SP is not "YES". With THICKNESS_SB 80,
  // THICKNESS_BP 25 and THICKNESS_SP 40 the screw needs its engagement plus 145, otherwise plus
  // 105.
  if (r.SUPPORT_PLT == "YES" && r.OPEN_SP != "YES") required += RecordNumber(r.THICKNESS_SP);
  PickStandardLength(ScrewLengthSeriesPath(m_strDiameter), required, m_strLength);
  UpdateData(FALSE);
}

// Every keystroke: a quantity of 1 to 10 goes to both sides, which are spaced anew from the
// Y shown; screws 1 and 2 stay.
void CDlgCoreSideScrew::OnChangeQuantity() {
  UpdateData(TRUE);
  m_editQuantity.GetWindowText(m_strQuantity);
  if (!QuantityInRange(RecordWholeNumber(m_strQuantity))) {
    AfxMessageBox(kCoreScrewQuantityRefusal);
    // The record has not been touched yet, so it still holds the last quantity that was accepted.
    m_strQuantity = R().QTY_CRSCREW;
    UpdateData(FALSE);
    return;
  }
  // This replaces whatever quantities the detail dialogs stored for the two sides, and the next
  // call does the same to the Y values of screws 3 to 10.
  R().QTY_CRSCREW = R().QTY_CRSCREWL = R().QTY_CRSCREWR = m_strQuantity;
  SetSideRows(m_strY, RecordWholeNumber(m_strQuantity));
  UpdateData(FALSE);
}

// All ten X fields of each side are written whatever the quantity, so screws added later already
// have their X.
void CDlgCoreSideScrew::OnChangeX() {
  UpdateData(TRUE);
  m_editX.GetWindowText(m_strX);
  for (int i = 1; i <= kSideEntries; ++i) SideField('L', 'X', i) = SideField('R', 'X', i) = m_strX;
  UpdateData(FALSE);
}

void CDlgCoreSideScrew::OnChangeY() {
  UpdateData(TRUE);
  m_editY.GetWindowText(m_strY);
  // A Y of 45 puts screw 1 at 45 and screw 2 at -45 on both sides; the other screws are then
  // spaced from the same Y for the quantity shown.
  SideField('L', 'Y', 1) = SideField('R', 'Y', 1) = m_strY;
  SideField('L', 'Y', 2) = SideField('R', 'Y', 2) = NegatePosition(m_strY);
  SetSideRows(m_strY, RecordWholeNumber(m_strQuantity));
  UpdateData(FALSE);
}

// The detail dialog's OK changes QTY_CRSCREWL and the left positions but not QTY_CRSCREW, so the
// quantity shown here needs no refresh afterwards.
void CDlgCoreSideScrew::OnBnClickedLeftDetail() {
  RunModalDialog<CDlgCrScrewL>();
  ActivateCurrentWindow();
}

void CDlgCoreSideScrew::OnBnClickedRightDetail() {
  RunModalDialog<CDlgCrScrewR>();
  ActivateCurrentWindow();
}

void CDlgCoreSideScrew::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // Must be compared before the next line overwrites the record's diameter, or the catalogue data
  // would never be reloaded.
  const bool diameterChanged = m_strDiameter != r.DIA_CRSCREW;
  r.DIA_CRSCREW = m_strDiameter;
  r.CRSCREWX = m_strX;
  r.CRSCREWY = m_strY;
  r.LENGTH_CRSCREW = m_strLength;
  r.QTY_CRSCREW = m_strQuantity;
  if (diameterChanged) LoadScrewDataOrSay(LoadCoreScrewData, r.DIA_CRSCREW);
  MoldBaseDialogState.CoreScrewAccepted = true;
  EndDialog(IDOK);
}

void CDlgCoreSideScrew::OnCancel() {
  MoldBaseDialogState.CoreScrewAccepted = false;
  // This also undoes side quantities that a detail dialog's own OK has written in the meantime.
  R().QTY_CRSCREW = quantityAtOpening_;
  R().QTY_CRSCREWL = leftQuantityAtOpening_;
  R().QTY_CRSCREWR = rightQuantityAtOpening_;
  CDialog::OnCancel();
}

// ---- CDlgCrScrewL and CDlgCrScrewR ----

BEGIN_MESSAGE_MAP(CDlgCrScrewL, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_EN_CHANGE(kSideQuantityEdit, &CDlgCrScrewL::OnChangeQuantity)
END_MESSAGE_MAP()

CDlgCrScrewL::CDlgCrScrewL(CWnd* /*parent*/) : CDlgCrScrewL(IDD, 'L') {}

CDlgCrScrewL::CDlgCrScrewL(UINT idd, char side) : CDialog(idd), side_(side) {}

CDlgCrScrewL::~CDlgCrScrewL() = default;

// Only the template and the side letter differ; the handlers and the message map are inherited
// from the left side's class.
CDlgCrScrewR::CDlgCrScrewR(CWnd* /*parent*/) : CDlgCrScrewL(IDD, 'R') {}

CString& CDlgCrScrewL::QuantityField() const { return side_ == 'L' ? R().QTY_CRSCREWL : R().QTY_CRSCREWR; }

void CDlgCrScrewL::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSideQuantityEdit, m_strQuantity);
  DDX_Control(pDX, kSideQuantityEdit, m_editQuantity);
  m_table.Bind(pDX, kSideTable, kSideXList, kSideYList);
}

BOOL CDlgCrScrewL::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_strQuantity = shownQuantity_ = QuantityField();
  std::vector<CString> xs, ys;
  // The table gets all ten positions, not just those of the present quantity, so that rows added
  // by a larger quantity have values to start from.
  for (int i = 1; i <= kSideEntries; ++i) {
    xs.push_back(SideField(side_, 'X', i));
    ys.push_back(SideField(side_, 'Y', i));
  }
  m_table.Open(xs, ys);
  m_table.Rebuild(RecordWholeNumber(m_strQuantity));
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Every keystroke: the table is laid out anew for 1 to 10 screws, rows 1 and 2 keeping their
// Y and the others spaced from the Y of the last OK of the core-side screw dialog (CRSCREWY);
// another quantity is refused and the one shown before comes back. A row 1 or 2 the table
// does not have keeps the Y its working list holds, so that typing "10", which passes
// through "1", leaves screw 2 where it was.
void CDlgCrScrewL::OnChangeQuantity() {
  UpdateData(TRUE);
  m_editQuantity.GetWindowText(m_strQuantity);
  const int n = RecordWholeNumber(m_strQuantity);
  if (!QuantityInRange(n)) {
    AfxMessageBox(kCoreScrewQuantityRefusal);
    m_strQuantity = shownQuantity_;
    UpdateData(FALSE);
    return;
  }
  shownQuantity_ = m_strQuantity;
  // Has to be read before Rebuild, while the table still has the rows of the previous quantity.
  // Entries 0 and 1 are screws 1 and 2, and the loop below appends from screw 3 on.
  std::vector<CString> ys = {m_table.Rows() >= 1 ? m_table.RowY(0) : m_table.Y(0),
                             m_table.Rows() >= 2 ? m_table.RowY(1) : m_table.Y(1)};
  for (const CString& y : CoreScrewSideYs(R().CRSCREWY, n)) ys.push_back(y);
  m_table.SetYs(ys);
  m_table.Rebuild(n);
  UpdateData(FALSE);
}

// This is the first write to the record, so the dialog needs no Cancel handler of its own.
void CDlgCrScrewL::OnOK() {
  UpdateData(TRUE);
  const int rows = m_table.Rows();
  QuantityField() = m_strQuantity;
  // Row k - 1 holds screw k. Positions beyond the table's rows keep their values in the record:
  // with 6 rows, screws 7 to 10 are left as they were.
  for (int k = 1; k <= kSideEntries && k <= rows; ++k) {
    SideField(side_, 'X', k) = m_table.RowX(k - 1);
    SideField(side_, 'Y', k) = m_table.RowY(k - 1);
  }
  EndDialog(IDOK);
}
