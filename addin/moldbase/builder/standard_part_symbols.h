// The dimension symbols of the standard parts' templates: the two component assemblies
// (cavity_comp.asm and core_comp.asm of the customer folders: the heights of their datum planes
// and the positions of their axes) and the standard parts of moldbase\spare_model\ (the screw
// of the core plate in the customer folders), every symbol the standard parts' tables
// (standard_part_tables.h) write, with what it is and where its value comes from. A scheme
// several templates share (the guide pins and bushes ...) is one table, held to each of them;
// the screws (screw_cv, screw_sb, screw_ep, screw_rp, screw_rp1 and the customer folders'
// screw_cr) are the cap screw's (placement/screw_symbols.h), sized from the screw data table's
// column of their diameter. The sources name the record's fields, the lines of the part's
// catalogue file (component_catalogue.h: "line 8" of the guide pins is GPDATA_8) and the
// build's values; L is the dialog's length.
#pragma once

#include "common/template_symbol.h"
#include "placement/screw_symbols.h"

namespace standard_part_templates {

// The cavity side's component assembly: the heights of its datum planes and the positions of
// its axes.
namespace cavity_components {
// The path is relative, with the backslashes escaped for the literal, and kTables pairs it with
// this namespace's kAll. Because it is inline constexpr, the header can be included in several
// sources and they still share one definition.
inline constexpr char kFile[] = "mold_model\\common\\cavity_comp.asm";
// Each entry holds three texts: the dimension symbol in the template, a readable name and the
// source of the value. The third text is only a description, and nothing here computes from it.
// With SPINBUSH_OFFSET 30, THICKNESS_A 80 and a clearance of 1, it describes 31 for the pin-point
// gate and 81 otherwise.
inline constexpr TemplateSymbol kSupportPinPlane{
    "d0", "support pin plane",
    "SPINBUSH_OFFSET + the clearance for the pin-point gate, else THICKNESS_A + the clearance"};
// Unlike d0, this height does not switch with the gate type. An A plate of 80, a clearance of 1
// and a cushion plate of 20 give 101.
inline constexpr TemplateSymbol kCushionPlane{"d1", "cushion plate plane",
                                              "THICKNESS_A + the clearance + the cushion plate"};
// The sum takes in whichever plates lie between the A plate and the clamp plate, so a plate added
// to that part of the stack has to enter this value too. The top plane below builds on it.
inline constexpr TemplateSymbol kClampPlane{"d2", "clamp plate plane",
                                            "THICKNESS_A + the plates between + the clearance"};
// This is stacked on d2, so a change to the clamp plate plane moves it as well. With d2 at 131 and
// a top clamp plate of 30 it is 161.
inline constexpr TemplateSymbol kTopPlane{"d3", "top plane",
                                          "the clamp plate plane + THICKNESS_TP with a top clamp plate"};
// An A plate of 80 with a straight bush of 60 gives 20. The core assembly's kGuideBushPlane asks
// for pins on the opposite side, so for one choice of pin side at most one of the two planes
// leaves 0.
inline constexpr TemplateSymbol kGuideBushPlane{
    "d4", "guide bush plane", "THICKNESS_A - GBUSHLENGTH for straight bushes with core-side pins, else 0"};
// The cavity screws' Y values below start from this same half length, so both have to be taken
// from the same dialog length.
inline constexpr TemplateSymbol kHalfLength{"d5", "half length", "the dialog's length / 2"};
// The support pin part takes LENGTH_SPIN too, on its own d4. Both have to be written from the one
// field, or the assembly and the pin disagree about the length. The numbering then jumps, as no
// entry here names d7.
inline constexpr TemplateSymbol kSupportPinLength{"d6", "support pin length", "LENGTH_SPIN"};
// X and Y alternate, so pin n has its X on d(6 + 2n) and its Y on the next symbol: pin 3 is d12
// and d13. The entries of pin n stand at indexes 2n - 2 and 2n - 1, so code that walks the array
// depends on this order.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d8", "guide pin 1 X", "GPX1"},  {"d9", "guide pin 1 Y", "GPY1"},
                                                 {"d10", "guide pin 2 X", "GPX2"}, {"d11", "guide pin 2 Y", "GPY2"},
                                                 {"d12", "guide pin 3 X", "GPX3"}, {"d13", "guide pin 3 Y", "GPY3"},
                                                 {"d14", "guide pin 4 X", "GPX4"}, {"d15", "guide pin 4 Y", "GPY4"}};
// The pairs go on from the guide pins without a gap, with the X of pin n on d(14 + 2n): pin 4 is
// d22 and d23.
inline constexpr TemplateSymbol kSupportPinXY[] = {
    {"d16", "support pin 1 X", "SPINX1"}, {"d17", "support pin 1 Y", "SPINY1"}, {"d18", "support pin 2 X", "SPINX2"},
    {"d19", "support pin 2 Y", "SPINY2"}, {"d20", "support pin 3 X", "SPINX3"}, {"d21", "support pin 3 Y", "SPINY3"},
    {"d22", "support pin 4 X", "SPINX4"}, {"d23", "support pin 4 Y", "SPINY4"}};
// Screw n has its X on d(22 + 2n), up to d62 for screw 20. The signs follow no single odd and even
// rule: screws 2 and 3 are negated and 1 and 4 are not, while from screw 5 on the even ones are
// negated. The record's Y is subtracted from the half length, so a length of 400 and CVSCREWY1 of
// 30 give 170. These 20 pairs are the positions a quantity is held to; with that table size
// HeldQuantity turns 24 into 20.
inline constexpr TemplateSymbol kCavityScrewXY[] = {{"d24", "cavity screw 1 X", "CVSCREWX1"},
                                                    {"d25", "cavity screw 1 Y", "L / 2 - CVSCREWY1"},
                                                    {"d26", "cavity screw 2 X", "CVSCREWX2, negated"},
                                                    {"d27", "cavity screw 2 Y", "L / 2 - CVSCREWY2"},
                                                    {"d28", "cavity screw 3 X", "CVSCREWX3, negated"},
                                                    {"d29", "cavity screw 3 Y", "L / 2 - CVSCREWY3"},
                                                    {"d30", "cavity screw 4 X", "CVSCREWX4"},
                                                    {"d31", "cavity screw 4 Y", "L / 2 - CVSCREWY4"},
                                                    {"d32", "cavity screw 5 X", "CVSCREWX5"},
                                                    {"d33", "cavity screw 5 Y", "L / 2 - CVSCREWY5"},
                                                    {"d34", "cavity screw 6 X", "CVSCREWX6, negated"},
                                                    {"d35", "cavity screw 6 Y", "L / 2 - CVSCREWY6"},
                                                    {"d36", "cavity screw 7 X", "CVSCREWX7"},
                                                    {"d37", "cavity screw 7 Y", "L / 2 - CVSCREWY7"},
                                                    {"d38", "cavity screw 8 X", "CVSCREWX8, negated"},
                                                    {"d39", "cavity screw 8 Y", "L / 2 - CVSCREWY8"},
                                                    {"d40", "cavity screw 9 X", "CVSCREWX9"},
                                                    {"d41", "cavity screw 9 Y", "L / 2 - CVSCREWY9"},
                                                    {"d42", "cavity screw 10 X", "CVSCREWX10, negated"},
                                                    {"d43", "cavity screw 10 Y", "L / 2 - CVSCREWY10"},
                                                    {"d44", "cavity screw 11 X", "CVSCREWX11"},
                                                    {"d45", "cavity screw 11 Y", "L / 2 - CVSCREWY11"},
                                                    {"d46", "cavity screw 12 X", "CVSCREWX12, negated"},
                                                    {"d47", "cavity screw 12 Y", "L / 2 - CVSCREWY12"},
                                                    {"d48", "cavity screw 13 X", "CVSCREWX13"},
                                                    {"d49", "cavity screw 13 Y", "L / 2 - CVSCREWY13"},
                                                    {"d50", "cavity screw 14 X", "CVSCREWX14, negated"},
                                                    {"d51", "cavity screw 14 Y", "L / 2 - CVSCREWY14"},
                                                    {"d52", "cavity screw 15 X", "CVSCREWX15"},
                                                    {"d53", "cavity screw 15 Y", "L / 2 - CVSCREWY15"},
                                                    {"d54", "cavity screw 16 X", "CVSCREWX16, negated"},
                                                    {"d55", "cavity screw 16 Y", "L / 2 - CVSCREWY16"},
                                                    {"d56", "cavity screw 17 X", "CVSCREWX17"},
                                                    {"d57", "cavity screw 17 Y", "L / 2 - CVSCREWY17"},
                                                    {"d58", "cavity screw 18 X", "CVSCREWX18, negated"},
                                                    {"d59", "cavity screw 18 Y", "L / 2 - CVSCREWY18"},
                                                    {"d60", "cavity screw 19 X", "CVSCREWX19"},
                                                    {"d61", "cavity screw 19 Y", "L / 2 - CVSCREWY19"},
                                                    {"d62", "cavity screw 20 X", "CVSCREWX20, negated"},
                                                    {"d63", "cavity screw 20 Y", "L / 2 - CVSCREWY20"}};
// Bolt n of this group has its X on d(62 + 2n), so bolt 4 is d70 and d71. The record's values are
// described as written unchanged, with no negation and no offset from the half length.
inline constexpr TemplateSymbol kShoulderBoltAXY[] = {
    {"d64", "shoulder bolt A 1 X", "SHDBOLTAX1"}, {"d65", "shoulder bolt A 1 Y", "SHDBOLTAY1"},
    {"d66", "shoulder bolt A 2 X", "SHDBOLTAX2"}, {"d67", "shoulder bolt A 2 Y", "SHDBOLTAY2"},
    {"d68", "shoulder bolt A 3 X", "SHDBOLTAX3"}, {"d69", "shoulder bolt A 3 Y", "SHDBOLTAY3"},
    {"d70", "shoulder bolt A 4 X", "SHDBOLTAX4"}, {"d71", "shoulder bolt A 4 Y", "SHDBOLTAY4"}};
// These lie exactly eight symbols above the A bolts with the same number: A 2 is d66 and d67, B 2
// is d74 and d75. Mixing up the groups would still name valid symbols, but it would move the wrong
// axes.
inline constexpr TemplateSymbol kShoulderBoltBXY[] = {
    {"d72", "shoulder bolt B 1 X", "SHDBOLTBX1"}, {"d73", "shoulder bolt B 1 Y", "SHDBOLTBY1"},
    {"d74", "shoulder bolt B 2 X", "SHDBOLTBX2"}, {"d75", "shoulder bolt B 2 Y", "SHDBOLTBY2"},
    {"d76", "shoulder bolt B 3 X", "SHDBOLTBX3"}, {"d77", "shoulder bolt B 3 Y", "SHDBOLTBY3"},
    {"d78", "shoulder bolt B 4 X", "SHDBOLTBX4"}, {"d79", "shoulder bolt B 4 Y", "SHDBOLTBY4"}};
// The X of pin n is on d(78 + 2n). The fields are the HRGP ones, separate from the GPX and GPY
// fields of the ordinary guide pins above.
inline constexpr TemplateSymbol kHotRunnerGuidePinXY[] = {
    {"d80", "hot-runner guide pin 1 X", "HRGPX1"}, {"d81", "hot-runner guide pin 1 Y", "HRGPY1"},
    {"d82", "hot-runner guide pin 2 X", "HRGPX2"}, {"d83", "hot-runner guide pin 2 Y", "HRGPY2"},
    {"d84", "hot-runner guide pin 3 X", "HRGPX3"}, {"d85", "hot-runner guide pin 3 Y", "HRGPY3"},
    {"d86", "hot-runner guide pin 4 X", "HRGPX4"}, {"d87", "hot-runner guide pin 4 Y", "HRGPY4"}};
// The list has to name every constant above for the table in kTables to cover the template. It
// holds 87 symbols: seven single ones, d0 to d6, and 80 positions, d8 to d87. A new constant is
// not picked up until it is added here.
inline constexpr auto kAll =
    AllSymbols(kSupportPinPlane, kCushionPlane, kClampPlane, kTopPlane, kGuideBushPlane, kHalfLength, kSupportPinLength,
               kGuidePinXY, kSupportPinXY, kCavityScrewXY, kShoulderBoltAXY, kShoulderBoltBXY, kHotRunnerGuidePinXY);
}  // namespace cavity_components

