// What a designer does to a model in the host's own tree, beside the add-in's commands: deletes
// a feature, a group or a component, suppresses it and resumes it, as any CAD host lets him
// (host/regeneration/datum_point.h moves a datum point he placed).
//
// An edit takes along what depends on what it names, as a parametric host does: the features
// of the model built on it (their parents), and across the session the groups placed on its
// items (a UDF group's references) with their features, the features made from its items (a
// cut made from a quilt), the components constrained to its items, all of these also where the
// reference was seen through a component that goes (a slider's seat and screw holes in the
// plates, cut from the quilt of the slider's assembly); where a group goes whole, the cuts it
// made in the parts it intersected (a waterline's channel, a pin's hole); and where every
// component a group brought goes (a screw and its spring washer), the groups that only cut
// placed on the very items that group was or at a point it was placed at (an insert screw's
// counterbore in the plate, its tapped hole in the insert): the holes go with the part that
// made them, and a part that goes leaves the bill of materials. Every reference is followed by
// the item it was made on (its id), not by its name, which two groups of one UDF in one part
// share. What the project's record lives on (a feature that carries
// parameters) is never taken: such an edit is refused whole.
#pragma once

#include <string>
#include <vector>

#include "host/model/model.h"

namespace host {

// The features of `model` that `item` names: "#ID" a feature by its id; else a group placed in
// the model by its name (its features), a feature by its name, or a component by its model's
// name (with or without extension); a name several features carry is refused with their ids.
// False with why when nothing or several things answer to it.
bool FeaturesNamed(Model* model, const std::string& item, std::vector<int>* ids, std::string* why);

// What an edit touched: for each model, the features, as "ID (NAME)".
struct EditReport {
  struct Touched {
    Model* model = nullptr;
    std::vector<std::string> features;
  };
  std::vector<Touched> models;
  std::string refused;  // why the edit was refused, when it was
};

// Deletes the features with everything that depends on them (above); the groups they leave
// without features go from the records. kOk; or, with nothing changed, kBadInputs, or
// kBadContext when the edit would take a feature that carries parameters (the project's record
// lives on them: PARTPREFIX on the top assembly's coordinate system), report->refused saying so.
int DeleteWithDependants(Model* model, const std::vector<int>& ids, EditReport* report);

// Suppresses the features with everything that depends on them, or resumes the suppressed
// features among them and what depends on them: each regains its solid, its holes and its row
// in the bill of materials. kOk, or kBadInputs or kBadContext (as a deletion) with nothing
// changed; suppressing what is
// suppressed already (or resuming what is active) changes nothing and reports nothing.
int SetSuppressed(Model* model, const std::vector<int>& ids, bool suppress, EditReport* report);

}  // namespace host
