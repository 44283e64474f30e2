// Assemblies of the simulated host: component paths and the frames they lead to, items
// located through selections, assembly constraints and the placement they determine,
// and the designer's interactive redefinition of a component's constraints.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/model/model.h"

namespace host {

// ---------------------------------------------------------------------------------------
// Frames and paths.

// The inverse of a rigid placement.
Transform Inverse(const Transform& placement);
// An item of a model seen from an outer frame, `placement` mapping the model into it.
GeomItem ItemSeenFrom(const GeomItem& item, const Transform& placement);

// A component path: a top model and the component feature ids below it, level by level.
struct ModelPath {
  Model* top = nullptr;
  std::vector<int> ids;
};

// Follows a path down from its top. False when an id is not a component (with its model in
// session) of the model reached so far. *placement maps the end model into the top's frame.
bool FollowPath(const ModelPath& path, Model** end, Transform* placement = nullptr);
RecordedPath RecordPath(const ModelPath& path);
// The model in session that a display name ("MOLD.ASM") names; null when there is none.
Model* ModelByDisplayName(const std::string& display);
// The model in session a record names: the one of the identity it keeps (renamed since or not),
// else, for a record read from a file (identity 0) or one whose model left the session, the one
// its display name names; null when there is none.
Model* RecordedModel(const std::string& display, unsigned long long identity);
// Whether a record names `model` (as RecordedModel would find it, but for a model not in session).
bool RecordNames(const Model& model, const std::string& display, unsigned long long identity);
// A recorded path found again; its top, when it is no longer in session under the recorded
// name, is taken to be `keeper`, the model that keeps the record (renamed since), which may
// be null.
ModelPath PathOfRecord(const RecordedPath& recorded, Model* keeper);

// Which end of an edge or a curve a selection names, when it names one: the end stands as a
// point.
enum class EdgeEnd { None, Start, End };
// Edges and curves run from their origin to the end point kept in their direction.
bool HasEndPoint(const GeomItem& item);

// An item as a selection names it: the model that owns it and, when it was selected in a
// component path, that path (which must end at the owner).
struct ItemLocation {
  Model* owner = nullptr;
  int item_id = 0;
  EdgeEnd edge_end = EdgeEnd::None;
  bool has_path = false;
  ModelPath path;
};

// The item, checked: kOk, or kInvalidItem when the owner does not hold it (or the path does
// not lead to the owner, or an end names no edge or curve).
int FindLocatedItem(const ItemLocation& where, const GeomItem** item);
// The item as the location presents it: an edge end becomes a point at that end.
GeomItem AsLocated(const GeomItem& item, EdgeEnd end);

// The item in the frame of `frame_model`: the frame of the path's top (or of the owner when
// there is no path), of a model the path passes through, or of the model at the end of
// `via`, a path from the same top. kBadContext when the frames cannot be related.
int LocateItem(const ItemLocation& where, const Model* frame_model, const ModelPath* via, GeomItem* out);

// How a reference is written in a constraint record: the item's name (or "#id" when it has
// none), after the ids of its path ("40/48:TOP"), and "@start" or "@end" for an edge's end.
std::string DescribeItem(const ItemLocation& where);
// The ids of a reference's path ("54/101" of "54/101:FACE"), each handed to `take` in turn, and
// where the name after them begins (0 for a reference without a path: a name may hold a colon
// after other characters); false for a path of an empty or over-long id.
template <class Take>
bool ReadPathIds(const std::string& text, Take take, size_t* name_from) {
  *name_from = 0;
  const size_t colon = text.find(':');
  if (colon == std::string::npos || text.find_first_not_of("0123456789/") != colon) return true;
  for (size_t start = 0; start <= colon;) {
    const size_t slash = std::min(text.find('/', start), colon);
    if (slash == start || slash - start > 9) return false;
    int id = 0;
    for (size_t i = start; i < slash; ++i) id = id * 10 + (text[i] - '0');
    take(id);
    start = slash + 1;
  }
  *name_from = colon + 1;
  return true;
}
// The first id of a reference's path (-1 when it has none: it names an item of its root
// itself); false for a path of an empty or over-long id.
bool FirstPathId(const std::string& text, int* id);
// The reverse, as a regeneration reads a record again: the reference `text` below `root`
// (the component's assembly for its assembly side, the component's model for its own side),
// its path's ids leading down from root. Every item the name fits (an item's name is
// unique only within its type), each located in root's frame; empty when the path leads
// nowhere or nothing there carries the name.
//
// With an index, the names are looked up in it (one regeneration looks up many references in
// the same models).
class ItemNameIndex {
 public:
  // The items of the model that carry the name (without regard to letter case), in the order
  // of the features and their items.
  const std::vector<const GeomItem*>& Find(const Model* owner, const std::string& name);

