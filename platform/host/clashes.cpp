#include "host/clashes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "host/geometry.h"
#include "host/interference.h"
#include "host/solids.h"
#include "solid/shape.h"
#include "solid/threads.h"

namespace host {

namespace {

// Whether the part's parameter of that name is YES (or true).
bool Marked(const Model& part, const char* name) {
  const Parameter* p = part.FindParameter(name);
  if (!p) return false;
  switch (p->value.type) {
    case ParamType::Boolean: return p->value.boolean;
    case ParamType::String: return p->value.text == "YES" || p->value.text == "yes";
    default: return false;
  }
}

}  // namespace

bool IsPressFit(const Model& part) { return Marked(part, "PRESS_FIT"); }

bool IsReferenceBody(const Model& part) { return Marked(part, "REFERENCE_BODY"); }

std::vector<PartOccurrence> PartsBelow(Model* top) {
  std::vector<PartOccurrence> parts;
  if (!top) return parts;
  std::function<void(Model*, std::vector<int>&, int)> walk = [&](Model* m, std::vector<int>& ids, int depth) {
        if (m->type == ModelType::Part) {
          std::string name = m->DisplayName();
          for (size_t i = 0; i < ids.size(); ++i) name += (i ? "/" : " (") + std::to_string(ids[i]);
          parts.push_back({ModelPath{top, ids}, m, ids.empty() ? name : name + ")"});
          return;
        }
        if (m->type != ModelType::Assembly || depth > 64) return;
        for (const auto& f : m->features) {
          if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
          ids.push_back(f->id);
          walk(f->component->model, ids, depth + 1);
          ids.pop_back();
        }
      };
  std::vector<int> ids;
  walk(top, ids, 0);
  return parts;
}

namespace {

// A part of the check: where it stands, its solid placed, the tight box of that.
struct Entry {
  PartOccurrence occurrence;
  solid::Placed placed;
  solid::Box box;
};

// The tight box of a placed solid, kept while the solid and its placement stay (a repeated
// check of an unchanged mold works out none again).
solid::Box PlacedBox(const solid::Placed& placed) {
  struct Kept {
    solid::Shape shape;  // held, so that no other shape takes its place
    solid::Box box;
  };
  static std::map<std::pair<const void*, std::vector<double>>, Kept> kept;
  std::vector<double> frame;
  for (const solid::Vec3* v : {&placed.frame.origin, &placed.frame.x, &placed.frame.y, &placed.frame.z})
    frame.insert(frame.end(), v->begin(), v->end());
  const auto key = std::make_pair(static_cast<const void*>(placed.shape.impl().get()), std::move(frame));
  const auto known = kept.find(key);
  if (known != kept.end()) return known->second.box;
  if (kept.size() > 20000) kept.clear();  // a long session: start afresh rather than hold every shape
  const solid::Box box = solid::BoundingBox(placed.shape, placed.frame);
  kept.emplace(key, Kept{placed.shape, box});
  return box;
}

// The parts of the check with a solid, each with its tight box, and the pairs whose boxes
// meet (by a sweep along x), in order; the reference bodies only `with_references`.
std::vector<Entry> EntriesOf(Model* top, bool with_references, ClashReport* report,
                             std::vector<std::pair<size_t, size_t>>* pairs) {
  std::vector<Entry> entries;
  std::vector<PartOccurrence> parts;
  for (PartOccurrence& o : PartsBelow(top)) {
    if (!with_references && IsReferenceBody(*o.part)) report->references.push_back(std::move(o.name));
    else parts.push_back(std::move(o));
  }
  std::vector<Model*> models;
  for (const PartOccurrence& o : parts) models.push_back(o.part);
  BuildSolids(models);
  for (PartOccurrence& o : parts) {
    Entry e;
    if (!PlacedSolidOf(o.path, &e.placed)) continue;
    e.box = PlacedBox(e.placed);
    if (e.box.empty) continue;
    e.occurrence = std::move(o);
    entries.push_back(std::move(e));
  }
  report->parts = entries.size();
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return entries[a].box.min[0] < entries[b].box.min[0]; });
  for (size_t i = 0; i < order.size(); ++i) {
    const Entry& a = entries[order[i]];
    for (size_t j = i + 1; j < order.size(); ++j) {
      const Entry& b = entries[order[j]];
      if (b.box.min[0] > a.box.max[0]) break;
      if (solid::BoxesMeet(a.box, b.box)) pairs->push_back(std::minmax(order[i], order[j]));
    }
  }
  std::sort(pairs->begin(), pairs->end());
  report->pairs_measured = pairs->size();
  return entries;
}

