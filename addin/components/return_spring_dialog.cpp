/*
 * Runs the return spring dialog: opening it loads the fields from the project's models and the
 * injector record, the handlers recompute texts as the designer chooses, and OK writes the result
 * to the models. The spring choice itself is delegated to choice_, which holds pointers to this
 * dialog's strings and controls, so both work on the same state. The injector values must be read
 * before FormStackTexts, because the ejector space it computes sets the limit pin's length on OK.
 */
#include "components/return_spring_dialog.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/injector_model_params.h"
#include "moldbase/record/record_numbers.h"

namespace {

// Control ids of the dialog template. The data exchange and the message map both bind by these
// numbers, so they must match the resource.
enum : int {
  kSupplierTree = 2572,
  kSupplier = 2338,
  kLoadSeriesTree = 2574,
  kLoadSeries = 2575,
  kDiameterTree = 2458,
  kDiameter = 2398,
  kLengthList = 2539,
  kLength = 2540,
  kLimitPinTree = 2580,
  kLimitPin = 2581,
  kPreload = 2582,
  kLife = 2583,
  kEjectStroke = 2584,
  kMaxStrokeText = 2104,
  kReturnPinText = 2585,
  kRatioText = 2586,
  kRatedRatioText = 2587,
  kMaxCompText = 2588,
  kLimitCompText = 2589,
  kForceText = 2590,
  kReturnPinSprings = 2591,
  kGuideRodSprings = 2592,
  kHoleDia = 3048,
};

CString ItemText(CTreeCtrl& tree) {
  const HTREEITEM item = tree.GetSelectedItem();
  return item ? tree.GetItemText(item) : CString();
}

// Sets (position, value) rows of a model whose values are positive lengths and
// regenerates it; a model with too few dimensions, or a value that is no positive length,
// changes nothing (said).
void SetPositiveLengths(ProMdl model, const PositionRows& rows, const char* what) {
  // All rows are checked before a dimension is touched, so one bad value holds back the whole set.
  // isfinite is needed for NaN, for which "<= 0" is false.
  for (const auto& row : rows)
    if (!std::isfinite(row.second) || row.second <= 0) {
      ShowMessageStr(CString(what) + "的尺寸不是正数，未更新");
      return;
    }
  ProDimension* dims = nullptr;
  CollectDimensions(model, &dims);
  if (SetDimValuesAtPositions(dims, rows) == PRO_TK_E_NOT_FOUND) ShowMessageStr(CString(what) + "的尺寸少于程序要求的，未更新");
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  ProSolidRegenerate(model, 0);
}

}  // namespace

