#include "host/relations.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <memory_resource>
#include <queue>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/assembly.h"
#include "host/designer.h"
#include "host/journal.h"
#include "win32/encoding.h"

namespace host {

// ---------------------------------------------------------------------------------------
// The expression tree.

// An expression kept as a flat program: its nodes in one array (each operator's operands before
// it, the root last), the operands of the operators and calls listed together, the texts
// apart. Relations are kept for the whole session, and a long one (a condition over dozens
// of names) holds thousands of nodes: a node is 16 bytes, not an allocation of its own.
struct RelationExpression {
  enum class Kind : std::uint8_t { Number, Text, Name, Unary, Binary, Call };
  // An operator or function, told by its text once when the relation is parsed, so that a
  // relation worked out at every regeneration compares no text.
  enum class Op : std::uint8_t {
    None, Not, Negate, Keep,                                   // unary: ! - +
    Or, And, Equal, NotEqual, Less, Greater, AtMost, AtLeast,  // binary
    Add, Subtract, Multiply, Divide,
    If, Num, Exists, Str, Min, Max, Abs, Floor, Ceil, Round, Sin, Cos, Tan, Sqrt,  // functions
  };
  struct Node {
    Kind kind = Kind::Number;
    Op op = Op::None;
    std::uint16_t count = 0;  // Unary/Binary/Call: its operands
    // Name: its index in ParsedRelation::reads; Text: in texts; Unary/Binary/Call: where its
    // operands start in operands.
    std::uint32_t at = 0;
    double number = 0.0;  // Number
  };
  std::vector<Node> nodes;
  std::vector<std::uint32_t> operands;  // node indices
  std::vector<std::string> texts;
  std::uint32_t root = 0;

  const Node& operand(const Node& node, size_t k) const { return nodes[operands[node.at + k]]; }
};

namespace {

using Kind = RelationExpression::Kind;
using Op = RelationExpression::Op;

constexpr int kMaxDepth = 64;        // models below a root, as the regeneration allows
constexpr int kMaxNesting = 200;     // parentheses and operators inside one relation
constexpr size_t kSmallModel = 32;   // dimensions, parameters and features searched without an index

// The classes of a relation's characters, one look-up each: a session's first project reads
// hundreds of kilobytes of relations a character at a time.
enum CharClass : std::uint8_t { kIdentStart = 1, kDigit = 2, kBlank = 4 };
constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80) classes[c] |= kIdentStart;
    if (c >= '0' && c <= '9') classes[c] |= kDigit;
    if (c == ' ' || c == '\t') classes[c] |= kBlank;
  }
  return classes;
}();
bool IdentStart(unsigned char c) { return kCharClasses[c] & kIdentStart; }
bool IdentPart(unsigned char c) { return kCharClasses[c] & (kIdentStart | kDigit); }
bool Digit(unsigned char c) { return kCharClasses[c] & kDigit; }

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

const Function* FindFunction(std::string_view name) {
  // Folded into a buffer of its own (the names are short and in lower case), so that a
  // relation's many calls build no text to find their functions.
  char folded[16];
  if (name.size() >= sizeof folded) return nullptr;
  for (size_t i = 0; i < name.size(); ++i)
    folded[i] = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
  const std::string_view lower(folded, name.size());
  for (const auto& f : kFunctions)
    if (lower == f.name) return &f;
  return nullptr;
}

// A function's name as the relations write it.
const char* FunctionName(Op op) {
  for (const auto& f : kFunctions)
    if (f.op == op) return f.name;
  return "?";
}

// A short text's hash, worked out in place: a relation's names are a few characters each, and
// the library's hash of a text is a call that costs more than the name's own reading.
std::size_t NameHash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  return static_cast<std::size_t>(hash);
}

