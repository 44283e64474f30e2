#include "host/drawings/drawing_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace host {

namespace {

constexpr double kOverhang = 6;       // how far a cutting line runs past what the view draws
constexpr double kArrow = 7;          // an arrow's length
constexpr double kBalloonRadius = 3.5;
constexpr double kBalloonGap = 1.5;   // between two balloons on the ring

std::string N(double v) { return solid::SvgNumber(v); }

std::string Text(double x, double y, double size, const std::string& text) {
  return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" font-family=\"sans-serif\" font-size=\"" + N(size) +
         "\" text-anchor=\"middle\" fill=\"#000000\">" + solid::SvgText(text) + "</text>\n";
}

// An arrow from (x, y) along the unit direction (dx, dy): its shaft and a filled head at the tip.
std::string Arrow(double x, double y, double dx, double dy) {
  const double tx = x + dx * kArrow, ty = y + dy * kArrow;
  const double bx = tx - dx * 2.5, by = ty - dy * 2.5;  // the head's base
  const double nx = -dy * 1, ny = dx * 1;
  return "<path class=\"arrow\" d=\"M" + N(x) + " " + N(y) + " L" + N(bx) + " " + N(by) +
         "\" stroke=\"#000000\" stroke-width=\"0.35\" fill=\"none\"/>\n<path class=\"arrow-head\" d=\"M" + N(tx) + " " +
         N(ty) + " L" + N(bx + nx) + " " + N(by + ny) + " L" + N(bx - nx) + " " + N(by - ny) +
         " Z\" fill=\"#000000\" stroke=\"none\"/>\n";
}

int AxisIndex(const std::string& axis) { return axis == "x" ? 0 : axis == "y" ? 1 : 2; }

// The side of a section's plane the section draws: +1 along its axis, -1 against it.
double KeptSide(const SheetView& s) {
  const int a = AxisIndex(s.view->section_axis);
  return s.projection->Direction()[static_cast<size_t>(a)] >= 0 ? 1 : -1;
}

}  // namespace

double SheetView::Left() const { return centre_x - std::min(projection->width() * scale, view->width) / 2; }
double SheetView::Right() const { return centre_x + std::min(projection->width() * scale, view->width) / 2; }
double SheetView::Top() const { return centre_y - std::min(projection->height() * scale, view->height) / 2; }
double SheetView::Bottom() const { return centre_y + std::min(projection->height() * scale, view->height) / 2; }

std::string SectionLetter(const std::string& name) {
  const std::string word = "SECTION ";
  if (name.compare(0, word.size(), word) != 0 || name.size() <= word.size()) return "";
  const std::string rest = name.substr(word.size());
  const size_t dash = rest.find('-');
  return dash == std::string::npos ? rest : rest.substr(0, dash);
}

