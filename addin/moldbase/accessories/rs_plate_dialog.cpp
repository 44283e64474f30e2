#include "moldbase/accessories/rs_plate_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/record/moldbase_record.h"

const char* const kNoRunnerStripperPlateMessage = "当前的模架型式不需水口推板参数。";

namespace {
bool HotRunner() { return MoldBaseRecord.MBTYPE == "热流道"; }
}  // namespace

BEGIN_MESSAGE_MAP(CDlgRSPlate, CPlateDialog)
  ON_BN_CLICKED(kAddPlateCheck, &CDlgRSPlate::OnBnClickedAddPlate)
END_MESSAGE_MAP()

CDlgRSPlate::CDlgRSPlate(CWnd* /*parent*/)
    : CPlateDialog(IDD, PlateModelSource{"runner_str_plate.prt", RunnerStripperPlateKind(), true}) {}

void CDlgRSPlate::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAddPlateCheck, m_chkAddPlate);
  DDX_Control(pDX, kAddPlateThicknessEdit, m_editAddThickness);
  DDX_Text(pDX, kAddPlateThicknessEdit, m_strAddThickness);
}

BOOL CDlgRSPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = MoldBaseRecord;
  if (r.MBTYPE == "大水口" || r.RSP_OPEN == "YES") {
    AfxMessageBox(kNoRunnerStripperPlateMessage, MB_OK);
    EndDialog(IDOK);
    return FALSE;
  }
  FillDefaultThickness(7);
  FillMaterialList(false);
  m_strThickness = thicknessAtOpening_ = r.THICKNESS_RSP;
  if (!OpenPlateModel()) return FALSE;
  m_chkAddPlate.SetCheck(r.CAV_ADDITION_PLT2 == "YES" && HotRunner() ? BST_CHECKED : BST_UNCHECKED);
  FollowAddPlateBox();
  m_strAddThickness = addedThicknessAtOpening_ = r.CAV_ADDPLT2_THICK;
  addedAtOpening_ = r.CAV_ADDITION_PLT2;
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

// Only a hot runner takes a plate under this one: the box is cleared again otherwise.
void CDlgRSPlate::OnBnClickedAddPlate() {
  if (!HotRunner()) m_chkAddPlate.SetCheck(BST_UNCHECKED);
  FollowAddPlateBox();
}

// A changed material whose model is not in session is noted in the message area and OK goes
// on (plate_model.h): the record is never left half-written with the dialog still open.
void CDlgRSPlate::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = MoldBaseRecord;
  const bool thicknessChanged = m_strThickness != thicknessAtOpening_;
  r.THICKNESS_RSP = m_strThickness;
  if (m_chkAddPlate.GetCheck() == BST_CHECKED) {
    r.CAV_ADDITION_PLT2 = "YES";
    r.CAV_ADDPLT2_THICK = m_strAddThickness;
  } else {
    r.CAV_ADDITION_PLT2 = "NO";
  }
  WriteMaterialIfChanged();
  if (thicknessChanged || r.CAV_ADDITION_PLT2 != addedAtOpening_ || r.CAV_ADDPLT2_THICK != addedThicknessAtOpening_)
    RecomputeAfterRunnerStripperPlate();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void ShowRSPlateDialog() { RunModalDialog<CDlgRSPlate>(); }
