/*
 * Runs the hydraulic cylinder dialog, which starts from fixed defaults or from a cylinder part's
 * parameters and sizes a part from what is chosen. A choice of supplier refills the types, a
 * choice of type refills the diameters, and a choice of diameter renews the spec, the retracted
 * text and the forces. OK finishes its checks before it writes, then sets parameters, sets
 * dimensions by position, regenerates, and renames or saves where the mode asks for it. The spec
 * outlives a choice, so the supplier and diameter it was read for are kept beside it and compared
 * before a write.
 */
#include "components/cylinder_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "components/command_modes.h"
#include "win32/file_system.h"

ProMdl CylinderRedefineModel = nullptr;

namespace {

// These numbers tie the message map and the data exchange to the controls of the dialog resource,
// so both sides must change together.
enum : int {
  kSupplierTree = 2411,
  kSupplier = 2338,
  kTypeTree = 2893,
  kType = 2041,
  kDiameterTree = 2458,
  kDiameter = 2398,
  kStroke = 2682,
  kExtension = 2931,
  kConnection = 2932,
  kPressure = 2933,
  kPushText = 2934,
  kPullText = 2935,
  kRetractedText = 2936,
};

constexpr const char* kCatalogue = "component_info\\cylinder";
// The first text is only a message while the designer types; the second appears in a box when OK
// refuses, and asks for a new value.
constexpr const char* kTooShortWhileTyping = "缸杆伸出长度小于缸杆完全缩回来的长度";
constexpr const char* kTooShortAtOk = "缸杆伸出长度小于缸杆完全缩回来的长度！请重新输入缸杆伸出长度值。";

// Reads the shared flag anew at each call, so OK follows the mode as it stands when pressed.
bool Defining() { return CommandModes.CylinderDefineMode; }

CString ItemText(CTreeCtrl& tree) {
  const HTREEITEM item = tree.GetSelectedItem();
  return item ? tree.GetItemText(item) : CString();
}

}  // namespace

// Buttons 1 and 2 are IDOK and IDCANCEL. The tree notifications can also arrive while code empties
// or refills a tree, which is why their handlers first check for a selection.
BEGIN_MESSAGE_MAP(CDlgCylinder, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgCylinder::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgCylinder::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSupplierTree, &CDlgCylinder::OnSelchangedSupplierTree)
  ON_NOTIFY(TVN_SELCHANGED, kTypeTree, &CDlgCylinder::OnSelchangedTypeTree)
  ON_NOTIFY(TVN_SELCHANGED, kDiameterTree, &CDlgCylinder::OnSelchangedDiameterTree)
  ON_CBN_SELCHANGE(kConnection, &CDlgCylinder::OnCbnSelchangeConnection)
  ON_EN_CHANGE(kExtension, &CDlgCylinder::OnEnChangeRodExtension)
  ON_EN_CHANGE(kPressure, &CDlgCylinder::OnEnChangePressure)
END_MESSAGE_MAP()

CDlgCylinder::CDlgCylinder(CWnd* parent) : CModelessDialog(IDD, parent) {}

// The extension, connection and pressure are bound twice: as text that moves with UpdateData, and
// as controls that the handlers read directly. The trees are attached by the first exchange, so
// they can be filled only after the base OnInitDialog has run.
void CDlgCylinder::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSupplier, m_strSupplier);
  DDX_Text(pDX, kType, m_strType);
  DDX_Text(pDX, kDiameter, m_strDiameter);
  DDX_Text(pDX, kStroke, m_strStroke);
  DDX_Text(pDX, kExtension, m_strExtension);
  DDX_CBString(pDX, kConnection, m_strConnection);
  DDX_Text(pDX, kPressure, m_strPressure);
  DDX_Text(pDX, kPushText, m_strPushText);
  DDX_Text(pDX, kPullText, m_strPullText);
  DDX_Text(pDX, kRetractedText, m_strRetractedText);
  DDX_Control(pDX, kSupplierTree, m_treeSupplier);
  DDX_Control(pDX, kTypeTree, m_treeType);
  DDX_Control(pDX, kDiameterTree, m_treeDiameter);
  DDX_Control(pDX, kExtension, m_editExtension);
  DDX_Control(pDX, kConnection, m_comboConnection);
  DDX_Control(pDX, kPressure, m_editPressure);
}

// FALSE from OnInitDialog only settles the keyboard focus and does not close a dialog, so the
// window is destroyed here.
BOOL CDlgCylinder::Refuse() {
  DestroyWindow();
  return FALSE;
}

