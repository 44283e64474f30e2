#include "toolkit/interference.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "toolkit/handles.h"

namespace {

std::set<ProInterference*>& LiveResults() {
  static std::set<ProInterference*> live;
  return live;
}

host::Model* ModelWord(ProLegacyWord word) { return toolkit::ModelOf(reinterpret_cast<ProMdl>(word)); }

// The occurrence a record stands for, as a path from its top (written into `path`, whose ids
// keep their room from one question to the next), and where its solid stands in the top.
bool PathOf(const ProLegacySelection& record, host::ModelPath* path, host::Transform* placement = nullptr) {
  host::Model* solid = ModelWord(record.word[0]);
  host::Model* top = ModelWord(record.word[1]);
  if (!solid || !top) return false;
  path->top = top;
  path->ids.clear();
  ProLegacyWord n = record.word[35];
  if (n > PRO_MAX_ASSEM_LEVEL) return false;
  for (ProLegacyWord i = 0; i < n; ++i) path->ids.push_back(static_cast<int>(record.word[2 + i]));
  host::Model* end = nullptr;
  if (!host::FollowPath(*path, &end, placement)) return false;
  if (end == solid) return true;
  if (record.word[36] == PRO_LEGACY_FEATURE) {
    const int id = static_cast<int>(record.word[37]);
    const host::Component* c = toolkit::ComponentOfModel(end, id);
    if (c && c->model == solid) {
      // A component of the top itself stands where its placement puts it.
      if (placement) *placement = path->ids.empty() ? c->placement : c->placement.Then(*placement);
      path->ids.push_back(id);
      return true;
    }
  }
  return false;
}

// The space a quilt's feature describes (an ejector's holes with their clearances), when it
// describes one: a search asks about one quilt against every component in turn, so the space is
// worked out once while its part stays as it is (its revision: a model made at the address of
// one erased has a revision of its own). Null when the feature describes none.
struct QuiltSpace {
  host::Model* solid = nullptr;
  unsigned long long revision = 0;
  int id = 0;
  const host::Box* extent = nullptr;
  solid::Shape space;
  std::shared_ptr<const host::SpaceRounds> rounds;
};
const QuiltSpace* SpaceOfQuilt(host::Model* solid, const host::GeomItem& quilt) {
  QuiltSpace& kept = host::TheSession().Kept<QuiltSpace>();
  if (kept.solid != solid || kept.id != quilt.id || kept.revision != solid->revision()) {
    kept = {solid, solid->revision(), quilt.id, nullptr, {}, {}};
    host::QuiltSpaceSolid(solid, quilt, &kept.space, &kept.extent, &kept.rounds);
    kept.revision = solid->revision();
  }
  return kept.extent ? &kept : nullptr;
}

// The same with the space a quilt record closes off, when its quilt knows it.
bool OccurrenceOf(const ProLegacySelection& record, host::Occurrence* occurrence) {
  if (!PathOf(record, &occurrence->path)) return false;
  occurrence->extent = nullptr;
  occurrence->space = solid::Shape();
  occurrence->rounds.reset();
  if (record.word[36] == PRO_LEGACY_QUILT) {
    host::Model* solid = ModelWord(record.word[0]);  // where the path ends (PathOf)
    const host::GeomItem* quilt = solid->FindItem(static_cast<int>(record.word[37]));
    if (quilt && quilt->type == host::ItemType::Quilt && quilt->extent.valid) {
      occurrence->extent = &quilt->extent;
    } else if (quilt && quilt->type == host::ItemType::Quilt) {
      // A quilt whose feature describes the space it closes off interferes by that space.
      if (const QuiltSpace* kept = SpaceOfQuilt(solid, *quilt)) {
        occurrence->extent = kept->extent;
        occurrence->space = kept->space;
        occurrence->rounds = kept->rounds;
      }
    }
  }
  return true;
}

// Where the part a record ends at stands in its top, as a box: the quilt's space (its extent,
// or the space its feature describes), or the part's outline. False when that is not told at
// once (an assembly, a record that does not lead to a part): the whole question answers those.
bool PlacedPartBoxFollowed(const ProLegacySelection& record, host::ModelPath* path, host::Box* box) {
  host::Transform placement;
  if (!PathOf(record, path, &placement)) return false;
  // Where the path ends, a model PathOf found in session.
  host::Model* end = reinterpret_cast<host::Model*>(record.word[0]);
  if (end->type() != host::ModelType::Part) return false;
  if (record.word[36] != PRO_LEGACY_QUILT) {
    *box = host::BoxSeenFrom(host::SolidBox(*end), placement);
    return box->valid;
  }
  const host::GeomItem* quilt = end->FindItem(static_cast<int>(record.word[37]));
  if (!quilt || quilt->type != host::ItemType::Quilt) return false;
  const host::Box* extent = &quilt->extent;
  if (!quilt->extent.valid) {
    const QuiltSpace* kept = SpaceOfQuilt(end, *quilt);
    if (!kept) return false;
    extent = kept->extent;
  }
  *box = host::BoxSeenFrom(*extent, placement);
  return box->valid;
}

// The row of the component the visit stands at when a record names it, a part of the visit's
// top (none of its own path beyond the top), with the part's outline placed by the component
// kept in the row while the part keeps its revision (and the assembly the component's
// placement: the rows after a write keep those of the features it left as they were): a search
// through an assembly asks the placed box of every component at every point it places. Null
// when the record is no such one. The words are compared with the models the visit stands at,
// which are in session: the top the visit walks, and its component's model.
const host::ComponentRow* VisitedPartRow(const ProLegacySelection& record) {
  auto* top = reinterpret_cast<host::Model*>(record.word[1]);
  auto* solid = reinterpret_cast<host::Model*>(record.word[0]);
  const int id = static_cast<int>(record.word[37]);
  const host::ComponentRow* row = record.word[35] == 0 && record.word[36] == PRO_LEGACY_FEATURE && top
                                      ? toolkit::VisitedComponentOf(top, id)
                                      : nullptr;
  if (!row || !solid || row->model != solid || solid->type() != host::ModelType::Part) return nullptr;
  if (row->placed_revision != solid->revision()) {
    row->placed = host::BoxSeenFrom(host::SolidBox(*solid), row->component->placement);
    row->placed_revision = solid->revision();
  }
#ifndef NDEBUG
  // The debug builds (every test) follow the record the whole way as well, which compares the
  // box kept in the row with the component's placement and its part's outline now.
  host::ModelPath followed;
  host::Box whole;
  const bool told = PlacedPartBoxFollowed(record, &followed, &whole);
  if (told != row->placed.valid || followed.top != top || followed.ids != std::vector<int>{id} ||
      (told && (whole.min != row->placed.min || whole.max != row->placed.max))) {
    std::fprintf(stderr, "toolkit: the placed box kept of %s in %s is not where it stands\n",
                 solid->DisplayName().c_str(), top->DisplayName().c_str());
    std::abort();
  }
#endif
  return row;
}

// The same, for any record: the row's when it names the component the visit stands at, else
// followed from the record.
bool PlacedPartBox(const ProLegacySelection& record, host::ModelPath* path, host::Box* box) {
  const host::ComponentRow* row = VisitedPartRow(record);
  if (!row) return PlacedPartBoxFollowed(record, path, box);
  path->top = reinterpret_cast<host::Model*>(record.word[1]);
  path->ids.assign(1, static_cast<int>(record.word[37]));
  *box = row->placed;
  return box->valid;
}

// PlacedPartBox of a record asked again and again (a search asks about one quilt against every
// component in turn), kept while its answer stands: the record reads the same in every word the
// host reads, and no model was written, made or erased since (Model::LastRevision: placements,
// outlines and quilts stay, and so does whether the record's models are in session).
class KeptPlacedBox {
 public:
  bool Get(const ProLegacySelection& record, host::Model** top, host::Box* box) {
    // The component the visit stands at is read from its row, which keeps its answer itself:
    // a search asks about a new one each time.
    if (const host::ComponentRow* row = VisitedPartRow(record)) {
      *top = reinterpret_cast<host::Model*>(record.word[1]);
      *box = row->placed;
      return box->valid;
    }
    if (!Same(record)) {
      last_revision_ = host::Model::LastRevision();
      answered_ = PlacedPartBox(record, &path_, &box_);
      top_ = path_.top;
      for (int w : {0, 1, 35, 36, 37}) words_[static_cast<size_t>(w)] = record.word[w];
      for (ProLegacyWord i = 0; i < record.word[35]; ++i) words_[static_cast<size_t>(2 + i)] = record.word[2 + i];
      kept_ = true;
    }
    *top = top_;
    *box = box_;
    return answered_;
  }

