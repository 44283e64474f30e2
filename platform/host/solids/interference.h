// Interference between solids placed in one assembly, in the frame of the assembly at the top
// of their component paths: their boxes first, then, where the boxes meet, the common volume
// of their solids (host/solids/solids.h); solids that are not parts (assemblies) by their boxes. What
// two whole parts share where it lies in the room a thread of one of them leaves its screw (a
// screw of its size in a tapped hole cut at the drill, host/solids/part_holes.h) is no interference.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/model.h"
#include "solid/shape.h"

namespace host {

struct Interference {
  Model* first = nullptr;   // the two solids that overlap
  Model* second = nullptr;
  Box overlap;              // their common box, in the top's frame
  double volume = 0.0;
};

// What takes part in an interference: the solid at the end of a component path, or, when
// `extent` is given, only that space of it (a quilt's extent, in the solid's own frame): the
// box, or, when `space` is given too, that solid (of the same frame; `extent` its tight box),
// the space a quilt's feature describes; `rounds` its sections when they are round on one axis
// (then measured on them where the other part's material near them is boxes or round).
struct SpaceRounds;
struct Occurrence {
  Occurrence() = default;
  Occurrence(ModelPath path_, const Box* extent_ = nullptr, solid::Shape space_ = {})
      : path(std::move(path_)), extent(extent_), space(std::move(space_)) {}
  ModelPath path;
  const Box* extent = nullptr;
  solid::Shape space;
  std::shared_ptr<const SpaceRounds> rounds;
};

// The interference of the solids at the ends of two component paths from the same top.
// kOk with one entry when they share some volume (above the modeller's clash volume), none
// when they do not (or a solid has no outline); kBadInputs when a path does not lead to a part or an assembly;
// kBadContext when the paths start from different tops.
int ComputeInterference(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found);
// The same for many pairs at once (`found` one list a pair): what is told without the modeller
// first; then what the search reads of the pairs left is built, and their pieces are cut and
// measured side by side. With `failures`, a pair the modeller could not measure has why there
// (its entry in `found` is then the box both outlines share, as ComputeInterference gives it).
int ComputeInterferences(const std::vector<std::pair<Occurrence, Occurrence>>& pairs,
                         std::vector<std::vector<Interference>>* found, std::vector<std::string>* failures = nullptr);
// The same for pairs of parts whose solids are known to come near each other, whatever their
// outlines say (a clash check that compared the solids' own boxes): each pair's parts, where
// they stand in one top (as FollowPath gives it) and `common` the box both solids' boxes share;
// a pair's entry in `failures` why it could not be measured.
struct PartPair {
  Model* a = nullptr;
  Model* b = nullptr;
  Transform place_a, place_b;
  Box common;
};
void MeasurePartPairs(const std::vector<PartPair>& pairs, std::vector<std::vector<Interference>>* found,
                      std::vector<std::string>* failures);
// Forgets the answers MeasurePartPairs keeps of the pairs it measured.
void ForgetKeptPairAnswers();
// The same as far as it is told without the modeller measuring the solids (their boxes, the
// sections of round parts, the boxes a plate is made of near them: host/solids/solids.h): `known`
// false (with kOk) where the modeller must tell, and ComputeInterference then does. A search
// of many pairs asks this first, and builds side by side only the solids of the pairs left.
int ComputeInterferenceWithoutTheModeller(const Occurrence& first, const Occurrence& second,
                                          std::vector<Interference>* found, bool* known);

// A cylinder (its base point, unit axis, diameter and length) and a part placed by `part_at`,
// both in one frame.
struct CylinderMeasure {
  Model* part = nullptr;
  Transform part_at;
  Vec3 base{0, 0, 0}, axis{0, 0, 1};
  double diameter = 0, length = 0;
};
// What MeasureCylinders gives where it has no volume.
constexpr double kNoSolid = -1;        // the part has no solid (or is no part)
constexpr double kNotMeasured = -2;    // the modeller could not measure it

// The volume of each part's solid within its cylinder: from the sections of a round part less
// its round cuts on parallel axes (a ring's bore and screw holes, overlapping or not), the round
// bodies of a part on axes of their own (an eyebolt's shank and eye), or the boxes and round
// tools a part is made of near the cylinder (a disc across a box's side by its rectangle, a
// tapped hole drilled in from that side), where they tell; else from
// the piece of the part near the cylinder (host/solids/solids.h), the pieces cut and measured side by
// side. Each answer is kept with the part while it stays as it is, and answers the same
// question again without measuring.
std::vector<double> MeasureCylinders(const std::vector<CylinderMeasure>& asked);
// A box (its corners, in one frame: the space a part passes through on its way into its seat)
// and a part placed by `part_at` in that frame.
struct BoxMeasure {
  Model* part = nullptr;
  Transform part_at;
  Box box;
};
// The volume of each part's solid within its box: from the boxes the part is made of near it
// (a plate, its pocket, the box tools of its cuts) where the box stands square to the part and
// they tell; else from the piece of the part near the box, the pieces cut and measured side by
// side. Each answer is kept with the part while it stays as it is. kNoSolid and kNotMeasured
// as MeasureCylinders gives them.
std::vector<double> MeasureBoxes(const std::vector<BoxMeasure>& asked);
// With `whole` true, MeasureCylinders and MeasureBoxes measure by the modeller on the part's
// whole solid, keeping nothing: the answer the measures above must give, for a test to compare
// a check both ways.
void MeasureCylindersOnWholeSolids(bool whole);

// Within the host: what the interference reports (interference.cpp) ask of the measures told
// without the modeller (interference_measures.cpp).

// What two occurrences share when it can be told without the modeller (host/solids/solids.h): true
// with the answer given to `found`, false when the modeller must tell. `a` and `b` are the
// parts at the ends of their paths, placed by `place_a` and `place_b`; `common` the box both
// outlines share.
bool MeasuredWithoutTheModeller(const Occurrence& first, const Occurrence& second, Model* a, Model* b,
                                const Transform& place_a, const Transform& place_b, const Box& common,
                                std::vector<Interference>* found);

// The outline of an occurrence whose path ends at `end`, placed by `placement`.
bool BoxOfOccurrence(const Occurrence& o, const Model* end, const Transform& placement, Box* box);

}  // namespace host
