/*
 * Copies catalogue text into named members of one global structure. Each public loader pairs a
 * file path or a screw diameter with a list of members to fill, and hands both to LoadRows or
 * LoadScrewRows, which check their source before they write. A failed load therefore leaves the
 * earlier values in place. LoadComponentCatalogueData runs the whole set, and its order matters
 * because the return-pin screws are chosen by values the return-pin loaders have just stored. Data
 * also flows through MoldBaseRecord: the centre-sleeve loaders take their diameters from it, and
 * the shoulder-bolt loader writes one back.
 */
#include "moldbase/record/component_catalogue.h"

#include <cstdlib>
#include <initializer_list>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/types.h"

ComponentCatalogueDataType ComponentCatalogueData;

namespace {

using Data = ComponentCatalogueDataType;
using Value = CString Data::*;

// Pairs a catalogue line, counted from 1, with the member that receives it. The pointer to member
// lets one loop fill any group, whichever lines that group uses.
struct Row {
  int line;
  Value value;
};

// Reads the file and sets each row's value to field 1 of its line. The group changes only
// when the file gives text.
int LoadRows(const CString& path, std::initializer_list<Row> rows, CString* firstLine = nullptr) {
  // An empty path means that the supplier or diameter gave no usable file name. It gets its own
  // result so that a caller can tell it from a missing file.
  if (path.IsEmpty()) return PRO_TK_BAD_INPUTS;
  CString text = ReadFileAll(path);
  if (text.IsEmpty()) return PRO_TK_E_NOT_FOUND;
  // Set only once the file has given text, so a caller's variable stays untouched on failure.
  if (firstLine) *firstLine = GetItem(text, 1, 1);
  for (const Row& row : rows) ComponentCatalogueData.*row.value = GetItem(text, row.line, 1);
  return PRO_TK_NO_ERROR;
}

// Copies lines 3 onwards of the size's column (entry 0 is line 2 of the table) into the
// values, in order; nothing changes unless the column holds every line the group reads.
int LoadScrewRows(const CString& diameter, std::initializer_list<Value> values) {
  CStringArray column;
  const int lastLine = 2 + static_cast<int>(values.size());
  if (int status = ReadScrewDataRow(diameter, column, lastLine); status != PRO_TK_NO_ERROR) return status;
  // Entry 0 is not copied but still counts, so nine values need ten entries. Without this test the
  // loop below could index past the end of the column.
  if (column.GetSize() < static_cast<INT_PTR>(values.size()) + 1) return PRO_TK_INVALID_FILE;
  INT_PTR entry = 1;
  for (Value value : values) ComponentCatalogueData.*value = column[entry++];
  return PRO_TK_NO_ERROR;
}

int LoadGuidePinRows(const CString& path, bool hotRunner) {
  if (hotRunner)
    return LoadRows(path, {{2, &Data::HRGPDATA_2}, {3, &Data::HRGPDATA_3}, {4, &Data::HRGPDATA_4},
                           {5, &Data::HRGPDATA_5}, {6, &Data::HRGPDATA_6}, {7, &Data::HRGPDATA_7},
                           {8, &Data::HRGPDATA_8}, {9, &Data::HRGPDATA_9}, {10, &Data::HRGPDATA_10},
                           {11, &Data::HRGPDATA_11}});
  return LoadRows(path, {{2, &Data::GPDATA_2}, {3, &Data::GPDATA_3}, {4, &Data::GPDATA_4}, {5, &Data::GPDATA_5},
                         {6, &Data::GPDATA_6}, {7, &Data::GPDATA_7}, {8, &Data::GPDATA_8}, {9, &Data::GPDATA_9},
                         {10, &Data::GPDATA_10}, {11, &Data::GPDATA_11}});
}

int LoadReturnPinRows(const CString& path, bool additional) {
  if (additional)
    return LoadRows(path, {{2, &Data::RP2DATA_2}, {3, &Data::RP2DATA_3}, {4, &Data::RP2DATA_4},
                           {5, &Data::RP2DATA_5}, {6, &Data::RP2DATA_6}, {7, &Data::RP2DATA_7}});
  return LoadRows(path, {{2, &Data::RPDATA_2}, {3, &Data::RPDATA_3}, {4, &Data::RPDATA_4}, {5, &Data::RPDATA_5},
                         {6, &Data::RPDATA_6}, {7, &Data::RPDATA_7}});
}

// Line 2 of a sleeve above the largest listed one is derived from its own diameter.
int LoadCenterSleeveRows(const CString& diameter, Value line2, Value line3, Value line4) {
  int status = LoadRows(CenterSleeveFile(diameter, "CenterSleeveData.txt"), {{2, line2}, {3, line3}, {4, line4}});
  if (status != PRO_TK_NO_ERROR) return status;
  const double d = std::atof(diameter);
  if (d > 54.0) (ComponentCatalogueData.*line2).Format("%0.0f", d - 12.0);
  return PRO_TK_NO_ERROR;
}

}  // namespace

