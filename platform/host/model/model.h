// Models of the simulated host: parts, assemblies and drawings with their features,
// geometry items, parameters, dimensions, components and layers. The layout of a model
// file is written down in MODEL_FORMAT.md beside this file.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <experimental/propagate_const>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

enum class ModelType { Assembly = 1, Part = 2, Drawing = 3, Manufacturing = 4, Format = 5 };

const char* ModelTypeExtension(ModelType type);  // ".asm", ".prt", ".drw", ".mfg", ".frm"
const char* ModelTypeName(ModelType type);  // "assembly", "part", "drawing", "manufacturing", "format"
bool ModelTypeFromName(const std::string& name, ModelType* type);
bool ModelTypeFromExtension(const std::string& extension, ModelType* type);

// The longest model name (and parameter name) the host accepts.
constexpr size_t kMaxNameLength = 31;
// The longest text a string parameter holds.
constexpr size_t kMaxStringParamLength = 80;
// The largest id of a model (of its features, items, dimensions, layers and groups, which share
// one id space): what the toolkit's id, an int, holds. A file may hold ids up to it; new ids are
// given above the highest one the model had since it was read, never past it and never again
// after they were freed, so that a step that would need an id beyond it is refused and the model
// still saves. The file keeps the ids alone: read again, the model gives ids above its highest.
constexpr int kMaxId = 2147483647;

// Names the host accepts for models: 1 to 31 bytes of UTF-8, letters, digits, "_" and "-"
// (and any non-ASCII character), not starting with "-".
bool IsValidModelName(const std::string& name);
// Names are compared without regard to ASCII letter case and reported in upper case.
std::string NormalizeName(const std::string& name);
// Whether a text holds a character below U+0020 (a NUL, a tab, a line break ...), which no name
// of a model's items, parameters or layers may hold.
bool HoldsControlCharacter(std::string_view text);

enum class ParamType { Real = 50, String = 51, Integer = 52, Boolean = 53 };
const char* ParamTypeName(ParamType type);
bool ParamTypeFromName(const std::string& name, ParamType* type);

struct ParamValue {
  ParamType type = ParamType::String;
  double real = 0.0;
  int integer = 0;
  bool boolean = false;
  std::string text;
};

struct Parameter {
  std::string name;  // as created; looked up without regard to case
  ParamValue value;
  // A value a command or the designer wrote over a default relation's (kept in the file): the
  // relation yields to it (MODEL_FORMAT.md, "Relations").
  bool written = false;
  // Set while a default relation of a model in session gives the value (not kept in the file:
  // the relation's model marks it when it is retrieved and at every regeneration), so that a
  // command's or the designer's write of another value marks it written.
  bool default_target = false;
};

// Who writes a value: the host itself (a relation, a group's stretch), or a command or the
// designer through the toolkit. A write of the second kind of a dimension a default relation
// gives, or one that changes a parameter's value a default relation gives, marks it written,
// and the relation yields to it from then on.
enum class WrittenBy { Host, Designer };

// Whether two values of a parameter are the same value.
bool SameParamValue(const ParamValue& a, const ParamValue& b);

enum class FeatureStatus {
  Active = 0,
  Inactive = 1,
  FamilyTableSuppressed = 2,
  SimplifiedRepSuppressed = 3,
  ProgramSuppressed = 4,
  Suppressed = 5,
  Unregenerated = 6,
  Failed = 7,
};
const char* FeatureStatusName(FeatureStatus status);
bool FeatureStatusFromName(const std::string& name, FeatureStatus* status);

// Feature type codes; the component code is the one the add-in tests for.
namespace feature_type {
constexpr int kFirst = 900;       // base feature of a part
constexpr int kHole = 911;
constexpr int kRound = 913;
constexpr int kChamfer = 914;
constexpr int kCut = 916;         // also the feature type of a cut made from a quilt
constexpr int kProtrusion = 917;
constexpr int kDatumPlane = 923;
constexpr int kDatumAxis = 926;
constexpr int kDatumQuilt = 927;  // a surface feature holding a quilt
constexpr int kDatumPoint = 931;
constexpr int kDatumCurve = 949;
constexpr int kCsys = 979;
constexpr int kUdfPlaceholder = 985;
constexpr int kComponent = 1000;
}  // namespace feature_type
const char* FeatureTypeName(int type);
bool FeatureTypeFromName(const std::string& name, int* type);

// Geometry item types (the host's model item type codes).
enum class ItemType {
  Edge = 14,
  Feature = 3,
  Surface = 5,
  Axis = 21,
  Csys = 25,
  Quilt = 57,
  Point = 66,
  Curve = 67,
};
const char* ItemTypeName(ItemType type);
bool ItemTypeFromName(const std::string& name, ItemType* type);

enum class SurfaceKind { None = 0, Plane = 34, Cylinder = 36, Cone = 37, Other = 99 };
// The shape of a datum curve; a curve whose file gives none is a straight line.
enum class CurveKind { None = 0, Line = 2, Arc = 3, Spline = 7 };

using Vec3 = std::array<double, 3>;

// A rigid placement: the component's origin and axes in the frame of its assembly.
struct Transform {
  Vec3 origin{0, 0, 0};
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};

  Vec3 Apply(const Vec3& p) const;        // a point of the component in the assembly's frame
  Vec3 ApplyVector(const Vec3& v) const;  // a direction of the component in the assembly's frame
  Transform Then(const Transform& outer) const;  // this placement seen from the outer assembly
  bool IsIdentity() const;
};

struct Box {
  bool valid = false;
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
};