// One pass over the text that writes the program as it goes: names, operators and calls are
// read as views of the text, and the program is built in buffers kept by the thread and
// copied out at its exact size, so that a relation costs a few allocations, not a few per
// operator (a session's first project parses hundreds of kilobytes of relations).
class Parser {
 public:
  Parser(const std::string& text, ParsedRelation* out)
      : text_(text), chars_(text.c_str()), size_(text.size()), out_(out) {
    static thread_local Scratch shared;
    // An exists() of a constant text parses that text while this parse goes on: the inner
    // parse has buffers of its own.
    if (shared.busy) {
      own_ = std::make_unique<Scratch>();
      scratch_ = own_.get();
    } else {
      scratch_ = &shared;
    }
    scratch_->busy = true;
    scratch_->frames.clear();
    scratch_->nodes.clear();
    scratch_->operands.clear();
    scratch_->args.clear();
    scratch_->reads.clear();
    scratch_->read_hashes.clear();
    scratch_->read_slots.assign(kFirstReadSlots, 0);
  }
  ~Parser() { scratch_->busy = false; }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool Parse(std::string* error) {
    SkipBlanks();
    bool parsed = false;
    if (BlockLine(error, &out_->line, &parsed)) return parsed;
    if (!NameAt()) return Fail(error, "a relation starts with the name it sets");
    out_->target = Named();
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '=' || Peek(1) == '=')
      return Fail(error, "\"=\" must follow the name the relation sets");
    ++pos_;
    Node expression;
    if (!Expression(&expression, 0)) return Fail(error, why_);
    SkipBlanks();
    if (pos_ < text_.size()) return Fail(error, "unexpected \"" + text_.substr(pos_, 12) + "\"");
    Keep(expression);
    return true;
  }

 private:
  using Node = std::uint32_t;  // a node's index in the program

  // What the expression being read waits for, innermost last: a run of binary operators for
  // the operand after its operator, a unary operator, a parenthesis or a call for what they
  // hold.
  enum class FrameKind : std::uint8_t { Run, Unary, Parenthesis, Call };
  struct Frame {
    FrameKind kind = FrameKind::Run;
    Op op = Op::None;        // Run: the operator whose right operand is being read; Unary: its own
    std::int8_t level = 0;   // Run: the loosest level it takes
    std::int8_t last = 0;    // Run: the level of the operator that made `left`
    std::int8_t at = 0;      // Run: the level of `op`
    int depth = 0;           // Run: the depth it started at; Call: the depth of its name
    std::uint32_t left = 0;  // Run: its value so far
    std::uint32_t first = 0;  // Call: where its arguments start in Scratch::args
    const Function* function = nullptr;  // Call
  };

  struct Scratch {
    std::vector<Frame> frames;
    std::vector<RelationExpression::Node> nodes;
    std::vector<std::uint32_t> operands;
    std::vector<Node> args;  // the arguments of the calls being read, innermost last
    // The name just read: its steps, and each step's parameter (empty for an id; the list
    // empty while every step is an id).
    std::vector<int> path;
    std::vector<std::string_view> path_parameters;
    // The names the parse reads, each once, moved out at their exact number when it ends.
    std::vector<RelationName> reads;
    std::vector<std::size_t> read_hashes;  // of each name in reads, to find it again
    // The reads by their hashes, open addressed: a read's index + 1 in the slot its hash
    // gives (or a later one), 0 for a free slot; never more than half full.
    std::vector<std::uint32_t> read_slots;
    bool busy = false;
  };

  const std::string& text_;
  // The text's characters and their number, read into the parser once: a write of pos_ could
  // be one of the text's own for all the compiler knows, which would have it read both again
  // at every character. The characters end in the string's terminating 0, which is of no class
  // (kCharClasses): a scan stops there without a look at the size, as pos_ never passes it.
  const char* const chars_;
  const size_t size_;
  ParsedRelation* out_;
  std::unique_ptr<Scratch> own_;
  Scratch* scratch_ = nullptr;
  std::shared_ptr<RelationExpression> program_ = std::make_shared<RelationExpression>();
  std::string_view name_;  // the name just read (NameAt)
  size_t pos_ = 0;
  struct Peeked {
    size_t at = std::string::npos;  // where the last operator looked for was (after blanks)
    Op op = Op::None;
    int level = 0;
    size_t length = 0;
  } peeked_;
  std::string why_;

  // The program, as small as it fits: it is kept for the session.
  void Keep(Node root) {
    program_->root = root;
    program_->nodes.assign(scratch_->nodes.begin(), scratch_->nodes.end());
    program_->operands.assign(scratch_->operands.begin(), scratch_->operands.end());
    program_->texts.shrink_to_fit();
    std::vector<RelationName>& reads = scratch_->reads;
    out_->reads.reserve(reads.size());
    std::move(reads.begin(), reads.end(), std::back_inserter(out_->reads));
    out_->exists_paths.shrink_to_fit();
    out_->expression = std::move(program_);
  }

  // A line of a block: IF and its condition, ELSE, ENDIF (a name that is set, "ELSE = 2", is
  // a relation). True when the line is one; `parsed` says whether it parses.
  bool BlockLine(std::string* error, RelationLine* line, bool* parsed) {
    const size_t start = pos_;
    std::string_view word;
    if (!Ident(&word)) return false;
    SkipBlanks();
    const bool sets = (Peek() == '=' && Peek(1) != '=') || Peek() == ':';
    const auto is = [word](std::string_view keyword) {
      return word.size() == keyword.size() && win32::EqualsNoCase(std::string(word), std::string(keyword));
    };
    *line = is("IF") ? RelationLine::If : is("ELSE") ? RelationLine::Else : is("ENDIF") ? RelationLine::EndIf
                                                                                       : RelationLine::Relation;
    if (*line == RelationLine::Relation || sets) {
      *line = RelationLine::Relation;
      pos_ = start;
      return false;
    }
    if (*line != RelationLine::If) {
      *parsed = pos_ >= text_.size() || Fail(error, "nothing follows " + win32::AsciiUpper(std::string(word)));
      return true;
    }
    if (pos_ >= text_.size()) {
      *parsed = Fail(error, "IF wants a condition");
      return true;
    }
    Node condition;
    if (!Expression(&condition, 0)) {
      *parsed = Fail(error, why_);
      return true;
    }
    SkipBlanks();
    if (pos_ < text_.size()) {
      *parsed = Fail(error, "unexpected \"" + text_.substr(pos_, 12) + "\"");
      return true;
    }
    Keep(condition);
    *parsed = true;
    return true;
  }

  char Peek() const { return chars_[pos_]; }  // the terminating 0 at the end
  char Peek(size_t ahead) const { return pos_ + ahead < size_ ? chars_[pos_ + ahead] : '\0'; }

  bool Fail(std::string* error, const std::string& why) {
    if (error) *error = "position " + std::to_string(pos_ + 1) + ": " + why;
    return false;
  }
  // Out of the way of the parse: only a relation refused comes here.
  [[gnu::noinline, gnu::cold]] bool Why(const std::string& why) {
    if (why_.empty()) why_ = why;
    return false;
  }
  [[gnu::noinline, gnu::cold]] bool Why(const char* why) {
    if (why_.empty()) why_ = why;
    return false;
  }

  void SkipBlanks() {
    const char* const text = chars_;
    size_t pos = pos_;
    while (kCharClasses[static_cast<unsigned char>(text[pos])] & kBlank) ++pos;
    pos_ = pos;
  }

  bool Ident(std::string_view* out) {
    const char* const text = chars_;
    const size_t start = pos_;
    if (!IdentStart(static_cast<unsigned char>(text[start]))) return false;
    size_t pos = start + 1;
    while (IdentPart(static_cast<unsigned char>(text[pos]))) ++pos;
    pos_ = pos;
    *out = std::string_view(text + start, pos - start);
    return true;
  }

  // A name with its component path, into name_ and the scratch's path: NAME, then ":ID" a
  // level, or ":PARAMETER", the name of the parameter that holds the level's id.
  bool NameAt() {
    std::vector<int>& path = scratch_->path;
    std::vector<std::string_view>& parameters = scratch_->path_parameters;
    path.clear();
    parameters.clear();
    if (!Ident(&name_)) return false;
    while (Peek() == ':') {
      ++pos_;
      std::string_view parameter;
      if (Ident(&parameter)) {
        parameters.resize(path.size());
        path.push_back(0);
        parameters.push_back(parameter);
        continue;
      }
      size_t start = pos_;
      while (Digit(static_cast<unsigned char>(chars_[pos_]))) ++pos_;
      const size_t digits = pos_ - start;
      if (digits == 0 || digits > 9)
        return Why("a component path is a feature id or a parameter's name after each \":\"");
      int id = 0;  // nine digits at most: no overflow
      for (size_t k = start; k < pos_; ++k) id = 10 * id + (chars_[k] - '0');
      path.push_back(id);
      if (!parameters.empty()) parameters.emplace_back();
    }
    return true;
  }

  // The name NameAt read, as the parse keeps it.
  RelationName Named() const {
    RelationName name;
    name.name = name_;
    name.path = scratch_->path;
    name.path_parameters.assign(scratch_->path_parameters.begin(), scratch_->path_parameters.end());
    return name;
  }
  // A hash of the name NameAt read, its path and its path's parameters.
  std::size_t NamedHash() const {
    std::size_t hash = NameHash(name_);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2); };
    for (const int step : scratch_->path) mix(static_cast<std::size_t>(step));
    for (const std::string_view parameter : scratch_->path_parameters) mix(NameHash(parameter));
    return hash;
  }
  // Whether a name kept is the one NameAt read.
  bool IsNamed(const RelationName& read) const {
    if (read.name != name_ || read.path != scratch_->path) return false;
    const std::vector<std::string_view>& parameters = scratch_->path_parameters;
    return std::equal(read.path_parameters.begin(), read.path_parameters.end(), parameters.begin(), parameters.end());
  }

  static constexpr size_t kFirstReadSlots = 32;  // a power of two

  // Twice the slots, every read put in again.
  void GrowReadSlots() {
    std::vector<std::uint32_t>& slots = scratch_->read_slots;
    slots.assign(2 * slots.size(), 0);
    const std::vector<std::size_t>& hashes = scratch_->read_hashes;
    for (std::uint32_t at = 0; at < hashes.size(); ++at) {
      size_t slot = hashes[at] & (slots.size() - 1);
      while (slots[slot]) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = at + 1;
    }
  }

  // The name exists() asks for, when it is a constant text whose path reads a parameter.
  void KeepExistsPath(Node argument) {
    const RelationExpression::Node& node = scratch_->nodes[argument];
    if (node.kind != Kind::Text) return;
    ParsedRelation named;
    std::string ignored;
    if (ParseRelation(program_->texts[node.at] + " = 0", &named, &ignored) && named.line == RelationLine::Relation &&
        !named.target.path_parameters.empty())
      out_->exists_paths.push_back(std::move(named.target));
  }

  Node Make(const RelationExpression::Node& node) {
    scratch_->nodes.push_back(node);
    return static_cast<Node>(scratch_->nodes.size() - 1);
  }
  template <typename... Operands>
  Node Operator(Kind kind, Op op, Operands... operands) {
    RelationExpression::Node node;
    node.kind = kind;
    node.op = op;
    node.count = static_cast<std::uint16_t>(sizeof...(operands));
    node.at = static_cast<std::uint32_t>(scratch_->operands.size());
    (scratch_->operands.push_back(operands), ...);
    return Make(node);
  }
  // A call of the arguments read since `first` on the scratch's list, which it takes off.
  Node Call(Op op, size_t first) {
    std::vector<Node>& args = scratch_->args;
    RelationExpression::Node node;
    node.kind = Kind::Call;
    node.op = op;
    node.count = static_cast<std::uint16_t>(args.size() - first);
    node.at = static_cast<std::uint32_t>(scratch_->operands.size());
    scratch_->operands.insert(scratch_->operands.end(), args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
    args.resize(first);
    return Make(node);
  }

  // Operators by precedence, loosest first: or (level 0), and, comparisons, + -, * / (level 4);
  // then the unary operators (level 5).
  static constexpr int kUnaryLevel = 5;

  // The binary operator at the reading place and its level, not taken; Op::None when there is
  // none.
  Op PeekOperator(int* level, size_t* length) {
    SkipBlanks();
    // An operand's own run of operators stops at one looser than its level, which the run
    // around it then takes: the same place is looked at twice.
    if (pos_ == peeked_.at) {
      *level = peeked_.level;
      *length = peeked_.length;
      return peeked_.op;
    }
    peeked_.at = pos_;
    peeked_.op = LookAtOperator(&peeked_.level, &peeked_.length);
    *level = peeked_.level;
    *length = peeked_.length;
    return peeked_.op;
  }
  Op LookAtOperator(int* level, size_t* length) const {
    const char c = Peek();
    const char next = Peek(1);
    *length = 1;
    switch (c) {
      case '|': *level = 0; return Op::Or;
      case '&': *level = 1; return Op::And;
      case '+': *level = 3; return Op::Add;
      case '-': *level = 3; return Op::Subtract;
      case '*': *level = 4; return Op::Multiply;
      case '/': *level = 4; return Op::Divide;
      default: break;
    }
    *level = 2;
    *length = 2;
    if (c == '=' && next == '=') return Op::Equal;
    if ((c == '!' && next == '=') || (c == '<' && next == '>')) return Op::NotEqual;
    if (c == '<' && next == '=') return Op::AtMost;
    if (c == '>' && next == '=') return Op::AtLeast;
    *length = 1;
    if (c == '<') return Op::Less;
    if (c == '>') return Op::Greater;
    return Op::None;
  }

  // An expression, by precedence climbing over a stack of its own (Scratch::frames): one loop
  // for the whole relation, where calls nested for every operand, parenthesis and call would
  // each pay their way in and out (a session's first project reads some 75000 operands and
  // operators). A run of binary operators is one frame however many levels it spans; operators
  // of one level group to the left; a comparison takes no comparison for its operand on either
  // side (comparisons do not chain). `depth` counts as a descent through the levels would, one
  // a level and one a parenthesis, call or unary operator, so that the nesting refused stays
  // the same.
  bool Expression(Node* out, int depth) {
    std::vector<Frame>& stack = scratch_->frames;
    const size_t base = stack.size();
    int level = 0;  // of the run of operators about to start
    Node value = 0;
    char c = 0;
  run:  // a run of operators of `level` and above, at `depth`
    if (depth > kMaxNesting) return Why("the relation nests too deeply");
    {
      Frame run;
      run.kind = FrameKind::Run;
      run.level = static_cast<std::int8_t>(level);
      run.last = kUnaryLevel;
      run.depth = depth;
      stack.push_back(run);
    }
    depth += kUnaryLevel - level;
    // Its first operand: the unary operators before it, then a value.
    for (;;) {
      if (depth > kMaxNesting) return Why("the relation nests too deeply");
      SkipBlanks();
      c = Peek();
      if (c != '-' && c != '+' && c != '!') break;
      ++pos_;
      Frame unary;
      unary.kind = FrameKind::Unary;
      unary.op = c == '-' ? Op::Negate : c == '+' ? Op::Keep : Op::Not;
      stack.push_back(unary);
      ++depth;
    }
    if (c == '(') {
      ++pos_;
      Frame parenthesis;
      parenthesis.kind = FrameKind::Parenthesis;
      stack.push_back(parenthesis);
      ++depth;
      level = 0;
      goto run;
    }
    if (c == '"') {
      if (!TextAt(&value)) return false;
    } else if (Digit(static_cast<unsigned char>(c)) || c == '.') {
      if (!NumberAt(&value)) return false;
    } else {
      const size_t start = pos_;
      if (!NameAt()) return why_.empty() ? Why(c ? "a value expected" : "the relation ends too early") : false;
      SkipBlanks();
      if (Peek() == '(') {
        Frame call;
        call.kind = FrameKind::Call;
        if (!CallStart(start, &call.function)) return false;
        call.first = static_cast<std::uint32_t>(scratch_->args.size());
        call.depth = depth;
        stack.push_back(call);
        SkipBlanks();
        if (Peek() != ')') {
          ++depth;
          level = 0;
          goto run;
        }
        if (!CallEnd(&value)) return false;
      } else if (!NameRead(&value)) {
        return false;
      }
    }
  operand:  // `value` is a value read: the unary operators before it apply, and it starts its run
    while (stack.back().kind == FrameKind::Unary) {
      value = Operator(Kind::Unary, stack.back().op, value);
      stack.pop_back();
    }
    stack.back().left = value;
  next:  // the run on top of the stack: its next operator, or its end
    {
      Frame& top = stack.back();
      int at = 0;
      size_t length = 0;
      const Op op = PeekOperator(&at, &length);
      // One of a tighter level than `last` was refused by the operand that `left` is.
      if (op != Op::None && at >= top.level && at <= top.last && !(at == 2 && top.last == 2)) {
        pos_ += length;
        top.op = op;
        top.at = static_cast<std::int8_t>(at);
        depth = top.depth + (at - top.level) + 1;
        level = at + 1;
        goto run;
      }
      value = top.left;
      stack.pop_back();
    }
    // The run ended with `value`: what it was read for.
    if (stack.size() == base) {
      *out = value;
      return true;
    }
    switch (stack.back().kind) {
      case FrameKind::Run: {
        Frame& top = stack.back();
        top.left = Operator(Kind::Binary, top.op, top.left, value);
        top.last = top.at;
        goto next;
      }
      case FrameKind::Parenthesis:
        SkipBlanks();
        if (Peek() != ')') return Why("\")\" expected");
        ++pos_;
        stack.pop_back();
        goto operand;
      case FrameKind::Call:
        scratch_->args.push_back(value);
        SkipBlanks();
        if (Peek() == ',') {
          ++pos_;
          depth = stack.back().depth + 1;
          level = 0;
          goto run;
        }
        if (!CallEnd(&value)) return false;
        goto operand;
      case FrameKind::Unary: break;  // taken with the value they apply to
    }
    return Why("the relation nests too deeply");  // not reached
  }

  [[gnu::noinline]] bool TextAt(Node* out) {
    const size_t end = text_.find('"', pos_ + 1);
    if (end == std::string::npos) return Why("a text is not closed by \"\\\"\"");
    RelationExpression::Node e;
    e.kind = Kind::Text;
    e.at = static_cast<std::uint32_t>(program_->texts.size());
    program_->texts.push_back(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    *out = Make(e);
    return true;
  }

  [[gnu::noinline]] bool NumberAt(Node* out) {
    size_t start = pos_;
    while (Digit(static_cast<unsigned char>(chars_[pos_])) || chars_[pos_] == '.') ++pos_;
    if ((Peek() == 'e' || Peek() == 'E') &&
        (Digit(static_cast<unsigned char>(Peek(1))) ||
         ((Peek(1) == '+' || Peek(1) == '-') && Digit(static_cast<unsigned char>(Peek(2)))))) {
      pos_ += 2;
      while (Digit(static_cast<unsigned char>(chars_[pos_]))) ++pos_;
    }
    RelationExpression::Node e;
    e.kind = Kind::Number;
    const char* first = chars_ + start;
    const char* last = chars_ + pos_;
    if (PlainDecimal(first, last, &e.number)) {
      *out = Make(e);
      return true;
    }
    auto [end, ec] = std::from_chars(first, last, e.number);
    if (ec != std::errc() || end != last || !std::isfinite(e.number))
      return Why("\"" + text_.substr(start, pos_ - start) + "\" is not a number");
    *out = Make(e);
    return true;
  }

  // A number of digits with at most one point between them and fifteen digits in all, as
  // relations write nearly all theirs ("2", "15.5"), worked out without the library's general
  // reading: its digits are an integer that a double holds exactly, and one division by an exact
  // power of ten rounds once, correctly, to the same double the library reads.
  static bool PlainDecimal(const char* first, const char* last, double* out) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (last - first > 16) return false;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1;  // none: no point read
    for (const char* c = first; c < last; ++c) {
      if (*c == '.') {
        if (decimals >= 0 || count == 0) return false;
        decimals = 0;
        continue;
      }
      if (!Digit(static_cast<unsigned char>(*c))) return false;
      digits = 10 * digits + static_cast<std::uint64_t>(*c - '0');
      ++count;
      if (decimals >= 0) ++decimals;
    }
    if (count == 0 || count > 15 || decimals == 0) return false;
    *out = decimals > 0 ? static_cast<double>(digits) / kPowers[decimals] : static_cast<double>(digits);
    return true;
  }

  // A call of the function NameAt read, at its opening parenthesis, which it takes.
  bool CallStart(size_t start, const Function** function) {
    if (!scratch_->path.empty()) return Why("a function has no component path");
    *function = FindFunction(name_);
    if (!*function) {
      pos_ = start;
      return Why("unknown function \"" + std::string(name_) + "\"");
    }
    ++pos_;
    return true;
  }

  // The call on top of the stack, its arguments read, at its closing parenthesis: taken off
  // the stack into *out.
  bool CallEnd(Node* out) {
    const Frame call = scratch_->frames.back();
    const Function* f = call.function;
    if (Peek() != ')') return Why("\")\" expected after the arguments of " + std::string(f->name));
    ++pos_;
    const size_t count = scratch_->args.size() - call.first;
    if (count < f->min_args || count > f->max_args)
      return Why(std::string(f->name) + " takes " + std::to_string(f->min_args) +
                 (f->max_args == f->min_args ? "" : " or more") + " argument" + (f->min_args == 1 ? "" : "s"));
    if (f->op == Op::Exists) KeepExistsPath(scratch_->args[call.first]);
    scratch_->frames.pop_back();
    *out = Call(f->op, call.first);
    return true;
  }

  // The name NameAt read, as a value: a name read more than once is found once (a long
  // condition reads its few names dozens of times).
  bool NameRead(Node* out) {
    RelationExpression::Node e;
    e.kind = Kind::Name;
    std::vector<RelationName>& reads = scratch_->reads;
    std::vector<std::size_t>& hashes = scratch_->read_hashes;
    const std::size_t hash = NamedHash();
    std::vector<std::uint32_t>& slots = scratch_->read_slots;
    size_t slot = hash & (slots.size() - 1);
    for (; slots[slot]; slot = (slot + 1) & (slots.size() - 1)) {
      const std::uint32_t at = slots[slot] - 1;
      if (hashes[at] == hash && IsNamed(reads[at])) {
        e.at = at;
        *out = Make(e);
        return true;
      }
    }
    e.at = static_cast<std::uint32_t>(reads.size());
    reads.push_back(Named());
    hashes.push_back(hash);
    slots[slot] = e.at + 1;
    if (2 * reads.size() > slots.size()) GrowReadSlots();
    *out = Make(e);
    return true;
  }
};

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

