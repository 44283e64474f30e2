// A section: the material on the viewer's side of the plane taken away from each solid, and the
// faces the plane cut that the view sees kept to be hatched.
#include "solid/picture_parts.h"

#include <BOPAlgo_Builder.hxx>
#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <IntTools_Context.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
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
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// How finely the outlines of the cut faces are followed, and how near one a point counts as on
// it (model millimetres): the meshes' lines stray 0.1 from the curves they follow.
constexpr double kOutlineFineness = 0.01;
constexpr double kHair = 0.15;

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

// Which side of the solid each piece of the section plane's face stands on, told from the pieces
// alone (1 inside, 0 outside, -1 not told): the plane's face reaches beyond the solid, so a piece
// that keeps an edge of its boundary stands outside, and two pieces that share an edge the solid's
// faces cut into the plane stand on opposite sides of it. A piece reached two ways that disagree,
// or an edge of one piece or of three, tells nothing: every piece is then left to the classifier,
// which asked at each piece reads every face of the solid (a plate drilled for a thousand pins),
// as is a piece no edge leads to. A face that only touches the plane gives an edge with the same
// side on both of its pieces: the shell the pieces close then does not close, and the caller cuts
// by a Boolean.
std::vector<int> SidesOfPieces(const std::vector<TopoDS_Face>& pieces, const TopoDS_Face& plane) {
  std::vector<int> side(pieces.size(), -1);
  NCollection_DataMap<TopoDS_Shape, std::vector<size_t>, TopTools_ShapeMapHasher> pieces_of_edge;
  for (size_t p = 0; p < pieces.size(); ++p)
    for (TopExp_Explorer e(pieces[p], TopAbs_EDGE); e.More(); e.Next()) {
      if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current()))) continue;
      std::vector<size_t>* of = pieces_of_edge.ChangeSeek(e.Current());
      if (!of) of = pieces_of_edge.Bound(e.Current(), {});
      if (of->empty() || of->back() != p) of->push_back(p);  // a seam once
    }
  TopTools_IndexedMapOfShape boundary;
  TopExp::MapShapes(plane, TopAbs_EDGE, boundary);
  std::vector<size_t> next;
  for (size_t p = 0; p < pieces.size(); ++p)
    for (TopExp_Explorer e(pieces[p], TopAbs_EDGE); e.More() && side[p] < 0; e.Next())
      if (boundary.Contains(e.Current())) {
        side[p] = 0;
        next.push_back(p);
      }
  const std::vector<int> untold(pieces.size(), -1);
  while (!next.empty()) {
    const size_t p = next.back();
    next.pop_back();
    for (TopExp_Explorer e(pieces[p], TopAbs_EDGE); e.More(); e.Next()) {
      if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current())) || boundary.Contains(e.Current())) continue;
      const std::vector<size_t>& across = pieces_of_edge.Find(e.Current());
      if (across.size() != 2) return untold;
      const size_t q = across[0] == p ? across[1] : across[0];
      if (side[q] < 0) {
        side[q] = 1 - side[p];
        next.push_back(q);
      } else if (side[q] == side[p]) {
        return untold;
      }
    }
  }
  return side;
}

