#include "moldbase/accessories/plate_lengths.h"

#include "mfc/mfc.h"
#include "moldbase/dialog/moldbase_config.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
double Num(const CString& text) { return RecordNumber(text); }
bool On(const CString& text) { return text == "YES"; }
bool CoreSide() { return R().GPINLOCATION == "Core_Side"; }

// The thickness of an added plate, 0 while it is not added.
double Added(const CString& present, const CString& thickness) { return On(present) ? Num(thickness) : 0.0; }

}  // namespace

void ComputeSupportPinLength() {
  const double runner = R().RSP_OPEN == "NO" ? Num(R().THICKNESS_RSP) : 0.0;
  const double s = Num(R().STROKE_A) + Num(R().THICKNESS_TP) + Num(R().THICKNESS_A) +
                   Added(R().CAV_ADDITION_PLT1, R().CAV_ADDPLT1_THICK) +
                   Added(R().CAV_ADDITION_PLT2, R().CAV_ADDPLT2_THICK) + runner;
  const double length = R().MBTYPE == "细水口" ? s - Num(R().SPINBUSH_OFFSET) + Num(R().STROKE_RSP) - 2.0
                                              : s + Num(R().SP_L) + Num(R().STROKE_RSP);
  R().LENGTH_SPIN = FormatWhole(length);
}

void RecomputeAfterAPlate() {
  ComputeCavityScrewLength();
  if (CoreSide()) ComputeGuideBushLength();
  ComputeGuidePinLength();
  ComputeSupportPinLength();
  double bolt = Num(R().THICKNESS_A) + Added(R().CAV_ADDITION_PLT1, R().CAV_ADDPLT1_THICK) - Num(R().SPHOLEDP) +
                Num(R().STROKE_A);
  if (ConfigOptions.PullerBoltAExtended == "YES") bolt += Num(ConfigOptions.PullerBoltAExtension);
  R().LENGTH_SHDBOLTA = FormatWhole(bolt);
  if (!CoreSide()) R().GPIN_S2 = PickGuidePinStep(R().DIA_GPIN, R().THICKNESS_A);
  ComputeCavitySupportPinBushLength(R().MBTYPE == "细水口");
}

void RecomputeAfterBPlate() {
  if (!CoreSide()) ComputeGuideBushLength();
  ComputeGuidePinLength();
  if (CoreSide() && R().OPEN_SP == "NO") R().GPIN_S2 = PickGuidePinStep(R().DIA_GPIN, R().THICKNESS_B);
  ComputeCoreSupportPinBushLength();
}

void RecomputeAfterTopPlate() {
  ComputeCavityCenterSleeveLength();
  R().LENGTH_SHDBOLTB = FormatWhole(Num(R().THICKNESS_TP) - Num(ComponentCatalogueData.SHDBOLTDATA_11) - 1.0);
  ComputeCavityScrewLength();
  ComputeSupportPinLength();
}

void RecomputeAfterBottomPlate() {
  R().EGP_S2 = GetEgpStepLength(R().DIA_EGP);
  ComputeSpaceBlockScrewLength();
  ComputeCoreCenterSleeveLength();
  ComputeEgpLength();
  ComputeCoreScrewLength();
  const double pin = Num(R().EGPLENGTH) + (R().EGPSUPPLIER == "HASCO" ? Num(R().EGP_S2) : 0.0);
  if (pin - Num(R().THICKNESS_SB) - Num(R().THICKNESS_BP) + 5.0 <= 8.0) AfxMessageBox(kEgpTooLongMessage);
}

void RecomputeAfterRunnerStripperPlate() {
  ComputeCavityScrewLength();
  ComputeSupportPinLength();
}

void RecomputeAfterStripperPlate() {
  ComputeReturnPinScrewLength();
  ComputeAdditionalReturnPinScrewLength();
  ComputeGuidePinLength();
}

void RecomputeAfterSupportPlate() {
  ComputeCoreScrewLength();
  ComputeGuidePinLength();
  if (CoreSide() && R().OPEN_SP == "YES") R().GPIN_S2 = PickGuidePinStep(R().DIA_GPIN, R().THICKNESS_SP);
}
