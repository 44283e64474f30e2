// The mold check: reads a built mold base and says where it is not the mold its record
// describes, one finding a line, each naming the plate or part, what was found and what the
// record wants (millimetres, the mold's frame; a tolerance of 0.01 mm).
//
// The plates: the record's stack (build_values.h, PlateStack: which plates the mold base
// has, in which order, thickness, place and footprint) against the plates of the cavity and
// core plate assemblies, each found by its stored id (the optional plates) or its model name
// (the A, B and bottom clamp plates):
//   - a plate the model lacks, or a component of a plate assembly that is no plate of the
//     record's stack;
//   - a plate of another thickness, place (from .. to along Z) or footprint (width and
//     length, and where it stands in plan) than the record's;
//   - two plates that are neighbours in the mold's order and stand in the other order, do not
//     touch (or touch where the record leaves a gap: the A-B clearance, the stop pins, the
//     clearance between the ejector plates), or overlap; any other two plates that overlap;
//   - a total height other than the record's.
// The parts: every family of the family table (part_families.h), each part the record wants
// found and judged against the plates as they stand:
//   - a part the record wants that the model lacks, a part the record does not want, a
//     component of a component assembly that no family claims;
//   - a part that does not stand along the mold's axis, of another length than written, or
//     with an end outside the plates it belongs to.
// The placed parts: every part outside the mold base's sub-assemblies, judged by the checks
// of their families (placed_parts.h).
#pragma once

#include <string>
#include <vector>

#include "moldbase/builder/moldbase_build.h"
#include "moldcheck/mold_reading.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"

struct ComponentCatalogueDataType;

// The stack as built: each plate of the record's stack where the model holds it (its model's
// name, thickness, place and footprint read from its outline; the record's values and
// `built` false for a plate the model lacks), and the findings on the plates.
std::vector<StackedPlate> CompareStack(const MoldReading& reading, const std::vector<StackedPlate>& record,
                                       const ModelNameTableType& names, std::vector<std::string>* findings);

// Every finding on a read mold base, given its record, what the build reads besides it (the
// choices, the model names, the configuration) and the catalogue values of the record's
// components. Empty when the mold base is consistent.
std::vector<std::string> CheckMold(const MoldReading& reading, const MoldBaseRecordType& record,
                                   const MoldBaseBuildInput& input, const ComponentCatalogueDataType& catalogue,
                                   const MoldCheckSettings& settings = {});
