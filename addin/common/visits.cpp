/*
 * Gathers features, component models and geometry items by running the toolkit's visit calls with
 * a filter and an action. A filter answers PRO_TK_NO_ERROR to pass a feature to the action and
 * PRO_TK_CONTINUE to skip it. The data given to the actions is the address of the array pointer,
 * not the array, because adding an element can move the block. Model collection copies its array
 * into a vector and frees it, while the item collectors hand the array itself to the caller.
 */
#include "common/visits.h"

#include "common/wide_text.h"

// An inactive component is skipped here, so the recursive actions do not descend into a suppressed
// sub-assembly.
ProError FilterActiveCompFeat(ProFeature* feature, ProAppData) {
  ProFeattype type = 0;
  ProFeatStatus status = PRO_FEAT_ACTIVE;
  ProFeatureTypeGet(feature, &type);
  ProFeatureStatusGet(feature, &status);
  return type == PRO_FEAT_COMPONENT && status == PRO_FEAT_ACTIVE ? PRO_TK_NO_ERROR : PRO_TK_CONTINUE;
}

// Not the plain opposite of the filter above: an inactive component, like any inactive feature,
// fails both.
ProError FilterActiveNonCompFeat(ProFeature* feature, ProAppData) {
  ProFeattype type = 0;
  ProFeatStatus status = PRO_FEAT_ACTIVE;
  ProFeatureTypeGet(feature, &type);
  ProFeatureStatusGet(feature, &status);
  return type == PRO_FEAT_COMPONENT || status != PRO_FEAT_ACTIVE ? PRO_TK_CONTINUE : PRO_TK_NO_ERROR;
}

// The add's own status is returned, so a failed add stops the visit and becomes its result, which
// CollectFeatureItems checks.
ProError AppendVisitedItem(ProModelitem* item, ProError, ProAppData data) {
  return ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, item);
}

ProError AppendVisitedFeature(ProFeature* feature, ProError, ProAppData data) {
  ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, feature);
  return PRO_TK_NO_ERROR;
}

// The same data goes down through each level, so all levels append to one array. A top assembly
// with part A and then a sub-assembly of A and B gives A, A, B. A component whose model name
// cannot be read is passed over with PRO_TK_NO_ERROR, since another status would end the visit for
// its siblings too.
ProError AddPartsRecursive(ProFeature* component, ProError, ProAppData data) {
  ProMdlType type = PRO_MDL_UNUSED;
  ProName name;
  if (ProAsmcompMdlNameGet(component, &type, name) != PRO_TK_NO_ERROR) return PRO_TK_NO_ERROR;
  ProMdl model = nullptr;
  ProAsmcompMdlGet(component, &model);
  if (type == PRO_MDL_ASSEMBLY) {
    // The nested visit's status is dropped on purpose of the walk: an error from a sub-assembly
    // without active components must not stop the outer visit.
    ProSolidFeatVisit(model, AddPartsRecursive, FilterActiveCompFeat, data);
  } else if (type == PRO_MDL_PART) {
    ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, &model);
  }
  return PRO_TK_NO_ERROR;
}

ProError AddSubassembliesRecursive(ProFeature* component, ProError, ProAppData data) {
  ProMdlType type = PRO_MDL_UNUSED;
  ProName name;
  if (ProAsmcompMdlNameGet(component, &type, name) != PRO_TK_NO_ERROR) return PRO_TK_NO_ERROR;
  ProMdl model = nullptr;
  ProAsmcompMdlGet(component, &model);
  if (type == PRO_MDL_ASSEMBLY) {
    // The sub-assembly is added before its own components are visited, so a parent stands ahead of
    // its children: S1 holding S2, followed by S3, gives S1, S2, S3.
    ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, &model);
    ProSolidFeatVisit(model, AddSubassembliesRecursive, FilterActiveCompFeat, data);
  }
  return PRO_TK_NO_ERROR;
}

std::vector<ProMdl> CollectVisitedModels(ProSolid assembly, ProFeatureVisitAction action) {
  std::vector<ProMdl> models;
  ProMdl* array = nullptr;
  if (ProArrayAlloc(0, sizeof(ProMdl), 1, reinterpret_cast<ProArray*>(&array)) != PRO_TK_NO_ERROR) return models;
  // An assembly without active components leaves the array at zero elements, and the result is an
  // empty vector.
  ProSolidFeatVisit(assembly, action, FilterActiveCompFeat, &array);
  int count = 0;
  ProArraySizeGet(array, &count);
  // The handles are copied out before the array is freed; freeing it releases only the list, not
  // the models.
  models.assign(array, array + count);
  ProArrayFree(reinterpret_cast<ProArray*>(&array));
  return models;
}

namespace {

// On success the caller owns the array. On failure of the visit it is freed and the pointer set to
// null, so the caller has nothing to release.
ProError CollectFeatureItems(ProFeature* feature, ProType type, ProGeomitem** items) {
  if (!items) return PRO_TK_BAD_INPUTS;
  ProError status = ProArrayAlloc(0, sizeof(ProGeomitem), 1, reinterpret_cast<ProArray*>(items));
  if (status != PRO_TK_NO_ERROR) return status;
  status = ProFeatureGeomitemVisit(feature, type, AppendVisitedItem, nullptr,
                                   items);
  if (status != PRO_TK_NO_ERROR) {
    ProArrayFree(reinterpret_cast<ProArray*>(items));
    *items = nullptr;
  }
  return status;
}

}  // namespace

