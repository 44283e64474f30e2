#include "solid/soundness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "solid/occt.h"

namespace solid {
namespace {

// The outward normal of a face at the middle of one of its edges (the material lies behind
// it); false where the face has no curve of the edge on it.
bool NormalAlong(const TopoDS_Edge& edge, const TopoDS_Face& face, gp_Vec* normal) {
  double first = 0, last = 0;
  const Handle(Geom2d_Curve) on_face = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (on_face.IsNull()) return false;
  const gp_Pnt2d uv = on_face->Value((first + last) / 2);
  BRepGProp_Face props(face);
  gp_Pnt point;
  props.Normal(uv.X(), uv.Y(), point, *normal);
  if (normal->Magnitude() < 1e-12) return false;
  normal->Normalize();
  return true;
}

}  // namespace

Soundness CheckSoundness(const Shape& shape) {
  occt::RouteMessages();
  Soundness sound;
  if (shape.IsNull()) return sound;
  const TopoDS_Shape& s = occt::Unwrap(shape);
  try {
    sound.valid = BRepCheck_Analyzer(s).IsValid();
    TopTools_IndexedDataMapOfShapeListOfShape faces_of;
    TopExp::MapShapesAndAncestors(s, TopAbs_EDGE, TopAbs_FACE, faces_of);
    for (int i = 1; i <= faces_of.Extent(); ++i) {
      const TopoDS_Edge& edge = TopoDS::Edge(faces_of.FindKey(i));
      if (BRep_Tool::Degenerated(edge)) continue;
      const TopTools_ListOfShape& faces = faces_of.FindFromIndex(i);
      // More than two faces on one edge: the material meets itself along it (a rim cut
      // tangent from inside); two faces back to back: it runs out to nothing at the edge.
      bool knife = faces.Extent() > 2;
      if (faces.Extent() == 2) {
        const TopoDS_Face& a = TopoDS::Face(faces.First());
        const TopoDS_Face& b = TopoDS::Face(faces.Last());
        gp_Vec na, nb;
        knife = !a.IsSame(b) && NormalAlong(edge, a, &na) && NormalAlong(edge, b, &nb) && na.Dot(nb) < -0.9999;
      }
      if (!knife) continue;
      if (sound.knife_edges++ == 0) {
        BRepAdaptor_Curve curve(edge);
        sound.where = occt::ToVec3(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2).XYZ());
      }
    }
  } catch (const Standard_Failure&) {
    sound.valid = false;
  }
  return sound;
}

}  // namespace solid