// Button 1 is IDOK, so OK runs OnBnClickedOk, which decides itself whether the dialog closes.
BEGIN_MESSAGE_MAP(CDlgReturnSpring, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(1, &CDlgReturnSpring::OnBnClickedOk)
  ON_NOTIFY(TVN_SELCHANGED, kSupplierTree, &CDlgReturnSpring::OnTvnSelchangedSupplierTree)
  ON_NOTIFY(TVN_SELCHANGED, kLoadSeriesTree, &CDlgReturnSpring::OnTvnSelchangedLoadSeriesTree)
  ON_NOTIFY(TVN_SELCHANGED, kDiameterTree, &CDlgReturnSpring::OnTvnSelchangedDiameterTree)
  ON_NOTIFY(TVN_SELCHANGED, kLimitPinTree, &CDlgReturnSpring::OnTvnSelchangedLimitPinTree)
  ON_LBN_SELCHANGE(kLengthList, &CDlgReturnSpring::OnLbnSelchangeLengthList)
  ON_EN_CHANGE(kPreload, &CDlgReturnSpring::OnEnChangePreload)
  ON_EN_CHANGE(kEjectStroke, &CDlgReturnSpring::OnEnChangeEjectStroke)
  ON_CBN_SELCHANGE(kLife, &CDlgReturnSpring::OnCbnSelchangeLife)
END_MESSAGE_MAP()

CDlgReturnSpring::CDlgReturnSpring(CWnd* parent)
    : CDialog(IDD, parent),
      choice_({this, &m_strSupplier, &m_strLoadSeries, &m_strDiameter, &m_strLength, &m_strPreload, &m_strLife,
               &m_strInnerDia, &m_strPitch, &m_strSpringDim4, &m_strHoleDia, &m_strLoad, &m_strRatedRatio,
               &m_strLimitRatio, &m_treeSupplier, &m_treeLoadSeries, &m_treeDiameter, &m_listLength, &m_comboLife,
               &m_strForceText, &m_strMaxCompText, &m_strLimitCompText, &m_strRatioText, &m_strRatedRatioText,
               SpringForceText, &m_strEjectStroke}) {}

// UpdateData(TRUE) copies the controls into the fields and UpdateData(FALSE) copies them back.
// Inner diameter, pitch, load, the two ratios and the fourth spring dimension have no control, so
// neither direction changes them.
void CDlgReturnSpring::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSupplier, m_strSupplier);
  DDX_Text(pDX, kLoadSeries, m_strLoadSeries);
  DDX_Text(pDX, kDiameter, m_strDiameter);
  DDX_Text(pDX, kLength, m_strLength);
  DDX_Text(pDX, kPreload, m_strPreload);
  DDX_CBString(pDX, kLife, m_strLife);
  DDX_Text(pDX, kEjectStroke, m_strEjectStroke);
  DDX_Text(pDX, kMaxStrokeText, m_strMaxStrokeText);
  DDX_Text(pDX, kReturnPinText, m_strReturnPinText);
  DDX_Text(pDX, kLimitPin, m_strLimitPinDia);
  DDX_Text(pDX, kRatioText, m_strRatioText);
  DDX_Text(pDX, kRatedRatioText, m_strRatedRatioText);
  DDX_Text(pDX, kMaxCompText, m_strMaxCompText);
  DDX_Text(pDX, kLimitCompText, m_strLimitCompText);
  DDX_Text(pDX, kForceText, m_strForceText);
  DDX_Text(pDX, kHoleDia, m_strHoleDia);
  DDX_Control(pDX, kSupplierTree, m_treeSupplier);
  DDX_Control(pDX, kLoadSeriesTree, m_treeLoadSeries);
  DDX_Control(pDX, kDiameterTree, m_treeDiameter);
  DDX_Control(pDX, kLengthList, m_listLength);
  DDX_Control(pDX, kLimitPinTree, m_treeLimitPin);
  DDX_Control(pDX, kReturnPinSprings, m_chkReturnPinSprings);
  DDX_Control(pDX, kGuideRodSprings, m_chkGuideRodSprings);
  DDX_Control(pDX, kLife, m_comboLife);
  DDX_Control(pDX, kEjectStroke, m_editEjectStroke);
  DDX_Control(pDX, kPreload, m_editPreload);
}

// The ending carries the file extension for RetrieveModel, but none where the name goes to
// ProMdlInit, which takes the model type separately.
CString CDlgReturnSpring::ProjectModel(const char* ending) { return ProjectSettings.PartPrefix + ending; }

SpringNumbers CDlgReturnSpring::Numbers() const { return choice_.Numbers(); }

int CDlgReturnSpring::ReadSpringData() {
  choice_.ReadData();
  return 0;
}

int CDlgReturnSpring::ReadCompressRatio() {
  choice_.ReadRatios();
  return 0;
}

// The diameter field is both key and result: it goes in as the catalogue file's name and comes
// back as the diameter read from that file. When the file cannot be read, the diameter and values
// 2 to 5 stay as they were.
int CDlgReturnSpring::ReadLimitedPinData() {
  LimitPinData pin;
  if (!ReadLimitPinFile(m_strLimitPinDia, &pin)) return 0;
  m_strLimitPinDia = pin.diameter;
  m_strLimitPinValue2 = pin.values[0];
  m_strLimitPinValue3 = pin.values[1];
  m_strLimitPinValue4 = pin.values[2];
  m_strLimitPinValue5 = pin.values[3];
  return 0;
}

// With the starting values of OnInitDialog the space is 161 - 20 - 101 = 40, and the largest
// stroke shown is 40 - 10 = 30. Only the fields change; the caller has to call UpdateData(FALSE)
// to show them.
void CDlgReturnSpring::FormStackTexts() {
  m_strReturnPinText = "回针直径: " + m_strReturnPinDia + " mm";
  m_dEjectorSpace = RecordNumber(m_strHEp) - RecordNumber(m_strThicknessErp) - RecordNumber(m_strHSb);
  CString stroke;
  stroke.Format("%0.0f", m_dEjectorSpace - 10);
  m_strMaxStrokeText = "最大顶出行程: " + stroke + " mm";
}

// Ends the dialog while it is still opening. EndDialog does not pass through OnBnClickedOk, so no
// model is written although the result is IDOK. FALSE is returned so that OnInitDialog can return
// this call directly.
BOOL CDlgReturnSpring::Stop() {
  EndDialog(IDOK);
  return FALSE;
}