// The core side's component assembly.
namespace core_components {
// Symbols are numbered per template, so the same number means something else here: d0 is the
// stripper plate plane, while in cavity_comp it is the support pin plane. Several constants have
// the same name in both namespaces and need their qualifier.
inline constexpr char kFile[] = "mold_model\\common\\core_comp.asm";
// A stripper plate of 25 with a CLEARANCE of 1 gives 26. The clearance also has a symbol of its
// own, d8, so a changed clearance affects both.
inline constexpr TemplateSymbol kStripperPlane{"d0", "stripper plate plane", "THICKNESS_STR + CLEARANCE"};
// First term of a running sum that d2, d3 and d6 continue, each adding the next plates. A B plate
// of 70 and an opening of 1 give 71, and an error here shifts all the heights built on it.
inline constexpr TemplateSymbol kBPlateFoot{"d1", "B plate foot", "THICKNESS_B + the opening"};
// From a B plate foot of 71, a support plate of 40 without an added core plate gives 111. Both the
// space block foot and the two ejector plate heights start from this value.
inline constexpr TemplateSymbol kSupportPlateFoot{"d2", "support plate foot",
                                                  "the B plate foot + the support and added core plates"};
// With the support plate foot at 111 and space blocks of 100 this is 211, the height from which
// the bottom clamp plate foot goes on.
inline constexpr TemplateSymbol kSpaceBlockFoot{"d3", "space block foot", "the support plate foot + the space blocks"};
// This is the ejector plate foot below less THICKNESS_EP. With a support plate foot of 111, space
// blocks of 100, stop pins of 5 and an ejector plate of 25 it is 181. The top has the smaller
// number because these distances grow from the B plate towards the bottom plate.
inline constexpr TemplateSymbol kEjectorPlateTop{
    "d4", "ejector plate top", "the support plate foot + THICKNESS_SB - the stop pins - THICKNESS_EP"};
// It is worked back from the lower end of the space blocks, leaving room for the stop pins: 111 +
// 100 - 5 = 206. Thicker stop pins therefore raise both ejector plate planes by the same amount.
inline constexpr TemplateSymbol kEjectorPlateFoot{"d5", "ejector plate foot",
                                                  "the support plate foot + THICKNESS_SB - the stop pins"};
// End of the running sum: a space block foot of 211 and a bottom plate of 30 give 241.
inline constexpr TemplateSymbol kBottomFoot{"d6", "bottom clamp plate foot", "the space block foot + THICKNESS_BP"};
// CORE_ADDPLT1_THICK counts only when that plate is there: a support plate of 40 gives 40, or 60
// with an added plate of 20. Both conditions, an opening support plate and the core side, have to
// hold, otherwise the value is 0.
inline constexpr TemplateSymbol kOpenSupportPlate{
    "d7", "open support plate",
    "THICKNESS_SP (+ CORE_ADDPLT1_THICK) with an opening support plate on the core side, else 0"};
// The bare clearance, apart from the stripper plate plane that already includes it.
inline constexpr TemplateSymbol kClearance{"d8", "clearance", "CLEARANCE"};
// Counterpart of the cavity assembly's d4, with the B plate and the pins on the other side: a B
// plate of 70 and a bush of 50 give 20. A shoulder bush, or pins on the core side, give 0.
inline constexpr TemplateSymbol kGuideBushPlane{
    "d9", "guide bush plane", "THICKNESS_B - GBUSHLENGTH for straight bushes with cavity-side pins, else 0"};
// The value comes from the build's CoreLayoutAngle, not from a plate thickness like the heights
// above.
inline constexpr TemplateSymbol kLayoutAngle{"d10", "layout angle", "CoreLayoutAngle"};
// The core screws' and ejector plate screws' Y values are taken from this span, where the cavity
// screws use half of the dialog's length. The two sources are named separately and should not be
// swapped. No entry names d11.
inline constexpr TemplateSymbol kHalfLayoutSpan{"d12", "half layout span", "the build's half layout span"};
// The record fields are those of the cavity assembly's guide pins, so both halves put their axes
// at the same positions. The symbols lie five higher: pin 1 X is d13 here and d8 there. Symbols
// cannot be copied from one table to the other.
inline constexpr TemplateSymbol kGuidePinXY[] = {{"d13", "guide pin 1 X", "GPX1"}, {"d14", "guide pin 1 Y", "GPY1"},
                                                 {"d15", "guide pin 2 X", "GPX2"}, {"d16", "guide pin 2 Y", "GPY2"},
                                                 {"d17", "guide pin 3 X", "GPX3"}, {"d18", "guide pin 3 Y", "GPY3"},
                                                 {"d19", "guide pin 4 X", "GPX4"}, {"d20", "guide pin 4 Y", "GPY4"}};
// Same SPINX and SPINY fields as on the cavity side, again five symbols higher: pin 4 is d27 and
// d28 here, d22 and d23 there.
inline constexpr TemplateSymbol kSupportPinXY[] = {
    {"d21", "support pin 1 X", "SPINX1"}, {"d22", "support pin 1 Y", "SPINY1"}, {"d23", "support pin 2 X", "SPINX2"},
    {"d24", "support pin 2 Y", "SPINY2"}, {"d25", "support pin 3 X", "SPINX3"}, {"d26", "support pin 3 Y", "SPINY3"},
    {"d27", "support pin 4 X", "SPINX4"}, {"d28", "support pin 4 Y", "SPINY4"}};
// Six pins share one numbering, with the X of pin n on d(27 + 2n), although they are made from two
// part models. Pin 5, the first of the second model, therefore goes on at d37 instead of starting
// afresh.
inline constexpr TemplateSymbol kReturnPinXY[] = {
    {"d29", "return pin 1 X", "RPX1"}, {"d30", "return pin 1 Y", "RPY1"}, {"d31", "return pin 2 X", "RPX2"},
    {"d32", "return pin 2 Y", "RPY2"}, {"d33", "return pin 3 X", "RPX3"}, {"d34", "return pin 3 Y", "RPY3"},
    {"d35", "return pin 4 X", "RPX4"}, {"d36", "return pin 4 Y", "RPY4"}, {"d37", "return pin 5 X", "RPX5"},
    {"d38", "return pin 5 Y", "RPY5"}, {"d39", "return pin 6 X", "RPX6"}, {"d40", "return pin 6 Y", "RPY6"}};
// The pairs are not in pin order: pin 3 holds d43 and d44, and pin 2 holds d45 and d46. Pins 1, 4,
// 5 and 6 do fit d(39 + 2n). A loop that derives the symbol from the pin number would exchange
// pins 2 and 3, and so would sorting this list without its symbols.
inline constexpr TemplateSymbol kEjectorGuidePinXY[] = {
    {"d41", "ejector guide pin 1 X", "EGPX1"}, {"d42", "ejector guide pin 1 Y", "EGPY1"},
    {"d43", "ejector guide pin 3 X", "EGPX3"}, {"d44", "ejector guide pin 3 Y", "EGPY3"},
    {"d45", "ejector guide pin 2 X", "EGPX2"}, {"d46", "ejector guide pin 2 Y", "EGPY2"},
    {"d47", "ejector guide pin 4 X", "EGPX4"}, {"d48", "ejector guide pin 4 Y", "EGPY4"},
    {"d49", "ejector guide pin 5 X", "EGPX5"}, {"d50", "ejector guide pin 5 Y", "EGPY5"},
    {"d51", "ejector guide pin 6 X", "EGPX6"}, {"d52", "ejector guide pin 6 Y", "EGPY6"}};
// Right and left screws alternate, four symbols for each pair, but the second pair is reversed: L2
// holds d57 and d58, R2 holds d59 and d60. For the other pairs R n has its X on d(49 + 4n) and L n
// on d(51 + 4n), so R3 is d61 and L10 is d91. The X values carry no negation note, and each Y is
// the half layout span less the record's value: 180 and 30 give 150.
inline constexpr TemplateSymbol kCoreScrewXY[] = {
    {"d53", "core screw R1 X", "CRSCREWRX1"},   {"d54", "core screw R1 Y", "the half layout span - CRSCREWRY1"},
    {"d55", "core screw L1 X", "CRSCREWLX1"},   {"d56", "core screw L1 Y", "the half layout span - CRSCREWLY1"},
    {"d57", "core screw L2 X", "CRSCREWLX2"},   {"d58", "core screw L2 Y", "the half layout span - CRSCREWLY2"},
    {"d59", "core screw R2 X", "CRSCREWRX2"},   {"d60", "core screw R2 Y", "the half layout span - CRSCREWRY2"},
    {"d61", "core screw R3 X", "CRSCREWRX3"},   {"d62", "core screw R3 Y", "the half layout span - CRSCREWRY3"},
    {"d63", "core screw L3 X", "CRSCREWLX3"},   {"d64", "core screw L3 Y", "the half layout span - CRSCREWLY3"},
    {"d65", "core screw R4 X", "CRSCREWRX4"},   {"d66", "core screw R4 Y", "the half layout span - CRSCREWRY4"},
    {"d67", "core screw L4 X", "CRSCREWLX4"},   {"d68", "core screw L4 Y", "the half layout span - CRSCREWLY4"},
    {"d69", "core screw R5 X", "CRSCREWRX5"},   {"d70", "core screw R5 Y", "the half layout span - CRSCREWRY5"},
    {"d71", "core screw L5 X", "CRSCREWLX5"},   {"d72", "core screw L5 Y", "the half layout span - CRSCREWLY5"},
    {"d73", "core screw R6 X", "CRSCREWRX6"},   {"d74", "core screw R6 Y", "the half layout span - CRSCREWRY6"},
    {"d75", "core screw L6 X", "CRSCREWLX6"},   {"d76", "core screw L6 Y", "the half layout span - CRSCREWLY6"},
    {"d77", "core screw R7 X", "CRSCREWRX7"},   {"d78", "core screw R7 Y", "the half layout span - CRSCREWRY7"},
    {"d79", "core screw L7 X", "CRSCREWLX7"},   {"d80", "core screw L7 Y", "the half layout span - CRSCREWLY7"},
    {"d81", "core screw R8 X", "CRSCREWRX8"},   {"d82", "core screw R8 Y", "the half layout span - CRSCREWRY8"},
    {"d83", "core screw L8 X", "CRSCREWLX8"},   {"d84", "core screw L8 Y", "the half layout span - CRSCREWLY8"},
    {"d85", "core screw R9 X", "CRSCREWRX9"},   {"d86", "core screw R9 Y", "the half layout span - CRSCREWRY9"},
    {"d87", "core screw L9 X", "CRSCREWLX9"},   {"d88", "core screw L9 Y", "the half layout span - CRSCREWLY9"},
    {"d89", "core screw R10 X", "CRSCREWRX10"}, {"d90", "core screw R10 Y", "the half layout span - CRSCREWRY10"},
    {"d91", "core screw L10 X", "CRSCREWLX10"}, {"d92", "core screw L10 Y", "the half layout span - CRSCREWLY10"}};
// Screw n has its X on d(91 + 2n), so screw 20 is d131 and d132. The signs are those of the cavity
// screws: 2 and 3 negated, 1 and 4 not, then the even numbers negated from 6 on. Here Y starts
// from the half layout span, not from the half length: a span of 180 and EPSCREWY1 of 25 give 155.
inline constexpr TemplateSymbol kEjectorPlateScrewXY[] = {
    {"d93", "ejector plate screw 1 X", "EPSCREWX1"},
    {"d94", "ejector plate screw 1 Y", "the half layout span - EPSCREWY1"},
    {"d95", "ejector plate screw 2 X", "EPSCREWX2, negated"},
    {"d96", "ejector plate screw 2 Y", "the half layout span - EPSCREWY2"},
    {"d97", "ejector plate screw 3 X", "EPSCREWX3, negated"},
    {"d98", "ejector plate screw 3 Y", "the half layout span - EPSCREWY3"},
    {"d99", "ejector plate screw 4 X", "EPSCREWX4"},
    {"d100", "ejector plate screw 4 Y", "the half layout span - EPSCREWY4"},
    {"d101", "ejector plate screw 5 X", "EPSCREWX5"},
    {"d102", "ejector plate screw 5 Y", "the half layout span - EPSCREWY5"},
    {"d103", "ejector plate screw 6 X", "EPSCREWX6, negated"},
    {"d104", "ejector plate screw 6 Y", "the half layout span - EPSCREWY6"},
    {"d105", "ejector plate screw 7 X", "EPSCREWX7"},
    {"d106", "ejector plate screw 7 Y", "the half layout span - EPSCREWY7"},
    {"d107", "ejector plate screw 8 X", "EPSCREWX8, negated"},
    {"d108", "ejector plate screw 8 Y", "the half layout span - EPSCREWY8"},
    {"d109", "ejector plate screw 9 X", "EPSCREWX9"},
    {"d110", "ejector plate screw 9 Y", "the half layout span - EPSCREWY9"},
    {"d111", "ejector plate screw 10 X", "EPSCREWX10, negated"},
    {"d112", "ejector plate screw 10 Y", "the half layout span - EPSCREWY10"},
    {"d113", "ejector plate screw 11 X", "EPSCREWX11"},
    {"d114", "ejector plate screw 11 Y", "the half layout span - EPSCREWY11"},
    {"d115", "ejector plate screw 12 X", "EPSCREWX12, negated"},
    {"d116", "ejector plate screw 12 Y", "the half layout span - EPSCREWY12"},
    {"d117", "ejector plate screw 13 X", "EPSCREWX13"},
    {"d118", "ejector plate screw 13 Y", "the half layout span - EPSCREWY13"},
    {"d119", "ejector plate screw 14 X", "EPSCREWX14, negated"},
    {"d120", "ejector plate screw 14 Y", "the half layout span - EPSCREWY14"},
    {"d121", "ejector plate screw 15 X", "EPSCREWX15"},
    {"d122", "ejector plate screw 15 Y", "the half layout span - EPSCREWY15"},
    {"d123", "ejector plate screw 16 X", "EPSCREWX16, negated"},
    {"d124", "ejector plate screw 16 Y", "the half layout span - EPSCREWY16"},
    {"d125", "ejector plate screw 17 X", "EPSCREWX17"},
    {"d126", "ejector plate screw 17 Y", "the half layout span - EPSCREWY17"},
    {"d127", "ejector plate screw 18 X", "EPSCREWX18, negated"},
    {"d128", "ejector plate screw 18 Y", "the half layout span - EPSCREWY18"},
    {"d129", "ejector plate screw 19 X", "EPSCREWX19"},
    {"d130", "ejector plate screw 19 Y", "the half layout span - EPSCREWY19"},
    {"d131", "ejector plate screw 20 X", "EPSCREWX20, negated"},
    {"d132", "ejector plate screw 20 Y", "the half layout span - EPSCREWY20"}};
// The notes in brackets give the sign rule for the whole group and are repeated on each entry.
// With 150 and 200 in the record for all four, the screws land at (150, 200), (-150, 200), (-150,
// -200) and (150, -200), one in each quadrant. Unlike the two screw groups above, Y is not
// subtracted from a span.
inline constexpr TemplateSymbol kSpaceBlockScrewXY[] = {
    {"d133", "space block screw 1 X", "SBSCREWX1 (2 and 3 negated)"},
    {"d134", "space block screw 1 Y", "SBSCREWY1 (3 and 4 negated)"},
    {"d135", "space block screw 2 X", "SBSCREWX2 (2 and 3 negated)"},
    {"d136", "space block screw 2 Y", "SBSCREWY2 (3 and 4 negated)"},
    {"d137", "space block screw 3 X", "SBSCREWX3 (2 and 3 negated)"},
    {"d138", "space block screw 3 Y", "SBSCREWY3 (3 and 4 negated)"},
    {"d139", "space block screw 4 X", "SBSCREWX4 (2 and 3 negated)"},
    {"d140", "space block screw 4 Y", "SBSCREWY4 (3 and 4 negated)"}};
// This covers 140 symbols: d0 to d10 and d12 as single values, then d13 to d140 as positions. As
// on the cavity side, a constant declared above but left out here would not reach kTables.
inline constexpr auto kAll =
    AllSymbols(kStripperPlane, kBPlateFoot, kSupportPlateFoot, kSpaceBlockFoot, kEjectorPlateTop, kEjectorPlateFoot,
               kBottomFoot, kOpenSupportPlate, kClearance, kGuideBushPlane, kLayoutAngle, kHalfLayoutSpan, kGuidePinXY,
               kSupportPinXY, kReturnPinXY, kEjectorGuidePinXY, kCoreScrewXY, kEjectorPlateScrewXY, kSpaceBlockScrewXY);
}  // namespace core_components

