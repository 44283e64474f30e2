// The holes of a plate that meet, by one rule for every two cuts of the plate: where two round
// cuts (a hole feature's positions, a counterbore, a bore, the cylinders a placed part's quilt
// cut takes for its pin or bush) open into one another, no wall stands between them: a lifting
// hole drilled into a screw's counterbore leaves the screw's head on half a floor, an ejector
// pin through an eyebolt's tapped hole stands in the eyebolt's thread, and the solid with two
// cuts meeting at an edge of no thickness is one a strict modeller rejects. An eyebolt's
// tapped hole (EYEBOLT_HOLES) asks more: the eye's pull loads its thread, and it keeps
// kEyeboltWall of steel to every other cut of its plate (a pocket, a slot and a quilt cut's
// blocks too), or the wall tears.
//
// The pairs are found by the cuts' tools: each round tool's box (its axis's stretch, its widest
// radius and the wall it asks) swept along x, and only the two tools whose boxes meet are
// measured against each other; the host then gives what the cuts removed of the plate (the
// distance between the two) for the cuts a pair of tools brings near, each pair once, named
// from the earlier cut. A designed meeting is no finding: a hole in the counterbore or seat cut
// on its own axis (a tapped hole under its counterbore, a bush's bore under its flange's seat),
// a hole through the floor of a wider recess on a parallel axis (the locating ring's screws in
// its recess), two placed parts' quilt cuts, which follow their parts, the waterlines'
// channels, whose cross-drilled joints are judged with the waterlines, an eyebolt's hole in a
// clamp plate's thinned edge (the flange it stands in), and a round cut that opens into a
// pocket or slot, which the plates' pockets and cuts judge.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/current_model.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;

// The steel a toolmaker keeps round a lifting eyebolt's tapped hole.
constexpr double kEyeboltWall = 3;

// A cut of the plate as the rule takes it.
struct PlateCut {
  int id = 0;
  std::vector<ProCutAxis> tools;  // its round tools, in the mold's frame
  bool eyebolt = false;           // a lifting eyebolt's tapped hole
  bool quilt = false;             // a placed part's cut made with its quilt
  bool clampEdge = false;         // a clamp plate's thinned edge
};

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The point of a tool's axis `t` along it from its point.
void AxisPoint(const ProCutAxis& a, double t, double p[3]) {
  for (int i = 0; i < 3; ++i) p[i] = a.point[i] + a.direction[i] * t;
}

// The distance between the axes of two parallel tools; false when they are not parallel.
bool ParallelAxesApart(const ProCutAxis& a, const ProCutAxis& b, double* across) {
  if (std::fabs(std::fabs(Dot(a.direction, b.direction)) - 1) > 1e-6) return false;
  double off[3];
  for (int i = 0; i < 3; ++i) off[i] = b.point[i] - a.point[i];
  const double along = Dot(off, a.direction);
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += std::pow(off[i] - along * a.direction[i], 2);
  *across = std::sqrt(sum);
  return true;
}

// Whether two tools share their axis: parallel, and the line of one through a point of the other.
bool ToolsOnOneAxis(const ProCutAxis& a, const ProCutAxis& b) {
  double across = 0;
  return ParallelAxesApart(a, b, &across) && across <= kTol;
}

// Whether one of two parallel tools stands wholly inside the other's widest circle: a hole
// through the floor of a recess or seat.
bool ThroughTheFloor(const ProCutAxis& a, const ProCutAxis& b) {
  double across = 0;
  const double ra = a.largest_diameter / 2, rb = b.largest_diameter / 2;
  return ParallelAxesApart(a, b, &across) && across + std::min(ra, rb) <= std::max(ra, rb) + kTol;
}

// The steel two round tools leave between them at the least (the distance of their axes'
// stretches less their widest radii; negative where they overlap), and the point halfway
// between the stretches' nearest points.
double ToolsGap(const ProCutAxis& a, const ProCutAxis& b, double middle[3]) {
  double p[3], q[3], u[3], v[3], w[3];
  AxisPoint(a, a.from, p);
  AxisPoint(b, b.from, q);
  for (int i = 0; i < 3; ++i) {
    u[i] = a.direction[i] * (a.to - a.from);
    v[i] = b.direction[i] * (b.to - b.from);
    w[i] = p[i] - q[i];
  }
  const double uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
  const double denominator = uu * vv - uv * uv;
  double s = denominator > 1e-9 ? std::clamp((uv * vw - vv * uw) / denominator, 0.0, 1.0) : 0.0;
  const double t = vv > 1e-9 ? std::clamp((uv * s + vw) / vv, 0.0, 1.0) : 0.0;
  if (uu > 1e-9) s = std::clamp((uv * t - uw) / uu, 0.0, 1.0);
  double gap = 0;
  for (int i = 0; i < 3; ++i) {
    const double from = p[i] + u[i] * s, to = q[i] + v[i] * t;
    gap += std::pow(from - to, 2);
    middle[i] = (from + to) / 2;
  }
  return std::sqrt(gap) - (a.largest_diameter + b.largest_diameter) / 2;
}