// What a name stands for once found: a dimension or a parameter, and the model that holds it.
struct Slot {
  Model* model = nullptr;
  Dimension* dimension = nullptr;
  Parameter* parameter = nullptr;
  // Where a relation sets it: its place among the values one evaluation works out (-1 where
  // no relation sets it, which is then read from its model).
  int staged = -1;
  const void* Key() const { return dimension ? static_cast<const void*>(dimension) : parameter; }
  std::string Describe() const {
    return (dimension ? dimension->symbol : parameter->name) + " of " + model->DisplayName();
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
  const RelationExpression* program = nullptr;    // parsed->expression, read without the parse
  Slot target;
  std::vector<Guard> guards;  // the blocks it stands in, outermost first
  std::vector<Slot> reads;
  // A relation inside a block whose names are not all there: it may apply only while its
  // block keeps it out (why says what is missing; gone: a component).
  bool unresolved = false;
  bool gone = false;
  Model* model = nullptr;
  const std::string* text = nullptr;
  std::shared_ptr<const ParsedRelation> parsed;  // as the cache of parsed relations keeps it
  std::vector<Slot> path_reads;  // the parameters its component paths read the ids from
  std::string why;
};

class Evaluator {
 public:
  // Finds a name below `owner`; false with the reason (and `gone` set when its component path
  // leads to no component of the assembly).
  // A path that reads parameters adds their slots to `path_reads` (as far as it leads); a
  // parameter that is not there fails it as an unknown name does, one that holds no component
  // id with `path_fault` set (exists() refuses it too).
  bool Find(Model* owner, const RelationName& name, Slot* slot, std::string* why, bool* gone = nullptr,
            std::vector<Slot>* path_reads = nullptr, bool* path_fault = nullptr) const {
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
    slot->model = model;
    if (model->dimensions.size() + model->parameters.size() + model->features.size() <= kSmallModel) {
      // A small model is searched as it is: cheaper than indexing it.
      if ((slot->dimension = model->FindDimensionBySymbol(name.name))) return true;
      if ((slot->parameter = model->FindParameter(name.name))) return true;
      for (auto& f : model->features)
        if ((slot->parameter = f->FindParameter(name.name))) return true;
      *why = "unknown name " + name.Text() + (name.path.empty() ? "" : " (in " + model->DisplayName() + ")");
      return false;
    }
    Index& index = IndexOf(model);
    const std::uint64_t hash = NoCaseHash(name.name);
    if ((slot->dimension = Lookup(index.dimensions, hash, name.name))) return true;
    if ((slot->parameter = Lookup(index.parameters, hash, name.name))) return true;
    *why = "unknown name " + name.Text() + (name.path.empty() ? "" : " (in " + model->DisplayName() + ")");
    return false;
  }

