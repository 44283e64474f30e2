// The solid of a block cut by holes square to its faces and plain pockets, face by face
// (faced_plate.h).
#include "solid/faced_plate.h"

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GProp_GProps.hxx>
#include <GeomAbs_Shape.hxx>
#include <IntTools_Context.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <NCollection_DataMap.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "solid/groups_that_meet.h"
#include "solid/occt.h"
#include "solid/part.h"

namespace solid {
namespace {

std::atomic<FacedFault> faced_fault{FacedFault::None};

// The shell with the fault the tests ask for put into its faces (SetFacedFault).
TopoDS_Shell WithFault(const TopoDS_Shell& shell, FacedFault fault) {
  const bool round = fault == FacedFault::ReversedRound || fault == FacedFault::LeftOutRound ||
                     fault == FacedFault::DoubledRound;
  BRep_Builder builder;
  TopoDS_Shell faulty;
  builder.MakeShell(faulty);
  bool done = false;
  for (TopoDS_Iterator f(shell); f.More(); f.Next()) {
    TopoDS_Shape face = f.Value();
    const GeomAbs_SurfaceType kind = BRepAdaptor_Surface(TopoDS::Face(face), Standard_False).GetType();
    if (done || (kind == GeomAbs_Plane) == round) {
      builder.Add(faulty, face);
      continue;
    }
    done = true;
    if (fault == FacedFault::ReversedPlane || fault == FacedFault::ReversedRound) builder.Add(faulty, face.Reversed());
    if (fault == FacedFault::DoubledPlane || fault == FacedFault::DoubledRound) {
      builder.Add(faulty, face);
      builder.Add(faulty, face);
    }
  }
  return faulty;
}

// Closer than this (millimetres), two outlines are taken as touching.
constexpr double kOutlineClear = 0.01;

// How many holes of a cluster whose footprints meet one small Boolean builds the faces of.
constexpr size_t kPieceHoles = 2;
// How many pieces' layouts are kept to be matched by later pieces: the few of equal holes in
// rows, without a search that grows with the square of a plate of holes all unlike.
constexpr size_t kPiecesKept = 64;

// A closed surface's volume worked out exactly from its faces, where they are planes bounded
// by lines and arcs, and cylinders and cones bounded by their circles and their straight
// lines (the faces a block cut by holes, pockets and their reliefs square to it has): the
// flux of the field x - o through each face, a third of which is the volume (divergence
// theorem). Each face's area as a vector is summed too: over faces that close, it is nothing,
// whatever their volume, so that a face left out or doubled shows there as well as in the
// volume. A face turned the wrong way turns both its flux and its vector area about.
struct Flux {
  bool exact = true;  // false where a face is of another kind
  double volume = 0;
  gp_XYZ area{0, 0, 0};
  double area_sum = 0;  // of the faces' areas, for the scale of `area`
};

// A plane face: its flux is its area times the plane's distance from o; the area from its
// edges as they run in it (outer outlines counter-clockwise about its normal, openings
// clockwise), each line's and arc's share exact.
bool AddPlaneFace(const TopoDS_Face& face, const gp_Pln& plane, const gp_XYZ& o, Flux* flux) {
  const gp_Ax3& axes = plane.Position();
  const gp_XYZ n = axes.XDirection().XYZ().Crossed(axes.YDirection().XYZ());  // as its parameters turn
  gp_XYZ twice(0, 0, 0);
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    if (edge.Orientation() != TopAbs_FORWARD && edge.Orientation() != TopAbs_REVERSED) return false;
    BRepAdaptor_Curve curve(edge);
    const double t0 = curve.FirstParameter(), t1 = curve.LastParameter();
    gp_XYZ part;
    if (curve.GetType() == GeomAbs_Line) {
      part = (curve.Value(t0).XYZ() - o).Crossed(curve.Value(t1).XYZ() - o);
    } else if (curve.GetType() == GeomAbs_Circle) {
      const gp_Circ circle = curve.Circle();
      const gp_XYZ c = circle.Location().XYZ() - o, x = circle.XAxis().Direction().XYZ(),
                   y = circle.YAxis().Direction().XYZ();
      const double r = circle.Radius();
      part = c.Crossed(x * (std::cos(t1) - std::cos(t0)) + y * (std::sin(t1) - std::sin(t0))) * r +
             x.Crossed(y) * (r * r * (t1 - t0));
    } else {
      return false;
    }
    if (edge.Orientation() == TopAbs_REVERSED) part.Reverse();
    twice += part;
  }
  const double area = twice.Dot(n) / 2;
  flux->volume += (axes.Location().XYZ() - o).Dot(n) * area / 3;
  flux->area += n * area;
  flux->area_sum += std::fabs(area);
  return true;
}

// A cylinder's or a cone's face: over its parameters (u round the axis, v along it) the flux
// and the vector area are f(u, v) du dv, and by Green's theorem the boundary's integral of
// P dv, P being f's integral over u from 0. Along the face's circles v stands still; along its
// straight lines u does, and P is a polynomial of v of degree two there, which Simpson's rule
// integrates exactly.
bool AddRoundFace(const TopoDS_Face& face, const gp_Ax3& axes, double radius, double semi_angle, const gp_XYZ& o,
                  Flux* flux) {
  const double sign = axes.Direct() ? 1 : -1, s = std::sin(semi_angle), co = std::cos(semi_angle);
  const gp_XYZ x = axes.XDirection().XYZ(), y = axes.YDirection().XYZ(), z = axes.Direction().XYZ();
  const gp_XYZ c = axes.Location().XYZ() - o;
  const double cx = c.Dot(x), cy = c.Dot(y), cz = c.Dot(z);
  // A point is c + rho (cos u x + sin u y) + v co z, rho = radius + v s; the normal's length
  // times its direction (d/du x d/dv) is sign rho (co (cos u x + sin u y) - s z).
  auto integral = [&](double u, double v, double* volume, gp_XYZ* area) {
    const double rho = radius + v * s, su = std::sin(u), cu = std::cos(u) - 1;
    *volume = sign * (rho * co * (cx * su - cy * cu) + (rho * rho * co - rho * s * (cz + v * co)) * u) / 3;
    *area = (x * (co * su) - y * (co * cu) - z * (s * u)) * (sign * rho);
  };
  double volume = 0, area_size = 0;
  gp_XYZ area(0, 0, 0);
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    if (edge.Orientation() != TopAbs_FORWARD && edge.Orientation() != TopAbs_REVERSED) return false;
    BRepAdaptor_Curve2d curve(edge, face);
    if (curve.GetType() != GeomAbs_Line) return false;
    const gp_Dir2d d = curve.Line().Direction();
    if (std::fabs(d.Y()) < 1e-12) continue;  // along u: a circle, or a cone's tip
    if (std::fabs(d.X()) > 1e-12) return false;
    const gp_Pnt2d p0 = curve.Value(curve.FirstParameter()), p1 = curve.Value(curve.LastParameter());
    const double u = p0.X(), v0 = p0.Y(), v1 = p1.Y();
    double a = 0, b = 0, m = 0;
    gp_XYZ va, vb, vm;
    integral(u, v0, &a, &va);
    integral(u, (v0 + v1) / 2, &m, &vm);
    integral(u, v1, &b, &vb);
    const double run = (edge.Orientation() == TopAbs_REVERSED ? -1 : 1) * (v1 - v0) / 6;
    volume += run * (a + 4 * m + b);
    area += (va + vm * 4 + vb) * run;
    area_size += std::fabs(v1 - v0) * std::max(std::fabs(radius + v0 * s), std::fabs(radius + v1 * s));  // its scale
  }
  flux->volume += volume;
  flux->area += area;
  flux->area_sum += area_size;
  return true;
}

// The flux through every face of `shape`, `o` a point near it (so that nothing large is taken
// from anything); `exact` false where a face is of another kind (a cut made before by the
// Boolean may leave edges of its own kinds), whose flux the modeller's integration gives
// then, face by face, without the vector area.
Flux FluxOf(const TopoDS_Shape& shape, const gp_XYZ& o) {
  Flux flux;
  BRep_Builder builder;
  TopoDS_Compound others;
  builder.MakeCompound(others);
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    BRepAdaptor_Surface surface(face, Standard_False);
    bool exact = false;
    switch (surface.GetType()) {
      case GeomAbs_Plane: exact = AddPlaneFace(face, surface.Plane(), o, &flux); break;
      case GeomAbs_Cylinder:
        exact = AddRoundFace(face, surface.Cylinder().Position(), surface.Cylinder().Radius(), 0, o, &flux);
        break;
      case GeomAbs_Cone:
        exact = AddRoundFace(face, surface.Cone().Position(), surface.Cone().RefRadius(), surface.Cone().SemiAngle(),
                             o, &flux);
        break;
      default: break;
    }
    if (!exact) {
      builder.Add(others, face);
      flux.exact = false;
    }
  }
  if (!flux.exact) {
    GProp_GProps props{gp_Pnt(o)};
    BRepGProp::VolumeProperties(others, props);
    flux.volume += props.Mass();
  }
  return flux;
}

// Closer than this (millimetres), two vertices or edges of the faces are taken as one.
constexpr double kJoin = 1e-6;

// The curve of `to` on a surface, from the curve `on` of the edge `from` there (both edges on
// one line or circle, `from`'s parameters t0 to t1 where `to`'s are s0 to s1, running the same
// way or the other): `on`'s line with its parameters taken to `to`'s. Null where `on` is no line.
Handle(Geom2d_Curve) Reparametrised(const Handle(Geom2d_Curve)& on, double t0, double t1, double s0, double s1,
                                    bool same_way) {
  Handle(Geom2d_Curve) basis = on;
  if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(basis)) basis = trimmed->BasisCurve();
  const auto line = Handle(Geom2d_Line)::DownCast(basis);
  if (line.IsNull() || !(std::fabs(s1 - s0) > 0)) return nullptr;
  // t = a s + b.
  const double a = (same_way ? t1 - t0 : t0 - t1) / (s1 - s0), b = same_way ? t0 - a * s0 : t1 - a * s0;
  if (std::fabs(std::fabs(a) - 1) > 1e-9) return nullptr;
  const gp_Lin2d l = line->Lin2d();
  const gp_Pnt2d origin = l.Location().Translated(gp_Vec2d(l.Direction()) * b);
  return new Geom2d_Line(origin, a > 0 ? l.Direction() : l.Direction().Reversed());
}

