/*
 * Runs the wedge dialog from opening to placement. Opening checks the current assembly, reads the
 * mold-base values and model names, then has the designer pick positions in the host window; a
 * failed step closes the dialog. The handlers that change the choice read the controls into the
 * members first and write them back last, so text typed in between survives. OK copies the members
 * and list rows into one WedgePlacementInput for PlaceWedges. The dialog owns the kept mounting
 * face and frees it on closing.
 */
#include "components/wedge_dialog.h"

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "components/command_modes.h"
#include "components/wedge_placement.h"
#include "components/wedge_preview.h"
#include "ejection/lifter_common.h"
#include "slider/accessory_points.h"

namespace {

enum : int {
  kSectionTree = 2553,
  kSectionEdit = 2554,
  kLengthTree = 2555,
  kLengthEdit = 2540,
  kPointList = 2557,
  kCoordLabel = 3011,
  kFixedCoordEdit = 2558,
  kHeightEdit = 2559,
  kWasherCheck = 3004,
  kPreviewFrame = 3062,
  kAddButton = 2963,
  kReduceButton = 3089,
};

constexpr const char* kNotCavityOrCore = "请打开动模装配图或定模装配图来进行加镶件挤紧块的操作。";
constexpr const char* kPickMountFace = "请选择镶件挤紧块的安装面";
constexpr const char* kNoMountFace = "未选择镶件挤紧块的安装面";
constexpr const char* kChooseLength = "请选择镶件挤紧块的长度";
constexpr int kModelNameLine = 24;

// Asked anew at each use, while the label and the edge coordinate are set only at opening; the
// mode must therefore stay the same as long as the dialog is open.
bool Horizontal() { return CommandModes.WedgeHorizontalMode; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgWedge, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgWedge::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgWedge::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSectionTree, &CDlgWedge::OnSelchangedSectionTree)
  ON_NOTIFY(TVN_SELCHANGED, kLengthTree, &CDlgWedge::OnSelchangedLengthTree)
  ON_NOTIFY(NM_CLICK, kPointList, &CDlgWedge::OnClickPointList)
  ON_BN_CLICKED(kAddButton, &CDlgWedge::OnBnClickedAdd)
  ON_BN_CLICKED(kReduceButton, &CDlgWedge::OnBnClickedReduce)
END_MESSAGE_MAP()

CDlgWedge::CDlgWedge(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgWedge::~CDlgWedge() { ReleaseMountFace(); }

void CDlgWedge::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSectionEdit, m_strSection);
  DDX_Text(pDX, kLengthEdit, m_strLength);
  DDX_Text(pDX, kFixedCoordEdit, m_strFixedCoord);
  DDX_Text(pDX, kHeightEdit, m_strHeight);
  DDX_Text(pDX, kCoordLabel, m_strCoordLabel);
  DDX_Control(pDX, kSectionTree, m_treeSection);
  DDX_Control(pDX, kLengthTree, m_treeLength);
  DDX_Control(pDX, kPointList, m_listPoints);
  DDX_Control(pDX, kFixedCoordEdit, m_editFixedCoord);
  DDX_Control(pDX, kWasherCheck, m_checkWasher);
  DDX_Control(pDX, kPreviewFrame, m_framePreview);
}

// Frees the copy made by PickWedgePoints. The null left behind lets a closing path and the
// destructor call this one after the other without freeing twice.
void CDlgWedge::ReleaseMountFace() {
  if (m_mountFace) ProSelectionFree(&m_mountFace);
  m_mountFace = nullptr;
}

