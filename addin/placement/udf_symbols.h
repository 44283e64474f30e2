// The variable dimension symbols of the system UDF library's templates ("udf\udf_for_system\")
// that the UDF placers hand over, by template, with what each is and where the placer's caller
// takes its value from. A family of templates the caller names (the wedge pockets, the screw
// bodies, the taper locks ...) is one table, held to each template. The waterlines' are the
// cooling subsystem's (cooling/waterline_symbols.h).
#pragma once

#include "common/template_symbol.h"

namespace udf_templates {

// The wedge pockets (wedge_cv_x ... wedge_wcr_y): the wedge stands d0 in from the mounting
// face, d1 and d2 from the mold's centre planes.
namespace wedge_pocket {
inline constexpr char kFile[] = "udf\\udf_for_system\\wedge_cv_x.udf";
inline constexpr TemplateSymbol kInstallationHeight{"d0", "installation height", "the caller's value 1"};
inline constexpr TemplateSymbol kFixedCoordinate{"d1", "fixed coordinate", "the caller's value 2"};
inline constexpr TemplateSymbol kRowCoordinate{"d2", "row coordinate", "the caller's value 3"};
inline constexpr auto kAll = AllSymbols(kInstallationHeight, kFixedCoordinate, kRowCoordinate);
}  // namespace wedge_pocket

// The parting lock's hole in the cavity plate.
namespace parting_lock_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\pl_str_hole.udf";
inline constexpr TemplateSymbol kDiameter{"d5", "lock diameter", "the lock's diameter"};
inline constexpr TemplateSymbol kChamfer{"d6", "entry chamfer", "line 3 of the lock's data"};
inline constexpr TemplateSymbol kDepth{"d7", "depth", "line 10 of the lock's data"};
inline constexpr auto kAll = AllSymbols(kDiameter, kChamfer, kDepth);
}  // namespace parting_lock_hole

// The parting lock's tapped hole in the core plate.
namespace parting_lock_screw_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\pl_screw_hole.udf";
inline constexpr TemplateSymbol kDiameter{"d5", "lock hole diameter", "the lock's diameter"};
inline constexpr TemplateSymbol kChamfer{"d6", "entry chamfer", "3.5"};
inline constexpr TemplateSymbol kScrewSize{"d7", "screw size", "line 6 of the lock's data"};
inline constexpr TemplateSymbol kDepth{"d8", "depth before the thread", "19"};
inline constexpr TemplateSymbol kShoulder{"d9", "shoulder", "(line 1 - line 6) / 2 of the lock's data"};
inline constexpr TemplateSymbol kDrillRun{"d11", "drill run", "17"};
inline constexpr TemplateSymbol kHeadDiameter{"d12", "head diameter", "line 1 of the lock's data"};
inline constexpr auto kAll = AllSymbols(kDiameter, kChamfer, kScrewSize, kDepth, kShoulder, kDrillRun, kHeadDiameter);
}  // namespace parting_lock_screw_hole

// The balance plates' pockets (balanceplt_h, balanceplt_v).
namespace balance_plate_pocket {
inline constexpr char kFile[] = "udf\\udf_for_system\\balanceplt_h.udf";
inline constexpr TemplateSymbol kFromSide{"d0", "from side", "the point's x"};
inline constexpr TemplateSymbol kFromFront{"d1", "from front", "the point's y"};
inline constexpr auto kAll = AllSymbols(kFromSide, kFromFront);
}  // namespace balance_plate_pocket

// The support pillar and its screw.
namespace pillar {
inline constexpr char kFile[] = "udf\\udf_for_system\\pillar.udf";
inline constexpr TemplateSymbol kScrewSink{"d0", "screw sink", "the screw's sink below the bottom face"};
inline constexpr auto kAll = AllSymbols(kScrewSink);
}  // namespace pillar

// The support pillar's clearance hole.
namespace pillar_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\pillar_hole.udf";
inline constexpr TemplateSymbol kDiameter{"d2", "diameter", "the hole's diameter"};
inline constexpr auto kAll = AllSymbols(kDiameter);
}  // namespace pillar_hole

// The adjustment plates' pockets (sap_h, sap_v).
namespace adjustment_plate_pocket {
inline constexpr char kFile[] = "udf\\udf_for_system\\sap_h.udf";
inline constexpr TemplateSymbol kSlide{"d0", "slide", "the slide down the incline"};
inline constexpr TemplateSymbol kAcross{"d1", "across", "the offset across"};
inline constexpr auto kAll = AllSymbols(kSlide, kAcross);
}  // namespace adjustment_plate_pocket

