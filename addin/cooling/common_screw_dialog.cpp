/*
 * Collects a screw's head, sizes and options, measures the distance between two picked faces and
 * hands everything to PlaceScrews. The choices live in the dialog's members, which the handlers
 * refresh with UpdateData(TRUE); the picked faces live in the global CommonScrewReferences, which
 * owns their selections. A diameter has to be there before the faces can be picked, and OK goes on
 * only with a length and both faces too. m_bReferencesPicked is raised after both picks and the
 * distance have passed, and the handlers test it rather than the pointers.
 */
#include "cooling/common_screw_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"

CommonScrewReferencesRecord CommonScrewReferences;

// Frees whichever of the two faces is set and clears both pointers, so a second call does nothing
// and PickFace does not free a dead selection. The parts and paths keep their old values, which
// mean nothing once the faces are gone.
void CommonScrewReferencesRecord::Free() {
  if (mounting_face) ProSelectionFree(&mounting_face);
  if (bottom_face) ProSelectionFree(&bottom_face);
  mounting_face = bottom_face = nullptr;
}

namespace {

enum : int {
  kPreviewFrame = 3029,
  kDiameterList = 2547,
  kDiameterEdit = 2548,
  kLengthList = 2549,
  kLengthEdit = 2550,
  kDepthEdit = 2541,
  kReferencesButton = 2551,
  kCapHead = 3027,
  kFlatHead = 3028,
  kCounterbore = 2521,
  kThreadOnly = 3104,
};

// The previews: a cap screw sunk by the depth, a cap screw on the face, a countersunk one.
constexpr UINT kCounterborePreview = 2216;
constexpr UINT kOnFacePreview = 2356;
constexpr UINT kFlatPreview = 2330;

constexpr const char* kChooseDiameter = "请选择螺丝的直径";

bool Checked(const CButton& box) { return box.GetCheck() == BST_CHECKED; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCommonScrewDF, CScrewDialog)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgCommonScrewDF::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgCommonScrewDF::OnBnClickedCancel)
  ON_BN_CLICKED(kReferencesButton, &CDlgCommonScrewDF::OnBnClickedSelectReferences)
  ON_LBN_SELCHANGE(kDiameterList, &CDlgCommonScrewDF::OnLbnSelchangeDiameterList)
  ON_LBN_SELCHANGE(kLengthList, &CDlgCommonScrewDF::OnLbnSelchangeLengthList)
  ON_EN_CHANGE(kDepthEdit, &CDlgCommonScrewDF::OnEnChangeDepth)
  ON_BN_CLICKED(kCapHead, &CDlgCommonScrewDF::OnBnClickedCapHead)
  ON_BN_CLICKED(kFlatHead, &CDlgCommonScrewDF::OnBnClickedFlatHead)
  ON_BN_CLICKED(kCounterbore, &CDlgCommonScrewDF::OnBnClickedCounterbore)
END_MESSAGE_MAP()

CDlgCommonScrewDF::CDlgCommonScrewDF(CWnd* parent)
    : CScrewDialog(IDD, parent, {kDiameterList, kDiameterEdit, kLengthList, kLengthEdit}) {}

void CDlgCommonScrewDF::DoDataExchange(CDataExchange* pDX) {
  CScrewDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kReferencesButton, m_btnReferences);
  DDX_Control(pDX, kPreviewFrame, m_picPreview);
  DDX_Control(pDX, kCounterbore, m_chkCounterbore);
  DDX_Control(pDX, kThreadOnly, m_chkThreadOnly);
}

// Takes the texts from the members and the options from the live check boxes, so a caller has to
// run UpdateData(TRUE) first for the texts to be current. A countersunk head gives washer = false
// whatever the washer box says.
ScrewChoice CDlgCommonScrewDF::Choice() const {
  ScrewChoice choice;
  choice.head = m_bFlatHead ? ScrewHead::Flat : ScrewHead::Cap;
  choice.counterbore = Checked(m_chkCounterbore);
  choice.washer = !m_bFlatHead && Checked(m_checkSpringWasher);
  choice.thread_only = Checked(m_chkThreadOnly);
  choice.diameter = m_strDiameter;
  choice.length = m_strLength;
  choice.depth = m_strDepth;
  return choice;
}

// ---------------------------------------------------------------------------------------
// Opening and closing.