// Of the pieces of the section plane's face `plane` (`caps`, the general fuse's), those inside the
// solid `shape` (in `inside`, turned away from the kept material as a Boolean cut leaves the
// tool's faces): their sides told from the pieces (SidesOfPieces), the classifier asked of the
// rest. False where a piece has no point to place, or one stands on the solid's boundary. The
// debug builds ask the classifier of every piece as well, and `told_otherwise` says whether a side
// told from the pieces is not the classifier's.
bool PiecesInside(const TopoDS_Shape& shape, const TopoDS_Face& plane, const TopTools_ListOfShape& caps,
                  double tolerance, const Handle(IntTools_Context)& context, std::vector<TopoDS_Face>* inside,
                  bool* told_otherwise) {
  std::vector<TopoDS_Face> pieces;
  for (TopTools_ListIteratorOfListOfShape i(caps); i.More(); i.Next()) pieces.push_back(TopoDS::Face(i.Value()));
  const std::vector<int> sides = SidesOfPieces(pieces, plane);
  std::optional<BRepClass3d_SolidClassifier> solid;
  for (size_t p = 0; p < pieces.size(); ++p) {
    gp_Pnt at;
    gp_Pnt2d uv;
    if (BOPTools_AlgoTools3D::PointInFace(pieces[p], at, uv, context) != 0) return false;
    bool in = sides[p] == 1;
    bool ask = sides[p] < 0;
#ifndef NDEBUG
    ask = true;
#endif
    if (ask) {
      if (!solid) solid.emplace(shape);
      solid->Perform(at, tolerance);
      if (solid->State() == TopAbs_ON) return false;
      const bool classified = solid->State() == TopAbs_IN;
      *told_otherwise = *told_otherwise || (sides[p] >= 0 && in != classified);
      if (sides[p] < 0) in = classified;
    }
    if (in) inside->push_back(TopoDS::Face(pieces[p].Oriented(TopAbs::Reverse(plane.Orientation()))));
  }
  return true;
}

// The cut of a solid by the half-space beyond the section plane, made from the faces that
// cross the plane alone: a plate drilled for hundreds of pins has thousands of faces, of which
// the plane crosses a few. The faces wholly on the kept side stay as they are; the faces across
// the plane and the plane's face `plane` (of the half-space's box) are split by one another (a
// general fuse of those faces, which builds no solid), the pieces on the kept side kept, and
// the plane's pieces inside the solid close it (in `cut_faces`, turned away from the kept
// material as a Boolean cut leaves the tool's faces). False where it cannot tell (a face lying
// in the plane, a piece it cannot place, a shell that does not close): the caller then cuts the
// whole solid by a Boolean.
bool CutAcross(const TopoDS_Shape& shape, const TopoDS_Face& plane, int k, double offset, bool remove_positive,
               double tolerance, TopoDS_Shape* kept, std::vector<TopoDS_Face>* cut_faces) {
  // Beyond the plane, on the side taken away, by more than the tolerance.
  const auto beyond = [&](double at) { return remove_positive ? at > offset + tolerance : at < offset - tolerance; };
  // A face that comes nearer the plane than this is split with the plane, whichever side it
  // stands on: an edge of it that touches the plane may be split where it touches, and its
  // neighbours across the plane then take the pieces.
  const double near = std::max(1e-3, 100 * tolerance);
  std::vector<TopoDS_Face> whole, across;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    const Box box = occt::BoxOf(face, false);
    if (box.empty) return false;
    const double lo = box.min[k], hi = box.max[k];
    if (lo >= offset - tolerance && hi <= offset + tolerance) return false;
    if (hi >= offset - near && lo <= offset + near)
      across.push_back(face);
    else if (!beyond(lo))  // wholly on the kept side
      whole.push_back(face);
  }
  if (across.empty()) return false;
  BRep_Builder builder;
  TopoDS_Compound crossing;
  builder.MakeCompound(crossing);
  for (const TopoDS_Face& face : across) builder.Add(crossing, face);
  BOPAlgo_Builder fuse;
  fuse.AddArgument(crossing);
  fuse.AddArgument(plane);
  // The solid's faces are shared with the solid other views may draw at the same time.
  fuse.SetNonDestructive(Standard_True);
  fuse.Perform();
  if (fuse.HasErrors()) return false;
  const Handle(IntTools_Context) context = new IntTools_Context();
  // A point inside a piece, or false.
  const auto inside_of = [&](const TopoDS_Face& piece, gp_Pnt* point) {
    gp_Pnt2d uv;
    return BOPTools_AlgoTools3D::PointInFace(piece, *point, uv, context) == 0;
  };
  const auto pieces_of = [&](const TopoDS_Shape& face) {
    TopTools_ListOfShape pieces = fuse.Modified(face);
    if (pieces.IsEmpty() && !fuse.IsDeleted(face)) pieces.Append(face);
    return pieces;
  };
  std::vector<TopoDS_Face> faces = std::move(whole);
  for (const TopoDS_Face& face : across) {
    const TopTools_ListOfShape pieces = pieces_of(face);
    for (TopTools_ListIteratorOfListOfShape i(pieces); i.More(); i.Next()) {
      gp_Pnt at;
      if (!inside_of(TopoDS::Face(i.Value()), &at)) return false;
      const double along = at.Coord(k + 1);
      if (std::fabs(along - offset) <= tolerance) return false;
      if (!beyond(along)) faces.push_back(TopoDS::Face(i.Value().Oriented(face.Orientation())));
    }
  }
  cut_faces->clear();
  [[maybe_unused]] bool told_otherwise = false;
  if (!PiecesInside(shape, plane, pieces_of(plane), tolerance, context, cut_faces, &told_otherwise)) return false;
  // Closed: each edge bounds two faces (a seam twice the one it closes).
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> uses;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const std::vector<TopoDS_Face>* list : {&faces, &*cut_faces})
    for (const TopoDS_Face& face : *list) {
      builder.Add(shell, face);
      for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current()))) continue;
        if (int* n = uses.ChangeSeek(e.Current()))
          ++*n;
        else
          uses.Bind(e.Current(), 1);
      }
    }
  for (NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>::Iterator u(uses); u.More(); u.Next())
    if (u.Value() != 2) return false;