// The centre rail and its pocket.
namespace centre_rail {
inline constexpr char kFile[] = "udf\\udf_for_system\\center_rail.udf";
inline constexpr TemplateSymbol kFromFront{"d0", "from front", "minus the rail's back end"};
inline constexpr TemplateSymbol kFromSide{"d1", "from side", "the offset from the side"};
inline constexpr auto kAll = AllSymbols(kFromFront, kFromSide);
}  // namespace centre_rail

// The ejector pins' groups (ejp, ejp_shd, ejp_flat).
namespace ejector_pin {
inline constexpr char kFile[] = "udf\\udf_for_system\\ejp.udf";
inline constexpr TemplateSymbol kAngle{"d1", "angle", "the pin's angle"};
inline constexpr auto kAll = AllSymbols(kAngle);
}  // namespace ejector_pin

// The ejector sleeve's group.
namespace ejector_sleeve {
inline constexpr char kFile[] = "udf\\udf_for_system\\ejsleeve.udf";
inline constexpr TemplateSymbol kT1{"d2", "T1", "T1"};
inline constexpr TemplateSymbol kB{"d3", "b", "the dialog's b"};
inline constexpr auto kAll = AllSymbols(kT1, kB);
}  // namespace ejector_sleeve

// A counterbored screw hole.
namespace counterbored_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\shd_hole.udf";
inline constexpr TemplateSymbol kClearance{"d2", "clearance hole", "line 7 of the screw data"};
inline constexpr TemplateSymbol kCounterbore{"d3", "counterbore", "line 8 of the screw data"};
inline constexpr TemplateSymbol kDepth{"d4", "counterbore depth", "line 9 of the screw data + the sink (+ the washer)"};
inline constexpr auto kAll = AllSymbols(kClearance, kCounterbore, kDepth);
}  // namespace counterbored_hole

// A clearance hole.
namespace clearance_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\str_hole.udf";
inline constexpr TemplateSymbol kClearance{"d2", "clearance hole", "line 7 of the screw data"};
inline constexpr auto kAll = AllSymbols(kClearance);
}  // namespace clearance_hole

// A countersunk screw hole.
namespace countersunk_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\flatscrew_hole.udf";
inline constexpr TemplateSymbol kClearance{"d2", "clearance hole", "line 7 of the screw data"};
inline constexpr TemplateSymbol kCountersink{"d3", "countersink", "line 8 of the screw data + the sink"};
inline constexpr auto kAll = AllSymbols(kClearance, kCountersink);
}  // namespace countersunk_hole

// A screw's threaded hole.
namespace threaded_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\thread_hole.udf";
inline constexpr TemplateSymbol kSize{"d2", "nominal size", "line 3 of the screw data"};
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the screw's diameter"};
inline constexpr TemplateSymbol kDrillDepth{"d4", "drill depth",
                                            "lines 11 and 10 of the screw data + the engaged length"};
inline constexpr TemplateSymbol kThreadDepth{"d6", "thread depth", "line 10 of the screw data + the engaged length"};
inline constexpr TemplateSymbol kThreadDiameter{"d7", "thread diameter", "the screw's diameter"};
inline constexpr auto kAll = AllSymbols(kSize, kDiameter, kDrillDepth, kThreadDepth, kThreadDiameter);
}  // namespace threaded_hole

// The screw bodies (screw, screw_f, screw_washer, screw_f_washer, flat_screw).
namespace screw_body {
inline constexpr char kFile[] = "udf\\udf_for_system\\screw.udf";
inline constexpr TemplateSymbol kSink{"d0", "sink", "the depth, or the washer's thickness"};
inline constexpr auto kAll = AllSymbols(kSink);
}  // namespace screw_body

// The tapped hole of a screw that stands in the part.
namespace screw_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\screw_hole.udf";
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the screw's diameter"};
inline constexpr TemplateSymbol kSize{"d4", "nominal size", "the screw data's nominal size"};
inline constexpr TemplateSymbol kDrillRun{"d5", "drill run", "past the screw's end"};
inline constexpr TemplateSymbol kThreadRun{"d7", "thread run", "past the screw's end"};
inline constexpr TemplateSymbol kThreadDiameter{"d8", "thread diameter", "the screw's diameter"};
inline constexpr auto kAll = AllSymbols(kDiameter, kSize, kDrillRun, kThreadRun, kThreadDiameter);
}  // namespace screw_hole

