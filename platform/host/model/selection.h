// What the designer picks in the host's window: the words of a pick step, the item they
// name in the window's model, and the selection filters that decide which items a prompt
// accepts. The toolkit's ProSelect (platform/toolkit/selection.h) asks here.
//
// The words of a pick step (a session script's `pick` line, or a test's Pick step):
//
//   pick cancel                          the designer cancels the selection
//   pick done                            the designer ends a selection of several items
//   pick KIND NAME [PATH] [at X Y Z]     the designer picks an item
//
// KIND is what is picked: point, axis, csys, edge, edge_start, edge_end (the start or end
// vertex of the edge NAME), curve, curve_start, curve_end (the start or end point of the datum
// curve NAME), surface (a datum plane, a face of a solid or a surface of a quilt), quilt,
// part, assembly, feature, dimension. NAME is the item's name (letter case aside) or "#ID"
// with its id; for part and assembly the model's name, with or without extension; for
// feature the feature's name or "#ID"; for dimension its symbol ("d3") or "#ID".
//
// PATH is the component path from the window's model down to the model that owns the item
// (for part and assembly: down to that model), written as steps joined by "/"; a step is a
// component's feature id or the name of its model (or of its feature) among the components
// of the model reached so far. "-" is the window's model itself. Without PATH the host looks
// through the window's model and every active component below it and takes the one item of
// that kind and name; when there are several, the pick must say which with a PATH.
//
// "at X Y Z" is the point where the designer clicked, in the frame of the window's model;
// without it the host takes the item's own point (a datum point, an edge's vertex, an axis'
// or surface's origin, a component's origin) seen from that frame.
//
// Items of suppressed features, and anything inside a suppressed component, are not shown
// and cannot be picked.
#pragma once

#include <string>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

enum class PickKind {
  Point, Axis, Csys, Edge, EdgeStart, EdgeEnd, Curve, CurveStart, CurveEnd, Surface, Quilt, Part, Assembly, Feature,
  Dimension
};
const char* PickKindName(PickKind kind);
bool PickKindFromName(const std::string& name, PickKind* kind);

struct PickWords {
  enum class Action { Item, Cancel, Done };
  Action action = Action::Item;
  PickKind kind = PickKind::Point;
  std::string name;
  bool has_path = false;
  std::vector<std::string> path;  // the steps; empty with has_path: the window's model itself
  bool has_point = false;
  Vec3 point{0, 0, 0};
};

// Reads the words after "pick". False with the reason for words that cannot name a pick.
bool ParsePickWords(const std::vector<std::string>& words, PickWords* pick, std::string* error);

// What a pick named, found in the window's model.
struct PickedItem {
  PickKind kind = PickKind::Point;
  Model* owner = nullptr;  // the model that owns the item; for part and assembly, that model
  int id = -1;             // the item's, feature's or dimension's id; -1 for a model
  ModelPath path;          // from the window's model down to the owner
  Vec3 point{0, 0, 0};     // where it was picked, in the window model's frame
};

// Finds the item the words name below `top`. False with the reason when nothing (or more
// than one thing) fits, or the item cannot be picked.
bool ResolvePick(Model* top, const PickWords& words, PickedItem* picked, std::string* error);

// "point PNT0 of PLATE.PRT in 12/5": the pick as the journal shows it.
std::string DescribePick(const PickedItem& picked);

// A selection filter: one or more of the host's filter words joined by "," (a pick that one
// of them takes is taken: "axis,curve_end,edge_end"):
//   point, axis, csys, curve         datum points, axes, coordinate systems, curves
//   edge / sldedge / qltedge         any edge / an edge of the solid / an edge of a quilt
//   edge_end                         the start or end vertex of an edge
//   curve_end                        the start or end point of a curve
//   datum                            a datum plane
//   sldface / qltface                a face of the solid / a surface of a quilt
//   surface                          a face of the solid or a surface of a quilt
//   dtmqlt                           a quilt
//   part / prt_or_asm                a part / a part or an assembly (a component or the
//                                    window's model itself)
//   feature                          a feature
//   dimension                        a dimension (shown on the model, as by its symbol)
class SelectionFilter {
 public:
  // False with the reason for an empty filter or an unknown word.
  static bool Parse(const std::string& text, SelectionFilter* filter, std::string* error);
  // Whether a prompt with this filter takes the pick; when not, *why says what it is.
  bool Accepts(const PickedItem& picked, std::string* why) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> words_;
};

}  // namespace host
