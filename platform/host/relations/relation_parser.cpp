// The relation language's parser (MODEL_FORMAT.md, "Relations"): one function a level of the
// grammar, loosest first.
//
//   line       := "IF" or | "ELSE" | "ENDIF" | [ "DEFAULT" ] name "=" or
//   or         := and { "|" and }
//   and        := comparison { "&" comparison }
//   comparison := sum [ ("==" | "!=" | "<>" | "<" | "<=" | ">" | ">=") sum ]
//   sum        := product { ("+" | "-") product }
//   product    := unary { ("*" | "/") unary }
//   unary      := ("-" | "+" | "!") unary | "(" or ")" | number | text | name | call
//   call       := function "(" [ or { "," or } ] ")"
//   name       := identifier { ":" (id | identifier) }
#include "host/relations/relation_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "host/relations/relation_expression.h"
#include "win32/encoding.h"

namespace host {

namespace {

using Kind = RelationExpression::Kind;
using Op = RelationExpression::Op;

// Parentheses, operators and calls inside one relation, each level of the grammar counting one.
constexpr int kMaxNesting = 200;

bool IdentStart(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte >= 0x80;
}
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool IdentPart(char c) { return IdentStart(c) || Digit(c); }

struct Function {
  const char* name;
  size_t min_args;
  size_t max_args;
  Op op;
};
const Function kFunctions[] = {
    {"min", 1, 64, Op::Min},      {"max", 1, 64, Op::Max},     {"abs", 1, 1, Op::Abs},
    {"sqrt", 1, 1, Op::Sqrt},     {"sin", 1, 1, Op::Sin},      {"cos", 1, 1, Op::Cos},
    {"tan", 1, 1, Op::Tan},       {"floor", 1, 1, Op::Floor},  {"ceil", 1, 1, Op::Ceil},
    {"round", 1, 1, Op::Round},   {"if", 3, 3, Op::If},        {"num", 1, 2, Op::Num},
    {"str", 1, 1, Op::Str},       {"exists", 1, 1, Op::Exists},
};

const Function* FindFunction(const std::string& name) {
  const std::string lower = win32::AsciiLower(name);
  for (const Function& f : kFunctions)
    if (lower == f.name) return &f;
  return nullptr;
}

class Parser {
 public:
  Parser(const std::string& text, ParsedRelation* out) : text_(text), out_(out) {}

  bool Parse(std::string* error) {
    SkipBlanks();
    bool parsed = false;
    if (BlockLine(error, &parsed)) return parsed;
    Default();
    if (!Name(&out_->target)) return Fail(error, "a relation starts with the name it sets");
    SkipBlanks();
    if (Peek() != '=' || Peek(1) == '=') return Fail(error, "\"=\" must follow the name the relation sets");
    ++pos_;
    return Rest(error);
  }

 private:
  const std::string& text_;
  ParsedRelation* out_;
  size_t pos_ = 0;
  std::string why_;  // why the parse stopped, at pos_
  // The names read so far, by their text, to their place in out_->reads.
  std::unordered_map<std::string, size_t> reads_;
  RelationExpression expression_;  // made node after node, each before its operands

  using Node = RelationExpression::Node;
  std::vector<Node>& Nodes() { return expression_.nodes; }
  // A node of `kind` at the end of the expression; its place.
  size_t Add(Kind kind, Op op = Op::None) {
    Node node;
    node.kind = kind;
    node.op = op;
    Nodes().push_back(node);
    return Nodes().size() - 1;
  }
  // The node at `at` takes in every node after it: its operands.
  void Close(size_t at) { Nodes()[at].size = static_cast<std::uint32_t>(Nodes().size() - at); }
  // A node of `kind` put before the operand that starts at `at`, which becomes its first.
  void Wrap(size_t at, Kind kind) {
    Node node;
    node.kind = kind;
    node.count = 1;
    Nodes().insert(Nodes().begin() + static_cast<std::ptrdiff_t>(at), node);
  }

  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++pos_;
  }

