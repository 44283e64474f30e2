// What the four slider accessory placers do on OK, each from one order that its dialog
// fills (the placement reads no control): prepare the screw, the plate (or rail) part and
// its assembly in the host's memory, then place at every row of the point list:
//   - wear plates: one wear plate assembly (its plate part and assembly numbered, the screw
//     one model for all) assembled by datums in the slider assembly at every row, its cut
//     quilt merged into the slider's each time;
//   - adjustment plates: one pocket (UDF "sap_v" or "sap_h") per row in the slider assembly,
//     which brings the plate assembly (the plate and its screws) and cuts the plate's pocket
//     and its screws' holes into the part of the first face picked;
//   - center rails: one UDF "center_rail" per row, which brings the rail assembly, its cut
//     quilt merged into the slider's;
//   - balance plates: one UDF "balanceplt_h" or "balanceplt_v" per row in the core
//     assembly, which brings the plate assembly and cuts the B plate (component 46/64).
// Nothing is saved.
//
// The models are prepared as every placement at points prepares its parts
// (placement/point_placement.h, PreparedPart): a model the host can retrieve under its project
// name is reused unchanged (even of another size: its name says what it is), otherwise its
// template is taken and sized. The templates and UDFs refer to their members by generic names
// ("screw", "sap", "balance_plate" ...), so a reused model carries the generic name while the
// placement works, and every model prepared gets its project name on every way out, so that
// no later run takes a project model (or a template copy sized for something else) for a
// template.
//
// Each placement first checks what it can without changing anything (every name it will
// give fits the host); such a refusal, said with a message box, is `refused`. A placement
// that stops later says why in the message area (a missing template: "没找到相关的3D文件"),
// and its models still get their project names.
#pragma once

#include <utility>
#include <vector>

#include "mfc/mfc.h"
#include "slider/accessory_points.h"
#include "slider/accessory_screw.h"
#include "toolkit/toolkit.h"

// The corner styles of the plates and rails.
extern const char* const kSharpCorner;   // "尖角"
extern const char* const kRadiusCorner;  // "R位"
extern const char* const kLugCorner;     // "凸耳"
// The mounting directions.
extern const char* const kLengthwise;    // "纵向"
extern const char* const kCrosswise;     // "横向"
// The message-area text, followed by its name or path, of a datum or component the
// assembly lacks.
extern const char* const kMissingReferenceMessage;
// The message boxes, followed by the name concerned, of a name the host cannot take and of
// a rename the host refused.
extern const char* const kAccessoryNameMessage;
extern const char* const kAccessoryRenameFailedMessage;

// How a placement ended.
struct PlacementResult {
  bool refused = false;   // nothing was changed (said why)
  bool stopped = false;   // a step could not be done (said why); what came before stays
  bool keep_open = false; // the dialog stays open: a refusal, or a stop its placer keeps open for
  int placed = 0;         // rows placed (components assembled, UDFs placed)
  int merged = 0;         // cut quilts merged into the slider's
};

// The templates, below the add-in's root folder.
CString ScrewTemplate(AccessoryScrewKind kind);         // "component_model\screw\screw.prt" / "flat_screw.prt"
const char* ScrewGenericName(AccessoryScrewKind kind);  // "screw" / "flat_screw"
// The wear plate assembly: cap screws "component_model\slider_type_A\wear_plate.asm", flat
// screws "component_model\slider\sap\wear_plate.asm"; the adjustment plate's part and
// assembly the other way round: cap screws in "component_model\slider\sap\", flat screws in
// "component_model\slider_type_A\".
CString WearPlateAssemblyTemplate(AccessoryScrewKind kind);
CString AdjustmentPlateTemplate(AccessoryScrewKind kind, bool assembly);

// ---------------------------------------------------------------------------------------
// Wear plates.

struct WearPlateOrder {
  CString prefix;        // the project's part prefix (may be empty)
  CString plate_name;    // field 1 of line 22 of the model-name configuration file
  CString slider_index;  // SL_INDEX of the slider assembly
  CString width, length, thickness, r1, r2, direction;
  CString corners[4];
  CString line4, line5, line6;
  AccessoryScrew screw;
  std::vector<PointCells> rows;  // "X坐标值" (-x), "Y坐标值" (y)
};
// The screw's project name: prefix + "_SCREW_M" + d + "X" + L (flat: "_F_M").
CString WearPlateScrewName(const WearPlateOrder& order);
// The plate part's and the plate assembly's names with the number nn:
// prefix + "_" + stem + "_" + index + "_" + nn and prefix + "_Wearplt_" + index + "_" + nn.
std::pair<CString, CString> WearPlateNames(const WearPlateOrder& order, const CString& number);
// The plate part's dimensions by symbol.
std::vector<std::pair<const char*, double>> WearPlateRows(const WearPlateOrder& order);
PlacementResult PlaceWearPlates(ProMdl slider, const WearPlateOrder& order);