// The source fields change only after a successful read. If the spec for 63 was read and the one
// for 80 fails, m_strSpecDiameter stays "63", and MayWrite then refuses to size a cylinder of 80.
// The result is 0 either way.
int CDlgCylinder::ReadCylinderSpec() {
  if (ReadCylinderSpecFile(m_strSupplier, m_strDiameter, &m_spec)) {
    m_strSpecSupplier = m_strSupplier;
    m_strSpecDiameter = m_strDiameter;
  }
  return 0;
}

// Entry 2 of the spec is the rod diameter, the same entry OK stores as DIAMETER_ROD. Text that
// does not start with a number counts as 0 in atof.
void CDlgCylinder::ComputeForces() {
  const double p = std::atof(m_strPressure), bore = std::atof(m_strDiameter), rod = m_spec.Value(2);
  m_strPushText = CylinderPushText(CylinderPushForce(p, bore, rod));
  m_strPullText = CylinderPullText(CylinderPullForce(p, bore, rod));
}

// The supplier becomes a folder name in the path, so a name that fails the test leaves the tree
// empty.
void CDlgCylinder::FillTypes() {
  EmptyTree(&m_treeType);
  if (win32::IsSafePathComponent(m_strSupplier.str()))
    FillTreeWithFolders(&m_treeType, AddInRootFolder + kCatalogue + "\\" + m_strSupplier + "\\*.*", TVI_ROOT);
}

void CDlgCylinder::FillDiameters() {
  EmptyTree(&m_treeDiameter);
  if (win32::IsSafePathComponent(m_strSupplier.str()) && win32::IsSafePathComponent(m_strType.str()))
    FillTreeWithCatalogueFiles(&m_treeDiameter, AddInRootFolder + kCatalogue + "\\" + m_strSupplier + "\\" + m_strType,
                               TVI_ROOT);
}

// In an assembly the designer picks the part; in a part the current model is taken. Either way the
// model's role must be Hydro_Cylinder before its parameters are read.
BOOL CDlgCylinder::TakeCylinderToRedefine(ProMdl current) {
  const ProMdlType type = ModelTypeOf(current);
  ProMdl cylinder = nullptr;
  if (type == PRO_MDL_ASSEMBLY) {
    ShowMessage("请选择需要重定义的油缸零件");
    ProSelection picked = PickOne("part");
    ProAsmcomppath path;
    // Each call needs the result of the one before, and the chain stops at the first failure, so
    // the path is not read unless the selection filled it.
    if (!picked || ProSelectionAsmcomppathGet(picked, &path) != PRO_TK_NO_ERROR ||
        ProAsmcomppathMdlGet(&path, &cylinder) != PRO_TK_NO_ERROR || !cylinder)
      return FALSE;
    if (ModelRole(cylinder) != "Hydro_Cylinder") {
      AfxMessageBox("您所选的模型不是油缸。", MB_OK);
      return FALSE;
    }
  } else if (type == PRO_MDL_PART) {
    if (ModelRole(current) != "Hydro_Cylinder") {
      AfxMessageBox("当前的模型不是油缸。", MB_OK);
      return FALSE;
    }
    cylinder = current;
  } else {
    return FALSE;  // no model, or neither a part nor an assembly
  }
  CylinderRedefineModel = cylinder;
  ProModelitem self;
  ProMdlToModelitem(cylinder, &self);
  m_strSupplier = GetParamValue("SUPPLIER", &self);
  m_strType = GetParamValue("TYPE", &self);
  // The bore is kept a second time so that OK can tell whether it changed and the part needs a new
  // name.
  m_strDiameter = m_strOpenDiameter = GetParamValue("DIAMETER", &self);
  m_strStroke = GetParamValue("STROKE", &self);
  m_strExtension = GetParamValue("EXTENDLENGTH", &self);
  m_strConnectionCode = GetParamValue("CONNECTION_TYPE", &self);
  const CString text = CylinderConnectionText(m_strConnectionCode);
  // A code without a text leaves the connection text as it was.
  if (!text.IsEmpty()) m_strConnection = text;
  return TRUE;
}

