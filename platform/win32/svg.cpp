// The SVG picture of recorded drawing calls.
//
// Each call is drawn in device co-ordinates (its DC's mapping applied) inside a group
// placed at the DC's origin and clipped to the DC's area. Win32's pixel rules are followed
// where they show: outlines lie on pixel centres (half-pixel offsets), a rectangle's right
// and bottom edges are outside it, text sits at the top of its cell unless aligned
// otherwise and is exactly as wide as GetTextExtent says. Raster operations other than a
// copy are drawn as a copy (BLACKNESS and WHITENESS as black and white); clip regions,
// ROP2 modes and polygon fill modes other than alternate are not shown.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <map>

#include "win32/gdi_internal.h"

namespace win32::gdi {
namespace {

using detail::DevicePoint;
using detail::Map;
using detail::ScaleX;
using detail::ScaleY;

constexpr double kPi = 3.14159265358979323846;

// Shortest form of a number with at most two decimals: 12.50 becomes "12.5" and 100.00 becomes
// "100". The fixed ".00" ends the stripping of zeros at the point, so zeros of the whole part
// survive. A tiny negative value such as -0.001 would leave "-0", which is written as "0".
std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// A COLORREF holds red in its lowest byte, so the channels are taken out one by one: 0x000000FF
// becomes "#FF0000". The buffer fits exactly, seven characters and the terminator.
std::string Colour(COLORREF c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buffer;
}

// The value is inserted as it is, so text from outside must go through XmlEscape first, as the
// layer id and the font face do.
std::string Attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

// Builds the picture in two strings: body takes the drawn elements in painting order, defs the
// clips, bitmaps and hatches they refer to. A helper that needs a definition adds it to defs on
// first use and returns its id, so both strings must come from the same Writer. Layer is the way
// in; Calls groups the recorded calls and Element turns each one into markup.
class Writer {
 public:
  std::string defs;
  std::string body;

  void Layer(const SvgLayer& layer) {
    body += "<g";
    if (!layer.id.empty()) body += Attr("id", XmlEscape(layer.id));
    body += Attr("transform", "translate(" + Num(layer.offset.x) + "," + Num(layer.offset.y) + ")");
    const RECT& c = layer.clip;
    // An empty clip rectangle means no clip attribute at all, so the layer is drawn unclipped. The
    // clip is given relative to the offset because the group's own translation applies to it too:
    // offset 100 with a clip from 100 to 300 gives x 0 and width 200.
    if (c.right > c.left && c.bottom > c.top)
      body += Attr("clip-path", "url(#" + Clip(c.left - layer.offset.x, c.top - layer.offset.y, c.right - c.left,
                                                   c.bottom - c.top) + ")");
    body += ">\n";
    if (layer.calls) Calls(*layer.calls);
    body += "</g>\n";
  }

 private:
  std::map<std::string, std::string> clips_;
  // Keyed by address, so the images must stay alive and in place while the Writer is in use; two
  // equal images at different addresses are embedded twice.
  std::map<const Image*, std::string> images_;
  std::map<std::string, std::string> patterns_;
  // One counter serves every prefix, so ids come out as clip1, bitmap2, hatch3 and cannot collide.
  int next_id_ = 1;

  std::string NewId(const char* prefix) { return prefix + std::to_string(next_id_++); }

  // The key is made of the rounded numbers that are written out, so rectangles that print alike
  // share one definition.
  std::string Clip(double x, double y, double w, double h) {
    const std::string key = Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h);
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second;
    const std::string id = NewId("clip");
    defs += "<clipPath id=\"" + id + "\"><rect" + Attr("x", Num(x)) + Attr("y", Num(y)) + Attr("width", Num(w)) +
            Attr("height", Num(h)) + "/></clipPath>\n";
    clips_[key] = id;
    return id;
  }

  // Embeds the bitmap once, at its own pixel size, and returns the id. One unit of the image is
  // thus one source pixel, which BlitElement relies on when it selects the source area with a
  // viewBox.
  std::string ImageId(const Image& image) {
    auto it = images_.find(&image);
    if (it != images_.end()) return it->second;
    const std::string id = NewId("bitmap");
    defs += "<image" + Attr("id", id) + Attr("width", std::to_string(image.width)) +
            Attr("height", std::to_string(image.height)) + Attr("preserveAspectRatio", "none") +
            Attr("style", "image-rendering:pixelated") +
            Attr("xlink:href", "data:image/png;base64," + Base64(EncodePng(image))) + "/>\n";
    images_[&image] = id;
    return id;
  }

