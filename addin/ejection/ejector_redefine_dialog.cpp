/*
 * Reads the dimensions and parameters of one picked ejector part into text fields, lets the
 * designer edit them or choose another catalogue size, and writes them back to the same part.
 * Opening resets the state, picks the part, settles its kind and reads it; the kind then decides
 * what the shared fields l, a and b mean and which dimension symbols are used. The handlers only
 * change fields and derived lengths, so the models stay untouched until OK. OK first checks that
 * everything it needs can be read, then writes the part, then a sleeve's core pin, and regenerates
 * the assembly last.
 */
#include "ejection/ejector_redefine_dialog.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/wide_text.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/ejector_symbols.h"
#include "moldbase/record/catalogue_paths.h"

// Filled while the dialog opens and used again by OK, so the handles must still be valid then.
// ResetValues clears it first, so a null EjRedefineSleevePin means that this opening found no core
// pin.
EjRedefineModels EjRedefine;

namespace {

// The control ids of the dialog template. The three radio ids must stay consecutive, because
// CheckRadioButton treats kRadioNo to kRadioType2 as one range.
enum : int {
  kSizeTree = 2458,
  kPreview = 2457,
  kEditSpec = 2398,
  kEditL = 2484,
  kEditT = 2399,
  kEditAD = 2486,
  kEditBD = 2487,
  kEditCD = 2488,
  kEditA = 2474,
  kEditB = 2477,
  kEditSmallL = 2473,
  kLabelA = 2475,
  kLabelB = 2476,
  kLabelSmallL = 2282,
  kEditAngle = 2481,
  kClearanceText = 2497,
  kRadioNo = 2478,
  kRadioType1 = 2479,
  kRadioType2 = 2480,
};

// The first message says that the picked part is not an ejector; the second that the catalogue
// data or the order number template of the chosen size could not be read and a size should be
// chosen again.
const char* const kNoEjectorMessage = "您选择的零件不是顶针件";
const char* const kNoCatalogueMessage = "未能读取所选规格的顶出件数据或订购号模板，请重新选择规格。";

// The roles of the ejector parts and the kinds they are.
struct Role {
  // Must equal the text ModelRole gives for the part exactly; a part matching no row is refused.
  const char* description;
  const char* type;
  UINT preview;
  const char* labels[3];  // of l, a, b
};
// The labels show how a sleeve borrows the fields: l holds its core pin's size (d1) and a the
// pin's extension (L1). Its b field holds T3 and gets no label here.
const Role kRoles[] = {
    {"ejpin", kRoundEJP, 2192, {"", "", ""}},
    {"ShoulderEJP", kShoulderEJP, 2196, {"l", "", ""}},
    {"FlatEJP", kFlatEJP, 2190, {"l", "a", "b"}},
    {"Sleeve", kSleeve, 2194, {"d1", "L1", ""}},
};

// The text made here is also what OK parses and writes back, so any digits dropped for display are
// dropped from the dimension too, even when the designer edits nothing.
CString Shown(double value) { return FormatNumber(value, 2); }

// A part's dimensions, read by symbol.
class Dimensions {
 public:
  // The object owns the array that CollectDimensions allocates, and the destructor frees it; dims_
  // stays null if nothing was collected.
  explicit Dimensions(ProMdl model) { CollectDimensions(model, &dims_); }
  ~Dimensions() {
    if (dims_) ProArrayFree(reinterpret_cast<ProArray*>(&dims_));
  }
  // A copy would hold the same array, and it would be freed twice.
  Dimensions(const Dimensions&) = delete;
  Dimensions& operator=(const Dimensions&) = delete;
  // The value starts at 0.0, so a symbol the lookup does not fill in reads as 0 and not as an
  // undefined number.
  double operator[](const char* symbol) const {
    double value = 0.0;
    GetDimValueBySymbol(dims_, symbol, &value);
    return value;
  }
  void Set(const char* symbol, double value) { SetDimValueBySymbol(dims_, symbol, value); }

 private:
  ProDimension* dims_ = nullptr;
};

// Parameters are reached through a model item, so the model is first turned into one; SetParam
// does the same.
CString ParamOf(ProMdl model, const char* name) {
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  return GetParamValue(name, &item);
}

void SetParam(ProMdl model, const char* name, const CString& value) {
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  SetParamValue(name, value, &item);
}

}  // namespace

