// What only the solids show: every pin, bush, screw, ejector and lifter of the mold (the mold
// base's standard parts of those families, the ejectors and lifters placed in it and the
// screws a screw command placed with their holes) stands in material removed for it where it
// crosses a plate, a hole or cut of its size, so that the two share no volume (a part meant to
// stand in its bore with interference, PRESS_FIT, aside), when the check's settings ask for
// it; and every waterline
// channel drilled into a plate removed its material and leaves at least the check's least
// steel (MoldCheckSettings) to every other hole or cut of the plate. Channels of one circuit
// that meet are connected on purpose; only one that passes another too close is a finding.
// A channel also runs inside its part and clear of every other part standing in the mold.
#include <algorithm>
#include <initializer_list>
#include <cstring>

#include "common/current_model.h"
#include "common/parameters.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/part_families.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "placement/quilt_cut.h"

namespace {

// A solid of the mold as the interference search takes it: its model in its path from the
// assembly read.
struct Occurrence {
  std::string name;
  ProMdl handle = nullptr;
  std::vector<int> path;
  MoldBox box;
};

bool BoxesShareVolume(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (std::min(a.max[i], b.max[i]) - std::max(a.min[i], b.min[i]) <= kMoldCheckTolerance) return false;
  return true;
}

// Whether a family's name, in words, is one of those that pass through plates in holes of
// their own.
bool PassesInAHole(CString what) {
  what.MakeLower();
  for (const char* kind : {"pin", "bush", "screw", "sleeve"})
    if (what.Find(kind) >= 0) return true;
  return false;
}

// A standard part of the mold base, by its family.
bool PassesInAHole(const ReadComponent& c) {
  for (const PartFamilyRule& rule : PartFamilyRules())
    if (ModelNamedAs(c.model, rule.model)) return PassesInAHole(CString(rule.what));
  return false;
}

// Whether the component of a placed part belongs to a UDF group of its assembly: a screw a
// screw command placed with its holes.
bool PlacedByGroup(ProMdl top, const PlacedComponent& c) {
  if (c.path.empty()) return false;
  std::vector<int> ids(c.path.begin(), c.path.end() - 1);
  ProAsmcomppath path;
  ProMdl parent = nullptr;
  ProFeature component;
  ProGroup group;
  return ProAsmcomppathInit(static_cast<ProSolid>(top), ids.data(), static_cast<int>(ids.size()), &path) ==
             PRO_TK_NO_ERROR &&
         ProAsmcomppathMdlGet(&path, &parent) == PRO_TK_NO_ERROR &&
         ProFeatureInit(static_cast<ProSolid>(parent), c.path.back(), &component) == PRO_TK_NO_ERROR &&
         ProFeatureGroupGet(&component, &group) == PRO_TK_NO_ERROR;
}

// A part placed in the mold: an ejector, a lifter or a runner lock pin and its set screw by
// its DESCRIPTION, a screw when a screw command's group brought it (the template mold's own
// screws and springs, and the screws of the sprue system, stand where the plate templates
// have no seats for them yet: the clash check shows them).
bool PassesInAHole(ProMdl top, const PlacedComponent& c) {
  CString description = PlacedCheck::Param(c, "DESCRIPTION");
  description.MakeLower();
  for (const char* kind : {"ejp", "sleeve", "lifter", "runner_lock_pin", "set_screw"})
    if (description.Find(kind) >= 0) return true;
  return (description == "screw" || description == "flat_screw") && PlacedByGroup(top, c);
}

bool PressFit(ProMdl handle) {
  ProModelitem owner;
  if (ProMdlToModelitem(handle, &owner) != PRO_TK_NO_ERROR) return false;
  const CString fit = GetParamValue("PRESS_FIT", &owner);
  return fit.CompareNoCase("YES") == 0 || fit.CompareNoCase("TRUE") == 0;
}

// The legacy record of an occurrence under the assembly read.
bool Record(ProMdl top, const Occurrence& o, ProLegacySelection* record) {
  ProAsmcomppath path;
  std::vector<int> ids = o.path;
  ProModelitem item;
  ProSelection selection = nullptr;
  if (ProAsmcomppathInit(static_cast<ProSolid>(top), ids.data(), static_cast<int>(ids.size()), &path) !=
          PRO_TK_NO_ERROR ||
      ProMdlToModelitem(o.handle, &item) != PRO_TK_NO_ERROR || ProSelectionAlloc(&path, &item, &selection) != PRO_TK_NO_ERROR)
    return false;
  std::memset(record, 0, sizeof *record);
  FillLegacySelection(selection, record);
  ProSelectionFree(&selection);
  return true;
}

std::string Where(const ProInterference& i) {
  const double at[3] = {(i.min[0] + i.max[0]) / 2, (i.min[1] + i.max[1]) / 2, (i.min[2] + i.max[2]) / 2};
  return FormatPoint(at);
}

// The parts of sub-assemblies of the mold base that `keep` keeps, each named by `name`, as the
// interference search takes them.
template <class Name, class Keep>
std::vector<Occurrence> OccurrencesOf(std::initializer_list<const ReadSubassembly*> subs, Name name, Keep keep) {
  std::vector<Occurrence> found;
  for (const ReadSubassembly* sub : subs)
    for (const ReadComponent& c : sub->components) {
      if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || !keep(c)) continue;
      std::vector<int> path = sub->path;
      path.push_back(c.id);
      found.push_back({name(*sub, c), c.handle, path, c.box});
    }
  return found;
}

