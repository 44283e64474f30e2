#include "components/sprue_symbols.h"
// The mold's placed components: interlocks and parting locks act across the parting plane,
// each half in its own plate; the sprue bushing runs from the top clamp plate's face down
// through it into the plates below; the locating ring stands on the top clamp plate's face.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

std::string Range(const MoldBox& box, int axis) {
  return FormatLength(box.min[axis]) + " .. " + FormatLength(box.max[axis]);
}

bool Across(const MoldBox& box) {
  return box.min[2] < -kMoldCheckTolerance && box.max[2] > kMoldCheckTolerance;
}

std::string Plan(const MoldBox& box) {
  return "(" + FormatLength(box.Middle(0)) + ", " + FormatLength(box.Middle(1)) + ")";
}

// An interlock's halves, by the assembly that holds them, stand together across the parting
// plane (a side lock at the mold's edge may stand out of the plates in plan).
void CheckInterlocks(const PlacedCheck& check) {
  std::map<std::vector<int>, std::pair<CString, MoldBox>> locks;
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Interlock")) continue;
    std::vector<int> assembly(part.path.begin(), part.path.end() - 1);
    auto [at, first] = locks.try_emplace(assembly, part.parent, part.box);
    if (first) continue;
    MoldBox& box = at->second.second;
    for (int i = 0; i < 3; ++i) {
      box.min[i] = std::min(box.min[i], part.box.min[i]);
      box.max[i] = std::max(box.max[i], part.box.max[i]);
    }
  }
  for (const auto& [path, lock] : locks) {
    const auto& [name, box] = lock;
    if (!Across(box))
      check.Add(name.str() + " at " + Plan(box) + ": stands at Z " + Range(box, 2) + ", not across the parting plane");
  }
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && DescribedAs(part, "Parting_Lock") && !Across(part.box))
      check.Add(PlacedCheck::At(part) + ": stands at Z " + Range(part.box, 2) + ", not across the parting plane");
}

// The sprue bushing's head at the mold's top face (the top clamp plate's, or the highest
// plate's in a mold without one), or under the locating ring that holds it down (as deep
// under the face as the ring sinks into it, its T1), its body down through that plate; the
// locating ring on that face, centring the bushing.
void CheckSprueSystem(const PlacedCheck& check) {
  const StackedPlate* top = check.Plate(PlateKind::TopClampPlate);
  for (const StackedPlate& plate : check.plates)
    if (!top || plate.top > top->top + kMoldCheckTolerance) top = &plate;
  if (!top) return;
  const std::string face = FormatLength(top->top);
  const std::vector<const PlacedComponent*> rings = check.Named("locating_ring");
  auto underRing = [&rings, top](double head) {
    double sunk = 0;
    for (const PlacedComponent* ring : rings)
      if (PlacedCheck::Dim(*ring, sprue_templates::locating_ring::kT1, &sunk) && sunk > 0 &&
          std::abs(top->top - sunk - head) <= kMoldCheckTolerance)
        return true;
    return false;
  };
  for (const PlacedComponent* bush : check.Named("sprue_bush")) {
    if (!bush->hasBox) continue;
    if (std::abs(bush->box.max[2] - top->top) > kMoldCheckTolerance && !underRing(bush->box.max[2]))
      check.Add(PlacedCheck::At(*bush) + ": its head at Z " + FormatLength(bush->box.max[2]) + ", not at " +
                top->model.str() + "'s face at " + face);
    if (bush->box.min[2] > top->bottom + kMoldCheckTolerance)
      check.Add(PlacedCheck::At(*bush) + ": ends at Z " + FormatLength(bush->box.min[2]) + ", not through " +
                top->model.str() + " (" + FormatLength(top->bottom) + " .. " + face + ")");
  }
  for (const PlacedComponent* ring : rings) {
    if (!ring->hasBox) continue;
    if (ring->box.min[2] > top->top + kMoldCheckTolerance || ring->box.max[2] < top->top + kMoldCheckTolerance ||
        ring->box.min[2] < top->bottom - kMoldCheckTolerance)
      check.Add(PlacedCheck::At(*ring) + ": stands at Z " + Range(ring->box, 2) + ", not on " + top->model.str() +
                "'s face at " + face);
  }
}

REGISTER_PLACED_FAMILY("interlocks and parting locks", CheckInterlocks);
REGISTER_PLACED_FAMILY("sprue system", CheckSprueSystem);

}  // namespace
