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

// The shape of a datum curve, as the host's curve kind reports it.
typedef enum {
  PRO_ENT_LINE = 2,
  PRO_ENT_ARC = 3,
  PRO_ENT_SPLINE = 7,
} ProEnttype;

// The curve of that id in the model: PRO_TK_E_NOT_FOUND when the model has no curve of that
// id. A curve whose model file gives no kind is a line.
ProError ProCurveInit(ProSolid owner, int curve_id, ProCurve* curve);
ProError ProCurveTypeGet(ProCurve curve, ProEnttype* type);

// The datum point of that id in the model (PRO_TK_E_NOT_FOUND when there is none), and its
// coordinates in the model's own frame.
ProError ProPointInit(ProSolid owner, int point_id, ProPoint* point);
ProError ProPointCoordGet(ProPoint point, ProVector coordinates);

// The diameter of the selected item: a cylindrical or conical surface, or an axis or curve
// that carries a size. PRO_TK_BAD_CONTEXT for an item that is not round.
ProError ProGeomitemDiameterEval(ProSelection selection, double* diameter);

// The distance between two selected items, in model units, measured in the frame of the
// top assembly of their component paths (an item selected without a path stands in its
// owner's frame; both must come from the same top, else PRO_TK_BAD_CONTEXT). Always 0 or
// above. Measured are points (datum points, coordinate-system origins, edge ends), planes
// (datum planes and planar faces) and axes:
//   point-point, point-plane, point-axis   the shortest distance;
//   plane-plane                            the separation of parallel planes, 0 when they meet;
//   axis-plane                             the distance of an axis parallel to the plane, else 0;
//   axis-axis                              the distance of parallel axes, else of the two lines.
// PRO_TK_BAD_INPUTS for a selection that is not live or names no item, or no result;
// PRO_TK_BAD_CONTEXT for another kind of item (a quilt, a curve, an edge, a round surface).
ProError ProGeomitemDistanceEval(ProSelection first, ProSelection second, double* distance);

// The feature that owns a geometry item (an edge's vertex counts as its edge).
ProError ProGeomitemFeatureGet(ProGeomitem* item, ProFeature* feature);