void CheckPartsInTheirHoles(const PlacedCheck& check) {
  const MoldReading& reading = check.reading;
  if (!reading.handle || !check.settings.partsInHoles) return;
  std::vector<Occurrence> plates = OccurrencesOf(
      {&reading.cavityPlates, &reading.corePlates},
      [](const ReadSubassembly&, const ReadComponent& c) { return c.model.str(); },
      [](const ReadComponent&) { return true; });
  std::vector<Occurrence> parts = OccurrencesOf(
      {&reading.cavityParts, &reading.coreParts},
      [](const ReadSubassembly& sub, const ReadComponent& c) {
        return c.model.str() + " (component " + std::to_string(c.id) + " of " + sub.name.str() + ")";
      },
      [](const ReadComponent& c) { return PassesInAHole(c) && !PressFit(c.handle); });
  for (const PlacedComponent& c : reading.placed)
    if (c.hasBox && c.handle && PassesInAHole(reading.handle, c) && !PressFit(c.handle))
      parts.push_back({PlacedCheck::At(c), c.handle, c.path, c.box});

  // Boxes first: only where a part's box shares volume with a plate's do the solids tell.
  std::vector<std::pair<const Occurrence*, const Occurrence*>> meeting, pairs;
  for (const Occurrence& part : parts)
    for (const Occurrence& plate : plates)
      if (BoxesShareVolume(part.box, plate.box)) meeting.push_back({&part, &plate});
  std::vector<ProLegacySelection> records;
  records.reserve(2 * meeting.size());  // a record is large: the array is made once
  for (const auto& [part, plate] : meeting) {
    ProLegacySelection a, b;
    if (!Record(reading.handle, *part, &a) || !Record(reading.handle, *plate, &b)) continue;
    records.push_back(a);
    records.push_back(b);
    pairs.push_back({part, plate});
  }
  if (pairs.empty()) return;
  // All pairs at once (the host builds their solids side by side); a pair that shares volume is
  // then told by its own search, as several parts may share one model.
  ProInterference* found = nullptr;
  int count = 0;
  if (pro_compute_interference(records.data(), static_cast<int>(pairs.size()), &found, &count) != PRO_TK_NO_ERROR) {
    check.Add(reading.assembly.str() + ": the interference of its parts and plates cannot be computed");
    return;
  }
  if (found) pro_interference_volume_release(found, count);
  if (count == 0) return;
  for (size_t k = 0; k < pairs.size(); ++k) {
    ProInterference* one = nullptr;
    int n = 0;
    if (pro_compute_interference(&records[2 * k], 1, &one, &n) != PRO_TK_NO_ERROR || n == 0) continue;
    char volume[40];
    std::snprintf(volume, sizeof volume, "%.1f", one[0].volume);
    check.Add(pairs[k].first->name + ": stands in the steel of " + pairs[k].second->name + " around " + Where(one[0]) +
              " (" + volume + " mm3 shared): no hole or cut of its size there");
    pro_interference_volume_release(one, n);
  }
}

REGISTER_PLACED_FAMILY("parts in their holes", CheckPartsInTheirHoles);

