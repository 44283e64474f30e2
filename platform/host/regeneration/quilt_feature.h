// A feature that the host builds from a quilt: a cut that removes the part's material on the
// quilt's side (or a protrusion that adds it). The toolkit builds it from an element tree
// (platform/toolkit/element_tree.h). The part keeps a reference to the quilt, with the
// component path it was selected in, so that the quilt may lie in another model of the
// same assembly.
#pragma once

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

struct QuiltFeatureRequest {
  int feature_type = feature_type::kCut;  // kCut or kProtrusion
  ModelPath part;          // from the assembly the references are seen from down to the part;
                           // the part alone (no ids) when there is no assembly
  ItemLocation quilt;      // the quilt; in a path from the same top, unless it is the part's own
  std::string name;        // the feature's name (may be empty)
};

// Creates the feature at the end of the part's features. kOk and the new feature, or, with
// nothing changed (journalled with the reason):
//   kBadInputs    a feature type other than a cut or a protrusion
//   kBadContext   the path does not lead to a part, or the quilt lies in another model but
//                 was not selected through the same top assembly
//   kInvalidItem  the quilt is gone, or belongs to a feature that is not active
//   kInvalidType  the item is not a quilt
int CreateQuiltFeature(const QuiltFeatureRequest& request, const Feature** created);

// At a regeneration, once every component stands, for the parts of `assembly` that carry cuts
// made from quilts of other models (each part found once below the top the quilt was selected
// in): each cut takes away the space its quilt closes off where the quilt stands now, and a part
// beside such a part in `assembly` that is in the way of the quilt's model (InTheWayOfQuiltsOf)
// gets the same cut, named as it, as it would have had it stood there when the quilt cut. The
// journal says which parts were cut so.
void RegenerateQuiltCuts(Model* assembly);

// Whether the part at `part` (a path from the same top as `tool`) is to take the cuts of the
// quilts of the model at `tool` now, as it would have had it stood there when they were made:
// its component was placed in this session after that model's (a plate a rebuild of the mold
// base added, or added again once the project was reopened), no quilt of that model cuts it yet (a feature made from
// one, or a group of its own that cuts with one), and the model (a part, or the parts below that
// assembly) shares steel with it. A part that stood there before the model came is left as it
// is, whatever the model does in it (a lifter that a rebuild leaves standing in the bottom clamp
// plate is the mold check's to name).
bool InTheWayOfQuiltsOf(const ModelPath& tool, const ModelPath& part);

}  // namespace host
