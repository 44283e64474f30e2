// One description of each hole of a part, as a shop machines it: the face it is machined from,
// where its axis enters there, and its steps in order from that face (a counterbore or a
// countersink, a fit length, a clearance, a thread and its tap drill), each with its diameter
// and its depth from the entry face, the last through where it leaves the part. Made from the
// part's features: its hole features (HolesOfPart) and the round tools of its other cuts
// (RoundCutsOfPart) taken together on each axis, whatever cut them. The drawings' hole tables
// and the sections' hole marks read it; so may a check of the threads.
#pragma once

#include <string>
#include <vector>

#include "host/model/model.h"
#include "solid/part.h"
#include "solid/shape.h"

namespace host {

// The faces of a part's box a hole is machined from: the top (the greatest z, the face a plan
// view looks at), the back, and the sides by the way their outward normals point.
enum class HoleFace { Top, Back, PlusX, MinusX, PlusY, MinusY };

// A step of a hole, from where the step before it ends (or the entry face) to `depth`.
enum class HoleStepKind {
  Counterbore,  // the seat of a head, of a hole feature's counterbore
  Countersink,  // a cone from `diameter` at the entry face, of `angle`
  Bore,         // a plain bore: a fit length, a clearance, a channel
  Taper,        // a bore whose diameter changes along it, at its widest
  Thread,       // a tapped length: `diameter` the thread's nominal size, cut at `drill`
  Drill,        // a tapped hole's drill past its thread
};
struct HoleStep {
  HoleStepKind kind = HoleStepKind::Bore;
  double diameter = 0;
  double depth = 0;      // from the entry face, along the axis, to where the step ends
  bool through = false;  // it ends where the hole leaves the part (or opens into an opening beyond)
  std::string fit;       // the ISO 286 tolerance class of a bore that locates a part ("H7"), or ""
  std::string thread;    // of a Thread: its designation ("M12", "M12x1.25", "G1/4")
  double drill = 0;      // of a Thread: the diameter its hole is cut at
  double angle = 0;      // of a Countersink: the cone's full angle
};

struct HoleDescription {
  solid::Vec3 entry{0, 0, 0};       // where the axis enters the part (the part's frame)
  solid::Vec3 direction{0, 0, -1};  // unit, into the part
  // The face the hole is machined from: the box face it enters by, or, where it enters on the
  // floor of a pocket or seat, the face that opening is cut from, the floor `floor_depth` below
  // it (measured square to the face; 0 on the face itself).
  HoleFace face = HoleFace::Top;
  double floor_depth = 0;
  std::vector<HoleStep> steps;
  std::vector<int> features;  // the features that cut it, each once, in the part's order
  // Its angle to the face's normal, in degrees: 0 for a hole square to its face.
  double Inclination() const;
  bool Through() const { return !steps.empty() && steps.back().through; }
};

// Whether pieces of a hole stand in steel where its features alone cannot say: a step, or the
// part's length beyond an end of a hole, that lies in the room another cut opened (a pocket, a
// slot, a seat: a cut that is not round). Of each point, whether it lies in the part's material.
// Without one, a piece inside such an opening is taken for air.
class SteelAt {
 public:
  virtual ~SteelAt() = default;
  virtual std::vector<bool> InMaterial(const std::vector<solid::Vec3>& points) const = 0;
};
// The part's built solid asked.
class SolidSteel : public SteelAt {
 public:
  explicit SolidSteel(solid::Shape shape) : shape_(std::move(shape)) {}
  std::vector<bool> InMaterial(const std::vector<solid::Vec3>& points) const override;

 private:
  solid::Shape shape_;
};

// The holes of a part whose solid's box is `box` (of the part's frame): on each axis the round
// cuts taken together as one profile (at each depth the widest, a plain bore within a thread
// the thread's), clipped to the box, the pieces with no steel round them left out, cut into
// holes where the profile stops; each hole from the face it opens on (both: the one its
// widest end is at, else the face its steps narrow away from; a profile that narrows from both
// ends is two holes, one from each face, meeting at the narrowest), its steps from there. A
// hole whose profile runs past the part opens its last step through. In order of the axes'
// first cuts. Works out in n log n of the cuts, the steel asked once of all the pieces.
std::vector<HoleDescription> DescribeHoles(Model* part, const solid::Box& box, const SteelAt* steel = nullptr);

}  // namespace host
