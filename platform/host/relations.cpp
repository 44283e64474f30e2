#include "host/relations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "designer/designer.h"
#include "designer/journal.h"
#include "host/assembly.h"
#include "host/relation_expression.h"
#include "host/session.h"
#include "win32/encoding.h"

namespace host {

namespace {

using Kind = RelationExpression::Kind;
using Op = RelationExpression::Op;

constexpr int kMaxDepth = 64;  // models below a root, as the regeneration allows

// ---------------------------------------------------------------------------------------
// Values.

struct Value {
  enum class Type { Number, Text, Bool } type = Type::Number;
  double number = 0.0;
  std::string text;
  bool boolean = false;
};

Value Number(double n) { return Value{Value::Type::Number, n, {}, false}; }
Value Bool(bool b) { return Value{Value::Type::Bool, 0.0, {}, b}; }
Value Text(std::string t) { return Value{Value::Type::Text, 0.0, std::move(t), false}; }

// A text that holds a number, blanks around it allowed.
bool TextNumber(const std::string& text, double* out) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  size_t end = text.find_last_not_of(" \t") + 1;
  const char* first = text.data() + start;
  const char* last = text.data() + end;
  if (*first == '+') ++first;
  auto [stop, ec] = std::from_chars(first, last, *out);
  return ec == std::errc() && stop == last && std::isfinite(*out);
}

std::string Quoted(const Value& v) {
  switch (v.type) {
    case Value::Type::Text: return "the text \"" + v.text + "\"";
    case Value::Type::Bool: return v.boolean ? "true" : "false";
    case Value::Type::Number: break;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", v.number);
  return buffer;
}

// How a number is written into a string parameter: as short as it reads back the same, in
// decimals where a few of them do (180, not 1.8e+02).
std::string NumberText(double n) {
  char buffer[64];
  if (n == 0) return "0";
  if (std::fabs(n) < 1e15)
    for (int decimals = 0; decimals <= 6; ++decimals) {
      std::snprintf(buffer, sizeof buffer, "%.*f", decimals, n);
      if (std::strtod(buffer, nullptr) == n) return buffer;
    }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, n);
    if (std::strtod(buffer, nullptr) == n) break;
  }
  return buffer;
}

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
  Dimension* dimension_at() const {
    if (dimension < 0 || static_cast<size_t>(dimension) >= model->dimensions.size()) return nullptr;
    return &model->dimensions[static_cast<size_t>(dimension)];
  }
  Parameter* parameter_at() const {
    if (parameter < 0) return nullptr;
    std::vector<Parameter>* list = &model->parameters;
    if (feature >= 0) {
      if (static_cast<size_t>(feature) >= model->features.size()) return nullptr;
      list = &model->features[static_cast<size_t>(feature)]->parameters;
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

class Evaluator {
 public:
  // The values worked out so far, one a value relations set (Slot::staged), before any is
  // written.
  using Staged = std::vector<std::pair<bool, Value>>;
  explicit Evaluator(size_t staged = 0) : staged_(staged) {}
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // Finds a name below `owner`; false with the reason (and `gone` set when its component path
  // leads to no component of the assembly).
  // A path that reads parameters adds their slots to `path_reads` (as far as it leads); a
  // parameter that is not there fails it as an unknown name does, one that holds no component
  // id with `path_fault` set (exists() refuses it too).
  bool Find(Model* owner, const RelationName& name, Slot* slot, std::string* why, bool* gone = nullptr,
            std::vector<Slot>* path_reads = nullptr, bool* path_fault = nullptr) {
    Model* model = owner;
    if (!name.path_parameters.empty()) {
      if (!FollowNamedPath(owner, name, &model, why, gone, path_reads, path_fault)) return false;
    } else if (!name.path.empty()) {
      Model* end = nullptr;
      if (!FollowPath(ModelPath{owner, name.path}, &end) || !end) {
        *why = "no component path " + PathText(name.path) + " below " + owner->DisplayName() + " for " + name.Text();
        if (gone) *gone = true;
        return false;
      }
      model = end;
    }
    const Slot* found = NamesOf(model).Find(name.name);
    if (!found) {
      *why = "unknown name " + name.Text() + (name.path.empty() ? "" : " (in " + model->DisplayName() + ")");
      return false;
    }
    const int staged = slot->staged;
    *slot = *found;
    slot->staged = staged;
    return true;
  }

  Value Read(const Slot& slot) const {
    if (slot.staged >= 0 && staged_[static_cast<size_t>(slot.staged)].first)
      return staged_[static_cast<size_t>(slot.staged)].second;
    if (const Dimension* d = slot.dimension_at()) return Number(d->Signed());
    const Parameter* p = slot.parameter_at();
    if (!p) return Number(0);
    const ParamValue& v = p->value;
    switch (v.type) {
      case ParamType::Real: return Number(v.real);
      case ParamType::Integer: return Number(v.integer);
      case ParamType::Boolean: return Bool(v.boolean);
      case ParamType::String: return Text(v.text);
    }
    return Number(0);
  }

  // The value of the whole expression of the entry.
  bool Evaluate(const Entry& entry, Value* out, std::string* why) {
    return Evaluate(entry, *entry.parsed->expression, out, why);
  }

  void Stage(const Slot& slot, Value v) { staged_[static_cast<size_t>(slot.staged)] = {true, std::move(v)}; }
  const Value& StagedValue(const Slot& slot) const { return staged_[static_cast<size_t>(slot.staged)].second; }

  // Whether an IF's condition holds; false with the reason when it does not work out.
  bool Holds(const Entry& condition, bool* holds, std::string* why) {
    Value v;
    return Evaluate(condition, &v, why) && AsBool(v, holds, why);
  }

  // The value a target takes, converted to its kind; false with the reason.
  static bool Convert(const Slot& slot, const Value& v, Value* out, std::string* why) {
    if (const Dimension* d = slot.dimension_at()) {
      double n;
      if (!AsNumber(v, &n, why)) return false;
      const DimensionKind kind = d->kind;
      if ((kind == DimensionKind::Diameter || kind == DimensionKind::Radius) && !(n > 0)) {
        *why = "a " + std::string(DimensionKindName(kind)) + " must be above 0, not " + Quoted(v);
        return false;
      }
      if (!DimensionValueFits(kind, n, why)) return false;
      *out = Number(n);
      return true;
    }
    const Parameter* p = slot.parameter_at();
    if (!p) {
      *why = "what it sets is gone";
      return false;
    }
    switch (p->value.type) {
      case ParamType::Real:
      case ParamType::Integer: {
        double n;
        if (!AsNumber(v, &n, why)) return false;
        if (p->value.type == ParamType::Integer) {
          n = std::round(n);
          if (n < -2147483648.0 || n > 2147483647.0) {
            *why = Quoted(v) + " does not fit an integer parameter";
            return false;
          }
        }
        *out = Number(n);
        return true;
      }
      case ParamType::Boolean: {
        bool b;
        if (!AsBool(v, &b, why)) return false;
        *out = Bool(b);
        return true;
      }
      case ParamType::String: {
        std::string t = v.type == Value::Type::Text ? v.text
                        : v.type == Value::Type::Bool ? (v.boolean ? "YES" : "NO")
                                                      : NumberText(v.number);
        if (win32::Utf8ToWide(t).size() > kMaxStringParamLength) {
          *why = "a string parameter holds at most 80 characters";
          return false;
        }
        *out = Text(std::move(t));
        return true;
      }
    }
    return false;
  }

 private:
  // A model's dimensions and parameters by their names, without regard to ASCII case: a table
  // sorted by the names' hashes, each name the first of the model's order (dimensions, then
  // the model's own parameters, then its features'). Its names are views of the model's own,
  // which stay while the model does.
  class Names {
   public:
    explicit Names(Model* model) {
      const auto add = [this, model](const std::string& name, int dimension, int feature, int parameter) {
        entries_.push_back({Hash(name), name, {model, dimension, feature, parameter, -1}});
      };
      for (size_t d = 0; d < model->dimensions.size(); ++d) add(model->dimensions[d].symbol, static_cast<int>(d), -1, -1);
      for (size_t p = 0; p < model->parameters.size(); ++p) add(model->parameters[p].name, -1, -1, static_cast<int>(p));
      for (size_t f = 0; f < model->features.size(); ++f)
        for (size_t p = 0; p < model->features[f]->parameters.size(); ++p)
          add(model->features[f]->parameters[p].name, -1, static_cast<int>(f), static_cast<int>(p));
      std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
    }
    const Slot* Find(const std::string& name) const {
      const std::uint64_t hash = Hash(name);
      auto at = std::lower_bound(entries_.begin(), entries_.end(), hash,
                                 [](const Entry& entry, std::uint64_t h) { return entry.hash < h; });
      for (; at != entries_.end() && at->hash == hash; ++at)
        if (SameNoCase(at->name, name)) return &at->slot;
      return nullptr;
    }

   private:
    struct Entry {
      std::uint64_t hash;
      std::string_view name;
      Slot slot;
    };
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
    static std::uint64_t Hash(std::string_view text) {
      std::uint64_t hash = 0xcbf29ce484222325ull;
      for (const char c : text) hash = (hash ^ static_cast<unsigned char>(Upper(c))) * 0x100000001b3ull;
      return hash;
    }
    static bool SameNoCase(std::string_view a, std::string_view b) {
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
    }
    std::vector<Entry> entries_;
  };
  std::unordered_map<const Model*, Names> names_;  // found once, as they are asked for
  Staged staged_;

  const Names& NamesOf(Model* model) { return names_.try_emplace(model, model).first->second; }

  // Follows a component path some of whose steps are parameters that hold the id: each read
  // in the model reached so far, "0" or an empty text leading to no component, as a gone id does.
  bool FollowNamedPath(Model* owner, const RelationName& name, Model** end, std::string* why, bool* gone,
                       std::vector<Slot>* path_reads, bool* path_fault) {
    Model* model = owner;
    std::string walked;  // the path as far as it leads, ids as read
    for (size_t k = 0; k < name.path.size(); ++k) {
      int id = name.path[k];
      const std::string& parameter = name.path_parameters[k];
      if (!parameter.empty()) {
        Slot read;
        std::string missing;
        if (!Find(model, RelationName{parameter, {}, {}}, &read, &missing) || read.parameter < 0) {
          *why = "the component path of " + name.Text() + " reads a parameter " + parameter + " that " +
                 model->DisplayName() + " does not have";
          return false;  // an unknown name, as any: exists() answers false
        }
        if (path_reads) path_reads->push_back(read);
        if (!ComponentId(Read(read), &id)) {
          *why = "the component path of " + name.Text() + " reads " + parameter + " of " + model->DisplayName() +
                 ", " + Quoted(Read(read)) + ", which is not a component id (a whole number)";
          if (path_fault) *path_fault = true;
          return false;
        }
      }
      walked += ":" + std::to_string(id);
      Feature* f = id > 0 ? model->FindFeature(id) : nullptr;
      if (!f || !f->component || !f->component->model) {
        *why = "no component path " + walked + " below " + owner->DisplayName() + " for " + name.Text();
        if (gone) *gone = true;
        return false;
      }
      model = f->component->model;
    }
    *end = model;
    return true;
  }

  // A stored component id: a whole number from 0 (none) up, as a number or a text of digits
  // (blanks around it allowed); an empty text is none.
  static bool ComponentId(const Value& v, int* id) {
    double n = 0;
    if (v.type == Value::Type::Number) n = v.number;
    else if (v.type == Value::Type::Text && v.text.find_first_not_of(" \t") == std::string::npos) n = 0;
    else if (v.type != Value::Type::Text || !TextNumber(v.text, &n)) return false;
    if (!(n >= 0 && n <= 1000000000.0) || n != std::floor(n)) return false;
    *id = static_cast<int>(n);
    return true;
  }

  static std::string PathText(const std::vector<int>& path) {
    std::string text;
    for (int id : path) text += ":" + std::to_string(id);
    return text;
  }

  static bool AsNumber(const Value& v, double* n, std::string* why) {
    if (v.type == Value::Type::Number) {
      *n = v.number;
      return true;
    }
    if (v.type == Value::Type::Text && TextNumber(v.text, n)) return true;
    *why = Quoted(v) + " is not a number";
    return false;
  }

  static bool AsBool(const Value& v, bool* b, std::string* why) {
    if (v.type == Value::Type::Bool) {
      *b = v.boolean;
      return true;
    }
    if (v.type == Value::Type::Number) {
      *b = v.number != 0;
      return true;
    }
    *why = Quoted(v) + " is not true or false";
    return false;
  }

  static bool Finite(double n, Value* out, std::string* why) {
    if (!std::isfinite(n)) {
      *why = "the result is not a finite number";
      return false;
    }
    *out = Number(n);
    return true;
  }

  bool Evaluate(const Entry& entry, const RelationExpression& e, Value* out, std::string* why) {
    switch (e.kind) {
      case Kind::Number: *out = Number(e.number); return true;
      case Kind::Text: *out = Text(e.text); return true;
      case Kind::Name: *out = Read(entry.reads[e.name]); return true;
      case Kind::Unary: {
        Value v;
        if (!Evaluate(entry, e.operands[0], &v, why)) return false;
        if (e.op == Op::Not) {
          bool b;
          if (!AsBool(v, &b, why)) return false;
          *out = Bool(!b);
          return true;
        }
        double n;
        if (!AsNumber(v, &n, why)) return false;
        *out = Number(e.op == Op::Negate ? -n : n);
        return true;
      }
      case Kind::Chain: return EvaluateChain(entry, e, out, why);
      case Kind::Call: return EvaluateCall(entry, e, out, why);
    }
    return false;
  }

  // The operators of a chain, each on the value so far and the next operand, left to right.
  bool EvaluateChain(const Entry& entry, const RelationExpression& e, Value* out, std::string* why) {
    Value a;
    if (!Evaluate(entry, e.operands[0], &a, why)) return false;
    for (size_t k = 0; k < e.ops.size(); ++k) {
      const Op op = e.ops[k];
      const RelationExpression& next = e.operands[k + 1];
      if (op == Op::And || op == Op::Or) {
        bool left;
        if (!AsBool(a, &left, why)) return false;
        // Either side decides alone when it can: the other is not worked out.
        if (op == Op::And && !left) {
          a = Bool(false);
          continue;
        }
        if (op == Op::Or && left) {
          a = Bool(true);
          continue;
        }
        Value b;
        bool right;
        if (!Evaluate(entry, next, &b, why) || !AsBool(b, &right, why)) return false;
        a = Bool(right);
        continue;
      }
      Value b;
      if (!Evaluate(entry, next, &b, why) || !Binary(op, a, b, &a, why)) return false;
    }
    *out = std::move(a);
    return true;
  }

  static bool Binary(Op op, const Value& a, const Value& b, Value* out, std::string* why) {
    if (op >= Op::Equal && op <= Op::AtLeast) {
      int order = 0;
      if (a.type == Value::Type::Text && b.type == Value::Type::Text) {
        order = a.text.compare(b.text);
      } else if (a.type == Value::Type::Bool || b.type == Value::Type::Bool) {
        bool x, y;
        if (!AsBool(a, &x, why) || !AsBool(b, &y, why)) return false;
        if (op != Op::Equal && op != Op::NotEqual) {
          *why = "true and false are compared by == and != only";
          return false;
        }
        order = x == y ? 0 : 1;
      } else {
        double x, y;
        if (!AsNumber(a, &x, why) || !AsNumber(b, &y, why)) return false;
        order = x < y ? -1 : (x > y ? 1 : 0);
      }
      bool result = op == Op::Equal ? order == 0 : op == Op::NotEqual ? order != 0 : op == Op::Less ? order < 0
                  : op == Op::Greater ? order > 0 : op == Op::AtMost ? order <= 0 : order >= 0;
      *out = Bool(result);
      return true;
    }
    // Two texts joined by "+" make one text; otherwise arithmetic on numbers.
    if (op == Op::Add && a.type == Value::Type::Text && b.type == Value::Type::Text) {
      double x, y;
      if (!TextNumber(a.text, &x) || !TextNumber(b.text, &y)) {
        *out = Text(a.text + b.text);
        return true;
      }
    }
    double x, y;
    if (!AsNumber(a, &x, why) || !AsNumber(b, &y, why)) return false;
    if (op == Op::Add) return Finite(x + y, out, why);
    if (op == Op::Subtract) return Finite(x - y, out, why);
    if (op == Op::Multiply) return Finite(x * y, out, why);
    if (y == 0) {
      *why = "division by zero";
      return false;
    }
    return Finite(x / y, out, why);
  }

  static const char* FunctionName(Op op) {
    switch (op) {
      case Op::Min: return "min";
      case Op::Max: return "max";
      case Op::Abs: return "abs";
      case Op::Floor: return "floor";
      case Op::Ceil: return "ceil";
      case Op::Round: return "round";
      case Op::Sin: return "sin";
      case Op::Cos: return "cos";
      case Op::Tan: return "tan";
      case Op::Sqrt: return "sqrt";
      default: return "?";
    }
  }

  bool EvaluateCall(const Entry& entry, const RelationExpression& e, Value* out, std::string* why) {
    const Op f = e.op;
    if (f == Op::If) {
      Value c;
      bool chosen;
      if (!Evaluate(entry, e.operands[0], &c, why) || !AsBool(c, &chosen, why)) return false;
      return Evaluate(entry, e.operands[chosen ? 1 : 2], out, why);
    }
    if (f == Op::Num) {
      Value v;
      if (!Evaluate(entry, e.operands[0], &v, why)) return false;
      double n;
      if (v.type == Value::Type::Number) return *out = v, true;
      if (v.type == Value::Type::Text && TextNumber(v.text, &n)) return *out = Number(n), true;
      if (e.operands.size() == 1) {
        *why = Quoted(v) + " is not a number";
        return false;
      }
      Value fallback;
      if (!Evaluate(entry, e.operands[1], &fallback, why) || !AsNumber(fallback, &n, why)) return false;
      *out = Number(n);
      return true;
    }
    if (f == Op::Exists) {
      // Whether a name is there: a parameter or dimension of the model, or of a component
      // down its path (a relation about an optional plate asks whether the plate is there).
      Value v;
      if (!Evaluate(entry, e.operands[0], &v, why)) return false;
      ParsedRelation name;
      if (v.type != Value::Type::Text || !ParseRelation(v.text + " = 0", &name, why) ||
          name.line != RelationLine::Relation || !name.reads.empty()) {
        *why = "exists takes a name in double quotes, not " + Quoted(v);
        return false;
      }
      Slot slot;
      std::string missing;
      bool path_fault = false;
      *out = Bool(Find(entry.model, name.target, &slot, &missing, nullptr, nullptr, &path_fault));
      if (path_fault) return *why = missing, false;
      return true;
    }
    if (f == Op::Str) {
      // A number as a size is written: to three decimals at most, without trailing zeros, so
      // that a sum of catalogue values reads as the catalogue prints it ("145", "12.5").
      Value v;
      double n;
      if (!Evaluate(entry, e.operands[0], &v, why) || !AsNumber(v, &n, why)) return false;
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(n) < 0.0005 ? 0.0 : n);
      std::string text = buffer;
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
      *out = Text(std::move(text));
      return true;
    }
    double args[64];  // the parser lets min and max take 64 at most, the others one
    size_t count = 0;
    for (const RelationExpression& operand : e.operands) {
      Value v;
      if (count == std::size(args)) {
        *why = std::string("too many arguments for ") + FunctionName(f);
        return false;
      }
      if (!Evaluate(entry, operand, &v, why) || !AsNumber(v, &args[count], why)) return false;
      ++count;
    }
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    if (f == Op::Min) return Finite(*std::min_element(args, args + count), out, why);
    if (f == Op::Max) return Finite(*std::max_element(args, args + count), out, why);
    if (f == Op::Abs) return Finite(std::fabs(args[0]), out, why);
    if (f == Op::Floor) return Finite(std::floor(args[0]), out, why);
    if (f == Op::Ceil) return Finite(std::ceil(args[0]), out, why);
    if (f == Op::Round) return Finite(std::round(args[0]), out, why);
    if (f == Op::Sin) return Finite(std::sin(args[0] * kDegree), out, why);
    if (f == Op::Cos) return Finite(std::cos(args[0] * kDegree), out, why);
    if (f == Op::Tan) {
      if (std::fabs(std::cos(args[0] * kDegree)) < 1e-12) {
        *why = "tan of " + Quoted(Number(args[0])) + " degrees is not finite";
        return false;
      }
      return Finite(std::tan(args[0] * kDegree), out, why);
    }
    if (f == Op::Sqrt) {
      if (args[0] < 0) {
        *why = "sqrt of a negative number";
        return false;
      }
      return Finite(std::sqrt(args[0]), out, why);
    }
    *why = std::string("unknown function ") + FunctionName(f);
    return false;
  }
};

// The models of the tree below root, each once, the root first and then depth first in the
// order of the components: the order relations are taken in when nothing else orders them.
void CollectModels(Model* model, int depth, std::unordered_set<const Model*>* seen, std::vector<Model*>* out) {
  if (!model || depth > kMaxDepth || !seen->insert(model).second) return;
  out->push_back(model);
  for (const auto& f : model->features)
    if (f->component && f->component->model && f->status == FeatureStatus::Active)
      CollectModels(f->component->model, depth + 1, seen, out);
}

std::vector<Model*> ModelsBelow(Model* root) {
  std::vector<Model*> models;
  std::unordered_set<const Model*> seen;
  CollectModels(root, 0, &seen, &models);
  return models;
}

// The relations the journal was told this session were left out (model and text).
struct ToldLeftOut {
  std::set<std::string> told;
};

// Tells the journal, once a session for each relation, that a relation was left out.
void NoteLeftOut(const std::string& model, const std::string& text, const std::string& why) {
  std::set<std::string>& told = TheSession().Kept<ToldLeftOut>().told;
  constexpr size_t kTold = 10000;
  if (told.size() >= kTold) told.clear();
  if (!told.insert(model + "\n" + text).second) return;
  TheJournal().Add(JournalKind::Note, "relation \"" + text + "\" of " + model + " left out: " + why);
}

// Finds the names a relation (or an IF's condition) sets and reads; false with the reason,
// and `gone` set where a component path leads to no component.
bool Resolve(Evaluator& evaluator, Entry* entry, std::string* why, bool* gone) {
  const ParsedRelation& parsed = *entry->parsed;
  std::vector<Slot>* path_reads = &entry->path_reads;
  for (const RelationName& name : parsed.exists_paths) {
    Slot slot;
    std::string ignored;  // exists() answers for itself when it is worked out
    evaluator.Find(entry->model, name, &slot, &ignored, nullptr, path_reads);
  }
  if (parsed.line == RelationLine::Relation &&
      !evaluator.Find(entry->model, parsed.target, &entry->target, why, gone, path_reads))
    return false;
  for (const RelationName& name : parsed.reads) {
    Slot slot;
    if (!evaluator.Find(entry->model, name, &slot, why, gone, path_reads)) return false;
    entry->reads.push_back(slot);
  }
  return true;
}

// What the relations of a tree come to once their names are found and their order worked
// out: kept from one regeneration to the next, as a tree of thousands of components
// regenerated again holds the same relations about the same names, and only their values
// change. It stands while the tree holds the same models with the same relations, and no model
// of it was written since (by its revision) but by the regenerations of the tree themselves,
// which write values, placements and the geometry they move, never a name.
struct RelationPlan {
  Model* root = nullptr;
  // A model of the tree as the plan found it.
  struct Seen {
    Model* model = nullptr;
    unsigned long long revision = 0;
    unsigned long long names_revision = 0;
    size_t dimensions = 0;
    size_t features = 0;
    std::shared_ptr<const ParsedRelations> relations;  // the entries point into it (Prepare)
  };
  std::vector<Seen> models;  // in the order of CollectModels
  std::vector<Entry> entries;
  std::vector<size_t> order;  // the entries in dependency order
  size_t blocks = 0;          // IF blocks
  size_t targets = 0;         // the values relations set
  struct Note {
    std::string model, text, why;
  };
  std::vector<Note> left_out;  // relations left out when the plan was made, told again with it
  // The parameters the relations' component paths read ids from, those of relations left out
  // included, with the values they held: a write of values alone keeps the plan while these
  // hold the same.
  struct PathRead {
    Slot slot;
    ParamValue value;
  };
  std::vector<PathRead> path_reads;
  // The revisions the last regeneration of the root gave, after `regenerated_after` up to
  // `regenerated_through`: its own writes (the relations' values, placements, moved geometry),
  // which leave the plan standing.
  unsigned long long evaluated_after = 0;  // the last revision before this root's evaluation
  unsigned long long regenerated_after = 0;
  unsigned long long regenerated_through = 0;
};

// Finds the names of every relation of the plan's models, leaving out those about a component
// that is not there; false with the failure of the first that cannot be used. A relation
// inside IF ... ENDIF whose names are not there is kept, unresolved, for the evaluation to
// decide: its block may keep it out.
bool Prepare(Evaluator& evaluator, RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>* entries = &plan->entries;
  size_t& blocks = plan->blocks;
  const auto note_path_reads = [plan](const Entry& entry) {
    for (const Slot& read : entry.path_reads) plan->path_reads.push_back({read, read.parameter_at()->value});
  };
  const auto tell = [plan](const std::string& model, const std::string& text, const std::string& why) {
    plan->left_out.push_back({model, text, why});
    NoteLeftOut(model, text, why);
  };
  for (RelationPlan::Seen& seen : plan->models) {
    Model* model = seen.model;
    std::vector<Guard> open;
    const auto fail = [&](const std::string& text, const std::string& why) {
      if (failure) *failure = {model->DisplayName(), text, why};
      return false;
    };
    size_t unparsed = 0;
    std::string unparsed_why;
    seen.relations = ParsedRelationsOf(model, &unparsed, &unparsed_why);
    if (!seen.relations) return fail(model->relations[unparsed], unparsed_why);
    for (size_t line = 0; line < seen.relations->lines.size(); ++line) {
      const std::string& text = seen.relations->texts[line];
      Entry entry;
      entry.model = model;
      entry.text = &text;
      entry.parsed = seen.relations->lines[line];
      std::string why;
      const bool dead = std::any_of(open.begin(), open.end(), [](const Guard& g) { return g.dead; });
      switch (entry.parsed->line) {
        case RelationLine::If: {
          Guard guard;
          guard.block = blocks++;
          guard.dead = dead;
          bool gone = false;
          const bool resolved = dead || Resolve(evaluator, &entry, &why, &gone);
          note_path_reads(entry);
          if (!resolved) {
            if (!gone) return fail(text, why);
            // A condition about a component that is not there decides nothing: the block is
            // left out, as a relation about it would be.
            tell(model->DisplayName(), text, why);
            guard.dead = true;
          }
          guard.condition = std::make_shared<Entry>(std::move(entry));
          open.push_back(std::move(guard));
          continue;
        }
        case RelationLine::Else:
          if (open.empty() || open.back().otherwise) return fail(text, "ELSE without its IF");
          open.back().otherwise = true;
          continue;
        case RelationLine::EndIf:
          if (open.empty()) return fail(text, "ENDIF without its IF");
          open.pop_back();
          continue;
        case RelationLine::Relation: break;
      }
      if (dead) continue;
      bool gone = false;
      const bool resolved = Resolve(evaluator, &entry, &why, &gone);
      note_path_reads(entry);
      if (!resolved) {
        if (open.empty() && gone) {
          // A relation about a component the assembly no longer holds (an optional plate the
          // build took away) is left out, as a CAD host flags such a relation and regenerates
          // the rest; it applies again while the component is there.
          tell(model->DisplayName(), text, why);
          continue;
        }
        if (open.empty()) return fail(text, why);
        entry.unresolved = true;
        entry.gone = gone;
        entry.why = why;
        entry.reads.clear();
      }
      entry.guards = open;
      entries->push_back(std::move(entry));
    }
    if (!open.empty()) return fail(*open.back().condition->text, "IF without its ENDIF");
  }
  return true;
}

// Whether two relations stand in the two parts of one block, so that one of them applies.
bool Exclusive(const Entry& a, const Entry& b) {
  for (const Guard& x : a.guards)
    for (const Guard& y : b.guards)
      if (x.block == y.block && x.otherwise != y.otherwise) return true;
  return false;
}

// Orders the plan's entries (plan->order) and gives each value a relation sets its place among
// the values staged (Slot::staged); false with the failure when two relations set one value or
// the relations form a cycle.
bool Order(RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>& entries = plan->entries;
  // Who sets what: one relation a value, or one in each part of a block.
  struct Setters {
    int staged = -1;
    std::vector<size_t> entries;
  };
  std::map<Slot::Key, Setters> setters;
  int targets = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].unresolved) continue;
    Setters& set = setters[entries[i].target.key()];
    for (size_t j : set.entries)
      if (!Exclusive(entries[i], entries[j])) {
        if (failure)
          *failure = {entries[i].model->DisplayName(), *entries[i].text,
                      entries[i].target.Describe() + " is set by another relation as well (\"" + *entries[j].text +
                          "\" of " + entries[j].model->DisplayName() + ")"};
        return false;
      }
    if (set.staged < 0) set.staged = targets++;
    set.entries.push_back(i);
    entries[i].target.staged = set.staged;
  }
  // A component path reads the id the build stored: a relation that works one out would move
  // the names of the same regeneration while they are being worked out.
  for (const Entry& entry : entries) {
    const auto set_by_relation = [&](const std::vector<Slot>& path_reads) {
      for (const Slot& read : path_reads)
        if (auto it = setters.find(read.key()); it != setters.end()) {
          const Entry& setter = entries[it->second.entries.front()];
          if (failure)
            *failure = {entry.model->DisplayName(), *entry.text,
                        "its component path reads " + read.Describe() + ", which a relation sets (\"" +
                            *setter.text + "\" of " + setter.model->DisplayName() +
                            "): a component's id is stored, not worked out"};
          return true;
        }
      return false;
    };
    if (set_by_relation(entry.path_reads)) return false;
    for (const Guard& guard : entry.guards)
      if (set_by_relation(guard.condition->path_reads)) return false;
  }
  plan->targets = static_cast<size_t>(targets);
  // A relation comes after those that set what it or its blocks' conditions read; otherwise
  // in the order collected.
  std::vector<std::vector<size_t>> readers(entries.size()), needs(entries.size());
  std::vector<size_t> waiting(entries.size(), 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<size_t> before;
    const auto after = [&](std::vector<Slot>* reads) {
      for (Slot& read : *reads)
        if (auto it = setters.find(read.key()); it != setters.end()) {
          read.staged = it->second.staged;
          before.insert(before.end(), it->second.entries.begin(), it->second.entries.end());
        }
    };
    after(&entries[i].reads);
    // A block's condition is shared by the relations of the block: its reads are placed again
    // alike.
    for (const Guard& guard : entries[i].guards) after(&guard.condition->reads);
    std::sort(before.begin(), before.end());
    before.erase(std::unique(before.begin(), before.end()), before.end());
    for (size_t j : before) {
      readers[j].push_back(i);
      needs[i].push_back(j);
      ++waiting[i];
    }
  }
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready;
  for (size_t i = 0; i < entries.size(); ++i)
    if (waiting[i] == 0) ready.push(i);
  std::vector<size_t>& order = plan->order;
  order.reserve(entries.size());
  while (!ready.empty()) {
    size_t i = ready.top();
    ready.pop();
    order.push_back(i);
    for (size_t j : readers[i])
      if (--waiting[j] == 0) ready.push(j);
  }
  if (order.size() < entries.size()) {
    // Walk back from a relation still waiting until one repeats: that one is on a cycle.
    size_t at = 0;
    while (waiting[at] == 0) ++at;
    std::vector<size_t> walked;
    std::vector<int> step(entries.size(), -1);
    while (step[at] < 0) {
      step[at] = static_cast<int>(walked.size());
      walked.push_back(at);
      for (size_t j : needs[at])
        if (waiting[j] > 0) {
          at = j;
          break;
        }
    }
    std::string cycle;
    for (size_t k = static_cast<size_t>(step[at]); k < walked.size(); ++k)
      cycle = entries[walked[k]].target.Describe() + (cycle.empty() ? "" : " <- " + cycle);
    cycle += " <- " + entries[at].target.Describe();
    if (failure) *failure = {entries[at].model->DisplayName(), *entries[at].text, "the relations form a cycle: " + cycle};
    return false;
  }
  return true;
}

