// A part that stands out of the mold's outline: every part of the mold (the mold base's
// standard parts and every part placed in it), the reference bodies apart (the workpiece, the
// injection machine's platen), against the plates' footprint, the box in plan round every
// plate as it stands. A part that crosses a side of the footprint across its own axis is a
// part of the stack pushed out of it (a spring past the plates, a pin beside them); one that
// crosses a side along its own axis is screwed into that side on purpose (a waterline's
// nipple, a side screw; an eyebolt, whose model stands along its own x), one wholly outside
// is mounted on the mold's side (a safety strap, a cylinder's bracket), and a latch lock's
// parts and an interlock's halves are let into the plates' side (the checks of latch locks
// and interlocks judge where they stand): none of these is a finding.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/current_model.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;

bool SideMounted(const PlacedComponent& c) {
  for (const char* kind :
       {"Latch_Housing", "Housing_Cover", "Latch_Bar", "Latch_Block", "Slide_Latch", "Interlock", "Parting_Lock"})
    if (DescribedAs(c, kind)) return true;
  return false;
}

// The axis of the mold a direction lies along, or -1.
int AlongAxis(const double direction[3]) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(std::abs(direction[i]) - 1) < 1e-6) return i;
  return -1;
}

void JudgePart(const PlacedCheck& check, const std::string& named, const MoldBox& box, int axis,
               const MoldBox& footprint) {
  static const char* const kSides[2][2] = {{"-x", "+x"}, {"-y", "+y"}};
  for (int a = 0; a < 2; ++a) {
    if (a == axis) continue;  // screwed into that side along its axis
    const double past[2] = {footprint.min[a] - box.min[a], box.max[a] - footprint.max[a]};
    const bool inside[2] = {box.max[a] > footprint.min[a] + kTol, box.min[a] < footprint.max[a] - kTol};
    for (int side = 0; side < 2; ++side)
      if (past[side] > kTol && inside[side])
        check.Add(named + ": stands " + FormatLength(past[side]) + " past the mold's outline on its " +
                  kSides[a][side] + " side (the plates' footprint: x " + FormatRange(footprint.min[0], footprint.max[0]) +
                  ", y " + FormatRange(footprint.min[1], footprint.max[1]) + ")");
  }
}

void CheckMoldOutline(const PlacedCheck& check) {
  MoldBox footprint;
  bool any = false;
  for (const StackedPlate& p : check.plates) {
    if (!p.built) continue;
    footprint.min[0] = any ? std::min(footprint.min[0], p.left) : p.left;
    footprint.max[0] = any ? std::max(footprint.max[0], p.right) : p.right;
    footprint.min[1] = any ? std::min(footprint.min[1], p.front) : p.front;
    footprint.max[1] = any ? std::max(footprint.max[1], p.back) : p.back;
    any = true;
  }
  if (!any) return;
  for (const ReadSubassembly* sub : {&check.reading.cavityParts, &check.reading.coreParts})
    for (const ReadComponent& c : sub->components) {
      if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || IsReferenceBody(c.handle)) continue;
      PlacedComponent part;
      part.handle = c.handle;
      // An eyebolt stands along its model's x axis: the placement's first row.
      JudgePart(check, StandardPartName(*sub, c), c.box, AlongAxis(DescribedAs(part, "Eyebolt") ? c.placement[0] : c.axis),
                footprint);
    }
  for (const PlacedComponent& c : check.reading.placed) {
    if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || IsReferenceBody(c.handle) || SideMounted(c))
      continue;
    JudgePart(check, PlacedCheck::At(c), c.box, AlongAxis(DescribedAs(c, "Eyebolt") ? c.x : c.z), footprint);
  }
}

REGISTER_PLACED_FAMILY("parts within the mold's outline", CheckMoldOutline);

}  // namespace