// ---------------------------------------------------------------------------------------
// Adjustment plates.

struct AdjustmentPlateOrder {
  CString prefix;
  CString plate_name;  // field 1 of line 23 of the model-name configuration file
  CString width, length, thickness, corner_style, corner_r, direction, plate_on_slider;
  CString line4, line5, line6;
  AccessoryScrew screw;
  std::vector<PointCells> rows;  // "横向坐标", "纵向坐标"
  // The UDFs' references, and the component path of the first face picked (the latest picking
  // pass's), the part every pocket goes into.
  ProSelection bottom = nullptr;     // ADTMSAP of the slider assembly
  ProSelection loc_plane = nullptr;  // ADTM4
  ProSelection loc_point = nullptr;  // pnt2 of the slider body, in the path {48}
  ProAsmcomppath picked_path{};
};
// The screw, plate and assembly names: prefix + "_SCREW_M"/"_F_M" + d + "X" + L;
// prefix + "_" + stem + W + "x" + L and prefix + "_SAP" + W + "x" + L, each with "c" for a
// corner style other than "尖角".
struct AdjustmentPlateNames {
  CString screw, plate, assembly;
};
AdjustmentPlateNames AdjustmentPlateNamesOf(const AdjustmentPlateOrder& order);
std::vector<std::pair<const char*, double>> AdjustmentPlateRows(const AdjustmentPlateOrder& order);
PlacementResult PlaceAdjustmentPlates(ProMdl slider, const AdjustmentPlateOrder& order);

// ---------------------------------------------------------------------------------------
// Center rails.

struct CenterRailOrder {
  CString prefix;
  CString rail_name;  // field 1 of line 21 of the model-name configuration file
  CString front_corner, back_corner;
  std::vector<CString> spec;  // lines 1 to 14 of the spec file
  AccessoryScrew screw;       // its diameter and length: lines 7 and 8
  std::vector<PointCells> rows;  // "横向坐标" (y), "纵向坐标" (-x)
  ProSelection front = nullptr;   // ADTM2 of the slider assembly
  ProSelection side = nullptr;    // SIDE of the slider assembly
  ProSelection bottom = nullptr;  // BOTTOM of the slider body, in the path {48}
  ProAsmcomppath body_path{};
};
// The corner code of the names: front "尖角" / "凸耳" / "R位" (rows) with back "凸耳",
// "R位", "尖角" (columns): A B C, D E F, G H I; "" for a text of none of the three.
CString CornerCodeLetter(const CString& front, const CString& back);
// prefix + "_" + stem + W + "x" + L + code (rail part and assembly) and prefix + "_Screw_M" +
// d + "x" + L.
std::pair<CString, CString> CenterRailNames(const CenterRailOrder& order);
// The rail part's dimensions by position.
std::vector<std::pair<int, double>> CenterRailRows(const CenterRailOrder& order);
PlacementResult PlaceCenterRails(ProMdl slider, const CenterRailOrder& order);

// ---------------------------------------------------------------------------------------
// Balance plates.

struct BalancePlateOrder {
  CString prefix;
  CString plate_name;  // field 1 of line 25 of the model-name configuration file
  CString spec_name;
  bool horizontal = false;
  std::vector<CString> spec;  // lines 1 to 7 of the spec file
  AccessoryScrew screw;       // its diameter and length: lines 8 and 9
  std::vector<PointCells> rows;  // "X坐标值", "Y坐标值"
};
// prefix + "_" + stem + spec (plate part and assembly) and prefix + "_screw_m" + d + "x" + L.
std::pair<CString, CString> BalancePlateNames(const BalancePlateOrder& order);
std::vector<std::pair<int, double>> BalancePlateRows(const BalancePlateOrder& order);
PlacementResult PlaceBalancePlates(ProMdl core, const BalancePlateOrder& order);