 private:
  static constexpr size_t kSmallModel = 32;
  std::unordered_map<const Model*, std::unordered_map<std::string, std::vector<const GeomItem*>>> names_;
  std::vector<const GeomItem*> scratch_;
};
std::vector<GeomItem> ItemsOfReference(Model* root, const std::string& text, ItemNameIndex* index = nullptr);
// The items ItemsOfReference finds, in its order, not yet located: a regeneration looks through
// their types for the pair a constraint takes and locates only those two, where a copy of every
// item found would cost more than the rest of the constraint.
class ReferencedItems {
 public:
  ReferencedItems(Model* root, const std::string& text, ItemNameIndex* index);
  size_t size() const { return indexed_ ? count_ : located_.size(); }
  ItemType type(size_t k) const;
  int id(size_t k) const { return indexed_ ? Item(k).id : located_[k].id; }  // the item's id in its model
  // The k-th item in root's frame (then seen from the frame SeenFrom gave), as ItemsOfReference
  // has it, into *out.
  void Locate(size_t k, GeomItem* out) const;
  // The same, with only what a placement is solved from (the item's kind and where it stands,
  // and a coordinate system's axes): a regeneration of thousands of components then copies no
  // item's name or outline data. The axes of another item stay as a new GeomItem has them.
  void LocateShape(size_t k, GeomItem* out) const;
  // Every item seen from another frame: `back` maps root's frame into it.
  void SeenFrom(const Transform& back);

 private:
  void SeenFromRoot(GeomItem* out) const;  // an item of the indexed owner, moved into root's frame

  void Add(const GeomItem* item);
  const GeomItem& Item(size_t k) const { return *(k < few_.size() ? few_[k] : more_[k - few_.size()]); }

  bool indexed_ = false;
  // Indexed: each item in its owner, which placement_ maps into root's frame. A reference
  // names one item or two (a regeneration reads several for every component): those are kept
  // in place, the rest on the heap.
  size_t count_ = 0;
  std::array<const GeomItem*, 2> few_{};
  std::vector<const GeomItem*> more_;
  Transform placement_;
  EdgeEnd end_ = EdgeEnd::None;
  std::vector<Transform> backs_;  // the frames SeenFrom gave, in turn
  std::vector<GeomItem> located_;  // not indexed: located as they are found
};
// Whether the reference names any item (ItemsOfReference would find one), without working out
// where they stand.
bool ReferenceFound(Model* root, const std::string& text, ItemNameIndex* index);

// ---------------------------------------------------------------------------------------
// Constraints.

enum class ConstraintKind {
  Mate = 0,
  MateOffset = 1,
  Align = 2,
  AlignOffset = 3,
  Insert = 4,  // an axis (or a round surface's axis) onto an axis
  Orient = 5,
  Csys = 6,
  PointOnSurface = 8,
  EdgeOnSurface = 9,
  Default = 10,
  PointOnLine = 12,
};
const char* ConstraintKindName(ConstraintKind kind);  // "mate", "mate_offset", ...
bool ConstraintKindFromCode(int code, ConstraintKind* kind);
bool ConstraintKindFromName(const std::string& name, ConstraintKind* kind);
bool ConstraintTakesReferences(ConstraintKind kind);  // all but the default placement
// Whether items of these types can be the assembly and component references of the kind.
bool ConstraintFits(ConstraintKind kind, ItemType asm_type, ItemType comp_type);

// One constraint with its references resolved: the assembly item in the frame of the
// assembly that owns the component, the component item in the component's own frame.
struct ConstraintGeometry {
  ConstraintKind kind = ConstraintKind::Mate;
  bool has_asm = false;
  bool has_comp = false;
  GeomItem asm_item;
  GeomItem comp_item;
  int asm_side = 0;
  int comp_side = 0;
  double offset = 0.0;  // used by the offset kinds, measured along the assembly plane's normal
  bool ignored = false;
};

// The placement that the constraints determine: the default placement; coordinate systems
// made to coincide; directions from planes (mated planes face each other, aligned and
// oriented ones face the same way; a datum side of -1 turns a plane round) and axes, with
// positions from planes, axes, points and edges. A rotation about an aligned axis that
// nothing else fixes is taken as settled (the parts are round about it), and so is the
// rotation about the one direction the constraints give when two points are aligned. False when the
// constraints leave the placement open, contradict each other or lack references.
bool SolvePlacement(const std::vector<ConstraintGeometry>& constraints, Transform* placement);

// ---------------------------------------------------------------------------------------
// Components.

// A number, greater than every one it gave before, for a component placed in this session
// (Component::came).
unsigned long long ComponentComing();

// Assembles a part or assembly into an assembly as a new component feature at an initial
// position; it stays unplaced ("packaged") until constraints place it. kOk, or kBadInputs
// (not an assembly, not a solid, the assembly itself or one that contains it).
int AssembleComponent(Model* assembly, Model* component_model, const Transform& position, const Feature** created);

// Replaces the constraints of a component and places it where they determine; when they do
// not, the component stays where it is, unplaced.
void SetComponentConstraints(Model* assembly, const Feature* component, std::vector<Constraint> records,
                             const std::vector<ConstraintGeometry>& geometry);

// The host's interactive redefinition of a component's constraints, answered by the
// designer's script: a Redefine step "done" completes the placement (kOk); "quit", another
// kind of step or none cancels it (kUserAbort) and changes nothing.
int RedefineConstraints(Model* assembly, const Feature* component);

}  // namespace host
