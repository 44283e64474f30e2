// One waterline of the waterline dialog's Apply: the values checked, the references of the
// placement mode and the part's end face asked of the designer, the waterline's UDF placed in
// the part that owns the end face, and, unless only the hole is wanted, its fitting (nipple,
// plug or O-ring) found by its project name or copied from the fitting library, an O-ring
// sized on its first copy, named with the part prefix and assembled on the point the UDF
// left on the end face, in the mold's screw and fitting host (component 44 of a cavity, 49
// of a core or top assembly, else the assembly itself).
#pragma once

#include <vector>

#include "cooling/cooling_catalogue.h"
#include "cooling/waterline_placers.h"
#include "toolkit/toolkit.h"

// The placement modes of the dialog, in the order of its mode buttons.
enum class WaterlineMode { Curve = 0, EndPoint = 1, Point = 2, Axis = 3, ReferenceFace = 4 };

// Everything one Apply needs of the dialog, the texts as the dialog holds them.
struct WaterlineRequest {
  CoolingKind kind = CoolingKind::Nipple;
  WaterlineMode mode = WaterlineMode::Curve;
  bool counterbore = false;  // the box "沉头孔" (for the O-ring: "仅打O型圈槽", groove only)
  bool step = false;         // the box "台阶孔"
  bool with_fitting = false; // neither hole only nor a model that was no assembly
  bool cavity = false, core = false, top_assembly = false;
  CString supplier, standard, diameter;  // supplier; standard and diameter as the trees show them
  CString fitting_model, name_infix;
  CString hole_dia, extend_len, water_len, bottom_dia, bottom_depth, counterbore_depth, counterbore_dia;
  CString step_dia, step_depth, end_angle, edge_dist, offset;
  CString groove_outer_dia, groove_inner_dia, groove_depth, spec_line6, spec_line3;

  bool GrooveOnly() const { return kind == CoolingKind::ORing && counterbore; }
};

// The family of the kind and options (the variant comes from the mode and the picks).
WaterlineFamily WaterlineFamilyOf(const WaterlineRequest& request);
// The message of the first value check that fails ("输入的台阶孔径不正确" ...); "" when they hold.
CString CheckWaterlineValues(const WaterlineRequest& request);
// The values the placer reads, in array order; in the reference face mode a and b follow.
// The groove only takes the groove's outer diameter, depth and inner diameter, and with a
// reference face a and b after them.
std::vector<double> WaterlineValues(const WaterlineRequest& request);

struct WaterlineOutcome {
  bool picked = false;       // every reference was picked and accepted
  int feature_id = 0;        // what the placer reported (below 0: the host refused the UDF)
  bool fitting = false;      // a fitting was assembled
  CString fitting_name;
};

// Asks for the references, places the waterline and its fitting. The external flags of the
// two references are reported through `external_first` and `external_second` as the dialog
// keeps them while the click runs.
WaterlineOutcome PlaceWaterline(const WaterlineRequest& request, bool* external_first, bool* external_second);
