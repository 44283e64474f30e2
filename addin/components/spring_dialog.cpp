/*
 * Defines a new die spring from the template part or redefines an existing one, as
 * CommandModes.SpringDefineMode says. OnInitDialog settles which model SpringModel stands for,
 * then fills the dialog from its parameters and the catalogue; the control handlers pass their
 * work to choice_, which changes this dialog's own members. OK checks everything before it writes
 * to the model, and for a new spring it then places and finally renames it. Until that rename the
 * part lies in the session under the template's name, so the ways out that leave it unnamed try to
 * erase it.
 */
#include "components/spring_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "components/command_modes.h"
#include "placement/udf_placers.h"

// The spring the dialog works on, null when there is none. It outlives the window, so OnInitDialog
// must not rely on what an earlier run left in it.
ProMdl SpringModel = nullptr;

namespace {

// These numbers must agree with the dialog resource; the message map and DoDataExchange both rely
// on them.
enum : int {
  kSupplierTree = 2593,
  kSupplier = 2594,
  kLoadSeriesTree = 2595,
  kLoadSeries = 2596,
  kDiameterTree = 2597,
  kDiameter = 2598,
  kLengthList = 2539,
  kLength = 2540,
  kPreload = 2582,
  kLife = 2583,
  kRatioText = 2586,
  kRatedRatioText = 2587,
  kMaxCompressionText = 2588,
  kLimitLengthText = 2589,
  kForceText = 2590,
  kAxisFace = 3042,
  kPointFace = 3043,
  kHoleDiameter = 3048,
};

constexpr const char* kTemplate = "component_model\\spring\\spring.prt";
// The template's own name, under which it lies in the session until OK names it.
constexpr const char* kPlacementName = "SPRING";

// Asks for the mode anew at each call; OnBnClickedOk takes it once, so that one run of it keeps to
// one mode.
bool Defining() { return CommandModes.SpringDefineMode; }

// A copy of a pick, made from its item and its component path, that outlives the next pick.
ProSelection KeptCopy(ProSelection pick, OwnedSelections* owned) {
  ProModelitem item;
  ProAsmcomppath path;
  ProSelection copy = nullptr;
  if (ProSelectionModelitemGet(pick, &item) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR ||
      ProSelectionAlloc(&path, &item, &copy) != PRO_TK_NO_ERROR)
    return nullptr;
  return owned->Keep(copy);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSpring, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgSpring::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgSpring::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSupplierTree, &CDlgSpring::OnTvnSelchangedSupplierTree)
  ON_NOTIFY(TVN_SELCHANGED, kLoadSeriesTree, &CDlgSpring::OnTvnSelchangedLoadSeriesTree)
  ON_NOTIFY(TVN_SELCHANGED, kDiameterTree, &CDlgSpring::OnTvnSelchangedDiameterTree)
  ON_LBN_SELCHANGE(kLengthList, &CDlgSpring::OnLbnSelchangeLengthList)
  ON_EN_CHANGE(kPreload, &CDlgSpring::OnEnChangePreload)
  ON_CBN_SELCHANGE(kLife, &CDlgSpring::OnCbnSelchangeLifeCombo)
  ON_BN_CLICKED(kAxisFace, &CDlgSpring::OnBnClickedAxisFace)
  ON_BN_CLICKED(kPointFace, &CDlgSpring::OnBnClickedPointFace)
END_MESSAGE_MAP()

CDlgSpring::CDlgSpring(CWnd* parent)
    : CModelessDialog(IDD, parent),
      choice_({this, &m_strSupplier, &m_strLoadSeries, &m_strDiameter, &m_strLength, &m_strPreload, &m_strLife,
               &m_strInnerDiameter, &m_strPitch, &m_strFourthDim, &m_strHoleDiameter, &m_strLoad, &m_strRatedRatio,
               &m_strLimitRatio, &m_treeSupplier, &m_treeLoadSeries, &m_treeDiameter, &m_listLength, &m_comboLife,
               &m_strForceText, &m_strMaxCompressionText, &m_strLimitLengthText, &m_strRatioText, &m_strRatedRatioText,
               DieSpringForceText, nullptr}) {}

// The pitch, inner diameter, fourth dimension, load and both ratios have no control here, so
// UpdateData(TRUE) leaves them as the model or the catalogue gave them. The texts listed here are
// overwritten by it, so a value set in code must reach the controls before the next such call.
void CDlgSpring::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSupplier, m_strSupplier);
  DDX_Text(pDX, kLoadSeries, m_strLoadSeries);
  DDX_Text(pDX, kDiameter, m_strDiameter);
  DDX_Text(pDX, kLength, m_strLength);
  DDX_Text(pDX, kPreload, m_strPreload);
  DDX_CBString(pDX, kLife, m_strLife);
  DDX_Text(pDX, kRatioText, m_strRatioText);
  DDX_Text(pDX, kRatedRatioText, m_strRatedRatioText);
  DDX_Text(pDX, kMaxCompressionText, m_strMaxCompressionText);
  DDX_Text(pDX, kLimitLengthText, m_strLimitLengthText);
  DDX_Text(pDX, kForceText, m_strForceText);
  DDX_Text(pDX, kHoleDiameter, m_strHoleDiameter);
  DDX_Control(pDX, kSupplierTree, m_treeSupplier);
  DDX_Control(pDX, kLoadSeriesTree, m_treeLoadSeries);
  DDX_Control(pDX, kDiameterTree, m_treeDiameter);
  DDX_Control(pDX, kLengthList, m_listLength);
  DDX_Control(pDX, kLife, m_comboLife);
  DDX_Control(pDX, kAxisFace, m_checkAxisFace);
  DDX_Control(pDX, kPointFace, m_checkPointFace);
}

