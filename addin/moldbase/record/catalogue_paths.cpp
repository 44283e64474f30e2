/*
 * Builds catalogue paths by checking each variable piece of text and then joining it to fixed
 * folder names. Supplier files go through a shared check that the supplier is an existing folder,
 * while screw files have no supplier and get only the name check. Failure is passed on as an empty
 * string, so callers test for that before adding to a result. No function here checks that the
 * final file exists.
 */
#include "moldbase/record/catalogue_paths.h"

#include <cstdlib>

#include "common/project_settings.h"
#include "win32/file_system.h"

// These three end in "\" so that a name can be appended directly; AddInRootFolder is joined
// without a separator too and must bring its own.
const char* const kMoldBaseCatalogueFolder = "moldbase\\moldbase_info\\";
const char* const kShoulderBoltFolder = "component_info\\shoulder_bolt\\";
const char* const kScrewFolder = "component_info\\screw\\";
const char* const kCenterSleeveSupplier = "HASCO";

// These have no trailing "\"; the code that joins them adds it. The texts must match the folder
// names on disk.
const char* const kGuidePinFolder = "导柱导套";
const char* const kReturnPinFolder = "回针";
const char* const kEgpFolder = "中托边中托司";
const char* const kSupportPinFolder = "大拉杆";
const char* const kCenterSleeveFolder = "定位套";
const char* const kComponentParamFolder = "模架配件参数";
const char* const kPlateParamFolder = "模板参数";

namespace {

bool IsFolder(const CString& path) { return win32::DirectoryExists(path.str()); }

// The supplier's catalogue folder with a trailing "\", or "" when it is not one.
CString SupplierFolder(const CString& supplier) {
  if (!IsMoldBaseSupplier(supplier)) return CString();
  return AddInRootFolder + kMoldBaseCatalogueFolder + supplier + "\\";
}

}  // namespace

bool IsSafeName(const CString& name) { return win32::IsSafePathComponent(name.str()); }

bool IsMoldBaseSupplier(const CString& supplier) {
  // The name test comes first, so the disk is never asked about a text that is not one path
  // component.
  return IsSafeName(supplier) && IsFolder(AddInRootFolder + kMoldBaseCatalogueFolder + supplier);
}

CString SupplierCatalogueFile(const CString& supplier, const CString& folder, const CString& key,
                              const char* name) {
  CString root = SupplierFolder(supplier);
  // Key and name are checked joined, since together they form the file name; an empty key leaves
  // just the name.
  CString leaf = key + name;
  if (root.IsEmpty() || !IsSafeName(folder) || !IsSafeName(leaf)) return CString();
  return root + folder + "\\" + leaf;
}

CString WidthSeriesPath(const CString& supplier, const CString& gateType) {
  return SupplierCatalogueFile(supplier, gateType, "", "WidthSeries.txt");
}

CString LengthSeriesPath(const CString& supplier, const CString& gateType, const CString& width) {
  return SupplierCatalogueFile(supplier, gateType, width, "LSeries.txt");
}

CString ComponentParamFilePath(const CString& supplier, const CString& gateType, const CString& width,
                               const CString& length) {
  // Width and length are joined without a separator: "250" and "300" give
  // "250300ComponentParam.txt". The path is put together here because it has two folder levels,
  // and SupplierCatalogueFile accepts only a single component as its folder.
  CString leaf = width + length + "ComponentParam.txt";
  CString root = SupplierFolder(supplier);
  if (root.IsEmpty() || !IsSafeName(gateType) || !IsSafeName(leaf)) return CString();
  return root + gateType + "\\" + kComponentParamFolder + "\\" + leaf;
}

CString CenterSleeveKey(const CString& diameter) {
  // Strictly above 54: "54" stays as it is, "60" becomes "54". A text that does not start with a
  // number counts as 0 and is returned unchanged, leaving its refusal to the name check in
  // SupplierCatalogueFile.
  return std::atof(diameter) > 54.0 ? CString("54") : diameter;
}

CString CenterSleeveFile(const CString& diameter, const char* name) {
  return SupplierCatalogueFile(kCenterSleeveSupplier, kCenterSleeveFolder, CenterSleeveKey(diameter), name);
}

CString ScrewLengthSeriesPath(const CString& diameter) {
  CString leaf = diameter + "ScrewLSeries.txt";
  if (!IsSafeName(leaf)) return CString();
  return AddInRootFolder + kScrewFolder + leaf;
}

CString ShoulderBoltSupplierFolder(const CString& supplier) {
  if (!IsSafeName(supplier)) return CString();
  CString folder = AddInRootFolder + kShoulderBoltFolder + supplier;
  // Returned without a trailing "\", so ShoulderBoltDataPath adds one before the file name.
  return IsFolder(folder) ? folder : CString();
}

CString ShoulderBoltDataPath(const CString& supplier, const CString& diameter) {
  CString leaf = diameter + ".txt";
  CString folder = ShoulderBoltSupplierFolder(supplier);
  if (folder.IsEmpty() || !IsSafeName(leaf)) return CString();
  return folder + "\\" + leaf;
}