  std::string Hatch(const BrushSpec& brush) {
    // The colour starts with '#', which keeps the hatch number apart from it, as in "0#FF0000".
    const std::string key = std::to_string(brush.hatch) + Colour(brush.colour);
    auto it = patterns_.find(key);
    if (it != patterns_.end()) return it->second;
    const std::string id = NewId("hatch");
    const std::string stroke = Attr("stroke", Colour(brush.colour)) + Attr("stroke-width", "1");
    std::string lines;
    const bool horizontal = brush.hatch == HS_HORIZONTAL || brush.hatch == HS_CROSS;
    const bool vertical = brush.hatch == HS_VERTICAL || brush.hatch == HS_CROSS;
    const bool forward = brush.hatch == HS_FDIAGONAL || brush.hatch == HS_DIAGCROSS;
    const bool backward = brush.hatch == HS_BDIAGONAL || brush.hatch == HS_DIAGCROSS;
    // 3.5 is the centre of pixel row 3 in the 8 by 8 tile, so the one-pixel line is not smeared
    // over two rows.
    if (horizontal) lines += "<line x1=\"0\" y1=\"3.5\" x2=\"8\" y2=\"3.5\"" + stroke + "/>";
    if (vertical) lines += "<line x1=\"3.5\" y1=\"0\" x2=\"3.5\" y2=\"8\"" + stroke + "/>";
    if (forward) lines += "<line x1=\"0\" y1=\"0\" x2=\"8\" y2=\"8\"" + stroke + "/>";
    if (backward) lines += "<line x1=\"0\" y1=\"8\" x2=\"8\" y2=\"0\"" + stroke + "/>";
    defs += "<pattern" + Attr("id", id) + " width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">" + lines +
            "</pattern>\n";
    patterns_[key] = id;
    return id;
  }

  // Widths of 0 and 1 are one device pixel whatever the mapping. Wider pens scale with the
  // horizontal factor but do not go below a pixel: width 3 at a scale of 0.25 would be 0.75 and is
  // drawn as 1.
  static double PenWidth(const DcState& s) {
    if (s.pen.width <= 1) return 1;
    return std::max(1.0, s.pen.width * std::fabs(ScaleX(s.mapping)));
  }

  static std::string Stroke(const DcState& s) {
    if (s.pen.style == PS_NULL) return Attr("stroke", "none");
    std::string out = Attr("stroke", Colour(s.pen.colour)) + Attr("stroke-width", Num(PenWidth(s)));
    switch (s.pen.style) {
      case PS_DASH: out += Attr("stroke-dasharray", "18 6"); break;
      case PS_DOT: out += Attr("stroke-dasharray", "3 3"); break;
      case PS_DASHDOT: out += Attr("stroke-dasharray", "9 6 3 6"); break;
      case PS_DASHDOTDOT: out += Attr("stroke-dasharray", "9 3 3 3 3 3"); break;
      // Other styles get no dash pattern and come out as a solid line.
      default: break;
    }
    return out;
  }

  std::string Fill(const BrushSpec& b) {
    if (b.style == BS_NULL) return Attr("fill", "none");
    if (b.style == BS_HATCHED) return Attr("fill", "url(#" + Hatch(b) + ")");
    return Attr("fill", Colour(b.colour));
  }

  // The device rectangle of a logical one, ordered.
  static void Box(const Call& c, size_t at, double* l, double* t, double* r, double* b) {
    const DevicePoint p = Map(c.state.mapping, c.args[at], c.args[at + 1]);
    const DevicePoint q = Map(c.state.mapping, c.args[at + 2], c.args[at + 3]);
    *l = std::min(p.x, q.x);
    *r = std::max(p.x, q.x);
    *t = std::min(p.y, q.y);
    *b = std::max(p.y, q.y);
  }

