/*
 * ListedPlates turns the mold base record into rows, and the dialog builds its table on them:
 * FillPlateList adds a material read from each row's model, and a double click builds the rows
 * again to find the dialog to open. A row's kind, kept as item data, is the link between a table
 * line and its PlateListRow. The pry slot texts and the two switches are taken from the record and
 * the dialog state at opening and go back only in OnOK.
 */
#include "moldbase/accessories/plate_list_dialog.h"

#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "moldbase/accessories/a_plate_dialog.h"
#include "moldbase/accessories/b_plate_dialog.h"
#include "moldbase/accessories/bottom_plate_dialog.h"
#include "moldbase/accessories/ejector_plate_dialog.h"
#include "moldbase/accessories/er_plate_dialog.h"
#include "moldbase/accessories/rs_plate_dialog.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/accessories/stripper_plate_dialog.h"
#include "moldbase/accessories/support_plate_dialog.h"
#include "moldbase/accessories/top_plate_dialog.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"

const char* const kPlateListHint = "双击列表中的行以对相关的模型进行编辑";

namespace {
const char* const kNormal = "正常";
const char* const kSuppressed = "被压缩";
// The first four rows' models must be there for the list to be filled.
constexpr int kRequiredRows = 4;
}  // namespace

std::vector<PlateListRow> ListedPlates() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const bool spaceBlocks = r.SPACEBLOCK == "YES";
  // Both ejector plates need EJPLATE and SPACEBLOCK at "YES": with EJPLATE "YES" but no space
  // blocks, rows 6 and 7 are still listed, as suppressed.
  const CString ejectorState = r.EJPLATE == "YES" && spaceBlocks ? kNormal : kSuppressed;
  std::vector<PlateListRow> rows = {
      {1, "A板", r.THICKNESS_A, kNormal, {"a_plate.prt", PlateKind::APlate, false}, ShowAPlateDialog},
      {2, "B板", r.THICKNESS_B, kNormal, {"b_plate.prt", PlateKind::BPlate, false}, ShowBPlateDialog},
      {3, "面板", r.THICKNESS_TP, kNormal, {"top_plate.prt", PlateKind::TopClampPlate, false}, ShowTopPlateDialog},
      {4, "底板", r.THICKNESS_BP, kNormal, {"bottom_plate.prt", PlateKind::BottomClampPlate, false},
       ShowBottomPlateDialog},
      {5, "方铁", r.THICKNESS_SB, spaceBlocks ? kNormal : kSuppressed,
       {"space_block_r.prt", PlateKind::RightSpaceBlock, false}, ShowSpaceBlockDialog},
      {6, "顶针面板", r.THICKNESS_ERP, ejectorState, {"erp.prt", PlateKind::EjectorRetainerPlate, false},
       ShowERPlateDialog},
      {7, "顶针底板", r.THICKNESS_EP, ejectorState, {"ep.prt", PlateKind::EjectorPlate, false},
       ShowEjectorPlateDialog},
  };
  // From here on a kind no longer gives the row's place: for "大水口" with SUPPORT_PLT and STR_PLT
  // both "YES", kind 9 stands at index 7 and kind 10 at index 8. The name of row 8 follows MBTYPE,
  // while its model follows the gate type kept in the dialog state.
  if (r.MBTYPE != "大水口" && r.RSP_OPEN != "YES")
    rows.push_back({8, r.MBTYPE == "热流道" ? "热流道隔板" : "水口推板", r.THICKNESS_RSP, kNormal,
                    {"runner_str_plate.prt", RunnerStripperPlateKind(), false}, ShowRSPlateDialog});
  if (r.SUPPORT_PLT == "YES")
    rows.push_back({9, "支撑板", r.THICKNESS_SP, kNormal, {"support_plate.prt", PlateKind::SupportPlate, false},
                    ShowSupportPlateDialog});
  if (r.MBTYPE != "简化型细水口" && r.STR_PLT == "YES")
    rows.push_back({10, "推板", r.THICKNESS_STR, kNormal, {"stripper_plate.prt", PlateKind::StripperPlate, false},
                    ShowStripperPlateDialog});
  return rows;
}

BEGIN_MESSAGE_MAP(CDlgPlateParam, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_NOTIFY(NM_DBLCLK, kPlateList, &CDlgPlateParam::OnPlateListDblClk)
END_MESSAGE_MAP()

CDlgPlateParam::CDlgPlateParam(CWnd* parent) : CDialog(IDD, parent) {}

CDlgPlateParam::~CDlgPlateParam() = default;

void CDlgPlateParam::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPlateList, m_listPlates);
  DDX_Text(pDX, kPrySlotWidthEdit, m_strPrySlotWidth);
  DDX_Text(pDX, kPrySlotDepthEdit, m_strPrySlotDepth);
  DDX_Control(pDX, kPlateDrawingsCheck, m_chkPlateDrawings);
  DDX_Control(pDX, kInsulatingPlateCheck, m_chkInsulatingPlate);
}