  bool Fail(std::string* error, const std::string& why) const {
    if (error) *error = "position " + std::to_string(pos_ + 1) + ": " + why;
    return false;
  }
  bool Stop(std::string why) {
    why_ = std::move(why);
    return false;
  }

  // The expression after the "=" or the IF, to the end of the line.
  bool Rest(std::string* error) {
    if (!Or(0)) return Fail(error, why_);
    SkipBlanks();
    if (!AtEnd()) return Fail(error, "unexpected \"" + text_.substr(pos_, 12) + "\"");
    // Kept as long as the model's relations: no room to grow.
    Nodes().shrink_to_fit();
    expression_.texts.shrink_to_fit();
    out_->reads.shrink_to_fit();
    out_->expression = std::make_shared<const RelationExpression>(std::move(expression_));
    return true;
  }

  // A line of a block: IF and its condition, ELSE, ENDIF (a name that is set, "ELSE = 2", is
  // a relation). True when the line is one; `parsed` says whether it parses.
  bool BlockLine(std::string* error, bool* parsed) {
    const size_t start = pos_;
    std::string word;
    if (!Identifier(&word)) return false;
    SkipBlanks();
    const bool sets = (Peek() == '=' && Peek(1) != '=') || Peek() == ':';
    const std::string keyword = win32::AsciiUpper(word);
    RelationLine line = keyword == "IF"      ? RelationLine::If
                        : keyword == "ELSE"  ? RelationLine::Else
                        : keyword == "ENDIF" ? RelationLine::EndIf
                                             : RelationLine::Relation;
    if (line == RelationLine::Relation || sets) {
      pos_ = start;
      return false;
    }
    out_->line = line;
    if (line != RelationLine::If) *parsed = AtEnd() || Fail(error, "nothing follows " + keyword);
    else if (AtEnd()) *parsed = Fail(error, "IF wants a condition");
    else *parsed = Rest(error);
    return true;
  }

  // "DEFAULT" before the name a relation sets: a default relation (a name that is set, "DEFAULT =
  // 2", is a relation's target).
  void Default() {
    const size_t start = pos_;
    std::string word;
    if (Identifier(&word) && win32::AsciiUpper(word) == "DEFAULT" && (Peek() == ' ' || Peek() == '\t')) {
      SkipBlanks();
      if (IdentStart(Peek())) {
        out_->yields = true;
        return;
      }
    }
    pos_ = start;
  }

  bool Identifier(std::string* out) {
    if (!IdentStart(Peek())) return false;
    const size_t start = pos_;
    while (IdentPart(Peek())) ++pos_;
    *out = text_.substr(start, pos_ - start);
    return true;
  }

  // NAME, then ":ID" a level, or ":PARAMETER", the name of the parameter that holds the
  // level's id.
  bool Name(RelationName* name) {
    if (!Identifier(&name->name)) return false;
    while (Peek() == ':') {
      ++pos_;
      std::string parameter;
      if (Identifier(&parameter)) {
        name->path_parameters.resize(name->path.size());
        name->path.push_back(0);
        name->path_parameters.push_back(std::move(parameter));
        continue;
      }
      const size_t start = pos_;
      while (Digit(Peek())) ++pos_;
      const size_t digits = pos_ - start;
      if (digits == 0 || digits > 9)
        return Stop("a component path is a feature id or a parameter's name after each \":\"");
      name->path.push_back(std::stoi(text_.substr(start, digits)));
      if (!name->path_parameters.empty()) name->path_parameters.emplace_back();
    }
    return true;
  }

  bool TooDeep(int depth) { return depth > kMaxNesting && !Stop("the relation nests too deeply"); }

  // The binary operator at the reading place, not taken, and its length; Op::None when there is
  // none.
  Op PeekOperator(size_t* length) {
    SkipBlanks();
    const char c = Peek();
    const char next = Peek(1);
    *length = 2;
    if (c == '=' && next == '=') return Op::Equal;
    if ((c == '!' && next == '=') || (c == '<' && next == '>')) return Op::NotEqual;
    if (c == '<' && next == '=') return Op::AtMost;
    if (c == '>' && next == '=') return Op::AtLeast;
    *length = 1;
    switch (c) {
      case '|': return Op::Or;
      case '&': return Op::And;
      case '+': return Op::Add;
      case '-': return Op::Subtract;
      case '*': return Op::Multiply;
      case '/': return Op::Divide;
      case '<': return Op::Less;
      case '>': return Op::Greater;
      default: return Op::None;
    }
  }

