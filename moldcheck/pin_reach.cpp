// A pin that does not reach its bush: every guide pin, hot-runner guide pin, ejector guide
// pin and support pin of the mold base that stands on the axis of a bush of its kind must run
// into that bush, over at least half the bush's length, in the closed mold as the check reads
// it. A pin short of its bush guides nothing: the mold's halves (or the ejector plates) find
// their place on whatever else meets first.
//
// And a puller bolt A whose length opens the A plate by another stroke than the record's: the
// A plate slides on the bolt's shoulder, away from the plate the bolt is screwed into, until
// the floor of its seat in its lower face meets the bolt's head, so in the closed mold the
// stroke is the distance from the head's face up to that floor. The dialogs work the length out
// from the record's stroke of the A plate (`STROKE_A`, with the configuration's extension of
// bolt A where it lengthens the bolt); a record that keeps another base's length opens the A
// plate by another stroke than the one its support pins and runner were laid out for.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "moldbase/builder/standard_part_symbols.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/fastener_shape.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"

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

void CheckPullerBoltStrokes(const PlacedCheck& check) {
  const MoldBaseRecordType& r = check.reading.record;
  if (!check.reading.hasRecord || !IsPinPointGate(r.MBTYPE)) return;
  const StackedPlate* a = check.Plate(PlateKind::APlate);
  if (!a || !a->built) return;
  const std::vector<SteelPart> parts = SteelParts(check);
  const SteelPart* plate = nullptr;
  for (const SteelPart& p : parts)
    if (p.plate && p.component->model == a->model) plate = &p;
  if (!plate) return;
  const double stroke = RecordNumber(r.STROKE_A);
  const bool extended = ConfigOptions.PullerBoltAExtended == "YES";
  const double extension = extended ? RecordNumber(ConfigOptions.PullerBoltAExtension) : 0;
  const double want = stroke + extension;
  // The dialogs round the length to a whole millimetre; the head stops at the first steel of the
  // A plate it meets.
  const double slack = 0.5 + kTol;
  constexpr double kFirstSteel = 0.01;
  for (const SteelPart& p : parts) {
    if (p.plate || !p.component || !ModelNamedAs(p.component->model, "pullerbolt_a")) continue;
    Fastener f;
    if (!ReadFastener(p, &f) || f.axis != 2) continue;
    // A bolt that stands beside the A plate opens nothing: the check of the parts' ends names it.
    if (f.across[0] < plate->box.min[0] || f.across[0] > plate->box.max[0] || f.across[1] < plate->box.min[1] ||
        f.across[1] > plate->box.max[1])
      continue;
    // No steel over the head short of the stroke, the seat's floor within it.
    if (want > slack && !SteelUnderHeadWithin(*plate, f, want - slack, kFirstSteel) &&
        SteelUnderHeadWithin(*plate, f, want + slack, kFirstSteel))
      continue;
    PlacedComponent model;
    model.handle = p.handle;
    double length = 0;
    const std::string bolt =
        p.name + (PlacedCheck::Dim(model, standard_part_templates::puller_bolt_a::kShoulderLength, &length)
                      ? ": its length of " + FormatLength(length)
                      : ":");
    double found = 0;
    std::string gives = " leaves its head under no steel of " + plate->name;
    if (SteelDepthUnderHead(*plate, f, std::max(want, 0.0) + a->thickness + 100, &found, kFirstSteel))
      gives = " opens the A plate by " + FormatLength(std::round(found * 10) / 10) +
              " (its head's face that far under the steel of " + plate->name + " over it)";
    check.Add(bolt + gives + ", the record's stroke of the A plate is " + FormatLength(stroke) +
              (extended ? " and the configuration lengthens bolt A by " + FormatLength(extension) : ""));
  }
}

REGISTER_PLACED_FAMILY("puller bolts' strokes", CheckPullerBoltStrokes);

}  // namespace