// The runner lock pin's hole in the top clamp plate (rlp_hole) and in the runner stripper
// plate (rlp_hole_rsp).
namespace lock_pin_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\rlp_hole.udf";
inline constexpr TemplateSymbol kPin{"d3", "pin", "the pin's diameter"};
inline constexpr TemplateSymbol kBore{"d4", "bore", "the bore's diameter"};
inline constexpr TemplateSymbol kDepth{"d5", "depth", "the bore's depth"};
inline constexpr auto kAll = AllSymbols(kPin, kBore, kDepth);
}  // namespace lock_pin_hole

// The runner lock pin's set-screw bore in the top clamp plate.
namespace lock_pin_screw_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\rlp_screwhole.udf";
inline constexpr TemplateSymbol kKnockOut{"d3", "knock-out hole", "the knock-out hole's diameter"};
inline constexpr TemplateSymbol kTapDrill{"d4", "tap drill", "the set screw's tap drill"};
inline constexpr TemplateSymbol kDepth{"d5", "depth", "the bore's depth"};
inline constexpr TemplateSymbol kDrillDepth{"d7", "drill depth", "the bore's drill depth"};
inline constexpr TemplateSymbol kThread{"d8", "thread", "the set screw's nominal diameter"};
inline constexpr auto kAll = AllSymbols(kKnockOut, kTapDrill, kDepth, kDrillDepth, kThread);
}  // namespace lock_pin_screw_hole

// The runner lock pin's way through the runner stripper plate, with its tip.
namespace lock_pin_tip_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\rlp_hole1_rsp.udf";
inline constexpr TemplateSymbol kPin{"d3", "pin", "the pin's diameter"};
inline constexpr TemplateSymbol kWay{"d4", "way", "the way's diameter"};
inline constexpr TemplateSymbol kTip{"d5", "tip", "the tip's length"};
inline constexpr TemplateSymbol kTipAngle{"d6", "tip angle", "the tip's angle"};
inline constexpr auto kAll = AllSymbols(kPin, kWay, kTip, kTipAngle);
}  // namespace lock_pin_tip_hole

// The point gate.
namespace point_gate {
inline constexpr char kFile[] = "udf\\udf_for_system\\point_gate.udf";
inline constexpr TemplateSymbol kGate{"d3", "gate", "the gate's diameter"};
inline constexpr TemplateSymbol kCone{"d4", "cone", "the cone's diameter"};
inline constexpr TemplateSymbol kDepth{"d5", "depth", "the gate's depth"};
inline constexpr TemplateSymbol kLand{"d6", "land", "the land's length"};
inline constexpr auto kAll = AllSymbols(kGate, kCone, kDepth, kLand);
}  // namespace point_gate

// The sprue's hole.
namespace sprue_hole {
inline constexpr char kFile[] = "udf\\udf_for_system\\sprue_hole.udf";
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the hole's diameter"};
inline constexpr TemplateSymbol kCounterbore{"d4", "counterbore", "the counterbore's diameter"};
inline constexpr TemplateSymbol kDepth{"d5", "depth", "the hole's depth"};
inline constexpr auto kAll = AllSymbols(kDiameter, kCounterbore, kDepth);
}  // namespace sprue_hole

// The runner lock pin's groups (lockpin, rlp_setscrew).
namespace lock_pin {
inline constexpr char kFile[] = "udf\\udf_for_system\\lockpin.udf";
inline constexpr TemplateSymbol kSink{"d0", "sink", "the pin's depth below the top face"};
inline constexpr auto kAll = AllSymbols(kSink);
}  // namespace lock_pin

// The taper locks (taperlock_a to taperlock_d).
namespace taper_lock {
inline constexpr char kFile[] = "udf\\udf_for_system\\taperlock_a.udf";
inline constexpr TemplateSymbol kInside{"d4", "inside the edge", "the distance inside the mold's edge"};
inline constexpr TemplateSymbol kOffCentre{"d5", "off the centre", "the distance off the centre plane"};
inline constexpr auto kAll = AllSymbols(kInside, kOffCentre);
}  // namespace taper_lock

// The die springs' groups (spring_axis_sur, spring_pnt).
namespace spring {
inline constexpr char kFile[] = "udf\\udf_for_system\\spring_axis_sur.udf";
inline constexpr TemplateSymbol kSink{"d0", "sink", "the spring's sink below the face"};
inline constexpr auto kAll = AllSymbols(kSink);
}  // namespace spring

// The pocket corners' relief.
namespace pocket_corner_relief {
inline constexpr char kFile[] = "udf\\udf_for_system\\pocket_del_corner.udf";
inline constexpr TemplateSymbol kSize{"d5", "size", "the corner's size"};
inline constexpr TemplateSymbol kLugWidth{"d6", "lug width", "the lug's width"};
inline constexpr auto kAll = AllSymbols(kSize, kLugWidth);
}  // namespace pocket_corner_relief

