/*
 * Edits the pocket values in the dialog's own members: opening copies them from the mold base
 * record and the dialog state, the handlers change the members, and OK copies them back. The eight
 * dimensions travel as text through one table of record fields. What remains of each plate under
 * its pocket is worked out from the record's plate thicknesses at opening and again whenever a
 * depth is edited.
 */
#include "moldbase/accessories/cavity_pocket_dialog.h"

#include "common/dialog_handlers.h"
#include "common/parameters.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }

// Entry i belongs to the edit kPocketEdit + i and to m_strPocket[i], so the three must keep the
// same order. Entries 6 and 7 have to stay the depths, because the handlers use these indexes
// directly.
CString MoldBaseRecordType::* const kFields[8] = {
    &MoldBaseRecordType::POCKETX1,     &MoldBaseRecordType::POCKETX2,     &MoldBaseRecordType::POCKETY1,
    &MoldBaseRecordType::POCKETY2,     &MoldBaseRecordType::PKCLEARANCEX, &MoldBaseRecordType::PKCLEARANCEY,
    &MoldBaseRecordType::POCKETDPA,    &MoldBaseRecordType::POCKETDPB};

// The radio of a corner style in a row (none for a style other than 0, 1 or 2).
void CheckStyle(CWnd* dialog, int firstRadio, int style) {
  // The three radios of a row need consecutive ids: from 3130, style 2 checks 3132 and clears the
  // other two.
  if (style >= 0 && style <= 2) dialog->CheckRadioButton(firstRadio, firstRadio + 2, firstRadio + style);
}

}  // namespace

bool PocketThroughStripperPlate() { return R().STR_PLT == "YES" && R().MBTYPE != "简化型细水口"; }

CString PocketBottomTextA(const CString& depthA) {
  return "A板框底厚度: " + FormatNumber(RecordNumber(R().THICKNESS_A) - RecordNumber(depthA), 2) + " mm";
}

// The stripper plate adds to the material only where the pocket passes it. With THICKNESS_B 60,
// THICKNESS_STR 25 and a depth of 70, 15 mm remain through a stripper plate, and -10 mm without
// one, as the result is not limited to zero.
CString PocketBottomTextB(const CString& depthB) {
  const double stripper = PocketThroughStripperPlate() ? RecordNumber(R().THICKNESS_STR) : 0.0;
  return "B板框底厚度: " + FormatNumber(RecordNumber(R().THICKNESS_B) + stripper - RecordNumber(depthB), 2) + " mm";
}

BEGIN_MESSAGE_MAP(CDlgCavityPocket, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_EN_CHANGE(kPocketDepthAEdit, &CDlgCavityPocket::OnEnChangeDepthA)
  ON_EN_CHANGE(kPocketDepthBEdit, &CDlgCavityPocket::OnEnChangeDepthB)
  ON_BN_CLICKED(kReliefARadio, &CDlgCavityPocket::OnBnClickedNoReliefA)
  ON_BN_CLICKED(kReliefARadio + 1, &CDlgCavityPocket::OnBnClickedLugReliefA)
  ON_BN_CLICKED(kReliefARadio + 2, &CDlgCavityPocket::OnBnClickedRadiusReliefA)
  ON_BN_CLICKED(kReliefBRadio, &CDlgCavityPocket::OnBnClickedNoReliefB)
  ON_BN_CLICKED(kReliefBRadio + 1, &CDlgCavityPocket::OnBnClickedLugReliefB)
  ON_BN_CLICKED(kReliefBRadio + 2, &CDlgCavityPocket::OnBnClickedRadiusReliefB)
END_MESSAGE_MAP()

CDlgCavityPocket::CDlgCavityPocket(CWnd* parent) : CDialog(IDD, parent) {}

CDlgCavityPocket::~CDlgCavityPocket() = default;

void CDlgCavityPocket::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 8; ++i) DDX_Text(pDX, kPocketEdit + i, m_strPocket[i]);
  DDX_Text(pDX, kPocketBottomAText, m_strBottomA);
  DDX_Text(pDX, kPocketBottomBText, m_strBottomB);
  DDX_CBString(pDX, kReliefRadiusACombo, m_strRadiusA);
  DDX_CBString(pDX, kReliefRadiusBCombo, m_strRadiusB);
  DDX_Control(pDX, kPocketPreviewFrame, m_picPreview);
  DDX_Control(pDX, kPocketDepthAEdit, m_editDepthA);
  DDX_Control(pDX, kPocketDepthBEdit, m_editDepthB);
  DDX_Control(pDX, kPocketACheck, m_chkPocketA);
  DDX_Control(pDX, kPocketBCheck, m_chkPocketB);
}