// A part of a value that few values have, kept apart on the heap while it is there: the many
// others then carry a pointer for it, and copying them a pointer's test. A value read where
// there is none is the part's default; Edit makes it. Copies copy it.
template <class T>
class Apart {
 public:
  Apart() = default;
  Apart(const Apart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
  Apart(Apart&&) noexcept = default;
  Apart& operator=(const Apart& other) {
    if (this != &other) held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
    return *this;
  }
  Apart& operator=(Apart&&) noexcept = default;
  ~Apart() = default;
  const T& operator*() const {
    static const T kNone{};
    return held_ ? *held_ : kNone;
  }
  const T* operator->() const { return &**this; }
  T& Edit() {
    if (!held_) held_ = std::make_unique<T>();
    return *held_;
  }

 private:
  std::unique_ptr<T> held_;
};

// Where an item that an angle dimension turns stands unturned.
struct ItemRest {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
};

// How a datum the designer made stands on other items of its model (their ids), so that every
// regeneration finds it again where they stand (host/regeneration/datum_point.h): a point on a surface; a
// coordinate system on a point, or on the edge where two planes meet, with two of its axes
// along directions of the model.
struct DatumDirection {
  int axis = 0;          // which axis of the coordinate system it gives: 0 x, 1 y, 2 z
  int item = 0;          // a plane (its normal) or an axis (its direction) of the model; 0: `along`
  bool reverse = false;  // the item's direction turned round
  Vec3 along{0, 0, 1};   // a fixed direction of the model's frame
};
struct DatumBasis {
  int surface = 0;                     // a point: the surface it lies on
  std::vector<int> origin;             // a coordinate system: a point, or two planes
  std::array<DatumDirection, 2> axes;  // a coordinate system: the first exactly, the second made square to it
  bool empty() const { return surface == 0 && origin.empty(); }
};

struct GeomItem {
  int id = 0;
  ItemType type = ItemType::Point;
  SurfaceKind surface = SurfaceKind::None;  // surfaces only
  CurveKind curve = CurveKind::None;        // curves only
  // An item that an angle dimension turns keeps its unturned geometry in `rest`: a
  // regeneration moves the unturned item by its linear drives, then turns it from there, so
  // that turning never piles up. Few items turn: the rest is kept apart.
  bool turned = false;
  Vec3 origin{0, 0, 0};       // point; plane origin; axis point; csys origin; edge or curve start
  Vec3 direction{0, 0, 1};    // plane normal; axis direction; the end of an edge or curve
  double diameter = 0.0;      // cylindrical surfaces and axes of holes
  // A face of the part's outline the item lies on ("+z"): a regeneration keeps its coordinate
  // along that axis where the face is. Empty for an item that stands on its own.
  std::string on;
  std::string name;  // datum names as the template gives them; may be empty
  Vec3 x_axis{1, 0, 0};       // csys only
  Vec3 y_axis{0, 1, 0};       // csys only
  Apart<ItemRest> rest;
  // A datum the designer made on other items: few items are, so it is kept apart.
  Apart<DatumBasis> made_on;
  Box extent;                 // quilts: the space they close off, in the owner's frame (when known)
  // Quilts that close off a component's outline: the component feature of the same assembly
  // (and the member of it, when it is an assembly and only that member counts) whose outline
  // the extent follows at every regeneration; 0 for a quilt of its own.
  int outline_feature = 0;
  int outline_member = 0;
  // Quilts of an assembly that close off the solids of some of its components (their ids),
  // or of all of them, as those stand in it, grown on every side by `clearance`: a cut takes
  // their outline.
  std::vector<int> outline;
  bool outline_all = false;
  double clearance = 0.0;
  // Of those, the components taken at their own size, without the clearance: a screw whose
  // hole is tapped where the rest of the members run free.
  std::vector<int> tight;
  // Of those, the components that travel (a slider's body over its stroke): the space they
  // pass through goes with them, `travel_along` (the assembly's frame) by the value of the
  // assembly's dimension `travel_dimension`.
  std::vector<int> travel;
  // The components UDF groups of these names (upper case) brought travel too: parts fastened to
  // the travelling body later, by a placer (a slider's adjustment plates on its back).
  std::vector<std::string> travel_groups;
  // And the components whose model's DESCRIPTION is one of these: parts a placer fastened to
  // the travelling body later without a group (a slider's wear plates under it).
  std::vector<std::string> travel_descriptions;
  Vec3 travel_along{1, 0, 0};
  std::string travel_dimension;
};

// A component path as it was handed over: the top model and the component ids below it.
// Records that name a model (this path's top, a reference's owner, an intersected part) keep
// its identity in the session beside its name: a model renamed since is still found by it, and
// a rename writes the record's name anew (Session::RenameModel). The file keeps the name; a
// record read from it is found by its name until a rename binds it.
struct RecordedPath {
  std::string owner;       // the top model's display name ("MOLD.ASM")
  std::vector<int> ids;
  unsigned long long owner_identity = 0;  // Model::identity() of the top; 0 for a file's
};

struct Constraint {
  std::string type;         // "mate", "mate_offset", "align", "csys", "default" ... (MODEL_FORMAT.md)
  std::string asm_ref;      // the assembly-side reference (an item name, or a path "id/id:name");
                            // empty while the constraint lacks it
  std::string comp_ref;     // the component-side reference
  double offset = 0.0;
  int asm_side = 0;         // the datum side of each reference: 1, 0 or -1
  int comp_side = 0;
  // The ids of the items the references were made on, in the models their paths lead to: a
  // reference keeps its item, whatever other items of its model carry the same name (two
  // waterlines' fitting points in one plate); 0 where a file recorded the name alone, until a
  // regeneration finds the item by its name and keeps its id.
  int asm_item = 0;
  int comp_item = 0;
  bool offset_set = false;  // an offset was given (0.0 may be given)
  // An assembly-side reference outside the component's assembly, given through a path from a
  // higher assembly: asm_ref's path then leads down from that top, and `context` is the path
  // from the top to the component's assembly, by which the reference is seen from it.
  bool has_context = false;
  // A dimension of the assembly (its symbol) whose value is the offset at every regeneration,
  // as a CAD host makes one for an offset constraint; empty when the offset is a number.
  std::string offset_dimension;
  std::string attributes;   // anything further the caller set (flip, force ...)
  RecordedPath context;
};

struct Model;
struct SolidCache;       // host/solids/solid_plans.h
struct ParsedRelations;  // host/relations/relations.h

// Where a component that a UDF group brought stands: by the group's references (prompts of
// the group's record in the same assembly), as the template placed it, so that every
// regeneration of the assembly places it again where they stand then (UDF_FORMAT.md,
// "Regeneration").
struct GroupPlacing {
  int group = 0;                   // the group's id; 0: the component stands on no group
  std::vector<std::string> at;     // as a template's `at`, `along`, `reverse` and `frame`
  std::string along;
  bool reverse = false;
  std::string frame;
  // Planes moved along their normals (against them for a negative value) before the point is
  // found: the prompt and the distance the placement's value gave.
  std::vector<std::pair<std::string, double>> offsets;
  double turn = 0.0;               // degrees about its own z axis
  std::string seat;                // a plane of the component's model that stands at the point
  // A length of the component's model (its symbol) that keeps its difference to the distance
  // between two references, measured along `along`: a pin that reaches from its point down to
  // the plate it stands on grows when the plate moves away. `measured` is that distance when
  // the length was last set.
  std::string stretch;
  std::string stretch_from;
  std::string stretch_to;
  double measured = 0.0;
  // Slid down the plane of `along`, along its line square to the plane `slide_across`, by
  // `slide` (the placement's value) plus `slide_plus` worked out in the component's model at
  // every placement (UDF_FORMAT.md, "slide"); no slide while `slide_across` is empty.
  std::string slide_across;
  double slide = 0.0;
  std::string slide_plus;
};

struct Component {
  Model* model = nullptr;         // the component model, in session
  // The group's placing, which few components have, is kept apart: read through ->, written
  // through Edit().
  Apart<GroupPlacing> by_group;
  std::vector<Constraint> constraints;
  bool placed = true;             // false while the constraints leave it unplaced ("packaged")
  // A component that an angle dimension turns keeps its unturned placement in `rest` (see
  // GeomItem::turned).
  bool turned = false;
  // An expression of the assembly's dimensions and parameters that decides, at every
  // regeneration, whether the component is there: 0 suppresses it as a program's condition
  // does (FeatureStatus::ProgramSuppressed), any other value brings it back. Empty: always.
  std::string when;
  Transform placement;
  std::string model_name;         // its name with extension, as the file lists it
  Transform rest;
  // When the component was assembled in this session (ComponentComing: a number that grows
  // with each component a command, the designer or a group places); 0 for one read from a
  // file, which was there before the session's work. Not kept in the file.
  unsigned long long came = 0;
};

// An item of another model (or one reached through an assembly) that a feature was built
// on, as it was handed over: what the feature made of it, the item and the component path
// it was selected in.
struct FeatureReference {
  std::string role;        // "quilt" ...
  std::string model;       // display name of the model that owns the item
  ItemType item_type = ItemType::Surface;
  int item_id = 0;
  std::string item_name;
  bool has_path = false;
  RecordedPath path;
  unsigned long long model_identity = 0;  // of the model that owns the item (RecordedPath)
};

// A feature's solid description (the JSON text of its "solid" object) with a stamp that changes
// whenever the text does: what is worked out from a part's descriptions (host/solids/solids.cpp) is
// kept by the stamps, so that a plate of hundreds of cuts is not read again, text by text, at
// every question asked of its solid. Writing the text it holds already keeps the stamp; a copy
// takes the stamp with the text, so that one stamp always stands for one text.
class DescriptionText {
 public:
  DescriptionText() = default;
  DescriptionText& operator=(std::string text);
  operator const std::string&() const { return text_; }
  const std::string& str() const { return text_; }
  bool empty() const { return text_.empty(); }
  bool operator==(const std::string& text) const { return text_ == text; }
  unsigned long long stamp() const { return stamp_; }

