/*
 * Edits the parameters of a gear part through a modeless dialog. OnInitDialog settles the model to
 * work on, the spur template in define mode or the user's own gear otherwise, and keeps it in
 * GearModel. ShowGear copies its parameters into the text members, and UpdateData moves those to
 * and from the controls. The change handlers touch only members and controls, so nothing reaches
 * the model until OK writes the fields back and regenerates. GearModel and m_nGearType have to be
 * set before ShowGear or OK runs, since both read them.
 */
#include "components/cylinder_gear_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "components/command_modes.h"

ProMdl GearModel = nullptr;

namespace {

// These have to match the ids in the dialog resource, because the data exchange and the message
// map find the controls by number.
enum : int {
  kModuleList = 2937,
  kModule = 2938,
  kTeeth = 2939,
  kFaceWidth = 2940,
  kAddendum = 2941,
  kShift = 2942,
  kPressureAngle = 2943,
  kBore = 2570,
  kClearance = 2945,
  kPitchText = 2946,
  kOutsideText = 2947,
  kType = 3205,
  kMatingLabel = 3206,
  kMatingTeeth = 3207,
};

constexpr const char* kSpurTemplate = "component_model\\Gear\\cylinder_gear.prt";
constexpr const char* kBevelTemplate = "component_model\\Gear\\conic_gear.prt";
constexpr const char* kSpurText = "直齿轮";
// Has to equal the combo's entry exactly: the type handler compares with it, and an entry with any
// other text counts as a spur gear.
constexpr const char* kBevelText = "伞齿轮";

// Read afresh at each call, so the mode has to stay the same from the opening of the dialog until
// OK.
bool Defining() { return CommandModes.GearDefineMode; }

CString OneDecimal(double value) {
  CString text;
  text.Format("%0.1f", value);
  return text;
}

ProMdl RetrieveTemplate(const char* relative) {
  ProPath path;
  ProMdl model = nullptr;
  // The path is used only once it has been built; either failure gives null, which the callers
  // report before they close the dialog.
  if (MakeRootPath(path, relative) != 0 || ProMdlRetrieve(path, PRO_MDL_PART, &model) != PRO_TK_NO_ERROR) return nullptr;
  return model;
}

}  // namespace

int GearTypeOf(const CString& description) {
  return description == "Cylinder_Gear" ? 1 : description == "Conic_Gear" ? 2 : 0;
}

// Module 2 with 20 teeth gives 40.0.
CString PitchDiameterText(double module, double teeth) { return "分度圆直径: " + OneDecimal(module * teeth) + " (mm)"; }

// Each side adds one addendum, hence the factor 2: module 2, 20 teeth and a coefficient of 1 give
// 2 * (20 + 2) = 44.0. The profile shift does not enter the figure.
CString OutsideDiameterText(double module, double teeth, double addendum) {
  return "外圆直径：" + OneDecimal(module * (teeth + 2 * addendum)) + " (mm)";
}

bool TeethWarnUndercut(double teeth) { return teeth < 17; }
// Both conditions have to hold: 13 teeth with shift 0 are refused, while 13 with shift 0.3 or 14
// with shift 0 pass. An empty tooth field reads as 0 and so is refused unless the shift is
// positive.
bool TeethRefuseUndercut(double teeth, double shift) { return teeth < 14 && shift <= 0; }

BEGIN_MESSAGE_MAP(CDlgCylinderGear, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgCylinderGear::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgCylinderGear::OnBnClickedCancel)
  ON_LBN_SELCHANGE(kModuleList, &CDlgCylinderGear::OnLbnSelchangeModuleList)
  ON_EN_CHANGE(kAddendum, &CDlgCylinderGear::OnEnChangeAddendumCoef)
  ON_EN_KILLFOCUS(kTeeth, &CDlgCylinderGear::OnEnKillfocusToothCount)
  ON_CBN_SELCHANGE(kType, &CDlgCylinderGear::OnCbnSelchangeGearType)
