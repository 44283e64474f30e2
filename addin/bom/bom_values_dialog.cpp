/*
 * Common base of both BOM dialogs: it moves the values between controls, member strings and a
 * BomValues, fills the combo boxes and runs the size buttons. A derived class loads and writes the
 * part and supplies its outline through EditedOutline. The handlers here take the controls into
 * the members, change members, and show them all again; without the first step the last would wipe
 * out typed text. The list files serve twice, for the combo entries and for looking up the field
 * that belongs to a chosen entry, so entries must keep the order of the file.
 */
#include "bom/bom_values_dialog.h"

#include <cstdlib>
#include <utility>

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/project_settings.h"
#include "common/series.h"

BEGIN_MESSAGE_MAP(CBomValuesDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_CBN_SELCHANGE(2603, &CBomValuesDialog::OnCbnSelchangePartName)
  ON_CBN_SELCHANGE(2614, &CBomValuesDialog::OnCbnSelchangeErpCode)
  ON_BN_CLICKED(2606, &CBomValuesDialog::OnBnClickedAutoSize)
  ON_BN_CLICKED(2617, &CBomValuesDialog::OnBnClickedRoughAllowance)
  ON_BN_CLICKED(2619, &CBomValuesDialog::OnBnClickedHeatTreatAllowance)
END_MESSAGE_MAP()

CBomValuesDialog::CBomValuesDialog(UINT idd, CWnd* parent) : CDialog(idd, parent) {}

// Saving, and showing a value that is not empty, go through MFC's own exchange; only the showing
// of an empty value is handled here.
void DDX_BomCombo(CDataExchange* pDX, int id, CString& value) {
  // An empty value would begin every entry and show (and then write) the first one, a value
  // nobody chose: it shows empty instead.
  if (pDX->m_bSaveAndValidate || !value.IsEmpty()) {
    DDX_CBString(pDX, id, value);
    return;
  }
  const HWND combo = pDX->PrepareCtrl(id);
  ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ::SetWindowText(combo, "");
}

void CBomValuesDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, 2622, m_strModelName);
  DDX_Text(pDX, 2616, m_strWeight);
  struct Value {
    int id;
    CString* member;
    bool combo;
  };
  const Value values[] = {
      {2603, &m_strPartName, true}, {2604, &m_strNameEn, false}, {2605, &m_strSize, false},
      {2287, &m_strSupplier, true}, {2610, &m_strMaterial, true}, {2609, &m_strComment, true},
      {2611, &m_strBuy, true},      {2612, &m_strStore, true},    {2615, &m_strErpCode, false},
      {2613, &m_strDrw, true},      {2618, &m_strYl1, false},     {2620, &m_strYl2, false},
  };
  // Runs in table order and stops at the first refused text: members before it already hold the
  // new text, those after it still the old one.
  for (const Value& v : values) {
    if (v.combo) {
      DDX_BomCombo(pDX, v.id, *v.member);
    } else {
      DDX_Text(pDX, v.id, *v.member);
    }
    // Must directly follow the exchange of its own control, since on failure MFC returns the focus
    // to the control prepared last.
    DDV_BomValue(pDX, *v.member);
  }
  // Outside the table because the shown ERP entry is no BOM value: it is not checked for length
  // and not written, only its code is.
  DDX_BomCombo(pDX, 2614, m_strErpPick);
  // The combo objects are attached at the first exchange, inside CDialog::OnInitDialog;
  // FillPickLists cannot work before that.
  DDX_Control(pDX, 2603, m_cmbPartName);
  DDX_Control(pDX, 2287, m_cmbSupplier);
  DDX_Control(pDX, 2610, m_cmbMaterial);
  DDX_Control(pDX, 2609, m_cmbComment);
  DDX_Control(pDX, 2614, m_cmbErpCode);
}

namespace {

// Each value of a part and the member that shows it.
const std::pair<CString BomValues::*, CString CBomValuesDialog::*> kValueMembers[] = {
    {&BomValues::partName, &CBomValuesDialog::m_strPartName}, {&BomValues::nameEn, &CBomValuesDialog::m_strNameEn},
    {&BomValues::size, &CBomValuesDialog::m_strSize},         {&BomValues::material, &CBomValuesDialog::m_strMaterial},
    {&BomValues::comment, &CBomValuesDialog::m_strComment},   {&BomValues::buy, &CBomValuesDialog::m_strBuy},
    {&BomValues::store, &CBomValuesDialog::m_strStore},       {&BomValues::supplier, &CBomValuesDialog::m_strSupplier},
    {&BomValues::drw, &CBomValuesDialog::m_strDrw},           {&BomValues::erpCode, &CBomValuesDialog::m_strErpCode},
    {&BomValues::yl1, &CBomValuesDialog::m_strYl1},           {&BomValues::yl2, &CBomValuesDialog::m_strYl2},
};

}  // namespace

