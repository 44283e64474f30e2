/*
 * Edits the shoulder bolts of a pin-point gate mold base in a main dialog and, for the positions,
 * in one of two dialogs opened from it. Some choices in the main dialog go into the global record
 * at once, because the preview, the support pin texts and the position dialogs read them there;
 * the remaining values wait in members until OnOK. Cancel therefore depends on copies taken in
 * OnInitDialog, before a handler can write. The B positions are copied to a global that the main
 * and position dialogs share, so the main dialog must have opened before a position dialog
 * restores from it.
 */
#include "moldbase/accessories/shoulder_bolt_dialog.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "moldbase/accessories/coupled_positions.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

const char* const kNoShoulderBoltsMessage = "当前的模架型式不需定义山打螺丝参数。";
const char* const kCoaxialBolts = "同轴式";
const char* const kIndependentBolts = "独立式";

// Empty until CDlgShoulderBolt::OnInitDialog fills it; RestoreSavedB before that would hand empty
// texts to the record.
ShoulderBoltBPositions SavedShoulderBoltBPositions;

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }

// The X pointers come first, then the Y pointers, with bolt 1 at index 0. The edits' arrays use
// the same order, so index i means the same bolt in both.
const PinPositionFields kBoltsA{{&MoldBaseRecordType::SHDBOLTAX1, &MoldBaseRecordType::SHDBOLTAX2,
                                 &MoldBaseRecordType::SHDBOLTAX3, &MoldBaseRecordType::SHDBOLTAX4},
                                {&MoldBaseRecordType::SHDBOLTAY1, &MoldBaseRecordType::SHDBOLTAY2,
                                 &MoldBaseRecordType::SHDBOLTAY3, &MoldBaseRecordType::SHDBOLTAY4}};
const PinPositionFields kBoltsB{{&MoldBaseRecordType::SHDBOLTBX1, &MoldBaseRecordType::SHDBOLTBX2,
                                 &MoldBaseRecordType::SHDBOLTBX3, &MoldBaseRecordType::SHDBOLTBX4},
                                {&MoldBaseRecordType::SHDBOLTBY1, &MoldBaseRecordType::SHDBOLTBY2,
                                 &MoldBaseRecordType::SHDBOLTBY3, &MoldBaseRecordType::SHDBOLTBY4}};

void RestoreSavedB() { WritePinPositions(kBoltsB, SavedShoulderBoltBPositions.x, SavedShoulderBoltBPositions.y); }

// The catalogue file's name without ".txt": the diameter a file name on disk stands for.
CString DiameterOfFile(const CString& name) {
  // The length test keeps a name that is nothing but ".txt" whole. The extension matches in either
  // case: "12.TXT" gives "12".
  const int n = name.GetLength();
  if (n > 4 && name.Right(4).CompareNoCase(".txt") == 0) return name.Left(n - 4);
  return name;
}

}  // namespace

// A type other than the coaxial one counts as independent. The simplified gate with independent
// bolts gives 2150 + 2 + 1 = 2153.
UINT ShoulderBoltPreview(const CString& type) {
  return kShoulderBoltPreviewFirst + (R().MBTYPE == "简化型细水口" ? 2 : 0) + (type == kCoaxialBolts ? 0 : 1);
}

// ---- CDlgShoulderBolt ----

BEGIN_MESSAGE_MAP(CDlgShoulderBolt, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kShoulderBoltDiameterList, &CDlgShoulderBolt::OnSelchangeDiameterList)
  ON_CBN_SELCHANGE(kShoulderBoltSupplierCombo, &CDlgShoulderBolt::OnSelchangeSupplier)
  ON_CBN_SELCHANGE(kShoulderBoltTypeCombo, &CDlgShoulderBolt::OnSelchangeBoltType)
  ON_BN_CLICKED(kBoltPositionsButton, &CDlgShoulderBolt::OnBnClickedBoltPositions)
  ON_EN_KILLFOCUS(kBoltStrokeAEdit, &CDlgShoulderBolt::OnKillfocusS1)
  ON_EN_KILLFOCUS(kBoltStrokeRspEdit, &CDlgShoulderBolt::OnKillfocusS2)
  ON_EN_KILLFOCUS(kBoltHoleDepthEdit, &CDlgShoulderBolt::OnKillfocusF)
