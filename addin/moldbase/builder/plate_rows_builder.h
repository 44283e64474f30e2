// What the plate tables share (plate_rows_*.cpp only): the list a table is written into,
// the reading of record and catalogue texts, and the orders of values several plates repeat
// (the four positions of a family, the mirrored screws, the core screws' order).
#pragma once

#include <string>
#include <vector>

#include "moldbase/builder/plate_rows.h"
#include "moldbase/builder/plate_symbols.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace plate_rows {

// A number of a record field, a catalogue value or a configured option: atof, an empty or
// unreadable text 0.
inline double N(const CString& text) { return RecordNumber(text); }
inline bool Yes(const CString& text) { return text == "YES"; }
// A switch as the templates take it.
inline double Flag(bool on) { return on ? 0.1 : 0.0; }

// A table being written, row by row in the order of the plate's tables, into the symbols
// the plate's table of symbols names (plate_symbols.h).
class Rows {
 public:
  void Set(const TemplateSymbol& symbol, double value) { rows_.push_back({symbol, value, true}); }
  // A row written only when its condition holds; otherwise a row "not set": the model keeps
  // its value.
  void SetIf(bool condition, const TemplateSymbol& symbol, double value) {
    rows_.push_back({symbol, value, condition});
  }
  // Values written to a run of symbols, in order.
  template <size_t Count>
  void Run(const TemplateSymbol (&symbols)[Count], const std::vector<double>& values) {
    for (size_t i = 0; i < Count && i < values.size(); ++i) Set(symbols[i], values[i]);
  }
  DimensionTable Take() { return std::move(rows_); }

 private:
  DimensionTable rows_;
};

// The X and Y of positions 1 to 4 of a family, as fields of the record ("GPX" gives GPX1,
// GPY1, ... GPX4, GPY4).
std::vector<double> Positions(const MoldBaseRecordType& r, const char* xPrefix, const char* yPrefix, int count = 4);

// A field of the record by its name (the position runs are named by number).
double Field(const MoldBaseRecordType& r, const std::string& name);

// The cavity screws and the ejector-plate screws of the mirrored side are written with their
// X negated: screws 2 and 3, then every even screw from 6.
inline bool MirroredScrew(int screw) { return screw == 2 || screw == 3 || (screw >= 6 && screw % 2 == 0); }

// The order of the core-plate screws in the symbol runs: R1, L1, L2, R2, then R and L from 3.
struct CoreScrew {
  bool right;
  int number;
};
std::vector<CoreScrew> CoreScrewOrder();
// A core screw's X, and its Y measured from the layout span.
double CoreScrewX(const MoldBaseRecordType& r, const CoreScrew& s);
double CoreScrewY(const MoldBaseRecordType& r, const CoreScrew& s, double halfLayoutSpan);

// The plate number of a sum of presence values.
CString Number(int n);

// The tables, plate by plate (plate_rows_cavity.cpp, plate_rows_core.cpp).
PlateTable APlate(const PlateInputs& in);
PlateTable TopClampPlate(const PlateInputs& in);
PlateTable RunnerStripperPlate(const PlateInputs& in);
PlateTable CushionPlate(const PlateInputs& in);
PlateTable HotRunnerPlate(const PlateInputs& in);
PlateTable BPlate(const PlateInputs& in);
PlateTable EjectorRetainerPlate(const PlateInputs& in);
PlateTable EjectorPlate(const PlateInputs& in);
PlateTable BottomClampPlate(const PlateInputs& in);
PlateTable SupportPlate(const PlateInputs& in);
PlateTable StripperPlate(const PlateInputs& in);
PlateTable SpaceBlock(const PlateInputs& in, bool right);
PlateTable PalletPlate(const PlateInputs& in);

}  // namespace plate_rows