// Whether the parameters of a model that the plan's component paths read hold the ids they
// held when it was made.
bool PathReadsStand(const RelationPlan& plan, const Model& model) {
  for (const RelationPlan::PathRead& read : plan.path_reads) {
    if (read.slot.model != &model) continue;
    const Parameter* parameter = read.slot.parameter_at();
    if (!parameter) return false;
    const ParamValue& now = parameter->value;
    if (now.type != read.value.type || now.real != read.value.real || now.integer != read.value.integer ||
        now.boolean != read.value.boolean || now.text != read.value.text)
      return false;
  }
  return true;
}

// Whether a model stands as the plan found it: no write since but the tree's regenerations'
// and those of values alone (its revisions: a write to its relations, names or parameters
// takes one, a parameter's value only the first), and as many features, dimensions and
// relations, where a regeneration itself may add some (a cut, a group's dimension). A model
// the last regeneration wrote is seen again at its new revision; one whose values alone were
// written since, too, unless one of them is an id a component path of the plan reads.
bool StandsAsSeen(const RelationPlan& plan, RelationPlan::Seen* seen, const Model& model) {
  if (seen->model != &model || seen->dimensions != model.dimensions.size() ||
      seen->features != model.features.size() || seen->relations->texts.size() != model.relations.size())
    return false;
  const unsigned long long revision = model.revision();
  if (revision == seen->revision) return true;
  const auto regenerated = [&plan](unsigned long long r) {
    return r > plan.regenerated_after && r <= plan.regenerated_through;
  };
  const unsigned long long names = model.names_revision();
  if (!regenerated(revision)) {
    if (names != seen->names_revision && !regenerated(names)) return false;
    if (!PathReadsStand(plan, model)) return false;
  }
  seen->revision = revision;
  seen->names_revision = names;
  return true;
}

