// Hidden-line pictures of placed solids as SVG: every solid's sharp edges and outlines,
// split into the visible and the hidden, by the modeller's polygonal hidden-line removal on
// a mesh each solid keeps (meshed once, at a fixed fineness, so that a solid drawn again costs
// no meshing and draws the same), or by its exact removal on the solids' curves where asked and
// in a section, which first cuts the solids and hatches the faces the plane cuts. Every number is
// written with a fixed format and every list in a fixed order, so the same input gives the
// same bytes.
#include "solid/picture.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_DelabellaMeshAlgoFactory.hxx>
#include <BRepMesh_FaceDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_MeshAlgoFactory.hxx>
#include <BRepTopAdaptor_MapOfShapeTool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <HLRAlgo_BiPoint.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_ListIteratorOfListOfBPoint.hxx>
#include <HLRAlgo_PolyAlgo.hxx>
#include <HLRAlgo_PolyData.hxx>
#include <HLRAlgo_PolyShellData.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRAlgo_TriangleData.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRTopoBRep_OutLiner.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Precision.hxx>
#include <Poly_Triangulation.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopExp_Explorer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "solid/groups_that_meet.h"
#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace {

constexpr double kMargin = 10;       // paper millimetres around the view
constexpr double kTitleHeight = 8;   // the strip at the bottom with the title and the scale
constexpr double kTolerance = 0.02;  // paper millimetres a drawn curve may stray from the true one

// A line of the view plane through points (model millimetres).
using Polyline = std::vector<std::pair<double, double>>;

struct ViewAxes {
  Vec3 toward_viewer, right, up;
};

ViewAxes AxesOf(View view) {
  Vec3 n, up{0, 0, 1};
  switch (view) {
    case View::Front: n = {0, -1, 0}; break;
    case View::Top: n = {0, 0, 1}; up = {0, 1, 0}; break;
    case View::Right: n = {1, 0, 0}; break;
    case View::Iso: n = Unit({1, -1, 1}); break;
  }
  const Vec3 right = Unit(Cross(up, n));
  return {n, right, Cross(n, right)};
}

// A number in paper millimetres, two decimals, never "-0.00".
void Append(std::string* out, double value) {
  if (std::fabs(value) < 0.005) value = 0;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  out->append(text, end);
}

std::string Hex(const Colour& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// Model coordinates of the view plane to paper coordinates.
struct Paper {
  double scale, centre_u, centre_v, centre_x, centre_y;
  void Point(std::string* out, double u, double v) const {
    Append(out, centre_x + (u - centre_u) * scale);
    *out += ' ';
    Append(out, centre_y - (v - centre_v) * scale);
  }
};

// The points of an edge of the view plane (z = 0 in the view's coordinates), in order along it.
std::vector<gp_Pnt> EdgePoints(const TopoDS_Edge& edge, double deflection) {
  std::vector<gp_Pnt> points;
  BRepAdaptor_Curve curve(edge);
  if (curve.GetType() == GeomAbs_Line) {
    points.push_back(curve.Value(curve.FirstParameter()));
    points.push_back(curve.Value(curve.LastParameter()));
  } else {
    GCPnts_QuasiUniformDeflection sample(curve, deflection);
    if (sample.IsDone())
      for (int i = 1; i <= sample.NbPoints(); ++i) points.push_back(sample.Value(i));
  }
  return points;
}

// The path data of every edge of `compounds` and every line of `lines`, one "M ... L ..." per
// edge or line, sorted so that the order the modeller gives them in does not matter.
std::string PathData(const std::vector<TopoDS_Shape>& compounds, const std::vector<Polyline>& lines,
                     const Paper& paper, double deflection) {
  std::vector<std::string> pieces;
  for (const Polyline& line : lines) {
    std::string piece;
    for (size_t i = 0; i < line.size(); ++i) {
      piece += i == 0 ? "M" : " L";
      paper.Point(&piece, line[i].first, line[i].second);
    }
    pieces.push_back(std::move(piece));
  }
  for (const TopoDS_Shape& compound : compounds) {
    if (compound.IsNull()) continue;
    for (TopExp_Explorer e(compound, TopAbs_EDGE); e.More(); e.Next()) {
      const std::vector<gp_Pnt> points = EdgePoints(TopoDS::Edge(e.Current()), deflection);
      if (points.size() < 2) continue;
      std::string piece;
      for (size_t i = 0; i < points.size(); ++i) {
        piece += i == 0 ? "M" : " L";
        paper.Point(&piece, points[i].X(), points[i].Y());
      }
      pieces.push_back(std::move(piece));
    }
  }
  std::sort(pieces.begin(), pieces.end());
  pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
  std::string data;
  for (const std::string& p : pieces) {
    if (!data.empty()) data += ' ';
    data += p;
  }
  return data;
}

struct Drawn {
  const PictureItem* item;
  TopoDS_Shape shape;               // placed, cut by the section
  std::vector<TopoDS_Face> hatched;  // the faces the section cut
};

// Cuts away the material on the viewer's side of the section plane; keeps the faces the plane
// cut, when the view sees them. `tolerance` is how near the plane a face counts as on it.
bool Sectioned(Drawn* d, const Section& section, const ViewAxes& axes, double tolerance) {
  const int k = static_cast<int>(section.axis);
  const bool remove_positive = axes.toward_viewer[k] >= 0;
  const Box own = occt::BoxOf(d->shape, false);
  if (own.empty) return true;
  // A solid wholly on one side of the plane is kept or taken away whole, without a Boolean.
  if (remove_positive ? own.max[k] < section.offset - tolerance : own.min[k] > section.offset + tolerance) return true;
  if (remove_positive ? own.min[k] > section.offset + tolerance : own.max[k] < section.offset - tolerance) {
    TopoDS_Compound nothing;
    BRep_Builder().MakeCompound(nothing);
    d->shape = nothing;
    return true;
  }
  const double reach = 10 + Length(own.Size());
  Vec3 lo{own.min[0] - reach, own.min[1] - reach, own.min[2] - reach};
  Vec3 hi{own.max[0] + reach, own.max[1] + reach, own.max[2] + reach};
  if (remove_positive)
    lo[k] = section.offset;
  else
    hi[k] = section.offset;
  BRepAlgoAPI_Cut cut;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(d->shape);
  tools.Append(occt::BoxSolid(lo, hi));
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  // Other views may cut the same solid at the same time: the Boolean copies what it would
  // change of its argument rather than change the solid they share.
  cut.SetNonDestructive(Standard_True);
  cut.Build();
  if (cut.HasErrors()) return false;
  const TopoDS_Shape kept = cut.Shape();
  const double before = occt::VolumeOf(d->shape);
  d->shape = kept;
  if (occt::SolidsIn(kept) == 0) return true;
  if (occt::VolumeOf(kept) >= before * (1 - 1e-9)) return true;  // not cut: nothing to hatch
  // A view that looks across the plane sees its cut faces edge-on: nothing to hatch.
  if (std::fabs(axes.toward_viewer[k]) < 1e-9) return true;
  for (TopExp_Explorer f(kept, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    BRepAdaptor_Surface surface(face);
    if (surface.GetType() != GeomAbs_Plane) continue;
    const gp_Pln plane = surface.Plane();
    gp_Dir normal = plane.Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    if (std::fabs(normal.Coord(k + 1)) < 1 - 1e-9) continue;
    if ((normal.Coord(k + 1) > 0) != remove_positive) continue;
    if (std::fabs(plane.Location().Coord(k + 1) - section.offset) > tolerance) continue;
    d->hatched.push_back(face);
  }
  return true;
}

// The closed outlines of a face, projected on the view, as path data.
std::string FaceData(const TopoDS_Face& face, const ViewAxes& axes, const Paper& paper, double deflection) {
  std::string data;
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    std::vector<gp_Pnt> ring;
    for (BRepTools_WireExplorer e(TopoDS::Wire(w.Current()), face); e.More(); e.Next()) {
      std::vector<gp_Pnt> points = EdgePoints(e.Current(), deflection);
      if (e.Orientation() == TopAbs_REVERSED) std::reverse(points.begin(), points.end());
      ring.insert(ring.end(), points.begin(), points.end());
    }
    if (ring.size() < 3) continue;
    if (!data.empty()) data += ' ';
    for (size_t i = 0; i < ring.size(); ++i) {
      const Vec3 p = occt::ToVec3(ring[i].XYZ());
      data += i == 0 ? "M" : " L";
      paper.Point(&data, Dot(p, axes.right), Dot(p, axes.up));
    }
    data += " Z";
  }
  return data;
}

}  // namespace

std::optional<View> ViewByName(std::string_view name) {
  if (name == "front") return View::Front;
  if (name == "top") return View::Top;
  if (name == "right") return View::Right;
  if (name == "iso") return View::Iso;
  return std::nullopt;
}