// The guide pins and bushes (guide_bush01, guide_bush02, guide_pin01, guide_pin02): one scheme
// whose values switch with the guide pins' side; lines of the guide pin catalogue.
namespace guide {
// Only the first of the four templates is named here; kTables spells out the paths of the other
// three and gives them this same kAll. A symbol changed below therefore changes for all four, and
// the templates have to agree on it.
inline constexpr char kFile[] = "moldbase\\spare_model\\guide_bush01.prt";
// A code and not a size: the 0.1 marks the supplier. It goes together with the other
// supplier-dependent values below, such as the pin length.
inline constexpr TemplateSymbol kHascoCode{"d1", "HASCO code", "0.1 for HASCO"};
// With GPINLENGTH 150 and GPIN_S2 60, a HASCO pin gets 150 and any other 90. Leaving out the
// supplier test would make the other pins too long by GPIN_S2.
inline constexpr TemplateSymbol kLength{"d14", "pin length", "GPINLENGTH (- GPIN_S2 but for HASCO)"};
inline constexpr TemplateSymbol kLine10{"d28", "line 10 size", "line 10"};
// With DIA_GPIN 30 and a step of 2, model 02 of HASCO gets 32 and the rest 30. The fourth support
// plate and stripper plate bushings grow their bores by the same step, so the three have to change
// together.
inline constexpr TemplateSymbol kDiameter{"d13", "diameter", "DIA_GPIN, model 02 of HASCO grown by the step"};
inline constexpr TemplateSymbol kLine5{"d15", "line 5 size", "line 5"};
inline constexpr TemplateSymbol kLine4{"d16", "line 4 size", "line 4"};
inline constexpr TemplateSymbol kRole{"d0", "role", "0 sized as a pin, 0.1 as a bush"};
// Three things decide this value, so it cannot be derived from the role alone: the role, the side
// of the guide pins and the supplier.
inline constexpr TemplateSymbol kOuterDiameter{"d6", "outer diameter",
                                               "DIA_GPIN or the bush's outer diameter, by role, side and supplier"};
// The 5 is a fixed number for a pin, whatever its size; only a bush takes a value that follows the
// diameter.
inline constexpr TemplateSymbol kStep{"d7", "step", "5 as a pin, else the diameter"};
// For a pin that is not from HASCO, this and kLength add up to the full pin: GPINLENGTH 150 with
// GPIN_S2 60 gives 90 there and 60 here.
inline constexpr TemplateSymbol kMountLength{"d8", "mount length", "GPIN_S2 as a pin, else GBUSHLENGTH"};
// Pin and bush data stand in the same catalogue record on different lines, so the role picks the
// line: 2 or 7 here, 3 or 9 for the head diameter.
inline constexpr TemplateSymbol kHeadThickness{"d10", "head thickness", "line 2 as a pin, else line 7"};
inline constexpr TemplateSymbol kHeadDiameter{"d11", "head diameter", "line 3 as a pin, else line 9"};
inline constexpr TemplateSymbol kLine6Or11{"d19", "line 6 or 11 size", "line 6 as a pin, else line 11"};
// A bore of 0 stands for the solid pin. As a bush the part takes the nominal DIA_GPIN, without any
// running clearance in this value.
inline constexpr TemplateSymbol kBore{"d20", "bore", "0 as a pin, else DIA_GPIN"};
// The choice of a straight bush also decides the guide bush planes of the component assemblies,
// which stay at 0 for other bushes.
inline constexpr TemplateSymbol kStraight{"d2", "straight", "0.1 for a straight bush"};
// Fifteen symbols in the order of declaration, which is not the order of their numbers. kTables
// uses this list for four templates.
inline constexpr auto kAll =
    AllSymbols(kHascoCode, kLength, kLine10, kDiameter, kLine5, kLine4, kRole, kOuterDiameter, kStep, kMountLength,
               kHeadThickness, kHeadDiameter, kLine6Or11, kBore, kStraight);
}  // namespace guide

