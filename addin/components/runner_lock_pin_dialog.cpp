/*
 * Drives a modeless dialog that gathers the sizes, catalogue choices and picked references for
 * runner lock pins and hands them to PlaceRunnerLockPins. Opening it checks the assembly and its
 * gate type, loads starting values and measures the plates; a failed check closes the window
 * through Refuse. Handlers that change a value first pull the controls into m_values, then push
 * the whole set back, so text typed elsewhere survives. The select button records the insert face
 * and the gate points behind two flags, which OK tests and clears after a placement. The plate
 * selections in m_refs are kept from one placement to the next.
 */
#include "components/runner_lock_pin_dialog.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "moldbase/record/injector_model_params.h"
#include "placement/point_placement.h"

const char* const kNoPlateIdsMessage = "定模板组件中没有面板或水口推板的编号，不能加水口钩针";
const char* const kNoPlateDatumMessage = "找不到模板的基准面，不能加水口钩针：";

namespace {

// These numbers have to match the control ids of the dialog resource; a mismatch shows up at run
// time, not when compiling.
enum : int {
  kDiameterList = 3024,
  kDiameterEdit = 2437,
  kStandardCombo = 2438,
  kSetScrewCheck = 2439,
  kSetScrewTree = 2440,
  kSetScrewEdit = 2441,
  kGateInPlateCheck = 2442,
  kFormCombo = 2716,
  kHEdit = 2427,
  kTEdit = 2399,
  kSREdit = 2420,
  kAlphaEdit = 2450,
  kD1Edit = 2429,
  kD2Edit = 2401,
  kD3Edit = 2446,
  kD4Edit = 2452,
  kD5Edit = 2447,
  kD6Edit = 2453,
  kTipEdit = 2448,
  kBetaEdit = 3045,
  kTLabel = 3025,
  kTipLabel = 3046,
  kBetaLabel = 3047,
  kSprueHoleText = 2454,
  kPreviewFrame = 2436,
  kSelectButton = 2455,
};

constexpr const char* kNotCavity = "请打开定模装配图来进行加水口钩针的操作。";
constexpr const char* kNotPinPoint = "当前的模具类型不需进行加水口钩针的操作。";
constexpr const char* kPickInsertFace = "请选择镶件的底面";
constexpr const char* kInsertFaceNotPlane = "您选择的镶件底面不是平面，请重新选择参考";
constexpr const char* kPickGatePoint = "请选择点浇口的放置点";
constexpr const char* kNoGatePoint = "未选点浇口的放置点";
constexpr const char* kNoInsertFace = "未选择镶件的底面";
// Shown until the first gate point is picked, because D depends on that point's Z.
constexpr const char* kNoSprueHole = "     mm";

// Component ids: the gate plate 50 sits under component 41 of the cavity assembly, so its path is
// {41, 50}. The top clamp and stripper plates hang under 41 too, but their ids come from
// parameters.
constexpr int kCavityPlates = 41, kGatePlate = 50;


// A failed evaluation gives 0, which a caller cannot tell from two references that touch.
double Distance(ProSelection a, ProSelection b) {
  double d = 0;
  return ProGeomitemDistanceEval(a, b, &d) == PRO_TK_NO_ERROR ? d : 0;
}

// The catalogue file's name on disk for the item shown ("" when none is chosen), without ".txt".
CString FileTitle(const CString& real) {
  // The comparison ignores case, so "M16x14.TXT" gives "M16x14"; a name without the extension
  // passes unchanged.
  return real.Right(4).CompareNoCase(".txt") == 0 ? real.Left(real.GetLength() - 4) : real;
}

}  // namespace