END_MESSAGE_MAP()

CDlgShoulderBolt::CDlgShoulderBolt(CWnd* parent) : CDialog(IDD, parent) {}

CDlgShoulderBolt::~CDlgShoulderBolt() = default;

void CDlgShoulderBolt::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kShoulderBoltDiameterEdit, m_strDiameter);
  DDX_CBString(pDX, kShoulderBoltSupplierCombo, m_strSupplier);
  DDX_CBString(pDX, kShoulderBoltTypeCombo, m_strType);
  DDX_Text(pDX, kBoltStrokeAEdit, m_strStrokeA);
  DDX_Text(pDX, kBoltStrokeRspEdit, m_strStrokeRsp);
  DDX_Text(pDX, kBoltHoleDepthEdit, m_strHoleDepth);
  DDX_Text(pDX, kBoltSupportPinLengthText, m_strSupportPinText);
  DDX_Text(pDX, kBoltLengthText, m_strBoltText);
  DDX_Text(pDX, kBoltDeflectionText, m_strDeflection);
  DDX_Control(pDX, kShoulderBoltDiameterList, m_listDiameter);
  DDX_Control(pDX, kShoulderBoltSupplierCombo, m_comboSupplier);
  DDX_Control(pDX, kShoulderBoltTypeCombo, m_comboType);
  DDX_Control(pDX, kShoulderBoltPreviewFrame, m_preview.frame);
}

// The support pin's length and its sag, from the record.
void CDlgShoulderBolt::ShowSupportPin() {
  // Both texts come from LENGTH_SPIN in the record, so a caller stores a new length there first
  // and calls UpdateData(FALSE) afterwards to show them.
  m_strSupportPinText = R().LENGTH_SPIN + " mm";
  m_strDeflection = SupportPinDeflectionText(R().LENGTH_SPIN, R().DIA_SUPPORTPIN, R().SP_L);
}

// m_strBoltLength stays a bare number, since OnOK writes it to the record; the unit goes into the
// displayed text alone.
void CDlgShoulderBolt::ShowBoltLength() { m_strBoltText = m_strBoltLength + " mm"; }

