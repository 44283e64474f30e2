#include "host/solids/hole_description.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <variant>

#include "host/solids/part_holes.h"
#include "host/solids/solid_plans.h"
#include "host/solids/solids.h"

namespace host {

namespace {

constexpr double kOnLine = 0.01;    // two axes closer than this are one; two ends closer meet
constexpr double kBeyond = 0.1;     // how far past an end of a hole its opening is looked for
constexpr double kThrough = 1e6;    // a through hole's reach before the box clips it

// A cut's span on an axis: from `a` to `b` along the axis's parameter, of radius `r`.
struct AxisCut {
  double a = 0, b = 0, r = 0;
  HoleStepKind kind = HoleStepKind::Bore;
  std::string fit, thread;
  double nominal = 0, angle = 0;
  size_t order = 0;  // the plan's index of the feature that cut it
  int feature = 0;
};

// An axis of the part: a point of it square to `u` through the origin, its direction `u` (its
// largest component negative: down for an axis in plan, so that the parameter grows from the
// top face, the +x or the +y face into the part), and the cuts on it.
struct HoleAxis {
  solid::Vec3 foot{0, 0, 0}, u{0, 0, -1};
  std::vector<AxisCut> cuts;
  // Where a hole feature says it enters: its parameter and which way it goes (+1 along u).
  std::vector<std::pair<double, int>> entries;
  size_t first = 0;
};

solid::Vec3 CanonicalOf(const solid::Vec3& d) {
  const solid::Vec3 n = solid::Unit(d);
  size_t k = 0;
  for (size_t i = 1; i < 3; ++i)
    if (std::fabs(n[i]) > std::fabs(n[k])) k = i;
  return n[k] > 0 ? solid::Scale(n, -1) : n;
}

// Where the line through `p` along the unit direction `d` runs inside `box`: from t0 to t1
// along it. False where it misses the box.
bool LineThroughBox(const solid::Box& box, const solid::Vec3& p, const solid::Vec3& d, double* t0, double* t1) {
  *t0 = -1e300, *t1 = 1e300;
  for (size_t k = 0; k < 3; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (p[k] < box.min[k] - kOnLine || p[k] > box.max[k] + kOnLine) return false;
      continue;
    }
    double a = (box.min[k] - p[k]) / d[k], b = (box.max[k] - p[k]) / d[k];
    if (a > b) std::swap(a, b);
    *t0 = std::max(*t0, a), *t1 = std::min(*t1, b);
  }
  return *t1 - *t0 > kOnLine;
}

// The boxes of the openings the part's cuts that are not round make (pockets, slots, clamp
// edges, the blocks, extrusions and given solids of quilt cuts), in the part's frame: where a
// hole's pieces may stand in air.
solid::Box FramedBox(const solid::Frame& frame, const solid::Vec3& lo, const solid::Vec3& hi) {
  solid::Box out;
  for (int corner = 0; corner < 8; ++corner) {
    const solid::Vec3 p = frame.PointToParent({corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1],
                                               corner & 4 ? hi[2] : lo[2]});
    for (size_t k = 0; k < 3; ++k) {
      out.min[k] = out.empty ? p[k] : std::min(out.min[k], p[k]);
      out.max[k] = out.empty ? p[k] : std::max(out.max[k], p[k]);
    }
    out.empty = false;
  }
  return out;
}

