#include "host/drawing_marks.h"

#include <algorithm>
#include <cmath>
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

std::string SectionLines(const SheetView& on, const std::vector<SheetView>& sheet) {
  if (on.view->has_section || on.view->projection == "iso" || !on.projection->failure().empty()) return "";
  const solid::Vec3 looks = on.projection->Direction();
  std::string svg;
  for (const SheetView& s : sheet) {
    if (!s.view->has_section || !s.projection->failure().empty()) continue;
    const size_t a = static_cast<size_t>(AxisIndex(s.view->section_axis));
    if (std::fabs(looks[a]) > 1e-9) continue;  // the plane is not seen edge-on here
    const std::string letter = SectionLetter(s.view->name);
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
    const double dx = (wx - ox) / length, dy = (wy - oy) / length;
    double x1, y1, x2, y2;
    if (upright) {
      x1 = x2 = px;
      y1 = on.Top() - kOverhang;
      y2 = on.Bottom() + kOverhang;
    } else {
      y1 = y2 = py;
      x1 = on.Left() - kOverhang;
      x2 = on.Right() + kOverhang;
    }
    const double ux = upright ? 0 : 1, uy = upright ? 1 : 0;  // along the line, from end 1 to end 2
    svg += "<g class=\"section-line\"><title>" + solid::SvgText(s.view->name) + "</title>\n";
    svg += "<path class=\"cutting-plane\" d=\"M" + N(x1) + " " + N(y1) + " L" + N(x2) + " " + N(y2) +
           "\" stroke=\"#000000\" stroke-width=\"0.25\" stroke-dasharray=\"8 2 1 2\" fill=\"none\"/>\n";
    svg += "<path class=\"cutting-plane-end\" d=\"M" + N(x1) + " " + N(y1) + " L" + N(x1 + ux * kOverhang) + " " +
           N(y1 + uy * kOverhang) + " M" + N(x2) + " " + N(y2) + " L" + N(x2 - ux * kOverhang) + " " +
           N(y2 - uy * kOverhang) + "\" stroke=\"#000000\" stroke-width=\"0.7\" fill=\"none\"/>\n";
    for (const auto& [ex, ey] : {std::pair<double, double>{x1, y1}, {x2, y2}}) {
      svg += Arrow(ex, ey, dx, dy);
      if (!letter.empty()) {
        // Beside the arrow's tip, away from the line.
        const double lx = ex + dx * (kArrow + 3.5), ly = ey + dy * (kArrow + 3.5) + 1.3;
        svg += Text(lx, ly, 3.5, letter);
      }
    }
    svg += "</g>\n";
  }
  return svg;
}

bool ViewShows(const SheetView& on, const solid::Box& box) {
  if (box.empty) return false;
  if (!on.view->has_section) return true;
  const size_t a = static_cast<size_t>(AxisIndex(on.view->section_axis));
  const double o = on.view->section_offset;
  return KeptSide(on) > 0 ? box.max[a] > o + 1e-6 : box.min[a] < o - 1e-6;
}

std::string Balloons(const SheetView& on, const std::vector<ItemToNumber>& items) {
  if (items.empty() || !on.projection->failure().empty()) return "";
  // The ring: a rectangle about what the view draws, its balloons' middles on it.
  const double band = kBalloonBand / 2;
  const double left = on.Left() - band, right = on.Right() + band, top = on.Top() - band, bottom = on.Bottom() + band;
  const double w = right - left, h = bottom - top, perimeter = 2 * (w + h);
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  // A place on the ring by its distance along it, clockwise from the top-left corner.
  auto at = [&](double t) -> std::pair<double, double> {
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
  struct Placed {
    const ItemToNumber* item;
    double anchor_x, anchor_y, t;
  };
  std::vector<Placed> placed;
  for (const ItemToNumber& item : items) {
    solid::Vec3 middle{(item.box.min[0] + item.box.max[0]) / 2, (item.box.min[1] + item.box.max[1]) / 2,
                       (item.box.min[2] + item.box.max[2]) / 2};
    if (on.view->has_section) {
      // On what the section draws of the part: beyond its plane.
      const size_t a = static_cast<size_t>(AxisIndex(on.view->section_axis));
      const double o = on.view->section_offset;
      middle[a] = KeptSide(on) > 0 ? (std::max(o, item.box.min[a]) + item.box.max[a]) / 2
                                   : (item.box.min[a] + std::min(o, item.box.max[a])) / 2;
    }
    const auto [x, y] = on.projection->PaperPoint(middle, on.scale, on.centre_x, on.centre_y);
    placed.push_back({&item, x, y, onto(x, y)});
  }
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

  std::string svg = "<g class=\"balloons\">\n";
  for (size_t k = 0; k < n; ++k) {
    const Placed& p = placed[(first + k) % n];
    const auto [bx, by] = at(t[k]);
    const double dx = p.anchor_x - bx, dy = p.anchor_y - by, d = std::hypot(dx, dy);
    const std::string number = std::to_string(p.item->number);
    svg += "<g class=\"balloon\" id=\"item" + number + "\"><title>" + number + " " + solid::SvgText(p.item->name) +
           "</title>\n";
    if (d > kBalloonRadius) {
      const double ex = bx + dx / d * kBalloonRadius, ey = by + dy / d * kBalloonRadius;
      svg += "<path class=\"leader\" d=\"M" + N(ex) + " " + N(ey) + " L" + N(p.anchor_x) + " " + N(p.anchor_y) +
             "\" stroke=\"#000000\" stroke-width=\"0.18\" fill=\"none\"/>\n";
      svg += "<circle cx=\"" + N(p.anchor_x) + "\" cy=\"" + N(p.anchor_y) + "\" r=\"0.5\" fill=\"#000000\"/>\n";
    }
    svg += "<circle cx=\"" + N(bx) + "\" cy=\"" + N(by) + "\" r=\"" + N(kBalloonRadius) +
           "\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"0.25\"/>\n";
    svg += Text(bx, by + 1.2, 3.2, number) + "</g>\n";
  }
  return svg + "</g>\n";
}

}  // namespace host