// The edits a and l react to each keystroke, but L only when it loses the focus, so the clearance
// text lags while L is being typed.
BEGIN_MESSAGE_MAP(CDlgEjPinRedefine, CModelessDialog)
  ON_WM_CLOSE()
  ON_BN_CLICKED(IDOK, &CDlgEjPinRedefine::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgEjPinRedefine::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSizeTree, &CDlgEjPinRedefine::OnTvnSelchangedSpecTree)
  ON_BN_CLICKED(kRadioNo, &CDlgEjPinRedefine::OnBnClickedRadioNo)
  ON_BN_CLICKED(kRadioType1, &CDlgEjPinRedefine::OnBnClickedRadioType1)
  ON_BN_CLICKED(kRadioType2, &CDlgEjPinRedefine::OnBnClickedRadioType2)
  ON_EN_CHANGE(kEditA, &CDlgEjPinRedefine::OnEnChangeEditA)
  ON_EN_CHANGE(kEditSmallL, &CDlgEjPinRedefine::OnEnChangeEditSmallL)
  ON_WM_PAINT()
  ON_EN_KILLFOCUS(kEditL, &CDlgEjPinRedefine::OnEnKillfocusEditL)
END_MESSAGE_MAP()

CDlgEjPinRedefine::CDlgEjPinRedefine(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgEjPinRedefine::~CDlgEjPinRedefine() = default;

// The edits a, L and l are bound twice: as text, and as controls from which their handlers read
// the text directly.
void CDlgEjPinRedefine::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kEditSpec, m_strSpec);
  DDX_Text(pDX, kEditL, m_strL);
  DDX_Text(pDX, kEditT, m_strT);
  DDX_Text(pDX, kEditAD, m_strAD);
  DDX_Text(pDX, kEditBD, m_strBD);
  DDX_Text(pDX, kEditCD, m_strCD);
  DDX_Text(pDX, kEditA, m_strA);
  DDX_Text(pDX, kEditB, m_strB);
  DDX_Text(pDX, kEditSmallL, m_strSmallL);
  DDX_Text(pDX, kLabelA, m_strLabelA);
  DDX_Text(pDX, kLabelB, m_strLabelB);
  DDX_Text(pDX, kLabelSmallL, m_strLabelSmallL);
  DDX_Text(pDX, kEditAngle, m_strAngle);
  DDX_Text(pDX, kClearanceText, m_strClearanceText);
  DDX_Control(pDX, kSizeTree, m_treeSize);
  DDX_Control(pDX, kPreview, m_picPreview);
  DDX_Control(pDX, kEditA, m_editA);
  DDX_Control(pDX, kEditL, m_editL);
  DDX_Control(pDX, kEditSmallL, m_editSmallL);
}

// ---------------------------------------------------------------------------------------
// Opening.