  void Calls(const std::vector<Call>& calls) {
    // Runs of calls of one DC placement share a group.
    size_t i = 0;
    // Only neighbouring calls are joined, since moving a later call into an earlier group would
    // change what covers what. The inner scan starts at i itself, which matches its own placement,
    // so j ends beyond i and the loop advances.
    while (i < calls.size()) {
      const Call& first = calls[i];
      size_t j = i;
      while (j < calls.size() && calls[j].origin.x == first.origin.x && calls[j].origin.y == first.origin.y &&
             calls[j].clip.left == first.clip.left && calls[j].clip.top == first.clip.top &&
             calls[j].clip.right == first.clip.right && calls[j].clip.bottom == first.clip.bottom)
        ++j;
      std::string inner;
      // The elements are collected before the group is opened, so a run that draws nothing, such
      // as one of selections only, leaves no empty group behind.
      for (size_t k = i; k < j; ++k) inner += Element(calls[k]);
      if (!inner.empty()) {
        body += "<g" + Attr("transform", "translate(" + Num(first.origin.x) + "," + Num(first.origin.y) + ")");
        const RECT& c = first.clip;
        if (c.right > c.left && c.bottom > c.top)
          body += Attr("clip-path", "url(#" + Clip(c.left - first.origin.x, c.top - first.origin.y, c.right - c.left,
                                                       c.bottom - c.top) + ")");
        body += ">\n" + inner + "</g>\n";
      }
      i = j;
    }
  }

  std::string FontAttributes(const DcState& s, double size) {
    const LOGFONTA& f = s.font;
    // lfFaceName may fill its whole array; the extra zero byte ends the string in that case.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, f.lfFaceName, LF_FACESIZE);
    const int family = f.lfPitchAndFamily & 0xF0;
    const char* generic = family == FF_ROMAN ? "serif" : family == FF_MODERN ? "monospace" : "sans-serif";
    std::string families = face[0] ? "'" + XmlEscape(face) + "', " + generic : generic;
    // A weight of 0 means "don't care" and is written as normal.
    std::string out = Attr("font-family", families) + Attr("font-size", Num(size)) +
                      Attr("font-weight", std::to_string(f.lfWeight ? f.lfWeight : FW_NORMAL));
    if (f.lfItalic) out += Attr("font-style", "italic");
    if (f.lfUnderline || f.lfStrikeOut)
      out += Attr("text-decoration", std::string(f.lfUnderline ? "underline" : "") +
                                         (f.lfUnderline && f.lfStrikeOut ? " " : "") +
                                         (f.lfStrikeOut ? "line-through" : ""));
    return out;
  }

  // One line of text whose cell's top-left corner (or aligned point) is at (x, y) in device
  // co-ordinates.
  std::string TextLineElement(const DcState& s, double x, double y, const std::string& text, UINT align,
                              bool background) {
    // Font metrics are in logical units. Absolute scales keep cell sizes positive when the mapping
    // flips an axis.
    const double sy = std::fabs(ScaleY(s.mapping)), sx = std::fabs(ScaleX(s.mapping));
    const double cell = CellHeight(s.font) * sy;
    const double width = TextWidth(s.font, text) * sx;
    const double ascent = Ascent(s.font) * sy;
    double left = x;
    const char* anchor = "start";
    // The TA_ values share bits: TA_CENTER is 6 and contains TA_RIGHT, which is 2. The whole
    // pattern has to be compared, and centre tested before right, or centred text would be taken
    // for right-aligned. TA_BASELINE (24) and TA_BOTTOM (8) below need the same order.
    if ((align & TA_CENTER) == TA_CENTER) {
      left = x - width / 2;
      anchor = "middle";
    } else if (align & TA_RIGHT) {
      left = x - width;
      anchor = "end";
    }
    double top = y;
    if ((align & TA_BASELINE) == TA_BASELINE) top = y - ascent;
    else if (align & TA_BOTTOM) top = y - cell;
    std::string out;
    std::string rotate;
    // lfEscapement counts tenths of a degree counter-clockwise, while SVG turns clockwise for
    // positive angles: 900 becomes rotate(-90). The turn is about the reference point, not the
    // cell's corner, and the background rectangle gets the same one so that it stays under the
    // text.
    if (s.font.lfEscapement)
      rotate = Attr("transform", "rotate(" + Num(-s.font.lfEscapement / 10.0) + " " + Num(x) + " " + Num(y) + ")");
    if (background && s.bk_mode == OPAQUE && width > 0)
      out += "<rect" + Attr("x", Num(left)) + Attr("y", Num(top)) + Attr("width", Num(width)) +
             Attr("height", Num(cell)) + Attr("fill", Colour(s.bk_colour)) + rotate + "/>\n";
    if (text.empty()) return out;
    // SVG places text by its baseline, hence top plus ascent. x stays the reference point, because
    // text-anchor does the horizontal alignment; left serves only the background rectangle.
    out += "<text" + Attr("x", Num(x)) + Attr("y", Num(top + ascent)) + Attr("text-anchor", anchor) +
           FontAttributes(s, cell) + Attr("fill", Colour(s.text_colour)) + " xml:space=\"preserve\"";
    // Makes the viewer fit its own font to the measured width, even if it substitutes another
    // face. A zero width is left out, as it would squeeze the text to nothing.
    if (width > 0) out += Attr("textLength", Num(width)) + Attr("lengthAdjust", "spacingAndGlyphs");
    out += rotate + ">" + XmlEscape(text) + "</text>\n";
    return out;
  }