const char* ViewName(View view) {
  switch (view) {
    case View::Front: return "front";
    case View::Top: return "top";
    case View::Right: return "right";
    case View::Iso: return "iso";
  }
  return "?";
}

std::optional<Axis> AxisByName(std::string_view name) {
  if (name == "x") return Axis::X;
  if (name == "y") return Axis::Y;
  if (name == "z") return Axis::Z;
  return std::nullopt;
}

const std::vector<double>& StandardScales() {
  // The preferred scales of the drafting standard (GB/T 14690: 1, 2 and 5 times a power of
  // ten) and the ones it allows between them (1.5, 2.5, 3, 4 and 6), for pictures and drawings
  // alike, so that a mold fills the sheet it is drawn on.
  static const std::vector<double> scales = [] {
    std::vector<double> s{10, 5, 4, 2.5, 2, 1};
    for (double power : {1.0, 10.0, 100.0})
      for (double step : {1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0}) s.push_back(1 / (step * power));
    return s;
  }();
  return scales;
}

std::string SvgText(const std::string& text) { return Escaped(text); }

std::string SvgNumber(double value) {
  std::string out;
  Append(&out, value);
  return out;
}

std::string ScaleText(double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return "?";
  char text[48];
  if (scale >= 1)
    std::snprintf(text, sizeof text, "%g:1", std::round(scale * 1000) / 1000);
  else
    std::snprintf(text, sizeof text, "1:%g", std::round(1000 / scale) / 1000);
  return text;
}

double FittingScale(double width, double height, double area_width, double area_height) {
  for (double s : StandardScales())
    if (width * s <= area_width && height * s <= area_height) return s;
  return StandardScales().back();
}

struct Projection::Impl {
  std::string failure;
  ViewAxes axes;
  struct Solid {
    std::string name;
    Colour colour;
    std::vector<TopoDS_Face> hatched;
    std::vector<TopoDS_Shape> visible, hidden;   // the exact removal's edges
    std::vector<Polyline> visible_lines, hidden_lines;  // the polygonal removal's
  };
  std::vector<Solid> solids;
  Box extent;  // in the view plane
  int hatched_faces = 0;
};