  // A level of operators that group to the left: `next` reads its operands, one level tighter.
  // Each operand is added at the end of the expression; a chain's node is put before its first
  // operand once an operator of the level follows it.
  template <class Operand>
  bool Chain(int depth, std::initializer_list<Op> ops, Operand next) {
    if (TooDeep(depth)) return false;
    const size_t start = Nodes().size();
    if (!(this->*next)(depth + 1)) return false;
    // Most operands stand alone: a chain is made only once an operator of the level follows.
    for (bool chained = false;; chained = true) {
      size_t length = 0;
      const Op op = PeekOperator(&length);
      if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
        if (chained) Close(start);
        return true;
      }
      pos_ += length;
      if (!chained) Wrap(start, Kind::Chain);
      ++Nodes()[start].count;
      const size_t operand = Nodes().size();
      if (!(this->*next)(depth + 1)) return false;
      Nodes()[operand].join = op;
    }
  }

  bool Or(int depth) { return Chain(depth, {Op::Or}, &Parser::And); }
  bool And(int depth) { return Chain(depth, {Op::And}, &Parser::Comparison); }
  bool Sum(int depth) { return Chain(depth, {Op::Add, Op::Subtract}, &Parser::Product); }
  bool Product(int depth) { return Chain(depth, {Op::Multiply, Op::Divide}, &Parser::Unary); }

  // Comparisons do not chain: "a < b < c" leaves "< c" unread.
  bool Comparison(int depth) {
    if (TooDeep(depth)) return false;
    const size_t start = Nodes().size();
    if (!Sum(depth + 1)) return false;
    size_t length = 0;
    const Op op = PeekOperator(&length);
    if (op < Op::Equal || op > Op::AtLeast) return true;
    pos_ += length;
    Wrap(start, Kind::Chain);
    Nodes()[start].count = 2;
    const size_t operand = Nodes().size();
    if (!Sum(depth + 1)) return false;
    Nodes()[operand].join = op;
    Close(start);
    return true;
  }

  bool Unary(int depth) {
    if (TooDeep(depth)) return false;
    SkipBlanks();
    const char c = Peek();
    if (c == '-' || c == '+' || c == '!') {
      ++pos_;
      const size_t at = Add(Kind::Unary, c == '-' ? Op::Negate : c == '+' ? Op::Keep : Op::Not);
      Nodes()[at].count = 1;
      if (!Unary(depth + 1)) return false;
      Close(at);
      return true;
    }
    if (c == '(') {
      ++pos_;
      if (!Or(depth + 1)) return false;
      SkipBlanks();
      if (Peek() != ')') return Stop("\")\" expected");
      ++pos_;
      return true;
    }
    if (c == '"') return Text();
    if (Digit(c) || c == '.') return Number();
    const size_t start = pos_;
    RelationName name;
    if (!Name(&name)) return why_.empty() ? Stop(c ? "a value expected" : "the relation ends too early") : false;
    SkipBlanks();
    if (Peek() == '(') return Call(depth, start, name);
    const auto [read, fresh] = reads_.emplace(name.Text(), out_->reads.size());
    if (fresh) out_->reads.push_back(std::move(name));
    Nodes()[Add(Kind::Name)].index = static_cast<std::uint32_t>(read->second);
    return true;
  }

