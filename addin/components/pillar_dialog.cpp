/*
 * Collects the values of a support pillar and its screw in m_values and hands them to
 * PlacePillars. Opening the window fills in the plate thicknesses from the project, choosing a
 * list entry reads the pillar's spec and screw data, and typing a depth changes the screw's reach.
 * The last two end in ComputeScrewLength, whose result Apply requires. Apply leaves the window
 * open, so further pillars can be placed with the same values.
 */
#include "components/pillar_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "moldbase/record/injector_model_params.h"

namespace {

enum : int { kDiameterList = 2537, kDiameterEdit = 2398, kHoleEdit = 2570, kScrewDepthEdit = 2541 };

constexpr const char* kChooseDiameterMessage = "请选择支撑柱的直径和孔径";
constexpr const char* kNoSpaceBlockMessage = "当前的组件不需进行加支撑柱操作。";
constexpr const char* kNoScrewLengthMessage = "没有合适的螺丝长度，请检查螺丝的直径和长度系列";

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPillar, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgPillar::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgPillar::OnBnClickedClose)
  ON_LBN_SELCHANGE(kDiameterList, &CDlgPillar::OnLbnSelchangeDiameterList)
  ON_EN_CHANGE(kScrewDepthEdit, &CDlgPillar::OnEnChangeScrewDepth)
END_MESSAGE_MAP()

CDlgPillar::CDlgPillar(CWnd* parent) : CModelessDialog(IDD, parent) {}

void CDlgPillar::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kDiameterEdit, m_values.diameter);
  DDX_Text(pDX, kHoleEdit, m_values.hole_diameter);
  DDX_Text(pDX, kScrewDepthEdit, m_values.screw_depth);
  DDX_Control(pDX, kDiameterList, m_listDiameter);
  DDX_Control(pDX, kScrewDepthEdit, m_editScrewDepth);
  DDX_Control(pDX, 1, m_btnApply);
  DDX_Control(pDX, 2, m_btnClose);
}

// Closes the window and returns FALSE, the value OnInitDialog passes on when it gives up.
BOOL CDlgPillar::Refuse() {
  DestroyWindow();
  return FALSE;
}

BOOL CDlgPillar::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl core = nullptr;
  if (!GetCurrentAssembly(&core)) return Refuse();
  if (ModelRole(core) != "CORE") {
    AfxMessageBox(kNotCoreForPillars, MB_OK);
    return Refuse();
  }
  if (!KnowPartPrefix(core)) return Refuse();
  FillListWithCatalogueFiles(&m_listDiameter, AddInRootFolder + "component_info\\support_pillar");
  m_values.diameter.Empty();
  m_values.hole_diameter.Empty();
  m_values.screw_depth = "0";
  // These start values must come before ReadInjectorValues, which is handed the same three
  // strings; set after it, they would replace what the project records.
  m_strSpaceBlock = "YES";
  m_values.space_block_thickness = "90";
  m_values.bottom_plate_thickness = "30";
  ReadInjectorValues({{"SPACEBLOCK", &m_strSpaceBlock},
                      {"THICKNESS_SB", &m_values.space_block_thickness},
                      {"THICKNESS_BP", &m_values.bottom_plate_thickness}});
  // Can be tested only after the read above, since the start value "YES" would pass.
  if (m_strSpaceBlock != "YES") {
    AfxMessageBox(kNoSpaceBlockMessage, MB_OK);
    return Refuse();
  }
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

// Works on the texts in m_values, so callers run UpdateData(TRUE) first. An empty depth, as while
// the field is being retyped, counts as 0. Apply takes an empty screw_length to mean that no
// length fits.
void CDlgPillar::ComputeScrewLength() {
  const double required = RequiredPillarScrewLength(std::atof(m_values.screw_diameter),
                                                    std::atof(m_values.bottom_plate_thickness),
                                                    std::atof(m_values.screw_depth));
  m_values.screw_length = PillarScrewLength(m_values.screw_diameter, required);
}

void CDlgPillar::OnLbnSelchangeDiameterList() {
  // Fetches a depth already typed, which the UpdateData(FALSE) at the end would otherwise
  // overwrite with the older value.
  UpdateData(TRUE);
  const int chosen = m_listDiameter.GetCurSel();
  // GetCurSel gives a negative index when nothing is selected; the values then stay as they are.
  if (chosen >= 0) {
    m_listDiameter.GetText(chosen, m_values.diameter);
    ReadPillarSpec(RealItemName(&m_listDiameter, chosen), &m_values);  // the file the entry was listed from
  }
  // Comes after the spec is read, because the screw data is looked up by the screw diameter of the
  // chosen pillar.
  if (!ReadPillarScrewValues(m_values.screw_diameter, m_values.screw_values)) {
    ShowMessageStr(NoScrewDataMessage(m_values.screw_diameter));
    UpdateData(FALSE);
    return;
  }
  ComputeScrewLength();
  UpdateData(FALSE);
}

// Runs at each change of the text, not when the field is left, so the length follows every
// keystroke.
void CDlgPillar::OnEnChangeScrewDepth() {
  UpdateData(TRUE);
  ComputeScrewLength();
  UpdateData(FALSE);
}

void CDlgPillar::OnBnClickedApply() {
  UpdateData(TRUE);
  if (m_values.diameter.IsEmpty() || m_values.hole_diameter.IsEmpty()) {
    AfxMessageBox(kChooseDiameterMessage, MB_OK);
    return;
  }
  if (m_values.screw_length.IsEmpty()) {  // no length to name and size the screw with
    AfxMessageBox(kNoScrewLengthMessage, MB_OK);
    return;
  }
  ProMdl core = nullptr;
  if (ProMdlCurrentGet(&core) != PRO_TK_NO_ERROR) return;
  // When nothing was placed, the fields stay as the designer left them for another try.
  if (!PlacePillars(core, m_values).placed) return;
  UpdateData(FALSE);
}

void CDlgPillar::OnBnClickedClose() {
  DestroyWindow();
  ActivateCurrentWindow();
}

// Escape and the caption's close box end as the Close button does, with the model window activated
// again.
void CDlgPillar::OnCancel() { OnBnClickedClose(); }
void CDlgPillar::OnClose() { OnBnClickedClose(); }