namespace {

// A cutting line as view `on` draws it: from (x1, y1) to (x2, y2), its arrows pointing the way
// (dx, dy) the section looks, its section's letter and name.
struct CuttingLine {
  double x1, y1, x2, y2, dx, dy, ux, uy;
  std::string letter, name;
};
std::vector<CuttingLine> CuttingLinesOn(const SheetView& on, const std::vector<SheetView>& sheet) {
  std::vector<CuttingLine> lines;
  if (on.view->has_section || on.view->projection == "iso" || !on.projection->failure().empty()) return lines;
  const solid::Vec3 looks = on.projection->Direction();
  for (const SheetView& s : sheet) {
    if (!s.view->has_section || !s.projection->failure().empty()) continue;
    const size_t a = static_cast<size_t>(AxisIndex(s.view->section_axis));
    if (std::fabs(looks[a]) > 1e-9) continue;  // the plane is not seen edge-on here
    // Where the plane stands on the paper, and which way the line runs.
    solid::Vec3 point{0, 0, 0}, along{0, 0, 0};
    point[a] = s.view->section_offset;
    along[a] = s.view->section_offset + 1;
    const auto [px, py] = on.projection->PaperPoint(point, on.scale, on.centre_x, on.centre_y);
    const auto [qx, qy] = on.projection->PaperPoint(along, on.scale, on.centre_x, on.centre_y);
    const bool upright = std::fabs(qx - px) > std::fabs(qy - py);  // the plane's normal runs across the paper
    // The way the section looks, on this view's paper.
    solid::Vec3 toward{0, 0, 0};
    toward[a] = KeptSide(s);
    const auto [ox, oy] = on.projection->PaperPoint({0, 0, 0}, on.scale, on.centre_x, on.centre_y);
    const auto [wx, wy] = on.projection->PaperPoint(toward, on.scale, on.centre_x, on.centre_y);
    const double length = std::hypot(wx - ox, wy - oy);
    if (!(length > 0)) continue;
    CuttingLine line;
    line.dx = (wx - ox) / length, line.dy = (wy - oy) / length;
    if (upright) {
      line.x1 = line.x2 = px;
      line.y1 = on.Top() - kOverhang;
      line.y2 = on.Bottom() + kOverhang;
    } else {
      line.y1 = line.y2 = py;
      line.x1 = on.Left() - kOverhang;
      line.x2 = on.Right() + kOverhang;
    }
    line.ux = upright ? 0 : 1, line.uy = upright ? 1 : 0;  // along the line, from end 1 to end 2
    line.letter = SectionLetter(s.view->name);
    line.name = s.view->name;
    lines.push_back(line);
  }
  return lines;
}

// Where a cutting line's letter stands at its end (ex, ey): beside the arrow's tip, away from the line.
std::pair<double, double> LetterAt(const CuttingLine& line, double ex, double ey) {
  return {ex + line.dx * (kArrow + 3.5), ey + line.dy * (kArrow + 3.5) + 1.3};
}

}  // namespace

std::string SectionLines(const SheetView& on, const std::vector<SheetView>& sheet) {
  std::string svg;
  for (const CuttingLine& line : CuttingLinesOn(on, sheet)) {
    const double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2, ux = line.ux, uy = line.uy;
    svg += "<g class=\"section-line\"><title>" + solid::SvgText(line.name) + "</title>\n";
    svg += "<path class=\"cutting-plane\" d=\"M" + N(x1) + " " + N(y1) + " L" + N(x2) + " " + N(y2) +
           "\" stroke=\"#000000\" stroke-width=\"0.25\" stroke-dasharray=\"8 2 1 2\" fill=\"none\"/>\n";
    svg += "<path class=\"cutting-plane-end\" d=\"M" + N(x1) + " " + N(y1) + " L" + N(x1 + ux * kOverhang) + " " +
           N(y1 + uy * kOverhang) + " M" + N(x2) + " " + N(y2) + " L" + N(x2 - ux * kOverhang) + " " +
           N(y2 - uy * kOverhang) + "\" stroke=\"#000000\" stroke-width=\"0.7\" fill=\"none\"/>\n";
    for (const auto& [ex, ey] : {std::pair<double, double>{x1, y1}, {x2, y2}}) {
      svg += Arrow(ex, ey, line.dx, line.dy);
      if (!line.letter.empty()) {
        const auto [lx, ly] = LetterAt(line, ex, ey);
        svg += Text(lx, ly, 3.5, line.letter);
      }
    }
    svg += "</g>\n";
  }
  return svg;
}