// Commands 1 and 2 are IDOK and IDCANCEL. Mapping them to handlers of this class keeps the default
// OK handling out, so the window can stay open after a placement.
BEGIN_MESSAGE_MAP(CDlgRunnerLockPin, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgRunnerLockPin::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgRunnerLockPin::OnBnClickedCancel)
  ON_BN_CLICKED(kSelectButton, &CDlgRunnerLockPin::OnBnClickedSelectRefs)
  ON_LBN_SELCHANGE(kDiameterList, &CDlgRunnerLockPin::OnLbnSelchangeDiameterList)
  ON_CBN_SELCHANGE(kStandardCombo, &CDlgRunnerLockPin::OnCbnSelchangeHeadStandard)
  ON_NOTIFY(TVN_SELCHANGED, kSetScrewTree, &CDlgRunnerLockPin::OnTvnSelchangedSetScrewTree)
  ON_CBN_SELCHANGE(kFormCombo, &CDlgRunnerLockPin::OnCbnSelchangeUndercutForm)
  ON_BN_CLICKED(kSetScrewCheck, &CDlgRunnerLockPin::OnBnClickedCheckBox)
  ON_BN_CLICKED(kGateInPlateCheck, &CDlgRunnerLockPin::OnBnClickedCheckBox)
  ON_EN_CHANGE(kAlphaEdit, &CDlgRunnerLockPin::OnEnChangeAlpha)
  ON_EN_CHANGE(kSREdit, &CDlgRunnerLockPin::OnEnChangeSR)
END_MESSAGE_MAP()

CDlgRunnerLockPin::CDlgRunnerLockPin(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgRunnerLockPin::~CDlgRunnerLockPin() { m_refs.Free(); }

// The sizes travel as text, so an entry such as "2." is kept as typed; Num turns them into numbers
// where they are used.
void CDlgRunnerLockPin::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  LockPinValues& v = m_values;
  DDX_Text(pDX, kDiameterEdit, v.diameter);
  DDX_CBString(pDX, kStandardCombo, v.head_standard);
  DDX_Text(pDX, kSetScrewEdit, v.set_screw_spec);
  DDX_Text(pDX, kHEdit, v.h);
  DDX_Text(pDX, kTEdit, v.t);
  DDX_Text(pDX, kSREdit, v.sr);
  DDX_Text(pDX, kAlphaEdit, v.alpha);
  DDX_Text(pDX, kD1Edit, v.d1);
  DDX_Text(pDX, kD2Edit, v.d2);
  DDX_Text(pDX, kD3Edit, v.d3);
  DDX_Text(pDX, kD4Edit, v.d4);
  DDX_Text(pDX, kD5Edit, v.d5);
  DDX_Text(pDX, kD6Edit, v.d6);
  DDX_Text(pDX, kTipEdit, v.tip);
  DDX_Text(pDX, kBetaEdit, v.beta);
  DDX_CBString(pDX, kFormCombo, m_strForm);
  DDX_Text(pDX, kSprueHoleText, m_strSprueHole);
  DDX_Control(pDX, kDiameterList, m_listDiameter);
  DDX_Control(pDX, kStandardCombo, m_comboStandard);
  DDX_Control(pDX, kFormCombo, m_comboForm);
  DDX_Control(pDX, kSetScrewTree, m_treeSetScrew);
  DDX_Control(pDX, kSetScrewCheck, m_checkSetScrew);
  DDX_Control(pDX, kGateInPlateCheck, m_checkGateInPlate);
  DDX_Control(pDX, kPreviewFrame, m_framePreview);
  DDX_Control(pDX, kSelectButton, m_btnSelect);
}

// The result is FALSE in every case, so OnInitDialog can end with "return Refuse()". A null
// message means that no further text is to be shown here.
BOOL CDlgRunnerLockPin::Refuse(const char* message) {
  if (message) ShowMessage(message);
  m_refs.Free();
  m_picks.clear();
  DestroyWindow();
  return FALSE;
}

// Among the values replaced are the set screw's diameter and length, so ReadSetScrewData has to
// follow wherever set_screw_spec is meant to win.
void CDlgRunnerLockPin::ReadLockPinData() { ReadLockPinFile(m_values.head_standard, m_values.diameter, &m_values); }

void CDlgRunnerLockPin::ReadSetScrewData() { ReadSetScrewFile(m_values.set_screw_spec, &m_values); }

