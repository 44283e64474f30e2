/*
 * Recalculates pin, bolt, screw and bush lengths that depend on plate thicknesses. The
 * RecomputeAfter functions work on the shared mold base record, reading thicknesses and storing
 * results there, so a new thickness must be in the record before the call. The guide pin's side
 * decides which plate sets the bush length and which sets the pin step GPIN_S2.
 */
#include "moldbase/accessories/plate_lengths.h"

#include <cmath>

#include "mfc/mfc.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
bool On(const CString& text) { return text == "YES"; }
bool CoreSide() { return R().GPINLOCATION == "Core_Side"; }

// The thickness of an added plate, 0 while it is not added.
double Added(const CString& present, const CString& thickness) { return On(present) ? RecordNumber(thickness) : 0.0; }

}  // namespace

namespace {

// The plates and the stroke the support pin reaches through besides S1, S2 and E or l: the
// top clamp plate, the A plate and the plates added under it, the runner stripper plate
// while it stays closed.
double SupportPinPlates() {
  const double runner = R().RSP_OPEN == "NO" ? RecordNumber(R().THICKNESS_RSP) : 0.0;
  return RecordNumber(R().THICKNESS_TP) + RecordNumber(R().THICKNESS_A) +
         Added(R().CAV_ADDITION_PLT1, R().CAV_ADDPLT1_THICK) + Added(R().CAV_ADDITION_PLT2, R().CAV_ADDPLT2_THICK) +
         runner;
}

bool PinPointGate() { return R().MBTYPE == "细水口"; }

}  // namespace

// With plates of 110, stroke A 100 and runner stroke 10, a bush offset of 5 gives 110 + 100 - 5 +
// 10 - 2 = 213 for "细水口". Other types ignore the offset and add the protect length: 20 gives 240.
CString SupportPinLengthFor(const CString& strokeA, const CString& strokeRsp, const CString& bushOffset,
                            const CString& protectLength) {
  const double s = RecordNumber(strokeA) + SupportPinPlates();
  const double length = PinPointGate() ? s - RecordNumber(bushOffset) + RecordNumber(strokeRsp) - 2.0
                                       : s + RecordNumber(protectLength) + RecordNumber(strokeRsp);
  return FormatWhole(length);
}

// Solves the "细水口" form for stroke A: length 213, plates 110, offset 5 and runner stroke 10 give
// back 100.
CString StrokeAForSupportPinLength(const CString& length, const CString& strokeRsp, const CString& bushOffset) {
  return FormatWhole(RecordNumber(length) - SupportPinPlates() + RecordNumber(bushOffset) - RecordNumber(strokeRsp) +
                     2.0);
}

void ComputeSupportPinLength() {
  R().LENGTH_SPIN = SupportPinLengthFor(R().STROKE_A, R().STROKE_RSP, R().SPINBUSH_OFFSET, R().SP_L);
}

CString ShoulderBoltALength(const CString& holeDepth, const CString& strokeA) {
  double bolt = RecordNumber(R().THICKNESS_A) + Added(R().CAV_ADDITION_PLT1, R().CAV_ADDPLT1_THICK) -
                RecordNumber(holeDepth) + RecordNumber(strokeA);
  if (ConfigOptions.PullerBoltAExtended == "YES") bolt += RecordNumber(ConfigOptions.PullerBoltAExtension);
  return FormatWhole(bolt);
}

CString SupportPinDeflectionText(const CString& length, const CString& diameter, const CString& protectLength) {
  const double plate = RecordNumber(R().THICKNESS_A) + Added(R().CAV_ADDITION_PLT1, R().CAV_ADDPLT1_THICK);
  // Millimetres to kilograms: 500 x 400 x 100 gives 157.
  const double mass = RecordNumber(R().MBLENGTH) * RecordNumber(R().MBWIDTH) * plate * 7.85 / 1000000.0;
  // The load is taken at mid-thickness of the plate, hence half of it comes off: 400 - 40 - 50 =
  // 310, then 31 after the division by 10.
  double lever = RecordNumber(length) - RecordNumber(R().THICKNESS_TP) - plate * 0.5;
  if (R().MBTYPE == "简化型细水口") lever -= RecordNumber(protectLength);
  lever /= 10.0;
  const double d = RecordNumber(diameter) / 10.0;
  const double sag = 8.0 * mass * lever * lever * lever / (3.0 * 3.1415926 * 210000.0 * d * d * d * d);
  // A zero diameter makes the quotient infinite or not a number, so the text stays empty.
  if (d == 0.0 || !std::isfinite(sag)) return CString();
  CString text;
  text.Format("%0.2fmm", sag);
  return text;
}

void RecomputeAfterAPlate() {
  ComputeCavityScrewLength();
  if (CoreSide()) ComputeGuideBushLength();
  ComputeGuidePinLength();
  ComputeSupportPinLength();
  R().LENGTH_SHDBOLTA = ShoulderBoltALength(R().SPHOLEDP, R().STROKE_A);
  // With the pin on the other side than the core, its step follows the A plate; otherwise the B or
  // support plate sets it.
  if (!CoreSide()) R().GPIN_S2 = PickGuidePinStep(R().DIA_GPIN, R().THICKNESS_A);
  ComputeCavitySupportPinBushLength(R().MBTYPE == "细水口");
}

void RecomputeAfterBPlate() {
  if (!CoreSide()) ComputeGuideBushLength();
  ComputeGuidePinLength();
  // Only without a support plate does the B plate set the step; with OPEN_SP "YES"
  // RecomputeAfterSupportPlate picks it from THICKNESS_SP.
  if (CoreSide() && R().OPEN_SP == "NO") R().GPIN_S2 = PickGuidePinStep(R().DIA_GPIN, R().THICKNESS_B);
  ComputeCoreSupportPinBushLength();
}

void RecomputeAfterTopPlate() {
  ComputeCavityCenterSleeveLength();
  R().LENGTH_SHDBOLTB =
      FormatWhole(RecordNumber(R().THICKNESS_TP) - RecordNumber(ComponentCatalogueData.SHDBOLTDATA_11) - 1.0);
  ComputeCavityScrewLength();
  ComputeSupportPinLength();
}

// EGP_S2 and EGPLENGTH are renewed before the last step reads them. S2 counts there only for
// HASCO: length 120 and step 20 give 140, for another supplier 120.
void RecomputeAfterBottomPlate() {
  R().EGP_S2 = GetEgpStepLength(R().DIA_EGP);
  ComputeSpaceBlockScrewLength();
  ComputeCoreCenterSleeveLength();
  ComputeEgpLength();
  ComputeCoreScrewLength();
  const double pin = RecordNumber(R().EGPLENGTH) + (R().EGPSUPPLIER == "HASCO" ? RecordNumber(R().EGP_S2) : 0.0);
  if (pin - RecordNumber(R().THICKNESS_SB) - RecordNumber(R().THICKNESS_BP) + 5.0 <= 8.0)
    AfxMessageBox(kEgpTooLongMessage);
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
