/*
 * Edits the BOM values of one part in a window that stays open between writes. The part is the
 * current model or one picked in the assembly; both go through LoadPart, which changes members
 * only and leaves showing them to its caller. Writing and measuring ask EditedPart first, because
 * the model can leave the session while the window is open. The size buttons of the base class
 * arrive here through EditedOutline, which measures in the default system or in a picked one.
 */
#include "bom/bom_parameter_set_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/picks.h"

ProAsmcomppath BomPickedPartPath = {nullptr, {}, 0};

namespace {

const char kDefaultCsys[] = "默认坐标系";
const char kPickPart[] = "请选择零件";
const ProMatrix kIdentity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

}  // namespace

bool OutlineInSelectedCsys(ProSolid solid, OutlineExtents* extents) {
  ShowMessage("请选择坐标系");
  ProSelection pick = PickOne("csys");
  ProModelitem item;
  if (!pick || ProSelectionModelitemGet(pick, &item) != PRO_TK_NO_ERROR) return false;
  ProGeomitemdata* data = nullptr;
  if (ProGeomitemdataGet(&item, &data) != PRO_TK_NO_ERROR) return false;
  bool inverted = false;
  ProMatrix axes, inverse;
  // The type is tested before the data union is read, as p_csys_data is the valid member for a
  // coordinate system only.
  if (data->obj_type == PRO_CSYS) {
    const ProCsysdata& csys = *data->data.p_csys_data;
    // This matrix leads from the picked system to the model; the outline needs the opposite
    // direction, hence the inverse.
    MatrixFromAxes(csys.x_vector, csys.y_vector, csys.z_vector, csys.origin, axes);
    inverted = InvertTransform(&axes, inverse) == 1;
  }
  // The axes are already copied into the matrix, so the data can be released here for every type
  // of item.
  ProGeomitemdataFree(&data);
  return inverted && ComputeOutlineExtents(solid, inverse, extents);
}

BEGIN_MESSAGE_MAP(CDlgBOMParameterSet, CBomValuesDialog)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgBOMParameterSet::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgBOMParameterSet::OnBnClickedClose)
  ON_BN_CLICKED(2621, &CDlgBOMParameterSet::OnBnClickedSelectPart)
END_MESSAGE_MAP()

CDlgBOMParameterSet::CDlgBOMParameterSet(CWnd* parent) : CBomValuesDialog(IDD, parent) {}

CDlgBOMParameterSet::~CDlgBOMParameterSet() = default;

void CDlgBOMParameterSet::DoDataExchange(CDataExchange* pDX) {
  CBomValuesDialog::DoDataExchange(pDX);
  DDX_BomCombo(pDX, 2607, m_strCsysChoice);
}

BOOL CDlgBOMParameterSet::OnInitDialog() {
  CBomValuesDialog::OnInitDialog();
  UpdateData(TRUE);
  // Until LoadPart has run, a null part_ makes EditedPart refuse both writing and measuring.
  part_ = nullptr;
  partName_.Empty();
  listsFilled_ = false;
  // Read once at the opening; parts picked later are written with the same project and designer.
  ReadBomProjectAndDesigner(&m_strProject, &m_strDesigner);
  m_bCurrentPart = 1;
  ProMdl current = nullptr;
  if (!GetCurrentModel(&current)) {
    DestroyWindow();
    return FALSE;
  }
  if (ModelTypeOf(current) != PRO_MDL_PART) {
    // In an assembly the part is picked; without a pick the dialog waits for "选择零件".
    m_bCurrentPart = 0;
    // After a cancelled pick the window stays open with no part loaded; m_bCurrentPart is already
    // 0, so the select button can still load one.
    if (!PickPart(&current)) return FALSE;
  }
  LoadPart(current, BomCreation::PartOpening);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

bool CDlgBOMParameterSet::PickPart(ProMdl* part) {
  ShowMessage(kPickPart);
  ProAsmcomppath path;
  ProMdl model = PickComponentModel("part", &path);
  if (!model) return false;
  // Set only after a successful pick, so a cancelled one keeps the previous path.
  BomPickedPartPath = path;
  *part = model;
  return true;
}

void CDlgBOMParameterSet::LoadPart(ProMdl part, BomCreation moment) {
  part_ = part;
  partName_ = ModelNameOf(part);
  // Missing parameters are created before the values are read, so the part has the full set from
  // its loading on, even if nothing is ever applied.
  EnsureBomParameters(part, moment);
  TakeValues(ReadBomValues(part));
  m_strWeight = BomWeightText(part, "kg");
  m_strModelName = partName_ + ".prt";
  if (!listsFilled_) {
    // Also after a first pick that was cancelled: the lists and the choice are those of a
    // loaded part, never the template's.
    m_strErpPick.Empty();
    m_strCsysChoice = kDefaultCsys;
    FillPickLists();
    listsFilled_ = true;
  }
}

bool CDlgBOMParameterSet::EditedPart(ProMdl* part) {
  if (!part_) {
    ShowMessage(kPickPart);
    return false;
  }
  // The handle alone does not prove that it is still the loaded part: its type and name are
  // compared with those noted at loading, so a part renamed meanwhile is refused as well.
  if (ModelTypeOf(part_) != PRO_MDL_PART || ModelNameOf(part_) != partName_) {
    ShowMessage("编辑中的零件已不在会话中");
    return false;
  }
  *part = part_;
  return true;
}

bool CDlgBOMParameterSet::EditedOutline(OutlineExtents* extents) {
  ProMdl part = nullptr;
  if (!EditedPart(&part)) return false;
  if (m_strCsysChoice == kDefaultCsys) return ComputeOutlineExtents(part, kIdentity, extents);
  return OutlineInSelectedCsys(part, extents);
}

void CDlgBOMParameterSet::OnBnClickedSelectPart() {
  UpdateData(TRUE);
  // A dialog opened on a part stays with that part; only one opened in an assembly may change it.
  if (m_bCurrentPart == 1) return;
  ProMdl part = nullptr;
  if (!PickPart(&part)) return;
  // Loading replaces the values on the window, including typed ones that were not applied.
  LoadPart(part, BomCreation::PartPicked);
  m_bCurrentPart = 0;
  UpdateData(FALSE);
}

void CDlgBOMParameterSet::OnBnClickedApply() {
  // A text over the length limit makes the exchange fail, and then nothing is written.
  if (!UpdateData(TRUE)) return;
  ProMdl part = nullptr;
  if (!EditedPart(&part)) return;
  const auto refused = WriteBomParameters(part, Values(), m_strProject, m_strDesigner, "V");
  UpdateData(FALSE);
  ShowMessage(refused.empty() ? "BOM参数已经保存" : "BOM参数没有全部保存");
}

void CDlgBOMParameterSet::OnBnClickedClose() { CloseModelessAndActivate(this); }

// CDialog::OnCancel would call EndDialog, which merely hides a modeless window; Esc and the close
// box therefore take the same way out as the button.
void CDlgBOMParameterSet::OnCancel() { OnBnClickedClose(); }

void CDlgBOMParameterSet::OnClose() { OnBnClickedClose(); }
