// Views as SVG: the paths of each solid's lines, visible solid and hidden dashed, its cut faces
// hatched, at a scale and place on the paper; the picture's sheet with its frame and title; the
// standard scales. Every number is written with a fixed format and every list in a fixed order,
// so the same input gives the same bytes.
#include "solid/picture_parts.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace {

using pictures::Polyline;
using pictures::ViewAxes;

constexpr double kMargin = 10;       // paper millimetres around the view
constexpr double kTitleHeight = 8;   // the strip at the bottom with the title and the scale
constexpr double kTolerance = 0.02;  // paper millimetres a drawn curve may stray from the true one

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
  // Hatch patterns, one per solid with cut faces, as the view chose them (neighbours apart).
  std::string defs;
  for (size_t i = 0; i < p.solids.size(); ++i) {
    if (p.solids[i].hatched.empty()) continue;
    const pictures::HatchPattern& hatch = pictures::HatchPatternOf(p.solids[i].hatch);
    std::string spacing;
    Append(&spacing, hatch.spacing);
    defs += "<pattern id=\"" + id_prefix + "hatch" + std::to_string(i) + "\" patternUnits=\"userSpaceOnUse\" width=\"" +
            spacing + "\" height=\"" + spacing + "\" patternTransform=\"rotate(" + std::to_string(hatch.angle) +
            ")\"><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" + spacing + "\" stroke=\"" + Hex(p.solids[i].colour) +
            "\" stroke-width=\"0.18\"/></pattern>\n";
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