// Adds a pair's measure to the report.
void Report(const Entry& a, const Entry& b, double volume, const solid::Box& where, double tolerance,
            ClashReport* report) {
  if (!(volume > tolerance)) return;
  Clash c;
  c.first = a.occurrence;
  c.second = b.occurrence;
  c.volume = volume;
  c.where.valid = !where.empty;
  c.where.min = where.min;
  c.where.max = where.max;
  c.fit = IsPressFit(*a.occurrence.part) || IsPressFit(*b.occurrence.part);
  report->clashes.push_back(std::move(c));
}

}  // namespace

ClashReport FindClashes(Model* top, double tolerance, bool with_references) {
  // The local measures tell no volume at or below the modeller's clash volume.
  if (tolerance < solid::kClashVolume) return FindClashesOnWholeSolids(top, tolerance, with_references);
  const SolidSearchScope search;  // nothing changes the models until the report: each part is worked out once
  ClashReport report;
  std::vector<std::pair<size_t, size_t>> pairs;
  const std::vector<Entry> entries = EntriesOf(top, with_references, &report, &pairs);
  std::vector<std::pair<ModelPath, ModelPath>> paths;
  std::vector<Box> common;
  for (const auto& [i, j] : pairs) {
    paths.push_back({entries[i].occurrence.path, entries[j].occurrence.path});
    Box a, b;
    a.valid = b.valid = true;
    a.min = entries[i].box.min;
    a.max = entries[i].box.max;
    b.min = entries[j].box.min;
    b.max = entries[j].box.max;
    common.push_back(Overlap(a, b));
  }
  std::vector<std::vector<Interference>> found;
  std::vector<std::string> failures;
  MeasurePartPairs(paths, common, &found, &failures);
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Entry& a = entries[pairs[k].first];
    const Entry& b = entries[pairs[k].second];
    if (!failures[k].empty()) {
      report.unmeasured.push_back(a.occurrence.name + " and " + b.occurrence.name + ": " + failures[k]);
      continue;
    }
    if (found[k].empty()) continue;
    solid::Box where;
    where.empty = !found[k][0].overlap.valid;
    where.min = found[k][0].overlap.min;
    where.max = found[k][0].overlap.max;
    Report(a, b, found[k][0].volume, where, tolerance, &report);
  }
  return report;
}

ClashReport FindClashesOnWholeSolids(Model* top, double tolerance, bool with_references) {
  ClashReport report;
  std::vector<std::pair<size_t, size_t>> pairs;
  const std::vector<Entry> entries = EntriesOf(top, with_references, &report, &pairs);
  // The common volumes side by side (each pair's measure reads the two solids and changes
  // neither), then the report in the pairs' order, as one thread would give it.
  std::vector<solid::Overlap> overlaps(pairs.size());
  solid::ForEachInParallel(pairs.size(), [&](size_t k) {
    overlaps[k] = solid::CommonVolume(entries[pairs[k].first].placed, entries[pairs[k].second].placed);
  });
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Entry& a = entries[pairs[k].first];
    const Entry& b = entries[pairs[k].second];
    if (!overlaps[k].failure.empty()) {
      report.unmeasured.push_back(a.occurrence.name + " and " + b.occurrence.name + ": " + overlaps[k].failure);
      continue;
    }
    Report(a, b, overlaps[k].volume, overlaps[k].where, tolerance, &report);
  }
  return report;
}

}  // namespace host
