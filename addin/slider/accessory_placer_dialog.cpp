/*
 * Carries a placer dialog from its opening, which fills the spec tree and takes a first picking
 * pass, through the choice of a spec, to the end of OK. The picked points are kept in the list
 * control, and the chosen screw in three members that TakeSelectedSpec writes together. ScrewReady
 * has to succeed before ScrewOf is used, because ScrewOf copies those members unchecked.
 */
#include "slider/accessory_placer_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "slider/accessory_spec.h"

const char* const kOpenSliderMessage = "请打开行位装配";

bool GetCurrentSliderAssembly(ProMdl* model) {
  if (!GetCurrentAssembly(model)) return false;
  if (ModelRole(*model) == "Slider_TypeA") return true;
  // At this point *model already holds the assembly that was turned down, so a caller has to go by
  // the result.
  ShowMessage(kOpenSliderMessage);
  return false;
}

CAccessoryPlacerDialog::CAccessoryPlacerDialog(UINT idd, CWnd* parent) : CModelessDialog(idd, parent) {}

BOOL CAccessoryPlacerDialog::CloseRefusedOpening() {
  DestroyWindow();
  return FALSE;
}

bool CAccessoryPlacerDialog::PickPoints() {
  const PickedPoints picked =
      PickInstallationPoints([this](const ProPoint3d point) { return FormatPoint(point); });
  if (picked.rows.empty()) return false;
  m_PickedPath = picked.first_path;
  AppendPointRows(&m_PointList, picked.rows);
  return true;
}

bool CAccessoryPlacerDialog::PickFirstPoints() {
  m_PointList.DeleteAllItems();
  if (PickPoints()) return true;
  DestroyWindow();
  ActivateCurrentWindow();
  return false;
}

BOOL CAccessoryPlacerDialog::FinishOpening(const char* folder, const PointColumn& first, const PointColumn& second,
                                           bool add_remove, bool at_right) {
  m_SpecTree.SetItemHeight(18);
  FillTreeWithCatalogueFiles(&m_SpecTree, AddInRootFolder + folder, nullptr);
  SetUpPointList(&m_PointList, first, second);
  // The columns must exist before this pass writes cell texts into them. When it fails the window
  // is already destroyed, so nothing below may run.
  if (!PickFirstPoints()) return FALSE;
  m_ButtonBitmaps.Apply(this);
  if (add_remove) m_PointButtonBitmaps.Apply(this, kAddPointsButton, kRemovePointButton);
  if (at_right) PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

bool CAccessoryPlacerDialog::TakeSelectedSpec(const SpecLayout& layout, std::vector<CString>* values) {
  const HTREEITEM item = m_SpecTree.GetSelectedItem();
  if (!item) return false;
  std::vector<CString> spec;
  if (!ReadSpecValues(AddInRootFolder + layout.folder + "\\" + RealItemName(&m_SpecTree, item), layout.lines, &spec)) {
    m_SpecName = m_SpecTree.GetItemText(item);
    return false;
  }
  // A kind_line of 0 must be tested first, or the index would be -1. With kind_line 3, spec[2]
  // decides.
  const AccessoryScrewKind kind = layout.kind_line == 0 || spec[layout.kind_line - 1] == "NO"
                                      ? AccessoryScrewKind::Cap
                                      : AccessoryScrewKind::Flat;
  const CString& diameter = spec[layout.diameter_line - 1];
  AccessoryScrewValues screw = m_ScrewValues;
  // Loading into a copy leaves the members whole when the load fails. An empty diameter skips the
  // load and carries the previous values along.
  if (!diameter.IsEmpty() && !LoadAccessoryScrewValues(kind, diameter, &screw)) return false;
  m_SpecName = m_SpecTree.GetItemText(item);
  m_ScrewDia = diameter;
  // Lines count from 1 and the vector from 0: with diameter_line 8 the diameter is spec[7] and the
  // length spec[8], so the layout must read at least 9 lines.
  m_ScrewLength = spec[layout.diameter_line];
  m_ScrewValues = screw;
  *values = spec;
  return true;
}

bool CAccessoryPlacerDialog::ScrewReady(AccessoryScrewKind kind) {
  if (m_ScrewLength.IsEmpty()) {
    AfxMessageBox(kNoScrewLengthMessage, MB_OK);
    return false;
  }
  if (m_ScrewValues.LoadedFor(kind, m_ScrewDia)) return true;
  AccessoryScrewValues values = m_ScrewValues;
  // The empty test comes first, so no load is tried without a diameter.
  if (m_ScrewDia.IsEmpty() || !LoadAccessoryScrewValues(kind, m_ScrewDia, &values)) {
    AfxMessageBox(NoScrewDataMessage(m_ScrewDia, kind != AccessoryScrewKind::Cap), MB_OK);
    return false;
  }
  m_ScrewValues = values;
  return true;
}

AccessoryScrew CAccessoryPlacerDialog::ScrewOf(AccessoryScrewKind kind) const {
  AccessoryScrew screw;
  screw.kind = kind;
  screw.diameter = m_ScrewDia;
  screw.length = m_ScrewLength;
  screw.values = m_ScrewValues;
  return screw;
}

void CAccessoryPlacerDialog::FinishPlacement(bool keep_open) {
  if (keep_open) return;
  // Needs the controls, so it has to come before DestroyWindow.
  UpdateData(FALSE);
  DestroyWindow();
  ActivateCurrentWindow();
}

void CAccessoryPlacerDialog::OnBnClickedCancel() {
  DestroyWindow();
  ActivateCurrentWindow();
}

void CAccessoryPlacerDialog::OnBnClickedAdd() {
  // Takes the controls' contents into the members first, so that the closing UpdateData(FALSE)
  // does not put older values back.
  UpdateData(TRUE);
  if (!PickPoints()) {
    ActivateCurrentWindow();
    return;
  }
  UpdateData(FALSE);
}

void CAccessoryPlacerDialog::OnBnClickedRemove() {
  UpdateData(TRUE);
  if (!RemoveSelectedPoint(&m_PointList)) return;
  UpdateData(FALSE);
}
