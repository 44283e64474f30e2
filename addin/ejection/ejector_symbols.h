// The dimension symbols of the ejector templates (component_model\ejector_pins\): the round,
// shoulder and flat pins, the sleeve and the sleeve's core pin. The ejector definition
// writes them, the redefinition reads them back and writes them again, the mold check reads
// the lengths and heads. Each part's origin is its top, the part running down its -z axis;
// its length drives the bottom of its outline.
//
// The sources name the definition's values: L (EP height + h - T1 + L1, h the point's height
// over ADTM1), the catalogue's lines (CatValue1 ... of the type's data file), the design
// values of the dialog (LL, T1, T2, the diametral clearances AD, BD, CD, the anti-rotation
// choice and angle, l, a, b). The redefinition writes the same quantities from its own
// fields.
#pragma once

#include "common/template_symbol.h"

namespace ejector_templates {

// The round ejector pin: its head (head diameter across, head height high) at the foot of its
// length, its shank (diameter) up to the top.
namespace round_pin {
inline constexpr char kFile[] = "component_model\\ejector_pins\\ejpin.prt";
inline constexpr TemplateSymbol kAntiRotation{"d0", "anti-rotation code", "0, 0.1 or 0.2 by the anti-rotation choice"};
inline constexpr TemplateSymbol kHeadCode{"d1", "head code", "the catalogue's head code / 10 (CatValue5)"};
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the size (the catalogue's outer diameter)"};
inline constexpr TemplateSymbol kLength{"d4", "length", "L"};
inline constexpr TemplateSymbol kHeadHeight{"d5", "head height", "the catalogue's head thickness (CatValue3)"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "the catalogue's (CatValue2)"};
inline constexpr TemplateSymbol kHeadRadius{"d8", "head radius", "the catalogue's (CatValue4)"};
inline constexpr TemplateSymbol kShankClearance{"d9", "shank clearance",
                                                "BD / 2, round the shank in the retainer plate"};
inline constexpr TemplateSymbol kHeadClearance{"d10", "head clearance", "CD / 2, round the head in its counterbore"};
inline constexpr TemplateSymbol kAngle{"d12", "anti-rotation angle", "the dialog's angle"};
inline constexpr TemplateSymbol kT1{"d15", "T1", "the dialog's T1"};
inline constexpr TemplateSymbol kT2{"d16", "T2", "the dialog's T2"};
inline constexpr TemplateSymbol kRetainerReach{"d17", "retainer reach", "the retainer plate's thickness + 5"};
inline constexpr TemplateSymbol kHoleClearance{"d19", "hole clearance", "AD / 2, round the pin over the fitted length"};
inline constexpr TemplateSymbol kFittedLength{"d20", "fitted length", "LL"};
inline constexpr TemplateSymbol kAll[] = {
    kAntiRotation, kHeadCode, kDiameter, kLength, kHeadHeight, kHeadDiameter, kHeadRadius, kShankClearance,
    kHeadClearance, kAngle, kT1, kT2, kRetainerReach, kHoleClearance, kFittedLength};
}  // namespace round_pin

// The shoulder ejector pin: its head, its shoulder and its small diameter, support length l
// long at the top.
namespace shoulder_pin {
inline constexpr char kFile[] = "component_model\\ejector_pins\\ejpshd.prt";
inline constexpr TemplateSymbol kHeadCode{"d0", "head code", "0.1 for the supplier HASCO, else 0"};
inline constexpr TemplateSymbol kAntiRotation{"d1", "anti-rotation code", "0, 0.1 or 0.2 by the anti-rotation choice"};
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the catalogue's small diameter (CatValue6)"};
inline constexpr TemplateSymbol kLength{"d4", "length", "L"};
inline constexpr TemplateSymbol kShoulderDiameter{"d5", "shoulder diameter",
                                                  "the catalogue's outer diameter (CatValue1)"};
inline constexpr TemplateSymbol kSupportLength{"d6", "support length", "l"};
inline constexpr TemplateSymbol kHeadHeight{"d7", "head height", "the catalogue's head thickness (CatValue3)"};
inline constexpr TemplateSymbol kHeadDiameter{"d8", "head diameter", "the catalogue's (CatValue2)"};
inline constexpr TemplateSymbol kHeadRadius{"d12", "head radius", "the catalogue's (CatValue4)"};
inline constexpr TemplateSymbol kShoulderHole{"d14", "shoulder hole", "the shoulder diameter + BD"};
inline constexpr TemplateSymbol kAngle{"d15", "anti-rotation angle", "the dialog's angle"};
inline constexpr TemplateSymbol kHeadClearance{"d19", "head clearance", "CD / 2"};
inline constexpr TemplateSymbol kT1{"d20", "T1", "the dialog's T1"};
inline constexpr TemplateSymbol kT2{"d21", "T2", "the dialog's T2"};
inline constexpr TemplateSymbol kRetainerReach{"d22", "retainer reach", "the retainer plate's thickness + 5"};
inline constexpr TemplateSymbol kHoleClearance{"d24", "hole clearance", "AD / 2"};
inline constexpr TemplateSymbol kFittedLength{"d25", "fitted length", "LL"};
inline constexpr TemplateSymbol kAll[] = {
    kHeadCode, kAntiRotation, kDiameter, kLength, kShoulderDiameter, kSupportLength, kHeadHeight, kHeadDiameter,
    kHeadRadius, kShoulderHole, kAngle, kHeadClearance, kT1, kT2, kRetainerReach, kHoleClearance, kFittedLength};
}  // namespace shoulder_pin

// The flat (blade) ejector pin: its head, its round shank and its blade, a x b across and
// the support length l long at the top.
namespace flat_pin {
inline constexpr char kFile[] = "component_model\\ejector_pins\\flat_ejp.prt";
inline constexpr TemplateSymbol kShankDiameter{"d1", "shank diameter", "the catalogue's outer diameter (CatValue1)"};
inline constexpr TemplateSymbol kLength{"d2", "length", "L"};
inline constexpr TemplateSymbol kHeadHeight{"d3", "head height", "the catalogue's head thickness (CatValue3)"};
inline constexpr TemplateSymbol kHeadDiameter{"d4", "head diameter", "the catalogue's (CatValue2)"};
inline constexpr TemplateSymbol kHeadRadius{"d5", "head radius", "the catalogue's (CatValue4)"};
inline constexpr TemplateSymbol kAngle{"d6", "anti-rotation angle", "the dialog's angle"};
inline constexpr TemplateSymbol kBladeThickness{"d9", "blade thickness", "b"};
inline constexpr TemplateSymbol kSupportLength{"d10", "support length", "l, the blade's length"};
inline constexpr TemplateSymbol kBladeWidth{"d13", "blade width", "a"};
inline constexpr TemplateSymbol kShankClearance{"d18", "shank clearance", "BD / 2"};
inline constexpr TemplateSymbol kHeadClearance{"d19", "head clearance", "CD / 2"};
inline constexpr TemplateSymbol kT1{"d20", "T1", "the dialog's T1"};
inline constexpr TemplateSymbol kT2{"d21", "T2", "the dialog's T2"};
inline constexpr TemplateSymbol kRetainerReach{"d22", "retainer reach", "the retainer plate's thickness + 5"};
inline constexpr TemplateSymbol kHoleClearance{"d24", "hole clearance", "AD / 2, round the blade on both sides"};
inline constexpr TemplateSymbol kFittedLength{"d25", "fitted length", "LL"};
inline constexpr TemplateSymbol kAll[] = {
    kShankDiameter, kLength, kHeadHeight, kHeadDiameter, kHeadRadius, kAngle, kBladeThickness, kSupportLength,
    kBladeWidth, kShankClearance, kHeadClearance, kT1, kT2, kRetainerReach, kHoleClearance, kFittedLength};
}  // namespace flat_pin

// The ejector sleeve: its head and its tube, bored for its core pin.
namespace sleeve {
inline constexpr char kFile[] = "component_model\\ejector_pins\\ejsl.prt";
inline constexpr TemplateSymbol kHeadCode{"d1", "head code", "the catalogue's head code / 10 (CatValue5)"};
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the size (the catalogue's outer diameter)"};
inline constexpr TemplateSymbol kBoreDiameter{"d4", "bore diameter", "the core pin's size"};
inline constexpr TemplateSymbol kLength{"d5", "length", "L"};
inline constexpr TemplateSymbol kHeadHeight{"d6", "head height", "the catalogue's head thickness (CatValue3)"};
inline constexpr TemplateSymbol kHeadDiameter{"d7", "head diameter", "the catalogue's (CatValue2)"};
inline constexpr TemplateSymbol kBoreRelief{"d10", "bore relief", "the catalogue's bore relief diameter (CatValue4)"};
inline constexpr TemplateSymbol kShankHole{"d12", "shank hole", "the outer diameter + BD"};
inline constexpr TemplateSymbol kAngle{"d13", "anti-rotation angle", "the dialog's angle"};
inline constexpr TemplateSymbol kHeadClearance{"d17", "head clearance", "CD / 2"};
inline constexpr TemplateSymbol kT1{"d18", "T1", "the dialog's T1"};
inline constexpr TemplateSymbol kT2{"d19", "T2", "the dialog's T2"};
inline constexpr TemplateSymbol kRetainerReach{"d20", "retainer reach", "the retainer plate's thickness + 5"};
inline constexpr TemplateSymbol kHoleClearance{"d22", "hole clearance", "AD / 2"};
inline constexpr TemplateSymbol kExtensionReach{"d23", "extension reach", "the core pin's extension L2 + 8"};
inline constexpr TemplateSymbol kFittedLength{"d24", "fitted length", "LL"};
inline constexpr TemplateSymbol kAll[] = {
    kHeadCode, kDiameter, kBoreDiameter, kLength, kHeadHeight, kHeadDiameter, kBoreRelief, kShankHole, kAngle,
    kHeadClearance, kT1, kT2, kRetainerReach, kHoleClearance, kExtensionReach, kFittedLength};
}  // namespace sleeve

// The sleeve's core pin: its head, held in the bottom clamp plate, at the foot of its length,
// its shank up through the sleeve.
namespace core_pin {
inline constexpr char kFile[] = "component_model\\ejector_pins\\pinsl.prt";
inline constexpr TemplateSymbol kAntiRotation{"d0", "anti-rotation code", "0, 0.1 or 0.2 by the anti-rotation choice"};
inline constexpr TemplateSymbol kDiameter{"d3", "diameter", "the core pin's size"};
inline constexpr TemplateSymbol kLength{"d4", "length", "BP height + h + L1 - T3"};
inline constexpr TemplateSymbol kHeadHeight{"d5", "head height", "the round pin catalogue's head thickness"};
inline constexpr TemplateSymbol kHeadDiameter{"d6", "head diameter", "the round pin catalogue's"};
inline constexpr TemplateSymbol kHeadRadius{"d8", "head radius", "the round pin catalogue's"};
inline constexpr TemplateSymbol kShankClearance{"d9", "shank clearance", "the sleeve's BD / 2"};
inline constexpr TemplateSymbol kHeadClearance{"d10", "head clearance", "the sleeve's CD / 2"};
inline constexpr TemplateSymbol kAngle{"d12", "anti-rotation angle", "the dialog's angle"};
inline constexpr TemplateSymbol kT3{"d15", "T3", "the dialog's T3"};
inline constexpr TemplateSymbol kPlateReach{"d16", "plate reach", "BP height - EP height + 5"};
inline constexpr TemplateSymbol kAll[] = {
    kAntiRotation, kDiameter, kLength, kHeadHeight, kHeadDiameter, kHeadRadius, kShankClearance, kHeadClearance,
    kAngle, kT3, kPlateReach};
}  // namespace core_pin

inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(round_pin::kFile, round_pin::kAll), TemplateTable(shoulder_pin::kFile, shoulder_pin::kAll),
    TemplateTable(flat_pin::kFile, flat_pin::kAll),   TemplateTable(sleeve::kFile, sleeve::kAll),
    TemplateTable(core_pin::kFile, core_pin::kAll),
};

}  // namespace ejector_templates
