// The volumes two solids share, and the volume of a part within a cylinder or a box, told from their
// sections, boxes and round cuts where those tell, before the modeller measures the solids.
#include "host/solids/interference.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "host/model/geometry.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "solid/shape.h"
#include "solid/threads.h"

namespace host {

namespace {

// Grows `box` by another.
void Take(Box* box, const Box& more) {
  if (!box->valid) {
    *box = more;
    return;
  }
  for (size_t k = 0; k < 3; ++k) {
    box->min[k] = std::min(box->min[k], more.min[k]);
    box->max[k] = std::max(box->max[k], more.max[k]);
  }
}

// Whether a placement turns every axis onto an axis, so that a box stays a box through it.
bool KeepsBoxes(const Transform& t) {
  constexpr double kTolerance = 1e-12;
  for (const Vec3* axis : {&t.x, &t.y, &t.z}) {
    int ones = 0;
    for (double c : *axis) {
      if (std::fabs(std::fabs(c) - 1) <= kTolerance) ++ones;
      else if (std::fabs(c) > kTolerance) return false;
    }
    if (ones != 1) return false;
  }
  return true;
}

// The volume a box of a part's frame (`space`) shares with the part, where the part's material
// there is boxes (BoxesNear), and the box around the shared material seen from the top (the
// part placed by `part_at`): the planes of the boxes' faces cut the common box into cells,
// and the cells outside every hole are the shared material. False when the part's material
// there is not boxes.
bool ShareOfBoxes(Model* part, const Transform& part_at, const Box& space, double* volume, Box* where) {
  constexpr size_t kMostHoles = 12;  // beyond, the cells grow past what the modeller costs
  solid::Box near, base;
  near.min = space.min;
  near.max = space.max;
  near.empty = !space.valid;
  std::vector<solid::Box> holes;
  if (near.empty || !BoxesNear(part, near, &base, &holes) || holes.size() > kMostHoles) return false;
  *volume = 0;
  *where = Box();
  Box piece;
  piece.valid = !base.empty;
  piece.min = base.min;
  piece.max = base.max;
  piece = Overlap(piece, space);
  if (!piece.valid) return true;
  std::array<std::vector<double>, 3> planes;
  for (size_t k = 0; k < 3; ++k) {
    planes[k] = {piece.min[k], piece.max[k]};
    for (const solid::Box& hole : holes)
      for (double c : {hole.min[k], hole.max[k]})
        if (piece.min[k] < c && c < piece.max[k]) planes[k].push_back(c);
    std::sort(planes[k].begin(), planes[k].end());
    planes[k].erase(std::unique(planes[k].begin(), planes[k].end()), planes[k].end());
  }
  for (size_t i = 0; i + 1 < planes[0].size(); ++i)
    for (size_t j = 0; j + 1 < planes[1].size(); ++j)
      for (size_t l = 0; l + 1 < planes[2].size(); ++l) {
        Box cell;
        cell.valid = true;
        cell.min = {planes[0][i], planes[1][j], planes[2][l]};
        cell.max = {planes[0][i + 1], planes[1][j + 1], planes[2][l + 1]};
        bool removed = false;
        for (const solid::Box& hole : holes) {
          bool inside = true;
          for (size_t k = 0; k < 3; ++k) {
            const double middle = (cell.min[k] + cell.max[k]) / 2;
            inside = inside && hole.min[k] < middle && middle < hole.max[k];
          }
          removed = removed || inside;
        }
        if (removed) continue;
        *volume += Volume(cell);
        Take(where, BoxSeenFrom(cell, part_at));
      }
  return true;
}

// How a disc lies towards a rectangle of its plane: wholly inside (touching allowed), clear of
// it (touching allowed), or across its side.
enum class DiscAt { Inside, Clear, Across };
DiscAt DiscTowards(double cu, double cv, double r, const solid::Box& rect, size_t u, size_t v) {
  if (rect.min[u] <= cu - r && cu + r <= rect.max[u] && rect.min[v] <= cv - r && cv + r <= rect.max[v])
    return DiscAt::Inside;
  const double du = std::max({rect.min[u] - cu, 0.0, cu - rect.max[u]});
  const double dv = std::max({rect.min[v] - cv, 0.0, cv - rect.max[v]});
  return du * du + dv * dv >= r * r ? DiscAt::Clear : DiscAt::Across;
}

// The box two boxes share (empty when they share nothing).
solid::Box CommonBox(const solid::Box& a, const solid::Box& b) {
  solid::Box both;
  both.empty = a.empty || b.empty;
  for (size_t k = 0; k < 3; ++k) {
    both.min[k] = std::max(a.min[k], b.min[k]);
    both.max[k] = std::min(a.max[k], b.max[k]);
    both.empty = both.empty || both.min[k] > both.max[k];
  }
  return both;
}

// The area of a disc (centre cu, cv, radius r) within a rectangle of its plane (a box's sides
// across u and v): from the area of the disc below and left of each corner, each the integral
// of its chords across u.
double DiscInRectangle(double cu, double cv, double r, const solid::Box& rect, size_t u, size_t v) {
  // Of the disc centred at the origin, the part where x <= a and y <= b.
  const auto corner = [r](double a, double b) {
    const auto half = [r](double x) {  // the integral of the half chord from -r to x
      x = std::clamp(x, -r, r);
      return (x * std::sqrt(std::max(0.0, r * r - x * x)) + r * r * std::asin(x / r)) / 2 + M_PI * r * r / 4;
    };
    a = std::clamp(a, -r, r);
    if (b <= -r || a <= -r) return 0.0;
    if (b >= r) return 2 * half(a);
    const double w = std::sqrt(std::max(0.0, r * r - b * b));  // where the line y = b meets the rim
    // Between -w and w the chord runs from the rim to y = b; beyond them it is whole when
    // b >= 0, and none when b < 0.
    const double mid_from = -w, mid_to = std::min(a, w);
    double area = mid_to > mid_from ? b * (mid_to - mid_from) + half(mid_to) - half(mid_from) : 0;
    if (b >= 0) {
      area += 2 * (half(std::min(a, -w)) - half(-r));
      if (a > w) area += 2 * (half(a) - half(w));
    }
    return area;
  };
  const double u0 = rect.min[u] - cu, u1 = rect.max[u] - cu, v0 = rect.min[v] - cv, v1 = rect.max[v] - cv;
  if (u1 <= u0 || v1 <= v0) return 0;
  return std::max(0.0, corner(u1, v1) - corner(u0, v1) - corner(u1, v0) + corner(u0, v0));
}

// How a disc lies towards another disc of its plane (centre cu, cv, radius `outer`): wholly
// inside, clear of it, or across its rim; touching counts as inside or clear. Centres and radii
// worked out along different ways (a hole's from its plate's dimensions, a pin's from its
// placement) may differ in their last digits: within kSameDistance they count as equal.
DiscAt DiscInDisc(double pu, double pv, double r, double cu, double cv, double outer) {
  constexpr double kSameDistance = 1e-9;
  const double apart = std::hypot(pu - cu, pv - cv);
  if (apart + r <= outer + kSameDistance) return DiscAt::Inside;
  if (apart >= r + outer - kSameDistance) return DiscAt::Clear;
  return DiscAt::Across;
}

// The box around the length of a round section from `from` to `to` along an axis (a point and
// a unit direction seen from the top).
Box SectionBox(const Vec3& point, const Vec3& direction, double from, double to, double r) {
  Box box;
  for (double at : {from, to}) {
    Box disc;
    disc.valid = true;
    for (size_t k = 0; k < 3; ++k) {
      const double centre = point[k] + at * direction[k];
      const double reach = r * std::sqrt(std::max(0.0, 1 - direction[k] * direction[k]));
      disc.min[k] = centre - reach;
      disc.max[k] = centre + reach;
    }
    Take(&box, disc);
  }
  return box;
}

// The integral of f from a to b, where f is smooth inside and may have a square root's kink at
// either end (a chord's length at the rim of its disc): the double-exponential rule, its step
// halved until two steps agree to the last digits.
template <class F>
double Integral(const F& f, double a, double b) {
  constexpr double kHalfPi = 1.57079632679489661923;
  constexpr double kReach = 3.2;  // beyond, the points stand on the ends and the weights vanish
  if (!(b > a)) return 0;
  const double half = (b - a) / 2;
  // Both points and their weight at tau (> 0) of the rule on [-1, 1].
  auto pair = [&](double tau) {
    const double s = kHalfPi * std::sinh(tau);
    const double gap = 2 / (std::exp(2 * s) + 1);  // 1 - tanh(s), without cancelling
    const double c = std::cosh(s);
    return kHalfPi * std::cosh(tau) / (c * c) * (f(a + half * gap) + f(b - half * gap));
  };
  double step = 0.5;
  double sum = kHalfPi * f(a + half);
  for (double tau = step; tau <= kReach; tau += step) sum += pair(tau);
  double estimate = half * step * sum;
  for (int level = 0; level < 10; ++level) {
    step /= 2;
    for (double tau = step; tau <= kReach; tau += 2 * step) sum += pair(tau);
    const double finer = half * step * sum;
    const bool agree = std::fabs(finer - estimate) <= 1e-13 * std::fabs(finer);
    estimate = finer;
    if (agree && level >= 2) break;
  }
  return estimate;
}

// The volume a cylinder along the w axis (its section a disc of radius r about t = `pin_t`,
// from w = `from` to `to`) shares with one along the s axis, square to it (radius `radius`
// about t = 0, w = `hole_w`), where the second holds the whole width of the first across
// (every chord of the disc along s lies within its length): along t, the chord of the disc
// times the length both take along w. Where the part ends across the disc at a face square to
// s (`clip`: from the disc's centre along s, the part's material between them), each chord is
// taken within those ends.
double CrossedVolume(double r, double pin_t, double from, double to, double radius, double hole_w,
                     std::pair<double, double> clip = {-1e300, 1e300}) {
  const double lo = std::max(pin_t - r, -radius), hi = std::min(pin_t + r, radius);
  if (!(hi > lo)) return 0;
  auto f = [&](double t) {
    const double across = std::sqrt(std::max(0.0, radius * radius - t * t));
    const double shared = std::min(to, hole_w + across) - std::max(from, hole_w - across);
    const double half = std::sqrt(std::max(0.0, r * r - (t - pin_t) * (t - pin_t)));
    const double chord = std::min(half, clip.second) - std::max(-half, clip.first);
    return shared <= 0 || chord <= 0 ? 0.0 : chord * shared;
  };
  // The length shared along w bends where the hole's rim passes an end of the length, the chord
  // where the disc's rim passes an end of the part.
  std::vector<double> cuts{lo, hi};
  for (double end : {to - hole_w, hole_w - from})
    if (end > 0 && end < radius)
      for (double t : {-std::sqrt(radius * radius - end * end), std::sqrt(radius * radius - end * end)})
        if (lo < t && t < hi) cuts.push_back(t);
  for (double end : {clip.first, clip.second})
    if (std::fabs(end) < r)
      for (double t : {pin_t - std::sqrt(r * r - end * end), pin_t + std::sqrt(r * r - end * end)})
        if (lo < t && t < hi) cuts.push_back(t);
  std::sort(cuts.begin(), cuts.end());
  double volume = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) volume += Integral(f, cuts[i], cuts[i + 1]);
  return volume;
}

double DiscsShare(double r1, double r2, double apart);

// A disc of a plane: its centre and radius.
struct Disc {
  double u, v, r;
};
bool RegionBox(const Disc (&outer)[2], const Disc (&inner)[2], double* min_u, double* min_v, double* max_u,
               double* max_v);

// The area of a disc less every disc of `bores` (which may overlap one another, as a plate's
// seat for a bushing's head and the holes of the bushing's screws do), by Green's theorem
// along the region's rim: the arcs of the disc outside every bore, and the arcs of each bore
// inside the disc and outside the other bores, each between two points where rims cross.
// Bores on one centre count as the widest of them.
double DiscLessDiscs(const Disc& disc, const std::vector<Disc>& bores) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kSame = 1e-12;
  std::vector<Disc> rims{disc};
  for (const Disc& b : bores) {
    if (b.r <= 0 || std::hypot(b.u - disc.u, b.v - disc.v) >= disc.r + b.r) continue;  // clear of the disc
    bool merged = false;
    for (size_t k = 1; k < rims.size(); ++k)
      if (std::hypot(rims[k].u - b.u, rims[k].v - b.v) <= kSame) {
        rims[k].r = std::max(rims[k].r, b.r);
        merged = true;
      }
    if (!merged) rims.push_back(b);
  }
  if (rims.size() == 1) return kPi * disc.r * disc.r;
  // A point in the region: inside the disc, outside every bore.
  auto in_region = [&](double pu, double pv, size_t on) {
    if (on != 0 && std::hypot(pu - disc.u, pv - disc.v) >= disc.r) return false;
    for (size_t k = 1; k < rims.size(); ++k)
      if (k != on && std::hypot(pu - rims[k].u, pv - rims[k].v) <= rims[k].r) return false;
    return true;
  };
  double twice_area = 0;
  for (size_t i = 0; i < rims.size(); ++i) {
    const Disc& a = rims[i];
    std::vector<double> angles{-kPi, kPi};
    for (size_t j = 0; j < rims.size(); ++j) {
      const Disc& b = rims[j];
      const double apart = std::hypot(b.u - a.u, b.v - a.v);
      if (j == i || apart <= kSame || apart >= a.r + b.r || apart <= std::fabs(a.r - b.r)) continue;
      const double towards = std::atan2(b.v - a.v, b.u - a.u);
      const double half = std::acos(std::clamp((a.r * a.r + apart * apart - b.r * b.r) / (2 * a.r * apart), -1.0, 1.0));
      for (double angle : {towards - half, towards + half}) {
        while (angle <= -kPi) angle += 2 * kPi;
        while (angle > kPi) angle -= 2 * kPi;
        angles.push_back(angle);
      }
    }
    std::sort(angles.begin(), angles.end());
    for (size_t k = 0; k + 1 < angles.size(); ++k) {
      const double from = angles[k], to = angles[k + 1];
      if (to - from <= 0) continue;
      const double middle = (from + to) / 2;
      if (!in_region(a.u + a.r * std::cos(middle), a.v + a.r * std::sin(middle), i)) continue;
      // The integral of u dv - v du along the arc, counterclockwise; a bore's rim bounds the
      // region clockwise.
      const double along = a.r * a.u * (std::sin(to) - std::sin(from)) - a.r * a.v * (std::cos(to) - std::cos(from)) +
                           a.r * a.r * (to - from);
      twice_area += i == 0 ? along : -along;
    }
  }
  return std::max(0.0, twice_area / 2);
}

