// What a toolmaker asks first of a plate's pockets and cuts: that each stays in its plate and
// leaves steel round it. Every cut of a plate of the mold base (a pocket, a slot, a cut made
// with a quilt; holes are judged by the parts standing in them, waterlines by their own
// checks) is judged by the box of what it removed, in the mold's frame:
//   - a cut as wide as its plate along x or y, or wider, runs out of it (a pocket of 160 x 200
//     in a plate of 150 x 150 leaves the plate in pieces round it);
//   - a cut that stands inside the plate in plan leaves a wall to each side of the plate, a
//     blind cut from one face a floor to the other: each at least the least wall of the
//     check's settings (5 mm unless the step gives another).
//   - a round cut (a hole, a counterbore, a bush's bore) whose circle crosses or touches the
//     outline of a pocket or slot over a depth where both are open, or a blind hole from the
//     other face that reaches into the pocket partly, leaves no wall between them: judged from
//     the cut tools, as the plate's soundness is, without building the plate. A hole wholly
//     inside a pocket's outline, through its floor (an ejector's, an insert's screw), and a
//     pocket's corner reliefs are meant to open into it. Judged where the settings ask for it.
// A cut that opens in a side of the plate on purpose (a pry slot, a clamp edge) reaches that
// side alone and leaves no wall there to judge. The cuts a placed part makes with its quilt
// (an ejector's, a lifter's, a slider's seat) follow that part: its walls and floor are judged
// with the part, here only whether it runs out of the plate.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/current_model.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;

std::string Plan(const MoldBox& box) {
  return FormatLength(box.Size(0)) + " x " + FormatLength(box.Size(1)) + " at x " +
         FormatRange(box.min[0], box.max[0]) + ", y " + FormatRange(box.min[1], box.max[1]);
}

// Whether the plate holds steel all the way under (over) the middle of a blind cut to its
// other face: a floor; where another cut opens there (an ejector's hole into the pocket over
// it) the cut has no floor to judge.
bool FloorOfSteel(const ReadComponent& plate, const MoldBox& cut, bool fromTop, double floor) {
  ProMatrix placement;
  std::memcpy(placement, plate.placement, sizeof placement);
  ProPoint3d base = {cut.Middle(0), cut.Middle(1), fromTop ? cut.min[2] : cut.max[2]};
  ProVector down = {0, 0, fromTop ? -1.0 : 1.0};
  const double diameter = 0.5, length = floor;
  double volume = 0;
  if (ProSolidCylinderVolumeGet(static_cast<ProSolid>(plate.handle), placement, base, down, diameter, length, &volume) !=
      PRO_TK_NO_ERROR)
    return false;  // what cannot be measured is not a finding
  return volume > 0.9 * M_PI * diameter * diameter / 4 * length;
}

void JudgeCut(const PlacedCheck& check, const std::string& named, const MoldBox& cut, const ReadComponent& steel,
              bool ownCut) {
  const MoldBox& plate = steel.box;
  const double least = check.settings.wallSteel;
  // To both sides (or past them) along one axis, and along the other to both sides or to
  // neither: a clamp edge runs the plate's whole length, to one side of the other axis alone.
  int reach[2] = {0, 0};
  for (int a = 0; a < 2; ++a)
    reach[a] = (cut.min[a] <= plate.min[a] + kTol ? 1 : 0) + (cut.max[a] >= plate.max[a] - kTol ? 1 : 0);
  if ((reach[0] == 2 && reach[1] != 1) || (reach[1] == 2 && reach[0] != 1)) {
    check.Add(named + " " + Plan(cut) + " runs out of its plate (" + Plan(plate) + ")");
    return;
  }
  if (!ownCut) return;
  const bool inside = cut.min[0] > plate.min[0] + kTol && cut.max[0] < plate.max[0] - kTol &&
                      cut.min[1] > plate.min[1] + kTol && cut.max[1] < plate.max[1] - kTol;
  if (inside) {
    const double walls[4] = {cut.min[0] - plate.min[0], plate.max[0] - cut.max[0], cut.min[1] - plate.min[1],
                             plate.max[1] - cut.max[1]};
    static const char* const kSides[4] = {"-x", "+x", "-y", "+y"};
    const int thinnest = static_cast<int>(std::min_element(walls, walls + 4) - walls);
    if (walls[thinnest] < least - kTol)
      check.Add(named + " " + Plan(cut) + " leaves a wall of " + FormatLength(walls[thinnest]) + " to the plate's " +
                kSides[thinnest] + " side, less than " + FormatLength(least));
  }
  const bool fromTop = cut.max[2] >= plate.max[2] - kTol, fromBottom = cut.min[2] <= plate.min[2] + kTol;
  if (fromTop == fromBottom) return;  // through the plate, or inside it
  const double floor = fromTop ? cut.min[2] - plate.min[2] : plate.max[2] - cut.max[2];
  if (floor >= least - kTol || !FloorOfSteel(steel, cut, fromTop, floor)) return;
    check.Add(named + " " + FormatLength(cut.Size(2)) + " deep from the plate's " + (fromTop ? "top" : "bottom") +
              " leaves a floor of " + FormatLength(floor) + ", less than " + FormatLength(least));
}

