// The mesh each solid keeps for its pictures: meshed the first time the solid is drawn, at one
// fineness whatever the view or the scale, faces that are one another moved meshed once and the
// others given that mesh moved, plane faces by the mesher whose work grows with their wires'
// points alone.
#include "solid/picture_parts.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_DelabellaMeshAlgoFactory.hxx>
#include <BRepMesh_FaceDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_MeshAlgoFactory.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace pictures {
namespace {

// The fineness of the mesh every solid keeps for its pictures, the same whatever the view or
// the scale: a curve strays at most kMeshDeflection millimetres from its polygon, whose sides
// turn by at most kMeshAngle radians (a hole of any size has 16 sides at least).
constexpr double kMeshDeflection = 0.1;
constexpr double kMeshAngle = 0.4;

// How many holes a face may have before the faces of its solid that are not planes are meshed
// by the mesher whose work grows with the points of their wires alone (Delabella's, which
// planes always take, below): the modeller's usual mesher takes a time (and a memory) that
// grows with the square of a face's holes (a plate drilled at a hole's 2000 positions took
// minutes and gigabytes). The solids of the templates have a few dozen at most, and their
// curved faces keep the mesh they always had.
constexpr int kManyHoles = 100;

// The mesher for a solid's faces that are not planes: the one whose work grows with the holes
// of its faces when a face has more than kManyHoles of them, else the usual one.
IMeshTools_MeshAlgoType MesherFor(const TopoDS_Shape& shape) {
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    int wires = 0;
    for (TopExp_Explorer w(f.Current(), TopAbs_WIRE); w.More(); w.Next())
      if (++wires > kManyHoles + 1) return IMeshTools_MeshAlgoType_Delabella;
  }
  return IMeshTools_MeshAlgoType_DEFAULT;
}

// The mesher of each face: planes by Delabella's whatever their holes, the other faces by the
// mesher given. A plane's triangles lie in it whichever mesher joins its wires' points, so the
// picture is the same; but the usual mesher files every triangle's circumcircle in a grid of
// the face's cells, and a large plate face with a few holes has long thin triangles whose
// circles cover most of the grid, so its work grows with the square of the face's points
// (the most of a small mold's meshing), where Delabella's sweep grows with them alone.
class PlanesByDelabella : public IMeshTools_MeshAlgoFactory {
 public:
  explicit PlanesByDelabella(IMeshTools_MeshAlgoType others) {
    if (others == IMeshTools_MeshAlgoType_Delabella)
      others_ = planes_;
    else
      others_ = new BRepMesh_MeshAlgoFactory;
  }
  Handle(IMeshTools_MeshAlgo) GetAlgo(const GeomAbs_SurfaceType type, const IMeshTools_Parameters& parameters) const override {
    return (type == GeomAbs_Plane ? planes_ : others_)->GetAlgo(type, parameters);
  }

 private:
  Handle(IMeshTools_MeshAlgoFactory) planes_ = new BRepMesh_DelabellaMeshAlgoFactory;
  Handle(IMeshTools_MeshAlgoFactory) others_;
};

// The faces of a shape that have no mesh yet, each once (a face placed twice in it has one
// mesh), as a compound: null when there are none.
TopoDS_Compound FacesWithoutMesh(const TopoDS_Shape& shape) {
  TopoDS_Compound faces;
  BRep_Builder builder;
  std::set<const void*> seen;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    TopLoc_Location place;
    if (!BRep_Tool::Triangulation(TopoDS::Face(f.Current()), place).IsNull()) continue;
    if (!seen.insert(f.Current().TShape().get()).second) continue;
    if (faces.IsNull()) builder.MakeCompound(faces);
    builder.Add(faces, f.Current());
  }
  return faces;
}

