// UDF placement: a group of features created in a target model from a UDF template, with
// the references, variable dimension values, assembly context and intersected parts that
// the caller hands over. The host checks everything against the template first and changes
// nothing when it refuses; the template layout and the refusals are in UDF_FORMAT.md.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

struct UdfRequestReference {
  std::string prompt;
  ItemLocation item;
  bool external = false;  // the item may lie in another model than the target
};

struct UdfRequestValue {
  std::string symbol;
  double value = 0.0;
};

struct UdfRequestIntersection {
  ModelPath path;         // from the target (or a model above it) down to a part
  int visibility = 0;     // the assembly level down to which the group shows
};

struct UdfRequest {
  std::string template_path;  // system path of the template, with or without its extension
  std::vector<UdfRequestReference> references;
  std::vector<UdfRequestValue> values;
  std::vector<UdfRequestIntersection> intersections;
  bool has_context = false;   // an assembly reference: the path from a top assembly to the target
  ModelPath context;
};

// The template file a template path names: the path with the template extension added
// when it has none.
std::string UdfTemplateFile(const std::string& template_path);

// Places the group. kOk and the new group's id, or the refusal (journalled with its reason):
//   kBadInputs     no target solid, no template path, or a value the template cannot take
//   kNotFound      no template file, or a component model of the template is not in session
//   kInvalidFile   the template file is malformed
//   kInvalidName   a prompt or a symbol that the template does not have
//   kAmbiguous     a prompt or a symbol handed over twice
//   kNotValid      a reference of the template left without a selection
//   kInvalidItem   a selection whose item is gone
//   kInvalidType   a selection of an item kind the reference does not take
//   kBadContext    an internal reference outside the target, a context path that does not
//                  lead to the target, an intersection that does not lead through the
//                  target to a part, or components asked of a part
int PlaceUdf(Model* target, const UdfRequest& request, int* group_id);

// The number of the next dimension symbol a placement gives: the highest number after "d" in
// the symbols of the model's dimensions, plus one (0 with none).
long long NextSymbolNumber(const Model& model);

// The ids of a group's features in the order the model lists them; kNotFound when the
// model has no such group or it was dissolved.
int GroupFeatureIds(const Model* model, int group_id, std::vector<int>* ids);

// Dissolves a group: its features stay as plain features. kNotFound when there is no such
// group (or it was dissolved already).
int UngroupUdf(Model* model, int group_id);

// The group a feature belongs to; kNotFound when it belongs to none.
int GroupOfFeature(const Model* model, int feature_id, int* group_id);

// Regeneration. A component a group brought stands by the group's references: each
// regeneration of the assembly places it again where they stand now (in the assembly's order),
// and a length of its model that follows two of them keeps its difference to their distance
// (`stretched` lists the model lengths one regeneration has changed, so that a model several
// components share changes once). kOk; or, with why, the toolkit's code when a reference is gone
// (kInvalidItem), cannot be related to the assembly (kBadContext), or the model lacks what it
// stands on or the length (kNotFound): the component then stays where it stands, its model as it is.
int PlaceGroupComponentAgain(Model* assembly, const Feature* component,
                             std::vector<std::pair<const Model*, std::string>>* stretched, std::string* why);
// The quilts of the assembly that close off a component's outline (a sleeve's cutting quilt)
// close it off where the component stands now; a regeneration calls it once its components stand.
void CloseOutlinesAgain(Model* assembly);
// A group's own geometry placed again from its recorded references where they stand now, by
// its template's rules: its items (a hole's axis and wall) and the cuts it made, in the part it
// was placed in or in the parts it intersects (its own spaces, or the quilts handed over, which
// may have moved with their components). A regeneration calls it once every component stands.
// A group whose template cannot be read, or one of whose references is gone (a pin taken away),
// stays as it was last made: kOk.
int RegenerateGroup(Model* target, const UdfGroup* group);
// A cut a group made that no longer is what the group's references make now: a regeneration
// of an assembly that holds the group's model and its references would cut it again (the
// quilt it was cut with changed since: a slider redefined without a rail, a pin grown).
struct CutBehind {
  Model* part = nullptr;  // the part the cut stands in
  int feature_id = 0;     // the cut
  std::string group;      // the group's name ("CUT_QUILT")
  std::string tool;       // what it was cut by: its first reference, "CUT_QUILT of SLD_SLIDER_01.ASM"
};
// The cuts of the group that its placement again would change, as RegenerateGroup would place
// it, changing nothing: none for a group that stands as its references place it, or one that
// a regeneration leaves as it is (its template unread, a reference gone). kOk, or kBadInputs.
int GroupCutsBehind(Model* target, const UdfGroup* group, std::vector<CutBehind>* behind);
// Those of every group of the model and of the models below it (each model once, its active
// components'), in the tree's order.
std::vector<CutBehind> CutsBehindBelow(Model* top);
// Before the groups of a regeneration are placed again: a group of the model that intersects a
// part no longer carrying the cuts the group made in it (a plate a rebuild took away and added
// again, read afresh from its template once the project was reopened, whose features may take
// the ids the cuts had) forgets those cuts, so that no other feature is taken for them: the
// group's regeneration cuts the part again where it is in its way. Journalled.
void ForgetCutsOfPartsAddedAgain(Model* model);

}  // namespace host
