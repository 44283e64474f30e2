// The solids of the simulated host's parts (MODEL_FORMAT.md, "Solids"): each part's solid is
// made from its features' solid descriptions in regeneration order, every value worked out
// from the model's dimensions and parameters when it is built, on the solid modeller of
// platform/solid. A part whose features describe no solid is the block of its outline. A
// solid is built when something first asks for it and kept while what it is made of stays
// the same, so that commands that never ask for geometry cost nothing more.
#pragma once

#include <string>
#include <vector>

#include "host/assembly.h"
#include "host/json_reader.h"
#include "host/model.h"
#include "solid/shape.h"

namespace host {

struct PartSolid {
  solid::Shape shape;                 // null when the part has no solid
  std::vector<std::string> failures;  // "feature 20 (GP_HOLES): why", in order
};

// The part's solid. A failed feature is marked failed (and active again once it builds), and
// journalled with why, once per change; the rest of the part is built.
const PartSolid& SolidOfPart(Model* part);

// The solid of the part at the end of a component path, placed in the frame of the path's
// top. False when the path does not lead to a part or the part has no solid.
bool PlacedSolidOf(const ModelPath& path, solid::Placed* placed);

// A placement of the host as a frame of the modeller.
solid::Frame FrameOf(const Transform& placement);

// Checks a feature's "solid" object as the model file holds it: its kind and the keys and
// values the kind takes (numbers, or texts the relation language works out). False with the
// place and the reason.
bool CheckSolidDescription(JsonReader& reader, const nlohmann::json& description, const std::string& where);

}  // namespace host