// The support pin.
namespace support_pin {
inline constexpr char kFile[] = "moldbase\\spare_model\\support_pin.prt";
// A code passed on from the build, not a length; the part receives the gate type through this
// dimension.
inline constexpr TemplateSymbol kGateType{"d0", "gate type code", "the build's gate-type code"};
// The thickness is scaled down to a code: a top clamp plate of 30 gives 0.3, and a thickness of 0
// gives 0.
inline constexpr TemplateSymbol kClampCode{"d1", "clamp code", "THICKNESS_TP / 100"};
// The same DIA_SUPPORTPIN is the bore of both support pin bushings, and of the support plate's
// bushings when they stand on the support pin axes. Changing the field resizes pin and bores
// together.
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "DIA_SUPPORTPIN"};
// Same field as the cavity assembly's d6, which has to receive the same value.
inline constexpr TemplateSymbol kLength{"d4", "length", "LENGTH_SPIN"};
inline constexpr TemplateSymbol kLine2{"d5", "line 2 size", "the support pins' line 2"};
inline constexpr TemplateSymbol kLine3{"d6", "line 3 size", "the support pins' line 3"};
inline constexpr TemplateSymbol kLine4{"d7", "line 4 size", "the support pins' line 4"};
inline constexpr TemplateSymbol kLine12{"d9", "line 12 size", "the support pins' line 12"};
inline constexpr TemplateSymbol kLine14{"d10", "line 14 size", "the support pins' line 14"};
inline constexpr TemplateSymbol kLine13{"d12", "line 13 size", "the support pins' line 13"};
inline constexpr TemplateSymbol kLine11{"d13", "line 11 size", "the support pins' line 11"};
// Eleven symbols. The numbers d2, d8 and d11 lie in between but are named by no entry, so the list
// is not a continuous range.
inline constexpr auto kAll =
    AllSymbols(kGateType, kClampCode, kDiameter, kLength, kLine2, kLine3, kLine4, kLine12, kLine14, kLine13, kLine11);
}  // namespace support_pin

