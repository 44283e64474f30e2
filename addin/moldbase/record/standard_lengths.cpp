/*
 * Works out how long pins, screws, bushes and sleeves must be from the plate thicknesses in the
 * record, then looks the requirement up in the matching catalogue length series. The length
 * functions add up thicknesses, build a series path from the diameter and, for some parts, the
 * supplier, and let PickStandardLength store the pick. A missing or empty series shows a message,
 * returns PRO_TK_E_NOT_FOUND and leaves the old length in place. Plates, diameters and switches
 * must therefore be set first, and the HASCO steps before the lengths that subtract them.
 */
#include "moldbase/record/standard_lengths.h"

#include <cmath>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "toolkit/types.h"

const char* const kEgpTooLongMessage = "中托边所需的长度已经超过标准规格的最大长度!请修改其长度为非标值或修改板厚。";
const char* const kMissingSeriesMessage = "缺少长度系列：";

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }

bool On(const CString& field) { return field == "YES"; }
bool IsHasco(const CString& supplier) { return supplier == "HASCO"; }

// A series that gives entries: a path was built and the file holds at least one.
bool HasEntries(const CString& path) { return !path.IsEmpty() && !GetSeriesMax(path).IsEmpty(); }

// The series' file name (the message area holds 41 characters: the folders would not fit).
CString ShownSeriesName(const CString& path) { return path.Mid(path.ReverseFind('\\') + 1); }

// Screws above the series' longest entry take a non-standard length, the requirement
// rounded down to a multiple of 5.
int StoreScrewLength(CString& field, const CString& diameter, double required) {
  CString series = ScrewLengthSeriesPath(diameter);
  if (int status = PickStandardLength(series, required, field); status != PRO_TK_NO_ERROR) return status;
  // With a longest entry of 200, a requirement of 212 is stored as 210 in place of the series
  // pick.
  if (required > RecordNumber(GetSeriesMax(series))) field = FormatWhole(std::floor(required / 5.0) * 5.0);
  return PRO_TK_NO_ERROR;
}

// The share of a centre sleeve's diameter that its length takes.
double SleeveFactor(double diameter) {
  // The limits are inclusive and the factor falls in steps, so the share does not grow evenly:
  // diameter 20 gives 30, 26 gives 31.2, 30 gives 30 and 32 gives 24.
  if (diameter <= 20.0) return 1.5;
  if (diameter <= 26.0) return 1.2;
  if (diameter <= 30.0) return 1.0;
  return 0.75;
}

}  // namespace

// The check comes before the pick so that length is overwritten only when the series has entries;
// callers pass record fields directly and so keep the old value on failure.
int PickStandardLength(const CString& series, double required, CString& length) {
  if (!HasEntries(series)) {
    ShowMessageStr(kMissingSeriesMessage + ShownSeriesName(series));
    return PRO_TK_E_NOT_FOUND;
  }
  length = PickSeriesValue(series, required);
  return PRO_TK_NO_ERROR;
}

// Diameter 14 still counts in full and gives 14; diameter 16 gives 12.
double ScrewEngagement(double diameter) { return (diameter <= 14.0 ? 1.0 : 0.75) * diameter; }

// With THICKNESS_A 80, THICKNESS_B 70 and pins not on the core side the requirement is 145, and a
// HASCO step of 36 lowers it to 109. The step is read from GPIN_S2, so ComputeGuidePinStep has to
// run first when a plate has changed.
int ComputeGuidePinLength() {
  const double s2 = IsHasco(R().GPSUPPLIER) ? RecordNumber(R().GPIN_S2) : 0.0;
  const double added = On(R().CORE_ADDITION_PLT1) ? RecordNumber(R().CORE_ADDPLT1_THICK) : 0.0;
  double required = RecordNumber(R().THICKNESS_A) + RecordNumber(R().THICKNESS_B);
  if (R().GPINLOCATION == "Core_Side") {
    if (On(R().STR_PLT)) required += RecordNumber(R().THICKNESS_STR);
    // The added plate counts only together with an opening support plate; otherwise
    // CORE_ADDITION_PLT1 has no effect on the length.
    if (On(R().SUPPORT_PLT) && On(R().OPEN_SP)) required += RecordNumber(R().THICKNESS_SP) + added;
  }
  required -= s2 + 5.0;
  return PickStandardLength(SupplierCatalogueFile(R().GPSUPPLIER, kGuidePinFolder, R().DIA_GPIN, "GPLengthSeries.txt"),
                            required, R().GPINLENGTH);
}