BOOL CDlgCommonScrewDF::Refuse() {
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgCommonScrewDF::OnInitDialog() {
  CScrewDialog::OnInitDialog();
  UpdateData(TRUE);
  m_bReferencesPicked = false;
  m_bFlatHead = false;
  CheckRadioButton(kCapHead, kFlatHead, kCapHead);
  m_chkCounterbore.SetCheck(BST_CHECKED);
  m_chkThreadOnly.SetCheck(BST_UNCHECKED);
  m_bmpPreview.DeleteObject();
  m_nPreview = kCounterborePreview;
  m_bmpPreview.LoadBitmap(m_nPreview);

  ProMdl assembly = nullptr;
  // Without a current assembly or a part prefix the dialog closes again. The prefix is read from
  // the assembly only when the project settings do not hold one yet.
  if (!GetCurrentAssembly(&assembly)) return Refuse();
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(assembly);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage("没能找到零件或组件的前缀名");
    return Refuse();
  }
  const CString role = ModelRole(assembly);
  // At most one of the three flags becomes true. When none does, OK puts the screws into the
  // assembly itself.
  m_bIsCavity = role == "CAVITY";
  m_bIsCore = !m_bIsCavity && role == "CORE";
  m_bIsTopAssembly = !m_bIsCavity && !m_bIsCore && role == "Top_Assembly";

  OpenWithTenMillimetres(ScrewHead::Cap);
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCommonScrewDF::OnBnClickedCancel() {
  if (m_bReferencesPicked) CommonScrewReferences.Free();
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgCommonScrewDF::OnCancel() { OnBnClickedCancel(); }
void CDlgCommonScrewDF::OnClose() { OnBnClickedCancel(); }

void CDlgCommonScrewDF::OnPaint() { PaintWithPreview(this, &m_picPreview, &m_bmpPreview); }

void CDlgCommonScrewDF::ShowPreview(UINT bitmap) {
  // LoadBitmap attaches to a CBitmap that holds no handle, so the old bitmap has to go first.
  m_bmpPreview.DeleteObject();
  m_nPreview = bitmap;
  m_bmpPreview.LoadBitmap(bitmap);
  DrawBitmapStretched(&m_picPreview, m_bmpPreview);
}

// ---------------------------------------------------------------------------------------
// Head, diameter, length and depth.

void CDlgCommonScrewDF::OnBnClickedCapHead() {
  UpdateData(TRUE);
  m_bFlatHead = false;
  FillListWithSeries(&m_listDiameter, ScrewDiameterSeriesFile(ScrewHead::Cap));
  // The diameter belongs to the old head's series, so it is emptied and has to be chosen again;
  // until then OK and the pick of the faces are refused.
  m_strDiameter.Empty();
  ShowPreview(kCounterborePreview);
  UpdateData(FALSE);
}

void CDlgCommonScrewDF::OnBnClickedFlatHead() {
  UpdateData(TRUE);
  m_bFlatHead = true;
  m_checkSpringWasher.SetCheck(BST_UNCHECKED);
  FillListWithSeries(&m_listDiameter, ScrewDiameterSeriesFile(ScrewHead::Flat));
  m_strDiameter.Empty();
  ShowPreview(kFlatPreview);
  UpdateData(FALSE);
}

void CDlgCommonScrewDF::OnBnClickedCounterbore() {
  UpdateData(TRUE);
  if (!m_bFlatHead) ShowPreview(Checked(m_chkCounterbore) ? kCounterborePreview : kOnFacePreview);
  UpdateData(FALSE);
}

void CDlgCommonScrewDF::OnLbnSelchangeDiameterList() {
  UpdateData(TRUE);
  ChooseDiameter();
  UpdateData(FALSE);
}

void CDlgCommonScrewDF::OnLbnSelchangeLengthList() {
  UpdateData(TRUE);
  ChooseLength();
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox(kChooseDiameter, MB_OK);
    return;
  }
  UpdateData(FALSE);
}

void CDlgCommonScrewDF::OnEnChangeDepth() {
  UpdateData(TRUE);
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox(kChooseDiameter, MB_OK);
    return;
  }
  if (m_bReferencesPicked && Checked(m_chkCounterbore)) {
    ProposeLength();
    UpdateData(FALSE);
  }
}

// ---------------------------------------------------------------------------------------
// The reference pick.

bool CDlgCommonScrewDF::PickFace(const char* prompt, const char* not_planar, bool mounting) {
  // Stores nothing until the pick has passed the planar test and its path and part are known, so a
  // cancelled or refused pick leaves the record as it was. The mounting argument selects which
  // half of the record is filled.
  ShowMessage(prompt);
  ProSelection pick = PickOne("sldface");
  if (!pick) return false;
  ProModelitem face;
  if (!IsPlanarPick(pick, &face)) {
    AfxMessageBox(not_planar, MB_OK);
    return false;
  }
  ProAsmcomppath path;
  ProMdl owner = nullptr;
  if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR || ProModelitemMdlGet(&face, &owner) != PRO_TK_NO_ERROR)
    return false;
  ProSelection& kept = mounting ? CommonScrewReferences.mounting_face : CommonScrewReferences.bottom_face;
  if (kept) ProSelectionFree(&kept);  // the face of an earlier attempt
  // The record gets a selection of its own, built from the path and the face; it lives until Free
  // or the next pick for the same slot.
  ProSelectionAlloc(&path, &face, &kept);
  (mounting ? CommonScrewReferences.mounting_path : CommonScrewReferences.threaded_path) = path;
  (mounting ? CommonScrewReferences.mounting_part : CommonScrewReferences.threaded_part) = owner;
  RepaintCurrentWindow();
  return true;
}

