/*
 * Runs the design dialog of a type A slider from its opening to the build. The opening chooses
 * between a new slider and the current assembly, and fills m_fields and the shared
 * SliderAccessoryRecord from the defaults file or the model. The combo and edit values travel
 * through DoDataExchange, while the 14 list cells travel separately through WriteListRows and
 * ReadListRows, so both ways must run before the fields are saved or built. The accessory dialogs
 * are told what they need through SliderDesign. OK gathers the fields, the switches and the state
 * kept from the opening into one input for BuildSlider.
 */
#include "slider/slider_a_dialog.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/model_naming.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/lifter_common.h"
#include "slider/agp_holder_dialog.h"
#include "slider/guide_rail_dialog.h"
#include "slider/locking_block_dialog.h"
#include "slider/slider_build.h"
#include "slider/slider_load_dialog.h"
#include "slider/slider_model_read.h"
#include "slider/slider_params.h"
#include "slider/slider_save_dialog.h"

const char* const kSliderNumberTakenMessage = "该编号的行位在当前目录中已存在，请选择另外的编号";
const char* const kSliderNumberFreeMessage = "目前的编号可以使用";
const char* const kSliderNumberedMessage = "组件的自动编号已完成";
const char* const kAssembleInTopMessage = "请在总装配图环境下装配";
const char* const kPickSliderMessage = "请选择现有的滑块组装";
const char* const kSliderNotSavedFileMessage = "滑块参数没有保存：";
const char* const kSliderNotOpenedMessage = "行位对话框未能完成初始化，请关闭后重新打开。";

// The order here is the order of the rows on screen, and each row reaches its value through a
// member pointer. A row added or moved needs the 14 of the loops and kFirstPinRow checked with it.
const SliderListRow kSliderListRows[14] = {
    {"长度      L", &SliderDialogValues::SL_L},           {"宽度      W", &SliderDialogValues::SL_W},
    {"高度1     H1", &SliderDialogValues::SL_H1},         {"高度2     H2", &SliderDialogValues::SL_H2},
    {"斜面位置  A", &SliderDialogValues::SL_TAPER_LOC},   {"斜边位置  B", &SliderDialogValues::AGP_LOC},
    {"斜边角度  α°", &SliderDialogValues::AGP_ANGLE},     {"尺寸K     K", &SliderDialogValues::SL_FLAT_H},
    {"尺寸E     E", &SliderDialogValues::SL_SAP_H},       {"尺寸P     P", &SliderDialogValues::AGP1_LOC},
    {"斜边间距  Q", &SliderDialogValues::AGP_DIST},       {"滑块角度  β°", &SliderDialogValues::SL_BOTTOM_ANG},
    {"侧面角度  γ°", &SliderDialogValues::SL_SIDE_ANG},   {"压条安装高  h", &SliderDialogValues::GR_H}};

namespace {
// The zero-based index of the AGP1_LOC row in kSliderListRows.
constexpr int kFirstPinRow = 9;
constexpr int kLabelWidth = 98;
constexpr int kValueWidth = 58;
}  // namespace

// Only the exact text "YES" switches a part on; an empty text counts as off. Holder "YES" with
// locking block "NO" gives 2242.
UINT SliderPreviewBitmap(const CString& holder, const CString& locking_block) {
  const bool h = holder == "YES", b = locking_block == "YES";
  return h ? (b ? 2238 : 2242) : (b ? 2240 : 2239);
}

