// What can be asked of solids: volume, centroid, boxes, shared volume, distance.
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

#include "solid/occt.h"
#include "solid/part.h"

namespace solid {
namespace {

// Why two placed solids cannot be measured, or "".
std::string Unmeasurable(const Placed& a, const Placed& b) {
  if (a.shape.IsNull() || b.shape.IsNull()) return "a solid is missing";
  if (!a.frame.IsRigid(1e-6) || !b.frame.IsRigid(1e-6)) return "a placement is not rigid";
  return "";
}

}  // namespace

// Boxes that only touch count as meeting: with a.max 5 and b.min 5 the test 5 < 5 fails, so no
// axis separates them. An empty box meets nothing, whatever its corners hold.
bool BoxesMeet(const Box& a, const Box& b) {
  if (a.empty || b.empty) return false;
  for (int k = 0; k < 3; ++k)
    if (a.max[k] < b.min[k] || b.max[k] < a.min[k]) return false;
  return true;
}

// An empty box adds nothing to the union; its corners are kept out of the min and max, where they
// could stretch the result.
Box Union(const Box& a, const Box& b) {
  if (a.empty) return b;
  if (b.empty) return a;
  Box u = a;
  for (int k = 0; k < 3; ++k) {
    u.min[k] = std::min(a.min[k], b.min[k]);
    u.max[k] = std::max(a.max[k], b.max[k]);
  }
  return u;
}

// Gives one answer per point, in the order of `points`. A null shape answers false for each of
// them.
std::vector<bool> PointsInMaterial(const Shape& shape, const std::vector<Vec3>& points) {
  occt::RouteMessages();
  std::vector<bool> in(points.size(), false);
  if (shape.IsNull() || points.empty()) return in;
  BRepClass3d_SolidClassifier classifier(occt::Unwrap(shape));
  for (size_t i = 0; i < points.size(); ++i) {
    // A point within 1e-7 of the boundary is classified as ON, and the next line counts that as
    // material, so points on the skin are inside.
    classifier.Perform(gp_Pnt(points[i][0], points[i][1], points[i][2]), 1e-7);
    in[i] = classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON;
  }
  return in;
}

// Lists the faces in the explorer's order. A face that is neither plane, cylinder nor cone still
// gets an entry, with its fields left at their defaults, so positions in the list match that
// order.
std::vector<SurfaceFace> SurfaceFacesOf(const Shape& shape) {
  occt::RouteMessages();
  std::vector<SurfaceFace> faces;
  if (shape.IsNull()) return faces;
  for (TopExp_Explorer e(occt::Unwrap(shape), TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    const BRepAdaptor_Surface surface(face);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // These are the bounds of the trimmed face, not of the surface beneath it, which for a
    // cylinder or cone has no end along v.
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    SurfaceFace f;
    if (surface.GetType() == GeomAbs_Plane) {
      const gp_Ax3 at = surface.Plane().Position();
      f.kind = SurfaceFace::Kind::Plane;
      f.point = occt::ToVec3(at.Location().XYZ());
      f.axis = occt::ToVec3(at.Direction().XYZ());
    } else if (surface.GetType() == GeomAbs_Cylinder) {
      const gp_Cylinder c = surface.Cylinder();
      f.kind = SurfaceFace::Kind::Cylinder;
      f.point = occt::ToVec3(c.Location().XYZ());
      f.axis = occt::ToVec3(c.Axis().Direction().XYZ());
      f.radius = c.Radius();
      // On a cylinder u is the angle in radians and v the length along the axis from `point`, so a
      // half-round face has a turn of about 3.14, and `from` and `to` are signed heights.
      f.turn = u1 - u0, f.from = v0, f.to = v1;
    } else if (surface.GetType() == GeomAbs_Cone) {
      const gp_Cone c = surface.Cone();
      f.kind = SurfaceFace::Kind::Cone;
      f.point = occt::ToVec3(c.Location().XYZ());
      f.axis = occt::ToVec3(c.Axis().Direction().XYZ());
      // This is the radius in the plane through `point`, not that of either rim; at height h along
      // the axis the cone's radius is radius + h * tan(half_angle).
      f.radius = c.RefRadius();
      f.half_angle = c.SemiAngle();
      // Along the cone's lines from its reference circle, as far along its axis.
      f.turn = u1 - u0, f.from = v0 * std::cos(f.half_angle), f.to = v1 * std::cos(f.half_angle);
    }
    faces.push_back(f);
  }
  return faces;
}

double Volume(const Shape& shape) {
  occt::RouteMessages();
  // A negative stored volume means that none is known, so zero counts as an answer. A volume
  // measured below is returned without being stored.
  if (!shape.IsNull() && shape.impl()->volume >= 0) return shape.impl()->volume;
  return occt::VolumeOf(occt::Unwrap(shape));
}

// Measured on first use and kept in the shape's shared state, with `centroid_mutex` guarding both
// the value and its flag.
Vec3 Centroid(const Shape& shape) {
  occt::RouteMessages();
  if (shape.IsNull()) return {0, 0, 0};
  const Shape::Impl& solid = *shape.impl();
  {
    std::lock_guard<std::mutex> lock(solid.centroid_mutex);
    if (solid.centroid_known) return solid.centroid;
  }
  // The lock is not held while measuring, so other callers are not kept waiting. Two threads may
  // both measure the same solid; each then stores its result under the lock.
  GProp_GProps props;
  BRepGProp::VolumeProperties(occt::Unwrap(shape), props);
  // Without a positive volume there is no meaningful centre, so the origin stands in for it.
  const Vec3 centre = props.Mass() <= 0 ? Vec3{0, 0, 0} : occt::ToVec3(props.CentreOfMass().XYZ());
  std::lock_guard<std::mutex> lock(solid.centroid_mutex);
  solid.centroid = centre;
  solid.centroid_known = true;
  return centre;
}

int SolidCount(const Shape& shape) { return occt::SolidsIn(occt::Unwrap(shape)); }

std::vector<double> FaceAreas(const Shape& shape) {
  occt::RouteMessages();
  std::vector<double> areas;
  if (shape.IsNull()) return areas;
  for (TopExp_Explorer f(occt::Unwrap(shape), TopAbs_FACE); f.More(); f.Next()) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(f.Current(), props);
    areas.push_back(props.Mass());
  }
  // Sorting makes the list independent of the order of the faces, so an index here does not
  // identify a face.
  std::sort(areas.begin(), areas.end());
  return areas;
}

Box BoundingBox(const Shape& shape) {
  occt::RouteMessages();
  return occt::BoxOf(occt::Unwrap(shape), true);
}

Box BoundingBox(const Shape& shape, const Frame& placement) {
  occt::RouteMessages();
  if (!placement.IsRigid(1e-6)) return Box();
  return occt::BoxOf(occt::Located(occt::Unwrap(shape), placement), true);
}

// Tells whether the solid is a block along the coordinate axes, by comparing its volume with that
// of its bounding box. `box` is written even when the answer is false.
bool IsBlock(const Shape& solid, Box* box) {
  occt::RouteMessages();
  const TopoDS_Shape& shape = occt::Unwrap(solid);
  *box = shape.IsNull() ? Box() : occt::BoxOf(shape, true);
  if (box->empty || occt::SolidsIn(shape) != 1) return false;
  // Plane faces only, before the volume is measured: a solid with a round face is turned away
  // at once. (A block's side may come in several faces, as a plate built face by face has them.)
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next())
    if (BRepAdaptor_Surface(TopoDS::Face(f.Current()), Standard_False).GetType() != GeomAbs_Plane) return false;
  double filled = 1;
  for (int k = 0; k < 3; ++k) filled *= box->max[k] - box->min[k];
  // For a 10 x 20 x 5 box `filled` is 1000 and the volume may differ by 1e-6. A notched or tilted
  // block fills less of its box and fails.
  return filled > 0 && std::fabs(Volume(solid) - filled) <= 1e-9 * filled;
}