namespace {

const Projection::Impl& NoProjection() {
  static const Projection::Impl none{"nothing was projected", {}, {}, {}, 0};
  return none;
}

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
// a plane bounded outside by lines alone, each of its holes one whole circle, the circles
// kMeshDeflection or more apart from one another and from the lines. A circle's polygon lies
// in its disc and a line's on the line.
bool WiresCannotCross(const TopoDS_Face& face) {
  if (BRepAdaptor_Surface(face, Standard_False).GetType() != GeomAbs_Plane) return false;
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  if (outer.IsNull()) return false;
  std::vector<std::pair<gp_Pnt, gp_Pnt>> sides;
  for (TopExp_Explorer e(outer, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    if (curve.GetType() != GeomAbs_Line) return false;
    sides.push_back({curve.Value(curve.FirstParameter()), curve.Value(curve.LastParameter())});
  }
  struct Disc {
    gp_Pnt centre;
    double radius;
  };
  std::vector<Disc> discs;
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    if (w.Current().IsSame(outer)) continue;
    TopExp_Explorer e(w.Current(), TopAbs_EDGE);
    if (!e.More()) return false;
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    e.Next();
    if (e.More() || curve.GetType() != GeomAbs_Circle ||
        std::fabs(curve.LastParameter() - curve.FirstParameter() - 2 * M_PI) > Precision::PConfusion())
      return false;
    discs.push_back({curve.Circle().Location(), curve.Circle().Radius()});
  }
  const double gap = kMeshDeflection;
  for (const Disc& d : discs)
    for (const auto& [a, b] : sides) {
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

// Meshes each solid of the items that has no mesh yet, side by side: each solid's own shape
// once (solids placed more than once share it), so that no two threads write to one solid;
// faces equal to one another meshed once (MeshEqualFacesOnce), then the faces left without a
// mesh, together (a solid meshed already costs nothing more). Fewer solids than threads (a
// stack of one plate drawn many times, a plate alone, whose faces with many holes are the most
// of the meshing) have their faces meshed side by side. Returns how many faces took the mesh of
// an equal face.
size_t MeshOnce(const std::vector<PictureItem>& items) {
  std::vector<TopoDS_Shape> shapes;
  std::set<const void*> seen;
  for (const PictureItem& item : items) {
    const TopoDS_Shape& shape = occt::Unwrap(item.shape);
    if (!shape.IsNull() && seen.insert(shape.TShape().get()).second) shapes.push_back(shape.Located(TopLoc_Location()));
  }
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

// The solids in groups that cannot hide one another: two solids whose boxes, seen in the view,
// keep apart hide nothing of each other, so each group's hidden lines are worked out on its
// own, side by side with the others (a stack's plates in a front view, the stacks of a top
// view), and the work grows with the solids that overlap rather than with all of them. Each
// group lists its solids in their order; the groups come in the order of their first solid.
std::vector<std::vector<size_t>> ApartGroups(const std::vector<Drawn>& drawn, const ViewAxes& axes) {
  struct Extent {
    double u0, u1, v0, v1;
  };
  std::vector<Extent> extents(drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Box box = occt::BoxOf(drawn[i].shape, false);
    Extent e{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 c{(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
                   (corner & 4) ? box.max[2] : box.min[2]};
      const double u = Dot(c, axes.right), v = Dot(c, axes.up);
      e = {std::min(e.u0, u), std::max(e.u1, u), std::min(e.v0, v), std::max(e.v1, v)};
    }
    // A little wider, so that solids that only touch in the view count as overlapping.
    const double margin = 1e-3 * (1 + Length(box.Size()));
    extents[i] = {e.u0 - margin, e.u1 + margin, e.v0 - margin, e.v1 + margin};
  }
  // Swept along u: each solid is compared only with those whose span along u it reaches.
  std::vector<double> low(drawn.size()), high(drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    low[i] = extents[i].u0;
    high[i] = extents[i].u1;
  }
  return GroupsThatMeet(low, high, [&](size_t a, size_t b) {
    return !(extents[b].v0 > extents[a].v1 || extents[a].v0 > extents[b].v1);
  });
}

// A group of solids that repeats an earlier one moved across the view: the same shapes, turned
// alike and placed alike among themselves, the whole moved by (du, dv) in the view plane (a
// move along the view's direction changes nothing seen). Its lines are the earlier group's
// moved, so they are worked out once: the plates of a stack in a front view, the stacks of a
// top view, a row of screws.
struct Repeat {
  size_t of;  // the first group with these solids so placed; the group itself when none
  double du = 0, dv = 0;
};

std::vector<Repeat> RepeatedGroups(const std::vector<Drawn>& drawn, const std::vector<std::vector<size_t>>& groups,
                                   const ViewAxes& axes) {
  // Each member: its shape, orientation and placing, the move taken relative to the first member's.
  using Member = std::tuple<const void*, int, std::array<double, 12>>;
  std::map<std::vector<Member>, size_t> first;
  std::vector<Repeat> repeats(groups.size());
  std::vector<gp_XYZ> origins(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    repeats[g].of = g;
    const gp_XYZ origin = drawn[groups[g].front()].shape.Location().Transformation().TranslationPart();
    origins[g] = origin;
    std::vector<Member> members;
    for (size_t i : groups[g]) {
      const TopoDS_Shape& shape = drawn[i].shape;
      const gp_Trsf place = shape.Location().Transformation();
      std::array<double, 12> numbers{};
      for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column) numbers[(row - 1) * 4 + column - 1] = place.Value(row, column);
      for (int row = 0; row < 3; ++row) numbers[row * 4 + 3] -= origin.Coord(row + 1);
      members.emplace_back(shape.TShape().get(), static_cast<int>(shape.Orientation()), numbers);
    }
    const auto [known, added] = first.try_emplace(std::move(members), g);
    if (added) continue;
    const gp_XYZ move = origin - origins[known->second];
    const Vec3 m = occt::ToVec3(move);
    repeats[g] = {known->second, Dot(m, axes.right), Dot(m, axes.up)};
  }
  return repeats;
}

// The exact removal: the outlines of each solid's curved faces as the view sees them (the
// larger part of the work) are found in parallel; hiding the edges behind the faces then takes
// them all. False with the failure in `p`.
bool ExactLines(std::vector<Drawn>* drawn, bool hidden_edges, Projection::Impl* p) {
  const gp_Ax2 view_axes(gp::Origin(), occt::Direction(p->axes.toward_viewer), occt::Direction(p->axes.right));
  const HLRAlgo_Projector projector(view_axes);
  const std::vector<std::vector<size_t>> groups = ApartGroups(*drawn, p->axes);
  const std::vector<Repeat> repeats = RepeatedGroups(*drawn, groups, p->axes);
  // Only the solids of groups that repeat none before are worked out.
  std::vector<bool> worked(drawn->size(), false);
  for (size_t g = 0; g < groups.size(); ++g)
    if (repeats[g].of == g)
      for (size_t i : groups[g]) worked[i] = true;
  std::vector<Handle(HLRTopoBRep_OutLiner)> outliners(drawn->size());
  std::vector<std::string> failures(drawn->size());
  ForEachInParallel(drawn->size(), [&](size_t i) {
    if (!worked[i]) return;
    try {
      Handle(HLRTopoBRep_OutLiner) outliner = new HLRTopoBRep_OutLiner((*drawn)[i].shape);
      BRepTopAdaptor_MapOfShapeTool tools;
      outliner->Fill(projector, tools, 0);
      outliners[i] = outliner;
    } catch (const Standard_Failure& e) {
      failures[i] = occt::FailureText(e);
    }
  });
  for (size_t i = 0; i < drawn->size(); ++i)
    if (!failures[i].empty()) {
      p->failure = "the view of " + (*drawn)[i].item->name + " cannot be worked out: " + failures[i];
      return false;
    }
  std::vector<Projection::Impl::Solid> solids(drawn->size());
  std::vector<std::string> group_failures(groups.size());
  ForEachInParallel(groups.size(), [&](size_t g) {
    if (repeats[g].of != g) return;
    try {
      Handle(HLRBRep_Algo) hlr = new HLRBRep_Algo();
      for (size_t i : groups[g]) hlr->Load(outliners[i], 0);
      hlr->Projector(projector);
      hlr->Update();
      hlr->Hide();
      HLRBRep_HLRToShape lines(hlr);
      for (size_t i : groups[g]) {
        const TopoDS_Shape& shape = (*drawn)[i].shape;
        solids[i].visible = {lines.VCompound(shape), lines.OutLineVCompound(shape)};
        if (hidden_edges) solids[i].hidden = {lines.HCompound(shape), lines.OutLineHCompound(shape)};
      }
    } catch (const Standard_Failure& e) {
      group_failures[g] = "the view of " + (*drawn)[groups[g].front()].item->name +
                          " cannot be worked out: " + occt::FailureText(e);
    }
  });
  for (const std::string& why : group_failures)
    if (!why.empty()) {
      p->failure = why;
      return false;
    }
  for (size_t g = 0; g < groups.size(); ++g) {
    const Repeat& r = repeats[g];
    if (r.of == g) continue;
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(r.du, r.dv, 0));
    const TopLoc_Location move(shift);
    for (size_t m = 0; m < groups[g].size(); ++m) {
      const Projection::Impl::Solid& source = solids[groups[r.of][m]];
      Projection::Impl::Solid& s = solids[groups[g][m]];
      for (const TopoDS_Shape& shape : source.visible) s.visible.push_back(shape.IsNull() ? shape : shape.Moved(move));
      for (const TopoDS_Shape& shape : source.hidden) s.hidden.push_back(shape.IsNull() ? shape : shape.Moved(move));
    }
  }
  Box unframed;  // of the items drawn for reference only
  for (size_t i = 0; i < drawn->size(); ++i) {
    Drawn& d = (*drawn)[i];
    Projection::Impl::Solid& s = solids[i];
    s.name = d.item->name;
    s.colour = d.item->colour;
    s.hatched = std::move(d.hatched);
    p->hatched_faces += static_cast<int>(s.hatched.size());
    Box& extent = d.item->frames ? p->extent : unframed;
    for (const auto* group : {&s.visible, &s.hidden})
      for (const TopoDS_Shape& shape : *group)
        if (!shape.IsNull()) extent = Union(extent, occt::BoxOf(shape, false));
    p->solids.push_back(std::move(s));
  }
  if (p->extent.empty) p->extent = unframed;
  return true;
}

// Adds a segment to a solid's lines: to the last line where it goes on from that one's end.
void AddSegment(std::vector<Polyline>* lines, double x1, double y1, double x2, double y2) {
  if (!lines->empty() && lines->back().back() == std::make_pair(x1, y1)) {
    lines->back().push_back({x2, y2});
    return;
  }
  lines->push_back({{x1, y1}, {x2, y2}});
}

// Whether two of a face's wires meet at a vertex (holes side by side whose rims touch): the
// polygonal removal fails on the mesh of such a face.
bool WiresTouch(const TopoDS_Face& face) {
  std::set<const void*> seen;
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    std::set<const void*> mine;
    for (TopExp_Explorer v(w.Current(), TopAbs_VERTEX); v.More(); v.Next()) mine.insert(v.Current().TShape().get());
    for (const void* vertex : mine)
      if (!seen.insert(vertex).second) return true;
  }
  return false;
}

// How many triangles the mesh of a plane face may hold before the polygonal removal takes it in
// tiles: each segment of an edge is tested against every triangle of a face whose box it crosses,
// and a plate's face drilled for hundreds of pins spans the whole plate, so that every pin's
// segments would meet every hole's triangles. A tile holds about kTileTriangles of them.
constexpr int kTiledFace = 1024;
constexpr int kTileTriangles = 128;

// The mesh of a plane face cut into tiles by the middles of its triangles on a grid of the face's
// parameters, each tile a face of its own on the face's plane, without edges: together they hide
// what the face hides, and a segment meets only the tiles whose boxes it crosses.
void AddTiles(const TopoDS_Face& face, std::vector<TopoDS_Face>* into) {
  const TopoDS_Face bare = TopoDS::Face(face.Located(TopLoc_Location()));
  TopLoc_Location mesh_place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(bare, mesh_place);
  TopLoc_Location surface_place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(bare, surface_place);
  const int triangles = mesh->NbTriangles();
  std::vector<gp_Pnt2d> middles(triangles);
  double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
  for (int t = 1; t <= triangles; ++t) {
    int n[3];
    mesh->Triangle(t).Get(n[0], n[1], n[2]);
    gp_XY middle(0, 0);
    for (int corner : n) middle += mesh->UVNode(corner).XY() / 3;
    middles[t - 1] = gp_Pnt2d(middle);
    u0 = std::min(u0, middle.X()), u1 = std::max(u1, middle.X());
    v0 = std::min(v0, middle.Y()), v1 = std::max(v1, middle.Y());
  }
  const double du = std::max(u1 - u0, 1e-9), dv = std::max(v1 - v0, 1e-9);
  const double tiles = std::ceil(static_cast<double>(triangles) / kTileTriangles);
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(tiles * du / dv))), 1, triangles);
  const int rows = std::clamp(static_cast<int>(std::ceil(tiles / columns)), 1, triangles);
  std::vector<std::vector<int>> cells(static_cast<size_t>(columns) * rows);
  for (int t = 1; t <= triangles; ++t) {
    const int c = std::min(columns - 1, static_cast<int>((middles[t - 1].X() - u0) / du * columns));
    const int r = std::min(rows - 1, static_cast<int>((middles[t - 1].Y() - v0) / dv * rows));
    cells[static_cast<size_t>(r) * columns + c].push_back(t);
  }
  BRep_Builder builder;
  std::vector<int> local(mesh->NbNodes() + 1, 0);
  for (const std::vector<int>& cell : cells) {
    if (cell.empty()) continue;
    std::vector<int> nodes;
    for (int t : cell) {
      int n[3];
      mesh->Triangle(t).Get(n[0], n[1], n[2]);
      for (int corner : n)
        if (local[corner] == 0) {
          nodes.push_back(corner);
          local[corner] = static_cast<int>(nodes.size());
        }
    }
    // The removal makes room for the sides of a mesh by its triangles and nodes, enough for a
    // mesh whose triangles meet side to side; a tile's triangles may meet at a corner only and
    // have more sides than that: unused copies of a node make the room.
    std::set<std::pair<int, int>> sides;
    for (int t : cell) {
      int n[3];
      mesh->Triangle(t).Get(n[0], n[1], n[2]);
      for (int k = 0; k < 3; ++k) sides.insert(std::minmax(local[n[k]], local[n[(k + 1) % 3]]));
    }
    const int room = 2 * static_cast<int>(sides.size()) - 3 * static_cast<int>(cell.size()) - 2;
    const int node_count = std::max(static_cast<int>(nodes.size()), room);
    Handle(Poly_Triangulation) piece = new Poly_Triangulation(node_count, static_cast<int>(cell.size()), Standard_True);
    for (int i = 0; i < node_count; ++i) {
      const int node = nodes[std::min<size_t>(i, nodes.size() - 1)];
      piece->SetNode(i + 1, mesh->Node(node));
      piece->SetUVNode(i + 1, mesh->UVNode(node));
    }
    for (size_t i = 0; i < cell.size(); ++i) {
      int n[3];
      mesh->Triangle(cell[i]).Get(n[0], n[1], n[2]);
      piece->SetTriangle(static_cast<int>(i + 1), Poly_Triangle(local[n[0]], local[n[1]], local[n[2]]));
    }
    for (int node : nodes) local[node] = 0;
    TopoDS_Face tile;
    builder.MakeFace(tile, surface, surface_place, BRep_Tool::Tolerance(bare));
    builder.UpdateFace(tile, piece);
    into->push_back(TopoDS::Face(tile.Located(face.Location()).Oriented(face.Orientation())));
  }
}