std::vector<solid::Box> OpeningBoxes(const Plan& plan, const solid::Box& box) {
  std::vector<solid::Box> boxes;
  const double reach = std::max({box.max[0] - box.min[0], box.max[1] - box.min[1], box.max[2] - box.min[2]}) * 2 + 1;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    if (!owner || owner->status == FeatureStatus::Failed) continue;
    const solid::FeatureKind& kind = plan.features[i].kind;
    if (const auto* p = std::get_if<solid::Pocket>(&kind)) {
      const double depth = p->through ? reach : p->depth;
      boxes.push_back(FramedBox(p->frame, {-p->width / 2, -p->length / 2, 0}, {p->width / 2, p->length / 2, depth}));
    } else if (const auto* s = std::get_if<solid::Slot>(&kind)) {
      const double depth = s->through ? reach : s->depth;
      boxes.push_back(FramedBox(s->frame, {-s->length / 2, -s->width / 2, 0}, {s->length / 2, s->width / 2, depth}));
    } else if (const auto* c = std::get_if<solid::ClampEdge>(&kind)) {
      // The step along the edge where its side meets its face.
      solid::Box step = box;
      const auto limit = [&](solid::Side side, double in) {
        const size_t k = side == solid::Side::PlusX || side == solid::Side::MinusX   ? 0
                         : side == solid::Side::PlusY || side == solid::Side::MinusY ? 1
                                                                                     : 2;
        const bool plus = side == solid::Side::PlusX || side == solid::Side::PlusY || side == solid::Side::PlusZ;
        if (plus) step.min[k] = box.max[k] - in;
        else step.max[k] = box.min[k] + in;
      };
      limit(c->side, c->width), limit(c->face, c->depth);
      boxes.push_back(step);
    } else if (const auto* q = std::get_if<solid::QuiltCut>(&kind)) {
      if (const auto* b = std::get_if<solid::Block>(&q->volume)) {
        boxes.push_back(FramedBox(q->frame, b->min, b->max));
      } else if (const auto* shape = std::get_if<solid::Shape>(&q->volume)) {
        if (!shape->IsNull()) boxes.push_back(solid::BoundingBox(*shape, q->frame));
      } else if (const auto* list = std::get_if<solid::Bodies>(&q->volume)) {
        for (const solid::Body& body : list->bodies) {
          if (const auto* b = std::get_if<solid::Block>(&body)) {
            boxes.push_back(FramedBox(q->frame, b->min, b->max));
          } else if (const auto* e = std::get_if<solid::Extrusion>(&body)) {
            double half_x = e->width / 2, half_y = e->length / 2;
            if (e->profile == solid::Profile::Circle) half_x = half_y = e->diameter / 2;
            if (e->profile == solid::Profile::Polygon) {
              half_x = half_y = 0;
              for (const auto& [x, y] : solid::TurnedPoints(e->points, e->turns))
                half_x = std::max(half_x, std::fabs(x)), half_y = std::max(half_y, std::fabs(y));
            }
            const double grow = std::max(1.0, e->top_scale);
            boxes.push_back(FramedBox(solid::Compose(q->frame, e->frame), {-half_x * grow, -half_y * grow, 0},
                                      {half_x * grow, half_y * grow, e->height}));
          }
        }
      }
    }
  }
  return boxes;
}

// The spans a hole feature's position cuts along its own direction from where it enters
// (`w` from 0): its counterbore or countersink, its bore (or its thread and tap drill), each
// of its kind.
struct HoleSpan {
  double from, to, r;
  HoleStepKind kind;
  std::string fit, thread;
  double nominal = 0, angle = 0;
};
std::vector<HoleSpan> SpansOfHole(const solid::Hole& h) {
  std::vector<HoleSpan> spans;
  const double reach = h.through ? kThrough : h.depth;
  solid::HoleThread thread;
  if (h.thread_diameter > 0 && solid::ThreadOfHole(h, &thread)) {
    const double r = thread.drill_diameter / 2;
    const double tapped = h.through && h.thread_depth <= 0 ? reach
                                                           : (h.thread_depth > 0 ? std::min(h.thread_depth, reach) : reach);
    spans.push_back({0, tapped, r, HoleStepKind::Thread, "", thread.designation, thread.diameter, 0});
    if (tapped < reach) spans.push_back({tapped, reach, r, HoleStepKind::Drill, "", "", 0, 0});
  } else {
    spans.push_back({0, reach, h.diameter / 2, HoleStepKind::Bore, h.fit, "", 0, 0});
  }
  if (h.form == solid::HoleForm::Counterbored && h.counterbore_depth > 0)
    spans.push_back({0, h.counterbore_depth, h.counterbore_diameter / 2, HoleStepKind::Counterbore, "", "", 0, 0});
  if (h.form == solid::HoleForm::Countersunk && h.countersink_diameter > h.diameter) {
    const double half = h.countersink_angle * std::acos(-1.0) / 360;
    const double sink = (h.countersink_diameter - h.diameter) / 2 / std::tan(half);
    spans.push_back({0, sink, h.countersink_diameter / 2, HoleStepKind::Countersink, "", "", 0, h.countersink_angle});
  }
  return spans;
}

