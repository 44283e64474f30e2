// The datums a designer makes in a model, as in the host's own datum tools: a point, free in
// space or on a surface of the model; an axis normal to a plane of the model through a point
// on it; a coordinate system on a point of the model, or on the edge where two of its planes
// meet, its axes along directions of the model. Each is a feature of its own. A point on a
// surface and a coordinate system are kept by reference to the items they were made on: every
// regeneration finds them again where those items stand then (PlaceDesignerDatums), so that a
// point on a plate's side face follows the face when a rebuild widens the plate, and what is
// placed on them follows too. The command-line host's `datum-point`, `datum-axis`,
// `datum-csys` and `move` steps make and move them, so that a script can pick a point, an axis
// or a coordinate system no template provides.
#pragma once

#include <array>
#include <string>

#include "host/model/model.h"

namespace host {

struct DatumPointRequest {
  std::string name;     // the point's (and its feature's) name: letters, digits, "_" and "-"
  Vec3 at{0, 0, 0};     // where it goes, in the model's own frame
  std::string surface;  // a surface of the model to put it on (empty: free in space)
};

// Appends the feature to the model; kOk and the feature, or, with nothing changed (the
// journal notes why, and *why says it when given):
//   kBadInputs    not a part or an assembly, a name the host does not take, or a point that
//                 DatumPointFits refuses (not finite, or beyond the solids' reach)
//   kFound        the model has a datum point of that name already
//   kNotFound     the model has no surface of that name
//   kInvalidType  the surface is neither a plane nor a cylinder
// On a plane the point goes to the foot of the perpendicular from `at`, on a cylinder to
// the nearest point of its side; the feature is built on the surface's feature, so that
// deleting that one takes the point with it, and the point is kept on the surface.
int CreateDatumPoint(Model* model, const DatumPointRequest& request, const Feature** created,
                     std::string* why = nullptr);

// The axis normal to the plane `request.surface` (which it needs) through the foot of the
// perpendicular from `request.at` on it, pointing as the plane's normal; refused as a point
// is, and kInvalidType for a surface that is not a plane. Its feature is a datum axis.
int CreateDatumAxis(Model* model, const DatumPointRequest& request, const Feature** created,
                    std::string* why = nullptr);

// Moves the datum point `request.name` that the designer made (a datum point feature of its
// own) to `request.at`, or onto `request.surface` as CreateDatumPoint puts it there (and keeps
// it there), so that the groups placed on it follow at the next regeneration. kOk, or, with
// nothing changed (the journal notes why), the refusals of CreateDatumPoint where it refuses
// the same (kBadInputs for a place it does not take, kNotFound for a surface the model lacks,
// kInvalidType), kNotFound for a point the model lacks, and kBadInputs for a point of another
// feature (a template's, a group's).
int MoveDatumPoint(Model* model, const DatumPointRequest& request, std::string* why = nullptr);

// One axis of a coordinate system the designer makes: which (`axis`, 'x', 'y' or 'z') and
// where it points (`toward`): "+x" ... "-z" along the model's own axes, or the name of a plane
// (its normal) or an axis (its direction) of the model, "-NAME" turned round.
struct CsysAxisRequest {
  char axis = 'x';
  std::string toward;
};

struct DatumCsysRequest {
  std::string name;
  // Its origin: the datum point `point` of the model, or (when `point` is empty) the edge where
  // the planes `planes[0]` and `planes[1]` meet, at the point of that line nearest to the planes'
  // own points (the middle of the edge where two faces of a solid's outline meet).
  std::string point;
  std::array<std::string, 2> planes;
  // Its first axis along the first direction, its second along the second made square to the
  // first; the third completes a right-handed system.
  std::array<CsysAxisRequest, 2> axes;
};

// Appends the coordinate system's feature, built on the features of the items it was made on
// and kept on them; kOk and the feature, or, with nothing changed (the journal notes why):
//   kBadInputs    not a part or an assembly, a name the host does not take, the same axis
//                 twice, a direction word it does not know, directions along one line, planes
//                 that do not meet, or an origin DatumPointFits refuses
//   kFound        the model has a coordinate system of that name already
//   kNotFound     no point, plane or axis of that name in the model
//   kInvalidType  a surface named for an edge or a direction that is no plane
int CreateDatumCsys(Model* model, const DatumCsysRequest& request, const Feature** created,
                    std::string* why = nullptr);

// A regeneration's last step of a model's own geometry (RegenerateGeometry): each datum the
// designer made on other items of the model is found again where they stand now, points on
// their surfaces first (the foot of the perpendicular from where the point stood, on a
// cylinder the nearest point of its side), then the coordinate systems. A datum whose items
// no longer give it a place (planes turned parallel) stays where it stands.
void PlaceDesignerDatums(Model* model, const Model::ItemWriter& write);

}  // namespace host
