// The start most commands share: the designer's current model, its type and its role.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The current model; shows "没找到当前模型" in the message area when there is none.
bool GetCurrentModel(ProMdl* model);
// The current model when it is an assembly; shows "没找到当前模型" or "当前模型不是装配图".
bool GetCurrentAssembly(ProMdl* model);
// The mold's assembly the tool-box commands work in: the model itself when it is an
// assembly, or the assembly a manufacturing model is made on (*manufacturing tells which).
// False for a model of another type, or a manufacturing model that names no assembly.
bool MoldAssemblyOf(ProMdl model, ProMdl* assembly, bool* manufacturing);
ProMdlType ModelTypeOf(ProMdl model);
// The model's name as the host gives it (upper case, no extension); "" when it has none.
CString ModelNameOf(ProMdl model);
// The role parameter DESCRIPTION of the model itself ("" when it has none).
CString ModelRole(ProMdl model);
