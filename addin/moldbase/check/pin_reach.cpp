// A pin that does not reach its bush: every guide pin, hot-runner guide pin, ejector guide
// pin and support pin of the mold base that stands on the axis of a bush of its kind must run
// into that bush, over at least half the bush's length, in the closed mold as the check reads
// it. A pin short of its bush guides nothing: the mold's halves (or the ejector plates) find
// their place on whatever else meets first.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "moldbase/check/part_ends.h"
#include "moldbase/check/placed_parts.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;

// Each kind of pin with the kind of bush it runs in, as the family table names them.
struct PinInBush {
  const char* pin;
  const char* bush;
};
constexpr PinInBush kPinsInBushes[] = {
    {"guide pin", "guide bush"},
    {"hot-runner guide pin", "hot-runner guide bush"},
    {"ejector guide pin", "ejector guide bush"},
    {"support pin", "support pin bush"},
};

// The family of a standard part, in words ("" for none).
std::string WhatIs(const ReadComponent& c) {
  for (const PartFamilyRule& rule : PartFamilyRules())
    if (ModelNamedAs(c.model, rule.model)) return rule.what;
  return "";
}

struct Standing {
  const ReadComponent* part;
  const ReadSubassembly* sub;
};

std::string Named(const Standing& s) {
  return s.part->model.str() + " (component " + std::to_string(s.part->id) + " of " + s.sub->name.str() + ") at (" +
         FormatLength(s.part->box.Middle(0)) + ", " + FormatLength(s.part->box.Middle(1)) + ")";
}

void CheckPinsReachTheirBushes(const PlacedCheck& check) {
  std::vector<Standing> parts;
  for (const ReadSubassembly* sub : {&check.reading.cavityParts, &check.reading.coreParts})
    for (const ReadComponent& c : sub->components)
      if (c.hasBox) parts.push_back({&c, sub});
  for (const PinInBush& kind : kPinsInBushes)
    for (const Standing& pin : parts) {
      if (WhatIs(*pin.part) != kind.pin) continue;
      const MoldBox& p = pin.part->box;
      for (const Standing& bush : parts) {
        const MoldBox& b = bush.part->box;
        if (WhatIs(*bush.part) != kind.bush || std::fabs(b.Middle(0) - p.Middle(0)) > kTol ||
            std::fabs(b.Middle(1) - p.Middle(1)) > kTol)
          continue;
        const double into = std::min(p.max[2], b.max[2]) - std::max(p.min[2], b.min[2]);
        const double least = b.Size(2) / 2;
        if (into >= least - kTol) continue;
        check.Add(Named(pin) + ": stands at z " + FormatRange(p.min[2], p.max[2]) + ", " +
                  (into > kTol ? "runs " + FormatLength(into) + " into"
                               : "stops " + FormatLength(-into) + " short of") +
                  " its " + kind.bush + " " + bush.part->model.str() + " at z " + FormatRange(b.min[2], b.max[2]) +
                  " (at least half the bush's length, " + FormatLength(least) + ", into it)");
      }
    }
}

REGISTER_PLACED_FAMILY("pins in their bushes", CheckPinsReachTheirBushes);

}  // namespace
