// Whether a part's solid is one that any reader of solids takes: the modeller's own check of
// its topology and geometry, and no wall of no thickness. A cut whose side is tangent to a
// face of the part (a counterbore whose rim touches the outside of the head it is cut in)
// leaves an edge where the part's material comes to nothing: the two faces along it face
// away from each other, back to back. A modeller may keep such a solid; a strict reader
// refuses it, and no toolmaker can make it.
#pragma once

#include <vector>

#include "solid/part.h"
#include "solid/shape.h"

namespace solid {

struct Soundness {
  bool valid = true;        // the modeller's check finds nothing wrong
  int knife_edges = 0;      // edges along which the material has no thickness
  Vec3 where{0, 0, 0};      // the middle of the first of them, in the solid's frame
};

// A null shape is sound (there is nothing to judge).
Soundness CheckSoundness(const Shape& shape);

// The cuts of a block judged from their tools alone, without the Boolean of the block: each
// tool is a box of the block's frame (a pocket, a quilt's space) or round about a straight
// axis (RoundCutTools: a hole's positions). A wall of no thickness, and the faulty faces a
// modeller makes of one, arise only where a tool touches a face of the block or of another
// tool without crossing it: a hole tangent to the block's side or to another hole, a
// counterbore's rim on a pocket's wall, two pockets that meet only at a face or an edge, a
// drill point's tip on a face. `tangent` says a tool may touch so (judged with a margin: the
// solid must be checked); without it, the cut block is sound. `all_cut` says every tool
// surely takes material no other tool takes (a point of one of its faces lies inside the
// block and outside every other tool's box, so that the face stays in the cut solid) and no
// box cuts the block apart (none reaches through it along two axes): each cut is applied as
// the modeller's build applies it. A span of a round tool wholly outside the block (a stepped
// cut's counterbore in the plate below) is no part of the judgement, and a round tool's side
// whose fixed samples its neighbours cover (dense rows of counterbores that overlap) is
// worked out exactly, arc by arc, against the round tools on parallel axes. The tools are
// held only against those whose boxes meet theirs (sorted and swept): hundreds of holes cost
// about as many times one hole's neighbours, not the square of their number.
// `positions`, when given, names the position each round tool belongs to (one number for the
// bodies of one quilt cut, which the modeller's build applies as one position): a position
// takes material where one of its tools does, so that a body of it wholly inside another cut
// (an ejector's fit in the insert, standing in the plate's pocket) takes none of its own and
// is no fault. Without it, each round tool is a position of its own.
struct CutsInABlock {
  bool tangent = false;
  bool all_cut = true;
};
CutsInABlock JudgeCutsInABlock(const Box& block, const std::vector<Box>& boxes, const std::vector<RoundTool>& rounds,
                               const std::vector<int>* positions = nullptr);

// A round tool that opens into a box tool (a pocket, a slot) with no wall between them, judged
// from the tools alone: a span of the round tool, its axis along one of the box's axes, whose
// circle crosses or touches the box's outline across that axis, over a stretch of the axis
// where both are open (or where one ends on the other). A span whose circle lies wholly in
// the box's outline (a hole through a pocket's floor, a counterbore from the other face under
// it) is intended, and so is a box wholly in the circle (a square hole through a seat's floor)
// and a round about a corner of the box whose centre stands inside it (a corner's relief). `from` and `to` are the stretch along the axis (the block's frame, `axis`
// 0 to 2) where both are open; a touch gives from == to.
struct RoundIntoBox {
  size_t round = 0, span = 0, box = 0;
  int axis = 2;
  double from = 0, to = 0;
};
std::vector<RoundIntoBox> RoundsOpeningIntoBoxes(const std::vector<Box>& boxes, const std::vector<RoundTool>& rounds);

}  // namespace solid
