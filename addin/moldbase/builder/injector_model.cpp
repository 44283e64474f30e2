// Between the two halves: the core side's stack values, the derived heights of the mold
// base (stored in the record, so that the parameter set written at the end carries them),
// and the injector model, whose parameters later commands read the mold base from.
#include "moldbase/builder/build_steps.h"
#include "moldbase/record/derived_values.h"
#include "moldbase/record/injector_model_params.h"
#include "moldbase/record/moldbase_record.h"

void ComputeDerivedHeightsOfBuild(MoldBaseBuild& b) {
  ComputeCoreValues(MoldBaseRecord, b.in.Choices, &b.stack);
  ComputeDerivedHeights(b.GateType());  // H_SB, H_EP, H_BP, as the dialog shows them
}

void UpdateInjectorModel(MoldBaseBuild& b) {
  const RetrievedModel injector = b.RetrieveProjectOrTemplate("injector_machine", ".prt", PRO_MDL_PART, true);
  if (!injector.ok()) return;
  WriteInjectorModelStackParams(injector.model);
  WriteInjectorModelLayoutParams(injector.model);
  if (b.NewOrPrefixChange()) b.log.Rename(injector.model, b.TargetName("injector_machine"));
}
