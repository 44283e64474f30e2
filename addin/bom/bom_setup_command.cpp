#include "bom/bom_setup_command.h"

#include "bom/bom_parameters.h"
#include "bom/bom_setup_dialog.h"
#include "common/current_model.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/visits.h"
#include "common/wide_text.h"

TARNIS_COMMAND(RunBomParametersSetup) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return 0;
  bool shown = false;
  // The values are read again at every occurrence: a part completed in an earlier dialog is
  // not offered again, a part whose dialog was cancelled is.
  for (ProMdl part : CollectVisitedModels(assembly, AddPartsRecursive)) {
    ProModelitem item;
    if (ProMdlToModelitem(part, &item) != PRO_TK_NO_ERROR) continue;
    const bool incomplete = GetParamValue("PART_NAME", &item).IsEmpty() || GetParamValue("ORD_NUMBER", &item).IsEmpty();
    if (!incomplete || IsLeftOutOfBom(GetParamValue("BUY", &item))) continue;
    ToWideBuffer(ModelNameOf(part).str(), BomSetupTarget, PRO_NAME_SIZE);
    ShowBomSetupDialog();
    shown = true;
  }
  if (!shown) AfxMessageBox("当前装配中没找到未定义BOM参数的零件。", MB_OK);
  ActivateCurrentWindow();
  return 0;
}