// The cylinders of a quilt cut that carry a fit, in the part's frame.
std::vector<solid::Cylinder> FittedCylinders(const solid::Feature& f) {
  std::vector<solid::Cylinder> fitted;
  const auto* q = std::get_if<solid::QuiltCut>(&f.kind);
  if (!q) return fitted;
  std::vector<const solid::Cylinder*> cylinders;
  if (const auto* c = std::get_if<solid::Cylinder>(&q->volume)) cylinders.push_back(c);
  if (const auto* list = std::get_if<solid::Bodies>(&q->volume))
    for (const solid::Body& body : list->bodies)
      if (const auto* c = std::get_if<solid::Cylinder>(&body)) cylinders.push_back(c);
  for (const solid::Cylinder* c : cylinders) {
    if (c->fit.empty()) continue;
    solid::Cylinder placed = *c;
    placed.base = q->frame.PointToParent(c->base);
    placed.axis = q->frame.DirectionToParent(c->axis);
    fitted.push_back(std::move(placed));
  }
  return fitted;
}

// A piece of an axis's profile: from `a` to `b`, the widest cut there.
struct Piece {
  double a = 0, b = 0;
  AxisCut cut;
  bool may_be_air = false, air = false;
  std::vector<size_t> orders;  // the features of the cuts over it
};

// Which of two cuts of one radius a piece takes: the one that says most of the step.
int Rank(HoleStepKind k) {
  switch (k) {
    case HoleStepKind::Thread: return 5;
    case HoleStepKind::Counterbore: return 4;
    case HoleStepKind::Countersink: return 3;
    case HoleStepKind::Drill: return 2;
    case HoleStepKind::Bore: return 1;
    case HoleStepKind::Taper: return 0;
  }
  return 0;
}

// The axis's profile between t0 and t1 (the box): at each piece between two of the cuts' ends
// (and the openings' faces) the widest cut over it; a plain bore within a thread is the
// thread's (a screw's shank in its tapped hole).
std::vector<Piece> ProfileOf(const HoleAxis& axis, double t0, double t1, const std::vector<std::pair<double, double>>& openings) {
  std::vector<double> cuts{t0, t1};
  for (const AxisCut& c : axis.cuts)
    for (const double t : {c.a, c.b})
      if (t > t0 && t < t1) cuts.push_back(t);
  for (const auto& [a, b] : openings)
    for (const double t : {a, b})
      if (t > t0 && t < t1) cuts.push_back(t);
  std::sort(cuts.begin(), cuts.end());
  std::vector<Piece> pieces;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1];
    if (b - a <= 1e-6) continue;
    const auto over = [&](const AxisCut& c) { return c.a <= a + 1e-6 && c.b >= b - 1e-6; };
    double thread = 0;
    for (const AxisCut& c : axis.cuts)
      if (over(c) && c.kind == HoleStepKind::Thread) thread = std::max(thread, c.nominal);
    Piece piece;
    piece.a = a, piece.b = b;
    bool any = false;
    for (const AxisCut& c : axis.cuts) {
      if (!over(c)) continue;
      piece.orders.push_back(c.order);
      const bool plain = c.kind == HoleStepKind::Bore || c.kind == HoleStepKind::Taper;
      if (thread > 0 && plain && 2 * c.r <= thread + kOnLine) continue;
      const bool wider = c.r > piece.cut.r + 1e-6;
      const bool same = std::fabs(c.r - piece.cut.r) <= 1e-6;
      if (!any || wider || (same && Rank(c.kind) > Rank(piece.cut.kind))) {
        const std::string fit = same && any ? piece.cut.fit : "";
        piece.cut = c;
        if (piece.cut.fit.empty()) piece.cut.fit = fit;
        any = true;
      } else if (same && piece.cut.fit.empty()) {
        piece.cut.fit = c.fit;
      }
    }
    if (!any) continue;
    for (const auto& [oa, ob] : openings)
      if (a >= oa - 1e-6 && b <= ob + 1e-6) piece.may_be_air = true;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Two unit vectors square to `u` and to each other.
std::pair<solid::Vec3, solid::Vec3> Across(const solid::Vec3& u) {
  const solid::Vec3 side = solid::Unit(solid::Cross(u, std::fabs(u[0]) < 0.9 ? solid::Vec3{1, 0, 0} : solid::Vec3{0, 1, 0}));
  return {side, solid::Cross(u, side)};
}

