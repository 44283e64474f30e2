// The relation language worked out: its values, the dimensions and parameters a relation reads
// and sets as found in their models' lists, and the evaluator of its expressions. The relations'
// plan (relations.cpp) orders and applies what this works out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/model.h"
#include "host/relations/relation_expression.h"
#include "host/relations/relation_parser.h"

namespace host::relation_eval {

using Op = RelationExpression::Op;

// ---------------------------------------------------------------------------------------
// Values.

// A value of the language. A text that stays while an evaluation runs (an expression's, a
// parameter's, a value staged) is borrowed, and only a text worked out is owned, so that values
// pass from node to node without a string copied or made.
struct Value {
  enum class Type : std::uint8_t { Number, Text, Bool } type = Type::Number;
  bool boolean = false;
  double number = 0.0;

  // A text's characters; empty for the other kinds.
  const std::string& text() const { return owned_ ? *owned_ : borrowed_ ? *borrowed_ : Empty(); }
  // The same value, its text borrowed from this one: valid while this one is.
  Value Borrow() const;

 private:
  friend Value Text(std::string t);
  friend Value BorrowedText(const std::string& t);
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  const std::string* borrowed_ = nullptr;
  std::unique_ptr<std::string> owned_;
};

inline Value Number(double n) {
  Value v;
  v.number = n;
  return v;
}
inline Value Bool(bool b) {
  Value v;
  v.type = Value::Type::Bool;
  v.boolean = b;
  return v;
}
inline Value Text(std::string t) {
  Value v;
  v.type = Value::Type::Text;
  v.owned_ = std::make_unique<std::string>(std::move(t));
  return v;
}
// A text that outlives the value.
inline Value BorrowedText(const std::string& t) {
  Value v;
  v.type = Value::Type::Text;
  v.borrowed_ = &t;
  return v;
}
inline Value Value::Borrow() const {
  if (type == Type::Text) return BorrowedText(text());
  Value v;
  v.type = type;
  v.boolean = boolean;
  v.number = number;
  return v;
}

// A text that holds a number, blanks around it allowed.
bool TextNumber(const std::string& text, double* out);

std::string Quoted(const Value& v);

// How a number is written into a string parameter: as short as it reads back the same, in
// decimals where a few of them do (180, not 1.8e+02).
std::string NumberText(double n);

// ---------------------------------------------------------------------------------------
// Evaluation.

// What a name stands for once found: a dimension or a parameter of a model, by its place in
// the model's lists (a dimension in `dimensions`; a parameter in the model's own `parameters`,
// `feature` -1, or in those of the feature at `feature` in `features`), so that what a plan
// found stays true while the lists keep their order, whatever memory they move to.
struct Slot {
  Model* model = nullptr;
  int dimension = -1;
  int feature = -1;
  int parameter = -1;
  // Where a relation sets it: its place among the values one evaluation works out (-1 where
  // no relation sets it, which is then read from its model).
  int staged = -1;

  // The dimension or parameter; null for the other kind, or when the list is no longer as
  // long as the plan found it (a writer that forgot its model's revision).
  const Dimension* dimension_at() const {
    if (dimension < 0 || static_cast<size_t>(dimension) >= model->dimensions().size()) return nullptr;
    return &model->dimensions()[static_cast<size_t>(dimension)];
  }
  const Parameter* parameter_at() const {
    if (parameter < 0) return nullptr;
    const std::vector<Parameter>* list = &model->parameters();
    if (feature >= 0) {
      if (static_cast<size_t>(feature) >= model->features().size()) return nullptr;
      list = &model->features()[static_cast<size_t>(feature)]->parameters;
    }
    return static_cast<size_t>(parameter) < list->size() ? &(*list)[static_cast<size_t>(parameter)] : nullptr;
  }
  using Key = std::tuple<const Model*, int, int, int>;
  Key key() const { return {model, dimension, feature, parameter}; }
  std::string Describe() const {
    const Dimension* d = dimension_at();
    const Parameter* p = parameter_at();
    return (d ? d->symbol : p ? p->name : std::string("?")) + " of " + model->DisplayName();
  }
};

struct Entry;

// A block of IF ... ELSE ... ENDIF that a relation stands in.
struct Guard {
  size_t block = 0;        // which IF of the tree's relations
  bool otherwise = false;  // in the ELSE part
  bool dead = false;       // its condition names a component the assembly does not hold
  std::shared_ptr<Entry> condition;  // shared by every relation of the block
};

// One relation (or an IF's condition) of one model, with its names found.
struct Entry {
  std::shared_ptr<const ParsedRelation> parsed;
  Model* model = nullptr;
  const std::string* text = nullptr;  // in the plan's parse of the model's relations
  Slot target;
  std::vector<Guard> guards;  // the blocks it stands in, outermost first
  std::vector<Slot> reads;    // one a name of parsed->reads
  std::vector<Slot> path_reads;  // the parameters its component paths read the ids from
  // A relation inside a block whose names are not all there: it may apply only while its
  // block keeps it out (why says what is missing; gone: a component).
  bool unresolved = false;
  bool gone = false;
  std::string why;
};

// A model's dimensions and parameters by their names, without regard to ASCII case: a table
// sorted by the names' hashes, each name the first of the model's order (dimensions, then the
// model's own parameters, then its features'). A name is compared through its slot with the
// model's own, so that the table holds nothing that moves with the model's lists: it answers
// rightly for as long as the model holds the same names in the same places.
class Names {
 public:
  explicit Names(Model* model) : model_(model), counts_(Counts(*model)) {
    const auto add = [this, model](const std::string& name, int dimension, int feature, int parameter) {
      entries_.push_back({Hash(name), {model, dimension, feature, parameter, -1}});
    };
    for (size_t d = 0; d < model->dimensions().size(); ++d) add(model->dimensions()[d].symbol, static_cast<int>(d), -1, -1);
    for (size_t p = 0; p < model->parameters().size(); ++p) add(model->parameters()[p].name, -1, -1, static_cast<int>(p));
    for (size_t f = 0; f < model->features().size(); ++f)
      for (size_t p = 0; p < model->features()[f]->parameters.size(); ++p)
        add(model->features()[f]->parameters[p].name, -1, static_cast<int>(f), static_cast<int>(p));
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
  }
  const Slot* Find(const std::string& name) const {
    const std::uint64_t hash = Hash(name);
    auto at = std::lower_bound(entries_.begin(), entries_.end(), hash,
                               [](const Entry& entry, std::uint64_t h) { return entry.hash < h; });
    for (; at != entries_.end() && at->hash == hash; ++at)
      if (const std::string* held = NameAt(at->slot); held && SameNoCase(*held, name)) return &at->slot;
    return nullptr;
  }
  // Whether the model still has as many dimensions, parameters and features as the table found.
  bool SameCounts() const { return counts_ == Counts(*model_); }