BOOL CDlgCylinder::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) current = nullptr;
  if (current && ModelTypeOf(current) == PRO_MDL_ASSEMBLY && ProjectSettings.PartPrefix.IsEmpty())
    ReadPartPrefix(current);
  // The cylinder is settled before the prefix is checked, so a wrong or missing pick ends the
  // opening first.
  if (!Defining() && !TakeCylinderToRedefine(current)) return Refuse();
  if (!KnowPartPrefix(nullptr)) return Refuse();
  // These defaults must stand before ReadCylinderSpec and the tree filling below, which build
  // their file and folder names from them.
  if (Defining()) {
    m_strSupplier = "国产油缸";
    m_strType = kCylinderSpecType;
    m_strDiameter = "63";
    m_strStroke = "60";
    m_strExtension = "70";
    m_strConnection = "外螺纹连接";
    m_strConnectionCode = "0";
  }
  ReadCylinderSpec();
  for (CTreeCtrl* tree : {&m_treeSupplier, &m_treeType, &m_treeDiameter}) tree->SetItemHeight(18);
  FillTreeWithFolders(&m_treeSupplier, AddInRootFolder + kCatalogue + "\\*.*", TVI_ROOT);
  FillTypes();
  FillDiameters();
  m_strRetractedText = CylinderRetractedText(m_spec.Line(7));
  // The pressure is not among the parameters read from a part, so both modes start at 6.0. It must
  // be set before the forces are computed.
  m_strPressure = "6.0";
  ComputeForces();
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCylinder::OnSelchangedSupplierTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeSupplier.GetSelectedItem()) return;  // the list emptied: nothing chosen
  // Takes in what was typed first, because UpdateData(FALSE) at the end writes every bound field
  // back and would overwrite it. The other handlers follow the same pattern.
  UpdateData(TRUE);
  m_strSupplier = ItemText(m_treeSupplier);
  FillTypes();
  UpdateData(FALSE);
}

void CDlgCylinder::OnSelchangedTypeTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeType.GetSelectedItem()) return;
  UpdateData(TRUE);
  m_strType = ItemText(m_treeType);
  FillDiameters();
  UpdateData(FALSE);
}

void CDlgCylinder::OnSelchangedDiameterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeDiameter.GetSelectedItem()) return;
  UpdateData(TRUE);
  m_strDiameter = ItemText(m_treeDiameter);
  // ReadCylinderSpec gives the file reader a supplier and a diameter but no type, so it is called
  // only while the type is kCylinderSpecType.
  if (m_strType == kCylinderSpecType) ReadCylinderSpec();
  m_strRetractedText = CylinderRetractedText(m_spec.Line(7));
  ComputeForces();
  UpdateData(FALSE);
}

void CDlgCylinder::OnCbnSelchangeConnection() {
  UpdateData(TRUE);
  const int chosen = m_comboConnection.GetCurSel();
  // GetCurSel gives -1 when no entry is selected; text and code then keep their values. An entry
  // without a code also leaves the earlier code in force.
  if (chosen >= 0) {
    m_comboConnection.GetLBText(chosen, m_strConnection);
    // The code follows the entry's text, not its place in the sorted list.
    if (const char* code = CylinderConnectionCode(m_strConnection)) m_strConnectionCode = code;
  }
  UpdateData(FALSE);
}

void CDlgCylinder::OnEnChangeRodExtension() {
  UpdateData(TRUE);
  m_editExtension.GetWindowText(m_strExtension);
  // A half-typed number, such as the 1 on the way to 120, can count as too short, so this only
  // shows a message and leaves the refusal to OK.
  if (RodExtensionTooShort(std::atof(m_strExtension), m_spec.Value(7))) ShowMessage(kTooShortWhileTyping);
  UpdateData(FALSE);
}

void CDlgCylinder::OnEnChangePressure() {
  UpdateData(TRUE);
  m_editPressure.GetWindowText(m_strPressure);
  ComputeForces();
  UpdateData(FALSE);
}

// OK calls this before it sets any parameter or dimension, so a refusal leaves the model as it
// was.
bool CDlgCylinder::MayWrite(ProMdl model) const {
  const bool full = m_strType == kCylinderSpecType;
  if (full && (m_strSpecSupplier != m_strSupplier || m_strSpecDiameter != m_strDiameter)) {
    AfxMessageBox("没有读到" + m_strSupplier + " " + m_strDiameter + " 油缸的规格数据，请重新选择油缸直径", MB_OK);
    return false;
  }
  ProDimension* dims = nullptr;
  CollectDimensions(model, &dims);
  const int count = DimensionCount(dims);
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  // Values go in by position, so the model must have all the positions the rows name:
  // kCylinderPositions for the full type, and one for other types, where only position 0 is
  // written.
  if (count < (full ? kCylinderPositions : 1)) {
    AfxMessageBox("油缸模型的尺寸少于程序要求的，油缸未生成", MB_OK);
    return false;
  }
  return true;
}

