// What a window's surface keeps: the area each drawing call may touch, the area a call
// paints over completely, and the removal of what such an area hides (win32/drawing.h).
//
// Areas are pixel boxes [left, right) x [top, bottom) on the surface. The area a call may
// touch errs on the large side (a line's box, an arc's whole ellipse, a text's cell), the
// area a call covers on the small side, so that nothing still visible is ever removed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "win32/gdi_internal.h"

namespace win32::gdi::detail {
namespace {

// A box in device pixels, before the DC's origin and clip.
struct Box {
  double l = 0, t = 0, r = 0, b = 0;
  bool Empty() const { return !(r > l) || !(b > t); }
};

Box Union(const Box& a, const Box& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return Box{std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

Box Widen(Box box, double by) {
  if (box.Empty() || by <= 0) return box;
  return Box{box.l - by, box.t - by, box.r + by, box.b + by};
}

// The box of two logical corners, mapped and ordered.
Box Corners(const Call& c, size_t at) {
  const DevicePoint p = Map(c.state.mapping, c.args[at], c.args[at + 1]);
  const DevicePoint q = Map(c.state.mapping, c.args[at + 2], c.args[at + 3]);
  return Box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// How far a pen reaches beyond the pixels of the path it strokes.
double PenReach(const DcState& s) {
  if (s.pen.width <= 1) return 0;
  return std::ceil(s.pen.width * std::fabs(ScaleX(s.mapping)) / 2);
}

bool NoPen(const DcState& s) { return s.pen.style == PS_NULL; }

// A line leaves out its last pixel: the end is outside the box along the axis (or both)
// that the line runs along most.
Box LineBox(const Call& c) {
  const DevicePoint p = Map(c.state.mapping, c.from.x, c.from.y), q = Map(c.state.mapping, c.args[0], c.args[1]);
  const double dx = q.x - p.x, dy = q.y - p.y;
  if ((dx == 0 && dy == 0) || NoPen(c.state)) return Box{};
  Box box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1};
  if (std::fabs(dx) >= std::fabs(dy)) (dx > 0 ? box.r : box.l) -= dx > 0 ? 1 : -1;
  if (std::fabs(dy) >= std::fabs(dx)) (dy > 0 ? box.b : box.t) -= dy > 0 ? 1 : -1;
  return Widen(box, PenReach(c.state));
}

Box PointsBox(const Call& c) {
  Box box{};
  bool first = true;
  for (size_t k = 0; k + 1 < c.args.size(); k += 2) {
    const DevicePoint p = Map(c.state.mapping, c.args[k], c.args[k + 1]);
    if (first) box = Box{p.x, p.y, p.x + 1, p.y + 1};
    box = Box{std::min(box.l, p.x), std::min(box.t, p.y), std::max(box.r, p.x + 1), std::max(box.b, p.y + 1)};
    first = false;
  }
  return Widen(box, PenReach(c.state));
}

// The cell of one line of text at (x, y) as the DC's alignment places it; false for a
// turned font, whose place is left unknown.
bool TextBox(const Call& c, const std::string& text, Box* box) {
  const DcState& s = c.state;
  if (s.font.lfEscapement != 0) return false;
  const DevicePoint at = Map(s.mapping, c.args[0], c.args[1]);
  const double width = TextWidth(s.font, text) * std::fabs(ScaleX(s.mapping));
  const double cell = CellHeight(s.font) * std::fabs(ScaleY(s.mapping));
  double left = at.x, top = at.y;
  if ((s.text_align & TA_CENTER) == TA_CENTER) left -= width / 2;
  else if (s.text_align & TA_RIGHT) left -= width;
  if ((s.text_align & TA_BASELINE) == TA_BASELINE) top -= Ascent(s.font) * std::fabs(ScaleY(s.mapping));
  else if (s.text_align & TA_BOTTOM) top -= cell;
  *box = Box{std::floor(left), std::floor(top), std::ceil(left + width), std::ceil(top + cell)};
  return true;
}

// Where on the device a drawing call may leave pixels; false when that is not known.
bool DeviceBox(const Call& c, Box* box) {
  const std::string& op = c.op;
  if (op == "LineTo") {
    *box = LineBox(c);
  } else if (op == "Rectangle" || op == "RoundRect" || op == "Ellipse" || op == "Arc" || op == "Pie" ||
             op == "Chord") {
    *box = Widen(Corners(c, 0), PenReach(c.state));
  } else if (op == "Polygon" || op == "Polyline") {
    *box = PointsBox(c);
  } else if (op == "FillRect" || op == "FrameRect") {
    *box = Corners(c, 0);
  } else if (op == "SetPixel") {
    const DevicePoint p = Map(c.state.mapping, c.args[0], c.args[1]);
    *box = Box{p.x, p.y, p.x + 1, p.y + 1};
  } else if (op == "TextOut") {
    return TextBox(c, c.text, box);
  } else if (op == "ExtTextOut") {
    Box text{};
    if (!TextBox(c, c.text, &text)) return false;
    const Box rect = Corners(c, 2);
    if (c.flags & ETO_CLIPPED)
      text = Box{std::max(text.l, rect.l), std::max(text.t, rect.t), std::min(text.r, rect.r), std::min(text.b, rect.b)};
    *box = (c.flags & ETO_OPAQUE) ? Union(text, rect) : text;
  } else if (op == "DrawText") {
    if (c.state.font.lfEscapement != 0 || !c.state.mapping.IsIdentity()) return false;
    const RECT rect{c.args[0], c.args[1], c.args[2], c.args[3]};
    Box all{};
    for (const TextLine& line : LayoutDrawText(c.state.font, c.text, rect, c.flags, nullptr))
      all = Union(all, Box{static_cast<double>(line.x), static_cast<double>(line.y),
                           static_cast<double>(line.x) + line.width,
                           static_cast<double>(line.y) + CellHeight(c.state.font)});
    *box = all;
  } else if (op == "BitBlt" || op == "StretchBlt") {
    const DevicePoint p = Map(c.state.mapping, c.args[0], c.args[1]);
    const DevicePoint q = Map(c.state.mapping, static_cast<double>(c.args[0]) + c.args[2],
                              static_cast<double>(c.args[1]) + c.args[3]);
    *box = Box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  } else {
    return false;
  }
  return true;
}

bool IsDrawing(const std::string& op) {
  static const char* const kNotDrawing[] = {"SelectObject", "SetTextColor", "SetBkColor",  "SetBkMode",
                                            "SetTextAlign", "SetMapMode",   "SetWindowOrg", "SetViewportOrg",
                                            "SetWindowExt", "SetViewportExt", "SaveDC",    "RestoreDC",
                                            "MoveTo",       "GetDC",        "GetWindowDC", "ReleaseDC",
                                            "BeginPaint",   "EndPaint"};
  for (const char* name : kNotDrawing)
    if (op == name) return false;
  return true;
}

// A device box placed on the surface at the DC's origin and cut to its clip; rounded
// outwards (what may be touched) or inwards (what is surely covered).
RECT OnSurface(const Call& c, const Box& box, bool outwards) {
  const double l = (outwards ? std::floor(box.l) : std::ceil(box.l)) + c.origin.x;
  const double t = (outwards ? std::floor(box.t) : std::ceil(box.t)) + c.origin.y;
  const double r = (outwards ? std::ceil(box.r) : std::floor(box.r)) + c.origin.x;
  const double b = (outwards ? std::ceil(box.b) : std::floor(box.b)) + c.origin.y;
  RECT out;
  out.left = static_cast<LONG>(std::max<double>(c.clip.left, std::min<double>(l, c.clip.right)));
  out.top = static_cast<LONG>(std::max<double>(c.clip.top, std::min<double>(t, c.clip.bottom)));
  out.right = static_cast<LONG>(std::max<double>(out.left, std::min<double>(r, c.clip.right)));
  out.bottom = static_cast<LONG>(std::max<double>(out.top, std::min<double>(b, c.clip.bottom)));
  if (std::isnan(l) || std::isnan(t) || std::isnan(r) || std::isnan(b)) out = c.clip;
  return out;
}

bool EmptyArea(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Inside(const RECT& inner, const RECT& outer) {
  if (EmptyArea(inner)) return true;
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool SolidBrush(const DcState& s) { return s.brush.style == BS_SOLID; }

}  // namespace

void MarkDrawnArea(Call* call) {
  call->draws = IsDrawing(call->op);
  if (!call->draws) return;
  Box box{};
  call->area = DeviceBox(*call, &box) ? OnSurface(*call, box, true) : call->clip;
}

bool CoveredArea(const Call& c, RECT* area) {
  const std::string& op = c.op;
  Box box{};
  if (op == "Rectangle" && SolidBrush(c.state)) {
    box = Corners(c, 0);
    if (NoPen(c.state)) box = Box{box.l, box.t, box.r - 1, box.b - 1};  // a null pen leaves the edge unpainted
  } else if (op == "FillRect" && SolidBrush(c.state)) {
    box = Corners(c, 0);
  } else if (op == "ExtTextOut" && (c.flags & ETO_OPAQUE)) {
    box = Corners(c, 2);
  } else if (op == "BitBlt" || op == "StretchBlt") {
    const bool copies = c.flags == SRCCOPY || c.flags == NOTSRCCOPY || c.flags == BLACKNESS ||
                        c.flags == WHITENESS || (c.flags == PATCOPY && SolidBrush(c.state));
    if (!copies || !DeviceBox(c, &box)) return false;
  } else {
    return false;
  }
  if (box.Empty()) return false;
  *area = OnSurface(c, box, false);
  return !EmptyArea(*area);
}

void DropCovered(Surface* surface, const RECT& area, int dc) {
  std::vector<Call>& calls = surface->calls;
  // Per DC: how many drawing calls it has here, and how many of them the area hides.
  std::unordered_map<int, std::pair<int, int>> counts;
  std::vector<bool> hidden(calls.size(), false);
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!calls[i].draws || calls[i].dc == dc) continue;
    auto& count = counts[calls[i].dc];
    ++count.first;
    if (Inside(calls[i].area, area)) {
      hidden[i] = true;
      ++count.second;
    }
  }
  auto nothingLeft = [&counts](int dc) {
    const auto it = counts.find(dc);
    if (it == counts.end() || it->second.first == 0 || it->second.first != it->second.second) return false;
    return FindDc(static_cast<HDC>(MakeHandle(static_cast<std::uint64_t>(dc)))) == nullptr;  // released
  };
  size_t kept = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (hidden[i] || nothingLeft(calls[i].dc)) continue;
    if (kept != i) calls[kept] = std::move(calls[i]);
    ++kept;
  }
  calls.resize(kept);
}

}  // namespace win32::gdi::detail