// The pocket corners' round.
namespace pocket_corner_round {
inline constexpr char kFile[] = "udf\\udf_for_system\\pocket_radius.udf";
inline constexpr TemplateSymbol kRadius{"d4", "radius", "the round's radius"};
inline constexpr auto kAll = AllSymbols(kRadius);
}  // namespace pocket_corner_round

// The erased corner of an insert.
namespace erase_corner {
inline constexpr char kFile[] = "udf\\udf_for_system\\erase_corner.udf";
inline constexpr TemplateSymbol kRadius{"d2", "radius", "the corner's radius"};
inline constexpr TemplateSymbol kClearance{"d3", "clearance", "the clearance"};
inline constexpr auto kAll = AllSymbols(kRadius, kClearance);
}  // namespace erase_corner

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(wedge_pocket::kFile, wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_cv_y.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_cr_x.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_cr_y.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_wcv_x.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_wcv_y.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_wcr_x.udf", wedge_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\wedge_wcr_y.udf", wedge_pocket::kAll),
    TemplateTable(parting_lock_hole::kFile, parting_lock_hole::kAll),
    TemplateTable(parting_lock_screw_hole::kFile, parting_lock_screw_hole::kAll),
    TemplateTable(balance_plate_pocket::kFile, balance_plate_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\balanceplt_v.udf", balance_plate_pocket::kAll),
    TemplateTable(pillar::kFile, pillar::kAll),
    TemplateTable(pillar_hole::kFile, pillar_hole::kAll),
    TemplateTable(adjustment_plate_pocket::kFile, adjustment_plate_pocket::kAll),
    TemplateTable("udf\\udf_for_system\\sap_v.udf", adjustment_plate_pocket::kAll),
    TemplateTable(centre_rail::kFile, centre_rail::kAll),
    TemplateTable(ejector_pin::kFile, ejector_pin::kAll),
    TemplateTable("udf\\udf_for_system\\ejp_shd.udf", ejector_pin::kAll),
    TemplateTable("udf\\udf_for_system\\ejp_flat.udf", ejector_pin::kAll),
    TemplateTable(ejector_sleeve::kFile, ejector_sleeve::kAll),
    TemplateTable(counterbored_hole::kFile, counterbored_hole::kAll),
    TemplateTable(clearance_hole::kFile, clearance_hole::kAll),
    TemplateTable(countersunk_hole::kFile, countersunk_hole::kAll),
    TemplateTable(threaded_hole::kFile, threaded_hole::kAll),
    TemplateTable(screw_body::kFile, screw_body::kAll),
    TemplateTable("udf\\udf_for_system\\screw_f.udf", screw_body::kAll),
    TemplateTable("udf\\udf_for_system\\screw_washer.udf", screw_body::kAll),
    TemplateTable("udf\\udf_for_system\\screw_f_washer.udf", screw_body::kAll),
    TemplateTable("udf\\udf_for_system\\flat_screw.udf", screw_body::kAll),
    TemplateTable(screw_hole::kFile, screw_hole::kAll),
    TemplateTable(lock_pin_hole::kFile, lock_pin_hole::kAll),
    TemplateTable("udf\\udf_for_system\\rlp_hole_rsp.udf", lock_pin_hole::kAll),
    TemplateTable(lock_pin_screw_hole::kFile, lock_pin_screw_hole::kAll),
    TemplateTable(lock_pin_tip_hole::kFile, lock_pin_tip_hole::kAll),
    TemplateTable(point_gate::kFile, point_gate::kAll),
    TemplateTable(sprue_hole::kFile, sprue_hole::kAll),
    TemplateTable(lock_pin::kFile, lock_pin::kAll),
    TemplateTable("udf\\udf_for_system\\rlp_setscrew.udf", lock_pin::kAll),
    TemplateTable(taper_lock::kFile, taper_lock::kAll),
    TemplateTable("udf\\udf_for_system\\taperlock_b.udf", taper_lock::kAll),
    TemplateTable("udf\\udf_for_system\\taperlock_c.udf", taper_lock::kAll),
    TemplateTable("udf\\udf_for_system\\taperlock_d.udf", taper_lock::kAll),
    TemplateTable(spring::kFile, spring::kAll),
    TemplateTable("udf\\udf_for_system\\spring_pnt.udf", spring::kAll),
    TemplateTable(pocket_corner_relief::kFile, pocket_corner_relief::kAll),
    TemplateTable(pocket_corner_round::kFile, pocket_corner_round::kAll),
    TemplateTable(erase_corner::kFile, erase_corner::kAll),
};

}  // namespace udf_templates