std::string Point(const double p[3]) {
  return "(" + FormatLength(p[0]) + ", " + FormatLength(p[1]) + ", " + FormatLength(p[2]) + ")";
}

bool OwnWalls(ProSolid part, int id) {
  return IsWaterlineFeature(part, id) || FeatureName(part, id).find("QUILT_CUT)") != std::string::npos;
}

// The round cuts of a plate that open into its pockets and slots, one finding for each pair of
// cuts with every place where it opens. Waterlines and the cuts placed parts make with their
// quilts are judged with their own families.
void JudgeOpenings(const PlacedCheck& check, const ReadComponent& plate) {
  const ProSolid part = static_cast<ProSolid>(plate.handle);
  ProMatrix placement;
  std::memcpy(placement, plate.placement, sizeof placement);
  ProCutOpening* openings = nullptr;
  if (ProSolidCutOpeningsGet(part, placement, &openings) != PRO_TK_NO_ERROR) return;
  int count = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(openings), &count);
  std::map<std::tuple<int, int, long>, std::vector<const ProCutOpening*>> pairs;
  for (int i = 0; i < count; ++i) {
    const ProCutOpening& o = openings[i];
    if (OwnWalls(part, o.round_feature) || OwnWalls(part, o.box_feature)) continue;
    pairs[{o.round_feature, o.box_feature, std::lround(o.diameter * 1000)}].push_back(&o);
  }
  for (const auto& [key, found] : pairs) {
    const ProCutOpening& first = *found.front();
    const MoldBox box{{first.box[0][0], first.box[0][1], first.box[0][2]},
                      {first.box[1][0], first.box[1][1], first.box[1][2]}};
    std::string where;
    for (const ProCutOpening* o : found)
      where += (where.empty() ? "" : "; ") + Point(o->open[0]) + " .. " + Point(o->open[1]);
    check.Add(plate.model.str() + ": " + FeatureName(part, std::get<0>(key)) + " " + FormatLength(first.diameter) +
              " across opens into " + FeatureName(part, std::get<1>(key)) + " " + Plan(box) + ", z " +
              FormatRange(box.min[2], box.max[2]) + " with no wall between them, along its axis " + where);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&openings));
}

void CheckPlateCuts(const PlacedCheck& check) {
  for (const ReadSubassembly* sub : {&check.reading.cavityPlates, &check.reading.corePlates})
    for (const ReadComponent& c : sub->components) {
      if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART) continue;
      const ProSolid part = static_cast<ProSolid>(c.handle);
      if (check.settings.holesIntoPockets) JudgeOpenings(check, c);
      for (int id : FeatureIds(part)) {
        ProFeature feature;
        ProFeattype type = 0;
        ProFeatStatus status = PRO_FEAT_ACTIVE;
        if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR || ProFeatureTypeGet(&feature, &type) != PRO_TK_NO_ERROR ||
            type != PRO_FEAT_CUT || ProFeatureStatusGet(&feature, &status) != PRO_TK_NO_ERROR ||
            status != PRO_FEAT_ACTIVE || IsWaterlineFeature(part, id))
          continue;
        ProMatrix placement;
        std::memcpy(placement, c.placement, sizeof placement);
        ProPoint3d outline[2];
        if (ProFeatureCutOutlineCompute(&feature, placement, outline) != PRO_TK_NO_ERROR) continue;
        MoldBox cut;
        for (int i = 0; i < 3; ++i) {
          cut.min[i] = std::min(outline[0][i], outline[1][i]);
          cut.max[i] = std::max(outline[0][i], outline[1][i]);
        }
        const std::string name = FeatureName(part, id);
        const bool quilt = name.find("QUILT_CUT)") != std::string::npos;
        JudgeCut(check, c.model.str() + ": " + name, cut, c, !quilt);
      }
    }
}

REGISTER_PLACED_FAMILY("plates' pockets and cuts", CheckPlateCuts);

}  // namespace