// Whether no two of a face's wires can cross once divided into polygons, so that the mesher's
// check of every wire against every other (its healer's, whose work grows with the square of a
// face's holes: most of the meshing of a plate drilled for hundreds of pins) can find nothing:
// a plane bounded outside by lines and arcs of circles, each of its holes one whole circle.
// A circle's polygon lies in its disc and a line's on the line, so it is enough that the discs
// (of the holes and of the outline's arcs) keep kMeshDeflection or more apart from one another
// and from the lines, but where an arc and a line of the outline meet end to end: there the
// line must run on outside the arc's disc (the half of a plate's face that a section cut
// through a row of holes, its outline running round the halves of the holes). Two arcs of
// the outline that meet, or a curve of another kind, leave the check to the mesher.
bool WiresCannotCross(const TopoDS_Face& face) {
  if (BRepAdaptor_Surface(face, Standard_False).GetType() != GeomAbs_Plane) return false;
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  if (outer.IsNull()) return false;
  struct Disc {
    gp_Pnt centre;
    double radius;
    gp_Pnt ends[2];  // an arc's; those of a hole's whole circle are not taken
    bool arc;
  };
  std::vector<std::pair<gp_Pnt, gp_Pnt>> sides;
  std::vector<Disc> discs;
  for (TopExp_Explorer e(outer, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    const gp_Pnt a = curve.Value(curve.FirstParameter()), b = curve.Value(curve.LastParameter());
    if (curve.GetType() == GeomAbs_Line)
      sides.push_back({a, b});
    else if (curve.GetType() == GeomAbs_Circle)
      discs.push_back({curve.Circle().Location(), curve.Circle().Radius(), {a, b}, true});
    else
      return false;
  }
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    if (w.Current().IsSame(outer)) continue;
    TopExp_Explorer e(w.Current(), TopAbs_EDGE);
    if (!e.More()) return false;
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    e.Next();
    if (e.More() || curve.GetType() != GeomAbs_Circle ||
        std::fabs(curve.LastParameter() - curve.FirstParameter() - 2 * M_PI) > Precision::PConfusion())
      return false;
    discs.push_back({curve.Circle().Location(), curve.Circle().Radius(), {}, false});
  }
  const double gap = kMeshDeflection;
  // Where an arc's end is a line's end, within the edges' tolerance.
  const double joined = 1e-4;
  for (const Disc& d : discs)
    for (const auto& [a, b] : sides) {
      if (d.arc) {
        // A line that goes on from the arc's end: outside the disc, it meets the arc's polygon
        // there alone.
        const gp_Pnt* end = nullptr;
        const gp_Pnt* far = nullptr;
        for (const gp_Pnt& e : d.ends) {
          if (e.Distance(a) < joined) end = &a, far = &b;
          if (e.Distance(b) < joined) end = &b, far = &a;
        }
        if (end) {
          if (gp_Vec(*end, *far).Dot(gp_Vec(d.centre, *end)) < 0) return false;
          continue;
        }
      }
      const gp_Vec along(a, b), to(a, d.centre);
      const double t = along.SquareMagnitude() > 0 ? std::clamp(to.Dot(along) / along.SquareMagnitude(), 0.0, 1.0) : 0;
      if (gp_Pnt(a.XYZ() + t * along.XYZ()).Distance(d.centre) < d.radius + gap) return false;
    }
  // The discs by their least coordinate along the axis they spread most along, each held
  // against those that begin before it ends.
  if (discs.size() < 2) return true;
  Bnd_Box spread;
  for (const Disc& d : discs) spread.Add(d.centre);
  double x0, y0, z0, x1, y1, z1;
  spread.Get(x0, y0, z0, x1, y1, z1);
  const int axis = x1 - x0 >= y1 - y0 && x1 - x0 >= z1 - z0 ? 1 : y1 - y0 >= z1 - z0 ? 2 : 3;
  std::sort(discs.begin(), discs.end(), [axis](const Disc& a, const Disc& b) {
    return a.centre.Coord(axis) - a.radius < b.centre.Coord(axis) - b.radius;
  });
  for (size_t i = 0; i < discs.size(); ++i)
    for (size_t j = i + 1; j < discs.size(); ++j) {
      if (discs[j].centre.Coord(axis) - discs[j].radius >= discs[i].centre.Coord(axis) + discs[i].radius + gap) break;
      if (discs[i].centre.Distance(discs[j].centre) < discs[i].radius + discs[j].radius + gap) return false;
    }
  return true;
}