BOOL CDlgReturnSpring::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  ProMdlCurrentGet(&current);
  // The names of the project's models begin with the part prefix, so nothing can be retrieved
  // before it is known.
  if (!KnowPartPrefix(current)) return Stop();
  ProMdl first = RetrieveModel(ProjectModel("_spring_rt1.prt"), PRO_MDL_PART);
  ProMdl second = RetrieveModel(ProjectModel("_spring_rt2.prt"), PRO_MDL_PART);
  // One spring fills the fields for both: the second model is used only when the first cannot be
  // retrieved.
  ProMdl spring = first ? first : second;
  if (!spring) {
    ShowMessage(kNoModelFileMessage);
    return Stop();
  }
  ProModelitem self;
  ProMdlToModelitem(spring, &self);
  m_strSupplier = GetParamValue("SUPPLIER", &self);
  m_strLoadSeries = GetParamValue("LOADSERIES", &self);
  m_strDiameter = GetParamValue("DIAMETER", &self);
  m_strLength = GetParamValue("LENGTH", &self);
  m_strPitch = GetParamValue("PITCH", &self);
  m_strLife = GetParamValue("LIFETIME", &self);
  m_strRatedRatio = GetParamValue("COMRATIO", &self);
  m_strLimitRatio = GetParamValue("MAXRATIO", &self);
  const std::vector<double> dims = DimensionValues(spring);
  if (dims.size() > 1) m_strPreload = FormatNumber(dims[1], 2);
  if (ProMdl core_else = RetrieveModel(ProjectModel("_core_else.asm"), PRO_MDL_ASSEMBLY)) {
    ProModelitem item;
    ProMdlToModelitem(core_else, &item);
    m_strEjectStroke = GetParamValue("EJ_STROKE", &item);
  }
  // Stays empty when there is no limit pin model; OK then skips the pin unless a diameter has been
  // chosen.
  m_strLimitPinDia.Empty();
  if (ProMdl limit_pin = RetrieveModel(ProjectModel("_limited_pin.prt"), PRO_MDL_PART)) {
    const std::vector<double> pin = DimensionValues(limit_pin);
    if (!pin.empty()) m_strLimitPinDia = FormatNumber(pin[0], 2);
  }
  m_strOpenLimitPinDia = m_strLimitPinDia;
  ReadSpringData();
  choice_.FormTexts({true, true, true, true, true});

  choice_.FillLists();
  m_treeLimitPin.SetItemHeight(18);
  FillTreeWithCatalogueFiles(&m_treeLimitPin, AddInRootFolder + "component_info\\limited_pin", TVI_ROOT);

  // Starting values, which must be set before ReadInjectorValues is given pointers to the same
  // strings; set later, they would overwrite what it read.
  m_strReturnPinDia = "25";
  m_strHEp = "161";
  m_strThicknessErp = "20";
  m_strHSb = "101";
  m_strClearanceEp = "0";
  ReadInjectorValues({{"H_EP", &m_strHEp},
                      {"THICKNESS_ERP", &m_strThicknessErp},
                      {"H_SB", &m_strHSb},
                      {"RP_DIA", &m_strReturnPinDia},
                      {"CLEARANCE_EP", &m_strClearanceEp}});
  FormStackTexts();
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

// choice_ got the addresses of the fields and controls in the constructor, so this handler and the
// similar ones below have nothing to pass in or copy back.
void CDlgReturnSpring::OnTvnSelchangedSupplierTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnSupplier();
}

void CDlgReturnSpring::OnTvnSelchangedLoadSeriesTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnSeries();
}

void CDlgReturnSpring::OnTvnSelchangedDiameterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnDiameter();
}

void CDlgReturnSpring::OnLbnSelchangeLengthList() { choice_.OnLength(); }
void CDlgReturnSpring::OnEnChangePreload() { choice_.OnPreload(); }
void CDlgReturnSpring::OnCbnSelchangeLife() { choice_.OnLife({false, true, true, true, true}); }

// The stroke is fetched first because Numbers() works from the field, not from the edit. Only this
// edit is read, and the compression is checked again with the new stroke.
void CDlgReturnSpring::OnEnChangeEjectStroke() {
  m_editEjectStroke.GetWindowText(m_strEjectStroke);
  m_strRatioText = CompressionRatioText(Numbers(), true);
  CheckSpringCompression(Numbers());
  UpdateData(FALSE);
}


