#include "host/session/integrity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/model/assembly.h"
#include "host/files/model_file.h"
#include "host/model/in_session.h"
#include "win32/encoding.h"

namespace host {

namespace {

std::string GroupText(const Model& model, const UdfGroup& g) {
  return model.DisplayName() + ": group " + std::to_string(g.id) + " (" + g.name + ")";
}

// The model a recorded path leads to now; null when its top is not in session (not judged).
// *broken says that the top is there and the path leads nowhere from it.
Model* EndOfRecorded(const RecordedPath& recorded, bool* broken) {
  *broken = false;
  Model* top = RecordedModel(recorded.owner, recorded.owner_identity);
  if (!top) return nullptr;
  Model* end = nullptr;
  if (!FollowPath(ModelPath{top, recorded.ids}, &end) || !end) {
    *broken = true;
    return nullptr;
  }
  return end;
}

std::string PathText(const RecordedPath& recorded) {
  std::string text = recorded.owner;
  for (size_t i = 0; i < recorded.ids.size(); ++i) text += (i ? "/" : " ") + std::to_string(recorded.ids[i]);
  return text;
}

// What is wrong with a reference to an item of another model (or of its own): "" when it
// resolves or cannot be judged.
template <typename Reference>
std::string ReferenceFault(const Reference& r) {
  Model* owner = nullptr;
  if (r.has_path) {
    bool broken = false;
    owner = EndOfRecorded(r.path, &broken);
    if (broken) return "its path " + PathText(r.path) + " to " + r.model + " leads to no model";
  } else {
    owner = RecordedModel(r.model, r.model_identity);
  }
  if (owner && r.item_id != 0 && !owner->FindItem(r.item_id))
    return owner->DisplayName() + " has no item " + std::to_string(r.item_id) +
           (r.item_name.empty() ? std::string() : " (" + r.item_name + ")");
  return "";
}

// What is wrong with a component's constraint to an item of its assembly (or of a higher one
// it was seen from): "" when it resolves or cannot be judged (its top not in session, an item
// known by name alone, a path an older project recorded from a top it does not name).
std::string ConstraintFault(const Model& assembly, const Constraint& k) {
  if (k.asm_ref.empty() || k.asm_item == 0) return "";
  Model* m = k.has_context ? RecordedModel(k.context.owner, k.context.owner_identity) : const_cast<Model*>(&assembly);
  if (!m) return "";
  const size_t colon = k.asm_ref.rfind(':');
  if (colon != std::string::npos) {
    const std::string path = k.asm_ref.substr(0, colon);
    for (size_t at = 0; at < path.size();) {
      size_t slash = path.find('/', at);
      if (slash == std::string::npos) slash = path.size();
      const Feature* f = m->FindFeature(std::atoi(path.substr(at, slash - at).c_str()));
      if (!f || !f->component || !f->component->model) return "";
      m = f->component->model;
      at = slash + 1;
    }
  }
  if (!m->FindItem(k.asm_item)) return m->DisplayName() + " has no item " + std::to_string(k.asm_item);
  return "";
}

}  // namespace

std::vector<std::string> IntegrityFaults(const Model& model) {
  std::vector<std::string> faults;
  std::unordered_set<int> placing;  // the groups components stand on
  for (const auto& f : model.features()) {
    if (f->component)
      for (const Constraint& k : f->component->constraints)
        if (std::string why = ConstraintFault(model, k); !why.empty())
          faults.push_back(model.DisplayName() + ": component " + std::to_string(f->id) + " is constrained (" + k.type +
                           ") to " + k.asm_ref + ": " + why);
    if (f->component && f->component->by_group->group) {
      placing.insert(f->component->by_group->group);
      if (!model.FindGroup(f->component->by_group->group))
        faults.push_back(model.DisplayName() + ": component " + std::to_string(f->id) + " stands on group " +
                         std::to_string(f->component->by_group->group) + ", which is not there");
    }
    for (int parent : f->parents)
      if (!model.FindFeature(parent))
        faults.push_back(model.DisplayName() + ": feature " + std::to_string(f->id) + " is built on feature " +
                         std::to_string(parent) + ", which is not there");
    for (const FeatureReference& r : f->references)
      if (std::string why = ReferenceFault(r); !why.empty())
        faults.push_back(model.DisplayName() + ": feature " + std::to_string(f->id) + " (" + f->name + ") was made on " +
                         (r.item_name.empty() ? "an item" : r.item_name) + " of " + r.model + ": " + why);
  }
  for (const Dimension& d : model.dimensions())
    if (!model.FindFeature(d.feature_id))
      faults.push_back(model.DisplayName() + ": dimension " + d.symbol + " belongs to feature " +
                       std::to_string(d.feature_id) + ", which is not there");
  for (const UdfGroup& g : model.groups()) {
    for (int id : g.feature_ids)
      if (!model.FindFeature(id))
        faults.push_back(GroupText(model, g) + ": its feature " + std::to_string(id) + " is not there");
    for (int id : g.cuts)
      if (std::find(g.feature_ids.begin(), g.feature_ids.end(), id) == g.feature_ids.end())
        faults.push_back(GroupText(model, g) + ": its cut " + std::to_string(id) + " is none of its features");
    if (g.feature_ids.empty() && !placing.count(g.id))
      faults.push_back(GroupText(model, g) + ": it has no features left");
    for (const UdfReference& r : g.references)
      if (std::string why = ReferenceFault(r); !why.empty())
        faults.push_back(GroupText(model, g) + ": its reference " + r.prompt + ": " + why);
    for (const UdfIntersection& x : g.intersections) {
      bool broken = false;
      Model* part = EndOfRecorded(x.path, &broken);
      if (!part) continue;
      for (int id : x.cuts)
        if (!part->FindFeature(id))
          faults.push_back(GroupText(model, g) + ": its cut " + std::to_string(id) + " in " + part->DisplayName() +
                           " is not there");
    }
  }
  return faults;
}

namespace {

// The texts judged, each by two hashes of it and its length, with whether it round-trips and
// why not, and the texts known to read back: the answer is the text's alone, so that a mold
// checked again, its models unchanged, writes its files but reads none of them back again. The
// texts themselves are not held (a mold of a thousand pins holds a thousand files).
//
// A text in the writer's layout is known by what follows its model's name: the reader's
// verdict depends on the name only by whether it is a model's name, written as the writer
// writes one (nothing else in a file refers to its own model's name), so that the copies of one
// part saved under names of their own (the pins a placing made, a base's screws) are read back
// once and known alike.
struct TextKey {
  size_t hash = 0;
  uint64_t fnv = 0;
  size_t size = 0;
  bool operator==(const TextKey& o) const { return hash == o.hash && fnv == o.fnv && size == o.size; }
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const { return k.hash; }
};
TextKey KeyOfText(const std::string& text) {
  static constexpr std::string_view kHead = "{\n  \"format\": \"tarnis-model 1\",\n  \"name\": \"";
  std::string_view keyed = text;
  // A text near the largest a file may be is known whole: a longer name could take it past.
  if (keyed.substr(0, kHead.size()) == kHead && text.size() + kMaxNameLength < kMaxModelFileBytes) {
    const size_t end = keyed.find('"', kHead.size());
    const std::string name = end == std::string_view::npos ? "" : text.substr(kHead.size(), end - kHead.size());
    // Not a name as the writer writes one: the whole text is the key, and the reader judges it.
    if (IsValidModelName(name) && win32::AsciiLower(name) == name) keyed = keyed.substr(end);
  }
  TextKey key;
  key.hash = std::hash<std::string_view>()(keyed);
  // FNV-1a over eight bytes at a time, then the bytes left.
  key.fnv = 14695981039346656037ull;
  size_t at = 0;
  for (; at + 8 <= keyed.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, keyed.data() + at, 8);
    key.fnv = (key.fnv ^ word) * 1099511628211ull;
  }
  for (; at < keyed.size(); ++at) key.fnv = (key.fnv ^ static_cast<unsigned char>(keyed[at])) * 1099511628211ull;
  key.size = keyed.size();
  return key;
}
struct FingerprintHash {
  size_t operator()(const ModelFingerprint& f) const { return static_cast<size_t>(f.hash); }
};
struct JudgedTexts {
  std::mutex lock;
  std::unordered_map<TextKey, std::pair<bool, std::string>, TextKeyHash> texts;
  std::unordered_set<TextKey, TextKeyHash> read_back;
  // The verdicts of the models' files by the models' fingerprints, where a model's file got
  // one the session keeps (Session::KeptFingerprint): a model that stayed as it was written or
  // read is known without writing its text again.
  std::unordered_map<ModelFingerprint, std::pair<bool, std::string>, FingerprintHash> models;
};
// A long session starts afresh rather than keep every text.
constexpr size_t kMostJudged = 100000;

// Whether `read`, the model `text` read back as, is written as the same text. The reader keeps
// a solid's description as it reads it (its keys in order, its numbers as read), so that a text
// written from a description set by the host's code may come back written otherwise once: from
// then on it is written as it reads.
bool WrittenAgainAlike(const std::string& text, const Model& read, std::string* why) {
  std::string again, third;
  if (!SerializeModel(read, &again, why)) return false;
  if (again == text) return true;
  Model reread;
  if (TextReadsBack(again, why, &reread, &read) && SerializeModel(reread, &third, why) && third == again) return true;
  *why = "read back, it is written otherwise";
  return false;
}

void KeepRoundTrip(JudgedTexts& judged, const TextKey& key, const std::pair<bool, std::string>& verdict) {
  std::lock_guard<std::mutex> hold(judged.lock);
  if (judged.texts.size() >= kMostJudged) judged.texts.clear();
  judged.texts.emplace(key, verdict);
}

void KeepModelRoundTrip(JudgedTexts& judged, const ModelFingerprint& fingerprint,
                        const std::pair<bool, std::string>& verdict) {
  std::lock_guard<std::mutex> hold(judged.lock);
  if (judged.models.size() >= kMostJudged) judged.models.clear();
  judged.models.emplace(fingerprint, verdict);
}

void KeepReadBack(JudgedTexts& judged, const TextKey& key) {
  std::lock_guard<std::mutex> hold(judged.lock);
  if (judged.read_back.size() >= kMostJudged) judged.read_back.clear();
  judged.read_back.insert(key);
}

}  // namespace