// Meshes the faces of `shape` that have no mesh yet, planes by Delabella's mesher and the other
// faces by `mesher`; with `faces_in_parallel`, side by side, unless the calling thread's step
// keeps every thread busy already (solid/threads.h); each face's mesh is its own, so the mesh
// is the same either way. The faces whose wires cannot cross are meshed after the others
// without the healer's check of their wires, taking the polygons of the edges they share; a
// plane left without a mesh is meshed again by the modeller's mesher as it stands.
void Mesh(const TopoDS_Shape& shape, IMeshTools_MeshAlgoType mesher, bool faces_in_parallel) {
  IMeshTools_Parameters parameters;
  parameters.Deflection = kMeshDeflection;
  parameters.Angle = kMeshAngle;
  parameters.Relative = Standard_False;
  parameters.InParallel = faces_in_parallel && ModellerMayShare();
  parameters.MeshAlgo = mesher;
  const TopoDS_Compound faces = FacesWithoutMesh(shape);
  if (faces.IsNull()) return;
  TopoDS_Compound checked, unchecked;
  BRep_Builder builder;
  builder.MakeCompound(checked);
  builder.MakeCompound(unchecked);
  int counts[2] = {0, 0};  // checked, unchecked
  for (TopExp_Explorer f(faces, TopAbs_FACE); f.More(); f.Next()) {
    const bool cannot_cross = WiresCannotCross(TopoDS::Face(f.Current()));
    builder.Add(cannot_cross ? unchecked : checked, f.Current());
    ++counts[cannot_cross ? 1 : 0];
  }
  for (const bool check : {true, false}) {
    if (counts[check ? 0 : 1] == 0) continue;
    Handle(BRepMesh_Context) context = new BRepMesh_Context(mesher);
    context->SetFaceDiscret(new BRepMesh_FaceDiscret(new PlanesByDelabella(mesher)));
    if (!check) context->SetModelHealer(Handle(IMeshTools_ModelAlgo)());
    BRepMesh_IncrementalMesh meshing;
    meshing.SetShape(check ? checked : unchecked);
    meshing.ChangeParameters() = parameters;
    meshing.Perform(context);
  }
  const TopoDS_Compound left = FacesWithoutMesh(faces);
  if (left.IsNull()) return;
  TopoDS_Compound planes;
  builder.MakeCompound(planes);
  bool plane_left = false;
  for (TopExp_Explorer f(left, TopAbs_FACE); f.More(); f.Next())
    if (BRepAdaptor_Surface(TopoDS::Face(f.Current()), Standard_False).GetType() == GeomAbs_Plane) {
      builder.Add(planes, f.Current());
      plane_left = true;
    }
  if (plane_left) BRepMesh_IncrementalMesh(planes, parameters);
}

// Faces that are one another moved (the walls, floors and counterbores of a plate's holes of
// one size, hundreds of them in each of a mold's plates) are meshed once: each of them costs
// the mesher its set-up, whatever its size. The mesher's mesh of the first is given, moved, to
// the others with the polygons of their edges, and the neighbouring faces' meshes then take
// those edges as the mesher takes an edge it has divided already.
//
// A face's mesh follows from its surface, its edges' polygons and the mesher; an edge's polygon
// from its curve, its vertices and the surfaces of the faces it bounds (the mesher divides a
// segment again where the middle of its stretch on a surface strays from the segment). So faces
// are taken as equal only where nothing else comes in: planes, cylinders and cones bounded by
// lines and circles, whose faces beyond their edges are of those kinds too (the middle of a
// segment's stretch on any of them strays from the segment no more than the curve's middle
// does), meshed by the same mesher, and the same to kKeyStep from a vertex of each: the
// surface's axes and size, each edge's curve, ends, stretch on the surface, orientation and
// tolerances, in the same order.
constexpr double kKeyStep = 1e-7;

// A face up to a move, in whole multiples of kKeyStep; empty when the face is not of the kind
// taken (or has a number too large to be one).
using MovedFaceKey = std::vector<std::int64_t>;

// What a shape's faces are, for their keys: its faces, the kind of each face's surface, the
// faces each edge bounds.
struct FacesOf {
  TopTools_IndexedMapOfShape faces;
  std::vector<GeomAbs_SurfaceType> kinds;
  TopTools_IndexedDataMapOfShapeListOfShape faces_of_edge;
  explicit FacesOf(const TopoDS_Shape& shape) {
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    kinds.resize(static_cast<size_t>(faces.Extent()));
    for (int i = 1; i <= faces.Extent(); ++i)
      kinds[static_cast<size_t>(i - 1)] = BRepAdaptor_Surface(TopoDS::Face(faces(i)), Standard_False).GetType();
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, faces_of_edge);
  }
};

bool KindTaken(GeomAbs_SurfaceType kind) {
  return kind == GeomAbs_Plane || kind == GeomAbs_Cylinder || kind == GeomAbs_Cone;
}

