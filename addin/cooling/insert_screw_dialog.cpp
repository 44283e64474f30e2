/*
 * Runs a modeless dialog that screws an insert to the mold half whose assembly is current. Opening
 * accepts a cavity or core assembly, fixes m_bIsCavity from its role and looks up the mounting
 * face. Picking the insert's bottom face measures l1 and proposes a length; Apply then resolves
 * the paths again and passes them to PlaceScrews. Both faces live in global selections that the
 * dialog frees itself, and m_bBottomFacePicked, not a non-null pointer, tells that the insert's
 * face was accepted and m_dL1 is usable.
 */
#include "cooling/insert_screw_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "common/visits.h"

ProSelection MountingFaceSelection = nullptr;
ProSelection InsertBottomFaceSelection = nullptr;

const char* const kCavityInsertScrewTitle = "收定模镶件螺钉定义";
const char* const kCoreInsertScrewTitle = "收动模镶件螺钉定义";

namespace {

enum : int {
  kPicture = 3029,
  kDiameterList = 2537,
  kDiameterEdit = 2398,
  kLengthList = 2539,
  kLengthEdit = 2540,
  kDepthEdit = 2541,
  kBottomFaceButton = 2546,
};

constexpr UINT kPreviewBitmap = 2216;
constexpr const char* kWrongAssembly = "请打开Cavity.asm或Core.asm来进行操作。";

// The screw host of the mold half's assembly, and the model below it whose bottom face the
// screws go through, with their component paths.
bool HostPath(bool cavity, ProMdl assembly, ProAsmcomppath* path, ProMdl* model) {
  return cavity ? ComponentPathTo(assembly, {44}, path, model) : ComponentPathTo(assembly, {49}, path, model);
}

bool MountingPath(bool cavity, ProMdl assembly, ProAsmcomppath* path, ProMdl* model) {
  // The ids go down level by level: in the cavity, component 41 of the assembly, then 50 inside
  // it.
  return cavity ? ComponentPathTo(assembly, {41, 50}, path, model) : ComponentPathTo(assembly, {46, 64}, path, model);
}

// Clears the pointer as well, so freeing twice or before anything was picked does no harm.
void FreeSelection(ProSelection* selection) {
  if (*selection) ProSelectionFree(selection);
  *selection = nullptr;
}

}  // namespace

// Ids 1 and 2 are IDOK and IDCANCEL; mapping them here keeps the framework's own OK and Cancel
// handling, which is meant for modal dialogs, from running.
BEGIN_MESSAGE_MAP(CDlgCvCrScrewDF, CScrewDialog)
  ON_WM_MOVE()
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgCvCrScrewDF::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgCvCrScrewDF::OnBnClickedClose)
  ON_BN_CLICKED(kBottomFaceButton, &CDlgCvCrScrewDF::OnBnClickedSelectBottomFace)
  ON_LBN_SELCHANGE(kDiameterList, &CDlgCvCrScrewDF::OnLbnSelchangeDiameter)
  ON_LBN_SELCHANGE(kLengthList, &CDlgCvCrScrewDF::OnLbnSelchangeLength)
  ON_EN_CHANGE(kDepthEdit, &CDlgCvCrScrewDF::OnEnChangeDepth)
END_MESSAGE_MAP()

CDlgCvCrScrewDF::CDlgCvCrScrewDF(CWnd* parent)
    : CScrewDialog(IDD, parent, {kDiameterList, kDiameterEdit, kLengthList, kLengthEdit}) {}

void CDlgCvCrScrewDF::DoDataExchange(CDataExchange* pDX) {
  CScrewDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 1, m_btnApply);
  DDX_Control(pDX, 2, m_btnClose);
  DDX_Control(pDX, kBottomFaceButton, m_btnBottomFace);
  DDX_Control(pDX, kPicture, m_picture);
}

// Diameter, length and depth come from the members, so a handler must call UpdateData(TRUE) first;
// the washer is read straight from its box.
ScrewChoice CDlgCvCrScrewDF::Choice() const {
  ScrewChoice choice;
  choice.head = ScrewHead::Cap;
  choice.counterbore = true;
  choice.washer = m_checkSpringWasher.GetCheck() == BST_CHECKED;
  choice.diameter = m_strDiameter;
  choice.length = m_strLength;
  choice.depth = m_strDepth;
  return choice;
}