bool TextReadsBack(const std::string& text, std::string* why, Model* read, const Model* written) {
  // Only whether it reads back is asked (a save's read-back): a text known to is not read again,
  // and one read is judged without building the model it reads as.
  TextKey key;
  JudgedTexts* judged = nullptr;
  if (!read) {
    key = KeyOfText(text);
    judged = &InSession().Kept<JudgedTexts>();
    std::lock_guard<std::mutex> hold(judged->lock);
    if (judged->read_back.count(key)) return true;
  }
  std::vector<std::string> dropped;
  ParseHints hints;
  hints.relations = written ? written->parsed_relations.get() : nullptr;
  hints.keep_descriptions = false;
  hints.written = written;
  if (read ? !ParseModel(text, read, why, &dropped, hints) : !JudgeModelText(text, why, &dropped, hints)) {
    *why = "it does not read back: " + *why;
    return false;
  }
  if (!dropped.empty()) {
    *why = "it reads back only by dropping " + dropped.front();
    return false;
  }
  if (judged) KeepReadBack(*judged, key);
  return true;
}

void KnownToReadBack(const std::string& text) { KeepReadBack(InSession().Kept<JudgedTexts>(), KeyOfText(text)); }

bool TextRoundTrips(const std::string& text, std::string* why, const Model* written) {
  Model read;
  if (!TextReadsBack(text, why, &read, written)) return false;
  // The text is the one `written` writes: the model read writes it again when it has the same
  // fingerprint, which a walk works out at a small part of writing the text again. Where they
  // differ (a description the reader keeps otherwise than the host's code wrote it), the text is
  // written again to be compared.
  if (written) {
    ModelFingerprint print;
    if (!InSession().KeptFingerprint(*written, &print)) print = FingerprintModel(*written);
    if (FingerprintModel(read) == print) return true;
  }
  return WrittenAgainAlike(text, read, why);
}

