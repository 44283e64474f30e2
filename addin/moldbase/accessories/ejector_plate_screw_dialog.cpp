/*
 * Specialises the shared screw pattern dialog for the ejector plate screws. The field table tells
 * the base class which record fields, flag and loader to use, and this class adds the diameter
 * list and the screw length. The length is written on a diameter choice, ahead of OK, so it is
 * saved at opening and restored by OnCancel.
 */
#include "moldbase/accessories/ejector_plate_screw_dialog.h"

#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/standard_lengths.h"

namespace {
const ScrewPatternFields kFields{&MoldBaseRecordType::DIA_EPSCREW,
                                 &MoldBaseRecordType::QTY_EPSCREW,
                                 &MoldBaseRecordType::EPSCREWX,
                                 &MoldBaseRecordType::EPSCREWY,
                                 "EPSCREWX",
                                 "EPSCREWY",
                                 ScrewsPerLine::DropRemainder,
                                 &MoldBaseDialogStateType::EjectorPlateScrewAccepted,
                                 LoadEjectorPlateScrewData};
const char* const kDiameters[] = {"6", "8", "10", "12", "14", "16"};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgEjetorPltScrew, CScrewPatternDialog)
  ON_LBN_SELCHANGE(kScrewDiameterList, &CDlgEjetorPltScrew::OnSelchangeDiameterList)
END_MESSAGE_MAP()

CDlgEjetorPltScrew::CDlgEjetorPltScrew(CWnd* /*parent*/) : CScrewPatternDialog(IDD, kFields) {}

BOOL CDlgEjetorPltScrew::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  lengthAtOpening_ = MoldBaseRecord.LENGTH_EPSCREW;
  m_listDiameter.ResetContent();
  // The bound 6 is the number of entries in kDiameters; both must change together.
  for (int i = 0; i < 6; ++i) m_listDiameter.InsertString(i, kDiameters[i]);
  OpenPattern();
  UpdateData(FALSE);
  return TRUE;
}

// The length the plates need for the screw is written at once.
void CDlgEjetorPltScrew::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  // Without a diameter taken, the screw length in the record stays as it was.
  if (!TakeDiameter()) return;
  ComputeEjectorPlateScrewLengthFor(m_strDiameter);
  UpdateData(FALSE);
}

void CDlgEjetorPltScrew::OnOK() {
  UpdateData(TRUE);
  // Needs the UpdateData above, which brings the typed values into the members. The length is not
  // stored here, because the diameter handler has done so.
  WritePattern();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgEjetorPltScrew::OnCancel() {
  ClearAccepted();
  MoldBaseRecord.LENGTH_EPSCREW = lengthAtOpening_;
  CDialog::OnCancel();
}
