// UDF templates: what a user-defined feature group asks for (references by prompt, variable
// dimensions by symbol) and the features it creates. One JSON file per template; the
// layout is in UDF_FORMAT.md beside this file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/model/model.h"
#include "solid/part.h"

namespace host {

// The file extension of a template; a template path is handed over without it.
constexpr const char* kUdfTemplateExtension = ".udf";

struct UdfTemplateReference {
  std::string prompt;              // matched character for character
  std::vector<ItemType> kinds;     // the item types the reference accepts
};

struct UdfTemplateDimension {
  std::string symbol;              // "d0", "d12": matched without regard to letter case
  double value = 0.0;              // taken when the caller hands over no value
  DimensionKind kind = DimensionKind::Linear;
  bool has_min = false;
  bool has_max = false;
  double min = 0.0;
  double max = 0.0;
};

// Where a created item or component stands, from the references of the placement.
struct UdfPlacementRule {
  // One prompt (that item's origin); a point or line and a plane (the point on the plane square
  // below the point, or where the line meets it); or three planes (their meeting point).
  std::vector<std::string> at;
  std::string along;               // a prompt whose plane normal, axis or edge gives the direction
  bool reverse = false;            // the direction turned round
  std::string frame;               // a coordinate system whose frame is copied
  // Planes of `at` moved along their normals before the point is found: the prompt of the
  // plane and the symbol of the variable dimension whose value moves it ("-d0": against the
  // normal, so that a positive depth sinks a part below the face it stands on).
  std::vector<std::pair<std::string, std::string>> offsets;
};

struct UdfTemplateItem {
  GeomItem geometry;               // type, literal coordinates, surface kind, fixed diameter
  std::string name;                // may hold "{prompt}": the name of that reference's item
  UdfPlacementRule rule;
  std::string diameter_symbol;     // the diameter follows this variable dimension
  std::string outline;             // quilts: the name of an earlier component feature whose outline it closes off
  // Quilts: the names of earlier component features (parts) whose solids it closes off, as
  // they stand, grown by `clearance` on every side.
  std::vector<std::string> solids;
  double clearance = 0.0;
  // Quilts and cylindrical surfaces: the space of revolution the feature takes away about the
  // item's axis (from its origin into the material behind the plane of `at`), as (radius,
  // distance along the axis) points, each a number or an expression of the template's
  // variable dimensions ("d3 / 2"), written as text.
  std::vector<std::pair<std::string, std::string>> profile;
  // Profiles only: the name of an earlier component feature whose model's dimensions the
  // expressions read besides the template's own, each as the feature's name, "_" and its
  // symbol ("SPRING_d5"), with their values where the component stands when the group is
  // placed or regenerated (a spring's pocket as wide as the spring's hole diameter).
  std::string reads;
  // Cylindrical surfaces only, not with a profile: the tapped hole the feature cuts, one hole
  // carrying its thread from where the item's axis meets the face it enters by, each value an
  // expression of the template's variable dimensions written as text (empty: not given).
  // `diameter` the thread's nominal size (a pipe thread's major diameter with `pipe`), `depth`
  // the thread's, `drill_depth` the drill's (at least the thread's), `pitch`, `drill` (the drill
  // diameter: left empty, the thread's tap drill), `tip_angle` (the drill point's full angle),
  // `spot_diameter` and `spot_depth` (a counterbore or spot face before the thread).
  struct Thread {
    std::string diameter, depth, drill_depth, pitch, drill, tip_angle, spot_diameter, spot_depth;
    bool pipe = false;
  };
  bool has_thread = false;
  Thread thread;
};

struct UdfTemplateFeature {
  int type = feature_type::kProtrusion;
  std::string name;                // may hold "{prompt}" as items do
  std::vector<std::string> dimensions;  // the symbols of the dimensions the feature owns
  std::vector<UdfTemplateItem> items;
  std::string model;               // component features: "name.prt" or "name.asm", a model in session
  UdfPlacementRule rule;           // component features: where the component stands
  // Component features: a datum plane of the component's model that stands at the point
  // instead of its origin (the component moved back along its z axis by the plane's height).
  std::string seat;
  // Component features: degrees the component is turned about its own z axis where it stands
  // (counter-clockwise looking against the axis), so that a part runs along the right edge.
  double turn = 0;
  // Component features: a length of the component's model (its symbol) that keeps its
  // difference to the distance between two references along the component's z axis, at every
  // regeneration of the target (a pin from its point down to the plate it stands on).
  std::string stretch;
  std::string stretch_from;
  std::string stretch_to;
  // Component features: where it stands is slid down the plane it stands on (`along`), along
  // that plane's line square to the plane `slide_across`, by the value of the variable
  // dimension `slide_by` plus `slide_plus`, an expression of the relation language worked out
  // in the component's model (half a plate's length: the plate's end at the distance); its x
  // axis then lies along the normal of `slide_across`. Empty `slide_by`: no slide.
  std::string slide_by;
  std::string slide_across;
  std::string slide_plus;
};

struct UdfTemplate {
  std::string name;
  std::vector<UdfTemplateReference> references;
  std::vector<UdfTemplateDimension> dimensions;
  std::vector<UdfTemplateFeature> features;
  // Relations the group brings into the target, in the relation language; the template's
  // variable dimensions they name stand for the dimensions the placement creates.
  std::vector<std::string> relations;

  const UdfTemplateReference* FindReference(const std::string& prompt) const;
  const UdfTemplateDimension* FindDimension(const std::string& symbol) const;
};

// An offset's symbol as written ("d0" or "-d0"): whether it moves its plane against the
// plane's normal, and the symbol of the variable dimension it names.
bool OffsetAgainstNormal(const std::string& written);
std::string OffsetSymbol(const std::string& written);

// Reads a template from its text; on a malformed one: false, and *error says what and where.
bool ParseUdfTemplate(const std::string& text, UdfTemplate* udf, std::string* error);

// Reads the template file at a system path; its name must be the file's name.
bool LoadUdfTemplate(const std::string& system_path, UdfTemplate* udf, std::string* error);

// Whether a value fits a variable dimension: diameters and radii are above 0, and the
// template's bounds hold. On a misfit *why says so.
bool UdfValueFits(const UdfTemplateDimension& dimension, double value, std::string* why);

// The profile of a template's quilt worked out with the values of a placement (one per
// variable dimension, in the template's order) and `reach`, which the expressions read as
// REACH: how far the curve or edge the quilt runs along reaches from the quilt's origin, or
// where its line meets the plane it runs along (0 for another reference), and `read`, the (name, value) pairs of the component dimensions the
// item reads. False with why when an expression names what the template has not or does not
// work out.
bool WorkOutUdfProfile(const UdfTemplate& udf, const UdfTemplateItem& item, const std::vector<double>& values,
                       double reach, std::vector<std::pair<double, double>>* profile, std::string* why,
                       const std::vector<std::pair<std::string, double>>& read = {});

// The tapped hole of a template's item with a thread, worked out with the values of a
// placement as WorkOutUdfProfile works out a profile (REACH read as there): every value of
// the hole but its positions and direction, which the placement gives. False with why when an
// expression does not work out.
bool WorkOutUdfThread(const UdfTemplate& udf, const UdfTemplateItem& item, const std::vector<double>& values,
                      double reach, solid::Hole* hole, std::string* why);

// A name with each "{prompt}" replaced by the text the function gives for that prompt.
std::string ExpandUdfName(const std::string& pattern, const std::vector<std::pair<std::string, std::string>>& names);

}  // namespace host