// Buttons 1 and 2 are IDOK and IDCANCEL. They are mapped here because the CDialog defaults end in
// EndDialog, which does not destroy a modeless window.
BEGIN_MESSAGE_MAP(CDlgSliderA, CModelessDialog)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(1, &CDlgSliderA::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgSliderA::OnBnClickedCancel)
  ON_CBN_SELCHANGE(kPinDiameterCombo, &CDlgSliderA::OnCbnSelchangePinDiameter)
  ON_CBN_SELCHANGE(kPinCountCombo, &CDlgSliderA::OnCbnSelchangePinCount)
  ON_CBN_SELCHANGE(kLeftRailCombo, &CDlgSliderA::OnCbnSelchangeLeftRail)
  ON_CBN_SELCHANGE(kRightRailCombo, &CDlgSliderA::OnCbnSelchangeRightRail)
  ON_CBN_SELCHANGE(kLockBlockCombo, &CDlgSliderA::OnCbnSelchangeLockingBlock)
  ON_CBN_SELCHANGE(kHolderCombo, &CDlgSliderA::OnCbnSelchangeHolder)
  ON_EN_CHANGE(kSliderNumberEdit, &CDlgSliderA::OnEnChangeSliderNumber)
  ON_BN_CLICKED(kLeftRailButton, &CDlgSliderA::OnBnClickedLeftRailParams)
  ON_BN_CLICKED(kRightRailButton, &CDlgSliderA::OnBnClickedRightRailParams)
  ON_BN_CLICKED(kLockBlockButton, &CDlgSliderA::OnBnClickedLockingBlockData)
  ON_BN_CLICKED(kHolderButton, &CDlgSliderA::OnBnClickedHolderData)
  ON_BN_CLICKED(kSaveDesignButton, &CDlgSliderA::OnBnClickedSaveParams)
  ON_BN_CLICKED(kLoadDesignButton, &CDlgSliderA::OnBnClickedLoadParams)
  ON_BN_CLICKED(kSliderAssembleCheck, &CDlgSliderA::OnBnClickedAssemble)
  ON_BN_CLICKED(kSliderCutCheck, &CDlgSliderA::OnBnClickedCut)
  ON_BN_CLICKED(kFromModelButton, &CDlgSliderA::OnBnClickedGetDataFromModel)
END_MESSAGE_MAP()

CDlgSliderA::CDlgSliderA(CWnd* parent) : CModelessDialog(IDD, parent) {}

// Carries the controls beside the list in both directions; the list control is only attached here,
// its cells are not exchanged.
void CDlgSliderA::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPinDiameterCombo, m_comboPinDiameter);
  DDX_Control(pDX, kLeftRailCombo, m_comboLeftRail);
  DDX_Control(pDX, kRightRailCombo, m_comboRightRail);
  DDX_Control(pDX, kLockBlockCombo, m_comboLockBlock);
  DDX_Control(pDX, kHolderCombo, m_comboHolder);
  DDX_Control(pDX, kPinCountCombo, m_comboPinCount);
  DDX_Control(pDX, kSliderPreviewFrame, m_stcPreview);
  DDX_Control(pDX, kSliderNumberEdit, m_editNumber);
  DDX_Control(pDX, kSliderAssembleCheck, m_btnAssemble);
  DDX_Control(pDX, kSliderCutCheck, m_btnCut);
  DDX_Control(pDX, kLeftRailButton, m_btnLeftRail);
  DDX_Control(pDX, kRightRailButton, m_btnRightRail);
  DDX_Control(pDX, kLockBlockButton, m_btnLockBlock);
  DDX_Control(pDX, kHolderButton, m_btnHolder);
  DDX_Control(pDX, kSaveDesignButton, m_btnSave);
  DDX_Control(pDX, kLoadDesignButton, m_btnLoad);
  DDX_Control(pDX, kFromModelButton, m_btnFromModel);
  DDX_Control(pDX, kSliderParamList, m_listParams);
  DDX_CBString(pDX, kPinDiameterCombo, m_fields.DIA_AGP);
  DDX_CBString(pDX, kLeftRailCombo, m_fields.GUIDERAIL_L);
  DDX_CBString(pDX, kRightRailCombo, m_fields.GUIDERAIL_R);
  DDX_CBString(pDX, kLockBlockCombo, m_fields.LOCKING_BLOCK);
  DDX_CBString(pDX, kHolderCombo, m_fields.AGP_HOLDER);
  DDX_CBString(pDX, kPinCountCombo, m_fields.QTY_AGP);
  DDX_CBString(pDX, kPinTypeCombo, m_fields.AGPIN_TYPE);
  DDX_Text(pDX, kSliderStrokeEdit, m_fields.STROKE);
  DDX_Text(pDX, kSliderNumberEdit, m_strSliderNumber);
  DDX_Text(pDX, kPinHeightEdit, m_fields.AGPIN_H);
  // A diameter typed into the combo is the holder dialog's diameter from now on.
  if (pDX->m_bSaveAndValidate) SliderDesign.AngularPinDiameter = m_fields.DIA_AGP;
}

// ---------------------------------------------------------------------------------------
// The design file.

void CDlgSliderA::FieldsLoaded() {
  // Remembered apart from the field, because choosing another pin count can overwrite the list
  // cell with "0".
  m_strSavedFirstPinLoc = m_fields.AGP1_LOC;
  SliderDesign.AngularPinDiameter = m_fields.DIA_AGP;
}