namespace solid {
namespace {

// Closer than this (millimetres), two faces are taken as touching: far above the modeller's
// tolerance, far below any wall a toolmaker leaves.
constexpr double kTouch = 0.01;
// A direction this near square to another is taken as square to it.
constexpr double kSquare = 1e-9;

Box Grown(Box box, double by) {
  for (int k = 0; k < 3; ++k) {
    box.min[k] -= by;
    box.max[k] += by;
  }
  return box;
}

bool Inside(const Vec3& p, const Box& box, double margin) {
  for (int k = 0; k < 3; ++k)
    if (p[k] <= box.min[k] + margin || p[k] >= box.max[k] - margin) return false;
  return true;
}

// Whether a point lies in a round tool or within the margin of it (a cone's span as the
// cylinder of its widest radius).
bool InsideRound(const Vec3& p, const RoundTool& tool) {
  const Vec3 d = Unit(tool.direction);
  const Vec3 w = Subtract(p, tool.point);
  const double along = Dot(w, d);
  const double off = Length(Subtract(w, Scale(d, along)));
  for (const RoundSpan& span : tool.spans)
    if (along >= span.start - kTouch && along <= span.end + kTouch && off <= span.radius + kTouch) return true;
  return false;
}

// A plane n.x = c, with the box of the face that lies in it.
struct Plane {
  Vec3 normal;
  double c;
  Box face;
  int tool;  // the round tool it bounds (-1: the block or a box)
};

// A span of a round tool: a cylinder (a cone, `taper`, at its widest radius) from `start` to
// `end` along its axis.
struct AxisSpan {
  Vec3 point, direction;
  double start, end, radius;
  bool taper;
  Box box;
  int tool;
};

void BoxPlanes(const Box& box, std::vector<Plane>* planes) {
  for (int k = 0; k < 3; ++k)
    for (double c : {box.min[k], box.max[k]}) {
      Plane p{{0, 0, 0}, c, box, -1};
      p.normal[k] = 1;
      p.face.min[k] = p.face.max[k] = c;
      planes->push_back(p);
    }
}

// Whether two boxes meet only at a face, an edge or a corner (or nearly so): touching within
// the margin along one axis at least, and along none apart.
bool TouchWithoutSharing(const Box& a, const Box& b) {
  bool touching = false;
  for (int k = 0; k < 3; ++k) {
    const double overlap = std::min(a.max[k], b.max[k]) - std::max(a.min[k], b.min[k]);
    if (overlap < -kTouch) return false;
    touching = touching || overlap <= kTouch;
  }
  return touching;
}

// Whether a span touches a plane without crossing it: its axis along the plane at its radius
// (a cone: anywhere within its widest radius), or a cone's tip on the plane.
bool SpanTouchesPlane(const AxisSpan& s, const Plane& p) {
  if (s.tool == p.tool || !BoxesMeet(Grown(s.box, kTouch), Grown(p.face, kTouch))) return false;
  const double along = Dot(s.direction, p.normal);
  if (std::fabs(along) < kSquare) {
    const double distance = std::fabs(Dot(s.point, p.normal) - p.c);
    return s.taper ? distance < s.radius + kTouch : std::fabs(distance - s.radius) < kTouch;
  }
  if (!s.taper) return false;
  for (double at : {s.start, s.end})
    if (std::fabs(Dot(Add(s.point, Scale(s.direction, at)), p.normal) - p.c) < kTouch) return true;
  return false;
}

// The stretch of a line (`point` + t `direction`) that the block's box spans along it: the
// least and most t of its corners.
void AlongAxis(const Box& block, const Vec3& point, const Vec3& direction, double* lo, double* hi) {
  *lo = std::numeric_limits<double>::infinity();
  *hi = -*lo;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 c{corner & 1 ? block.max[0] : block.min[0], corner & 2 ? block.max[1] : block.min[1],
                 corner & 4 ? block.max[2] : block.min[2]};
    const double t = Dot(Subtract(c, point), direction);
    *lo = std::min(*lo, t);
    *hi = std::max(*hi, t);
  }
}

// Whether two spans of different tools touch without crossing: their surfaces at the distance
// of their axes, outside each other or one inside the other (cones: within their widest radii).
// Spans on parallel axes touch only over a stretch where both are open within the block.
bool SpansTouch(const AxisSpan& a, const AxisSpan& b, const Box& block) {
  if (a.tool == b.tool || !BoxesMeet(Grown(a.box, kTouch), Grown(b.box, kTouch))) return false;
  const Vec3 w = Subtract(b.point, a.point);
  const Vec3 normal = Cross(a.direction, b.direction);
  const double sine = Length(normal);
  double distance = 0;
  if (sine < kSquare) {
    distance = Length(Subtract(w, Scale(a.direction, Dot(w, a.direction))));
    if (distance < kTouch) return false;  // on one axis: steps of one bore
    // Along the axis, the spans must overlap within the block to touch.
    const double b0 = Dot(w, a.direction) + Dot(b.direction, a.direction) * b.start;
    const double b1 = Dot(w, a.direction) + Dot(b.direction, a.direction) * b.end;
    double lo = 0, hi = 0;
    AlongAxis(block, a.point, a.direction, &lo, &hi);
    const double from = std::max({std::min(b0, b1), a.start, lo}), to = std::min({std::max(b0, b1), a.end, hi});
    if (to < from - kTouch) return false;
  } else {
    distance = std::fabs(Dot(w, normal)) / sine;
  }
  if (a.taper || b.taper) return distance < a.radius + b.radius + kTouch;
  return std::fabs(distance - (a.radius + b.radius)) < kTouch ||
         std::fabs(distance - std::fabs(a.radius - b.radius)) < kTouch;
}

// Whether two round tools share one axis (the bodies of one stepped cut).
bool OnOneAxis(const RoundTool& a, const RoundTool& b) {
  const Vec3 da = Unit(a.direction);
  if (Length(Cross(da, Unit(b.direction))) >= kSquare) return false;
  const Vec3 w = Subtract(b.point, a.point);
  return Length(Subtract(w, Scale(da, Dot(w, da)))) < kTouch;
}

// Calls `meet(i, j)`, i < j, for each two boxes that meet or come within the margin of each
// other. The boxes are sorted along the axis where they spread most and swept, so that the
// cost follows the boxes and the pairs found, not the square of the boxes: a plate's
// hundreds of ejector holes are each held against their neighbours only.
template <typename Meet>
void ForEachMeetingPair(const std::vector<Box>& boxes, Meet&& meet) {
  int axis = 0;
  double widest = -1;
  for (int k = 0; k < 3; ++k) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const Box& b : boxes) {
      if (b.empty) continue;
      lo = std::min(lo, b.min[k] + b.max[k]);
      hi = std::max(hi, b.min[k] + b.max[k]);
    }
    if (hi - lo > widest) {
      widest = hi - lo;
      axis = k;
    }
  }
  std::vector<size_t> order;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return boxes[a].min[axis] < boxes[b].min[axis] || (boxes[a].min[axis] == boxes[b].min[axis] && a < b);
  });
  std::vector<size_t> open;
  for (size_t i : order) {
    const Box grown = Grown(boxes[i], kTouch);
    const double from = grown.min[axis] - kTouch;
    open.erase(std::remove_if(open.begin(), open.end(), [&](size_t a) { return boxes[a].max[axis] < from; }),
               open.end());
    for (size_t a : open)
      if (BoxesMeet(Grown(boxes[a], kTouch), grown)) meet(std::min(a, i), std::max(a, i));
    open.push_back(i);
  }
}

