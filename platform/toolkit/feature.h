// Toolkit functions on features, geometry items, assembly components and selections.
#pragma once

#include "toolkit/types.h"

typedef enum : int {
  PRO_FEAT_ACTIVE = 0,
  PRO_FEAT_INACTIVE = 1,
  PRO_FEAT_FAMTAB_SUPPRESSED = 2,
  PRO_FEAT_SIMP_REP_SUPPRESSED = 3,
  PRO_FEAT_PROG_SUPPRESSED = 4,
  PRO_FEAT_SUPPRESSED = 5,
  PRO_FEAT_UNREGENERATED = 6,
  PRO_FEAT_FAILED = 7,
} ProFeatStatus;

#define PRO_FEAT_COMPONENT 1000
#define PRO_FEAT_DATUM_POINT 931
typedef int ProFeattype;

typedef ProError (*ProFeatureVisitAction)(ProFeature* feature, ProError filter_status, ProAppData data);
typedef ProError (*ProFeatureFilterAction)(ProFeature* feature, ProAppData data);
typedef ProError (*ProGeomitemAction)(ProGeomitem* item, ProError filter_status, ProAppData data);
typedef ProError (*ProGeomitemFilter)(ProGeomitem* item, ProAppData data);

// Visits call the filter first (PRO_TK_CONTINUE skips the item); an action that returns
// anything but PRO_TK_NO_ERROR ends the visit with that status. A visit that reaches no
// item answers PRO_TK_E_NOT_FOUND.
ProError ProSolidFeatVisit(ProSolid solid, ProFeatureVisitAction action, ProFeatureFilterAction filter,
                           ProAppData data);
ProError ProFeatureGeomitemVisit(ProFeature* feature, ProType item_type, ProGeomitemAction action,
                                 ProGeomitemFilter filter, ProAppData data);
// The feature of that id in the solid: PRO_TK_E_NOT_FOUND when the solid has none,
// PRO_TK_BAD_INPUTS for a bad solid or a missing result.
ProError ProFeatureInit(ProSolid solid, int feat_id, ProFeature* feature);
ProError ProFeatureTypeGet(ProFeature* feature, ProFeattype* type);
ProError ProFeatureStatusGet(ProFeature* feature, ProFeatStatus* status);
// A query of our host, for the steel a cut leaves in its part: the other cut features of the
// part (those of the cut's own UDF group aside) whose removed material comes within `reach`
// millimetres of what `feature` removed, and the least distance to each (0 where the two
// meet), as two arrays of one length in the part's order (ProArrayFree both). The part's
// solid is built when it is not. PRO_TK_E_NOT_FOUND when the feature removed nothing (it is
// no cut, or it failed); PRO_TK_BAD_INPUTS for a bad feature, a negative reach or no results.
ProError ProFeatureCutClearancesGet(ProFeature* feature, double reach, int** feature_ids, double** distances);
// A query of our host, for the steel round what stands in a hole: the volume (cubic
// millimetres) of the solid of the part `part`, placed by `transform`, within the cylinder of
// `diameter` whose axis runs from `base` along `axis` (any length but 0) for `length`, in the
// frame the transform carries the part into. What the measure reads of the part is built
// when it is not.
// PRO_TK_E_NOT_FOUND when the part has no solid; PRO_TK_BAD_INPUTS for a handle that is no
// part, a missing argument, a diameter or length not above 0, an axis of length 0 or a value
// that is not finite; PRO_TK_GENERAL_ERROR when the modeller cannot measure it.
ProError ProSolidCylinderVolumeGet(ProSolid part, ProMatrix transform, ProPoint3d base, ProVector axis,
                                   double diameter, double length, double* volume);
// The same for many cylinders at once (a check that measures the steel round every screw of
// a mold): what the sections of round parts and the boxes and round tools of a part near a
// cylinder tell is worked out without the modeller; the rest is measured on the pieces of the
// parts near the cylinders, side by side (host/solids/interference.h). Each answer is kept with its
// part while the part stays as it is: a repeated check of an unchanged mold measures nothing. `errors[k]` is what ProSolidCylinderVolumeGet returns for cylinder k,
// `volumes[k]` its volume where that is PRO_TK_NO_ERROR. PRO_TK_BAD_INPUTS when an array is
// missing or `count` is negative.
struct ProSolidCylinder {
  ProSolid part;
  ProMatrix transform;
  ProPoint3d base;
  ProVector axis;
  double diameter;
  double length;
};
ProError ProSolidCylinderVolumesGet(const ProSolidCylinder* cylinders, int count, double* volumes,
                                    ProError* errors);