// Returns 0 whether or not data were found; MayWrite later asks choice_ for that.
int CDlgSpring::ReadSpringData() {
  choice_.ReadData();
  return 0;
}

int CDlgSpring::ReadCompressRatio() {
  choice_.ReadRatios();
  return 0;
}

// Ends an opening that cannot go on. The window is gone afterwards, so OnInitDialog returns the
// result at once and touches no control.
BOOL CDlgSpring::Refuse() {
  EraseUnnamedTemplate();
  DestroyWindow();
  return FALSE;
}

// Erases the model only in a defining run and only while it still bears the template's name, so
// neither a spring being redefined nor one already renamed is lost. The pointer is cleared only
// when the erase succeeded.
void CDlgSpring::EraseUnnamedTemplate() {
  if (!Defining() || !SpringModel) return;
  if (ModelNameOf(SpringModel) == kPlacementName && ProMdlErase(SpringModel) == PRO_TK_NO_ERROR) SpringModel = nullptr;
}

// In an assembly the designer picks the part; in a part the current model itself is taken. Either
// must have the role "Spring". SpringModel is set only at the very end, so a refusal leaves it as
// it was.
bool CDlgSpring::TakeSpringToRedefine(ProMdl current) {
  const ProMdlType type = current ? ModelTypeOf(current) : PRO_MDL_UNUSED;
  ProMdl spring = nullptr;
  if (type == PRO_MDL_ASSEMBLY) {
    ShowMessage("请选择需要重定义的弹簧零件");
    ProSelection picked = PickOne("part");
    ProAsmcomppath path;
    // The component path of the pick leads to the model of the picked component.
    if (!picked || ProSelectionAsmcomppathGet(picked, &path) != PRO_TK_NO_ERROR ||
        ProAsmcomppathMdlGet(&path, &spring) != PRO_TK_NO_ERROR || !spring)
      return false;
    if (ModelRole(spring) != "Spring") {
      AfxMessageBox("您所选的模型不是弹簧或您所选的弹簧是复位弹簧。", MB_OK);
      return false;
    }
  } else if (type == PRO_MDL_PART) {
    if (ModelRole(current) != "Spring") {
      AfxMessageBox("当前的模型不是普通的弹簧或是复位弹簧。", MB_OK);
      return false;
    }
    spring = current;
  } else {
    return false;  // no model, or neither a part nor an assembly
  }
  SpringModel = spring;
  return true;
}

