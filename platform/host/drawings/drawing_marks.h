// The marks a drawing puts round its views, apart from what the views draw (the hidden-line
// pictures of solid/picture.h): the cutting line of each section, with its arrows and
// letters, on the views that see its plane edge-on, and the item numbers (balloons) of the
// sheet's parts table on the views that carry them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/model/model.h"
#include "solid/picture.h"

namespace host {

// A view as the sheet draws it: its template, its projection, the scale it is drawn at and
// the middle of its area on the paper.
struct SheetView {
  const DrawingView* view = nullptr;
  const solid::Projection* projection = nullptr;
  double scale = 1;
  double centre_x = 0, centre_y = 0;
  // The paper rectangle of what it draws (of its extent at its scale, within its area).
  double Left() const;
  double Right() const;
  double Top() const;
  double Bottom() const;
};

// The letter a section's name gives it ("SECTION A-A": "A"), or "" for a name of another form.
std::string SectionLetter(const std::string& name);

// The cutting lines of the sheet's sections drawn on view `on` (SVG elements): each section
// whose plane `on` sees edge-on (a front, top or right view square to the plane, no section
// itself) gets a chain line across what the view draws, thick at its ends, an arrow at each
// end pointing the way the section looks, and its letter beside each arrow.
std::string SectionLines(const SheetView& on, const std::vector<SheetView>& sheet);

// A rectangle of the paper a mark takes, in paper millimetres (y down).
struct PaperBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// What the cutting lines SectionLines draws on view `on` take of the paper: their thick ends,
// their arrows and their letters.
std::vector<PaperBox> SectionMarkBoxes(const SheetView& on, const std::vector<SheetView>& sheet);

// A part to number on a view: its item number, its name (the balloon's title) and the title
// its solids carry in the view's picture (its display name).
struct ItemToNumber {
  int number = 0;
  std::string name;
  std::string title;
};

// What a view's picture draws of each part, read from its SVG (solid/picture.h: a group of each
// solid titled with its part's name): the cut faces of a section, each a path of closed
// polygons (even-odd), and the visible lines; paper millimetres. A part of several solids
// (placed several times) gathers them all.
using PaperPolyline = std::vector<std::pair<double, double>>;
struct DrawnPart {
  std::vector<std::vector<PaperPolyline>> sections;
  std::vector<PaperPolyline> lines;
};
std::map<std::string, DrawnPart> DrawnParts(const std::string& view_svg);

// Whether a point of the paper lies on what the view draws of a part: inside one of its cut
// faces, or within `tolerance` of one of its visible lines.
bool OnDrawnPart(const DrawnPart& part, double x, double y, double tolerance);

// The item numbers of `items` round view `on` (SVG elements), for the parts the view draws
// (`drawn`, DrawnParts of its picture): a balloon for each, on a ring kBalloonBand wide about
// what the view draws, in the order of the parts round the view, each with its leader to a dot
// on what the view draws of its part (inside a cut face, else on a visible line that no other
// part's shares), no two leaders on one line or crossing where another dot or order round the
// ring avoids it. `numbered` gets the numbers ballooned.
std::string Balloons(const SheetView& on, const std::vector<ItemToNumber>& items,
                     const std::map<std::string, DrawnPart>& drawn, std::vector<int>* numbered);

// The band about a view that its balloons take, in paper millimetres: a view that carries
// balloons fits its area less this band on each side.
constexpr double kBalloonBand = 9;

}  // namespace host