bool FileRoundTrips(const Model& model, std::string* why) {
  JudgedTexts& judged = InSession().Kept<JudgedTexts>();
  ModelFingerprint print;
  const bool printed = InSession().KeptFingerprint(model, &print);
  if (printed) {
    std::lock_guard<std::mutex> hold(judged.lock);
    if (const auto found = judged.models.find(print); found != judged.models.end()) {
      if (found->second.first) return true;
      *why = "its file " + found->second.second;
      return false;
    }
  }
  std::string text;
  if (!SerializeModel(model, &text, why)) {
    *why = "its file cannot be written: " + *why;
    return false;
  }
  // The text grew as it was written: the room past its end is given back before the reader's
  // document of it (a mold's assembly of a thousand pins: several times the text) is made.
  text.shrink_to_fit();
  const TextKey key = KeyOfText(text);
  std::pair<bool, std::string> verdict;
  bool known = false;
  {
    std::lock_guard<std::mutex> hold(judged.lock);
    if (const auto found = judged.texts.find(key); found != judged.texts.end()) {
      verdict = found->second;
      known = true;
    }
  }
  if (!known) {
    verdict.first = TextRoundTrips(text, &verdict.second, &model);
    KeepRoundTrip(judged, key, verdict);
    // A text that round-trips reads back: a save that writes it next does not read it again.
    if (verdict.first) KeepReadBack(judged, key);
  }
  if (printed) KeepModelRoundTrip(judged, print, verdict);
  if (verdict.first) return true;
  *why = "its file " + verdict.second;
  return false;
}

std::vector<std::string> SessionIntegrityFaults() {
  std::vector<std::string> faults;
  for (const Model* m : InSession().Models()) {
    std::vector<std::string> found = IntegrityFaults(*m);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace host