int ComputeCoreScrewLength() {
  double required = ScrewEngagement(RecordNumber(R().DIA_CRSCREW)) + RecordNumber(R().THICKNESS_BP);
  if (On(R().SPACEBLOCK)) required += RecordNumber(R().THICKNESS_SB);
  // A support plate is counted here only while OPEN_SP is not "YES", the opposite of
  // ComputeGuidePinLength.
  if (!On(R().OPEN_SP) && On(R().SUPPORT_PLT)) required += RecordNumber(R().THICKNESS_SP);
  return StoreScrewLength(R().LENGTH_CRSCREW, R().DIA_CRSCREW, required);
}

int ComputeCavityScrewLength() {
  double required = ScrewEngagement(RecordNumber(R().DIA_CVSCREW)) + RecordNumber(R().THICKNESS_TP);
  if (R().MBTYPE == "热流道") required += RecordNumber(R().THICKNESS_RSP);
  if (On(R().CAV_ADDITION_PLT1)) required += RecordNumber(R().CAV_ADDPLT1_THICK);
  if (On(R().CAV_ADDITION_PLT2)) required += RecordNumber(R().CAV_ADDPLT2_THICK);
  return StoreScrewLength(R().LENGTH_CVSCREW, R().DIA_CVSCREW, required);
}

// A shouldered bush takes the length of a whole plate, A when the pins are on the core side and B
// otherwise; any other type asks for twice the pin diameter, 40 for a pin of 20. The two kinds
// also read different series files.
int ComputeGuideBushLength() {
  const bool shouldered = R().GBUSHTYPE == "Shoulder";
  double required;
  if (shouldered)
    required = RecordNumber(R().GPINLOCATION == "Core_Side" ? R().THICKNESS_A : R().THICKNESS_B);
  else
    required = 2.0 * RecordNumber(R().DIA_GPIN);
  return PickStandardLength(SupplierCatalogueFile(R().GPSUPPLIER, kGuidePinFolder, R().DIA_GPIN,
                                                  shouldered ? "GBushTLengthSeries.txt" : "GBushHLengthSeries.txt"),
                            required, R().GBUSHLENGTH);
}

int ComputeCoreCenterSleeveLength() {
  const double d = RecordNumber(R().DIA_CENTERSLEEVE1);
  double required = SleeveFactor(d) * d + RecordNumber(R().THICKNESS_BP);
  if (On(R().SUPPORT_PLT) && R().OPEN_SP == "NO") required += RecordNumber(R().THICKNESS_SB);
  return PickStandardLength(CenterSleeveFile(R().DIA_CENTERSLEEVE1, "CenterSleeveLengthSeries.txt"), required,
                            R().LENGTH_CENTERSLEEVE1);
}

int ComputeCavityCenterSleeveLength() {
  const double d = RecordNumber(R().DIA_CENTERSLEEVE2);
  const double required = SleeveFactor(d) * d + RecordNumber(R().THICKNESS_TP);
  return PickStandardLength(CenterSleeveFile(R().DIA_CENTERSLEEVE2, "CenterSleeveLengthSeries.txt"), required,
                            R().LENGTH_CENTERSLEEVE2);
}

int PickEgpLength(const CString& supplier, const CString& diameter, double s2, CString& length) {
  const double d = RecordNumber(diameter);
  const double required = RecordNumber(R().THICKNESS_BP) + RecordNumber(R().THICKNESS_SB) + d - s2;
  // The pick goes to a copy first, because length may be the record field itself and has to
  // survive a refused pick.
  CString pick = length;
  if (int status = PickStandardLength(SupplierCatalogueFile(supplier, kEgpFolder, diameter, "EGPLengthSeries.txt"),
                                      required, pick);
      status != PRO_TK_NO_ERROR)
    return status;
  // With THICKNESS_BP 30, THICKNESS_SB 90, diameter 20 and no step the requirement is 140: a pick
  // of 130 is accepted, 125 is refused.
  if (RecordNumber(pick) < required - 0.5 * d) return PRO_TK_E_NOT_FOUND;  // too short by more than half the diameter
  length = pick;
  return PRO_TK_NO_ERROR;
}

int ComputeEgpLength() {
  const double s2 = IsHasco(R().EGPSUPPLIER) ? RecordNumber(R().EGP_S2) : 0.0;
  const int status = PickEgpLength(R().EGPSUPPLIER, R().DIA_EGP, s2, R().EGPLENGTH);
  // What the pin (the new length or the one kept) reaches beyond the bottom clamp plate and
  // the space block.
  const double beyond =
      RecordNumber(R().EGPLENGTH) + s2 - RecordNumber(R().THICKNESS_SB) - RecordNumber(R().THICKNESS_BP);
  // The message appears when the pin reaches 3 or less beyond the two plates, whether its length
  // was just picked or kept after a failure.
  if (beyond + 5.0 <= 8.0) ShowMessage(kEgpTooLongMessage);
  return status;
}

