// Toolkit functions for user-defined features (UDFs): a placement request (the template's
// path, references by prompt, variable dimensions by symbol, intersected parts), the
// creation of the group, and the group afterwards. The host checks the request against the
// template when the group is created (host/regeneration/udf.h lists its refusals).
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

typedef struct ProUdfdataHandle* ProUdfdata;
typedef struct ProUdfreferenceHandle* ProUdfreference;
typedef struct ProUdfvardimHandle* ProUdfvardim;
typedef struct ProUdfintersectionHandle* ProUdfintersection;

// A group of features: a model item of its own type whose id is the group's.
typedef ProModelitem ProGroup;
constexpr ProType PRO_GROUP = static_cast<ProType>(44);

// How the group's dimensions show after the placement.
typedef enum : int {
  PRO_UDF_DIMDISPLAY_OFF = 0,
  PRO_UDF_DIMDISPLAY_NORMAL = 1,
  PRO_UDF_DIMDISPLAY_READONLY = 2,
} ProUdfDimDisplayType;

// How the template's sizes are scaled into the target.
typedef enum : int {
  PRO_UDF_SCALE_CUSTOM = 0,     // by the factor given (above 0)
  PRO_UDF_SCALE_SAME_DIMS = 1,  // the template's values as they stand; the factor is not used
  PRO_UDF_SCALE_SAME_SIZE = 2,  // the same size in the target's units
} ProUdfScaleType;

// Whether the placed group follows later changes of the template.
typedef enum : int {
  PRO_UDF_INDEPENDENT = 0,
  PRO_UDF_DRIVEN = 1,
} ProUdfDependency;

// What a variable item of the template is; only dimensions are placed here.
typedef enum : int {
  PRO_UDFVARTYPE_DIM = 0,
} ProUdfVardimType;

typedef int ProUdfCreateOption;

ProError ProUdfdataAlloc(ProUdfdata* data);
ProError ProUdfdataFree(ProUdfdata data);
// The template's path without its extension (at most PRO_PATH_SIZE - 1 characters).
ProError ProUdfdataPathSet(ProUdfdata data, const wchar_t* path);
ProError ProUdfdataDimdisplaySet(ProUdfdata data, ProUdfDimDisplayType display);
ProError ProUdfdataScaleSet(ProUdfdata data, ProUdfScaleType type, double factor);
ProError ProUdfdataDependencySet(ProUdfdata data, ProUdfDependency dependency);

// A reference: the template's prompt, the selection (copied: the caller keeps and frees its
// own) and whether the item may lie in another model than the target.
ProError ProUdfreferenceAlloc(const wchar_t* prompt, ProSelection item, ProBoolean external,
                              ProUdfreference* reference);
ProError ProUdfreferenceFree(ProUdfreference reference);
ProError ProUdfdataReferenceAdd(ProUdfdata data, ProUdfreference reference);

ProError ProUdfvardimAlloc(const wchar_t* symbol, double value, ProUdfVardimType type, ProUdfvardim* vardim);
ProError ProUdfvardimFree(ProUdfvardim vardim);
ProError ProUdfdataUdfvardimAdd(ProUdfdata data, ProUdfvardim vardim);

// An intersected part: its component path from the target and the assembly level down to
// which the group shows (0 to the path's number of ids). Instance intersections (every
// instance of the part) are not offered.
ProError ProUdfintersectionAlloc(ProAsmcomppath* path, int visibility_level, ProBoolean instance,
                                 ProUdfintersection* intersection);
ProError ProUdfintersectionFree(ProUdfintersection intersection);
ProError ProUdfdataIntersectionAdd(ProUdfdata data, ProUdfintersection intersection);

// Creates the group in the solid. asm_reference: the path from a top assembly to the
// solid, the context of its external references (null for none). No creation options are
// offered (n_options 0). On success *group names the new group.
ProError ProUdfCreate(ProSolid solid, ProUdfdata data, ProAsmcomppath* asm_reference, ProUdfCreateOption* options,
                      int n_options, ProGroup* group);

// The group's features in the model's order, as a new toolkit array of ProFeature that
// the caller frees with ProArrayFree.
ProError ProGroupFeaturesCollect(ProGroup* group, ProFeature** features);
// Dissolves the group; its features stay.
ProError ProGroupUngroup(ProGroup* group);
// The group a feature belongs to (PRO_TK_E_NOT_FOUND when none).
ProError ProFeatureGroupGet(ProFeature* feature, ProGroup* group);
