// The host's legacy interference functions. They take selections in the legacy selection
// layout: a record of words in which callers write a selection's models, component path,
// item kind and geometry handles. Every word is wide enough for a handle, so that models
// and geometry handles are kept whole (a legacy record of 32-bit words would cut them).
//
// The words the host reads (a caller may leave the others as it likes):
//   0        the solid (model handle) the record stands for
//   1        the top model (model handle) of the component path
//   2 ...    the path's component ids, followed by -1
//   35       the number of ids of the path (-1: the path could not be read)
//   36       the legacy type code of the selected item's kind (PRO_LEGACY_*)
//   37       the item's id; for a component feature (code PRO_LEGACY_FEATURE) the
//            component's feature id; for a quilt (code PRO_LEGACY_QUILT) the quilt's id: a
//            quilt that knows the space it closes off takes part with that space only
//   30, 38   for geometry: the datum point's id; the element handle from pro_element_info
#pragma once

#include <cstdint>

#include "toolkit/types.h"

typedef std::intptr_t ProLegacyWord;
#define PRO_LEGACY_SELECTION_WORDS 58
typedef struct {
  ProLegacyWord word[PRO_LEGACY_SELECTION_WORDS];
} ProLegacySelection;

// Legacy type codes of item kinds.
enum : int {
  PRO_LEGACY_SURFACE = 2,
  PRO_LEGACY_AXIS = 4,
  PRO_LEGACY_POINT = 6,
  PRO_LEGACY_CSYS = 56,
  PRO_LEGACY_QUILT = 58,
  PRO_LEGACY_CURVE = 59,
  PRO_LEGACY_FEATURE = 69,
};

// One interference: the two solids, and the volume they share (a box in the top model's
// frame, this host's solids being boxes).
typedef struct {
  ProMdl first;
  ProMdl second;
  double volume;
  ProPoint3d min;
  ProPoint3d max;
} ProInterference;

// Computes the interference of each of n_pairs pairs of records lying back to back at
// `pairs` (records 2k and 2k+1). The solid a record stands for is the model of word 0 at
// the end of its path (words 1, 2 ..., 35), or, for a component feature (code 69), that
// component (id in word 37) of the model at the end of the path. Returns 0 with a new
// array of *count interferences in *interference (none: a null array and 0), to be given
// back with pro_interference_volume_release; -2 (PRO_TK_BAD_INPUTS) for records that name
// no solid, -8 (PRO_TK_BAD_CONTEXT) for a pair under different top models.
int pro_compute_interference(ProLegacySelection* pairs, int n_pairs, ProInterference** interference, int* count);
// Shows the volumes in the host's window (journalled) in a colour (1: the highlight).
int pro_display_interf_volume(ProInterference* interference, int count, int color);
int pro_interference_volume_release(ProInterference* interference, int count);

// Legacy element information of an item of a model: a record of words owned by the host
// (valid until the next call): word 0 the type code, word 1 the id, word 2 the element
// handle, which stays the same for the same item. Null when the model has no item of that
// kind and id. The mode (1) and level (-1) the system passes are the only ones offered.
ProLegacyWord* pro_element_info(ProLegacyWord model, int type_code, int id, int mode, int level);