BOOL CDlgCavityPocket::OnInitDialog() {
  // The base call runs the first data exchange, which attaches the control members; the check
  // boxes below can't be set before it.
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = R();
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  for (int i = 0; i < 8; ++i) m_strPocket[i] = r.*kFields[i];
  m_strRadiusA = s.PocketCornerRadiusA;
  m_strRadiusB = s.PocketCornerRadiusB;
  m_chkPocketA.SetCheck(r.POCKETA == "YES" ? BST_CHECKED : BST_UNCHECKED);
  m_chkPocketB.SetCheck(r.POCKETB == "YES" ? BST_CHECKED : BST_UNCHECKED);
  m_nStyleA = s.PocketCornerStyleA;
  m_nStyleB = s.PocketCornerStyleB;
  CheckStyle(this, kReliefARadio, m_nStyleA);
  CheckStyle(this, kReliefBRadio, m_nStyleB);
  // The same test picks the preview and the thickness sum for the B side, so picture and figure
  // agree.
  m_bmpPreview.LoadBitmap(PocketThroughStripperPlate() ? kPocketWithStripperPreview : kPocketPreview);
  m_strBottomA = PocketBottomTextA(m_strPocket[6]);
  m_strBottomB = PocketBottomTextB(m_strPocket[7]);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCavityPocket::OnPaint() { PaintWithPreview(this, &m_picPreview, &m_bmpPreview); }

// Each keystroke in a depth shows what remains of its plate.
void CDlgCavityPocket::OnEnChangeDepthA() {
  // Brings the other edits into their members first; otherwise the UpdateData(FALSE) at the end
  // would put older text over what has been typed there.
  UpdateData(TRUE);
  m_editDepthA.GetWindowText(m_strPocket[6]);
  m_strBottomA = PocketBottomTextA(m_strPocket[6]);
  UpdateData(FALSE);
}

void CDlgCavityPocket::OnEnChangeDepthB() {
  UpdateData(TRUE);
  m_editDepthB.GetWindowText(m_strPocket[7]);
  m_strBottomB = PocketBottomTextB(m_strPocket[7]);
  UpdateData(FALSE);
}

// The corner styles come from the members the radio handlers keep, since the radios take no part
// in DoDataExchange. A style outside 0 to 2 checks no radio at opening and is written back
// unchanged unless one is clicked.
void CDlgCavityPocket::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  MoldBaseDialogStateType& s = MoldBaseDialogState;
  for (int i = 0; i < 8; ++i) r.*kFields[i] = m_strPocket[i];
  r.POCKETA = m_chkPocketA.GetCheck() == BST_CHECKED ? "YES" : "NO";
  r.POCKETB = m_chkPocketB.GetCheck() == BST_CHECKED ? "YES" : "NO";
  s.PocketCornerStyleA = m_nStyleA;
  s.PocketCornerStyleB = m_nStyleB;
  s.PocketCornerRadiusA = m_strRadiusA;
  s.PocketCornerRadiusB = m_strRadiusB;
  UpdateData(FALSE);
  m_bmpPreview.DeleteObject();
  EndDialog(IDOK);
}

// Nothing needs restoring, because the handlers never write to the record or the dialog state.
void CDlgCavityPocket::OnCancel() {
  m_bmpPreview.DeleteObject();
  CDialog::OnCancel();
}
