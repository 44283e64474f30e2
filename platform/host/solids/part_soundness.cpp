#include "host/solids/part_soundness.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "solid/frame.h"

namespace host {
namespace {

// Closer than this (millimetres) a bore's rim and the part's outside are taken as touching, as
// the judgement of a plate's cuts takes them.
constexpr double kTouch = 0.01;

// Whether a part of round bodies on one axis, less the bores its last cuts make on axes
// parallel to it, is sound by its profile alone. Along the axis, each length between two ends
// of a section or a bore is a disc of material less the bores there (the widest on each
// centre): each bore within the disc (or clear of it: it takes nothing there), clear of the
// others, with a wall thicker than kTouch between every two rims, so that the length holds
// together and no wall runs out to nothing; and where two lengths meet, each rim of one and
// each of the other are the same circle with the material on the same side, or keep kTouch
// apart without crossing, so that no edge of no thickness arises at the step. Any other
// profile (a gap, a bore through a wall or tangent to it, a tapered span that ends at a face
// or a step, where a drill's point could touch it) is left to the modeller.
bool SoundByItsProfile(Model* part) {
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  if (!RoundBodiesOf(part, &point, &direction, &sections, &whole)) return false;
  struct Bore {
    double u, v;  // the centre across the axis
    solid::RoundSpan span;
    double r_start, r_end;  // the radii at the span's start and end (a cone's two)
  };
  std::vector<Bore> bores;
  // Across the axis: two directions square to it and to each other.
  const Vec3 side = std::fabs(direction[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const double along_side = side[0] * direction[0] + side[1] * direction[1] + side[2] * direction[2];
  Vec3 e1{side[0] - along_side * direction[0], side[1] - along_side * direction[1], side[2] - along_side * direction[2]};
  const double norm = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
  for (double& c : e1) c /= norm;
  const Vec3 e2{direction[1] * e1[2] - direction[2] * e1[1], direction[2] * e1[0] - direction[0] * e1[2],
                direction[0] * e1[1] - direction[1] * e1[0]};
  std::vector<double> steps;  // where the sections change
  for (const RoundSection& s : sections) steps.insert(steps.end(), {s.start, s.end});
  if (!whole) {
    std::vector<solid::RoundTool> cuts;
    std::vector<solid::Box> others;
    std::vector<std::vector<std::pair<double, double>>> cones;
    if (!LastRoundCuts(part, &cuts, &others, &cones) || !others.empty()) return false;
    for (size_t n = 0; n < cuts.size(); ++n) {
      const solid::RoundTool& t = cuts[n];
      const double turn = t.direction[0] * direction[0] + t.direction[1] * direction[1] + t.direction[2] * direction[2];
      if (std::fabs(std::fabs(turn) - 1) > 1e-12) return false;
      const Vec3 offset{t.point[0] - point[0], t.point[1] - point[1], t.point[2] - point[2]};
      const double at = offset[0] * direction[0] + offset[1] * direction[1] + offset[2] * direction[2];
      const double u = offset[0] * e1[0] + offset[1] * e1[1] + offset[2] * e1[2];
      const double v = offset[0] * e2[0] + offset[1] * e2[1] + offset[2] * e2[2];
      for (size_t k = 0; k < t.spans.size(); ++k) {
        const solid::RoundSpan& span = t.spans[k];
        const double a = at + (turn > 0 ? span.start : -span.start), b = at + (turn > 0 ? span.end : -span.end);
        auto [r_a, r_b] = cones[n][k];
        // A tapered span lies within the cylinder of its widest radius, and is judged as that
        // cylinder within a length. Where its radii are known (a cone of a turned profile), its
        // rim at each end is that end's circle; a cone's point, or a tapered span whose radii
        // are not known (a drill's point, a countersink), at a step is left to the modeller.
        if (span.taper)
          for (double step : steps)
            for (const auto& [end, radius] : {std::make_pair(a, r_a), std::make_pair(b, r_b)})
              if (std::fabs(step - end) <= kTouch && radius <= kTouch) return false;
        if (a > b) std::swap(r_a, r_b);
        bores.push_back({std::fabs(u) <= 1e-9 ? 0 : u, std::fabs(v) <= 1e-9 ? 0 : v,
                         {std::min(a, b), std::max(a, b), span.radius, false}, r_a, r_b});
      }
    }
  }
  std::vector<double> ends = steps;
  for (const Bore& b : bores) ends.insert(ends.end(), {b.span.start, b.span.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  const double first = sections.front().start, last = sections.back().end;
  struct Circle {
    double u, v, r;
    bool outside;      // the outside of the section, else a bore's rim
    double low, high;  // its radius at the length's two ends (a cone's differ)
  };
  // Two rims: the same circle on the same side of the material, or kTouch apart without
  // crossing (a bore's rim on the next length's outside would leave an edge of no thickness).
  auto apart = [](const Circle& a, double ra, const Circle& b, double rb) {
    const double d = std::hypot(a.u - b.u, a.v - b.v);
    if (d <= 1e-9 && std::fabs(ra - rb) <= 1e-9) return a.outside == b.outside;
    return d > ra + rb + kTouch || d + std::min(ra, rb) < std::max(ra, rb) - kTouch;
  };
  // A bore's radius at z: a cone's between its two, any other span's its own.
  auto radius_at = [](const Bore& b, double z) {
    if (b.r_start < 0 || b.r_end < 0) return b.span.radius;
    return b.r_start + (b.r_end - b.r_start) * (z - b.span.start) / (b.span.end - b.span.start);
  };
  std::vector<Circle> before;  // the rims of the length before: its outside first
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    if (middle < first || middle > last) continue;  // a bore beyond the part's ends takes nothing
    std::vector<Circle> rims{{0, 0, 0, true, 0, 0}};
    for (const RoundSection& s : sections)
      if (s.start < middle && middle < s.end) rims[0].r = rims[0].low = rims[0].high = s.radius;
    if (rims[0].r <= kTouch) return false;  // a gap between the bodies
    for (const Bore& b : bores) {
      if (!(b.span.start < middle && middle < b.span.end)) continue;
      // A bore clear of this length's outside (a screw's hole past the head it goes through,
      // beside a thinner shank) takes nothing here.
      if (std::hypot(b.u, b.v) - b.span.radius > rims[0].r + kTouch) continue;
      const double low = radius_at(b, ends[i]), high = radius_at(b, ends[i + 1]);
      bool merged = false;
      for (size_t k = 1; k < rims.size(); ++k)
        if (rims[k].u == b.u && rims[k].v == b.v) {
          rims[k].r = std::max(rims[k].r, b.span.radius);
          rims[k].low = std::max(rims[k].low, low);
          rims[k].high = std::max(rims[k].high, high);
          merged = true;
        }
      if (!merged) rims.push_back({b.u, b.v, b.span.radius, false, low, high});
    }
    // Each bore within the outside with a wall, and clear of every other bore.
    for (size_t k = 1; k < rims.size(); ++k) {
      if (std::hypot(rims[k].u, rims[k].v) + rims[k].r >= rims[0].r - kTouch) return false;
      for (size_t j = k + 1; j < rims.size(); ++j)
        if (std::hypot(rims[k].u - rims[j].u, rims[k].v - rims[j].v) <= rims[k].r + rims[j].r + kTouch) return false;
    }
    for (const Circle& a : before)
      for (const Circle& b : rims)
        if (!apart(a, a.high, b, b.low)) return false;
    before = std::move(rims);
  }
  return !before.empty();
}

// Whether a part of two round bodies on axes of their own, a shaft ending in a ring (an
// eyebolt's shank in its eye), bored through the ring on its axis, is sound by their values
// alone. The ring is one span of radius R on an axis that crosses the shaft's at right angles,
// over the shaft's axis; along the shaft from that crossing, only its nearest span reaches the
// ring (the others begin more than kTouch beyond R), and it ends inside the ring's round side.
// Where the shaft's end face and round side meet the ring's round side, its faces and its edges,
// the surfaces cross each other: no radius or corner of the one comes within kTouch of the
// other's (the shaft's radius is no ring's half-thickness, nor the ring's width at the end
// face, nor the distance to the ring's corners there, and stays below R). The bore runs through
// the ring's faces (from them or beyond), a cylinder clear of the shaft's end and within the
// ring with a wall. Any
// other part is left to the modeller.
bool SoundAsAShaftInARing(Model* part) {
  std::vector<solid::RoundTool> bodies;
  bool whole = true;
  if (!RoundBodiesOnAxes(part, &bodies, &whole) || whole || bodies.size() != 2) return false;
  std::vector<solid::RoundTool> cuts;
  std::vector<solid::Box> others;
  if (!LastRoundCuts(part, &cuts, &others) || !others.empty() || cuts.size() != 1) return false;
  auto apart = [](double a, double b) { return std::fabs(a - b) > kTouch; };
  for (int ring_index : {0, 1}) {
    const solid::RoundTool& ring = bodies[ring_index];
    const solid::RoundTool& shaft = bodies[1 - ring_index];
    if (ring.spans.size() != 1 || std::fabs(solid::Dot(ring.direction, shaft.direction)) > 1e-12) continue;
    // Where the axes cross, and each body's place from there.
    const solid::Vec3 crossing =
        solid::Add(shaft.point, solid::Scale(shaft.direction,
                                             solid::Dot(solid::Subtract(ring.point, shaft.point), shaft.direction)));
    const solid::Vec3 to_ring = solid::Subtract(crossing, ring.point);
    const double along_ring = solid::Dot(to_ring, ring.direction);
    if (solid::Length(solid::Subtract(to_ring, solid::Scale(ring.direction, along_ring))) > 1e-9) continue;
    const double R = ring.spans[0].radius;
    const double h0 = ring.spans[0].start - along_ring, h1 = ring.spans[0].end - along_ring;
    if (!(h0 < -kTouch && h1 > kTouch)) continue;
    const double shaft_at = solid::Dot(solid::Subtract(shaft.point, crossing), shaft.direction);
    // The shaft's spans as distances from the ring's axis, all on one side of it.
    std::vector<solid::RoundSpan> spans;
    for (const solid::RoundSpan& s : shaft.spans)
      spans.push_back({shaft_at + s.start, shaft_at + s.end, s.radius, false});
    if (spans.front().start < 0)
      for (solid::RoundSpan& s : spans) s = {-s.end, -s.start, s.radius, false};
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    const double t = spans.front().start, r = spans.front().radius;
    if (!(t > kTouch) || !(t < R - kTouch) || !(spans.front().end > R + kTouch) || !(r < R - kTouch)) continue;
    const double width = std::sqrt(R * R - t * t);  // the ring's half-width at the end face
    if (!apart(r, -h0) || !apart(r, h1) || !apart(r, width) || !apart(r, std::hypot(width, h0)) ||
        !apart(r, std::hypot(width, h1)))
      continue;
    // The bore: on the ring's axis, a cylinder through both its faces.
    const solid::RoundTool& bore = cuts[0];
    const solid::Vec3 bore_off = solid::Subtract(bore.point, ring.point);
    const double bore_along = solid::Dot(bore_off, ring.direction);
    const double turn = solid::Dot(bore.direction, ring.direction);
    if (std::fabs(std::fabs(turn) - 1) > 1e-12 ||
        solid::Length(solid::Subtract(bore_off, solid::Scale(ring.direction, bore_along))) > 1e-9)
      continue;
    // One span of it meets the ring, from beyond one face to beyond the other.
    int meeting = 0;
    bool sound = false;
    for (const solid::RoundSpan& s : bore.spans) {
      const double a = bore_along + turn * s.start - along_ring, b = bore_along + turn * s.end - along_ring;
      const double lo = std::min(a, b), hi = std::max(a, b);
      if (hi < h0 - kTouch || lo > h1 + kTouch) continue;  // beyond the ring's faces
      ++meeting;
      // Its ends at the faces or beyond them (a hole's tool starts on the face it is drilled in).
      sound = !s.taper && lo <= h0 + 1e-9 && hi >= h1 - 1e-9 && s.radius < R - kTouch && s.radius < t - kTouch;
    }
    if (meeting == 1 && sound) return true;
  }
  return false;
}

}  // namespace

bool SoundnessOfPart(Model* part, solid::Soundness* sound) {
  if (!part || part->type() != ModelType::Part) return false;
  // A block whose cuts touch nothing without crossing it is sound, and so is a lone block: no
  // Boolean, no check.
  if (CutsJudgedClean(part) || IsALoneBlock(part)) {
    *sound = solid::Soundness();
    return true;
  }
  // Round bodies on one axis with bores on it: sound by their profile, unbuilt.
  if (SoundByItsProfile(part)) {
    *sound = solid::Soundness();
    return true;
  }
  // A shaft ending in a ring bored through: sound by their values, unbuilt.
  if (SoundAsAShaftInARing(part)) {
    *sound = solid::Soundness();
    return true;
  }
  // By what the solid is made of: the copies of a model, and a model built again at values it
  // had before, share one judgement.
  static std::mutex lock;
  static std::map<std::string, std::pair<bool, solid::Soundness>> judged;
  const std::string key = SolidKey(part);
  {
    std::lock_guard<std::mutex> hold(lock);
    auto found = judged.find(key);
    if (found != judged.end()) {
      if (found->second.first) *sound = found->second.second;
      return found->second.first;
    }
  }
  const solid::Shape shape = SolidOfPart(part).shape;
  const bool has = !shape.IsNull();
  if (has) *sound = solid::CheckSoundness(shape);
  std::lock_guard<std::mutex> hold(lock);
  if (judged.size() > 20000) judged.clear();  // a long session: start afresh
  judged.emplace(key, std::make_pair(has, has ? *sound : solid::Soundness()));
  return has;
}

}  // namespace host
