/*
 * Lets the designer define ejector pins or sleeves on points of the current assembly. Kind and
 * supplier fill the size tree; a chosen size brings in its catalogue data, from which, together
 * with the height of the first pick, the ordering lengths, the clearance and the order numbers are
 * derived in that order. Handlers that use typed text transfer the edits into the members first
 * and end by transferring the results back. The size folder name and the points-picked flag are
 * the shared state that decides whether lengths can be computed and whether Apply goes on to
 * build.
 */
#include "ejection/ejector_pin_dialog.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/ejector_placement.h"
#include "moldbase/record/injector_model_params.h"

const char* const kChooseSizeMessage = "请选择顶出件的规格";
const char* const kChoosePointsMessage = "请选择定位点";
const char* const kNoCatalogueDataMessage = "未能读取所选规格的顶出件数据，请重新选择规格。";
const char* const kNoOrderCodeMessage = "未能读取订购号模板（order_code.txt），无法生成订购号。";
const char* const kNoLengthSeriesMessage = "未能读取所选规格的长度系列（LengthSeries.txt），无法确定订购长度。";
const char* const kNoSupportLengthMessage = "所选规格的名称不能确定托长，请选择其它规格。";

namespace {

// Controls.
enum : int {
  kSupplierCombo = 2456,
  kPreview = 2457,
  kSizeTree = 2458,
  // The four kind radios must keep consecutive ids from round to sleeve, because CheckRadioButton
  // clears the whole range before it sets one.
  kRadioRound = 2460,
  kRadioShoulder = 2461,
  kRadioFlat = 2462,
  kRadioSleeve = 2463,
  kClearanceText = 2464,
  kEditL1 = 2466,
  kEditLL = 2467,
  kEditT1 = 2468,
  kEditT2 = 2469,
  kEditAD = 2470,
  kEditBD = 2471,
  kEditCD = 2472,
  kEditSmallL = 2473,
  kEditA = 2474,
  kLabelA = 2475,
  kLabelB = 2476,
  kEditB = 2477,
  // Consecutive up to kRadioType2 for the same reason as the kind radios.
  kRadioNo = 2478,
  kRadioType1 = 2479,
  kRadioType2 = 2480,
  kEditAngle = 2481,
  kLabelSmallL = 2282,
  kEditSpec = 2398,
  kPickPointsButton = 2965,
  kOrderNo = 3090,
  kPinOrderLabel = 3122,
  kPinOrderNo = 3123,
  kAngleLabel = 3124,
  kSameModel = 3126,
  kListHeights = 3127,
  kListPaths = 3120,
  kListNames = 3204,
};

// How each kind shows: its radio, preview, the labels of the three extra edits, which of
// them are shown, and whether the size can be typed.
struct Presentation {
  const char* type;
  int radio;
  UINT preview;
  // Labels and shown flags run in the order of the edits small l, A, B, and PresentType pairs them
  // by index.
  const char* labels[3];
  bool shown[3];
  // False makes the size edit read-only, so the size can then come only from the tree.
  bool sizeTyped;
  // True shows the second order number, the one for the core pin inside a sleeve.
  bool corePin;
};
const Presentation kPresentations[] = {
    {kRoundEJP, kRadioRound, 2191, {"", "", ""}, {false, false, false}, true, false},
    {kShoulderEJP, kRadioShoulder, 2195, {"l", "", ""}, {true, false, false}, false, false},
    {kFlatEJP, kRadioFlat, 2189, {"l", "a", "b"}, {true, true, true}, false, false},
    {kSleeve, kRadioSleeve, 2193, {"d1", "L2", "T3"}, {true, true, true}, true, true},
};

// Gives null for an empty or unknown kind, as when the assembly stores no usable kind at opening;
// callers have to test for it.
const Presentation* PresentationOf(const CString& type) {
  for (const Presentation& p : kPresentations)
    if (type == p.type) return &p;
  return nullptr;
}

// The injector model's values and what each is when there is no injector model.
struct InjectorValue {
  const char* name;
  // Kept as text like the value read from the model, since both end up in the same string members
  // and are parsed only where a length is computed.
  const char* fallback;
};
const InjectorValue kThicknessErp{"THICKNESS_ERP", "35"};
const InjectorValue kEjectorPlates{"EJPLATE", "YES"};
const InjectorValue kEpHeight{"H_EP", "161"};
const InjectorValue kBpHeight{"H_BP", "221"};
const InjectorValue kEpClearance{"CLEARANCE_EP", "0"};


}  // namespace

