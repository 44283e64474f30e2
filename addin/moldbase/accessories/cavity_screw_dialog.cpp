/*
 * Adds a screw length to the shared screw pattern dialog, which gets the record fields for
 * diameter, quantity and positions through a table. Opening tests the gate type before it takes
 * anything over from the record. Picking a diameter proposes a length in the dialog's member, and
 * OK writes that length together with the pattern.
 */
#include "moldbase/accessories/cavity_screw_dialog.h"

#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

const char* const kNoCavityScrewsMessage = "当前的模架型式不需定义定模螺丝参数。";

namespace {
const ScrewPatternFields kFields{&MoldBaseRecordType::DIA_CVSCREW,
                                 &MoldBaseRecordType::QTY_CVSCREW,
                                 &MoldBaseRecordType::CVSCREWX,
                                 &MoldBaseRecordType::CVSCREWY,
                                 "CVSCREWX",
                                 "CVSCREWY",
                                 ScrewsPerLine::KeepHalf,
                                 &MoldBaseDialogStateType::CavityScrewAccepted,
                                 LoadCavityScrewData};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCavSideScrew, CScrewPatternDialog)
  ON_LBN_SELCHANGE(kScrewDiameterList, &CDlgCavSideScrew::OnSelchangeDiameterList)
END_MESSAGE_MAP()

CDlgCavSideScrew::CDlgCavSideScrew(CWnd* /*parent*/) : CScrewPatternDialog(IDD, kFields) {}

void CDlgCavSideScrew::DoDataExchange(CDataExchange* pDX) {
  CScrewPatternDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kScrewLengthEdit, m_strLength);
}

BOOL CDlgCavSideScrew::OnInitDialog() {
  CDialog::OnInitDialog();
  // EndDialog during initialisation closes the dialog before it is shown. The caller receives IDOK
  // here too, so that result alone does not prove that the record was written.
  if (IsPinPointGate(MoldBaseRecord.MBTYPE)) {
    AfxMessageBox(kNoCavityScrewsMessage);
    EndDialog(IDOK);
    return FALSE;
  }
  UpdateData(TRUE);
  m_strLength = MoldBaseRecord.LENGTH_CVSCREW;
  OpenPattern();
  FillListWithSeries(&m_listDiameter, AddInRootFolder + kScrewFolder + "ABPltScrew_DiaSeries.txt");
  UpdateData(FALSE);
  return TRUE;
}

// The length the top clamp plate (and, but for the large gate, the runner stripper plate)
// needs, with the thread engagement; the record is not touched.
void CDlgCavSideScrew::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  // Without a diameter to take, the length stays as it is.
  if (!TakeDiameter()) return;
  const MoldBaseRecordType& r = MoldBaseRecord;
  // With THICKNESS_TP 25 and THICKNESS_RSP 30 the screw needs its engagement plus 55, or plus 25
  // for "大水口".
  double required = ScrewEngagement(RecordNumber(m_strDiameter)) + RecordNumber(r.THICKNESS_TP);
  if (r.MBTYPE != "大水口") required += RecordNumber(r.THICKNESS_RSP);
  PickStandardLength(ScrewLengthSeriesPath(m_strDiameter), required, m_strLength);
  UpdateData(FALSE);
}

void CDlgCavSideScrew::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecord.LENGTH_CVSCREW = m_strLength;
  WritePattern();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgCavSideScrew::OnCancel() {
  // Only the accepted mark has to be cleared; a proposed or typed length was held in m_strLength
  // and is dropped with the dialog.
  ClearAccepted();
  CDialog::OnCancel();
}