// The caller sets SliderLoadPath first. Besides the fields this replaces the shared accessory
// record, so the accessory dialogs see the loaded design too.
int CDlgSliderA::LoadSliderParamFile() {
  if (ReadSliderParamFile(SliderDesign.SliderLoadPath, &m_fields, &SliderAccessoryRecord)) FieldsLoaded();
  return 0;
}

int CDlgSliderA::SaveSliderParamFile(const CString& path) {
  CString problem;
  if (!WriteSliderParamFile(path, m_fields, SliderAccessoryRecord, &problem))
    AfxMessageBox(CString(kSliderNotSavedFileMessage) + problem, MB_OK | MB_ICONWARNING);
  return 0;
}

// ---------------------------------------------------------------------------------------
// The list, the buttons and the preview.

void CDlgSliderA::WriteListRows() {
  // The member pointer of the row picks the field: row 0 writes SL_L, row 9 writes AGP1_LOC.
  // Column 1 holds the values, column 0 the labels.
  for (int row = 0; row < 14; ++row) m_listParams.SetItemText(row, 1, m_fields.*kSliderListRows[row].field);
}

// Cells edited in place live only in the list until this runs, so it comes before a save or a
// build.
void CDlgSliderA::ReadListRows() {
  for (int row = 0; row < 14; ++row) m_fields.*kSliderListRows[row].field = m_listParams.GetItemText(row, 1);
}

void CDlgSliderA::EnableAccessoryButtons() {
  m_btnLeftRail.EnableWindow(m_fields.GUIDERAIL_L == "YES");
  m_btnRightRail.EnableWindow(m_fields.GUIDERAIL_R == "YES");
  m_btnLockBlock.EnableWindow(m_fields.LOCKING_BLOCK == "YES");
  m_btnHolder.EnableWindow(m_fields.AGP_HOLDER == "YES");
}

// Only loads the bitmap; the caller draws it with DrawPreview or OnPaint. The former bitmap is
// deleted first, since a CBitmap must not hold a handle when another is attached to it.
void CDlgSliderA::ChoosePreview() {
  m_nPreviewBitmap = SliderPreviewBitmap(m_fields.AGP_HOLDER, m_fields.LOCKING_BLOCK);
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(m_nPreviewBitmap);
}

void CDlgSliderA::DrawPreview() { DrawBitmapStretched(&m_stcPreview, m_bmpPreview); }

// ---------------------------------------------------------------------------------------
// Opening.