std::vector<PaperBox> SectionMarkBoxes(const SheetView& on, const std::vector<SheetView>& sheet) {
  std::vector<PaperBox> boxes;
  for (const CuttingLine& line : CuttingLinesOn(on, sheet)) {
    for (const auto& [ex, ey] : {std::pair<double, double>{line.x1, line.y1}, {line.x2, line.y2}}) {
      // The thick end along the line, the arrow out from it, the letter past the arrow's tip.
      const double sx = ex + (ex == line.x1 && ey == line.y1 ? 1 : -1) * line.ux * kOverhang;
      const double sy = ey + (ex == line.x1 && ey == line.y1 ? 1 : -1) * line.uy * kOverhang;
      boxes.push_back({std::min(ex, sx) - 0.5, std::min(ey, sy) - 0.5, std::max(ex, sx) + 0.5, std::max(ey, sy) + 0.5});
      const double tx = ex + line.dx * kArrow, ty = ey + line.dy * kArrow;
      boxes.push_back({std::min(ex, tx) - 1.2, std::min(ey, ty) - 1.2, std::max(ex, tx) + 1.2, std::max(ey, ty) + 1.2});
      if (!line.letter.empty()) {
        const auto [lx, ly] = LetterAt(line, ex, ey);
        boxes.push_back({lx - 1.5, ly - 3, lx + 1.5, ly + 0.5});
      }
    }
  }
  return boxes;
}

namespace {

using Point = std::pair<double, double>;

// The numbers of a path's data ("M1 2 L3 4 Z"), as subpaths of points.
std::vector<PaperPolyline> PathPoints(const std::string& d) {
  std::vector<PaperPolyline> paths;
  const char* at = d.c_str();
  const char* end = at + d.size();
  double pending = 0;
  bool have_x = false;
  while (at < end) {
    const char c = *at;
    if (c == 'M') {
      paths.emplace_back();
      ++at;
    } else if (c == 'L' || c == ' ' || c == ',' || c == 'Z' || c == 'z' || c == '\n') {
      ++at;
    } else {
      char* next = nullptr;
      const double v = std::strtod(at, &next);
      if (next == at) {
        ++at;
        continue;
      }
      at = next;
      if (!have_x) {
        pending = v, have_x = true;
      } else {
        if (paths.empty()) paths.emplace_back();
        paths.back().emplace_back(pending, v);
        have_x = false;
      }
    }
  }
  return paths;
}

// The text of attribute `name` in the tag that starts at `from`.
std::string Attribute(const std::string& svg, size_t from, size_t tag_end, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = svg.find(key, from);
  if (at == std::string::npos || at > tag_end) return "";
  const size_t begin = at + key.size();
  const size_t close = svg.find('"', begin);
  return close == std::string::npos ? "" : svg.substr(begin, close - begin);
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                                          {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::strlen(entity), plain);
  return text;
}

double SegmentDistance(const Point& p, const Point& a, const Point& b) {
  const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// Even-odd: whether the point lies inside the closed subpaths of one path.
bool InsidePath(const std::vector<PaperPolyline>& path, double x, double y) {
  bool inside = false;
  for (const PaperPolyline& ring : path)
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const Point& a = ring[i];
      const Point& b = ring[j];
      if ((a.second > y) != (b.second > y) &&
          x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
        inside = !inside;
    }
  return inside;
}

// Points well inside a cut face: the middle of the widest span of scanlines across it.
std::vector<Point> InsidePoints(const std::vector<PaperPolyline>& path) {
  double top = 1e300, bottom = -1e300;
  for (const PaperPolyline& ring : path)
    for (const Point& p : ring) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
  std::vector<std::pair<double, Point>> found;
  for (double share : {0.5, 0.3, 0.7, 0.15, 0.85}) {
    const double y = top + (bottom - top) * share + 1e-4;
    std::vector<double> xs;
    for (const PaperPolyline& ring : path)
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.second > y) != (b.second > y))
          xs.push_back((b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first);
      }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const double width = xs[k + 1] - xs[k];
      // Room in both directions: the lesser of the span's width and the face's height here;
      // the span's middle first, then its quarters (another way in for a leader that would
      // meet another's).
      for (double at : {0.5, 0.25, 0.75}) {
        const double x = xs[k] + width * at;
        const double room = std::min(width * std::min(at, 1 - at) * 2, bottom - top);
        if (width > 0.4 && InsidePath(path, x, y)) found.push_back({room, {x, y}});
      }
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Point> points;
  for (const auto& f : found) points.push_back(f.second);
  return points;
}

bool LeadersCross(const Point& a1, const Point& a2, const Point& b1, const Point& b2) {
  auto side = [](const Point& p, const Point& q, const Point& r) {
    return (q.first - p.first) * (r.second - p.second) - (q.second - p.second) * (r.first - p.first);
  };
  const double d1 = side(b1, b2, a1), d2 = side(b1, b2, a2), d3 = side(a1, a2, b1), d4 = side(a1, a2, b2);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Two leaders on one line: nearly the same direction, and each near the other's line where
// they run side by side.
bool LeadersShareLine(const Point& a1, const Point& a2, const Point& b1, const Point& b2) {
  const double ax = a2.first - a1.first, ay = a2.second - a1.second, bx = b2.first - b1.first, by = b2.second - b1.second;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la < 1e-9 || lb < 1e-9) return false;
  const double sine = std::fabs(ax * by - ay * bx) / (la * lb);
  if (sine > 0.035) return false;  // 2 degrees
  const double near = 0.6;
  return SegmentDistance(b1, a1, a2) < near || SegmentDistance(b2, a1, a2) < near || SegmentDistance(a1, b1, b2) < near ||
         SegmentDistance(a2, b1, b2) < near;
}

}  // namespace