// The wall a pair of cuts keeps: an eyebolt's hole kEyeboltWall to a cut other than another
// eyebolt's hole (each of those is a hole as any other) or the clamp edge it stands in; any
// other two no wall at the least, but one; none asked (-1) of two placed parts' quilt cuts,
// which follow their parts (where they meet, the parts are judged with each other).
double WallAsked(const PlateCut& a, const PlateCut& b) {
  if (a.quilt && b.quilt) return -1;
  if (a.eyebolt == b.eyebolt) return 0;
  return (a.eyebolt ? b : a).clampEdge ? -1 : kEyeboltWall;
}

// A round tool's box, widened by the most wall any pair asks.
struct ToolBox {
  size_t cut = 0;
  const ProCutAxis* tool = nullptr;
  MoldBox box;
};

ToolBox BoxOf(size_t cut, const ProCutAxis& tool) {
  ToolBox t{cut, &tool, {}};
  double p[3], q[3];
  AxisPoint(tool, tool.from, p);
  AxisPoint(tool, tool.to, q);
  const double reach = tool.largest_diameter / 2 + kEyeboltWall + kTol;
  for (int i = 0; i < 3; ++i) {
    t.box.min[i] = std::min(p[i], q[i]) - reach;
    t.box.max[i] = std::max(p[i], q[i]) + reach;
  }
  return t;
}

bool BoxesMeet(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (a.max[i] < b.min[i] || b.max[i] < a.min[i]) return false;
  return true;
}

// How two round cuts stand by their tools: whether a pair of their tools comes nearer than the
// wall they keep other than by design, whether a pair stands by design (on one axis, through
// the floor), and where the nearest undesigned pair comes.
struct Nearness {
  bool undesigned = false, designed = false;
  double gap = 1e9;
  double at[3] = {0, 0, 0};
};

// The pairs of round tools whose boxes meet, by a sweep along x: each pair of cuts with what
// their tools say of them.
std::map<std::pair<size_t, size_t>, Nearness> NearPairs(const std::vector<PlateCut>& cuts) {
  std::vector<ToolBox> boxes;
  for (size_t k = 0; k < cuts.size(); ++k)
    for (const ProCutAxis& tool : cuts[k].tools) boxes.push_back(BoxOf(k, tool));
  std::sort(boxes.begin(), boxes.end(), [](const ToolBox& a, const ToolBox& b) { return a.box.min[0] < b.box.min[0]; });
  std::map<std::pair<size_t, size_t>, Nearness> pairs;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size() && boxes[j].box.min[0] <= boxes[i].box.max[0]; ++j) {
      const ToolBox &a = boxes[i], &b = boxes[j];
      if (a.cut == b.cut || !BoxesMeet(a.box, b.box)) continue;
      const double wall = WallAsked(cuts[a.cut], cuts[b.cut]);
      if (wall < 0) continue;
      double at[3];
      const double gap = ToolsGap(*a.tool, *b.tool, at);
      if (gap >= wall + kTol) continue;
      Nearness& n = pairs[{std::min(a.cut, b.cut), std::max(a.cut, b.cut)}];
      if (ToolsOnOneAxis(*a.tool, *b.tool) || ThroughTheFloor(*a.tool, *b.tool)) {
        n.designed = true;
      } else if (gap < n.gap) {
        n.undesigned = true;
        n.gap = gap;
        std::memcpy(n.at, at, sizeof at);
      }
    }
  return pairs;
}

// The placed part standing where a quilt cut's tool comes near another cut (the pin the cut
// was made for), as findings name it; "" for none.
std::string PartStandingAt(const PlacedCheck& check, const double at[3]) {
  const PlacedComponent* smallest = nullptr;
  double volume = 0;
  for (const PlacedComponent& c : check.reading.placed) {
    if (!c.hasBox || !Holds(c.box, at) || IsReferenceBody(c.handle)) continue;
    const double v = c.box.Size(0) * c.box.Size(1) * c.box.Size(2);
    if (!smallest || v < volume) {
      smallest = &c;
      volume = v;
    }
  }
  return smallest ? PlacedCheck::At(*smallest) : "";
}

