/*
 * Keeps the plate values and the screw choice of an accessory placer dialog in step. The handlers
 * of the spec tree, radios, combo and thickness edit first take the controls into the members,
 * then change them and show them again. The radio and combo handlers go through ChooseScrew, which
 * accepts or refuses a screw as a whole, before a length is proposed.
 */
#include "slider/plate_placer_dialog.h"

#include "common/messages.h"

namespace {
constexpr int kCapScrewRadio = 3027;
constexpr int kFlatScrewRadio = 3028;
}  // namespace

CPlatePlacerDialog::CPlatePlacerDialog(UINT idd, CWnd* parent, const char* spec_folder)
    : CAccessoryPlacerDialog(idd, parent), spec_folder_(spec_folder) {}

void CPlatePlacerDialog::ShowScrewKind() {
  CheckRadioButton(kCapScrewRadio, kFlatScrewRadio, m_UseCapScrew ? kCapScrewRadio : kFlatScrewRadio);
}

// The values are loaded into a copy, so a failed load returns before any member has changed. An
// empty diameter skips the load and keeps the former values under the new kind.
bool CPlatePlacerDialog::ChooseScrew(AccessoryScrewKind kind, const CString& diameter) {
  AccessoryScrewValues values = m_ScrewValues;
  if (!diameter.IsEmpty() && !LoadAccessoryScrewValues(kind, diameter, &values)) return false;
  m_ScrewValues = values;
  m_UseCapScrew = kind == AccessoryScrewKind::Cap;
  m_ScrewDia = diameter;
  return true;
}

void CPlatePlacerDialog::ProposeScrewLength() { m_ScrewLength = PickAccessoryScrewLength(Kind(), m_ScrewDia, m_Thickness); }

void CPlatePlacerDialog::OnTvnSelchangedSpecTree(NMHDR* /*notify*/, LRESULT* result) {
  *result = 0;
  UpdateData(TRUE);
  std::vector<CString> spec;
  if (TakeSelectedSpec({spec_folder_, 9, 7, 8}, &spec)) {
    m_Width = spec[0];
    m_Length = spec[1];
    m_Thickness = spec[2];
    m_SpecLine4 = spec[3];
    m_SpecLine5 = spec[4];
    m_SpecLine6 = spec[5];
    m_UseCapScrew = spec[6] == "NO";
  }
  ShowScrewKind();
  UpdateData(FALSE);
}

void CPlatePlacerDialog::ChooseKind(AccessoryScrewKind kind) {
  UpdateData(TRUE);
  if (ChooseScrew(kind, m_ScrewDia) && !m_Thickness.IsEmpty() && !m_ScrewDia.IsEmpty()) ProposeScrewLength();
  // The click has already moved the radio, so after a refused kind this puts it back.
  ShowScrewKind();
  UpdateData(FALSE);
}

void CPlatePlacerDialog::OnBnClickedCapScrew() { ChooseKind(AccessoryScrewKind::Cap); }

void CPlatePlacerDialog::OnBnClickedFlatScrew() { ChooseKind(AccessoryScrewKind::Flat); }

void CPlatePlacerDialog::OnCbnSelchangeScrewDia() {
  // Taken before the exchange, which may overwrite the member.
  const CString before = m_ScrewDia;
  UpdateData(TRUE);
  const int item = m_ScrewDiaCombo.GetCurSel();
  CString diameter;
  if (item >= 0) m_ScrewDiaCombo.GetLBText(item, diameter);
  if (!ChooseScrew(Kind(), diameter)) {
    m_ScrewDia = before;  // the combo shows the diameter kept
    UpdateData(FALSE);
    return;
  }
  if (!m_Thickness.IsEmpty()) ProposeScrewLength();
  UpdateData(FALSE);
}

void CPlatePlacerDialog::OnEnChangeThickness() {
  UpdateData(TRUE);
  m_ThicknessEdit.GetWindowText(m_Thickness);
  if (!m_ScrewDia.IsEmpty()) ProposeScrewLength();
  UpdateData(FALSE);
}