END_MESSAGE_MAP()

CDlgCylinderGear::CDlgCylinderGear(CWnd* parent) : CModelessDialog(IDD, parent) {}

// UpdateData(TRUE) overwrites every text member here from its control, and UpdateData(FALSE) does
// the reverse. Handlers therefore read first, change members next and write back last; a member
// changed before the read would be lost.
void CDlgCylinderGear::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kModule, m_strModule);
  DDX_Text(pDX, kTeeth, m_strTeeth);
  DDX_Text(pDX, kPressureAngle, m_strPressureAngle);
  DDX_Text(pDX, kFaceWidth, m_strFaceWidth);
  DDX_Text(pDX, kBore, m_strBore);
  DDX_Text(pDX, kAddendum, m_strAddendum);
  DDX_Text(pDX, kClearance, m_strClearance);
  DDX_Text(pDX, kShift, m_strShift);
  DDX_Text(pDX, kPitchText, m_strPitchText);
  DDX_Text(pDX, kOutsideText, m_strOutsideText);
  DDX_CBString(pDX, kType, m_strType);
  DDX_Text(pDX, kMatingTeeth, m_strMatingTeeth);
  DDX_Control(pDX, kModuleList, m_listModule);
  DDX_Control(pDX, kTeeth, m_editTeeth);
  DDX_Control(pDX, kAddendum, m_editAddendum);
  DDX_Control(pDX, kType, m_comboType);
  DDX_Control(pDX, kMatingTeeth, m_editMatingTeeth);
  DDX_Control(pDX, kMatingLabel, m_staticMating);
  DDX_Control(pDX, kPitchText, m_staticPitch);
  DDX_Control(pDX, kOutsideText, m_staticOutside);
}

// Returns FALSE so that OnInitDialog can destroy the window and leave in one statement.
BOOL CDlgCylinderGear::Refuse() {
  DestroyWindow();
  return FALSE;
}

void CDlgCylinderGear::ComputeDiameters() {
  // Text that does not start with a number counts as 0, so an empty module or tooth count shows
  // 0.0 instead of failing.
  const double m = std::atof(m_strModule), z = std::atof(m_strTeeth);
  m_strPitchText = PitchDiameterText(m, z);
  m_strOutsideText = OutsideDiameterText(m, z, std::atof(m_strAddendum));
}

bool CDlgCylinderGear::TakeGearToRedefine(ProMdl current) {
  // Without a current model the type becomes PRO_MDL_UNUSED, which matches neither branch and ends
  // at the last return.
  const ProMdlType type = current ? ModelTypeOf(current) : PRO_MDL_UNUSED;
  if (type == PRO_MDL_ASSEMBLY) {
    ShowMessage("请选择需要重定义的齿轮零件");
    ProSelection picked = PickOne("part");
    ProAsmcomppath path;
    ProMdl gear = nullptr;
    // The component path leads from the item picked in the assembly to the part's own handle. A
    // null selection, a failed call or a null model ends here without a message box.
    if (!picked || ProSelectionAsmcomppathGet(picked, &path) != PRO_TK_NO_ERROR ||
        ProAsmcomppathMdlGet(&path, &gear) != PRO_TK_NO_ERROR || !gear)
      return false;
    GearModel = gear;
    m_nGearType = GearTypeOf(ModelRole(gear));
    if (m_nGearType == 0) AfxMessageBox("您所选的模型不是齿轮。", MB_OK);
    return m_nGearType != 0;
  }
  if (type == PRO_MDL_PART) {
    GearModel = current;
    m_nGearType = GearTypeOf(ModelRole(current));
    if (m_nGearType == 0) AfxMessageBox("当前的模型不是齿轮。", MB_OK);
    return m_nGearType != 0;
  }
  return false;  // no model, or neither a part nor an assembly: nothing to redefine
}

