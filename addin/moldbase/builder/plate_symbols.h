// The dimension symbols of the plates' templates (mold_model\CUSTOMER\ and, for the plates a
// customer folder does not hold, moldbase\spare_model\): every symbol a plate's table
// (plate_rows.h) writes, by plate, with what the dimension is and where its value comes from.
// The runs a loop writes (the twenty cavity screws' X ...) are arrays, in the order of the
// screws or pins they hold; a core screw run stands in the core screws' order (R1, L1, L2,
// R2, then R and L from 3). Symbols are texts as the templates name them: "d12" and "d012"
// are two dimensions, and the ejector plates carry named ones ("Dp_PullerHole" ...). The
// sources name the record's fields (THICKNESS_A ...), the catalogue's lines of the chosen
// parts and the dialog's values; L and W are the dialog's length and width. The customer
// folders' plates share their tables but for the customer QMV's support plate.
#pragma once

#include "common/template_symbol.h"

namespace plate_templates {

// The A plate.
namespace a_plate {
// The path names the common folder's model, and kTables uses it as the name of this table, so a
// customer folder's own A plate is looked up under this name too. The doubled backslashes are C++
// escapes; the text itself holds single ones.
inline constexpr char kFile[] = "mold_model\\common\\a_plate.prt";
// Symbol numbers belong to one template only. "d0" is the gate code here and in the B plate, but
// the return pin count in the ejector retainer plate and the missing-space-block flag in the
// bottom clamp plate, so a symbol must be taken from the namespace of the plate being written.
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// Two conditions must hold together for the 0.1: a straight bush, and guide pins on the core side.
// The B plate's d1 is the counterpart with the pins on the cavity side, so a change to one flag's
// rule has to be checked against the other.
inline constexpr TemplateSymbol kStraightBushOnCore{
    "d1", "straight bush with core-side pins", "0.1 for straight guide bushes with the guide pins on the core side"};
// Counts go into the templates as tenths: 4 screws give 0.4 and the full run of 20 gives 2.0.
// Writing the plain count would be ten times what the template's dimension is meant to hold.
inline constexpr TemplateSymbol kCavityScrewCount{"d2", "cavity screw count", "QTY_CVSCREW / 10"};
// This flag is inverted: 0.1 marks the missing pocket, not the present one. Swapping the sense of
// the test would turn the pocket's state around while the pocket dimensions d187 to d193 stay as
// they are.
inline constexpr TemplateSymbol kNoPocket{"d3", "no pocket", "0.1 without POCKETA"};
// The count comes from the dialog and not from the record, and it is the A plate's own; the B
// plate has a separate count in its d11. Two eyebolts give 0.2.
inline constexpr TemplateSymbol kEyeboltCount{"d5", "eyebolt count", "the dialog's A plate eyebolt count / 10"};
// The name states the absence, so 0.1 goes with a mold base that has no top clamp plate.
// BuildCavitySidePlates takes that plate's existence from Choices.HasTopClampPlate.
inline constexpr TemplateSymbol kNoTopClampPlate{"d6", "no top clamp plate", "0.1 without a top clamp plate"};
// The full length goes here and its half into d37. The cavity screws' Y values are measured from
// that half, so the two must come from the same dialog value or the screws shift against the
// plate's edge.
inline constexpr TemplateSymbol kLength{"d11", "length", "the dialog's length"};
// In the A plate "d12" is a length, while its near twin "d012" below is a flag. Turning symbols
// into integers would make both of them 12, so they have to be compared and looked up as texts.
inline constexpr TemplateSymbol kClearance{"d12", "clearance", "the cavity side's clearance"};
// The test is for anything other than NO, so a text that is neither YES nor NO counts as opening
// too. This fits BuildsRunnerStripper in plate_steps.cpp, which builds the separate runner
// stripper plate for exactly the text NO. The simplified pin-point gate is the exception and does
// not get the 0.1.
inline constexpr TemplateSymbol kRunnerStripperOpens{
    "d012", "runner stripper plate opens", "0.1 when RSP_OPEN is not NO, but for the simplified pin-point gate"};
// The same condition picks the source of kPinHole, kPinXY, kPinHeadDepth and kPinHeadDiameter
// further down. If the flag and those values were decided by different tests, the template would
// get one pin type's flag with the other type's sizes. "d013" and "d13" are again two different
// dimensions.
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d013", "hot-runner guide pins",
                                                    "0.1 with the record's hot-runner guide pins"};
// THICKNESS_A reaches beyond this plate: the plates stacked above it start their height from it,
// and the centred eyebolts take half of it. With 80 here the centred eyebolt holes sit at 40.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_A"};
inline constexpr TemplateSymbol kWidth{"d14", "width", "the dialog's width"};
// The value is read from a configuration file by line position, so inserting a line above the
// sixth one in that file would change this dimension in each plate that uses it.
inline constexpr TemplateSymbol kConfiguredSize{"d16", "configured size", "line 6 of the configuration file"};
// X and Y alternate, so pin n has its X at index 2(n - 1) and its Y one further. Pin 3 is at
// indices 4 and 5, which are d29 and d30. A loop over the pins has to step by two symbols and keep
// the X before the Y.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d25", "guide pin 1 X", "GPX1"}, {"d26", "guide pin 1 Y", "GPY1"},
                                                 {"d27", "guide pin 2 X", "GPX2"}, {"d28", "guide pin 2 Y", "GPY2"},
                                                 {"d29", "guide pin 3 X", "GPX3"}, {"d30", "guide pin 3 Y", "GPY3"},
                                                 {"d31", "guide pin 4 X", "GPX4"}, {"d32", "guide pin 4 Y", "GPY4"}};
// GBUSHLENGTH is used unchanged; the matching diameter in d36 is worked out from the pin and the
// catalogue. The B plate takes the same field for its d37.
inline constexpr TemplateSymbol kGuideBushLength{"d35", "guide bush length", "GBUSHLENGTH"};
inline constexpr TemplateSymbol kGuideBushDiameter{"d36", "guide bush diameter",
                                                   "DIA_GPIN + 2 x the guide pins' line 8"};
inline constexpr TemplateSymbol kGuideHeadDepth{"d33", "guide head depth", "the guide pins' line 7 (core side) or 2"};
// The 0.5 is added to the catalogue's diameter so that the seat is wider than the head: a head of
// 35 gives 35.5. It is added whichever of the two lines is chosen.
inline constexpr TemplateSymbol kGuideHeadDiameter{"d34", "guide head diameter",
                                                   "the guide pins' line 9 (core side) or 3, + 0.5"};
// Three things decide this hole: the side of the pins, the bush type and the supplier. It is d24
// although it stands after d34, so the order of declaration must not be taken for the order of the
// symbol numbers.
inline constexpr TemplateSymbol kGuideHole{"d24", "guide hole",
                                           "the guide bush's diameter or DIA_GPIN (+ 5), by side, bush and supplier"};
// Half of d11, and the zero line for the cavity screws' Y. With a length of 400 this is 200, and a
// screw with CVSCREWY1 of 30 ends up at 170.
inline constexpr TemplateSymbol kHalfLength{"d37", "half length", "the dialog's length / 2"};
// One engagement serves the whole run of cavity screws, so it is a single symbol beside the arrays
// for position, size and diameter, which have an entry for each screw.
inline constexpr TemplateSymbol kCavityScrewEngagement{"d38", "cavity screw engagement", "CavityScrewEngagement"};
inline constexpr TemplateSymbol kCavityScrewDrillRun{"d39", "cavity screw drill run", "the cavity screws' line 11"};
// The signs are not a simple alternation. Screws 1 and 4 keep the record's sign, 2 and 3 are
// negated, and from 5 on the odd ones keep it and the even ones are negated. A CVSCREWX2 of 90 is
// thus written as -90, a CVSCREWX4 of 90 as 90. The symbols step by 6 only from screw 2 (d46, d52
// and on to d154); screw 1 is d41.
inline constexpr TemplateSymbol kCavityScrewX[] = {
    {"d41", "cavity screw 1 X", "CVSCREWX1"},          {"d46", "cavity screw 2 X", "CVSCREWX2, negated"},
    {"d52", "cavity screw 3 X", "CVSCREWX3, negated"}, {"d58", "cavity screw 4 X", "CVSCREWX4"},
    {"d64", "cavity screw 5 X", "CVSCREWX5"},          {"d70", "cavity screw 6 X", "CVSCREWX6, negated"},
    {"d76", "cavity screw 7 X", "CVSCREWX7"},          {"d82", "cavity screw 8 X", "CVSCREWX8, negated"},
    {"d88", "cavity screw 9 X", "CVSCREWX9"},          {"d94", "cavity screw 10 X", "CVSCREWX10, negated"},
    {"d100", "cavity screw 11 X", "CVSCREWX11"},       {"d106", "cavity screw 12 X", "CVSCREWX12, negated"},
    {"d112", "cavity screw 13 X", "CVSCREWX13"},       {"d118", "cavity screw 14 X", "CVSCREWX14, negated"},
    {"d124", "cavity screw 15 X", "CVSCREWX15"},       {"d130", "cavity screw 16 X", "CVSCREWX16, negated"},
    {"d136", "cavity screw 17 X", "CVSCREWX17"},       {"d142", "cavity screw 18 X", "CVSCREWX18, negated"},
    {"d148", "cavity screw 19 X", "CVSCREWX19"},       {"d154", "cavity screw 20 X", "CVSCREWX20, negated"}};