class KeyWriter {
 public:
  explicit KeyWriter(const gp_XYZ& anchor) : anchor_(anchor) {}
  void Number(double x) {
    if (!(std::fabs(x) < 1e9)) {
      fits_ = false;
      return;
    }
    key_.push_back(std::llround(x / kKeyStep));
  }
  void Whole(std::int64_t n) { key_.push_back(n); }
  void Direction(const gp_Dir& d) {
    for (int k = 1; k <= 3; ++k) Number(d.Coord(k));
  }
  void Point(const gp_Pnt& p) {
    for (int k = 1; k <= 3; ++k) Number(p.Coord(k) - anchor_.Coord(k));
  }
  void Axes(const gp_Ax3& axes) {
    Point(axes.Location());
    Direction(axes.Direction());
    Direction(axes.XDirection());
    Whole(axes.Direct() ? 1 : 0);
  }
  void Axes(const gp_Ax2& axes) {
    Point(axes.Location());
    Direction(axes.Direction());
    Direction(axes.XDirection());
  }
  MovedFaceKey Take() { return fits_ ? std::move(key_) : MovedFaceKey(); }

 private:
  gp_XYZ anchor_;
  MovedFaceKey key_;
  bool fits_ = true;
};

// The key of the i-th face of `of` (1 on), meshed by `mesher`, and the vertex it is taken from.
MovedFaceKey KeyOf(const FacesOf& of, int i, IMeshTools_MeshAlgoType mesher, gp_XYZ* anchor) {
  const TopoDS_Face& face = TopoDS::Face(of.faces(i));
  const GeomAbs_SurfaceType kind = of.kinds[static_cast<size_t>(i - 1)];
  if (!KindTaken(kind)) return {};
  TopExp_Explorer first(face, TopAbs_VERTEX);
  if (!first.More()) return {};
  *anchor = BRep_Tool::Pnt(TopoDS::Vertex(first.Current())).XYZ();
  KeyWriter key(*anchor);
  key.Whole(static_cast<std::int64_t>(mesher));
  key.Whole(static_cast<std::int64_t>(kind));
  key.Whole(static_cast<std::int64_t>(face.Orientation()));
  key.Whole(BRep_Tool::NaturalRestriction(face) ? 1 : 0);
  key.Number(BRep_Tool::Tolerance(face));
  const BRepAdaptor_Surface surface(face, Standard_False);
  switch (kind) {
    case GeomAbs_Plane: key.Axes(surface.Plane().Position()); break;
    case GeomAbs_Cylinder:
      key.Axes(surface.Cylinder().Position());
      key.Number(surface.Cylinder().Radius());
      break;
    default:
      key.Axes(surface.Cone().Position());
      key.Number(surface.Cone().RefRadius());
      key.Number(surface.Cone().SemiAngle());
      break;
  }
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    key.Whole(-1 - static_cast<std::int64_t>(w.Current().Orientation()));  // where a wire begins
    for (TopExp_Explorer e(w.Current(), TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      const bool degenerated = BRep_Tool::Degenerated(edge), seam = BRep_Tool::IsClosed(edge, face);
      key.Whole(static_cast<std::int64_t>(edge.Orientation()));
      key.Whole((degenerated ? 1 : 0) + (seam ? 2 : 0) + (BRep_Tool::SameParameter(edge) ? 4 : 0) +
                (BRep_Tool::SameRange(edge) ? 8 : 0));
      key.Number(BRep_Tool::Tolerance(edge));
      TopoDS_Vertex v0, v1;
      TopExp::Vertices(edge, v0, v1);
      for (const TopoDS_Vertex& v : {v0, v1}) {
        if (v.IsNull()) return {};
        key.Point(BRep_Tool::Pnt(v));
        key.Number(BRep_Tool::Tolerance(v));
      }
      double t0 = 0, t1 = 0;
      if (!degenerated) {
        for (TopTools_ListIteratorOfListOfShape n(of.faces_of_edge.FindFromKey(edge)); n.More(); n.Next())
          if (!KindTaken(of.kinds[static_cast<size_t>(of.faces.FindIndex(n.Value()) - 1)])) return {};
        const BRepAdaptor_Curve curve(edge);
        t0 = curve.FirstParameter();
        t1 = curve.LastParameter();
        key.Whole(static_cast<std::int64_t>(curve.GetType()));
        if (curve.GetType() == GeomAbs_Line) {
          key.Point(curve.Line().Location());
          key.Direction(curve.Line().Direction());
        } else if (curve.GetType() == GeomAbs_Circle) {
          key.Axes(curve.Circle().Position());
          key.Number(curve.Circle().Radius());
        } else {
          return {};
        }
        key.Number(t0);
        key.Number(t1);
      }
      // The edge's stretch on the surface, both of a seam's.
      for (const TopAbs_Orientation side : {TopAbs_FORWARD, TopAbs_REVERSED}) {
        if (side == TopAbs_REVERSED && !seam) break;
        double s0 = 0, s1 = 0;
        const Handle(Geom2d_Curve) on = BRep_Tool::CurveOnSurface(TopoDS::Edge(edge.Oriented(side)), face, s0, s1);
        if (on.IsNull()) return {};
        key.Whole(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(on->DynamicType().get())));
        for (const double s : {s0, (s0 + s1) / 2, s1}) {
          const gp_Pnt2d uv = on->Value(s);
          key.Number(uv.X());
          key.Number(uv.Y());
        }
        key.Number(s0);
        key.Number(s1);
      }
    }
  }
  return key.Take();
}

