// Inside the host: the parsed right-hand side of a relation (host/relations/relation_parser.h), as the parser
// (relation_parser.cpp) makes it and the evaluator (relation_evaluator.cpp) works it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The expression's nodes lie in one array, each node followed at once by its operands, each
// operand by its own, and so on (the tree in prefix order): a regeneration that works out
// thousands of relations walks one block of memory a relation, not a heap block a node.
struct RelationExpression {
  enum class Kind : std::uint8_t {
    Number,  // `number`
    Text,    // texts[index]
    Name,    // the name ParsedRelation::reads holds at `index`
    Unary,   // `op` on the one operand
    Chain,   // `count` operands joined left to right, each after the first by its `join`
    Call,    // the function `op` of the `count` operands
  };
  // An operator or function, told by its text once when the relation is parsed.
  enum class Op : std::uint8_t {
    None,
    Not, Negate, Keep,                                         // unary: ! - +
    Or, And, Equal, NotEqual, Less, Greater, AtMost, AtLeast,  // binary
    Add, Subtract, Multiply, Divide,
    If, Num, Exists, Str, Min, Max, Abs, Floor, Ceil, Round, Sin, Cos, Tan, Sqrt,  // functions
  };

  // A chain of one level's operators ("a + b - c") is one node whose operands carry the
  // operators, so that a long sum nests no deeper than a short one.
  struct Node {
    Kind kind = Kind::Number;
    Op op = Op::None;
    Op join = Op::None;    // an operand of a chain but its first: the operator before it
    std::uint32_t size = 1;   // this node and all its operands' nodes: the next operand is `size` on
    std::uint32_t count = 0;  // Unary, Chain, Call: how many operands
    // Text: in `texts`; Name: in ParsedRelation::reads; a Call of exists on a constant text that
    // is a name: in ParsedRelation::exists_names, else kNoName.
    std::uint32_t index = 0;
    double number = 0.0;
  };
  static constexpr std::uint32_t kNoName = ~std::uint32_t{0};

  std::vector<Node> nodes;  // nodes[0] is the whole expression
  std::vector<std::string> texts;

  // The first operand of the node at `at`, and the operand after the one at `operand`.
  static std::size_t First(std::size_t at) { return at + 1; }
  std::size_t Next(std::size_t operand) const { return operand + nodes[operand].size; }
};

}  // namespace host