void CDlgReturnSpring::OnTvnSelchangedLimitPinTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeLimitPin.GetSelectedItem()) return;
  // Takes in what was typed in the other fields, which the UpdateData(FALSE) below would otherwise
  // overwrite. It must come before the new diameter is assigned, since it also reloads that field
  // from its control.
  UpdateData(TRUE);
  m_strLimitPinDia = ItemText(m_treeLimitPin);
  ReadLimitedPinData();
  UpdateData(FALSE);
}

void CDlgReturnSpring::OnBnClickedOk() {
  UpdateData(TRUE);
  const SpringNumbers n = Numbers();
  // Checked before the first write, so a refusal leaves every model as it was and the dialog open.
  if (ExceedsLimitCompression(n)) {
    ShowMessage(kLimitCompressionMessage);
    return;
  }
  SpringModelValues v{m_strSupplier, m_strLoadSeries, m_strDiameter, m_strLength, m_strPitch,
                      m_strLife,     m_strRatedRatio, m_strLimitRatio, m_strPreload, m_strSpringDim4,
                      m_strInnerDia, m_strHoleDia,    n};
  const std::pair<CButton*, const char*> springs[] = {{&m_chkReturnPinSprings, "_spring_rt1"},
                                                      {&m_chkGuideRodSprings, "_spring_rt2"}};
  for (const auto& [box, ending] : springs) {
    if (box->GetCheck() != BST_CHECKED) continue;
    ProName name;
    ProMdl spring = nullptr;
    // A ticked spring for which ProMdlInit gives no handle is passed over silently; the message is
    // for a write that failed.
    if (ToWideBuffer(ProjectModel(ending).str(), name, PRO_NAME_SIZE) &&
        ProMdlInit(name, PRO_MDL_PART, &spring) == PRO_TK_NO_ERROR && !WriteSpringModel(spring, v))
      ShowMessageStr(ProjectModel(ending) + " 的尺寸未能全部更新");
  }
  if (!m_strLimitPinDia.IsEmpty())
    if (ProMdl pin = RetrieveModel(ProjectModel("_limited_pin.prt"), PRO_MDL_PART)) {
      // The pin fills the space the stroke and the clearance leave: with a space of 40, a stroke
      // of 25 and a clearance of 0 it becomes 15 long. A stroke of 45 gives -5, and
      // SetPositiveLengths then refuses all the rows, a new diameter included.
      PositionRows rows = {{1, m_dEjectorSpace - n.stroke - RecordNumber(m_strClearanceEp)}};
      // Values 2 to 5 are read only when a pin is chosen in the tree, so with the opening diameter
      // unchanged they may be unset and only the length is written. The comparison is of texts,
      // not numbers.
      if (m_strLimitPinDia != m_strOpenLimitPinDia)
        rows.insert(rows.end(), {{0, RecordNumber(m_strLimitPinDia)},
                                 {3, RecordNumber(m_strLimitPinValue2)},
                                 {4, RecordNumber(m_strLimitPinValue3)},
                                 {5, RecordNumber(m_strLimitPinValue4)},
                                 {9, RecordNumber(m_strLimitPinValue5)}});
      SetPositiveLengths(pin, rows, "限位柱");
    }
  // The guide rod takes the spring's inner diameter less 1 mm; without spring data it stays.
  if (!m_strInnerDia.IsEmpty())
    if (ProMdl rod = RetrieveModel(ProjectModel("_spring_gp.prt"), PRO_MDL_PART))
      SetPositiveLengths(rod, {{0, RecordNumber(m_strInnerDia) - 1.0}}, "导杆");
  ProName name;
  ProMdl core_else = nullptr;
  if (ToWideBuffer(ProjectModel("_core_else").str(), name, PRO_NAME_SIZE) &&
      ProMdlInit(name, PRO_MDL_ASSEMBLY, &core_else) == PRO_TK_NO_ERROR) {
    ProModelitem item;
    ProMdlToModelitem(core_else, &item);
    if (std::isfinite(std::atof(m_strEjectStroke)))
      SetParamValue("EJ_STROKE", m_strEjectStroke, &item);
    else
      ShowMessage("顶出行程不是数字，EJ_STROKE未更新");
    // Comes after the parts are written, and also runs when EJ_STROKE was not updated.
    ProSolidRegenerate(core_else, 0);
  }
  UpdateData(FALSE);
  // The base class is called by name because the message map sends the button here. The dialog
  // closes even when one of the models above could not be updated.
  CDialog::OnOK();
}