// Needs GearModel and m_nGearType to agree. The opening passes true to have the type text set; a
// change of type passes false, since m_strType already holds the chosen entry.
void CDlgCylinderGear::ShowGear(bool set_type_text) {
  const bool bevel = m_nGearType == 2;
  m_staticMating.ShowWindow(bevel ? SW_SHOW : SW_HIDE);
  m_editMatingTeeth.ShowWindow(bevel ? SW_SHOW : SW_HIDE);
  m_staticPitch.ShowWindow(bevel ? SW_HIDE : SW_SHOW);
  m_staticOutside.ShowWindow(bevel ? SW_HIDE : SW_SHOW);
  ProModelitem self;
  ProMdlToModelitem(GearModel, &self);
  if (bevel) {
    m_strMatingTeeth = GetParamValue("Z_ASM", &self);
  } else {
    // Clears a count left over from a bevel gear shown before.
    m_strMatingTeeth.Empty();
  }
  if (set_type_text) m_strType = bevel ? kBevelText : kSpurText;
  // Pairs each model parameter with the member that shows it. OK writes back through the same
  // pairs, so a parameter added here has to be added there too.
  const std::pair<const char*, CString*> rows[] = {
      {"M", &m_strModule},    {"Z", &m_strTeeth},     {"ALPHA", &m_strPressureAngle}, {"B", &m_strFaceWidth},
      {"HAX", &m_strAddendum}, {"CX", &m_strClearance}, {"X", &m_strShift},           {"DIA", &m_strBore}};
  for (const auto& [name, field] : rows) *field = GetParamValue(name, &self);
}

BOOL CDlgCylinderGear::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  m_nGearType = 0;
  ProMdl current = nullptr;
  // A failed call is turned into a plain null, so the tests below need only check the pointer.
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) current = nullptr;
  if (current && ModelTypeOf(current) == PRO_MDL_ASSEMBLY && ProjectSettings.PartPrefix.IsEmpty())
    ReadPartPrefix(current);
  // In redefine mode this also sets GearModel and m_nGearType; define mode sets them further down,
  // after the prefix is known.
  if (!Defining() && !TakeGearToRedefine(current)) return Refuse();
  // OK builds a new gear's name from the prefix, so the dialog does not go on without one.
  if (!KnowPartPrefix(nullptr)) return Refuse();
  if (Defining()) {
    m_nGearType = 1;
    GearModel = RetrieveTemplate(kSpurTemplate);
    if (!GearModel) {
      ShowMessage(kNoModelFileMessage);
      return Refuse();
    }
  }
  ShowGear(true);
  // Kept so that the type handler can put the combo back when an existing gear's type is changed.
  m_strPreviousType = m_strType;
  if (m_nGearType == 1) ComputeDiameters();
  FillListWithSeries(&m_listModule, AddInRootFolder + "component_info\\Gear\\ModulusSeries.txt");
  ok_cancel_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCylinderGear::OnCbnSelchangeGearType() {
  UpdateData(TRUE);
  if (!Defining()) {  // a gear that exists keeps its type
    m_strType = m_strPreviousType;
    UpdateData(FALSE);
    return;
  }
  const int chosen = m_comboType.GetCurSel();
  if (chosen < 0) return;
  // Taken from the list entry, because the combo's own text may still be the former one while the
  // selection change is handled.
  m_comboType.GetLBText(chosen, m_strType);
  // The entry decides by its text, whatever place the sorted list gives it.
  const bool bevel = m_strType == kBevelText;
  m_nGearType = bevel ? 2 : 1;
  GearModel = RetrieveTemplate(bevel ? kBevelTemplate : kSpurTemplate);
  // GearModel is already null at this point, so the dialog closes rather than leave OK without a
  // model.
  if (!GearModel) {
    ShowMessage(kNoModelFileMessage);
    DestroyWindow();
    return;
  }
  // Replaces all the parameter fields with the new template's values; what was typed for the other
  // type is dropped.
  ShowGear(false);
  if (m_nGearType == 1) ComputeDiameters();
  FillListWithSeries(&m_listModule, AddInRootFolder + "component_info\\Gear\\ModulusSeries.txt");
  UpdateData(FALSE);
}

