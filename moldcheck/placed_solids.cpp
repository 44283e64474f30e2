/*
 * Turns the mold's plates and placed parts into boxes, finds which of them hold a point, and reads
 * from a part's model what the checks ask of it. MoldSolids builds the list; HeldByAnother and
 * SmallestHolding scan it through Holds, which tries the box first and then, for a placed part,
 * its round outline. RunOf describes a part that lies along a mold axis by its two ends and its
 * centre. SteelParts gathers a separate list with model handles. Both lists keep pointers into the
 * check's reading, which must outlive them unchanged.
 */
#include "moldcheck/placed_solids.h"

#include <cmath>
#include <string>

#include "common/current_model.h"
#include "common/wide_text.h"
#include "moldcheck/part_ends.h"
#include "placement/screw_symbols.h"

bool Holds(const MoldBox& box, const double point[3]) {
  for (int i = 0; i < 3; ++i)
    if (point[i] < box.min[i] - kMoldCheckTolerance || point[i] > box.max[i] + kMoldCheckTolerance) return false;
  return true;
}

bool Holds(const MoldSolid& solid, const double point[3]) {
  // The box test comes first, so the model is queried just for points already inside the box; a
  // plate has a null part and stops there.
  return Holds(solid.box, point) && (!solid.part || RoundOutlineHolds(solid.part->handle, solid.part->placement, point));
}

bool RoundOutlineHolds(ProMdl handle, const ProMatrix& placement, const double point[3]) {
  ProPoint3d origin;
  ProVector direction;
  ProRoundSection* sections = nullptr;
  if (!handle ||
      ProSolidRoundSectionsGet(static_cast<ProSolid>(handle), origin, direction, &sections) != PRO_TK_NO_ERROR)
    return true;  // not round: its box is its outline
  int n = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(sections), &n);
  // The point in the part's frame (its placement's rows 0 to 2 are the part's axes in the
  // mold's frame, row 3 its origin), then along and off the part's own axis.
  double local[3];
  for (int j = 0; j < 3; ++j) {
    local[j] = 0;
    // A dot product with each axis row undoes the placement. With origin (10, 0, 0) and row 0 (0,
    // 1, 0), the point (10, 5, 0) gets local[0] = 5.
    for (int k = 0; k < 3; ++k) local[j] += (point[k] - placement[3][k]) * placement[j][k];
  }
  double t = 0;
  for (int j = 0; j < 3; ++j) t += (local[j] - origin[j]) * direction[j];
  double off = 0;
  for (int j = 0; j < 3; ++j) {
    // Taking away the share along the axis leaves the perpendicular offset; this relies on
    // direction having unit length.
    const double d = local[j] - origin[j] - t * direction[j];
    off += d * d;
  }
  off = std::sqrt(off);
  // With no sections there is nothing to limit the point, so the box result stands.
  bool holds = n == 0;
  for (int k = 0; k < n && !holds; ++k) {
    // A section may run either way along the axis, so its ends are ordered first. One from 20 to 0
    // with diameter 10 holds t = 5, off = 4, but not off = 6; one matching section is enough.
    const double lo = std::min(sections[k].from, sections[k].to), hi = std::max(sections[k].from, sections[k].to);
    holds = t >= lo - kMoldCheckTolerance && t <= hi + kMoldCheckTolerance &&
            off <= sections[k].diameter / 2 + kMoldCheckTolerance;
  }
  // The sections are read in the loop above, so they are freed after it.
  ProArrayFree(reinterpret_cast<ProArray*>(&sections));
  return holds;
}

std::vector<MoldSolid> MoldSolids(const PlacedCheck& check, bool (*except)(const PlacedComponent&)) {
  std::vector<MoldSolid> solids;
  for (const StackedPlate& p : check.plates) {
    if (!p.built) continue;
    MoldSolid s;
    s.name = p.model.str();
    s.box.min[0] = p.left;
    s.box.max[0] = p.right;
    s.box.min[1] = p.front;
    s.box.max[1] = p.back;
    s.box.min[2] = p.bottom;
    s.box.max[2] = p.top;
    solids.push_back(s);
  }
  for (const PlacedComponent& c : check.reading.placed) {
    // The machine's model and the workpiece stand for the mold's surroundings and its
    // material, not for parts of steel a screw or fitting meets.
    if (!c.hasBox || (except && except(c)) || DescribedAs(c, "InjectorMachine") || DescribedAs(c, "Workpiece"))
      continue;
    MoldSolid s;
    s.name = c.model.str();
    s.box = c.box;
    s.part = &c;
    // An outline flat in one direction, such as 50 x 30 x 0, has no volume and is dropped.
    if (s.Volume() > kMoldCheckTolerance) solids.push_back(s);
  }
  return solids;
}