// The faces, each made apart from the others from the same numbers, joined into one shell
// where they meet: the vertices that stand within kJoin of one another become one, and so do
// the edges that join the same vertices through the same middle, each face taking the one
// edge with its curve on the face's surface (its own edge's, taken to the one edge's
// parameters). The work grows with the faces' edges (each found through its ends). Null where
// an edge does not bound two faces (a seam, one face twice), or where the faces hold what is
// not joined so (an edge of another kind of curve than a line or a circle between surfaces
// other than planes). `given_made` takes the edges made of those `given`.
TopoDS_Shell JoinFaces(const std::vector<TopoDS_Face>& faces, const TopTools_IndexedMapOfShape& given,
                       TopTools_IndexedMapOfShape* given_made) {
  BRep_Builder builder;
  // The vertices, each set within kJoin one: found by the cell of a grid their point is in,
  // and the cells beside it.
  constexpr double kCell = 1e-3;
  const auto cell_of = [](const gp_Pnt& p) {
    return std::array<std::int64_t, 3>{std::llround(std::floor(p.X() / kCell)), std::llround(std::floor(p.Y() / kCell)),
                                       std::llround(std::floor(p.Z() / kCell))};
  };
  struct CellHash {
    size_t operator()(const std::array<std::int64_t, 3>& c) const {
      return static_cast<size_t>(c[0] * 73856093) ^ static_cast<size_t>(c[1] * 19349663) ^
             static_cast<size_t>(c[2] * 83492791);
    }
  };
  std::unordered_map<std::array<std::int64_t, 3>, std::vector<size_t>, CellHash> vertices_in;
  // Each vertex (its shape and place: one shape may stand at two places), the one it becomes and
  // that one's number.
  NCollection_DataMap<TopoDS_Shape, std::pair<TopoDS_Vertex, size_t>, TopTools_ShapeMapHasher> vertex_of;
  std::vector<TopoDS_Vertex> ones;
  const auto one_vertex = [&](const TopoDS_Vertex& v) -> std::pair<TopoDS_Vertex, size_t> {
    if (const auto* known = vertex_of.Seek(v)) return *known;
    const gp_Pnt p = BRep_Tool::Pnt(v);
    const std::array<std::int64_t, 3> c = cell_of(p);
    size_t found = ones.size();
    for (std::int64_t dx = -1; dx <= 1 && found == ones.size(); ++dx)
      for (std::int64_t dy = -1; dy <= 1 && found == ones.size(); ++dy)
        for (std::int64_t dz = -1; dz <= 1 && found == ones.size(); ++dz) {
          const auto near = vertices_in.find({c[0] + dx, c[1] + dy, c[2] + dz});
          if (near == vertices_in.end()) continue;
          for (const size_t w : near->second)
            if (BRep_Tool::Pnt(ones[w]).Distance(p) <= kJoin) {
              found = w;
              break;
            }
        }
    if (found == ones.size()) {
      ones.push_back(TopoDS::Vertex(v.Oriented(TopAbs_FORWARD)));
      vertices_in[c].push_back(found);
    } else {
      const double reach = BRep_Tool::Pnt(ones[found]).Distance(p) + BRep_Tool::Tolerance(v);
      if (reach > BRep_Tool::Tolerance(ones[found])) builder.UpdateVertex(ones[found], reach);
    }
    const std::pair<TopoDS_Vertex, size_t> one{ones[found], found};
    vertex_of.Bind(v, one);
    return one;
  };
  // The edges: each made anew on the one vertices, once a set of edges that coincide; each
  // edge's TShape gives the one it becomes and whether that runs its way.
  struct OneEdge {
    TopoDS_Edge edge;
    bool same_way = true;
    bool own = true;  // made from this edge
  };
  NCollection_DataMap<TopoDS_Shape, OneEdge, TopTools_ShapeMapHasher> edge_of;
  struct Known {
    gp_Pnt middle;
    TopoDS_Edge original, made;
  };
  std::map<std::pair<size_t, size_t>, std::vector<Known>> edges_between;
  for (const TopoDS_Face& face : faces) {
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge edge = TopoDS::Edge(e.Current().Oriented(TopAbs_FORWARD));
      if (edge_of.IsBound(edge)) continue;
      TopoDS_Vertex first, last;
      TopExp::Vertices(edge, first, last);
      if (first.IsNull() || last.IsNull()) return TopoDS_Shell();
      const std::pair<TopoDS_Vertex, size_t> from_first = one_vertex(first), from_last = one_vertex(last);
      const TopoDS_Vertex& a = from_first.first;
      const TopoDS_Vertex& b = from_last.first;
      const size_t a_number = from_first.second, b_number = from_last.second;
      // Made anew on the one vertices, its curves kept.
      const auto remade = [&]() {
        TopoDS_Edge made = TopoDS::Edge(edge.EmptyCopied());
        TopoDS_Vertex from = a, to = b;
        builder.Add(made, from.Oriented(TopAbs_FORWARD));
        builder.Add(made, to.Oriented(TopAbs_REVERSED));
        return made;
      };
      if (BRep_Tool::Degenerated(edge)) {
        edge_of.Bind(edge, {remade(), true, true});
        continue;
      }
      double t0 = 0, t1 = 0;
      const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, t0, t1);
      if (curve.IsNull()) return TopoDS_Shell();
      const gp_Pnt middle = curve->Value((t0 + t1) / 2);
      const std::pair<size_t, size_t> ends = std::minmax(a_number, b_number);
      std::vector<Known>& between = edges_between[ends];
      const Known* same = nullptr;
      for (const Known& k : between)
        if (k.middle.Distance(middle) <= kJoin) same = &k;
      if (!same) {
        between.push_back({middle, edge, remade()});
        if (given.Contains(edge)) given_made->Add(between.back().made);
        edge_of.Bind(edge, {between.back().made, true, true});
        continue;
      }
      // The way it runs against the one edge: from the same vertex, and of a closed edge the
      // same way round.
      TopoDS_Vertex one_first, one_last;
      TopExp::Vertices(same->original, one_first, one_last);
      bool same_way = one_vertex(one_first).second == a_number;
      if (a_number == b_number) {
        double s0 = 0, s1 = 0;
        const Handle(Geom_Curve) one = BRep_Tool::Curve(same->original, s0, s1);
        gp_Pnt p;
        gp_Vec mine, its;
        curve->D1(t0, p, mine);
        one->D1(s0, p, its);
        same_way = mine.Dot(its) > 0;
      }
      edge_of.Bind(edge, {same->made, same_way, false});
    }
  }
  // The faces made anew on the one edges; each edge's curve on a face's surface added where the
  // face took another edge's place.
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> uses;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Face& face : faces) {
    // Made turned forward: a wire added to a reversed face is turned with it. A face placed
    // (the block's side faces that a Boolean cut before, on its tools' placed surfaces) keeps
    // its place, and what is added to it is placed relative to it.
    TopoDS_Face made = TopoDS::Face(face.EmptyCopied().Oriented(TopAbs_FORWARD));
    const bool plane = BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_Plane;
    for (TopoDS_Iterator w(face, Standard_False); w.More(); w.Next()) {
      if (w.Value().ShapeType() != TopAbs_WIRE) return TopoDS_Shell();
      TopoDS_Wire wire;
      builder.MakeWire(wire);
      for (TopoDS_Iterator e(w.Value(), Standard_False); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Value());
        const OneEdge& one = edge_of.Find(edge);
        const TopAbs_Orientation way = one.same_way ? edge.Orientation() : TopAbs::Reverse(edge.Orientation());
        builder.Add(wire, one.edge.Oriented(way));
        if (BRep_Tool::Degenerated(edge)) continue;
        if (int* n = uses.ChangeSeek(one.edge))
          ++*n;
        else
          uses.Bind(one.edge, 1);
      }
      wire.Closed(w.Value().Closed());
      builder.Add(made, wire.Oriented(w.Value().Orientation()));
    }
    builder.Add(shell, made.Oriented(face.Orientation()));
    // The curves on this face of the edges that took another's place: on a plane its
    // projection, on a round face its own edge's taken to the one edge's parameters.
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      const OneEdge& one = edge_of.Find(edge);
      if (one.own) continue;
      if (plane) {
        BRepLib::BuildPCurveForEdgeOnPlane(one.edge, made);
        continue;
      }
      double t0 = 0, t1 = 0, s0 = 0, s1 = 0, f0 = 0, f1 = 0;
      BRep_Tool::Range(edge, t0, t1);
      BRep_Tool::Range(one.edge, s0, s1);
      const Handle(Geom2d_Curve) on =
          Reparametrised(BRep_Tool::CurveOnSurface(edge, face, f0, f1), t0, t1, s0, s1, one.same_way);
      if (on.IsNull()) return TopoDS_Shell();
      builder.UpdateEdge(one.edge, on, made, BRep_Tool::Tolerance(one.edge));
    }
  }
  for (NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>::Iterator u(uses); u.More(); u.Next())
    if (u.Value() != 2) return TopoDS_Shell();
  shell.Closed(Standard_True);
  return shell;
}