  bool Text() {
    const size_t end = text_.find('"', pos_ + 1);
    if (end == std::string::npos) return Stop("a text is not closed by \"\\\"\"");
    Nodes()[Add(Kind::Text)].index = static_cast<std::uint32_t>(expression_.texts.size());
    expression_.texts.push_back(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    return true;
  }

  bool Number() {
    const size_t start = pos_;
    while (Digit(Peek()) || Peek() == '.') ++pos_;
    if ((Peek() == 'e' || Peek() == 'E') &&
        (Digit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && Digit(Peek(2))))) {
      pos_ += 2;
      while (Digit(Peek())) ++pos_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    double number = 0.0;
    const auto [end, status] = std::from_chars(first, last, number);
    if (status != std::errc() || end != last || !std::isfinite(number))
      return Stop("\"" + text_.substr(start, pos_ - start) + "\" is not a number");
    Nodes()[Add(Kind::Number)].number = number;
    return true;
  }

  // A call of `name`, read at `start`, at its opening parenthesis.
  bool Call(int depth, size_t start, const RelationName& name) {
    if (!name.path.empty()) return Stop("a function has no component path");
    const Function* f = FindFunction(name.name);
    if (!f) {
      pos_ = start;
      return Stop("unknown function \"" + name.name + "\"");
    }
    ++pos_;
    const size_t at = Add(Kind::Call, f->op);
    SkipBlanks();
    size_t count = 0;
    if (Peek() != ')') {
      do {
        if (count++ > 0) ++pos_;  // the ","
        if (!Or(depth + 1)) return false;
        SkipBlanks();
      } while (Peek() == ',');
    }
    if (Peek() != ')') return Stop("\")\" expected after the arguments of " + std::string(f->name));
    ++pos_;
    if (count < f->min_args || count > f->max_args)
      return Stop(std::string(f->name) + " takes " + std::to_string(f->min_args) +
                  (f->max_args == f->min_args ? "" : " or more") + " argument" + (f->min_args == 1 ? "" : "s"));
    Nodes()[at].count = static_cast<std::uint32_t>(count);
    Close(at);
    if (f->op == Op::Exists) Nodes()[at].index = KeepExistsName(Nodes()[RelationExpression::First(at)]);
    return true;
  }

  // The name exists() asks for, when it is a constant text that holds one: read once here, its
  // place in exists_names returned (kNoName for any other argument, read when it is worked
  // out). One whose path reads a parameter is kept in exists_paths as well: the relation is
  // worked out after what sets that parameter.
  std::uint32_t KeepExistsName(const Node& argument) {
    if (argument.kind != Kind::Text) return RelationExpression::kNoName;
    ParsedRelation named;
    std::string ignored;
    if (!ParseRelation(expression_.texts[argument.index] + " = 0", &named, &ignored) ||
        named.line != RelationLine::Relation || !named.reads.empty())
      return RelationExpression::kNoName;
    if (!named.target.path_parameters.empty()) out_->exists_paths.push_back(named.target);
    out_->exists_names.push_back(std::move(named.target));
    return static_cast<std::uint32_t>(out_->exists_names.size() - 1);
  }
};

}  // namespace

std::string RelationName::Text() const {
  std::string text = name;
  for (size_t k = 0; k < path.size(); ++k)
    text += ":" + (k < path_parameters.size() && !path_parameters[k].empty() ? path_parameters[k]
                                                                              : std::to_string(path[k]));
  return text;
}

bool ParseRelation(const std::string& text, ParsedRelation* out, std::string* error) {
  *out = ParsedRelation();
  return Parser(text, out).Parse(error);
}

bool RelationBlocks::Add(RelationLine line, std::string* why) {
  if (line == RelationLine::If) open_.push_back(false);
  if (line == RelationLine::Else) {
    if (open_.empty() || open_.back()) return *why = "ELSE without its IF", false;
    open_.back() = true;
  }
  if (line == RelationLine::EndIf) {
    if (open_.empty()) return *why = "ENDIF without its IF", false;
    open_.pop_back();
  }
  return true;
}

bool RelationBlocks::Close(std::string* why) const {
  if (!open_.empty()) return *why = "IF without its ENDIF", false;
  return true;
}

bool CheckRelationBlocks(const std::vector<std::string>& relations, size_t* at, std::string* why) {
  RelationBlocks blocks;
  for (size_t i = 0; i < relations.size(); ++i) {
    ParsedRelation parsed;
    *at = i;
    if (!ParseRelation(relations[i], &parsed, why) || !blocks.Add(parsed.line, why)) return false;
  }
  *at = relations.size();
  return blocks.Close(why);
}

}  // namespace host