// `besides` is matched by address, so it must point into `solids` itself; a copy would not be left
// out. Null leaves out none.
bool HeldByAnother(const std::vector<MoldSolid>& solids, const double point[3], const MoldSolid* besides) {
  for (const MoldSolid& s : solids)
    if (&s != besides && Holds(s, point)) return true;
  return false;
}

const MoldSolid* SmallestHolding(const std::vector<MoldSolid>& solids, const double point[3]) {
  const MoldSolid* smallest = nullptr;
  for (const MoldSolid& s : solids) {
    // Sizes compare by box volume, also for round parts, and on a tie the earlier solid stays. The
    // result points into `solids`.
    if (Holds(s, point) && (!smallest || s.Volume() < smallest->Volume())) smallest = &s;
  }
  return smallest;
}

bool AxisAlong(const PlacedComponent& part, int* axis, int* sense) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(std::fabs(part.z[i]) - 1) < 1e-6) {
      *axis = i;
      *sense = part.z[i] > 0 ? 1 : -1;
      return true;
    }
  return false;
}

void PartRun::At(double along, double point[3]) const {
  for (int i = 0; i < 3; ++i) point[i] = centre[i];
  point[axis] = along;
}

bool RunOf(const PlacedComponent& part, PartRun* run) {
  if (!part.hasBox || !AxisAlong(part, &run->axis, &run->sense)) return false;
  for (int i = 0; i < 3; ++i) run->centre[i] = part.box.Middle(i);
  // The head is the end +z points to. For a box from 10 to 40 on the axis, sense +1 gives head 40
  // and foot 10; sense -1 swaps them.
  run->head = run->sense > 0 ? part.box.max[run->axis] : part.box.min[run->axis];
  run->foot = run->sense > 0 ? part.box.min[run->axis] : part.box.max[run->axis];
  return true;
}

bool RunOrSay(const PlacedCheck& check, const PlacedComponent& part, PartRun* run) {
  if (RunOf(part, run)) return true;
  check.Add(PlacedCheck::At(part) + ": does not stand along the mold's axes");
  return false;
}

std::string FormatPoint(const double point[3]) {
  return "(" + FormatLength(point[0]) + ", " + FormatLength(point[1]) + ", " + FormatLength(point[2]) + ")";
}

bool DescribedAs(const PlacedComponent& part, const char* description) {
  return PlacedCheck::Param(part, "DESCRIPTION").CompareNoCase(description) == 0;
}

bool IsScrew(const PlacedComponent& part) { return DescribedAs(part, "Screw") || DescribedAs(part, "Flat_Screw"); }

bool JudgedWithItsPart(const PlacedComponent& part) {
  const std::vector<int>& p = part.path;
  // The path is matched from its start, and the size tests guard the indexing: 47/54/9 qualifies,
  // 47/60 does not.
  return ModelNamedAs(part.model, "screw_limpin") || (!p.empty() && p[0] == 48) ||
         (p.size() > 1 && p[0] == 47 && p[1] == 54);
}

double ScrewHeadHeight(const PlacedComponent& part) {
  double value = 0;
  if (DescribedAs(part, "Flat_Screw"))
    return PlacedCheck::Dim(part, screw_templates::flat_screw::kHeadHeight, &value) ? value : 0;
  namespace cap = screw_templates::cap_screw;
  // The socket depth serves as a test that the part has a cap screw's dimensions; its value is
  // then overwritten by the head height, which is returned.
  if (PlacedCheck::Dim(part, cap::kSocketDepth, &value) && PlacedCheck::Dim(part, cap::kHeadHeight, &value))
    return value;
  return -1;
}

bool IsWaterlineFeature(ProSolid part, int id) {
  ProFeature feature;
  ProName name;
  if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR || ProModelitemNameGet(&feature, name) != PRO_TK_NO_ERROR)
    return false;
  const std::wstring text(name);
  // Searching backwards from position 0 tests the start of the name alone, so WL_1 matches and
  // OLD_WL_1 does not. Case counts.
  return text == L"WATERLINE" || text.rfind(L"WL_", 0) == 0;
}