// Buttons 1 and 2 have the standard IDOK and IDCANCEL values, so Escape reaches the closing code
// just as a click does.
BEGIN_MESSAGE_MAP(CDlgEjectorPin, CModelessDialog)
  ON_WM_CLOSE()
  ON_WM_PAINT()
  ON_BN_CLICKED(1, &CDlgEjectorPin::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgEjectorPin::OnBnClickedClose)
  ON_NOTIFY(TVN_SELCHANGED, kSizeTree, &CDlgEjectorPin::OnTvnSelchangedSpecTree)
  ON_CBN_SELCHANGE(kSupplierCombo, &CDlgEjectorPin::OnCbnSelchangeSupplier)
  ON_BN_CLICKED(kRadioRound, &CDlgEjectorPin::OnBnClickedRadioRoundEJP)
  ON_BN_CLICKED(kRadioShoulder, &CDlgEjectorPin::OnBnClickedRadioShoulderEJP)
  ON_BN_CLICKED(kRadioFlat, &CDlgEjectorPin::OnBnClickedRadioFlatEJP)
  ON_BN_CLICKED(kRadioSleeve, &CDlgEjectorPin::OnBnClickedRadioSleeve)
  ON_BN_CLICKED(kRadioNo, &CDlgEjectorPin::OnBnClickedRadioNo)
  ON_BN_CLICKED(kRadioType1, &CDlgEjectorPin::OnBnClickedRadioType1)
  ON_BN_CLICKED(kRadioType2, &CDlgEjectorPin::OnBnClickedRadioType2)
  ON_BN_CLICKED(kPickPointsButton, &CDlgEjectorPin::OnBnClickedSelectPoints)
  ON_EN_KILLFOCUS(kEditSpec, &CDlgEjectorPin::OnEnKillfocusEditSpec)
  ON_EN_KILLFOCUS(kEditL1, &CDlgEjectorPin::OnEnKillfocusEditL1)
  ON_EN_KILLFOCUS(kEditLL, &CDlgEjectorPin::OnEnKillfocusEditLL)
  ON_EN_KILLFOCUS(kEditT1, &CDlgEjectorPin::OnEnKillfocusEditT1)
  ON_EN_KILLFOCUS(kEditSmallL, &CDlgEjectorPin::OnEnKillfocusEditSmallL)
  ON_EN_KILLFOCUS(kEditA, &CDlgEjectorPin::OnEnKillfocusEditA)
  ON_EN_KILLFOCUS(kEditB, &CDlgEjectorPin::OnEnKillfocusEditB)
  ON_BN_CLICKED(kSameModel, &CDlgEjectorPin::OnBnClickedSameModel)
END_MESSAGE_MAP()

CDlgEjectorPin::CDlgEjectorPin(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgEjectorPin::~CDlgEjectorPin() = default;

// A transfer into the members overwrites each text listed here with what its control shows. A
// value set in code must therefore be sent to the controls before the next such transfer, or it is
// lost. The total lengths, the size name and the kind have no entry here and live only in their
// members.
void CDlgEjectorPin::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kSupplierCombo, m_strSupplier);
  DDX_Text(pDX, kEditSpec, m_strSpec);
  DDX_Text(pDX, kEditL1, m_strL1);
  DDX_Text(pDX, kEditLL, m_strLL);
  DDX_Text(pDX, kEditT1, m_strT1);
  DDX_Text(pDX, kEditT2, m_strT2);
  DDX_Text(pDX, kEditAD, m_strAD);
  DDX_Text(pDX, kEditBD, m_strBD);
  DDX_Text(pDX, kEditCD, m_strCD);
  DDX_Text(pDX, kEditSmallL, m_strSmallL);
  DDX_Text(pDX, kEditA, m_strA);
  DDX_Text(pDX, kEditB, m_strB);
  DDX_Text(pDX, kEditAngle, m_strAngle);
  DDX_Text(pDX, kClearanceText, m_strClearanceText);
  DDX_Text(pDX, kLabelSmallL, m_strLabelSmallL);
  DDX_Text(pDX, kLabelA, m_strLabelA);
  DDX_Text(pDX, kLabelB, m_strLabelB);
  DDX_Text(pDX, kOrderNo, m_strOrderNo);
  DDX_Text(pDX, kPinOrderNo, m_strPinOrderNo);
  DDX_Control(pDX, kSupplierCombo, m_cboSupplier);
  DDX_Control(pDX, kPreview, m_picPreview);
  DDX_Control(pDX, kSizeTree, m_treeSize);
  DDX_Control(pDX, kRadioRound, m_radRoundEJP);
  DDX_Control(pDX, kEditL1, m_editL1);
  DDX_Control(pDX, kEditLL, m_editLL);
  DDX_Control(pDX, kEditT1, m_editT1);
  DDX_Control(pDX, kEditSpec, m_editSpec);
  DDX_Control(pDX, kEditSmallL, m_editSmallL);
  DDX_Control(pDX, kEditA, m_editA);
  DDX_Control(pDX, kEditB, m_editB);
  DDX_Control(pDX, kEditAngle, m_editAngle);
  DDX_Control(pDX, kAngleLabel, m_stcAngle);
  DDX_Control(pDX, kPinOrderLabel, m_stcPinOrderNo);
  DDX_Control(pDX, kPinOrderNo, m_editPinOrderNo);
  DDX_Control(pDX, 1, m_btnApply);
  DDX_Control(pDX, 2, m_btnClose);
  DDX_Control(pDX, kPickPointsButton, m_btnPickPoints);
  DDX_Control(pDX, kSameModel, m_chkSameModel);
  DDX_Control(pDX, kListHeights, m_listHeights);
  DDX_Control(pDX, kListPaths, m_listPaths);
  DDX_Control(pDX, kListNames, m_listNames);
}