BOOL CDlgShoulderBolt::OnInitDialog() {
  CDialog::OnInitDialog();
  const MoldBaseRecordType& r = R();
  // The test stands before the copies and lists are made. EndDialog within OnInitDialog keeps the
  // dialog from appearing, and the caller gets IDOK as after a normal OK.
  if (!IsPinPointGate(r.MBTYPE)) {
    AfxMessageBox(kNoShoulderBoltsMessage);
    EndDialog(IDOK);
    return FALSE;
  }
  // Has to come before the assignments below, which it would otherwise overwrite with the
  // controls' initial texts.
  UpdateData(TRUE);
  m_strDiameter = r.DIA_SHDBOLT;
  m_strSupplier = r.SHDBOLTSUPPLIER;
  m_strStrokeA = r.STROKE_A;
  m_strStrokeRsp = r.STROKE_RSP;
  m_strHoleDepth = r.SPHOLEDP;
  m_strType = r.SHDBOLTTYPE;
  m_strBoltLength = r.LENGTH_SHDBOLTA;
  // Taken while the record still holds the B positions of the opening; choosing coaxial bolts
  // later overwrites them there.
  ReadPinPositions(kBoltsB, SavedShoulderBoltBPositions.x, SavedShoulderBoltBPositions.y);
  typeAtOpening_ = r.SHDBOLTTYPE;
  diameterAtOpening_ = r.DIA_SHDBOLT;
  supportPinLengthAtOpening_ = r.LENGTH_SPIN;
  // The whole catalogue structure is copied, so Cancel need not know which values a chosen
  // diameter replaced.
  catalogueAtOpening_ = ComponentCatalogueData;
  const CString bolts = AddInRootFolder + kShoulderBoltFolder;
  // Cuts the last character off the joined path, so kShoulderBoltFolder has to end in a separator;
  // without one the folder name itself would be shortened.
  FillComboWithFolders(&m_comboSupplier, bolts.Left(bolts.GetLength() - 1));
  FillListWithCatalogueFiles(&m_listDiameter, ShoulderBoltSupplierFolder(r.SHDBOLTSUPPLIER));
  ShowSupportPin();
  ShowBoltLength();
  m_preview.Show(ShoulderBoltPreview(r.SHDBOLTTYPE), false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// The diameters of the chosen supplier; SHDBOLTSUPPLIER changes only on OK.
void CDlgShoulderBolt::OnSelchangeSupplier() {
  UpdateData(TRUE);
  const int index = m_comboSupplier.GetCurSel();
  // GetCurSel gives -1 when nothing is selected; the handler then leaves before using it as an
  // index.
  if (index < 0) return;
  m_strSupplier = RealItemName(&m_comboSupplier, index);
  FillListWithCatalogueFiles(&m_listDiameter, ShoulderBoltSupplierFolder(m_strSupplier));
  UpdateData(FALSE);
}

// The file of the diameter, by its name on disk, from the supplier the box shows: its
// catalogue values and DIA_SHDBOLT go into the record at once.
void CDlgShoulderBolt::OnSelchangeDiameterList() {
  UpdateData(TRUE);
  const int index = m_listDiameter.GetCurSel();
  if (index < 0) return;
  // The edit gets the text as listed, while the load below uses the name on disk without its
  // extension. The two may differ, so one cannot stand in for the other.
  m_listDiameter.GetText(index, m_strDiameter);
  LoadShoulderBoltData(m_strSupplier, DiameterOfFile(RealItemName(&m_listDiameter, index)));
  UpdateData(FALSE);
}

void CDlgShoulderBolt::OnSelchangeBoltType() {
  UpdateData(TRUE);
  const int index = m_comboType.GetCurSel();
  if (index < 0) return;
  m_comboType.GetLBText(index, m_strType);
  // Stored at once because OnBnClickedBoltPositions picks its dialog by the record's type, not by
  // m_strType.
  R().SHDBOLTTYPE = m_strType;
  if (m_strType == kCoaxialBolts) {
    CString x[4], y[4];
    // The coaxial type copies the A positions now in the record over B. Going back to the
    // independent type returns B to the main dialog's opening values, not to what a position
    // dialog stored since.
    ReadPinPositions(kBoltsA, x, y);
    WritePinPositions(kBoltsB, x, y);
  } else if (m_strType == kIndependentBolts) {
    RestoreSavedB();
  }
  m_preview.Show(ShoulderBoltPreview(m_strType), true);
  UpdateData(FALSE);
}

void CDlgShoulderBolt::OnBnClickedBoltPositions() {
  // Types other than the coaxial one lead to the dialog with separate A and B edits, the same
  // split ShoulderBoltPreview makes.
  if (R().SHDBOLTTYPE == kCoaxialBolts)
    RunModalDialog<CDlgShdBoltLoc1>();
  else
    RunModalDialog<CDlgShdBoltLoc2>();
  ActivateCurrentWindow();
}

// S1 and S2 give the support pin its length at once; S1 and F the length of bolt A.
void CDlgShoulderBolt::OnKillfocusS1() {
  UpdateData(TRUE);
  // The new length goes into the record before ShowSupportPin, which reads it back from there for
  // both the length and the sag. Cancel restores it from supportPinLengthAtOpening_.
  R().LENGTH_SPIN = SupportPinLengthFor(m_strStrokeA, m_strStrokeRsp, R().SPINBUSH_OFFSET, R().SP_L);
  ShowSupportPin();
  m_strBoltLength = ShoulderBoltALength(m_strHoleDepth, m_strStrokeA);
  ShowBoltLength();
  UpdateData(FALSE);
}

void CDlgShoulderBolt::OnKillfocusS2() {
  UpdateData(TRUE);
  // Same computation as in OnKillfocusS1. The length of bolt A is left alone, as S2 does not enter
  // ShoulderBoltALength.
  R().LENGTH_SPIN = SupportPinLengthFor(m_strStrokeA, m_strStrokeRsp, R().SPINBUSH_OFFSET, R().SP_L);
  ShowSupportPin();
  UpdateData(FALSE);
}

void CDlgShoulderBolt::OnKillfocusF() {
  UpdateData(TRUE);
  // Stays in the member until OnOK, so Cancel has nothing to undo for it.
  m_strBoltLength = ShoulderBoltALength(m_strHoleDepth, m_strStrokeA);
  ShowBoltLength();
  UpdateData(FALSE);
}

// DIA_SHDBOLT and LENGTH_SPIN are not written here, since the handlers have already put them into
// the record.
void CDlgShoulderBolt::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  r.SHDBOLTSUPPLIER = m_strSupplier;
  r.STROKE_A = m_strStrokeA;
  r.STROKE_RSP = m_strStrokeRsp;
  r.SPHOLEDP = m_strHoleDepth;
  r.SHDBOLTTYPE = m_strType;
  r.LENGTH_SHDBOLTA = m_strBoltLength;
  // Bolt B's length is not shown in the dialog; it is derived on OK from the top plate and the
  // catalogue values loaded at that moment. A plate of 35 and a catalogue value of 8 give 35 - 8 -
  // 1 = 26.
  r.LENGTH_SHDBOLTB =
      FormatOneDecimal(RecordNumber(r.THICKNESS_TP) - RecordNumber(ComponentCatalogueData.SHDBOLTDATA_11) - 1.0);
  m_preview.Release();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

// Undoes what the handlers wrote at once; the other edits sit in members and vanish with the
// dialog. A handler that begins to write a further record field directly needs its opening value
// kept in OnInitDialog and put back here.
void CDlgShoulderBolt::OnCancel() {
  R().SHDBOLTTYPE = typeAtOpening_;
  RestoreSavedB();
  R().DIA_SHDBOLT = diameterAtOpening_;
  R().LENGTH_SPIN = supportPinLengthAtOpening_;
  ComponentCatalogueData = catalogueAtOpening_;
  m_preview.Release();
  CDialog::OnCancel();
}

// ---- the position dialogs ----

BEGIN_MESSAGE_MAP(CShoulderBoltPositionsDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CShoulderBoltPositionsDialog::CShoulderBoltPositionsDialog(UINT idd) : CDialog(idd) {}

// Reads the A positions twice, into the copies and into the edits' arrays, so typing cannot alter
// the copies. A derived OnInitDialog must call it, or OnCancel would write empty copies over the A
// positions.
void CShoulderBoltPositionsDialog::TakeA(CString (&x)[4], CString (&y)[4]) {
  ReadPinPositions(kBoltsA, copyX_, copyY_);
  ReadPinPositions(kBoltsA, x, y);
}

void CShoulderBoltPositionsDialog::OnCancel() {
  WritePinPositions(kBoltsA, copyX_, copyY_);
  RestoreSavedB();
  m_preview.Release();
  CDialog::OnCancel();
}

// One handler serves four edits, which works while their control numbers stay consecutive.
BEGIN_MESSAGE_MAP(CDlgShdBoltLoc1, CShoulderBoltPositionsDialog)
  ON_CONTROL_RANGE(EN_CHANGE, kCoaxialXEdit, kCoaxialXEdit + 3, &CDlgShdBoltLoc1::OnChangeX)
  ON_CONTROL_RANGE(EN_CHANGE, kCoaxialYEdit, kCoaxialYEdit + 3, &CDlgShdBoltLoc1::OnChangeY)
END_MESSAGE_MAP()

CDlgShdBoltLoc1::CDlgShdBoltLoc1(CWnd* /*parent*/) : CShoulderBoltPositionsDialog(IDD) {}

void CDlgShdBoltLoc1::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kCoaxialXEdit + i, m_strX[i]);
    DDX_Text(pDX, kCoaxialYEdit + i, m_strY[i]);
  }
  DDX_Control(pDX, kCoaxialPreviewFrame, m_preview.frame);
}

