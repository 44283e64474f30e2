// Feature dependencies inside one model, and deleting features with them.
//
// A feature depends on the features listed as its parents (Feature::parents), and through
// them on their parents in turn. Deleting features either takes their dependants along
// ("clip") or is refused while a dependant would be left without its parent.
#pragma once

#include <vector>

#include "host/model/model.h"

namespace host {

// The features that depend on any of `ids`, directly or through others, that are not among
// `ids` themselves, in the model's order.
std::vector<int> Dependants(const Model& model, const std::vector<int>& ids);

enum class DeleteMode {
  Plain,  // only the features asked for; refused while a dependant would remain
  Clip,   // the features asked for and everything that depends on them
};

// Deletes the features. kOk with the ids actually deleted (in the model's order); or, with
// nothing changed: kBadInputs when no id is given or an id is not a feature of the model,
// kBadContext when the plain mode meets dependants (they are journalled). The deletion is
// journalled.
int DeleteFeatures(Model* model, const std::vector<int>& ids, DeleteMode mode, std::vector<int>* deleted = nullptr);

}  // namespace host
