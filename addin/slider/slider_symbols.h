// The dimension symbols of the type A slider's templates (component_model\slider_type_A\) and
// of the accessory plates (there and in component_model\slider\sap\): the slider assembly,
// the slider body, the angular pin and its holder, the locking block, the guide rails, and the
// wear and adjustment plates. The slider build writes them, the slider dialog reads them back
// when it opens a slider, the accessory placers and the wear plate redefinition write and read
// the plates. The sources are the slider record's fields (SL_W ...) and the accessory dialogs'
// values.
#pragma once

#include "common/template_symbol.h"

namespace slider_templates {

// The slider assembly.
namespace assembly {
inline constexpr char kFile[] = "component_model\\slider_type_A\\slider_typ_a.asm";
inline constexpr TemplateSymbol kPlateHeight{"d11", "adjustment plate height", "SL_SAP_H"};
inline constexpr TemplateSymbol kStroke{"STROKE", "stroke", "STROKE"};
inline constexpr TemplateSymbol kPlateSide{"d13", "adjustment plate side",
                                           "0 on the slider's side, 180 on the locking block's"};
inline constexpr TemplateSymbol kWearPlates{"d32", "wear plates", "0.5 once a wear plate was placed"};
inline constexpr TemplateSymbol kAll[] = {kPlateHeight, kStroke, kPlateSide, kWearPlates};
}  // namespace assembly

// The slider body.
namespace body {
inline constexpr char kFile[] = "component_model\\slider_type_A\\slider_typ_a.prt";
inline constexpr TemplateSymbol kPinCount{"d0", "pin count", "QTY_AGP / 10"};
inline constexpr TemplateSymbol kWidth{"d2", "width", "SL_W"};
inline constexpr TemplateSymbol kLength{"d3", "length", "SL_L"};
inline constexpr TemplateSymbol kHeight{"d4", "height", "SL_H1"};
inline constexpr TemplateSymbol kFlangeHeight{"d5", "flange height", "SL_H2"};
inline constexpr TemplateSymbol kBottomAngle{"d6", "bottom angle", "SL_BOTTOM_ANG"};
inline constexpr TemplateSymbol kRightWing{"d7", "right wing", "|GRR_K|"};
inline constexpr TemplateSymbol kRightWingTop{"d8", "right wing top", "the right rail's height and mount"};
inline constexpr TemplateSymbol kLeftWing{"d9", "left wing", "|GRL_K|"};
inline constexpr TemplateSymbol kLeftWingTop{"d10", "left wing top", "the left rail's height and mount"};
inline constexpr TemplateSymbol kTaperLocation{"d11", "taper location", "SL_TAPER_LOC"};
inline constexpr TemplateSymbol kFlatHeight{"d12", "flat height", "SL_FLAT_H"};
inline constexpr TemplateSymbol kTaperAngle{"d14", "taper angle", "AGP_ANGLE + 2"};
inline constexpr TemplateSymbol kPlateRecess{"d15", "adjustment plate recess", "0.5 for a plate on the slider's side"};
inline constexpr TemplateSymbol kSideAngle{"d18", "side angle", "SL_SIDE_ANG"};
inline constexpr TemplateSymbol kFirstPin{"d20", "first pin", "AGP1_LOC"};
inline constexpr TemplateSymbol kPinLocation{"d21", "pin location", "AGP_LOC"};
inline constexpr TemplateSymbol kPinDistance{"d22", "pin distance", "AGP_DIST"};
inline constexpr TemplateSymbol kPinPoints{"p23", "pin points", "the number of pins placed"};
inline constexpr TemplateSymbol kPinAngle{"d26", "pin angle", "AGP_ANGLE"};
inline constexpr TemplateSymbol kPinHole{"d28", "pin hole", "DIA_AGP + 1 (+ 2 from 21 up)"};
inline constexpr TemplateSymbol kStroke{"d42", "stroke", "STROKE"};
inline constexpr TemplateSymbol kPinDiameter{"d45", "pin diameter", "DIA_AGP"};
inline constexpr TemplateSymbol kSecondQuiltLow{"d46", "second quilt low", "the template's"};
inline constexpr TemplateSymbol kSecondQuiltHigh{"d47", "second quilt high", "the template's"};
inline constexpr TemplateSymbol kAll[] = {
    kPinCount, kWidth, kLength, kHeight, kFlangeHeight, kBottomAngle, kRightWing, kRightWingTop, kLeftWing,
    kLeftWingTop, kTaperLocation, kFlatHeight, kTaperAngle, kPlateRecess, kSideAngle, kFirstPin, kPinLocation,
    kPinDistance, kPinPoints, kPinAngle, kPinHole, kStroke, kPinDiameter, kSecondQuiltLow, kSecondQuiltHigh};
}  // namespace body

// The angular pin.
namespace angular_pin {
inline constexpr char kFile[] = "component_model\\slider_type_A\\agp_pin.prt";
inline constexpr TemplateSymbol kShoulder{"d0", "shoulder", "0 for a pin with a shoulder (带托(H)), else 0.1"};
inline constexpr TemplateSymbol kAngle{"d2", "angle", "AGP_ANGLE"};
inline constexpr TemplateSymbol kHeight{"d4", "height", "AGPIN_H, or the holder's AGPH_H"};
inline constexpr TemplateSymbol kStroke{"d7", "stroke", "STROKE - 0.5"};
inline constexpr TemplateSymbol kDiameter{"Dia", "diameter", "DIA_AGP"};
inline constexpr TemplateSymbol kAll[] = {kShoulder, kAngle, kHeight, kStroke, kDiameter};
}  // namespace angular_pin

// The locking block behind the slider's back: W along the slide, L across, H1 high of which H2
// reaches down past the parting plane, its heel inclined by the locking angle; its screws in
// a row across; its edges chamfered by C1 ... C4. The sources are the accessory record's
// LB_ fields and the slider's pin angle.
namespace lock_block {
inline constexpr char kFile[] = "component_model\\slider_type_A\\lockblock.prt";
inline constexpr TemplateSymbol kType{"d0", "type", "LB_TYPE / 10"};
inline constexpr TemplateSymbol kLength{"d3", "length", "LB_L"};
inline constexpr TemplateSymbol kWidth{"d4", "width", "LB_W"};
inline constexpr TemplateSymbol kH1{"d5", "H1", "LB_H1"};
inline constexpr TemplateSymbol kH2{"d6", "H2", "LB_H2"};
inline constexpr TemplateSymbol kLockingAngle{"d7", "locking angle", "AGP_ANGLE + 2"};
inline constexpr TemplateSymbol kPlateRecess{"d8", "adjustment plate recess", "0.5 for a plate on the block's side"};
inline constexpr TemplateSymbol kAngle{"d11", "angle", "LB_ANGLE"};
inline constexpr TemplateSymbol kAngle1{"d12", "angle 1", "LB_ANGLE1"};
inline constexpr TemplateSymbol kA{"d14", "A", "LB_A, the first screw in from the end"};
inline constexpr TemplateSymbol kB{"d15", "B", "LB_B, the screws in from the back"};
inline constexpr TemplateSymbol kHeight{"d16", "H", "LB_H (LB_H1 + LB_H for types 4, 5, 6, 9)"};
inline constexpr TemplateSymbol kScrewSpacing{"d17", "screw spacing", "(LB_L - 2 LB_A) / (LB_N - 1)"};
inline constexpr TemplateSymbol kScrewCount{"p18", "screw count", "LB_N"};
inline constexpr TemplateSymbol kW1Step{"d26", "W1 step", "LB_W1 and LB_W, LB_F by the type"};
inline constexpr TemplateSymbol kAngle1Back{"d27", "angle 1 back", "LB_ANGLE1"};
inline constexpr TemplateSymbol kFStep{"d29", "F step", "LB_W - LB_W1, LB_F by the type"};
inline constexpr TemplateSymbol kJ{"d32", "J", "LB_J"};
inline constexpr TemplateSymbol kAngleComplement{"d33", "angle complement", "90 - LB_ANGLE (types 5, 9, 10)"};
inline constexpr TemplateSymbol kK{"d34", "K", "LB_K"};
inline constexpr TemplateSymbol kScrewSize{"d39", "screw size", "LB_M"};
inline constexpr TemplateSymbol kScrewDepth{"d42", "screw depth", "LB_H - LB_M - 1 (- 2 from M11 up)"};
inline constexpr TemplateSymbol kThreadSize{"d47", "thread size", "LB_M"};
inline constexpr TemplateSymbol kC1a{"d57", "C1", "LB_C1"};
inline constexpr TemplateSymbol kC2a{"d58", "C2", "LB_C2"};
inline constexpr TemplateSymbol kC3a{"d59", "C3", "LB_C3"};
inline constexpr TemplateSymbol kC4a{"d60", "C4", "LB_C4"};
inline constexpr TemplateSymbol kC1b{"d61", "C1", "LB_C1"};
inline constexpr TemplateSymbol kC2b{"d62", "C2", "LB_C2"};
inline constexpr TemplateSymbol kC3b{"d63", "C3", "LB_C3"};
inline constexpr TemplateSymbol kC4b{"d64", "C4", "LB_C4"};
inline constexpr TemplateSymbol kC3c{"d68", "C3", "LB_C3"};
inline constexpr TemplateSymbol kC4c{"d69", "C4", "LB_C4"};
inline constexpr TemplateSymbol kC3d{"d71", "C3", "LB_C3"};
inline constexpr TemplateSymbol kC4d{"d72", "C4", "LB_C4"};
inline constexpr TemplateSymbol kC1c{"d74", "C1", "LB_C1"};
inline constexpr TemplateSymbol kC2c{"d75", "C2", "LB_C2"};
inline constexpr TemplateSymbol kC1d{"d76", "C1", "LB_C1"};
inline constexpr TemplateSymbol kC2d{"d77", "C2", "LB_C2"};
inline constexpr TemplateSymbol kAll[] = {
    kType, kLength, kWidth, kH1, kH2, kLockingAngle, kPlateRecess, kAngle, kAngle1, kA, kB, kHeight, kScrewSpacing,
    kScrewCount, kW1Step, kAngle1Back, kFStep, kJ, kAngleComplement, kK, kScrewSize, kScrewDepth, kThreadSize, kC1a,
    kC2a, kC3a, kC4a, kC1b, kC2b, kC3b, kC4b, kC3c, kC4c, kC3d, kC4d, kC1c, kC2c, kC1d, kC2d};
}  // namespace lock_block

// The guide rails along the slide beside the body, W wide, H high, L long, the step under
// their lip where the slider's wing runs; their screws and dowel pins along the rail (x, the
// rail's a and e) and out from its inner face (y, b and f). The left rail is the right one
// turned round: screws 1 and 2 and the dowel pins take x and y on each other's symbols.
namespace guide_rail {
inline constexpr TemplateSymbol kScrewCount{"d0", "screw count", "the rail's screw count / 10"};
inline constexpr TemplateSymbol kDowelPins{"d1", "dowel pins", "0.2 with dowel pins, else 0"};
inline constexpr TemplateSymbol kWidth{"d2", "width", "W"};
inline constexpr TemplateSymbol kLength{"d3", "length", "L"};
inline constexpr TemplateSymbol kHeight{"d4", "height", "H"};
inline constexpr TemplateSymbol kBottomAngle{"d5", "bottom angle", "SL_BOTTOM_ANG"};
inline constexpr TemplateSymbol kFrontClearance{"d6", "front clearance", "the front end's clearance code"};
inline constexpr TemplateSymbol kBackClearance{"d7", "back clearance", "the back end's clearance code"};
inline constexpr TemplateSymbol kFrontRadius{"d8", "front radius", "R1 for a round front end (R位), else 1"};
inline constexpr TemplateSymbol kBackRadius{"d9", "back radius", "R1 for a round back end (R位), else 1"};
inline constexpr TemplateSymbol kScrew3Y{"d21", "screw 3 y", "b3"};
inline constexpr TemplateSymbol kScrew3X{"d22", "screw 3 x", "a3"};
inline constexpr TemplateSymbol kDowelDiameter{"d26", "dowel diameter", "D"};
inline constexpr TemplateSymbol kR1a{"d36", "R1", "R1"};
inline constexpr TemplateSymbol kR1b{"d37", "R1", "R1"};
inline constexpr TemplateSymbol kR2a{"d39", "R2", "R2"};
inline constexpr TemplateSymbol kR2b{"d42", "R2", "R2"};
}  // namespace guide_rail

namespace guide_rail_r {
inline constexpr char kFile[] = "component_model\\slider_type_A\\guiderail_r.prt";
inline constexpr TemplateSymbol kScrew1Y{"d13", "screw 1 y", "b1"};
inline constexpr TemplateSymbol kScrew2Y{"d14", "screw 2 y", "b2"};
inline constexpr TemplateSymbol kScrew1X{"d15", "screw 1 x", "a1"};
inline constexpr TemplateSymbol kScrew2X{"d16", "screw 2 x", "a2"};
inline constexpr TemplateSymbol kDowel1Y{"d27", "dowel 1 y", "f1"};
inline constexpr TemplateSymbol kDowel1X{"d28", "dowel 1 x", "e1"};
inline constexpr TemplateSymbol kDowel2Y{"d31", "dowel 2 y", "f2"};
inline constexpr TemplateSymbol kDowel2X{"d32", "dowel 2 x", "e2"};
}  // namespace guide_rail_r

namespace guide_rail_l {
inline constexpr char kFile[] = "component_model\\slider_type_A\\guiderail_l.prt";
inline constexpr TemplateSymbol kScrew1X{"d13", "screw 1 x", "a1"};
inline constexpr TemplateSymbol kScrew2X{"d14", "screw 2 x", "a2"};
inline constexpr TemplateSymbol kScrew1Y{"d15", "screw 1 y", "b1"};
inline constexpr TemplateSymbol kScrew2Y{"d16", "screw 2 y", "b2"};
inline constexpr TemplateSymbol kDowel1X{"d27", "dowel 1 x", "e1"};
inline constexpr TemplateSymbol kDowel1Y{"d28", "dowel 1 y", "f1"};
inline constexpr TemplateSymbol kDowel2X{"d31", "dowel 2 x", "e2"};
inline constexpr TemplateSymbol kDowel2Y{"d32", "dowel 2 y", "f2"};
}  // namespace guide_rail_l

namespace guide_rail {
inline constexpr TemplateSymbol kAllR[] = {
    kScrewCount, kDowelPins, kWidth, kLength, kHeight, kBottomAngle, kFrontClearance, kBackClearance, kFrontRadius,
    kBackRadius, guide_rail_r::kScrew1Y, guide_rail_r::kScrew2Y, guide_rail_r::kScrew1X, guide_rail_r::kScrew2X,
    kScrew3Y, kScrew3X, kDowelDiameter, guide_rail_r::kDowel1Y, guide_rail_r::kDowel1X, guide_rail_r::kDowel2Y,
    guide_rail_r::kDowel2X, kR1a, kR1b, kR2a, kR2b};
inline constexpr TemplateSymbol kAllL[] = {
    kScrewCount, kDowelPins, kWidth, kLength, kHeight, kBottomAngle, kFrontClearance, kBackClearance, kFrontRadius,
    kBackRadius, guide_rail_l::kScrew1X, guide_rail_l::kScrew2X, guide_rail_l::kScrew1Y, guide_rail_l::kScrew2Y,
    kScrew3Y, kScrew3X, kDowelDiameter, guide_rail_l::kDowel1X, guide_rail_l::kDowel1Y, guide_rail_l::kDowel2X,
    guide_rail_l::kDowel2Y, kR1a, kR1b, kR2a, kR2b};
}  // namespace guide_rail

// The angular pins' holder: L along the slide, W across, H high (H1 more for a locking holder),
// bored for the pin at its angle; its screws at A1/B1 ... A4/B4; its edges chamfered by C1 ...
// C4 (each chamfer on two edges, with a switch for one above 2). The sources are the accessory
// record's AGPH_ fields and the slider's pin.
namespace pin_holder {
inline constexpr char kFile[] = "component_model\\slider_type_A\\agp_holder.prt";
inline constexpr TemplateSymbol kScrewCount{"d1", "screw count", "AGPH_N / 10"};
inline constexpr TemplateSymbol kWidth{"d2", "width", "AGPH_W"};
inline constexpr TemplateSymbol kLength{"d3", "length", "AGPH_L"};
inline constexpr TemplateSymbol kHeight{"d4", "height", "AGPH_H"};
inline constexpr TemplateSymbol kH1{"d5", "H1", "AGPH_H1 for a locking holder (AGPH_TYP), else 0"};
inline constexpr TemplateSymbol kAngle1{"d6", "angle 1", "AGPH_ANG1"};
inline constexpr TemplateSymbol kAngle2{"d7", "angle 2", "AGPH_ANG2"};
inline constexpr TemplateSymbol kE{"d9", "E", "AGPH_E"};
inline constexpr TemplateSymbol kPinAngle{"d10", "pin angle", "AGP_ANGLE"};
inline constexpr TemplateSymbol kPinDiameter{"d12", "pin diameter", "DIA_AGP"};
inline constexpr TemplateSymbol kLockingAngle{"d15", "locking angle", "AGP_ANGLE + 2"};
inline constexpr TemplateSymbol kF{"d16", "F", "AGPH_F"};
inline constexpr TemplateSymbol kC1Large{"d17", "C1 large", "0.1 when AGPH_C1 is above 2, else 0"};
inline constexpr TemplateSymbol kC2Large{"d18", "C2 large", "0.1 when AGPH_C2 is above 2, else 0"};
inline constexpr TemplateSymbol kC3Large{"d19", "C3 large", "0.1 when AGPH_C3 is above 2, else 0"};
inline constexpr TemplateSymbol kC4Large{"d20", "C4 large", "0.1 when AGPH_C4 is above 2, else 0"};
inline constexpr TemplateSymbol kC1a{"d21", "C1", "AGPH_C1"};
inline constexpr TemplateSymbol kC2a{"d22", "C2", "AGPH_C2"};
inline constexpr TemplateSymbol kC3a{"d23", "C3", "AGPH_C3"};
inline constexpr TemplateSymbol kC4a{"d24", "C4", "AGPH_C4"};
inline constexpr TemplateSymbol kScrewSize{"d28", "screw size", "AGPH_M"};
inline constexpr TemplateSymbol kA1{"d30", "A1", "AGPH_A1"};
inline constexpr TemplateSymbol kB1{"d31", "B1", "AGPH_B1"};
inline constexpr TemplateSymbol kA2{"d32", "A2", "AGPH_A2"};
inline constexpr TemplateSymbol kB2{"d33", "B2", "AGPH_B2"};
inline constexpr TemplateSymbol kA4{"d41", "A4", "AGPH_A4"};
inline constexpr TemplateSymbol kB4{"d42", "B4", "AGPH_B4"};
inline constexpr TemplateSymbol kA3{"d43", "A3", "AGPH_A3"};
inline constexpr TemplateSymbol kB3{"d44", "B3", "AGPH_B3"};
inline constexpr TemplateSymbol kC1b{"d50", "C1", "AGPH_C1"};
inline constexpr TemplateSymbol kC2b{"d51", "C2", "AGPH_C2"};
inline constexpr TemplateSymbol kC3b{"d52", "C3", "AGPH_C3"};
inline constexpr TemplateSymbol kC4b{"d53", "C4", "AGPH_C4"};
// Each chamfer's two edges and its switch, C1 to C4.
inline constexpr TemplateSymbol kChamfers[4][3] = {
    {kC1a, kC1b, kC1Large}, {kC2a, kC2b, kC2Large}, {kC3a, kC3b, kC3Large}, {kC4a, kC4b, kC4Large}};
inline constexpr TemplateSymbol kAll[] = {
    kScrewCount, kWidth, kLength, kHeight, kH1, kAngle1, kAngle2, kE, kPinAngle, kPinDiameter, kLockingAngle, kF,
    kC1Large, kC2Large, kC3Large, kC4Large, kC1a, kC2a, kC3a, kC4a, kScrewSize, kA1, kB1, kA2, kB2, kA4, kB4, kA3,
    kB3, kC1b, kC2b, kC3b, kC4b};
}  // namespace pin_holder

// The wear plate and the adjustment plate, one template of both in both folders: the plate
// hangs below its top face by its thickness, its length along x and its width across; its
// corners 1 to 4 and its screw holes 1 to 4 (1 at +x +y, 2 at -x +y, 3 at +x -y, 4 at -x -y),
// a hole a in from the side across the width and b in from the end along the length.
namespace accessory_plate {
inline constexpr char kWearPlateFile[] = "component_model\\slider_type_A\\wear_plate.prt";
inline constexpr char kAdjustmentPlateFile[] = "component_model\\slider_type_A\\sap.prt";
inline constexpr char kSapWearPlateFile[] = "component_model\\slider\\sap\\wear_plate.prt";
inline constexpr char kSapAdjustmentPlateFile[] = "component_model\\slider\\sap\\sap.prt";
inline constexpr TemplateSymbol kScrewCount{"d0", "screw count", "the screws' count / 10"};
inline constexpr TemplateSymbol kThickness{"d1", "thickness", "the thickness"};
inline constexpr TemplateSymbol kDirection{"d2", "direction", "90 lengthwise, else 0"};
inline constexpr TemplateSymbol kWidth{"d3", "width", "the width"};
inline constexpr TemplateSymbol kLength{"d4", "length", "the length"};
inline constexpr TemplateSymbol kCorner1Code{"d5", "corner 1 code", "0 sharp, 0.1 round, 0.2 lug"};
inline constexpr TemplateSymbol kCorner2Code{"d6", "corner 2 code", "0 sharp, 0.1 round, 0.2 lug"};
inline constexpr TemplateSymbol kCorner3Code{"d7", "corner 3 code", "0 sharp, 0.1 round, 0.2 lug"};
inline constexpr TemplateSymbol kCorner4Code{"d8", "corner 4 code", "0 sharp, 0.1 round, 0.2 lug"};
inline constexpr TemplateSymbol kCorner1Radius{"d9", "corner 1 radius", "R1 for a round corner, else 1"};
inline constexpr TemplateSymbol kCorner2Radius{"d10", "corner 2 radius", "R1 for a round corner, else 1"};
inline constexpr TemplateSymbol kCorner3Radius{"d11", "corner 3 radius", "R1 for a round corner, else 1"};
inline constexpr TemplateSymbol kCorner4Radius{"d12", "corner 4 radius", "R1 for a round corner, else 1"};
inline constexpr TemplateSymbol kCounterboreDepth{"d14", "counterbore depth", "a cap screw's value 7"};
inline constexpr TemplateSymbol kSeat{"d15", "seat", "a cap screw's counterbore (value 6), a flat screw's hole (5)"};
inline constexpr TemplateSymbol kHole1B{"d16", "hole 1 b", "b"};
inline constexpr TemplateSymbol kHole1A{"d17", "hole 1 a", "a"};
inline constexpr TemplateSymbol kCapScrewHole{"d19", "cap screw hole", "a cap screw's value 5"};
inline constexpr TemplateSymbol kCountersink1{"d20", "countersink 1", "a flat screw's value 7"};
inline constexpr TemplateSymbol kHole2A{"d22", "hole 2 a", "a"};
inline constexpr TemplateSymbol kHole2B{"d23", "hole 2 b", "b"};
inline constexpr TemplateSymbol kCountersink2{"d25", "countersink 2", "a flat screw's value 7"};
inline constexpr TemplateSymbol kHole3A{"d27", "hole 3 a", "a"};
inline constexpr TemplateSymbol kHole3B{"d28", "hole 3 b", "b"};
inline constexpr TemplateSymbol kCountersink3{"d30", "countersink 3", "a flat screw's value 7"};
inline constexpr TemplateSymbol kHole4B{"d32", "hole 4 b", "b"};
inline constexpr TemplateSymbol kHole4A{"d33", "hole 4 a", "a"};
inline constexpr TemplateSymbol kCountersink4{"d35", "countersink 4", "a flat screw's value 7"};
inline constexpr TemplateSymbol kR1{"d37", "R1", "R1"};
inline constexpr TemplateSymbol kR2{"d42", "R2", "R2"};
inline constexpr TemplateSymbol kCornerCodes[] = {kCorner1Code, kCorner2Code, kCorner3Code, kCorner4Code};
inline constexpr TemplateSymbol kCornerRadii[] = {kCorner1Radius, kCorner2Radius, kCorner3Radius, kCorner4Radius};
inline constexpr TemplateSymbol kHoleA[] = {kHole1A, kHole2A, kHole3A, kHole4A};
inline constexpr TemplateSymbol kHoleB[] = {kHole1B, kHole2B, kHole3B, kHole4B};
inline constexpr TemplateSymbol kAll[] = {
    kScrewCount, kThickness, kDirection, kWidth, kLength, kCorner1Code, kCorner2Code, kCorner3Code, kCorner4Code,
    kCorner1Radius, kCorner2Radius, kCorner3Radius, kCorner4Radius, kCounterboreDepth, kSeat, kHole1B, kHole1A,
    kCapScrewHole, kCountersink1, kHole2A, kHole2B, kCountersink2, kHole3A, kHole3B, kCountersink3, kHole4B, kHole4A,
    kCountersink4, kR1, kR2};
}  // namespace accessory_plate

// The balance plate (component_model\balance_plt\): the balance plate placement prepares it
// from its catalogue; the mold check reads its thickness.
namespace balance_plate {
inline constexpr char kFile[] = "component_model\\balance_plt\\balance_plate.prt";
inline constexpr TemplateSymbol kThickness{"d2", "thickness", "the balance plate catalogue's thickness"};
inline constexpr TemplateSymbol kAll[] = {kThickness};
}  // namespace balance_plate

inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(assembly::kFile, assembly::kAll),
    TemplateTable(body::kFile, body::kAll),
    TemplateTable(angular_pin::kFile, angular_pin::kAll),
    TemplateTable(lock_block::kFile, lock_block::kAll),
    TemplateTable(guide_rail_r::kFile, guide_rail::kAllR),
    TemplateTable(guide_rail_l::kFile, guide_rail::kAllL),
    TemplateTable(pin_holder::kFile, pin_holder::kAll),
    TemplateTable(accessory_plate::kWearPlateFile, accessory_plate::kAll),
    TemplateTable(accessory_plate::kAdjustmentPlateFile, accessory_plate::kAll),
    TemplateTable(accessory_plate::kSapWearPlateFile, accessory_plate::kAll),
    TemplateTable(accessory_plate::kSapAdjustmentPlateFile, accessory_plate::kAll),
    TemplateTable(balance_plate::kFile, balance_plate::kAll),
};

}  // namespace slider_templates
