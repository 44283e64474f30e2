// A screw whose thread holds in nothing: the mold base's own screws and those judged with the
// parts they hold (the limit pin's screw, the slider's and the lifter's own screws), which the
// checks of placed screws leave to their parts, are read by their own solid too: the stretch
// of the shank at its foot that a thread engages (a diameter and a half of it, at most a third
// of the shank) must have steel of some part other than a fastener round it, within a diameter
// of it. A screw left when the part it held was deleted (the limit pin's, its thread
// in the air of the ejector space) holds nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "moldcheck/fastener_shape.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

// How wide round the thread steel is looked for, in the thread's diameters: a thread in a hole
// larger than its size (which the check of screws in holes of their size names) has steel
// there; one in the air of a space, none.
constexpr double kAround = 3;

bool IsFastener(const SteelPart& part) {
  PlacedComponent model;
  model.handle = part.handle;
  return IsScrew(model) || DescribedAs(model, "Puller_Bolt") || DescribedAs(model, "Set_Screw") ||
         DescribedAs(model, "Spring_Washer");
}

bool Overlap(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (a.max[i] < b.min[i] - kMoldCheckTolerance || b.max[i] < a.min[i] - kMoldCheckTolerance) return false;
  return true;
}

// Whether the screw is one the checks of placed screws judge by its tip.
bool JudgedByItsTip(const SteelPart& part) { return part.placed && !JudgedWithItsPart(*part.placed); }

void CheckScrewThreadsHold(const PlacedCheck& check) {
  const std::vector<SteelPart> parts = SteelParts(check);
  for (const SteelPart& screw : parts) {
    PlacedComponent model;
    model.handle = screw.handle;
    if (!IsScrew(model) || DescribedAs(model, "Flat_Screw") || JudgedByItsTip(screw)) continue;
    Fastener f;
    if (!ReadFastener(screw, &f)) continue;
    const int a = f.axis;
    const double foot = f.down < 0 ? screw.box.min[a] : screw.box.max[a];
    const double diameter = f.threaded ? f.thread : f.shank;
    const double shank = std::fabs(foot - f.bearing);
    const double from = foot - f.down * std::min(1.5 * diameter, shank / 3);
    // The middle half of the stretch, as a thread engages it.
    const double quarter = (foot - from) / 4;
    const double lo = std::min(from + quarter, foot - quarter), hi = std::max(from + quarter, foot - quarter);
    MoldBox thread;
    for (int i = 0; i < 3; ++i) {
      thread.min[i] = f.across[i] - diameter / 2 - 0.1;
      thread.max[i] = f.across[i] + diameter / 2 + 0.1;
    }
    thread.min[a] = lo;
    thread.max[a] = hi;
    bool held = false;
    for (const SteelPart& other : parts) {
      if (held || &other == &screw || IsFastener(other) || !Overlap(other.box, thread)) continue;
      const double steel = SteelWithin(other, f, lo, hi, kAround * diameter);
      held = steel < 0 || steel > 1e-3;  // what cannot be measured is not a finding
    }
    if (held) continue;
    static const char* const kAxes = "xyz";
    check.Add(screw.name + ": its thread of " + FormatLength(diameter) + " at " + kAxes[a] + " " + FormatRange(lo, hi) +
              " holds in nothing: no steel of another part round it");
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("screws' threads", CheckScrewThreadsHold);
