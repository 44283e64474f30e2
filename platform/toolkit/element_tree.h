// Element trees: a feature described element by element and created at once by
// ProFeatureCreate. The host builds one kind of feature this way: the feature made from a
// quilt (host/regeneration/quilt_feature.h), whose tree is
//
//   PRO_E_FEATURE_TREE (386)             the root, no value
//     PRO_E_FEATURE_TYPE (387)           int: PRO_FEAT_CUT (916) or PRO_FEAT_PROTRUSION (917)
//     PRO_E_FEATURE_FORM (388)           int: PRO_USE_SURFS (512), made from surfaces
//     PRO_E_PATCH_QUILT (3023)           selection: the quilt, in its component path
//     PRO_E_PATCH_TYPE (3024)            int: the same feature type again
//     PRO_E_PATCH_MATERIAL_SIDE (3025)   int, optional: which side of the quilt (1 or -1)
//     PRO_E_STD_FEATURE_NAME (1964)      string, optional: the feature's name
//
// An element may be added without a value; ProFeatureCreate then gives it the host's default
// only under PRO_FEAT_CR_DEFINE_MISS_ELEMS (the quilt's own side, no name), and refuses it
// otherwise.
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

typedef int ProElemId;
enum : int {
  PRO_E_FEATURE_TREE = 386,
  PRO_E_FEATURE_TYPE = 387,
  PRO_E_FEATURE_FORM = 388,
  PRO_E_STD_FEATURE_NAME = 1964,
  PRO_E_PATCH_QUILT = 3023,
  PRO_E_PATCH_TYPE = 3024,
  PRO_E_PATCH_MATERIAL_SIDE = 3025,
};

// Feature types an element tree names, and the form of a feature made from surfaces.
#define PRO_FEAT_CUT 916
#define PRO_FEAT_PROTRUSION 917
#define PRO_USE_SURFS 512

typedef struct ProElementHandle* ProElement;
typedef struct ProValueHandle* ProValue;
// A path to an element inside a tree; this host adds elements to the root only.
typedef struct ProElempathHandle* ProElempath;

typedef enum : int {
  PRO_VALUE_TYPE_INT = 1,
  PRO_VALUE_TYPE_DOUBLE = 2,
  PRO_VALUE_TYPE_POINTER = 3,
  PRO_VALUE_TYPE_STRING = 4,
  PRO_VALUE_TYPE_WSTRING = 5,
  PRO_VALUE_TYPE_SELECTION = 6,
  PRO_VALUE_TYPE_BOOLEAN = 8,
} ProValueDataType;

typedef struct {
  ProValueDataType type;
  union {
    int i;
    double d;
    void* p;
    char* s;
    wchar_t* w;
    ProSelection r;
  } v;
} ProValueData;

ProError ProElementAlloc(ProElemId id, ProElement* element);
// Frees the element with its value and everything below it (and takes it out of the tree
// it was added to); the variable is cleared.
ProError ProElementFree(ProElement* element);
ProError ProElementIdGet(ProElement element, ProElemId* id);

ProError ProValueAlloc(ProValue* value);
ProError ProValueFree(ProValue value);
// Copies the data into the value: texts are copied, a selection is copied (the caller keeps
// and frees its own).
ProError ProValueDataSet(ProValue value, ProValueData* data);
ProError ProValueDataGet(ProValue value, ProValueData* data);
// The element takes the value: it is freed with the element (a value given to another
// element before is refused).
ProError ProElementValueSet(ProElement element, ProValue value);
// Adds the element below the root of the tree (path null); the tree takes it. Paths into
// the tree are not offered (PRO_TK_NOT_IMPLEMENTED).
ProError ProElemtreeElementAdd(ProElement tree, ProElempath path, ProElement element);

typedef enum : int {
  PRO_FEAT_CR_NO_OPTS = 0,            // every element carries its value
  PRO_FEAT_CR_INCOMPLETE_FEAT = 1,    // leave the feature incomplete: not offered
  PRO_FEAT_CR_DEFINE_MISS_ELEMS = 2,  // elements without a value take the host's default
} ProFeatureCreateOptions;

// What was wrong with the tree, element by element.
#define PRO_MAX_ITEM_ERRORS 16
typedef struct {
  ProElemId err_item_id;
  ProError error;
} ProItemerror;
typedef struct {
  int error_number;
  ProItemerror error_list[PRO_MAX_ITEM_ERRORS];
} ProErrorlist;

// Creates the feature the tree describes in the model of the selection (a selection of the
// part as a model item, in the component path from the assembly its references are seen
// from). On success *feature is the new feature. PRO_TK_BAD_INPUTS for bad handles or an
// unknown option; PRO_TK_NOT_IMPLEMENTED for PRO_FEAT_CR_INCOMPLETE_FEAT; PRO_TK_GENERAL_ERROR
// for a tree this host cannot build, with the faulty elements in *errors (when given);
// otherwise the host's refusal of the feature (host/regeneration/quilt_feature.h).
ProError ProFeatureCreate(ProSelection model, ProElement tree, ProFeatureCreateOptions options[], int num_opts,
                          ProFeature* feature, ProErrorlist* errors);