// Ends a failed opening. The FALSE becomes the result of OnInitDialog, since after DestroyWindow
// no control is left to take the focus.
BOOL CDlgWedge::Refuse() {
  ReleaseMountFace();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgWedge::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return Refuse();
  const CString role = ModelRole(assembly);
  if (role != "CAVITY" && role != "CORE") {
    AfxMessageBox(kNotCavityOrCore, MB_OK);
    return Refuse();
  }
  m_isCavitySide = role == "CAVITY" ? 1 : 0;
  if (!KnowPartPrefix(assembly)) return Refuse();
  // The result is not looked at: a failed read leaves every value empty, so the MBTYPE test below
  // catches it too.
  m_view.Read();
  if (m_view.Get("MBTYPE").IsEmpty()) {
    ShowMessage(kNoModelFileMessage);
    return Refuse();
  }
  // Without the model names the wedges cannot be named: the dialog closes (the message box
  // has said why).
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return Refuse();
  m_wedgeModelName = GetItem(names, kModelNameLine, 1);

  m_strSection.Empty();
  m_strLength.Empty();
  m_sectionFolder.Empty();
  m_strHeight = "1";
  m_data.line[1] = "30";
  m_checkWasher.SetCheck(BST_UNCHECKED);
  // Horizontal wedges lie along the pocket edge at POCKETY2, vertical ones along the edge at
  // POCKETX2; the designer may overwrite this start value.
  m_strFixedCoord = m_view.Get(Horizontal() ? "POCKETY2" : "POCKETX2");
  m_strCoordLabel = Horizontal() ? "Y坐标" : "X坐标";

  m_treeSection.SetItemHeight(18);
  EmptyTree(&m_treeSection);
  FillTreeWithFolders(&m_treeSection, AddInRootFolder + "component_info\\wedge\\*.*", TVI_ROOT);
  m_treeLength.SetItemHeight(18);
  EmptyTree(&m_treeLength);

  m_listPoints.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  while (m_listPoints.DeleteColumn(0)) {
  }
  m_listPoints.InsertColumn(0, "序号", LVCFMT_LEFT, 38);
  m_listPoints.InsertColumn(1, "坐标值", LVCFMT_LEFT, 52);

  // Picking comes after the checks above, so the designer is not asked for positions in an
  // assembly that is then refused.
  const std::vector<CString> picked = PickWedgePoints();
  if (picked.empty()) {
    ShowMessage(kNoMountFace);
    Refuse();
    ActivateCurrentWindow();
    return FALSE;
  }
  m_listPoints.DeleteAllItems();
  AppendRows(picked);

  CRect window, frame;
  GetWindowRect(&window);
  m_framePreview.GetWindowRect(&frame);
  // The frame gives only the preview's size; its corner is a fraction of the whole window, cut to
  // whole pixels: a window 1000 wide and 600 high puts it at 317, 20.
  m_previewLeft = static_cast<int>(0.31787 * window.Width());
  m_previewTop = static_cast<int>(0.0339 * window.Height());
  m_previewWidth = frame.Width();
  m_previewHeight = frame.Height();
  m_framePreview.ShowWindow(SW_HIDE);

  m_okCancel.Apply(this);
  m_plusMinus.Apply(this, kAddButton, kReduceButton);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

std::vector<CString> CDlgWedge::PickWedgePoints() {
  std::vector<CString> coordinates;
  for (;;) {
    ShowMessage(kPickMountFace);
    ProSelection pick = PickOne("sldface");
    if (!pick) break;
    // The former face is released only once a new pick exists, so an Add ended without a pick
    // keeps it. A new first pick replaces the face for the rows already listed too, as PlaceWedges
    // uses one face for all rows.
    if (coordinates.empty()) {  // the first pick's face is the mounting face
      ReleaseMountFace();
      ProSelectionCopy(pick, &m_mountFace);
    }
    ProPoint3d point{0, 0, 0};
    ProSelectionPoint3dGet(pick, point);
    CString text;
    // Rounded to a whole number: a pick at 12.6 is listed as 13.
    text.Format("%0.0f", Horizontal() ? point[0] : point[1]);
    coordinates.push_back(text);
    RepaintCurrentWindow();
  }
  return coordinates;
}

void CDlgWedge::AppendRows(const std::vector<CString>& coordinates) {
  std::vector<PointCells> rows;
  for (const CString& coordinate : coordinates) rows.push_back({coordinate, CString()});
  AppendPointRows(&m_listPoints, rows);  // a list of one coordinate column: the second cell goes nowhere
}

// Reads the control itself, so edited cells count. Before the list has a window the result is
// empty.
std::vector<CString> CDlgWedge::PointRows() const {
  std::vector<CString> rows;
  if (!m_listPoints.GetSafeHwnd()) return rows;
  for (int i = 0; i < m_listPoints.GetItemCount(); ++i) rows.push_back(m_listPoints.GetItemText(i, 1));
  return rows;
}

void CDlgWedge::OnPaint() {
  if (IsIconic()) {
    PaintCaptionLogo(this);
    return;
  }
  DrawCaptionLogo(this);
  {
    CClientDC dc(this);
    WedgePreviewInput in;
    in.cavity = m_isCavitySide == 1;
    in.horizontal = Horizontal();
    in.view = &m_view;
    in.width = m_data.Line(1);
    in.chamfer = m_data.Line(5);
    in.length = m_strLength;
    in.rows = PointRows();
    in.left = m_previewLeft;
    in.top = m_previewTop;
    in.width_px = m_previewWidth;
    in.height_px = m_previewHeight;
    m_previewScale = DrawWedgePreview(&dc, in);
  }
  // Hands the message on to the default window procedure; for WM_PAINT this validates the update
  // region, which a CClientDC does not do.
  Default();
}

void CDlgWedge::OnSelchangedSectionTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSection.GetSelectedItem();
  if (item) {
    m_strSection = m_treeSection.GetItemText(item);
    m_sectionFolder = RealItemName(&m_treeSection, item);  // "_" is shown as "."
  }
  EmptyTree(&m_treeLength);
  if (item) FillTreeWithCatalogueFiles(&m_treeLength, AddInRootFolder + "component_info\\wedge\\" + m_sectionFolder,
                                       TVI_ROOT);
  // m_data still holds the last length read; with the length text empty the preview draws no
  // wedges and OK does not place any.
  m_strLength.Empty();
  OnPaint();
  UpdateData(FALSE);
}

