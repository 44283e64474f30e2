#include "host/part_soundness.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/solids.h"

namespace host {
namespace {

// Closer than this (millimetres) a bore's rim and the part's outside are taken as touching, as
// the judgement of a plate's cuts takes them.
constexpr double kTouch = 0.01;

// Whether a part of round bodies on one axis, less the bores its last cuts make on that axis,
// is sound by its profile alone: along the axis, each length between two ends of a section or
// a bore is a ring (no bore: a disc) of material, each ring a wall thicker than kTouch, and
// each two neighbouring lengths meet on a ring as thick, so that the solid holds together and
// no wall runs out to nothing. A bore off the axis or a profile with a gap is left to the
// modeller.
bool SoundByItsProfile(Model* part) {
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  if (!RoundBodiesOf(part, &point, &direction, &sections, &whole)) return false;
  std::vector<solid::RoundSpan> bores;
  if (!whole) {
    std::vector<solid::RoundTool> cuts;
    if (!LastRoundCuts(part, &cuts)) return false;
    for (const solid::RoundTool& t : cuts) {
      const double turn = t.direction[0] * direction[0] + t.direction[1] * direction[1] + t.direction[2] * direction[2];
      const Vec3 offset{t.point[0] - point[0], t.point[1] - point[1], t.point[2] - point[2]};
      const double at = offset[0] * direction[0] + offset[1] * direction[1] + offset[2] * direction[2];
      for (size_t k = 0; k < 3; ++k)
        if (std::fabs(offset[k] - at * direction[k]) > 1e-9) return false;
      if (std::fabs(std::fabs(turn) - 1) > 1e-12) return false;
      // A tapered span (a drill's point, a countersink) lies within the cylinder of its
      // widest radius and meets the bore's other spans at an angle: judged as that cylinder.
      for (const solid::RoundSpan& span : t.spans) {
        const double a = at + (turn > 0 ? span.start : -span.start), b = at + (turn > 0 ? span.end : -span.end);
        bores.push_back({std::min(a, b), std::max(a, b), span.radius, false});
      }
    }
  }
  std::vector<double> ends;
  for (const RoundSection& s : sections) ends.insert(ends.end(), {s.start, s.end});
  for (const solid::RoundSpan& b : bores) ends.insert(ends.end(), {b.start, b.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  const double first = sections.front().start, last = sections.back().end;
  bool any = false;
  double inner = 0, outer = 0;  // the ring of the length before
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    if (middle < first || middle > last) continue;  // a bore beyond the part's ends takes nothing
    double r = 0, b = 0;
    for (const RoundSection& s : sections)
      if (s.start < middle && middle < s.end) r = s.radius;
    for (const solid::RoundSpan& bore : bores)
      if (bore.start < middle && middle < bore.end) b = std::max(b, bore.radius);
    if (r - b <= kTouch) return false;  // a gap, a bore through the wall or tangent to it
    if (any && std::min(r, outer) - std::max(b, inner) <= kTouch) return false;
    inner = b;
    outer = r;
    any = true;
  }
  return any;
}

}  // namespace

bool SoundnessOfPart(Model* part, solid::Soundness* sound) {
  if (!part || part->type != ModelType::Part) return false;
  // A block whose cuts touch nothing without crossing it is sound: no Boolean, no check.
  if (CutsJudgedClean(part)) {
    *sound = solid::Soundness();
    return true;
  }
  // Round bodies on one axis with bores on it: sound by their profile, unbuilt.
  if (SoundByItsProfile(part)) {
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
