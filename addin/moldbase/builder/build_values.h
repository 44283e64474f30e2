// The values the mold-base build works out once and many of its steps read: the gate type's
// code, the presence and thickness of each optional plate of the stack, the openings of the
// two halves; the values of the build's own small tables (the safety strap, the plate
// sub-assemblies); and the plate stack the build leaves, for its result.
//
// Every number is read from the record's text as the system reads it (RecordNumber: atof,
// kept finite); every switch is compared with "YES" or "NO" exactly; the gate type is the
// dialog's gate-type text, compared exactly.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "moldbase/builder/moldbase_build.h"

struct MoldBaseRecordType;

struct StackValues {
  // At the start of the build.
  double gateTypeCode = 0;     // d0 of the plates
  double cavityClearance = 0;  // the cavity side's share of the A-B plate clearance
  int topClampPlatePresent = 0;
  int rspPresent = 0;
  double rspThickness = 0;
  int cavityAddPlate1Present = 0;  // the cushion plate
  double cavityAddPlate1Thickness = 0;
  int cavityAddPlate2Present = 0;  // the hot-runner plate (counted by its switch alone)
  double cavityAddPlate2Thickness = 0;
  int coreAddPlate1Present = 0;  // the pallet plate (counted by its switch alone)
  double coreAddPlate1Thickness = 0;
  // At the derived heights, after the cavity side.
  int supportPlatePresent = 0;
  double supportPlateThickness = 0;
  int stripperPlatePresent = 0;
  double coreSideOpening = 0;  // stripper plate and the core side's share of the clearance
  double stopPinThickness = 0;
  int spaceBlockPlateCount = 0;  // 4 with space blocks
  double spaceBlockThickness = 0;
  double halfLayoutSpan = 0;  // half the length along "纵向" space blocks, else half the width
};

// The code of a gate-type text: 0.1 "大水口", 0.2 "细水口", 0.3 "简化型细水口", 0.4 "热流道";
// false for any other text (the build refuses it).
bool GateTypeCode(const CString& gateType, double* code);

// The values of the start (gate code, cavity clearance, the cavity side's plates and the
// pallet plate's switch) and those of the derived heights (the core side).
void ComputeStartValues(const MoldBaseRecordType& r, const MoldBaseChoices& choices, StackValues* v);
void ComputeCoreValues(const MoldBaseRecordType& r, const MoldBaseChoices& choices, StackValues* v);

// Tables of the build's own models.
// The cavity plate sub-assembly's stack height (moldbase_symbols.h): the cavity stack's height
// (top clamp plate when there is one, A plate, added plates, runner stripper plate, cavity
// clearance), divided by 1000.
double CavityStackHeight(const MoldBaseRecordType& r, const MoldBaseChoices& choices, const StackValues& v);
// The core plate sub-assembly's layout angle (moldbase_symbols.h): 0 along "纵向" space blocks, else 90.
double CoreLayoutAngle(const MoldBaseRecordType& r);
// The safety strap's TYPE: "1" up to a width of 305, "2" up to 655, "3" above.
CString SafetyStrapType(double width);
// Its H_TP: for the pin-point gates the height of the A plate, the counted runner stripper
// plate and the cavity clearance ("%0.1f"), else "0".
CString SafetyStrapHeight(const MoldBaseRecordType& r, const CString& gateType, const StackValues& v);

// The plates of the cavity side: the A plate and those above it.
bool IsCavitySidePlate(PlateKind kind);

// The record's stack: the plates a mold base of the record has, in the mold's order from the
// parting plane outwards, each with its thickness and place (millimetres, the cavity side
// above 0) and its footprint in plan. The cavity side stands upwards from the cavity
// clearance (the A plate, the cushion plate, the runner stripper plate, the hot-runner plate,
// the top clamp plate), the core side downwards from the core-side opening (the stripper
// plate, the B plate, the pallet plate, the support plate, the space blocks, the bottom
// clamp plate), the ejector plates on their stop pins above the bottom clamp plate with
// CLEARANCE_EP between them. `names` gives the configured names; each plate is named prefix
// + "_" + its name, in upper case.
std::vector<StackedPlate> PlateStack(const MoldBaseRecordType& r, const MoldBaseBuildInput& input,
                                     const StackValues& v, const CString& prefix);
