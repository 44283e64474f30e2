/*
 * Holds the catalogue of mold-base types and answers from it which rows a dialog lists, which row
 * a clicked key means, and what a chosen row writes into the record. A gate-type text is first
 * turned into a family, the family and the guide supplier filter the table, and the picked row is
 * handed to ApplyMoldBaseType. That last step also reads MoldBaseDialogState, so the opening
 * values must be stored there before a type is applied. The lookups hand out pointers into the
 * constant table, which stay valid as long as the module is loaded.
 */
#include "moldbase/record/moldbase_types.h"

#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"

// These texts are matched character for character against the gate type passed in, so a changed
// character or source encoding makes FindGateFamily fail. ComputeCavityScrewLength compares MBTYPE
// with its own copy of the hot-runner text; the two must stay the same.
const char* const kLargeGate = "大水口";
const char* const kPinPointGate = "细水口";
const char* const kSimplifiedPinPointGate = "简化型细水口";
const char* const kHotRunnerGate = "热流道";

namespace {

using F = GateFamily;
// Named values for the clampEdges and coreSidePins columns, which would otherwise be bare true and
// false side by side in the table.
constexpr bool kEdges = true;   // clamp widths as at the dialog's opening
constexpr bool kFlush = false;  // clamp widths "0"
constexpr bool kCore = true;    // guide pins on the core side
constexpr bool kKept = false;   // guide-pin side as at the dialog's opening

// family, key, code, image, icon, SUPPORT_PLT, STR_PLT, CLEARANCE, OPEN_SP, RSP_OPEN,
// clamp edges, guide-pin side, top clamp plate
const std::vector<MoldBaseTypeRow> kTable = {
    {F::LargeGate, 101, "AI", 0, 2058, "YES", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::LargeGate, 102, "BI", 1, 2060, "YES", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::LargeGate, 103, "CI", 2, 2062, "NO", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::LargeGate, 104, "DI", 3, 2064, "NO", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::LargeGate, 105, "AT", 4, 2059, "YES", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::LargeGate, 106, "BT", 5, 2061, "YES", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::LargeGate, 107, "CT", 6, 2063, "NO", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::LargeGate, 108, "DT", 7, 2065, "NO", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::LargeGate, 109, "EI", 8, 2066, "YES", "NO", "1", "YES", "NO", kEdges, kCore, true},
    {F::LargeGate, 110, "FI", 9, 2068, "YES", "YES", "0", "YES", "NO", kEdges, kCore, true},
    {F::LargeGate, 111, "ET", 10, 2067, "YES", "NO", "1", "YES", "NO", kFlush, kCore, true},
    {F::LargeGate, 112, "FT", 11, 2069, "YES", "YES", "0", "YES", "NO", kFlush, kCore, true},
    {F::LargeGate, 113, "AH", 12, 2316, "YES", "NO", "1", "NO", "NO", kFlush, kKept, false},
    {F::LargeGate, 114, "BH", 13, 2317, "YES", "YES", "0", "NO", "NO", kFlush, kKept, false},
    {F::LargeGate, 115, "CH", 14, 2318, "NO", "NO", "1", "NO", "NO", kFlush, kKept, false},
    {F::LargeGate, 116, "DH", 15, 2319, "NO", "YES", "0", "NO", "NO", kFlush, kKept, false},

    {F::PinPoint, 201, "DAI", 16, 2035, "YES", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::PinPoint, 202, "DBI", 17, 2037, "YES", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::PinPoint, 203, "DCI", 18, 2039, "NO", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::PinPoint, 204, "DDI", 19, 2041, "NO", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::PinPoint, 205, "DAH", 20, 2034, "YES", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::PinPoint, 206, "DBH", 21, 2036, "YES", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::PinPoint, 207, "DCH", 22, 2038, "NO", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::PinPoint, 208, "DDH", 23, 2040, "NO", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::PinPoint, 209, "EAI", 24, 2047, "YES", "NO", "1", "NO", "YES", kEdges, kKept, true},
    {F::PinPoint, 210, "EBI", 25, 2049, "YES", "YES", "0", "NO", "YES", kEdges, kKept, true},
    {F::PinPoint, 211, "ECI", 26, 2051, "NO", "NO", "1", "NO", "YES", kEdges, kKept, true},
    {F::PinPoint, 212, "EDI", 27, 2053, "NO", "YES", "0", "NO", "YES", kEdges, kKept, true},
    {F::PinPoint, 213, "EAH", 28, 2046, "YES", "NO", "1", "NO", "YES", kFlush, kKept, true},
    {F::PinPoint, 214, "EBH", 29, 2048, "YES", "YES", "0", "NO", "YES", kFlush, kKept, true},
    {F::PinPoint, 215, "ECH", 30, 2050, "NO", "NO", "1", "NO", "YES", kFlush, kKept, true},
    {F::PinPoint, 216, "EDH", 31, 2052, "NO", "YES", "0", "NO", "YES", kFlush, kKept, true},
    {F::PinPoint, 217, "DEI", 32, 2043, "YES", "NO", "1", "YES", "NO", kEdges, kCore, true},
    {F::PinPoint, 218, "DFI", 33, 2045, "YES", "YES", "0", "YES", "NO", kEdges, kCore, true},
    {F::PinPoint, 219, "DEH", 34, 2042, "YES", "NO", "1", "YES", "NO", kFlush, kCore, true},
    {F::PinPoint, 220, "DFH", 35, 2044, "YES", "YES", "0", "YES", "NO", kFlush, kCore, true},
    {F::PinPoint, 221, "EEI", 36, 2055, "YES", "NO", "1", "YES", "YES", kEdges, kCore, true},
    {F::PinPoint, 222, "EFI", 37, 2057, "YES", "YES", "0", "YES", "YES", kEdges, kCore, true},
    {F::PinPoint, 223, "EEH", 38, 2054, "YES", "NO", "1", "YES", "YES", kFlush, kCore, true},
    {F::PinPoint, 224, "EFH", 39, 2056, "YES", "YES", "0", "YES", "YES", kFlush, kCore, true},

    {F::SimplifiedPinPoint, 301, "FAI", 40, 2071, "YES", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::SimplifiedPinPoint, 302, "FCI", 41, 2073, "NO", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::SimplifiedPinPoint, 303, "FAH", 42, 2070, "YES", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::SimplifiedPinPoint, 304, "FCH", 43, 2072, "NO", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::SimplifiedPinPoint, 305, "GAI", 44, 2075, "YES", "NO", "1", "NO", "YES", kEdges, kKept, true},
    {F::SimplifiedPinPoint, 306, "GCI", 45, 2077, "NO", "NO", "1", "NO", "YES", kEdges, kKept, true},
    {F::SimplifiedPinPoint, 307, "GAH", 46, 2074, "YES", "NO", "1", "NO", "YES", kFlush, kKept, true},
    {F::SimplifiedPinPoint, 308, "GCH", 47, 2076, "NO", "NO", "1", "NO", "YES", kFlush, kKept, true},

    {F::HotRunner, 101, "HAI", 48, 2010, "YES", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::HotRunner, 102, "HBI", 49, 2012, "YES", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::HotRunner, 103, "HCI", 50, 2014, "NO", "NO", "1", "NO", "NO", kEdges, kKept, true},
    {F::HotRunner, 104, "HDI", 51, 2016, "NO", "YES", "0", "NO", "NO", kEdges, kKept, true},
    {F::HotRunner, 105, "HAH", 52, 2009, "YES", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::HotRunner, 106, "HBH", 53, 2011, "YES", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::HotRunner, 107, "HCH", 54, 2013, "NO", "NO", "1", "NO", "NO", kFlush, kKept, true},
    {F::HotRunner, 108, "HDH", 55, 2015, "NO", "YES", "0", "NO", "NO", kFlush, kKept, true},
    {F::HotRunner, 109, "HEI", 56, 2019, "YES", "NO", "1", "YES", "NO", kEdges, kCore, true},
    {F::HotRunner, 110, "HFI", 57, 2021, "YES", "YES", "0", "YES", "NO", kEdges, kCore, true},
    {F::HotRunner, 111, "HEH", 58, 5, "YES", "NO", "1", "YES", "NO", kFlush, kCore, true},
    {F::HotRunner, 112, "HFH", 59, 2020, "YES", "YES", "0", "YES", "NO", kFlush, kCore, true},
};

// Case counts: a supplier spelt "Hasco" is treated as any other supplier.
bool IsHasco(const CString& supplier) { return supplier == "HASCO"; }

}  // namespace