// The points that tell whether a piece of radius `r` at `t` of the axis has steel round it:
// just outside its wall, all round.
void RingPoints(const HoleAxis& axis, double t, double r, std::vector<solid::Vec3>* points) {
  const auto [v, w] = Across(axis.u);
  const solid::Vec3 centre = solid::Add(axis.foot, solid::Scale(axis.u, t));
  constexpr int kRound = 8;
  for (int k = 0; k < kRound; ++k) {
    const double angle = 2 * std::acos(-1.0) * k / kRound;
    const solid::Vec3 out = solid::Add(solid::Scale(v, std::cos(angle)), solid::Scale(w, std::sin(angle)));
    points->push_back(solid::Add(centre, solid::Scale(out, r + 0.05)));
  }
}
// The points that tell whether the part goes on past an end of a hole of radius `r` at `t`
// (the way `way` along the axis): on the axis just past it and round it at four fifths of the
// radius. None in material: the hole opens there.
void EndPoints(const HoleAxis& axis, double t, int way, double r, std::vector<solid::Vec3>* points) {
  const auto [v, w] = Across(axis.u);
  const solid::Vec3 end = solid::Add(axis.foot, solid::Scale(axis.u, t + way * kBeyond));
  points->push_back(end);
  for (const solid::Vec3& out : {v, w, solid::Scale(v, -1), solid::Scale(w, -1)})
    points->push_back(solid::Add(end, solid::Scale(out, 0.8 * r)));
}

// What a hole's axis holds once its pieces are known: its pieces with steel, in runs.
struct AxisWork {
  size_t axis = 0;
  double t0 = 0, t1 = 0;
  std::vector<Piece> pieces;
  std::vector<std::pair<double, double>> openings;
  // Of each end of a run that is neither a face of the box nor next to a piece in air: the
  // first of its points in the steel's question, or none.
  std::map<std::pair<size_t, int>, size_t> asked_ends;
};

HoleFace FaceOf(const solid::Vec3& direction) {
  size_t k = 0;
  for (size_t i = 1; i < 3; ++i)
    if (std::fabs(direction[i]) > std::fabs(direction[k])) k = i;
  const bool down = direction[k] < 0;  // into the part from its + face
  if (k == 2) return down ? HoleFace::Top : HoleFace::Back;
  if (k == 0) return down ? HoleFace::PlusX : HoleFace::MinusX;
  return down ? HoleFace::PlusY : HoleFace::MinusY;
}

// The hole of `pieces` (a run, in order along the axis) from its end `from_far` (false: its
// start), its last step through where `open_after` says its other end opens.
HoleDescription HoleOfRun(const HoleAxis& axis, const std::vector<Piece>& pieces, bool from_far, bool open_after,
                          const solid::Box& box, const Plan& plan) {
  HoleDescription hole;
  const double start = from_far ? pieces.back().b : pieces.front().a;
  hole.direction = from_far ? solid::Scale(axis.u, -1) : axis.u;
  hole.entry = solid::Add(axis.foot, solid::Scale(axis.u, start));
  hole.face = FaceOf(hole.direction);
  size_t k = 0;
  for (size_t i = 1; i < 3; ++i)
    if (std::fabs(hole.direction[i]) > std::fabs(hole.direction[k])) k = i;
  const double floor = hole.direction[k] < 0 ? box.max[k] - hole.entry[k] : hole.entry[k] - box.min[k];
  hole.floor_depth = floor > kOnLine ? floor : 0;
  std::vector<size_t> orders;
  for (size_t n = 0; n < pieces.size(); ++n) {
    const Piece& p = pieces[from_far ? pieces.size() - 1 - n : n];
    orders.insert(orders.end(), p.orders.begin(), p.orders.end());
    const double depth = from_far ? start - p.a : p.b - start;
    HoleStep step;
    step.kind = p.cut.kind;
    step.diameter = step.kind == HoleStepKind::Thread ? p.cut.nominal : 2 * p.cut.r;
    step.drill = step.kind == HoleStepKind::Thread ? 2 * p.cut.r : 0;
    step.depth = depth;
    step.fit = p.cut.fit;
    step.thread = p.cut.thread;
    step.angle = p.cut.angle;
    // A tapped hole's drill with no thread before it (its thread stood in air) is a bore.
    if (step.kind == HoleStepKind::Drill &&
        (hole.steps.empty() || (hole.steps.back().kind != HoleStepKind::Thread &&
                                hole.steps.back().kind != HoleStepKind::Drill)))
      step.kind = HoleStepKind::Bore;
    // A counterbore or countersink is one at the entry face only.
    if ((step.kind == HoleStepKind::Counterbore || step.kind == HoleStepKind::Countersink) && !hole.steps.empty())
      step.kind = HoleStepKind::Bore;
    if (!hole.steps.empty()) {
      HoleStep& last = hole.steps.back();
      if (last.kind == step.kind && std::fabs(last.diameter - step.diameter) < 1e-6 && last.fit == step.fit &&
          last.thread == step.thread) {
        last.depth = depth;
        continue;
      }
    }
    hole.steps.push_back(step);
  }
  if (open_after && !hole.steps.empty()) hole.steps.back().through = true;
  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  for (const size_t o : orders)
    if (o < plan.owners.size() && plan.owners[o]) hole.features.push_back(plan.owners[o]->id);
  return hole;
}