// Example: alpha 2, SR 2.5, d2 1.2, t 0.3, a plate of 60 and a point at Z 20 give h = 60 - 20 -
// 2.5 - 1.2 = 36.3 and D = 5 + 2 * tan(1°) * 36.3 = 6.27. With the gate in an insert 2t is added,
// and "6.87 mm" is shown.
void CDlgRunnerLockPin::UpdateSprueHoleDiameter() {
  const LockPinValues& v = m_values;
  // Alpha is the full cone angle in degrees; the tangent needs half of it in radians.
  const double a = Num(v.alpha) * 3.14159265359 / 180 * 0.5;
  const double h = m_refs.plate_thickness - m_gateZ - Num(v.sr) - Num(v.d2);
  double D = 2 * Num(v.sr) + 2 * std::tan(a) * h;
  if (m_checkGateInPlate.GetCheck() != BST_CHECKED) D += 2 * Num(v.t);
  m_refs.sprue_hole_diameter = D;
  m_strSprueHole.Format("%0.2f mm", D);
}

// The two check boxes select one of four bitmaps: with a set screw and the gate in an insert, for
// example, it is 2183.
UINT CDlgRunnerLockPin::PreviewBitmapId() const {
  const bool screw = m_checkSetScrew.GetCheck() == BST_CHECKED;
  const bool in_plate = m_checkGateInPlate.GetCheck() == BST_CHECKED;
  return in_plate ? (screw ? 2185 : 2186) : (screw ? 2183 : 2184);
}

// The old bitmap is deleted first because a CBitmap holds one handle at a time.
void CDlgRunnerLockPin::LoadPreview() {
  m_preview.DeleteObject();
  m_preview.LoadBitmap(PreviewBitmapId());
}

// In form 2 the tip field is labelled R1 and beta is hidden, but m_values.beta keeps its value and
// still goes into the placement.
void CDlgRunnerLockPin::ShowFormLabels() {
  SetDlgItemText(kTipLabel, m_values.undercut_form2 ? "R1" : "d7");
  SetDlgItemText(kBetaLabel, "β°");
  GetDlgItem(kBetaLabel)->ShowWindow(m_values.undercut_form2 ? SW_HIDE : SW_SHOW);
  GetDlgItem(kBetaEdit)->ShowWindow(m_values.undercut_form2 ? SW_HIDE : SW_SHOW);
}

// Returns false after showing the reason. Selections read up to then stay in m_refs, where Refuse
// frees them.
bool CDlgRunnerLockPin::ReadPlateReferences(ProMdl cavity) {
  // The stored ids of the top clamp plate and the runner stripper plate, read afresh: an
  // id of 0 or none would address another plate, or none.
  ProAsmcomppath plates_path;
  ProMdl plates = nullptr;
  ProModelitem carrier;
  m_topPlateId = m_rspId = 0;
  if (ComponentPathTo(cavity, {kCavityPlates}, &plates_path, &plates) &&
      ProModelitemInit(plates, 7, PRO_FEATURE, &carrier) == PRO_TK_NO_ERROR) {
    m_topPlateId = std::atoi(GetParamValue("TOP_PLT_ID", &carrier));
    m_rspId = std::atoi(GetParamValue("RSP_ID", &carrier));
  }
  // atoi gives 0 for text that is no number, so an empty parameter and a stored "0" end in the
  // same refusal.
  if (m_topPlateId <= 0 || m_rspId <= 0) {
    ShowMessage(kNoPlateIdsMessage);
    return false;
  }
  // The loop below overwrites the selection pointers, so selections still held from an earlier
  // reading must be freed first or they would leak.
  m_refs.Free();
  LockPinReferences& r = m_refs;
  struct Plate {
    const char* what;
    int id;
    ProAsmcomppath* path;
    ProMdl* model;
    const char* top_name;
    ProSelection* top;
    ProSelection* bottom;
  };
  // Each row points into m_refs, so the loop fills the members directly. The upper datum is called
  // TOP in the gate plate and TOP_SURFACE in the other two.
  const Plate plates_of[] = {{"A板", kGatePlate, &r.gate_path, &r.gate_plate, "TOP", &r.gate_top, &r.gate_bottom},
                             {"面板", m_topPlateId, &r.top_path, &r.top_plate, "TOP_SURFACE", &r.top_top, &r.top_bottom},
                             {"水口推板", m_rspId, &r.rsp_path, &r.rsp, "TOP_SURFACE", &r.rsp_top, &r.rsp_bottom}};
  for (const Plate& p : plates_of) {
    if (ComponentPathTo(cavity, {kCavityPlates, p.id}, p.path, p.model)) {
      *p.top = NamedSurfaceSelection(*p.model, p.top_name, p.path);
      *p.bottom = NamedSurfaceSelection(*p.model, "BOTTOM", p.path);
    }
    // This also catches a plate whose component path was not found: its pointers are still null
    // from the Free above.
    if (!*p.top || !*p.bottom) {
      ShowMessageStr(CString(kNoPlateDatumMessage) + p.what);
      return false;
    }
  }
  // Both distances start at the gate plate's TOP, so top_plate_distance includes the plate's
  // thickness and LockPinLength takes it off again.
  r.plate_thickness = Distance(r.gate_top, r.gate_bottom);
  r.top_plate_distance = Distance(r.gate_top, r.top_bottom);
  return true;
}

