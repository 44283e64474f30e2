// Toolkit functions on geometry items: surfaces and their kind, diameters, and the feature
// that owns an item.
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

// The kinds of surface the host reports. A surface whose model file gives no kind is a
// plane.
typedef enum : int {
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
typedef enum : int {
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

// The outline of a solid: the box around it, seen under a transform (rows 0 to 2 the images
// of the x, y and z directions, row 3 the translation, as positions are laid out): the box
// around the eight corners of the solid's outline (a part's box; an assembly's own box
// with those of its active components, placed) each carried through the transform, a
// corner as outline[0] and the opposite one as outline[1] (outline[1] - outline[0] are the
// extents along x, y and z, never negative). The host leaves nothing out of its outlines,
// so the kinds to exclude are only checked. PRO_TK_BAD_INPUTS for a handle that is not a
// part or an assembly, a missing transform or outline, a transform that is not finite, or
// an exclusion kind the host does not know; PRO_TK_GENERAL_ERROR when the solid has no
// outline (no geometry). The kinds are ints underneath, so that any value a caller hands
// over can be looked at.
typedef enum : int {
  PRO_OUTL_EXC_DATUM_PLANE = 1,
  PRO_OUTL_EXC_DATUM_POINT = 2,
  PRO_OUTL_EXC_DATUM_CSYS = 3,
  PRO_OUTL_EXC_DATUM_AXES = 4,
  PRO_OUTL_EXC_FACETS = 5,
  PRO_OUTL_EXC_ALL_CRVS = 6,
  PRO_OUTL_EXC_NOT_DISPLAYED = 7,
} ProSolidOutlExclTypes;
ProError ProSolidOutlineCompute(ProSolid solid, ProMatrix transform, ProSolidOutlExclTypes excludes[],
                                int num_excludes, ProPoint3d outline[2]);

// The mass properties of a solid in a coordinate system of its own (null or an empty name: its
// default one). The density is its material's as the model file gives it (1.0 without
// one); the mass is the file's, or else the density times the volume of the solid's outline
// (millimetres and the density's units). PRO_TK_BAD_INPUTS for a handle that is not a part
// or an assembly or a missing result; PRO_TK_E_NOT_FOUND for a coordinate system the solid
// does not have; PRO_TK_GENERAL_ERROR when the host cannot work them out (a solid without
// an outline whose file gives no mass).
typedef struct {
  double volume;
  double surface_area;
  double density;
  double mass;
  ProVector center_of_gravity;
} ProMassProperty;
ProError ProSolidMassPropertyGet(ProSolid solid, const wchar_t* csys_name, ProMassProperty* properties);

// The geometry of an item as the host describes it, in the frame of the model that owns it.
// Only coordinate systems are described here: their three unit axes and their origin.
typedef struct {
  ProVector x_vector;
  ProVector y_vector;
  ProVector z_vector;
  ProVector origin;
} ProCsysdata;
typedef struct {
  ProType obj_type;
  union {
    ProCsysdata* p_csys_data;
  } data;
} ProGeomitemdata;
// *data is a new description the caller frees with ProGeomitemdataFree. PRO_TK_BAD_INPUTS for
// a missing result or an item that is not a live geometry item; PRO_TK_NOT_IMPLEMENTED for
// an item of another kind than a coordinate system.
ProError ProGeomitemdataGet(ProGeomitem* item, ProGeomitemdata** data);
ProError ProGeomitemdataFree(ProGeomitemdata** data);