 private:
  bool Same(const ProLegacySelection& record) const {
    if (!kept_ || host::Model::LastRevision() != last_revision_) return false;
    for (int w : {0, 1, 35, 36, 37})
      if (words_[static_cast<size_t>(w)] != record.word[w]) return false;
    const ProLegacyWord n = record.word[35];
    if (n < 0 || n > PRO_MAX_ASSEM_LEVEL) return false;
    for (ProLegacyWord i = 0; i < n; ++i)
      if (words_[static_cast<size_t>(2 + i)] != record.word[2 + i]) return false;
    return true;
  }

  bool kept_ = false;
  unsigned long long last_revision_ = 0;
  std::array<ProLegacyWord, PRO_LEGACY_SELECTION_WORDS> words_{};
  bool answered_ = false;
  host::Model* top_ = nullptr;
  host::Box box_;
  host::ModelPath path_;  // its ids keep their room from one question to the next
};

// Whether every pair's parts keep apart by their placed boxes: then no pair interferes, told
// before any occurrence is built (a search through an assembly asks this of every component,
// and most stand far from the quilt). False sends the question the whole way, which also
// answers what this leaves (bad records, paths from two tops, boxes that meet).
bool PairsKeepApart(const ProLegacySelection* pairs, int n_pairs) {
  struct Kept {
    KeptPlacedBox first, second;
  };
  Kept& kept = host::TheSession().Kept<Kept>();
  KeptPlacedBox& first = kept.first;
  KeptPlacedBox& second = kept.second;
  for (int k = 0; k < n_pairs; ++k) {
    host::Box a, b;
    host::Model *top_a = nullptr, *top_b = nullptr;
    if (!first.Get(pairs[2 * k], &top_a, &a) || !second.Get(pairs[2 * k + 1], &top_b, &b) || top_a != top_b ||
        host::Overlap(a, b).valid)
      return false;
  }
  return true;
}

std::string BoxText(const host::Box& box) {
  char text[160];
  std::snprintf(text, sizeof text, "(%g, %g, %g) to (%g, %g, %g)", box.min[0], box.min[1], box.min[2], box.max[0],
                box.max[1], box.max[2]);
  return text;
}

// Element handles: one stable record per item, kept for the session's life.
struct ElementRecord {
  host::Model* model;
  int type_code;
  int id;
};

bool HasItem(host::Model* model, int type_code, int id) {
  const host::GeomItem* item = model->FindItem(id);
  if (!item) return false;
  switch (type_code) {
    case PRO_LEGACY_SURFACE: return item->type == host::ItemType::Surface;
    case PRO_LEGACY_AXIS: return item->type == host::ItemType::Axis;
    case PRO_LEGACY_POINT: return item->type == host::ItemType::Point;
    case PRO_LEGACY_CSYS: return item->type == host::ItemType::Csys;
    case PRO_LEGACY_CURVE: return item->type == host::ItemType::Curve || item->type == host::ItemType::Edge;
    case PRO_LEGACY_QUILT: return item->type == host::ItemType::Quilt;
    default: return false;
  }
}

}  // namespace