// Finds every name of the tree's relations and orders them; null with the failure when they
// cannot be used.
std::unique_ptr<RelationPlan> MakePlan(Model* root, const std::vector<Model*>& models, RelationFailure* failure) {
  auto plan = std::make_unique<RelationPlan>();
  plan->root = root;
  plan->models.reserve(models.size());
  for (Model* model : models) {
    RelationPlan::Seen seen;
    seen.model = model;
    seen.revision = model->revision();
    seen.names_revision = model->names_revision();
    seen.dimensions = model->dimensions.size();
    seen.features = model->features.size();
    plan->models.push_back(std::move(seen));
  }
  Evaluator evaluator;
  if (!Prepare(evaluator, plan.get(), failure) || !Order(plan.get(), failure)) return nullptr;
  return plan;
}

// The plans the session keeps, the last used first; a few, for the tops a session regenerates
// in turn.
struct KeptPlans {
  std::vector<std::unique_ptr<RelationPlan>> plans;
};
std::vector<std::unique_ptr<RelationPlan>>& Plans() { return TheSession().Kept<KeptPlans>().plans; }

// The plan kept for root, null when there is none or the tree no longer stands as it found it.
RelationPlan* KeptPlan(Model* root, const std::vector<Model*>& models) {
  auto& kept = Plans();
  for (size_t k = 0; k < kept.size(); ++k) {
    RelationPlan& plan = *kept[k];
    if (plan.root != root) continue;
    bool stands = plan.models.size() == models.size();
    for (size_t i = 0; stands && i < models.size(); ++i) stands = StandsAsSeen(plan, &plan.models[i], *models[i]);
    if (!stands) {
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k));
      return nullptr;
    }
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(k);
    std::rotate(kept.begin(), at, at + 1);
    return kept.front().get();
  }
  return nullptr;
}