void CDlgWedge::OnSelchangedLengthTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeLength.GetSelectedItem();
  if (item) {
    m_lengthFileName = RealItemName(&m_treeLength, item);
    if (m_lengthFileName.Right(4).CompareNoCase(".txt") == 0) m_lengthFileName = m_lengthFileName.Left(m_lengthFileName.GetLength() - 4);
    // When the read fails, the data and the shown length stay as they were.
    if (ReadWedgeData(m_sectionFolder, m_lengthFileName, &m_data)) {
      m_strLength = m_data.Line(3);
      if (!ReadWedgeScrewValues(m_data.Line(6), m_screwValues)) {
        ShowMessageStr("螺丝数据中没有规格 " + m_data.Line(6) + " 的数据");
        // The failed read has left the former size's values in place. Emptied, they make
        // PlaceWedges refuse instead of sizing the new screw with old numbers.
        for (CString& v : m_screwValues) v.Empty();
      }
    }
  }
  OnPaint();
  UpdateData(FALSE);
}

// Redraws from the list's current cells, which the designer may have edited.
void CDlgWedge::OnClickPointList(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  UpdateData(TRUE);
  OnPaint();
  UpdateData(FALSE);
}

void CDlgWedge::OnBnClickedAdd() {
  UpdateData(TRUE);
  const std::vector<CString> picked = PickWedgePoints();
  if (picked.empty()) {
    ShowMessage(kNoMountFace);
    ActivateCurrentWindow();
    return;
  }
  AppendRows(picked);
  OnPaint();
  UpdateData(FALSE);
}

void CDlgWedge::OnBnClickedReduce() {
  UpdateData(TRUE);
  if (!RemoveSelectedPoint(&m_listPoints)) return;
  OnPaint();
  UpdateData(FALSE);
}

void CDlgWedge::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strLength.IsEmpty()) {
    ShowMessage(kChooseLength);
    ReleaseMountFace();
    DestroyWindow();
    ActivateCurrentWindow();
    return;
  }
  ProMdl assembly = nullptr;
  if (ProMdlCurrentGet(&assembly) != PRO_TK_NO_ERROR) return;
  WedgePlacementInput in;
  in.choice.prefix = ProjectSettings.PartPrefix;
  in.choice.model_word = m_wedgeModelName;
  in.choice.section = m_sectionFolder;
  in.choice.length = m_strLength;
  in.choice.washers = m_checkWasher.GetCheck() == BST_CHECKED;
  in.choice.cavity = m_isCavitySide == 1;
  in.choice.horizontal = Horizontal();
  in.data = m_data;
  for (int i = 0; i < 5; ++i) in.screw[i] = m_screwValues[i];
  in.height = m_strHeight;
  in.fixed = m_strFixedCoord;
  in.rows = PointRows();
  in.mount_face = m_mountFace;
  // After a refusal the dialog stays open with its face and rows, so the choice can be corrected
  // and OK pressed again. A placement in which some groups failed still counts as placed and
  // closes it.
  if (PlaceWedges(assembly, in) != WedgeOutcome::kPlaced) return;
  ReleaseMountFace();
  UpdateData(FALSE);
  ActivateCurrentWindow();
  DestroyWindow();
}

void CDlgWedge::OnBnClickedCancel() {
  ReleaseMountFace();
  CloseModelessAndActivate(this);
}

// Cancelling by key and closing the window go the way of the Cancel button, so the mounting face
// is freed there too.
void CDlgWedge::OnCancel() { OnBnClickedCancel(); }
void CDlgWedge::OnClose() { OnBnClickedCancel(); }