// A face's mesh taken to be given to its equals: the triangulation, where the face stands, the
// vertex its key was taken from, and the polygon of each of its edges on the triangulation in
// the order of the key (of a seam, each side's).
struct MeshToMove {
  Handle(Poly_Triangulation) mesh;
  TopLoc_Location place;
  gp_XYZ anchor;
  std::vector<std::array<Handle(Poly_PolygonOnTriangulation), 2>> polygons;
};

// The mesh of `face`, meshed, as MeshToMove; false when the mesher left it without one or
// without an edge's polygon.
bool TakeMesh(const TopoDS_Face& face, const gp_XYZ& anchor, MeshToMove* taken) {
  taken->mesh = BRep_Tool::Triangulation(face, taken->place);
  if (taken->mesh.IsNull() || taken->mesh->NbTriangles() == 0) return false;
  taken->anchor = anchor;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    std::array<Handle(Poly_PolygonOnTriangulation), 2> sides;
    sides[0] = BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), taken->mesh, taken->place);
    if (BRep_Tool::IsClosed(edge, face))
      sides[1] =
          BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edge.Oriented(TopAbs_REVERSED)), taken->mesh, taken->place);
    if (sides[0].IsNull()) return false;
    taken->polygons.push_back(sides);
  }
  return true;
}

Handle(Poly_PolygonOnTriangulation) CopyOf(const Handle(Poly_PolygonOnTriangulation)& polygon) {
  if (polygon.IsNull()) return polygon;
  Handle(Poly_PolygonOnTriangulation) copy = polygon->HasParameters()
                                                 ? new Poly_PolygonOnTriangulation(polygon->Nodes(), polygon->Parameters()->Array1())
                                                 : new Poly_PolygonOnTriangulation(polygon->Nodes());
  copy->Deflection(polygon->Deflection());
  return copy;
}

// Gives `face` (equal to the face `from` was taken of, its key's vertex at `anchor`) that mesh,
// moved: the triangles, and the polygons of its edges, which the neighbouring faces' meshes take.
void GiveMesh(const MeshToMove& from, const TopoDS_Face& face, const gp_XYZ& anchor) {
  gp_Trsf move;
  move.SetTranslation(gp_Vec(anchor - from.anchor));
  const gp_Trsf nodes_move = face.Location().Transformation().Inverted() * move * from.place.Transformation();
  Handle(Poly_Triangulation) mesh = new Poly_Triangulation(from.mesh);
  mesh->Deflection(from.mesh->Deflection());
  mesh->Parameters(from.mesh->Parameters());
  mesh->SetMeshPurpose(from.mesh->MeshPurpose());
  for (int i = 1; i <= mesh->NbNodes(); ++i) mesh->SetNode(i, mesh->Node(i).Transformed(nodes_move));
  if (mesh->HasNormals())
    for (int i = 1; i <= mesh->NbNodes(); ++i) mesh->SetNormal(i, mesh->Normal(i).Transformed(nodes_move));
  BRep_Builder builder;
  builder.UpdateFace(face, mesh);
  size_t k = 0;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More() && k < from.polygons.size(); e.Next(), ++k) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    const auto& sides = from.polygons[k];
    if (sides[1].IsNull())
      builder.UpdateEdge(edge, CopyOf(sides[0]), mesh, face.Location());
    else
      builder.UpdateEdge(edge, CopyOf(sides[0]), CopyOf(sides[1]), mesh, face.Location());
  }
}

