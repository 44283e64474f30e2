// The hidden lines of a view: the solids in groups that cannot hide one another, each group's
// lines worked out on its own and a group that repeats an earlier one moved taking its lines
// moved; by the polygonal removal on the meshes the solids keep, or by the exact removal on
// their curves.
#include "solid/picture_parts.h"

#include <BRepTopAdaptor_MapOfShapeTool.hxx>
#include <HLRAlgo_BiPoint.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRTopoBRep_OutLiner.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "solid/groups_that_meet.h"
#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace pictures {
namespace {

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
    const Box& box = drawn[i].box;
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

}  // namespace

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

namespace {

// Adds a segment to a solid's lines: to the last line where it goes on from that one's end.
void AddSegment(std::vector<Polyline>* lines, double x1, double y1, double x2, double y2) {
  if (!lines->empty() && lines->back().back() == std::make_pair(x1, y1)) {
    lines->back().push_back({x2, y2});
    return;
  }
  lines->push_back({{x1, y1}, {x2, y2}});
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

}  // namespace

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

}  // namespace pictures
}  // namespace solid