// ---------------------------------------------------------------------------------------
// Opening.

BOOL CDlgEjectorPin::Refuse() {
  // Returns FALSE so that OnInitDialog can pass it straight on. The window is gone afterwards, so
  // the caller must return at once and touch no control.
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgEjectorPin::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  // The transfer also attaches the control members, so the list and tree calls below have to
  // follow it.
  UpdateData(TRUE);
  m_dShoulderScale = 0.0;
  m_listHeights.ResetContent();
  m_listHeights.ShowWindow(SW_HIDE);
  m_picks.clear();

  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return Refuse();
  if (ModelRole(assembly) != "CORE") {
    AfxMessageBox("请打开Core.asm来进行加顶针操作。", MB_OK);
    return Refuse();
  }
  // The prefix is read from the assembly only when the project settings hold none yet; the second
  // test catches an assembly that has none either.
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(assembly);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage("没能找到零件或组件的前缀名");
    return Refuse();
  }

  // The supplier and kind of the last definition, when the catalogue still lists them.
  ProModelitem self;
  ProMdlToModelitem(assembly, &self);
  m_strSupplier = GetParamValue("SUPPLIER_EJP", &self);
  m_strEjectorType = GetParamValue("TYPE_EJP", &self);
  if (!IsEjectorSupplier(m_strSupplier)) m_strSupplier.Empty();
  if (!IsEjectorType(m_strEjectorType)) m_strEjectorType.Empty();
  FillComboWithFolders(&m_cboSupplier, EjectorCatalogueFolder());

  // The mold base's values, from the injector model when there is one.
  CString ejectorPlates = kEjectorPlates.fallback;
  m_strErpThickness = kThicknessErp.fallback;
  m_strEpHeight = kEpHeight.fallback;
  m_strBpHeight = kBpHeight.fallback;
  m_strEpClearance = kEpClearance.fallback;
  ProMdl injector = nullptr;
  // When the injector model is retrieved, its values replace all five fallbacks together;
  // otherwise the fallbacks stand.
  if (RetrieveInjectorModel(&injector) == PRO_TK_NO_ERROR) {
    m_strErpThickness = ReadInjectorStackParam(injector, kThicknessErp.name);
    ejectorPlates = ReadInjectorStackParam(injector, kEjectorPlates.name);
    m_strEpHeight = ReadInjectorStackParam(injector, kEpHeight.name);
    m_strBpHeight = ReadInjectorStackParam(injector, kBpHeight.name);
    m_strEpClearance = ReadInjectorStackParam(injector, kEpClearance.name);
  }
  // The fallback is "YES", so only an injector model that says "NO" ends the dialog here.
  if (ejectorPlates == "NO") {
    AfxMessageBox("当前的组件不需进行加顶针操作。", MB_OK);
    return Refuse();
  }

  m_strOrderNo.Empty();
  m_strPinOrderNo.Empty();
  m_strL1 = m_strT1 = m_strT2 = "0";
  CheckRadioButton(kRadioNo, kRadioType2, kRadioNo);
  ShowAntiRotation("NO");
  m_strAngle = "90";
  m_bSameModel = true;
  m_chkSameModel.SetCheck(BST_CHECKED);
  m_treeSize.SetItemHeight(18);
  m_strSpec.Empty();
  m_strSizeName.Empty();
  // Supplier and kind must be settled before this point, as they select the folder that is listed.
  FillSizeTree();
  ShowAntiRotationPictures(this, m_bmpAntiRotation);
  PresentType(true);

  m_listPaths.ResetContent();
  m_listNames.ResetContent();
  m_listPaths.ShowWindow(SW_HIDE);
  m_listNames.ShowWindow(SW_HIDE);
  // Comes after the kind, size and list setup, because the picking appends to lists that must
  // already be empty.
  if (!PickPoints()) return Refuse();  // the assembly lacks TOP or ADTM1: said so

  PlaceAtRightOfScreen(this);
  // Defaults, labels and the restored supplier reach the screen only with this transfer.
  UpdateData(FALSE);
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Kinds, suppliers and sizes.