// A query of our host, for the way a part goes into its seat: the volume (cubic millimetres) of
// the solid of each part `part`, placed by `transform`, within the box `box` (a corner as box[0],
// the opposite one as box[1], in the frame the transform carries the part into), told from the
// boxes the part is made of near it where they tell and else measured on the pieces of the
// parts near the boxes, side by side; kept with the part while it stays as it is. `errors[k]`
// is PRO_TK_NO_ERROR with `volumes[k]` its volume (0 for a box of no volume),
// PRO_TK_E_NOT_FOUND when the part has no solid, PRO_TK_BAD_INPUTS for a handle that is no part
// or a value that is not finite, PRO_TK_GENERAL_ERROR when the modeller cannot measure it.
// PRO_TK_BAD_INPUTS when an array is missing or `count` is negative.
struct ProSolidBox {
  ProSolid part;
  ProMatrix transform;
  ProPoint3d box[2];
};
ProError ProSolidBoxVolumesGet(const ProSolidBox* boxes, int count, double* volumes, ProError* errors);
// A query of our host, for where a cut runs: the box around what `feature` removed from its
// part (its tools as they were applied, also where they pass beyond the part), each corner
// carried through `transform` as ProSolidOutlineCompute carries a solid's, a corner as box[0]
// and the opposite one as box[1]. The part's solid is built when it is not.
// PRO_TK_E_NOT_FOUND when the feature removed nothing (it is no cut, or it failed);
// PRO_TK_BAD_INPUTS for a bad feature, a missing transform or box, or a transform that is not
// finite.
ProError ProFeatureCutOutlineCompute(ProFeature* feature, ProMatrix transform, ProPoint3d box[2]);
// A query of our host, for what a cut runs into: the volume (cubic millimetres) that what
// `feature` removed, placed by `transform`, shares with the solid of the part `part` placed by
// `part_transform` (0 where they only touch or are apart). PRO_TK_E_NOT_FOUND when the feature
// removed nothing or the part has no solid; PRO_TK_BAD_INPUTS for a bad feature, a handle that
// is no part, a missing transform or volume, or a transform that is not finite;
// PRO_TK_GENERAL_ERROR when the modeller cannot measure it.
ProError ProFeatureCutPartVolumeGet(ProFeature* feature, ProMatrix transform, ProSolid part,
                                    ProMatrix part_transform, double* volume);