bool Monotonic(const std::vector<Piece>& pieces, bool narrowing_forward) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    const double before = pieces[i - 1].cut.r, after = pieces[i].cut.r;
    if (narrowing_forward ? after > before + 1e-6 : after < before - 1e-6) return false;
  }
  return true;
}


// Which of the pieces that may stand in air do, asked of the steel: rings just outside each
// piece at five places along it; a piece with steel round none of them is in air, one with
// steel round some only (an inclined hole crossing an opening's floor) is cut where its steel
// ends, found by halving the way between a ring in steel and one in air.
void FindSteel(const std::vector<HoleAxis>& axes, const SteelAt* steel, std::vector<AxisWork>* work) {
  constexpr int kAlong = 5;
  struct Asked {
    size_t work, piece;
    std::vector<double> at;
  };
  std::vector<Asked> asked;
  std::vector<solid::Vec3> points;
  for (size_t wi = 0; wi < work->size(); ++wi) {
    const AxisWork& w = (*work)[wi];
    for (size_t p = 0; p < w.pieces.size(); ++p) {
      const Piece& piece = w.pieces[p];
      if (!piece.may_be_air) continue;
      const double inset = std::min(0.05, (piece.b - piece.a) / 4);
      Asked a{wi, p, {}};
      for (int k = 0; k < kAlong; ++k) {
        a.at.push_back(piece.a + inset + (piece.b - piece.a - 2 * inset) * k / (kAlong - 1));
        RingPoints(axes[w.axis], a.at.back(), piece.cut.r, &points);
      }
      asked.push_back(std::move(a));
    }
  }
  if (asked.empty()) return;
  constexpr size_t kRing = 8;
  const auto any_in = [](const std::vector<bool>& in, size_t first) {
    return std::any_of(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(first + kRing),
                       [](bool material) { return material; });
  };
  std::vector<bool> in = steel->InMaterial(points);
  // The pieces with steel round some rings only: between which two rings the steel ends.
  struct Edge {
    size_t work, piece;
    double steel_at, air_at;
  };
  std::vector<Edge> edges;
  for (size_t n = 0; n < asked.size(); ++n) {
    Piece& piece = (*work)[asked[n].work].pieces[asked[n].piece];
    std::vector<bool> with(kAlong);
    for (size_t k = 0; k < static_cast<size_t>(kAlong); ++k) with[k] = any_in(in, (n * kAlong + k) * kRing);
    const size_t count = static_cast<size_t>(std::count(with.begin(), with.end(), true));
    piece.air = count == 0;
    if (count == 0 || count == with.size() || (with.front() == with.back())) continue;
    // Steel from one end to where it ends.
    size_t k = 0;
    while (k + 1 < with.size() && with[k + 1] == with.front()) ++k;
    const double steel_at = with.front() ? asked[n].at[k] : asked[n].at[k + 1];
    const double air_at = with.front() ? asked[n].at[k + 1] : asked[n].at[k];
    edges.push_back({asked[n].work, asked[n].piece, steel_at, air_at});
  }
  for (int round = 0; round < 10 && !edges.empty(); ++round) {
    points.clear();
    for (const Edge& e : edges) {
      const Piece& piece = (*work)[e.work].pieces[e.piece];
      RingPoints(axes[(*work)[e.work].axis], (e.steel_at + e.air_at) / 2, piece.cut.r, &points);
    }
    in = steel->InMaterial(points);
    for (size_t n = 0; n < edges.size(); ++n) {
      const double middle = (edges[n].steel_at + edges[n].air_at) / 2;
      (any_in(in, n * kRing) ? edges[n].steel_at : edges[n].air_at) = middle;
    }
  }
  // Each such piece cut in two where its steel ends: the pieces of an axis in order still.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
    return a.work != b.work ? a.work < b.work : a.piece > b.piece;
  });
  for (const Edge& e : edges) {
    std::vector<Piece>& pieces = (*work)[e.work].pieces;
    const double cut = (e.steel_at + e.air_at) / 2;
    Piece steel_part = pieces[e.piece], air_part = pieces[e.piece];
    const bool steel_first = e.steel_at < e.air_at;
    (steel_first ? steel_part.b : steel_part.a) = cut;
    (steel_first ? air_part.a : air_part.b) = cut;
    steel_part.air = false, air_part.air = true;
    pieces[e.piece] = steel_first ? steel_part : air_part;
    pieces.insert(pieces.begin() + static_cast<long>(e.piece + 1), steel_first ? air_part : steel_part);
  }
}

}  // namespace

