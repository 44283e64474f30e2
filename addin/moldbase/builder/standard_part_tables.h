// The tables of the standard parts: the dimensions of the two component assemblies (the
// heights of their datum planes and the positions of their axes) and the rows of their
// families (template, kind code, copies, condition, datums, offset, constraint and
// dimensions), in the order the build runs them. Each is a pure function of the record,
// the catalogue values, the build's input and the build-wide values: the tests read them
// without a host, and one routine (standard_part_pattern.h) runs every row.
//
// Numbers are read from the record's texts (RecordNumber); switches are compared with
// "YES" exactly; the gate type is the dialog's text. A position is written with its sign:
// the rows that the templates measure the other way are negated here (the cavity and
// ejector-plate screws 2, 3, 6, 8 ... 20, three of the space-block screws), the pins 5 and
// 6 of the return and ejector guide pins keep the record's sign, so that a position lands
// on the side its sign gives.
#pragma once

#include <vector>

#include "moldbase/builder/build_context.h"
#include "moldbase/builder/standard_part_pattern.h"

struct MoldBaseRecordType;
struct ComponentCatalogueDataType;

struct StandardPartInputs {
  const MoldBaseRecordType& record;
  const ComponentCatalogueDataType& catalogue;
  const MoldBaseBuildInput& input;  // the gate type, length and width, options, dialog state
  const StackValues& stack;         // the start values and the core side's
};

// The step of guide bush (and guide pin) 02 of the HASCO supplier: 2 for a guide pin of 16
// or more, else 1.
double GuideBushStep(const MoldBaseRecordType& r);

// cavity_comp (standard_part_symbols.h; the hot-runner guide pins' positions only with them).
DimensionTable CavityComponentRows(const StandardPartInputs& in);
// core_comp (standard_part_symbols.h).
DimensionTable CoreComponentRows(const StandardPartInputs& in);

// The twelve families of the cavity side: guide bushes 01 and 02, cavity screws, support
// pins, collars, bushings and stripper bushings, puller bolts A and B, centre sleeves,
// hot-runner guide pins and bushes.
std::vector<StandardPartFamily> CavityFamilies(const StandardPartInputs& in);
// The fourteen families of the core side: guide pins 01 and 02, return pins 1-4 and 5-6,
// ejector guide pins and bushes, core screws, space-block screws, ejector-plate screws, the
// support-plate bushings, the stripper-plate guide bushings, the return-pin screws of pins
// 1-4 and 5-6, the centre sleeves.
std::vector<StandardPartFamily> CoreFamilies(const StandardPartInputs& in);
