// The dimension tables of the fifteen plates, as pure functions: each plate's table is an
// ordered list of rows (symbol, value, or "not set": a row whose condition failed, so that
// the model keeps its value) and its plate number, worked out from the mold-base record,
// the catalogue values of the chosen components, the build-wide values, the dialog's
// choices, configuration and state, the project's customer and, on the core side, the hole
// depths the B plate's step works out first. One applier (DimensionRows::Apply) writes a
// table's rows into the plate's dimensions; the tests read the rows without a host. A row is
// written only through a symbol of the plate's table (plate_symbols.h), which its test holds
// to every customer's plate models (the host would pass over a mistyped one in silence).
//
// Positions are signed: every row is written through the signed-dimension helper, so a
// position's side is its sign (the templates are made with the directions the formulas
// give for the default mold base). A mirrored screw's X is the record's value negated; the
// Y positions measured from a centre line may turn negative and are written as they stand.
//
// Symbols are texts as the templates name them: "d12" and "d012" are two symbols, and the
// ejector plates carry named ones ("Dp_PullerHole", "PullerHole_X1" ...).
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "moldbase/builder/build_context.h"
#include "moldbase/builder/build_values.h"
#include "moldbase/builder/moldbase_build.h"

struct MoldBaseRecordType;
struct ComponentCatalogueDataType;

// The hole depths of the core side, worked out before the B plate is looked up (so that
// they exist also when its model is missing) and read by every later core-side plate.
struct CoreDepths {
  double screwThreadDepth = 0;        // the core screws' threaded holes in the B plate
  double supportPinHoleDepth = 0;     // how far the support pins reach, snapped to a level
  double pullerHoleDepth = 0;         // the same for the shoulder bolts A
  double hotRunnerGuidePinDepth = 0;  // the same for the hot-runner guide pins (level 1 only)
  double supportPinHoleDiameter = 0;
  // The levels of the core-side stack from the A side of the clearance downwards: the B
  // plate with the opening, the pallet plate, the support plate, the space blocks, the
  // bottom clamp plate.
  double level[5] = {0, 0, 0, 0, 0};
};

// Everything a plate's table is worked out from.
struct PlateInputs {
  const MoldBaseRecordType& record;
  const ComponentCatalogueDataType& catalogue;
  const StackValues& stack;
  const MoldBaseBuildInput& input;  // the dialog's choices, configuration and state
  CString customer;                 // the project's CUSTOMER
  CoreDepths depths;                // the core side's (zero on the cavity side)
};

// A plate's number (PLATE_NO, "%d") and its dimension rows in their order (each row set,
// or not set: its condition failed).
struct PlateTable {
  CString number;
  DimensionTable rows;
};

// The B plate's depths: the core screw thread depth (the screws' reach below the support
// and pallet plates, or 1.75 x the diameter when that reach is 10 or less), the reaches of
// the support pins, shoulder bolts A and hot-runner guide pins snapped to the level they end
// less than 10 short of, and the support-pin hole diameter.
CoreDepths ComputeCoreDepths(const PlateInputs& in);

// The table of each plate. A space block's table is its own (right or left); the runner
// stripper plate of a hot-runner mold base has the runner stripper plate's table.
PlateTable PlateTableOf(PlateKind kind, const PlateInputs& in);

// The cavity side's thread engagement of the cavity screws in the A plate (1.75 x the
// diameter when the screws reach 10 or less into it).
double CavityScrewEngagement(const PlateInputs& in);

// The value of the last row that sets a symbol; false when no row sets it.
bool RowValue(const DimensionTable& rows, const std::string& symbol, double* value);