// The support pin's collar.
namespace support_pin_collar {
inline constexpr char kFile[] = "moldbase\\spare_model\\sp_collar.prt";
inline constexpr TemplateSymbol kLine11{"d1", "line 11 size", "the support pins' line 11"};
inline constexpr TemplateSymbol kLine17{"d2", "line 17 size", "the support pins' line 17"};
inline constexpr TemplateSymbol kLine12{"d3", "line 12 size", "the support pins' line 12"};
inline constexpr TemplateSymbol kLine15{"d4", "line 15 size", "the support pins' line 15"};
inline constexpr TemplateSymbol kThickness{"d5", "thickness", "the support pins' line 16"};
inline constexpr auto kAll = AllSymbols(kLine11, kLine17, kLine12, kLine15, kThickness);
}  // namespace support_pin_collar

// The support pin's bushing.
namespace support_pin_bushing {
inline constexpr char kFile[] = "moldbase\\spare_model\\sp_bushing.prt";
// An angle and not a length: the simplified pin-point gate turns the bushing by half a revolution,
// and the other gates leave it at 0.
inline constexpr TemplateSymbol kTurn{"d1", "turn", "180 for the simplified pin-point gate, else 0"};
inline constexpr TemplateSymbol kBore{"d2", "bore", "DIA_SUPPORTPIN"};
// SPINBUSH_LENGTH belongs to this bushing. The support plate's bushings use a different field,
// SPINBUSH_LENGTH1, which is easily mistaken for it.
inline constexpr TemplateSymbol kLength{"d3", "length", "SPINBUSH_LENGTH"};
inline constexpr TemplateSymbol kWall{"d4", "wall", "the support pins' line 6"};
inline constexpr TemplateSymbol kHeadThickness{"d5", "head thickness", "the support pins' line 5"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "the support pins' line 7"};
inline constexpr auto kAll = AllSymbols(kTurn, kBore, kLength, kWall, kHeadThickness, kHeadDiameter);
}  // namespace support_pin_bushing

