/*
 * Gathers the input of a mold-base build and answers the request for one.
 * MoldBaseChoicesFromRecord takes the choices from MoldBaseRecord, and MakeMoldBaseBuildInput
 * joins the choices it is given with the prefix test and copies of the module-wide state.
 * BuildMoldBase returns Refused, with the message it has shown as the reason.
 */
#include "moldbase/build/moldbase_build.h"

#include "common/messages.h"
#include "framework/project_settings.h"
#include "moldbase/dialog/moldbase_types.h"
#include "moldbase/record/moldbase_record.h"

const char* const kMoldBaseBuildMissingMessage = "模架生成功能尚未提供，模型未作改动";

MoldBaseChoices MoldBaseChoicesFromRecord() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  MoldBaseChoices choices;
  choices.GateType = r.MBTYPE;
  choices.PlateSupplier = r.MBSUPPLIER;
  choices.GuideSupplier = r.GPSUPPLIER;
  choices.Width = r.MBWIDTH;
  choices.Length = r.MBLENGTH;
  choices.HasTopClampPlate = HasTopClampPlate(r.MOLDBASETYPE);
  return choices;
}

bool IsPrefixChanged() {
  const ProjectSettingsRecord& p = ProjectSettings;
  // An empty NewPartPrefix counts as no change: P1 with P2 entered gives true, P1 with nothing
  // entered gives false.
  return !p.IsNewProject && !p.NewPartPrefix.IsEmpty() && p.NewPartPrefix != p.PartPrefix;
}

MoldBaseBuildInput MakeMoldBaseBuildInput(const MoldBaseChoices& choices) {
  MoldBaseBuildInput input;
  input.Choices = choices;
  input.PrefixChanged = IsPrefixChanged();
  input.Config = ConfigOptions;
  input.ModelNames = ModelNameTable;
  input.State = MoldBaseDialogState;
  return input;
}

MoldBaseBuildResult BuildMoldBase(const MoldBaseBuildInput& /*input*/) {
  MoldBaseBuildResult result;
  result.Outcome = MoldBaseBuildOutcome::Refused;
  result.Reason = kMoldBaseBuildMissingMessage;
  ShowMessage(kMoldBaseBuildMissingMessage);
  return result;
}