int pro_compute_interference(ProLegacySelection* pairs, int n_pairs, ProInterference** interference, int* count) {
  if (!pairs || n_pairs <= 0 || !interference || !count) return PRO_TK_BAD_INPUTS;
  if (PairsKeepApart(pairs, n_pairs)) {
    *interference = nullptr;
    *count = 0;
    return PRO_TK_NO_ERROR;
  }
  std::vector<std::pair<host::Occurrence, host::Occurrence>> occurrences(static_cast<size_t>(n_pairs));
  for (int k = 0; k < n_pairs; ++k) {
    auto& [a, b] = occurrences[static_cast<size_t>(k)];
    if (!OccurrenceOf(pairs[2 * k], &a) || !OccurrenceOf(pairs[2 * k + 1], &b)) return PRO_TK_BAD_INPUTS;
  }
  std::vector<std::vector<host::Interference>> answers;
  const int status = host::ComputeInterferences(occurrences, &answers);
  if (status != host::kOk) return status;
  std::vector<host::Interference> all;
  for (const std::vector<host::Interference>& found : answers) all.insert(all.end(), found.begin(), found.end());
  *interference = nullptr;
  *count = static_cast<int>(all.size());
  if (all.empty()) return PRO_TK_NO_ERROR;
  ProInterference* result = new ProInterference[all.size()];
  for (size_t i = 0; i < all.size(); ++i) {
    result[i].first = toolkit::HandleOf(all[i].first);
    result[i].second = toolkit::HandleOf(all[i].second);
    result[i].volume = all[i].volume;
    for (int c = 0; c < 3; ++c) {
      result[i].min[c] = all[i].overlap.min[static_cast<size_t>(c)];
      result[i].max[c] = all[i].overlap.max[static_cast<size_t>(c)];
    }
  }
  LiveResults().insert(result);
  *interference = result;
  return PRO_TK_NO_ERROR;
}