BOOL CDlgRunnerLockPin::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl cavity = nullptr;
  if (!GetCurrentAssembly(&cavity)) return Refuse();
  if (ModelRole(cavity) != "CAVITY") {
    AfxMessageBox(kNotCavity, MB_OK);
    return Refuse();
  }
  if (!KnowPartPrefix(cavity)) return Refuse();
  const CString gate = ReadMoldBaseGateType();
  // These two settings pass; any other text, an empty one included, closes the dialog.
  if (gate != "细水口" && gate != "简化型细水口") {
    AfxMessageBox(kNotPinPoint, MB_OK);
    return Refuse();
  }

  LockPinValues& v = m_values;
  v.head_standard = "正钢";
  v.diameter = "8";
  v.set_screw_spec = "m16x14";
  m_strForm = "方式1";
  v.undercut_form2 = false;
  // Both files write the set screw's diameter and length. The set-screw file is read second so
  // that its values stand for the spec shown.
  ReadLockPinData();
  ReadSetScrewData();
  // Neither catalogue file holds these gate sizes, so they start from fixed values.
  v.alpha = "2";
  v.d1 = "1.5";
  v.d2 = "1.2";
  v.h = "1";
  v.sr = "2.5";
  v.t = "0.3";
  m_strSprueHole = kNoSprueHole;
  v.tip = v.d7;
  m_bottomFacePicked = m_gatePointsPicked = false;

  FillListWithCatalogueFiles(&m_listDiameter, AddInRootFolder + "component_info\\lock_pin\\" + v.head_standard);
  FillComboWithFolders(&m_comboStandard, AddInRootFolder + "component_info\\lock_pin");
  m_treeSetScrew.SetItemHeight(18);
  EmptyTree(&m_treeSetScrew);
  FillTreeWithCatalogueFiles(&m_treeSetScrew, AddInRootFolder + "component_info\\set_screw", TVI_ROOT);
  // The check boxes are set before LoadPreview, which derives the bitmap from their state.
  m_checkSetScrew.SetCheck(BST_CHECKED);
  m_checkGateInPlate.SetCheck(BST_UNCHECKED);
  LoadPreview();
  SetDlgItemText(kTLabel, "t");
  GetDlgItem(kTLabel)->ShowWindow(SW_SHOW);
  GetDlgItem(kTEdit)->ShowWindow(SW_SHOW);
  ShowFormLabels();
  m_picks.clear();

  if (!ReadPlateReferences(cavity)) return Refuse();
  m_okCancel.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgRunnerLockPin::OnPaint() { PaintWithPreview(this, &m_framePreview, &m_preview); }

void CDlgRunnerLockPin::OnCbnSelchangeHeadStandard() {
  UpdateData(TRUE);
  const int chosen = m_comboStandard.GetCurSel();
  // While the selection change is being handled the combo's own text can still be the previous
  // one, so the chosen entry is read from the list by index.
  if (chosen >= 0) m_comboStandard.GetLBText(chosen, m_values.head_standard);
  FillListWithCatalogueFiles(&m_listDiameter, AddInRootFolder + "component_info\\lock_pin\\" + m_values.head_standard);
  ReadLockPinData();
  // The pin's file names the screw that belongs to it: diameter "16" and length "14" give the spec
  // "m16x14", whose file then supplies the remaining screw values.
  m_values.set_screw_spec = "m" + m_values.screw_dia + "x" + m_values.screw_length;
  ReadSetScrewData();
  // The tip edit serves both forms: R1 for form 2, d7 for form 1. A value typed there is replaced
  // on each change of pin.
  m_values.tip = m_values.undercut_form2 ? m_values.r1 : m_values.d7;
  UpdateData(FALSE);
}

