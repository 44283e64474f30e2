// The relation language's parse (MODEL_FORMAT.md, "Relations"): a line of a model's relations
// read into what it sets and what it reads (relation_parser.cpp), and the blocks its IF, ELSE
// and ENDIF lines make. The relations (host/relations/relations.h) work out what it reads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace host {

// A name a relation reads or sets: a dimension's symbol or a parameter's name, in the model
// the relation belongs to or in the model at the end of a component path below it
// ("d7:41:50": d7 of the model of component 50 of the model of component 41). A step of the
// path may name a parameter instead, which holds the component's id ("d7:TOP_PLT_ID"): the
// parameter is read in the model the path has reached (the relation's own for the first step).
struct RelationName {
  std::string name;
  std::vector<int> path;
  // Empty while every step is an id; otherwise one a step, the parameter's name or empty for
  // an id.
  std::vector<std::string> path_parameters;
  std::string Text() const;  // as written
};

struct RelationExpression;  // the parsed right-hand side

// A line of a model's relations: a relation, or a line of a block that applies the relations
// inside it only while its condition holds ("IF condition", "ELSE", "ENDIF").
enum class RelationLine { Relation, If, Else, EndIf };

struct ParsedRelation {
  RelationLine line = RelationLine::Relation;
  RelationName target;                                  // a relation's: what it sets
  // A default relation ("DEFAULT TARGET = EXPRESSION"): it gives the target's value until a
  // command or the designer writes another (Parameter::written), and yields to that value.
  bool yields = false;
  std::shared_ptr<const RelationExpression> expression;  // a relation's value, an IF's condition
  std::vector<RelationName> reads;  // every name the expression reads, each once, in the order first read
  // The names of exists("...") calls on a constant text whose component path reads a
  // parameter: the relation is worked out after what sets such a parameter.
  std::vector<RelationName> exists_paths;
  // The names of exists("...") calls on a constant text, read once with the relation (the
  // call's node holds the place of its name here).
  std::vector<RelationName> exists_names;
};

// Parses one line; false with the reason ("position 12: ...") when it does not parse.
bool ParseRelation(const std::string& text, ParsedRelation* out, std::string* error);

// Whether the IF, ELSE and ENDIF lines of one model's relations pair up; false with the index
// of the first line that does not (the list's size for an IF left open) and the reason.
bool CheckRelationBlocks(const std::vector<std::string>& relations, size_t* at, std::string* why);

// The same, a line at a time, for a reader that has the lines parsed already.
class RelationBlocks {
 public:
  // False with the reason when the line does not pair with those before it.
  bool Add(RelationLine line, std::string* why);
  // False with the reason when an IF is left open.
  bool Close(std::string* why) const;

 private:
  std::vector<bool> open_;  // each open IF: whether its ELSE came
};

}  // namespace host