BOOL CDlgSpring::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  m_bAxisAndFace = m_bPointAndFace = m_bInAssembly = FALSE;
  m_checkAxisFace.SetCheck(BST_UNCHECKED);
  m_checkPointFace.SetCheck(BST_UNCHECKED);
  // Values only a spring data file gives start empty, so that an earlier run's spring never
  // passes for this one's.
  choice_.ForgetData();

  ProMdl current = nullptr;
  // A failed call counts as no current model, so the tests below need to look only at the pointer.
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) current = nullptr;
  if (current && ModelTypeOf(current) == PRO_MDL_ASSEMBLY) {
    m_bInAssembly = TRUE;
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
  }
  if (!Defining()) {
    // Cleared first, so that a broken-off pick does not leave the spring of an earlier run behind.
    SpringModel = nullptr;
    if (!TakeSpringToRedefine(current)) return Refuse();
  }
  // Asked before the template is retrieved, so a refusal here brings no new template into the
  // session.
  if (!KnowPartPrefix(nullptr)) return Refuse();
  if (Defining()) {
    ProPath path;
    ProMdl spring = nullptr;
    if (MakeRootPath(path, kTemplate) != 0 || ProMdlRetrieve(path, PRO_MDL_PART, &spring) != PRO_TK_NO_ERROR) {
      ShowMessage(kNoModelFileMessage);
      SpringModel = nullptr;
      return Refuse();
    }
    SpringModel = spring;
  }

  ProModelitem self;
  ProMdlToModelitem(SpringModel, &self);
  m_strSupplier = GetParamValue("SUPPLIER", &self);
  // The series, diameter and length found at the opening are kept, and OK compares with them to
  // decide whether the spring needs a new name.
  m_strLoadSeries = m_strOpenLoadSeries = GetParamValue("LOADSERIES", &self);
  m_strDiameter = m_strOpenDiameter = GetParamValue("DIAMETER", &self);
  m_strLength = m_strOpenLength = GetParamValue("LENGTH", &self);
  m_strPitch = GetParamValue("PITCH", &self);
  m_strLife = GetParamValue("LIFETIME", &self);
  m_strRatedRatio = GetParamValue("COMRATIO", &self);
  m_strLimitRatio = GetParamValue("MAXRATIO", &self);
  m_strPreload.Empty();
  ProDimension* dims = nullptr;
  CollectDimensions(SpringModel, &dims);
  double preload = 0;
  // Position 1 is the preload, the same position WriteSpringModel writes, so at least two
  // dimensions are needed. Without them the preload stays empty.
  if (DimensionCount(dims) > 1 && ProDimensionValueGet(&dims[1], &preload) == PRO_TK_NO_ERROR)
    m_strPreload = FormatNumber(preload, 2);
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));

  // The lists and the data file are looked up by the supplier, series and diameter, so this has to
  // follow the reading of the parameters.
  choice_.FillLists();
  // Gives the load, inner diameter and hole diameter, which no parameter above supplies. The
  // ratios are not read again, as they came with the model. The force text needs the load, so the
  // texts are formed after this.
  ReadSpringData();
  choice_.FormTexts({true, true, true, true, true});
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSpring::OnTvnSelchangedSupplierTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnSupplier();
}

void CDlgSpring::OnTvnSelchangedLoadSeriesTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnSeries();
}

void CDlgSpring::OnTvnSelchangedDiameterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  choice_.OnDiameter();
}

