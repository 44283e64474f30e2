// The dimension symbols of the components that their commands size by position and the mold
// check reads by symbol: the return springs, their guide rod, the limit pin, the support pillar
// and the wedge, with what each is and where its value comes from.
#pragma once

#include "common/template_symbol.h"

namespace component_templates {

// The return springs (spring_rt1 and spring_rt2 of the customer folders): the return spring
// dialog sizes them by position from the spring catalogue; the mold check reads them by symbol.
namespace return_spring {
inline constexpr char kFile[] = "mold_model\\common\\spring_rt1.prt";
inline constexpr TemplateSymbol kFreeLength{"d0", "free length", "the catalogue's free length"};
inline constexpr TemplateSymbol kPreload{"d1", "preload", "the dialog's preload"};
inline constexpr TemplateSymbol kOuterDiameter{"d2", "outer diameter", "the catalogue's outer diameter"};
inline constexpr TemplateSymbol kWireHeight{"d3", "wire height", "the catalogue's wire height"};
inline constexpr TemplateSymbol kWireWidth{"d4", "wire width", "the catalogue's wire width"};
inline constexpr TemplateSymbol kHoleDiameter{"d5", "hole diameter", "the catalogue's hole diameter"};
inline constexpr auto kAll = AllSymbols(kFreeLength, kPreload, kOuterDiameter, kWireHeight, kWireWidth, kHoleDiameter);
}  // namespace return_spring

// The springs' guide rod (spring_gp of the customer folders).
namespace spring_guide_pin {
inline constexpr char kFile[] = "mold_model\\common\\spring_gp.prt";
inline constexpr TemplateSymbol kThreadLength{"d3", "thread length", "the template's"};
inline constexpr auto kAll = AllSymbols(kThreadLength);
}  // namespace spring_guide_pin

// The limit pin (limited_pin of the customer folders).
namespace limit_pin {
inline constexpr char kFile[] = "mold_model\\common\\limited_pin.prt";
inline constexpr TemplateSymbol kLength{"d10", "length", "the return spring dialog's stop"};
inline constexpr auto kAll = AllSymbols(kLength);
}  // namespace limit_pin

// The support pillar: the pillar placement sizes it by position; the mold check reads it by symbol.
namespace support_pillar {
inline constexpr char kFile[] = "component_model\\support_pillar\\sp_pillar.prt";
inline constexpr TemplateSymbol kLength{"d1", "length",
                                        "the space between the bottom clamp plate and the plate over the space blocks"};
inline constexpr TemplateSymbol kThreadDepth{"d7", "threaded hole depth", "the pillar catalogue's"};
inline constexpr TemplateSymbol kThreadSize{"d8", "thread size", "the pillar's screw size"};
inline constexpr auto kAll = AllSymbols(kLength, kThreadDepth, kThreadSize);
}  // namespace support_pillar

// The wedge: the wedge placement sizes it by position; the mold check reads its length.
namespace wedge {
inline constexpr char kFile[] = "component_model\\wedge\\wedge.prt";
inline constexpr TemplateSymbol kLength{"d3", "length", "the wedge catalogue's length"};
inline constexpr auto kAll = AllSymbols(kLength);
}  // namespace wedge

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(return_spring::kFile, return_spring::kAll),
    TemplateTable("mold_model\\common\\spring_rt2.prt", return_spring::kAll),
    TemplateTable(spring_guide_pin::kFile, spring_guide_pin::kAll),
    TemplateTable(limit_pin::kFile, limit_pin::kAll),
    TemplateTable(support_pillar::kFile, support_pillar::kAll),
    TemplateTable(wedge::kFile, wedge::kAll),
};

}  // namespace component_templates