class FacedPlate {
 public:
  // `shape` is the block's solid (or the block cut already where no cut built here comes near:
  // its faces are taken as they stand but for those in the block's end planes), `volume` its
  // volume, `block` its corners.
  FacedPlate(const TopoDS_Shape& shape, double volume, const Box& block, int axis)
      : block_shape_(shape), block_volume_(volume), block_(block), k_(axis), u_((axis + 1) % 3), v_((axis + 2) % 3) {}

  // The most holes one small Boolean cut.
  size_t most_in_one_boolean() const { return most_in_one_boolean_; }

  // The solid, or a null shape where the cuts are not of the kind built here or the faces do
  // not close into the solid their tools leave (then the Boolean makes it).
  TopoDS_Shape Build(std::vector<FacedHole> holes, const std::vector<FacedPocket>& pockets, double* volume) {
    holes_ = std::move(holes);
    pockets_ = pockets;
    if (!Arrange()) return TopoDS_Shape();
    faces_.clear();
    expected_volume_ = block_volume_;
    openings_.assign(2 + pockets_.size(), {});
    cluster_openings_.assign(2, {});
    for (const std::vector<size_t>& cluster : clusters_) {
      // A hole with no face of its own takes nothing: the Boolean says where it misses.
      const size_t before = faces_.size();
      if (cluster.size() == 1 ? !HoleFaces(holes_[cluster[0]]) : !ClusterFaces(cluster)) return TopoDS_Shape();
      if (faces_.size() == before) return TopoDS_Shape();
    }
    for (size_t p = 0; p < pockets_.size(); ++p) PocketFaces(p);
    if (!BlockFaces()) return TopoDS_Shape();
    // The edges the solid came with are left as they were made (Smooth).
    TopTools_IndexedMapOfShape given, given_made;
    TopExp::MapShapes(block_shape_, TopAbs_EDGE, given);
    TopoDS_Shell shell = JoinFaces(faces_, given, &given_made);
    if (shell.IsNull()) return TopoDS_Shape();
    // A fault the tests put in (SetFacedFault), which the checks below must refuse.
    if (const FacedFault fault = faced_fault.load(); fault != FacedFault::None) shell = WithFault(shell, fault);
    BRep_Builder builder;
    Smooth(shell, given_made, builder);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    // Faces turned the wrong way, or faces that do not bound what the tools leave, show in
    // the volume: it must be the block's less what each cut takes; and faces worked out
    // exactly must close, their areas as vectors summing to nothing.
    const Flux flux = FluxOf(solid, (occt::Point(block_.min).XYZ() + occt::Point(block_.max).XYZ()) / 2);
    if (flux.exact && flux.area.Modulus() > 1e-9 * flux.area_sum) return TopoDS_Shape();
    *volume = flux.volume;
    if (std::fabs(*volume - expected_volume_) > 1e-7 * expected_volume_) return TopoDS_Shape();
    return solid;
  }