// Whether a face has a mesh that tiles can be made of.
bool HasTriangles(const TopoDS_Face& face) {
  TopLoc_Location place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
  return !mesh.IsNull() && mesh->NbTriangles() > 0 && mesh->HasUVNodes();
}

// Whether a face's mesh is taken in tiles (AddTiles).
bool Tiled(const TopoDS_Face& face) {
  TopLoc_Location place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
  return !mesh.IsNull() && mesh->NbTriangles() > kTiledFace && mesh->HasUVNodes() &&
         BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_Plane;
}

// A solid of more faces than kClusteredFaces is loaded for the polygonal removal in shells of
// about kClusterFaces faces that stand near one another: the removal tests each segment against
// every face of each shell whose box it meets, and a plate drilled for hundreds of pins has
// thousands of faces in one box.
constexpr int kClusteredFaces = 256;
constexpr int kClusterFaces = 64;

// The place of a point along a curve that fills space (three coordinates of 0 to 1023 each,
// their bits interleaved): points near along it stand near in space.
std::uint32_t SpaceOrder(const std::array<std::uint32_t, 3>& at) {
  std::uint32_t order = 0;
  for (int bit = 9; bit >= 0; --bit)
    for (const std::uint32_t coordinate : at) order = (order << 1) | ((coordinate >> bit) & 1);
  return order;
}

// The faces in shells of about kClusterFaces faces each, taken in their order in space. Faces
// that meet smoothly stay in one shell, so that the edges between them are still known as
// smooth (and left out); the edges between shells are drawn as the edges of one face each.
TopoDS_Compound InClusters(const TopoDS_Shape& solid, const std::vector<TopoDS_Face>& tiles) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(solid, TopAbs_FACE, faces);
  JoinedItems smooth(static_cast<size_t>(faces.Extent()));
  TopTools_IndexedDataMapOfShapeListOfShape faces_of_edge;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, faces_of_edge);
  for (int e = 1; e <= faces_of_edge.Extent(); ++e) {
    const TopTools_ListOfShape& two = faces_of_edge(e);
    if (two.Extent() != 2) continue;
    const TopoDS_Edge& edge = TopoDS::Edge(faces_of_edge.FindKey(e));
    const TopoDS_Face& a = TopoDS::Face(two.First());
    const TopoDS_Face& b = TopoDS::Face(two.Last());
    if (!BRep_Tool::HasContinuity(edge, a, b) || BRep_Tool::Continuity(edge, a, b) == GeomAbs_C0) continue;
    smooth.Join(static_cast<size_t>(faces.FindIndex(a) - 1), static_cast<size_t>(faces.FindIndex(b) - 1));
  }
  // The pieces to place: each set of faces that meet smoothly, each tile.
  std::vector<std::vector<TopoDS_Face>> pieces;
  for (const std::vector<size_t>& group : smooth.Groups()) {
    pieces.emplace_back();
    for (const size_t i : group) pieces.back().push_back(TopoDS::Face(faces(static_cast<int>(i) + 1)));
  }
  for (const TopoDS_Face& tile : tiles) pieces.push_back({tile});
  std::vector<Bnd_Box> boxes(pieces.size());
  Bnd_Box all;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (const TopoDS_Face& face : pieces[i]) BRepBndLib::Add(face, boxes[i], Standard_True);
    all.Add(boxes[i]);
  }
  std::vector<std::pair<std::uint32_t, size_t>> order(pieces.size());
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  if (!all.IsVoid()) all.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::array<std::uint32_t, 3> at{0, 0, 0};
    if (!boxes[i].IsVoid()) {
      double min[3], max[3];
      boxes[i].Get(min[0], min[1], min[2], max[0], max[1], max[2]);
      for (int k = 0; k < 3; ++k) {
        const double middle = (min[k] + max[k]) / 2, span = std::max(hi[k] - lo[k], 1e-9);
        at[k] = static_cast<std::uint32_t>(std::clamp((middle - lo[k]) / span, 0.0, 1.0) * 1023);
      }
    }
    order[i] = {SpaceOrder(at), i};
  }
  std::sort(order.begin(), order.end());
  BRep_Builder builder;
  TopoDS_Compound loaded;
  builder.MakeCompound(loaded);
  TopoDS_Shell shell;
  int in_shell = 0;
  for (const auto& [place, i] : order) {
    if (in_shell == 0) builder.MakeShell(shell);
    for (const TopoDS_Face& face : pieces[i]) builder.Add(shell, face);
    in_shell += static_cast<int>(pieces[i].size());
    if (in_shell >= kClusterFaces) {
      builder.Add(loaded, shell);
      in_shell = 0;
    }
  }
  if (in_shell > 0) builder.Add(loaded, shell);
  return loaded;
}

// The shape the polygonal removal takes for a solid: the solid itself, or a copy without the
// meshes of some of its faces, which stand beside the copy in tiles (AddTiles): of the large
// plane ones, and of those whose wires touch (holes side by side whose rims touch), on whose
// own mesh the removal fails (left without a mesh, a face leaves its edges undrawn; one with no
// triangles to tile is still left so). A solid of many faces, or with tiles, is taken in
// clusters (InClusters).
TopoDS_Shape ForPolygons(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Face> touching, tiled;
  int face_count = 0;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next(), ++face_count) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (WiresTouch(face) && !HasTriangles(face))
      touching.push_back(face);
    else if (WiresTouch(face) || Tiled(face))
      tiled.push_back(face);
  }
  const bool clustered = face_count > kClusteredFaces || !tiled.empty();
  if (touching.empty() && tiled.empty()) return clustered ? InClusters(shape, {}) : shape;
  BRepBuilderAPI_Copy copy(shape, Standard_False, Standard_True);
  if (!copy.IsDone()) return shape;
  BRep_Builder builder;
  for (const TopoDS_Face& face : touching)
    builder.UpdateFace(TopoDS::Face(copy.ModifiedShape(face)), Handle(Poly_Triangulation)());
  if (!clustered) return copy.Shape();
  // A tiled face keeps the nodes of its mesh, which its edges' polygons name, and one of its
  // triangles (the removal takes no mesh without one): its edges are drawn as before, its tiles
  // do the hiding.
  for (const TopoDS_Face& face : tiled) {
    const TopoDS_Face copied = TopoDS::Face(copy.ModifiedShape(face));
    TopLoc_Location place;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(copied, place);
    Handle(Poly_Triangulation) nodes = new Poly_Triangulation(mesh->NbNodes(), 1, Standard_True);
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
      nodes->SetNode(i, mesh->Node(i));
      nodes->SetUVNode(i, mesh->UVNode(i));
    }
    nodes->SetTriangle(1, mesh->Triangle(1));
    std::vector<std::pair<TopoDS_Edge, Handle(Poly_PolygonOnTriangulation)>> polygons;
    for (TopExp_Explorer e(copied, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      polygons.emplace_back(edge, BRep_Tool::PolygonOnTriangulation(edge, mesh, place));
    }
    builder.UpdateFace(copied, nodes);
    for (const auto& [edge, polygon] : polygons)
      if (!polygon.IsNull()) builder.UpdateEdge(edge, polygon, nodes, place);
  }
  std::vector<TopoDS_Face> tiles;
  for (const TopoDS_Face& face : tiled) AddTiles(face, &tiles);
  return InClusters(copy.Shape(), tiles);
}

// ForPolygons of a drawn solid, worked out once for each solid and kept with it (so that a
// solid drawn again, in another view or placed elsewhere, is neither searched nor copied again,
// and what is kept goes with the solid): placed as the drawn shape is.
TopoDS_Shape KeptForPolygons(const Drawn& d) {
  const Shape::Impl* solid = d.item->shape.impl().get();
  const TopoDS_Shape own = d.shape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
  if (!solid || !own.IsSame(solid->shape.Located(TopLoc_Location()))) return ForPolygons(d.shape);
  TopoDS_Shape loaded;
  {
    std::lock_guard<std::mutex> lock(solid->polygons_mutex);
    loaded = solid->for_polygons;
  }
  if (loaded.IsNull()) {
    loaded = ForPolygons(own);
    std::lock_guard<std::mutex> lock(solid->polygons_mutex);
    solid->for_polygons = loaded;
  }
  if (loaded.IsSame(own)) return d.shape;
  return loaded.Oriented(d.shape.Orientation()).Located(d.shape.Location());
}

