#include "common/picks.h"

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