// Copies the members as the last exchange left them, so callers run UpdateData(TRUE) first. A
// value without an entry in kValueMembers would be neither loaded nor written.
BomValues CBomValuesDialog::Values() const {
  BomValues values;
  for (const auto& [value, member] : kValueMembers) values.*value = this->*member;
  return values;
}

void CBomValuesDialog::TakeValues(const BomValues& values) {
  for (const auto& [value, member] : kValueMembers) this->*member = values.*value;
}

void CBomValuesDialog::EmptyValues() {
  TakeValues(BomValues());
  // The weight is not part of BomValues and has to be emptied separately.
  m_strWeight.Empty();
}

void CBomValuesDialog::FillPickLists() {
  FillComboWithSeries(&m_cmbPartName, AddInRootFolder + kBomPartNameList);
  FillComboWithSeries(&m_cmbSupplier, AddInRootFolder + kBomSupplierList);
  FillComboWithSeries(&m_cmbMaterial, AddInRootFolder + kBomMaterialList);
  FillComboWithSeries(&m_cmbComment, AddInRootFolder + kBomCommentList);
  FillComboWithSeries(&m_cmbErpCode, AddInRootFolder + kBomErpCodeList);
}

bool CBomValuesDialog::ChosenThirdField(CComboBox& combo, const char* list, CString* shown, CString* third) {
  const int index = combo.GetCurSel();
  // No entry is selected when the text was typed by hand; both results then stay unchanged.
  if (index < 0) return false;
  // While the selection change is being reported, the edit field of a combo box still holds the
  // old text, so the new one is taken from the list entry.
  combo.GetLBText(index, *shown);
  // The file is read again at each choice. If it gives no text, shown is already set while third
  // keeps its value.
  const CString text = ReadFileAll(AddInRootFolder + list);
  if (text.IsEmpty()) return false;
  *third = GetItem(text, index + 1, 3);
  return true;
}

void CBomValuesDialog::OnCbnSelchangePartName() {
  UpdateData(TRUE);
  CString english;
  if (ChosenThirdField(m_cmbPartName, kBomPartNameList, &m_strPartName, &english)) {
    // The list file writes blanks as "_", so "GUIDE_PIN" becomes "GUIDE PIN".
    english.Replace("_", " ");
    m_strNameEn = english;
  }
  UpdateData(FALSE);
}

void CBomValuesDialog::OnCbnSelchangeErpCode() {
  UpdateData(TRUE);
  // Without a third field the old code stays, so the result needs no test.
  ChosenThirdField(m_cmbErpCode, kBomErpCodeList, &m_strErpPick, &m_strErpCode);
  UpdateData(FALSE);
}

void CBomValuesDialog::OnBnClickedAutoSize() {
  if (!UpdateData(TRUE)) return;
  OutlineExtents extents;
  // When the part cannot be measured, the size field keeps its text.
  if (EditedOutline(&extents)) m_strSize = OutlineSizeText(extents);
  UpdateData(FALSE);
}

// The caller has to run UpdateData(TRUE) first, because the exchange at the end shows every member
// again. The rule sets m_strSize only when it succeeds.
void CBomValuesDialog::AllowanceSize(const CString& allowance,
                                     bool (*rule)(const OutlineExtents&, const CString&, CString*)) {
  // The allowance is looked at first: without one no outline (nor coordinate system) is asked.
  OutlineExtents extents;
  if (std::atof(allowance) > 0 && EditedOutline(&extents)) rule(extents, allowance, &m_strSize);
  UpdateData(FALSE);
}

void CBomValuesDialog::OnBnClickedRoughAllowance() {
  if (UpdateData(TRUE)) AllowanceSize(m_strYl1, RoughStockSizeText);
}

// Both allowance buttons start from the measured outline and not from the present size text, so
// their allowances do not add up; the later click replaces the earlier result.
void CBomValuesDialog::OnBnClickedHeatTreatAllowance() {
  if (UpdateData(TRUE)) AllowanceSize(m_strYl2, HeatTreatSizeText);
}