// The view's depth on a grid of cells over the view plane, nearer than which nothing in a cell
// can be hidden by the faces seen there: a cell counts as covered by a plane face seen from the
// front only where the face's mesh covers it whole (its centre inside a triangle and no side of
// the face's outline in it), at the face's farthest depth in it. A face whose triangles all lie
// behind covered cells can hide nothing that the faces covering them do not hide (a point behind
// it is behind them too, and the nearest face of each cell is never itself behind one).
class CoverMap {
 public:
  // A grid of `cells` across the longer side of the extent [u0, u1] x [v0, v1] of the view plane.
  CoverMap(double u0, double v0, double u1, double v1, int cells)
      : u0_(u0), v0_(v0), cell_(std::max({u1 - u0, v1 - v0, 1e-6}) / cells) {
    columns_ = std::max(1, static_cast<int>(std::ceil((u1 - u0) / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil((v1 - v0) / cell_)));
    depth_.assign(static_cast<size_t>(columns_) * rows_, -HUGE_VAL);
    outline_.assign(depth_.size(), 0);
  }

  // Covers the cells that the mesh of a placed plane face, seen from the front, covers whole.
  void Add(const TopoDS_Face& face, const ViewAxes& axes) {
    TopLoc_Location place;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
    if (mesh.IsNull() || mesh->NbTriangles() == 0) return;
    TopLoc_Location surface_place;
    const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, surface_place));
    if (surface.IsNull()) return;
    const gp_Ax3 plane = surface->Position().Transformed(surface_place.Transformation());
    gp_XYZ normal = plane.XDirection().XYZ().Crossed(plane.YDirection().XYZ());
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    const Vec3 n = occt::ToVec3(normal), origin = occt::ToVec3(plane.Location().XYZ());
    const double nz = Dot(n, axes.toward_viewer);
    // Faces seen from behind or nearly edge-on cover nothing.
    if (nz < 0.1) return;
    // The plane's depth at (x, y) in cells: depth0 + slope_x * x + slope_y * y; the farthest of
    // a cell is at its corner down both slopes.
    const double slope_x = -Dot(n, axes.right) / nz * cell_, slope_y = -Dot(n, axes.up) / nz * cell_;
    const double depth0 = Dot(origin, axes.toward_viewer) - slope_x * (Dot(origin, axes.right) - u0_) / cell_ -
                          slope_y * (Dot(origin, axes.up) - v0_) / cell_;
    const double down = (std::fabs(slope_x) + std::fabs(slope_y)) / 2;
    const gp_Trsf to_place = place.Transformation();
    std::vector<std::pair<double, double>> at(mesh->NbNodes() + 1);
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
      const Vec3 p = occt::ToVec3(mesh->Node(i).Transformed(to_place).XYZ());
      at[i] = {(Dot(p, axes.right) - u0_) / cell_, (Dot(p, axes.up) - v0_) / cell_};
    }
    // The outline: the sides of one triangle only.
    std::vector<std::pair<int, int>> sides;
    sides.reserve(3 * static_cast<size_t>(mesh->NbTriangles()));
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
      int n3[3];
      mesh->Triangle(t).Get(n3[0], n3[1], n3[2]);
      for (int k = 0; k < 3; ++k) sides.push_back(std::minmax(n3[k], n3[(k + 1) % 3]));
    }
    std::sort(sides.begin(), sides.end());
    ++faces_;
    for (size_t i = 0; i < sides.size();) {
      size_t j = i + 1;
      while (j < sides.size() && sides[j] == sides[i]) ++j;
      if (j - i == 1) MarkOutline(at[sides[i].first], at[sides[i].second]);
      i = j;
    }
    // Each triangle row by row of the cells whose middles it holds.
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
      int n3[3];
      mesh->Triangle(t).Get(n3[0], n3[1], n3[2]);
      const std::array<std::pair<double, double>, 3> corner{at[n3[0]], at[n3[1]], at[n3[2]]};
      const double y0 = std::min({corner[0].second, corner[1].second, corner[2].second});
      const double y1 = std::max({corner[0].second, corner[1].second, corner[2].second});
      const int r0 = std::max(0, Cell(std::ceil(y0 - 0.5)));
      const int r1 = std::min(rows_ - 1, Cell(std::floor(y1 - 0.5)));
      for (int r = r0; r <= r1; ++r) {
        const double y = r + 0.5;
        double x0 = HUGE_VAL, x1 = -HUGE_VAL;
        for (int k = 0; k < 3; ++k) {
          const auto& [ax, ay] = corner[k];
          const auto& [bx, by] = corner[(k + 1) % 3];
          if (std::min(ay, by) > y || std::max(ay, by) < y) continue;
          const double x = ay == by ? ax : ax + (bx - ax) * (y - ay) / (by - ay);
          const double xb = ay == by ? bx : x;
          x0 = std::min({x0, x, xb}), x1 = std::max({x1, x, xb});
        }
        if (x0 > x1) continue;
        const int c0 = std::max(0, Cell(std::ceil(x0 - 0.5)));
        const int c1 = std::min(columns_ - 1, Cell(std::floor(x1 - 0.5)));
        const size_t row = static_cast<size_t>(r) * columns_;
        for (int c = c0; c <= c1; ++c) {
          if (outline_[row + c] == faces_) continue;
          const double farthest = depth0 + slope_x * (c + 0.5) + slope_y * y - down;
          depth_[row + c] = std::max(depth_[row + c], farthest);
        }
      }
    }
  }

  // Whether every cell that the box [u0, u1] x [v0, v1] of the view plane meets is covered
  // nearer than `depth`.
  bool Covers(double u0, double v0, double u1, double v1, double depth) const {
    const int c0 = Cell(std::floor((u0 - u0_) / cell_)), c1 = Cell(std::floor((u1 - u0_) / cell_));
    const int r0 = Cell(std::floor((v0 - v0_) / cell_)), r1 = Cell(std::floor((v1 - v0_) / cell_));
    if (c0 < 0 || r0 < 0 || c1 >= columns_ || r1 >= rows_) return false;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (!(depth_[static_cast<size_t>(r) * columns_ + c] > depth)) return false;
    return true;
  }

 private:
  // Marks the cells a side of the current face's outline (in cells) passes through or touches,
  // column by column of the cells it spans.
  void MarkOutline(std::pair<double, double> a, std::pair<double, double> b) {
    constexpr double kSlack = 1e-3;  // of a cell: a side along a cell's edge marks both cells
    if (a.first > b.first) std::swap(a, b);
    const int c0 = std::max(0, Cell(std::floor(a.first - kSlack)));
    const int c1 = std::min(columns_ - 1, Cell(std::floor(b.first + kSlack)));
    const double run = b.first - a.first;
    for (int c = c0; c <= c1; ++c) {
      double ya = a.second, yb = b.second;
      if (run > 1e-12) {
        const double xa = std::clamp(static_cast<double>(c) - kSlack, a.first, b.first);
        const double xb = std::clamp(static_cast<double>(c + 1) + kSlack, a.first, b.first);
        ya = a.second + (b.second - a.second) * (xa - a.first) / run;
        yb = a.second + (b.second - a.second) * (xb - a.first) / run;
      }
      const int r0 = std::max(0, Cell(std::floor(std::min(ya, yb) - kSlack)));
      const int r1 = std::min(rows_ - 1, Cell(std::floor(std::max(ya, yb) + kSlack)));
      for (int r = r0; r <= r1; ++r) outline_[static_cast<size_t>(r) * columns_ + c] = faces_;
    }
  }

  // A cell's index, kept within a cell of the map so that it converts to a whole number safely.
  int Cell(double index) const {
    return static_cast<int>(std::clamp(index, -1.0, static_cast<double>(std::max(columns_, rows_))));
  }

  double u0_, v0_, cell_;
  int columns_ = 1, rows_ = 1;
  std::vector<double> depth_;  // -HUGE_VAL where no face covers the cell
  std::vector<int> outline_;   // the last face (counted from 1) whose outline passes through the cell
  int faces_ = 0;
};

// A group whose faces that could hide number fewer than this is hidden without culling: its
// removal takes less than the map would.
constexpr int kCulledFrom = 64;
// The cells of the cover map across the longer side of the group's extent.
constexpr int kCoverCells = 1024;

std::atomic<bool> hider_culling{true};
std::atomic<long> hiders_seen{0}, hiders_culled{0};
std::atomic<long> segments_seen{0}, segments_undrawn{0}, segments_covered{0};

// Whether PolygonalGroup leaves a segment of the removal undrawn: an edge where faces meet
// smoothly, a seam, or a line inside a face, unless it is an outline.
bool Undrawn(bool smooth, bool sewn, bool outline, bool internal) { return !outline && (smooth || sewn || internal); }