CString GuidePinStepSeries(const CString& diameter) {
  return SupplierCatalogueFile("HASCO", kGuidePinFolder, diameter, "GPinS2LengthSeries.txt");
}

CString PickGuidePinStep(const CString& diameter, const CString& plateThickness) {
  CString pick = PickSeriesValue(GuidePinStepSeries(diameter), RecordNumber(plateThickness));
  // The fallback keeps the thickness text as it stands, so "27.6" stays "27.6";
  // GuidePinStepForPlate starts from a number and writes "28".
  return pick.IsEmpty() ? plateThickness : pick;
}

CString GetEgpStepLength(const CString& diameter) { return PickGuidePinStep(diameter, R().THICKNESS_BP); }

CString GuidePinStepForPlate(const CString& diameter, double plateThickness) {
  CString pick = PickSeriesValue(GuidePinStepSeries(diameter), plateThickness);
  return pick.IsEmpty() ? FormatWhole(plateThickness) : pick;
}

void ComputeGuidePinStep() {
  double plate = RecordNumber(R().THICKNESS_A);
  if (R().GPINLOCATION == "Core_Side")
    plate = RecordNumber(On(R().SUPPORT_PLT) && On(R().OPEN_SP) ? R().THICKNESS_SP : R().THICKNESS_B);
  R().GPIN_S2 = GuidePinStepForPlate(R().DIA_GPIN, plate);
}

namespace {
CString SupportPinBushSeries() {
  return SupplierCatalogueFile(R().GPSUPPLIER, kSupportPinFolder, R().DIA_SUPPORTPIN, "SPBushTLengthSeries.txt");
}
}  // namespace

int ComputeCavitySupportPinBushLength(bool cavityBushOffset) {
  double cavity = RecordNumber(R().THICKNESS_A);
  if (cavityBushOffset) cavity -= RecordNumber(R().SPINBUSH_OFFSET);
  return PickStandardLength(SupportPinBushSeries(), cavity, R().SPINBUSH_LENGTH);
}

int ComputeCoreSupportPinBushLength() {
  return PickStandardLength(SupportPinBushSeries(), RecordNumber(R().THICKNESS_B), R().SPINBUSH_LENGTH1);
}

// Both bushes are computed even if the first finds no series; the status returned is that of the
// cavity bush.
int ComputeSupportPinBushLengths(bool cavityBushOffset) {
  const int status = ComputeCavitySupportPinBushLength(cavityBushOffset);
  ComputeCoreSupportPinBushLength();
  return status;
}

int ComputeSpaceBlockScrewLength() {
  const double d = RecordNumber(R().DIA_SBSCREW);
  return PickStandardLength(ScrewLengthSeriesPath(R().DIA_SBSCREW), RecordNumber(R().THICKNESS_BP) + 0.75 * d,
                            R().LENGTH_SBSCREW);
}

int ComputeEjectorPlateScrewLength() { return ComputeEjectorPlateScrewLengthFor(R().DIA_EPSCREW); }

// The diameter comes from the caller, but the result still goes to LENGTH_EPSCREW. With
// THICKNESS_EP 25 and diameter 8 the first rule asks for 29; a THICKNESS_ERP of 15 is below 20 and
// switches to 15 + 25 - 8 = 32.
int ComputeEjectorPlateScrewLengthFor(const CString& diameter) {
  const double d = RecordNumber(diameter);
  double required = RecordNumber(R().THICKNESS_EP) + d / 2.0;
  if (RecordNumber(R().THICKNESS_ERP) < required - d - 1.0)
    required = RecordNumber(R().THICKNESS_ERP) + RecordNumber(R().THICKNESS_EP) - d;
  return PickStandardLength(ScrewLengthSeriesPath(diameter), required, R().LENGTH_EPSCREW);
}

int ComputeReturnPinScrewLength() {
  // The screw diameter comes from the catalogue data, not from the record, so RPDATA_4 must belong
  // to the current return pin before this runs.
  const CString& d = ComponentCatalogueData.RPDATA_4;
  return PickStandardLength(ScrewLengthSeriesPath(d), RecordNumber(R().THICKNESS_STR) + 0.75 * RecordNumber(d),
                            R().LENGTH_RPSCREW);
}

int ComputeAdditionalReturnPinScrewLength() {
  const CString& d = ComponentCatalogueData.RP2DATA_4;
  return PickStandardLength(ScrewLengthSeriesPath(d), RecordNumber(R().THICKNESS_STR) + 0.75 * RecordNumber(d),
                            R().LENGTH_RPSCREW2);
}
