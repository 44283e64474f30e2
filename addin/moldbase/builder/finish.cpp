// The end of the build: the pillars, the mold-base assembly's place and parameter set, the
// renames and saves of the project's top-level models and drawings, the display, and the
// project settings the next command expects.
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/model_updates.h"
#include "moldbase/builder/moldbase_symbols.h"
#include "moldbase/record/moldbase_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace {

void NameAndSave(MoldBaseBuild& b, const RetrievedModel& model, const CString& name) {
  if (!model.ok()) return;
  b.log.Rename(model.model, name);
  b.log.Save(model.model);
}

}  // namespace

void UpdatePillars(MoldBaseBuild& b) {
  if (b.NewProject() || MoldBaseRecord.THICKNESS_SB == b.in.State.StartSpaceBlockThickness) return;
  UpdatePillarModel(b.prefix, MoldBaseRecord.THICKNESS_SB, b.log);  // the old prefix: renames come later
}

void FinishMoldBaseAssembly(MoldBaseBuild& b) {
  const ProMdl moldBase = b.moldBase.model;
  DimensionRows rows(b.log, moldBase);
  // The mold base's place on the machine: a position, on the side its sign gives.
  rows.Set(moldbase_templates::moldbase_assembly::kOffsetX, RecordNumber(MoldBaseRecord.MBOFFSET_X));
  rows.Set(moldbase_templates::moldbase_assembly::kOffsetY, RecordNumber(MoldBaseRecord.MBOFFSET_Y));
  WriteMoldBaseParamsMain(moldBase);
  WriteMoldBaseParamsScrews(moldBase);
  WriteMoldBaseParamsAccessories(moldBase);
  WriteProjectParams(moldBase, b.prefixChanged);
  b.log.Regenerate(moldBase, 0);
}

void NameCoreElse(MoldBaseBuild& b) {
  if (b.Rebuild()) return;
  const bool spare = b.NewProject() && MoldBaseRecord.SPACEBLOCK != "YES";
  const RetrievedModel& coreElse = spare ? b.spareCoreElse : b.coreElse;
  if (coreElse.ok()) b.log.Rename(coreElse.model, b.TargetName("core_else"));
}

void SaveMoldComponentAssembly(MoldBaseBuild& b) {
  if (!b.NewProject() && b.moldComp.ok()) b.log.Save(b.moldComp.model);
}

void NameAndSaveTopAssembly(MoldBaseBuild& b) {
  // Every build: the datums the later commands measure from follow the stack it wrote (the
  // top assembly's relations read it from the injector model). A plain rebuild retrieves no
  // top assembly of its own: the project's, when it is in session, is regenerated all the
  // same, or the core's ADTM1 and ADTM2 and the lifters' plane stay on the old stack.
  // A component of the project's own whose plate the rebuild took away stays where it stands:
  // that regeneration's complaint is no failure of the build.
  ProMdl top = b.topAssembly.ok() ? b.topAssembly.model : nullptr;
  ProName name;
  if (!top) {
    if (ToWideBuffer(b.prefix.str(), name, PRO_NAME_SIZE) && ProMdlInit(name, PRO_MDL_ASSEMBLY, &top) == PRO_TK_NO_ERROR)
      ProSolidRegenerate(top, 0);
    return;
  }
  b.log.Regenerate(top, 0);
  if (!b.NewOrPrefixChange()) return;
  RenamePartsWithPrefix(top, b.prefix, b.prefixChanged, b.log.Observer());
  RenameSubassembliesWithPrefix(top, b.prefix, b.prefixChanged, b.log.Observer());
  NameAndSave(b, b.topAssembly, b.targetPrefix);
}

void NameAndSaveMoldBase(MoldBaseBuild& b) {
  const ProMdl moldBase = b.moldBase.model;
  if (b.NewOrPrefixChange()) b.log.Rename(moldBase, b.TargetName("moldbase"));
  if (b.Rebuild()) {
    // A gate type to or from the hot runner changes the mold base's sub-assemblies.
    const bool wasHotRunner = b.in.State.StartGateType == kHotRunnerGate;
    if (wasHotRunner != (b.GateType() == kHotRunnerGate)) b.log.Save(moldBase);
  }
  // In a new project with its mold-base drawing, saving the drawing saves the mold base.
  if (b.NewProject() && !(b.in.Config.MoldBaseDrawing && b.moldBaseDrawing.ok())) b.log.Save(moldBase);
}

void NameAndSaveMoldBaseDrawing(MoldBaseBuild& b) {
  if (b.NewOrPrefixChange() && b.in.Config.MoldBaseDrawing) NameAndSave(b, b.moldBaseDrawing, b.TargetName("moldbase"));
}

void NameAndSavePlateDrawings(MoldBaseBuild& b) {
  if (!b.NewProject() || !b.in.State.PlateDrawings) return;
  for (const PlateDrawing& d : b.plateDrawings) NameAndSave(b, d.drawing, d.name);
}

void NameAndSaveProjectDrawings(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange()) return;
  if (b.drawingAssembly.ok()) {
    b.log.Rename(b.drawingAssembly.model, b.TargetName("drw"));
    if (b.in.Config.AssemblyDrawing) NameAndSave(b, b.topDrawing, b.targetPrefix);
  }
  NameAndSave(b, b.bom1, b.TargetName("bom1"));
  NameAndSave(b, b.bom2, b.TargetName("bom2"));
}

void DisplayResult(MoldBaseBuild& b) {
  const RetrievedModel& shown = b.NewProject() ? b.topAssembly : b.moldBase;
  if (!shown.ok() || OpenInOwnWindow(shown.model, PRO_ASSEMBLY) != PRO_TK_NO_ERROR) return;
  RepaintCurrentWindow();
  ProTreetoolRefresh(shown.model);
}

void EndBuild(MoldBaseBuild& b) {
  ProjectSettings.IsNewProject = false;
  if (b.prefixChanged) ProjectSettings.PartPrefix = ProjectSettings.NewPartPrefix;
}
