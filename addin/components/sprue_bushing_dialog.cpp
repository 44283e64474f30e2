/*
 * Shows the project's sprue bushing for editing and writes the edits into the models held in the
 * session. Opening loads the sprue system, which brings in the bushing, and fills the members from
 * its dimensions and its TYPE and STANDARD parameters. Choosing a supplier or a type refills the
 * diameter tree, and choosing a diameter lays the catalogue values over the members. UpdateData
 * moves the members to and from the controls, and OK converts them back into dimensions. Parts are
 * regenerated before the sprue system, and that before the cavity, so that the assemblies build on
 * finished parts.
 */
#include "components/sprue_bushing_dialog.h"

#include <vector>

#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "components/sprue_symbols.h"
#include "win32/file_system.h"

namespace {

// These are the control ids of the dialog template. DoDataExchange and the message map bind by
// them, so a renumbered resource must be followed here.
enum : int {
  kD = 2398,
  kBigD = 2418,
  kL = 2419,
  kH = 2427,
  kSR = 2420,
  kT = 2399,
  kA = 2421,
  kD1 = 2429,
  kE = 2403,
  kBeta = 2430,
  kBigD1 = 2423,
  kH1 = 2431,
  kP = 2424,
  kF = 2432,
  kN = 2406,
  kM = 2407,
  kR = 2426,
  kPin = 2434,
  kTypeText = 2416,
  kDiameter = 2414,
  kSupplier = 2338,
  kTypeList = 2410,
  kDiameterTree = 2413,
  kPreview = 2415,
  kSupplierTree = 2411,
  kBigD1Label = 2531,
  kH1Label = 3019,
  kPLabel = 2890,
  kNLabel = 3020,
  kMLabel = 3021,
  kPinLabel = 3022,
};

constexpr int kTypeIconSize = 48;
// Relative to AddInRootFolder. SprueBushingSpecFile spells out the same folder itself, so a move
// has to change both.
constexpr const char* kCatalogue = "component_info\\sprue_bushing";
constexpr const char* kPinTemplate = "mold_model\\common\\dowel_pin5x12.prt";

struct TypeRow {
  const char* letter;
  UINT bitmap;
  UINT icon;
  // Ids of labels and fields that vary with the type. An id takes effect only if kTypeControls
  // lists it too, because ApplyTypeLayout walks that table.
  std::vector<int> shown;
};
// The order is that of the rows and images in the type list: OnNMClickTypeList uses the row as an
// index here. The count of three is written out there and in OnInitDialog, so a fourth type needs
// both changed.
const TypeRow kTypes[] = {
    {"A", 2178, 2006, {kPLabel, kP, kNLabel, kN, kMLabel, kM}},
    {"B", 2179, 2007, {kBigD1Label, kBigD1, kH1Label, kH1, kPinLabel, kPin}},
    {"C", 2180, 2008, {kPinLabel, kPin}},
};
// The controls whose visibility follows the type.
const int kTypeControls[] = {kBigD1Label, kBigD1, kH1Label, kH1, kPLabel, kP, kNLabel, kN, kMLabel, kM, kPinLabel, kPin};

CString ItemText(CTreeCtrl& tree) {
  const HTREEITEM item = tree.GetSelectedItem();
  return item ? tree.GetItemText(item) : CString();
}

// ProMdlInit finds a model only if it is already in the session and loads nothing from disk. Null
// therefore also covers a model that exists but was not retrieved first.
ProMdl InSession(const CString& name, ProMdlType type) {
  ProName wide;
  ProMdl model = nullptr;
  if (!ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) || ProMdlInit(wide, type, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

int DimensionCountOf(ProMdl model) {
  ProDimension* dims = nullptr;
  CollectDimensions(model, &dims);
  const int count = DimensionCount(dims);
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return count;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSprueBushing, CDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(1, &CDlgSprueBushing::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgSprueBushing::OnBnClickedCancel)
  ON_NOTIFY(NM_CLICK, kTypeList, &CDlgSprueBushing::OnNMClickTypeList)
  ON_NOTIFY(TVN_SELCHANGED, kSupplierTree, &CDlgSprueBushing::OnTvnSelchangedSupplierTree)
  ON_NOTIFY(TVN_SELCHANGED, kDiameterTree, &CDlgSprueBushing::OnTvnSelchangedDiameterTree)
END_MESSAGE_MAP()

CDlgSprueBushing::CDlgSprueBushing(CWnd* parent) : CDialog(IDD, parent) {}

// The first pass, run by CDialog::OnInitDialog, also attaches the list, the trees and the preview,
// which cannot be used before it. m_strTypeLetter and m_strTenthD0 have no control and change only
// in code.
void CDlgSprueBushing::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kD, m_strD);
  DDX_Text(pDX, kBigD, m_strBigD);
  DDX_Text(pDX, kL, m_strL);
  DDX_Text(pDX, kH, m_strH);
  DDX_Text(pDX, kSR, m_strSR);
  DDX_Text(pDX, kT, m_strT);
  DDX_Text(pDX, kA, m_strA);
  DDX_Text(pDX, kD1, m_strD1);
  DDX_Text(pDX, kE, m_strE);
  DDX_Text(pDX, kBeta, m_strBeta);
  DDX_Text(pDX, kBigD1, m_strBigD1);
  DDX_Text(pDX, kH1, m_strH1);
  DDX_Text(pDX, kP, m_strP);
  DDX_Text(pDX, kF, m_strF);
  DDX_CBString(pDX, kN, m_strN);
  DDX_CBString(pDX, kM, m_strM);
  DDX_Text(pDX, kR, m_strR);
  DDX_CBString(pDX, kPin, m_strPin);
  DDX_Text(pDX, kTypeText, m_strTypeText);
  DDX_Text(pDX, kDiameter, m_strDiameter);
  DDX_Text(pDX, kSupplier, m_strSupplier);
  DDX_Control(pDX, kTypeList, m_listType);
  DDX_Control(pDX, kDiameterTree, m_treeDiameter);
  DDX_Control(pDX, kPreview, m_stcPreview);
  DDX_Control(pDX, kSupplierTree, m_treeSupplier);
}

CString CDlgSprueBushing::ProjectName(const char* ending) const { return ProjectSettings.PartPrefix + ending; }

// Has to know every symbol of kSprueBushingSymbols, since the loops in OnInitDialog and
// OnBnClickedOk dereference the result directly.
CString* CDlgSprueBushing::FieldOfSymbol(const CString& symbol) {
  namespace s = sprue_templates::sprue_bushing;
  const std::pair<const char*, CString*> fields[] = {
      {s::kTypeCode, &m_strTenthD0}, {s::kNoPin, &m_strPin}, {s::kBeta, &m_strBeta},   {s::kD, &m_strD},
      {s::kBigD, &m_strBigD},        {s::kL, &m_strL},       {s::kH, &m_strH},         {s::kT, &m_strT},
      {s::kSR, &m_strSR},            {s::kE, &m_strE},       {s::kD1, &m_strD1},       {s::kHalfA, &m_strA},
      {s::kBigD1, &m_strBigD1},      {s::kH1, &m_strH1},     {s::kHalfP, &m_strP},     {s::kM, &m_strM},
      {s::kN, &m_strN},              {s::kF, &m_strF},       {s::kR, &m_strR}};
  for (const auto& [name, field] : fields)
    if (symbol == name) return field;
  return nullptr;
}

void CDlgSprueBushing::ApplyTypeLayout(const CString& letter) {
  // LoadBitmap needs an object without a handle, so the previous preview goes first. For an
  // unknown letter the preview then stays empty.
  m_bmpPreview.DeleteObject();
  const TypeRow* row = nullptr;
  for (const TypeRow& t : kTypes)
    if (letter == t.letter) row = &t;
  for (int id : kTypeControls) {
    bool shown = row == nullptr;
    // With type B, for example, kPin is in the row and is shown, while kP matches nothing and is
    // hidden.
    if (row)
      for (int s : row->shown) shown = shown || s == id;
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
  if (row) m_bmpPreview.LoadBitmap(row->bitmap);
}

void CDlgSprueBushing::FillDiameters() {
  // Emptied before the names are checked, so that a refused name leaves no diameters of another
  // folder behind. If this fires a selection change, the handler returns because no item is
  // selected.
  EmptyTree(&m_treeDiameter);
  if (win32::IsSafePathComponent(m_strSupplier.str()) && win32::IsSafePathComponent(m_strTypeText.str()))
    FillTreeWithCatalogueFiles(&m_treeDiameter,
                               AddInRootFolder + kCatalogue + "\\" + m_strSupplier + "\\" + m_strTypeText, TVI_ROOT);
}

int CDlgSprueBushing::ReadSprueBushingData() {
  SprueBushingSpec spec;
  // Without a readable file the fields stay as they are, and the result is 0 either way. Values
  // the spec does not carry, such as L, SR and T, are kept in both cases.
  if (!ReadSprueBushingSpec(SprueBushingSpecFile(m_strSupplier, m_strTypeText, m_strDiameter), &spec)) return 0;
  m_strTypeLetter = spec.type;
  m_strTypeText = spec.type + "型";
  m_strTenthD0 = spec.tenth_d0;
  m_strPin = spec.pin;
  m_strD = spec.d;
  m_strBigD = spec.big_d;
  m_strH = spec.h;
  m_strBigD1 = spec.big_d1;
  m_strH1 = spec.h1;
  m_strP = spec.p;
  m_strN = spec.n;
  m_strM = spec.m;
  m_strR = spec.r;
  return 0;
}

BOOL CDlgSprueBushing::Stop() {
  EndDialog(IDOK);
  return FALSE;
}

BOOL CDlgSprueBushing::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) current = nullptr;
  // ProjectName builds on the part prefix, so this comes before the first model lookup.
  if (!KnowPartPrefix(current)) return Stop();
  ProMdl bushing = nullptr;
  // The assembly is retrieved first because InSession can find the bushing only once it is loaded.
  if (!RetrieveModel(ProjectName("_sprue_sys.asm"), PRO_MDL_ASSEMBLY) ||
      !(bushing = InSession(ProjectName("_sprue_bush"), PRO_MDL_PART))) {
    ShowMessage(kNoModelFileMessage);
    return Stop();
  }
  ProDimension* dims = nullptr;
  CollectDimensions(bushing, &dims);
  for (const char* symbol : kSprueBushingSymbols) {
    double value = 0;
    // A symbol the bushing lacks leaves its member with the text the control had.
    if (GetDimValueBySymbol(dims, symbol, &value) == PRO_TK_NO_ERROR)
      *FieldOfSymbol(symbol) = SprueBushingFieldText(symbol, value);
  }
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  ProModelitem self;
  ProMdlToModelitem(bushing, &self);
  m_strTypeLetter = GetParamValue("TYPE", &self);
  m_strTypeText = m_strTypeLetter + "型";
  m_strSupplier = GetParamValue("STANDARD", &self);
  // The bushing's own d stands as the chosen diameter, so OK works without a new pick from the
  // tree.
  m_strDiameter = m_strD;
  ApplyTypeLayout(m_strTypeLetter);

  m_treeSupplier.SetItemHeight(18);
  m_treeDiameter.SetItemHeight(18);
  FillTreeWithFolders(&m_treeSupplier, AddInRootFolder + kCatalogue + "\\*.*", TVI_ROOT);
  FillDiameters();
  m_imageList.DeleteImageList();
  m_imageList.Create(kTypeIconSize, kTypeIconSize, ILC_COLOR24 | ILC_MASK, 1, 0);
  for (const TypeRow& t : kTypes) m_imageList.Add(AfxGetApp()->LoadIcon(t.icon));
  m_listType.SetImageList(&m_imageList, LVSIL_NORMAL);
  m_listType.DeleteAllItems();
  for (int i = 0; i < 3; ++i) m_listType.InsertItem(i, CString(kTypes[i].letter) + "型", i);
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSprueBushing::OnNMClickTypeList(NMHDR*, LRESULT* result) {
  *result = 0;
  const int item = m_listType.GetSelectionMark();
  if (item >= 0 && item < 3) {
    m_strTypeText = m_listType.GetItemText(item, 0);
    FillDiameters();
    m_strTypeLetter = kTypes[item].letter;
    ApplyTypeLayout(m_strTypeLetter);
    DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
    // The diameter belonged to the former type's folder. Left empty, it makes OK refuse until one
    // is chosen.
    m_strDiameter.Empty();
  }
  UpdateData(FALSE);
}

void CDlgSprueBushing::OnTvnSelchangedSupplierTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeSupplier.GetSelectedItem()) return;  // the tree emptied: nothing chosen
  // Takes in hand edits first; the UpdateData(FALSE) below would otherwise overwrite them with
  // older member values.
  UpdateData(TRUE);
  m_strSupplier = ItemText(m_treeSupplier);
  FillDiameters();
  UpdateData(FALSE);
}

