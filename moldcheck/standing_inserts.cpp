// An insert standing on nothing: a cavity or core insert, a sub-insert, a slider's or lifter's
// insert (a placed part whose DESCRIPTION names an insert) is held in its half of the mold by
// the steel it stands against, the plate's pocket or the insert it is sunk in. One that touches
// no steel of its own half (a sub-insert left in the pocket of an insert suppressed or deleted,
// touching at most the other half's insert across the parting plane) falls out when the mold
// opens. Judged by the solids at the insert's outline: a thin disc against the middle of each
// face of its box, measured in the parts whose boxes take the disc in.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;
// How far past the face the disc reaches: a face a part bears on meets steel at once.
constexpr double kReach = 0.2;

bool AnInsert(const SteelPart& part) {
  if (!part.placed) return false;
  CString description = PlacedCheck::Param(*part.placed, "DESCRIPTION");
  description.MakeLower();
  return description.Find("insert") >= 0;
}

// -1 below the parting plane, +1 above it, 0 across it.
int Half(const MoldBox& box) {
  if (box.min[2] >= -kTol) return 1;
  if (box.max[2] <= kTol) return -1;
  return 0;
}

bool BoxesMeet(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (a.max[i] < b.min[i] - kTol || b.max[i] < a.min[i] - kTol) return false;
  return true;
}

// The parts with steel in the thin disc against the middle of one face of the part's box (the
// face across `axis`, on the side `sense`), its diameter half the face's smaller side.
std::vector<const SteelPart*> Against(const std::vector<SteelPart>& parts, const SteelPart& part, int axis, int sense) {
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  const double diameter = std::min(part.box.Size(u), part.box.Size(v)) / 2;
  ProPoint3d base;
  for (int i = 0; i < 3; ++i) base[i] = part.box.Middle(i);
  base[axis] = sense > 0 ? part.box.max[axis] + kTol / 2 : part.box.min[axis] - kTol / 2 - kReach;
  MoldBox disc;
  for (int i = 0; i < 3; ++i) {
    disc.min[i] = base[i] - diameter / 2;
    disc.max[i] = base[i] + diameter / 2;
  }
  disc.min[axis] = base[axis];
  disc.max[axis] = base[axis] + kReach;
  ProVector along = {0, 0, 0};
  along[axis] = 1;
  std::vector<const SteelPart*> found;
  if (diameter <= kTol) return found;
  for (const SteelPart& other : parts) {
    if (&other == &part || !BoxesMeet(other.box, disc)) continue;
    ProMatrix placement;
    std::memcpy(placement, *other.placement, sizeof placement);
    double volume = 0;
    const ProError measured = ProSolidCylinderVolumeGet(static_cast<ProSolid>(other.handle), placement, base, along,
                                                        diameter, kReach, &volume);
    if (measured != PRO_TK_NO_ERROR || volume > 1e-3) found.push_back(&other);  // unmeasured: no finding
  }
  return found;
}

void CheckInsertsStandOnSteel(const PlacedCheck& check) {
  const std::vector<SteelPart> parts = SteelParts(check);
  for (const SteelPart& part : parts) {
    const int half = Half(part.box);
    if (!AnInsert(part) || half == 0) continue;
    bool held = false;
    std::vector<std::string> across;
    for (int face = 0; face < 6 && !held; ++face)
      for (const SteelPart* other : Against(parts, part, face / 2, face % 2 ? 1 : -1)) {
        if (Half(other->box) != -half) {
          held = true;
        } else if (std::find(across.begin(), across.end(), other->name) == across.end()) {
          across.push_back(other->name);
        }
      }
    if (held) continue;
    std::string touching;
    for (const std::string& name : across) touching += (touching.empty() ? "" : ", ") + name;
    check.Add(part.name + ": stands on no steel of its half of the mold (" + (half > 0 ? "above" : "below") +
              " the parting plane): " +
              (touching.empty() ? "it touches nothing" : "it touches only " + touching + " across the parting plane") +
              ", and falls out when the mold opens");
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("inserts that stand on steel", CheckInsertsStandOnSteel);