ProError CollectFeaturePoints(ProFeature* feature, ProGeomitem** items) {
  return CollectFeatureItems(feature, PRO_POINT, items);
}

// Every failure of the collection becomes PRO_TK_E_NOT_FOUND; the null check comes first so that
// bad input keeps its own status.
ProError CollectFeatureQuilts(ProFeature* feature, ProGeomitem** items) {
  if (!items) return PRO_TK_BAD_INPUTS;
  return CollectFeatureItems(feature, PRO_QUILT, items) == PRO_TK_NO_ERROR ? PRO_TK_NO_ERROR : PRO_TK_E_NOT_FOUND;
}

ProError CollectFeatureCsys(ProFeature* feature, ProGeomitem** items) {
  return CollectFeatureItems(feature, PRO_CSYS, items);
}

// Leaves *items untouched unless it returns PRO_TK_NO_ERROR, so a caller that also tests the
// pointer sets it to null first, as SelectFeatureQuilt does.
ProError FindFeatureQuilts(ProSolid solid, const char* feature_name, ProGeomitem** items) {
  if (!items) return PRO_TK_BAD_INPUTS;
  ProFeature* features = nullptr;
  if (ProArrayAlloc(0, sizeof(ProFeature), 1, reinterpret_cast<ProArray*>(&features)) != PRO_TK_NO_ERROR)
    return PRO_TK_E_NOT_FOUND;
  ProSolidFeatVisit(solid, AppendVisitedFeature, FilterActiveNonCompFeat, &features);
  int count = 0;
  ProArraySizeGet(features, &count);
  ProError result = PRO_TK_E_NOT_FOUND;
  std::string wanted = feature_name ? feature_name : "";
  for (int i = 0; i < count; ++i) {
    ProName name;
    if (ProModelitemNameGet(&features[i], name) != PRO_TK_NO_ERROR || FromWide(name) != wanted) continue;
    // A later feature of the same name replaces what an earlier one gave; the earlier
    // array is freed, and a later feature without quilts leaves it in place.
    ProGeomitem* found = nullptr;
    if (CollectFeatureQuilts(&features[i], &found) != PRO_TK_NO_ERROR) continue;
    // Until a first match is stored, *items is whatever the caller had in it, so it is freed only
    // once result says that this function filled it.
    if (result == PRO_TK_NO_ERROR) ProArrayFree(reinterpret_cast<ProArray*>(items));
    *items = found;
    result = PRO_TK_NO_ERROR;
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&features));
  return result;
}

ProSelection SelectFeatureQuilt(ProSolid solid, const char* feature_name, ProAsmcomppath* path) {
  ProGeomitem* quilts = nullptr;
  if (FindFeatureQuilts(solid, feature_name, &quilts) != PRO_TK_NO_ERROR || !quilts) return nullptr;
  int count = 0;
  ProArraySizeGet(quilts, &count);
  ProSelection selection = nullptr;
  // The count is tested before quilts[0] is touched, and both failures fall through to the free
  // below instead of returning early.
  if (count < 1 || ProSelectionAlloc(path, &quilts[0], &selection) != PRO_TK_NO_ERROR) selection = nullptr;
  ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
  return selection;
}

// Each selection is freed before the array that holds its handle. The pointer ends as null, so a
// second call does nothing.
ProError FreeSelectionArray(ProSelection** selections) {
  if (!selections || !*selections) return PRO_TK_NO_ERROR;
  int count = 0;
  ProArraySizeGet(*selections, &count);
  for (int i = 0; i < count; ++i) ProSelectionFree(&(*selections)[i]);
  ProArrayFree(reinterpret_cast<ProArray*>(selections));
  *selections = nullptr;
  return PRO_TK_NO_ERROR;
}

// A path of length 0 names the assembly itself. The path is both filled in place and returned as a
// copy, so the pointer must not be null.
ProAsmcomppath InitEmptyCompPath(ProSolid assembly, ProAsmcomppath* path) {
  ProIdTable ids;
  ids[0] = -1;
  ProAsmcomppathInit(assembly, ids, 0, path);
  return *path;
}

bool InitComponentPath(ProMdl top, std::initializer_list<int> ids, ProAsmcomppath* path) {
  // The closing -1 takes one place of the table, so the ids may number at most PRO_MAX_ASSEM_LEVEL
  // - 1. Ids 5 and 12 give the table 5, 12, -1 with n = 2.
  if (!top || ids.size() >= PRO_MAX_ASSEM_LEVEL) return false;
  ProIdTable table;
  int n = 0;
  for (int id : ids) table[n++] = id;
  table[n] = -1;
  return ProAsmcomppathInit(top, table, n, path) == PRO_TK_NO_ERROR;
}

// The model is asked for only after the path was made, so *model stays unwritten when the ids give
// no path.
bool ComponentPathTo(ProMdl top, std::initializer_list<int> ids, ProAsmcomppath* path, ProMdl* model) {
  return InitComponentPath(top, ids, path) && ProAsmcomppathMdlGet(path, model) == PRO_TK_NO_ERROR &&
         *model != nullptr;
}