// The plan kept for root when every model it found still stands as it found it, read from the
// plan's own list without walking the tree; null when there is none or one model was written
// since (KeptPlan then walks the tree). A write to a model's components or their statuses
// takes its revision, so models that all stand hold the same tree. The list is in the order
// of CollectModels, each model after the one holding it: a model is read only once the model
// holding it is found to stand, and so still to hold it.
RelationPlan* KeptPlanAsItStands(Model* root) {
  auto& kept = Plans();
  for (size_t k = 0; k < kept.size(); ++k) {
    RelationPlan& plan = *kept[k];
    if (plan.root != root) continue;
    for (RelationPlan::Seen& seen : plan.models)
      if (!StandsAsSeen(plan, &seen, *seen.model)) return nullptr;
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(k);
    std::rotate(kept.begin(), at, at + 1);
    return kept.front().get();
  }
  return nullptr;
}

unsigned long long plans_made = 0;

RelationPlan* Keep(std::unique_ptr<RelationPlan> plan) {
  ++plans_made;
  constexpr size_t kKeptPlans = 8;
  auto& kept = Plans();
  if (kept.size() >= kKeptPlans) kept.pop_back();
  kept.insert(kept.begin(), std::move(plan));
  return kept.front().get();
}

// Whether two plans found the same names in the same order: the debug builds make the plan
// again each time they take a kept one.
bool SamePlan(const RelationPlan& a, const RelationPlan& b) {
  const auto same_slots = [](const std::vector<Slot>& x, const std::vector<Slot>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i].key() != y[i].key() || x[i].staged != y[i].staged) return false;
    return true;
  };
  if (a.entries.size() != b.entries.size() || a.order != b.order || a.blocks != b.blocks) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const Entry& x = a.entries[i];
    const Entry& y = b.entries[i];
    if (x.model != y.model || *x.text != *y.text || x.unresolved != y.unresolved || x.gone != y.gone ||
        x.target.key() != y.target.key() || x.target.staged != y.target.staged || !same_slots(x.reads, y.reads) ||
        x.guards.size() != y.guards.size())
      return false;
    for (size_t g = 0; g < x.guards.size(); ++g)
      if (x.guards[g].block != y.guards[g].block || x.guards[g].otherwise != y.guards[g].otherwise ||
          x.guards[g].dead != y.guards[g].dead ||
          !same_slots(x.guards[g].condition->reads, y.guards[g].condition->reads))
        return false;
  }
  return true;
}