  // The point where a radial from the centre towards (x, y) meets the ellipse.
  static DevicePoint OnEllipse(double cx, double cy, double rx, double ry, double x, double y) {
    double dx = x - cx, dy = y - cy;
    if (dx == 0 && dy == 0) dx = 1;
    const double t = 1 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
    return DevicePoint{cx + t * dx, cy + t * dy};
  }

  std::string ArcElement(const Call& c) {
    double l, t, r, b;
    Box(c, 0, &l, &t, &r, &b);
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    if (rx <= 0 || ry <= 0) return "";
    const DevicePoint s0 = Map(c.state.mapping, c.args[4], c.args[5]);
    const DevicePoint e0 = Map(c.state.mapping, c.args[6], c.args[7]);
    const DevicePoint s = OnEllipse(cx, cy, rx, ry, s0.x, s0.y), e = OnEllipse(cx, cy, rx, ry, e0.x, e0.y);
    // Counter-clockwise on the screen (y down) is SVG's negative sweep.
    const double a1 = std::atan2(-(s.y - cy) / ry, (s.x - cx) / rx);
    const double a2 = std::atan2(-(e.y - cy) / ry, (e.x - cx) / rx);
    // Brought into the range above 0 and up to a full turn. An end at minus a quarter turn becomes
    // three quarters, which sets the large-arc flag below; equal start and end become a whole
    // ellipse.
    double extent = a2 - a1;
    while (extent <= 1e-9) extent += 2 * kPi;
    std::string d = "M" + Num(s.x) + " " + Num(s.y);
    const std::string radii = " A" + Num(rx) + " " + Num(ry) + " 0 ";
    // SVG draws nothing for an arc whose ends coincide, so a whole ellipse is written as two
    // halves that meet at the opposite point.
    if (extent >= 2 * kPi - 1e-9) {
      const double am = a1 + kPi;
      d += radii + "0 0 " + Num(cx + rx * std::cos(am)) + " " + Num(cy - ry * std::sin(am));
      d += radii + "0 0 " + Num(s.x) + " " + Num(s.y);
    } else {
      d += radii + (extent > kPi ? "1" : "0") + " 0 " + Num(e.x) + " " + Num(e.y);
    }
    if (c.op == "Arc") return "<path" + Attr("d", d) + Attr("fill", "none") + Stroke(c.state) + "/>\n";
    // Replaces the leading "M" so that the path starts at the centre and runs to the arc's start;
    // the closing Z then draws the second radius. A chord gets only the Z, a straight line from
    // end to start.
    if (c.op == "Pie") d = "M" + Num(cx) + " " + Num(cy) + " L" + d.substr(1);
    return "<path" + Attr("d", d + " Z") + Fill(c.state.brush) + Stroke(c.state) + "/>\n";
  }

  std::string Points(const Call& c) {
    std::string out;
    // Arguments are x, y pairs; a single value left over at the end is ignored.
    for (size_t k = 0; k + 1 < c.args.size(); k += 2) {
      const DevicePoint p = Map(c.state.mapping, c.args[k], c.args[k + 1]);
      out += (k ? " " : "") + Num(p.x + 0.5) + "," + Num(p.y + 0.5);
    }
    return out;
  }

