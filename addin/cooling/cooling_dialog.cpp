/*
 * Drives the waterline dialog: kind, mode and options decide which preview is shown and which
 * dimensions are listed, and Apply hands them to PlaceWaterline as one request. The catalogue is
 * walked from tree to tree, a choice in one filling the next, until a specification supplies the
 * dimensions. The members hold the state between UpdateData(TRUE) and UpdateData(FALSE). ParamRows
 * ties the list to the members both when it is filled and when Apply reads it back, so both have
 * to see the same kind, mode and options. The refilling_ flag mutes the tree handlers while code
 * changes a tree.
 */
#include "cooling/cooling_dialog.h"

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "common/wide_text.h"
#include "moldbase/record/catalogue_paths.h"

// The model the dialog was opened on, set in OnInitDialog. Apply writes the supplier parameter to
// it, not to whichever model is current by then.
ProModelitem CoolingModelItem{};

namespace {

// CheckRadioButton is given the ranges 3136 to 3140 for the modes and 2501 to 2505 for the kinds
// and unticks the other buttons in the range, so the id of an unrelated button must not fall in
// between.
enum : int {
  kPreview = 2514,
  kNipple = 2501,
  kPlug = 2502,
  kORing = 2503,
  kBlindHole = 2505,
  kModeCurve = 3136,
  kModeEndPoint = 3137,
  kModePoint = 3138,
  kModeAxis = 3139,
  kModeRefFace = 3140,
  kSupplierCombo = 2507,
  kStandardLabel = 2508,
  kDiameterLabel = 2509,
  kSpecLabel = 2510,
  kStandardTree = 2391,
  kDiameterTree = 2512,
  kSpecTree = 2513,
  kStandardEdit = 2392,
  kDiameterEdit = 2516,
  kSpecEdit = 2517,
  kParamList = 3016,
  kHoleOnly = 2536,
  kStepBox = 2524,
  kCounterboreBox = 2521,
};

constexpr const char* kSupplierParameter = "SUPPLIER_COOLING";

// Kind, options -> the previews of modes 0 to 4.
struct PreviewRow {
  CoolingKind kind;
  int counterbore;  // 1 on, 0 off, -1 either
  int step;         // 1 on, 0 off, -1 either
  // Indexed by the WaterlineMode value, so the order of the five ids has to follow that enum.
  UINT bitmaps[5];
};
// For a given kind, each pair of options matches exactly one row, so the order of the rows does
// not matter. -1 covers an option the picture does not depend on.
const PreviewRow kPreviews[] = {
    {CoolingKind::Nipple, 1, 0, {2364, 2368, 2372, 2360, 2412}},
    {CoolingKind::Nipple, 1, 1, {2366, 2370, 2374, 2362, 2414}},
    {CoolingKind::Nipple, 0, 0, {2363, 2367, 2371, 2359, 2411}},
    {CoolingKind::Nipple, 0, 1, {2365, 2369, 2373, 2361, 2413}},
    {CoolingKind::Plug, 1, 0, {2389, 2393, 2397, 2385, 2419}},
    {CoolingKind::Plug, 1, 1, {2391, 2395, 2399, 2387, 2421}},
    {CoolingKind::Plug, 0, 0, {2388, 2392, 2396, 2384, 2418}},
    {CoolingKind::Plug, 0, 1, {2390, 2394, 2398, 2386, 2420}},
    {CoolingKind::ORing, 1, -1, {2378, 2381, 2408, 2375, 2415}},  // the groove only
    {CoolingKind::ORing, 0, 0, {2379, 2382, 2409, 2376, 2416}},
    {CoolingKind::ORing, 0, 1, {2380, 2383, 2410, 2377, 2417}},
    {CoolingKind::BlindHole, -1, 0, {2402, 2404, 2406, 2400, 2422}},
    {CoolingKind::BlindHole, -1, 1, {2403, 2405, 2407, 2401, 2423}},
};

// What each kind button sets and shows.
struct KindLook {
  CoolingKind kind;
  const char* folder;
  const char* infix;
  bool standard_shown, diameter_shown, counterbore_shown;
  const char* diameter_label;
  const char* spec_label;
  const char* counterbore_text;
  bool counterbore;
};
// ChooseKind indexes this table by the CoolingKind value, so the rows have to stay in the order of
// the enum. The blind hole's empty folder is what leaves its standard tree empty.
const KindLook kKinds[] = {
    {CoolingKind::Nipple, "Nipple", "_NIPPLE_", true, true, true, "连接直径", "管螺纹", "沉头孔", true},
    {CoolingKind::Plug, "Plug", "_Plug_", true, false, true, "连接直径", "管螺纹", "沉头孔", false},
    {CoolingKind::ORing, "O_Ring", "_O_Ring_", true, true, true, "线径", "内径", "仅打O型圈槽", false},
    {CoolingKind::BlindHole, "", "", false, false, false, "连接直径", "水孔直径", "沉头孔", false},
};

using Dlg = CDlgCoolingDF;

}  // namespace

