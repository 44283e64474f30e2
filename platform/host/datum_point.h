// A datum point or axis the designer makes in a model, as in the host's own datum tools: a
// feature of its own holding one point, free in space or on a surface of the model, or one
// axis normal to a plane of the model through a point on it. The command-line host's
// `datum-point` and `datum-axis` steps make them, so that a script can pick a point or an
// axis no template provides.
#pragma once

#include <string>

#include "host/model.h"

namespace host {

struct DatumPointRequest {
  std::string name;     // the point's (and its feature's) name: letters, digits, "_" and "-"
  Vec3 at{0, 0, 0};     // where it goes, in the model's own frame
  std::string surface;  // a surface of the model to put it on (empty: free in space)
};

// Appends the feature to the model; kOk and the feature, or, with nothing changed (the
// journal notes why, and *why says it when given):
//   kBadInputs    not a part or an assembly, a name the host does not take, or a point not
//                 within the solids' reach (solid::kMaxLength, 100,000 mm) of the model's origin
//                 on each axis
//   kFound        the model has a datum point of that name already
//   kNotFound     the model has no surface of that name
//   kInvalidType  the surface is neither a plane nor a cylinder
// On a plane the point goes to the foot of the perpendicular from `at`, on a cylinder to
// the nearest point of its side; the feature is built on the surface's feature, so that
// deleting that one takes the point with it.
int CreateDatumPoint(Model* model, const DatumPointRequest& request, const Feature** created,
                     std::string* why = nullptr);

// The axis normal to the plane `request.surface` (which it needs) through the foot of the
// perpendicular from `request.at` on it, pointing as the plane's normal; refused as a point
// is, and kInvalidType for a surface that is not a plane. Its feature is a datum axis.
int CreateDatumAxis(Model* model, const DatumPointRequest& request, const Feature** created,
                    std::string* why = nullptr);

// Moves the datum point `request.name` that the designer made (a datum point feature of its
// own) to `request.at`, or onto `request.surface` as CreateDatumPoint puts it there, so that
// the groups placed on it follow at the next regeneration. kOk, or, with nothing changed (the
// journal notes why): kNotFound for a point or surface the model lacks, kBadInputs for a point
// of another feature (a template's, a group's), kInvalidType as CreateDatumPoint.
int MoveDatumPoint(Model* model, const DatumPointRequest& request, std::string* why = nullptr);

}  // namespace host