Overlap CommonVolume(const Placed& a, const Placed& b) {
  occt::RouteMessages();
  Overlap overlap;
  overlap.failure = Unmeasurable(a, b);
  if (!overlap.failure.empty()) return overlap;
  const TopoDS_Shape sa = occt::Located(occt::Unwrap(a.shape), a.frame);
  const TopoDS_Shape sb = occt::Located(occt::Unwrap(b.shape), b.frame);
  // The cheap box test spares far-apart pairs the boolean operation. Touching boxes pass it, so
  // `boxes_meet` can be true while the shared volume is zero.
  overlap.boxes_meet = BoxesMeet(occt::BoxOf(sa, false), occt::BoxOf(sb, false));
  if (!overlap.boxes_meet) return overlap;
  try {
    BRepAlgoAPI_Common common;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(sa);
    tools.Append(sb);
    common.SetArguments(arguments);
    common.SetTools(tools);
    // One operation runs on one thread: the shared volume is mostly asked of small solids (a
    // pin and the piece of a plate around it), or of many pairs at once, each on a thread of
    // its own, where the modeller's own threads only wait for each other.
    // Other measures may read the same solids at the same time: the arguments stay as they are.
    common.SetNonDestructive(Standard_True);
    common.Build();
    if (common.HasErrors()) {
      overlap.failure = occt::BooleanReport(common);
      return overlap;
    }
    const TopoDS_Shape shared = common.Shape();
    // A measured volume below zero is raised to zero, and `where` is set only when some material
    // is shared.
    overlap.volume = std::max(0.0, occt::VolumeOf(shared));
    if (overlap.volume > 0) overlap.where = occt::BoxOf(shared, true);
  } catch (const Standard_Failure& e) {
    overlap.failure = occt::FailureText(e);
  }
  return overlap;
}