 private:
  struct Entry {
    std::uint64_t hash;
    Slot slot;
  };
  static std::tuple<size_t, size_t, size_t> Counts(const Model& model) {
    return {model.dimensions().size(), model.parameters().size(), model.features().size()};
  }
  static const std::string* NameAt(const Slot& slot) {
    if (const Dimension* d = slot.dimension_at()) return &d->symbol;
    const Parameter* p = slot.parameter_at();
    return p ? &p->name : nullptr;
  }
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
  static std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(Upper(c))) * 0x100000001b3ull;
    return hash;
  }
  static bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
  }
  Model* model_;
  std::tuple<size_t, size_t, size_t> counts_;
  std::vector<Entry> entries_;
};

// The names of the models an evaluator read, found once a model, as they are asked for.
using NameTables = std::unordered_map<const Model*, Names>;

class Evaluator {
 public:
  // The values worked out so far, one a value relations set (Slot::staged), before any is
  // written.
  using Staged = std::vector<std::pair<bool, Value>>;
  // `kept`: the names of models found before, which stand while the evaluator runs (a plan's,
  // while the plan stands); the evaluator finds those of other models itself.
  explicit Evaluator(size_t staged = 0, const NameTables* kept = nullptr) : staged_(staged), kept_(kept) {}
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // The names found so far, for a plan to keep.
  NameTables TakeNames() { return std::move(names_); }

  // Finds a name below `owner`; false with the reason (and `gone` set when its component path
  // leads to no component of the assembly).
  // A path that reads parameters adds their slots to `path_reads` (as far as it leads); a
  // parameter that is not there fails it as an unknown name does, one that holds no component
  // id with `path_fault` set (exists() refuses it too).
  bool Find(Model* owner, const RelationName& name, Slot* slot, std::string* why, bool* gone = nullptr,
            std::vector<Slot>* path_reads = nullptr, bool* path_fault = nullptr);

  // What a name holds now: its text borrowed from its parameter or the value staged, which stay
  // while the evaluation runs.
  Value Read(const Slot& slot) const;

  // The value of the whole expression of the entry.
  bool Evaluate(const Entry& entry, Value* out, std::string* why) {
    return Evaluate(entry, 0, out, why);
  }

  void Stage(const Slot& slot, Value v) { staged_[static_cast<size_t>(slot.staged)] = {true, std::move(v)}; }
  const Value& StagedValue(const Slot& slot) const { return staged_[static_cast<size_t>(slot.staged)].second; }

  // Whether an IF's condition holds; false with the reason when it does not work out.
  bool Holds(const Entry& condition, bool* holds, std::string* why) {
    Value v;
    return Evaluate(condition, &v, why) && AsBool(v, holds, why);
  }

  // The value a target takes, converted to its kind; false with the reason.
  static bool Convert(const Slot& slot, const Value& v, Value* out, std::string* why);

 private:
  NameTables names_;  // found once, as they are asked for
  Staged staged_;
  const NameTables* kept_;

  const Names& NamesOf(Model* model) {
    if (kept_)
      if (auto it = kept_->find(model); it != kept_->end() && it->second.SameCounts()) return it->second;
    return names_.try_emplace(model, model).first->second;
  }

  // Follows a component path some of whose steps are parameters that hold the id: each read
  // in the model reached so far, "0" or an empty text leading to no component, as a gone id does.
  bool FollowNamedPath(Model* owner, const RelationName& name, Model** end, std::string* why, bool* gone,
                       std::vector<Slot>* path_reads, bool* path_fault);

  // A stored component id: a whole number from 0 (none) up, as a number or a text of digits
  // (blanks around it allowed); an empty text is none.
  static bool ComponentId(const Value& v, int* id);
  // Whether a path of component ids below owner passes through a component the designer
  // suppressed (exists() answers false through it).
  static bool DesignerSuppressedOnPath(Model* owner, const std::vector<int>& path);

  static std::string PathText(const std::vector<int>& path);

  static bool AsNumber(const Value& v, double* n, std::string* why);

  static bool AsBool(const Value& v, bool* b, std::string* why);

  static bool Finite(double n, Value* out, std::string* why);

  // The value of the node at `at` of the entry's expression.
  bool Evaluate(const Entry& entry, size_t at, Value* out, std::string* why);

  // The operators of a chain, each on the value so far and the next operand, left to right.
  bool EvaluateChain(const Entry& entry, size_t at, Value* out, std::string* why);

  static bool Binary(Op op, const Value& a, const Value& b, Value* out, std::string* why);

  static const char* FunctionName(Op op);

  bool EvaluateCall(const Entry& entry, size_t at, Value* out, std::string* why);
};

}  // namespace host::relation_eval