 private:
  std::string text_;
  unsigned long long stamp_ = 0;  // 0: the empty text, never written
};

struct Feature {
  int id = 0;
  int type = feature_type::kProtrusion;
  FeatureStatus status = FeatureStatus::Active;
  int group_id = 0;             // the UDF group the feature belongs to (0: none)
  // Component features only. Read through a const feature, the component is const too: its
  // placement is written through the model's writers as the rest of the feature is.
  std::experimental::propagate_const<std::unique_ptr<Component>> component;
  std::vector<GeomItem> items;  // the geometry the feature creates
  // An assembly's cut (MODEL_FORMAT.md, "Assembly cuts"): the parts of these components of the
  // assembly are cut by the solids of its components whose model's DESCRIPTION is one of
  // `intersect_descriptions`, where they stand, at every regeneration. Empty for another feature.
  std::vector<int> intersect_parts;
  std::vector<Parameter> parameters;
  std::string name;
  std::string group_name;
  // The features of the same model this one was built on: deleting one of them deletes
  // this one too, or is refused (host/regeneration/dependencies.h).
  std::vector<int> parents;
  std::vector<FeatureReference> references;
  // The solid the feature makes, as the model file describes it (MODEL_FORMAT.md, "Solids"):
  // the JSON text of its "solid" object, checked when read; empty for a feature that makes
  // no solid of its own.
  DescriptionText solid;
  std::vector<std::string> intersect_descriptions;

  Parameter* FindParameter(const std::string& name);
  const Parameter* FindParameter(const std::string& name) const;
  GeomItem* FindItem(int item_id);
};

enum class DimensionKind { Linear = 0, Radius = 1, Diameter = 2, Angular = 3 };
const char* DimensionKindName(DimensionKind kind);
// Whether a dimension of that kind can take a value, as a CAD host refuses a size it cannot
// build: a finite number; for a length, diameter or radius one no larger than the solids'
// reach (solid::kMaxLength, 100 m); a diameter or radius above 0. *why says what is wrong.
bool DimensionValueFits(DimensionKind kind, double value, std::string* why);
// Whether the designer's datum point may stand at `at` of its model, as the host's datum tools
// take one: finite coordinates within the solids' reach (solid::kMaxLength, 100,000 mm) of the
// model's origin on each axis, where a point can be measured against a part. *why says what is
// wrong, of the datum `kind` ("point", "axis", "coordinate system").
bool DatumPointFits(const Vec3& at, std::string* why, const char* kind = "point");
bool DimensionKindFromName(const std::string& name, DimensionKind* kind);

// What a dimension moves when its model regenerates (MODEL_FORMAT.md, "Dimensions").
enum class DriveKind {
  None,
  Face,   // a face of the part's outline
  Size,   // both faces of the outline along one or more axes: a centred width, length or diameter
  Datum,  // one coordinate of a datum (an axis, coordinate system, plane or point)
  Turn,   // an angle: datums and components turned about an axis
};

struct Drive {
  DriveKind kind = DriveKind::None;
  // Face: the face (axis 0 to 2, max or min side). Size: the axes the size spans, centred on
  // `base`.
  int face_axis = 0;
  bool face_max = false;
  std::array<bool, 3> size_axes{false, false, false};
  // Face and Datum: the coordinate along `axis` becomes `base`, plus the coordinate along that
  // axis of `from` (a datum's name or a face, "+z") when one is named, plus the value in the
  // direction `positive` gives (turned round while the dimension is flipped).
  int axis = 0;
  bool positive = true;
  double base = 0.0;
  std::string from;
  // Datum: the datum moved.
  std::string datum;
  // Turn: the datums (by name) and components (by feature id, or by the parameters of the
  // model that hold their ids, as stored ids do) turned about the axis `about` of the same
  // model, by the angle in degrees, counter-clockwise looking against the axis.
  std::vector<std::string> turned;
  std::vector<int> components;
  std::vector<std::string> stored_components;
  std::string about;

  bool operator==(const Drive& other) const;
  bool operator!=(const Drive& other) const { return !(*this == other); }
};

struct Dimension {
  int id = 0;
  std::string symbol;           // "d0", "d12"
  double value = 0.0;
  int feature_id = 0;           // the feature that owns it
  DimensionKind kind = DimensionKind::Linear;
  bool reldriven = false;       // driven by a relation: cannot be set
  bool flipped = false;         // set to a negative length: the direction was flipped
  // Set while a relation of a model in session drives the dimension (not kept in the file:
  // the relation's model marks it when it is retrieved and at every regeneration). Like
  // `reldriven`, it refuses a direct write.
  bool relation_target = false;
  // As for a parameter: a value a command or the designer wrote over a default relation's (kept
  // in the file), and the session's note that a default relation gives it. A default relation's
  // target takes a direct write.
  bool written = false;
  bool default_target = false;
  Drive drive;                  // what a regeneration moves to the dimension's value