// The support pin's bushing in the runner stripper plate.
namespace support_pin_stripper_bushing {
inline constexpr char kFile[] = "moldbase\\spare_model\\sp_str_bushing.prt";
inline constexpr TemplateSymbol kBore{"d1", "bore", "DIA_SUPPORTPIN"};
// Rounded down and never up, so the bushing does not stand out of the plate: a plate of 38 gives
// 35, and one of 35 stays 35. A plate thinner than 5 would give 0.
inline constexpr TemplateSymbol kLength{"d2", "length", "THICKNESS_RSP down to a multiple of 5"};
// Here the wall is d3 and the bore d1, while in sp_bushing they are d4 and d2, although the values
// have the same sources.
inline constexpr TemplateSymbol kWall{"d3", "wall", "the support pins' line 6"};
inline constexpr TemplateSymbol kLine8{"d4", "line 8 size", "the support pins' line 8"};
inline constexpr auto kAll = AllSymbols(kBore, kLength, kWall, kLine8);
}  // namespace support_pin_stripper_bushing

// Puller bolt A.
namespace puller_bolt_a {
inline constexpr char kFile[] = "moldbase\\spare_model\\pullerbolt_a.prt";
// The same choice switches four sizes of puller bolt B: head diameter, thread length, collar and
// collar length. Both bolts have to be sized for the same arrangement.
inline constexpr TemplateSymbol kCoaxial{"d0", "coaxial", "0.1 for coaxial shoulder bolts"};
inline constexpr TemplateSymbol kDiameter{"d2", "diameter", "DIA_SHDBOLT"};
// Bolt A takes its record length unchanged, whereas bolt B adds an extension to its own.
inline constexpr TemplateSymbol kShoulderLength{"d3", "shoulder length", "LENGTH_SHDBOLTA"};
inline constexpr TemplateSymbol kLine3{"d4", "line 3 size", "the shoulder bolts' line 3"};
inline constexpr TemplateSymbol kHeadHeight{"d5", "head height", "the shoulder bolts' line 2"};
inline constexpr TemplateSymbol kLine15{"d7", "line 15 size", "the shoulder bolts' line 15"};
inline constexpr TemplateSymbol kLine17{"d8", "line 17 size", "the shoulder bolts' line 17"};
inline constexpr TemplateSymbol kLine16{"d11", "line 16 size", "the shoulder bolts' line 16"};
inline constexpr TemplateSymbol kLine7{"d13", "line 7 size", "the shoulder bolts' line 7"};
inline constexpr TemplateSymbol kLine9Plus3{"d14", "line 9 size + 3", "the shoulder bolts' line 9 + 3"};
inline constexpr TemplateSymbol kLine9{"d16", "line 9 size", "the shoulder bolts' line 9"};
inline constexpr TemplateSymbol kLine6{"d17", "line 6 size", "the shoulder bolts' line 6"};
inline constexpr TemplateSymbol kThreadLength{"d26", "thread length", "the shoulder bolts' line 5"};
// Thirteen symbols up to d26, with gaps in the numbering, so the highest number says nothing about
// their count.
inline constexpr auto kAll = AllSymbols(kCoaxial, kDiameter, kShoulderLength, kLine3, kHeadHeight, kLine15, kLine17,
                                        kLine16, kLine7, kLine9Plus3, kLine9, kLine6, kThreadLength);
}  // namespace puller_bolt_a

// Puller bolt B.
namespace puller_bolt_b {
inline constexpr char kFile[] = "moldbase\\spare_model\\pullerbolt_b.prt";
inline constexpr TemplateSymbol kHeadDiameter{"d3", "head diameter", "the shoulder bolts' line 6 (coaxial) or 15"};
inline constexpr TemplateSymbol kThreadLength{"d4", "thread length",
                                              "THICKNESS_RSP + line 8 (coaxial), else line 17 - the extension"};
inline constexpr TemplateSymbol kCollar{"d10", "collar", "the shoulder bolts' line 7 (coaxial) or 16"};
inline constexpr TemplateSymbol kCollarLength{"d9", "collar length", "2.5 x line 6 (coaxial), else line 17"};
inline constexpr TemplateSymbol kDiameter{"d1", "diameter", "the shoulder bolts' line 10"};
inline constexpr TemplateSymbol kShoulderLength{"d2", "shoulder length", "LENGTH_SHDBOLTB + the extension"};
inline constexpr TemplateSymbol kLine12{"d7", "line 12 size", "the shoulder bolts' line 12"};
inline constexpr TemplateSymbol kHeadHeight{"d8", "head height", "the shoulder bolts' line 11"};
inline constexpr TemplateSymbol kLine14{"d17", "line 14 size", "the shoulder bolts' line 14"};
inline constexpr auto kAll = AllSymbols(kHeadDiameter, kThreadLength, kCollar, kCollarLength, kDiameter,
                                        kShoulderLength, kLine12, kHeadHeight, kLine14);
}  // namespace puller_bolt_b

// The centre sleeve of the cavity side (center_sleeve2): DIA_CENTERSLEEVE2's lines.
namespace cavity_centre_sleeve {
// The core side's sleeve has the same five symbols with the same meaning, but its diameter and
// length come from the fields ending in 1. The two tables are kept apart because their sources
// differ.
inline constexpr char kFile[] = "moldbase\\spare_model\\center_sleeve2.prt";
inline constexpr TemplateSymbol kDiameter{"d1", "diameter", "DIA_CENTERSLEEVE2"};
inline constexpr TemplateSymbol kLength{"d2", "length", "LENGTH_CENTERSLEEVE2"};
inline constexpr TemplateSymbol kLine2{"d3", "line 2 size", "the centre sleeves' line 2"};
inline constexpr TemplateSymbol kLine4{"d4", "line 4 size", "the centre sleeves' line 4"};
inline constexpr TemplateSymbol kLine3{"d7", "line 3 size", "the centre sleeves' line 3"};
inline constexpr auto kAll = AllSymbols(kDiameter, kLength, kLine2, kLine4, kLine3);
}  // namespace cavity_centre_sleeve