double HoleDescription::Inclination() const {
  size_t k = 0;
  for (size_t i = 1; i < 3; ++i)
    if (std::fabs(direction[i]) > std::fabs(direction[k])) k = i;
  return std::acos(std::min(1.0, std::fabs(direction[k]))) * 180 / std::acos(-1.0);
}

std::vector<bool> SolidSteel::InMaterial(const std::vector<solid::Vec3>& points) const {
  return solid::PointsInMaterial(shape_, points);
}

std::vector<HoleDescription> DescribeHoles(Model* part, const solid::Box& box, const SteelAt* steel) {
  std::vector<HoleDescription> holes;
  if (!part || part->type() != ModelType::Part || box.empty) return holes;
  const std::vector<PartHole> hole_features = HolesOfPart(part);
  const std::vector<PartRoundCut> round_cuts = RoundCutsOfPart(part, box);
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  std::map<int, size_t> order_of;
  for (size_t i = 0; i < plan.owners.size(); ++i)
    if (plan.owners[i]) order_of.emplace(plan.owners[i]->id, i);

  // The axes, by their direction and where they pass the plane square to it through the origin.
  std::vector<HoleAxis> axes;
  std::map<std::tuple<long long, long long, long long, long long, long long, long long>, size_t> axis_at;
  auto axis_of = [&](const solid::Vec3& p, const solid::Vec3& d) -> std::pair<HoleAxis*, double> {
    const solid::Vec3 u = CanonicalOf(d);
    const double t = solid::Dot(p, u);
    const solid::Vec3 foot = solid::Subtract(p, solid::Scale(u, t));
    const auto key = std::make_tuple(std::llround(u[0] * 1e6), std::llround(u[1] * 1e6), std::llround(u[2] * 1e6),
                                     std::llround(foot[0] / kOnLine), std::llround(foot[1] / kOnLine),
                                     std::llround(foot[2] / kOnLine));
    const auto [found, added] = axis_at.emplace(key, axes.size());
    if (added) {
      HoleAxis axis;
      axis.foot = foot, axis.u = u, axis.first = axes.size();
      axes.push_back(std::move(axis));
    }
    return {&axes[found->second], t};
  };
  for (const PartHole& h : hole_features) {
    const solid::Vec3 d = solid::Unit(h.hole.direction);
    const size_t order = order_of.count(h.feature_id) ? order_of[h.feature_id] : 0;
    const std::vector<HoleSpan> spans = SpansOfHole(h.hole);
    for (const solid::Vec3& p : h.hole.at) {
      auto [axis, t] = axis_of(p, d);
      const int way = solid::Dot(d, axis->u) > 0 ? 1 : -1;
      axis->entries.push_back({t, way});
      for (const HoleSpan& s : spans) {
        AxisCut c;
        c.a = std::min(t + way * s.from, t + way * s.to), c.b = std::max(t + way * s.from, t + way * s.to);
        c.r = s.r, c.kind = s.kind, c.fit = s.fit, c.thread = s.thread, c.nominal = s.nominal, c.angle = s.angle;
        c.order = order, c.feature = h.feature_id;
        axis->cuts.push_back(std::move(c));
      }
    }
  }
  for (const PartRoundCut& cut : round_cuts) {
    const solid::RoundTool& tool = cut.tool;
    const size_t order = order_of.count(cut.feature_id) ? order_of[cut.feature_id] : 0;
    auto [axis, t] = axis_of(tool.point, tool.direction);
    const int way = solid::Dot(solid::Unit(tool.direction), axis->u) > 0 ? 1 : -1;
    // The fits of its cylinders that a part locates in, on this axis, as spans of it.
    std::vector<std::tuple<double, double, double, std::string>> fits;  // (a, b, radius, fit)
    for (const solid::Cylinder& c : FittedCylinders(plan.features[order])) {
      const solid::Vec3 d = solid::Unit(c.axis);
      if (std::fabs(std::fabs(solid::Dot(d, axis->u)) - 1) > 1e-9) continue;
      const double tc = solid::Dot(c.base, axis->u);
      if (solid::Length(solid::Subtract(solid::Subtract(c.base, solid::Scale(axis->u, tc)), axis->foot)) > kOnLine) continue;
      const double end = tc + solid::Dot(d, axis->u) * c.length;
      fits.emplace_back(std::min(tc, end), std::max(tc, end), c.diameter / 2, c.fit);
    }
    for (size_t i = 0; i < tool.spans.size(); ++i) {
      const solid::RoundSpan& s = tool.spans[i];
      // A drill's point after the last step is left to the drill.
      if (s.taper && i > 0 && i + 1 == tool.spans.size() && !tool.spans[i - 1].taper) continue;
      AxisCut c;
      c.a = std::min(t + way * s.start, t + way * s.end), c.b = std::max(t + way * s.start, t + way * s.end);
      c.r = s.radius, c.kind = s.taper ? HoleStepKind::Taper : HoleStepKind::Bore;
      c.order = order, c.feature = cut.feature_id;
      for (const auto& [fa, fb, fr, fit] : fits)
        if (!s.taper && std::fabs(fr - c.r) < 1e-6 && fa < c.b - kOnLine && fb > c.a + kOnLine) c.fit = fit;
      axis->cuts.push_back(std::move(c));
    }
  }

  // Each axis's profile within the box, and the pieces and ends the steel is asked of.
  const std::vector<solid::Box> opening_boxes = OpeningBoxes(plan, box);
  std::vector<AxisWork> work;
  std::vector<solid::Vec3> points;
  for (size_t a = 0; a < axes.size(); ++a) {
    AxisWork w;
    w.axis = a;
    if (!LineThroughBox(box, axes[a].foot, axes[a].u, &w.t0, &w.t1)) continue;
    for (const solid::Box& o : opening_boxes) {
      double oa, ob;
      if (LineThroughBox(o, axes[a].foot, axes[a].u, &oa, &ob)) w.openings.push_back({oa, ob});
    }
    w.pieces = ProfileOf(axes[a], w.t0, w.t1, w.openings);
    if (!w.pieces.empty()) work.push_back(std::move(w));
  }
  if (steel) {
    FindSteel(axes, steel, &work);
  } else {
    for (AxisWork& w : work)
      for (Piece& piece : w.pieces) piece.air = piece.may_be_air;
  }
  points.clear();
  struct EndAsked {
    size_t work, piece;
    int way;
    size_t first;
  };
  std::vector<EndAsked> ends;
  auto in_opening = [](const AxisWork& w, double t) {
    return std::any_of(w.openings.begin(), w.openings.end(),
                       [t](const std::pair<double, double>& o) { return t >= o.first - 1e-6 && t <= o.second + 1e-6; });
  };
  for (size_t wi = 0; wi < work.size(); ++wi) {
    AxisWork& w = work[wi];
    for (size_t p = 0; p < w.pieces.size(); ++p) {
      const Piece& piece = w.pieces[p];
      if (piece.air) continue;
      const bool first_of_run = p == 0 || w.pieces[p - 1].air || w.pieces[p - 1].b < piece.a - kOnLine;
      const bool last_of_run = p + 1 == w.pieces.size() || w.pieces[p + 1].air || w.pieces[p + 1].a > piece.b + kOnLine;
      if (first_of_run && piece.a > w.t0 + kOnLine && (p == 0 || !w.pieces[p - 1].air) &&
          in_opening(w, piece.a - kBeyond)) {
        ends.push_back({wi, p, -1, points.size()});
        EndPoints(axes[w.axis], piece.a, -1, piece.cut.r, &points);
      }
      if (last_of_run && piece.b < w.t1 - kOnLine && (p + 1 == w.pieces.size() || !w.pieces[p + 1].air) &&
          in_opening(w, piece.b + kBeyond)) {
        ends.push_back({wi, p, 1, points.size()});
        EndPoints(axes[w.axis], piece.b, 1, piece.cut.r, &points);
      }
    }
  }
  const std::vector<bool> in = steel && !points.empty() ? steel->InMaterial(points) : std::vector<bool>(points.size(), false);
  std::map<std::tuple<size_t, size_t, int>, bool> end_open;
  for (const EndAsked& e : ends)
    end_open[{e.work, e.piece, e.way}] = std::none_of(in.begin() + static_cast<long>(e.first),
                                                      in.begin() + static_cast<long>(e.first + 5),
                                                      [](bool material) { return material; });

  // The runs of pieces with steel, each a hole (or two, from both faces) from the face it opens on.
  for (const AxisWork& w : work) {
    const HoleAxis& axis = axes[w.axis];
    const size_t wi = static_cast<size_t>(&w - work.data());
    for (size_t p = 0; p < w.pieces.size();) {
      if (w.pieces[p].air) {
        ++p;
        continue;
      }
      size_t q = p + 1;
      while (q < w.pieces.size() && !w.pieces[q].air && w.pieces[q].a <= w.pieces[q - 1].b + kOnLine) ++q;
      const std::vector<Piece> run(w.pieces.begin() + static_cast<long>(p), w.pieces.begin() + static_cast<long>(q));
      const auto open = [&](size_t piece, int way) {
        const double t = way < 0 ? w.pieces[piece].a : w.pieces[piece].b;
        if (way < 0 ? t <= w.t0 + kOnLine : t >= w.t1 - kOnLine) return true;
        const size_t next = way < 0 ? piece - 1 : piece + 1;
        if (next < w.pieces.size() && w.pieces[next].air &&
            std::fabs((way < 0 ? w.pieces[next].b : w.pieces[next].a) - t) <= kOnLine)
          return true;
        const auto found = end_open.find({wi, piece, way});
        return found != end_open.end() && found->second;
      };
      const bool near_open = open(p, -1), far_open = open(q - 1, 1);
      const double t_near = run.front().a, t_far = run.back().b;
      const auto declared = [&](double t, int way) {
        return std::any_of(axis.entries.begin(), axis.entries.end(), [&](const std::pair<double, int>& e) {
          return e.second == way && std::fabs(e.first - t) <= kOnLine;
        });
      };
      if (near_open && far_open) {
        const bool narrows_forward = Monotonic(run, true), narrows_back = Monotonic(run, false);
        if (narrows_forward && narrows_back) {
          // One diameter through: from the face a hole feature says it enters by, else the near one.
          const bool far = declared(t_far, -1) && !declared(t_near, 1);
          holes.push_back(HoleOfRun(axis, run, far, true, box, plan));
        } else if (narrows_forward || narrows_back) {
          holes.push_back(HoleOfRun(axis, run, narrows_back, true, box, plan));
        } else {
          // Wider at both ends: a hole from each face, meeting at the narrowest.
          size_t narrowest = 0;
          for (size_t i = 1; i < run.size(); ++i)
            if (run[i].cut.r < run[narrowest].cut.r - 1e-6) narrowest = i;
          const std::vector<Piece> near(run.begin(), run.begin() + static_cast<long>(narrowest + 1));
          const std::vector<Piece> far(run.begin() + static_cast<long>(narrowest + 1), run.end());
          holes.push_back(HoleOfRun(axis, near, false, true, box, plan));
          holes.push_back(HoleOfRun(axis, far, true, false, box, plan));
        }
      } else if (near_open || far_open) {
        holes.push_back(HoleOfRun(axis, run, far_open, false, box, plan));
      } else {
        const bool far = declared(t_far, -1) && !declared(t_near, 1);
        holes.push_back(HoleOfRun(axis, run, far, false, box, plan));
      }
      p = q;
    }
  }
  return holes;
}

}  // namespace host