  bool IsRelationDriven() const { return reldriven || relation_target; }
  // The value with its side: negative while the dimension is flipped.
  double Signed() const { return flipped ? -value : value; }
};

// What a dimension's symbol "dN" (or "DN") gives the number of the next new one, N + 1; 0 for a
// symbol of another kind.
long long NumberAfterSymbol(const std::string& symbol);

// Whether the dimension `d` may stand at the value `value` kept with the side `flipped`, as the
// solids take it: a value DimensionValueFits takes, and a size it drives of its model's outline
// (a centred size, or a face's distance from the opposite face: a plate's width, length or
// thickness) above 0 and within the solids' reach. Its writers (a command's, a relation's) and
// the model file's reader ask the same, so that a value written is one the file reads back.
// *why says what is wrong.
bool DimensionTakes(const Dimension& d, double value, bool flipped, std::string* why);

// An axis, a coordinate system, a plane (a datum plane or a flat face) or a point of the
// model by its name (without regard to letter case): what a dimension may drive, turn or
// measure from; null when there is none.
const GeomItem* FindDrivenDatum(const Model& model, const std::string& name);

// A box face as a dimension names it: the axis (0 to 2) and whether it is the max side.
bool BoxFaceFromName(const std::string& name, int* axis, bool* max_side);

// What a layer does to the display of its items.
enum class LayerDisplay { Normal = 1, Displayed = 2, Blank = 3, Hidden = 4 };
const char* LayerDisplayName(LayerDisplay display);  // "normal", "displayed", "blank", "hidden"
bool LayerDisplayFromName(const std::string& name, LayerDisplay* display);

// A layer: a named set of the model's features and geometry items (their ids), with the
// display status it gives them. The status set in a session is the model's to keep only once
// it is saved with the layers (`saved_display`, what the model file writes); until then a
// model read again shows the saved one.
struct Layer {
  int id = 0;                   // in the model's id space
  std::string name;             // upper case; looked up without regard to case
  std::vector<int> item_ids;
  LayerDisplay display = LayerDisplay::Normal;
  LayerDisplay saved_display = LayerDisplay::Normal;
};

// UDF groups: what the host recorded when it placed a group from a UDF template, kept so
// that the placement can be inspected (and saved) after the fact. The layout of the
// templates is in UDF_FORMAT.md.

struct UdfReference {
  std::string prompt;
  std::string model;       // display name of the model that owns the referenced item
  ItemType item_type = ItemType::Surface;
  int item_id = 0;
  std::string item_name;   // the item's name when it has one
  bool has_path = false;   // selected in a component path (else on its own)
  RecordedPath path;
  bool external = false;
  int end = 0;             // an edge's or curve's end taken as a point: 1 its start, 2 its end
  unsigned long long model_identity = 0;  // of the model that owns the item (RecordedPath)
};

struct UdfValue {
  std::string symbol;      // the template's symbol ("d2")
  double value = 0.0;
  int dimension_id = 0;    // the dimension of the target that took it
};

struct UdfIntersection {
  RecordedPath path;
  std::string part;        // display name of the part the path names
  int visibility = 0;      // the assembly level down to which the group shows
  std::vector<int> cuts;   // the features the group cut the part with (ids in the part)
  unsigned long long part_identity = 0;  // of the part (RecordedPath)
};

struct UdfGroup {
  int id = 0;
  std::string name;            // the template's name, upper case
  std::string template_path;   // the path the caller handed over
  std::vector<UdfReference> references;   // in the order handed over
  std::vector<UdfValue> values;           // the values handed over, in order
  bool has_context = false;               // an assembly reference (context path) was given
  RecordedPath context;
  std::vector<UdfIntersection> intersections;
  std::vector<int> feature_ids;           // the features the group created, in order
  // Placed in a part: the group's features that cut it with the quilts handed over, which
  // follow those quilts at every regeneration (as the intersections' cuts do).
  std::vector<int> cuts;
  bool dissolved = false;                 // ungrouped: the features stay, the group is gone
  // Where its references stood when a regeneration last placed its geometry (not kept in the
  // file): a group whose references stand still is not placed again.
  std::vector<double> seen;
  // A print of what its cuts were made from at its placement or its last regeneration (udf.cpp,
  // CutsMadeFrom; not kept in the file either; 0: none): a listing of the cuts a regeneration
  // would make again finds none while the print stays.
  std::uint64_t cuts_made_from = 0;
};

// A model a drawing shows (or the assembly a manufacturing model is made on): in session
// once the drawing is (retrieving a drawing brings it in, as retrieving an assembly brings
// its components), and saved with the drawing.
struct DrawingModel {
  Model* model = nullptr;   // in session
  std::string model_name;   // its name with extension, as the file lists it
};

// What the host knows of a solid's mass: the density of its material and, when the file
// says so, its mass. Without a mass the host works it out from the volume of the solid's
// outline; a solid without an outline and without a mass has no mass properties.
struct MassData {
  double density = 1.0;     // the host's default material
  bool has_mass = false;
  double mass = 0.0;
};

// One cell of a drawing sheet's title block: its label and the parameter of the shown model
// whose value the cell shows (empty: the label alone).
struct TitleBlockCell {
  std::string label;
  std::string parameter;
};

// A view of the drawing's model placed on its sheet: its projection, the area it is drawn in
// (millimetres from the sheet's top-left corner, y downwards), its own scale or 0 for the
// sheet's (or, when it fits, the largest at which it fits its area: a pictorial view beside
// the projections), and an optional section (the material on the viewer's side of the plane
// taken away, the cut faces hatched).
struct DrawingView {
  std::string name;          // written under the view
  std::string projection;    // "front", "top", "right" or "iso"
  double x = 0, y = 0, width = 0, height = 0;
  double scale = 0;
  bool fit = false;          // drawn at the largest scale at which it fits its area, not the sheet's
  bool hidden_edges = true;  // dashed when true, left out when false
  bool references = false;   // reference bodies drawn too (never setting the view's extent)
  bool balloons = false;     // the item numbers of the sheet's table round what it draws
  bool has_section = false;
  std::string section_axis;  // "x", "y" or "z"
  double section_offset = 0;
  // The section stands through the most kinds of the shown part's holes drilled in plan
  // (section_offset where it has none).
  bool section_through_holes = false;
};

// A column of a drawing's table: its title, its width in millimetres and what its cells show:
// "parameter" the part's parameter of that name, "mass" the part's mass from the host's mass
// properties, "quantity" how many times the part stands in the model, "index" the row's
// number, "model" the part's name.
struct TableColumn {
  std::string title;
  std::string kind = "parameter";
  std::string parameter;
  double width = 30;
};

// A table that lists the parts of the drawing's model, one row each in the order they first
// stand in it, with its top-left corner at (x, y) on the sheet; or, `upward`, as a parts list
// over a title block: its bottom-left corner at (x, y), the titles at the bottom and the rows
// above them from the first up.
struct DrawingTable {
  bool valid = false;
  bool upward = false;
  double x = 0, y = 0;
  double row_height = 7;
  std::vector<TableColumn> columns;
};

// The most notes a sheet holds, and the most tolerance classes.
constexpr size_t kMostSheetNotes = 16;

// A tolerance class of ISO 286 a sheet gives its bores' fits by ("H7"): its deviations, in
// micrometres, for each range of nominal sizes (over `over`, up to and including `to`, mm).
struct SheetFit {
  std::string name;
  struct Range {
    double over = 0, to = 0, lower = 0, upper = 0;
  };
  std::vector<Range> ranges;
};

// The sheet of a drawing: its size by name and in millimetres, the format (border and title
// block) it carries, the title block's cells, the views and the table, and the template the
// drawing was made from.
struct DrawingSheet {
  bool valid = false;
  std::string size;         // "A3"
  double width = 0.0;       // millimetres
  double height = 0.0;
  std::string format;       // the format's name
  std::vector<TitleBlockCell> title_block;
  std::vector<DrawingView> views;
  DrawingTable table;
  std::string made_from;    // the template's name, empty for a drawing made otherwise
  // The host lays the views out on the sheet (their areas in the template only name them) at
  // the largest scale at which they fit round the title block and tables.
  bool arrange = false;
  // The views carry the shown model's overall dimensions, and a part's holes their tags and a
  // hole table over the title block.
  bool dimensions = false;
  // Its notes over the title block, a line each (the general tolerances), and the tolerance
  // classes its bores' fits are given by.
  std::vector<std::string> notes;
  std::vector<SheetFit> fits;
};

// Feature ids to features. A model's own ids are given one after the other, so most of a
// model's features stand in a table by id; ids far above the model's count of features (a
// file's may go up to kMaxId) stand in a hash table.
class FeatureIndex {
 public:
  size_t size() const { return count_; }
  Feature* Find(int id) const;
  bool Add(int id, Feature* feature);  // false, and nothing added, when the id is there
  void Erase(int id);
  void Clear();