// A query of our host, for what stands in a hole: the round tools of a cut as the part's solid
// takes them now (a hole's positions, a quilt cut's cylinders), each by a point of its axis
// and the axis's unit direction, carried through `transform` as ProSolidOutlineCompute carries
// a solid's, the stretch of the axis it takes (`from` to `to`, millimetres along the direction
// from the point) and its least and largest diameter, as a ProArray (ProArrayFree).
// PRO_TK_E_NOT_FOUND when the feature cuts nothing now (no cut, left out by its condition, or
// failed to work out) or none of its tools is round (a pocket, a slot; a quilt cut of blocks
// and cylinders gives its cylinders); PRO_TK_BAD_INPUTS for
// a bad feature, a missing transform or result, or a transform that is not finite.
typedef struct {
  ProPoint3d point;
  ProVector direction;
  double from, to;
  double least_diameter, largest_diameter;
} ProCutAxis;
ProError ProFeatureCutAxesGet(ProFeature* feature, ProMatrix transform, ProCutAxis** axes);
// A query of our host, for cuts their tools have left behind: the cuts the UDF groups of the
// solid and of the models below it made that a regeneration of an assembly holding the group
// and what it was cut by would make again, as that has changed since (a slider redefined
// without a rail leaves the rail's holes in the plate until the mold is regenerated). Each with
// the part it stands in, the cut's id, the group's name and what the group was cut by (its first
// reference, "CUT_QUILT of SLD_SLIDER_01.ASM", cut to the line's size), as a ProArray
// (ProArrayFree), empty when every cut is what its tool makes; PRO_TK_BAD_INPUTS for a bad
// solid or a missing result.
typedef struct {
  ProSolid part;
  int feature_id;
  ProName group;
  ProLine tool;
} ProCutBehind;
ProError ProSolidCutsBehindGet(ProSolid solid, ProCutBehind** cuts);
// A query of our host, for the walls between a part's cuts: the round cuts of a block that open
// into a cut of boxes (a pocket, a slot) with no wall between them, judged from the tools of
// the part's last cuts without building its solid (a hole wholly inside a pocket's outline,
// through its floor, and a corner's relief are intended and not given). Each names the round
// cut and the box cut by their feature ids, the round tool's span by a point of its axis, the
// axis's unit direction, the span's stretch along it and its diameter, the box cut's box
// (`box`), and the ends of the stretch of the axis where both are open (`open`, equal where
// one only touches the other), all carried through `transform`; a ProArray (ProArrayFree).
// PRO_TK_E_NOT_FOUND when the part is no block whose last cuts are known from their tools
// (nothing is judged); PRO_TK_BAD_INPUTS for a handle that is no part, a missing transform
// or result, or a transform that is not finite.
typedef struct {
  int round_feature, box_feature;
  ProPoint3d point;
  ProVector direction;
  double from, to, diameter;
  ProPoint3d box[2];
  ProPoint3d open[2];
} ProCutOpening;
ProError ProSolidCutOpeningsGet(ProSolid part, ProMatrix transform, ProCutOpening** openings);
// A query of our host, for whether a part's solid is one any reader of solids takes: `valid`
// whether the modeller's check of its topology and geometry finds nothing wrong, `thin_edges`
// the edges along which its material has no thickness (a counterbore tangent to the rim it is
// cut in), `where` the middle of the first of them in the part's frame. The part's solid is
// built when it is not; each solid is judged once. PRO_TK_E_NOT_FOUND when the part has no
// solid; PRO_TK_BAD_INPUTS for a handle that is no part or a missing result.
ProError ProSolidSoundnessGet(ProSolid part, ProBoolean* valid, int* thin_edges, ProPoint3d where);
// A query of our host, for the shape of a round part (a pin, a bush, a screw, a bolt): where
// its solid (or its solid before its last cuts, a bush's bore) is cylinders on one axis, a
// point of that axis and its unit direction in the part's frame and, along it from the point,
// its sections of one diameter in order, as a ProArray (ProArrayFree). PRO_TK_E_NOT_FOUND for
// any other part; PRO_TK_BAD_INPUTS for a handle that is no part or a missing result.
typedef struct {
  double from, to, diameter;
} ProRoundSection;
ProError ProSolidRoundSectionsGet(ProSolid part, ProPoint3d point, ProVector direction, ProRoundSection** sections);

// How a deletion treats the features that depend on the deleted ones (host/regeneration/dependencies.h).
typedef enum : int {
  PRO_FEAT_DELETE_NO_OPTS = 0,           // none may remain: the deletion is refused otherwise
  PRO_FEAT_DELETE_CLIP = 1,              // they are deleted as well
  PRO_FEAT_DELETE_FIX = 2,               // they stay, rerouted: not offered by this host
  PRO_FEAT_DELETE_RELATION_DELETE = 3,   // relations on deleted dimensions go too
  PRO_FEAT_DELETE_RELATION_COMMENT = 4,  // relations on deleted dimensions are kept as comments
} ProFeatureDeleteOptions;

// Deletes features of a solid. Without PRO_FEAT_DELETE_CLIP a feature that others depend on
// is refused (PRO_TK_BAD_CONTEXT) and nothing is deleted. PRO_TK_BAD_INPUTS for a bad
// solid, no ids, an id that is not a feature of the solid, or an unknown option;
// PRO_TK_NOT_IMPLEMENTED for PRO_FEAT_DELETE_FIX. The relation options change nothing here:
// the host keeps no relation text.
ProError ProFeatureDelete(ProSolid solid, int* feat_ids, int feat_count, ProFeatureDeleteOptions* delete_opts,
                          int num_opts);

ProError ProAsmcompMdlNameGet(ProAsmcomp* component, ProMdlType* type, ProName name);
ProError ProAsmcompMdlGet(ProAsmcomp* component, ProMdl* model);
ProError ProAsmcomppathInit(ProSolid top, ProIdTable ids, int table_size, ProAsmcomppath* path);
ProError ProAsmcomppathMdlGet(ProAsmcomppath* path, ProMdl* model);

// Selections: a picked item with the component path that leads to it and the picked point.
typedef struct ProSelectionHandle* ProSelection;
ProError ProSelectionAlloc(ProAsmcomppath* path, ProModelitem* item, ProSelection* selection);
ProError ProSelectionCopy(ProSelection from, ProSelection* to);
ProError ProSelectionFree(ProSelection* selection);
ProError ProSelectionModelitemGet(ProSelection selection, ProModelitem* item);
ProError ProSelectionAsmcomppathGet(ProSelection selection, ProAsmcomppath* path);
ProError ProSelectionPoint3dGet(ProSelection selection, ProPoint3d point);