// A standard part of the mold base (a pin, a bush, a screw) that shares steel with a part
// placed in the mold: a rebuild to another type or size moved the standard parts under a part
// placed before it (the ejector guide pins into a slider's rail screws). Judged by the solids
// where their boxes meet, as the parts in their holes are.
void CheckStandardPartsClearOfPlacedParts(const PlacedCheck& check) {
  const MoldReading& reading = check.reading;
  if (!reading.handle || !check.settings.partsInHoles) return;
  const std::vector<Occurrence> standard =
      OccurrencesOf({&reading.cavityParts, &reading.coreParts}, StandardPartName, [](const ReadComponent&) {
        return true;
      });
  std::vector<Occurrence> placed;
  for (const PlacedComponent& c : reading.placed)
    if (c.hasBox && c.handle && ModelTypeOf(c.handle) == PRO_MDL_PART && !IsReferenceBody(c.handle))
      placed.push_back({PlacedCheck::At(c), c.handle, c.path, c.box});
  for (const Occurrence& part : standard)
    for (const Occurrence& other : placed) {
      ProLegacySelection records[2];
      if (!BoxesShareVolume(part.box, other.box) || !Record(reading.handle, part, &records[0]) ||
          !Record(reading.handle, other, &records[1]))
        continue;
      ProInterference* one = nullptr;
      int n = 0;
      if (pro_compute_interference(records, 1, &one, &n) != PRO_TK_NO_ERROR || n == 0) continue;
      char volume[40];
      std::snprintf(volume, sizeof volume, "%.1f", one[0].volume);
      check.Add(part.name + ": shares steel with " + other.name + " around " + Where(one[0]) + " (" + volume +
                " mm3)");
      pro_interference_volume_release(one, n);
    }
}

REGISTER_PLACED_FAMILY("standard parts clear of placed parts", CheckStandardPartsClearOfPlacedParts);

void CheckWaterlineSteel(const PlacedCheck& check) {
  const double least = check.settings.waterlineSteel;
  // Every part of the mold once: the plates, the standard parts, the placed parts (an insert).
  std::vector<std::pair<ProMdl, std::string>> models;
  auto add = [&models](ProMdl handle, const CString& name) {
    if (handle && ModelTypeOf(handle) == PRO_MDL_PART &&
        std::none_of(models.begin(), models.end(), [&](const auto& m) { return m.first == handle; }))
      models.push_back({handle, name.str()});
  };
  for (const ReadSubassembly* sub : {&check.reading.cavityPlates, &check.reading.corePlates,
                                     &check.reading.cavityParts, &check.reading.coreParts})
    for (const ReadComponent& c : sub->components) add(c.handle, c.model);
  for (const PlacedComponent& c : check.reading.placed) add(c.handle, c.model);
  for (const auto& [handle, model] : models) {
    const ProSolid part = static_cast<ProSolid>(handle);
    const std::vector<int> ids = FeatureIds(part);
    for (int id : ids) {
      if (!IsWaterlineFeature(part, id)) continue;
      ProFeature feature;
      ProFeatureInit(part, id, &feature);
      int* others = nullptr;
      double* distances = nullptr;
      const ProError status = ProFeatureCutClearancesGet(&feature, least, &others, &distances);
      const std::string named = model + ": waterline " + FeatureName(part, id);
      if (status == PRO_TK_E_NOT_FOUND) {
        ProFeatStatus state = PRO_FEAT_ACTIVE;
        ProFeatureStatusGet(&feature, &state);
        if (state == PRO_FEAT_FAILED) check.Add(named + " removes no material: its cut failed in the part");
        continue;
      }
      if (status != PRO_TK_NO_ERROR) continue;
      int n = 0;
      ProArraySizeGet(others, &n);
      for (int k = 0; k < n; ++k) {
        // Channels of a circuit meet on purpose; a channel passing another too close does not.
        if (distances[k] <= kMoldCheckTolerance && IsWaterlineFeature(part, others[k])) continue;
        // Each pair of waterline features once.
        if (IsWaterlineFeature(part, others[k]) && others[k] < id) continue;
        check.Add(named + " leaves " + FormatLength(distances[k]) + " mm of steel to " +
                  FeatureName(part, others[k]) + ", less than " + FormatLength(least));
      }
      ProArrayFree(reinterpret_cast<ProArray*>(&others));
      ProArrayFree(reinterpret_cast<ProArray*>(&distances));
    }
  }
}

REGISTER_PLACED_FAMILY("waterline steel", CheckWaterlineSteel);