BOOL CDlgSliderA::Close() {
  // Ends an opening that cannot go on. The FALSE is there for OnInitDialog to return, and opened_
  // is still false at that point.
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

// The steps depend on each other: the names and the prefix come first, then the mode and its
// values, then the list and controls that show them. An early return leaves opened_ false, which
// OnBnClickedOk tests.
BOOL CDlgSliderA::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  // Values outlive an opening, so both are reset before the first return; otherwise an opening
  // that stops early would keep the state of the one before.
  opened_ = false;
  redefined_ = nullptr;
  SliderDesign.GuideRailSide = 1;
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return TRUE;  // said so; the window stays as its template made it
  SliderModelNameSet& n = SliderDesign.SliderModelNames;
  n.Body = GetItem(names, 16, 1);
  n.LockBlock = GetItem(names, 17, 1);
  n.Pin = GetItem(names, 18, 1);
  n.Holder = GetItem(names, 19, 1);
  // Both rails share one configured name and differ by the suffix: a name "rail" gives "rail_l"
  // and "rail_r".
  n.LeftRail = GetItem(names, 20, 1) + "_l";
  n.RightRail = GetItem(names, 20, 1) + "_r";

  ProMdl current = nullptr;
  // New is the assumption, withdrawn only when the current model is an assembly with the slider
  // role and an index other than "0".
  SliderDesign.IsNewSlider = 1;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY) {
    // A prefix already known is kept; the current assembly is asked only when there is none.
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
    ProModelitem self;
    ProMdlToModelitem(current, &self);
    SliderDesign.RedefinedSliderIndex = GetParamValue("SL_INDEX", &self);
    if (SliderDesign.RedefinedSliderIndex != "0" && ModelRole(current) == "Slider_TypeA") SliderDesign.IsNewSlider = 0;
  }
  // Without a prefix no free number can be sought for a new slider, so the window closes before
  // any values are loaded.
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return Close();
  }
  m_btnAssemble.SetCheck(BST_UNCHECKED);
  m_btnCut.SetCheck(BST_UNCHECKED);
  // Cutting depends on assembling, so it stays disabled until OnBnClickedAssemble accepts the
  // assemble check.
  m_btnCut.EnableWindow(FALSE);
  if (SliderDesign.IsNewSlider) {
    SliderDesign.SliderLoadPath = AddInRootFolder + kSliderDefaultsFile;
    LoadSliderParamFile();
    m_strSliderNumber = GetFreeNumberText(ProjectSettings.PartPrefix + "_slider", PRO_MDL_ASSEMBLY);
    ShowMessage(kSliderNumberedMessage);
    m_editNumber.SetReadOnly(FALSE);
    // Set after the load, so it replaces whatever pin type the defaults file gave.
    m_fields.AGPIN_TYPE = "带托(Z)";
  } else {
    m_editNumber.SetReadOnly(TRUE);
    // Starts from the present values, and the results are taken over only once the whole read has
    // succeeded.
    SliderModelValues read{m_fields, SliderAccessoryRecord, m_strSliderNumber, m_strSavedFirstPinLoc,
                           SliderDesign.AngularPinDiameter};
    if (!ReadSliderModel(current, SliderDesign.RedefinedSliderIndex, n, true, &read)) return Close();
    m_fields = read.fields;
    SliderAccessoryRecord = read.accessory;
    m_strSliderNumber = read.slider_number;
    m_strSavedFirstPinLoc = read.first_pin_loc;
    SliderDesign.AngularPinDiameter = read.pin_diameter;
    // Kept for OK, which then builds on this assembly and does not ask for the current model
    // again.
    redefined_ = current;
  }
  ChoosePreview();
  EnableAccessoryButtons();
  m_listParams.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // The columns must exist before the rows are filled, because the values go into column 1.
  m_listParams.InsertColumn(0, "项目", LVCFMT_LEFT, kLabelWidth);
  m_listParams.InsertColumn(1, "设计值", LVCFMT_LEFT, kValueWidth);
  m_listParams.DeleteAllItems();
  for (int row = 0; row < 14; ++row) {
    m_listParams.InsertItem(row, kSliderListRows[row].label);
    m_listParams.SetItemText(row, 1, m_fields.*kSliderListRows[row].field);
  }
  // Taken after the load and before the designer can change anything; OK hands both to the build
  // beside the values then chosen.
  m_strPinCountAtOpen = m_fields.QTY_AGP;
  m_strHolderAtOpen = m_fields.AGP_HOLDER;
  buttons_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  // Set last, so it is true only when each step above has run.
  opened_ = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Choices.

CString CDlgSliderA::ChosenItem(int combo) {
  // When the selection message of a drop-down combo arrives, its edit part can still show the
  // former text. The exchange saves the other controls, then the item is read from the list by its
  // index and the caller overwrites the field with it. No selection gives an empty text.
  UpdateData(TRUE);
  CComboBox* box = static_cast<CComboBox*>(GetDlgItem(combo));
  CString text;
  const int chosen = box ? box->GetCurSel() : -1;
  if (chosen >= 0) box->GetLBText(chosen, text);
  return text;
}

void CDlgSliderA::OnCbnSelchangePinDiameter() {
  m_fields.DIA_AGP = ChosenItem(kPinDiameterCombo);
  // Set again because the exchange inside ChosenItem has just filled it from the combo's text,
  // which may be the former diameter.
  SliderDesign.AngularPinDiameter = m_fields.DIA_AGP;
  UpdateData(FALSE);
}

void CDlgSliderA::OnCbnSelchangePinCount() {
  m_fields.QTY_AGP = ChosenItem(kPinCountCombo);
  const int chosen = m_comboPinCount.GetCurSel();
  // The first two items of the combo put "0" in the cell, the third brings back the location of
  // the last load. Only the cell changes here; AGP1_LOC follows at the next ReadListRows.
  if (chosen == 0 || chosen == 1) m_listParams.SetItemText(kFirstPinRow, 1, "0");
  if (chosen == 2) m_listParams.SetItemText(kFirstPinRow, 1, m_strSavedFirstPinLoc);
  UpdateData(FALSE);
}

void CDlgSliderA::OnCbnSelchangeLeftRail() {
  m_fields.GUIDERAIL_L = ChosenItem(kLeftRailCombo);
  m_btnLeftRail.EnableWindow(m_fields.GUIDERAIL_L == "YES");
  UpdateData(FALSE);
}

void CDlgSliderA::OnCbnSelchangeRightRail() {
  m_fields.GUIDERAIL_R = ChosenItem(kRightRailCombo);
  m_btnRightRail.EnableWindow(m_fields.GUIDERAIL_R == "YES");
  UpdateData(FALSE);
}