// family may be null when only the yes or no matters. It is written only on a match, so after
// false the caller's variable keeps whatever it held.
bool FindGateFamily(const CString& gateType, GateFamily* family) {
  const std::pair<const char*, GateFamily> gates[] = {{kLargeGate, F::LargeGate},
                                                      {kPinPointGate, F::PinPoint},
                                                      {kSimplifiedPinPointGate, F::SimplifiedPinPoint},
                                                      {kHotRunnerGate, F::HotRunner}};
  for (const auto& [text, f] : gates)
    if (gateType == text) {
      if (family) *family = f;
      return true;
    }
  return false;
}

bool IsPinPointGate(const CString& gateType) {
  return gateType == kPinPointGate || gateType == kSimplifiedPinPointGate;
}

// The code is wrapped in a CString first because two plain character pointers cannot be added.
CString MoldBaseTypeRow::Label() const { return CString(code) + "型"; }

const std::vector<MoldBaseTypeRow>& MoldBaseTypeTable() { return kTable; }

// Keeps the table's order. With "大水口" and HASCO the result is 12 of the 16 rows, with "热流道" 12
// rows for either kind of supplier, with "细水口" 24 rows or, for HASCO, none. An unknown gate type
// gives an empty list rather than an error.
std::vector<const MoldBaseTypeRow*> MoldBaseTypesShown(const CString& gateType, const CString& guideSupplier) {
  std::vector<const MoldBaseTypeRow*> rows;
  GateFamily family;
  // family is uninitialised until this call succeeds, so the early return has to come before its
  // first use.
  if (!FindGateFamily(gateType, &family)) return rows;
  const bool hasco = IsHasco(guideSupplier);
  if (hasco && (family == F::PinPoint || family == F::SimplifiedPinPoint)) return rows;
  for (const MoldBaseTypeRow& row : kTable) {
    if (row.family != family) continue;
    if (hasco && !row.topClampPlate) continue;  // AH to DH
    rows.push_back(&row);
  }
  return rows;
}