// A round solid's axis seen in a part's frame, where it runs along one of the part's axes
// (`axis`; `u` and `v` the two across it), its point `p` in that frame, `sign` 1 where it runs
// that axis's way.
struct AxisInPart {
  Vec3 p;
  size_t axis = 3, u = 0, v = 0;
  double sign = 1;
};

// The round solid's axis (`point`, unit `direction`, placed by `round_at`) in the frame of the
// part placed by `part_at`; false when it runs along none of the part's axes.
bool AxisAlongThePart(const Vec3& point, const Vec3& direction, const Transform& round_at, const Transform& part_at,
                      AxisInPart* a) {
  const Transform in_part = round_at.Then(Inverse(part_at));
  a->p = in_part.Apply(point);
  const Vec3 d = in_part.ApplyVector(direction);
  a->axis = 3;
  for (size_t k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(d[k]) - 1) <= 1e-12) a->axis = k;
  if (a->axis == 3) return false;
  a->u = (a->axis + 1) % 3;
  a->v = (a->axis + 2) % 3;
  if (std::fabs(d[a->u]) > 1e-12 || std::fabs(d[a->v]) > 1e-12) return false;
  a->sign = d[a->axis] > 0 ? 1 : -1;
  return true;
}

// A round tool of the part on an axis parallel to the round solid's: its centre across the
// axis and its spans along the part's axis.
struct Bore {
  double cu, cv;
  std::vector<solid::RoundSpan> spans;
};
// A round tool square to the axis: where the sections' centre stands along and across its
// axis, and where it stands along the part's axis.
struct Cross {
  double s, t, w;  // the sections' centre along the tool's axis and across it; the tool's axis along the part's
  std::vector<solid::RoundSpan> spans;
  size_t along;  // the part's axis the tool runs along (u or v), else 3
  double from;   // where the tool's point stands on that axis
  double turn;   // 1 when the tool runs that axis's way, else -1
  double hu, hv, pu, pv;  // the tool's direction and point across the axis
};

// A length of the round solid along the axis whose whole section is the part's material
// (before the tools across the axis).
struct Length {
  double from, to, r;
  bool past_side;  // its section runs past the base's side (no box cut's)
  bool box_cut;    // a box cut takes a piece of its section
  std::vector<std::array<double, 3>> taking;  // the bores that take a piece of it
  bool rim;        // from its rim: the box around what is left is not the section's
  Box region;      // then the box around what is left, in the part's frame
};

// What the measure of a round solid against a part of boxes works on: the axis in the part's
// frame, the sections along it, and the part's material near them (its base, its box cuts, its
// other tools by their boxes, its bores and the tools across the axis).
struct SectionsInPart {
  AxisInPart at;
  std::vector<RoundSection> along;  // the sections, from and to along the part's axis
  solid::Box near;                  // the box around them
  solid::Box base;
  std::vector<solid::Box> holes, others;  // others: tools that are no boxes, by their boxes
  std::vector<Bore> bores;
  std::vector<Cross> crosses;
  Transform part_at;
  Vec3 origin_in_top, axis_in_top;  // the axis seen from the top, where the part's coordinate along it is 0
  bool need_where = false;
};

// The sections along the part's axis, and the box around them.
void SectionsAlong(const std::vector<RoundSection>& sections, SectionsInPart* in) {
  const AxisInPart& a = in->at;
  solid::Box& near = in->near;
  near.empty = false;
  near.min[a.axis] = near.min[a.u] = near.min[a.v] = 1e300;
  near.max[a.axis] = near.max[a.u] = near.max[a.v] = -1e300;
  for (const RoundSection& s : sections) {
    const double from = a.p[a.axis] + a.sign * s.start, to = a.p[a.axis] + a.sign * s.end;
    in->along.push_back({std::min(from, to), std::max(from, to), s.radius});
    near.min[a.axis] = std::min(near.min[a.axis], std::min(from, to));
    near.max[a.axis] = std::max(near.max[a.axis], std::max(from, to));
    near.min[a.u] = std::min(near.min[a.u], a.p[a.u] - s.radius);
    near.max[a.u] = std::max(near.max[a.u], a.p[a.u] + s.radius);
    near.min[a.v] = std::min(near.min[a.v], a.p[a.v] - s.radius);
    near.max[a.v] = std::max(near.max[a.v], a.p[a.v] + s.radius);
  }
}

// The part's round tools by how they stand to the axis: one on an axis parallel to it is
// measured on its spans, as the sections (a bore); one square to it after the lengths (a
// cross); any other by its box.
void SortRoundTools(const std::vector<RoundHole>& rounds, SectionsInPart* in) {
  const AxisInPart& a = in->at;
  for (const RoundHole& round : rounds) {
    const solid::RoundTool& t = round.tool;
    if (std::fabs(t.direction[a.axis]) <= 1e-12) {
      // Across the axis: the tool's axis and the one square to it, in the plane of u and v.
      const double hu = t.direction[a.u], hv = t.direction[a.v];
      const double ou = a.p[a.u] - t.point[a.u], ov = a.p[a.v] - t.point[a.v];
      const size_t along =
          std::fabs(std::fabs(hu) - 1) <= 1e-12 ? a.u : std::fabs(std::fabs(hv) - 1) <= 1e-12 ? a.v : 3;
      in->crosses.push_back({ou * hu + ov * hv, ov * hu - ou * hv, t.point[a.axis], t.spans, along,
                             along == 3 ? 0.0 : t.point[along], along == 3 || t.direction[along] > 0 ? 1.0 : -1.0,
                             hu, hv, t.point[a.u], t.point[a.v]});
      continue;
    }
    if (std::fabs(std::fabs(t.direction[a.axis]) - 1) > 1e-12 || std::fabs(t.direction[a.u]) > 1e-12 ||
        std::fabs(t.direction[a.v]) > 1e-12) {
      in->others.push_back(round.box);
      continue;
    }
    Bore bore{t.point[a.u], t.point[a.v], {}};
    const double turn = t.direction[a.axis] > 0 ? 1 : -1;
    for (const solid::RoundSpan& span : t.spans) {
      const double from = t.point[a.axis] + turn * span.start, to = t.point[a.axis] + turn * span.end;
      bore.spans.push_back({std::min(from, to), std::max(from, to), span.radius, span.taper});
    }
    in->bores.push_back(std::move(bore));
  }
}