int LoadGuidePinBushData(const CString& supplier, const CString& diameter) {
  return LoadGuidePinRows(SupplierCatalogueFile(supplier, kGuidePinFolder, diameter, "GuidePinBushData.txt"), false);
}

int LoadHotRunnerGuidePinData(const CString& supplier, const CString& diameter) {
  return LoadGuidePinRows(SupplierCatalogueFile(supplier, kGuidePinFolder, diameter, "GuidePinBushData.txt"), true);
}

int LoadReturnPinData(const CString& supplier, const CString& diameter) {
  return LoadReturnPinRows(SupplierCatalogueFile(supplier, kReturnPinFolder, diameter, "ReturnPin.txt"), false);
}

int LoadAdditionalReturnPinData(const CString& supplier, const CString& diameter) {
  return LoadReturnPinRows(SupplierCatalogueFile(supplier, kReturnPinFolder, diameter, "ReturnPin.txt"), true);
}

int LoadEgpBushData(const CString& supplier, const CString& diameter) {
  return LoadRows(SupplierCatalogueFile(supplier, kEgpFolder, diameter, "EGPBushData.txt"),
                  {{2, &Data::EGPDATA_2}, {3, &Data::EGPDATA_3}, {4, &Data::EGPDATA_4}, {5, &Data::EGPDATA_5},
                   {6, &Data::EGPDATA_6}, {7, &Data::EGPDATA_7}, {8, &Data::EGPDATA_8}, {9, &Data::EGPDATA_9},
                   {10, &Data::EGPDATA_10}, {11, &Data::EGPDATA_11}, {12, &Data::EGPDATA_12},
                   {13, &Data::EGPDATA_13}, {14, &Data::EGPDATA_14}});
}

int LoadSupportPinBushData(const CString& supplier, const CString& diameter) {
  return LoadRows(SupplierCatalogueFile(supplier, kSupportPinFolder, diameter, "SPinBushData.txt"),
                  {{2, &Data::SPINDATA_2}, {3, &Data::SPINDATA_3}, {4, &Data::SPINDATA_4}, {5, &Data::SPINDATA_5},
                   {6, &Data::SPINDATA_6}, {7, &Data::SPINDATA_7}, {8, &Data::SPINDATA_8},
                   {11, &Data::SPINDATA_11}, {12, &Data::SPINDATA_12}, {13, &Data::SPINDATA_13},
                   {14, &Data::SPINDATA_14}, {15, &Data::SPINDATA_15}, {16, &Data::SPINDATA_16},
                   {17, &Data::SPINDATA_17}, {18, &Data::SPINDATA_18}});
}

int LoadShoulderBoltData(const CString& supplier, const CString& diameter) {
  CString boltDiameter;
  int status = LoadRows(ShoulderBoltDataPath(supplier, diameter),
                        {{2, &Data::SHDBOLTDATA_2}, {3, &Data::SHDBOLTDATA_3}, {4, &Data::SHDBOLTDATA_4},
                         {5, &Data::SHDBOLTDATA_5}, {6, &Data::SHDBOLTDATA_6}, {7, &Data::SHDBOLTDATA_7},
                         {8, &Data::SHDBOLTDATA_8}, {9, &Data::SHDBOLTDATA_9}, {10, &Data::SHDBOLTDATA_10},
                         {11, &Data::SHDBOLTDATA_11}, {12, &Data::SHDBOLTDATA_12}, {13, &Data::SHDBOLTDATA_13},
                         {14, &Data::SHDBOLTDATA_14}, {15, &Data::SHDBOLTDATA_15}, {16, &Data::SHDBOLTDATA_16},
                         {17, &Data::SHDBOLTDATA_17}},
                        &boltDiameter);
  // The diameter argument may be a reference to this same record field, as it is in
  // LoadComponentCatalogueData. The assignment therefore comes last, after the path has been built
  // from the old text.
  if (status == PRO_TK_NO_ERROR) MoldBaseRecord.DIA_SHDBOLT = boltDiameter;
  return status;
}

// Takes no diameter: DIA_CENTERSLEEVE1 must already be up to date in the record, or the sleeve of
// an earlier size is read.
int LoadCenterSleeveCoreData() {
  return LoadCenterSleeveRows(MoldBaseRecord.DIA_CENTERSLEEVE1, &Data::CENTERSLEEVE1DATA_2,
                              &Data::CENTERSLEEVE1DATA_3, &Data::CENTERSLEEVE1DATA_4);
}

int LoadCenterSleeveCavityData() {
  return LoadCenterSleeveRows(MoldBaseRecord.DIA_CENTERSLEEVE2, &Data::CENTERSLEEVE2DATA_2,
                              &Data::CENTERSLEEVE2DATA_3, &Data::CENTERSLEEVE2DATA_4);
}

// The nine members stand in line order, 3 to 11, as LoadScrewRows requires. The other plate-screw
// loaders follow the same pattern for their own groups.
int LoadCoreScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::CRSCREWDATA_3, &Data::CRSCREWDATA_4, &Data::CRSCREWDATA_5,
                                  &Data::CRSCREWDATA_6, &Data::CRSCREWDATA_7, &Data::CRSCREWDATA_8,
                                  &Data::CRSCREWDATA_9, &Data::CRSCREWDATA_10, &Data::CRSCREWDATA_11});
}

int LoadCavityScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::CVSCREWDATA_3, &Data::CVSCREWDATA_4, &Data::CVSCREWDATA_5,
                                  &Data::CVSCREWDATA_6, &Data::CVSCREWDATA_7, &Data::CVSCREWDATA_8,
                                  &Data::CVSCREWDATA_9, &Data::CVSCREWDATA_10, &Data::CVSCREWDATA_11});
}

int LoadSpaceBlockScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::SBSCREWDATA_3, &Data::SBSCREWDATA_4, &Data::SBSCREWDATA_5,
                                  &Data::SBSCREWDATA_6, &Data::SBSCREWDATA_7, &Data::SBSCREWDATA_8,
                                  &Data::SBSCREWDATA_9, &Data::SBSCREWDATA_10, &Data::SBSCREWDATA_11});
}

int LoadEjectorPlateScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::EPSCREWDATA_3, &Data::EPSCREWDATA_4, &Data::EPSCREWDATA_5,
                                  &Data::EPSCREWDATA_6, &Data::EPSCREWDATA_7, &Data::EPSCREWDATA_8,
                                  &Data::EPSCREWDATA_9, &Data::EPSCREWDATA_10, &Data::EPSCREWDATA_11});
}

int LoadReturnPinScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::RPSCREWDATA_3, &Data::RPSCREWDATA_4, &Data::RPSCREWDATA_5,
                                  &Data::RPSCREWDATA_6, &Data::RPSCREWDATA_7, &Data::RPSCREWDATA_8,
                                  &Data::RPSCREWDATA_9});
}

int LoadAdditionalReturnPinScrewData(const CString& diameter) {
  return LoadScrewRows(diameter, {&Data::RPSCREW2DATA_3, &Data::RPSCREW2DATA_4, &Data::RPSCREW2DATA_5,
                                  &Data::RPSCREW2DATA_6, &Data::RPSCREW2DATA_7, &Data::RPSCREW2DATA_8,
                                  &Data::RPSCREW2DATA_9});
}

// A const object at namespace scope normally has internal linkage. The extern declaration in the
// included header is what makes this one visible to other source files.
const char* const kNoScrewRowMessage = "螺丝数据表中没有此直径，沿用原数据：";

// Accepts any loader with a single diameter parameter, which is the shape the six screw loaders
// share.
int LoadScrewDataOrSay(int (*loader)(const CString& diameter), const CString& diameter) {
  const int status = loader(diameter);
  // Any failure gives the same text, whether the column is absent or too short; the returned
  // status still tells them apart.
  if (status != PRO_TK_NO_ERROR) ShowMessageStr(kNoScrewRowMessage + diameter);
  return status;
}

int LoadComponentCatalogueData(const CString& guideSupplier) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  int first = PRO_TK_NO_ERROR;
  // Each loader runs as the argument of this call, before the test inside, so an earlier failure
  // never stops a later load. If the return pins give PRO_TK_E_NOT_FOUND and a screw then gives
  // PRO_TK_INVALID_FILE, the result is PRO_TK_E_NOT_FOUND.
  auto keep = [&first](int status) {
    if (first == PRO_TK_NO_ERROR) first = status;
  };
  keep(LoadGuidePinBushData(guideSupplier, r.DIA_GPIN));
  keep(LoadHotRunnerGuidePinData(guideSupplier, r.DIA_HRGPIN));
  keep(LoadReturnPinData(guideSupplier, r.DIA_RP));
  keep(LoadAdditionalReturnPinData(guideSupplier, r.DIA_RP2));
  keep(LoadEgpBushData(r.EGPSUPPLIER, r.DIA_EGP));
  keep(LoadScrewDataOrSay(LoadCoreScrewData, r.DIA_CRSCREW));
  keep(LoadScrewDataOrSay(LoadCavityScrewData, r.DIA_CVSCREW));
  keep(LoadScrewDataOrSay(LoadSpaceBlockScrewData, r.DIA_SBSCREW));
  keep(LoadScrewDataOrSay(LoadEjectorPlateScrewData, r.DIA_EPSCREW));
  // Has to come after LoadReturnPinData, which sets RPDATA_4. If that load failed, RPDATA_4 still
  // holds its former text and the screw is looked up by that.
  keep(LoadScrewDataOrSay(LoadReturnPinScrewData, ComponentCatalogueData.RPDATA_4));
  keep(LoadScrewDataOrSay(LoadAdditionalReturnPinScrewData, ComponentCatalogueData.RP2DATA_4));
  keep(LoadSupportPinBushData(guideSupplier, r.DIA_SUPPORTPIN));
  keep(LoadShoulderBoltData(r.SHDBOLTSUPPLIER, r.DIA_SHDBOLT));
  keep(LoadCenterSleeveCoreData());
  keep(LoadCenterSleeveCavityData());
  return first;
}