void CDlgCylinderGear::OnLbnSelchangeModuleList() {
  UpdateData(TRUE);
  const int chosen = m_listModule.GetCurSel();
  // With no entry selected the typed module stays.
  if (chosen >= 0) m_listModule.GetText(chosen, m_strModule);
  ComputeDiameters();
  UpdateData(FALSE);
}

void CDlgCylinderGear::OnEnChangeAddendumCoef() {
  UpdateData(TRUE);
  m_editAddendum.GetWindowText(m_strAddendum);
  // Only the outside diameter depends on the addendum, so the pitch text is left as it is.
  m_strOutsideText = OutsideDiameterText(std::atof(m_strModule), std::atof(m_strTeeth), std::atof(m_strAddendum));
  UpdateData(FALSE);
}

void CDlgCylinderGear::OnEnKillfocusToothCount() {
  UpdateData(TRUE);
  m_editTeeth.GetWindowText(m_strTeeth);
  // Only a warning: the count is kept, and refusing is left to OK.
  if (TeethWarnUndercut(std::atof(m_strTeeth))) ShowMessage("齿数太少将在齿的根部产生根切现象");
  ComputeDiameters();
  UpdateData(FALSE);
}

void CDlgCylinderGear::OnBnClickedOk() {
  UpdateData(TRUE);
  // Tested before anything is written, so a refused gear leaves the model unchanged and the dialog
  // open with its values.
  if (TeethRefuseUndercut(std::atof(m_strTeeth), std::atof(m_strShift))) {
    AfxMessageBox("齿数太少将在齿的根部产生严重的根切现象！请重新输入齿数值。", MB_OK);
    return;
  }
  ProModelitem self;
  ProMdlToModelitem(GearModel, &self);
  const std::pair<const char*, CString*> rows[] = {
      {"M", &m_strModule},    {"Z", &m_strTeeth},     {"ALPHA", &m_strPressureAngle}, {"B", &m_strFaceWidth},
      {"HAX", &m_strAddendum}, {"CX", &m_strClearance}, {"X", &m_strShift},           {"DIA", &m_strBore}};
  for (const auto& [name, field] : rows) SetParamValue(name, *field, &self);
  if (m_nGearType == 2) SetParamValue("Z_ASM", m_strMatingTeeth, &self);
  // Has to follow the parameter writes, as the geometry takes up new values only when the part is
  // regenerated.
  ProSolidRegenerate(GearModel, 0);
  // A redefined gear keeps its name and is not saved here; its changes stay in the session.
  if (Defining()) {
    const CString base = ProjectSettings.PartPrefix + "_gear";
    // Renaming comes before saving so that the file is written under the new name and not the
    // template's. A failure skips the steps after it, but the dialog still closes.
    if (RenameToFreeNumber(base, GearModel) != PRO_TK_NO_ERROR) {
      AfxMessageBox("齿轮未能改名为 " + base + "_n，未保存", MB_OK);
    } else if (ProMdlSave(GearModel) != PRO_TK_NO_ERROR) {
      AfxMessageBox("齿轮未能保存", MB_OK);
    } else {
      OpenInOwnWindow(GearModel, PRO_PART);
    }
  }
  UpdateData(FALSE);
  DestroyWindow();
  ActivateCurrentWindow();
}

// There are no parameters to restore, since only OK writes to the model.
void CDlgCylinderGear::OnBnClickedCancel() {
  DestroyWindow();
  ActivateCurrentWindow();
}

// The standard CDialog handler only ends a modal dialog; a modeless window has to be destroyed, so
// this and the close box take the Cancel button's path.
void CDlgCylinderGear::OnCancel() { OnBnClickedCancel(); }
void CDlgCylinderGear::OnClose() { OnBnClickedCancel(); }
