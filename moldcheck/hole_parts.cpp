// A hole with no part in it: a plate drilled for a screw, a pin or a bolt the mold does not
// have, or that stops short of it. Every round cut of a plate of the mold base (the positions
// of a hole feature, the cylinders of a cut made with a quilt) is judged along the stretch of
// its axis that lies in the plate: some part of the mold (a plate's neighbour, a standard
// part, a placed part; the reference bodies aside) must reach into that stretch in the closed
// mold. A part whose outline in section lies within the hole's bore (a pin, a screw, a bush)
// stands in it by its outline; a larger one (an insert over a plain hole) by the steel the
// host measures on the axis, but not in a counterbored hole (a plate's own, or an insert
// screw's), which is a screw's or a headed pin's: the insert the screw would hold does not fill
// it. A pin that stops short of the hole (a guide pin ending in the A plate's bush under a clamp
// plate's hole) guides nothing there: the hole is named. A round part standing on the end of a
// plain hole is what the hole is for (a knock-out hole under a pin pressed out through it), not
// on a counterbored one's (a limit pin over the hole of the screw that held it). The tapped
// holes of the placed parts (an insert's, the limit pin's) are a screw's and are judged the
// same way. The waterlines' channels carry water, not parts, and are judged by their own
// checks; the tapped holes for the eyebolts a mold is lifted by stay empty where no eyebolt is
// in.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/current_model.h"
#include "common/wide_text.h"
#include "host/solids/part_holes.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;

// One position of a round cut, in the mold's frame: its axis along the mold's axis `axis`,
// through (u, v) across it, over `lo` .. `hi` of the plate.
struct HoleAxis {
  int axis = 2;
  double across[3] = {0, 0, 0};  // the axis's point, its coordinate along `axis` unused
  double lo = 0, hi = 0;
  double bore = 0, widest = 0;  // its least and largest diameter
};

// The axis's stretch in the plate's box; false when it lies along none of the mold's axes or
// does not run in the plate.
bool InPlate(const ProCutAxis& cut, const MoldBox& plate, HoleAxis* hole) {
  int axis = -1;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(std::fabs(cut.direction[i]) - 1) < 1e-6) axis = i;
  if (axis < 0) return false;
  hole->axis = axis;
  for (int i = 0; i < 3; ++i) hole->across[i] = cut.point[i];
  const double a = cut.point[axis] + cut.direction[axis] * cut.from, b = cut.point[axis] + cut.direction[axis] * cut.to;
  hole->lo = std::max(std::min(a, b), plate.min[axis]);
  hole->hi = std::min(std::max(a, b), plate.max[axis]);
  hole->bore = cut.least_diameter;
  hole->widest = cut.largest_diameter;
  return hole->hi - hole->lo > 0.5;
}

// Whether a part's outline crosses the hole's axis line, and over the hole's own stretch;
// with `within`, whether the outline's section lies inside the hole's widest bore.
bool OnAxis(const HoleAxis& hole, const MoldBox& box, bool* within, bool* inStretch) {
  const int a = hole.axis;
  if (box.Size(a) <= 0.1) return false;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (i == a) continue;
    if (hole.across[i] < box.min[i] - kTol || hole.across[i] > box.max[i] + kTol) return false;
    inside = inside && box.min[i] >= hole.across[i] - hole.widest / 2 - kTol &&
             box.max[i] <= hole.across[i] + hole.widest / 2 + kTol;
  }
  *within = inside;
  *inStretch = std::min(box.max[a], hole.hi) - std::max(box.min[a], hole.lo) > 0.1;
  return true;
}

// Whether the part has steel on the hole's axis within the stretch it shares with it.
bool SteelOnAxis(const HoleAxis& hole, const SteelPart& part) {
  const int a = hole.axis;
  const double from = std::max(part.box.min[a], hole.lo), to = std::min(part.box.max[a], hole.hi);
  ProMatrix placement;
  std::memcpy(placement, *part.placement, sizeof placement);
  ProPoint3d base = {hole.across[0], hole.across[1], hole.across[2]};
  base[a] = from;
  ProVector along = {0, 0, 0};
  along[a] = 1;
  const double diameter = std::max(0.2, hole.bore / 2);
  double volume = 0;
  if (ProSolidCylinderVolumeGet(static_cast<ProSolid>(part.handle), placement, base, along, diameter, to - from,
                                &volume) != PRO_TK_NO_ERROR)
    return true;  // what cannot be measured is not a finding
  return volume > 1e-3;
}

