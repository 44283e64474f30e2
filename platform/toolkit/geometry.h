// Toolkit functions on geometry items: surfaces and their kind, diameters, and the feature
// that owns an item.
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

// The kinds of surface the host reports. A surface whose model file gives no kind is a
// plane.
typedef enum {
  PRO_SRF_PLANE = 34,
  PRO_SRF_CYL = 36,
  PRO_SRF_CONE = 37,
  PRO_SRF_OTHER = 99,
} ProSrftype;

// The surface of that id in the model: PRO_TK_E_NOT_FOUND when the model has no surface of
// that id.
ProError ProSurfaceInit(ProMdl owner, int surface_id, ProSurface* surface);
ProError ProSurfaceTypeGet(ProSurface surface, ProSrftype* type);

// The diameter of the selected item: a cylindrical or conical surface, or an axis or curve
// that carries a size. PRO_TK_BAD_CONTEXT for an item that is not round.
ProError ProGeomitemDiameterEval(ProSelection selection, double* diameter);

// The feature that owns a geometry item (an edge's vertex counts as its edge).
ProError ProGeomitemFeatureGet(ProGeomitem* item, ProFeature* feature);
