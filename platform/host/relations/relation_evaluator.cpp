/*
 * Works out the value of a parsed relation expression against a model, and turns a result into
 * what a dimension or parameter can hold. Names are first resolved to slots by Find, which follows
 * component paths into other models; Evaluate then walks the expression's nodes recursively, reads
 * slots through Read and hands operator chains and function calls to EvaluateChain and
 * EvaluateCall. The slots of an entry must stand in the order of the names the parser listed,
 * because nodes refer to them by index. A failure travels back as false with its reason in why.
 * ExpressionContext runs parsing, Find and Evaluate in that order for one expression and reduces
 * the result to a plain number.
 */
#include "host/relations/relation_evaluator.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "host/model/assembly.h"
#include "win32/encoding.h"

namespace host {

namespace relation_eval {

using Kind = RelationExpression::Kind;
using Node = RelationExpression::Node;

// A text that holds a number, blanks around it allowed.
bool TextNumber(const std::string& text, double* out) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  size_t end = text.find_last_not_of(" \t") + 1;
  const char* first = text.data() + start;
  const char* last = text.data() + end;
  // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
  if (*first == '+') ++first;
  auto [stop, ec] = std::from_chars(first, last, *out);
  // The number must fill the whole text: "12 mm" stops at the blank and is refused. The finite
  // test turns away "inf" and "nan", which from_chars accepts. *out may already have been written
  // when this returns false, so callers must go by the result.
  return ec == std::errc() && stop == last && std::isfinite(*out);
}

// Wording for error messages. Numbers are cut to ten significant digits, so two that differ only
// beyond that look the same in a message; NumberText is the one that reads back exactly.
std::string Quoted(const Value& v) {
  switch (v.type) {
    case Value::Type::Text: return "the text \"" + v.text() + "\"";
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
  // Also catches negative zero, which would otherwise print as "-0".
  if (n == 0) return "0";
  if (std::fabs(n) < 1e15)
    for (int decimals = 0; decimals <= 6; ++decimals) {
      std::snprintf(buffer, sizeof buffer, "%.*f", decimals, n);
      // The first count of decimals that reads back as the same double wins: 12.5 fails as a whole
      // number and succeeds with one decimal.
      if (std::strtod(buffer, nullptr) == n) return buffer;
    }
  // Reached by numbers of 1e15 and more and by those that six decimals can't hold, such as 1/3.
  // Seventeen significant digits identify any double, so the loop ends with a text that reads back
  // the same.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, n);
    if (std::strtod(buffer, nullptr) == n) break;
  }
  return buffer;
}

// Resolves a name to a slot in the owner or in a component's model down the name's path. gone is
// set when a component on the path is missing, not when the model is there but lacks the name.
// gone and path_fault are only ever set to true, so the caller must start them at false; both may
// be null, as may path_reads, but why may not.
bool Evaluator::Find(Model* owner, const RelationName& name, Slot* slot, std::string* why, bool* gone,
                     std::vector<Slot>* path_reads, bool* path_fault) {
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
  // The staged index belongs to the caller's slot and not to the name, so it is carried over the
  // copy from the name table.
  const int staged = slot->staged;
  *slot = *found;
  slot->staged = staged;
  return true;
}

// A staged value, once marked as present, hides what the model still holds, so later reads see the
// new value before it is written. A slot with neither dimension nor parameter reads as 0 and
// raises no error.
Value Evaluator::Read(const Slot& slot) const {
  if (slot.staged >= 0 && staged_[static_cast<size_t>(slot.staged)].first)
    return staged_[static_cast<size_t>(slot.staged)].second.Borrow();
  if (const Dimension* d = slot.dimension_at()) return Number(d->Signed());
  const Parameter* p = slot.parameter_at();
  if (!p) return Number(0);
  const ParamValue& v = p->value;
  switch (v.type) {
    case ParamType::Real: return Number(v.real);
    case ParamType::Integer: return Number(v.integer);
    case ParamType::Boolean: return Bool(v.boolean);
    case ParamType::String: return BorrowedText(v.text);
  }
  return Number(0);
}

// Works out what the slot would hold if v were written to it, by the type of the target, and
// changes nothing in the model itself. On false, why tells what does not fit.
bool Evaluator::Convert(const Slot& slot, const Value& v, Value* out, std::string* why) {
  if (const Dimension* d = slot.dimension_at()) {
    double n;
    if (!AsNumber(v, &n, why)) return false;
    const DimensionKind kind = d->kind;
    if (!DimensionValueFits(kind, n, why)) return false;
    // Written as the relation writes it (relations.cpp): a negative length flips it.
    const bool linear = kind == DimensionKind::Linear;
    // For a linear dimension the size and the flip are checked apart: -25 is tested as 25 with the
    // flip set, while *out keeps -25. Other kinds are tested with their sign.
    if (!DimensionTakes(*d, linear ? std::fabs(n) : n, linear && n < 0, why)) return false;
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
        // Rounding comes before the range test, so 2147483647.4 still fits. Halves go away from
        // zero: 2.5 becomes 3 and -2.5 becomes -3.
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
      std::string t = v.type == Value::Type::Text ? v.text()
                      : v.type == Value::Type::Bool ? (v.boolean ? "YES" : "NO")
                                                    : NumberText(v.number);
      // The length is counted in wide characters and not in UTF-8 bytes: eighty letters é take 160
      // bytes but count as 80.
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

// Walks a path in which some ids come from parameters. path_parameters must have an entry for each
// id in path, empty where the id is fixed. A parameter is looked up in the model reached so far,
// not in the owner: with ids 12 and one read from a parameter, that parameter is sought in the
// model of component 12, and if it holds 40 the walk goes on to :12:40.
bool Evaluator::FollowNamedPath(Model* owner, const RelationName& name, Model** end, std::string* why, bool* gone,
                                std::vector<Slot>* path_reads, bool* path_fault) {
  Model* model = owner;
  std::string walked;  // the path as far as it leads, ids as read
  for (size_t k = 0; k < name.path.size(); ++k) {
    int id = name.path[k];
    const std::string& parameter = name.path_parameters[k];
    if (!parameter.empty()) {
      Slot read;
      std::string missing;
      // The name passed on has no path of its own, so this call into Find cannot come back here. A
      // name that leads to something other than a parameter, such as a dimension, is refused too.
      if (!Find(model, RelationName{parameter, {}, {}}, &read, &missing) || read.parameter < 0) {
        *why = "the component path of " + name.Text() + " reads a parameter " + parameter + " that " +
               model->DisplayName() + " does not have";
        return false;  // an unknown name, as any: exists() answers false
      }
      // Recorded before the value is checked, so the caller learns of the parameter even when its
      // value is no id or leads nowhere.
      if (path_reads) path_reads->push_back(read);
      if (!ComponentId(Read(read), &id)) {
        *why = "the component path of " + name.Text() + " reads " + parameter + " of " + model->DisplayName() +
               ", " + Quoted(Read(read)) + ", which is not a component id (a whole number)";
        // Sets a wrong value apart from a missing component: exists() reports this as an error
        // instead of answering false.
        if (path_fault) *path_fault = true;
        return false;
      }
    }
    walked += ":" + std::to_string(id);
    // Id 0, which a blank text parameter gives, names no component. It ends as a missing path and
    // not as a path fault.
    const Feature* f = id > 0 ? model->FindFeature(id) : nullptr;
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

// Whether a path of component ids passes through a component the designer suppressed: to
// exists() such a component is not there, as if deleted, until he resumes it, so that what a
// relation gives only while a part stands (the hole its screw stands in) goes and comes back
// with it. A component a condition suppressed stays there: conditions and the relations beside
// them read the values of what they take away.
bool Evaluator::DesignerSuppressedOnPath(Model* owner, const std::vector<int>& path) {
  Model* m = owner;
  for (int id : path) {
    const Feature* f = m ? m->FindFeature(id) : nullptr;
    // A path that breaks off counts as not suppressed; that it leads nowhere is for Find to
    // report.
    if (!f || !f->component) return false;
    if (f->status == FeatureStatus::Suppressed) return true;
    m = f->component->model;
  }
  return false;
}

// Accepts whole numbers from 0 to 1000000000, as a number or as text, so " 12 " gives 12 while
// 12.5, -1 and true are refused. Blank text gives 0, meaning no component. The upper limit keeps
// the cast to int in range.
bool Evaluator::ComponentId(const Value& v, int* id) {
  double n = 0;
  if (v.type == Value::Type::Number) n = v.number;
  else if (v.type == Value::Type::Text && v.text().find_first_not_of(" \t") == std::string::npos) n = 0;
  else if (v.type != Value::Type::Text || !TextNumber(v.text(), &n)) return false;
  if (!(n >= 0 && n <= 1000000000.0) || n != std::floor(n)) return false;
  *id = static_cast<int>(n);
  return true;
}

std::string Evaluator::PathText(const std::vector<int>& path) {
  std::string text;
  for (int id : path) text += ":" + std::to_string(id);
  return text;
}

// Text counts as a number when all of it reads as one; true and false never do, so adding 1 to a
// comparison is an error.
bool Evaluator::AsNumber(const Value& v, double* n, std::string* why) {
  if (v.type == Value::Type::Number) {
    *n = v.number;
    return true;
  }
  if (v.type == Value::Type::Text && TextNumber(v.text(), n)) return true;
  *why = Quoted(v) + " is not a number";
  return false;
}

// Any number other than 0 is true. Text is refused, even "1" or "true".
bool Evaluator::AsBool(const Value& v, bool* b, std::string* why) {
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

// Catches overflow before it can spread: 1e308 * 10 gives infinity and stops here with a reason.
bool Evaluator::Finite(double n, Value* out, std::string* why) {
  if (!std::isfinite(n)) {
    *why = "the result is not a finite number";
    return false;
  }
  *out = Number(n);
  return true;
}

// Works out the node at index at together with its operands. RelationExpression::First gives the
// first operand of a node and Next steps from one operand to the following one.
bool Evaluator::Evaluate(const Entry& entry, size_t at, Value* out, std::string* why) {
  const RelationExpression& x = *entry.parsed->expression;
  const Node& e = x.nodes[at];
  switch (e.kind) {
    case Kind::Number: *out = Number(e.number); return true;
    case Kind::Text: *out = BorrowedText(x.texts[e.index]); return true;
    case Kind::Name: *out = Read(entry.reads[e.index]); return true;
    case Kind::Unary: {
      Value v;
      if (!Evaluate(entry, RelationExpression::First(at), &v, why)) return false;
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
    // A chain holds operands of the same level side by side, each after the first carrying the
    // operator that joins it to what stands before.
    case Kind::Chain: return EvaluateChain(entry, at, out, why);
    case Kind::Call: return EvaluateCall(entry, at, out, why);
  }
  return false;
}

// Folds the operands from left to right: 10 - 4 - 3 goes from 10 to 6 to 3. A chain of one operand
// hands its value on with its type unchanged.
bool Evaluator::EvaluateChain(const Entry& entry, size_t at, Value* out, std::string* why) {
  const RelationExpression& x = *entry.parsed->expression;
  size_t next = RelationExpression::First(at);
  Value a;
  if (!Evaluate(entry, next, &a, why)) return false;
  for (std::uint32_t k = 1; k < x.nodes[at].count; ++k) {
    next = x.Next(next);
    // The operator is stored with the operand on its right.
    const Op op = x.nodes[next].join;
    if (op == Op::And || op == Op::Or) {
      bool left;
      if (!AsBool(a, &left, why)) return false;
      // Either side decides alone when it can: the other is not worked out.
      if (op == Op::And && !left) {
        a = Bool(false);
        // next has already moved to the skipped operand, so the chain goes on with the one after
        // it. Errors in a skipped operand do not show: false joined by "and" to 1/0 is false and
        // no division by zero.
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

// EvaluateChain passes the same object as a and out, so both operands must be read in full before
// *out is written.
bool Evaluator::Binary(Op op, const Value& a, const Value& b, Value* out, std::string* why) {
  // Relies on the six comparison operators standing together in Op, from Equal to AtLeast.
  if (op >= Op::Equal && op <= Op::AtLeast) {
    int order = 0;
    if (a.type == Value::Type::Text && b.type == Value::Type::Text) {
      // Two texts compare character by character, so "10" comes before "9". With a number on
      // either side the comparison is numeric, and "10" is greater than 9.
      order = a.text().compare(b.text());
    } else if (a.type == Value::Type::Bool || b.type == Value::Type::Bool) {
      bool x, y;
      if (!AsBool(a, &x, why) || !AsBool(b, &y, why)) return false;
      if (op != Op::Equal && op != Op::NotEqual) {
        *why = "true and false are compared by == and != only";
        return false;
      }
      // Against true or false a number counts by whether it is zero, so true == 5 holds.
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
    // Two texts that both read as numbers are added: "2" + "3" gives 5, while "M" + "8" gives
    // "M8". A text that is no number cannot be joined to a number; Str has to make a text of the
    // number first.
    if (!TextNumber(a.text(), &x) || !TextNumber(b.text(), &y)) {
      *out = Text(a.text() + b.text());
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

const char* Evaluator::FunctionName(Op op) {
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

// If, Num, Exists and Str come first because each treats its operands in its own way. The
// remaining functions share the loop that turns all their operands into numbers.
bool Evaluator::EvaluateCall(const Entry& entry, size_t at, Value* out, std::string* why) {
  const RelationExpression& x = *entry.parsed->expression;
  const Node& e = x.nodes[at];
  const Op f = e.op;
  const size_t first = RelationExpression::First(at);
  if (f == Op::If) {
    Value c;
    bool chosen;
    if (!Evaluate(entry, first, &c, why) || !AsBool(c, &chosen, why)) return false;
    const size_t then = x.Next(first);
    // Only the chosen branch is worked out, so a test for zero can guard a division in the other
    // one. The result keeps the branch's own type.
    return Evaluate(entry, chosen ? then : x.Next(then), out, why);
  }
  if (f == Op::Num) {
    Value v;
    if (!Evaluate(entry, first, &v, why)) return false;
    double n;
    if (v.type == Value::Type::Number) return *out = std::move(v), true;
    if (v.type == Value::Type::Text && TextNumber(v.text(), &n)) return *out = Number(n), true;
    // With a second operand, a text such as "M8" or a true or false gives the fallback. The
    // fallback does not cover a first operand that fails to evaluate, and it is left alone when
    // the first one is a number.
    if (e.count == 1) {
      *why = Quoted(v) + " is not a number";
      return false;
    }
    Value fallback;
    if (!Evaluate(entry, x.Next(first), &fallback, why) || !AsNumber(fallback, &n, why)) return false;
    *out = Number(n);
    return true;
  }
  if (f == Op::Exists) {
    // Whether a name is there: a parameter or dimension of the model, or of a component
    // down its path (a relation about an optional plate asks whether the plate is there).
    const RelationName* named = nullptr;
    // Declared out here because named may point into it until the lookup below is done.
    ParsedRelation name;
    if (e.index != RelationExpression::kNoName) {
      named = &entry.parsed->exists_names[e.index];
    } else {
      Value v;
      if (!Evaluate(entry, first, &v, why)) return false;
      // A name put together at run time goes through the relation parser as the left-hand side of
      // a dummy relation. The text must yield one plain target that reads no other names.
      if (v.type != Value::Type::Text || !ParseRelation(v.text() + " = 0", &name, why) ||
          name.line != RelationLine::Relation || !name.reads.empty()) {
        *why = "exists takes a name in double quotes, not " + Quoted(v);
        return false;
      }
      named = &name.target;
    }
    Slot slot;
    std::string missing;
    bool path_fault = false;
    const bool found = Find(entry.model, *named, &slot, &missing, nullptr, nullptr, &path_fault);
    // A missing name is an ordinary answer of false, but a path parameter that holds no valid id
    // makes the expression fail.
    if (path_fault) return *why = missing, false;
    *out = Bool(found && !DesignerSuppressedOnPath(entry.model, named->path));
    return true;
  }
  if (f == Op::Str) {
    // A number as a size is written: to three decimals at most, without trailing zeros, so
    // that a sum of catalogue values reads as the catalogue prints it ("145", "12.5").
    Value v;
    double n;
    if (!Evaluate(entry, first, &v, why) || !AsNumber(v, &n, why)) return false;
    char buffer[400];  // the largest number in full, and its decimals
    // Values that would round to zero are set to 0 first, or -0.0002 would come out as "-0".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(n) < 0.0005 ? 0.0 : n,
                                       std::chars_format::fixed, 3);
    std::string text(buffer, written.ptr);
    // Three decimals are always written, so the point stops the stripping before it reaches the
    // whole part: 100 goes from "100.000" to "100." and then to "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    *out = Text(std::move(text));
    return true;
  }
  double args[64] = {};  // the parser lets min and max take 64 at most, the others one
  size_t count = 0;
  for (size_t operand = first; count < e.count; operand = x.Next(operand)) {
    Value v;
    // Checked before the write below, so an operand past the last place in args is refused and not
    // stored.
    if (count == std::size(args)) {
      *why = std::string("too many arguments for ") + FunctionName(f);
      return false;
    }
    if (!Evaluate(entry, operand, &v, why) || !AsNumber(v, &args[count], why)) return false;
    ++count;
  }
  // Sin, Cos and Tan take degrees: Sin of 30 is 0.5, up to rounding.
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
    // Finite would not catch this: at 90 degrees the cosine comes out near 6e-17 instead of 0, and
    // the tangent as a huge but finite number.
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

}  // namespace relation_eval

using relation_eval::Entry;
using relation_eval::Evaluator;
using relation_eval::Quoted;
using relation_eval::Slot;
using relation_eval::TextNumber;
using relation_eval::Value;

// The model is held by plain pointer and not owned, so it must outlive the context.
struct ExpressionContext::Impl {
  Model* model;
  Evaluator evaluator;  // keeps the names of the models it read, found once
};

ExpressionContext::ExpressionContext(Model* model) : impl_(std::make_unique<Impl>()) { impl_->model = model; }
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
ExpressionContext::~ExpressionContext() = default;

// Gives a number whatever type the expression has: true is 1, false is 0, and text must read as a
// number.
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
    // Every name is resolved before anything is worked out, so an unknown name fails the
    // expression even in a branch that would not be chosen.
    if (!evaluator.Find(impl_->model, name, &slot, why)) return false;
    // One slot for each name in the parser's order, which is what Evaluate's index into reads
    // depends on.
    entry.reads.push_back(slot);
  }
  Value v;
  if (!evaluator.Evaluate(entry, &v, why)) return false;
  switch (v.type) {
    case Value::Type::Number: *number = v.number; return true;
    case Value::Type::Bool: *number = v.boolean ? 1 : 0; return true;
    case Value::Type::Text:
      if (TextNumber(v.text(), number)) return true;
      *why = Quoted(v) + " is not a number";
      return false;
  }
  return false;
}

// Builds a context for a single use. For several expressions on one model, a kept
// ExpressionContext saves finding the names again.
bool EvaluateExpression(Model* model, const std::string& text, double* number, std::string* why) {
  return ExpressionContext(model).Evaluate(text, number, why);
}

}  // namespace host