// Whether a round part beyond the hole stands on the hole's end: a pin over the hole it is
// pressed out through, its head wider than the hole. False for a part that is not round.
bool RoundEndAtTheBore(const HoleAxis& hole, const SteelPart& part) {
  const int a = hole.axis;
  if (!part.handle || !part.placement) return false;
  const bool before = part.box.max[a] <= hole.lo + kTol;
  const double face = before ? part.box.max[a] : part.box.min[a];
  if (std::fabs(face - (before ? hole.lo : hole.hi)) > kTol) return false;
  double point[3] = {hole.across[0], hole.across[1], hole.across[2]};
  point[a] = before ? face - 0.5 : face + 0.5;
  // A part that is not round holds every point, even one far off its axis.
  point[(a + 1) % 3] += 1e5;
  return !RoundOutlineHolds(part.handle, *part.placement, point);
}

// A fastener is held in its own hole: a screw on the same axis in another plate stands in a
// hole of its own, not in this one.
bool Fastener(const SteelPart& part) {
  PlacedComponent model;
  model.handle = part.handle;
  return IsScrew(model) || DescribedAs(model, "Puller_Bolt") || DescribedAs(model, "Set_Screw");
}

// Whether a part stands on the hole's axis: in the hole (a part that fits its bore by its
// outline, any other by its steel on the axis there), or a round part standing on the end of a
// hole that is not `counterbored` (a pin over the hole it is pressed out through). A hole
// `forScrew` (an insert screw's counterbored hole, a placed part's tapped one) is filled by what
// stands in it alone: a part within its bore, or a fastener.
bool HoldsAPart(const HoleAxis& hole, const std::vector<SteelPart>& parts, const SteelPart& plate, bool forScrew,
                bool counterbored) {
  std::vector<const SteelPart*> larger;
  for (const SteelPart& p : parts) {
    bool within = false, inStretch = false;
    if (&p == &plate || p.plate || !OnAxis(hole, p.box, &within, &inStretch)) continue;
    if (!inStretch) {
      if (!forScrew && !counterbored && !Fastener(p) && RoundEndAtTheBore(hole, p)) return true;
      continue;
    }
    if (within || (forScrew && Fastener(p))) return true;
    if (!forScrew) larger.push_back(&p);
  }
  for (const SteelPart* p : larger)
    if (SteelOnAxis(hole, *p)) return true;
  return false;
}

// The tapped holes a mold base has on its sides for the eyebolts it is lifted by: the eyebolts
// go where the mold is lifted from, and the other holes stay empty.
bool ForLifting(ProSolid part, int id) { return FeatureName(part, id).find("(EYEBOLT_HOLES") != std::string::npos; }

// The counterbored holes the insert screw command cuts in the plate a screw fastens: a screw's,
// which the insert the screw would hold, standing at the hole's end in the plate's pocket, does
// not fill.
bool ForAnInsertScrew(ProSolid part, int id) { return FeatureName(part, id).find("(SHD_HOLE") != std::string::npos; }

// A tapped hole of a placed part (the insert's THREAD_HOLE a screw command cuts, the limit
// pin's SCREW_THREAD): a hole carrying its thread, a screw's, which nothing else fills. A placed
// part's other holes are its own (a sprue bushing's bore, an insert's waterlines).
bool Tapped(ProSolid part, int id) {
  return host::IsTappedHole(toolkit::ModelOf(part), id);
}

// A counterbored hole of a plate's own (a placed part's quilt cut follows its part): its
// counterbore is a head's, which a part standing on the hole's end does not fill (a limit pin
// over the hole of the screw that held it).
bool Counterbored(ProSolid part, int id, const HoleAxis& hole) {
  return hole.widest > hole.bore + kTol && FeatureName(part, id).find("QUILT_CUT)") == std::string::npos;
}

