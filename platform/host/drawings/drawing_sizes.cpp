#include "host/drawings/drawing_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "host/solids/part_holes.h"
#include "host/solids/solids.h"
#include "solid/picture.h"

namespace host {

namespace {

constexpr double kArrowLength = 2.5, kArrowWidth = 0.8;
constexpr double kDimensionText = 3;
constexpr double kTagText = 2.2;
constexpr double kOnAxis = 0.01;
const char kHoleDatums[] = "X、Y 自基准角 X0 Y0；侧面孔的 Z 自顶面向下";  // two holes' axes closer than this are one axis

std::string N(double v) { return solid::SvgNumber(v); }

// The axis a direction runs along most (0 x, 1 y, 2 z).
size_t MainAxisOf(const solid::Vec3& d) {
  size_t a = 0;
  for (size_t i = 1; i < 3; ++i)
    if (std::fabs(d[i]) > std::fabs(d[a])) a = i;
  return a;
}

std::string Text(double x, double y, double size, const std::string& text, const char* anchor,
                 const std::string& extra = "") {
  return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" font-family=\"sans-serif\" font-size=\"" + N(size) +
         "\" text-anchor=\"" + anchor + "\" fill=\"#000000\"" + extra + ">" + solid::SvgText(text) + "</text>\n";
}

// How far a line from `p` along the unit direction `d` runs inside `box` before it leaves it
// (0 when it starts outside or runs out at once).
double ReachInBox(const solid::Box& box, const solid::Vec3& p, const solid::Vec3& d) {
  double reach = 1e300;
  for (size_t k = 0; k < 3; ++k) {
    if (std::fabs(d[k]) < 1e-12) continue;
    reach = std::min(reach, ((d[k] > 0 ? box.max[k] : box.min[k]) - p[k]) / d[k]);
  }
  return reach > 1e299 ? 0 : std::max(0.0, reach);
}

// Where the line through `p` along the unit direction `d` runs inside `box`: from t0 to t1
// along it. False where it misses the box.
bool LineInBox(const solid::Box& box, const solid::Vec3& p, const solid::Vec3& d, double* t0, double* t1) {
  *t0 = -1e300, *t1 = 1e300;
  for (size_t k = 0; k < 3; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (p[k] < box.min[k] - kOnAxis || p[k] > box.max[k] + kOnAxis) return false;
      continue;
    }
    double a = (box.min[k] - p[k]) / d[k], b = (box.max[k] - p[k]) / d[k];
    if (a > b) std::swap(a, b);
    *t0 = std::max(*t0, a), *t1 = std::min(*t1, b);
  }
  return *t1 - *t0 > kOnAxis;
}

// Of each position of the holes, in order, whether its drill runs out of the material into an
// opening on its far side (a pocket, a slot, a channel beyond its bottom): a blind hole not
// already through the box, whose solid has no material just past its drill point on its axis
// nor round it at four fifths of the drill's radius. A hole whose end lies in material, or
// that breaks into an opening with part of its end only, is not.
std::vector<bool> BrokenThrough(const solid::Shape& shape, const solid::Box& box, const std::vector<PartHole>& holes) {
  std::vector<solid::Vec3> points;
  std::vector<std::pair<size_t, size_t>> asked;  // (position, its first point)
  size_t position = 0;
  for (const PartHole& h : holes) {
    const solid::Vec3 d = solid::Unit(h.hole.direction);
    solid::HoleThread thread;
    const double drill = h.hole.thread_diameter > 0 && solid::ThreadOfHole(h.hole, &thread) ? thread.drill_diameter
                                                                                              : h.hole.diameter;
    const double r = drill / 2;
    const double tip = h.hole.tip_angle > 0 ? r / std::tan(h.hole.tip_angle * std::acos(-1.0) / 360) : 0;
    solid::Vec3 side = solid::Unit(solid::Cross(d, std::fabs(d[0]) < 0.9 ? solid::Vec3{1, 0, 0} : solid::Vec3{0, 1, 0}));
    const solid::Vec3 other = solid::Cross(d, side);
    for (const solid::Vec3& p : h.hole.at) {
      const double beyond = h.hole.depth + tip + 0.1;
      if (!h.hole.through && r > 0 && h.hole.depth < ReachInBox(box, p, d) - kOnAxis) {
        asked.push_back({position, points.size()});
        const solid::Vec3 end = solid::Add(p, solid::Scale(d, beyond));
        points.push_back(end);
        for (const solid::Vec3& w : {side, other, solid::Scale(side, -1), solid::Scale(other, -1)})
          points.push_back(solid::Add(end, solid::Scale(w, 0.8 * r)));
      }
      ++position;
    }
  }
  std::vector<bool> broken(position, false);
  const std::vector<bool> in = solid::PointsInMaterial(shape, points);
  for (const auto& [at, first] : asked)
    broken[at] = std::none_of(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(first + 5),
                              [](bool material) { return material; });
  return broken;
}

// " 通" where a hole of `depth` reaches through the `reach` the part gives it, else " 深depth".
std::string DepthText(double depth, double reach, bool through = false) {
  return through || depth >= reach - kOnAxis ? " 通" : " 深" + LengthText(depth);
}

// The callout of one feature's hole, `reach` the part's length along its axis from where it
// enters: what is drilled, how deep, its thread, its counterbore. A tapped hole's thread and
// drill (TappedHoleText), and nothing else of its bore.
std::string FeatureCallout(const solid::Hole& h, double reach) {
  std::string text = h.thread_diameter > 0 ? TappedHoleText(h, reach)
                                           : "Ø" + LengthText(h.diameter) + DepthText(h.depth, reach, h.through);
  if (h.form == solid::HoleForm::Counterbored)
    text += " 沉孔Ø" + LengthText(h.counterbore_diameter) + " 深" + LengthText(h.counterbore_depth);
  if (h.form == solid::HoleForm::Countersunk)
    text += " 沉头Ø" + LengthText(h.countersink_diameter) + "×" + LengthText(h.countersink_angle) + "°";
  return text;
}

// What the round tools on one axis take of the part, `spans` measured along the axis from the
// face it starts at and `length` the part's length along it, as one profile: at each depth the
// widest tool's. Its steps from that face, each with its diameter and its depth from the face,
// the last through where it reaches the far side ("Ø5 深15.5 / Ø6 通"); a run of steps that
// reaches only the far side is called out from there ("背面 Ø6 深44.5"; `far` names that face).
// A tapered bore says so ("锥Ø8.5 深60"). Worked out in the square of the spans on the axis.
std::string ProfileCallout(const std::vector<solid::RoundSpan>& spans, double length, const std::string& far) {
  std::vector<double> cuts;
  for (const solid::RoundSpan& s : spans) cuts.push_back(s.start), cuts.push_back(s.end);
  std::sort(cuts.begin(), cuts.end());
  // The profile's pieces: (start, end, radius, taper), the same radius joined.
  std::vector<solid::RoundSpan> pieces;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1];
    if (b - a <= kOnAxis) continue;
    solid::RoundSpan widest{a, b, 0, false};
    for (const solid::RoundSpan& s : spans)
      if (s.start <= a + kOnAxis && s.end >= b - kOnAxis && s.radius > widest.radius)
        widest.radius = s.radius, widest.taper = s.taper;
    if (widest.radius <= 0) continue;
    if (!pieces.empty() && pieces.back().end >= a - kOnAxis &&
        std::fabs(pieces.back().radius - widest.radius) < kOnAxis / 2 && pieces.back().taper == widest.taper)
      pieces.back().end = b;
    else
      pieces.push_back(widest);
  }
  std::string text;
  for (size_t i = 0; i < pieces.size();) {
    // A run of pieces that meet.
    size_t j = i + 1;
    while (j < pieces.size() && pieces[j].start <= pieces[j - 1].end + kOnAxis) ++j;
    const bool from_far = pieces[i].start > kOnAxis && pieces[j - 1].end >= length - kOnAxis;
    std::string run;
    for (size_t k = 0; k < j - i; ++k) {
      const solid::RoundSpan& piece = pieces[from_far ? j - 1 - k : i + k];
      const double depth = from_far ? length - piece.start : piece.end;
      run += std::string(k ? " / " : "") + (piece.taper ? "锥Ø" : "Ø") + LengthText(2 * piece.radius) +
             DepthText(depth, length);
    }
    text += (text.empty() ? "" : "; ") + (from_far ? far : "") + run;
    i = j;
  }
  return text;
}