// The steps run in order and stop at the first failure, so a selection exists only when this
// returns true. The caller then owns *face and must free it.
bool CDlgCvCrScrewDF::MountingFace(ProMdl assembly, ProAsmcomppath* path, ProMdl* model, ProSelection* face) const {
  ProModelitem bottom;
  return MountingPath(m_bIsCavity, assembly, path, model) &&
         ProModelitemByNameInit(*model, PRO_SURFACE, L"BOTTOM", &bottom) == PRO_TK_NO_ERROR &&
         ProSelectionAlloc(path, &bottom, face) == PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Opening, painting and closing.

BOOL CDlgCvCrScrewDF::Refuse() {
  // The window is gone after this, so OnInitDialog returns at once with the result.
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgCvCrScrewDF::OnInitDialog() {
  CScrewDialog::OnInitDialog();
  UpdateData(TRUE);
  m_bBottomFacePicked = false;
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return Refuse();
  const CString role = ModelRole(assembly);
  if (role != "CAVITY" && role != "CORE") {
    AfxMessageBox(kWrongAssembly, MB_OK);
    return Refuse();
  }
  // Decides the component paths, the title and the role Apply insists on, and stays fixed until
  // the next opening.
  m_bIsCavity = role == "CAVITY";
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(assembly);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage("没能找到零件或组件的前缀名");
    return Refuse();
  }
  OpenWithTenMillimetres(ScrewHead::Cap);

  // Without the mounting face the dialog stays where its template puts it, as it came.
  FreeSelection(&MountingFaceSelection);
  ProAsmcomppath path;
  ProMdl mounting = nullptr;
  if (!MountingFace(assembly, &path, &mounting, &MountingFaceSelection)) return TRUE;
  // A CBitmap must be detached from its old handle before LoadBitmap attaches a new one.
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(kPreviewBitmap);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCvCrScrewDF::PaintTitle() {
  // The window DC covers the caption too, which a client DC would not; the text position counts
  // from the window's top left corner.
  CDC* window = GetWindowDC();
  if (!window) return;
  CFont font;
  font.CreateFont(20, 10, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
  CFont* previous = window->SelectObject(&font);
  window->SetTextColor(RGB(255, 255, 255));
  window->SetBkMode(TRANSPARENT);
  window->TextOut(38, 8, m_bIsCavity ? kCavityInsertScrewTitle : kCoreInsertScrewTitle);
  // The font must be out of the DC before its destructor deletes it at the end of the function.
  window->SelectObject(previous);
  ReleaseDC(window);
}

void CDlgCvCrScrewDF::OnPaint() {
  if (IsIconic()) {
    PaintCaptionLogo(this);
    return;
  }
  DrawCaptionLogo(this);
  PaintTitle();
  if (m_bmpPreview.GetSafeHandle()) DrawBitmapStretched(&m_picture, m_bmpPreview);
  // This branch opens no paint DC of its own; the default handling validates the update region,
  // without which Windows would go on sending WM_PAINT.
  Default();
}

void CDlgCvCrScrewDF::OnMove(int, int) {
  Default();
  RefreshCurrentWindow();
  if (!IsIconic()) {
    DrawCaptionLogo(this);
    PaintTitle();
  }
}

// Cancel and the caption's close button end here too, so the global selections are released
// whichever way the dialog is left.
void CDlgCvCrScrewDF::OnBnClickedClose() {
  FreeSelection(&MountingFaceSelection);
  if (m_bBottomFacePicked) FreeSelection(&InsertBottomFaceSelection);
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgCvCrScrewDF::OnCancel() { OnBnClickedClose(); }
void CDlgCvCrScrewDF::OnClose() { OnBnClickedClose(); }

// ---------------------------------------------------------------------------------------
// Diameter, length, depth and the insert's face.

void CDlgCvCrScrewDF::OnLbnSelchangeDiameter() {
  UpdateData(TRUE);
  ChooseDiameter();
  UpdateData(FALSE);
}

void CDlgCvCrScrewDF::OnLbnSelchangeLength() {
  UpdateData(TRUE);
  ChooseLength();
  UpdateData(FALSE);
}

void CDlgCvCrScrewDF::OnEnChangeDepth() {
  // Rewriting the depth edit below does not re-enter this handler, because MFC holds back control
  // notifications during UpdateData.
  UpdateData(TRUE);
  if (m_bBottomFacePicked && !m_strDiameter.IsEmpty()) ProposeLength();
  UpdateData(FALSE);
}

void CDlgCvCrScrewDF::OnBnClickedSelectBottomFace() {
  UpdateData(TRUE);
  // An accepted face stays until Apply succeeds or the dialog closes; until then the button only
  // repaints.
  if (m_bBottomFacePicked) {
    PaintTitle();
    UpdateData(FALSE);
    return;
  }
  ShowMessage("请选择镶件的底面");
  ProSelection pick = PickOne("sldface");
  if (!pick) return;
  ProModelitem face;
  if (!IsPlanarPick(pick, &face)) {
    AfxMessageBox("您选择的曲面不是平面，请重新选择参考", MB_OK);
    return;
  }
  FreeSelection(&InsertBottomFaceSelection);
  // A copy is kept because the face must outlast this pick: Apply asks for a point while still
  // using it.
  if (ProSelectionCopy(pick, &InsertBottomFaceSelection) != PRO_TK_NO_ERROR) return;
  RepaintCurrentWindow();
  double l1 = 0.0;
  // A distance of 0, as for two faces in one plane, is refused like a failed measurement. The flag
  // stays false, so Apply keeps asking for a face.
  if (!MountingFaceSelection ||
      ProGeomitemDistanceEval(MountingFaceSelection, InsertBottomFaceSelection, &l1) != PRO_TK_NO_ERROR || l1 == 0.0) {
    AfxMessageBox("您选择的曲面与螺丝的安装面不平行，请重新选择参考", MB_OK);
    return;
  }
  // Must be set before ProposeLength, which computes from m_dL1.
  m_dL1 = l1;
  m_strL1Text = L1Text(l1);
  ProposeLength();
  m_bBottomFacePicked = true;
  PaintTitle();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Apply: the screws at every point of a picked datum point's feature.

void CDlgCvCrScrewDF::OnBnClickedApply() {
  UpdateData(TRUE);
  if (!m_bBottomFacePicked) {
    AfxMessageBox("请选择镶件的底面", MB_OK);
    return;
  }
  if (m_strDiameter.IsEmpty() || m_strLength.IsEmpty()) {
    AfxMessageBox("请选择螺丝的直径和长度", MB_OK);
    return;
  }
  ProMdl assembly = nullptr;
  if (ProMdlCurrentGet(&assembly) != PRO_TK_NO_ERROR) return;
  // The current model may have changed since the opening: it must still be the assembly of
  // the mold half the face was picked in.
  const CString role = ModelRole(assembly);
  if (role != (m_bIsCavity ? "CAVITY" : "CORE")) {
    AfxMessageBox(kWrongAssembly, MB_OK);
    return;
  }
  ScrewSite site;
  ProSelection mounting_face = nullptr;
  // The mounting face is resolved afresh in the current assembly instead of reusing the one from
  // the opening. If either lookup fails there is nothing to free yet.
  if (!HostPath(m_bIsCavity, assembly, &site.target_path, &site.target) ||
      !MountingFace(assembly, &site.mounting_path, &site.mounting, &mounting_face))
    return;
  site.mounting_face = mounting_face;
  ProModelitem insert_face;
  // The part that takes the thread is whichever model owns the picked face, together with its path
  // in the assembly.
  if (ProSelectionModelitemGet(InsertBottomFaceSelection, &insert_face) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(InsertBottomFaceSelection, &site.threaded_path) != PRO_TK_NO_ERROR ||
      ProModelitemMdlGet(&insert_face, &site.threaded) != PRO_TK_NO_ERROR) {
    ProSelectionFree(&mounting_face);
    return;
  }
  // Only borrowed by the site, so the global selection may be freed only after PlaceScrews has
  // returned.
  site.bottom_face = InsertBottomFaceSelection;

  ShowMessage("请选择螺丝的放置点");
  ProSelection point = PickOne("point");
  ScrewOutcome outcome;
  // Preset so that a cancelled point pick leaves by the same exit as a refused placement.
  outcome.refused = true;
  if (point) outcome = PlaceScrews(Choice(), m_dL1, site, point);
  ProSelectionFree(&mounting_face);
  if (outcome.refused || outcome.ended) return;  // the face stays picked for another try

  // After a placement the next screws need a newly picked face; diameter, length and depth are
  // kept.
  m_bBottomFacePicked = false;
  FreeSelection(&InsertBottomFaceSelection);
  ActivateCurrentWindow();
  UpdateData(FALSE);
}
