// The end of the build: the pillars and lifters placed before it, the mold-base assembly's
// place and parameter set, the renames and saves of the project's top-level models and
// drawings, the display, and the project settings the next command expects.
#include <cmath>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "components/spring_catalogue.h"
#include "components/sprue_seats.h"
#include "ejection/lifter_placement.h"
#include "moldbase/build/build_steps.h"
#include "moldbase/build/ejector_space_places.h"
#include "moldbase/build/model_updates.h"
#include "moldbase/dialog/moldbase_types.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

void NameAndSave(MoldBaseBuild& b, const RetrievedModel& model, const CString& name) {
  if (!model.ok()) return;
  b.log.Rename(model.model, name);
  b.log.Save(model.model);
}

// A model of the project in session by its name, or null.
ProMdl ProjectModelInSession(MoldBaseBuild& b, const char* suffix, ProMdlType type) {
  ProName name;
  ProMdl model = nullptr;
  if (!ToWideBuffer(b.TargetName(suffix).str(), name, PRO_NAME_SIZE) || ProMdlInit(name, type, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

}  // namespace

void UpdatePillars(MoldBaseBuild& b) {
  if (b.NewProject() || MoldBaseRecord.THICKNESS_SB == b.in.State.StartSpaceBlockThickness) return;
  UpdatePillarModel(b.prefix, MoldBaseRecord.THICKNESS_SB, b.log);  // the old prefix: renames come later
}

void UpdateLifters(MoldBaseBuild& b) {
  if (b.NewProject()) return;
  const ProMdl core = ProjectModelInSession(b, "core", PRO_MDL_ASSEMBLY);
  if (!core) return;  // a project without its core in session has no lifters to move
  const MoldBaseRecordType& r = MoldBaseRecord;
  RestackPlacedLifters(core, {RecordNumber(r.H_EP), RecordNumber(r.H_SB), RecordNumber(r.POCKETDPB),
                              RecordNumber(r.THICKNESS_ERP)});
}

namespace {

const char* const kNoReturnPinSpringMessage = "回针弹簧：弹簧库中没有能套在回针上又不碰垫块的弹簧，回针上不放弹簧";

// core_else's switch RP_SPRING: whether the spring on the return pins stands (YES) or not.
void StandReturnPinSpring(MoldBaseBuild& b, bool stands) {
  const ProMdl coreElse = b.coreElse.ok() ? b.coreElse.model : ProjectModelInSession(b, "core_else", PRO_MDL_ASSEMBLY);
  ProModelitem item;
  if (!coreElse || ProMdlToModelitem(coreElse, &item) != PRO_TK_NO_ERROR) return;
  const CString value = stands ? "YES" : "NO";
  if (GetParamValue("RP_SPRING", &item) == value) return;
  SetParamValue("RP_SPRING", value, &item);
  b.log.Regenerate(coreElse, 0);
  if (!b.NewProject()) b.log.Save(coreElse);
}

}  // namespace

void FitReturnPinSpring(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  if (r.SPACEBLOCK != "YES" || r.EJPLATE != "YES") return;
  const ProMdl spring = ProjectModelInSession(b, "spring_rt1", PRO_MDL_PART);
  if (!spring) return;  // a project without its return springs in session
  // The spring stands round return pin 1 on the ejector retainer plate: across, from the
  // pin's axis to the inner face of the space block beside it (the ejector plates turn with
  // the space blocks in the layout across, so the pin's X runs towards a block either way).
  const double pin = RecordNumber(r.DIA_RP);
  const double across = RecordNumber(r.SBLAYOUT == "纵向" ? r.MBWIDTH : r.MBLENGTH);
  const double room = across / 2 - RecordNumber(r.WIDTH_SB) - std::fabs(RecordNumber(r.RPX1));
  if (pin <= 0 || SpringModelFitsRoundPin(spring, pin, room)) {
    StandReturnPinSpring(b, true);
    return;
  }
  // Where no spring of the catalogue fits, none stands on the return pins: the springs on
  // the guide rod return the ejector plates.
  ProModelitem self;
  CatalogueSpring chosen;
  const bool fits =
      room > 0 && ProMdlToModelitem(spring, &self) == PRO_TK_NO_ERROR &&
      FindSpringRoundPin(pin, room, GetParamValue("SUPPLIER", &self), GetParamValue("LOADSERIES", &self), &chosen);
  StandReturnPinSpring(b, fits);
  if (!fits) {
    ShowMessage(kNoReturnPinSpringMessage);
    return;
  }
  if (!WriteCatalogueSpring(spring, chosen)) b.log.Fail("回针弹簧的尺寸未能全部更新：" + BuildLog::DisplayName(spring));
  if (!b.NewProject()) b.log.Save(spring);
}

namespace {

const char* const kNoLimitPinPlaceMessage =
    "限位钉和导杆：顶针板上没有不碰回针、中托司、螺丝和垫块的位置，保留原位置";
const char* const kNoPillarPlaceMessage = "支撑柱点：顶针板上没有能放下支撑柱的位置，保留原位置";

// Writes a real parameter of core_else; true when its value changed.
bool WritePlace(ProModelitem* item, const char* name, double value) {
  if (std::fabs(RecordNumber(GetParamValue(name, item)) - value) < 1e-6) return false;
  CString text;
  text.Format("%g", value);
  return SetParamValue(name, text, item) == PRO_TK_NO_ERROR;
}

}  // namespace

void FitEjectorSpaceParts(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  if (r.SPACEBLOCK != "YES" || r.EJPLATE != "YES") return;
  const ProMdl coreElse = b.coreElse.ok() ? b.coreElse.model : ProjectModelInSession(b, "core_else", PRO_MDL_ASSEMBLY);
  ProModelitem item;
  if (!coreElse || ProMdlToModelitem(coreElse, &item) != PRO_TK_NO_ERROR) return;
  if (GetParamValue("LIMIT_PIN_X", &item).IsEmpty()) return;  // a core_else whose parts follow fractions
  const EjectorSpacePlaces places = EjectorSpacePlacesOfRecord(r, ComponentCatalogueData);
  bool changed = false;
  if (places.limitPin.found) {
    changed |= WritePlace(&item, "LIMIT_PIN_X", places.limitPin.x);
    changed |= WritePlace(&item, "LIMIT_PIN_Y", places.limitPin.y);
  } else {
    ShowMessage(kNoLimitPinPlaceMessage);
  }
  if (places.pillars.found) {
    changed |= WritePlace(&item, "PILLAR_X", places.pillars.x);
    changed |= WritePlace(&item, "PILLAR_Y", places.pillars.y);
  } else {
    ShowMessage(kNoPillarPlaceMessage);
  }
  if (!changed) return;
  b.log.Regenerate(coreElse, 0);
  if (!b.NewProject()) b.log.Save(coreElse);
}

void FitSprueBushing(MoldBaseBuild& b) {
  if (!IsPinPointGate(b.in.Choices.GateType) || !b.stack.rspPresent) return;
  const ProMdl bushing = ProjectModelInSession(b, "sprue_bush", PRO_MDL_PART);
  if (!bushing) return;
  // The runner runs between the runner stripper plate and the plate under it, which parts
  // from it when the mold opens: the bushing goes through the top clamp plate, the plate
  // over the runner stripper plate and that plate, and ends at the runner, its length L (d6)
  // from its head, which sits as deep under the top face as the sprue system places it.
  const MoldBaseRecordType& r = MoldBaseRecord;
  const double sink = PlacedSprueHeadSink(ProjectModelInSession(b, "sprue_sys", PRO_MDL_ASSEMBLY));
  const double length = (b.stack.topClampPlatePresent ? RecordNumber(r.THICKNESS_TP) : 0.0) +
                        (b.stack.cavityAddPlate2Present ? b.stack.cavityAddPlate2Thickness : 0.0) +
                        b.stack.rspThickness - sink;
  if (length <= 0) return;
  ProDimension* dims = nullptr;
  const bool written = CollectDimensions(bushing, &dims) == PRO_TK_NO_ERROR &&
                       SetDimValueBySymbol(dims, "d6", length) == PRO_TK_NO_ERROR;
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  if (!written) {
    b.log.Fail("浇口套长度未能更新：" + BuildLog::DisplayName(bushing));
    return;
  }
  b.log.Regenerate(bushing, 0);
  if (!b.NewProject()) b.log.Save(bushing);
}

void FitSprueSeats(MoldBaseBuild& b) {
  // A plate the build took fresh from its template (a top clamp plate added to a base that had
  // none) has the template ring's seat: it takes the project's sprue system's.
  if (b.cavityPlates.assembly.ok()) WriteSprueSeats(b.targetPrefix, b.cavityPlates.assembly.model);
}

void FinishMoldBaseAssembly(MoldBaseBuild& b) {
  const ProMdl moldBase = b.moldBase.model;
  DimensionRows rows(b.log, moldBase);
  // The mold base's place on the machine: a position, on the side its sign gives.
  rows.Set("d0", RecordNumber(MoldBaseRecord.MBOFFSET_X));
  rows.Set("d1", RecordNumber(MoldBaseRecord.MBOFFSET_Y));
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