void CDlgSliderA::OnCbnSelchangeLockingBlock() {
  m_fields.LOCKING_BLOCK = ChosenItem(kLockBlockCombo);
  // The preview depends on the field just set, so it is chosen after it and drawn at once.
  ChoosePreview();
  DrawPreview();
  m_btnLockBlock.EnableWindow(m_fields.LOCKING_BLOCK == "YES");
  UpdateData(FALSE);
}

void CDlgSliderA::OnCbnSelchangeHolder() {
  m_fields.AGP_HOLDER = ChosenItem(kHolderCombo);
  // As for the locking block: with that on, a change of the holder from "YES" to "NO" moves the
  // preview from 2238 to 2240.
  ChoosePreview();
  DrawPreview();
  m_btnHolder.EnableWindow(m_fields.AGP_HOLDER == "YES");
  UpdateData(FALSE);
}

// Every change the designer makes to the number is checked as typed: a redefined slider
// keeps its number; a new slider's number must be digits whose assembly does not exist.
void CDlgSliderA::OnEnChangeSliderNumber() {
  // Taken before the exchange overwrites the member, so that a refused number can be put back.
  const CString kept = m_strSliderNumber;
  if (!SliderDesign.IsNewSlider) {
    m_strSliderNumber = kept;
    // Writes the member over the typed text, since nothing was read from the control.
    UpdateData(FALSE);
    return;
  }
  UpdateData(TRUE);
  // "12a" is refused and the former number returns. An empty text is not refused for its digits,
  // so the edit can be cleared while typing; OK refuses it later.
  if (!m_strSliderNumber.IsEmpty() && !IsDigitsOnly(m_strSliderNumber)) {
    AfxMessageBox(kSliderNumberDigitsMessage, MB_OK);
    m_strSliderNumber = kept;
  } else if (RetrieveModel(SliderAssemblyName(m_strSliderNumber) + ".asm", PRO_MDL_ASSEMBLY)) {
    AfxMessageBox(kSliderNumberTakenMessage, MB_OK);
    m_strSliderNumber = kept;
  } else {
    ShowMessage(kSliderNumberFreeMessage);
  }
  // MFC holds back control notifications during UpdateData, so writing the number into the edit
  // does not start this handler again.
  UpdateData(FALSE);
}

// The check is accepted only while the current model is an assembly with the role "Top_Assembly".
// When it is refused or removed, the cut check is cleared as well as disabled, so that OK cannot
// read a cut without an assembly.
void CDlgSliderA::OnBnClickedAssemble() {
  if (m_btnAssemble.GetCheck() == BST_CHECKED) {
    ProMdl current = nullptr;
    if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY &&
        ModelRole(current) == "Top_Assembly") {
      m_btnCut.EnableWindow(TRUE);
    } else {
      m_btnAssemble.SetCheck(BST_UNCHECKED);
      m_btnCut.SetCheck(BST_UNCHECKED);
      AfxMessageBox(kAssembleInTopMessage, MB_OK);
      m_btnCut.EnableWindow(FALSE);
    }
  } else {
    m_btnCut.SetCheck(BST_UNCHECKED);
    m_btnCut.EnableWindow(FALSE);
  }
  UpdateData(FALSE);
}

