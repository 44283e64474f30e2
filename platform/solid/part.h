// A part's solid built from its features in order. Every feature is a plain struct of
// numbers in the part's frame (millimetres and degrees); SOLID.md beside this file describes
// each kind and its parameters. A feature either applies or fails with a reason; a failed
// feature changes nothing and the build goes on with the next one.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "solid/frame.h"
#include "solid/shape.h"

namespace solid {

// ---- Base features: the first one makes the solid, later ones are joined to it.

// A box between two corners.
struct Block {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
};

// A cylinder standing on `base` along `axis`.
struct Cylinder {
  Vec3 base{0, 0, 0};
  Vec3 axis{0, 0, 1};
  double diameter = 0;
  double length = 0;
  // As the tool of a cut: the ISO 286 tolerance class of the bore it leaves where a part
  // locates in it ("H7"), or "". The modeller builds nothing of it.
  std::string fit;
};

// Coaxial cylinders one after the other from `base` along `axis`: a pin with its head, a
// bush with its flange, a screw's head and shank.
struct Step {
  double diameter = 0;
  double length = 0;
};
// A screw's outline carries its thread: the step at one end (the first, at `base`, with
// thread_at_base; else the last) is its threaded shank, the end of the body beyond it the
// screw's tip; thread_diameter the thread's nominal size (0: no thread) and thread_pitch its
// pitch (0: the coarse pitch of its size). The modeller builds the steps as they are; a quilt
// cut of the screw's outline drills the shank as a tapped hole where it stands in the part
// (the host's ThreadedBodiesAsHoles).
struct SteppedCylinder {
  Vec3 base{0, 0, 0};
  Vec3 axis{0, 0, 1};
  std::vector<Step> steps;
  double thread_diameter = 0;
  double thread_pitch = 0;
  bool thread_at_base = false;
  // What is left of a screw's outline once a quilt cut made its thread a tapped hole: the cut
  // takes it as before; a hole table leaves it out where the cut's other bodies hold it.
  bool screw_rest = false;
};

// A profile in the xy plane of `frame`, extruded along its +z by `height`: a rectangle
// `width` along x by `length` along y centred on the origin, with a radius at each corner
// (corner_radii in the order -x-y, +x-y, +x+y, -x+y; 0 is a sharp corner), a circle centred
// on the origin, or a polygon through 3 to kMostPolygonPoints (x, y) `points`, closed from
// the last back to the first: a locking block's section with its inclined face, a gib's L,
// a gear's teeth. A polygon's points may be one sector's, repeated `turns` times round the
// frame's z axis, each copy turned 360 / turns degrees further than the one before (a gear's
// teeth from the points of one tooth and the gap after it; kMostPolygonTurns copies, the
// whole polygon at most kMostTurnedPoints points). A polygon's repeated points and points
// on a straight line between their neighbours are dropped; what is left must not cross
// itself. With a `top_scale` other than 1 the profile at the top is the one at the bottom
// scaled by it about the frame's z axis, the sides running straight from one to the other:
// below 1 every side runs in towards one point of the axis (a bevel gear's teeth along its
// pitch cone), above 1 out from it.
enum class Profile { Rectangle, Circle, Polygon };
struct Extrusion {
  Frame frame;
  Profile profile = Profile::Rectangle;
  double width = 0;
  double length = 0;
  std::array<double, 4> corner_radii{0, 0, 0, 0};
  double diameter = 0;
  std::vector<std::pair<double, double>> points;
  int turns = 1;
  double height = 0;
  double top_scale = 1;
};
// The most points a polygon's profile may be given, the most times they may be turned round,
// and the most points of the whole polygon so made.
constexpr size_t kMostPolygonPoints = 400;
constexpr int kMostPolygonTurns = 1000;
constexpr size_t kMostTurnedPoints = 4000;
// The smallest and largest scale of an extrusion's top.
constexpr double kLeastTopScale = 0.01;
constexpr double kMostTopScale = 100;
// A polygon's points with its turns made: every point of `points`, then each again turned by
// 360 / turns degrees about the origin, `turns` times in all (no check of the values).
std::vector<std::pair<double, double>> TurnedPoints(const std::vector<std::pair<double, double>>& points, int turns);

// ---- Cuts. Each goes into the material along a direction (a hole's `direction`, the z
// axis of a pocket's or a slot's frame) from where it starts, to a depth or through
// everything the solid holds along that direction.

enum class HoleForm { Simple, Counterbored, Countersunk };
// A hole at each point of `at` (on the face it enters by), drilled along `direction`.
// Simple: `diameter`. Counterbored: a counterbore of counterbore_diameter and
// counterbore_depth first. Countersunk: a cone from countersink_diameter at the face down
// to `diameter`, of countersink_angle (the cone's full angle). Through everything, or blind
// `depth` deep (the depth of the full diameter, counterbore included) with a flat bottom or
// a drill point of `tip_angle` (full angle; 0 is flat); angles lie between 1 and 179
// degrees. A tapped hole (thread_diameter above 0, the thread's nominal diameter) is one
// hole carrying its thread: an ISO metric thread of thread_pitch (0: the coarse pitch of its
// size) or an ISO 228-1 pipe thread (thread_form Pipe, thread_diameter the G size's major
// diameter), thread_depth deep (0: as deep as the hole). Its solid is cut at the drill
// diameter, drill_diameter where it is given, else the tap drill of the thread
// (TapDrillDiameter), whatever `diameter` says, to the hole's depth; its thread is recorded
// in the build's threads (ThreadOfHole reads it from the hole), not modelled.
enum class ThreadForm { Metric, Pipe };
struct Hole {
  std::vector<Vec3> at;
  Vec3 direction{0, 0, -1};
  HoleForm form = HoleForm::Simple;
  double diameter = 0;
  bool through = true;
  double depth = 0;
  double tip_angle = 0;
  double counterbore_diameter = 0;
  double counterbore_depth = 0;
  double countersink_diameter = 0;
  double countersink_angle = 90;
  double thread_diameter = 0;
  double thread_depth = 0;
  double thread_pitch = 0;
  ThreadForm thread_form = ThreadForm::Metric;
  double drill_diameter = 0;
  std::string fit;  // the tolerance class of `diameter` where a part locates in it ("H7"), or ""
};

// A rectangular pocket: its frame's origin is the centre of its opening on the face it is
// cut from, its z axis points into the material; `width` along the frame's x, `length`
// along y, `depth` deep (or through everything). Its corners are sharp, rounded by
// corner_radius, or relieved by round reliefs of relief_diameter: a cylinder at each corner
// whose circle passes through the corner, its centre on the corner's diagonal inside the
// rectangle, so that it clears the corner and a square-cornered insert fits in. Radius and reliefs exclude each other.
struct Pocket {
  Frame frame;
  double width = 0;
  double length = 0;
  double depth = 0;
  bool through = false;
  double corner_radius = 0;
  double relief_diameter = 0;
  std::string fit;  // the tolerance class of its width and length where a part locates in it, or ""
};

// A straight slot with round ends: frame as a pocket's, `length` end to end along the
// frame's x, `width` along y (length at least the width), `depth` deep or through.
struct Slot {
  Frame frame;
  double length = 0;
  double width = 0;
  double depth = 0;
  bool through = false;
};

// A step cut along the whole edge where the solid's box side `side` meets its side `face`:
// `width` in from `side`, `depth` in from `face` (a clamp plate's clamping edge).
struct ClampEdge {
  Side side = Side::PlusX;
  Side face = Side::PlusZ;
  double width = 0;
  double depth = 0;
};

// A closed profile of (radius, distance along z) points turned about the z axis: a drilled
// channel with its drill point, a counterbored hole, a ring groove.
struct Revolution {
  std::vector<std::pair<double, double>> profile;
};

// Base solids taken together: the space a part's own outline closes off (a pin with its
// head, a blade ejector's shank and blade).
using Body = std::variant<Block, Cylinder, SteppedCylinder, Extrusion>;
struct Bodies {
  std::vector<Body> bodies;
};

// The removal of a closed volume placed by `frame` in the part: a box, a cylinder, a solid of
// revolution, base solids taken together or a given solid, each in the frame's coordinates.
struct QuiltCut {
  Frame frame;
  std::variant<Block, Cylinder, Revolution, Shape, Bodies> volume;
};

// ---- Rounds and chamfers, on a set of the solid's edges chosen by where they lie:

// Every edge lying in the plane of one side of the solid's box (the outline of that face
// and the rims of the holes and pockets opening in it).
struct EdgesOnSide {
  Side side = Side::PlusZ;
};
// Every straight edge parallel to an axis (seams of round faces excepted); with
// `box_edges_only`, only those on the box's own edges (in the planes of two of its sides),
// such as the four corners of a plate.
struct EdgesAlong {
  Axis axis = Axis::Z;
  bool box_edges_only = false;
};
using EdgeSet = std::variant<EdgesOnSide, EdgesAlong>;

struct Round {
  EdgeSet edges;
  double radius = 0;
};
struct Chamfer {
  EdgeSet edges;
  double distance = 0;  // the same distance on both faces
};

using FeatureKind =
    std::variant<Block, Cylinder, SteppedCylinder, Extrusion, Hole, Pocket, Slot, ClampEdge, QuiltCut, Round, Chamfer>;

struct Feature {
  std::string name;
  FeatureKind kind;
};

// What became of one feature: applied, or failed and why.
struct FeatureResult {
  std::string name;
  bool applied = false;
  std::string reason;
};

// A tapped hole's thread as a shop calls it out: designation ("M12", "M12x1.25" for a fine
// pitch, "G1/4"), nominal diameter, pitch, thread depth, and the drill's diameter and depth.
// A through hole's depths are 0 with `through` (thread_depth where one is given): the thread
// runs as far as the hole goes.
struct HoleThread {
  std::string designation;
  double diameter = 0;
  double pitch = 0;
  double depth = 0;
  double drill_diameter = 0;
  double drill_depth = 0;
  bool through = false;
};

// A thread a tapped position of a hole records: the hole's feature, where it starts, which way
// it goes, and its thread as cut (a through hole's depths its length through the solid).
struct Thread : HoleThread {
  std::string feature;
  Vec3 at{0, 0, 0};
  Vec3 direction{0, 0, -1};
};

struct BuiltPart {
  Shape solid;  // null when no base feature applied
  std::vector<FeatureResult> features;  // one per feature, in order
  std::vector<Thread> threads;
  // One per feature, in order: what an applied cut took away (its tools at every position,
  // in the part's frame), null for every other feature. The steel between two cuts is the
  // distance between theirs.
  std::vector<Shape> removed;
  // Whether a block's cuts were made as an extrusion of its section with its through holes,
  // not by the general Boolean (the same solid, face for face).
  bool cut_directly = false;
  // Of a block cut directly, the most holes one small Boolean cut (holes whose footprints meet
  // are built by Booleans of a few of them at a time); 0 where none did.
  size_t most_holes_in_one_boolean = 0;
  int FailedCount() const;
};

// Builds the features in order. Consecutive cuts are made in one Boolean operation (their
// tools given together, run in parallel); when that one fails or a cut in it splits the
// solid or leaves nothing, they are made one by one so that only the faulty ones fail.
BuiltPart BuildPart(const std::vector<Feature>& features);
// The same solid by the general Boolean alone, never extruding a block's section with its
// holes: to compare the two ways.
BuiltPart BuildPartByBooleans(const std::vector<Feature>& features);

// For the tests of the check a block built face by face passes before it is taken: a fault put
// into the faces of every block so built from now on (None: as built), which the check must
// refuse, the Boolean then cutting the block. The plane or the round face is the first of its
// kind in the block's shell.
enum class FacedFault { None, ReversedPlane, ReversedRound, LeftOutPlane, LeftOutRound, DoubledPlane, DoubledRound };
void SetFacedFault(FacedFault fault);

// The tools of one cut feature as BuildPart makes them for a solid whose tight box is
// `solid_box` (a through cut reaches through that box): each tool shape with its box, every
// position of a hole and a pocket's corner reliefs apart. `failure` says why the feature would
// fail before it cuts (it is no cut, a value is refused, a position misses the box); then
// there are no tools.
struct CutTool {
  std::vector<std::pair<Shape, Box>> shapes;
  std::string failure;
};
CutTool MakeCutTool(const Feature& cut, const Box& solid_box);
// What a cut of those tools removed, as BuiltPart::removed holds it for a cut that applied:
// its tools, every position, as one shape.
Shape RemovedByTool(const CutTool& tool);

// Whether a cylinder or a stepped cylinder builds as a base solid on its own (its values are
// ones the build takes). False for every other kind.
bool RoundBodyBuilds(const Feature& f);
// Whether a block builds as a base solid on its own, with the solid's tight box (BoundingBox
// of the solid the block makes on its own), worked out without building the part or measuring
// its volume. False for every other kind.
bool BlockBuilds(const Feature& f, Box* box);

// The tight box of a base solid on its own (a block, a cylinder, a stepped cylinder or an
// extrusion), as BoundingBox measures the solid it builds: worked out from its values for the
// block and the round bodies (no solid is made), from the built body for an extrusion. False
// for any other kind and for a body whose values its build refuses.
bool BodyBox(const Feature& f, Box* box);

// A box that holds every shape of a cut's tool, worked out without making the tool: for a
// quilt cut of base solids (blocks, cylinders, stepped cylinders). False for other cuts.
bool CutToolReach(const Feature& cut, Box* reach);

// The tools of a cut that are each round about one straight axis, one per shape of
// MakeCutTool and in its order: a hole's positions (simple, counterbored, countersunk or
// tapped, through or blind, with or without a drill point) and a quilt cut's cylinders and
// stepped cylinders. Each gives a point of its axis and its unit direction (the part's frame)
// and, along it from that point, its spans of one radius; a span whose radius changes along
// it (a countersink, a drill point) is `taper`, at its widest radius. False for any other cut
// (a pocket, a slot, a quilt cut of blocks ...), one whose values its build refuses, or one
// with a position that does not plainly reach `solid_box` (whether the build refuses that
// one goes by the modeller's looser boxes: MakeCutTool tells). Where it answers, MakeCutTool
// makes tools of these shapes and no failure: what the cut removes is known without them.
struct RoundSpan {
  double start, end, radius;
  bool taper;
};
struct RoundTool {
  Vec3 point, direction;
  std::vector<RoundSpan> spans;
};
bool RoundCutTools(const Feature& cut, const Box& solid_box, std::vector<RoundTool>* tools);
// The round ones among a quilt cut's bodies (the cylinders and stepped cylinders beside its
// blocks: the holes of a slider's rail screws in the cut of its seat), as RoundCutTools gives
// them; for any other cut, what RoundCutTools gives. False where none is round.
bool RoundBodiesOfCut(const Feature& cut, const Box& solid_box, std::vector<RoundTool>* tools);
// The tight box of a round tool: of each span as a cylinder of its radius.
Box RoundToolBox(const RoundTool& tool);

// The material of `solid` inside `near` (a box of the solid's frame), less `tools` (shapes of
// that frame): inside `near` it holds what the solid cut by every one of the tools holds, and
// nothing outside it. What a small solid shares with a large part is measured on this piece
// at the cost of the few faces near the small one. Null when the modeller fails.
Shape PieceWithin(const Shape& solid, const Box& near, const std::vector<Shape>& tools);

// The drill diameter of a tapped metric hole: ISO 2306's for the coarse sizes it lists (M5
// 4.2, M8 6.8, M12 10.2 ...), else the nominal diameter less the pitch (`pitch`, 0 for the
// ISO 261 coarse pitch of M1 to M64), and 0.85 of the nominal diameter for a size with
// neither. Of an ISO 228-1 pipe thread (`form` Pipe, by its major diameter within 0.1 mm):
// G1/8 8.8, G1/4 11.8, G3/8 15.25, G1/2 19.0; 0 for a diameter of no such size.
double TapDrillDiameter(double thread_diameter, double pitch = 0, ThreadForm form = ThreadForm::Metric);

// The thread of a hole, with every value its cut takes (the standard's pitch and drill where
// the hole gives none); false for a hole that is not tapped, or a pipe thread of no ISO 228-1
// size.
bool ThreadOfHole(const Hole& hole, HoleThread* thread);

// The smallest and largest lengths a feature accepts (millimetres), and how far from the
// part's origin a feature may stand: what lies outside is refused as out of range.
constexpr double kMinLength = 0.01;
constexpr double kMaxLength = 100000.0;
// The most positions one hole feature may have.
constexpr int kMaxHolePositions = 2000;

}  // namespace solid
