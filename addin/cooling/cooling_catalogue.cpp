/*
 * Builds the catalogue and library paths of the cooling fittings and splits a specification text
 * into its eight values. Supplier, standard and diameter names pass IsSafeName before they enter a
 * path, and a refused name gives an empty string, which a caller has to test before using the
 * path.
 */
#include "cooling/cooling_catalogue.h"

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "moldbase/record/catalogue_paths.h"

const char* const kCoolingSupplierFile = "component_info\\Cooling\\Cooling_supplier.txt";
const char* const kWaterLineFolder = "component_info\\Cooling\\WaterLine";

CString CoolingCatalogueFolder(const CString& kind_folder, const CString& supplier,
                               std::initializer_list<CString> names) {
  if (kind_folder.IsEmpty() || !IsSafeName(supplier)) return CString();
  CString folder = AddInRootFolder + "component_info\\Cooling\\" + kind_folder + "\\" + supplier;
  for (const CString& name : names) {
    if (!IsSafeName(name)) return CString();
    folder += "\\" + name;
  }
  // The path has no trailing backslash; a caller adds one before a file name or a pattern.
  return folder;
}

bool ParseCoolingSpec(const CString& text, CoolingSpec* spec) {
  *spec = CoolingSpec{};
  if (text.IsEmpty()) return false;
  const int lines = CountSubString(text, "^");
  for (int n = 1; n <= 8; ++n)
    if (n <= lines) spec->lines[n - 1] = GetItem(text, n, 1);
  return true;
}

bool ReadCoolingSpec(const CString& path, CoolingSpec* spec) { return ParseCoolingSpec(ReadFileAll(path), spec); }

CString FittingLibraryPath(CoolingKind kind, const CString& supplier, const CString& standard,
                           const CString& diameter, const CString& infix, const CString& model) {
  CString path = "component_model\\Cooling_comp\\";
  switch (kind) {
    case CoolingKind::Nipple:
      if (!IsSafeName(supplier) || !IsSafeName(standard) || !IsSafeName(diameter)) return CString();
      path += "Nipple\\" + supplier + "\\" + standard + "\\" + diameter + "\\";
      break;
    case CoolingKind::Plug:
      if (!IsSafeName(supplier) || !IsSafeName(standard)) return CString();
      path += "Plug\\" + supplier + "\\" + standard + "\\";
      break;
    case CoolingKind::ORing:
      if (!IsSafeName(supplier)) return CString();
      return path + "O_Ring\\" + supplier + "\\_o_ring.prt";
    case CoolingKind::BlindHole:
      return CString();
  }
  // The infix and the model are tested joined, as the one file name they form.
  const CString file = infix + model + ".prt";
  return IsSafeName(file) ? path + file : CString();
}