// The face a hole enters by, as the table names it: none for the top face (the one the top view
// looks at), "背面" for the back, "侧面+X" ... for a side (the face whose outward normal that is).
std::string FaceText(const solid::Vec3& direction) {
  const size_t main = MainAxisOf(direction);
  if (main == 2) return direction[2] > 0 ? "背面 " : "";
  return std::string("侧面") + (direction[main] > 0 ? "-" : "+") + (main == 0 ? "X " : "Y ");
}

// An inclined hole's angle to the normal of the face it enters by, as the callout gives it
// ("斜15° "), or nothing for a hole square to its face.
std::string InclinedText(const solid::Vec3& direction) {
  const double angle = std::acos(std::min(1.0, std::fabs(direction[MainAxisOf(direction)]))) * 180 / std::acos(-1.0);
  return angle < 0.01 ? "" : "斜" + LengthText(angle) + "° ";
}

double Widest(const solid::Hole& h) {
  return std::max({h.diameter, h.thread_diameter, h.form == solid::HoleForm::Counterbored ? h.counterbore_diameter : 0,
                   h.form == solid::HoleForm::Countersunk ? h.countersink_diameter : 0});
}

std::string Letter(size_t n) {
  std::string s;
  for (++n; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
  return s;
}

// The paper rectangle of a box on a view: left, top, right, bottom.
struct PaperRect {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
};
PaperRect RectOf(const SheetView& v, const solid::Box& box) {
  PaperRect r;
  for (int corner = 0; corner < 8; ++corner) {
    const solid::Vec3 p{corner & 1 ? box.max[0] : box.min[0], corner & 2 ? box.max[1] : box.min[1],
                        corner & 4 ? box.max[2] : box.min[2]};
    const auto [x, y] = v.projection->PaperPoint(p, v.scale, v.centre_x, v.centre_y);
    r.left = std::min(r.left, x), r.right = std::max(r.right, x);
    r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
  }
  return r;
}

std::string ArrowHead(double x, double y, double dx, double dy) {
  const double bx = x - dx * kArrowLength, by = y - dy * kArrowLength;
  return "M" + N(x) + " " + N(y) + " L" + N(bx - dy * kArrowWidth) + " " + N(by + dx * kArrowWidth) + " L" +
         N(bx + dy * kArrowWidth) + " " + N(by - dx * kArrowWidth) + " Z";
}

// A linear dimension between paper points a and b measured along one paper direction: the
// dimension line at `at` (a paper y for a horizontal one, a paper x for a vertical one), the
// extension lines out from the view's edge `from` to just past it.
std::string DimensionMark(const std::string& axis, double value, bool horizontal, double a, double b, double from,
                      double at) {
  if (a > b) std::swap(a, b);
  const double past = at > from ? 1.5 : -1.5, gap = at > from ? 1 : -1;
  std::string lines, heads;
  if (horizontal) {
    lines = "M" + N(a) + " " + N(from + gap) + " L" + N(a) + " " + N(at + past) + " M" + N(b) + " " + N(from + gap) +
            " L" + N(b) + " " + N(at + past) + " M" + N(a) + " " + N(at) + " L" + N(b) + " " + N(at);
    heads = ArrowHead(a, at, -1, 0) + " " + ArrowHead(b, at, 1, 0);
  } else {
    lines = "M" + N(from + gap) + " " + N(a) + " L" + N(at + past) + " " + N(a) + " M" + N(from + gap) + " " + N(b) +
            " L" + N(at + past) + " " + N(b) + " M" + N(at) + " " + N(a) + " L" + N(at) + " " + N(b);
    heads = ArrowHead(at, a, 0, -1) + " " + ArrowHead(at, b, 0, 1);
  }
  const std::string text = LengthText(value);
  std::string svg = "<g class=\"dimension\" data-axis=\"" + axis + "\" data-value=\"" + text + "\">\n";
  svg += "<path d=\"" + lines + "\" stroke=\"#000000\" stroke-width=\"0.18\" fill=\"none\"/>\n";
  svg += "<path d=\"" + heads + "\" fill=\"#000000\" stroke=\"none\"/>\n";
  const double middle = (a + b) / 2;
  if (horizontal) {
    svg += Text(middle, at - 1, kDimensionText, text, "middle");
  } else {
    const double x = at - 1;
    svg += Text(x, middle, kDimensionText, text, "middle",
                " transform=\"rotate(-90 " + N(x) + " " + N(middle) + ")\"");
  }
  return svg + "</g>\n";
}

const SheetView* ViewOf(const std::vector<SheetView>& views, const std::string& projection) {
  for (const SheetView& v : views)
    if (v.view->projection == projection && v.projection->failure().empty()) return &v;
  return nullptr;
}

}  // namespace