void CDlgEjectorPin::PresentType(bool opening) {
  const Presentation* p = PresentationOf(m_strEjectorType);
  // Without a known kind no radio is checked and no preview is loaded; the designer has to choose
  // a kind first.
  if (!p) return;
  CheckRadioButton(kRadioRound, kRadioSleeve, p->radio);
  m_bmpPreview.DeleteObject();
  // This only loads the bitmap. It appears with the next OnPaint, or at once where the caller
  // draws it, as ChooseType does.
  m_bmpPreview.LoadBitmap(p->preview);
  m_editSpec.SetReadOnly(!p->sizeTyped);
  m_strLabelSmallL = p->labels[0];
  m_strLabelA = p->labels[1];
  m_strLabelB = p->labels[2];
  CEdit* edits[] = {&m_editSmallL, &m_editA, &m_editB};
  for (int i = 0; i < 3; ++i) edits[i]->ShowWindow(p->shown[i] ? SW_SHOW : SW_HIDE);
  m_stcPinOrderNo.ShowWindow(p->corePin ? SW_SHOW : SW_HIDE);
  m_editPinOrderNo.ShowWindow(p->corePin ? SW_SHOW : SW_HIDE);
  // On a change of kind ChooseType sets the extra values itself, so the rest serves only the
  // opening.
  if (!opening) return;
  if (m_strEjectorType == kSleeve) {
    m_strSmallL = m_strCatValue6;
    // For a sleeve A is L2 and B is T3. Both enter the core pin's length, so they start as numbers
    // instead of empty text.
    m_strA = "20";
    m_strB = "0";
  } else if (m_strEjectorType == kShoulderEJP) {
    m_strA.Empty();
    m_strB.Empty();
  }
  if (m_strEjectorType == kRoundEJP || m_strEjectorType == kSleeve) m_strClearanceText.Empty();
}

void CDlgEjectorPin::FillSizeTree() {
  // Emptying the tree moves its selection from item to item as they go: that is no
  // designer's choice of a size.
  refilling_tree_ = true;
  m_treeSize.DeleteAllItems();
  const CString folder = EjectorTypeFolder(m_strSupplier, m_strEjectorType);
  // With an empty path the search mask would be "\*.*", the root of the current drive, so an
  // unlisted supplier or kind leaves the tree empty.
  if (!folder.IsEmpty()) FillTreeWithFolders(&m_treeSize, folder + "\\*.*", TVI_ROOT);
  refilling_tree_ = false;
}

// Switches the kind and drops what belonged to the old one: size, extra values, clearance and
// order numbers. L1, LL, T1, T2 and the angle are kept, which is why the edits are transferred in
// first.
void CDlgEjectorPin::ChooseType(const char* type) {
  UpdateData(TRUE);
  m_strEjectorType = type;
  PresentType(false);
  FillSizeTree();
  DrawBitmapStretched(&m_picPreview, m_bmpPreview);
  m_strSmallL.Empty();
  const bool sleeve = m_strEjectorType == kSleeve;
  m_strA = sleeve ? "20" : "";
  m_strB = sleeve ? "0" : "";
  m_strClearanceText.Empty();
  m_strOrderNo.Empty();
  m_strPinOrderNo.Empty();
  m_strSpec.Empty();
  // Catalogue values of the old kind may still be in their members. With the size name empty
  // UpdateLengthSeries does nothing and Apply refuses, so they are not used for a build before a
  // new size is chosen.
  m_strSizeName.Empty();
  UpdateData(FALSE);
}