 private:
  std::vector<Feature*> by_id_;
  std::unordered_map<int, Feature*> far_;
  size_t count_ = 0;
};

// Names to the first place in a list that holds them, their ASCII letters folded as the host
// compares names: a look-up costs the same in a list of ten as in one of half a million, and
// finds what a search through the list in its order finds (the first of two that share a name).
class NameIndex {
 public:
  static constexpr size_t kNone = SIZE_MAX;
  size_t Find(const std::string& name) const;  // kNone when no place holds it
  void Add(const std::string& name, size_t place);  // a name's first place stays
  void Clear() { first_.clear(); }
  static std::string Folded(std::string name);

 private:
  std::unordered_map<std::string, size_t> first_;
};

// The model's geometry items by their type and name (and its flat surfaces as FindPlaneByName
// finds them), the first in feature order: made when a look-up first asks, and brought up to
// date from the model's revisions (the features a write left as they were keep their entries),
// so that the hundred thousandth datum point a designer makes, each named anew, costs what the
// first did.
struct ItemNames {
  unsigned long long revision = 0;        // the revision it stands at; 0: not made
  unsigned long long names_revision = 0;
  size_t features = 0;                    // the features it holds, from the first
  std::unordered_map<std::string, std::pair<size_t, size_t>> first;  // a feature's and an item's place
  // Each key with its feature's place, in order: the key as `first` holds it (a node's key stays
  // where it is until the node is erased), not a copy of it.
  std::vector<std::pair<size_t, const std::string*>> added;
};

// The model's geometry items by id, the first in feature order, kept as ItemNames is: a placing
// looks up the items it is placed on in an assembly that grows by a datum point and a component
// at every point placed.
struct ItemIds {
  unsigned long long revision = 0;  // the revision it stands at; 0: not made
  size_t features = 0;              // the features it holds, from the first
  std::unordered_map<int, std::pair<size_t, size_t>> first;  // a feature's and an item's place
  std::vector<std::pair<size_t, const int*>> added;          // each id with its feature's place, in order
};

// What a walk through a model's features reads of each, in their order, as they stood at
// `revision`: a visit goes on through the list it began with, whatever its actions change.
struct FeatureRow {
  int id;
  int type;
  FeatureStatus status;
};
// What a search through an assembly reads of a feature's component (all null for a feature that
// is none): its model, and the model's outline where the component's placement puts it, kept
// with the model's revision it was placed at (0: not yet) by the one reader that keeps it
// (toolkit/interference.cpp); the rows after a write keep those of the features it left as they were.
struct ComponentRow {
  const Component* component = nullptr;
  Model* model = nullptr;
  mutable unsigned long long placed_revision = 0;
  mutable Box placed;
};
// The row of every feature that is no component.
extern const ComponentRow kNoComponentRow;
struct FeatureRows {
  unsigned long long revision = 0;
  std::vector<FeatureRow> rows;
  // Each row's component, apart from the rows: a walk through a part's features reads none. They
  // end with the last component's (a part has none): the features after it are no components.
  std::vector<ComponentRow> components;
  const ComponentRow& ComponentAt(size_t index) const {
    return index < components.size() ? components[index] : kNoComponentRow;
  }
};

// A model's features in regeneration order, read only: each one a const Feature*. A feature is
// written through the model's writers, which take the revision the write calls for.
class FeatureView {
 public:
  using Held = std::vector<std::unique_ptr<Feature>>;
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = const Feature*;
    using difference_type = std::ptrdiff_t;
    using pointer = const Feature* const*;
    using reference = const Feature*;
    iterator() = default;
    explicit iterator(Held::const_iterator at) : at_(at) {}
    const Feature* operator*() const { return at_->get(); }
    const Feature* operator[](difference_type n) const { return at_[n].get(); }
    iterator& operator++() { return ++at_, *this; }
    iterator operator++(int) { return iterator(at_++); }
    iterator& operator--() { return --at_, *this; }
    iterator operator--(int) { return iterator(at_--); }
    iterator& operator+=(difference_type n) { return at_ += n, *this; }
    iterator& operator-=(difference_type n) { return at_ -= n, *this; }
    friend iterator operator+(iterator i, difference_type n) { return i += n; }
    friend iterator operator-(iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const iterator& a, const iterator& b) { return a.at_ - b.at_; }
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }
    friend bool operator!=(const iterator& a, const iterator& b) { return a.at_ != b.at_; }
    friend bool operator<(const iterator& a, const iterator& b) { return a.at_ < b.at_; }

   private:
    Held::const_iterator at_;
  };
  using const_iterator = iterator;

  explicit FeatureView(const Held& held) : held_(&held) {}
  iterator begin() const { return iterator(held_->begin()); }
  iterator end() const { return iterator(held_->end()); }
  size_t size() const { return held_->size(); }
  bool empty() const { return held_->empty(); }
  const Feature* operator[](size_t i) const { return (*held_)[i].get(); }
  const Feature* front() const { return held_->front().get(); }
  const Feature* back() const { return held_->back().get(); }

 private:
  const Held* held_;
};

struct RecordedNames;

// What a model file keeps lives in Model and Feature: a member added there is copied by
// CopyModel too.
struct Model {
 private:
  unsigned long long revision_ = NewRevision();
  unsigned long long identity_ = NewIdentity();

 public:
  // A part's outline as SolidOutline (host/solids/solid_search.h) last worked it out of the part's
  // plan, and the revision it stood at (0: none): written by SolidOutline alone, stale at the
  // next revision.
  struct KeptOutline {
    unsigned long long revision = 0;
    bool outlined = false;
    Box box;
  };
  mutable KeptOutline kept_outline;

