// What the adjustment plate and wear plate placers share besides the point list: the plate
// spec (nine lines: width, length, thickness, the plate's d0 ten times larger, the screw
// holes' offsets a and b, the screw kind "NO" for cap screws, its diameter and length), the
// screw kind radios, the diameter combo, the thickness edit and the screw length they
// propose, and the checks of the screw before OK.
//
// The handlers follow one rule: a screw diameter the screw data lack stops the handler with
// its message in the message area and changes nothing (the values, the kind, the diameter
// and the controls stay as they were); a diameter not chosen yet has no values to read.
#pragma once

#include "slider/accessory_placer_dialog.h"
#include "slider/accessory_screw.h"

class CPlatePlacerDialog : public CAccessoryPlacerDialog {
 public:
  CString m_Width, m_Length, m_Thickness;
  bool m_UseCapScrew = true;
  CString m_SpecLine4, m_SpecLine5, m_SpecLine6;

 protected:
  CPlatePlacerDialog(UINT idd, CWnd* parent, const char* spec_folder);

  // The spec tree's selection: the spec file's values (a missing or empty file changes
  // nothing but the spec name), the screw kind of its line 7 with the values of its
  // diameter; the screw length stays as line 9 gave it.
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  // Cap or flat screws: the values of the kind; the length when thickness and diameter are
  // set.
  afx_msg void OnBnClickedCapScrew();
  afx_msg void OnBnClickedFlatScrew();
  // Another diameter from the list: its values; the length when the thickness is set.
  afx_msg void OnCbnSelchangeScrewDia();
  // The thickness typed: the length when a diameter is set (an empty thickness counts as 0).
  afx_msg void OnEnChangeThickness();

  AccessoryScrewKind Kind() const { return m_UseCapScrew ? AccessoryScrewKind::Cap : AccessoryScrewKind::Flat; }
  // The radios as m_UseCapScrew says.
  void ShowScrewKind();

  CEdit m_ThicknessEdit;
  CComboBox m_ScrewDiaCombo;

 private:
  bool ChooseScrew(AccessoryScrewKind kind, const CString& diameter);
  void ProposeScrewLength();
  void ChooseKind(AccessoryScrewKind kind);

  const char* spec_folder_;
};
