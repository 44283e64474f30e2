#include "host/clashes.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "host/solids.h"
#include "solid/shape.h"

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

ClashReport FindClashes(Model* top, double tolerance, bool with_references) {
  ClashReport report;
  struct Entry {
    PartOccurrence occurrence;
    solid::Placed placed;
    solid::Box box;
  };
  std::vector<Entry> entries;
  std::vector<PartOccurrence> parts;
  for (PartOccurrence& o : PartsBelow(top)) {
    if (!with_references && IsReferenceBody(*o.part)) report.references.push_back(std::move(o.name));
    else parts.push_back(std::move(o));
  }
  std::vector<Model*> models;
  for (const PartOccurrence& o : parts) models.push_back(o.part);
  BuildSolids(models);
  for (PartOccurrence& o : parts) {
    Entry e;
    if (!PlacedSolidOf(o.path, &e.placed)) continue;
    e.box = solid::BoundingBox(e.placed.shape, e.placed.frame);
    if (e.box.empty) continue;
    e.occurrence = std::move(o);
    entries.push_back(std::move(e));
  }
  report.parts = entries.size();
  // Sweep along x: a pair is measured only when its boxes meet.
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return entries[a].box.min[0] < entries[b].box.min[0]; });
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < order.size(); ++i) {
    const Entry& a = entries[order[i]];
    for (size_t j = i + 1; j < order.size(); ++j) {
      const Entry& b = entries[order[j]];
      if (b.box.min[0] > a.box.max[0]) break;
      if (solid::BoxesMeet(a.box, b.box)) pairs.push_back(std::minmax(order[i], order[j]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  // The common volumes side by side (each pair's measure reads the two solids and changes
  // neither), then the report in the pairs' order, as one thread would give it.
  std::vector<solid::Overlap> overlaps(pairs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k = next++; k < pairs.size(); k = next++)
      overlaps[k] = solid::CommonVolume(entries[pairs[k].first].placed, entries[pairs[k].second].placed);
  };
  const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), pairs.size());
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Entry& a = entries[pairs[k].first];
    const Entry& b = entries[pairs[k].second];
    ++report.pairs_measured;
    const solid::Overlap& overlap = overlaps[k];
    if (!overlap.failure.empty()) {
      report.unmeasured.push_back(a.occurrence.name + " and " + b.occurrence.name + ": " + overlap.failure);
      continue;
    }
    if (!(overlap.volume > tolerance)) continue;
    Clash c;
    c.first = a.occurrence;
    c.second = b.occurrence;
    c.volume = overlap.volume;
    c.where.valid = !overlap.where.empty;
    c.where.min = overlap.where.min;
    c.where.max = overlap.where.max;
    c.fit = IsPressFit(*a.occurrence.part) || IsPressFit(*b.occurrence.part);
    report.clashes.push_back(std::move(c));
  }
  return report;
}

}  // namespace host