void CDlgSliderA::OnBnClickedCut() {
  if (m_btnCut.GetCheck() == BST_CHECKED && m_btnAssemble.GetCheck() != BST_CHECKED) m_btnCut.SetCheck(BST_UNCHECKED);
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// The accessory, load and save dialogs.

template <class Dialog>
void CDlgSliderA::RunAccessoryDialog() {
  // The exchange comes first so that a diameter just typed reaches AngularPinDiameter before the
  // holder dialog runs.
  UpdateData(TRUE);
  RunModalDialog<Dialog>();
  OnPaint();
  ActivateCurrentWindow();
}

void CDlgSliderA::OnBnClickedLeftRailParams() {
  // Both rails use the same dialog class; this flag, 1 for left and 0 for right, must be set
  // before it runs.
  SliderDesign.GuideRailSide = 1;
  RunAccessoryDialog<CDlgGuideRail>();
}

void CDlgSliderA::OnBnClickedRightRailParams() {
  SliderDesign.GuideRailSide = 0;
  RunAccessoryDialog<CDlgGuideRail>();
}

void CDlgSliderA::OnBnClickedLockingBlockData() { RunAccessoryDialog<CDlgLockingBlock>(); }

void CDlgSliderA::OnBnClickedHolderData() { RunAccessoryDialog<CDlgAGPHolder>(); }

void CDlgSliderA::OnBnClickedLoadParams() {
  RunModalDialog<CDlgLoadSLData>();
  ActivateCurrentWindow();
  // An empty path means there is no file to load, and the fields stay as they are.
  if (!SliderDesign.SliderLoadPath.IsEmpty()) {
    LoadSliderParamFile();
    ChoosePreview();
    DrawPreview();
  }
  WriteListRows();
  OnPaint();
  // The switches may have changed with the load, so the buttons are set again from the fields.
  EnableAccessoryButtons();
  UpdateData(FALSE);
}

void CDlgSliderA::OnBnClickedSaveParams() {
  RunModalDialog<CDlgSaveSliderInfo>();
  // The fields are brought up to date from both sources, controls and list, before they are
  // written.
  UpdateData(TRUE);
  ReadListRows();
  if (!SliderDesign.SliderSavePath.IsEmpty()) SaveSliderParamFile(SliderDesign.SliderSavePath);
  ActivateCurrentWindow();
  OnPaint();
}

// ---------------------------------------------------------------------------------------
// The design of another slider.

void CDlgSliderA::OnBnClickedGetDataFromModel() {
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) != PRO_MDL_ASSEMBLY) return;
  ShowMessageStr(kPickSliderMessage);
  ProMdl slider = PickComponentModel("prt_or_asm");
  // The null test stands first, as the type and role are asked of the picked model itself. A part,
  // or an assembly with another role, ends the handler without a change.
  if (!slider || ModelTypeOf(slider) != PRO_MDL_ASSEMBLY || ModelRole(slider) != "Slider_TypeA") return;
  ProModelitem self;
  ProMdlToModelitem(slider, &self);
  const CString index = GetParamValue("SL_INDEX", &self);
  if (index.IsEmpty()) return;
  SliderModelValues read{m_fields, SliderAccessoryRecord, m_strSliderNumber, m_strSavedFirstPinLoc,
                         SliderDesign.AngularPinDiameter};
  if (!ReadSliderModel(slider, index, SliderDesign.SliderModelNames, false, &read)) return;
  // The slider number read is not taken over: the design is copied, but this slider keeps its own
  // number. The pin count and holder kept from the opening also stay.
  m_fields = read.fields;
  SliderAccessoryRecord = read.accessory;
  m_strSavedFirstPinLoc = read.first_pin_loc;
  SliderDesign.AngularPinDiameter = read.pin_diameter;
  ChoosePreview();
  EnableAccessoryButtons();
  // The cells are outside the exchange, so they need this besides the UpdateData below.
  WriteListRows();
  OnPaint();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Painting, OK and closing.

void CDlgSliderA::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }

// Refuses a missing number or an unfinished opening before the list is read, since after an early
// return the list may have no rows to read.
void CDlgSliderA::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strSliderNumber.IsEmpty() || m_strSliderNumber == "0") {
    AfxMessageBox(kEnterSliderNumberMessage, MB_OK);
    return;
  }
  if (!opened_) {
    AfxMessageBox(kSliderNotOpenedMessage, MB_OK);
    return;
  }
  ReadListRows();
  // The input is made first and the values of this dialog are then set on it.
  SliderBuildInput input = MakeSliderBuildInput();
  input.values = m_fields;
  input.slider_number = m_strSliderNumber;
  input.assemble = m_btnAssemble.GetCheck() == BST_CHECKED;
  input.cut = m_btnCut.GetCheck() == BST_CHECKED;
  input.pin_quantity_at_open = m_strPinCountAtOpen;
  input.pin_holder_at_open = m_strHolderAtOpen;
  input.redefined = redefined_;
  // The window closes only after a successful build, so the designer can correct the values and
  // press OK again.
  if (!BuildSlider(input).built) return;  // said why; the window stays with its values
  UpdateData(FALSE);
  CloseEjectorDialog(this, &m_bmpPreview);
}

// Cancel, the close box and OnCancel all end here, so the window and its preview bitmap are
// released in the same way as after OK.
void CDlgSliderA::OnBnClickedCancel() { CloseEjectorDialog(this, &m_bmpPreview); }

void CDlgSliderA::OnCancel() { OnBnClickedCancel(); }

void CDlgSliderA::OnClose() { OnBnClickedCancel(); }
