// A part across the parting plane that the mold must open between: the halves part at Z 0,
// and a part that stands in both (a bushing, a ring, a sleeve, an eyebolt, a spring) holds
// them together or is torn when the mold opens. The parts meant to stand across it are left
// out because they do not name a kind below: the guide pins and support pins that guide the
// halves, the return pins that meet the A plate's face over the parting gap, the puller bolts
// that hang the plates, the interlocks, parting and latch locks,
// ejectors, lifters and sliders, the inserts. The sprue bushing's end is judged with its
// seats, the placed screws with the screws.
#include <string>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

// The kinds of part, by their models' DESCRIPTION, that stand on one side of the parting plane.
constexpr const char* kOneSided[] = {
    "Locating_Ring",      "Eyebolt",       "Support_Pin_Bushing", "Support_Pin_Collar", "Return_Spring",
    "Spring_Guide_Pin",   "Stop_Pin",      "Limit_Pin",           "Ejector_Guide_Pin",  "Ejector_Guide_Bush",
    "Centre_Sleeve",      "Runner_Lock_Pin", "Nipple",            "Plug",               "O_Ring",
};

bool OneSided(ProMdl handle, bool placedScrew) {
  PlacedComponent model;
  model.handle = handle;
  for (const char* kind : kOneSided)
    if (DescribedAs(model, kind)) return true;
  // The mold base's own screws; a placed screw is judged with the screws.
  return !placedScrew && IsScrew(model);
}

void CheckPartsAcrossTheParting(const PlacedCheck& check) {
  for (const SteelPart& part : SteelParts(check)) {
    if (part.plate || !part.handle) continue;
    const MoldBox& box = part.box;
    if (box.min[2] >= -kMoldCheckTolerance || box.max[2] <= kMoldCheckTolerance) continue;
    if (!OneSided(part.handle, part.placed != nullptr)) continue;
    check.Add(part.name + ": stands across the parting plane, at Z " + FormatRange(box.min[2], box.max[2]) +
              ": the mold cannot open there");
  }
}

REGISTER_PLACED_FAMILY("parts across the parting plane", CheckPartsAcrossTheParting);

}  // namespace
