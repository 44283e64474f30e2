/*
 * Edits one family of screws through the member pointers and field stems of ScrewPatternFields, so
 * the same code serves whichever record fields a derived dialog names. OpenPattern copies the
 * record into the members and the table; the focus handlers turn an edited base value into a new
 * working list and then new rows; WritePattern carries members and rows back. Between opening and
 * writing, the handlers here change the dialog and leave the record alone. The controls must be
 * bound by DoDataExchange before OpenPattern runs, because it fills list boxes and the grid.
 */
#include "moldbase/accessories/screw_pattern_dialog.h"

#include "common/dialog_handlers.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/record_numbers.h"

const char* const kScrewQuantityRefusal = "螺丝的数量请在4-20之间选择。";

namespace {

constexpr int kPatternEntries = 20;

// Joins stem and number into a field name, "EPSCREWX" and 3 giving "EPSCREWX3", and returns the
// record's own field by reference, so WritePattern can assign through it. Numbers start at 1.
CString& Numbered(const char* stem, int i) {
  CString name;
  name.Format("%s%d", stem, i);
  return MoldBaseRecord.Field(FindMoldBaseField(name));
}

std::vector<CString> RecordEntries(const char* stem) {
  std::vector<CString> entries;
  for (int i = 1; i <= kPatternEntries; ++i) entries.push_back(Numbered(stem, i));
  return entries;
}

}  // namespace

BEGIN_MESSAGE_MAP(CScrewPatternDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_EN_KILLFOCUS(kScrewQuantityEdit, &CScrewPatternDialog::OnKillfocusQuantity)
  ON_EN_KILLFOCUS(kScrewXEdit, &CScrewPatternDialog::OnKillfocusX)
  ON_EN_KILLFOCUS(kScrewYEdit, &CScrewPatternDialog::OnKillfocusY)
END_MESSAGE_MAP()

CScrewPatternDialog::CScrewPatternDialog(UINT idd, const ScrewPatternFields& fields)
    : CDialog(idd), fields_(fields) {}

void CScrewPatternDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kScrewDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kScrewQuantityEdit, m_strQuantity);
  DDX_Text(pDX, kScrewXEdit, m_strX);
  DDX_Text(pDX, kScrewYEdit, m_strY);
  DDX_Control(pDX, kScrewDiameterList, m_listDiameter);
  m_table.Bind(pDX, kScrewTable, kScrewXList, kScrewYList);
}

void CScrewPatternDialog::OnPaint() { PaintCaptionLogo(this); }

// Reads the member, not the edit, so a handler has to call UpdateData(TRUE) first.
int CScrewPatternDialog::Quantity() const { return RecordWholeNumber(m_strQuantity); }

void CScrewPatternDialog::OpenPattern() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  m_strDiameter = r.*fields_.diameter;
  m_strQuantity = r.*fields_.quantity;
  m_strX = r.*fields_.x;
  m_strY = r.*fields_.y;
  // The record's quantity is the first one to fall back to when an entry is refused.
  acceptedQuantity_ = m_strQuantity;
  m_table.Open(RecordEntries(fields_.xStem), RecordEntries(fields_.yStem));
  m_table.Rebuild(Quantity());
  bitmaps_.Apply(this);
}

bool CScrewPatternDialog::TakeDiameter() { return TakeSelection(m_listDiameter, m_strDiameter); }

// The Y list follows the quantity by the family's rule for every quantity, odd ones
// included, so that no row is left without a Y.
void CScrewPatternDialog::OnKillfocusQuantity() {
  UpdateData(TRUE);
  const int q = Quantity();
  // The upper limit equals the number of position fields per axis, so an accepted quantity has a
  // field for each screw: 20 passes, 21 and 3 do not.
  if (q < 4 || q > kPatternEntries) {
    AfxMessageBox(kScrewQuantityRefusal);
    m_strQuantity = acceptedQuantity_;
    UpdateData(FALSE);
    return;
  }
  acceptedQuantity_ = m_strQuantity;
  // The X list does not depend on the quantity and stays. The Y list must be replaced before
  // Rebuild, which copies its rows from the lists.
  m_table.SetYs(ScrewColumnYs(m_strY, q, fields_.perLine));
  m_table.Rebuild(q);
  UpdateData(FALSE);
}

void CScrewPatternDialog::OnKillfocusX() {
  UpdateData(TRUE);
  m_table.SetXs(ScrewColumnXs(m_strX));
  m_table.Rebuild(Quantity());
  UpdateData(FALSE);
}

void CScrewPatternDialog::OnKillfocusY() {
  UpdateData(TRUE);
  m_table.SetYs(ScrewColumnYs(m_strY, Quantity(), fields_.perLine));
  m_table.Rebuild(Quantity());
  UpdateData(FALSE);
}

void CScrewPatternDialog::WritePattern() {
  MoldBaseRecordType& r = MoldBaseRecord;
  // Compared before the next line overwrites the record's diameter; afterwards the two would
  // always be equal and the catalogue would never be reloaded.
  const bool diameterChanged = m_strDiameter != r.*fields_.diameter;
  r.*fields_.diameter = m_strDiameter;
  r.*fields_.quantity = m_strQuantity;
  r.*fields_.x = m_strX;
  r.*fields_.y = m_strY;
  const int rows = m_table.Rows();
  // Fields count from 1 and rows from 0: with 8 rows, row 0 goes to field 1 and row 7 to field 8.
  for (int k = 1; k <= kPatternEntries && k <= rows; ++k) {
    Numbered(fields_.xStem, k) = m_table.RowX(k - 1);
    Numbered(fields_.yStem, k) = m_table.RowY(k - 1);
  }
  if (diameterChanged) LoadScrewDataOrSay(fields_.loader, m_strDiameter);
  MoldBaseDialogState.*fields_.accepted = true;
}

void CScrewPatternDialog::ClearAccepted() { MoldBaseDialogState.*fields_.accepted = false; }