// The hot-runner guide pin.
namespace hot_runner_guide_pin {
inline constexpr char kFile[] = "moldbase\\spare_model\\guide_pin_hr.prt";
inline constexpr TemplateSymbol kHascoCode{"d0", "HASCO code", "0.1 for HASCO"};
inline constexpr TemplateSymbol kOuterDiameter{"d2", "outer diameter", "DIA_HRGPIN (HASCO: + 2 x line 8)"};
// The supplier rule is written the other way round from the ordinary guide pins: here HASCO adds
// the S2 length, there the others subtract it. With 100 and an S2 of 20, HASCO gets 120 and the
// others 100.
inline constexpr TemplateSymbol kLength{"d8", "length", "HRGPINLENGTH (+ HRGPIN_S2 for HASCO)"};
// HRGPIN_S2 is written here for every supplier, and for HASCO it is also part of the length above.
inline constexpr TemplateSymbol kStep{"d3", "step", "HRGPIN_S2"};
inline constexpr TemplateSymbol kHeadDiameter{"d4", "head diameter", "the hot-runner guide pins' line 3"};
inline constexpr TemplateSymbol kHeadThickness{"d5", "head thickness", "the hot-runner guide pins' line 2"};
inline constexpr TemplateSymbol kDiameter{"d7", "diameter", "DIA_HRGPIN"};
inline constexpr TemplateSymbol kLine6{"d9", "line 6 size", "the hot-runner guide pins' line 6"};
inline constexpr TemplateSymbol kLine4{"d11", "line 4 size", "the hot-runner guide pins' line 4"};
inline constexpr auto kAll =
    AllSymbols(kHascoCode, kOuterDiameter, kLength, kStep, kHeadDiameter, kHeadThickness, kDiameter, kLine6, kLine4);
}  // namespace hot_runner_guide_pin

// The hot-runner guide bush.
namespace hot_runner_guide_bush {
inline constexpr char kFile[] = "moldbase\\spare_model\\guide_bush_hr.prt";
// The same two values as the guide parts' kStraight but on d0 instead of d2, and described from
// the shoulder bush, which is the 0 case.
inline constexpr TemplateSymbol kStraight{"d0", "straight", "0 for a shoulder bush, else 0.1"};
inline constexpr TemplateSymbol kBore{"d2", "bore", "DIA_HRGPIN"};
// The HASCO guide pin's outer diameter counts this line twice, so pin and bush need the same
// catalogue record.
inline constexpr TemplateSymbol kWall{"d3", "wall", "the hot-runner guide pins' line 8"};
inline constexpr TemplateSymbol kLength{"d4", "length", "HRGBUSHLENGTH"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "the hot-runner guide pins' line 9"};
inline constexpr TemplateSymbol kHeadThickness{"d7", "head thickness", "the hot-runner guide pins' line 7"};
inline constexpr TemplateSymbol kLine10{"d8", "line 10 size", "the hot-runner guide pins' line 10"};
inline constexpr auto kAll = AllSymbols(kStraight, kBore, kWall, kLength, kHeadDiameter, kHeadThickness, kLine10);
}  // namespace hot_runner_guide_bush

// The return pins (return_pin1 for pins 1 to 4, return_pin2 for 5 and 6): their catalogue's
// lines.
namespace return_pin {
inline constexpr char kFile[] = "moldbase\\spare_model\\return_pin1.prt";
// DIA_RP2 is there because the second return pin model can have a diameter of its own. Both models
// use this one table, and the field has to match the model being sized.
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "DIA_RP or DIA_RP2"};
// SHORT_RP shortens the pin only when no stripper plate is there: plates adding up to 200 with
// SHORT_RP 0.5 give 199.5, and with a stripper plate the full sum is kept.
inline constexpr TemplateSymbol kLength{
    "d4", "length", "the plates from the ejector plate to the parting face (less SHORT_RP without a stripper plate)"};
inline constexpr TemplateSymbol kHeadThickness{"d5", "head thickness", "CLEARANCE_EP when over 1, else line 2"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "line 3"};
inline constexpr TemplateSymbol kLine6{"d8", "line 6 size", "line 6"};
inline constexpr TemplateSymbol kLine7{"d9", "line 7 size", "line 7"};
inline constexpr TemplateSymbol kLine5{"d11", "line 5 size", "line 5"};
inline constexpr TemplateSymbol kScrewDiameter{"d12", "screw diameter", "line 4"};
inline constexpr auto kAll =
    AllSymbols(kDiameter, kLength, kHeadThickness, kHeadDiameter, kLine6, kLine7, kLine5, kScrewDiameter);
}  // namespace return_pin

// The ejector guide pin: part of its sizes is written only when its diameter or supplier
// changed since the dialog opened.
namespace ejector_guide_pin {
inline constexpr char kFile[] = "moldbase\\spare_model\\egp.prt";
inline constexpr TemplateSymbol kHascoCode{"d0", "HASCO code", "0.1 for HASCO"};
inline constexpr TemplateSymbol kOuterDiameter{"d6", "outer diameter", "DIA_EGP (HASCO: + 2 x line 6)"};
// Same rule as the ordinary guide pins: an EGPLENGTH of 120 and an EGP_S2 of 20 give 100, and
// HASCO keeps 120.
inline constexpr TemplateSymbol kLength{"d10", "length", "EGPLENGTH (- EGP_S2 but for HASCO)"};
inline constexpr TemplateSymbol kStep{"d7", "step", "EGP_S2"};
inline constexpr TemplateSymbol kDiameter{"d9", "diameter", "DIA_EGP"};
inline constexpr TemplateSymbol kLine4{"d11", "line 4 size", "the ejector guide pins' line 4"};
inline constexpr TemplateSymbol kLine2{"d13", "line 2 size", "the ejector guide pins' line 2"};
inline constexpr TemplateSymbol kLine3{"d14", "line 3 size", "the ejector guide pins' line 3"};
// The last four lines run 13, 14, 12, 11 against rising symbols d16, d17, d19, d20, so the pairs
// have to be taken from this list and not counted.
inline constexpr TemplateSymbol kLine13{"d16", "line 13 size", "the ejector guide pins' line 13"};
inline constexpr TemplateSymbol kLine14{"d17", "line 14 size", "the ejector guide pins' line 14"};
inline constexpr TemplateSymbol kLine12{"d19", "line 12 size", "the ejector guide pins' line 12"};
inline constexpr TemplateSymbol kLine11{"d20", "line 11 size", "the ejector guide pins' line 11"};
inline constexpr auto kAll = AllSymbols(kHascoCode, kOuterDiameter, kLength, kStep, kDiameter, kLine4, kLine2, kLine3,
                                        kLine13, kLine14, kLine12, kLine11);
}  // namespace ejector_guide_pin

// The ejector guide bush.
namespace ejector_guide_bush {
inline constexpr char kFile[] = "moldbase\\spare_model\\egp_bush.prt";
inline constexpr TemplateSymbol kBore{"d1", "bore", "DIA_EGP"};
inline constexpr TemplateSymbol kWall{"d2", "wall", "the ejector guide pins' line 6"};
// The bush's length is split at its head into two independent lines, 9 above and 10 below; no
// entry holds the total.
inline constexpr TemplateSymbol kLengthAbove{"d3", "length above the head", "the ejector guide pins' line 9"};
inline constexpr TemplateSymbol kLengthBelow{"d4", "length below the head", "the ejector guide pins' line 10"};
inline constexpr TemplateSymbol kHeadThickness{"d5", "head thickness", "the ejector guide pins' line 5"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "the ejector guide pins' line 7"};
inline constexpr TemplateSymbol kLine8{"d7", "line 8 size", "the ejector guide pins' line 8"};
// It uses the same strict limit as the return pins' head thickness but another fallback: a
// CLEARANCE_EP of 5 gives 5, and 1 or less gives 0 instead of a catalogue line.
inline constexpr TemplateSymbol kStopClearance{"d8", "stop clearance", "CLEARANCE_EP when over 1, else 0"};
inline constexpr auto kAll =
    AllSymbols(kBore, kWall, kLengthAbove, kLengthBelow, kHeadThickness, kHeadDiameter, kLine8, kStopClearance);
}  // namespace ejector_guide_bush

