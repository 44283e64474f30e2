#include "host/solids/interference.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/geometry.h"
#include "host/solids/part_holes.h"
#include "host/model/in_session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "solid/shape.h"
#include "solid/threads.h"

namespace host {

namespace {

// The common volumes measured, by the two solids and where they stand: a solid is rebuilt as a
// new shape when what it is made of changes, so that a result stays true while both shapes
// are the same (the entries hold the shapes, so that no other shape takes their place). A
// check that asks again of an unchanged mold measures nothing twice.
struct MeasuredPair {
  solid::Shape a, b;
  std::vector<double> frames;
  solid::Overlap overlap;
};

std::vector<double> FramesOf(const solid::Placed& a, const solid::Placed& b) {
  std::vector<double> numbers;
  for (const solid::Frame* f : {&a.frame, &b.frame})
    for (const solid::Vec3* v : {&f->origin, &f->x, &f->y, &f->z}) numbers.insert(numbers.end(), v->begin(), v->end());
  return numbers;
}

struct MeasuredPairs {
  std::map<std::pair<const void*, const void*>, std::vector<MeasuredPair>> pairs;
  size_t count = 0;
};
MeasuredPairs& Measured() { return InSession().Kept<MeasuredPairs>(); }

std::pair<const void*, const void*> KeyOf(const solid::Placed& a, const solid::Placed& b) {
  return {a.shape.impl().get(), b.shape.impl().get()};
}

// The common volume measured before of the same two shapes standing where they stand.
bool KnownCommonVolume(const solid::Placed& a, const solid::Placed& b, solid::Overlap* overlap) {
  const auto entries = Measured().pairs.find(KeyOf(a, b));
  if (entries == Measured().pairs.end()) return false;
  const std::vector<double> frames = FramesOf(a, b);
  for (const MeasuredPair& m : entries->second)
    if (m.frames == frames) {
      *overlap = m.overlap;
      return true;
    }
  return false;
}

void KeepCommonVolume(const solid::Placed& a, const solid::Placed& b, const solid::Overlap& overlap) {
  MeasuredPairs& measured = Measured();
  if (measured.count > 100000) measured = MeasuredPairs();  // a long session: start afresh, not hold every shape
  measured.pairs[KeyOf(a, b)].push_back({a.shape, b.shape, FramesOf(a, b), overlap});
  ++measured.count;
}

// What ComputeInterference tells before the modeller: the two ends and their placements, the
// box both outlines share, and, when `*known`, the answer in `found`.
struct Ends {
  Model* a = nullptr;
  Model* b = nullptr;
  Transform place_a, place_b;
  Box common;
};
int Unmeasured(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found, Ends* ends,
               bool* known) {
  *known = true;
  if (!found) return kBadInputs;
  found->clear();
  if (!FollowPath(first.path, &ends->a, &ends->place_a) || !FollowPath(second.path, &ends->b, &ends->place_b))
    return kBadInputs;
  for (Model* m : {ends->a, ends->b})
    if (m->type() != ModelType::Part && m->type() != ModelType::Assembly) return kBadInputs;
  if (first.path.top != second.path.top) return kBadContext;
  Box box_a, box_b;
  if (!BoxOfOccurrence(first, ends->a, ends->place_a, &box_a) ||
      !BoxOfOccurrence(second, ends->b, ends->place_b, &box_b))
    return kOk;
  ends->common = Overlap(box_a, box_b);
  if (!ends->common.valid) return kOk;
  // An assembly stands as its box.
  if ((!first.extent && ends->a->type() != ModelType::Part) || (!second.extent && ends->b->type() != ModelType::Part)) {
    found->push_back({ends->a, ends->b, ends->common, Volume(ends->common)});
    return kOk;
  }
  *known = MeasuredWithoutTheModeller(first, second, ends->a, ends->b, ends->place_a, ends->place_b, ends->common,
                                      found);
  return kOk;
}

}  // namespace

int ComputeInterferenceWithoutTheModeller(const Occurrence& first, const Occurrence& second,
                                          std::vector<Interference>* found, bool* known) {
  Ends ends;
  return Unmeasured(first, second, found, &ends, known);
}

namespace {

// A pair the modeller measures: the pieces of both solids near where their outlines meet,
// ordered on the calling thread, cut and intersected on any, kept on the calling one.
struct PieceSide {
  Model* model = nullptr;
  const Transform* placement = nullptr;
  bool space = false;  // a quilt's space, as a box of its own
  PieceOrder order;
  solid::Shape shape;
};
struct PairToMeasure {
  size_t k;  // the pair's place
  Ends ends;
  PieceSide sides[2];
  bool solids = false;      // both sides have their pieces ordered
  bool known = false;       // `overlap` measured before
  solid::Overlap overlap;
};

// Orders what the modeller must measure of a pair left by Unmeasured; false when it tells
// without measuring (the solids keep apart, or only touch).
bool OrderPair(const Occurrence& first, const Occurrence& second, PairToMeasure* m) {
  // Where the boxes meet, the solids tell: a pin in a hole of its size shares no volume with
  // the plate. A quilt's space stands as the box it closes off. A part is read only near the
  // other solid (host/solids/solids.h): where the two could share material, and a little more.
  const Occurrence* occurrences[2] = {&first, &second};
  Box extents[2];  // in the top's frame
  bool solids = true;
  for (size_t i = 0; i < 2; ++i) {
    PieceSide& side = m->sides[i];
    side.model = i == 0 ? m->ends.a : m->ends.b;
    side.placement = i == 0 ? &m->ends.place_a : &m->ends.place_b;
    const Occurrence& o = *occurrences[i];
    if (o.extent) {
      solid::Box space;
      space.min = o.extent->min;
      space.max = o.extent->max;
      space.empty = false;
      side.space = true;
      side.shape = o.space.IsNull() ? solid::MakeBox(space) : o.space;
      extents[i] = BoxSeenFrom(*o.extent, *side.placement);
      solids = solids && !side.shape.IsNull();
      continue;
    }
    solid::Box own;
    if (side.model->type() != ModelType::Part || !SolidExtent(side.model, &own)) {
      solids = false;
      continue;
    }
    Box extent;
    extent.valid = true;
    extent.min = own.min;
    extent.max = own.max;
    extents[i] = BoxSeenFrom(extent, *side.placement);
  }
  if (solids) {
    const Box both = Overlap(extents[0], extents[1]);
    if (!both.valid) return false;  // the solids keep apart, or only touch
    constexpr double kMargin = 0.5;  // so that no face of the piece stands where the other's faces do
    Box region = both;
    for (size_t k = 0; k < 3; ++k) {
      region.min[k] -= kMargin;
      region.max[k] += kMargin;
    }
    for (PieceSide& side : m->sides) {
      if (side.space) continue;
      const Box mine = BoxSeenFrom(region, Inverse(*side.placement));
      solid::Box near;
      near.min = mine.min;
      near.max = mine.max;
      near.empty = false;
      solids = solids && OrderPiece(side.model, near, &side.order);
      if (solids && !side.order.ready.IsNull()) side.shape = side.order.ready;
    }
  }
  m->solids = solids;
  // Two pieces kept from before, measured before where they stand now: nothing to measure.
  if (solids && !m->sides[0].shape.IsNull() && !m->sides[1].shape.IsNull() && !first.extent && !second.extent)
    m->known = KnownCommonVolume({m->sides[0].shape, FrameOf(m->ends.place_a)},
                                 {m->sides[1].shape, FrameOf(m->ends.place_b)}, &m->overlap);
  return true;
}

// Cuts the pieces not cut yet and measures what they share: on any thread.
void MeasurePair(PairToMeasure* m) {
  if (!m->solids || m->known) return;
  for (PieceSide& side : m->sides)
    if (side.shape.IsNull()) side.shape = CutPiece(side.order);
  if (m->sides[0].shape.IsNull() || m->sides[1].shape.IsNull()) return;
  m->overlap = solid::CommonVolume({m->sides[0].shape, FrameOf(m->ends.place_a)},
                                   {m->sides[1].shape, FrameOf(m->ends.place_b)});
}

// Keeps the pieces and the measure with their parts; the answer, or the failure's text.
void KeepPair(const Occurrence& first, const Occurrence& second, PairToMeasure* m, std::vector<Interference>* found,
              std::string* failure) {
  const Ends& e = m->ends;
  if (m->solids && !m->known) {
    bool cut = true;
    for (PieceSide& side : m->sides) {
      if (side.space) continue;
      const bool was_cut = !side.shape.IsNull();
      side.shape = KeepPiece(side.model, side.order, side.shape);
      if (!was_cut) cut = false;  // the whole solid instead: measured here
    }
    const solid::Placed a{m->sides[0].shape, FrameOf(e.place_a)}, b{m->sides[1].shape, FrameOf(e.place_b)};
    if (a.shape.IsNull() || b.shape.IsNull()) {
      m->solids = false;
    } else {
      if (!cut) m->overlap = solid::CommonVolume(a, b);
      if (!first.extent && !second.extent && m->overlap.failure.empty()) KeepCommonVolume(a, b, m->overlap);
    }
  }
  if (m->solids && m->overlap.failure.empty()) {
    if (m->overlap.volume <= solid::kClashVolume) return;
    Box where;
    where.valid = !m->overlap.where.empty;
    where.min = m->overlap.where.min;
    where.max = m->overlap.where.max;
    found->push_back({e.a, e.b, where.valid ? where : e.common, m->overlap.volume});
    return;
  }
  if (failure) *failure = m->solids ? m->overlap.failure : "a solid cannot be read";
  found->push_back({e.a, e.b, e.common, Volume(e.common)});
}

}  // namespace

namespace {

// The pairs the modeller measures (`left`, their ends worked out), their answers in `found`.
void MeasureLeft(const std::vector<std::pair<Occurrence, Occurrence>>& pairs, std::vector<PairToMeasure>* left,
                 std::vector<std::vector<Interference>>* found, std::vector<std::string>* failures) {
  // What the search reads of the solids of the pairs left is built first, side by side (a
  // check of a whole mold may leave many).
  if (left->size() > 1) {  // one pair builds only what its search reads
    std::vector<Model*> parts;
    for (const PairToMeasure& m : *left) parts.insert(parts.end(), {m.ends.a, m.ends.b});
    BuildSolidsForSearch(parts);
  }
  std::vector<PairToMeasure*> measured;
  for (PairToMeasure& m : *left)
    if (OrderPair(pairs[m.k].first, pairs[m.k].second, &m)) measured.push_back(&m);
  solid::ForEachInParallel(measured.size(), [&](size_t i) { MeasurePair(measured[i]); });
  for (PairToMeasure* m : measured)
    KeepPair(pairs[m->k].first, pairs[m->k].second, m, &(*found)[m->k], failures ? &(*failures)[m->k] : nullptr);
}

}  // namespace

namespace {

// Leaves out what two whole parts share where it lies in the room a thread of one of them
// leaves its screw (host/solids/part_holes.h): a screw's thread in its tapped hole, cut at the drill,
// is no interference.
void LeaveOutThreads(const Ends& e, std::vector<Interference>* found) {
  if (!e.a || !e.b || e.a->type() != ModelType::Part || e.b->type() != ModelType::Part) return;
  found->erase(std::remove_if(found->begin(), found->end(),
                              [&e](const Interference& i) {
                                return InAThreadRoom(e.a, e.place_a, i.overlap) ||
                                       InAThreadRoom(e.b, e.place_b, i.overlap);
                              }),
               found->end());
}

}  // namespace

int ComputeInterferences(const std::vector<std::pair<Occurrence, Occurrence>>& pairs,
                         std::vector<std::vector<Interference>>* found, std::vector<std::string>* failures) {
  const SolidSearchScope search;  // nothing changes the models until the answer
  found->assign(pairs.size(), {});
  if (failures) failures->assign(pairs.size(), std::string());
  std::vector<PairToMeasure> left;
  std::vector<Ends> ends(pairs.size());
  for (size_t k = 0; k < pairs.size(); ++k) {
    PairToMeasure m;
    m.k = k;
    bool known = true;
    const int status = Unmeasured(pairs[k].first, pairs[k].second, &(*found)[k], &m.ends, &known);
    if (status != kOk) return status;
    ends[k] = m.ends;
    if (!known) left.push_back(std::move(m));
  }
  MeasureLeft(pairs, &left, found, failures);
  for (size_t k = 0; k < pairs.size(); ++k)
    if (!pairs[k].first.extent && !pairs[k].second.extent && (!failures || (*failures)[k].empty()))
      LeaveOutThreads(ends[k], &(*found)[k]);
  return kOk;
}

namespace {

// What two parts share, kept by what both are made of and where they stand (and the box their
// solids' boxes share): a repeated clash check of an unchanged mold works out nothing again.
// Kept by the two parts in a hashed table, the numbers of where they stand in a fixed array,
// so that asking again allocates nothing.
using PairWhere = std::array<double, 30>;
struct PairAnswer {
  std::shared_ptr<const void> a, b;  // the parts' states, held
  // The parts' revisions then: while both stay, so do their states (a revision never repeats).
  unsigned long long revision_a = 0, revision_b = 0;
  PairWhere where;
  std::vector<Interference> found;
};
struct PartsHash {
  size_t operator()(const std::pair<const Model*, const Model*>& parts) const {
    const std::hash<const Model*> hash;
    return hash(parts.first) * 31 + hash(parts.second);
  }
};
struct PairAnswers {
  std::unordered_map<std::pair<const Model*, const Model*>, std::vector<PairAnswer>, PartsHash> pairs;
  size_t count = 0;
};
PairAnswers& KeptPairs() { return InSession().Kept<PairAnswers>(); }

PairWhere WhereOf(const PartPair& pair) {
  PairWhere numbers;
  size_t n = 0;
  for (const Transform* t : {&pair.place_a, &pair.place_b})
    for (const Vec3* v : {&t->origin, &t->x, &t->y, &t->z})
      for (double c : *v) numbers[n++] = c;
  for (const Vec3* v : {&pair.common.min, &pair.common.max})
    for (double c : *v) numbers[n++] = c;
  return numbers;
}

}  // namespace

void MeasurePartPairs(const std::vector<PartPair>& parts, std::vector<std::vector<Interference>>* found,
                      std::vector<std::string>* failures) {
  const SolidSearchScope search;  // nothing changes the models until the answer
  found->assign(parts.size(), {});
  failures->assign(parts.size(), std::string());
  // The pairs the search measures stand as occurrences of their whole parts; their ends are
  // the pairs' own.
  std::vector<std::pair<Occurrence, Occurrence>> pairs(parts.size());
  std::vector<PairToMeasure> left;
  // Each pair's states and place, to keep its answer by.
  struct Key {
    std::shared_ptr<const void> a, b;
    unsigned long long revision_a = 0, revision_b = 0;
    PairWhere where;
  };
  std::vector<Key> keys(parts.size());
  std::vector<bool> keep(parts.size(), false);  // an answer worked out here
  for (size_t k = 0; k < parts.size(); ++k) {
    const PartPair& p = parts[k];
    if (!p.a || !p.b || p.a->type() != ModelType::Part || p.b->type() != ModelType::Part) {
      (*failures)[k] = "a path leads to no part";
      continue;
    }
    Key& key = keys[k];
    key.revision_a = p.a->revision();
    key.revision_b = p.b->revision();
    key.where = WhereOf(p);
    // An answer kept for the parts' revisions answers at once; one kept for their states (the
    // parts were written since, but nothing their solids are made of) once the states are known.
    PairAnswer* kept = nullptr;
    const auto answers = KeptPairs().pairs.find({p.a, p.b});
    if (answers != KeptPairs().pairs.end())
      for (PairAnswer& answer : answers->second)
        if (answer.revision_a == key.revision_a && answer.revision_b == key.revision_b && answer.where == key.where) {
          kept = &answer;
          break;
        }
    if (!kept) {
      key.a = SolidState(p.a);
      key.b = SolidState(p.b);
      if (answers != KeptPairs().pairs.end())
        for (PairAnswer& answer : answers->second)
          if (answer.a == key.a && answer.b == key.b && answer.where == key.where) {
            kept = &answer;
            kept->revision_a = key.revision_a;  // the same states stand for these revisions too
            kept->revision_b = key.revision_b;
            break;
          }
    }
    if (kept) {
      (*found)[k] = kept->found;
      continue;
    }
    keep[k] = true;
    PairToMeasure m;
    m.k = k;
    m.ends = {p.a, p.b, p.place_a, p.place_b, p.common};
    if (!MeasuredWithoutTheModeller(pairs[k].first, pairs[k].second, p.a, p.b, p.place_a, p.place_b, p.common,
                                    &(*found)[k]))
      left.push_back(std::move(m));
  }
  MeasureLeft(pairs, &left, found, failures);
  for (size_t k = 0; k < parts.size(); ++k)
    if (keep[k] && (*failures)[k].empty())
      LeaveOutThreads({parts[k].a, parts[k].b, parts[k].place_a, parts[k].place_b, parts[k].common}, &(*found)[k]);
  PairAnswers& kept = KeptPairs();
  for (size_t k = 0; k < parts.size(); ++k) {
    Key& key = keys[k];
    if (!keep[k] || !(*failures)[k].empty()) continue;  // kept before, or not measured
    if (++kept.count > 100000) kept = PairAnswers();  // a long session: start afresh, not hold every state
    kept.pairs[{parts[k].a, parts[k].b}].push_back(
        {std::move(key.a), std::move(key.b), key.revision_a, key.revision_b, key.where, (*found)[k]});
  }
}

void ForgetKeptPairAnswers() {
  KeptPairs() = PairAnswers();
  Measured() = MeasuredPairs();
}

int ComputeInterference(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found) {
  if (!found) return kBadInputs;
  std::vector<std::vector<Interference>> answers;
  const int status = ComputeInterferences({{first, second}}, &answers);
  *found = status == kOk ? std::move(answers[0]) : std::vector<Interference>();
  return status;
}

}  // namespace host