// Works out every relation of the plan in its order, then writes the values; false with the
// failure, nothing written, when one cannot be worked out.
bool Apply(const RelationPlan& plan, RelationFailure* failure) {
  const std::vector<Entry>& entries = plan.entries;
  Evaluator evaluator(plan.targets);
  std::vector<size_t> applied;
  applied.reserve(entries.size());
  std::vector<signed char> holds(plan.blocks, -1);  // each block's condition, once worked out
  for (const size_t i : plan.order) {
    const Entry& entry = entries[i];
    std::string why;
    bool applies = true;
    for (const Guard& guard : entry.guards) {
      signed char& held = holds[guard.block];
      if (held < 0) {
        bool holding = false;
        if (!evaluator.Holds(*guard.condition, &holding, &why)) {
          if (failure) *failure = {guard.condition->model->DisplayName(), *guard.condition->text, why};
          return false;
        }
        held = holding ? 1 : 0;
      }
      if ((held == 1) == guard.otherwise) {
        applies = false;
        break;
      }
    }
    if (!applies) continue;
    if (entry.unresolved) {
      // Its block lets it apply, but what it names is not there.
      if (!entry.gone) {
        if (failure) *failure = {entry.model->DisplayName(), *entry.text, entry.why};
        return false;
      }
      NoteLeftOut(entry.model->DisplayName(), *entry.text, entry.why);
      continue;
    }
    Value result, converted;
    if (!evaluator.Evaluate(entry, &result, &why) || !Evaluator::Convert(entry.target, result, &converted, &why)) {
      if (failure) *failure = {entry.model->DisplayName(), *entry.text, why};
      return false;
    }
    evaluator.Stage(entry.target, std::move(converted));
    applied.push_back(i);
  }
  // Every value worked out: write them.
  for (size_t i : applied) {
    const Entry& entry = entries[i];
    const Value& v = evaluator.StagedValue(entry.target);
    bool changed = false;
    if (Dimension* d = entry.target.dimension_at()) {
      // A negative length flips the dimension and keeps its size, as a direct write does, but
      // absolutely: the relation's sign is the side.
      const bool linear = d->kind == DimensionKind::Linear;
      const double value = linear ? std::fabs(v.number) : v.number;
      const bool flip = linear && v.number < 0;
      changed = d->value != value || d->flipped != flip;
      d->value = value;
      d->flipped = flip;
      d->relation_target = true;
    } else {
      ParamValue& p = entry.target.parameter_at()->value;
      switch (p.type) {
        case ParamType::Real: changed = p.real != v.number, p.real = v.number; break;
        case ParamType::Integer: {
          const int n = static_cast<int>(v.number);
          changed = p.integer != n;
          p.integer = n;
          break;
        }
        case ParamType::Boolean: changed = p.boolean != v.boolean, p.boolean = v.boolean; break;
        case ParamType::String: changed = p.text != v.text, p.text = v.text; break;
      }
    }
    if (changed) entry.target.model->Changed();
  }
  return true;
}

}  // namespace