// Runs the same chain as a new head standard: the pin's file, the set screw it names, then the tip
// value.
void CDlgRunnerLockPin::OnLbnSelchangeDiameterList() {
  UpdateData(TRUE);
  const int chosen = m_listDiameter.GetCurSel();
  if (chosen >= 0) m_values.diameter = FileTitle(RealItemName(&m_listDiameter, chosen));
  ReadLockPinData();
  m_values.set_screw_spec = "m" + m_values.screw_dia + "x" + m_values.screw_length;
  ReadSetScrewData();
  m_values.tip = m_values.undercut_form2 ? m_values.r1 : m_values.d7;
  UpdateData(FALSE);
}

// A screw chosen here replaces the length taken from the pin's file and so changes the pin's
// length too. Reading a pin file again brings that pin's own screw back.
void CDlgRunnerLockPin::OnTvnSelchangedSetScrewTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSetScrew.GetSelectedItem();
  if (item) m_values.set_screw_spec = FileTitle(RealItemName(&m_treeSetScrew, item));
  ReadSetScrewData();
  UpdateData(FALSE);
}

void CDlgRunnerLockPin::OnCbnSelchangeUndercutForm() {
  UpdateData(TRUE);
  const int chosen = m_comboForm.GetCurSel();
  if (chosen >= 0) m_comboForm.GetLBText(chosen, m_strForm);
  // Index 0 is form 1 and any higher index form 2; without a selection the index is -1 and form 1
  // applies.
  m_values.undercut_form2 = chosen > 0;
  m_values.tip = m_values.undercut_form2 ? m_values.r1 : m_values.d7;
  ShowFormLabels();
  UpdateData(FALSE);
}

void CDlgRunnerLockPin::OnBnClickedCheckBox() {
  UpdateData(TRUE);
  LoadPreview();
  DrawBitmapStretched(&m_framePreview, m_preview);
  const bool in_plate = m_checkGateInPlate.GetCheck() == BST_CHECKED;
  if (!in_plate) SetDlgItemText(kTLabel, "t");
  // With the gate in the plate D leaves out 2t, so the t field is hidden; its value stays in
  // m_values.
  GetDlgItem(kTLabel)->ShowWindow(in_plate ? SW_HIDE : SW_SHOW);
  GetDlgItem(kTEdit)->ShowWindow(in_plate ? SW_HIDE : SW_SHOW);
  UpdateData(FALSE);
}

void CDlgRunnerLockPin::OnEnChangeAlpha() {
  UpdateData(TRUE);
  // Before a gate point is picked there is no Z to reckon with, so the placeholder stays.
  if (m_gatePointsPicked) UpdateSprueHoleDiameter();
  UpdateData(FALSE);
}

void CDlgRunnerLockPin::OnEnChangeSR() { OnEnChangeAlpha(); }

