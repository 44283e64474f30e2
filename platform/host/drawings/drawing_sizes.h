// The sizes a drawing gives of what it shows, as a CAD host's drawing template puts them on
// the sheet: the overall width, length and height as dimensions on the views, and, of a part,
// every hole its features cut (DescribeHoles), grouped by kind (a letter each: the face it is
// machined from, its steps with their diameters, fits and depths, thread, counterbore or
// countersink), and its pockets, each tagged on the top view and listed in a table over the
// title block with its position from a datum corner.
#pragma once

#include <string>
#include <vector>

#include "host/drawings/drawing_marks.h"
#include "host/solids/hole_description.h"
#include "host/model/model.h"
#include "solid/part.h"
#include "solid/shape.h"

namespace host {

// A hole of a part as the table lists it: its tag ("A3": the third of kind A), where its axis
// enters the part (the part's frame), which way it goes, and its position from the datum
// corner (the part's least x and y, along x and y; down from its top face, the greatest z).
// A row of the table is an axis square to its faces (in plan, the holes from the top face
// and from the back; in a side, those from that side) or an inclined hole; its holes as
// DescribeHoles gives them.
struct TabledHole {
  std::string tag;
  solid::Vec3 at{0, 0, 0};
  solid::Vec3 direction{0, 0, -1};
  double x = 0, y = 0, z = 0;
  bool in_plan = true;  // drilled along z, from the top face or the back
  std::vector<HoleDescription> described;
};
// A kind of hole: every hole of the part with the same callout. Each hole on the row's axis
// is called out from the face it is machined from ("背面" the back, "侧面+X" the side facing +x,
// none the top face; on a pocket's floor its tag and the floor's depth, "P3底(深40)"), an
// inclined hole's lean follows ("斜15° 倾向+Y", its position where it enters), then its steps
// from that face, each with its diameter and its depth from the face or 通 (HoleStepsText);
// the holes from two faces of one axis one after the other ("Ø20 通; 背面 沉孔Ø35.5 深6").
struct HoleKind {
  std::string letter;
  std::string callout;
  double diameter = 0;  // the largest of its steps' (thread, counterbore ...)
  std::vector<TabledHole> holes;
};
// A pocket, slot or seat as the sheet places it (PocketsOfPart): its tag ("P2", from the datum
// corner up and then across, those in plan first), the face it is cut from, the centre of its
// opening there (the part's frame, and from the datum corner as a hole's place), the way it
// goes in, and its callout: the face ("背面", "侧面+X" ..., none the top face; of an opening
// inside the part, the wall or floor of the opening it is cut from, "P2侧壁-Y", "P2底"), width
// by length with their fits, depth or 通, the corner radius ("□160×200 深30 R10"; "槽40×10 深5"
// a slot, length by width; "清角Ø10" corner reliefs).
struct PocketSize {
  std::string tag;
  std::string callout;
  HoleFace face = HoleFace::Top;
  solid::Vec3 centre{0, 0, 0}, direction{0, 0, -1};
  double width = 0, length = 0, depth = 0;
  double x = 0, y = 0, z = 0;
  bool in_plan = true;  // cut from the top face or the back, straight in
  solid::Box box;       // what it takes of the part
};
struct PartSizes {
  solid::Box box;  // of the part's solid, in its frame
  std::vector<HoleKind> kinds;
  std::vector<PocketSize> pockets;
  std::string edge_breaks;  // the part's chamfers and rounds ("倒角 C2；圆角 R1"), or ""
};

// The box of the part's solid, its pockets and its holes, by kind: the largest first, tagged
// in the order of their positions (by y, then x, from the datum corner). Its holes are
// DescribeHoles's of the part (what its hole features and the round tools of its other cuts
// took, the pieces in air asked of its solid); a bore that locates a part carries its fit,
// its deviations from the sheet's `fits` where they hold its class. Worked out in a time that
// grows as n log n in the holes.
PartSizes SizesOfPart(Model* part, const std::vector<SheetFit>* fits = nullptr);

// A length as a drawing writes it: to two decimals, without trailing zeros ("26", "6.8").
std::string LengthText(double value);

// A fit as a callout writes it after its diameter: its class and, where `fits` holds the class
// for that size, its deviations in millimetres ("H7(+0.021/0)"); "" for no fit.
std::string FitText(const std::string& fit, double diameter, const std::vector<SheetFit>* fits);
// A hole's steps as its callout gives them, each from the face it is machined from, " / "
// between them: "沉孔Ø35.5 深6" a counterbore, "沉头Ø20×90°" a countersink, "Ø20H7(+0.021/0) 通"
// a bore with its fit, "锥Ø8.5 深60" a tapered bore, a thread with its tap drill "M12 深24 /
// 钻Ø10.2 深30" (通 where it reaches through).
std::string HoleStepsText(const std::vector<HoleStep>& steps, const std::vector<SheetFit>* fits);
// The face a hole is machined from as a callout names it: "" the top face, "背面" the back,
// "侧面+X" ... the side whose outward normal that is.
std::string HoleFaceText(HoleFace face);

// The offset along `axis` ("x" or "y") of a section through the most kinds of holes drilled
// in plan (along z), the offset nearest the middle among those; `fallback` when the part has
// none.
double SectionThroughHoles(const PartSizes& sizes, const std::string& axis, double fallback);

// The room a view's dimensions take beside it, in paper millimetres.
constexpr double kDimensionBand = 13;

// The overall dimensions of `box` (the shown model's frame) on the views that show them
// (SVG elements): its extent along x under the top view (or the front view) and along y left
// of the top view (or the right view), its height along z right of the front view (or the
// right view), each a group of class "dimension" whose `data-axis` names the axis and whose
// `data-value` holds the length. `outside` is how far out from what each view draws its
// dimensions stand (a view with item numbers keeps them clear of the balloons).
std::string OverallDimensions(const std::vector<SheetView>& views, const solid::Box& box,
                              const std::vector<double>& outside);

// The tags of the part's holes and pockets on its top view `on` (SVG elements), none on another
// view: each hole's tag beside its axis where it enters (a hole in a side outside that side), a
// class "hole-tag" text; each pocket's tag at the middle of its opening (or where that stands
// on the view), framed, a group of class "pocket-tag" (`data-tag`); and the datum corner's mark.
// Each where it covers none of `marks` (the cutting lines' arrows and letters, SectionMarkBoxes),
// none of the tags put down before it and, where it can, no hole: the first free of the places
// round its point, nearest first.
std::string PartTags(const SheetView& on, const PartSizes& sizes, const std::vector<PaperBox>& marks);

// The tags of the holes a section view `on` cuts along their axes (SVG elements, texts of class
// "section-hole-tag"): each where it enters the part, so that the section shows the steps the
// table gives it.
std::string SectionHoleTags(const SheetView& on, const PartSizes& sizes);

// How the hole table stands over the title block: `rows` rows `row_height` high (3 to 4 mm),
// the pockets first (a title row, then a row each: tag, X, Y, Z for one not in plan, and its
// callout), then the holes in `blocks` blocks side by side. One block when it fits: a row a hole
// (tag, X, Y, Z for a hole in a side) with its kind's callout beside the first hole of the kind,
// a heavier line between two kinds; else the kinds first, a row each (letter, callout), and the
// holes in the fewest blocks (up to kMostHoleBlocks) that fit `room` (millimetres high) at 3 mm
// a row. The rows are as high as leave `leave` of the room (to the pictorial view over the
// table), 3 mm at least where the room takes that, and 4 at most.
struct HoleTableLayout {
  double row_height = 4;
  size_t blocks = 1;
  size_t rows = 0;
  size_t pocket_rows = 0;  // the pockets' titles and rows, first
  double Height() const { return static_cast<double>(rows) * row_height; }
};
constexpr size_t kMostHoleBlocks = 6;
HoleTableLayout LayOutHoleTable(const PartSizes& sizes, double room, double leave);

// The hole table (SVG elements) laid out so, its top-left corner at (x, y), `width` wide, the
// datums of its positions named just over it (a text of class "hole-datums") and the part's
// chamfers and rounds beside them (class "edge-breaks"): a group of class "pocket" for each
// pocket (`data-tag`, `data-x`, `data-y`, `data-z`, `data-callout`), a group of class
// "hole-kind" for each kind (`data-letter`, `data-count`, `data-callout`), a group of class
// "hole" for each hole (`data-tag`, its letters the kind's, `data-x`, `data-y`, `data-z`).
std::string HoleTable(const PartSizes& sizes, const HoleTableLayout& layout, double x, double y, double width);

}  // namespace host