  std::string BlitElement(const Call& c) {
    double l, t, r, b;
    const Mapping& m = c.state.mapping;
    const DevicePoint p = Map(m, c.args[0], c.args[1]);
    const DevicePoint q = Map(m, c.args[0] + c.args[2], c.args[1] + c.args[3]);
    l = std::min(p.x, q.x), r = std::max(p.x, q.x), t = std::min(p.y, q.y), b = std::max(p.y, q.y);
    if (r <= l || b <= t) return "";
    const std::string place = Attr("x", Num(l)) + Attr("y", Num(t)) + Attr("width", Num(r - l)) +
                              Attr("height", Num(b - t));
    // These operations and PATCOPY use no source, so they are handled before the test for a
    // missing image.
    if (c.flags == BLACKNESS || c.flags == WHITENESS)
      return "<rect" + place + Attr("fill", c.flags == BLACKNESS ? "#000000" : "#FFFFFF") + "/>\n";
    if (c.flags == PATCOPY) return "<rect" + place + Fill(c.state.brush) + "/>\n";
    if (!c.image || c.flags == DSTINVERT) return "";
    const Image& image = *c.image;
    // BitBlt has no source size of its own and uses the destination's; StretchBlt carries it in
    // arguments 6 and 7.
    const long sw = c.op == "StretchBlt" ? c.args[6] : c.args[2];
    const long sh = c.op == "StretchBlt" ? c.args[7] : c.args[3];
    if (sw == 0 || sh == 0) return "";
    // A negative extent runs left or up from the given corner, and a viewBox needs the upper left
    // one: 48 with extent -16 becomes 32 with width 16.
    const long sx = sw < 0 ? c.args[4] + sw : c.args[4], sy = sh < 0 ? c.args[5] + sh : c.args[5];
    // The nested svg does the cropping and scaling: a 16 by 16 source at (32,0) drawn 32 by 32
    // gets the viewBox "32 0 16 16" and is doubled.
    std::string out = "<svg" + place +
                      Attr("viewBox", std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(std::labs(sw)) +
                                          " " + std::to_string(std::labs(sh))) +
                      Attr("preserveAspectRatio", "none") + Attr("overflow", "hidden") + ">\n";
    out += "<use" + Attr("xlink:href", "#" + ImageId(image)) + "/>\n";
    // What was drawn into the bitmap, over its pixels.
    const std::string saved = body;
    body.clear();
    Calls(image.drawing);
    out += body;
    body = saved;
    return out + "</svg>\n";
  }

