// What the checks of screws, fittings and the mold's components judge a placed part by: the
// solids of the mold as boxes (the plates as they stand and the placed parts with a body),
// which of them hold a point, and where a part's ends stand along its own axis.
//
// Plates and parts are boxes here: a part that stands in a plate's pocket lies inside the
// plate's box too. Where a point lies in several solids, the smallest of them is the one it
// is in (an insert in its plate's pocket, a lock's half in its pocket).
#pragma once

#include <string>
#include <vector>

#include "moldcheck/placed_parts.h"

struct MoldSolid {
  std::string name;  // the plate's or part's model
  MoldBox box;
  const PlacedComponent* part = nullptr;  // null for a plate
  double Volume() const { return box.Size(0) * box.Size(1) * box.Size(2); }
};

// The plates as built and the placed parts whose outline has a volume, but for `except` and
// the models of the machine and the workpiece.
std::vector<MoldSolid> MoldSolids(const PlacedCheck& check, bool (*except)(const PlacedComponent&) = nullptr);

// Whether the solid holds the point (on its faces counts).
bool Holds(const MoldBox& box, const double point[3]);
// A placed part that is round (a ring, a pin) holds it within its round outline only.
bool Holds(const MoldSolid& solid, const double point[3]);
// Whether a round part's outline (its sections along its own axis, placed by `placement`)
// holds the point; true for a part that is not round, whose box is its outline.
bool RoundOutlineHolds(ProMdl handle, const ProMatrix& placement, const double point[3]);
// Whether a solid other than `besides` holds the point.
bool HeldByAnother(const std::vector<MoldSolid>& solids, const double point[3], const MoldSolid* besides);
// The smallest solid holding the point, or null.
const MoldSolid* SmallestHolding(const std::vector<MoldSolid>& solids, const double point[3]);

// A part's own axis in the mold's frame, as the mold's axis it lies along (0 x, 1 y, 2 z)
// and its sense (+1 or -1); false when it lies along none.
bool AxisAlong(const PlacedComponent& part, int* axis, int* sense);

// The part's outline from its head end (where its own +z points) to its foot, along its axis:
// the coordinate of each end on that axis.
struct PartRun {
  int axis = 2, sense = 1;
  double head = 0, foot = 0;
  double centre[3] = {0, 0, 0};  // the middle of the outline, in the mold's frame
  // The point of the part's axis at a coordinate along it.
  void At(double along, double point[3]) const;
};
bool RunOf(const PlacedComponent& part, PartRun* run);
// The same, saying so in the findings when the part lies along none of the mold's axes.
bool RunOrSay(const PlacedCheck& check, const PlacedComponent& part, PartRun* run);

// "(12, -40, 3)"
std::string FormatPoint(const double point[3]);

// Whether the part's model has that DESCRIPTION (letter case aside): how a family knows its parts.
bool DescribedAs(const PlacedComponent& part, const char* description);

// Whether the part is a screw: a cap screw or a countersunk one.
bool IsScrew(const PlacedComponent& part);
// The screws of the ejector side's and the slider's own parts are judged with those parts:
// the limit pin's screw, and what the slider host (48) and the lifter host (47/54) hold.
bool JudgedWithItsPart(const PlacedComponent& part);
// The height of a screw's head from its outer end to the face under it: the cap screw's d0,
// the countersunk screw's d2; -1 for a screw part whose frame is not at its head's outer end.
double ScrewHeadHeight(const PlacedComponent& part);

// The ids of a part's features, in its order.
std::vector<int> FeatureIds(ProSolid part);
// "feature 14 (POCKET)": a feature of a part as findings name it.
std::string FeatureName(ProSolid part, int id);
// Whether a feature belongs to a waterline's group: its channel, step, seat or O-ring groove.
bool IsWaterlineFeature(ProSolid part, int id);
// The other cut features of a part whose removed material meets what the feature `id` removed
// (within the check's tolerance), in the part's order; none for a feature that removed nothing.
std::vector<int> CutsMeeting(ProSolid part, int id);

// Every part of the mold whose solid the host can measure: the plates, the mold base's
// standard parts and the placed parts, the reference bodies (the workpiece, the machine's
// platen) left out; each named as findings name it, with its model and where it stands.
struct SteelPart {
  std::string name;  // "T1_A_PLATE", "T1_GUIDE_PIN01 (component 265 of T1_CORE_COMP.ASM) at (73, 87)"
  ProMdl handle = nullptr;
  const ProMatrix* placement = nullptr;  // carries the model's frame into the mold's
  MoldBox box;
  bool plate = false;                        // a plate of the mold base
  const PlacedComponent* placed = nullptr;   // a placed part
  const ReadComponent* component = nullptr;  // a plate or a standard part of the mold base
  double Volume() const { return box.Size(0) * box.Size(1) * box.Size(2); }
};
std::vector<SteelPart> SteelParts(const PlacedCheck& check);
// Whether a model stands for what is no steel of the mold (REFERENCE_BODY, the workpiece, the
// injection machine's platen).
bool IsReferenceBody(ProMdl model);
// A standard part of the mold base as findings name it.
std::string StandardPartName(const ReadSubassembly& sub, const ReadComponent& c);
