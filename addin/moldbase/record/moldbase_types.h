// The gate types and the mold-base types of the catalogue: what the definition dialog's type
// list shows for each gate type, and what choosing a type sets in the mold-base record.
//
// The table has 60 rows in four families, in the order of the type list's pictures (row i
// shows picture i of the dialog's image list, the icon resource of the row):
//
//   large gate "大水口"                  keys 101-116  AI BI CI DI AT BT CT DT EI FI ET FT AH BH CH DH
//   pin-point gate "细水口"              keys 201-224  DAI DBI DCI DDI DAH ... EEH EFH
//   simplified pin-point "简化型细水口"  keys 301-308  FAI FCI FAH FCH GAI GCI GAH GCH
//   hot runner "热流道"                  keys 101-112  HAI HBI HCI HDI HAH ... HEH HFH
//
// The key is the list item's data. Keys 101-112 stand for a large-gate and a hot-runner type
// at once: the dialog's gate type tells them apart. The letters of a code spell its options:
// the plate letter A (support plate, no stripper plate), B (both), C (neither), D (stripper
// plate only), E and F (support plate opening from the B plate, guide pins on the core side;
// F with a stripper plate); a last I keeps the clamp edges, T and H have none, and the
// large-gate H types have no top clamp plate; in the pin-point families a first D or F keeps
// the runner stripper plate closed, E or G opens it.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// The gate types, as the gate-type combo lists them.
extern const char* const kLargeGate;               // "大水口"
extern const char* const kPinPointGate;            // "细水口"
extern const char* const kSimplifiedPinPointGate;  // "简化型细水口"
extern const char* const kHotRunnerGate;           // "热流道"

enum class GateFamily { LargeGate, PinPoint, SimplifiedPinPoint, HotRunner };

// The family of a gate-type text, compared exactly; false for any other text.
bool FindGateFamily(const CString& gateType, GateFamily* family);
// "细水口" or "简化型细水口".
bool IsPinPointGate(const CString& gateType);

struct MoldBaseTypeRow {
  GateFamily family;
  int key;           // the list item's data
  const char* code;  // MOLDBASETYPE, as "AI"
  int image;         // the picture's index in the type list's image list (0 to 59)
  int icon;          // the icon resource of the picture
  // The options the type sets: SUPPORT_PLT, STR_PLT, CLEARANCE, OPEN_SP, RSP_OPEN.
  const char* supportPlate;
  const char* stripperPlate;
  const char* clearance;
  const char* openSupportPlate;
  const char* runnerPlateOpen;
  bool clampEdges;    // the clamp widths come back to the values at the dialog's opening; else "0"
  bool coreSidePins;  // GPINLOCATION "Core_Side"; else the value at the dialog's opening
  bool topClampPlate; // false for the large-gate types AH to DH

  // The label of the list item: the code and "型" ("AI型").
  CString Label() const;
};

// The 60 rows, in the order of the pictures.
const std::vector<MoldBaseTypeRow>& MoldBaseTypeTable();

// The rows the type list shows for a gate type, in list order: the family of the gate type,
// the large-gate types AH to DH only when the guide supplier is not "HASCO", the two pin-point
// families not at all with "HASCO" (exact comparisons). None for a text that is no gate type.
std::vector<const MoldBaseTypeRow*> MoldBaseTypesShown(const CString& gateType, const CString& guideSupplier);

// The row a click on an item of data `key` applies while the dialog's gate type is gateType:
// keys 101-112 are the large-gate types for "大水口" and the hot-runner types for any other
// text; null for a key the table does not have.
const MoldBaseTypeRow* FindMoldBaseType(int key, const CString& gateType);

// False for the mold-base types without top clamp plate: "AH", "BH", "CH", "DH".
bool HasTopClampPlate(const CString& moldBaseType);

// Sets the record's type code and the options of the row: SUPPORT_PLT, STR_PLT, CLEARANCE,
// the four clamp widths (the values at the dialog's opening, or "0"), OPEN_SP, RSP_OPEN,
// GPINLOCATION (the value at opening, or "Core_Side"), then MOLDBASETYPE.
void ApplyMoldBaseType(const MoldBaseTypeRow& row);