#ifndef NDEBUG
  // A side told wrongly leaves the shell open (a piece's edges then bound one face or three).
  if (told_otherwise) {
    std::fprintf(stderr, "solid: a section's piece told a side the classifier does not give closed the shell\n");
    std::abort();
  }
#endif
  shell.Closed(Standard_True);
  TopoDS_Solid cut;
  builder.MakeSolid(cut);
  builder.Add(cut, shell);
  *kept = cut;
  return true;
}

// The cut faces in the order the view shows them, from its left, then from its top (then from
// its front), whatever order the cut found them in: what is drawn of them, and what a drawing
// reads of what is drawn (the cut face its balloon's leader goes to, of two alike), does not
// hang on how the solid's faces were put together.
std::vector<TopoDS_Face> InViewOrder(std::vector<TopoDS_Face> faces, const ViewAxes& axes) {
  std::vector<std::pair<std::array<double, 3>, size_t>> keyed;
  for (size_t i = 0; i < faces.size(); ++i) {
    const Box box = occt::BoxOf(faces[i], false);
    const Vec3 middle = box.empty ? Vec3{0, 0, 0} : Scale(Add(box.min, box.max), 0.5);
    keyed.push_back({{Dot(middle, axes.right), -Dot(middle, axes.up), -Dot(middle, axes.toward_viewer)}, i});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TopoDS_Face> ordered;
  for (const auto& [key, i] : keyed) ordered.push_back(std::move(faces[i]));
  return ordered;
}

// Cuts away the material on the viewer's side of the section plane; keeps the faces the plane
// cut, when the view sees them. `tolerance` is how near the plane a face counts as on it. With
// `meshed` (the solid meshed already), a solid the plane cuts is cut from the faces the plane
// crosses (CutAcross; a Boolean of the whole solid where that cannot tell) and becomes a copy of
// the result that keeps the meshes of the faces it left whole (it shares those faces with the
// solid, which other views may draw at the same time: the copy's new faces are meshed without
// writing to the solid's edges), and `fresh` says so; the cut faces are the pieces of the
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
  // A view that looks across the plane sees its cut faces edge-on: nothing to hatch.
  const bool seen = std::fabs(axes.toward_viewer[k]) >= 1e-9;
  std::vector<TopoDS_Face> cut_faces;
  TopoDS_Shape kept;
  // The solid kept, with its cut faces; copied with its mesh where the pictures read one, so
  // that the shared solid's mesh stays as it was.
  const auto keep = [&](bool copy_mesh) {
    if (copy_mesh) {
      const occt::TopologyCopy copy(kept);
      kept = copy.Shape();
      for (TopoDS_Face& face : cut_faces) face = TopoDS::Face(copy.Of(face));
      *fresh = true;
    }
    d->shape = kept;
    d->box = occt::BoxOf(kept, false);
    d->hatched = InViewOrder(std::move(cut_faces), axes);
    return true;
  };
  if (reaches == true && !plane.IsNull() &&
      CutAcross(d->shape, plane, k, section.offset, remove_positive, tolerance, &kept, &cut_faces)) {
    if (!seen) cut_faces.clear();
    return keep(true);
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
  kept = cut.Shape();
  if (occt::SolidsIn(kept) == 0) {
    d->shape = kept;
    d->box = Box();
    return true;
  }
  // Without a mesh to tell, the volumes: a solid the Boolean took nothing from is kept whole.
  if (!reaches && occt::VolumeOf(kept) >= occt::VolumeOf(d->shape) * (1 - 1e-9)) return true;
  if (seen && !plane.IsNull()) cut_faces = CutFaces(cut, plane, kept);
  return keep(meshed);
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
  constexpr double kTouching = 0.05;
  std::vector<size_t> order(outlines.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return outlines[a].u0 < outlines[b].u0; });
  std::vector<std::vector<size_t>> neighbours(outlines.size());
  for (size_t a = 0; a < order.size(); ++a) {
    const Outline& first = outlines[order[a]];
    for (size_t b = a + 1; b < order.size() && outlines[order[b]].u0 <= first.u1 + kTouching; ++b) {
      const Outline& second = outlines[order[b]];
      if (second.v0 > first.v1 + kTouching || first.v0 > second.v1 + kTouching) continue;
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

void HideBehindCutFaces(const Section& section, Projection::Impl* p) {
  const int k = static_cast<int>(section.axis);
  if (std::fabs(std::fabs(p->axes.toward_viewer[k]) - 1) > 1e-9) return;
  // The outlines of the cut faces on the view plane: each face's rings as segments.
  struct Side {
    double u0, v0, u1, v1;
    size_t face;
  };
  std::vector<Side> sides;
  std::vector<Box> face_boxes;  // on the view plane: x = u, y = v
  for (const Projection::Impl::Solid& s : p->solids)
    for (const TopoDS_Face& face : s.hatched) {
      const size_t f = face_boxes.size();
      Box box;
      for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
        std::vector<std::pair<double, double>> ring;
        for (BRepTools_WireExplorer e(TopoDS::Wire(w.Current()), face); e.More(); e.Next()) {
          const BRepAdaptor_Curve curve(e.Current());
          std::vector<gp_Pnt> points;
          if (curve.GetType() == GeomAbs_Line) {
            points = {curve.Value(curve.FirstParameter()), curve.Value(curve.LastParameter())};
          } else {
            GCPnts_QuasiUniformDeflection sample(curve, kOutlineFineness);
            if (sample.IsDone())
              for (int i = 1; i <= sample.NbPoints(); ++i) points.push_back(sample.Value(i));
          }
          for (const gp_Pnt& point : points) {
            const Vec3 at = occt::ToVec3(point.XYZ());
            ring.push_back({Dot(at, p->axes.right), Dot(at, p->axes.up)});
          }
        }
        for (size_t i = 0; ring.size() > 1 && i < ring.size(); ++i) {
          const auto& a = ring[i];
          const auto& b = ring[(i + 1) % ring.size()];
          sides.push_back({a.first, a.second, b.first, b.second, f});
          Box point;
          point.empty = false;
          point.min = point.max = {a.first, a.second, 0};
          box = Union(box, point);
        }
      }
      face_boxes.push_back(box);
    }
  if (sides.empty()) return;
  Box all;
  for (const Box& b : face_boxes) all = Union(all, b);
  // The sides by rows of a grid across the view plane, and by cells for their nearness.
  constexpr int kCells = 256;
  const double cell = std::max({all.max[0] - all.min[0], all.max[1] - all.min[1], 1e-6}) / kCells;
  const int columns = kCells + 2, rows = kCells + 2;
  const auto column_of = [&](double u) { return std::clamp(static_cast<int>(std::floor((u - all.min[0]) / cell)), 0, columns - 1); };
  const auto row_of = [&](double v) { return std::clamp(static_cast<int>(std::floor((v - all.min[1]) / cell)), 0, rows - 1); };
  std::vector<std::vector<size_t>> by_row(static_cast<size_t>(rows)), by_cell(static_cast<size_t>(rows) * columns);
  for (size_t i = 0; i < sides.size(); ++i) {
    const Side& d = sides[i];
    const int r0 = row_of(std::min(d.v0, d.v1) - kHair), r1 = row_of(std::max(d.v0, d.v1) + kHair);
    const int c0 = column_of(std::min(d.u0, d.u1) - kHair), c1 = column_of(std::max(d.u0, d.u1) + kHair);
    for (int r = r0; r <= r1; ++r) {
      by_row[static_cast<size_t>(r)].push_back(i);
      for (int c = c0; c <= c1; ++c) by_cell[static_cast<size_t>(r) * columns + c].push_back(i);
    }
  }
  // Where a point stands: inside a cut face's outline farther than a hair from every side, on a
  // side (within a hair), or outside.
  enum class Place { Inside, OnSide, Outside };
  std::vector<int> crossings(face_boxes.size(), 0);
  const auto place = [&](double u, double v) {
    if (u < all.min[0] - kHair || u > all.max[0] + kHair || v < all.min[1] - kHair || v > all.max[1] + kHair)
      return Place::Outside;
    for (size_t i : by_cell[static_cast<size_t>(row_of(v)) * columns + column_of(u)]) {
      const Side& d = sides[i];
      const double du = d.u1 - d.u0, dv = d.v1 - d.v0, run = du * du + dv * dv;
      const double t = run > 0 ? std::clamp(((u - d.u0) * du + (v - d.v0) * dv) / run, 0.0, 1.0) : 0;
      if (std::hypot(u - d.u0 - t * du, v - d.v0 - t * dv) <= kHair) return Place::OnSide;
    }
    std::fill(crossings.begin(), crossings.end(), 0);
    for (size_t i : by_row[static_cast<size_t>(row_of(v))]) {
      const Side& d = sides[i];
      if ((d.v0 > v) == (d.v1 > v)) continue;
      if (d.u0 + (v - d.v0) / (d.v1 - d.v0) * (d.u1 - d.u0) > u) ++crossings[d.face];
    }
    return std::any_of(crossings.begin(), crossings.end(), [](int n) { return n % 2 == 1; }) ? Place::Inside
                                                                                               : Place::Outside;
  };
  // A segment is hidden when its middle and quarters stand inside and its ends inside or on a
  // side (a line that runs from one corner of a cut face's outline to another across it).
  const auto behind = [&](double u0, double v0, double u1, double v1) {
    for (const double t : {0.5, 0.25, 0.75})
      if (place(u0 + t * (u1 - u0), v0 + t * (v1 - v0)) != Place::Inside) return false;
    return place(u0, v0) != Place::Outside && place(u1, v1) != Place::Outside;
  };
  for (Projection::Impl::Solid& s : p->solids) {
    std::vector<Polyline> kept;
    for (const Polyline& line : s.visible_lines)
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto& [u0, v0] = line[i];
        const auto& [u1, v1] = line[i + 1];
        if (behind(u0, v0, u1, v1)) continue;
        if (!kept.empty() && kept.back().back() == line[i])
          kept.back().push_back(line[i + 1]);
        else
          kept.push_back({line[i], line[i + 1]});
      }
    s.visible_lines = std::move(kept);
  }
}

}  // namespace pictures
}  // namespace solid
