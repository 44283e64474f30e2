// The dimension symbols of the mold base's own assemblies and of the workpiece (the customer
// folders' moldbase.asm, mold_comp.asm, cavity_plate.asm, core_plate.asm and workpiece.prt) that
// the build writes and a project's opening reads, with what each is and where its value comes
// from.
#pragma once

#include "common/template_symbol.h"

namespace moldbase_templates {

// The mold base assembly: its place on the machine.
namespace moldbase_assembly {
inline constexpr char kFile[] = "mold_model\\common\\moldbase.asm";
inline constexpr TemplateSymbol kOffsetX{"d0", "offset X", "MBOFFSET_X"};
inline constexpr TemplateSymbol kOffsetY{"d1", "offset Y", "MBOFFSET_Y"};
inline constexpr auto kAll = AllSymbols(kOffsetX, kOffsetY);
}  // namespace moldbase_assembly

// The mold's component assembly: the halves of the mold base's size.
namespace mold_components {
inline constexpr char kFile[] = "mold_model\\common\\mold_comp.asm";
inline constexpr TemplateSymbol kHalfWidthRight{"d0", "half width right", "the dialog's width / 2"};
inline constexpr TemplateSymbol kHalfWidthLeft{"d1", "half width left", "the dialog's width / 2"};
inline constexpr TemplateSymbol kHalfLengthFront{"d2", "half length front", "the dialog's length / 2"};
inline constexpr TemplateSymbol kHalfLengthBack{"d3", "half length back", "the dialog's length / 2"};
inline constexpr auto kAll = AllSymbols(kHalfWidthRight, kHalfWidthLeft, kHalfLengthFront, kHalfLengthBack);
}  // namespace mold_components

// The cavity plates' assembly.
namespace cavity_plates {
inline constexpr char kFile[] = "mold_model\\common\\cavity_plate.asm";
inline constexpr TemplateSymbol kStackHeight{"d3", "stack height", "CavityStackHeight"};
inline constexpr TemplateSymbol kOffsetX{"d5", "offset X", "MBOFFSET_X"};
inline constexpr TemplateSymbol kOffsetY{"d6", "offset Y", "MBOFFSET_Y"};
inline constexpr auto kAll = AllSymbols(kStackHeight, kOffsetX, kOffsetY);
}  // namespace cavity_plates

// The core plates' assembly.
namespace core_plates {
inline constexpr char kFile[] = "mold_model\\common\\core_plate.asm";
inline constexpr TemplateSymbol kLayoutAngle{"d7", "layout angle", "CoreLayoutAngle"};
inline constexpr auto kAll = AllSymbols(kLayoutAngle);
}  // namespace core_plates

// The workpiece: the plates' pockets, written by the build and read back when a project's mold
// base opens.
namespace workpiece {
inline constexpr char kFile[] = "mold_model\\common\\workpiece.prt";
inline constexpr TemplateSymbol kPocketY1{"d0", "pocket Y1", "POCKETY1"};
inline constexpr TemplateSymbol kPocketX1{"d1", "pocket X1", "POCKETX1"};
inline constexpr TemplateSymbol kPocketX2{"d2", "pocket X2", "POCKETX2"};
inline constexpr TemplateSymbol kCorePocketDepth{"d3", "core pocket depth", "POCKETDPB"};
inline constexpr TemplateSymbol kCavityPocketDepth{"d4", "cavity pocket depth", "POCKETDPA"};
inline constexpr TemplateSymbol kPocketY2{"d5", "pocket Y2", "POCKETY2"};
inline constexpr auto kAll =
    AllSymbols(kPocketY1, kPocketX1, kPocketX2, kCorePocketDepth, kCavityPocketDepth, kPocketY2);
}  // namespace workpiece

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(moldbase_assembly::kFile, moldbase_assembly::kAll),
    TemplateTable(mold_components::kFile, mold_components::kAll),
    TemplateTable(cavity_plates::kFile, cavity_plates::kAll),
    TemplateTable(core_plates::kFile, core_plates::kAll),
    TemplateTable(workpiece::kFile, workpiece::kAll),
};

}  // namespace moldbase_templates
