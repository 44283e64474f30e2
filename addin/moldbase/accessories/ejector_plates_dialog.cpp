/*
 * Carries the opening, OK and Cancel steps shared by the two ejector plate dialogs, and moves the
 * parts that depend on the plates' offsets. A derived dialog calls OpenEjectorPlate while opening
 * and FinishOK from its OnOK, passing a callback for its own value. FinishOK first compares the
 * members with the record, then writes them, and only then recomputes positions and lengths from
 * the record.
 */
#include "moldbase/accessories/ejector_plates_dialog.h"

#include "moldbase/record/component_locations.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {
CString MoldBaseRecordType::* const kOffsets[4] = {&MoldBaseRecordType::OFFSETEP_X1, &MoldBaseRecordType::OFFSETEP_X2,
                                                   &MoldBaseRecordType::OFFSETEP_Y1,
                                                   &MoldBaseRecordType::OFFSETEP_Y2};
}  // namespace

void PlaceForEjectorPlates(bool offsetsChanged) {
  MoldBaseRecordType& r = MoldBaseRecord;
  const RefreshSizes sizes = SizesOf(r.MBWIDTH, r.MBLENGTH);  // U = sizes.X(), V = sizes.Y()
  const ComponentParams params = ComponentParams::Read(r.GPSUPPLIER, r.MBTYPE);
  if (!params.Empty()) {
    // With a width of 300, parameter 21 at 20, a space block of 48 and a clearance of 2, X is 150
    // - 20 - 48 - 2 = 80.
    r.EPSCREWX = FormatWhole(sizes.X() * 0.5 - params.Number(21) - RecordNumber(r.WIDTH_SB) -
                             RecordNumber(r.CLEARANCE_SB));
    // Y has no space block to subtract: a length of 400 and parameter 22 at 30 give 200 - 30 =
    // 170.
    r.EPSCREWY = FormatWhole(sizes.Y() * 0.5 - params.Number(22));
  }
  // The screw base position above is refreshed on every OK, but pins and screw rows move only
  // after an offset change.
  if (!offsetsChanged) return;
  EdgeDistances insets;
  insets.rx = params.Number(6);
  insets.ry = params.Number(7);
  insets.ex = params.Number(10);
  insets.ey = params.Number(11);
  PlaceReturnPins(insets, sizes, true);
  PlaceEjectorGuidePins(insets, sizes, true);
  SetEjectorPlateScrews();
}

BEGIN_MESSAGE_MAP(CEjectorPlatesDialog, CPlateDialog)
  ON_BN_CLICKED(kWithEjectorPlatesRadio, &CEjectorPlatesDialog::OnBnClickedEjectorPlatesYes)
  ON_BN_CLICKED(kWithoutEjectorPlatesRadio, &CEjectorPlatesDialog::OnBnClickedEjectorPlatesNo)
END_MESSAGE_MAP()

CEjectorPlatesDialog::CEjectorPlatesDialog(UINT idd, const PlateModelSource& plate, const EjectorPlateFields& fields)
    : CPlateDialog(idd, plate), fields_(fields) {}

void CEjectorPlatesDialog::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) DDX_Text(pDX, kEjectorOffsetEdit + i, m_strOffset[i]);
  DDX_Control(pDX, kPlatePreviewFrame, m_picPreview);
}

bool CEjectorPlatesDialog::OpenEjectorPlate() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  FillDefaultThickness(fields_.defaultLine);
  FillMaterialList(false);
  m_strThickness = r.*fields_.thickness;
  for (int i = 0; i < 4; ++i) m_strOffset[i] = r.*kOffsets[i];
  ejectorPlatesAtOpening_ = r.EJPLATE;
  CheckRadioButton(kWithEjectorPlatesRadio, kWithoutEjectorPlatesRadio,
                   r.EJPLATE == "YES" ? kWithEjectorPlatesRadio : kWithoutEjectorPlatesRadio);
  // A false result means the dialog has ended, so no preview is loaded and the caller must stop
  // opening too.
  if (!OpenPlateModel()) return false;
  LoadPreview(r.SBLAYOUT == "纵向" ? kEjectorPlatesLengthwisePreview : kEjectorPlatesCrosswisePreview);
  return true;
}

void CEjectorPlatesDialog::FinishOK(void (*writeOwnValue)(CEjectorPlatesDialog&)) {
  UpdateData(TRUE);
  MoldBaseRecordType& r = MoldBaseRecord;
  // Both comparisons must precede the writes below, or nothing would count as changed. They
  // compare text, so 25 and 25.0 differ.
  const bool thicknessChanged = m_strThickness != r.*fields_.thickness;
  bool offsetsChanged = false;
  for (int i = 0; i < 4; ++i) offsetsChanged |= m_strOffset[i] != r.*kOffsets[i];
  r.*fields_.thickness = m_strThickness;
  for (int i = 0; i < 4; ++i) r.*kOffsets[i] = m_strOffset[i];
  writeOwnValue(*this);
  WriteMaterialIfChanged();
  // Runs after the offsets are in the record, since it is told only that they changed and not
  // their values.
  PlaceForEjectorPlates(offsetsChanged);
  if (thicknessChanged) ComputeEjectorPlateScrewLength();
  // Comes after every step that moves a part, so that the snapshot holds the new positions.
  WriteComponentLocations();
  ReleasePreview();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CEjectorPlatesDialog::OnCancel() {
  MoldBaseRecord.EJPLATE = ejectorPlatesAtOpening_;
  // Lets the derived dialog put back a switch its radios wrote; the default does nothing.
  RestoreOwnSwitch();
  ReleasePreview();
  CDialog::OnCancel();
}

void CEjectorPlatesDialog::OnBnClickedEjectorPlatesYes() { MoldBaseRecord.EJPLATE = "YES"; }
void CEjectorPlatesDialog::OnBnClickedEjectorPlatesNo() { MoldBaseRecord.EJPLATE = "NO"; }
