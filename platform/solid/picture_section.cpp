// A section: the material on the viewer's side of the plane taken away from each solid, and the
// faces the plane cut that the view sees kept to be hatched.
#include "solid/picture_parts.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace pictures {
namespace {

// Whether the mesh of a placed solid has a node farther than `tolerance` beyond the plane at
// `offset` across axis `k` (on its side of larger coordinates when `positive`); unknown while a
// face has no mesh. A mesh's nodes lie on the solid's faces, and its triangles stray at most the
// mesh's fineness from them: a solid that reaches beyond the plane by more has a node there.
std::optional<bool> MeshReaches(const TopoDS_Shape& shape, int k, double offset, bool positive, double tolerance) {
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    TopLoc_Location place;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(TopoDS::Face(f.Current()), place);
    if (mesh.IsNull()) return std::nullopt;
    const gp_Trsf& to_place = place.Transformation();
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
      const double at = mesh->Node(i).Transformed(to_place).Coord(k + 1);
      if (positive ? at > offset + tolerance : at < offset - tolerance) return true;
    }
  }
  return false;
}

// The faces of `shape` that are the images of the tool's face `plane` in the Boolean `cut`, as
// they stand in `shape` (oriented as its own faces).
std::vector<TopoDS_Face> CutFaces(BRepAlgoAPI_Cut& cut, const TopoDS_Face& plane, const TopoDS_Shape& shape) {
  std::vector<TopoDS_Face> faces;
  const TopTools_ListOfShape& images = cut.Modified(plane);
  if (images.IsEmpty()) return faces;
  TopTools_IndexedMapOfShape own;
  TopExp::MapShapes(shape, TopAbs_FACE, own);
  for (TopTools_ListIteratorOfListOfShape i(images); i.More(); i.Next()) {
    const int at = own.FindIndex(i.Value());
    if (at > 0) faces.push_back(TopoDS::Face(own(at)));
  }
  return faces;
}

// Cuts away the material on the viewer's side of the section plane; keeps the faces the plane
// cut, when the view sees them. `tolerance` is how near the plane a face counts as on it. With
// `meshed` (the solid meshed already), a solid the plane cuts becomes a copy of the Boolean's
// result that keeps the meshes of the faces it left whole (it shares those faces with the
// solid, which other views may draw at the same time: the copy's new faces are meshed without
// writing to the solid's edges), and `fresh` says so; the cut faces are the images of the
// tool's face in the plane, and a solid whose mesh reaches no farther than the tolerance
// beyond the plane (one that only touches it) is kept whole.
bool Sectioned(Drawn* d, const Section& section, const ViewAxes& axes, double tolerance, bool meshed, bool* fresh) {
  const int k = static_cast<int>(section.axis);
  const bool remove_positive = axes.toward_viewer[k] >= 0;
  const Box own = d->box;
  if (own.empty) return true;
  // A solid wholly on one side of the plane is kept or taken away whole, without a Boolean.
  if (remove_positive ? own.max[k] < section.offset - tolerance : own.min[k] > section.offset + tolerance) return true;
  if (remove_positive ? own.min[k] > section.offset + tolerance : own.max[k] < section.offset - tolerance) {
    TopoDS_Compound nothing;
    BRep_Builder().MakeCompound(nothing);
    d->shape = nothing;
    d->box = Box();
    return true;
  }
  const std::optional<bool> reaches =
      meshed ? MeshReaches(d->shape, k, section.offset, remove_positive, tolerance) : std::nullopt;
  if (reaches == false) return true;
  const double reach = 10 + Length(own.Size());
  Vec3 lo{own.min[0] - reach, own.min[1] - reach, own.min[2] - reach};
  Vec3 hi{own.max[0] + reach, own.max[1] + reach, own.max[2] + reach};
  if (remove_positive)
    lo[k] = section.offset;
  else
    hi[k] = section.offset;
  const TopoDS_Shape tool = occt::BoxSolid(lo, hi);
  TopoDS_Face plane;
  for (TopExp_Explorer f(tool, TopAbs_FACE); f.More() && plane.IsNull(); f.Next()) {
    const Box side = occt::BoxOf(f.Current(), false);
    if (side.max[k] - side.min[k] < 1 && std::fabs((side.max[k] + side.min[k]) / 2 - section.offset) < 1)
      plane = TopoDS::Face(f.Current());
  }
  BRepAlgoAPI_Cut cut;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(d->shape);
  tools.Append(tool);
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  // Other views may cut the same solid at the same time: the Boolean copies what it would
  // change of its argument rather than change the solid they share.
  cut.SetNonDestructive(Standard_True);
  cut.Build();
  if (cut.HasErrors()) return false;
  TopoDS_Shape kept = cut.Shape();
  if (occt::SolidsIn(kept) == 0) {
    d->shape = kept;
    d->box = Box();
    return true;
  }
  // Without a mesh to tell, the volumes: a solid the Boolean took nothing from is kept whole.
  if (!reaches && occt::VolumeOf(kept) >= occt::VolumeOf(d->shape) * (1 - 1e-9)) return true;
  // A view that looks across the plane sees its cut faces edge-on: nothing to hatch.
  const bool seen = std::fabs(axes.toward_viewer[k]) >= 1e-9;
  std::vector<TopoDS_Face> cut_faces;
  if (seen && !plane.IsNull()) cut_faces = CutFaces(cut, plane, kept);
  if (meshed) {
    BRepBuilderAPI_Copy copy(kept, Standard_False, Standard_True);
    kept = copy.Shape();
    for (TopoDS_Face& face : cut_faces) face = TopoDS::Face(copy.ModifiedShape(face).Oriented(face.Orientation()));
    *fresh = true;
  }
  d->shape = kept;
  d->box = occt::BoxOf(kept, false);
  d->hatched = std::move(cut_faces);
  return true;
}

}  // namespace