BOOL CDlgPlateParam::OnInitDialog() {
  // The base call runs the first data exchange, which attaches the list and the check boxes to
  // their windows; the calls on them below depend on it.
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_listPlates.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_listPlates.InsertColumn(0, "模板名称", LVCFMT_LEFT, 90);
  m_listPlates.InsertColumn(1, "模板厚度", LVCFMT_LEFT, 90);
  m_listPlates.InsertColumn(2, "模板材质", LVCFMT_LEFT, 90);
  m_listPlates.InsertColumn(3, "状态", LVCFMT_LEFT, 70);
  // The four columns must exist by now, because filling the table writes subitems 1 to 3.
  FillPlateList();
  ShowMessage(kPlateListHint);
  m_strPrySlotWidth = MoldBaseRecord.W_PRY_SLOT;
  m_strPrySlotDepth = MoldBaseRecord.DEPTH_PRY_SLOT;
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  // OnOK reads the check marks without asking whether the boxes are visible, so an existing
  // project needs them unchecked as well as hidden; otherwise an old switch could be stored again.
  const bool newProject = ProjectSettings.IsNewProject;
  m_chkInsulatingPlate.ShowWindow(newProject ? SW_SHOW : SW_HIDE);
  m_chkPlateDrawings.ShowWindow(newProject ? SW_SHOW : SW_HIDE);
  m_chkInsulatingPlate.SetCheck(newProject && s.InsulatingPlate ? BST_CHECKED : BST_UNCHECKED);
  m_chkPlateDrawings.SetCheck(newProject && s.PlateDrawings ? BST_CHECKED : BST_UNCHECKED);
  bitmaps_.Apply(this);
  // Carries the pry slot texts set above into their edits; without it the next UpdateData(TRUE)
  // would replace them with what the edits held.
  UpdateData(FALSE);
  return TRUE;
}

// Works in two passes: all materials are gathered first, and the table is touched only when no
// required model is missing. That is what lets the early return leave the old rows standing.
void CDlgPlateParam::FillPlateList() {
  const std::vector<PlateListRow> rows = ListedPlates();
  std::vector<CString> materials;
  for (const PlateListRow& row : rows) {
    ProMdl model = RetrievePlateModel(row.model);
    if (!model && row.kind <= kRequiredRows) {
      ShowMessage(kNoModelFileMessage);
      return;
    }
    // One text is added for each row, an empty one where there is no model, so materials[i] always
    // belongs to rows[i].
    materials.push_back(model ? ReadPlateMaterial(model) : CString());
  }
  m_listPlates.DeleteAllItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int item = m_listPlates.InsertItem(static_cast<int>(i), rows[i].name);
    m_listPlates.SetItemText(item, 1, rows[i].thickness);
    m_listPlates.SetItemText(item, 2, materials[i]);
    m_listPlates.SetItemText(item, 3, rows[i].state);
    // The kind, not the index, is stored, since the optional rows shift the positions of those
    // after them.
    m_listPlates.SetItemData(item, static_cast<DWORD_PTR_T>(rows[i].kind));
  }
}

// The dialog of the row selected last (the list's selection mark), then the table anew.
void CDlgPlateParam::OnPlateListDblClk(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // Takes in pry slot texts typed so far, so that the UpdateData(FALSE) at the end writes the same
  // texts back instead of older ones.
  UpdateData(TRUE);
  const int item = m_listPlates.GetSelectionMark();
  // The mark is -1 while no row has been selected, and then there is nothing to open.
  if (item < 0) return;
  const int kind = static_cast<int>(m_listPlates.GetItemData(item));
  // The rows are built before the plate dialog opens and live until the loop ends, so a record
  // changed by that dialog does not disturb the loop. Kinds are unique, so at most one dialog
  // opens.
  for (const PlateListRow& row : ListedPlates())
    if (row.kind == kind) row.open();
  // Runs after a cancelled plate dialog too, because open returns nothing that would tell the two
  // cases apart.
  FillPlateList();
  DrawCaptionLogo(this);
  ActivateCurrentWindow();
  UpdateData(FALSE);
}

void CDlgPlateParam::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecord.W_PRY_SLOT = m_strPrySlotWidth;
  MoldBaseRecord.DEPTH_PRY_SLOT = m_strPrySlotDepth;
  MoldBaseDialogState.InsulatingPlate = m_chkInsulatingPlate.GetCheck() == BST_CHECKED;
  MoldBaseDialogState.PlateDrawings = m_chkPlateDrawings.GetCheck() == BST_CHECKED;
  UpdateData(FALSE);
  EndDialog(IDOK);
}