// Marks hidden, in the removal `algo`, the segments it need not hide: those left undrawn, and
// those whose every cell of the view, around the segment's box by `margin`, `cover` covers
// nearer than the segment's farthest point by `margin` (without `cover`, only the undrawn). A
// segment marked hidden is given as hidden whole without meeting any face, in its place among
// the others.
void HideCoveredSegments(const CoverMap* cover, double margin, HLRAlgo_PolyAlgo* algo) {
  NCollection_Array1<Handle(HLRAlgo_PolyShellData)>& shells = algo->ChangePolyShell();
  long seen = 0, undrawn = 0, covered = 0;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    for (HLRAlgo_ListIteratorOfListOfBPoint it(shells(s)->Edges()); it.More(); it.Next()) {
      HLRAlgo_BiPoint& segment = it.ChangeValue();
      ++seen;
      if (segment.Hidden()) continue;
      if (Undrawn(segment.Rg1Line(), segment.RgNLine(), segment.OutLine(), segment.IntLine())) {
        segment.Hidden(Standard_True);
        ++undrawn;
        continue;
      }
      if (!cover) continue;
      const HLRAlgo_BiPoint::PointsT& at = segment.Points();
      const gp_XYZ &a = at.PntP1, &b = at.PntP2;
      if (cover->Covers(std::min(a.X(), b.X()) - margin, std::min(a.Y(), b.Y()) - margin,
                        std::max(a.X(), b.X()) + margin, std::max(a.Y(), b.Y()) + margin,
                        std::max(a.Z(), b.Z()) + margin)) {
        segment.Hidden(Standard_True);
        ++covered;
      }
    }
  }
  segments_seen += seen, segments_undrawn += undrawn, segments_covered += covered;
}

// Leaves out of the faces that hide, in the removal `algo` loaded with the solids `members` and
// updated, those that the plane faces of the solids seen from the front cover nearer everywhere
// (CoverMap): the segments meet only the faces that can be seen. The segments those faces cover
// are hidden whole, and those left undrawn are not hidden at all (HideCoveredSegments).
void CullHiders(const std::vector<Drawn>& drawn, const std::vector<size_t>& members, const ViewAxes& axes,
                HLRAlgo_PolyAlgo* algo) {
  NCollection_Array1<Handle(HLRAlgo_PolyShellData)>& shells = algo->ChangePolyShell();
  long hiding = 0;
  double u0 = HUGE_VAL, v0 = HUGE_VAL, z0 = HUGE_VAL, u1 = -HUGE_VAL, v1 = -HUGE_VAL, z1 = -HUGE_VAL;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    const NCollection_Array1<Handle(HLRAlgo_PolyData)>& faces = shells(s)->HidingPolyData();
    for (int f = faces.Lower(); f <= faces.Upper(); ++f) {
      ++hiding;
      const TColgp_Array1OfXYZ& nodes = faces(f)->Nodes();
      for (int k = nodes.Lower(); k <= nodes.Upper(); ++k) {
        const gp_XYZ& node = nodes(k);
        u0 = std::min(u0, node.X()), u1 = std::max(u1, node.X());
        v0 = std::min(v0, node.Y()), v1 = std::max(v1, node.Y());
        z0 = std::min(z0, node.Z()), z1 = std::max(z1, node.Z());
      }
    }
  }
  hiders_seen += hiding;
  if (!hider_culling) return;
  if (hiding < kCulledFrom) {
    HideCoveredSegments(nullptr, 0, algo);
    return;
  }
  // How much nearer a covered cell must be: more than the removal's own tolerance.
  const double size = std::max({u1 - u0, v1 - v0, z1 - z0});
  const double margin = 1e-2 + 1e-4 * size;
  CoverMap map(u0 - margin, v0 - margin, u1 + margin, v1 + margin, kCoverCells);
  NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> added;  // a solid placed twice at one place once
  for (size_t i : members)
    if (added.Add(drawn[i].shape))
      for (TopExp_Explorer f(drawn[i].shape, TopAbs_FACE); f.More(); f.Next()) map.Add(TopoDS::Face(f.Current()), axes);
  long culled = 0;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    NCollection_Array1<Handle(HLRAlgo_PolyData)>& faces = shells(s)->HidingPolyData();
    std::vector<Handle(HLRAlgo_PolyData)> kept;
    for (int f = faces.Lower(); f <= faces.Upper(); ++f) {
      const Handle(HLRAlgo_PolyData)& face = faces(f);
      const TColgp_Array1OfXYZ& nodes = face->Nodes();
      const HLRAlgo_Array1OfTData& triangles = face->TData();
      bool covered = true;
      for (int k = triangles.Lower(); k <= triangles.Upper(); ++k) {
        const HLRAlgo_TriangleData& t = triangles(k);
        const gp_XYZ& a = nodes(t.Node1);
        const gp_XYZ& b = nodes(t.Node2);
        const gp_XYZ& c = nodes(t.Node3);
        if (!map.Covers(std::min({a.X(), b.X(), c.X()}) - margin, std::min({a.Y(), b.Y(), c.Y()}) - margin,
                        std::max({a.X(), b.X(), c.X()}) + margin, std::max({a.Y(), b.Y(), c.Y()}) + margin,
                        std::max({a.Z(), b.Z(), c.Z()}) + margin)) {
          covered = false;
          break;
        }
      }
      if (!covered) kept.push_back(face);
    }
    if (kept.size() == static_cast<size_t>(faces.Size())) continue;
    culled += faces.Size() - static_cast<long>(kept.size());
    NCollection_Array1<Handle(HLRAlgo_PolyData)> fewer;
    if (!kept.empty()) {
      fewer.Resize(1, static_cast<int>(kept.size()), Standard_False);
      for (size_t k = 0; k < kept.size(); ++k) fewer(static_cast<int>(k) + 1) = kept[k];
    }
    faces.Move(fewer);
  }
  hiders_culled += culled;
  HideCoveredSegments(&map, margin, algo);
}

// The polygonal removal on the meshes of some of the solids (`members`, which no other solid
// can hide): every segment of their sharp edges and outlines (not the edges where faces meet
// smoothly), split into its visible and hidden stretches, into `solids`.
void PolygonalGroup(const std::vector<Drawn>& drawn, const std::vector<size_t>& members, bool hidden_edges,
                    const ViewAxes& axes, std::vector<Projection::Impl::Solid>* solids) {
  const gp_Ax2 view_axes(gp::Origin(), occt::Direction(axes.toward_viewer), occt::Direction(axes.right));
  Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
  // The solids each loaded shape stands for (one placed twice at one place is drawn twice),
  // and the loaded shape of each edge and face a segment of the removal names.
  std::vector<std::vector<size_t>> groups;
  NCollection_DataMap<TopoDS_Shape, size_t, TopTools_ShapeMapHasher> group_of, part_of;
  for (size_t i : members) {
    if (const size_t* known = group_of.Seek(drawn[i].shape)) {
      groups[*known].push_back(i);
      continue;
    }
    group_of.Bind(drawn[i].shape, groups.size());
    const TopoDS_Shape loaded = KeptForPolygons(drawn[i]);
    for (const TopAbs_ShapeEnum kind : {TopAbs_EDGE, TopAbs_FACE})
      for (TopExp_Explorer e(loaded, kind); e.More(); e.Next())
        if (!part_of.IsBound(e.Current())) part_of.Bind(e.Current(), groups.size());
    groups.push_back({i});
    algo->Load(loaded);
  }
  if (members.empty()) return;
  algo->Projector(HLRAlgo_Projector(view_axes));
  algo->Update();
  CullHiders(drawn, members, axes, algo->Algo().get());
  HLRAlgo_EdgeIterator stretches;
  HLRAlgo_EdgeStatus status;
  TopoDS_Shape shape;
  Standard_Boolean smooth = false, sewn = false, outline = false, internal = false;
  for (algo->InitHide(); algo->MoreHide(); algo->NextHide()) {
    const HLRAlgo_BiPoint::PointsT& points = algo->Hide(status, shape, smooth, sewn, outline, internal);
    if (Undrawn(smooth, sewn, outline, internal)) continue;
    const size_t* group = part_of.Seek(shape);
    if (!group) continue;
    const double x = points.PntP1.X(), y = points.PntP1.Y();
    const double dx = points.PntP2.X() - x, dy = points.PntP2.Y() - y;
    if (std::hypot(dx, dy) <= 1e-10) continue;
    double start = 0, end = 0;
    Standard_ShortReal tolerance_start = 0, tolerance_end = 0;
    for (size_t i : groups[*group]) {
      Projection::Impl::Solid& s = (*solids)[i];
      for (stretches.InitVisible(status); stretches.MoreVisible(); stretches.NextVisible()) {
        stretches.Visible(start, tolerance_start, end, tolerance_end);
        AddSegment(&s.visible_lines, x + start * dx, y + start * dy, x + end * dx, y + end * dy);
      }
      if (!hidden_edges) continue;
      for (stretches.InitHidden(status); stretches.MoreHidden(); stretches.NextHidden()) {
        stretches.Hidden(start, tolerance_start, end, tolerance_end);
        AddSegment(&s.hidden_lines, x + start * dx, y + start * dy, x + end * dx, y + end * dy);
      }
    }
  }
}