  // What kind of model it is, which its file's extension tells. The writer, for a model being
  // made, marks it to be saved and revises it.
  ModelType type() const { return type_; }
  void SetType(ModelType type);
  // Changed since it was read or saved: written with the model file. Set by Changed() and the
  // writers, cleared by MarkSaved once the file holds the model as it is (a save, a read), which
  // changes nothing a kept answer depends on and so takes no revision.
  bool modified() const { return modified_; }
  void MarkSaved() { modified_ = false; }
  // The features in regeneration order, read only: their writers are below.
  FeatureView features() const { return FeatureView(features_); }
  // The dimensions, in file order. Their writers mark the model to be saved and revise it: a
  // value alone as ValueChanged does (the names it holds stand), a dimension added as ChangedFrom
  // does (its features left as they were), anything else in full.
  const std::vector<Dimension>& dimensions() const { return dimensions_; }
  void AddDimension(Dimension dimension);
  // The value and side of `dimension` (one of this model's, as FindDimension gives it); a
  // designer's write (WrittenBy) of a dimension a default relation gives marks it written, the
  // value it held written again too.
  void SetDimensionValue(const Dimension& dimension, double value, bool flipped, WrittenBy by = WrittenBy::Host);
  // Runs `edit` on the whole list (a symbol, a drive, dimensions taken away).
  void EditDimensions(const std::function<void(std::vector<Dimension>&)>& edit);
  // The number after "d" of the highest symbol "dN" among the dimensions, plus one (0 with none):
  // kept by the dimensions' writers, a dimension added read alone, so that a placement beside
  // thousands of dimensions reads none of them.
  long long next_symbol_number() const { return next_symbol_; }
  // Marks `dimension` (one of this model's) as driven by a relation of a model in session: the
  // session's own note, not kept in the file, which takes no revision.
  void MarkRelationTarget(const Dimension& dimension);
  // Marks a dimension or a parameter (one of this model's or of its features') as given by a
  // default relation of a model in session: the session's own note, which takes no revision.
  void MarkDefaultTarget(const Dimension& dimension);
  void MarkDefaultTarget(const Parameter& parameter);
  // Relations, as written ("d7:41 = THICKNESS_A + 5"): evaluated at every regeneration of a
  // model they belong to or stand above (host/relations/relations.h). Their writers mark the model to be
  // saved and take a revision (its features left as they were).
  const std::vector<std::string>& relations() const { return relations_; }
  void SetRelations(std::vector<std::string> relations);
  void AddRelation(std::string relation);
  // The relations as last parsed, shared with the model's copies (host/relations/relations.h,
  // ParsedRelationsOf): a parse of texts that no longer read so is made again.
  std::shared_ptr<const ParsedRelations> parsed_relations;
  // UDF groups placed in the model, dissolved ones included. Their records are written by
  // AddGroup and the edits below, which mark the model to be saved and revise it with its
  // features left as they were (a writer of the group's features revises for them).
  const std::vector<UdfGroup>& groups() const { return groups_; }
  void AddGroup(UdfGroup group);
  // Runs `edit` on the record of `group` (one of this model's) or on the whole list.
  void EditGroup(const UdfGroup& group, const std::function<void(UdfGroup&)>& edit);
  void EditGroups(const std::function<void(std::vector<UdfGroup>&)>& edit);
  // Where the group's references stood when a regeneration last placed it, and the print of
  // what its cuts were made from (at its placement too): the host's own notes, not kept in the
  // file, which take no revision.
  void SetGroupSeen(const UdfGroup& group, std::vector<double> seen, std::uint64_t cuts_made_from);
  // The part's solid as last built and what it was built from (host/solids/solids.h).
  std::shared_ptr<SolidCache> solid_cache;
  // The solid's outline in its own frame. SetBox writes it as a model file or a designer gives it:
  // the model is to be saved and takes a revision, its features left as they were. MoveBox writes
  // it as a regeneration moves it after the dimensions: a new revision when it moved, nothing to
  // save.
  const Box& box() const { return box_; }
  void SetBox(const Box& box);
  void MoveBox(const Box& box);
  // The parameters of the model itself. Their writers mark the model to be saved and revise it:
  // a value alone as ValueChanged does (the names it holds stand), anything else in full.
  const std::vector<Parameter>& parameters() const { return parameters_; }
  void SetParameters(std::vector<Parameter> parameters);
  void AddParameter(Parameter parameter);
  // False, and nothing written, when the model has no parameter of that name. A designer's write
  // (WrittenBy) that changes a default relation's value marks it written.
  bool SetParameterValue(const std::string& name, ParamValue value, WrittenBy by = WrittenBy::Host);
  bool RemoveParameter(const std::string& name);
  // Its name, without extension, upper case. The writer marks the model to be saved and revises
  // it; a model in session is renamed through Session::RenameModel, which keeps the session's
  // index of names.
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // The id NewId gives next: above every id of the model. Ids are given before the write that
  // uses them, which takes the revision.
  long long next_id() const { return next_id_; }
  // How many times the toolkit was asked to regenerate the model on its own: the session's
  // count, which nothing kept of the model reads and its file does not keep, so counting takes
  // no revision.
  int regenerations() const { return regenerations_; }
  void CountRegeneration() { ++regenerations_; }

 private:
  ModelType type_ = ModelType::Part;
  std::string name_;
  bool modified_ = false;
  std::vector<std::unique_ptr<Feature>> features_;
  std::vector<Dimension> dimensions_;
  long long next_symbol_ = 0;  // next_symbol_number(), kept by the dimensions' writers
  Box box_;
  std::vector<std::string> relations_;
  std::vector<UdfGroup> groups_;
  std::vector<Parameter> parameters_;
  long long next_id_ = 1;  // up to kMaxId + 1, once every id is given
  int regenerations_ = 0;
  std::vector<Layer> layers_;
  std::vector<DrawingModel> drawing_models_;
  DrawingSheet sheet_;
  MassData mass_;
  unsigned long long names_revision_ = revision_;  // read only when the revision moved
  unsigned long long groups_revision_ = revision_;
  std::vector<size_t> groups_rewritten_;
  mutable std::shared_ptr<RecordedNames> recorded_names_;
  mutable bool names_noted_ = false;  // among TakeNamesMoved's since its last NamesTakenIn
  void NoteNamesMoved() const;
  // Every revision of the model from `kept_since_` on was given by ChangedFrom (a full revision
  // starts anew; a model read takes its first revision with the features the reader gave it),
  // the last few with what each left as it was (`written_`: its revision and the features before
  // `first`); those before them left at least the features before `written_floor_`, the newest
  // of them at `written_floor_revision_`.
  struct WrittenFrom {
    unsigned long long revision;
    size_t first;
  };
  unsigned long long kept_since_ = revision_;
  std::array<WrittenFrom, 16> written_{};  // a placement into an assembly gives it a few
  size_t written_count_ = 0;
  size_t written_floor_ = SIZE_MAX;
  unsigned long long written_floor_revision_ = 0;
  // Feature ids to features, kept by AddFeature and RemoveFeature and rebuilt when it has
  // fallen out of step, so that following a component path costs the same in an assembly of
  // ten components as in one of ten thousand.
  mutable FeatureIndex feature_index_;
  // The model's own parameters and its layers by name (and its layers by id), kept by their
  // writers; the items by type and name, kept by the look-ups from the revisions.
  NameIndex parameter_names_;
  NameIndex layer_names_;
  std::unordered_map<int, size_t> layer_ids_;
  mutable ItemNames item_names_;
  mutable ItemIds item_ids_;
  // The rows of the features, made by FeatureRowsOf when a walk first asks at a revision.
  mutable std::shared_ptr<FeatureRows> feature_rows_;
  // The indexes the const look-ups write (features, rows, items): one thread's look-up never
  // meets another's half made. A model moved takes a lock of its own, and makes its rows again.
  struct Lock {
    Lock() = default;
    Lock(Lock&&) noexcept {}
    Lock& operator=(Lock&&) noexcept {
      rows_revision.store(0, std::memory_order_relaxed);
      return *this;
    }
    std::mutex mutex;
    // The revision feature_rows_ were made whole at (0: none), written under the mutex once they
    // are: FeatureRowsOf reads rows of the model's revision without the mutex.
    std::atomic<unsigned long long> rows_revision{0};
  };
  mutable Lock lookups_;

