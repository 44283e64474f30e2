// The cut with a quilt: every part of the current assembly that interferes with the model
// owning the quilt is cut by the quilt, each cut a feature of that part built from an
// element tree. The search for the interfering components is a feature visit that the
// ejector-pin placement uses as well, with a record of its own.
#pragma once

#include "common/menu_command.h"

// Cut with quilt: the designer picks the quilt in the current assembly.
TARNIS_COMMAND(RunCutWithQuilt);
// The same cut for a quilt the caller holds (the user-library placement); no pick.
ProError CutWithQuilt(ProSelection quilt);

// What the visit carries, filled by its caller in this order.
struct InterferenceVisitData {
  // The assembly being visited, as a path from the top assembly: the caller starts it as
  // the top's own path (no ids); the visit appends a component's id while it is inside it.
  ProAsmcomppath path;
  ProSelection quilt;   // the quilt (a copy the caller owns)
  ProMdl quiltOwner;    // the model owning the quilt: its components are neither tested nor entered
  // A toolkit array of selections, one per interfering component, each a selection of the
  // component's model in the full path from the top; the caller frees them
  // (FreeSelectionArray).
  ProSelection* found;
};

// Visit action for ProSolidFeatVisit: tests every active component against the quilt's
// owner and descends into it; always PRO_TK_NO_ERROR.
ProError CollectInterferingComponents(ProFeature* feature, ProError status, ProAppData data);

// The host's legacy selection layout, filled from a selection: the item's owner (word 0),
// the top model (word 1), the path's ids ended by -1 (words 2 ...), their number (35), the
// kind's legacy code (36), the item's id (37; the component's feature id for a feature) and
// the geometry handle (38; a datum point's id in 30). The words the kind does not use are 0.
// Always 1.
typedef ProLegacySelection LegacySelection;
int FillLegacySelection(ProSelection selection, LegacySelection* record);

// Creates the cut the quilt makes in the part the selection names (a selection of the part
// in its path from the top assembly): the host's status of the creation.
ProError CreateQuiltCutFeature(ProSelection part, ProSelection quilt, int feature_type, ProFeature* feature);