// The ends of the lengths along the axis: where a section, the base, a box cut, another tool's
// box or a bore's span begins or ends.
std::vector<double> EndsAlong(const SectionsInPart& in) {
  const size_t axis = in.at.axis;
  std::vector<double> ends{in.base.min[axis], in.base.max[axis]};
  for (const RoundSection& s : in.along) ends.insert(ends.end(), {s.start, s.end});
  for (const auto* list : {&in.holes, &in.others})
    for (const solid::Box& h : *list) ends.insert(ends.end(), {h.min[axis], h.max[axis]});
  for (const Bore& bore : in.bores)
    for (const solid::RoundSpan& span : bore.spans) ends.insert(ends.end(), {span.start, span.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

// The length from `from` to `to` (within one section's span and every cut's): whether its
// section is the part's material (appended to `full`, its share added to `volume` and its box
// to `where`). False when that is not told so.
bool MeasureLength(const SectionsInPart& in, double from, double to, std::vector<Length>* full, double* volume,
                   Box* where) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kSameDistance = 1e-9;
  const size_t axis = in.at.axis, u = in.at.u, v = in.at.v;
  const Vec3& p = in.at.p;
  const solid::Box& base = in.base;
  const bool need_where = in.need_where;
  const double middle = (from + to) / 2;
  double r = 0;
  for (const RoundSection& s : in.along)
    if (s.start < middle && middle < s.end) r = s.radius;
  if (r <= 0 || !(base.min[axis] < middle && middle < base.max[axis])) return true;
  const DiscAt in_base = DiscTowards(p[u], p[v], r, base, u, v);
  if (in_base == DiscAt::Clear) return true;
  // A length that one cut holds whole shares nothing, whatever the others take there; one
  // that no cut holds must lie inside the base, and every cut must keep clear of it or be
  // measured here.
  bool removed = false, unknown = in_base == DiscAt::Across && need_where;
  // Where only the volume is asked, a disc across the base's side or a box cut's is measured
  // on its rectangles (`rims`: the cuts it crosses, within the base), when they take apart.
  std::vector<solid::Box> rims;
  for (const solid::Box& h : in.holes) {
    if (!(h.min[axis] < middle && middle < h.max[axis])) continue;
    const DiscAt in_hole = DiscTowards(p[u], p[v], r, h, u, v);
    removed = removed || in_hole == DiscAt::Inside;
    unknown = unknown || (in_hole == DiscAt::Across && need_where);
    if (in_hole == DiscAt::Across) rims.push_back(CommonBox(h, base));
  }
  const bool on_rims = in_base == DiscAt::Across || !rims.empty();
  // The bores that take a piece of the section (their centre across the axis and radius).
  std::vector<std::array<double, 3>> taking;
  for (const Bore& bore : in.bores)
    for (const solid::RoundSpan& span : bore.spans) {
      if (!(span.start < middle && middle < span.end)) continue;
      const DiscAt in_bore = DiscInDisc(p[u], p[v], r, bore.cu, bore.cv, span.radius);
      // A tapered span is known to hold the section nowhere, only to keep clear of it.
      removed = removed || (in_bore == DiscAt::Inside && !span.taper);
      unknown = unknown || (in_bore != DiscAt::Clear && span.taper);
      if (in_bore == DiscAt::Across && !span.taper) taking.push_back({bore.cu, bore.cv, span.radius});
    }
  if (removed) return true;
  // A tool that is no box must keep clear of the section: what it takes inside its box is
  // not known here.
  for (const solid::Box& o : in.others)
    unknown = unknown ||
              (o.min[axis] < middle && middle < o.max[axis] && DiscTowards(p[u], p[v], r, o, u, v) != DiscAt::Clear);
  // The pieces the bores take are their own: no two bores overlap there. Only one wholly
  // inside the section leaves its rim, and the box around it, as they were.
  double area = kPi * r * r;
  if (on_rims && !unknown) {
    area = DiscInRectangle(p[u], p[v], r, base, u, v);
    for (size_t i = 0; i < rims.size() && !unknown; ++i) {
      for (size_t j = i + 1; j < rims.size(); ++j) {
        const solid::Box both = CommonBox(rims[i], rims[j]);
        unknown = unknown || (!both.empty && both.max[u] > both.min[u] && both.max[v] > both.min[v]);
      }
      area -= DiscInRectangle(p[u], p[v], r, rims[i], u, v);
    }
    // A bore taking from the disc must stand within the base and clear of the box cuts.
    for (const auto& [cu, cv, radius] : taking) {
      unknown = unknown || DiscTowards(cu, cv, radius, base, u, v) != DiscAt::Inside;
      for (const solid::Box& rim : rims) unknown = unknown || DiscTowards(cu, cv, radius, rim, u, v) != DiscAt::Clear;
    }
  }
  // What the bores take together, where they overlap too (a seat and a screw's hole). One
  // bore taking a piece from the section's rim leaves the box around the rest of the disc
  // (RegionBox), told where the part stands square to the top; more than one, or one beside a
  // box's side, is not told so.
  bool rim = false;
  Box region;
  std::vector<Disc> bored;
  for (const auto& [cu, cv, radius] : taking) {
    if (need_where && std::hypot(cu - p[u], cv - p[v]) + radius > r + kSameDistance) {
      rim = true;
      unknown = unknown || taking.size() > 1 || on_rims || !KeepsBoxes(in.part_at);
    }
    bored.push_back({cu, cv, radius});
  }
  if (!bored.empty() && !unknown) area -= kPi * r * r - DiscLessDiscs({p[u], p[v], r}, bored);
  if (unknown) return false;
  *volume += std::max(area, 0.0) * (to - from);
  if (rim) {
    const Disc outer[2] = {{p[u], p[v], r}, {p[u], p[v], r}};
    const Disc inner[2] = {{taking[0][0], taking[0][1], taking[0][2]}, {p[u], p[v], 0}};
    Box& piece = region;
    piece.valid = true;
    if (!RegionBox(outer, inner, &piece.min[u], &piece.min[v], &piece.max[u], &piece.max[v])) return false;
    piece.min[axis] = from;
    piece.max[axis] = to;
    Take(where, BoxSeenFrom(piece, in.part_at));
  } else {
    Take(where, SectionBox(in.origin_in_top, in.axis_in_top, from, to, r));
  }
  full->push_back({from, to, r, in_base == DiscAt::Across, !rims.empty(), taking, rim, region});
  return true;
}

// What a tool across the axis (`c`) takes from the whole sections (`full`), taken from
// `volume`, its reach along the part's axis appended to `taken`: clear of every whole section
// (its rim's rectangle seen along the axis, at the section's nearest w, misses the disc), or
// meeting them with spans that are not tapered, each taking what its own length along the
// tool crosses of the sections, and its rim's reach along w clear of every other such tool's,
// so that what each takes is its own. A section that runs past the base's side is taken
// within the base's faces square to the tool (a tapped hole drilled in from that side), when
// the disc lies within the base the other way across. False when that is not told so.
bool TakeCross(const SectionsInPart& in, const Cross& c, const std::vector<Length>& full,
               std::vector<std::pair<double, double>>* taken, double* volume) {
  constexpr double kSameDistance = 1e-9;
  const size_t u = in.at.u, v = in.at.v;
  const Vec3& p = in.at.p;
  const solid::Box& base = in.base;
  auto clear = [&](const solid::RoundSpan& span, const Length& l) {
    const double off = std::max({l.from - c.w, 0.0, c.w - l.to});
    if (off >= span.radius) return true;
    const double across = std::sqrt(span.radius * span.radius - off * off);
    const double ds = std::max({span.start - c.s, 0.0, c.s - span.end});
    const double dt = std::max(std::fabs(c.t) - across, 0.0);
    return std::hypot(ds, dt) >= l.r - kSameDistance;
  };
  // Where the base's material in a section ends along the tool, from the disc's centre; false
  // when what the tool takes from it is not told so: a box cut takes from it, or a bore
  // does that comes near the tool (the tool's rectangle across the axis, at the length's
  // nearest w, grown by the bore's radius).
  double widest = 0, first = 1e300, last = -1e300;
  for (const solid::RoundSpan& span : c.spans) {
    widest = std::max(widest, span.radius);
    first = std::min(first, span.start);
    last = std::max(last, span.end);
  }
  auto clip_of = [&](const Length& l, std::pair<double, double>* clip) {
    *clip = {-1e300, 1e300};
    if (l.box_cut) return false;
    for (const auto& [cu, cv, radius] : l.taking) {
      const double off = std::max({l.from - c.w, 0.0, c.w - l.to});
      if (off >= widest) continue;
      const double ou = cu - c.pu, ov = cv - c.pv;
      const double bs = ou * c.hu + ov * c.hv, bt = ov * c.hu - ou * c.hv;
      const double ds = std::max({first - bs, 0.0, bs - last});
      const double dt = std::max(std::fabs(bt) - std::sqrt(widest * widest - off * off), 0.0);
      if (std::hypot(ds, dt) < radius + kSameDistance) return false;
    }
    if (!l.past_side) return true;
    if (c.along == 3) return false;
    const size_t other = c.along == u ? v : u;
    if (p[other] - l.r < base.min[other] - kSameDistance || p[other] + l.r > base.max[other] + kSameDistance)
      return false;
    const double a = (base.min[c.along] - c.from) * c.turn - c.s, b = (base.max[c.along] - c.from) * c.turn - c.s;
    *clip = {std::min(a, b), std::max(a, b)};
    return true;
  };
  std::vector<const solid::RoundSpan*> meeting;
  for (const solid::RoundSpan& span : c.spans) {
    bool meets = false;
    for (const Length& l : full) {
      if (clear(span, l)) continue;
      std::pair<double, double> clip;
      if (span.taper || !clip_of(l, &clip)) return false;
      meets = true;
    }
    if (meets) meeting.push_back(&span);
  }
  if (meeting.empty()) return true;
  const double reach_from = c.w - widest, reach_to = c.w + widest;
  for (const auto& [lo, hi] : *taken)
    if (reach_from < hi && lo < reach_to) return false;
  taken->push_back({reach_from, reach_to});
  for (const solid::RoundSpan* span : meeting)
    for (const Length& l : full) {
      std::pair<double, double> clip;
      clip_of(l, &clip);
      clip = {std::max(clip.first, span->start - c.s), std::min(clip.second, span->end - c.s)};
      if (clip.second > clip.first) *volume -= CrossedVolume(l.r, c.t, l.from, l.to, span->radius, c.w, clip);
    }
  return true;
}

// Whether what the tools across the axis took (their reaches along it, `taken`) leaves the box
// around the shared material (`where`) as it was: whole sections still stand at its every side.
// Along a length, what is left of its section (the disc, or the disc less the bore at its rim)
// stays the same outside the tools' reach.
bool BoxStaysPastTheCrosses(const SectionsInPart& in, const std::vector<Length>& full,
                            const std::vector<std::pair<double, double>>& taken, const Box& where) {
  constexpr double kSameDistance = 1e-9;
  Box kept;
  for (const Length& l : full) {
    std::vector<std::pair<double, double>> pieces{{l.from, l.to}};
    for (const auto& [lo, hi] : taken) {
      std::vector<std::pair<double, double>> next;
      for (const auto& [a, b] : pieces) {
        if (a < lo) next.push_back({a, std::min(b, lo)});
        if (b > hi) next.push_back({std::max(a, hi), b});
      }
      pieces = std::move(next);
    }
    for (const auto& [a, b] : pieces) {
      if (!(b > a)) continue;
      if (!l.rim) {
        Take(&kept, SectionBox(in.origin_in_top, in.axis_in_top, a, b, l.r));
        continue;
      }
      Box piece = l.region;
      piece.min[in.at.axis] = a;
      piece.max[in.at.axis] = b;
      Take(&kept, BoxSeenFrom(piece, in.part_at));
    }
  }
  if (!kept.valid) return false;
  for (size_t k = 0; k < 3; ++k)
    if (kept.min[k] > where.min[k] + kSameDistance || kept.max[k] < where.max[k] - kSameDistance) return false;
  return true;
}

// The volume a solid of round sections on one axis (`point` and the unit `direction` of the
// axis, the sections along it from the point, in the frame `round_at` places in the top)
// shares with a part whose material near it is boxes (`part`, placed by `part_at`), and the box
// around the shared material seen from the top: the axis runs along one of the part's axes,
// cut by the boxes' faces into lengths in each of which every box holds the whole section or
// keeps clear of it; a round tool on an axis parallel to it (a bore) holds the section, keeps
// clear of it, or takes the piece of it the two discs share (bores that overlap, what they hold
// together); a round tool square to the axis (a tapped hole from the plate's side) either
// keeps clear of the sections or holds their whole width across within one span, and takes
// what it crosses from them. With `where` null only the volume is asked: a bore that takes a
// piece from the section's rim changes the box around what is left, which is then not asked
// for. False when the answer is not told so (a box's side runs through a section). `whole`:
// the sections are the round solid's whole solid, not its solid before its last cuts.
bool ShareOfSectionsAndBoxes(const Vec3& point, const Vec3& direction, const std::vector<RoundSection>& sections,
                             bool whole, const Transform& round_at, Model* part, const Transform& part_at,
                             double* volume, Box* where) {
  constexpr size_t kMostHoles = 256;  // the lengths and the tools to test grow together
  Box unused;
  SectionsInPart in;
  in.need_where = where != nullptr;
  if (!in.need_where) where = &unused;
  in.part_at = part_at;
  if (!AxisAlongThePart(point, direction, round_at, part_at, &in.at)) return false;
  SectionsAlong(sections, &in);
  std::vector<RoundHole> rounds;
  if (!BoxesNear(part, in.near, &in.base, &in.holes, &in.others, &rounds)) return false;
  SortRoundTools(rounds, &in);
  if (in.holes.size() + in.others.size() + in.bores.size() + in.crosses.size() > kMostHoles) return false;
  const std::vector<double> ends = EndsAlong(in);
  const size_t axis = in.at.axis;
  Vec3 foot = in.at.p;
  foot[axis] = 0;
  in.origin_in_top = part_at.Apply(foot);
  in.axis_in_top = part_at.ApplyVector({axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0});
  std::vector<Length> full;
  *volume = 0;
  *where = Box();
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double from = ends[i], to = ends[i + 1];
    if (from < in.near.min[axis] || to > in.near.max[axis]) continue;
    if (!MeasureLength(in, from, to, &full, volume, where)) return false;
  }
  std::vector<std::pair<double, double>> taken;
  for (const Cross& c : in.crosses)
    if (!TakeCross(in, c, full, &taken, volume)) return false;
  if (in.need_where && !taken.empty() && *volume > 0 && !BoxStaysPastTheCrosses(in, full, taken, *where)) return false;
  *volume = std::max(*volume, 0.0);
  return whole || *volume == 0;  // the round part's own last cuts would take from what it shares
}

// The same for a part of round bodies on one axis (`round`, placed by `round_at` in the top).
bool ShareOfRoundAndBoxes(Model* round, const Transform& round_at, Model* part, const Transform& part_at,
                          double* volume, Box* where) {
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  return RoundBodiesOf(round, &point, &direction, &sections, &whole) &&
         ShareOfSectionsAndBoxes(point, direction, sections, whole, round_at, part, part_at, volume, where);
}

// The round bodies of a part seen from the top (the part placed by `at`), each span a round tool
// of its own: its sections on one axis, or its bodies on axes of their own. The part's solid
// lies within them (its last cuts only take from them). False for any other part.
bool RoundSpansSeenFrom(Model* part, const Transform& at, std::vector<solid::RoundTool>* spans) {
  bool whole = false;
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  std::vector<solid::RoundTool> bodies;
  if (RoundBodiesOf(part, &point, &direction, &sections, &whole)) {
    solid::RoundTool body{point, direction, {}};
    for (const RoundSection& s : sections) body.spans.push_back({s.start, s.end, s.radius, false});
    bodies.push_back(std::move(body));
  } else if (!RoundBodiesOnAxes(part, &bodies, &whole)) {
    return false;
  }
  spans->clear();
  for (const solid::RoundTool& body : bodies)
    for (const solid::RoundSpan& span : body.spans)
      spans->push_back({at.Apply(body.point), at.ApplyVector(body.direction), {span}});
  return true;
}

// Whether two parts of round bodies keep apart, no span of one nearer to a span of the other
// than nothing (a screw beside an eyebolt's shank and eye): they share no material.
bool RoundBodiesKeepApart(Model* a, const Transform& a_at, Model* b, const Transform& b_at) {
  std::vector<solid::RoundTool> of_a, of_b;
  return RoundSpansSeenFrom(a, a_at, &of_a) && RoundSpansSeenFrom(b, b_at, &of_b) &&
         RoundToolsApartAtLeast(of_a, of_b) > 0;
}

// The area two discs of radii r1 and r2 share, their centres `apart`.
double DiscsShare(double r1, double r2, double apart) {
  constexpr double kPi = 3.14159265358979323846;
  if (r1 <= 0 || r2 <= 0 || apart >= r1 + r2) return 0;
  if (apart <= std::fabs(r1 - r2)) return kPi * std::min(r1, r2) * std::min(r1, r2);
  // Each disc's segment beyond the common chord.
  const double a1 = std::acos(std::clamp((apart * apart + r1 * r1 - r2 * r2) / (2 * apart * r1), -1.0, 1.0));
  const double a2 = std::acos(std::clamp((apart * apart + r2 * r2 - r1 * r1) / (2 * apart * r2), -1.0, 1.0));
  return r1 * r1 * (a1 - std::sin(2 * a1) / 2) + r2 * r2 * (a2 - std::sin(2 * a2) / 2);
}

// The box, in a plane, of what lies inside both discs `outer` and outside both `inner` (radius
// 0 for none): its sides touch the rims where a rim turns (a circle's extreme points) or where
// two rims meet, and every such point of the region counts. False when two rims touch, where
// the region may hold a lone point or a thread.
bool RegionBox(const Disc (&outer)[2], const Disc (&inner)[2], double* min_u, double* min_v, double* max_u,
               double* max_v) {
  constexpr double kSameDistance = 1e-9;
  std::vector<Disc> rims{outer[0], outer[1]};
  for (const Disc& d : inner)
    if (d.r > 0) rims.push_back(d);
  auto inside = [&](double pu, double pv) {
    for (int k = 0; k < 2; ++k) {
      if (std::hypot(pu - outer[k].u, pv - outer[k].v) > outer[k].r + kSameDistance ||
          (inner[k].r > 0 && std::hypot(pu - inner[k].u, pv - inner[k].v) < inner[k].r - kSameDistance))
        return false;
    }
    return true;
  };
  std::vector<std::pair<double, double>> points;
  for (const Disc& d : rims)
    points.insert(points.end(), {{d.u - d.r, d.v}, {d.u + d.r, d.v}, {d.u, d.v - d.r}, {d.u, d.v + d.r}});
  for (size_t i = 0; i < rims.size(); ++i)
    for (size_t j = i + 1; j < rims.size(); ++j) {
      const Disc& a = rims[i];
      const Disc& b = rims[j];
      const double apart = std::hypot(b.u - a.u, b.v - a.v);
      if (apart <= kSameDistance) continue;  // one centre: no rims cross
      if (std::fabs(apart - (a.r + b.r)) <= kSameDistance || std::fabs(apart - std::fabs(a.r - b.r)) <= kSameDistance)
        return false;
      if (apart > a.r + b.r || apart < std::fabs(a.r - b.r)) continue;
      const double x = (a.r * a.r - b.r * b.r + apart * apart) / (2 * apart);
      const double y = std::sqrt(std::max(0.0, a.r * a.r - x * x));
      const double eu = (b.u - a.u) / apart, ev = (b.v - a.v) / apart;
      points.push_back({a.u + x * eu - y * ev, a.v + x * ev + y * eu});
      points.push_back({a.u + x * eu + y * ev, a.v + x * ev - y * eu});
    }
  bool any = false;
  for (const auto& [pu, pv] : points) {
    if (!inside(pu, pv)) continue;
    *min_u = any ? std::min(*min_u, pu) : pu;
    *max_u = any ? std::max(*max_u, pu) : pu;
    *min_v = any ? std::min(*min_v, pv) : pv;
    *max_v = any ? std::max(*max_v, pv) : pv;
    any = true;
  }
  return any;
}

// A part of round bodies on one axis: a point of its axis and its direction, its sections along
// it (RoundBodiesOf: `whole` when they are its solid), and the bores its last cuts make on that
// axis (from the point); `exact` when the sections less the bores are the part's solid.
struct RoundPart {
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  std::vector<solid::RoundSpan> bores;
  bool whole = false, exact = false;
};

bool RoundPartOf(Model* model, RoundPart* part) {
  return RoundBodiesOf(model, &part->point, &part->direction, &part->sections, &part->whole);
}

// The bores of a round part, asked only where the search needs them (finding them builds the
// part's solid before its last cuts).
void TakeBores(Model* model, RoundPart* part) {
  constexpr double kTolerance = 1e-9;
  part->exact = part->whole;
  std::vector<solid::RoundTool> cuts;
  if (part->whole || !LastRoundCuts(model, &cuts)) return;
  part->exact = true;
  for (const solid::RoundTool& t : cuts) {
    const Vec3& d = part->direction;
    const double turn = t.direction[0] * d[0] + t.direction[1] * d[1] + t.direction[2] * d[2];
    const Vec3 offset{t.point[0] - part->point[0], t.point[1] - part->point[1], t.point[2] - part->point[2]};
    const double at_axis = offset[0] * d[0] + offset[1] * d[1] + offset[2] * d[2];
    double off = 0;
    for (size_t k = 0; k < 3; ++k) off = std::max(off, std::fabs(offset[k] - at_axis * d[k]));
    if (std::fabs(std::fabs(turn) - 1) > 1e-12 || off > kTolerance) {
      part->exact = false;  // a cut off the axis: the sections tell only what the part does not share
      part->bores.clear();
      return;
    }
    for (const solid::RoundSpan& span : t.spans) {
      const double a = at_axis + (turn > 0 ? span.start : -span.start);
      const double b = at_axis + (turn > 0 ? span.end : -span.end);
      part->bores.push_back({std::min(a, b), std::max(a, b), span.radius, span.taper});
    }
  }
}

// Whether the axes of two round parts placed in the top are parallel.
bool AxesParallel(const RoundPart& a, const Transform& a_at, const RoundPart& b, const Transform& b_at) {
  const Vec3 da = a_at.ApplyVector(a.direction), db = b_at.ApplyVector(b.direction);
  return std::fabs(std::fabs(da[0] * db[0] + da[1] * db[1] + da[2] * db[2]) - 1) <= 1e-12;
}

// The volume two round parts (their bores taken: TakeBores) on parallel axes share, and the
// box around it seen from the top: along the axes, in each length, what lies inside both
// sections and outside both bores (two discs' common area, four times over). With `where`
// null only the volume is asked. False when the axes are not parallel, a tapered bore meets
// the other, or the rims cross (or touch) on an axis that is none of the top's.
bool ShareOfRoundParts(RoundPart ra_part, const Transform& a_at, RoundPart rb_part, const Transform& b_at,
                       double* volume, Box* where) {
  Box unused;
  const bool need_where = where != nullptr;
  if (!need_where) where = &unused;
  // Both axes seen from the top.
  const Vec3 pa = a_at.Apply(ra_part.point), da = a_at.ApplyVector(ra_part.direction);
  const Vec3 pb = b_at.Apply(rb_part.point), db = b_at.ApplyVector(rb_part.direction);
  const double turn = da[0] * db[0] + da[1] * db[1] + da[2] * db[2];
  if (std::fabs(std::fabs(turn) - 1) > 1e-12) return false;
  const Vec3 offset{pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
  const double shift = offset[0] * da[0] + offset[1] * da[1] + offset[2] * da[2];
  double apart = 0;
  for (size_t k = 0; k < 3; ++k) apart += (offset[k] - shift * da[k]) * (offset[k] - shift * da[k]);
  apart = std::sqrt(apart);
  // b's sections and bores along a's axis.
  auto onto_a = [&](double& start, double& end) {
    const double from = shift + (turn > 0 ? start : -start), to = shift + (turn > 0 ? end : -end);
    start = std::min(from, to);
    end = std::max(from, to);
  };
  for (RoundSection& s : rb_part.sections) onto_a(s.start, s.end);
  for (solid::RoundSpan& s : rb_part.bores) onto_a(s.start, s.end);
  std::vector<double> ends;
  for (const RoundPart* part : {&ra_part, &rb_part}) {
    for (const RoundSection& s : part->sections) ends.insert(ends.end(), {s.start, s.end});
    for (const solid::RoundSpan& s : part->bores) ends.insert(ends.end(), {s.start, s.end});
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  auto radius_at = [](const std::vector<RoundSection>& list, double t) {
    for (const RoundSection& s : list)
      if (s.start < t && t < s.end) return s.radius;
    return 0.0;
  };
  // The widest bore at t; `tapered` when a tapered one reaches there.
  auto bore_at = [](const std::vector<solid::RoundSpan>& list, double t, bool* tapered) {
    double r = 0;
    for (const solid::RoundSpan& s : list)
      if (s.start < t && t < s.end) {
        if (s.taper) *tapered = true;
        else r = std::max(r, s.radius);
      }
    return r;
  };
  const Vec3 pb_on_a{pa[0] + (offset[0] - shift * da[0]), pa[1] + (offset[1] - shift * da[1]),
                     pa[2] + (offset[2] - shift * da[2])};
  // The top's axis the parts' axes run along, where they run along one.
  size_t axis = 3;
  for (size_t k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(da[k]) - 1) <= 1e-12) axis = k;
  *volume = 0;
  *where = Box();
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    const double ra = radius_at(ra_part.sections, middle), rb = radius_at(rb_part.sections, middle);
    if (ra <= 0 || rb <= 0 || apart >= ra + rb) continue;
    bool tapered = false;
    const double ba = bore_at(ra_part.bores, middle, &tapered), bb = bore_at(rb_part.bores, middle, &tapered);
    if (tapered) return false;
    if (ba >= ra || bb >= rb) continue;  // nothing of one part stands here
    const double area = DiscsShare(ra, rb, apart) - DiscsShare(ba, rb, apart) - DiscsShare(ra, bb, apart) +
                        DiscsShare(ba, bb, apart);
    if (area <= 1e-12 * ra * rb) continue;
    *volume += area * (ends[i + 1] - ends[i]);
    if (!need_where) continue;
    // One section holds the other (their rims may touch), and the inner one has no bore and
    // keeps clear of the outer one's (it may touch it): what both share is the inner disc.
    constexpr double kSameDistance = 1e-9;
    auto holds = [&](double inner, double inner_bore, double outer, double outer_bore) {
      return inner <= outer && inner_bore == 0 && apart <= outer - inner + kSameDistance &&
             (outer_bore == 0 || apart >= inner + outer_bore - kSameDistance);
    };
    const bool a_inner = holds(ra, ba, rb, bb);
    if (a_inner || holds(rb, bb, ra, ba)) {
      Take(where, SectionBox(a_inner ? pa : pb_on_a, da, ends[i], ends[i + 1], a_inner ? ra : rb));
      continue;
    }
    if (axis == 3) return false;
    const size_t u = (axis + 1) % 3, v = (axis + 2) % 3;
    const Disc outer[2] = {{pa[u], pa[v], ra}, {pb_on_a[u], pb_on_a[v], rb}};
    const Disc inner[2] = {{pa[u], pa[v], ba}, {pb_on_a[u], pb_on_a[v], bb}};
    Box piece;
    piece.valid = true;
    if (!RegionBox(outer, inner, &piece.min[u], &piece.min[v], &piece.max[u], &piece.max[v])) return false;
    for (double t : {ends[i], ends[i + 1]}) {
      const double at = pa[axis] + da[axis] * t;
      piece.min[axis] = t == ends[i] ? at : std::min(piece.min[axis], at);
      piece.max[axis] = t == ends[i] ? at : std::max(piece.max[axis], at);
    }
    Take(where, piece);
  }
  return (ra_part.exact && rb_part.exact) || *volume == 0;  // last cuts would take from what they share
}

// The same for two parts of round bodies (false when either is not one).
bool ShareOfRounds(Model* a, const Transform& a_at, Model* b, const Transform& b_at, double* volume, Box* where) {
  RoundPart ra_part, rb_part;
  if (!RoundPartOf(a, &ra_part) || !RoundPartOf(b, &rb_part) || !AxesParallel(ra_part, a_at, rb_part, b_at))
    return false;
  TakeBores(a, &ra_part);
  TakeBores(b, &rb_part);
  return ShareOfRoundParts(std::move(ra_part), a_at, std::move(rb_part), b_at, volume, where);
}

// The same as ShareOfRoundAndBoxes for a part of round bodies on axes of their own (an
// eyebolt's shank in its tapped hole and its eye beside the plate), each body measured on its
// sections: told where no more than one body shares material with the part (what the bodies
// share with each other then counts once) and the round part's own last cuts (the eye's bore)
// keep clear of the box around what that body shares, so that they take none of it.
bool ShareOfRoundBodiesAndBoxes(Model* round, const Transform& round_at, Model* part, const Transform& part_at,
                                double* volume, Box* where) {
  std::vector<solid::RoundTool> bodies;
  bool whole = false;
  if (!RoundBodiesOnAxes(round, &bodies, &whole) || bodies.empty()) return false;
  *volume = 0;
  *where = Box();
  bool shares = false;
  for (const solid::RoundTool& body : bodies) {
    std::vector<RoundSection> sections;
    for (const solid::RoundSpan& span : body.spans) {
      if (span.taper) return false;
      sections.push_back({span.start, span.end, span.radius});
    }
    double share = 0;
    Box around;
    if (!ShareOfSectionsAndBoxes(body.point, body.direction, sections, true, round_at, part, part_at, &share,
                                 &around))
      return false;
    if (!(share > 0)) continue;
    if (shares) return false;
    shares = true;
    *volume = share;
    *where = around;
  }
  if (!shares || whole) return true;
  std::vector<solid::RoundTool> cuts;
  std::vector<solid::Box> others;
  if (!LastRoundCuts(round, &cuts, &others)) return false;
  for (const solid::RoundTool& t : cuts) others.push_back(solid::RoundToolBox(t));
  for (const solid::Box& cut : others) {
    Box box;
    box.valid = !cut.empty;
    box.min = cut.min;
    box.max = cut.max;
    if (!box.valid || Overlap(BoxSeenFrom(box, round_at), *where).valid) return false;
  }
  return true;
}

// Whether a part of round sections on one axis (`round`: a screw in a locating ring's
// counterbored hole, a pin in its hole) stands wholly in round cuts of the other part on its
// own axis wherever that part's material may be: along the length of the part's outline seen
// on the axis, every section lies within the cuts' spans there (of its size or wider). The
// part's solid is its solid before those cuts less them, so the two share nothing.
bool StandsInARoundCut(Model* part, const Transform& part_at, Model* round, const Transform& round_at) {
  constexpr double kSameDistance = 1e-9;
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  if (!RoundBodiesOf(round, &point, &direction, &sections, &whole)) return false;
  Box outline;
  std::vector<solid::RoundTool> cuts;
  std::vector<solid::Box> others;
  if (!SolidOutline(part, &outline) || !LastRoundCuts(part, &cuts, &others)) return false;
  // The round part's axis in the part's frame, and the outline's reach along it.
  const Transform in_part = round_at.Then(Inverse(part_at));
  const Vec3 p = in_part.Apply(point), d = in_part.ApplyVector(direction);
  auto along = [&](const Vec3& q) { return (q[0] - p[0]) * d[0] + (q[1] - p[1]) * d[1] + (q[2] - p[2]) * d[2]; };
  double lo = 1e300, hi = -1e300;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 c{corner & 1 ? outline.max[0] : outline.min[0], corner & 2 ? outline.max[1] : outline.min[1],
                 corner & 4 ? outline.max[2] : outline.min[2]};
    lo = std::min(lo, along(c));
    hi = std::max(hi, along(c));
  }
  // The spans of the cuts on the axis, from the round part's point along its direction.
  std::vector<RoundSection> spans;
  for (const solid::RoundTool& t : cuts) {
    const double turn = t.direction[0] * d[0] + t.direction[1] * d[1] + t.direction[2] * d[2];
    if (std::fabs(std::fabs(turn) - 1) > 1e-12) continue;
    const double at = along(t.point);
    double off = 0;
    for (size_t k = 0; k < 3; ++k) off = std::max(off, std::fabs(t.point[k] - p[k] - at * d[k]));
    if (off > kSameDistance) continue;
    for (const solid::RoundSpan& s : t.spans) {
      if (s.taper) continue;  // at its widest radius: it is not known to hold a section
      const double a = at + (turn > 0 ? s.start : -s.start), b = at + (turn > 0 ? s.end : -s.end);
      spans.push_back({std::min(a, b), std::max(a, b), s.radius});
    }
  }
  std::sort(spans.begin(), spans.end(), [](const RoundSection& x, const RoundSection& y) { return x.start < y.start; });
  for (const RoundSection& s : sections) {
    double from = std::max(s.start, lo);
    const double to = std::min(s.end, hi);
    for (const RoundSection& span : spans)
      if (span.radius >= s.radius - kSameDistance && span.start <= from + kSameDistance && span.end > from)
        from = span.end;
    if (from < to - kSameDistance) return false;
  }
  return true;
}

}  // namespace

