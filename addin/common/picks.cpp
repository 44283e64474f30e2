/*
 * Turns user picks and named surfaces into selections and models, and component paths into text
 * and back. PickComponentModel builds on PickOne and resolves the pick to the model at its path. A
 * selection from NamedSurfaceSelection is newly allocated and has to be freed, which
 * OwnedSelections does on destruction for those given to Keep.
 */
#include "common/picks.h"

#include "common/wide_text.h"
#include <cstdlib>

#include "common/catalogue_text.h"

ProSelection PickOne(const char* filter) {
  ProSelection* picks = nullptr;
  int count = 0;
  if (ProSelect(filter, 1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
    return nullptr;
  return picks[0];
}

ProMdl PickComponentModel(const char* filter, ProAsmcomppath* path) {
  ProSelection pick = PickOne(filter);
  ProAsmcomppath own;
  ProMdl model = nullptr;
  if (!pick || ProSelectionAsmcomppathGet(pick, &own) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&own, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  // The caller's path is written only once the model is found, so a failed pick leaves it as it
  // was.
  if (path) *path = own;
  return model;
}

// The item is filled before the surface type is tested, so it can hold the picked item even when
// the answer is false.
bool IsPlanarPick(ProSelection pick, ProModelitem* item) {
  ProSurface surface;
  ProSrftype type = PRO_SRF_OTHER;
  return ProSelectionModelitemGet(pick, item) == PRO_TK_NO_ERROR &&
         ProSurfaceInit(item->owner, item->id, &surface) == PRO_TK_NO_ERROR &&
         ProSurfaceTypeGet(surface, &type) == PRO_TK_NO_ERROR && type == PRO_SRF_PLANE;
}

ProSelection NamedSurfaceSelection(ProMdl model, const char* name, ProAsmcomppath* path) {
  ProName wide;
  ProModelitem surface;
  ProSelection selection = nullptr;
  if (!model || !ToWideBuffer(name, wide, PRO_NAME_SIZE) ||
      ProModelitemByNameInit(model, PRO_SURFACE, wide, &surface) != PRO_TK_NO_ERROR ||
      ProSelectionAlloc(path, &surface, &selection) != PRO_TK_NO_ERROR)
    return nullptr;
  return selection;
}

OwnedSelections::~OwnedSelections() {
  for (ProSelection& s : held_) ProSelectionFree(&s);
}

ProSelection OwnedSelections::Keep(ProSelection selection) {
  // Null is passed through unrecorded, so an allocating call can be wrapped directly and its
  // result tested afterwards.
  if (selection) held_.push_back(selection);
  return selection;
}

CString ComponentPathText(const ProAsmcomppath& path) {
  CString text;
  text.Format("%d", path.table_num);
  // The level count leads and the component ids follow: ids 5 and 12 give "2_5_12", and a path
  // without levels gives "0".
  for (int i = 0; i < path.table_num && i < PRO_MAX_ASSEM_LEVEL; ++i) text.AppendFormat("_%d", path.comp_id_table[i]);
  return text;
}

bool ComponentPathFromText(const CString& text, ProSolid top, ProAsmcomppath* path) {
  // Reading stops at the first "_", so "2_5_12" gives 2 and leaves "5_12" for ParseIdPath; "0"
  // needs no ids.
  const int count = std::atoi(text);
  // The count is bounded before parsing because the id table has room for PRO_MAX_ASSEM_LEVEL
  // entries only.
  if (count < 0 || count > PRO_MAX_ASSEM_LEVEL) return false;
  ProIdTable ids = {};
  const int separator = text.Find('_');
  if (count > 0 && (separator < 0 || ParseIdPath(text.Mid(separator + 1), count, ids) != 0)) return false;
  return ProAsmcomppathInit(top, ids, count, path) == PRO_TK_NO_ERROR;
}