// The least volume, cubic millimetres, a channel and a part share where the channel crosses the
// part: more than touching faces leave after the modeller's Boolean.
constexpr double kSharedVolume = 1e-3;

// A part the mold stands in, as a waterline's channel is judged against it.
struct Standing {
  std::string name;
  ProMdl handle = nullptr;
  const ProMatrix* placement = nullptr;  // the reading's
  MoldBox box;
  bool plate = false;    // a plate of the mold base: judged by the channel leaving its own part
  bool fitting = false;  // a nipple, plug or O-ring: it stands in its channel's seat on purpose
};

bool Within(const MoldBox& inner, const MoldBox& outer) {
  for (int i = 0; i < 3; ++i)
    if (inner.min[i] < outer.min[i] - kMoldCheckTolerance || inner.max[i] > outer.max[i] + kMoldCheckTolerance)
      return false;
  return true;
}

std::string Extent(const MoldBox& box) {
  std::string text;
  for (int i = 0; i < 3; ++i)
    text += std::string(i ? ", " : "") + "XYZ"[i] + " " + FormatLength(box.min[i]) + " .. " + FormatLength(box.max[i]);
  return text;
}

// Every waterline's channel (with its seat, step and groove) runs inside the part it is
// drilled in, and crosses no other part of the mold: not an insert in the plate's pocket, not
// a pin, bush, screw, ejector or lifter standing across its way. The channel and a part are
// judged by their solids where their boxes meet.
void CheckWaterlineChannels(const PlacedCheck& check) {
  std::vector<Standing> parts;
  for (const ReadSubassembly* sub : {&check.reading.cavityPlates, &check.reading.corePlates,
                                     &check.reading.cavityParts, &check.reading.coreParts})
    for (const ReadComponent& c : sub->components)
      if (c.hasBox && c.handle && ModelTypeOf(c.handle) == PRO_MDL_PART)
        parts.push_back({c.model.str(), c.handle, &c.placement, c.box,
                         sub == &check.reading.cavityPlates || sub == &check.reading.corePlates, false});
  for (const PlacedComponent& c : check.reading.placed) {
    // The machine and the workpiece are the mold's surroundings and its material, not steel.
    if (!c.hasBox || !c.handle || DescribedAs(c, "InjectorMachine") || DescribedAs(c, "Workpiece")) continue;
    const bool fitting = DescribedAs(c, "Nipple") || DescribedAs(c, "Plug") || DescribedAs(c, "O_Ring");
    parts.push_back({PlacedCheck::At(c), c.handle, &c.placement, c.box, false, fitting});
  }
  for (const Standing& drilled : parts) {
    const ProSolid part = static_cast<ProSolid>(drilled.handle);
    for (int id : FeatureIds(part)) {
      if (!IsWaterlineFeature(part, id)) continue;
      ProFeature feature;
      ProMatrix placement;
      std::memcpy(placement, *drilled.placement, sizeof placement);
      ProPoint3d outline[2];
      if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
          ProFeatureCutOutlineCompute(&feature, placement, outline) != PRO_TK_NO_ERROR)
        continue;  // a cut that removed nothing: the steel check says so
      MoldBox channel;
      for (int i = 0; i < 3; ++i) {
        channel.min[i] = outline[0][i];
        channel.max[i] = outline[1][i];
      }
      const std::string named = drilled.name + ": waterline " + FeatureName(part, id) + " at " + Extent(channel);
      if (!Within(channel, drilled.box))
        check.Add(named + " runs out of its part (" + Extent(drilled.box) + ")");
      for (const Standing& other : parts) {
        if (&other == &drilled || other.plate || other.fitting || !BoxesShareVolume(channel, other.box)) continue;
        // Where the boxes meet the solids tell (a sprue bushing's box is as wide as its head
        // all along); a part the modeller cannot measure is judged by its box.
        ProMatrix at;
        std::memcpy(at, *other.placement, sizeof at);
        double shared = 0;
        const ProError measured =
            ProFeatureCutPartVolumeGet(&feature, placement, static_cast<ProSolid>(other.handle), at, &shared);
        if (measured == PRO_TK_NO_ERROR && shared <= kSharedVolume) continue;
        check.Add(named + " crosses " + other.name + " (" + Extent(other.box) + ")");
      }
    }
  }
}

REGISTER_PLACED_FAMILY("waterline channels", CheckWaterlineChannels);

}  // namespace