// The section cuts each solid on its own: in parallel, each result kept in its place. Solids
// placed alike but for a move along the plane (one shape, turned alike, at one height across the
// plane: the plates of a stack beside another, a row of screws) have one cut, moved to each of
// them.
std::string CutBySection(std::vector<Drawn>* drawn_solids, const Section& section, const ViewAxes& axes, const Box& all,
                         bool meshed) {
  std::vector<Drawn>& drawn = *drawn_solids;
  const int k = static_cast<int>(section.axis);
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
    if (added)
      cuts.push_back({drawn[i].item, occt::Located(own, across), {}, Moved(drawn[i].box, Scale(moves[i], -1))});
    cut_of[i] = known->second;
  }
  std::vector<std::string> failures(cuts.size());
  std::vector<char> fresh(cuts.size(), 0);
  ForEachInParallel(cuts.size(), [&](size_t i) {
    try {
      bool copied = false;
      if (!Sectioned(&cuts[i], section, axes, tolerance, meshed, &copied))
        failures[i] = "the section through " + cuts[i].item->name + " fails";
      fresh[i] = copied;
    } catch (const Standard_Failure& e) {
      failures[i] = "the section through " + cuts[i].item->name + " fails: " + occt::FailureText(e);
    }
  });
  for (const std::string& why : failures)
    if (!why.empty()) return why;
  // The faces the cuts made, meshed as the solids' own are: their equals once (the halves of a
  // plate's holes the plane cut through).
  if (meshed) {
    std::vector<TopoDS_Shape> made;
    for (size_t i = 0; i < cuts.size(); ++i)
      if (fresh[i]) made.push_back(cuts[i].shape);
    try {
      MeshShapes(made);
    } catch (const Standard_Failure&) {
      // A face left without a mesh hides nothing and draws no line: the polygonal removal
      // fails on what it needs, and the exact removal draws the view.
    }
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& cut = cuts[cut_of[i]];
    const TopLoc_Location move(occt::Transformation(Translation(moves[i])));
    drawn[i].shape = cut.shape.Moved(move);
    drawn[i].box = Moved(cut.box, moves[i]);
    drawn[i].hatched.clear();
    for (const TopoDS_Face& face : cut.hatched) drawn[i].hatched.push_back(TopoDS::Face(face.Moved(move)));
  }
  drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return occt::SolidsIn(d.shape) == 0; }),
              drawn.end());
  return "";
}

const HatchPattern& HatchPatternOf(int n) {
  // Two directions at right angles, three spacings: neighbours told apart on a print without
  // colour; then the lines flat and upright.
  static const HatchPattern patterns[] = {{45, 1.5}, {135, 1.5}, {45, 3}, {135, 3}, {45, 0.9},
                                          {135, 0.9}, {0, 2}, {90, 2}};
  constexpr int count = sizeof patterns / sizeof patterns[0];
  return patterns[((n % count) + count) % count];
}

void ChooseHatches(Projection::Impl* p) {
  struct Outline {
    size_t solid;
    double u0, u1, v0, v1;
  };
  std::vector<Outline> outlines;
  for (size_t i = 0; i < p->solids.size(); ++i) {
    const std::vector<TopoDS_Face>& faces = p->solids[i].hatched;
    if (faces.empty()) continue;
    Outline o{i, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    for (const TopoDS_Face& face : faces) {
      const Box box = occt::BoxOf(face, false);
      if (box.empty) continue;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 c{(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
                     (corner & 4) ? box.max[2] : box.min[2]};
        const double u = Dot(c, p->axes.right), v = Dot(c, p->axes.up);
        o = {i, std::min(o.u0, u), std::max(o.u1, u), std::min(o.v0, v), std::max(o.v1, v)};
      }
    }
    outlines.push_back(o);
  }
  // Swept along u: each outline held against those whose span along u it reaches; each solid
  // takes the first pattern none of the neighbours before it has.
  constexpr double kHair = 0.05;
  std::vector<size_t> order(outlines.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return outlines[a].u0 < outlines[b].u0; });
  std::vector<std::vector<size_t>> neighbours(outlines.size());
  for (size_t a = 0; a < order.size(); ++a) {
    const Outline& first = outlines[order[a]];
    for (size_t b = a + 1; b < order.size() && outlines[order[b]].u0 <= first.u1 + kHair; ++b) {
      const Outline& second = outlines[order[b]];
      if (second.v0 > first.v1 + kHair || first.v0 > second.v1 + kHair) continue;
      neighbours[order[a]].push_back(order[b]);
      neighbours[order[b]].push_back(order[a]);
    }
  }
  std::vector<int> chosen(outlines.size(), -1);
  for (size_t k = 0; k < outlines.size(); ++k) {
    std::vector<bool> taken(neighbours[k].size() + 1, false);
    for (size_t n : neighbours[k])
      if (chosen[n] >= 0 && static_cast<size_t>(chosen[n]) < taken.size()) taken[static_cast<size_t>(chosen[n])] = true;
    int pattern = 0;
    while (taken[static_cast<size_t>(pattern)]) ++pattern;
    chosen[k] = pattern;
    p->solids[outlines[k].solid].hatch = pattern;
  }
}

}  // namespace pictures
}  // namespace solid
