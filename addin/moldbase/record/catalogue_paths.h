// Paths of the installation folder's catalogue files, built from record values.
//
// The suppliers, gate types, sizes and diameters that name a catalogue file are texts of
// the mold-base record, and those texts come from files and parameters the designer can
// edit. Every path of a catalogue file is therefore built here, and only from pieces that
// name something inside the catalogue:
// - a supplier (and a gate type) must be one path component and a folder the catalogue
//   has ("moldbase\moldbase_info\" + supplier);
// - a diameter or size key must, with the file name it is put in front of, make one path
//   component ("20" + "GuidePinBushData.txt"): no "\", "/", ":" and not "." or "..".
// A refused piece gives an empty path, which every reader treats as a missing file, so a
// value like "..\..\x" never reaches the file system. Paths are AddInRootFolder + the
// system's relative path, with "\" as the system writes them.
#pragma once

#include "mfc/cstring.h"

// Relative folders below AddInRootFolder.
extern const char* const kMoldBaseCatalogueFolder;  // "moldbase\moldbase_info\"
extern const char* const kShoulderBoltFolder;       // "component_info\shoulder_bolt\"
extern const char* const kScrewFolder;              // "component_info\screw\"
extern const char* const kCenterSleeveSupplier;     // "HASCO": the one centre-sleeve catalogue

// Folders of a supplier's catalogue.
extern const char* const kGuidePinFolder;         // "导柱导套" guide pins and bushes
extern const char* const kReturnPinFolder;        // "回针" return pins
extern const char* const kEgpFolder;              // "中托边中托司" ejector guide pins and bushes
extern const char* const kSupportPinFolder;       // "大拉杆" support pins
extern const char* const kCenterSleeveFolder;     // "定位套" centre sleeves
extern const char* const kComponentParamFolder;   // "模架配件参数" component parameter files
extern const char* const kPlateParamFolder;       // "模板参数" plate thickness files

// True when the text can stand as one path component (win32::IsSafePathComponent).
bool IsSafeName(const CString& name);
// A supplier folder of the mold-base catalogue.
bool IsMoldBaseSupplier(const CString& supplier);

// AddInRootFolder + "moldbase\moldbase_info\" + supplier + "\" + folder + "\" + key + name,
// or "" when the supplier is not a supplier folder, the folder is not one component, or
// key + name is not one component. `key` may be empty ("EGPLengthSeries.txt" alone).
CString SupplierCatalogueFile(const CString& supplier, const CString& folder, const CString& key,
                              const char* name);

// "moldbase\moldbase_info\" + supplier + "\" + gateType + "\WidthSeries.txt".
CString WidthSeriesPath(const CString& supplier, const CString& gateType);
// The same folder's width + "LSeries.txt".
CString LengthSeriesPath(const CString& supplier, const CString& gateType, const CString& width);
// "moldbase\moldbase_info\" + supplier + "\" + gateType + "\模架配件参数\" + width + length +
// "ComponentParam.txt": the component parameter file of a standard size.
CString ComponentParamFilePath(const CString& supplier, const CString& gateType, const CString& width,
                               const CString& length);

// The centre-sleeve catalogue "moldbase\moldbase_info\HASCO\定位套\" + key + name, the key
// being the diameter text, or "54" when its number is above 54 (the largest sleeve the
// catalogue lists; larger ones are derived from it).
CString CenterSleeveFile(const CString& diameter, const char* name);
// The key CenterSleeveFile uses for a diameter.
CString CenterSleeveKey(const CString& diameter);

// "component_info\screw\" + diameter + "ScrewLSeries.txt".
CString ScrewLengthSeriesPath(const CString& diameter);
// "component_info\shoulder_bolt\" + supplier + "\" + diameter + ".txt"; the supplier must be a
// folder of "component_info\shoulder_bolt".
CString ShoulderBoltDataPath(const CString& supplier, const CString& diameter);
// AddInRootFolder + "component_info\shoulder_bolt\" + supplier (no "\" after it), or "" when
// the supplier is not one of its folders.
CString ShoulderBoltSupplierFolder(const CString& supplier);
