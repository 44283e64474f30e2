#include "common/picks.h"

#include "common/wide_text.h"

ProSelection PickOne(const char* filter) {
  ProSelection* picks = nullptr;
  int count = 0;
  if (ProSelect(filter, 1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
    return nullptr;
  return picks[0];
}

ProMdl PickComponentModel(const char* filter) {
  ProSelection pick = PickOne(filter);
  ProAsmcomppath path;
  ProMdl model = nullptr;
  if (!pick || ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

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
  if (selection) held_.push_back(selection);
  return selection;
}
