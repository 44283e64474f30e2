#include "host/solids/clashes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/part_holes.h"
#include "host/model/in_session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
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

namespace {

// The active parts below an assembly, each with its path and placement, not named yet.
std::vector<PartOccurrence> PlacedParts(Model* top) {
  std::vector<PartOccurrence> parts;
  if (!top) return parts;
  // Each component's placement is taken into its assembly's as FollowPath takes it, so that the
  // placements are the same numbers as a path followed alone gives.
  std::function<void(Model*, std::vector<int>&, const Transform&, int)> walk =
      [&](Model* m, std::vector<int>& ids, const Transform& at, int depth) {
        if (m->type() == ModelType::Part) {
          parts.push_back({ModelPath{top, ids}, m, std::string(), at});
          return;
        }
        if (m->type() != ModelType::Assembly || depth > 64) return;
        for (const auto& f : m->features()) {
          if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
          ids.push_back(f->id);
          walk(f->component->model, ids, f->component->placement.Then(at), depth + 1);
          ids.pop_back();
        }
      };
  std::vector<int> ids;
  walk(top, ids, Transform(), 0);
  return parts;
}

// The part's name and its path's component ids: "A_PLATE.PRT (41/50)".
void Name(PartOccurrence* o) {
  o->name = o->part->DisplayName();
  const std::vector<int>& ids = o->path.ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    o->name += i ? "/" : " (";
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, ids[i]);
    o->name.append(digits, written.ptr);
  }
  if (!ids.empty()) o->name += ')';
}

}  // namespace

std::vector<PartOccurrence> PartsBelow(Model* top) {
  std::vector<PartOccurrence> parts = PlacedParts(top);
  for (PartOccurrence& o : parts) Name(&o);
  return parts;
}