BOOL CDlgShdBoltLoc1::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeA(m_strX, m_strY);
  m_preview.Show(kCoaxialPositionsPreview, false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgShdBoltLoc1::OnChangeX(UINT id) {
  // The distance from the first edit is the bolt's index: 3452 - 3450 = 2, the X of bolt 3. X and
  // Y go to separate handlers, so a change in one array never reaches the other.
  CoupleChangedEdit(this, coupling_, kCoaxialCoupleCheck, m_strX, static_cast<int>(id) - kCoaxialXEdit);
}

void CDlgShdBoltLoc1::OnChangeY(UINT id) {
  CoupleChangedEdit(this, coupling_, kCoaxialCoupleCheck, m_strY, static_cast<int>(id) - kCoaxialYEdit);
}

// The bolts B stand on the axes of the bolts A.
void CDlgShdBoltLoc1::OnOK() {
  UpdateData(TRUE);
  WritePinPositions(kBoltsA, m_strX, m_strY);
  WritePinPositions(kBoltsB, m_strX, m_strY);
  m_preview.Release();
  EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CDlgShdBoltLoc2, CShoulderBoltPositionsDialog)
  ON_CONTROL_RANGE(EN_CHANGE, kBoltAXEdit, kBoltBYEdit + 3, &CDlgShdBoltLoc2::OnChangePosition)
END_MESSAGE_MAP()

CDlgShdBoltLoc2::CDlgShdBoltLoc2(CWnd* /*parent*/) : CShoulderBoltPositionsDialog(IDD) {}

void CDlgShdBoltLoc2::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kBoltAXEdit + i, m_strAX[i]);
    DDX_Text(pDX, kBoltAYEdit + i, m_strAY[i]);
    DDX_Text(pDX, kBoltBXEdit + i, m_strBX[i]);
    DDX_Text(pDX, kBoltBYEdit + i, m_strBY[i]);
  }
  DDX_Control(pDX, kIndependentPreviewFrame, m_preview.frame);
}