void CDlgCommonScrewDF::OnBnClickedSelectReferences() {
  UpdateData(TRUE);
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox(kChooseDiameter, MB_OK);
    return;
  }
  if (m_bReferencesPicked) {
    UpdateData(FALSE);
    return;
  }
  if (!PickFace("请选择螺丝的安装面", "您选择的螺丝安装面不是平面，请重新选择参考", true)) return;
  // If this pick fails, the mounting face stays in the record while the flag stays down; the next
  // click asks for both faces again and PickFace frees the old one.
  if (!PickFace("请选择镶件的底面", "您选择的镶件底面不是平面，请重新选择参考", false)) return;
  // The part handles are compared, not the paths, so two components that show the same part model
  // are refused as well.
  if (CommonScrewReferences.mounting_part == CommonScrewReferences.threaded_part) {
    AfxMessageBox("您两次选择的表面是属于同一个零件的，请重新选择参考", MB_OK);
    m_bReferencesPicked = false;
    return;
  }
  // Faces that are not parallel measure 0, and so do faces in one plane: neither is a pair
  // a screw can join.
  double l1 = 0.0;
  if (ProGeomitemDistanceEval(CommonScrewReferences.mounting_face, CommonScrewReferences.bottom_face, &l1) !=
          PRO_TK_NO_ERROR ||
      l1 == 0.0) {
    AfxMessageBox("您选择的镶件底面与螺丝的安装面不平行，请重新选择参考", MB_OK);
    return;
  }
  m_dL1 = l1;
  m_strL1Text = L1Text(l1);
  ProposeLength();
  // Raised last, so none of the returns above leaves the dialog claiming references it cannot use.
  // Measured() reports this flag to the base class.
  m_bReferencesPicked = true;
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// OK: the screws at every point of a picked datum point's feature.

void CDlgCommonScrewDF::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strDiameter.IsEmpty() || m_strLength.IsEmpty()) {
    AfxMessageBox("请选择螺丝的直径和长度", MB_OK);
    return;
  }
  if (!m_bReferencesPicked) {
    AfxMessageBox("请选择安装螺丝的参考面", MB_OK);
    return;
  }
  ProMdl assembly = nullptr;
  if (ProMdlCurrentGet(&assembly) != PRO_TK_NO_ERROR) return;
  // The screws go into the cavity's component 44, the core's or top assembly's 49, or the
  // assembly itself.
  ProIdTable ids{m_bIsCavity ? 44 : 49};
  // With 0 levels the path stands for the assembly itself and the id table is not read. In a core,
  // for example, ids[0] is 49 and levels is 1, so the target is component 49; in an assembly
  // without a role levels is 0 and the 49 has no effect.
  const int levels = m_bIsCavity || m_bIsCore || m_bIsTopAssembly ? 1 : 0;
  ScrewSite site;
  if (ProAsmcomppathInit(assembly, ids, levels, &site.target_path) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&site.target_path, &site.target) != PRO_TK_NO_ERROR)
    return;
  // The site borrows the selections from the record, so the record must not be freed before
  // PlaceScrews has returned.
  site.mounting = CommonScrewReferences.mounting_part;
  site.mounting_path = CommonScrewReferences.mounting_path;
  site.mounting_face = CommonScrewReferences.mounting_face;
  site.threaded = CommonScrewReferences.threaded_part;
  site.threaded_path = CommonScrewReferences.threaded_path;
  site.bottom_face = CommonScrewReferences.bottom_face;

  ShowMessage("请选择螺丝的放置点");
  ProSelection point = PickOne("point");
  if (!point) return;
  const ScrewOutcome outcome = PlaceScrews(Choice(), m_dL1, site, point);
  if (outcome.refused || outcome.ended) return;  // the references stay picked for another try

  // Flag and record are cleared together: a flag left up would let the next OK run with null
  // faces. Diameter and length stay for the next screws.
  m_bReferencesPicked = false;
  CommonScrewReferences.Free();
  ActivateCurrentWindow();
  UpdateData(FALSE);
}