// The polygonal removal on the meshes of every solid, each group that cannot hide another on
// its own; throws the modeller's failure of any group.
void PolygonalLines(const std::vector<Drawn>& drawn, bool hidden_edges, Projection::Impl* p) {
  std::vector<Projection::Impl::Solid> solids(drawn.size());
  const std::vector<std::vector<size_t>> groups = ApartGroups(drawn, p->axes);
  const std::vector<Repeat> repeats = RepeatedGroups(drawn, groups, p->axes);
  std::vector<std::optional<Standard_Failure>> failures(groups.size());
  ForEachInParallel(groups.size(), [&](size_t g) {
    if (repeats[g].of != g) return;
    try {
      PolygonalGroup(drawn, groups[g], hidden_edges, p->axes, &solids);
    } catch (const Standard_Failure& e) {
      failures[g].emplace(e);
    }
  });
  for (const std::optional<Standard_Failure>& failure : failures)
    if (failure) throw *failure;
  for (size_t g = 0; g < groups.size(); ++g) {
    const Repeat& r = repeats[g];
    if (r.of == g) continue;
    for (size_t m = 0; m < groups[g].size(); ++m) {
      const Projection::Impl::Solid& source = solids[groups[r.of][m]];
      Projection::Impl::Solid& s = solids[groups[g][m]];
      for (const auto& [from, to] : {std::pair{&source.visible_lines, &s.visible_lines},
                                     std::pair{&source.hidden_lines, &s.hidden_lines}})
        for (const Polyline& line : *from) {
          Polyline& moved = to->emplace_back();
          moved.reserve(line.size());
          for (const auto& [x, y] : line) moved.push_back({x + r.du, y + r.dv});
        }
    }
  }
  Box unframed;  // of the items drawn for reference only
  for (size_t i = 0; i < drawn.size(); ++i) {
    Projection::Impl::Solid& s = solids[i];
    s.name = drawn[i].item->name;
    s.colour = drawn[i].item->colour;
    s.hatched = drawn[i].hatched;
    p->hatched_faces += static_cast<int>(s.hatched.size());
    Box& extent = drawn[i].item->frames ? p->extent : unframed;
    for (const auto* group : {&s.visible_lines, &s.hidden_lines})
      for (const Polyline& line : *group)
        for (const auto& [x, y] : line) {
          Box point;
          point.empty = false;
          point.min = point.max = {x, y, 0};
          extent = Union(extent, point);
        }
    p->solids.push_back(std::move(s));
  }
  if (p->extent.empty) p->extent = unframed;
}

}  // namespace

void SetHiderCulling(bool on) { hider_culling = on; }

HiderCounts HiderCountsSoFar() {
  return {hiders_seen.load(), hiders_culled.load(), segments_seen.load(), segments_undrawn.load(),
          segments_covered.load()};
}

const std::string& Projection::failure() const { return (impl_ ? *impl_ : NoProjection()).failure; }
double Projection::width() const { return impl_ && !impl_->extent.empty ? impl_->extent.Size()[0] : 0; }
double Projection::height() const { return impl_ && !impl_->extent.empty ? impl_->extent.Size()[1] : 0; }
int Projection::solids_drawn() const { return impl_ ? static_cast<int>(impl_->solids.size()) : 0; }
int Projection::hatched_faces() const { return impl_ ? impl_->hatched_faces : 0; }

namespace {

// Project, with the solids of a polygonal view meshed already when `meshed`.
Projection Projected(const std::vector<PictureItem>& items, View view, const std::optional<Section>& section,
                     bool hidden_edges, bool exact, bool meshed) {
  auto impl = std::make_shared<Projection::Impl>();
  Projection::Impl& p = *impl;
  p.axes = AxesOf(view);
  if (section && !(std::fabs(section->offset) <= 1e6)) {
    p.failure = "the section's offset is not a number of the model's size";
    return Projection(impl);
  }
  std::vector<Drawn> drawn;
  Box all;
  for (const PictureItem& item : items) {
    if (item.shape.IsNull()) {
      p.failure = "the solid of " + item.name + " is missing";
      return Projection(impl);
    }
    if (!item.frame.IsRigid(1e-6)) {
      p.failure = "the placement of " + item.name + " is not rigid";
      return Projection(impl);
    }
    Drawn d{&item, occt::Located(occt::Unwrap(item.shape), item.frame), {}};
    const Box box = occt::BoxOf(d.shape, false);
    if (box.empty) continue;
    all = Union(all, box);
    drawn.push_back(std::move(d));
  }
  try {
    // The polygonal removal draws the meshes the solids keep: each solid not meshed yet is
    // meshed once. A section's solids are new shapes, whose faces the plane cut (a plate's
    // faces with all their holes) would be meshed at every picture, at a cost many times the
    // exact removal's: a section is drawn by the exact removal.
    if (section) exact = true;
    if (!exact && !meshed) MeshOnce(items);
    // The section cuts each solid on its own: in parallel, each result kept in its place.
    // Solids placed alike but for a move along the plane (one shape, turned alike, at one
    // height across the plane: the plates of a stack beside another, a row of screws) have
    // one cut, moved to each of them.
    if (section) {
      const int k = static_cast<int>(section->axis);
      const double tolerance = 1e-6 * std::max(1.0, Length(all.Size()));
      std::vector<Drawn> cuts;
      std::vector<size_t> cut_of(drawn.size());
      std::vector<Vec3> moves(drawn.size());
      std::map<std::pair<const void*, std::vector<double>>, size_t> cut_by_placing;
      for (size_t i = 0; i < drawn.size(); ++i) {
        const TopoDS_Shape& own = occt::Unwrap(drawn[i].item->shape);
        Frame across = drawn[i].item->frame;
        moves[i] = across.origin;
        moves[i][k] = 0;
        across.origin = {0, 0, 0};
        across.origin[k] = drawn[i].item->frame.origin[k];
        const gp_Trsf own_place = own.Location().Transformation();
        std::vector<double> placing{static_cast<double>(own.Orientation()), across.origin[k]};
        for (const Vec3* axis : {&across.x, &across.y, &across.z}) placing.insert(placing.end(), axis->begin(), axis->end());
        for (int row = 1; row <= 3; ++row)
          for (int column = 1; column <= 4; ++column) placing.push_back(own_place.Value(row, column));
        const auto [known, added] = cut_by_placing.try_emplace({own.TShape().get(), std::move(placing)}, cuts.size());
        if (added) cuts.push_back({drawn[i].item, occt::Located(own, across), {}});
        cut_of[i] = known->second;
      }
      std::vector<std::string> failures(cuts.size());
      ForEachInParallel(cuts.size(), [&](size_t i) {
        try {
          if (!Sectioned(&cuts[i], *section, p.axes, tolerance)) failures[i] = "the section through " + cuts[i].item->name + " fails";
        } catch (const Standard_Failure& e) {
          failures[i] = "the section through " + cuts[i].item->name + " fails: " + occt::FailureText(e);
        }
      });
      for (const std::string& why : failures)
        if (!why.empty()) {
          p.failure = why;
          return Projection(impl);
        }
      for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& cut = cuts[cut_of[i]];
        const TopLoc_Location move(occt::Transformation(Translation(moves[i])));
        drawn[i].shape = cut.shape.Moved(move);
        drawn[i].hatched.clear();
        for (const TopoDS_Face& face : cut.hatched) drawn[i].hatched.push_back(TopoDS::Face(face.Moved(move)));
      }
      drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return occt::SolidsIn(d.shape) == 0; }),
                  drawn.end());
    }

    // The polygonal removal fails on some meshes (two round faces that only touch, as
    // counterbores side by side at their diameter): the exact removal draws those.
    bool polygonal = !exact;
    if (polygonal) {
      try {
        PolygonalLines(drawn, hidden_edges, &p);
      } catch (const Standard_Failure&) {
        polygonal = false;
        p.solids.clear();
        p.extent = Box();
        p.hatched_faces = 0;
      }
    }
    if (!polygonal && !ExactLines(&drawn, hidden_edges, &p)) return Projection(impl);
  } catch (const Standard_Failure& e) {
    p.solids.clear();
    p.failure = "the picture cannot be drawn: " + occt::FailureText(e);
  }
  return Projection(impl);
}

}  // namespace

Projection Project(const std::vector<PictureItem>& items, View view, const std::optional<Section>& section,
                   bool hidden_edges, bool exact) {
  occt::RouteMessages();
  return Projected(items, view, section, hidden_edges, exact, false);
}

