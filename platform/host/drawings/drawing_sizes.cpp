#include "host/drawings/drawing_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "host/solids/hole_description.h"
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

// The way a hole leans from the normal of its face, as its callout gives it: its angle
// ("斜15°") and the way its axis runs over the face as it goes in ("倾向+Y"; off the face's
// axes, its angle from the first of them: "倾向30°(自+X)"), or nothing for a hole square to its face.
std::string InclinedText(const HoleDescription& h) {
  const double angle = h.Inclination();
  if (angle < 0.01) return "";
  const size_t main = MainAxisOf(h.direction);
  const size_t u = main == 0 ? 1 : 0, v = main == 2 ? 1 : 2;
  const double du = h.direction[u], dv = h.direction[v];
  const char* names[] = {"X", "Y", "Z"};
  std::string way;
  if (std::fabs(dv) < 1e-4 * std::fabs(du)) {
    way = std::string(du > 0 ? "+" : "-") + names[u];
  } else if (std::fabs(du) < 1e-4 * std::fabs(dv)) {
    way = std::string(dv > 0 ? "+" : "-") + names[v];
  } else {
    way = LengthText(std::atan2(dv, du) * 180 / std::acos(-1.0)) + "°(自+" + names[u] + ")";
  }
  return "斜" + LengthText(angle) + "° 倾向" + way + " ";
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

namespace {

// A deviation of a fit in millimetres, to the micrometre, as a fits table writes it ("0.040").
std::string DeviationText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", std::round(value * 1000) / 1000);
  return text;
}

}  // namespace

std::string FitText(const std::string& fit, double diameter, const std::vector<SheetFit>* fits) {
  if (fit.empty()) return "";
  if (fits)
    for (const SheetFit& f : *fits) {
      if (f.name != fit) continue;
      for (const SheetFit::Range& r : f.ranges) {
        if (!(diameter > r.over && diameter <= r.to + 1e-9)) continue;
        const auto deviation = [](double micrometres) {
          return micrometres == 0 ? std::string("0") : (micrometres > 0 ? "+" : "") + DeviationText(micrometres / 1000);
        };
        return fit + "(" + deviation(r.upper) + "/" + deviation(r.lower) + ")";
      }
    }
  return fit;
}

std::string HoleStepsText(const std::vector<HoleStep>& steps, const std::vector<SheetFit>* fits) {
  std::string text;
  const auto depth = [](const HoleStep& s) { return s.through ? std::string(" 通") : " 深" + LengthText(s.depth); };
  for (size_t i = 0; i < steps.size(); ++i) {
    const HoleStep& s = steps[i];
    const std::string diameter = LengthText(s.diameter) + FitText(s.fit, s.diameter, fits);
    std::string step;
    switch (s.kind) {
      case HoleStepKind::Counterbore:
        step = "沉孔Ø" + diameter + depth(s);
        break;
      case HoleStepKind::Countersink:
        step = "沉头Ø" + diameter + "×" + LengthText(s.angle) + "°";
        break;
      case HoleStepKind::Bore:
        step = "Ø" + diameter + depth(s);
        break;
      case HoleStepKind::Taper:
        step = "锥Ø" + diameter + depth(s);
        break;
      case HoleStepKind::Drill:
        step = "钻Ø" + diameter + depth(s);
        break;
      case HoleStepKind::Thread: {
        // The thread, then its drill as deep as the drill goes on past it.
        const HoleStep* drill = &s;
        if (i + 1 < steps.size() && steps[i + 1].kind == HoleStepKind::Drill &&
            std::fabs(steps[i + 1].diameter - s.drill) < 1e-6)
          drill = &steps[++i];
        step = s.thread + depth(s) + " / 钻Ø" + LengthText(s.drill) + depth(*drill);
        break;
      }
    }
    text += (text.empty() ? "" : " / ") + step;
  }
  return text;
}

std::string HoleFaceText(HoleFace face) {
  switch (face) {
    case HoleFace::Top: return "";
    case HoleFace::Back: return "背面";
    case HoleFace::PlusX: return "侧面+X";
    case HoleFace::MinusX: return "侧面-X";
    case HoleFace::PlusY: return "侧面+Y";
    case HoleFace::MinusY: return "侧面-Y";
  }
  return "";
}