// Only keys 101 to 112 occur in two families, so only they need the gate type; the others are
// found by key alone, even if the gate type does not match. Key 105 gives AT for "大水口" and HAH for
// "热流道". The caller has to test for null before applying the row.
const MoldBaseTypeRow* FindMoldBaseType(int key, const CString& gateType) {
  const bool shared = key >= 101 && key <= 112;
  const GateFamily wanted = gateType == kLargeGate ? F::LargeGate : F::HotRunner;
  for (const MoldBaseTypeRow& row : kTable) {
    if (row.key != key) continue;
    if (shared && row.family != wanted) continue;
    return &row;
  }
  return nullptr;
}

// Works from the code text alone, so an empty or unknown code counts as having the plate. The four
// codes repeat the rows whose topClampPlate is false; a new type of that kind has to be entered in
// both places.
bool HasTopClampPlate(const CString& moldBaseType) {
  return !(moldBaseType == "AH" || moldBaseType == "BH" || moldBaseType == "CH" || moldBaseType == "DH");
}

// Each option is written whichever row was applied before, so choices do not build up: going from
// AI to AT sets the four clamp widths to "0", and going back to AI restores the opening widths,
// not edits made in between.
void ApplyMoldBaseType(const MoldBaseTypeRow& row) {
  MoldBaseRecordType& r = MoldBaseRecord;
  const MoldBaseDialogStateType& start = MoldBaseDialogState;
  r.SUPPORT_PLT = row.supportPlate;
  r.STR_PLT = row.stripperPlate;
  r.CLEARANCE = row.clearance;
  r.CLAMPW_X1 = row.clampEdges ? start.StartClampWidthX1 : CString("0");
  r.CLAMPW_X2 = row.clampEdges ? start.StartClampWidthX2 : CString("0");
  r.CLAMPW_Y1 = row.clampEdges ? start.StartClampWidthY1 : CString("0");
  r.CLAMPW_Y2 = row.clampEdges ? start.StartClampWidthY2 : CString("0");
  r.OPEN_SP = row.openSupportPlate;
  r.RSP_OPEN = row.runnerPlateOpen;
  // Taking the opening value here lets the pins return to their former side when the user leaves a
  // type such as EI, which forces "Core_Side".
  r.GPINLOCATION = row.coreSidePins ? CString("Core_Side") : start.StartGuidePinLocation;
  r.MOLDBASETYPE = row.code;
}