BOOL CDlgShdBoltLoc2::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeA(m_strAX, m_strAY);
  ReadPinPositions(kBoltsB, m_strBX, m_strBY);
  // Any value but "NO" hides the B edits. They still take part in the data exchange, so OnOK
  // writes their texts back as they were read.
  const int show = R().RSP_OPEN == "NO" ? SW_SHOW : SW_HIDE;
  // Starting at BX1, the eight numbers run through BX and on into BY, 3468 to 3475, with the
  // labels in the same order from 3476.
  for (int i = 0; i < 8; ++i) {
    GetDlgItem(kBoltBXEdit + i)->ShowWindow(show);
    GetDlgItem(kBoltBLabel + i)->ShowWindow(show);
  }
  m_preview.Show(kIndependentPositionsPreview, false);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Each group of four (AX, AY, BX, BY) couples within itself only.
void CDlgShdBoltLoc2::OnChangePosition(UINT id) {
  const int offset = static_cast<int>(id) - kBoltAXEdit;
  // The order must match the control numbers, which run AX, AY, BX, BY without a gap. Edit 3470
  // has offset 10: 10 / 4 = 2 picks BX and 10 % 4 = 2 picks bolt 3.
  CString(*groups[4])[4] = {&m_strAX, &m_strAY, &m_strBX, &m_strBY};
  CoupleChangedEdit(this, coupling_, kIndependentCoupleCheck, *groups[offset / 4], offset % 4);
}

void CDlgShdBoltLoc2::OnOK() {
  UpdateData(TRUE);
  WritePinPositions(kBoltsA, m_strAX, m_strAY);
  // Unlike the coaxial dialog, B gets its own arrays, so the two sets may differ.
  WritePinPositions(kBoltsB, m_strBX, m_strBY);
  m_preview.Release();
  EndDialog(IDOK);
}
