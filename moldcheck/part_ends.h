// What every check of the mold shares, whether it judges the mold base's own parts or the
// parts placed in it: the tolerance of its comparisons, how a finding writes a length, and
// where an end of a part stands among the plates as they stand.
#pragma once

#include <string>
#include <vector>

#include "moldbase/builder/build_values.h"
#include "moldcheck/mold_reading.h"
#include "moldcheck/part_families.h"

// The tolerance of every comparison, millimetres.
constexpr double kMoldCheckTolerance = 0.01;

// A length as the findings write it: at most two decimals, no trailing zeros ("50", "-62.5").
std::string FormatLength(double value);
// Two lengths as a stretch from one to the other ("0 .. 50").
std::string FormatRange(double from, double to);

// "" when one end of a part with this outline (its lower face, or its upper face when
// `upper`) stands where `end` says among the plates as they stand; else what is wrong with it
// ("upper end at 12, not in T1_A_PLATE (0 .. 50)").
std::string JudgePartEnd(const std::vector<StackedPlate>& plates, const MoldBox& box, const PartEnd& end, bool upper);