  Value Read(const Slot& slot) const {
    if (const auto at = static_cast<size_t>(slot.staged); slot.staged >= 0 && staged_.set[at])
      return staged_.values[at];
    if (slot.dimension) return Number(slot.dimension->Signed());
    const ParamValue& v = slot.parameter->value;
    switch (v.type) {
      case ParamType::Real: return Number(v.real);
      case ParamType::Integer: return Number(v.integer);
      case ParamType::Boolean: return Bool(v.boolean);
      case ParamType::String: return Text(v.text);
    }
    return Number(0);
  }

  // The value of the whole expression of the entry.
  bool Evaluate(const Entry& entry, Value* out, std::string* why) const {
    const RelationExpression& program = *entry.program;
    return Evaluate(entry, program.nodes[program.root], out, why);
  }

  bool Evaluate(const Entry& entry, const RelationExpression::Node& e, Value* out, std::string* why) const {
    const RelationExpression& program = *entry.program;
    switch (e.kind) {
      case Kind::Number: *out = Number(e.number); return true;
      case Kind::Text: *out = Text(program.texts[e.at]); return true;
      case Kind::Name: *out = Read(entry.reads[e.at]); return true;
      case Kind::Unary: {
        Value v;
        if (!Evaluate(entry, program.operand(e, 0), &v, why)) return false;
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
      case Kind::Binary: return EvaluateBinary(entry, e, out, why);
      case Kind::Call: return EvaluateCall(entry, e, out, why);
    }
    return false;
  }

  // The values worked out so far, one a value relations set (Slot::staged), before any is
  // written; kept by the plan between evaluations, so that one evaluation allocates nothing
  // for them.
  struct Staged {
    std::vector<Value> values;
    std::vector<bool> set;
  };
  explicit Evaluator(Staged* staged = nullptr) : staged_(staged ? *staged : none_) {
    staged_.set.assign(staged_.values.size(), false);
  }
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  void Stage(const Slot& slot, Value v) {
    const auto at = static_cast<size_t>(slot.staged);
    staged_.values[at] = std::move(v);
    staged_.set[at] = true;
  }
  const Value& StagedValue(const Slot& slot) const { return staged_.values[static_cast<size_t>(slot.staged)]; }

  // Whether an IF's condition holds; false with the reason when it does not work out.
  bool Holds(const Entry& condition, bool* holds, std::string* why) const {
    Value v;
    return Evaluate(condition, &v, why) && AsBool(v, holds, why);
  }

  // The value a target takes, converted to its kind; false with the reason.
  static bool Convert(const Slot& slot, const Value& v, Value* out, std::string* why) {
    if (slot.dimension) {
      double n;
      if (!AsNumber(v, &n, why)) return false;
      const DimensionKind kind = slot.dimension->kind;
      if ((kind == DimensionKind::Diameter || kind == DimensionKind::Radius) && !(n > 0)) {
        *why = "a " + std::string(DimensionKindName(kind)) + " must be above 0, not " + Quoted(v);
        return false;
      }
      if (!DimensionValueFits(kind, n, why)) return false;
      *out = Number(n);
      return true;
    }
    switch (slot.parameter->value.type) {
      case ParamType::Real:
      case ParamType::Integer: {
        double n;
        if (!AsNumber(v, &n, why)) return false;
        if (slot.parameter->value.type == ParamType::Integer) {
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
  // A model's names told apart without regard to ASCII case, in one sorted list a kind, looked
  // up without a copy: the names are the model's own, which stay where they are while no
  // dimension or parameter comes or goes. Built at each evaluation for the models it reads, so
  // that it costs one allocation, not one a name.
  static std::uint64_t NoCaseHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      hash = (hash ^ (byte >= 'a' && byte <= 'z' ? byte - 32 : byte)) * 0x100000001b3ull;
    }
    return hash;
  }
  static bool NoCaseEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
      if (x != y && (x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
    }
    return true;
  }
  template <class Item>
  struct Named {
    std::uint64_t hash;
    std::string_view name;
    Item* item;
  };
  struct Index {
    std::vector<Named<Dimension>> dimensions;
    std::vector<Named<Parameter>> parameters;
  };
  // The first item of the name in the order the list was made in (the sort keeps it).
  template <class Item>
  static Item* Lookup(const std::vector<Named<Item>>& list, std::uint64_t hash, std::string_view name) {
    auto at = std::lower_bound(list.begin(), list.end(), hash,
                               [](const Named<Item>& named, std::uint64_t h) { return named.hash < h; });
    for (; at != list.end() && at->hash == hash; ++at)
      if (NoCaseEqual(at->name, name)) return at->item;
    return nullptr;
  }
  template <class Item>
  static void Add(std::vector<Named<Item>>* list, std::string_view name, Item* item) {
    list->push_back({NoCaseHash(name), name, item});
  }
  template <class Item>
  static void Sort(std::vector<Named<Item>>* list) {
    std::stable_sort(list->begin(), list->end(),
                     [](const Named<Item>& a, const Named<Item>& b) { return a.hash < b.hash; });
  }
  mutable std::unordered_map<const Model*, Index> indexes_;  // found once, as they are asked for
  Staged none_;  // an evaluation of expressions alone, which stages nothing
  Staged& staged_;

  Index& IndexOf(Model* model) const {
    auto [it, fresh] = indexes_.try_emplace(model);
    if (fresh) {
      Index& index = it->second;
      index.dimensions.reserve(model->dimensions.size());
      for (auto& d : model->dimensions) Add(&index.dimensions, d.symbol, &d);
      // The model's own parameters before those of its features, features in order.
      size_t parameters = model->parameters.size();
      for (auto& f : model->features) parameters += f->parameters.size();
      index.parameters.reserve(parameters);
      for (auto& p : model->parameters) Add(&index.parameters, p.name, &p);
      for (auto& f : model->features)
        for (auto& p : f->parameters) Add(&index.parameters, p.name, &p);
      Sort(&index.dimensions);
      Sort(&index.parameters);
    }
    return it->second;
  }

  // Follows a component path some of whose steps are parameters that hold the id: each read
  // in the model reached so far, "0" or an empty text leading to no component, as a gone id does.
  bool FollowNamedPath(Model* owner, const RelationName& name, Model** end, std::string* why, bool* gone,
                       std::vector<Slot>* path_reads, bool* path_fault) const {
    Model* model = owner;
    std::string walked;  // the path as far as it leads, ids as read
    for (size_t k = 0; k < name.path.size(); ++k) {
      int id = name.path[k];
      const std::string& parameter = name.path_parameters[k];
      if (!parameter.empty()) {
        Slot read;
        std::string missing;
        if (!Find(model, RelationName{parameter, {}, {}}, &read, &missing) || !read.parameter) {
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

  bool EvaluateBinary(const Entry& entry, const RelationExpression::Node& e, Value* out, std::string* why) const {
    const RelationExpression& program = *entry.program;
    const Op op = e.op;
    Value a;
    if (!Evaluate(entry, program.operand(e, 0), &a, why)) return false;
    if (op == Op::And || op == Op::Or) {
      bool left;
      if (!AsBool(a, &left, why)) return false;
      // Either side decides alone when it can: the other is not worked out.
      if (op == Op::And && !left) return *out = Bool(false), true;
      if (op == Op::Or && left) return *out = Bool(true), true;
      Value b;
      bool right;
      if (!Evaluate(entry, program.operand(e, 1), &b, why) || !AsBool(b, &right, why)) return false;
      *out = Bool(right);
      return true;
    }
    Value b;
    if (!Evaluate(entry, program.operand(e, 1), &b, why)) return false;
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

  bool EvaluateCall(const Entry& entry, const RelationExpression::Node& e, Value* out, std::string* why) const {
    const RelationExpression& program = *entry.program;
    const Op f = e.op;
    if (f == Op::If) {
      Value c;
      bool chosen;
      if (!Evaluate(entry, program.operand(e, 0), &c, why) || !AsBool(c, &chosen, why)) return false;
      return Evaluate(entry, program.operand(e, chosen ? 1 : 2), out, why);
    }
    if (f == Op::Num) {
      Value v;
      if (!Evaluate(entry, program.operand(e, 0), &v, why)) return false;
      double n;
      if (v.type == Value::Type::Number) return *out = v, true;
      if (v.type == Value::Type::Text && TextNumber(v.text, &n)) return *out = Number(n), true;
      if (e.count == 1) {
        *why = Quoted(v) + " is not a number";
        return false;
      }
      Value fallback;
      if (!Evaluate(entry, program.operand(e, 1), &fallback, why) || !AsNumber(fallback, &n, why)) return false;
      *out = Number(n);
      return true;
    }
    if (f == Op::Exists) {
      // Whether a name is there: a parameter or dimension of the model, or of a component
      // down its path (a relation about an optional plate asks whether the plate is there).
      Value v;
      if (!Evaluate(entry, program.operand(e, 0), &v, why)) return false;
      std::shared_ptr<const ParsedRelation> name;
      if (v.type != Value::Type::Text || !ParseRelationKept(v.text + " = 0", &name, why) ||
          name->line != RelationLine::Relation || !name->reads.empty()) {
        *why = "exists takes a name in double quotes, not " + Quoted(v);
        return false;
      }
      Slot slot;
      std::string missing;
      bool path_fault = false;
      *out = Bool(Find(entry.model, name->target, &slot, &missing, nullptr, nullptr, &path_fault));
      if (path_fault) return *why = missing, false;
      return true;
    }
    if (f == Op::Str) {
      // A number as a size is written: to three decimals at most, without trailing zeros, so
      // that a sum of catalogue values reads as the catalogue prints it ("145", "12.5").
      Value v;
      double n;
      if (!Evaluate(entry, program.operand(e, 0), &v, why) || !AsNumber(v, &n, why)) return false;
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(n) < 0.0005 ? 0.0 : n);
      std::string text = buffer;
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
      *out = Text(std::move(text));
      return true;
    }
    // At most 64 arguments (the parser's limit for min and max).
    double args[64] = {};
    size_t count = 0;
    for (size_t k = 0; k < e.count; ++k) {
      Value v;
      if (count == std::size(args)) {
        *why = std::string("too many arguments for ") + FunctionName(f);
        return false;
      }
      if (!Evaluate(entry, program.operand(e, k), &v, why) || !AsNumber(v, &args[count], why)) return false;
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
void CollectModels(Model* model, int depth, std::pmr::unordered_set<const Model*>* seen, std::vector<Model*>* out) {
  if (!model || depth > kMaxDepth || !seen->insert(model).second) return;
  out->push_back(model);
  for (const auto& f : model->features)
    if (f->component && f->component->model && f->status == FeatureStatus::Active)
      CollectModels(f->component->model, depth + 1, seen, out);
}

// The relations the journal was told this session were left out (model and text).
std::set<std::string>& ToldLeftOut() {
  static std::set<std::string> told;
  return told;
}

// Tells the journal, once a session for each relation, that a relation was left out.
void NoteLeftOut(const std::string& model, const std::string& text, const std::string& why) {
  std::set<std::string>& told = ToldLeftOut();
  constexpr size_t kTold = 10000;
  if (told.size() >= kTold) told.clear();
  if (!told.insert(model + "\n" + text).second) return;
  TheJournal().Add(JournalKind::Note, "relation \"" + text + "\" of " + model + " left out: " + why);
}

// Finds the names a relation (or an IF's condition) sets and reads; false with the reason,
// and `gone` set where a component path leads to no component.
bool Resolve(const Evaluator& evaluator, Entry* entry, std::string* why, bool* gone) {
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
  // A model of the tree as the plan found it; the plan keeps pointers to its dimensions and
  // parameters.
  struct Seen {
    Model* model = nullptr;
    unsigned long long revision = 0;
    unsigned long long names_revision = 0;
    const Dimension* dimensions = nullptr;
    size_t dimension_count = 0;
    size_t features = 0;
    std::vector<std::string> relations;  // as written then; the entries point here
  };
  std::vector<Seen> models;  // in the order of CollectModels
  std::vector<Entry> entries;
  std::vector<size_t> order;  // the entries in dependency order
  size_t blocks = 0;          // IF blocks
  Evaluator::Staged staged;   // one value a target
  struct Note {
    std::string model, text, why;
  };
  std::vector<Note> left_out;  // relations left out when the plan was made, told again with it
  // The parameters the relations' component paths read ids from, those of relations left out
  // included, with the values they held: a write of values alone keeps the plan while these
  // hold the same.
  struct PathRead {
    const Model* model = nullptr;
    const Parameter* parameter = nullptr;
    ParamValue value;
  };
  std::vector<PathRead> path_reads;
  // The revisions the last regeneration of the root gave, after `regenerated_after` up to
  // `regenerated_through`: its own writes (the relations' values, placements, moved geometry),
  // which leave the plan standing. A model that took one of them is found to stand when the plan
  // is next checked, in the walk that checks it anyway; the end of a regeneration walks no model.
  unsigned long long evaluated_after = 0;  // the last revision before this root's evaluation
  unsigned long long regenerated_after = 0;
  unsigned long long regenerated_through = 0;
};

// Parses and finds the names of every relation of the plan's models, leaving out those about
// a component that is not there; false with the failure of the first that cannot be used.
// A relation inside IF ... ENDIF whose names are not there is kept, unresolved, for the
// evaluation to decide: its block may keep it out.
bool Prepare(const Evaluator& evaluator, RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>* entries = &plan->entries;
  size_t count = 0;
  for (const RelationPlan::Seen& seen : plan->models) count += seen.relations.size();
  entries->reserve(count);
  size_t& blocks = plan->blocks;
  const auto note_path_reads = [plan](const Entry& entry) {
    for (const Slot& read : entry.path_reads) plan->path_reads.push_back({read.model, read.parameter, read.parameter->value});
  };
  const auto tell = [plan](const std::string& model, const std::string& text, const std::string& why) {
    plan->left_out.push_back({model, text, why});
    NoteLeftOut(model, text, why);
  };
  for (const RelationPlan::Seen& seen : plan->models) {
    Model* model = seen.model;
    std::vector<Guard> open;
    const auto fail = [&](const std::string& text, const std::string& why) {
      if (failure) *failure = {model->DisplayName(), text, why};
      return false;
    };
    for (const std::string& text : seen.relations) {
      Entry entry;
      entry.model = model;
      entry.text = &text;
      std::string why;
      if (!ParseRelationKept(text, &entry.parsed, &why)) return fail(text, why);
      entry.program = entry.parsed->expression.get();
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

}  // namespace

std::string RelationName::Text() const {
  std::string text = name;
  for (size_t k = 0; k < path.size(); ++k)
    text += ":" + (k < path_parameters.size() && !path_parameters[k].empty() ? path_parameters[k]
                                                                              : std::to_string(path[k]));
  return text;
}

std::string RelationFailure::Text() const {
  return "relation \"" + relation + "\" of " + model + ": " + reason;
}

bool ParseRelation(const std::string& text, ParsedRelation* out, std::string* error) {
  *out = ParsedRelation();
  Parser parser(text, out);
  return parser.Parse(error);
}

namespace {

void ForgetPlans();  // the relations' plans kept for the regenerations (below)

// The relations parsed so far, by their text, shared with those who read them: a model's
// relations are read when its file is, and again at every regeneration. Bounded, so that a
// session that reads ever new relations does not grow.
std::unordered_map<std::string, std::shared_ptr<const ParsedRelation>>& KeptRelations() {
  static std::unordered_map<std::string, std::shared_ptr<const ParsedRelation>> kept;
  return kept;
}

// The long relations kept, by where the text they were last looked up by lies: a model keeps
// its relations' texts, and looks them up by those at every regeneration, where a text of
// kilobytes (a condition over dozens of names) costs more to hash than to compare with the
// one kept. The text found there is compared in full: a string freed may leave its place to
// another. Each points into KeptRelations, and is forgotten with it.
constexpr size_t kLongRelation = 256;
using KeptRelation = std::pair<const std::string, std::shared_ptr<const ParsedRelation>>;
std::unordered_map<const char*, const KeptRelation*>& KeptLongRelations() {
  static std::unordered_map<const char*, const KeptRelation*> kept;
  return kept;
}
void RememberPlace(const std::string& text, const KeptRelation* relation) {
  auto& kept = KeptLongRelations();
  if (kept.size() >= 4096) kept.clear();  // texts that came and went
  kept[text.data()] = relation;
}

// A program's content, field by field (a node's padding is no part of it), hashed and compared
// where it stands, with no key written out.
struct SameProgram {
  static bool Same(const RelationExpression::Node& a, const RelationExpression::Node& b) {
    return a.kind == b.kind && a.op == b.op && a.count == b.count && a.at == b.at &&
           std::memcmp(&a.number, &b.number, sizeof a.number) == 0;
  }
  // Each node as one word, its number folded in; the operands by their number alone, as the
  // nodes, listed each after its operands, tell them (the equality below compares them all).
  size_t operator()(const std::shared_ptr<const RelationExpression>& program) const {
    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3u; };
    mix(program->root);
    mix(program->nodes.size());
    mix(program->operands.size());
    for (const RelationExpression::Node& node : program->nodes) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &node.number, sizeof bits);
      mix((static_cast<std::uint64_t>(node.kind) | static_cast<std::uint64_t>(node.op) << 8 |
           static_cast<std::uint64_t>(node.count) << 16 | static_cast<std::uint64_t>(node.at) << 32) ^
          (bits * 0x9e3779b97f4a7c15u));
    }
    for (const std::string& text : program->texts) mix(std::hash<std::string>()(text));
    return static_cast<size_t>(hash);
  }
  bool operator()(const std::shared_ptr<const RelationExpression>& a,
                  const std::shared_ptr<const RelationExpression>& b) const {
    return a->root == b->root && a->operands == b->operands && a->texts == b->texts &&
           std::equal(a->nodes.begin(), a->nodes.end(), b->nodes.begin(), b->nodes.end(), Same);
  }
};

// The programs of the relations kept, by what they work out: relations that set different
// names by one expression of their own names ("d0:41 = T + 1", "d0:42 = T + 1") share one
// program, so that an assembly of thousands of such relations is worked out through a few.
std::unordered_set<std::shared_ptr<const RelationExpression>, SameProgram, SameProgram>& KeptPrograms() {
  static std::unordered_set<std::shared_ptr<const RelationExpression>, SameProgram, SameProgram> kept;
  return kept;
}

}  // namespace

bool ParseRelationKept(const std::string& text, std::shared_ptr<const ParsedRelation>* out, std::string* why) {
  auto& kept = KeptRelations();
  auto& by_place = KeptLongRelations();
  const bool long_text = text.size() >= kLongRelation;
  if (long_text)
    if (const auto found = by_place.find(text.data()); found != by_place.end()) {
      const std::string& seen = found->second->first;
      if (seen.size() == text.size() && std::memcmp(seen.data(), text.data(), text.size()) == 0) {
        *out = found->second->second;
        return true;
      }
    }
  constexpr size_t kKept = 100000;
  if (kept.size() >= kKept && kept.find(text) == kept.end()) {
    kept.clear();
    by_place.clear();
    KeptPrograms().clear();
  }
  // The text looked up once (a long relation's hash is dear): a place made for it when it is
  // new, filled once it parses, given back when it does not.
  const auto [place, fresh] = kept.try_emplace(text);
  if (!fresh) {
    if (long_text) RememberPlace(text, &*place);
    *out = place->second;
    return true;
  }
  auto relation = std::make_shared<ParsedRelation>();
  if (!ParseRelation(text, relation.get(), why)) {
    kept.erase(place);
    return false;
  }
  if (relation->expression) {
    auto [program, new_program] = KeptPrograms().insert(relation->expression);
    if (!new_program) relation->expression = *program;
  }
  place->second = relation;
  if (long_text) RememberPlace(text, &*place);
  *out = std::move(relation);
  return true;
}

void ForgetParsedRelations() {
  KeptRelations().clear();
  KeptLongRelations().clear();
  KeptPrograms().clear();
  ForgetPlans();
}

void ForgetLeftOutRelations() { ToldLeftOut().clear(); }

void ForgetRelationPlans() { ForgetPlans(); }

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
    std::shared_ptr<const ParsedRelation> parsed;
    *at = i;
    if (!ParseRelationKept(relations[i], &parsed, why) || !blocks.Add(parsed->line, why)) return false;
  }
  *at = relations.size();
  return blocks.Close(why);
}

namespace {

// Orders the plan's entries (plan->order) and gives each value a relation sets its place among
// the values staged (Slot::staged); false with the failure when two relations set one value or
// the relations form a cycle.
bool Order(RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>& entries = plan->entries;
  // The lists below are one a relation: they grow in one buffer, not a few allocations each.
  std::pmr::monotonic_buffer_resource memory;
  // Who sets what: one relation a value, or one in each part of a block.
  struct Setters {
    int staged = -1;
    std::pmr::vector<size_t> entries;
  };
  std::pmr::unordered_map<const void*, Setters> setters(&memory);
  setters.reserve(entries.size());
  int targets = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].unresolved) continue;
    Setters& set = setters[entries[i].target.Key()];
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
        if (auto it = setters.find(read.Key()); it != setters.end()) {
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
  plan->staged.values.assign(static_cast<size_t>(targets), Value());
  // A relation comes after those that set what it or its blocks' conditions read; otherwise
  // in the order collected.
  std::pmr::vector<std::pmr::vector<size_t>> readers(entries.size(), &memory), needs(entries.size(), &memory);
  std::vector<size_t> waiting(entries.size(), 0);
  std::vector<size_t> before;  // one list for every relation: a regeneration orders thousands
  for (size_t i = 0; i < entries.size(); ++i) {
    before.clear();
    const auto after = [&](std::vector<Slot>* reads) {
      for (Slot& read : *reads)
        if (auto it = setters.find(read.Key()); it != setters.end()) {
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

// The models of the tree below root as CollectModels finds them, each as it stands now.
std::vector<Model*> ModelsBelow(Model* root) {
  std::vector<Model*> models;
  std::pmr::monotonic_buffer_resource memory;  // one buffer for the set, not a node a model
  std::pmr::unordered_set<const Model*> seen(&memory);
  CollectModels(root, 0, &seen, &models);
  return models;
}

RelationPlan::Seen SeenNow(Model* model) {
  RelationPlan::Seen seen;
  seen.model = model;
  seen.revision = model->revision();
  seen.names_revision = model->names_revision();
  seen.dimensions = model->dimensions.data();
  seen.dimension_count = model->dimensions.size();
  seen.features = model->features.size();
  return seen;
}

// Whether the parameters of a model that the plan's component paths read hold the ids they
// held when it was made.
bool PathReadsStand(const RelationPlan& plan, const Model& model) {
  for (const RelationPlan::PathRead& read : plan.path_reads) {
    if (read.model != &model) continue;
    const ParamValue& now = read.parameter->value;
    if (now.type != read.value.type || now.real != read.value.real || now.integer != read.value.integer ||
        now.boolean != read.value.boolean || now.text != read.value.text)
      return false;
  }
  return true;
}

// Whether a model stands as the plan found it: no write since but the tree's regenerations'
// and those of values alone (its revisions: a write to its relations, names or parameters
// takes one, a parameter's value only the first), and the same features, dimensions and
// relations where a regeneration itself may add some (a cut, a group's dimension). Read from
// the model's first lines alone while its revision stays. A model the last regeneration wrote
// is seen again at its new revision; one whose values alone were written since, too, unless
// one of them is an id a component path of the plan reads.
bool StandsAsSeen(const RelationPlan& plan, RelationPlan::Seen* seen, const Model& model) {
  if (seen->model != &model || seen->dimensions != model.dimensions.data() ||
      seen->dimension_count != model.dimensions.size() || seen->features != model.features.size() ||
      seen->relations.size() != model.relations.size())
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
    plan->models.push_back(SeenNow(model));
    plan->models.back().relations = model->relations;
  }
  const Evaluator evaluator;
  if (!Prepare(evaluator, plan.get(), failure) || !Order(plan.get(), failure)) return nullptr;
  return plan;
}

// The plans kept, the last used first; a few, for the tops a session regenerates in turn.
std::vector<std::unique_ptr<RelationPlan>>& KeptPlans() {
  static std::vector<std::unique_ptr<RelationPlan>> kept;
  return kept;
}

// The plan kept for root, null when there is none or the tree no longer stands as it found it.
RelationPlan* KeptPlan(Model* root, const std::vector<Model*>& models) {
  auto& kept = KeptPlans();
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
  auto& kept = KeptPlans();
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

void ForgetPlans() { KeptPlans().clear(); }

unsigned long long plans_made = 0;

RelationPlan* Keep(std::unique_ptr<RelationPlan> plan) {
  ++plans_made;
  constexpr size_t kKeptPlans = 8;
  auto& kept = KeptPlans();
  if (kept.size() >= kKeptPlans) kept.pop_back();
  kept.insert(kept.begin(), std::move(plan));
  return kept.front().get();
}

#ifndef NDEBUG
// Whether two plans found the same names in the same order (the debug builds make the plan
// again each time they take a kept one, to name a writer that forgot its model's revision).
bool SamePlan(const RelationPlan& a, const RelationPlan& b) {
  const auto same_slots = [](const std::vector<Slot>& x, const std::vector<Slot>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i].Key() != y[i].Key() || x[i].model != y[i].model || x[i].staged != y[i].staged) return false;
    return true;
  };
  if (a.entries.size() != b.entries.size() || a.order != b.order || a.blocks != b.blocks) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const Entry& x = a.entries[i];
    const Entry& y = b.entries[i];
    if (x.model != y.model || *x.text != *y.text || x.unresolved != y.unresolved || x.gone != y.gone ||
        x.target.Key() != y.target.Key() || x.target.staged != y.target.staged || !same_slots(x.reads, y.reads) ||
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
#endif

// Works out every relation of the plan in its order, then writes the values; false with the
// failure, nothing written, when one cannot be worked out.
bool Apply(RelationPlan* plan, RelationFailure* failure) {
  const std::vector<Entry>& entries = plan->entries;
  Evaluator evaluator(&plan->staged);
  std::vector<size_t> applied;
  applied.reserve(entries.size());
  std::vector<signed char> holds(plan->blocks, -1);  // each block's condition, once worked out
  const std::vector<size_t>& order = plan->order;
  for (const size_t i : order) {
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
    if (!evaluator.Evaluate(entry, &result, &why) ||
        !Evaluator::Convert(entry.target, result, &converted, &why)) {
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
    if (Dimension* d = entry.target.dimension) {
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
      ParamValue& p = entry.target.parameter->value;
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
  return Apply(plan, failure);
}

unsigned long long RelationPlansMade() { return plans_made; }

void RelationsRegenerated(Model* root, bool components_changed) {
  auto& kept = KeptPlans();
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
  if (!ParseRelationKept("_ = " + text, &entry.parsed, why)) return false;
  entry.program = entry.parsed->expression.get();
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
  std::vector<Model*> models;
  std::pmr::monotonic_buffer_resource memory;  // one buffer for the set, not a node a model
  std::pmr::unordered_set<const Model*> seen(&memory);
  CollectModels(root, 0, &seen, &models);
  Evaluator evaluator;
  for (Model* model : models)
    for (const std::string& text : model->relations) {
      std::shared_ptr<const ParsedRelation> parsed;
      Slot slot;
      std::string why;
      if (ParseRelationKept(text, &parsed, &why) && parsed->line == RelationLine::Relation &&
          evaluator.Find(model, parsed->target, &slot, &why) && slot.dimension)
        slot.dimension->relation_target = true;
    }
}

}  // namespace host
