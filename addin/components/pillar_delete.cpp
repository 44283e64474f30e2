/*
 * Deletes pillars from one picked point: it checks that the current assembly is the core, finds
 * the models concerned and only then asks for the point. A failed check or an empty pick deletes
 * nothing.
 */
#include "components/pillar_delete.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "components/pillar_placement.h"

TARNIS_COMMAND(DeletePillars) {
  ProMdl core = nullptr;
  if (!GetCurrentAssembly(&core)) return 0;
  if (ModelRole(core) != "CORE") {
    AfxMessageBox(kNotCoreForPillars, MB_OK);
    return 0;
  }
  PillarModels models;
  if (!FindPillarModels(core, &models, kPillarsNotDeleted)) return 0;
  ShowMessage("请选择需要删除的支撑柱的放置点");
  ProSelection point = PickOne("point");
  if (!point) return 0;
  DeletePillarsAtPoint(models, point);
  RepaintCurrentWindow();
  ProTreetoolRefresh(core);
  ActivateCurrentWindow();
  return 0;
}
