// The dimension symbols of the angled lifters' templates (the folders lifter_type_A and
// lifter_type_B of component_model\lifter): the assemblies, the bodies, the T-block and the slide
// block, the guide blocks and the screws. The lifter dialogs read them when they open a lifter and
// write them when they build one; the mold check reads the bodies' lengths. The sources are the
// dialogs' values under their letters (α, β, B, T, t1, t2, E, δ, L, W, H, a, F, G, J, H1, L1, W1,
// C1 ... C4, K, M), the screw data's columns of the size M (c3 ...), the standard screw length S
// and the stack (H_EP, H_SB, the B plate's pocket depth, the ejector plate's thickness TEP).
#pragma once

#include "common/template_symbol.h"

namespace lifter_templates {

// What both assemblies hold: the heights the relations place the members by.
namespace assembly {
inline constexpr TemplateSymbol kSpaceBlocksTop{"d0", "space blocks' top", "H_EP - H_SB"};
inline constexpr TemplateSymbol kPocketFloor{"d1", "pocket floor", "H_SB - the B plate's pocket depth"};
}  // namespace assembly

namespace assembly_a {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_A\\lifter_a.asm";
inline constexpr TemplateSymbol kK{"d3", "K", "|K|"};
inline constexpr TemplateSymbol kScrewSeat{"d4", "screw seat", "TEP - M - 1, the T-block screw's head under TOP"};
inline constexpr TemplateSymbol kAll[] = {assembly::kSpaceBlocksTop, assembly::kPocketFloor, kK, kScrewSeat};
}  // namespace assembly_a

namespace assembly_b {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_B\\lifter_b.asm";
inline constexpr TemplateSymbol kK{"d2", "K", "|K|"};
inline constexpr TemplateSymbol kAll[] = {assembly::kSpaceBlocksTop, assembly::kPocketFloor, kK};
}  // namespace assembly_b

// What both bodies hold: the incline, the section and the length the assembly's relations
// give the body (from its foot up to the pocket floor).
namespace body {
inline constexpr TemplateSymbol kIncline{"d0", "incline", "|α|"};
inline constexpr TemplateSymbol kB{"d1", "B", "B"};
inline constexpr TemplateSymbol kT{"d2", "T", "T"};
inline constexpr TemplateSymbol kLength{"d30", "length", "the assembly's relations"};
}  // namespace body

namespace body_a {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_A\\lifter_a.prt";
inline constexpr TemplateSymbol kBeta{"d3", "β", "β"};
inline constexpr TemplateSymbol kT1{"d10", "t1", "t1"};
inline constexpr TemplateSymbol kT2{"d11", "t2", "t2 + 0.5"};
inline constexpr TemplateSymbol kE{"d12", "E", "E"};
inline constexpr TemplateSymbol kAll[] = {body::kIncline, body::kB, body::kT, kBeta, kT1, kT2, kE, body::kLength};
}  // namespace body_a

namespace body_b {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_B\\lifter_b.prt";
inline constexpr TemplateSymbol kC3{"d6", "c3", "the screw data's c3"};
inline constexpr TemplateSymbol kDrillDepth{"d7", "drill depth", "S - X + c10 + c11"};
inline constexpr TemplateSymbol kThreadDepth{"d9", "thread depth", "S - X + c10"};
inline constexpr TemplateSymbol kScrewSize{"d10", "screw size", "M"};
inline constexpr TemplateSymbol kAll[] = {
    body::kIncline, body::kB, body::kT, kC3, kDrillDepth, kThreadDepth, kScrewSize, body::kLength};
}  // namespace body_b

// The type A lifter's T-block, on the ejector plate, the body's foot in its slot.
namespace t_block {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_A\\Lifter_T_Block.prt";
inline constexpr TemplateSymbol kW{"d0", "W", "W"};
inline constexpr TemplateSymbol kL{"d1", "L", "L"};
inline constexpr TemplateSymbol kH{"d2", "H", "H"};
inline constexpr TemplateSymbol kAngle{"d4", "body angle", "180 - β"};
inline constexpr TemplateSymbol kB{"d5", "B", "B"};
inline constexpr TemplateSymbol kT2Offset{"d6", "t2 offset", "t2 and L or 8 along the body's angle"};
inline constexpr TemplateSymbol kT1{"d7", "t1", "t1"};
inline constexpr TemplateSymbol kSlotDepth{"d8", "slot depth", "E - δ"};
inline constexpr TemplateSymbol kA{"d18", "a", "a"};
inline constexpr TemplateSymbol kC3{"d19", "c3", "the screw data's c3"};
inline constexpr TemplateSymbol kScrewSize{"d20", "screw size", "M"};
inline constexpr TemplateSymbol kDrillDepth{"d21", "drill depth", "S - TEP + M + 1 + c10 + c11"};
inline constexpr TemplateSymbol kThreadDepth{"d24", "thread depth", "S - TEP + M + 1 + c10"};
inline constexpr TemplateSymbol kThreadSize{"d25", "thread size", "M"};
inline constexpr TemplateSymbol kAll[] = {
    kW, kL, kH, kAngle, kB, kT2Offset, kT1, kSlotDepth, kA, kC3, kScrewSize, kDrillDepth, kThreadDepth, kThreadSize};
}  // namespace t_block

// The T-block's screw, up from the ejector plate's lower face (its length the parameter LL).
namespace t_block_screw {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_A\\Screw_TB.prt";
inline constexpr TemplateSymbol kSize{"d0", "screw size", "M"};
inline constexpr TemplateSymbol kAll[] = {kSize};
}  // namespace t_block_screw

// The type B lifter's slide block, on the ejector plate, the body's foot in its inclined slot.
namespace slide_block {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_B\\lifter_sl_block.prt";
inline constexpr TemplateSymbol kL{"d0", "L", "L"};
inline constexpr TemplateSymbol kH{"d1", "H", "H"};
inline constexpr TemplateSymbol kW{"d2", "W", "W"};
inline constexpr TemplateSymbol kF{"d3", "F", "F"};
inline constexpr TemplateSymbol kE{"d4", "E", "E"};
inline constexpr TemplateSymbol kIncline{"d6", "incline", "|α|"};
inline constexpr TemplateSymbol kT{"d7", "T", "T"};
inline constexpr TemplateSymbol kG{"d8", "G", "G"};
inline constexpr TemplateSymbol kJ{"d9", "J", "J"};
inline constexpr TemplateSymbol kScrewHole{"d12", "screw hole", "the screw data's c7"};
inline constexpr TemplateSymbol kCounterbore{"d13", "counterbore", "the screw data's c8"};
inline constexpr TemplateSymbol kX{"d14", "X", "X, the screw's bearing face under the foot"};
inline constexpr TemplateSymbol kAll[] = {kL, kH, kW, kF, kE, kIncline, kT, kG, kJ, kScrewHole, kCounterbore, kX};
}  // namespace slide_block

// The slide block's screw, along the body's axis.
namespace slide_block_screw {
inline constexpr char kFile[] = "component_model\\lifter\\lifter_type_B\\Screw_SLB.prt";
inline constexpr TemplateSymbol kHeadHeight{"d0", "head height", "the screw data's c9"};
inline constexpr TemplateSymbol kSize{"d2", "screw size", "M"};
inline constexpr TemplateSymbol kLength{"d3", "length", "S"};
inline constexpr TemplateSymbol kHeadDiameter{"d4", "head diameter", "the screw data's c5"};
inline constexpr TemplateSymbol kC4{"d5", "c4", "the screw data's c4"};
inline constexpr TemplateSymbol kC3{"d6", "c3", "the screw data's c3"};
inline constexpr TemplateSymbol kC6{"d17", "c6", "the screw data's c6"};
inline constexpr TemplateSymbol kAll[] = {kHeadHeight, kSize, kLength, kHeadDiameter, kC4, kC3, kC6};
}  // namespace slide_block_screw

// The first guide block (the same template in both folders), with the guide-block screw's
// counterbored hole.
namespace guide_block_1 {
inline constexpr char kFileA[] = "component_model\\lifter\\lifter_type_A\\Lifter_GB_1.prt";
inline constexpr char kFileB[] = "component_model\\lifter\\lifter_type_B\\Lifter_GB_1.prt";
inline constexpr TemplateSymbol kSplit{"d0", "split", "0 for a guide of one piece (integral), else 0.1"};
inline constexpr TemplateSymbol kH1{"d1", "H1", "H1"};
inline constexpr TemplateSymbol kL1{"d2", "L1", "L1"};
inline constexpr TemplateSymbol kW1{"d3", "W1", "W1"};
inline constexpr TemplateSymbol kIncline{"d5", "incline", "α (type B: |α|)"};
inline constexpr TemplateSymbol kT{"d6", "T", "T"};
inline constexpr TemplateSymbol kB{"d8", "B", "B"};
inline constexpr TemplateSymbol kC2{"d13", "C2", "C2"};
inline constexpr TemplateSymbol kC3{"d14", "C3", "C3"};
inline constexpr TemplateSymbol kC4{"d15", "C4", "C4"};
inline constexpr TemplateSymbol kC1{"d16", "C1", "C1"};
inline constexpr TemplateSymbol kAll[] = {kSplit, kH1, kL1, kW1, kIncline, kT, kB, kC2, kC3, kC4, kC1};
}  // namespace guide_block_1

// The second guide block, written only for a guide of two pieces.
namespace guide_block_2 {
inline constexpr char kFileA[] = "component_model\\lifter\\lifter_type_A\\Lifter_GB_2.prt";
inline constexpr char kFileB[] = "component_model\\lifter\\lifter_type_B\\Lifter_GB_2.prt";
inline constexpr TemplateSymbol kH1{"d0", "H1", "H1"};
inline constexpr TemplateSymbol kIncline{"d2", "incline", "α"};
inline constexpr TemplateSymbol kW1{"d3", "W1", "W1"};
inline constexpr TemplateSymbol kC1{"d12", "C1", "C1"};
inline constexpr TemplateSymbol kC2{"d13", "C2", "C2"};
inline constexpr TemplateSymbol kAll[] = {kH1, kIncline, kW1, kC1, kC2};
}  // namespace guide_block_2

inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(assembly_a::kFile, assembly_a::kAll),
    TemplateTable(assembly_b::kFile, assembly_b::kAll),
    TemplateTable(body_a::kFile, body_a::kAll),
    TemplateTable(body_b::kFile, body_b::kAll),
    TemplateTable(t_block::kFile, t_block::kAll),
    TemplateTable(t_block_screw::kFile, t_block_screw::kAll),
    TemplateTable(slide_block::kFile, slide_block::kAll),
    TemplateTable(slide_block_screw::kFile, slide_block_screw::kAll),
    TemplateTable(guide_block_1::kFileA, guide_block_1::kAll),
    TemplateTable(guide_block_1::kFileB, guide_block_1::kAll),
    TemplateTable(guide_block_2::kFileA, guide_block_2::kAll),
    TemplateTable(guide_block_2::kFileB, guide_block_2::kAll),
};

}  // namespace lifter_templates
