#include "solid/soundness.h"

#include <algorithm>
#include <cmath>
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

// Whether two spans of different tools touch without crossing: their surfaces at the distance
// of their axes, outside each other or one inside the other (cones: within their widest radii).
bool SpansTouch(const AxisSpan& a, const AxisSpan& b) {
  if (a.tool == b.tool || !BoxesMeet(Grown(a.box, kTouch), Grown(b.box, kTouch))) return false;
  const Vec3 w = Subtract(b.point, a.point);
  const Vec3 normal = Cross(a.direction, b.direction);
  const double sine = Length(normal);
  double distance = 0;
  if (sine < kSquare) {
    distance = Length(Subtract(w, Scale(a.direction, Dot(w, a.direction))));
    if (distance < kTouch) return false;  // on one axis: steps of one bore
    // Along the axis, the spans must overlap to touch.
    const double b0 = Dot(w, a.direction) + Dot(b.direction, a.direction) * b.start;
    const double b1 = Dot(w, a.direction) + Dot(b.direction, a.direction) * b.end;
    if (std::max(b0, b1) < a.start - kTouch || std::min(b0, b1) > a.end + kTouch) return false;
  } else {
    distance = std::fabs(Dot(w, normal)) / sine;
  }
  if (a.taper || b.taper) return distance < a.radius + b.radius + kTouch;
  return std::fabs(distance - (a.radius + b.radius)) < kTouch ||
         std::fabs(distance - std::fabs(a.radius - b.radius)) < kTouch;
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

CutsInABlock JudgeCutsInABlock(const Box& block, const std::vector<Box>& boxes, const std::vector<RoundTool>& rounds) {
  CutsInABlock judged;
  std::vector<Plane> planes;
  BoxPlanes(block, &planes);
  for (const Box& b : boxes) BoxPlanes(b, &planes);
  std::vector<AxisSpan> spans;
  std::vector<Box> round_boxes;
  for (size_t t = 0; t < rounds.size(); ++t) {
    const RoundTool& tool = rounds[t];
    const Vec3 d = Unit(tool.direction);
    round_boxes.push_back(RoundToolBox(tool));
    for (const RoundSpan& span : tool.spans) {
      RoundTool one{tool.point, d, {span}};
      spans.push_back(
          {tool.point, d, span.start, span.end, span.radius, span.taper, RoundToolBox(one), static_cast<int>(t)});
      for (double at : {span.start, span.end}) {
        Plane end{d, Dot(Add(tool.point, Scale(d, at)), d), RoundToolBox(one), static_cast<int>(t)};
        planes.push_back(end);
      }
    }
  }
  // Boxes that only touch the block or each other.
  for (size_t i = 0; i < boxes.size() && !judged.tangent; ++i) {
    judged.tangent = TouchWithoutSharing(boxes[i], block);
    for (size_t j = i + 1; j < boxes.size() && !judged.tangent; ++j)
      judged.tangent = TouchWithoutSharing(boxes[i], boxes[j]);
  }
  for (size_t i = 0; i < spans.size() && !judged.tangent; ++i) {
    for (const Plane& p : planes)
      if (SpanTouchesPlane(spans[i], p)) {
        judged.tangent = true;
        break;
      }
    for (size_t j = i + 1; j < spans.size() && !judged.tangent; ++j) judged.tangent = SpansTouch(spans[i], spans[j]);
  }
  // Every tool keeps a face in the cut solid, and no box cuts the block apart.
  for (const Box& b : boxes) {
    int through = 0;
    for (int k = 0; k < 3; ++k) through += b.min[k] <= block.min[k] + kTouch && b.max[k] >= block.max[k] - kTouch;
    if (through >= 2) judged.all_cut = false;
  }
  const size_t count = boxes.size() + rounds.size();
  for (size_t i = 0; i < count && judged.all_cut; ++i) {
    const std::vector<Vec3> points = i < boxes.size() ? FacePoints(boxes[i]) : FacePoints(rounds[i - boxes.size()]);
    bool kept = false;
    for (const Vec3& p : points) {
      if (!Inside(p, block, kTouch)) continue;
      bool free = true;
      for (size_t j = 0; j < count && free; ++j) {
        if (j == i) continue;
        free = j < boxes.size() ? !Inside(p, Grown(boxes[j], kTouch), 0)
                                : !Inside(p, Grown(round_boxes[j - boxes.size()], kTouch), 0) ||
                                      !InsideRound(p, rounds[j - boxes.size()]);
      }
      if (free) {
        kept = true;
        break;
      }
    }
    judged.all_cut = kept;
  }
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