void CDlgSprueBushing::OnTvnSelchangedDiameterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_treeDiameter.GetSelectedItem()) return;
  UpdateData(TRUE);
  m_strDiameter = ItemText(m_treeDiameter);
  // Builds the file path from the supplier, type text and diameter members, so the diameter must
  // be stored before the call.
  ReadSprueBushingData();
  UpdateData(FALSE);
}

void CDlgSprueBushing::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }

void CDlgSprueBushing::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox("请选择直径系列", MB_OK);
    return;
  }
  ProMdl bushing = InSession(ProjectName("_sprue_bush"), PRO_MDL_PART);
  ProMdl screw = InSession(ProjectName("_screw_sprue"), PRO_MDL_PART);
  // The screw's size is its second dimension: a screw part without one is refused before
  // anything changes.
  if (screw && DimensionCountOf(screw) < 2) {
    AfxMessageBox(kImproperArgumentMessage, MB_OK);
    return;
  }
  const bool pin = m_strPin == "YES";
  ProMdl pin_template = nullptr;
  // The project's own pin is preferred. The template is loaded only when that one cannot be
  // retrieved; otherwise pin_template stays null and the rename below is skipped.
  if (pin && !RetrieveModel(ProjectName("_dowel_pin5x12.prt"), PRO_MDL_PART))
    pin_template = RetrieveModel(kPinTemplate, PRO_MDL_PART, true);

  if (bushing) {
    ProDimension* dims = nullptr;
    CollectDimensions(bushing, &dims);
    for (const char* symbol : kSprueBushingSymbols)
      SetDimValueBySymbol(dims, symbol, SprueBushingModelValue(symbol, *FieldOfSymbol(symbol)));
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    ProModelitem self;
    ProMdlToModelitem(bushing, &self);
    // OnInitDialog reads these two parameters back to restore the type and supplier at the next
    // opening.
    SetParamValue("TYPE", m_strTypeLetter, &self);
    SetParamValue("STANDARD", m_strSupplier, &self);
    ProSolidRegenerate(bushing, 0);
  }
  if (screw) {
    ProDimension* dims = nullptr;
    CollectDimensions(screw, &dims);
    // Positions count from 0, so 1 is the second dimension, whose presence the count check above
    // ensured.
    SetDimValuesAtPositions(dims, {{1, SprueBushingModelValue(sprue_templates::sprue_bushing::kM.symbol, m_strM)}});
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    ProModelitem self;
    ProMdlToModelitem(screw, &self);
    // Set before the regeneration, because the screw's length follows LL through a relation in the
    // model.
    SetParamValue("LL", SprueBushingScrewLength(m_strM, m_strH), &self);
    ProSolidRegenerate(screw, 0);
  }
  if (ProMdl system = InSession(ProjectName("_sprue_sys"), PRO_MDL_ASSEMBLY)) ProSolidRegenerate(system, 0);
  // The template pin never stays under its own name: it becomes the project's pin, or leaves.
  if (pin_template && RenameModel(ProjectName("_dowel_pin5x12"), pin_template) != PRO_TK_NO_ERROR) {
    ProMdlErase(pin_template);
    AfxMessageBox("止转销未能改名为 " + ProjectName("_dowel_pin5x12"), MB_OK);
  }
  if (ProMdl cavity = RetrieveModel(ProjectName("_cavity.asm"), PRO_MDL_ASSEMBLY)) ProSolidRegenerate(cavity, 0);
  RepaintCurrentWindow();
  m_bmpPreview.DeleteObject();
  // CDialog::OnOK reads the controls once more before closing, so they are first made to match the
  // members.
  UpdateData(FALSE);
  CDialog::OnOK();
}

void CDlgSprueBushing::OnBnClickedCancel() {
  m_bmpPreview.DeleteObject();
  EndDialog(IDCANCEL);
}