// The two arrays run in parallel: distances[i] belongs to others[i]. They are copied into pairs
// and freed here, so callers own no toolkit memory. A failed call gives an empty list.
std::vector<std::pair<int, double>> CutsWithin(ProSolid part, int id, double reach) {
  std::vector<std::pair<int, double>> near;
  ProFeature feature;
  int* others = nullptr;
  double* distances = nullptr;
  if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
      ProFeatureCutClearancesGet(&feature, reach, &others, &distances) != PRO_TK_NO_ERROR)
    return near;
  int n = 0;
  ProArraySizeGet(others, &n);
  for (int i = 0; i < n; ++i) near.emplace_back(others[i], distances[i]);
  ProArrayFree(reinterpret_cast<ProArray*>(&others));
  ProArrayFree(reinterpret_cast<ProArray*>(&distances));
  return near;
}

std::vector<int> CutsMeeting(ProSolid part, int id) {
  std::vector<int> meeting;
  for (const auto& [other, distance] : CutsWithin(part, id, kMoldCheckTolerance)) meeting.push_back(other);
  return meeting;
}

std::string FeatureName(ProSolid part, int id) {
  ProFeature feature;
  ProName name;
  if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR || ProModelitemNameGet(&feature, name) != PRO_TK_NO_ERROR)
    return "feature " + std::to_string(id);
  return "feature " + std::to_string(id) + " (" + FromWide(name) + ")";
}

std::vector<int> FeatureIds(ProSolid part) {
  std::vector<int> ids;
  // The lambda captures nothing, so it can pass as a C callback; the vector reaches it through the
  // data pointer. Returning PRO_TK_NO_ERROR keeps the visit going.
  auto action = [](ProFeature* feature, ProError, ProAppData data) -> ProError {
    static_cast<std::vector<int>*>(data)->push_back(feature->id);
    return PRO_TK_NO_ERROR;
  };
  ProSolidFeatVisit(part, action, nullptr, &ids);
  return ids;
}

namespace {

// Wraps a bare handle so the parameter lookups that take a placed part can be used on it. Just the
// handle is set, so don't use the result for its box or placement.
PlacedComponent ModelAsPart(ProMdl handle) {
  PlacedComponent part;
  part.handle = handle;
  return part;
}

}  // namespace

bool IsReferenceBody(ProMdl model) {
  const PlacedComponent part = ModelAsPart(model);
  const CString marked = PlacedCheck::Param(part, "REFERENCE_BODY");
  return marked.CompareNoCase("YES") == 0 || marked.CompareNoCase("TRUE") == 0 ||
         DescribedAs(part, "InjectorMachine") || DescribedAs(part, "Workpiece");
}

std::string StandardPartName(const ReadSubassembly& sub, const ReadComponent& c) {
  return c.model.str() + " (component " + std::to_string(c.id) + " of " + sub.name.str() + ") at (" +
         FormatLength(c.box.Middle(0)) + ", " + FormatLength(c.box.Middle(1)) + ")";
}

std::vector<SteelPart> SteelParts(const PlacedCheck& check) {
  std::vector<SteelPart> parts;
  const MoldReading& r = check.reading;
  for (const ReadSubassembly* sub : {&r.cavityPlates, &r.corePlates, &r.cavityParts, &r.coreParts}) {
    // Comparing addresses tells the plate groups from the standard parts; plates go by model name
    // alone, the others also by component id and position.
    const bool plates = sub == &r.cavityPlates || sub == &r.corePlates;
    for (const ReadComponent& c : sub->components) {
      // Assemblies are passed over here, as are entries without a box or handle.
      if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || IsReferenceBody(c.handle)) continue;
      SteelPart p;
      p.name = plates ? c.model.str() : StandardPartName(*sub, c);
      p.handle = c.handle;
      p.placement = &c.placement;
      p.box = c.box;
      p.plate = plates;
      p.component = &c;
      parts.push_back(p);
    }
  }
  for (const PlacedComponent& c : r.placed) {
    if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || IsReferenceBody(c.handle)) continue;
    SteelPart p;
    p.name = PlacedCheck::At(c);
    p.handle = c.handle;
    p.placement = &c.placement;
    p.box = c.box;
    // Entries from this loop set `placed` and those above set `component`, so exactly one of the
    // two is non-null.
    p.placed = &c;
    parts.push_back(p);
  }
  return parts;
}