// The support plate's bushings (sp_bushing1 for the first three, sp_bushing1_02 for the fourth):
// on the guide pin axes with an opening support plate, sized from the guide pins' lines, else on
// the support pin axes from the support pins'.
namespace support_plate_bushing {
inline constexpr char kFile[] = "moldbase\\spare_model\\sp_bushing1.prt";
// The choice between guide pin and support pin data has to be the same for all entries here except
// the length, and it has to match the axes the bushings stand on. Otherwise the bore would fit a
// different pin.
inline constexpr TemplateSymbol kBore{"d2", "bore",
                                      "DIA_GPIN (the fourth of HASCO grown by the step) or DIA_SUPPORTPIN"};
// The one size that does not depend on which pins the bushing guides.
inline constexpr TemplateSymbol kLength{"d3", "length", "SPINBUSH_LENGTH1"};
// Taking half the step off the wall keeps the outer diameter when the bore grows. A bore of 30
// with a wall of 5 measures 40 outside, and with a step of 2 the fourth has a bore of 32 and a
// wall of 4, again 40.
inline constexpr TemplateSymbol kWall{"d4", "wall",
                                      "line 8 of the guide pins (less half the step) or line 6 of the support pins"};
inline constexpr TemplateSymbol kHeadThickness{"d5", "head thickness",
                                               "line 7 of the guide pins or line 5 of the support pins"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter",
                                              "line 9 of the guide pins or line 7 of the support pins"};
inline constexpr TemplateSymbol kLine{"d7", "line 4 or 8 size",
                                      "line 4 of the guide pins or line 8 of the support pins"};
inline constexpr auto kAll = AllSymbols(kBore, kLength, kWall, kHeadThickness, kHeadDiameter, kLine);
}  // namespace support_plate_bushing

// The stripper plate's guide bushings (gp_str_bushing, gp_str_bushing02 for the fourth).
namespace stripper_plate_bushing {
inline constexpr char kFile[] = "moldbase\\spare_model\\gp_str_bushing.prt";
inline constexpr TemplateSymbol kBore{"d1", "bore", "DIA_GPIN (the fourth of HASCO grown by the step)"};
// Rounded like the runner stripper plate's bushing: a stripper plate of 28 gives 25 and one of 30
// stays 30, so the bushing is never longer than the plate.
inline constexpr TemplateSymbol kLength{"d2", "length", "THICKNESS_STR down to a multiple of 5"};
// The growth of the fourth bushing's bore is taken off the wall by halves, one on each side, so
// its outside stays as large as that of the other three.
inline constexpr TemplateSymbol kWall{"d3", "wall", "the guide pins' line 8 less half the growth"};
inline constexpr TemplateSymbol kLine10{"d4", "line 10 size", "the guide pins' line 10"};
inline constexpr auto kAll = AllSymbols(kBore, kLength, kWall, kLine10);
}  // namespace stripper_plate_bushing

// The centre sleeve of the core side (center_sleeve1): DIA_CENTERSLEEVE1's lines.
namespace centre_sleeve {
// Symbols d1, d2, d3, d4 and d7 match the cavity side's sleeve one for one; only the fields for
// diameter and length differ, so a change to the shared scheme belongs in both namespaces.
inline constexpr char kFile[] = "moldbase\\spare_model\\center_sleeve1.prt";
inline constexpr TemplateSymbol kDiameter{"d1", "diameter", "DIA_CENTERSLEEVE1"};
inline constexpr TemplateSymbol kLength{"d2", "length", "LENGTH_CENTERSLEEVE1"};
inline constexpr TemplateSymbol kLine2{"d3", "line 2 size", "the centre sleeves' line 2"};
inline constexpr TemplateSymbol kLine4{"d4", "line 4 size", "the centre sleeves' line 4"};
inline constexpr TemplateSymbol kLine3{"d7", "line 3 size", "the centre sleeves' line 3"};
inline constexpr auto kAll = AllSymbols(kDiameter, kLength, kLine2, kLine4, kLine3);
}  // namespace centre_sleeve

// Every standard part template with its table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(cavity_components::kFile, cavity_components::kAll),
    TemplateTable(core_components::kFile, core_components::kAll),
    TemplateTable("moldbase\\spare_model\\screw_cv.prt", screw_templates::cap_screw::kAll),
    TemplateTable("moldbase\\spare_model\\screw_sb.prt", screw_templates::cap_screw::kAll),
    TemplateTable("moldbase\\spare_model\\screw_ep.prt", screw_templates::cap_screw::kAll),
    TemplateTable("moldbase\\spare_model\\screw_rp.prt", screw_templates::cap_screw::kAll),
    TemplateTable("moldbase\\spare_model\\screw_rp1.prt", screw_templates::cap_screw::kAll),
    TemplateTable("mold_model\\common\\screw_cr.prt", screw_templates::cap_screw::kAll),
    TemplateTable(guide::kFile, guide::kAll),
    TemplateTable("moldbase\\spare_model\\guide_bush02.prt", guide::kAll),
    TemplateTable("moldbase\\spare_model\\guide_pin01.prt", guide::kAll),
    TemplateTable("moldbase\\spare_model\\guide_pin02.prt", guide::kAll),
    TemplateTable(support_pin::kFile, support_pin::kAll),
    TemplateTable(support_pin_collar::kFile, support_pin_collar::kAll),
    TemplateTable(support_pin_bushing::kFile, support_pin_bushing::kAll),
    TemplateTable(support_pin_stripper_bushing::kFile, support_pin_stripper_bushing::kAll),
    TemplateTable(puller_bolt_a::kFile, puller_bolt_a::kAll),
    TemplateTable(puller_bolt_b::kFile, puller_bolt_b::kAll),
    TemplateTable(cavity_centre_sleeve::kFile, cavity_centre_sleeve::kAll),
    TemplateTable(hot_runner_guide_pin::kFile, hot_runner_guide_pin::kAll),
    TemplateTable(hot_runner_guide_bush::kFile, hot_runner_guide_bush::kAll),
    TemplateTable(return_pin::kFile, return_pin::kAll),
    TemplateTable("moldbase\\spare_model\\return_pin2.prt", return_pin::kAll),
    TemplateTable(ejector_guide_pin::kFile, ejector_guide_pin::kAll),
    TemplateTable(ejector_guide_bush::kFile, ejector_guide_bush::kAll),
    TemplateTable(support_plate_bushing::kFile, support_plate_bushing::kAll),
    TemplateTable("moldbase\\spare_model\\sp_bushing1_02.prt", support_plate_bushing::kAll),
    TemplateTable(stripper_plate_bushing::kFile, stripper_plate_bushing::kAll),
    TemplateTable("moldbase\\spare_model\\gp_str_bushing02.prt", stripper_plate_bushing::kAll),
    TemplateTable(centre_sleeve::kFile, centre_sleeve::kAll),
};

}  // namespace standard_part_templates
