// The dimension symbols of the screw templates (component_model\screw\) that the screw
// placements size by symbol (SizeCapScrew, SizeFlatScrew), with what each is and where its
// value comes from.
#pragma once

#include "common/template_symbol.h"

namespace screw_templates {

// The socket head cap screw (screw.prt); the mold base's screws (standard_part_symbols.h) are
// made on the same scheme.
namespace cap_screw {
inline constexpr char kFile[] = "component_model\\screw\\screw.prt";
inline constexpr TemplateSymbol kHeadHeight{"d0", "head height", "the screw data's head height"};
inline constexpr TemplateSymbol kDiameter{"d2", "diameter", "the screw's diameter"};
inline constexpr TemplateSymbol kLength{"d3", "length", "the screw's length"};
inline constexpr TemplateSymbol kHeadDiameter{"d4", "head diameter", "the screw data's head diameter"};
inline constexpr TemplateSymbol kSocketSize{"d5", "socket size", "the screw data's socket size"};
inline constexpr TemplateSymbol kNominalDiameter{"d6", "nominal diameter", "the screw data's nominal diameter"};
inline constexpr TemplateSymbol kSocketDepth{"d17", "socket depth", "the screw data's socket depth"};
inline constexpr auto kAll =
    AllSymbols(kHeadHeight, kDiameter, kLength, kHeadDiameter, kSocketSize, kNominalDiameter, kSocketDepth);
}  // namespace cap_screw

// The countersunk flat head screw (flat_screw.prt).
namespace flat_screw {
inline constexpr char kFile[] = "component_model\\screw\\flat_screw.prt";
inline constexpr TemplateSymbol kDiameter{"d0", "diameter", "the screw's diameter"};
inline constexpr TemplateSymbol kLength{"d1", "length", "the screw's length"};
inline constexpr TemplateSymbol kHeadHeight{"d2", "head height", "the screw data's head height"};
inline constexpr TemplateSymbol kNominalDiameter{"d3", "nominal diameter", "the screw data's nominal diameter"};
inline constexpr TemplateSymbol kHeadDiameter{"d4", "head diameter", "the screw data's head diameter"};
inline constexpr TemplateSymbol kSocketSize{"d5", "socket size", "the screw data's socket size"};
inline constexpr TemplateSymbol kSocketDepth{"d9", "socket depth", "the screw data's socket depth"};
inline constexpr auto kAll =
    AllSymbols(kDiameter, kLength, kHeadHeight, kNominalDiameter, kHeadDiameter, kSocketSize, kSocketDepth);
}  // namespace flat_screw

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(cap_screw::kFile, cap_screw::kAll),
    TemplateTable(flat_screw::kFile, flat_screw::kAll),
};

}  // namespace screw_templates