std::map<std::string, DrawnPart> DrawnParts(const std::string& svg) {
  std::map<std::string, DrawnPart> parts;
  const std::string open = "<g id=\"";
  for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const size_t tag_end = svg.find('>', at);
    const std::string id = Attribute(svg, at, tag_end, "id");
    if (id.find("solid") == std::string::npos || tag_end == std::string::npos) continue;
    const size_t close = svg.find("</g>", tag_end);
    const size_t title = svg.find("<title>", tag_end), title_end = svg.find("</title>", tag_end);
    if (close == std::string::npos || title > close || title_end > close) continue;
    DrawnPart& part = parts[Unescaped(svg.substr(title + 7, title_end - title - 7))];
    for (size_t p = svg.find("<path ", tag_end); p != std::string::npos && p < close; p = svg.find("<path ", p + 1)) {
      const size_t p_end = svg.find('>', p);
      const std::string kind = Attribute(svg, p, p_end, "class");
      if (kind == "section") {
        part.sections.push_back(PathPoints(Attribute(svg, p, p_end, "d")));
      } else if (kind == "visible") {
        for (PaperPolyline& line : PathPoints(Attribute(svg, p, p_end, "d"))) part.lines.push_back(std::move(line));
      }
    }
  }
  return parts;
}

bool OnDrawnPart(const DrawnPart& part, double x, double y, double tolerance) {
  for (const auto& path : part.sections)
    if (InsidePath(path, x, y)) return true;
  for (const PaperPolyline& line : part.lines)
    for (size_t i = 0; i + 1 < line.size(); ++i)
      if (SegmentDistance({x, y}, line[i], line[i + 1]) <= tolerance) return true;
  return false;
}