// The plate's active cuts the rule judges: every cut but the waterlines' channels.
std::vector<PlateCut> CutsOf(const ReadComponent& plate, std::vector<int>* boxCuts) {
  const ProSolid part = static_cast<ProSolid>(plate.handle);
  std::vector<PlateCut> cuts;
  for (int id : FeatureIds(part)) {
    ProFeature feature;
    ProFeatStatus status = PRO_FEAT_ACTIVE;
    if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
        ProFeatureStatusGet(&feature, &status) != PRO_TK_NO_ERROR || status != PRO_FEAT_ACTIVE ||
        IsWaterlineFeature(part, id))
      continue;
    const std::string name = FeatureName(part, id);
    PlateCut cut;
    cut.id = id;
    cut.eyebolt = name.find(" (EYEBOLT_HOLES") != std::string::npos;
    cut.quilt = name.find("QUILT_CUT)") != std::string::npos;
    cut.clampEdge = name.find(" (CLAMP_EDGE") != std::string::npos;
    ProMatrix placement;
    std::memcpy(placement, plate.placement, sizeof placement);
    ProCutAxis* axes = nullptr;
    if (ProFeatureCutAxesGet(&feature, placement, &axes) == PRO_TK_NO_ERROR) {
      int count = 0;
      ProArraySizeGet(reinterpret_cast<ProArray>(axes), &count);
      cut.tools.assign(axes, axes + count);
      ProArrayFree(reinterpret_cast<ProArray*>(&axes));
    }
    if (cut.tools.empty() && !cut.eyebolt) boxCuts->push_back(id);
    cuts.push_back(std::move(cut));
  }
  return cuts;
}

void JudgeCutsOfPlate(const PlacedCheck& check, const ReadComponent& plate) {
  const ProSolid part = static_cast<ProSolid>(plate.handle);
  std::vector<int> boxCuts;  // a pocket, a slot, a clamp edge, a quilt cut of blocks alone
  const std::vector<PlateCut> cuts = CutsOf(plate, &boxCuts);
  std::map<int, size_t> index;
  for (size_t k = 0; k < cuts.size(); ++k) index[cuts[k].id] = k;
  const auto pairs = NearPairs(cuts);
  // What each cut asks of the host: the cuts within the widest wall its near pairs ask (an
  // eyebolt's hole, its wall to every cut; another, the cuts it meets).
  std::map<size_t, double> asked;
  for (const auto& [pair, near] : pairs)
    if (near.undesigned) {
      const double wall = WallAsked(cuts[pair.first], cuts[pair.second]);
      asked[pair.first] = std::max(asked.count(pair.first) ? asked[pair.first] : 0.0, wall);
    }
  for (size_t k = 0; k < cuts.size(); ++k)
    if (cuts[k].eyebolt) asked[k] = kEyeboltWall;
  std::set<std::pair<int, int>> named;
  for (const auto& [k, wall] : asked) {
    const PlateCut& cut = cuts[k];
    for (const auto& [other, distance] : CutsWithin(part, cut.id, std::max(wall - kTol, kTol))) {
      const auto found = index.find(other);
      if (found == index.end()) continue;  // a waterline's
      const PlateCut& with = cuts[found->second];
      const bool box = std::find(boxCuts.begin(), boxCuts.end(), other) != boxCuts.end();
      const double needed = WallAsked(cut, with);
      if (needed < 0) continue;
      const auto near = pairs.find({std::min(k, found->second), std::max(k, found->second)});
      const bool meets = distance <= kTol;
      if (meets) {
        // A round cut into a pocket or slot is judged with the pockets, but an eyebolt's hole
        // into a placed part's quilt cut of blocks (a flat pin's); two round cuts by their
        // tools, where no pair of them comes near but by design.
        if (box && !(needed > 0 && with.quilt)) continue;
        if (!box && (near == pairs.end() || !near->second.undesigned)) continue;
      } else if (distance >= needed - kTol) {
        continue;
      }
      const int first = std::min(cut.id, other), second = std::max(cut.id, other);
      if (!named.insert({first, second}).second) continue;
      std::string where;
      if (near != pairs.end() && near->second.undesigned) {
        where = " at " + FormatPoint(near->second.at);
        if (cut.quilt || with.quilt) {
          const std::string standing = PartStandingAt(check, near->second.at);
          if (!standing.empty()) where += ", where " + standing + " stands";
        }
      }
      if (meets)
        check.Add(plate.model.str() + ": " + FeatureName(part, first) + " opens into " + FeatureName(part, second) +
                  " with no wall between them" + where);
      else
        check.Add(plate.model.str() + ": " + FeatureName(part, (cut.eyebolt ? cut.id : other)) + " keeps " +
                  FormatLength(distance) + " of steel to " + FeatureName(part, (cut.eyebolt ? other : cut.id)) +
                  ", less than an eyebolt hole's wall of " + FormatLength(kEyeboltWall));
    }
  }
}

void CheckPlateHolesMeet(const PlacedCheck& check) {
  for (const ReadSubassembly* sub : {&check.reading.cavityPlates, &check.reading.corePlates})
    for (const ReadComponent& c : sub->components)
      if (c.handle && ModelTypeOf(c.handle) == PRO_MDL_PART) JudgeCutsOfPlate(check, c);
}

}  // namespace

REGISTER_PLACED_FAMILY("holes of a plate that meet", CheckPlateHolesMeet);