// What two occurrences share when it can be told without the modeller (host/solids/solids.h): true
// with the answer given to `found`, false when the modeller must tell.
bool MeasuredWithoutTheModeller(const Occurrence& first, const Occurrence& second, Model* a, Model* b,
                                const Transform& place_a, const Transform& place_b, const Box& common,
                                std::vector<Interference>* found) {
  if ((!first.extent && a->type() != ModelType::Part) || (!second.extent && b->type() != ModelType::Part)) return false;
  // A part standing in the space the other was cut for it shares nothing with it.
  if (!first.extent && !second.extent &&
      (StandsInALastCut(a, b, place_b.Then(Inverse(place_a))) || StandsInALastCut(b, a, place_a.Then(Inverse(place_b)))))
    return true;
  // Round parts against each other, or against a part whose material near them is boxes, are
  // measured on their sections.
  double shared = 0;
  Box around;
  if (!first.extent && !second.extent &&
      (ShareOfRounds(a, place_a, b, place_b, &shared, &around) ||
       ShareOfRoundAndBoxes(b, place_b, a, place_a, &shared, &around) ||
       ShareOfRoundAndBoxes(a, place_a, b, place_b, &shared, &around) ||
       ShareOfRoundBodiesAndBoxes(b, place_b, a, place_a, &shared, &around) ||
       ShareOfRoundBodiesAndBoxes(a, place_a, b, place_b, &shared, &around))) {
    if (shared > solid::kClashVolume) found->push_back({a, b, around.valid ? around : common, shared});
    return true;
  }
  // A quilt's space of round sections on one axis (an ejector's holes with their clearances)
  // against a round part, or a part whose material near it is boxes, is measured on its
  // sections, as a round part's whole solid would be.
  if ((first.extent == nullptr) != (second.extent == nullptr) && (first.extent ? first : second).rounds) {
    const SpaceRounds& rounds = *(first.extent ? first : second).rounds;
    const Transform& space_at = first.extent ? place_a : place_b;
    Model* part = first.extent ? b : a;
    const Transform& part_at = first.extent ? place_b : place_a;
    RoundPart space{rounds.point, rounds.direction, rounds.sections, {}, true, true};
    RoundPart other;
    bool told = false;
    if (RoundPartOf(part, &other)) {
      TakeBores(part, &other);
      told = ShareOfRoundParts(space, space_at, std::move(other), part_at, &shared, &around);
    }
    if (!told) {
      shared = 0;
      around = Box();
      told = ShareOfSectionsAndBoxes(rounds.point, rounds.direction, rounds.sections, true, space_at, part, part_at,
                                     &shared, &around);
    }
    if (told) {
      if (shared > solid::kClashVolume) found->push_back({a, b, around.valid ? around : common, shared});
      return true;
    }
    shared = 0;
    around = Box();
  }
  // A quilt's space (a box) against a part whose material there is boxes is measured on the boxes.
  if ((first.extent == nullptr) != (second.extent == nullptr) && first.space.IsNull() && second.space.IsNull()) {
    const Occurrence& space = first.extent ? first : second;
    const Transform& space_at = first.extent ? place_a : place_b;
    Model* part = first.extent ? b : a;
    const Transform& part_at = first.extent ? place_b : place_a;
    const Transform space_in_part = space_at.Then(Inverse(part_at));
    if (KeepsBoxes(space_in_part) &&
        ShareOfBoxes(part, part_at, BoxSeenFrom(*space.extent, space_in_part), &shared, &around)) {
      if (shared > solid::kClashVolume) found->push_back({a, b, around.valid ? around : common, shared});
      return true;
    }
  }
  // Round parts whose bodies keep apart share nothing, nor does a round part standing in round
  // cuts of the other on its own axis.
  return !first.extent && !second.extent &&
         (RoundBodiesKeepApart(a, place_a, b, place_b) || StandsInARoundCut(a, place_a, b, place_b) ||
          StandsInARoundCut(b, place_b, a, place_a));
}