  std::string Element(const Call& c) {
    const DcState& s = c.state;
    const std::string& op = c.op;
    double l = 0, t = 0, r = 0, b = 0;
    if (op == "LineTo") {
      const DevicePoint p = Map(s.mapping, c.from.x, c.from.y), q = Map(s.mapping, c.args[0], c.args[1]);
      return "<line" + Attr("x1", Num(p.x + 0.5)) + Attr("y1", Num(p.y + 0.5)) + Attr("x2", Num(q.x + 0.5)) +
             Attr("y2", Num(q.y + 0.5)) + Stroke(s) + Attr("stroke-linecap", "square") + "/>\n";
    }
    if (op == "Rectangle" || op == "RoundRect") {
      Box(c, 0, &l, &t, &r, &b);
      // For edges 10 and 20 the outline runs from 10.5 with width 9, so a one-pixel pen covers
      // pixels 10 to 19. An empty rectangle is held at width 0 instead of going negative.
      std::string out = "<rect" + Attr("x", Num(l + 0.5)) + Attr("y", Num(t + 0.5)) +
                        Attr("width", Num(std::max(0.0, r - l - 1))) + Attr("height", Num(std::max(0.0, b - t - 1)));
      // The arguments are the full width and height of the corner ellipse, while rx and ry are
      // radii, hence the halving.
      if (op == "RoundRect")
        out += Attr("rx", Num(std::fabs(c.args[4] * ScaleX(s.mapping)) / 2)) +
               Attr("ry", Num(std::fabs(c.args[5] * ScaleY(s.mapping)) / 2));
      return out + Fill(s.brush) + Stroke(s) + "/>\n";
    }
    if (op == "Ellipse") {
      Box(c, 0, &l, &t, &r, &b);
      return "<ellipse" + Attr("cx", Num((l + r) / 2)) + Attr("cy", Num((t + b) / 2)) +
             Attr("rx", Num(std::max(0.0, (r - l - 1) / 2))) + Attr("ry", Num(std::max(0.0, (b - t - 1) / 2))) +
             Fill(s.brush) + Stroke(s) + "/>\n";
    }
    if (op == "Arc" || op == "Pie" || op == "Chord") return ArcElement(c);
    if (op == "Polygon")
      return "<polygon" + Attr("points", Points(c)) + Fill(s.brush) + Attr("fill-rule", "evenodd") + Stroke(s) +
             "/>\n";
    if (op == "Polyline") return "<polyline" + Attr("points", Points(c)) + Attr("fill", "none") + Stroke(s) + "/>\n";
    if (op == "FillRect") {
      Box(c, 0, &l, &t, &r, &b);
      // No half-pixel shift here: a fill without an outline covers whole pixels, from the left
      // edge up to but not including the right one.
      return "<rect" + Attr("x", Num(l)) + Attr("y", Num(t)) + Attr("width", Num(r - l)) + Attr("height", Num(b - t)) +
             Fill(s.brush) + "/>\n";
    }
    if (op == "FrameRect") {
      Box(c, 0, &l, &t, &r, &b);
      if (r - l < 1 || b - t < 1) return "";
      return "<rect" + Attr("x", Num(l + 0.5)) + Attr("y", Num(t + 0.5)) + Attr("width", Num(r - l - 1)) +
             Attr("height", Num(b - t - 1)) + Attr("fill", "none") + Attr("stroke", Colour(s.brush.colour)) +
             Attr("stroke-width", "1") + "/>\n";
    }
    if (op == "SetPixel") {
      const DevicePoint p = Map(s.mapping, c.args[0], c.args[1]);
      return "<rect" + Attr("x", Num(p.x)) + Attr("y", Num(p.y)) + " width=\"1\" height=\"1\"" +
             Attr("fill", Colour(static_cast<COLORREF>(c.args[2]))) + "/>\n";
    }
    if (op == "TextOut") {
      const DevicePoint p = Map(s.mapping, c.args[0], c.args[1]);
      return TextLineElement(s, p.x, p.y, c.text, s.text_align, true);
    }
    if (op == "ExtTextOut") {
      std::string out;
      // The rectangle, at arguments 2 to 5 after the text position, is filled first so that the
      // text lies on top of it.
      if (c.flags & ETO_OPAQUE) {
        Box(c, 2, &l, &t, &r, &b);
        out += "<rect" + Attr("x", Num(l)) + Attr("y", Num(t)) + Attr("width", Num(r - l)) +
               Attr("height", Num(b - t)) + Attr("fill", Colour(s.bk_colour)) + "/>\n";
      }
      const DevicePoint p = Map(s.mapping, c.args[0], c.args[1]);
      return out + TextLineElement(s, p.x, p.y, c.text, s.text_align, true);
    }
    if (op == "DrawText") {
      const RECT rect{c.args[0], c.args[1], c.args[2], c.args[3]};
      std::string out;
      for (const TextLine& line : LayoutDrawText(s.font, c.text, rect, c.flags, nullptr)) {
        const DevicePoint p = Map(s.mapping, line.x, line.y);
        // The layout has already placed each line by its top left corner, so alignment 0 is passed
        // and the DC's own text_align plays no part.
        out += TextLineElement(s, p.x, p.y, line.text, 0, true);
      }
      return out;
    }
    if (op == "BitBlt" || op == "StretchBlt") return BlitElement(c);
    return "";  // attributes, selections, DC markers: nothing to draw
  }
};

}  // namespace

// Returns valid UTF-8 that can stand in element text as well as in a quoted attribute, since both
// kinds of quotes are escaped. Tab, line feed and carriage return are the control characters below
// 0x20 that are kept.
std::string XmlEscape(const std::string& text) {
  std::string out;
  for (std::uint32_t cp : detail::CodePoints(text)) {
    // Bytes that are not UTF-8 (CodePoints made them U+FFFD) and characters XML forbids.
    if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || (cp >= 0xD800 && cp < 0xE000) || cp == 0xFFFE ||
        cp == 0xFFFF || cp > 0x10FFFF) {
      out += "\xEF\xBF\xBD";
      continue;
    }
    switch (cp) {
      // Here continue goes on to the next code point and so skips the UTF-8 encoding below.
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
      case '\'': out += "&apos;"; continue;
      default: break;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string RenderSvg(const std::vector<SvgLayer>& layers, int width, int height, const std::string& title) {
  Writer writer;
  // The layers are written before the document is put together, because the definitions are known
  // only then, yet they go out ahead of the body. Layers are painted in the order given, later
  // ones on top.
  for (const SvgLayer& layer : layers) writer.Layer(layer);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
         Attr("width", std::to_string(width)) + Attr("height", std::to_string(height)) +
         Attr("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(height)) + ">\n";
  if (!title.empty()) out += "<title>" + XmlEscape(title) + "</title>\n";
  if (!writer.defs.empty()) out += "<defs>\n" + writer.defs + "</defs>\n";
  return out + writer.body + "</svg>\n";
}

}  // namespace win32::gdi