// Finds the row by kind and options and picks the mode's entry. A plug with a step and no
// counterbore meets the row 2390, 2394, 2398, 2386, 2420, so mode value 2 gives 2398. 0 means that
// no row fits.
UINT CoolingPreviewBitmap(CoolingKind kind, bool counterbore, bool step, WaterlineMode mode) {
  for (const PreviewRow& row : kPreviews) {
    if (row.kind != kind) continue;
    if (row.counterbore != -1 && row.counterbore != (counterbore ? 1 : 0)) continue;
    if (row.step != -1 && row.step != (step ? 1 : 0)) continue;
    return row.bitmaps[static_cast<int>(mode)];
  }
  return 0;
}

BEGIN_MESSAGE_MAP(CDlgCoolingDF, CModelessDialog)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgCoolingDF::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgCoolingDF::OnBnClickedClose)
  ON_BN_CLICKED(kNipple, &CDlgCoolingDF::OnBnClickedNipple)
  ON_BN_CLICKED(kPlug, &CDlgCoolingDF::OnBnClickedPlug)
  ON_BN_CLICKED(kORing, &CDlgCoolingDF::OnBnClickedORing)
  ON_BN_CLICKED(kBlindHole, &CDlgCoolingDF::OnBnClickedBlindHole)
  ON_NOTIFY(TVN_SELCHANGED, kStandardTree, &CDlgCoolingDF::OnTvnSelchangedStandardTree)
  ON_NOTIFY(TVN_SELCHANGED, kDiameterTree, &CDlgCoolingDF::OnTvnSelchangedDiameterTree)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgCoolingDF::OnTvnSelchangedSpecTree)
  ON_CBN_SELCHANGE(kSupplierCombo, &CDlgCoolingDF::OnCbnSelchangeSupplier)
  ON_BN_CLICKED(kCounterboreBox, &CDlgCoolingDF::OnBnClickedCounterbore)
  ON_BN_CLICKED(kStepBox, &CDlgCoolingDF::OnBnClickedStepHole)
  ON_BN_CLICKED(kModeCurve, &CDlgCoolingDF::OnBnClickedModeCurve)
  ON_BN_CLICKED(kModeEndPoint, &CDlgCoolingDF::OnBnClickedModeEndPoint)
  ON_BN_CLICKED(kModePoint, &CDlgCoolingDF::OnBnClickedModePoint)
  ON_BN_CLICKED(kModeAxis, &CDlgCoolingDF::OnBnClickedModeAxis)
  ON_BN_CLICKED(kModeRefFace, &CDlgCoolingDF::OnBnClickedModeRefFace)
END_MESSAGE_MAP()