std::string LengthText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
  std::string s = text;
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool point = s.back() == '.';
    s.pop_back();
    if (point) break;
  }
  return s == "-0" ? "0" : s;
}

std::string ThreadDesignation(const solid::Hole& h) {
  solid::HoleThread thread;
  return solid::ThreadOfHole(h, &thread) ? thread.designation : "M" + LengthText(h.thread_diameter);
}

std::string TappedHoleText(const solid::Hole& h, double reach) {
  solid::HoleThread thread;
  if (!solid::ThreadOfHole(h, &thread)) {
    thread.designation = ThreadDesignation(h);
    thread.drill_diameter = solid::TapDrillDiameter(h.thread_diameter);
  }
  const double depth = h.thread_depth > 0 ? std::min(h.thread_depth, h.depth) : h.depth;
  const bool through = h.through || h.depth >= reach - kOnAxis;
  return thread.designation + (through && h.thread_depth <= 0 ? " 通" : " 深" + LengthText(depth)) + " / 钻Ø" +
         LengthText(thread.drill_diameter) + DepthText(h.depth, reach, h.through);
}

PartSizes SizesOfPart(Model* part) {
  PartSizes sizes;
  const PartSolid& built = SolidOfPart(part);
  if (built.shape.IsNull()) return sizes;
  sizes.box = solid::BoundingBox(built.shape);
  // What each cut drills on one axis, from the face it enters by.
  struct Entry {
    int order;  // 0 from the top face, 1 from the back, 2 from a side
    std::string callout;
    solid::Vec3 direction;
    double diameter = 0, depth = 0;  // a plain hole's, which a thread on its axis may take in
    bool plain = false;
    double thread = 0, thread_depth = 0;  // a tapped hole's
  };
  // The holes on each axis: one axis through the part for the holes in plan (drilled from
  // either face); a side's own for the others (two sides' holes may stand on one line).
  struct Axis {
    size_t main;
    solid::Vec3 at, direction;
    std::vector<Entry> entries;
    double widest = 0;
    // The round tools' spans, from the face the axis starts at, and the part's length along it.
    std::vector<solid::RoundSpan> spans;
    double length = 0;
  };
  std::vector<Axis> axes;
  std::map<std::tuple<size_t, long long, long long>, size_t> axis_at;
  auto add = [&](const solid::Vec3& p, const solid::Vec3& direction, Entry entry, double widest,
                 bool hole = true) -> Axis& {
    const size_t main = MainAxisOf(direction);
    const bool back = main == 2 && direction[2] > 0;
    const size_t u = (main + 1) % 3, v = (main + 2) % 3;
    const int side = main == 2 ? 0 : direction[main] > 0 ? 1 : -1;
    const auto key = std::make_tuple(main * 3 + static_cast<size_t>(side + 1), std::llround(p[u] / kOnAxis),
                                     std::llround(p[v] / kOnAxis));
    auto [found, added] = axis_at.emplace(key, axes.size());
    if (added) axes.push_back({main, p, direction, {}, 0, {}, 0});
    Axis& axis = axes[found->second];
    // The position the table gives: where the hole from the top face (or the first one) enters.
    if (!added && main == 2 && !back && axis.direction[2] > 0) axis.at = p, axis.direction = direction;
    entry.order = main != 2 ? 2 : back ? 1 : 0;
    entry.direction = direction;
    if (hole) axis.entries.push_back(std::move(entry));
    axis.widest = std::max(axis.widest, widest);
    return axis;
  };
  const std::vector<PartHole> holes = HolesOfPart(part);
  const std::vector<bool> broken = BrokenThrough(built.shape, sizes.box, holes);
  size_t position = 0;
  for (const PartHole& h : holes) {
    const size_t main = MainAxisOf(h.hole.direction);
    for (const solid::Vec3& p : h.hole.at) {
      // A blind hole that runs out into an opening reaches as far as the material does.
      const bool into_opening = broken[position++];
      const double reach = into_opening ? h.hole.depth : ReachInBox(sizes.box, p, h.hole.direction);
      const bool through = h.hole.through || h.hole.depth >= reach - kOnAxis;
      // A hole drilled from the back says so, unless it goes through the part.
      const bool back = main == 2 && h.hole.direction[2] > 0 && (!through || into_opening);
      Entry entry;
      entry.callout = (back ? "背面 " : "") + InclinedText(h.hole.direction) + FeatureCallout(h.hole, reach);
      entry.plain = h.hole.thread_diameter <= 0 && h.hole.form == solid::HoleForm::Simple;
      entry.diameter = h.hole.diameter;
      entry.depth = through ? reach : h.hole.depth;
      entry.thread = h.hole.thread_diameter;
      entry.thread_depth = h.hole.thread_depth > 0 ? h.hole.thread_depth : h.hole.depth;
      add(p, h.hole.direction, std::move(entry), Widest(h.hole));
    }
  }
  // The round tools of the other cuts: on each axis their spans along it from the face it
  // starts at (the top face for an axis in plan, else the face the tool enters by), taken
  // together into one profile below.
  for (const PartRoundCut& cut : RoundCutsOfPart(part, sizes.box)) {
    const solid::RoundTool& tool = cut.tool;
    double t0, t1;
    if (!LineInBox(sizes.box, tool.point, tool.direction, &t0, &t1)) continue;
    std::vector<solid::RoundSpan> spans;
    double lo = 1e300, hi = -1e300, widest = 0;
    for (size_t i = 0; i < tool.spans.size(); ++i) {
      const solid::RoundSpan& s = tool.spans[i];
      // A drill's point after the last step is left to the drill.
      if (s.taper && i > 0 && i + 1 == tool.spans.size() && !tool.spans[i - 1].taper) continue;
      const double a = std::max(std::min(s.start, s.end), t0), b = std::min(std::max(s.start, s.end), t1);
      if (b - a <= kOnAxis) continue;
      spans.push_back({a, b, s.radius, s.taper});
      lo = std::min(lo, a), hi = std::max(hi, b), widest = std::max(widest, 2 * s.radius);
    }
    if (spans.empty()) continue;
    // Along the axis from the face it starts at: down from the top face for an axis in plan,
    // else in from the face where the tool's first span lies (the one it enters by).
    const size_t main = MainAxisOf(tool.direction);
    const bool forward = main == 2 ? tool.direction[2] < 0 : lo <= t0 + kOnAxis || hi < t1 - kOnAxis;
    const double sign = forward ? 1 : -1, start = forward ? t0 : t1;
    const solid::Vec3 direction{tool.direction[0] * sign, tool.direction[1] * sign, tool.direction[2] * sign};
    const solid::Vec3 face{tool.point[0] + tool.direction[0] * start, tool.point[1] + tool.direction[1] * start,
                           tool.point[2] + tool.direction[2] * start};
    for (solid::RoundSpan& s : spans) {
      const double a = (s.start - start) * sign, b = (s.end - start) * sign;
      s.start = std::min(a, b), s.end = std::max(a, b);
    }
    Axis& axis = add(face, direction, Entry{}, widest, false);
    axis.length = t1 - t0;
    axis.spans.insert(axis.spans.end(), spans.begin(), spans.end());
  }
  std::map<std::string, size_t> kind_of;
  for (Axis& axis : axes) {
    std::stable_sort(axis.entries.begin(), axis.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::string callout = axis.main == 2 ? "" : FaceText(axis.direction);
    std::vector<const std::string*> written;
    for (const Entry& e : axis.entries) {
      // A plain bore from the same face within a thread on its axis is the thread's own.
      const bool in_thread = e.plain && std::any_of(axis.entries.begin(), axis.entries.end(), [&](const Entry& t) {
        return t.thread > 0 && t.direction[0] * e.direction[0] + t.direction[1] * e.direction[1] +
                                       t.direction[2] * e.direction[2] > 0.999 &&
               e.diameter <= t.thread + kOnAxis && e.depth <= t.thread_depth + kOnAxis;
      });
      if (in_thread || std::any_of(written.begin(), written.end(), [&](const std::string* w) { return *w == e.callout; }))
        continue;
      callout += (written.empty() ? "" : "; ") + e.callout;
      written.push_back(&e.callout);
    }
    if (!axis.spans.empty()) {
      const std::string tools =
          InclinedText(axis.direction) + ProfileCallout(axis.spans, axis.length, axis.main == 2 ? "背面 " : "对面 ");
      if (std::none_of(written.begin(), written.end(), [&](const std::string* w) { return *w == tools; }))
        callout += (written.empty() ? "" : "; ") + tools;
    }
    auto [found, added] = kind_of.emplace(callout, sizes.kinds.size());
    if (added) sizes.kinds.push_back({"", callout, 0, {}});
    HoleKind& kind = sizes.kinds[found->second];
    kind.diameter = std::max(kind.diameter, axis.widest);
    TabledHole hole;
    hole.at = axis.at;
    hole.direction = axis.direction;
    hole.in_plan = axis.main == 2;
    hole.x = axis.at[0] - sizes.box.min[0];
    hole.y = axis.at[1] - sizes.box.min[1];
    hole.z = sizes.box.max[2] - axis.at[2];
    kind.holes.push_back(hole);
  }
  for (const PartPocket& p : PocketsOfPart(part, sizes.box)) {
    std::string callout = (p.slot ? "槽" + LengthText(p.width) + "×" + LengthText(p.length)
                                  : "□" + LengthText(p.width) + "×" + LengthText(p.length)) +
                          (p.through ? " 通" : " 深" + LengthText(p.depth));
    if (!p.slot && p.corner_radius > 0) callout += " R" + LengthText(p.corner_radius);
    if (p.relief_diameter > 0) callout += " 清角Ø" + LengthText(p.relief_diameter);
    sizes.pockets.push_back({callout, p.centre, p.direction, p.width, p.length, p.depth});
  }
  std::vector<double> chamfers, rounds;
  EdgeBreaksOfPart(part, &chamfers, &rounds);
  for (const double c : chamfers) sizes.edge_breaks += (sizes.edge_breaks.empty() ? "倒角 C" : " C") + LengthText(c);
  for (size_t i = 0; i < rounds.size(); ++i)
    sizes.edge_breaks += (i ? " R" : sizes.edge_breaks.empty() ? "圆角 R" : "；圆角 R") + LengthText(rounds[i]);
  // The largest first; within a kind, from the datum corner up and then across.
  std::stable_sort(sizes.kinds.begin(), sizes.kinds.end(), [](const HoleKind& a, const HoleKind& b) {
    if (a.holes.front().in_plan != b.holes.front().in_plan) return a.holes.front().in_plan;
    return a.diameter != b.diameter ? a.diameter > b.diameter : a.callout < b.callout;
  });
  for (size_t k = 0; k < sizes.kinds.size(); ++k) {
    HoleKind& kind = sizes.kinds[k];
    kind.letter = Letter(k);
    std::stable_sort(kind.holes.begin(), kind.holes.end(), [](const TabledHole& a, const TabledHole& b) {
      const double ay = std::round(a.y * 100), by = std::round(b.y * 100);
      if (ay != by) return ay < by;
      if (std::round(a.x * 100) != std::round(b.x * 100)) return a.x < b.x;
      return a.z < b.z;
    });
    for (size_t i = 0; i < kind.holes.size(); ++i) kind.holes[i].tag = kind.letter + std::to_string(i + 1);
  }
  return sizes;
}

double SectionThroughHoles(const PartSizes& sizes, const std::string& axis, double fallback) {
  const size_t a = axis == "x" ? 0 : 1;
  const double middle = sizes.box.empty ? 0 : (sizes.box.min[a] + sizes.box.max[a]) / 2;
  // Each kind's holes in plan as the offsets they cover (their axes, widened by a quarter of
  // the kind's diameter), joined where they meet: a sweep along the axis then counts the kinds
  // each hole's offset cuts, in order of growth of n log n in the holes.
  std::vector<std::pair<double, int>> events;  // (offset, +1 a kind's cover starts, -1 it ends)
  std::vector<double> offsets;
  for (const HoleKind& kind : sizes.kinds) {
    const double widen = std::max(kOnAxis, kind.diameter / 4);
    std::vector<double> at;
    for (const TabledHole& h : kind.holes)
      if (h.in_plan) at.push_back(h.at[a]);
    std::sort(at.begin(), at.end());
    for (size_t i = 0; i < at.size();) {
      const double start = at[i] - widen;
      double end = at[i] + widen;
      for (++i; i < at.size() && at[i] - widen <= end; ++i) end = at[i] + widen;
      events.push_back({start, +1}), events.push_back({end, -1});
    }
    offsets.insert(offsets.end(), at.begin(), at.end());
  }
  // Starts before ends at one offset: a cover is closed at both ends.
  std::sort(events.begin(), events.end(),
            [](const auto& x, const auto& y) { return x.first != y.first ? x.first < y.first : x.second > y.second; });
  std::sort(offsets.begin(), offsets.end());
  double best = fallback, best_distance = 0;
  int best_kinds = 0, kinds = 0;
  size_t e = 0;
  for (const double offset : offsets) {
    for (; e < events.size() && (events[e].first < offset || (events[e].first == offset && events[e].second > 0)); ++e)
      kinds += events[e].second;
    const double distance = std::fabs(offset - middle);
    if (kinds > best_kinds || (kinds == best_kinds && kinds > 0 && distance < best_distance - 1e-9))
      best = offset, best_kinds = kinds, best_distance = distance;
  }
  return best;
}

std::string OverallDimensions(const std::vector<SheetView>& views, const solid::Box& box,
                              const std::vector<double>& outside) {
  if (box.empty) return "";
  const solid::Vec3 size = box.Size();
  const solid::Vec3 c{(box.min[0] + box.max[0]) / 2, (box.min[1] + box.max[1]) / 2, (box.min[2] + box.max[2]) / 2};
  auto out = [&](const SheetView* v) { return outside[static_cast<size_t>(v - views.data())] + 3; };
  auto paper = [](const SheetView& v, solid::Vec3 p) { return v.projection->PaperPoint(p, v.scale, v.centre_x, v.centre_y); };
  std::string svg = "<g class=\"dimensions\">\n";
  const SheetView* top = ViewOf(views, "top");
  const SheetView* front = ViewOf(views, "front");
  const SheetView* right = ViewOf(views, "right");
  // Along x: under the top view, else under the front view.
  if (const SheetView* v = top ? top : front) {
    const PaperRect r = RectOf(*v, box);
    const double a = paper(*v, {box.min[0], c[1], c[2]}).first, b = paper(*v, {box.max[0], c[1], c[2]}).first;
    svg += DimensionMark("x", size[0], true, a, b, r.bottom, r.bottom + out(v) + 6);
  }
  // Along y: left of the top view, else under the right view.
  if (top) {
    const PaperRect r = RectOf(*top, box);
    const double a = paper(*top, {c[0], box.min[1], c[2]}).second, b = paper(*top, {c[0], box.max[1], c[2]}).second;
    svg += DimensionMark("y", size[1], false, a, b, r.left, r.left - out(top) - 6);
  } else if (right) {
    const PaperRect r = RectOf(*right, box);
    const double a = paper(*right, {c[0], box.min[1], c[2]}).first, b = paper(*right, {c[0], box.max[1], c[2]}).first;
    svg += DimensionMark("y", size[1], true, a, b, r.bottom, r.bottom + out(right) + 6);
  }
  // Along z: right of the front view, else of the right view.
  if (const SheetView* v = front ? front : right) {
    const PaperRect r = RectOf(*v, box);
    const double a = paper(*v, {c[0], c[1], box.min[2]}).second, b = paper(*v, {c[0], c[1], box.max[2]}).second;
    svg += DimensionMark("z", size[2], false, a, b, r.right, r.right + out(v) + 6);
  }
  return svg + "</g>\n";
}

std::string HoleTags(const SheetView& on, const PartSizes& sizes) {
  if (on.view->projection != "top" || sizes.box.empty || !on.projection->failure().empty()) return "";
  std::string svg = "<g class=\"hole-tags\">\n";
  for (const HoleKind& kind : sizes.kinds)
    for (const TabledHole& h : kind.holes) {
      const auto [x, y] = on.projection->PaperPoint(h.at, on.scale, on.centre_x, on.centre_y);
      double tx, ty;
      const char* anchor = "start";
      if (h.in_plan) {
        const double r = kind.diameter / 2 * on.scale * 0.72;
        tx = x + r + 0.3, ty = y - r - 0.3;
      } else {
        // A hole in a side: its tag outside that side.
        const auto [dx, dy] = on.projection->PaperPoint(
            {h.at[0] - h.direction[0], h.at[1] - h.direction[1], h.at[2] - h.direction[2]}, on.scale, on.centre_x,
            on.centre_y);
        const double ux = dx - x, uy = dy - y, d = std::hypot(ux, uy);
        tx = x + (d > 0 ? ux / d : 0) * 3, ty = y + (d > 0 ? uy / d : 0) * 3 + 0.8;
        if (d > 0 && ux / d < -0.5) anchor = "end";
        if (d > 0 && std::fabs(ux / d) <= 0.5) anchor = "middle";
        if (d > 0 && uy / d > 0.5) ty += 1.5;
      }
      svg += Text(tx, ty, kTagText, h.tag, anchor, " class=\"hole-tag\"");
    }
  // The datum corner: the least x and y, on the top face.
  const auto [dx, dy] = on.projection->PaperPoint({sizes.box.min[0], sizes.box.min[1], sizes.box.max[2]}, on.scale,
                                                   on.centre_x, on.centre_y);
  svg += "<g class=\"datum\"><path d=\"M" + N(dx) + " " + N(dy) + " L" + N(dx - 2.5) + " " + N(dy + 2.5) + " L" +
         N(dx + 2.5) + " " + N(dy + 2.5) + " Z\" fill=\"#000000\" stroke=\"none\"/>\n" +
         Text(dx + 3.5, dy + 3, kTagText, "X0 Y0", "start") + "</g>\n";
  return svg + "</g>\n";
}

std::string PocketSizes(const SheetView& on, const PartSizes& sizes) {
  if (sizes.box.empty || !on.projection->failure().empty() || on.view->projection == "iso") return "";
  const solid::Vec3 looks = on.projection->Direction();
  std::string svg;
  for (const PocketSize& p : sizes.pockets) {
    const double along = looks[0] * p.direction[0] + looks[1] * p.direction[1] + looks[2] * p.direction[2];
    if (std::fabs(along) < 0.99) continue;
    const auto [x, y] = on.projection->PaperPoint(p.centre, on.scale, on.centre_x, on.centre_y);
    svg += Text(x, y + kTagText / 2, kTagText, p.callout, "middle",
                " class=\"pocket-size\" data-width=\"" + LengthText(p.width) + "\" data-length=\"" +
                    LengthText(p.length) + "\" data-depth=\"" + LengthText(p.depth) + "\"");
  }
  return svg.empty() ? "" : "<g class=\"pocket-sizes\">\n" + svg + "</g>\n";
}

HoleTableLayout LayOutHoleTable(const PartSizes& sizes, double room, double leave) {
  HoleTableLayout layout;
  size_t holes = 0;
  for (const HoleKind& kind : sizes.kinds) holes += kind.holes.size();
  if (holes == 0) return layout;
  // One row a hole with its kind's callout beside the first of the kind; else the callouts
  // first, a row a kind, and the holes in blocks side by side under them.
  for (size_t blocks = 1; blocks <= kMostHoleBlocks; ++blocks) {
    layout.blocks = blocks;
    layout.rows = blocks == 1 ? 1 + holes : sizes.kinds.size() + 1 + (holes + blocks - 1) / blocks;
    const double rows = static_cast<double>(layout.rows);
    if (rows * 3 <= room || blocks == kMostHoleBlocks) {
      layout.row_height = std::min(4.0, std::max(std::min(3.0, room / rows), (room - leave) / rows));
      return layout;
    }
  }
  return layout;
}

std::string HoleTable(const PartSizes& sizes, const HoleTableLayout& layout, double x, double y, double width) {
  if (sizes.kinds.empty() || layout.rows == 0) return "";
  const double row_height = layout.row_height;
  const double size = std::min(3.0, row_height * 0.62);
  const auto top = [&](size_t row) { return y + static_cast<double>(row) * row_height; };
  const auto baseline = [&](size_t row) { return top(row) + row_height * 0.72; };
  const double bottom = top(layout.rows);
  std::string svg = "<g class=\"hole-table\">\n";
  // The datums its positions are measured from, over it: the datum corner the top view marks,
  // and the top face for the depth of a hole in a side.
  svg += Text(x + width - 1, y - 0.8, std::min(2.2, size), kHoleDatums, "end", " class=\"hole-datums\"");
  if (!sizes.edge_breaks.empty())
    svg += Text(x, y - 0.8, std::min(2.2, size), sizes.edge_breaks, "start", " class=\"edge-breaks\"");
  std::string thin, heavy = "M" + N(x) + " " + N(y) + " L" + N(x + width) + " " + N(y) + " M" + N(x) + " " +
                            N(bottom) + " L" + N(x + width) + " " + N(bottom) + " M" + N(x) + " " + N(y) + " L" +
                            N(x) + " " + N(bottom) + " M" + N(x + width) + " " + N(y) + " L" + N(x + width) + " " +
                            N(bottom);
  auto kind_group = [&](const HoleKind& kind) {
    return "<g class=\"hole-kind\" data-letter=\"" + kind.letter + "\" data-count=\"" + std::to_string(kind.holes.size()) +
           "\" data-callout=\"" + solid::SvgText(kind.callout) + "\">\n";
  };
  auto callout = [&](const HoleKind& kind) {
    return kind.callout + "  (" + std::to_string(kind.holes.size()) + "×)";
  };
  // A hole's cells from column `at` on: tag, X, Y, Z (for a hole in a side), each `cell` wide.
  auto hole_cells = [&](const TabledHole& h, size_t row, const double* at) {
    const std::string z = h.in_plan ? "" : LengthText(h.z);
    return "<g class=\"hole\" data-tag=\"" + h.tag + "\" data-x=\"" + LengthText(h.x) + "\" data-y=\"" +
           LengthText(h.y) + "\" data-z=\"" + z + "\">" +
           Text((at[0] + at[1]) / 2, baseline(row), size, h.tag, "middle") +
           Text((at[1] + at[2]) / 2, baseline(row), size, LengthText(h.x), "middle") +
           Text((at[2] + at[3]) / 2, baseline(row), size, LengthText(h.y), "middle") +
           (z.empty() ? "" : Text((at[3] + at[4]) / 2, baseline(row), size, z, "middle")) + "</g>\n";
  };
  const char* titles[] = {"孔号", "X", "Y", "Z", "孔径 / 深度 / 螺纹 / 沉孔"};
  const double shares[] = {0.225, 0.275, 0.275, 0.225};  // of a block of tag, X, Y and Z
  if (layout.blocks == 1) {
    // The holes' cells on the left, a kind's callout beside its first hole.
    double columns[6] = {x};
    const double block = 0.4 * width;
    for (size_t c = 0; c < 4; ++c) columns[c + 1] = columns[c] + shares[c] * block;
    columns[5] = x + width;
    for (size_t c = 1; c < 5; ++c) thin += " M" + N(columns[c]) + " " + N(y) + " L" + N(columns[c]) + " " + N(bottom);
    for (size_t c = 0; c < 5; ++c)
      svg += Text(c == 4 ? columns[c] + 1.5 : (columns[c] + columns[c + 1]) / 2, baseline(0), size, titles[c],
                  c == 4 ? "start" : "middle");
    size_t row = 1;
    for (const HoleKind& kind : sizes.kinds) {
      heavy += " M" + N(x) + " " + N(top(row)) + " L" + N(x + width) + " " + N(top(row));
      svg += kind_group(kind) + Text(columns[4] + 1.5, baseline(row), size, callout(kind), "start");
      for (size_t i = 0; i < kind.holes.size(); ++i, ++row) {
        if (i > 0) thin += " M" + N(x) + " " + N(top(row)) + " L" + N(columns[4]) + " " + N(top(row));
        svg += hole_cells(kind.holes[i], row, columns);
      }
      svg += "</g>\n";
    }
  } else {
    // The kinds, a row each (letter and callout); then the holes in blocks side by side, in
    // order down each block.
    const double letter = 0.08 * width;
    size_t row = 0;
    for (const HoleKind& kind : sizes.kinds) {
      if (row > 0) thin += " M" + N(x) + " " + N(top(row)) + " L" + N(x + width) + " " + N(top(row));
      svg += kind_group(kind) + Text(x + letter / 2, baseline(row), size, kind.letter, "middle") +
             Text(x + letter + 1.5, baseline(row), size, callout(kind), "start") + "</g>\n";
      ++row;
    }
    thin += " M" + N(x + letter) + " " + N(y) + " L" + N(x + letter) + " " + N(top(row));
    const size_t head = row;
    heavy += " M" + N(x) + " " + N(top(head)) + " L" + N(x + width) + " " + N(top(head));
    const double block = width / static_cast<double>(layout.blocks);
    std::vector<const TabledHole*> holes;
    for (const HoleKind& kind : sizes.kinds)
      for (const TabledHole& h : kind.holes) holes.push_back(&h);
    const size_t per_block = layout.rows - head - 1;
    for (size_t b = 0; b < layout.blocks; ++b) {
      double columns[5] = {x + static_cast<double>(b) * block};
      for (size_t c = 0; c < 4; ++c) columns[c + 1] = columns[c] + shares[c] * block;
      for (size_t c = b == 0 ? 1 : 0; c < 4; ++c)
        thin += " M" + N(columns[c]) + " " + N(top(head)) + " L" + N(columns[c]) + " " + N(bottom);
      if (b > 0) heavy += " M" + N(columns[0]) + " " + N(top(head)) + " L" + N(columns[0]) + " " + N(bottom);
      for (size_t c = 0; c < 4; ++c) svg += Text((columns[c] + columns[c + 1]) / 2, baseline(head), size, titles[c], "middle");
      for (size_t k = 0; k < per_block && b * per_block + k < holes.size(); ++k)
        svg += hole_cells(*holes[b * per_block + k], head + 1 + k, columns);
    }
    for (size_t r = head + 1; r < layout.rows; ++r) thin += " M" + N(x) + " " + N(top(r)) + " L" + N(x + width) + " " + N(top(r));
  }
  svg += "<path d=\"" + thin + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.18\"/>\n";
  svg += "<path d=\"" + heavy + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.35\"/>\n";
  return svg + "</g>\n";
}

}  // namespace host
