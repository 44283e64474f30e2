// The dimension symbols of the locating ring, its screw, the sprue bushing and its screw (the
// customer folders' locating_ring.prt, screw_loc.prt, sprue_bush.prt and screw_sprue.prt) that
// the locating ring and sprue bushing dialogs read and write and the mold check reads, with what
// each is and where its value comes from.
#pragma once

#include "common/template_symbol.h"

namespace sprue_templates {

// The locating ring: the locating ring dialog reads its values into its fields and writes them back.
namespace locating_ring {
inline constexpr char kFile[] = "mold_model\\common\\locating_ring.prt";
inline constexpr TemplateSymbol kHorn{"d0", "horn switch", "the first switch / 10 (0 without a horn)"};
inline constexpr TemplateSymbol kSwitch2{"d1", "second switch", "the second switch / 10"};
inline constexpr TemplateSymbol kSwitch3{"d2", "third switch", "the third switch / 10"};
inline constexpr TemplateSymbol kDiameter{"d5", "diameter", "the ring's diameter"};
inline constexpr TemplateSymbol kBore{"d6", "bore", "the ring's bore"};
inline constexpr TemplateSymbol kThickness{"d7", "thickness", "the ring's thickness"};
inline constexpr TemplateSymbol kT1{"d8", "T1", "the ring's T1"};
inline constexpr TemplateSymbol kHornDepth{"d10", "horn depth", "the horn's depth"};
inline constexpr TemplateSymbol kChamfer{"d12", "chamfer", "the ring's chamfer"};
inline constexpr TemplateSymbol kOuter{"d16", "outer diameter", "the ring's outer diameter"};
inline constexpr TemplateSymbol kInner{"d20", "inner diameter", "the ring's inner diameter"};
inline constexpr TemplateSymbol kPitchRadius{"d26", "pitch radius", "the screws' pitch circle / 2"};
inline constexpr TemplateSymbol kScrewSize{"d28", "screw size", "the ring's screw size"};
inline constexpr TemplateSymbol kScrewCount{"p37", "screw count", "the number of the ring's screws"};
inline constexpr auto kAll = AllSymbols(kHorn, kSwitch2, kSwitch3, kDiameter, kBore, kThickness, kT1, kHornDepth,
                                        kChamfer, kOuter, kInner, kPitchRadius, kScrewSize, kScrewCount);
}  // namespace locating_ring

// The locating ring's screw.
namespace ring_screw {
inline constexpr char kFile[] = "mold_model\\common\\screw_loc.prt";
inline constexpr TemplateSymbol kSize{"d1", "size", "the ring's screw size"};
inline constexpr TemplateSymbol kLength{"d3", "length", "the standard length the ring's type asks for"};
inline constexpr auto kAll = AllSymbols(kSize, kLength);
}  // namespace ring_screw

// The sprue bushing: the sprue bushing dialog reads its values into its fields and writes them
// back, in this order (kAll).
namespace sprue_bushing {
inline constexpr char kFile[] = "mold_model\\common\\sprue_bush.prt";
inline constexpr TemplateSymbol kTypeCode{"d0", "type code", "the size file's line 2 / 10"};
inline constexpr TemplateSymbol kNoPin{"d1", "no anti-rotation pin", "0 with the anti-rotation pin, else 0.1"};
inline constexpr TemplateSymbol kBeta{"d3", "β", "the dialog's β"};
inline constexpr TemplateSymbol kD{"d4", "φd", "the size file's φd"};
inline constexpr TemplateSymbol kBigD{"d5", "φD", "the size file's φD"};
inline constexpr TemplateSymbol kL{"d6", "L", "the dialog's L"};
inline constexpr TemplateSymbol kH{"d7", "H", "the size file's H"};
inline constexpr TemplateSymbol kT{"d8", "T", "the dialog's T"};
inline constexpr TemplateSymbol kSR{"d9", "SR", "the dialog's SR"};
inline constexpr TemplateSymbol kE{"d10", "E", "the dialog's E"};
inline constexpr TemplateSymbol kD1{"d12", "φd1", "the dialog's φd1"};
inline constexpr TemplateSymbol kHalfA{"d13", "A / 2", "the dialog's A / 2"};
inline constexpr TemplateSymbol kBigD1{"d16", "φD1", "the size file's φD1"};
inline constexpr TemplateSymbol kH1{"d17", "H1", "the size file's H1"};
inline constexpr TemplateSymbol kHalfP{"d23", "φP / 2", "the size file's φP / 2"};
inline constexpr TemplateSymbol kM{"d25", "screw size M", "the size file's xM"};
inline constexpr TemplateSymbol kN{"p34", "screw count n", "the size file's n"};
inline constexpr TemplateSymbol kF{"d47", "F", "the dialog's F"};
inline constexpr TemplateSymbol kR{"d53", "R", "the size file's R"};
inline constexpr auto kAll = AllSymbols(kTypeCode, kNoPin, kBeta, kD, kBigD, kL, kH, kT, kSR, kE, kD1, kHalfA, kBigD1,
                                        kH1, kHalfP, kM, kN, kF, kR);
}  // namespace sprue_bushing

// The sprue bushing's screw: the sprue bushing dialog sizes it by position; the mold check reads
// its size by symbol.
namespace sprue_screw {
inline constexpr char kFile[] = "mold_model\\common\\screw_sprue.prt";
inline constexpr TemplateSymbol kSize{"d1", "size", "the bushing's screw size M"};
inline constexpr auto kAll = AllSymbols(kSize);
}  // namespace sprue_screw

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(locating_ring::kFile, locating_ring::kAll),
    TemplateTable(ring_screw::kFile, ring_screw::kAll),
    TemplateTable(sprue_bushing::kFile, sprue_bushing::kAll),
    TemplateTable(sprue_screw::kFile, sprue_screw::kAll),
};

}  // namespace sprue_templates