Distance DistanceBetween(const Placed& a, const Placed& b) {
  occt::RouteMessages();
  Distance d;
  d.failure = Unmeasurable(a, b);
  if (!d.failure.empty()) return d;
  try {
    BRepExtrema_DistShapeShape measure(occt::Located(occt::Unwrap(a.shape), a.frame),
                                       occt::Located(occt::Unwrap(b.shape), b.frame));
    if (!measure.IsDone()) {
      d.failure = "the distance cannot be measured";
      return d;
    }
    // When one solid lies inside the other the distance is zero, not the gap between their
    // surfaces.
    d.distance = measure.InnerSolution() ? 0.0 : measure.Value();
  } catch (const Standard_Failure& e) {
    d.failure = occt::FailureText(e);
  }
  return d;
}

Shape MakeBox(const Box& box) {
  occt::RouteMessages();
  // The comparison is written as a negated >= so that a NaN side is refused too; the finite check
  // turns away infinite ones.
  for (int k = 0; k < 3; ++k)
    if (box.empty || !(box.max[k] - box.min[k] >= kMinLength) || !std::isfinite(box.max[k] - box.min[k]))
      return Shape();
  return occt::Wrap(occt::BoxSolid(box.min, box.max));
}

Shape MakeCylinder(const Vec3& base, const Vec3& axis, double diameter, double length) {
  occt::RouteMessages();
  const Vec3 unit = Unit(axis);
  // A zero length here means that the axis gives no direction to build along.
  if (Length(unit) == 0 || !(diameter >= kMinLength) || !(length >= kMinLength) || !std::isfinite(diameter) ||
      !std::isfinite(length))
    return Shape();
  return occt::Wrap(occt::CylinderSolid(base, unit, diameter / 2, length));
}

Shape Moved(const Shape& shape, const Frame& placement) {
  if (shape.IsNull() || !placement.IsRigid(1e-6)) return Shape();
  return occt::Wrap(occt::Located(occt::Unwrap(shape), placement));
}

}  // namespace solid
