// Inside the host: the parsed right-hand side of a relation (host/relations.h), as the parser
// (relation_parser.cpp) makes it and the evaluator (relation_evaluator.cpp) works it out.
#pragma once

#include <string>
#include <vector>

namespace host {

struct RelationExpression {
  enum class Kind {
    Number,  // `number`
    Text,    // `text`
    Name,    // the name ParsedRelation::reads holds at `name`
    Unary,   // `op` on operands[0]
    Chain,   // operands joined left to right by `ops`, operators of one level
    Call,    // the function `op` of the operands
  };
  // An operator or function, told by its text once when the relation is parsed.
  enum class Op {
    None,
    Not, Negate, Keep,                                         // unary: ! - +
    Or, And, Equal, NotEqual, Less, Greater, AtMost, AtLeast,  // binary
    Add, Subtract, Multiply, Divide,
    If, Num, Exists, Str, Min, Max, Abs, Floor, Ceil, Round, Sin, Cos, Tan, Sqrt,  // functions
  };

  Kind kind = Kind::Number;
  Op op = Op::None;
  double number = 0.0;
  std::string text;
  size_t name = 0;
  // A chain of one level's operators ("a + b - c") is one node, its operators in `ops`
  // (ops[k] joins operands[k] and operands[k + 1]), so that a long sum nests no deeper than a
  // short one.
  std::vector<Op> ops;
  std::vector<RelationExpression> operands;
};

}  // namespace host
