// What an interlock's models receive: the dimension rows (by position among the dimensions
// no relation drives) and the parameters of its screws, its halves (or the one part of a
// Tapered_Lock) and its assembly, and the names the models end under. Pure functions of the
// size, the screw data and the distances, so that the tables are read without a host.
#pragma once

#include <utility>
#include <vector>

#include "common/dimensions.h"
#include "components/interlock_size.h"
#include "mfc/mfc.h"

// The screw data of the screws' diameter: values 1 to 7 are lines 3 to 9 of its column in
// the screw data file (nominal diameter, socket, head diameter, socket depth, clearance
// hole, counterbore, head height).
struct InterlockScrewData {
  CString values[7];
  double Value(int n) const;  // n from 1 to 7
};

// What one Apply works with besides the size.
struct InterlockInput {
  int type = -1;
  CString supplier;  // as the supplier tree shows it
  CString size;      // the chosen size's text
  InterlockScrewData screws;
  CString diameter;  // the screws' diameter
  double fixed_distance = 50.0, moving_distance = 50.0;  // TOP of the host to each plate's BOTTOM
  double fixed_depth = 0.0, moving_depth = 0.0;          // Dp1, Dp2 (taper pin)
};

using ParamRows = std::vector<std::pair<const char*, CString>>;
struct ModelRows {
  PositionRows dims;
  ParamRows params;
  int Positions() const;  // how many dimensions the rows need: the highest position + 1
};
struct InterlockTables {
  ModelRows moving;    // type 0: its one part
  ModelRows fixed;     // types 1 to 5
  ModelRows assembly;
};
InterlockTables InterlockModelTables(const InterlockSize& size, const InterlockInput& in);

// A screw of the interlock: positions 0, 2-6 and 11 of the screw template, ORD_NUMBER
// "M" + diameter + "x" + length.
ModelRows InterlockScrewRows(const InterlockScrewData& screws, const CString& diameter, const CString& length);

// The taper pin's base lengths L1 (fixed side) and L2 (moving side): the plate distance less
// the screw head (value 7), the pin's record 1 and 1 mm; and how far the fixed-side screw
// may reach beyond L1 (record 1 - record 8 - 1). "%0.1f" each.
struct TaperPinLengths {
  CString fixed_length, moving_length, fixed_reach;
};
TaperPinLengths ComputeTaperPinLengths(const InterlockSize& pin, const InterlockScrewData& screws,
                                       double fixed_distance, double moving_distance);

// The names: a screw by its diameter and length, prefix + "_Screw_M" + diameter + "x" +
// length; the interlock's base name, prefix + "_" + records 0 and 1 + "x" + record 2 for a
// Tapered_Lock, prefix + "_" + the size for the others.
CString InterlockScrewName(const CString& prefix, const CString& diameter, const CString& length);
CString InterlockBaseName(const CString& prefix, int type, const InterlockSize& size, const CString& size_text);

// The names of one interlock: its screws (the second "" for the types with one; with the
// first's length it is the first's name + "_2"), its base and its halves (base + "m", "f"),
// and whether every name the type uses is one the host takes and made of ASCII letters,
// digits, "_" and "-" only (the first refused in *bad).
struct InterlockNames {
  CString screw, screw2, base, moving, fixed;
};
InterlockNames MakeInterlockNames(const CString& prefix, int type, const InterlockSize& size, const CString& size_text,
                                  const CString& diameter, const CString& length, const CString& length2);
bool CheckInterlockNames(int type, const InterlockNames& names, CString* bad);

// The order number of a taper pin or oilless side lock size: every "_" written "/".
CString SlashedOrderNumber(const CString& size);
