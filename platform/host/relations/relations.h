// Relations of the simulated host, as a parametric CAD host keeps them: "TARGET = EXPRESSION"
// lines that belong to a model and set a dimension or parameter of that model or of one of
// its components at any depth, from the values of others. MODEL_FORMAT.md ("Relations")
// describes the language.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/model/model.h"
#include "host/relations/relation_parser.h"

namespace host {

// One line parsed, shared by the models whose relations hold the same text (a catalogue part's
// relations, in every copy of it a mold places and reads back, and in its template): the parse
// depends on the text alone. Null, with the reason, when it does not parse.
std::shared_ptr<const ParsedRelation> SharedParse(const std::string& text, std::string* error);

// A model's relations, parsed: one line each, in the order of the texts they were parsed from.
struct ParsedRelations {
  std::vector<std::string> texts;
  std::vector<std::shared_ptr<const ParsedRelation>> lines;
};

// The relations of a model, parsed: kept with the model (Model::parsed_relations) while its
// relations read as they did, and shared with its copies, so that a template's relations are
// parsed when its file is read and not again however often they are worked out; a line whose
// text changed is parsed again, the others kept. Null, with the line's index and the reason,
// when one does not parse.
std::shared_ptr<const ParsedRelations> ParsedRelationsOf(Model* model, size_t* at, std::string* why);

// Forgets which relations the journal was told were left out: a new session tells again.
void ForgetLeftOutRelations();

// Why a regeneration's relations were refused: the model the relation belongs to, the
// relation as written and the reason.
struct RelationFailure {
  std::string model;
  std::string relation;
  std::string reason;
  std::string Text() const;
};

// Evaluates the relations of `root` and of every model below it (each model once), in
// dependency order: a relation that reads a value another relation sets comes after it,
// wherever the two belong. Every result is worked out before any is written, so a failure
// (a cycle, an unknown name, a value of the wrong kind, a division by zero, two relations
// setting one value) changes nothing. On success the values are written into the models
// they set, each changed model marked modified, and every target marked relation-driven.
// The names the relations read and set, and their order (the plan), are found once and kept
// by the session for the next evaluation of the same root, while its tree stands as it was
// (the same models and relations, no model written since but by the regenerations of the
// root). The debug builds make the plan again each time they take a kept one, and stop on a
// difference: a writer that forgot its model's revision.
bool EvaluateRelations(Model* root, RelationFailure* failure);

// Tells that a regeneration of `root`, its relations evaluated, has ended: what it wrote since
// (the values of its relations, placements, the geometry it moved) leaves the names the
// relations found where they are, so the next evaluation takes them as they were; unless
// `components_changed`: a component that came or went with its condition changed the tree the
// relations were found in, and the next evaluation finds them again.
void RelationsRegenerated(Model* root, bool components_changed);

// How many times the process has found the names of a tree's relations and ordered them (made a
// plan to keep): a measure of what the evaluations above cost.
unsigned long long RelationPlansMade();

// Works out an expression of the relation language in a model (its names found there or below
// it) as a number: a number as it is, true and false as 1 and 0, a text that holds a number as
// that number. False with the reason when it does not parse, names what is not there or has no
// number.
bool EvaluateExpression(Model* model, const std::string& text, double* number, std::string* why);

// The same for many expressions of one model one after the other, the names of the models
// they read found once: for as long as no dimension, parameter or feature comes or goes.
class ExpressionContext {
 public:
  explicit ExpressionContext(Model* model);
  ~ExpressionContext();
  ExpressionContext(const ExpressionContext&) = delete;
  ExpressionContext& operator=(const ExpressionContext&) = delete;
  bool Evaluate(const std::string& text, double* number, std::string* why);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Marks the dimensions the relations of `root` and the models below it set, so that a direct
// write is refused before the first regeneration, and the dimensions and parameters their
// default relations give, so that a command's or the designer's write marks them written; names
// that cannot be found are left for the regeneration to report.
void MarkRelationTargets(Model* root);

}  // namespace host
