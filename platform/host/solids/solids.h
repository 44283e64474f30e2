// The solids of the simulated host's parts (MODEL_FORMAT.md, "Solids"): each part's solid is
// made from its features' solid descriptions in regeneration order, every value worked out
// from the model's dimensions and parameters when it is built, on the solid modeller of
// platform/solid. A part whose features describe no solid is the block of its outline. A
// solid is built when something first asks for it and kept while what it is made of stays
// the same, so that commands that never ask for geometry cost nothing more.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/json_checks.h"
#include "host/model/model.h"
#include "host/solids/part_solid.h"
#include "solid/part.h"
#include "solid/shape.h"

namespace host {

// A section of round bodies on one axis (RoundBodiesOf, host/solids/solid_search.h): from `start`
// to `end` along it, of one radius.
struct RoundSection {
  double start, end, radius;
};

// The part's solid. A failed feature is marked failed (and active again once it builds), and
// journalled with why, once per change; the rest of the part is built.
const PartSolid& SolidOfPart(Model* part);

// The solid description of a part's feature as the model file's reader read it (its text is
// the feature's `solid`): working the part's solid out takes it instead of reading the text
// again (a reopened mold's plates hold hundreds of cuts).
void KeepReadDescription(Model* part, const Feature& feature, nlohmann::json description);
// A copy of a model shares the descriptions read of the model it was copied from (a template
// read once and copied for every project): they are parsed once, whatever the copies.
void ShareReadDescriptions(const Model& from, Model* to);

// Builds the solids of the parts that are not current, side by side on the machine's cores,
// as SolidOfPart would one by one (a clash check or a mass report of a whole mold asks them all).
void BuildSolids(const std::vector<Model*>& parts);

// Builds, side by side, what SolidNear (solid_search.h) reads of each part that is not current.
void BuildSolidsForSearch(const std::vector<Model*>& parts);
// While one lives on a thread, no model changes there: the searches of solid_search.h work out
// what each part is made of once (a search of many pairs reads the same parts again and again).
class SolidSearchScope {
 public:
  SolidSearchScope();
  ~SolidSearchScope();
  SolidSearchScope(const SolidSearchScope&) = delete;
  SolidSearchScope& operator=(const SolidSearchScope&) = delete;
};

// A placement of the host as a frame of the modeller.
solid::Frame FrameOf(const Transform& placement);

// Checks a feature's "solid" object as the model file holds it: its kind and the keys and
// values the kind takes (numbers, or texts the relation language works out). False with the
// place and the reason.
bool CheckSolidDescription(JsonReader& reader, const nlohmann::json& description, const JsonPlace& where);

}  // namespace host