// Asks for what is still outstanding: the insert face first, unless the gate lies in the plate,
// then the gate points. Leaving the face pick empty ends the handler, and the next click starts
// with the face again.
void CDlgRunnerLockPin::OnBnClickedSelectRefs() {
  UpdateData(TRUE);
  const bool in_plate = m_checkGateInPlate.GetCheck() == BST_CHECKED;
  if (!in_plate && !m_bottomFacePicked) {
    ShowMessage(kPickInsertFace);
    ProSelection pick = PickOne("sldface");
    if (!pick) return;
    ProModelitem face;
    if (!IsPlanarPick(pick, &face)) {
      AfxMessageBox(kInsertFaceNotPlane, MB_OK);
      return;
    }
    // m_refs needs a selection that it owns, because the face is used later, when OK is pressed.
    // It is built from the pick's component path and the face.
    ProAsmcomppath path;
    ProSelection kept = nullptr;
    if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR ||
        ProSelectionAlloc(&path, &face, &kept) != PRO_TK_NO_ERROR)
      return;
    // The former face is released after the new selection exists, so a failure above leaves m_refs
    // as it was.
    if (m_refs.insert_face) ProSelectionFree(&m_refs.insert_face);
    m_refs.insert_face = kept;
    m_refs.insert_path = path;
    m_refs.insert = face.owner;
    // The placement subtracts this distance from the plate's thickness to get the sprue hole's
    // depth.
    m_refs.insert_face_distance = Distance(kept, m_refs.gate_top);
    m_bottomFacePicked = true;
    RepaintCurrentWindow();
  }
  if (!m_gatePointsPicked) {
    RepaintCurrentWindow();
    bool first = true;
    // Picking goes on until the user ends it without a point. A pick whose item or path cannot be
    // read is passed over and asked for again.
    for (;;) {
      ShowMessage(kPickGatePoint);
      ProSelection pick = PickOne("point");
      if (!pick) break;
      ProModelitem point;
      ProAsmcomppath path;
      if (ProSelectionModelitemGet(pick, &point) != PRO_TK_NO_ERROR ||
          ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR)
        continue;
      ProName name;
      ProModelitemNameGet(&point, name);
      // The component ids and the name are stored instead of the selection; the placement looks
      // the point up again from them.
      m_picks.push_back({std::vector<int>(path.comp_id_table, path.comp_id_table + path.table_num), FromWide(name)});
      m_gatePointsPicked = true;
      if (first) {  // D follows the first point of the sequence
        ProPoint handle;
        ProVector at{0, 0, 0};
        if (ProPointInit(static_cast<ProSolid>(point.owner), point.id, &handle) == PRO_TK_NO_ERROR &&
            ProPointCoordGet(handle, at) == PRO_TK_NO_ERROR)
          m_gateZ = at[2];
        first = false;
      }
      // The placement visits the whole feature, so all its points are highlighted: one pick in a
      // feature of four points stands for four sets.
      ProFeature feature;
      if (ProGeomitemFeatureGet(&point, &feature) == PRO_TK_NO_ERROR)
        ForEachFeaturePoint(&feature, path.table_num > 0 ? &path : nullptr, [](ProSelection at, const std::string&) {
          ProSelectionHighlight(at, PRO_COLOR_HIGHLITE);
          return true;
        });
    }
    // "first" is still true when no point was recorded, and then D keeps its former text.
    if (!first) UpdateSprueHoleDiameter();
  }
  UpdateData(FALSE);
}

void CDlgRunnerLockPin::OnBnClickedOk() {
  UpdateData(TRUE);
  const bool set_screw = m_checkSetScrew.GetCheck() == BST_CHECKED;
  const bool in_plate = m_checkGateInPlate.GetCheck() == BST_CHECKED;
  if (!m_gatePointsPicked) {
    ShowMessage(kNoGatePoint);
    return;
  }
  if (!in_plate && !m_bottomFacePicked) {
    ShowMessage(kNoInsertFace);
    return;
  }
  ProMdl cavity = nullptr;
  if (ProMdlCurrentGet(&cavity) != PRO_TK_NO_ERROR) return;
  // When nothing was placed the picks and flags stay, so the values can be corrected and OK
  // pressed again.
  if (!PlaceRunnerLockPins(cavity, m_values, m_refs, m_picks, set_screw, in_plate).placed) return;
  // The next set needs its own insert face and points. The plate references remain valid for it
  // and are not freed here.
  m_gatePointsPicked = m_bottomFacePicked = false;
  m_picks.clear();
  if (m_refs.insert_face) ProSelectionFree(&m_refs.insert_face);
  m_refs.insert_face = nullptr;
  UpdateData(FALSE);
}

// Free sets the pointers to null, so the destructor's later call does not release the same
// selections twice.
void CDlgRunnerLockPin::OnBnClickedCancel() {
  m_refs.Free();
  m_preview.DeleteObject();
  CloseModelessAndActivate(this);
}

// Esc and the window's close button take the same path as the cancel button, so the selections and
// the bitmap are released there too.
void CDlgRunnerLockPin::OnCancel() { OnBnClickedCancel(); }
void CDlgRunnerLockPin::OnClose() { OnBnClickedCancel(); }