void CDlgSpring::OnLbnSelchangeLengthList() { choice_.OnLength(); }
// MFC holds back control notifications during UpdateData, so putting the preload back into its
// field does not call this again.
void CDlgSpring::OnEnChangePreload() { choice_.OnPreload(); }
// The limit compression length is the one text left out, as it follows from the free length and
// the limit ratio and not from the life.
void CDlgSpring::OnCbnSelchangeLifeCombo() { choice_.OnLife({true, true, false, true, true}); }


// The two placement ways exclude each other, but both may be off, and then OK places nothing. The
// flags are not part of the data exchange, so they are set from the check boxes by hand.
void CDlgSpring::OnBnClickedAxisFace() {
  UpdateData(TRUE);
  m_bAxisAndFace = m_checkAxisFace.GetCheck() == BST_CHECKED;
  if (m_bAxisAndFace) {
    m_checkPointFace.SetCheck(BST_UNCHECKED);
    m_bPointAndFace = FALSE;
  }
  UpdateData(FALSE);
}

void CDlgSpring::OnBnClickedPointFace() {
  UpdateData(TRUE);
  m_bPointAndFace = m_checkPointFace.GetCheck() == BST_CHECKED;
  if (m_bPointAndFace) {
    m_checkAxisFace.SetCheck(BST_UNCHECKED);
    m_bAxisAndFace = FALSE;
  }
  UpdateData(FALSE);
}

// The last checks before the model is changed. Each refusal names its reason, and OK then returns
// with the window still open, so that the choice can be corrected.
bool CDlgSpring::MayWrite(bool renaming, const CString& base) const {
  // Without this test a newly chosen supplier or series could be written together with the
  // dimensions of the spring read before.
  if (!choice_.HasDataOfChoice()) {
    AfxMessageBox("没有读到所选弹簧的数据，请重新选择弹簧的外径", MB_OK);
    return false;
  }
  if (!Numbers().HasLength()) {
    AfxMessageBox("弹簧的自由长度不是正数，请选择弹簧的长度", MB_OK);
    return false;
  }
  // Tested with a number added, because the final name carries one behind the base.
  if (renaming && !IsPlainModelName(base + "_1")) {
    AfxMessageBox("弹簧的名称不能使用：" + base, MB_OK);
    return false;
  }
  return true;
}

// Places one spring per round, each from a plane and an axis or point, until a pick yields
// nothing. The caller has made sure that one of the two ways is chosen; whatever is not the axis
// way counts as the point way.
void CDlgSpring::PlaceSprings(ProMdl target) {
  OwnedSelections owned;
  for (;;) {
    ShowMessage("请选择弹簧的安装面");
    ProSelection face_pick = PickOne("sldface");
    if (!face_pick) return;
    ProModelitem face_item;
    if (!IsPlanarPick(face_pick, &face_item)) {
      AfxMessageBox("您选择的安装面不是平面，请重新选择参考", MB_OK);
      return;
    }
    // Copied before the next pick is asked for, because the face is still needed after it.
    ProSelection face = KeptCopy(face_pick, &owned);
    if (!face) return;
    ShowMessage(m_bAxisAndFace ? "请选择弹簧的安装轴线" : "请选择弹簧的放置点");
    ProSelection reference_pick = PickOne(m_bAxisAndFace ? "axis" : "point");
    if (!reference_pick) return;
    ProSelection reference = KeptCopy(reference_pick, &owned);
    if (!reference) return;
    ProAsmcomppath face_path;
    ProSelectionAsmcomppathGet(face, &face_path);
    if (m_bAxisAndFace)
      PlaceUdfSpringAxisSur(static_cast<ProSolid>(target), face_path, face, reference, 0.0);
    else
      PlaceUdfSpringPnt(static_cast<ProSolid>(target), face_path, face, reference, 0.0);
  }
}

