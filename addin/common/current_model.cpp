/*
 * Asks the host for the current model and its type, name and role, and finds the assembly a
 * command works in. GetCurrentAssembly builds on GetCurrentModel and returns at the first failure,
 * so one call shows one message at most. MoldAssemblyOf shows none and leaves the telling to its
 * caller.
 */
#include "common/current_model.h"

#include "common/messages.h"
#include "common/parameters.h"
#include "common/wide_text.h"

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

bool MoldAssemblyOf(ProMdl model, ProMdl* assembly, bool* manufacturing) {
  *manufacturing = false;
  switch (ModelTypeOf(model)) {
    case PRO_MDL_ASSEMBLY:
      *assembly = model;
      return true;
    case PRO_MDL_MFG:
      *manufacturing = true;
      return ProMfgAssemGet(model, assembly) == PRO_TK_NO_ERROR;
    default:
      // *assembly is not written here, so a caller may read it only after true.
      return false;
  }
}

ProMdlType ModelTypeOf(ProMdl model) {
  // This value stands when the host sets no type, and it matches neither case of MoldAssemblyOf.
  ProMdlType type = PRO_MDL_UNUSED;
  ProMdlTypeGet(model, &type);
  return type;
}

CString ModelNameOf(ProMdl model) {
  ProName name;
  if (ProMdlNameGet(model, name) != PRO_TK_NO_ERROR) return CString();
  return CString(FromWide(name));
}

CString ModelRole(ProMdl model) {
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  return GetParamValue("DESCRIPTION", &item);
}