// No sign is flipped here: the record's Y counts from an edge and the template's from the middle.
// With a length of 400, a CVSCREWY1 of 30 gives 200 - 30 = 170, and a value of 370 gives -170. The
// symbols step by 6 throughout, from d42 to d156, unlike the X run above.
inline constexpr TemplateSymbol kCavityScrewY[] = {
    {"d42", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},    {"d48", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
    {"d54", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},    {"d60", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
    {"d66", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},    {"d72", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
    {"d78", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},    {"d84", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
    {"d90", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},    {"d96", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
    {"d102", "cavity screw 11 Y", "L / 2 - CVSCREWY11"}, {"d108", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
    {"d114", "cavity screw 13 Y", "L / 2 - CVSCREWY13"}, {"d120", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
    {"d126", "cavity screw 15 Y", "L / 2 - CVSCREWY15"}, {"d132", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
    {"d138", "cavity screw 17 Y", "L / 2 - CVSCREWY17"}, {"d144", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
    {"d150", "cavity screw 19 Y", "L / 2 - CVSCREWY19"}, {"d156", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// One catalogue value is repeated in twenty symbols, because each screw's hole has its own
// dimension in the template. Writing only the first would leave the other nineteen at the
// template's old size. Screw n has the number 43 + 6(n - 1), so screw 20 has d157.
inline constexpr TemplateSymbol kCavityScrewSize[] = {{"d43", "cavity screw 1 size", "the cavity screws' line 3"},
                                                      {"d49", "cavity screw 2 size", "the cavity screws' line 3"},
                                                      {"d55", "cavity screw 3 size", "the cavity screws' line 3"},
                                                      {"d61", "cavity screw 4 size", "the cavity screws' line 3"},
                                                      {"d67", "cavity screw 5 size", "the cavity screws' line 3"},
                                                      {"d73", "cavity screw 6 size", "the cavity screws' line 3"},
                                                      {"d79", "cavity screw 7 size", "the cavity screws' line 3"},
                                                      {"d85", "cavity screw 8 size", "the cavity screws' line 3"},
                                                      {"d91", "cavity screw 9 size", "the cavity screws' line 3"},
                                                      {"d97", "cavity screw 10 size", "the cavity screws' line 3"},
                                                      {"d103", "cavity screw 11 size", "the cavity screws' line 3"},
                                                      {"d109", "cavity screw 12 size", "the cavity screws' line 3"},
                                                      {"d115", "cavity screw 13 size", "the cavity screws' line 3"},
                                                      {"d121", "cavity screw 14 size", "the cavity screws' line 3"},
                                                      {"d127", "cavity screw 15 size", "the cavity screws' line 3"},
                                                      {"d133", "cavity screw 16 size", "the cavity screws' line 3"},
                                                      {"d139", "cavity screw 17 size", "the cavity screws' line 3"},
                                                      {"d145", "cavity screw 18 size", "the cavity screws' line 3"},
                                                      {"d151", "cavity screw 19 size", "the cavity screws' line 3"},
                                                      {"d157", "cavity screw 20 size", "the cavity screws' line 3"}};
inline constexpr TemplateSymbol kCavityScrewDiameter[] = {
    {"d45", "cavity screw 1 diameter", "DIA_CVSCREW"},   {"d51", "cavity screw 2 diameter", "DIA_CVSCREW"},
    {"d57", "cavity screw 3 diameter", "DIA_CVSCREW"},   {"d63", "cavity screw 4 diameter", "DIA_CVSCREW"},
    {"d69", "cavity screw 5 diameter", "DIA_CVSCREW"},   {"d75", "cavity screw 6 diameter", "DIA_CVSCREW"},
    {"d81", "cavity screw 7 diameter", "DIA_CVSCREW"},   {"d87", "cavity screw 8 diameter", "DIA_CVSCREW"},
    {"d93", "cavity screw 9 diameter", "DIA_CVSCREW"},   {"d99", "cavity screw 10 diameter", "DIA_CVSCREW"},
    {"d105", "cavity screw 11 diameter", "DIA_CVSCREW"}, {"d111", "cavity screw 12 diameter", "DIA_CVSCREW"},
    {"d117", "cavity screw 13 diameter", "DIA_CVSCREW"}, {"d123", "cavity screw 14 diameter", "DIA_CVSCREW"},
    {"d129", "cavity screw 15 diameter", "DIA_CVSCREW"}, {"d135", "cavity screw 16 diameter", "DIA_CVSCREW"},
    {"d141", "cavity screw 17 diameter", "DIA_CVSCREW"}, {"d147", "cavity screw 18 diameter", "DIA_CVSCREW"},
    {"d153", "cavity screw 19 diameter", "DIA_CVSCREW"}, {"d159", "cavity screw 20 diameter", "DIA_CVSCREW"}};
// One hole symbol serves two kinds of pin. With hot-runner guide pins it follows DIA_HRGPIN, where
// a pin of 25 becomes 30 in the +5 case, or that pin's bush; without them it follows the support
// pin's bush.
inline constexpr TemplateSymbol kPinHole{
    "d161", "pin hole", "DIA_HRGPIN (+ 5, or the bush's) with hot-runner guide pins, else the support pin's bush"};
// The eight symbols d162 to d169 are filled from either the HRGP fields or the SPIN fields, never
// from a mix. The choice has to agree with d013, or support pin holes would be placed at the
// hot-runner guide pins' positions.
inline constexpr TemplateSymbol kPinXY[] = {{"d162", "pin 1 X", "HRGPX1 with hot-runner guide pins, else SPINX1"},
                                            {"d163", "pin 1 Y", "HRGPY1 with hot-runner guide pins, else SPINY1"},
                                            {"d164", "pin 2 X", "HRGPX2 with hot-runner guide pins, else SPINX2"},
                                            {"d165", "pin 2 Y", "HRGPY2 with hot-runner guide pins, else SPINY2"},
                                            {"d166", "pin 3 X", "HRGPX3 with hot-runner guide pins, else SPINX3"},
                                            {"d167", "pin 3 Y", "HRGPY3 with hot-runner guide pins, else SPINY3"},
                                            {"d168", "pin 4 X", "HRGPX4 with hot-runner guide pins, else SPINX4"},
                                            {"d169", "pin 4 Y", "HRGPY4 with hot-runner guide pins, else SPINY4"}};
inline constexpr TemplateSymbol kSupportPinSeatDepth{"d170", "support pin seat depth",
                                                     "the support pins' line 5 + SPINBUSH_OFFSET + the clearance"};
inline constexpr TemplateSymbol kSupportPinSeatDiameter{"d171", "support pin seat diameter",
                                                        "the support pins' line 7 + 0.5"};
inline constexpr TemplateSymbol kPinHeadDepth{
    "d172", "pin head depth", "the hot-runner guide pins' line 7 or HRGBUSHLENGTH, else the support pins' line 5"};
inline constexpr TemplateSymbol kPinHeadDiameter{
    "d173", "pin head diameter",
    "the hot-runner guide pins' line 9 + 0.5 or bush, else the support pins' line 7 + 0.5"};
// The hole is 1 wider than the bolt's shoulder: DIA_SHDBOLT of 13 gives 14. This differs from the
// wider hole for the bolt's head in d186, which comes straight from the catalogue.
inline constexpr TemplateSymbol kShoulderBoltHole{"d175", "shoulder bolt hole", "DIA_SHDBOLT + 1"};
// These are the A group of shoulder bolts. The top clamp plate places the B group instead, so the
// two sets of fields are not interchangeable even though both plates have four bolts in the same
// X, Y order.
inline constexpr TemplateSymbol kShoulderBoltXY[] = {
    {"d176", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d177", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
    {"d178", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d179", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
    {"d180", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d181", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
    {"d182", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d183", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
// The depth comes from the record's SPHOLEDP and is not derived from the plate's thickness, so a
// change to THICKNESS_A does not carry over to it by itself.
inline constexpr TemplateSymbol kShoulderBoltHoleDepth{"d185", "shoulder bolt hole depth", "SPHOLEDP"};
inline constexpr TemplateSymbol kShoulderBoltHeadHole{"d186", "shoulder bolt head hole", "the shoulder bolts' line 4"};
// For the one customer with its own rule the record's depth is not read: the pocket goes through
// the plate and on by half the clearance. With THICKNESS_A of 80 and CLEARANCE of 1 that is 80.5,
// while other customers get POCKETDPA as entered.
inline constexpr TemplateSymbol kPocketDepth{"d187", "pocket depth",
                                             "POCKETDPA (the customer QMV: THICKNESS_A + CLEARANCE / 2)"};
// This run is grouped by axis, not in X, Y pairs: two X sizes and the X clearance, then the same
// for Y. Index 2 is therefore a clearance, and index 3 the first Y. Handling it like kPinXY would
// put Y values into X dimensions.
inline constexpr TemplateSymbol kPocket[] = {{"d188", "pocket X1", "POCKETX1"},
                                             {"d189", "pocket X2", "POCKETX2"},
                                             {"d190", "pocket clearance X", "PKCLEARANCEX"},
                                             {"d191", "pocket Y1", "POCKETY1"},
                                             {"d192", "pocket Y2", "POCKETY2"},
                                             {"d193", "pocket clearance Y", "PKCLEARANCEY"}};
// Depth and width of the pry slot come from one pair of record fields for the whole mold base;
// there is no field per plate, so changing DEPTH_PRY_SLOT affects each plate with such a slot.
inline constexpr TemplateSymbol kPrySlotDepth{"d194", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d195", "pry slot width", "W_PRY_SLOT"};
// The eight heights come in pairs with two numbers left out between them: d199 and d200, then d203
// and d204. The half thickness applies to centred eyebolts only; for the other case no source is
// named, so a loop must not write these symbols without that test.
inline constexpr TemplateSymbol kEyeboltHeight[] = {
    {"d199", "eyebolt hole height 1", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d200", "eyebolt hole height 2", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d203", "eyebolt hole height 3", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d204", "eyebolt hole height 4", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d207", "eyebolt hole height 5", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d208", "eyebolt hole height 6", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d211", "eyebolt hole height 7", "THICKNESS_A / 2 when the eyebolts are centred"},
    {"d212", "eyebolt hole height 8", "THICKNESS_A / 2 when the eyebolts are centred"}};
// A symbol has to be listed here as well as declared above, since kTables sees only this
// collection. The arrays are passed whole next to the single symbols, and auto takes the total
// from the arguments, so no count has to be kept up by hand. Leaving a name out gives no compile
// error.
inline constexpr auto kAll = AllSymbols(
    kGateType, kStraightBushOnCore, kCavityScrewCount, kNoPocket, kEyeboltCount, kNoTopClampPlate, kLength, kClearance,
    kRunnerStripperOpens, kHotRunnerGuidePins, kThickness, kWidth, kConfiguredSize, kGuidePinXY, kGuideBushLength,
    kGuideBushDiameter, kGuideHeadDepth, kGuideHeadDiameter, kGuideHole, kHalfLength, kCavityScrewEngagement,
    kCavityScrewDrillRun, kCavityScrewX, kCavityScrewY, kCavityScrewSize, kCavityScrewDiameter, kPinHole, kPinXY,
    kSupportPinSeatDepth, kSupportPinSeatDiameter, kPinHeadDepth, kPinHeadDiameter, kShoulderBoltHole, kShoulderBoltXY,
    kShoulderBoltHoleDepth, kShoulderBoltHeadHole, kPocketDepth, kPocket, kPrySlotDepth, kPrySlotWidth, kEyeboltHeight);
}  // namespace a_plate

// The top clamp plate.
namespace top_clamp_plate {
// The model is called top_plate.prt although the plate is the top clamp plate. The path is the key
// of its entry in kTables, so it has to stay the exact file name and not be brought into line with
// the namespace.
inline constexpr char kFile[] = "mold_model\\common\\top_plate.prt";
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// The cavity screw count sits in d1 here but in d2 in the A plate. The value, QTY_CVSCREW in
// tenths, is the same; only the symbol differs, so rows cannot be copied from one plate to another
// by number.
inline constexpr TemplateSymbol kCavityScrewCount{"d1", "cavity screw count", "QTY_CVSCREW / 10"};
// The flag is inverted and reads GPSUPPLIER from the record. The support and pallet plates have a
// flag for the same supplier that is not inverted and reads the dialog's choice, so the two must
// not be exchanged.
inline constexpr TemplateSymbol kNotHasco{"d2", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
// Both conditions are needed to leave out the 0.1: at least one clamp edge, and a plate thicker
// than the clamp. With CLAMPT_CV of 30, a plate of 30 still gets the 0.1 because the comparison is
// strict, while one of 35 with an edge set does not.
inline constexpr TemplateSymbol kNoClampEdges{"d3", "no clamp edges",
                                              "0.1 unless a clamp edge is set and THICKNESS_TP exceeds CLAMPT_CV"};
// Sizes of eyebolts are coded in hundredths, unlike the counts, which are in tenths: a
// DIA_EYEBOLT2 of 16 gives 0.16. Mixing up the divisors would give 1.6.
inline constexpr TemplateSymbol kEyebolt{"d4", "eyebolt size", "DIA_EYEBOLT2 / 100"};
// The sense is opposite to the A plate's d012: 0.1 stands here for RSP_OPEN being NO, and there is
// no exception for the simplified pin-point gate. The two flags are therefore not always each
// other's negation.
inline constexpr TemplateSymbol kRunnerStripperClosed{"d5", "runner stripper plate closed", "0.1 when RSP_OPEN is NO"};
// Narrower than the A plate's flag: it asks whether the hot-runner guide pins sit in this plate,
// not just whether the mold base has them. The pin hole, its positions and the head sizes below
// depend on this narrower test.
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d6", "hot-runner guide pins",
                                                    "0.1 with hot-runner guide pins in the top clamp plate"};
// An edge is measured from the middle: a length of 400 and a CLAMPW_Y2 of 25 give 200 + 25 = 225.
// In this template d11 is an edge, while in the A plate it is the whole length; the length is in
// d165 here.
inline constexpr TemplateSymbol kEdgeY2{"d11", "edge Y2", "CLAMPW_Y2 + L / 2"};
// The plate's position in the stack is a sum of what lies under it. An A plate of 80, plates
// between of 35 in total and a clearance of 1 give 116. An added plate that is missing from the
// sum would make the top clamp plate overlap it.
inline constexpr TemplateSymbol kHeight{"d12", "height", "THICKNESS_A + the plates between + the clearance"};
// THICKNESS_TP is also one side of the comparison in d3, so changing the thickness alone can
// switch the clamp edges on or off.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_TP"};
// The X edges start from half the width. A width of 300 and a CLAMPW_X1 of 25 give 175. Each of
// the four sides has its own CLAMPW field, so the plate may stand out on one side only; a CLAMPW
// of 0 leaves that side at the half width.
inline constexpr TemplateSymbol kEdgeX1{"d14", "edge X1", "CLAMPW_X1 + W / 2"};
inline constexpr TemplateSymbol kEdgeX2{"d15", "edge X2", "CLAMPW_X2 + W / 2"};
// The Y1 edge is d16 and its partner Y2 is d11, so the four edges do not stand in one run of
// numbers. They are kept as four single symbols and not as an array that a loop could mistake for
// pairs.
inline constexpr TemplateSymbol kEdgeY1{"d16", "edge Y1", "CLAMPW_Y1 + L / 2"};
inline constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
// The cavity screws' Y below are measured from this half length. It stays half of the dialog's
// length even when the clamp edges make the plate longer, so the overhang does not move the
// screws.
inline constexpr TemplateSymbol kHalfLength{"d25", "half length", "the dialog's length / 2"};
// The sign pattern is the A plate's, so the holes of both plates line up: 1 and 4 as stored, 2 and
// 3 negated, then odd as stored and even negated. The numbers do not follow one formula: d27, d33,
// d37, and from there steps of 5 up to d122. Working out the symbol from the screw number would
// miss the first two.
inline constexpr TemplateSymbol kCavityScrewX[] = {
    {"d27", "cavity screw 1 X", "CVSCREWX1"},          {"d33", "cavity screw 2 X", "CVSCREWX2, negated"},
    {"d37", "cavity screw 3 X", "CVSCREWX3, negated"}, {"d42", "cavity screw 4 X", "CVSCREWX4"},
    {"d47", "cavity screw 5 X", "CVSCREWX5"},          {"d52", "cavity screw 6 X", "CVSCREWX6, negated"},
    {"d57", "cavity screw 7 X", "CVSCREWX7"},          {"d62", "cavity screw 8 X", "CVSCREWX8, negated"},
    {"d67", "cavity screw 9 X", "CVSCREWX9"},          {"d72", "cavity screw 10 X", "CVSCREWX10, negated"},
    {"d77", "cavity screw 11 X", "CVSCREWX11"},        {"d82", "cavity screw 12 X", "CVSCREWX12, negated"},
    {"d87", "cavity screw 13 X", "CVSCREWX13"},        {"d92", "cavity screw 14 X", "CVSCREWX14, negated"},
    {"d97", "cavity screw 15 X", "CVSCREWX15"},        {"d102", "cavity screw 16 X", "CVSCREWX16, negated"},
    {"d107", "cavity screw 17 X", "CVSCREWX17"},       {"d112", "cavity screw 18 X", "CVSCREWX18, negated"},
    {"d117", "cavity screw 19 X", "CVSCREWX19"},       {"d122", "cavity screw 20 X", "CVSCREWX20, negated"}};
// The value is the same as in the A plate, for example 200 - 30 = 170. From screw 2 on the numbers
// are 34 + 5(n - 2), which gives d124 for screw 20; screw 1 is d28 and falls outside that step.
inline constexpr TemplateSymbol kCavityScrewY[] = {
    {"d28", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},    {"d34", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
    {"d39", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},    {"d44", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
    {"d49", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},    {"d54", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
    {"d59", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},    {"d64", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
    {"d69", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},    {"d74", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
    {"d79", "cavity screw 11 Y", "L / 2 - CVSCREWY11"},  {"d84", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
    {"d89", "cavity screw 13 Y", "L / 2 - CVSCREWY13"},  {"d94", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
    {"d99", "cavity screw 15 Y", "L / 2 - CVSCREWY15"},  {"d104", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
    {"d109", "cavity screw 17 Y", "L / 2 - CVSCREWY17"}, {"d114", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
    {"d119", "cavity screw 19 Y", "L / 2 - CVSCREWY19"}, {"d124", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// One height serves the twenty screws, so the symbol is single. Its number, d29, lies among the
// first screw's own (d27 to d31), which is why the first screw's X and Y break the step of the
// later ones.
inline constexpr TemplateSymbol kCavityScrewHeadHeight{"d29", "cavity screw head height", "the cavity screws' line 9"};
inline constexpr TemplateSymbol kCavityScrewHole[] = {{"d30", "cavity screw 1 hole", "the cavity screws' line 7"},
                                                      {"d35", "cavity screw 2 hole", "the cavity screws' line 7"},
                                                      {"d40", "cavity screw 3 hole", "the cavity screws' line 7"},
                                                      {"d45", "cavity screw 4 hole", "the cavity screws' line 7"},
                                                      {"d50", "cavity screw 5 hole", "the cavity screws' line 7"},
                                                      {"d55", "cavity screw 6 hole", "the cavity screws' line 7"},
                                                      {"d60", "cavity screw 7 hole", "the cavity screws' line 7"},
                                                      {"d65", "cavity screw 8 hole", "the cavity screws' line 7"},
                                                      {"d70", "cavity screw 9 hole", "the cavity screws' line 7"},
                                                      {"d75", "cavity screw 10 hole", "the cavity screws' line 7"},
                                                      {"d80", "cavity screw 11 hole", "the cavity screws' line 7"},
                                                      {"d85", "cavity screw 12 hole", "the cavity screws' line 7"},
                                                      {"d90", "cavity screw 13 hole", "the cavity screws' line 7"},
                                                      {"d95", "cavity screw 14 hole", "the cavity screws' line 7"},
                                                      {"d100", "cavity screw 15 hole", "the cavity screws' line 7"},
                                                      {"d105", "cavity screw 16 hole", "the cavity screws' line 7"},
                                                      {"d110", "cavity screw 17 hole", "the cavity screws' line 7"},
                                                      {"d115", "cavity screw 18 hole", "the cavity screws' line 7"},
                                                      {"d120", "cavity screw 19 hole", "the cavity screws' line 7"},
                                                      {"d125", "cavity screw 20 hole", "the cavity screws' line 7"}};
inline constexpr TemplateSymbol kCavityScrewCounterbore[] = {
    {"d31", "cavity screw 1 counterbore", "the cavity screws' line 8"},
    {"d36", "cavity screw 2 counterbore", "the cavity screws' line 8"},
    {"d41", "cavity screw 3 counterbore", "the cavity screws' line 8"},
    {"d46", "cavity screw 4 counterbore", "the cavity screws' line 8"},
    {"d51", "cavity screw 5 counterbore", "the cavity screws' line 8"},
    {"d56", "cavity screw 6 counterbore", "the cavity screws' line 8"},
    {"d61", "cavity screw 7 counterbore", "the cavity screws' line 8"},
    {"d66", "cavity screw 8 counterbore", "the cavity screws' line 8"},
    {"d71", "cavity screw 9 counterbore", "the cavity screws' line 8"},
    {"d76", "cavity screw 10 counterbore", "the cavity screws' line 8"},
    {"d81", "cavity screw 11 counterbore", "the cavity screws' line 8"},
    {"d86", "cavity screw 12 counterbore", "the cavity screws' line 8"},
    {"d91", "cavity screw 13 counterbore", "the cavity screws' line 8"},
    {"d96", "cavity screw 14 counterbore", "the cavity screws' line 8"},
    {"d101", "cavity screw 15 counterbore", "the cavity screws' line 8"},
    {"d106", "cavity screw 16 counterbore", "the cavity screws' line 8"},
    {"d111", "cavity screw 17 counterbore", "the cavity screws' line 8"},
    {"d116", "cavity screw 18 counterbore", "the cavity screws' line 8"},
    {"d121", "cavity screw 19 counterbore", "the cavity screws' line 8"},
    {"d126", "cavity screw 20 counterbore", "the cavity screws' line 8"}};
// The choice depends on the guide pins being in this plate. When they exist but sit elsewhere, the
// hole falls back to DIA_SUPPORTPIN, although the A plate's pin hole then still uses the
// hot-runner values.
inline constexpr TemplateSymbol kPinHole{"d128", "pin hole",
                                         "DIA_HRGPIN with hot-runner guide pins here, else DIA_SUPPORTPIN"};
// Must take the same branch as d128. The run is unbroken from d129 to d136 with X before Y, so pin
// 4 is at indices 6 and 7.
inline constexpr TemplateSymbol kPinXY[] = {{"d129", "pin 1 X", "HRGPX1 with hot-runner guide pins here, else SPINX1"},
                                            {"d130", "pin 1 Y", "HRGPY1 with hot-runner guide pins here, else SPINY1"},
                                            {"d131", "pin 2 X", "HRGPX2 with hot-runner guide pins here, else SPINX2"},
                                            {"d132", "pin 2 Y", "HRGPY2 with hot-runner guide pins here, else SPINY2"},
                                            {"d133", "pin 3 X", "HRGPX3 with hot-runner guide pins here, else SPINX3"},
                                            {"d134", "pin 3 Y", "HRGPY3 with hot-runner guide pins here, else SPINY3"},
                                            {"d135", "pin 4 X", "HRGPX4 with hot-runner guide pins here, else SPINX4"},
                                            {"d136", "pin 4 Y", "HRGPY4 with hot-runner guide pins here, else SPINY4"}};
inline constexpr TemplateSymbol kPinHeadDepth{"d137", "pin head depth",
                                              "the hot-runner guide pins' or support pins' line 2"};
inline constexpr TemplateSymbol kPinHeadDiameter{"d138", "pin head diameter",
                                                 "the hot-runner guide pins' or support pins' line 3 + 0.5"};
inline constexpr TemplateSymbol kShoulderBoltHole{"d140", "shoulder bolt hole", "the shoulder bolts' line 10 + 1"};
// The positions are those of the B group; the runner stripper plate carries both groups and uses
// the same SHDBOLTB fields for its own B holes, so the two plates stay in line.
inline constexpr TemplateSymbol kShoulderBoltXY[] = {
    {"d141", "shoulder bolt B 1 X", "SHDBOLTBX1"}, {"d142", "shoulder bolt B 1 Y", "SHDBOLTBY1"},
    {"d143", "shoulder bolt B 2 X", "SHDBOLTBX2"}, {"d144", "shoulder bolt B 2 Y", "SHDBOLTBY2"},
    {"d145", "shoulder bolt B 3 X", "SHDBOLTBX3"}, {"d146", "shoulder bolt B 3 Y", "SHDBOLTBY3"},
    {"d147", "shoulder bolt B 4 X", "SHDBOLTBX4"}, {"d148", "shoulder bolt B 4 Y", "SHDBOLTBY4"}};
// What is left of the bolt's length after the stroke: a LENGTH_SHDBOLTB of 40 and a STROKE_RSP of
// 10 give 30. A stroke longer than the bolt would give a negative number, so the record has to
// keep the length above the stroke.
inline constexpr TemplateSymbol kShoulderBoltTravel{"d150", "shoulder bolt travel", "LENGTH_SHDBOLTB - STROKE_RSP"};
inline constexpr TemplateSymbol kShoulderBoltHead{"d151", "shoulder bolt head", "the shoulder bolts' line 13"};
// Worked out exactly as in the A plate, for example 30 + 2 x 5 = 40, so a bush that passes both
// plates finds the same diameter.
inline constexpr TemplateSymbol kGuideBushDiameter{"d153", "guide bush diameter",
                                                   "DIA_GPIN + 2 x the guide pins' line 8"};
// The positions are the GP fields unchanged and in the order of the other plates; only the
// numbers, d154 to d161, are this template's own.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d154", "guide pin 1 X", "GPX1"}, {"d155", "guide pin 1 Y", "GPY1"},
                                                 {"d156", "guide pin 2 X", "GPX2"}, {"d157", "guide pin 2 Y", "GPY2"},
                                                 {"d158", "guide pin 3 X", "GPX3"}, {"d159", "guide pin 3 Y", "GPY3"},
                                                 {"d160", "guide pin 4 X", "GPX4"}, {"d161", "guide pin 4 Y", "GPY4"}};
// CLAMPT_CV is used twice: here as a dimension and in d3 as the limit the plate's thickness has to
// exceed. A change to it can therefore alter the flag as well as the shape.
inline constexpr TemplateSymbol kClampThickness{"d163", "clamp thickness", "CLAMPT_CV"};
// Width and length here are the plain dialog values without the clamp overhang. The outline with
// overhang is in the four edges d11 and d14 to d16.
inline constexpr TemplateSymbol kWidth{"d164", "width", "the dialog's width"};
inline constexpr TemplateSymbol kLength{"d165", "length", "the dialog's length"};
inline constexpr TemplateSymbol kPlateConfiguredSize{"d166", "plate configured size",
                                                     "line 6 of the configuration file"};
// PrepareCavityPlates writes MBOFFSET_X and MBOFFSET_Y to the cavity plates' assembly too. The
// offset is a position and keeps its sign, so a negative value is valid and must not be turned
// into its absolute value.
inline constexpr TemplateSymbol kOffsetX{"d167", "offset X", "MBOFFSET_X"};
inline constexpr TemplateSymbol kOffsetY{"d168", "offset Y", "MBOFFSET_Y"};
// The order follows the declarations and not the symbol numbers. A new symbol has to be added in
// both places for the table of this plate in kTables to contain it.
inline constexpr auto kAll = AllSymbols(
    kGateType, kCavityScrewCount, kNotHasco, kNoClampEdges, kEyebolt, kRunnerStripperClosed, kHotRunnerGuidePins,
    kEdgeY2, kHeight, kThickness, kEdgeX1, kEdgeX2, kEdgeY1, kConfiguredSize, kHalfLength, kCavityScrewX, kCavityScrewY,
    kCavityScrewHeadHeight, kCavityScrewHole, kCavityScrewCounterbore, kPinHole, kPinXY, kPinHeadDepth,
    kPinHeadDiameter, kShoulderBoltHole, kShoulderBoltXY, kShoulderBoltTravel, kShoulderBoltHead, kGuideBushDiameter,
    kGuidePinXY, kClampThickness, kWidth, kLength, kPlateConfiguredSize, kOffsetX, kOffsetY);
}  // namespace top_clamp_plate

// The runner stripper plate (also the hot-runner mold base's).
namespace runner_stripper_plate {
// BuildsRunnerStripper decides whether this model is used: the gate must not be the large one and
// RSP_OPEN must be exactly NO. When the plate is not built, its thickness should not be expected
// in the stack either.
inline constexpr char kFile[] = "mold_model\\common\\runner_str_plate.prt";
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// Counts start at d1 here as in the top clamp plate. Twelve screws give 1.2, so the value can go
// above 1 and is not a fraction of the full set of twenty.
inline constexpr TemplateSymbol kCavityScrewCount{"d1", "cavity screw count", "QTY_CVSCREW / 10"};
inline constexpr TemplateSymbol kNotHasco{"d2", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
// Two tests stand before the first size: a hot runner, and a DIA_EYEBOLT1 of at most 30. A hot
// runner with 24 gives 0.24; with 36, or for another gate, DIA_EYEBOLT2 is used. The limit
// includes 30 itself.
inline constexpr TemplateSymbol kEyebolt{
    "d3", "eyebolt size", "DIA_EYEBOLT1 / 100 for a hot runner with one of 30 or less, else DIA_EYEBOLT2 / 100"};
inline constexpr TemplateSymbol kNotCoaxial{"d4", "not coaxial", "0.1 unless the shoulder bolts are coaxial"};
// The flag only switches the extension; its size is in d211. The two are to be read from the same
// configuration, so that a flag of 0.1 always comes with a usable length.
inline constexpr TemplateSymbol kPullerAExtended{"d5", "puller bolt A extended",
                                                 "0.1 when the configuration extends puller bolt A"};
// As for bolt A but with its own setting, so either bolt can be extended alone. The length for B
// is in d213.
inline constexpr TemplateSymbol kPullerBExtended{"d6", "puller bolt B extended",
                                                 "0.1 when the configuration extends puller bolt B"};
// Tells that the mold base has hot-runner guide pins at all, and goes with the pin hole and
// positions in d85 to d93.
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d7", "hot-runner guide pins",
                                                    "0.1 with the record's hot-runner guide pins"};
// Stricter than d7: the pins must sit in this plate, not just pass through it. The head dimensions
// d215 and d216 belong to this case, since a head seat is needed only where the pin is held.
inline constexpr TemplateSymbol kHotRunnerGuidePinsHere{"d8", "hot-runner guide pins here",
                                                        "0.1 with hot-runner guide pins in this plate"};
inline constexpr TemplateSymbol kLength{"d11", "length", "the dialog's length"};
// The sum runs over what lies below: an A plate of 80, a clearance of 1 and a cushion plate of 30
// give 111. The hot-runner plate is not in it, because that plate's own height in turn adds the
// thickness of this one.
inline constexpr TemplateSymbol kHeight{"d12", "height", "THICKNESS_A + the clearance + the cushion plate's thickness"};
// THICKNESS_RSP is also the fallback for the depth of the shoulder bolt holes in d104 and d130, so
// a thinner plate shortens those holes with it.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_RSP"};
inline constexpr TemplateSymbol kWidth{"d14", "width", "the dialog's width"};
// The reference for the cavity screws' Y, as in the A plate. It has the number d22 and stands
// before d15, one more case where the declarations are not in numeric order.
inline constexpr TemplateSymbol kHalfLength{"d22", "half length", "the dialog's length / 2"};
inline constexpr TemplateSymbol kConfiguredSize{"d15", "configured size", "line 6 of the configuration file"};
// A single hole symbol for the whole run, where the top clamp plate has one for each screw. The
// screws only pass through here, so there is no counterbore or head height in this table.
inline constexpr TemplateSymbol kCavityScrewHole{"d24", "cavity screw hole", "the cavity screws' line 7"};
// Here the numbers are regular: 25 + 3(n - 1), with d82 for screw 20. The signs are again 1 and 4
// as stored, 2 and 3 negated, then odd as stored and even negated; they have to match the A plate
// or the screws would miss their threads.
inline constexpr TemplateSymbol kCavityScrewX[] = {
    {"d25", "cavity screw 1 X", "CVSCREWX1"},          {"d28", "cavity screw 2 X", "CVSCREWX2, negated"},
    {"d31", "cavity screw 3 X", "CVSCREWX3, negated"}, {"d34", "cavity screw 4 X", "CVSCREWX4"},
    {"d37", "cavity screw 5 X", "CVSCREWX5"},          {"d40", "cavity screw 6 X", "CVSCREWX6, negated"},
    {"d43", "cavity screw 7 X", "CVSCREWX7"},          {"d46", "cavity screw 8 X", "CVSCREWX8, negated"},
    {"d49", "cavity screw 9 X", "CVSCREWX9"},          {"d52", "cavity screw 10 X", "CVSCREWX10, negated"},
    {"d55", "cavity screw 11 X", "CVSCREWX11"},        {"d58", "cavity screw 12 X", "CVSCREWX12, negated"},
    {"d61", "cavity screw 13 X", "CVSCREWX13"},        {"d64", "cavity screw 14 X", "CVSCREWX14, negated"},
    {"d67", "cavity screw 15 X", "CVSCREWX15"},        {"d70", "cavity screw 16 X", "CVSCREWX16, negated"},
    {"d73", "cavity screw 17 X", "CVSCREWX17"},        {"d76", "cavity screw 18 X", "CVSCREWX18, negated"},
    {"d79", "cavity screw 19 X", "CVSCREWX19"},        {"d82", "cavity screw 20 X", "CVSCREWX20, negated"}};
// Each Y has the number after its X, and the third number of each step (d27, d30 and so on) is not
// in the table. The values are the half length less the record's Y, so 200 and 30 give 170.
inline constexpr TemplateSymbol kCavityScrewY[] = {
    {"d26", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},   {"d29", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
    {"d32", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},   {"d35", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
    {"d38", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},   {"d41", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
    {"d44", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},   {"d47", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
    {"d50", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},   {"d53", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
    {"d56", "cavity screw 11 Y", "L / 2 - CVSCREWY11"}, {"d59", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
    {"d62", "cavity screw 13 Y", "L / 2 - CVSCREWY13"}, {"d65", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
    {"d68", "cavity screw 15 Y", "L / 2 - CVSCREWY15"}, {"d71", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
    {"d74", "cavity screw 17 Y", "L / 2 - CVSCREWY17"}, {"d77", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
    {"d80", "cavity screw 19 Y", "L / 2 - CVSCREWY19"}, {"d83", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// With hot-runner guide pins the hole takes the pin's plain diameter, without the +5 the A plate
// may add. Without them it is sized for the support pin's bush and not for the pin itself.
inline constexpr TemplateSymbol kPinHole{"d85", "pin hole",
                                         "DIA_HRGPIN with hot-runner guide pins, else the support pin's bush"};
// The condition is the wider one of d7, the pins being anywhere in the mold base, because they
// pass through this plate even when their heads sit in another. The symbols run from d86 to d93.
inline constexpr TemplateSymbol kPinXY[] = {{"d86", "pin 1 X", "HRGPX1 with hot-runner guide pins, else SPINX1"},
                                            {"d87", "pin 1 Y", "HRGPY1 with hot-runner guide pins, else SPINY1"},
                                            {"d88", "pin 2 X", "HRGPX2 with hot-runner guide pins, else SPINX2"},
                                            {"d89", "pin 2 Y", "HRGPY2 with hot-runner guide pins, else SPINY2"},
                                            {"d90", "pin 3 X", "HRGPX3 with hot-runner guide pins, else SPINX3"},
                                            {"d91", "pin 3 Y", "HRGPY3 with hot-runner guide pins, else SPINY3"},
                                            {"d92", "pin 4 X", "HRGPX4 with hot-runner guide pins, else SPINX4"},
                                            {"d93", "pin 4 Y", "HRGPY4 with hot-runner guide pins, else SPINY4"}};
inline constexpr TemplateSymbol kHotRunnerPinHeadDepth{"d215", "hot-runner guide pin head depth",
                                                       "the hot-runner guide pins' line 2"};
inline constexpr TemplateSymbol kHotRunnerPinHeadDiameter{"d216", "hot-runner guide pin head diameter",
                                                          "the hot-runner guide pins' line 3 + 0.5"};
inline constexpr TemplateSymbol kGuideBushDiameter{"d95", "guide bush diameter",
                                                   "DIA_GPIN + 2 x the guide pins' line 8"};
// The guide pins keep the order of the A plate's run. Only the numbers move, to d96 to d103, so a
// loop that pairs this array with the GP fields works unchanged.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d96", "guide pin 1 X", "GPX1"},  {"d97", "guide pin 1 Y", "GPY1"},
                                                 {"d98", "guide pin 2 X", "GPX2"},  {"d99", "guide pin 2 Y", "GPY2"},
                                                 {"d100", "guide pin 3 X", "GPX3"}, {"d101", "guide pin 3 Y", "GPY3"},
                                                 {"d102", "guide pin 4 X", "GPX4"}, {"d103", "guide pin 4 Y", "GPY4"}};
inline constexpr TemplateSymbol kBoltAHoleDepth{
    "d104", "shoulder bolt A hole depth",
    "the shoulder bolts' line 17 + 5 in a deep plate of side bolts, else the thickness"};
inline constexpr TemplateSymbol kBoltAHead{"d109", "shoulder bolt A head",
                                           "the shoulder bolts' line 6 + 0.5 (coaxial) or line 16"};
inline constexpr TemplateSymbol kBoltAHeadHeight{"d111", "shoulder bolt A head height", "the shoulder bolts' line 15"};
// Each bolt takes six numbers, of which X and Y are the first two of the run: d107, d113, d119,
// d125 for X. The B group below is the same layout moved up by 26, so d107 becomes d133 and d126
// becomes d152.
inline constexpr TemplateSymbol kBoltAXY[] = {
    {"d107", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d108", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
    {"d113", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d114", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
    {"d119", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d120", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
    {"d125", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d126", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
// Works like d104, but the deep case does not ask for side bolts here. The two depths can
// therefore differ in the same plate, and one must not be copied from the other.
inline constexpr TemplateSymbol kBoltBHoleDepth{"d130", "shoulder bolt B hole depth",
                                                "the shoulder bolts' line 17 + 5 in a deep plate, else the thickness"};
inline constexpr TemplateSymbol kBoltBHead{"d135", "shoulder bolt B head", "the shoulder bolts' line 16"};
inline constexpr TemplateSymbol kBoltBHeadHeight{"d137", "shoulder bolt B head height", "the shoulder bolts' line 15"};
// The B positions must equal those of the top clamp plate, which reads the same fields. Their
// numbers are the A run's plus 26, so both arrays can be walked with the same index.
inline constexpr TemplateSymbol kBoltBXY[] = {
    {"d133", "shoulder bolt B 1 X", "SHDBOLTBX1"}, {"d134", "shoulder bolt B 1 Y", "SHDBOLTBY1"},
    {"d139", "shoulder bolt B 2 X", "SHDBOLTBX2"}, {"d140", "shoulder bolt B 2 Y", "SHDBOLTBY2"},
    {"d145", "shoulder bolt B 3 X", "SHDBOLTBX3"}, {"d146", "shoulder bolt B 3 Y", "SHDBOLTBY3"},
    {"d151", "shoulder bolt B 4 X", "SHDBOLTBX4"}, {"d152", "shoulder bolt B 4 Y", "SHDBOLTBY4"}};
// The slot's two sizes are the record's general ones. Their numbers differ from plate to plate,
// d156 and d157 here against d194 and d195 in the A plate.
inline constexpr TemplateSymbol kPrySlotDepth{"d156", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d157", "pry slot width", "W_PRY_SLOT"};
// The length that belongs to the flag d5. It comes from the configuration and not from the record,
// so saving a record does not keep it.
inline constexpr TemplateSymbol kPullerAExtension{"d211", "puller bolt A extension",
                                                  "the configuration's puller bolt A extension"};
// The plain DIA_SHDBOLT without the play of 1 that the A plate adds for its hole. It describes the
// bolt and is not a hole size.
inline constexpr TemplateSymbol kShoulderBoltDiameter{"d212", "shoulder bolt diameter", "DIA_SHDBOLT"};
// The length that belongs to the flag d6, again from the configuration. Its number is d213, with
// the bolt's diameter d212 between the two extensions.
inline constexpr TemplateSymbol kPullerBExtension{"d213", "puller bolt B extension",
                                                  "the configuration's puller bolt B extension"};
inline constexpr TemplateSymbol kPullerBHole{"d214", "puller bolt B hole", "the shoulder bolts' line 10"};
// The list decides which symbols kTables holds for this plate, including the late numbers d211 to
// d216. They stand in the order of the declarations, so nothing should rely on the collection
// being sorted.
inline constexpr auto kAll =
    AllSymbols(kGateType, kCavityScrewCount, kNotHasco, kEyebolt, kNotCoaxial, kPullerAExtended, kPullerBExtended,
               kHotRunnerGuidePins, kHotRunnerGuidePinsHere, kLength, kHeight, kThickness, kWidth, kHalfLength,
               kConfiguredSize, kCavityScrewHole, kCavityScrewX, kCavityScrewY, kPinHole, kPinXY,
               kHotRunnerPinHeadDepth, kHotRunnerPinHeadDiameter, kGuideBushDiameter, kGuidePinXY, kBoltAHoleDepth,
               kBoltAHead, kBoltAHeadHeight, kBoltAXY, kBoltBHoleDepth, kBoltBHead, kBoltBHeadHeight, kBoltBXY,
               kPrySlotDepth, kPrySlotWidth, kPullerAExtension, kShoulderBoltDiameter, kPullerBExtension, kPullerBHole);
}  // namespace runner_stripper_plate

// The cushion plate.
namespace cushion_plate {
// The path leads to the spare models and not to the common folder, since customer folders do not
// hold this plate. BuildsCushionPlate asks for CAV_ADDITION_PLT1 to be exactly YES before the
// plate is built.
inline constexpr char kFile[] = "moldbase\\spare_model\\cushion_plate.prt";
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
inline constexpr TemplateSymbol kCavityScrewCount{"d1", "cavity screw count", "QTY_CVSCREW / 10"};
// Either condition alone, a pin-point gate or the one named supplier, is enough to leave out the
// 0.1. It is a double negative in effect: 0.1 means that neither of them applies.
inline constexpr TemplateSymbol kNoBush{"d2", "no guide bush", "0.1 unless a pin-point gate or HASCO"};
// A value is named only for a DIA_EYEBOLT1 of 30 or less; 24 gives 0.24. Unlike the support
// plate's symbol there is no second eyebolt to fall back on, so the larger sizes need their own
// treatment.
inline constexpr TemplateSymbol kEyebolt{"d3", "eyebolt size", "DIA_EYEBOLT1 / 100 when 30 or less"};
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d4", "hot-runner guide pins",
                                                    "0.1 with the record's hot-runner guide pins"};
inline constexpr TemplateSymbol kLength{"d11", "length", "the dialog's length"};
// The cushion plate lies directly on the A plate, so its height has two parts only: 80 and a
// clearance of 1 give 81. The runner stripper plate then adds this plate's thickness to the same
// sum.
inline constexpr TemplateSymbol kHeight{"d12", "height", "THICKNESS_A + the clearance"};
// The thickness is that of the first added cavity plate, CAV_ADDPLT1_THICK; the second one is the
// hot-runner plate's. Exchanging the numbers 1 and 2 would give each plate the other's thickness
// without any error.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "CAV_ADDPLT1_THICK"};
inline constexpr TemplateSymbol kWidth{"d14", "width", "the dialog's width"};
// The cavity screws' Y are taken from this half. It is written to d23 here and to d22 in the
// runner stripper plate, although the two templates look alike otherwise.
inline constexpr TemplateSymbol kHalfLength{"d23", "half length", "the dialog's length / 2"};
inline constexpr TemplateSymbol kConfiguredSize{"d16", "configured size", "line 6 of the configuration file"};
inline constexpr TemplateSymbol kCavityScrewHole{"d25", "cavity screw hole", "the cavity screws' line 7"};
// The numbers are the runner stripper plate's moved up by one: 26 + 3(n - 1), from d26 to d83.
// Using the other plate's array would still find existing symbols, so the mistake would show only
// as X values in wrong places.
inline constexpr TemplateSymbol kCavityScrewX[] = {
    {"d26", "cavity screw 1 X", "CVSCREWX1"},          {"d29", "cavity screw 2 X", "CVSCREWX2, negated"},
    {"d32", "cavity screw 3 X", "CVSCREWX3, negated"}, {"d35", "cavity screw 4 X", "CVSCREWX4"},
    {"d38", "cavity screw 5 X", "CVSCREWX5"},          {"d41", "cavity screw 6 X", "CVSCREWX6, negated"},
    {"d44", "cavity screw 7 X", "CVSCREWX7"},          {"d47", "cavity screw 8 X", "CVSCREWX8, negated"},
    {"d50", "cavity screw 9 X", "CVSCREWX9"},          {"d53", "cavity screw 10 X", "CVSCREWX10, negated"},
    {"d56", "cavity screw 11 X", "CVSCREWX11"},        {"d59", "cavity screw 12 X", "CVSCREWX12, negated"},
    {"d62", "cavity screw 13 X", "CVSCREWX13"},        {"d65", "cavity screw 14 X", "CVSCREWX14, negated"},
    {"d68", "cavity screw 15 X", "CVSCREWX15"},        {"d71", "cavity screw 16 X", "CVSCREWX16, negated"},
    {"d74", "cavity screw 17 X", "CVSCREWX17"},        {"d77", "cavity screw 18 X", "CVSCREWX18, negated"},
    {"d80", "cavity screw 19 X", "CVSCREWX19"},        {"d83", "cavity screw 20 X", "CVSCREWX20, negated"}};
// Y follows X by one number, from d27 to d84. With a length of 400 and a CVSCREWY3 of 370 the
// screw lands at -170, on the other side of the middle from one with 30.
inline constexpr TemplateSymbol kCavityScrewY[] = {
    {"d27", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},   {"d30", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
    {"d33", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},   {"d36", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
    {"d39", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},   {"d42", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
    {"d45", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},   {"d48", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
    {"d51", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},   {"d54", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
    {"d57", "cavity screw 11 Y", "L / 2 - CVSCREWY11"}, {"d60", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
    {"d63", "cavity screw 13 Y", "L / 2 - CVSCREWY13"}, {"d66", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
    {"d69", "cavity screw 15 Y", "L / 2 - CVSCREWY15"}, {"d72", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
    {"d75", "cavity screw 17 Y", "L / 2 - CVSCREWY17"}, {"d78", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
    {"d81", "cavity screw 19 Y", "L / 2 - CVSCREWY19"}, {"d84", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// The hot-runner case uses the pin's bare diameter, the other case the support pin's bush. The
// flag d4 above reports the same condition to the template.
inline constexpr TemplateSymbol kPinHole{"d86", "pin hole",
                                         "DIA_HRGPIN with hot-runner guide pins, else the support pin's bush"};
// Eight symbols from d87 to d94 for whichever pins the mold base has. There are no head dimensions
// in this table: the pins only pass through the cushion plate.
inline constexpr TemplateSymbol kPinXY[] = {{"d87", "pin 1 X", "HRGPX1 with hot-runner guide pins, else SPINX1"},
                                            {"d88", "pin 1 Y", "HRGPY1 with hot-runner guide pins, else SPINY1"},
                                            {"d89", "pin 2 X", "HRGPX2 with hot-runner guide pins, else SPINX2"},
                                            {"d90", "pin 2 Y", "HRGPY2 with hot-runner guide pins, else SPINY2"},
                                            {"d91", "pin 3 X", "HRGPX3 with hot-runner guide pins, else SPINX3"},
                                            {"d92", "pin 3 Y", "HRGPY3 with hot-runner guide pins, else SPINY3"},
                                            {"d93", "pin 4 X", "HRGPX4 with hot-runner guide pins, else SPINX4"},
                                            {"d94", "pin 4 Y", "HRGPY4 with hot-runner guide pins, else SPINY4"}};
// For a pin-point gate the hole is for the shoulder bolt with 1 of play, so a bolt of 13 gives 14.
// For another gate it holds the guide bush, for example 40. The two cases have different positions
// too, in the array below.
inline constexpr TemplateSymbol kGuideHole{"d96", "guide hole",
                                           "DIA_SHDBOLT + 1 for a pin-point gate, else the guide bush's diameter"};
// The meaning of these four places changes with the gate: A group shoulder bolts for a pin-point
// gate, guide pins otherwise. The hole in d96 must follow the same test, or a bolt's hole would be
// drilled at a guide pin's place.
inline constexpr TemplateSymbol kGuideXY[] = {{"d97", "guide 1 X", "SHDBOLTAX1 for a pin-point gate, else GPX1"},
                                              {"d98", "guide 1 Y", "SHDBOLTAY1 for a pin-point gate, else GPY1"},
                                              {"d99", "guide 2 X", "SHDBOLTAX2 for a pin-point gate, else GPX2"},
                                              {"d100", "guide 2 Y", "SHDBOLTAY2 for a pin-point gate, else GPY2"},
                                              {"d101", "guide 3 X", "SHDBOLTAX3 for a pin-point gate, else GPX3"},
                                              {"d102", "guide 3 Y", "SHDBOLTAY3 for a pin-point gate, else GPY3"},
                                              {"d103", "guide 4 X", "SHDBOLTAX4 for a pin-point gate, else GPX4"},
                                              {"d104", "guide 4 Y", "SHDBOLTAY4 for a pin-point gate, else GPY4"}};
// The table ends with the slot. Depth comes before width here, as in the other plates, so the two
// must not be exchanged when the rows are written in order.
inline constexpr TemplateSymbol kPrySlotDepth{"d105", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d106", "pry slot width", "W_PRY_SLOT"};
// The five conditional flags and the counts come first, then the dimensions. When a symbol is
// added for a new case it has to be put here as well, or the plate's entry in kTables will lack
// it.
inline constexpr auto kAll =
    AllSymbols(kGateType, kCavityScrewCount, kNoBush, kEyebolt, kHotRunnerGuidePins, kLength, kHeight, kThickness,
               kWidth, kHalfLength, kConfiguredSize, kCavityScrewHole, kCavityScrewX, kCavityScrewY, kPinHole, kPinXY,
               kGuideHole, kGuideXY, kPrySlotDepth, kPrySlotWidth);
}  // namespace cushion_plate

// The hot-runner plate.
namespace hot_runner_plate {
// BuildsHotRunnerPlate needs both CAV_ADDITION_PLT2 set to YES and the hot-runner gate. With the
// gate thus fixed, this table has no gate type symbol, unlike those of the other plates on the
// cavity side.
inline constexpr char kFile[] = "moldbase\\spare_model\\hot_runner_plt1.prt";
// The run of control symbols begins at d1; d0 is not part of this table. A loop that writes the
// gate type to d0 of each plate must leave this one out.
inline constexpr TemplateSymbol kCavityScrewCount{"d1", "cavity screw count", "QTY_CVSCREW / 10"};
inline constexpr TemplateSymbol kNotHasco{"d2", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
// As in the cushion plate, only a DIA_EYEBOLT1 up to and including 30 has a value here. An eyebolt
// of 30 gives 0.3.
inline constexpr TemplateSymbol kEyebolt{"d3", "eyebolt size", "DIA_EYEBOLT1 / 100 when 30 or less"};
// States that the mold base has the pins, while d5 below states where they are held. Both can be
// 0.1 at the same time.
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d4", "hot-runner guide pins",
                                                    "0.1 with the record's hot-runner guide pins"};
// The counterpart of the top clamp plate's d6: when hot-runner guide pins exist, they are either
// in that plate or outside it. The rule for the place has to stay the same in both tables, or the
// pins would be seated twice or not at all.
inline constexpr TemplateSymbol kHotRunnerGuidePinsHere{"d5", "hot-runner guide pins here",
                                                        "0.1 with hot-runner guide pins out of the top clamp plate"};
inline constexpr TemplateSymbol kLength{"d11", "length", "the dialog's length"};
// The runner stripper plate lies below this one, so its thickness is added: 80, 1 and 25 give 106.
// When that plate is not built its share has to be nothing, otherwise a gap would open in the
// stack.
inline constexpr TemplateSymbol kHeight{"d12", "height",
                                        "THICKNESS_A + the clearance + the runner stripper plate's thickness"};
// CAV_ADDPLT2_THICK belongs to the second added cavity plate, in line with the CAV_ADDITION_PLT2
// test that decides on building it.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "CAV_ADDPLT2_THICK"};
inline constexpr TemplateSymbol kWidth{"d14", "width", "the dialog's width"};
inline constexpr TemplateSymbol kHalfLength{"d23", "half length", "the dialog's length / 2"};
inline constexpr TemplateSymbol kConfiguredSize{"d16", "configured size", "line 6 of the configuration file"};
inline constexpr TemplateSymbol kCavityScrewHole{"d25", "cavity screw hole", "the cavity screws' line 7"};
// The symbols are identical to the cushion plate's, d26 to d83 in steps of 3, but they belong to
// another model. The sign rule is again the A plate's, with the break at screws 3 and 4.
inline constexpr TemplateSymbol kCavityScrewX[] = {
    {"d26", "cavity screw 1 X", "CVSCREWX1"},          {"d29", "cavity screw 2 X", "CVSCREWX2, negated"},
    {"d32", "cavity screw 3 X", "CVSCREWX3, negated"}, {"d35", "cavity screw 4 X", "CVSCREWX4"},
    {"d38", "cavity screw 5 X", "CVSCREWX5"},          {"d41", "cavity screw 6 X", "CVSCREWX6, negated"},
    {"d44", "cavity screw 7 X", "CVSCREWX7"},          {"d47", "cavity screw 8 X", "CVSCREWX8, negated"},
    {"d50", "cavity screw 9 X", "CVSCREWX9"},          {"d53", "cavity screw 10 X", "CVSCREWX10, negated"},
    {"d56", "cavity screw 11 X", "CVSCREWX11"},        {"d59", "cavity screw 12 X", "CVSCREWX12, negated"},
    {"d62", "cavity screw 13 X", "CVSCREWX13"},        {"d65", "cavity screw 14 X", "CVSCREWX14, negated"},
    {"d68", "cavity screw 15 X", "CVSCREWX15"},        {"d71", "cavity screw 16 X", "CVSCREWX16, negated"},
    {"d74", "cavity screw 17 X", "CVSCREWX17"},        {"d77", "cavity screw 18 X", "CVSCREWX18, negated"},
    {"d80", "cavity screw 19 X", "CVSCREWX19"},        {"d83", "cavity screw 20 X", "CVSCREWX20, negated"}};
// Also the same numbers as in the cushion plate. The values depend only on the length and the
// record, so a screw gets the same Y in each plate it passes.
inline constexpr TemplateSymbol kCavityScrewY[] = {
    {"d27", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},   {"d30", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
    {"d33", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},   {"d36", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
    {"d39", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},   {"d42", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
    {"d45", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},   {"d48", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
    {"d51", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},   {"d54", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
    {"d57", "cavity screw 11 Y", "L / 2 - CVSCREWY11"}, {"d60", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
    {"d63", "cavity screw 13 Y", "L / 2 - CVSCREWY13"}, {"d66", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
    {"d69", "cavity screw 15 Y", "L / 2 - CVSCREWY15"}, {"d72", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
    {"d75", "cavity screw 17 Y", "L / 2 - CVSCREWY17"}, {"d78", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
    {"d81", "cavity screw 19 Y", "L / 2 - CVSCREWY19"}, {"d84", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// No condition here, unlike the pin hole in the cushion plate: the hole is always for the
// hot-runner guide pin and there is no support pin case to fall back to.
inline constexpr TemplateSymbol kPinHole{"d86", "hot-runner guide pin hole", "DIA_HRGPIN"};
// Only the HRGP fields are read. The numbers d87 to d94 are those the cushion plate uses for
// either kind of pin.
inline constexpr TemplateSymbol kPinXY[] = {
    {"d87", "hot-runner guide pin 1 X", "HRGPX1"}, {"d88", "hot-runner guide pin 1 Y", "HRGPY1"},
    {"d89", "hot-runner guide pin 2 X", "HRGPX2"}, {"d90", "hot-runner guide pin 2 Y", "HRGPY2"},
    {"d91", "hot-runner guide pin 3 X", "HRGPX3"}, {"d92", "hot-runner guide pin 3 Y", "HRGPY3"},
    {"d93", "hot-runner guide pin 4 X", "HRGPX4"}, {"d94", "hot-runner guide pin 4 Y", "HRGPY4"}};
// The head sizes have the late numbers d160 and d161, apart from the hole in d86. They matter when
// d5 says that the pins are held here.
inline constexpr TemplateSymbol kHotRunnerPinHeadDepth{"d160", "hot-runner guide pin head depth",
                                                       "the hot-runner guide pins' line 2"};
inline constexpr TemplateSymbol kHotRunnerPinHeadDiameter{"d161", "hot-runner guide pin head diameter",
                                                          "the hot-runner guide pins' line 3 + 0.5"};
// The guide bush's diameter in each case, since a plate for the hot-runner gate has no pin-point
// case like the cushion plate's d96.
inline constexpr TemplateSymbol kGuideHole{"d96", "guide hole", "DIA_GPIN + 2 x the guide pins' line 8"};
// The positions come from the guide pins alone. The array has the name and the numbers of the
// cushion plate's, d97 to d104, but there the shoulder bolts can take these places.
inline constexpr TemplateSymbol kGuideXY[] = {{"d97", "guide pin 1 X", "GPX1"},  {"d98", "guide pin 1 Y", "GPY1"},
                                              {"d99", "guide pin 2 X", "GPX2"},  {"d100", "guide pin 2 Y", "GPY2"},
                                              {"d101", "guide pin 3 X", "GPX3"}, {"d102", "guide pin 3 Y", "GPY3"},
                                              {"d103", "guide pin 4 X", "GPX4"}, {"d104", "guide pin 4 Y", "GPY4"}};
inline constexpr TemplateSymbol kPrySlotDepth{"d105", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d106", "pry slot width", "W_PRY_SLOT"};
// This collection has neither a gate type nor a bush flag, so it is shorter than the cushion
// plate's even though most of the numbers are the same. The two lists cannot be shared.
inline constexpr auto kAll = AllSymbols(
    kCavityScrewCount, kNotHasco, kEyebolt, kHotRunnerGuidePins, kHotRunnerGuidePinsHere, kLength, kHeight, kThickness,
    kWidth, kHalfLength, kConfiguredSize, kCavityScrewHole, kCavityScrewX, kCavityScrewY, kPinHole, kPinXY,
    kHotRunnerPinHeadDepth, kHotRunnerPinHeadDiameter, kGuideHole, kGuideXY, kPrySlotDepth, kPrySlotWidth);
}  // namespace hot_runner_plate

// The B plate.
namespace b_plate {
// BuildCoreSidePlates builds this plate without a condition and before the others of the core
// side. The depths worked out from it go into the inputs of the whole side, even when this model
// is missing.
inline constexpr char kFile[] = "mold_model\\common\\b_plate.prt";
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// The counterpart of the A plate's d1 with the sides exchanged. With straight bushes and pins on
// the cavity side it is this plate that gets the 0.1.
inline constexpr TemplateSymbol kStraightBushOnCavity{
    "d1", "straight bush with cavity-side pins",
    "0.1 for straight guide bushes with the guide pins on the cavity side"};
// The same SPACEBLOCK field decides in BuildCoreSidePlates whether the two space blocks are built,
// and with EJPLATE whether the ejector plates are. The flag is inverted, so 0.1 goes with the
// shorter stack without blocks.
inline constexpr TemplateSymbol kNoSpaceBlocks{"d2", "no space blocks", "0.1 without SPACEBLOCK"};
// In tenths: four pins give 0.4 and six give 0.6. Pins 5 and 6 have their own diameter and
// positions further down, so a count of six uses two different hole sizes.
inline constexpr TemplateSymbol kReturnPinCount{"d3", "return pin count", "QTY_RP / 10"};
// The 0.1 is left out only if three things hold: EGP is set, there is no support plate and there
// is no added core plate. If either plate is present, the guide pins end there and this plate has
// none.
inline constexpr TemplateSymbol kNoEjectorGuidePins{"d4", "no ejector guide pins here",
                                                    "0.1 unless EGP with neither support plate nor added core plate"};
inline constexpr TemplateSymbol kEjectorGuidePinCount{"d5", "ejector guide pin count", "QTY_EGP / 10"};
// One of the two conditions is enough: an added core plate, or a support plate that opens. It
// describes how the core screws meet this plate and should agree with the support plate's d1.
inline constexpr TemplateSymbol kScrewsThrough{"d6", "screws through",
                                               "0.1 with an added core plate or an opening support plate"};
// Right and left screws are counted separately, so the two sides may have different numbers. Three
// on the right give 0.3 whatever the left has.
inline constexpr TemplateSymbol kCoreScrewCountR{"d7", "right core screw count", "QTY_CRSCREWR / 10"};
// Counts the L screws only. In the arrays below R and L entries are mixed, so neither count can be
// used as the length of a loop over those arrays.
inline constexpr TemplateSymbol kCoreScrewCountL{"d8", "left core screw count", "QTY_CRSCREWL / 10"};
// POCKETB is this plate's own field. The A plate's flag reads POCKETA, so one side may have a
// pocket without the other.
inline constexpr TemplateSymbol kNoPocket{"d9", "no pocket", "0.1 without POCKETB"};
// Having the pins is not enough; they must reach past the opening and so into this plate. The
// holes at d238 and after take the hot-runner guide pins' values in that case.
inline constexpr TemplateSymbol kHotRunnerGuidePins{"d10", "hot-runner guide pins",
                                                    "0.1 with hot-runner guide pins reaching below the opening"};
// The B plate's own count from the dialog, in tenths, independent of the A plate's d5.
inline constexpr TemplateSymbol kEyeboltCount{"d11", "eyebolt count", "the dialog's B plate eyebolt count / 10"};
// Inverted with two conditions: the puller holes must reach past the opening and RSP_OPEN must be
// NO. If one of them fails the plate gets the 0.1 and the holes are left out.
inline constexpr TemplateSymbol kNoPullerHoles{"d12", "no puller holes",
                                               "0.1 unless the puller holes reach past the opening with RSP_OPEN NO"};
inline constexpr TemplateSymbol kLength{"d13", "length", "the dialog's length"};
// The opening is the distance that comes before this plate on the core side, so it returns in the
// heights of the plates behind it: THICKNESS_B + the opening is the place where the next plate
// starts.
inline constexpr TemplateSymbol kOpening{"d14", "opening", "the core side's opening"};
// With a B plate of 70 and an opening of 1, the plates behind it start at 71. The thickness also
// gives the centred eyebolts their height, 35 in this case.
inline constexpr TemplateSymbol kThickness{"d15", "thickness", "THICKNESS_B"};
inline constexpr TemplateSymbol kWidth{"d16", "width", "the dialog's width"};
inline constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
// The same guide pins as in the A plate, at numbers two higher: d25 becomes d27 and d32 becomes
// d34. The values must be equal on both sides for the mold to close on its pins.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d27", "guide pin 1 X", "GPX1"}, {"d28", "guide pin 1 Y", "GPY1"},
                                                 {"d29", "guide pin 2 X", "GPX2"}, {"d30", "guide pin 2 Y", "GPY2"},
                                                 {"d31", "guide pin 3 X", "GPX3"}, {"d32", "guide pin 3 Y", "GPY3"},
                                                 {"d33", "guide pin 4 X", "GPX4"}, {"d34", "guide pin 4 Y", "GPY4"}};
// GBUSHLENGTH has one value for the mold base and is used in the A plate as well; which of the
// plates really holds the bush depends on the side of the guide pins.
inline constexpr TemplateSymbol kGuideBushLength{"d37", "guide bush length", "GBUSHLENGTH"};
inline constexpr TemplateSymbol kGuideBushDiameter{"d38", "guide bush diameter",
                                                   "DIA_GPIN + 2 x the guide pins' line 8"};
// The support plate matters here besides the side: it can take over the head, which it then seats
// with its own d35. The diameter below has to follow the same decision.
inline constexpr TemplateSymbol kGuideHeadDepth{"d35", "guide head depth",
                                                "the guide pins' line 7 or 2, by side and support plate"};
inline constexpr TemplateSymbol kGuideHeadDiameter{"d36", "guide head diameter", "the guide pins' line 3 or 9, + 0.5"};
inline constexpr TemplateSymbol kGuideHole{"d26", "guide hole",
                                           "DIA_GPIN (+ 5) or the guide bush's diameter, by side, bush and supplier"};
// Turns the parts of the template that follow the space blocks. PrepareCorePlates writes
// CoreLayoutAngle to the core plates' assembly, so the plate and its assembly have to use the same
// direction.
inline constexpr TemplateSymbol kLayoutAngle{"d39", "layout angle",
                                             "0 with the space blocks along the length, else 90"};
// The clearance is counted on both sides: a pin of 20 with a CLEARANCE_RP of 0.5 gives 21. The
// retainer and support plates use a fixed 1 instead, so only this plate follows a changed
// clearance.
inline constexpr TemplateSymbol kReturnPinHole{"d42", "return pin hole", "DIA_RP + 2 x CLEARANCE_RP"};
// Pins 1 to 4 share the hole d42. Their X and Y alternate from d43 to d50; pins 5 and 6 are kept
// in an array of their own because they have another diameter.
inline constexpr TemplateSymbol kReturnPinXY[] = {{"d43", "return pin 1 X", "RPX1"}, {"d44", "return pin 1 Y", "RPY1"},
                                                  {"d45", "return pin 2 X", "RPX2"}, {"d46", "return pin 2 Y", "RPY2"},
                                                  {"d47", "return pin 3 X", "RPX3"}, {"d48", "return pin 3 Y", "RPY3"},
                                                  {"d49", "return pin 4 X", "RPX4"}, {"d50", "return pin 4 Y", "RPY4"}};
// Built like d42 but from DIA_RP2: a second pin size of 16 and a clearance of 0.5 give 17. The
// clearance field is common to both sizes.
inline constexpr TemplateSymbol kReturnPin2Hole{"d52", "return pin 5 and 6 hole", "DIA_RP2 + 2 x CLEARANCE_RP"};
// The array starts at pin 5, so index 0 is RPX5. An index worked out as for the first four pins
// has to be reduced by eight.
inline constexpr TemplateSymbol kReturnPin56XY[] = {{"d53", "return pin 5 X", "RPX5"},
                                                    {"d54", "return pin 5 Y", "RPY5"},
                                                    {"d55", "return pin 6 X", "RPX6"},
                                                    {"d56", "return pin 6 Y", "RPY6"}};
// What remains of the pin after the space block and the bottom plate, plus 5: a pin of 200, a
// block of 100 and a plate of 30 give 200 - 100 - 30 + 5 = 75. For one supplier EGP_S2 is added as
// well, so its pins need the longer hole.
inline constexpr TemplateSymbol kEjectorGuidePinReach{
    "d57", "ejector guide pin reach", "EGPLENGTH - THICKNESS_SB - THICKNESS_BP + 5 (+ EGP_S2 for HASCO)"};
// The six entries hold one and the same value, DIA_EGP. They stand in plain number order, while
// the positions below exchange the places of pins 2 and 3; with equal diameters this has no
// effect, but it would if the pins ever got different sizes.
inline constexpr TemplateSymbol kEjectorGuidePinHole[] = {
    {"d62", "ejector guide pin 1 hole", "DIA_EGP"}, {"d67", "ejector guide pin 2 hole", "DIA_EGP"},
    {"d72", "ejector guide pin 3 hole", "DIA_EGP"}, {"d77", "ejector guide pin 4 hole", "DIA_EGP"},
    {"d82", "ejector guide pin 5 hole", "DIA_EGP"}, {"d87", "ejector guide pin 6 hole", "DIA_EGP"}};
// Pin 2 has d70 and pin 3 has d65, so the numbers are not rising: d60, d70, d65, d75, d80, d85 for
// X. The array is in the order of the pins, so sorting it by symbol would exchange the places of
// pins 2 and 3.
inline constexpr TemplateSymbol kEjectorGuidePinXY[] = {
    {"d60", "ejector guide pin 1 X", "EGPX1"}, {"d61", "ejector guide pin 1 Y", "EGPY1"},
    {"d70", "ejector guide pin 2 X", "EGPX2"}, {"d71", "ejector guide pin 2 Y", "EGPY2"},
    {"d65", "ejector guide pin 3 X", "EGPX3"}, {"d66", "ejector guide pin 3 Y", "EGPY3"},
    {"d75", "ejector guide pin 4 X", "EGPX4"}, {"d76", "ejector guide pin 4 Y", "EGPY4"},
    {"d80", "ejector guide pin 5 X", "EGPX5"}, {"d81", "ejector guide pin 5 Y", "EGPY5"},
    {"d85", "ejector guide pin 6 X", "EGPX6"}, {"d86", "ejector guide pin 6 Y", "EGPY6"}};
// One depth for the twenty core screws. The support plate uses the same depth when it opens, as
// the screws then end in that plate.
inline constexpr TemplateSymbol kCoreScrewThreadDepth{"d58", "core screw thread depth",
                                                      "the core side's screw thread depth"};
// The zero line of the core screws' Y below. It is the span along the layout and not simply half
// the dialog's length, because the space blocks may lie across the length.
inline constexpr TemplateSymbol kHalfLayoutSpan{"d89", "half layout span", "the build's half layout span"};
inline constexpr TemplateSymbol kCoreScrewDrillRun{"d90", "core screw drill run", "the core screws' line 11"};
// The fields are used with their own signs, and left screws are not negated as some cavity screws
// are. The order is R1, L1, L2, R2 and only then R and L in turn, so L2 stands before R2. The
// numbers step by 6 from d97 on; the first, d92, is 5 before it.
inline constexpr TemplateSymbol kCoreScrewX[] = {
    {"d92", "core screw R1 X", "CRSCREWRX1"},    {"d97", "core screw L1 X", "CRSCREWLX1"},
    {"d103", "core screw L2 X", "CRSCREWLX2"},   {"d109", "core screw R2 X", "CRSCREWRX2"},
    {"d115", "core screw R3 X", "CRSCREWRX3"},   {"d121", "core screw L3 X", "CRSCREWLX3"},
    {"d127", "core screw R4 X", "CRSCREWRX4"},   {"d133", "core screw L4 X", "CRSCREWLX4"},
    {"d139", "core screw R5 X", "CRSCREWRX5"},   {"d145", "core screw L5 X", "CRSCREWLX5"},
    {"d151", "core screw R6 X", "CRSCREWRX6"},   {"d157", "core screw L6 X", "CRSCREWLX6"},
    {"d163", "core screw R7 X", "CRSCREWRX7"},   {"d169", "core screw L7 X", "CRSCREWLX7"},
    {"d175", "core screw R8 X", "CRSCREWRX8"},   {"d181", "core screw L8 X", "CRSCREWLX8"},
    {"d187", "core screw R9 X", "CRSCREWRX9"},   {"d193", "core screw L9 X", "CRSCREWLX9"},
    {"d199", "core screw R10 X", "CRSCREWRX10"}, {"d205", "core screw L10 X", "CRSCREWLX10"}};
// The record's Y is taken from the half layout span: 200 less a CRSCREWRY1 of 30 gives 170. The
// order is the X array's, with steps of 6 from d93 to d207, so one index serves both arrays.
inline constexpr TemplateSymbol kCoreScrewY[] = {{"d93", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
                                                 {"d99", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
                                                 {"d105", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
                                                 {"d111", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
                                                 {"d117", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
                                                 {"d123", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
                                                 {"d129", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
                                                 {"d135", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
                                                 {"d141", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
                                                 {"d147", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
                                                 {"d153", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
                                                 {"d159", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
                                                 {"d165", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
                                                 {"d171", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
                                                 {"d177", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
                                                 {"d183", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
                                                 {"d189", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
                                                 {"d195", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
                                                 {"d201", "core screw R10 Y", "the half layout span - CRSCREWRY10"},
                                                 {"d207", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
inline constexpr TemplateSymbol kCoreScrewSize[] = {{"d94", "core screw R1 size", "the core screws' line 3"},
                                                    {"d100", "core screw L1 size", "the core screws' line 3"},
                                                    {"d106", "core screw L2 size", "the core screws' line 3"},
                                                    {"d112", "core screw R2 size", "the core screws' line 3"},
                                                    {"d118", "core screw R3 size", "the core screws' line 3"},
                                                    {"d124", "core screw L3 size", "the core screws' line 3"},
                                                    {"d130", "core screw R4 size", "the core screws' line 3"},
                                                    {"d136", "core screw L4 size", "the core screws' line 3"},
                                                    {"d142", "core screw R5 size", "the core screws' line 3"},
                                                    {"d148", "core screw L5 size", "the core screws' line 3"},
                                                    {"d154", "core screw R6 size", "the core screws' line 3"},
                                                    {"d160", "core screw L6 size", "the core screws' line 3"},
                                                    {"d166", "core screw R7 size", "the core screws' line 3"},
                                                    {"d172", "core screw L7 size", "the core screws' line 3"},
                                                    {"d178", "core screw R8 size", "the core screws' line 3"},
                                                    {"d184", "core screw L8 size", "the core screws' line 3"},
                                                    {"d190", "core screw R9 size", "the core screws' line 3"},
                                                    {"d196", "core screw L9 size", "the core screws' line 3"},
                                                    {"d202", "core screw R10 size", "the core screws' line 3"},
                                                    {"d208", "core screw L10 size", "the core screws' line 3"}};
// The record's DIA_CRSCREW, two numbers above the size of the same screw: R1 has d94 and d96. The
// number between them is not in this table.
inline constexpr TemplateSymbol kCoreScrewDiameter[] = {
    {"d96", "core screw R1 diameter", "DIA_CRSCREW"},   {"d102", "core screw L1 diameter", "DIA_CRSCREW"},
    {"d108", "core screw L2 diameter", "DIA_CRSCREW"},  {"d114", "core screw R2 diameter", "DIA_CRSCREW"},
    {"d120", "core screw R3 diameter", "DIA_CRSCREW"},  {"d126", "core screw L3 diameter", "DIA_CRSCREW"},
    {"d132", "core screw R4 diameter", "DIA_CRSCREW"},  {"d138", "core screw L4 diameter", "DIA_CRSCREW"},
    {"d144", "core screw R5 diameter", "DIA_CRSCREW"},  {"d150", "core screw L5 diameter", "DIA_CRSCREW"},
    {"d156", "core screw R6 diameter", "DIA_CRSCREW"},  {"d162", "core screw L6 diameter", "DIA_CRSCREW"},
    {"d168", "core screw R7 diameter", "DIA_CRSCREW"},  {"d174", "core screw L7 diameter", "DIA_CRSCREW"},
    {"d180", "core screw R8 diameter", "DIA_CRSCREW"},  {"d186", "core screw L8 diameter", "DIA_CRSCREW"},
    {"d192", "core screw R9 diameter", "DIA_CRSCREW"},  {"d198", "core screw L9 diameter", "DIA_CRSCREW"},
    {"d204", "core screw R10 diameter", "DIA_CRSCREW"}, {"d210", "core screw L10 diameter", "DIA_CRSCREW"}};
// Each support pin takes six numbers in the template: X and Y here, then its hole and depth in the
// next two arrays. Pin 1 thus has d212 to d215 and pin 2 starts at d218.
inline constexpr TemplateSymbol kSupportPinXY[] = {
    {"d212", "support pin 1 X", "SPINX1"}, {"d213", "support pin 1 Y", "SPINY1"}, {"d218", "support pin 2 X", "SPINX2"},
    {"d219", "support pin 2 Y", "SPINY2"}, {"d224", "support pin 3 X", "SPINX3"}, {"d225", "support pin 3 Y", "SPINY3"},
    {"d230", "support pin 4 X", "SPINX4"}, {"d231", "support pin 4 Y", "SPINY4"}};
// The pin-point gate has its own hole diameter; the other gates use the bush. Diameter and depth
// switch on the same gate test and have to be changed together.
inline constexpr TemplateSymbol kSupportPinHole[] = {
    {"d214", "support pin 1 hole", "the pin-point gate's hole diameter, else the support pin's bush"},
    {"d220", "support pin 2 hole", "the pin-point gate's hole diameter, else the support pin's bush"},
    {"d226", "support pin 3 hole", "the pin-point gate's hole diameter, else the support pin's bush"},
    {"d232", "support pin 4 hole", "the pin-point gate's hole diameter, else the support pin's bush"}};
// Without a pin-point gate the hole goes through: a plate of 70 and an opening of 1 give 71. The
// opening has to be included because the depth counts from the parting side and not from the
// plate's face.
inline constexpr TemplateSymbol kSupportPinHoleDepth[] = {
    {"d215", "support pin 1 hole depth", "the pin-point gate's hole depth, else THICKNESS_B + the opening"},
    {"d221", "support pin 2 hole depth", "the pin-point gate's hole depth, else THICKNESS_B + the opening"},
    {"d227", "support pin 3 hole depth", "the pin-point gate's hole depth, else THICKNESS_B + the opening"},
    {"d233", "support pin 4 hole depth", "the pin-point gate's hole depth, else THICKNESS_B + the opening"}};
inline constexpr TemplateSymbol kSupportPinSeatDepth{"d235", "support pin seat depth", "the support pins' line 5"};
inline constexpr TemplateSymbol kSupportPinSeatDiameter{"d236", "support pin seat diameter",
                                                        "the support pins' line 7 + 0.5"};
// Four places for either the hot-runner guide pins or the A group of shoulder bolts. A mold base
// with such guide pins has no puller holes here, because both would need the same symbols. The X
// numbers are d238, d244, d250 and d256.
inline constexpr TemplateSymbol kHoleXY[] = {
    {"d238", "hole 1 X", "HRGPX1 with hot-runner guide pins, else SHDBOLTAX1"},
    {"d239", "hole 1 Y", "HRGPY1 with hot-runner guide pins, else SHDBOLTAY1"},
    {"d244", "hole 2 X", "HRGPX2 with hot-runner guide pins, else SHDBOLTAX2"},
    {"d245", "hole 2 Y", "HRGPY2 with hot-runner guide pins, else SHDBOLTAY2"},
    {"d250", "hole 3 X", "HRGPX3 with hot-runner guide pins, else SHDBOLTAX3"},
    {"d251", "hole 3 Y", "HRGPY3 with hot-runner guide pins, else SHDBOLTAY3"},
    {"d256", "hole 4 X", "HRGPX4 with hot-runner guide pins, else SHDBOLTAX4"},
    {"d257", "hole 4 Y", "HRGPY4 with hot-runner guide pins, else SHDBOLTAY4"}};
inline constexpr TemplateSymbol kHoleDiameter[] = {
    {"d240", "hole 1 diameter", "DIA_HRGPIN + 5 with hot-runner guide pins, else the shoulder bolts' line 4"},
    {"d246", "hole 2 diameter", "DIA_HRGPIN + 5 with hot-runner guide pins, else the shoulder bolts' line 4"},
    {"d252", "hole 3 diameter", "DIA_HRGPIN + 5 with hot-runner guide pins, else the shoulder bolts' line 4"},
    {"d258", "hole 4 diameter", "DIA_HRGPIN + 5 with hot-runner guide pins, else the shoulder bolts' line 4"}};
// Goes with the same choice as place and diameter. The flags d10 and d12 tell the template which
// of the two kinds is really present, since a depth is named for both.
inline constexpr TemplateSymbol kHoleDepth[] = {
    {"d241", "hole 1 depth", "the hot-runner guide pins' depth, else the puller holes' depth"},
    {"d247", "hole 2 depth", "the hot-runner guide pins' depth, else the puller holes' depth"},
    {"d253", "hole 3 depth", "the hot-runner guide pins' depth, else the puller holes' depth"},
    {"d259", "hole 4 depth", "the hot-runner guide pins' depth, else the puller holes' depth"}};
// A stripper plate's thickness is added because it lies in front of this plate: a POCKETDPB of 40
// and a THICKNESS_STR of 25 give 65. For the one customer with its own rule the pocket goes
// through, 70 and an opening of 1 making 71, and its support plate then works out the pocket's
// height from the same values.
inline constexpr TemplateSymbol kPocketDepth{
    "d261", "pocket depth",
    "POCKETDPB (+ THICKNESS_STR with a stripper plate; the customer QMV: THICKNESS_B + the opening)"};
// The same six fields as in the A plate, so both halves of the pocket have one outline. The order
// is X1, X2 and clearance, then the same for Y, and not pairs of X and Y.
inline constexpr TemplateSymbol kPocket[] = {{"d262", "pocket X1", "POCKETX1"},
                                             {"d263", "pocket X2", "POCKETX2"},
                                             {"d264", "pocket clearance X", "PKCLEARANCEX"},
                                             {"d265", "pocket Y1", "POCKETY1"},
                                             {"d266", "pocket Y2", "POCKETY2"},
                                             {"d267", "pocket clearance Y", "PKCLEARANCEY"}};
// The slot sizes are read from the same two fields as on the cavity side, so the slots of the two
// halves face each other with equal size.
inline constexpr TemplateSymbol kPrySlotDepth{"d268", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d269", "pry slot width", "W_PRY_SLOT"};
// The numbers are those of the A plate plus 74, with the same gaps of two, so d199 corresponds to
// d273 and d212 to d286. Centred eyebolts in a plate of 70 sit at 35.
inline constexpr TemplateSymbol kEyeboltHeight[] = {
    {"d273", "eyebolt hole height 1", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d274", "eyebolt hole height 2", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d277", "eyebolt hole height 3", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d278", "eyebolt hole height 4", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d281", "eyebolt hole height 5", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d282", "eyebolt hole height 6", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d285", "eyebolt hole height 7", "THICKNESS_B / 2 when the eyebolts are centred"},
    {"d286", "eyebolt hole height 8", "THICKNESS_B / 2 when the eyebolts are centred"}};
// This is the longest list of the plates with a fixed table, and the holes whose meaning depends
// on the gate appear once each. A symbol missing here would still compile and could be used by
// name, but would not be in the table kTables offers.
inline constexpr auto kAll = AllSymbols(
    kGateType, kStraightBushOnCavity, kNoSpaceBlocks, kReturnPinCount, kNoEjectorGuidePins, kEjectorGuidePinCount,
    kScrewsThrough, kCoreScrewCountR, kCoreScrewCountL, kNoPocket, kHotRunnerGuidePins, kEyeboltCount, kNoPullerHoles,
    kLength, kOpening, kThickness, kWidth, kConfiguredSize, kGuidePinXY, kGuideBushLength, kGuideBushDiameter,
    kGuideHeadDepth, kGuideHeadDiameter, kGuideHole, kLayoutAngle, kReturnPinHole, kReturnPinXY, kReturnPin2Hole,
    kReturnPin56XY, kEjectorGuidePinReach, kEjectorGuidePinHole, kEjectorGuidePinXY, kCoreScrewThreadDepth,
    kHalfLayoutSpan, kCoreScrewDrillRun, kCoreScrewX, kCoreScrewY, kCoreScrewSize, kCoreScrewDiameter, kSupportPinXY,
    kSupportPinHole, kSupportPinHoleDepth, kSupportPinSeatDepth, kSupportPinSeatDiameter, kHoleXY, kHoleDiameter,
    kHoleDepth, kPocketDepth, kPocket, kPrySlotDepth, kPrySlotWidth, kEyeboltHeight);
}  // namespace b_plate

// The ejector retainer plate.
namespace ejector_retainer_plate {
// Built only when both EJPLATE and SPACEBLOCK are YES. The ejector plate has the same condition,
// so the two always appear together; one without the other would leave its screws without a
// partner.
inline constexpr char kFile[] = "mold_model\\common\\erp.prt";
// d0 is a count in this template and not the gate code, so nothing common to the plates may be
// written to d0 without looking at the namespace.
inline constexpr TemplateSymbol kReturnPinCount{"d0", "return pin count", "QTY_RP / 10"};
// Asks for EGP only, unlike the B plate's d4, which also looks at the support and added plates:
// the guide pins pass through the ejector plates in each case.
inline constexpr TemplateSymbol kNoEjectorGuidePins{"d1", "no ejector guide pins", "0.1 without EGP"};
inline constexpr TemplateSymbol kEjectorGuidePinCount{"d2", "ejector guide pin count", "QTY_EGP / 10"};
// Tenths of QTY_EPSCREW: eight screws give 0.8. The same count goes to the ejector plate's d2, and
// the two plates are held together by these screws, so they must agree.
inline constexpr TemplateSymbol kScrewCount{"d3", "ejector plate screw count", "QTY_EPSCREW / 10"};
// The ejector plates have an eyebolt field of their own, DIA_EYEBOLT3, coded in hundredths like
// the others: 12 gives 0.12.
inline constexpr TemplateSymbol kEyebolt{"d4", "eyebolt size", "DIA_EYEBOLT3 / 100"};
// The limit is not included: a CLEARANCE_EP of exactly 1 does not set the flag, 1.5 does. The
// clearance itself goes into the height below whether the flag is set or not.
inline constexpr TemplateSymbol kStopClearance{"d5", "stop clearance", "0.1 when CLEARANCE_EP is over 1"};
// Three conditions at once: a pin-point gate, RSP_OPEN being NO, and puller holes deep enough to
// reach this plate. The named symbols at the end of the table give those holes their size and
// place.
inline constexpr TemplateSymbol kPullerHoles{
    "d6", "puller holes", "0.1 for a pin-point gate with RSP_OPEN NO whose puller holes reach the plate"};
// Counted back from the foot of the space blocks. With a foot at 200, stop pins of 5, an ejector
// plate of 25, a thickness of 20 and a CLEARANCE_EP of 1 the height is 149. The ejector plate
// alone comes to 170 in the same case, so the two differ by 20 + 1.
inline constexpr TemplateSymbol kHeight{
    "d12", "height", "the space blocks' foot - the stop pins - the ejector plate - the thickness - CLEARANCE_EP"};
// THICKNESS_ERP is subtracted in the height above too, and it limits the screw depths d64 and d65,
// so those values have to be worked out again when it changes.
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_ERP"};
// The offset is taken off the half length, so a larger OFFSETEP_Y2 makes the plate shorter on that
// side only. A half length of 200 and an offset of 2 give 198.
inline constexpr TemplateSymbol kEdgeY2{"d11", "edge Y2", "half the length along the blocks - OFFSETEP_Y2"};
// The plate has to fit between the space blocks: a half span of 150, less a block of 50, less a
// clearance of 1 and an offset of 2, gives 97. The block's width is counted from the outside, so
// leaving it out would let the plate run into the block.
inline constexpr TemplateSymbol kEdgeX1{"d14", "edge X1",
                                        "half the span across - WIDTH_SB - CLEARANCE_SB - OFFSETEP_X1"};
// The same sum with the offset of the other side, so the plate need not be symmetric. WIDTH_SB and
// CLEARANCE_SB are common to both sides.
inline constexpr TemplateSymbol kEdgeX2{"d15", "edge X2",
                                        "half the span across - WIDTH_SB - CLEARANCE_SB - OFFSETEP_X2"};
inline constexpr TemplateSymbol kEdgeY1{"d16", "edge Y1", "half the length along the blocks - OFFSETEP_Y1"};
// The pair d18 and d19 holds 5 and 1 or 1 and 5 and tells the direction of the layout. Both have
// to be written together; changing one only would leave the template with equal codes for the two
// directions.
inline constexpr TemplateSymbol kLayoutLength{"d18", "layout along",
                                              "5 with the space blocks along the length, else 1"};
// Always the opposite code to d18. In this template they take the place of the 0 or 90 degree
// layout angle used in the B plate and the support plate.
inline constexpr TemplateSymbol kLayoutWidth{"d19", "layout across",
                                             "1 with the space blocks along the length, else 5"};
// A fixed play of 1, so a pin of 20 gets 21. CLEARANCE_RP, which the B plate uses for the same
// pin, has no effect here.
inline constexpr TemplateSymbol kReturnPinHole{"d28", "return pin hole", "DIA_RP + 1"};
// The values are equal to the B plate's, which keeps the pin straight through both; the numbers
// are d29 to d36.
inline constexpr TemplateSymbol kReturnPinXY[] = {{"d29", "return pin 1 X", "RPX1"}, {"d30", "return pin 1 Y", "RPY1"},
                                                  {"d31", "return pin 2 X", "RPX2"}, {"d32", "return pin 2 Y", "RPY2"},
                                                  {"d33", "return pin 3 X", "RPX3"}, {"d34", "return pin 3 Y", "RPY3"},
                                                  {"d35", "return pin 4 X", "RPX4"}, {"d36", "return pin 4 Y", "RPY4"}};
inline constexpr TemplateSymbol kReturnPinHeadDepth{"d37", "return pin head depth", "RP_T + the return pins' line 2"};
inline constexpr TemplateSymbol kReturnPinHead{"d38", "return pin head", "the return pins' line 3 + 0.5"};
// Pins 5 and 6 are sized from DIA_RP2, with the same fixed addition of 1 as the first four.
inline constexpr TemplateSymbol kReturnPin2Hole{"d40", "return pin 5 and 6 hole", "DIA_RP2 + 1"};
// Index 0 is pin 5. The array is separate from the first four because hole, head and depth all
// come from the second pin size.
inline constexpr TemplateSymbol kReturnPin56XY[] = {{"d41", "return pin 5 X", "RPX5"},
                                                    {"d42", "return pin 5 Y", "RPY5"},
                                                    {"d43", "return pin 6 X", "RPX6"},
                                                    {"d44", "return pin 6 Y", "RPY6"}};
// Uses the common RP_T but the second pins' own catalogue entry, as the heads of the two sizes may
// differ in height.
inline constexpr TemplateSymbol kReturnPin2HeadDepth{"d45", "return pin 5 and 6 head depth",
                                                     "RP_T + the second return pins' line 2"};
inline constexpr TemplateSymbol kReturnPin2Head{"d46", "return pin 5 and 6 head",
                                                "the second return pins' line 3 + 0.5"};
inline constexpr TemplateSymbol kEjectorGuidePinHole{"d48", "ejector guide pin hole",
                                                     "DIA_EGP + 2 x the ejector guide pins' line 6"};
// Pins 2 and 3 are exchanged in the template's numbering: pin 2 is d54 and d55, pin 3 is d51 and
// d52. The array follows the pins, so the pairs must be left in this order.
inline constexpr TemplateSymbol kEjectorGuidePinXY[] = {
    {"d49", "ejector guide pin 1 X", "EGPX1"}, {"d50", "ejector guide pin 1 Y", "EGPY1"},
    {"d54", "ejector guide pin 2 X", "EGPX2"}, {"d55", "ejector guide pin 2 Y", "EGPY2"},
    {"d51", "ejector guide pin 3 X", "EGPX3"}, {"d52", "ejector guide pin 3 Y", "EGPY3"},
    {"d56", "ejector guide pin 4 X", "EGPX4"}, {"d57", "ejector guide pin 4 Y", "EGPY4"},
    {"d59", "ejector guide pin 5 X", "EGPX5"}, {"d60", "ejector guide pin 5 Y", "EGPY5"},
    {"d61", "ejector guide pin 6 X", "EGPX6"}, {"d62", "ejector guide pin 6 Y", "EGPY6"}};
// The reference for the ejector plate screws' Y below. It is the same span the core screws are
// measured from in the B plate, so both groups turn with the layout.
inline constexpr TemplateSymbol kHalfLayoutSpan{"d63", "half layout span", "the build's half layout span"};
// A thread that would stop less than 5 before the far face goes through instead. In a plate of 20
// a reach of 16 leaves 4 and becomes 20, a reach of 12 leaves 8 and stays 12; a reach of 15 leaves
// exactly 5 and stays too.
inline constexpr TemplateSymbol kScrewThreadDepth{"d64", "screw thread depth",
                                                  "the ejector plate screws' reach, through when less than 5 short"};
inline constexpr TemplateSymbol kScrewDrillDepth{
    "d65", "screw drill depth", "the reach + the ejector plate screws' line 11, through when less than 5 short"};
// The signs follow the cavity screws' pattern: 1 and 4 as stored, 2 and 3 negated, then odd as
// stored and even negated. An EPSCREWX3 of 60 is written as -60. The numbers step by 6 from d66 to
// d180 without a break.
inline constexpr TemplateSymbol kScrewX[] = {{"d66", "ejector plate screw 1 X", "EPSCREWX1"},
                                             {"d72", "ejector plate screw 2 X", "EPSCREWX2, negated"},
                                             {"d78", "ejector plate screw 3 X", "EPSCREWX3, negated"},
                                             {"d84", "ejector plate screw 4 X", "EPSCREWX4"},
                                             {"d90", "ejector plate screw 5 X", "EPSCREWX5"},
                                             {"d96", "ejector plate screw 6 X", "EPSCREWX6, negated"},
                                             {"d102", "ejector plate screw 7 X", "EPSCREWX7"},
                                             {"d108", "ejector plate screw 8 X", "EPSCREWX8, negated"},
                                             {"d114", "ejector plate screw 9 X", "EPSCREWX9"},
                                             {"d120", "ejector plate screw 10 X", "EPSCREWX10, negated"},
                                             {"d126", "ejector plate screw 11 X", "EPSCREWX11"},
                                             {"d132", "ejector plate screw 12 X", "EPSCREWX12, negated"},
                                             {"d138", "ejector plate screw 13 X", "EPSCREWX13"},
                                             {"d144", "ejector plate screw 14 X", "EPSCREWX14, negated"},
                                             {"d150", "ejector plate screw 15 X", "EPSCREWX15"},
                                             {"d156", "ejector plate screw 16 X", "EPSCREWX16, negated"},
                                             {"d162", "ejector plate screw 17 X", "EPSCREWX17"},
                                             {"d168", "ejector plate screw 18 X", "EPSCREWX18, negated"},
                                             {"d174", "ejector plate screw 19 X", "EPSCREWX19"},
                                             {"d180", "ejector plate screw 20 X", "EPSCREWX20, negated"}};
// Measured from the half layout span and not from half the length, unlike the cavity screws: a
// span of 180 and an EPSCREWY1 of 20 give 160. The number is two above the X of the same screw.
inline constexpr TemplateSymbol kScrewY[] = {{"d68", "ejector plate screw 1 Y", "the half layout span - EPSCREWY1"},
                                             {"d74", "ejector plate screw 2 Y", "the half layout span - EPSCREWY2"},
                                             {"d80", "ejector plate screw 3 Y", "the half layout span - EPSCREWY3"},
                                             {"d86", "ejector plate screw 4 Y", "the half layout span - EPSCREWY4"},
                                             {"d92", "ejector plate screw 5 Y", "the half layout span - EPSCREWY5"},
                                             {"d98", "ejector plate screw 6 Y", "the half layout span - EPSCREWY6"},
                                             {"d104", "ejector plate screw 7 Y", "the half layout span - EPSCREWY7"},
                                             {"d110", "ejector plate screw 8 Y", "the half layout span - EPSCREWY8"},
                                             {"d116", "ejector plate screw 9 Y", "the half layout span - EPSCREWY9"},
                                             {"d122", "ejector plate screw 10 Y", "the half layout span - EPSCREWY10"},
                                             {"d128", "ejector plate screw 11 Y", "the half layout span - EPSCREWY11"},
                                             {"d134", "ejector plate screw 12 Y", "the half layout span - EPSCREWY12"},
                                             {"d140", "ejector plate screw 13 Y", "the half layout span - EPSCREWY13"},
                                             {"d146", "ejector plate screw 14 Y", "the half layout span - EPSCREWY14"},
                                             {"d152", "ejector plate screw 15 Y", "the half layout span - EPSCREWY15"},
                                             {"d158", "ejector plate screw 16 Y", "the half layout span - EPSCREWY16"},
                                             {"d164", "ejector plate screw 17 Y", "the half layout span - EPSCREWY17"},
                                             {"d170", "ejector plate screw 18 Y", "the half layout span - EPSCREWY18"},
                                             {"d176", "ejector plate screw 19 Y", "the half layout span - EPSCREWY19"},
                                             {"d182", "ejector plate screw 20 Y", "the half layout span - EPSCREWY20"}};
inline constexpr TemplateSymbol kScrewSize[] = {
    {"d69", "ejector plate screw 1 size", "the ejector plate screws' line 3"},
    {"d75", "ejector plate screw 2 size", "the ejector plate screws' line 3"},
    {"d81", "ejector plate screw 3 size", "the ejector plate screws' line 3"},
    {"d87", "ejector plate screw 4 size", "the ejector plate screws' line 3"},
    {"d93", "ejector plate screw 5 size", "the ejector plate screws' line 3"},
    {"d99", "ejector plate screw 6 size", "the ejector plate screws' line 3"},
    {"d105", "ejector plate screw 7 size", "the ejector plate screws' line 3"},
    {"d111", "ejector plate screw 8 size", "the ejector plate screws' line 3"},
    {"d117", "ejector plate screw 9 size", "the ejector plate screws' line 3"},
    {"d123", "ejector plate screw 10 size", "the ejector plate screws' line 3"},
    {"d129", "ejector plate screw 11 size", "the ejector plate screws' line 3"},
    {"d135", "ejector plate screw 12 size", "the ejector plate screws' line 3"},
    {"d141", "ejector plate screw 13 size", "the ejector plate screws' line 3"},
    {"d147", "ejector plate screw 14 size", "the ejector plate screws' line 3"},
    {"d153", "ejector plate screw 15 size", "the ejector plate screws' line 3"},
    {"d159", "ejector plate screw 16 size", "the ejector plate screws' line 3"},
    {"d165", "ejector plate screw 17 size", "the ejector plate screws' line 3"},
    {"d171", "ejector plate screw 18 size", "the ejector plate screws' line 3"},
    {"d177", "ejector plate screw 19 size", "the ejector plate screws' line 3"},
    {"d183", "ejector plate screw 20 size", "the ejector plate screws' line 3"}};
inline constexpr TemplateSymbol kScrewDiameter[] = {{"d71", "ejector plate screw 1 diameter", "DIA_EPSCREW"},
                                                    {"d77", "ejector plate screw 2 diameter", "DIA_EPSCREW"},
                                                    {"d83", "ejector plate screw 3 diameter", "DIA_EPSCREW"},
                                                    {"d89", "ejector plate screw 4 diameter", "DIA_EPSCREW"},
                                                    {"d95", "ejector plate screw 5 diameter", "DIA_EPSCREW"},
                                                    {"d101", "ejector plate screw 6 diameter", "DIA_EPSCREW"},
                                                    {"d107", "ejector plate screw 7 diameter", "DIA_EPSCREW"},
                                                    {"d113", "ejector plate screw 8 diameter", "DIA_EPSCREW"},
                                                    {"d119", "ejector plate screw 9 diameter", "DIA_EPSCREW"},
                                                    {"d125", "ejector plate screw 10 diameter", "DIA_EPSCREW"},
                                                    {"d131", "ejector plate screw 11 diameter", "DIA_EPSCREW"},
                                                    {"d137", "ejector plate screw 12 diameter", "DIA_EPSCREW"},
                                                    {"d143", "ejector plate screw 13 diameter", "DIA_EPSCREW"},
                                                    {"d149", "ejector plate screw 14 diameter", "DIA_EPSCREW"},
                                                    {"d155", "ejector plate screw 15 diameter", "DIA_EPSCREW"},
                                                    {"d161", "ejector plate screw 16 diameter", "DIA_EPSCREW"},
                                                    {"d167", "ejector plate screw 17 diameter", "DIA_EPSCREW"},
                                                    {"d173", "ejector plate screw 18 diameter", "DIA_EPSCREW"},
                                                    {"d179", "ejector plate screw 19 diameter", "DIA_EPSCREW"},
                                                    {"d185", "ejector plate screw 20 diameter", "DIA_EPSCREW"}};
// The puller holes have named symbols instead of numbers. The names are spelled the same in the
// ejector plate, so both plates can be filled by the same rows, but upper and lower case have to
// be kept exactly.
inline constexpr TemplateSymbol kPullerHoleDepth{"Dp_PullerHole", "puller hole depth", "the puller holes' depth"};
inline constexpr TemplateSymbol kPullerHoleDiameter{"Dia_PullerHole", "puller hole diameter",
                                                    "the shoulder bolts' line 4"};
// When the space blocks lie across the width the template is turned, so X and Y change places and
// the bolts move on by one: hole 1 then takes the Y of bolt 2 for its X and the X of bolt 2 for
// its Y. Exchanging X and Y without moving on would put the holes in the wrong corners.
inline constexpr TemplateSymbol kPullerHoleXY[] = {
    {"PullerHole_X1", "puller hole 1 X", "SHDBOLTAX1 (across the width: the next bolt's Y)"},
    {"PullerHole_Y1", "puller hole 1 Y", "SHDBOLTAY1 (across the width: the next bolt's X)"},
    {"PullerHole_X2", "puller hole 2 X", "SHDBOLTAX2 (across the width: the next bolt's Y)"},
    {"PullerHole_Y2", "puller hole 2 Y", "SHDBOLTAY2 (across the width: the next bolt's X)"},
    {"PullerHole_X3", "puller hole 3 X", "SHDBOLTAX3 (across the width: the next bolt's Y)"},
    {"PullerHole_Y3", "puller hole 3 Y", "SHDBOLTAY3 (across the width: the next bolt's X)"},
    {"PullerHole_X4", "puller hole 4 X", "SHDBOLTAX4 (across the width: the next bolt's Y)"},
    {"PullerHole_Y4", "puller hole 4 Y", "SHDBOLTAY4 (across the width: the next bolt's X)"}};
// The named puller symbols stand at the end beside the numbered ones, so code that goes through
// this collection must not expect each symbol to be a letter and a number.
inline constexpr auto kAll = AllSymbols(
    kReturnPinCount, kNoEjectorGuidePins, kEjectorGuidePinCount, kScrewCount, kEyebolt, kStopClearance, kPullerHoles,
    kHeight, kThickness, kEdgeY2, kEdgeX1, kEdgeX2, kEdgeY1, kLayoutLength, kLayoutWidth, kReturnPinHole, kReturnPinXY,
    kReturnPinHeadDepth, kReturnPinHead, kReturnPin2Hole, kReturnPin56XY, kReturnPin2HeadDepth, kReturnPin2Head,
    kEjectorGuidePinHole, kEjectorGuidePinXY, kHalfLayoutSpan, kScrewThreadDepth, kScrewDrillDepth, kScrewX, kScrewY,
    kScrewSize, kScrewDiameter, kPullerHoleDepth, kPullerHoleDiameter, kPullerHoleXY);
}  // namespace ejector_retainer_plate

// The ejector plate.
namespace ejector_plate {
// Has the same existence test as the retainer plate, EJPLATE with SPACEBLOCK. Its thickness is
// part of the retainer plate's height, so the two tables have to be worked out from one set of
// inputs.
inline constexpr char kFile[] = "mold_model\\common\\ep.prt";
// The control symbols are one lower than in the retainer plate, because that plate starts with a
// return pin count and this one does not need it: d1 there is d0 here, and d6 there is d5 here.
inline constexpr TemplateSymbol kNoEjectorGuidePins{"d0", "no ejector guide pins", "0.1 without EGP"};
inline constexpr TemplateSymbol kEjectorGuidePinCount{"d1", "ejector guide pin count", "QTY_EGP / 10"};
// The count of the screws that join the two ejector plates, d2 here and d3 in the retainer plate,
// in tenths in both.
inline constexpr TemplateSymbol kScrewCount{"d2", "ejector plate screw count", "QTY_EPSCREW / 10"};
inline constexpr TemplateSymbol kEyebolt{"d3", "eyebolt size", "DIA_EYEBOLT3 / 100"};
// The strict limit of 1 is the retainer plate's. This plate's own height does not contain
// CLEARANCE_EP, but the flag still has to agree in both templates.
inline constexpr TemplateSymbol kStopClearance{"d4", "stop clearance", "0.1 when CLEARANCE_EP is over 1"};
// The three conditions are those of the retainer plate, but the depth is judged for this plate,
// which lies further back. The holes may thus reach the retainer plate and end before this one.
inline constexpr TemplateSymbol kPullerHoles{
    "d5", "puller holes", "0.1 for a pin-point gate with RSP_OPEN NO whose puller holes reach the plate"};
// One step shorter than the retainer plate's sum: a foot at 200, stop pins of 5 and a THICKNESS_EP
// of 25 give 170. An error in the stop pins' share would move both plates together.
inline constexpr TemplateSymbol kHeight{"d12", "height", "the space blocks' foot - the stop pins - THICKNESS_EP"};
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_EP"};
// The four edges have the same numbers and the same sums as in the retainer plate, so the outlines
// match. The numbering puts Y2 first at d11, before the height in d12.
inline constexpr TemplateSymbol kEdgeY2{"d11", "edge Y2", "half the length along the blocks - OFFSETEP_Y2"};
// For example 150 - 50 - 1 - 2 = 97. The play to the space block is CLEARANCE_SB, and the offset
// comes on top of it.
inline constexpr TemplateSymbol kEdgeX1{"d14", "edge X1",
                                        "half the span across - WIDTH_SB - CLEARANCE_SB - OFFSETEP_X1"};
inline constexpr TemplateSymbol kEdgeX2{"d15", "edge X2",
                                        "half the span across - WIDTH_SB - CLEARANCE_SB - OFFSETEP_X2"};
// Reads OFFSETEP_Y1, while d11 reads OFFSETEP_Y2. With different offsets the plate stands off
// centre, and the two must not be exchanged.
inline constexpr TemplateSymbol kEdgeY1{"d16", "edge Y1", "half the length along the blocks - OFFSETEP_Y1"};
// With d19 below it gives the layout's direction as 5 and 1, or 1 and 5, as in the retainer plate.
// Both ejector plates have to get the same pair.
inline constexpr TemplateSymbol kLayoutLength{"d18", "layout along",
                                              "5 with the space blocks along the length, else 1"};
inline constexpr TemplateSymbol kLayoutWidth{"d19", "layout across",
                                             "1 with the space blocks along the length, else 5"};
// The bush's hole, 20 + 2 x 4 = 28 in the retainer plate's example. Its head is seated in this
// plate, in d38 and d39.
inline constexpr TemplateSymbol kEjectorGuidePinHole{"d28", "ejector guide pin hole",
                                                     "DIA_EGP + 2 x the ejector guide pins' line 6"};
// Again pin 2 (d34, d35) comes before pin 3 (d31, d32), and the pins 5 and 6 go on from d42 after
// a gap. The index follows the pins and not the numbers.
inline constexpr TemplateSymbol kEjectorGuidePinXY[] = {
    {"d29", "ejector guide pin 1 X", "EGPX1"}, {"d30", "ejector guide pin 1 Y", "EGPY1"},
    {"d34", "ejector guide pin 2 X", "EGPX2"}, {"d35", "ejector guide pin 2 Y", "EGPY2"},
    {"d31", "ejector guide pin 3 X", "EGPX3"}, {"d32", "ejector guide pin 3 Y", "EGPY3"},
    {"d36", "ejector guide pin 4 X", "EGPX4"}, {"d37", "ejector guide pin 4 Y", "EGPY4"},
    {"d42", "ejector guide pin 5 X", "EGPX5"}, {"d43", "ejector guide pin 5 Y", "EGPY5"},
    {"d44", "ejector guide pin 6 X", "EGPX6"}, {"d45", "ejector guide pin 6 Y", "EGPY6"}};
// One depth for the six pins. Its number lies between pin 4 and pin 5, which explains part of the
// gap in the positions above.
inline constexpr TemplateSymbol kEjectorGuidePinHeadDepth{"d38", "ejector guide pin head depth",
                                                          "the ejector guide pins' line 5"};
inline constexpr TemplateSymbol kEjectorGuidePinHead{"d39", "ejector guide pin head",
                                                     "the ejector guide pins' line 7 + 0.5"};
// Must be the value the retainer plate has in its d63, as the screws' Y of both plates are taken
// from it.
inline constexpr TemplateSymbol kHalfLayoutSpan{"d47", "half layout span", "the build's half layout span"};
// The positions and signs are the retainer plate's, but the numbers step by 5 from screw 2 on:
// d54, d59 and so on to d144. Screw 1 is d48, 6 before, because the common head height d53 lies
// among its numbers.
inline constexpr TemplateSymbol kScrewX[] = {{"d48", "ejector plate screw 1 X", "EPSCREWX1"},
                                             {"d54", "ejector plate screw 2 X", "EPSCREWX2, negated"},
                                             {"d59", "ejector plate screw 3 X", "EPSCREWX3, negated"},
                                             {"d64", "ejector plate screw 4 X", "EPSCREWX4"},
                                             {"d69", "ejector plate screw 5 X", "EPSCREWX5"},
                                             {"d74", "ejector plate screw 6 X", "EPSCREWX6, negated"},
                                             {"d79", "ejector plate screw 7 X", "EPSCREWX7"},
                                             {"d84", "ejector plate screw 8 X", "EPSCREWX8, negated"},
                                             {"d89", "ejector plate screw 9 X", "EPSCREWX9"},
                                             {"d94", "ejector plate screw 10 X", "EPSCREWX10, negated"},
                                             {"d99", "ejector plate screw 11 X", "EPSCREWX11"},
                                             {"d104", "ejector plate screw 12 X", "EPSCREWX12, negated"},
                                             {"d109", "ejector plate screw 13 X", "EPSCREWX13"},
                                             {"d114", "ejector plate screw 14 X", "EPSCREWX14, negated"},
                                             {"d119", "ejector plate screw 15 X", "EPSCREWX15"},
                                             {"d124", "ejector plate screw 16 X", "EPSCREWX16, negated"},
                                             {"d129", "ejector plate screw 17 X", "EPSCREWX17"},
                                             {"d134", "ejector plate screw 18 X", "EPSCREWX18, negated"},
                                             {"d139", "ejector plate screw 19 X", "EPSCREWX19"},
                                             {"d144", "ejector plate screw 20 X", "EPSCREWX20, negated"}};
// The values equal those in the retainer plate, for example 180 - 20 = 160. The numbers start at
// d50, go to d56 and then on in steps of 5 to d146.
inline constexpr TemplateSymbol kScrewY[] = {{"d50", "ejector plate screw 1 Y", "the half layout span - EPSCREWY1"},
                                             {"d56", "ejector plate screw 2 Y", "the half layout span - EPSCREWY2"},
                                             {"d61", "ejector plate screw 3 Y", "the half layout span - EPSCREWY3"},
                                             {"d66", "ejector plate screw 4 Y", "the half layout span - EPSCREWY4"},
                                             {"d71", "ejector plate screw 5 Y", "the half layout span - EPSCREWY5"},
                                             {"d76", "ejector plate screw 6 Y", "the half layout span - EPSCREWY6"},
                                             {"d81", "ejector plate screw 7 Y", "the half layout span - EPSCREWY7"},
                                             {"d86", "ejector plate screw 8 Y", "the half layout span - EPSCREWY8"},
                                             {"d91", "ejector plate screw 9 Y", "the half layout span - EPSCREWY9"},
                                             {"d96", "ejector plate screw 10 Y", "the half layout span - EPSCREWY10"},
                                             {"d101", "ejector plate screw 11 Y", "the half layout span - EPSCREWY11"},
                                             {"d106", "ejector plate screw 12 Y", "the half layout span - EPSCREWY12"},
                                             {"d111", "ejector plate screw 13 Y", "the half layout span - EPSCREWY13"},
                                             {"d116", "ejector plate screw 14 Y", "the half layout span - EPSCREWY14"},
                                             {"d121", "ejector plate screw 15 Y", "the half layout span - EPSCREWY15"},
                                             {"d126", "ejector plate screw 16 Y", "the half layout span - EPSCREWY16"},
                                             {"d131", "ejector plate screw 17 Y", "the half layout span - EPSCREWY17"},
                                             {"d136", "ejector plate screw 18 Y", "the half layout span - EPSCREWY18"},
                                             {"d141", "ejector plate screw 19 Y", "the half layout span - EPSCREWY19"},
                                             {"d146", "ejector plate screw 20 Y", "the half layout span - EPSCREWY20"}};
inline constexpr TemplateSymbol kScrewHole[] = {
    {"d51", "ejector plate screw 1 hole", "the ejector plate screws' line 7"},
    {"d57", "ejector plate screw 2 hole", "the ejector plate screws' line 7"},
    {"d62", "ejector plate screw 3 hole", "the ejector plate screws' line 7"},
    {"d67", "ejector plate screw 4 hole", "the ejector plate screws' line 7"},
    {"d72", "ejector plate screw 5 hole", "the ejector plate screws' line 7"},
    {"d77", "ejector plate screw 6 hole", "the ejector plate screws' line 7"},
    {"d82", "ejector plate screw 7 hole", "the ejector plate screws' line 7"},
    {"d87", "ejector plate screw 8 hole", "the ejector plate screws' line 7"},
    {"d92", "ejector plate screw 9 hole", "the ejector plate screws' line 7"},
    {"d97", "ejector plate screw 10 hole", "the ejector plate screws' line 7"},
    {"d102", "ejector plate screw 11 hole", "the ejector plate screws' line 7"},
    {"d107", "ejector plate screw 12 hole", "the ejector plate screws' line 7"},
    {"d112", "ejector plate screw 13 hole", "the ejector plate screws' line 7"},
    {"d117", "ejector plate screw 14 hole", "the ejector plate screws' line 7"},
    {"d122", "ejector plate screw 15 hole", "the ejector plate screws' line 7"},
    {"d127", "ejector plate screw 16 hole", "the ejector plate screws' line 7"},
    {"d132", "ejector plate screw 17 hole", "the ejector plate screws' line 7"},
    {"d137", "ejector plate screw 18 hole", "the ejector plate screws' line 7"},
    {"d142", "ejector plate screw 19 hole", "the ejector plate screws' line 7"},
    {"d147", "ejector plate screw 20 hole", "the ejector plate screws' line 7"}};
inline constexpr TemplateSymbol kScrewCounterbore[] = {
    {"d52", "ejector plate screw 1 counterbore", "the ejector plate screws' line 8"},
    {"d58", "ejector plate screw 2 counterbore", "the ejector plate screws' line 8"},
    {"d63", "ejector plate screw 3 counterbore", "the ejector plate screws' line 8"},
    {"d68", "ejector plate screw 4 counterbore", "the ejector plate screws' line 8"},
    {"d73", "ejector plate screw 5 counterbore", "the ejector plate screws' line 8"},
    {"d78", "ejector plate screw 6 counterbore", "the ejector plate screws' line 8"},
    {"d83", "ejector plate screw 7 counterbore", "the ejector plate screws' line 8"},
    {"d88", "ejector plate screw 8 counterbore", "the ejector plate screws' line 8"},
    {"d93", "ejector plate screw 9 counterbore", "the ejector plate screws' line 8"},
    {"d98", "ejector plate screw 10 counterbore", "the ejector plate screws' line 8"},
    {"d103", "ejector plate screw 11 counterbore", "the ejector plate screws' line 8"},
    {"d108", "ejector plate screw 12 counterbore", "the ejector plate screws' line 8"},
    {"d113", "ejector plate screw 13 counterbore", "the ejector plate screws' line 8"},
    {"d118", "ejector plate screw 14 counterbore", "the ejector plate screws' line 8"},
    {"d123", "ejector plate screw 15 counterbore", "the ejector plate screws' line 8"},
    {"d128", "ejector plate screw 16 counterbore", "the ejector plate screws' line 8"},
    {"d133", "ejector plate screw 17 counterbore", "the ejector plate screws' line 8"},
    {"d138", "ejector plate screw 18 counterbore", "the ejector plate screws' line 8"},
    {"d143", "ejector plate screw 19 counterbore", "the ejector plate screws' line 8"},
    {"d148", "ejector plate screw 20 counterbore", "the ejector plate screws' line 8"}};
inline constexpr TemplateSymbol kScrewHeadHeight{"d53", "ejector plate screw head height",
                                                 "the ejector plate screws' line 9"};
// Gets the depth of the puller holes under the same name as in the retainer plate. The two symbols
// live in different models, so writing one plate does not update the other.
inline constexpr TemplateSymbol kPullerHoleDepth{"Dp_PullerHole", "puller hole depth", "the puller holes' depth"};
// The diameter follows the chosen shoulder bolts and not DIA_SHDBOLT from the record; it is the
// wider hole for the bolt's head.
inline constexpr TemplateSymbol kPullerHoleDiameter{"Dia_PullerHole", "puller hole diameter",
                                                    "the shoulder bolts' line 4"};
// The rule for the turned layout is the retainer plate's: X and Y change places and the next bolt
// is taken. Both plates have to use it alike, since one bolt passes through the two of them.
inline constexpr TemplateSymbol kPullerHoleXY[] = {
    {"PullerHole_X1", "puller hole 1 X", "SHDBOLTAX1 (across the width: the next bolt's Y)"},
    {"PullerHole_Y1", "puller hole 1 Y", "SHDBOLTAY1 (across the width: the next bolt's X)"},
    {"PullerHole_X2", "puller hole 2 X", "SHDBOLTAX2 (across the width: the next bolt's Y)"},
    {"PullerHole_Y2", "puller hole 2 Y", "SHDBOLTAY2 (across the width: the next bolt's X)"},
    {"PullerHole_X3", "puller hole 3 X", "SHDBOLTAX3 (across the width: the next bolt's Y)"},
    {"PullerHole_Y3", "puller hole 3 Y", "SHDBOLTAY3 (across the width: the next bolt's X)"},
    {"PullerHole_X4", "puller hole 4 X", "SHDBOLTAX4 (across the width: the next bolt's Y)"},
    {"PullerHole_Y4", "puller hole 4 Y", "SHDBOLTAY4 (across the width: the next bolt's X)"}};
// The list has no return pin symbols, so it cannot be exchanged for the retainer plate's, even
// though many names are equal in the two namespaces.
inline constexpr auto kAll =
    AllSymbols(kNoEjectorGuidePins, kEjectorGuidePinCount, kScrewCount, kEyebolt, kStopClearance, kPullerHoles, kHeight,
               kThickness, kEdgeY2, kEdgeX1, kEdgeX2, kEdgeY1, kLayoutLength, kLayoutWidth, kEjectorGuidePinHole,
               kEjectorGuidePinXY, kEjectorGuidePinHeadDepth, kEjectorGuidePinHead, kHalfLayoutSpan, kScrewX, kScrewY,
               kScrewHole, kScrewCounterbore, kScrewHeadHeight, kPullerHoleDepth, kPullerHoleDiameter, kPullerHoleXY);
}  // namespace ejector_plate

// The bottom clamp plate.
namespace bottom_clamp_plate {
// The file is bottom_plate.prt, a shorter name than the namespace has. BuildCoreSidePlates builds
// this plate without a condition, whether there are space blocks or not.
inline constexpr char kFile[] = "mold_model\\common\\bottom_plate.prt";
// Takes d0 in this template; the gate code has moved to d5. The order of the control symbols
// differs from that of the top clamp plate, although the two plates are alike in purpose.
inline constexpr TemplateSymbol kNoSpaceBlocks{"d0", "no space blocks", "0.1 without SPACEBLOCK"};
inline constexpr TemplateSymbol kNoEjectorGuidePins{"d1", "no ejector guide pins", "0.1 without EGP"};
inline constexpr TemplateSymbol kEjectorGuidePinCount{"d2", "ejector guide pin count", "QTY_EGP / 10"};
// The right count in d3 and the left one in d4 correspond to the B plate's d7 and d8. Screw heads
// sit here and threads further in, so the counts have to be the same in both plates.
inline constexpr TemplateSymbol kCoreScrewCountR{"d3", "right core screw count", "QTY_CRSCREWR / 10"};
inline constexpr TemplateSymbol kCoreScrewCountL{"d4", "left core screw count", "QTY_CRSCREWL / 10"};
// The code itself is the same number as in the other plates; only the symbol is different from
// their d0.
inline constexpr TemplateSymbol kGateType{"d5", "gate type code", "the build's gate-type code"};
// A depth coded in thousandths: 45 gives 0.045. The full depth is written again in
// millimetre-sized values at d174 and after, so the two must come from the same number.
inline constexpr TemplateSymbol kSupportPinDepth{"d6", "support pin depth code", "the support pins' hole depth / 1000"};
// Reads the record's supplier like the top clamp plate. It goes with the guide pin hole d28, which
// has a special case for that supplier.
inline constexpr TemplateSymbol kNotHasco{"d7", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
// The same rule as on the cavity side but with this plate's values: THICKNESS_BP must be greater
// than CLAMPT_CR, and a clamp edge must be set. Equal thicknesses give the 0.1.
inline constexpr TemplateSymbol kNoClampEdges{"d8", "no clamp edges",
                                              "0.1 unless a clamp edge is set and THICKNESS_BP exceeds CLAMPT_CR"};
// DIA_EYEBOLT2 in hundredths, the field that the top clamp plate uses too, so both clamp plates
// have the same eyebolt.
inline constexpr TemplateSymbol kEyebolt{"d9", "eyebolt size", "DIA_EYEBOLT2 / 100"};
// Half the length and the overhang: 200 + 25 = 225. As in the top clamp plate, Y2 has d11 and the
// other three edges have d14 to d16.
inline constexpr TemplateSymbol kEdgeY2{"d11", "edge Y2", "L / 2 + CLAMPW_Y2"};
// The foot of the space blocks is where this plate begins. The ejector plates count back from the
// same value, so an error in it moves all three.
inline constexpr TemplateSymbol kHeight{"d12", "height", "the space blocks' foot"};
inline constexpr TemplateSymbol kThickness{"d13", "thickness", "THICKNESS_BP"};
// For a width of 300 and a CLAMPW_X1 of 25 this is 175. The overhang fields are shared with the
// top clamp plate, which keeps the two outlines equal.
inline constexpr TemplateSymbol kEdgeX1{"d14", "edge X1", "W / 2 + CLAMPW_X1"};
inline constexpr TemplateSymbol kEdgeX2{"d15", "edge X2", "W / 2 + CLAMPW_X2"};
inline constexpr TemplateSymbol kEdgeY1{"d16", "edge Y1", "L / 2 + CLAMPW_Y1"};
inline constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
// The direction as an angle, 0 or 90, as in the B plate. The screws and pins that follow the space
// blocks are placed in the turned system.
inline constexpr TemplateSymbol kLayoutAngle{"d25", "layout angle",
                                             "0 with the space blocks along the length, else 90"};
inline constexpr TemplateSymbol kEjectorGuidePinHole{"d28", "ejector guide pin hole",
                                                     "DIA_EGP (HASCO: + 2 x the ejector guide pins' line 6)"};
// Pins 2 and 3 are exchanged in the numbering as in the ejector plates: d34 for pin 2 and d31 for
// pin 3. Pins 5 and 6 go on from d39.
inline constexpr TemplateSymbol kEjectorGuidePinXY[] = {
    {"d29", "ejector guide pin 1 X", "EGPX1"}, {"d30", "ejector guide pin 1 Y", "EGPY1"},
    {"d34", "ejector guide pin 2 X", "EGPX2"}, {"d35", "ejector guide pin 2 Y", "EGPY2"},
    {"d31", "ejector guide pin 3 X", "EGPX3"}, {"d32", "ejector guide pin 3 Y", "EGPY3"},
    {"d36", "ejector guide pin 4 X", "EGPX4"}, {"d37", "ejector guide pin 4 Y", "EGPY4"},
    {"d39", "ejector guide pin 5 X", "EGPX5"}, {"d40", "ejector guide pin 5 Y", "EGPY5"},
    {"d41", "ejector guide pin 6 X", "EGPX6"}, {"d42", "ejector guide pin 6 Y", "EGPY6"}};
inline constexpr TemplateSymbol kEjectorGuidePinHeadDepth{"d43", "ejector guide pin head depth",
                                                          "the ejector guide pins' line 2"};
// A head of 25 gives 25.5, with the same play as the other pin seats.
inline constexpr TemplateSymbol kEjectorGuidePinHead{"d44", "ejector guide pin head",
                                                     "the ejector guide pins' line 3 + 0.5"};
// The core screws' Y are taken from it. The value is the B plate's, so heads here and threads
// there lie on one line.
inline constexpr TemplateSymbol kHalfLayoutSpan{"d47", "half layout span", "the build's half layout span"};
// The diameter is used as stored, with no play added. The holes sit at the guide pins' positions
// in the array below, as the space blocks have a hole of the same field.
inline constexpr TemplateSymbol kCentreSleeveHole{"d195", "centre sleeve hole", "DIA_CENTERSLEEVE1"};
// In this plate these are the places of the centre sleeves, at the same GP fields as the guide
// pins they are in line with. The numbers d196 to d203 follow directly on the sleeve hole.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d196", "guide pin 1 X", "GPX1"}, {"d197", "guide pin 1 Y", "GPY1"},
                                                 {"d198", "guide pin 2 X", "GPX2"}, {"d199", "guide pin 2 Y", "GPY2"},
                                                 {"d200", "guide pin 3 X", "GPX3"}, {"d201", "guide pin 3 Y", "GPY3"},
                                                 {"d202", "guide pin 4 X", "GPX4"}, {"d203", "guide pin 4 Y", "GPY4"}};
// The second use of CLAMPT_CR besides the comparison in d8. The cavity side has a field of its
// own, CLAMPT_CV.
inline constexpr TemplateSymbol kClampThickness{"d205", "clamp thickness", "CLAMPT_CR"};
// The plain width; the outline with its overhang is in d14 and d15.
inline constexpr TemplateSymbol kWidth{"d206", "width", "the dialog's width"};
inline constexpr TemplateSymbol kLength{"d207", "length", "the dialog's length"};
inline constexpr TemplateSymbol kPlateConfiguredSize{"d208", "plate configured size",
                                                     "line 6 of the configuration file"};
// The same offset fields as in the top clamp plate, so both clamp plates are moved by the same
// amount and in the same direction. The sign has to be kept.
inline constexpr TemplateSymbol kOffsetX{"d209", "offset X", "MBOFFSET_X"};
inline constexpr TemplateSymbol kOffsetY{"d210", "offset Y", "MBOFFSET_Y"};
// The order is R1, L1, L2, R2 and then R and L in turn. The numbers begin unevenly, d49, d55, d59,
// and go on in steps of 5 to d144, so they cannot be worked out from the index alone.
inline constexpr TemplateSymbol kCoreScrewX[] = {
    {"d49", "core screw R1 X", "CRSCREWRX1"},    {"d55", "core screw L1 X", "CRSCREWLX1"},
    {"d59", "core screw L2 X", "CRSCREWLX2"},    {"d64", "core screw R2 X", "CRSCREWRX2"},
    {"d69", "core screw R3 X", "CRSCREWRX3"},    {"d74", "core screw L3 X", "CRSCREWLX3"},
    {"d79", "core screw R4 X", "CRSCREWRX4"},    {"d84", "core screw L4 X", "CRSCREWLX4"},
    {"d89", "core screw R5 X", "CRSCREWRX5"},    {"d94", "core screw L5 X", "CRSCREWLX5"},
    {"d99", "core screw R6 X", "CRSCREWRX6"},    {"d104", "core screw L6 X", "CRSCREWLX6"},
    {"d109", "core screw R7 X", "CRSCREWRX7"},   {"d114", "core screw L7 X", "CRSCREWLX7"},
    {"d119", "core screw R8 X", "CRSCREWRX8"},   {"d124", "core screw L8 X", "CRSCREWLX8"},
    {"d129", "core screw R9 X", "CRSCREWRX9"},   {"d134", "core screw L9 X", "CRSCREWLX9"},
    {"d139", "core screw R10 X", "CRSCREWRX10"}, {"d144", "core screw L10 X", "CRSCREWLX10"}};
// Half layout span less the record's Y, for instance 200 - 30 = 170. From L1 on the step is 5,
// from d56 to d146; R1 has d50.
inline constexpr TemplateSymbol kCoreScrewY[] = {{"d50", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
                                                 {"d56", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
                                                 {"d61", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
                                                 {"d66", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
                                                 {"d71", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
                                                 {"d76", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
                                                 {"d81", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
                                                 {"d86", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
                                                 {"d91", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
                                                 {"d96", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
                                                 {"d101", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
                                                 {"d106", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
                                                 {"d111", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
                                                 {"d116", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
                                                 {"d121", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
                                                 {"d126", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
                                                 {"d131", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
                                                 {"d136", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
                                                 {"d141", "core screw R10 Y", "the half layout span - CRSCREWRY10"},
                                                 {"d146", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
// One height for the twenty heads. Its number, d51, lies between the Y and the hole of the first
// screw, as in the top clamp plate's first screw.
inline constexpr TemplateSymbol kCoreScrewHeadHeight{"d51", "core screw head height", "the core screws' line 9"};
inline constexpr TemplateSymbol kCoreScrewHole[] = {{"d52", "core screw R1 hole", "the core screws' line 7"},
                                                    {"d57", "core screw L1 hole", "the core screws' line 7"},
                                                    {"d62", "core screw L2 hole", "the core screws' line 7"},
                                                    {"d67", "core screw R2 hole", "the core screws' line 7"},
                                                    {"d72", "core screw R3 hole", "the core screws' line 7"},
                                                    {"d77", "core screw L3 hole", "the core screws' line 7"},
                                                    {"d82", "core screw R4 hole", "the core screws' line 7"},
                                                    {"d87", "core screw L4 hole", "the core screws' line 7"},
                                                    {"d92", "core screw R5 hole", "the core screws' line 7"},
                                                    {"d97", "core screw L5 hole", "the core screws' line 7"},
                                                    {"d102", "core screw R6 hole", "the core screws' line 7"},
                                                    {"d107", "core screw L6 hole", "the core screws' line 7"},
                                                    {"d112", "core screw R7 hole", "the core screws' line 7"},
                                                    {"d117", "core screw L7 hole", "the core screws' line 7"},
                                                    {"d122", "core screw R8 hole", "the core screws' line 7"},
                                                    {"d127", "core screw L8 hole", "the core screws' line 7"},
                                                    {"d132", "core screw R9 hole", "the core screws' line 7"},
                                                    {"d137", "core screw L9 hole", "the core screws' line 7"},
                                                    {"d142", "core screw R10 hole", "the core screws' line 7"},
                                                    {"d147", "core screw L10 hole", "the core screws' line 7"}};
inline constexpr TemplateSymbol kCoreScrewCounterbore[] = {
    {"d53", "core screw R1 counterbore", "the core screws' line 8"},
    {"d58", "core screw L1 counterbore", "the core screws' line 8"},
    {"d63", "core screw L2 counterbore", "the core screws' line 8"},
    {"d68", "core screw R2 counterbore", "the core screws' line 8"},
    {"d73", "core screw R3 counterbore", "the core screws' line 8"},
    {"d78", "core screw L3 counterbore", "the core screws' line 8"},
    {"d83", "core screw R4 counterbore", "the core screws' line 8"},
    {"d88", "core screw L4 counterbore", "the core screws' line 8"},
    {"d93", "core screw R5 counterbore", "the core screws' line 8"},
    {"d98", "core screw L5 counterbore", "the core screws' line 8"},
    {"d103", "core screw R6 counterbore", "the core screws' line 8"},
    {"d108", "core screw L6 counterbore", "the core screws' line 8"},
    {"d113", "core screw R7 counterbore", "the core screws' line 8"},
    {"d118", "core screw L7 counterbore", "the core screws' line 8"},
    {"d123", "core screw R8 counterbore", "the core screws' line 8"},
    {"d128", "core screw L8 counterbore", "the core screws' line 8"},
    {"d133", "core screw R9 counterbore", "the core screws' line 8"},
    {"d138", "core screw L9 counterbore", "the core screws' line 8"},
    {"d143", "core screw R10 counterbore", "the core screws' line 8"},
    {"d148", "core screw L10 counterbore", "the core screws' line 8"}};
// The signs put one screw in each corner: 1 has both values as stored, 2 has X negated, 3 has both
// and 4 has Y negated. With 120 and 150 stored for each, screw 3 comes to -120 and -150. The right
// block takes screws 1 and 4, the left block 2 and 3.
inline constexpr TemplateSymbol kSpaceBlockScrewXY[] = {
    {"d150", "space block screw 1 X", "SBSCREWX1 (2 and 3 negated)"},
    {"d151", "space block screw 1 Y", "SBSCREWY1 (3 and 4 negated)"},
    {"d156", "space block screw 2 X", "SBSCREWX2 (2 and 3 negated)"},
    {"d157", "space block screw 2 Y", "SBSCREWY2 (3 and 4 negated)"},
    {"d161", "space block screw 3 X", "SBSCREWX3 (2 and 3 negated)"},
    {"d162", "space block screw 3 Y", "SBSCREWY3 (3 and 4 negated)"},
    {"d166", "space block screw 4 X", "SBSCREWX4 (2 and 3 negated)"},
    {"d167", "space block screw 4 Y", "SBSCREWY4 (3 and 4 negated)"}};
// One height for the four heads, at d152 among the first screw's numbers, so screw 1 has one
// number more than the others.
inline constexpr TemplateSymbol kSpaceBlockScrewHeadHeight{"d152", "space block screw head height",
                                                           "the space block screws' line 9"};
inline constexpr TemplateSymbol kSpaceBlockScrewHole[] = {
    {"d153", "space block screw 1 hole", "the space block screws' line 7"},
    {"d158", "space block screw 2 hole", "the space block screws' line 7"},
    {"d163", "space block screw 3 hole", "the space block screws' line 7"},
    {"d168", "space block screw 4 hole", "the space block screws' line 7"}};
// One above the through hole of the same screw. The head stays in this plate, which is why the
// blocks have no counterbore for these screws.
inline constexpr TemplateSymbol kSpaceBlockScrewCounterbore[] = {
    {"d154", "space block screw 1 counterbore", "the space block screws' line 8"},
    {"d159", "space block screw 2 counterbore", "the space block screws' line 8"},
    {"d164", "space block screw 3 counterbore", "the space block screws' line 8"},
    {"d169", "space block screw 4 counterbore", "the space block screws' line 8"}};
// The support pins may come as far as this plate. X and Y stand at d171, d177, d183 and d189 and
// the number after each, with hole and depth in between.
inline constexpr TemplateSymbol kSupportPinXY[] = {
    {"d171", "support pin 1 X", "SPINX1"}, {"d172", "support pin 1 Y", "SPINY1"}, {"d177", "support pin 2 X", "SPINX2"},
    {"d178", "support pin 2 Y", "SPINY2"}, {"d183", "support pin 3 X", "SPINX3"}, {"d184", "support pin 3 Y", "SPINY3"},
    {"d189", "support pin 4 X", "SPINX4"}, {"d190", "support pin 4 Y", "SPINY4"}};
// The four holes get one diameter, which is worked out for the core side as a whole and not read
// from a single field.
inline constexpr TemplateSymbol kSupportPinHole[] = {{"d173", "support pin 1 hole", "the support pins' hole diameter"},
                                                     {"d179", "support pin 2 hole", "the support pins' hole diameter"},
                                                     {"d185", "support pin 3 hole", "the support pins' hole diameter"},
                                                     {"d191", "support pin 4 hole", "the support pins' hole diameter"}};
// The same depth that d6 holds in thousandths. Writing a new depth only here would leave the code
// in d6 pointing to the old one.
inline constexpr TemplateSymbol kSupportPinHoleDepth[] = {
    {"d174", "support pin 1 hole depth", "the support pins' hole depth"},
    {"d180", "support pin 2 hole depth", "the support pins' hole depth"},
    {"d186", "support pin 3 hole depth", "the support pins' hole depth"},
    {"d192", "support pin 4 hole depth", "the support pins' hole depth"}};
// The core screws' symbols come after d195 to d210 in this list, since it follows the
// declarations. kTables needs the set to be complete, not sorted.
inline constexpr auto kAll = AllSymbols(
    kNoSpaceBlocks, kNoEjectorGuidePins, kEjectorGuidePinCount, kCoreScrewCountR, kCoreScrewCountL, kGateType,
    kSupportPinDepth, kNotHasco, kNoClampEdges, kEyebolt, kEdgeY2, kHeight, kThickness, kEdgeX1, kEdgeX2, kEdgeY1,
    kConfiguredSize, kLayoutAngle, kEjectorGuidePinHole, kEjectorGuidePinXY, kEjectorGuidePinHeadDepth,
    kEjectorGuidePinHead, kHalfLayoutSpan, kCentreSleeveHole, kGuidePinXY, kClampThickness, kWidth, kLength,
    kPlateConfiguredSize, kOffsetX, kOffsetY, kCoreScrewX, kCoreScrewY, kCoreScrewHeadHeight, kCoreScrewHole,
    kCoreScrewCounterbore, kSpaceBlockScrewXY, kSpaceBlockScrewHeadHeight, kSpaceBlockScrewHole,
    kSpaceBlockScrewCounterbore, kSupportPinXY, kSupportPinHole, kSupportPinHoleDepth);
}  // namespace bottom_clamp_plate

// The support plate.
struct support_plate {
  // The support plate, its one customer variant and the pallet plate are structs and not
  // namespaces, because only a type can be given to a template as an argument. Constants such as
  // this one let the shared code tell them apart at compile time; their names have to be the same
  // in the three structs.
  static constexpr bool kPallet = false;
  // False here, so the full set of symbols exists. The customer variant sets it to true and has no
  // members for guide pins, screws or support pins; code for those must be left out at compile
  // time when this constant is true.
  static constexpr bool kPocketOnly = false;
  // The customer variant has an entry of its own in kTables under another path, so this path
  // stands for the common model and the folders that share its table.
  static constexpr char kFile[] = "mold_model\\common\\support_plate.prt";
  static constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
  // The 0.1 is left out only if OPEN_SP and SUPPORT_PLT both hold. BuildCoreSidePlates also builds
  // this plate for one customer without SUPPORT_PLT, and such a plate then counts as closed.
  static constexpr TemplateSymbol kClosed{"d1", "closed", "0.1 unless OPEN_SP with SUPPORT_PLT"};
  // Has the same rule as d1 but its own symbol, since the pallet plate treats the two differently:
  // it keeps the test for d1 and gets a plain 0 for d7.
  static constexpr TemplateSymbol kClosedHoles{"d7", "closed holes", "0.1 unless OPEN_SP with SUPPORT_PLT"};
  // In a plate that opens, the screws end here and need the thread's depth. In a closed one they
  // pass through, so the depth is the whole THICKNESS_SP, for example 40.
  static constexpr TemplateSymbol kCoreScrewThreadDepth{
      "d56", "core screw thread depth", "the core side's screw thread depth when it opens, else THICKNESS_SP"};
  // Not inverted, and read from the dialog. The clamp plates test the record's GPSUPPLIER and set
  // 0.1 in the opposite case. The guide hole d26 follows this flag.
  static constexpr TemplateSymbol kHascoGuides{"d2", "HASCO guides", "0.1 when the dialog's guide supplier is HASCO"};
  // From here to d12 are the control values. They correspond to the B plate's, but d3 is the
  // return pin count there and the missing space blocks here.
  static constexpr TemplateSymbol kNoSpaceBlocks{"d3", "no space blocks", "0.1 without SPACEBLOCK"};
  static constexpr TemplateSymbol kReturnPinCount{"d4", "return pin count", "QTY_RP / 10"};
  static constexpr TemplateSymbol kNoEjectorGuidePins{"d5", "no ejector guide pins", "0.1 without EGP"};
  static constexpr TemplateSymbol kEjectorGuidePinCount{"d6", "ejector guide pin count", "QTY_EGP / 10"};
  // Right and left counts in d8 and d9, in tenths, one number higher than in the B plate.
  static constexpr TemplateSymbol kCoreScrewCountR{"d8", "right core screw count", "QTY_CRSCREWR / 10"};
  static constexpr TemplateSymbol kCoreScrewCountL{"d9", "left core screw count", "QTY_CRSCREWL / 10"};
  // Thousandths of the depth, so a hole of 120 gives 0.12. The depth itself is in d213 and the
  // three that follow it in steps of 6.
  static constexpr TemplateSymbol kSupportPinDepth{"d10", "support pin depth code",
                                                   "the support pins' hole depth / 1000"};
  // A depth of 60 gives 0.06 with RSP_OPEN at NO. Otherwise the code is 1, which as a depth would
  // be 1000 and so beyond any hole here; it is a marker and must not be multiplied back.
  static constexpr TemplateSymbol kPullerDepth{"d11", "puller depth code",
                                               "the puller holes' depth / 1000 with RSP_OPEN NO, else 1"};
  // 30 still belongs to the first eyebolt: DIA_EYEBOLT1 of 30 gives 0.3, while 36 makes the rule
  // go on to DIA_EYEBOLT2. Unlike the cushion plate's symbol this one has a value in both cases.
  static constexpr TemplateSymbol kEyebolt{"d12", "eyebolt size",
                                           "DIA_EYEBOLT1 / 100 when 30 or less, else DIA_EYEBOLT2 / 100"};
  static constexpr TemplateSymbol kLength{"d13", "length", "the dialog's length"};
  // The added core plate lies between the B plate and this one, so its thickness is part of the
  // sum: 70, 1 and 30 give 101. Without such a plate the height is 71.
  static constexpr TemplateSymbol kHeight{"d14", "height", "THICKNESS_B + the opening + the added core plate"};
  // THICKNESS_SP is also the depth of the core screws' holes in a closed plate, and part of the
  // space blocks' height.
  static constexpr TemplateSymbol kThickness{"d15", "thickness", "THICKNESS_SP"};
  static constexpr TemplateSymbol kWidth{"d16", "width", "the dialog's width"};
  static constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
  // For the supplier tested in d2 the bush runs on into this plate, so the hole is for example 40;
  // otherwise only the pin of 30 passes. Flag and hole have to be decided by the same test.
  static constexpr TemplateSymbol kGuideHole{"d26", "guide hole",
                                             "the guide bush's diameter for HASCO guides, else DIA_GPIN"};
  // Same order and same numbers as in the B plate, d27 to d34, so the guide pins' rows of the two
  // plates look alike. The symbols still belong to different models.
  static constexpr TemplateSymbol kGuidePinXY[] = {{"d27", "guide pin 1 X", "GPX1"}, {"d28", "guide pin 1 Y", "GPY1"},
                                                   {"d29", "guide pin 2 X", "GPX2"}, {"d30", "guide pin 2 Y", "GPY2"},
                                                   {"d31", "guide pin 3 X", "GPX3"}, {"d32", "guide pin 3 Y", "GPY3"},
                                                   {"d33", "guide pin 4 X", "GPX4"}, {"d34", "guide pin 4 Y", "GPY4"}};
  static constexpr TemplateSymbol kGuideHeadDepth{"d35", "guide head depth", "the guide pins' line 2"};
  static constexpr TemplateSymbol kGuideHeadDiameter{"d36", "guide head diameter", "the guide pins' line 3 + 0.5"};
  // The same 0 or 90 as in the B plate's d39. The plates of the core side have to turn together.
  static constexpr TemplateSymbol kLayoutAngle{"d37", "layout angle",
                                               "0 with the space blocks along the length, else 90"};
  // A fixed 1 of play and not CLEARANCE_RP: a pin of 20 gives 21. The retainer plate does the
  // same.
  static constexpr TemplateSymbol kReturnPinHole{"d40", "return pin hole", "DIA_RP + 1"};
  // Four pins from d41 to d48, X before Y. The fields are those of the B and retainer plates, so
  // the pin passes in a straight line.
  static constexpr TemplateSymbol kReturnPinXY[] = {
      {"d41", "return pin 1 X", "RPX1"}, {"d42", "return pin 1 Y", "RPY1"}, {"d43", "return pin 2 X", "RPX2"},
      {"d44", "return pin 2 Y", "RPY2"}, {"d45", "return pin 3 X", "RPX3"}, {"d46", "return pin 3 Y", "RPY3"},
      {"d47", "return pin 4 X", "RPX4"}, {"d48", "return pin 4 Y", "RPY4"}};
  // For pins 5 and 6, from DIA_RP2 with the same addition of 1.
  static constexpr TemplateSymbol kReturnPin2Hole{"d50", "return pin 5 and 6 hole", "DIA_RP2 + 1"};
  // Starts at pin 5, like the corresponding arrays of the B and retainer plates, and needs the
  // same care with the index.
  static constexpr TemplateSymbol kReturnPin56XY[] = {{"d51", "return pin 5 X", "RPX5"},
                                                      {"d52", "return pin 5 Y", "RPY5"},
                                                      {"d53", "return pin 6 X", "RPX6"},
                                                      {"d54", "return pin 6 Y", "RPY6"}};
  // The same sum as the B plate's d57: 200 - 100 - 30 + 5 = 75, and EGP_S2 more for one supplier.
  // The reach is measured from the end of the space block, where this plate begins.
  static constexpr TemplateSymbol kEjectorGuidePinReach{
      "d55", "ejector guide pin reach", "EGPLENGTH - THICKNESS_SB - THICKNESS_BP + 5 (+ EGP_S2 for HASCO)"};
  // Equal diameters in steps of 5 from d60 to d85. The order is by pin number here, and because
  // the values are equal it does not have to match the exchanged positions below.
  static constexpr TemplateSymbol kEjectorGuidePinHole[] = {
      {"d60", "ejector guide pin 1 hole", "DIA_EGP"}, {"d65", "ejector guide pin 2 hole", "DIA_EGP"},
      {"d70", "ejector guide pin 3 hole", "DIA_EGP"}, {"d75", "ejector guide pin 4 hole", "DIA_EGP"},
      {"d80", "ejector guide pin 5 hole", "DIA_EGP"}, {"d85", "ejector guide pin 6 hole", "DIA_EGP"}};
  // Pin 2 is d68 and pin 3 is d63, the same exchange as in the B plate. Each X number is followed
  // by its Y.
  static constexpr TemplateSymbol kEjectorGuidePinXY[] = {
      {"d58", "ejector guide pin 1 X", "EGPX1"}, {"d59", "ejector guide pin 1 Y", "EGPY1"},
      {"d68", "ejector guide pin 2 X", "EGPX2"}, {"d69", "ejector guide pin 2 Y", "EGPY2"},
      {"d63", "ejector guide pin 3 X", "EGPX3"}, {"d64", "ejector guide pin 3 Y", "EGPY3"},
      {"d73", "ejector guide pin 4 X", "EGPX4"}, {"d74", "ejector guide pin 4 Y", "EGPY4"},
      {"d78", "ejector guide pin 5 X", "EGPX5"}, {"d79", "ejector guide pin 5 Y", "EGPY5"},
      {"d83", "ejector guide pin 6 X", "EGPX6"}, {"d84", "ejector guide pin 6 Y", "EGPY6"}};
  // The core screws' Y below are taken from it, with the B plate's value, so the holes of the two
  // plates meet.
  static constexpr TemplateSymbol kHalfLayoutSpan{"d87", "half layout span", "the build's half layout span"};
  static constexpr TemplateSymbol kCoreScrewDrillRun{"d88", "core screw drill run", "the core screws' line 11"};
  // The order R1, L1, L2, R2 is the one of the B plate, and the numbers are regular: 89 + 6k for
  // index k counted from 0, with d203 for L10.
  static constexpr TemplateSymbol kCoreScrewX[] = {
      {"d89", "core screw R1 X", "CRSCREWRX1"},    {"d95", "core screw L1 X", "CRSCREWLX1"},
      {"d101", "core screw L2 X", "CRSCREWLX2"},   {"d107", "core screw R2 X", "CRSCREWRX2"},
      {"d113", "core screw R3 X", "CRSCREWRX3"},   {"d119", "core screw L3 X", "CRSCREWLX3"},
      {"d125", "core screw R4 X", "CRSCREWRX4"},   {"d131", "core screw L4 X", "CRSCREWLX4"},
      {"d137", "core screw R5 X", "CRSCREWRX5"},   {"d143", "core screw L5 X", "CRSCREWLX5"},
      {"d149", "core screw R6 X", "CRSCREWRX6"},   {"d155", "core screw L6 X", "CRSCREWLX6"},
      {"d161", "core screw R7 X", "CRSCREWRX7"},   {"d167", "core screw L7 X", "CRSCREWLX7"},
      {"d173", "core screw R8 X", "CRSCREWRX8"},   {"d179", "core screw L8 X", "CRSCREWLX8"},
      {"d185", "core screw R9 X", "CRSCREWRX9"},   {"d191", "core screw L9 X", "CRSCREWLX9"},
      {"d197", "core screw R10 X", "CRSCREWRX10"}, {"d203", "core screw L10 X", "CRSCREWLX10"}};
  // Two above the X of the same screw, from d91 to d205. The value is the half layout span less
  // the record's Y, as in the other plates the screw passes.
  static constexpr TemplateSymbol kCoreScrewY[] = {{"d91", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
                                                   {"d97", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
                                                   {"d103", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
                                                   {"d109", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
                                                   {"d115", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
                                                   {"d121", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
                                                   {"d127", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
                                                   {"d133", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
                                                   {"d139", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
                                                   {"d145", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
                                                   {"d151", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
                                                   {"d157", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
                                                   {"d163", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
                                                   {"d169", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
                                                   {"d175", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
                                                   {"d181", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
                                                   {"d187", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
                                                   {"d193", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
                                                   {"d199", "core screw R10 Y", "the half layout span - CRSCREWRY10"},
                                                   {"d205", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
  static constexpr TemplateSymbol kCoreScrewHole[] = {
      {"d92", "core screw R1 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d98", "core screw L1 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d104", "core screw L2 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d110", "core screw R2 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d116", "core screw R3 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d122", "core screw L3 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d128", "core screw R4 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d134", "core screw L4 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d140", "core screw R5 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d146", "core screw L5 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d152", "core screw R6 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d158", "core screw L6 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d164", "core screw R7 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d170", "core screw L7 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d176", "core screw R8 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d182", "core screw L8 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d188", "core screw R9 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d194", "core screw L9 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d200", "core screw R10 hole", "the core screws' line 3 when it opens, else line 7"},
      {"d206", "core screw L10 hole", "the core screws' line 3 when it opens, else line 7"}};
  // DIA_CRSCREW for each screw, in the same order and with numbers two above the holes. It is the
  // same field as in the B plate.
  static constexpr TemplateSymbol kCoreScrewDiameter[] = {
      {"d94", "core screw R1 diameter", "DIA_CRSCREW"},   {"d100", "core screw L1 diameter", "DIA_CRSCREW"},
      {"d106", "core screw L2 diameter", "DIA_CRSCREW"},  {"d112", "core screw R2 diameter", "DIA_CRSCREW"},
      {"d118", "core screw R3 diameter", "DIA_CRSCREW"},  {"d124", "core screw L3 diameter", "DIA_CRSCREW"},
      {"d130", "core screw R4 diameter", "DIA_CRSCREW"},  {"d136", "core screw L4 diameter", "DIA_CRSCREW"},
      {"d142", "core screw R5 diameter", "DIA_CRSCREW"},  {"d148", "core screw L5 diameter", "DIA_CRSCREW"},
      {"d154", "core screw R6 diameter", "DIA_CRSCREW"},  {"d160", "core screw L6 diameter", "DIA_CRSCREW"},
      {"d166", "core screw R7 diameter", "DIA_CRSCREW"},  {"d172", "core screw L7 diameter", "DIA_CRSCREW"},
      {"d178", "core screw R8 diameter", "DIA_CRSCREW"},  {"d184", "core screw L8 diameter", "DIA_CRSCREW"},
      {"d190", "core screw R9 diameter", "DIA_CRSCREW"},  {"d196", "core screw L9 diameter", "DIA_CRSCREW"},
      {"d202", "core screw R10 diameter", "DIA_CRSCREW"}, {"d208", "core screw L10 diameter", "DIA_CRSCREW"}};
  // Each pin takes six numbers, of which X and Y are the first: d210, d216, d222 and d228. Hole
  // and depth follow in the two arrays below.
  static constexpr TemplateSymbol kSupportPinXY[] = {
      {"d210", "support pin 1 X", "SPINX1"}, {"d211", "support pin 1 Y", "SPINY1"},
      {"d216", "support pin 2 X", "SPINX2"}, {"d217", "support pin 2 Y", "SPINY2"},
      {"d222", "support pin 3 X", "SPINX3"}, {"d223", "support pin 3 Y", "SPINY3"},
      {"d228", "support pin 4 X", "SPINX4"}, {"d229", "support pin 4 Y", "SPINY4"}};
  // One diameter for the four pins, shared with the bottom clamp plate and the stripper plate, so
  // a support pin that goes through the stack has the same room in each.
  static constexpr TemplateSymbol kSupportPinHole[] = {
      {"d212", "support pin 1 hole", "the support pins' hole diameter"},
      {"d218", "support pin 2 hole", "the support pins' hole diameter"},
      {"d224", "support pin 3 hole", "the support pins' hole diameter"},
      {"d230", "support pin 4 hole", "the support pins' hole diameter"}};
  // The depth is counted for the stack and not for this plate alone; whether it reaches this plate
  // is told by the code in d10.
  static constexpr TemplateSymbol kSupportPinHoleDepth[] = {
      {"d213", "support pin 1 hole depth", "the support pins' hole depth"},
      {"d219", "support pin 2 hole depth", "the support pins' hole depth"},
      {"d225", "support pin 3 hole depth", "the support pins' hole depth"},
      {"d231", "support pin 4 hole depth", "the support pins' hole depth"}};
  // The A group of bolts, whose puller holes may come down to this plate. They are laid out like
  // the support pins, moved up by 24: d210 becomes d234.
  static constexpr TemplateSymbol kShoulderBoltXY[] = {
      {"d234", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d235", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
      {"d240", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d241", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
      {"d246", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d247", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
      {"d252", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d253", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
  static constexpr TemplateSymbol kShoulderBoltHole[] = {
      {"d236", "shoulder bolt A 1 hole", "the shoulder bolts' line 4"},
      {"d242", "shoulder bolt A 2 hole", "the shoulder bolts' line 4"},
      {"d248", "shoulder bolt A 3 hole", "the shoulder bolts' line 4"},
      {"d254", "shoulder bolt A 4 hole", "the shoulder bolts' line 4"}};
  // The puller holes' depth, with d11 as its code. When RSP_OPEN is not NO, the code is 1 and
  // these depths have no meaning for the template.
  static constexpr TemplateSymbol kShoulderBoltHoleDepth[] = {
      {"d237", "shoulder bolt A 1 hole depth", "the puller holes' depth"},
      {"d243", "shoulder bolt A 2 hole depth", "the puller holes' depth"},
      {"d249", "shoulder bolt A 3 hole depth", "the puller holes' depth"},
      {"d255", "shoulder bolt A 4 hole depth", "the puller holes' depth"}};
  // The slot's numbers are the last of the table, directly after the shoulder bolts.
  static constexpr TemplateSymbol kPrySlotDepth{"d257", "pry slot depth", "DEPTH_PRY_SLOT"};
  static constexpr TemplateSymbol kPrySlotWidth{"d258", "pry slot width", "W_PRY_SLOT"};
  // Static members of a struct, so the list can be reached through the type. Members left out here
  // would still be usable by name but would be missing from the plate's entry in kTables.
  static constexpr auto kAll = AllSymbols(
      kGateType, kClosed, kClosedHoles, kCoreScrewThreadDepth, kHascoGuides, kNoSpaceBlocks, kReturnPinCount,
      kNoEjectorGuidePins, kEjectorGuidePinCount, kCoreScrewCountR, kCoreScrewCountL, kSupportPinDepth, kPullerDepth,
      kEyebolt, kLength, kHeight, kThickness, kWidth, kConfiguredSize, kGuideHole, kGuidePinXY, kGuideHeadDepth,
      kGuideHeadDiameter, kLayoutAngle, kReturnPinHole, kReturnPinXY, kReturnPin2Hole, kReturnPin56XY,
      kEjectorGuidePinReach, kEjectorGuidePinHole, kEjectorGuidePinXY, kHalfLayoutSpan, kCoreScrewDrillRun, kCoreScrewX,
      kCoreScrewY, kCoreScrewHole, kCoreScrewDiameter, kSupportPinXY, kSupportPinHole, kSupportPinHoleDepth,
      kShoulderBoltXY, kShoulderBoltHole, kShoulderBoltHoleDepth, kPrySlotDepth, kPrySlotWidth);
};

// The customer QMV's support plate: its table stops at the core pocket's size.
struct qmv_support_plate {
  // Present in this struct too so that code written for the three plate types finds the name in
  // each of them. It is false, as for the ordinary support plate.
  static constexpr bool kPallet = false;
  // True tells the shared code to stop after the control symbols and the pocket. The members it
  // would otherwise write do not exist in this struct, so an ordinary run-time if would not
  // compile; the branch has to be settled at compile time.
  static constexpr bool kPocketOnly = true;
  // This is the one model of a customer folder with its own entry in kTables, because its table
  // differs from the common one.
  static constexpr char kFile[] = "mold_model\\QMV\\support_plate.prt";
  static constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
  // The rule is the common plate's. Since this customer's plate is built even without SUPPORT_PLT,
  // the flag is 0.1 in that case although the plate exists.
  static constexpr TemplateSymbol kClosed{"d1", "closed", "0.1 unless OPEN_SP with SUPPORT_PLT"};
  static constexpr TemplateSymbol kClosedHoles{"d7", "closed holes", "0.1 unless OPEN_SP with SUPPORT_PLT"};
  // The control symbols up to d12 and this one have the common plate's numbers and rules, which
  // lets the first part of the table be filled the same way for both.
  static constexpr TemplateSymbol kCoreScrewThreadDepth{
      "d56", "core screw thread depth", "the core side's screw thread depth when it opens, else THICKNESS_SP"};
  static constexpr TemplateSymbol kHascoGuides{"d2", "HASCO guides", "0.1 when the dialog's guide supplier is HASCO"};
  static constexpr TemplateSymbol kNoSpaceBlocks{"d3", "no space blocks", "0.1 without SPACEBLOCK"};
  // Only the count is kept; the return pins' holes and places are not in this table. The count
  // still has to be in tenths, for example 0.4.
  static constexpr TemplateSymbol kReturnPinCount{"d4", "return pin count", "QTY_RP / 10"};
  static constexpr TemplateSymbol kNoEjectorGuidePins{"d5", "no ejector guide pins", "0.1 without EGP"};
  static constexpr TemplateSymbol kEjectorGuidePinCount{"d6", "ejector guide pin count", "QTY_EGP / 10"};
  static constexpr TemplateSymbol kCoreScrewCountR{"d8", "right core screw count", "QTY_CRSCREWR / 10"};
  static constexpr TemplateSymbol kCoreScrewCountL{"d9", "left core screw count", "QTY_CRSCREWL / 10"};
  static constexpr TemplateSymbol kSupportPinDepth{"d10", "support pin depth code",
                                                   "the support pins' hole depth / 1000"};
  // Here too the 1 is a marker for the case without puller holes and not a depth. The holes
  // themselves are not in this table.
  static constexpr TemplateSymbol kPullerDepth{"d11", "puller depth code",
                                               "the puller holes' depth / 1000 with RSP_OPEN NO, else 1"};
  static constexpr TemplateSymbol kEyebolt{"d12", "eyebolt size",
                                           "DIA_EYEBOLT1 / 100 when 30 or less, else DIA_EYEBOLT2 / 100"};
  // d13 is the length in the common plate and the pocket's length here: 100 and 100 from the two Y
  // sizes give 200. The dialog's length must not be written to this symbol.
  static constexpr TemplateSymbol kPocketLength{"d13", "pocket length", "POCKETY1 + POCKETY2"};
  // d14 is the plate's height in the stack in the common template, but the pocket's depth here.
  static constexpr TemplateSymbol kPocketDepth{"d14", "pocket depth", "POCKETDPB"};
  // Where the pocket begins: a B plate of 70 and an opening of 1, less a depth of 40, give 31. A
  // POCKETDPB larger than the first two together would make it negative.
  static constexpr TemplateSymbol kPocketHeight{"d15", "pocket height", "THICKNESS_B + the opening - POCKETDPB"};
  // The X sizes added up, as in the length above. The clearances PKCLEARANCEX and PKCLEARANCEY are
  // not part of either sum.
  static constexpr TemplateSymbol kPocketWidth{"d16", "pocket width", "POCKETX1 + POCKETX2"};
  // Much shorter than the common list, and kTables takes its size from here. Adding a member of
  // the common plate to this struct alone is not enough; it has to be entered in this list too.
  static constexpr auto kAll =
      AllSymbols(kGateType, kClosed, kClosedHoles, kCoreScrewThreadDepth, kHascoGuides, kNoSpaceBlocks, kReturnPinCount,
                 kNoEjectorGuidePins, kEjectorGuidePinCount, kCoreScrewCountR, kCoreScrewCountL, kSupportPinDepth,
                 kPullerDepth, kEyebolt, kPocketLength, kPocketDepth, kPocketHeight, kPocketWidth);
};

// The pallet plate.
struct pallet_plate {
  // True for this type only. It lets the shared code take the pallet plate's own thickness and
  // rules while the symbols keep the support plate's names and numbers.
  static constexpr bool kPallet = true;
  // False, so the long part of the table exists here, though with fewer members than the support
  // plate's.
  static constexpr bool kPocketOnly = false;
  // A spare model like the cushion and hot-runner plates. It is built only when CORE_ADDITION_PLT1
  // and SUPPORT_PLT are both YES, so it never stands without a support plate behind it.
  static constexpr char kFile[] = "moldbase\\spare_model\\pallet_plate.prt";
  static constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
  // OPEN_SP alone is tested. The support plate's rule also asks for SUPPORT_PLT, but this plate is
  // built only with SUPPORT_PLT, so the result is the same.
  static constexpr TemplateSymbol kClosed{"d1", "closed", "0.1 unless OPEN_SP"};
  // A fixed 0, where the support plate repeats the rule of d1. It still has to be written, so that
  // a model used before does not keep an older value.
  static constexpr TemplateSymbol kClosedHoles{"d7", "closed holes", "0"};
  // The thread's depth without a condition: the plate has no case with a depth equal to its own
  // thickness.
  static constexpr TemplateSymbol kCoreScrewThreadDepth{"d56", "core screw thread depth",
                                                        "the core side's screw thread depth"};
  static constexpr TemplateSymbol kHascoGuides{"d2", "HASCO guides", "0.1 when the dialog's guide supplier is HASCO"};
  static constexpr TemplateSymbol kNoSpaceBlocks{"d3", "no space blocks", "0.1 without SPACEBLOCK"};
  // The next symbol is d8, as the support plate's d5 and d6 for the ejector guide pins are not in
  // this table. Shared code must not use those two names for this type.
  static constexpr TemplateSymbol kReturnPinCount{"d4", "return pin count", "QTY_RP / 10"};
  static constexpr TemplateSymbol kCoreScrewCountR{"d8", "right core screw count", "QTY_CRSCREWR / 10"};
  static constexpr TemplateSymbol kCoreScrewCountL{"d9", "left core screw count", "QTY_CRSCREWL / 10"};
  // The same code in thousandths as in the support plate; the depth itself is in d213 and after.
  static constexpr TemplateSymbol kSupportPinDepth{"d10", "support pin depth code",
                                                   "the support pins' hole depth / 1000"};
  // 60 gives 0.06, and 1 stands for no puller holes. The rule has to stay the same as the support
  // plate's, which lies directly behind.
  static constexpr TemplateSymbol kPullerDepth{"d11", "puller depth code",
                                               "the puller holes' depth / 1000 with RSP_OPEN NO, else 1"};
  // The rule with the limit of 30 is the support plate's, so both plates get the same eyebolt
  // size.
  static constexpr TemplateSymbol kEyebolt{"d12", "eyebolt size",
                                           "DIA_EYEBOLT1 / 100 when 30 or less, else DIA_EYEBOLT2 / 100"};
  static constexpr TemplateSymbol kLength{"d13", "length", "the dialog's length"};
  // This plate lies directly behind the B plate, so the height is 70 + 1 = 71. The support plate
  // adds this plate's thickness to the same sum and comes to 101 with a plate of 30.
  static constexpr TemplateSymbol kHeight{"d14", "height", "THICKNESS_B + the opening"};
  // CORE_ADDPLT1_THICK is the added core plate's thickness that also goes into the heights of the
  // support plate and the space blocks. The three uses have to follow one field.
  static constexpr TemplateSymbol kThickness{"d15", "thickness", "CORE_ADDPLT1_THICK"};
  static constexpr TemplateSymbol kWidth{"d16", "width", "the dialog's width"};
  static constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
  // Depends on the dialog's supplier like the support plate's hole. There are no head symbols d35
  // and d36 here: the guide pin's head is not seated in this plate.
  static constexpr TemplateSymbol kGuideHole{"d26", "guide hole",
                                             "the guide bush's diameter for HASCO guides, else DIA_GPIN"};
  // The support plate's numbers and values, so the guide pins run straight through the two plates.
  static constexpr TemplateSymbol kGuidePinXY[] = {{"d27", "guide pin 1 X", "GPX1"}, {"d28", "guide pin 1 Y", "GPY1"},
                                                   {"d29", "guide pin 2 X", "GPX2"}, {"d30", "guide pin 2 Y", "GPY2"},
                                                   {"d31", "guide pin 3 X", "GPX3"}, {"d32", "guide pin 3 Y", "GPY3"},
                                                   {"d33", "guide pin 4 X", "GPX4"}, {"d34", "guide pin 4 Y", "GPY4"}};
  // The third place on the core side, after the B and support plates, that needs the common layout
  // direction as 0 or 90.
  static constexpr TemplateSymbol kLayoutAngle{"d37", "layout angle",
                                               "0 with the space blocks along the length, else 90"};
  // The fixed play of 1 is the support plate's, 20 giving 21, and it does not follow CLEARANCE_RP.
  static constexpr TemplateSymbol kReturnPinHole{"d40", "return pin hole", "DIA_RP + 1"};
  // The same numbers d41 to d48 as in the support plate; pins 5 and 6 follow separately.
  static constexpr TemplateSymbol kReturnPinXY[] = {
      {"d41", "return pin 1 X", "RPX1"}, {"d42", "return pin 1 Y", "RPY1"}, {"d43", "return pin 2 X", "RPX2"},
      {"d44", "return pin 2 Y", "RPY2"}, {"d45", "return pin 3 X", "RPX3"}, {"d46", "return pin 3 Y", "RPY3"},
      {"d47", "return pin 4 X", "RPX4"}, {"d48", "return pin 4 Y", "RPY4"}};
  static constexpr TemplateSymbol kReturnPin2Hole{"d50", "return pin 5 and 6 hole", "DIA_RP2 + 1"};
  // Pins 5 and 6 with the second diameter in d50; index 0 is pin 5.
  static constexpr TemplateSymbol kReturnPin56XY[] = {{"d51", "return pin 5 X", "RPX5"},
                                                      {"d52", "return pin 5 Y", "RPY5"},
                                                      {"d53", "return pin 6 X", "RPX6"},
                                                      {"d54", "return pin 6 Y", "RPY6"}};
  // The reach is the one ejector guide pin dimension in this table. Their count, flag, holes and
  // places are in the support plate's struct only.
  static constexpr TemplateSymbol kEjectorGuidePinReach{
      "d55", "ejector guide pin reach", "EGPLENGTH - THICKNESS_SB - THICKNESS_BP + 5 (+ EGP_S2 for HASCO)"};
  // The half span from which the Y values below are taken, equal to the support plate's.
  static constexpr TemplateSymbol kHalfLayoutSpan{"d87", "half layout span", "the build's half layout span"};
  static constexpr TemplateSymbol kCoreScrewDrillRun{"d88", "core screw drill run", "the core screws' line 11"};
  // Identical to the support plate's run in order and numbers. The right and left screws alternate
  // only from R3 on, after R1, L1, L2 and R2.
  static constexpr TemplateSymbol kCoreScrewX[] = {
      {"d89", "core screw R1 X", "CRSCREWRX1"},    {"d95", "core screw L1 X", "CRSCREWLX1"},
      {"d101", "core screw L2 X", "CRSCREWLX2"},   {"d107", "core screw R2 X", "CRSCREWRX2"},
      {"d113", "core screw R3 X", "CRSCREWRX3"},   {"d119", "core screw L3 X", "CRSCREWLX3"},
      {"d125", "core screw R4 X", "CRSCREWRX4"},   {"d131", "core screw L4 X", "CRSCREWLX4"},
      {"d137", "core screw R5 X", "CRSCREWRX5"},   {"d143", "core screw L5 X", "CRSCREWLX5"},
      {"d149", "core screw R6 X", "CRSCREWRX6"},   {"d155", "core screw L6 X", "CRSCREWLX6"},
      {"d161", "core screw R7 X", "CRSCREWRX7"},   {"d167", "core screw L7 X", "CRSCREWLX7"},
      {"d173", "core screw R8 X", "CRSCREWRX8"},   {"d179", "core screw L8 X", "CRSCREWLX8"},
      {"d185", "core screw R9 X", "CRSCREWRX9"},   {"d191", "core screw L9 X", "CRSCREWLX9"},
      {"d197", "core screw R10 X", "CRSCREWRX10"}, {"d203", "core screw L10 X", "CRSCREWLX10"}};
  // With a half span of 200 and a CRSCREWLY1 of 30 the hole is at 170. Steps of 6 from d91 to
  // d205, each two above its X.
  static constexpr TemplateSymbol kCoreScrewY[] = {{"d91", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
                                                   {"d97", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
                                                   {"d103", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
                                                   {"d109", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
                                                   {"d115", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
                                                   {"d121", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
                                                   {"d127", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
                                                   {"d133", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
                                                   {"d139", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
                                                   {"d145", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
                                                   {"d151", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
                                                   {"d157", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
                                                   {"d163", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
                                                   {"d169", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
                                                   {"d175", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
                                                   {"d181", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
                                                   {"d187", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
                                                   {"d193", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
                                                   {"d199", "core screw R10 Y", "the half layout span - CRSCREWRY10"},
                                                   {"d205", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
  static constexpr TemplateSymbol kCoreScrewHole[] = {{"d92", "core screw R1 hole", "the core screws' line 3"},
                                                      {"d98", "core screw L1 hole", "the core screws' line 3"},
                                                      {"d104", "core screw L2 hole", "the core screws' line 3"},
                                                      {"d110", "core screw R2 hole", "the core screws' line 3"},
                                                      {"d116", "core screw R3 hole", "the core screws' line 3"},
                                                      {"d122", "core screw L3 hole", "the core screws' line 3"},
                                                      {"d128", "core screw R4 hole", "the core screws' line 3"},
                                                      {"d134", "core screw L4 hole", "the core screws' line 3"},
                                                      {"d140", "core screw R5 hole", "the core screws' line 3"},
                                                      {"d146", "core screw L5 hole", "the core screws' line 3"},
                                                      {"d152", "core screw R6 hole", "the core screws' line 3"},
                                                      {"d158", "core screw L6 hole", "the core screws' line 3"},
                                                      {"d164", "core screw R7 hole", "the core screws' line 3"},
                                                      {"d170", "core screw L7 hole", "the core screws' line 3"},
                                                      {"d176", "core screw R8 hole", "the core screws' line 3"},
                                                      {"d182", "core screw L8 hole", "the core screws' line 3"},
                                                      {"d188", "core screw R9 hole", "the core screws' line 3"},
                                                      {"d194", "core screw L9 hole", "the core screws' line 3"},
                                                      {"d200", "core screw R10 hole", "the core screws' line 3"},
                                                      {"d206", "core screw L10 hole", "the core screws' line 3"}};
  // The record's screw diameter, two numbers above the hole. The last, L10, is d208.
  static constexpr TemplateSymbol kCoreScrewDiameter[] = {
      {"d94", "core screw R1 diameter", "DIA_CRSCREW"},   {"d100", "core screw L1 diameter", "DIA_CRSCREW"},
      {"d106", "core screw L2 diameter", "DIA_CRSCREW"},  {"d112", "core screw R2 diameter", "DIA_CRSCREW"},
      {"d118", "core screw R3 diameter", "DIA_CRSCREW"},  {"d124", "core screw L3 diameter", "DIA_CRSCREW"},
      {"d130", "core screw R4 diameter", "DIA_CRSCREW"},  {"d136", "core screw L4 diameter", "DIA_CRSCREW"},
      {"d142", "core screw R5 diameter", "DIA_CRSCREW"},  {"d148", "core screw L5 diameter", "DIA_CRSCREW"},
      {"d154", "core screw R6 diameter", "DIA_CRSCREW"},  {"d160", "core screw L6 diameter", "DIA_CRSCREW"},
      {"d166", "core screw R7 diameter", "DIA_CRSCREW"},  {"d172", "core screw L7 diameter", "DIA_CRSCREW"},
      {"d178", "core screw R8 diameter", "DIA_CRSCREW"},  {"d184", "core screw L8 diameter", "DIA_CRSCREW"},
      {"d190", "core screw R9 diameter", "DIA_CRSCREW"},  {"d196", "core screw L9 diameter", "DIA_CRSCREW"},
      {"d202", "core screw R10 diameter", "DIA_CRSCREW"}, {"d208", "core screw L10 diameter", "DIA_CRSCREW"}};
  // The support pins pass on to the plates behind, so places and numbers are those of the support
  // plate.
  static constexpr TemplateSymbol kSupportPinXY[] = {
      {"d210", "support pin 1 X", "SPINX1"}, {"d211", "support pin 1 Y", "SPINY1"},
      {"d216", "support pin 2 X", "SPINX2"}, {"d217", "support pin 2 Y", "SPINY2"},
      {"d222", "support pin 3 X", "SPINX3"}, {"d223", "support pin 3 Y", "SPINY3"},
      {"d228", "support pin 4 X", "SPINX4"}, {"d229", "support pin 4 Y", "SPINY4"}};
  // The core side's common diameter for support pin holes, four equal entries at steps of 6 from
  // d212.
  static constexpr TemplateSymbol kSupportPinHole[] = {
      {"d212", "support pin 1 hole", "the support pins' hole diameter"},
      {"d218", "support pin 2 hole", "the support pins' hole diameter"},
      {"d224", "support pin 3 hole", "the support pins' hole diameter"},
      {"d230", "support pin 4 hole", "the support pins' hole diameter"}};
  // One number above the hole of the same pin. The depth is the stack's, the same value as in the
  // support plate.
  static constexpr TemplateSymbol kSupportPinHoleDepth[] = {
      {"d213", "support pin 1 hole depth", "the support pins' hole depth"},
      {"d219", "support pin 2 hole depth", "the support pins' hole depth"},
      {"d225", "support pin 3 hole depth", "the support pins' hole depth"},
      {"d231", "support pin 4 hole depth", "the support pins' hole depth"}};
  // The A group of bolts at d234, d240, d246 and d252, with the Y one number higher.
  static constexpr TemplateSymbol kShoulderBoltXY[] = {
      {"d234", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d235", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
      {"d240", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d241", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
      {"d246", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d247", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
      {"d252", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d253", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
  static constexpr TemplateSymbol kShoulderBoltHole[] = {
      {"d236", "shoulder bolt A 1 hole", "the shoulder bolts' line 4"},
      {"d242", "shoulder bolt A 2 hole", "the shoulder bolts' line 4"},
      {"d248", "shoulder bolt A 3 hole", "the shoulder bolts' line 4"},
      {"d254", "shoulder bolt A 4 hole", "the shoulder bolts' line 4"}};
  // Has a meaning only when d11 holds a real depth; with the marker 1 there are no puller holes to
  // cut.
  static constexpr TemplateSymbol kShoulderBoltHoleDepth[] = {
      {"d237", "shoulder bolt A 1 hole depth", "the puller holes' depth"},
      {"d243", "shoulder bolt A 2 hole depth", "the puller holes' depth"},
      {"d249", "shoulder bolt A 3 hole depth", "the puller holes' depth"},
      {"d255", "shoulder bolt A 4 hole depth", "the puller holes' depth"}};
  // The last two symbols of the table, equal in number to the support plate's.
  static constexpr TemplateSymbol kPrySlotDepth{"d257", "pry slot depth", "DEPTH_PRY_SLOT"};
  static constexpr TemplateSymbol kPrySlotWidth{"d258", "pry slot width", "W_PRY_SLOT"};
  // Without the ejector guide pin flag, count, holes and places and without the guide head, so the
  // list is shorter than the support plate's. The compiler would reject a name here that the
  // struct lacks, but not a member that is left out.
  static constexpr auto kAll = AllSymbols(
      kGateType, kClosed, kClosedHoles, kCoreScrewThreadDepth, kHascoGuides, kNoSpaceBlocks, kReturnPinCount,
      kCoreScrewCountR, kCoreScrewCountL, kSupportPinDepth, kPullerDepth, kEyebolt, kLength, kHeight, kThickness,
      kWidth, kConfiguredSize, kGuideHole, kGuidePinXY, kLayoutAngle, kReturnPinHole, kReturnPinXY, kReturnPin2Hole,
      kReturnPin56XY, kEjectorGuidePinReach, kHalfLayoutSpan, kCoreScrewDrillRun, kCoreScrewX, kCoreScrewY,
      kCoreScrewHole, kCoreScrewDiameter, kSupportPinXY, kSupportPinHole, kSupportPinHoleDepth, kShoulderBoltXY,
      kShoulderBoltHole, kShoulderBoltHoleDepth, kPrySlotDepth, kPrySlotWidth);
};

// The stripper plate.
namespace stripper_plate {
// BuildCoreSidePlates needs STR_PLT to be YES and a gate other than the simplified pin-point one.
// The B plate's pocket depth adds this plate's thickness, so the two conditions have to be kept in
// view together.
inline constexpr char kFile[] = "mold_model\\common\\stripper_plate.prt";
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// DIA_EYEBOLT2 without a choice by size: 16 gives 0.16.
inline constexpr TemplateSymbol kEyebolt{"d1", "eyebolt size", "DIA_EYEBOLT2 / 100"};
// The holes must be deeper than 2, not just present: a depth of 2 still gives the 0.1, a depth of
// 3 with RSP_OPEN at NO does not. The B plate compares with the opening instead.
inline constexpr TemplateSymbol kNoPullerHoles{"d2", "no puller holes",
                                               "0.1 unless the puller holes reach over 2 with RSP_OPEN NO"};
inline constexpr TemplateSymbol kLength{"d13", "length", "the dialog's length"};
// This plate lies first on the core side, so the plain CLEARANCE is its place in the stack, in
// d14. The plates behind it use longer sums in the symbol of that number.
inline constexpr TemplateSymbol kClearance{"d14", "clearance", "CLEARANCE"};
// THICKNESS_STR is also what the B plate's pocket depth is enlarged by, for example from 40 to 65
// with a plate of 25.
inline constexpr TemplateSymbol kThickness{"d15", "thickness", "THICKNESS_STR"};
inline constexpr TemplateSymbol kWidth{"d16", "width", "the dialog's width"};
inline constexpr TemplateSymbol kConfiguredSize{"d18", "configured size", "line 6 of the configuration file"};
// Here d25 and not d39 or d37, but the same 0 or 90 as in the other plates of the core side.
inline constexpr TemplateSymbol kLayoutAngle{"d25", "layout angle",
                                             "0 with the space blocks along the length, else 90"};
// The guide bush passes through in each case, so there is no choice between pin and bush as in the
// B plate's guide hole.
inline constexpr TemplateSymbol kGuideBushDiameter{"d28", "guide bush diameter",
                                                   "DIA_GPIN + 2 x the guide pins' line 8"};
// The guide pins' common places at d29 to d36, in X, Y pairs.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d29", "guide pin 1 X", "GPX1"}, {"d30", "guide pin 1 Y", "GPY1"},
                                                 {"d31", "guide pin 2 X", "GPX2"}, {"d32", "guide pin 2 Y", "GPY2"},
                                                 {"d33", "guide pin 3 X", "GPX3"}, {"d34", "guide pin 3 Y", "GPY3"},
                                                 {"d35", "guide pin 4 X", "GPX4"}, {"d36", "guide pin 4 Y", "GPY4"}};
// One hole symbol for the four pins, where the B and support plates have one for each. The
// diameter is the same common value.
inline constexpr TemplateSymbol kSupportPinHole{"d38", "support pin hole", "the support pins' hole diameter"};
// Unbroken from d39 to d46, because hole and depth are not kept per pin in this template.
inline constexpr TemplateSymbol kSupportPinXY[] = {
    {"d39", "support pin 1 X", "SPINX1"}, {"d40", "support pin 1 Y", "SPINY1"}, {"d41", "support pin 2 X", "SPINX2"},
    {"d42", "support pin 2 Y", "SPINY2"}, {"d43", "support pin 3 X", "SPINX3"}, {"d44", "support pin 3 Y", "SPINY3"},
    {"d45", "support pin 4 X", "SPINX4"}, {"d46", "support pin 4 Y", "SPINY4"}};
// These are the places of the screws that hold the return pins to this plate; there is no return
// pin hole in the table. The X numbers are d48, d54, d59 and d64, with the first step one longer
// because of the head height in d50.
inline constexpr TemplateSymbol kReturnPinXY[] = {{"d48", "return pin 1 X", "RPX1"}, {"d49", "return pin 1 Y", "RPY1"},
                                                  {"d54", "return pin 2 X", "RPX2"}, {"d55", "return pin 2 Y", "RPY2"},
                                                  {"d59", "return pin 3 X", "RPX3"}, {"d60", "return pin 3 Y", "RPY3"},
                                                  {"d64", "return pin 4 X", "RPX4"}, {"d65", "return pin 4 Y", "RPY4"}};
// One height for the four heads, from the return pin screws' own catalogue entry and not from the
// core screws'.
inline constexpr TemplateSymbol kReturnPinScrewHeadHeight{"d50", "return pin screw head height",
                                                          "the return pin screws' line 9"};
inline constexpr TemplateSymbol kReturnPinScrewHole[] = {
    {"d51", "return pin screw 1 hole", "the return pin screws' line 7"},
    {"d56", "return pin screw 2 hole", "the return pin screws' line 7"},
    {"d61", "return pin screw 3 hole", "the return pin screws' line 7"},
    {"d66", "return pin screw 4 hole", "the return pin screws' line 7"}};
inline constexpr TemplateSymbol kReturnPinScrewCounterbore[] = {
    {"d52", "return pin screw 1 counterbore", "the return pin screws' line 8"},
    {"d57", "return pin screw 2 counterbore", "the return pin screws' line 8"},
    {"d62", "return pin screw 3 counterbore", "the return pin screws' line 8"},
    {"d67", "return pin screw 4 counterbore", "the return pin screws' line 8"}};
inline constexpr TemplateSymbol kShoulderBoltHole{"d69", "shoulder bolt A hole", "the shoulder bolts' line 4"};
// The A group's places without gaps, d70 to d77. They are the same fields the B plate uses for its
// holes when there are no hot-runner guide pins.
inline constexpr TemplateSymbol kShoulderBoltXY[] = {
    {"d70", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d71", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
    {"d72", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d73", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
    {"d74", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d75", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
    {"d76", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d77", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
// Slot depth and width from the two common fields, at the end of the table.
inline constexpr TemplateSymbol kPrySlotDepth{"d78", "pry slot depth", "DEPTH_PRY_SLOT"};
inline constexpr TemplateSymbol kPrySlotWidth{"d79", "pry slot width", "W_PRY_SLOT"};
// The smallest full list of the core side's plates. Symbols for the core screws are absent, so
// rows meant for the plates behind must not be applied here.
inline constexpr auto kAll = AllSymbols(
    kGateType, kEyebolt, kNoPullerHoles, kLength, kClearance, kThickness, kWidth, kConfiguredSize, kLayoutAngle,
    kGuideBushDiameter, kGuidePinXY, kSupportPinHole, kSupportPinXY, kReturnPinXY, kReturnPinScrewHeadHeight,
    kReturnPinScrewHole, kReturnPinScrewCounterbore, kShoulderBoltHole, kShoulderBoltXY, kPrySlotDepth, kPrySlotWidth);
}  // namespace stripper_plate

// The right space block.
struct right_space_block {
  // Tells apart the only real difference in members between the two blocks: this one has the
  // symbols d17 and d18 for the configured size and the left one does not. Code shared by both has
  // to test it at compile time.
  static constexpr bool kConfigured = true;
  // The two blocks are built by one loop in BuildCoreSidePlates under the one condition
  // SPACEBLOCK, the right one first.
  static constexpr char kFile[] = "mold_model\\common\\space_block_r.prt";
  static constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
  // The right screws' count only. The left block has the same symbol with QTY_CRSCREWL, so the
  // shared code must pick the field by side.
  static constexpr TemplateSymbol kCoreScrewCount{"d1", "core screw count", "QTY_CRSCREWR / 10"};
  // The depth in thousandths, for example 0.12 for 120. It tells whether the support pins come
  // down as far as the blocks.
  static constexpr TemplateSymbol kSupportPinDepth{"d2", "support pin depth code",
                                                   "the support pins' hole depth / 1000"};
  // Simply the depth in thousandths. The marker 1 of the support plate for other values of
  // RSP_OPEN is not used here, as d5 reports that condition separately.
  static constexpr TemplateSymbol kPullerDepth{"d3", "puller depth code", "the puller holes' depth / 1000"};
  static constexpr TemplateSymbol kNotHasco{"d4", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
  // True for anything but NO, with no exception for the simplified pin-point gate, in contrast to
  // the A plate's d012.
  static constexpr TemplateSymbol kRunnerStripperOpens{"d5", "runner stripper plate opens",
                                                       "0.1 unless RSP_OPEN is NO"};
  // The sum of what lies before the block: 70, 1, a support plate of 40 and an added plate of 30
  // give 141. Plates that are not built must count as nothing.
  static constexpr TemplateSymbol kHeight{"d11", "height",
                                          "THICKNESS_B + the opening + the support plate + the added core plate"};
  // THICKNESS_SB is the block's height along the stack. Adding it to d11 leads to the foot, from
  // which the ejector plates and the bottom clamp plate are placed.
  static constexpr TemplateSymbol kThickness{"d12", "thickness", "THICKNESS_SB"};
  // The block is symmetric along its length, so d10 and d15 hold the same half. Both have to be
  // written, or the block would become longer on one side only.
  static constexpr TemplateSymbol kHalfAlong{"d10", "half length along", "half the length along the blocks"};
  // The outer face may stand back from the mold's edge: a half span of 150 and an OFFSETSB1 of 2
  // give 148. The left block has its own offset, OFFSETSB2.
  static constexpr TemplateSymbol kOuterEdge{"d13", "outer edge", "half the span across - OFFSETSB1"};
  // The inner face lies a block's width further in: 150 less an OFFSETEP_X1 of 2 and a WIDTH_SB of
  // 50 gives 98. The ejector plates take off CLEARANCE_SB as well and come to 97, which leaves the
  // gap of 1 between plate and block.
  static constexpr TemplateSymbol kInnerEdge{"d14", "inner edge", "half the span across - OFFSETEP_X1 - WIDTH_SB"};
  static constexpr TemplateSymbol kHalfAlongToo{"d15", "half length along, second", "half the length along the blocks"};
  static constexpr TemplateSymbol kConfiguredAlong{"d17", "configured size along",
                                                   "line 6 of the configuration file along the length, else 1"};
  static constexpr TemplateSymbol kConfiguredAcross{"d18", "configured size across",
                                                    "1 along the length, else line 6 of the configuration file"};
  // The screws' Y below count from here. The left block has this symbol at d19, and from here on
  // its numbers are 5 lower.
  static constexpr TemplateSymbol kHalfLayoutSpan{"d24", "half layout span", "the build's half layout span"};
  static constexpr TemplateSymbol kCoreScrewHole{"d26", "core screw hole", "the core screws' line 7"};
  // Only the R screws, in their plain order 1 to 10, so index k is screw k + 1. The mixed order of
  // the B plate's array does not apply. The numbers are 27 + 3k.
  static constexpr TemplateSymbol kCoreScrewX[] = {
      {"d27", "core screw R1 X", "CRSCREWRX1"}, {"d30", "core screw R2 X", "CRSCREWRX2"},
      {"d33", "core screw R3 X", "CRSCREWRX3"}, {"d36", "core screw R4 X", "CRSCREWRX4"},
      {"d39", "core screw R5 X", "CRSCREWRX5"}, {"d42", "core screw R6 X", "CRSCREWRX6"},
      {"d45", "core screw R7 X", "CRSCREWRX7"}, {"d48", "core screw R8 X", "CRSCREWRX8"},
      {"d51", "core screw R9 X", "CRSCREWRX9"}, {"d54", "core screw R10 X", "CRSCREWRX10"}};
  // The half span less the record's Y, as in the B plate for the same screw, so 200 and 30 give
  // 170 in both. One number above the X.
  static constexpr TemplateSymbol kCoreScrewY[] = {{"d28", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
                                                   {"d31", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
                                                   {"d34", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
                                                   {"d37", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
                                                   {"d40", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
                                                   {"d43", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
                                                   {"d46", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
                                                   {"d49", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
                                                   {"d52", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
                                                   {"d55", "core screw R10 Y", "the half layout span - CRSCREWRY10"}};
  static constexpr TemplateSymbol kFirstScrew[] = {
      {"d57", "space block screw 1 X", "SBSCREWX1"},
      {"d58", "space block screw 1 Y", "SBSCREWY1"},
      {"d59", "space block screw 1 size", "the space block screws' line 3"},
      {"d60", "space block screw 1 drill depth", "the thread depth + the space block screws' line 11"},
      {"d62", "space block screw 1 thread depth",
       "the space block screws' lines 9 and 10 + LENGTH_SBSCREW - THICKNESS_BP"},
      {"d63", "space block screw 1 diameter", "DIA_SBSCREW"}};
  // Screw 4 is the right block's second one, with Y negated and X as stored, in line with the
  // bottom clamp plate. The order inside the run is the first screw's, with numbers 8 higher: d57
  // becomes d65 and d63 becomes d71.
  static constexpr TemplateSymbol kSecondScrew[] = {
      {"d65", "space block screw 4 X", "SBSCREWX4"},
      {"d66", "space block screw 4 Y", "SBSCREWY4, negated"},
      {"d67", "space block screw 4 size", "the space block screws' line 3"},
      {"d68", "space block screw 4 drill depth", "the thread depth + the space block screws' line 11"},
      {"d70", "space block screw 4 thread depth",
       "the space block screws' lines 9 and 10 + LENGTH_SBSCREW - THICKNESS_BP"},
      {"d71", "space block screw 4 diameter", "DIA_SBSCREW"}};
  // Which support pin is meant depends on the layout. Along the length the pin's X and Y are used
  // as they are; across it the block is turned, so Y and X are exchanged and another pin number is
  // taken, the one that then lies on this side.
  static constexpr TemplateSymbol kSupportPinA[] = {
      {"d73", "support pin a first", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d74", "support pin a second", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d75", "support pin a hole", "the support pins' hole diameter"},
      {"d76", "support pin a hole depth", "the support pins' hole depth"}};
  // The second pin on this block, with numbers 6 above the first. Place, hole and depth have the
  // same order as in the first run, so one routine can fill both.
  static constexpr TemplateSymbol kSupportPinB[] = {
      {"d79", "support pin b first", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d80", "support pin b second", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d81", "support pin b hole", "the support pins' hole diameter"},
      {"d82", "support pin b hole depth", "the support pins' hole depth"}};
  // The puller holes of two A group bolts, placed by the same rule for the turned layout as the
  // support pins. The code d3 tells whether they reach the block.
  static constexpr TemplateSymbol kShoulderBoltA[] = {
      {"d85", "shoulder bolt a first",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d86", "shoulder bolt a second",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d87", "shoulder bolt a hole", "the shoulder bolts' line 4"},
      {"d88", "shoulder bolt a hole depth", "the puller holes' depth"}};
  // The second bolt of this side. It must not be the same bolt as in the first run in either
  // layout.
  static constexpr TemplateSymbol kShoulderBoltB[] = {
      {"d91", "shoulder bolt b first",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d92", "shoulder bolt b second",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d93", "shoulder bolt b hole", "the shoulder bolts' line 4"},
      {"d94", "shoulder bolt b hole depth", "the puller holes' depth"}};
  static constexpr TemplateSymbol kGuideBushDiameter{"d97", "guide bush diameter",
                                                     "DIA_GPIN + 2 x the guide pins' line 8"};
  // Only places, no hole of their own. In the turned layout X and Y change and the pin number
  // moves on, as for the support pins and the shoulder bolts.
  static constexpr TemplateSymbol kGuidePinA[] = {
      {"d98", "guide pin a first", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d99", "guide pin a second", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"}};
  // The second guide pin of this side, directly after the first in d100 and d101.
  static constexpr TemplateSymbol kGuidePinB[] = {
      {"d100", "guide pin b first", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d101", "guide pin b second", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"}};
  // The stored diameter, as in the bottom clamp plate's d195, so one sleeve fits both parts.
  static constexpr TemplateSymbol kCentreSleeveHole{"d103", "centre sleeve hole", "DIA_CENTERSLEEVE1"};
  // Two slots with equal sizes, in the order depth, width, depth, width. They are four symbols for
  // two record fields, so an index of 2 is a depth again.
  static constexpr TemplateSymbol kPrySlots[] = {{"d104", "pry slot 1 depth", "DEPTH_PRY_SLOT"},
                                                 {"d105", "pry slot 1 width", "W_PRY_SLOT"},
                                                 {"d106", "pry slot 2 depth", "DEPTH_PRY_SLOT"},
                                                 {"d107", "pry slot 2 width", "W_PRY_SLOT"}};
  // Has d17 and d18 in addition to what the left block's list has. The two lists therefore differ
  // in length and in type, which is why they are reached through the struct.
  static constexpr auto kAll = AllSymbols(
      kGateType, kCoreScrewCount, kSupportPinDepth, kPullerDepth, kNotHasco, kRunnerStripperOpens, kHeight, kThickness,
      kHalfAlong, kOuterEdge, kInnerEdge, kHalfAlongToo, kConfiguredAlong, kConfiguredAcross, kHalfLayoutSpan,
      kCoreScrewHole, kCoreScrewX, kCoreScrewY, kFirstScrew, kSecondScrew, kSupportPinA, kSupportPinB, kShoulderBoltA,
      kShoulderBoltB, kGuideBushDiameter, kGuidePinA, kGuidePinB, kCentreSleeveHole, kPrySlots);
};

// The left space block: its symbols run 5 below the right block's from its core screws on.
struct left_space_block {
  // False because d17 and d18 are not members here. A branch that names them must not be compiled
  // for this type.
  static constexpr bool kConfigured = false;
  // A separate model and not a mirror image of the right one, so each symbol has to be written for
  // it on its own.
  static constexpr char kFile[] = "mold_model\\common\\space_block_l.prt";
  static constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
  // The left side's count. With three right and four left screws the two blocks get 0.3 and 0.4 in
  // the same symbol d1.
  static constexpr TemplateSymbol kCoreScrewCount{"d1", "core screw count", "QTY_CRSCREWL / 10"};
  static constexpr TemplateSymbol kSupportPinDepth{"d2", "support pin depth code",
                                                   "the support pins' hole depth / 1000"};
  // The same depth code as in the right block; both come from the one depth of the puller holes.
  static constexpr TemplateSymbol kPullerDepth{"d3", "puller depth code", "the puller holes' depth / 1000"};
  static constexpr TemplateSymbol kNotHasco{"d4", "not HASCO", "0.1 unless GPSUPPLIER is HASCO"};
  static constexpr TemplateSymbol kRunnerStripperOpens{"d5", "runner stripper plate opens",
                                                       "0.1 unless RSP_OPEN is NO"};
  // Has to equal the right block's height, since both stand on the same plates. The control
  // symbols and the outline, d0 to d5 and d10 to d15, also keep the right block's numbers.
  static constexpr TemplateSymbol kHeight{"d11", "height",
                                          "THICKNESS_B + the opening + the support plate + the added core plate"};
  static constexpr TemplateSymbol kThickness{"d12", "thickness", "THICKNESS_SB"};
  static constexpr TemplateSymbol kHalfAlong{"d10", "half length along", "half the length along the blocks"};
  // Uses OFFSETSB2, so the left outer face can be set back by another amount than the right one:
  // 150 less 5 gives 145.
  static constexpr TemplateSymbol kOuterEdge{"d13", "outer edge", "half the span across - OFFSETSB2"};
  // Uses OFFSETEP_X2, the offset of the ejector plates' X2 edge, so the gap between plate and
  // block is kept on this side as well. With 2 and a width of 50 it is 98.
  static constexpr TemplateSymbol kInnerEdge{"d14", "inner edge", "half the span across - OFFSETEP_X2 - WIDTH_SB"};
  static constexpr TemplateSymbol kHalfAlongToo{"d15", "half length along, second", "half the length along the blocks"};
  // The first symbol of the lowered numbers: d24 less 5. The value is the same as in the right
  // block, only the symbol changes.
  static constexpr TemplateSymbol kHalfLayoutSpan{"d19", "half layout span", "the build's half layout span"};
  static constexpr TemplateSymbol kCoreScrewHole{"d21", "core screw hole", "the core screws' line 7"};
  // The L screws in plain order at 22 + 3k. The record's values are used with their own sign; they
  // are not negated here, although the space block screws below are.
  static constexpr TemplateSymbol kCoreScrewX[] = {
      {"d22", "core screw L1 X", "CRSCREWLX1"}, {"d25", "core screw L2 X", "CRSCREWLX2"},
      {"d28", "core screw L3 X", "CRSCREWLX3"}, {"d31", "core screw L4 X", "CRSCREWLX4"},
      {"d34", "core screw L5 X", "CRSCREWLX5"}, {"d37", "core screw L6 X", "CRSCREWLX6"},
      {"d40", "core screw L7 X", "CRSCREWLX7"}, {"d43", "core screw L8 X", "CRSCREWLX8"},
      {"d46", "core screw L9 X", "CRSCREWLX9"}, {"d49", "core screw L10 X", "CRSCREWLX10"}};
  // From d23 to d50, each one above its X. The L fields have their own Y, so the left screws need
  // not lie opposite the right ones.
  static constexpr TemplateSymbol kCoreScrewY[] = {{"d23", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
                                                   {"d26", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
                                                   {"d29", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
                                                   {"d32", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
                                                   {"d35", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
                                                   {"d38", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
                                                   {"d41", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
                                                   {"d44", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
                                                   {"d47", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
                                                   {"d50", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
  // The left block's first screw is number 2 and has X negated: a stored 120 is written as -120.
  // The order X, Y, size, drill, thread, diameter is the right block's, and so are the sums, 44
  // for the thread and 50 for the drill in its example.
  static constexpr TemplateSymbol kFirstScrew[] = {
      {"d52", "space block screw 2 X", "SBSCREWX2, negated"},
      {"d53", "space block screw 2 Y", "SBSCREWY2"},
      {"d54", "space block screw 2 size", "the space block screws' line 3"},
      {"d55", "space block screw 2 drill depth", "the thread depth + the space block screws' line 11"},
      {"d57", "space block screw 2 thread depth",
       "the space block screws' lines 9 and 10 + LENGTH_SBSCREW - THICKNESS_BP"},
      {"d58", "space block screw 2 diameter", "DIA_SBSCREW"}};
  // Screw 3 has both values negated. Together with screws 1, 2 and 4 this puts one screw in each
  // corner, as in the bottom clamp plate's array.
  static constexpr TemplateSymbol kSecondScrew[] = {
      {"d60", "space block screw 3 X", "SBSCREWX3, negated"},
      {"d61", "space block screw 3 Y", "SBSCREWY3, negated"},
      {"d62", "space block screw 3 size", "the space block screws' line 3"},
      {"d63", "space block screw 3 drill depth", "the thread depth + the space block screws' line 11"},
      {"d65", "space block screw 3 thread depth",
       "the space block screws' lines 9 and 10 + LENGTH_SBSCREW - THICKNESS_BP"},
      {"d66", "space block screw 3 diameter", "DIA_SBSCREW"}};
  // The choice of the pin in both layouts has to complement the right block's, so that the four
  // support pins are spread over the two blocks with none used twice.
  static constexpr TemplateSymbol kSupportPinA[] = {
      {"d68", "support pin a first", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d69", "support pin a second", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d70", "support pin a hole", "the support pins' hole diameter"},
      {"d71", "support pin a hole depth", "the support pins' hole depth"}};
  // The second pin of the left side, again 6 above the first, d68 becoming d74.
  static constexpr TemplateSymbol kSupportPinB[] = {
      {"d74", "support pin b first", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d75", "support pin b second", "SPINX and SPINY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d76", "support pin b hole", "the support pins' hole diameter"},
      {"d77", "support pin b hole depth", "the support pins' hole depth"}};
  // Place, hole and depth in one run. The first two change with the layout; hole and depth are the
  // same for all four bolts.
  static constexpr TemplateSymbol kShoulderBoltA[] = {
      {"d80", "shoulder bolt a first",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d81", "shoulder bolt a second",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d82", "shoulder bolt a hole", "the shoulder bolts' line 4"},
      {"d83", "shoulder bolt a hole depth", "the puller holes' depth"}};
  // Six above the first bolt, as in the right block, so the same loop can be used with another
  // start.
  static constexpr TemplateSymbol kShoulderBoltB[] = {
      {"d86", "shoulder bolt b first",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d87", "shoulder bolt b second",
       "SHDBOLTAX and SHDBOLTAY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d88", "shoulder bolt b hole", "the shoulder bolts' line 4"},
      {"d89", "shoulder bolt b hole depth", "the puller holes' depth"}};
  // The common bush diameter once more. It is d92 here and d97 in the right block.
  static constexpr TemplateSymbol kGuideBushDiameter{"d92", "guide bush diameter",
                                                     "DIA_GPIN + 2 x the guide pins' line 8"};
  // The first of this side's guide pins, with the exchange of X and Y when the blocks lie across
  // the length.
  static constexpr TemplateSymbol kGuidePinA[] = {
      {"d93", "guide pin a first", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d94", "guide pin a second", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"}};
  // The second guide pin, d95 and d96. The sleeve hole d98 follows after one number that is not in
  // the table.
  static constexpr TemplateSymbol kGuidePinB[] = {
      {"d95", "guide pin b first", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"},
      {"d96", "guide pin b second", "GPX and GPY, (X, Y) along the length, else (Y, X) of the next numbers"}};
  // The same sleeve diameter as in the right block and the bottom clamp plate.
  static constexpr TemplateSymbol kCentreSleeveHole{"d98", "centre sleeve hole", "DIA_CENTERSLEEVE1"};
  // The two slots of this block, in the order of the right block's, ending the table at d102.
  static constexpr TemplateSymbol kPrySlots[] = {{"d99", "pry slot 1 depth", "DEPTH_PRY_SLOT"},
                                                 {"d100", "pry slot 1 width", "W_PRY_SLOT"},
                                                 {"d101", "pry slot 2 depth", "DEPTH_PRY_SLOT"},
                                                 {"d102", "pry slot 2 width", "W_PRY_SLOT"}};
  // The member names equal the right block's except for the two configured sizes, so code written
  // for a block type works with either struct as long as it keeps to the names both have.
  static constexpr auto kAll =
      AllSymbols(kGateType, kCoreScrewCount, kSupportPinDepth, kPullerDepth, kNotHasco, kRunnerStripperOpens, kHeight,
                 kThickness, kHalfAlong, kOuterEdge, kInnerEdge, kHalfAlongToo, kHalfLayoutSpan, kCoreScrewHole,
                 kCoreScrewX, kCoreScrewY, kFirstScrew, kSecondScrew, kSupportPinA, kSupportPinB, kShoulderBoltA,
                 kShoulderBoltB, kGuideBushDiameter, kGuidePinA, kGuidePinB, kCentreSleeveHole, kPrySlots);
};

// Every plate's table; the customer folders' plates are named by the common folder's.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(a_plate::kFile, a_plate::kAll),
    TemplateTable(top_clamp_plate::kFile, top_clamp_plate::kAll),
    TemplateTable(runner_stripper_plate::kFile, runner_stripper_plate::kAll),
    TemplateTable(cushion_plate::kFile, cushion_plate::kAll),
    TemplateTable(hot_runner_plate::kFile, hot_runner_plate::kAll),
    TemplateTable(b_plate::kFile, b_plate::kAll),
    TemplateTable(ejector_retainer_plate::kFile, ejector_retainer_plate::kAll),
    TemplateTable(ejector_plate::kFile, ejector_plate::kAll),
    TemplateTable(bottom_clamp_plate::kFile, bottom_clamp_plate::kAll),
    TemplateTable(support_plate::kFile, support_plate::kAll),
    TemplateTable(qmv_support_plate::kFile, qmv_support_plate::kAll),
    TemplateTable(pallet_plate::kFile, pallet_plate::kAll),
    TemplateTable(stripper_plate::kFile, stripper_plate::kAll),
    TemplateTable(right_space_block::kFile, right_space_block::kAll),
    TemplateTable(left_space_block::kFile, left_space_block::kAll),
};

}  // namespace plate_templates