 public:
  std::string source_folder;    // the folder it was retrieved from (system path), empty when new
  // The layers. The writers of what the file keeps (a layer, its items, its display saved) mark
  // the model to be saved, and every writer revises it, its features left as they were.
  const std::vector<Layer>& layers() const { return layers_; }
  void AddLayer(Layer layer);
  bool AddLayerItem(int layer_id, int item_id);  // false when there is no such layer
  // The display shown in the session: the file keeps the one saved with the layers.
  bool SetLayerDisplay(int layer_id, LayerDisplay display);
  void SaveLayerDisplays();
  // Drawings: the models shown; manufacturing: the assembly. AddDrawingModel marks the model to
  // be saved and revises it (its features left as they were); LinkDrawingModel gives a listed
  // one the model of that name in session, nothing to save for it.
  const std::vector<DrawingModel>& drawing_models() const { return drawing_models_; }
  void AddDrawingModel(DrawingModel shown);
  void LinkDrawingModel(size_t index, Model* model);
  // Drawings only: the sheet. The writer marks the model to be saved and revises it (its
  // features left as they were).
  const DrawingSheet& sheet() const { return sheet_; }
  void SetSheet(DrawingSheet sheet);
  // Parts and assemblies: the material's density and the file's mass. The writer marks the
  // model to be saved and revises it (its features left as they were).
  const MassData& mass() const { return mass_; }
  void SetMass(const MassData& mass);

  // The model's revision: a number no state of any model of the process had before, taken anew
  // at every write to what a solid, an outline, a placement or a kept answer of the model
  // depends on (dimensions, parameters, features and their statuses, names and descriptions,
  // the outline, components' placements, the relations and the values they set). What the
  // host keeps of a model (its solid's plan, the clash and interference answers built on it,
  // the names its relations found) stands while the revision stays. A model read again is a
  // new Model, with a revision of its own.
  unsigned long long revision() const { return revision_; }
  // The model's identity: a number no other Model of the process had, given when it is made and
  // kept through its renames, by which the records of other models find it (RecordedPath). A
  // model read again, or a copy, is another Model with an identity of its own. The file keeps
  // the model's name, not this.
  unsigned long long identity() const { return identity_; }
  // The session's writes of what it keeps beside the model: a model whose file no longer holds
  // it as it is (a save that could not put it in place) is to be saved again and takes a new
  // revision, so that what was kept of its file is worked out again; a model leaving the session
  // takes a new revision, so that what the toolkit noted of it as in session stands no longer.
  void MarkUnsaved() { Changed(); }
  void LeavesSession() { Revise(); }
  // Of the features as they stood at `revision` (one of this model's), how many at the front
  // stand as they were: none unless only ChangedFrom revised the model since.
  size_t FeaturesKeptSince(unsigned long long revision) const;
  // The revision of the last write but those of values alone: what names the model holds and
  // where they stand (and everything else a write may change).
  unsigned long long names_revision() const { return names_revision_; }
  // Moves with every write of the groups' records but one that appends a group or rewrites one
  // (EditGroup): while it stays, the groups are the ones of then, followed by any appended since,
  // and those rewritten since are at the places groups_rewritten() lists, in the order written.
  unsigned long long groups_revision() const { return groups_revision_; }
  const std::vector<size_t>& groups_rewritten() const { return groups_rewritten_; }
  // Which of the model's records name which models (host/model/recorded_references.cpp): the session's
  // own note, brought up to date from the revisions by its only reader, kept with the model.
  std::shared_ptr<RecordedNames>& recorded_names() const { return recorded_names_; }
  // The models whose names may have moved since they were last taken in (TakeNamesMoved): every
  // model is noted, by its identity, at the first revision that could move them after it was
  // taken in; a model in session is taken in again through the session (NamesTakenIn), so that a
  // rename reads the records of the models written since the last, not of every model.
  static std::vector<unsigned long long> TakeNamesMoved();
  // A model taken in: noted again at its next revision that could move its names.
  void NamesTakenIn() const { names_noted_ = false; }
  // Noted now, whatever was noted before (a model coming into the session).
  void NoteNames() const {
    names_noted_ = false;
    NoteNamesMoved();
  }
  // The last revision given to any model: while it stays, no model was written.
  static unsigned long long LastRevision();

  std::string FileName() const;  // lower-case name with extension: "plate_a.prt"
  std::string DisplayName() const;  // "PLATE_A.PRT"

  // The next id, for a write that asked IdsLeft first: an id past kMaxId is a caller's fault,
  // which would give one id twice.
  int NewId();
  // Whether `count` new ids are left up to kMaxId: a step that would add features, items,
  // dimensions, layers or groups asks first, and is refused, naming the model, when they are not.
  bool IdsLeft(long long count = 1) const { return count <= kMaxId + 1LL - next_id_; }
  // "MODEL.PRT has no id left ...": the refusal of such a step.
  std::string NoIdsLeft() const;
  const Feature* FindFeature(int id) const;
  // The features' rows at the model's revision: kept while it stays, and held by a walk so that
  // an action that changes the model while the walk runs leaves the walk the rows it began with.
  std::shared_ptr<const FeatureRows> FeatureRowsOf() const;
  const Feature* FindFeatureByName(const std::string& name) const;  // exact, case-sensitive
  // Appends a feature with a new id, made whole by `fill` (its items, parents, component or
  // description) before the model takes its revision, so that what is kept of the model at
  // that revision is kept of the whole feature. `fill` sees the feature before it is in the
  // model's list, and asks for the ids it gives its items: the caller asked IdsLeft for them.
  // Null, and nothing added, when no id is left for the feature.
  const Feature* AddFeature(int type, const std::string& name, const std::function<void(Feature*)>& fill = nullptr);
  // Appends a feature whole, its id its own (a model file's, a copy's): the reader's and the
  // copy's. The model takes a new revision, nothing to save for it (the model as its file has
  // it). False, and nothing added, when the model has a feature of that id.
  bool AppendFeature(std::unique_ptr<Feature> feature);
  // Removes a feature (and its dimensions, layer entries and the links of the features built
  // on it); false when it is not there. It does not ask about dependants: host/regeneration/dependencies.h.
  bool RemoveFeature(int id);
  // Moves a feature to another place in regeneration order (`to`, counted in the list without
  // it): a write the file keeps, revised in full. False, and nothing moved, when there is no
  // such feature or place.
  bool MoveFeature(int id, size_t to);

