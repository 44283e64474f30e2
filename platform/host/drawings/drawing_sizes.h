// The sizes a drawing gives of what it shows, as a CAD host's drawing template puts them on
// the sheet: the overall width, length and height as dimensions on the views, and, of a part,
// every hole its features cut, grouped by kind (a letter each: its diameter, depth, thread,
// counterbore or countersink, and the face it enters by), each hole tagged on the view that
// looks at its face and listed in a hole table with its position from a datum corner.
#pragma once

#include <string>
#include <vector>

#include "host/drawings/drawing_marks.h"
#include "host/model/model.h"
#include "solid/part.h"
#include "solid/shape.h"

namespace host {

// A hole of a part as the table lists it: its tag ("A3": the third of kind A), where its axis
// enters the part (the part's frame), which way it goes, and its position from the datum
// corner (the part's least x and y, along x and y; down from its top face, the greatest z).
struct TabledHole {
  std::string tag;
  solid::Vec3 at{0, 0, 0};
  solid::Vec3 direction{0, 0, -1};
  double x = 0, y = 0, z = 0;
  bool in_plan = true;  // drilled along z, from the top face or the back
};
// A kind of hole: every hole of the part with the same callout, its cuts on one axis taken
// together ("Ø26 通; 背面 Ø32 深8": a through hole counterbored from the back). The face a hole
// enters by leads its callout ("背面" the back, "侧面+X" the side facing +x, none the top face),
// an inclined hole's angle to that face's normal follows ("斜15°", its position where its axis
// meets the face), then each step's diameter and depth ("Ø14 深8 / Ø9 通"), a tapped hole's
// thread and drill (TappedHoleText), a counterbore or countersink.
struct HoleKind {
  std::string letter;
  std::string callout;
  double diameter = 0;  // the largest of its features' (thread, counterbore ...)
  std::vector<TabledHole> holes;
};
// A pocket, slot or seat as the view that looks into it dimensions it (PocketsOfPart): its
// callout at the centre of its opening ("□160×200 深30 R10": width by length, depth or 通, the
// corner radius; "槽40×10 深5" a slot, length by width; "清角Ø10" corner reliefs).
struct PocketSize {
  std::string callout;
  solid::Vec3 centre{0, 0, 0}, direction{0, 0, -1};
  double width = 0, length = 0, depth = 0;
};
struct PartSizes {
  solid::Box box;  // of the part's solid, in its frame
  std::vector<HoleKind> kinds;
  std::vector<PocketSize> pockets;
  std::string edge_breaks;  // the part's chamfers and rounds ("倒角 C2；圆角 R1"), or ""
};

// The box of the part's solid and its holes, by kind: the largest first, tagged in the order of
// their positions (by y, then x, from the datum corner). Its holes are what its hole features
// cut (HolesOfPart) and the round tools of its other cuts (RoundCutsOfPart: what other parts'
// commands cut into it), each from where it enters the part's box; a plain bore that a thread
// on its axis takes in is the thread's. Worked out in a time that grows as n log n in the holes.
PartSizes SizesOfPart(Model* part);

// A length as a drawing writes it: to two decimals, without trailing zeros ("26", "6.8").
std::string LengthText(double value);

// A tapped hole's thread as the shop names it ("M12"), from the hole's thread fields.
std::string ThreadDesignation(const solid::Hole& h);
// A tapped hole as its row calls it out: the thread, its depth, the tap drill and the drill's
// depth ("M12 深24 / 钻Ø10.2 深30"), each 通 where it goes through the `reach` the part gives it
// from where the hole enters (a thread cut the whole length of a through hole reads "M12 通").
std::string TappedHoleText(const solid::Hole& h, double reach);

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

// The tags of the holes on view `on` (SVG elements): each hole's tag beside its axis on the
// view that looks along it (the top view for the holes in plan, the front or right view for
// the holes in the faces square to it), and the datum corner's mark on the top view.
std::string HoleTags(const SheetView& on, const PartSizes& sizes);

// The pockets' callouts on view `on` (SVG elements): each pocket's that the view looks into, at
// the centre of its opening, a text of class "pocket-size" (`data-width`, `data-length`,
// `data-depth`).
std::string PocketSizes(const SheetView& on, const PartSizes& sizes);

// How the hole table stands over the title block: `rows` rows `row_height` high (3 to 4 mm),
// the holes in `blocks` blocks side by side. One block when it fits: a row a hole (tag, X, Y, Z
// for a hole in a side) with its kind's callout beside the first hole of the kind, a heavier
// line between two kinds; else the kinds first, a row each (letter, callout), and the holes in
// the fewest blocks (up to kMostHoleBlocks) that fit `room` (millimetres high) at 3 mm a row.
// The rows are as high as leave `leave` of the room (to the pictorial view over the table),
// 3 mm at least where the room takes that, and 4 at most.
struct HoleTableLayout {
  double row_height = 4;
  size_t blocks = 1;
  size_t rows = 0;
  double Height() const { return static_cast<double>(rows) * row_height; }
};
constexpr size_t kMostHoleBlocks = 6;
HoleTableLayout LayOutHoleTable(const PartSizes& sizes, double room, double leave);

// The hole table (SVG elements) laid out so, its top-left corner at (x, y), `width` wide, the
// datums of its positions named just over it (a text of class "hole-datums") and the part's
// chamfers and rounds beside them (class "edge-breaks"): a
// group of class "hole-kind" for each kind (`data-letter`, `data-count`, `data-callout`), a
// group of class "hole" for each hole (`data-tag`, its letters the kind's, `data-x`, `data-y`,
// `data-z`).
std::string HoleTable(const PartSizes& sizes, const HoleTableLayout& layout, double x, double y, double width);

}  // namespace host
