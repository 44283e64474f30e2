// A feature that the host builds from a quilt: a cut that removes the part's material on the
// quilt's side (or a protrusion that adds it). The toolkit builds it from an element tree
// (platform/toolkit/element_tree.h). The part keeps a reference to the quilt, with the
// component path it was selected in, so that the quilt may lie in another model of the
// same assembly.
#pragma once

#include "host/assembly.h"
#include "host/model.h"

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
int CreateQuiltFeature(const QuiltFeatureRequest& request, Feature** created);

}  // namespace host
