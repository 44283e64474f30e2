// The dimension symbols of the latch lock's templates (component_model\latch_locking\): the
// assembly, the housing and its cover, the two latch bars, the slide latch and the blocks, every
// symbol the latch build writes, with what it is and where its value comes from: the lines of
// the size's data file (Z171_<n>.txt), L1, L2 and the stroke of the dialog, and the constants of
// the size (1 to 3). The dowel pins and the screws are sized by position (latch_build.h).
#pragma once

#include "common/template_symbol.h"

namespace latch_templates {

// The latch's assembly.
namespace assembly {
inline constexpr char kFile[] = "component_model\\latch_locking\\z171.asm";
// A symbol has meaning only inside its own template: "d0" is the stroke here but the length in the
// housing, so a constant must be used with the kFile of its own namespace. The second bar has a
// stroke dimension as well, and both need the same number.
inline constexpr TemplateSymbol kStroke{"d0", "stroke", "the stroke"};
inline constexpr auto kAll = AllSymbols(kStroke);
}  // namespace assembly

// The housing.
namespace housing {
inline constexpr char kFile[] = "component_model\\latch_locking\\latch_housing.prt";
// The third string states in words where the value comes from; no arithmetic happens in these
// tables. A new rule also has to go into the code that computes the rows, or the two disagree.
inline constexpr TemplateSymbol kLength{"d0", "housing length", "line 17"};
inline constexpr TemplateSymbol kWidth{"d1", "housing width", "line 16"};
inline constexpr TemplateSymbol kDepth{"d2", "depth under the cover", "line 4 - line 5"};
inline constexpr TemplateSymbol kSlot{"d4", "slot", "line 11 + 0.5"};
inline constexpr TemplateSymbol kBarSeat{"d5", "bar seat", "line 2 + 0.5"};
inline constexpr TemplateSymbol kSecondBarSeat{"d6", "second bar seat", "line 29 + 0.5"};
inline constexpr TemplateSymbol kDowelPin{"d10", "dowel pin diameter", "line 6"};
// The allowance changes at screw size 8: 6 gives 6.5, but 8 gives 9. The cover's screw hole
// follows the same rule, so a change here belongs there too.
inline constexpr TemplateSymbol kScrewHole{"d11", "screw hole", "the screw size + 1 (8 and up), else + 0.5"};
inline constexpr TemplateSymbol kCoverWindow{"d12", "cover window length", "line 23"};
inline constexpr TemplateSymbol kDowelHoleOffset{"d13", "dowel hole offset", "line 19"};
inline constexpr TemplateSymbol kScrewHoleSpacing{"d14", "screw hole spacing", "line 18"};
inline constexpr TemplateSymbol kCoverScrewOffset{"d15", "cover screw offset", "line 21"};
inline constexpr TemplateSymbol kCoverScrewSpacing{"d16", "cover screw spacing", "line 22"};
inline constexpr TemplateSymbol kChamfer{"d17", "housing chamfer", "line 24"};
inline constexpr TemplateSymbol kCounterboreDepth{"d18", "screw counterbore depth", "line 14"};
inline constexpr TemplateSymbol kCounterbore{"d19", "counterbore", "the screw size + 6 (8 and up), else + 5"};
inline constexpr TemplateSymbol kCoverScrewHole{"d20", "cover screw hole", "the screw size + 1"};
inline constexpr TemplateSymbol kScrewHoleOffset{"d21", "screw hole offset", "line 15"};
// The three numbers belong to sizes 1, 2 and 3 in that order. The pocket's depth and offset equal
// the slide latch's own (8, 12, 15 and 11, 20, 25), while its width is 2, 3 and 3 more than the
// slide latch's 18, 22 and 25. A change on one side has to be followed on the other.
inline constexpr TemplateSymbol kPocketDepth{"d22", "slide latch pocket depth", "by size: 8, 12, 15"};
inline constexpr TemplateSymbol kPocketLength{"d23", "slide latch pocket length", "by size: 25, 30, 35"};
inline constexpr TemplateSymbol kPocketWidth{"d24", "slide latch pocket width", "by size: 20, 25, 28"};
inline constexpr TemplateSymbol kPocketOffset{"d25", "slide latch pocket offset", "by size: 11, 20, 25"};
// This list is kept by hand beside the constants: a symbol declared above but left out here does
// not reach kTables. Values from the data file come first, the size constants last.
inline constexpr auto kAll = AllSymbols(kLength, kWidth, kDepth, kSlot, kBarSeat, kSecondBarSeat, kDowelPin, kScrewHole,
                                        kCoverWindow, kDowelHoleOffset, kScrewHoleSpacing, kCoverScrewOffset,
                                        kCoverScrewSpacing, kChamfer, kCounterboreDepth, kCounterbore, kCoverScrewHole,
                                        kScrewHoleOffset, kPocketDepth, kPocketLength, kPocketWidth, kPocketOffset);
}  // namespace housing

// The first latch bar, L1 long.
namespace first_bar {
inline constexpr char kFile[] = "component_model\\latch_locking\\latch01.prt";
inline constexpr TemplateSymbol kHeadLength{"d0", "latch bar head length", "line 10"};
inline constexpr TemplateSymbol kSlot{"d1", "slot width", "line 11"};
inline constexpr TemplateSymbol kHook{"d2", "hook length", "line 12"};
inline constexpr TemplateSymbol kHalfHook{"d3", "half hook", "line 12 / 2"};
// L1 is a dialog field and can change while the spec stays the same, which is why an edit in place
// cannot skip this bar.
inline constexpr TemplateSymbol kLength{"d5", "length", "L1"};
inline constexpr TemplateSymbol kWidth{"d6", "latch bar width", "line 2"};
inline constexpr TemplateSymbol kHeight{"d11", "latch bar height", "line 3"};
inline constexpr TemplateSymbol kDowelPin{"d13", "dowel pin diameter", "line 6"};
// In this and the next four constants, sizes 2 and 3 differ only in the counterbore, 13 against
// 15. The dowel hole is 2 more than the screw hole at each size: 8 to 6, then 11 to 9.
inline constexpr TemplateSymbol kCounterbore{"d12", "counterbore", "by size: 11, 13, 15"};
inline constexpr TemplateSymbol kCounterboreDepth{"d14", "counterbore depth", "by size: 4.5, 6.5, 6.5"};
inline constexpr TemplateSymbol kScrewHole{"d15", "screw hole", "by size: 6, 9, 9"};
inline constexpr TemplateSymbol kDowelHole{"d16", "dowel hole", "by size: 8, 11, 11"};
inline constexpr TemplateSymbol kThread{"d17", "thread", "by size: 4.5, 7, 7"};
inline constexpr auto kAll = AllSymbols(kHeadLength, kSlot, kHook, kHalfHook, kLength, kWidth, kHeight, kDowelPin,
                                        kCounterbore, kCounterboreDepth, kScrewHole, kDowelHole, kThread);
}  // namespace first_bar

// The second latch bar, L2 long, with the stroke.
namespace second_bar {
inline constexpr char kFile[] = "component_model\\latch_locking\\latch02.prt";
// Some symbols of this template are words and not d-numbers. The text is what identifies the
// dimension, so it has to stay exactly as the template has it.
inline constexpr TemplateSymbol kStroke{"Stroke", "stroke", "the stroke"};
inline constexpr TemplateSymbol kHeadWidth{"d1", "second bar head width", "line 27"};
inline constexpr TemplateSymbol kHeadLength{"d2", "second bar head length", "line 26"};
inline constexpr TemplateSymbol kHookDepth{"d3", "second bar hook depth", "line 25"};
inline constexpr TemplateSymbol kSlot{"d4", "second bar slot width", "line 29"};
inline constexpr TemplateSymbol kLength{"d9", "length", "L2"};
inline constexpr TemplateSymbol kWidth{"d10", "latch bar width", "line 2"};
inline constexpr TemplateSymbol kRamp{"d14", "second bar ramp length", "line 31"};
inline constexpr TemplateSymbol kChamfer{"CHAMFER", "chamfer", "line 30"};
inline constexpr TemplateSymbol kScrewDiameter{"DIA_SCREW", "screw diameter", "line 30"};
inline constexpr TemplateSymbol kHeight{"d25", "latch bar height", "line 3"};
inline constexpr TemplateSymbol kDowelPin{"d26", "dowel pin diameter", "line 6"};
inline constexpr TemplateSymbol kHookStep{"d7", "hook step", "by size: 3, 4, 5"};
inline constexpr TemplateSymbol kHookLength{"d8", "hook length", "by size: 7, 10, 15"};
inline constexpr TemplateSymbol kRampStep{"d11", "ramp step", "by size: 2, 3, 5.5"};
inline constexpr TemplateSymbol kRampLength{"d16", "ramp length", "by size: 5, 8, 10"};
inline constexpr TemplateSymbol kTapDrill{"DIKONG", "tap drill", "by size: 3.3, 6.7, 8.5"};
// The hole is deeper than the screw depth by 1, 2 and 3 for the three sizes: 3 against 2, 5
// against 3, 7 against 4.
inline constexpr TemplateSymbol kHoleDepth{"DP_HOLE", "hole depth", "by size: 3, 5, 7"};
inline constexpr TemplateSymbol kScrewDepth{"DP_SCREW", "screw depth", "by size: 2, 3, 4"};
// These last five repeat the first bar's constants under other symbols: d27 is that bar's d12, d28
// its d14, and d29 to d31 its d15 to d17. A new value for a size has to go into both bars.
inline constexpr TemplateSymbol kCounterbore{"d27", "counterbore", "by size: 11, 13, 15"};
inline constexpr TemplateSymbol kCounterboreDepth{"d28", "counterbore depth", "by size: 4.5, 6.5, 6.5"};
inline constexpr TemplateSymbol kScrewHole{"d29", "screw hole", "by size: 6, 9, 9"};
inline constexpr TemplateSymbol kDowelHole{"d30", "dowel hole", "by size: 8, 11, 11"};
inline constexpr TemplateSymbol kThread{"d31", "thread", "by size: 4.5, 7, 7"};
inline constexpr auto kAll =
    AllSymbols(kStroke, kHeadWidth, kHeadLength, kHookDepth, kSlot, kLength, kWidth, kRamp, kChamfer, kScrewDiameter,
               kHeight, kDowelPin, kHookStep, kHookLength, kRampStep, kRampLength, kTapDrill, kHoleDepth, kScrewDepth,
               kCounterbore, kCounterboreDepth, kScrewHole, kDowelHole, kThread);
}  // namespace second_bar

// The housing's cover.
namespace cover {
inline constexpr char kFile[] = "component_model\\latch_locking\\housing_cover.prt";
inline constexpr TemplateSymbol kLength{"d0", "housing length", "line 17"};
inline constexpr TemplateSymbol kWidth{"d1", "housing width", "line 16"};
inline constexpr TemplateSymbol kThickness{"d2", "cover thickness", "line 5"};
inline constexpr TemplateSymbol kDowelPin{"d3", "dowel pin diameter", "line 6"};
inline constexpr TemplateSymbol kScrewHole{"d4", "screw hole", "the screw size + 1 (8 and up), else + 0.5"};
inline constexpr TemplateSymbol kScrewOffset{"d5", "cover screw offset", "line 21"};
inline constexpr TemplateSymbol kScrewSpacing{"d6", "cover screw spacing", "line 22"};
inline constexpr TemplateSymbol kWindow{"d7", "cover window length", "line 23"};
inline constexpr TemplateSymbol kDowelHoleOffset{"d8", "dowel hole offset", "line 19"};
inline constexpr TemplateSymbol kScrewHoleSpacing{"d9", "screw hole spacing", "line 18"};
inline constexpr auto kAll = AllSymbols(kLength, kWidth, kThickness, kDowelPin, kScrewHole, kScrewOffset, kScrewSpacing,
                                        kWindow, kDowelHoleOffset, kScrewHoleSpacing);
}  // namespace cover

// The slide latch: the size's constants.
namespace slide_latch {
inline constexpr char kFile[] = "component_model\\latch_locking\\slide_latch.prt";
inline constexpr TemplateSymbol kLength{"d0", "length", "by size: 14.5, 16.5, 19.5"};
inline constexpr TemplateSymbol kWidth{"d1", "width", "by size: 18, 22, 25"};
inline constexpr TemplateSymbol kDepth{"d2", "depth", "by size: 8, 12, 15"};
inline constexpr TemplateSymbol kOffset{"d3", "offset", "by size: 11, 20, 25"};
inline constexpr TemplateSymbol kNose{"d4", "nose", "by size: 6.5, 9, 12.5"};
inline constexpr TemplateSymbol kBody{"d5", "body", "by size: 16.5, 21, 26"};
inline constexpr TemplateSymbol kSpringSeat{"d7", "spring seat", "by size: 4, 6, 7"};
inline constexpr TemplateSymbol kSpringDepth{"d8", "spring depth", "by size: 6.5, 13, 16.5"};
inline constexpr auto kAll = AllSymbols(kLength, kWidth, kDepth, kOffset, kNose, kBody, kSpringSeat, kSpringDepth);
}  // namespace slide_latch

// The blocks on the bars (latch_block01 and latch_block02).
namespace block {
// The path names the first block only. The second block reuses kAll in kTables, so a symbol added
// here has to exist in both templates.
inline constexpr char kFile[] = "component_model\\latch_locking\\latch_block01.prt";
inline constexpr TemplateSymbol kLength{"d0", "length", "line 10"};
inline constexpr TemplateSymbol kWidth{"d1", "width", "line 3"};
inline constexpr TemplateSymbol kHeight{"d2", "block dimension", "line 1"};
inline constexpr TemplateSymbol kDowelPin{"d4", "dowel pin diameter", "line 6"};
inline constexpr TemplateSymbol kCounterbore{"d5", "counterbore", "by size: 11, 13, 15"};
inline constexpr TemplateSymbol kCounterboreDepth{"d6", "counterbore depth", "by size: 4.5, 6.5, 6.5"};
inline constexpr TemplateSymbol kScrewHole{"d7", "screw hole", "by size: 6, 9, 9"};
inline constexpr auto kAll =
    AllSymbols(kLength, kWidth, kHeight, kDowelPin, kCounterbore, kCounterboreDepth, kScrewHole);
}  // namespace block

// Every table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(assembly::kFile, assembly::kAll),
    TemplateTable(housing::kFile, housing::kAll),
    TemplateTable(first_bar::kFile, first_bar::kAll),
    TemplateTable(second_bar::kFile, second_bar::kAll),
    TemplateTable(cover::kFile, cover::kAll),
    TemplateTable(slide_latch::kFile, slide_latch::kAll),
    TemplateTable(block::kFile, block::kAll),
    TemplateTable("component_model\\latch_locking\\latch_block02.prt", block::kAll),
};

}  // namespace latch_templates