// The model stays untouched until all checks have passed; a return before that leaves the window
// open.
void CDlgSpring::OnBnClickedOk() {
  UpdateData(TRUE);
  if (!SpringModel) {  // the spring went while the window stood open
    ShowMessage(kNoModelFileMessage);
    return;
  }
  const SpringNumbers n = Numbers();
  // Only the limit ratio stops the spring here; exceeding just the rated ratio does not.
  if (ExceedsLimitCompression(n)) {
    ShowMessage(kLimitCompressionMessage);
    return;
  }
  const bool defining = Defining();
  // A new spring always needs a name of its own. An existing one is renamed only when its series,
  // diameter or length changed, so a new preload or life keeps the name.
  const bool renaming = defining || m_strLoadSeries != m_strOpenLoadSeries || m_strDiameter != m_strOpenDiameter ||
                        m_strLength != m_strOpenLength;
  // Prefix "M1", series "TF", diameter "12.5" and length "50" give "M1_Spring_TF12_5x50".
  const CString base =
      ProjectSettings.PartPrefix + "_Spring_" + m_strLoadSeries + SpringDiameterFolder(m_strDiameter) + "x" + m_strLength;
  if (!MayWrite(renaming, base)) return;

  // Filled by position, and all but the last are strings, so two swapped entries would compile
  // without complaint. The order must follow the declaration of SpringModelValues.
  const SpringModelValues values{m_strSupplier, m_strLoadSeries, m_strDiameter,    m_strLength, m_strPitch,
                                 m_strLife,     m_strRatedRatio, m_strLimitRatio,  m_strPreload, m_strFourthDim,
                                 m_strInnerDiameter, m_strHoleDiameter, n};
  // Dimensions left unwritten are only reported; placing and renaming go on.
  if (!WriteSpringModel(SpringModel, values)) ShowMessage("弹簧模型的尺寸未能全部更新");
  ProMdl target = nullptr;
  // The designer may have switched models while the window stood open, so the current model is
  // asked for again. If it is no assembly, the target stays null and nothing is placed or
  // regenerated in it.
  if (m_bInAssembly && (ProMdlCurrentGet(&target) != PRO_TK_NO_ERROR || ModelTypeOf(target) != PRO_MDL_ASSEMBLY))
    target = nullptr;

  if (defining) {
    // Placing comes before the rename, while the part still bears the template's name.
    if (target && (m_bAxisAndFace || m_bPointAndFace)) PlaceSprings(target);
    if (RenameToFreeNumber(base, SpringModel) != PRO_TK_NO_ERROR) {
      AfxMessageBox("弹簧未能改名为 " + base + "_n，未生成", MB_OK);
      EraseUnnamedTemplate();
      // Cleared even when the erase failed, so that the unnamed part is not taken for a finished
      // spring.
      SpringModel = nullptr;
    } else if (!m_bInAssembly) {
      // Outside an assembly the part is opened in a window of its own, but only once it has been
      // saved.
      if (ProMdlSave(SpringModel) != PRO_TK_NO_ERROR)
        AfxMessageBox("弹簧未能保存", MB_OK);
      else
        OpenInOwnWindow(SpringModel, PRO_PART);
    }
  } else {
    // A failed rename is reported, but the values already written stay in the spring under its
    // former name.
    if (renaming && RenameToFreeNumber(base, SpringModel) != PRO_TK_NO_ERROR)
      AfxMessageBox("弹簧未能改名为 " + base + "_n", MB_OK);
    // Lets the assembly take up the changed dimensions of its component.
    if (target) ProSolidRegenerate(static_cast<ProSolid>(target), 0);
  }
  UpdateData(FALSE);
  DestroyWindow();
  ActivateCurrentWindow();
}

// A spring being redefined has not been changed before OK, so only the unnamed template of a
// defining run needs clearing away.
void CDlgSpring::OnBnClickedCancel() {
  EraseUnnamedTemplate();
  DestroyWindow();
  ActivateCurrentWindow();
}

// This and OnClose lead to the Cancel button's work, so that closing the window another way erases
// the unnamed template as well.
void CDlgSpring::OnCancel() { OnBnClickedCancel(); }
void CDlgSpring::OnClose() { OnBnClickedCancel(); }