namespace {

// A hole's callout: the face it is machined from (on the floor of an opening cut from it, the
// floor's depth, "槽底(深40)"), its lean, its steps.
std::string HoleCallout(const HoleDescription& h, const std::vector<SheetFit>* fits) {
  std::string face = HoleFaceText(h.face);
  if (h.floor_depth > 0) face += (face.empty() ? "" : " ") + std::string("槽底(深") + LengthText(h.floor_depth) + ")";
  return (face.empty() ? "" : face + " ") + InclinedText(h) + HoleStepsText(h.steps, fits);
}

double WidestStep(const HoleDescription& h) {
  double widest = 0;
  for (const HoleStep& s : h.steps) widest = std::max(widest, s.diameter);
  return widest;
}

// The face a pocket is cut from, as the pocket table names it.
HoleFace PocketFace(const solid::Vec3& direction) {
  const size_t main = MainAxisOf(direction);
  const bool down = direction[main] < 0;
  if (main == 2) return down ? HoleFace::Top : HoleFace::Back;
  if (main == 0) return down ? HoleFace::PlusX : HoleFace::MinusX;
  return down ? HoleFace::PlusY : HoleFace::MinusY;
}

}  // namespace

PartSizes SizesOfPart(Model* part, const std::vector<SheetFit>* fits) {
  PartSizes sizes;
  const PartSolid& built = SolidOfPart(part);
  if (built.shape.IsNull()) return sizes;
  sizes.box = solid::BoundingBox(built.shape);
  // The pockets, slots and seats, tagged from the datum corner up and then across.
  const std::vector<PartPocket> part_pockets = PocketsOfPart(part, sizes.box);
  std::vector<size_t> order(part_pockets.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto place = [&](const PartPocket& p) {
    return std::make_tuple(MainAxisOf(p.direction) != 2, std::llround((p.centre[1] - sizes.box.min[1]) * 100),
                           std::llround((p.centre[0] - sizes.box.min[0]) * 100), sizes.box.max[2] - p.centre[2]);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return place(part_pockets[a]) < place(part_pockets[b]); });
  std::vector<std::string> tag_of(part_pockets.size());
  for (size_t n = 0; n < order.size(); ++n) tag_of[order[n]] = "P" + std::to_string(n + 1);
  for (const size_t i : order) {
    const PartPocket& p = part_pockets[i];
    PocketSize pocket;
    pocket.tag = tag_of[i];
    pocket.callout = (p.slot ? "槽" + LengthText(p.width) + "×" + LengthText(p.length)
                             : "□" + LengthText(p.width) + FitText(p.fit, p.width, fits) + "×" + LengthText(p.length) +
                                   FitText(p.fit, p.length, fits)) +
                     (p.through ? " 通" : " 深" + LengthText(p.depth));
    if (!p.slot && p.corner_radius > 0) pocket.callout += " R" + LengthText(p.corner_radius);
    if (p.relief_diameter > 0) pocket.callout += " 清角Ø" + LengthText(p.relief_diameter);
    pocket.face = PocketFace(p.direction);
    // Led by the face it is cut from: an opening inside the part by the opening it is cut
    // from, its wall (named by the side of that opening it stands on) or its floor.
    std::string face = HoleFaceText(pocket.face);
    if (p.from >= 0 && static_cast<size_t>(p.from) < part_pockets.size()) {
      const size_t main = MainAxisOf(p.direction);
      face = tag_of[static_cast<size_t>(p.from)] +
             (p.from_floor ? std::string("底") : std::string("侧壁") + (p.direction[main] < 0 ? "-" : "+") + "XYZ"[main]);
    }
    if (!face.empty()) pocket.callout = face + " " + pocket.callout;
    pocket.centre = p.centre, pocket.direction = p.direction, pocket.box = p.box;
    pocket.width = p.width, pocket.length = p.length, pocket.depth = p.depth;
    pocket.x = p.centre[0] - sizes.box.min[0], pocket.y = p.centre[1] - sizes.box.min[1];
    pocket.z = sizes.box.max[2] - p.centre[2];
    pocket.in_plan = p.from < 0 && MainAxisOf(p.direction) == 2;
    sizes.pockets.push_back(pocket);
  }

  // The holes, a row each: the holes square to their faces on one axis (in plan, from either
  // face; in a side, from that side) one row at its place; an inclined hole a row of its own.
  const SolidSteel steel(built.shape);
  const std::vector<HoleDescription> holes = DescribeHoles(part, sizes.box, &steel);
  struct Row {
    solid::Vec3 at, direction;
    std::vector<const HoleDescription*> holes;
  };
  std::vector<Row> rows;
  std::map<std::tuple<long long, long long, long long, long long>, size_t> row_at;
  for (const HoleDescription& h : holes) {
    if (h.steps.empty()) continue;
    const size_t main = MainAxisOf(h.direction);
    const bool inclined = h.Inclination() >= 0.01;
    const long long side = main == 2 ? 0 : h.direction[main] > 0 ? 1 : 2;
    const size_t u = (main + 1) % 3, v = (main + 2) % 3;
    const auto key = std::make_tuple(inclined ? -1 - static_cast<long long>(rows.size()) : static_cast<long long>(main),
                                     side, std::llround(h.entry[u] / kOnAxis), std::llround(h.entry[v] / kOnAxis));
    const auto [found, added] = row_at.emplace(key, rows.size());
    if (added) rows.push_back({h.entry, h.direction, {}});
    rows[found->second].holes.push_back(&h);
  }
  std::map<std::string, size_t> kind_of;
  for (Row& row : rows) {
    // From the top face first, then its pockets' floors, the back, then the back's floors.
    std::stable_sort(row.holes.begin(), row.holes.end(), [](const HoleDescription* a, const HoleDescription* b) {
      const auto rank = [](const HoleDescription* h) { return 2 * static_cast<int>(h->face) + (h->floor_depth > 0); };
      return rank(a) < rank(b);
    });
    const HoleDescription& first = *row.holes.front();
    std::string callout;
    double widest = 0;
    for (const HoleDescription* h : row.holes) {
      const std::string text = HoleCallout(*h, fits);
      if (callout.find(text) == std::string::npos) callout += (callout.empty() ? "" : "; ") + text;
      widest = std::max(widest, WidestStep(*h));
    }
    auto [found, added] = kind_of.emplace(callout, sizes.kinds.size());
    if (added) sizes.kinds.push_back({"", callout, 0, {}});
    HoleKind& kind = sizes.kinds[found->second];
    kind.diameter = std::max(kind.diameter, widest);
    TabledHole hole;
    hole.at = first.entry;
    hole.direction = first.direction;
    hole.in_plan = MainAxisOf(first.direction) == 2;
    hole.x = first.entry[0] - sizes.box.min[0];
    hole.y = first.entry[1] - sizes.box.min[1];
    hole.z = sizes.box.max[2] - first.entry[2];
    for (const HoleDescription* h : row.holes) hole.described.push_back(*h);
    kind.holes.push_back(hole);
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

namespace {

// The paper a text of `size` takes at (x, y) anchored so: the glyphs of a tag or a callout, an
// ASCII letter six tenths of the size wide, a Chinese one the size.
PaperBox TextBox(double x, double y, double size, const std::string& text, const char* anchor) {
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) width += 0.62 * size;
    else if (c >= 0xC0) width += (c >= 0xE0 ? 1.0 : 0.62) * size;
  }
  const double left = std::string(anchor) == "start" ? x : std::string(anchor) == "end" ? x - width : x - width / 2;
  return {left - 0.2, y - 0.8 * size, left + width + 0.2, y + 0.25 * size};
}

bool Overlap(const PaperBox& a, const PaperBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A label put down where it covers none of what the view's marks took (`taken`): the first of
// its places that is free (or free of the marks if not of the holes, `soft`), else the first.
struct LabelPlace {
  double x, y;
  const char* anchor;
};
LabelPlace PlaceLabel(const std::vector<LabelPlace>& places, double size, const std::string& text,
                      std::vector<PaperBox>* taken, size_t soft_from, const std::vector<PaperBox>& soft) {
  const auto free_of = [&](const PaperBox& box, bool with_soft) {
    for (size_t i = 0; i < taken->size(); ++i)
      if (Overlap(box, (*taken)[i])) return false;
    if (with_soft)
      for (size_t i = soft_from; i < soft.size(); ++i)
        if (Overlap(box, soft[i])) return false;
    return true;
  };
  for (const bool with_soft : {true, false})
    for (const LabelPlace& place : places) {
      const PaperBox box = TextBox(place.x, place.y, size, text, place.anchor);
      if (!free_of(box, with_soft)) continue;
      taken->push_back(box);
      return place;
    }
  taken->push_back(TextBox(places.front().x, places.front().y, size, text, places.front().anchor));
  return places.front();
}

// The places round a point of the paper clear of a circle of `r` about it: beside it to the
// upper right first, then round it, then further out.
std::vector<LabelPlace> PlacesRound(double x, double y, double r, double size) {
  std::vector<LabelPlace> places;
  for (const double out : {0.3, 1.8, 3.6}) {
    const double d = r + out;
    places.push_back({x + d, y - d, "start"});
    places.push_back({x - d, y - d, "end"});
    places.push_back({x + d, y + d + size * 0.7, "start"});
    places.push_back({x - d, y + d + size * 0.7, "end"});
    places.push_back({x + d + 0.3, y + size * 0.35, "start"});
    places.push_back({x - d - 0.3, y + size * 0.35, "end"});
    places.push_back({x, y - d - 0.3, "middle"});
    places.push_back({x, y + d + size * 0.9, "middle"});
  }
  return places;
}

}  // namespace

std::string PartTags(const SheetView& on, const PartSizes& sizes, const std::vector<PaperBox>& marks) {
  if (on.view->projection != "top" || sizes.box.empty || !on.projection->failure().empty()) return "";
  std::vector<PaperBox> taken = marks;
  const auto paper = [&](const solid::Vec3& p) { return on.projection->PaperPoint(p, on.scale, on.centre_x, on.centre_y); };
  std::string svg = "<g class=\"hole-tags\">\n";
  // The datum corner first: the least x and y, on the top face.
  const auto [dx, dy] = paper({sizes.box.min[0], sizes.box.min[1], sizes.box.max[2]});
  svg += "<g class=\"datum\"><path d=\"M" + N(dx) + " " + N(dy) + " L" + N(dx - 2.5) + " " + N(dy + 2.5) + " L" +
         N(dx + 2.5) + " " + N(dy + 2.5) + " Z\" fill=\"#000000\" stroke=\"none\"/>\n" +
         Text(dx + 3.5, dy + 3, kTagText, "X0 Y0", "start") + "</g>\n";
  taken.push_back({dx - 2.6, dy - 0.1, dx + 2.6, dy + 2.6});
  taken.push_back(TextBox(dx + 3.5, dy + 3, kTagText, "X0 Y0", "start"));
  // The holes in plan as the view draws them: what a tag had best not cover either.
  std::vector<PaperBox> circles;
  for (const HoleKind& kind : sizes.kinds)
    for (const TabledHole& h : kind.holes)
      if (h.in_plan) {
        const auto [x, y] = paper(h.at);
        const double r = kind.diameter / 2 * on.scale;
        circles.push_back({x - r, y - r, x + r, y + r});
      }
  for (const HoleKind& kind : sizes.kinds)
    for (const TabledHole& h : kind.holes) {
      const auto [x, y] = paper(h.at);
      std::vector<LabelPlace> places;
      if (h.in_plan) {
        places = PlacesRound(x, y, kind.diameter / 2 * on.scale * 0.72, kTagText);
      } else {
        // A hole in a side: its tag outside that side, further out where that is taken.
        const auto [ox, oy] = paper({h.at[0] - h.direction[0], h.at[1] - h.direction[1], h.at[2] - h.direction[2]});
        const double ux = ox - x, uy = oy - y, d = std::hypot(ux, uy);
        const double wx = d > 0 ? ux / d : 0, wy = d > 0 ? uy / d : 0;
        const char* anchor = wx < -0.5 ? "end" : std::fabs(wx) <= 0.5 ? "middle" : "start";
        for (const double out : {3.0, 6.0, 9.0})
          for (const double across : {0.0, 3.0, -3.0})
            places.push_back({x + wx * out - wy * across, y + wy * out + wx * across + 0.8 + (wy > 0.5 ? 1.5 : 0), anchor});
      }
      const LabelPlace at = PlaceLabel(places, kTagText, h.tag, &taken, 0, circles);
      svg += Text(at.x, at.y, kTagText, h.tag, at.anchor, " class=\"hole-tag\"");
    }
  // The pockets' tags: at the middle of each opening the view looks into, else where its middle
  // stands on the view, framed.
  for (const PocketSize& p : sizes.pockets) {
    const auto [x, y] = paper(p.centre);
    std::vector<LabelPlace> places{{x, y + kTagText * 0.35, "middle"}};
    for (const LabelPlace& round : PlacesRound(x, y, 1, kTagText)) places.push_back(round);
    const LabelPlace at = PlaceLabel(places, kTagText, p.tag, &taken, 0, circles);
    const PaperBox box = TextBox(at.x, at.y, kTagText, p.tag, at.anchor);
    svg += "<g class=\"pocket-tag\" data-tag=\"" + p.tag + "\"><rect x=\"" + N(box.left) + "\" y=\"" + N(box.top) +
           "\" width=\"" + N(box.right - box.left) + "\" height=\"" + N(box.bottom - box.top) +
           "\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"0.18\"/>" +
           Text(at.x, at.y, kTagText, p.tag, at.anchor) + "</g>\n";
  }
  return svg + "</g>\n";
}

std::string SectionHoleTags(const SheetView& on, const PartSizes& sizes) {
  if (!on.view->has_section || sizes.box.empty || !on.projection->failure().empty()) return "";
  const size_t a = on.view->section_axis == "x" ? 0 : on.view->section_axis == "y" ? 1 : 2;
  std::vector<PaperBox> taken;
  std::string svg;
  for (const HoleKind& kind : sizes.kinds)
    for (const TabledHole& h : kind.holes) {
      // The holes whose axis the plane cuts along: their entry on it, their way across it none.
      if (std::fabs(h.at[a] - on.view->section_offset) > kOnAxis || std::fabs(h.direction[a]) > 1e-6) continue;
      const auto [x, y] = on.projection->PaperPoint(h.at, on.scale, on.centre_x, on.centre_y);
      const LabelPlace at = PlaceLabel(PlacesRound(x, y, kind.diameter / 2 * on.scale, kTagText), kTagText, h.tag, &taken,
                                       0, {});
      svg += Text(at.x, at.y, kTagText, h.tag, at.anchor, " class=\"section-hole-tag\"");
    }
  return svg.empty() ? "" : "<g class=\"section-hole-tags\">\n" + svg + "</g>\n";
}

HoleTableLayout LayOutHoleTable(const PartSizes& sizes, double room, double leave) {
  HoleTableLayout layout;
  size_t holes = 0;
  for (const HoleKind& kind : sizes.kinds) holes += kind.holes.size();
  layout.pocket_rows = sizes.pockets.empty() ? 0 : 1 + sizes.pockets.size();
  if (holes == 0 && layout.pocket_rows == 0) return layout;
  // One row a hole with its kind's callout beside the first of the kind; else the callouts
  // first, a row a kind, and the holes in blocks side by side under them. The pockets first,
  // a row each with its callout.
  for (size_t blocks = 1; blocks <= kMostHoleBlocks; ++blocks) {
    layout.blocks = blocks;
    layout.rows = layout.pocket_rows +
                  (holes == 0 ? 0 : blocks == 1 ? 1 + holes : sizes.kinds.size() + 1 + (holes + blocks - 1) / blocks);
    const double rows = static_cast<double>(layout.rows);
    if (rows * 3 <= room || blocks == kMostHoleBlocks || holes == 0) {
      layout.row_height = std::min(4.0, std::max(std::min(3.0, room / rows), (room - leave) / rows));
      return layout;
    }
  }
  return layout;
}

std::string HoleTable(const PartSizes& sizes, const HoleTableLayout& layout, double x, double y, double width) {
  if (layout.rows == 0) return "";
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
  // A place's cells from column `at` on: tag, X, Y, Z (for one in a side), each `cell` wide.
  auto place_cells = [&](const std::string& tag, double px, double py, const std::string& z, size_t row,
                         const double* at) {
    return Text((at[0] + at[1]) / 2, baseline(row), size, tag, "middle") +
           Text((at[1] + at[2]) / 2, baseline(row), size, LengthText(px), "middle") +
           Text((at[2] + at[3]) / 2, baseline(row), size, LengthText(py), "middle") +
           (z.empty() ? "" : Text((at[3] + at[4]) / 2, baseline(row), size, z, "middle"));
  };
  auto hole_cells = [&](const TabledHole& h, size_t row, const double* at) {
    const std::string z = h.in_plan ? "" : LengthText(h.z);
    return "<g class=\"hole\" data-tag=\"" + h.tag + "\" data-x=\"" + LengthText(h.x) + "\" data-y=\"" +
           LengthText(h.y) + "\" data-z=\"" + z + "\">" + place_cells(h.tag, h.x, h.y, z, row, at) + "</g>\n";
  };
  const double shares[] = {0.225, 0.275, 0.275, 0.225};  // of a block of tag, X, Y and Z
  // The columns of a section of one block: tag, X, Y and Z on the left, the callout beside.
  double columns[6] = {x};
  const double block = 0.4 * width;
  for (size_t c = 0; c < 4; ++c) columns[c + 1] = columns[c] + shares[c] * block;
  columns[5] = x + width;
  const auto titles_row = [&](const char* const* titles, size_t row) {
    std::string text;
    for (size_t c = 0; c < 5; ++c)
      text += Text(c == 4 ? columns[c] + 1.5 : (columns[c] + columns[c + 1]) / 2, baseline(row), size, titles[c],
                   c == 4 ? "start" : "middle");
    return text;
  };
  size_t row = 0;
  if (layout.pocket_rows > 0) {
    // The pockets: a row each, placed as a hole is (the middle of its opening), its callout beside.
    const char* titles[] = {"槽号", "X", "Y", "Z", "面 / 长×宽 / 深度 / 圆角"};
    svg += titles_row(titles, row++);
    for (size_t c = 1; c < 5; ++c)
      thin += " M" + N(columns[c]) + " " + N(top(0)) + " L" + N(columns[c]) + " " + N(top(layout.pocket_rows));
    for (const PocketSize& p : sizes.pockets) {
      thin += " M" + N(x) + " " + N(top(row)) + " L" + N(x + width) + " " + N(top(row));
      const std::string z = p.in_plan ? "" : LengthText(p.z);
      svg += "<g class=\"pocket\" data-tag=\"" + p.tag + "\" data-x=\"" + LengthText(p.x) + "\" data-y=\"" +
             LengthText(p.y) + "\" data-z=\"" + z + "\" data-callout=\"" + solid::SvgText(p.callout) + "\">" +
             place_cells(p.tag, p.x, p.y, z, row, columns) + Text(columns[4] + 1.5, baseline(row), size, p.callout, "start") +
             "</g>\n";
      ++row;
    }
    if (row < layout.rows) heavy += " M" + N(x) + " " + N(top(row)) + " L" + N(x + width) + " " + N(top(row));
  }
  const char* titles[] = {"孔号", "X", "Y", "Z", "孔径 / 深度 / 螺纹 / 沉孔"};
  const size_t first = row;
  if (sizes.kinds.empty()) {
  } else if (layout.blocks == 1) {
    // The holes' cells on the left, a kind's callout beside its first hole.
    for (size_t c = 1; c < 5; ++c) thin += " M" + N(columns[c]) + " " + N(top(first)) + " L" + N(columns[c]) + " " + N(bottom);
    svg += titles_row(titles, row++);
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
    for (const HoleKind& kind : sizes.kinds) {
      if (row > first) thin += " M" + N(x) + " " + N(top(row)) + " L" + N(x + width) + " " + N(top(row));
      svg += kind_group(kind) + Text(x + letter / 2, baseline(row), size, kind.letter, "middle") +
             Text(x + letter + 1.5, baseline(row), size, callout(kind), "start") + "</g>\n";
      ++row;
    }
    thin += " M" + N(x + letter) + " " + N(top(first)) + " L" + N(x + letter) + " " + N(top(row));
    const size_t head = row;
    heavy += " M" + N(x) + " " + N(top(head)) + " L" + N(x + width) + " " + N(top(head));
    const double block_width = width / static_cast<double>(layout.blocks);
    std::vector<const TabledHole*> holes;
    for (const HoleKind& kind : sizes.kinds)
      for (const TabledHole& h : kind.holes) holes.push_back(&h);
    const size_t per_block = layout.rows - head - 1;
    for (size_t b = 0; b < layout.blocks; ++b) {
      double cells[5] = {x + static_cast<double>(b) * block_width};
      for (size_t c = 0; c < 4; ++c) cells[c + 1] = cells[c] + shares[c] * block_width;
      for (size_t c = b == 0 ? 1 : 0; c < 4; ++c)
        thin += " M" + N(cells[c]) + " " + N(top(head)) + " L" + N(cells[c]) + " " + N(bottom);
      if (b > 0) heavy += " M" + N(cells[0]) + " " + N(top(head)) + " L" + N(cells[0]) + " " + N(bottom);
      for (size_t c = 0; c < 4; ++c) svg += Text((cells[c] + cells[c + 1]) / 2, baseline(head), size, titles[c], "middle");
      for (size_t k = 0; k < per_block && b * per_block + k < holes.size(); ++k)
        svg += hole_cells(*holes[b * per_block + k], head + 1 + k, cells);
    }
    for (size_t r = head + 1; r < layout.rows; ++r) thin += " M" + N(x) + " " + N(top(r)) + " L" + N(x + width) + " " + N(top(r));
  }
  svg += "<path d=\"" + thin + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.18\"/>\n";
  svg += "<path d=\"" + heavy + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.35\"/>\n";
  return svg + "</g>\n";
}

}  // namespace host