std::string RelationFailure::Text() const {
  return "relation \"" + relation + "\" of " + model + ": " + reason;
}

std::shared_ptr<const ParsedRelations> ParsedRelationsOf(Model* model, size_t* at, std::string* why) {
  const std::shared_ptr<const ParsedRelations> kept = model->parsed_relations;
  if (kept && kept->texts == model->relations) return kept;
  auto parsed = std::make_shared<ParsedRelations>();
  parsed->texts = model->relations;
  parsed->lines.reserve(parsed->texts.size());
  for (size_t i = 0; i < parsed->texts.size(); ++i) {
    const std::string& text = parsed->texts[i];
    if (kept && i < kept->texts.size() && kept->texts[i] == text) {
      parsed->lines.push_back(kept->lines[i]);
      continue;
    }
    auto line = std::make_shared<ParsedRelation>();
    if (!ParseRelation(text, line.get(), why)) {
      *at = i;
      return nullptr;
    }
    parsed->lines.push_back(std::move(line));
  }
  model->parsed_relations = parsed;
  return parsed;
}

void ForgetLeftOutRelations() { TheSession().Kept<ToldLeftOut>().told.clear(); }

bool EvaluateRelations(Model* root, RelationFailure* failure) {
  if (!root) return true;
  // A tree of thousands of components is walked only when one of its models was written.
  RelationPlan* plan = KeptPlanAsItStands(root);
  std::vector<Model*> models;
#ifdef NDEBUG
  if (!plan) {
    models = ModelsBelow(root);
    plan = KeptPlan(root, models);
  }
#else
  // The debug builds walk the tree every time, to name a writer that forgot a revision.
  models = ModelsBelow(root);
  if (plan) {
    bool same = plan->models.size() == models.size();
    for (size_t i = 0; same && i < models.size(); ++i) same = plan->models[i].model == models[i];
    if (!same) {
      std::fprintf(stderr,
                   "host: a model below %s changed its components without a new revision: its relations' plan "
                   "would be stale\n",
                   root->DisplayName().c_str());
      std::abort();
    }
  } else {
    plan = KeptPlan(root, models);
  }
#endif
  if (plan) {
    for (const RelationPlan::Note& note : plan->left_out) NoteLeftOut(note.model, note.text, note.why);
#ifndef NDEBUG
    RelationFailure ignored;
    const std::unique_ptr<RelationPlan> again = MakePlan(root, models, &ignored);
    if (!again || !SamePlan(*plan, *again)) {
      std::fprintf(stderr,
                   "host: a model below %s was written without a new revision: its relations' plan would be stale\n",
                   root->DisplayName().c_str());
      std::abort();
    }
#endif
  } else {
    std::unique_ptr<RelationPlan> made = MakePlan(root, models, failure);
    if (!made) return false;
    plan = Keep(std::move(made));
  }
  plan->evaluated_after = Model::LastRevision();
  return Apply(*plan, failure);
}