int pro_display_interf_volume(ProInterference* interference, int count, int color) {
  if (!interference || !LiveResults().count(interference) || count <= 0) return PRO_TK_BAD_INPUTS;
  for (int i = 0; i < count; ++i) {
    host::Model* a = toolkit::ModelOf(interference[i].first);
    host::Model* b = toolkit::ModelOf(interference[i].second);
    host::Box box;
    box.valid = true;
    for (int c = 0; c < 3; ++c) {
      box.min[static_cast<size_t>(c)] = interference[i].min[c];
      box.max[static_cast<size_t>(c)] = interference[i].max[c];
    }
    host::TheJournal().Add(host::JournalKind::Window,
                           "interference of " + (a ? a->DisplayName() : std::string("?")) + " and " +
                               (b ? b->DisplayName() : std::string("?")) + " shown in colour " +
                               std::to_string(color) + ": " + BoxText(box));
  }
  return PRO_TK_NO_ERROR;
}

int pro_interference_volume_release(ProInterference* interference, int count) {
  if (!interference || !LiveResults().count(interference) || count < 0) return PRO_TK_BAD_INPUTS;
  LiveResults().erase(interference);
  delete[] interference;
  return PRO_TK_NO_ERROR;
}

ProLegacyWord* pro_element_info(ProLegacyWord model, int type_code, int id, int mode, int level) {
  static ProLegacyWord answer[4];
  struct Key {
    host::Model* model;
    int type_code, id;
    bool operator==(const Key& o) const { return model == o.model && type_code == o.type_code && id == o.id; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.model) ^ (static_cast<size_t>(k.type_code) << 32 | static_cast<unsigned>(k.id));
    }
  };
  static std::unordered_map<Key, std::unique_ptr<ElementRecord>, KeyHash> handles;
  // The last item found, while no model was written, made or erased (Model::LastRevision): a
  // search asks about one quilt component after component.
  static Key last{nullptr, 0, 0};
  static unsigned long long last_revision = 0;
  static ElementRecord* last_record = nullptr;
  if (mode != 1 || level != -1) return nullptr;
  const Key asked{reinterpret_cast<host::Model*>(model), type_code, id};
  if (!(last_record && asked == last && host::Model::LastRevision() == last_revision)) {
    host::Model* m = ModelWord(model);
    if (!m || !HasItem(m, type_code, id)) return nullptr;
    auto& record = handles[asked];
    if (!record) record = std::make_unique<ElementRecord>(ElementRecord{m, type_code, id});
    last = asked;
    last_revision = host::Model::LastRevision();
    last_record = record.get();
  }
  ElementRecord* record = last_record;
  answer[0] = type_code;
  answer[1] = id;
  answer[2] = reinterpret_cast<ProLegacyWord>(record);
  answer[3] = 0;
  return answer;
}
