// The search of what placed solids share, near a box (host/solids/solid_search.cpp): what it reads of
// a part (its solid before its last cuts, the tools of those cuts near the box, the boxes and
// round tools they are made of) and what it knows of a part's cuts without building its solid;
// and the spaces a quilt's cut describes, as base solids and as cut descriptions.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/model.h"
#include "host/solids/solids.h"
#include "solid/part.h"
#include "solid/shape.h"

namespace host {

// The search of what placed solids share reads a large part only near the solid it is measured
// against. SolidExtent: a box of the part's frame that holds its whole solid (its solid before
// its last cuts). SolidNear: a shape that holds exactly the part's material inside `near` (a
// box of the part's frame): the part's solid before its last cuts, within the box, less the
// tools of those cuts that come near it; the whole solid of a part that ends in no cut. Both
// are kept until the part changes; neither builds the whole solid of a part that ends in cuts.
// False when the part has no solid.
bool SolidExtent(Model* part, solid::Box* extent);
bool SolidNear(Model* part, const solid::Box& near, solid::Shape* shape);
// SolidNear in three steps, so that the modeller's work may run on other threads: the calling
// thread orders the piece (OrderPiece: what the part is made of near the box, worked out and
// kept with the part; false when the part has no solid), any thread cuts it (CutPiece reads
// only the order and its shapes), and the calling thread keeps it (KeepPiece: a piece the
// modeller could not cut is the whole solid). An order whose `ready` shape is set (a piece
// kept from before, or a whole solid) needs no cutting.
struct PieceOrder {
  solid::Shape ready;
  solid::Shape solid;  // else: the solid before the part's last cuts, within `near`, less `tools`
  solid::Box near;
  std::vector<solid::Shape> tools;
  std::vector<double> where;  // the box, as the part keeps its pieces
};
bool OrderPiece(Model* part, const solid::Box& near, PieceOrder* order);
solid::Shape CutPiece(const PieceOrder& order);
solid::Shape KeepPiece(Model* part, const PieceOrder& order, const solid::Shape& piece);
// Measures kept with a part while it stays as it is (while what its solid is made of stays the
// same): a value by the numbers of the question (where the part stands, what was asked of it).
// A repeated check of an unchanged mold asks the modeller nothing.
bool KeptMeasure(Model* part, const std::vector<double>& question, double* value);
// What the part's solid is made of now, as an object that stays the same while it does (and
// is held by whoever keeps it, so that no other takes its place): an answer about two parts
// is kept by both.
std::shared_ptr<const void> SolidState(Model* part);
void KeepMeasure(Model* part, const std::vector<double>& question, double value);
// Two quicker answers for the search, each exact where it answers (false where it cannot: then
// SolidNear reads the part). BoxesNear: the part's material inside `near` is `base` (a box of
// the part's frame) less the `holes` (boxes of that frame), because its solid before its last
// cuts is a box and so is each of those cuts' tools that reaches into `near` (a plate, its
// pocket, a quilt's space); given `others`, a tool that is no box reaching into `near` goes
// there as its tight box instead of making the answer false. StandsInALastCut: `other`, placed by `at` in the part's frame,
// stands wholly in the space one of the part's last cuts removed for it (a cut of the space
// of its own base solids where it stands now, as an ejector's placement cuts it), so that the
// two share nothing.
// Given `rounds`, a tool that is round about an axis (solid::RoundCutTools: a hole, a quilt
// cut of cylinders) goes there, with its box, instead of to `others`; such a tool is known by
// its spans and never made (a plate with hundreds of ejectors' cuts makes none of them).
struct RoundHole {
  solid::RoundTool tool;
  solid::Box box;
};
bool BoxesNear(Model* part, const solid::Box& near, solid::Box* base, std::vector<solid::Box>* holes,
               std::vector<solid::Box>* others = nullptr, std::vector<RoundHole>* rounds = nullptr);
bool StandsInALastCut(Model* part, Model* other, const Transform& at);
// A part whose solid, or whose solid before its last cuts (`whole` false), is round bodies on
// one axis (cylinders and stepped cylinders, nothing else, each of values its build takes and
// each touching those before it, so that they join): a point of the axis and
// its unit direction in the part's frame, and along it the sections of one radius, from
// `start` to `end` measured from the point. False for any other part.
bool RoundBodiesOf(Model* part, Vec3* point, Vec3* direction, std::vector<RoundSection>* sections, bool* whole);
// A part whose solid, or whose solid before its last cuts (`whole` false), is round bodies on
// axes of their own (cylinders, stepped cylinders and extruded circles, each of values its
// build takes: an eyebolt's shank and its eye), each as a round tool of its spans in the part's
// frame. False for any other part.
bool RoundBodiesOnAxes(Model* part, std::vector<solid::RoundTool>* bodies, bool* whole);
// A distance that no two points of two lists of round tools (of one frame) come nearer than:
// each tool lies within its widest span's radius of its axis between its first span's start and
// its last span's end.
double RoundToolsApartAtLeast(const std::vector<solid::RoundTool>& a, const std::vector<solid::RoundTool>& b);
// The tools of a part's last cuts (those after its solid before its last cuts) when every one
// is round (solid::RoundCutTools), in the part's frame: that solid less these is the part's
// solid (a spring's bore, a bush's). False when the part ends in no cut or a last cut is not
// round; given `others`, a last cut of a turned profile (a sprue's) gives `tools` a tool of
// tapered spans, each as wide as the profile's widest between its ends, and any other last cut
// that is not round gives `others` the box of each of its tools.
// With `cones`, also each tool's spans' radii at their start and at their end, where they are
// known: a turned profile's span bounded by one edge of the profile is a cone of those radii
// (each span of a drilled profile, a round tool of one span an edge, is), any other span not
// tapered a cylinder; (-1, -1) for a span whose radii are not known.
bool LastRoundCuts(Model* part, std::vector<solid::RoundTool>* tools, std::vector<solid::Box>* others = nullptr,
                   std::vector<std::vector<std::pair<double, double>>>* cones = nullptr);
// The round tools of one cut of a part (solid::RoundCutTools: a hole's positions, a quilt
// cut's cylinders, also those beside its blocks), in the part's frame, as the part's solid
// takes them now. False when the feature makes no cut now (it is no cut, its `when` leaves it
// out, it cannot be worked out) or none of its tools is round (a pocket, a slot).
bool RoundToolsOfCut(Model* part, int feature_id, std::vector<solid::RoundTool>* tools);

// The solid of the part at the end of a component path, placed in the frame of the path's
// top. False when the path does not lead to a part or the part has no solid.
bool PlacedSolidOf(const ModelPath& path, solid::Placed* placed);

// The steel a cut leaves: the other cuts of the part (those of the cut's own UDF group aside)
// whose removed material comes within `reach` millimetres of what the cut `feature_id`
// removed, each with the least distance between the two (0 where they meet), in the part's
// order. False when that feature removed nothing (it is no cut of the part, or it failed).
// A block whose cuts all come last and are judged clean (CutsJudgedClean) is answered from the
// tools of the cuts near the asked one, without building the part's solid.
bool CutClearances(Model* part, int feature_id, double reach, std::vector<std::pair<int, double>>* found);
// The ids of the part's features that cut its solid (its holes, pockets, slots, clamped edges
// and quilt cuts), each once, in order, read from what it is made of without building it: the
// only features CutClearances finds near one another, so that a part with fewer than two has
// no two cuts to measure.
std::vector<int> CutFeaturesOf(Model* part);

// The box (the part's frame) of what a cut feature removed from the part: its tools at every
// position. False when it removed nothing (it is no cut of the part, or it failed). The last
// cuts of a block whose tools are judged clean (CutsJudgedClean) are known from their tools
// without building the part's solid.
bool CutOutline(Model* part, int feature_id, solid::Box* box);
// Whether the part is a block whose last cuts are judged from their tools alone
// (solid::JudgeCutsInABlock) as touching nothing without crossing it, each taking material and
// none cutting the block apart: then its solid is sound and each of those cuts removes its
// tools' material, known without the Boolean of the whole part.
bool CutsJudgedClean(Model* part);
// Whether the part's solid reaches as far as its blank every way, known without building the
// whole solid: a block whose last cuts are judged clean (CutsJudgedClean) and leave, at each of
// its six sides, a corner of the block that no cut's box reaches. Then `blank` is the block's
// solid, whose tight box, placed anywhere, is the part's solid's.
bool BlankBoundsSolid(Model* part, solid::Shape* blank);
// Whether the part is one block and nothing else (a part drawn as its outline): a box, sound as
// it is, known without building it.
bool IsALoneBlock(Model* part);
// The round cuts of a block that open into a cut made of boxes (a pocket, a slot) with no
// wall between them (solid::RoundsOpeningIntoBoxes), judged from the tools of the block's last
// cuts alone, in the part's frame: each with the two features, the span of the round tool
// (its point, direction and the one span), the box and the stretch along the axis. False when
// the part is no block with last cuts, or a tool of them cannot be worked out: nothing judged.
struct CutOpening {
  int round_feature = 0, box_feature = 0;
  solid::RoundTool span;
  solid::Box box;
  int axis = 2;
  double from = 0, to = 0;
};
bool CutsOpeningIntoBoxes(Model* part, std::vector<CutOpening>* found);
// What the part's solid is made of, as text: two parts with the same key have the same solid
// (the copies of a model, a model built again at the same values). Empty for no part.
std::string SolidKey(Model* part);

// The description of a cut that removes the space a quilt closes off (its box in its owner's
// frame) from a part, `placement` placing the quilt's owner in the part's frame.
std::string QuiltCutDescription(const Box& extent, const Transform& placement);
// The same for a space of revolution: a closed profile of (radius, distance along z) points
// turned about the z axis of the quilt's frame.
std::string QuiltCutDescription(const std::vector<std::pair<double, double>>& profile, const Transform& placement);

// The same for the space a part's own outline closes off: `bodies`, the part's base solids as
// BodiesOfPart gives them.
std::string QuiltCutDescription(const std::string& bodies, const Transform& placement);
// The description of a hole (every value but its positions and direction: a UDF's tapped
// hole worked out) entering at the placement's origin along its z axis.
std::string HoleCutDescription(const solid::Hole& hole, const Transform& placement);
// The outline of a part's solid: the tight boxes of its base solids (its blocks, cylinders,
// stepped cylinders and extrusions as its build takes them, or the block of its outline when
// it has none) taken together, kept while what the part is made of stays the same. A cut takes
// material away inside it only: where a cut shaves an end, the solid may lie a little within
// its outline. False when the part has no base solid that builds.
bool SolidOutline(Model* part, Box* box);
// The outline of a solid in its own frame: a part's box; for an assembly its own box
// together with those of its active components, placed.
Box SolidBox(const Model& model);

// The outline of the solid at the end of a component path, in the frame of the path's top.
// False when the path does not lead to a solid or the solid has no outline.
bool OccurrenceBox(const ModelPath& path, Box* box);

// The base solids a part is made of (its blocks, cylinders, stepped cylinders and
// extrusions, its cuts left out), as a description's list with every value a number. False
// when the part has none.
bool BodiesOfPart(Model* part, std::string* bodies);
// The same for components of an assembly (their feature ids, or every one for none), each
// body where its part stands in the assembly (the parts of a sub-assembly too) and grown by
// `clearance` on every side; with `quilt`, the components it names as travelling are taken
// over their travel (GeomItem::travel), and those it names tight at their own size.
bool BodiesOfComponents(Model* assembly, const std::vector<int>& ids, double clearance, std::string* bodies,
                        const GeomItem* quilt = nullptr);
// The same for the active components of an assembly whose model's DESCRIPTION is one of
// `descriptions`, at their own size; false when none of them has a solid.
bool BodiesOfDescribedComponents(Model* assembly, const std::vector<std::string>& descriptions, std::string* bodies);
// The base solids a quilt closes off in its owner's frame: those of the components it names
// (GeomItem::outline), or, for a quilt of a part, the space its feature describes (a
// description of kind "space": an ejector's holes with their clearances) or, when it
// describes none, the part's own base solids. False for a quilt whose space is its box, or
// none. A component whose part asks for a space round itself (a quilt of such a space) counts
// among an outline's components by that space instead of its base solids.
bool QuiltBodies(Model* owner, const GeomItem& quilt, std::string* bodies);
// The space a quilt of a part closes off when its feature describes it, as a solid of the
// part's frame with its tight box; both kept with the part while it stays as it is (a space of
// the same bodies is one solid for every part). Given `rounds`, also the space's sections when
// its bodies are round on one axis (an ejector's holes with their clearances: SpaceRounds), or
// none. False for any other quilt.
struct SpaceRounds {
  Vec3 point{0, 0, 0}, direction{0, 0, 1};  // a point of the axis and its unit direction
  std::vector<RoundSection> sections;      // along it from the point, their union the space
};
bool QuiltSpaceSolid(Model* part, const GeomItem& quilt, solid::Shape* shape, const Box** box,
                     std::shared_ptr<const SpaceRounds>* rounds = nullptr);

}  // namespace host