std::string Where(const HoleAxis& hole) {
  static const char* const kAxes = "xyz";
  std::string at;
  for (int i = 0; i < 3; ++i)
    if (i != hole.axis) at += std::string(at.empty() ? "" : ", ") + kAxes[i] + " " + FormatLength(hole.across[i]);
  return at + " along " + kAxes[hole.axis] + " " + FormatRange(hole.lo, hole.hi);
}

void CheckHolesHoldTheirParts(const PlacedCheck& check) {
  // The mold-base assembly alone lacks what the commands placed in the top assembly (the
  // sprue bushing, the safety strap, the screws and ejectors): its holes are judged in the
  // top assembly, where every part they take stands.
  if (check.reading.assembly.CompareNoCase(check.reading.recordModel) == 0) return;
  const std::vector<SteelPart> parts = SteelParts(check);
  for (const SteelPart& plate : parts) {
    if (!plate.plate && !plate.placed) continue;
    const ProSolid part = static_cast<ProSolid>(plate.handle);
    for (int id : FeatureIds(part)) {
      ProFeature feature;
      ProFeatStatus status = PRO_FEAT_ACTIVE;
      if ((!plate.plate && !Tapped(part, id)) || ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
          ProFeatureStatusGet(&feature, &status) != PRO_TK_NO_ERROR || status != PRO_FEAT_ACTIVE ||
          IsWaterlineFeature(part, id) || ForLifting(part, id))
        continue;
      ProMatrix placement;
      std::memcpy(placement, *plate.placement, sizeof placement);
      ProCutAxis* axes = nullptr;
      if (ProFeatureCutAxesGet(&feature, placement, &axes) != PRO_TK_NO_ERROR) continue;
      int count = 0;
      ProArraySizeGet(reinterpret_cast<ProArray>(axes), &count);
      std::vector<HoleAxis> empty;
      for (int k = 0; k < count; ++k) {
        HoleAxis hole;
        if (InPlate(axes[k], plate.box, &hole) &&
            !HoldsAPart(hole, parts, plate, !plate.plate || ForAnInsertScrew(part, id), Counterbored(part, id, hole)))
          empty.push_back(hole);
      }
      ProArrayFree(reinterpret_cast<ProArray*>(&axes));
      if (empty.empty()) continue;
      std::string where;
      for (const HoleAxis& hole : empty) where += (where.empty() ? "" : "; ") + Where(hole);
      check.Add(plate.name + ": " + FeatureName(part, id) + ": " +
                (empty.size() == 1 ? "a hole of " : std::to_string(empty.size()) + " holes of ") +
                FormatLength(empty[0].bore) + " across " + (empty.size() == 1 ? "holds" : "hold") +
                " no part, at " + where);
    }
  }
}

REGISTER_PLACED_FAMILY("holes with their parts", CheckHolesHoldTheirParts);

// A cut older than its tool: a group's cut that the quilt or parts it was cut by, changed
// since, would make otherwise (a slider redefined without a rail, its quilt taking the rail's
// screws no more, leaves their holes in the plate until the mold is regenerated).
void CheckCutsOlderThanTheirTools(const PlacedCheck& check) {
  if (!check.reading.handle) return;
  ProCutBehind* behind = nullptr;
  if (ProSolidCutsBehindGet(static_cast<ProSolid>(check.reading.handle), &behind) != PRO_TK_NO_ERROR) return;
  int count = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(behind), &count);
  for (int k = 0; k < count; ++k) {
    const ProCutBehind& cut = behind[k];
    check.Add(ModelNameOf(cut.part).str() + ": " + FeatureName(cut.part, cut.feature_id) +
              " is older than its tool, " + FromWide(cut.tool) + " (group " + FromWide(cut.group) +
              "), which has changed since: a regeneration of " + check.reading.assembly.str() + " cuts it again");
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&behind));
}

REGISTER_PLACED_FAMILY("cuts older than their tools", CheckCutsOlderThanTheirTools);

}  // namespace
