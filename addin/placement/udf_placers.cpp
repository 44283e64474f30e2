/*
 * Creates groups from UDF (user-defined feature) templates in a solid through Pro/TOOLKIT. A
 * placer function packs its arguments into a Call and names a row of a constant table; Place
 * merges the two into a UdfPlacement, and PlaceUdfGroup turns that into host handles, runs the
 * creation, reads a feature id if wanted and frees the handles. Selections and values are matched
 * to a template only by their index, so a placer's argument order and its row must change
 * together. Two globals feed the template path: the root folder and, for the taper lock, the
 * interlock's position letter.
 */
#include "placement/udf_placers.h"

#include <string>
#include <vector>

#include "common/project_settings.h"
#include "common/wide_text.h"
#include "placement/udf_symbols.h"

// TemplateName reads Position at the moment of the call, so it has to be set before
// PlaceUdfTaperLock runs. With Position "A" the template becomes "taperlock_A".
InterlockPlacementRecord InterlockPlacement;

namespace {

// The folder of the system's UDF templates under the root folder.
constexpr const char* kUdfFolder = "udf\\udf_for_system\\";

namespace u = udf_templates;

// Where the template name comes from.
enum class Name {
  Fixed,      // the row's name
  Caller,     // the name the caller passes
  Interlock,  // the row's name followed by the mounting-position letter
};

// Whether a reference may lie in another model than the target.
enum class Ext { No, Yes, Caller };

// Where the group takes its context from.
enum class Context {
  // Neither a context nor an intersection is handed over; the rows with this value belong to
  // placers that take no component path.
  None,
  AssemblyReference,          // the component path is the assembly context of the references
  Intersection,               // one intersection with the part the component path names
  PathIntersections,          // one intersection per path of the caller's array
  // As AssemblyReference, but the path is withheld when the call is marked as part mode. Used by
  // PlaceUdfReplace.
  AssemblyReferenceUnlessPartMode,
};

// What follows the creation.
enum class After {
  Status,           // the host's status is returned
  UngroupStatus,    // the group is dissolved, the status returned
  Id,               // the id of a feature of the group is returned; the group stays
  IdThenUngroup,    // that id is read, then the group is dissolved
};

// One reference of a template. The host matches it by its prompt, so the spelling and case of the
// text belong to the template and cannot be changed here alone.
struct RefSpec {
  const wchar_t* prompt;  // null ends the list
  int selection;          // which of the placer's selections, in its parameter order
  Ext ext;
};

// One variable dimension of a template. Two symbols may take the same value: the thread hole row
// feeds value 1 to both its diameter and its thread diameter.
struct DimSpec {
  const char* symbol;  // null ends the list
  int value;              // which of the placer's values
};

// Everything that distinguishes one placer from another. Entries left out of refs and dims are
// zero-initialised, so their null prompt or symbol ends the list. A full list has no such end
// mark, which is why readers must also stop at 5 references and 7 dimensions.
struct PlacerRow {
  const char* placer;     // for reading the table; the functions below name their rows
  Name name_kind;
  const char* name;
  RefSpec refs[5];
  DimSpec dims[7];
  Context context;
  After after;
  int id_position;        // 1-based position of the feature whose id is returned
};

// The enumerators index kPlacers, so their order must be the order of the rows. The compiler does
// not check this: swapped rows would place the wrong template, and a missing row would leave a
// zeroed one at the end. A new placer needs its enumerator before kPlacerCount and its row at the
// same position.
enum Placer {
  kWedgePocket, kPlStrHole, kPlScrewHole, kPartingLock, kBalancePlatePocket, kPillar, kPillarHole,
  kAdjustPlatePocket, kCenterRail, kEjectorPin, kAsmQuiltCut, kEjectorPinShoulder, kEjectorPinFlat,
  kEjectorSleeve, kShdHole, kStrHole, kFlatScrewHole, kThreadHole, kScrewBody, kScrewHole, kRlpHole,
  kRlpScrewHole, kRlpHoleRsp, kRlpHole1Rsp, kPointGate, kSprueHole, kLockPin, kRlpSetScrew, kCutQuilt,
  kTaperLock, kQuiltCopy, kDatumSymbol, kSurfaceCopyMerge, kSurfaceCopyMergeWithId, kReplace, kSpringAxisSur,
  kSpringPnt, kCsysCopy, kPocketDelCorner, kPocketRadius, kEraseCorner, kPlacerCount
};

// The runner-lock-pin holes share their references; so do the ejector pins.
#define RLP_REFS {L"location_point", 2, Ext::Yes}, {L"bottom_surface", 0, Ext::No}, {L"top_surface", 1, Ext::No}
// Selections 0, 1 and 2 are the bottom, the orientation surface and the location; the ejector
// sleeve appends its second bottom surface as selection 3.
#define EJP_REFS {L"Bottom_surface", 0, Ext::No}, {L"orient_surface", 1, Ext::No}, {L"Location_Point", 2, Ext::Yes}
#define LOCKPIN_REFS {L"bottom_surface", 0, Ext::Yes}, {L"location_point", 2, Ext::Yes}, {L"front", 1, Ext::No}

// The number after a prompt is an index into the placer's selections, not the position in the
// list. For example, PlaceUdfPlStrHole passes {bottom, location}, and its row lists the location
// first with index 1 and the bottom second with index 0. References are added to the UDF data in
// the order of the row.
const PlacerRow kPlacers[kPlacerCount] = {
    {"PlaceUdfWedgePocket",
     Name::Caller,
     "",
     {{L"surface_top", 0, Ext::Yes}, {L"surface_front", 1, Ext::No}, {L"surface_side", 2, Ext::No}},
     {{u::wedge_pocket::kInstallationHeight, 0},
      {u::wedge_pocket::kFixedCoordinate, 1},
      {u::wedge_pocket::kRowCoordinate, 2}},
     Context::Intersection,
     After::Status,
     0},
    {"PlaceUdfPlStrHole",
     Name::Fixed,
     "pl_str_hole",
     {{L"location_piont", 1, Ext::Caller}, {L"bottom_surface", 0, Ext::No}},
     {{u::parting_lock_hole::kDiameter, 0}, {u::parting_lock_hole::kChamfer, 1}, {u::parting_lock_hole::kDepth, 2}},
     Context::AssemblyReference,
     After::Status,
     0},
    {"PlaceUdfPlScrewHole",
     Name::Fixed,
     "pl_screw_hole",
     {{L"location_piont", 1, Ext::Caller}, {L"bottom_surface", 0, Ext::No}},
     {{u::parting_lock_screw_hole::kDiameter, 0},
      {u::parting_lock_screw_hole::kChamfer, 1},
      {u::parting_lock_screw_hole::kScrewSize, 2},
      {u::parting_lock_screw_hole::kDepth, 3},
      {u::parting_lock_screw_hole::kShoulder, 4},
      {u::parting_lock_screw_hole::kDrillRun, 5},
      {u::parting_lock_screw_hole::kHeadDiameter, 6}},
     Context::AssemblyReference,
     After::Status,
     0},
    {"PlaceUdfPartingLock",
     Name::Fixed,
     "partinglock",
     {{L"top_plane", 0, Ext::No}, {L"front_plane", 1, Ext::No}, {L"location_piont", 2, Ext::Yes}},
     {},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfBalancePlatePocket",
     Name::Caller,
     "",
     {{L"front", 1, Ext::No}, {L"side", 2, Ext::No}, {L"top", 0, Ext::No}},
     {{u::balance_plate_pocket::kFromSide, 0}, {u::balance_plate_pocket::kFromFront, 1}},
     Context::Intersection,
     After::Status,
     0},
    {"PlaceUdfPillar",
     Name::Fixed,
     "pillar",
     {{L"top_surface", 1, Ext::Yes}, {L"location_point", 0, Ext::Yes}, {L"bottom_surface", 2, Ext::Yes}},
     {{u::pillar::kScrewSink, 0}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfPillarHole",
     Name::Fixed,
     "pillar_hole",
     {{L"location_point", 1, Ext::Yes}, {L"surface", 0, Ext::No}},
     {{u::pillar_hole::kDiameter, 0}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfAdjustPlatePocket",
     Name::Caller,
     "",
     {{L"bottom", 0, Ext::No}, {L"loc_plane", 1, Ext::No}, {L"loc_point", 2, Ext::Yes}},
     {{u::adjustment_plate_pocket::kSlide, 0}, {u::adjustment_plate_pocket::kAcross, 1}},
     Context::Intersection,
     After::Status,
     0},
    {"PlaceUdfCenterRail",
     Name::Fixed,
     "center_rail",
     {{L"front", 0, Ext::No}, {L"side", 1, Ext::No}, {L"bottom", 2, Ext::Yes}},
     {{u::centre_rail::kFromFront, 0}, {u::centre_rail::kFromSide, 1}},
     Context::Intersection,
     After::Id,
     2},
    {"PlaceUdfEjectorPin",
     Name::Fixed,
     "ejp",
     {EJP_REFS},
     {{u::ejector_pin::kAngle, 0}},
     Context::None,
     After::IdThenUngroup,
     2},
    {"PlaceUdfAsmQuiltCut",
     Name::Fixed,
     "asmquiltcut",
     {{L"cut_quilt", 0, Ext::Yes}},
     {},
     Context::PathIntersections,
     After::IdThenUngroup,
     2},
    {"PlaceUdfEjectorPinShoulder",
     Name::Fixed,
     "ejp_shd",
     {EJP_REFS},
     {{u::ejector_pin::kAngle, 0}},
     Context::None,
     After::IdThenUngroup,
     2},
    {"PlaceUdfEjectorPinFlat",
     Name::Fixed,
     "ejp_flat",
     {EJP_REFS},
     {{u::ejector_pin::kAngle, 0}},
     Context::None,
     After::IdThenUngroup,
     2},
    {"PlaceUdfEjectorSleeve",
     Name::Fixed,
     "ejsleeve",
     {EJP_REFS, {L"Bottom1_surface", 3, Ext::No}},
     {{u::ejector_sleeve::kT1, 0}, {u::ejector_sleeve::kB, 1}},
     Context::None,
     After::Id,
     4},
    {"PlaceUdfShdHole",
     Name::Fixed,
     "shd_hole",
     {{L"location_point", 1, Ext::Caller}, {L"surface", 0, Ext::No}},
     {{u::counterbored_hole::kClearance, 0},
      {u::counterbored_hole::kCounterbore, 1},
      {u::counterbored_hole::kDepth, 2}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfStrHole",
     Name::Fixed,
     "str_hole",
     {{L"location_point", 1, Ext::Caller}, {L"surface", 0, Ext::No}},
     {{u::clearance_hole::kClearance, 0}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfFlatScrewHole",
     Name::Fixed,
     "flatscrew_hole",
     {{L"location_point", 1, Ext::Caller}, {L"surface", 0, Ext::No}, {L"bottom_surface", 2, Ext::Yes}},
     {{u::countersunk_hole::kClearance, 0}, {u::countersunk_hole::kCountersink, 1}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfThreadHole",
     Name::Fixed,
     "thread_hole",
     {{L"location_point", 1, Ext::Yes}, {L"surface", 0, Ext::No}},
     {{u::threaded_hole::kSize, 0},
      {u::threaded_hole::kDiameter, 1},
      {u::threaded_hole::kDrillDepth, 2},
      {u::threaded_hole::kThreadDepth, 3},
      {u::threaded_hole::kThreadDiameter, 1}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfScrewBody",
     Name::Caller,
     "",
     {{L"surface", 0, Ext::Yes}, {L"location_point", 1, Ext::Yes}},
     {{u::screw_body::kSink, 0}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfScrewHole",
     Name::Fixed,
     "screw_hole",
     {{L"screw_axis", 0, Ext::Yes}, {L"start_surface", 1, Ext::No}, {L"end_surface", 2, Ext::Yes}},
     {{u::screw_hole::kDiameter, 0},
      {u::screw_hole::kSize, 1},
      {u::screw_hole::kDrillRun, 2},
      {u::screw_hole::kThreadRun, 3},
      {u::screw_hole::kThreadDiameter, 0}},
     Context::AssemblyReference,
     After::Status,
     0},
    {"PlaceUdfRlpHole",
     Name::Fixed,
     "rlp_hole",
     {RLP_REFS},
     {{u::lock_pin_hole::kPin, 0}, {u::lock_pin_hole::kBore, 1}, {u::lock_pin_hole::kDepth, 2}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfRlpScrewHole",
     Name::Fixed,
     "rlp_screwhole",
     {RLP_REFS},
     {{u::lock_pin_screw_hole::kKnockOut, 0},
      {u::lock_pin_screw_hole::kTapDrill, 1},
      {u::lock_pin_screw_hole::kDepth, 2},
      {u::lock_pin_screw_hole::kDrillDepth, 3},
      {u::lock_pin_screw_hole::kThread, 4}},
     Context::AssemblyReference,
     After::Status,
     0},
    {"PlaceUdfRlpHoleRsp",
     Name::Fixed,
     "rlp_hole_rsp",
     {RLP_REFS},
     {{u::lock_pin_hole::kPin, 0}, {u::lock_pin_hole::kBore, 1}, {u::lock_pin_hole::kDepth, 2}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfRlpHole1Rsp",
     Name::Fixed,
     "rlp_hole1_rsp",
     {{L"locating point", 2, Ext::Yes}, {L"bottom_surface", 0, Ext::No}, {L"top_surface", 1, Ext::No}},
     {{u::lock_pin_tip_hole::kPin, 0},
      {u::lock_pin_tip_hole::kWay, 1},
      {u::lock_pin_tip_hole::kTip, 2},
      {u::lock_pin_tip_hole::kTipAngle, 3}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfPointGate",
     Name::Fixed,
     "point_gate",
     {{L"location_point", 1, Ext::Caller}, {L"bottom_surface", 0, Ext::No}},
     {{u::point_gate::kGate, 0}, {u::point_gate::kCone, 1}, {u::point_gate::kDepth, 2}, {u::point_gate::kLand, 3}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfSprueHole",
     Name::Fixed,
     "sprue_hole",
     {{L"location_point", 1, Ext::Yes}, {L"bottom_surface", 0, Ext::No}},
     {{u::sprue_hole::kDiameter, 0}, {u::sprue_hole::kCounterbore, 1}, {u::sprue_hole::kDepth, 2}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfLockPin",
     Name::Fixed,
     "lockpin",
     {LOCKPIN_REFS},
     {{u::lock_pin::kSink, 0}},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfRlpSetScrew",
     Name::Fixed,
     "rlp_setscrew",
     {LOCKPIN_REFS},
     {{u::lock_pin::kSink, 0}},
     Context::AssemblyReference,
     After::Status,
     0},
    {"PlaceUdfCutQuilt",
     Name::Fixed,
     "cut_quilt",
     {{L"cutquilt", 0, Ext::Yes}},
     {},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfTaperLock",
     Name::Interlock,
     "taperlock_",
     {{L"front", 1, Ext::No}, {L"side", 2, Ext::No}, {L"top", 0, Ext::No}},
     {{u::taper_lock::kInside, 0}, {u::taper_lock::kOffCentre, 1}},
     Context::AssemblyReference,
     After::Id,
     2},
    {"PlaceUdfQuiltCopy",
     Name::Fixed,
     "quilt_copy",
     {{L"quilt", 0, Ext::Yes}},
     {},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfDatumSymbol",
     Name::Caller,
     "",
     {{L"请选择镶件的底面", 0, Ext::No},
      {L"请选择长度方向的基准面", 1, Ext::No},
      {L"请选择基准角的另一面", 2, Ext::Caller}},
     {},
     Context::AssemblyReference,
     After::UngroupStatus,
     0},
    {"PlaceUdfSurfaceCopyMerge",
     Name::Fixed,
     "surface_copy_merge",
     {{L"surface_merge", 0, Ext::Yes}, {L"surface_original", 1, Ext::No}},
     {},
     Context::None,
     After::UngroupStatus,
     0},
    {"PlaceUdfSurfaceCopyMergeWithId",
     Name::Fixed,
     "surface_copy_merge",
     {{L"surface_merge", 0, Ext::Yes}, {L"surface_original", 1, Ext::No}},
     {},
     Context::None,
     After::IdThenUngroup,
     2},
    {"PlaceUdfReplace",
     Name::Fixed,
     "replace",
     {{L"replace_surface", 0, Ext::No}, {L"surface", 1, Ext::Caller}},
     {},
     Context::AssemblyReferenceUnlessPartMode,
     After::Status,
     0},
    {"PlaceUdfSpringAxisSur",
     Name::Fixed,
     "spring_axis_sur",
     {{L"locating_axis", 1, Ext::Yes}, {L"surface", 0, Ext::Yes}},
     {{u::spring::kSink, 0}},
     Context::Intersection,
     After::UngroupStatus,
     0},
    {"PlaceUdfSpringPnt",
     Name::Fixed,
     "spring_pnt",
     {{L"locating_point", 1, Ext::Yes}, {L"surface", 0, Ext::Yes}},
     {{u::spring::kSink, 0}},
     Context::Intersection,
     After::Status,
     0},
    {"PlaceUdfCsysCopy",
     Name::Fixed,
     "csys_copy",
     {{L"CSYS", 0, Ext::Yes}},
     {},
     Context::AssemblyReference,
     After::IdThenUngroup,
     2},
    {"PlaceUdfPocketDelCorner",
     Name::Fixed,
     "pocket_del_corner",
     {{L"bottom_surface", 0, Ext::No},
      {L"below_surface", 1, Ext::No},
      {L"right_surface", 2, Ext::No},
      {L"up_surface", 3, Ext::No},
      {L"left_surface", 4, Ext::No}},
     {{u::pocket_corner_relief::kSize, 0}, {u::pocket_corner_relief::kLugWidth, 1}},
     Context::None,
     After::UngroupStatus,
     0},
    {"PlaceUdfPocketRadius",
     Name::Fixed,
     "pocket_radius",
     {{L"pocket_edge1", 0, Ext::No},
      {L"pocket_edge2", 1, Ext::No},
      {L"pocket_edge3", 2, Ext::No},
      {L"pocket_edge4", 3, Ext::No}},
     {{u::pocket_corner_round::kRadius, 0}},
     Context::None,
     After::UngroupStatus,
     0},
    {"PlaceUdfEraseCorner",
     Name::Fixed,
     "erase_corner",
     {{L"bottom_surface", 0, Ext::No},
      {L"horizontal_surface", 1, Ext::No},
      {L"right_up_point", 2, Ext::No},
      {L"left_down_point", 3, Ext::No}},
     {{u::erase_corner::kRadius, 0}, {u::erase_corner::kClearance, 1}},
     Context::None,
     After::UngroupStatus,
     0},
};

#undef RLP_REFS
#undef EJP_REFS
#undef LOCKPIN_REFS

// What one call hands over besides its row.
struct Call {
  // The solid in which the group is created.
  ProSolid target = nullptr;
  // Points at the placer's own by-value parameter, so a Call must not outlive the placer that
  // built it.
  ProAsmcomppath* path = nullptr;       // the placer's component path, when it takes one
  std::vector<ProSelection> selections; // in the placer's parameter order
  // Borrowed and without a length: it must reach the highest value index in the row. Null is
  // accepted only for a row without dimensions.
  const double* values = nullptr;
  bool external = false;                // the caller's external flag
  // Makes Place withhold the assembly context in the AssemblyReferenceUnlessPartMode case; other
  // contexts ignore it.
  bool part_mode = false;
  const char* name = nullptr;           // the caller's template name
  // Borrowed: the intersections point into this array, and it is not freed here.
  ProAsmcomppath* paths = nullptr;      // a toolkit array of component paths
};

// Fills the parts that most placers share. The flags, the template name and the path array keep
// their defaults, and a placer that needs them sets them on the result before calling Place.
Call MakeCall(ProSolid target, ProAsmcomppath* path, std::vector<ProSelection> selections, const double* values) {
  Call call;
  call.target = target;
  call.path = path;
  call.selections = std::move(selections);
  call.values = values;
  return call;
}

// Gives the template name relative to the system UDF folder; PlaceUdfGroup puts the root folder
// and that folder in front.
std::string TemplateName(const PlacerRow& row, const Call& call) {
  switch (row.name_kind) {
    case Name::Fixed: return row.name;
    // A std::string must not be built from a null pointer, so a name that was not passed becomes
    // an empty one.
    case Name::Caller: return call.name ? call.name : "";
    case Name::Interlock: return std::string(row.name) + InterlockPlacement.Position.GetString();
  }
  return row.name;
}

// A placer's row and call as the one placement procedure takes them.
int Place(Placer which, const Call& call) {
  // The enumerator is used directly as the row number.
  const PlacerRow& row = kPlacers[which];
  // Stops before any host data is allocated, since the dimension loop below would read through the
  // null pointer.
  if (row.dims[0].symbol && !call.values) return PRO_TK_BAD_INPUTS;
  UdfPlacement placement;
  placement.target = call.target;
  placement.name = TemplateName(row, call);
  // Both limits are needed: PlaceUdfPocketDelCorner fills all five entries and so has no null
  // prompt to stop at.
  for (const RefSpec* ref = row.refs; ref < row.refs + 5 && ref->prompt; ++ref) {
    // The caller's flag counts only for references marked Ext::Caller; Yes and No are fixed by the
    // row whatever the caller passes.
    bool external = ref->ext == Ext::Yes || (ref->ext == Ext::Caller && call.external);
    // An index beyond the selections passed gives a null selection instead of a read past the end
    // of the vector.
    ProSelection selection = static_cast<size_t>(ref->selection) < call.selections.size()
                                 ? call.selections[static_cast<size_t>(ref->selection)]
                                 : nullptr;
    placement.references.push_back({ref->prompt, selection, external});
  }
  // PlaceUdfPlScrewHole uses all seven entries, so the bound is what ends its list. The value
  // index itself cannot be checked, as the array comes without a length.
  for (const DimSpec* dim = row.dims; dim < row.dims + 7 && dim->symbol; ++dim)
    placement.dimensions.push_back({dim->symbol, call.values[dim->value]});
  // Here the path names a part that the feature intersects, and the context stays unset; the two
  // uses of a path exclude each other within a row.
  if (row.context == Context::Intersection && call.path) placement.intersections.push_back(call.path);
  if (row.context == Context::PathIntersections) {
    int count = 0;
    // A null array skips the size query and leaves the count at 0, and a failed query resets it to
    // 0; either way the group is created without intersections.
    if (call.paths && ProArraySizeGet(call.paths, &count) != PRO_TK_NO_ERROR) count = 0;
    for (int i = 0; i < count; ++i) placement.intersections.push_back(&call.paths[i]);
  }
  // With this context the host reads external references relative to the assembly that the path
  // belongs to.
  if (row.context == Context::AssemblyReference ||
      (row.context == Context::AssemblyReferenceUnlessPartMode && !call.part_mode))
    placement.context = call.path;
  // Ungrouping and reading an id are independent choices: Status asks for neither, Id only for the
  // id, UngroupStatus only for the ungrouping, and IdThenUngroup for both.
  placement.ungroup = row.after == After::UngroupStatus || row.after == After::IdThenUngroup;
  // Position 0 tells PlaceUdfGroup to return the host's status instead of an id.
  placement.id_position = row.after == After::Id || row.after == After::IdThenUngroup ? row.id_position : 0;
  return PlaceUdfGroup(placement);
}

}  // namespace

// Creates one group and returns, depending on id_position, either the host's status (position 0)
// or the id of the feature at that position. Pro/TOOLKIT numbers its errors below zero, so a
// caller expecting an id can tell the two apart. An error in place of an id does not prove that
// nothing was created: the group may exist while its features could not be listed or were too few.
// Results of the setup calls are not examined; the status comes from the creation itself.
int PlaceUdfGroup(const UdfPlacement& placement) {
  ProUdfdata data = nullptr;
  ProUdfdataAlloc(&data);
  // A path that does not fit the host's path size is not handed over at all: the creation
  // then fails for want of a template rather than placing a cut-off name.
  std::string path = std::string(AddInRootFolder.GetString()) + kUdfFolder + placement.name;
  ProPath wide_path;
  if (ToWideBuffer(path, wide_path, PRO_PATH_SIZE)) ProUdfdataPathSet(data, wide_path);
  // The dimensions of the finished group are not displayed in the model.
  ProUdfdataDimdisplaySet(data, PRO_UDF_DIMDISPLAY_OFF);
  // Dimension values keep their numbers if the template and the target use different units; the
  // 0.0 is a scale factor that this mode does not use.
  ProUdfdataScaleSet(data, PRO_UDF_SCALE_SAME_DIMS, 0.0);
  // The group keeps its own copy of the template's data, so later changes to the template file do
  // not reach models already built.
  ProUdfdataDependencySet(data, PRO_UDF_INDEPENDENT);

  // The handles are collected because they must stay valid until ProUdfCreate has run and are
  // released one by one afterwards.
  std::vector<ProUdfreference> references;
  for (const UdfReferenceSpec& ref : placement.references) {
    ProUdfreference reference = nullptr;
    // The external flag tells the host that the selected item may lie in a model other than the
    // target.
    ProUdfreferenceAlloc(ref.prompt, ref.selection, ref.external ? PRO_B_TRUE : PRO_B_FALSE, &reference);
    ProUdfdataReferenceAdd(data, reference);
    references.push_back(reference);
  }
  std::vector<ProUdfvardim> vardims;
  for (const UdfDimensionSpec& dim : placement.dimensions) {
    ProUdfvardim vardim = nullptr;
    // The temporary wide string lives until the end of this statement, which covers the whole call
    // that reads it.
    ProUdfvardimAlloc(ToWide(dim.symbol).c_str(), dim.value, PRO_UDFVARTYPE_DIM, &vardim);
    ProUdfdataUdfvardimAdd(data, vardim);
    vardims.push_back(vardim);
  }
  // As many intersections as the caller has parts: no table of fixed size to overrun.
  std::vector<ProUdfintersection> intersections;
  // The paths are borrowed from the caller, either a placer's parameter or elements of its path
  // array, and must stay alive until the creation is done.
  for (ProAsmcomppath* part_path : placement.intersections) {
    ProUdfintersection intersection = nullptr;
    // The second argument is the depth of the path itself: a component two levels down, with two
    // ids, passes 2.
    ProUdfintersectionAlloc(part_path, part_path->table_num, PRO_B_FALSE, &intersection);
    ProUdfdataIntersectionAdd(data, intersection);
    intersections.push_back(intersection);
  }

  ProGroup group{};
  // No creation options are passed, hence the null array with its count of 0.
  ProError status = ProUdfCreate(placement.target, data, placement.context, nullptr, 0, &group);
  bool created = status == PRO_TK_NO_ERROR;

  int id = 0;
  // The id has to be read while the group still exists, because the group is what lists its
  // features; ungrouping therefore comes last. Position 2 in a group of three features reads
  // features[1].
  if (created && placement.id_position > 0) {
    ProFeature* features = nullptr;
    ProError collected = ProGroupFeaturesCollect(&group, &features);
    int count = 0;
    if (collected == PRO_TK_NO_ERROR) ProArraySizeGet(features, &count);
    // A failed listing puts the host's error in the place of the id, which the function then
    // returns.
    if (collected != PRO_TK_NO_ERROR) id = collected;
    else if (count >= placement.id_position) id = features[placement.id_position - 1].id;
    else id = PRO_TK_GENERAL_ERROR;  // a template with too few features: no id to report
    // The host allocated this array for the listing, so it is released here once the id has been
    // copied out.
    if (features) ProArrayFree(reinterpret_cast<ProArray*>(&features));
  }

  // Reached on success and on failure alike, since there is no early return between the
  // allocations and this point.
  for (ProUdfreference reference : references) ProUdfreferenceFree(reference);
  for (ProUdfvardim vardim : vardims) ProUdfvardimFree(vardim);
  for (ProUdfintersection intersection : intersections) ProUdfintersectionFree(intersection);
  ProUdfdataFree(data);

  // Dissolving the group leaves its features in the model, so an id read above remains usable. The
  // result of the ungrouping does not change what is returned.
  if (created && placement.ungroup) ProGroupUngroup(&group);

  // When the creation failed no id was read and id is still 0, so the status has to be returned
  // instead.
  if (placement.id_position > 0) return created ? id : status;
  return status;
}

// dims holds three values: installation height, fixed coordinate and row coordinate. Only the top
// may lie in another model. The path names the part to intersect, and the group stays.
ProError PlaceUdfWedgePocket(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front,
                             ProSelection side, const double dims[], const char* name) {
  Call call = MakeCall(target, &path, {top, front, side}, dims);
  call.name = name;
  return Place(kWedgePocket, call);
}

// dims holds diameter, chamfer and depth. The external flag applies to the location; the bottom
// always belongs to the target.
ProError PlaceUdfPlStrHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[], bool external) {
  Call call = MakeCall(target, &path, {bottom, location}, dims);
  call.external = external;
  return Place(kPlStrHole, call);
}

// Needs seven values in dims: diameter, chamfer, screw size, depth, shoulder, drill run and head
// diameter.
ProError PlaceUdfPlScrewHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                             const double dims[], bool external) {
  Call call = MakeCall(target, &path, {bottom, location}, dims);
  call.external = external;
  return Place(kPlScrewHole, call);
}

// The template has no variable dimensions, so null values pass the check in Place. The group is
// dissolved after creation.
ProError PlaceUdfPartingLock(ProSolid target, ProAsmcomppath path, ProSelection top_plane, ProSelection front_plane,
                             ProSelection location) {
  return Place(kPartingLock, MakeCall(target, &path, {top_plane, front_plane, location}, nullptr));
}

// dims runs opposite to the parameters: dims[0] is the distance from the side and dims[1] the
// distance from the front.
ProError PlaceUdfBalancePlatePocket(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front,
                                    ProSelection side, const double dims[], const char* name) {
  Call call = MakeCall(target, &path, {top, front, side}, dims);
  call.name = name;
  return Place(kBalancePlatePocket, call);
}

// Returns the id of the group's second feature, or a host error. All three references may lie
// outside the target.
int PlaceUdfPillar(ProSolid target, ProAsmcomppath path, ProSelection location, ProSelection top,
                   ProSelection bottom, double d0) {
  // This array lives on the stack, and the Call only points to it; that is enough because Place
  // finishes before the function returns.
  const double values[] = {d0};
  return Place(kPillar, MakeCall(target, &path, {location, top, bottom}, values));
}

// The surface must belong to the target, while the location may come from another model. Returns
// the second feature's id and keeps the group.
int PlaceUdfPillarHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d2) {
  const double values[] = {d2};
  return Place(kPillarHole, MakeCall(target, &path, {surface, location}, values));
}

// dims holds the slide and across values. The location point may lie in another model; the bottom
// and the locating plane may not.
ProError PlaceUdfAdjustPlatePocket(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection loc_plane,
                                   ProSelection loc_point, const double dims[], const char* name) {
  Call call = MakeCall(target, &path, {bottom, loc_plane, loc_point}, dims);
  call.name = name;
  return Place(kAdjustPlatePocket, call);
}

// dims[0] is measured from the front and dims[1] from the side. The path serves as an
// intersection, and the second feature's id is returned with the group left in place.
int PlaceUdfCenterRail(ProSolid target, ProAsmcomppath path, ProSelection front, ProSelection side,
                       ProSelection bottom, const double dims[]) {
  return Place(kCenterRail, MakeCall(target, &path, {front, side, bottom}, dims));
}

// d1 is the angle. The group is dissolved once its second feature's id is read, so that id is the
// caller's handle on the result. No component path is involved, even though the location may be
// external.
int PlaceUdfEjectorPin(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location, double d1) {
  const double values[] = {d1};
  return Place(kEjectorPin, MakeCall(target, nullptr, {bottom, orient, location}, values));
}

// paths is a toolkit array with one component path for each part to cut; three paths give three
// intersections. It stays the caller's to free.
int PlaceUdfAsmQuiltCut(ProSolid target, ProSelection quilt, ProAsmcomppath* paths) {
  Call call = MakeCall(target, nullptr, {quilt}, nullptr);
  call.paths = paths;
  return Place(kAsmQuiltCut, call);
}

// Same references, angle and result as PlaceUdfEjectorPin; only the template, ejp_shd, differs.
int PlaceUdfEjectorPinShoulder(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                               double d1) {
  const double values[] = {d1};
  return Place(kEjectorPinShoulder, MakeCall(target, nullptr, {bottom, orient, location}, values));
}

// The ejp_flat counterpart of PlaceUdfEjectorPin, sharing its references through EJP_REFS.
int PlaceUdfEjectorPinFlat(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                           double d1) {
  const double values[] = {d1};
  return Place(kEjectorPinFlat, MakeCall(target, nullptr, {bottom, orient, location}, values));
}

// Returns the id of the fourth feature, not the second as the other placers do, so a template with
// fewer than four yields PRO_TK_GENERAL_ERROR. Unlike the pins, the sleeve stays grouped.
int PlaceUdfEjectorSleeve(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                          ProSelection bottom1, double d2, double d3) {
  const double values[] = {d2, d3};
  return Place(kEjectorSleeve, MakeCall(target, nullptr, {bottom, orient, location, bottom1}, values));
}

// dims holds clearance, counterbore and depth. The external flag concerns the location only.
int PlaceUdfShdHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                    const double dims[], bool external) {
  Call call = MakeCall(target, &path, {surface, location}, dims);
  call.external = external;
  return Place(kShdHole, call);
}

// The plain clearance hole takes d2 as its single dimension; references and result follow
// PlaceUdfShdHole.
int PlaceUdfStrHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d2,
                    bool external) {
  const double values[] = {d2};
  Call call = MakeCall(target, &path, {surface, location}, values);
  call.external = external;
  return Place(kStrHole, call);
}

// dims holds clearance and countersink. The bottom is marked external whatever the flag says,
// which governs the location alone.
int PlaceUdfFlatScrewHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                          ProSelection bottom, const double dims[], bool external) {
  Call call = MakeCall(target, &path, {surface, location, bottom}, dims);
  call.external = external;
  return Place(kFlatScrewHole, call);
}

// dims needs four values: size, diameter, drill depth and thread depth. dims[1] also sets the
// thread diameter. The location is always marked external, so there is no flag to pass.
int PlaceUdfThreadHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                       const double dims[]) {
  return Place(kThreadHole, MakeCall(target, &path, {surface, location}, dims));
}

// The caller's name selects the screw template. Both references are marked external, and d0 is the
// sink.
int PlaceUdfScrewBody(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d0,
                      const char* name) {
  const double values[] = {d0};
  Call call = MakeCall(target, &path, {surface, location}, values);
  call.name = name;
  return Place(kScrewBody, call);
}

// Expects four values, of which dims[0] is used twice. With {10.0, 8.5, 5.0, 3.0}, the diameter
// and the thread diameter both become 10.0, the size 8.5, the drill run 5.0 and the thread run
// 3.0.
ProError PlaceUdfScrewHole(ProSolid target, ProAsmcomppath path, ProSelection axis, ProSelection start,
                           ProSelection end, const double dims[]) {
  return Place(kScrewHole, MakeCall(target, &path, {axis, start, end}, dims));
}

// dims holds pin, bore and depth. The group is dissolved, and the status of the creation is
// returned.
ProError PlaceUdfRlpHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                         ProSelection location, const double dims[]) {
  return Place(kRlpHole, MakeCall(target, &path, {bottom, top, location}, dims));
}

// Takes five values: knock-out, tap drill, depth, drill depth and thread. Unlike PlaceUdfRlpHole,
// it leaves the group in place.
ProError PlaceUdfRlpScrewHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                              ProSelection location, const double dims[]) {
  return Place(kRlpScrewHole, MakeCall(target, &path, {bottom, top, location}, dims));
}

// Takes the same arguments as PlaceUdfRlpHole and treats them alike, but uses the rlp_hole_rsp
// template.
ProError PlaceUdfRlpHoleRsp(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                            ProSelection location, const double dims[]) {
  return Place(kRlpHoleRsp, MakeCall(target, &path, {bottom, top, location}, dims));
}

// dims holds pin, way, tip and tip angle. This template's prompt is "locating point", so its row
// spells out the references instead of using RLP_REFS.
ProError PlaceUdfRlpHole1Rsp(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                             ProSelection location, const double dims[]) {
  return Place(kRlpHole1Rsp, MakeCall(target, &path, {bottom, top, location}, dims));
}

// dims holds gate, cone, depth and land, in that order; external concerns the location.
ProError PlaceUdfPointGate(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[], bool external) {
  Call call = MakeCall(target, &path, {bottom, location}, dims);
  call.external = external;
  return Place(kPointGate, call);
}

// dims holds diameter, counterbore and depth. The location is always marked external.
ProError PlaceUdfSprueHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[]) {
  return Place(kSprueHole, MakeCall(target, &path, {bottom, location}, dims));
}

// The front must belong to the target; the bottom and the location may come from elsewhere. d0 is
// the sink.
ProError PlaceUdfLockPin(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection front,
                         ProSelection location, double d0) {
  const double values[] = {d0};
  return Place(kLockPin, MakeCall(target, &path, {bottom, front, location}, values));
}

// Shares references and the sink symbol with PlaceUdfLockPin, but its group is kept.
ProError PlaceUdfRlpSetScrew(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection front,
                             ProSelection location, double d0) {
  const double values[] = {d0};
  return Place(kRlpSetScrew, MakeCall(target, &path, {bottom, front, location}, values));
}

// The quilt is the one reference and is marked external, so it may belong to another model than
// the target being cut.
ProError PlaceUdfCutQuilt(ProSolid target, ProAsmcomppath path, ProSelection quilt) {
  return Place(kCutQuilt, MakeCall(target, &path, {quilt}, nullptr));
}

// d4 is the inside value and d5 the off-centre value. The template depends on
// InterlockPlacement.Position, which is not a parameter, so a stale letter would select another
// template.
int PlaceUdfTaperLock(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front, ProSelection side,
                      double d4, double d5) {
  const double values[] = {d4, d5};
  return Place(kTaperLock, MakeCall(target, &path, {top, front, side}, values));
}

// Same call shape as PlaceUdfCutQuilt with the quilt_copy template; the copy remains in the target
// after the ungrouping.
ProError PlaceUdfQuiltCopy(ProSolid target, ProAsmcomppath path, ProSelection quilt) {
  return Place(kQuiltCopy, MakeCall(target, &path, {quilt}, nullptr));
}

// The external flag affects the third reference only. The prompts are Chinese texts stored in the
// table, so they must match the templates that callers name here.
ProError PlaceUdfDatumSymbol(ProSolid target, ProAsmcomppath path, const char* name, ProSelection bottom,
                             ProSelection length, ProSelection other, bool external) {
  Call call = MakeCall(target, &path, {bottom, length, other}, nullptr);
  call.name = name;
  call.external = external;
  return Place(kDatumSymbol, call);
}

// Returns just the status; a caller that needs the new feature uses
// PlaceUdfSurfaceCopyMergeWithId, which places the same template.
ProError PlaceUdfSurfaceCopyMerge(ProSolid target, ProSelection merge, ProSelection base) {
  return Place(kSurfaceCopyMerge, MakeCall(target, nullptr, {merge, base}, nullptr));
}

// Reads the second feature's id before the group is dissolved.
int PlaceUdfSurfaceCopyMergeWithId(ProSolid target, ProSelection merge, ProSelection base) {
  return Place(kSurfaceCopyMergeWithId, MakeCall(target, nullptr, {merge, base}, nullptr));
}

ProError PlaceUdfReplace(ProSolid target, ProAsmcomppath path, ProSelection replaced, ProSelection surface,
                         bool other_model, bool part_mode) {
  Call call = MakeCall(target, &path, {replaced, surface}, nullptr);
  // Part mode overrides other_model: with both true the surface is marked as internal, and Place
  // also withholds the assembly context. With other_model alone, the surface is external and the
  // path is the context.
  call.external = other_model && !part_mode;
  call.part_mode = part_mode;
  return Place(kReplace, call);
}

// The path is handed over as an intersection, not as a context. d0 is the sink, and the group is
// dissolved.
ProError PlaceUdfSpringAxisSur(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection axis,
                               double d0) {
  const double values[] = {d0};
  return Place(kSpringAxisSur, MakeCall(target, &path, {surface, axis}, values));
}

// Located by a point instead of an axis, and the group stays, unlike with PlaceUdfSpringAxisSur.
ProError PlaceUdfSpringPnt(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection point, double d0) {
  const double values[] = {d0};
  return Place(kSpringPnt, MakeCall(target, &path, {surface, point}, values));
}

// Returns the id of the second feature, read before the group is dissolved, so the caller can
// reach the copy.
int PlaceUdfCsysCopy(ProSolid target, ProAsmcomppath path, ProSelection csys) {
  return Place(kCsysCopy, MakeCall(target, &path, {csys}, nullptr));
}

// The five selections fill the row's reference list completely. d5 is the size and d6 the lug
// width.
ProError PlaceUdfPocketDelCorner(ProSolid target, ProSelection bottom, ProSelection below, ProSelection right,
                                 ProSelection up, ProSelection left, double d5, double d6) {
  const double values[] = {d5, d6};
  return Place(kPocketDelCorner, MakeCall(target, nullptr, {bottom, below, right, up, left}, values));
}

// One radius, d4, serves all four edges, which must belong to the target.
ProError PlaceUdfPocketRadius(ProSolid target, ProSelection edge1, ProSelection edge2, ProSelection edge3,
                              ProSelection edge4, double d4) {
  const double values[] = {d4};
  return Place(kPocketRadius, MakeCall(target, nullptr, {edge1, edge2, edge3, edge4}, values));
}

// d2 is the radius and d3 the clearance. No reference may be external, the two corner points
// included.
ProError PlaceUdfEraseCorner(ProSolid target, ProSelection bottom, ProSelection horizontal, ProSelection right_up,
                             ProSelection left_down, double d2, double d3) {
  const double values[] = {d2, d3};
  return Place(kEraseCorner, MakeCall(target, nullptr, {bottom, horizontal, right_up, left_down}, values));
}