  // The writers of a feature (one of this model's, by id): each runs its write and then takes
  // the revision the write calls for; false, and nothing written, when the model has no such
  // feature.
  // A write the model file keeps: the model is to be saved and revised in full (Changed).
  bool EditFeature(int id, const std::function<void(Feature&)>& edit);
  // A write the model file keeps that leaves every feature before this one as it was, and their
  // places (a cut that follows its quilt): the model revises from the feature on (ChangedFrom).
  bool EditFeatureFromHere(int id, const std::function<void(Feature&)>& edit);
  // A status the designer, a program's condition or a command set: kept in the file (Changed).
  // A status the same as the feature's writes nothing.
  bool SetFeatureStatus(int id, FeatureStatus status);
  // A status the host worked out (the feature's solid failed or built again): a new revision,
  // nothing to save for it (Revise). A status the same as the feature's writes nothing.
  bool SetBuiltStatus(int id, FeatureStatus status);
  // A value alone of one of the feature's parameters (found without regard to case), its name,
  // type and place as they were: as ValueChanged. False, and nothing written, when the feature
  // has no parameter of that name.
  bool SetFeatureParameterValue(int id, const std::string& name, ParamValue value, WrittenBy by = WrittenBy::Host);
  // Where a component feature stands, and that it is placed: kept in the file (Changed). False,
  // and nothing written, when the feature is no component.
  bool PlaceComponent(int id, const Transform& placement);
  // A regeneration places the items of the model's features again where the dimensions, the
  // outline and the turns put them (and the reader marks the items a turn moves): those writes
  // took the revision, so placing them takes none. `place` writes the model's own items, the
  // ones its look-ups found, through `item`.
  using ItemWriter = std::function<GeomItem&(const GeomItem&)>;
  void PlaceItems(const std::function<void(const ItemWriter& item)>& place);
  // What a regeneration notes of a component feature for the next one: the ids of the items its
  // constraints' references found by name (Constraint::asm_item, comp_item), where it stands
  // unturned (Component::rest, turned). The same items and the same placement: nothing a kept
  // answer reads, so noting takes no revision.
  void NoteComponent(int id, const std::function<void(Component&)>& note);
  // Gives a listed component the model of its name in session (a retrieval's): nothing to save
  // for it, a new revision as a link of a shown model takes.
  void LinkComponent(int id, Model* model);

  const GeomItem* FindItem(int id, const Feature** owner = nullptr) const;
  const GeomItem* FindItemByName(const std::string& name, ItemType type, const Feature** owner = nullptr) const;
  // A flat surface of that name (a plane, or a surface of no kind given): the first of a datum
  // plane feature, else the first of any feature (a face).
  const GeomItem* FindPlaneByName(const std::string& name) const;
  const Parameter* FindParameter(const std::string& name) const;
  const Dimension* FindDimension(int id) const;
  const Dimension* FindDimensionBySymbol(const std::string& symbol) const;
  const UdfGroup* FindGroup(int id) const;
  const Layer* FindLayer(const std::string& name) const;  // without regard to letter case
  const Layer* FindLayerById(int id) const;
  // The ids in use must stay below next_id, and a layer without an id takes one above them; call
  // after building a model by hand. False, the layers without an id left so, when no id up to
  // kMaxId is left for them.
  bool FixNextId();

 private:
  // The revisions the writers take (revision() says what a revision stands on); private to the
  // writers, which each take the one their write calls for.
  // A write the model file keeps: the model is to be saved, and takes a new revision.
  void Changed() {
    modified_ = true;
    Revise();
  }
  // A write of what the host works out (a feature's status after its solid is built, the outline
  // a regeneration moves): a new revision, nothing to save for it.
  void Revise();
  // A write of a parameter's value alone, its name, type and place in its list as they were (a
  // designer's new thickness): the model is to be saved and takes a new revision, but the names
  // it holds stand where they were, and their revision with them. What was found by name (the
  // relations' plan) stays, but for a parameter whose value it read as a name: a component id a
  // relation's path reads.
  void ValueChanged() {
    modified_ = true;
    revision_ = NewRevision();
    KeepFeaturesFromHere();
  }
  // A write that left every feature before `first` as it was (its id, type, status, name,
  // parameters and description, and its place), whatever else it wrote of the model: features
  // appended at the model's end, or the last ones written. The model is to be saved and takes a
  // new revision, as by Changed(), but what was kept of the features before `first` (their rows,
  // a part's plan inputs) stays and is extended instead of being made again. For the writers
  // that add features (a placed group, an assembled component, a cut) and the ungrouping of the
  // features a group placed; every other write revises in full.
  void ChangedFrom(size_t first);
  static unsigned long long NewRevision();
  static unsigned long long NewIdentity();
  void KeepFeaturesFromHere() {
    kept_since_ = revision_;
    written_count_ = 0;
    written_floor_ = SIZE_MAX;
    written_floor_revision_ = 0;
  }
  UdfGroup& OwnGroup(const UdfGroup& group);
  // A write of the groups as a whole: groups_revision moves.
  void GroupsRewritten() {
    groups_revision_ = revision_;
    groups_rewritten_.clear();
  }
  // The first item of the key's (ItemKey, model.cpp) through the index, brought up to date.
  const GeomItem* FindByKey(const std::string& key, const Feature** owner) const;
  // The place of a key in an index of the items, brought up to date from the revisions (model.cpp).
  template <class Index, class Key, class EnterItem, class Holds>
  std::pair<size_t, size_t> PlaceInIndex(Index& index, unsigned long long Index::*made_at, unsigned long long revision,
                                         const Key& key, const EnterItem& enter_item, const Holds& holds) const;
  // The feature of that id to write, and its place in the list; null when there is none.
  Feature* OwnFeature(int id, size_t* index = nullptr);
  bool WriteStatus(int id, FeatureStatus status, bool kept_in_file);
  Dimension& OwnDimension(const Dimension& dimension);
  // next_symbol_ worked out again over every dimension (a write that may have taken one away).
  void CountSymbolsAgain();
#ifndef NDEBUG
  void CheckRows(const char* why) const;
#endif
  // A copy gives new ids where its model would.
  friend std::unique_ptr<Model> CopyModel(const Model& model);
};

// A copy of a model as read from its file (a template retrieved again): everything the file
// keeps, its components and shown models by name only (the copy's own retrieval finds their
// models), nothing of what the session worked out from it (solids, regenerations).
std::unique_ptr<Model> CopyModel(const Model& model);

}  // namespace host
