/*
 * Edits the diameter and the four positions of the space-block screws on copies held in the
 * dialog. The copies are filled from the record at opening, and a pick in the diameter list
 * changes the copy alone. OnOK writes them back and refreshes the values that depend on the
 * diameter if it changed, so closing by Cancel needs no undo.
 */
#include "moldbase/accessories/space_block_screw_dialog.h"

#include "common/dialog_handlers.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/standard_lengths.h"

namespace {
const char* const kDiameters[] = {"6", "8", "10", "12", "14", "16"};
// X and Y at the same index belong to one screw, and the index also matches the edits' consecutive
// control ids.
const PinPositionFields kScrews{{&MoldBaseRecordType::SBSCREWX1, &MoldBaseRecordType::SBSCREWX2,
                                 &MoldBaseRecordType::SBSCREWX3, &MoldBaseRecordType::SBSCREWX4},
                                {&MoldBaseRecordType::SBSCREWY1, &MoldBaseRecordType::SBSCREWY2,
                                 &MoldBaseRecordType::SBSCREWY3, &MoldBaseRecordType::SBSCREWY4}};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgSBScrew, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_LBN_SELCHANGE(kSpaceBlockScrewDiameterList, &CDlgSBScrew::OnSelchangeDiameterList)
END_MESSAGE_MAP()

CDlgSBScrew::CDlgSBScrew(CWnd* parent) : CDialog(IDD, parent) {}

CDlgSBScrew::~CDlgSBScrew() = default;

void CDlgSBScrew::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpaceBlockScrewDiameterEdit, m_strDiameter);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kSpaceBlockScrewXEdit + i, m_strX[i]);
    DDX_Text(pDX, kSpaceBlockScrewYEdit + i, m_strY[i]);
  }
  DDX_Control(pDX, kSpaceBlockScrewDiameterList, m_listDiameter);
}

BOOL CDlgSBScrew::OnInitDialog() {
  CDialog::OnInitDialog();
  const MoldBaseRecordType& r = MoldBaseRecord;
  m_strDiameter = r.DIA_SBSCREW;
  ReadPinPositions(kScrews, m_strX, m_strY);
  m_listDiameter.ResetContent();
  // InsertString places each text at the given index without sorting, so 6 and 8 stay ahead of 10.
  // The bound must match the length of kDiameters.
  for (int i = 0; i < 6; ++i) m_listDiameter.InsertString(i, kDiameters[i]);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSBScrew::OnSelchangeDiameterList() {
  // Takes in positions already typed, so that writing the members back after the pick does not
  // lose them.
  UpdateData(TRUE);
  TakeSelection(m_listDiameter, m_strDiameter);
  UpdateData(FALSE);
}

void CDlgSBScrew::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = MoldBaseRecord;
  // Compared before the write below, which would make the two equal.
  const bool diameterChanged = m_strDiameter != r.DIA_SBSCREW;
  r.DIA_SBSCREW = m_strDiameter;
  WritePinPositions(kScrews, m_strX, m_strY);
  if (diameterChanged) {
    // The catalogue lookup uses the diameter just stored, and the length is computed after it; new
    // positions alone need neither.
    LoadScrewDataOrSay(LoadSpaceBlockScrewData, r.DIA_SBSCREW);
    ComputeSpaceBlockScrewLength();
  }
  EndDialog(IDOK);
}
