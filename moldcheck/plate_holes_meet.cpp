// Two holes of one plate that meet: where the round cuts of a plate (a hole feature's
// positions, a counterbore, a bore) open into one another, no wall stands between them: a
// lifting hole drilled into a screw's counterbore leaves the screw's head on half a floor, and
// the solid with two cuts meeting at an edge of no thickness is one a strict modeller rejects.
// Judged from what the cuts removed of the plate (the distance between the two), each pair
// once. A designed meeting is no finding: a hole in the counterbore or seat cut on its own
// axis (a tapped hole under its counterbore, a bush's bore under its flange's seat), and the
// waterlines' channels, whose cross-drilled joints are judged with the waterlines.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/current_model.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

// The round tools of a cut as the plate takes them now, in the plate's own frame; empty for a
// cut that is not round or cuts nothing.
std::vector<ProCutAxis> PlateRoundTools(ProFeature* feature) {
  ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ProCutAxis* axes = nullptr;
  std::vector<ProCutAxis> tools;
  if (ProFeatureCutAxesGet(feature, identity, &axes) != PRO_TK_NO_ERROR) return tools;
  int count = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(axes), &count);
  tools.assign(axes, axes + count);
  ProArrayFree(reinterpret_cast<ProArray*>(&axes));
  return tools;
}

// Whether two tools share their axis: parallel, and the line of one through a point of the other.
bool ToolsOnOneAxis(const ProCutAxis& a, const ProCutAxis& b) {
  const double dot = a.direction[0] * b.direction[0] + a.direction[1] * b.direction[1] + a.direction[2] * b.direction[2];
  if (std::fabs(std::fabs(dot) - 1) > 1e-6) return false;
  double off[3];
  for (int i = 0; i < 3; ++i) off[i] = b.point[i] - a.point[i];
  const double along = off[0] * a.direction[0] + off[1] * a.direction[1] + off[2] * a.direction[2];
  double across = 0;
  for (int i = 0; i < 3; ++i) across += std::pow(off[i] - along * a.direction[i], 2);
  return std::sqrt(across) <= kMoldCheckTolerance;
}

double CutAxisDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Whether two round tools may meet: the least distance between their axes' stretches no more
// than their largest radii together. What the cuts removed tells whether they do.
bool ToolsNear(const ProCutAxis& a, const ProCutAxis& b) {
  const double reach = (a.largest_diameter + b.largest_diameter) / 2 + kMoldCheckTolerance;
  // The stretches as segments, and the least distance between them (clamped closest points).
  double p[3], q[3], u[3], v[3], w[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = a.point[i] + a.direction[i] * a.from;
    q[i] = b.point[i] + b.direction[i] * b.from;
    u[i] = a.direction[i] * (a.to - a.from);
    v[i] = b.direction[i] * (b.to - b.from);
    w[i] = p[i] - q[i];
  }
  const double uu = CutAxisDot(u, u), vv = CutAxisDot(v, v), uv = CutAxisDot(u, v), uw = CutAxisDot(u, w), vw = CutAxisDot(v, w);
  const double denominator = uu * vv - uv * uv;
  double s = denominator > 1e-9 ? std::clamp((uv * vw - vv * uw) / denominator, 0.0, 1.0) : 0.0;
  double t = vv > 1e-9 ? std::clamp((uv * s + vw) / vv, 0.0, 1.0) : 0.0;
  if (uu > 1e-9) s = std::clamp((uv * t - uw) / uu, 0.0, 1.0);
  double gap = 0;
  for (int i = 0; i < 3; ++i) gap += std::pow(w[i] + u[i] * s - v[i] * t, 2);
  return std::sqrt(gap) < reach;
}

// Whether one of two parallel tools stands wholly inside the other's widest circle: a hole
// through the floor of a recess or seat (the locating ring's screws in its recess).
bool ThroughTheFloor(const ProCutAxis& a, const ProCutAxis& b) {
  if (std::fabs(std::fabs(CutAxisDot(a.direction, b.direction)) - 1) > 1e-6) return false;
  double off[3];
  for (int i = 0; i < 3; ++i) off[i] = b.point[i] - a.point[i];
  const double along = CutAxisDot(off, a.direction);
  double across = 0;
  for (int i = 0; i < 3; ++i) across += std::pow(off[i] - along * a.direction[i], 2);
  across = std::sqrt(across);
  const double ra = a.largest_diameter / 2, rb = b.largest_diameter / 2;
  return across + std::min(ra, rb) <= std::max(ra, rb) + kMoldCheckTolerance;
}

// Whether two cuts have tools near enough to meet other than where one is drilled on the
// other's axis or through its floor.
bool CutsNear(const std::vector<ProCutAxis>& a, const std::vector<ProCutAxis>& b) {
  for (const ProCutAxis& x : a)
    for (const ProCutAxis& y : b)
      if (ToolsNear(x, y) && !ToolsOnOneAxis(x, y) && !ThroughTheFloor(x, y)) return true;
  return false;
}

void JudgeHolesOfPlateMeet(const PlacedCheck& check, const ReadComponent& plate) {
  const ProSolid part = static_cast<ProSolid>(plate.handle);
  // The plate's active round cuts (the waterlines' and the placed parts' quilt cuts aside).
  std::map<int, std::vector<ProCutAxis>> round;
  for (int id : FeatureIds(part)) {
    ProFeature feature;
    ProFeatStatus status = PRO_FEAT_ACTIVE;
    if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
        ProFeatureStatusGet(&feature, &status) != PRO_TK_NO_ERROR || status != PRO_FEAT_ACTIVE ||
        IsWaterlineFeature(part, id) || FeatureName(part, id).find("QUILT_CUT)") != std::string::npos)
      continue;
    std::vector<ProCutAxis> tools = PlateRoundTools(&feature);
    if (!tools.empty()) round[id] = std::move(tools);
  }
  for (const auto& [id, tools] : round) {
    // The later cuts near enough to meet this one where it is no designed meeting: most holes
    // of a plate have none, and the modeller is asked only of those that do.
    std::vector<int> near;
    for (auto other = round.upper_bound(id); other != round.end(); ++other)
      if (CutsNear(tools, other->second)) near.push_back(other->first);
    if (near.empty()) continue;
    // Each pair once, named from the earlier cut; a box cut is judged with the pockets.
    for (int other : CutsMeeting(part, id))
      if (std::find(near.begin(), near.end(), other) != near.end())
        check.Add(plate.model.str() + ": " + FeatureName(part, id) + " opens into " + FeatureName(part, other) +
                  " with no wall between them");
  }
}

void CheckPlateHolesMeet(const PlacedCheck& check) {
  for (const ReadSubassembly* sub : {&check.reading.cavityPlates, &check.reading.corePlates})
    for (const ReadComponent& c : sub->components)
      if (c.handle && ModelTypeOf(c.handle) == PRO_MDL_PART) JudgeHolesOfPlateMeet(check, c);
}

}  // namespace

REGISTER_PLACED_FAMILY("holes of a plate that meet", CheckPlateHolesMeet);