// The tools round one tool (indices: the boxes, then the round tools), to tell whether a
// point of its faces stays in the cut solid.
struct ToolsNear {
  const Box& block;
  const std::vector<Box>& boxes;
  const std::vector<RoundTool>& rounds;
  const std::vector<Box>& round_boxes;

  // Whether `p` lies inside the block and outside every tool of `near` but `own`.
  bool Free(const Vec3& p, size_t own, const std::vector<size_t>& near) const {
    if (!Inside(p, block, kTouch)) return false;
    for (size_t j : near) {
      if (j == own) continue;
      const bool in = j < boxes.size() ? Inside(p, Grown(boxes[j], kTouch), 0)
                                       : Inside(p, Grown(round_boxes[j - boxes.size()], kTouch), 0) &&
                                             InsideRound(p, rounds[j - boxes.size()]);
      if (in) return false;
    }
    return true;
  }
};

// Whether the side of round tool `i` (an index of `o`) keeps a stretch in the cut solid,
// worked out circle by circle: at each height between the ends of the spans on parallel axes
// near it, the arcs of its circle that their circles (grown by the margin) cover, and a point
// of each arc left uncovered held against every tool near it. Dense rows of counterbores
// that overlap leave such arcs between them where no fixed sample of the side lands.
bool SideKept(size_t i, const std::vector<size_t>& near, const ToolsNear& o) {
  const double kTurn = 2 * std::acos(-1.0);
  const size_t nb = o.boxes.size();
  const RoundTool& tool = o.rounds[i - nb];
  const Vec3 d = Unit(tool.direction);
  const Vec3 other = std::fabs(d[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = Unit(Cross(d, other)), v = Cross(d, u);
  double block_lo = 0, block_hi = 0;
  AlongAxis(o.block, tool.point, d, &block_lo, &block_hi);
  // The spans of the parallel tools near it, seen along its axis: a disc of `radius` about
  // (du, dv) from `lo` to `hi`.
  struct Disc {
    double lo, hi, du, dv, radius;
  };
  std::vector<Disc> discs;
  for (size_t j : near) {
    if (j < nb || j == i) continue;
    const RoundTool& t = o.rounds[j - nb];
    const Vec3 dj = Unit(t.direction);
    if (Length(Cross(d, dj)) >= kSquare) continue;
    const Vec3 w = Subtract(t.point, tool.point);
    const double along = Dot(w, d), way = Dot(dj, d);
    const Vec3 across = Subtract(w, Scale(d, along));
    for (const RoundSpan& s : t.spans) {
      const double a = along + way * s.start, b = along + way * s.end;
      discs.push_back({std::min(a, b), std::max(a, b), Dot(across, u), Dot(across, v), s.radius});
    }
  }
  for (const RoundSpan& span : tool.spans) {
    if (span.taper) continue;
    const double lo = std::max(span.start, block_lo + kTouch), hi = std::min(span.end, block_hi - kTouch);
    if (hi <= lo) continue;
    std::vector<double> heights{lo, hi};
    for (const Disc& c : discs)
      for (double at : {c.lo, c.hi})
        if (at > lo && at < hi) heights.push_back(at);
    std::sort(heights.begin(), heights.end());
    for (size_t k = 0; k + 1 < heights.size(); ++k) {
      if (heights[k + 1] - heights[k] <= 0) continue;
      const double h = (heights[k] + heights[k + 1]) / 2;
      std::vector<std::pair<double, double>> arcs;
      bool whole = false;
      for (const Disc& c : discs) {
        if (h < c.lo - kTouch || h > c.hi + kTouch) continue;
        const double apart = std::hypot(c.du, c.dv), reach = c.radius + kTouch;
        if (apart + span.radius <= reach) {
          whole = true;
          break;
        }
        if (apart >= span.radius + reach || apart < kTouch) continue;
        const double half = std::acos(std::clamp(
            (apart * apart + span.radius * span.radius - reach * reach) / (2 * apart * span.radius), -1.0, 1.0));
        double from = std::fmod(std::atan2(c.dv, c.du) - half, kTurn);
        if (from < 0) from += kTurn;
        arcs.push_back({from, from + 2 * half});
      }
      if (whole) continue;
      // The arcs left uncovered, from the end of each run of covered arcs to the next.
      std::vector<std::pair<double, double>> gaps;
      if (arcs.empty()) {
        gaps.push_back({0, kTurn});
      } else {
        std::sort(arcs.begin(), arcs.end());
        // What the arcs past a whole turn cover again from its start.
        double again = 0;
        for (const auto& arc : arcs) again = std::max(again, arc.second - kTurn);
        double covered = arcs.front().second;
        for (size_t a = 1; a < arcs.size(); ++a) {
          const double from = std::max(covered, again);
          if (arcs[a].first > from) gaps.push_back({from, arcs[a].first});
          covered = std::max(covered, arcs[a].second);
        }
        if (covered < arcs.front().first + kTurn) gaps.push_back({covered, arcs.front().first + kTurn});
      }
      for (const auto& [g0, g1] : gaps) {
        if (g1 - g0 < 1e-9) continue;
        for (double f : {0.5, 0.25, 0.75}) {
          const double angle = g0 + f * (g1 - g0);
          const Vec3 p = Add(Add(tool.point, Scale(d, h)),
                             Add(Scale(u, span.radius * std::cos(angle)), Scale(v, span.radius * std::sin(angle))));
          if (o.Free(p, i, near)) return true;
        }
      }
    }
  }
  return false;
}

// Points of a box's faces (a grid of three by three on each) and of a round tool's faces
// (each span's side at seven places along it, four ways round, and each end's centre): where
// another tool covers one, another may stay in the material.
std::vector<Vec3> FacePoints(const Box& box) {
  std::vector<Vec3> points;
  for (int k = 0; k < 3; ++k) {
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    for (double c : {box.min[k], box.max[k]})
      for (double fu : {0.25, 0.5, 0.75})
        for (double fv : {0.25, 0.5, 0.75}) {
          Vec3 p;
          p[k] = c;
          p[u] = box.min[u] + fu * (box.max[u] - box.min[u]);
          p[v] = box.min[v] + fv * (box.max[v] - box.min[v]);
          points.push_back(p);
        }
  }
  return points;
}

std::vector<Vec3> FacePoints(const RoundTool& tool) {
  std::vector<Vec3> points;
  const Vec3 d = Unit(tool.direction);
  // Two directions square to the axis.
  const Vec3 other = std::fabs(d[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = Unit(Cross(d, other)), v = Cross(d, u);
  for (const RoundSpan& span : tool.spans) {
    if (!span.taper)
      for (int step = 1; step < 8; ++step) {
        const Vec3 at = Add(tool.point, Scale(d, span.start + (span.end - span.start) * step / 8));
        for (const Vec3& side : {u, v, Scale(u, -1), Scale(v, -1)})
          points.push_back(Add(at, Scale(side, span.radius)));
      }
    for (double at : {span.start, span.end}) points.push_back(Add(tool.point, Scale(d, at)));
  }
  return points;
}

}  // namespace

CutsInABlock JudgeCutsInABlock(const Box& block, const std::vector<Box>& boxes, const std::vector<RoundTool>& rounds,
                               const std::vector<int>* positions) {
  CutsInABlock judged;
  const Box reach = Grown(block, kTouch);
  // The spans that reach the block: a stepped cut's span wholly outside it (a counterbore
  // in the plate below) cuts nothing here and touches nothing of it.
  std::vector<AxisSpan> spans;
  std::vector<Box> round_boxes;
  std::vector<bool> reaches(rounds.size(), false);
  for (size_t t = 0; t < rounds.size(); ++t) {
    const RoundTool& tool = rounds[t];
    const Vec3 d = Unit(tool.direction);
    round_boxes.push_back(RoundToolBox(tool));
    for (const RoundSpan& span : tool.spans) {
      RoundTool one{tool.point, d, {span}};
      AxisSpan made{tool.point, d, span.start, span.end, span.radius, span.taper, RoundToolBox(one), static_cast<int>(t)};
      if (!BoxesMeet(made.box, reach)) continue;
      reaches[t] = true;
      spans.push_back(made);
    }
  }
  std::vector<Plane> planes;
  BoxPlanes(block, &planes);
  for (const Box& b : boxes) BoxPlanes(b, &planes);
  for (const AxisSpan& s : spans)
    for (double at : {s.start, s.end})
      planes.push_back({s.direction, Dot(Add(s.point, Scale(s.direction, at)), s.direction), s.box, s.tool});
  // Boxes that only touch the block.
  for (size_t i = 0; i < boxes.size() && !judged.tangent; ++i) judged.tangent = TouchWithoutSharing(boxes[i], block);
  // Tools, spans and faces that may touch, found by their boxes: spans first, then planes,
  // then the box tools.
  std::vector<Box> items;
  items.reserve(spans.size() + planes.size() + boxes.size());
  for (const AxisSpan& s : spans) items.push_back(s.box);
  for (const Plane& p : planes) items.push_back(p.face);
  items.insert(items.end(), boxes.begin(), boxes.end());
  const size_t first_plane = spans.size(), first_box = spans.size() + planes.size();
  ForEachMeetingPair(items, [&](size_t i, size_t j) {
    if (judged.tangent) return;
    if (i < first_plane && j < first_plane) {
      judged.tangent = SpansTouch(spans[i], spans[j], block);
    } else if (i < first_plane && j < first_box) {
      judged.tangent = SpanTouchesPlane(spans[i], planes[j - first_plane]);
    } else if (i >= first_box) {
      judged.tangent = TouchWithoutSharing(boxes[i - first_box], boxes[j - first_box]);
    }
  });
  // Every tool keeps a face in the cut solid, and no box cuts the block apart.
  for (const Box& b : boxes) {
    int through = 0;
    for (int k = 0; k < 3; ++k) through += b.min[k] <= block.min[k] + kTouch && b.max[k] >= block.max[k] - kTouch;
    if (through >= 2) judged.all_cut = false;
  }
  if (!judged.all_cut) return judged;
  // The tools whose boxes meet each tool's: only they can cover a point of its faces.
  std::vector<Box> tool_boxes = boxes;
  tool_boxes.insert(tool_boxes.end(), round_boxes.begin(), round_boxes.end());
  std::vector<std::vector<size_t>> near(tool_boxes.size());
  ForEachMeetingPair(tool_boxes, [&](size_t i, size_t j) {
    near[i].push_back(j);
    near[j].push_back(i);
  });
  const ToolsNear others{block, boxes, rounds, round_boxes};
  // The round tools that follow each other on one axis (the bodies of a stepped cut), and
  // whether any of each such run reaches the block.
  const size_t nb = boxes.size();
  std::vector<size_t> run(rounds.size());
  for (size_t t = 0; t < rounds.size(); ++t) run[t] = t;
  auto run_of = [&run](size_t t) {
    while (run[t] != t) t = run[t] = run[run[t]];
    return t;
  };
  for (size_t i = nb; i < tool_boxes.size(); ++i)
    for (size_t j : near[i])
      if (j > i && OnOneAxis(rounds[i - nb], rounds[j - nb])) run[run_of(i - nb)] = run_of(j - nb);
  std::vector<bool> run_reaches(rounds.size(), false);
  for (size_t t = 0; t < rounds.size(); ++t)
    if (reaches[t]) run_reaches[run_of(t)] = true;
  // With positions given, a round tool is judged for its position: the position keeps a face
  // where one of its tools does, and a tool whose position kept one already is not judged.
  const bool by_position = positions && positions->size() == rounds.size();
  std::map<int, bool> position_kept;
  if (by_position)
    for (int position : *positions) position_kept.emplace(position, false);
  for (size_t i = 0; i < tool_boxes.size() && judged.all_cut; ++i) {
    if (i >= nb && by_position) {
      bool& done = position_kept[(*positions)[i - nb]];
      if (done || !reaches[i - nb]) continue;
      const std::vector<Vec3> points = FacePoints(rounds[i - nb]);
      done = std::any_of(points.begin(), points.end(), [&](const Vec3& p) { return others.Free(p, i, near[i]); }) ||
             SideKept(i, near[i], others);
      continue;
    }
    if (i >= nb && !reaches[i - nb]) {
      // A body of a stepped cut that stays outside the block takes nothing here; it belongs
      // to a cut only beside bodies on its axis of which one reaches the block.
      judged.all_cut = run_reaches[run_of(i - nb)];
      continue;
    }
    const std::vector<Vec3> points = i < boxes.size() ? FacePoints(boxes[i]) : FacePoints(rounds[i - boxes.size()]);
    bool kept = std::any_of(points.begin(), points.end(),
                            [&](const Vec3& p) { return others.Free(p, i, near[i]); });
    if (!kept && i >= boxes.size()) kept = SideKept(i, near[i], others);
    judged.all_cut = kept;
  }
  for (const auto& [position, kept] : position_kept) judged.all_cut = judged.all_cut && kept;
  return judged;
}

std::vector<RoundIntoBox> RoundsOpeningIntoBoxes(const std::vector<Box>& boxes, const std::vector<RoundTool>& rounds) {
  std::vector<RoundIntoBox> found;
  for (size_t t = 0; t < rounds.size(); ++t) {
    const RoundTool& tool = rounds[t];
    const Vec3 d = Unit(tool.direction);
    int k = -1;
    for (int a = 0; a < 3; ++a)
      if (std::fabs(d[a]) > 1 - kSquare) k = a;
    if (k < 0) continue;  // a slanted hole: no box's side is along it
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    const double cu = tool.point[u], cv = tool.point[v];
    for (size_t s = 0; s < tool.spans.size(); ++s) {
      const RoundSpan& span = tool.spans[s];
      const double a0 = tool.point[k] + d[k] * span.start, a1 = tool.point[k] + d[k] * span.end;
      const double lo = std::min(a0, a1), hi = std::max(a0, a1), r = span.radius;
      for (size_t b = 0; b < boxes.size(); ++b) {
        const Box& box = boxes[b];
        const double from = std::max(lo, box.min[k]), to = std::min(hi, box.max[k]);
        if (to < from - kTouch) continue;  // steel between them along the axis
        const bool centre_in = cu > box.min[u] && cu < box.max[u] && cv > box.min[v] && cv < box.max[v];
        const double to_side =
            std::min({cu - box.min[u], box.max[u] - cu, cv - box.min[v], box.max[v] - cv});
        if (centre_in && to_side >= r - kTouch) continue;  // wholly in the box's outline
        bool box_in = true;  // the box wholly in the circle: a square hole through a seat's floor
        for (double pu : {box.min[u], box.max[u]})
          for (double pv : {box.min[v], box.max[v]}) box_in = box_in && std::hypot(pu - cu, pv - cv) <= r + kTouch;
        if (box_in) continue;
        const double du = std::max({box.min[u] - cu, 0.0, cu - box.max[u]});
        const double dv = std::max({box.min[v] - cv, 0.0, cv - box.max[v]});
        if (std::hypot(du, dv) > r + kTouch) continue;  // a wall between them across the axis
        bool relief = false;
        for (double pu : {box.min[u], box.max[u]})
          for (double pv : {box.min[v], box.max[v]}) relief = relief || (centre_in && std::hypot(pu - cu, pv - cv) < r);
        if (relief) continue;
        found.push_back({t, s, b, k, std::min(from, to), std::max(from, to)});
      }
    }
  }
  return found;
}

}  // namespace solid