 private:
  // The edges where a round face runs on smoothly, as the tools' round faces have them and
  // the Boolean keeps them: the seam of a hole's face, the line where a relief's wall goes on
  // past its seam (a picture draws neither). The line where a relief's wall meets the
  // pocket's corner stays sharp, as the Boolean leaves it.
  void Smooth(const TopoDS_Shell& shell, const TopTools_IndexedMapOfShape& given, BRep_Builder& builder) const {
    TopTools_IndexedDataMapOfShapeListOfShape faces_of;
    TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, faces_of);
    for (int i = 1; i <= faces_of.Extent(); ++i) {
      const TopoDS_Edge& edge = TopoDS::Edge(faces_of.FindKey(i));
      if (given.Contains(edge)) continue;
      const TopTools_ListOfShape& faces = faces_of.FindFromIndex(i);
      const TopoDS_Face& a = TopoDS::Face(faces.First());
      if (BRep_Tool::IsClosed(edge, a)) {
        builder.Continuity(edge, a, a, GeomAbs_CN);
        continue;
      }
      if (faces.Extent() != 2 || BRep_Tool::Degenerated(edge)) continue;
      // The edges between faces of one plane (the pieces of a pocket's floor) stay sharp, as
      // the Boolean keeps them.
      const TopoDS_Face& b = TopoDS::Face(faces.Last());
      GeomAbs_Shape continuity = GeomAbs_C0;
      BRepAdaptor_Curve curve(edge);
      if (curve.GetType() == GeomAbs_Line && OneCylinder(a, b)) continuity = GeomAbs_CN;
      if (curve.GetType() == GeomAbs_Line) {
        const gp_Pnt middle = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
        for (const Vec3& seam : seams_) {
          double off = 0;
          for (int k : {u_, v_}) off = std::max(off, std::fabs(middle.Coord(k + 1) - seam[k]));
          if (off < 1e-7 && std::fabs(curve.Line().Direction().Coord(k_ + 1)) > 1 - 1e-12) continuity = GeomAbs_CN;
        }
      }
      builder.Continuity(edge, a, b, continuity);
    }
  }

  // Whether two faces lie on one cylinder: where they meet along its length, the wall runs on
  // smoothly (a hole's wall whose pieces came from a piece of a cluster moved into place meets
  // its other pieces at its seam, which the Boolean keeps inside one face).
  static bool OneCylinder(const TopoDS_Face& a, const TopoDS_Face& b) {
    BRepAdaptor_Surface sa(a, Standard_False), sb(b, Standard_False);
    if (sa.GetType() != GeomAbs_Cylinder || sb.GetType() != GeomAbs_Cylinder) return false;
    const gp_Cylinder ca = sa.Cylinder(), cb = sb.Cylinder();
    return std::fabs(ca.Radius() - cb.Radius()) < 1e-9 && ca.Axis().IsParallel(cb.Axis(), 1e-12) &&
           gp_Lin(ca.Axis()).Distance(cb.Location()) < 1e-9;
  }

  Vec3 At(double cu, double cv, double w) const {
    Vec3 p;
    p[u_] = cu;
    p[v_] = cv;
    p[k_] = w;
    return p;
  }
  Vec3 Normal(double sign) const {
    Vec3 n{0, 0, 0};
    n[k_] = sign;
    return n;
  }

  // Whether the footprints keep apart: each hole's within the block's section, apart from
  // each pocket's or wholly in one, and apart from the other holes' or in a cluster of holes
  // that meet, clear of the pockets; the pockets' apart and inside the section, each opening
  // in a face of the block with a floor inside it. Sets each hole's
  // stretch: a hole in a pocket's footprint has material only between the pocket's floor and
  // the face across.
  bool Arrange() {
    const double w0 = block_.min[k_], w1 = block_.max[k_];
    auto inside_section = [&](double a0, double a1, double b0, double b1) {
      return a0 > block_.min[u_] + kOutlineClear && a1 < block_.max[u_] - kOutlineClear &&
             b0 > block_.min[v_] + kOutlineClear && b1 < block_.max[v_] - kOutlineClear;
    };
    for (size_t i = 0; i < pockets_.size(); ++i) {
      const FacedPocket& p = pockets_[i];
      const double e = p.relief;
      if (!PocketInBlock(p, block_, k_)) return false;
      for (size_t j = 0; j < i; ++j) {
        const FacedPocket& q = pockets_[j];
        const double gap = kOutlineClear + e + q.relief;
        if (p.u0 < q.u1 + gap && q.u0 < p.u1 + gap && p.v0 < q.v1 + gap && q.v0 < p.v1 + gap) return false;
      }
    }
    for (FacedHole& h : holes_) {
      h.widest = 0;
      for (size_t i = 0; i + 1 < h.profile.size(); ++i) {
        const auto [r0, a0] = h.profile[i];
        const auto [r1, a1] = h.profile[i + 1];
        const double z0 = h.at[k_] + h.direction[k_] * a0, z1 = h.at[k_] + h.direction[k_] * a1;
        if (std::max(z0, z1) > w0 && std::min(z0, z1) < w1) h.widest = std::max({h.widest, r0, r1});
      }
      if (h.widest <= 0) return false;
      const double cu = h.at[u_], cv = h.at[v_], r = h.widest;
      if (!inside_section(cu - r, cu + r, cv - r, cv + r)) return false;
      h.low = w0;
      h.high = w1;
      for (const FacedPocket& p : pockets_) {
        const double e = p.relief;
        const double du = std::max({p.u0 - e - cu, 0.0, cu - p.u1 - e});
        const double dv = std::max({p.v0 - e - cv, 0.0, cv - p.v1 - e});
        if (std::hypot(du, dv) > r + kOutlineClear) continue;  // apart
        if (!(cu - r > p.u0 + kOutlineClear && cu + r < p.u1 - kOutlineClear && cv - r > p.v0 + kOutlineClear &&
              cv + r < p.v1 - kOutlineClear))
          return false;  // across the pocket's wall
        for (int c = 0; c < 4 && p.relief > 0; ++c) {
          double pu, pv, ou, ov;
          Corner(p, c, &pu, &pv, &ou, &ov);
          if (std::hypot(cu - ou, cv - ov) <= r + p.relief + kOutlineClear) return false;  // into a relief
        }
        if (p.open == w1)
          h.high = p.floor;
        else
          h.low = p.floor;
      }
    }
    // Holes whose footprints meet (rows of counterbores closer than their diameter) make one
    // cluster, whose faces a Boolean of a small block makes: swept along u, so that each hole
    // is held only against those whose span along u it reaches.
    std::vector<size_t> all(holes_.size());
    for (size_t i = 0; i < holes_.size(); ++i) all[i] = i;
    std::vector<double> low, high;
    FootprintSpans(all, &low, &high);
    clusters_ = GroupsThatMeet(low, high, [&](size_t i, size_t j) { return FootprintsMeet(i, j); });
    // A cluster stands clear of the pockets: its holes cut the block from face to face.
    for (const std::vector<size_t>& cluster : clusters_)
      for (size_t i : cluster)
        if (cluster.size() > 1 && (holes_[i].low != w0 || holes_[i].high != w1)) return false;
    return true;
  }

  // A small block round footprints: from face to face of the plate along the axis, just wider
  // than the footprints of `around` across it (nearer than any other hole's footprint).
  TopoDS_Shape SmallBlock(const std::vector<size_t>& around, Vec3* lo, Vec3* hi) const {
    (*lo)[k_] = block_.min[k_];
    (*hi)[k_] = block_.max[k_];
    (*lo)[u_] = (*lo)[v_] = HUGE_VAL;
    (*hi)[u_] = (*hi)[v_] = -HUGE_VAL;
    const double margin = kOutlineClear / 2;
    for (size_t i : around) {
      const FacedHole& h = holes_[i];
      for (int a : {u_, v_}) {
        (*lo)[a] = std::min((*lo)[a], h.at[a] - h.widest - margin);
        (*hi)[a] = std::max((*hi)[a], h.at[a] + h.widest + margin);
      }
    }
    return occt::BoxSolid(*lo, *hi);
  }

  // A small block cut by the tools of some holes, or a null shape where the Boolean fails. Each
  // body of a tool on its own, as the plate's Boolean takes them: the bodies of a quilt cut
  // touch end to end, and given as one compound they are not all cut. Those that keep clear of
  // the small block are left out, as there.
  TopoDS_Shape CutByHoles(const TopoDS_Shape& local, const std::vector<size_t>& cutting) {
    const Box local_box = occt::BoxOf(local, false);
    TopTools_ListOfShape tools;
    for (size_t i : cutting) {
      const TopoDS_Shape& tool = holes_[i].tool;
      std::vector<TopoDS_Shape> bodies;
      if (tool.ShapeType() == TopAbs_COMPOUND)
        for (TopoDS_Iterator b(tool); b.More(); b.Next()) bodies.push_back(b.Value());
      else
        bodies.push_back(tool);
      for (const TopoDS_Shape& body : bodies)
        if (BoxesMeet(occt::BoxOf(body, false), local_box)) tools.Append(body);
    }
    most_in_one_boolean_ = std::max(most_in_one_boolean_, cutting.size());
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape arguments;
    arguments.Append(local);
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    if (cut.HasErrors()) return TopoDS_Shape();
    return cut.Shape();
  }

  // Which of the small block's planes (lo, hi) a face lies in: 2 k + end, or -1 inside it.
  int SideOf(const TopoDS_Face& face, const Vec3& lo, const Vec3& hi) const {
    BRepAdaptor_Surface surface(face, Standard_False);
    if (surface.GetType() != GeomAbs_Plane) return -1;
    const gp_Pln plane = surface.Plane();
    const gp_Dir n = plane.Axis().Direction();
    for (int a = 0; a < 3; ++a) {
      if (std::fabs(std::fabs(n.Coord(a + 1)) - 1) > 1e-12) continue;
      const double at = plane.Location().Coord(a + 1);
      if (std::fabs(at - lo[a]) < 1e-9) return 2 * a;
      if (std::fabs(at - hi[a]) < 1e-9) return 2 * a + 1;
    }
    return -1;
  }

  // Whether each hole of a cluster runs straight within the block: its sides there round
  // walls along the axis and flat steps across it (counterbores, ejector holes), so that what
  // the cluster takes is a stack of slabs, each the union of discs.
  bool Straight(const std::vector<size_t>& cluster) const {
    const double w0 = block_.min[k_], w1 = block_.max[k_];
    for (size_t i : cluster) {
      const FacedHole& h = holes_[i];
      for (size_t s = 0; s + 1 < h.profile.size(); ++s) {
        const auto [r0, a0] = h.profile[s];
        const auto [r1, a1] = h.profile[s + 1];
        const double z0 = h.at[k_] + h.direction[k_] * a0, z1 = h.at[k_] + h.direction[k_] * a1;
        if (a0 != a1 && r0 != r1 && std::max(z0, z1) > w0 && std::min(z0, z1) < w1) return false;
      }
    }
    return true;
  }

  // The faces of holes whose footprints meet, as the Boolean of the plate makes them. Holes
  // that run straight are taken a few at a time (`kPieceHoles`, neighbours in space): a small
  // block round their footprints is cut by their tools and those of every hole of the cluster
  // whose footprint meets one of theirs. A face of the plate inside the footprints of those few
  // is cut there by every tool that cuts it in the plate, and so is the Boolean's; each such
  // face is taken from the pieces once, by the first hole whose footprint holds it. The openings
  // and the islands of the plate's faces between the holes are closed from the edges of those
  // faces in the plate's planes. The work grows with the cluster's holes, each small Boolean
  // with the few and their neighbours, where one Boolean of the whole cluster intersects every
  // tool with the faces it shares with all the others. A cluster of holes with slanted sides
  // is cut in one small block (WholeClusterFaces).
  bool ClusterFaces(const std::vector<size_t>& holes) {
    if (!Straight(holes)) return WholeClusterFaces(holes);
    // The holes along the longer spread of their centres, a few at a time. The cluster is held
    // in that order, so that the pieces of clusters laid out alike are alike hole for hole
    // (which hole of a piece takes a face both hold goes by its place in the cluster),
    // whatever order the holes were given in.
    std::vector<size_t> cluster = holes;
    double spread[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
      const int axis = a == 0 ? u_ : v_;
      double low = HUGE_VAL, high = -HUGE_VAL;
      for (size_t i : cluster) low = std::min(low, holes_[i].at[axis]), high = std::max(high, holes_[i].at[axis]);
      spread[a] = high - low;
    }
    const int along = spread[0] >= spread[1] ? u_ : v_, across = along == u_ ? v_ : u_;
    std::stable_sort(cluster.begin(), cluster.end(), [&](size_t a, size_t b) {
      const Vec3 &p = holes_[a].at, &q = holes_[b].at;
      return std::make_pair(p[along], p[across]) < std::make_pair(q[along], q[across]);
    });
    const std::vector<std::vector<size_t>> near = Neighbours(cluster);
    Handle(IntTools_Context) context = new IntTools_Context();
    // The edges of the faces taken that lie in the plate's end planes, each as its face runs,
    // with the end (0 the low, 1 the high).
    std::vector<std::pair<TopoDS_Edge, int>> rims;
    for (size_t start = 0; start < cluster.size(); start += kPieceHoles) {
      std::vector<size_t> few, cutting;  // of `cluster`'s positions, then of holes_
      std::vector<bool> in_few(cluster.size(), false), taken(cluster.size(), false);
      for (size_t c = start; c < std::min(cluster.size(), start + kPieceHoles); ++c) {
        few.push_back(c);
        in_few[c] = true;
      }
      for (size_t c : few)
        for (size_t n : near[c]) taken[n] = true;
      for (size_t c : few) taken[c] = true;
      std::vector<size_t> few_holes;
      for (size_t c : few) few_holes.push_back(cluster[c]);
      for (size_t c = 0; c < cluster.size(); ++c)
        if (taken[c]) cutting.push_back(cluster[c]);
      // A piece laid out as one built before (equal holes in rows) is that one's faces moved.
      const Vec3& origin = holes_[few_holes[0]].at;
      const std::vector<double> layout = LayoutOf(cluster, few, taken, origin);
      TopoDS_Compound taken_faces;
      const BuiltPiece* same = nullptr;
      for (const BuiltPiece& piece : pieces_)
        if (!layout.empty() && Alike(piece.layout, layout)) same = &piece;
      if (same) {
        gp_Trsf move;
        move.SetTranslation(occt::Vector(Subtract(origin, same->origin)));
        taken_faces = TopoDS::Compound(BRepBuilderAPI_Transform(same->faces, move, Standard_True).Shape());
      } else {
        Vec3 lo, hi;
        const TopoDS_Shape kept = CutByHoles(SmallBlock(few_holes, &lo, &hi), cutting);
        if (kept.IsNull()) return false;
        BRep_Builder builder;
        builder.MakeCompound(taken_faces);
        for (TopExp_Explorer f(kept, TopAbs_FACE); f.More(); f.Next()) {
          const TopoDS_Face& face = TopoDS::Face(f.Current());
          if (SideOf(face, lo, hi) >= 0) continue;  // the small block's, or the plate's face between holes
          gp_Pnt inside;
          gp_Pnt2d on_surface;
          if (BOPTools_AlgoTools3D::PointInFace(face, inside, on_surface, context) != 0) return false;
          size_t holder = static_cast<size_t>(-1);  // the first hole of the cluster whose footprint holds it
          for (size_t c = 0; c < cluster.size() && holder == static_cast<size_t>(-1); ++c) {
            if (!taken[c]) continue;
            const FacedHole& h = holes_[cluster[c]];
            if (std::hypot(inside.Coord(u_ + 1) - h.at[u_], inside.Coord(v_ + 1) - h.at[v_]) <= h.widest + 1e-7)
              holder = c;
          }
          if (holder == static_cast<size_t>(-1)) return false;  // inside no footprint
          if (in_few[holder]) builder.Add(taken_faces, face);  // else another piece's
        }
        if (!layout.empty() && pieces_.size() < kPiecesKept) pieces_.push_back({layout, origin, taken_faces});
      }
      for (TopExp_Explorer f(taken_faces, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        faces_.push_back(face);
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
          const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
          const int end = EndPlaneOf(edge);
          if (end >= 0) rims.push_back({edge, end});
        }
      }
    }
    if (!CloseRims(rims)) return false;
    expected_volume_ -= TakenVolume(cluster, near);
    return true;
  }

  // A piece of a cluster as numbers that tell whether another is laid out alike: its holes'
  // places from `origin` (one of its own), each with its tool (ToolOf), whether the piece builds
  // its faces and which of them comes first in the cluster, and the origin's place along the
  // axis. Empty where a tool is of a kind not told so.
  std::vector<double> LayoutOf(const std::vector<size_t>& cluster, const std::vector<size_t>& few,
                               const std::vector<bool>& taken, const Vec3& origin) {
    std::vector<size_t> in;  // of `cluster`'s positions, in their order in the cluster
    for (size_t c = 0; c < cluster.size(); ++c)
      if (taken[c]) in.push_back(c);
    std::vector<size_t> placed(in.size());  // `in`'s ranks, by their places
    for (size_t r = 0; r < in.size(); ++r) placed[r] = r;
    std::sort(placed.begin(), placed.end(), [&](size_t a, size_t b) {
      const Vec3 &p = holes_[cluster[in[a]]].at, &q = holes_[cluster[in[b]]].at;
      return std::make_tuple(p[u_], p[v_], p[k_]) < std::make_tuple(q[u_], q[v_], q[k_]);
    });
    std::vector<double> layout{origin[k_], static_cast<double>(in.size())};
    for (size_t r : placed) {
      const size_t c = in[r];
      const FacedHole& h = holes_[cluster[c]];
      const std::vector<double>& tool = ToolOf(cluster[c]);
      if (tool.empty()) return {};
      const bool built = std::find(few.begin(), few.end(), c) != few.end();
      layout.insert(layout.end(), {static_cast<double>(r), built ? 1.0 : 0.0, h.at[0] - origin[0], h.at[1] - origin[1],
                                   h.at[2] - origin[2], h.widest, static_cast<double>(tool.size())});
      layout.insert(layout.end(), tool.begin(), tool.end());
    }
    return layout;
  }

  static bool Alike(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i] - b[i]) > 1e-9) return false;
    return true;
  }

  // A hole's tool as numbers from the hole's place (kept once worked out): each face of each
  // body, the kind of its surface, its axes and size, its bounds on it and its orientation;
  // empty where a surface is not a plane, a cylinder or a cone.
  const std::vector<double>& ToolOf(size_t i) {
    if (tools_.size() != holes_.size()) tools_.assign(holes_.size(), {});
    std::vector<double>& numbers = tools_[i];
    if (!numbers.empty()) return numbers;
    const FacedHole& h = holes_[i];
    for (TopExp_Explorer f(h.tool, TopAbs_FACE); f.More(); f.Next()) {
      const TopoDS_Face& face = TopoDS::Face(f.Current());
      BRepAdaptor_Surface on(face, Standard_False);
      gp_Ax3 axes;
      double size[2] = {0, 0};
      switch (on.GetType()) {
        case GeomAbs_Plane: axes = on.Plane().Position(); break;
        case GeomAbs_Cylinder:
          axes = on.Cylinder().Position();
          size[0] = on.Cylinder().Radius();
          break;
        case GeomAbs_Cone:
          axes = on.Cone().Position();
          size[0] = on.Cone().RefRadius();
          size[1] = on.Cone().SemiAngle();
          break;
        default: numbers.clear(); return numbers;
      }
      double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
      BRepTools::UVBounds(face, u0, u1, v0, v1);
      const gp_Pnt& p = axes.Location();
      numbers.insert(numbers.end(),
                     {static_cast<double>(on.GetType()), static_cast<double>(face.Orientation()), p.X() - h.at[0],
                      p.Y() - h.at[1], p.Z() - h.at[2], axes.Direction().X(), axes.Direction().Y(),
                      axes.Direction().Z(), axes.XDirection().X(), axes.XDirection().Y(), axes.XDirection().Z(),
                      size[0], size[1], u0, u1, v0, v1});
    }
    return numbers;
  }

  // The cluster's holes (positions in it) whose footprints meet each one's, found by a sweep.
  std::vector<std::vector<size_t>> Neighbours(const std::vector<size_t>& cluster) const {
    std::vector<double> low, high;
    FootprintSpans(cluster, &low, &high);
    std::vector<std::vector<size_t>> near(cluster.size());
    ForEachPairThatMeets(
        low, high, [&](size_t a, size_t b) { return FootprintsMeet(cluster[a], cluster[b]); },
        [&](size_t a, size_t b) {
          near[a].push_back(b);
          near[b].push_back(a);
        });
    return near;
  }

  // The spans along u of some holes' footprints (of holes_), for a sweep of them.
  void FootprintSpans(const std::vector<size_t>& holes, std::vector<double>* low, std::vector<double>* high) const {
    low->resize(holes.size());
    high->resize(holes.size());
    for (size_t i = 0; i < holes.size(); ++i) {
      (*low)[i] = holes_[holes[i]].at[u_] - holes_[holes[i]].widest;
      (*high)[i] = holes_[holes[i]].at[u_] + holes_[holes[i]].widest + kOutlineClear;
    }
  }

  // Whether two holes' footprints meet (or come closer than kOutlineClear).
  bool FootprintsMeet(size_t i, size_t j) const {
    const FacedHole &a = holes_[i], &b = holes_[j];
    return std::hypot(a.at[u_] - b.at[u_], a.at[v_] - b.at[v_]) <= a.widest + b.widest + kOutlineClear;
  }

  // Which of the plate's end planes an edge lies in (0 the low, 1 the high), or -1.
  int EndPlaneOf(const TopoDS_Edge& edge) const {
    BRepAdaptor_Curve curve(edge);
    const double t0 = curve.FirstParameter(), t1 = curve.LastParameter();
    for (int end = 0; end < 2; ++end) {
      const double w = end == 0 ? block_.min[k_] : block_.max[k_];
      bool in = true;
      for (double t : {t0, (t0 + t1) / 2, t1}) in = in && std::fabs(curve.Value(t).Coord(k_ + 1) - w) < 1e-9;
      if (in) return end;
    }
    return -1;
  }

  // The outlines in the plate's end planes that the cluster's faces leave open, from their edges
  // there, each as it runs in its face: about the axis, an outline round what the holes take
  // turns against the end face's outer normal as its faces run, and then is an opening in the
  // end face; one round the plate's face standing between holes turns with it, and is an
  // island, a face of its own.
  bool CloseRims(const std::vector<std::pair<TopoDS_Edge, int>>& rims) {
    std::vector<std::array<gp_Pnt, 2>> ends(rims.size());
    std::vector<double> low(rims.size()), high(rims.size());
    for (size_t i = 0; i < rims.size(); ++i) {
      TopoDS_Vertex first, last;
      TopExp::Vertices(rims[i].first, first, last);
      if (first.IsNull() || last.IsNull()) return false;
      ends[i] = {BRep_Tool::Pnt(first), BRep_Tool::Pnt(last)};
      low[i] = std::min(ends[i][0].Coord(u_ + 1), ends[i][1].Coord(u_ + 1)) - kJoin;
      high[i] = std::max(ends[i][0].Coord(u_ + 1), ends[i][1].Coord(u_ + 1)) + kJoin;
    }
    const std::vector<std::vector<size_t>> loops = GroupsThatMeet(low, high, [&](size_t a, size_t b) {
      if (rims[a].second != rims[b].second) return false;
      for (const gp_Pnt& p : ends[a])
        for (const gp_Pnt& q : ends[b])
          if (p.Distance(q) <= kJoin) return true;
      return false;
    });
    for (const std::vector<size_t>& loop : loops) {
      const int end = rims[loop[0]].second;
      const double w = end == 0 ? block_.min[k_] : block_.max[k_];
      // Twice the area the edges close off counter-clockwise about the axis, as they run.
      double twice_area = 0;
      Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape();
      for (size_t i : loop) {
        const TopoDS_Edge& edge = rims[i].first;
        edges->Append(edge);
        BRepAdaptor_Curve curve(edge);
        const double t0 = curve.FirstParameter(), t1 = curve.LastParameter();
        constexpr int kSamples = 16;
        const bool reversed = edge.Orientation() == TopAbs_REVERSED;
        gp_Pnt previous = curve.Value(reversed ? t1 : t0);
        for (int s = 1; s <= kSamples; ++s) {
          const gp_Pnt p = curve.Value(reversed ? t1 - (t1 - t0) * s / kSamples : t0 + (t1 - t0) * s / kSamples);
          twice_area +=
              previous.Coord(u_ + 1) * p.Coord(v_ + 1) - p.Coord(u_ + 1) * previous.Coord(v_ + 1);
          previous = p;
        }
      }
      Handle(TopTools_HSequenceOfShape) wires;
      ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, kJoin, Standard_False, wires);
      if (wires.IsNull() || wires->Length() != 1) return false;
      const TopoDS_Wire wire = TopoDS::Wire(wires->Value(1));
      if (!BRep_Tool::IsClosed(wire)) return false;
      const double outward = end == 1 ? 1 : -1;
      if (twice_area * outward > 0) {
        cluster_openings_[end].push_back(wire);
        continue;
      }
      BRepBuilderAPI_MakeFace island(gp_Pln(occt::Point(At(0, 0, w)), occt::Direction(Normal(outward))), wire,
                                     Standard_True);
      if (!island.IsDone()) return false;
      faces_.push_back(island.Face());
    }
    return true;
  }

  // The volume the holes of a cluster that run straight take from the block: slab by slab
  // between the steps of their profiles, the area of the union of their discs there (each
  // disc's rim outside the others', by the area its arcs close off).
  double TakenVolume(const std::vector<size_t>& cluster, const std::vector<std::vector<size_t>>& near) const {
    const double w0 = block_.min[k_], w1 = block_.max[k_];
    std::vector<double> steps{w0, w1};
    for (size_t i : cluster)
      for (const auto& [r, a] : holes_[i].profile) {
        const double w = holes_[i].at[k_] + holes_[i].direction[k_] * a;
        if (w > w0 && w < w1) steps.push_back(w);
      }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    // Coordinates from the first hole's axis, so that nothing large is taken from anything.
    const double u0 = holes_[cluster[0]].at[u_], v0 = holes_[cluster[0]].at[v_];
    double volume = 0;
    std::vector<double> radius(cluster.size());
    for (size_t s = 0; s + 1 < steps.size(); ++s) {
      const double middle = (steps[s] + steps[s + 1]) / 2;
      for (size_t c = 0; c < cluster.size(); ++c) radius[c] = RadiusAt(holes_[cluster[c]], middle);
      double twice_area = 0;
      for (size_t c = 0; c < cluster.size(); ++c) {
        const double r = radius[c];
        if (r <= 0) continue;
        const double cu = holes_[cluster[c]].at[u_] - u0, cv = holes_[cluster[c]].at[v_] - v0;
        std::vector<std::pair<double, double>> covered;  // angles of the rim inside other discs
        bool inside = false;
        for (size_t n : near[c]) {
          const double rn = radius[n];
          if (rn <= 0) continue;
          const double du = holes_[cluster[n]].at[u_] - u0 - cu, dv = holes_[cluster[n]].at[v_] - v0 - cv;
          const double apart = std::hypot(du, dv);
          // Within the other disc (of two alike, the first counts).
          if (apart <= rn - r && !(apart == 0 && rn == r && n > c)) inside = true;
          if (inside) break;
          if (apart >= r + rn || apart <= r - rn) continue;
          const double towards = std::atan2(dv, du);
          const double half = std::acos(std::clamp((r * r + apart * apart - rn * rn) / (2 * r * apart), -1.0, 1.0));
          double from = towards - half;
          from -= 2 * M_PI * std::floor(from / (2 * M_PI));
          const double to = from + 2 * half;
          covered.push_back({from, std::min(to, 2 * M_PI)});
          if (to > 2 * M_PI) covered.push_back({0, to - 2 * M_PI});
        }
        if (inside) continue;
        std::sort(covered.begin(), covered.end());
        double at = 0;
        auto arc = [&](double t0, double t1) {
          if (t1 > t0)
            twice_area += r * r * (t1 - t0) + r * (cu * (std::sin(t1) - std::sin(t0)) - cv * (std::cos(t1) - std::cos(t0)));
        };
        for (const auto& [from, to] : covered) {
          arc(at, from);
          at = std::max(at, to);
        }
        arc(at, 2 * M_PI);
      }
      volume += (steps[s + 1] - steps[s]) * twice_area / 2;
    }
    return volume;
  }

  // A hole's radius at w along the block's axis (0 outside it), on a profile that runs straight.
  double RadiusAt(const FacedHole& h, double w) const {
    for (size_t s = 0; s + 1 < h.profile.size(); ++s) {
      const auto [r0, a0] = h.profile[s];
      const auto [r1, a1] = h.profile[s + 1];
      const double z0 = h.at[k_] + h.direction[k_] * a0, z1 = h.at[k_] + h.direction[k_] * a1;
      if (a0 != a1 && std::min(z0, z1) < w && w < std::max(z0, z1)) return std::max(r0, r1);
    }
    return 0;
  }

  // The faces of holes whose footprints meet in one Boolean: a block just wider than their
  // footprints, from face to face of the plate, cut by their tools. Its faces that lie inside
  // it (the holes' walls, cut where they meet; their floors, split where the circles cross)
  // are the plate's; the outlines its end faces keep open are the plate's openings.
  bool WholeClusterFaces(const std::vector<size_t>& cluster) {
    Vec3 lo, hi;
    const TopoDS_Shape local = SmallBlock(cluster, &lo, &hi);
    const TopoDS_Shape kept = CutByHoles(local, cluster);
    if (kept.IsNull() || occt::SolidsIn(kept) != 1) return false;
    expected_volume_ -= occt::VolumeOf(local) - occt::VolumeOf(kept);
    for (TopExp_Explorer f(kept, TopAbs_FACE); f.More(); f.Next()) {
      const TopoDS_Face& face = TopoDS::Face(f.Current());
      const int side = SideOf(face, lo, hi);
      if (side < 0) {
        faces_.push_back(face);  // inside the small block: a face of the plate
        continue;
      }
      if (side / 2 != k_) continue;  // a side of the small block, no face of the plate
      // In a plate's face: the small block's end, whose inner outlines are openings, or an
      // island of the plate's face standing between holes round it, a face of its own.
      const Box box = occt::BoxOf(face, false);
      if (box.min[u_] > lo[u_] + 1e-9 || box.max[u_] < hi[u_] - 1e-9 || box.min[v_] > lo[v_] + 1e-9 ||
          box.max[v_] < hi[v_] - 1e-9) {
        faces_.push_back(face);
        continue;
      }
      const TopoDS_Wire outer = BRepTools::OuterWire(face);
      for (TopoDS_Iterator w(face); w.More(); w.Next())
        if (w.Value().ShapeType() == TopAbs_WIRE && !w.Value().IsSame(outer))
          cluster_openings_[side % 2].push_back(TopoDS::Wire(w.Value()));
    }
    return true;
  }

  // The area a wire closes off across the axis, counter-clockwise about it positive, from
  // points along each edge (enough to tell which way it turns).
  double TurnOf(const TopoDS_Wire& wire) const {
    std::vector<std::pair<double, double>> points;
    for (BRepTools_WireExplorer e(wire); e.More(); e.Next()) {
      BRepAdaptor_Curve curve(e.Current());
      const double t0 = curve.FirstParameter(), t1 = curve.LastParameter();
      constexpr int kSamples = 8;
      for (int i = 0; i < kSamples; ++i) {
        const double t = e.Current().Orientation() == TopAbs_REVERSED ? t1 - (t1 - t0) * i / kSamples
                                                                      : t0 + (t1 - t0) * i / kSamples;
        const gp_Pnt p = curve.Value(t);
        points.push_back({p.Coord(u_ + 1), p.Coord(v_ + 1)});
      }
    }
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& [u0, v0] = points[i];
      const auto& [u1, v1] = points[(i + 1) % points.size()];
      area += u0 * v1 - u1 * v0;
    }
    return area / 2;
  }

  // Which plane an opening lies in: 0 the block's low face, 1 its high face, 2 + p the
  // floor of pocket p.
  size_t PlaneOf(double w) const {
    if (w == block_.min[k_]) return 0;
    if (w == block_.max[k_]) return 1;
    for (size_t p = 0; p < pockets_.size(); ++p)
      if (w == pockets_[p].floor) return 2 + p;
    return static_cast<size_t>(-1);
  }

  // A hole's faces: each side of its profile within its stretch, a cylinder, a cone or a ring
  // (a disc at a flat bottom), facing the hole; where the profile leaves the stretch, an
  // opening in the face there.
  bool HoleFaces(const FacedHole& h) {
    const double d = h.direction[k_];
    const gp_Ax2 frame(occt::Point(h.at), occt::Direction(h.direction));
    const gp_Dir x = frame.XDirection();
    // The stretch as distances along the hole.
    const double a_low = std::min((h.low - h.at[k_]) * d, (h.high - h.at[k_]) * d);
    const double a_high = std::max((h.low - h.at[k_]) * d, (h.high - h.at[k_]) * d);
    auto on_edge = [&](double a) { return std::fabs(a - a_low) < 1e-9 || std::fabs(a - a_high) < 1e-9; };
    // The plane a distance along the hole lies in: the end of its stretch it is nearer.
    const double w_low = (h.low - h.at[k_]) * d < (h.high - h.at[k_]) * d ? h.low : h.high;
    const double w_high = w_low == h.low ? h.high : h.low;
    auto plane_at = [&](double a) { return std::fabs(a - a_low) < std::fabs(a - a_high) ? w_low : w_high; };
    std::vector<std::pair<double, double>> openings;  // (distance along, radius)
    for (size_t i = 0; i + 1 < h.profile.size(); ++i) {
      const double r0 = h.profile[i].first, a0 = h.profile[i].second;
      const double r1 = h.profile[i + 1].first, a1 = h.profile[i + 1].second;
      if (a0 == a1) {
        if (a0 < a_low - 1e-9 || a0 > a_high + 1e-9) continue;
        if (on_edge(a0)) {
          // A side lying in the face it opens in: only the hole's own end across the axis.
          if (std::min(r0, r1) > 0) return false;
          continue;
        }
        Ring(frame, a0, std::min(r0, r1), std::max(r0, r1), r1 > r0 ? 1 : -1);
        continue;
      }
      // Clip the side to the stretch.
      const double lo = std::max(std::min(a0, a1), a_low), hi = std::min(std::max(a0, a1), a_high);
      if (hi - lo < 1e-9) continue;
      auto radius_at = [&](double a) { return r0 + (r1 - r0) * (a - a0) / (a1 - a0); };
      const double rl = radius_at(lo), rh = radius_at(hi);
      if (on_edge(lo)) openings.push_back({lo, rl});
      if (on_edge(hi)) openings.push_back({hi, rh});
      faces_.push_back(SideFace(h, frame, lo, hi, rl, rh, a1 > a0 ? 1 : -1, r1 > r0 ? 1 : r1 < r0 ? -1 : 0));
      expected_volume_ -= M_PI * (hi - lo) * (rl * rl + rl * rh + rh * rh) / 3;
    }
    for (const auto& [a, r] : openings) {
      if (r <= 0) return false;  // a point touching a face
      const double w = plane_at(a);
      const size_t plane = PlaneOf(w);
      if (plane == static_cast<size_t>(-1)) return false;
      openings_[plane].push_back({w, r, x, &h});
    }
    return true;
  }

  // A round side of a hole from `lo` to `hi` along it, of radius rl to rh, on its tool's own
  // surface (so that it is meshed as the Boolean's face on that surface is), facing the hole:
  // `along` and `widening` are the signs of the profile's run along the hole and outwards.
  TopoDS_Face SideFace(const FacedHole& h, const gp_Ax2& frame, double lo, double hi, double rl, double rh, int along,
                       int widening) const {
    const gp_Vec d(frame.Direction());
    const gp_Pnt p_lo = frame.Location().Translated(d * lo + gp_Vec(frame.XDirection()) * rl);
    const gp_Pnt p_hi = frame.Location().Translated(d * hi + gp_Vec(frame.XDirection()) * rh);
    Handle(Geom_Surface) surface;
    double u = 0, v_lo = 0, v_hi = 0;
    // A tool of several bodies (a quilt cut's) may have walls of one radius in more than one:
    // the wall is the face of the body that reaches over the whole stretch, as the Boolean
    // leaves it (the first of that radius where none does).
    for (int pass = 0; pass < 2 && surface.IsNull(); ++pass) {
      for (TopExp_Explorer f(h.tool, TopAbs_FACE); f.More() && surface.IsNull(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        BRepAdaptor_Surface on(face, Standard_False);
        if (rl == rh && on.GetType() == GeomAbs_Cylinder && std::fabs(on.Cylinder().Radius() - rl) < 1e-9) {
          ElSLib::Parameters(on.Cylinder(), p_lo, u, v_lo);
          ElSLib::Parameters(on.Cylinder(), p_hi, u, v_hi);
          const double v_first = on.FirstVParameter() - 1e-7, v_last = on.LastVParameter() + 1e-7;
          if (pass == 0 && !(std::min(v_lo, v_hi) >= v_first && std::max(v_lo, v_hi) <= v_last)) continue;
        } else if (rl != rh && on.GetType() == GeomAbs_Cone) {
          const gp_Cone cone = on.Cone();
          double u2 = 0;
          ElSLib::Parameters(cone, p_lo, u, v_lo);
          ElSLib::Parameters(cone, p_hi, u2, v_hi);
          if (ElSLib::Value(u, v_lo, cone).Distance(p_lo) > 1e-7 || ElSLib::Value(u2, v_hi, cone).Distance(p_hi) > 1e-7)
            continue;
        } else {
          continue;
        }
        surface = BRep_Tool::Surface(face);
      }
    }
    TopoDS_Face face;
    if (surface.IsNull()) {
      // No tool to take it from: the hole's own.
      if (rl == rh)
        face = BRepBuilderAPI_MakeFace(gp_Cylinder(gp_Ax3(frame.Location(), frame.Direction(), frame.XDirection()), rl),
                                       0, 2 * M_PI, lo, hi)
                   .Face();
      else
        face = BRepBuilderAPI_MakeFace(gp_Cone(gp_Ax3(frame.Location().Translated(d * lo), frame.Direction(),
                                                      frame.XDirection()),
                                               std::atan2(rh - rl, hi - lo), rl),
                                       0, 2 * M_PI, 0, (hi - lo) / std::cos(std::atan2(rh - rl, hi - lo)))
                   .Face();
    } else {
      face = BRepBuilderAPI_MakeFace(surface, u, u + 2 * M_PI, std::min(v_lo, v_hi), std::max(v_lo, v_hi), 1e-7)
                 .Face();
    }
    // Facing the hole: towards the axis where the profile runs along it, along it where the
    // profile widens.
    BRepAdaptor_Surface on(face, Standard_False);
    gp_Pnt point;
    gp_Vec du, dv;
    on.D1(on.FirstUParameter(), (on.FirstVParameter() + on.LastVParameter()) / 2, point, du, dv);
    const gp_Vec normal = du.Crossed(dv);
    const gp_Vec to_axis = gp_Vec(point, frame.Location().Translated(d * gp_Vec(frame.Location(), point).Dot(d)));
    const gp_Vec facing = to_axis.Normalized() * (along * (hi - lo)) + d * (widening * std::fabs(rh - rl));
    if (normal.Dot(facing) < 0) face.Reverse();
    return face;
  }

  // A flat ring of a hole (a disc when `inner` is 0) `a` along it, facing `facing` times its
  // direction.
  void Ring(const gp_Ax2& frame, double a, double inner, double outer, int facing) {
    const gp_Pnt centre = frame.Location().Translated(gp_Vec(frame.Direction()) * a);
    const gp_Dir normal = facing > 0 ? frame.Direction() : frame.Direction().Reversed();
    const gp_Dir x = frame.XDirection();
    BRepBuilderAPI_MakeFace face(gp_Pln(gp_Ax3(centre, normal, x)), Circle(centre, normal, x, outer));
    if (inner > 0) face.Add(Circle(centre, normal.Reversed(), x, inner));
    faces_.push_back(face.Face());
  }

  static TopoDS_Wire Circle(const gp_Pnt& centre, const gp_Dir& turn, const gp_Dir& x, double r) {
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, turn, x), r)).Edge()).Wire();
  }

  // A closed polygon turning counter-clockwise about `normal`.
  TopoDS_Wire Polygon(std::vector<Vec3> points, const Vec3& normal) const {
    Vec3 area{0, 0, 0};
    for (size_t i = 0; i < points.size(); ++i) area = Add(area, Cross(points[i], points[(i + 1) % points.size()]));
    if (Dot(area, normal) < 0) std::reverse(points.begin(), points.end());
    BRepBuilderAPI_MakePolygon polygon;
    for (const Vec3& p : points) polygon.Add(occt::Point(p));
    polygon.Close();
    return polygon.Wire();
  }

  // A planar face facing `normal` with its outline and the openings in it.
  void PlaneFace(const Vec3& point, const Vec3& normal, const TopoDS_Wire& outline, std::vector<TopoDS_Wire> inner) {
    BRepBuilderAPI_MakeFace face(gp_Pln(occt::Point(point), occt::Direction(normal)), outline);
    for (const TopoDS_Wire& w : inner) face.Add(w);
    faces_.push_back(face.Face());
  }

  std::vector<TopoDS_Wire> OpeningWires(size_t plane, double facing) const {
    std::vector<TopoDS_Wire> wires;
    const gp_Dir turn = occt::Direction(Normal(-facing));
    for (const Opening& o : openings_[plane])
      wires.push_back(Circle(occt::Point(At(o.hole->at[u_], o.hole->at[v_], o.w)), turn, o.x, o.radius));
    return wires;
  }

  // A piece of a pocket's outline across the axis: a straight side, or an arc of a corner's
  // relief turning counter-clockwise about the axis from angle t0 to t1 (walked backwards
  // when `reversed`).
  struct Piece {
    bool arc = false;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // a side's ends, an arc's centre in (u0, v0)
    double t0 = 0, t1 = 0, radius = 0;
    bool reversed = false;
  };

  // A pocket's corner c (counter-clockwise from (u0, v0)): its point and the relief's centre.
  void Corner(const FacedPocket& p, int c, double* cu, double* cv, double* ou, double* ov) const {
    const double su = (c == 1 || c == 2) ? 1 : -1, sv = c >= 2 ? 1 : -1;
    *cu = su > 0 ? p.u1 : p.u0;
    *cv = sv > 0 ? p.v1 : p.v0;
    const double off = p.relief / std::sqrt(2.0);
    *ou = *cu - su * off;
    *ov = *cv - sv * off;
  }
  static double CornerAngle(int c) { return std::atan2(c >= 2 ? 1.0 : -1.0, (c == 1 || c == 2) ? 1.0 : -1.0); }

  // The arcs of corner c's relief from t0 to t1, split where a face of the wall ends: at the
  // corner's own line and at the relief's seam.
  std::vector<Piece> Arcs(const FacedPocket& p, int c, double t0, double t1, bool reversed) const {
    double cu, cv, ou, ov;
    Corner(p, c, &cu, &cv, &ou, &ov);
    std::vector<double> at{t0, t1};
    for (double split : {CornerAngle(c), p.seam[c]})
      for (double turn = -2; turn <= 2; ++turn) {
        const double a = split + turn * 2 * M_PI;
        if (a > t0 + 1e-9 && a < t1 - 1e-9) at.push_back(a);
      }
    std::sort(at.begin(), at.end());
    std::vector<Piece> arcs;
    for (size_t i = 0; i + 1 < at.size(); ++i) {
      Piece arc;
      arc.arc = true;
      arc.u0 = ou;
      arc.v0 = ov;
      arc.t0 = at[i];
      arc.t1 = at[i + 1];
      arc.radius = p.relief;
      arc.reversed = reversed;
      arcs.push_back(arc);
    }
    if (reversed) std::reverse(arcs.begin(), arcs.end());
    return arcs;
  }

  // The outline of a pocket's opening counter-clockwise about the axis: its sides, and round
  // each corner the outer half of its relief; with `floor`, the outline of its floor's main
  // face instead, round each corner the inner half of the relief, walked backwards.
  std::vector<Piece> Outline(const FacedPocket& p, bool floor) const {
    std::vector<Piece> pieces;
    auto point = [&](int c, double t, double* u, double* v) {
      double cu, cv, ou, ov;
      Corner(p, c, &cu, &cv, &ou, &ov);
      *u = p.relief > 0 ? ou + p.relief * std::cos(t) : cu;
      *v = p.relief > 0 ? ov + p.relief * std::sin(t) : cv;
    };
    for (int c = 0; c < 4; ++c) {
      const double tc = CornerAngle(c);
      if (p.relief > 0) {
        const std::vector<Piece> arcs = floor ? Arcs(p, c, tc + M_PI / 2, tc + 3 * M_PI / 2, true)
                                              : Arcs(p, c, tc - M_PI / 2, tc + M_PI / 2, false);
        pieces.insert(pieces.end(), arcs.begin(), arcs.end());
      }
      const int next = (c + 1) % 4;
      Piece side;
      point(c, tc + M_PI / 2, &side.u0, &side.v0);
      point(next, CornerAngle(next) - M_PI / 2, &side.u1, &side.v1);
      pieces.push_back(side);
    }
    return pieces;
  }

  TopoDS_Wire WireOf(const std::vector<Piece>& pieces, double w) const {
    BRepBuilderAPI_MakeWire wire;
    for (const Piece& piece : pieces) {
      if (!piece.arc) {
        wire.Add(BRepBuilderAPI_MakeEdge(occt::Point(At(piece.u0, piece.v0, w)), occt::Point(At(piece.u1, piece.v1, w)))
                     .Edge());
        continue;
      }
      TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(ReliefCircle(piece, w), piece.t0, piece.t1).Edge();
      if (piece.reversed) edge.Reverse();
      wire.Add(edge);
    }
    return wire.Wire();
  }

  // A relief's circle at w: about the axis, its angles from the u axis.
  gp_Circ ReliefCircle(const Piece& arc, double w) const {
    Vec3 across{0, 0, 0};
    across[u_] = 1;
    return gp_Circ(gp_Ax2(occt::Point(At(arc.u0, arc.v0, w)), occt::Direction(Normal(1)), occt::Direction(across)),
                   arc.radius);
  }

  void PocketFaces(size_t i) {
    const FacedPocket& p = pockets_[i];
    const double facing = p.open > p.floor ? 1 : -1;  // the floor faces the opening
    const double lo = std::min(p.open, p.floor), hi = std::max(p.open, p.floor);
    // Its floor: the main face, and at each corner the part of the relief's floor inside the
    // pocket's rectangle and the two parts outside it (they meet at the corner's point
    // alone), each a face of its own as the Boolean leaves them.
    auto floor_face = [&](const std::vector<Piece>& ccw, std::vector<TopoDS_Wire> inner) {
      TopoDS_Wire outline = WireOf(ccw, p.floor);
      if (facing < 0) outline.Reverse();
      PlaneFace(At(p.u0, p.v0, p.floor), Normal(facing), outline, std::move(inner));
    };
    floor_face(Outline(p, true), OpeningWires(2 + i, facing));
    if (p.relief > 0)
      for (int c = 0; c < 4; ++c) {
        double cu, cv, ou, ov;
        Corner(p, c, &cu, &cv, &ou, &ov);
        const double tc = CornerAngle(c);
        auto chord = [&](double t0, double t1) {
          Piece side;
          side.u0 = ou + p.relief * std::cos(t0);
          side.v0 = ov + p.relief * std::sin(t0);
          side.u1 = ou + p.relief * std::cos(t1);
          side.v1 = ov + p.relief * std::sin(t1);
          return side;
        };
        std::vector<Piece> inside = Arcs(p, c, tc + M_PI / 2, tc + 3 * M_PI / 2, false);
        inside.push_back(chord(tc - M_PI / 2, tc));
        inside.push_back(chord(tc, tc + M_PI / 2));
        floor_face(inside, {});
        for (double from : {tc - M_PI / 2, tc}) {
          std::vector<Piece> lune = Arcs(p, c, from, from + M_PI / 2, false);
          lune.push_back(chord(from + M_PI / 2, from));
          floor_face(lune, {});
        }
      }
    // Its walls, facing into it.
    SideFaces(Outline(p, false), lo, hi, -1);
    for (int c = 0; c < 4 && p.relief > 0; ++c) {
      double cu, cv, ou, ov;
      Corner(p, c, &cu, &cv, &ou, &ov);
      seams_.push_back(At(ou + p.relief * std::cos(p.seam[c]), ov + p.relief * std::sin(p.seam[c]), lo));
    }
    const double reliefs = 4 * p.relief * p.relief * (M_PI / 2 - 1);  // each bulges past two sides
    expected_volume_ -= ((p.u1 - p.u0) * (p.v1 - p.v0) + reliefs) * (hi - lo);
  }

  // The faces along an outline walked counter-clockwise about the axis, from lo to hi along
  // it, facing out of it (1) or into it (-1): a plane along each side, a round face along
  // each arc.
  void SideFaces(const std::vector<Piece>& outline, double lo, double hi, double facing) {
    for (const Piece& piece : outline) {
      if (!piece.arc) {
        Vec3 normal{0, 0, 0};  // right of the side
        normal[u_] = facing * (piece.v1 - piece.v0);
        normal[v_] = -facing * (piece.u1 - piece.u0);
        const std::vector<Vec3> corners{At(piece.u0, piece.v0, lo), At(piece.u1, piece.v1, lo),
                                        At(piece.u1, piece.v1, hi), At(piece.u0, piece.v0, hi)};
        PlaneFace(corners[0], normal, Polygon(corners, normal), {});
        continue;
      }
      const gp_Circ circle = ReliefCircle(piece, lo);
      TopoDS_Face face =
          BRepBuilderAPI_MakeFace(gp_Cylinder(gp_Ax3(circle.Position()), piece.radius), piece.t0, piece.t1, 0, hi - lo)
              .Face();
      if (facing < 0) face.Reverse();  // facing its axis
      faces_.push_back(face);
    }
  }

  // The block's own faces (so that its edges are the Boolean's), the ends with the openings.
  // A face in an end plane is the block's end, which takes the openings; every other face
  // stands as it is (no cut built here reaches it). False where an end plane does not hold
  // exactly one face (a cut made before split it).
  bool BlockFaces() {
    std::array<int, 2> ends{};
    for (TopExp_Explorer f(block_shape_, TopAbs_FACE); f.More(); f.Next()) {
      const size_t end = EndOf(BRepAdaptor_Surface(TopoDS::Face(f.Current()), Standard_False));
      if (end < 2) ++ends[end];
    }
    if (ends[0] != 1 || ends[1] != 1) return false;
    for (TopExp_Explorer f(block_shape_, TopAbs_FACE); f.More(); f.Next()) {
      const TopoDS_Face& face = TopoDS::Face(f.Current());
      const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
      BRepAdaptor_Surface surface(forward, Standard_False);
      const size_t end = EndOf(surface);
      if (end == 2) {
        faces_.push_back(face);
        continue;
      }
      const double w = end == 0 ? block_.min[k_] : block_.max[k_];
      gp_Pnt point;
      gp_Vec du, dv;
      surface.D1(surface.FirstUParameter(), surface.FirstVParameter(), point, du, dv);
      // Holes in the face as its surface turns: clockwise about its own normal.
      const double facing = du.Crossed(dv).Coord(k_ + 1) > 0 ? 1 : -1;
      BRepBuilderAPI_MakeFace made(forward);
      for (const TopoDS_Wire& opening : OpeningWires(end, facing)) made.Add(opening);
      for (TopoDS_Wire opening : cluster_openings_[end]) {
        // Turning clockwise about the face's own normal, as a circle's opening does.
        if (TurnOf(opening) * facing > 0) opening.Reverse();
        made.Add(opening);
      }
      for (const FacedPocket& p : pockets_)
        if (p.open == w) {
          TopoDS_Wire opening = WireOf(Outline(p, false), w);
          if (facing > 0) opening.Reverse();
          made.Add(opening);
        }
      faces_.push_back(TopoDS::Face(made.Face().Oriented(face.Orientation())));
    }
    return true;
  }

  // Which end plane of the block a surface lies in (0 the low, 1 the high), or 2 for none.
  size_t EndOf(const BRepAdaptor_Surface& surface) const {
    if (surface.GetType() != GeomAbs_Plane) return 2;
    const gp_Pln plane = surface.Plane();
    if (std::fabs(std::fabs(plane.Axis().Direction().Coord(k_ + 1)) - 1) > 1e-12) return 2;
    const double w = plane.Location().Coord(k_ + 1);
    return w == block_.min[k_] ? 0 : w == block_.max[k_] ? 1 : 2;
  }

  struct Opening {
    double w, radius;
    gp_Dir x;  // where the hole's circles start, as its faces'
    const FacedHole* hole;
  };

  const TopoDS_Shape block_shape_;
  const double block_volume_;
  const Box block_;
  const int k_, u_, v_;
  std::vector<FacedHole> holes_;
  std::vector<FacedPocket> pockets_;
  std::vector<TopoDS_Face> faces_;
  std::vector<std::vector<Opening>> openings_;
  std::vector<std::vector<size_t>> clusters_;            // of holes_: one hole, or holes that meet
  std::vector<std::vector<TopoDS_Wire>> cluster_openings_;  // in the block's low and high face
  std::vector<Vec3> seams_;  // a point of each relief's seam line
  double expected_volume_ = 0;
  size_t most_in_one_boolean_ = 0;
  // Pieces of clusters built, each with its layout (LayoutOf), its origin and the faces taken
  // from it; and each hole's tool as numbers (ToolOf).
  struct BuiltPiece {
    std::vector<double> layout;
    Vec3 origin;
    TopoDS_Compound faces;
  };
  std::vector<BuiltPiece> pieces_;
  std::vector<std::vector<double>> tools_;
};

}  // namespace

void SetFacedFault(FacedFault fault) { faced_fault = fault; }

bool PocketInBlock(const FacedPocket& p, const Box& block, int axis) {
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  const double e = p.relief;  // how far past its sides a relief may reach, and more
  const double w0 = block.min[axis], w1 = block.max[axis];
  return p.u0 - e > block.min[u] + kOutlineClear && p.u1 + e < block.max[u] - kOutlineClear &&
         p.v0 - e > block.min[v] + kOutlineClear && p.v1 + e < block.max[v] - kOutlineClear &&
         (p.open == w0 || p.open == w1) && p.floor > w0 + kOutlineClear && p.floor < w1 - kOutlineClear;
}

TopoDS_Shape BuildFacedPlate(const TopoDS_Shape& shape, double shape_volume, const Box& block, int axis,
                             std::vector<FacedHole> holes, const std::vector<FacedPocket>& pockets, double* volume,
                             size_t* most_in_one_boolean) {
  FacedPlate plate(shape, shape_volume, block, axis);
  const TopoDS_Shape solid = plate.Build(std::move(holes), pockets, volume);
  *most_in_one_boolean = plate.most_in_one_boolean();
  return solid;
}

}  // namespace solid