void CDlgEjectorPin::OnBnClickedRadioRoundEJP() { ChooseType(kRoundEJP); }
void CDlgEjectorPin::OnBnClickedRadioShoulderEJP() { ChooseType(kShoulderEJP); }
void CDlgEjectorPin::OnBnClickedRadioFlatEJP() { ChooseType(kFlatEJP); }
void CDlgEjectorPin::OnBnClickedRadioSleeve() { ChooseType(kSleeve); }

void CDlgEjectorPin::OnCbnSelchangeSupplier() {
  UpdateData(TRUE);
  const int chosen = m_cboSupplier.GetCurSel();
  // While this notification is handled the combo's edit part can still hold the previous text, so
  // the new supplier is taken from the list by index. With no list entry selected, the transferred
  // text stands.
  if (chosen >= 0) m_cboSupplier.GetLBText(chosen, m_strSupplier);
  FillSizeTree();
  m_strOrderNo.Empty();
  m_strPinOrderNo.Empty();
  m_strSpec.Empty();
  m_strSizeName.Empty();
  UpdateData(FALSE);
}

void CDlgEjectorPin::OnTvnSelchangedSpecTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  if (refilling_tree_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSize.GetSelectedItem();
  // The two start equal but serve different ends: m_strSizeName stays the tree text that finds the
  // size's files, while m_strSpec may be replaced below or typed over.
  m_strSpec = m_strSizeName = item ? m_treeSize.GetItemText(item) : CString();
  ReadSizeData(m_strSizeName);
  if (m_strEjectorType == kSleeve) {
    m_strSmallL = m_strCatValue6;  // the core pin size, in the "d1" edit
    ReadCorePinData();
  }
  // Must precede UpdateLengthSeries, which multiplies by this factor. A size text ending in "2"
  // gives 1/2, so an ordering length of 200 gets a support length of 100. HASCO uses tables
  // instead.
  if (!IsHascoSupplier(m_strSupplier) && m_strEjectorType == kShoulderEJP)
    m_dShoulderScale = ShoulderScaleOf(m_strSizeName);
  // The lengths depend on the height of the picked point. Without points they wait until
  // OnBnClickedSelectPoints computes them for the size already chosen.
  if (m_bPointsPicked) UpdateLengthSeries();
  // Has to come before the order numbers are composed, as these two kinds use m_strSpec as the
  // outer diameter.
  if ((m_strEjectorType == kRoundEJP || m_strEjectorType == kSleeve) && !m_strCatValue1.IsEmpty())
    m_strSpec = m_strCatValue1;
  ComposeOrderNumbers(true);
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Lengths and order numbers.

int CDlgEjectorPin::UpdateLengthSeries() {
  if (m_strSizeName.IsEmpty()) return 0;
  // With an ejector plate height of 161, a point height of 20 and T1 and L1 at 0, the required
  // length is 161 + 20 - 0 + 0 + 3 = 184. A series holding 160, 200 and 250 then gives 200.
  const double required = Num(m_strEpHeight) + m_dPointHeight - Num(m_strT1) + Num(m_strL1) + 3.0;
  m_strTotalLength = DefineOrderingLength(EjectorLengthSeriesFile(m_strSupplier, m_strEjectorType, m_strSizeName),
                                          required);
  SupportLength(m_strEjectorType, m_strSupplier, Num(m_strTotalLength), m_dShoulderScale, &m_strSmallL);
  // Runs after SupportLength, because the clearance subtracts the support length just derived from
  // the new ordering length.
  UpdateClearance();
  if (m_strEjectorType == kSleeve) UpdateCorePinLength();
  return 0;
}

// Computes what remains of the height after T1, the fitted length and the support length. With 161
// + 20 for the height, T1 0, LL 30 and a support length of 100, S is 51. Round pins and sleeves
// keep their text unchanged.
void CDlgEjectorPin::UpdateClearance() {
  if (m_strEjectorType != kShoulderEJP && m_strEjectorType != kFlatEJP) return;
  const double s = Num(m_strEpHeight) + m_dPointHeight - Num(m_strT1) - Num(m_strLL) - Num(m_strSmallL);
  m_strClearanceText = ClearanceText(s);
}

void CDlgEjectorPin::UpdateCorePinLength() {
  // The core pin is measured from H_BP instead of H_EP, lengthened by L2 and shortened by T3. With
  // 221, a point height of 20, L1 0, L2 20 and T3 0, the required length is 221 + 20 + 0 + 20 - 0
  // + 3 = 264, looked up in the round pin series.
  const double required = Num(m_strBpHeight) + m_dPointHeight + Num(m_strL1) + Num(m_strA) - Num(m_strB) + 3.0;
  m_strPinTotalLength = DefineOrderingLength(EjectorLengthSeriesFile(m_strSupplier, kRoundEJP, m_strCatValue6),
                                             required);
}

// Reads the template afresh on each call and fills it from the current members, so lengths and
// size must be up to date beforehand. An unreadable template gives an empty number. Passing false
// leaves the core pin's number as it was.
void CDlgEjectorPin::ComposeOrderNumbers(bool corePin) {
  ReadOrderCodeTemplate(m_strEjectorType);
  OrderNumberValues values;
  const bool byTheSize = m_strEjectorType == kRoundEJP || m_strEjectorType == kSleeve;
  values.outer = byTheSize ? m_strSpec : m_strCatValue1;
  values.total = m_strTotalLength;
  // The "small l" edit has two meanings: the core pin diameter d1 for a sleeve, the support length
  // for shoulder and flat pins. A shoulder pin therefore takes its small diameter from the
  // catalogue value.
  values.small = m_strEjectorType == kShoulderEJP ? m_strCatValue6 : m_strSmallL;
  values.support = m_strSmallL;
  values.width = m_strA;
  values.thickness = m_strB;
  m_strOrderNo = m_bOrderCodeRead ? ComposeOrderNumber(m_strOrderCodeTemplate, m_strEjectorType, values) : CString();
  // The outcome is copied because m_bOrderCodeRead tells only about the last template read, and
  // the core pin's reading below overwrites both that flag and the template text.
  order_template_read_ = m_bOrderCodeRead;
  if (corePin && m_strEjectorType == kSleeve) ComposeCorePinOrderNumber();
}

void CDlgEjectorPin::ComposeCorePinOrderNumber() {
  // Replaces the sleeve's template in the shared member, so the sleeve's own number has to be
  // composed before this.
  ReadOrderCodeTemplate(kRoundEJP);
  m_strPinOrderNo =
      m_bOrderCodeRead ? ::ComposeCorePinOrderNumber(m_strOrderCodeTemplate, m_strSmallL, m_strPinTotalLength) : CString();
  pin_order_template_read_ = m_bOrderCodeRead;
}

// ---------------------------------------------------------------------------------------
// The edits.

void CDlgEjectorPin::OnEnKillfocusEditSpec() {
  UpdateData(TRUE);
  // Only round pins and sleeves are numbered by the typed size: the others show their
  // bare template.
  if (m_strEjectorType == kRoundEJP || m_strEjectorType == kSleeve) {
    // The typed size changes only the text in the order number. Files and lengths still follow the
    // tree item in m_strSizeName, and the core pin is not concerned.
    ComposeOrderNumbers(false);
  } else {
    ReadOrderCodeTemplate(m_strEjectorType);
    m_strOrderNo = m_strOrderCodeTemplate;
    order_template_read_ = m_bOrderCodeRead;
  }
  UpdateData(FALSE);
}

// L1 adds to the required length and can move it to the next standard one: in a series of 200 and
// 250, raising L1 from 0 to 20 takes 184 to 204 and the ordering length from 200 to 250.
void CDlgEjectorPin::OnEnKillfocusEditL1() {
  UpdateData(TRUE);
  UpdateLengthSeries();
  ComposeOrderNumbers(false);
  UpdateData(FALSE);
}

// The fitted length takes no part in the ordering length, so only the clearance follows it.
void CDlgEjectorPin::OnEnKillfocusEditLL() {
  UpdateData(TRUE);
  UpdateClearance();
  UpdateData(FALSE);
}

void CDlgEjectorPin::OnEnKillfocusEditT1() {
  UpdateData(TRUE);
  // UpdateLengthSeries stops at once when no size is chosen, and this call brings the clearance up
  // to date in that case. With a size, the clearance is computed again from the new support
  // length.
  UpdateClearance();
  UpdateLengthSeries();
  ComposeOrderNumbers(false);
  UpdateData(FALSE);
}

void CDlgEjectorPin::OnEnKillfocusEditSmallL() {
  UpdateData(TRUE);
  UpdateClearance();
  // For a sleeve this edit is d1, which is used in both order numbers. For shoulder and flat pins
  // it is the support length, and a typed one lasts only until UpdateLengthSeries derives it
  // again.
  if (m_strEjectorType == kSleeve) ComposeOrderNumbers(true);
  UpdateData(FALSE);
}

void CDlgEjectorPin::OnEnKillfocusEditA() {
  UpdateData(TRUE);
  // Only a sleeve has L2, and it enters the core pin's length alone, so the sleeve's own length
  // and number stay. For a flat pin just the transfer takes place.
  if (m_strEjectorType == kSleeve) {
    UpdateCorePinLength();
    ComposeCorePinOrderNumber();
  }
  UpdateData(FALSE);
}

// T3 enters the same core pin formula as L2, so the same recalculation applies.
void CDlgEjectorPin::OnEnKillfocusEditB() { OnEnKillfocusEditA(); }

// ---------------------------------------------------------------------------------------
// Anti-rotation and the same-model switch: no transfer.

void CDlgEjectorPin::ShowAntiRotation(const char* choice) {
  // The exchange carries no radio value, so this member is the only record of the choice that
  // Apply reads. "NO" hides the angle but keeps its text for a later return to a flat.
  m_strAntiRotation = choice;
  const int show = m_strAntiRotation == "NO" ? SW_HIDE : SW_SHOW;
  m_editAngle.ShowWindow(show);
  m_stcAngle.ShowWindow(show);
}

void CDlgEjectorPin::OnBnClickedRadioNo() { ShowAntiRotation("NO"); }
void CDlgEjectorPin::OnBnClickedRadioType1() { ShowAntiRotation("Type1"); }
void CDlgEjectorPin::OnBnClickedRadioType2() { ShowAntiRotation("Type2"); }

// The comparison with "at least checked" also counts the indeterminate state, 2, as the same
// model.
void CDlgEjectorPin::OnBnClickedSameModel() { m_bSameModel = m_chkSameModel.GetCheck() >= static_cast<int>(BST_CHECKED); }

// ---------------------------------------------------------------------------------------
// Points.

bool CDlgEjectorPin::PickPoints() {
  // Clears the flag and the height first, so that a failure leaves neither from an earlier
  // picking. False means that there is no current model or that the references are missing;
  // picking nothing still returns true.
  m_bPointsPicked = false;
  m_dPointHeight = 0.0;
  ProMdl assembly = nullptr;
  if (ProMdlCurrentGet(&assembly) != PRO_TK_NO_ERROR) return false;
  EjectorPicking picking = PickEjectorPoints(assembly);
  if (!picking.referenced) return false;
  m_bPointsPicked = picking.picked;
  m_picks = std::move(picking.picks);
  for (const EjectorPick& pick : m_picks) {
    // Entries are appended to the lists while m_picks is replaced, so the caller must empty the
    // lists beforehand to keep them in step.
    m_listPaths.AddString(pick.pathText);
    m_listNames.AddString(pick.name);
    for (const EjectorPoint& point : pick.points) m_listHeights.AddString(FormatNumber(point.height, 5));
  }
  // One height serves the whole definition: the first pick sets the ordering lengths, whatever
  // heights the others have.
  if (!m_picks.empty()) m_dPointHeight = m_picks.front().pickedHeight;
  return true;
}

void CDlgEjectorPin::OnBnClickedSelectPoints() {
  UpdateData(TRUE);
  m_listHeights.ResetContent();
  m_listPaths.ResetContent();
  m_listNames.ResetContent();
  m_picks.clear();
  m_dPointHeight = 0.0;
  // PickPoints clears the flag on entry, so the earlier value is kept here for the failure path.
  const bool wasPicked = m_bPointsPicked;
  if (!PickPoints()) {
    m_bPointsPicked = wasPicked;
    return;
  }
  m_bPointsPicked = true;
  // A size chosen before the points gets its lengths here for the first time. The size's data is
  // read again too, so a d1 typed for a sleeve goes back to the catalogue's core pin size.
  if (!m_strSizeName.IsEmpty()) {
    ReadSizeData(m_strSizeName);
    if (m_strEjectorType == kSleeve) {
      m_strSmallL = m_strCatValue6;
      ReadCorePinData();
    }
    if (!IsHascoSupplier(m_strSupplier) && m_strEjectorType == kShoulderEJP)
      m_dShoulderScale = ShoulderScaleOf(m_strSizeName);
    UpdateLengthSeries();
  }
  ComposeOrderNumbers(true);
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Painting and closing.

void CDlgEjectorPin::OnPaint() { PaintWithPreview(this, &m_picPreview, &m_bmpPreview); }

void CDlgEjectorPin::OnBnClickedClose() { CloseEjectorDialog(this, &m_bmpPreview); }

// The base class's OnCancel would call EndDialog, which only hides a modeless dialog; this one has
// to be destroyed.
void CDlgEjectorPin::OnCancel() { OnBnClickedClose(); }

void CDlgEjectorPin::OnClose() { OnBnClickedClose(); }

// ---------------------------------------------------------------------------------------
// Apply.

CString CDlgEjectorPin::WhyNotReady() const {
  // Returns the first reason found, or an empty text when the build can go ahead. Missing size
  // data is tested first because later values depend on it. Each sleeve test covers its core pin
  // as well.
  if (!m_bCatalogueRead || (m_strEjectorType == kSleeve && !m_bPinCatalogueRead)) return kNoCatalogueDataMessage;
  // A sleeve's core pin is a round pin of the catalogue (its size names the core pin's part).
  if (m_strEjectorType == kSleeve && !IsEjectorSize(m_strSupplier, kRoundEJP, m_strSmallL)) return kNoCorePinSizeMessage;
  if (m_strTotalLength.IsEmpty() || (m_strEjectorType == kSleeve && m_strPinTotalLength.IsEmpty()))
    return kNoLengthSeriesMessage;
  // A size text ending in "0" makes the factor 1/0, which is infinite and gives no support length.
  // HASCO pins skip the test because their tables need no factor.
  if (m_strEjectorType == kShoulderEJP && !IsHascoSupplier(m_strSupplier) &&
      !(std::isfinite(m_dShoulderScale) && m_dShoulderScale > 0.0))
    return kNoSupportLengthMessage;
  // Tests the two saved outcomes, since m_bOrderCodeRead may by now describe the core pin's
  // template only.
  if (!order_template_read_ || (m_strEjectorType == kSleeve && !pin_order_template_read_)) return kNoOrderCodeMessage;
  return CString();
}

void CDlgEjectorPin::OnBnClickedApply() {
  UpdateData(TRUE);
  // A size of a kind and supplier the catalogue lists (the supplier can be typed).
  if (m_strSpec.IsEmpty() || m_strSizeName.IsEmpty() || !IsEjectorSupplier(m_strSupplier) ||
      !IsEjectorType(m_strEjectorType)) {
    AfxMessageBox(kChooseSizeMessage, MB_OK);
    return;
  }
  if (!m_bPointsPicked) {
    AfxMessageBox(kChoosePointsMessage, MB_OK);
    return;
  }
  // The flag can be set while no pick is stored, so the list is tested as well.
  if (m_picks.empty()) return;
  const CString why = WhyNotReady();
  if (!why.IsEmpty()) {
    AfxMessageBox(why, MB_OK);
    return;
  }
  ProMdl assembly = nullptr;
  // The dialog is modeless and the current model can change while it is open, so the model is
  // asked for again.
  if (ProMdlCurrentGet(&assembly) != PRO_TK_NO_ERROR) return;
  EjectorDesign design;
  design.antiRotation = m_strAntiRotation;
  design.sizeName = m_strSizeName;
  design.erpThickness = m_strErpThickness;
  design.epClearance = m_strEpClearance;
  design.epHeight = m_strEpHeight;
  design.bpHeight = m_strBpHeight;
  design.l1 = m_strL1;
  design.ll = m_strLL;
  design.t1 = m_strT1;
  design.t2 = m_strT2;
  design.angle = m_strAngle;
  design.orderNo = m_strOrderNo;
  design.pinOrderNo = m_strPinOrderNo;
  design.sameModel = m_bSameModel;
  design.pointHeight = m_dPointHeight;
  // The dialog passes itself for the catalogue values, while the design holds the typed, stack and
  // derived ones. Both must agree, hence the transfer at the start of Apply.
  const EjectorBuildOutcome outcome = BuildEjectors(assembly, *this, design, m_picks);
  // After a refusal the points stay picked, so Apply can be pressed again with changed values.
  if (outcome.refused) return;
  if (!outcome.ended_early) m_bPointsPicked = false;  // the next Apply needs new points
  UpdateData(FALSE);
}