// Each failed check returns with the window still open, so the designer can correct the input and
// press OK again.
void CDlgCylinder::OnBnClickedOk() {
  UpdateData(TRUE);
  const double extension = std::atof(m_strExtension);
  if (RodExtensionTooShort(extension, m_spec.Value(7))) {
    AfxMessageBox(kTooShortAtOk, MB_OK);
    return;
  }
  const bool defining = Defining();
  const CString base = ProjectSettings.PartPrefix + "_Cylinder" + m_strDiameter;
  if (defining) {
    if (m_strType != kCylinderSpecType) {
      AfxMessageBox(CString("只有") + kCylinderSpecType + "类型的油缸有模板，请选择" + kCylinderSpecType, MB_OK);
      return;
    }
    // The name is tested with "_1" added because the part ends up with a number after the base:
    // prefix "P1" and bore 63 give "P1_Cylinder63_1".
    if (!IsModelName(base + "_1")) {
      AfxMessageBox("油缸的名称不能使用：" + base, MB_OK);
      return;
    }
    ProPath path;
    ProMdl cylinder = nullptr;
    // The conditions run in order, so the template is retrieved only after the path was built and
    // the supplier name passed its test.
    if (MakeRootPath(path, "component_model\\cylinder\\" + m_strSupplier + "\\" + kCylinderSpecType + "\\cylinder.prt") !=
            0 ||
        !win32::IsSafePathComponent(m_strSupplier.str()) ||
        ProMdlRetrieve(path, PRO_MDL_PART, &cylinder) != PRO_TK_NO_ERROR) {
      ShowMessage(kNoModelFileMessage);
      return;
    }
    if (!MayWrite(cylinder)) return;
    // Set only after MayWrite agreed, so a refused template does not become the cylinder that a
    // later OK works on.
    CylinderRedefineModel = cylinder;
  } else if (!CylinderRedefineModel || !MayWrite(CylinderRedefineModel)) {
    return;
  }
  ProMdl cylinder = CylinderRedefineModel;
  ProModelitem self;
  ProMdlToModelitem(cylinder, &self);
  SetParamValue("SUPPLIER", m_strSupplier, &self);
  SetParamValue("DIAMETER", m_strDiameter, &self);
  SetParamValue("DIAMETER_ROD", m_spec.Line(2), &self);
  SetParamValue("STROKE", m_strStroke, &self);
  const int chosen = m_comboConnection.GetCurSel();
  // Without a selected entry that has a code, CONNECTION_TYPE is not written and the part keeps
  // the value it had.
  if (chosen >= 0) {
    CString entry;
    m_comboConnection.GetLBText(chosen, entry);
    if (const char* code = CylinderConnectionCode(entry)) SetParamValue("CONNECTION_TYPE", code, &self);
  }
  SetParamValue("EXTENDLENGTH", m_strExtension, &self);

  ProDimension* dims = nullptr;
  CollectDimensions(cylinder, &dims);
  // Position 0 takes the connection code divided by ten: code "0" gives 0.0, "1" gives 0.1 and "2"
  // gives 0.2. The spec's rows are added only for the type that has a spec.
  PositionRows rows = {{0, std::atof(m_strConnectionCode) / 10.0}};
  if (m_strType == kCylinderSpecType) {
    const PositionRows spec_rows = CylinderSpecRows(m_spec, std::atof(m_strStroke), extension);
    rows.insert(rows.end(), spec_rows.begin(), spec_rows.end());
  }
  SetDimValuesAtPositions(dims, rows);
  // The new dimension values shape the geometry only once the part is regenerated, so this comes
  // after all rows are set and before the save.
  ProSolidRegenerate(cylinder, 0);
  bool named = true;
  // A redefinition that keeps its bore keeps its name; one opened at 63 and changed to 80 is
  // renamed, so the name goes on matching the bore.
  if (defining || m_strDiameter != m_strOpenDiameter) {
    named = RenameToFreeNumber(base, cylinder) == PRO_TK_NO_ERROR;
    if (!named) AfxMessageBox("油缸未能改名为 " + base + "_n" + (defining ? "，未保存" : ""), MB_OK);
  }
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  // Only a new cylinder is saved here; a redefined one stays changed in the session. Without its
  // new name a new cylinder is not saved, as it would still carry the template's.
  if (defining && named) {
    if (ProMdlSave(cylinder) != PRO_TK_NO_ERROR) {
      AfxMessageBox("油缸未能保存", MB_OK);
    } else {
      OpenInOwnWindow(cylinder, PRO_PART);
    }
  }
  UpdateData(FALSE);
  DestroyWindow();
  ActivateCurrentWindow();
}

// No part is written before OK, so closing has nothing to undo.
void CDlgCylinder::OnBnClickedCancel() {
  DestroyWindow();
  ActivateCurrentWindow();
}

// The base OnCancel calls EndDialog, which only hides a modeless window, so Esc and the close box
// are both led to the handler that destroys it.
void CDlgCylinder::OnCancel() { OnBnClickedCancel(); }
void CDlgCylinder::OnClose() { OnBnClickedCancel(); }
