// The models of the project that follow the size of the mold base rather than one plate:
// the mold component assembly, the safety strap, the eyebolts of the A and B plates and the
// workpiece. In a plain rebuild each is redone only when what drives it changed since the
// dialog opened; the workpiece always.
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/model_updates.h"
#include "moldbase/builder/moldbase_symbols.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

// When nothing relevant changed this returns before retrieving, and b.moldComp stays as it was.
// Code that uses it later must test ok() first.
void RedoMoldComponentAssembly(MoldBaseBuild& b) {
  const MoldBaseDialogStateType& s = b.in.State;
  // The sizes are compared as text, so "300" against "300.0" counts as a change and only causes a
  // redo.
  const bool sizeChanged = b.in.Choices.Width != s.StartWidth || b.in.Choices.Length != s.StartLength;
  if (!b.NewOrPrefixChange() && !sizeChanged) return;
  b.moldComp = b.RetrieveProjectOrTemplate("mold_comp", ".asm", PRO_MDL_ASSEMBLY, true);
  if (!b.moldComp.ok()) return;
  const ProMdl model = b.moldComp.model;
  {
    DimensionRows rows(b.log, model);
    namespace m = moldbase_templates::mold_components;
    // The size is split evenly about the centre: a width of 300 sets 150 on the right and 150 on
    // the left.
    rows.Set(m::kHalfWidthRight, b.Width() * 0.5);
    rows.Set(m::kHalfWidthLeft, b.Width() * 0.5);
    rows.Set(m::kHalfLengthFront, b.Length() * 0.5);
    rows.Set(m::kHalfLengthBack, b.Length() * 0.5);
  }
  WritePartPrefix(model, b.prefixChanged);
  if (b.NewOrPrefixChange()) b.log.Rename(model, b.TargetName("mold_comp"));
  b.log.Regenerate(model, 0);
}

void RedoSafetyStrap(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange() && b.in.Choices.Width == b.in.State.StartWidth) return;
  const RetrievedModel strap = b.RetrieveProjectOrTemplate("safety_strap", ".asm", PRO_MDL_ASSEMBLY, false);
  if (!strap.ok()) return;
  // Needs no condition: in a plain rebuild the target is the name the strap was just retrieved
  // under.
  b.log.Rename(strap.model, b.TargetName("safety_strap"));
  ProModelitem item;
  // The strap is driven by model parameters, not by dimension rows. They must be set before the
  // regeneration below, which brings them into the geometry.
  if (ProMdlToModelitem(strap.model, &item) == PRO_TK_NO_ERROR) {
    SetParamValue("TYPE", SafetyStrapType(b.Width()), &item);
    SetParamValue("H_TP", SafetyStrapHeight(MoldBaseRecord, b.GateType(), b.stack), &item);
  }
  b.log.Regenerate(strap.model, 0);
}

void UpdateEyebolts(MoldBaseBuild& b) {
  if (ProjectSettings.Customer == "QMV") return;  // its molds have no catalogue eyebolts
  const MoldBaseRecordType& r = MoldBaseRecord;
  // Each row pairs a model with its diameter now and at the dialog's opening. The suffix is part
  // of the file name looked up, so its spelling must match the models.
  const struct {
    const char* suffix;
    const CString& diameter;
    const CString& atStart;
  } eyebolts[] = {{"eyeblot_cv", r.DIA_EYEBOLTA, b.in.State.StartEyeboltDiameterA},
                  {"eyeblot_cr", r.DIA_EYEBOLTB, b.in.State.StartEyeboltDiameterB}};
  for (const auto& e : eyebolts) {
    // Each eyebolt is judged by itself: a new diameter for A leaves the model of B alone.
    if (!b.NewOrPrefixChange() && e.diameter == e.atStart) continue;
    const RetrievedModel eyebolt = b.RetrieveProjectOrTemplate(e.suffix, ".prt", PRO_MDL_PART, false);
    if (!eyebolt.ok()) continue;
    UpdateEyeboltModel(eyebolt.model, e.diameter, b.log);
    // A plain rebuild saves the changed model here; a new project or prefix change only renames it
    // at this point.
    if (b.NewOrPrefixChange()) b.log.Rename(eyebolt.model, b.TargetName(e.suffix));
    else b.log.Save(eyebolt.model);
  }
}

void RedoWorkpiece(MoldBaseBuild& b) {
  const RetrievedModel workpiece = b.RetrieveProjectOrTemplate("workpiece", ".prt", PRO_MDL_PART, true);
  if (!workpiece.ok()) return;
  const MoldBaseRecordType& r = MoldBaseRecord;
  {
    DimensionRows rows(b.log, workpiece.model);
    namespace w = moldbase_templates::workpiece;
    // Pairs each template dimension with its record field; POCKETDPB drives the core pocket's
    // depth and POCKETDPA the cavity's. The fields are held by reference and converted to numbers
    // in the loop.
    const std::pair<const char*, const CString&> pocket[] = {
        {w::kPocketY1, r.POCKETY1},          {w::kPocketX1, r.POCKETX1},
        {w::kPocketX2, r.POCKETX2},          {w::kCorePocketDepth, r.POCKETDPB},
        {w::kCavityPocketDepth, r.POCKETDPA}, {w::kPocketY2, r.POCKETY2}};
    for (const auto& [symbol, field] : pocket) rows.Set(symbol, RecordNumber(field));
    b.log.Regenerate(workpiece.model, 0);
  }
  if (b.NewOrPrefixChange()) b.log.Rename(workpiece.model, b.TargetName("workpiece"));
}
