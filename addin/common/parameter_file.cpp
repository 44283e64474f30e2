#include "common/parameter_file.h"

#include "common/catalogue_text.h"
#include "common/parameters.h"
#include "framework/project_settings.h"

const char* const kParameterFileName = "text\\Parameter.txt";

ProError ApplyParameterFile(ProMdl model) {
  ProMdlType type = PRO_MDL_UNUSED;
  if (ProMdlTypeGet(model, &type) != PRO_TK_NO_ERROR || type != PRO_MDL_PART) return PRO_TK_BAD_INPUTS;
  CString text = ReadFileAll(AddInRootFolder + kParameterFileName);
  if (text.IsEmpty()) return PRO_TK_BAD_INPUTS;
  ProModelitem item;
  if (ProError status = ProMdlToModelitem(model, &item); status != PRO_TK_NO_ERROR) return status;
  const int records = CountSubString(text, "#");
  for (int line = 1; line <= records; ++line) {
    CString name = GetItem(text, line, 2);
    CString value = GetItem(text, line, 3);
    EnsureStringParam(name, &item);
    if (value != "-") SetParamValue(name, value, &item);
  }
  return PRO_TK_NO_ERROR;
}