// Meshes the first of each set of equal faces of the shapes that have no mesh yet (the shapes'
// own meshers, the shapes side by side) and gives the others its mesh moved; returns how many
// faces took one so. The faces left are the shapes' meshing's.
size_t MeshEqualFacesOnce(const std::vector<TopoDS_Shape>& shapes, const std::vector<IMeshTools_MeshAlgoType>& meshers) {
  struct Candidate {
    size_t shape;
    TopoDS_Face face;
    MovedFaceKey key;
    gp_XYZ anchor;
  };
  std::vector<std::vector<Candidate>> found(shapes.size());
  ForEachInParallel(shapes.size(), [&](size_t s) {
    try {
      const FacesOf of(shapes[s]);
      for (int i = 1; i <= of.faces.Extent(); ++i) {
        const TopoDS_Face& face = TopoDS::Face(of.faces(i));
        TopLoc_Location place;
        if (!BRep_Tool::Triangulation(face, place).IsNull()) continue;
        gp_XYZ anchor;
        MovedFaceKey key = KeyOf(of, i, meshers[s], &anchor);
        if (!key.empty()) found[s].push_back({s, face, std::move(key), anchor});
      }
    } catch (const Standard_Failure&) {
      found[s].clear();  // meshed face by face
    }
  });
  // The sets, in the shapes' order and the faces' order in them (a face placed twice once).
  std::map<MovedFaceKey, std::vector<const Candidate*>> alike;
  std::set<const void*> seen;
  for (const std::vector<Candidate>& candidates : found)
    for (const Candidate& c : candidates)
      if (seen.insert(c.face.TShape().get()).second) alike[c.key].push_back(&c);
  // The first of each set of two or more, meshed shape by shape.
  std::vector<std::vector<const Candidate*>> firsts(shapes.size());
  for (const auto& [key, set] : alike)
    if (set.size() > 1) firsts[set.front()->shape].push_back(set.front());
  std::vector<size_t> meshing;
  for (size_t s = 0; s < shapes.size(); ++s)
    if (!firsts[s].empty()) meshing.push_back(s);
  const bool faces_in_parallel = meshing.size() < WorkerThreads();
  ForEachInParallel(meshing.size(), [&](size_t m) {
    const size_t s = meshing[m];
    TopoDS_Compound faces;
    BRep_Builder builder;
    builder.MakeCompound(faces);
    for (const Candidate* c : firsts[s]) builder.Add(faces, c->face);
    try {
      Mesh(faces, meshers[s], faces_in_parallel);
    } catch (const Standard_Failure&) {
      // Faces left without a mesh are the shape's meshing's, with their equals.
    }
  });
  // Each first's mesh, taken before any other face is written to.
  std::vector<const std::vector<const Candidate*>*> sets;
  for (const auto& [key, set] : alike)
    if (set.size() > 1) sets.push_back(&set);
  std::vector<MeshToMove> meshes(sets.size());
  std::vector<bool> taken(sets.size(), false);
  ForEachInParallel(sets.size(), [&](size_t i) {
    try {
      taken[i] = TakeMesh(sets[i]->front()->face, sets[i]->front()->anchor, &meshes[i]);
    } catch (const Standard_Failure&) {
      taken[i] = false;
    }
  });
  // Given shape by shape, so that no two threads write to one shape's edges.
  std::vector<std::vector<std::pair<const Candidate*, const MeshToMove*>>> to_give(shapes.size());
  for (size_t i = 0; i < sets.size(); ++i)
    if (taken[i])
      for (size_t m = 1; m < sets[i]->size(); ++m) to_give[(*sets[i])[m]->shape].push_back({(*sets[i])[m], &meshes[i]});
  std::atomic<size_t> given{0};
  ForEachInParallel(shapes.size(), [&](size_t s) {
    for (const auto& [c, mesh] : to_give[s]) {
      try {
        GiveMesh(*mesh, c->face, c->anchor);
        ++given;
      } catch (const Standard_Failure&) {
        // A face its mesh was not all given to (an edge's polygon missing) is left without one,
        // for the mesher.
        BRep_Builder().UpdateFace(c->face, Handle(Poly_Triangulation)());
      }
    }
  });
  return given;
}

}  // namespace