namespace {

// A part of the check: where it stands, its solid (or the blank that bounds it) placed, the
// tight box of that.
struct Entry {
  PartOccurrence occurrence;
  solid::Placed placed;
  solid::Box box;
};

struct KeptBox {
  std::weak_ptr<const solid::Shape::Impl> shape;  // while it lives, no other shape takes its place
  solid::Box box;
};
using PlacedBoxKey = std::pair<const void*, std::array<double, 12>>;  // the shape and its frame
struct KeptBoxes {
  std::map<PlacedBoxKey, KeptBox> boxes;
  size_t since_sweep = 0;  // boxes kept since the last sweep
};

// The tight box of a placed solid, kept while the solid and its placement stay (a repeated
// check of an unchanged mold works out none again). The solid is not held: once its part's
// solid goes (the part changed, its session ended), its box is of no use and goes at the next
// box kept.
solid::Box PlacedBox(const solid::Placed& placed) {
  KeptBoxes& store = InSession().Kept<KeptBoxes>();
  std::map<PlacedBoxKey, KeptBox>& kept = store.boxes;
  PlacedBoxKey key{placed.shape.impl().get(), {}};
  size_t n = 0;
  for (const solid::Vec3* v : {&placed.frame.origin, &placed.frame.x, &placed.frame.y, &placed.frame.z})
    for (double c : *v) key.second[n++] = c;
  const auto known = kept.find(key);
  if (known != kept.end() && !known->second.shape.expired()) return known->second.box;
  const solid::Box box = solid::BoundingBox(placed.shape, placed.frame);
  if (++store.since_sweep > kept.size()) {  // the boxes of solids gone, swept as often as the kept grow twice
    for (auto it = kept.begin(); it != kept.end();) it = it->second.shape.expired() ? kept.erase(it) : std::next(it);
    store.since_sweep = 0;
  }
  if (kept.size() > 20000) kept.clear();  // a long session of parts moved again and again: start afresh
  kept[key] = KeptBox{placed.shape.impl(), box};
  return box;
}

// How the entries of a check take their parts' boxes.
enum class EntryBoxes {
  kTight,     // the solid's tight box (a block whose blank bounds its solid by its blank's)
  kWhole,     // the same, every entry holding its part's whole solid
  kOutlines,  // the outline of what the part is made of (SolidOutline), no solid built
};

// The parts of the check with a solid, each with its box (`how`), in order, not named yet
// (NameEntries); the reference bodies only `with_references`. The check measures each pair on
// the material near it, so that only a part's box is asked of its whole solid: a block whose
// blank bounds its solid (a plate with hundreds of ejector holes) stands as its blank, its
// solid not built. With kWhole, every entry holds its part's solid. With kOutlines, an entry
// holds no solid: its box is its part's outline placed, a little larger, which holds the
// solid's tight box (cuts only take material away within it), so that every pair whose solids
// meet is among the pairs whose outlines do; a part without an outline is built as with kTight.
std::vector<Entry> EntriesOf(Model* top, bool with_references, ClashReport* report, EntryBoxes how) {
  const bool whole = how == EntryBoxes::kWhole;
  std::vector<Entry> entries;
  std::vector<PartOccurrence> parts;
  for (PartOccurrence& o : PlacedParts(top)) {
    if (with_references || !IsReferenceBody(*o.part)) {
      parts.push_back(std::move(o));
      continue;
    }
    Name(&o);
    report->references.push_back(std::move(o.name));
  }
  std::vector<Model*> models;
  std::vector<solid::Shape> blanks(parts.size());
  std::vector<Box> outlines(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    if (how == EntryBoxes::kOutlines && SolidOutline(parts[i].part, &outlines[i])) continue;
    if (whole || !BlankBoundsSolid(parts[i].part, &blanks[i])) models.push_back(parts[i].part);
  }
  BuildSolids(models);
  entries.reserve(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    PartOccurrence& o = parts[i];
    Entry e;
    if (outlines[i].valid) {
      // A margin well above the last digits in which the modeller's tight box and the
      // outline's numbers may differ.
      constexpr double kMargin = 1e-6;
      const Box placed = BoxSeenFrom(outlines[i], o.placement);
      e.box.empty = !placed.valid;
      for (size_t k = 0; k < 3; ++k) {
        e.box.min[k] = placed.min[k] - kMargin;
        e.box.max[k] = placed.max[k] + kMargin;
      }
      if (e.box.empty) continue;
      e.occurrence = std::move(o);
      entries.push_back(std::move(e));
      continue;
    }
    // The part's solid where the walk placed it, as PlacedSolidOf gives it from the path.
    e.placed.shape = blanks[i].IsNull() ? SolidOfPart(o.part).shape : blanks[i];
    if (e.placed.shape.IsNull()) continue;
    e.placed.frame = FrameOf(o.placement);
    e.box = PlacedBox(e.placed);
    if (e.box.empty) continue;
    e.occurrence = std::move(o);
    entries.push_back(std::move(e));
  }
  report->parts = entries.size();
  return entries;
}

void NameEntries(std::vector<Entry>* entries) {
  for (Entry& e : *entries) Name(&e.occurrence);
}

// The pairs of entries whose boxes meet (by a sweep along x), in order.
std::vector<std::pair<size_t, size_t>> PairsOf(const std::vector<Entry>& entries, ClashReport* report) {
  std::vector<std::pair<size_t, size_t>> pairs;
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return entries[a].box.min[0] < entries[b].box.min[0]; });
  for (size_t i = 0; i < order.size(); ++i) {
    const Entry& a = entries[order[i]];
    for (size_t j = i + 1; j < order.size(); ++j) {
      const Entry& b = entries[order[j]];
      if (b.box.min[0] > a.box.max[0]) break;
      if (solid::BoxesMeet(a.box, b.box)) pairs.push_back(std::minmax(order[i], order[j]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  report->pairs_measured = pairs.size();
  return pairs;
}

// The last reports of the local clash check, each kept with all it was worked out from: every
// part the walk below the assembly reached (the reference bodies and the parts without a solid
// too), in order, each with its model's name and its path's ids (what its name in the report is
// made of), what its solid is made of and where it stands. What a part's solid is made of also
// tells whether it has one, whether it is a reference body or a fit, and its solid's shape; so
// the same parts, made of the same and standing where they stood, share the same volumes: a
// repeated check of an unchanged mold walks its assemblies once more, comparing as it goes, and
// builds nothing of a check. A report with a pair the modeller could not measure is not kept.
struct KeptPart {
  Model* part = nullptr;
  // The part's revision then: while it stays, so does the state (a revision never repeats, so
  // another model made at the same address has another).
  unsigned long long revision = 0;
  std::shared_ptr<const void> state;  // held, so that no other state takes its place
  Transform placement;
  std::string model_name;
  std::vector<int> ids;
};
struct KeptReport {
  // The last revision of any model when the report was kept: while it stays, nothing was written.
  unsigned long long written = 0;
  Model* top = nullptr;
  double tolerance = 0;
  bool with_references = false;
  bool outlines = false;  // worked out on the parts' outlines (FindClashesByOutlines)
  std::vector<KeptPart> parts;
  ClashReport report;
};
struct KeptReports {
  std::vector<KeptReport> reports;
};
std::vector<KeptReport>& Reports() { return InSession().Kept<KeptReports>().reports; }

bool SamePlacement(const Transform& a, const Transform& b) {
  return a.origin == b.origin && a.x == b.x && a.y == b.y && a.z == b.z;
}

// The walk of PlacedParts, comparing each part it reaches with the kept one in its turn and
// stopping at the first that differs; it allocates nothing past the ids' first growth.
class KeptPartsWalk {
 public:
  explicit KeptPartsWalk(const std::vector<KeptPart>& kept) : kept_(kept) { ids_.reserve(16); }

  bool Same(Model* top) { return Same(top, Transform(), 0) && next_ == kept_.size(); }

 private:
  bool Same(Model* m, const Transform& at, int depth) {
    if (m->type() == ModelType::Part) {
      if (next_ >= kept_.size()) return false;
      const KeptPart& k = kept_[next_++];
      return k.part == m && k.ids == ids_ && SamePlacement(k.placement, at) && k.model_name == m->name() &&
             (k.revision == m->revision() || k.state == SolidState(m));
    }
    if (m->type() != ModelType::Assembly || depth > 64) return true;
    for (const auto& f : m->features()) {
      if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
      ids_.push_back(f->id);
      const bool same = Same(f->component->model, f->component->placement.Then(at), depth + 1);
      ids_.pop_back();
      if (!same) return false;
    }
    return true;
  }

  const std::vector<KeptPart>& kept_;
  size_t next_ = 0;
  std::vector<int> ids_;
};

// The report kept of the same check of the same parts (null when there is none).
const KeptReport* KeptReportOf(Model* top, double tolerance, bool with_references, bool outlines) {
  for (KeptReport& kept : Reports()) {
    if (kept.top != top || kept.tolerance != tolerance || kept.with_references != with_references ||
        kept.outlines != outlines)
      continue;
    if (kept.written == Model::LastRevision()) {
#ifndef NDEBUG
      // A writer that forgot to revise its model would leave a stale report here: the debug
      // builds (every test) walk the parts all the same to name it.
      if (!KeptPartsWalk(kept.parts).Same(top)) {
        std::fprintf(stderr, "host: a model below %s was written without a new revision: its clash report would be stale\n",
                     top->DisplayName().c_str());
        std::abort();
      }
#endif
      return &kept;
    }
    if (KeptPartsWalk(kept.parts).Same(top)) {
      kept.written = Model::LastRevision();  // the same parts as now: the next check asks no more
      return &kept;
    }
  }
  return nullptr;
}

void KeepReport(Model* top, double tolerance, bool with_references, bool outlines, const ClashReport& report) {
  if (!report.unmeasured.empty()) return;
  constexpr size_t kKept = 8;  // a few assemblies and tolerances checked in turn
  std::vector<KeptReport>& kept = Reports();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->top == top && it->tolerance == tolerance && it->with_references == with_references &&
        it->outlines == outlines) {
      kept.erase(it);
      break;
    }
  if (kept.size() >= kKept) kept.erase(kept.begin());
  KeptReport k{Model::LastRevision(), top, tolerance, with_references, outlines, {}, report};
  std::vector<PartOccurrence> parts = PlacedParts(top);
  k.parts.reserve(parts.size());
  for (PartOccurrence& o : parts) {
    std::shared_ptr<const void> state = SolidState(o.part);
    k.parts.push_back({o.part, o.part->revision(), std::move(state), o.placement, o.part->name(), std::move(o.path.ids)});
  }
  kept.push_back(std::move(k));
}

// Whether the material two parts share lies wholly in the room a thread of one of them leaves
// its screw (host/solids/part_holes.h): a screw's thread standing in its tapped hole.
bool InAThread(const Entry& a, const Entry& b, const solid::Box& where) {
  Box shared;
  shared.valid = !where.empty;
  shared.min = where.min;
  shared.max = where.max;
  return InAThreadRoom(a.occurrence.part, a.occurrence.placement, shared) ||
         InAThreadRoom(b.occurrence.part, b.occurrence.placement, shared);
}

// Adds a pair's measure to the report: a screw's thread standing in a tapped hole is neither
// a clash nor a fit.
void Report(const Entry& a, const Entry& b, double volume, const solid::Box& where, double tolerance,
            ClashReport* report) {
  if (!(volume > tolerance) || InAThread(a, b, where)) return;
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

namespace {

// The report of a check worked out, the kept answers of its pairs and boxes taken where they
// stand.
ClashReport WorkOutClashes(Model* top, double tolerance, bool with_references, bool outlines) {
  ClashReport report;
  std::vector<Entry> entries =
      EntriesOf(top, with_references, &report, outlines ? EntryBoxes::kOutlines : EntryBoxes::kTight);
  NameEntries(&entries);
  const std::vector<std::pair<size_t, size_t>> pairs = PairsOf(entries, &report);
  std::vector<PartPair> measured;
  measured.reserve(pairs.size());
  for (const auto& [i, j] : pairs) {
    PartPair m;
    m.a = entries[i].occurrence.part;
    m.b = entries[j].occurrence.part;
    m.place_a = entries[i].occurrence.placement;
    m.place_b = entries[j].occurrence.placement;
    Box a, b;
    a.valid = b.valid = true;
    a.min = entries[i].box.min;
    a.max = entries[i].box.max;
    b.min = entries[j].box.min;
    b.max = entries[j].box.max;
    m.common = Overlap(a, b);
    measured.push_back(m);
  }
  std::vector<std::vector<Interference>> found;
  std::vector<std::string> failures;
  MeasurePartPairs(measured, &found, &failures);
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

#ifndef NDEBUG
// Whether two reports name the same clashes, with the same volumes and places, in the same order.
bool SameReport(const ClashReport& a, const ClashReport& b) {
  if (a.parts != b.parts || a.pairs_measured != b.pairs_measured || a.unmeasured != b.unmeasured ||
      a.references != b.references || a.clashes.size() != b.clashes.size())
    return false;
  for (size_t k = 0; k < a.clashes.size(); ++k) {
    const Clash& x = a.clashes[k];
    const Clash& y = b.clashes[k];
    if (x.first.name != y.first.name || x.second.name != y.second.name || x.volume != y.volume || x.fit != y.fit ||
        x.where.valid != y.where.valid || x.where.min != y.where.min || x.where.max != y.where.max)
      return false;
  }
  return true;
}
#endif

// The clashes, kept while the parts stay (FindClashes, FindClashesByOutlines).
ClashReport KeptOrWorkedOut(Model* top, double tolerance, bool with_references, bool outlines) {
  // The local measures tell no volume at or below the modeller's clash volume.
  if (tolerance < solid::kClashVolume) return FindClashesOnWholeSolids(top, tolerance, with_references);
  const SolidSearchScope search;  // nothing changes the models until the report: each part is worked out once
  if (const KeptReport* kept = KeptReportOf(top, tolerance, with_references, outlines)) {
#ifndef NDEBUG
    // The debug builds (every test) work a kept report out again and compare: one that differs
    // names a writer that forgot its model's revision, or a fault of the keeping.
    if (!SameReport(kept->report, WorkOutClashes(top, tolerance, with_references, outlines))) {
      std::fprintf(stderr, "host: the clash report kept of %s is not the one the check works out now\n",
                   top->DisplayName().c_str());
      std::abort();
    }
#endif
    return kept->report;
  }
  ClashReport report = WorkOutClashes(top, tolerance, with_references, outlines);
  KeepReport(top, tolerance, with_references, outlines, report);
  return report;
}

}  // namespace

ClashReport FindClashes(Model* top, double tolerance, bool with_references) {
  return KeptOrWorkedOut(top, tolerance, with_references, false);
}

ClashReport FindClashesByOutlines(Model* top, double tolerance) {
  return KeptOrWorkedOut(top, tolerance, false, true);
}

std::string DescribeClash(const Clash& clash) {
  auto fixed = [](double v, const char* format) {
    if (std::fabs(v) < 5e-4) v = 0;  // no "-0.000"
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return std::string(text);
  };
  std::string line = clash.first.name + " and " + clash.second.name + ": " + fixed(clash.volume, "%.3f") + " mm3";
  const Box& box = clash.where;
  if (box.valid)
    line += " at (" + fixed(box.min[0], "%.1f") + " " + fixed(box.min[1], "%.1f") + " " + fixed(box.min[2], "%.1f") +
            ") .. (" + fixed(box.max[0], "%.1f") + " " + fixed(box.max[1], "%.1f") + " " +
            fixed(box.max[2], "%.1f") + ")";
  return line;
}

void ForgetKeptClashAnswers() {
  Reports().clear();
  InSession().Kept<KeptBoxes>() = KeptBoxes();
  ForgetKeptPairAnswers();
}

ClashReport FindClashesOnWholeSolids(Model* top, double tolerance, bool with_references) {
  ClashReport report;
  std::vector<Entry> entries = EntriesOf(top, with_references, &report, EntryBoxes::kWhole);
  NameEntries(&entries);
  const std::vector<std::pair<size_t, size_t>> pairs = PairsOf(entries, &report);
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