// The outline of an occurrence whose path ends at `end`, placed by `placement`.
bool BoxOfOccurrence(const Occurrence& o, const Model* end, const Transform& placement, Box* box) {
  if (o.extent) {
    *box = BoxSeenFrom(*o.extent, placement);
    return box->valid;
  }
  if (end->type() != ModelType::Part && end->type() != ModelType::Assembly) return false;
  const Box seen = BoxSeenFrom(SolidBox(*end), placement);
  if (!seen.valid) return false;
  *box = seen;
  return true;
}

namespace {

// The cylinder's box in the part's frame, a little larger, so that no face of the piece stands
// where the cylinder's do.
solid::Box CylinderNear(const CylinderMeasure& c) {
  constexpr double kMargin = 0.5;
  Box box;
  for (double at : {0.0, c.length}) {
    Box disc;
    disc.valid = true;
    for (size_t k = 0; k < 3; ++k) {
      const double centre = c.base[k] + at * c.axis[k];
      const double reach = c.diameter / 2 * std::sqrt(std::max(0.0, 1 - c.axis[k] * c.axis[k])) + kMargin;
      disc.min[k] = centre - reach;
      disc.max[k] = centre + reach;
    }
    Take(&box, disc);
  }
  const Box mine = BoxSeenFrom(box, Inverse(c.part_at));
  solid::Box near;
  near.min = mine.min;
  near.max = mine.max;
  near.empty = !mine.valid;
  return near;
}

// The question a measure is kept by: where the part stands and the cylinder.
std::vector<double> QuestionOf(const CylinderMeasure& c) {
  std::vector<double> q;
  for (const Vec3* v : {&c.part_at.origin, &c.part_at.x, &c.part_at.y, &c.part_at.z, &c.base, &c.axis})
    q.insert(q.end(), v->begin(), v->end());
  q.push_back(c.diameter);
  q.push_back(c.length);
  return q;
}

// The volume a cylinder on an axis parallel to a part of round bodies shares with it, where
// the part's last cuts are all round tools on axes parallel to its own (a ring's bore and its
// screws' counterbored holes, anywhere across the axis): along the axis, in each length
// between two ends, the cylinder's disc within the section, less what each bore takes of it.
// Bores on one centre are the widest of them; each other bore that takes from the disc must
// not be tapered and take only what lies within the section (it lies within it, or the disc
// does); bores that overlap take what they hold together. False when the part is not such a part or a length is not told.
bool CylinderInRoundPart(const CylinderMeasure& c, double* volume) {
  constexpr double kSame = 1e-9;
  constexpr double kPi = 3.14159265358979323846;
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  if (!RoundBodiesOf(c.part, &point, &direction, &sections, &whole)) return false;
  const Transform to_part = Inverse(c.part_at);
  const Vec3 p = to_part.Apply(c.base), d = to_part.ApplyVector(c.axis);
  const double turn = d[0] * direction[0] + d[1] * direction[1] + d[2] * direction[2];
  if (std::fabs(std::fabs(turn) - 1) > 1e-12) return false;
  // A point's place across the axis (from the axis's point) and along it.
  auto across = [&](const Vec3& q, double* along) {
    const Vec3 o{q[0] - point[0], q[1] - point[1], q[2] - point[2]};
    *along = o[0] * direction[0] + o[1] * direction[1] + o[2] * direction[2];
    return Vec3{o[0] - *along * direction[0], o[1] - *along * direction[1], o[2] - *along * direction[2]};
  };
  double at = 0;
  const Vec3 centre = across(p, &at);
  const double from = std::min(at, at + turn * c.length), to = std::max(at, at + turn * c.length);
  // Across the axis: two directions square to it and to each other.
  auto Dot = [](const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  const Vec3 side = std::fabs(direction[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  Vec3 e1{side[0] - Dot(side, direction) * direction[0], side[1] - Dot(side, direction) * direction[1],
          side[2] - Dot(side, direction) * direction[2]};
  const double e1_norm = std::sqrt(Dot(e1, e1));
  for (double& k : e1) k /= e1_norm;
  const Vec3 e2{direction[1] * e1[2] - direction[2] * e1[1], direction[2] * e1[0] - direction[0] * e1[2],
                direction[0] * e1[1] - direction[1] * e1[0]};
  const double r = c.diameter / 2;
  struct Bore {
    Vec3 centre;
    solid::RoundSpan span;
    double r_start, r_end;  // a tapered span's radii at its start and its end, -1 when not known
  };
  std::vector<Bore> bores;
  std::vector<std::pair<double, double>> reach;  // along the axis, where a cut that is not round meets the cylinder
  if (!whole) {
    std::vector<solid::RoundTool> cuts;
    std::vector<solid::Box> others;
    std::vector<std::vector<std::pair<double, double>>> cones;
    if (!LastRoundCuts(c.part, &cuts, &others, &cones)) return false;
    // A cut that is neither round nor turned must keep clear of the cylinder where the part has
    // steel: what it takes is not known here.
    for (const solid::Box& o : others) {
      size_t k_axis = 3;
      for (size_t k = 0; k < 3; ++k)
        if (std::fabs(std::fabs(direction[k]) - 1) <= 1e-12) k_axis = k;
      if (k_axis == 3 || o.empty) return false;
      const size_t u = (k_axis + 1) % 3, v = (k_axis + 2) % 3;
      const double du = std::max({o.min[u] - p[u], 0.0, p[u] - o.max[u]});
      const double dv = std::max({o.min[v] - p[v], 0.0, p[v] - o.max[v]});
      if (std::hypot(du, dv) >= r) continue;
      // Its reach along the axis, from the axis's point.
      const double a = (o.min[k_axis] - point[k_axis]) * direction[k_axis];
      const double b = (o.max[k_axis] - point[k_axis]) * direction[k_axis];
      reach.push_back({std::min(a, b), std::max(a, b)});
    }
    for (size_t n = 0; n < cuts.size(); ++n) {
      const solid::RoundTool& t = cuts[n];
      const double t_turn = t.direction[0] * direction[0] + t.direction[1] * direction[1] + t.direction[2] * direction[2];
      if (std::fabs(std::fabs(t_turn) - 1) > 1e-12) return false;
      double t_at = 0;
      const Vec3 t_centre = across(t.point, &t_at);
      for (size_t k = 0; k < t.spans.size(); ++k) {
        const solid::RoundSpan& span = t.spans[k];
        const double a = t_at + (t_turn > 0 ? span.start : -span.start), b = t_at + (t_turn > 0 ? span.end : -span.end);
        auto [r_a, r_b] = cones[n][k];
        if (a > b) std::swap(r_a, r_b);
        bores.push_back({t_centre, {std::min(a, b), std::max(a, b), span.radius, span.taper}, r_a, r_b});
      }
    }
  }
  auto apart = [](const Vec3& a, const Vec3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
  std::vector<double> ends{from, to};
  for (const RoundSection& s : sections) ends.insert(ends.end(), {s.start, s.end});
  for (const Bore& b : bores) ends.insert(ends.end(), {b.span.start, b.span.end});
  for (const auto& [a, b] : reach) ends.insert(ends.end(), {a, b});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  const Vec3 axis_centre{0, 0, 0};
  const double off = apart(centre, axis_centre);
  // A bore's radius at z along the axis: a cone's between its two, where they are known.
  auto radius_at = [](const Bore& b, double z) {
    if (!b.span.taper || b.r_start < 0) return b.span.radius;
    return b.r_start + (b.r_end - b.r_start) * (z - b.span.start) / (b.span.end - b.span.start);
  };
  // The area of the section's material within the disc at z, inside a length; `known` false
  // when it is not told here.
  bool known = true;
  auto area_at = [&](double z) {
    double big_r = 0;
    for (const RoundSection& s : sections)
      if (s.start < z && z < s.end) big_r = s.radius;
    double area = DiscsShare(r, big_r, off);
    if (area <= 0) return 0.0;
    for (const auto& [a, b] : reach)
      if (a < z && z < b) known = false;
    // The bores here that meet the disc, the widest on each centre.
    std::vector<std::pair<Vec3, double>> taking;
    for (const Bore& b : bores) {
      if (!(b.span.start < z && z < b.span.end)) continue;
      const double to_disc = apart(b.centre, centre), radius = radius_at(b, z);
      if (to_disc >= r + b.span.radius) continue;  // clear of the disc
      if (b.span.taper && b.r_start < 0) known = false;  // what it takes is not known here
      if (to_disc + r <= radius) return 0.0;
      bool merged = false;
      for (auto& [at_centre, widest] : taking)
        if (apart(at_centre, b.centre) <= kSame) {
          widest = std::max(widest, radius);
          merged = true;
        }
      if (!merged) taking.push_back({b.centre, radius});
    }
    // Each bore takes within the section (it lies within it, or the disc does); together they
    // take the disc less what none of them holds, where they overlap too.
    std::vector<Disc> bored;
    for (const auto& [at_centre, radius] : taking) {
      if (apart(at_centre, axis_centre) + radius > big_r + kSame && off + r > big_r + kSame) known = false;
      const Vec3 o{at_centre[0] - centre[0], at_centre[1] - centre[1], at_centre[2] - centre[2]};
      bored.push_back({Dot(o, e1), Dot(o, e2), radius});
    }
    if (!bored.empty()) area -= kPi * r * r - DiscLessDiscs({0, 0, r}, bored);
    return std::max(area, 0.0);
  };
  *volume = 0;
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    if (middle < from || middle > to) continue;
    // Along a cone that meets the disc the area changes with z, smoothly between the heights
    // where the cone's rim meets another rim: integrated between them.
    std::vector<double> steps{ends[i], ends[i + 1]};
    int cones = 0;
    for (const Bore& b : bores) {
      if (!b.span.taper || b.r_start < 0 || b.r_start == b.r_end || !(b.span.start < middle && middle < b.span.end) ||
          apart(b.centre, centre) >= r + b.span.radius)
        continue;
      if (++cones > 1) return false;  // two rims moving at once: where they meet is not found here
      std::vector<double> meets{apart(b.centre, centre) + r, std::fabs(apart(b.centre, centre) - r)};
      for (const RoundSection& s : sections) meets.push_back(s.radius - apart(b.centre, axis_centre));
      for (const Bore& other : bores)
        if (&other != &b && other.span.start < middle && middle < other.span.end) {
          const double d = apart(b.centre, other.centre), radius = radius_at(other, middle);
          meets.insert(meets.end(), {d + radius, std::fabs(d - radius)});
        }
      for (double radius : meets) {
        const double z = b.span.start + (radius - b.r_start) * (b.span.end - b.span.start) / (b.r_end - b.r_start);
        if (ends[i] < z && z < ends[i + 1]) steps.push_back(z);
      }
    }
    std::sort(steps.begin(), steps.end());
    if (cones == 0) {
      *volume += area_at(middle) * (ends[i + 1] - ends[i]);
    } else {
      for (size_t k = 0; k + 1 < steps.size(); ++k) *volume += Integral(area_at, steps[k], steps[k + 1]);
    }
    if (!known) return false;
  }
  return true;
}

// The volume a cylinder shares with a part of round bodies on axes of their own (an eyebolt's
// shank and its eye), where its box meets the box of one body alone, on an axis parallel or
// square to its own, and keeps clear of the boxes of the others and of the part's last cuts:
// along a parallel axis, each span's disc shared with the cylinder's over the length both
// take; across it, each span's chords of the cylinder's disc (CrossedVolume). False when the
// part is not such a part or the cylinder stands otherwise.
bool CylinderAmongRoundBodies(const CylinderMeasure& c, double* volume) {
  std::vector<solid::RoundTool> bodies;
  bool whole = false;
  if (!RoundBodiesOnAxes(c.part, &bodies, &whole) || bodies.size() < 2) return false;
  const Transform to_part = Inverse(c.part_at);
  const Vec3 p = to_part.Apply(c.base), d = to_part.ApplyVector(c.axis);
  const double r = c.diameter / 2;
  const solid::Box near = solid::RoundToolBox({p, d, {{0, c.length, r, false}}});
  if (!whole) {
    std::vector<solid::RoundTool> cuts;
    std::vector<solid::Box> others;
    if (!LastRoundCuts(c.part, &cuts, &others)) return false;
    for (const solid::RoundTool& t : cuts)
      if (solid::BoxesMeet(near, solid::RoundToolBox(t))) return false;
    for (const solid::Box& o : others)
      if (solid::BoxesMeet(near, o)) return false;
  }
  const solid::RoundTool* meets = nullptr;
  for (const solid::RoundTool& body : bodies)
    if (solid::BoxesMeet(near, solid::RoundToolBox(body))) {
      if (meets) return false;
      meets = &body;
    }
  *volume = 0;
  if (!meets) return true;
  const Vec3 o = solid::Subtract(p, meets->point);
  const double turn = solid::Dot(d, meets->direction);
  if (std::fabs(std::fabs(turn) - 1) <= 1e-12) {
    const double at = solid::Dot(o, meets->direction);
    const double off = solid::Length(solid::Subtract(o, solid::Scale(meets->direction, at)));
    const double from = std::min(at, at + turn * c.length), to = std::max(at, at + turn * c.length);
    for (const solid::RoundSpan& span : meets->spans) {
      const double both = std::min(to, span.end) - std::max(from, span.start);
      if (both > 0) *volume += DiscsShare(r, span.radius, off) * both;
    }
    return true;
  }
  if (std::fabs(turn) > 1e-12) return false;
  const Vec3 across = solid::Unit(solid::Cross(d, meets->direction));
  const double pin_t = solid::Dot(o, across), centre_s = solid::Dot(o, meets->direction);
  const double body_w = -solid::Dot(o, d);
  for (const solid::RoundSpan& span : meets->spans)
    *volume += CrossedVolume(r, pin_t, 0, c.length, span.radius, body_w, {span.start - centre_s, span.end - centre_s});
  return true;
}

// The volume without the modeller, where the sections and the boxes tell.
bool CylinderWithoutTheModeller(const CylinderMeasure& c, double* volume) {
  const std::vector<RoundSection> sections{{0, c.length, c.diameter / 2}};
  const Transform here;
  RoundPart cylinder{c.base, c.axis, sections, {}, true, true};
  RoundPart round;
  if (RoundPartOf(c.part, &round) && AxesParallel(cylinder, here, round, c.part_at)) {
    TakeBores(c.part, &round);
    if (ShareOfRoundParts(cylinder, here, std::move(round), c.part_at, volume, nullptr)) return true;
    if (CylinderInRoundPart(c, volume)) return true;
  }
  if (CylinderAmongRoundBodies(c, volume)) return true;
  return ShareOfSectionsAndBoxes(c.base, c.axis, sections, true, here, c.part, c.part_at, volume, nullptr);
}

}  // namespace

namespace {
std::atomic<bool> on_whole_solids{false};
}  // namespace

void MeasureCylindersOnWholeSolids(bool whole) { on_whole_solids = whole; }

namespace {

// The box seen from the part's frame, a little larger, so that no face of the piece stands
// where the box's do.
solid::Box BoxNear(const BoxMeasure& b) {
  constexpr double kMargin = 0.5;
  const Box mine = BoxSeenFrom(b.box, Inverse(b.part_at));
  solid::Box near;
  near.empty = !mine.valid;
  for (size_t k = 0; k < 3; ++k) {
    near.min[k] = mine.min[k] - kMargin;
    near.max[k] = mine.max[k] + kMargin;
  }
  return near;
}

// The question a box's measure is kept by: where the part stands and the box (a box's question
// is shorter than a cylinder's, so that the two are never taken for each other).
std::vector<double> QuestionOf(const BoxMeasure& b) {
  std::vector<double> q;
  for (const Vec3* v : {&b.part_at.origin, &b.part_at.x, &b.part_at.y, &b.part_at.z, &b.box.min, &b.box.max})
    q.insert(q.end(), v->begin(), v->end());
  return q;
}

solid::Shape BoxShape(const Box& box) {
  solid::Box b;
  b.min = box.min;
  b.max = box.max;
  b.empty = false;
  return solid::MakeBox(b);
}

}  // namespace

namespace {

// A tool (a cylinder, a box) whose steel in a part is asked, as the measures below take it:
// the part where it stands, the question its answer is kept by, what tells it without the
// modeller, the tool's shape in the frame the part stands in and the box of the part's frame
// near it.
struct ToolMeasure {
  Model* part = nullptr;
  const Transform* part_at = nullptr;
  std::vector<double> question;
  std::function<bool(double*)> told;
  std::function<solid::Shape()> tool;
  std::function<solid::Box()> near;
  bool none = false;  // nothing to measure: no volume (0)
};

// The volume of each part's solid within its tool: kept answers, those told without the
// modeller, then the pieces of the parts near the tools, ordered here, cut and measured side by
// side, kept here again. On the whole solids, by the modeller, keeping nothing, while asked to.
std::vector<double> MeasureTools(const std::vector<ToolMeasure>& asked) {
  const SolidSearchScope search;  // nothing changes the models until the answer
  std::vector<double> volumes(asked.size(), 0.0);
  for (size_t k = 0; k < asked.size(); ++k)
    if (!asked[k].part || asked[k].part->type() != ModelType::Part) volumes[k] = kNoSolid;
  if (on_whole_solids) {
    std::vector<Model*> parts;
    for (size_t k = 0; k < asked.size(); ++k)
      if (volumes[k] != kNoSolid) parts.push_back(asked[k].part);
    BuildSolids(parts);
    std::vector<solid::Shape> wholes(asked.size());
    for (size_t k = 0; k < asked.size(); ++k)
      if (volumes[k] != kNoSolid) wholes[k] = SolidOfPart(asked[k].part).shape;
    solid::ForEachInParallel(asked.size(), [&](size_t k) {
      const ToolMeasure& t = asked[k];
      if (volumes[k] == kNoSolid || t.none) return;
      if (wholes[k].IsNull()) {
        volumes[k] = kNoSolid;
        return;
      }
      const solid::Shape tool = t.tool();
      const solid::Overlap o =
          tool.IsNull() ? solid::Overlap{} : solid::CommonVolume({tool, solid::Frame()}, {wholes[k], FrameOf(*t.part_at)});
      volumes[k] = tool.IsNull() || !o.failure.empty() ? kNotMeasured : o.volume;
    });
    return volumes;
  }
  struct Left {
    size_t k;
    PieceOrder order;
    solid::Shape tool;
    solid::Shape piece;
    solid::Overlap overlap;
  };
  std::vector<Left> left;
  for (size_t k = 0; k < asked.size(); ++k) {
    const ToolMeasure& t = asked[k];
    if (volumes[k] == kNoSolid || t.none) continue;
    if (KeptMeasure(t.part, t.question, &volumes[k])) continue;
    if (t.told(&volumes[k])) {
      KeepMeasure(t.part, t.question, volumes[k]);
      continue;
    }
    Left l{k, {}, t.tool(), {}, {}};
    if (l.tool.IsNull()) {
      volumes[k] = kNotMeasured;
      continue;
    }
    if (!OrderPiece(t.part, t.near(), &l.order)) {
      volumes[k] = kNoSolid;
      continue;
    }
    left.push_back(std::move(l));
  }
  solid::ForEachInParallel(left.size(), [&](size_t i) {
    Left& l = left[i];
    l.piece = CutPiece(l.order);
    if (!l.piece.IsNull())
      l.overlap = solid::CommonVolume({l.tool, solid::Frame()}, {l.piece, FrameOf(*asked[l.k].part_at)});
  });
  for (Left& l : left) {
    const ToolMeasure& t = asked[l.k];
    const solid::Shape piece = KeepPiece(t.part, l.order, l.piece);
    if (l.piece.IsNull() && !piece.IsNull())  // the whole solid instead
      l.overlap = solid::CommonVolume({l.tool, solid::Frame()}, {piece, FrameOf(*t.part_at)});
    if (piece.IsNull()) {
      volumes[l.k] = kNoSolid;
    } else if (!l.overlap.failure.empty()) {
      volumes[l.k] = kNotMeasured;
    } else {
      volumes[l.k] = l.overlap.volume;
      KeepMeasure(t.part, t.question, volumes[l.k]);
    }
  }
  return volumes;
}

}  // namespace

std::vector<double> MeasureCylinders(const std::vector<CylinderMeasure>& asked) {
  std::vector<ToolMeasure> tools(asked.size());
  for (size_t k = 0; k < asked.size(); ++k) {
    const CylinderMeasure& c = asked[k];
    ToolMeasure& t = tools[k];
    t.part = c.part;
    t.part_at = &c.part_at;
    if (!c.part || c.part->type() != ModelType::Part) continue;
    t.question = QuestionOf(c);
    t.told = [&c](double* volume) { return CylinderWithoutTheModeller(c, volume); };
    t.tool = [&c] { return solid::MakeCylinder(c.base, c.axis, c.diameter, c.length); };
    t.near = [&c] { return CylinderNear(c); };
  }
  return MeasureTools(tools);
}

std::vector<double> MeasureBoxes(const std::vector<BoxMeasure>& asked) {
  std::vector<ToolMeasure> tools(asked.size());
  for (size_t k = 0; k < asked.size(); ++k) {
    const BoxMeasure& b = asked[k];
    ToolMeasure& t = tools[k];
    t.part = b.part;
    t.part_at = &b.part_at;
    if (!b.part || b.part->type() != ModelType::Part) continue;
    t.none = !b.box.valid || b.box.min[0] >= b.box.max[0] || b.box.min[1] >= b.box.max[1] ||
             b.box.min[2] >= b.box.max[2];
    t.question = QuestionOf(b);
    // A box square to the part, where the part's material there is boxes, is told by them.
    t.told = [&b](double* volume) {
      Box where;
      return KeepsBoxes(b.part_at) &&
             ShareOfBoxes(b.part, b.part_at, BoxSeenFrom(b.box, Inverse(b.part_at)), volume, &where);
    };
    t.tool = [&b] { return BoxShape(b.box); };
    t.near = [&b] { return BoxNear(b); };
  }
  return MeasureTools(tools);
}

}  // namespace host