std::string Balloons(const SheetView& on, const std::vector<ItemToNumber>& items,
                     const std::map<std::string, DrawnPart>& drawn, std::vector<int>* numbered) {
  if (items.empty() || !on.projection->failure().empty()) return "";
  // The ring: a rectangle about what the view draws, its balloons' middles on it.
  const double band = kBalloonBand / 2;
  const double left = on.Left() - band, right = on.Right() + band, top = on.Top() - band, bottom = on.Bottom() + band;
  const double w = right - left, h = bottom - top, perimeter = 2 * (w + h);
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  // A place on the ring by its distance along it, clockwise from the top-left corner.
  auto at = [&](double t) -> Point {
    t = std::fmod(std::fmod(t, perimeter) + perimeter, perimeter);
    if (t < w) return {left + t, top};
    if (t < w + h) return {right, top + t - w};
    if (t < 2 * w + h) return {right - (t - w - h), bottom};
    return {left, bottom - (t - 2 * w - h)};
  };
  // Where the ray from the ring's middle through a point meets the ring.
  auto onto = [&](double x, double y) {
    double dx = x - cx, dy = y - cy;
    if (std::hypot(dx, dy) < 1e-9) dx = 1, dy = 0;
    const double k = std::min(dx != 0 ? (w / 2) / std::fabs(dx) : 1e300, dy != 0 ? (h / 2) / std::fabs(dy) : 1e300);
    const double hx = cx + dx * k, hy = cy + dy * k;
    if (std::fabs(hy - top) < 1e-6) return hx - left;
    if (std::fabs(hx - right) < 1e-6) return w + (hy - top);
    if (std::fabs(hy - bottom) < 1e-6) return w + h + (right - hx);
    return 2 * w + h + (bottom - hy);
  };
  // Each part's places for its dot: inside its cut faces (the largest room first), then the
  // middles of its longest visible lines that no other part's line runs along; none for a part
  // the view does not draw.
  struct Placed {
    const ItemToNumber* item;
    std::vector<Point> dots;
    size_t dot = 0;
    double t = 0;
  };
  std::vector<Placed> placed;
  for (const ItemToNumber& item : items) {
    const auto found = drawn.find(item.title);
    if (found == drawn.end()) continue;
    const DrawnPart& part = found->second;
    Placed p{&item, {}, 0, 0};
    for (const auto& path : part.sections)
      for (const Point& inside : InsidePoints(path))
        if (p.dots.size() < 24) p.dots.push_back(inside);
    std::vector<std::pair<double, Point>> middles;
    for (const PaperPolyline& line : part.lines)
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        const double length = std::hypot(line[i + 1].first - line[i].first, line[i + 1].second - line[i].second);
        if (length >= 0.2)
          middles.push_back({length, {(line[i].first + line[i + 1].first) / 2, (line[i].second + line[i + 1].second) / 2}});
      }
    std::stable_sort(middles.begin(), middles.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Point> shared_middles;
    for (const auto& [length, middle] : middles) {
      if (p.dots.size() >= 12) break;
      bool shared = false;
      for (const auto& [title, other] : drawn)
        if (title != item.title && OnDrawnPart(other, middle.first, middle.second, 0.3)) shared = true;
      (shared ? shared_middles : p.dots).push_back(middle);
    }
    // A part whose every visible line another's runs along (a bush in its bore, seen end on):
    // a dot on its own line all the same.
    if (p.dots.empty() && !shared_middles.empty()) shared_middles.resize(std::min<size_t>(shared_middles.size(), 12)),
        p.dots = shared_middles;
    if (p.dots.empty()) continue;
    p.t = onto(p.dots.front().first, p.dots.front().second);
    placed.push_back(std::move(p));
  }
  if (placed.empty()) return "";
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.t != b.t ? a.t < b.t : a.item->number < b.item->number;
  });
  // Spread them along the ring at least a balloon and a gap apart, keeping their order: from
  // after the widest gap on, each pushed on past the one before, then each pulled back before
  // the one after, within one turn.
  const size_t n = placed.size();
  const double step = std::min(2 * kBalloonRadius + kBalloonGap, perimeter / static_cast<double>(n));
  size_t first = 0;
  double widest = -1;
  for (size_t i = 0; i < n; ++i) {
    const double gap = i == 0 ? placed[0].t + perimeter - placed[n - 1].t : placed[i].t - placed[i - 1].t;
    if (gap > widest) widest = gap, first = i;
  }
  std::vector<double> t(n);
  // Those before `first` in the sort come after a turn, so that t rises from the first.
  for (size_t k = 0; k < n; ++k) t[k] = placed[(first + k) % n].t + (first + k >= n ? perimeter : 0);
  for (size_t k = 1; k < n; ++k) t[k] = std::max(t[k], t[k - 1] + step);
  const double end = t[0] + perimeter - step;
  if (t[n - 1] > end) t[n - 1] = end;
  for (size_t k = n - 1; k-- > 0;) t[k] = std::min(t[k], t[k + 1] - step);
  // The balloons in ring order, each with the leader to its dot.
  std::vector<Placed> ring;
  std::vector<Point> balloon;
  for (size_t k = 0; k < n; ++k) {
    ring.push_back(placed[(first + k) % n]);
    balloon.push_back(at(t[k]));
  }
  auto dot = [&](size_t k) { return ring[k].dots[ring[k].dot]; };
  auto clash = [&](size_t a, size_t b) {
    return LeadersCross(balloon[a], dot(a), balloon[b], dot(b)) || LeadersShareLine(balloon[a], dot(a), balloon[b], dot(b));
  };
  auto clashes_of = [&](size_t a) {
    int count = 0;
    for (size_t b = 0; b < n; ++b) count += b != a && clash(a, b);
    return count;
  };
  // Leaders that cross or share a line: the two parts' balloons kept or exchanged, each with
  // another of its dots, whichever leaves the fewest such pairs (the first such, so that
  // nothing moves that need not).
  for (int round = 0; round < 4; ++round) {
    bool changed = false;
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b) {
        if (!clash(a, b)) continue;
        int best = clashes_of(a) + clashes_of(b);
        Placed best_a = ring[a], best_b = ring[b];
        for (int exchanged = 0; exchanged < 2; ++exchanged) {
          if (exchanged) std::swap(ring[a], ring[b]);
          const size_t dots_a = std::min<size_t>(ring[a].dots.size(), 12), dots_b = std::min<size_t>(ring[b].dots.size(), 12);
          for (size_t da = 0; da < dots_a; ++da)
            for (size_t db = 0; db < dots_b; ++db) {
              ring[a].dot = da, ring[b].dot = db;
              const int count = clashes_of(a) + clashes_of(b);
              if (count < best) best = count, best_a = ring[a], best_b = ring[b], changed = true;
            }
          if (exchanged) std::swap(ring[a], ring[b]);
        }
        ring[a] = best_a, ring[b] = best_b;
      }
    if (!changed) break;
  }

  std::string svg = "<g class=\"balloons\">\n";
  for (size_t k = 0; k < n; ++k) {
    const Placed& p = ring[k];
    const auto [bx, by] = balloon[k];
    const auto [ax, ay] = dot(k);
    const double dx = ax - bx, dy = ay - by, d = std::hypot(dx, dy);
    const std::string number = std::to_string(p.item->number);
    if (numbered) numbered->push_back(p.item->number);
    svg += "<g class=\"balloon\" id=\"item" + number + "\"><title>" + number + " " + solid::SvgText(p.item->name) +
           "</title>\n";
    if (d > kBalloonRadius) {
      const double ex = bx + dx / d * kBalloonRadius, ey = by + dy / d * kBalloonRadius;
      svg += "<path class=\"leader\" d=\"M" + N(ex) + " " + N(ey) + " L" + N(ax) + " " + N(ay) +
             "\" stroke=\"#000000\" stroke-width=\"0.18\" fill=\"none\"/>\n";
      svg += "<circle class=\"dot\" cx=\"" + N(ax) + "\" cy=\"" + N(ay) + "\" r=\"0.5\" fill=\"#000000\"/>\n";
    }
    svg += "<circle cx=\"" + N(bx) + "\" cy=\"" + N(by) + "\" r=\"" + N(kBalloonRadius) +
           "\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"0.25\"/>\n";
    svg += Text(bx, by + 1.2, 3.2, number) + "</g>\n";
  }
  return svg + "</g>\n";
}

}  // namespace host