std::vector<Projection> ProjectViews(const std::vector<ViewAsked>& views) {
  occt::RouteMessages();
  static const std::vector<PictureItem> none;
  // Meshing writes into the solids: it is done for every view before the views run side by side.
  std::vector<PictureItem> to_mesh;
  for (const ViewAsked& v : views)
    if (v.items && !v.exact_lines && !v.section) to_mesh.insert(to_mesh.end(), v.items->begin(), v.items->end());
  std::vector<Projection> projections(views.size());
  std::vector<std::string> failures(views.size());
  try {
    MeshOnce(to_mesh);
  } catch (const Standard_Failure& e) {
    for (std::string& failure : failures) failure = "the picture cannot be drawn: " + occt::FailureText(e);
  }
  ForEachInParallel(views.size(), [&](size_t i) {
    if (!failures[i].empty()) return;
    const ViewAsked& v = views[i];
    try {
      projections[i] = Projected(v.items ? *v.items : none, v.view, v.section, v.hidden_edges, v.exact_lines, true);
    } catch (const std::exception& e) {
      failures[i] = std::string("the picture cannot be drawn: ") + e.what();
    }
  });
  for (size_t i = 0; i < views.size(); ++i)
    if (!failures[i].empty()) {
      auto failed = std::make_shared<Projection::Impl>();
      failed->failure = failures[i];
      projections[i] = Projection(failed);
    }
  return projections;
}

SolidMesh PictureMesh(const Shape& shape) {
  occt::RouteMessages();
  SolidMesh described;
  if (shape.IsNull()) return described;
  described.faces_moved = static_cast<int>(MeshOnce({{"", {}, shape, Frame()}}));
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
  Mesh(copied, MesherFor(copied), false);
  return occt::Wrap(copied);
}

std::string Projection::Svg(double scale, double centre_x, double centre_y, const std::string& id_prefix) const {
  if (!impl_ || !impl_->failure.empty()) return "";
  const Projection::Impl& p = *impl_;
  const Paper paper{scale,
                    p.extent.empty ? 0 : (p.extent.min[0] + p.extent.max[0]) / 2,
                    p.extent.empty ? 0 : (p.extent.min[1] + p.extent.max[1]) / 2,
                    centre_x,
                    centre_y};
  const double deflection = kTolerance / scale;
  std::string svg;
  // Hatch patterns, one per solid with cut faces, alternating in direction from solid to solid.
  std::string defs;
  int hatched_solids = 0;
  for (size_t i = 0; i < p.solids.size(); ++i) {
    if (p.solids[i].hatched.empty()) continue;
    const int angle = hatched_solids++ % 2 == 0 ? 45 : 135;
    defs += "<pattern id=\"" + id_prefix + "hatch" + std::to_string(i) +
            "\" patternUnits=\"userSpaceOnUse\" width=\"1.5\" height=\"1.5\" patternTransform=\"rotate(" +
            std::to_string(angle) + ")\"><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1.5\" stroke=\"" +
            Hex(p.solids[i].colour) + "\" stroke-width=\"0.18\"/></pattern>\n";
  }
  if (!defs.empty()) svg += "<defs>\n" + defs + "</defs>\n";
  // The paths of each solid, in parallel: the sampling of curved edges is the most of it.
  std::vector<std::string> groups(p.solids.size());
  ForEachInParallel(p.solids.size(), [&](size_t i) {
    const Projection::Impl::Solid& s = p.solids[i];
    std::string& g = groups[i];
    g = "<g id=\"" + id_prefix + "solid" + std::to_string(i) + "\" fill=\"none\" stroke=\"" + Hex(s.colour) +
        "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n<title>" + Escaped(s.name) + "</title>\n";
    for (const TopoDS_Face& face : s.hatched) {
      const std::string data = FaceData(face, p.axes, paper, deflection);
      if (!data.empty())
        g += "<path class=\"section\" d=\"" + data + "\" fill=\"url(#" + id_prefix + "hatch" + std::to_string(i) +
             ")\" fill-rule=\"evenodd\" stroke-width=\"0.25\"/>\n";
    }
    const std::string hidden = PathData(s.hidden, s.hidden_lines, paper, deflection);
    if (!hidden.empty())
      g += "<path class=\"hidden\" d=\"" + hidden + "\" stroke-width=\"0.18\" stroke-dasharray=\"1.5 0.75\"/>\n";
    const std::string visible = PathData(s.visible, s.visible_lines, paper, deflection);
    if (!visible.empty()) g += "<path class=\"visible\" d=\"" + visible + "\" stroke-width=\"0.35\"/>\n";
    g += "</g>\n";
  });
  for (const std::string& g : groups) svg += g;
  return svg;
}

std::pair<double, double> Projection::PaperPoint(const Vec3& point, double scale, double centre_x,
                                                 double centre_y) const {
  if (!impl_ || !impl_->failure.empty()) return {centre_x, centre_y};
  const Projection::Impl& p = *impl_;
  const double u0 = p.extent.empty ? 0 : (p.extent.min[0] + p.extent.max[0]) / 2;
  const double v0 = p.extent.empty ? 0 : (p.extent.min[1] + p.extent.max[1]) / 2;
  return {centre_x + (Dot(point, p.axes.right) - u0) * scale, centre_y - (Dot(point, p.axes.up) - v0) * scale};
}

Vec3 Projection::Direction() const {
  if (!impl_ || !impl_->failure.empty()) return {0, 0, 0};
  const Vec3& n = impl_->axes.toward_viewer;
  return {-n[0], -n[1], -n[2]};
}

Picture DrawPicture(const std::vector<PictureItem>& items, const PictureOptions& options) {
  occt::RouteMessages();
  Picture picture;
  const double width = options.sheet_width, height = options.sheet_height;
  if (!std::isfinite(width) || !std::isfinite(height) || width < 50 || height < 50 || width > 5000 || height > 5000) {
    picture.failure = "the sheet must be 50 to 5000 mm each way";
    return picture;
  }
  if (!std::isfinite(options.scale) || options.scale < 0 || options.scale > 1000) {
    picture.failure = "the scale must be a number from 0 (chosen) to 1000";
    return picture;
  }
  const Projection projection =
      Project(items, options.view, options.section, options.hidden_edges, options.exact_lines);
  if (!projection.failure().empty()) {
    picture.failure = projection.failure();
    return picture;
  }
  try {
    // The scale: the caller's, or the largest standard one at which the view fits.
    const double area_w = width - 2 * kMargin, area_h = height - 2 * kMargin - kTitleHeight;
    const double scale =
        options.scale != 0 ? options.scale : FittingScale(projection.width(), projection.height(), area_w, area_h);
    picture.scale = scale;
    picture.scale_text = ScaleText(scale);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::string w, h;
    Append(&w, width);
    Append(&h, height);
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w +
           " " + h + "\">\n";
    svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    // What stands beyond the view's area (a body drawn for reference only) is cut off there.
    const bool clipped = std::any_of(items.begin(), items.end(), [](const PictureItem& i) { return !i.frames; });
    if (clipped) {
      std::string clip_w, clip_h;
      Append(&clip_w, width - 2 * kMargin);
      Append(&clip_h, area_h);
      const std::string m0 = std::to_string(static_cast<int>(kMargin));
      svg += "<clipPath id=\"view-area\"><rect x=\"" + m0 + "\" y=\"" + m0 + "\" width=\"" + clip_w +
             "\" height=\"" + clip_h + "\"/></clipPath>\n<g clip-path=\"url(#view-area)\">\n";
    }
    svg += projection.Svg(scale, width / 2, kMargin + area_h / 2, "");
    if (clipped) svg += "</g>\n";
    picture.solids_drawn = projection.solids_drawn();
    picture.hatched_faces = projection.hatched_faces();
    // The frame of the sheet and the title strip: title, view, section and scale.
    std::string frame_w, frame_h, strip_y, text_y;
    Append(&frame_w, width - kMargin);
    Append(&frame_h, height - kMargin);
    Append(&strip_y, height - kMargin - kTitleHeight);
    Append(&text_y, height - kMargin - 2.5);
    const std::string m = std::to_string(static_cast<int>(kMargin));
    svg += "<path class=\"sheet\" d=\"M" + m + " " + m + " L" + frame_w + " " + m + " L" + frame_w + " " + frame_h +
           " L" + m + " " + frame_h + " Z M" + m + " " + strip_y + " L" + frame_w + " " + strip_y +
           "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    std::string caption = options.title.empty() ? "" : options.title + "   ";
    caption += std::string("VIEW ") + ViewName(options.view);
    if (options.section) {
      std::string offset;
      Append(&offset, options.section->offset);
      caption += std::string("   SECTION ") + "xyz"[static_cast<int>(options.section->axis)] + " = " + offset;
    }
    caption += "   SCALE " + picture.scale_text;
    svg += "<text x=\"" + std::to_string(static_cast<int>(kMargin) + 3) + "\" y=\"" + text_y +
           "\" font-family=\"sans-serif\" font-size=\"3.5\" fill=\"#000000\">" + Escaped(caption) + "</text>\n";
    svg += "</svg>\n";
    picture.svg = std::move(svg);
  } catch (const Standard_Failure& e) {
    picture = Picture();
    picture.failure = "the picture cannot be drawn: " + occt::FailureText(e);
  }
  return picture;
}

}  // namespace solid