CDlgCoolingDF::CDlgCoolingDF(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgCoolingDF::~CDlgCoolingDF() = default;

void CDlgCoolingDF::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kStandardEdit, m_strStandard);
  DDX_Text(pDX, kDiameterEdit, m_strDiameter);
  DDX_Text(pDX, kSpecEdit, m_strSpec);
  DDX_CBString(pDX, kSupplierCombo, m_strSupplier);
  DDX_Control(pDX, kPreview, m_picPreview);
  DDX_Control(pDX, kStandardTree, m_treeStandard);
  DDX_Control(pDX, kDiameterTree, m_treeDiameter);
  DDX_Control(pDX, kSpecTree, m_treeSpec);
  DDX_Control(pDX, kSupplierCombo, m_cmbSupplier);
  DDX_Control(pDX, kCounterboreBox, m_chkCounterbore);
  DDX_Control(pDX, kStepBox, m_chkStep);
  DDX_Control(pDX, kHoleOnly, m_chkHoleOnly);
  DDX_Control(pDX, 1, m_btnApply);
  DDX_Control(pDX, 2, m_btnClose);
  DDX_Control(pDX, kParamList, m_listParams);
  DDX_Control(pDX, kStandardLabel, m_lblStandard);
  DDX_Control(pDX, kDiameterLabel, m_lblDiameter);
  DDX_Control(pDX, kSpecLabel, m_lblSpec);
  DDX_Control(pDX, kStandardEdit, m_editStandard);
  DDX_Control(pDX, kDiameterEdit, m_editDiameter);
}

// ---------------------------------------------------------------------------------------
// The list of dimensions.

std::vector<CDlgCoolingDF::ParamRow> CDlgCoolingDF::ParamRows() const {
  // Puts the rows together for the present kind, mode and options, each a label with a pointer to
  // the member it shows. FillParamList and OnBnClickedApply pair list row i with entry i, so a
  // change of order here serves both. A nipple with counterbore, step and a reference face gets 2
  // + 2 + 2 + 2 + 1 + 2 = 11 rows; a blind hole without step or reference face gets 3.
  const bool water_length = Mode() == WaterlineMode::Point || Mode() == WaterlineMode::Axis;
  const ParamRow hole{"运水孔径 φd", &Dlg::m_strHoleDia};
  // One of the two lengths is listed; the other keeps its member's value and still goes into the
  // request.
  const ParamRow length = water_length ? ParamRow{"运水长度  L", &Dlg::m_strWaterLen}
                                       : ParamRow{"延伸长度  K", &Dlg::m_strExtendLen};
  const ParamRow step[] = {{"台阶孔径 φd2", &Dlg::m_strStepDia}, {"台阶孔深 L2", &Dlg::m_strStepDepth}};
  const ParamRow angle{"端部角度 β", &Dlg::m_strEndAngle};
  const ParamRow reference[] = {{"边距     a", &Dlg::m_strEdgeDist}, {"偏距     b", &Dlg::m_strOffset}};
  std::vector<ParamRow> rows{hole, length};
  switch (Kind()) {
    case CoolingKind::Nipple:
    case CoolingKind::Plug:
      rows.push_back({"底孔孔径 φd1", &Dlg::m_strBottomDia});
      rows.push_back({"底孔深度 L1", &Dlg::m_strBottomDepth});
      if (m_bCounterbore) {
        rows.push_back({"沉头孔径 φD", &Dlg::m_strCounterboreDia});
        rows.push_back({"沉头孔深 Dp", &Dlg::m_strCounterboreDepth});
      }
      break;
    case CoolingKind::ORing:
      // The groove only shows no further rows; with a reference face a and b place the
      // groove, as they place every other kind's channel.
      if (m_bCounterbore) {
        if (Mode() == WaterlineMode::ReferenceFace) rows.insert(rows.end(), std::begin(reference), std::end(reference));
        return rows;
      }
      rows.push_back({"槽外径   φD", &Dlg::m_strGrooveOuterDia});
      rows.push_back({"槽内径   φD1", &Dlg::m_strGrooveInnerDia});
      rows.push_back({"槽深      Dp", &Dlg::m_strGrooveDepth});
      break;
    case CoolingKind::BlindHole: break;
  }
  if (m_bStepHole) rows.insert(rows.end(), std::begin(step), std::end(step));
  rows.push_back(angle);
  if (Mode() == WaterlineMode::ReferenceFace) rows.insert(rows.end(), std::begin(reference), std::end(reference));
  return rows;
}

void CDlgCoolingDF::FillParamList() {
  // The list is rebuilt from the members, so numbers typed into it since the last Apply are
  // replaced. They reach the members only when Apply reads the rows.
  m_listParams.DeleteAllItems();
  const std::vector<ParamRow> rows = ParamRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    m_listParams.InsertItem(row, rows[i].label);
    m_listParams.SetItemText(row, 1, this->*rows[i].value);
  }
}

