// Pictures of placed solids: a hidden-line view, each solid's edges in its own colour
// (visible edges solid, hidden edges dashed or left out), to a standard scale written on
// the sheet, optionally cut by a section plane whose cut faces are hatched. The lines are the
// polygons of a mesh each solid keeps (within 0.1 mm of its curves), or its exact curves
// where asked. The SVG text is the same, byte for byte, for the same input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solid/frame.h"
#include "solid/shape.h"

namespace solid {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct PictureItem {
  std::string name;
  Colour colour;
  Shape shape;
  Frame frame;  // where the solid stands in the picture's frame
  // Whether it sets the view's extent (and so the scale): a body drawn for reference only (the
  // machine's platen beside the mold) is drawn where it stands, cut off at the view's edge.
  bool frames = true;
};

// The direction the viewer looks from, in the picture's frame: front looks along +y (x to
// the right, z up), top along -z (x right, y up), right along -x (y right, z up), iso from
// the front right top corner (along (-1, 1, -1), z up).
enum class View { Front, Top, Right, Iso };
std::optional<View> ViewByName(std::string_view name);  // "front", "top", "right", "iso"
const char* ViewName(View view);
std::optional<Axis> AxisByName(std::string_view name);  // "x", "y", "z"

// A section plane square to `axis` at `offset`: the material on the viewer's side of the
// plane is taken away (the side of larger coordinates when the view looks across the axis,
// as the front view does for a section along x), and the faces the plane cuts are hatched
// (none when the view looks across the axis and sees them edge-on), neighbouring solids' at
// another angle or spacing. A section draws what is seen, no hidden lines.
struct Section {
  Axis axis = Axis::Y;
  double offset = 0;
};

struct PictureOptions {
  View view = View::Iso;
  std::optional<Section> section;
  bool hidden_edges = true;  // dashed when true, left out when false (always left out in a section)
  // The edges as the solids' exact curves, hidden by the exact removal (slow on many solids),
  // instead of the polygons of the meshes the solids keep.
  bool exact_lines = false;
  double sheet_width = 297;  // millimetres
  double sheet_height = 210;
  double scale = 0;  // paper millimetres per model millimetre; 0 chooses the largest standard scale that fits
  std::string title;  // written on the sheet beside the view and the scale
};

struct Picture {
  std::string svg;
  int solids_drawn = 0;   // solids with something left to draw
  int hatched_faces = 0;  // cut faces of the section
  double scale = 0;
  std::string scale_text;  // "1:5", "2:1"
  std::string failure;     // empty when drawn
};

Picture DrawPicture(const std::vector<PictureItem>& items, const PictureOptions& options);

// A view of placed solids worked out once (hidden lines removed, section cut) and drawn at
// any scale and place: the views of a drawing share one scale chosen after every view is
// known. Copies share the result.
class Projection {
 public:
  struct Impl;
  Projection() = default;
  explicit Projection(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  const std::string& failure() const;  // empty when worked out
  // The extent of what is drawn on the view plane, in model millimetres: of the items that
  // frame the view (of every item when none does).
  double width() const;
  double height() const;
  int solids_drawn() const;
  int hatched_faces() const;
  // The SVG elements of the view at `scale` (paper per model), the middle of its extent at
  // (centre_x, centre_y) on the paper; every id in them begins with `id_prefix`.
  std::string Svg(double scale, double centre_x, double centre_y, const std::string& id_prefix) const;
  // Where a point of the pictured frame falls on the paper when the view is drawn so (the
  // marks a drawing puts round a view: its cutting lines, its item numbers).
  std::pair<double, double> PaperPoint(const Vec3& point, double scale, double centre_x, double centre_y) const;
  // The direction the viewer looks along, in the pictured frame.
  Vec3 Direction() const;

 private:
  std::shared_ptr<const Impl> impl_;
};

Projection Project(const std::vector<PictureItem>& items, View view, const std::optional<Section>& section,
                   bool hidden_edges, bool exact_lines = false);

// Views worked out side by side (the views of a drawing), each as Project works it out: the
// solids are meshed once for all of them, and the views share the threads the setting allows.
struct ViewAsked {
  const std::vector<PictureItem>* items = nullptr;
  View view = View::Iso;
  std::optional<Section> section;
  bool hidden_edges = true;
  bool exact_lines = false;
};
std::vector<Projection> ProjectViews(const std::vector<ViewAsked>& views);

// The polygonal removal leaves out of the faces that hide those that nearer faces hide wholly:
// they can hide nothing the nearer ones do not, and the picture is the same without them. The
// segments of lines that those nearer faces hide wholly it gives as hidden without meeting any
// face, and those it does not draw it does not hide. For the tests and benchmarks that compare
// the pictures with and without it: whether it is done (on unless turned off), and, counted
// over every picture since the program began, the faces that could hide and those left out,
// the segments of the removal, those not drawn, and those drawn hidden whole untested.
void SetHiderCulling(bool on);
struct HiderCounts {
  long hiding = 0, culled = 0;
  long segments = 0, undrawn = 0, covered = 0;
};
HiderCounts HiderCountsSoFar();

// The mesh a solid keeps for its pictures (made now when it has none), as numbers to hold
// against another's: face by face in the solid's order, its triangles and their area, how far
// its nodes stand at most from where their parameters put them on the face's surface, and the
// points of each of its edges' polygons on it, in order.
struct FaceMesh {
  int triangles = 0;
  double area = 0;
  double stray = 0;
  std::vector<std::vector<Vec3>> edges;
};
struct SolidMesh {
  std::vector<FaceMesh> faces;
  // How many faces took the mesh of a face they are equal to, moved (0 when the solid had its
  // mesh already).
  int faces_moved = 0;
};
SolidMesh PictureMesh(const Shape& shape);

// A copy of a solid meshed for its pictures by the modeller's mesher alone, every face of it
// (none taking the mesh of an equal face): what the mesh a solid keeps is held against.
Shape MeshedByTheMesherAlone(const Shape& shape);

// The largest standard scale at which `width` x `height` model millimetres fit into
// `area_width` x `area_height` paper millimetres (the smallest one when none does).
double FittingScale(double width, double height, double area_width, double area_height);

// The standard scales a picture chooses from, largest first (paper per model).
const std::vector<double>& StandardScales();
std::string ScaleText(double scale);

// Text as SVG character data or an attribute value (markup characters escaped, control
// characters left out), and a length in paper millimetres as every picture writes it (two
// decimals, never "-0.00"); for callers that draw around a view.
std::string SvgText(const std::string& text);
std::string SvgNumber(double value);

}  // namespace solid