// Meshes the faces of the shapes that have no mesh yet, side by side, no two shapes sharing a
// face (so that no two threads write to one solid): faces equal to one another meshed once
// (MeshEqualFacesOnce), then the faces left without a mesh, together (a solid meshed already
// costs nothing more). Fewer shapes than threads (a stack of one plate drawn many times, a plate
// alone, whose faces with many holes are the most of the meshing) have their faces meshed side
// by side. Returns how many faces took the mesh of an equal face.
size_t MeshShapes(const std::vector<TopoDS_Shape>& shapes) {
  std::vector<IMeshTools_MeshAlgoType> meshers(shapes.size());
  ForEachInParallel(shapes.size(), [&](size_t i) { meshers[i] = MesherFor(shapes[i]); });
  const size_t given = MeshEqualFacesOnce(shapes, meshers);
  const bool faces_in_parallel = shapes.size() < WorkerThreads();
  ForEachInParallel(shapes.size(), [&](size_t i) {
    try {
      const TopoDS_Compound left = FacesWithoutMesh(shapes[i]);
      if (!left.IsNull()) Mesh(left, meshers[i], faces_in_parallel);
    } catch (const Standard_Failure&) {
      // A face the mesher cannot mesh is left out of the picture.
    }
  });
  return given;
}

// Each solid of the items once (solids placed more than once share their own shape).
size_t MeshOnce(const std::vector<PictureItem>& items) {
  std::vector<TopoDS_Shape> shapes;
  std::set<const void*> seen;
  for (const PictureItem& item : items) {
    const TopoDS_Shape& shape = occt::Unwrap(item.shape);
    if (!shape.IsNull() && seen.insert(shape.TShape().get()).second) shapes.push_back(shape.Located(TopLoc_Location()));
  }
  return MeshShapes(shapes);
}

}  // namespace pictures

SolidMesh PictureMesh(const Shape& shape) {
  occt::RouteMessages();
  SolidMesh described;
  if (shape.IsNull()) return described;
  described.faces_moved = static_cast<int>(pictures::MeshOnce({{"", {}, shape, Frame()}}));
  const TopoDS_Shape own = occt::Unwrap(shape).Located(TopLoc_Location());
  for (TopExp_Explorer f(own, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    FaceMesh& m = described.faces.emplace_back();
    TopLoc_Location place;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
    if (mesh.IsNull()) continue;
    const gp_Trsf& to_solid = place.Transformation();
    m.triangles = mesh->NbTriangles();
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
      int n[3];
      mesh->Triangle(t).Get(n[0], n[1], n[2]);
      const gp_Pnt a = mesh->Node(n[0]), b = mesh->Node(n[1]), c = mesh->Node(n[2]);
      m.area += gp_Vec(a, b).Crossed(gp_Vec(a, c)).Magnitude() / 2;
    }
    if (mesh->HasUVNodes()) {
      const BRepAdaptor_Surface surface(face, Standard_False);
      for (int i = 1; i <= mesh->NbNodes(); ++i) {
        const gp_Pnt2d uv = mesh->UVNode(i);
        m.stray = std::max(m.stray, surface.Value(uv.X(), uv.Y()).Distance(mesh->Node(i).Transformed(to_solid)));
      }
    }
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      std::vector<Vec3>& points = m.edges.emplace_back();
      const Handle(Poly_PolygonOnTriangulation)& polygon =
          BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(e.Current()), mesh, place);
      if (polygon.IsNull()) continue;
      for (int i = 1; i <= polygon->NbNodes(); ++i)
        points.push_back(occt::ToVec3(mesh->Node(polygon->Node(i)).Transformed(to_solid).XYZ()));
    }
  }
  return described;
}

Shape MeshedByTheMesherAlone(const Shape& shape) {
  occt::RouteMessages();
  if (shape.IsNull()) return shape;
  BRepBuilderAPI_Copy copy(occt::Unwrap(shape), Standard_True, Standard_False);
  const TopoDS_Shape copied = copy.Shape();
  pictures::Mesh(copied, pictures::MesherFor(copied), false);
  return occt::Wrap(copied);
}

}  // namespace solid
