/*
 * Keeps one global dialog state: sets its starting flags, copies start values from MoldBaseRecord,
 * and derives catalogue keys and preview geometry. The catalogue functions depend on order:
 * ComputeStandardWidth stores the width key, ComputeStandardLength uses that key to find its
 * series, and CurrentComponentParamFile needs both keys to name a file.
 */
#include "moldbase/record/moldbase_dialog_state.h"

#include <cstdlib>
#include <vector>

#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/types.h"

MoldBaseDialogStateType MoldBaseDialogState;

namespace {

MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

// The key is overwritten on failure too. With no series it becomes empty, so a key from an earlier
// choice does not outlive a failed lookup.
int StoreKey(CString& key, const CString& series, double required) {
  key = series.IsEmpty() ? CString() : PickSeriesValue(series, required);
  return key.IsEmpty() ? PRO_TK_E_NOT_FOUND : PRO_TK_NO_ERROR;
}

}  // namespace

// Returns a pointer into the global state, so the caller can read or set the flag through it.
// Sections outside 1 to 7 give nullptr, which callers must test for.
bool* AcceptedFlagOfSection(int section) {
  switch (section) {
    case 1: return &S().GuidePinAccepted;
    case 2: return &S().SupportPinAccepted;
    case 3: return &S().ReturnPinAccepted;
    case 4: return &S().EgpAccepted;
    case 5: return &S().EjectorPlateScrewAccepted;
    case 6: return &S().CoreScrewAccepted;
    case 7: return &S().CavityScrewAccepted;
    default: return nullptr;
  }
}

void StartMoldBaseDialogState() {
  S().EyeboltCentredA = S().EyeboltCentredB = "NO";
  S().Egp5SideChanged = S().Egp6SideChanged = "NO";
  S().ReturnPin5SideChanged = S().ReturnPin6SideChanged = "NO";
  S().OffsetXSideChanged = S().OffsetYSideChanged = "NO";
  // The result is dereferenced untested, which holds only while each number in this range has a
  // case in AcceptedFlagOfSection.
  for (int section = 1; section <= 7; ++section) *AcceptedFlagOfSection(section) = true;
  S().PocketCornerStyleA = S().PocketCornerStyleB = 0;
  S().PocketCornerRadiusA = S().PocketCornerRadiusB = "10";
}

// Takes the record as it stands at the call, so the record must be loaded beforehand. Later edits
// to it do not reach these start values until the next call.
void CaptureMoldBaseStartValues() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  S().StartGateType = r.MBTYPE;
  S().StartWidth = r.MBWIDTH;
  S().StartLength = r.MBLENGTH;
  S().StartSpaceBlockThickness = r.THICKNESS_SB;
  S().StartSpaceBlock = r.SPACEBLOCK;
  S().StartStopPin = r.STOP_PIN;
  S().StartEjectorPlate = r.EJPLATE;
  S().StartStopPinThickness = r.THICKNESS_STOPPIN;
  S().StartClampWidthX1 = r.CLAMPW_X1;
  S().StartClampWidthX2 = r.CLAMPW_X2;
  S().StartClampWidthY1 = r.CLAMPW_Y1;
  S().StartClampWidthY2 = r.CLAMPW_Y2;
  S().StartGuidePinLocation = r.GPINLOCATION;
  S().StartRunnerStripperThickness = r.THICKNESS_RSP;
  S().StartEyeboltDiameterA = r.DIA_EYEBOLTA;
  S().StartEyeboltDiameterB = r.DIA_EYEBOLTB;
  S().StartEgpDiameter = r.DIA_EGP;
  S().StartEgpSupplier = r.EGPSUPPLIER;
  S().InsulatingPlate = r.MBTYPE == "热流道";
}

// The limit itself belongs to the larger count: 490.0 gives "4", 489.9 gives "2".
CString EyeboltCountForLength(double length) { return length >= 490.0 ? "4" : "2"; }

CString SideChangedFlag(const CString& oldValue, const CString& newValue) {
  // Zero counts as not below, and atof reads text without a number as 0. So "-5" to "3" or to ""
  // gives "YES", while "-5" to "-8" and "5" to "0" give "NO".
  const bool wasBelow = std::atof(oldValue) < 0.0;
  const bool isBelow = std::atof(newValue) < 0.0;
  return wasBelow != isBelow ? "YES" : "NO";
}

void SetPreviewGeometry(int frameWidth, int frameHeight, int dialogWidth, int dialogHeight) {
  S().PreviewScaleX = frameWidth;
  S().PreviewScaleY = frameHeight;
  // The cast drops the fraction: a dialog 800 wide gives 10.264, stored as 10, and a height of 600
  // gives 157.2, stored as 157.
  S().PreviewOffsetX = static_cast<int>(dialogWidth * 0.01283);
  S().PreviewOffsetY = static_cast<int>(dialogHeight * 0.262);
}

int ComputeStandardWidth(const CString& guideSupplier, const CString& gateType, double width) {
  // The lookup asks for 6 more than the given width, so 250 is looked up as 256.
  return StoreKey(S().StandardWidth, WidthSeriesPath(guideSupplier, gateType), width + 6.0);
}

int ComputeStandardLength(const CString& guideSupplier, const CString& gateType, double length) {
  // The series path uses the stored width key, so a changed width calls for ComputeStandardWidth
  // first, otherwise the length is picked from the old width's series.
  return StoreKey(S().StandardLength, LengthSeriesPath(guideSupplier, gateType, S().StandardWidth), length + 6.0);
}

CString CurrentComponentParamFile(const CString& guideSupplier, const CString& gateType) {
  // A width chosen before the length keeps the key of the length chosen for the old width,
  // which the new width's series may not have: that pair is no size of the catalogue, and
  // its file is not asked for until the length is chosen too. (Without a series to look in,
  // the file is asked for as it is named.)
  const std::vector<CString> lengths = ReadSeriesEntries(LengthSeriesPath(guideSupplier, gateType, S().StandardWidth));
  // Starts true when no lengths could be read, so the check below cannot reject the pair.
  bool listed = lengths.empty();
  // Entries are compared as numbers, so "300" matches "300.0". An empty key is excluded first,
  // because atof would read it as 0 and match an entry that also reads as 0.
  for (const CString& entry : lengths)
    listed = listed || (!S().StandardLength.IsEmpty() && std::atof(entry) == std::atof(S().StandardLength));
  // An empty result tells the caller there is no file to ask for with the present pair of keys.
  if (!listed) return CString();
  return ComponentParamFilePath(guideSupplier, gateType, S().StandardWidth, S().StandardLength);
}
