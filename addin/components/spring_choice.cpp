/*
 * Carries a change in one spring control through to everything that depends on it: the lists below
 * it, the catalogue data, the formed texts and the checks. The texts belong to the dialog and are
 * reached through the pointers in f_, so they must outlive this object. A handler first calls
 * UpdateData(TRUE), which overwrites the texts with the controls' contents, then stores the
 * choice, and calls UpdateData(FALSE) last. The object itself remembers only which supplier,
 * series and diameter the last data came from.
 */
#include "components/spring_choice.h"

#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/record_numbers.h"

namespace {

CString ItemText(CTreeCtrl& tree) {
  const HTREEITEM item = tree.GetSelectedItem();
  return item ? tree.GetItemText(item) : CString();
}

}  // namespace

// Emptied before the folder is tested, so that a refused name leaves an empty tree and not the
// entries of the former choice.
void SpringChoice::FillFolders(CTreeCtrl* tree, const CString& folder) {
  EmptyTree(tree);
  if (!folder.IsEmpty()) FillTreeWithFolders(tree, folder + "*.*", TVI_ROOT);
}

void SpringChoice::FillLists() {
  for (CTreeCtrl* tree : {f_.supplier_tree, f_.series_tree, f_.diameter_tree}) tree->SetItemHeight(18);
  FillTreeWithFolders(f_.supplier_tree, AddInRootFolder + "component_info\\spring\\*.*", TVI_ROOT);
  FillFolders(f_.series_tree, SpringSupplierFolder(*f_.supplier));
  FillFolders(f_.diameter_tree, SpringSeriesFolder(*f_.supplier, *f_.series));
  FillListWithSeries(f_.lengths, SpringLengthSeriesFile(*f_.supplier, *f_.series, *f_.diameter));
}

bool SpringChoice::ReadData() {
  SpringData data;
  // On failure the former data stay together with their origin, and HasDataOfChoice() then tells
  // that they belong to another spring.
  if (!ReadSpringDataFile(SpringDataFile(*f_.supplier, *f_.series, *f_.diameter), &data)) return false;
  *f_.diameter = data.diameter;
  *f_.inner = data.inner;
  *f_.pitch = data.pitch;
  *f_.dim4 = data.dim4;
  *f_.hole = data.hole;
  *f_.load = data.load;
  // Noted after the diameter has taken the file's form; a folder name such as "12_5" noted here
  // would not match the text shown.
  data_supplier_ = *f_.supplier;
  data_series_ = *f_.series;
  data_diameter_ = *f_.diameter;
  return true;
}

void SpringChoice::ReadRatios() { ReadSpringRatios(*f_.supplier, *f_.series, f_.life_combo, f_.rated, f_.limit); }

// The pitch and both ratios stay as they are. With the origin emptied, HasDataOfChoice() is false
// until the next successful read.
void SpringChoice::ForgetData() {
  for (CString* value : {f_.inner, f_.dim4, f_.hole, f_.load}) value->Empty();
  data_supplier_.Empty();
  data_series_.Empty();
  data_diameter_.Empty();
}

bool SpringChoice::HasDataOfChoice() const {
  // The diameter doubles as the sign that data were read; without this test three empty texts
  // would match an empty origin.
  return !data_diameter_.IsEmpty() && data_supplier_ == *f_.supplier && data_series_ == *f_.series &&
         data_diameter_ == *f_.diameter;
}

SpringNumbers SpringChoice::Numbers() const {
  SpringNumbers n;
  n.length = RecordNumber(*f_.length);
  n.preload = RecordNumber(*f_.preload);
  n.stroke = f_.stroke ? RecordNumber(*f_.stroke) : 0.0;
  n.load = RecordNumber(*f_.load);
  n.rated = RecordNumber(*f_.rated);
  n.limit = RecordNumber(*f_.limit);
  return n;
}

void SpringChoice::FormTexts(const Texts& which) const {
  const SpringNumbers n = Numbers();
  if (which.force) *f_.force_text = f_.force_form(n);
  if (which.max_comp) *f_.max_text = MaxCompressionText(n);
  if (which.limit_comp) *f_.limit_text = LimitCompressionText(n);
  if (which.ratio) *f_.ratio_text = CompressionRatioText(n, false);
  if (which.rated) *f_.rated_text = RatedRatioText(n);
}

void SpringChoice::Show(const Texts& texts, bool check) {
  FormTexts(texts);
  if (check) CheckSpringCompression(Numbers());
  f_.dialog->UpdateData(FALSE);
}

void SpringChoice::OnSupplier() {
  if (!f_.supplier_tree->GetSelectedItem()) return;
  f_.dialog->UpdateData(TRUE);
  *f_.supplier = ItemText(*f_.supplier_tree);
  FillFolders(f_.series_tree, SpringSupplierFolder(*f_.supplier));
  f_.dialog->UpdateData(FALSE);
}

// The data are read with the diameter still shown, so a series that has the same diameter is
// complete at once. The ratio file belongs to the series, which is why OnDiameter does not read
// it.
void SpringChoice::OnSeries() {
  if (!f_.series_tree->GetSelectedItem()) return;
  f_.dialog->UpdateData(TRUE);
  *f_.series = ItemText(*f_.series_tree);
  FillFolders(f_.diameter_tree, SpringSeriesFolder(*f_.supplier, *f_.series));
  ReadData();
  ReadRatios();
  Show({true, true, true, true, true}, true);
}

void SpringChoice::OnDiameter() {
  if (!f_.diameter_tree->GetSelectedItem()) return;
  f_.dialog->UpdateData(TRUE);
  *f_.diameter = ItemText(*f_.diameter_tree);
  FillListWithSeries(f_.lengths, SpringLengthSeriesFile(*f_.supplier, *f_.series, *f_.diameter));
  ReadData();
  Show({true, false, false, false, false}, false);
}

void SpringChoice::OnLength() {
  f_.dialog->UpdateData(TRUE);
  const int chosen = f_.lengths->GetCurSel();
  if (chosen >= 0) f_.lengths->GetText(chosen, *f_.length);
  Show({true, true, true, true, false}, true);
}

void SpringChoice::OnPreload() {
  f_.dialog->UpdateData(TRUE);
  Show({true, false, false, true, false}, true);
}

void SpringChoice::OnLife(const Texts& texts) {
  f_.dialog->UpdateData(TRUE);
  const int chosen = f_.life_combo->GetCurSel();
  // While the selection change is being reported, the combo's edit field can still hold the former
  // text, so the new entry is fetched by its index.
  if (chosen >= 0) f_.life_combo->GetLBText(chosen, *f_.life);
  ReadRatios();
  Show(texts, true);
}