// ---------------------------------------------------------------------------------------
// Opening, painting and closing.

BOOL CDlgCoolingDF::Refuse() {
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgCoolingDF::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  m_bExternalRef1 = m_bExternalRef2 = false;
  m_nKind = static_cast<int>(CoolingKind::Nipple);
  m_nMode = static_cast<int>(WaterlineMode::Curve);
  CheckRadioButton(kModeCurve, kModeRefFace, kModeCurve);
  m_strNameInfix = "_NIPPLE_";
  m_strKindFolder = "Nipple";
  m_bHoleOnly = false;
  m_bIsAssembly = true;
  // What a specification supplies starts empty; the other dimensions start with a number.
  m_strHoleDia.Empty();
  m_strExtendLen = "0";
  m_strStepDia = "5";
  m_strStepDepth = "28";
  m_strEndAngle = "59";
  for (CString* text : {&m_strBottomDia, &m_strBottomDepth, &m_strCounterboreDepth, &m_strCounterboreDia,
                        &m_strSpecLine6, &m_strSpecLine3, &m_strGrooveOuterDia, &m_strGrooveInnerDia,
                        &m_strGrooveDepth})
    text->Empty();
  m_strWaterLen = "50";
  m_strEdgeDist = "18";
  m_strOffset = "0";

  ProMdl model = nullptr;
  if (!GetCurrentModel(&model)) return Refuse();
  // A part is accepted too, but takes the hole without a fitting: m_bIsAssembly keeps with_fitting
  // false in Request even if the box is unticked later.
  if (ModelTypeOf(model) != PRO_MDL_ASSEMBLY) {
    ShowMessage("当前模型不是装配图");
    m_chkHoleOnly.SetCheck(BST_CHECKED);
    m_bIsAssembly = false;
  }
  const CString role = ModelRole(model);
  m_bIsCavity = role == "CAVITY";
  m_bIsCore = !m_bIsCavity && role == "CORE";
  m_bIsTopAssembly = !m_bIsCavity && !m_bIsCore && role == "Top_Assembly";
  if (m_bIsAssembly) {
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(model);
    if (ProjectSettings.PartPrefix.IsEmpty()) {
      ShowMessage("没能找到零件或组件的前缀名");
      return Refuse();
    }
  }

  // The supplier of the last waterline in this model; a new model's parameter starts empty
  // and the supplier at HASCO.
  ProMdlToModelitem(model, &CoolingModelItem);
  ProParameter parameter;
  if (ProParameterInit(&CoolingModelItem, ToWide(kSupplierParameter).c_str(), &parameter) == PRO_TK_NO_ERROR) {
    m_strSupplier = GetParamValue(kSupplierParameter, &CoolingModelItem);
  } else {
    EnsureStringParam(kSupplierParameter, &CoolingModelItem);
    m_strSupplier = "HASCO";
  }
  FillComboWithSeries(&m_cmbSupplier, AddInRootFolder + kCoolingSupplierFile);

  m_lblStandard.SetWindowText("标准号");
  for (CTreeCtrl* tree : {&m_treeStandard, &m_treeDiameter, &m_treeSpec}) {
    tree->SetItemHeight(18);
    EmptyTree(tree);
  }
  FillStandardTree();
  m_lblDiameter.SetWindowText("连接直径");
  m_lblSpec.SetWindowText("管螺纹");
  ClearChoices();

  m_bCounterbore = true;
  m_nCounterboreRows = 2;
  m_bStepHole = false;
  m_nStepRows = 0;
  m_chkStep.SetCheck(BST_UNCHECKED);
  m_chkCounterbore.SetCheck(BST_CHECKED);
  CheckRadioButton(kNipple, kBlindHole, kNipple);

  m_bmpPreview.DeleteObject();
  m_nPreview = CoolingPreviewBitmap(CoolingKind::Nipple, true, false, WaterlineMode::Curve);
  m_bmpPreview.LoadBitmap(m_nPreview);
  DrawBitmapStretched(&m_picPreview, m_bmpPreview);

  m_listParams.InsertColumn(0, "尺寸", LVCFMT_LEFT, 110);
  // Column 1 holds the value; FillParamList writes it and Apply reads it back.
  m_listParams.InsertColumn(1, "数值", LVCFMT_LEFT, 70);
  m_listParams.DeleteAllItems();
  const char* const first_rows[] = {"运水孔径 φd", "延伸长度  K", "底孔孔径 φd1", "底孔深度 L1"};
  // Labels without values, until FillParamList rebuilds the list from ParamRows.
  for (int i = 0; i < 4; ++i) m_listParams.InsertItem(i, first_rows[i]);

  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCoolingDF::OnPaint() { PaintWithPreview(this, &m_picPreview, &m_bmpPreview); }

void CDlgCoolingDF::OnBnClickedClose() {
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgCoolingDF::OnCancel() { OnBnClickedClose(); }
void CDlgCoolingDF::OnClose() { OnBnClickedClose(); }

// ---------------------------------------------------------------------------------------
// Kind, mode and options.

void CDlgCoolingDF::RefreshPreview() {
  // Works from the members, so a handler has to set kind, mode and options before calling it. The
  // old bitmap is deleted first because LoadBitmap attaches to an empty CBitmap. The list is
  // refilled here because its rows depend on the same four values as the picture.
  m_bmpPreview.DeleteObject();
  m_nPreview = CoolingPreviewBitmap(Kind(), m_bCounterbore, m_bStepHole, Mode());
  m_bmpPreview.LoadBitmap(m_nPreview);
  DrawBitmapStretched(&m_picPreview, m_bmpPreview);
  FillParamList();
}

void CDlgCoolingDF::EmptyTree(CTreeCtrl* tree) {
  // Deleting a selected item makes the tree send TVN_SELCHANGED. With refilling_ up the handlers
  // return at once, so emptying a tree does not overwrite the choices or refill the next tree.
  refilling_ = true;
  tree->DeleteAllItems();
  refilling_ = false;
}

void CDlgCoolingDF::Refill(CTreeCtrl* tree, const CString& folder, bool folders) {
  EmptyTree(tree);
  if (folder.IsEmpty()) return;
  // Raised again because EmptyTree has lowered it; a selection change during the filling must not
  // be taken for the designer's choice.
  refilling_ = true;
  if (folders) FillTreeWithFolders(tree, folder + "\\*.*", TVI_ROOT);
  else FillTreeWithCatalogueFiles(tree, folder, TVI_ROOT);
  refilling_ = false;
}

void CDlgCoolingDF::ClearChoices() {
  for (CString* text : {&m_strStandard, &m_strDiameter, &m_strSpec, &m_strStandardFolder, &m_strDiameterFolder,
                        &m_strSpecFile})
    text->Empty();
}

void CDlgCoolingDF::TakeChoice(CTreeCtrl* tree, CString* shown, CString* real) {
  // Gives the name twice: shown is the tree's text, used in the edits and for the fitting library,
  // and real is the name on disk, used for catalogue paths. The folder G1_4, for example, shows as
  // G1.4. Without a selection both become empty.
  const HTREEITEM item = tree->GetSelectedItem();
  *shown = item ? tree->GetItemText(item) : CString();
  *real = item ? RealItemName(tree, item) : CString();
}

void CDlgCoolingDF::FillStandardTree() {
  const CString folder = CoolingCatalogueFolder(m_strKindFolder, m_strSupplier);
  Refill(&m_treeStandard, m_strSupplier.IsEmpty() ? CString() : folder, true);
  // An empty path for a named supplier and a kind with a folder means that the supplier was
  // refused as a folder name. An empty supplier or the blind hole leaves the tree empty without a
  // message.
  if (folder.IsEmpty() && !m_strSupplier.IsEmpty() && !m_strKindFolder.IsEmpty())
    ShowMessageStr("供应商名称 " + m_strSupplier + " 不是冷却目录中的文件夹名");
}

void CDlgCoolingDF::ChooseKind(CoolingKind kind) {
  UpdateData(TRUE);
  const KindLook& look = kKinds[static_cast<int>(kind)];
  m_nKind = static_cast<int>(kind);
  m_strKindFolder = look.folder;
  m_strNameInfix = look.infix;
  const int standard_show = look.standard_shown ? SW_SHOW : SW_HIDE;
  const int diameter_show = look.diameter_shown ? SW_SHOW : SW_HIDE;
  for (int id : {kStandardLabel, kStandardTree, kStandardEdit}) GetDlgItem(id)->ShowWindow(standard_show);
  for (int id : {kDiameterLabel, kDiameterTree, kDiameterEdit}) GetDlgItem(id)->ShowWindow(diameter_show);
  m_lblStandard.SetWindowText("标准号");
  m_lblDiameter.SetWindowText(look.diameter_label);
  m_lblSpec.SetWindowText(look.spec_label);
  m_chkCounterbore.SetWindowText(look.counterbore_text);
  m_chkCounterbore.ShowWindow(look.counterbore_shown ? SW_SHOW : SW_HIDE);
  m_chkCounterbore.SetCheck(look.counterbore ? BST_CHECKED : BST_UNCHECKED);
  m_bCounterbore = look.counterbore;
  if (kind == CoolingKind::Nipple) m_nCounterboreRows = 2;
  if (kind == CoolingKind::Plug) m_nCounterboreRows = 0;
  // A blind hole never takes a fitting; the others only in an assembly.
  m_bHoleOnly = kind == CoolingKind::BlindHole || !m_bIsAssembly;
  m_chkHoleOnly.SetCheck(m_bHoleOnly ? BST_CHECKED : BST_UNCHECKED);
  EmptyTree(&m_treeDiameter);
  // Only the blind hole has its specifications in one folder and gets them at once. The other
  // kinds start with an empty tree, filled when a standard or diameter is chosen.
  Refill(&m_treeSpec, kind == CoolingKind::BlindHole ? AddInRootFolder + kWaterLineFolder : CString(), false);
  FillStandardTree();  // a blind hole has no kind folder: no standards
  m_chkStep.ShowWindow(SW_SHOW);
  m_chkStep.SetCheck(BST_UNCHECKED);
  m_bStepHole = false;
  m_nStepRows = 0;
  // Empties the chosen names and not the dimensions, so the list goes on showing the last values
  // until a specification is read. Apply refuses while the specification is empty.
  ClearChoices();
  RefreshPreview();
  UpdateData(FALSE);
}

void CDlgCoolingDF::OnBnClickedNipple() { ChooseKind(CoolingKind::Nipple); }
void CDlgCoolingDF::OnBnClickedPlug() { ChooseKind(CoolingKind::Plug); }
void CDlgCoolingDF::OnBnClickedORing() { ChooseKind(CoolingKind::ORing); }
void CDlgCoolingDF::OnBnClickedBlindHole() { ChooseKind(CoolingKind::BlindHole); }

void CDlgCoolingDF::ChooseMode(WaterlineMode mode) {
  UpdateData(TRUE);
  m_nMode = static_cast<int>(mode);
  RefreshPreview();
  UpdateData(FALSE);
}

void CDlgCoolingDF::OnBnClickedModeCurve() { ChooseMode(WaterlineMode::Curve); }
void CDlgCoolingDF::OnBnClickedModeEndPoint() { ChooseMode(WaterlineMode::EndPoint); }
void CDlgCoolingDF::OnBnClickedModePoint() { ChooseMode(WaterlineMode::Point); }
void CDlgCoolingDF::OnBnClickedModeAxis() { ChooseMode(WaterlineMode::Axis); }
void CDlgCoolingDF::OnBnClickedModeRefFace() { ChooseMode(WaterlineMode::ReferenceFace); }

void CDlgCoolingDF::OnBnClickedCounterbore() {
  UpdateData(TRUE);
  m_bCounterbore = m_chkCounterbore.GetCheck() == BST_CHECKED;
  m_nCounterboreRows = m_bCounterbore ? 2 : 0;
  if (Kind() == CoolingKind::ORing) {
    // The groove only takes no step: the step box goes while it is on.
    m_chkStep.ShowWindow(m_bCounterbore ? SW_HIDE : SW_SHOW);
    m_chkStep.SetCheck(BST_UNCHECKED);
    m_bStepHole = false;
    m_nStepRows = 0;
  }
  RefreshPreview();
  UpdateData(FALSE);
}

void CDlgCoolingDF::OnBnClickedStepHole() {
  UpdateData(TRUE);
  m_bStepHole = m_chkStep.GetCheck() == BST_CHECKED;
  m_nStepRows = m_bStepHole ? 2 : 0;
  RefreshPreview();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Supplier and catalogue trees.

void CDlgCoolingDF::OnCbnSelchangeSupplier() {
  UpdateData(TRUE);
  // When this notification comes the combo's edit still holds the old text, so UpdateData has
  // loaded the old supplier. The new one is taken from the chosen list entry; without a chosen
  // entry the loaded text stands.
  const int chosen = m_cmbSupplier.GetCurSel();
  if (chosen >= 0) m_cmbSupplier.GetLBText(chosen, m_strSupplier);
  FillStandardTree();
  EmptyTree(&m_treeDiameter);
  EmptyTree(&m_treeSpec);
  ClearChoices();
  UpdateData(FALSE);
}

void CDlgCoolingDF::OnTvnSelchangedStandardTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  if (refilling_) return;
  UpdateData(TRUE);
  TakeChoice(&m_treeStandard, &m_strStandard, &m_strStandardFolder);
  const CString folder = CoolingCatalogueFolder(m_strKindFolder, m_strSupplier, {m_strStandardFolder});
  // The next level depends on the kind: nipples and O-rings have diameter folders below the
  // standard, while plugs have their specification files right there.
  if (Kind() == CoolingKind::Nipple || Kind() == CoolingKind::ORing) Refill(&m_treeDiameter, folder, true);
  else if (Kind() == CoolingKind::Plug) Refill(&m_treeSpec, folder, false);
  UpdateData(FALSE);
}

void CDlgCoolingDF::OnTvnSelchangedDiameterTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  if (refilling_) return;
  UpdateData(TRUE);
  TakeChoice(&m_treeDiameter, &m_strDiameter, &m_strDiameterFolder);
  Refill(&m_treeSpec, CoolingCatalogueFolder(m_strKindFolder, m_strSupplier, {m_strStandardFolder, m_strDiameterFolder}),
         false);
  UpdateData(FALSE);
}

void CDlgCoolingDF::ReadSpecification() {
  // A plug has no diameter level, so its file lies directly in the standard's folder.
  CString folder = Kind() == CoolingKind::Plug
                       ? CoolingCatalogueFolder(m_strKindFolder, m_strSupplier, {m_strStandardFolder})
                       : CoolingCatalogueFolder(m_strKindFolder, m_strSupplier, {m_strStandardFolder, m_strDiameterFolder});
  // A file that cannot be read leaves no values of an earlier specification behind.
  CoolingSpec spec;
  if (!folder.IsEmpty() && IsSafeName(m_strSpecFile)) ReadCoolingSpec(folder + "\\" + m_strSpecFile, &spec);
  m_strFittingModel = spec.Line(1);
  m_strHoleDia = spec.Line(2);
  m_strSpecLine3 = spec.Line(3);
  m_strBottomDia = m_strGrooveOuterDia = spec.Line(4);
  m_strBottomDepth = m_strGrooveDepth = spec.Line(5);
  m_strSpecLine6 = spec.Line(6);
  m_strCounterboreDia = m_strGrooveInnerDia = spec.Line(7);
  m_strCounterboreDepth = spec.Line(8);
}

void CDlgCoolingDF::OnTvnSelchangedSpecTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  if (refilling_) return;
  UpdateData(TRUE);
  TakeChoice(&m_treeSpec, &m_strSpec, &m_strSpecFile);
  // A blind hole's file is not opened: the name chosen in the tree is the diameter itself.
  if (Kind() == CoolingKind::BlindHole) m_strHoleDia = m_strSpec;
  else ReadSpecification();
  FillParamList();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Apply: one waterline and its fitting.

WaterlineRequest CDlgCoolingDF::Request() const {
  // Copies the members without converting them, so the dimensions stay texts. Values that the
  // current kind or mode does not list are copied as well. The members have to be up to date, the
  // list read back included, before this is called.
  WaterlineRequest request;
  request.kind = Kind();
  request.mode = Mode();
  request.counterbore = m_chkCounterbore.GetCheck() == BST_CHECKED;
  request.step = m_chkStep.GetCheck() == BST_CHECKED;
  // The box alone does not decide: m_bHoleOnly is up for a blind hole, and outside an assembly
  // there is nothing to put a fitting into. The box is read directly because a click on it changes
  // no member.
  request.with_fitting = m_chkHoleOnly.GetCheck() != BST_CHECKED && !m_bHoleOnly && m_bIsAssembly;
  request.cavity = m_bIsCavity;
  request.core = m_bIsCore;
  request.top_assembly = m_bIsTopAssembly;
  request.supplier = m_strSupplier;
  // The shown texts, not the names on disk, because the fitting library is addressed by them.
  request.standard = m_strStandard;
  request.diameter = m_strDiameter;
  request.fitting_model = m_strFittingModel;
  request.name_infix = m_strNameInfix;
  request.hole_dia = m_strHoleDia;
  request.extend_len = m_strExtendLen;
  request.water_len = m_strWaterLen;
  request.bottom_dia = m_strBottomDia;
  request.bottom_depth = m_strBottomDepth;
  request.counterbore_depth = m_strCounterboreDepth;
  request.counterbore_dia = m_strCounterboreDia;
  request.step_dia = m_strStepDia;
  request.step_depth = m_strStepDepth;
  request.end_angle = m_strEndAngle;
  request.edge_dist = m_strEdgeDist;
  request.offset = m_strOffset;
  request.groove_outer_dia = m_strGrooveOuterDia;
  request.groove_inner_dia = m_strGrooveInnerDia;
  request.groove_depth = m_strGrooveDepth;
  request.spec_line6 = m_strSpecLine6;
  request.spec_line3 = m_strSpecLine3;

  return request;
}

void CDlgCoolingDF::OnBnClickedApply() {
  // Reads the list back, checks the values, records the supplier and then places the waterline.
  // Each refusal returns with the dialog open, so the designer can correct the entry and apply
  // again.
  UpdateData(TRUE);
  if (m_strSpec.IsEmpty()) {
    AfxMessageBox("请选择规格", MB_OK);
    return;
  }
  // The values as the designer left them in the list, the one still in the list's editor too
  // (the button does not take the focus from it).
  if (m_listParams.Editor().GetSafeHwnd() && m_listParams.Editor().IsWindowVisible()) m_listParams.EndEdit();
  const std::vector<ParamRow> rows = ParamRows();
  // Row i belongs to entry i because a change of kind, mode or option rebuilds the list from the
  // same ParamRows. A nipple's row 2, for instance, goes to m_strBottomDia.
  for (size_t i = 0; i < rows.size(); ++i) this->*rows[i].value = m_listParams.GetItemText(static_cast<int>(i), 1);

  const WaterlineRequest request = Request();
  const CString refusal = CheckWaterlineValues(request);
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal, MB_OK);
    return;
  }
  // The supplier names a catalogue folder; one typed as a path is not written anywhere.
  if (!IsSafeName(m_strSupplier)) {
    AfxMessageBox("请选择或输入正确的供应商名称", MB_OK);
    return;
  }
  // Written before the placing, so the model keeps the supplier for the next opening even if the
  // designer cancels the pick.
  SetParamValue(kSupplierParameter, m_strSupplier, &CoolingModelItem);

  const WaterlineOutcome outcome = PlaceWaterline(request, &m_bExternalRef1, &m_bExternalRef2);
  // A try counts as done when something was picked, a feature was made and, if a fitting was asked
  // for, that is there too. Otherwise the two external reference flags keep what PlaceWaterline
  // left in them.
  if (!outcome.picked || outcome.feature_id <= 0 || (request.with_fitting && request.kind != CoolingKind::BlindHole &&
                                                      !outcome.fitting))
    return;
  // The next waterline starts with both flags down; the dialog and its choices stay.
  m_bExternalRef1 = m_bExternalRef2 = false;
  ActivateCurrentWindow();
  UpdateData(FALSE);
}
