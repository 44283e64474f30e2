#include "common/current_model.h"

#include "common/messages.h"
#include "common/parameters.h"

bool GetCurrentModel(ProMdl* model) {
  if (ProMdlCurrentGet(model) == PRO_TK_NO_ERROR) return true;
  ShowMessage("没找到当前模型");
  return false;
}

bool GetCurrentAssembly(ProMdl* model) {
  if (!GetCurrentModel(model)) return false;
  if (ModelTypeOf(*model) == PRO_MDL_ASSEMBLY) return true;
  ShowMessage("当前模型不是装配图");
  return false;
}

ProMdlType ModelTypeOf(ProMdl model) {
  ProMdlType type = PRO_MDL_UNUSED;
  ProMdlTypeGet(model, &type);
  return type;
}

CString ModelRole(ProMdl model) {
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  return GetParamValue("DESCRIPTION", &item);
}