unsigned long long RelationPlansMade() { return plans_made; }

void RelationsRegenerated(Model* root, bool components_changed) {
  auto& kept = Plans();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (const auto& plan = *it; plan->root == root) {
      if (components_changed) {
        kept.erase(it);
        return;
      }
      // Its writes are the regeneration's own: values, placements, the geometry it moved. Every
      // revision given since its relations were evaluated is one of them (a regeneration runs
      // alone), and a revision once given is never given again.
      plan->regenerated_after = plan->evaluated_after;
      plan->regenerated_through = Model::LastRevision();
      return;
    }
}

struct ExpressionContext::Impl {
  Model* model;
  Evaluator evaluator;  // keeps the names of the models it read, found once
};

ExpressionContext::ExpressionContext(Model* model) : impl_(std::make_unique<Impl>()) { impl_->model = model; }
ExpressionContext::~ExpressionContext() = default;

bool ExpressionContext::Evaluate(const std::string& text, double* number, std::string* why) {
  Entry entry;
  entry.model = impl_->model;
  // An expression is the right-hand side of a relation that sets nothing.
  auto parsed = std::make_shared<ParsedRelation>();
  if (!ParseRelation("_ = " + text, parsed.get(), why)) return false;
  entry.parsed = std::move(parsed);
  Evaluator& evaluator = impl_->evaluator;
  for (const RelationName& name : entry.parsed->reads) {
    Slot slot;
    if (!evaluator.Find(impl_->model, name, &slot, why)) return false;
    entry.reads.push_back(slot);
  }
  Value v;
  if (!evaluator.Evaluate(entry, &v, why)) return false;
  switch (v.type) {
    case Value::Type::Number: *number = v.number; return true;
    case Value::Type::Bool: *number = v.boolean ? 1 : 0; return true;
    case Value::Type::Text:
      if (TextNumber(v.text, number)) return true;
      *why = Quoted(v) + " is not a number";
      return false;
  }
  return false;
}

bool EvaluateExpression(Model* model, const std::string& text, double* number, std::string* why) {
  return ExpressionContext(model).Evaluate(text, number, why);
}

void MarkRelationTargets(Model* root) {
  Evaluator evaluator;
  for (Model* model : ModelsBelow(root)) {
    size_t at = 0;
    std::string why;
    const std::shared_ptr<const ParsedRelations> parsed = ParsedRelationsOf(model, &at, &why);
    for (size_t i = 0; i < model->relations.size(); ++i) {
      ParsedRelation alone;  // a model whose relations do not all parse: each line that does
      const ParsedRelation* line = parsed ? parsed->lines[i].get() : &alone;
      if (!parsed && !ParseRelation(model->relations[i], &alone, &why)) continue;
      Slot slot;
      if (line->line == RelationLine::Relation && evaluator.Find(model, line->target, &slot, &why))
        if (Dimension* d = slot.dimension_at()) d->relation_target = true;
    }
  }
}

}  // namespace host