BOOL CDlgEjPinRedefine::Refuse() {
  // Returns FALSE so that OnInitDialog can end with "return Refuse()" at any step; the window is
  // already destroyed by then, and no control may be touched after it.
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

// Nothing of an earlier opening stays: not the core pin of another sleeve, nor its values.
void CDlgEjPinRedefine::ResetValues() {
  EjRedefine = EjRedefineModels{};
  ClearCatalogueValues();
  m_strL.Empty();
  m_dPinLength = m_dSleevePinLength = m_dShoulderDia = m_dSleeveDia = 0.0;
  m_strSleevePinSpec.Empty();
  m_strSleevePinExLength.Empty();
  m_strAntiRotation.Empty();
  m_strLengthMax.Empty();
  m_strPinLengthMax.Empty();
  // While this is 0, OK leaves the catalogue dimensions, the order number and the model name as
  // they are and writes just the design values.
  m_bSizePicked = 0;
  m_strT.Empty();
  m_strAngle.Empty();
  m_strLabelA.Empty();
  m_strLabelB.Empty();
  m_strLabelSmallL.Empty();
}

BOOL CDlgEjPinRedefine::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ResetValues();
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return Refuse();
  EjRedefine.EjRedefineAssembly = assembly;
  if (ModelRole(assembly) != "CORE") {
    AfxMessageBox("请打开Core.asm来进行顶针重定义的操作。", MB_OK);
    return Refuse();
  }
  ShowMessage("请选择需要重定义的顶出件");
  ProSelection picked = PickOne("part");
  if (!picked) return Refuse();
  ProAsmcomppath path;
  ProMdl part = nullptr;
  // The path leads from the assembly down to the picked component, and the model at its end is the
  // one that gets rewritten.
  if (ProSelectionAsmcomppathGet(picked, &path) != PRO_TK_NO_ERROR || ProAsmcomppathMdlGet(&path, &part) != PRO_TK_NO_ERROR)
    return Refuse();
  const CString role = ModelRole(part);
  const Role* kind = nullptr;
  for (const Role& r : kRoles)
    if (role == r.description) kind = &r;
  if (!kind) {
    ShowMessage(kNoEjectorMessage);
    return Refuse();
  }
  EjRedefine.EjRedefinePart = part;
  // The supplier names a catalogue folder: one it lists, or none.
  m_strSupplier = ParamOf(part, "SUPPLIER_STD");
  // The supplier becomes part of folder names, so an unlisted one is dropped before any path is
  // built. If no folder results, the size tree stays empty, but the design values can still be
  // edited.
  if (!IsEjectorSupplier(m_strSupplier)) m_strSupplier.Empty();
  m_strSpec = ParamOf(part, "SPECIFICATION");
  m_strEjectorType = kind->type;

  m_treeSize.SetItemHeight(18);
  const CString folder = EjectorTypeFolder(m_strSupplier, m_strEjectorType);
  if (!folder.IsEmpty()) FillTreeWithFolders(&m_treeSize, folder + "\\*.*", TVI_ROOT);
  m_strLabelSmallL = kind->labels[0];
  m_strLabelA = kind->labels[1];
  m_strLabelB = kind->labels[2];
  // The dialog object outlives its window, so a bitmap of an earlier opening may still be
  // attached; it must go before another is loaded.
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(kind->preview);
  // Needs EjRedefinePart and m_strEjectorType set. It must run before UpdateClearance and the
  // radio choice, which use the lengths and the anti-rotation choice it reads.
  ReadPart();
  UpdateClearance();
  const int radio = m_strAntiRotation == "NO"      ? kRadioNo
                    : m_strAntiRotation == "Type1" ? kRadioType1
                    : m_strAntiRotation == "Type2" ? kRadioType2
                                                   : 0;  // a sleeve whose core pin is not in memory
  if (radio) CheckRadioButton(kRadioNo, kRadioType2, radio);
  ShowAntiRotationPictures(this, m_bmpAntiRotation);
  bitmaps_.Apply(this);

  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

// The part stores clearances per side while the fields show them across the diameter: a hole
// clearance of 0.05 is shown as AD 0.1, and WritePart halves it again. Where the part stores a
// whole hole diameter, BD is the difference: a shoulder hole of 12.2 round a shoulder of 12 gives
// 0.2.
void CDlgEjPinRedefine::ReadPart() {
  const Dimensions d(EjRedefine.EjRedefinePart);
  const CString& type = m_strEjectorType;
  if (type == kRoundEJP) {
    namespace p = ejector_templates::round_pin;
    m_strAntiRotation = AntiRotationOf(d[p::kAntiRotation]);
    // The length is kept as an unrounded number. It is the basis of the ordering length and the
    // clearance, and OK never writes it back.
    m_dPinLength = d[p::kLength];
    m_strL = Shown(d[p::kFittedLength]);
    m_strT = Shown(d[p::kT2]);
    m_strAD = Shown(d[p::kHoleClearance] * 2);
    m_strBD = Shown(d[p::kShankClearance] * 2);
    m_strCD = Shown(d[p::kHeadClearance] * 2);
    m_strAngle = Shown(d[p::kAngle]);
  } else if (type == kShoulderEJP) {
    namespace p = ejector_templates::shoulder_pin;
    m_strAntiRotation = AntiRotationOf(d[p::kAntiRotation]);
    m_dPinLength = d[p::kLength];
    // Kept so that WritePart can rebuild the shoulder hole from BD when no new size was picked.
    m_dShoulderDia = d[p::kShoulderDiameter];
    m_strL = Shown(d[p::kFittedLength]);
    m_strT = Shown(d[p::kT2]);
    m_strAD = Shown(d[p::kHoleClearance] * 2);
    m_strBD = Shown(d[p::kShoulderHole] - d[p::kShoulderDiameter]);
    m_strCD = Shown(d[p::kHeadClearance] * 2);
    m_strAngle = Shown(d[p::kAngle]);
    m_strSmallL = Shown(d[p::kSupportLength]);
  } else if (type == kFlatEJP) {
    namespace p = ejector_templates::flat_pin;
    // The flat pin template has no anti-rotation code, so the choice is fixed here and WritePart
    // writes none for this kind.
    m_strAntiRotation = "NO";
    m_dPinLength = d[p::kLength];
    m_strL = Shown(d[p::kFittedLength]);
    m_strT = Shown(d[p::kT2]);
    m_strAD = Shown(d[p::kHoleClearance] * 2);
    m_strBD = Shown(d[p::kShankClearance] * 2);
    m_strCD = Shown(d[p::kHeadClearance] * 2);
    m_strAngle = Shown(d[p::kAngle]);
    m_strSmallL = Shown(d[p::kSupportLength]);
    m_strA = Shown(d[p::kBladeWidth]);
    m_strB = Shown(d[p::kBladeThickness]);
  } else {
    namespace p = ejector_templates::sleeve;
    m_dPinLength = d[p::kLength];
    m_dSleeveDia = d[p::kDiameter];
    m_strL = Shown(d[p::kFittedLength]);
    m_strT = Shown(d[p::kT2]);
    m_strAD = Shown(d[p::kHoleClearance] * 2);
    m_strBD = Shown(d[p::kShankHole] - d[p::kDiameter]);  // the shank hole holds the outer diameter and BD
    m_strCD = Shown(d[p::kHeadClearance] * 2);
    m_strAngle = Shown(d[p::kAngle]);
    ReadCorePin();
  }
}

// A sleeve's core pin, found in memory by the name the sleeve keeps.
void CDlgEjPinRedefine::ReadCorePin() {
  namespace p = ejector_templates::core_pin;
  // SLPIN_NAME holds the name without its extension. If the name is refused or no such model is in
  // memory, the method returns with EjRedefineSleevePin null, and OK then skips the core pin.
  const CString name = ParamOf(EjRedefine.EjRedefinePart, "SLPIN_NAME") + ".prt";
  ProMdl pin = nullptr;
  if (!IsSafeName(name) || ProMdlInit(ToWide(name.str()).c_str(), PRO_MDL_PART, &pin) != PRO_TK_NO_ERROR) return;
  EjRedefine.EjRedefineSleevePin = pin;
  // Each value is stored twice: the first copy stays as opened, the second is the field the
  // designer edits. CorePinChanged finds a change by comparing the two.
  m_strSleevePinSpec = m_strSmallL = ParamOf(pin, "SPECIFICATION");
  m_strSleevePinExLength = m_strA = ParamOf(pin, "EX_LENGTH");
  const Dimensions d(pin);
  m_strAntiRotation = AntiRotationOf(d[p::kAntiRotation]);
  m_dSleevePinLength = d[p::kLength];
  // Replaces the angle read from the sleeve; there is one angle field, and OK writes it to both
  // parts.
  m_strAngle = Shown(d[p::kAngle]);
  m_strB = Shown(d[p::kT3]);  // T3: written back as it is, so an unchanged OK keeps it
}

void CDlgEjPinRedefine::UpdateClearance() {
  // Just these two kinds have a support length. In a sleeve the l field holds the core pin's size,
  // which must not be subtracted from a length.
  if (m_strEjectorType != kShoulderEJP && m_strEjectorType != kFlatEJP) return;
  // What remains of the pin below the fitted and the support length: a length of 150 with L 25 and
  // l 50 gives 75.
  m_strClearanceText = ClearanceText(m_dPinLength - Num(m_strL) - Num(m_strSmallL));
}

// ---------------------------------------------------------------------------------------
// Sizes and lengths.

bool CDlgEjPinRedefine::CorePinSizeChanged() const { return Num(m_strSleevePinSpec) != Num(m_strSmallL); }

// The size and the extension both enter the core pin's ordering length, so a change of either
// calls for a new order number. Numbers are compared, not texts.
bool CDlgEjPinRedefine::CorePinChanged() const {
  return CorePinSizeChanged() || Num(m_strSleevePinExLength) != Num(m_strA);
}

// The fields are fetched first because the UpdateData(FALSE) at the end would otherwise overwrite
// what the designer has typed. The size data must be read before UpdateLengthSeries, which works
// with the catalogue values.
void CDlgEjPinRedefine::OnTvnSelchangedSpecTree(NMHDR*, LRESULT* result) {
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSize.GetSelectedItem();
  m_strSpec = item ? m_treeSize.GetItemText(item) : CString();
  ReadSizeData(m_strSpec);
  // For a sleeve, CatValue6 is the size of the core pin that belongs to it. It replaces whatever
  // stood in the d1 field, and round pin data is read just when it differs from the pin's size as
  // opened.
  if (m_strEjectorType == kSleeve) {
    m_strSmallL = m_strCatValue6;
    if (Num(m_strSleevePinSpec) != Num(m_strCatValue6)) ReadCorePinData();
  }
  if (!IsHascoSupplier(m_strSupplier) && m_strEjectorType == kShoulderEJP) m_dShoulderScale = ShoulderScaleOf(m_strSpec);
  UpdateLengthSeries();
  // Set on any change of selection, even to an unusable entry; WhyNotReady tests the size itself
  // before OK writes anything.
  m_bSizePicked = 1;
  UpdateData(FALSE);
  if (result) *result = 0;
}

// Asks the series for the part's present length plus 3.0, so a length of 147.5 asks for 150.5.
// SupportLength may change the l field from the total found, which is why the clearance is
// computed after it. The result is always 0.
int CDlgEjPinRedefine::UpdateLengthSeries() {
  if (m_strSpec.IsEmpty()) return 0;
  m_strTotalLength = RedefineOrderingLength(EjectorLengthSeriesFile(m_strSupplier, m_strEjectorType, m_strSpec),
                                            m_dPinLength + 3.0, &m_strLengthMax);
  SupportLength(m_strEjectorType, m_strSupplier, Num(m_strTotalLength), m_dShoulderScale, &m_strSmallL);
  UpdateClearance();
  if (m_strEjectorType == kSleeve && Num(m_strSleevePinSpec) != Num(m_strCatValue6)) UpdateCorePinLength();
  return 0;
}

// The core pin is ordered as a round pin of the size in the d1 field. The length asked for is
// extension plus pin length plus 3.0: 5 and 160 give 168.
void CDlgEjPinRedefine::UpdateCorePinLength() {
  m_strPinTotalLength = RedefineOrderingLength(EjectorLengthSeriesFile(m_strSupplier, kRoundEJP, m_strSmallL),
                                               Num(m_strA) + m_dSleevePinLength + 3.0, &m_strPinLengthMax);
}

// ---------------------------------------------------------------------------------------
// The edits and the radios.

void CDlgEjPinRedefine::OnEnKillfocusEditL() {
  UpdateData(TRUE);
  m_editL.GetWindowText(m_strL);
  UpdateClearance();
  UpdateData(FALSE);
}

// In a sleeve this field is the core pin's size. Typing there does not renew the pin's ordering
// length; WriteCorePin computes it again.
void CDlgEjPinRedefine::OnEnChangeEditSmallL() {
  UpdateData(TRUE);
  m_editSmallL.GetWindowText(m_strSmallL);
  UpdateClearance();
  UpdateData(FALSE);
}

void CDlgEjPinRedefine::OnEnChangeEditA() {
  UpdateData(TRUE);
  m_editA.GetWindowText(m_strA);
  // For a flat pin this field is the blade width, on which no ordering length depends.
  if (m_strEjectorType == kSleeve && CorePinChanged()) UpdateCorePinLength();
  UpdateData(FALSE);
}

// The radio handlers leave the other fields alone: the choice is kept as a word and turned into
// the template's code when OK writes.
void CDlgEjPinRedefine::OnBnClickedRadioNo() { m_strAntiRotation = "NO"; }
void CDlgEjPinRedefine::OnBnClickedRadioType1() { m_strAntiRotation = "Type1"; }
void CDlgEjPinRedefine::OnBnClickedRadioType2() { m_strAntiRotation = "Type2"; }

// ---------------------------------------------------------------------------------------
// OK.

CString CDlgEjPinRedefine::WhyNotReady() {
  // Runs before the first write, so a refusal leaves the models unchanged. A size counts just when
  // it was picked in this opening; without a pick the catalogue is not needed for the part itself.
  if (m_bSizePicked && (!m_bCatalogueRead || !IsEjectorSize(m_strSupplier, m_strEjectorType, m_strSpec)))
    return kNoCatalogueMessage;
  // Besides the test, this loads the template from which WritePart composes the order number.
  ReadOrderCodeTemplate(m_strEjectorType);
  if (m_bSizePicked && !m_bOrderCodeRead) return kNoCatalogueMessage;
  if (m_strEjectorType != kSleeve || !EjRedefine.EjRedefineSleevePin) return CString();
  // A core pin of another size: its values come from the round pins of the catalogue.
  if (CorePinSizeChanged()) {
    if (!IsEjectorSize(m_strSupplier, kRoundEJP, m_strSmallL)) return kNoCorePinSizeMessage;
    // WriteCorePin takes the pin's head dimensions from this data without testing it again, so a
    // failed read has to stop OK here.
    ReadSleevePinData(EjectorDataFile(m_strSupplier, kRoundEJP, m_strSmallL));
    if (!m_bPinCatalogueRead) return kNoCorePinSizeMessage;
  }
  return CString();
}

// On refusal the dialog stays open with its fields, so the designer can correct them.
void CDlgEjPinRedefine::OnBnClickedOk() {
  UpdateData(TRUE);
  const CString why = WhyNotReady();
  if (!why.IsEmpty()) {
    AfxMessageBox(why, MB_OK);
    return;
  }
  // The part must be written before its core pin: WriteCorePin loads the round pin's order code
  // template over the one WritePart uses.
  WritePart();
  if (m_strEjectorType == kSleeve && EjRedefine.EjRedefineSleevePin) WriteCorePin();
  if (m_bSizePicked) {
    // Renamed by the kind's word and the new size, without the prefix.
    const CString& type = m_strEjectorType;
    const CString word = type == kRoundEJP ? "ejp" : type == kShoulderEJP ? "ejpsh" : type == kSleeve ? "ejsleeve" : "flatejp";
    // A shoulder pin is named by its small diameter, the other kinds by their outer diameter.
    const CString& value = type == kShoulderEJP ? m_strCatValue6 : m_strCatValue1;
    RenameToFreeNumber(word + SizeFolderName(value), EjRedefine.EjRedefinePart);
    if (type == kSleeve && EjRedefine.EjRedefineSleevePin && Num(m_strSleevePinSpec) != Num(m_strCatValue6)) {
      ProName name;
      RenameToFreeNumberName("slpin" + SizeFolderName(m_strCatValue6), EjRedefine.EjRedefineSleevePin, name);
      // The sleeve finds its core pin by this name alone, so it must follow the rename, or the
      // next redefinition would not find the pin.
      SetParam(EjRedefine.EjRedefinePart, "SLPIN_NAME", FromWide(name).c_str());
    }
  }
  // The assembly comes last, after both parts have been regenerated with their new dimensions and
  // names.
  ProSolidRegenerate(EjRedefine.EjRedefineAssembly, 1);
  RepaintCurrentWindow();
  ProTreetoolRefresh(EjRedefine.EjRedefineAssembly);
  UpdateData(FALSE);
  DestroyWindow();
  ActivateCurrentWindow();
}

// The design values are written on every OK, the catalogue dimensions and the order number just
// after a size was picked. The length dimension is not written for any kind.
void CDlgEjPinRedefine::WritePart() {
  ProMdl part = EjRedefine.EjRedefinePart;
  SetParam(part, "SPECIFICATION", m_strSpec);
  Dimensions d(part);
  const bool size = m_bSizePicked != 0;
  double code = 0.0;
  // When the choice has no code, coded is false and the part keeps the anti-rotation it has.
  const bool coded = AntiRotationCode(m_strAntiRotation, &code);
  const CString& type = m_strEjectorType;
  // Collected for every kind but used just with a picked size; the total length is the one
  // UpdateLengthSeries found for that size.
  OrderNumberValues order;
  order.outer = type == kRoundEJP ? m_strSpec : m_strCatValue1;
  order.total = m_strTotalLength;
  order.small = m_strCatValue6;
  order.support = m_strSmallL;
  order.width = m_strA;
  order.thickness = m_strB;
  if (type == kRoundEJP) {
    namespace p = ejector_templates::round_pin;
    if (coded) d.Set(p::kAntiRotation, code);
    d.Set(p::kShankClearance, Num(m_strBD) * 0.5);
    d.Set(p::kHeadClearance, Num(m_strCD) * 0.5);
    d.Set(p::kAngle, Num(m_strAngle));
    d.Set(p::kT2, Num(m_strT));
    d.Set(p::kHoleClearance, Num(m_strAD) * 0.5);
    d.Set(p::kFittedLength, Num(m_strL));
    if (size) {
      // The template takes the head code in tenths: a catalogue code of 1 is written as 0.1.
      d.Set(p::kHeadCode, Num(m_strCatValue5) / 10);
      d.Set(p::kDiameter, Num(m_strCatValue1));
      d.Set(p::kHeadHeight, Num(m_strCatValue3));
      d.Set(p::kHeadDiameter, Num(m_strCatValue2));
      d.Set(p::kHeadRadius, Num(m_strCatValue4));
    }
  } else if (type == kShoulderEJP) {
    namespace p = ejector_templates::shoulder_pin;
    if (coded) d.Set(p::kAntiRotation, code);
    d.Set(p::kSupportLength, Num(m_strSmallL));
    d.Set(p::kAngle, Num(m_strAngle));
    d.Set(p::kHeadClearance, Num(m_strCD) * 0.5);
    d.Set(p::kT2, Num(m_strT));
    d.Set(p::kHoleClearance, Num(m_strAD) * 0.5);
    d.Set(p::kFittedLength, Num(m_strL));
    if (size) {
      d.Set(p::kHeadCode, IsHascoSupplier(m_strSupplier) ? 0.1 : 0.0);
      d.Set(p::kDiameter, Num(m_strCatValue6));
      d.Set(p::kShoulderDiameter, Num(m_strCatValue1));
      d.Set(p::kHeadHeight, Num(m_strCatValue3));
      d.Set(p::kHeadDiameter, Num(m_strCatValue2));
      d.Set(p::kHeadRadius, Num(m_strCatValue4));
      // The hole is stored as a whole diameter, so it follows the new shoulder: a shoulder of 6
      // with BD 0.2 gives 6.2. Without a new size the shoulder read at the opening is used.
      d.Set(p::kShoulderHole, Num(m_strBD) + Num(m_strCatValue1));
    } else {
      d.Set(p::kShoulderHole, Num(m_strBD) + m_dShoulderDia);
    }
  } else if (type == kSleeve) {
    namespace p = ejector_templates::sleeve;
    // The outer diameter and BD: the sleeve's own at the opening, the catalogue's after a
    // size was picked.
    d.Set(p::kShankHole, (size ? Num(m_strCatValue1) : m_dSleeveDia) + Num(m_strBD));
    d.Set(p::kAngle, Num(m_strAngle));
    d.Set(p::kHeadClearance, Num(m_strCD) * 0.5);
    d.Set(p::kT2, Num(m_strT));
    d.Set(p::kHoleClearance, Num(m_strAD) * 0.5);
    // The reach goes 8 beyond the core pin's extension: an L1 of 12 gives 20.
    d.Set(p::kExtensionReach, Num(m_strA) + 8.0);
    d.Set(p::kFittedLength, Num(m_strL));
    if (size) {
      d.Set(p::kHeadCode, Num(m_strCatValue5) / 10);
      d.Set(p::kDiameter, Num(m_strCatValue1));
      d.Set(p::kBoreDiameter, Num(m_strSmallL));
      d.Set(p::kHeadHeight, Num(m_strCatValue3));
      d.Set(p::kHeadDiameter, Num(m_strCatValue2));
      // In a sleeve, CatValue4 is the bore relief diameter, not a head radius as in the pins.
      d.Set(p::kBoreRelief, Num(m_strCatValue4));
    }
  } else {
    namespace p = ejector_templates::flat_pin;
    d.Set(p::kAngle, Num(m_strAngle));
    d.Set(p::kBladeThickness, Num(m_strB));
    d.Set(p::kSupportLength, Num(m_strSmallL));
    d.Set(p::kBladeWidth, Num(m_strA));
    d.Set(p::kShankClearance, Num(m_strBD) * 0.5);
    d.Set(p::kHeadClearance, Num(m_strCD) * 0.5);
    d.Set(p::kT2, Num(m_strT));
    d.Set(p::kHoleClearance, Num(m_strAD) * 0.5);
    d.Set(p::kFittedLength, Num(m_strL));
    if (size) {
      d.Set(p::kShankDiameter, Num(m_strCatValue1));
      d.Set(p::kHeadHeight, Num(m_strCatValue3));
      d.Set(p::kHeadDiameter, Num(m_strCatValue2));
      d.Set(p::kHeadRadius, Num(m_strCatValue4));
    }
  }
  // WhyNotReady has made sure that the template was read when a size was picked; otherwise the old
  // order number stays.
  if (size) SetParam(part, "ORD_NUMBER", ComposeOrderNumber(m_strOrderCodeTemplate, type, order));
  ProSolidRegenerate(part, 0);
}

void CDlgEjPinRedefine::WriteCorePin() {
  namespace p = ejector_templates::core_pin;
  // Must be called with a core pin found. The pin shares the sleeve's BD, CD, angle and
  // anti-rotation, so these are written even when its size is unchanged.
  ProMdl pin = EjRedefine.EjRedefineSleevePin;
  Dimensions d(pin);
  double code = 0.0;
  if (AntiRotationCode(m_strAntiRotation, &code)) d.Set(p::kAntiRotation, code);
  d.Set(p::kShankClearance, Num(m_strBD) * 0.5);
  d.Set(p::kHeadClearance, Num(m_strCD) * 0.5);
  d.Set(p::kAngle, Num(m_strAngle));
  // An empty field keeps the pin's present T3.
  if (!m_strB.IsEmpty()) d.Set(p::kT3, Num(m_strB));
  SetParam(pin, "EX_LENGTH", m_strA);
  if (CorePinChanged()) {
    // Computed again here because d1 may have been typed after the last computation.
    UpdateCorePinLength();
    ReadOrderCodeTemplate(kRoundEJP);
    // If the round pin's template cannot be read, the old order number stays and the dimensions
    // are still written.
    if (m_bOrderCodeRead)
      SetParam(pin, "ORD_NUMBER", ComposeCorePinOrderNumber(m_strOrderCodeTemplate, m_strSmallL, m_strPinTotalLength));
  }
  if (CorePinSizeChanged()) {
    d.Set(p::kDiameter, Num(m_strSmallL));
    d.Set(p::kHeadHeight, Num(m_strPinCatValue3));
    d.Set(p::kHeadDiameter, Num(m_strPinCatValue2));
    d.Set(p::kHeadRadius, Num(m_strPinCatValue4));
    SetParam(pin, "SPECIFICATION", m_strSmallL);
  }
  ProSolidRegenerate(pin, 0);
}

// ---------------------------------------------------------------------------------------
// Painting and Cancel.

void CDlgEjPinRedefine::OnPaint() { PaintWithPreview(this, &m_picPreview, &m_bmpPreview); }

// Nothing has to be undone, since the models are written by OK alone.
void CDlgEjPinRedefine::OnBnClickedCancel() { CloseEjectorDialog(this, &m_bmpPreview); }

// Esc arrives here and not at the button's handler, so it is passed on to close the window in the
// same way.
void CDlgEjPinRedefine::OnCancel() { OnBnClickedCancel(); }

void CDlgEjPinRedefine::OnClose() { OnBnClickedCancel(); }
